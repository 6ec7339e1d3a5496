/*
 * Builds a Configuration from project XML. read() checks the root, then readProject takes the id,
 * version and format and walks the gui and webserver children. Each webserver with a claimable id
 * becomes a gateway whose net address and devices follow. Each device is built by its type's group
 * and filled from its family's attributes and child elements; a type with no group is kept as raw
 * XML instead. m_xml, m_guard, m_ids and m_previousDeviceId are shared by every step of one read,
 * and any failure recorded in m_guard makes read() return null.
 */
#include "ProjectXmlReader.h"

#include "ActuatorDeviceProperties.h"
#include "AmplifierDeviceProperties.h"
#include "Configuration.h"
#include "DeviceTypeTable.h"
#include "EnergyDeviceProperties.h"
#include "LoadDeviceProperties.h"
#include "ScenarioDeviceProperties.h"
#include "SensorDeviceProperties.h"
#include "ShutterDeviceProperties.h"
#include "SoundSourceDeviceProperties.h"
#include "ThermoregulationDeviceProperties.h"
#include "XmlReadLimits.h"
#include "XmlSerializer.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace Corvane::Devices::Serialization {

const QString ProjectXmlReader::ROOT_ELEMENT = QStringLiteral("project");

namespace {

using L = XmlReadLimits;

} // namespace

std::unique_ptr<Configuration> ProjectXmlReader::read(const QByteArray& data)
{
    // Both the guard and the claimed ids are reset, so one reader can serve several reads without
    // ids of an earlier file counting as duplicates.
    m_guard.start(data);
    m_ids.clear();

    // No fresh id is generated: the id must come from the file, and readProject fails when it is
    // null.
    auto project = std::make_unique<Configuration>(false);
    if (m_guard.enterRoot(ROOT_ELEMENT, QT_TRANSLATE_NOOP("Devices", "The file is not a project.")))
        readProject(*project);
    // Whatever was built is dropped on any recorded failure, so a caller never gets a partly read
    // project.
    if (m_guard.hasFailed())
        return nullptr;
    // Adding gateways and devices marks the project changed; a project just read counts as
    // unchanged.
    project->clearChanges();
    return project;
}

void ProjectXmlReader::readProject(Configuration& project)
{
    // A missing format counts as the current one, so older files without it still read; only a
    // value above FORMAT_VERSION is refused, and only while the reader has no error.
    const int format = L::intAttribute(m_xml, QStringLiteral("format"), XmlSerializer::FORMAT_VERSION);
    if (!m_xml.hasError() && format > XmlSerializer::FORMAT_VERSION) {
        m_guard.fail(QCoreApplication::translate("Devices", "The project was written by a newer version of the program."));
        return;
    }
    // A missing or unparsable id gives a null QUuid.
    const QUuid id(m_xml.attributes().value(QStringLiteral("id")).toString());
    if (id.isNull()) {
        m_guard.fail(QCoreApplication::translate("Devices", "The project has no valid id."));
        return;
    }
    project.setId(id);
    project.setVersion(L::intAttribute(m_xml, QStringLiteral("version"), 0));

    // Unknown children are skipped whole, and the loop stops at the first reader error.
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("gui"))
            readGui(project);
        else if (m_xml.name() == QLatin1String("webserver"))
            readWebServer(project);
        else
            m_xml.skipCurrentElement();
    }
    m_guard.finish();
}

void ProjectXmlReader::readGui(Configuration& project)
{
    GuiProperties& gui = project.guiProperties();
    gui.setLanguage(L::textAttribute(m_xml, QStringLiteral("language"), gui.language()));
    // Any value but 1, e.g. 2 or a missing attribute, becomes 0.
    gui.setTemperatureUnit(L::intAttribute(m_xml, QStringLiteral("temperatureUnit"), 0) == 1 ? 1 : 0);
    m_xml.skipCurrentElement();
}

