/*
 * Builds and keeps the navigation controller's two menus. Each entry is an action wired straight
 * to a controller slot, and its text is set by separate methods that can be called again. Before
 * the context menu opens, prepareContextMenu maps the click into the carousel's scene, remembers
 * the icon hit, and sets visibility, checks and the full-screen text. The static helpers look at
 * the main window's visibility, workspace, activity and cover to decide whether a tray click or
 * the show/hide entry hides it or brings it and its favourites up.
 */
#include "home/NavigationMenus.h"

#include "home/NavigationController.h"
#include "desktop/WorkspacePlacement.h"
#include "windows/NavigationWindow.h"

#include "devices/BaseDevice.h"
#include "navigation/NavigationControl.h"

#include "utilities/Globals.h"
#include "utilities/WidgetUtilities.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace Corvane::Sentrel::Controllers {

namespace {

const int HOME_PAGE_ID = 0;

} // namespace

NavigationMenus::NavigationMenus(NavigationController* controller, NavigationWindow* window)
    : m_window(window)
    , m_contextMenu(new QMenu(window))
    , m_trayMenu(std::make_unique<QMenu>())
{
    buildContextMenu(controller);
    buildTrayMenu(controller);
}

// Defined here, where QMenu is a complete type, so the unique_ptr can delete the tray menu.
NavigationMenus::~NavigationMenus() = default;

void NavigationMenus::buildContextMenu(NavigationController* controller)
{
    m_contextMenu->setObjectName(QStringLiteral("contextMenu"));
    // Actions start with empty texts; setContextMenuTexts at the end of this method fills them,
    // and prepareContextMenuFor fills them again each time the menu is prepared.
    m_onTop = m_contextMenu->addAction(QString(), controller, &NavigationController::onSetOnTop);
    m_onTop->setCheckable(true);
    m_refreshAll = m_contextMenu->addAction(QString(), controller, &NavigationController::onRefreshAll);
    m_refreshCurrent = m_contextMenu->addAction(QString(), controller, &NavigationController::onRefreshCurrent);
    m_fullScreen = m_contextMenu->addAction(QString(), controller, &NavigationController::onFullScreen);
    m_contextMenu->addSeparator();
    m_hide = m_contextMenu->addAction(QString(), controller, &NavigationController::onClose);
    m_quit = m_contextMenu->addAction(QString(), controller, &NavigationController::onQuit);
    // The controller's timers stop while the context menu is open and start again as it closes.
    QObject::connect(m_contextMenu, &QMenu::aboutToShow, controller, &NavigationController::stopTimers);
    QObject::connect(m_contextMenu, &QMenu::aboutToHide, controller, &NavigationController::startTimers);
    setContextMenuTexts(false);
}

void NavigationMenus::buildTrayMenu(NavigationController* controller)
{
    // The first tray entry carries the application name and is left alone by
    // setTrayContextMenuTexts.
    m_trayApplication = m_trayMenu->addAction(Utilities::Globals::sentrelAppName(), controller,
                                              &NavigationController::onTrayActivate);
    m_trayMenu->addSeparator();
    m_trayShowHide = m_trayMenu->addAction(QString(), controller, &NavigationController::onTrayShowMain);
    m_trayAutostart = m_trayMenu->addAction(QString(), controller, &NavigationController::onTrayLaunchAtStartup);
    m_trayAutostart->setCheckable(true);
    m_trayUpdate = m_trayMenu->addAction(QString(), controller, &NavigationController::onTrayCheckForUpdate);
    m_trayMenu->addSeparator();
    m_trayQuit = m_trayMenu->addAction(QString(), controller, &NavigationController::onTrayQuit);
    QObject::connect(m_trayMenu.get(), &QMenu::aboutToShow, controller, &NavigationController::onTrayAboutToShow);
    setTrayContextMenuTexts();
}

void NavigationMenus::setContextMenuTexts(bool inFullScreenMode)
{
    m_onTop->setText(tr("Always on top"));
    m_refreshAll->setText(tr("Refresh all items"));
    m_refreshCurrent->setText(tr("Refresh current item"));
    m_fullScreen->setText(inFullScreenMode ? tr("Exit full screen mode") : tr("Full screen mode"));
    m_hide->setText(tr("Hide main window"));
    m_quit->setText(tr("Quit application"));
}

void NavigationMenus::setTrayContextMenuTexts()
{
    m_trayShowHide->setText(tr("Show/Hide main window"));
    m_trayAutostart->setText(tr("Launch at startup"));
    m_trayUpdate->setText(tr("Check for update..."));
    m_trayQuit->setText(tr("Quit application"));
}

void NavigationMenus::setRefreshVisibility(bool refreshCurrent, bool refreshAll)
{
    m_refreshCurrent->setVisible(refreshCurrent);
    // "All" is shown whenever "current" is: refreshCurrent true with refreshAll false still shows
    // both entries.
    m_refreshAll->setVisible(refreshCurrent || refreshAll);
}

