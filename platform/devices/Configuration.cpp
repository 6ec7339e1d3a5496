/*
 * Holds a project's web servers and the devices each one serves, owns both through unique
 * pointers, and reports each change through registerChange. Servers and devices share one id
 * space. m_byId maps each id to its object, m_reservedIds holds ids that must not be given out,
 * and m_serverOfDevice links each device to its server. Adding replaces a taken or non-positive id
 * with nextFreeId, and adopt registers the object. Removing a server also removes its devices and
 * kept elements, and sanitize cuts descriptions and clamps values to their ranges.
 */
#include "Configuration.h"

#include "ActuatorDeviceProperties.h"
#include "DeviceTypeTable.h"
#include "EconomicDeviceProperties.h"
#include "ScenarioDeviceProperties.h"
#include "ThermoregulationDeviceProperties.h"
#include "Utilities.h"
#include "XmlText.h"
#include "serialization/XmlSerializer.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace Corvane::Devices {

const int Configuration::MAX_DESCRIPTION_CHARS = 100;
const int Configuration::MAX_SOUND_SOURCES_BASIC = 4;
const int Configuration::MAX_SOUND_SOURCES_ALL_AREAS = 8;

namespace {

template<typename T>
T clamped(T value, T low, T high)
{
    return std::clamp(value, low, high);
}

void sanitizeScenario(ScenarioDeviceProperties& scenario)
{
    scenario.setScenarioNumber(clamped(scenario.scenarioNumber(),
                                       ScenarioDeviceProperties::MIN_SCENARIO_NUMBER,
                                       ScenarioDeviceProperties::MAX_SCENARIO_NUMBER));
    scenario.setLevel(clamped(scenario.level(), ScenarioDeviceProperties::MIN_LEVEL,
                              ScenarioDeviceProperties::MAX_LEVEL));
}

void sanitizeThermoregulation(ThermoregulationDeviceProperties& thermo, int maxChars)
{
    const double low = ThermoregulationDeviceProperties::MIN_TEMPERATURE;
    const double high = ThermoregulationDeviceProperties::MAX_TEMPERATURE;
    thermo.setMinTemperature(clamped(thermo.minTemperature(), low, high));
    thermo.setMaxTemperature(clamped(thermo.maxTemperature(), low, high));
    // Clears the fancoil flag on a device that can't have a fancoil, whatever the file said.
    if (!thermo.canHaveFancoil())
        thermo.setHasFancoil(false);
    for (ThermoregulationCommandProperties* command : thermo.commands())
        command->setDescription(XmlText::sanitized(command->description().left(maxChars)));
}

// Keeps in-range groups in their first order, drops repeats and stops at MAX_GROUPS_COUNT. For
// example, with all groups in range and a limit of 2, the list [5, 5, 7, 9] becomes [5, 7]. The
// address is replaced by a clone rather than changed in place.
void sanitizeGroups(BaseDeviceProperties& device)
{
    QList<int> groups;
    for (int group : device.address().groups()) {
        if (group >= DeviceAddress::MIN_GROUP && group <= DeviceAddress::MAX_GROUP
            && !groups.contains(group) && groups.size() < DeviceAddress::MAX_GROUPS_COUNT)
            groups.append(group);
    }
    device.setAddress(device.address().clone(groups));
}

// Every device gets its description cut and sanitized and its groups cleaned. After that, the
// first dynamic_cast that matches picks the one type-specific step; other types get only the
// common steps.
void sanitizeDevice(BaseDeviceProperties& device, int maxChars)
{
    device.setDescription(XmlText::sanitized(device.description().left(maxChars)));
    sanitizeGroups(device);
    if (auto* scenario = dynamic_cast<ScenarioDeviceProperties*>(&device))
        sanitizeScenario(*scenario);
    else if (auto* thermo = dynamic_cast<ThermoregulationDeviceProperties*>(&device))
        sanitizeThermoregulation(*thermo, maxChars);
    else if (auto* economic = dynamic_cast<EconomicDeviceProperties*>(&device))
        economic->setTariff(clamped(economic->tariff(), EconomicDeviceProperties::MIN_TARIFF,
                                    EconomicDeviceProperties::MAX_TARIFF));
}

} // namespace

