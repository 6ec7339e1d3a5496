/*
 * Tests AddressSnapper, which fits a DeviceAddress entered in an address tree to the ranges of an
 * address type. A snapper is built from an address type and a Mode, and optionally a Placeholder
 * policy. SnapToRules clamps fields into range. KeepEntered leaves the address as entered.
 * SnapPointToArea changes only the point, to a range that depends on the area. The tests check one
 * edited field at a time, the rows written back after snapping, zone points, valid addresses that
 * need nothing, and result's handling of the placeholder.
 */
#include "devices/ConfigUtilities.h"
#include "devices/DeviceAddress.h"
#include "tablemodels/AddressSnapper.h"

#include <QTest>

using Corvane::Configurator::TableModels::AddressSnapper;
using Corvane::Devices::ConfigUtilities;
using Corvane::Devices::DeviceAddress;
using Field = AddressSnapper::Field;
using Mode = AddressSnapper::Mode;
using Placeholder = AddressSnapper::Placeholder;

// Registration lets the enums be QTest column types.
Q_DECLARE_METATYPE(AddressSnapper::Field)
Q_DECLARE_METATYPE(AddressSnapper::Mode)
Q_DECLARE_METATYPE(AddressSnapper::Placeholder)

namespace {

const int EMPTY = DeviceAddress::EMPTY_INT_VALUE;
const int GEN = DeviceAddress::ADDRESS_GEN;
const int AMB = DeviceAddress::ADDRESS_AMB;
const int GR = DeviceAddress::ADDRESS_GR;
const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;
const int LOCAL = DeviceAddress::LEVEL_LOCAL_BUS;

// The trees' address types.
const int LIGHTS = 1;
const int SCENARIO = 2;
const int SCHEDULED_CEN = 4;
const int AMPLIFIER = 15;
const int AMPLIFIER_ALL_AREAS = 16;
const int PROBE_ZONE = 8;
const int ZONE_WITH_SLAVE = 9;
const int ZONE_WITH_N = 12;

// Every editedField row goes through here, so all of them have the six columns in the order
// editedField_data declares.
void addEdit(const char* name, int addressType, Mode mode, const DeviceAddress& address, Field field,
             const QVariant& edited, int expected)
{
    QTest::newRow(name) << addressType << mode << address << field << edited << expected;
}

void addSnapped(const char* name, int addressType, const DeviceAddress& address, Field field, const QVariant& edited,
                int expected)
{
    addEdit(name, addressType, Mode::SnapToRules, address, field, edited, expected);
}

void addKept(const char* name, int addressType, const DeviceAddress& address, Field field, const QVariant& edited)
{
    // The expected value is the edit read as an int. Since KeepEntered leaves the address as
    // entered, text that isn't a number, such as "bus" or an empty string, must enter as 0.
    addEdit(name, addressType, Mode::KeepEntered, address, field, edited, edited.toInt());
}

// ZB follows ZA; ZA and the third field stay as entered.
void addZone(const char* name, int addressType, const DeviceAddress& address, Field field, const QVariant& edited,
             int expected)
{
    addEdit(name, addressType, Mode::SnapPointToArea, address, field, edited, expected);
}

} // namespace

class tst_AddressSnapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editedField_data();
    void editedField();
    void snappedFields_data();
    void snappedFields();
    void zonePointFollowsTheArea_data();
    void zonePointFollowsTheArea();
    void nothingReportedForAValidAddress_data();
    void nothingReportedForAValidAddress();
    void result_data();
    void result();
};

