/*
 * Tests the project validator of the device model with Qt Test. Most cases call projectWith, which
 * builds a valid project of one gateway and one light and then runs a Fragment lambda that adds or
 * breaks one thing. ConfigurationValidator::validate then fills a list of ValidationItem findings.
 * The data-driven slots pair each fragment with the exact finding text, its item and error type,
 * and sometimes the order the findings must come in. Two cases write the project to XML and read
 * it back first, so values that arrive from a file meet the same checks.
 */
#include "devices/ActuatorDeviceProperties.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "devices/validation/ConfigurationValidator.h"

#include <QTest>

#include <functional>

using namespace Corvane::Devices;
using namespace Corvane::Devices::Validation;

using Fragment = std::function<void(Configuration&, int serverId)>;
// Both declarations let QTest::addColumn and QFETCH carry a std::function fragment and a list of
// network addresses, which QVariant cannot hold otherwise.
Q_DECLARE_METATYPE(Fragment)
Q_DECLARE_METATYPE(QList<Corvane::Devices::DeviceNetworkAddress>)

namespace {

// Hall's address, reused by many rows to force clashes; findings print it as "A1 PL1".
const DeviceAddress LIGHT(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1);

// A valid project: one gateway with a light; the fragment adds or breaks something.
std::unique_ptr<Configuration> projectWith(const Fragment& fragment)
{
    // Every project starts with the same gateway "Home" (Plant list, row 1) and the light "Hall"
    // (Lighting, row 1), so the expected messages can name them by fixed rows.
    auto project = std::make_unique<Configuration>();
    // addDevice with no parent returns the new gateway's id; the fragment gets this id so it can
    // hang more devices under the same gateway.
    const int server = project->addDevice(new WebServerDeviceProperties(
        0, DeviceNetworkAddress(0, QStringLiteral("192.168.1.2"), 0, QStringLiteral("12345")),
        QStringLiteral("Home")));
    // The light is added before the fragment runs, so p.devices().first() inside a fragment is
    // this light.
    project->addDevice(server, new ActuatorDeviceProperties(0, 2003, LIGHT, QStringLiteral("Hall")));
    // The fragment runs last, on a project that is otherwise complete. Any finding it causes is
    // the only one, unless it breaks more than one rule.
    fragment(*project, server);
    return project;
}

WebServerDeviceProperties* server(Configuration& project)
{
    // This is the first gateway, which is Home unless a fragment removed it. The "no gateway" row
    // never calls this after removing it.
    return project.webServers().first();
}

void addGateway(Configuration& project, const QString& name, const DeviceNetworkAddress& net)
{
    // The gateway is added with no parent, so it gets the next row of the plant list after Home.
    project.addDevice(new WebServerDeviceProperties(0, net, name));
}

} // namespace

// Each private slot is one test function run by QTEST_GUILESS_MAIN. Every slot whose name ends in
// _data fills the table its twin fetches with QFETCH.
class tst_ConfigurationValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
    void defaultDevicesAreValid();
    void issuesReportsErrorsAndWarnings();
    void sharedAddressNamesEveryDevice_data();
    void sharedAddressNamesEveryDevice();
    void differentKindsShareNoAddress_data();
    void differentKindsShareNoAddress();
    void gatewayFindingsFollowThePlantList();
    void unsetGatewayAddressesAreNotShared_data();
    void unsetGatewayAddressesAreNotShared();
    void ipAddressForms_data();
    void ipAddressForms();
    void temperaturesReadFromFileNamed();
    void longDescriptionReadFromFileIsWarnedOf_data();
    void longDescriptionReadFromFileIsWarnedOf();
};

