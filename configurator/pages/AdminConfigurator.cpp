/*
 * Implements the admin editing page. A devices tree on the left chooses which page the right side
 * shows. A devices table, with a sound-system table above it on sound-system pages, edits that
 * page's devices; a toolbar adds, removes and moves them; a help pane explains the current item;
 * and a validation list shows the findings. The page owns the Configuration it is given: it
 * deletes it on replacement or destruction and revalidates after each reported change. Each change
 * of tree node commits open editors, saves the outgoing page's dragged column widths, rebuilds the
 * table's model and delegate, and restores the widths saved for the new node.
 */
#include "pages/AdminConfigurator.h"

#include "common/ActionManager.h"
#include "common/DialogService.h"
#include "devices/Configuration.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/validation/ConfigurationValidator.h"
#include "editing/AmplifierEditDelegate.h"
#include "editing/GatewayEditDelegate.h"
#include "editing/GenParamsEditDelegate.h"
#include "editing/PlantListDelegate.h"
#include "editing/SoundSystemEditDelegate.h"
#include "log/Logger.h"
#include "pages/DeviceTableView.h"
#include "pages/FindingDelegate.h"
#include "pages/PaneCycler.h"
#include "tablemodels/AmplifiersTableModel.h"
#include "tablemodels/BaseTableModel.h"
#include "tablemodels/GatewayTreeModel.h"
#include "tablemodels/GenParametersModel.h"
#include "tablemodels/PlantListModel.h"
#include "tablemodels/SoundSystemModel.h"
#include "tablemodels/ValidationListModel.h"
#include "tree/DefaultDevices.h"
#include "tree/DevicePageFactory.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"
#include "utilities/WidgetUtilities.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>

