/*
 * Tests ScenarioAddressTableModel: which caption rows sit under its single top item, how a Level
 * edit adds or removes the Interface address row, and what createAddress and additionalParameter
 * return after edits. Each test builds the model from a DeviceAddress and a scenario number, finds
 * cells by caption through the two helpers below, writes with setData and reads the results back.
 * Most tests attach a QAbstractItemModelTester, so any model rule broken during an edit fails the
 * test.
 */
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "tablemodels/ScenarioAddressTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Corvane::Configurator::TableModels::BaseAddressTreeModel;
using Corvane::Configurator::TableModels::ScenarioAddressTableModel;
using Corvane::Devices::DeviceAddress;

namespace {

const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;
const int LOCAL = DeviceAddress::LEVEL_LOCAL_BUS;

// Collects the column 0 texts of the children of the top item at row 0, in row order, so a test
// can compare the shown rows as one list; a local bus address yields WITH_INTERFACE.
QStringList captions(const ScenarioAddressTableModel& model)
{
    QStringList shown;
    const QModelIndex header = model.index(0, 0);
    for (int row = 0; row < model.rowCount(header); ++row)
        shown.append(model.index(row, 0, header).data().toString());
    return shown;
}

// Returns the TextColumn cell of the child row whose caption matches, or an invalid index when no
// row has that caption, as for Interface address while it is hidden.
QModelIndex valueCell(const ScenarioAddressTableModel& model, const QString& caption)
{
    const QModelIndex header = model.index(0, 0);
    for (int row = 0; row < model.rowCount(header); ++row) {
        if (model.index(row, 0, header).data().toString() == caption)
            return model.index(row, BaseAddressTreeModel::TextColumn, header);
    }
    return {};
}

// Order counts, since QCOMPARE on lists compares element by element: the interface row, when
// shown, comes last.
const QStringList WITHOUT_INTERFACE{"Scenario number", "A", "PL", "Level"};
const QStringList WITH_INTERFACE{"Scenario number", "A", "PL", "Level", "Interface address"};

} // namespace

class tst_ScenarioAddressTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsShown_data();
    void rowsShown();
    void levelEditShowsAndHidesInterface_data();
    void levelEditShowsAndHidesInterface();
    void resultKeepsHiddenInterface();
    void entriesKeptAsChosen_data();
    void entriesKeptAsChosen();
    void valueListsAskForAreaZero();
};

void tst_ScenarioAddressTableModel::rowsShown_data()
{
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<QStringList>("rows");

    // Only the local bus level shows the interface row; an empty level hides it just as a private
    // riser does.
    QTest::newRow("private riser") << DeviceAddress(2, 5, RISER, 1) << WITHOUT_INTERFACE;
    QTest::newRow("local bus") << DeviceAddress(2, 5, LOCAL, 7) << WITH_INTERFACE;
    QTest::newRow("empty level") << DeviceAddress(2, 5, DeviceAddress::EMPTY_INT_VALUE, 1) << WITHOUT_INTERFACE;
}

void tst_ScenarioAddressTableModel::rowsShown()
{
    QFETCH(DeviceAddress, address);
    QFETCH(QStringList, rows);

    // The second argument is the scenario number: it shows as the Scenario number value and comes
    // back unchanged from additionalParameter.
    ScenarioAddressTableModel model(address, 9);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Scenario command"));
    QCOMPARE(captions(model), rows);
    QCOMPARE(model.addressType(), 2);
    QCOMPARE(valueCell(model, "Scenario number").data().toString(), QString("9"));
    QCOMPARE(model.additionalParameter(), 9);
}

void tst_ScenarioAddressTableModel::levelEditShowsAndHidesInterface_data()
{
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("rows");

    // Only a change to or from the local bus toggles the row; level 7 leaves it as it was.
    QTest::newRow("riser to local bus shows it last") << DeviceAddress(2, 5, RISER, 1) << LOCAL << WITH_INTERFACE;
    QTest::newRow("local bus to riser hides it") << DeviceAddress(2, 5, LOCAL, 1) << RISER << WITHOUT_INTERFACE;
    QTest::newRow("another level leaves it shown") << DeviceAddress(2, 5, LOCAL, 1) << 7 << WITH_INTERFACE;
    QTest::newRow("another level leaves it hidden") << DeviceAddress(2, 5, RISER, 1) << 7 << WITHOUT_INTERFACE;
}

