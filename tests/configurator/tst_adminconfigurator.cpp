/*
 * Drives the AdminConfigurator page widget end to end, using a shown window, projects built by
 * ConfiguratorTest::makeProject and a ScriptedDialogService. The tests preload the service's
 * answers and read the message boxes it records, so confirmations and limit warnings are checked
 * without real dialogs. Each test picks a page in the devices tree, which swaps the model of the
 * devices table. It then acts through the view's methods, toolbar clicks or simulated keys and
 * mouse, and checks the configuration, the selection, the help pane and the column widths.
 * Settings live in a temporary directory, and init deletes and rereads them before each test so
 * stored widths and limits start empty.
 */
#include "CellEditing.h"
#include "ColumnNeeds.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "common/ActionManager.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/AmplifiersTableModel.h"
#include "tablemodels/BaseTableModel.h"
#include "tablemodels/GatewayTreeModel.h"
#include "tablemodels/GenParametersModel.h"
#include "tablemodels/ScenariosTableModel.h"
#include "tablemodels/SoundSystemModel.h"
#include "tablemodels/ValidationListModel.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using Corvane::Utilities::InitSettings;
using Node = DevicesTreeModel::NodeType;

class tst_AdminConfigurator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void noProject();
    void treeAndTables();
    void pageLimitCountsEveryPlant();
    void addPlantAndDevice();
    void removeSelectsNext_data();
    void removeSelectsNext();
    void removePlants_data();
    void removePlants();
    void removeCancelled();
    void commandsKeepTypedText_data();
    void commandsKeepTypedText();
    void moveDownBlock();
    void columnWidths();
    void columnWidthsSurviveCommands_data();
    void columnWidthsSurviveCommands();
    void storedWidthsNeverCut_data();
    void storedWidthsNeverCut();
    void onlyDraggedWidthsAreStored();
    void widestTextOnScreenWhicheverRow();
    void validationMarksAndList();
    void descriptionOfPlantUpdatesTree();
    void soundSystemPage();
    void helpFollowsTheCurrentCell();
    void everyCellsHelpSaysWhatItHolds_data();
    void everyCellsHelpSaysWhatItHolds();
    void pageNamesShownWhole_data();
    void pageNamesShownWhole();

private:
    void select(Node node, int serverId);
    QList<int> tableIds() const;
    QList<int> selectedRows() const;
    QWidget* toolButton(const QString& action) const;

    // Lighting widths as stored, first column first; empty for none.
    QList<int> storedLightsWidths() const;
    // Checks that every column of the table is as wide as its title and
    // cells need, at least.
    void checkNoColumnCut() const;

    // Holds the settings file for the whole run; CORVANE_CONFIG_DIR points there.
    QTemporaryDir m_dir;
    // Rebuilt in init and destroyed in cleanup, so no test sees another test's page state.
    std::unique_ptr<AdminConfigurator> m_view;
    std::unique_ptr<ConfiguratorTest::ScriptedDialogService> m_dialogs;
    // Id of the first plant of the project loaded in init; -1 until then.
    int m_server = -1;
};

void tst_AdminConfigurator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.path()));
    // The application name matches the VantrelConfig.ini file that init removes and
    // pageLimitCountsEveryPlant writes in the temporary directory.
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
}

void tst_AdminConfigurator::init()
{
    // The ini file is deleted before settings are reread, so limits and stored column widths start
    // from their defaults in every test.
    QFile::remove(m_dir.filePath("VantrelConfig.ini"));
    InitSettings::readSettings();
    m_dialogs = std::make_unique<ConfiguratorTest::ScriptedDialogService>();
    m_view = std::make_unique<AdminConfigurator>();
    m_view->resize(900, 600);
    m_view->show();
    // Column widths, header size hints and scroll bars depend on real geometry, so the window must
    // be exposed before any page is shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // One plant whose lighting page starts with five devices, as treeAndTables checks.
    auto project = ConfiguratorTest::makeProject(1, 5);
    m_server = project->webServers().constFirst()->id();
    // release() stops the unique_ptr from deleting the project when init returns; the view keeps
    // the raw pointer.
    m_view->setConfiguration(project.release());
}

void tst_AdminConfigurator::cleanup()
{
    m_view.reset();
    m_dialogs.reset();
}

namespace {

// The help pane's text for a help message.
QString shownHelp(const Corvane::Configurator::HelpMessage& message)
{
    // Renders the message's HTML in a QTextEdit and reads it back as plain text, so it can be
    // compared with what the help pane shows.
    QTextEdit pane;
    pane.setHtml(message.toHtml());
    return pane.toPlainText();
}

} // namespace

void tst_AdminConfigurator::select(Node node, int serverId)
{
    // Making a tree node current is what switches the page; pass -1 as serverId for nodes that
    // belong to no plant, such as the plant list or general parameters.
    m_view->devicesTree()->setCurrentIndex(m_view->devicesTree()->findIndex(node, serverId));
}

