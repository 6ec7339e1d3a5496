/*
 * Tests the address editor dialog together with the delegate that puts combo editors in its tree.
 * It covers the static combo builders, a committed choice reshaping the tree, help text following
 * the current row, keyboard entry in a ScenarioPlusAddressModel, and where focus and editing go
 * after Tab or a double-click. The value cells sit in column 1 under the single top item, and a
 * row number picks the field. After an editor is driven, each test waits for it to close before it
 * checks the model or the address the dialog creates.
 */
#include "CellEditing.h"
#include "devices/DeviceAddress.h"
#include "editing/AddressEditDelegate.h"
#include "editing/AddressEditor.h"
#include "tablemodels/AddressTreeModel.h"
#include "tablemodels/ScenarioPlusAddressModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

using namespace Corvane::Configurator;
using Corvane::Devices::DeviceAddress;
using TableModels::AddressTreeModel;

class tst_AddressEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueCombo();
    void choiceCommitsAndReshapesTheTree();
    void helpFollowsTheCurrentRow();
    void editorWithoutModel();
    void captionOfAShownRowFits();
    void numbersAreTyped_data();
    void numbersAreTyped();
    void opensInTheFirstValue();
    void doubleClickReopensTheCurrentField();
    void tabReachesTheInterfaceRow_data();
    void tabReachesTheInterfaceRow();

private:
    QComboBox* openEditor(Editors::AddressEditor& dialog, int row);
};

void tst_AddressEditDelegate::valueCombo()
{
    // The values list is {1, 2, GEN, 2} with 2 as current.
    std::unique_ptr<QComboBox> combo(
        EditDelegates::AddressEditDelegate::getEditorCombo({1, 2, DeviceAddress::ADDRESS_GEN, 2}, 2));
    // GEN shows as text. The value 2 appears at indexes 1 and 3, and the current index must come
    // out as 3.
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(2), QString("GEN"));
    QCOMPARE(combo->currentIndex(), 3);
    // When 9 is not among the listed levels, the first item stays current.
    std::unique_ptr<QComboBox> missing(EditDelegates::AddressEditDelegate::getLevelEditCombo({3, 4}, 9));
    QCOMPARE(missing->currentIndex(), 0);
    QCOMPARE(missing->itemText(1), QString("Local bus"));
}

QComboBox* tst_AddressEditDelegate::openEditor(Editors::AddressEditor& dialog, int row)
{
    QTreeView* tree = dialog.treeView();
    // The cell is in column 1 of the given row under the top item at row 0, column 0.
    const QModelIndex cell = tree->model()->index(row, 1, tree->model()->index(0, 0));
    return ConfiguratorTest::openEditor<QComboBox>(tree, cell);
}

void tst_AddressEditDelegate::choiceCommitsAndReshapesTheTree()
{
    Editors::AddressEditor dialog;
    auto* model = new AddressTreeModel(DeviceAddress(1, 15, DeviceAddress::LEVEL_PRIVATE_RISER, 1), 1, &dialog);
    // The model tester checks the model's consistency while the edits insert and remove rows,
    // failing the test through QtTest.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QComboBox* area = openEditor(dialog, 0);
    QVERIFY(area);
    // For address type 1 the area combo offers 13 entries.
    QCOMPARE(area->count(), 13);
    area->setCurrentIndex(area->findData(DeviceAddress::ADDRESS_AMB));
    // The combo leaves the viewport once the choice is committed. QTRY_VERIFY waits for that.
    QTRY_VERIFY(!dialog.treeView()->viewport()->findChild<QComboBox*>());
    // Choosing ambient also snaps PL 15 down to 10 in the same commit.
    QCOMPARE(dialog.createAddress(), DeviceAddress(DeviceAddress::ADDRESS_AMB, 10, DeviceAddress::LEVEL_PRIVATE_RISER, 1));

    QComboBox* level = openEditor(dialog, 2);
    QVERIFY(level);
    // Only two levels are offered.
    QCOMPARE(level->count(), 2);
    level->setCurrentIndex(level->findData(DeviceAddress::LEVEL_LOCAL_BUS));
    QTRY_VERIFY(!dialog.treeView()->viewport()->findChild<QComboBox*>());
    // Local bus adds a fourth row, Interface address.
    QCOMPARE(model->rowCount(model->index(0, 0)), 4);
    QCOMPARE(model->index(3, 0, model->index(0, 0)).data().toString(), QString("Interface address"));

    QComboBox* general = openEditor(dialog, 0);
    QVERIFY(general);
    general->setCurrentIndex(general->findData(DeviceAddress::ADDRESS_GEN));
    QTRY_VERIFY(!dialog.treeView()->viewport()->findChild<QComboBox*>());
    // Switching the area to general removes one row, leaving three.
    QCOMPARE(model->rowCount(model->index(0, 0)), 3);
    // Commits inside the tree never accept the dialog.
    QVERIFY(!dialog.accepted());
}

