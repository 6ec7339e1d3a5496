/*
 * Tests ActuatorsController on two setups: a bare project built in init with one web-server
 * gateway and lights added per test, whose outgoing messages a RecordingDriver keeps, and the demo
 * project in no-server mode under a full MainWindow. Levels, button ids, slider changes and
 * favourite ring clicks go in, and the tests check the Message the controller sends. Gateway
 * LightsMessages are fed back in to check the on state, status, fault type, icon state and error
 * overlays the controller derives from them. Each test function gets a new fixture, project and
 * controller from init, and cleanup tears them down in reverse. m_driver lives as long as the test
 * object and is emptied in init.
 */
#include "pages/lighting/ActuatorsController.h"

#include "windows/FavoriteWindow.h"
#include "app/MainWindow.h"
#include "SentrelFixture.h"
#include "home/NavigationController.h"

#include "devices/ActuatorDevice.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/WebServerDeviceProperties.h"
#include "commandcontrol/CommandControl.h"
#include "controls/SvgContentButton.h"
#include "navigation/NavigationControl.h"
#include "favorite/FavoriteControl.h"
#include "theme/ThemeProvider.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/LightsMessage.h"

#include <QLineF>
#include <QTest>

#include <cmath>

using namespace Corvane::Sentrel;
using Controllers::ActuatorsController;
using Controllers::BaseController;
using Corvane::Devices::ActuatorDevice;
using Corvane::Devices::ActuatorDeviceProperties;
using Corvane::Devices::DeviceAddress;
using Corvane::Gadgets::FavoriteControl;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;

// Registers Message with the meta-type system so that QTest data columns of type Message can be
// added and read back with QFETCH.
Q_DECLARE_METATYPE(Corvane::PravikDriver::Message)

namespace {

// Fills the address parts a light does not use.
const int NONE = DeviceAddress::EMPTY_INT_VALUE;

// Whether sent is expected, whatever priority the driver gave it.
bool isRequest(const Message& sent, Message expected)
{
    // expected is a copy, so only that copy takes the sent message's priority; the comparison then
    // ignores priority and checks everything else.
    expected.setPriority(sent.priority());
    return sent == expected;
}

// A gateway that records what it is asked to send.
class RecordingDriver : public Corvane::PravikDriver::OpenDriver
{
public:
    // Records the message instead of sending it; the list keeps growing until init clears it.
    void sendMessage(const Message& message) override { sent.append(message); }
    QList<Message> sent;
};

// The segment of a favourite's first ring that shows the button, or null.
Corvane::Gadgets::SvgElement* ringButton(FavoriteControl* control, const QString& buttonId)
{
    Corvane::Gadgets::CommandControl* ring = control->commandControl1();
    // Looks through the odd segments first, then the even ones, and returns the first segment with
    // that id.
    for (Corvane::Gadgets::SvgContentButton* segment : ring->oddSegments() + ring->evenSegments())
        if (ring->getButtonId(segment) == buttonId)
            return segment;
    return nullptr;
}

// Direction of a scene point seen from centre, in degrees.
qreal angleFrom(const QPointF& centre, const QPointF& point)
{
    // QLineF::angle gives degrees from 0 up to 360, counter-clockwise from the 3 o'clock
    // direction.
    return QLineF(centre, point).angle();
}

qreal angleBetween(qreal a, qreal b)
{
    // Shortest distance on the circle: a = 350, b = 10 gives fmod(340, 360) = 340 and min(340, 20)
    // = 20.
    const qreal d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// A gateway's actuator diagnostic report: fault 0 (none), 1 or 2.
Message faultReport(const QString& where, int fault)
{
    using namespace Corvane::PravikDriver;
    // The dimension is LIGHT_FAULT and the fault is the single value; gatewayFaults checks that
    // LightsMessage reads this as diagnostic.
    return Message(PravikEnums::DimensionValue, PravikEnums::Lighting, where, 0, PravikCodes::LIGHT_FAULT, {fault});
}

QString stateElement(NavigationIcon::State state)
{
    // The centre button's icon element is compared against this id to tell which state the
    // favourite draws.
    return NavigationIcon::getElementIdForState(state);
}

} // namespace

class tst_ActuatorsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void levelRequests_data();
    void levelRequests();
    void groupLevelIsKeptAtOnce_data();
    void groupLevelIsKeptAtOnce();
    void buttons_data();
    void buttons();
    void lightMessages_data();
    void lightMessages();
    void favoriteRingSwitchesTheLight_data();
    void favoriteRingSwitchesTheLight();
    void favoriteSliderSetsTheLevel();
    void favoriteSliderUnlessNoValue_data();
    void favoriteSliderUnlessNoValue();
    void favoriteFollowsTheGateway();
    void ringOpensBesideItsIcon_data();
    void ringOpensBesideItsIcon();
    void gatewayFaults_data();
    void gatewayFaults();
    void commandAddressMessages_data();
    void commandAddressMessages();

private:
    // Adds one light to the project and returns it from the controller.
    ActuatorDevice* addLight(int type, const DeviceAddress& address);

