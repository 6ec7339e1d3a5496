/*
 * Tests PresenceSensorsController through ControllerFixture. Each test adds sensor devices to the
 * gateway and feeds the controller driver messages built by report() and presence(). It advances
 * the manual clock m_clock to drive the controller's hold-time timer. The checks cover: presence
 * state, icon state, the presence table, timer activity, capping and rejection of hold times with
 * their log warnings, status requests, a reload that clears everything, and the filtering of
 * device types. The controller is a driver listener only while each single message is delivered.
 */
#include "pages/sensors/PresenceSensorsController.h"

#include "ControllerFixture.h"
#include "LogCapture.h"
#include "time/ClockTimer.h"

#include "devices/DeviceAddress.h"
#include "devices/PresenceSensorDevice.h"
#include "devices/SensorDeviceProperties.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/PresenceSensorMessage.h"

#include <QTest>

#include <limits>

using namespace Corvane::Sentrel;
using Controllers::PresenceSensorsController;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::PresenceSensorDevice;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;
namespace Codes = Corvane::PravikDriver::PravikCodes;
namespace Enums = Corvane::PravikDriver::PravikEnums;

namespace {

// Fills the unused parts of a DeviceAddress.
const int NONE = DeviceAddress::EMPTY_INT_VALUE;
// Every message in these tests carries this address, and the tests expect it to reach the sensor
// made by addSensor's default address.
const QString ADDRESS = QStringLiteral("15");

// A sensor's report: its hold time as hours, minutes and seconds, and the
// presence command (0 for none).
Message report(int command, int seconds, const QString& address = ADDRESS)
{
    // The seconds are split into hours, minutes and seconds: 3725 gives {1, 2, 5} (3725 / 3600 =
    // 1, 3725 / 60 % 60 = 2, 3725 % 60 = 5).
    return Message(Enums::DimensionWrite, Enums::Lighting, address, command, Codes::PRESENCE_GRANULARITY,
                   {seconds / 3600, seconds / 60 % 60, seconds % 60}, 0);
}

// Presence start or end is signalled by the command alone; the single value is 0.
Message presence(bool detected, const QString& address = ADDRESS)
{
    return Message(Enums::DimensionWrite, Enums::Lighting, address,
                   detected ? Codes::PRESENCE_DETECTED : Codes::PRESENCE_ENDED, Codes::PRESENCE_GRANULARITY, {0}, 0);
}

} // namespace

class tst_PresenceSensorsController : public QObject, private ControllerFixture<PresenceSensorsController>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void holdTimes_data();
    void holdTimes();
    void otherStatesOnlyMakeTheStateKnown();
    void holdTimesOutOfRange_data();
    void holdTimesOutOfRange();
    void reloadForgetsTheCounts();
    void statusRequest();
    void kindFilter();

private:
    // Defaults make a sensor of type 21001, a kind the controller keeps (see kindFilter).
    PresenceSensorDevice* addSensor(int type = 21001, const DeviceAddress& address = DeviceAddress(1, 5, NONE, NONE));
    void receive(const Message& message);
};

void tst_PresenceSensorsController::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_PresenceSensorsController::init()
{
    setUpController();
}

void tst_PresenceSensorsController::cleanup()
{
    tearDownController();
}

PresenceSensorDevice* tst_PresenceSensorsController::addSensor(int type, const DeviceAddress& address)
{
    const int id =
        addToGateway(new Corvane::Devices::SensorDeviceProperties(0, type, address, QStringLiteral("Sensor")));
    return static_cast<PresenceSensorDevice*>(m_controller->getDeviceById(id));
}

void tst_PresenceSensorsController::receive(const Message& message)
{
    // Registering only around one delivery keeps the controller from seeing anything the test does
    // not deliver on purpose.
    m_driver.registerListener(m_controller.get());
    m_driver.deliver(message);
    m_driver.unregisterListener(m_controller.get());
}