// Each row holds one fragment, the item type and error type it must cause, and the exact text of
// that finding. Rows with item type 0 expect validate to fail and rows with type 1 expect it to
// pass, because rules() ties the return value to whether the item is an Error.
void tst_ConfigurationValidator::rules_data()
{
    QTest::addColumn<Fragment>("fragment");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("errorType");
    QTest::addColumn<QString>("message");

    // cloneWithIP builds a changed copy of the address. It must be stored back with setNetAddress
    // for the gateway to change.
    QTest::newRow("default ip") << Fragment([](Configuration& p, int) {
        server(p)->setNetAddress(server(p)->networkAddress().cloneWithIP(DeviceNetworkAddress::IP_DEFAULT_VALUE));
    }) << 0 << 0 << "Device \"Home\" (Plant list, row 1): the IP address is not set.";
    // 300 does not fit in one octet, so the IP is rejected as malformed rather than treated as not
    // set.
    QTest::newRow("malformed ip") << Fragment([](Configuration& p, int) {
        server(p)->setNetAddress(server(p)->networkAddress().cloneWithIP(QStringLiteral("192.168.1.300")));
    }) << 0 << 0 << "Device \"Home\" (Plant list, row 1): the IP address \"192.168.1.300\" is not valid.";
    // Garage gets Home's IP written with leading zeros. The finding prints the IP without the
    // zeros, which shows the two spellings are compared as one address.
    QTest::newRow("duplicate ip") << Fragment([](Configuration& p, int) {
        addGateway(p, QStringLiteral("Garage"), DeviceNetworkAddress(0, QStringLiteral("192.168.001.002"), 0, QStringLiteral("12345")));
    }) << 0 << 1 << "Several gateways use the IP address 192.168.1.2: \"Home\" (Plant list, row 1) and \"Garage\" (Plant list, row 2).";
    // Switching the gateway to network type 1 makes the univocal code the identity to check. The
    // code keeps its 0 from projectWith, and 0 counts as not set.
    QTest::newRow("univocal code not set") << Fragment([](Configuration& p, int) {
        server(p)->setNetAddress(server(p)->networkAddress().cloneWithType(1));
    }) << 0 << 2 << "Device \"Home\" (Plant list, row 1): the univocal code is not set.";
    QTest::newRow("duplicate univocal code") << Fragment([](Configuration& p, int) {
        server(p)->setNetAddress(server(p)->networkAddress().cloneWithType(1).cloneWithUC(77));
        // Garage gets the same type and code 77, so both gateways fall into one univocal-code
        // clash with the same error type as the unset case.
        addGateway(p, QStringLiteral("Garage"), DeviceNetworkAddress(1, QString(), 77, QStringLiteral("12345")));
    }) << 0 << 2 << "Several gateways use the univocal code 77: \"Home\" (Plant list, row 1) and \"Garage\" (Plant list, row 2).";
    // Four digits is one short of the five to nine the message asks for.
    QTest::newRow("short password") << Fragment([](Configuration& p, int) {
        server(p)->setNetAddress(server(p)->networkAddress().cloneWithPass(QStringLiteral("1234")));
    }) << 0 << 3 << "Device \"Home\" (Plant list, row 1): the password must have 5 to 9 digits.";
    // Five characters pass the length rule, so only the letter makes this fail, and it gets the
    // same message as the short password.
    QTest::newRow("password with letters") << Fragment([](Configuration& p, int) {
        server(p)->setNetAddress(server(p)->networkAddress().cloneWithPass(QStringLiteral("12a45")));
    }) << 0 << 3 << "Device \"Home\" (Plant list, row 1): the password must have 5 to 9 digits.";
    // Area 40 makes the address invalid. Porch is the second light, so it is reported as Lighting,
    // row 2.
    QTest::newRow("invalid address") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new ActuatorDeviceProperties(0, 2003, DeviceAddress(40, 1, 3, 1), QStringLiteral("Porch")));
    }) << 0 << 4 << "Device \"Porch\" (Lighting, row 2): the address is not valid.";
    QTest::newRow("invalid group") << Fragment([](Configuration& p, int) {
        // Hall's address is replaced by a copy carrying group 0, which the validator rejects by
        // its group value.
        p.devices().first()->setAddress(LIGHT.clone(QList<int>{0}));
    }) << 0 << 4 << "Device \"Hall\" (Lighting, row 1): the group 0 is not valid.";
    QTest::newRow("scheduled item with default address") << Fragment([](Configuration& p, int s) {
        auto* scenario = new ScenarioDeviceProperties(0, 9002, DeviceAddress(), QStringLiteral("Holiday"));
        // Four scheduled items are passed in order. The message shows that the first is the enable
        // command and has a default address, which counts as not set.
        scenario->setItems(ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 1, DeviceAddress::defaultAddress()),
                           ScheduledScenarioItem(), ScheduledScenarioItem(), ScheduledScenarioItem());
        p.addDevice(s, scenario);
    }) << 0 << 5 << "Device \"Holiday\" (Scenarios, row 1): the address of the enable command is not set.";
    QTest::newRow("cen plus button above 31") << Fragment([](Configuration& p, int s) {
        auto* scenario = new ScenarioDeviceProperties(0, 9002, DeviceAddress(), QStringLiteral("Holiday"));
        // The third item is the start command. A CenPlus push button of 40 is over the limit of
        // 31.
        scenario->setItems(ScheduledScenarioItem(), ScheduledScenarioItem(),
                           ScheduledScenarioItem(true, ScheduledScenarioItem::CenPlus, 40, DeviceAddress(5, -1, -1, -1)),
                           ScheduledScenarioItem());
        p.addDevice(s, scenario);
    }) << 0 << 5 << "Device \"Holiday\" (Scenarios, row 1): the push button of the start command must be between 0 and 31.";
    QTest::newRow("scenario number") << Fragment([](Configuration& p, int s) {
        auto* scenario = new ScenarioDeviceProperties(0, 1002, DeviceAddress::defaultAddress(), QStringLiteral("Night"));
        // 17 is one above the 1 to 16 range stated in the message.
        scenario->setScenarioNumber(17);
        p.addDevice(s, scenario);
    }) << 0 << 11 << "Device \"Night\" (Scenarios, row 1): the scenario number must be between 1 and 16.";
    // Min 30 and max 20 are both inside 5 to 40, so only the order of the two breaks the rule.
    QTest::newRow("min above max") << Fragment([](Configuration& p, int s) {
        auto* ac = new ThermoregulationDeviceProperties(0, 4003, LIGHT, QStringLiteral("AC"));
        ac->setMinTemperature(30);
        ac->setMaxTemperature(20);
        p.addDevice(s, ac);
    }) << 0 << 6 << "Device \"AC\" (Thermoregulation, row 1): the temperatures (minimum 30, maximum 20, step 0.5) must lie between 5 and 40, the minimum below the maximum.";
    // Only the minimum is set, so the message prints the device's other defaults: maximum 30, step
    // 0.5.
    QTest::newRow("min below the allowed range") << Fragment([](Configuration& p, int s) {
        auto* ac = new ThermoregulationDeviceProperties(0, 4003, LIGHT, QStringLiteral("AC"));
        ac->setMinTemperature(2.5);
        p.addDevice(s, ac);
    }) << 0 << 6 << "Device \"AC\" (Thermoregulation, row 1): the temperatures (minimum 2.5, maximum 30, step 0.5) must lie between 5 and 40, the minimum below the maximum.";
    // The maximum of 45.125 is printed with all its decimals, and the default minimum of 16
    // appears beside it.
    QTest::newRow("max above the allowed range") << Fragment([](Configuration& p, int s) {
        auto* ac = new ThermoregulationDeviceProperties(0, 4003, LIGHT, QStringLiteral("AC"));
        ac->setMaxTemperature(45.125);
        p.addDevice(s, ac);
    }) << 0 << 6 << "Device \"AC\" (Thermoregulation, row 1): the temperatures (minimum 16, maximum 45.125, step 0.5) must lie between 5 and 40, the minimum below the maximum.";
    // Four sources on areas 1 to 4, then a fifth on area 4. That makes five sources, one over the
    // limit, and also a shared area 4, so this row causes a second finding that rules() tolerates.
    QTest::newRow("too many sound sources") << Fragment([](Configuration& p, int s) {
        for (int area = 1; area <= 4; ++area)
            p.addDevice(s, new SoundSourceDeviceProperties(0, 23001, DeviceAddress(area, -1, -1, -1), QStringLiteral("Radio")));
        p.addDevice(s, new SoundSourceDeviceProperties(0, 23002, DeviceAddress(4, -1, -1, -1), QStringLiteral("CD")));
    }) << 0 << 7 << "Gateway \"Home\" (Plant list, row 1): 5 sound sources, at most 4 are allowed.";
    // Two sources on area 2 stay within the count limit, so only the shared address is reported,
    // per gateway.
    QTest::newRow("duplicate sound source") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new SoundSourceDeviceProperties(0, 23001, DeviceAddress(2, -1, -1, -1), QStringLiteral("Radio")));
        p.addDevice(s, new SoundSourceDeviceProperties(0, 23002, DeviceAddress(2, -1, -1, -1), QStringLiteral("CD")));
    }) << 0 << 8 << "Gateway \"Home\" (Plant list, row 1): the sound sources \"Radio\" (Sound system, row 1) and \"CD\" (Sound system, row 2) use the same address 2.";
    QTest::newRow("tariff out of range") << Fragment([](Configuration& p, int s) {
        auto* meter = new EnergyDeviceProperties(0, 7051, DeviceAddress(1, -1, -1, -1), QStringLiteral("Meter"));
        // 100001 is past the range the validator accepts for a tariff.
        meter->setTariff(100001);
        p.addDevice(s, meter);
    }) << 0 << 11 << "Device \"Meter\" (Energy data, row 1): the tariff is out of range.";
    QTest::newRow("unit of another meter") << Fragment([](Configuration& p, int s) {
        auto* meter = new EnergyDeviceProperties(0, 7051, DeviceAddress(1, -1, -1, -1), QStringLiteral("Meter"));
        // Litre does not suit this meter type. The error type is 11, the same as for the scenario
        // number and tariff rows.
        meter->setMeasurementUnit(DeviceEnums::Litre);
        p.addDevice(s, meter);
    }) << 0 << 11 << "Device \"Meter\" (Energy data, row 1): the unit does not suit the meter.";
    QTest::newRow("too many commands") << Fragment([](Configuration& p, int s) {
        auto* ac = new ThermoregulationDeviceProperties(0, 4001, LIGHT, QStringLiteral("AC"));
        // The loop fills the device up to MAX_COMMANDS_COUNT. Turning on the off command then
        // counts as one more, which makes the "more than 10 commands" finding.
        for (int i = 0; i < ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT; ++i)
            ac->addCommand(new ThermoregulationCommandProperties(DeviceAddress(1, -1, -1, -1), QStringLiteral("C")));
        ac->setShowOffCommand(true);
        p.addDevice(s, ac);
    }) << 0 << 9 << "Device \"AC\" (Thermoregulation, row 1): the device has more than 10 commands.";
    QTest::newRow("too many devices") << Fragment([](Configuration& p, int s) {
        // Together with Hall, these lights reach DEFAULT_MAX_DEVICES_PER_TYPE + 1 Lighting
        // devices, 501 by the message. Each address is distinct: i=0 gives area 1, point 1,
        // interface 1; i=149 gives area 10, point 15, interface 1; i=150 gives area 1, point 1,
        // interface 2. They use the local bus level, unlike Hall's private riser, so no duplicate
        // address is reported beside the count.
        for (int i = 0; i < ConfigurationValidator::DEFAULT_MAX_DEVICES_PER_TYPE; ++i)
            p.addDevice(s, new ActuatorDeviceProperties(
                0, 2003, DeviceAddress(1 + i % 10, 1 + (i / 10) % 15, DeviceAddress::LEVEL_LOCAL_BUS, 1 + i / 150),
                QStringLiteral("L")));
    }) << 0 << 10 << "The project holds 501 devices of one kind (Lighting); at most 500 are allowed.";
    // A description of only spaces counts as empty. It is a warning (item type 1), and the device
    // is named by page and row because it has no usable name.
    QTest::newRow("empty description") << Fragment([](Configuration& p, int) {
        p.devices().first()->setDescription(QStringLiteral("  "));
    }) << 1 << 20 << "The device at Lighting, row 1: the description is empty.";
    QTest::newRow("unnamed gateway") << Fragment([](Configuration& p, int) {
        server(p)->setDescription(QString());
    }) << 1 << 20 << "The device at Plant list, row 1: the description is empty.";
    // The twin's address is printed as A1 PL1, the same as Hall's, so the two are reported as
    // sharing it. This is a warning, not an error.
    QTest::newRow("duplicate address") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new ActuatorDeviceProperties(0, 2001, LIGHT.clone(1), QStringLiteral("Twin")));
    }) << 1 << 21 << "The address A1 PL1 is shared by \"Hall\" (Lighting, row 1) and \"Twin\" (Lighting, row 2).";
    QTest::newRow("no gateway") << Fragment([](Configuration& p, int s) {
        // Removing the gateway this way leaves a project with no gateway at all. This finding has
        // no device to point at.
        p.removeDevice(s);
    }) << 1 << 22 << "The project has no gateway.";
}

