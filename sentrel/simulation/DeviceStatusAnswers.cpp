/*
 * Plays the gateway's side of device status traffic in the simulation. respond() offers a request
 * to each respondTo... check in a fixed order. The first check whose expected request matches
 * sends one or more answers to the driver's listeners through deliver() and ends the chain. Each
 * expected request is built from the incoming request's own address and compared with
 * PseudoDriver::isRequest. Answer values come from the shared SimulationRandom, drawn in a fixed
 * order per answer, and the gateway's date and time come from the driver's clock.
 */
#include "DeviceStatusAnswers.h"

#include "time/Clock.h"
#include "PseudoDriver.h"
#include "SimulationRandom.h"

#include "pravikdriver/Address.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "utilities/MathTools.h"

namespace Corvane::Sentrel {

using PravikDriver::Address;
using PravikDriver::Message;
using namespace PravikDriver::PravikCodes;
using namespace PravikDriver::PravikEnums;

namespace {

// Temperatures in tenths of a degree Celsius, as a home has them: rooms,
// the outdoor probes of a temperate climate, and the set-points people
// choose.
const int INDOOR_TENTHS_MIN = 150;
// A MIN plus draw(COUNT) spans MIN to MIN + COUNT - 1, as the 2 + draw(9) dimmer level giving
// 2..10 shows. Rooms are 150..280 (15.0 to 28.0 degrees), outdoors -150..380, and set-points
// 160..240.
const int INDOOR_TENTHS_COUNT = 131;
const int OUTDOOR_TENTHS_MIN = -150;
const int OUTDOOR_TENTHS_COUNT = 531;
const int SETPOINT_TENTHS_MIN = 160;
const int SETPOINT_TENTHS_COUNT = 81;
// An air conditioner's set-point, in whole degrees.
const int AIR_SETPOINT_TENTHS_MIN = 180;
// 180 + 10 × draw(7) gives 180..240, that is 18 to 24 whole degrees.
const int AIR_SETPOINT_STEPS = 7;
const int TENTHS_PER_DEGREE = 10;
// Lux answers span 10..1000.
const int LUX_MIN = 10;
const int LUX_RANGE = 991;
// Sent after a set-point write; it is also one of ZONE_STATES.
const int ZONE_MANUAL_HEATING = 400310;
// A home network: a private address (192.168.x.y, y a host) and a mask of
// 16 to 30 leading ones.
const int PRIVATE_NETWORK_FIRST = 192;
const int PRIVATE_NETWORK_SECOND = 168;
const int HOST_FIRST = 2;
// 2 + draw(253) makes the host part 2..254, never .0, .1 or .255.
const int HOST_COUNT = 253;
const int MASK_BITS_MIN = 16;
const int MASK_BITS_MAX = 30;
const int ADDRESS_BITS = 32;
const int BYTE_BITS = 8;
const quint32 BYTE_MASK = 0xffu;

// Splits a mask of leadingOnes one bits into four bytes, most significant first. 24 gives
// 0xFFFFFF00, read out with shifts 24, 16, 8 and 0 as {255, 255, 255, 0}; 20 gives {255, 255, 240,
// 0}. leadingOnes must be 1..32 so the shift stays below 32; the caller passes 16..30.
QList<int> maskBytes(int leadingOnes)
{
    const quint32 mask = ~quint32(0) << (ADDRESS_BITS - leadingOnes);
    QList<int> bytes;
    for (int shift = ADDRESS_BITS - BYTE_BITS; shift >= 0; shift -= BYTE_BITS)
        bytes.append(int((mask >> shift) & BYTE_MASK));
    return bytes;
}

} // namespace

const QList<int> DeviceStatusAnswers::GATEWAY_DEVICE_TYPES { 2, 4, 6, 7, 11, 13, 44 };
const QList<int> DeviceStatusAnswers::ZONE_STATES { 400311, 400211, 400111, 400310, 400210, 400110,
                                                    400302, 400202, 400102, 400303, 400203, 400103 };

DeviceStatusAnswers::DeviceStatusAnswers(PseudoDriver& driver, SimulationRandom& random)
    : m_driver(driver)
    , m_random(random)
{
}

// The || chain stops at the first answer that takes the request, so order decides which answer
// owns it. respondToServerStatus takes every Gateway-system request.
// respondToZoneSetpointTemperature, last, takes any Thermoregulation set-point message that no
// earlier check claimed.
bool DeviceStatusAnswers::respond(const Message& request)
{
    return respondToLigthStatus(request) || respondToDimmer100Status(request) || respondToLightSensorStatus(request)
        || respondToLightSensorsGatewayTypeRecognitionMessage(request) || respondToPresenceSensorStatus(request)
        || respondToShutterStatus(request) || respondToServerStatus(request) || respondToTemperatureStatus(request)
        || respondToTemperatureZoneStatus(request) || respondToExternalTemperatureProbeStatus(request)
        || respondToFancoilSetupStatus(request) || respondToAirConditionerStatus(request)
        || respondToZoneSetpointTemperature(request);
}

void DeviceStatusAnswers::deliver(const Message& message, bool flag)
{
    // Every answer goes out with Message::Empty beside it. flag is false except in the
    // light-sensor gateway-type answer, which passes whether a monitor is connected.
    m_driver.sendMessageToListeners(message, Message::Empty, flag);
}

bool DeviceStatusAnswers::respondToLigthStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createLightStatusMessage(address)))
        return false;
    // A light answers off, or on at a dimmer-10 level 2..10: the same
    // request asks switches and 10-level dimmers, and a dimmer that is on
    // always tells its level, which a switch takes for plain on.
    const Message dimmer = Message::createDimmer10Message(address, 2 + m_random.draw(9));
    // About half the answers are off. The rest reuse the drawn dimmer command, so the level is
    // drawn even when the light ends up off.
    const int command = m_random.draw() % 2 == 0 ? LIGHT_OFF : dimmer.commandType();
    // Rebuilds the dimmer message field by field so that only the command may change; type,
    // system, address, dimension and parameters are kept.
    deliver(Message::withOptionalValues(dimmer.messageType(), dimmer.systemType(), dimmer.address(), command,
                                        dimmer.dimension(), dimmer.parameters(), dimmer.dimensionParameterCount()));
    return true;
}

