/*
 * GUI tests of ScenarioEditDelegate on a shown DeviceTableView: each test builds a project holding
 * one scenario, opens the editor of its parameters cell, edits through model setData, combo
 * choices or typed keys, then presses confirm or cancel. Depending on the scenario type the editor
 * is an AddressEditor over a ScenarioAddressTableModel or ScenarioPlusAddressModel, or a
 * ScheduledScenarioEditor whose item tables open AddressEditors of their own. Afterwards the tests
 * check the scenario's stored values, the project's change flag and what ConfigurationValidator
 * reports for the scenario. Page holds the project and window, the helpers find cells, open
 * dialogs and type keys, and init makes a warning about foreign editors fail every test.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/Utilities.h"
#include "devices/validation/ConfigurationValidator.h"
#include "editing/AddressEditor.h"
#include "editing/ScenarioEditDelegate.h"
#include "editing/ScenarioItemEditor.h"
#include "editing/ScheduledScenarioEditor.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/ScenarioAddressTableModel.h"
#include "tablemodels/ScenarioItemModel.h"
#include "tablemodels/ScenarioPlusAddressModel.h"
#include "tablemodels/ScenariosTableModel.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeView>
#include <QTest>

using namespace Corvane::Configurator;
using Corvane::Devices::BaseDeviceProperties;
using Corvane::Devices::Configuration;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::ScenarioDeviceProperties;
using Corvane::Devices::ScheduledScenarioItem;

namespace {

const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;
const int LOCAL = DeviceAddress::LEVEL_LOCAL_BUS;

// The scenarios page of a project holding one scenario of a type.
struct Page
{
    // Gives the scenario number 3, level 60 and the same present Cen item at A 2, PL 3 for all
    // four items, so tests can tell untouched values from written ones.
    Page(int type, const DeviceAddress& address)
        : project(ConfiguratorTest::makeProject(1, 0))
    {
        auto* scenario = new ScenarioDeviceProperties(Corvane::Devices::Utilities::emtpyDeviceId(), type, address, "Evening");
        scenario->setScenarioNumber(3);
        scenario->setLevel(60);
        const ScheduledScenarioItem cen(true, ScheduledScenarioItem::Cen, 4, DeviceAddress(2, 3, RISER, 1));
        scenario->setItems(cen, cen, cen, cen);
        // Added under the project's first web server; clearChanges then resets the change flag, so
        // hasChanges later reflects only what a dialog wrote.
        project->addDevice(project->webServers().first()->id(), scenario);
        project->clearChanges();
        QList<BaseDeviceProperties*> devices;
        // This Scenarios group list feeds the table model; scenario() below takes its row 0 as the
        // scenario added here.
        project->getDevicesByGroup(devices, BaseDeviceProperties::Scenarios, -1, true);
        model = new TableModels::ScenariosTableModel(devices, &window);
        view = new DeviceTableView(&window);
        window.setCentralWidget(view);
        view->setModel(model);
        // The delegate creates the editors of the parameters column; tests reach them through
        // view->indexWidget.
        view->setItemDelegate(new EditDelegates::ScenarioEditDelegate(project.get(), model));
        // Within the screen: the clicks land in the cells, which share the
        // window's width out.
        window.setGeometry(100, 80, 650, 500);
        window.show();
    }
    // The static_cast relies on row 0 being the scenario added in the constructor.
    ScenarioDeviceProperties* scenario() const { return static_cast<ScenarioDeviceProperties*>(model->device(0)); }
    // Column 2 of that row is the parameters cell whose editor every test opens.
    QModelIndex parameters() const { return model->index(0, 2); }

    // Declared before window, so it is destroyed after it: the view and model under the window go
    // while the project they point into still exists.
    std::unique_ptr<Configuration> project;
    QMainWindow window;
    TableModels::ScenariosTableModel* model = nullptr;
    DeviceTableView* view = nullptr;
};

// Same search as in the model tests, but through a pointer to any BaseAddressTreeModel, so it
// serves both ScenarioAddressTableModel and ScenarioPlusAddressModel.
QModelIndex fieldCell(const TableModels::BaseAddressTreeModel* model, const QString& caption)
{
    const QModelIndex header = model->index(0, 0);
    for (int row = 0; row < model->rowCount(header); ++row) {
        if (model->index(row, 0, header).data().toString() == caption)
            return model->index(row, TableModels::BaseAddressTreeModel::TextColumn, header);
    }
    return {};
}

// Ways a user opens the address dialog; F2AfterCancel opens it by click, cancels, then reopens it
// with F2.
enum class Opening { DoubleClick, F2, Click, F2AfterCancel };

// Opens the address dialog of cell in view the way given; null when none
// opened.
Editors::AddressEditor* openAddressDialog(QAbstractItemView* view, const QModelIndex& cell, Opening way)
{
    // Looked up afresh on each call, since the cell's index widget appears, is replaced or goes
    // away as editors open and close.
    const auto opened = [view, cell] { return qobject_cast<Editors::AddressEditor*>(view->indexWidget(cell)); };
    switch (way) {
    case Opening::DoubleClick:
        ConfiguratorTest::doubleClick(view, cell);
        break;
    case Opening::Click:
        // A single click at the cell's centre in viewport coordinates; only the nested data row
        // uses it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        break;
    case Opening::F2AfterCancel:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        if (!QTest::qWaitFor([&] { return opened() && opened()->isVisible(); }))
            return nullptr;
        // Waiting until the widget is gone ensures the F2 below opens a new dialog instead of
        // finding the cancelled one.
        ConfiguratorTest::press(opened(), "cancelButton");
        if (!QTest::qWaitFor([&] { return !opened(); }))
            return nullptr;
        // From here the reopening runs exactly as the F2 case.
        Q_FALLTHROUGH();
    case Opening::F2:
        // F2 edits the current index, so the cell must be made current first.
        view->setCurrentIndex(cell);
        QTest::keyClick(view, Qt::Key_F2);
        break;
    }
    // Returns null if no visible dialog appears within qWaitFor's default timeout.
    if (!QTest::qWaitFor([&] { return opened() && opened()->isVisible(); }))
        return nullptr;
    Editors::AddressEditor* dialog = opened();
    // The dialog has settled: its first value is being edited.
    QTest::qWait(0);
    return dialog;
}

// Types keys as the user does, into whatever has the focus.
void type(const QList<int>& keys)
{
    // focusWidget is read per key, since Tab and Return move focus between the dialog's editors.
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
}

} // namespace

class tst_ScenarioEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void scenarioCommand_data();
    void scenarioCommand();
    void scenarioPlus_data();
    void scenarioPlus();
    void scenarioPlusMadeInTheDialogIsValid_data();
    void scenarioPlusMadeInTheDialogIsValid();
    void scheduledScenario_data();
    void scheduledScenario();
    void presenceCouplingLeavesNoStaleEditor();
    void cenAddressNotSetOrChosen_data();
    void cenAddressNotSetOrChosen();
    void addressDialogOpensInItsFirstValue_data();
    void addressDialogOpensInItsFirstValue();
};

void tst_ScenarioEditDelegate::initTestCase()
{
    // Settings and resources are loaded once, before the first test.
    Corvane::Utilities::InitSettings::readSettings();
    ConfiguratorTest::initResources();
}

// A dialog opened in a dialog's cell is committed once, when it closes; a
// second commit would reach an editor its view has closed.
void tst_ScenarioEditDelegate::init()
{
    // init runs before every test, so this turns that warning into a failure in each of them.
    QTest::failOnWarning(QRegularExpression("does not belong to this view"));
}

void tst_ScenarioEditDelegate::scenarioCommand_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");

    QTest::newRow("confirm") << "confirmButton" << true;
    QTest::newRow("cancel") << "cancelButton" << false;
}

void tst_ScenarioEditDelegate::scenarioCommand()
{
    QFETCH(QString, button);
    QFETCH(bool, written);

    // PUL 1 and groups {3, 4} are given so the test sees the written address drop them.
    const DeviceAddress before(2, 5, RISER, 1, 1, {3, 4});
    Page page(1002, before);
    auto* dialog = ConfiguratorTest::openEditor<Editors::AddressEditor>(page.view, page.parameters());
    QVERIFY(dialog);
    auto* model = qobject_cast<TableModels::ScenarioAddressTableModel*>(dialog->model());
    QVERIFY(model);
    // Level goes first: only at the local bus does the Interface address row exist, so fieldCell
    // would find nothing for it from riser.
    QVERIFY(model->setData(fieldCell(model, "Level"), LOCAL, Qt::DisplayRole));
    QVERIFY(model->setData(fieldCell(model, "Interface address"), 6, Qt::DisplayRole));
    QVERIFY(model->setData(fieldCell(model, "Scenario number"), 16, Qt::DisplayRole));
    ConfiguratorTest::press(dialog, button);
    // Closing is not immediate after the press, hence the retrying check.
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(page.view));

    // The address as the dialog made it (PUL 0, no groups), then the number.
    QCOMPARE(page.scenario()->address(), written ? DeviceAddress(2, 5, LOCAL, 6) : before);
    QCOMPARE(page.scenario()->scenarioNumber(), written ? 16 : 3);
    // Cancel must leave the change flag clear as well as the values.
    QCOMPARE(page.project->hasChanges(), written);
}

void tst_ScenarioEditDelegate::scenarioPlus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");

    QTest::newRow("confirm") << "confirmButton" << true;
    QTest::newRow("cancel") << "cancelButton" << false;
}

void tst_ScenarioEditDelegate::scenarioPlus()
{
    QFETCH(QString, button);
    QFETCH(bool, written);

    const DeviceAddress before(20, -1, -1, -1);
    Page page(1003, before);
    auto* dialog = ConfiguratorTest::openEditor<Editors::AddressEditor>(page.view, page.parameters());
    QVERIFY(dialog);
    auto* model = qobject_cast<TableModels::ScenarioPlusAddressModel*>(dialog->model());
    QVERIFY(model);
    // Address sets the address's first value; Level goes to the scenario's own level, which Page
    // set to 60.
    QVERIFY(model->setData(fieldCell(model, "Address"), 250, Qt::DisplayRole));
    QVERIFY(model->setData(fieldCell(model, "Level"), 0, Qt::DisplayRole));
    ConfiguratorTest::press(dialog, button);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(page.view));

    QCOMPARE(page.scenario()->address(), written ? DeviceAddress(250, -1, -1, -1) : before);
    QCOMPARE(page.scenario()->level(), written ? 0 : 60);
    // The cell's text follows the stored address, so it shows 250 after confirm and still 20 after
    // cancel.
    QCOMPARE(page.parameters().data().toString().contains(written ? "250" : "20"), true);
}

void tst_ScenarioEditDelegate::scenarioPlusMadeInTheDialogIsValid_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("area");

    // -1: the field is left as the dialog opened it.
    QTest::newRow("confirmed unchanged") << -1 << -1;
    // The rows named lowest and highest use 0, 0 and 100, 255.
    QTest::newRow("lowest") << 0 << 0;
    QTest::newRow("highest") << 100 << 255;
    QTest::newRow("level only") << 37 << -1;
}

void tst_ScenarioEditDelegate::scenarioPlusMadeInTheDialogIsValid()
{
    QFETCH(int, level);
    QFETCH(int, area);

    // As the demo project stores "Relax".
    Page page(1003, DeviceAddress(5, -1, 3, -1));
    auto* dialog = ConfiguratorTest::openEditor<Editors::AddressEditor>(page.view, page.parameters());
    QVERIFY(dialog);
    auto* model = dialog->model();
    if (level >= 0)
        QVERIFY(ConfiguratorTest::chooseInCombo(dialog->treeView(), fieldCell(model, "Level"), level));
    if (area >= 0)
        QVERIFY(ConfiguratorTest::chooseInCombo(dialog->treeView(), fieldCell(model, "Address"), area));
    ConfiguratorTest::press(dialog, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(page.view));

    QCOMPARE(page.scenario()->level(), level >= 0 ? level : 60);
    // Fields left alone keep the Page values: level 60 and area 5 from the address above.
    QCOMPARE(page.scenario()->address().area(), area >= 0 ? area : 5);
    QList<Corvane::Devices::Validation::ValidationItem> items;
    // Whatever was chosen, the validator must report nothing naming this scenario.
    Corvane::Devices::Validation::ConfigurationValidator::validate(page.project.get(), items);
    for (const auto& item : std::as_const(items))
        QVERIFY2(!item.deviceIds().contains(page.scenario()->id()), qPrintable(item.itemString()));
}

void tst_ScenarioEditDelegate::scheduledScenario_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");

    QTest::newRow("confirm") << "confirmButton" << true;
    QTest::newRow("cancel") << "cancelButton" << false;
}

void tst_ScenarioEditDelegate::scheduledScenario()
{
    QFETCH(QString, button);
    QFETCH(bool, written);

    Page page(9002, DeviceAddress::defaultAddress());
    const ScheduledScenarioItem before = page.scenario()->startItem();
    auto* dialog = ConfiguratorTest::openEditor<Editors::ScheduledScenarioEditor>(page.view, page.parameters());
    QVERIFY(dialog);
    auto* start = dialog->startEditor()->model();
    // Sets the Start item's button number to 99.
    QVERIFY(start->setData(start->index(TableModels::ScenarioItemModel::ROW_BUTTON_NUMBER_INDEX, 1), 99, Qt::EditRole));
    auto* enable = dialog->enableEditor()->model();
    // Turns off presence in row 0 of the Enable editor; the Disable item is expected to follow it.
    QVERIFY(enable->setData(enable->index(0, 1), false, Qt::EditRole));
    ConfiguratorTest::press(dialog, button);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::ScheduledScenarioEditor>(page.view));

    QCOMPARE(page.scenario()->startItem().pushButton(), written ? 99 : before.pushButton());
    // Page set both presences true, so after confirm both read false and after cancel both stay
    // true.
    QCOMPARE(page.scenario()->enableItem().presence(), !written);
    QCOMPARE(page.scenario()->disableItem().presence(), !written);
    // The scheduled editor never writes the scenario's own address, whichever button closes it.
    QCOMPARE(page.scenario()->address(), DeviceAddress::defaultAddress());
    QCOMPARE(page.project->hasChanges(), written);
}

void tst_ScenarioEditDelegate::presenceCouplingLeavesNoStaleEditor()
{
    Page page(9002, DeviceAddress::defaultAddress());
    auto* dialog = ConfiguratorTest::openEditor<Editors::ScheduledScenarioEditor>(page.view, page.parameters());
    QVERIFY(dialog);
    QTableView* enable = dialog->enableEditor()->table();
    QTableView* disable = dialog->disableEditor()->table();
    // The installer looks at Enable's command type, then sets Disable's
    // presence to "No": Enable follows.
    const QModelIndex commandType = enable->model()->index(TableModels::ScenarioItemModel::ROW_CEN_TYPE_INDEX, 1);
    // Clicking makes Enable's command type cell current, so a combo editor is open there when the
    // coupling changes Enable.
    QTest::mouseClick(enable->viewport(), Qt::LeftButton, {}, enable->visualRect(commandType).center());
    QTRY_COMPARE(enable->currentIndex(), commandType);
    QVERIFY(ConfiguratorTest::chooseInCombo(disable, disable->model()->index(0, 1), false));
    // Enable's presence follows Disable's at once.
    QVERIFY(!dialog->enableEditor()->presence());
    // The combo left open in Enable must close once its presence is off.
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(enable));

    ConfiguratorTest::press(dialog, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::ScheduledScenarioEditor>(page.view));
    QVERIFY(!page.scenario()->enableItem().presence());
    QVERIFY(!page.scenario()->disableItem().presence());
    // Start is untouched by the coupling and keeps the presence Page gave it.
    QVERIFY(page.scenario()->startItem().presence());
}

void tst_ScenarioEditDelegate::cenAddressNotSetOrChosen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");

    // The CEN address dialog opens on A1 PL1; confirming chooses it.
    QTest::newRow("A1 PL1 chosen on purpose") << "confirmButton" << "A1 PL1" << QString();
    QTest::newRow("left unset") << "cancelButton" << "Not set"
                                << "Device \"Evening\" (Scenarios, row 1): the address of the disable command is not set.";
}

void tst_ScenarioEditDelegate::cenAddressNotSetOrChosen()
{
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(QString, error);

    Page page(9002, DeviceAddress::defaultAddress());
    const ScheduledScenarioItem set(true, ScheduledScenarioItem::Cen, 4, DeviceAddress(2, 3, RISER, 1));
    const ScheduledScenarioItem unset(true, ScheduledScenarioItem::Cen, 4, DeviceAddress::defaultAddress());
    // The second item is the disable command; only its address is the default one, which the table
    // shows as Not set.
    page.scenario()->setItems(set, unset, set, set);
    auto* dialog = ConfiguratorTest::openEditor<Editors::ScheduledScenarioEditor>(page.view, page.parameters());
    QVERIFY(dialog);
    QTableView* disable = dialog->disableEditor()->table();
    const QModelIndex address = disable->model()->index(TableModels::ScenarioItemModel::ROW_ADDRESS_INDEX, 1);
    QCOMPARE(address.data().toString(), QString("Not set"));

    // This AddressEditor opens inside the Disable table, a dialog within the scheduled scenario
    // dialog.
    auto* cen = ConfiguratorTest::openEditor<Editors::AddressEditor>(disable, address);
    QVERIFY(cen);
    ConfiguratorTest::press(cen, button);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(disable));
    // Confirm writes A1 PL1 even though the dialog merely opened on it; cancel leaves Not set.
    QCOMPARE(address.data().toString(), shown);
    ConfiguratorTest::press(dialog, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::ScheduledScenarioEditor>(page.view));

    QList<Corvane::Devices::Validation::ValidationItem> items;
    Corvane::Devices::Validation::ConfigurationValidator::validate(page.project.get(), items);
    QStringList errors;
    // Only items naming this scenario count: none after choosing, exactly the one error string
    // after cancelling.
    for (const auto& item : std::as_const(items)) {
        if (item.deviceIds().contains(page.scenario()->id()))
            errors << item.itemString();
    }
    QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
}

void tst_ScenarioEditDelegate::addressDialogOpensInItsFirstValue_data()
{
    QTest::addColumn<bool>("nested");
    QTest::addColumn<int>("way");

    QTest::newRow("scenario command, double-click") << false << int(Opening::DoubleClick);
    QTest::newRow("scenario command, F2") << false << int(Opening::F2);
    QTest::newRow("in the scheduled scenario, double-click") << true << int(Opening::DoubleClick);
    QTest::newRow("in the scheduled scenario, click") << true << int(Opening::Click);
    QTest::newRow("in the scheduled scenario, F2 after Cancel") << true << int(Opening::F2AfterCancel);
}

void tst_ScenarioEditDelegate::addressDialogOpensInItsFirstValue()
{
    QFETCH(bool, nested);
    QFETCH(int, way);

    // The command scenario's parameters cell edits its own address; the scheduled one nests the
    // dialog in its Start table's address cell.
    Page page(nested ? 9002 : 1002, nested ? DeviceAddress::defaultAddress() : DeviceAddress(2, 3, RISER, 1));
    // Typed keys go to the focus widget, which needs the window active.
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    QAbstractItemView* view = page.view;
    QModelIndex cell = page.parameters();
    Editors::ScheduledScenarioEditor* scheduled = nullptr;
    if (nested) {
        QVERIFY(ConfiguratorTest::doubleClick(page.view, page.parameters()));
        // Assigned inside QTRY_VERIFY, so the cast is retried until the scheduled editor appears.
        QTRY_VERIFY(scheduled = qobject_cast<Editors::ScheduledScenarioEditor*>(page.view->indexWidget(page.parameters())));
        QVERIFY(QTest::qWaitForWindowActive(scheduled));
        view = scheduled->startEditor()->table();
        cell = view->model()->index(TableModels::ScenarioItemModel::ROW_ADDRESS_INDEX, 1);
    }
    Editors::AddressEditor* dialog = openAddressDialog(view, cell, Opening(way));
    QVERIFY(dialog);

    // The first value 5, Tab to the second, 8, Return chooses it; the next
    // Return confirms.
    type({Qt::Key_5, Qt::Key_Tab, Qt::Key_8, Qt::Key_Return});
    // After the first Return the dialog is still open; only the second one closes it.
    QVERIFY(view->indexWidget(cell));
    type({Qt::Key_Return});
    QTRY_VERIFY(!view->indexWidget(cell));
    if (nested) {
        // Nested, the first value is A and the second PL, so 5 and 8 give A5 PL8.
        QCOMPARE(cell.data().toString(), QString("A5 PL8"));
        ConfiguratorTest::press(scheduled, "confirmButton");
        // The outer dialog must be confirmed too before the Start item reaches the scenario.
        QTRY_VERIFY(!page.view->indexWidget(page.parameters()));
        QCOMPARE(page.scenario()->startItem().address().area(), 5);
        QCOMPARE(page.scenario()->startItem().address().point(), 8);
    } else {
        // For the command scenario the first value is the scenario number and the second is A.
        QCOMPARE(page.scenario()->scenarioNumber(), 5);
        QCOMPARE(page.scenario()->address().area(), 8);
    }
}

// QTEST_MAIN supplies main with a QApplication, which these widget tests need.
QTEST_MAIN(tst_ScenarioEditDelegate)
#include "tst_scenarioeditdelegate.moc"