namespace Corvane::Configurator {

using Devices::BaseDeviceProperties;
using Devices::Configuration;
using Log::Logger;
using Utilities::InitSettings;

namespace {

// Row height in pixels shared by both tables.
constexpr int ROW_HEIGHT = 22;

void trace(const char* text)
{
    Logger(Logger::Trace) << text;
}

} // namespace

// The sound-system model receives the address of m_configuration, not its value, so it follows
// each later setConfiguration without being rebuilt.
AdminConfigurator::AdminConfigurator(QWidget* parent)
    : QWidget(parent)
    , m_devicesTree(new DevicesTree(this))
    , m_devicesTable(new DeviceTableView(this))
    , m_soundSystemTable(new DeviceTableView(this))
    , m_toolBar(new QToolBar(this))
    , m_helpEdit(new QTextEdit(this))
    , m_validationList(new QListView(this))
    , m_validationModel(new TableModels::ValidationListModel(this))
    , m_soundSystemModel(new TableModels::SoundSystemModel(&m_configuration, this))
{
    createActions();
    buildLayout();
    // The keyboard reaches every pane; Tab stays with the cells of a table.
    new PaneCycler(this, {m_devicesTree, m_soundSystemTable, m_devicesTable, m_helpEdit, m_validationList});
    // The sound-system table keeps this one model for the page's whole life, while the devices
    // table gets a new model on every node change.
    m_soundSystemTable->setModel(m_soundSystemModel);
    m_soundSystemTable->setItemDelegate(new EditDelegates::SoundSystemEditDelegate(m_soundSystemModel));
    // These connections are made only once, because clearModel is never applied to this table and
    // its selection model is never replaced.
    if (m_soundSystemTable->selectionModel()) {
        connect(m_soundSystemTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &AdminConfigurator::soundSystemTableSelectionChanged);
        connect(m_soundSystemTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { showHelp(m_soundSystemTable); });
    }
    // With no configuration yet, this only empties both views.
    initializeDevicesTree();
    // Only width changes in the devices table feed the record of dragged widths; the old width is
    // ignored.
    connect(m_devicesTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    // Save is offered while a cell holds typed text not yet committed.
    for (DeviceTableView* table : {m_devicesTable, m_soundSystemTable})
        connect(table, &DeviceTableView::editingChanged, this, &AdminConfigurator::contextChanged);
    // The border colour from the settings is spliced between the parentheses of an rgba()
    // expression, so it must supply that inner text.
    setStyleSheet(QStringLiteral("#devicesTable, #devicesTree, #helpEdit, #soundSystemTable { border: 1px solid rgba( ")
                  + InitSettings::borderColor() + QStringLiteral("); } "));
}

AdminConfigurator::~AdminConfigurator()
{
    // Deletes the owned configuration along with the views' models.
    clearConfiguration();
}

void AdminConfigurator::createActions()
{
    struct Entry
    {
        const QString& key;
        const char* icon;
        QKeySequence shortcut;
        void (AdminConfigurator::*slot)();
    };
    // Each entry ties an action key to its icon, its shortcut and the slot its trigger runs;
    // Remove All has no shortcut.
    const Entry entries[] = {
        {ActionManager::DEVICES_ADD_ACTION, ":/Images/add.png", QKeySequence(Qt::Key_Insert), &AdminConfigurator::addDevice},
        {ActionManager::DEVICES_REMOVE_ACTION, ":/Images/delete.png", QKeySequence(QKeySequence::Delete),
         &AdminConfigurator::removeDevice},
        {ActionManager::DEVICES_REMOVE_ALL_ACTION, ":/Images/deleteAll.png", QKeySequence(),
         &AdminConfigurator::removeAllDevices},
        {ActionManager::DEVICES_MOVE_UP_ACTION, ":/Images/nav_up_blue.png", QKeySequence(Qt::CTRL | Qt::Key_Up),
         &AdminConfigurator::moveUp},
        {ActionManager::DEVICES_MOVE_DOWN_ACTION, ":/Images/nav_down_blue.png", QKeySequence(Qt::CTRL | Qt::Key_Down),
         &AdminConfigurator::moveDown},
    };
    m_toolBar->setMovable(false);
    for (const Entry& entry : entries) {
        QAction* action = ActionManager::createAction(entry.key, QIcon(QString::fromLatin1(entry.icon)), this);
        // An action that ActionManager does not create is skipped completely: it gets no button,
        // no shortcut and no connection.
        if (!action)
            continue;
        connect(action, &QAction::triggered, this, entry.slot);
        m_toolBar->addAction(action);
        // The keys act where the devices are: in the tree and the table
        // (Delete in the help pane or the validation list removes nothing).
        action->setShortcut(entry.shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_devicesTree->addAction(action);
        m_devicesTable->addAction(action);
    }
    // Texts are set in a separate step, so retranslateUi can refresh them without recreating the
    // actions.
    setActionTexts();
}

void AdminConfigurator::setActionTexts()
{
    // Actions are looked up again by key; a key with no registered action is left alone.
    const QList<QPair<QString, QString>> texts{
        {ActionManager::DEVICES_ADD_ACTION, tr("Add")},
        {ActionManager::DEVICES_REMOVE_ACTION, tr("Remove")},
        {ActionManager::DEVICES_REMOVE_ALL_ACTION, tr("Remove All")},
        {ActionManager::DEVICES_MOVE_UP_ACTION, tr("Move Up")},
        {ActionManager::DEVICES_MOVE_DOWN_ACTION, tr("Move Down")},
    };
    for (const auto& [key, text] : texts) {
        if (QAction* action = ActionManager::getActionByKey(key)) {
            action->setText(text);
            action->setStatusTip(text);
        }
    }
}

void AdminConfigurator::buildLayout()
{
    auto* layout = new QGridLayout(this);
    QMargins margins = layout->contentsMargins();
    margins.setBottom(0);
    layout->setContentsMargins(margins);

    // Three nested splitters: main (editing area over the validation list), horizontal (tree
    // beside the right column) and right (sound-system table, devices table, toolbar and help).
    // None of their children can be collapsed to nothing.
    auto* mainSplitter = new QSplitter(Qt::Vertical, this);
    auto* horizontalSplitter = new QSplitter(Qt::Horizontal, mainSplitter);
    auto* rightSplitter = new QSplitter(Qt::Vertical, horizontalSplitter);
    for (QSplitter* splitter : {mainSplitter, horizontalSplitter, rightSplitter})
        splitter->setChildrenCollapsible(false);

    m_devicesTree->setObjectName(QStringLiteral("devicesTree"));
    horizontalSplitter->addWidget(m_devicesTree);
    horizontalSplitter->addWidget(rightSplitter);

    m_soundSystemTable->setObjectName(QStringLiteral("soundSystemTable"));
    m_soundSystemTable->setFixedHeight(46);
    m_soundSystemTable->horizontalHeader()->hide();
    m_soundSystemTable->verticalHeader()->hide();
    m_soundSystemTable->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    // Hidden until a sound-system node is chosen; updateDevicesTable hides it again for every
    // other page.
    m_soundSystemTable->hide();

    m_devicesTable->setObjectName(QStringLiteral("devicesTable"));
    m_devicesTable->horizontalHeader()->setDefaultSectionSize(130);
    m_devicesTable->verticalHeader()->hide();
    m_devicesTable->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);

    m_toolBar->setFixedHeight(32);
    m_helpEdit->setObjectName(QStringLiteral("helpEdit"));
    m_helpEdit->setMaximumHeight(100);
    m_helpEdit->setReadOnly(true);
    // Reached from the keyboard, its text can be selected and copied there.
    m_helpEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Read-only: no blinking text cursor, though the keyboard selects.
    m_helpEdit->setCursorWidth(0);

    rightSplitter->addWidget(m_soundSystemTable);
    rightSplitter->addWidget(m_devicesTable);
    rightSplitter->addWidget(m_toolBar);
    rightSplitter->addWidget(m_helpEdit);

    m_validationList->setObjectName(QStringLiteral("validationList"));
    m_validationList->setModel(m_validationModel);
    new FindingDelegate(m_validationList);
    mainSplitter->addWidget(horizontalSplitter);
    mainSplitter->addWidget(m_validationList);
    // These are starting proportions only: the splitters scale them to their real size.
    horizontalSplitter->setSizes({250, 750});
    mainSplitter->setSizes({700, 120});
    layout->addWidget(mainSplitter, 0, 0);
}

void AdminConfigurator::setConfiguration(Configuration* configuration)
{
    // Passing the current pointer again does nothing. Any other value, including null, deletes the
    // configuration held so far.
    if (configuration == m_configuration)
        return;
    // The rows the keyboard was on go with the project: it starts again
    // outside the panes, where the pane keys lead to the tree first. While
    // a box or dialog has the keyboard, the window remembers where to give
    // it back: there too it goes outside the panes.
    const auto inTables = [this](const QWidget* widget) {
        return widget
            && (m_devicesTable->isAncestorOf(widget) || widget == m_devicesTable
                || m_soundSystemTable->isAncestorOf(widget) || widget == m_soundSystemTable);
    };
    if (QWidget* focus = QApplication::focusWidget(); inTables(focus))
        focus->clearFocus();
    if (inTables(window()->focusWidget()))
        window()->setFocus(Qt::OtherFocusReason);
    // The old models are deleted before the configuration they were built from.
    clearConfiguration();
    m_configuration = configuration;
    if (m_configuration)
        m_configuration->setObserver(this);
    m_devicesTree->setConfiguration(m_configuration);
    initializeDevicesTree();
    expandTreeNodes();
    // The table is built for whatever node the new tree reports as selected, and validation marks
    // the device errors before the help is shown.
    updateDevicesTable();
    validate();
    showCurrentHelp();
    emit contextChanged();
}

void AdminConfigurator::clearConfiguration()
{
    // The views release and delete their models, and the tree releases the configuration, before
    // the configuration is deleted. Setting the pointer to null means a second call deletes
    // nothing.
    clearModel(m_devicesTable);
    clearModel(m_devicesTree);
    m_devicesTree->setConfiguration(nullptr);
    delete m_configuration;
    m_configuration = nullptr;
    m_validationModel->setValidationItems({});
}

void AdminConfigurator::clearModel(QAbstractItemView* view)
{
    // Closing the open editor first keeps it from writing into a model that is about to be
    // deleted.
    if (view->selectionModel() && view->currentIndex().isValid())
        view->closePersistentEditor(view->currentIndex());
    QAbstractItemModel* oldModel = view->model();
    QItemSelectionModel* oldSelection = view->selectionModel();
    // setModel leaves the old selection model alive, so it is deleted here along with the model.
    view->setModel(nullptr);
    delete oldModel;
    delete oldSelection;
    // The next page's dragged widths come with its restored ones.
    if (view == m_devicesTable)
        m_draggedWidths.clear();
}

QMap<int, QString> AdminConfigurator::serverDescriptions() const
{
    // Maps each web server id to its description; a duplicate id keeps the last description. The
    // map is empty without a configuration.
    QMap<int, QString> servers;
    if (m_configuration) {
        for (const Devices::WebServerDeviceProperties* server : m_configuration->webServers())
            servers.insert(server->id(), server->description());
    }
    return servers;
}

void AdminConfigurator::initializeDevicesTree()
{
    // Both views are emptied before the tree gets a new model, so the table never shows a page
    // from the previous tree.
    clearModel(m_devicesTable);
    clearModel(m_devicesTree);
    if (!m_configuration)
        return;
    m_devicesTree->setModel(new DevicesTreeModel(serverDescriptions(), m_devicesTree));
    m_devicesTree->hideColumn(DevicesTreeModel::TYPE_COLUMN);
    m_devicesTree->hideColumn(DevicesTreeModel::SERVER_COLUMN);
    // The tree gets a new selection model with each model, so this connection is made again every
    // time.
    connect(m_devicesTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AdminConfigurator::devicesTreeSelectionChanged);
}

void AdminConfigurator::expandTreeNodes()
{
    const QAbstractItemModel* model = m_devicesTree->model();
    if (!model)
        return;
    // Expands the top row, its second child and that child's first child; this relies on the tree
    // keeping that shape.
    const QModelIndex gadget = model->index(0, 0);
    const QModelIndex plants = model->index(1, 0, gadget);
    m_devicesTree->expand(gadget);
    m_devicesTree->expand(plants);
    m_devicesTree->expand(model->index(0, 0, plants));
}

void AdminConfigurator::selectTreeNode(DevicesTreeModel::NodeType node, int serverId)
{
    // Setting the current index emits currentChanged, which rebuilds the table through
    // devicesTreeSelectionChanged. If the node is not found, the selection stays as it is.
    const QModelIndex index = m_devicesTree->findIndex(node, serverId);
    if (index.isValid())
        m_devicesTree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void AdminConfigurator::showHelp(const QAbstractItemView* view)
{
    // Only models derived from BaseModel supply help; for any other model the pane keeps its text.
    const auto* model = qobject_cast<const TableModels::BaseModel*>(view->model());
    if (model && view->selectionModel())
        m_helpEdit->setHtml(model->getHelpMessage(view->selectionModel()->currentIndex()).toHtml());
}

void AdminConfigurator::showCurrentHelp()
{
    // The table's current cell takes priority over the tree's node; with neither, the pane stays
    // empty.
    m_helpEdit->clear();
    if (m_devicesTable->selectionModel() && m_devicesTable->currentIndex().isValid())
        showHelp(m_devicesTable);
    else if (m_devicesTree->selectionModel() && m_devicesTree->currentIndex().isValid())
        showHelp(m_devicesTree);
}

void AdminConfigurator::devicesTreeSelectionChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The table still shows the previous page: its open editor writes there.
    commitOpenEditors();
    // Widths are saved under the node being left, taken from previous, because the tree already
    // reports the new node as selected.
    saveColumnWidths(m_devicesTree->nodeTypeAtIndex(previous));
    Q_UNUSED(current)
    updateDevicesTable();
    // Restored only after the new model is in place, so that its column count can be checked
    // against the saved widths.
    restoreColumnWidths();
    showHelp(m_devicesTree);
    trace("Devices tree selection was changed");
    emit contextChanged();
}

void AdminConfigurator::devicesTableSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    // Updates the help, and also the context, because Remove and the move actions depend on the
    // selected rows.
    showHelp(m_devicesTable);
    trace("Devices table selection was changed");
    emit contextChanged();
}

void AdminConfigurator::soundSystemTableSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    showHelp(m_soundSystemTable);
}

