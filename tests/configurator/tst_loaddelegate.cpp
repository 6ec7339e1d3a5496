/*
 * Drives the load table's delegate through a real DeviceTableView over a LoadTableModel that holds
 * one stack-held LoadDeviceProperties, and checks what reaches that load object. Each test builds
 * the same model and view, sets a LoadDelegate and opens an editor by edit(), by F2 or by a double
 * click. An editor has closed once no QComboBox is left in the viewport. The cases cover
 * committing on a choice, passing through the address cell without a choice, and choosing the
 * entry the address list already shows.
 */
#include "CellEditing.h"
#include "devices/DeviceAddress.h"
#include "devices/LoadDeviceProperties.h"
#include "editing/LoadDelegate.h"
#include "editing/YesNoEditor.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/LoadTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using TableModels::Column;

class tst_LoadDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressAndCentralUnitCommitOnChoice();
    void passingThroughKeepsTheAddress_data();
    void passingThroughKeepsTheAddress();
    void pickingTheShownAddressWritesIt();
};

void tst_LoadDelegate::addressAndCentralUnitCommitOnChoice()
{
    LoadDeviceProperties load(1, 18002, DeviceAddress(9, -1, -1, -1), "Oven", false);
    TableModels::LoadTableModel model({&load});
    DeviceTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::LoadDelegate(nullptr, &model));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.edit(model.index(0, model.columnIndex(Column::Address)));
    auto* address = view.viewport()->findChild<QComboBox*>();
    QVERIFY(address);
    // The address list holds 64 entries, and its current data is the load's area, 9 here. Index 63
    // then carries area 63, which the load must hold once the editor has closed.
    QCOMPARE(address->count(), 64);
    QCOMPARE(address->currentData().toInt(), 9);
    address->setCurrentIndex(63);
    // Choosing an entry alone commits and closes the editor, with no Return and no change of
    // focus; the wait ends when no combo is left in the viewport.
    QTRY_VERIFY(!view.viewport()->findChild<QComboBox*>());
    QCOMPARE(load.address().area(), 63);

    view.edit(model.index(0, model.columnIndex(Column::CentralUnitPresence)));
    auto* centralUnit = view.viewport()->findChild<Editors::YesNoEditor*>();
    QVERIFY(centralUnit);
    centralUnit->setCurrentIndex(1);
    QTRY_VERIFY(!view.viewport()->findChild<QComboBox*>());
    // Index 1 of the yes/no editor turns the central unit on, from the false the load was built
    // with.
    QVERIFY(load.hasCentralUnit());
}

void tst_LoadDelegate::passingThroughKeepsTheAddress_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QList<int>>("keys");

    QTest::newRow("F2 on the description, Tab across the row")
        << int(Column::Description) << false << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab};
    QTest::newRow("F2 on the type, Shift+Tab back")
        << int(Column::Type) << false << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab};
    QTest::newRow("address double-clicked, Tab") << int(Column::Address) << true << QList<int>{Qt::Key_Tab};
    QTest::newRow("address double-clicked, Return") << int(Column::Address) << true << QList<int>{Qt::Key_Return};
}

void tst_LoadDelegate::passingThroughKeepsTheAddress()
{
    QFETCH(int, start);
    QFETCH(bool, doubleClick);
    QFETCH(QList<int>, keys);

    // A100 lies outside the load's list, 0 to 63.
    LoadDeviceProperties load(1, 18002, DeviceAddress(100, -1, -1, -1), "Oven", false);
    TableModels::LoadTableModel model({&load});
    DeviceTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::LoadDelegate(nullptr, &model));
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const QModelIndex first = model.index(0, model.columnIndex(Column(start)));

    if (doubleClick) {
        QVERIFY(ConfiguratorTest::doubleClick(&view, first));
    } else {
        view.setCurrentIndex(first);
        QTest::keyClick(&view, Qt::Key_F2);
    }
    // Every path must leave an editor open on the starting cell before any key is sent.
    QVERIFY(view.indexWidget(first));
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!view.viewport()->findChild<QComboBox*>());

    // Area 100 has no entry in the list, so any commit made while passing through would replace
    // it; the area, the type and the central unit must all stay as built.
    QCOMPARE(load.address().area(), 100);
    QCOMPARE(load.deviceType(), 18002);
    QVERIFY(!load.hasCentralUnit());
}

void tst_LoadDelegate::pickingTheShownAddressWritesIt()
{
    LoadDeviceProperties load(1, 18002, DeviceAddress(100, -1, -1, -1), "Oven", false);
    TableModels::LoadTableModel model({&load});
    DeviceTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::LoadDelegate(nullptr, &model));
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const QModelIndex address = model.index(0, model.columnIndex(Column::Address));

    QVERIFY(ConfiguratorTest::doubleClick(&view, address));
    auto* combo = qobject_cast<QComboBox*>(view.indexWidget(address));
    QVERIFY(combo);
    // Index 0 is shown for area 100, which the list lacks; picking that same entry must still be
    // taken as a choice and write area 0.
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(ConfiguratorTest::pickInList(combo, 0));
    QTRY_VERIFY(!view.viewport()->findChild<QComboBox*>());
    QCOMPARE(load.address().area(), 0);
}

QTEST_MAIN(tst_LoadDelegate)
#include "tst_loaddelegate.moc"
