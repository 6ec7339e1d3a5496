/*
 * Checks the three probe address models through their common tree interface. Address types 7, 8, 9
 * and 12 map to TempSensorExtAddressModel, TempSensorNAddressModel and
 * ThermoregNotControlledAddrModel. The rows sit under one header item at index (0, 0), and the
 * helpers read that header's children. The tests cover the captions, the values the real
 * AddressEditDelegate combo offers, and the address createAddress builds after a setData. They
 * also cover which rows dataChanged reports when an edited value is snapped or moves another row,
 * and the help text of each row. Each test slot has a matching _data slot whose table rows QtTest
 * runs one by one.
 */
#include "editing/AddressEditDelegate.h"
#include "tablemodels/TempSensorExtAddressModel.h"
#include "tablemodels/TempSensorNAddressModel.h"
#include "tablemodels/ThermoregNotControlledAddrModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace Corvane::Configurator;
using namespace Corvane::Configurator::TableModels;
using Corvane::Devices::DeviceAddress;

namespace {

// Marks the address fields a model does not build, so that expected addresses can be compared
// field by field.
const int E = DeviceAddress::EMPTY_INT_VALUE;

// Collects column 0 text of every child of the header index, in row order, for example {"ZA",
// "ZB", "Slave"} for type 9.
QStringList captions(const BaseAddressTreeModel& model)
{
    QStringList list;
    const QModelIndex header = model.index(0, 0);
    for (int row = 0; row < model.rowCount(header); ++row)
        list << model.index(row, 0, header).data().toString();
    return list;
}

// The values the address dialog's combo offers for a row.
QList<int> offered(BaseAddressTreeModel& model, int row)
{
    // Builds the same editor the dialog would create, on a throwaway parent. If the editor is not
    // a QComboBox, qobject_cast yields null and the list stays empty. The unique_ptr is declared
    // after the parent, so it deletes the editor first.
    EditDelegates::AddressEditDelegate delegate;
    QWidget parent;
    const QModelIndex cell = model.index(row, BaseAddressTreeModel::TextColumn, model.index(0, 0));
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    QList<int> values;
    for (int i = 0; combo && i < combo->count(); ++i)
        values << combo->itemData(i).toInt();
    return values;
}

// Inclusive on both ends: range(1, 9) gives nine values, and first > last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int value = first; value <= last; ++value)
        values << value;
    return values;
}

// Type 7 is not handled here, so editAtTheEdges only passes 8, 9 and 12. Any type other than 8
// goes to ThermoregNotControlledAddrModel.
std::unique_ptr<BaseAddressTreeModel> zoneModel(int addressType, const DeviceAddress& address)
{
    if (addressType == 8)
        return std::make_unique<TempSensorNAddressModel>(address);
    return std::make_unique<ThermoregNotControlledAddrModel>(address, addressType);
}

// The rows under the header that dataChanged reported, in order.
QList<int> reportedRows(const QSignalSpy& changes)
{
    // Argument 0 of each dataChanged emission is the top-left index, so a row reported twice shows
    // up as a repeated number, for example {1, 1}.
    QList<int> rows;
    for (const QList<QVariant>& change : changes)
        rows << change.at(0).value<QModelIndex>().row();
    return rows;
}

} // namespace

// The three probe address models side by side: rows, offered values and
// the address they build.
class tst_ThermoregNotControlledAddrModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each pair is a table slot and the test QtTest runs once per row of that table.
    void rows_data();
    void rows();
    void editOneRow_data();
    void editOneRow();
    void editAtTheEdges_data();
    void editAtTheEdges();
    void helpOfThirdRow_data();
    void helpOfThirdRow();
};

