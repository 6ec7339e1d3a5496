/*
 * Gives each page controller its shared behaviour: the devices it owns, the icons shown for them
 * on the carousel, its favourite windows and the gateway drivers it hears from. Most virtuals are
 * empty or return a neutral value for a page to override; the rest pass the work to helpers for
 * device icons, favourite windows, their context menu, gateway events and address matching.
 * Carousel and label input is acted on only when the navigation control's current page id equals
 * controlledPageId. initialize must run before carousel or label input reaches the controller, and
 * renames, reorders and favourite changes end in a request to save settings, except while the
 * project is switching.
 */
#include "pagekit/BaseController.h"

#include "windows/CarouselController.h"
#include "pagekit/DeviceAddressMatching.h"
#include "pagekit/FavoriteContextMenu.h"
#include "pagekit/NavigationKeys.h"
#include "settings/Settings.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "devices/BaseDevice.h"
#include "devices/ItemKey.h"
#include "devices/UserDeviceSettings.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/OpenDriver.h"
#include "controls/IconRenderer.h"
#include "favorite/FavoriteControl.h"
#include "utilities/InitSettings.h"

#include <QCursor>

#include <algorithm>

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::DeviceAddress;
using Devices::UserDeviceSettings;
using Gadgets::FavoriteControl;
using Gadgets::Models::NavigationIcon;
using PravikDriver::Address;

// Built-in page ids are negative and ten apart; controlledPageId is compared with the navigation
// control's current page id.
const int BaseController::LIGHTS_PAGE_ID = -10;
const int BaseController::MOTORS_PAGE_ID = -20;
const int BaseController::SCENARIOS_PAGE_ID = -30;
const int BaseController::TERMO_PAGE_ID = -40;
const int BaseController::LUMIN_PAGE_ID = -50;
const int BaseController::PRESENCE_PAGE_ID = -60;
const int BaseController::WEB_SERVERS_PAGE_ID = -70;
const int BaseController::SOUND_PAGE_ID = -80;
const int BaseController::ENERGY_DATA_PAGE_ID = -90;
const int BaseController::LOAD_MANAGEMENT_PAGE_ID = -100;

// The navigation control is taken from the window once; a null window leaves both null, and
// isCurrentPage is then always false.
BaseController::BaseController(NavigationWindow* window)
    : m_navigationControl(window ? window->navigationControl() : nullptr)
    , m_window(window)
{
}

BaseController::~BaseController()
{
    // Windows still open (the program ends) go with their controller, whose
    // devices they show.
    m_shortcuts.deleteAll();
    clearDevices();
}

// Builds the favourites context menu, wires the labels when there are any, then the carousel.
// Returns false without a carousel, after the menu and labels are already set up; otherwise
// returns whether the last connection was made.
bool BaseController::initialize()
{
    m_windowActions.createContextMenu();
    if (Gadgets::NavigationLabels* labels = m_navigationControl ? m_navigationControl->labels() : nullptr) {
        connect(labels, &Gadgets::NavigationLabels::labelRefreshClicked, this,
                &BaseController::onLabelRefreshClicked);
        // Direct: the label waits for the answer in canChange.
        connect(labels, &Gadgets::NavigationLabels::labelTextChanged, this, &BaseController::onLabelTextChanged,
                Qt::DirectConnection);
    }
    CarouselController* carousel = m_window ? m_window->carouselController() : nullptr;
    if (!carousel)
        return false;
    connect(carousel, &CarouselController::carouselIndexChanged, this, &BaseController::onCarouselIndexChanged);
    return bool(connect(carousel, &CarouselController::carouselMovementEnded, this,
                        &BaseController::onCarouselMovementEnded));
}

int BaseController::controlledPageId() const
{
    // -1 is none of the page ids above, so a controller that keeps this is the current page only
    // if the navigation control reports -1.
    return -1;
}

