/*
 * Applies the GUI settings to the main window, the favourites and the page controllers. It
 * translates page settings between stored project page ids and the carousel's home icon ids
 * through HomePageIcons. loadGuiSettings compares current with previous settings and touches only
 * what changed; a previous dimension below 0 marks the first load, where everything applies.
 * Transparency, language and project changes go out as signals for the navigation controller.
 * fillUserSettings writes the home order, each controller's device order, custom names, per-device
 * settings and favourites into the settings object.
 */
#include "home/NavigationSettings.h"

#include "home/HomePageIcons.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "devices/BaseDevice.h"
#include "devices/GuiProperties.h"
#include "devices/ItemKey.h"
#include "devices/UserDeviceSettings.h"
#include "navigation/NavigationContainer.h"
#include "theme/ThemeProvider.h"
#include "utilities/WidgetUtilities.h"

#include <QMenu>

#include <algorithm>

namespace Corvane::Sentrel::Controllers {

using Devices::ItemKey;
using Gadgets::Models::NavigationIcon;

namespace {

const QString MAIN_STYLE_SHEET_FILE = QStringLiteral("mainUI.qss");
const int HOME_PAGE_ID = 0;

// Stored sizes and transparencies are percents; a damaged file may hold
// anything.
int storedPercent(int value)
{
    // Example: a stored 150 becomes 100 and -5 becomes 0, so both compare and apply as the ends of
    // the range.
    return std::clamp(value, 0, 100);
}

} // namespace

NavigationSettings::NavigationSettings(NavigationWindow* window, const QList<BaseController*>& controllers,
                                       const HomePageIcons& homePage, QMenu* contextMenu)
    : m_window(window)
    , m_controllers(controllers)
    , m_homePage(homePage)
    , m_contextMenu(contextMenu)
{
}

void NavigationSettings::loadGuiSettings(const Devices::GuiProperties& current,
                                         const Devices::GuiProperties& previous)
{
    NavigationWindow* window = m_window;
    const bool firstLoad = previous.dimension() < 0;
    if (window) {
        // Sizes are compared after clamping, so a change from 120 to 130 is the same 100 and the
        // window is not rescaled.
        if (firstLoad || storedPercent(current.dimension()) != storedPercent(previous.dimension()))
            window->setScale(storedPercent(current.dimension()), false);
        if (firstLoad || current.position() != previous.position())
            window->placeOnScreen(current.position());
        if (firstLoad || current.alwaysOnTop() != previous.alwaysOnTop())
            Utilities::WidgetUtilities::setWindgetOnTop(window, current.alwaysOnTop());
    }
    // Transparency reaches the favourites through the signal even when there is no window.
    if (firstLoad || storedPercent(current.transparency()) != storedPercent(previous.transparency())) {
        if (window)
            window->setTransparency(storedPercent(current.transparency()));
        Q_EMIT favoritesTransparencyChanged(storedPercent(current.transparency()));
    }
    // Language needs the window: with none, the translators stay as they are and languageChanged
    // is not emitted.
    if (window && (firstLoad || current.language() != previous.language())) {
        window->updateTranslators(current.language());
        Q_EMIT languageChanged();
    }
    // At start-up the program has already drawn the gadget in the skin it
    // chose, or refused it: applying the same skin again would only redo
    // that work. What the page controllers made before (favourites, their
    // menus) still takes it.
    // A skin file edited, replaced or put back since it was read is read
    // again: the user sees the skin as it is now.
    const bool skinChanged = firstLoad ? current.skin() != Gadgets::ThemeProvider::askedThemeFile()
                                       : current.skin() != previous.skin()
                                             || Gadgets::ThemeProvider::askedThemeFileChanged(current.skin());
    // When the skin has not changed, later loads redo neither the theme nor the controllers'
    // caches.
    if (skinChanged)
        applyTheme(current.skin());
    else if (firstLoad)
        updateControllersCache();
    // The menu style sheet is applied on every load, whether the skin changed or not.
    applyContextMenuStyleSheet();
    // projectChanged is never emitted on the first load, only when the project file name differs
    // from the previous one.
    if (!firstLoad && current.currentFileName() != previous.currentFileName())
        Q_EMIT projectChanged();
}

void NavigationSettings::applyTheme(const QString& skin)
{
    // The theme file is set before the window and container redraw, so they read the new skin; the
    // controllers follow even with no window.
    Gadgets::ThemeProvider::setThemeFile(skin);
    if (NavigationWindow* window = m_window) {
        window->themeChanged();
        if (Gadgets::NavigationContainer* container = window->navigationContainer()) {
            container->updateCachedData();
            container->update();
        }
    }
    updateControllersCache();
}

void NavigationSettings::updateControllersCache()
{
    for (BaseController* controller : std::as_const(m_controllers))
        controller->updateControlsCache();
}

void NavigationSettings::applyContextMenuStyleSheet()
{
    QString styleSheet;
    // If the style sheet file cannot be read, the menu keeps the style sheet it had.
    if (m_contextMenu && Gadgets::ThemeProvider::fileContentsToString(MAIN_STYLE_SHEET_FILE, styleSheet))
        m_contextMenu->setStyleSheet(styleSheet);
}

int NavigationSettings::projectPageId(const BaseController* controller) const
{
    return m_homePage.projectPageId(controller->controlledPageId(), NO_PROJECT_PAGE);
}

QList<int> NavigationSettings::homeOrder(const Devices::UserDeviceSettings& settings) const
{
    QList<int> order;
    // The stored home order holds project page ids; each is turned into its home icon id, keeping
    // the stored order.
    for (int projectPageId : settings.pageItemsOrder(HOME_PAGE_ID, ItemKey::INVALID_SUB_ID))
        order.append(m_homePage.homeIconId(projectPageId, 0));
    return order;
}

void NavigationSettings::loadPageSettings(const Devices::UserDeviceSettings& settings)
{
    for (BaseController* controller : std::as_const(m_controllers))
        controller->loadUserSettings(settings, projectPageId(controller));
}

void NavigationSettings::fillUserSettings(Devices::UserDeviceSettings& settings,
                                          const QList<NavigationIcon>& homeIcons) const
{
    QList<int> homeOrder;
    // The reverse of homeOrder: the carousel's icon ids go back to project page ids in the order
    // shown.
    for (const NavigationIcon& icon : homeIcons)
        homeOrder.append(m_homePage.projectPageId(icon.id(), 0));
    settings.setPageItemsOrder(HOME_PAGE_ID, homeOrder, ItemKey::INVALID_SUB_ID);
    for (BaseController* controller : std::as_const(m_controllers)) {
        const int pageId = projectPageId(controller);
        QList<int> order;
        for (const Devices::BaseDevice* device : controller->orderedDevices())
            order.append(device->id());
        // An empty device order, or a controller without a project page, leaves any stored order
        // for that page untouched.
        if (!order.isEmpty() && pageId != NO_PROJECT_PAGE)
            settings.setPageItemsOrder(pageId, order, ItemKey::INVALID_SUB_ID);
        for (const Devices::BaseDevice* device : controller->devices()) {
            // Only custom names are stored, but fillSettingsForDevice runs for every device.
            if (device->hasCustomName())
                settings.setItemName(device->id(), device->name(), ItemKey::INVALID_SUB_ID);
            controller->fillSettingsForDevice(settings, pageId, device);
        }
        for (FavoriteWindow* window : controller->favorites())
            settings.addFavorite(controller->getFavoriteSettings(window));
    }
}

QPoint NavigationSettings::windowPosition() const
{
    NavigationWindow* window = m_window;
    // With the window gone, a default QPoint is returned.
    return window ? window->userPosition() : QPoint();
}

} // namespace Corvane::Sentrel::Controllers
