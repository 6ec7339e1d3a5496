/*
 * Runs the thermoregulation page. It loads the thermoregulation-family devices from the
 * configuration and shows them as carousel icons. It opens one or two command rings depending on
 * the device type, and sends ring, slider and favourite actions to ThermoregulationCommands with
 * the driver of the device's gateway. A basic air conditioner instead replaces the carousel with
 * its command icons, whose ids are command ids. m_openDeviceId (0 when no device is open) and
 * m_openCommand (the button or command whose ring is open) must follow every way a ring closes.
 * Status polling, gateway messages and favourites are handed to helper classes that get this
 * controller.
 */
#include "pages/thermoregulation/ThermoregulationController.h"

#include "pagekit/CommandRing.h"
#include "pages/thermoregulation/ThermoregulationCommandIcons.h"
#include "pages/thermoregulation/ThermoregulationCommands.h"
#include "pages/thermoregulation/ThermoregulationDeviceIcons.h"
#include "pages/thermoregulation/ThermoregulationFavorites.h"
#include "pages/thermoregulation/ThermoregulationGatewayMessages.h"
#include "pages/thermoregulation/ThermoregulationStateReader.h"
#include "pages/thermoregulation/ThermoregulationStatusRequests.h"
#include "pages/thermoregulation/ThermoregulationStatusTimers.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgElement.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/GuiProperties.h"
#include "devices/ThermoregulationDevice.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/UserDeviceSettings.h"
#include "favorite/FavoriteControl.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/UserMessages/TemperatureMessage.h"
#include "theme/ThemeProvider.h"
#include "utilities/MathTools.h"

#include <QKeyEvent>

#include <cmath>

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Gadgets::CommandControl;
using Gadgets::FavoriteControl;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;
using PravikDriver::Address;
using PravikDriver::UserMessages::TemperatureMessage;

namespace {

// The family code filters devices in loadDevices. The device-type constants are compared with
// deviceType() to choose the buttons and handlers.
const int THERMOREGULATION_FAMILY = 6;
const int ZONE_99 = 8003;
const int ZONE_4 = 8004;
const int BASIC_AIR_CONDITIONER = 4001;
const int ADVANCED_AIR_CONDITIONER = 4003;

} // namespace

// Each CommandRing gets a callback that connects the elementClick signal of the ring control it
// holds, so the first ring reaches onCommand1ElementClick and the second ring reaches
// onCommand2ElementClick.
ThermoregulationController::ThermoregulationController(NavigationWindow* window)
    : BaseController(window)
    , m_timers(new ThermoregulationStatusTimers(this))
    , m_favorites(std::make_unique<ThermoregulationFavorites>(*this))
    , m_ring1(navigationControl(), ThemeProvider::COMMAND_CONTROL, CommandRing::FirstLevel,
              [this](CommandControl* ring) {
                  connect(ring, &CommandControl::elementClick, this,
                          &ThermoregulationController::onCommand1ElementClick);
              })
    , m_ring2(navigationControl(), ThemeProvider::COMMAND_CONTROL_2, CommandRing::SecondLevel,
              [this](CommandControl* ring) {
                  connect(ring, &CommandControl::elementClick, this,
                          &ThermoregulationController::onCommand2ElementClick);
              })
{
    Gadgets::NavigationControl* navigation = navigationControl();
    // Slider changes are only wired when the navigation control has labels.
    if (navigation && navigation->labels())
        connect(navigation->labels(), &Gadgets::NavigationLabels::sliderValueChanged, this,
                &ThermoregulationController::onSliderValueChanged);
    // Each tick carries a device id and a timer type, which onUpdateStatusTimerTick turns into a
    // status request.
    connect(m_timers, &ThermoregulationStatusTimers::due, this, &ThermoregulationController::onUpdateStatusTimerTick);
}

ThermoregulationController::~ThermoregulationController()
{
    m_timers->clear();
}

int ThermoregulationController::controlledPageId() const
{
    return TERMO_PAGE_ID;
}

Devices::ConfigPage::PageType ThermoregulationController::controlledPageType() const
{
    return Devices::ConfigPage::Thermoregulation;
}

QString ThermoregulationController::elementsSuffix() const
{
    return ThemeProvider::THERMOREGULATION;
}

PravikDriver::Address::DeviceType ThermoregulationController::defaultDeviceType() const
{
    return Address::TemperatureProbe;
}

Gadgets::Utilities::RendererContainer* ThermoregulationController::favoriteIconRenderer() const
{
    return ThemeProvider::getRendererFor(ThemeProvider::THERMOREGULATOR);
}

// --- Devices, icons and units ---------------------------------------------