Devices::ConfigPage::PageType BaseController::controlledPageType() const
{
    return Devices::ConfigPage::PageType(0);
}

int BaseController::loadDevices(const Devices::Configuration*)
{
    return 0;
}

bool BaseController::handleNavigationIconClicked(const NavigationIcon&, int, bool)
{
    // false: the base class handles no icon click.
    return false;
}

bool BaseController::handleBackButtonClicked()
{
    return false;
}

void BaseController::handleFullScreenExit() {}

void BaseController::connected(const PravikDriver::Driver*, bool) {}

void BaseController::authenticated(const PravikDriver::Driver* driver, bool monitor)
{
    // Gateway state is kept by the event helper; the controller only forwards.
    m_gatewayEvents.authenticated(driver, monitor);
}

void BaseController::disconnected(const PravikDriver::Driver* driver, bool monitor)
{
    // Only a monitor connection's loss clears the gateway's state here; other disconnections are
    // ignored.
    if (monitor)
        handleDisconnect(driver);
}

void BaseController::communicationError(const PravikDriver::Driver* driver, bool monitor, const PravikDriver::Error&)
{
    m_gatewayEvents.communicationError(driver, monitor);
}

void BaseController::connectionError(const PravikDriver::Driver* driver, bool monitor,
                                     const PravikDriver::Error& error)
{
    // Connection errors are handled exactly as communication errors.
    communicationError(driver, monitor, error);
}

void BaseController::updateStatus(int serverId)
{
    // The status request goes to the gateway event helper for that server id.
    m_gatewayEvents.askStatus(serverId);
}

void BaseController::pageChanged() {}

void BaseController::settingsChanged(const Devices::GuiProperties&) {}

void BaseController::settingsLoaded() {}

void BaseController::updateDeviceStatus(BaseDevice*)
{
    // A gateway still waiting for discovery is looked for again.
    Q_EMIT discoveryNeeded();
}

bool BaseController::supportsRefresh() const
{
    // True when any owned device supports refresh; false with no devices.
    return std::any_of(m_devices.cbegin(), m_devices.cend(),
                       [](const BaseDevice* device) { return device->supportsRefresh(); });
}

void BaseController::retranslateUi()
{
    if (FavoriteContextMenu* menu = m_windowActions.contextMenu())
        menu->retranslate();
}

void BaseController::fillSettingsForDevice(Devices::UserDeviceSettings&, int, const BaseDevice*) {}

void BaseController::loadSettingsForDevice(const Devices::UserDeviceSettings&, int, BaseDevice*) {}

void BaseController::aboutToQuit() {}

void BaseController::setDrivers(const DriverMap& drivers)
{
    // The driver map replaces the helper's, and address matching and server lookups use it from
    // then on.
    m_gatewayEvents.setDrivers(drivers);
}

void BaseController::onFullScreen() {}

void BaseController::handleCarouselIndexChanged(int) {}

void BaseController::handleCarouselMovementEnded() {}

QString BaseController::elementsSuffix() const
{
    return QString();
}

int BaseController::getDeviceIdFromUniquieId(int uniqueId) const
{
    // By default a unique id is the device id itself and the sub-device id is 0.
    return uniqueId;
}

int BaseController::getSubDeviceIdFromUniquieId(int) const
{
    return 0;
}

NavigationIcon BaseController::getIconByIndex(int index) const
{
    return m_deviceIcons.at(index);
}

PravikDriver::OpenDriver* BaseController::getDriver(int serverId) const
{
    return m_gatewayEvents.driver(serverId);
}

bool BaseController::isServerConnected(int serverId) const
{
    const PravikDriver::OpenDriver* driver = getDriver(serverId);
    // Connected means the driver is known and its monitor connection is up; an unknown server id
    // gives false.
    return driver && driver->isMonitorConnected();
}

int BaseController::getServerId(const PravikDriver::OpenDriver* driver) const
{
    return m_gatewayEvents.serverIdOf(driver);
}

