/*
 * Checks a loaded project and appends each problem it finds to a caller's list as a
 * ValidationItem, either a warning or an error. validate is the entry point: it builds one
 * DeviceLocator over the project, which names devices in findings, then runs the gateway,
 * per-device, kept-element, limit, sound-system and shared-address passes in that fixed order. The
 * passes share only the items list and only append to it; none reads another's findings. validate
 * then scans just the items added during its own call to decide its result. issues and isValid
 * wrap validate: issues folds the findings into bits, and isValid first reads the project from a
 * file.
 */
#include "ConfigurationValidator.h"

#include "ConfigUtilities.h"
#include "Configuration.h"
#include "DeviceLocator.h"
#include "DeviceTypeTable.h"
#include "EnergyDeviceProperties.h"
#include "ScenarioDeviceProperties.h"
#include "ThermoregulationDeviceProperties.h"
#include "WebServerDeviceProperties.h"
#include "addressverification/AddressVerifier.h"
#include "serialization/XmlSerializer.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <map>
#include <memory>

namespace Corvane::Devices::Validation {

// These are separate bits, so issues() can return both ORed together: 3 means errors and warnings
// were both found.
const int ConfigurationValidator::HAS_WARNINGS = 0x1;
const int ConfigurationValidator::HAS_ERRORS = 0x2;
// validateLimits compares this with the count of devices in each device group; more than this, for
// example 501, is an error.
const int ConfigurationValidator::DEFAULT_MAX_DEVICES_PER_TYPE = 500;
// This is taken from Configuration, so by default the warning threshold is the value Configuration
// declares for descriptions.
const int ConfigurationValidator::DEFAULT_MAX_DESCRIPTION_CHARS = Configuration::MAX_DESCRIPTION_CHARS;

namespace {

using AddressVerification::AddressVerifier;

// Records an error about a single device: the locator turns problem into a finding that names the
// device, and the item carries only that device's id.
void addError(QList<ValidationItem>& items, const DeviceLocator& locator, const BaseDeviceProperties& device,
              const QString& problem, int errorType)
{
    items.append(ValidationItem(ValidationItem::Error, locator.finding(device, problem), {device.id()}, errorType));
}

// Same as addError but files a warning, which never makes validate return false.
void addWarning(QList<ValidationItem>& items, const DeviceLocator& locator, const BaseDeviceProperties& device,
                const QString& problem, int errorType)
{
    items.append(ValidationItem(ValidationItem::Warning, locator.finding(device, problem), {device.id()}, errorType));
}

// The address space a device's messages are addressed in. Lights,
// automation, sensors, amplifiers, meters and loads each have a system of
// their own (their group). Scenarios and thermoregulation devices write their
// addresses each in a form of their own (scenario module, Scenario PLUS;
// probe, external probe, basic or advanced air conditioner), except the two
// kinds of zone, which are both known by their zone number.
int addressFamily(const BaseDeviceProperties& device)
{
    // Scenario and thermoregulation devices each form their own family by returning their device
    // type; every other device's family is its group value. Type 8004 is folded into 8003, so two
    // such devices with the same gateway and address get the same key and are reported as shared.
    switch (device.deviceGroup()) {
    case BaseDeviceProperties::Scenarios:
        return device.deviceType();
    case BaseDeviceProperties::Thermoregulation:
        return device.deviceType() == 8004 ? 8003 : device.deviceType();
    default:
        return device.deviceGroup();
    }
}

// What identifies a device on the bus: its gateway, its address family and
// address (PUL and groups aside) and, for scenarios run by a scenario module,
// the scenario number.
using AddressKey = std::array<int, 7>;

// Two devices collide only when all seven fields match. PUL and groups are left out, so devices
// that differ only there still collide. Non-scenario devices put 0 in the scenario slot, which
// makes that slot neutral among them.
AddressKey addressKey(int serverId, const BaseDeviceProperties& device)
{
    const DeviceAddress address = device.address();
    const auto* scenario = dynamic_cast<const ScenarioDeviceProperties*>(&device);
    return {serverId, addressFamily(device), scenario ? scenario->scenarioNumber() : 0,
            address.area(), address.point(), address.level(), address.interface()};
}

// "A", "A and B", "A, B and C".
QString joinedNames(const QStringList& names)
{
    // With no names the join yields an empty string, and with one name it yields the name itself;
    // no translation is asked for in either case.
    if (names.size() < 2)
        return names.join(QString());
    // All names but the last are joined by commas, and the last is added through the translated
    // pattern: [A, B, C] gives "A, B" and "C", hence "A, B and C".
    return QCoreApplication::translate("Devices", "%1 and %2").arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

// The devices of ids as named in a sentence, in the order given.
QStringList deviceNames(const Configuration& project, const DeviceLocator& locator, const QList<int>& ids)
{
    QStringList names;
    names.reserve(ids.size());
    for (int id : ids) {
        // An id without a device still adds an empty name, so names stay aligned with ids and a
        // finding still lists the right count.
        const BaseDeviceProperties* device = project.getDeviceById(id);
        names << (device ? locator.name(*device) : QString());
    }
    return names;
}

// Appends id to the group of key, a new group coming last; for the few
// groups of gateways, areas and pages that a finding lists in the order met.
template<typename Key>
void groupedIn(QList<QPair<Key, QList<int>>>& groups, const Key& key, int id)
{
    // A linear search over the groups so far is cheap for the few keys expected, and it keeps
    // insertion order. Keys are compared with ==, so QString keys match by content.
    for (auto& group : groups) {
        if (group.first == key) {
            group.second.append(id);
            return;
        }
    }
    // A key not seen yet starts a new group at the end, holding just this id.
    groups.append({key, {id}});
}

QString normalizedIp(const QString& ip)
{
    QStringList parts;
    for (const QString& part : ip.split(QLatin1Char('.')))
        parts << QString::number(part.trimmed().toInt());
    return parts.join(QLatin1Char('.'));
}

bool isUcSet(int uc)
{
    // Both the declared default and any negative value count as unset; any value of 0 or above
    // other than the default counts as set.
    return uc != DeviceNetworkAddress::UC_DEFAULT_VALUE && uc >= 0;
}

bool isPasswordValid(const QString& password)
{
    // The pattern is built once and reused across calls. It is anchored at both ends, so "12345"
    // passes while "1234" and "12a45" fail.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{5,9}$"));
    return digits.match(password).hasMatch();
}

} // namespace

bool ConfigurationValidator::validate(const Configuration* project, QList<ValidationItem>& items,
                                      int maxDevicesPerType, int maxDescriptionChars)
{
    // A null project appends nothing and fails.
    if (!project)
        return false;
    // items may already hold the caller's entries, so this remembers where this call's findings
    // start; only those appended here decide the result.
    const int firstNew = items.size();
    // One locator serves every pass, so each finding names devices the same way.
    const DeviceLocator locator(*project);
    // Gateways come first, so their findings lead the list; gateway descriptions are then checked
    // in their own loop.
    validateWebServers(*project, locator, items);
    for (const WebServerDeviceProperties* server : project->webServers())
        warnOfLongDescriptions(locator, *server, items, maxDescriptionChars);
    // Each device's own checks are followed at once by its description check, so its findings stay
    // together.
    for (const BaseDeviceProperties* device : project->devices()) {
        validateDevice(*project, locator, *device, items);
        warnOfLongDescriptions(locator, *device, items, maxDescriptionChars);
    }
    // The project-wide passes run only after every device has been checked individually.
    reportKeptElements(*project, items);
    validateLimits(*project, items, maxDevicesPerType);
    validateSoundSystems(*project, locator, items);
    validateDuplicateAddresses(*project, locator, items);
    // Warnings alone still let the project pass; a single error among the new items is enough to
    // fail.
    for (int i = firstNew; i < items.size(); ++i) {
        if (items.at(i).itemType() == ValidationItem::Error)
            return false;
    }
    return true;
}

// Runs validate with the default limits and ORs one bit per finding, so an empty list gives 0.
int ConfigurationValidator::issues(const Configuration* project)
{
    QList<ValidationItem> items;
    // A null project counts as having errors here, whereas validate just returns false for it.
    if (!project)
        return HAS_ERRORS;
    // The return value is not needed, since the bits are taken from the items themselves.
    ConfigurationValidator::validate(project, items);
    int result = 0;
    for (const ValidationItem& item : items)
        result |= item.itemType() == ValidationItem::Error ? HAS_ERRORS : HAS_WARNINGS;
    return result;
}

QString ConfigurationValidator::configurationHasErrorsMessage()
{
    return QCoreApplication::translate("Devices", "The project contains errors and cannot be used. "
              "Open it in the Configurator to correct them.");
}

bool ConfigurationValidator::isValid(const QString& path, QString* error)
{
    // The project lives only for this call; the unique_ptr frees it on every return.
    const std::unique_ptr<Configuration> project(Serialization::XmlSerializer::read(path, error));
    // The error out-parameter was handed to the reader; nothing is added to it here.
    if (!project)
        return false;
    QList<ValidationItem> items;
    // A project with only warnings is valid, and warnings never reach the error text.
    if (ConfigurationValidator::validate(project.get(), items))
        return true;
    // The error text is the fixed message followed by each error finding on its own line, in the
    // order validate produced them.
    if (error) {
        QStringList errors;
        for (const ValidationItem& item : items) {
            if (item.itemType() == ValidationItem::Error)
                errors << item.itemString();
        }
        *error = configurationHasErrorsMessage() + QLatin1Char('\n') + errors.join(QLatin1Char('\n'));
    }
    return false;
}

bool ConfigurationValidator::isIpAddressValid(const QString& ip)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const QString trimmed = part.trimmed();
        const int value = trimmed.toInt(&ok);
        // The length cap also rejects padding beyond three characters, such as "0010". The sign
        // checks are needed because toInt accepts "+1" and "-0".
        if (!ok || trimmed.isEmpty() || trimmed.size() > 3 || value < 0 || value > 255
            || trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')))
            return false;
    }
    return true;
}

void ConfigurationValidator::reportKeptElements(const Configuration& project, QList<ValidationItem>& items)
{
    // Each kept element gives one warning with an empty id list, so the finding points at no
    // device.
    for (const KeptElement& kept : project.keptElements()) {
        const QString text = QCoreApplication::translate(
            "Devices", "The device \"%1\" (id %2) on line %3 is of a type this version does not know (%4): "
                       "it cannot be edited and is saved back unchanged.")
                                 .arg(kept.description())
                                 .arg(kept.id())
                                 .arg(kept.line())
                                 .arg(kept.type());
        items.append(ValidationItem(ValidationItem::Warning, text, {}, ValidationItem::UnknownDeviceKept));
    }
}

// A save keeps the first maxDescriptionChars characters of each description:
// the user hears of it before.
void ConfigurationValidator::warnOfLongDescriptions(const DeviceLocator& locator, const BaseDeviceProperties& device,
                                                    QList<ValidationItem>& items, int maxDescriptionChars)
{
    // The size is compared in QString units; a description exactly at the limit passes.
    if (device.description().size() > maxDescriptionChars)
        addWarning(items, locator, device,
                   QCoreApplication::translate("Devices", "the description is longer than %1 characters: the next "
                                                          "save keeps only its first %1.")
                       .arg(maxDescriptionChars),
                   ValidationItem::DescriptionTooLong);
    // Only thermoregulation devices have commands: the cast is asked of them
    // alone, as a project's validation runs at every edit.
    const auto* thermo = device.deviceGroup() == BaseDeviceProperties::Thermoregulation
        ? dynamic_cast<const ThermoregulationDeviceProperties*>(&device)
        : nullptr;
    if (!thermo)
        return;
    // Each over-long command description is reported against its thermoregulation device, with the
    // command named in the text, since a finding carries device ids only.
    for (const ThermoregulationCommandProperties* command : thermo->commands()) {
        if (command->description().size() > maxDescriptionChars)
            addWarning(items, locator, device,
                       QCoreApplication::translate("Devices", "the description of the command \"%1\" is longer "
                                                              "than %2 characters: the next save keeps only its "
                                                              "first %2.")
                           .arg(command->description(), QString::number(maxDescriptionChars)),
                       ValidationItem::DescriptionTooLong);
    }
}

void ConfigurationValidator::validateWebServers(const Configuration& project, const DeviceLocator& locator,
                                                QList<ValidationItem>& items)
{
    const QList<WebServerDeviceProperties*> servers = project.webServers();
    // A missing gateway is only a warning, and all the per-gateway checks below are skipped.
    if (servers.isEmpty()) {
        items.append(ValidationItem(ValidationItem::Warning, QCoreApplication::translate("Devices", "The project has no gateway."), {},
                                    ValidationItem::NoWebServer));
        return;
    }
    // Keyed in the order the gateways first use an address, so that the
    // findings follow the plant list. An address not set is no address:
    // each gateway without one has its own finding, none is shared.
    QList<QPair<QString, QList<int>>> byIp;
    QList<QPair<int, QList<int>>> byUc;
    for (const WebServerDeviceProperties* server : servers) {
        // The per-gateway checks run inside this loop, so each gateway's own findings come before
        // any duplicate findings.
        validateWebServer(locator, *server, items);
        const DeviceNetworkAddress net = server->networkAddress();
        // Only static addresses that parse are grouped, and they are normalized first so that
        // zero-padded spellings collide. An invalid or default address is reported by
        // validateWebServer instead and kept out of the groups.
        if (net.ipAddressType() == DeviceNetworkAddress::StaticIp && isIpAddressValid(net.ip())) {
            const QString ip = normalizedIp(net.ip());
            if (ip != DeviceNetworkAddress::IP_DEFAULT_VALUE)
                groupedIn(byIp, ip, server->id());
        } else if (net.ipAddressType() == DeviceNetworkAddress::DynamicIp && isUcSet(net.uc())) {
            groupedIn(byUc, net.uc(), server->id());
        }
    }
    for (const auto& [ip, ids] : std::as_const(byIp)) {
        if (ids.size() > 1)
            items.append(ValidationItem(ValidationItem::Error,
                                        QCoreApplication::translate("Devices", "Several gateways use the IP address %1: %2.")
                                            .arg(ip, joinedNames(deviceNames(project, locator, ids))),
                                        ids, ValidationItem::DuplicateIp));
    }
    // Shared codes are filed under the InvalidUc type, the same type used for an unset code.
    for (const auto& [uc, ids] : std::as_const(byUc)) {
        if (ids.size() > 1)
            items.append(ValidationItem(ValidationItem::Error,
                                        QCoreApplication::translate("Devices", "Several gateways use the univocal code %1: %2.")
                                            .arg(QString::number(uc), joinedNames(deviceNames(project, locator, ids))),
                                        ids, ValidationItem::InvalidUc));
    }
}

void ConfigurationValidator::validateWebServer(const DeviceLocator& locator, const WebServerDeviceProperties& server,
                                               QList<ValidationItem>& items)
{
    const DeviceNetworkAddress net = server.networkAddress();
    // A static gateway needs a parseable, non-default IP; any other address type falls through to
    // the univocal code check, whichever type it is.
    if (net.ipAddressType() == DeviceNetworkAddress::StaticIp) {
        if (!isIpAddressValid(net.ip()))
            addError(items, locator, server, QCoreApplication::translate("Devices", "the IP address \"%1\" is not valid.").arg(net.ip()),
                     ValidationItem::InvalidIp);
        else if (normalizedIp(net.ip()) == DeviceNetworkAddress::IP_DEFAULT_VALUE)
            addError(items, locator, server, QCoreApplication::translate("Devices", "the IP address is not set."), ValidationItem::InvalidIp);
    } else if (!isUcSet(net.uc())) {
        addError(items, locator, server, QCoreApplication::translate("Devices", "the univocal code is not set."), ValidationItem::InvalidUc);
    }
    // The password is checked whatever the address type.
    if (!isPasswordValid(net.password()))
        addError(items, locator, server, QCoreApplication::translate("Devices", "the password must have 5 to 9 digits."),
                 ValidationItem::InvalidPassword);
    // A description of only whitespace counts as empty, and this is only a warning.
    if (server.description().trimmed().isEmpty())
        addWarning(items, locator, server, QCoreApplication::translate("Devices", "the description is empty."), ValidationItem::EmptyDescription);
}

void ConfigurationValidator::validateDevice(const Configuration& project, const DeviceLocator& locator,
                                            const BaseDeviceProperties& device,
                                            QList<ValidationItem>& items)
{
    if (device.description().trimmed().isEmpty())
        addWarning(items, locator, device, QCoreApplication::translate("Devices", "the description is empty."), ValidationItem::EmptyDescription);
    // The address type is asked of the project for this device and passed to the verifier.
    const int addressType = project.deviceAddressType(device);
    // The base address is verified with PUL set to 0 and groups removed, so neither can fail this
    // check; groups are checked separately below.
    if (!AddressVerifier::isValid(device.address().cloneWithPulAndGroups(0, {}), addressType))
        addError(items, locator, device, QCoreApplication::translate("Devices", "the address is not valid."), ValidationItem::InvalidAddress);
    // Only the first out-of-range group is reported, which avoids one error per bad group; the
    // group count check below still runs.
    for (int group : device.address().groups()) {
        if (group < DeviceAddress::MIN_GROUP || group > DeviceAddress::MAX_GROUP) {
            addError(items, locator, device, QCoreApplication::translate("Devices", "the group %1 is not valid.").arg(group),
                     ValidationItem::InvalidAddress);
            break;
        }
    }
    if (device.address().groups().size() > DeviceAddress::MAX_GROUPS_COUNT)
        addError(items, locator, device, QCoreApplication::translate("Devices", "the device belongs to more than %1 groups.").arg(DeviceAddress::MAX_GROUPS_COUNT),
                 ValidationItem::InvalidAddress);

    // At most one of these three branches runs, chosen by the device's dynamic type.
    if (const auto* scenario = dynamic_cast<const ScenarioDeviceProperties*>(&device)) {
        validateScenario(locator, *scenario, items);
    } else if (const auto* thermo = dynamic_cast<const ThermoregulationDeviceProperties*>(&device)) {
        validateThermoregulation(locator, *thermo, items);
    } else if (const auto* meter = dynamic_cast<const EnergyDeviceProperties*>(&device)) {
        if (!EnergyDeviceProperties::allowedUnitsForDeviceType(meter->deviceType()).contains(meter->measurementUnit()))
            addError(items, locator, device, QCoreApplication::translate("Devices", "the unit does not suit the meter."), ValidationItem::ValueOutOfRange);
    }
    // The tariff check stands apart from the chain above, so it also applies to a device that
    // matched one of those branches if that device is economic too.
    const auto* economic = dynamic_cast<const EconomicDeviceProperties*>(&device);
    if (economic && !EconomicDeviceProperties::isTariffValid(economic->tariff()))
        addError(items, locator, device, QCoreApplication::translate("Devices", "the tariff is out of range."), ValidationItem::ValueOutOfRange);
}

void ConfigurationValidator::validateScenario(const DeviceLocator& locator, const ScenarioDeviceProperties& scenario,
                                              QList<ValidationItem>& items)
{
    // Type 1002 has its scenario number checked and type 1003 its level; both bounds are
    // inclusive.
    if (scenario.deviceType() == 1002
        && (scenario.scenarioNumber() < ScenarioDeviceProperties::MIN_SCENARIO_NUMBER
            || scenario.scenarioNumber() > ScenarioDeviceProperties::MAX_SCENARIO_NUMBER))
        addError(items, locator, scenario, QCoreApplication::translate("Devices", "the scenario number must be between %1 and %2.")
                                      .arg(ScenarioDeviceProperties::MIN_SCENARIO_NUMBER)
                                      .arg(ScenarioDeviceProperties::MAX_SCENARIO_NUMBER),
                 ValidationItem::ValueOutOfRange);
    if (scenario.deviceType() == 1003
        && (scenario.level() < ScenarioDeviceProperties::MIN_LEVEL
            || scenario.level() > ScenarioDeviceProperties::MAX_LEVEL))
        addError(items, locator, scenario, QCoreApplication::translate("Devices", "the level must be between %1 and %2.")
                                      .arg(ScenarioDeviceProperties::MIN_LEVEL)
                                      .arg(ScenarioDeviceProperties::MAX_LEVEL),
                 ValidationItem::ValueOutOfRange);
    // Only type 9002 has scheduled items; every other scenario ends here.
    if (scenario.deviceType() != 9002)
        return;

    // Each item's translated label is paired with the item itself, so one loop can both check and
    // name all four.
    const QList<QPair<QString, ScheduledScenarioItem>> scheduled = {
        {QCoreApplication::translate("Devices", "enable"), scenario.enableItem()},
        {QCoreApplication::translate("Devices", "disable"), scenario.disableItem()},
        {QCoreApplication::translate("Devices", "start"), scenario.startItem()},
        {QCoreApplication::translate("Devices", "stop"), scenario.stopItem()},
    };
    for (const auto& [name, item] : scheduled) {
        // An absent item is not checked at all.
        if (!item.presence())
            continue;
        // A CEN item starts at the placeholder A1 PL1 (riser, interface 1):
        // no address chosen yet. A CEN PLUS item has only A, and A 1 is one.
        if (item.cenType() == ScheduledScenarioItem::Cen && item.address().isDefaultOrEmpty())
            addError(items, locator, scenario, QCoreApplication::translate("Devices", "the address of the %1 command is not set.").arg(name),
                     ValidationItem::InvalidScheduledItem);
        else if (!AddressVerifier::isValid(item.address().cloneWithPulAndGroups(0, {}), item.addressType()))
            addError(items, locator, scenario, QCoreApplication::translate("Devices", "the address of the %1 command is not valid.").arg(name),
                     ValidationItem::InvalidScheduledItem);
        // The push button is checked whether or not the address failed, so one item can give two
        // errors. The allowed range runs from 0 to the item's own maximum, inclusive.
        if (item.pushButton() < 0 || item.pushButton() > item.maxPushButton())
            addError(items, locator, scenario, QCoreApplication::translate("Devices", "the push button of the %1 command must be between 0 and %2.")
                                          .arg(name)
                                          .arg(item.maxPushButton()),
                     ValidationItem::InvalidScheduledItem);
    }
}

void ConfigurationValidator::validateThermoregulation(const DeviceLocator& locator,
                                                      const ThermoregulationDeviceProperties& thermo,
                                                      QList<ValidationItem>& items)
{
    // Type 4003 needs the minimum at or below the maximum, both within the class-wide bounds, and
    // a positive step; one error covers all these conditions. For example, a minimum of 30 with a
    // maximum of 20 fails, while equal values pass.
    if (thermo.deviceType() == 4003) {
        const double low = ThermoregulationDeviceProperties::MIN_TEMPERATURE;
        const double high = ThermoregulationDeviceProperties::MAX_TEMPERATURE;
        if (thermo.minTemperature() > thermo.maxTemperature() || thermo.minTemperature() < low
            || thermo.maxTemperature() > high || thermo.step() <= 0)
            addError(items, locator, thermo, QCoreApplication::translate("Devices", "the temperatures (minimum %1, maximum %2, step %3) must lie between %4 and %5, the minimum below the maximum.")
                                        .arg(QString::number(thermo.minTemperature(), 'g', 6),
                                             QString::number(thermo.maxTemperature(), 'g', 6),
                                             QString::number(thermo.step(), 'g', 6), QString::number(low),
                                             QString::number(high)),
                     ValidationItem::InvalidTemperatures);
    }
    // The command checks below apply only to type 4001.
    if (thermo.deviceType() != 4001)
        return;
    if (thermo.commandsCount() > ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT)
        addError(items, locator, thermo, QCoreApplication::translate("Devices", "the device has more than %1 commands.")
                                    .arg(ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT),
                 ValidationItem::TooManyCommands);
    const int commandType = ThermoregulationDeviceProperties::COMMAND_ADDRESS_TYPE;
    // The OFF command's address is checked only when that command is shown; a hidden one is not
    // verified.
    if (thermo.showOffCommand()
        && !AddressVerifier::isValid(thermo.offCommand().address().cloneWithPulAndGroups(0, {}), commandType))
        addError(items, locator, thermo, QCoreApplication::translate("Devices", "the address of the OFF command is not valid."),
                 ValidationItem::InvalidAddress);
    // Every command is checked with the one command address type, and each failure names the
    // command by its description.
    for (const ThermoregulationCommandProperties* command : thermo.commands()) {
        if (!AddressVerifier::isValid(command->address().cloneWithPulAndGroups(0, {}), commandType))
            addError(items, locator, thermo, QCoreApplication::translate("Devices", "the address of the command \"%1\" is not valid.").arg(command->description()),
                     ValidationItem::InvalidAddress);
    }
}

void ConfigurationValidator::validateLimits(const Configuration& project,
                                            QList<ValidationItem>& items, int maxDevicesPerType)
{
    // Grouping with groupedIn keeps the findings in the order in which each group first appears
    // among the devices.
    QList<QPair<BaseDeviceProperties::DeviceGroup, QList<int>>> byGroup;
    for (const BaseDeviceProperties* device : project.devices())
        groupedIn(byGroup, device->deviceGroup(), device->id());
    for (const auto& [group, ids] : std::as_const(byGroup)) {
        // A group over the limit yields one error carrying every id in that group; for example,
        // 501 devices with the default limit give one finding with 501 ids.
        if (ids.size() > maxDevicesPerType)
            items.append(ValidationItem(ValidationItem::Error,
                                        QCoreApplication::translate("Devices", "The project holds %1 devices of one kind (%2); at most %3 are allowed.")
                                            .arg(QString::number(ids.size()), DeviceLocator::pageName(group),
                                                 QString::number(maxDevicesPerType)),
                                        ids, ValidationItem::TooManyDevices));
    }
}

void ConfigurationValidator::validateSoundSystems(const Configuration& project, const DeviceLocator& locator,
                                                  QList<ValidationItem>& items)
{
    // Sound sources are judged per gateway: first their count against that gateway's own maximum,
    // then shared areas.
    for (const WebServerDeviceProperties* server : project.webServers()) {
        QList<BaseDeviceProperties*> sources;
        project.getDevicesByGroup(sources, BaseDeviceProperties::SoundSources, server->id(), true);
        const int maximum = project.maxSoundSourcesCount(server->id());
        if (sources.size() > maximum) {
            QList<int> ids;
            for (const BaseDeviceProperties* source : sources)
                ids.append(source->id());
            items.append(ValidationItem(ValidationItem::Error,
                                        QCoreApplication::translate("Devices", "Gateway %1: %2 sound sources, at most %3 are allowed.")
                                            .arg(locator.name(*server), QString::number(sources.size()),
                                                 QString::number(maximum)),
                                        ids, ValidationItem::TooManySoundSources));
        }
        // Sources are grouped by area alone, so two sources of one gateway with the same area
        // clash whatever their other address fields. validateDuplicateAddresses skips sound
        // sources, so this is their only address clash check.
        QList<QPair<int, QList<int>>> byArea;
        for (const BaseDeviceProperties* source : sources)
            groupedIn(byArea, source->address().area(), source->id());
        for (const auto& [area, ids] : std::as_const(byArea)) {
            if (ids.size() > 1)
                items.append(ValidationItem(ValidationItem::Error,
                                            QCoreApplication::translate("Devices", "Gateway %1: the sound sources %2 use the same address %3.")
                                                .arg(locator.name(*server), joinedNames(deviceNames(project, locator, ids)),
                                                     QString::number(area)),
                                            ids, ValidationItem::DuplicateSoundSource));
        }
    }
}

// The devices are grouped by their bus identity in one pass; the groups
// keep the order of their first device.
void ConfigurationValidator::validateDuplicateAddresses(const Configuration& project, const DeviceLocator& locator,
                                                        QList<ValidationItem>& items)
{
    // The map gives each key the index of its group in groups; std::array compares
    // lexicographically, so it works as an ordered key.
    std::map<AddressKey, qsizetype> groupOf;
    QList<QList<const BaseDeviceProperties*>> groups;
    for (const BaseDeviceProperties* device : project.devices()) {
        // Devices with address type 0 are left out, as are sound sources, which
        // validateSoundSystems checks by area.
        if (device->addressType() == 0 || device->deviceGroup() == BaseDeviceProperties::SoundSources)
            continue;
        // try_emplace inserts only for an unseen key, storing the index the new group is about to
        // get. For a key already seen, found points at the existing entry and added is false.
        const auto [found, added] = groupOf.try_emplace(addressKey(project.getServerForDevice(device->id()), *device),
                                                        groups.size());
        // The new group must exist before it is indexed below, or groups[found->second] would be
        // out of range.
        if (added)
            groups.emplace_back();
        groups[found->second].append(device);
    }
    for (const QList<const BaseDeviceProperties*>& group : std::as_const(groups)) {
        // A key held by only one device is not a clash.
        if (group.size() < 2)
            continue;
        QList<int> ids;
        QStringList names;
        ids.reserve(group.size());
        names.reserve(group.size());
        for (const BaseDeviceProperties* device : group) {
            ids << device->id();
            names << locator.name(*device);
        }
        // The address shown is the first device's, spelled for its type; every device in the group
        // shares the key, and so the address.
        const BaseDeviceProperties* first = group.first();
        // Shared addresses are warnings, not errors, so they never make validate fail.
        items.append(ValidationItem(ValidationItem::Warning,
                                    QCoreApplication::translate("Devices", "The address %1 is shared by %2.")
                                        .arg(ConfigUtilities::addressString(first->address(), first->deviceType()),
                                             joinedNames(names)),
                                    ids, ValidationItem::DuplicateAddress));
    }
}

} // namespace Corvane::Devices::Validation