void AdminConfigurator::updateDevicesTable()
{
    updateDevicesTable(m_devicesTree->selectedNodeType(), m_devicesTree->selectedServerId());
}

// Chooses the model and delegate from the node type: a plant's gateway tree, the plant list, the
// general parameters, the sound-system page, or a device family page built by DevicePageFactory.
// Any other node leaves the table without a model.
void AdminConfigurator::updateDevicesTable(DevicesTreeModel::NodeType node, int serverId)
{
    if (!m_configuration)
        return;
    clearModel(m_devicesTable);
    m_soundSystemTable->hide();
    if (node == DevicesTreeModel::NodePlant) {
        auto* model = new TableModels::GatewayTreeModel(m_configuration->getWebServerById(serverId));
        m_devicesTable->setModel(model);
        m_devicesTable->setItemDelegate(new EditDelegates::GatewayEditDelegate(m_configuration, model));
        m_devicesTable->horizontalHeader()->hide();
        m_devicesTable->setRootIndex(QModelIndex());
        connect(model, &TableModels::GatewayTreeModel::serverDescChanged, this, &AdminConfigurator::serverDescChanged);
    } else if (node == DevicesTreeModel::NodePlantList) {
        auto* model = new TableModels::PlantListModel(m_configuration->webServers());
        m_devicesTable->setModel(model);
        m_devicesTable->setItemDelegate(new EditDelegates::PlantListDelegate(model));
        m_devicesTable->horizontalHeader()->show();
        connect(model, &TableModels::PlantListModel::serverDescChanged, this, &AdminConfigurator::serverDescChanged);
    } else if (node == DevicesTreeModel::NodeGeneralParams) {
        auto* model = new TableModels::GenParametersModel(m_configuration->guiProperties());
        m_devicesTable->setModel(model);
        m_devicesTable->setItemDelegate(new EditDelegates::GenParamsEditDelegate(model));
        m_devicesTable->horizontalHeader()->hide();
        m_devicesTable->setRootIndex(QModelIndex());
    } else if (node == DevicesTreeModel::NodeSoundSystem) {
        showSoundSystemPage(serverId);
    } else if (DefaultDevices::isFamilyNode(node)) {
        QList<BaseDeviceProperties*> devices;
        m_configuration->getDevicesByGroup(devices, DefaultDevices::deviceGroupFromNode(node), serverId, true);
        const DevicePageFactory::Page page = DevicePageFactory::create(node, devices, m_configuration);
        m_devicesTable->setModel(page.model);
        m_devicesTable->setItemDelegate(page.delegate);
        m_devicesTable->horizontalHeader()->show();
    }
    // Each new model brings a new selection model, so these connections are made again per page;
    // the old ones ended when the old selection model was deleted.
    if (m_devicesTable->selectionModel()) {
        connect(m_devicesTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &AdminConfigurator::devicesTableSelectionChanged);
        // The help is that of the current cell: moving within a row changes
        // no selection of whole rows.
        connect(m_devicesTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { showHelp(m_devicesTable); });
    }
}

