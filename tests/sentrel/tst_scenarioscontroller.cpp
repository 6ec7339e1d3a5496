/*
 * Drives the scenarios page controller through button presses, releases and the fixture's clock
 * advanced by hand, and checks the requests it hands to the fixture's driver. Each test adds
 * devices to the gateway through helpers that build scenario properties. It then presses a button
 * by id, advances m_clock, releases, and reads m_driver.sent. actions() turns CEN and CEN PLUS
 * requests into action numbers, and isRequest() compares whole requests while ignoring priority.
 * setUpController in init and tearDownController in cleanup give each test a fresh controller,
 * driver and clock. Further tests cover ignored presses, a configuration reloaded during a hold,
 * the buttons listed for a device, and icon state following the gateway's connection.
 */
#include "pages/scenarios/ScenariosController.h"

#include "ControllerFixture.h"
#include "time/ClockTimer.h"

#include "devices/DeviceAddress.h"
#include "devices/ScenarioDevice.h"
#include "devices/ScenarioDeviceProperties.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "theme/RendererContainer.h"

#include <QTest>

using namespace Corvane::Sentrel;
using Controllers::ScenariosController;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::ScenarioDeviceProperties;
using Corvane::Devices::ScheduledScenarioItem;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;
namespace Codes = Corvane::PravikDriver::PravikCodes;
namespace Enums = Corvane::PravikDriver::PravikEnums;

namespace {

// Fills the unused parts of a DeviceAddress; item() and addScenario() set only the first two
// parts, which the expected requests show as the address strings "13" and "15".
const int NONE = DeviceAddress::EMPTY_INT_VALUE;
// Device types handed to ScenarioDeviceProperties; the tests below show that each type gets
// different buttons and requests.
const int SCENARIO = 1002;
const int SCENARIO_PLUS = 1003;
const int SCHEDULED = 9002;

bool isRequest(const Message& sent, Message expected)
{
    // expected is a copy, so taking over the sent message's priority makes the comparison ignore
    // priority only; every other part of the message must match.
    expected.setPriority(sent.priority());
    return sent == expected;
}

// The CEN or CEN PLUS actions among the requests, in order.
QList<int> actions(const QList<Message>& sent)
{
    QList<int> found;
    for (const Message& message : sent) {
        // Requests of any other system, such as a plain scenario request, add nothing; the action
        // is the command type less its family's base.
        if (message.systemType() == Enums::Cen)
            found.append(message.commandType() - Codes::CEN_BASE);
        else if (message.systemType() == Enums::CenPlus)
            found.append(message.commandType() - Codes::CEN_PLUS_BASE);
    }
    return found;
}

// An enabled item for address 1, 3, sent as "13"; cenType 0 gives CEN requests and 1 gives CEN
// PLUS, as the timing rows and the request check use them.
ScheduledScenarioItem item(int cenType, int pushButton)
{
    return ScheduledScenarioItem(true, ScheduledScenarioItem::CenType(cenType), pushButton,
                                 DeviceAddress(1, 3, NONE, NONE));
}

} // namespace

// The fixture base supplies m_controller, m_driver, m_clock, addToGateway() and icon(), which the
// tests below use.
class tst_ScenariosController : public QObject, private ControllerFixture<ScenariosController>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void scheduledItemTiming_data();
    void scheduledItemTiming();
    void scenarioRunsOnceAtRelease();
    void scenarioPlusLevels_data();
    void scenarioPlusLevels();
    void secondPressIsIgnored();
    void reloadDuringAHold_data();
    void reloadDuringAHold();
    void pressWithoutACommandStartsNoHold_data();
    void pressWithoutACommandStartsNoHold();
    void buttonsFollowTheConfiguredItems();
    void knownWhileTheGatewayIsConnected();

private:
    int addScenario(int type, const DeviceAddress& address = DeviceAddress(1, 5, NONE, NONE));
    int addScheduled(const ScheduledScenarioItem& start, const ScheduledScenarioItem& stop = {});
};

void tst_ScenariosController::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_ScenariosController::init()
{
    setUpController();
}