int BaseController::getServerDeviceIndexByDriver(const PravikDriver::OpenDriver* driver) const
{
    return m_gatewayEvents.webServerDeviceIndex(driver);
}

BaseDevice* BaseController::getDeviceById(int id) const
{
    // Linear search by id; with duplicate ids the first device wins, and no match gives null.
    const int index = getDeviceIndexById(id);
    return index >= 0 ? m_devices.at(index) : nullptr;
}

int BaseController::getDeviceIndexById(int id) const
{
    for (int i = 0; i < m_devices.size(); ++i)
        if (m_devices.at(i)->id() == id)
            return i;
    return -1;
}

QList<const BaseDevice*> BaseController::devices() const
{
    return QList<const BaseDevice*>(m_devices.cbegin(), m_devices.cend());
}

QList<BaseDevice*> BaseController::orderedDevices() const
{
    QList<BaseDevice*> ordered;
    // Follows the icon order, not m_devices; icons whose id matches no device are skipped. E.g.
    // icons 7, 3, 9 with devices 3 and 7 give 7, 3.
    for (const NavigationIcon& icon : m_deviceIcons.all())
        if (BaseDevice* device = getDeviceById(icon.id()))
            ordered.append(device);
    return ordered;
}

int BaseController::indexOfIcon(int id) const
{
    return m_deviceIcons.indexOf(id);
}

int BaseController::getAddressType(const DeviceAddress& address)
{
    // Address work is done by DeviceAddressMatching; the controller only forwards.
    return DeviceAddressMatching::addressType(address);
}

bool BaseController::isCommandAddress(const DeviceAddress& address)
{
    return DeviceAddressMatching::isCommandAddress(address);
}

QString BaseController::getAddressText(const DeviceAddress& address, Address::DeviceType type,
                                       Address::Direction direction)
{
    return DeviceAddressMatching::addressText(address, type, direction);
}

QString BaseController::getAddressText(const DeviceAddress& address) const
{
    // Uses the page's default device type and the send direction.
    return getAddressText(address, defaultDeviceType(), Address::Send);
}

Address BaseController::getAddressFromText(const QString& text)
{
    return Address(text);
}

Address::DeviceType BaseController::getAddressDeviceType(Devices::BaseDeviceProperties::DeviceType deviceType)
{
    return DeviceAddressMatching::addressDeviceType(deviceType);
}

QList<int> BaseController::getDeviceIndicesByAddress(const QString& address, const PravikDriver::OpenDriver* driver,
                                                     bool includeSpecial) const
{
    // A matcher is built on each call from the current devices and drivers.
    return DeviceAddressMatching(m_devices, m_gatewayEvents.drivers())
        .indicesByAddress(address, driver, includeSpecial);
}

QList<BaseDevice*> BaseController::getDevicesForGroupAddress(const QString& address,
                                                             const PravikDriver::OpenDriver* driver) const
{
    return DeviceAddressMatching(m_devices, m_gatewayEvents.drivers()).devicesForGroupAddress(address, driver);
}

void BaseController::reorderIcons(const QList<int>& ids)
{
    m_deviceIcons.reorder(ids);
}

bool BaseController::handleIconsReordered()
{
    // Saves only when the icon helper reports a new shown order; returns whether it did.
    if (!m_deviceIcons.takeShownOrder())
        return false;
    saveSettings();
    return true;
}

void BaseController::setIconState(int id, NavigationIcon::State state)
{
    m_deviceIcons.setIconState(id, state);
}

void BaseController::setIconText(int id, const QString& text)
{
    m_deviceIcons.setIconText(id, text);
}

void BaseController::setIconMinValue(int id, double value)
{
    m_deviceIcons.setIconMinValue(id, value);
}

void BaseController::setIconMaxValue(int id, double value)
{
    m_deviceIcons.setIconMaxValue(id, value);
}