void tst_ThermoregNotControlledAddrModel::rows_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("firstValues");
    QTest::addColumn<QList<int>>("secondValues");

    // Only the external probe has a single row, and its values start at 1 rather than 0. Its
    // second list is empty and is never compared.
    QTest::newRow("external probe") << 7 << QStringList{"N"} << range(1, 9) << QList<int>();
    // ZB of ZA 3: zones 30 to 39.
    QTest::newRow("probe zone") << 8 << QStringList{"ZA", "ZB"} << range(0, 9) << range(0, 9);
    // The third row's offered values are not taken from this table: rows() always expects 1 to 9
    // for it.
    QTest::newRow("slave") << 9 << QStringList{"ZA", "ZB", "Slave"} << range(0, 9) << range(0, 9);
    QTest::newRow("zone with N") << 12 << QStringList{"ZA", "ZB", "N"} << range(0, 9) << range(0, 9);
}

void tst_ThermoregNotControlledAddrModel::rows()
{
    QFETCH(int, addressType);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, firstValues);
    QFETCH(QList<int>, secondValues);

    // ZA 3, ZB 4 and a third field of 2, so type 8, which has only two rows, can be seen to ignore
    // the 2.
    const DeviceAddress address(3, 4, 2, E);
    std::unique_ptr<BaseAddressTreeModel> model;
    if (addressType == 7)
        model = std::make_unique<TempSensorExtAddressModel>(address);
    else if (addressType == 8)
        model = std::make_unique<TempSensorNAddressModel>(address);
    else
        model = std::make_unique<ThermoregNotControlledAddrModel>(address, addressType);
    // Checks the model's structural consistency for the whole test and fails the test through
    // QtTest on any breach.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model->addressType(), addressType);
    QCOMPARE(::captions(*model), captions);
    QCOMPARE(offered(*model, 0), firstValues);
    // Compares only the rows the type actually has, so the one-row external probe skips rows 1 and
    // 2.
    if (captions.size() > 1)
        QCOMPARE(offered(*model, 1), secondValues);
    if (captions.size() > 2)
        QCOMPARE(offered(*model, 2), range(1, 9));
}

void tst_ThermoregNotControlledAddrModel::editOneRow_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<DeviceAddress>("expected");

    // For type 7 this expected value is overwritten from the edited value further down.
    QTest::newRow("N") << 7 << 0 << 6 << DeviceAddress(6, E, E, E);
    // Type 8 builds only ZA and ZB, so the device's third field 2 becomes empty in the result.
    QTest::newRow("ZB keeps ZA") << 8 << 1 << 7 << DeviceAddress(3, 7, E, E);
    QTest::newRow("ZA keeps ZB") << 8 << 0 << 0 << DeviceAddress(0, 4, E, E);
    QTest::newRow("slave") << 9 << 2 << 5 << DeviceAddress(3, 4, 5, E);
    // Type 12 writes its N row into the third field, just as the slave row does for type 9.
    QTest::newRow("zone N keeps zone") << 12 << 2 << 9 << DeviceAddress(3, 4, 9, E);
}

void tst_ThermoregNotControlledAddrModel::editOneRow()
{
    QFETCH(int, addressType);
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(DeviceAddress, expected);

    // PUL and groups stay the device's: the models build neither.
    const DeviceAddress address(3, 4, 2, E, 1, {5});
    std::unique_ptr<BaseAddressTreeModel> model;
    if (addressType == 7)
        model = std::make_unique<TempSensorExtAddressModel>(address);
    else if (addressType == 8)
        model = std::make_unique<TempSensorNAddressModel>(address);
    else
        model = std::make_unique<ThermoregNotControlledAddrModel>(address, addressType);
    const QModelIndex cell = model->index(row, BaseAddressTreeModel::TextColumn, model->index(0, 0));
    // Written with DisplayRole, and the write must report success.
    QVERIFY(model->setData(cell, value, Qt::DisplayRole));
    // The external probe's single row becomes the first field, so editing it to 6 gives (6, E, E,
    // E).
    if (addressType == 7)
        expected = DeviceAddress(value, E, E, E);
    QCOMPARE(model->createAddress(), expected);
    // The edited cell shows the value as plain decimal text.
    QCOMPARE(cell.data().toString(), QString::number(value));
}