void tst_PresenceSensorsController::holdTimes_data()
{
    // Times are in ms from the first presence message, except holdTime, which is in seconds;
    // secondReportAt -1 means no second presence message.
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<int>("secondReportAt");
    QTest::addColumn<int>("stillOccupiedAt");
    QTest::addColumn<int>("freeAt");
    // Free at the first tick, 200 ms after the report.
    QTest::newRow("0 s") << 0 << -1 << 199 << 200;
    QTest::newRow("2 s") << 2 << -1 << 1999 << 2000;
    // The tenth tick after the second report (1.1 s): 1.9 s after it, as
    // the timer keeps its phase.
    QTest::newRow("2 s, second report after 1.1 s") << 2 << 1100 << 2999 << 3000;
}

void tst_PresenceSensorsController::holdTimes()
{
    QFETCH(int, holdTime);
    QFETCH(int, secondReportAt);
    QFETCH(int, stillOccupiedAt);
    QFETCH(int, freeAt);
    const PresenceSensorDevice* sensor = addSensor();
    // The hold time must be known before presence starts, since the presence message itself
    // carries no hold time.
    receive(report(0, holdTime));
    receive(presence(true));
    QCOMPARE(icon(sensor->id()).state(), NavigationIcon::Normal);
    QVERIFY(m_controller->timer()->isActive());
    // Time passed since the first presence message, so each advance below is a difference. For the
    // 2 s row: 1999 ms, then 1 ms more.
    int now = 0;
    if (secondReportAt >= 0) {
        m_clock->advance(secondReportAt);
        now = secondReportAt;
        receive(presence(true));
    }
    // With a second presence at 1100 ms, this advances 1899 ms to 2999, and the next advance adds
    // 1 ms to reach 3000.
    m_clock->advance(stillOccupiedAt - now);
    QVERIFY(sensor->isPresenceDetected());
    m_clock->advance(freeAt - stillOccupiedAt);
    QVERIFY(!sensor->isPresenceDetected());
    QCOMPARE(icon(sensor->id()).state(), NavigationIcon::Inactive);
    // Once no sensor is occupied, the timer is stopped rather than left ticking.
    QVERIFY(!m_controller->timer()->isActive());
}

void tst_PresenceSensorsController::otherStatesOnlyMakeTheStateKnown()
{
    const PresenceSensorDevice* sensor = addSensor();
    receive(report(0, 30));
    receive(presence(true));
    // No presence command and a hold time of 0: the state is known, the
    // presence and the hold time stay.
    receive(report(0, 0));
    QVERIFY(sensor->isStatusKnown());
    QVERIFY(sensor->isPresenceDetected());
    // granularity holds the hold time in seconds; it keeps the 30 from the first report.
    QCOMPARE(sensor->granularity(), 30);
    receive(presence(false));
    QVERIFY(!sensor->isPresenceDetected());
    QCOMPARE(icon(sensor->id()).state(), NavigationIcon::Inactive);
    // Ending presence also drops the sensor from the controller's table of occupied sensors.
    QVERIFY(m_controller->presenceTable().isEmpty());
}

void tst_PresenceSensorsController::holdTimesOutOfRange_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<bool>("warned");
    // A report of exactly 24 h equals this cap without a warning, while 25 h is cut down to it.
    const int day = PresenceSensorsController::MAX_HOLD_TIME;
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    // The sensor's hold time was 30 s before.
    QTest::newRow("25 h capped at a day") << QList<int>{25, 0, 0} << day << true;
    QTest::newRow("a day kept") << QList<int>{24, 0, 0} << day << false;
    // highest hours times 3600 overflows int; the expected result is the cap with one warning, not
    // a wrapped value.
    QTest::newRow("past the int range capped") << QList<int>{highest, 59, 59} << day << true;
    // Negative parts reject the whole report: the earlier 30 s stays, and one warning is logged.
    QTest::newRow("-5 s ignored") << QList<int>{0, 0, -5} << 30 << true;
    QTest::newRow("-1 h -1 min -1 s ignored") << QList<int>{-1, -1, -1} << 30 << true;
    QTest::newRow("below the int range ignored") << QList<int>{lowest, 0, 0} << 30 << true;
    // All zeros means no hold time was given, so 30 stays and nothing is logged, as in
    // otherStatesOnlyMakeTheStateKnown.
    QTest::newRow("none given") << QList<int>{0, 0, 0} << 30 << false;
}