void tst_ScenariosController::cleanup()
{
    tearDownController();
}

// Adds a scenario device with scenario number 7, at address 1, 5 by default, and returns the id
// that addToGateway() gives it.
int tst_ScenariosController::addScenario(int type, const DeviceAddress& address)
{
    auto* properties = new ScenarioDeviceProperties(0, type, address, QStringLiteral("Scenario"));
    properties->setScenarioNumber(7);
    return addToGateway(properties);
}

int tst_ScenariosController::addScheduled(const ScheduledScenarioItem& start, const ScheduledScenarioItem& stop)
{
    auto* properties = new ScenarioDeviceProperties(0, SCHEDULED, DeviceAddress(), QStringLiteral("Scheduled"));
    // Only the last two items are given and the first two stay empty; the default empty stop
    // leaves the device with no stop command, which pressWithoutACommandStartsNoHold relies on.
    properties->setItems(ScheduledScenarioItem(), ScheduledScenarioItem(), start, stop);
    return addToGateway(properties);
}

void tst_ScenariosController::scheduledItemTiming_data()
{
    QTest::addColumn<int>("cenType");
    QTest::addColumn<int>("pushButton");
    QTest::addColumn<int>("held");
    QTest::addColumn<QList<int>>("atPress");
    QTest::addColumn<QList<int>>("all");
    // held is the milliseconds between press and release; atPress is what is sent at once, all is
    // everything sent by the release. A CEN click sends 0 at press and 1 at release; a 1.2 s CEN
    // hold sends 3 twice and then 2, and a 600 ms hold sends 3 once.
    QTest::newRow("CEN click") << 0 << 5 << 200 << QList<int>{0} << QList<int>{0, 1};
    QTest::newRow("CEN hold 1.2 s") << 0 << 5 << 1200 << QList<int>{0} << QList<int>{0, 3, 3, 2};
    QTest::newRow("CEN button 31 hold") << 0 << 31 << 600 << QList<int>{0} << QList<int>{0, 3, 2};
    // With push button 32 the hold sends only the press action however long it lasts, while button
    // 31 still repeats.
    QTest::newRow("CEN button 32 hold") << 0 << 32 << 1200 << QList<int>{0} << QList<int>{0};
    // CEN PLUS sends nothing at press: a short press gives 0 at release, a 1.2 s hold gives 1, 2
    // and 3, and a 500 ms hold on button 40 gives 1 then 3.
    QTest::newRow("CEN+ click") << 1 << 5 << 200 << QList<int>{} << QList<int>{0};
    QTest::newRow("CEN+ hold 1.2 s") << 1 << 5 << 1200 << QList<int>{} << QList<int>{1, 2, 3};
    QTest::newRow("CEN+ hold one tick") << 1 << 40 << 500 << QList<int>{} << QList<int>{1, 3};
}

void tst_ScenariosController::scheduledItemTiming()
{
    QFETCH(int, cenType);
    QFETCH(int, pushButton);
    QFETCH(int, held);
    QFETCH(QList<int>, atPress);
    QFETCH(QList<int>, all);
    const int id = addScheduled(item(cenType, pushButton));
    m_controller->handleElementPress(ScenariosController::START_BUTTON_ID, id, 0);
    QCOMPARE(actions(m_driver.sent), atPress);
    // The hold starts even in the CEN PLUS rows, where nothing has been sent yet.
    QVERIFY(m_controller->isHolding());
    m_clock->advance(held);
    m_controller->handleElementRelease();
    QCOMPARE(actions(m_driver.sent), all);
    QVERIFY(!m_controller->isHolding());
    // Every action goes to the item's own address and push button.
    const QString address = QStringLiteral("13");
    for (const Message& sent : std::as_const(m_driver.sent)) {
        // actions() of a one-message list yields that message's action, or 0 through value(0) when
        // the message belongs to neither family.
        const int action = actions({sent}).value(0);
        QVERIFY(isRequest(sent, cenType == 0 ? Message::createCenMessage(address, pushButton, action)
                                             : Message::createCenPlusMessage(address, pushButton, action)));
    }
    // Nothing more once released.
    m_clock->advance(2000);
    // The clock running on after the release must add no request, because the repetition stopped
    // with the hold.
    QCOMPARE(actions(m_driver.sent), all);
}