int ThermoregulationController::loadDevices(const Devices::Configuration* configuration)
{
    // Everything tied to the previous configuration is dropped first: devices, timers, the open
    // device and command, the command icons and the favourites' open commands.
    clearDevices();
    clearUpdateTimers();
    m_openDeviceId = 0;
    m_openCommand.clear();
    m_commandIcons.clear();
    m_favorites->clearOpenCommands();
    if (configuration) {
        for (const Devices::BaseDeviceProperties* properties : configuration->devices()) {
            // Only properties that are thermoregulation properties and have the thermoregulation
            // family code become devices. A null configuration leaves no devices, and the method
            // returns 0.
            const auto* thermo = dynamic_cast<const Devices::ThermoregulationDeviceProperties*>(properties);
            if (thermo && properties->familyCode() == THERMOREGULATION_FAMILY)
                m_devices.append(new Device(*thermo, configuration->getServerForDevice(properties->id())));
        }
    }
    // The icons are rebuilt even with no configuration, so the carousel never keeps icons of
    // dropped devices.
    rebuildIcons();
    return int(m_devices.size());
}

void ThermoregulationController::rebuildIcons()
{
    // One initial icon per device, in the order of m_devices.
    deviceIcons().clear();
    for (const Device* device : thermoregulationDevices())
        deviceIcons().append(ThermoregulationDeviceIcons::initialIcon(device));
}

ThermoregulationController::Device* ThermoregulationController::thermoDevice(int deviceId) const
{
    // The cast relies on m_devices holding only Device objects, which are the only ones
    // loadDevices adds.
    return static_cast<Device*>(getDeviceById(deviceId));
}

void ThermoregulationController::updateUIforDevice(BaseDevice* base)
{
    const auto* device = static_cast<const Device*>(base);
    ThermoregulationDeviceIcons icons(*this);
    // The state icon is drawn first and the slider last. Ring and favourite buttons are only
    // refreshed once the device's status is known.
    icons.drawState(device);
    if (device->isStatusKnown())
        updateUIButtonsForDevice(device);
    icons.drawSlider(device);
}

void ThermoregulationController::settingsChanged(const Devices::GuiProperties&)
{
    // The central content is only replaced while this page is shown. Every device is then redrawn,
    // since the temperature unit may have changed.
    if (isCurrentPage())
        setCentralContent();
    for (BaseDevice* device : std::as_const(m_devices))
        updateUIforDevice(device);
}

void ThermoregulationController::setCentralContent()
{
    // The central image is the Fahrenheit or the Celsius symbol, chosen by the current unit
    // setting.
    navigationControl()->setCentralContent(
        ThemeProvider::getRendererFor(isFahrenheit() ? ThemeProvider::FAHRENHEIT : ThemeProvider::CELSIUS), QString());
}

void ThermoregulationController::closeConfiguration()
{
    // The base closes the windows without telling each close apart.
    for (FavoriteWindow* window : favorites())
        unregisterFavoriteControl(window->favoriteControl());
    BaseController::closeConfiguration();
    // Reset after the base closes, so no device counts as open once the configuration is gone.
    m_openDeviceId = 0;
}

void ThermoregulationController::updateControlsCache()
{
    BaseController::updateControlsCache();
    // Shown, a ring is refreshed with the carousel it sits on; one not built
    // yet will be built with the new theme.
    for (const CommandRing* ring : {&m_ring1, &m_ring2}) {
        // A ring that is on a scene or not built yet needs nothing here. Only a built ring that is
        // not shown is refreshed by hand.
        if (ring->isBuilt() && !ring->control()->scene())
            ring->control()->updateCachedData();
    }
}

// --- Page, rings and commands ---------------------------------------------

bool ThermoregulationController::openPage()
{
    // Closed first: the favourite marks read the icons' ids as devices.
    m_openDeviceId = 0;
    // The open command and the command icons go with the open device, so that a command id is not
    // taken for a device id later.
    m_openCommand.clear();
    m_commandIcons.clear();
    Gadgets::NavigationControl* navigation = navigationControl();
    navigation->setIcons(updateIconsWithFavorites(deviceIcons().all()), false);
    setCentralContent();
    navigation->setCurrentPageId(TERMO_PAGE_ID);
    if (Gadgets::NavigationLabels* labels = navigation->labels()) {
        labels->setLabelsRefreshButtonsVisible(true);
        labels->setCanEditLabels(true);
    }
    if (navigationWindow() && navigationWindow()->navigationContainer())
        navigationWindow()->navigationContainer()->setElementsSuffix(ThemeProvider::THERMOREGULATION);
    // -1 is passed wherever no device ring stays open, as in clearCommandControls and the back
    // button.
    updateSliders(-1);
    return true;
}