void tst_ConfigurationValidator::rules()
{
    QFETCH(Fragment, fragment);
    QFETCH(int, itemType);
    QFETCH(int, errorType);
    QFETCH(QString, message);

    // Each row gets a new project, so no fragment changes the project of another row.
    const auto project = projectWith(fragment);
    QList<ValidationItem> items;
    const bool valid = ConfigurationValidator::validate(project.get(), items);

    QStringList texts;
    const ValidationItem* found = nullptr;
    // All texts are collected so that a failing QVERIFY2 prints every finding. found holds the
    // last item whose text matches exactly.
    for (const ValidationItem& item : items) {
        texts << item.itemString();
        if (item.itemString() == message)
            found = &item;
    }
    QVERIFY2(found, qPrintable(texts.join(QLatin1Char('\n'))));
    QCOMPARE(int(found->itemType()), itemType);
    QCOMPARE(found->errorType(), errorType);
    // validate must return false exactly when the expected finding is an Error. Warnings alone
    // leave the project valid.
    QCOMPARE(valid, itemType != ValidationItem::Error);
    // Only the rule under test fires, except where the project cannot break
    // one rule alone (more sources than areas means a shared area too).
    QVERIFY2(items.size() == 1 || errorType == ValidationItem::TooManySoundSources,
             qPrintable(texts.join(QLatin1Char('\n'))));
    // Every finding except the missing gateway must point at the devices it concerns, so a user
    // interface can jump to them.
    if (errorType != ValidationItem::NoWebServer)
        QVERIFY(!found->deviceIds().isEmpty());
}