void tst_AddressSnapper::editedField_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QVariant>("edited");
    QTest::addColumn<int>("expected");

    // The DeviceAddress arguments are area, point, level and interface, here 1, 2, riser, 1.
    const DeviceAddress point(1, 2, RISER, 1);
    addSnapped("A lowest", LIGHTS, point, Field::Area, 1, 1);
    addSnapped("A below lowest", LIGHTS, point, Field::Area, 0, 1);
    // Numbered areas are 1 to 10. Values are also clamped by the named constants: GEN - 1 snaps up
    // to GEN, and GR + 1 down to GR.
    addSnapped("A highest number", LIGHTS, point, Field::Area, 10, 10);
    addSnapped("A above highest number", LIGHTS, point, Field::Area, 11, 10);
    addSnapped("A below general", LIGHTS, point, Field::Area, GEN - 1, GEN);
    addSnapped("A group, highest", LIGHTS, point, Field::Area, GR, GR);
    addSnapped("A above group", LIGHTS, point, Field::Area, GR + 1, GR);
    // Numeric text counts as its number. Empty or non-numeric text enters as 0, as the KeepEntered
    // rows show, and then clamps to 1.
    addSnapped("A as text", LIGHTS, point, Field::Area, QString("7"), 7);
    addSnapped("A empty text", LIGHTS, point, Field::Area, QString(), 1);
    addSnapped("A garbage text", LIGHTS, point, Field::Area, QString("A7"), 1);
    // PL runs from 1 to 15 on a numbered area.
    addSnapped("PL lowest", LIGHTS, point, Field::Point, 1, 1);
    addSnapped("PL below lowest", LIGHTS, point, Field::Point, 0, 1);
    addSnapped("PL highest", LIGHTS, point, Field::Point, 15, 15);
    addSnapped("PL above highest", LIGHTS, point, Field::Point, 16, 15);
    addSnapped("PL garbage text", LIGHTS, point, Field::Point, QString("x"), 1);
    // The PL range follows the area: ambient allows 1 to 10, group up to 255, and under general
    // the PL is left as it is, so 99 stays 99.
    addSnapped("ambient PL highest", LIGHTS, DeviceAddress(AMB, 1, RISER, 1), Field::Point, 10, 10);
    addSnapped("ambient PL above highest", LIGHTS, DeviceAddress(AMB, 1, RISER, 1), Field::Point, 11, 10);
    addSnapped("group PL highest", LIGHTS, DeviceAddress(GR, 1, RISER, 1), Field::Point, 255, 255);
    addSnapped("group PL above highest", LIGHTS, DeviceAddress(GR, 1, RISER, 1), Field::Point, 256, 255);
    addSnapped("general has no PL", LIGHTS, DeviceAddress(GEN, 1, RISER, 1), Field::Point, 99, 99);
    // The level is clamped between the riser and the local bus, and empty text ends at the riser.
    addSnapped("level below riser", LIGHTS, point, Field::Level, RISER - 1, RISER);
    addSnapped("level riser", LIGHTS, point, Field::Level, RISER, RISER);
    addSnapped("level local bus", LIGHTS, point, Field::Level, LOCAL, LOCAL);
    addSnapped("level above local bus", LIGHTS, point, Field::Level, LOCAL + 1, LOCAL);
    addSnapped("level empty text", LIGHTS, point, Field::Level, QString(""), RISER);
    const DeviceAddress local(1, 2, LOCAL, 5);
    // On the local bus the interface runs from 1 to 9. Off it, on the riser, 10 is not clamped.
    addSnapped("interface lowest", LIGHTS, local, Field::Interface, 1, 1);
    addSnapped("interface below lowest", LIGHTS, local, Field::Interface, 0, 1);
    addSnapped("interface highest", LIGHTS, local, Field::Interface, 9, 9);
    addSnapped("interface above highest", LIGHTS, local, Field::Interface, 10, 9);
    addSnapped("interface off the local bus", LIGHTS, point, Field::Interface, 10, 10);

    // The amplifier type allows area 0 to 9 plus GEN and PF 0 to 9, and its empty level stays
    // empty. The all-areas type instead allows area 1 to 8.
    const DeviceAddress amplifier(3, 4, EMPTY, EMPTY);
    addSnapped("amplifier A lowest", AMPLIFIER, amplifier, Field::Area, 0, 0);
    addSnapped("amplifier A below lowest", AMPLIFIER, amplifier, Field::Area, -1, 0);
    addSnapped("amplifier A highest", AMPLIFIER, amplifier, Field::Area, 9, 9);
    addSnapped("amplifier A above highest", AMPLIFIER, amplifier, Field::Area, 10, 9);
    addSnapped("amplifier A general", AMPLIFIER, amplifier, Field::Area, GEN, GEN);
    addSnapped("amplifier A garbage text", AMPLIFIER, amplifier, Field::Area, QString("-"), 0);
    addSnapped("amplifier PF lowest", AMPLIFIER, amplifier, Field::Point, 0, 0);
    addSnapped("amplifier PF below lowest", AMPLIFIER, amplifier, Field::Point, -1, 0);
    addSnapped("amplifier PF highest", AMPLIFIER, amplifier, Field::Point, 9, 9);
    addSnapped("amplifier PF above highest", AMPLIFIER, amplifier, Field::Point, 10, 9);
    addSnapped("amplifier level stays empty", AMPLIFIER, amplifier, Field::Level, EMPTY, EMPTY);
    addSnapped("all-areas A below lowest", AMPLIFIER_ALL_AREAS, amplifier, Field::Area, 0, 1);
    addSnapped("all-areas A lowest", AMPLIFIER_ALL_AREAS, amplifier, Field::Area, 1, 1);
    addSnapped("all-areas A highest", AMPLIFIER_ALL_AREAS, amplifier, Field::Area, 8, 8);
    addSnapped("all-areas A above highest", AMPLIFIER_ALL_AREAS, amplifier, Field::Area, 9, 8);

    // Scenario and scheduled CEN types keep every out-of-range value and every text as entered.
    addKept("scenario A below lowest", SCENARIO, point, Field::Area, 0);
    addKept("scenario A above highest", SCENARIO, point, Field::Area, 11);
    addKept("scenario PL above highest", SCENARIO, point, Field::Point, 16);
    addKept("scenario level between", SCENARIO, point, Field::Level, 7);
    addKept("scenario garbage text", SCENARIO, point, Field::Level, QString("bus"));
    addKept("CEN PL below lowest", SCHEDULED_CEN, point, Field::Point, 0);
    addKept("CEN interface above highest", SCHEDULED_CEN, local, Field::Interface, 10);
    addKept("CEN empty text", SCHEDULED_CEN, point, Field::Area, QString());

    // Zones 30 to 39: ZB 0 to 9.
    const DeviceAddress zone(3, 4, EMPTY, EMPTY);
    addZone("zone ZB lowest", PROBE_ZONE, zone, Field::Point, 0, 0);
    addZone("zone ZB below lowest", PROBE_ZONE, zone, Field::Point, -1, 0);
    addZone("zone ZB highest", PROBE_ZONE, zone, Field::Point, 9, 9);
    addZone("zone ZB above highest", PROBE_ZONE, zone, Field::Point, 10, 9);
    addZone("zone ZB empty text", PROBE_ZONE, zone, Field::Point, QString(), 0);
    addZone("zone ZB garbage text", PROBE_ZONE, zone, Field::Point, QString("ZB"), 0);
    // Zones 01 to 09: there is no zone 00.
    const DeviceAddress firstZones(0, 4, 5, EMPTY);
    addZone("ZA 0 ZB lowest", PROBE_ZONE, firstZones, Field::Point, 1, 1);
    addZone("ZA 0 ZB below lowest", PROBE_ZONE, firstZones, Field::Point, 0, 1);
    addZone("ZA 0 ZB highest", ZONE_WITH_SLAVE, firstZones, Field::Point, 9, 9);
    addZone("ZA 0 ZB above highest", ZONE_WITH_N, firstZones, Field::Point, 10, 9);
    addZone("ZA 0 ZB empty text", ZONE_WITH_SLAVE, firstZones, Field::Point, QString(), 1);
    addZone("ZA 0 ZB garbage text", ZONE_WITH_N, firstZones, Field::Point, QString("-"), 1);
    // ZA itself is not clamped, so -1 and 10 stay. Only garbage text turns into 0.
    addZone("ZA lowest", PROBE_ZONE, zone, Field::Area, 0, 0);
    addZone("ZA below lowest kept", PROBE_ZONE, zone, Field::Area, -1, -1);
    addZone("ZA highest", ZONE_WITH_SLAVE, zone, Field::Area, 9, 9);
    addZone("ZA above highest kept", ZONE_WITH_N, zone, Field::Area, 10, 10);
    addZone("ZA garbage text", PROBE_ZONE, zone, Field::Area, QString("ZA"), 0);
    const DeviceAddress third(3, 4, 5, EMPTY);
    // For slave and N types the third field is not clamped either, and empty text enters as 0 and
    // stays 0.
    addZone("slave lowest", ZONE_WITH_SLAVE, third, Field::Level, 1, 1);
    addZone("slave below lowest kept", ZONE_WITH_SLAVE, third, Field::Level, 0, 0);
    addZone("N highest", ZONE_WITH_N, third, Field::Level, 9, 9);
    addZone("N above highest kept", ZONE_WITH_N, third, Field::Level, 10, 10);
    addZone("N empty text", ZONE_WITH_N, third, Field::Level, QString(), 0);
}

