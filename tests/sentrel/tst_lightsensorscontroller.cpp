/*
 * Tests LightSensorsController against the fake driver and clock that ControllerFixture provides.
 * A status update first sends one type-recognition request to the gateway. The per-sensor status
 * request goes out only once a type is stored, either from the gateway's answer or after the
 * driver's response time-out. The stored type then decides which reading kind is taken: lighting
 * readings for a type 2 gateway and extended readings for a type 1 gateway. Helpers build the
 * driver messages and split what was sent into type requests and everything else, comparing
 * without regard to priority. Each test gets a fresh controller from init, registered as the
 * driver's listener until cleanup.
 */
#include "pages/sensors/LightSensorsController.h"

#include "ControllerFixture.h"
#include "LogCapture.h"

#include "devices/DeviceAddress.h"
#include "devices/LightSensorDevice.h"
#include "devices/SensorDeviceProperties.h"
#include "pravikdriver/Driver.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"

#include <QTest>

#include <limits>

using namespace Corvane::Sentrel;
using Controllers::LightSensorsController;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::LightSensorDevice;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;
namespace Codes = Corvane::PravikDriver::PravikCodes;
namespace Enums = Corvane::PravikDriver::PravikEnums;

namespace {

// Marks an address field as empty, so a sensor address here fills only its first two fields.
const int NONE = DeviceAddress::EMPTY_INT_VALUE;
// The text address that the expected status request and the lighting readings carry for the
// default sensor that addSensor adds.
const QString ADDRESS = QStringLiteral("15");

// Builds the gateway's answer to the type-recognition request: 1 picks LIGHT_SENSORS_TYPE_1 and
// any other value picks TYPE_2, always with the same three parameters.
Message typeReport(int type)
{
    return Message(Enums::DimensionValue, Enums::Lighting, QString(), 0,
                   type == 1 ? Codes::LIGHT_SENSORS_TYPE_1 : Codes::LIGHT_SENSORS_TYPE_2, {127, 4, 9}, 0);
}

// A reading of the lighting system (kind 0) or of the extended system
// (kind 1, the address as dimension parameters).
Message reading(int kind, int lux)
{
    // Every kind other than 0 gives the extended reading, which puts the lux between two fixed
    // parameters and sets its dimension parameter count to 1.
    if (kind == 0)
        return Message(Enums::DimensionWrite, Enums::Lighting, ADDRESS, 0, Codes::LIGHT_SENSOR_LUX, {lux}, 0);
    return Message(Enums::DimensionValue, Enums::LightSensorsExtended, QStringLiteral("27"), 0,
                   Codes::EXTENDED_LIGHT_SENSOR_LUX, {15, lux, 1}, 1);
}

// Takes expected by value and copies the sent priority into it, so the comparison covers every
// other field and the caller's message stays unchanged.
bool isRequest(const Message& sent, Message expected)
{
    expected.setPriority(sent.priority());
    return sent == expected;
}

} // namespace

// Privately inherits m_controller, m_driver, m_gateway, m_clock and the set-up helpers from the
// fixture.
class tst_LightSensorsController : public QObject, private ControllerFixture<LightSensorsController>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void gatewayTypes_data();
    void gatewayTypes();
    void typeRequestOutSendsNothingMore();
    void readingKindMustMatchTheGateway_data();
    void readingKindMustMatchTheGateway();
    void invalidLuxKeepsTheLastValue_data();
    void invalidLuxKeepsTheLastValue();
    void setDriversForgetsTheTypes();
    void kindFilter();

private:
    // By default adds a type 20001 sensor at area 1, point 5, which kindFilter shows the
    // controller keeps.
    LightSensorDevice* addSensor(int type = 20001, const DeviceAddress& address = DeviceAddress(1, 5, NONE, NONE));
    void deliver(const Message& message);
    QList<Message> typeRequests() const;
    QList<Message> sensorRequests() const;
};

void tst_LightSensorsController::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_LightSensorsController::init()
{
    // Registration comes after the controller is built, so every deliver() in a test reaches it.
    setUpController();
    m_driver.registerListener(m_controller.get());
}

void tst_LightSensorsController::cleanup()
{
    // Unregisters before the teardown so the driver holds no listener once the controller is torn
    // down.
    m_driver.unregisterListener(m_controller.get());
    tearDownController();
}