void tst_PresenceSensorsController::holdTimesOutOfRange()
{
    QFETCH(QList<int>, values);
    QFETCH(int, holdTime);
    QFETCH(bool, warned);
    const PresenceSensorDevice* sensor = addSensor();
    receive(report(0, 30));
    // Capture starts after the first report, so only warnings from the report under test are
    // counted.
    LogCapture log;
    receive(Message(Enums::DimensionWrite, Enums::Lighting, ADDRESS, 0, Codes::PRESENCE_GRANULARITY, values, 0));
    QCOMPARE(sensor->granularity(), holdTime);
    QVERIFY(sensor->isStatusKnown());
    // Exactly one warning is expected; it names the sensor by id and by its name "Sensor".
    const QStringList warnings = log.lines().filter(QStringLiteral("presence sensor"));
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (warned) {
        QVERIFY(warnings.first().contains(QStringLiteral("presence sensor %1 (Sensor)").arg(sensor->id())));
        QVERIFY(warnings.first().contains(QStringLiteral("hold time")));
    }
}

void tst_PresenceSensorsController::reloadForgetsTheCounts()
{
    const PresenceSensorDevice* sensor = addSensor();
    receive(report(0, 3600));
    receive(presence(true));
    QCOMPARE(m_controller->presenceTable().size(), 1);
    // Loading an empty configuration replaces the devices, so counts, the running timer and the
    // icons from the old sensor must all go.
    std::unique_ptr<Corvane::Devices::Configuration> empty(Corvane::Devices::Configuration::empty());
    m_controller->loadDevices(empty.get());
    QVERIFY(m_controller->presenceTable().isEmpty());
    QVERIFY(!m_controller->timer()->isActive());
    QVERIFY(m_controller->deviceIcons().all().isEmpty());
    Q_UNUSED(sensor);
}

void tst_PresenceSensorsController::statusRequest()
{
    PresenceSensorDevice* sensor = addSensor();
    receive(report(0, 5));
    // A report without presence leaves the sensor known but inactive.
    QCOMPARE(icon(sensor->id()).state(), NavigationIcon::Inactive);
    // One granularity status request goes out for the sensor, and its icon turns Uninitialized.
    m_controller->updateStatus(-1);
    QCOMPARE(m_driver.sent.size(), 1);
    Message expected = Message::createPresenceSensorGranularityStatusMessage(ADDRESS);
    // The priority is taken from the sent message, so the comparison checks everything else.
    expected.setPriority(m_driver.sent.first().priority());
    QCOMPARE(m_driver.sent.first(), expected);
    QCOMPARE(icon(sensor->id()).state(), NavigationIcon::Uninitialized);
    // Without a driver nothing is asked.
    m_controller->setDrivers({});
    m_controller->updateStatus(-1);
    QCOMPARE(m_driver.sent.size(), 1);
}

void tst_PresenceSensorsController::kindFilter()
{
    addSensor(21001, DeviceAddress(1, 1, NONE, NONE));
    addSensor(21002, DeviceAddress(1, 2, NONE, NONE));
    addSensor(20001, DeviceAddress(1, 3, NONE, NONE));
    // Types 21001 and 21002 are kept and 20001 is left out, so two of the three added devices
    // remain.
    QCOMPARE(m_controller->devices().size(), 2);
    for (const auto* device : m_controller->devices())
        QVERIFY(device->deviceType() != 20001);
}

QTEST_MAIN(tst_PresenceSensorsController)
#include "tst_presencesensorscontroller.moc"