void BaseController::setIcon(int id, Gadgets::Utilities::RendererContainer* renderer)
{
    m_deviceIcons.setIcon(id, renderer);
}

void BaseController::setIconSupportsValue(int id, bool supports)
{
    m_deviceIcons.setIconSupportsValue(id, supports);
}

void BaseController::setDeviceIconName(int deviceId, int, const QString& name)
{
    m_deviceIcons.setIconName(deviceId, name);
}

void BaseController::setSupportsDeviceInfo(int id, bool supports)
{
    m_deviceIcons.setSupportsDeviceInfo(id, supports);
}

void BaseController::setDeviceInfo(int id, const QString& info)
{
    m_deviceIcons.setDeviceInfo(id, info);
}

void BaseController::setDeviceDropDownModel(int id, const Gadgets::Models::DropDownModel& model)
{
    m_deviceIcons.setDeviceDropDownModel(id, model);
}

void BaseController::setDeviceDropDownItemsModels(int id, const QList<Gadgets::Models::DropDownItemModel*>& models)
{
    m_deviceIcons.setDeviceDropDownItemsModels(id, models);
}

void BaseController::setSliderValueBounds(int id, double minimum, double maximum, double step)
{
    m_deviceIcons.setSliderValueBounds(id, minimum, maximum, step);
}

void BaseController::setSliderTextFormat(int id, const QString& format)
{
    m_deviceIcons.setSliderTextFormat(id, format);
}

void BaseController::setSliderValuePrecision(int id, int precision)
{
    m_deviceIcons.setSliderValuePrecision(id, precision);
}

void BaseController::setSliderValueStep(int id, double step)
{
    m_deviceIcons.setSliderValueStep(id, step);
}

void BaseController::setSliderInvalidValueSteps(int id, const QSet<int>& steps)
{
    m_deviceIcons.setSliderInvalidValueSteps(id, steps);
}

void BaseController::setSliderValue(int id, double value)
{
    m_deviceIcons.setSliderValue(id, value);
}

void BaseController::updateUI(const NavigationIcon& icon)
{
    m_deviceIcons.updateUI(icon);
}

void BaseController::updateSliders(int selectedSegment)
{
    m_deviceIcons.updateSliders(selectedSegment);
}

void BaseController::onLabelRefreshClicked(int segment)
{
    // Ignored unless this page is shown.
    if (!isCurrentPage())
        return;
    // The segment is turned into an icon index, then into a device; the status request goes to
    // updateDeviceStatus, which in the base class asks for discovery.
    const int position = m_navigationControl->getIconIndexBySegment(segment);
    if (BaseDevice* device = getDeviceById(getIconByIndex(position).id()))
        updateDeviceStatus(device);
}

void BaseController::onLabelTextChanged(int segment, bool& canChange)
{
    // canChange stays as the label set it when this page is not current.
    if (!isCurrentPage())
        return;
    Gadgets::NavigationLabels* labels = m_navigationControl->labels();
    // Blanks around the name are trimmed before it is checked, e.g. "  Hall " is stored as "Hall".
    const QString text = labels->editedTextAt(segment).trimmed();
    const int index = m_navigationControl->getIconIndexBySegment(segment);
    const int id = getIconByIndex(index).id();
    // The icon's unique id is split into device and sub-device ids for handleTextChanged.
    handleTextChanged(getDeviceIdFromUniquieId(id), getSubDeviceIdFromUniquieId(id), text, canChange);
    // The label shows the name the item took, which need not be the one
    // typed (blanks trimmed; an empty name may bring the project's back).
    if (canChange)
        labels->setText(segment, m_navigationControl->icons().value(index).tooltip());
}

void BaseController::onCarouselIndexChanged(int index)
{
    // Each initialized page controller hears the carousel; only the current page acts.
    if (isCurrentPage())
        handleCarouselIndexChanged(index);
}

void BaseController::onCarouselMovementEnded()
{
    if (isCurrentPage())
        handleCarouselMovementEnded();
}