    // Created in init and reset in cleanup, so every test function starts from an empty project
    // and a controller without devices.
    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<Corvane::Devices::Configuration> m_project;
    std::unique_ptr<ActuatorsController> m_controller;
    // Shared by every test function; init empties its record of sent messages.
    RecordingDriver m_driver;
    // Id of the web-server gateway device in m_project, under which addLight adds its lights.
    int m_gateway = 0;
};

void tst_ActuatorsController::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_ActuatorsController::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    // reset takes ownership of the Configuration that empty() returns.
    m_project.reset(Corvane::Devices::Configuration::empty());
    m_gateway = m_project->addDevice(new Corvane::Devices::WebServerDeviceProperties(0));
    // The controller has no parent and belongs to no MainWindow; the tests that need a window
    // build their own.
    m_controller = std::make_unique<ActuatorsController>(nullptr);
    m_driver.sent.clear();
}

void tst_ActuatorsController::cleanup()
{
    // Torn down in reverse of init: the controller first, then the project it loaded devices from,
    // then the fixture.
    m_controller.reset();
    m_project.reset();
    m_fixture.reset();
}

ActuatorDevice* tst_ActuatorsController::addLight(int type, const DeviceAddress& address)
{
    // Each call reloads the whole project into the controller and maps the gateway to m_driver
    // again, in that order. A null device from getDeviceById passes through the cast unchanged,
    // which the tests catch with QVERIFY.
    const int id = m_project->addDevice(m_gateway, new ActuatorDeviceProperties(0, type, address, QStringLiteral("L")));
    m_controller->loadDevices(m_project.get());
    m_controller->setDrivers({{m_gateway, &m_driver}});
    return static_cast<ActuatorDevice*>(m_controller->getDeviceById(id));
}

void tst_ActuatorsController::levelRequests_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("level");
    QTest::addColumn<Message>("request");
    const QString a = QStringLiteral("15");
    // Address (1, 5) goes out as "15". The 10-level types expect the level in tenths, rounded: 55
    // becomes step 6 and 100 step 10, while 4 rounds to step 0 and is sent as a switch-off.
    QTest::newRow("10 levels, 4 is off") << 2002 << 4.0 << Message::createSwitchLightMessage(a, false);
    QTest::newRow("10 levels, 55 is step 6") << 2002 << 55.0 << Message::createDimmer10Message(a, 6);
    QTest::newRow("10 levels (2006), 100") << 2006 << 100.0 << Message::createDimmer10Message(a, 10);
    // The 100-level type expects the level plus 100: 37 gives 137. 0.5 rounds up to 1 and gives
    // 101, while 0.4 rounds to 0 and is sent as a switch-off.
    QTest::newRow("100 levels, 37 plus 100") << 2001 << 37.0 << Message::createDimmer100Message(a, 137, 0);
    QTest::newRow("100 levels, 0.5 rounds up") << 2001 << 0.5 << Message::createDimmer100Message(a, 101, 0);
    QTest::newRow("100 levels, 0 is off") << 2001 << 0.0 << Message::createSwitchLightMessage(a, false);
    QTest::newRow("100 levels, 0.4 is off") << 2001 << 0.4 << Message::createSwitchLightMessage(a, false);
}

