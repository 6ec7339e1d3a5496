/*
 * Manages the life cycle of a page controller's favourite windows. request() and restore() decide
 * which favourites the controller adds; restore() also applies stored device names and icon order.
 * open() creates a window, registers it in the list, scales, places and shows it, labels it, and
 * connects its signals to the controller's slots. Windows leave in one of three ways: close()
 * removes one, redraws its device and saves; closeAll() disconnects and closes every window
 * without saving; deleteAll() deletes them at once.
 */
#include "pagekit/FavoriteShortcuts.h"

#include "common/Application.h"
#include "common/MessageBoxes.h"
#include "pagekit/BaseController.h"
#include "settings/Settings.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "devices/BaseDevice.h"
#include "devices/GuiProperties.h"
#include "devices/ItemKey.h"
#include "devices/UserDeviceSettings.h"
#include "favorite/FavoriteControl.h"
#include "utilities/WidgetUtilities.h"

#include <QCoreApplication>

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::UserDeviceSettings;
using Gadgets::FavoriteControl;

FavoriteShortcuts::FavoriteShortcuts(BaseController& controller, NavigationWindow* window)
    : m_controller(controller)
    , m_window(window)
{
}

bool FavoriteShortcuts::request(const Gadgets::Models::NavigationIcon& icon)
{
    // The icon's unique id is split by the controller into a device id and a sub-device id.
    const int deviceId = m_controller.getDeviceIdFromUniquieId(icon.id());
    const int subDeviceId = m_controller.getSubDeviceIdFromUniquieId(icon.id());
    // Items the controller cannot make favourites of are refused without a message; only a
    // duplicate gets one.
    if (!m_controller.canAddFavoriteFor(deviceId, subDeviceId))
        return false;
    if (m_controller.hasFavoriteFor(icon.id())) {
        MessageBoxes::instance()->information(m_window, QCoreApplication::applicationName(),
                                              BaseController::tr("There is already a favorite item for this device"));
        return false;
    }
    m_controller.addFavorite(deviceId, subDeviceId);
    return true;
}

void FavoriteShortcuts::restore(const UserDeviceSettings& settings, int pageId, const QList<BaseDevice*>& devices)
{
    restoreFavorites(settings);
    // This sub-id names the whole device, both for stored names and for the page's icon order.
    const int invalidSubId = Devices::ItemKey::INVALID_SUB_ID;
    for (BaseDevice* device : devices) {
        const QString name = settings.itemName(device->id(), invalidSubId);
        // An empty stored name keeps the device's own name.
        if (!name.isEmpty()) {
            device->setCustomName(name);
            m_controller.setDeviceName(device->id(), invalidSubId, name);
        }
        // Every device loads its settings, whether it has a stored name or not.
        m_controller.loadSettingsForDevice(settings, pageId, device);
    }
    // Without a page of the project the controller has no stored order.
    if (pageId != BaseController::NO_PROJECT_PAGE)
        m_controller.reorderIcons(settings.pageItemsOrder(pageId, invalidSubId));
}

void FavoriteShortcuts::restoreFavorites(const UserDeviceSettings& settings)
{
    for (const UserDeviceSettings::Favorite& favorite : settings.favorites()) {
        // Favourites stored for other page types belong to other controllers, so they are skipped.
        if (favorite.pageType != m_controller.controlledPageType()
            || !m_controller.canAddFavoriteFor(favorite.deviceId, favorite.subDeviceId))
            continue;
        // placeHotSpot is false, so the stored point is the window's top-left. The point is
        // clamped by storedPosition() and a NaN scale gives the default percent.
        m_controller.addFavorite(favorite.deviceId, favorite.subDeviceId, FavoriteWindows::storedPosition(favorite),
                                 false, favorite.onTop, FavoriteWindows::storedScalePercent(favorite.scale));
        m_controller.loadSettingsForFavorite(favorite);
    }
}