ThermoregulationController::Device* ThermoregulationController::openBasicAirConditioner() const
{
    Device* device = thermoDevice(m_openDeviceId);
    // Null both when no device is open and when the open device is not a basic air conditioner.
    return device && device->deviceType() == BASIC_AIR_CONDITIONER ? device : nullptr;
}

bool ThermoregulationController::handleNavigationIconClicked(const NavigationIcon& icon, int segmentIndex, bool)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!navigation)
        return false;
    // With no page shown, only the click on this page's own icon is handled, and it opens the
    // page.
    if (navigation->currentPageId() == 0)
        return icon.id() == TERMO_PAGE_ID && openPage();
    if (navigation->currentPageId() != TERMO_PAGE_ID)
        return false;
    // While a basic air conditioner's commands are shown, every icon is one
    // of its commands, whatever device id the command's id may equal.
    if (openBasicAirConditioner() && !m_commandIcons.isEmpty())
        return handleBasicCommandClick(icon, segmentIndex);
    // An icon id found among the device icons is a device. Clicking the open device again while
    // its ring is shown closes the rings and resets the open device.
    if (indexOfIcon(icon.id()) >= 0) {
        if (icon.id() == m_openDeviceId && navigation->commandControl1()) {
            clearCommandControls();
            return true;
        }
        return handleDeviceClick(icon, segmentIndex);
    }
    // Any other icon is only tried as a command while a device is open. handleBasicCommandClick
    // still refuses unless that device is a basic air conditioner.
    return m_openDeviceId != 0 && handleBasicCommandClick(icon, segmentIndex);
}

bool ThermoregulationController::handleDeviceClick(const NavigationIcon& icon, int segmentIndex)
{
    Device* device = thermoDevice(icon.id());
    if (!device)
        return false;
    // A basic air conditioner opens no ring. Its commands replace the devices on the carousel
    // instead.
    if (device->deviceType() == BASIC_AIR_CONDITIONER) {
        m_openDeviceId = device->id();
        showBasicAirConditionerCommands(device);
        return true;
    }
    const ButtonList buttons = Buttons::getDeviceButtons(device);
    // With an unknown status or no buttons, the rings close and no device stays open, but the
    // click still counts as handled.
    if (!device->isStatusKnown() || buttons.isEmpty()) {
        clearCommandControls();
        return true;
    }
    Gadgets::NavigationControl* navigation = navigationControl();
    m_openDeviceId = device->id();
    // The first ring is filled beside the clicked segment. The second ring and m_openCommand are
    // cleared because they belonged to the ring shown before.
    CommandRing::fillBesideIcon(m_ring1.control(), *navigation, segmentIndex, buttons);
    navigation->closeCommandControl2();
    m_openCommand.clear();
    navigation->setCommandControl1(m_ring1.control(), segmentIndex);
    navigation->setSelectedIcon(icon, false);
    updateSliders(segmentIndex);
    return true;
}

bool ThermoregulationController::handleBasicCommandClick(const NavigationIcon& icon, int segmentIndex)
{
    if (!openBasicAirConditioner())
        return false;
    Gadgets::NavigationControl* navigation = navigationControl();
    // The command id is kept as text in m_openCommand. handleACBasicCommand1Button later gets it
    // back with toInt.
    const QString key = QString::number(icon.id());
    // The carousel closes the ring by itself too (a turn, a step, a drag):
    // the command counts as open only while its ring is.
    if (m_openCommand == key && navigation->commandControl1Segment() >= 0) {
        navigation->closeCommandControl1();
        m_openCommand.clear();
        return true;
    }
    // Every command opens the same basic buttons. Which command the START button runs comes only
    // from m_openCommand.
    navigation->setSelectedIcon(icon, false);
    CommandRing::fillBesideIcon(m_ring1.control(), *navigation, segmentIndex, Buttons::getACBasicButtons());
    navigation->setCommandControl1(m_ring1.control(), segmentIndex);
    m_openCommand = key;
    return true;
}

void ThermoregulationController::showBasicAirConditionerCommands(Device* device)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    // The rings close before the icons are swapped, since a ring opened beside a device icon would
    // no longer match the carousel.
    navigation->clearCommandControls();
    m_openCommand.clear();
    m_commandIcons.show(device);
    // From here on, the carousel's icon ids are command ids, not device ids.
    navigation->setIcons(updateIconsWithFavorites(m_commandIcons.icons()), false);
    navigation->setShowBackButton(true);
    // The commands have no temperature of their own.
    if (Gadgets::NavigationLabels* labels = navigation->labels())
        labels->hideAllSliders();
}