// Without generateId the id stays a null QUuid until generateNewId is called. Setting this object
// as the GUI properties' observer lets their changes reach registerChange.
Configuration::Configuration(bool generateId, const QSet<int>& reservedIds)
    : m_id(generateId ? QUuid::createUuid() : QUuid())
    , m_reservedIds(reservedIds)
{
    m_guiProperties.setObserver(this);
}

Configuration::~Configuration() = default;

Configuration* Configuration::empty()
{
    return new Configuration(true, {});
}

Configuration* Configuration::test()
{
    auto* project = new Configuration(true, {});
    const int server = project->addDevice(new WebServerDeviceProperties(
        Utilities::emtpyDeviceId(),
        DeviceNetworkAddress(DeviceNetworkAddress::StaticIp, QStringLiteral("127.0.0.1"),
                             DeviceNetworkAddress::UC_DEFAULT_VALUE,
                             DeviceNetworkAddress::PASSWORD_DEFAULT_VALUE),
        QCoreApplication::translate("Devices", "Test gateway")));
    for (int point = 1; point <= 3; ++point) {
        project->addDevice(server, new ActuatorDeviceProperties(
                                       Utilities::emtpyDeviceId(), 2003,
                                       DeviceAddress::defaultAddress().cloneWithPointId(point),
                                       QCoreApplication::translate("Devices", "Light %1").arg(point)));
    }
    project->clearChanges();
    return project;
}

// The file counts as valid when XmlSerializer::read returns a project; the unique_ptr deletes that
// project at once.
bool Configuration::isFileValid(const QString& path, QString* error)
{
    const std::unique_ptr<Configuration> project(Serialization::XmlSerializer::read(path, error));
    return project != nullptr;
}

void Configuration::generateNewId()
{
    m_id = QUuid::createUuid();
}

void Configuration::resetVersion()
{
    m_version = 0;
}

void Configuration::incrementVersion()
{
    ++m_version;
}

// Marks the project as having changes before the change is passed on to the base class.
void Configuration::registerChange(const ChangeArgs& args, BaseObservable* source)
{
    m_hasChanges = true;
    BaseObservable::registerChange(args, source);
}

// Gathers the page types of every device's type info, adding WebServers when any server exists. It
// then walks ConfigPage::allPageTypes, so each page appears once and in that fixed order.
QList<ConfigPage> Configuration::pages() const
{
    QSet<int> present;
    for (const auto& device : m_devices) {
        for (ConfigPage::PageType pageType : DeviceTypeTable::info(device->deviceType()).pageTypes)
            present.insert(pageType);
    }
    if (!m_webServers.empty())
        present.insert(ConfigPage::WebServers);

    QList<ConfigPage> result;
    for (ConfigPage::PageType pageType : ConfigPage::allPageTypes()) {
        if (present.contains(pageType))
            result.append(ConfigPage(pageType, pageType, ConfigPage::pageTypeName(pageType)));
    }
    return result;
}

QList<WebServerDeviceProperties*> Configuration::webServers() const
{
    QList<WebServerDeviceProperties*> list;
    list.reserve(int(m_webServers.size()));
    for (const auto& server : m_webServers)
        list.append(server.get());
    return list;
}

QList<BaseDeviceProperties*> Configuration::devices() const
{
    QList<BaseDeviceProperties*> list;
    list.reserve(int(m_devices.size()));
    for (const auto& device : m_devices)
        list.append(device.get());
    return list;
}

BaseDeviceProperties* Configuration::getDeviceById(int id) const
{
    return m_byId.value(id, nullptr);
}

WebServerDeviceProperties* Configuration::getWebServerById(int id) const
{
    const int index = indexOfServer(id);
    return index < 0 ? nullptr : m_webServers[size_t(index)].get();
}

int Configuration::getServerForDevice(int deviceId) const
{
    return m_serverOfDevice.value(deviceId, -1);
}

// The WebServers group lists servers, not devices. A serverId of -1 means all servers.
void Configuration::getDevicesByGroup(QList<BaseDeviceProperties*>& list,
                                      BaseDeviceProperties::DeviceGroup group, int serverId,
                                      bool clearList) const
{
    if (clearList)
        list.clear();
    if (group == BaseDeviceProperties::WebServers) {
        for (const auto& server : m_webServers) {
            if (serverId == -1 || server->id() == serverId)
                list.append(server.get());
        }
        return;
    }
    for (const auto& device : m_devices) {
        if (device->deviceGroup() != group)
            continue;
        if (serverId == -1 || m_serverOfDevice.value(device->id()) == serverId)
            list.append(device.get());
    }
}

