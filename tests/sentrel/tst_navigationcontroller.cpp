#include "home/NavigationController.h"

#include "pagekit/FavoriteContextMenu.h"
#include "settings/LaterStartRequest.h"

#include "home/ClosingHandshake.h"
#include "home/GatewayConnections.h"
#include "home/HomePageIcons.h"
#include "home/NavigationMenus.h"
#include "home/SystemTrayWatch.h"
#include "home/UserConfigurationController.h"
#include "windows/CarouselController.h"
#include "pages/lighting/ActuatorsController.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"
#include "NavigationFixture.h"
#include "X11Desktop.h"
#include "desktop/WindowWithdrawal.h"
#include "time/ClockTimer.h"
#include "simulation/PseudoDriver.h"

#include "FakeGateway.h"

#include "devices/BaseDevice.h"
#include "pravikdriver/FrameCodec.h"
#include "pravikdriver/PravikListener.h"
#include "devices/GuiProperties.h"
#include "devices/UserConfigurationProperties.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"
#include "devices/serialization/XmlSerializer.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/Configuration.h"
#include "controls/SvgContentButton.h"
#include "dialogs/UserConfigurationAreaDialog.h"
#include "favorite/FavoriteControl.h"
#include "navigation/InfoControl.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "ssdp/Ssdp.h"
#include "ssdp/SsdpResponse.h"
#include "theme/ThemeProvider.h"
#include "utilities/PathProvider.h"
#include "widgets/PushButton.h"
#include "widgets/Slider.h"
#include "widgets/SliderControl.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QNetworkDatagram>
#include <QPointer>
#include <QScopeGuard>
#include <QSlider>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Corvane::Sentrel;
using Controllers::ActuatorsController;
using Controllers::BaseController;
using Controllers::NavigationController;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;
using Corvane::PravikDriver::OpenDriver;

namespace {

// Demo project devices.
const int HALL = 3;          // on/off light
const int LIVING_DIMMER = 4; // 100-level dimmer
const int GROUND_FLOOR = 7;  // group of lights
const int MAIN_METER = 33;
const QString DEMO_PASSWORD = QStringLiteral("12345");
const int LIGHTING_FAMILY = 1;

// The demo project with its lights and gateways alone: a project of a
// single page, under the demo's id or, when id is not null, under id.
QString writeLightingProject(const QString& folder, const QUuid& id = QUuid())
{
    std::unique_ptr<Corvane::Devices::Configuration> project(
        Corvane::Devices::Serialization::XmlSerializer::read(QStringLiteral(DEMO_PROJECT)));
    if (!project)
        return QString();
    if (!id.isNull())
        project->setId(id);
    for (const Corvane::Devices::BaseDeviceProperties* device : project->devices()) {
        if (device->familyCode() != LIGHTING_FAMILY
            && device->deviceType() != Corvane::Devices::WebServerDeviceProperties::WEBSERVER_DEVICE_TYPE)
            project->removeDevice(device->id());
    }
    // The gateways stay for the lights, out of sight of the webserver page.
    for (Corvane::Devices::WebServerDeviceProperties* server : project->webServers())
        server->setViewerEnabled(false);
    const QString path = folder + QStringLiteral("/lighting.vtprj");
    return Corvane::Devices::Serialization::XmlSerializer::write(*project, path) ? path : QString();
}

// A simulated gateway that notes, when it goes, whether listeners are left.
class EndNotingDriver : public PseudoDriver
{
public:
    explicit EndNotingDriver(QStringList& ends)
        : m_ends(ends)
    {
    }
    ~EndNotingDriver() override
    {
        m_ends.append(listeners().isEmpty() ? QStringLiteral("driver unregistered") : QStringLiteral("driver still heard"));
    }

private:
    QStringList& m_ends;
};

// The favourite windows that exist, deferred deletions done.
QList<FavoriteWindow*> liveFavoriteWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<FavoriteWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<FavoriteWindow*>(widget))
            windows.append(window);
    return windows;
}

// The demo project at path, at that version, its hall light so named: what
// the Configurator writes when it activates a new version.
void writeDemoVersion(const QString& path, int version, const QString& hallName)
{
    QFile demo(QStringLiteral(DEMO_PROJECT));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(demo.readAll());
    text.replace(QStringLiteral("version=\"1\">"), QStringLiteral("version=\"%1\">").arg(version));
    text.replace(QStringLiteral("description=\"Hall\""), QStringLiteral("description=\"%1\"").arg(hallName));
    SentrelFixture::writeFile(path, text.toUtf8());
}

// The user settings as a new start would read them from the file.
Corvane::Devices::UserConfigurationProperties storedUserSettings()
{
    Corvane::Devices::UserConfigurationProperties stored;
    Corvane::Devices::Serialization::UserConfigurationXmlSerializer::read(
        Corvane::Utilities::PathProvider::currentUserConfigFileName(), QUuid(), &stored, false);
    return stored;
}

void click(Corvane::Gadgets::UserConfigurationAreaDialog* dialog, const char* button)
{
    auto* widget = dialog->findChild<Corvane::Gadgets::PushButton*>(QLatin1String(button));
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Counts the light events a driver hands to its listeners (not the answers
// to requests).
class LightEventCounter : public Corvane::PravikDriver::PravikListener
{
public:
    int count = 0;

    void lightMessageReceived(const OpenDriver*, const Corvane::PravikDriver::UserMessages::LightsMessage&,
                              const Message&, bool pushed) override
    {
        count += pushed;
    }
};

void pressKey(NavigationController* navigation, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    navigation->onKeyPressed(&press);
}

// Runs an action each time the window takes in a new place or size.
class WindowMoveWatch : public QObject
{
public:
    WindowMoveWatch(QWidget* window, std::function<void()> action)
        : m_window(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            m_action();
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_action;
};

} // namespace

class tst_NavigationController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void singlePageOpensAtOnce();
    void homeIconsFollowTheControllerOrder();
    void noServerModeSimulatesEveryGateway();
    void ringOpensAndCloses();
    void switchingChangesTheIcon_data();
    void switchingChangesTheIcon();
    void unknownIconClickDoesNothing();
    void backPressNobodyTakesGoesHome();
    void driversGoBeforeTheControllers();

    // Timers, keys and labels.
    void hideLabelsTimer_data();
    void hideLabelsTimer();
    void backToHomeNeverStartsWithASinglePage();
    void backToHomeLeavesAPageOfSeveral();
    void labelEditingHoldsTimersAndKeys();
    void refreshKeyScope_data();
    void refreshKeyScope();
    void homeIconsAreNoShortcuts();

    // Menus.
    void contextMenuEntries();
    void contextMenuVisibility_data();
    void contextMenuVisibility();
    void trayMenuWithoutTray();

    // Gateways and discovery.
    void loginToTheGateway_data();
    void loginToTheGateway();
    void ssdpMatch_data();
    void ssdpMatch();
    void ssdpOverLoopback();
    void rediscoveryThrottle_data();
    void rediscoveryThrottle();
    void noServerModeNeverConnectsNorDiscovers();

    // Quitting and switching.
    void quitTwiceRunsOneHandshake();
    void quitDuringSwitchEndsTheProgram();
    void lateReportChangesNothing();
    void invalidFileChangesNothing_data();
    void invalidFileChangesNothing();
    void secondStartSwitchesProject();
    void twoQuickSwitchesLeaveOneSetOfDrivers();
    void nothingWrittenDuringSwitch();
    void eachProjectKeepsItsDeviceSettings_data();
    void eachProjectKeepsItsDeviceSettings();

    // Reliability against a gateway on 127.0.0.1.
    void droppedGatewayReconnects();
    void garbageNeverCrashes();
    void eventBurstKeepsTheProgramAnswering_data();
    void eventBurstKeepsTheProgramAnswering();
    void quitEndsWhateverTheGatewayDoes_data();
    void quitEndsWhateverTheGatewayDoes();

    void backToHomeTimer_data();
    void backToHomeTimer();
    void defaultBackToHomeIsAMinute();

    // The settings dialog, the menus and what the user arranged.
    void reloadDefaultLoadsTheChangedProject();
    void transparencyPreviewReachesTheFavorites();
    void chosenProjectIsWrittenAfterTheSwitch();
    void projectChosenWithoutOneIsLoaded();
    void favoriteMovedJustBeforeAReopenStaysThere();
    void favoriteMenusWearTheSkin();
    void trayIconOnceATrayAppears();
    void trayMenuShowsOrHidesTheGadget_data();
    void trayMenuShowsOrHidesTheGadget();
    void trayShowHideBurstsEndAsTheLastAsks_data();
    void trayShowHideBurstsEndAsTheLastAsks();
    void trayBurstsLeaveTheWindowAndItsPlace_data();
    void trayBurstsLeaveTheWindowAndItsPlace();
    void trayLeftClickToggles();
    void stalledWindowManagerLeavesTheGadgetAsLastAsked_data();
    void stalledWindowManagerLeavesTheGadgetAsLastAsked();
    void favouritePressedWhileAShowWaitsKeepsTheKeyboard_data();
    void favouritePressedWhileAShowWaitsKeepsTheKeyboard();
    void leavingFullScreenGivesTheCarouselItsScale();

private:
    // Reopens the demo with a system tray: the tray icon.
    QSystemTrayIcon* openWithTray();
    // Opens the settings dialog with the info control's button.
    Corvane::Gadgets::UserConfigurationAreaDialog* openSettingsDialog() const;
    void openPage(int pageId);
    void finishFades();
    NavigationController* navigation() const { return m_fixture->navigation(); }
    ActuatorsController* lighting() const;
    NavigationIcon shownIcon(int id) const;
    int segmentOf(int id) const;
    // Re-opens the window on a project (normal mode when noServer is false).
    void reopen(const QString& project, bool noServer = true);
    QString demoCopy(const QString& name) const;
    void answerStatusRequests(FakeGateway& gateway) const;
    // Switches to the project at path as a later start does, or as the
    // settings dialog's Browse and OK do.
    void switchProject(const QString& path, bool throughDialog);
    // Quits and starts again on the project at path, reading the settings
    // file anew.
    void restart(const QString& path);
    // The hall's and the dimmer's favourites, shown above the gadget.
    QList<FavoriteWindow*> showTwoFavourites();
    // Why the tests that stop the window manager cannot run here; empty
    // where they can.
    static QByteArray whyNoStallRuns();
    // The program's wait for the window manager in those tests.
    static constexpr int StallBoundMs = 300;
    QList<int> lightingOrder() const;
    // The lights as the user left them: the hall's name, the icon order and
    // the favourite windows' devices.
    void compareLighting(const QString& hallName, const QList<int>& order, const QList<int>& favorites) const;

    std::unique_ptr<NavigationFixture> m_fixture;
    MainWindow* m_window = nullptr;
};

void tst_NavigationController::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_NavigationController::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    m_fixture->open(QStringLiteral(DEMO_PROJECT));
    m_window = m_fixture->window.get();
    // The demo project has several pages: the tests work on lighting.
    openPage(BaseController::LIGHTS_PAGE_ID);
}

