/*
 * Handles what a favourite window's icons and context menu do. A single context menu is created on
 * request, parented to the controller, and its actions are connected to the controller's slots.
 * openContextMenu() tells the menu which window it opens on before popping it up. The other
 * methods close, refresh, flip on-top or raise the main window, passing refreshing and saving on
 * to the controller.
 */
#include "pagekit/FavoriteWindowActions.h"

#include "pagekit/BaseController.h"
#include "pagekit/FavoriteContextMenu.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "controls/SvgButton.h"
#include "devices/BaseDevice.h"
#include "favorite/FavoriteControl.h"
#include "utilities/WidgetUtilities.h"

#include <QAction>
#include <QMenu>

namespace Corvane::Sentrel::Controllers {

using Corvane::Utilities::WidgetUtilities;

FavoriteWindowActions::FavoriteWindowActions(BaseController& controller, NavigationWindow* window)
    : m_controller(controller)
    , m_window(window)
{
}

void FavoriteWindowActions::createContextMenu()
{
    // Only one menu is ever made; later calls keep the existing one and its connections.
    if (m_contextMenu)
        return;
    BaseController* controller = &m_controller;
    // Parented to the controller, the menu is deleted with it; this class keeps only a raw
    // pointer.
    auto* menu = new FavoriteContextMenu(controller);
    m_contextMenu = menu;
    QObject::connect(menu->onTopAction(), &QAction::triggered, controller, &BaseController::onFavoriteSetOnTop);
    QObject::connect(menu->refreshAction(), &QAction::triggered, controller, &BaseController::onFavoriteRefresh);
    QObject::connect(menu->showMainWindowAction(), &QAction::triggered, controller,
                     &BaseController::onShowMainWindow);
    QObject::connect(menu->removeAction(), &QAction::triggered, controller, &BaseController::onFavoriteClose);
    QObject::connect(menu->quitAction(), &QAction::triggered, controller, &BaseController::quitRequested);
}

FavoriteWindow* FavoriteWindowActions::contextMenuWindow() const
{
    // The menu's window() is a guarded pointer, so a window destroyed since the menu opened gives
    // null here.
    return m_contextMenu ? m_contextMenu->window() : nullptr;
}

void FavoriteWindowActions::openContextMenu(FavoriteWindow* window, const QPoint& pos)
{
    FavoriteContextMenu* menu = m_contextMenu;
    // Nothing opens before createContextMenu(), on a window without a control, or while the
    // control is being dragged.
    if (!window || !menu || !window->favoriteControl() || window->favoriteControl()->isMoving())
        return;
    const Devices::BaseDevice* device = m_controller.getDeviceById(window->deviceId());
    // An unknown device hides "Refresh" just as a device without refresh support does.
    menu->prepare(window, device && device->supportsRefresh());
    // pos is in the window's coordinates and is mapped to the screen. popup() returns without
    // waiting for a choice.
    menu->menu()->popup(window->mapToGlobal(pos));
}

void FavoriteWindowActions::elementClicked(FavoriteWindow* window, const Gadgets::SvgElement* element)
{
    Gadgets::FavoriteControl* control = window->favoriteControl();
    if (!element || !control)
        return;
    // Clicks on any other element are ignored here.
    if (element == control->closeButton())
        window->close();
    else if (element == control->refreshButton())
        refresh(window);
}

void FavoriteWindowActions::refresh(const FavoriteWindow* window)
{
    // A null window or a device the controller does not know leads to no status request.
    if (Devices::BaseDevice* device = window ? m_controller.getDeviceById(window->deviceId()) : nullptr)
        m_controller.updateDeviceStatus(device);
}

void FavoriteWindowActions::toggleOnTop(FavoriteWindow* window)
{
    if (!window)
        return;
    WidgetUtilities::setWindgetOnTop(window, !WidgetUtilities::isWidgetOnTop(window));
    // Made anew, the favourite keeps the focus the user gave it through its
    // menu, which mutter leaves on a gadget on top.
    window->bringToFront();
    // Saved afterwards, because the stored favourite records its on-top state through
    // settingsOf().
    m_controller.saveSettings();
}

void FavoriteWindowActions::showMainWindow()
{
    if (!m_window)
        return;
    m_window->showTo();
    // Activation waits until the main window is actually shown; the lambda holds its own copy of
    // the pointer.
    m_window->whenShown([window = m_window] { window->activateWindow(); });
}

} // namespace Corvane::Sentrel::Controllers