void tst_AddressSnapper::editedField()
{
    QFETCH(int, addressType);
    QFETCH(Mode, mode);
    QFETCH(DeviceAddress, address);
    QFETCH(Field, field);
    QFETCH(QVariant, edited);
    QFETCH(int, expected);

    const AddressSnapper snapper(addressType, mode);
    // editedValue turns the QVariant into an int first, then withFieldValue writes it into the one
    // field.
    const DeviceAddress entered =
        AddressSnapper::withFieldValue(address, field, AddressSnapper::editedValue(edited));
    const DeviceAddress snapped = snapper.snapped(entered);
    QCOMPARE(AddressSnapper::fieldValue(snapped, field), expected);
    // KeepEntered must leave the whole address unchanged, not only the edited field.
    if (mode == Mode::KeepEntered)
        QCOMPARE(snapped, entered);
    // Putting the entered point back must give the entered address, so this mode changes nothing
    // but the point.
    if (mode == Mode::SnapPointToArea)
        QCOMPARE(snapped.cloneWithPointId(entered.point()), entered);
    // What the tree writes back into its rows.
    const QList<AddressSnapper::FieldValue> written = snapper.snappedFields(entered);
    // snappedFields is empty exactly when snapping changes nothing. Otherwise each reported field
    // carries its snapped value.
    QCOMPARE(written.isEmpty(), snapped == entered);
    for (const AddressSnapper::FieldValue& value : written)
        QCOMPARE(value.value, AddressSnapper::fieldValue(snapped, value.field));
}

