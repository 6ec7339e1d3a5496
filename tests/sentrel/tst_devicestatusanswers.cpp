/*
 * Sends status requests to a PseudoDriver whose ManualClock starts at TODAY and checks the
 * simulated answers that an AnswerRecorder listener collects. init builds a fresh clock and driver
 * for each test and registers the recorder, and cleanup deletes the driver before the clock. The
 * table-driven answers test matches each raw answer list against AnswerShape descriptions with
 * mismatchOf and repeats RUNS times, so every allowed answer count, command type and dimension
 * must turn up. The other tests read the decoded lists the recorder also keeps (lights, gateways,
 * lightSensors, presences, shutters, temperatures), as the controllers would see them. They check
 * levels, the gateway's date and time, net masks, address tokens, and that requests without an
 * answer come back unchanged.
 */
#include "AnswerRecorder.h"
#include "AnswerShape.h"

#include "pravikdriver/Address.h"
#include "pravikdriver/PravikCodes.h"
#include "simulation/DeviceStatusAnswers.h"
#include "time/ManualClock.h"
#include "simulation/PseudoDriver.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using Corvane::PravikDriver::Message;
using Corvane::Sentrel::DeviceStatusAnswers;
using Corvane::Time::ManualClock;
using Corvane::Sentrel::PseudoDriver;
using Range = AnswerShape::Range;
using namespace Corvane::PravikDriver::PravikCodes;

namespace {

// The clock's starting instant. The time-and-date row expects exactly its fields (9, 30, …, 29, 2,
// 2024), and unknownGatewaySettingGetsTheDate expects its date, so changing it means changing
// those expectations too.
const QDateTime TODAY(QDate(2024, 2, 29), QTime(9, 30));
// Enough repetitions to meet every alternative of the random answers.
const int RUNS = 300;

// Builds an AnswerShape by brace initialisation, so the argument order must follow AnswerShape's
// member order. Rows that have no dimension parameters and no flag can leave off the last two
// arguments.
AnswerShape shape(int messageType, int systemType, const QString& address, const QList<int>& commandTypes,
                  const QList<int>& dimensions, const QList<Range>& values, int dimensionParameterCount = 0,
                  bool flag = false)
{
    // dimensionParameterCount tells how many leading values are the address tokens, as in the
    // extended light sensor row, which has two.
    return { messageType, systemType, address, commandTypes, dimensions, values, dimensionParameterCount, flag };
}

// Short names that keep the rows of answers_data readable.
Range exactly(int value)
{
    return AnswerShape::exactly(value);
}

Range between(int minimum, int maximum)
{
    return AnswerShape::between(minimum, maximum);
}

} // namespace

// Each slot with a _data partner runs once per row of that table, and the rest run once.
class tst_DeviceStatusAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void recognisedWhateverThePriority_data();
    void recognisedWhateverThePriority();
    void lightAnswerCarriesItsLevel_data();
    void lightAnswerCarriesItsLevel();
    void gatewayDeviceTypeIsAnsweredOnBothDimensions_data();
    void gatewayDeviceTypeIsAnsweredOnBothDimensions();
    void gatewayTellsItsClocksTime();
    void netMaskIsAMask();
    void unknownGatewaySettingGetsTheDate();
    void extendedLightSensorKeepsLeadingZeros();
    void extendedLightSensorWithoutItsAddressIsEchoed();
    void gatewayTypeCarries127InTheOtherPlace();
    void decodedAnswers();

private:
    // Owned here: created in init and deleted in cleanup. The driver is constructed with this
    // pointer, so the clock must outlive it.
    ManualClock* m_clock = nullptr;
    PseudoDriver* m_driver = nullptr;
    // A plain member that lives for the whole test object, so init has to clear what the previous
    // test recorded.
    AnswerRecorder m_recorder;
};

// QtTest calls this before every test function and every data row, so no run sees another's clock
// time or recorded answers.
void tst_DeviceStatusAnswers::init()
{
    m_clock = new ManualClock(TODAY);
    m_driver = new PseudoDriver(nullptr, m_clock);
    m_recorder.clear();
    // The recorder must be registered after it is cleared, because answers arrive during
    // sendMessage and the request helpers.
    m_driver->registerListener(&m_recorder);
}