LightSensorDevice* tst_LightSensorsController::addSensor(int type, const DeviceAddress& address)
{
    // addToGateway returns the project id, and the controller is then asked for the device it
    // built under that id.
    const int id =
        addToGateway(new Corvane::Devices::SensorDeviceProperties(0, type, address, QStringLiteral("Sensor")));
    return static_cast<LightSensorDevice*>(m_controller->getDeviceById(id));
}

void tst_LightSensorsController::deliver(const Message& message)
{
    m_driver.deliver(message);
}

QList<Message> tst_LightSensorsController::typeRequests() const
{
    QList<Message> found;
    // Every sent message that is not a type-recognition request counts in sensorRequests, so the
    // two lists together hold all that was sent.
    for (const Message& sent : m_driver.sent)
        if (isRequest(sent, Message::createLightSensorsGatewayTypeRecognitionMessage()))
            found.append(sent);
    return found;
}

QList<Message> tst_LightSensorsController::sensorRequests() const
{
    QList<Message> found;
    for (const Message& sent : m_driver.sent)
        if (!isRequest(sent, Message::createLightSensorsGatewayTypeRecognitionMessage()))
            found.append(sent);
    return found;
}

void tst_LightSensorsController::gatewayTypes_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("extended");
    // With no answer the time-out stores 1 and a plain status request follows; a reported 1 stores
    // 2 with an extended request; a reported 2 stores 1.
    QTest::newRow("no answer") << 0 << 1 << false;
    QTest::newRow("reported 1") << 1 << 2 << true;
    QTest::newRow("reported 2") << 2 << 1 << false;
}

void tst_LightSensorsController::gatewayTypes()
{
    QFETCH(int, reported);
    QFETCH(int, stored);
    QFETCH(bool, extended);
    addSensor();
    // -1 updates every gateway: only the type request may go out, and the gateway stays
    // UnknownGateway until its type is settled.
    m_controller->updateStatus(-1);
    QCOMPARE(typeRequests().size(), 1);
    QVERIFY(sensorRequests().isEmpty());
    QCOMPARE(m_controller->gatewayTypes().value(m_gateway), LightSensorsController::UnknownGateway);
    if (reported == 0) {
        // One tick before the time-out nothing is decided; the last tick reaches the time-out
        // exactly and lets the controller fall back.
        m_clock->advance(Corvane::PravikDriver::Driver::waitForResponseTimeout() - 1);
        QVERIFY(sensorRequests().isEmpty());
        m_clock->advance(1);
    } else {
        deliver(typeReport(reported));
    }
    QCOMPARE(int(m_controller->gatewayTypes().value(m_gateway)), stored);
    // Once a type is stored, nothing is pending and exactly one status request for the sensor has
    // gone out, extended or not according to the stored type.
    QCOMPARE(m_controller->pendingTypeRequestCount(), 0);
    QCOMPARE(sensorRequests().size(), 1);
    QVERIFY(isRequest(sensorRequests().first(), Message::createLightSensorStatusMessage(ADDRESS, extended)));
    // A late answer or time-out changes nothing more.
    m_clock->advance(2 * Corvane::PravikDriver::Driver::waitForResponseTimeout());
    QCOMPARE(int(m_controller->gatewayTypes().value(m_gateway)), stored);
    QCOMPARE(typeRequests().size(), 1);
}

void tst_LightSensorsController::typeRequestOutSendsNothingMore()
{
    const LightSensorDevice* sensor = addSensor();
    m_controller->updateStatus(-1);
    // Further updates while the type request is outstanding, for the one gateway or for all, send
    // nothing more and keep the sensor unknown.
    m_controller->updateStatus(m_gateway);
    m_controller->updateStatus(-1);
    QCOMPARE(m_driver.sent.size(), 1);
    QCOMPARE(m_controller->pendingTypeRequestCount(), 1);
    QVERIFY(!sensor->isStatusKnown());
}

void tst_LightSensorsController::readingKindMustMatchTheGateway_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("taken");
    QTest::newRow("type 2 gateway, lighting reading") << 2 << 0 << true;
    QTest::newRow("type 2 gateway, extended reading") << 2 << 1 << false;
    QTest::newRow("type 1 gateway, extended reading") << 1 << 1 << true;
    QTest::newRow("type 1 gateway, lighting reading") << 1 << 0 << false;
    // Without a type report the gateway stays unknown and even a lighting reading is dropped.
    QTest::newRow("type unknown") << 0 << 0 << false;
}

