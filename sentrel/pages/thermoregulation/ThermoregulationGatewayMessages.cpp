/*
 * Applies temperature messages and command answers from the bus to the controller's
 * thermoregulation devices. applyReading resolves the message's address to devices: the general
 * zone address to every ZONE_99 device on the sending driver's server, any other address through
 * the controller's address lookup. applyTo writes the reading into each target through
 * ThermoregulationStateReader and redraws it. followAnswer watches for an acknowledged or refused
 * thermoregulation command and asks the controller's status timers for a delayed refresh, of zone
 * status or of setpoint, of the first device at that address.
 */
#include "pages/thermoregulation/ThermoregulationGatewayMessages.h"

#include "pages/thermoregulation/ThermoregulationController.h"
#include "pages/thermoregulation/ThermoregulationStateReader.h"
#include "pages/thermoregulation/ThermoregulationStatusTimers.h"

#include "devices/ThermoregulationDevice.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/TemperatureMessage.h"

#include <optional>

namespace Corvane::Sentrel::Controllers {

using PravikDriver::Address;
namespace PravikEnums = PravikDriver::PravikEnums;

namespace {

const int ZONE_99 = 8003;
const QString GENERAL_ZONE_ADDRESS = QStringLiteral("#0");
const int ZONE_PROTECTION_COMMAND = 400302;
const int ZONE_OFF_COMMAND = 400303;
const int ZONE_AUTOMATIC_COMMAND = 400311;
const int ZONE_SETPOINT_DIMENSION = 400014;
const int THERMOREGULATION_SYSTEM = 4;

// The status update that a command calls for, if any.
std::optional<ThermoregulationStatusTimers::StatusUpdateType> updateAfter(const PravikDriver::Message& command)
{
    // Zone protection, off and automatic commands call for a zone status refresh; a write of the
    // zone setpoint dimension calls for a setpoint refresh; any other command calls for none.
    const int type = command.commandType();
    if (type == ZONE_PROTECTION_COMMAND || type == ZONE_OFF_COMMAND || type == ZONE_AUTOMATIC_COMMAND)
        return ThermoregulationStatusTimers::ZoneStatus;
    if (command.dimension() == ZONE_SETPOINT_DIMENSION && command.messageType() == PravikEnums::DimensionWrite)
        return ThermoregulationStatusTimers::Setpoint;
    return std::nullopt;
}

} // namespace

ThermoregulationGatewayMessages::ThermoregulationGatewayMessages(ThermoregulationController& controller)
    : m_controller(controller)
{
}

void ThermoregulationGatewayMessages::applyReading(const Driver* driver,
                                                   const PravikDriver::UserMessages::TemperatureMessage& message)
{
    const QList<Device*> devices = m_controller.thermoregulationDevices();
    QList<Device*> targets;
    // The general zone address reaches only ZONE_99 devices on the same server as the driver;
    // devices of any other type are left alone.
    if (message.where() == GENERAL_ZONE_ADDRESS) {
        const int server = m_controller.getServerId(driver);
        for (Device* device : devices) {
            if (device->deviceType() == ZONE_99 && device->serverId() == server)
                targets.append(device);
        }
    } else {
        // The returned indices are used as positions in the list from thermoregulationDevices().
        for (int index : m_controller.getDeviceIndicesByAddress(message.where(), driver, false))
            targets.append(devices.at(index));
    }
    applyTo(targets, message);
}

void ThermoregulationGatewayMessages::applyTo(const QList<Device*>& targets,
                                              const PravikDriver::UserMessages::TemperatureMessage& message)
{
    for (Device* device : targets) {
        // Passes whether the status was already known, read before this message can change it.
        ThermoregulationStateReader::apply(device, message, device->isStatusKnown());
        // Only a message addressed to the device itself marks its status known; a general-zone
        // reading updates a ZONE_99 zone's values but leaves an unknown zone unknown.
        if (isAddressedTo(device, message.where()))
            device->setStatusKnown(true);
        // Every target is redrawn, whether or not its status became known.
        m_controller.updateUIforDevice(device);
    }
}

bool ThermoregulationGatewayMessages::isAddressedTo(const Device* device, const QString& where)
{
    // The general address never counts as addressed; any other address must equal the device's own
    // address text in its comparison form.
    return where != GENERAL_ZONE_ADDRESS
           && where
                  == ThermoregulationController::getAddressText(
                      device->address(), ThermoregulationController::getAddressDeviceType(device->deviceType()),
                      Address::Compare);
}

void ThermoregulationGatewayMessages::followAnswer(const Driver* driver, const PravikDriver::Message& first,
                                                   const PravikDriver::Message& second)
{
    // Only answers to thermoregulation-system commands count, and only when the first message is
    // an Ack or a Nack; a refused command is refreshed just as an accepted one.
    if (second.systemType() != THERMOREGULATION_SYSTEM
        || (first.messageType() != PravikEnums::Nack && first.messageType() != PravikEnums::Ack))
        return;
    const auto type = updateAfter(second);
    if (!type)
        return;
    // Only the first device found at the address gets a timer; with no match nothing is scheduled.
    const QList<int> indices = m_controller.getDeviceIndicesByAddress(second.address(), driver, false);
    if (!indices.isEmpty())
        m_controller.statusTimers()->schedule(m_controller.thermoregulationDevices().at(indices.first())->id(),
                                              *type);
}

} // namespace Corvane::Sentrel::Controllers