void tst_DeviceStatusAnswers::cleanup()
{
    // The driver goes first because it holds the clock's pointer.
    delete m_driver;
    delete m_clock;
}

// minimumCount is how many leading shapes must arrive on every run. The later shapes are optional,
// so a run may give between minimumCount and shapes.size() answers.
void tst_DeviceStatusAnswers::answers_data()
{
    QTest::addColumn<Message>("request");
    QTest::addColumn<int>("minimumCount");
    QTest::addColumn<AnswerShapes>("shapes");

    const QString light = QStringLiteral("12");
    const QString zone = QStringLiteral("23");
    // A single-alternative list for rows whose answers carry command type 0 or dimension 0. The
    // coverage check counts it as one alternative that must be seen.
    const QList<int> none { 0 };
    const QList<Range> noValues;

    QTest::newRow("light status: off, or on at a dimmer-10 level 2..10")
        << Message::createLightStatusMessage(light) << 1
        << AnswerShapes { shape(3, 1, light, QList<int> { 100000 } + AnswerShape::from(100002, 100010), none,
                                noValues) };
    // There is no 100000 alternative here, so a dimmer-100 answer is never off, which
    // lightAnswerCarriesItsLevel relies on.
    QTest::newRow("dimmer-100 status: dimmer-10 level 2..10")
        << Message::createDimmer100StatusMessage(light) << 1
        << AnswerShapes { shape(3, 1, light, AnswerShape::from(100002, 100010), none, noValues) };
    QTest::newRow("light sensor: lux 10..1000")
        << Message::createLightSensorStatusMessage(light, false) << 1
        << AnswerShapes { shape(4, 1, light, none, { LIGHT_SENSOR_LUX }, { between(10, 1000) }) };
    // The address goes into the values rather than the address field: "03#4" gives the dimension
    // values 3 and 4, counted by dimensionParameterCount 2, followed by the lux value and the
    // reading kind.
    QTest::newRow("extended light sensor: address tokens, lux, reading kind")
        << Message::createLightSensorStatusMessage(QStringLiteral("03#4"), true) << 1
        << AnswerShapes { shape(101, 24, QString(), none, { EXTENDED_LIGHT_SENSOR_LUX },
                                { exactly(3), exactly(4), between(10, 1000), between(0, 2) }, 2) };
    // Either of the two dimensions may answer, and both must show up over the runs. The flag in
    // the last argument is expected to be set.
    QTest::newRow("light sensors' gateway type: pushed flag")
        << Message::createLightSensorsGatewayTypeRecognitionMessage() << 1
        << AnswerShapes { shape(101, 1, QStringLiteral(""), none, { LIGHT_SENSORS_TYPE_1, LIGHT_SENSORS_TYPE_2 },
                                AnswerShape::repeated(3, between(0, std::numeric_limits<int>::max())), 0, true) };
    // With minimumCount 1 the hold-time answer always comes, and the second answer is optional. So
    // runs of one and runs of two answers must both occur, as must both of the second answer's
    // command types.
    QTest::newRow("presence: hold time, then maybe presence or its end")
        << Message::createPresenceSensorGranularityStatusMessage(light) << 1
        << AnswerShapes { shape(4, 1, light, none, { PRESENCE_GRANULARITY }, { exactly(0), exactly(0), exactly(5) }),
                          shape(4, 1, light, { PRESENCE_DETECTED, PRESENCE_ENDED }, { PRESENCE_GRANULARITY },
                                { exactly(0) }) };
    QTest::newRow("shutter: stop, up or down")
        << Message::createShutterStatusMessage(light) << 1
        << AnswerShapes { shape(3, 2, light, { 200000, 200001, 200002 }, none, noValues) };
    QTest::newRow("gateway IP address")
        << Message::createServerStatusMessage(Message::IpAddress) << 1
        << AnswerShapes { shape(4, 13, QStringLiteral(""), none, { GATEWAY_IP },
                                { exactly(192), exactly(168), between(0, 255), between(2, 254) }) };
    QTest::newRow("gateway net mask")
        << Message::createServerStatusMessage(Message::NetMask) << 1
        << AnswerShapes { shape(4, 13, QStringLiteral(""), none, { GATEWAY_NET_MASK },
                                QList<Range> { exactly(255) } + AnswerShape::repeated(3, between(0, 255))) };
    QTest::newRow("gateway MAC address")
        << Message::createServerStatusMessage(Message::MacAddress) << 1
        << AnswerShapes { shape(4, 13, QStringLiteral(""), none, { GATEWAY_MAC },
                                AnswerShape::repeated(6, between(0, 255))) };
    QTest::newRow("gateway firmware")
        << Message::createServerStatusMessage(Message::Firmware) << 1
        << AnswerShapes { shape(4, 13, QStringLiteral(""), none, { GATEWAY_FIRMWARE },
                                { between(1, 3), between(0, 9), between(0, 9) }) };
    QTest::newRow("gateway uptime")
        << Message::createServerStatusMessage(Message::Uptime) << 1
        << AnswerShapes { shape(4, 13, QStringLiteral(""), none, { GATEWAY_UPTIME },
                                { between(0, 1000), between(0, 23), between(0, 59), between(0, 199) }) };
    // Every value is exact because the answer reads the ManualClock, which stays at TODAY during
    // this test.
    QTest::newRow("gateway time and date: its clock's")
        << Message::createServerStatusMessage(Message::TimeAndDate) << 1
        << AnswerShapes { shape(4, 13, QStringLiteral(""), none, { GATEWAY_TIME_DATE },
                                { exactly(9), exactly(30), exactly(0), exactly(0), exactly(29), exactly(2),
                                  exactly(2024), exactly(0) }) };
    QTest::newRow("gateway device type, asked as setting 27")
        << Message::createServerStatusMessage(Message::DeviceType) << 1
        << AnswerShapes { shape(4, 13, QStringLiteral(""), none, { GATEWAY_DEVICE_TYPE_REQUEST },
                                { between(2, 44) }) };
    QTest::newRow("temperature: a room's, 15.0..28.0 degrees")
        << Message::createTemperatureStatusMessage(zone) << 1
        << AnswerShapes { shape(101, 4, zone, none, { ZONE_TEMPERATURE }, { between(150, 280) }) };
    QTest::newRow("central unit \"#0\": one lock state")
        << Message::createTemperatureZoneStatusMessage(QStringLiteral("#0")) << 1
        << AnswerShapes { shape(3, 4, QStringLiteral("#0"), { UNIT_UNLOCKED, UNIT_LOCKED }, none, noValues) };
    // minimumCount equals the number of shapes, so all four answers arrive on every run, in this
    // order. The counts set can then only ever hold the single value 4.
    QTest::newRow("zone: state, temperature, set point, offset")
        << Message::createTemperatureZoneStatusMessage(zone) << 4
        << AnswerShapes { shape(3, 4, zone, DeviceStatusAnswers::ZONE_STATES, none, noValues),
                          shape(101, 4, zone, none, { ZONE_TEMPERATURE }, { between(150, 280) }),
                          shape(101, 4, zone, none, { ZONE_SETPOINT }, { between(160, 240), exactly(3) }),
                          shape(101, 4, zone, none, { ZONE_OFFSET }, { between(11, 13) }) };
    QTest::newRow("external probe: outdoors, -15.0..38.0 degrees")
        << Message::createExternalTemperatureProbeStatusMessage(QStringLiteral("2#1")) << 1
        << AnswerShapes { shape(4, 4, QStringLiteral("2#1"), none, { EXTERNAL_PROBE_TEMPERATURE },
                                { exactly(4), between(-150, 380), exactly(1) }) };
    QTest::newRow("fan-coil set-up 0..3")
        << Message::createFancoilSetupStatusMessage(zone) << 1
        << AnswerShapes { shape(4, 4, zone, none, { FANCOIL_SETUP }, { between(0, 3) }) };
    QTest::newRow("air conditioner: mode, set point, speed, swing")
        << Message::createAirConditionerStatusMessage(QStringLiteral("4#23")) << 1
        << AnswerShapes { shape(4, 4, QStringLiteral("4#23"), none, { AIR_CONDITIONER_STATE },
                                { between(0, 5), between(180, 240), between(0, 4), between(0, 1) }) };
    // The request is kept in a variable because echoOf needs the very same message to compare the
    // first answer against.
    const Message setpointRequest = Message::createZoneSetpointStatusMessage(zone);
    QTest::newRow("zone set point: the request back, then manual mode")
        << setpointRequest << 2
        << AnswerShapes { AnswerShape::echoOf(setpointRequest), shape(3, 4, zone, { 400310 }, none, noValues) };
    const Message manualTemperature = Message::createManualTemperatureMessage(zone, 21.5f);
    QTest::newRow("manual set point: the request back, then manual mode")
        << manualTemperature << 2
        << AnswerShapes { AnswerShape::echoOf(manualTemperature), shape(3, 4, zone, { 400310 }, none, noValues) };
}

