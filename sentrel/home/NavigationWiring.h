#pragma once

namespace Corvane::Gadgets {
class NavigationControl;
}

namespace Corvane::Sentrel {

class NavigationWindow;

namespace Controllers {

class NavigationController;
class UserConfigurationController;

// Connects the navigation controller to what it listens to: the gateway
// discovery, the page controllers' requests to save the settings or quit,
// the user settings dialog, and the carousel's, its container's and its
// labels' input.
class NavigationWiring
{
public:
    // The window's gadget and the settings dialog's controller may be null.
    static void connect(NavigationController& controller, NavigationWindow* window,
                        UserConfigurationController* dialog);

private:
    static void connectControllers(NavigationController& controller);
    static void connectUserConfiguration(NavigationController& controller, UserConfigurationController* dialog);
    static void connectCarousel(NavigationController& controller, Gadgets::NavigationControl* navigation);
    static void connectContainer(NavigationController& controller, NavigationWindow* window);
    static void connectLabels(NavigationController& controller, Gadgets::NavigationControl* navigation);
};

} // namespace Controllers
} // namespace Corvane::Sentrel