void AdminConfigurator::showSoundSystemPage(int serverId)
{
    // Points the long-lived sound-system model at this server and lists that server's amplifiers
    // in the devices table below it.
    m_soundSystemModel->setCurrentServerId(serverId);
    m_soundSystemTable->show();
    QList<BaseDeviceProperties*> amplifiers;
    m_configuration->getDevicesByGroup(amplifiers, BaseDeviceProperties::Amplifiers, serverId, true);
    auto* model = new TableModels::AmplifiersTableModel(amplifiers, m_configuration, serverId);
    m_devicesTable->setModel(model);
    m_devicesTable->setItemDelegate(new EditDelegates::AmplifierEditDelegate(m_configuration, model));
    m_devicesTable->horizontalHeader()->show();
}

void AdminConfigurator::saveColumnWidths()
{
    saveColumnWidths(m_devicesTree->selectedNodeType());
}

void AdminConfigurator::saveColumnWidths(DevicesTreeModel::NodeType node)
{
    // Only widths the user dragged are kept: a width the table chose to
    // fit its titles, cells and room would hold a column wide in another
    // language, project or window and push the others out of sight.
    const QAbstractItemModel* model = m_devicesTable->model();
    // Nothing is saved unless the record was made for this table's column count; a record sized
    // for another page is ignored.
    if (!model || m_draggedWidths.size() != model->columnCount())
        return;
    QMultiMap<int, int>& widths = InitSettings::configuratorColumnWidths();
    // Old widths for the node are dropped first, so a record of all zeros, where no column was
    // dragged, leaves the node with nothing saved.
    widths.remove(node);
    if (std::all_of(m_draggedWidths.cbegin(), m_draggedWidths.cend(), [](int width) { return width == 0; }))
        return;
    // QMultiMap::values returns the newest first. For example, widths 100, 0, 80 inserted in that
    // order come back as 80, 0, 100.
    for (int width : std::as_const(m_draggedWidths))
        widths.insert(node, width);
}