bool ThermoregulationController::handleBackButtonClicked()
{
    Gadgets::NavigationControl* navigation = navigationControl();
    // The back button only acts on this page while a device is open. Otherwise it returns false
    // and leaves the click unhandled here.
    if (!navigation || navigation->currentPageId() != TERMO_PAGE_ID || !thermoDevice(m_openDeviceId))
        return false;
    navigation->clearCommandControls();
    // Closed first: the favourite marks read the icons' ids as devices.
    m_openDeviceId = 0;
    m_openCommand.clear();
    m_commandIcons.clear();
    navigation->setIcons(updateIconsWithFavorites(deviceIcons().all()), false);
    navigation->setShowBackButton(false);
    updateSliders(-1);
    return true;
}

void ThermoregulationController::clearCommandControls()
{
    if (Gadgets::NavigationControl* navigation = navigationControl()) {
        navigation->clearCommandControls();
        navigation->showLabels();
    }
    // The open device and command are reset even when there is no navigation control.
    m_openDeviceId = 0;
    m_openCommand.clear();
    updateSliders(-1);
}

void ThermoregulationController::onCommand1ElementClick(Gadgets::SvgElement* element)
{
    Device* device = thermoDevice(m_openDeviceId);
    if (!device)
        return;
    const QString id = m_ring1.control()->getButtonId(element);
    // Clicking the button whose second ring is open closes that ring again.
    if (!m_openCommand.isEmpty() && id == m_openCommand) {
        navigationControl()->closeCommandControl2();
        m_openCommand.clear();
        return;
    }
    // The device type decides what a first-ring button does. ZONE_4 sends at once, and basic air
    // conditioners act only on START. ZONE_99 and advanced air conditioners open a second ring.
    switch (device->deviceType()) {
    case ZONE_4:
        handleZone4Command1Button(id, device);
        break;
    case ZONE_99:
        handleZone99Command1Button(id, device);
        break;
    case BASIC_AIR_CONDITIONER:
        // The command id comes back from m_openCommand. When it is empty, toInt gives 0.
        handleACBasicCommand1Button(id, device, m_openCommand.toInt());
        break;
    case ADVANCED_AIR_CONDITIONER:
        handleACAdvancedCommand1Button(id, device);
        break;
    default:
        break;
    }
}

void ThermoregulationController::onCommand2ElementClick(Gadgets::SvgElement* element)
{
    Device* device = thermoDevice(m_openDeviceId);
    if (!device)
        return;
    const QString id = m_ring2.control()->getButtonId(element);
    // Only ZONE_99 devices and advanced air conditioners have second-ring buttons.
    if (device->deviceType() == ZONE_99)
        handleZone99Command2Button(id, device);
    else if (device->deviceType() == ADVANCED_AIR_CONDITIONER)
        handleACAdvancedCommand2Button(id, device);
}

void ThermoregulationController::openSecondRing(const QString& id, const ButtonList& buttons)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (buttons.isEmpty() || !navigation)
        return;
    // The second ring's segment parity is matched to the first ring's. When the first ring uses
    // even segments, useEven is true for an even button count; otherwise it is true for an odd
    // count. Example: with odd first-ring segments and 3 buttons, evenCount is false, so useEven
    // is true.
    const bool evenCount = buttons.size() % 2 == 0;
    const bool useEven = m_ring1.control()->usesEvenSegments() ? evenCount : !evenCount;
    CommandRing::fillBesideButton(m_ring2.control(), *navigation, *m_ring1.control(), id, useEven, buttons);
    m_ring1.control()->setSelectedButton(id);
    navigation->setCommandControl2(m_ring2.control());
    // Recorded so that a second click on the same first-ring button closes this ring in
    // onCommand1ElementClick.
    m_openCommand = id;
}

void ThermoregulationController::handleZone4Command1Button(const QString& id, Device* device)
{
    if (PravikDriver::OpenDriver* driver = commandDriver(device, id))
        ThermoregulationCommands::setFanSpeed(id, ownAddress(device), *driver);
}

void ThermoregulationController::handleZone99Command1Button(const QString& id, Device* device)
{
    openSecondRing(id, Buttons::getZone99SecondLevelButtons(id, device));
}

void ThermoregulationController::handleACAdvancedCommand1Button(const QString& id, Device* device)
{
    openSecondRing(id, Buttons::getACAdvancedSecondLevelButtons(id, device));
}