FavoriteWindow* FavoriteShortcuts::open(int deviceId, int subDeviceId, const QPoint& point, bool placeHotSpot,
                                        bool onTop, int scale)
{
    // The window has no parent. It lives until close() or closeAll() calls destroyLater(), or
    // deleteAll() deletes it.
    auto* window = new FavoriteWindow(deviceId, subDeviceId);
    m_windows.append(window);
    m_controller.initializeFavorite(window);
    window->setScale(scale, false);
    // The transparency level is only applied when the settings say transparency is supported.
    const bool transparency = Settings::s_instance->supportTransparency();
    window->setSupportsTransparency(transparency);
    if (transparency)
        window->setTransparency(Settings::guiProperties().transparency());
    FavoriteWindows::place(window, point, placeHotSpot);
    Corvane::Utilities::WidgetUtilities::setWindgetOnTop(window, onTop);
    window->showTo();
    // With this policy a right click emits customContextMenuRequested, which connect() routes to
    // the controller's onContextMenuRequest.
    window->setContextMenuPolicy(Qt::CustomContextMenu);

    FavoriteControl* control = window->favoriteControl();
    control->setElementsSuffix(m_controller.elementsSuffix());
    // If the device is unknown, the label and title stay as the window set them.
    if (BaseDevice* device = m_controller.getDeviceById(deviceId)) {
        m_controller.updateUIforDevice(device);
        const QString name = device->displayName(subDeviceId);
        control->setLabelText(name);
        window->setWindowTitle(name);
    }
    // Named, the favourite keeps inside the screen with its whole label.
    window->keepInsideAvailableArea();
    // Put there by the user, it belongs where it shows; a stored one where
    // it was stored.
    if (placeHotSpot)
        window->belongWhereShown();
    // The window is connected last, after it has been placed, shown and labelled.
    connect(window);
    return window;
}

void FavoriteShortcuts::connect(FavoriteWindow* window)
{
    BaseController* controller = &m_controller;
    FavoriteControl* control = window->favoriteControl();
    QObject::connect(control, &FavoriteControl::elementPress, controller, &BaseController::onFavoriteElementPress);
    QObject::connect(control, &FavoriteControl::elementRelease, controller,
                     &BaseController::onFavoriteElementRelease);
    QObject::connect(control, &FavoriteControl::elementClick, controller, &BaseController::onFavoriteElementClick);
    QObject::connect(control, &FavoriteControl::sliderValueChanged, controller,
                     &BaseController::onFavoriteSliderValueChanged);
    QObject::connect(control, &FavoriteControl::labelTextChanged, controller, &BaseController::onFavoriteTextChanged);
    QObject::connect(window, &BaseSceneWindow::closing, controller, &BaseController::onFavoriteClosing);
    QObject::connect(window, &BaseSceneWindow::moved, controller, &BaseController::onFavoriteMoved);
    QObject::connect(window, &BaseSceneWindow::resized, controller, &BaseController::onFavoriteResized);
    QObject::connect(window, &QWidget::customContextMenuRequested, controller, &BaseController::onContextMenuRequest);
}

void FavoriteShortcuts::close(FavoriteWindow* window)
{
    // A window not in the list is ignored, so a second close of the same window does nothing.
    if (!m_windows.remove(window))
        return;
    if (BaseDevice* device = m_controller.getDeviceById(window->deviceId())) {
        m_controller.updateUIforDevice(device);
        // A favourite of a sub-device (id above 0) also has that sub-device's icon redrawn.
        if (window->subDeviceId() > 0)
            m_controller.updateUI(m_controller.getIconForSubDevice(window->deviceId(), window->subDeviceId()));
    }
    if (!Application::s_isShuttingDown)
        m_controller.saveSettings();
    window->destroyLater();
}

void FavoriteShortcuts::closeAll()
{
    // takeAll() empties the list before any window closes.
    for (FavoriteWindow* window : m_windows.takeAll()) {
        // Closing them one by one must not store the shrinking list.
        QObject::disconnect(window, nullptr, &m_controller, nullptr);
        window->close();
        window->destroyLater();
    }
}

void FavoriteShortcuts::deleteAll()
{
    // Windows are deleted immediately, without close(), so no device is redrawn and no settings
    // are saved.
    qDeleteAll(m_windows.takeAll());
}

} // namespace Corvane::Sentrel::Controllers