void tst_ScenariosController::scenarioRunsOnceAtRelease()
{
    const int id = addScenario(SCENARIO);
    m_controller->handleElementPress(ScenariosController::START_BUTTON_ID, id, 0);
    // A plain scenario sends nothing during the hold, however long: only the release sends the
    // scenario message.
    m_clock->advance(3000);
    QVERIFY(m_driver.sent.isEmpty());
    m_controller->handleElementRelease();
    QCOMPARE(m_driver.sent.size(), 1);
    QVERIFY(isRequest(m_driver.sent.first(), Message::createScenarioMessage(QStringLiteral("15"), 7)));
}

void tst_ScenariosController::scenarioPlusLevels_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("sliderValue");
    QTest::addColumn<Message>("request");
    const QString address = QStringLiteral("15");
    // The slider value is cut down to a whole level, so 49.9 starts at 49 and 0.99 at 0, not 50 or
    // 1.
    QTest::newRow("favourite 49.9 starts at 49")
        << ScenariosController::START_BUTTON_ID << 49.9 << Message::createStartScenarioPlusMessage(address, 49);
    QTest::newRow("favourite 0.99 starts at 0")
        << ScenariosController::START_BUTTON_ID << 0.99 << Message::createStartScenarioPlusMessage(address, 0);
    // The stop request carries no level, so the slider value of 80 does not reach it.
    QTest::newRow("stop") << ScenariosController::STOP_BUTTON_ID << 80.0
                          << Message::createStopScenarioPlusMessage(address);
}

void tst_ScenariosController::scenarioPlusLevels()
{
    QFETCH(QString, button);
    QFETCH(double, sliderValue);
    QFETCH(Message, request);
    const int id = addScenario(SCENARIO_PLUS);
    // A favourite press sends nothing before the release, just as a plain scenario press does.
    m_controller->handleFavoritePress(button, id, sliderValue);
    QVERIFY(m_driver.sent.isEmpty());
    m_controller->handleElementRelease();
    QCOMPARE(m_driver.sent.size(), 1);
    QVERIFY(isRequest(m_driver.sent.first(), request));
}

void tst_ScenariosController::secondPressIsIgnored()
{
    const int first = addScheduled(item(0, 5));
    const int second = addScheduled(item(0, 6));
    m_controller->handleElementPress(ScenariosController::START_BUTTON_ID, first, 0);
    // The second press arrives while the first is still held, and the controller keeps the first
    // device as the pressed one.
    m_controller->handleElementPress(ScenariosController::START_BUTTON_ID, second, 0);
    QCOMPARE(m_controller->pressedDeviceId(), first);
    m_controller->handleElementRelease();
    // The second button's release finds no press.
    m_controller->handleElementRelease();
    // Only the first item's click reaches the driver: actions 0 and 1, each with push button 5 as
    // its first parameter and none with the second item's 6.
    QCOMPARE(actions(m_driver.sent), (QList<int>{0, 1}));
    for (const Message& sent : std::as_const(m_driver.sent))
        QCOMPARE(sent.parameters().value(0).value(), 5);
}

void tst_ScenariosController::reloadDuringAHold_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("another project") << false;
    QTest::newRow("project closed") << true;
}