void ThermoregulationController::handleZone99Command2Button(const QString& id, Device* device)
{
    PravikDriver::OpenDriver* driver = commandDriver(device, id);
    if (!driver)
        return;
    // The same id goes to both calls. Each one ignores ids that are not its own, so a fan button
    // sends a speed and a status button sends a status.
    ThermoregulationCommands::setFanSpeed(id, ownAddress(device), *driver);
    double setpoint = device->setpointTemperature();
    // The setpoint is rounded to a step of 10 to the power of minus the precision before a manual
    // status sends it. For example, precision 1 gives a step of 0.1.
    if (device->valuePrecision() != Device::PRECISION_UNSPECIFIED)
        setpoint = Utilities::MathTools::round(setpoint, std::pow(10.0, -device->valuePrecision()));
    ThermoregulationCommands::setZoneStatus(id, setpoint, *driver, device);
}

void ThermoregulationController::handleACAdvancedCommand2Button(const QString& id, Device* device)
{
    if (PravikDriver::OpenDriver* driver = commandDriver(device, id)) {
        ThermoregulationCommands::setAirConditionerState(id, *driver, device);
        // Redrawn at once, since setAirConditionerState has already written the new mode, speed
        // and swing into the device.
        updateUIforDevice(device);
    }
}

void ThermoregulationController::handleACBasicCommand1Button(const QString& id, Device* device, int commandId)
{
    // Only the START button does anything for a basic air conditioner's command.
    if (id != Buttons::START_BUTTON_ID)
        return;
    // The command may have left the project after its ring opened. In that case a warning is
    // logged and nothing is sent.
    if (!device->hasCommandWithId(commandId)) {
        ThermoregulationStateReader::warn(device, QStringLiteral("command %1").arg(commandId),
                                          QStringLiteral("no longer in the project, nothing sent"));
        return;
    }
    if (PravikDriver::OpenDriver* driver = commandDriver(device, id))
        ThermoregulationCommands::runCommand(commandId, *driver, device);
}

void ThermoregulationController::onSliderValueChanged(int segment)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!navigation || navigation->currentPageId() != TERMO_PAGE_ID || !navigation->labels())
        return;
    const int position = navigation->getIconIndexBySegment(segment);
    // The slider's segment must map to a device icon. Sliders are ignored while a basic air
    // conditioner's commands are on the carousel.
    if (position < 0 || position >= deviceIcons().count() || (openBasicAirConditioner() && !m_commandIcons.isEmpty()))
        return;
    setDeviceTemperature(deviceIcons().at(position).id(), navigation->labels()->sliderValue(segment));
}

void ThermoregulationController::setDeviceTemperature(int deviceId, double value)
{
    Device* device = thermoDevice(deviceId);
    // Only ZONE_99 devices and advanced air conditioners take a temperature. Other types return
    // without looking up a driver.
    if (!device || (device->deviceType() != ZONE_99 && device->deviceType() != ADVANCED_AIR_CONDITIONER))
        return;
    PravikDriver::OpenDriver* driver = commandDriver(device, QStringLiteral("temperature"));
    if (!driver)
        return;
    if (device->deviceType() == ZONE_99) {
        // A zone's value is rounded to the device's step on the way to Celsius, while an air
        // conditioner's value is only converted. Both are then clamped to the device's setpoint
        // range.
        const double celsius = actualTemperatureToRoundedCelsius(value, device->valueStep());
        ThermoregulationCommands::setZoneSetpoint(ThermoregulationStateReader::clampedSetpoint(device, celsius), *driver,
                                                  device);
    } else {
        const double celsius = actualTemperatureToCelsius(value);
        ThermoregulationCommands::setAirConditionerSetpoint(ThermoregulationStateReader::clampedSetpoint(device, celsius),
                                                            *driver, device);
    }
}

QString ThermoregulationController::ownAddress(const Device* device)
{
    // The own address uses the type derived from the device type, while zoneAddress always uses
    // ZoneText. Both are send addresses.
    return getAddressText(device->address(), getAddressDeviceType(device->deviceType()), Address::Send);
}

QString ThermoregulationController::zoneAddress(const Device* device)
{
    return getAddressText(device->address(), Address::ZoneText, Address::Send);
}

PravikDriver::OpenDriver* ThermoregulationController::commandDriver(const Device* device, const QString& command) const
{
    // Every command path gets its driver here, so a device whose gateway has no driver logs one
    // warning naming the command and sends nothing.
    PravikDriver::OpenDriver* driver = getDriver(device->serverId());
    if (!driver)
        ThermoregulationStateReader::warn(device, command, QStringLiteral("its gateway has no driver, nothing sent"));
    return driver;
}

// --- Status requests, messages and timers ---------------------------------

QList<ThermoregulationController::Device*> ThermoregulationController::thermoregulationDevices() const
{
    QList<Device*> devices;
    // The cast holds because loadDevices only adds Device objects.
    for (BaseDevice* device : std::as_const(m_devices))
        devices.append(static_cast<Device*>(device));
    return devices;
}