void AdminConfigurator::columnResized(int column, int width)
{
    const QAbstractItemModel* model = m_devicesTable->model();
    // Resizes made by the table's own fitting, and columns beyond the model, are ignored.
    if (m_devicesTable->isFittingColumns() || !model || column >= model->columnCount())
        return;
    // A record of the wrong size is restarted with zeros. For example, dragging column 2 of a
    // four-column page gives {0, 0, w, 0}.
    if (m_draggedWidths.size() != model->columnCount())
        m_draggedWidths = QList<int>(model->columnCount(), 0);
    m_draggedWidths[column] = width;
    // Saved at once, under the node currently selected in the tree.
    saveColumnWidths();
}

void AdminConfigurator::restoreColumnWidths()
{
    restoreColumnWidths(m_devicesTree->selectedNodeType());
}

void AdminConfigurator::restoreColumnWidths(DevicesTreeModel::NodeType node)
{
    const QAbstractItemModel* model = m_devicesTable->model();
    if (!model || model->columnCount() == 0)
        return;
    const int count = model->columnCount();
    const QList<int> saved = InitSettings::configuratorColumnWidths().values(node);
    // Saved widths come newest first, so last column first; a page never
    // seen, or saved with another column count, fits its contents alone.
    m_draggedWidths = QList<int>(count, 0);
    // For example, saved values 80, 0, 100 become {100, 0, 80} on a three-column page; any other
    // count keeps all zeros.
    if (saved.size() == count)
        std::reverse_copy(saved.cbegin(), saved.cend(), m_draggedWidths.begin());
    // A dragged width counts as what its column needs when wider than its
    // title and cells; where the table is too narrow for all, it gives way
    // as the others do. The table hears of each resize, so that its scroll
    // bar follows; the fitter's resizes are not saved.
    m_devicesTable->fitColumns(m_draggedWidths);
}

bool AdminConfigurator::devicesCountExceeded(DevicesTreeModel::NodeType node) const
{
    if (!m_configuration) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": no configuration object";
        return false;
    }
    QList<BaseDeviceProperties*> devices;
    const auto group = DefaultDevices::deviceGroupFromNode(node);
    // Web servers are counted from their own list; other groups are fetched with server id -1.
    // Reaching the limit already counts as exceeded.
    if (group == BaseDeviceProperties::WebServers)
        return m_configuration->webServers().size() >= InitSettings::maxDevicesPerType();
    m_configuration->getDevicesByGroup(devices, group, -1, true);
    return devices.size() >= InitSettings::maxDevicesPerType();
}