bool NavigationMenus::prepareContextMenu(const QPoint& position, const BaseController* pageController)
{
    // m_window is a QPointer, so a destroyed window reads as null here and no menu is prepared.
    Gadgets::NavigationControl* navigation = m_window ? m_window->navigationControl() : nullptr;
    if (!navigation || navigation->isMoving())
        return false;
    // The position arrives in window coordinates; it goes through the view into scene coordinates,
    // where the carousel looks up its icons.
    const QPoint viewPosition = m_window->view()->mapFrom(m_window, position);
    prepareContextMenuFor(navigation->iconAtPosition(m_window->view()->mapToScene(viewPosition).toPoint()),
                          pageController);
    return true;
}

void NavigationMenus::prepareContextMenuFor(const Gadgets::Models::NavigationIcon& icon,
                                            const BaseController* pageController)
{
    Gadgets::NavigationControl* navigation = m_window->navigationControl();
    m_menuIcon = icon;
    // For an icon with id 0 no controller is asked for a device, so the "current" entry stays
    // hidden.
    const BaseController* iconController = icon.id() != 0 ? pageController : nullptr;
    const Devices::BaseDevice* device = iconController ? iconController->getDeviceById(icon.id()) : nullptr;
    // Example: on the home page pageController is null, so only "Refresh all items" shows. On a
    // page whose controller can refresh, with a refreshable device under the pointer, both show.
    // With a controller that cannot refresh and no device hit, neither shows.
    const bool onHomePage = navigation->currentPageId() == HOME_PAGE_ID;
    setRefreshVisibility(device && device->supportsRefresh(),
                         onHomePage || (pageController && pageController->supportsRefresh()));
    m_onTop->setChecked(Utilities::WidgetUtilities::isWidgetOnTop(m_window));
    navigation->setSelectedIcon(icon, false);
    // Texts are set again on each preparation, so the full-screen entry names the mode the window
    // is in now.
    setContextMenuTexts(m_window->isInFullScreenMode());
}

void NavigationMenus::createTrayIcon(NavigationController* controller)
{
    // The tray icon is a child of controller; it shows the tray menu, which stays owned by the
    // unique_ptr.
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/Images/Sentrel.png")), controller);
    m_trayIcon->setContextMenu(m_trayMenu.get());
    m_trayIcon->setToolTip(Utilities::Globals::sentrelAppName());
    m_trayIcon->setVisible(true);
    QObject::connect(m_trayIcon, &QSystemTrayIcon::activated, controller, &NavigationController::onTrayActivated);
}

void NavigationMenus::toggleVisible(NavigationWindow* mainWindow)
{
    if (!mainWindow)
        return;
    // A window that is shown but on another workspace counts as out of sight and is brought to the
    // front rather than hidden.
    if (mainWindow->isShownOrShowing() && !isOnAnotherWorkspace(mainWindow))
        mainWindow->hide();
    else
        bringToFront(mainWindow);
}

bool NavigationMenus::isOnAnotherWorkspace(const NavigationWindow* mainWindow)
{
    return mainWindow->isVisible() && WorkspacePlacement::isOnAnotherWorkspace(mainWindow);
}

// The gadget and its favourites come to the workspace the user looks at
// before they are raised: activated on another one, window managers would
// take the user there.
void NavigationMenus::bringToCurrentWorkspace(NavigationWindow* mainWindow)
{
    QList<BaseSceneWindow*> windows = NavigationWindow::favoriteWindows(mainWindow);
    windows.append(mainWindow);
    // Only visible windows are moved; hidden favourites keep their workspace.
    for (const BaseSceneWindow* window : windows)
        if (window->isVisible())
            WorkspacePlacement::bringToCurrentWorkspace(window);
}

void NavigationMenus::bringToFront(NavigationWindow* mainWindow)
{
    bringToCurrentWorkspace(mainWindow);
    mainWindow->bringToFrontAboveFavorites();
}

void NavigationMenus::moveWindowsToTop(BaseSceneWindow* mainWindow)
{
    for (BaseSceneWindow* favorite : NavigationWindow::favoriteWindows(mainWindow))
        Utilities::WidgetUtilities::moveToTop(favorite, false, true);
    if (mainWindow)
        Utilities::WidgetUtilities::moveToTop(mainWindow, false, true);
}

void NavigationMenus::raiseWindows(NavigationWindow* mainWindow)
{
    if (mainWindow)
        bringToCurrentWorkspace(mainWindow);
    // Each favourite is raised and then given activation, one after the other, before the main
    // window goes above them.
    for (BaseSceneWindow* favorite : NavigationWindow::favoriteWindows(mainWindow)) {
        favorite->raise();
        favorite->activateWindow();
    }
    if (mainWindow)
        mainWindow->bringToFrontAboveFavorites();
}

void NavigationMenus::answerTrayActivation(NavigationWindow* mainWindow, QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Context)
        return;
    // Brought from another workspace, the favourites are not activated on
    // their way: xfwm4 would now and then leave the keyboard on one of them.
    if (reason == QSystemTrayIcon::Trigger && mainWindow && isOnAnotherWorkspace(mainWindow))
        bringToFront(mainWindow);
    else if (reason == QSystemTrayIcon::Trigger && mainWindow && mainWindow->isVisible()
             && (mainWindow->isActiveWindow() || !mainWindow->isGadgetCovered()))
        mainWindow->hide();
    else
        raiseWindows(mainWindow);
}

} // namespace Corvane::Sentrel::Controllers