void tst_ScenariosController::reloadDuringAHold()
{
    QFETCH(bool, closeFirst);
    const int id = addScheduled(item(0, 5));
    m_controller->handleElementPress(ScenariosController::START_BUTTON_ID, id, 0);
    // After 600 ms the hold has sent the press action and one repeat, as in the 600 ms row for
    // button 31.
    m_clock->advance(600);
    QCOMPARE(actions(m_driver.sent), (QList<int>{0, 3}));
    // Without closing first, the new configuration is loaded straight over the one being held.
    if (closeFirst)
        m_controller->closeConfiguration();
    // The new project reuses the device id for another scheduled scenario.
    std::unique_ptr<Corvane::Devices::Configuration> other(Corvane::Devices::Configuration::empty());
    // The new configuration holds a gateway and one scheduled scenario under it, with push button
    // 9 on its start item.
    const int gateway = other->addDevice(new Corvane::Devices::WebServerDeviceProperties(0));
    auto* properties = new ScenarioDeviceProperties(0, SCHEDULED, DeviceAddress(), QStringLiteral("Other"));
    properties->setItems({}, {}, item(0, 9), {});
    other->addDevice(gateway, properties);
    m_controller->loadDevices(other.get());
    // The driver is handed over for the new gateway, so any request still sent by the old hold
    // would land in m_driver.sent.
    m_controller->setDrivers({{gateway, &m_driver}});
    // Loading devices ends the hold at once.
    QVERIFY(!m_controller->isHolding());
    m_clock->advance(2000);
    m_controller->handleElementRelease();
    // Neither the 2 s of clock nor the late release adds a request, for the old item or for the
    // new one on button 9.
    QCOMPARE(actions(m_driver.sent), (QList<int>{0, 3}));
}

void tst_ScenariosController::pressWithoutACommandStartsNoHold_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("knownDevice");
    QTest::newRow("favourite centre button") << QString() << true;
    QTest::newRow("unknown button") << QStringLiteral("ON") << true;
    // The device has only a start item, so the stop button has no command; the last row presses an
    // id that no device was added under.
    QTest::newRow("item not configured") << ScenariosController::STOP_BUTTON_ID << true;
    QTest::newRow("device gone") << ScenariosController::START_BUTTON_ID << false;
}

void tst_ScenariosController::pressWithoutACommandStartsNoHold()
{
    QFETCH(QString, button);
    QFETCH(bool, knownDevice);
    const int id = addScheduled(item(0, 0));
    m_controller->handleElementPress(button, knownDevice ? id : id + 100, 0);
    // No hold starts, so neither the clock nor the release sends anything.
    QVERIFY(!m_controller->isHolding());
    m_clock->advance(1200);
    m_controller->handleElementRelease();
    QVERIFY(m_driver.sent.isEmpty());
}

void tst_ScenariosController::buttonsFollowTheConfiguredItems()
{
    // With no start item and a CEN PLUS stop item at push button 2, only the stop button is
    // listed, drawn with the renderer named "stop".
    const int id = addScheduled(ScheduledScenarioItem(), item(1, 2));
    QStringList ids;
    QStringList renderers;
    for (const auto& button : ScenariosController::getButtonsForDevice(m_controller->getDeviceById(id))) {
        ids.append(button.buttonId);
        renderers.append(button.icon.renderer().main()->name());
    }
    QCOMPARE(ids, QStringList{ScenariosController::STOP_BUTTON_ID});
    QCOMPARE(renderers, QStringList{QStringLiteral("stop")});
    const int plus = addScenario(SCENARIO_PLUS);
    // A scenarios plus device gets two buttons even though it has no items configured.
    QCOMPARE(ScenariosController::getButtonsForDevice(m_controller->getDeviceById(plus)).size(), 2);
}

void tst_ScenariosController::knownWhileTheGatewayIsConnected()
{
    const int id = addScenario(SCENARIO);
    const auto state = [this, id] { return icon(id).state(); };
    QCOMPARE(state(), NavigationIcon::Uninitialized);
    // updateStatus(-1) marks the device known while the driver's monitor is connected, without
    // sending any request; once the monitor is disconnected, the same call sets the icon back to
    // Uninitialized.
    m_controller->updateStatus(-1);
    QCOMPARE(state(), NavigationIcon::Normal);
    QVERIFY(m_driver.sent.isEmpty());
    m_driver.setMonitorConnected(false);
    m_controller->updateStatus(-1);
    QCOMPARE(state(), NavigationIcon::Uninitialized);
}

QTEST_MAIN(tst_ScenariosController)
#include "tst_scenarioscontroller.moc"