void BaseController::handleKeyPress(const QKeyEvent* event)
{
    NavigationKeys::press(m_navigationControl, event);
}

void BaseController::handleKeyRelease(const QKeyEvent* event)
{
    NavigationKeys::release(m_navigationControl, event);
}

bool BaseController::isCurrentPage() const
{
    // False without a navigation control.
    return m_navigationControl && m_navigationControl->currentPageId() == controlledPageId();
}

void BaseController::showDevicePage(const QString& systemRenderer, bool refreshButtons)
{
    m_deviceIcons.showPage(controlledPageId(), systemRenderer, refreshButtons);
    // The suffix reaches the container only when the window has both a navigation control and a
    // container.
    if (m_navigationControl && m_window && m_window->navigationContainer())
        m_window->navigationContainer()->setElementsSuffix(elementsSuffix());
}

QList<BaseDevice*> BaseController::devicesForMessage(const QString& address, const PravikDriver::OpenDriver* driver,
                                                     int familyCode, bool* fromGroup) const
{
    return DeviceAddressMatching(m_devices, m_gatewayEvents.drivers())
        .devicesForMessage(address, driver, familyCode, fromGroup);
}

void BaseController::clearDevices()
{
    // Devices are owned here: each is deleted and the list emptied, so pointers from
    // getDeviceById, devices() or orderedDevices() must not be used afterwards.
    qDeleteAll(m_devices);
    m_devices.clear();
}

bool BaseController::isKnownDriver(const PravikDriver::Driver* driver) const
{
    return m_gatewayEvents.isKnown(driver);
}

void BaseController::handleDisconnect(const PravikDriver::Driver* driver)
{
    m_gatewayEvents.disconnect(driver);
}

// --- Favourites -----------------------------------------------------------

void BaseController::saveSettings()
{
    // No request is sent while the project is switching.
    if (!Settings::isProjectSwitching())
        Q_EMIT saveSettingsRequested();
}

void BaseController::scheduleSaveSettings()
{
    // Favourite moves and resizes use this scheduled form; renames, reorders and new favourites
    // use saveSettings.
    if (!Settings::isProjectSwitching())
        Q_EMIT scheduleSaveSettingsRequested();
}

bool BaseController::handleRequestOriginalIcons()
{
    // Puts the page's own icons back, with favourite indicators, only on the current page; returns
    // whether it did.
    if (!isCurrentPage())
        return false;
    m_navigationControl->setIcons(updateIconsWithFavorites(m_deviceIcons.all()), true);
    return true;
}

bool BaseController::handleRequestShortcut(const NavigationIcon& icon)
{
    return m_shortcuts.request(icon);
}

void BaseController::handleRequestAllowedShortcut(const NavigationIcon& icon, bool& allowed)
{
    // allowed is set from canAddFavoriteFor, which in the base class asks only whether the device
    // exists.
    allowed = canAddFavoriteFor(getDeviceIdFromUniquieId(icon.id()), getSubDeviceIdFromUniquieId(icon.id()));
}

void BaseController::handleFavoriteElementClick(FavoriteWindow* window, Gadgets::SvgElement* element)
{
    m_windowActions.elementClicked(window, element);
}

void BaseController::handleFavoriteElementPress(FavoriteWindow*, Gadgets::SvgElement*) {}

void BaseController::handleFavoriteElementRelease(FavoriteWindow*, Gadgets::SvgElement*) {}

void BaseController::handleFavoriteSliderChanged(FavoriteWindow*) {}

void BaseController::updateControlsCache()
{
    // Open favourite windows and the context menu take the new theme.
    m_shortcuts.windows().themeChanged();
    if (FavoriteContextMenu* menu = m_windowActions.contextMenu())
        menu->updateStyleSheet();
}

void BaseController::setFavoritesTransparency(int transparency)
{
    m_shortcuts.windows().setTransparency(transparency);
}

