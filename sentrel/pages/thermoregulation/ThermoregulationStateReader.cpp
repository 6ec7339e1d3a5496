/*
 * Copies the fields of a temperature message into a thermoregulation device, one field at a time,
 * and skips any field the message leaves invalid. Each value is checked before it reaches the
 * device. The measured temperature is checked against the static bounds, the set-point is clamped
 * to the device's own minimum and maximum, and the offset is checked against its known set.
 * inRange checks each enumerated field against its highest value. Every rejected or altered value
 * goes through warn. For an ADVANCED_AIR_CONDITIONER whose status was unknown, the device's mode
 * decides whether a missing set-point, speed or swing gets a fallback.
 */
#include "pages/thermoregulation/ThermoregulationStateReader.h"

#include "devices/DeviceEnums.h"
#include "devices/ThermoregulationDevice.h"
#include "log/Logger.h"
#include "pravikdriver/UserMessages/TemperatureMessage.h"

#include <algorithm>

namespace Corvane::Sentrel::Controllers {

using Devices::ThermoregulationDevice;
using Log::Logger;
using PravikDriver::Value;

const double ThermoregulationStateReader::LOWEST_MEASURED_TEMPERATURE = -50.0;
const double ThermoregulationStateReader::HIGHEST_MEASURED_TEMPERATURE = 100.0;

namespace {

const int ADVANCED_AIR_CONDITIONER = 4003;
const double DEFAULT_SETPOINT = 20.0;

// Accepts 0 to 3 and 11 to 13 only. For example, 12 is known, while 5 and 10 are not.
bool isKnownOffset(int offset)
{
    return (offset >= 0 && offset <= 3) || (offset >= 11 && offset <= 13);
}

// The value when it lies in 0..highest; logs and gives nothing otherwise.
Value<int> inRange(const ThermoregulationDevice* device, const Value<int>& value, int highest, const QString& field)
{
    // An invalid value passes through unchanged, so callers still see it as absent. With highest
    // 3, the value 2 is returned, while 4 or -1 logs a warning and gives an invalid Value.
    if (!value.isValid() || (value.value() >= 0 && value.value() <= highest))
        return value;
    ThermoregulationStateReader::warn(device, field,
                                      QStringLiteral("%1 is not one of 0..%2, ignored").arg(value.value()).arg(highest));
    return {};
}

} // namespace

// Writes one warning line: the device's name and id, then the field and the problem. The device is
// dereferenced, so it must not be null.
void ThermoregulationStateReader::warn(const ThermoregulationDevice* device, const QString& field,
                                       const QString& problem)
{
    Logger(Logger::Warning) << "Thermoregulation device \"" << device->name() << "\" (" << device->id() << "), "
                            << field << ": " << problem;
}

double ThermoregulationStateReader::clampedSetpoint(const ThermoregulationDevice* device, double celsius)
{
    // std::clamp needs valueMinimum not above valueMaximum. With bounds 5..35, 40 becomes 35 and
    // logs "40 clamped to 35", while 22 passes without a warning.
    const double clamped = std::clamp(celsius, device->valueMinimum(), device->valueMaximum());
    if (clamped != celsius)
        warn(device, QStringLiteral("set-point"), QStringLiteral("%1 clamped to %2").arg(celsius).arg(clamped));
    return clamped;
}

void ThermoregulationStateReader::apply(ThermoregulationDevice* device,
                                        const PravikDriver::UserMessages::TemperatureMessage& message,
                                        bool statusKnown)
{
    // Fallbacks apply only when the status was unknown before this message and the type is
    // ADVANCED_AIR_CONDITIONER.
    const bool offDefaults = !statusKnown && device->deviceType() == ADVANCED_AIR_CONDITIONER;

    if (message.temperature().isValid()) {
        const double temperature = message.temperature().value();
        // Both bounds are inclusive: -50 and 100 are taken. A value of 100.5 is logged, and the
        // device keeps its earlier temperature.
        if (temperature >= LOWEST_MEASURED_TEMPERATURE && temperature <= HIGHEST_MEASURED_TEMPERATURE)
            device->setTemperature(temperature);
        else
            warn(device, QStringLiteral("temperature"), QStringLiteral("%1 is outside -50..100, ignored").arg(temperature));
    }

    if (message.setpoint().isValid())
        device->setSetpointTemperature(clampedSetpoint(device, message.setpoint().value()));
    else if (offDefaults && device->airConditionerMode() == Devices::DeviceEnums::ModeOff)
        device->setSetpointTemperature(DEFAULT_SETPOINT);

    if (message.offset().isValid()) {
        const int offset = message.offset().value();
        if (!isKnownOffset(offset))
            warn(device, QStringLiteral("offset"), QStringLiteral("%1 is not a known offset, none shown").arg(offset));
        // An unknown offset is still written, as NoOffset, so the device drops any earlier offset.
        // The enumerated fields below behave differently: when rejected, they keep their old
        // values.
        device->setOffset(isKnownOffset(offset) ? offset : int(Devices::DeviceEnums::NoOffset));
    }
    if (const Value<int> fancoil = inRange(device, message.fancoilSetup(), 3, QStringLiteral("fan-coil")); fancoil.isValid())
        device->setFancoil(fancoil.value());
    if (const Value<int> status = inRange(device, message.zoneStatus(), 3, QStringLiteral("zone status")); status.isValid())
        device->setZoneStatus(status.value());
    if (const Value<int> mode = inRange(device, message.airConditionerMode(), 5, QStringLiteral("mode")); mode.isValid())
        device->setAirConditionerMode(mode.value());

    // Unlike the set-point check, this reads the mode after the message's mode has been applied.
    // So a message that reports ModeOff already triggers the speed and swing fallbacks.
    const bool offNow = offDefaults && device->airConditionerMode() == Devices::DeviceEnums::ModeOff;
    const Value<int> speed = inRange(device, message.airConditionerSpeed(), 4, QStringLiteral("speed"));
    if (speed.isValid())
        device->setAirConditionerSpeed(speed.value());
    else if (offNow && !message.airConditionerSpeed().isValid())
        device->setAirConditionerSpeed(Devices::DeviceEnums::SpeedAutomatic);
    const Value<int> swing = inRange(device, message.airConditionerSwing(), 1, QStringLiteral("swing"));
    if (swing.isValid())
        device->setAirConditionerSwing(swing.value());
    else if (offNow && !message.airConditionerSwing().isValid())
        device->setAirConditionerSwing(Devices::DeviceEnums::SwingOff);

    // The lock flag has no range check and is copied whenever it is present.
    if (message.isLocked().isValid())
        device->setIsLocked(message.isLocked().value());
}

} // namespace Corvane::Sentrel::Controllers
