/*
 * Connects the navigation controller to everything that signals it: SSDP discovery, each page
 * controller, the user configuration dialog, and the main window's carousel, container and labels.
 * connect is the single entry point. It wires discovery, the page controllers and the dialog
 * first, then skips all window parts when there is no window or no carousel. Qt's default
 * connections are not unique, so each call of connect adds one more delivery of every signal.
 */
#include "home/NavigationWiring.h"

#include "desktop/SceneWindowHints.h"
#include "home/GatewayConnections.h"
#include "home/NavigationController.h"
#include "home/UserConfigurationController.h"
#include "windows/NavigationWindow.h"

#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "ssdp/Ssdp.h"

#include <QKeyEvent>

namespace Corvane::Sentrel::Controllers {

using Gadgets::NavigationContainer;
using Gadgets::NavigationControl;
using Gadgets::NavigationLabels;
using Controller = NavigationController;

void NavigationWiring::connect(Controller& controller, NavigationWindow* window, UserConfigurationController* dialog)
{
    // Discovery is wired before any window check, so it reaches the controller even with no main
    // window.
    SSDP::Ssdp* discovery = controller.gateways().discovery();
    QObject::connect(discovery, &SSDP::Ssdp::discovered, &controller, &Controller::onSsdpDiscovered);
    QObject::connect(discovery, &SSDP::Ssdp::timeoutExpired, &controller,
                     &Controller::onSsdpTimeoutExpired);
    connectControllers(controller);
    connectUserConfiguration(controller, dialog);
    NavigationControl* navigation = window ? window->navigationControl() : nullptr;
    // Without a carousel, the container and labels are not wired either, even though the container
    // comes from the window.
    if (!navigation)
        return;
    connectCarousel(controller, navigation);
    connectContainer(controller, window);
    connectLabels(controller, navigation);
}

void NavigationWiring::connectControllers(Controller& controller)
{
    // Every page controller's requests to save, schedule a save, quit, discover and rename land in
    // the one navigation controller.
    for (BaseController* page : controller.controllers()) {
        QObject::connect(page, &BaseController::saveSettingsRequested, &controller,
                         &Controller::saveUserConfiguration);
        QObject::connect(page, &BaseController::scheduleSaveSettingsRequested, &controller,
                         &Controller::scheduleSaveUserConfiguration);
        // "Quit application" on a favourite's menu.
        QObject::connect(page, &BaseController::quitRequested, &controller, &Controller::onQuit);
        QObject::connect(page, &BaseController::discoveryNeeded, &controller, &Controller::discoverIfNeeded);
        QObject::connect(page, &BaseController::deviceRenamed, &controller, &Controller::onDeviceRenamed);
    }
    // The navigation controller is itself a BaseController and handles its own save and discovery
    // requests; scheduled saves, quit and rename are not wired for it.
    QObject::connect(&controller, &BaseController::saveSettingsRequested, &controller,
                     &Controller::saveUserConfiguration);
    QObject::connect(&controller, &BaseController::discoveryNeeded, &controller, &Controller::discoverIfNeeded);
}

void NavigationWiring::connectUserConfiguration(Controller& controller, UserConfigurationController* dialog)
{
    // Without a dialog only these links are skipped; the carousel, container and labels are still
    // wired.
    if (!dialog)
        return;
    QObject::connect(dialog, &UserConfigurationController::settingsChanged, &controller,
                     &Controller::settingsChanged);
    // "Reload default", or the same project chosen again, after the
    // Configurator changed it on disk.
    QObject::connect(dialog, &UserConfigurationController::reloadDevicesConfiguration, &controller,
                     &Controller::reloadDevicesConfiguration);
    // The transparency preview reaches the open favourites as well.
    QObject::connect(dialog, &UserConfigurationController::favoritesTransparencyChanged, &controller,
                     &Controller::setFavoritesTransparency);
}

void NavigationWiring::connectCarousel(Controller& controller, NavigationControl* navigation)
{
    QObject::connect(navigation, &NavigationControl::navigationIconClicked, &controller,
                     &Controller::onNavigationIconClicked);
    QObject::connect(navigation, &NavigationControl::homeButtonClicked, &controller,
                     &Controller::onHomeButtonClicked);
    QObject::connect(navigation, &NavigationControl::backButtonClicked, &controller,
                     &Controller::onBackButtonClicked);
    QObject::connect(navigation, &NavigationControl::infoButtonClicked, &controller,
                     &Controller::onInfoButtonClicked);
    // The carousel and the container both report element clicks to the same onElementClick.
    QObject::connect(navigation, &NavigationControl::elementClick, &controller, &Controller::onElementClick);
    QObject::connect(navigation, &NavigationControl::requestOriginalIcons, &controller,
                     &Controller::onRequestOriginalIcons);
    QObject::connect(navigation, &NavigationControl::requestShortcut, &controller, &Controller::onRequestShortcut);
    QObject::connect(navigation, &NavigationControl::requestAllowedShortcut, &controller,
                     &Controller::onRequestAllowedShortcut);
    QObject::connect(navigation, &NavigationControl::iconsReordered, &controller, &Controller::onIconsReordered);
    // Drag windows the carousel makes go to SceneWindowHints::castNoShadow, with the controller as
    // receiver.
    QObject::connect(navigation, &NavigationControl::dragWindowMade, &controller, &SceneWindowHints::castNoShadow);
    QObject::connect(navigation, &NavigationControl::commandControl1Closed, &controller,
                     &Controller::onEditingControlClosed);
}

void NavigationWiring::connectContainer(Controller& controller, NavigationWindow* window)
{
    NavigationContainer* container = window->navigationContainer();
    // A window without a container gets no mouse, key or wheel wiring.
    if (!container)
        return;
    QObject::connect(container, &NavigationContainer::hoverMove, &controller, &Controller::onHoverMove);
    QObject::connect(container, &NavigationContainer::mousePress, &controller, &Controller::onMousePress);
    QObject::connect(container, &NavigationContainer::mouseRelease, &controller, &Controller::onMouseRelease);
    // Element clicks from the container share the carousel's handler.
    QObject::connect(container, &NavigationContainer::elementClick, &controller, &Controller::onElementClick);
    QObject::connect(container, &NavigationContainer::keyPressed, &controller, &Controller::onKeyPressed);
    QObject::connect(container, &NavigationContainer::keyReleased, &controller, &Controller::onKeyReleased);
    QObject::connect(container, &NavigationContainer::wheel, &controller, &Controller::onWheel);
}

void NavigationWiring::connectLabels(Controller& controller, NavigationControl* navigation)
{
    NavigationLabels* labels = navigation->labels();
    if (!labels)
        return;
    QObject::connect(labels, &NavigationLabels::labelEditStart, &controller, &Controller::onLabelEditStart);
    QObject::connect(labels, &NavigationLabels::labelEditEnd, &controller, &Controller::onLabelEditEnd);
    // Each scroll of a label's text calls startTimers, so scrolling counts like other activity.
    QObject::connect(labels, &NavigationLabels::labelTextScrolling, &controller, &Controller::startTimers);
}

} // namespace Corvane::Sentrel::Controllers