// Each device is built with the default address of its kind. The test then expects no finding at
// all, so a new device of any kind does not start out invalid.
void tst_ConfigurationValidator::defaultDevicesAreValid()
{
    // The devices the Configurator adds to a page start valid.
    const DeviceAddress bus(DeviceAddress::DEFAULT_AREA_VALUE, DeviceAddress::DEFAULT_POINT_VALUE,
                            DeviceAddress::LEVEL_PRIVATE_RISER, DeviceAddress::DEFAULT_INTERFACE_VALUE);
    // The parts left as EMPTY_INT_VALUE mark address parts that the device kind does not use.
    const DeviceAddress sensor(DeviceAddress::DEFAULT_AREA_VALUE, DeviceAddress::DEFAULT_POINT_VALUE,
                               DeviceAddress::DEFAULT_LEVEL_VALUE, DeviceAddress::EMPTY_INT_VALUE);
    const DeviceAddress probe(DeviceAddress::DEFAULT_AREA_VALUE, DeviceAddress::DEFAULT_POINT_VALUE,
                              DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE);
    const DeviceAddress areaOnly(DeviceAddress::DEFAULT_AREA_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                                 DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE);
    const auto project = projectWith([&](Configuration& p, int s) {
        p.devices().first()->setAddress(bus);
        p.addDevice(s, new SensorDeviceProperties(0, 21002, sensor, QStringLiteral("Sensor")));
        // The shutter reuses the light's bus address. Because the expected findings are empty,
        // devices of different kinds at one address do not clash.
        p.addDevice(s, new ShutterDeviceProperties(0, 3001, bus, QStringLiteral("Shutter")));
        p.addDevice(s, new ScenarioDeviceProperties(0, 1002, DeviceAddress::defaultAddress(), QStringLiteral("Scenario")));
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 8003, probe, QStringLiteral("Probe")));
        p.addDevice(s, new AmplifierDeviceProperties(0, bus, QStringLiteral("Amplifier")));
        p.addDevice(s, new SoundSourceDeviceProperties(0, 23001, areaOnly, QStringLiteral("Sound source")));
        // Three different kinds share areaOnly here, again with no clash expected.
        p.addDevice(s, new EnergyDeviceProperties(0, 7051, areaOnly, QStringLiteral("Interface"), 0));
        p.addDevice(s, new LoadDeviceProperties(0, 18001, areaOnly, QStringLiteral("Load"), true));
    });
    QList<ValidationItem> items;
    QVERIFY(ConfigurationValidator::validate(project.get(), items));
    // Any finding is printed before the check below fails, so the log tells which device was
    // flagged.
    for (const ValidationItem& item : items)
        qWarning("%s", qPrintable(item.itemString()));
    QVERIFY(items.isEmpty());
}