QList<int> tst_AdminConfigurator::tableIds() const
{
    // Device ids in table order; tests compare these before and after a reorder or removal, since
    // rows shift but ids do not.
    QList<int> ids;
    for (const BaseDeviceProperties* device : m_view->devicesTable()->devices())
        ids.append(device->id());
    return ids;
}

QList<int> tst_AdminConfigurator::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->devicesTable()->selectionModel()->selectedRows())
        rows.append(index.row());
    // selectedRows follows the order of selection, so the rows are sorted before they are
    // compared.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void tst_AdminConfigurator::noProject()
{
    // With no project, both views lose their models, the validation list is empty, and add and
    // remove must do nothing and show no box.
    m_view->setConfiguration(nullptr);
    QVERIFY(!m_view->devicesTree()->model());
    QVERIFY(!m_view->devicesTable()->model());
    QCOMPARE(m_view->validationModel()->rowCount(), 0);
    QVERIFY(!m_view->devicesCountExceeded(Node::NodeLights));
    m_view->addDevice();
    m_view->removeDevice();
    QCOMPARE(m_dialogs->boxes.size(), 0);
}

void tst_AdminConfigurator::treeAndTables()
{
    DevicesTree* tree = m_view->devicesTree();
    QAbstractItemModelTester treeTester(tree->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The gadget, the plant list and the first plant are expanded.
    QVERIFY(tree->isExpanded(tree->findIndex(Node::NodePlant, m_server)));
    select(Node::NodeLights, m_server);
    QCOMPARE(m_view->devicesTable()->devicesCount(), 5);
    QAbstractItemModelTester tableTester(m_view->devicesTable()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Device pages show column titles, while the plant page and the general parameters page use
    // tree-like models with the header hidden.
    QVERIFY(!m_view->devicesTable()->horizontalHeader()->isHidden());
    QCOMPARE(m_view->helpEdit()->toPlainText(), QString("Lighting\nAdd, remove and set actuators"));
    select(Node::NodePlant, m_server);
    QVERIFY(qobject_cast<TableModels::GatewayTreeModel*>(m_view->devicesTable()->model()));
    QVERIFY(m_view->devicesTable()->horizontalHeader()->isHidden());
    select(Node::NodeGeneralParams, -1);
    QVERIFY(qobject_cast<TableModels::GenParametersModel*>(m_view->devicesTable()->model()));
    QVERIFY(m_view->devicesTable()->horizontalHeader()->isHidden());
    QVERIFY(m_view->soundSystemTable()->isHidden());
}

void tst_AdminConfigurator::pageLimitCountsEveryPlant()
{
    // Sets the per-page limit to 3 in the ini file and rereads it, so the limit applies to the
    // project loaded next.
    QSettings(m_dir.filePath("VantrelConfig.ini"), QSettings::IniFormat).setValue("max_devices_per_type", 3);
    InitSettings::readSettings();
    auto project = ConfiguratorTest::makeProject(2, 3);
    const int second = project->webServers().at(1)->id();
    m_view->setConfiguration(project.release());
    select(Node::NodeLights, second);
    m_view->addDevice();
    // The single box and the unchanged count of 1 show the add was refused, even though this
    // plant's lighting page shows only one device: the limit counts every plant.
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).text, QString("Maximum allowed devices per page is 3"));
    QCOMPARE(m_view->devicesTable()->devicesCount(), 1);
    select(Node::NodeSensors, second);
    // The sensors page, under its own count, gives no second box.
    m_view->addDevice();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_view->devicesTable()->devicesCount(), 1);
}

void tst_AdminConfigurator::addPlantAndDevice()
{
    QSignalSpy context(m_view.get(), &AdminConfigurator::contextChanged);
    // With the plant list current, Add adds a web server, that is a plant, rather than a device.
    select(Node::NodePlantList, -1);
    m_view->addDevice();
    QCOMPARE(m_view->configuration()->webServers().size(), 2);
    // The plant list stays shown, the new plant's row current in its table.
    QCOMPARE(m_view->devicesTree()->selectedNodeType(), Node::NodePlantList);
    const int added = m_view->configuration()->webServers().at(1)->id();
    QVERIFY(m_view->devicesTree()->findIndex(Node::NodePlant, added).isValid());
    QCOMPARE(m_view->devicesTable()->currentIndex(), m_view->devicesTable()->model()->index(1, 0));
    // The new gateway's unset IP is an error of the list, and its plant is tinted.
    QVERIFY(m_view->configuration()->deviceErrors(added).contains(0));
    select(Node::NodeThermoregulation, m_server);
    m_view->addDevice();
    QCOMPARE(m_view->devicesTable()->devicesCount(), 1);
    QCOMPARE(m_view->devicesTable()->devices().at(0)->deviceType(), 8003);
    // The new device becomes the selected one on its page.
    QCOMPARE(m_view->devicesTable()->selectedDeviceId(), m_view->devicesTable()->devices().at(0)->id());
    // Adds must announce a context change and mark the project as having unsaved changes.
    QVERIFY(context.count() > 0);
    QVERIFY(m_view->configuration()->hasChanges());
}

