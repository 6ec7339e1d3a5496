/*
 * Opens the user settings dialog on demand, one at a time, fills it from the stored GUI settings
 * and places it on the gadget's screen. While it is open, slider moves go straight to the window
 * as a preview, and a project file can be picked and checked through the replaceable file chooser.
 * When the dialog reports closing, deinitUserConfigurationAreaDialog merges its values into a copy
 * of the current settings, emits settingsChanged only if something differs, keeps the dialog's
 * size and maximized state, and then forgets and deletes the dialog. m_projectChosen is reset at
 * each opening and decides whether a picked project path is written back.
 */
#include "home/UserConfigurationController.h"

#include "common/Application.h"
#include "common/MessageBoxes.h"
#include "desktop/SceneWindowHints.h"
#include "settings/Settings.h"
#include "windows/NavigationWindow.h"

#include "devices/UserConfigurationProperties.h"
#include "devices/validation/ConfigurationValidator.h"
#include "dialogs/UserConfigurationAreaDialog.h"
#include "navigation/InfoControl.h"
#include "navigation/NavigationContainer.h"
#include "theme/ThemeProvider.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/PathProvider.h"
#include "utilities/WidgetUtilities.h"
#include "windows/CustomTitleBar.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace Corvane::Sentrel::Controllers {

using Corvane::Utilities::PathProvider;
using Corvane::Utilities::WidgetUtilities;
using Devices::GuiProperties;
using Gadgets::UserConfigurationAreaDialog;

UserConfigurationController::UserConfigurationController(NavigationWindow* window)
    : m_window(window)
    , m_fileChooser([](QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
        // Blocks until the user picks a file or cancels; a cancel returns an empty string, which
        // chooseInstallationConfigurationFile takes as no choice.
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    })
{
    // The info face, with its configure button, is made when first shown.
    if (window && window->navigationContainer())
        connect(window->navigationContainer(), &Gadgets::NavigationContainer::infoControlCreated, this,
                [this](Gadgets::InfoControl* info) {
                    // Each info control the container reports gets its configure button wired
                    // here, so whichever info control is shown opens the dialog.
                    connect(info, &Gadgets::InfoControl::configButtonClicked, this,
                            &UserConfigurationController::showUserConfiguration);
                });
}

UserConfigurationController::~UserConfigurationController()
{
    // m_dialog is a QPointer: if the dialog was already destroyed with its parent window, data()
    // is null and the delete does nothing.
    delete m_dialog.data();
}

void UserConfigurationController::showUserConfiguration()
{
    // A second click while the dialog is open is ignored, so at most one dialog exists.
    if (m_dialog)
        return;
    // The gadget window is the parent; with a null window the dialog becomes a top-level window.
    m_dialog = new UserConfigurationAreaDialog(m_window);
    // A dialog of the gadget's window: window managers keep it above the
    // gadget and give it the focus. Opaque, so that the gadget does not
    // show through its body.
    m_dialog->setWindowFlags(m_dialog->windowFlags() | Qt::Dialog);
    m_dialog->setTranslucent(false);
    // The dialog follows the gadget's stay-on-top state.
    if (m_window)
        WidgetUtilities::setWindgetOnTop(m_dialog, WidgetUtilities::isWidgetOnTop(m_window));
    m_dialog->loadSkins(PathProvider::skinsDirPaths());

    // The dialog is new at each opening, so these connections are made once per dialog and end
    // when it is deleted.
    connect(m_dialog, &UserConfigurationAreaDialog::chooseInstallationConfigurationFile, this,
            &UserConfigurationController::chooseInstallationConfigurationFile);
    connect(m_dialog, &UserConfigurationAreaDialog::reloadDefault, this,
            &UserConfigurationController::setDefaultInstallationConfigurationFile);
    connect(m_dialog, &UserConfigurationAreaDialog::dialogClosed, this,
            &UserConfigurationController::deinitUserConfigurationAreaDialog);
    connect(m_dialog, &UserConfigurationAreaDialog::dimensionChanged, this,
            &UserConfigurationController::dimensionChanged);
    connect(m_dialog, &UserConfigurationAreaDialog::transparencyChanged, this,
            &UserConfigurationController::transparencyChanged);

    // Resize mode ends again in deinitUserConfigurationAreaDialog when the dialog closes.
    if (m_window)
        m_window->setIsInResizeMode(true);
    m_dialog->setIsInDemoMode(Settings::s_instance->isRunningDemoMode());
    m_dialog->setFullScreenMode(m_window && m_window->isInFullScreenMode());
    m_dialog->setTransparencyAvailable(!m_window || m_window->isTranslucencyAvailable());
    // Reset at each opening: only a project picked while this dialog is open is written by save.
    m_projectChosen = false;
    // The fields are filled from the stored settings before the dialog is placed and shown.
    load(Settings::guiProperties());
    placeDialog();
    SceneWindowHints::activate(m_dialog);
    // A dialog stored as maximized is maximized again through its title bar; placeDialog left the
    // stored size aside for it.
    if (Settings::guiProperties().isUserConfDialogMaximized() && m_dialog->titleBar()
        && !m_dialog->titleBar()->isMaximized())
        m_dialog->titleBar()->showMaxRestore();
    m_dialog->adjustComboboxesToTheWidestOne();
}

