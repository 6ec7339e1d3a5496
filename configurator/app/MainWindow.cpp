/*
 * The editor's main window: it builds the actions by their ActionManager keys, places them in the
 * tool bar and the menus, and keeps the open Configuration in the central AdminConfigurator. Each
 * file command starts by calling startCommand, which commits open editors and counts it as
 * running, and HandOverQueue holds files from later starts or the desktop until no command,
 * question or modal widget is up. After each read or write, m_fileGuard holds the file's version,
 * and Save asks it whether to write, save under another name or stop. The status label shows the
 * project's path or a translated marker for a new or default project.
 */
#include "app/MainWindow.h"

#include "app/HandOverQueue.h"
#include "app/LanguageButton.h"
#include "app/ProjectActivation.h"
#include "app/ProjectActivator.h"
#include "common/ActionManager.h"
#include "common/DialogService.h"
#include "common/LocaleList.h"
#include "devices/Configuration.h"
#include "devices/serialization/XmlSerializer.h"
#include "log/Logger.h"
#include "pages/ActionRules.h"
#include "pages/AdminConfigurator.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/HandOverReader.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"
#include "utilities/WidgetUtilities.h"
#include "windows/SplashScreen.h"
#include "windows/ToolBar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>

#include <memory>
#include <optional>

namespace Corvane::Configurator {

using Devices::Configuration;
using Devices::Serialization::XmlSerializer;
using Log::Logger;
using Utilities::InitSettings;
using Utilities::PathProvider;
using Utilities::Localization::LanguageSettings;
using Utilities::Localization::LocaleData;

// The markers are stored untranslated in m_statusText and translated when shown, so a language
// switch renders them again.
const QString MainWindow::STATUS_LABEL_INDENT = QStringLiteral("   ");
const QString MainWindow::STATUS_NEW_PROJECT = QStringLiteral("NEW_PROJECT");
const QString MainWindow::STATUS_DEFAULT_PROJECT = QStringLiteral("DEFAULT_PROJECT");

namespace {

void trace(const QString& text)
{
    Logger(Logger::Trace) << text;
}

QMessageBox::StandardButton showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // A box with a single Ok button, which is also its default.
    return DialogService::instance()->message(parent, icon, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace

const QList<LocaleData>& MainWindow::locales()
{
    return LocaleList::locales();
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_activation(new ProjectActivation(
          this, [this](const QString& path, mode_t newFileMode) { return writeConfig(path, newFileMode); }))
    , m_urlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); })
    , m_handOvers(new HandOverQueue([this] { return isCommandRunning(); }, this))
    , m_handOverReader(new Utilities::HandOverReader(
          {Logger::SILENT_ARG, Logger::ERRORS_ARG, Logger::ERRORS_WARNINGS_ARG, Logger::VERBOSE_ARG}, this))
{
    m_aboutBox = new Gadgets::SplashScreen(this);
    tr("LanguageName");
    locales();
    m_aboutBox->setWindowModality(Qt::ApplicationModal);
    // The filter lets Escape, Return and Enter close the about box.
    m_aboutBox->installEventFilter(this);
    // Actions come first: the tool bar and the menus fetch them by key. The tool bar makes the
    // language menu, which createMenus then puts into Tools.
    createActions();
    createToolBars();
    createMenus();
    setContextMenuPolicy(Qt::NoContextMenu);

    m_configurator = new AdminConfigurator(this);
    m_configurator->setObjectName(QStringLiteral("configurator"));
    m_currentFilePath.clear();
    setCentralWidget(m_configurator);
    connect(m_configurator, &AdminConfigurator::contextChanged, this, &MainWindow::contextChanged);
    // Comes after createMenus: the Devices menu is placed before the Tools menu's action.
    createDevicesMenu();

    setStyleSheet(styleSheetText());
    m_statusLabel = new QLabel(this);
    statusBar()->addPermanentWidget(m_statusLabel, 1);
    // Sets the menu titles, which were created empty, and the status label, so it must follow the
    // menus, the configurator and the label.
    updateTranslators(InitSettings::locale());
    updateActionStates();
    trace(QStringLiteral("Main Window was initialized"));
}

MainWindow::~MainWindow() = default;

ProjectActivator* MainWindow::activator() const
{
    return m_activation->activator();
}

bool MainWindow::hasOpenedConfig() const
{
    // True when the configurator holds a configuration.
    return m_configurator->configuration();
}

Configuration* MainWindow::config() const
{
    return m_configurator->configuration();
}

QString MainWindow::statusText() const
{
    return m_statusLabel->text();
}

void MainWindow::createActions()
{
    struct Entry
    {
        const QString& key;
        const char* icon;
        QKeySequence::StandardKey shortcut;
        std::function<void()> slot;
    };
    const Entry entries[] = {
        {ActionManager::CONFIG_NEW_ACTION, ":/Images/new_document.png", QKeySequence::New, [this] { newFile(); }},
        {ActionManager::CONFIG_OPEN_ACTION, ":/Images/file_open.png", QKeySequence::Open, [this] { openAction(); }},
        {ActionManager::CONFIG_SAVE_ACTION, ":/Images/save.png", QKeySequence::Save, [this] { saveAction(); }},
        {ActionManager::CONFIG_SAVE_AS_ACTION, ":/Images/saveAs.png", QKeySequence::SaveAs, [this] { saveAs(); }},
        {ActionManager::IMPORT_DATA_ACTION, ":/Images/import.png", QKeySequence::UnknownKey, [this] { import(); }},
        {ActionManager::EXIT_ACTION, ":/Images/exit.png", QKeySequence::Quit, [this] { close(); }},
        {ActionManager::CONFIG_LOAD_ACTION, ":/Images/load.png", QKeySequence::UnknownKey, [this] { loadConfiguration(); }},
        {ActionManager::CONFIG_ACTIVATE_ACTION, ":/Images/activate.png", QKeySequence::UnknownKey,
         [this] { activateConfiguration(); }},
        {ActionManager::ABOUT_ACTION, ":/Images/information.png", QKeySequence::UnknownKey, [this] { about(); }},
        {ActionManager::CHECK_FOR_UPDATE_ACTION, ":/Images/checkForUpdate.png", QKeySequence::UnknownKey,
         [this] { checkForUpdate(); }},
    };
    for (const Entry& entry : entries) {
        QAction* action = ActionManager::createAction(entry.key, QIcon(QString::fromLatin1(entry.icon)), this);
        // A key for which ActionManager makes no action is skipped.
        if (!action)
            continue;
        // UnknownKey marks an entry without a shortcut.
        if (entry.shortcut != QKeySequence::UnknownKey)
            action->setShortcut(entry.shortcut);
        connect(action, &QAction::triggered, this, entry.slot);
    }
    // A plain window manager's platform theme binds no key to Save As.
    if (QAction* saveAs = ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)) {
        QList<QKeySequence> keys = saveAs->shortcuts();
        const QKeySequence usual(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        // The usual key is added after the platform's own keys, and only if they lack it.
        if (!keys.contains(usual))
            saveAs->setShortcuts(keys << usual);
    }
    if (QAction* brand = ActionManager::createAction(ActionManager::BRAND_SITE_ACTION,
                                                     QIcon(InitSettings::brandImageFileName()), this))
        connect(brand, &QAction::triggered, this, &MainWindow::openBrandSite);
}

void MainWindow::createToolBars()
{
    // The tool bar gets the logo and the layout's right margin plus 8 px.
    m_toolBar = new Gadgets::ToolBar(QImage(InitSettings::logoFileName()), layout()->contentsMargins().right() + 8, this);
    m_toolBar->setObjectName(QStringLiteral("mainToolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(32, 32));
    addToolBar(m_toolBar);
    auto add = [this](const QString& key) {
        if (QAction* action = ActionManager::getActionByKey(key))
            m_toolBar->addAction(action);
    };
    add(ActionManager::CONFIG_NEW_ACTION);
    add(ActionManager::CONFIG_OPEN_ACTION);
    add(ActionManager::CONFIG_SAVE_ACTION);
    m_toolBar->addSeparator();
    add(ActionManager::CONFIG_LOAD_ACTION);
    add(ActionManager::CONFIG_ACTIVATE_ACTION);
    m_toolBar->addSeparator();
    createLanguageMenu();
    // The language button exists only when there are locales to choose from.
    if (m_languageMenu) {
        m_toolBar->addWidget(new LanguageButton(m_languageMenu, m_toolBar));
        m_toolBar->addSeparator();
    }
    add(ActionManager::BRAND_SITE_ACTION);
}

void MainWindow::createLanguageMenu()
{
    // Without locales no language menu is made; every use of m_languageMenu checks it first.
    if (locales().isEmpty())
        return;
    m_languageMenu = new QMenu(this);
    m_languageMenu->setIcon(QIcon(QStringLiteral(":/Images/flags.png")));
    m_languageGroup = new QActionGroup(this);
    // Exclusive, so at most one language is checked; writeSettings saves that one.
    m_languageGroup->setExclusive(true);
    connect(m_languageGroup, &QActionGroup::triggered, this, &MainWindow::switchLanguage);
    for (const LocaleData& language : locales()) {
        auto* action = new QAction(QStringLiteral("%1").arg(language.displayName()), m_languageGroup);
        action->setCheckable(true);
        // The locale string, read back by switchLanguage and writeSettings.
        action->setData(language.locale());
        action->setChecked(language.locale() == InitSettings::locale());
        m_languageMenu->addAction(action);
    }
}

void MainWindow::createMenus()
{
    auto add = [](QMenu* menu, const QString& key) {
        if (QAction* action = ActionManager::getActionByKey(key))
            menu->addAction(action);
    };
    // Menu titles are left empty here and set by retranslateUi.
    m_fileMenu = menuBar()->addMenu(QString());
    add(m_fileMenu, ActionManager::CONFIG_NEW_ACTION);
    add(m_fileMenu, ActionManager::CONFIG_OPEN_ACTION);
    m_fileMenu->addSeparator();
    add(m_fileMenu, ActionManager::CONFIG_SAVE_ACTION);
    add(m_fileMenu, ActionManager::CONFIG_SAVE_AS_ACTION);
    m_fileMenu->addSeparator();
    add(m_fileMenu, ActionManager::EXIT_ACTION);

    m_toolsMenu = menuBar()->addMenu(QString());
    m_toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    if (m_languageMenu)
        m_toolsMenu->addMenu(m_languageMenu);
    add(m_toolsMenu, ActionManager::CONFIG_LOAD_ACTION);
    add(m_toolsMenu, ActionManager::CONFIG_ACTIVATE_ACTION);

    m_infoMenu = menuBar()->addMenu(QString());
    add(m_infoMenu, ActionManager::ABOUT_ACTION);
    add(m_infoMenu, ActionManager::BRAND_SITE_ACTION);
    add(m_infoMenu, ActionManager::CHECK_FOR_UPDATE_ACTION);
}

void MainWindow::createDevicesMenu()
{
    m_devicesMenu = new QMenu(this);
    // Gives the order File, Devices, Tools, Info.
    menuBar()->insertMenu(m_toolsMenu->menuAction(), m_devicesMenu);
    for (const QString& key : {ActionManager::DEVICES_ADD_ACTION, ActionManager::DEVICES_REMOVE_ACTION,
                               ActionManager::DEVICES_REMOVE_ALL_ACTION, QString(), ActionManager::DEVICES_MOVE_UP_ACTION,
                               ActionManager::DEVICES_MOVE_DOWN_ACTION}) {
        // An empty key stands for a separator.
        if (key.isEmpty())
            m_devicesMenu->addSeparator();
        else if (QAction* action = ActionManager::getActionByKey(key))
            m_devicesMenu->addAction(action);
    }
}

void MainWindow::retranslateUi()
{
    m_fileMenu->setTitle(tr("&File"));
    m_devicesMenu->setTitle(tr("&Devices"));
    m_toolsMenu->setTitle(tr("&Tools"));
    m_infoMenu->setTitle(tr("&Info"));
    if (m_languageMenu)
        m_languageMenu->setTitle(tr("Language"));
    m_configurator->retranslateUi();
    // Each entry is an action key, its text and its status tip; keys without an action are
    // skipped.
    const QList<std::tuple<QString, QString, QString>> texts{
        {ActionManager::CONFIG_NEW_ACTION, tr("&New"), tr("Create a new file")},
        {ActionManager::CONFIG_OPEN_ACTION, tr("&Open..."), tr("Open an existing file")},
        {ActionManager::CONFIG_SAVE_ACTION, tr("&Save"), tr("Save the document to disk")},
        {ActionManager::CONFIG_SAVE_AS_ACTION, tr("Save &As..."), tr("Save the document with a new name")},
        {ActionManager::IMPORT_DATA_ACTION, tr("&Import data..."), tr("Import from .qrx file")},
        {ActionManager::EXIT_ACTION, tr("E&xit"), tr("Exit the application")},
        {ActionManager::CONFIG_LOAD_ACTION, tr("Load configuration"), tr("Load existing configuration")},
        {ActionManager::CONFIG_ACTIVATE_ACTION, tr("Activate"), tr("Activate current configuration")},
        {ActionManager::ABOUT_ACTION, tr("About"), tr("About")},
        {ActionManager::BRAND_SITE_ACTION, tr("Brand site"), tr("Open brand site")},
        {ActionManager::CHECK_FOR_UPDATE_ACTION, tr("Check for update..."), tr("Check for update")},
    };
    for (const auto& [key, text, tip] : texts) {
        if (QAction* action = ActionManager::getActionByKey(key)) {
            action->setText(text);
            action->setStatusTip(tip);
        }
    }
    // Renders the kept status again in the new language.
    updateStatusLabel(m_statusText);
}

void MainWindow::switchLanguage(QAction* action)
{
    trace(QStringLiteral("Language switch requested"));
    updateTranslators(action->data().toString());
    trace(QStringLiteral("Language switch successful"));
}

void MainWindow::updateTranslators(const QString& locale)
{
    Utilities::Localization::TranslatorsManager::instance()->updateTranslators(locale);
    trace(QStringLiteral("MainWindow: translations loaded"));
    retranslateUi();
    // The direction follows the translations, so the new texts are laid out the new way.
    switchLayoutDirection(locale);
}

void MainWindow::switchLayoutDirection(const QString& locale)
{
    // Only the Arabic locale turns the program right to left.
    const Qt::LayoutDirection direction =
        locale == LanguageSettings::ARABIC_LOCALE ? Qt::RightToLeft : Qt::LeftToRight;
    // The program turns as a whole: the main window and every dialog and
    // message box it opens.
    if (QApplication::layoutDirection() != direction)
        QApplication::setLayoutDirection(direction);
}

void MainWindow::updateStatusLabel(const QString& status)
{
    m_statusText = status;
    setStatusLabelText();
}

void MainWindow::setStatusLabelText()
{
    QString shown;
    if (m_statusText == STATUS_NEW_PROJECT)
        shown = tr("New project");
    else if (m_statusText == STATUS_DEFAULT_PROJECT)
        shown = tr("Default project");
    // A path starts left to right in a right-to-left text too (its first
    // slash would otherwise show at its end): a left-to-right mark.
    else if (!m_statusText.isEmpty())
        shown = QChar(0x200E) + QDir::toNativeSeparators(m_statusText);
    // An empty status still shows the label with nothing after it; a path shows in native
    // separators, so "C:/p/x" shows as "C:\p\x" on Windows.
    m_statusLabel->setText(STATUS_LABEL_INDENT + tr("Project: %1").arg(shown));
}

QString MainWindow::styleSheetText() const
{
    // Every InitSettings colour goes inside "rgba( )", so each must be a list of colour
    // components.
    return QStringLiteral(" QMainWindow, QSplitter::handle { background: rgba( ") + InitSettings::backgroundColor()
        + QStringLiteral(" ); } QToolBar { background:qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ")
        + InitSettings::lightGradientColor() + QStringLiteral(" ), stop: 1 rgba( ") + InitSettings::darkGradientColor()
        + QStringLiteral(" )); border: 1px solid rgba( ") + InitSettings::borderColor()
        + QStringLiteral("); }  #languageButton { background: transparent; }  #languageButton:hover, "
                         "#languageButton:pressed { background: rgba( ")
        + InitSettings::menuItemSelectedColor() + QStringLiteral(" ); border: 1px solid rgba( ")
        + InitSettings::borderColor() + QStringLiteral(" ); border-radius: 3px; }  QMenuBar { background: rgba( ")
        + InitSettings::backgroundColor()
        + QStringLiteral(" ); color: black; }  QMenuBar::item { background: transparent;  }  QMenuBar::item:selected, "
                         "QMenuBar::item:pressed { background: rgba( ")
        + InitSettings::menuItemSelectedColor() + QStringLiteral(" ); border: 1px solid rgba( ")
        + InitSettings::borderColor() + QStringLiteral(" ); border-radius: 3px; } ");
}

void MainWindow::about()
{
    const QPoint centre = geometry().center();
    // Centres the box on the window: a centre of (500, 400) and a 201×101 box put its corner at
    // (400, 350).
    m_aboutBox->move(centre.x() - (m_aboutBox->width() - 1) / 2, centre.y() - (m_aboutBox->height() - 1) / 2);
    m_aboutBox->show();
    // Raising, activating and focusing the box lets its keys reach the event filter.
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
    m_aboutBox->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_aboutBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_aboutBox->close();
            // The key is consumed, so the box never sees it.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openBrandSite()
{
    m_urlOpener(QUrl(QStringLiteral("http://") + InitSettings::domainName()));
}

void MainWindow::checkForUpdate()
{
    Utilities::GeneralUtilities::startUpdater({});
}

void MainWindow::import()
{
}

void MainWindow::writeSettings()
{
    // The locale is saved only when a language is checked; the other settings are written anyway.
    if (m_languageGroup && m_languageGroup->checkedAction())
        InitSettings::setLocale(m_languageGroup->checkedAction()->data().toString());
    InitSettings::writeSettings();
}

void MainWindow::contextChanged()
{
    updateActionStates();
}

void MainWindow::updateActionStates()
{
    // Does nothing before the configurator exists.
    if (m_configurator)
        ActionRules::apply(ActionRules::evaluate(m_configurator->actionContext()));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Emitted on every show event, after the base handling.
    emit shown();
}

// ---- Project file life cycle ----

QScopedValueRollback<int> MainWindow::startCommand()
{
    // Committing open editors first lets their edits count in hasChanges. The returned object puts
    // the counter back when the caller's local goes out of scope, so nested commands stack:
    // newFile at 1, its Save at 2, back to 1 and then 0.
    m_configurator->commitOpenEditors();
    return QScopedValueRollback<int>(m_runningCommands, m_runningCommands + 1);
}

bool MainWindow::isCommandRunning() const
{
    // A cell's own dialog is modal as well; the project must not change
    // under it.
    return m_runningCommands > 0 || DialogService::isAsking() || QApplication::activeModalWidget();
}

bool MainWindow::askToSaveChanges()
{
    const Configuration* project = config();
    // No project or no changes: the caller may go on.
    if (!project || !project->hasChanges())
        return true;
    const QMessageBox::StandardButton answer = DialogService::instance()->askToSave(
        this, QApplication::applicationName(), tr("Current configuration has been changed. Do you want to save it?"));
    if (answer == QMessageBox::Save)
        return saveAction();
    return answer == QMessageBox::Discard;
}

QString MainWindow::lastOpenedConfigFolderPath() const
{
    const QString& last = InitSettings::lastOpenedPath();
    // No remembered path: the user's documents folder.
    QString folder = QFileInfo(last.isEmpty() ? PathProvider::userDocumentsPath() : last).absoluteFilePath();
    // A file dialog takes the last part of a missing folder for a file
    // name ("Documents" on an account without one): start in the nearest
    // folder that exists.
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

void MainWindow::newFile()
{
    trace(QStringLiteral("MainWindow: new config requested"));
    const auto command = startCommand();
    if (!askToSaveChanges()) {
        trace(QStringLiteral("New config request cancelled"));
        return;
    }
    // Without a path, the next Save goes to Save As.
    m_currentFilePath.clear();
    m_configurator->setConfiguration(new Configuration(true, {}));
    updateStatusLabel(STATUS_NEW_PROJECT);
    updateActionStates();
    trace(QStringLiteral("New config request successful"));
}

void MainWindow::openAction()
{
    trace(QStringLiteral("Open config requested"));
    const auto command = startCommand();
    if (!askToSaveChanges())
        return;
    const QString name = DialogService::instance()->getOpenFileName(
        this, tr("Open configuration"), lastOpenedConfigFolderPath(), QStringLiteral("*") + PathProvider::CONFIG_PROJECT_EXTENSION);
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    // The action states are updated whether or not the file opened.
    openConfig(name);
    updateActionStates();
    trace(QStringLiteral("Open config request successful"));
}

bool MainWindow::openConfig(const QString& path)
{
    trace(QStringLiteral("Open config was requested"));
    QString error;
    // The version is taken before the read and held only if the read gives a project.
    const std::optional<ProjectFileGuard::Version> version = ProjectFileGuard::versionOf(path);
    // A folder is never read: it gives no project and no error, so the generic message shows.
    Configuration* project = QFileInfo(path).isDir() ? nullptr : XmlSerializer::read(path, &error);
    if (!project) {
        reportOpenFailure(error);
        return false;
    }
    setOpenedProject(project, path, version);
    return true;
}

void MainWindow::reportOpenFailure(const QString& error)
{
    showBox(this, QMessageBox::Critical, tr("Error"), error.isEmpty() ? tr("Could not open the specified file!") : error);
}

void MainWindow::setOpenedProject(Configuration* project, const QString& path,
                                  const std::optional<ProjectFileGuard::Version>& version)
{
    m_configurator->setConfiguration(project);
    m_fileGuard.hold(version);
    // The working copy's folder is never remembered as the last opened one.
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(PathProvider::configTempFullName()).absoluteFilePath())
        InitSettings::lastOpenedPath() = QFileInfo(path).absolutePath();
    m_currentFilePath = path;
    trace(QStringLiteral("Open config successful"));
    updateStatusLabel(path);
    updateActionStates();
}

void MainWindow::openConfigAskSaveCurrentChanges(const QString& fileName)
{
    // The question and the opening wait in the queue until no command or modal widget is up.
    m_handOvers->post([this, fileName] {
        const auto command = startCommand();
        if (!askToSaveChanges()) {
            trace(QStringLiteral("Action canceled."));
            return;
        }
        openConfig(fileName);
    });
}

void MainWindow::onAppStartRequest(const QStringList& arguments)
{
    bringUp();
    // The files are read in a worker thread, the project they give opened
    // here once nothing else runs.
    struct Read
    {
        std::unique_ptr<Configuration> project;
        std::optional<ProjectFileGuard::Version> version;
        // Why the first file read, the last one named, did not read.
        std::optional<QString> failure;
    };
    // Shared by the reading and the choosing callback, so what the reader leaves is still there
    // when the queue runs the hand-over.
    auto read = std::make_shared<Read>();
    m_handOverReader->read(
        arguments,
        [read](const QString& file, QString* error) {
            read->version = ProjectFileGuard::versionOf(file);
            // Each read replaces the project, so only the last file read stays.
            read->project.reset(XmlSerializer::read(file, error));
            if (!read->project && !read->failure)
                read->failure = *error;
            return read->project != nullptr;
        },
        [this, read](const QString& chosen) {
            m_handOvers->post([this, read, chosen] {
                // The project moves out of the shared state into openHandedOver.
                openHandedOver(chosen, std::move(read->project), read->version, read->failure);
            });
        });
}

void MainWindow::bringUp()
{
    // A minimised window stays so when only shown.
    Utilities::WidgetUtilities::moveToTop(this, true, true);
}

bool MainWindow::isHandingOver() const
{
    // Busy while files are being read or hand-overs still wait.
    return m_handOverReader->isBusy() || !m_handOvers->isEmpty();
}

void MainWindow::openHandedOver(const QString& chosen, std::unique_ptr<Configuration> project,
                                const std::optional<ProjectFileGuard::Version>& version,
                                const std::optional<QString>& failure)
{
    const auto command = startCommand();
    // The window may have been minimised while the files were read: the
    // question or the failure is asked over the window, in sight.
    bringUp();
    // No chosen file: nothing read into a project; only a recorded failure is shown.
    if (chosen.isEmpty()) {
        if (failure)
            reportOpenFailure(*failure);
        return;
    }
    // Taken before the question, whose Save clears the changes.
    const bool hadChanges = config() && config()->hasChanges();
    if (!askToSaveChanges())
        return;
    // The save wrote the chosen file itself: it holds the open project now,
    // newer than what was read before.
    if (hadChanges && !config()->hasChanges() && QFileInfo(m_currentFilePath) == QFileInfo(chosen))
        return;
    // The project's ownership passes from the hand-over to the configurator.
    setOpenedProject(project.release(), chosen, version);
}

bool MainWindow::saveAction()
{
    const auto command = startCommand();
    if (!config())
        return false;
    // Each Save request raises the project's version before the guard and the write.
    config()->incrementVersion();
    return saveConfig(m_currentFilePath);
}

bool MainWindow::saveConfig(const QString& path)
{
    trace(QStringLiteral("Save configuration was requested"));
    if (!config()) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": no configuration to save";
        return false;
    }
    // A project without a file goes to Save As.
    if (m_currentFilePath.isEmpty())
        return saveAs();
    // The guard compares the file on disk with the version it holds.
    switch (m_fileGuard.decide(this, path)) {
    case ProjectFileGuard::Decision::Cancel:
        trace(QStringLiteral("Save configuration was cancelled: the file cannot be written or changed on disk"));
        return false;
    case ProjectFileGuard::Decision::SaveAs:
        return saveAs();
    case ProjectFileGuard::Decision::Write:
        break;
    }
    if (!writeConfig(path))
        return false;
    // Holds the version this write left, which the next Save compares against.
    m_fileGuard.hold(ProjectFileGuard::versionOf(path));
    config()->clearChanges();
    updateActionStates();
    updateStatusLabel(path);
    trace(QStringLiteral("Save configuration successful"));
    return true;
}

bool MainWindow::saveAs()
{
    trace(QStringLiteral("Save as requested"));
    const auto command = startCommand();
    if (!config()) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": no current configuration!";
        return false;
    }
    const QString extension = PathProvider::CONFIG_PROJECT_EXTENSION;
    const QString name = DialogService::instance()->getSaveFileName(
        this, tr("Save Configuration"), lastOpenedConfigFolderPath(), QStringLiteral("*") + extension, extension.mid(1));
    if (name.isEmpty()) {
        trace(QStringLiteral("Save As was cancelled!"));
        return false;
    }
    // The copy is a project of its own: a new id, counted from version 0.
    // The open project takes them only once the copy is written; a failed
    // write leaves it as it was, so that its next Save still writes the
    // file it came from under its own id.
    const QUuid id = config()->id();
    const int version = config()->version();
    config()->generateNewId();
    config()->resetVersion();
    if (!writeConfig(name)) {
        config()->setId(id);
        config()->setVersion(version);
        return false;
    }
    m_fileGuard.hold(ProjectFileGuard::versionOf(name));
    // The saved file's folder becomes the start of the next file dialogs.
    InitSettings::lastOpenedPath() = QFileInfo(name).absolutePath();
    m_currentFilePath = name;
    config()->clearChanges();
    updateActionStates();
    updateStatusLabel(name);
    trace(QStringLiteral("Save As was successful"));
    return true;
}

bool MainWindow::writeConfig(const QString& path, mode_t newFileMode)
{
    // The project is trimmed to the allowed description length before every write.
    config()->sanitize(InitSettings::maxDescriptionChars());
    // A failed write leaves the file there as it was, or none.
    const bool existed = QFileInfo(path).isFile();
    QString error;
    if (XmlSerializer::write(*config(), path, &error, newFileMode))
        return true;
    Logger(Logger::Trace) << "Could not write in file " << path << ": " << error;
    const QString kept = existed
        ? tr("The file %1 is intact: it holds what it held before.").arg(QDir::toNativeSeparators(path))
        : tr("No file was written.");
    // The writer's error and the note on the file are shown with a blank line between them.
    showBox(this, QMessageBox::Critical, tr("Error"), QStringLiteral("%1\n\n%2").arg(error, kept));
    return false;
}

void MainWindow::loadConfiguration()
{
    trace(QStringLiteral("Load Configuration was requested"));
    const auto command = startCommand();
    if (!askToSaveChanges()) {
        trace(QStringLiteral("Load Configuration was cancelled from user"));
        return;
    }
    const QString active = PathProvider::configPrjFullName();
    if (!QFileInfo::exists(active)) {
        showBox(this, QMessageBox::Critical, QApplication::applicationName(), tr("Could not find active configuration!"));
        trace(QStringLiteral("Load Configuration - no active configuration"));
        return;
    }
    const QString working = PathProvider::configTempFullName();
    QString reason;
    // The copy comes before any opening, so a failed copy leaves the open project untouched.
    if (!ProjectActivator::copyDirectly(active, working, &reason)) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": could not copy from config to temp folder";
        showBox(this, QMessageBox::Critical, QApplication::applicationName(),
                tr("Could not copy the active configuration %1 into the working copy %2: %3 The project open in the "
                   "editor is as it was.")
                    .arg(QDir::toNativeSeparators(active), QDir::toNativeSeparators(working), reason));
        return;
    }
    // openConfig shows its own failure.
    if (!openConfig(working))
        return;
    // The working copy is never the Save target: the next Save goes to Save As, and the status
    // reads "Default project".
    m_currentFilePath.clear();
    updateStatusLabel(STATUS_DEFAULT_PROJECT);
    updateActionStates();
    trace(QStringLiteral("Load Configuration was successful from ") + active);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    trace(QStringLiteral("MainWindow: close was requested"));
    const auto command = startCommand();
    if (!askToSaveChanges()) {
        // An ignored close keeps the window open.
        event->ignore();
        return;
    }
    // Settings are written only for a close that goes ahead.
    writeSettings();
    event->accept();
}

// ---- Activation ----

void MainWindow::activateConfiguration()
{
    trace(QStringLiteral("Activate configuration requested"));
    const auto command = startCommand();
    // The current configuration goes to the activation as it is, and may be null.
    m_activation->activate(config());
    updateActionStates();
}

} // namespace Corvane::Configurator