void tst_ConfigurationValidator::issuesReportsErrorsAndWarnings()
{
    // An empty fragment leaves the base project, which must have no issues.
    const auto clean = projectWith([](Configuration&, int) {});
    QCOMPARE(ConfigurationValidator::issues(clean.get()), 0);
    // The empty light description causes a warning and the empty password an error. issues must
    // return both flags OR-ed together.
    const auto broken = projectWith([](Configuration& p, int) {
        p.devices().first()->setDescription(QString());
        server(p)->setNetAddress(server(p)->networkAddress().cloneWithPass(QString()));
    });
    QCOMPARE(ConfigurationValidator::issues(broken.get()),
             ConfigurationValidator::HAS_ERRORS | ConfigurationValidator::HAS_WARNINGS);
    // The fixed message that callers show for a project with errors must not be empty.
    QVERIFY(!ConfigurationValidator::configurationHasErrorsMessage().isEmpty());
}

// Each row lists every duplicate-address text it expects, in order. Other findings are ignored.
void tst_ConfigurationValidator::sharedAddressNamesEveryDevice_data()
{
    QTest::addColumn<Fragment>("fragment");
    QTest::addColumn<QStringList>("messages");

    // Three lights at one address form one finding that names all three, joined with commas and a
    // final "and".
    QTest::newRow("three lights") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new ActuatorDeviceProperties(0, 2001, LIGHT, QStringLiteral("Twin")));
        p.addDevice(s, new ActuatorDeviceProperties(0, 2002, LIGHT, QStringLiteral("Porch")));
    }) << QStringList{"The address A1 PL1 is shared by \"Hall\" (Lighting, row 1), \"Twin\" (Lighting, row 2) and \"Porch\" (Lighting, row 3)."};
    // Devices of one name are told apart by their rows.
    QTest::newRow("three of one name") << Fragment([](Configuration& p, int s) {
        p.devices().first()->setDescription(QStringLiteral("Actuator"));
        p.addDevice(s, new ActuatorDeviceProperties(0, 2001, LIGHT, QStringLiteral("Actuator")));
        p.addDevice(s, new ActuatorDeviceProperties(0, 2002, LIGHT, QStringLiteral("Actuator")));
    }) << QStringList{"The address A1 PL1 is shared by \"Actuator\" (Lighting, row 1), \"Actuator\" (Lighting, row 2) "
                      "and \"Actuator\" (Lighting, row 3)."};
    // Two pairs of one size: each line names its own pair.
    QTest::newRow("two pairs") << Fragment([](Configuration& p, int s) {
        const DeviceAddress other(2, 3, DeviceAddress::LEVEL_PRIVATE_RISER, 1);
        p.addDevice(s, new ActuatorDeviceProperties(0, 2001, LIGHT, QStringLiteral("Twin")));
        p.addDevice(s, new ActuatorDeviceProperties(0, 2003, other, QStringLiteral("Kitchen")));
        p.addDevice(s, new ActuatorDeviceProperties(0, 2003, other, QStringLiteral("Pantry")));
    }) << QStringList{"The address A1 PL1 is shared by \"Hall\" (Lighting, row 1) and \"Twin\" (Lighting, row 2).",
                      "The address A2 PL3 is shared by \"Kitchen\" (Lighting, row 3) and \"Pantry\" (Lighting, row 4)."};
    // Unnamed devices are described by page and row instead of by name. Lighting and Automation
    // devices clash only among themselves, so this row gives two findings, Lighting first.
    QTest::newRow("unnamed devices by page and row") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new ShutterDeviceProperties(0, 3001, LIGHT, QStringLiteral("Blind")));
        p.addDevice(s, new ShutterDeviceProperties(0, 3001, LIGHT, QString()));
        p.addDevice(s, new ActuatorDeviceProperties(0, 2001, LIGHT, QString()));
    }) << QStringList{"The address A1 PL1 is shared by \"Hall\" (Lighting, row 1) and the device at Lighting, row 2.",
                      "The address A1 PL1 is shared by \"Blind\" (Automation, row 1) and the device at Automation, row 2."};
    // Garage's devices are listed with a "Garage > " page prefix, while Home's have none. Garage's
    // light at Hall's address is not reported with Hall, so addresses are compared within one
    // gateway only.
    QTest::newRow("unnamed device behind a second plant") << Fragment([](Configuration& p, int) {
        addGateway(p, QStringLiteral("Garage"), DeviceNetworkAddress(0, QStringLiteral("192.168.1.3"), 0, QStringLiteral("12345")));
        const int garage = p.webServers().last()->id();
        p.addDevice(garage, new ActuatorDeviceProperties(0, 2003, LIGHT, QStringLiteral("Door")));
        p.addDevice(garage, new ActuatorDeviceProperties(0, 2003, LIGHT, QString()));
    }) << QStringList{"The address A1 PL1 is shared by \"Door\" (Garage > Lighting, row 1) and the device at Garage > Lighting, row 2."};
}

void tst_ConfigurationValidator::sharedAddressNamesEveryDevice()
{
    QFETCH(Fragment, fragment);
    QFETCH(QStringList, messages);

    const auto project = projectWith(fragment);
    QList<ValidationItem> items;
    ConfigurationValidator::validate(project.get(), items);
    QStringList shared;
    for (const ValidationItem& item : items) {
        // Every duplicate-address finding must point at at least the two devices that clash.
        if (item.errorType() == ValidationItem::DuplicateAddress) {
            shared << item.itemString();
            QVERIFY(item.deviceIds().size() >= 2);
        }
    }
    // QCOMPARE on lists checks both the texts and their order.
    QCOMPARE(shared, messages);
}