// Every answer fits its shape on every run, and every alternative (message
// count, command type, dimension) turns up over the runs.
void tst_DeviceStatusAnswers::answers()
{
    QFETCH(Message, request);
    QFETCH(int, minimumCount);
    QFETCH(AnswerShapes, shapes);

    // The distinct answer counts seen over all runs.
    QSet<int> counts;
    // One set per answer position. Answer i is matched with shape i, so the set at position i
    // gathers the alternatives that shape allows.
    QList<QSet<int>> commandTypes(shapes.size());
    QList<QSet<int>> dimensions(shapes.size());
    for (int run = 0; run < RUNS; ++run) {
        // Only the raw answers are cleared. The decoded lists are not read by this test.
        m_recorder.answers.clear();
        m_driver->sendMessage(request);
        // mismatchOf returns an empty string when the answers fit the shapes, and otherwise a
        // description that QVERIFY2 prints.
        const QString problem = mismatchOf(m_recorder.answers, shapes, minimumCount);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        counts.insert(int(m_recorder.answers.size()));
        for (int i = 0; i < m_recorder.answers.size(); ++i) {
            commandTypes[i].insert(m_recorder.answers.at(i).message.commandType());
            dimensions[i].insert(m_recorder.answers.at(i).message.dimension());
        }
    }
    // Every count from minimumCount up to shapes.size() must occur. For the presence row, 2 − 1 +
    // 1 = 2, so both one-answer and two-answer runs are needed. For the zone row, 4 − 4 + 1 = 1.
    QCOMPARE(counts.size(), int(shapes.size()) - minimumCount + 1);
    for (int i = 0; i < shapes.size(); ++i) {
        // Every listed alternative was seen. For the shutter, all three of 200000, 200001 and
        // 200002 must have answered.
        QCOMPARE(commandTypes.at(i).size(), int(shapes.at(i).commandTypes.size()));
        QCOMPARE(dimensions.at(i).size(), int(shapes.at(i).dimensions.size()));
    }
}

