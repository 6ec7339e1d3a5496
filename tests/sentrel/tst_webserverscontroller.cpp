/*
 * Qt Test cases for WebServersController. Each test gets a fresh fixture, main window, empty
 * configuration and initialised controller from init(). It then adds gateway devices, each paired
 * with its own RecordingOpenDriver that has the controller registered as listener, and calls
 * reload() so the controller loads the devices and receives the drivers. The tests drive the
 * controller by delivering gateway messages through a driver or by clicking icons and favourite
 * elements. They then check device fields, navigation icon states, captured log traces and the
 * value labels of the carousel and favourite data windows.
 */
#include "pages/energy/WebServersController.h"

#include "windows/FavoriteWindow.h"
#include "LogCapture.h"
#include "app/MainWindow.h"
#include "RecordingOpenDriver.h"
#include "SceneInput.h"
#include "SentrelFixture.h"
#include "windows/CarouselController.h"
#include "time/ManualClock.h"
#include "simulation/PseudoDriver.h"

#include "controls/SvgContentButton.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDevice.h"
#include "devices/WebServerDeviceProperties.h"
#include "energy/DataFaceDates.h"
#include "energy/WebServerDataControl.h"
#include "favorite/FavoriteControl.h"
#include "navigation/NavigationControl.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "text/TextLabel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane::Sentrel;
using Controllers::WebServersController;
using Corvane::Devices::DeviceNetworkAddress;
using Corvane::Devices::WebServerDevice;
using Corvane::Devices::WebServerDeviceProperties;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::WebServerDataControl;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;
using namespace Corvane::PravikDriver::PravikCodes;
using Corvane::Time::ManualClock;

namespace {

// System number passed to every Message that gatewayMessage builds.
const int GATEWAY_SYSTEM = 13;

// Only the dimension and the values vary between test messages; the other constructor arguments
// stay the same for every message the tests deliver.
Message gatewayMessage(int dimension, const QList<int>& values)
{
    return Message(4, GATEWAY_SYSTEM, QString(), 0, dimension, values, 0);
}

// In the fixedOrAutomaticAddress rows, type 0 is labelled fixed and type 1 automatic; the password
// is always the default.
DeviceNetworkAddress networkAddress(int type, const QString& ip, int uc)
{
    return DeviceNetworkAddress(type, ip, uc, DeviceNetworkAddress::PASSWORD_DEFAULT_VALUE);
}

} // namespace

// Qt Test runs init() before and cleanup() after each private slot, so every test starts with no
// devices and no drivers.
class tst_WebServersController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void viewerDisabledGatewaysAreLeftOut();
    void statusRequest();
    void fieldIntake_data();
    void fieldIntake();
    void messageOfAnotherDriverIsIgnored();
    void fixedOrAutomaticAddress_data();
    void fixedOrAutomaticAddress();
    void clickResults();
    void favoriteDataWindow();
    void favoriteDataWindowGoesWithItsProject();
    void renameRetitlesOnlyThatGateway();
    void noServerModeFillsEveryRow();

private:
    // A favourite window of the device as the user settings restore it.
    FavoriteWindow* openFavorite(int id) { return m_controller->addFavorite(id, 0, QPoint(200, 200), false, false, 100); }
    // Adds a web server device to the project and pairs it with a new recording driver keyed by
    // the returned device id; pass viewer false to add a gateway that is left out of the page.
    int addGateway(const QString& name, const DeviceNetworkAddress& address = DeviceNetworkAddress(),
                   bool viewer = true);
    // Must follow the addGateway calls: the controller only knows the devices and drivers present
    // when this runs.
    void reload();
    // The static_cast assumes the id belongs to a device the controller loaded as a web server.
    WebServerDevice* device(int id) const;
    // Looks up the carousel data window, which exists only after createDataControls has run.
    WebServerDataControl* carouselControl(int id) const;

    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Corvane::Devices::Configuration> m_project;
    std::unique_ptr<WebServersController> m_controller;
    // Drivers are owned by the test and keyed by device id; cleanup deletes them.
    QMap<int, RecordingOpenDriver*> m_drivers;
};

void tst_WebServersController::initTestCase()
{
    // Runs once for the whole test run, before the first init().
    SentrelFixture::useProgramTheme();
}