void tst_NavigationController::openPage(int pageId)
{
    if (m_window->navigationControl()->currentPageId() == pageId)
        return;
    for (const NavigationIcon& icon : navigation()->homeIcons())
        if (icon.id() == pageId)
            m_window->navigationControl()->notifyNavigationIconClicked(icon, 0, false);
    finishFades();
}

// Ends the fade that exchanges the carousel's icons at once.
void tst_NavigationController::finishFades()
{
    m_window->navigationControl()->setSegmentIconsOpacity(0.0);
    m_window->navigationControl()->setSegmentIconsOpacity(1.0);
}

void tst_NavigationController::cleanup()
{
    m_window = nullptr;
    m_fixture.reset();
}

void tst_NavigationController::reopen(const QString& project, bool noServer)
{
    m_fixture->window.reset();
    Settings::s_instance->setNoServer(noServer);
    m_fixture->open(project);
    m_window = m_fixture->window.get();
    openPage(BaseController::LIGHTS_PAGE_ID);
}

QString tst_NavigationController::demoCopy(const QString& name) const
{
    return m_fixture->writeProject(name, NavigationFixture::net(0, QStringLiteral("192.0.2.1"), 20000, DEMO_PASSWORD));
}

// Lights answer "on" to their status requests; everything else gets an ACK.
void tst_NavigationController::answerStatusRequests(FakeGateway& gateway) const
{
    gateway.setResponder([](const FakeGateway::Frame& request) {
        const QString address = request.message.address();
        for (const Message& status : {Message::createLightStatusMessage(address),
                                      Message::createDimmer100StatusMessage(address)}) {
            Message expected = status;
            expected.setPriority(request.message.priority());
            if (request.message == expected)
                return QList<FakeGateway::Frame>{
                    FakeGateway::answer(request, Message::createSwitchLightMessage(address, true))};
        }
        return QList<FakeGateway::Frame>{FakeGateway::ack(request)};
    });
}

ActuatorsController* tst_NavigationController::lighting() const
{
    return qobject_cast<ActuatorsController*>(navigation()->controllers().value(0));
}

NavigationIcon tst_NavigationController::shownIcon(int id) const
{
    for (const NavigationIcon& icon : m_window->navigationControl()->icons())
        if (icon.id() == id)
            return icon;
    return NavigationIcon();
}

int tst_NavigationController::segmentOf(int id) const
{
    const QList<NavigationIcon> icons = m_window->navigationControl()->icons();
    for (int i = 0; i < icons.size(); ++i)
        if (icons.at(i).id() == id)
            return m_window->navigationControl()->getSegmentIndexByIcon(i);
    return -1;
}

void tst_NavigationController::singlePageOpensAtOnce()
{
    m_fixture->open(writeLightingProject(m_fixture->settings.dataPath()));
    m_window = m_fixture->window.get();
    QVERIFY(navigation());
    QVERIFY(lighting());
    QCOMPARE(navigation()->homeIcons().size(), 1);
    QCOMPARE(navigation()->homeIcons().first().id(), BaseController::LIGHTS_PAGE_ID);
    QCOMPARE(navigation()->homePage().pageMap().keys(), QList<int>{BaseController::LIGHTS_PAGE_ID});
    QCOMPARE(m_window->navigationControl()->currentPageId(), BaseController::LIGHTS_PAGE_ID);
    QCOMPARE(navigation()->currentController(), lighting());
    QVERIFY(lighting()->deviceIcons().count() >= 2);
    QList<int> shown;
    for (const NavigationIcon& icon : m_window->navigationControl()->icons())
        if (!icon.isEmpty())
            shown.append(icon.id());
    QList<int> lights;
    for (const NavigationIcon& icon : lighting()->deviceIcons().all()) {
        lights.append(icon.id());
        // The labels show the name; a text on the segment would push the
        // picture off its place.
        QVERIFY2(!icon.tooltip().isEmpty(), qPrintable(QString::number(icon.id())));
        QVERIFY2(icon.text().isEmpty(), qPrintable(icon.text()));
    }
    QCOMPARE(shown, lights);
}

void tst_NavigationController::noServerModeSimulatesEveryGateway()
{
    const auto drivers = navigation()->drivers();
    QVERIFY(!drivers.isEmpty());
    for (auto* driver : drivers)
        QVERIFY(qobject_cast<PseudoDriver*>(driver));
    QCOMPARE(lighting()->drivers(), drivers);
    // The simulated gateway answered every status request at once.
    QVERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
    QVERIFY(lighting()->getDeviceById(LIVING_DIMMER)->isStatusKnown());
    QVERIFY(shownIcon(HALL).state() != NavigationIcon::Uninitialized);
    // A group is usable while its (simulated) gateway is connected.
    QVERIFY(lighting()->getDeviceById(GROUND_FLOOR)->isStatusKnown());
}

void tst_NavigationController::ringOpensAndCloses()
{
    Corvane::Gadgets::NavigationControl* control = m_window->navigationControl();
    const int segment = segmentOf(HALL);
    QVERIFY(segment >= 0);
    control->notifyNavigationIconClicked(shownIcon(HALL), segment, false);
    QCOMPARE(lighting()->selectedDeviceId(), HALL);
    QCOMPARE(control->commandControl1(), lighting()->commandControl());
    control->notifyNavigationIconClicked(shownIcon(HALL), segment, false);
    QCOMPARE(lighting()->selectedDeviceId(), 0);
    QVERIFY(!control->commandControl1());
}

void tst_NavigationController::switchingChangesTheIcon_data()
{
    QTest::addColumn<int>("device");
    QTest::newRow("on/off light") << HALL;
    QTest::newRow("dimmer") << LIVING_DIMMER;
}

void tst_NavigationController::switchingChangesTheIcon()
{
    QFETCH(int, device);
    Corvane::Gadgets::NavigationControl* control = m_window->navigationControl();
    control->notifyNavigationIconClicked(shownIcon(device), segmentOf(device), false);
    lighting()->handleButtonIdClicked(ActuatorsController::OFF_BUTTON_ID, lighting()->selectedDeviceId());
    QCOMPARE(shownIcon(device).state(), NavigationIcon::Inactive);
    lighting()->handleButtonIdClicked(ActuatorsController::ON_BUTTON_ID, lighting()->selectedDeviceId());
    QCOMPARE(shownIcon(device).state(), NavigationIcon::Normal);
    lighting()->handleButtonIdClicked(QStringLiteral("DIM"), lighting()->selectedDeviceId());
    QCOMPARE(shownIcon(device).state(), NavigationIcon::Normal);
}

void tst_NavigationController::unknownIconClickDoesNothing()
{
    Corvane::Gadgets::NavigationControl* control = m_window->navigationControl();
    const QList<NavigationIcon> before = control->icons();
    control->notifyNavigationIconClicked(NavigationIcon(Corvane::Gadgets::Utilities::IconRenderer(), QString(), 9999),
                                         0, false);
    QCOMPARE(control->icons().size(), before.size());
    QCOMPARE(control->currentPageId(), BaseController::LIGHTS_PAGE_ID);
    QCOMPARE(lighting()->selectedDeviceId(), 0);
}

void tst_NavigationController::homeIconsFollowTheControllerOrder()
{
    navigation()->goHome();
    QList<int> expected;
    for (const BaseController* controller : navigation()->controllers())
        if (navigation()->homePage().pageMap().contains(controller->controlledPageId()))
            expected.append(controller->controlledPageId());
    QList<int> shown;
    for (const NavigationIcon& icon : navigation()->homeIcons())
        shown.append(icon.id());
    QCOMPARE(shown, expected);
    QVERIFY(shown.size() > 1);
    QCOMPARE(shown.first(), BaseController::LIGHTS_PAGE_ID);
    QCOMPARE(m_window->navigationControl()->currentPageId(), 0);
}

void tst_NavigationController::backPressNobodyTakesGoesHome()
{
    Corvane::Gadgets::NavigationControl* control = m_window->navigationControl();
    control->notifyNavigationIconClicked(shownIcon(HALL), segmentOf(HALL), false);
    QVERIFY(control->commandControl1());
    control->notifyBackButtonClicked();
    // Home, with no ring left open.
    QVERIFY(!control->commandControl1());
    QCOMPARE(lighting()->selectedDeviceId(), 0);
    QCOMPARE(control->currentPageId(), 0);
}

void tst_NavigationController::driversGoBeforeTheControllers()
{
    // The window on a project whose drivers note, as they go, whether any
    // controller still listens to them.
    QStringList ends;
    NavigationController::Seams seams = NavigationController::seams();
    seams.driverFactory = [this, &ends](bool) -> OpenDriver* {
        auto* driver = new EndNotingDriver(ends);
        m_fixture->made.append(driver);
        return driver;
    };
    NavigationController::setSeams(seams);
    reopen(QStringLiteral(DEMO_PROJECT));
    QVERIFY(!navigation()->drivers().isEmpty());
    for (BaseController* controller : navigation()->controllers())
        QObject::connect(controller, &QObject::destroyed, [&ends] { ends.append(QStringLiteral("controller")); });
    QList<QPointer<QObject>> drivers;
    for (auto* driver : navigation()->drivers())
        drivers.append(driver);
    m_fixture->window.reset();
    m_window = nullptr;
    for (const QPointer<QObject>& driver : drivers)
        QVERIFY(driver.isNull());
    QVERIFY(ends.contains(QStringLiteral("driver unregistered")));
    QVERIFY(!ends.contains(QStringLiteral("driver still heard")));
    const qsizetype firstController = ends.indexOf(QStringLiteral("controller"));
    QVERIFY(firstController > 0);
    QCOMPARE(ends.lastIndexOf(QStringLiteral("driver unregistered")), firstController - 1);
}

// --- Timers, keys and labels ---------------------------------------------------

void tst_NavigationController::hideLabelsTimer_data()
{
    QTest::addColumn<int>("seconds");
    QTest::newRow("3 s") << 3;
    QTest::newRow("0 turns it off") << 0;
    QTest::newRow("negative turns it off") << -5;
}

