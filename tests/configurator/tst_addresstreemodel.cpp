/*
 * Tests AddressTreeModel, which shows one DeviceAddress as a single header row whose children pair
 * a caption with an editable value. Each test builds the model from an address and keeps a
 * QAbstractItemModelTester attached, so every structural change is checked against Qt's model
 * rules. It then edits value cells through setData, as a delegate commit would, and reads back the
 * visible captions, the cell texts and createAddress. The helpers look rows up by caption each
 * time because rows are inserted and removed as the area and level change. Signal spies check how
 * those changes are announced.
 */
#include "devices/DeviceAddress.h"
#include "tablemodels/AddressTreeModel.h"
#include "tablemodels/DeviceTreeItem.h"
#include "tablemodels/SensorAddressModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Corvane::Configurator::TableModels::AddressTreeModel;
using Corvane::Configurator::TableModels::BaseAddressTreeModel;
using Corvane::Configurator::TableModels::SensorAddressModel;
using Corvane::Devices::DeviceAddress;

namespace {

// Short names for the constants: GEN and AMB are passed in the area position of DeviceAddress,
// RISER and LOCAL in the level position.
const int GEN = DeviceAddress::ADDRESS_GEN;
const int AMB = DeviceAddress::ADDRESS_AMB;
const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;
const int LOCAL = DeviceAddress::LEVEL_LOCAL_BUS;

// Returns the column-0 captions under the header in row order; tests compare them with the
// expected list, so both presence and order count.
QStringList captions(const AddressTreeModel& model)
{
    QStringList shown;
    // The header is row 0 of the root, and rowsShown checks it is the only top-level row, so every
    // field row is its child.
    const QModelIndex header = model.index(0, 0);
    for (int row = 0; row < model.rowCount(header); ++row)
        shown.append(model.index(row, 0, header).data().toString());
    return shown;
}

// Returns the TextColumn cell of the row captioned caption, the cell that holds the value; an
// invalid index comes back when no visible row has that caption, e.g. "PL" once the area is GEN.
QModelIndex valueCell(const AddressTreeModel& model, const QString& caption)
{
    const QModelIndex header = model.index(0, 0);
    for (int row = 0; row < model.rowCount(header); ++row) {
        if (model.index(row, 0, header).data().toString() == caption)
            return model.index(row, BaseAddressTreeModel::TextColumn, header);
    }
    return {};
}

} // namespace

class tst_AddressTreeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsShown_data();
    void rowsShown();
    void editShowsAndHidesRows_data();
    void editShowsAndHidesRows();
    void snappedInTheSameEdit();
    void editSnappedAtTheEdges_data();
    void editSnappedAtTheEdges();
    void hiddenRowsKeepTheirValues();
    void valueListsByAddressType();
    void helpMessages();
};

// PL is expected only when the area is not GEN, and "Interface address" only on the LOCAL level; A
// and Level are always shown.
void tst_AddressTreeModel::rowsShown_data()
{
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("point on riser") << DeviceAddress(1, 2, RISER, 1) << QStringList{"A", "PL", "Level"};
    QTest::newRow("point on local bus") << DeviceAddress(1, 2, LOCAL, 5)
                                        << QStringList{"A", "PL", "Level", "Interface address"};
    QTest::newRow("general on riser") << DeviceAddress(GEN, -1, RISER, 1) << QStringList{"A", "Level"};
    QTest::newRow("general on local bus") << DeviceAddress(GEN, -1, LOCAL, 3)
                                          << QStringList{"A", "Level", "Interface address"};
}

void tst_AddressTreeModel::rowsShown()
{
    QFETCH(DeviceAddress, address);
    QFETCH(QStringList, rows);

    AddressTreeModel model(address, 1);
    // The tester lives for the whole test and checks the model on each signal it emits; QtTest
    // mode turns a broken rule into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QString("KWB Address"));
    QCOMPARE(captions(model), rows);
    // The model must rebuild exactly the address it was given, hidden fields included, such as the
    // -1 point of a general address.
    QCOMPARE(model.createAddress(), DeviceAddress(address.area(), address.point(), address.level(), address.interface()));
}