void BaseController::closeConfiguration()
{
    // Closes every favourite window of this page.
    m_shortcuts.closeAll();
}

UserDeviceSettings::Favorite BaseController::getFavoriteSettings(FavoriteWindow* window) const
{
    return FavoriteWindows::settingsOf(window, controlledPageType());
}

Gadgets::Utilities::RendererContainer* BaseController::favoriteIconRenderer() const
{
    return nullptr;
}

void BaseController::initializeFavorite(FavoriteWindow*) {}

void BaseController::handleTextChanged(int deviceId, int subDeviceId, const QString& text, bool& canChange)
{
    // An empty name is refused: canChange becomes false and nothing is stored.
    if (text.isEmpty()) {
        canChange = false;
        return;
    }
    BaseDevice* device = getDeviceById(deviceId);
    // An unknown device returns with canChange untouched.
    if (!device)
        return;
    // The device, its icon and its favourite windows all take the name before deviceRenamed is
    // emitted and a save is requested.
    device->setCustomName(text);
    setDeviceName(deviceId, subDeviceId, text);
    canChange = true;
    Q_EMIT deviceRenamed(deviceId, text);
    saveSettings();
}

void BaseController::handleFavoriteClose(FavoriteWindow* window)
{
    m_shortcuts.close(window);
}

bool BaseController::canAddFavoriteFor(int deviceId, int) const
{
    // Only existing devices can get a favourite; the sub-device id is not looked at here.
    return getDeviceById(deviceId) != nullptr;
}

NavigationIcon BaseController::getIconForSubDevice(int, int) const
{
    return NavigationIcon();
}

void BaseController::loadSettingsForFavorite(const UserDeviceSettings::Favorite&) {}

void BaseController::loadUserSettings(const UserDeviceSettings& settings, int pageId)
{
    // Favourite windows are restored from the saved settings for this page and its current
    // devices.
    m_shortcuts.restore(settings, pageId, m_devices);
}

FavoriteWindow* BaseController::addFavorite(int deviceId, int subDeviceId, const QPoint& point, bool placeHotSpot,
                                            bool onTop, int scale)
{
    return m_shortcuts.open(deviceId, subDeviceId, point, placeHotSpot, onTop, scale);
}

FavoriteWindow* BaseController::addFavorite(int deviceId, int subDeviceId)
{
    // The default favourite scale is turned into a percentage, e.g. a factor of 0.75 gives 75.
    const int scale = int(100 * Corvane::Utilities::InitSettings::DEFAULT_FAVORITE_SCALE);
    // Opens at the mouse cursor, not on top; unlike the other overload, this one requests a save.
    FavoriteWindow* window = addFavorite(deviceId, subDeviceId, QCursor::pos(), true, false, scale);
    saveSettings();
    return window;
}

bool BaseController::hasFavoriteFor(int uniqueId) const
{
    return m_shortcuts.windows().has(getDeviceIdFromUniquieId(uniqueId), getSubDeviceIdFromUniquieId(uniqueId));
}

FavoriteWindow* BaseController::getFavoriteById(int deviceId) const
{
    // The first favourite window of the device, or null when it has none.
    return m_shortcuts.windows().of(deviceId).value(0);
}

void BaseController::setDeviceName(int deviceId, int subDeviceId, const QString& name)
{
    setDeviceIconName(deviceId, subDeviceId, name);
    m_shortcuts.windows().setName(deviceId, subDeviceId, name);
}

void BaseController::takeDeviceName(int deviceId, const QString& name)
{
    // Takes a name from outside without emitting deviceRenamed or requesting a save, and with the
    // invalid sub-device id.
    BaseDevice* device = getDeviceById(deviceId);
    if (!device)
        return;
    device->setCustomName(name);
    setDeviceName(deviceId, Devices::ItemKey::INVALID_SUB_ID, name);
}

