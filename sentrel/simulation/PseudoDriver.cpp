/*
 * Simulates the gateway driver: sendMessage() answers each request on the spot by offering it to
 * the answer classes in a fixed order, and sends unrecognised requests back to the listeners
 * unchanged. Automatic-update requests from energy meters are handled here. They keep one record
 * per meter address, and each record holds a clock timer whose timeout sends a random instant
 * value. Every answer class draws from the driver's single SimulationRandom. Records are only ever
 * appended, never removed.
 */
#include "PseudoDriver.h"

#include "time/Clock.h"
#include "time/ClockTimer.h"
#include "HomeMeterRanges.h"

#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"

namespace Corvane::Sentrel {

using PravikDriver::Message;
using namespace PravikDriver::PravikCodes;

PseudoDriver::EnergyDeviceAutoUpdateInfo::EnergyDeviceAutoUpdateInfo(const QString& objectAddress,
                                                                      int dimensionType, Time::ClockTimer* timer)
    : m_objectAddress(objectAddress)
    , m_dimensionType(dimensionType)
    , m_timer(timer)
{
}

// m_random is declared before the answer objects, so it is built before they take a reference to
// it. A null clock falls back to the program's clock.
PseudoDriver::PseudoDriver(QObject* parent, Time::Clock* clock)
    : OpenDriver(parent)
    , m_clock(Time::Clock::orSystem(clock))
    , m_deviceAnswers(*this, m_random)
    , m_energyAnswers(*this, m_random)
    , m_soundAnswers(*this, m_random)
    , m_loadAnswers(*this, m_random)
{
    // There is no connection to open, so the driver is marked initialised immediately.
    setInitialized(true);
}

bool PseudoDriver::isMonitorConnected() const
{
    return true;
}

// expected is taken by value so that its priority can be overwritten with the received one. Every
// other field must still compare equal.
bool PseudoDriver::isRequest(const Message& received, Message expected)
{
    expected.setPriority(received.priority());
    return received == expected;
}

void PseudoDriver::sendMessage(const Message& message)
{
    // Answers are produced on the caller's thread, so listeners receive them before this call
    // returns.
    respondToMessage(message);
}

void PseudoDriver::respondToMessage(const Message& request)
{
    // The first answer that recognises the request ends the search. Answers
    // of energy meters and loads belong in two places of this order: instant
    // values between the device answers and the automatic updates; totals,
    // series and loads between the automatic updates and the sound system.
    const bool answered = m_deviceAnswers.respond(request)
        || m_energyAnswers.respondToInstantData(request)
        || respondToEnergyAutoUpdate(request)
        || m_energyAnswers.respond(request)
        || m_loadAnswers.respond(request)
        || m_soundAnswers.respond(request);
    // An unrecognised request is sent back to the listeners with the monitor flag false, unlike
    // the answers.
    if (!answered)
        sendMessageToListeners(request, Message::Empty, false);
}

bool PseudoDriver::respondToEnergyAutoUpdate(const Message& request)
{
    if (request.dimension() != AUTO_UPDATE)
        return false;
    const QList<PravikDriver::Value<int>> parameters = request.parameters();
    // With fewer than two parameters the message cannot be an auto-update start.
    if (parameters.size() < 2)
        return false;
    const int energyType = parameters.at(0).value();
    const int period = parameters.at(1).value();
    // The request must equal the start message rebuilt from its own first two parameters, so extra
    // or differing fields reject it.
    if (!isRequest(request, Message::createStartAutoUpdateMessage(request.address(), energyType, period)))
        return false;
    // A negative period counts as above the maximum.
    if (uint(period) > uint(AUTO_UPDATE_MAX_PERIOD))
        return false;

    // One record exists per address. A repeated request reuses that record's timer and keeps the
    // dimension it was first given, even if energyType now differs.
    EnergyDeviceAutoUpdateInfo* record = findAutoUpdate(request.address());
    if (!record) {
        // An unknown energy type is rejected only when no record exists yet. Once a record exists,
        // energyType is not checked again.
        const int dimension = instantDimensionOf(energyType);
        if (dimension == 0)
            return false;
        Time::ClockTimer* timer = m_clock->createTimer(this);
        connect(timer, &Time::ClockTimer::timeout, this, &PseudoDriver::onEnergyDeviceAutoUpdate);
        m_autoUpdates.append(EnergyDeviceAutoUpdateInfo(request.address(), dimension, timer));
        // This pointer into m_autoUpdates is used only within this call, before any further
        // append.
        record = &m_autoUpdates.last();
    }

    Time::ClockTimer* timer = record->timer();
    // Period 0 stops the updates but keeps the record and its timer for a later restart.
    if (period == 0) {
        timer->stop();
    } else {
        // The period is scaled linearly onto AUTO_UPDATE_FULL_PERIOD, computed in 64 bits before
        // dividing. Period 255 gives 30000, period 51 gives 6000, and period 1 gives 117 because
        // the division truncates.
        const int interval = int(qint64(period) * AUTO_UPDATE_FULL_PERIOD / AUTO_UPDATE_MAX_PERIOD);
        // A timer that is already running with the same interval is left untouched.
        if (!timer->isActive())
            timer->start(interval);
        else if (timer->interval() != interval)
            timer->setInterval(interval);
    }

    // The acknowledgement repeats every parameter of the request as a write to the record's
    // address.
    QList<int> values;
    for (const PravikDriver::Value<int>& parameter : parameters)
        values.append(parameter.value());
    const QString address = record->objectAddress();
    const int dimension = record->dimensionType();
    sendMessageToListeners(
        Message(PravikDriver::PravikEnums::DimensionWrite, request.systemType(), address, 0, AUTO_UPDATE, values, 1),
        Message::Empty, isMonitorConnected());
    // A first value is sent at once, so listeners need not wait a whole interval.
    if (period > 0)
        sendEnergyInstantDataToEnergyDevice(address, dimension);
    return true;
}

// Returns the dimension of the first record whose address matches. Without a record, the meter is
// taken to be electricity.
int PseudoDriver::instantDimensionAt(const QString& address) const
{
    for (const EnergyDeviceAutoUpdateInfo& record : m_autoUpdates)
        if (record.objectAddress() == address)
            return record.dimensionType();
    return INSTANT_ENERGY;
}

PseudoDriver::EnergyDeviceAutoUpdateInfo* PseudoDriver::findAutoUpdate(const QString& address)
{
    for (EnergyDeviceAutoUpdateInfo& record : m_autoUpdates) {
        if (record.objectAddress() == address)
            return &record;
    }
    return nullptr;
}

// Returns 0 for an energy type with no instant dimension; respondToEnergyAutoUpdate reads 0 as a
// rejection.
int PseudoDriver::instantDimensionOf(int energyType)
{
    switch (energyType) {
    case PravikDriver::PravikEnums::Electricity:
        return INSTANT_ENERGY;
    case PravikDriver::PravikEnums::Gas:
        return INSTANT_GAS;
    case PravikDriver::PravikEnums::Heat:
        return INSTANT_HEAT;
    case PravikDriver::PravikEnums::Water:
        return INSTANT_WATER;
    default:
        return 0;
    }
}

void PseudoDriver::onEnergyDeviceAutoUpdate()
{
    // With no sender, for example when the slot is called directly, there is no timer to match, so
    // nothing is sent.
    const QObject* timer = sender();
    if (!timer)
        return;
    // A listener may ask for more updates while one is delivered, which
    // appends to the records: walk a copy.
    const QList<EnergyDeviceAutoUpdateInfo> records = m_autoUpdates;
    for (const EnergyDeviceAutoUpdateInfo& record : records) {
        // Records are matched by timer pointer, and every record that holds this timer is served.
        if (record.timer() == timer)
            sendEnergyInstantDataToEnergyDevice(record.objectAddress(), record.dimensionType());
    }
}

void PseudoDriver::sendEnergyInstantDataToEnergyDevice(const QString& address, int dimensionType)
{
    // The bound passed to draw is one above the maximum that HomeMeterRanges gives for this
    // dimension.
    sendMessageToListeners(Message(PravikDriver::PravikEnums::DimensionValue, PravikDriver::PravikEnums::EnergyManagement,
                                   address, 0, dimensionType,
                                   { m_random.draw(HomeMeterRanges::instantMaximum(dimensionType) + 1) }, 0),
                           Message::Empty, isMonitorConnected());
}

} // namespace Corvane::Sentrel