void tst_ActuatorsController::levelRequests()
{
    QFETCH(int, type);
    QFETCH(double, level);
    QFETCH(Message, request);
    ActuatorDevice* light = addLight(type, DeviceAddress(1, 5, NONE, NONE));
    QVERIFY(light);
    QCOMPARE(m_controller->devices().size(), 1);
    m_controller->setDeviceLevel(light->id(), level);
    // Exactly one request for one level change.
    QCOMPARE(m_driver.sent.size(), 1);
    QVERIFY(isRequest(m_driver.sent.first(), request));
    // A point light waits for its gateway's answer.
    QCOMPARE(light->isStatusKnown(), false);
}

void tst_ActuatorsController::groupLevelIsKeptAtOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("kept");
    QTest::newRow("100 levels") << 2001 << 70.0 << 70;
    // A group's level is stored at once, rounded to whole steps on a 10-level type: 66 is kept as
    // 70, while 70 on a 100-level type stays 70.
    QTest::newRow("10 levels") << 2002 << 66.0 << 70;
}

void tst_ActuatorsController::groupLevelIsKeptAtOnce()
{
    QFETCH(int, type);
    QFETCH(double, level);
    QFETCH(int, kept);
    // A group address rather than a point light; the group takes its new level without waiting for
    // an answer.
    ActuatorDevice* group = addLight(type, DeviceAddress(DeviceAddress::ADDRESS_GR, 3, NONE, NONE));
    QVERIFY(group);
    m_controller->setDeviceLevel(group->id(), level);
    QCOMPARE(group->level(), kept);
    QCOMPARE(m_driver.sent.size(), 1);
}

void tst_ActuatorsController::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << ActuatorsController::ON_BUTTON_ID << true << true;
    QTest::newRow("off") << ActuatorsController::OFF_BUTTON_ID << true << false;
    // Any id other than ON_BUTTON_ID or OFF_BUTTON_ID, the empty string included, sends nothing.
    QTest::newRow("other") << QStringLiteral("STOP") << false << false;
    QTest::newRow("empty") << QString() << false << false;
}

void tst_ActuatorsController::buttons()
{
    QFETCH(QString, button);
    QFETCH(bool, sends);
    QFETCH(bool, on);
    ActuatorDevice* light = addLight(2003, DeviceAddress(1, 5, NONE, NONE));
    QVERIFY(light);
    m_controller->handleButtonIdClicked(button, light->id());
    // 4242 is no device in this project, so this click must send nothing and the count stays at
    // one at most.
    m_controller->handleButtonIdClicked(button, 4242);
    QCOMPARE(m_driver.sent.size(), sends ? 1 : 0);
    if (sends)
        QVERIFY(isRequest(m_driver.sent.first(), Message::createSwitchLightMessage(QStringLiteral("15"), on)));
    // The state follows the gateway's answer, not the click.
    QCOMPARE(light->isOn(), false);
}

void tst_ActuatorsController::lightMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Message>("message");
    QTest::addColumn<bool>("fromMappedDriver");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("on");
    const QString a = QStringLiteral("15");
    // A status for address "15" from the mapped driver makes the light known and sets its on
    // state; a message for "16" leaves it unknown.
    QTest::newRow("on") << 2003 << Message::createSwitchLightMessage(a, true) << true << true << true;
    QTest::newRow("off") << 2003 << Message::createSwitchLightMessage(a, false) << true << true << false;
    QTest::newRow("other light") << 2003 << Message::createSwitchLightMessage(QStringLiteral("16"), true) << true
                                 << false << false;
    // A driver of a closed project may still report while it closes.
    QTest::newRow("unmapped driver") << 2003 << Message::createSwitchLightMessage(a, true) << false << false
                                     << false;
    // A 100-level dimmer message is not taken as a status by an on/off (2003) light.
    QTest::newRow("dimmer-100 level to an on/off light")
        << 2003 << Message::createDimmer100Message(a, 150, 0) << true << false << false;
}