QList<NavigationIcon> BaseController::updateIconsWithFavorites(const QList<NavigationIcon>& icons) const
{
    // Marks the given icons that already have a favourite window.
    return m_deviceIcons.withFavoriteIndicators(icons);
}

Gadgets::Utilities::IconRenderer BaseController::addRemoveIndicator(const Gadgets::Utilities::IconRenderer& renderer,
                                                                    Gadgets::Utilities::RendererContainer* indicator,
                                                                    bool present)
{
    return DeviceIcons::addRemoveIndicator(renderer, indicator, present);
}

Gadgets::Utilities::IconRenderer BaseController::addRemoveIndicator(const Gadgets::Utilities::IconRenderer& renderer,
                                                                    const QString& indicatorName, bool present)
{
    return DeviceIcons::addRemoveIndicator(renderer, indicatorName, present);
}

void BaseController::addRemoveIconIndicator(int iconId, const QString& indicatorName, bool present)
{
    m_deviceIcons.addRemoveIconIndicator(iconId, indicatorName, present);
}

void BaseController::updateButtonIcon(const QString& buttonId, const QList<Gadgets::CommandControl*>& commandControls,
                                      const QList<FavoriteControl*>& favoriteControls, const NavigationIcon& icon)
{
    DeviceIcons::updateButtonIcon(buttonId, commandControls, favoriteControls, icon);
}

FavoriteWindow* BaseController::favoriteOfSender() const
{
    // sender() is only set while a signal is delivered, so the favourite slots below rely on being
    // invoked from one.
    return m_shortcuts.windows().withControl(sender());
}

void BaseController::onFavoriteElementClick(Gadgets::SvgElement* element)
{
    if (FavoriteWindow* window = favoriteOfSender())
        handleFavoriteElementClick(window, element);
}

void BaseController::onFavoriteElementPress(Gadgets::SvgElement* element)
{
    if (FavoriteWindow* window = favoriteOfSender())
        handleFavoriteElementPress(window, element);
}

void BaseController::onFavoriteElementRelease(Gadgets::SvgElement* element)
{
    if (FavoriteWindow* window = favoriteOfSender())
        handleFavoriteElementRelease(window, element);
}

void BaseController::onFavoriteTextChanged(bool& canChange)
{
    // Favourite renames go through the same handleTextChanged as carousel labels, with blanks
    // trimmed.
    if (FavoriteWindow* window = favoriteOfSender())
        handleTextChanged(window->deviceId(), window->subDeviceId(),
                          window->favoriteControl()->editedText().trimmed(), canChange);
}

void BaseController::onFavoriteSliderValueChanged()
{
    if (FavoriteWindow* window = favoriteOfSender())
        handleFavoriteSliderChanged(window);
}

void BaseController::onFavoriteClosing()
{
    // The sender here is the favourite window itself, not one of its controls.
    if (auto* window = qobject_cast<FavoriteWindow*>(sender()))
        handleFavoriteClose(window);
}

void BaseController::onFavoriteMoved()
{
    scheduleSaveSettings();
}

void BaseController::onFavoriteResized()
{
    scheduleSaveSettings();
}

void BaseController::onContextMenuRequest(const QPoint& pos)
{
    // The menu opens for the window that asked; the actions below act on the window the menu
    // remembers.
    m_windowActions.openContextMenu(qobject_cast<FavoriteWindow*>(sender()), pos);
}

void BaseController::onFavoriteSetOnTop()
{
    m_windowActions.toggleOnTop(m_windowActions.contextMenuWindow());
}

void BaseController::onFavoriteRefresh()
{
    m_windowActions.refresh(m_windowActions.contextMenuWindow());
}

void BaseController::onFavoriteClose()
{
    // Nothing happens when the menu holds no window.
    if (FavoriteWindow* window = m_windowActions.contextMenuWindow())
        window->close();
}

void BaseController::onShowMainWindow()
{
    m_windowActions.showMainWindow();
}

} // namespace Corvane::Sentrel::Controllers