void ProjectXmlReader::readWebServer(Configuration& project)
{
    const int id = L::intAttribute(m_xml, QStringLiteral("id"), 0);
    // The gateway's id is claimed in the same set as device ids, so a gateway and a device cannot
    // share one.
    if (m_xml.hasError() || !claimId(id))
        return;
    // The network address starts out default; a net child replaces it below.
    auto* server = new WebServerDeviceProperties(
        id, DeviceNetworkAddress(), L::textAttribute(m_xml, QStringLiteral("description")),
        L::boolAttribute(m_xml, QStringLiteral("viewer"), true));
    server->setSoundSystemType(L::intAttribute(m_xml, QStringLiteral("soundSystemType"), 0));
    // The project owns the gateway from here on; server still points at it for the net child.
    project.addDevice(server);
    // Reset per gateway, so a kept device that comes first on its gateway records 0 as its
    // predecessor.
    m_previousDeviceId = 0;

    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("net")) {
            const DeviceNetworkAddress defaults;
            // Missing attributes keep the values of a default address; an address type other than
            // 1 becomes 0. A later net element replaces an earlier one.
            server->setNetAddress(DeviceNetworkAddress(
                L::intAttribute(m_xml, QStringLiteral("type"), defaults.ipAddressType()) == 1 ? 1 : 0,
                L::textAttribute(m_xml, QStringLiteral("ip"), defaults.ip()),
                L::intAttribute(m_xml, QStringLiteral("uc"), defaults.uc()),
                L::textAttribute(m_xml, QStringLiteral("password"), defaults.password()),
                L::intAttribute(m_xml, QStringLiteral("port"), defaults.port()),
                L::intAttribute(m_xml, QStringLiteral("fc"), defaults.fc())));
            m_xml.skipCurrentElement();
        } else if (m_xml.name() == QLatin1String("device")) {
            readDevice(project, id);
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

void ProjectXmlReader::readDevice(Configuration& project, int serverId)
{
    const int id = L::intAttribute(m_xml, QStringLiteral("id"), 0);
    // All attributes are read while the reader still stands on the start element, before anything
    // moves it on.
    const int type = L::intAttribute(m_xml, QStringLiteral("type"), 0);
    const QString description = L::textAttribute(m_xml, QStringLiteral("description"));
    // The id is claimed even for a type that ends up kept, so kept devices also take part in the
    // duplicate check.
    if (m_xml.hasError() || !claimId(id))
        return;
    // Held by unique_ptr so that a reader error below deletes the device; it is released only into
    // addDevice.
    std::unique_ptr<BaseDeviceProperties> device(createDevice(id, type, description));
    if (!device) {
        keepDevice(project, serverId, id, type, description);
        return;
    }
    readFamilyAttributes(*device);
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("address"))
            device->setAddress(readAddress());
        else
            readFamilyElement(*device);
    }
    // m_previousDeviceId takes the id the project assigned, so later kept devices are placed after
    // the device as stored. A kept device does not update it: consecutive kept devices share one
    // predecessor and keep their order through keptElements.
    if (!m_xml.hasError())
        m_previousDeviceId = project.addDevice(serverId, device.release());
}

void ProjectXmlReader::keepDevice(Configuration& project, int serverId, int id, int type,
                                  const QString& description)
{
    // Taken before currentElementXml moves the reader past the element.
    const qint64 line = m_xml.lineNumber();
    const QString xml = currentElementXml();
    // On a reader error nothing is kept.
    if (m_xml.hasError())
        return;
    Log::Logger(Log::Logger::Warning) << Q_FUNC_INFO << " keeping device " << qint64(id) << " of unknown type "
                                      << qint64(type) << " (line " << line << ") as read";
    project.keepElement(KeptElement(serverId, m_previousDeviceId, line, id, type, description, xml));
}

// The current element with its attributes and children as XML text, leaving
// the reader at its end. Indentation is left out: the writer indents anew.
QString ProjectXmlReader::currentElementXml()
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    // Counts nesting: for <device><address/></device> the depth goes 1, 2, 1, 0, and the loop
    // stops on the device's own end token. This leaves the reader where skipCurrentElement would,
    // so the caller's readNextStartElement loop carries on. An invalid token also stops it.
    int depth = 0;
    do {
        if (m_xml.isStartElement())
            ++depth;
        else if (m_xml.isEndElement())
            --depth;
        if (!m_xml.isWhitespace())
            writer.writeCurrentToken(m_xml);
    } while (depth > 0 && m_xml.readNext() != QXmlStreamReader::Invalid);
    return xml;
}

BaseDeviceProperties* ProjectXmlReader::createDevice(int id, int type, const QString& description)
{
    // Every device starts at the default address; an address child replaces it.
    const DeviceAddress address = DeviceAddress::defaultAddress();
    // A gateway type or a type of no group yields null, so such a device is kept as raw XML
    // instead of being built.
    switch (DeviceTypeTable::group(type)) {
    case BaseDeviceProperties::Lights:
        return new ActuatorDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::Automation:
        return new ShutterDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::Scenarios:
        return new ScenarioDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::Thermoregulation:
        return new ThermoregulationDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::Sensors:
        return new SensorDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::SoundSources:
        return new SoundSourceDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::Amplifiers:
        return new AmplifierDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::Energy:
        return new EnergyDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::Load:
        return new LoadDeviceProperties(id, type, address, description);
    case BaseDeviceProperties::WebServers:
    case BaseDeviceProperties::NoGroup:
        break;
    }
    return nullptr;
}