void tst_ActuatorsController::lightMessages()
{
    QFETCH(int, type);
    QFETCH(Message, message);
    QFETCH(bool, fromMappedDriver);
    QFETCH(bool, known);
    QFETCH(bool, on);
    ActuatorDevice* light = addLight(type, DeviceAddress(1, 5, NONE, NONE));
    QVERIFY(light);
    // This driver is never passed to setDrivers, so messages from it stand for an unmapped
    // gateway.
    RecordingDriver closing;
    const Corvane::PravikDriver::UserMessages::LightsMessage decoded(message);
    m_controller->lightMessageReceived(fromMappedDriver ? &m_driver : &closing, decoded, message, true);
    QCOMPARE(light->isStatusKnown(), known);
    QCOMPARE(light->isOn(), on);
}

void tst_ActuatorsController::favoriteRingSwitchesTheLight_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::newRow("on") << ActuatorsController::ON_BUTTON_ID << int(NavigationIcon::Normal);
    QTest::newRow("off") << ActuatorsController::OFF_BUTTON_ID << int(NavigationIcon::Inactive);
}

// The demo project in no-server mode: the simulated gateway answers every
// request before it returns.
void tst_ActuatorsController::favoriteRingSwitchesTheLight()
{
    QFETCH(QString, button);
    QFETCH(int, state);
    // Device id of the hall light in the demo project.
    const int hall = 3;
    // These are set before MainWindow is built, so the window opens the demo project in no-server
    // mode.
    Settings::s_instance->setSupportTransparency(true);
    Settings::s_instance->setNoServer(true);
    Settings::guiProperties().setTempConfigFileName(QStringLiteral(DEMO_PROJECT));
    MainWindow window;
    // The lighting controller is the first one the navigation controller holds; value(0) returns
    // null on an empty list and QVERIFY then fails.
    auto* lighting = qobject_cast<ActuatorsController*>(window.navigationController()->controllers().value(0));
    QVERIFY(lighting);
    FavoriteWindow* favorite = lighting->addFavorite(hall, 0, QPoint(200, 200), false, false, 50);
    FavoriteControl* control = favorite->favoriteControl();
    // Start from the other state.
    const bool on = button == ActuatorsController::ON_BUTTON_ID;
    // The light is first switched the other way, and the next check confirms its icon differs, so
    // the final check can only pass if the ring click changed it.
    lighting->handleButtonIdClicked(on ? ActuatorsController::OFF_BUTTON_ID : ActuatorsController::ON_BUTTON_ID,
                                    hall);
    QVERIFY(control->centerButton()->iconElement() != stateElement(NavigationIcon::State(state)));

    // The first click, on the centre button, opens the ring; the second click, on the segment,
    // presses its button.
    Q_EMIT control->elementClick(control->centerButton());
    Corvane::Gadgets::SvgElement* segment = ringButton(control, button);
    QVERIFY(segment);
    Q_EMIT control->elementClick(segment);
    QCOMPARE(control->centerButton()->iconElement(), stateElement(NavigationIcon::State(state)));
    QCOMPARE(static_cast<ActuatorDevice*>(lighting->getDeviceById(hall))->isOn(), on);
    QCOMPARE(lighting->favorites().size(), 1); // the ring's buttons are no close icon
}

void tst_ActuatorsController::favoriteSliderSetsTheLevel()
{
    ActuatorDevice* light = addLight(2001, DeviceAddress(1, 5, NONE, NONE));
    FavoriteWindow* favorite = m_controller->addFavorite(light->id(), 0, QPoint(200, 200), false, false, 50);
    // The signal is emitted by hand after the value is set; 37 should go out as 137, as in
    // levelRequests.
    favorite->favoriteControl()->setSliderValue(37);
    Q_EMIT favorite->favoriteControl()->sliderValueChanged();
    QCOMPARE(m_driver.sent.size(), 1);
    QVERIFY(isRequest(m_driver.sent.first(), Message::createDimmer100Message(QStringLiteral("15"), 137, 0)));
}

void tst_ActuatorsController::favoriteSliderUnlessNoValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("slider");
    QTest::newRow("on/off light") << 2003 << false;
    QTest::newRow("100-level dimmer") << 2001 << true;
    QTest::newRow("10-level dimmer") << 2002 << true;
}