bool DeviceStatusAnswers::respondToDimmer100Status(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createDimmer100StatusMessage(address)))
        return false;
    // A 100-level dimmer is answered in dimmer-10 terms, level 2..10.
    deliver(Message::createDimmer10Message(address, 2 + m_random.draw(9)));
    return true;
}

bool DeviceStatusAnswers::respondToLightSensorStatus(const Message& request)
{
    // On the extended system the sensor's address travels as the dimension
    // parameters.
    const bool extended = request.systemType() == LightSensorsExtended;
    QString sensorAddress = request.address();
    if (extended) {
        const QStringList texts = request.rawParameters();
        // The address is rebuilt only when the raw parameter count equals the dimension parameter
        // count. Otherwise it stays empty and the expected request is built for an empty address.
        sensorAddress = texts.size() == request.dimensionParameterCount() ? texts.join(Address::DELIMITER) : QString();
    }
    if (!PseudoDriver::isRequest(request, Message::createLightSensorStatusMessage(sensorAddress, extended)))
        return false;

    if (!extended) {
        // Non-extended: one write of the request's own dimension carrying a lux value 10..1000.
        deliver(Message(DimensionWrite, request.systemType(), request.address(), 0, request.dimension(),
                        { LUX_MIN + m_random.draw(LUX_RANGE) }, 0));
        return true;
    }
    // The reply comes from a random light-sensor point (area 0..10, point 0..15), not from the
    // sensor asked about; that sensor's address travels in the values instead.
    const int area = m_random.draw(11);
    const int point = m_random.draw(16);
    const QString replyAddress = Address(Point, Address::LightSensor, area, point, 0, 0).toString(Address::Compare);
    const QList<Address::Token> tokens = Address::toTokens(sensorAddress);
    const int kind = m_random.draw(3);
    const int lux = LUX_MIN + m_random.draw(LUX_RANGE);
    QList<int> values;
    for (const Address::Token& token : tokens)
        values.append(token.first);
    // Values are the address tokens, then lux, then a kind 0..2. The token count is given as the
    // dimension parameter count, so the tokens read as the dimension's parameters.
    values << lux << kind;
    Message reply(DimensionValue, LightSensorsExtended, replyAddress, 0, request.dimension(), values,
                  int(tokens.size()));
    // Leading zeros of the sensor's address survive.
    for (int i = 0; i < tokens.size(); ++i) {
        // A token whose number has fewer digits than it was written with gets that width as a
        // minimum. For "07" (7, written with 2 digits) the width is 2, so it is sent back as "07".
        if (Utilities::MathTools::digitsCount(tokens.at(i).first) != tokens.at(i).second)
            reply.setParameterMinWidth(i, tokens.at(i).second);
    }
    deliver(reply);
    return true;
}