void ThermoregulationController::updateDeviceStatus(BaseDevice* device)
{
    // A fresh helper is built for each call, with this controller as its context.
    ThermoregulationStatusRequests(*this).refreshDevice(static_cast<Device*>(device));
}

void ThermoregulationController::updateStatus(int serverId)
{
    ThermoregulationStatusRequests(*this).refreshGateways(serverId);
}

void ThermoregulationController::temperatureMessageReceived(const PravikDriver::OpenDriver* driver,
                                                            const TemperatureMessage& message,
                                                            const PravikDriver::Message&, bool)
{
    // Readings from drivers this controller does not know are dropped.
    if (isKnownDriver(driver))
        ThermoregulationGatewayMessages(*this).applyReading(driver, message);
}

void ThermoregulationController::messageReceived(const PravikDriver::Driver* driver,
                                                 const PravikDriver::Message& first,
                                                 const PravikDriver::Message& second, bool pushed)
{
    const auto* openDriver = qobject_cast<const PravikDriver::OpenDriver*>(driver);
    // Only answers from a known OpenDriver are followed. Pushed messages and other driver kinds
    // are ignored here.
    if (!pushed && openDriver && isKnownDriver(openDriver))
        ThermoregulationGatewayMessages(*this).followAnswer(openDriver, first, second);
}

void ThermoregulationController::onUpdateStatusTimerTick(int deviceId, int type)
{
    Device* device = thermoDevice(deviceId);
    PravikDriver::OpenDriver* driver = device ? getDriver(device->serverId()) : nullptr;
    if (!driver)
        return;
    // A Setpoint tick asks for the zone setpoint, and any other type asks for the zone status.
    // Both go to the device's own address.
    if (type == ThermoregulationStatusTimers::Setpoint)
        driver->requestZoneSetpointTemperature(ownAddress(device));
    else
        driver->requestTemperatureZoneStatus(ownAddress(device));
}

void ThermoregulationController::clearUpdateTimers()
{
    m_timers->clear();
}

void ThermoregulationController::updateUIButtonsForDevice(const Device* device)
{
    const QList<FavoriteControl*> favorites = m_favorites->controlsOf(device->id());
    QList<CommandControl*> rings;
    Gadgets::NavigationControl* navigation = navigationControl();
    // The open rings are only refreshed when this device is the one they were opened for.
    if (navigation && device->id() == m_openDeviceId) {
        if (navigation->commandControl1())
            rings.append(m_ring1.control());
        if (navigation->commandControl2())
            rings.append(m_ring2.control());
    }
    // Nothing is redrawn when the device has neither an open ring nor a favourite.
    if (!rings.isEmpty() || !favorites.isEmpty())
        updateAllPossibleCommandIcons(rings, favorites, device);
}

void ThermoregulationController::updateAllPossibleCommandIcons(const QList<CommandControl*>& commandControls,
                                                               const QList<FavoriteControl*>& favoriteControls,
                                                               const Device* device)
{
    // Each button icon of the device is pushed to every open ring and every favourite of that
    // device.
    for (const auto& [id, icon] : Buttons::allCommandIcons(device)) {
        for (CommandControl* ring : commandControls)
            ring->setButtonIcon(id, icon);
        for (FavoriteControl* favorite : favoriteControls)
            favorite->setCommandControlButtonIcon(id, icon);
    }
}

// --- Basic air-conditioner commands, favourites, settings and keys ---------

int ThermoregulationController::getDeviceIdFromUniquieId(int uniqueId) const
{
    // While a basic air conditioner is open, a unique id is a command id, so the device is the
    // open one and the command is the sub-device. Otherwise the id is the device's, and the
    // sub-device is 0.
    return openBasicAirConditioner() ? m_openDeviceId : uniqueId;
}

int ThermoregulationController::getSubDeviceIdFromUniquieId(int uniqueId) const
{
    return openBasicAirConditioner() ? uniqueId : 0;
}

NavigationIcon ThermoregulationController::getIconByIndex(int index) const
{
    // Indices inside the command list give command icons, while the page shows them. Every other
    // index goes to the base.
    if (openBasicAirConditioner() && index >= 0 && index < m_commandIcons.icons().size())
        return m_commandIcons.icons().at(index);
    return BaseController::getIconByIndex(index);
}

bool ThermoregulationController::canAddFavoriteFor(int deviceId, int subDeviceId) const
{
    const Device* device = thermoDevice(deviceId);
    // A sub-device favourite needs an existing command. A device favourite is allowed for any type
    // except a basic air conditioner.
    if (subDeviceId != 0)
        return device && device->hasCommandWithId(subDeviceId);
    return device && device->deviceType() != BASIC_AIR_CONDITIONER;
}