void tst_ActuatorsController::favoriteSliderUnlessNoValue()
{
    QFETCH(int, type);
    QFETCH(bool, slider);
    ActuatorDevice* light = addLight(type, DeviceAddress(1, 5, NONE, NONE));
    FavoriteWindow* favorite = m_controller->addFavorite(light->id(), 0, QPoint(200, 200), false, false, 50);
    // On/off (2003) lights show no slider; both dimmer types do. The title is the device name "L"
    // that addLight gives.
    QCOMPARE(favorite->favoriteControl()->sliderVisible(), slider);
    QCOMPARE(favorite->windowTitle(), QStringLiteral("L"));
}

void tst_ActuatorsController::favoriteFollowsTheGateway()
{
    ActuatorDevice* light = addLight(2003, DeviceAddress(1, 5, NONE, NONE));
    FavoriteWindow* favorite = m_controller->addFavorite(light->id(), 0, QPoint(200, 200), false, false, 50);
    FavoriteControl* control = favorite->favoriteControl();
    // Before any gateway answer the status is unknown and the favourite draws Uninitialized; an on
    // status makes it Normal, and losing the gateway takes it back to Uninitialized.
    QCOMPARE(control->centerButton()->iconElement(), stateElement(NavigationIcon::Uninitialized));

    const Message on = Message::createSwitchLightMessage(QStringLiteral("15"), true);
    m_controller->lightMessageReceived(&m_driver, Corvane::PravikDriver::UserMessages::LightsMessage(on), on, true);
    QCOMPARE(control->centerButton()->iconElement(), stateElement(NavigationIcon::Normal));

    m_controller->disconnected(&m_driver, true);
    QCOMPARE(control->centerButton()->iconElement(), stateElement(NavigationIcon::Uninitialized));
}

void tst_ActuatorsController::ringOpensBesideItsIcon_data()
{
    QTest::addColumn<int>("segment");
    // One row for each segment from 0 to 4.
    for (int segment = 0; segment < 5; ++segment)
        QTest::addRow("segment %d", segment) << segment;
}

// The ring's buttons open around the clicked icon, whatever its segment and
// the gadget's size.
void tst_ActuatorsController::ringOpensBesideItsIcon()
{
    QFETCH(int, segment);
    Settings::s_instance->setSupportTransparency(true);
    Settings::s_instance->setNoServer(true);
    Settings::guiProperties().setTempConfigFileName(QStringLiteral(DEMO_PROJECT));
    MainWindow window;
    // Both scales run in the same window, one after the other.
    for (int percent : {100, 20}) {
        window.setScale(percent, true);
        auto* lighting = qobject_cast<ActuatorsController*>(window.navigationController()->controllers().value(0));
        Corvane::Gadgets::NavigationControl* carousel = window.navigationControl();
        // Clicking the first home icon opens the lights page, which the next line checks.
        carousel->notifyNavigationIconClicked(window.navigationController()->homeIcons().first(), 0, false);
        QCOMPARE(carousel->currentPageId(), int(BaseController::LIGHTS_PAGE_ID));
        // The icon shown in this segment is looked up by index and clicked, which opens the ring
        // around it.
        const NavigationIcon icon = lighting->getIconByIndex(carousel->getIconIndexBySegment(segment));
        carousel->notifyNavigationIconClicked(icon, segment, false);
        Corvane::Gadgets::CommandControl* ring = carousel->commandControl1();
        QVERIFY(ring);
        // Both the centre and the icon's segment centre are taken in scene coordinates, so the
        // angles stay comparable at either scale.
        const QPointF centre = carousel->centerButton()->mapToScene(carousel->centerButton()->boundingRect().center());
        const qreal iconAngle = angleFrom(centre, carousel->mapToScene(carousel->getSegmentCenter(segment)));
        for (Corvane::Gadgets::SvgContentButton* button : ring->oddSegments() + ring->evenSegments()) {
            // Segments without a button id are skipped.
            if (ring->getButtonId(button).isEmpty())
                continue;
            const qreal buttonAngle = angleFrom(centre, button->mapToScene(button->contentBounds().center()));
            // Every button must lie within 50 degrees of the icon's direction; on failure the
            // message gives the scale and both angles.
            QVERIFY2(angleBetween(iconAngle, buttonAngle) < 50.0,
                     qPrintable(QStringLiteral("%1% icon %2 button %3").arg(percent).arg(iconAngle).arg(buttonAngle)));
        }
        // Going home lets the next scale start from the home page again.
        window.navigationController()->goHome();
    }
}

