/*
 * Turns device commands into gateway requests and fans gateway messages out to the registered
 * listeners. Each command method builds a Message with a factory and passes it to request(), which
 * sets its priority and sends it through Driver::transmit; whether a connection existed is not
 * reported to the caller. Answers and pushed messages arrive through handleGatewayMessage() and go
 * to sendMessageToListeners(): multi-frame energy data is collected in m_assembler, while any
 * other frame is decoded once into a FamilyMessage. clearPendingResponseMessages() keeps the
 * assembler and Driver's unanswered requests in step, matching requests to answers with
 * answerDimensionOf().
 */
#include "OpenDriver.h"

#include "FamilyMessage.h"
#include "PravikCodes.h"
#include "PravikEnums.h"
#include "PravikListener.h"
#include "UserMessages/LoadManagementMessage.h"
#include "UserMessages/SoundMessage.h"
#include "log/Logger.h"

namespace Corvane::PravikDriver {

using namespace PravikCodes;
using namespace UserMessages;
using Log::Logger;

OpenDriver::OpenDriver(QObject* parent, Time::Clock* clock)
    : Driver(parent, clock)
{
}

void OpenDriver::switchLight(const QString& address, bool on)
{
    // Like every command below, this only builds the frame and hands it to request(), using its
    // default priority.
    request(Message::createSwitchLightMessage(address, on));
}

void OpenDriver::setDimmer10Level(const QString& address, int step)
{
    request(Message::createDimmer10Message(address, step));
}

void OpenDriver::setDimmer100Level(const QString& address, int level, int speed)
{
    request(Message::createDimmer100Message(address, level, speed));
}

void OpenDriver::requestLigthStatus(const QString& address)
{
    request(Message::createLightStatusMessage(address));
}

void OpenDriver::requestDimmer100Status(const QString& address)
{
    request(Message::createDimmer100StatusMessage(address));
}

void OpenDriver::moveShutter(const QString& address, int commandType)
{
    request(Message::createShutterMessage(address, commandType));
}

void OpenDriver::requestShutterStatus(const QString& address)
{
    request(Message::createShutterStatusMessage(address));
}

void OpenDriver::executeScenario(const QString& address, int scenario)
{
    request(Message::createScenarioMessage(address, scenario));
}

void OpenDriver::startScenarioPlus(const QString& address, int level)
{
    request(Message::createStartScenarioPlusMessage(address, level));
}

void OpenDriver::stopScenarioPlus(const QString& address)
{
    request(Message::createStopScenarioPlusMessage(address));
}

void OpenDriver::executeCenCommand(const QString& address, int pushButton, int action)
{
    request(Message::createCenMessage(address, pushButton, action));
}

void OpenDriver::executeCenPlusCommand(const QString& address, int pushButton, int action)
{
    request(Message::createCenPlusMessage(address, pushButton, action));
}

void OpenDriver::switchAmplifier(const QString& address, bool on, int area)
{
    request(SoundMessage::createSwitchAmplifierMessage(address, on, area));
}

void OpenDriver::setAmplifierVolume(const QString& address, int volume)
{
    request(SoundMessage::createSetVolumeMessage(address, volume));
}

void OpenDriver::setAreaSoundSource(const QString& address, int area, int source)
{
    request(SoundMessage::createSetAreaSourceMessage(address, area, source));
}

void OpenDriver::selectNextTrack(const QString& address)
{
    request(SoundMessage::createNextTrackMessage(address));
}

void OpenDriver::selectPrevTrack(const QString& address)
{
    request(SoundMessage::createPrevTrackMessage(address));
}

void OpenDriver::selectNextStation(const QString& address)
{
    request(SoundMessage::createNextStationMessage(address));
}

void OpenDriver::selectPrevStation(const QString& address)
{
    request(SoundMessage::createPrevStationMessage(address));
}

void OpenDriver::requestAmplifierStatus(const QString& address)
{
    request(SoundMessage::createAmplifierStatusRequestMessage(address));
}

void OpenDriver::requestSourceRDS(const QString& address)
{
    request(SoundMessage::createRdsRequestMessage(address));
}

void OpenDriver::requestAvailableSources(const QString& address, bool fourSourceSystem)
{
    request(SoundMessage::createActiveAmbRequestMessage(address, fourSourceSystem));
}

void OpenDriver::requestTrackStation(const QString& address)
{
    request(SoundMessage::createTrackStationRequestMessage(address));
}

void OpenDriver::setFancoilSpeed(const QString& address, int setup)
{
    request(Message::createFancoilSpeedMessage(address, setup));
}

void OpenDriver::unlockTemperatureUnit(const QString& address)
{
    request(Message::createUnlockTemperatureUnitMessage(address));
}

void OpenDriver::setGenericProtectionMode(const QString& address)
{
    // Protection, off and automatic modes share one zone command factory and differ only in the
    // code passed.
    request(Message::createZoneCommandMessage(address, ZONE_PROTECTION));
}

void OpenDriver::switchOffTemperatureUnit(const QString& address)
{
    request(Message::createZoneCommandMessage(address, ZONE_OFF));
}

void OpenDriver::setTemperatureManually(const QString& address, float celsius)
{
    request(Message::createManualTemperatureMessage(address, celsius));
}

void OpenDriver::setTemperatureUnitAutoMode(const QString& address)
{
    request(Message::createZoneCommandMessage(address, ZONE_AUTOMATIC));
}

void OpenDriver::setAirConditionerProperties(const QString& address, const Value<int>& mode,
                                             const Value<float>& setpoint, const Value<int>& speed,
                                             const Value<int>& swing)
{
    request(Message::createAirConditionerMessage(address, mode, setpoint, speed, swing));
}

void OpenDriver::requestTemperatureStatus(const QString& address)
{
    request(Message::createTemperatureStatusMessage(address));
}

void OpenDriver::requestExternalTemperatureProbeStatus(const QString& address)
{
    request(Message::createExternalTemperatureProbeStatusMessage(address));
}

void OpenDriver::requestTemperatureZoneStatus(const QString& address)
{
    request(Message::createTemperatureZoneStatusMessage(address));
}

void OpenDriver::requestFancoilSetupStatus(const QString& address)
{
    request(Message::createFancoilSetupStatusMessage(address));
}

void OpenDriver::requestAirConditionerStatus(const QString& address)
{
    request(Message::createAirConditionerStatusMessage(address));
}

void OpenDriver::requestZoneSetpointTemperature(const QString& address)
{
    request(Message::createZoneSetpointStatusMessage(address));
}

void OpenDriver::requestPresenceSensorStatus(const QString& address)
{
    request(Message::createPresenceSensorGranularityStatusMessage(address));
}

void OpenDriver::requestLightSensorsGatewayType()
{
    request(Message::createLightSensorsGatewayTypeRecognitionMessage());
}

void OpenDriver::requestLightSensorStatus(const QString& address, bool extendedSystem)
{
    request(Message::createLightSensorStatusMessage(address, extendedSystem));
}

void OpenDriver::requestServerStatus(int setting)
{
    request(Message::createServerStatusMessage(setting));
}

void OpenDriver::requestEnergyInstantData(const QString& address, int energyType)
{
    // energyType picks one of four factories; any other value logs an error and sends nothing.
    switch (energyType) {
    case PravikEnums::Electricity:
        request(Message::createInstantEnergyMessage(address));
        break;
    case PravikEnums::Gas:
        request(Message::createInstantGasMessage(address));
        break;
    case PravikEnums::Heat:
        request(Message::createInstantHeatMessage(address));
        break;
    case PravikEnums::Water:
        request(Message::createInstantWaterMessage(address));
        break;
    default:
        Logger(Logger::Error) << Q_FUNC_INFO << " unknown energy type " << qint64(energyType);
        break;
    }
}

void OpenDriver::requestEnergyStartAutoUpdate(const QString& address, int energyType, int period, int priority)
{
    // Only command here that passes a caller-chosen priority on to request().
    request(Message::createStartAutoUpdateMessage(address, energyType, period), priority);
}

void OpenDriver::requestCurrentDayTotal(const QString& address)
{
    request(Message::createCurrentDayTotalMessage(address));
}

void OpenDriver::requestDayPerHour(const QString& address, int month, int day, bool oldInterface)
{
    // For the old interface only, the assembler is told the requested month and day for this
    // address before the request goes out; the new interface skips this.
    if (oldInterface)
        m_assembler.setRequestedDay(address, month, day);
    request(Message::createDayPerHourMessage(address, month, day, oldInterface));
}

void OpenDriver::requestCurrentMonthTotal(const QString& address)
{
    request(Message::createCurrentMonthTotalMessage(address));
}

void OpenDriver::requestMonthTotal(const QString& address, int year, int month)
{
    request(Message::createMonthTotalMessage(address, year, month));
}

void OpenDriver::requestMonthPerDay(const QString& address, int month, bool oldInterface)
{
    request(Message::createMonthPerDayMessage(address, month, oldInterface));
}

void OpenDriver::requestMonthPerHour(const QString& address, int month, bool oldInterface)
{
    request(Message::createMonthPerHourMessage(address, month, oldInterface));
}

void OpenDriver::requestMonthPerDayPrev(const QString& address, int month)
{
    request(Message::createMonthPerDayPrevMessage(address, month));
}

void OpenDriver::requestLoadStatus(const QString& address)
{
    request(Message::createLoadActuatorStatusMessage(address));
}

void OpenDriver::requestLoadCounter(const QString& address, int counter)
{
    request(Message::createAskCountersMessage(address, counter));
}

void OpenDriver::resetLoadCounter(const QString& address, int counter)
{
    request(Message::createResetCountersMessage(address, counter));
}

void OpenDriver::forceLoadActuator(const QString& address, bool on)
{
    request(Message::createForceActuatorMessage(address, on));
}

void OpenDriver::clearPendingResponseMessages(int systemType, const QString& address, int dimension)
{
    // Partial frames already collected for this address and dimension are discarded first.
    m_assembler.discard(address, dimension);
    // Then every unanswered request whose answer would carry this system type, address and
    // dimension is forgotten, so it no longer times out. Energy requests are matched by their
    // answer dimension: clearing NEW_DAY_PER_HOUR forgets a request sent with command
    // NEW_DAY_PER_HOUR_REQUEST.
    forgetPendingRequests([&](const Message& pending) {
        return pending.systemType() == systemType && pending.address() == address
            && answerDimensionOf(pending) == dimension;
    });
}

void OpenDriver::sendMessage(const Message& message)
{
    // transmit() returns false and logs when there is no authenticated connection; that result is
    // dropped here.
    transmit(message);
}

void OpenDriver::sendMessageToListeners(const Message& message, const Message& second, bool flag)
{
    // Only a message the load-management decoder accepts and whose dimension the assembler classes
    // as multi-frame goes through the assembler; every other message is handled as a single frame.
    const bool multiFrame = LoadManagementMessage::canDecode(message)
        && MultiFrameAssembler::isMultiFrame(message.dimension());
    MultiFrameAssembler::Progress progress;
    std::optional<LoadManagementMessage> assembled;
    // A single frame is decoded here, once, for every listener.
    std::optional<FamilyMessage> family;
    if (multiFrame) {
        // add() fills progress for this frame; assembled holds a value only when add() returns
        // one.
        assembled = m_assembler.add(message, &progress);
        // A progress total of zero is treated as a rejected frame: it is logged, and listeners get
        // no progress report for it.
        if (progress.total == 0)
            Logger(Logger::Warning) << Q_FUNC_INFO << " malformed energy frame from " << message.address() << " dropped";
    } else {
        // Decoded once here rather than per listener; m_familyDecodes counts one decode per single
        // frame, whatever the number of listeners.
        family.emplace(message);
        ++m_familyDecodes;
    }

    // Iterates over a copy so that callbacks may register or unregister listeners; each
    // registration check skips a listener that was removed meanwhile, by itself or by an earlier
    // callback.
    const QList<PravikListener*> receivers = listeners();
    for (PravikListener* listener : receivers) {
        if (!isListenerRegistered(listener))
            continue;
        // Every registered listener gets the generic callback first, before any family or energy
        // callback.
        listener->messageReceived(this, message, second, flag);
        if (!isListenerRegistered(listener))
            continue;
        if (family) {
            // A single frame ends here for this listener: its family callback, if any, is the last
            // one it gets.
            family->deliverTo(listener, this, message, flag);
            continue;
        }
        // Sent on each accepted energy frame with the totals from the assembler, so a listener can
        // follow the collection before the full message exists.
        if (progress.total > 0)
            listener->receivedDataProgress(this, message.systemType(), message.dimension(), message.address(), 0,
                                           progress.total, progress.received, 0);
        // Registration is checked again because receivedDataProgress() may have unregistered the
        // listener.
        if (assembled && isListenerRegistered(listener))
            listener->loadManagementMessageReceived(this, *assembled, message, flag);
    }
}

void OpenDriver::handleGatewayMessage(const Message& message, const Message& request, bool pushed)
{
    // The answered request becomes the second message and pushed the flag of every listener
    // callback.
    sendMessageToListeners(message, request, pushed);
}

void OpenDriver::request(Message message, int priority)
{
    // message is a copy taken by value, so setting its priority leaves the caller's message
    // unchanged.
    message.setPriority(priority);
    sendMessage(message);
}

int OpenDriver::answerDimensionOf(const Message& request)
{
    // Requests outside energy management, and energy requests that are not commands, expect their
    // answer under their own dimension.
    if (request.systemType() != PravikEnums::EnergyManagement || request.messageType() != PravikEnums::Command)
        return request.dimension();
    // Energy data requests are answered under a different dimension; for example
    // MONTH_PER_DAY_PREV_REQUEST maps to NEW_MONTH_PER_DAY_PREV. Any other command keeps its own
    // dimension.
    switch (request.commandType()) {
    case NEW_DAY_PER_HOUR_REQUEST:
        return NEW_DAY_PER_HOUR;
    case OLD_DAY_PER_HOUR_REQUEST:
        return OLD_DAY_PER_HOUR;
    case NEW_MONTH_PER_DAY_REQUEST:
        return NEW_MONTH_PER_DAY;
    case OLD_MONTH_PER_DAY_REQUEST:
        return OLD_MONTH_PER_DAY;
    case NEW_MONTH_PER_HOUR_REQUEST:
        return NEW_MONTH_PER_HOUR;
    case OLD_MONTH_PER_HOUR_REQUEST:
        return OLD_MONTH_PER_HOUR;
    case MONTH_PER_DAY_PREV_REQUEST:
        return NEW_MONTH_PER_DAY_PREV;
    default:
        return request.dimension();
    }
}

} // namespace Corvane::PravikDriver
