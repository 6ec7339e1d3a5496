/*
 * Tests DeviceTreeItem, a node holding a list of column values and a list of child pointers.
 * Checks column access and its bounds, where a child lands when inserted after a sibling, that
 * removeChild drops every listing of a child without deleting it, that deleting a root deletes its
 * descendants once even when one is listed twice, and the answers of an item with no parent or
 * children. The parent given to the constructor does not list the child: childCount counts only
 * children added through appendChild or insertChild.
 */
#include "tablemodels/DeviceTreeItem.h"

#include <QPointer>
#include <QTest>

using Corvane::Configurator::DeviceTreeItem;

class tst_DeviceTreeItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columns();
    void insertChild_data();
    void insertChild();
    void removeChildTakesEveryOccurrenceAndKeepsItAlive();
    void deletingRootDeletesTree();
    void rowAndChildBounds();
};

void tst_DeviceTreeItem::columns()
{
    DeviceTreeItem item({"caption", 7});
    QCOMPARE(item.columnCount(), 2);
    QCOMPARE(item.data(0), QVariant("caption"));
    // Columns outside 0 to columnCount - 1 read as an invalid QVariant.
    QVERIFY(!item.data(-1).isValid());
    QVERIFY(!item.data(2).isValid());
    QVERIFY(item.setData(8, 1));
    QCOMPARE(item.data(1), QVariant(8));
    // setData takes the value first and the column second; column 2 equals columnCount here, so it
    // fails and adds no column.
    QVERIFY(!item.setData(1, 2));
    QVERIFY(!item.setData(1, -1));
    QCOMPARE(item.columnCount(), 2);
    item.addData(-1);
    QCOMPARE(item.columnCount(), 3);
    // The list overload replaces every column, leaving one here.
    item.setData(QList<QVariant>{"only"});
    QCOMPARE(item.columnCount(), 1);
}

void tst_DeviceTreeItem::insertChild_data()
{
    QTest::addColumn<int>("sibling"); // index among three children; -1: a stranger
    QTest::addColumn<int>("position");

    QTest::newRow("after first") << 0 << 1;
    QTest::newRow("after middle") << 1 << 2;
    QTest::newRow("after last appends") << 2 << 3;
    // A sibling that is not among the children makes insertChild append, at position 3.
    QTest::newRow("stranger appends") << -1 << 3;
}

void tst_DeviceTreeItem::insertChild()
{
    QFETCH(int, sibling);
    QFETCH(int, position);

    DeviceTreeItem root({});
    QList<DeviceTreeItem*> children;
    for (int i = 0; i < 3; ++i) {
        children.append(new DeviceTreeItem({i}, &root));
        root.appendChild(children.last());
    }
    DeviceTreeItem stranger({});
    auto* item = new DeviceTreeItem({"new"}, &root);
    root.insertChild(item, sibling < 0 ? &stranger : children.at(sibling));
    QCOMPARE(root.childCount(), 4);
    QCOMPARE(root.child(position), item);
    QCOMPARE(item->row(), position);
}

void tst_DeviceTreeItem::removeChildTakesEveryOccurrenceAndKeepsItAlive()
{
    DeviceTreeItem root({});
    auto* twice = new DeviceTreeItem({"twice"}, &root);
    auto* other = new DeviceTreeItem({"other"}, &root);
    root.appendChild(twice);
    root.appendChild(other);
    root.appendChild(twice);
    QPointer<DeviceTreeItem> watch(twice);

    // twice is listed at rows 0 and 2; both listings go, leaving only other.
    root.removeChild(twice);
    QCOMPARE(root.childCount(), 1);
    QVERIFY(!root.containsChild(twice));
    QVERIFY(root.containsChild(other));
    // Removal does not delete the child, so the caller owns it and deletes it at the end.
    QVERIFY(watch);
    // Removing a child that is no longer listed changes nothing.
    root.removeChild(twice);
    QCOMPARE(root.childCount(), 1);
    delete twice;
}

void tst_DeviceTreeItem::deletingRootDeletesTree()
{
    auto* root = new DeviceTreeItem({});
    auto* child = new DeviceTreeItem({}, root);
    root->appendChild(child);
    auto* grandChild = new DeviceTreeItem({}, child);
    child->appendChild(grandChild);
    // Deleting the root must delete child once, not once per listing.
    root->appendChild(child); // listed twice: still deleted once
    QPointer<DeviceTreeItem> watchChild(child);
    QPointer<DeviceTreeItem> watchGrandChild(grandChild);
    delete root;
    QVERIFY(!watchChild);
    QVERIFY(!watchGrandChild);
}

void tst_DeviceTreeItem::rowAndChildBounds()
{
    DeviceTreeItem orphan({});
    // With no parent the row is 0, and any out-of-range child index gives nullptr.
    QCOMPARE(orphan.row(), 0);
    QCOMPARE(orphan.parentItem(), nullptr);
    QCOMPARE(orphan.child(0), nullptr);
    QCOMPARE(orphan.child(-1), nullptr);
}

QTEST_GUILESS_MAIN(tst_DeviceTreeItem)
#include "tst_devicetreeitem.moc"