NavigationIcon ThermoregulationController::getIconForSubDevice(int deviceId, int subDeviceId) const
{
    const Device* device = thermoDevice(deviceId);
    // An unknown device or command falls back to the device's own icon, if it has one.
    if (!device || !device->hasCommandWithId(subDeviceId))
        return getIconByIndex(indexOfIcon(deviceId));
    return ThermoregulationCommandIcons::iconFor(device, subDeviceId);
}

bool ThermoregulationController::handleRequestOriginalIcons()
{
    if (!isCurrentPage() || !openBasicAirConditioner())
        return BaseController::handleRequestOriginalIcons();
    // The command icons are shown again in their current order, with their favourite marks.
    navigationControl()->setIcons(updateIconsWithFavorites(m_commandIcons.icons()), true);
    return true;
}

bool ThermoregulationController::handleIconsReordered()
{
    Device* device = openBasicAirConditioner();
    // Device icons are reordered by the base. An open basic air conditioner on a hidden page makes
    // this return false.
    if (!device)
        return BaseController::handleIconsReordered();
    if (!isCurrentPage())
        return false;
    // The carousel's order becomes the device's command order and is saved at once.
    const QList<int> order = m_commandIcons.reorder(navigationControl()->icons());
    device->setCommandsOrder(order);
    saveSettings();
    return true;
}

void ThermoregulationController::setDeviceIconName(int deviceId, int subDeviceId, const QString& name)
{
    const Device* device = thermoDevice(deviceId);
    if (subDeviceId < 1 && openBasicAirConditioner() && !m_commandIcons.isEmpty()) {
        // The carousel shows the commands, whose ids may equal the device's:
        // the device's icon takes the name for when the page shows it again.
        deviceIcons().setStoredIconName(deviceId, name);
        // The carousel is left as it is, since it is showing commands.
        return;
    }
    // Device names of other types, and the basic air conditioner's own name, go to the base.
    if (!device || device->deviceType() != BASIC_AIR_CONDITIONER || subDeviceId < 1) {
        BaseController::setDeviceIconName(deviceId, subDeviceId, name);
        return;
    }
    // A command's icon shows only on the carousel: updateUI would also take
    // it to the favourites of a device whose id equals the command's.
    const NavigationIcon renamed = m_commandIcons.rename(subDeviceId, name);
    // An id of 0 means that no shown icon had this command. The carousel is only updated while
    // this device's commands are on the current page.
    if (renamed.id() != 0 && isCurrentPage() && openBasicAirConditioner() == device)
        navigationControl()->updateIcon(updateIconsWithFavorites({renamed}).constFirst());
}

void ThermoregulationController::handleTextChanged(int deviceId, int subDeviceId, const QString& text,
                                                   bool& canChange)
{
    Device* device = thermoDevice(deviceId);
    if (!device || subDeviceId < 1) {
        // A device's own name, as on every page.
        BaseController::handleTextChanged(deviceId, subDeviceId, text, canChange);
        return;
    }
    // An empty name gives the command back the project's.
    device->setCommandText(subDeviceId, text);
    // The name is read back from the device, so an empty text shows the project's name.
    // saveSettings then stores the order and the custom names.
    setDeviceName(deviceId, subDeviceId, device->getCommandText(subDeviceId));
    canChange = true;
    saveSettings();
}

void ThermoregulationController::fillSettingsForDevice(Devices::UserDeviceSettings& settings, int pageId,
                                                       const BaseDevice* base)
{
    // The command order and custom names of a basic air conditioner are added to the settings
    // beside what the base stores for every device.
    if (base->deviceType() == BASIC_AIR_CONDITIONER)
        ThermoregulationCommandIcons::fillSettings(settings, pageId, static_cast<const Device*>(base));
    BaseController::fillSettingsForDevice(settings, pageId, base);
}

void ThermoregulationController::loadSettingsForDevice(const Devices::UserDeviceSettings& settings, int pageId,
                                                       BaseDevice* base)
{
    if (base->deviceType() == BASIC_AIR_CONDITIONER) {
        auto* device = static_cast<Device*>(base);
        // Each command that got a stored name is also renamed through setDeviceName, so its icon
        // and favourites show it.
        for (int id : ThermoregulationCommandIcons::loadSettings(settings, pageId, device))
            setDeviceName(device->id(), id, device->getCommandText(id));
    }
    BaseController::loadSettingsForDevice(settings, pageId, base);
}