void tst_DeviceStatusAnswers::recognisedWhateverThePriority_data()
{
    QTest::addColumn<Message>("request");
    QTest::newRow("light status") << Message::createLightStatusMessage(QStringLiteral("12"));
    QTest::newRow("shutter") << Message::createShutterStatusMessage(QStringLiteral("12"));
    QTest::newRow("temperature") << Message::createTemperatureStatusMessage(QStringLiteral("23"));
    QTest::newRow("gateway type") << Message::createLightSensorsGatewayTypeRecognitionMessage();
}

void tst_DeviceStatusAnswers::recognisedWhateverThePriority()
{
    QFETCH(Message, request);

    // The same request is sent with three priorities. Each must still get exactly one answer that
    // differs from the request, because an unrecognised request comes back unchanged, as
    // extendedLightSensorWithoutItsAddressIsEchoed shows.
    for (int priority : { 0, 1, 9 }) {
        m_recorder.answers.clear();
        Message sent = request;
        sent.setPriority(priority);
        m_driver->sendMessage(sent);
        QCOMPARE(m_recorder.answers.size(), 1);
        QVERIFY(m_recorder.answers.first().message != sent);
    }
}

void tst_DeviceStatusAnswers::lightAnswerCarriesItsLevel_data()
{
    // deviceType only labels the failure message. The request sent is chosen by
    // asksDimmer100Level.
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("asksDimmer100Level");
    QTest::addColumn<bool>("canBeOff");

    // The request the lighting page sends for each kind of light.
    QTest::newRow("dimmer 100") << 2001 << true << false;
    QTest::newRow("dimmer 10") << 2002 << false << true;
    QTest::newRow("dimmer 10, other make") << 2006 << false << true;
    QTest::newRow("switch") << 2003 << false << true;
}