void ProjectXmlReader::readFamilyAttributes(BaseDeviceProperties& device)
{
    // Only the first matching family is filled. Missing attributes keep the object's current
    // values, except the flags, which fall back to false.
    if (auto* scenario = dynamic_cast<ScenarioDeviceProperties*>(&device)) {
        scenario->setScenarioNumber(L::intAttribute(m_xml, QStringLiteral("number"), scenario->scenarioNumber()));
        scenario->setLevel(L::intAttribute(m_xml, QStringLiteral("level"), scenario->level()));
    } else if (auto* thermo = dynamic_cast<ThermoregulationDeviceProperties*>(&device)) {
        thermo->setHasFancoil(L::boolAttribute(m_xml, QStringLiteral("fancoil"), false));
        thermo->setShowOffCommand(L::boolAttribute(m_xml, QStringLiteral("showOff"), false));
        thermo->setMinTemperature(L::doubleAttribute(m_xml, QStringLiteral("min"), thermo->minTemperature()));
        thermo->setMaxTemperature(L::doubleAttribute(m_xml, QStringLiteral("max"), thermo->maxTemperature()));
        thermo->setStep(L::doubleAttribute(m_xml, QStringLiteral("step"), thermo->step()));
        thermo->setSwingPresence(L::boolAttribute(m_xml, QStringLiteral("swing"), false));
        // Emptied so that the mode elements build the list from nothing.
        thermo->setAirConditioningModes({});
    } else if (auto* meter = dynamic_cast<EnergyDeviceProperties*>(&device)) {
        meter->setMeasurementUnit(L::intAttribute(m_xml, QStringLiteral("unit"), meter->measurementUnit()));
        // Any value but 1 becomes 0.
        meter->setEnergyDeviceType(L::intAttribute(m_xml, QStringLiteral("energyType"), 0) == 1 ? 1 : 0);
    } else if (auto* load = dynamic_cast<LoadDeviceProperties*>(&device)) {
        load->setHasCentralUnit(L::boolAttribute(m_xml, QStringLiteral("centralUnit"), true));
    }
}

void ProjectXmlReader::readFamilyElement(BaseDeviceProperties& device)
{
    const QStringView name = m_xml.name();
    auto* scenario = dynamic_cast<ScenarioDeviceProperties*>(&device);
    auto* thermo = dynamic_cast<ThermoregulationDeviceProperties*>(&device);
    auto* economic = dynamic_cast<EconomicDeviceProperties*>(&device);

    if (scenario && name == QLatin1String("item")) {
        readScenarioItem(*scenario);
    } else if (thermo && (name == QLatin1String("off") || name == QLatin1String("command"))) {
        readCommand(*thermo, name == QLatin1String("off"));
    } else if (thermo && (name == QLatin1String("mode") || name == QLatin1String("fan"))) {
        const bool isMode = name == QLatin1String("mode");
        // Each mode or fan element adds one value, and a repeated one is ignored: modes 2, 3, 2
        // give [2, 3]. The cap is checked before the duplicate test, so even a repeated value
        // fails once the list holds MAX_LIST_ITEMS.
        QList<int> values = isMode ? thermo->airConditioningModes() : thermo->fanSettings();
        const int value = L::intElementText(m_xml);
        if (values.size() >= L::MAX_LIST_ITEMS)
            m_guard.fail(QCoreApplication::translate("Devices", "The file holds too many values in a list."));
        else if (!values.contains(value))
            values.append(value);
        if (isMode)
            thermo->setAirConditioningModes(values);
        else
            thermo->setFanSettings(values);
    } else if (economic && name == QLatin1String("economic")) {
        economic->setIsEconomicEvaluationEnabled(L::boolAttribute(m_xml, QStringLiteral("enabled"), false));
        economic->setCurrency(L::intAttribute(m_xml, QStringLiteral("currency"), 0));
        economic->setTariff(L::doubleAttribute(m_xml, QStringLiteral("tariff"), 0.0));
        // Only the attributes are read; any children are skipped.
        m_xml.skipCurrentElement();
    } else {
        m_xml.skipCurrentElement();
    }
}