void tst_AddressTreeModel::editShowsAndHidesRows_data()
{
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");

    // Level values are shown by name, and the GEN area as "GEN", so the expected text differs from
    // the number written.
    QTest::newRow("A to general hides PL") << DeviceAddress(1, 2, RISER, 1) << "A" << GEN
                                           << QStringList{"A", "Level"} << "GEN";
    // The address starts at GEN with point 2 already held, so setting area 4 must insert PL
    // directly after A rather than at the end.
    QTest::newRow("A from general brings PL after A")
        << DeviceAddress(GEN, 2, LOCAL, 1) << "A" << 4 << QStringList{"A", "PL", "Level", "Interface address"} << "4";
    QTest::newRow("level to local bus shows interface")
        << DeviceAddress(1, 2, RISER, 1) << "Level" << LOCAL << QStringList{"A", "PL", "Level", "Interface address"}
        << "Local bus";
    QTest::newRow("level to riser hides interface")
        << DeviceAddress(1, 2, LOCAL, 1) << "Level" << RISER << QStringList{"A", "PL", "Level"} << "Private riser";
}

void tst_AddressTreeModel::editShowsAndHidesRows()
{
    QFETCH(DeviceAddress, address);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QStringList, rows);
    QFETCH(QString, text);

    AddressTreeModel model(address, 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);

    // Committing through DisplayRole on the value cell is how the edit reaches the model here; it
    // must report success.
    QVERIFY(model.setData(valueCell(model, field), value, Qt::DisplayRole));
    QCOMPARE(captions(model), rows);
    QCOMPARE(valueCell(model, field).data().toString(), text);
    // Rows come and go with row signals: a reset would close the combo that
    // is committing.
    QCOMPARE(resets.count(), 0);
    // A layout change is rejected as well as a reset, so the only structural signal allowed is a
    // row insert or remove.
    QCOMPARE(layouts.count(), 0);
    // Every case shows or hides exactly one row, so exactly one insert or remove signal is
    // expected in total.
    QCOMPARE(inserts.count() + removes.count(), 1);
}

