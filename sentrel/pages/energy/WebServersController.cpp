/*
 * Builds and keeps current the information windows of the webservers listed in a configuration.
 * loadDevices makes a WebServerDevice with unknown status for each entry whose viewer is enabled,
 * and updateDeviceStatus asks that device's driver for each of STATUS_SETTINGS. Each
 * InterfaceDeviceMessage that comes back is matched to its device by driver, copied field by field
 * in takeFields, and pushed to the windows through fillDataControl. One frame shape from
 * createDataFrame serves both the carousel and a favourite, and mainControlOf reaches the data
 * control inside a frame.
 */
#include "pages/energy/WebServersController.h"

#include "windows/CarouselController.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "controls/IconRenderer.h"
#include "controls/SvgContentButton.h"
#include "devices/Configuration.h"
#include "devices/WebServerDevice.h"
#include "devices/WebServerDeviceProperties.h"
#include "energy/WebServerDataControl.h"
#include "favorite/FavoriteControl.h"
#include "frame/SvgWindowFrame.h"
#include "log/Logger.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/UserMessages/InterfaceDeviceMessage.h"
#include "text/TextLabel.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::WebServerDevice;
using Gadgets::SvgControlObject;
using Gadgets::SvgWindowFrame;
using Gadgets::ThemeProvider;
using Gadgets::WebServerDataControl;
using Gadgets::Models::NavigationIcon;
using PravikDriver::Message;
using PravikDriver::UserMessages::InterfaceDeviceMessage;

// Seven settings, one request each from updateDeviceStatus; the answers can arrive separately, and
// each one fills only the fields it carries.
const QList<int> WebServersController::STATUS_SETTINGS{
    Message::IpAddress, Message::NetMask, Message::MacAddress, Message::DeviceType,
    Message::Firmware,  Message::Uptime,  Message::TimeAndDate,
};

namespace {

// Device type returned by defaultDeviceType for the addresses this page handles.
const int WEBSERVER_ADDRESS_DEVICE_TYPE = 16;
// Values of the configured network address's ipAddressType, read by fillDataControl to choose the
// shown address and address type.
const int FIXED_IP = 0;
const int AUTOMATIC_IP = 1;

// Returns the data control inside a frame, or nullptr when the object is null, is not an
// SvgWindowFrame, or holds another kind of main control; dataControl and favoriteDataControl use
// this to hand out the inner control instead of the frame.
WebServerDataControl* mainControlOf(const SvgControlObject* frame)
{
    const auto* windowFrame = qobject_cast<const SvgWindowFrame*>(frame);
    return windowFrame ? qobject_cast<WebServerDataControl*>(windowFrame->mainControl()) : nullptr;
}

// One trace line of a field the gateway reported.
void logField(const WebServerDevice* device, const char* field, const QString& value)
{
    // Each field text starts with the quote that closes the name, so the line reads as the quoted
    // name, then the field and its value.
    Log::Logger(Log::Logger::Trace) << "Webserver: \"" << device->name() << field << value;
}

} // namespace

WebServersController::WebServersController(NavigationWindow* window)
    : BaseDataControlsController(window)
{
}

int WebServersController::controlledPageId() const
{
    return WEB_SERVERS_PAGE_ID;
}

Devices::ConfigPage::PageType WebServersController::controlledPageType() const
{
    return Devices::ConfigPage::PageType(22000);
}

PravikDriver::Address::DeviceType WebServersController::defaultDeviceType() const
{
    return PravikDriver::Address::DeviceType(WEBSERVER_ADDRESS_DEVICE_TYPE);
}

QString WebServersController::elementsSuffix() const
{
    return ThemeProvider::WEBSERVER;
}

WebServerDevice* WebServersController::webServer(int deviceId) const
{
    return static_cast<WebServerDevice*>(getDeviceById(deviceId));
}

// Rebuilds the device list from scratch and returns how many webservers were kept; a null
// configuration leaves the page empty and returns zero.
int WebServersController::loadDevices(const Devices::Configuration* configuration)
{
    // The windows read the devices: they go first.
    clearControls();
    clearDevices();
    if (configuration) {
        for (const Devices::WebServerDeviceProperties* properties : configuration->webServers()) {
            if (!properties->viewerEnabled())
                continue;
            // Devices start with unknown status, so their icons stay Uninitialized until
            // updateDeviceStatus is followed by an answer from the gateway.
            auto* device = new WebServerDevice(*properties, properties->id());
            device->setStatusKnown(false);
            m_devices.append(device);
        }
    }
    // Icons are rebuilt from the new list, so the navigation never keeps an icon for a removed
    // device.
    updateNavigationIcons();
    return int(m_devices.size());
}

