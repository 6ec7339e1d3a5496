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
    addEdit(name, addressType, Mode::KeepEntered, address, field, edited, edited.toInt());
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

    const DeviceAddress point(1, 2, RISER, 1);
    addSnapped("A lowest", LIGHTS, point, Field::Area, 1, 1);
    addSnapped("A below lowest", LIGHTS, point, Field::Area, 0, 1);
    addSnapped("A highest number", LIGHTS, point, Field::Area, 10, 10);
    addSnapped("A above highest number", LIGHTS, point, Field::Area, 11, 10);
    addSnapped("A below general", LIGHTS, point, Field::Area, GEN - 1, GEN);
    addSnapped("A group, highest", LIGHTS, point, Field::Area, GR, GR);
    addSnapped("A above group", LIGHTS, point, Field::Area, GR + 1, GR);
    addSnapped("A as text", LIGHTS, point, Field::Area, QString("7"), 7);
    addSnapped("A empty text", LIGHTS, point, Field::Area, QString(), 1);
    addSnapped("A garbage text", LIGHTS, point, Field::Area, QString("A7"), 1);
    addSnapped("PL lowest", LIGHTS, point, Field::Point, 1, 1);
    addSnapped("PL below lowest", LIGHTS, point, Field::Point, 0, 1);
    addSnapped("PL highest", LIGHTS, point, Field::Point, 15, 15);
    addSnapped("PL above highest", LIGHTS, point, Field::Point, 16, 15);
    addSnapped("PL garbage text", LIGHTS, point, Field::Point, QString("x"), 1);
    addSnapped("ambient PL highest", LIGHTS, DeviceAddress(AMB, 1, RISER, 1), Field::Point, 10, 10);
    addSnapped("ambient PL above highest", LIGHTS, DeviceAddress(AMB, 1, RISER, 1), Field::Point, 11, 10);
    addSnapped("group PL highest", LIGHTS, DeviceAddress(GR, 1, RISER, 1), Field::Point, 255, 255);
    addSnapped("group PL above highest", LIGHTS, DeviceAddress(GR, 1, RISER, 1), Field::Point, 256, 255);
    addSnapped("general has no PL", LIGHTS, DeviceAddress(GEN, 1, RISER, 1), Field::Point, 99, 99);
    addSnapped("level below riser", LIGHTS, point, Field::Level, RISER - 1, RISER);
    addSnapped("level riser", LIGHTS, point, Field::Level, RISER, RISER);
    addSnapped("level local bus", LIGHTS, point, Field::Level, LOCAL, LOCAL);
    addSnapped("level above local bus", LIGHTS, point, Field::Level, LOCAL + 1, LOCAL);
    addSnapped("level empty text", LIGHTS, point, Field::Level, QString(""), RISER);
    const DeviceAddress local(1, 2, LOCAL, 5);
    addSnapped("interface lowest", LIGHTS, local, Field::Interface, 1, 1);
    addSnapped("interface below lowest", LIGHTS, local, Field::Interface, 0, 1);
    addSnapped("interface highest", LIGHTS, local, Field::Interface, 9, 9);
    addSnapped("interface above highest", LIGHTS, local, Field::Interface, 10, 9);
    addSnapped("interface off the local bus", LIGHTS, point, Field::Interface, 10, 10);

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

    addKept("scenario A below lowest", SCENARIO, point, Field::Area, 0);
    addKept("scenario A above highest", SCENARIO, point, Field::Area, 11);
    addKept("scenario PL above highest", SCENARIO, point, Field::Point, 16);
    addKept("scenario level between", SCENARIO, point, Field::Level, 7);
    addKept("scenario garbage text", SCENARIO, point, Field::Level, QString("bus"));
    addKept("CEN PL below lowest", SCHEDULED_CEN, point, Field::Point, 0);
    addKept("CEN interface above highest", SCHEDULED_CEN, local, Field::Interface, 10);
    addKept("CEN empty text", SCHEDULED_CEN, point, Field::Area, QString());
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
    const DeviceAddress entered =
        AddressSnapper::withFieldValue(address, field, AddressSnapper::editedValue(edited));
    const DeviceAddress snapped = snapper.snapped(entered);
    QCOMPARE(AddressSnapper::fieldValue(snapped, field), expected);
    if (mode == Mode::KeepEntered)
        QCOMPARE(snapped, entered);
    // What the tree writes back into its rows.
    const QList<AddressSnapper::FieldValue> written = snapper.snappedFields(entered);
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
    QCOMPARE(fields, (QList<Field>{Field::Area, Field::Point, Field::Level, Field::Interface}));
    QCOMPARE(writtenTexts, texts);
    QCOMPARE(writtenIconPaths, iconPaths);
}

void tst_AddressSnapper::nothingReportedForAValidAddress_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<DeviceAddress>("entered");

    QTest::newRow("lowest point on the riser") << LIGHTS << DeviceAddress(1, 1, RISER, 1);
    QTest::newRow("highest point on the local bus") << LIGHTS << DeviceAddress(10, 15, LOCAL, 9);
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
    QTest::newRow("empty") << Placeholder::InterfaceDroppedOffLocalBus << DeviceAddress() << DeviceAddress();
}

void tst_AddressSnapper::result()
{
    QFETCH(Placeholder, placeholder);
    QFETCH(DeviceAddress, entered);
    QFETCH(DeviceAddress, expected);

    for (Mode mode : {Mode::SnapToRules, Mode::KeepEntered})
        QCOMPARE(AddressSnapper(SCHEDULED_CEN, mode, placeholder).result(entered), expected);
}

QTEST_MAIN(tst_AddressSnapper)
#include "tst_addresssnapper.moc"
