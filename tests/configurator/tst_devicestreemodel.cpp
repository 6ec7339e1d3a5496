/*
 * Checks DevicesTreeModel's tree shape and lookups: one gadget root with a general-parameters
 * child and a plant-list child, plants under the list in id order with eight family children each,
 * in-place description updates, the answers for an invalid index, help texts reached by row paths,
 * and node icons. Each slot builds its own model from an id-to-description list. Most attach
 * QAbstractItemModelTester in QtTest mode, so every structural query the test makes is also
 * checked against Qt's model rules and fails the test on a breach.
 */
#include "ProjectFixture.h"
#include "tree/DevicesTreeModel.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

using Corvane::Configurator::DevicesTreeModel;

class tst_DevicesTreeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyMap();
    void plantsInIdOrderWithFamilies();
    void updateDescriptions();
    void invalidIndex();
    void helpMessages_data();
    void helpMessages();
    void iconsExist();
};

void tst_DevicesTreeModel::emptyMap()
{
    // An empty list still yields the gadget with its general parameters and a plant list that has
    // no rows.
    DevicesTreeModel model({});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex gadget = model.index(0, 0);
    QCOMPARE(model.nodeType(gadget), DevicesTreeModel::NodeGadget);
    QCOMPARE(model.rowCount(gadget), 2);
    QCOMPARE(model.nodeType(model.index(0, 0, gadget)), DevicesTreeModel::NodeGeneralParams);
    const QModelIndex plants = model.index(1, 0, gadget);
    QCOMPARE(model.nodeType(plants), DevicesTreeModel::NodePlantList);
    QCOMPARE(model.rowCount(plants), 0);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Root Item"));
    // General parameters belong to no plant, so no server id is found and -1 comes back.
    QCOMPARE(model.serverId(model.index(0, 0, gadget)), -1);
    // The gadget is selectable and enabled, but not editable.
    QCOMPARE(model.flags(gadget), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void tst_DevicesTreeModel::plantsInIdOrderWithFamilies()
{
    // Given 5 before 2, the plants are expected in id order: row 0 is id 2 "South" and row 1 is id
    // 5 "North", as the checks below trace.
    DevicesTreeModel model({{5, "North"}, {2, "South"}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex plants = model.index(1, 0, model.index(0, 0));
    QCOMPARE(model.rowCount(plants), 2);
    const QModelIndex first = model.index(0, 0, plants);
    QCOMPARE(first.data().toString(), QString("South"));
    QCOMPARE(model.serverId(first), 2);
    QCOMPARE(model.nodeType(first), DevicesTreeModel::NodePlant);
    // The family order expected under every plant, row by row.
    const QList<DevicesTreeModel::NodeType> families{
        DevicesTreeModel::NodeLights,   DevicesTreeModel::NodeSensors,          DevicesTreeModel::NodeAutomation,
        DevicesTreeModel::NodeScenarios, DevicesTreeModel::NodeThermoregulation, DevicesTreeModel::NodeSoundSystem,
        DevicesTreeModel::NodeEnergy,   DevicesTreeModel::NodeLoad};
    QCOMPARE(model.rowCount(first), families.size());
    for (int row = 0; row < families.size(); ++row) {
        const QModelIndex family = model.index(row, 0, first);
        QCOMPARE(model.nodeType(family), families.at(row));
        // Each family node reports its plant's server id, so a family can be traced to its plant.
        QCOMPARE(model.serverId(family), 2);
        // The node type is read through any column of the row.
        QCOMPARE(model.nodeType(family.siblingAtColumn(2)), families.at(row));
    }
    // The first family's caption, shown in column 0.
    QCOMPARE(model.index(0, 0, first).data().toString(), QString("Lighting"));
    QCOMPARE(model.index(1, 0, plants).data().toString(), QString("North"));
}

void tst_DevicesTreeModel::updateDescriptions()
{
    DevicesTreeModel model({{1, "One"}, {2, "Two"}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Id 2 is renamed, and id 9 matches no plant: it is expected to be ignored, with no row added.
    model.updateDescriptions({{2, "Second"}, {9, "Nowhere"}});
    const QModelIndex plants = model.index(1, 0, model.index(0, 0));
    QCOMPARE(model.index(0, 0, plants).data().toString(), QString("One"));
    QCOMPARE(model.index(1, 0, plants).data().toString(), QString("Second"));
    QCOMPARE(model.rowCount(plants), 2);
    // Exactly one dataChanged signal, for the one plant that was renamed.
    QCOMPARE(changed.count(), 1);
}

void tst_DevicesTreeModel::invalidIndex()
{
    DevicesTreeModel model({{1, "One"}});
    // An invalid index gets neutral answers everywhere: no node type, id -1, an empty variant, no
    // flags and an empty help text.
    QCOMPARE(model.nodeType(QModelIndex()), DevicesTreeModel::None);
    QCOMPARE(model.serverId(QModelIndex()), -1);
    QVERIFY(!model.data(QModelIndex()).isValid());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(model.getHelpMessage(QModelIndex()).toHtml().isEmpty());
}

void tst_DevicesTreeModel::helpMessages_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QString>("html");

    // Each path lists rows from the root down; {0, 1, 0, 5} is the sixth family of the first
    // plant, whose help text is expected to be empty.
    QTest::newRow("gadget") << QList<int>{0} << "<b>Gadget</b>";
    QTest::newRow("plant list") << QList<int>{0, 1} << "<b>Plant list</b><br>Add plant";
    QTest::newRow("plant") << QList<int>{0, 1, 0} << "<b>Plant</b><br>Remove plant";
    QTest::newRow("lighting") << QList<int>{0, 1, 0, 0} << "<b>Lighting</b><br>Add, remove and set actuators";
    QTest::newRow("sound system") << QList<int>{0, 1, 0, 5} << "";
    QTest::newRow("load") << QList<int>{0, 1, 0, 7} << "";
}

void tst_DevicesTreeModel::helpMessages()
{
    QFETCH(QList<int>, path);
    QFETCH(QString, html);

    DevicesTreeModel model({{1, "One"}});
    QModelIndex index;
    // Starts from the invalid root index and descends one row per path entry.
    for (int row : path)
        index = model.index(row, 0, index);
    QVERIFY(index.isValid());
    QCOMPARE(model.getHelpMessage(index).toHtml(), html);
}

void tst_DevicesTreeModel::iconsExist()
{
    ConfiguratorTest::initResources();
    // Walks the node types from NodeGadget to NodeLoad as plain integers, cast back for each call.
    for (int type = DevicesTreeModel::NodeGadget; type <= DevicesTreeModel::NodeLoad; ++type) {
        const QString path = DevicesTreeModel::iconPath(DevicesTreeModel::NodeType(type));
        // Types 5 and 6 are expected to have no icon path at all.
        if (type == 5 || type == 6) {
            QVERIFY(path.isEmpty());
            continue;
        }
        // Every other path must load from the initialised resources as a 16x16 pixmap; on failure
        // the message is the path.
        QVERIFY2(!QIcon(path).pixmap(16, 16).isNull(), qPrintable(path));
    }
    DevicesTreeModel model({});
    // The gadget row supplies an icon through DecorationRole.
    QVERIFY(model.index(0, 0).data(Qt::DecorationRole).canConvert<QIcon>());
}

QTEST_MAIN(tst_DevicesTreeModel)
#include "tst_devicestreemodel.moc"