bool DeviceStatusAnswers::respondToLightSensorsGatewayTypeRecognitionMessage(const Message& request)
{
    if (!PseudoDriver::isRequest(request, Message::createLightSensorsGatewayTypeRecognitionMessage()))
        return false;
    // Draws two values and then the type. Type 1 sends {first, 127, second} and type 2 sends {127,
    // first, second}, both with no address.
    const int first = m_random.draw();
    const int second = m_random.draw();
    const bool firstType = m_random.draw() % 2 == 1;
    const QList<int> values = firstType ? QList<int> { first, 127, second } : QList<int> { 127, first, second };
    deliver(Message(DimensionValue, request.systemType(), QString(), 0,
                    firstType ? LIGHT_SENSORS_TYPE_1 : LIGHT_SENSORS_TYPE_2, values, 0),
            m_driver.isMonitorConnected());
    return true;
}

bool DeviceStatusAnswers::respondToPresenceSensorStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createPresenceSensorGranularityStatusMessage(address)))
        return false;
    const int system = request.systemType();
    // The granularity write always comes first. A draw of 0..2 then adds nothing for 0, presence
    // detected for 1 and presence ended for 2.
    deliver(Message(DimensionWrite, system, address, 0, PRESENCE_GRANULARITY, { 0, 0, 5 }, 0));
    const int presence = m_random.draw(3);
    if (presence != 0)
        deliver(Message(DimensionWrite, system, address, presence == 1 ? PRESENCE_DETECTED : PRESENCE_ENDED,
                        PRESENCE_GRANULARITY, { 0 }, 0));
    return true;
}

bool DeviceStatusAnswers::respondToShutterStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createShutterStatusMessage(address)))
        return false;
    // The shutter state passed on is a drawn 0..2.
    deliver(Message::createShutterMessage(address, m_random.draw(3)));
    return true;
}

bool DeviceStatusAnswers::respondToServerStatus(const Message& request)
{
    // Recognised by system alone, so this answer returns true for any Gateway request, whether or
    // not its dimension is known.
    if (request.systemType() != Gateway)
        return false;
    const QDateTime now = m_driver.clock()->now();
    const QDate today = now.date();
    const int dimension = request.dimension();
    const QList<int> values = serverStatusValues(dimension, now);
    // Settings the gateway does not know are answered with its date.
    const bool known = !values.isEmpty();
    // A known setting is written under the asked dimension. An unknown one, a dimension
    // serverStatusValues has no case for, gets GATEWAY_DATE with {0, day, month, year} from the
    // clock.
    deliver(Message(DimensionWrite, Gateway, request.address(), 0, known ? dimension : GATEWAY_DATE,
                    known ? values : QList<int> { 0, today.day(), today.month(), today.year() }, 0));
    return true;
}

// The values of a gateway setting, or none for a setting the gateway does not
// know. Values drawn one after the other are written last first.
QList<int> DeviceStatusAnswers::serverStatusValues(int dimension, const QDateTime& now)
{
    // Prepending makes the first drawn byte the last value: a MAC drawn as b1..b6 is sent as
    // b6..b1.
    const auto bytes = [this](int count) {
        QList<int> drawn;
        for (int i = 0; i < count; ++i)
            drawn.prepend(m_random.draw(256));
        return drawn;
    };
    switch (dimension) {
    case GATEWAY_IP: {
        // The host is drawn before the third byte; the address is 192.168.(0..255).(2..254).
        const int host = HOST_FIRST + m_random.draw(HOST_COUNT);
        return { PRIVATE_NETWORK_FIRST, PRIVATE_NETWORK_SECOND, m_random.draw(256), host };
    }
    case GATEWAY_NET_MASK:
        // A mask length of 16..30 is picked and split by maskBytes; 24 yields 255.255.255.0.
        return maskBytes(m_random.random(MASK_BITS_MIN, MASK_BITS_MAX));
    case GATEWAY_MAC:
        return bytes(6);
    // The device type is asked for as its own setting (27) and also
    // answered under the dimension it is reported with.
    case GATEWAY_DEVICE_TYPE:
    case GATEWAY_DEVICE_TYPE_REQUEST:
        return { GATEWAY_DEVICE_TYPES.at(m_random.random(0, int(GATEWAY_DEVICE_TYPES.size()) - 1)) };
    case GATEWAY_FIRMWARE: {
        // Drawn as patch, minor, then major 1..3, and sent major first: {major, minor, patch}.
        const int patch = m_random.draw(10);
        const int minor = m_random.draw(10);
        return { 1 + m_random.draw(3), minor, patch };
    }
    case GATEWAY_UPTIME: {
        // Drawn as seconds, minutes, hours, then a day count 0..1000; sent as {days, hours,
        // minutes, seconds}.
        const int seconds = m_random.draw(200);
        const int minutes = m_random.draw(60);
        const int hours = m_random.draw(24);
        return { m_random.draw(1001), hours, minutes, seconds };
    }
    case GATEWAY_TIME_DATE: {
        // The gateway's clock is the one its answers count "today" by, so
        // that the meters' days and the gateway's time agree.
        const QTime time = now.time();
        const QDate today = now.date();
        // Sends hour, minute, second, a 0, day, month, year and a closing 0.
        return { time.hour(), time.minute(), time.second(), 0, today.day(), today.month(), today.year(), 0 };
    }
    default:
        return {};
    }
}