void tst_AdminConfigurator::removeSelectsNext_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("nextRow"); // in the table before removal; -1: none

    // The selection moves to the row after the removed block, or to the row before it when the
    // block ends the table, and to nothing when every row is removed; for example, removing rows 3
    // and 4 selects row 2.
    QTest::newRow("middle") << QList<int>{2} << 3;
    QTest::newRow("last") << QList<int>{4} << 3;
    QTest::newRow("last two") << QList<int>{3, 4} << 2;
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << -1;
}

void tst_AdminConfigurator::removeSelectsNext()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, nextRow);

    select(Node::NodeLights, m_server);
    const QList<int> before = tableIds();
    for (int row : rows)
        m_view->devicesTable()->selectionModel()->select(m_view->devicesTable()->model()->index(row, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // One Yes answers the single confirmation that removeDevice asks for the whole selection.
    m_dialogs->answers = {QMessageBox::Yes};
    m_view->removeDevice();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_view->devicesTable()->devicesCount(), 5 - rows.size());
    for (int row : rows)
        QVERIFY(!m_view->configuration()->getDeviceById(before.at(row)));
    // nextRow indexes the table as it was before removal, so it is mapped through the ids saved
    // earlier.
    QCOMPARE(m_view->devicesTable()->selectedDeviceId(), nextRow < 0 ? -1 : before.at(nextRow));
}

void tst_AdminConfigurator::removePlants_data()
{
    QTest::addColumn<int>("plants");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("selected"); // position among the plants before; -1: none

    QTest::newRow("only plant") << 1 << 0 << -1;
    // After a plant is removed, the next plant becomes current, or the previous one when the last
    // was removed; removing the only plant leaves the tree off plant nodes.
    QTest::newRow("middle of three") << 3 << 1 << 2;
    QTest::newRow("last of three") << 3 << 2 << 1;
}

void tst_AdminConfigurator::removePlants()
{
    QFETCH(int, plants);
    QFETCH(int, removed);
    QFETCH(int, selected);

    // Plants with no devices on their pages.
    auto project = ConfiguratorTest::makeProject(plants, 0);
    QList<int> ids;
    for (const auto* server : project->webServers())
        ids.append(server->id());
    m_view->setConfiguration(project.release());
    select(Node::NodePlant, ids.at(removed));
    m_dialogs->answers = {QMessageBox::Yes};
    m_view->removeDevice();
    // The confirmation names a plant rather than a device.
    QVERIFY(m_dialogs->boxes.at(0).text.contains("Plant"));
    QCOMPARE(m_view->configuration()->webServers().size(), plants - 1);
    if (selected < 0) {
        QVERIFY(m_view->devicesTree()->selectedNodeType() != Node::NodePlant);
    } else {
        QCOMPARE(m_view->devicesTree()->selectedNodeType(), Node::NodePlant);
        QCOMPARE(m_view->devicesTree()->selectedServerId(), ids.at(selected));
    }
}

void tst_AdminConfigurator::removeCancelled()
{
    select(Node::NodeLights, m_server);
    m_view->devicesTable()->selectRow(1);
    // No keeps the device; removeAllDevices asks too, and only Yes clears all five devices from
    // the configuration and the table.
    m_dialogs->answers = {QMessageBox::No};
    m_view->removeDevice();
    QCOMPARE(m_view->devicesTable()->devicesCount(), 5);
    m_dialogs->answers = {QMessageBox::No};
    m_view->removeAllDevices();
    QCOMPARE(m_view->configuration()->devicesCount(), 5);
    m_dialogs->answers = {QMessageBox::Yes};
    m_view->removeAllDevices();
    QCOMPARE(m_view->configuration()->devicesCount(), 0);
    QCOMPARE(m_view->devicesTable()->devicesCount(), 0);
}

QWidget* tst_AdminConfigurator::toolButton(const QString& action) const
{
    // Returns the toolbar's own button for the action, so a click goes through the real widget as
    // a user's would.
    return m_view->findChild<QToolBar*>()->widgetForAction(ActionManager::getActionByKey(action));
}

void tst_AdminConfigurator::commandsKeepTypedText_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Add") << ActionManager::DEVICES_ADD_ACTION;
    QTest::newRow("Remove") << ActionManager::DEVICES_REMOVE_ACTION;
    QTest::newRow("Remove All") << ActionManager::DEVICES_REMOVE_ALL_ACTION;
    QTest::newRow("Move Up") << ActionManager::DEVICES_MOVE_UP_ACTION;
    QTest::newRow("Move Down") << ActionManager::DEVICES_MOVE_DOWN_ACTION;
    // An empty command means switching page instead of clicking a button.
    QTest::newRow("page switch") << QString();
}

