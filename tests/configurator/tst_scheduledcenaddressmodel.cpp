/*
 * Tests ScheduledCENAddressModel, a tree model whose single top-level item "CEN command address"
 * holds the rows of an address: A, PL, Level and, only on the local-bus level, "Interface
 * address". Each test builds the model from a DeviceAddress and edits one child row through
 * setData on the text column. It then reads back the row captions, or the address that
 * createAddress assembles. QAbstractItemModelTester watches the model during the edits, so every
 * row that appears or vanishes must be announced consistently. valueLists checks that the four
 * value-list getters fill their output lists.
 */
#include "devices/DeviceAddress.h"
#include "tablemodels/ScheduledCENAddressModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Corvane::Configurator::TableModels::BaseAddressTreeModel;
using Corvane::Configurator::TableModels::ScheduledCENAddressModel;
using Corvane::Devices::DeviceAddress;

namespace {

// Short names for the two level values that the data rows move between.
const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;
const int LOCAL = DeviceAddress::LEVEL_LOCAL_BUS;

// Collects the column-0 text of each child of the top-level item at (0, 0), in row order, so a
// test can compare the whole row layout at once.
QStringList captions(const ScheduledCENAddressModel& model)
{
    QStringList shown;
    const QModelIndex header = model.index(0, 0);
    for (int row = 0; row < model.rowCount(header); ++row)
        shown.append(model.index(row, 0, header).data().toString());
    return shown;
}

// Level is the third child (row 2) under the top-level item; edits go to its TextColumn cell.
QModelIndex levelCell(const ScheduledCENAddressModel& model)
{
    return model.index(2, BaseAddressTreeModel::TextColumn, model.index(0, 0));
}

} // namespace

class tst_ScheduledCENAddressModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceFollowsTheLevel_data();
    void interfaceFollowsTheLevel();
    void result();
    void placeholderChosenGoesWithoutInterface_data();
    void placeholderChosenGoesWithoutInterface();
    void valueLists();
};

// The expected layouts show the interface row only when the resulting level is LOCAL; a change
// from LOCAL to LOCAL keeps four rows.
void tst_ScheduledCENAddressModel::interfaceFollowsTheLevel_data()
{
    QTest::addColumn<int>("startLevel");
    QTest::addColumn<int>("newLevel");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    const QStringList three{"A", "PL", "Level"};
    const QStringList four{"A", "PL", "Level", "Interface address"};
    QTest::newRow("riser to local bus") << RISER << LOCAL << three << four;
    QTest::newRow("local bus to riser") << LOCAL << RISER << four << three;
    QTest::newRow("local bus to local bus") << LOCAL << LOCAL << four << four;
    // A level that is neither constant still leaves only three rows.
    QTest::newRow("other level keeps it hidden") << RISER << 9 << three << three;
}

void tst_ScheduledCENAddressModel::interfaceFollowsTheLevel()
{
    QFETCH(int, startLevel);
    QFETCH(int, newLevel);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    ScheduledCENAddressModel model(DeviceAddress(4, 7, startLevel, 2));
    // The tester is attached before the edit, so it checks the signals that come with the
    // interface row being added or removed.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.index(0, 0).data().toString(), QString("CEN command address"));
    QCOMPARE(captions(model), before);
    // The spy starts after construction, so it counts only the level edit; the row change must
    // come without a model reset.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(model.setData(levelCell(model), newLevel, Qt::DisplayRole));
    QCOMPARE(captions(model), after);
    QCOMPARE(reset.count(), 0);
}

void tst_ScheduledCENAddressModel::result()
{
    // Starts on the local bus with two extra arguments; moving to the riser must drop them, giving
    // the plain four-argument address.
    ScheduledCENAddressModel model(DeviceAddress(4, 7, LOCAL, 2, 1, {3}));
    QVERIFY(model.setData(levelCell(model), RISER, Qt::DisplayRole));
    QCOMPARE(model.createAddress(), DeviceAddress(4, 7, RISER, 2));
    QCOMPARE(model.additionalParameter(), 0);
    QCOMPARE(model.addressType(), 4);
}

// Each row applies one edit and gives the expected address. In every row whose edit lands on A 1,
// PL 1 and the riser level, the fourth field becomes -1; the other rows keep it.
void tst_ScheduledCENAddressModel::placeholderChosenGoesWithoutInterface_data()
{
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<DeviceAddress>("result");

    // Child row numbers of A, PL and Level under the top-level item.
    const int A = 0;
    const int PL = 1;
    const int LEVEL = 2;
    QTest::newRow("A1 chosen") << DeviceAddress(2, 1, RISER, 1) << A << QVariant(1) << DeviceAddress(1, 1, RISER, -1);
    QTest::newRow("PL1 chosen") << DeviceAddress(1, 2, RISER, 1) << PL << QVariant(1)
                                << DeviceAddress(1, 1, RISER, -1);
    QTest::newRow("riser chosen") << DeviceAddress(1, 1, LOCAL, 1) << LEVEL << QVariant(RISER)
                                  << DeviceAddress(1, 1, RISER, -1);
    QTest::newRow("local bus chosen keeps it") << DeviceAddress(1, 1, RISER, 1) << LEVEL << QVariant(LOCAL)
                                               << DeviceAddress(1, 1, LOCAL, 1);
    QTest::newRow("next PL keeps it") << DeviceAddress(1, 1, RISER, 1) << PL << QVariant(2)
                                      << DeviceAddress(1, 2, RISER, 1);
    // Not snapped: the combos offer allowed values only.
    QTest::newRow("A above highest kept") << DeviceAddress(2, 1, RISER, 1) << A << QVariant(11)
                                          << DeviceAddress(11, 1, RISER, 1);
    // Text that is not a number ends up as A 0; it is stored, not refused.
    QTest::newRow("A garbage text kept") << DeviceAddress(2, 1, RISER, 1) << A << QVariant("x")
                                         << DeviceAddress(0, 1, RISER, 1);
}

void tst_ScheduledCENAddressModel::placeholderChosenGoesWithoutInterface()
{
    QFETCH(DeviceAddress, address);
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(DeviceAddress, result);

    // The model is built from the row's address, and the single edit is the only change before
    // createAddress.
    ScheduledCENAddressModel model(address);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.setData(model.index(row, BaseAddressTreeModel::TextColumn, model.index(0, 0)), value,
                          Qt::DisplayRole));
    QCOMPARE(model.createAddress(), result);
}

// Each getter fills the list passed to it; for a riser address none may be empty, and the levels
// must offer LOCAL so the interface row can be reached.
void tst_ScheduledCENAddressModel::valueLists()
{
    ScheduledCENAddressModel model(DeviceAddress(4, 7, RISER, 2));
    QList<int> areas;
    model.getAreaIdValues(areas);
    QList<int> points;
    model.getPointIdValues(points);
    QList<int> levels;
    model.getLevelValues(levels);
    QList<int> interfaces;
    model.getInterfaceValues(interfaces);
    for (const QList<int>* values : {&areas, &points, &levels, &interfaces})
        QVERIFY(!values->isEmpty());
    QVERIFY(levels.contains(LOCAL));
}

// QTEST_MAIN supplies main() and runs every private slot of the test class.
QTEST_MAIN(tst_ScheduledCENAddressModel)
#include "tst_scheduledcenaddressmodel.moc"