// The device is cast to WebServerDevice without a check, so this must only receive devices made by
// loadDevices.
SvgControlObject* WebServersController::createDataControl(BaseDevice* base)
{
    const auto* device = static_cast<const WebServerDevice*>(base);
    SvgWindowFrame* frame = createDataFrame(device);
    connect(frame, &SvgWindowFrame::resizeRequested, this, &BaseDataControlsController::onCarouselControlResizeRequest);
    // The close button hides the whole carousel, but only when the window has a carousel
    // controller; otherwise the frame gets no close action.
    if (navigationWindow() && navigationWindow()->carouselController())
        connect(frame, &SvgWindowFrame::closeClicked, navigationWindow()->carouselController(),
                &CarouselController::hideCarousel);
    // In full screen the resize handle starts hidden; onFullScreen keeps it in step afterwards.
    frame->setIsResizeHandleVisible(!navigationControl() || !navigationControl()->isInFullScreenMode());
    // What the gateway reported so far.
    fillDataControl(mainControlOf(frame), device);
    return frame;
}

// Builds a frame around a fresh WebServerDataControl for carousel and favourite windows alike, so
// each caller adds its own connections.
SvgWindowFrame* WebServersController::createDataFrame(const WebServerDevice* device) const
{
    auto* control = new WebServerDataControl(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
    auto* frame = new SvgWindowFrame(control, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME), nullptr);
    frame->title()->setControlId(WebServerDataControl::TITLE_CONTROL_ID);
    // The frame is pinned: the user can neither move nor resize it, and resizes requested by its
    // content grow from the left centre.
    frame->setIsMoveEnabled(false);
    frame->setIsResizeEnabled(false);
    frame->setResizeOrigin(SvgWindowFrame::LeftCenter);
    // The control owns the title text: a name set on the control updates the frame's title.
    connect(control, &WebServerDataControl::titleTextChanged, frame, &SvgWindowFrame::setTitleText);
    control->setWebServerName(device->name());
    return frame;
}

// Every icon starts Uninitialized, whatever the device already knows; updateUIforDevice turns it
// Normal once a message arrives.
void WebServersController::updateNavigationIcons()
{
    deviceIcons().clear();
    for (const BaseDevice* device : std::as_const(m_devices)) {
        NavigationIcon icon(Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::WEBSERVER), {}),
                            device->name(), device->id());
        icon.setState(NavigationIcon::Uninitialized);
        deviceIcons().append(icon);
    }
}

// Marks the device unknown before asking, so a gateway that never answers leaves the icon
// Uninitialized; without a driver for the device's server the icon still updates but no request
// goes out.
void WebServersController::updateDeviceStatus(BaseDevice* device)
{
    BaseDataControlsController::updateDeviceStatus(device);
    PravikDriver::OpenDriver* driver = getDriver(device->serverId());
    device->setStatusKnown(false);
    updateUIforDevice(device);
    if (!driver)
        return;
    // One request per setting, in STATUS_SETTINGS order: seven settings give seven requests to the
    // same driver.
    for (int setting : STATUS_SETTINGS)
        driver->requestServerStatus(setting);
}

void WebServersController::updateUIforDevice(BaseDevice* device)
{
    // Webserver icons have two states here: Normal once any message has arrived, Uninitialized
    // otherwise.
    setIconState(device->id(), device->isStatusKnown() ? NavigationIcon::Normal : NavigationIcon::Uninitialized);
}

void WebServersController::showWebServerInfo(int deviceId)
{
    if (getDeviceById(deviceId))
        showCarousel();
}

// Returns true only when this call opened the page; the segment index and generated flag are not
// used.
bool WebServersController::handleNavigationIconClicked(const NavigationIcon& icon, int, bool)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!navigation)
        return false;
    // While page id 0 is current, only the icon carrying this page's id is handled, and it opens
    // the page.
    if (navigation->currentPageId() == 0)
        return icon.id() == WEB_SERVERS_PAGE_ID && openPage();
    // Clicks on any other page are left to their own controllers.
    if (navigation->currentPageId() != WEB_SERVERS_PAGE_ID)
        return false;
    showWebServerInfo(icon.id());
    // The carousel moves to the device's position among the icons; an id that is not among them
    // leaves carousel and selection as they were.
    const int index = indexOfIcon(icon.id());
    if (index >= 0) {
        if (CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr)
            carousel->setCarouselCurrentIndex(index);
        navigation->setSelectedIcon(icon, false);
    }
    // The page's own icons leave the click to the navigation controller.
    return false;
}