void tst_WebServersController::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    Settings::s_instance->setSupportTransparency(true);
    m_window = std::make_unique<MainWindow>();
    // The unique_ptr takes ownership of the configuration returned by empty().
    m_project.reset(Corvane::Devices::Configuration::empty());
    m_controller = std::make_unique<WebServersController>(m_window.get());
    // The controller is initialised before any test loads devices into it.
    m_controller->initialize();
}

void tst_WebServersController::cleanup()
{
    // Each driver drops its listener before the controller is destroyed, so no driver still holds
    // the controller when it is gone.
    for (RecordingOpenDriver* driver : std::as_const(m_drivers))
        driver->unregisterListener(m_controller.get());
    m_controller.reset();
    // Drivers are deleted after the controller, and the map is cleared so the next test starts
    // with no entries.
    qDeleteAll(m_drivers);
    m_drivers.clear();
    m_project.reset();
    m_window.reset();
    m_fixture.reset();
}

int tst_WebServersController::addGateway(const QString& name, const DeviceNetworkAddress& address, bool viewer)
{
    // The device id comes from the project, and the same id keys the driver, so reload() can pair
    // them.
    const int id = m_project->addDevice(new WebServerDeviceProperties(0, address, name, viewer));
    auto* driver = new RecordingOpenDriver;
    driver->registerListener(m_controller.get());
    m_drivers.insert(id, driver);
    return id;
}

void tst_WebServersController::reload()
{
    m_controller->loadDevices(m_project.get());
    Controllers::BaseController::DriverMap drivers;
    // Copies the test's map into the controller's DriverMap type, keeping each device id with its
    // driver.
    for (auto it = m_drivers.cbegin(); it != m_drivers.cend(); ++it)
        drivers.insert(it.key(), it.value());
    m_controller->setDrivers(drivers);
}

WebServerDevice* tst_WebServersController::device(int id) const
{
    return static_cast<WebServerDevice*>(m_controller->getDeviceById(id));
}

WebServerDataControl* tst_WebServersController::carouselControl(int id) const
{
    return static_cast<WebServerDataControl*>(m_controller->dataControl(id));
}

// A gateway whose viewer flag is false gets no device entry, no navigation icon, no data window
// and no status requests; the shown one starts with an Uninitialized icon.
void tst_WebServersController::viewerDisabledGatewaysAreLeftOut()
{
    const int shown = addGateway(QStringLiteral("Shown"));
    const int hidden = addGateway(QStringLiteral("Hidden"), DeviceNetworkAddress(), false);
    reload();
    QCOMPARE(m_controller->devices().size(), 1);
    QCOMPARE(m_controller->deviceIcons().count(), 1);
    QCOMPARE(m_controller->deviceIcons().all().first().id(), shown);
    QCOMPARE(m_controller->deviceIcons().all().first().state(), NavigationIcon::Uninitialized);
    // The data windows are made when the page first shows them.
    QVERIFY(m_controller->dataControls().isEmpty());
    m_controller->createDataControls();
    QVERIFY(carouselControl(shown));
    QVERIFY(!m_controller->dataControls().contains(hidden));
    m_controller->updateStatus(-1);
    // Seven requests match the status request sequence checked in statusRequest; the hidden
    // gateway's driver records none.
    QCOMPARE(m_drivers.value(shown)->sent.size(), 7);
    QVERIFY(m_drivers.value(hidden)->sent.isEmpty());
}

// A status request clears the status-known flag, leaves the icon Uninitialized and sends one
// server status message per setting.
void tst_WebServersController::statusRequest()
{
    const int id = addGateway(QStringLiteral("Home"));
    reload();
    device(id)->setStatusKnown(true);
    m_controller->updateDeviceStatus(device(id));
    QVERIFY(!device(id)->isStatusKnown());
    QCOMPARE(m_controller->deviceIcons().all().first().state(), NavigationIcon::Uninitialized);
    const QList<Message> sent = m_drivers.value(id)->sent;
    QCOMPARE(sent.size(), 7);
    // Compared index by index, so the messages must go out in exactly this order.
    const QList<int> settings { 10, 11, 12, 27, 16, 19, 22 };
    for (int i = 0; i < settings.size(); ++i) {
        Message expected = Message::createServerStatusMessage(settings.at(i));
        // The priority is copied from the sent message, so the comparison covers every field
        // except priority.
        expected.setPriority(sent.at(i).priority());
        QCOMPARE(sent.at(i), expected);
    }
}

