/*
 * Drives the shutters and curtains of the automation page. loadDevices makes a ShutterDevice of
 * each matching configured device, and each device gets a carousel icon drawn from its movement. A
 * ring or favourite button becomes a stop, open or close command sent through the driver of the
 * device's gateway. The state comes back as automation messages, which set the device's opening
 * and closing flags and mark it known before updateUIforDevice redraws the icon. Asking for the
 * state first marks it unknown, so the icon stays greyed until the answer arrives; a command
 * address instead follows its gateway's connection.
 */
#include "pages/automation/MotorsController.h"

#include "windows/FavoriteWindow.h"

#include "controls/IconRenderer.h"
#include "devices/Configuration.h"
#include "devices/ShutterDevice.h"
#include "favorite/FavoriteControl.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/UserMessages/AutomationMessage.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::ShutterDevice;
using Gadgets::CommandControl;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;
using PravikDriver::UserMessages::AutomationMessage;

const QString MotorsController::OPEN_BUTTON_ID = QStringLiteral("OPEN");
const QString MotorsController::CLOSE_BUTTON_ID = QStringLiteral("CLOSE");
const QString MotorsController::STOP_BUTTON_ID = QStringLiteral("STOP");

namespace {

// Only properties with this family code become devices, and messages are matched to devices with
// the same code.
const int AUTOMATION_FAMILY = 5;
// A device of this type is drawn as a shutter; every other type is drawn as a curtain.
const int SHUTTER_TYPE = 3001;
const int OPENING = 200001;
const int CLOSING = 200002;

// The commands of the driver's shutter request.
enum ShutterCommandType {
    // handleButtonIdClicked passes these values to moveShutter unchanged.
    StopShutter = 0,
    OpenShutter = 1,
    CloseShutter = 2,
};

bool isShutter(const BaseDevice* device)
{
    return device->deviceType() == SHUTTER_TYPE;
}

} // namespace

MotorsController::MotorsController(NavigationWindow* window)
    : RingPageController(window, ThemeProvider::AUTOMATION_SYSTEM, true)
{
}

MotorsController::~MotorsController() = default;

void MotorsController::connectRing(CommandControl* ring)
{
    connect(ring, &CommandControl::elementClick, this, &MotorsController::onMotorElementClick);
}

int MotorsController::controlledPageId() const
{
    return MOTORS_PAGE_ID;
}

Devices::ConfigPage::PageType MotorsController::controlledPageType() const
{
    return Devices::ConfigPage::Automation;
}

PravikDriver::Address::DeviceType MotorsController::defaultDeviceType() const
{
    return PravikDriver::Address::Automation;
}

QString MotorsController::elementsSuffix() const
{
    return ThemeProvider::AUTOMATION;
}

int MotorsController::loadDevices(const Devices::Configuration* configuration)
{
    // Old devices are dropped and the ring's selection is cleared before the list is rebuilt, so
    // the selected id does not outlive its device.
    clearDevices();
    m_ring.clearSelection();
    if (configuration) {
        for (const Devices::BaseDeviceProperties* properties : configuration->devices()) {
            // Both the properties' class and the family code must match; every other entry is
            // skipped.
            const auto* shutter = dynamic_cast<const Devices::ShutterDeviceProperties*>(properties);
            if (shutter && properties->familyCode() == AUTOMATION_FAMILY)
                m_devices.append(new ShutterDevice(*shutter, configuration->getServerForDevice(properties->id())));
        }
    }
    updateNavigationIcons();
    // The count of devices loaded: 0 for a null configuration.
    return int(m_devices.size());
}

QString MotorsController::rendererFor(const ShutterDevice* device)
{
    const bool shutter = isShutter(device);
    // Movement is checked before the address, so a command address that reports opening is drawn
    // as opening. Example: a shutter whose isOpening is true gives SHUTTER_UP whatever its
    // address.
    if (device->isOpening())
        return shutter ? ThemeProvider::SHUTTER_UP : ThemeProvider::CURTAIN_OPEN;
    if (device->isClosing())
        return shutter ? ThemeProvider::SHUTTER_DOWN : ThemeProvider::CURTAIN_CLOSE;
    if (isCommandAddress(device->address()))
        return shutter ? ThemeProvider::SHUTTER_GROUP : ThemeProvider::CURTAIN_GROUP;
    return shutter ? ThemeProvider::SHUTTER : ThemeProvider::CURTAIN;
}

void MotorsController::updateNavigationIcons()
{
    deviceIcons().clear();
    for (const BaseDevice* device : std::as_const(m_devices)) {
        // The name is the icon's tooltip, which the labels show.
        NavigationIcon icon(rendererFor(static_cast<const ShutterDevice*>(device)), device->name(), device->id());
        // An icon is greyed until its device's state is known.
        icon.setState(device->isStatusKnown() ? NavigationIcon::Normal : NavigationIcon::Uninitialized);
        icon.setWillExpand(true);
        deviceIcons().append(icon);
    }
}

