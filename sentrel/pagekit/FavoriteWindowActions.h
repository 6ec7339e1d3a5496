#pragma once

class QPoint;

namespace Corvane::Gadgets {
class SvgElement;
}

namespace Corvane::Sentrel {

class FavoriteWindow;
class NavigationWindow;

namespace Controllers {

class BaseController;
class FavoriteContextMenu;

// What a page controller's favourite windows do on their own icons and
// context menu: close, ask the device's state again, stay on top or not,
// bring the main window up. The context menu opens on the window clicked,
// and its entries act on that window. The controller refreshes the device
// and saves the settings.
class FavoriteWindowActions
{
public:
    // window is the main window, and may be null.
    FavoriteWindowActions(BaseController& controller, NavigationWindow* window);

    // Makes the context menu once, a child of the controller, its entries
    // connected to the controller.
    void createContextMenu();
    // The context menu; null before createContextMenu().
    FavoriteContextMenu* contextMenu() const { return m_contextMenu; }
    // The favourite window the context menu was last opened on, if it lives.
    FavoriteWindow* contextMenuWindow() const;
    // Opens the context menu at pos of window, "Refresh" only for a device
    // that can be refreshed; not while the window is being moved.
    void openContextMenu(FavoriteWindow* window, const QPoint& pos);
    // The close icon closes the window, the refresh icon refreshes it.
    void elementClicked(FavoriteWindow* window, const Gadgets::SvgElement* element);
    // Asks the state of the window's device.
    void refresh(const FavoriteWindow* window);
    // The window's on-top state is turned over and saved.
    void toggleOnTop(FavoriteWindow* window);
    void showMainWindow();

private:
    BaseController& m_controller;
    NavigationWindow* m_window = nullptr;
    FavoriteContextMenu* m_contextMenu = nullptr;
};

} // namespace Controllers
} // namespace Corvane::Sentrel
