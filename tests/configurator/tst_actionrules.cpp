/*
 * Checks in a table that ActionRules::evaluate turns an ActionContext into the expected enabled
 * state of eight actions. The context holds whether a project is open, whether it has changes, the
 * web server count, the current tree node, the table's row ids and the selected ids. rules_data
 * builds each row with the context and states helpers. rules evaluates the context and compares
 * every flag on its own.
 */
#include "pages/ActionRules.h"

#include <QTest>

using namespace Corvane::Configurator;
using Node = DevicesTreeModel::NodeType;

// Registering both types lets QTest columns hold them.
Q_DECLARE_METATYPE(Corvane::Configurator::ActionContext)
Q_DECLARE_METATYPE(Corvane::Configurator::ActionStates)

namespace {

// The defaults describe an open, unchanged project with one web server and an empty table with
// nothing selected, so each row states only what differs from that.
ActionContext context(Node node, QList<int> rows = {}, QList<int> selected = {}, bool project = true,
                      bool changes = false, int servers = 1)
{
    ActionContext result;
    result.hasProject = project;
    result.hasChanges = changes;
    result.webServerCount = servers;
    result.node = node;
    result.rowIds = rows;
    result.selectedIds = selected;
    return result;
}

// add, removeAll, remove, moveDown, moveUp, saveAs, activate, save
ActionStates states(std::initializer_list<bool> values)
{
    // Each call must pass all eight values, since they are read by index.
    const QList<bool> v(values);
    // Values are taken in the order listed in the comment above, which must match the order
    // ActionStates accepts.
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

} // namespace

class tst_ActionRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
};

void tst_ActionRules::rules_data()
{
    QTest::addColumn<ActionContext>("context");
    QTest::addColumn<ActionStates>("expected");

    // This is the only row where saveAs and activate are off. Every row with a project has both
    // on.
    QTest::newRow("no project") << context(Node::None, {}, {}, false, false, 0)
                                << states({false, false, false, false, false, false, false, false});
    QTest::newRow("plant, empty table") << context(Node::NodePlant)
                                        << states({false, false, true, false, false, true, true, false});
    QTest::newRow("plant list with servers") << context(Node::NodePlantList)
                                             << states({true, true, false, false, false, true, true, false});
    // Compared with the previous row, losing the web servers turns off removeAll but keeps add.
    QTest::newRow("plant list without servers") << context(Node::NodePlantList, {}, {}, true, false, 0)
                                                << states({true, false, false, false, false, true, true, false});
    // A single row is both first and last, so neither move is enabled.
    QTest::newRow("one row selected") << context(Node::NodeLights, {1}, {1})
                                      << states({true, true, true, false, false, true, true, false});
    QTest::newRow("rows 1 and 3 of three") << context(Node::NodeLights, {1, 2, 3}, {1, 3})
                                           << states({true, true, true, false, false, true, true, false});
    // A middle row is the only case here where both moves are on.
    QTest::newRow("row 2 of three") << context(Node::NodeLights, {1, 2, 3}, {2})
                                    << states({true, true, true, true, true, true, true, false});
    // The first of three rows can move down but not up.
    QTest::newRow("first row") << context(Node::NodeLoad, {1, 2, 3}, {1})
                               << states({true, true, true, true, false, true, true, false});
    // Rows with no selection keep add and removeAll, while remove and both moves are off.
    QTest::newRow("no selection") << context(Node::NodeScenarios, {1, 2})
                                  << states({true, true, false, false, false, true, true, false});
    // This is the only row with changes, and the only one where save is on.
    QTest::newRow("general parameters, changed") << context(Node::NodeGeneralParams, {}, {}, true, true)
                                                 << states({false, false, false, false, false, true, true, true});
    QTest::newRow("gadget") << context(Node::NodeGadget) << states({false, false, false, false, false, true, true, false});
    // Node(5) is cast straight from the int. It must give the same states as the gadget row.
    QTest::newRow("unknown node") << context(Node(5)) << states({false, false, false, false, false, true, true, false});
}

void tst_ActionRules::rules()
{
    QFETCH(ActionContext, context);
    QFETCH(ActionStates, expected);
    const ActionStates actual = ActionRules::evaluate(context);
    // Comparing each flag separately makes a failure report which action differs.
    QCOMPARE(actual.add, expected.add);
    QCOMPARE(actual.removeAll, expected.removeAll);
    QCOMPARE(actual.remove, expected.remove);
    QCOMPARE(actual.moveDown, expected.moveDown);
    QCOMPARE(actual.moveUp, expected.moveUp);
    QCOMPARE(actual.saveAs, expected.saveAs);
    QCOMPARE(actual.activate, expected.activate);
    QCOMPARE(actual.save, expected.save);
}

// The rules need only a core application, no widgets.
QTEST_GUILESS_MAIN(tst_ActionRules)
#include "tst_actionrules.moc"
