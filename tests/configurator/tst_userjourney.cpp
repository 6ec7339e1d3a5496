/*
 * End-to-end sessions of the configurator's main window, driven through its own actions, tree,
 * table cells and Parameters dialogs. Each test builds a MainWindow on a fresh project with
 * newFile. Selecting a node in the DevicesTree swaps the table's model: plant list, a plant's
 * gateway fields, or a page of devices. A ScriptedDialogService, created before the window,
 * supplies file names and save answers and records the message boxes shown. The tests then check
 * the project in memory, the validation list, the tree's marks and the project files written to
 * disk.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "app/MainWindow.h"
#include "common/ActionManager.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "editing/AddressEditor.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/GatewayTreeModel.h"
#include "tablemodels/ValidationListModel.h"
#include "tree/DeviceTreeDelegate.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QToolBar>

using namespace Corvane::Configurator;
using Corvane::Utilities::PathProvider;
using Node = DevicesTreeModel::NodeType;

// The first session of a user, through the window's own actions and editors.
class tst_UserJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newProjectToActivation();
    void scenarioBesideScenarioPlus();
    void findingsNameEveryDevice();
    void gatewaysWithoutAddressShareNone();

private:
    // Returns each row of the validation list as its display text, in list order, so whole
    // findings can be compared at once.
    static QStringList validationLines(AdminConfigurator* admin);
    // Opens the cell's editor, replaces its text, commits with Return and waits for the editor to
    // close.
    static void typeInto(DeviceTableView* table, const QModelIndex& index, const QString& text);
    // Types text into the cell's editor and leaves the editor open.
    static void typeAndStay(DeviceTableView* table, const QModelIndex& index, const QString& text);
    // Reads a saved project and returns its first device's description, or an empty string when
    // the file cannot be read.
    static QString firstDescription(const QString& file);
    // Lists every device description in a saved project, empty when the file cannot be read.
    static QStringList descriptions(const QString& file);
    // Clicks the tool button under the table, as the mouse does (it takes
    // no focus from an open cell editor).
    static void clickToolButton(AdminConfigurator* admin, const QString& action);
    // Adds a light, types its name and clicks Add again with the name
    // still in the editor; then saves.
    void typedNameSurvivesAdd(MainWindow& window, ConfiguratorTest::ScriptedDialogService& dialogs,
                              const QString& file);
    // Types a level into the Parameters dialog of the scenario PLUS in row.
    static void typeScenarioPlusLevel(MainWindow& window, int row);
    // Holds the active configuration, the cache and the saved project for all test functions; it
    // is removed with the test object.
    QTemporaryDir m_dir;
};

void tst_UserJourney::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both variables point into m_dir and are set before readSettings, so code that reads them
    // during the tests sees the temporary paths.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath("active")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
    Corvane::Utilities::InitSettings::readSettings();
}

void tst_UserJourney::typeInto(DeviceTableView* table, const QModelIndex& index, const QString& text)
{
    table->setCurrentIndex(index);
    table->edit(index);
    // findChild returns the first QLineEdit under the viewport, so only one cell editor may be
    // open here.
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // Clearing and moving the cursor to 0 makes the typed text replace the old value instead of
    // joining it.
    editor->clear();
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Polls until the editor is gone, so the model holds the committed text when typeInto returns.
    QTRY_VERIFY(!table->viewport()->findChild<QLineEdit*>());
}

void tst_UserJourney::typeAndStay(DeviceTableView* table, const QModelIndex& index, const QString& text)
{
    auto* editor = ConfiguratorTest::openEditor<QLineEdit>(table, index);
    QVERIFY(editor);
    // Selecting all makes the typed text replace the old value. No Return is pressed, leaving the
    // commit to whatever action the caller takes next.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QVERIFY(table->isEditing());
}

QString tst_UserJourney::firstDescription(const QString& file)
{
    std::unique_ptr<Corvane::Devices::Configuration> project(Corvane::Devices::Serialization::XmlSerializer::read(file));
    // The project must hold at least one device, since constFirst is taken unchecked.
    return project ? project->devices().constFirst()->description() : QString();
}

QStringList tst_UserJourney::descriptions(const QString& file)
{
    std::unique_ptr<Corvane::Devices::Configuration> project(Corvane::Devices::Serialization::XmlSerializer::read(file));
    QStringList names;
    if (project) {
        for (const auto* device : project->devices())
            names << device->description();
    }
    return names;
}

void tst_UserJourney::clickToolButton(AdminConfigurator* admin, const QString& action)
{
    // The widget the toolbar created for the action is clicked, rather than the action being
    // triggered.
    QTest::mouseClick(admin->findChild<QToolBar*>()->widgetForAction(ActionManager::getActionByKey(action)),
                      Qt::LeftButton);
}

void tst_UserJourney::typedNameSurvivesAdd(MainWindow& window, ConfiguratorTest::ScriptedDialogService& dialogs,
                                           const QString& file)
{
    AdminConfigurator* admin = window.adminConfigurator();
    DeviceTableView* table = admin->devicesTable();
    clickToolButton(admin, ActionManager::DEVICES_ADD_ACTION);
    // The light just added is the last row of the table.
    const int row = table->devicesCount() - 1;
    typeAndStay(table, table->model()->index(row, 0), "Hall");
    // The second Add must first commit the name still open in the editor; the check below shows
    // the first row kept Hall.
    clickToolButton(admin, ActionManager::DEVICES_ADD_ACTION);
    QCOMPARE(table->model()->index(row, 0).data().toString(), QString("Hall"));
    // With no scripted answer, the save goes to the project's current file, which openAction set
    // earlier.
    dialogs.saveAnswers.clear();
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->trigger();
    // contains is used because the saved project now holds several lights.
    QVERIFY(descriptions(file).contains("Hall"));
}

void tst_UserJourney::typeScenarioPlusLevel(MainWindow& window, int row)
{
    DeviceTableView* table = window.adminConfigurator()->devicesTable();
    // Column 2 of the scenario's row opens the Parameters dialog.
    auto* parameters = ConfiguratorTest::openEditor<Editors::AddressEditor>(table, table->model()->index(row, 2));
    QVERIFY(parameters);
    // The dialog opens in its first field, the level: the number is typed,
    // Return chooses it and the next Return confirms.
    QWidget* field = parameters->focusWidget();
    QVERIFY(field && parameters->isAncestorOf(field));
    QTest::keyClicks(field, "60");
    QTest::keyClick(field, Qt::Key_Return);
    // After the first Return the dialog is still open: that Return only chose the typed level.
    QVERIFY(parameters->isVisible());
    // The second Return goes to whichever widget now has focus, and it confirms the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(table));
    // The cast assumes the device at row is the Scenario PLUS whose dialog was just confirmed.
    const auto* scenario = static_cast<const Corvane::Devices::ScenarioDeviceProperties*>(table->devices().at(row));
    QCOMPARE(scenario->level(), 60);
}

void tst_UserJourney::newProjectToActivation()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    MainWindow window;
    window.resize(950, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.newFile();
    AdminConfigurator* admin = window.adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    DeviceTableView* table = admin->devicesTable();
    // With the plant list selected, addDevice adds a plant. Its web server's id then finds that
    // plant's Lights node, where the next addDevice adds one light.
    tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
    admin->addDevice();
    const int server = window.config()->webServers().constFirst()->id();
    tree->setCurrentIndex(tree->findIndex(Node::NodeLights, server));
    admin->addDevice();
    QCOMPARE(table->devicesCount(), 1);

    // The list flags the gateway's unset IP and the plant is tinted.
    TableModels::ValidationListModel* list = admin->validationModel();
    QCOMPARE(list->rowCount(), 1);
    QVERIFY(list->index(0).data().toString().contains("IP"));
    auto* treeDelegate = qobject_cast<EditDelegates::DeviceTreeDelegate*>(tree->itemDelegate());
    QVERIFY(treeDelegate->isPlantMarked(tree->findIndex(Node::NodePlant, server)));
    // Activation is refused while an error remains, and no active project file is written.
    window.activateConfiguration();
    QCOMPARE(dialogs.boxes.constLast().text, QString("Activation operation is not allowed when there are errors"));
    QVERIFY(!QFileInfo::exists(PathProvider::configPrjFullName()));

    // typeInto commits straight to the device: its description changes at once.
    typeInto(table, table->model()->index(0, 0), "Kitchen ceiling");
    QCOMPARE(window.config()->devices().constFirst()->description(), QString("Kitchen ceiling"));

    // The plant node shows a GatewayTreeModel whose rows are fields, with values in column 1;
    // rowOf finds the IP row.
    tree->setCurrentIndex(tree->findIndex(Node::NodePlant, server));
    auto* gateway = qobject_cast<TableModels::GatewayTreeModel*>(table->model());
    QVERIFY(gateway);
    typeInto(table, gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::IpAddress), 1), "192.168.1.20");
    QCOMPARE(window.config()->webServers().constFirst()->networkAddress().ip(), QString("192.168.1.20"));
    // With the IP set, the only finding goes and the plant's tint with it.
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(!treeDelegate->isPlantMarked(tree->findIndex(Node::NodePlant, server)));

    // A scenario PLUS, confirmed in its Parameters dialog, is valid.
    tree->setCurrentIndex(tree->findIndex(Node::NodeScenarios, server));
    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    QVERIFY(ConfiguratorTest::chooseInCombo(table, table->model()->index(0, 1), 1003));
    auto* parameters = ConfiguratorTest::openEditor<Editors::AddressEditor>(table, table->model()->index(0, 2));
    QVERIFY(parameters);
    ConfiguratorTest::press(parameters, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(table));
    // Confirming the dialog with its defaults leaves no finding.
    QCOMPARE(list->rowCount(), 0);
    typeScenarioPlusLevel(window, 0);

    // Save with the light's new name still in its editor.
    tree->setCurrentIndex(tree->findIndex(Node::NodeLights, server));
    typeAndStay(table, table->model()->index(0, 0), "Kitchen spots");
    const QString saved = m_dir.filePath("Home.vtprj");
    // The project has no path yet, so the save asks for one and gets this name.
    dialogs.saveNames = {saved};
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->trigger();
    // The save commits the name still open in the editor before writing, leaving no unsaved
    // changes.
    QVERIFY(!window.config()->hasChanges());
    QCOMPARE(firstDescription(saved), QString("Kitchen spots"));

    // newFile drops the project, so the check after openAction shows that the name went through
    // the file.
    window.newFile();
    dialogs.openNames = {saved};
    window.openAction();
    QCOMPARE(window.currentFilePath(), saved);
    QCOMPARE(window.config()->devices().constFirst()->description(), QString("Kitchen spots"));

    // Counting boxes before activation shows it adds exactly one box, the success message.
    const int boxes = int(dialogs.boxes.size());
    window.activateConfiguration();
    QCOMPARE(dialogs.boxes.size(), boxes + 1);
    QCOMPARE(dialogs.boxes.constLast().text, QString("Configuration activated successfully!"));
    // The activated file is read back: the same project, by id, carrying the saved name.
    std::unique_ptr<Corvane::Devices::Configuration> active(
        Corvane::Devices::Serialization::XmlSerializer::read(PathProvider::configPrjFullName()));
    QVERIFY(active);
    QCOMPARE(active->id(), window.config()->id());
    QCOMPARE(active->devices().constFirst()->description(), QString("Kitchen spots"));

    // The server id is read again from the current config, since the project was reopened from
    // file.
    tree->setCurrentIndex(tree->findIndex(Node::NodeLights, window.config()->webServers().constFirst()->id()));
    typedNameSurvivesAdd(window, dialogs, saved);

    // Exit with another name still in the editor: the question comes, and
    // the name is saved.
    tree->setCurrentIndex(tree->findIndex(Node::NodeLights, window.config()->webServers().constFirst()->id()));
    typeAndStay(table, table->model()->index(0, 0), "Kitchen pendant");
    // The scripted Save answers the ask-to-save question on exit, so the name still in the editor
    // is written to the current file.
    dialogs.saveAnswers = {QMessageBox::Save};
    ActionManager::getActionByKey(ActionManager::EXIT_ACTION)->trigger();
    QCOMPARE(dialogs.askToSaveCount, 1);
    // The window closes after saving, and the file then holds the pending name.
    QVERIFY(!window.isVisible());
    QCOMPARE(firstDescription(saved), QString("Kitchen pendant"));
}

QStringList tst_UserJourney::validationLines(AdminConfigurator* admin)
{
    QStringList lines;
    const TableModels::ValidationListModel* list = admin->validationModel();
    for (int row = 0; row < list->rowCount(); ++row)
        lines << list->index(row).data().toString();
    return lines;
}

// A scenario and a Scenario PLUS both at A1 reach different devices: the
// project check has nothing to say about them. A second scenario at the
// scenario's place is named with it.
void tst_UserJourney::scenarioBesideScenarioPlus()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    MainWindow window;
    window.resize(950, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every test starts from an empty project in a shown window, so the editors open as they do
    // for a user.
    window.newFile();
    AdminConfigurator* admin = window.adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    DeviceTableView* table = admin->devicesTable();
    tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
    admin->addDevice();
    const int server = window.config()->webServers().constFirst()->id();
    tree->setCurrentIndex(tree->findIndex(Node::NodePlant, server));
    auto* gateway = qobject_cast<TableModels::GatewayTreeModel*>(table->model());
    QVERIFY(gateway);
    // The gateway's IP is set so that its not-set finding cannot appear in the comparisons below.
    typeInto(table, gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::IpAddress), 1), "192.168.1.20");

    tree->setCurrentIndex(tree->findIndex(Node::NodeScenarios, server));
    QAction* add = ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION);
    add->trigger();
    typeInto(table, table->model()->index(0, 0), "Night");
    add->trigger();
    typeInto(table, table->model()->index(1, 0), "Evening");
    // Only the second scenario, Evening, is switched by the combo; Night stays a plain scenario.
    QVERIFY(ConfiguratorTest::chooseInCombo(table, table->model()->index(1, 1), 1003));
    QCOMPARE(validationLines(admin), QStringList());
    auto* parameters = ConfiguratorTest::openEditor<Editors::AddressEditor>(table, table->model()->index(1, 2));
    QVERIFY(parameters);
    ConfiguratorTest::press(parameters, "confirmButton");
    QTRY_VERIFY(ConfiguratorTest::editorClosed<Editors::AddressEditor>(table));
    // Both devices sit in area 1, yet the list stays empty: a plain scenario and a Scenario PLUS
    // at one address are no clash.
    QCOMPARE(window.config()->devices().at(0)->address().area(), 1);
    QCOMPARE(window.config()->devices().at(1)->address().area(), 1);
    QCOMPARE(validationLines(admin), QStringList());

    // A third scenario keeps its default name, Scenario. Its finding pairs it with Night but not
    // Evening, and rows are counted from 1.
    add->trigger();
    QCOMPARE(validationLines(admin),
             QStringList {"The address A1 PL1 is shared by \"Night\" (Scenarios, row 1) and \"Scenario\" (Scenarios, row 3)."});
}

// Two gateways at one IP address and three lights of one name at one
// address: each finding names every device it concerns by name, page and
// row, in the validator's order (the error first), each with its icon.
void tst_UserJourney::findingsNameEveryDevice()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    MainWindow window;
    window.resize(950, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.newFile();
    AdminConfigurator* admin = window.adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    DeviceTableView* table = admin->devicesTable();
    QAction* add = ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION);
    // Each new plant's page comes up: the plant list again for the second.
    for (int plant = 0; plant < 2; ++plant) {
        tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
        add->trigger();
    }
    const QStringList plants {"Home", "Garage"};
    for (int i = 0; i < plants.size(); ++i) {
        const int server = window.config()->webServers().at(i)->id();
        tree->setCurrentIndex(tree->findIndex(Node::NodePlant, server));
        auto* gateway = qobject_cast<TableModels::GatewayTreeModel*>(table->model());
        QVERIFY(gateway);
        typeInto(table, gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::Description), 1), plants.at(i));
        typeInto(table, gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::IpAddress), 1), "192.168.1.35");
    }
    tree->setCurrentIndex(tree->findIndex(Node::NodeLights, window.config()->webServers().at(1)->id()));
    // Three lights on Garage, each added and named Actuator, share one address, which produces the
    // warning.
    for (int row = 0; row < 3; ++row) {
        add->trigger();
        typeInto(table, table->model()->index(row, 0), "Actuator");
    }

    // The error comes first and the warning second. Devices are named by description, page and row
    // from 1, and a plant's device page reads as plant > Lighting.
    QCOMPARE(validationLines(admin),
             (QStringList {"Several gateways use the IP address 192.168.1.35: \"Home\" (Plant list, row 1) and "
                           "\"Garage\" (Plant list, row 2).",
                           "The address A1 PL1 is shared by \"Actuator\" (Garage > Lighting, row 1), "
                           "\"Actuator\" (Garage > Lighting, row 2) and \"Actuator\" (Garage > Lighting, row 3)."}));
    const TableModels::ValidationListModel* list = admin->validationModel();
    const QIcon error(QStringLiteral(":/Images/error.png"));
    const QIcon warning(QStringLiteral(":/Images/sign_warning.png"));
    // Icons are compared by rendering both to 16-pixel images, since QIcon has no equality
    // operator.
    QCOMPARE(list->index(0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(), error.pixmap(16).toImage());
    QCOMPARE(list->index(1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(), warning.pixmap(16).toImage());
}

// Two plants added and not yet given an address: each is told its address
// is not set; none shares an address until two are given the same one.
void tst_UserJourney::gatewaysWithoutAddressShareNone()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    MainWindow window;
    window.resize(950, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.newFile();
    AdminConfigurator* admin = window.adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    DeviceTableView* table = admin->devicesTable();
    QAction* add = ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION);
    for (int plant = 0; plant < 2; ++plant) {
        tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
        add->trigger();
    }
    // Each new gateway is named WebServer; %1 is its row in the plant list, counted from 1.
    const QString notSet("Device \"WebServer\" (Plant list, row %1): the IP address is not set.");
    QCOMPARE(validationLines(admin), (QStringList {notSet.arg(1), notSet.arg(2)}));

    // Selects the plant's node by its web server's id and types the IP into the gateway's IP row.
    const auto typeIp = [&](int plant, const QString& ip) {
        tree->setCurrentIndex(tree->findIndex(Node::NodePlant, window.config()->webServers().at(plant)->id()));
        auto* gateway = qobject_cast<TableModels::GatewayTreeModel*>(table->model());
        QVERIFY(gateway);
        typeInto(table, gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::IpAddress), 1), ip);
    };
    typeIp(0, "192.168.1.35");
    // One address alone is not shared: only plant 2's not-set finding is left.
    QCOMPARE(validationLines(admin), QStringList {notSet.arg(2)});
    typeIp(1, "192.168.1.35");
    // The same IP on both plants gives one shared-address finding and no not-set findings.
    QCOMPARE(validationLines(admin),
             QStringList {"Several gateways use the IP address 192.168.1.35: \"WebServer\" (Plant list, row 1) and "
                          "\"WebServer\" (Plant list, row 2)."});
    // A third plant, again without an address.
    tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
    add->trigger();
    // The third plant's not-set finding is listed first, ahead of the shared-address finding.
    QCOMPARE(validationLines(admin).size(), 2);
    QCOMPARE(validationLines(admin).constFirst(), notSet.arg(3));
}

QTEST_MAIN(tst_UserJourney)
#include "tst_userjourney.moc"
