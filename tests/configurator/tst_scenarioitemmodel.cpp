/*
 * Tests ScenarioItemModel, the two-column table for one ScheduledScenarioItem: a label column plus
 * a value column with rows for presence, command type, address and button number. The tests write
 * through setData and check the texts shown, the signals emitted and the item rebuilt by
 * createItem. Presence decides how many rows exist, and the command type decides both how the
 * address is shown and whether it is snapped to a valid area. Where rows change,
 * QAbstractItemModelTester checks that the model keeps Qt's model rules.
 */
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/ScheduledScenarioItem.h"
#include "tablemodels/ScenarioItemModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Corvane::Configurator::TableModels::ScenarioItemModel;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::ScheduledScenarioItem;

Q_DECLARE_METATYPE(Corvane::Devices::ScheduledScenarioItem)

namespace {

const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;
// Local-bus level, used where the CEN address text is expected to include the interface.
const int LOCAL = DeviceAddress::LEVEL_LOCAL_BUS;

// Index of a row's value column, the only editable column.
QModelIndex value(const ScenarioItemModel& model, int row)
{
    return model.index(row, ScenarioItemModel::COLUMN_VALUE_INDEX);
}

} // namespace

class tst_ScenarioItemModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowPresence_data();
    void rowsFollowPresence();
    void cells_data();
    void cells();
    void commandTypeSnapsTheAddress();
    void commandTypeReportedBeforeTheAddress();
    void writes();
    void help();
};

// An absent item shows only the Presence row; a present one shows all four rows.
void tst_ScenarioItemModel::rowsFollowPresence_data()
{
    QTest::addColumn<bool>("presence");
    QTest::addColumn<int>("rows");

    QTest::newRow("absent shows Presence only") << false << 1;
    QTest::newRow("present shows all four") << true << 4;
}

void tst_ScenarioItemModel::rowsFollowPresence()
{
    QFETCH(bool, presence);
    QFETCH(int, rows);

    // The model starts with the opposite presence, so the write below must add or remove rows.
    ScenarioItemModel model(ScheduledScenarioItem(!presence, ScheduledScenarioItem::Cen, 5, DeviceAddress(2, 3, RISER, 1)));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Turning presence on inserts the other three rows with a single rowsInserted, and turning it
    // off removes them with a single rowsRemoved; the model is never reset.
    QVERIFY(model.setData(value(model, ScenarioItemModel::ROW_PRESENCE_INDEX), presence, Qt::EditRole));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(inserted.count(), presence ? 1 : 0);
    QCOMPARE(removed.count(), presence ? 0 : 1);
    QCOMPARE(reset.count(), 0);
    QVERIFY(ConfiguratorTest::reported(changed, value(model, 0)));
    QCOMPARE(value(model, 0).data().toString(), presence ? QString("Yes") : QString("No"));
    // Writing the same presence again changes no row.
    QVERIFY(model.setData(value(model, 0), presence, Qt::EditRole));
    // A repeated write of the same presence emits no further insert or remove, so the total stays
    // at one.
    QCOMPARE(inserted.count() + removed.count(), 1);
}

// A CEN item shows its address as area, point and interface ("A2 PL3 I5") with the local-bus
// level. A CEN PLUS item shows only the area, 1500, and hides point and level. The button number
// is shown as stored, even 200.
void tst_ScenarioItemModel::cells_data()
{
    QTest::addColumn<ScheduledScenarioItem>("item");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("CEN shows the whole address")
        << ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 200, DeviceAddress(2, 3, LOCAL, 5))
        << QStringList{"Yes", "CEN", "A2 PL3 I5", "200"};
    QTest::newRow("CEN PLUS shows only A")
        << ScheduledScenarioItem(true, ScheduledScenarioItem::CenPlus, 7, DeviceAddress(1500, 3, RISER, 1))
        << QStringList{"Yes", "CEN PLUS", "1500", "7"};
}