void tst_NavigationController::hideLabelsTimer()
{
    QFETCH(int, seconds);
    navigation()->stopTimers();
    Settings::guiProperties().setHideLabelsTimeout(seconds);
    Corvane::Gadgets::NavigationControl* control = m_window->navigationControl();
    navigation()->startTimers();
    QCOMPARE(navigation()->hideLabelsTimer()->isActive(), seconds > 0);
    if (seconds <= 0)
        return;
    m_fixture->clock.advance(seconds * 1000 - 1);
    QCOMPARE(control->labelsOpacity(), 1.0);
    m_fixture->clock.advance(1);
    QVERIFY(!navigation()->hideLabelsTimer()->isActive());
    QTRY_COMPARE(control->labelsOpacity(), 0.0);
    // Pointer activity shows them again and restarts the count.
    navigation()->onHoverMove();
    QTRY_COMPARE(control->labelsOpacity(), 1.0);
    QVERIFY(navigation()->hideLabelsTimer()->isActive());
}

void tst_NavigationController::backToHomeNeverStartsWithASinglePage()
{
    Settings::guiProperties().setGoHomepageTimeout(5);
    reopen(writeLightingProject(m_fixture->settings.dataPath()));
    QCOMPARE(m_window->navigationControl()->currentPageId(), BaseController::LIGHTS_PAGE_ID);
    navigation()->onMouseRelease();
    pressKey(navigation(), Qt::Key_Right);
    QVERIFY(!navigation()->backToHomeTimer()->isActive());
}

void tst_NavigationController::backToHomeLeavesAPageOfSeveral()
{
    Settings::guiProperties().setGoHomepageTimeout(5);
    QCOMPARE(m_window->navigationControl()->currentPageId(), BaseController::LIGHTS_PAGE_ID);
    navigation()->onMouseRelease();
    QVERIFY(navigation()->backToHomeTimer()->isActive());
    m_fixture->clock.advance(5000);
    QCOMPARE(m_window->navigationControl()->currentPageId(), 0);
}

void tst_NavigationController::labelEditingHoldsTimersAndKeys()
{
    Settings::guiProperties().setHideLabelsTimeout(5);
    Corvane::Gadgets::NavigationLabels* labels = m_window->navigationControl()->labels();
    Corvane::Devices::BaseDevice* hall = lighting()->getDeviceById(HALL);
    hall->setStatusKnown(false);

    Q_EMIT labels->labelEditStart(0);
    QVERIFY(!navigation()->hideLabelsTimer()->isActive());
    QVERIFY(!navigation()->handlesKeyboardInput());
    QVERIFY(!m_window->navigationContainer()->handlesKeyboardInput());
    pressKey(navigation(), Qt::Key_F5);
    QVERIFY(!hall->isStatusKnown());
    navigation()->onMouseRelease();
    navigation()->onHoverMove();
    QKeyEvent sceneKey(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window->graphicsScene(), &sceneKey);
    QVERIFY(!navigation()->hideLabelsTimer()->isActive());

    Q_EMIT labels->labelEditEnd(0);
    QVERIFY(navigation()->hideLabelsTimer()->isActive());
    QVERIFY(navigation()->handlesKeyboardInput());
    QVERIFY(m_window->navigationContainer()->handlesKeyboardInput());
    pressKey(navigation(), Qt::Key_F5);
    QVERIFY(hall->isStatusKnown());
}

void tst_NavigationController::refreshKeyScope_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("home page: every controller") << 0 << true;
    QTest::newRow("lighting page: its controller") << BaseController::LIGHTS_PAGE_ID << true;
    QTest::newRow("a page without controller: none") << -999 << false;
}

void tst_NavigationController::refreshKeyScope()
{
    QFETCH(int, pageId);
    QFETCH(bool, refreshed);
    Corvane::Devices::BaseDevice* hall = lighting()->getDeviceById(HALL);
    hall->setStatusKnown(false);
    m_window->navigationControl()->setCurrentPageId(pageId);
    pressKey(navigation(), Qt::Key_F5);
    QCOMPARE(hall->isStatusKnown(), refreshed);
}

void tst_NavigationController::homeIconsAreNoShortcuts()
{
    bool allowed = true;
    navigation()->onRequestAllowedShortcut(navigation()->homeIcons().first(), allowed);
    QVERIFY(!allowed);
    navigation()->onRequestAllowedShortcut(shownIcon(HALL), allowed);
    QVERIFY(allowed);
}

// --- Menus -----------------------------------------------------------------------

namespace {

QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

} // namespace

void tst_NavigationController::contextMenuEntries()
{
    const Controllers::NavigationMenus* menus = navigation()->menus();
    QCOMPARE(menus->contextMenu()->objectName(), QStringLiteral("contextMenu"));
    QCOMPARE(menus->contextMenu()->parent(), m_window);
    QCOMPARE(texts(menus->contextMenu()),
             (QStringList{"Always on top", "Refresh all items", "Refresh current item", "Full screen mode", "-",
                          "Hide main window", "Quit application"}));
    QVERIFY(menus->onTopAction()->isCheckable());
    navigation()->menus()->prepareContextMenuFor(NavigationIcon(), navigation()->currentController());
    QVERIFY(!menus->onTopAction()->isChecked());
}

void tst_NavigationController::contextMenuVisibility_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("iconId");
    QTest::addColumn<bool>("refreshCurrent");
    QTest::addColumn<bool>("refreshAll");
    QTest::newRow("home page, empty area") << 0 << 0 << false << true;
    QTest::newRow("lighting page, a light") << BaseController::LIGHTS_PAGE_ID << HALL << true << true;
    QTest::newRow("lighting page, empty area") << BaseController::LIGHTS_PAGE_ID << 0 << false << true;
    QTest::newRow("a page without controller") << -999 << HALL << false << false;
}

void tst_NavigationController::contextMenuVisibility()
{
    QFETCH(int, pageId);
    QFETCH(int, iconId);
    QFETCH(bool, refreshCurrent);
    QFETCH(bool, refreshAll);
    m_window->navigationControl()->setCurrentPageId(pageId);
    navigation()->menus()->prepareContextMenuFor(iconId == 0 ? NavigationIcon() : shownIcon(iconId),
                                                 navigation()->currentController());
    QCOMPARE(navigation()->menus()->refreshCurrentAction()->isVisible(), refreshCurrent);
    QCOMPARE(navigation()->menus()->refreshAllAction()->isVisible(), refreshAll);
}

void tst_NavigationController::trayMenuWithoutTray()
{
    const Controllers::NavigationMenus* menus = navigation()->menus();
    QCOMPARE(texts(menus->trayMenu()),
             (QStringList{"TalveraVantrel", "-", "Show/Hide main window", "Launch at startup", "Check for update...",
                          "-", "Quit application"}));
    QCOMPARE(menus->trayMenu()->parent(), nullptr);
    QVERIFY(menus->trayAutostartAction()->isCheckable());
    menus->trayUpdateAction()->trigger();
    QCOMPARE(m_fixture->updaterStarts, QList<QStringList>{QStringList()});
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QVERIFY(!navigation()->menus()->trayIcon());
}

// --- Gateways and discovery -----------------------------------------------------

void tst_NavigationController::loginToTheGateway_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("the gateway's password") << DEMO_PASSWORD;
    QTest::newRow("a wrong password") << QStringLiteral("54321");
}

void tst_NavigationController::loginToTheGateway()
{
    QFETCH(QString, password);
    FakeGateway gateway(DEMO_PASSWORD);
    QVERIFY(gateway.listen());
    answerStatusRequests(gateway);
    reopen(m_fixture->writeProject(QStringLiteral("fixed.vtprj"),
                                   NavigationFixture::net(0, QStringLiteral("127.0.0.1"), gateway.port(), password)),
           false);
    QVERIFY(navigation()->gateways().isDiscoveryDone());
    if (password == DEMO_PASSWORD) {
        QTRY_COMPARE(gateway.logins(), 1);
        // Logged in, every state is asked and drawn.
        QTRY_VERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
        QVERIFY(shownIcon(HALL).state() != NavigationIcon::Uninitialized);
    } else {
        QTRY_VERIFY(gateway.refusedLogins() >= 1);
        QVERIFY(gateway.requests().isEmpty());
        QCOMPARE(shownIcon(HALL).state(), NavigationIcon::Uninitialized);
    }
    QCoreApplication::processEvents();
    QVERIFY(m_fixture->transport->searches.isEmpty());
}

using Answers = QList<QPair<int, int>>;

void tst_NavigationController::ssdpMatch_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("firstConnected");
    QTest::addColumn<bool>("secondConnected");
    QTest::addColumn<bool>("done");
    QTest::newRow("function code differs") << Answers{{9, 10}} << false << false << false;
    QTest::newRow("univocal code differs") << Answers{{1, 99}} << false << false << false;
    QTest::newRow("one of two matches") << Answers{{1, 10}} << true << false << false;
    QTest::newRow("both match in turn") << Answers{{1, 10}, {2, 20}} << true << true << true;
    QTest::newRow("a repeated answer is ignored") << Answers{{1, 10}, {1, 10}} << true << false << false;
}

void tst_NavigationController::ssdpMatch()
{
    QFETCH(Answers, answers);
    QFETCH(bool, firstConnected);
    QFETCH(bool, secondConnected);
    QFETCH(bool, done);
    // Found gateways are connected on the port the test's gateway listens
    // on, a port of its own: no other program's connection is counted.
    FakeGateway gateway(DEMO_PASSWORD);
    QVERIFY(gateway.listen(0));
    NavigationController::Seams seams = NavigationController::seams();
    seams.discoveredGatewayPort = gateway.port();
    NavigationController::setSeams(seams);
    reopen(m_fixture->writeProject(
               QStringLiteral("discovery.vtprj"), NavigationFixture::net(1, QString(), 0, DEMO_PASSWORD, 1, 10),
               {NavigationFixture::net(1, QString(), 0, DEMO_PASSWORD, 2, 20)}),
           false);
    QCOMPARE(navigation()->drivers().size(), 2);
    QVERIFY(!navigation()->gateways().isDiscoveryDone());
    QCoreApplication::processEvents();
    // One search per gateway waiting for discovery.
    QCOMPARE(m_fixture->transport->searches.size(), 2);
    for (const auto& [functionCode, univocalCode] : answers)
        navigation()->onSsdpDiscovered(functionCode, univocalCode, QHostAddress::LocalHost);
    QCOMPARE(navigation()->drivers().value(1)->isInitialized(), firstConnected);
    QCOMPARE(navigation()->drivers().value(900)->isInitialized(), secondConnected);
    QCOMPARE(navigation()->gateways().isDiscoveryDone(), done);
    QCOMPARE(navigation()->gateways().discovery()->isDiscovering(), !done);
    const int connected = int(firstConnected) + int(secondConnected);
    QTRY_COMPARE(gateway.logins(), connected);
    QTest::qWait(50);
    QCOMPARE(gateway.logins(), connected);
}