// Read as the lighting page reads it, a light that is on has a level of 20
// to 100 % (a dimmer shows it, a switch ignores it) and one that is off
// has none: never lit at 0 %.
void tst_DeviceStatusAnswers::lightAnswerCarriesItsLevel()
{
    QFETCH(int, deviceType);
    QFETCH(bool, asksDimmer100Level);
    QFETCH(bool, canBeOff);

    QSet<bool> seen;
    // A hundred runs, so that both the on and off states can show up where canBeOff allows them.
    for (int run = 0; run < 100; ++run) {
        m_recorder.lights.clear();
        // The method name requestLigthStatus is used exactly as the driver spells it.
        if (asksDimmer100Level)
            m_driver->requestDimmer100Status(QStringLiteral("12"));
        else
            m_driver->requestLigthStatus(QStringLiteral("12"));
        QCOMPARE(m_recorder.lights.size(), 1);
        const auto& light = m_recorder.lights.first();
        QCOMPARE(light.where(), QStringLiteral("12"));
        if (light.isOn())
            QVERIFY2(light.level() >= 20 && light.level() <= 100,
                     qPrintable(QStringLiteral("type %1 on at %2 %").arg(deviceType).arg(light.level())));
        else
            QCOMPARE(light.level(), 0);
        seen.insert(light.isOn());
    }
    // For a dimmer 100 an off state must never occur, matching its answers row, which has no
    // 100000. For the other kinds it must occur at least once.
    QCOMPARE(seen.contains(false), canBeOff);
    QVERIFY(seen.contains(true));
}

void tst_DeviceStatusAnswers::gatewayDeviceTypeIsAnsweredOnBothDimensions_data()
{
    QTest::addColumn<int>("setting");
    QTest::newRow("device type setting 27") << int(Message::DeviceType);
    // The setting number whose dimension, after GATEWAY_SETTINGS_BASE is added, is
    // GATEWAY_DEVICE_TYPE. The two rows reach the same answer by two different numbers.
    QTest::newRow("device type dimension 15") << GATEWAY_DEVICE_TYPE - GATEWAY_SETTINGS_BASE;
}

// The webserver page asks for the device type as setting 27; the answer must
// name a device, not carry a date.
void tst_DeviceStatusAnswers::gatewayDeviceTypeIsAnsweredOnBothDimensions()
{
    QFETCH(int, setting);

    QStringList articles;
    // The expected texts are built from every code in GATEWAY_DEVICE_TYPES through the library's
    // own deviceTypeText, so they match what the decoder produces.
    for (int code : DeviceStatusAnswers::GATEWAY_DEVICE_TYPES)
        articles.append(Corvane::PravikDriver::UserMessages::InterfaceDeviceMessage::deviceTypeText(code));
    QSet<QString> seen;
    for (int run = 0; run < 100; ++run) {
        m_recorder.clear();
        m_driver->requestServerStatus(setting);
        QCOMPARE(m_recorder.answers.size(), 1);
        // The answer uses the dimension that was asked for, which is base plus setting, so each
        // request is answered on its own dimension.
        QCOMPARE(m_recorder.answers.first().message.dimension(), GATEWAY_SETTINGS_BASE + setting);
        QCOMPARE(m_recorder.gateways.size(), 1);
        const QString article = m_recorder.gateways.first().deviceType();
        QVERIFY2(articles.contains(article), qPrintable(article));
        // An invalid date shows the decoded answer is a device type and not a date answer.
        QVERIFY(!m_recorder.gateways.first().date().isValid());
        seen.insert(article);
    }
    // Over a hundred runs every device type text must appear.
    QCOMPARE(seen.size(), articles.size());
}