// Takes ownership at once, so a null server adds nothing. An id that is not positive or already in
// use (by a device, a server or a reservation) is replaced by nextFreeId. For example, a server
// given id 0 in a project using ids 1 and 4 gets id 5.
int Configuration::addDevice(WebServerDeviceProperties* server)
{
    std::unique_ptr<WebServerDeviceProperties> owned(server);
    const int id = !owned || isIdInUse(owned->id()) || owned->id() <= 0 ? nextFreeId() : owned->id();
    if (!owned || id == Utilities::emtpyDeviceId())
        return Utilities::emtpyDeviceId();
    m_webServers.push_back(std::move(owned));
    adopt(server, id);
    registerChange(ChangeArgs(ChangeArgs::DeviceAdded, id), server);
    return id;
}

// The device is deleted and the empty id returned when it is null, when it is itself a server, or
// when serverId names no server.
int Configuration::addDevice(int serverId, BaseDeviceProperties* device)
{
    std::unique_ptr<BaseDeviceProperties> owned(device);
    if (!owned || owned->deviceGroup() == BaseDeviceProperties::WebServers
        || indexOfServer(serverId) < 0)
        return Utilities::emtpyDeviceId();
    const int id = isIdInUse(owned->id()) || owned->id() <= 0 ? nextFreeId() : owned->id();
    if (id == Utilities::emtpyDeviceId())
        return id;
    BaseDeviceProperties* added = owned.get();
    m_devices.push_back(std::move(owned));
    adopt(added, id);
    m_serverOfDevice.insert(id, serverId);
    registerChange(ChangeArgs(ChangeArgs::DeviceAdded, id), added);
    return id;
}

// The id is tried as a server first. In that case every device mapped to it is removed with its id
// and errors, and so are the kept elements of that server. Otherwise the id is tried as a device.
// Either way, one DeviceRemoved change with no source is registered for the given id.
bool Configuration::removeDevice(int id)
{
    const int serverIndex = indexOfServer(id);
    if (serverIndex >= 0) {
        const QList<int> owned = m_serverOfDevice.keys(id);
        for (int deviceId : owned) {
            m_devices.erase(m_devices.begin() + indexOfDevice(deviceId));
            m_serverOfDevice.remove(deviceId);
            forgetId(deviceId);
            m_errors.remove(deviceId);
        }
        m_webServers.erase(m_webServers.begin() + serverIndex);
        m_keptElements.removeIf([id](const KeptElement& kept) { return kept.serverId() == id; });
    } else {
        const int index = indexOfDevice(id);
        if (index < 0)
            return false;
        m_devices.erase(m_devices.begin() + index);
        m_serverOfDevice.remove(id);
    }
    forgetId(id);
    m_errors.remove(id);
    registerChange(ChangeArgs(ChangeArgs::DeviceRemoved, id), nullptr);
    return true;
}

// Reserving the kept element's id stops nextFreeId and addDevice from handing it out.
void Configuration::keepElement(const KeptElement& element)
{
    m_keptElements.append(element);
    m_reservedIds.insert(element.id());
}

// Swaps the positions of two devices or of two servers; a device and a server are never swapped.
// Moving an entry onto itself succeeds without registering a change.
bool Configuration::moveDevice(int id, int neighbourId)
{
    const int from = indexOfDevice(id);
    const int to = indexOfDevice(neighbourId);
    if (from >= 0 && to >= 0) {
        std::swap(m_devices[size_t(from)], m_devices[size_t(to)]);
    } else {
        const int serverFrom = indexOfServer(id);
        const int serverTo = indexOfServer(neighbourId);
        if (serverFrom < 0 || serverTo < 0)
            return false;
        std::swap(m_webServers[size_t(serverFrom)], m_webServers[size_t(serverTo)]);
    }
    if (id != neighbourId)
        registerChange(ChangeArgs(ChangeArgs::DeviceMoved, id), nullptr);
    return true;
}

int Configuration::soundSystemType(int serverId) const
{
    const WebServerDeviceProperties* server = getWebServerById(serverId);
    return server ? server->soundSystemType() : 0;
}

void Configuration::setSoundSystemType(int type, int serverId)
{
    if (WebServerDeviceProperties* server = getWebServerById(serverId))
        server->setSoundSystemType(type);
}

