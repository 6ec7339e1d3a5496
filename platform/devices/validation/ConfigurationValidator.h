#pragma once

#include "ValidationItem.h"

#include <QList>
#include <QString>

namespace Corvane::Devices {
class BaseDeviceProperties;
class Configuration;
class ScenarioDeviceProperties;
class ThermoregulationDeviceProperties;
class WebServerDeviceProperties;
}

namespace Corvane::Devices::Validation {

class DeviceLocator;

// Checks a project before it is activated or loaded. Each finding names
// every device it concerns, by name and by page and row, and says what is
// wrong; findings come in a fixed order: gateways, devices in project order,
// descriptions too long, devices kept aside as read, limits, sound systems,
// shared addresses.
class ConfigurationValidator
{
public:
    // Bits of issues().
    static const int HAS_WARNINGS;
    static const int HAS_ERRORS;
    static const int DEFAULT_MAX_DEVICES_PER_TYPE;
    static const int DEFAULT_MAX_DESCRIPTION_CHARS;

    ConfigurationValidator() = delete;

    // Appends the findings to items; true when there is no error.
    // maxDescriptionChars: the longest description a save keeps whole.
    static bool validate(const Configuration* project, QList<ValidationItem>& items,
                         int maxDevicesPerType = DEFAULT_MAX_DEVICES_PER_TYPE,
                         int maxDescriptionChars = DEFAULT_MAX_DESCRIPTION_CHARS);

    // HAS_ERRORS and HAS_WARNINGS as found with the default limits.
    static int issues(const Configuration* project);
    static QString configurationHasErrorsMessage();
    // True when path holds a project that reads and validates without errors.
    static bool isValid(const QString& path, QString* error = nullptr);
    // True for an IPv4 address in dotted form (leading zeros allowed).
    static bool isIpAddressValid(const QString& ip);

private:
    static void validateWebServers(const Configuration& project, const DeviceLocator& locator,
                                   QList<ValidationItem>& items);
    static void validateWebServer(const DeviceLocator& locator, const WebServerDeviceProperties& server,
                                  QList<ValidationItem>& items);
    static void validateDevice(const Configuration& project, const DeviceLocator& locator,
                               const BaseDeviceProperties& device, QList<ValidationItem>& items);
    static void validateScenario(const DeviceLocator& locator, const ScenarioDeviceProperties& scenario,
                                 QList<ValidationItem>& items);
    static void validateThermoregulation(const DeviceLocator& locator, const ThermoregulationDeviceProperties& thermo,
                                         QList<ValidationItem>& items);
    static void warnOfLongDescriptions(const DeviceLocator& locator, const BaseDeviceProperties& device,
                                       QList<ValidationItem>& items, int maxDescriptionChars);
    static void reportKeptElements(const Configuration& project, QList<ValidationItem>& items);
    static void validateLimits(const Configuration& project, QList<ValidationItem>& items,
                               int maxDevicesPerType);
    static void validateSoundSystems(const Configuration& project, const DeviceLocator& locator,
                                     QList<ValidationItem>& items);
    static void validateDuplicateAddresses(const Configuration& project, const DeviceLocator& locator,
                                           QList<ValidationItem>& items);
};

} // namespace Corvane::Devices::Validation