// The dialog opens in the middle of the gadget's screen, within its
// available area: a size stored on a larger screen, or by an earlier dialog
// that outgrew the screen, is taken down to that area.
void UserConfigurationController::placeDialog()
{
    const GuiProperties& gui = Settings::guiProperties();
    const QSize stored = gui.userConfDialogSize();
    const QRect area = availableArea();
    // A stored width or height of zero or less means no size was saved, and the dialog keeps its
    // own; e.g. a stored 1600×1000 on a 1366×728 area becomes 1366×728.
    if (!gui.isUserConfDialogMaximized() && stored.width() > 0 && stored.height() > 0)
        m_dialog->resize(area.isValid() ? stored.boundedTo(area.size()) : stored);
    // Without a window the dialog keeps its current position, which is still clamped below.
    QPoint position =
        m_window ? m_window->positionInCurrentScreenCenter(m_dialog->geometry(), true) : m_dialog->pos();
    // Keeps the whole dialog inside the area; QRect's right() is left+width−1, hence the +1. E.g.
    // area x 0..1919, dialog 800 wide, proposed x 1500: upper bound 1920−800 = 1120, so x becomes
    // 1120. qMax keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a dialog wider than the area then sits at the left edge.
    if (area.isValid())
        position = QPoint(std::clamp(position.x(), area.left(), qMax(area.left(), area.right() + 1 - m_dialog->width())),
                          std::clamp(position.y(), area.top(), qMax(area.top(), area.bottom() + 1 - m_dialog->height())));
    // Picks the order of show and move: shown first only when transparency is unsupported, the
    // dialog is not maximized and the gadget stays on top; otherwise moved first.
    const bool showFirst = !Settings::s_instance->supportTransparency() && !gui.isUserConfDialogMaximized() && m_window
                           && WidgetUtilities::isWidgetOnTop(m_window);
    if (showFirst) {
        m_dialog->show();
        m_dialog->move(position);
    } else {
        m_dialog->move(position);
        m_dialog->show();
    }
}

// Does nothing when no dialog is open.
void UserConfigurationController::load(const GuiProperties& gui)
{
    if (!m_dialog)
        return;
    m_dialog->setLanguage(gui.language(), NavigationWindow::s_locales);
    // Size and transparency are clamped to 0..100 before they reach the sliders, e.g. a stored 130
    // shows as 100.
    m_dialog->setDimension(std::clamp(gui.dimension(), 0, 100));
    m_dialog->setTransparency(std::clamp(gui.transparency(), 0, 100));
    m_dialog->setHideLabelsTimeout(gui.hideLabelsTimeout());
    m_dialog->setGoHomepageTimeout(gui.goHomepageTimeout());
    m_dialog->setSkin(gui.skin());
    m_dialog->setTemperatureUnit(Gadgets::TemperatureUnit(gui.temperatureUnit()));
    // Launch at startup is read from the application, not from the GUI settings.
    m_dialog->setLaunchAtStartup(Application::runAtStartup());
    const QString project = gui.installConfigFileName();
    // An empty project name shows the default project path instead.
    m_dialog->setProjectFilePath(project.isEmpty() ? PathProvider::configPrjFullName() : project);
}