// Assumes a navigation control exists; handleNavigationIconClicked checks for it before calling.
// Returns true in every case.
bool WebServersController::openPage()
{
    Gadgets::NavigationControl* navigation = navigationControl();
    // Replaces the navigation's icons with one per webserver, then marks this page current so
    // later clicks take the device branch of handleNavigationIconClicked.
    navigation->setIcons(deviceIcons().all(), false);
    navigation->setCentralContent(ThemeProvider::getRendererFor(ThemeProvider::WEBSERVER_SYSTEM), QString());
    navigation->setCurrentPageId(WEB_SERVERS_PAGE_ID);
    if (Gadgets::NavigationLabels* labels = navigation->labels()) {
        labels->setLabelsRefreshButtonsVisible(true);
        labels->setCanEditLabels(true);
    }
    if (navigationWindow() && navigationWindow()->navigationContainer())
        navigationWindow()->navigationContainer()->setElementsSuffix(ThemeProvider::WEBSERVER);
    return true;
}

// The raw message and the flag are not used.
void WebServersController::interfaceDeviceMessageReceived(const PravikDriver::OpenDriver* driver,
                                                          const InterfaceDeviceMessage& message,
                                                          const PravikDriver::Message&, bool)
{
    // Devices are found by the driver that sent the message, so each driver stands for one
    // webserver here; messages from a driver with no device are dropped.
    const int index = getServerDeviceIndexByDriver(driver);
    if (index < 0)
        return;
    auto* device = static_cast<WebServerDevice*>(m_devices.at(index));
    takeFields(device, message);
    // Any message, even one with no filled field, marks the status known and turns the icon
    // Normal.
    device->setStatusKnown(true);
    updateDataControlForDevice(device);
    updateUIforDevice(device);
}

// Copies only the fields the message carries, so partial answers to the separate STATUS_SETTINGS
// requests build up the device's state without erasing each other; each copied field is traced
// through logField.
void WebServersController::takeFields(WebServerDevice* device, const InterfaceDeviceMessage& message)
{
    if (!message.time().isNull()) {
        device->setTime(message.time());
        logField(device, "\" time updated to: ", message.time().toString(Qt::TextDate));
    }
    if (!message.date().isNull()) {
        device->setDate(message.date());
        logField(device, "\" date updated to: ", message.date().toString(QStringLiteral("dd/MM/yyyy")));
    }
    if (!message.ipAddress().isEmpty()) {
        device->setIP(message.ipAddress());
        logField(device, "\" IP address updated to: ", message.ipAddress());
    }
    if (!message.netMask().isEmpty()) {
        device->setNetMask(message.netMask());
        logField(device, "\" subnet mask updated to: ", message.netMask());
    }
    if (!message.macAddress().isEmpty()) {
        device->setMacAddress(message.macAddress());
        logField(device, "\" MAC address updated to: ", message.macAddress());
    }
    if (!message.deviceType().isEmpty()) {
        device->setDeviceType(message.deviceType());
        logField(device, "\" device type updated to: ", message.deviceType());
    }
    if (!message.firmwareVersion().isEmpty()) {
        device->setFirmwareVersion(message.firmwareVersion());
        logField(device, "\" firmware version updated to: ", message.firmwareVersion());
    }
    // An uptime of zero or less counts as absent, so the previous uptime stays.
    if (message.uptimeSeconds() > 0) {
        device->setUptimeSecs(message.uptimeSeconds());
        logField(device, "\" uptime (seconds) updated to: ", QString::number(message.uptimeSeconds()));
    }
}

// Refreshes every carousel window of the device with its current state.
void WebServersController::updateDataControlForDevice(const WebServerDevice* device)
{
    for (SvgControlObject* control : controls(device->id()))
        fillDataControl(static_cast<WebServerDataControl*>(control), device);
}