void tst_AddressSnapper::snappedFields_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<DeviceAddress>("entered");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("iconPaths");

    // The ambient address has PL 1 to 10 only.
    QTest::newRow("ambient PL snapped") << LIGHTS << DeviceAddress(AMB, 15, RISER, 1)
                                        << QStringList{"AMB", "10", "Private riser", "1"}
                                        << QStringList{ConfigUtilities::getAddressValueIconPath(AMB),
                                                       ConfigUtilities::getAddressValueIconPath(10),
                                                       ConfigUtilities::getAddressLevelIconPath(RISER),
                                                       ConfigUtilities::getAddressValueIconPath(1)};
    // Every field is written, so an empty PL shows as "-".
    QTest::newRow("interface snapped under general")
        << LIGHTS << DeviceAddress(GEN, EMPTY, LOCAL, 0) << QStringList{"GEN", "-", "Local bus", "1"}
        << QStringList{ConfigUtilities::getAddressValueIconPath(GEN), ConfigUtilities::getAddressValueIconPath(EMPTY),
                       ConfigUtilities::getAddressLevelIconPath(LOCAL), ConfigUtilities::getAddressValueIconPath(1)};
    // PF 40 clamps to 9, and all four fields are written even though only the point changed.
    QTest::newRow("amplifier PF snapped")
        << AMPLIFIER << DeviceAddress(3, 40, EMPTY, EMPTY) << QStringList{"3", "9", "-", "-1"}
        << QStringList{ConfigUtilities::getAddressValueIconPath(3), ConfigUtilities::getAddressValueIconPath(9),
                       ConfigUtilities::getAddressLevelIconPath(EMPTY), ConfigUtilities::getAddressValueIconPath(EMPTY)};
}