namespace {

// Answers every search it receives on 127.0.0.1 as a gateway would.
class LoopbackGatewayResponder : public QObject
{
public:
    LoopbackGatewayResponder(int functionCode, int univocalCode)
        : m_reply("HTTP/1.1 200 OK\r\nST: " + Corvane::SSDP::SsdpResponse::SEARCH_TARGET
                  + "\r\nX-PRAVIK-FC: " + QByteArray::number(functionCode)
                  + "\r\nX-PRAVIK-UC: " + QByteArray::number(univocalCode) + "\r\n\r\n")
    {
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram search = m_socket.receiveDatagram();
                ++searches;
                m_socket.writeDatagram(m_reply, search.senderAddress(), search.senderPort());
            }
        });
    }
    bool start() { return m_socket.bind(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_socket.localPort(); }
    int searches = 0;

private:
    QByteArray m_reply;
    QUdpSocket m_socket;
};

} // namespace

void tst_NavigationController::ssdpOverLoopback()
{
    FakeGateway gateway(DEMO_PASSWORD);
    QVERIFY(gateway.listen(0));
    NavigationController::Seams seams = NavigationController::seams();
    seams.discoveredGatewayPort = gateway.port();
    NavigationController::setSeams(seams);
    answerStatusRequests(gateway);
    LoopbackGatewayResponder responder(1, 10);
    QVERIFY(responder.start());
    m_fixture->loopbackResponderPort = responder.port();
    reopen(m_fixture->writeProject(QStringLiteral("discovery.vtprj"),
                                   NavigationFixture::net(1, QString(), 0, DEMO_PASSWORD, 1, 10)),
           false);
    QTRY_COMPARE(gateway.logins(), 1);
    QCOMPARE(responder.searches, 1);
    QVERIFY(navigation()->gateways().isDiscoveryDone());
    QTRY_VERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
}

void tst_NavigationController::rediscoveryThrottle_data()
{
    QTest::addColumn<QTime>("firstDiscovery");
    QTest::addColumn<int>("later");
    QTest::addColumn<bool>("discoversAgain");
    QTest::newRow("noon, 5 s later") << QTime(12, 0) << 5000 << false;
    QTest::newRow("noon, 10 s later") << QTime(12, 0) << 10000 << true;
    QTest::newRow("across midnight, 10 s later") << QTime(23, 59, 55) << 10000 << true;
    QTest::newRow("across midnight, 5 s later") << QTime(23, 59, 58) << 5000 << false;
}

void tst_NavigationController::rediscoveryThrottle()
{
    QFETCH(QTime, firstDiscovery);
    QFETCH(int, later);
    QFETCH(bool, discoversAgain);
    m_fixture->clock.setDateTime(QDateTime(QDate(2024, 3, 9), firstDiscovery));
    reopen(m_fixture->writeProject(QStringLiteral("discovery.vtprj"),
                                   NavigationFixture::net(1, QString(), 0, DEMO_PASSWORD, 1, 10)),
           false);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->transport->searches.size(), 1);
    m_fixture->clock.advance(later);
    navigation()->discoverIfNeeded();
    QCOMPARE(m_fixture->transport->searches.size(), discoversAgain ? 2 : 1);
    // The 20 s start-up timer finds discovery running and starts none.
    m_fixture->clock.advance(NavigationController::FIRST_DISCOVERY_DELAY_MS);
    QCOMPARE(m_fixture->transport->searches.size(), discoversAgain ? 2 : 1);
}

void tst_NavigationController::noServerModeNeverConnectsNorDiscovers()
{
    reopen(m_fixture->writeProject(QStringLiteral("discovery.vtprj"),
                                   NavigationFixture::net(1, QString(), 0, DEMO_PASSWORD, 1, 10)),
           true);
    QCoreApplication::processEvents();
    m_fixture->clock.advance(NavigationController::FIRST_DISCOVERY_DELAY_MS);
    navigation()->discoverIfNeeded();
    QVERIFY(m_fixture->transport->searches.isEmpty());
    QVERIFY(navigation()->gateways().isDiscoveryDone());
    for (OpenDriver* driver : navigation()->drivers())
        QVERIFY(qobject_cast<PseudoDriver*>(driver));
    QVERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
}

// --- Quitting and switching -------------------------------------------------------

void tst_NavigationController::quitTwiceRunsOneHandshake()
{
    const QString file = Corvane::Utilities::PathProvider::currentUserConfigFileName();
    navigation()->onQuit();
    QVERIFY(QFile::exists(file));
    QVERIFY(QFile::remove(file));
    navigation()->onQuit();
    QVERIFY(!QFile::exists(file));
    QTRY_COMPARE(m_fixture->quits, 1);
    QTest::qWait(20);
    QCOMPARE(m_fixture->quits, 1);
}

void tst_NavigationController::quitDuringSwitchEndsTheProgram()
{
    for (OpenDriver* driver : navigation()->drivers())
        driver->blockSignals(true);
    navigation()->setTemporaryDevicesConfiguration(demoCopy(QStringLiteral("other.vtprj")));
    QVERIFY(navigation()->closingHandshake()->isWaitingForDrivers());
    const qsizetype made = m_fixture->made.size();
    navigation()->onQuit();
    m_fixture->releaseDrivers();
    QTRY_COMPARE(m_fixture->quits, 1);
    // The quit took the wait over: the other project was never loaded.
    QCOMPARE(m_fixture->made.size(), made);
}

void tst_NavigationController::lateReportChangesNothing()
{
    const auto old = navigation()->drivers();
    for (OpenDriver* driver : old)
        driver->blockSignals(true);
    navigation()->setTemporaryDevicesConfiguration(demoCopy(QStringLiteral("other.vtprj")));
    m_fixture->clock.advance(NavigationController::CLOSING_TIMEOUT_MS);
    const auto loaded = navigation()->drivers();
    QVERIFY(loaded != old);
    const qsizetype made = m_fixture->made.size();
    // The silent driver reports after the wait gave up on it.
    for (OpenDriver* driver : old) {
        driver->blockSignals(false);
        Q_EMIT driver->readyToClose();
    }
    QCoreApplication::processEvents();
    QCOMPARE(navigation()->drivers(), loaded);
    QCOMPARE(m_fixture->made.size(), made);
    QVERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QCOMPARE(m_fixture->quits, 0);
}

void tst_NavigationController::invalidFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no path") << QString() << QByteArray();
    QTest::newRow("missing file") << QStringLiteral("missing.vtprj") << QByteArray();
    QTest::newRow("not a project") << QStringLiteral("notes.vtprj") << QByteArray("<shopping><list/></shopping>");
}

void tst_NavigationController::invalidFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QString path;
    if (!name.isEmpty())
        path = m_fixture->settings.dataPath() + QLatin1Char('/') + name;
    if (!contents.isEmpty())
        SentrelFixture::writeFile(path, contents);
    const auto before = navigation()->drivers();
    const QString project = Settings::guiProperties().tempConfigFileName();
    navigation()->setTemporaryDevicesConfiguration(path);
    QVERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), project);
    QCoreApplication::processEvents();
    QCOMPARE(navigation()->drivers(), before);
}

void tst_NavigationController::secondStartSwitchesProject()
{
    // A project of lights alone opens straight on its single page.
    const QString other = writeLightingProject(m_fixture->settings.dataPath());
    QVERIFY(!other.isEmpty());
    const auto before = navigation()->drivers();
    QSignalSpy opened(m_window->laterStarts(), &LaterStartRequest::answered);
    m_window->onAppStartRequest({QStringLiteral("sentrel"), other});
    // The switch has started once the project has read.
    QVERIFY(opened.wait());
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), other);
    QTRY_VERIFY(!navigation()->drivers().isEmpty() && navigation()->drivers() != before);
    QCOMPARE(lighting()->drivers(), navigation()->drivers());
    QCOMPARE(m_window->navigationControl()->currentPageId(), BaseController::LIGHTS_PAGE_ID);
    QVERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
}

void tst_NavigationController::twoQuickSwitchesLeaveOneSetOfDrivers()
{
    // A favourite the user keeps comes back with each project load.
    lighting()->addFavorite(HALL, 0, QPoint(200, 200), false, false, 50);
    navigation()->saveUserConfiguration();
    for (OpenDriver* driver : navigation()->drivers())
        driver->blockSignals(true);
    navigation()->setTemporaryDevicesConfiguration(demoCopy(QStringLiteral("first.vtprj")));
    const QString second = demoCopy(QStringLiteral("second.vtprj"));
    navigation()->setTemporaryDevicesConfiguration(second);
    m_fixture->releaseDrivers();
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<OpenDriver*> live = m_fixture->liveDrivers();
    QList<OpenDriver*> loaded = navigation()->drivers().values();
    std::sort(live.begin(), live.end());
    std::sort(loaded.begin(), loaded.end());
    QCOMPARE(live, loaded);
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), second);

    QCOMPARE(lighting()->favorites().size(), 1);
    QCOMPARE(lighting()->favorites().first()->deviceId(), HALL);
    QList<FavoriteWindow*> loadedFavorites;
    for (BaseController* controller : navigation()->controllers())
        loadedFavorites += controller->favorites();
    QTRY_COMPARE(liveFavoriteWindows(), loadedFavorites);
}

void tst_NavigationController::nothingWrittenDuringSwitch()
{
    const QString file = Corvane::Utilities::PathProvider::currentUserConfigFileName();
    // What the user did in this project: a name, an icon order and a
    // favourite.
    lighting()->getDeviceById(HALL)->setCustomName(QStringLiteral("Porch"));
    const Corvane::Devices::UserDeviceSettings::Favorite kept = lighting()->getFavoriteSettings(
        lighting()->addFavorite(LIVING_DIMMER, 0, QPoint(300, 250), false, true, 60));
    QList<int> reversed;
    for (const NavigationIcon& icon : lighting()->deviceIcons().all())
        reversed.prepend(icon.id());
    lighting()->reorderIcons(reversed);
    navigation()->saveUserConfiguration();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    for (OpenDriver* driver : navigation()->drivers())
        driver->blockSignals(true);
    // Reopening the same project.
    navigation()->setTemporaryDevicesConfiguration(QStringLiteral(DEMO_PROJECT));
    navigation()->saveUserConfiguration();
    navigation()->scheduleSaveUserConfiguration();
    Q_EMIT m_window->moved(QPointF(10, 10));
    m_fixture->clock.advance(NavigationController::SAVE_DELAY_MS * 2);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), before);
    saved.close();

    m_fixture->releaseDrivers();
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QCOMPARE(lighting()->getDeviceById(HALL)->name(), QStringLiteral("Porch"));
    QList<int> order;
    for (const NavigationIcon& icon : lighting()->deviceIcons().all())
        order.append(icon.id());
    QCOMPARE(order, reversed);
    QCOMPARE(lighting()->favorites().size(), 1);
    const Corvane::Devices::UserDeviceSettings::Favorite back =
        lighting()->getFavoriteSettings(lighting()->favorites().first());
    QCOMPARE(back.deviceId, LIVING_DIMMER);
    QCOMPARE(QPoint(back.x, back.y), QPoint(kept.x, kept.y));
    QCOMPARE(back.scale, kept.scale);
    QCOMPARE(back.onTop, true);
    QTRY_COMPARE(liveFavoriteWindows(), lighting()->favorites());
}