void tst_ActuatorsController::gatewayFaults_data()
{
    QTest::addColumn<int>("ownFault");
    QTest::addColumn<Message>("message");
    QTest::addColumn<bool>("throughGroup");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("on");
    const QString a = QStringLiteral("15");
    // The light is in group 3 (the last address argument in gatewayFaults), so "#3" messages reach
    // it through its group.
    const QString group = QStringLiteral("#3");
    const Message off = Message::createSwitchLightMessage(a, false);
    // The light starts known and on.
    QTest::newRow("none, fault 1 reported") << 0 << faultReport(a, 1) << false << 1 << true;
    QTest::newRow("none, fault 2 reported") << 0 << faultReport(a, 2) << false << 2 << true;
    QTest::newRow("none, fault 1 through its group") << 0 << faultReport(group, 1) << true << 1 << true;
    QTest::newRow("none, no fault reported") << 0 << faultReport(a, 0) << false << 0 << true;
    QTest::newRow("none, switched off") << 0 << off << false << 0 << false;
    QTest::newRow("2, cleared by diagnostic") << 2 << faultReport(a, 0) << false << 0 << true;
    QTest::newRow("2, becomes 1") << 2 << faultReport(a, 1) << false << 1 << true;
    QTest::newRow("2, reported again") << 2 << faultReport(a, 2) << false << 2 << true;
    QTest::newRow("2, switched off, fault kept") << 2 << off << false << 2 << false;
    QTest::newRow("2, group off, fault kept") << 2 << Message::createSwitchLightMessage(group, false) << true << 2
                                             << false;
    QTest::newRow("1, own off clears it") << 1 << off << false << 0 << false;
    QTest::newRow("1, diagnostic without fault clears it") << 1 << faultReport(a, 0) << false << 0 << true;
    QTest::newRow("1, fault 2 keeps 1") << 1 << faultReport(a, 2) << false << 1 << true;
    // A faulty light does not follow its group's commands.
    QTest::newRow("1, group off ignored") << 1 << Message::createSwitchLightMessage(group, false) << true << 1
                                          << true;
}

// Faults the gateway reports set the light's error type, which shows as the
// error indicator on its icon and its favourite.
void tst_ActuatorsController::gatewayFaults()
{
    QFETCH(int, ownFault);
    QFETCH(Message, message);
    QFETCH(bool, throughGroup);
    QFETCH(int, fault);
    QFETCH(bool, on);
    ActuatorDevice* light = addLight(2003, DeviceAddress(1, 5, NONE, NONE, 0, {3}));
    QVERIFY(light);
    FavoriteWindow* favorite = m_controller->addFavorite(light->id(), 0, QPoint(200, 200), false, false, 50);
    // The start state is set directly on the device, without any message, before the row's message
    // arrives.
    light->setStatusKnown(true);
    light->setIsOn(true);
    light->setErrorType(ownFault);

    const Corvane::PravikDriver::UserMessages::LightsMessage decoded(message);
    // Confirms the decoded message is diagnostic exactly when its dimension is LIGHT_FAULT, and is
    // addressed to the group on group rows.
    QCOMPARE(decoded.isDiagnostic(), message.dimension() == Corvane::PravikDriver::PravikCodes::LIGHT_FAULT);
    QCOMPARE(decoded.where(), throughGroup ? QStringLiteral("#3") : QStringLiteral("15"));
    m_controller->lightMessageReceived(&m_driver, decoded, message, true);
    QCOMPARE(light->errorType(), fault);
    QCOMPARE(light->hasError(), fault > 0);
    QCOMPARE(light->isOn(), on);
    QVERIFY(light->isStatusKnown());

    // The error indicator overlay must be on both the page icon and the favourite exactly when the
    // fault is above zero.
    auto* errorMark = Corvane::Gadgets::ThemeProvider::getRendererFor(Corvane::Gadgets::ThemeProvider::ERROR_INDICATOR);
    const NavigationIcon icon = m_controller->deviceIcons().at(m_controller->indexOfIcon(light->id()));
    QCOMPARE(icon.renderer().overlays().contains(errorMark), fault > 0);
    QCOMPARE(favorite->favoriteControl()->iconRenderer().overlays().contains(errorMark), fault > 0);
    // The icon state follows only the on state, whatever the fault.
    QCOMPARE(icon.state(), on ? NavigationIcon::Normal : NavigationIcon::Inactive);
}