void tst_AddressSnapper::snappedFields()
{
    QFETCH(int, addressType);
    QFETCH(DeviceAddress, entered);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, iconPaths);

    const QList<AddressSnapper::FieldValue> written =
        AddressSnapper(addressType, Mode::SnapToRules).snappedFields(entered);
    QStringList writtenTexts;
    QStringList writtenIconPaths;
    QList<Field> fields;
    for (const AddressSnapper::FieldValue& value : written) {
        fields.append(value.field);
        writtenTexts.append(value.text);
        writtenIconPaths.append(value.iconPath);
    }
    // Fields come in a fixed order: area, point, level, interface.
    QCOMPARE(fields, (QList<Field>{Field::Area, Field::Point, Field::Level, Field::Interface}));
    QCOMPARE(writtenTexts, texts);
    QCOMPARE(writtenIconPaths, iconPaths);
}

void tst_AddressSnapper::zonePointFollowsTheArea_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<DeviceAddress>("entered");
    QTest::addColumn<DeviceAddress>("expected");

    // Under ZA 0 the lowest ZB is 1, so 0 moves up while 9 stays.
    QTest::newRow("ZA 0 moves ZB 0 to 1") << PROBE_ZONE << DeviceAddress(0, 0, EMPTY, EMPTY)
                                          << DeviceAddress(0, 1, EMPTY, EMPTY);
    QTest::newRow("ZA 0 keeps ZB 9") << PROBE_ZONE << DeviceAddress(0, 9, EMPTY, EMPTY)
                                     << DeviceAddress(0, 9, EMPTY, EMPTY);
    QTest::newRow("ZA 1 keeps ZB 0") << ZONE_WITH_SLAVE << DeviceAddress(1, 0, 1, EMPTY)
                                     << DeviceAddress(1, 0, 1, EMPTY);
    QTest::newRow("ZA 9 keeps ZB 0") << ZONE_WITH_N << DeviceAddress(9, 0, 9, EMPTY) << DeviceAddress(9, 0, 9, EMPTY);
    // An area outside 0 to 9 still clamps ZB to 0 to 9, so 12 becomes 9 while ZA 12 stays.
    QTest::newRow("ZA out of range takes ZB 0 to 9")
        << PROBE_ZONE << DeviceAddress(12, 12, EMPTY, EMPTY) << DeviceAddress(12, 9, EMPTY, EMPTY);
    // Only ZB moves, from 0 to 1. The third field 0, interface 7, PUL 1 and groups {4} are kept.
    QTest::newRow("third field, PUL and groups kept")
        << ZONE_WITH_N << DeviceAddress(0, 0, 0, 7, 1, {4}) << DeviceAddress(0, 1, 0, 7, 1, {4});
}

void tst_AddressSnapper::zonePointFollowsTheArea()
{
    QFETCH(int, addressType);
    QFETCH(DeviceAddress, entered);
    QFETCH(DeviceAddress, expected);

    const AddressSnapper snapper(addressType, Mode::SnapPointToArea);
    QCOMPARE(snapper.snapped(entered), expected);
    const QList<AddressSnapper::FieldValue> written = snapper.snappedFields(entered);
    QCOMPARE(written.isEmpty(), expected == entered);
    for (const AddressSnapper::FieldValue& value : written) {
        // Only the point row is checked. Its text is the plain number and its icon matches that
        // number.
        if (value.field == Field::Point) {
            QCOMPARE(value.text, QString::number(expected.point()));
            QCOMPARE(value.iconPath, ConfigUtilities::getAddressValueIconPath(expected.point()));
        }
    }
}