QList<CommandControl::ButtonData> MotorsController::getButtonsForDevice(const BaseDevice* device)
{
    if (!device)
        return {};
    // Only the pictures differ between shutters and curtains. The ids are the same, so
    // handleButtonIdClicked serves both, and the ring shows open, stop and close in this order.
    const bool shutter = isShutter(device);
    return {
        CommandRing::button(shutter ? ThemeProvider::MOTOR_UP : ThemeProvider::MOTOR_OPEN, OPEN_BUTTON_ID),
        CommandRing::button(ThemeProvider::STOP, STOP_BUTTON_ID),
        CommandRing::button(shutter ? ThemeProvider::MOTOR_DOWN : ThemeProvider::MOTOR_CLOSE, CLOSE_BUTTON_ID),
    };
}

QList<CommandControl::ButtonData> MotorsController::ringButtons(const BaseDevice* device) const
{
    return getButtonsForDevice(device);
}

void MotorsController::updateDeviceStatus(BaseDevice* device)
{
    BaseController::updateDeviceStatus(device);
    if (isCommandAddress(device->address())) {
        // No gateway keeps a state for a command address: it is usable
        // while its gateway is connected.
        device->setStatusKnown(isServerConnected(device->serverId()));
        updateUIforDevice(device);
        return;
    }
    // The state is marked unknown before the request, so the icon stays grey until
    // automationMessageReceived answers; with no driver for the gateway, it stays grey.
    device->setStatusKnown(false);
    updateUIforDevice(device);
    if (PravikDriver::OpenDriver* driver = getDriver(device->serverId()))
        driver->requestShutterStatus(getAddressText(device->address()));
}

void MotorsController::updateUIforDevice(BaseDevice* device)
{
    const auto* shutter = static_cast<const ShutterDevice*>(device);
    if (!shutter->isStatusKnown()) {
        // The last movement stays drawn, greyed.
        setIconState(device->id(), NavigationIcon::Uninitialized);
        return;
    }
    deviceIcons().setIconRenderer(
        device->id(), Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(rendererFor(shutter)), {}));
    setIconState(device->id(), NavigationIcon::Normal);
}

void MotorsController::handleFavoriteElementClick(FavoriteWindow* window, Gadgets::SvgElement* element)
{
    const BaseDevice* device = getDeviceById(window->deviceId());
    if (!device)
        return;
    // Any element other than the centre button is taken as a command button; an id that matches no
    // button is ignored by handleButtonIdClicked.
    if (!toggleFavoritePanel(window, element, device))
        handleButtonIdClicked(window->favoriteControl()->getButtonId(element), device->id());
    // The base handling runs for every element, after the device's own.
    BaseController::handleFavoriteElementClick(window, element);
}

void MotorsController::onMotorElementClick(Gadgets::SvgElement* element)
{
    // The button acts on the device whose ring is open; if that device is gone, nothing happens.
    handleButtonIdClicked(m_ring.control()->getButtonId(element), m_ring.selectedDeviceId());
}

void MotorsController::handleButtonIdClicked(const QString& buttonId, int deviceId)
{
    const BaseDevice* device = getDeviceById(deviceId);
    if (!device)
        return;
    // Example: STOP_BUTTON_ID gives command 0, StopShutter. An unknown id returns before any
    // driver is asked.
    int command = 0;
    if (buttonId == STOP_BUTTON_ID)
        command = StopShutter;
    else if (buttonId == OPEN_BUTTON_ID)
        command = OpenShutter;
    else if (buttonId == CLOSE_BUTTON_ID)
        command = CloseShutter;
    else
        return;
    // With no driver for the device's gateway, the command is dropped.
    if (PravikDriver::OpenDriver* driver = getDriver(device->serverId()))
        driver->moveShutter(getAddressText(device->address()), command);
}

void MotorsController::automationMessageReceived(const PravikDriver::OpenDriver* driver,
                                                 const AutomationMessage& message, const PravikDriver::Message&,
                                                 bool)
{
    // Messages from a driver that is not among this controller's gateways are ignored.
    if (!isKnownDriver(driver))
        return;
    // Every device that devicesForMessage returns for the address, driver and family is updated
    // and redrawn, so one message may move several icons.
    for (BaseDevice* device : devicesForMessage(message.where(), driver, AUTOMATION_FAMILY)) {
        updateDeviceFromMessage(static_cast<ShutterDevice*>(device), message);
        updateUIforDevice(device);
    }
}

void MotorsController::updateDeviceFromMessage(ShutterDevice* device, const AutomationMessage& message)
{
    // Every other code means the device is still.
    device->setClosing(message.stateCode() == CLOSING);
    // Example: a state code equal to OPENING sets opening and clears closing. Both flags are
    // written each time, so the latest message alone decides.
    device->setOpening(message.stateCode() == OPENING);
    // Any message, even one for a device that is still, makes the state known.
    device->setStatusKnown(true);
}

} // namespace Corvane::Sentrel::Controllers
