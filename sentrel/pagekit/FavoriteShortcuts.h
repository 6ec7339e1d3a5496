#pragma once

#include "pagekit/FavoriteWindows.h"

#include "models/NavigationIcon.h"

#include <QList>
#include <QPoint>

namespace Corvane::Devices {
class BaseDevice;
class UserDeviceSettings;
} // namespace Corvane::Devices

namespace Corvane::Sentrel {

class FavoriteWindow;
class NavigationWindow;

namespace Controllers {

class BaseController;

// How a page controller's favourite windows come and go: dragged out of the
// carousel, restored from the user settings with the page's names and icon
// order, opened and wired to the controller, closed one by one or all at
// once when the project goes away. Keeps the list of the open windows; the
// controller's own operations fill and draw each window.
class FavoriteShortcuts
{
public:
    // window is the parent of the messages, and may be null.
    FavoriteShortcuts(BaseController& controller, NavigationWindow* window);

    const FavoriteWindows& windows() const { return m_windows; }

    // An icon dragged out of the carousel: opens its favourite under the
    // cursor. A second favourite of the same item is refused with a message.
    bool request(const Gadgets::Models::NavigationIcon& icon);
    // The page's favourites, the user-given names of its devices and its
    // icon order, pageId being the project's id of the page.
    void restore(const Devices::UserDeviceSettings& settings, int pageId,
                 const QList<Devices::BaseDevice*>& devices);
    // With placeHotSpot the control's hot spot lands on point, otherwise the
    // window's top-left. scale is the window's scale percent, 0..100.
    FavoriteWindow* open(int deviceId, int subDeviceId, const QPoint& point, bool placeHotSpot, bool onTop,
                         int scale);
    // A closing window leaves the list, its device is drawn again without
    // the favourite indicator and the settings are saved, unless the
    // program is ending.
    void close(FavoriteWindow* window);
    // Closes and releases every window, storing nothing.
    void closeAll();
    // Deletes the windows still open, at once: the program ends.
    void deleteAll();

private:
    void restoreFavorites(const Devices::UserDeviceSettings& settings);
    void connect(FavoriteWindow* window);

    BaseController& m_controller;
    NavigationWindow* m_window = nullptr;
    FavoriteWindows m_windows;
};

} // namespace Controllers
} // namespace Corvane::Sentrel