void tst_ScenarioItemModel::cells()
{
    QFETCH(ScheduledScenarioItem, item);
    QFETCH(QStringList, shown);

    ScenarioItemModel model(item);
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(value(model, row).data().toString());
    QCOMPARE(texts, shown);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Presence"));
    QCOMPARE(model.index(3, 0).data().toString(), QString("Button number"));
    // The label column has no edit-role data; only value cells carry it.
    QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
    // The address value cell's edit role carries the DeviceAddress itself rather than its text.
    QCOMPARE(value(model, 2).data(Qt::EditRole).value<DeviceAddress>(), item.address());
    // The command-type cell's UserRole carries the enum as an int: 0 is CEN and 1 is CEN PLUS, as
    // the tests use them.
    QCOMPARE(value(model, 1).data(Qt::UserRole).toInt(), int(item.cenType()));
    // Labels are read-only and value cells are editable.
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(value(model, 0)) & Qt::ItemIsEditable);
}

void tst_ScenarioItemModel::commandTypeSnapsTheAddress()
{
    // A 500 is no CEN area: switching to CEN snaps it at once.
    ScenarioItemModel model(ScheduledScenarioItem(true, ScheduledScenarioItem::CenPlus, 200, DeviceAddress(500, 3, RISER, 1)));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Writing 0 to the command-type cell selects CEN.
    QVERIFY(model.setData(value(model, ScenarioItemModel::ROW_CEN_TYPE_INDEX), 0, Qt::EditRole));
    QCOMPARE(model.cenType(), 0);
    QVERIFY(model.address().area() != 500);
    // The snapped address cell is reported changed too, so views repaint it.
    QVERIFY(ConfiguratorTest::reported(changed, value(model, ScenarioItemModel::ROW_ADDRESS_INDEX)));
    // The button number stays, even out of the new range.
    QCOMPARE(model.createItem().pushButton(), 200);
}

// Switching from CEN to CEN PLUS emits exactly two dataChanged signals, first for the command-type
// cell and then for the address cell. Afterwards the address is shown only as its area, "2".
void tst_ScenarioItemModel::commandTypeReportedBeforeTheAddress()
{
    ScenarioItemModel model(ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 4, DeviceAddress(2, 3, RISER, 1)));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(value(model, ScenarioItemModel::ROW_CEN_TYPE_INDEX), 1, Qt::EditRole));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), value(model, ScenarioItemModel::ROW_CEN_TYPE_INDEX));
    QCOMPARE(changed.at(1).at(0).value<QModelIndex>(), value(model, ScenarioItemModel::ROW_ADDRESS_INDEX));
    QCOMPARE(value(model, ScenarioItemModel::ROW_ADDRESS_INDEX).data().toString(), QString("2"));
}

void tst_ScenarioItemModel::writes()
{
    ScenarioItemModel model(ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 1, DeviceAddress(2, 3, RISER, 1)));
    // Writes to a label cell or to an invalid index are refused.
    QVERIFY(!model.setData(model.index(0, 0), false, Qt::EditRole));
    QVERIFY(!model.setData(QModelIndex(), false, Qt::EditRole));
    // The button number is also accepted under DisplayRole, as a plain int.
    QVERIFY(model.setData(value(model, 3), 31, Qt::DisplayRole));
    // An address is written as a QVariant wrapping a DeviceAddress.
    QVERIFY(model.setData(value(model, 2), QVariant::fromValue(DeviceAddress(4, 5, RISER, 1)), Qt::EditRole));
    QCOMPARE(model.createItem(), ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 31, DeviceAddress(4, 5, RISER, 1)));
    // A value that is no address gives the empty address.
    QVERIFY(model.setData(value(model, 2), QString("A4"), Qt::EditRole));
    QCOMPARE(model.address(), DeviceAddress());
}

// Each value cell has its own help caption and text; an invalid index gets an empty caption.
void tst_ScenarioItemModel::help()
{
    ScenarioItemModel model(ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, 1, DeviceAddress(2, 3, RISER, 1)));
    QCOMPARE(model.getHelpMessage(value(model, 0)).text(), QString("Set whether scenario is available"));
    QCOMPARE(model.getHelpMessage(value(model, 2)).caption(), QString("Address"));
    QCOMPARE(model.getHelpMessage(value(model, 3)).caption(), QString("Button number"));
    QVERIFY(model.getHelpMessage(value(model, 3)).text().contains("button"));
    QCOMPARE(model.getHelpMessage(QModelIndex()).caption(), QString());
}

QTEST_MAIN(tst_ScenarioItemModel)
#include "tst_scenarioitemmodel.moc"