void tst_AdminConfigurator::commandsKeepTypedText()
{
    QFETCH(QString, command);
    select(Node::NodeLights, m_server);
    DeviceTableView* table = m_view->devicesTable();
    const int id = tableIds().at(2);
    // The editor is left open with typed, uncommitted text; every command and the page switch must
    // commit it first.
    auto* editor = ConfiguratorTest::openEditor<QLineEdit>(table, table->model()->index(2, 0));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Hall R");
    // No answers the confirmation of Remove and Remove All, so the device survives and its
    // description can be checked.
    m_dialogs->answers = {QMessageBox::No};
    if (command.isEmpty())
        select(Node::NodeSensors, m_server);
    else
        QTest::mouseClick(toolButton(command), Qt::LeftButton);
    QCOMPARE(m_view->configuration()->getDeviceById(id)->description(), QString("Hall R"));
    if (command == ActionManager::DEVICES_REMOVE_ACTION)
        QCOMPARE(m_dialogs->boxes.constLast().text, QString("Are you sure you want to delete \"Hall R\" device?"));
}

void tst_AdminConfigurator::moveDownBlock()
{
    select(Node::NodeLights, m_server);
    const QList<int> before = tableIds();
    // Rows 1 and 2 are selected together so they move as one block.
    for (int row : {1, 2})
        m_view->devicesTable()->selectionModel()->select(m_view->devicesTable()->model()->index(row, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_view->moveDown();
    // The block moves past row 3 in one step, and the selection follows it to rows 2 and 3; moveUp
    // then restores both the order and the selection.
    QCOMPARE(tableIds(), (QList<int>{before[0], before[3], before[1], before[2], before[4]}));
    QCOMPARE(selectedRows(), (QList<int>{2, 3}));
    m_view->moveUp();
    QCOMPARE(tableIds(), before);
    QCOMPARE(selectedRows(), (QList<int>{1, 2}));
}

void tst_AdminConfigurator::columnWidths()
{
    DeviceTableView* table = m_view->devicesTable();
    // A page never seen gets columns as wide as their titles, the rest shared
    // out: they fit the table, no scroll bar, no title cut.
    for (Node node : {Node::NodeEnergy, Node::NodeLoad, Node::NodeLights}) {
        select(node, m_server);
        const int count = table->model()->columnCount();
        int total = 0;
        for (int column = 0; column < count; ++column) {
            QVERIFY2(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column),
                     qPrintable(table->model()->headerData(column, Qt::Horizontal).toString()));
            total += table->columnWidth(column);
        }
        QVERIFY(total <= table->viewport()->width());
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }
    // Widths set by hand come back, with their share of the room left.
    const int wide0 = table->columnWidth(0) + 21;
    const int wide1 = table->columnWidth(1) + 22;
    table->setColumnWidth(0, wide0);
    table->setColumnWidth(1, wide1);
    select(Node::NodeSensors, m_server);
    select(Node::NodeLights, m_server);
    QVERIFY(table->columnWidth(0) >= wide0);
    QVERIFY(table->columnWidth(1) >= wide1);
    // Five stored values for lighting, one per column of its table.
    QCOMPARE(InitSettings::configuratorColumnWidths().values(Node::NodeLights).size(), 5);

    // A column narrowed below its cells comes back wide enough for them.
    const int floor1 = ConfiguratorTest::columnNeeds(table).at(1);
    table->setColumnWidth(1, 40);
    select(Node::NodeSensors, m_server);
    select(Node::NodeLights, m_server);
    QVERIFY(table->columnWidth(1) >= floor1);

    // Saved widths of another count leave the page as it is.
    InitSettings::configuratorColumnWidths().remove(Node::NodeAutomation);
    InitSettings::configuratorColumnWidths().insert(Node::NodeAutomation, 300);
    select(Node::NodeAutomation, m_server);
    QVERIFY(table->columnWidth(0) != 300);
}

void tst_AdminConfigurator::columnWidthsSurviveCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Add") << ActionManager::DEVICES_ADD_ACTION;
    QTest::newRow("Move Up") << ActionManager::DEVICES_MOVE_UP_ACTION;
    QTest::newRow("Move Down") << ActionManager::DEVICES_MOVE_DOWN_ACTION;
}

