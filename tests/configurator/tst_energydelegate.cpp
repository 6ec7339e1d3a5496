/*
 * Drives the energy and load device tables through DeviceTableView and their delegates, checking
 * what each cell editor writes back to the device behind it. Page puts a model, a view and a
 * delegate into a shown window. Each test then opens an editor with open(), a key or a
 * double-click, and waits for closed() before it reads the device. Every test declares its device
 * in a unique_ptr before the Page. The window, and the model it owns, are therefore destroyed
 * while the device the model points at is still alive.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"

#include "devices/DeviceAddress.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "editing/EconomicEvalEditor.h"
#include "editing/EnergyDelegate.h"
#include "editing/LoadDelegate.h"
#include "editing/YesNoEditor.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/EconomicEvalTableModel.h"
#include "tablemodels/EnergyTableModel.h"
#include "tablemodels/LoadTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using ConfiguratorTest::areaOnly;
using TableModels::Column;

namespace {


// One device's page table in a window.
struct Page
{
    QMainWindow window;
    DeviceTableView* view = nullptr;
    TableModels::BaseTableModel* model = nullptr;

    Page(TableModels::BaseTableModel* pageModel, QAbstractItemDelegate* delegate)
        : model(pageModel)
    {
        // Parenting the model to the window makes the window delete it; the view is a child of the
        // window too.
        model->setParent(&window);
        view = new DeviceTableView(&window);
        window.setCentralWidget(view);
        view->setModel(model);
        view->setItemDelegate(delegate);
        window.setGeometry(100, 80, 900, 500);
        window.show();
    }
    // The table holds one device, so the row is 0; columnIndex turns the Column value into the
    // model's own column position.
    QModelIndex cell(Column column) const { return model->index(0, model->columnIndex(column)); }
    template<typename Editor>
    Editor* open(Column column)
    {
        // Returns the first editor of type Editor found under the viewport, or null when edit()
        // opened none.
        view->setCurrentIndex(cell(column));
        view->edit(cell(column));
        return view->viewport()->findChild<Editor*>();
    }
    template<typename Editor>
    bool closed() const
    {
        // True once no editor of that type is left under the viewport; QTRY_VERIFY polls it after
        // a commit or a cancel.
        return !view->viewport()->findChild<Editor*>();
    }
};

} // namespace

class tst_EnergyDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void combos_data();
    void combos();
    void economicDialog_data();
    void economicDialog();
    void passingThroughKeepsTheValue_data();
    void passingThroughKeepsTheValue();
    void pickingTheShownEntryWritesIt_data();
    void pickingTheShownEntryWritesIt();
};

namespace {

// A water meter at A300 counting in kWh, both outside their lists, as a
// hand-edited or older file holds them.
std::unique_ptr<EnergyDeviceProperties> strayMeter()
{
    // Area 300 lies beyond the address list's 0 to 255. kWh is not among the water units, whose
    // list starts at CubicMetre.
    auto meter = std::make_unique<EnergyDeviceProperties>(1, 7061, areaOnly(300), "Water", DeviceEnums::CubicMetre);
    meter->setMeasurementUnit(DeviceEnums::KiloWattHour);
    return meter;
}

} // namespace

void tst_EnergyDelegate::combos_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("first");

    // count is the length of the list, first is the data of entry 0, and choice is the entry
    // picked. The lists are 256 addresses starting at 0, eight water units starting at CubicMetre
    // and two energy types starting at 0.
    QTest::newRow("address 0 to 255") << int(Column::Address) << 256 << 200 << 0;
    QTest::newRow("units of water") << int(Column::Unit) << 8 << 3 << int(DeviceEnums::CubicMetre);
    QTest::newRow("energy type") << int(Column::SecondType) << 2 << 1 << 0;
}

void tst_EnergyDelegate::combos()
{
    QFETCH(int, column);
    QFETCH(int, count);
    QFETCH(int, choice);
    QFETCH(int, first);

    auto* meter = new EnergyDeviceProperties(1, 7061, areaOnly(5), "Water", DeviceEnums::CubicMetre);
    std::unique_ptr<EnergyDeviceProperties> owner(meter);
    auto* model = new TableModels::EnergyTableModel({meter});
    Page page(model, new EditDelegates::EnergyDelegate(nullptr, model));
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));

    auto* combo = page.open<QComboBox>(Column(column));
    QVERIFY(combo);
    QCOMPARE(combo->count(), count);
    QCOMPARE(combo->itemData(0).toInt(), first);
    // The chosen entry's data is read before choosing, because choosing closes the editor and
    // deletes the combo.
    const int value = combo->itemData(choice).toInt();
    combo->setCurrentIndex(choice);
    QTRY_VERIFY(page.closed<QComboBox>());
    // The default branch covers the energy-type column.
    switch (Column(column)) {
    case Column::Address: QCOMPARE(meter->address().area(), value); break;
    case Column::Unit: QCOMPARE(meter->measurementUnit(), value); break;
    default: QCOMPARE(meter->energyDeviceType(), value); break;
    }
}

void tst_EnergyDelegate::economicDialog_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");

    QTest::newRow("meter confirm") << false << "confirmButton" << true;
    QTest::newRow("meter cancel") << false << "cancelButton" << false;
    QTest::newRow("load confirm") << true << "confirmButton" << true;
    QTest::newRow("load cancel") << true << "cancelButton" << false;
}

void tst_EnergyDelegate::economicDialog()
{
    QFETCH(bool, load);
    QFETCH(QString, button);
    QFETCH(bool, written);

    std::unique_ptr<EconomicDeviceProperties> device;
    TableModels::BaseTableModel* model = nullptr;
    QAbstractItemDelegate* delegate = nullptr;
    // Load and energy devices both derive from EconomicDeviceProperties, so one test covers the
    // economic-evaluation dialog of both delegates.
    if (load) {
        device = std::make_unique<LoadDeviceProperties>(1, 18002, areaOnly(3), "Oven");
        model = new TableModels::LoadTableModel({device.get()});
        delegate = new EditDelegates::LoadDelegate(nullptr, model);
    } else {
        device = std::make_unique<EnergyDeviceProperties>(1, 7051, areaOnly(3), "Meter");
        model = new TableModels::EnergyTableModel({device.get()});
        delegate = new EditDelegates::EnergyDelegate(nullptr, model);
    }
    device->setTariff(0.5);
    Page page(model, delegate);
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));

    auto* dialog = page.open<Editors::EconomicEvalEditor>(Column::EconomicEvaluation);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The dialog's own rows are set directly: presence on, Yen, and a tariff with six decimals.
    TableModels::EconomicEvalTableModel* rows = dialog->model();
    rows->setData(rows->index(0, 1), true);
    rows->setData(rows->index(1, 1), int(DeviceEnums::Yen));
    rows->setData(rows->index(2, 1), 0.123456);
    // Nothing reaches the device before Confirm.
    QVERIFY(!device->isEconomicEvaluationEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    QTRY_VERIFY(page.closed<Editors::EconomicEvalEditor>());

    QCOMPARE(device->isEconomicEvaluationEnabled(), written);
    // Cancel must leave the device as it was: Euro, which the device starts with, and the tariff
    // of 0.5 set above.
    QCOMPARE(device->currency(), written ? int(DeviceEnums::Yen) : int(DeviceEnums::Euro));
    QCOMPARE(device->tariff(), written ? 0.123456 : 0.5);
    // The page cell sums up the setting as Enabled or Disabled.
    QCOMPARE(page.cell(Column::EconomicEvaluation).data().toString(), QString(written ? "Enabled" : "Disabled"));
}

void tst_EnergyDelegate::passingThroughKeepsTheValue_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QList<int>>("keys");

    // Four Tabs from the description and three Shift+Tabs from the energy type move the open
    // editor along the row without choosing anything.
    const QList<int> tabs{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab};
    const QList<int> backtabs{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab};
    QTest::newRow("F2 on the description, Tab across the row") << int(Column::Description) << false << tabs;
    QTest::newRow("F2 on the energy type, Shift+Tab back") << int(Column::SecondType) << false << backtabs;
    QTest::newRow("address double-clicked, Tab") << int(Column::Address) << true << QList<int>{Qt::Key_Tab};
    QTest::newRow("address double-clicked, Shift+Tab") << int(Column::Address) << true << QList<int>{Qt::Key_Backtab};
    QTest::newRow("unit double-clicked, Tab") << int(Column::Unit) << true << QList<int>{Qt::Key_Tab};
    QTest::newRow("address double-clicked, Return") << int(Column::Address) << true << QList<int>{Qt::Key_Return};
    QTest::newRow("unit double-clicked, Return") << int(Column::Unit) << true << QList<int>{Qt::Key_Return};
}

void tst_EnergyDelegate::passingThroughKeepsTheValue()
{
    QFETCH(int, start);
    QFETCH(bool, doubleClick);
    QFETCH(QList<int>, keys);

    const std::unique_ptr<EnergyDeviceProperties> meter = strayMeter();
    auto* model = new TableModels::EnergyTableModel({meter.get()});
    Page page(model, new EditDelegates::EnergyDelegate(nullptr, model));
    // The window must be active, because the keys go to QApplication::focusWidget(), the editor
    // that has focus.
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    // The spy shows whether the model reported any change to the address or unit cell, in addition
    // to the device values checked at the end.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    if (doubleClick) {
        QVERIFY(ConfiguratorTest::doubleClick(page.view, page.cell(Column(start))));
    } else {
        page.view->setCurrentIndex(page.cell(Column(start)));
        QTest::keyClick(page.view, Qt::Key_F2);
    }
    // An editor must be open on the start cell before any key is sent.
    QVERIFY(page.view->indexWidget(page.cell(Column(start))));
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Escape closes whichever editor the keys left open, without committing it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(page.closed<QWidget>());

    // Every stray value must survive: area 300, kWh, device type 7061 and energy type 0. An editor
    // opened on a value missing from its list must write nothing when it is only passed through.
    QCOMPARE(meter->address().area(), 300);
    QCOMPARE(meter->measurementUnit(), int(DeviceEnums::KiloWattHour));
    QCOMPARE(meter->deviceType(), 7061);
    QCOMPARE(meter->energyDeviceType(), 0);
    QVERIFY(!ConfiguratorTest::reported(changed, page.cell(Column::Address)));
    QVERIFY(!ConfiguratorTest::reported(changed, page.cell(Column::Unit)));
}

void tst_EnergyDelegate::pickingTheShownEntryWritesIt_data()
{
    QTest::addColumn<int>("column");

    QTest::newRow("address") << int(Column::Address);
    QTest::newRow("unit") << int(Column::Unit);
}

void tst_EnergyDelegate::pickingTheShownEntryWritesIt()
{
    QFETCH(int, column);

    const std::unique_ptr<EnergyDeviceProperties> meter = strayMeter();
    auto* model = new TableModels::EnergyTableModel({meter.get()});
    Page page(model, new EditDelegates::EnergyDelegate(nullptr, model));
    QVERIFY(QTest::qWaitForWindowActive(&page.window));

    QVERIFY(ConfiguratorTest::doubleClick(page.view, page.cell(Column(column))));
    // indexWidget returns the editor open on that cell.
    auto* combo = qobject_cast<QComboBox*>(page.view->indexWidget(page.cell(Column(column))));
    QVERIFY(combo);
    // It opens on the list's first entry; the user takes it.
    QCOMPARE(combo->currentIndex(), 0);
    // Taking the shown entry is an explicit choice, so unlike passing through it writes. The
    // address becomes area 0 and the unit becomes CubicMetre, the first water unit, while the
    // other stray value stays.
    QVERIFY(ConfiguratorTest::pickInList(combo, 0));
    QTRY_VERIFY(page.closed<QComboBox>());

    if (Column(column) == Column::Address) {
        QCOMPARE(meter->address().area(), 0);
        QCOMPARE(meter->measurementUnit(), int(DeviceEnums::KiloWattHour));
    } else {
        QCOMPARE(meter->address().area(), 300);
        QCOMPARE(meter->measurementUnit(), int(DeviceEnums::CubicMetre));
    }
}

QTEST_MAIN(tst_EnergyDelegate)
#include "tst_energydelegate.moc"