// Each row gives a message, the expected end of its log trace, the value label row it fills, the
// text that row must show, and whether the data window exists before delivery. Eight fields times
// two timings gives sixteen rows.
void tst_WebServersController::fieldIntake_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("windowFirst");

    // Each field reaches a data window made before the answer and one made
    // after it, when the page first shows.
    for (const bool windowFirst : {true, false}) {
        const char* when = windowFirst ? ", window made before" : ", window made after";
        QTest::newRow(qPrintable(QStringLiteral("IP address") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_IP, { 192, 168, 1, 20 })
            << QStringLiteral("Webserver: \"Home\" IP address updated to: 192.168.1.20")
            << int(WebServerDataControl::IpAddress) << QStringLiteral("192.168.1.20")
            << windowFirst;
        QTest::newRow(qPrintable(QStringLiteral("net mask") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_NET_MASK, { 255, 255, 255, 0 })
            << QStringLiteral("Webserver: \"Home\" subnet mask updated to: 255.255.255.0")
            << int(WebServerDataControl::SubnetMask) << QStringLiteral("255.255.255.0")
            << windowFirst;
        // Each value is shown as two uppercase hex digits joined by colons: 80 becomes 50, 160
        // becomes A0 and 255 becomes FF.
        QTest::newRow(qPrintable(QStringLiteral("MAC address") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_MAC, { 0, 3, 80, 160, 1, 255 })
            << QStringLiteral("Webserver: \"Home\" MAC address updated to: 00:03:50:A0:01:FF")
            << int(WebServerDataControl::MacAddress) << QStringLiteral("00:03:50:A0:01:FF")
            << windowFirst;
        QTest::newRow(qPrintable(QStringLiteral("device type") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_DEVICE_TYPE_REQUEST, { 4 })
            << QStringLiteral("Webserver: \"Home\" device type updated to: PG-200")
            << int(WebServerDataControl::DeviceCode) << QStringLiteral("PG-200")
            << windowFirst;
        QTest::newRow(qPrintable(QStringLiteral("firmware") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_FIRMWARE, { 2, 1, 7 })
            << QStringLiteral("Webserver: \"Home\" firmware version updated to: 2.1.7")
            << int(WebServerDataControl::FirmwareVersion) << QStringLiteral("2.1.7")
            << windowFirst;
        // The trace total is 1*86400 + 2*3600 + 3*60 + 4 = 93784, so the four values are read as
        // days, hours, minutes and seconds.
        QTest::newRow(qPrintable(QStringLiteral("uptime") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_UPTIME, { 1, 2, 3, 4 })
            << QStringLiteral("Webserver: \"Home\" uptime (seconds) updated to: 93784")
            << int(WebServerDataControl::Uptime) << WebServerDataControl::uptimeText(93784)
            << windowFirst;
        // The trace shows 17/05/2024 from the values 17, 5 and 2024; the leading 0 does not appear
        // in it.
        QTest::newRow(qPrintable(QStringLiteral("date alone") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_DATE, { 0, 17, 5, 2024 })
            << QStringLiteral("Webserver: \"Home\" date updated to: 17/05/2024")
            << int(WebServerDataControl::DateRow) << Corvane::Gadgets::DataFaceDates::dayText(QDate(2024, 5, 17))
            << windowFirst;
        // Row -1 with an empty trace makes fieldIntake stop after checking that no trace was
        // logged and that the uptime stays 0.
        QTest::newRow(qPrintable(QStringLiteral("uptime 0 changes nothing but marks the status") + QLatin1String(when)))
            << gatewayMessage(GATEWAY_UPTIME, { 0, 0, 0, 0 }) << QString() << -1 << QString()
            << windowFirst;
    }
}

// Delivers one message through the gateway's own driver and checks the status flag, the icon, the
// single trace and the matching value label.
void tst_WebServersController::fieldIntake()
{
    QFETCH(Message, message);
    QFETCH(QString, trace);
    QFETCH(int, row);
    QFETCH(QString, shown);
    QFETCH(bool, windowFirst);

    const int id = addGateway(QStringLiteral("Home"), networkAddress(1, QStringLiteral("10.0.0.9"), 0));
    reload();
    if (windowFirst)
        m_controller->createDataControls();
    // Captures only log lines written from here on, so the traces come from this delivery.
    LogCapture log;
    m_drivers.value(id)->deliver(message);
    // Runs in both cases; when windowFirst is true, the window already existed before the answer
    // arrived.
    m_controller->createDataControls();
    QVERIFY(device(id)->isStatusKnown());
    // Any accepted answer, even uptime 0, marks the status known and turns the icon Normal.
    QCOMPARE(m_controller->deviceIcons().all().first().state(), NavigationIcon::Normal);
    const QStringList traces = log.lines().filter(QStringLiteral("Webserver: "));
    if (trace.isEmpty()) {
        QVERIFY2(traces.isEmpty(), qPrintable(traces.join(QLatin1Char('\n'))));
        QCOMPARE(device(id)->uptimeSecs(), 0);
        return;
    }
    QCOMPARE(traces.size(), 1);
    // Checked with endsWith because the captured line can carry text before the message itself.
    QVERIFY2(traces.first().endsWith(trace), qPrintable(traces.first()));
    // The row integer is cast back to the label enum to pick the value label.
    QCOMPARE(carouselControl(id)->valueLabel(WebServerDataControl::WebConfigLabel(row))->text(), shown);
    // The web link row is always empty.
    QCOMPARE(carouselControl(id)->valueLabel(WebServerDataControl::WebLink)->text(), QString());
}

// A driver that reload() never handed to the controller still reaches it as a listener, yet its
// message changes nothing on the gateway.
void tst_WebServersController::messageOfAnotherDriverIsIgnored()
{
    const int id = addGateway(QStringLiteral("Home"));
    reload();
    RecordingOpenDriver stranger;
    stranger.registerListener(m_controller.get());
    stranger.deliver(gatewayMessage(GATEWAY_FIRMWARE, { 2, 1, 7 }));
    QVERIFY(!device(id)->isStatusKnown());
    QVERIFY(device(id)->firmwareVersion().isEmpty());
    // The stranger lives on the stack and the controller outlives it, so it unregisters before the
    // function ends.
    stranger.unregisterListener(m_controller.get());
}

// Fixed addresses show the configured IP. Automatic ones show the reported IP, and the code row is
// visible only when the code is non-zero.
void tst_WebServersController::fixedOrAutomaticAddress_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<int>("uc");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("ucShown");

    QTest::newRow("fixed: the configured IP") << 0 << 5 << QStringLiteral("10.0.0.9") << false;
    QTest::newRow("automatic: the reported IP, the code shown") << 1 << 5 << QStringLiteral("192.168.1.20") << true;
    QTest::newRow("automatic without a code") << 1 << 0 << QStringLiteral("192.168.1.20") << false;
}

void tst_WebServersController::fixedOrAutomaticAddress()
{
    QFETCH(int, addressType);
    QFETCH(int, uc);
    QFETCH(QString, ip);
    QFETCH(bool, ucShown);

    const int id = addGateway(QStringLiteral("Home"), networkAddress(addressType, QStringLiteral("10.0.0.9"), uc));
    reload();
    m_drivers.value(id)->deliver(gatewayMessage(GATEWAY_IP, { 192, 168, 1, 20 }));
    m_controller->createDataControls();
    WebServerDataControl* control = carouselControl(id);
    QCOMPARE(control->valueLabel(WebServerDataControl::IpAddress)->text(), ip);
    QCOMPARE(control->isPropertyVisible(WebServerDataControl::UnivocalCode), ucShown);
    // Whatever the display rule, the device itself always stores the reported address.
    QCOMPARE(device(id)->ip(), QStringLiteral("192.168.1.20"));
}

// The boolean result tells whether the controller took the click.
void tst_WebServersController::clickResults()
{
    const int first = addGateway(QStringLiteral("First"));
    const int second = addGateway(QStringLiteral("Second"));
    reload();
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    // Page id 0 is the home page, as the comment below states.
    navigation->setCurrentPageId(0);
    // On the home page only the page's own icon is taken.
    QVERIFY(!m_controller->handleNavigationIconClicked(m_controller->deviceIcons().all().first(), 0, false));
    QCOMPARE(navigation->currentPageId(), 0);
    // The page's own icon uses WEB_SERVERS_PAGE_ID and switches the navigation to that page.
    QVERIFY(m_controller->handleNavigationIconClicked(
        NavigationIcon(Corvane::Gadgets::ThemeProvider::WEBSERVER_SYSTEM, QString(),
                       Controllers::BaseController::WEB_SERVERS_PAGE_ID),
        0, false));
    QCOMPARE(navigation->currentPageId(), Controllers::BaseController::WEB_SERVERS_PAGE_ID);

    // A gateway's icon shows the carousel at that gateway and is not taken.
    QVERIFY(!m_controller->handleNavigationIconClicked(m_controller->deviceIcons().at(1), 1, false));
    Controllers::CarouselController* carousel = m_window->carouselController();
    QVERIFY(carousel->isCarouselVisible());
    QCOMPARE(carousel->carouselControls().size(), 2);
    QCOMPARE(carousel->currentIndex(), 1);
    QCOMPARE(m_controller->getDeviceIdFromDataControl(carousel->currentControl()), second);
    // The first gateway exists only so that the carousel has two entries.
    Q_UNUSED(first);

    // On another page nothing is taken.
    navigation->setCurrentPageId(Controllers::BaseController::LIGHTS_PAGE_ID);
    // The same gateway icon is also refused on another page.
    QVERIFY(!m_controller->handleNavigationIconClicked(m_controller->deviceIcons().all().first(), 0, false));
}

// Opening a favourite creates its data window hidden. Only the centre button shows it and sets
// infoFavorite, and the close button deletes it.
void tst_WebServersController::favoriteDataWindow()
{
    const int id = addGateway(QStringLiteral("Home"), networkAddress(0, QStringLiteral("10.0.0.9"), 0));
    reload();
    FavoriteWindow* window = openFavorite(id);
    SvgControlObject* frame = m_controller->favoriteDataControls().value(id);
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());
    // A second initialisation keeps the one data window.
    m_controller->initializeFavorite(window);
    QCOMPARE(m_controller->favoriteDataControls().value(id), frame);

    // Another element than the centre button shows nothing.
    Corvane::Gadgets::FavoriteControl* favorite = window->favoriteControl();
    Q_EMIT favorite->elementClick(favorite->refreshButton());
    QVERIFY(!frame->isVisible());
    Q_EMIT favorite->elementClick(favorite->centerButton());
    QVERIFY(frame->isVisible());
    QCOMPARE(m_controller->infoFavorite(), id);
    auto* control = static_cast<WebServerDataControl*>(m_controller->favoriteDataControl(id));
    // No IP message has been delivered and the address type is 0, so the label shows the
    // configured address.
    QCOMPARE(control->valueLabel(WebServerDataControl::IpAddress)->text(), QStringLiteral("10.0.0.9"));

    QPointer<SvgControlObject> guard = frame;
    Q_EMIT favorite->elementClick(favorite->closeButton());
    // The QPointer turns null when the data window is deleted, which shows that closing deletes it
    // rather than hiding it.
    QVERIFY(guard.isNull());
    QCOMPARE(m_controller->favoriteDataControl(id), nullptr);
}

// Closing the configuration must take each favourite window and its data window along, leaving the
// controller's maps empty across two rounds.
void tst_WebServersController::favoriteDataWindowGoesWithItsProject()
{
    const int id = addGateway(QStringLiteral("Home"), networkAddress(0, QStringLiteral("10.0.0.9"), 0));
    // Twice: the second project's favourite goes the same way.
    for (int round = 0; round < 2; ++round) {
        reload();
        FavoriteWindow* window = openFavorite(id);
        Corvane::Gadgets::FavoriteControl* favorite = window->favoriteControl();
        Q_EMIT favorite->elementClick(favorite->centerButton());
        QPointer<SvgControlObject> data = m_controller->favoriteDataControl(id);
        QVERIFY(data && data->isVisible());

        // The switch to another project closes this one with its favourites;
        // each window's scene takes its data window along.
        QPointer<FavoriteWindow> closing = window;
        m_controller->closeConfiguration();
        // QTRY_VERIFY keeps processing events until the window is gone, so the deletion may happen
        // after closeConfiguration returns.
        QTRY_VERIFY(closing.isNull());
        QVERIFY(data.isNull());
        QVERIFY(m_controller->favoriteDataControls().isEmpty());
        QCOMPARE(m_controller->favoriteDataControl(id), nullptr);
        // With no data window, a null control maps to device id -1.
        QCOMPARE(m_controller->getDeviceIdFromDataControl(nullptr), -1);

        // What reads the data windows afterwards: a skin change, a language
        // change, the next project's devices.
        m_controller->updateControlsCache();
        m_controller->retranslateUi();
    }
    // Reloading the same project does not bring back the closed favourites.
    reload();
    QVERIFY(m_controller->favorites().isEmpty());
    QVERIFY(m_controller->favoriteDataControls().isEmpty());
}

// Renaming one gateway must retitle only its own carousel and favourite data windows, not those of
// the other gateway.
void tst_WebServersController::renameRetitlesOnlyThatGateway()
{
    const int first = addGateway(QStringLiteral("First"));
    const int second = addGateway(QStringLiteral("Second"));
    reload();
    FavoriteWindow* firstWindow = openFavorite(first);
    FavoriteWindow* secondWindow = openFavorite(second);
    // The first gateway's favourite was clicked last.
    Q_EMIT firstWindow->favoriteControl()->elementClick(firstWindow->favoriteControl()->centerButton());

    // Both favourite data windows exist from openFavorite even though only the first favourite was
    // clicked.
    QSignalSpy firstTitle(static_cast<WebServerDataControl*>(m_controller->favoriteDataControl(first)),
                          &WebServerDataControl::titleTextChanged);
    QSignalSpy secondTitle(static_cast<WebServerDataControl*>(m_controller->favoriteDataControl(second)),
                           &WebServerDataControl::titleTextChanged);
    m_controller->createDataControls();
    QSignalSpy carouselTitle(carouselControl(second), &WebServerDataControl::titleTextChanged);
    // The second gateway renamed on its favourite's label.
    QVERIFY(SceneInput::rename(secondWindow, secondWindow->favoriteControl()->label(), QStringLiteral("Garage")));
    QCOMPARE(device(second)->name(), QStringLiteral("Garage"));
    // Exactly one title change each on the renamed gateway's carousel and favourite windows; the
    // first gateway's spy stays empty.
    QCOMPARE(carouselTitle.size(), 1);
    QCOMPARE(secondTitle.size(), 1);
    QVERIFY(secondTitle.first().first().toString().contains(QStringLiteral("Garage")));
    QVERIFY(firstTitle.isEmpty());

    // Both windows are closed before cleanup tears the controller down.
    firstWindow->close();
    secondWindow->close();
}

// A PseudoDriver answers the status requests itself, using a ManualClock fixed at 17 May 2024,
// 10:15, so every field is filled without a real gateway.
void tst_WebServersController::noServerModeFillsEveryRow()
{
    ManualClock clock(QDateTime(QDate(2024, 5, 17), QTime(10, 15)));
    PseudoDriver pseudo(nullptr, &clock);
    const int id = addGateway(QStringLiteral("Home"), networkAddress(1, QStringLiteral("10.0.0.9"), 3));
    reload();
    pseudo.registerListener(m_controller.get());
    // Hands the controller a map holding only the pseudo driver for this gateway; the recording
    // driver added by addGateway stays in m_drivers for cleanup.
    m_controller->setDrivers({ { id, &pseudo } });
    m_controller->updateStatus(-1);
    const WebServerDevice* gateway = device(id);
    // All checks follow updateStatus directly, so the answers must already be applied by the time
    // it returns.
    QVERIFY(gateway->isStatusKnown());
    QVERIFY(!gateway->ip().isEmpty());
    QVERIFY(!gateway->netMask().isEmpty());
    QVERIFY(!gateway->macAddress().isEmpty());
    QVERIFY(!gateway->reportedDeviceType().isEmpty());
    QVERIFY(!gateway->firmwareVersion().isEmpty());
    // The reported date comes from the manual clock, so it equals the clock's day exactly.
    QCOMPARE(gateway->date(), QDate(2024, 5, 17));
    QVERIFY(gateway->time().isValid());
    // The data window made after the answers shows them.
    m_controller->createDataControls();
    WebServerDataControl* control = carouselControl(id);
    QCOMPARE(control->valueLabel(WebServerDataControl::IpAddress)->text(), gateway->ip());
    QCOMPARE(control->valueLabel(WebServerDataControl::DeviceCode)->text(), gateway->reportedDeviceType());
    // The pseudo driver is on the stack and unregisters before the controller, which outlives it.
    pseudo.unregisterListener(m_controller.get());
}

// QTEST_MAIN provides main(), which runs initTestCase once and then each test slot between init
// and cleanup.
QTEST_MAIN(tst_WebServersController)
#include "tst_webserverscontroller.moc"