void tst_NavigationController::switchProject(const QString& path, bool throughDialog)
{
    if (throughDialog) {
        navigation()->userConfigurationController()->setFileChooser(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
        Corvane::Gadgets::UserConfigurationAreaDialog* dialog = openSettingsDialog();
        QVERIFY(dialog);
        click(dialog, "browse");
        click(dialog, "ok");
    } else {
        QSignalSpy opened(m_window->laterStarts(), &LaterStartRequest::answered);
        m_window->onAppStartRequest({QStringLiteral("sentrel"), path});
        QTRY_COMPARE(opened.count(), 1);
    }
    m_fixture->releaseDrivers();
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QTRY_VERIFY(!Settings::isProjectSwitching());
    QCOMPARE(Settings::guiProperties().currentFileName(), path);
}

void tst_NavigationController::restart(const QString& path)
{
    const int quits = m_fixture->quits;
    navigation()->onQuit();
    m_fixture->releaseDrivers();
    QTRY_COMPARE(m_fixture->quits, quits + 1);
    m_fixture->window.reset();
    m_window = nullptr;
    Settings::reset();
    Application::s_isShuttingDown = false;
    Settings::s_instance->setSupportTransparency(true);
    Settings::s_instance->setNoServer(true);
    m_fixture->open(path);
    m_window = m_fixture->window.get();
    openPage(BaseController::LIGHTS_PAGE_ID);
}

QList<int> tst_NavigationController::lightingOrder() const
{
    QList<int> order;
    for (const NavigationIcon& icon : lighting()->deviceIcons().all())
        order.append(icon.id());
    return order;
}

void tst_NavigationController::compareLighting(const QString& hallName, const QList<int>& order,
                                               const QList<int>& favorites) const
{
    QCOMPARE(lighting()->getDeviceById(HALL)->name(), hallName);
    QCOMPARE(lightingOrder(), order);
    QList<int> shown;
    for (const FavoriteWindow* window : lighting()->favorites())
        shown.append(window->deviceId());
    QCOMPARE(shown, favorites);
}

void tst_NavigationController::eachProjectKeepsItsDeviceSettings_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::newRow("later start") << false;
    QTest::newRow("settings dialog") << true;
}

// A name, a favourite and an icon order on the demo, a name on another
// project: switching to it and back, and starting again on either, shows
// each project what the user did in it.
void tst_NavigationController::eachProjectKeepsItsDeviceSettings()
{
    QFETCH(bool, throughDialog);
    const QString demo = QStringLiteral(DEMO_PROJECT);
    const QString other = writeLightingProject(m_fixture->settings.dataPath(), QUuid::createUuid());
    QVERIFY(!other.isEmpty());
    const QList<int> projectOrder = lightingOrder();
    QList<int> reversed = projectOrder;
    std::reverse(reversed.begin(), reversed.end());
    lighting()->getDeviceById(HALL)->setCustomName(QStringLiteral("Porch"));
    lighting()->addFavorite(LIVING_DIMMER, 0, QPoint(300, 250), false, true, 60);
    lighting()->reorderIcons(reversed);
    // A look setting, shared by every project.
    Settings::guiProperties().setTemperatureUnit(1);
    navigation()->saveUserConfiguration();
    const QList<int> demoFavorites{LIVING_DIMMER};

    switchProject(other, throughDialog);
    if (QTest::currentTestFailed())
        return;
    compareLighting(QStringLiteral("Hall"), projectOrder, {});
    if (QTest::currentTestFailed())
        return;
    lighting()->getDeviceById(HALL)->setCustomName(QStringLiteral("Entrance"));
    navigation()->saveUserConfiguration();

    switchProject(demo, throughDialog);
    if (QTest::currentTestFailed())
        return;
    openPage(BaseController::LIGHTS_PAGE_ID);
    compareLighting(QStringLiteral("Porch"), reversed, demoFavorites);
    if (QTest::currentTestFailed())
        return;
    switchProject(other, throughDialog);
    if (QTest::currentTestFailed())
        return;
    compareLighting(QStringLiteral("Entrance"), projectOrder, {});
    if (QTest::currentTestFailed())
        return;

    restart(demo);
    if (QTest::currentTestFailed())
        return;
    compareLighting(QStringLiteral("Porch"), reversed, demoFavorites);
    if (QTest::currentTestFailed())
        return;
    restart(other);
    if (QTest::currentTestFailed())
        return;
    compareLighting(QStringLiteral("Entrance"), projectOrder, {});
    QCOMPARE(Settings::guiProperties().temperatureUnit(), 1);
}

// --- Reliability ----------------------------------------------------------------

void tst_NavigationController::droppedGatewayReconnects()
{
    FakeGateway gateway(DEMO_PASSWORD);
    QVERIFY(gateway.listen());
    const quint16 port = gateway.port();
    answerStatusRequests(gateway);
    reopen(m_fixture->writeProject(QStringLiteral("fixed.vtprj"),
                                   NavigationFixture::net(0, QStringLiteral("127.0.0.1"), port, DEMO_PASSWORD)),
           false);
    QTRY_VERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
    const int serverId = lighting()->getDeviceById(HALL)->serverId();

    // While it is gone nothing of it is drawn as live.
    gateway.close();
    QTRY_VERIFY(!lighting()->getDeviceById(HALL)->isStatusKnown());
    for (const Corvane::Devices::BaseDevice* device : lighting()->devices()) {
        QVERIFY(!device->isStatusKnown());
        QCOMPARE(shownIcon(device->id()).state(), NavigationIcon::Uninitialized);
    }
    const qsizetype asked = gateway.requests().size();

    // Back: the new login asks every state again by itself.
    QVERIFY(gateway.listen(port));
    QTRY_COMPARE(gateway.logins(), 2);
    QTRY_VERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
    QTRY_VERIFY(lighting()->getDeviceById(LIVING_DIMMER)->isStatusKnown());
    QVERIFY(lighting()->getDeviceById(GROUND_FLOOR)->isStatusKnown());
    QCOMPARE(shownIcon(HALL).state(), NavigationIcon::Normal);
    const QList<Message> afterLogin = gateway.requests().mid(asked);
    for (const Corvane::Devices::BaseDevice* device : lighting()->devices()) {
        if (device->serverId() != serverId || BaseController::isCommandAddress(device->address()))
            continue;
        const QString address = lighting()->getAddressText(device->address());
        const Message status = device->deviceType() == 2001 ? Message::createDimmer100StatusMessage(address)
                                                             : Message::createLightStatusMessage(address);
        const bool requested = std::any_of(afterLogin.cbegin(), afterLogin.cend(), [&status](Message request) {
            request.setPriority(status.priority());
            return request == status;
        });
        QVERIFY2(requested, qPrintable(device->name()));
    }
}

void tst_NavigationController::garbageNeverCrashes()
{
    FakeGateway gateway(DEMO_PASSWORD);
    QVERIFY(gateway.listen());
    answerStatusRequests(gateway);
    reopen(m_fixture->writeProject(QStringLiteral("fixed.vtprj"),
                                   NavigationFixture::net(0, QStringLiteral("127.0.0.1"), gateway.port(),
                                                          DEMO_PASSWORD)),
           false);
    QTRY_VERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
    const QString hall = lighting()->getAddressText(lighting()->getDeviceById(HALL)->address());
    gateway.sendEvent(Message::createSwitchLightMessage(QStringLiteral("99#99#9#9"), true));
    gateway.sendEvent(Message::createDimmer100Message(hall, 99999, -5));
    gateway.sendEvent(Message::createDimmer10Message(hall, -3));
    gateway.sendEvent(Message(1, 1, QStringLiteral("#*#"), 2147483647, -1, {}));
    gateway.sendRaw("EVT\n");
    gateway.sendRaw(QByteArray(4096, '\xff') + "\n");
    gateway.sendRaw("ANS 99999 0 *1*1*3##\n");
    QTest::qWait(300);
    // Still alive and, connection kept or made again, still serving.
    QTRY_VERIFY(navigation()->drivers().value(1)->isMonitorConnected());
    navigation()->onRefreshAll();
    QTRY_VERIFY(lighting()->getDeviceById(HALL)->isStatusKnown());
}

// 100,000 light events at once from the gateway, with the home page or the
// lighting page shown: the program goes on answering, the event loop taking
// its turns while the burst is being handled and not only once it is done,
// and ends with every light in the state of its last event, on the carousel
// too. How long the loop waits is for controllers_bench to measure.
void tst_NavigationController::eventBurstKeepsTheProgramAnswering_data()
{
    QTest::addColumn<bool>("lightingPage");
    QTest::newRow("home page") << false;
    QTest::newRow("lighting page") << true;
}