void UserConfigurationController::load(const Devices::UserConfigurationProperties& properties)
{
    load(properties.gui());
}

// Writes the dialog's values into gui, which updateUserConfiguration passes as a copy of the
// current settings; nothing happens without a dialog.
void UserConfigurationController::save(GuiProperties& gui) const
{
    if (!m_dialog)
        return;
    gui.setLanguage(m_dialog->language());
    gui.setDimension(m_dialog->dimension());
    gui.setTransparency(m_dialog->transparency());
    gui.setHideLabelsTimeout(m_dialog->hideLabelsTimeout());
    gui.setGoHomepageTimeout(m_dialog->goHomepageTimeout());
    gui.setSkin(m_dialog->skin());
    gui.setTemperatureUnit(int(m_dialog->temperatureUnit()));
    // Applied to the application at once, not stored in gui.
    Application::setRunAtStartup(m_dialog->launchAtStartup());
    const GuiProperties& current = Settings::guiProperties();
    // In demo mode, or when no project was picked, both file names are copied from the current
    // settings so they stay as they were; a picked project replaces the installed name and clears
    // the temporary one.
    if (Settings::s_instance->isRunningDemoMode() || !m_projectChosen) {
        gui.setInstallConfigFileName(current.installConfigFileName());
        gui.setTempConfigFileName(current.tempConfigFileName());
    } else {
        gui.setInstallConfigFileName(m_dialog->projectFilePath());
        gui.setTempConfigFileName(QString());
    }
}

void UserConfigurationController::save(Devices::UserConfigurationProperties& properties) const
{
    save(properties.gui());
}

void UserConfigurationController::setInstallationConfigurationFile(const QString& path)
{
    // m_projectChosen takes the result of setProjectFilePath, so it follows the dialog's answer
    // for this path; without a dialog nothing changes.
    if (m_dialog)
        m_projectChosen = m_dialog->setProjectFilePath(path);
}

void UserConfigurationController::setDefaultInstallationConfigurationFile()
{
    // Passes an empty path; the dialog's answer sets m_projectChosen as for any other path.
    setInstallationConfigurationFile(QString());
}

void UserConfigurationController::chooseInstallationConfigurationFile()
{
    // Start folder: the last configuration folder if it still exists, else the current file's
    // folder (then remembered as the last folder), else the user's documents.
    GuiProperties& gui = Settings::guiProperties();
    QString folder = gui.lastConfigFolderPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        const QString currentFolder = QFileInfo(gui.currentFileName()).absolutePath();
        // The empty-name check comes first because the folder above was worked out even from an
        // empty name.
        if (!gui.currentFileName().isEmpty() && QFileInfo(currentFolder).isDir()) {
            folder = currentFolder;
            gui.setLastConfigFolderPath(folder);
        } else {
            folder = PathProvider::userDocumentsPath();
        }
    }
    const QString file = m_fileChooser(
        m_dialog, tr("Choose configuration file"), folder,
        tr("VT Project (*%1)").arg(PathProvider::CONFIG_PROJECT_EXTENSION));
    // An empty result means the chooser was cancelled.
    if (file.isEmpty())
        return;
    QString error;
    // A valid file becomes the project and its folder the next start folder; an invalid one is
    // reported in a critical message box when the validator gave an error text, and dropped
    // silently when it gave none.
    if (Devices::Validation::ConfigurationValidator::isValid(file, &error)) {
        gui.setLastConfigFolderPath(QFileInfo(file).absolutePath());
        setInstallationConfigurationFile(file);
    } else if (!error.isEmpty()) {
        MessageBoxes::instance()->critical(m_dialog, QCoreApplication::applicationName(), error);
    }
}

void UserConfigurationController::deinitUserConfigurationAreaDialog()
{
    // Resize mode ends even when no dialog is known.
    if (m_window)
        m_window->setIsInResizeMode(false);
    if (!m_dialog)
        return;
    // cancelled decides whether the dialog's values are taken or only its size and maximized state
    // are kept.
    updateUserConfiguration(!m_dialog->cancelled);
    // Closing the dialog reports its closing again: forget it first.
    const QPointer<UserConfigurationAreaDialog> dialog = m_dialog;
    m_dialog = nullptr;
    dialog->close();
    // deleteLater rather than delete: this slot runs inside the dialog's own dialogClosed
    // emission, and the dialog must outlive that call.
    dialog->deleteLater();
}