void ThermoregulationController::initializeFavorite(FavoriteWindow* window)
{
    // The control is set up before it is registered, so updates reach a prepared control.
    initializeFavorite(window->favoriteControl(), window->deviceId());
    registerFavoriteControl(window->deviceId(), window->favoriteControl());
}

void ThermoregulationController::handleFavoriteElementClick(FavoriteWindow* window, Gadgets::SvgElement* element)
{
    FavoriteControl* control = window->favoriteControl();
    if (!element || !control)
        return;
    // Close and refresh keep the base behaviour. Other elements go to the favourites helper, with
    // a sub-device below 0 raised to 0.
    if (element == control->closeButton() || element == control->refreshButton()) {
        BaseController::handleFavoriteElementClick(window, element);
        return;
    }
    handleFavoriteElementClick(control, window->deviceId(), qMax(0, window->subDeviceId()), element);
}

void ThermoregulationController::handleFavoriteSliderChanged(FavoriteWindow* window)
{
    handleFavoriteSliderChanged(window->favoriteControl(), window->deviceId());
}

void ThermoregulationController::handleFavoriteClose(FavoriteWindow* window)
{
    unregisterFavoriteControl(window->favoriteControl());
    BaseController::handleFavoriteClose(window);
}

void ThermoregulationController::initializeFavorite(FavoriteControl* control, int deviceId)
{
    const Device* device = thermoDevice(deviceId);
    if (!control || !device)
        return;
    control->setSliderVisible(device->hasSliderValue());
    // The device keeps its range and step in Celsius, and they are converted to the displayed unit
    // for the slider.
    control->setSliderValueBounds(celsiusToActualTemperature(device->valueMinimum()),
                                  celsiusToActualTemperature(device->valueMaximum()),
                                  celsiusToActualStep(device->valueStep()));
    control->setHideSliderOnCollapse(true);
}

void ThermoregulationController::handleFavoriteSliderChanged(FavoriteControl* control, int deviceId)
{
    if (control)
        setDeviceTemperature(deviceId, control->sliderValue());
}

void ThermoregulationController::handleFavoriteElementClick(FavoriteControl* control, int deviceId, int subDeviceId,
                                                            Gadgets::SvgElement* element)
{
    m_favorites->handleElementClick(control, deviceId, subDeviceId, element);
}

void ThermoregulationController::registerFavoriteControl(int deviceId, FavoriteControl* control)
{
    m_favorites->registerControl(deviceId, control);
}

void ThermoregulationController::unregisterFavoriteControl(FavoriteControl* control)
{
    m_favorites->unregisterControl(control);
}

bool ThermoregulationController::isKeyAllowed(const QKeyEvent* event) const
{
    const Gadgets::NavigationControl* navigation = navigationControl();
    const Gadgets::NavigationLabels* labels = navigation ? navigation->labels() : nullptr;
    // Up and Down are withheld from the base only while the labels are visible and not fully
    // transparent. All other keys always pass.
    if (!labels || !labels->isVisible() || navigation->labelsOpacity() <= 0)
        return true;
    return event->key() != Qt::Key_Up && event->key() != Qt::Key_Down;
}

void ThermoregulationController::handleKeyPress(const QKeyEvent* event)
{
    if (!isKeyAllowed(event))
        return;
    const Gadgets::NavigationControl* navigation = navigationControl();
    // Which rings are open is read before the base handles the key, because the base's Escape
    // closes one of them.
    const bool firstRingOpen = navigation && navigation->commandControl1();
    const bool secondRingOpen = navigation && navigation->commandControl2();
    BaseController::handleKeyPress(event);
    if (event->key() == Qt::Key_Escape)
        forgetRingClosedByEscape(firstRingOpen, secondRingOpen);
}

// Escape closes the carousel's inner ring, else its outer one, without
// asking this controller: what it holds open must follow, or the next click
// on the same button or command would close what is already closed.
void ThermoregulationController::forgetRingClosedByEscape(bool firstRingOpen, bool secondRingOpen)
{
    if (!firstRingOpen)
        return;
    m_openCommand.clear();
    // A basic air conditioner's commands stay on the carousel.
    if (secondRingOpen || openBasicAirConditioner())
        return;
    // Only a device ring that was alone has closed here, so no device stays open and the sliders
    // return to their default state.
    m_openDeviceId = 0;
    updateSliders(-1);
}

void ThermoregulationController::handleKeyRelease(const QKeyEvent* event)
{
    // Key releases are filtered by the same rule as key presses, so the base never gets a release
    // without its press.
    if (isKeyAllowed(event))
        BaseController::handleKeyRelease(event);
}

} // namespace Corvane::Sentrel::Controllers