// An unknown server allows no sources. Otherwise type 0 allows 4 sources and any other type allows
// 8.
int Configuration::maxSoundSourcesCount(int serverId) const
{
    if (!getWebServerById(serverId))
        return 0;
    return soundSystemType(serverId) == 0 ? MAX_SOUND_SOURCES_BASIC : MAX_SOUND_SOURCES_ALL_AREAS;
}

// Sound sources and amplifiers take their address type from their server's sound system. A device
// with no server looks up server -1 and so gets the basic-system type.
int Configuration::deviceAddressType(const BaseDeviceProperties& device) const
{
    const bool allAreas = soundSystemType(getServerForDevice(device.id())) != 0;
    if (device.deviceGroup() == BaseDeviceProperties::SoundSources)
        return allAreas ? 14 : 13;
    if (device.deviceGroup() == BaseDeviceProperties::Amplifiers)
        return allAreas ? 16 : 15;
    return device.addressType();
}

void Configuration::clearDevicesErrors()
{
    m_errors.clear();
}

// Each id gets each error type at most once, in the order the types were first added.
void Configuration::addDevicesWithError(const QList<int>& ids, int errorType)
{
    for (int id : ids) {
        QList<int>& types = m_errors[id];
        if (!types.contains(errorType))
            types.append(errorType);
    }
}

QList<int> Configuration::deviceErrors(int id) const
{
    return m_errors.value(id);
}

QList<int> Configuration::devicesWithErrors() const
{
    QList<int> ids = m_errors.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Servers only get their descriptions cut and sanitized; devices go through the full
// sanitizeDevice.
void Configuration::sanitize(int maxDescriptionChars)
{
    for (const auto& server : m_webServers)
        server->setDescription(XmlText::sanitized(server->description().left(maxDescriptionChars)));
    for (const auto& device : m_devices)
        sanitizeDevice(*device, maxDescriptionChars);
}

int Configuration::nextFreeId() const
{
    // Above the highest id in use; from 1 upwards once the highest possible
    // id is taken (a file may hold any id).
    const int highest = highestId();
    // For example, with ids 3 and 7 in use, this loop returns 8. When INT_MAX is in use this loop
    // does nothing, and the next loop takes the lowest free id below the highest. The empty id
    // comes back only when every id from 1 up is taken.
    for (int id = highest; id < std::numeric_limits<int>::max();) {
        ++id;
        if (!isIdInUse(id))
            return id;
    }
    for (int id = 1; id < highest; ++id) {
        if (!isIdInUse(id))
            return id;
    }
    return Utilities::emtpyDeviceId();
}

int Configuration::highestId() const
{
    // Kept while ids are added, so that reading a project costs what its
    // devices do; scanned again only after the highest one was removed.
    if (!m_highestIdKnown) {
        // m_highestId and m_highestIdKnown are written from a const method, so they act as a
        // cache.
        m_highestId = 0;
        for (auto it = m_byId.constBegin(); it != m_byId.constEnd(); ++it)
            m_highestId = std::max(m_highestId, it.key());
        m_highestIdKnown = true;
    }
    return m_highestId;
}

void Configuration::forgetId(int id)
{
    m_byId.remove(id);
    // Removing an id below the highest leaves the cached value right. Removing the highest marks
    // it unknown, so the next highestId call scans again.
    if (m_highestIdKnown && id >= m_highestId)
        m_highestIdKnown = false;
}

bool Configuration::isIdInUse(int id) const
{
    // Reserved ids count as in use even though no object has them.
    return m_byId.contains(id) || m_reservedIds.contains(id);
}

int Configuration::indexOfDevice(int id) const
{
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i]->id() == id)
            return int(i);
    }
    return -1;
}

int Configuration::indexOfServer(int id) const
{
    for (size_t i = 0; i < m_webServers.size(); ++i) {
        if (m_webServers[i]->id() == id)
            return int(i);
    }
    return -1;
}

// The cached highest id is raised only while it is known, because an unknown value is rescanned
// anyway.
void Configuration::adopt(BaseDeviceProperties* device, int id)
{
    device->setId(id);
    device->setObserver(this);
    m_byId.insert(id, device);
    if (m_highestIdKnown)
        m_highestId = std::max(m_highestId, id);
}

} // namespace Corvane::Devices