// Fills each field of the control from the device, mixing configured values (address type,
// univocal code, and the IP when fixed) with what the gateway reported.
void WebServersController::fillDataControl(WebServerDataControl* control, const WebServerDevice* device)
{
    const Devices::DeviceNetworkAddress address = device->webServerProperties().networkAddress();
    // Example: ipAddressType 0 shows FixedIp and the configured address; 1 shows Automatic and the
    // address the gateway reported.
    const bool fixed = address.ipAddressType() == FIXED_IP;
    control->setDeviceArticle(device->reportedDeviceType());
    control->setFirmwareVersion(device->firmwareVersion());
    control->setWebServerName(device->name());
    // Any type other than AUTOMATIC_IP is shown as FixedIp, while only FIXED_IP makes the next
    // line show the configured address.
    control->setAddressType(address.ipAddressType() == AUTOMATIC_IP ? WebServerDataControl::Automatic
                                                                    : WebServerDataControl::FixedIp);
    control->setIPAddress(fixed ? address.ip() : device->ip());
    control->setSubNetMask(device->netMask());
    control->setMacAddress(device->macAddress());
    control->setUptimeSecs(int(device->uptimeSecs()));
    control->setTime(device->time());
    control->setDate(device->date());
    control->setUnivocalCode(address.uc());
    // The web link is set empty on every fill.
    control->setLinkWeb(QString());
}

void WebServersController::retitleDevice(int deviceId, const QString& name)
{
    for (SvgControlObject* control : controls(deviceId))
        static_cast<WebServerDataControl*>(control)->setWebServerName(name);
}

// The base decides through canChange whether the rename is allowed; only an allowed rename of a
// known webserver reaches its windows.
void WebServersController::handleTextChanged(int deviceId, int subDeviceId, const QString& text, bool& canChange)
{
    BaseDataControlsController::handleTextChanged(deviceId, subDeviceId, text, canChange);
    if (canChange && webServer(deviceId))
        retitleDevice(deviceId, text);
}

// Builds the favourite's data frame once per device; a second favourite window of the same device,
// or a device that is not a webserver, gets none.
void WebServersController::initializeFavorite(FavoriteWindow* window)
{
    BaseDataControlsController::initializeFavorite(window);
    const WebServerDevice* device = webServer(window->deviceId());
    if (!device || favoriteDataControls().contains(device->id()))
        return;
    SvgWindowFrame* frame = createDataFrame(device);
    // Closing the frame goes to hideFavoriteDataControl in the base class.
    connect(frame, &SvgWindowFrame::closeClicked, this, &BaseDataControlsController::hideFavoriteDataControl);
    window->addRootControl(frame);
    // The frame stays hidden until the favourite's centre button is clicked.
    frame->setVisible(false);
    setFavoriteDataControl(device->id(), frame);
}

// Acts only on the centre button of a webserver's favourite; every click, acted on or not, is then
// passed to the base class.
void WebServersController::handleFavoriteElementClick(FavoriteWindow* window, Gadgets::SvgElement* element)
{
    const int deviceId = window->deviceId();
    const WebServerDevice* device = webServer(deviceId);
    if (device && element && element == static_cast<Gadgets::SvgElement*>(window->favoriteControl()->centerButton())) {
        showWebServerInfo(deviceId);
        // Remembers which favourite last asked for information; infoFavorite returns it.
        m_infoFavorite = deviceId;
        updateDataControlForDevice(device);
        // The frame is positioned only as it becomes visible, so a frame already open keeps its
        // place.
        SvgControlObject* frame = favoriteDataControls().value(deviceId, nullptr);
        if (frame && !frame->isVisible()) {
            positionDataWindow(window, deviceId);
            frame->setVisible(true);
        }
    }
    BaseDataControlsController::handleFavoriteElementClick(window, element);
}

// Settings can change names, so after they load each device's windows are retitled from the
// device.
void WebServersController::settingsLoaded()
{
    BaseDataControlsController::settingsLoaded();
    for (const BaseDevice* device : std::as_const(m_devices))
        retitleDevice(device->id(), device->name());
}

// A language change refills every window, so all texts are set again.
void WebServersController::retranslateUi()
{
    BaseDataControlsController::retranslateUi();
    for (const BaseDevice* device : std::as_const(m_devices))
        updateDataControlForDevice(static_cast<const WebServerDevice*>(device));
}

// Only carousel windows follow full-screen mode; favourite frames are left as they are.
void WebServersController::onFullScreen()
{
    const bool fullScreen = navigationControl() && navigationControl()->isInFullScreenMode();
    for (SvgControlObject* frame : std::as_const(dataControls()))
        static_cast<SvgWindowFrame*>(frame)->setIsResizeHandleVisible(!fullScreen);
}

// Returns the inner data control, not the frame; nullptr when the device has no favourite frame.
SvgControlObject* WebServersController::favoriteDataControl(int deviceId) const
{
    return mainControlOf(favoriteDataControls().value(deviceId, nullptr));
}

SvgControlObject* WebServersController::dataControl(int deviceId) const
{
    return mainControlOf(dataControls().value(deviceId, nullptr));
}

} // namespace Corvane::Sentrel::Controllers