void tst_LightSensorsController::readingKindMustMatchTheGateway()
{
    QFETCH(int, reported);
    QFETCH(int, kind);
    QFETCH(bool, taken);
    const LightSensorDevice* sensor = addSensor();
    m_controller->updateStatus(-1);
    if (reported)
        deliver(typeReport(reported));
    // A taken reading of 420 shows on the icon as "420 lx" in the Normal state with no main
    // renderer; a dropped one leaves the sensor at 0, with empty text, Uninitialized, and a main
    // renderer set.
    deliver(reading(kind, 420));
    QCOMPARE(sensor->isStatusKnown(), taken);
    QCOMPARE(sensor->intensity(), taken ? 420 : 0);
    const NavigationIcon icon = m_controller->getIconByIndex(m_controller->indexOfIcon(sensor->id()));
    QCOMPARE(icon.text(), taken ? QStringLiteral("420 lx") : QString());
    QCOMPARE(icon.state(), taken ? NavigationIcon::Normal : NavigationIcon::Uninitialized);
    QCOMPARE(icon.renderer().main() == nullptr, taken);
}

void tst_LightSensorsController::invalidLuxKeepsTheLastValue_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("problem");
    // Three bad readings: a negative lux, the lowest int (it must also format without overflow),
    // and a message with no value at all.
    QTest::newRow("-5 lux") << QList<int>{-5} << "lux value -5 is negative, 300 kept";
    QTest::newRow("lowest int") << QList<int>{std::numeric_limits<int>::min()}
                                << QStringLiteral("lux value %1 is negative, 300 kept").arg(std::numeric_limits<int>::min());
    QTest::newRow("no value") << QList<int>{} << "lux value not given, 300 kept";
}

void tst_LightSensorsController::invalidLuxKeepsTheLastValue()
{
    QFETCH(QList<int>, values);
    QFETCH(QString, problem);
    LightSensorDevice* sensor = addSensor();
    m_controller->updateStatus(-1);
    deliver(typeReport(2));
    deliver(reading(0, 300));
    // updateDeviceStatus marks the status unknown, which the next check shows, so the check after
    // the bad reading proves that the bad reading alone made it known again.
    m_controller->updateDeviceStatus(sensor);
    QVERIFY(!sensor->isStatusKnown());
    // Captures log lines only from here on, so the warnings come from the bad reading alone.
    LogCapture log;
    deliver(Message(Enums::DimensionWrite, Enums::Lighting, ADDRESS, 0, Codes::LIGHT_SENSOR_LUX, values, 0));
    QVERIFY(sensor->isStatusKnown());
    QCOMPARE(sensor->intensity(), 300);
    // Exactly one line mentions a light sensor; it names the sensor by id followed by " (", and it
    // states the problem row's text.
    const QStringList warnings = log.lines().filter(QStringLiteral("light sensor"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("light sensor %1 (").arg(sensor->id())), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(problem), qPrintable(warnings.first()));
}

void tst_LightSensorsController::setDriversForgetsTheTypes()
{
    addSensor();
    m_controller->updateStatus(-1);
    // Giving the drivers again drops every stored type and the pending request.
    m_controller->setDrivers({{m_gateway, &m_driver}});
    QVERIFY(m_controller->gatewayTypes().isEmpty());
    QCOMPARE(m_controller->pendingTypeRequestCount(), 0);
    // The old time-out decides nothing; the gateway is asked again.
    m_clock->advance(Corvane::PravikDriver::Driver::waitForResponseTimeout());
    QVERIFY(m_controller->gatewayTypes().isEmpty());
    m_controller->updateStatus(-1);
    QCOMPARE(typeRequests().size(), 2);
}

void tst_LightSensorsController::kindFilter()
{
    // Of the three types only 21001 is left out of the controller's devices; 20001 and 21002 stay.
    addSensor(20001, DeviceAddress(1, 1, NONE, NONE));
    addSensor(21002, DeviceAddress(1, 2, NONE, NONE));
    addSensor(21001, DeviceAddress(1, 3, NONE, NONE));
    QCOMPARE(m_controller->devices().size(), 2);
    for (const auto* device : m_controller->devices())
        QVERIFY(device->deviceType() != 21001);
}

// Runs the slots in declaration order, each data row between init and cleanup; the moc include
// supplies the Q_OBJECT code for this file-local class.
QTEST_MAIN(tst_LightSensorsController)
#include "tst_lightsensorscontroller.moc"
