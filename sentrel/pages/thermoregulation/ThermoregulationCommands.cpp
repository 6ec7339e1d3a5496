/*
 * Turns thermoregulation button ids, slider setpoints and command ids into gateway requests
 * through the driver it is given. The same call also writes into the device whatever the request
 * sets at once. Addresses come from the controller's ownAddress and zoneAddress helpers. Button
 * handlers return without sending anything when the id is not one of theirs. Because of this, a
 * caller can pass one id to more than one handler.
 */
#include "pages/thermoregulation/ThermoregulationCommands.h"

#include "pages/thermoregulation/ThermoregulationButtons.h"
#include "pages/thermoregulation/ThermoregulationController.h"

#include "devices/DeviceAddress.h"
#include "devices/DeviceEnums.h"
#include "devices/ThermoregulationDevice.h"
#include "pravikdriver/OpenDriver.h"

namespace Corvane::Sentrel::Controllers {

using Buttons = ThermoregulationButtons;
using PravikDriver::Value;

void ThermoregulationCommands::setFanSpeed(const QString& id, const QString& address, Driver& driver)
{
    // fanSetupOf gives a negative value for any id that is not a sendable fan speed, and then
    // nothing is sent.
    const int setup = Buttons::fanSetupOf(id);
    if (setup >= 0)
        driver.setFancoilSpeed(address, setup);
}

void ThermoregulationCommands::setZoneStatus(const QString& id, double setpoint, Driver& driver, Device* device)
{
    const bool isStatus = id == Buttons::STATUS_PROTECT_BUTTON_ID || id == Buttons::STATUS_OFF_BUTTON_ID
        || id == Buttons::STATUS_MANUAL_BUTTON_ID || id == Buttons::STATUS_AUTO_BUTTON_ID;
    if (!isStatus)
        return;
    const QString zone = ThermoregulationController::zoneAddress(device);
    // The unlock goes to the device's own address before every status change, while the status
    // itself goes to the zone address.
    driver.unlockTemperatureUnit(ThermoregulationController::ownAddress(device));
    if (id == Buttons::STATUS_PROTECT_BUTTON_ID) {
        driver.setGenericProtectionMode(zone);
    } else if (id == Buttons::STATUS_OFF_BUTTON_ID) {
        driver.switchOffTemperatureUnit(zone);
    } else if (id == Buttons::STATUS_MANUAL_BUTTON_ID) {
        // Only the manual status carries a setpoint, so only this branch stores it in the device.
        driver.setTemperatureManually(zone, float(setpoint));
        device->setSetpointTemperature(setpoint);
    } else {
        driver.setTemperatureUnitAutoMode(zone);
    }
}

void ThermoregulationCommands::setAirConditionerState(const QString& id, Driver& driver, Device* device)
{
    // Each lookup is negative unless the id is of its kind. One button therefore changes one of
    // mode, speed and swing, and the other two keep their current values. Speed and swing fall
    // back to 0 when the device does not support them.
    const int chosenMode = Buttons::modeOf(id);
    const int chosenSpeed = Buttons::speedOf(id);
    const int chosenSwing = Buttons::swingOf(id);
    const int mode = chosenMode >= 0 ? chosenMode : device->airConditionerMode();
    const int speed = chosenSpeed >= 0 ? chosenSpeed
                                       : (device->supportsAirConditionerSpeed() ? device->airConditionerSpeed() : 0);
    const int swing = chosenSwing >= 0 ? chosenSwing
                                       : (device->supportsAirConditionerSwing() ? device->airConditionerSwing() : 0);
    // The setpoint is resent unchanged from the device, because the gateway request sets all four
    // properties together.
    const double setpoint = device->setpointTemperature();
    // The device takes the new state before the request is sent, so a redraw right after this call
    // shows it.
    device->setAirConditionerMode(mode);
    device->setAirConditionerSpeed(speed);
    device->setAirConditionerSwing(swing);
    // When the mode is off, the first argument of each Value is false for setpoint, speed and
    // swing, so only the mode counts as set.
    const bool on = mode != Devices::DeviceEnums::ModeOff;
    driver.setAirConditionerProperties(ThermoregulationController::ownAddress(device), Value<int>(true, mode),
                                       Value<float>(on, float(setpoint)), Value<int>(on, speed),
                                       Value<int>(on, swing));
}

void ThermoregulationCommands::setZoneSetpoint(double celsius, Driver& driver, Device* device)
{
    driver.unlockTemperatureUnit(ThermoregulationController::ownAddress(device));
    // A zone's setpoint is stored in the device as soon as it is sent. An air conditioner's
    // setpoint is not.
    driver.setTemperatureManually(ThermoregulationController::zoneAddress(device), float(celsius));
    device->setSetpointTemperature(celsius);
}

void ThermoregulationCommands::setAirConditionerSetpoint(double celsius, Driver& driver, const Device* device)
{
    // The set-point shown follows the gateway's answer.
    driver.setAirConditionerProperties(ThermoregulationController::ownAddress(device),
                                       Value<int>(true, device->airConditionerMode()), Value<float>(true, float(celsius)),
                                       Value<int>(true, device->airConditionerSpeed()),
                                       Value<int>(true, device->airConditionerSwing()));
}

void ThermoregulationCommands::runCommand(int commandId, Driver& driver, const Device* device)
{
    // The scenario address is built from the device's address with the Scenario type. The command
    // is chosen by the area of that command's own address.
    driver.executeScenario(
        BaseController::getAddressText(device->address(), PravikDriver::Address::Scenario, PravikDriver::Address::Send),
        device->getCommandAddress(commandId).area());
}

} // namespace Corvane::Sentrel::Controllers
