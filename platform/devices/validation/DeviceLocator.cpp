/*
 * Builds, once per project, a map from each device id to the Configurator page that shows it and
 * its row there, and turns that map into the texts that name a device in validation findings. The
 * constructor takes the web servers first, each on the plant list page, then every device that has
 * a server, counting rows per pair of group and server in project order. place() reads the map,
 * and name() and finding() build on place(). They use the description only when it is not blank. A
 * device with no entry, or whose page has no name, is placed by its type string instead.
 */
#include "DeviceLocator.h"

#include "Configuration.h"
#include "StringConsts.h"
#include "WebServerDeviceProperties.h"

#include <QCoreApplication>

namespace Corvane::Devices::Validation {

DeviceLocator::DeviceLocator(const Configuration& project)
    : m_rowText(QCoreApplication::translate("Devices", "%1, row %2"))
    , m_namedText(QCoreApplication::translate("Devices", "\"%1\" (%2)"))
{
    const QList<WebServerDeviceProperties*> servers = project.webServers();
    const QList<BaseDeviceProperties*> devices = project.devices();
    // One entry per server and at most one per device. An id inserted twice keeps its last place,
    // since QHash::insert replaces.
    m_places.reserve(servers.size() + devices.size());
    // Servers take rows 0, 1, ... in list order. pageText with no server gives plain "Plant list",
    // never under a plant.
    for (int row = 0; row < servers.size(); ++row)
        m_places.insert(servers.at(row)->id(), {pageText(BaseDeviceProperties::WebServers, nullptr, false), row});
    // A page lists the devices of one group and plant in project order.
    QHash<QPair<int, int>, QPair<QString, int>> pages;
    for (const BaseDeviceProperties* device : devices) {
        const int serverId = project.getServerForDevice(device->id());
        // A device with no server gets no entry, so place() falls back to its type.
        if (serverId < 0)
            continue;
        // Rows are counted per group and server. For example, two lighting devices on server 4 and
        // then one on server 7 get rows 0 and 1 of (Lights, 4) and row 0 of (Lights, 7).
        const QPair<int, int> key(device->deviceGroup(), serverId);
        auto page = pages.find(key);
        if (page == pages.end())
            page = pages.insert(key, {pageText(device->deviceGroup(), project.getWebServerById(serverId), servers.size() > 1), 0});
        // The post-increment gives this device the page's current count and moves the count on for
        // the next device of the same key.
        m_places.insert(device->id(), {page->first, page->second++});
    }
}

QString DeviceLocator::place(const BaseDeviceProperties& device) const
{
    const auto found = m_places.constFind(device.id());
    // The page is empty when pageName() knows no page for the group.
    if (found == m_places.cend() || found->first.isEmpty())
        return StringConsts::getDeviceTypeString(device.deviceType());
    // Rows are stored from 0 and shown from 1: a stored row 2 reads "Lighting, row 3".
    return m_rowText.arg(found->first, QString::number(found->second + 1));
}

QString DeviceLocator::pageText(int group, const WebServerDeviceProperties* server, bool severalPlants)
{
    const QString page = pageName(group);
    // For example, group Lights under server "Garage" with two servers gives "Garage > Lighting".
    // With one server, or no page name, the page alone is returned.
    if (!server || !severalPlants || page.isEmpty())
        return page;
    return QCoreApplication::translate("Devices", "%1 > %2").arg(server->description(), page);
}

QString DeviceLocator::name(const BaseDeviceProperties& device) const
{
    if (isNamed(device))
        return m_namedText.arg(device.description(), place(device));
    return QCoreApplication::translate("Devices", "the device at %1").arg(place(device));
}

QString DeviceLocator::finding(const BaseDeviceProperties& device, const QString& problem) const
{
    if (isNamed(device))
        return QCoreApplication::translate("Devices", "Device \"%1\" (%2): %3").arg(device.description(), place(device), problem);
    return QCoreApplication::translate("Devices", "The device at %1: %2").arg(place(device), problem);
}

QString DeviceLocator::pageName(int group)
{
    // SoundSources and Amplifiers share the text "Sound system". Any group not listed here has no
    // page.
    static const QHash<int, const char*> pages = {
        {BaseDeviceProperties::Lights, QT_TRANSLATE_NOOP("Devices", "Lighting")},
        {BaseDeviceProperties::Sensors, QT_TRANSLATE_NOOP("Devices", "Sensors")},
        {BaseDeviceProperties::Automation, QT_TRANSLATE_NOOP("Devices", "Automation")},
        {BaseDeviceProperties::Scenarios, QT_TRANSLATE_NOOP("Devices", "Scenarios")},
        {BaseDeviceProperties::Thermoregulation, QT_TRANSLATE_NOOP("Devices", "Thermoregulation")},
        {BaseDeviceProperties::SoundSources, QT_TRANSLATE_NOOP("Devices", "Sound system")},
        {BaseDeviceProperties::Amplifiers, QT_TRANSLATE_NOOP("Devices", "Sound system")},
        {BaseDeviceProperties::Energy, QT_TRANSLATE_NOOP("Devices", "Energy data")},
        {BaseDeviceProperties::Load, QT_TRANSLATE_NOOP("Devices", "Load management")},
        {BaseDeviceProperties::WebServers, QT_TRANSLATE_NOOP("Devices", "Plant list")},
    };
    // value() gives nullptr for a group not in the table, which becomes an empty name.
    const char* name = pages.value(group);
    return name ? QCoreApplication::translate("Devices", name) : QString();
}

bool DeviceLocator::isNamed(const BaseDeviceProperties& device)
{
    // A description of only spaces counts as no name.
    return !device.description().trimmed().isEmpty();
}

} // namespace Corvane::Devices::Validation