void tst_AdminConfigurator::columnWidthsSurviveCommands()
{
    QFETCH(QString, command);
    select(Node::NodeLights, m_server);
    DeviceTableView* table = m_view->devicesTable();
    // A row is selected so Move Up and Move Down have something to move.
    table->selectRow(2);
    // As the user drags the edges of the first two titles.
    const int wide0 = table->columnWidth(0) + 21;
    const int wide1 = table->columnWidth(1) + 22;
    // Resizing the header sections, rather than calling setColumnWidth, follows the same path as a
    // user dragging.
    table->horizontalHeader()->resizeSection(0, wide0);
    table->horizontalHeader()->resizeSection(1, wide1);
    QTest::mouseClick(toolButton(command), Qt::LeftButton);
    // Lets queued width adjustments run before the widths are read.
    QCoreApplication::processEvents();
    // With their share of the room left.
    QVERIFY(table->columnWidth(0) >= wide0);
    QVERIFY(table->columnWidth(1) >= wide1);
    // Newest first: the last column's width is the first value.
    const QList<int> saved = InitSettings::configuratorColumnWidths().values(Node::NodeLights);
    QCOMPARE(saved.size(), table->model()->columnCount());
    // The first column's width is the oldest value, so it is last in the list.
    QCOMPARE(saved.constLast(), wide0);
    QCOMPARE(saved.at(saved.size() - 2), wide1);
}

QList<int> tst_AdminConfigurator::storedLightsWidths() const
{
    // QMultiMap::values lists the newest insertion first and the first column was inserted last,
    // so reversing gives first column first; a 0 marks a column whose width the table chose.
    QList<int> widths = InitSettings::configuratorColumnWidths().values(Node::NodeLights);
    std::reverse(widths.begin(), widths.end());
    return widths;
}

void tst_AdminConfigurator::checkNoColumnCut() const
{
    // Each failure message names the column, its width and the width it needed.
    const DeviceTableView* table = m_view->devicesTable();
    const QList<int> needs = ConfiguratorTest::columnNeeds(table);
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const int needed = needs.at(column);
        QVERIFY2(table->columnWidth(column) >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                                .arg(table->columnWidth(column))
                                .arg(needed)));
    }
}

void tst_AdminConfigurator::storedWidthsNeverCut_data()
{
    QTest::addColumn<QList<int>>("stored"); // first column first
    QTest::addColumn<bool>("fits");         // the columns fit the table

    // Every stored width here except the wide case is below what the columns need, so all of them
    // must grow.
    QTest::newRow("all narrow") << QList<int>{10, 10, 10, 10, 10} << true;
    QTest::newRow("PUL wide, Groups narrow") << QList<int>{10, 10, 10, 140, 12} << true;
    // A stored 0 is how a column left to the table's own fitting looks.
    QTest::newRow("some fitted (0), the rest narrow") << QList<int>{0, 10, 0, 10, 0} << true;
    // The two wide columns share what the others leave.
    QTest::newRow("wider than the table") << QList<int>{600, 10, 500, 10, 10} << false;
}

// Widths stored by an earlier use, narrower than the titles and cells now
// need, never cut a column; neither a page switch, an edit nor a resize of
// the window does after them. Stored widths wider than the table give way
// as the others' needs allow, all in view.
void tst_AdminConfigurator::storedWidthsNeverCut()
{
    QFETCH(QList<int>, stored);
    QFETCH(bool, fits);

    // Widths are inserted first column first, the order in which storedLightsWidths reads them
    // back.
    QMultiMap<int, int>& widths = InitSettings::configuratorColumnWidths();
    for (int width : std::as_const(stored))
        widths.insert(Node::NodeLights, width);
    DeviceTableView* table = m_view->devicesTable();
    // Two rounds: the second reloads the page after an edit and a window resize, to see that
    // stored widths are still honoured then.
    for (int round = 0; round < 2; ++round) {
        select(Node::NodeLights, m_server);
        QCoreApplication::processEvents();
        checkNoColumnCut();
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        for (int column = 0; column < stored.size(); ++column)
            QVERIFY(!fits || table->columnWidth(column) >= stored.at(column));
        if (!fits)
            QVERIFY(std::abs(table->columnWidth(0) - table->columnWidth(2)) <= 1);
        // A much longer name in column 0 must widen that column rather than be cut.
        QVERIFY(table->model()->setData(table->model()->index(0, 0), QStringLiteral("A light with a much longer name")));
        m_view->resize(round == 0 ? 1000 : 900, 600);
        QCoreApplication::processEvents();
        checkNoColumnCut();
        // Leaving the page makes the next round's select reload its widths.
        select(Node::NodeSensors, m_server);
    }
    // Nothing was dragged: what was stored stays as it was.
    QCOMPARE(storedLightsWidths(), stored);
}

