#pragma once

#include <QHash>
#include <QPair>
#include <QString>

namespace Corvane::Devices {
class BaseDeviceProperties;
class Configuration;
class WebServerDeviceProperties;
}

namespace Corvane::Devices::Validation {

// Where the user finds each device of a project in the Configurator: its
// page in the tree (under its plant when there are several) and its row in
// the page's table. Built once per validation, so that naming every device
// of a finding costs a look-up, not a walk through the project.
class DeviceLocator
{
public:
    explicit DeviceLocator(const Configuration& project);

    // "Lighting, row 3", "Garage > Lighting, row 3" or "Plant list, row 1";
    // the device's type when it has no row.
    QString place(const BaseDeviceProperties& device) const;
    // A device within a sentence: "\"Hall\" (Lighting, row 3)", or
    // "the device at Lighting, row 3" when it has no name.
    QString name(const BaseDeviceProperties& device) const;
    // A finding about one device, led by the device.
    QString finding(const BaseDeviceProperties& device, const QString& problem) const;

    static bool isNamed(const BaseDeviceProperties& device);
    // The name of a group's page in the Configurator's tree.
    static QString pageName(int group);

private:
    // The page of group, under its plant when there are several.
    static QString pageText(int group, const WebServerDeviceProperties* server, bool severalPlants);

    QString m_rowText;
    QString m_namedText;
    // Device id -> its page and its row there (0 first).
    QHash<int, QPair<QString, int>> m_places;
};

} // namespace Corvane::Devices::Validation