void tst_AddressTreeModel::snappedInTheSameEdit()
{
    // PL 15 is allowed under area 1 but not under the ambient address.
    AddressTreeModel model(DeviceAddress(1, 15, RISER, 1), 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // PL is looked up before the edit; because AMB is not GEN, PL stays visible at the same row,
    // so its row number still identifies it afterwards.
    const QModelIndex pl = valueCell(model, "PL");

    // One setData on A must also pull PL from 15 down to 10, the value expected for the AMB area.
    QVERIFY(model.setData(valueCell(model, "A"), AMB, Qt::DisplayRole));
    QCOMPARE(model.createAddress(), DeviceAddress(AMB, 10, RISER, 1));
    QCOMPARE(valueCell(model, "PL").data().toString(), QString("10"));
    bool plReported = false;
    // Argument 0 of each dataChanged entry is the top-left index, so PL counts as reported when
    // any change starts on its row.
    for (const QList<QVariant>& change : changes)
        plReported |= change.at(0).value<QModelIndex>().row() == pl.row();
    QVERIFY(plReported);
}

void tst_AddressTreeModel::editSnappedAtTheEdges_data()
{
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DeviceAddress>("result");

    // Text that is not a number, such as "A7", snaps to the lowest value 1, exactly as an empty
    // string does in the last case.
    QTest::newRow("A garbage text") << DeviceAddress(3, 2, RISER, 1) << "A" << QVariant("A7") << "1"
                                    << DeviceAddress(1, 2, RISER, 1);
    // Each out-of-range value snaps to the nearest end: area 11 becomes 10, PL 16 becomes 15, and
    // interface 0 becomes 1.
    QTest::newRow("A above highest number") << DeviceAddress(3, 2, RISER, 1) << "A" << QVariant(11) << "10"
                                            << DeviceAddress(10, 2, RISER, 1);
    QTest::newRow("PL above highest") << DeviceAddress(3, 2, RISER, 1) << "PL" << QVariant(16) << "15"
                                      << DeviceAddress(3, 15, RISER, 1);
    QTest::newRow("interface below lowest") << DeviceAddress(3, 2, LOCAL, 4) << "Interface address" << QVariant(0)
                                            << "1" << DeviceAddress(3, 2, LOCAL, 1);
    QTest::newRow("interface empty text") << DeviceAddress(3, 2, LOCAL, 4) << "Interface address"
                                          << QVariant(QString()) << "1" << DeviceAddress(3, 2, LOCAL, 1);
}

void tst_AddressTreeModel::editSnappedAtTheEdges()
{
    QFETCH(DeviceAddress, address);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(DeviceAddress, result);

    AddressTreeModel model(address, 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(valueCell(model, field), value, Qt::DisplayRole));
    QCOMPARE(valueCell(model, field).data().toString(), text);
    QCOMPARE(model.createAddress(), result);
    // The edit, then the snapped row.
    QCOMPARE(changes.count(), 2);
}

void tst_AddressTreeModel::hiddenRowsKeepTheirValues()
{
    // PL 7 and interface 6 are set so it can be seen that they survive being hidden.
    AddressTreeModel model(DeviceAddress(3, 7, LOCAL, 6), 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.setData(valueCell(model, "Level"), RISER, Qt::DisplayRole));
    QVERIFY(model.setData(valueCell(model, "A"), GEN, Qt::DisplayRole));
    QCOMPARE(captions(model), (QStringList{"A", "Level"}));
    // With both rows hidden, createAddress still carries PL 7 and interface 6.
    QCOMPARE(model.createAddress(), DeviceAddress(GEN, 7, RISER, 6));
    // Back again: the rows come back with what they held.
    QVERIFY(model.setData(valueCell(model, "A"), 3, Qt::DisplayRole));
    QVERIFY(model.setData(valueCell(model, "Level"), LOCAL, Qt::DisplayRole));
    QCOMPARE(captions(model), (QStringList{"A", "PL", "Level", "Interface address"}));
    QCOMPARE(valueCell(model, "PL").data().toString(), QString("7"));
    QCOMPARE(valueCell(model, "Interface address").data().toString(), QString("6"));
}

void tst_AddressTreeModel::valueListsByAddressType()
{
    // A general-address model is used so the area list must contain GEN and AMB, and the point
    // list must be empty.
    AddressTreeModel lights(DeviceAddress(GEN, -1, RISER, 1), 1);
    SensorAddressModel sensor(DeviceAddress(1, 1, RISER, -1));
    // A sensor model built from this address reports address type 6; this test does not rely on
    // what that value means.
    QCOMPARE(sensor.addressType(), 6);
    QList<int> areas;
    lights.getAreaIdValues(areas);
    QVERIFY(areas.contains(GEN) && areas.contains(AMB));
    // The list is seeded with 99, so the empty result proves getPointIdValues clears the list
    // rather than only not appending to it.
    QList<int> points{99};
    lights.getPointIdValues(points);
    QVERIFY2(points.isEmpty(), "the general address has no PL");
    // The same areas list is reused, and its first and last entries show that the sensor model
    // replaces the contents with values from 1 up to 9.
    sensor.getAreaIdValues(areas);
    QCOMPARE(areas.first(), 1);
    QCOMPARE(areas.last(), 9);
    sensor.getPointIdValues(points);
    QCOMPARE(points.size(), 9);
}

void tst_AddressTreeModel::helpMessages()
{
    AddressTreeModel model(DeviceAddress(1, 2, LOCAL, 1), 1);
    // The header row has no help caption; value cells name their field and give entry text.
    QVERIFY(model.getHelpMessage(model.index(0, 0)).caption().isEmpty());
    QCOMPARE(model.getHelpMessage(valueCell(model, "PL")).text(), QString("Enter value of PL configurator"));
    QCOMPARE(model.getHelpMessage(valueCell(model, "Interface address")).caption(), QString("Interface address"));
    // Only the value column is editable; the caption cell in column 0 of the same row is not.
    QCOMPARE(model.flags(valueCell(model, "A")) & Qt::ItemIsEditable, Qt::ItemIsEditable);
    QCOMPARE(model.flags(valueCell(model, "A").siblingAtColumn(0)) & Qt::ItemIsEditable, Qt::NoItemFlags);
}

QTEST_MAIN(tst_AddressTreeModel)
#include "tst_addresstreemodel.moc"