// Widths the table chose (fitting its titles and cells, sharing out room)
// are not stored; a width the user drags is, and comes back, never below
// what the column's title and cells need.
void tst_AdminConfigurator::onlyDraggedWidthsAreStored()
{
    DeviceTableView* table = m_view->devicesTable();
    QHeaderView* header = table->horizontalHeader();
    select(Node::NodeLights, m_server);
    // The window is made wide enough that no column is squeezed, so any change to the stored
    // widths could only come from the table's own choices.
    m_view->resize(1100, 600);
    QCoreApplication::processEvents();
    select(Node::NodeSensors, m_server);
    select(Node::NodeLights, m_server);
    // Revisiting the page stores nothing, because no width was dragged.
    QCOMPARE(storedLightsWidths(), QList<int>{});

    // The user drags the right edge of the PUL title 60 px to the right,
    // then that of the Groups title far to the left.
    const int pul = 3;
    const int groups = 4;
    const int pulWidth = table->columnWidth(pul) + 60;
    const int y = header->height() / 2;
    // Presses on the last pixel of the section's right edge in the header viewport and drags it by
    // `by` pixels; the first move brings the pointer onto the edge before the press.
    const auto drag = [header, y](int section, int by) {
        const QPoint edge(header->sectionViewportPosition(section) + header->sectionSize(section) - 1, y);
        QTest::mouseMove(header->viewport(), edge);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
        QTest::mouseMove(header->viewport(), edge + QPoint(by, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(by, 0));
    };
    drag(pul, 60);
    QCOMPARE(table->columnWidth(pul), pulWidth);
    // Only the dragged PUL column is stored; the others stay 0.
    QCOMPARE(storedLightsWidths(), (QList<int>{0, 0, 0, pulWidth, 0}));
    // Drags Groups toward 10 px wide; the stored value is whatever width the header gave the
    // section after the drag.
    drag(groups, -(table->columnWidth(groups) - 10));
    QCOMPARE(storedLightsWidths(), (QList<int>{0, 0, 0, pulWidth, table->columnWidth(groups)}));
    const int groupsWidth = table->columnWidth(groups);

    // Twice: back on the page, and after the window changed width.
    for (int width : {900, 1300}) {
        select(Node::NodeSensors, m_server);
        select(Node::NodeLights, m_server);
        checkNoColumnCut();
        QVERIFY(table->columnWidth(pul) >= pulWidth);
        m_view->resize(width, 600);
        QCoreApplication::processEvents();
        checkNoColumnCut();
        QCOMPARE(storedLightsWidths(), (QList<int>{0, 0, 0, pulWidth, groupsWidth}));
    }
}

// A page of 200 rows: a text of capitals far down needs more room than the
// texts with more characters above it; its column is as wide as it needs,
// on the page shown, again after a page switch and after an edit elsewhere.
void tst_AdminConfigurator::widestTextOnScreenWhicheverRow()
{
    auto project = ConfiguratorTest::makeProject(1, 0);
    const int server = project->webServers().constFirst()->id();
    const QString capitals = QStringLiteral("WOHNZIMMER DECKENLEUCHTE MITTE");
    const QString narrow = QStringLiteral("lilt fill little lilt fill little lilt");
    for (int row = 0; row < 200; ++row) {
        // Row 180 holds the capitals, rows 100 to 139 the longer lowercase text, and the other
        // rows short names.
        const QString text = row == 180 ? capitals : row >= 100 && row < 140 ? narrow : QStringLiteral("Light %1").arg(row);
        ConfiguratorTest::addLight(*project, server, text);
    }
    m_view->setConfiguration(project.release());
    // Room enough for every column whole.
    m_view->resize(1100, 600);
    DeviceTableView* table = m_view->devicesTable();
    // The test only means something if the capitals really are wider in the table's font.
    QVERIFY(table->fontMetrics().horizontalAdvance(capitals) > table->fontMetrics().horizontalAdvance(narrow));
    for (int round = 0; round < 2; ++round) {
        select(Node::NodeLights, server);
        QCoreApplication::processEvents();
        QCOMPARE(table->model()->index(180, 0).data().toString(), capitals);
        // The widest text is scrolled into view, so it is the text on screen that the column must
        // fit.
        table->scrollTo(table->model()->index(180, 0));
        checkNoColumnCut();
        // An edit in another row must not shrink the column back below the capitals' need.
        QVERIFY(table->model()->setData(table->model()->index(3, 0), QStringLiteral("Hall")));
        checkNoColumnCut();
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        select(Node::NodeSensors, server);
    }
}

void tst_AdminConfigurator::validationMarksAndList()
{
    QCOMPARE(m_view->validationModel()->rowCount(), 0);
    BaseDeviceProperties* light = m_view->configuration()->devices().at(0);
    BaseDeviceProperties* twin = m_view->configuration()->devices().at(1);
    // Two devices share one address, which must raise validation rows and an error on the first
    // device.
    twin->setAddress(light->address());
    QVERIFY(m_view->validationModel()->rowCount() > 0);
    QVERIFY(!m_view->configuration()->deviceErrors(light->id()).isEmpty());
    // A point different from the first device's point, 8 when it is 9 and 9 otherwise, removes the
    // clash and its errors.
    twin->setAddress(light->address().cloneWithPointId(light->address().point() == 9 ? 8 : 9));
    QCOMPARE(m_view->configuration()->deviceErrors(light->id()), QList<int>());
}

void tst_AdminConfigurator::descriptionOfPlantUpdatesTree()
{
    select(Node::NodePlant, m_server);
    QAbstractItemModel* rows = m_view->devicesTable()->model();
    // Column 1 of the plant's first row is its description; the tree must show the new name.
    QVERIFY(rows->setData(rows->index(0, 1), "Renamed"));
    QCOMPARE(m_view->devicesTree()->findIndex(Node::NodePlant, m_server).data().toString(), QString("Renamed"));
}

void tst_AdminConfigurator::soundSystemPage()
{
    auto project = ConfiguratorTest::makeProject(2, 0);
    const int second = project->webServers().at(1)->id();
    // Only the second plant is given a sound system type, so its sound pages are the ones checked.
    project->setSoundSystemType(1, second);
    m_view->setConfiguration(project.release());
    select(Node::NodeScenarios, second);
    QVERIFY(qobject_cast<TableModels::ScenariosTableModel*>(m_view->devicesTable()->model()));
    QVERIFY(m_view->soundSystemTable()->isHidden());

    select(Node::NodeSoundSystem, second);
    QVERIFY(!m_view->soundSystemTable()->isHidden());
    auto* soundSystem = qobject_cast<TableModels::SoundSystemModel*>(m_view->soundSystemTable()->model());
    QVERIFY(soundSystem);
    QCOMPARE(soundSystem->currentServerId(), second);
    QCOMPARE(soundSystem->config(), m_view->configuration());
    // The type cell holds the value 1 in its edit role.
    QCOMPARE(soundSystem->index(0, 1).data(Qt::EditRole).toInt(), 1);
    auto* amplifiers = qobject_cast<TableModels::AmplifiersTableModel*>(m_view->devicesTable()->model());
    QVERIFY(amplifiers);
    QCOMPARE(amplifiers->soundSystemType(), 1);

    // A new amplifier lands on this plant's page.
    m_view->addDevice();
    QCOMPARE(m_view->devicesTable()->devicesCount(), 1);
    QVERIFY(!m_view->soundSystemTable()->isHidden());

    // Retranslating rebuilds the texts but must leave the sound system table shown and its labels
    // in place.
    m_view->retranslateUi();
    QVERIFY(!m_view->soundSystemTable()->isHidden());
    QCOMPARE(soundSystem->index(0, 0).data().toString(), QString("Type"));

    select(Node::NodeLights, second);
    QVERIFY(m_view->soundSystemTable()->isHidden());
    // The table follows the project open now, also after it is replaced.
    m_view->setConfiguration(nullptr);
    // Once there is no project, the cell has no data to show.
    QVERIFY(!soundSystem->index(0, 1).data().isValid());
}

void tst_AdminConfigurator::helpFollowsTheCurrentCell()
{
    select(Node::NodeLights, m_server);
    DeviceTableView* table = m_view->devicesTable();
    auto* model = qobject_cast<TableModels::BaseTableModel*>(table->model());
    QVERIFY(model);
    const QModelIndex description = model->index(0, model->columnIndex(TableModels::Column::Description));
    const QModelIndex type = model->index(0, model->columnIndex(TableModels::Column::Type));
    // A click in the cell's centre makes it current the way a user would.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(description).center());
    QCOMPARE(m_view->helpEdit()->toPlainText(), shownHelp(model->getHelpMessage(description)));

    // The next cell of the same row: the selected row stays the same.
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentIndex(), type);
    QCOMPARE(m_view->helpEdit()->toPlainText(), shownHelp(model->getHelpMessage(type)));
    // The two cells must have different help, or following the current cell would prove nothing.
    QVERIFY(shownHelp(model->getHelpMessage(type)) != shownHelp(model->getHelpMessage(description)));

    // Another project (as Load configuration gives): nothing of the old
    // page stays.
    m_view->setConfiguration(ConfiguratorTest::makeProject(2, 1).release());
    const QModelIndex page = m_view->devicesTree()->currentIndex();
    auto* treeModel = qobject_cast<TableModels::BaseModel*>(m_view->devicesTree()->model());
    // The expected help is that of the tree's current page in the new project, or empty when there
    // is none.
    QCOMPARE(m_view->helpEdit()->toPlainText(),
             page.isValid() && treeModel ? shownHelp(treeModel->getHelpMessage(page)) : QString());
}