void tst_NavigationController::eventBurstKeepsTheProgramAnswering()
{
    QFETCH(bool, lightingPage);
    // The lights of the demo project, which the project below keeps.
    const auto lightIds = [this] {
        QList<int> ids;
        for (const Corvane::Devices::BaseDevice* device : lighting()->devices()) {
            const int type = device->properties().deviceType();
            if (type == 2001 || type == 2003)
                ids.append(device->id());
        }
        return ids;
    };
    const QList<int> lights = lightIds();
    QVERIFY(lights.size() >= 2);
    QStringList addresses;
    for (int id : lights)
        addresses.append(lighting()->getAddressText(lighting()->getDeviceById(id)->address()));
    // Made before the session starts: on a slow build the making holds up
    // the event loop for seconds.
    const int events = 100000;
    QByteArray burst;
    QHash<int, NavigationIcon::State> lastState;
    for (int i = 0; i < events; ++i) {
        const int light = i % lights.size();
        // Mixed states all along, every light on only with the last events.
        const bool on = i >= events - lights.size() || (i / lights.size() + light) % 2 == 0;
        lastState[lights.at(light)] = on ? NavigationIcon::Normal : NavigationIcon::Inactive;
        burst += Corvane::PravikDriver::FrameCodec::encode(
            FakeGateway::event(Message::createSwitchLightMessage(addresses.at(light), on)));
    }

    FakeGateway gateway(DEMO_PASSWORD);
    QVERIFY(gateway.listen());
    answerStatusRequests(gateway);
    reopen(m_fixture->writeProject(QStringLiteral("fixed.vtprj"),
                                   NavigationFixture::net(0, QStringLiteral("127.0.0.1"), gateway.port(), DEMO_PASSWORD)),
           false);
    QCOMPARE(lightIds(), lights);
    QCOMPARE(m_fixture->liveDrivers().size(), 1);
    LightEventCounter received;
    const QPointer<OpenDriver> driver = m_fixture->liveDrivers().constFirst();
    driver->registerListener(&received);
    // The answers to requests still on their way queue up behind the burst:
    // the driver waits for them however long the burst takes to handle.
    OpenDriver::Timing patient = driver->timing();
    patient.responseTimeout = 60000;
    driver->setTiming(patient);
    const auto forget = qScopeGuard([&] {
        if (driver)
            driver->unregisterListener(&received);
    });
    // Every status answer ("on") is in before the events, which must not be
    // overtaken by one.
    QTRY_VERIFY(std::all_of(lights.cbegin(), lights.cend(),
                            [this](int id) { return lighting()->getDeviceById(id)->isStatusKnown(); }));
    if (!lightingPage) {
        navigation()->goHome();
        finishFades();
    }
    for (const QString& address : std::as_const(addresses))
        gateway.sendEvent(Message::createSwitchLightMessage(address, false));
    QTRY_COMPARE(received.count, lights.size());
    received.count = 0;
    const auto controllerState = [this](int id) {
        for (const NavigationIcon& icon : lighting()->deviceIcons().all())
            if (icon.id() == id)
                return icon.state();
        return NavigationIcon::Uninitialized;
    };
    const auto showsLastStates = [&] {
        return std::all_of(lights.cbegin(), lights.cend(),
                           [&](int id) { return controllerState(id) == lastState.value(id); });
    };

    // A call posted anew each time it runs, until the burst is handled, runs
    // once at every turn of the event loop; it notes how many events the
    // driver had handed over by then. A call still waiting goes with its
    // context.
    QList<int> handledAtTurns;
    std::function<void()> probe;
    QObject probeContext;
    probe = [&] {
        const int handled = received.count;
        if (handled == events)
            return;
        if (handled > 0 && (handledAtTurns.isEmpty() || handledAtTurns.last() != handled))
            handledAtTurns.append(handled);
        QMetaObject::invokeMethod(&probeContext, probe, Qt::QueuedConnection);
    };
    gateway.sendRaw(burst);
    probe();
    QTRY_COMPARE_WITH_TIMEOUT(received.count, events, 60000);
    // Handed over a slice at a time, the burst spans dozens of turns of the
    // event loop; handed over as the socket delivers it, only a few. A loaded
    // machine makes the slices hold fewer events, and the turns more.
    QVERIFY2(handledAtTurns.size() >= 10, qPrintable(QString::number(handledAtTurns.size())));
    QTRY_VERIFY(showsLastStates());
    openPage(BaseController::LIGHTS_PAGE_ID);
    for (int id : std::as_const(lights)) {
        QCOMPARE(shownIcon(id).state(), lastState.value(id));
        const int segment = segmentOf(id);
        if (segment >= 0)
            QCOMPARE(m_window->navigationControl()->segments().at(segment)->iconElement(),
                     NavigationIcon::getElementIdForState(lastState.value(id)));
    }
}

void tst_NavigationController::quitEndsWhateverTheGatewayDoes_data()
{
    QTest::addColumn<QString>("gatewayState");
    QTest::newRow("connected") << QStringLiteral("connected");
    QTest::newRow("logging in") << QStringLiteral("logging in");
    QTest::newRow("never connected") << QStringLiteral("gone");
}

void tst_NavigationController::quitEndsWhateverTheGatewayDoes()
{
    QFETCH(QString, gatewayState);
    FakeGateway gateway(DEMO_PASSWORD);
    QVERIFY(gateway.listen());
    const quint16 port = gateway.port();
    if (gatewayState == QStringLiteral("gone"))
        gateway.close();
    else if (gatewayState == QStringLiteral("logging in"))
        gateway.stopReading();
    reopen(m_fixture->writeProject(QStringLiteral("fixed.vtprj"),
                                   NavigationFixture::net(0, QStringLiteral("127.0.0.1"), port, DEMO_PASSWORD)),
           false);
    if (gatewayState == QStringLiteral("connected"))
        QTRY_COMPARE(gateway.logins(), 1);
    else
        QTest::qWait(100);
    navigation()->onQuit();
    // The drivers' own close time-out is short; the program's 30 s wait is
    // on the manual clock and never runs out here.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->quits, 1, 10000);
}

void tst_NavigationController::backToHomeTimer_data()
{
    QTest::addColumn<int>("seconds");
    QTest::newRow("5 s") << 5;
    QTest::newRow("0 turns it off") << 0;
    QTest::newRow("negative turns it off") << -5;
}

void tst_NavigationController::backToHomeTimer()
{
    QFETCH(int, seconds);
    navigation()->stopTimers();
    Settings::guiProperties().setGoHomepageTimeout(seconds);
    QCOMPARE(m_window->navigationControl()->currentPageId(), BaseController::LIGHTS_PAGE_ID);
    navigation()->onMouseRelease();
    QCOMPARE(navigation()->backToHomeTimer()->isActive(), seconds > 0);
    m_fixture->clock.advance(24 * 3600 * 1000);
    QCOMPARE(m_window->navigationControl()->currentPageId(),
             seconds > 0 ? 0 : int(BaseController::LIGHTS_PAGE_ID));
}

// Out of the box the gadget stays on a page a minute after the last input.
void tst_NavigationController::defaultBackToHomeIsAMinute()
{
    QCOMPARE(Settings::guiProperties().goHomepageTimeout(), 60);
    navigation()->onMouseRelease();
    m_fixture->clock.advance(59 * 1000);
    QCOMPARE(m_window->navigationControl()->currentPageId(), BaseController::LIGHTS_PAGE_ID);
    m_fixture->clock.advance(1000);
    QCOMPARE(m_window->navigationControl()->currentPageId(), 0);
}

Corvane::Gadgets::UserConfigurationAreaDialog* tst_NavigationController::openSettingsDialog() const
{
    Q_EMIT m_window->navigationContainer()->infoControl()->configButtonClicked();
    return m_window->navigationController()->userConfigurationController()->dialog();
}

// The Configurator activated a new version of the active project: "Reload
// default" in the settings dialog loads it, and the settings remember that
// version as the one the user has.
void tst_NavigationController::reloadDefaultLoadsTheChangedProject()
{
    const QString active = Corvane::Utilities::PathProvider::configPrjFullName();
    writeDemoVersion(active, 1, QStringLiteral("Hall"));
    m_fixture->window.reset();
    m_fixture->open(QString());
    m_window = m_fixture->window.get();
    QCOMPARE(Settings::devicesConfiguration()->version(), 1);
    writeDemoVersion(active, 2, QStringLiteral("Entrance"));

    Corvane::Gadgets::UserConfigurationAreaDialog* dialog = openSettingsDialog();
    QVERIFY(dialog);
    click(dialog, "reload");
    click(dialog, "ok");
    m_fixture->releaseDrivers();
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());

    QCOMPARE(Settings::devicesConfiguration()->version(), 2);
    QCOMPARE(lighting()->getDeviceById(HALL)->name(), QStringLiteral("Entrance"));
    QCOMPARE(Settings::guiProperties().lastDefConfigVersion(), 2);
    QCOMPARE(storedUserSettings().gui().lastDefConfigVersion(), 2);
}

// Moving the transparency slider previews it on the gadget and on every
// favourite; cancelling takes both back.
void tst_NavigationController::transparencyPreviewReachesTheFavorites()
{
    FavoriteWindow* favorite = lighting()->addFavorite(HALL, 0, QPoint(200, 200), false, false, 50);
    const double before = favorite->windowOpacity();
    Corvane::Gadgets::UserConfigurationAreaDialog* dialog = openSettingsDialog();
    QVERIFY(dialog);
    QSlider* slider = dialog->findChild<Corvane::Gadgets::SliderControl*>(QStringLiteral("sliderTransparency"))->slider();
    QTest::keyClick(slider, Qt::Key_End);

    QVERIFY(m_window->windowOpacity() < before);
    QCOMPARE(favorite->windowOpacity(), m_window->windowOpacity());
    click(dialog, "cancel");
    QCOMPARE(favorite->windowOpacity(), before);
    QCOMPARE(m_window->windowOpacity(), before);
}

// Another project chosen in the dialog is in the settings file once the
// switch has ended: a kill then loses nothing.
void tst_NavigationController::chosenProjectIsWrittenAfterTheSwitch()
{
    const QString other = demoCopy(QStringLiteral("other.vtprj"));
    m_window->navigationController()->userConfigurationController()->setFileChooser(
        [other](QWidget*, const QString&, const QString&, const QString&) { return other; });
    Corvane::Gadgets::UserConfigurationAreaDialog* dialog = openSettingsDialog();
    QVERIFY(dialog);
    click(dialog, "browse");
    dialog->findChild<Corvane::Gadgets::SliderControl*>(QStringLiteral("sliderDimension"))->slider()->setValue(70);
    click(dialog, "ok");
    QCOMPARE(Settings::guiProperties().installConfigFileName(), other);
    m_fixture->releaseDrivers();
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());

    const Corvane::Devices::GuiProperties stored = storedUserSettings().gui();
    QCOMPARE(stored.installConfigFileName(), other);
    QCOMPARE(stored.currentFileName(), other);
    QCOMPARE(stored.dimension(), 70);
}

// A first start without a project: the gadget's settings dialog (the info
// face's Configure) loads one with Browse and OK.
void tst_NavigationController::projectChosenWithoutOneIsLoaded()
{
    m_fixture->window.reset();
    Settings::reset();
    Settings::s_instance->setSupportTransparency(true);
    Settings::s_instance->setNoServer(true);
    m_fixture->open(QString());
    m_window = m_fixture->window.get();
    QVERIFY(Settings::devicesConfiguration()->devices().isEmpty());
    QCOMPARE(m_fixture->settings.boxes.shown.size(), 1);
    QVERIFY(m_fixture->settings.boxes.shown.first().contains(QStringLiteral("There is no active configuration!")));

    const QString demo = QStringLiteral(DEMO_PROJECT);
    navigation()->userConfigurationController()->setFileChooser(
        [demo](QWidget*, const QString&, const QString&, const QString&) { return demo; });
    Corvane::Gadgets::UserConfigurationAreaDialog* dialog = openSettingsDialog();
    QVERIFY(dialog);
    click(dialog, "browse");
    click(dialog, "ok");
    m_fixture->releaseDrivers();
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QTRY_VERIFY(!Settings::isProjectSwitching());
    QCOMPARE(Settings::guiProperties().currentFileName(), demo);
    openPage(BaseController::LIGHTS_PAGE_ID);
    QVERIFY(lighting()->getDeviceById(HALL));
}