void tst_ThermoregNotControlledAddrModel::editAtTheEdges_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("edited");
    QTest::addColumn<DeviceAddress>("expected");
    QTest::addColumn<QList<int>>("reported");

    // ZB of zones 30 to 39: 0 to 9; a snapped ZB is reported twice, as
    // entered and as snapped.
    const DeviceAddress zone(3, 4, 5, E);
    for (int type : {8, 9, 12}) {
        // Type 8 has no third row, so its third field is always empty. Types 9 and 12 keep the 5
        // from the starting address.
        const int third = type == 8 ? E : 5;
        // Type 8 expectations drop the third field, so one row list serves all three types. Row
        // names carry the type, for example "8 ZB lowest".
        const auto add = [type](const char* name, const DeviceAddress& address, int row, const QVariant& edited,
                                DeviceAddress expected, const QList<int>& reported) {
            if (type == 8)
                expected = DeviceAddress(expected.area(), expected.point(), E, E);
            QTest::addRow("%d %s", type, name) << type << address << row << edited << expected << reported;
        };
        add("ZB lowest", zone, 1, 0, DeviceAddress(3, 0, third, E), {1});
        // -1 is snapped to 0, and dataChanged fires once for the entered value and once for the
        // snapped one.
        add("ZB below lowest", zone, 1, -1, DeviceAddress(3, 0, third, E), {1, 1});
        add("ZB highest", zone, 1, 9, DeviceAddress(3, 9, third, E), {1});
        add("ZB above highest", zone, 1, 10, DeviceAddress(3, 9, third, E), {1, 1});
        // Empty or non-numeric text reads as 0, which is already valid for ZA 3, so only one
        // report is expected.
        add("ZB empty text", zone, 1, QString(), DeviceAddress(3, 0, third, E), {1});
        add("ZB garbage text", zone, 1, QString("ZB"), DeviceAddress(3, 0, third, E), {1});
        // Zones 01 to 09: there is no zone 00.
        const DeviceAddress firstZones(0, 4, 5, E);
        // With ZA 0 the lowest ZB is 1 instead of 0.
        add("ZA 0 ZB lowest", firstZones, 1, 1, DeviceAddress(0, 1, third, E), {1});
        add("ZA 0 ZB below lowest", firstZones, 1, 0, DeviceAddress(0, 1, third, E), {1, 1});
        add("ZA 0 ZB highest", firstZones, 1, 9, DeviceAddress(0, 9, third, E), {1});
        add("ZA 0 ZB above highest", firstZones, 1, 10, DeviceAddress(0, 9, third, E), {1, 1});
        // Empty text reads as 0, which is below 1 under ZA 0, so it is snapped to 1 and reported
        // twice.
        add("ZA 0 ZB empty text", firstZones, 1, QString(), DeviceAddress(0, 1, third, E), {1, 1});
        add("ZA 0 ZB garbage text", firstZones, 1, QString("x"), DeviceAddress(0, 1, third, E), {1, 1});
        // ZA moves ZB; ZA itself stays as chosen.
        const DeviceAddress zoneZero(3, 0, 5, E);
        // Setting ZA to 0 while ZB is 0 pushes ZB up to 1. Row 0 is reported, then row 1.
        add("ZA lowest moves ZB 0 to 1", zoneZero, 0, 0, DeviceAddress(0, 1, third, E), {0, 1});
        // ZB 9 is already valid under ZA 0, so only the ZA row is reported.
        add("ZA lowest keeps ZB 9", DeviceAddress(3, 9, 5, E), 0, 0, DeviceAddress(0, 9, third, E), {0});
        // ZA values outside 0 to 9 are stored unchanged, and ZB 0 stays because ZA is not 0.
        add("ZA below lowest", zoneZero, 0, -1, DeviceAddress(-1, 0, third, E), {0});
        add("ZA highest", zoneZero, 0, 9, DeviceAddress(9, 0, third, E), {0});
        add("ZA above highest", zoneZero, 0, 10, DeviceAddress(10, 0, third, E), {0});
        // Empty text makes ZA 0, which then pushes ZB from 0 to 1, exactly as an explicit 0 does.
        add("ZA empty text moves ZB", zoneZero, 0, QString(), DeviceAddress(0, 1, third, E), {0, 1});
        add("ZA garbage text moves ZB", zoneZero, 0, QString("ZA"), DeviceAddress(0, 1, third, E), {0, 1});
    }
    // The third field stays as chosen and moves nothing.
    const DeviceAddress zoneZero(0, 1, 5, E);
    for (int type : {9, 12}) {
        // The third row keeps even 0 and 10, and non-numeric text becomes 0. Only row 2 is
        // reported in every case.
        QTest::addRow("%d third lowest", type) << type << zoneZero << 2 << QVariant(1) << DeviceAddress(0, 1, 1, E)
                                               << QList<int>{2};
        QTest::addRow("%d third below lowest", type) << type << zoneZero << 2 << QVariant(0)
                                                     << DeviceAddress(0, 1, 0, E) << QList<int>{2};
        QTest::addRow("%d third highest", type) << type << zoneZero << 2 << QVariant(9) << DeviceAddress(0, 1, 9, E)
                                                << QList<int>{2};
        QTest::addRow("%d third above highest", type) << type << zoneZero << 2 << QVariant(10)
                                                      << DeviceAddress(0, 1, 10, E) << QList<int>{2};
        QTest::addRow("%d third garbage text", type) << type << zoneZero << 2 << QVariant(QString("N"))
                                                     << DeviceAddress(0, 1, 0, E) << QList<int>{2};
    }
}

