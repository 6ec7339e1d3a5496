/*
 * Checks the shared tree model base through a small subclass: its row and column counts, parent
 * and child indexes, flags per column, and emptying and rebuilding. SampleTreeModel fills its tree
 * inside a model reset. QAbstractItemModelTester, attached in most tests, checks the model's
 * consistency and fails the test on any breach.
 */
#include "tablemodels/BaseTreeModel.h"
#include "tablemodels/DeviceTreeItem.h"

#include <QAbstractItemModelTester>
#include <QTest>

using Corvane::Configurator::DeviceTreeItem;
using Corvane::Configurator::TableModels::BaseTreeModel;

namespace {

// Two top-level rows, the first with two children; two columns.
class SampleTreeModel : public BaseTreeModel
{
public:
    // Builds at once, so every test starts with the two top-level rows.
    SampleTreeModel() { build(); }

    void build()
    {
        // The reset brackets tell attached views and the tester that the whole tree is replaced.
        // clearTree runs first so a second build does not add to the old rows.
        beginResetModel();
        clearTree();
        // The root's data sets the column count: two captions give two columns.
        rootNode()->setData(QList<QVariant>{"Caption", "Value"});
        auto* first = append(rootNode(), "first");
        append(first, "first.a");
        append(first, "first.b");
        append(rootNode(), "second");
        endResetModel();
    }

    // Leaves a tree with no rows and, as emptyRoot checks, no columns either.
    void clear()
    {
        beginResetModel();
        clearTree();
        endResetModel();
    }

    // Answers only the display role, from the item's data list at the index's column.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return itemAt(index)->data(index.column());
    }

private:
    static DeviceTreeItem* append(DeviceTreeItem* parent, const QString& caption)
    {
        // Each item holds its caption and 0, so column 1 of every row reads 0.
        auto* item = new DeviceTreeItem({caption, 0}, parent);
        parent->appendChild(item);
        return item;
    }
};

} // namespace

class tst_BaseTreeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyRoot();
    void structure();
    void flags_data();
    void flags();
    void clearTreeEmpties();
};

void tst_BaseTreeModel::emptyRoot()
{
    SampleTreeModel model;
    model.clear();
    // The tester is attached after clearing, so it checks the empty model as it stands.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
}

void tst_BaseTreeModel::structure()
{
    SampleTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(model.rowCount(first), 2);
    // Children hang off column 0 only.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    const QModelIndex child = model.index(1, 1, first);
    QCOMPARE(child.data(), QVariant(0));
    QCOMPARE(model.index(1, 0, first).data(), QVariant("first.b"));
    QCOMPARE(model.parent(child), first);
    QVERIFY(!model.parent(first).isValid());
    // Row 2 and column 2 are both out of range and give invalid indexes.
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.index(0, 2).isValid());
}

void tst_BaseTreeModel::flags_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("flags");

    // Captions are enabled only. Values are also selectable and editable. An invalid index has no
    // flags.
    QTest::newRow("caption") << 0 << true << int(Qt::ItemIsEnabled);
    QTest::newRow("value") << 1 << true << int(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QTest::newRow("invalid") << 0 << false << int(Qt::NoItemFlags);
}

void tst_BaseTreeModel::flags()
{
    QFETCH(int, column);
    QFETCH(bool, valid);
    QFETCH(int, flags);

    SampleTreeModel model;
    const QModelIndex index = valid ? model.index(0, column) : QModelIndex();
    QCOMPARE(int(model.flags(index)), flags);
}

void tst_BaseTreeModel::clearTreeEmpties()
{
    SampleTreeModel model;
    // Attached before the clear and rebuild, so the tester checks both resets as they happen.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    model.build();
    QCOMPARE(model.rowCount(), 2);
    // A row that was given no help yields an empty help document.
    QVERIFY(model.getHelpMessage(model.index(0, 0)).toHtml().isEmpty());
}

// No widgets are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_BaseTreeModel)
#include "tst_basetreemodel.moc"
