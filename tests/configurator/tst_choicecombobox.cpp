/*
 * Checks how typed digits choose an entry in the number drop-downs of the configurator.
 * typedNumbers drives one combo built by the edit delegate with digits, the Down key and clock
 * steps past the keyboard input interval. The other test opens the real editor for each list, by
 * way of numberCell. It types the number one past the list's last entry and then the last entry
 * itself, and reads back the stored value. NumberCell keeps the window that owns the editor, the
 * view, the cell and a reader of the stored int. A manual clock, installed before each test
 * function and removed after it, decides when typed digits start a new search.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ScheduledScenarioItem.h"
#include "editing/AddressEditor.h"
#include "editing/BaseEditDelegate.h"
#include "editing/ChoiceComboBox.h"
#include "editing/EnergyDelegate.h"
#include "editing/LoadDelegate.h"
#include "editing/ScenarioItemEditor.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "editing/ThermoregulationCommandEditor.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/AddressTreeModel.h"
#include "tablemodels/AmplifierAddressModel.h"
#include "tablemodels/EnergyTableModel.h"
#include "tablemodels/LoadTableModel.h"
#include "tablemodels/ScenarioAddressTableModel.h"
#include "tablemodels/ScenarioItemModel.h"
#include "tablemodels/ScenarioPlusAddressModel.h"
#include "tablemodels/ScheduledCENAddressModel.h"
#include "tablemodels/SoundSourceDeviceModel.h"
#include "tablemodels/ThermoregulationCommandModel.h"
#include "time/Clock.h"
#include "time/ManualClock.h"
#include "TypedKeys.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using TableModels::Column;

namespace {

// Shorthand for an empty address part.
const int E = DeviceAddress::EMPTY_INT_VALUE;
const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;

// The cell of one number list in the real editor that offers it: the view
// that opens its drop-down and what the cell stores.
struct NumberCell
{
    // The devices a page shows outlive its table.
    std::shared_ptr<void> devices;
    // Owns the top widget, and with it the view and the models parented to it.
    std::unique_ptr<QWidget> window;
    QAbstractItemView* view = nullptr;
    QModelIndex cell;
    // Reads the value the editor committed, as an int.
    std::function<int()> stored;
};

// A field of an address dialog over model (row under the header).
NumberCell addressField(TableModels::BaseAddressTreeModel* (*makeModel)(QObject*), int row)
{
    auto dialog = std::make_unique<Editors::AddressEditor>();
    // The model is created with the dialog as its parent object.
    TableModels::BaseAddressTreeModel* model = makeModel(dialog.get());
    dialog->setModel(model);
    NumberCell number;
    number.view = dialog->treeView();
    // The field is a child of the first top-level row; row picks which field, and the text column
    // holds the editable value.
    number.cell = model->index(row, TableModels::BaseAddressTreeModel::TextColumn, model->index(0, 0));
    // A persistent index stays valid if the model's rows change between building the cell and
    // reading it.
    number.stored = [model, cell = QPersistentModelIndex(number.cell)] {
        return model->getValueForIndex(cell).toInt();
    };
    // The dialog moves in only after its model, view and cell have been taken from it.
    number.window = std::move(dialog);
    return number;
}

// The Address cell of a device page's table.
NumberCell pageAddress(const std::shared_ptr<BaseDeviceProperties>& device, TableModels::BaseTableModel* model,
                       QAbstractItemDelegate* delegate)
{
    auto* view = new DeviceTableView;
    // Parenting the model to the view deletes it with the view, which NumberCell owns.
    model->setParent(view);
    view->setModel(model);
    view->setItemDelegate(delegate);
    NumberCell number;
    number.view = view;
    // Row 0 is the only device in the table.
    number.cell = model->index(0, model->columnIndex(Column::Address));
    // Reads the address area through a raw pointer; devices keeps the device alive for as long as
    // the window.
    number.stored = [raw = device.get()] { return raw->address().area(); };
    number.devices = device;
    number.window.reset(view);
    return number;
}

// A value row of a dialog's pane.
template<typename Pane>
NumberCell paneValue(Pane* pane, int row, std::function<int(const Pane*)> stored)
{
    NumberCell number;
    number.view = pane->table();
    // Column 1 is the pane's value column.
    number.cell = pane->table()->model()->index(row, 1);
    number.stored = [pane, stored] { return stored(pane); };
    // The pane itself becomes the window, so the reader's pane pointer lives as long as the
    // NumberCell.
    number.window.reset(pane);
    return number;
}

NumberCell scheduledItem(ScheduledScenarioItem::CenType type, int row)
{
    const ScheduledScenarioItem item(true, type, 7, DeviceAddress(5, 1, RISER, E));
    auto* pane = new Editors::ScenarioItemEditor(item, "Item 1");
    return paneValue<Editors::ScenarioItemEditor>(pane, row, [row](const Editors::ScenarioItemEditor* p) {
        const ScheduledScenarioItem edited = p->createItem();
        // The address row reads the edited item's area; any other row reads its push button
        // number.
        return row == TableModels::ScenarioItemModel::ROW_ADDRESS_INDEX ? edited.address().area() : edited.pushButton();
    });
}

// Maps each list name in the data table to the editor that offers that list. An unknown name
// returns an empty NumberCell with a null window, and the test fails on that.
NumberCell numberCell(const QString& list)
{
    // Each factory builds its model with the dialog as parent; the second argument picks the field
    // row.
    if (list == "lighting A")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::AddressTreeModel(DeviceAddress(5, 3, RISER, 1), 1, p);
        }, 0);
    if (list == "lighting PL")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::AddressTreeModel(DeviceAddress(5, 3, RISER, 1), 1, p);
        }, 1);
    if (list == "lighting interface")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::AddressTreeModel(DeviceAddress(5, 3, DeviceAddress::LEVEL_LOCAL_BUS, 4), 1, p);
        }, 3);
    if (list == "scenario number")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::ScenarioAddressTableModel(DeviceAddress(5, 3, RISER, 1), 5, p);
        }, 0);
    if (list == "Scenario PLUS level")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::ScenarioPlusAddressModel(DeviceAddress(5, E, E, E), 50, p);
        }, 0);
    if (list == "Scenario PLUS address")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::ScenarioPlusAddressModel(DeviceAddress(5, E, E, E), 50, p);
        }, 1);
    if (list == "scheduled CEN A")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::ScheduledCENAddressModel(DeviceAddress(5, 3, RISER, 1), p);
        }, 0);
    if (list == "amplifier A")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::AmplifierAddressModel(DeviceAddress(5, 3, E, E), 15, p);
        }, 0);
    if (list == "amplifier PF")
        return addressField([](QObject* p) -> TableModels::BaseAddressTreeModel* {
            return new TableModels::AmplifierAddressModel(DeviceAddress(5, 3, E, E), 15, p);
        }, 1);
    if (list == "energy address") {
        auto meter = std::make_shared<EnergyDeviceProperties>(1, 7061, ConfiguratorTest::areaOnly(5), "Water",
                                                              DeviceEnums::CubicMetre);
        // The model is given the meter's raw pointer, so the meter is kept alive by the
        // NumberCell's devices.
        auto* model = new TableModels::EnergyTableModel({meter.get()});
        return pageAddress(meter, model, new EditDelegates::EnergyDelegate(nullptr, model));
    }
    if (list == "load address") {
        auto load = std::make_shared<LoadDeviceProperties>(1, 18002, ConfiguratorTest::areaOnly(5), "Oven", false);
        auto* model = new TableModels::LoadTableModel({load.get()});
        return pageAddress(load, model, new EditDelegates::LoadDelegate(nullptr, model));
    }
    if (list == "CEN button")
        return scheduledItem(ScheduledScenarioItem::Cen, TableModels::ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX);
    if (list == "CEN PLUS button")
        return scheduledItem(ScheduledScenarioItem::CenPlus, TableModels::ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX);
    if (list == "CEN PLUS address")
        return scheduledItem(ScheduledScenarioItem::CenPlus, TableModels::ScenarioItemModel::ROW_ADDRESS_INDEX);
    if (list == "sound source A") {
        auto* pane = new Editors::SoundSourceDeviceEditor(DeviceAddress(2, E, E, E), "Radio", 23001, 7, 14, "Source 1");
        return paneValue<Editors::SoundSourceDeviceEditor>(
            pane, TableModels::SoundSourceDeviceModel::ROW_ADDRESS_INDEX,
            [](const Editors::SoundSourceDeviceEditor* p) { return p->address().area(); });
    }
    if (list == "favourite command A") {
        auto* pane = new Editors::ThermoregulationCommandEditor(DeviceAddress(40, E, E, E), "Dry", 3, 10, "Command 1");
        return paneValue<Editors::ThermoregulationCommandEditor>(
            pane, TableModels::ThermoregulationCommandModel::AddressRow,
            [](const Editors::ThermoregulationCommandEditor* p) { return p->address().area(); });
    }
    return {};
}

} // namespace

class tst_ChoiceComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void typedNumbers_data();
    void typedNumbers();
    void everyNumberListKeepsOnePastItsEnd_data();
    void everyNumberListKeepsOnePastItsEnd();

private:
    // Time moves only when a test advances this clock, so digits typed without a step always fall
    // within one keyboard search.
    Corvane::Time::ManualClock m_clock;
};

void tst_ChoiceComboBox::initTestCase()
{
    ConfiguratorTest::initResources();
}

void tst_ChoiceComboBox::init()
{
    // Installed before each test function and each of its data rows; cleanup removes it
    // afterwards.
    Corvane::Time::Clock::setProgramClock(&m_clock);
}

void tst_ChoiceComboBox::cleanup()
{
    Corvane::Time::Clock::setProgramClock(nullptr);
}

void tst_ChoiceComboBox::typedNumbers_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("shown");

    // "+" lets the keyboard input interval pass; "v" is the Down key.
    QTest::newRow("a number of the list") << QStringList{"2", "5", "5"} << 255;
    // For example, 2, 5, 6 first reaches 256, which names no entry, so 25 stays; a further 3 then
    // continues from 25 and gives 253.
    QTest::newRow("one digit") << QStringList{"7"} << 7;
    QTest::newRow("one past the end keeps 25") << QStringList{"2", "5", "6"} << 25;
    QTest::newRow("further digits go on from 25") << QStringList{"2", "5", "6", "3"} << 253;
    // 999 names no entry, so 99, chosen by the first two digits, stays.
    QTest::newRow("a digit of no entry keeps the first") << QStringList{"9", "9", "9"} << 99;
    QTest::newRow("after the interval afresh") << QStringList{"2", "+", "5"} << 5;
    QTest::newRow("past the end, then afresh") << QStringList{"2", "5", "6", "+", "6"} << 6;
    QTest::newRow("a step starts afresh") << QStringList{"2", "5", "v", "3"} << 3;
    // Down steps from the 25 chosen by the digits to 26.
    QTest::newRow("a step after the digits") << QStringList{"2", "5", "v"} << 26;
    QTest::newRow("Arabic-Indic digits") << QStringList{QString(QChar(0x0661)), QString(QChar(0x0662))} << 12;
}

void tst_ChoiceComboBox::typedNumbers()
{
    QFETCH(QStringList, keys);
    QFETCH(int, shown);

    std::unique_ptr<QComboBox> combo(EditDelegates::BaseEditDelegate::getEditorCombo(0, 255, 40));
    combo->show();
    QVERIFY(QTest::qWaitForWindowExposed(combo.get()));
    for (const QString& key : keys) {
        if (key == "+")
            m_clock.advance(QApplication::keyboardInputInterval() + 1);
        else if (key == "v")
            QTest::keyClick(combo.get(), Qt::Key_Down);
        else
            TypedKeys::type(combo.get(), key);
    }
    // Compares the entry's data, not its shown text.
    QCOMPARE(combo->currentData().toInt(), shown);
}

void tst_ChoiceComboBox::everyNumberListKeepsOnePastItsEnd_data()
{
    // For each list there are two rows: the number one past its end, with the value the digits
    // before the last one choose, and the last entry itself.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    struct List
    {
        const char* name;
        const char* pastTheEnd;
        int kept;
        const char* last;
        int lastValue;
    };
    // For example, Scenario PLUS level ends at 100: typing 101 keeps 10. The sound source list
    // ends at 8, so 18 keeps the 1.
    const List lists[] = {
        {"lighting A", "12", 1, "10", 10},
        {"lighting PL", "16", 1, "15", 15},
        {"lighting interface", "12", 1, "9", 9},
        {"scenario number", "17", 1, "16", 16},
        {"Scenario PLUS level", "101", 10, "100", 100},
        {"Scenario PLUS address", "256", 25, "255", 255},
        {"scheduled CEN A", "12", 1, "10", 10},
        {"amplifier A", "10", 1, "9", 9},
        {"amplifier PF", "10", 1, "9", 9},
        {"energy address", "256", 25, "255", 255},
        {"load address", "64", 6, "63", 63},
        {"CEN button", "256", 25, "255", 255},
        {"CEN PLUS button", "32", 3, "31", 31},
        {"CEN PLUS address", "2048", 204, "2047", 2047},
        {"sound source A", "18", 1, "8", 8},
        {"favourite command A", "256", 25, "255", 255},
    };
    for (const List& l : lists) {
        QTest::addRow("%s: %s keeps %d", l.name, l.pastTheEnd, l.kept) << l.name << l.pastTheEnd << l.kept;
        QTest::addRow("%s: %s", l.name, l.last) << l.name << l.last << l.lastValue;
    }
    // A first digit that spells no entry chooses nothing.
    QTest::newRow("sound source A: 9 keeps 2") << "sound source A" << "9" << 2;
    // The stored value stays as the editor opened: area 2 for the sound source, and 5 for the
    // scenario model built with 5.
    QTest::newRow("scenario number: 0 keeps 5") << "scenario number" << "0" << 5;
}

void tst_ChoiceComboBox::everyNumberListKeepsOnePastItsEnd()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(int, stored);

    NumberCell number = numberCell(list);
    QVERIFY(number.window);
    number.window->resize(400, 420);
    number.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(number.window.get()));
    // Yields null when the cell opens no ChoiceComboBox, and the test fails on that.
    auto* combo = ConfiguratorTest::openEditor<Editors::ChoiceComboBox>(number.view, number.cell);
    QVERIFY(combo);
    // The clock does not move while typing, so all the digits belong to one search.
    QTest::keyClicks(combo, typed);
    QTest::keyClick(combo, Qt::Key_Return);
    // Return must commit the value and close the drop-down before the stored value is read.
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(number.view));
    QCOMPARE(number.stored(), stored);
}

// QTEST_MAIN, because the editors are widgets.
QTEST_MAIN(tst_ChoiceComboBox)
#include "tst_choicecombobox.moc"