// Each row holds a fragment and whether a duplicate-address finding must appear, even though every
// pair uses the same address.
void tst_ConfigurationValidator::differentKindsShareNoAddress_data()
{
    QTest::addColumn<Fragment>("fragment");
    QTest::addColumn<bool>("shared");

    const DeviceAddress zone(1, 1, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE);
    // A scenario of a scenario module and a Scenario PLUS: systems of their own.
    QTest::newRow("scenario and scenario plus") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new ScenarioDeviceProperties(0, 1002, DeviceAddress::defaultAddress(), QStringLiteral("Night")));
        auto* plus = new ScenarioDeviceProperties(0, 1003, DeviceAddress::defaultAddress(), QStringLiteral("Evening"));
        // Setting level 100 on the 1003 device keeps it from clashing with the 1002 one, as the
        // row expects.
        plus->setLevel(100);
        p.addDevice(s, plus);
    }) << false;
    // The zone is captured by value, so each lambda keeps its own copy after the _data slot
    // returns.
    QTest::newRow("zone and external probe") << Fragment([zone](Configuration& p, int s) {
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 8003, zone, QStringLiteral("Living")));
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 8001, zone, QStringLiteral("Garden")));
    }) << false;
    QTest::newRow("probe and air conditioner") << Fragment([zone](Configuration& p, int s) {
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 8002, zone, QStringLiteral("Living")));
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 4001, zone, QStringLiteral("AC")));
    }) << false;
    QTest::newRow("light and shutter") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new ShutterDeviceProperties(0, 3001, LIGHT, QStringLiteral("Blind")));
    }) << false;
    // Zones of both kinds are known by their zone number alone.
    QTest::newRow("two kinds of zone") << Fragment([zone](Configuration& p, int s) {
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 8003, zone, QStringLiteral("Living")));
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 8004, zone, QStringLiteral("Kitchen")));
    }) << true;
    // Two devices of the same scenario type at the default address are expected to clash.
    QTest::newRow("two scenario plus") << Fragment([](Configuration& p, int s) {
        p.addDevice(s, new ScenarioDeviceProperties(0, 1003, DeviceAddress::defaultAddress(), QStringLiteral("Evening")));
        p.addDevice(s, new ScenarioDeviceProperties(0, 1003, DeviceAddress::defaultAddress(), QStringLiteral("Late")));
    }) << true;
}

void tst_ConfigurationValidator::differentKindsShareNoAddress()
{
    QFETCH(Fragment, fragment);
    QFETCH(bool, shared);

    const auto project = projectWith(fragment);
    QList<ValidationItem> items;
    ConfigurationValidator::validate(project.get(), items);
    QStringList texts;
    bool found = false;
    for (const ValidationItem& item : items) {
        texts << item.itemString();
        // found turns true on the first duplicate-address finding and stays true, while texts
        // keeps collecting every finding for the failure output.
        found = found || item.errorType() == ValidationItem::DuplicateAddress;
    }
    QVERIFY2(found == shared, qPrintable(texts.join(QLatin1Char('\n'))));
}

// Gateways of one name sharing addresses: each finding names its gateways
// by name and row, the findings in the order of the plant list.
void tst_ConfigurationValidator::gatewayFindingsFollowThePlantList()
{
    // Eight gateways named "Gateway" are added after Home, taking rows 2 to 9. Their shared name
    // must not stop the rows from telling them apart.
    const auto project = projectWith([](Configuration& p, int) {
        // The IPs go in descending order, so rows 2 and 5, 3 and 6, and 4 and 7 clash. Findings
        // sorted by IP would start with the row 4 pair, but the expected list starts with the row
        // 2 pair.
        const QStringList ips {"10.0.0.9", "10.0.0.8", "10.0.0.7", "10.0.0.9", "10.0.0.8", "10.0.0.7"};
        for (const QString& ip : ips)
            addGateway(p, QStringLiteral("Gateway"), DeviceNetworkAddress(0, ip, 0, QStringLiteral("12345")));
        // Rows 8 and 9 use type 1 with univocal code 42, which causes one univocal-code clash
        // after the IP findings.
        addGateway(p, QStringLiteral("Gateway"), DeviceNetworkAddress(1, QString(), 42, QStringLiteral("12345")));
        addGateway(p, QStringLiteral("Gateway"), DeviceNetworkAddress(1, QString(), 42, QStringLiteral("12345")));
    });
    QList<ValidationItem> items;
    ConfigurationValidator::validate(project.get(), items);
    QStringList texts;
    for (const ValidationItem& item : items) {
        // Every finding must be an error, so identical gateway names add no warning.
        QCOMPARE(int(item.itemType()), int(ValidationItem::Error));
        texts << item.itemString();
    }
    // The parentheses keep the commas of the braced list from splitting the QCOMPARE macro
    // arguments.
    QCOMPARE(texts, (QStringList {
        "Several gateways use the IP address 10.0.0.9: \"Gateway\" (Plant list, row 2) and \"Gateway\" (Plant list, row 5).",
        "Several gateways use the IP address 10.0.0.8: \"Gateway\" (Plant list, row 3) and \"Gateway\" (Plant list, row 6).",
        "Several gateways use the IP address 10.0.0.7: \"Gateway\" (Plant list, row 4) and \"Gateway\" (Plant list, row 7).",
        "Several gateways use the univocal code 42: \"Gateway\" (Plant list, row 8) and \"Gateway\" (Plant list, row 9).",
    }));
}

