/*
 * Checks which page DevicePageFactory::create builds for each device tree node type. Table nodes
 * get a model of the expected class with a delegate parented to it. The sound system, plant and
 * general parameters nodes get neither a model nor a delegate.
 */
#include "tablemodels/BaseTableModel.h"
#include "tree/DevicePageFactory.h"

#include <QAbstractItemDelegate>
#include <QTest>

#include <memory>

using Corvane::Configurator::DevicePageFactory;
using Node = Corvane::Configurator::DevicesTreeModel::NodeType;

class tst_DevicePageFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageOfNode_data();
    void pageOfNode();
};

void tst_DevicePageFactory::pageOfNode_data()
{
    // Node types travel as int and are cast back to NodeType in pageOfNode.
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("modelClass");

    QTest::newRow("lights") << int(Node::NodeLights) << "ActuatorsTableModel";
    QTest::newRow("sensors") << int(Node::NodeSensors) << "SensorsTableModel";
    QTest::newRow("automation") << int(Node::NodeAutomation) << "AutomationTableModel";
    QTest::newRow("scenarios") << int(Node::NodeScenarios) << "ScenariosTableModel";
    QTest::newRow("thermoregulation") << int(Node::NodeThermoregulation) << "ThermoregulationTableModel";
    QTest::newRow("energy") << int(Node::NodeEnergy) << "EnergyTableModel";
    QTest::newRow("loads") << int(Node::NodeLoad) << "LoadTableModel";
    // Built by the administration view itself, or no device page at all.
    QTest::newRow("sound system") << int(Node::NodeSoundSystem) << QString();
    QTest::newRow("plant") << int(Node::NodePlant) << QString();
    QTest::newRow("general parameters") << int(Node::NodeGeneralParams) << QString();
}

void tst_DevicePageFactory::pageOfNode()
{
    QFETCH(int, node);
    QFETCH(QString, modelClass);

    // No extra arguments and a null parent, so the test itself owns whatever the page holds.
    const DevicePageFactory::Page page = DevicePageFactory::create(Node(node), {}, nullptr);
    // Takes ownership of the model, so it is deleted even on the early return; the delegate, a
    // child of the model, goes with it.
    const std::unique_ptr<QObject> model(page.model);
    if (modelClass.isEmpty()) {
        QVERIFY(!page.model);
        QVERIFY(!page.delegate);
        return;
    }
    QVERIFY(page.model);
    // Only the last ::-separated part of the class name is compared, so X::Y::SensorsTableModel
    // matches SensorsTableModel.
    QCOMPARE(QString(page.model->metaObject()->className()).section("::", -1), modelClass);
    QVERIFY(page.delegate);
    // The delegate must be a child of the model so that both share one lifetime.
    QCOMPARE(page.delegate->parent(), page.model);
}

QTEST_MAIN(tst_DevicePageFactory)
#include "tst_devicepagefactory.moc"
