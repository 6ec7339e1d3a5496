/*
 * Checks PlantListModel, a one-column table over the project's web servers. Rows follow the list's
 * order, the single "Description" column is editable and carries a help caption, and rowOf maps a
 * server id to its row. setData with EditRole writes the description into the project and emits
 * dataChanged and serverDescChanged once each. Writes in another role, or to cells beyond the
 * table, are refused without a signal.
 */
#include "ProjectFixture.h"
#include "devices/WebServerDeviceProperties.h"
#include "tablemodels/PlantListModel.h"

#include <QSignalSpy>
#include <QTest>

using Corvane::Configurator::TableModels::PlantListModel;

class tst_PlantListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsThePlantsInProjectOrder();
    void namingAPlant();
    void refusedWrites_data();
    void refusedWrites();
};

void tst_PlantListModel::listsThePlantsInProjectOrder()
{
    const auto project = ConfiguratorTest::makeProject(3, 0);
    const PlantListModel model(project->webServers());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Description"));
    // Only section 0 of the horizontal header has a title; a second column and any vertical
    // section give an invalid QVariant.
    QVERIFY(!model.headerData(1, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    for (int row = 0; row < 3; ++row) {
        const auto* server = project->webServers().at(row);
        QCOMPARE(model.rowOf(server->id()), row);
        QCOMPARE(model.index(row, 0).data().toString(), server->description());
        QVERIFY(model.flags(model.index(row, 0)).testFlag(Qt::ItemIsEditable));
        QCOMPARE(model.getHelpMessage(model.index(row, 0)).caption(), QStringLiteral("Description"));
    }
    // An id that no server has gives -1.
    QCOMPARE(model.rowOf(-7), -1);
    // An invalid index yields a help message with an empty caption.
    QVERIFY(model.getHelpMessage(QModelIndex()).caption().isEmpty());
}

// A plant named in the list: the project holds the name, the cell and the
// pages tree are told once each.
void tst_PlantListModel::namingAPlant()
{
    const auto project = ConfiguratorTest::makeProject(2, 0);
    PlantListModel model(project->webServers());
    // The spies count emissions, so a write that signalled twice would fail the size checks below.
    QSignalSpy changed(&model, &PlantListModel::dataChanged);
    QSignalSpy described(&model, &PlantListModel::serverDescChanged);
    const QModelIndex second = model.index(1, 0);
    QVERIFY(model.setData(second, QStringLiteral("Cellar")));
    QCOMPARE(project->webServers().at(1)->description(), QStringLiteral("Cellar"));
    QCOMPARE(second.data(Qt::EditRole).toString(), QStringLiteral("Cellar"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(ConfiguratorTest::reported(changed, second));
    QCOMPARE(described.size(), 1);
    // Row 0 keeps the fixture's name, so the write touched only its own row.
    QCOMPARE(project->webServers().at(0)->description(), QStringLiteral("Plant 1"));
}

void tst_PlantListModel::refusedWrites_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    // Each row holds one refusal: DisplayRole on a valid cell, column 1 of a one-column table, and
    // row 2 of a two-plant project.
    QTest::newRow("display role") << 0 << 0 << int(Qt::DisplayRole);
    QTest::newRow("no column 1") << 0 << 1 << int(Qt::EditRole);
    QTest::newRow("row beyond") << 2 << 0 << int(Qt::EditRole);
}

void tst_PlantListModel::refusedWrites()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    const auto project = ConfiguratorTest::makeProject(2, 0);
    PlantListModel model(project->webServers());
    QSignalSpy described(&model, &PlantListModel::serverDescChanged);
    QVERIFY(!model.setData(model.index(row, column), QStringLiteral("Attic"), role));
    // A refused write must neither signal nor change the first plant's stored name.
    QCOMPARE(described.size(), 0);
    QCOMPARE(project->webServers().at(0)->description(), QStringLiteral("Plant 1"));
}

QTEST_MAIN(tst_PlantListModel)
#include "tst_plantlistmodel.moc"