// Gateways whose address is not set share none: each is told its own, and
// the gateways that do set one are still compared.
void tst_ConfigurationValidator::unsetGatewayAddressesAreNotShared_data()
{
    // Each row lists the network addresses of the extra gateways, rows 2 onward, and the full list
    // of expected findings in order.
    QTest::addColumn<QList<DeviceNetworkAddress>>("addresses");
    QTest::addColumn<QStringList>("messages");

    const QString password = QStringLiteral("12345");
    const QString ipNotSet = QStringLiteral("Device \"Gateway\" (Plant list, row %1): the IP address is not set.");
    const QString ucNotSet = QStringLiteral("Device \"Gateway\" (Plant list, row %1): the univocal code is not set.");
    // Default-built addresses have an unset IP. Each gateway gets its own "not set" finding, and
    // the two are not reported as sharing an address.
    QTest::newRow("two new gateways") << QList<DeviceNetworkAddress>{DeviceNetworkAddress(), DeviceNetworkAddress()}
                                      << QStringList{ipNotSet.arg(2), ipNotSet.arg(3)};
    // All three all-zero spellings, padded or not, count as an unset IP, not as a shared one.
    QTest::newRow("unset, written with zeros") << QList<DeviceNetworkAddress>{
        DeviceNetworkAddress(0, QStringLiteral("000.000.000.000"), 0, password),
        DeviceNetworkAddress(0, QStringLiteral("0.0.0.0"), 0, password),
        DeviceNetworkAddress(0, QStringLiteral("0.00.0.0"), 0, password)}
        << QStringList{ipNotSet.arg(2), ipNotSet.arg(3), ipNotSet.arg(4)};
    QTest::newRow("univocal codes not set") << QList<DeviceNetworkAddress>{
        DeviceNetworkAddress(1, QString(), 0, password), DeviceNetworkAddress(1, QString(), 0, password)}
        << QStringList{ucNotSet.arg(2), ucNotSet.arg(3)};
    // A negative code is treated like 0: not set, and not shared.
    QTest::newRow("negative univocal codes") << QList<DeviceNetworkAddress>{
        DeviceNetworkAddress(1, QString(), -1, password), DeviceNetworkAddress(1, QString(), -1, password)}
        << QStringList{ucNotSet.arg(2), ucNotSet.arg(3)};
    // The unset gateways at rows 2 and 4 are skipped when comparing, yet row 3 still clashes with
    // Home. The expected list puts the "not set" findings before the shared one.
    QTest::newRow("unset beside a shared one") << QList<DeviceNetworkAddress>{
        DeviceNetworkAddress(), DeviceNetworkAddress(0, QStringLiteral("192.168.1.2"), 0, password), DeviceNetworkAddress()}
        << QStringList{ipNotSet.arg(2), ipNotSet.arg(4),
                       "Several gateways use the IP address 192.168.1.2: \"Home\" (Plant list, row 1) and "
                       "\"Gateway\" (Plant list, row 3)."};
    // 1 is the smallest code that counts as set, so equal codes of 1 do clash.
    QTest::newRow("smallest univocal code shared") << QList<DeviceNetworkAddress>{
        DeviceNetworkAddress(1, QString(), 1, password), DeviceNetworkAddress(1, QString(), 1, password)}
        << QStringList{"Several gateways use the univocal code 1: \"Gateway\" (Plant list, row 2) and "
                       "\"Gateway\" (Plant list, row 3)."};
}

void tst_ConfigurationValidator::unsetGatewayAddressesAreNotShared()
{
    QFETCH(QList<DeviceNetworkAddress>, addresses);
    QFETCH(QStringList, messages);

    const auto project = projectWith([&addresses](Configuration& p, int) {
        for (const DeviceNetworkAddress& address : addresses)
            addGateway(p, QStringLiteral("Gateway"), address);
    });
    QList<ValidationItem> items;
    // Every row contains at least one error, so validate must fail.
    QVERIFY(!ConfigurationValidator::validate(project.get(), items));
    QStringList texts;
    for (const ValidationItem& item : items) {
        QCOMPARE(int(item.itemType()), int(ValidationItem::Error));
        texts << item.itemString();
    }
    QCOMPARE(texts, messages);
}

void tst_ConfigurationValidator::ipAddressForms_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << "10.0.0.1" << true;
    // Leading zeros in each part are accepted; the longest form here has three digits per part.
    QTest::newRow("masked with zeros") << "010.000.000.001" << true;
    QTest::newRow("three parts") << "10.0.1" << false;
    QTest::newRow("part above 255") << "10.0.0.256" << false;
    QTest::newRow("empty part") << "10..0.1" << false;
    // A sign is rejected even though the value it gives would be in range.
    QTest::newRow("sign") << "+1.0.0.1" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
}

void tst_ConfigurationValidator::ipAddressForms()
{
    QFETCH(QString, ip);
    QFETCH(bool, valid);
    QCOMPARE(ConfigurationValidator::isIpAddressValid(ip), valid);
}