void tst_AddressSnapper::nothingReportedForAValidAddress_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<DeviceAddress>("entered");

    QTest::newRow("lowest point on the riser") << LIGHTS << DeviceAddress(1, 1, RISER, 1);
    QTest::newRow("highest point on the local bus") << LIGHTS << DeviceAddress(10, 15, LOCAL, 9);
    // Under general, an empty PL and an empty interface on the riser need no change.
    QTest::newRow("general, no PL") << LIGHTS << DeviceAddress(GEN, EMPTY, RISER, EMPTY);
    QTest::newRow("amplifier highest") << AMPLIFIER << DeviceAddress(9, 9, EMPTY, EMPTY);
}

void tst_AddressSnapper::nothingReportedForAValidAddress()
{
    QFETCH(int, addressType);
    QFETCH(DeviceAddress, entered);

    QVERIFY(AddressSnapper(addressType, Mode::SnapToRules).snappedFields(entered).isEmpty());
}

void tst_AddressSnapper::result_data()
{
    QTest::addColumn<Placeholder>("placeholder");
    QTest::addColumn<DeviceAddress>("entered");
    QTest::addColumn<DeviceAddress>("expected");

    // In the InterfaceDroppedOffLocalBus rows, the placeholder and the riser address 1, 1, 1 with
    // PUL and groups lose their interface. Moving PL, interface or level to anything else keeps
    // the address as entered.
    const DeviceAddress placeholder = DeviceAddress::defaultAddress();
    QTest::newRow("placeholder kept") << Placeholder::Kept << placeholder << placeholder;
    QTest::newRow("placeholder without interface")
        << Placeholder::InterfaceDroppedOffLocalBus << placeholder << DeviceAddress(1, 1, RISER, EMPTY);
    QTest::newRow("placeholder with PUL and groups")
        << Placeholder::InterfaceDroppedOffLocalBus << DeviceAddress(1, 1, RISER, 1, 1, {4})
        << DeviceAddress(1, 1, RISER, EMPTY, 1, {4});
    QTest::newRow("placeholder fields on the local bus")
        << Placeholder::InterfaceDroppedOffLocalBus << DeviceAddress(1, 1, LOCAL, 1) << DeviceAddress(1, 1, LOCAL, 1);
    QTest::newRow("next PL") << Placeholder::InterfaceDroppedOffLocalBus << DeviceAddress(1, 2, RISER, 1)
                             << DeviceAddress(1, 2, RISER, 1);
    QTest::newRow("next interface") << Placeholder::InterfaceDroppedOffLocalBus << DeviceAddress(1, 1, RISER, 2)
                                    << DeviceAddress(1, 1, RISER, 2);
    // An empty DeviceAddress passes through unchanged.
    QTest::newRow("empty") << Placeholder::InterfaceDroppedOffLocalBus << DeviceAddress() << DeviceAddress();
}

void tst_AddressSnapper::result()
{
    QFETCH(Placeholder, placeholder);
    QFETCH(DeviceAddress, entered);
    QFETCH(DeviceAddress, expected);

    // The mode must not affect result: all three modes have to give the same address, checked with
    // the scheduled CEN type.
    for (Mode mode : {Mode::SnapToRules, Mode::KeepEntered, Mode::SnapPointToArea})
        QCOMPARE(AddressSnapper(SCHEDULED_CEN, mode, placeholder).result(entered), expected);
}

// QTEST_MAIN provides the application these tests run under.
QTEST_MAIN(tst_AddressSnapper)
#include "tst_addresssnapper.moc"