void tst_ScenarioAddressTableModel::levelEditShowsAndHidesInterface()
{
    QFETCH(DeviceAddress, address);
    QFETCH(int, level);
    QFETCH(QStringList, rows);

    ScenarioAddressTableModel model(address, 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(model.setData(valueCell(model, "Level"), level, Qt::DisplayRole));
    QCOMPARE(captions(model), rows);
    // Row signals, never a reset: a reset would close the committing combo.
    QCOMPARE(reset.count(), 0);
}

void tst_ScenarioAddressTableModel::resultKeepsHiddenInterface()
{
    // The fifth and sixth arguments are the PUL and groups that the result drops, and 8 is the
    // interface value.
    DeviceAddress before(3, 6, LOCAL, 8, 1, {4});
    ScenarioAddressTableModel model(before, 12);
    // Switching to riser hides the Interface address row, yet the expected address still carries 8
    // as its fourth value.
    QVERIFY(model.setData(valueCell(model, "Level"), RISER, Qt::DisplayRole));
    QVERIFY(model.setData(valueCell(model, "Scenario number"), 14, Qt::DisplayRole));
    // PUL and groups are not the dialog's: the result holds none.
    QCOMPARE(model.createAddress(), DeviceAddress(3, 6, RISER, 8));
    QCOMPARE(model.additionalParameter(), 14);
}

void tst_ScenarioAddressTableModel::entriesKeptAsChosen_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<DeviceAddress>("result");

    // The combos offer allowed values only; the tree does not snap.
    QTest::newRow("A below lowest") << "A" << QVariant(0) << DeviceAddress(0, 5, LOCAL, 7);
    QTest::newRow("A above highest") << "A" << QVariant(11) << DeviceAddress(11, 5, LOCAL, 7);
    QTest::newRow("PL above highest") << "PL" << QVariant(16) << DeviceAddress(2, 16, LOCAL, 7);
    QTest::newRow("interface above highest") << "Interface address" << QVariant(10) << DeviceAddress(2, 5, LOCAL, 10);
    // Text that is not a number ends as A 0 in the result.
    QTest::newRow("A garbage text") << "A" << QVariant("A2") << DeviceAddress(0, 5, LOCAL, 7);
}

void tst_ScenarioAddressTableModel::entriesKeptAsChosen()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(DeviceAddress, result);

    // Starts from A 2, PL 5, local bus, interface 7, so each data row changes exactly one value of
    // that address.
    ScenarioAddressTableModel model(DeviceAddress(2, 5, LOCAL, 7), 3);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Spying starts right before the single setData, so only that write is counted.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(valueCell(model, field), value, Qt::DisplayRole));
    QCOMPARE(model.createAddress(), result);
    // The edited row alone.
    QCOMPARE(changes.count(), 1);
}

void tst_ScenarioAddressTableModel::valueListsAskForAreaZero()
{
    ScenarioAddressTableModel model(DeviceAddress(7, 5, RISER, 1), 1);
    QList<int> points;
    // Each list is filled through an out-parameter.
    model.getPointIdValues(points);
    QList<int> levels;
    model.getLevelValues(levels);
    QList<int> areas;
    model.getAreaIdValues(areas);
    QVERIFY(!points.isEmpty());
    QVERIFY(!areas.isEmpty());
    // Exactly the two levels, riser first.
    QCOMPARE(levels, (QList<int>{RISER, LOCAL}));
    // The model's own area, 7, must be among the offered areas.
    QVERIFY(areas.contains(7));
}

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_ScenarioAddressTableModel)
#include "tst_scenarioaddresstablemodel.moc"