bool DeviceStatusAnswers::respondToTemperatureStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createTemperatureStatusMessage(address)))
        return false;
    // A single room temperature in tenths, 15.0 to 28.0 degrees.
    deliver(Message(DimensionValue, request.systemType(), address, 0, ZONE_TEMPERATURE, { indoorTemperature() }, 0));
    return true;
}

bool DeviceStatusAnswers::respondToTemperatureZoneStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createTemperatureZoneStatusMessage(address)))
        return false;
    const int system = request.systemType();
    // "#0" is the central unit: locked or unlocked.
    if (address == QLatin1String("#0")) {
        // The central unit answers UNIT_UNLOCKED or the code just after it.
        deliver(Message(Command, system, address, UNIT_UNLOCKED + m_random.draw(2), 0));
        return true;
    }
    // The four answers are built, and so drawn, in this order: state, temperature, set-point,
    // offset. They go out in the same order.
    const Message state(Command, system, address, randomTemperatureZoneStatus(), 0);
    const Message temperature(DimensionValue, system, address, 0, ZONE_TEMPERATURE, { indoorTemperature() }, 0);
    // Set-point 16.0 to 24.0 degrees, reported in manual mode.
    const Message setpoint(DimensionValue, system, address, 0, ZONE_SETPOINT,
                           { SETPOINT_TENTHS_MIN + m_random.draw(SETPOINT_TENTHS_COUNT), SETPOINT_MANUAL_MODE }, 0);
    // Offset code 11..13.
    const Message offset(DimensionValue, system, address, 0, ZONE_OFFSET, { 11 + m_random.draw(3) }, 0);
    for (const Message& message : { state, temperature, setpoint, offset })
        deliver(message);
    return true;
}

int DeviceStatusAnswers::indoorTemperature()
{
    return INDOOR_TENTHS_MIN + m_random.draw(INDOOR_TENTHS_COUNT);
}

int DeviceStatusAnswers::randomTemperatureZoneStatus()
{
    // Picks one of the twelve ZONE_STATES through a drawn index.
    return ZONE_STATES.at(m_random.draw(int(ZONE_STATES.size())));
}

bool DeviceStatusAnswers::respondToExternalTemperatureProbeStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createExternalTemperatureProbeStatusMessage(address)))
        return false;
    // Values are {4, outdoor temperature -15.0 to 38.0 degrees, 1}.
    deliver(Message(DimensionWrite, request.systemType(), address, 0, request.dimension(),
                    { 4, OUTDOOR_TENTHS_MIN + m_random.draw(OUTDOOR_TENTHS_COUNT), 1 }, 0));
    return true;
}

bool DeviceStatusAnswers::respondToFancoilSetupStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createFancoilSetupStatusMessage(address)))
        return false;
    // One value 0..3 under the asked dimension.
    deliver(Message(DimensionWrite, request.systemType(), address, 0, request.dimension(), { m_random.draw(4) }, 0));
    return true;
}

bool DeviceStatusAnswers::respondToAirConditionerStatus(const Message& request)
{
    const QString address = request.address();
    if (!PseudoDriver::isRequest(request, Message::createAirConditionerStatusMessage(address)))
        return false;
    const int swing = m_random.draw(2);
    const int speed = m_random.draw(5);
    // Draw order is swing 0..1, speed 0..4, set-point, then mode 0..5; the values are sent as
    // {mode, set-point, speed, swing}.
    const int setpoint = AIR_SETPOINT_TENTHS_MIN + TENTHS_PER_DEGREE * m_random.draw(AIR_SETPOINT_STEPS);
    const int mode = m_random.draw(6);
    deliver(Message(DimensionWrite, request.systemType(), address, 0, request.dimension(),
                    { mode, setpoint, speed, swing }, 0));
    return true;
}

bool DeviceStatusAnswers::respondToZoneSetpointTemperature(const Message& request)
{
    // No expected-request check: any Thermoregulation message on ZONE_SETPOINT that reaches this
    // last answer is taken.
    if (request.systemType() != Thermoregulation || request.dimension() != ZONE_SETPOINT)
        return false;
    // Echoes the written set-point back to the listeners as the zone's own report.
    deliver(request);
    // The zone then reports manual mode.
    deliver(Message(Command, Thermoregulation, request.address(), ZONE_MANUAL_HEATING, 0));
    return true;
}

} // namespace Corvane::Sentrel