void tst_ActuatorsController::commandAddressMessages_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QList<int>>("states");
    const int normal = NavigationIcon::Normal;
    const int unknown = NavigationIcon::Uninitialized;
    const int off = NavigationIcon::Inactive;
    // Lights: 15 in group 3; 26; 17 in group 3, never answered; 18 in
    // group 3 behind a PUL; the group 3 light itself.
    QTest::newRow("group on") << QStringLiteral("#3") << true << QList<int>{normal, off, unknown, normal, off};
    QTest::newRow("other group") << QStringLiteral("#4") << true << QList<int>{off, off, unknown, off, off};
    QTest::newRow("ambient 1 on") << QStringLiteral("1") << true << QList<int>{normal, off, unknown, off, off};
    QTest::newRow("ambient 2 on") << QStringLiteral("2") << true << QList<int>{off, normal, unknown, off, off};
    QTest::newRow("general on") << QStringLiteral("0") << true << QList<int>{normal, normal, unknown, off, off};
    QTest::newRow("general off") << QStringLiteral("0") << false << QList<int>{off, off, unknown, off, off};
}

// A command to a group, an ambient or the whole installation changes the
// member lights whose state is known; the command address's own icon is not
// a member.
void tst_ActuatorsController::commandAddressMessages()
{
    QFETCH(QString, where);
    QFETCH(bool, on);
    QFETCH(QList<int>, states);
    const QList<DeviceAddress> addresses{
        DeviceAddress(1, 5, NONE, NONE, 0, {3}),
        DeviceAddress(2, 6, NONE, NONE),
        DeviceAddress(1, 7, NONE, NONE, 0, {3}),
        DeviceAddress(1, 8, NONE, NONE, 1, {3}),
        DeviceAddress(DeviceAddress::ADDRESS_GR, 3, NONE, NONE),
    };
    QList<int> ids;
    // The lights are added in the order of addresses, so ids lines up with the expected states
    // list.
    for (const DeviceAddress& address : addresses)
        ids.append(m_project->addDevice(m_gateway, new ActuatorDeviceProperties(0, 2003, address, QStringLiteral("L"))));
    m_controller->loadDevices(m_project.get());
    m_controller->setDrivers({{m_gateway, &m_driver}});
    // Every light but 17 has told it is off; the group light is drawn off.
    for (const QString& point : {QStringLiteral("15"), QStringLiteral("26"), QStringLiteral("18")}) {
        const Message status = Message::createSwitchLightMessage(point, false);
        m_controller->lightMessageReceived(&m_driver, Corvane::PravikDriver::UserMessages::LightsMessage(status),
                                           status, true);
    }
    // The group device gets no status message, so it is marked known by hand and redrawn, which
    // draws it off.
    m_controller->getDeviceById(ids.last())->setStatusKnown(true);
    m_controller->updateUIforDevice(m_controller->getDeviceById(ids.last()));

    const Message command = Message::createSwitchLightMessage(where, on);
    m_controller->lightMessageReceived(&m_driver, Corvane::PravikDriver::UserMessages::LightsMessage(command), command,
                                       true);
    QList<int> shown;
    // Icon states are collected in the order of ids, to compare with states.
    for (int id : ids)
        shown.append(m_controller->deviceIcons().at(m_controller->indexOfIcon(id)).state());
    QCOMPARE(shown, states);
    // A command addressed to 17's group or ambient does not make its unknown status known.
    QVERIFY(!m_controller->getDeviceById(ids.at(2))->isStatusKnown());
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_ActuatorsController)
#include "tst_actuatorscontroller.moc"