void tst_AddressEditDelegate::helpFollowsTheCurrentRow()
{
    Editors::AddressEditor dialog;
    auto* model = new AddressTreeModel(DeviceAddress(1, 2, DeviceAddress::LEVEL_PRIVATE_RISER, 1), 1, &dialog);
    dialog.setModel(model);
    // Row 1 is the PL field. Making it current, with the dialog not even shown, updates the help
    // text.
    dialog.treeView()->setCurrentIndex(model->index(1, 1, model->index(0, 0)));
    QVERIFY(dialog.findChild<QTextEdit*>("helpMessage")->toPlainText().contains("Enter value of PL configurator"));
}

void tst_AddressEditDelegate::editorWithoutModel()
{
    Editors::AddressEditor dialog;
    // With no model set, createAddress gives a default DeviceAddress and additionalParameter gives
    // -1.
    QCOMPARE(dialog.createAddress(), DeviceAddress());
    QCOMPARE(dialog.additionalParameter(), -1);
}

void tst_AddressEditDelegate::captionOfAShownRowFits()
{
    Editors::AddressEditor dialog;
    dialog.setModel(new AddressTreeModel(DeviceAddress(1, 15, DeviceAddress::LEVEL_PRIVATE_RISER, 1), 1, &dialog));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView* tree = dialog.treeView();
    const QModelIndex header = tree->model()->index(0, 0);
    // The level row is the third; the local bus brings "Interface address".
    QVERIFY(ConfiguratorTest::chooseInCombo(tree, tree->model()->index(2, 1, header), DeviceAddress::LEVEL_LOCAL_BUS));
    QCOMPARE(tree->model()->index(3, 0, header).data().toString(), QString("Interface address"));
    const QAbstractItemView* view = tree;
    // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView, hence the call
    // through a base pointer. The check is that column 0 is at least wide enough for the caption
    // the new row brings.
    QVERIFY(tree->columnWidth(0) >= view->sizeHintForColumn(0));
}

void tst_AddressEditDelegate::numbersAreTyped_data()
{
    // Columns hold the value the model opens with, the keys typed (empty means two Down presses),
    // the key that leaves the combo, and the value expected afterwards.
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leaving");
    QTest::addColumn<int>("level");

    QTest::newRow("60, Return") << 1 << "60" << int(Qt::Key_Return) << 60;
    QTest::newRow("15, Return") << 1 << "15" << int(Qt::Key_Return) << 15;
    QTest::newRow("100, Return") << 0 << "100" << int(Qt::Key_Return) << 100;
    QTest::newRow("7, Tab") << 1 << "7" << int(Qt::Key_Tab) << 7;
    // Opening at 100 and typing 0 must end at 0.
    QTest::newRow("0 over 100") << 100 << "0" << int(Qt::Key_Return) << 0;
    // Two Down presses from 50 end at 52.
    QTest::newRow("Down twice, Tab") << 50 << "" << int(Qt::Key_Tab) << 52;
}

void tst_AddressEditDelegate::numbersAreTyped()
{
    QFETCH(int, opening);
    QFETCH(QString, typed);
    QFETCH(int, leaving);
    QFETCH(int, level);
    // Any Qt warning with this text fails the test, which catches a commit or close for an editor
    // the view no longer holds.
    QTest::failOnWarning(QRegularExpression("does not belong to this view"));

    Editors::AddressEditor dialog;
    auto* model = new TableModels::ScenarioPlusAddressModel(DeviceAddress(1, -1, -1, -1), opening, &dialog);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QComboBox* combo = openEditor(dialog, 0);
    QVERIFY(combo);
    if (typed.isEmpty()) {
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        QTest::keyClicks(combo, typed);
    }
    // Moving through the entries chooses nothing yet.
    QCOMPARE(dialog.treeView()->viewport()->findChild<QComboBox*>(), combo);
    QCOMPARE(model->additionalParameter(), opening);
    QTest::keyClick(combo, Qt::Key(leaving));
    // The leaving key, Return or Tab, commits the entry reached by typing or by Down.
    QCOMPARE(model->additionalParameter(), level);
    // Nothing queued commits the closed editor again.
    QCoreApplication::processEvents();
}

