/*
 * Checks the collapsible pane widget and four editor dialogs built on it. The title button hides
 * and shows the pane's table, and the size hint follows that state. In each dialog, a value cell
 * can be typed into again after a double-click. paneCell builds a dialog and returns its table,
 * its value cell and a reader of the value the dialog now holds. enter fills the open editor and
 * waits for it to close. The test types a first value, then a second, then the first again,
 * confirms the dialog, and expects the first value to be the one kept.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/ScheduledScenarioItem.h"
#include "devices/ThermoregulationCommandProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Utilities.h"
#include "editing/BasePropertyEditorControl.h"
#include "editing/EconomicEvalEditor.h"
#include "editing/ScenarioItemEditor.h"
#include "editing/ScheduledScenarioEditor.h"
#include "editing/ThermoregAdvancedEditor.h"
#include "editing/ThermoregCommandsEditor.h"
#include "editing/ThermoregulationCommandEditor.h"
#include "tablemodels/EconomicEvalTableModel.h"
#include "tablemodels/ScenarioItemModel.h"
#include "tablemodels/ThermoregTemperatureEditModel.h"
#include "tablemodels/ThermoregulationCommandModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using Corvane::Configurator::Editors::BasePropertyEditorControl;

namespace {

// Shorthand for an empty address part, used to fill the unused parts of the command address below.
const int E = DeviceAddress::EMPTY_INT_VALUE;

// A value cell of a pane in one of the editor dialogs, and what it holds.
struct PaneCell
{
    // Holds the device whose raw pointer the dialog was given. It is type-erased so that any
    // device type fits. Members are destroyed in reverse order, so the dialog declared below goes
    // first and never outlives this device.
    std::shared_ptr<void> device;
    std::unique_ptr<Editors::BaseEditorDialog> dialog;
    // Stays null when paneCell gets a name it does not know, and the test fails on that.
    QTableView* view = nullptr;
    QModelIndex cell;
    // Reads the value back from the dialog's model or editor as text, so it can be compared with
    // the typed string.
    std::function<QString()> stored;
};

// Searches every table view under dialog, recursively, and returns the first one showing model, or
// null if there is none.
QTableView* viewOf(const QWidget* dialog, const QAbstractItemModel* model)
{
    for (QTableView* view : dialog->findChildren<QTableView*>()) {
        if (view->model() == model)
            return view;
    }
    return nullptr;
}

// The single command is needed: the commands dialog must build at least one command editor, and
// paneCell takes the first.
std::shared_ptr<ThermoregulationDeviceProperties> airConditioner()
{
    auto device = std::make_shared<ThermoregulationDeviceProperties>(1, 4001, DeviceAddress(4, 2, 3, 1), "AC");
    device->addCommand(new ThermoregulationCommandProperties(DeviceAddress(1, E, E, E), "Cool 22"));
    return device;
}

// An unknown name leaves every member empty or null. Each branch uses column 1 of its model as the
// value cell.
PaneCell paneCell(const QString& name)
{
    PaneCell pane;
    if (name == "thermoregulation Advanced, Min") {
        auto device = airConditioner();
        auto* dialog = new Editors::ThermoregAdvancedEditor(device.get());
        TableModels::ThermoregTemperatureEditModel* model = dialog->temperatureModel();
        pane.device = device;
        pane.dialog.reset(dialog);
        pane.view = viewOf(dialog, model);
        pane.cell = model->index(TableModels::ThermoregTemperatureEditModel::ROW_TEMP_MIN_INDEX, 1);
        // The raw model pointer stays valid as long as the dialog, which pane owns.
        pane.stored = [model] { return QString::number(model->minTemp()); };
    } else if (name == "Economic evaluation, Tariff") {
        auto* dialog = new Editors::EconomicEvalEditor(true, 0, 1.0);
        pane.dialog.reset(dialog);
        pane.view = viewOf(dialog, dialog->model());
        pane.cell = dialog->model()->index(TableModels::EconomicEvalTableModel::TariffRow, 1);
        pane.stored = [dialog] { return QString::number(dialog->tariff()); };
    } else if (name == "thermoregulation Commands, description") {
        auto device = airConditioner();
        auto* dialog = new Editors::ThermoregCommandsEditor(device.get());
        // constFirst needs a non-empty list; the device from airConditioner has exactly one
        // command.
        Editors::ThermoregulationCommandEditor* command = dialog->commandEditors().constFirst();
        pane.device = device;
        pane.dialog.reset(dialog);
        pane.view = command->table();
        pane.cell = command->model()->index(TableModels::ThermoregulationCommandModel::DescriptionRow, 1);
        pane.stored = [command] { return command->description(); };
    } else if (name == "Scheduled scenario, button") {
        // The same item fills all four slots of the scenario; only the start editor's button row
        // is edited.
        const ScheduledScenarioItem item(true, ScheduledScenarioItem::Cen, 4, DeviceAddress(2, 3, 1, 1));
        auto scenario = std::make_shared<ScenarioDeviceProperties>(Utilities::emtpyDeviceId(), 9002,
                                                                   DeviceAddress::defaultAddress(), "Timer");
        scenario->setItems(item, item, item, item);
        auto* dialog = new Editors::ScheduledScenarioEditor(*scenario);
        Editors::ScenarioItemEditor* start = dialog->startEditor();
        pane.device = scenario;
        pane.dialog.reset(dialog);
        pane.view = start->table();
        pane.cell = start->model()->index(TableModels::ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX, 1);
        // Builds a fresh item from the start editor each time, so it reads what the table holds
        // now, not a copy taken earlier.
        pane.stored = [start] { return QString::number(start->createItem().pushButton()); };
    }
    return pane;
}

// Enters text in the open editor of cell: typed over a line editor's text
// and Return; the drop-down's entry of that text picked in its list.
bool enter(QAbstractItemView* view, const QModelIndex& cell, const QString& text)
{
    // A null editor means nothing is open on the cell, and enter reports failure.
    QWidget* editor = view->indexWidget(cell);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (!ConfiguratorTest::pickInList(combo, combo->findText(text)))
            return false;
    } else if (editor) {
        // Ctrl+A selects the editor's current text so the typed text replaces it instead of being
        // appended.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    } else {
        return false;
    }
    // Succeeds only once the editor is gone, meaning the value was committed; if the editor is
    // still open when qWaitFor times out, this returns false.
    return QTest::qWaitFor([view, cell] { return !view->indexWidget(cell); });
}

} // namespace

class tst_BasePropertyEditorControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void titleTogglesTable();
    void doubleClickRetypesTheCurrentValue_data();
    void doubleClickRetypesTheCurrentValue();
};

void tst_BasePropertyEditorControl::initTestCase()
{
    ConfiguratorTest::initResources();
}

// Expanded, the size hint has room for the button and every table row. Collapsed, it shrinks to
// the button alone. A second click shows the table again, and setTitle relabels the button.
void tst_BasePropertyEditorControl::titleTogglesTable()
{
    BasePropertyEditorControl pane("Enable");
    QStandardItemModel model(3, 2);
    pane.table()->setModel(&model);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCOMPARE(pane.expandButton()->text(), QString("Enable"));
    QVERIFY(pane.table()->isVisible());
    const int expanded = pane.sizeHint().height();
    // For example, a 24-pixel button and 30-pixel rows give 23 + 3 × 30 + 3 = 116.
    QCOMPARE(expanded, pane.expandButton()->height() - 1 + pane.table()->rowHeight(0) * 3 + 3);

    QTest::mouseClick(pane.expandButton(), Qt::LeftButton);
    QVERIFY(pane.table()->isHidden());
    QCOMPARE(pane.sizeHint(), pane.expandButton()->size());

    QTest::mouseClick(pane.expandButton(), Qt::LeftButton);
    QVERIFY(!pane.table()->isHidden());
    pane.setTitle("Disable");
    QCOMPARE(pane.expandButton()->text(), QString("Disable"));
}

void tst_BasePropertyEditorControl::doubleClickRetypesTheCurrentValue_data()
{
    // Each row names a pane and two different values that its cell accepts.
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("thermoregulation Advanced, Min") << "thermoregulation Advanced, Min" << "17" << "19";
    QTest::newRow("Economic evaluation, Tariff") << "Economic evaluation, Tariff" << "0.3" << "0.4";
    QTest::newRow("thermoregulation Commands, description") << "thermoregulation Commands, description" << "Dry"
                                                            << "Cool 24";
    QTest::newRow("Scheduled scenario, button") << "Scheduled scenario, button" << "5" << "9";
}

// A value entered leaves its cell current: a double-click on
// it opens the editor again, and the next value typed is the one kept.
void tst_BasePropertyEditorControl::doubleClickRetypesTheCurrentValue()
{
    QFETCH(QString, pane);
    QFETCH(QString, first);
    QFETCH(QString, second);

    // Both dialog and view are checked, so a name missing from paneCell fails here rather than
    // crashing later.
    PaneCell value = paneCell(pane);
    QVERIFY(value.dialog && value.view);
    value.dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(value.dialog.get()));
    // A click on the cell opens its editor (the dialog opens editing its
    // first value).
    if (!value.view->indexWidget(value.cell))
        QTest::mouseClick(value.view->viewport(), Qt::LeftButton, {}, value.view->visualRect(value.cell).center());
    // Waits for the editor whichever way it opened, by the dialog itself or by the click.
    QTRY_VERIFY(value.view->indexWidget(value.cell));
    QVERIFY(enter(value.view, value.cell, first));
    // The value is already in the model as soon as the editor closes, before any confirm.
    QCOMPARE(value.stored(), first);
    // Twice a double-click on the current cell, with no editor open.
    for (const QString& typed : {second, first}) {
        QVERIFY(ConfiguratorTest::doubleClick(value.view, value.cell));
        QTRY_VERIFY(value.view->indexWidget(value.cell));
        // The double-click must leave the edited cell current.
        QCOMPARE(value.view->currentIndex(), value.cell);
        QVERIFY(enter(value.view, value.cell, typed));
        QCOMPARE(value.stored(), typed);
        // The Return that closes a cell editor must not close the dialog.
        QVERIFY(value.dialog->isVisible());
    }
    ConfiguratorTest::press(value.dialog.get(), "confirmButton");
    QTRY_VERIFY(!value.dialog->isVisible());
    QVERIFY(value.dialog->accepted());
    // The value typed last survives confirming the dialog.
    QCOMPARE(value.stored(), first);
}

// QTEST_MAIN, because the tested widgets need a full application object.
QTEST_MAIN(tst_BasePropertyEditorControl)
#include "tst_basepropertyeditorcontrol.moc"