// Live preview while the slider moves; the stored dimension changes only when the dialog is
// accepted and save runs.
void UserConfigurationController::dimensionChanged(int dimension)
{
    if (m_window)
        m_window->setScale(std::clamp(dimension, 0, 100), false);
}

void UserConfigurationController::transparencyChanged(int transparency)
{
    if (m_window)
        m_window->setTransparency(transparency);
    // Emitted even without a window, so favourite windows follow the preview as well.
    Q_EMIT favoritesTransparencyChanged(transparency);
}

void UserConfigurationController::updateUserConfiguration(bool accepted)
{
    // Runs whatever the answer, before anything is compared.
    Gadgets::ThemeProvider::sync();
    GuiProperties& current = Settings::guiProperties();
    // A rejected dialog leaves every setting but the dialog's own size and maximized state as it
    // was.
    if (!accepted) {
        saveUserConfigurationDialogUISettings(current);
        return;
    }
    // old keeps the settings as they were for settingsChanged, since current is overwritten below.
    const GuiProperties old = current;
    // Start from the current settings, so that what the dialog does not
    // show (per-page carousel scales among them) is kept.
    GuiProperties updated = current;
    save(updated);

    // Compared before current is overwritten; when a project was picked, save cleared the
    // temporary name, so sameTempFile is false whenever one was set.
    const bool sameTempFile = current.tempConfigFileName() == updated.tempConfigFileName();
    const bool sameInstallFile = current.installConfigFileName() == updated.installConfigFileName();
    bool defaultChanged = false;
    // A reload is asked only when both file names stay the same, a project was picked and the
    // stored configuration is reported changed, e.g. the same project file picked again after it
    // was edited on disk.
    if (sameTempFile && sameInstallFile && m_projectChosen && Settings::hasCurrentConfigurationChanged()) {
        Q_EMIT reloadDevicesConfiguration();
        // The active project as it is on disk now, not as first read: that
        // is the one the user has been given.
        Settings::initializeDefaultConfig();
        const QString defaultId = Settings::defaultConfigId().toString();
        if (updated.lastDefConfigId() != defaultId) {
            updated.setLastDefConfigId(defaultId);
            defaultChanged = true;
        }
        if (updated.lastDefConfigVersion() != Settings::defaultConfigVersion()) {
            updated.setLastDefConfigVersion(Settings::defaultConfigVersion());
            defaultChanged = true;
        }
    }
    // The chosen skin's file changed since it was read (edited, or put back)
    // is applied as it is now, though no setting changed.
    const bool skinFileChanged = Gadgets::ThemeProvider::askedThemeFileChanged(updated.skin());
    // Any one of these makes the new settings current and emits settingsChanged once, with old;
    // otherwise nothing is announced.
    if (updated != current || defaultChanged || !sameTempFile || skinFileChanged) {
        current = updated;
        Q_EMIT settingsChanged(old);
    }
    // Runs after the assignment, so the dialog's size lands in the settings that stay current.
    saveUserConfigurationDialogUISettings(current);
}

void UserConfigurationController::saveUserConfigurationDialogUISettings(GuiProperties& gui) const
{
    // Nothing to store once the dialog is gone.
    if (!m_dialog)
        return;
    const bool maximized = m_dialog->titleBar() && m_dialog->titleBar()->isMaximized();
    gui.setIsUserConfDialogMaximized(maximized);
    const QRect area = availableArea();
    // The size is stored only when not maximized, so a maximized size never replaces the normal
    // one; it is bounded to the available area as in placeDialog.
    if (!maximized)
        gui.setUserConfDialogSize(area.isValid() ? m_dialog->size().boundedTo(area.size()) : m_dialog->size());
}

// The available area of the screen the gadget shows on, where the dialog
// opens.
QRect UserConfigurationController::availableArea() const
{
    const QScreen* screen = m_window ? m_window->screen() : QGuiApplication::primaryScreen();
    // A missing screen gives an invalid QRect, which both callers take as no bound.
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace Corvane::Sentrel::Controllers