void tst_AddressEditDelegate::opensInTheFirstValue()
{
    Editors::AddressEditor dialog;
    auto* model = new TableModels::ScenarioPlusAddressModel(DeviceAddress(1, -1, -1, -1), 100, &dialog);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog opens with focus already in the first value's editor, so the keys need no click.
    QVERIFY(dialog.focusWidget());
    QTest::keyClicks(dialog.focusWidget(), "60");
    // Return chooses the value and stays in the dialog; the next confirms.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QCOMPARE(model->additionalParameter(), 60);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.accepted());
    // Focus leaves the combo after the commit. The test waits until it is on a widget that is not
    // a combo, where Return confirms the dialog.
    QTRY_VERIFY(dialog.focusWidget() && !qobject_cast<QComboBox*>(dialog.focusWidget()));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QVERIFY(dialog.accepted());
}

// A field chosen in its list stays current: a double-click on it opens its
// list again.
void tst_AddressEditDelegate::doubleClickReopensTheCurrentField()
{
    Editors::AddressEditor dialog;
    auto* model = new AddressTreeModel(DeviceAddress(1, 15, DeviceAddress::LEVEL_PRIVATE_RISER, 1), 1, &dialog);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTreeView* tree = dialog.treeView();
    const QModelIndex area = model->index(0, 1, model->index(0, 0));
    // No edit call is made: once the dialog is active, the area cell gets a combo as its index
    // widget.
    QTRY_VERIFY(qobject_cast<QComboBox*>(tree->indexWidget(area)));
    // Each round picks an area from the list, checks that it was stored and that the cell stayed
    // current, then reopens the cell by double-click.
    for (int value : {7, 3, 9}) {
        auto* combo = qobject_cast<QComboBox*>(tree->indexWidget(area));
        QVERIFY(combo);
        QVERIFY(ConfiguratorTest::pickInList(combo, combo->findData(value)));
        // Picking closes the cell's index widget.
        QTRY_VERIFY(!tree->indexWidget(area));
        QCOMPARE(dialog.createAddress().area(), value);
        QCOMPARE(tree->currentIndex(), area);
        QVERIFY(ConfiguratorTest::doubleClick(tree, area));
        QTRY_VERIFY(tree->indexWidget(area));
    }
    QVERIFY(dialog.isVisible());
}

void tst_AddressEditDelegate::tabReachesTheInterfaceRow_data()
{
    QTest::addColumn<bool>("picked");
    QTest::newRow("chosen by keys") << false;
    QTest::newRow("picked from the list") << true;
}

// Level -> Local bus, then Tab: the row it brings is the next one, its
// editor open.
void tst_AddressEditDelegate::tabReachesTheInterfaceRow()
{
    QFETCH(bool, picked);
    Editors::AddressEditor dialog;
    auto* model = new AddressTreeModel(DeviceAddress(1, 15, DeviceAddress::LEVEL_PRIVATE_RISER, 1), 1, &dialog);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QModelIndex header = model->index(0, 0);
    QTreeView* tree = dialog.treeView();
    QComboBox* level = openEditor(dialog, 2);
    QVERIFY(level);
    if (picked) {
        QVERIFY(ConfiguratorTest::pickInList(level, level->findData(DeviceAddress::LEVEL_LOCAL_BUS)));
        QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(tree));
        // The level combo is already closed here, so Tab goes to whatever widget has focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
        // Down moves to the other of the two levels, local bus. Tab then commits it.
        QTest::keyClick(level, Qt::Key_Down);
        QTest::keyClick(level, Qt::Key_Tab);
    }
    // Either way the new interface row exists, is current, has its combo open, and holds focus.
    QCOMPARE(model->rowCount(header), 4);
    QCOMPARE(tree->currentIndex(), model->index(3, 1, header));
    QTRY_VERIFY(qobject_cast<QComboBox*>(tree->indexWidget(model->index(3, 1, header))));
    QCOMPARE(QApplication::focusWidget(), tree->indexWidget(model->index(3, 1, header)));
}

QTEST_MAIN(tst_AddressEditDelegate)
#include "tst_addresseditdelegate.moc"
