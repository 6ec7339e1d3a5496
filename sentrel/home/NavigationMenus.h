#pragma once

#include "models/NavigationIcon.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace Corvane::Sentrel {

class BaseSceneWindow;
class NavigationWindow;

namespace Controllers {

class BaseController;
class NavigationController;

// The main window's context menu and the tray icon's menu of the navigation
// controller: their entries in order, their translated texts, and which
// entries the context menu shows for the icon under the pointer. The menus
// exist whether or not the desktop has a system tray, so they can be
// examined without one.
class NavigationMenus
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::Sentrel::Controllers::NavigationController)

public:
    // The context menu is a child of window; the tray menu has no parent.
    NavigationMenus(NavigationController* controller, NavigationWindow* window);
    ~NavigationMenus();

    QMenu* contextMenu() const { return m_contextMenu; }
    QMenu* trayMenu() const { return m_trayMenu.get(); }

    QAction* onTopAction() const { return m_onTop; }
    QAction* refreshAllAction() const { return m_refreshAll; }
    QAction* refreshCurrentAction() const { return m_refreshCurrent; }
    QAction* fullScreenAction() const { return m_fullScreen; }
    QAction* hideAction() const { return m_hide; }
    QAction* quitAction() const { return m_quit; }

    QAction* trayApplicationAction() const { return m_trayApplication; }
    QAction* trayShowHideAction() const { return m_trayShowHide; }
    QAction* trayAutostartAction() const { return m_trayAutostart; }
    QAction* trayUpdateAction() const { return m_trayUpdate; }
    QAction* trayQuitAction() const { return m_trayQuit; }

    void setContextMenuTexts(bool inFullScreenMode);
    void setTrayContextMenuTexts();
    // Shows the refresh entries: "current" only for a refreshable device
    // under the pointer, "all" then also on the home page or when the page's
    // controller can refresh.
    void setRefreshVisibility(bool refreshCurrent, bool refreshAll);
    // Prepares the context menu for the icon at position (window
    // coordinates) on the page that pageController shows (null on the home
    // page): the entries shown, the checks, the texts. False while the
    // carousel moves.
    bool prepareContextMenu(const QPoint& position, const BaseController* pageController);
    void prepareContextMenuFor(const Gadgets::Models::NavigationIcon& icon, const BaseController* pageController);

    // The tray icon with the tray menu, a child of controller, which answers
    // its activation; for a desktop that has a system tray.
    void createTrayIcon(NavigationController* controller);
    // Null until the desktop has a system tray.
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }

    // Hides a shown main window, brings a hidden one, or one on another
    // workspace, to the front with the keyboard: the user chose it from the
    // tray, away from the gadget, and window managers that refuse a window
    // the focus it does not ask for as it shows (openbox) would leave the
    // keys to nothing.
    static void toggleVisible(NavigationWindow* mainWindow);
    // Brings the favourites, then the main window, to the top, shown.
    static void moveWindowsToTop(BaseSceneWindow* mainWindow);
    // Raises and activates the favourites, then shows, raises and activates
    // the main window.
    static void raiseWindows(NavigationWindow* mainWindow);
    // The right click that opens the tray menu leaves the windows as they
    // are: the menu's "Show/Hide main window" acts on the state the user
    // saw. A left click hides a gadget that the user sees (active, or with
    // nothing over it) and brings up a hidden or covered one, or one on
    // another workspace, with its favourites, to the user's workspace; any
    // other activation brings the windows up.
    static void answerTrayActivation(NavigationWindow* mainWindow, QSystemTrayIcon::ActivationReason reason);

    // The carousel icon the context menu was last opened on.
    Gadgets::Models::NavigationIcon menuIcon() const { return m_menuIcon; }
    void setMenuIcon(const Gadgets::Models::NavigationIcon& icon) { m_menuIcon = icon; }

private:
    void buildContextMenu(NavigationController* controller);
    void buildTrayMenu(NavigationController* controller);
    // Shown, and out of sight on a workspace other than the user's.
    static bool isOnAnotherWorkspace(const NavigationWindow* mainWindow);
    static void bringToCurrentWorkspace(NavigationWindow* mainWindow);
    static void bringToFront(NavigationWindow* mainWindow);

    QPointer<NavigationWindow> m_window;
    QMenu* m_contextMenu = nullptr;
    QAction* m_onTop = nullptr;
    QAction* m_refreshAll = nullptr;
    QAction* m_refreshCurrent = nullptr;
    QAction* m_fullScreen = nullptr;
    QAction* m_hide = nullptr;
    QAction* m_quit = nullptr;

    Gadgets::Models::NavigationIcon m_menuIcon;

    std::unique_ptr<QMenu> m_trayMenu;
    QAction* m_trayApplication = nullptr;
    QAction* m_trayShowHide = nullptr;
    QAction* m_trayAutostart = nullptr;
    QAction* m_trayUpdate = nullptr;
    QAction* m_trayQuit = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
};

} // namespace Controllers
} // namespace Corvane::Sentrel