// The gateway's time is that of the clock its energy answers count today
// and the current hour by, at every request.
void tst_DeviceStatusAnswers::gatewayTellsItsClocksTime()
{
    // The second and third instants fall just before and just after a month change. The clock is
    // set before each request, so the answer must follow the clock each time rather than keep an
    // earlier value.
    for (const QDateTime& now : { TODAY, QDateTime(QDate(2024, 3, 31), QTime(23, 59, 58)),
                                  QDateTime(QDate(2024, 4, 1), QTime(0, 0, 1)) }) {
        m_clock->setDateTime(now);
        m_recorder.clear();
        m_driver->requestServerStatus(Message::TimeAndDate);
        QCOMPARE(m_recorder.gateways.size(), 1);
        // Date and time are joined and compared down to the second, so the seconds 58 and 1 must
        // come through too.
        QCOMPARE(QDateTime(m_recorder.gateways.first().date(), m_recorder.gateways.first().time()), now);
    }
}

// Leading ones then zeros, as a network's mask is, of more than one length
// over the runs.
void tst_DeviceStatusAnswers::netMaskIsAMask()
{
    QSet<int> lengths;
    for (int run = 0; run < RUNS; ++run) {
        m_recorder.clear();
        m_driver->requestServerStatus(Message::NetMask);
        QCOMPARE(m_recorder.answers.size(), 1);
        const QStringList bytes = m_recorder.answers.first().message.rawParameters();
        QCOMPARE(bytes.size(), 4);
        quint32 mask = 0;
        for (const QString& byte : bytes)
            mask = (mask << 8) | byte.toUInt();
        // Inverting gives the host bits: for that example, 0x00000FFF.
        const quint32 hosts = ~mask;
        QVERIFY2((hosts & (hosts + 1)) == 0, qPrintable(bytes.join(u'.')));
        // The prefix length is 32 minus the number of host bits: 32 − 12 = 20 in the example.
        lengths.insert(32 - qPopulationCount(hosts));
    }
    QVERIFY(lengths.size() > 1);
    // The shortest prefix seen must still be /16 or longer.
    QVERIFY(*std::min_element(lengths.cbegin(), lengths.cend()) >= 16);
}

void tst_DeviceStatusAnswers::unknownGatewaySettingGetsTheDate()
{
    // A setting beyond the known ones, the date's own dimension, and zero all take the same path.
    for (int dimension : { GATEWAY_SETTINGS_BASE + 99, GATEWAY_DATE, 0 }) {
        m_recorder.clear();
        // Any gateway request ends here, whatever its kind.
        m_driver->sendMessage(Message(6, 13, QString(), 0, dimension));
        QCOMPARE(m_recorder.answers.size(), 1);
        const Message& answer = m_recorder.answers.first().message;
        QCOMPARE(answer.dimension(), GATEWAY_DATE);
        // The raw parameters are TODAY's date as text.
        QCOMPARE(answer.rawParameters(), QStringList({ "0", "29", "2", "2024" }));
        QCOMPARE(m_recorder.gateways.first().date(), TODAY.date());
    }
}

void tst_DeviceStatusAnswers::extendedLightSensorKeepsLeadingZeros()
{
    m_driver->requestLightSensorStatus(QStringLiteral("03#4#007"), true);

    QCOMPARE(m_recorder.answers.size(), 1);
    const Message& answer = m_recorder.answers.first().message;
    // The address tokens are sent back as the text they were given, so "03" and "007" keep their
    // leading zeros rather than becoming 3 and 7.
    QCOMPARE(answer.rawParameters().mid(0, 3), QStringList({ "03", "4", "007" }));
    // One dimension parameter for each of the three tokens.
    QCOMPARE(answer.dimensionParameterCount(), 3);
    // The reply's own address field is separate from the tokens and must parse as an area of 0..10
    // and a point of 0..15.
    const Corvane::PravikDriver::Address replyAddress(answer.address());
    QVERIFY(replyAddress.isValid());
    QVERIFY(replyAddress.area() >= 0 && replyAddress.area() <= 10);
    QVERIFY(replyAddress.point() >= 0 && replyAddress.point() <= 15);
    QCOMPARE(m_recorder.lightSensors.size(), 1);
    // The decoder rebuilds where() from the tokens, so it matches the request text exactly.
    QCOMPARE(m_recorder.lightSensors.first().where(), QStringLiteral("03#4#007"));
}