// A favourite dragged less than the save delay before the same project is
// opened again comes back where it was dragged.
void tst_NavigationController::favoriteMovedJustBeforeAReopenStaysThere()
{
    FavoriteWindow* favorite = lighting()->addFavorite(LIVING_DIMMER, 0, QPoint(300, 250), false, false, 60);
    navigation()->saveUserConfiguration();
    // A place inside the screen: one across its edge would be brought in.
    favorite->moveTo(QPoint(420, 330));
    QVERIFY(favorite->screen()->availableGeometry().contains(
        favorite->mapSceneToGlobal(favorite->favoriteControl()->totalSceneBounds(true)).toAlignedRect()));
    QVERIFY(navigation()->saveTimer()->isActive());
    const Corvane::Devices::UserDeviceSettings::Favorite moved = lighting()->getFavoriteSettings(favorite);

    navigation()->setTemporaryDevicesConfiguration(QStringLiteral(DEMO_PROJECT));
    m_fixture->releaseDrivers();
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QCOMPARE(lighting()->favorites().size(), 1);
    const Corvane::Devices::UserDeviceSettings::Favorite back =
        lighting()->getFavoriteSettings(lighting()->favorites().first());
    QCOMPARE(QPoint(back.x, back.y), QPoint(moved.x, moved.y));
}

// The main context menu wears the skin from the start, a favourite's when it
// opens, even when the skin chosen is the one already in use.
void tst_NavigationController::favoriteMenusWearTheSkin()
{
    QString styleSheet;
    QVERIFY(Corvane::Gadgets::ThemeProvider::fileContentsToString(QStringLiteral("mainUI.qss"), styleSheet));
    QCOMPARE(navigation()->menus()->contextMenu()->styleSheet(), styleSheet);
    FavoriteWindow* favorite = lighting()->addFavorite(HALL, 0, QPoint(200, 200), false, false, 50);
    Q_EMIT favorite->customContextMenuRequested(QPoint(10, 10));
    QMenu* menu = lighting()->favoriteWindowActions().contextMenu()->menu();
    menu->hide();
    QCOMPARE(menu->styleSheet(), styleSheet);
}

// A tray that starts after the program (as with "Launch at startup") gets
// the icon as soon as it is there.
void tst_NavigationController::trayIconOnceATrayAppears()
{
    bool trayRuns = false;
    NavigationController::Seams seams = NavigationController::seams();
    seams.systemTrayAvailable = [&trayRuns] { return trayRuns; };
    NavigationController::setSeams(seams);
    reopen(QStringLiteral(DEMO_PROJECT));
    QVERIFY(!navigation()->menus()->trayIcon());
    m_fixture->clock.advance(Controllers::SystemTrayWatch::CHECK_INTERVAL_MS * 3);
    QVERIFY(!navigation()->menus()->trayIcon());

    trayRuns = true;
    m_fixture->clock.advance(Controllers::SystemTrayWatch::CHECK_INTERVAL_MS);
    QSystemTrayIcon* icon = navigation()->menus()->trayIcon();
    QVERIFY(icon);
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->contextMenu(), navigation()->menus()->trayMenu());
    m_fixture->clock.advance(Controllers::SystemTrayWatch::CHECK_INTERVAL_MS * 3);
    QCOMPARE(navigation()->menus()->trayIcon(), icon);
}

QSystemTrayIcon* tst_NavigationController::openWithTray()
{
    NavigationController::Seams seams = NavigationController::seams();
    seams.systemTrayAvailable = [] { return true; };
    NavigationController::setSeams(seams);
    reopen(QStringLiteral(DEMO_PROJECT));
    return navigation()->menus()->trayIcon();
}

void tst_NavigationController::trayMenuShowsOrHidesTheGadget_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("from shown") << true;
    QTest::newRow("from hidden") << false;
}

// The user's right click opens the tray menu (the X11 tray pops the menu up,
// then reports the activation); the entry then turns the gadget the other
// way from what the user saw, three times in a row.
void tst_NavigationController::trayMenuShowsOrHidesTheGadget()
{
    QFETCH(bool, shown);
    QSystemTrayIcon* icon = openWithTray();
    QVERIFY(icon);
    if (shown)
        m_window->showTo();
    QCOMPARE(m_window->isVisible(), shown);
    QMenu* menu = icon->contextMenu();

    for (int i = 1; i <= 3; ++i) {
        menu->popup(QPoint(0, 0));
        emit icon->activated(QSystemTrayIcon::Context);
        QCOMPARE(m_window->isVisible(), shown == (i % 2 == 1));
        navigation()->menus()->trayShowHideAction()->trigger();
        menu->hide();
        QCOMPARE(m_window->isVisible(), shown != (i % 2 == 1));
    }
}

void tst_NavigationController::trayShowHideBurstsEndAsTheLastAsks_data()
{
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("gapMs");
    QTest::newRow("five, 5 ms apart") << 5 << 5;
    QTest::newRow("four, 5 ms apart") << 4 << 5;
    QTest::newRow("five at once") << 5 << 0;
    QTest::newRow("four at once") << 4 << 0;
}

// Under a real window manager: the tray's "Show/Hide main window" chosen
// several times a few milliseconds apart, or all before the program takes
// in anything from the window system, twenty bursts in a row. Each
// burst leaves the gadget as its last request asked, well before the
// bound of the wait for the window manager: shown and mapped, or hidden
// and unmapped, and so it stays.
void tst_NavigationController::trayShowHideBurstsEndAsTheLastAsks()
{
    QFETCH(int, requests);
    QFETCH(int, gapMs);
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        QSKIP("needs a window manager on an X server (run-on-x11.sh)");
    if (!waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    QVERIFY(openWithTray());
    QAction* showHide = navigation()->menus()->trayShowHideAction();
    // Shown, it holds only the states asked for: KWin maximised it on its
    // own now and then.
    const auto isMaximized = [](xcb_window_t window) {
        const QList<uint32_t> states = atoms(window, "_NET_WM_STATE");
        return states.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ"))
               || states.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT"));
    };
    const auto endsAs = [&](bool shown) {
        const xcb_window_t native = windowOf(m_window);
        return m_window->isVisible() == shown && isViewable(native) == shown && (wmState(native) == 1) == shown
               && !(shown && isMaximized(native));
    };
    bool shown = m_window->isShownOrShowing();
    for (int burst = 1; burst <= 20; ++burst) {
        const QByteArray when = "burst " + QByteArray::number(burst);
        for (int request = 0; request < requests; ++request) {
            showHide->trigger();
            shown = !shown;
            if (gapMs > 0)
                QTest::qWait(gapMs);
        }
        QVERIFY2(QTest::qWaitFor([&] { return endsAs(shown); }, WindowWithdrawal::WAIT_BOUND_MS / 2), when);
        // A window manager that takes in a map late shows the hidden window
        // for a moment (xfwm4): the program withdraws it again.
        QVERIFY2(settles([&] { return endsAs(shown); }), when);
    }
}

void tst_NavigationController::trayBurstsLeaveTheWindowAndItsPlace_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::newRow("5 ms apart") << 5;
    QTest::newRow("at once") << 0;
}

