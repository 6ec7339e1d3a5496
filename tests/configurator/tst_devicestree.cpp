/*
 * Checks DevicesTree on top of DevicesTreeModel: findIndex locates a node by type and server id,
 * and the selected node type and server id follow the current index. With another model, findIndex
 * finds nothing and the selection falls back to None and -1. A selection change must repaint each
 * row it touches completely. The repaint case runs in both layout directions, moving by keys and
 * by mouse, and compares the screen after each move with a forced full repaint.
 */
#include "tree/DevicesTree.h"

#include <QScreen>
#include <QStandardItemModel>
#include <QTest>

using Corvane::Configurator::DevicesTree;
using Corvane::Configurator::DevicesTreeModel;

class tst_DevicesTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findIndex_data();
    void findIndex();
    void selection();
    void otherModel();
    void selectionRepaintsTheWholeRow_data();
    void selectionRepaintsTheWholeRow();
};

void tst_DevicesTree::findIndex_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<bool>("found");

    // The model below is built with ids 1 and 3, so plant 3 is found and plant 99 is not.
    QTest::newRow("lights of plant 3") << int(DevicesTreeModel::NodeLights) << 3 << true;
    QTest::newRow("absent plant") << int(DevicesTreeModel::NodePlant) << 99 << false;
    // Nodes that belong to no server are looked up with -1.
    QTest::newRow("general parameters") << int(DevicesTreeModel::NodeGeneralParams) << -1 << true;
    QTest::newRow("gadget") << int(DevicesTreeModel::NodeGadget) << -1 << true;
}

void tst_DevicesTree::findIndex()
{
    QFETCH(int, type);
    QFETCH(int, serverId);
    QFETCH(bool, found);

    DevicesTree tree;
    DevicesTreeModel model({{1, "One"}, {3, "Three"}});
    tree.setModel(&model);
    const QModelIndex index = tree.findIndex(DevicesTreeModel::NodeType(type), serverId);
    QCOMPARE(index.isValid(), found);
    if (found) {
        QCOMPARE(int(model.nodeType(index)), type);
        QCOMPARE(model.serverId(index), serverId);
        // A found index points at column 0 of its row.
        QCOMPARE(index.column(), 0);
    }
}

void tst_DevicesTree::selection()
{
    DevicesTree tree;
    DevicesTreeModel model({{4, "Four"}});
    tree.setModel(&model);
    // Before any node is current, the tree reports None and -1.
    QCOMPARE(tree.selectedNodeType(), DevicesTreeModel::None);
    QCOMPARE(tree.selectedServerId(), -1);
    tree.setCurrentIndex(tree.findIndex(DevicesTreeModel::NodeEnergy, 4));
    QCOMPARE(tree.selectedNodeType(), DevicesTreeModel::NodeEnergy);
    QCOMPARE(tree.selectedServerId(), 4);
    // The header is hidden without being asked for.
    QVERIFY(tree.isHeaderHidden());
}

void tst_DevicesTree::otherModel()
{
    DevicesTree tree;
    QStandardItemModel other(2, 1);
    tree.setModel(&other);
    // Even with a current index, a model other than DevicesTreeModel yields no node lookup, and
    // the selection reports None and -1.
    tree.setCurrentIndex(other.index(0, 0));
    QVERIFY(!tree.findIndex(DevicesTreeModel::NodeGadget, -1).isValid());
    QCOMPARE(tree.selectedNodeType(), DevicesTreeModel::None);
    QCOMPARE(tree.selectedServerId(), -1);
}

void tst_DevicesTree::selectionRepaintsTheWholeRow_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("byKeys");

    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* side = direction == Qt::RightToLeft ? "right to left" : "left to right";
        // Four rows: each layout direction, moved by keyboard and by mouse.
        QTest::addRow("%s, keys", side) << direction << true;
        QTest::addRow("%s, mouse", side) << direction << false;
    }
}

// A selected row is highlighted across its whole width, its branch arrow
// included (at the row's right end from right to left): as the selection
// comes to "Plant list" and moves on and back, what the screen shows is
// what a full repaint draws, the arrow neither left without the highlight
// nor keeping it once the selection has moved on.
void tst_DevicesTree::selectionRepaintsTheWholeRow()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, byKeys);

    DevicesTree tree;
    tree.setLayoutDirection(direction);
    DevicesTreeModel model({{1, "One"}});
    tree.setModel(&model);
    // As the administration view shows it: the node's text alone.
    tree.hideColumn(DevicesTreeModel::TYPE_COLUMN);
    tree.hideColumn(DevicesTreeModel::SERVER_COLUMN);
    // Expanded so the plant list and the lights node are visible rows that keys and clicks can
    // reach.
    tree.expandAll();
    tree.setCurrentIndex(tree.findIndex(DevicesTreeModel::NodeGadget, -1));
    tree.resize(250, 300);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    const QModelIndex plantList = tree.findIndex(DevicesTreeModel::NodePlantList, -1);
    const QModelIndex lights = tree.findIndex(DevicesTreeModel::NodeLights, 1);
    // What the screen shows of the viewport, from the window's backing store.
    auto shown = [&tree] {
        QCoreApplication::processEvents();
        // The viewport's rectangle inside the tree, so the grab leaves out the tree's frame.
        const QRect area(tree.viewport()->mapTo(&tree, QPoint()), tree.viewport()->size());
        // Grabs the pixels of the window on screen rather than rendering the widget again.
        return tree.screen()->grabWindow(tree.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    };
    // A first grab lets pending paints settle; its image is not kept.
    shown();
    struct Step
    {
        QModelIndex to;
        Qt::Key key;
    };
    // Starting from the gadget node, each step moves two rows: down to the plant list, down to the
    // lights node, and up back to the plant list. By mouse, the target row is clicked instead.
    for (const Step& step : {Step{plantList, Qt::Key_Down}, Step{lights, Qt::Key_Down}, Step{plantList, Qt::Key_Up}}) {
        if (byKeys) {
            QTest::keyClick(&tree, step.key);
            QTest::keyClick(&tree, step.key);
        } else {
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(step.to).center());
        }
        // The move must land exactly on the step's target before the screen is compared.
        QCOMPARE(tree.currentIndex(), step.to);
        const QImage afterMove = shown();
        // A forced full repaint draws the correct picture; any part the selection change left
        // stale makes the two images differ.
        tree.viewport()->repaint();
        QCOMPARE(afterMove, shown());
    }
}

QTEST_MAIN(tst_DevicesTree)
#include "tst_devicestree.moc"