bool AdminConfigurator::confirm(const QString& text) const
{
    // Yes is the default button; any other answer counts as a no.
    return DialogService::instance()->message(window(), QMessageBox::Question, QApplication::applicationName(), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

void AdminConfigurator::addDevice()
{
    // Typed cell text is committed before the table is rebuilt, so the edit is not lost.
    commitOpenEditors();
    const DevicesTreeModel::NodeType node = m_devicesTree->selectedNodeType();
    const int serverId = m_devicesTree->selectedServerId();
    if (!m_configuration)
        return;
    if (devicesCountExceeded(node)) {
        DialogService::instance()->message(window(), QMessageBox::Information, QApplication::applicationName(),
                                           tr("Maximum allowed devices per page is %1").arg(InitSettings::maxDevicesPerType()),
                                           QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The current page's widths are saved before the table is rebuilt.
    saveColumnWidths();
    if (node == DevicesTreeModel::NodePlantList) {
        // A new plant changes the tree's shape, so the whole tree is rebuilt and the plant list
        // selected again, which also rebuilds the table.
        const int id = m_configuration->addDevice(DefaultDevices::createWebServer());
        initializeDevicesTree();
        expandTreeNodes();
        // The plant list stays current, so that Add adds the next plant.
        selectTreeNode(DevicesTreeModel::NodePlantList, -1);
        // The new plant's row is looked up by id in the rebuilt plant list model.
        if (const auto* plants = qobject_cast<const TableModels::PlantListModel*>(m_devicesTable->model()))
            giveKeyboardToRow(plants->rowOf(id));
    } else if (BaseDeviceProperties* device = DefaultDevices::createDevice(node)) {
        const int id = m_configuration->addDevice(serverId, device);
        updateDevicesTable(node, serverId);
        // The saved widths first: the fresh header reports its default
        // widths as it lays out the selected row, and they would be saved.
        restoreColumnWidths();
        selectDevice(id);
        // selectDevice makes the new device's row current, and that row is then given the
        // keyboard.
        giveKeyboardToRow(m_devicesTable->currentIndex().row());
    }
    emit contextChanged();
    trace("Device successfully added");
}

// The keyboard goes to the added row, wherever Add was asked from, on its
// first cell that takes typing: what is typed names the new device or
// plant, and Insert adds the next one.
void AdminConfigurator::giveKeyboardToRow(int row)
{
    const QAbstractItemModel* model = m_devicesTable->model();
    // A row out of range, such as -1 from a failed lookup, leaves the focus alone.
    if (!model || row < 0 || row >= model->rowCount())
        return;
    // If no cell in the row is editable, the selection stays as it is, but the table still takes
    // focus.
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex cell = model->index(row, column);
        if (model->flags(cell).testFlag(Qt::ItemIsEditable)) {
            m_devicesTable->selectionModel()->setCurrentIndex(
                cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            break;
        }
    }
    m_devicesTable->setFocus(Qt::OtherFocusReason);
}

void AdminConfigurator::removeDevice()
{
    trace("Remove was requested");
    if (!m_configuration)
        return;
    // The question names the device as typed.
    commitOpenEditors();
    const DevicesTreeModel::NodeType node = m_devicesTree->selectedNodeType();
    const bool plantMode = node == DevicesTreeModel::NodePlant;
    // On a plant node the selected plant itself is removed; elsewhere, the devices selected in the
    // table are removed.
    QList<int> ids;
    if (plantMode)
        ids.append(m_devicesTree->selectedServerId());
    else
        m_devicesTable->selectedDevices(ids);
    if (ids.isEmpty()) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": no device to remove was found";
        return;
    }
    QString question = tr("Are you sure you want to delete selected devices?");
    // A single id that is found names its device in the question; several ids, or an id that is
    // not found, get the general question.
    if (ids.size() == 1) {
        if (const BaseDeviceProperties* device = m_configuration->getDeviceById(ids.constFirst()))
            question = tr("Are you sure you want to delete \"%1\" device?").arg(device->description());
    }
    if (!confirm(question)) {
        trace("Remove of device cancelled from user");
        return;
    }
    saveColumnWidths();
    // The device to select afterwards is found now, while the selection still exists.
    const int nextId = getNextUnselectedDeviceId();
    // Removing a plant removes its tree node, so both views drop their models before the
    // configuration changes.
    if (plantMode) {
        clearModel(m_devicesTable);
        clearModel(m_devicesTree);
    }
    for (int id : std::as_const(ids)) {
        if (!plantMode)
            m_devicesTable->removeDevice(id);
        m_configuration->removeDevice(id);
    }
    if (plantMode) {
        initializeDevicesTree();
        expandTreeNodes();
        // -1 means there is no neighbouring plant, and nothing is selected.
        if (nextId >= 0)
            selectTreeNode(DevicesTreeModel::NodePlant, nextId);
    }
    updateDevicesTable();
    restoreColumnWidths();
    if (!plantMode)
        selectDevice(nextId);
    // Reported as a change with empty arguments, which revalidates and updates the actions.
    registerChange(Devices::ChangeArgs(), nullptr);
    trace("Remove of device was successful");
}

void AdminConfigurator::removeAllDevices()
{
    trace("Remove all devices was requested");
    if (!m_configuration)
        return;
    commitOpenEditors();
    if (!confirm(tr("Are you sure you want to delete all devices?"))) {
        trace("Remove of all devices cancelled from user");
        return;
    }
    saveColumnWidths();
    const DevicesTreeModel::NodeType node = m_devicesTree->selectedNodeType();
    QList<int> ids;
    // On the plant list, every web server is removed and the tree rebuilt; elsewhere, every device
    // of the node's group for the selected server is removed.
    if (node == DevicesTreeModel::NodePlantList) {
        for (const auto* server : m_configuration->webServers())
            ids.append(server->id());
    } else {
        QList<BaseDeviceProperties*> devices;
        m_configuration->getDevicesByGroup(devices, DefaultDevices::deviceGroupFromNode(node),
                                           m_devicesTree->selectedServerId(), true);
        for (const BaseDeviceProperties* device : std::as_const(devices))
            ids.append(device->id());
    }
    for (int id : std::as_const(ids)) {
        m_devicesTable->removeDevice(id);
        m_configuration->removeDevice(id);
    }
    if (node == DevicesTreeModel::NodePlantList) {
        initializeDevicesTree();
        expandTreeNodes();
        selectTreeNode(DevicesTreeModel::NodePlantList, -1);
    }
    updateDevicesTable();
    restoreColumnWidths();
    registerChange(Devices::ChangeArgs(), nullptr);
    trace("Remove all devices was successful");
}

int AdminConfigurator::getNextUnselectedDeviceId() const
{
    if (!m_configuration)
        return -1;
    // For a plant, this returns the next plant in list order, or the previous one when it is last.
    // For example, with plants 3, 5, 8 and 8 selected, it returns 5. With fewer than two plants it
    // returns -1.
    if (m_devicesTree->selectedNodeType() == DevicesTreeModel::NodePlant) {
        const QList<Devices::WebServerDeviceProperties*> servers = m_configuration->webServers();
        const int selected = m_devicesTree->selectedServerId();
        if (selected < 0 || servers.size() < 2)
            return -1;
        int position = 0;
        for (int i = 0; i < servers.size(); ++i) {
            // If the selected id is not in the list, position stays 0 and the second plant is
            // returned.
            if (servers.at(i)->id() == selected)
                position = i;
        }
        return servers.at(position == servers.size() - 1 ? position - 1 : position + 1)->id();
    }
    QList<int> selected;
    m_devicesTable->selectedDevices(selected);
    const QList<BaseDeviceProperties*> devices = m_devicesTable->devices();
    if (selected.isEmpty() || devices.isEmpty())
        return -1;
    // Otherwise it takes the row after the row of the last id in the selection list. For example,
    // with rows 10, 11, 12, 13 and 11 and 12 selected, it returns 13.
    int lastRow = -1;
    for (int row = 0; row < devices.size(); ++row) {
        if (devices.at(row)->id() == selected.constLast())
            lastRow = row;
    }
    if (lastRow >= 0 && lastRow < devices.size() - 1)
        return devices.at(lastRow + 1)->id();
    // When that row is the last one, the lowest unselected row is used instead. For example, with
    // 11, 12 and 13 selected it returns 10; if every row is selected it returns -1.
    for (int row = int(devices.size()) - 1; row >= 0; --row) {
        if (!selected.contains(devices.at(row)->id()))
            return devices.at(row)->id();
    }
    return -1;
}

void AdminConfigurator::selectDevice(int id)
{
    if (!m_configuration)
        return;
    const BaseDeviceProperties* device = m_configuration->getDeviceById(id);
    if (!device)
        return;
    // Web servers are selected as tree nodes and other devices as table rows. An unknown id, or a
    // device not on this page, changes nothing.
    if (device->deviceGroup() == BaseDeviceProperties::WebServers) {
        selectTreeNode(DevicesTreeModel::NodePlant, id);
        return;
    }
    const QList<BaseDeviceProperties*> devices = m_devicesTable->devices();
    for (int row = 0; row < devices.size(); ++row) {
        if (devices.at(row)->id() == id) {
            m_devicesTable->selectionModel()->setCurrentIndex(m_devicesTable->model()->index(row, 0),
                                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
}

void AdminConfigurator::moveUp()
{
    moveSelected(true);
}

void AdminConfigurator::moveDown()
{
    moveSelected(false);
}

// Each selected device swaps with its neighbour, working from the end it moves toward, so that a
// block of adjacent rows moves together. For example, moving A, B, C, D up with B and C selected
// gives B, A, C, D and then B, C, A, D.
void AdminConfigurator::moveSelected(bool up)
{
    if (!m_configuration)
        return;
    commitOpenEditors();
    QList<int> selected;
    m_devicesTable->selectedDevices(selected);
    QList<BaseDeviceProperties*> rows = m_devicesTable->devices();
    if (selected.isEmpty() || rows.size() < 2)
        return;
    const int endId = up ? rows.constFirst()->id() : rows.constLast()->id();
    // If any selected row is already at that end, nothing moves.
    if (selected.contains(endId))
        return;
    QList<int> movedRows;
    const int count = int(rows.size());
    for (int step = 0; step < count - 1; ++step) {
        const int row = up ? step + 1 : count - 2 - step;
        const int target = up ? row - 1 : row + 1;
        if (!selected.contains(rows.at(row)->id()))
            continue;
        // Each swap goes to the configuration, and the local copy of the rows mirrors it, so later
        // steps see the new order.
        m_configuration->moveDevice(rows.at(row)->id(), rows.at(target)->id());
        rows.swapItemsAt(row, target);
        movedRows.append(target);
    }
    // Rebuilding the table loses the selection, so the moved rows are selected again at their new
    // positions, and the last of them becomes current without changing the selection.
    updateDevicesTable();
    restoreColumnWidths();
    for (int row : std::as_const(movedRows)) {
        m_devicesTable->selectionModel()->select(m_devicesTable->model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (!movedRows.isEmpty())
        m_devicesTable->selectionModel()->setCurrentIndex(m_devicesTable->model()->index(movedRows.constLast(), 0),
                                                          QItemSelectionModel::NoUpdate);
    emit contextChanged();
}

void AdminConfigurator::serverDescChanged()
{
    // Keeps the tree's plant labels in step with descriptions edited in the table, without
    // rebuilding the tree.
    if (auto* model = qobject_cast<DevicesTreeModel*>(m_devicesTree->model()))
        model->updateDescriptions(serverDescriptions());
    trace("Webserver description was changed");
}

void AdminConfigurator::validate()
{
    QList<Devices::Validation::ValidationItem> items;
    if (m_configuration) {
        // The validator uses the settings' limits, and its findings then replace the devices'
        // error marks.
        Devices::Validation::ConfigurationValidator::validate(m_configuration, items, InitSettings::maxDevicesPerType(),
                                                              InitSettings::maxDescriptionChars());
        m_configuration->clearDevicesErrors();
        for (const auto& item : std::as_const(items))
            m_configuration->addDevicesWithError(item.deviceIds(), item.errorType());
    }
    m_validationModel->setValidationItems(items);
    // The views are repainted so they draw the new error marks.
    m_devicesTree->viewport()->update();
    m_devicesTable->viewport()->update();
    m_soundSystemTable->viewport()->update();
}

void AdminConfigurator::registerChange(const Devices::ChangeArgs&, Devices::BaseObservable*)
{
    // Every reported change, whatever its arguments or source, revalidates the whole configuration
    // and refreshes the action states.
    validate();
    emit contextChanged();
}

void AdminConfigurator::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The help text's paragraphs follow the window's direction.
    if (event->type() == QEvent::LayoutDirectionChange)
        Utilities::WidgetUtilities::changeTextEditTextDirection(m_helpEdit, layoutDirection());
}

void AdminConfigurator::retranslateUi()
{
    commitOpenEditors();
    m_soundSystemModel->retranslate();
    // The node and server are captured before initializeDevicesTree clears the selection, and are
    // then restored in the rebuilt, retranslated tree.
    const DevicesTreeModel::NodeType node = m_devicesTree->selectedNodeType();
    const int serverId = m_devicesTree->selectedServerId();
    initializeDevicesTree();
    expandTreeNodes();
    setActionTexts();
    Utilities::WidgetUtilities::changeTextEditTextDirection(m_helpEdit, QApplication::layoutDirection());
    selectTreeNode(node, serverId);
    // The table is rebuilt explicitly as well, which also covers a node that cannot be found
    // again; its widths come from the captured node.
    updateDevicesTable(node, serverId);
    validate();
    restoreColumnWidths(node);
}

void AdminConfigurator::commitOpenEditors()
{
    // Writes any half-typed cell text into the models of both tables.
    m_devicesTable->commitOpenEditor();
    m_soundSystemTable->commitOpenEditor();
}

ActionContext AdminConfigurator::actionContext() const
{
    ActionContext context;
    context.hasProject = m_configuration;
    // Text typed into an open cell editor is a change too: Save commits it.
    context.hasChanges = m_configuration
        && (m_configuration->hasChanges() || m_devicesTable->isEditing() || m_soundSystemTable->isEditing());
    context.webServerCount = m_configuration ? int(m_configuration->webServers().size()) : 0;
    context.node = m_devicesTree->selectedNodeType();
    // rowIds follow the table's row order, and selectedIds come as the table reports them.
    for (const BaseDeviceProperties* device : m_devicesTable->devices())
        context.rowIds.append(device->id());
    m_devicesTable->selectedDevices(context.selectedIds);
    return context;
}

} // namespace Corvane::Configurator