void tst_AdminConfigurator::everyCellsHelpSaysWhatItHolds_data()
{
    QTest::addColumn<int>("page");

    QTest::newRow("lighting") << int(Node::NodeLights);
    QTest::newRow("sensors") << int(Node::NodeSensors);
    QTest::newRow("automation") << int(Node::NodeAutomation);
    QTest::newRow("scenarios") << int(Node::NodeScenarios);
    QTest::newRow("thermoregulation") << int(Node::NodeThermoregulation);
    QTest::newRow("sound system") << int(Node::NodeSoundSystem);
    QTest::newRow("energy data") << int(Node::NodeEnergy);
    QTest::newRow("load management") << int(Node::NodeLoad);
}

// Each column of each page of the demonstration, its cell made current:
// the help pane names the cell and says what it holds, under the column's
// own name.
void tst_AdminConfigurator::everyCellsHelpSaysWhatItHolds()
{
    QFETCH(int, page);
    // DEMO_PROJECT is read with the XML serializer; the test stops if it cannot be read.
    std::unique_ptr<Corvane::Devices::Configuration> demo(
        Corvane::Devices::Serialization::XmlSerializer::read(DEMO_PROJECT));
    QVERIFY(demo);
    const int server = demo->webServers().constFirst()->id();
    m_view->setConfiguration(demo.release());
    select(Node(page), server);
    DeviceTableView* table = m_view->devicesTable();
    const QAbstractItemModel* model = table->model();
    QVERIFY(model && model->rowCount() > 0);
    for (int column = 0; column < model->columnCount(); ++column) {
        // Uses the first enabled row of the column, or the last row when none before it is
        // enabled.
        int row = 0;
        while (row < model->rowCount() - 1 && !(model->flags(model->index(row, column)) & Qt::ItemIsEnabled))
            ++row;
        table->setCurrentIndex(model->index(row, column));
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        // The help pane must show exactly two lines: a caption and a non-blank text.
        const QStringList help = m_view->helpEdit()->toPlainText().split(u'\n');
        QVERIFY2(help.size() == 2 && !help.at(1).trimmed().isEmpty(), qPrintable(header + ": " + help.join(" / ")));
        // A cell's caption is its column's, the address's told in full.
        if (header != QStringLiteral("Address"))
            QCOMPARE(help.at(0), header == QStringLiteral("Family") ? QStringLiteral("Type") : header);
    }
}