void tst_DeviceStatusAnswers::extendedLightSensorWithoutItsAddressIsEchoed()
{
    // Values beyond the dimension parameters: no sensor address to answer for.
    Message request(6, 24, QString(), 0, EXTENDED_LIGHT_SENSOR_LUX, { 3, 4 }, 1);
    m_driver->sendMessage(request);

    QCOMPARE(m_recorder.answers.size(), 1);
    // The whole message comes back equal to the request.
    QCOMPARE(m_recorder.answers.first().message, request);
}

void tst_DeviceStatusAnswers::gatewayTypeCarries127InTheOtherPlace()
{
    QSet<int> types;
    for (int run = 0; run < 50; ++run) {
        m_recorder.clear();
        m_driver->requestLightSensorsGatewayType();
        const Message& answer = m_recorder.answers.first().message;
        // The position of 127 depends on which dimension answered: index 1 for
        // LIGHT_SENSORS_TYPE_1 and index 0 otherwise.
        const int marker = answer.dimension() == LIGHT_SENSORS_TYPE_1 ? 1 : 0;
        QCOMPARE(answer.parameters().at(marker).value(), 127);
        QCOMPARE(m_recorder.lightSensors.size(), 1);
        types.insert(m_recorder.lightSensors.first().reportedGatewayType());
    }
    // Over 50 runs the decoded gateway type must be both 1 and 2, and nothing else.
    QCOMPARE(types, QSet<int>({ 1, 2 }));
}

// The answers read through the driver library's decoders as the controllers
// see them.
void tst_DeviceStatusAnswers::decodedAnswers()
{
    // The recorder is not cleared in this test. Each decoded list holds only its own kind, so the
    // counts checked below still belong to one request each.
    m_driver->requestDimmer100Status(QStringLiteral("12"));
    QCOMPARE(m_recorder.lights.size(), 1);
    QVERIFY(m_recorder.lights.first().isOn());
    QVERIFY(m_recorder.lights.first().level() >= 20 && m_recorder.lights.first().level() <= 100);

    // Only the first presence is read. Its granularity is the exact hold time 5 from the answers
    // row.
    m_driver->requestPresenceSensorStatus(QStringLiteral("31"));
    QVERIFY(!m_recorder.presences.isEmpty());
    QCOMPARE(m_recorder.presences.first().granularity(), 5);

    m_driver->requestShutterStatus(QStringLiteral("41"));
    QCOMPARE(m_recorder.shutters.size(), 1);
    QCOMPARE(m_recorder.shutters.first().where(), QStringLiteral("41"));

    m_driver->requestLightSensorStatus(QStringLiteral("51"), false);
    QCOMPARE(m_recorder.lightSensors.size(), 1);
    QVERIFY(m_recorder.lightSensors.first().luxValue() >= 10);

    m_driver->requestTemperatureZoneStatus(QStringLiteral("23"));
    // The four zone answers arrive in the order the zone row of answers_data fixes: state,
    // temperature, set point, offset.
    QCOMPARE(m_recorder.temperatures.size(), 4);
    QVERIFY(m_recorder.temperatures.at(0).zoneStatus().isValid());
    QVERIFY(m_recorder.temperatures.at(1).temperature().isValid());
    QVERIFY(m_recorder.temperatures.at(2).setpoint().isValid());
    QVERIFY(m_recorder.temperatures.at(3).offset().isValid());

    m_driver->requestServerStatus(Message::IpAddress);
    m_driver->requestServerStatus(Message::MacAddress);
    m_driver->requestServerStatus(Message::Firmware);
    m_driver->requestServerStatus(Message::Uptime);
    QCOMPARE(m_recorder.gateways.size(), 4);
    QCOMPARE(m_recorder.gateways.at(0).ipAddress().count(QLatin1Char('.')), 3);
    // Six two-digit hex bytes with five separators make 17 characters.
    QCOMPARE(m_recorder.gateways.at(1).macAddress().size(), 17);
    // Three firmware numbers, as in the firmware row, give two dots.
    QCOMPARE(m_recorder.gateways.at(2).firmwareVersion().count(QLatin1Char('.')), 2);
    QVERIFY(m_recorder.gateways.at(3).uptimeSeconds() >= 0);
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_DeviceStatusAnswers)
#include "tst_devicestatusanswers.moc"