void ProjectXmlReader::readScenarioItem(ScenarioDeviceProperties& scenario)
{
    // The kind picks one of four slots; an item of an unknown kind is read and then dropped, and a
    // later item of the same kind replaces an earlier one.
    const QString kind = L::textAttribute(m_xml, QStringLiteral("kind"));
    const bool presence = L::boolAttribute(m_xml, QStringLiteral("presence"), false);
    const auto cenType = L::intAttribute(m_xml, QStringLiteral("cen"), 0) == 1
        ? ScheduledScenarioItem::CenPlus
        : ScheduledScenarioItem::Cen;
    const int button = L::intAttribute(m_xml, QStringLiteral("button"), 0);
    DeviceAddress address = DeviceAddress::defaultAddress();
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("address"))
            address = readAddress();
        else
            m_xml.skipCurrentElement();
    }
    const ScheduledScenarioItem item(presence, cenType, button, address);
    // setItems takes all four at once, so the current items are copied and only the chosen one is
    // replaced.
    ScheduledScenarioItem enable = scenario.enableItem();
    ScheduledScenarioItem disable = scenario.disableItem();
    ScheduledScenarioItem start = scenario.startItem();
    ScheduledScenarioItem stop = scenario.stopItem();
    if (kind == QLatin1String("enable"))
        enable = item;
    else if (kind == QLatin1String("disable"))
        disable = item;
    else if (kind == QLatin1String("start"))
        start = item;
    else if (kind == QLatin1String("stop"))
        stop = item;
    scenario.setItems(enable, disable, start, stop);
}

void ProjectXmlReader::readCommand(ThermoregulationDeviceProperties& thermo, bool isOffCommand)
{
    const int id = L::intAttribute(m_xml, QStringLiteral("id"), ThermoregulationCommandProperties::EMPTY_ID);
    const QString description = L::textAttribute(m_xml, QStringLiteral("description"));
    // Without an address child the command keeps a default-constructed address.
    DeviceAddress address;
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("address"))
            address = readAddress();
        else
            m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        return;
    // The off command has a fixed slot, so its id attribute is not used, and a second off element
    // overwrites the first.
    if (isOffCommand) {
        thermo.offCommand().setAddress(address);
        thermo.offCommand().setDescription(description);
        return;
    }
    // Ids at or below OFF_COMMAND_ID are refused together with ids already present on this device.
    if (id <= ThermoregulationDeviceProperties::OFF_COMMAND_ID || thermo.getCommand(id)) {
        m_guard.fail(QCoreApplication::translate("Devices", "A device holds two commands with the same id."));
        return;
    }
    // Each command counts toward the guard's limit on items; a refusal stops it here.
    if (!m_guard.countItem())
        return;
    // EMPTY_ID from addCommand means the device would not take another command.
    if (thermo.addCommand(new ThermoregulationCommandProperties(address, description, id))
        == ThermoregulationCommandProperties::EMPTY_ID)
        m_guard.fail(QCoreApplication::translate("Devices", "A device holds more commands than allowed."));
}

DeviceAddress ProjectXmlReader::readAddress()
{
    // Missing attributes become EMPTY_INT_VALUE, except pul, which becomes 0.
    const int area = L::intAttribute(m_xml, QStringLiteral("a"), DeviceAddress::EMPTY_INT_VALUE);
    const int point = L::intAttribute(m_xml, QStringLiteral("pl"), DeviceAddress::EMPTY_INT_VALUE);
    const int level = L::intAttribute(m_xml, QStringLiteral("level"), DeviceAddress::EMPTY_INT_VALUE);
    const int interface = L::intAttribute(m_xml, QStringLiteral("interface"), DeviceAddress::EMPTY_INT_VALUE);
    const int pul = L::intAttribute(m_xml, QStringLiteral("pul"), 0);
    QList<int> groups;
    while (!m_xml.hasError() && m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("group")) {
            m_xml.skipCurrentElement();
            continue;
        }
        const int group = L::intElementText(m_xml);
        // Checked before the append: the group after MAX_LIST_ITEMS fails the read and ends the
        // loop, and the groups gathered so far are returned but never used, since read() then
        // returns null.
        if (groups.size() >= L::MAX_LIST_ITEMS) {
            m_guard.fail(QCoreApplication::translate("Devices", "The file holds too many values in a list."));
            break;
        }
        groups.append(group);
    }
    return DeviceAddress(area, point, level, interface, pul, groups);
}

bool ProjectXmlReader::claimId(int id)
{
    // A missing id reads as 0 and is refused here.
    if (id <= 0) {
        m_guard.fail(QCoreApplication::translate("Devices", "A device has no valid id."));
        return false;
    }
    // m_ids spans every gateway and device of the file.
    if (m_ids.contains(id)) {
        m_guard.fail(QCoreApplication::translate("Devices", "Two devices have the same id %1.").arg(id));
        return false;
    }
    m_ids.insert(id);
    // Even a valid, new id ends the read when the guard refuses another item.
    return m_guard.countItem();
}

} // namespace Corvane::Devices::Serialization