void tst_AdminConfigurator::pageNamesShownWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("plant");
    QTest::addColumn<bool>("whole");

    // At usual widths no name may be cut; 60 wide letters in a plant name must be cut instead of
    // letting the tree grow past its bound.
    QTest::newRow("700 px") << 700 << "Plant 1" << true;
    QTest::newRow("1,400 px") << 1400 << "Plant 1" << true;
    QTest::newRow("800 px, a long plant name") << 800 << QString(60, u'W') << false;
}

// The pages tree beside the table, every page shown: each name whole where
// the view is of a usual width (a family's name three levels down among
// them), the tree never wider than its bound for an unusually long name;
// narrowed, then widened again.
void tst_AdminConfigurator::pageNamesShownWhole()
{
    QFETCH(int, width);
    QFETCH(QString, plant);
    QFETCH(bool, whole);

    auto project = ConfiguratorTest::makeProject(1, 1);
    project->webServers().constFirst()->setDescription(plant);
    m_view->setConfiguration(project.release());
    DevicesTree* tree = m_view->devicesTree();
    tree->expandAll();
    // The window is set to the given width, narrowed to 400 and widened back; it is checked only
    // at the given width, the second time after narrowing.
    for (const int shown : {width, 400, width}) {
        m_view->resize(shown, 600);
        QCoreApplication::processEvents();
        if (shown != width)
            continue;
        // QTRY_VERIFY waits for the layout to settle: the tree must reach its own size hint, but
        // never needs more than MAX_NAMES_WIDTH.
        QTRY_VERIFY(tree->width() >= std::min(tree->minimumSizeHint().width(), DevicesTree::MAX_NAMES_WIDTH));
        QStringList cut;
        // indexBelow walks every visible item of the expanded tree from top to bottom.
        for (QModelIndex index = tree->model()->index(0, 0); index.isValid(); index = tree->indexBelow(index)) {
            QStyleOptionViewItem option;
            option.initFrom(tree);
            // An item's right edge is the left edge of its rectangle plus the width its delegate
            // asks for; beyond the viewport, its name is cut.
            const int right = tree->visualRect(index).left() + tree->itemDelegate()->sizeHint(option, index).width();
            if (right > tree->viewport()->width())
                cut << index.data().toString();
        }
        QVERIFY2(cut.isEmpty() == whole, qPrintable(cut.join(", ")));
        // The tree stays within MAX_NAMES_WIDTH, or within a quarter of the view plus 10 when that
        // is larger.
        QVERIFY(tree->width() <= std::max(DevicesTree::MAX_NAMES_WIDTH, width / 4 + 10));
    }
}

QTEST_MAIN(tst_AdminConfigurator)
#include "tst_adminconfigurator.moc"
