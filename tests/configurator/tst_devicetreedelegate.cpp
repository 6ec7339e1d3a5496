/*
 * Checks that DeviceTreeDelegate tints a plant node when its web server carries certain recorded
 * error codes. Two web servers are made: the marked one gets the data row's codes, and the other
 * always gets code 3, which on its own must not tint. The result is read both from isPlantMarked
 * and from a pixel drawn near the right end of the plant's row.
 */
#include "ProjectFixture.h"
#include "devices/WebServerDeviceProperties.h"
#include "tree/DeviceTreeDelegate.h"
#include "tree/DevicesTree.h"

#include <QTest>

using namespace Corvane::Configurator;

class tst_DeviceTreeDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plantTint_data();
    void plantTint();
};

void tst_DeviceTreeDelegate::plantTint_data()
{
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<bool>("tinted");

    // Per the row names, codes 0 to 2 tint the plant and code 3 alone does not.
    QTest::newRow("invalid IP") << QList<int>{0} << true;
    QTest::newRow("duplicate IP") << QList<int>{1} << true;
    QTest::newRow("invalid univocal code") << QList<int>{2} << true;
    QTest::newRow("password only") << QList<int>{3} << false;
    QTest::newRow("none") << QList<int>{} << false;
}

void tst_DeviceTreeDelegate::plantTint()
{
    QFETCH(QList<int>, errors);
    QFETCH(bool, tinted);

    auto project = ConfiguratorTest::makeProject(2, 0);
    const int marked = project->webServers().at(0)->id();
    const int other = project->webServers().at(1)->id();
    for (int error : errors)
        project->addDevicesWithError({marked}, error);
    project->addDevicesWithError({other}, 3);

    DevicesTree tree;
    DevicesTreeModel model({{marked, "Marked"}, {other, "Other"}});
    tree.setModel(&model);
    tree.setConfiguration(project.get());
    tree.expandAll();
    tree.resize(300, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    auto* delegate = qobject_cast<EditDelegates::DeviceTreeDelegate*>(tree.itemDelegate());
    QVERIFY(delegate);
    const QModelIndex plant = tree.findIndex(DevicesTreeModel::NodePlant, marked);
    QCOMPARE(delegate->isPlantMarked(plant), tinted);
    // The other server carries only code 3, so its plant is never tinted.
    QVERIFY(!delegate->isPlantMarked(tree.findIndex(DevicesTreeModel::NodePlant, other)));
    // Only plant nodes are tinted; the lights family of the marked server is not.
    QVERIFY(!delegate->isPlantMarked(tree.findIndex(DevicesTreeModel::NodeLights, marked)));

    const QImage image = tree.viewport()->grab().toImage();
    const QRect rect = tree.visualRect(plant);
    const QColor colour = image.pixelColor(rect.right() - 3, rect.center().y());
    // A pixel three pixels in from the row's right edge counts as tinted when its red exceeds its
    // green by more than 60.
    QCOMPARE(colour.red() - colour.green() > 60, tinted);
}

QTEST_MAIN(tst_DeviceTreeDelegate)
#include "tst_devicetreedelegate.moc"