void tst_ThermoregNotControlledAddrModel::editAtTheEdges()
{
    QFETCH(int, addressType);
    QFETCH(DeviceAddress, address);
    QFETCH(int, row);
    QFETCH(QVariant, edited);
    QFETCH(DeviceAddress, expected);
    QFETCH(QList<int>, reported);

    // Types 9 and 12 come from zoneModel, so type 7 never reaches this test.
    const std::unique_ptr<BaseAddressTreeModel> model = zoneModel(addressType, address);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Connected after construction, so only the signals of the single edit below are counted.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex header = model->index(0, 0);
    // Unlike editOneRow, this edit goes through EditRole.
    QVERIFY(model->setData(model->index(row, BaseAddressTreeModel::TextColumn, header), edited, Qt::EditRole));
    QCOMPARE(model->createAddress(), expected);
    QCOMPARE(reportedRows(changes), reported);
    // ZB is read back even when ZA was edited, so a ZB moved from 0 to 1 must show 1 both as text
    // and as the model's value.
    const QModelIndex zoneB = model->index(1, BaseAddressTreeModel::TextColumn, header);
    QCOMPARE(zoneB.data().toString(), QString::number(expected.point()));
    QCOMPARE(model->getValueForIndex(zoneB).toInt(), expected.point());
}

void tst_ThermoregNotControlledAddrModel::helpOfThirdRow_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<QString>("caption");

    QTest::newRow("slave") << 9 << "Slave";
    QTest::newRow("N") << 12 << "N";
}

void tst_ThermoregNotControlledAddrModel::helpOfThirdRow()
{
    QFETCH(int, addressType);
    QFETCH(QString, caption);

    // Row 2's help caption depends on the address type, while rows 0 and 1 are the same for both
    // types.
    ThermoregNotControlledAddrModel model(DeviceAddress(1, 1, 1, E), addressType);
    const QModelIndex header = model.index(0, 0);
    const HelpMessage third = model.getHelpMessage(model.index(2, 1, header));
    QCOMPARE(third.caption(), caption);
    QCOMPARE(third.text(), QString("Enter value of %1 configurator").arg(caption));
    QCOMPARE(model.getHelpMessage(model.index(0, 1, header)).caption(), QString("ZA"));
    QCOMPARE(model.getHelpMessage(model.index(1, 1, header)).text(), QString("Enter value of ZB configurator"));
}

QTEST_MAIN(tst_ThermoregNotControlledAddrModel)
#include "tst_thermoregnotcontrolledaddrmodel.moc"