// Under a real window manager with a compositing manager: ten bursts of
// five tray clicks, each burst ending as the next begins. The window keeps
// the geometry and the states it had, and the place written for the gadget
// is the one it had, at the end and whenever the window moved on the way.
void tst_NavigationController::trayBurstsLeaveTheWindowAndItsPlace()
{
    QFETCH(int, gapMs);
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        QSKIP("needs a window manager on an X server (run-on-x11.sh)");
    if (!waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    QVERIFY(openWithTray());
    QAction* showHide = navigation()->menus()->trayShowHideAction();
    if (!m_window->isShownOrShowing())
        showHide->trigger();
    const auto states = [](xcb_window_t window) {
        QList<uint32_t> held = atoms(window, "_NET_WM_STATE");
        // Which window holds the keyboard is no state of the window's own.
        held.removeAll(atom("_NET_WM_STATE_FOCUSED"));
        std::sort(held.begin(), held.end());
        return held;
    };
    const auto storedPlace = [&] {
        navigation()->saveUserConfiguration();
        return Settings::guiProperties().position();
    };
    const auto shown = [&] { return m_window->isVisible() && isViewable(windowOf(m_window)); };
    QVERIFY(settles(shown));
    const xcb_window_t native = windowOf(m_window);
    const QRect geometry = geometryOf(topLevelOf(native));
    const QRect widget = m_window->geometry();
    const QList<uint32_t> held = states(native);
    const QPoint place = storedPlace();
    // The place written whenever the window moves or changes size on the
    // way: a quit at any moment writes the stored one.
    QList<QPoint> placesWritten;
    const WindowMoveWatch watch(m_window, [&] { placesWritten.append(storedPlace()); });
    const auto asBefore = [&] {
        return shown() && geometryOf(topLevelOf(windowOf(m_window))) == geometry && m_window->geometry() == widget
               && states(windowOf(m_window)) == held;
    };
    // Each burst ends as the next begins: the tenth leaves the gadget
    // shown again.
    for (int burst = 1; burst <= 10; ++burst) {
        for (int click = 0; click < 5; ++click) {
            showHide->trigger();
            if (gapMs > 0)
                QTest::qWait(gapMs);
        }
    }
    QVERIFY2(settles(asBefore),
             QStringLiteral("geometry %1,%2 %3x%4 (before %5,%6 %7x%8), states %9 (before %10)")
                 .arg(geometryOf(topLevelOf(windowOf(m_window))).x())
                 .arg(geometryOf(topLevelOf(windowOf(m_window))).y())
                 .arg(geometryOf(topLevelOf(windowOf(m_window))).width())
                 .arg(geometryOf(topLevelOf(windowOf(m_window))).height())
                 .arg(geometry.x())
                 .arg(geometry.y())
                 .arg(geometry.width())
                 .arg(geometry.height())
                 .arg(states(windowOf(m_window)).size())
                 .arg(held.size())
                 .toUtf8());
    QCOMPARE(storedPlace(), place);
    QCOMPARE(placesWritten, QList<QPoint>(placesWritten.size(), place));
}

void tst_NavigationController::stalledWindowManagerLeavesTheGadgetAsLastAsked_data()
{
    // "tray": the tray menu's Show/Hide, which hides the gadget the program
    // shows and shows the one it hides; "F11": the key pressed on the
    // gadget (where it still has the keyboard, hidden as the window manager
    // stalls), which switches its mode and shows it. The stall is shorter or longer than the program's wait for
    // the window manager.
    QTest::addColumn<QStringList>("requests");
    // Where the program's wait for the window manager runs out: never (a
    // short stall), after the last request, or before it.
    QTest::addColumn<int>("boundPassesBefore");
    const QStringList kinds {QStringLiteral("tray"), QStringLiteral("F11")};
    QList<QStringList> orders;
    for (const QString& first : kinds)
        for (const QString& second : kinds) {
            orders.append({first, second});
            for (const QString& third : kinds)
                orders.append({first, second, third});
        }
    for (const QStringList& order : std::as_const(orders)) {
        const QByteArray requests = order.join(QLatin1String(", ")).toUtf8();
        QTest::addRow("%s, within the bound", requests.constData()) << order << -1;
        QTest::addRow("%s, past the bound", requests.constData()) << order << int(order.size());
        QTest::addRow("%s, past the bound before the last", requests.constData()) << order << int(order.size() - 1);
    }
}

// Under a window manager stopped while the user acts (a machine too busy to
// run it), shorter and longer than the program waits for it, with two
// favourites open: once it continues, the gadget ends as the user's last
// requests asked, shown in the mode asked (with the keyboard) or hidden,
// and so it stays; back outside full screen, at the size and place it had.
// Two rounds.
void tst_NavigationController::stalledWindowManagerLeavesTheGadgetAsLastAsked()
{
    QFETCH(QStringList, requests);
    QFETCH(int, boundPassesBefore);
    using namespace X11Desktop;
    if (const QByteArray why = whyNoStallRuns(); !why.isEmpty())
        QSKIP(why.constData());
    QVERIFY(openWithTray());
    QAction* showHide = navigation()->menus()->trayShowHideAction();
    const auto restoreBound = qScopeGuard([] { WindowWithdrawal::setWaitBoundForTesting(std::nullopt); });
    WindowWithdrawal::setWaitBoundForTesting(StallBoundMs);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto endsAs = [&](bool asShown, bool asFullScreen) {
        if (!m_window->windowHandle())
            return false;
        const xcb_window_t native = windowOf(m_window);
        if (m_window->isVisible() != asShown || isViewable(native) != asShown || (wmState(native) == 1) != asShown
            || m_window->isInFullScreenMode() != asFullScreen)
            return false;
        return !asShown
               || (atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN")) == asFullScreen
                   && (geometryOf(topLevelOf(native)) == screen) == asFullScreen && inputFocus() == native);
    };
    // What the failure message shows: the program's state, then X's.
    const auto state = [&](const QByteArray& when) {
        if (!m_window->windowHandle())
            return when + ": no native window";
        const xcb_window_t native = windowOf(m_window);
        const QRect frame = geometryOf(topLevelOf(native));
        return when + QStringLiteral(": visible %1, full screen mode %2; viewable %3, WM_STATE %4, "
                                     "_NET_WM_STATE_FULLSCREEN %5, frame %6,%7 %8x%9, keyboard on the gadget %10, "
                                     "window %11x%12, widget %13x%14")
                          .arg(m_window->isVisible())
                          .arg(m_window->isInFullScreenMode())
                          .arg(isViewable(native))
                          .arg(wmState(native))
                          .arg(atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN")))
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(inputFocus() == native)
                          .arg(geometryOf(native).width())
                          .arg(geometryOf(native).height())
                          .arg(m_window->width())
                          .arg(m_window->height())
                          .toUtf8();
    };
    if (!m_window->isShownOrShowing())
        showHide->trigger();
    QVERIFY2(settles([&] { return endsAs(true, false); }), state("at the start"));
    QCOMPARE(showTwoFavourites().size(), 2);
    QVERIFY2(settles([&] { return endsAs(true, false); }), state("with the favourites"));
    const int scaleAtStart = m_window->scalePercent();
    const QRect gadgetAtStart = m_window->customRect();

    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        bool shown = true;
        bool fullScreen = false;
        {
            StalledWindowManager stalled;
            if (!stalled.isStalled())
                QSKIP("the run names no window manager's process (run-on-x11.sh)");
            for (qsizetype index = 0; index < requests.size(); ++index) {
                const QString& request = requests.at(index);
                if (index == boundPassesBefore)
                    QTest::qWait(3 * StallBoundMs);
                if (request == QLatin1String("tray")) {
                    showHide->trigger();
                    shown = !shown;
                } else {
                    // The key, typed into the gadget's window as the user
                    // types it, also shows the gadget where it was hidden.
                    typeKeyInto(windowOf(m_window), XK_F11);
                    fullScreen = !fullScreen;
                    shown = true;
                }
                QTest::qWait(20);
            }
            QTest::qWait(boundPassesBefore == requests.size() ? 3 * StallBoundMs : StallBoundMs / 3);
        }
        QVERIFY2(settles([&] { return endsAs(shown, fullScreen); }), state(when));

        // Back to the shown gadget outside full screen for the next round.
        if (!shown)
            showHide->trigger();
        QVERIFY2(settles([&] { return endsAs(true, fullScreen); }), state(when + ", shown again"));
        if (fullScreen)
            typeKeyInto(windowOf(m_window), XK_F11);
        QVERIFY2(settles([&] { return endsAs(true, false); }), state(when + ", back"));
        QCOMPARE(m_window->scalePercent(), scaleAtStart);
        QCOMPARE(m_window->customRect(), gadgetAtStart);
    }
}

QByteArray tst_NavigationController::whyNoStallRuns()
{
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        return "needs a window manager on an X server (run-on-x11.sh)";
    if (!waitForWindowManager())
        return "the window manager did not start on this X server";
    return {};
}

QList<FavoriteWindow*> tst_NavigationController::showTwoFavourites()
{
    QList<FavoriteWindow*> favourites;
    const QPoint centre = m_window->customRect().center();
    for (const auto& [device, place] :
         {std::pair {HALL, centre + QPoint(-60, -100)}, std::pair {LIVING_DIMMER, centre + QPoint(60, -100)}}) {
        if (FavoriteWindow* favourite = lighting()->addFavorite(device, 0, place, false, false, 50)) {
            favourite->showTo();
            favourites.append(favourite);
        }
    }
    m_window->bringToFront();
    return favourites;
}

void tst_NavigationController::favouritePressedWhileAShowWaitsKeepsTheKeyboard_data()
{
    QTest::addColumn<bool>("pastTheBound");
    QTest::newRow("within the program's wait") << false;
    QTest::newRow("past the program's wait") << true;
}

// The gadget hidden, the tray's Show asked while the window manager is
// stopped, and a favourite pressed meanwhile: once the window manager
// continues (and carries out the gadget's activation asked before the
// press), the gadget shows and the keyboard is on the favourite, also
// where the program's wait for the window manager ran out. Two rounds, the
// second on the other favourite.
void tst_NavigationController::favouritePressedWhileAShowWaitsKeepsTheKeyboard()
{
    QFETCH(bool, pastTheBound);
    using namespace X11Desktop;
    if (const QByteArray why = whyNoStallRuns(); !why.isEmpty())
        QSKIP(why.constData());
    QVERIFY(openWithTray());
    QAction* showHide = navigation()->menus()->trayShowHideAction();
    const auto restoreBound = qScopeGuard([] { WindowWithdrawal::setWaitBoundForTesting(std::nullopt); });
    WindowWithdrawal::setWaitBoundForTesting(StallBoundMs);
    if (!m_window->isShownOrShowing())
        showHide->trigger();
    const QList<FavoriteWindow*> favourites = showTwoFavourites();
    QCOMPARE(favourites.size(), 2);
    const auto gadgetShown = [&] {
        return m_window->windowHandle() && isViewable(windowOf(m_window)) && wmState(windowOf(m_window)) == 1;
    };
    QVERIFY(settles([&] { return gadgetShown() && inputFocus() == windowOf(m_window); }));

    for (FavoriteWindow* favourite : favourites) {
        showHide->trigger();
        QVERIFY(settles([&] { return !m_window->isVisible() && !isViewable(windowOf(m_window)); }));
        {
            StalledWindowManager stalled;
            if (!stalled.isStalled())
                QSKIP("the run names no window manager's process (run-on-x11.sh)");
            showHide->trigger();
            QTest::qWait(20);
            // On the favourite's label, which has no control.
            QTest::mouseClick(favourite->view()->viewport(), Qt::LeftButton, {}, QPoint(40, 60));
            QTest::qWait(pastTheBound ? 3 * StallBoundMs : StallBoundMs / 3);
        }
        const xcb_window_t pressed = windowOf(favourite);
        QVERIFY2(settles([&] { return gadgetShown() && inputFocus() == pressed; }),
                 QByteArray("gadget shown ") + QByteArray::number(gadgetShown()) + ", keyboard on the gadget "
                     + QByteArray::number(inputFocus() == windowOf(m_window)) + ", on the pressed favourite "
                     + QByteArray::number(inputFocus() == pressed));
        // The gadget takes the keyboard back for the next round.
        m_window->bringToFront();
        QVERIFY(settles([&] { return inputFocus() == windowOf(m_window); }));
    }
}

// A left click on the tray icon alone shows the hidden gadget and hides the
// shown one.
void tst_NavigationController::trayLeftClickToggles()
{
    QSystemTrayIcon* icon = openWithTray();
    QVERIFY(icon);
    m_window->showTo();
    for (const bool shownAfter : {false, true, false}) {
        emit icon->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(m_window->isVisible(), shownAfter);
    }
}

// Full-screen mode, in and out from the context menu, with a meter's data
// window on the carousel: the window gets its size back.
void tst_NavigationController::leavingFullScreenGivesTheCarouselItsScale()
{
    navigation()->goHome();
    finishFades();
    openPage(BaseController::ENERGY_DATA_PAGE_ID);
    m_window->navigationControl()->notifyNavigationIconClicked(shownIcon(MAIN_METER), segmentOf(MAIN_METER), false);
    Controllers::CarouselController* carousel = m_window->carouselController();
    QVERIFY(carousel->isCarouselVisible());
    const double scale = carousel->carouselDelegateScaleFactor();
    QAction* fullScreen = navigation()->menus()->fullScreenAction();

    fullScreen->trigger();
    QVERIFY(m_window->isInFullScreenMode());
    QVERIFY(!qFuzzyCompare(carousel->carouselDelegateScaleFactor(), scale));
    fullScreen->trigger();
    QVERIFY(!m_window->isInFullScreenMode());
    QCOMPARE(carousel->carouselDelegateScaleFactor(), scale);
}

QTEST_MAIN(tst_NavigationController)
#include "tst_navigationcontroller.moc"