// The minimum temperature is changed in the XML text, so the out-of-range value arrives through
// XmlSerializer::readData instead of through the setter.
void tst_ConfigurationValidator::temperaturesReadFromFileNamed()
{
    const auto project = projectWith([](Configuration& p, int s) {
        p.addDevice(s, new ThermoregulationDeviceProperties(0, 4003, LIGHT, QStringLiteral("AC")));
    });
    // 16 is the default minimum, and the check below makes sure the serialized form has it as the
    // exact attribute text that replace looks for.
    QByteArray data = Serialization::XmlSerializer::writeData(*project);
    QVERIFY(data.contains(R"(min="16")"));
    data.replace(R"(min="16")", R"(min="2.25")");
    const std::unique_ptr<Configuration> read(Serialization::XmlSerializer::readData(data));
    QVERIFY(read);
    QList<ValidationItem> items;
    // The changed value must be the only finding. Its text shows 2.25, so the value read from the
    // file keeps its decimals.
    QVERIFY(!ConfigurationValidator::validate(read.get(), items));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().itemString(),
             QString("Device \"AC\" (Thermoregulation, row 1): the temperatures (minimum 2.25, maximum 30, step 0.5) must lie between 5 and 40, "
                     "the minimum below the maximum."));
}

// finding holds the expected tail of the warning text. Only the light row gives the whole text;
// the gateway and command rows give just the end of it.
void tst_ConfigurationValidator::longDescriptionReadFromFileIsWarnedOf_data()
{
    QTest::addColumn<QString>("what"); // whose description: light, gateway, command
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("finding"); // empty: none

    // The limit of 40 matches the description length that the test slot passes to validate and to
    // sanitize.
    const QString cut = QStringLiteral("the description is longer than 40 characters: the next save keeps only its "
                                       "first 40.");
    QTest::newRow("light, 40") << "light" << 40 << QString();
    // "Hall" plus 37 letters x makes 41 characters, one over the limit, and the full description
    // is printed in the warning.
    QTest::newRow("light, 41") << "light" << 41 << "Device \"Hall" + QString(37, u'x') + "\" (Lighting, row 1): " + cut;
    // A gateway description of 41 characters is expected to give a warning that ends this way.
    QTest::newRow("gateway, 41") << "gateway" << 41 << QStringLiteral(": ") + cut;
    QTest::newRow("command, 40") << "command" << 40 << QString();
    // A command's description is checked too, and its finding ends with this shorter text.
    QTest::newRow("command, 41") << "command" << 41
                                 << QStringLiteral("is longer than 40 characters: the next save keeps only its first 40.");
}

// A description longer than a save keeps, in a project read from a file:
// a warning names the device and tells what the next save keeps; once
// saved (cut), none.
void tst_ConfigurationValidator::longDescriptionReadFromFileIsWarnedOf()
{
    // what is "light", "gateway" or anything else, which means a thermoregulation command.
    QFETCH(QString, what);
    QFETCH(int, length);
    QFETCH(QString, finding);

    const auto project = projectWith([&](Configuration& p, int s) {
        // The text always has exactly length characters: "Hall" plus length - 4 letters x.
        const QString text = QStringLiteral("Hall") + QString(length - 4, u'x');
        if (what == "light") {
            p.devices().first()->setDescription(text);
        } else if (what == "gateway") {
            server(p)->setDescription(text);
        } else {
            auto* ac = new ThermoregulationDeviceProperties(0, 4003, LIGHT, QStringLiteral("AC"));
            // The long text is the command's description, not the device's, so the finding is
            // about the command while naming one device.
            ac->addCommand(new ThermoregulationCommandProperties(LIGHT, text, ThermoregulationCommandProperties::EMPTY_ID));
            p.addDevice(s, ac);
        }
    });
    // The long description goes through a save and a load, so the warning covers projects read
    // from a file.
    const std::unique_ptr<Configuration> read(
        Serialization::XmlSerializer::readData(Serialization::XmlSerializer::writeData(*project)));
    QVERIFY(read);
    // The first pass expects the warning; sanitize(40) then cuts the description, and the second
    // pass expects none.
    for (int save = 0; save < 2; ++save) {
        QList<ValidationItem> items;
        // Warnings do not make the project invalid, so validate must pass with the default device
        // limit and a description limit of 40.
        QVERIFY(ConfigurationValidator::validate(read.get(), items, ConfigurationValidator::DEFAULT_MAX_DEVICES_PER_TYPE, 40));
        QList<ValidationItem> cut;
        for (const ValidationItem& item : std::as_const(items)) {
            if (item.errorType() == ValidationItem::DescriptionTooLong)
                cut << item;
        }
        // Rows at exactly 40 characters never warn, and after the cut no row does.
        if (finding.isEmpty() || save == 1) {
            QVERIFY(cut.isEmpty());
        } else {
            QCOMPARE(cut.size(), 1);
            QCOMPARE(cut.first().itemType(), ValidationItem::Warning);
            QVERIFY2(cut.first().itemString().endsWith(finding), qPrintable(cut.first().itemString()));
            QCOMPARE(cut.first().deviceIds().size(), 1);
        }
        // sanitize is called after each pass. Only the call after the first pass matters for the
        // checks, since the second pass ends the loop.
        read->sanitize(40);
    }
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include supplies the
// meta-object for Q_OBJECT, which is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ConfigurationValidator)
#include "tst_configurationvalidator.moc"
