/*
 * Runs the load-management page for devices of the load family. Each load gets a navigation icon,
 * a framed data window in the carousel, and optionally a hidden data window beside its favourite.
 * A command ring beside the selected icon, and the favourite's buttons, force or release the
 * load's actuator through the gateway driver. Gateway messages update the load's forced, enabled,
 * power and counter data, then redraw its icon, buttons and data windows. Automatic instant-power
 * updates are requested only for loads of the info type while the page or a favourite shows them.
 * Their started state follows the gateway's replies.
 */
#include "pages/energy/LoadManagementController.h"

#include "windows/CarouselController.h"
#include "pagekit/CommandRing.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"
#include "time/Clock.h"

#include "controls/IconRenderer.h"
#include "devices/Configuration.h"
#include "devices/DeviceEnums.h"
#include "devices/LoadDevice.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/StringConsts.h"
#include "energy/LoadManagementDataControl.h"
#include "favorite/FavoriteControl.h"
#include "frame/SvgWindowFrame.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/UserMessages/LoadManagementMessage.h"
#include "controls/SvgContentButton.h"
#include "text/TextLabel.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::LoadDevice;
using Gadgets::CommandControl;
using Gadgets::LoadManagementDataControl;
using Gadgets::SvgControlObject;
using Gadgets::SvgWindowFrame;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;
using PravikDriver::UserMessages::LoadManagementMessage;

// Button ids are shared by the ring and the favourite buttons. handleButtonClick and
// onCommandElementClick compare the clicked id against them.
const QString LoadManagementController::CONTROLLED_BUTTON_ID = QStringLiteral("CONTROLLED");
const QString LoadManagementController::UNCONTROLLED_BUTTON_ID = QStringLiteral("UNCONTROLLED");
const QString LoadManagementController::ON_BUTTON_ID = QStringLiteral("ON");
const QString LoadManagementController::INFO_BUTTON_ID = QStringLiteral("INFO");
// Every load data control gets this id, in the carousel and beside favourites alike.
const QString LoadManagementController::LOAD_MANAGEMENT_DATA_CONTROL_ID = QStringLiteral("load");

namespace {

// loadDevices accepts a device only if its properties are load properties and its family code
// equals this.
const int LOAD_FAMILY = 11;
// Only loads of this device type support the info view, fetch counters and get automatic updates.
const int LOAD_WITH_INFO = 18002;
const int INSTANT_ENERGY_TYPE = 1;
// Sent as the update period to start or stop automatic updates. The gateway echoes it back in its
// auto-update-state answer, which applyMessage checks.
const int UPDATE_PERIOD_START = 255;
const int UPDATE_PERIOD_STOP = 0;
// User actions request updates with USER_PRIORITY. Stopping on close or quit uses QUIET_PRIORITY.
const int USER_PRIORITY = 1;
const int QUIET_PRIORITY = 0;
// convertedValue divides watts and watt hours by this to show kW and kWh.
const double WATTS_PER_KILOWATT = 1000.0;

// Message types of load answers.
const int AUTO_UPDATE_STATE = 1;
const int INSTANT_POWER = 2;
const int LOAD_STATUS = 9;
const int LOAD_COUNTER = 10;
// Load status fields.
const int FIELD_SET = 1;
const int FIELD_CLEAR = 2;

// Builds an icon with no text and id 0 from the theme renderer, used as a command button.
NavigationIcon buttonIcon(const QString& renderer, NavigationIcon::State state = NavigationIcon::Normal)
{
    NavigationIcon icon(Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(renderer), {}), QString(), 0);
    icon.setState(state);
    return icon;
}

// Disabled for a disabled load. Otherwise Active while forced, so exactly one of the controlled
// and uncontrolled buttons is highlighted.
NavigationIcon controlledIcon(const LoadDevice* load)
{
    if (!load->isEnabled())
        return buttonIcon(ThemeProvider::LOAD_CONTROLLED, NavigationIcon::Disabled);
    return buttonIcon(ThemeProvider::LOAD_CONTROLLED, load->isForced() ? NavigationIcon::Active : NavigationIcon::Normal);
}

// The mirror of controlledIcon: Active while the load is not forced.
NavigationIcon uncontrolledIcon(const LoadDevice* load)
{
    if (!load->isEnabled())
        return buttonIcon(ThemeProvider::LOAD_UNCONTROLLED, NavigationIcon::Disabled);
    return buttonIcon(ThemeProvider::LOAD_UNCONTROLLED,
                      load->isForced() ? NavigationIcon::Normal : NavigationIcon::Active);
}

// The On button is Disabled while the load is enabled, and Normal while it is not.
NavigationIcon onIcon(const LoadDevice* load)
{
    return buttonIcon(ThemeProvider::ON, load->isEnabled() ? NavigationIcon::Disabled : NavigationIcon::Normal);
}

// Returns null when the object is not an SvgWindowFrame or its main control is not a load data
// control.
LoadManagementDataControl* mainControlOf(const SvgControlObject* frame)
{
    const auto* windowFrame = qobject_cast<const SvgWindowFrame*>(frame);
    return windowFrame ? qobject_cast<LoadManagementDataControl*>(windowFrame->mainControl()) : nullptr;
}

// Returns the key of the first frame whose main control is the given control. Returns -1 for a
// null control or when no frame matches.
int deviceIdOfMainControl(const BaseDataControlsController::DataControlMap& frames, const SvgControlObject* control)
{
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        if (control && mainControlOf(it.value()) == control)
            return it.key();
    return -1;
}

// A counter the gateway reported: it always gives the counter's start.
bool isCounterKnown(const LoadDevice::CounterData& counter)
{
    return counter.since.isValid();
}

// Counters 1 and 2 are always requested together.
void requestCounters(PravikDriver::OpenDriver* driver, const QString& address)
{
    driver->requestLoadCounter(address, 1);
    driver->requestLoadCounter(address, 2);
}

// A field of a load status: set, clear, or not given (the flag stays).
void applyField(int field, bool& flag)
{
    // Any field value other than set or clear keeps the flag's previous value.
    if (field == FIELD_SET)
        flag = true;
    else if (field == FIELD_CLEAR)
        flag = false;
}

} // namespace

// The callback handed to the ring connects its element clicks, so every ring press reaches
// onCommandElementClick with m_commandDevice as the target.
LoadManagementController::LoadManagementController(NavigationWindow* window)
    : BaseDataControlsController(window)
    , m_ring(navigationControl(), [this](CommandControl* ring) {
        connect(ring, &CommandControl::elementClick, this, &LoadManagementController::onCommandElementClick);
    })
{
}

LoadManagementController::~LoadManagementController() = default;

int LoadManagementController::controlledPageId() const
{
    return LOAD_MANAGEMENT_PAGE_ID;
}

Devices::ConfigPage::PageType LoadManagementController::controlledPageType() const
{
    return Devices::ConfigPage::PageType(18000);
}

PravikDriver::Address::DeviceType LoadManagementController::defaultDeviceType() const
{
    return PravikDriver::Address::Load;
}

QString LoadManagementController::elementsSuffix() const
{
    return ThemeProvider::LOAD_MANAGEMENT;
}

LoadDevice* LoadManagementController::load(int deviceId) const
{
    return static_cast<LoadDevice*>(getDeviceById(deviceId));
}

int LoadManagementController::loadDevices(const Devices::Configuration* configuration)
{
    // The windows read the devices, and hiding the carousel calls back into
    // this controller: they go before the devices.
    clearControls();
    clearDevices();
    // The new devices all count as not started until the gateway confirms a start. The closed flag
    // is reset so automatic updates can start again.
    m_autoUpdateStarted.clear();
    m_commandDevice = 0;
    m_configurationClosed = false;
    if (configuration) {
        for (const Devices::BaseDeviceProperties* properties : configuration->devices()) {
            const auto* loadProperties = dynamic_cast<const Devices::LoadDeviceProperties*>(properties);
            // A device needs both load properties and the load family code. Any other device of
            // the project is skipped.
            if (!loadProperties || properties->familyCode() != LOAD_FAMILY)
                continue;
            auto* device = new LoadDevice(*loadProperties, configuration->getServerForDevice(properties->id()));
            // A new load is unknown until its first gateway message, so its icon starts
            // Uninitialized.
            device->setStatusKnown(false);
            m_devices.append(device);
        }
    }
    updateNavigationIcons();
    // The count returned is the number of loads created, which may be 0 without a configuration.
    return int(m_devices.size());
}

// A carousel frame closes the whole carousel. In full screen its resize handle starts hidden,
// matching what onFullScreen sets for existing frames.
SvgControlObject* LoadManagementController::createDataControl(BaseDevice* device)
{
    SvgWindowFrame* frame = createDataFrame(static_cast<const LoadDevice*>(device));
    connect(frame, &SvgWindowFrame::resizeRequested, this, &BaseDataControlsController::onCarouselControlResizeRequest);
    if (navigationWindow() && navigationWindow()->carouselController())
        connect(frame, &SvgWindowFrame::closeClicked, navigationWindow()->carouselController(),
                &CarouselController::hideCarousel);
    if (navigationControl() && navigationControl()->isInFullScreenMode())
        frame->setIsResizeHandleVisible(false);
    return frame;
}

// Builds the framed data window used both in the carousel and beside favourites. The frame can be
// neither moved nor resized. The control's buttons reach slots that find their load through
// sender().
SvgWindowFrame* LoadManagementController::createDataFrame(const LoadDevice* load)
{
    auto* control = new LoadManagementDataControl(ThemeProvider::getRendererFor(ThemeProvider::LOAD_MANAGEMENT_VIEW));
    control->setSupportsInfo(load->deviceType() == LOAD_WITH_INFO);
    control->setControlId(LOAD_MANAGEMENT_DATA_CONTROL_ID);
    auto* frame = new SvgWindowFrame(control, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME), nullptr);
    frame->title()->setControlId(control->titleControlId());
    frame->setIsMoveEnabled(false);
    frame->setIsResizeEnabled(false);
    frame->setResizeOrigin(SvgWindowFrame::LeftCenter);
    connect(control, &LoadManagementDataControl::titleTextChanged, frame, &SvgWindowFrame::setTitleText);
    connect(control, &LoadManagementDataControl::refreshClicked, this, &LoadManagementController::onRefreshClicked);
    connect(control, &LoadManagementDataControl::resetCounter1Clicked, this,
            &LoadManagementController::onResetCounter1Clicked);
    connect(control, &LoadManagementDataControl::resetCounter2Clicked, this,
            &LoadManagementController::onResetCounter2Clicked);
    connect(control, &LoadManagementDataControl::cycleClicked, this, &LoadManagementController::onCycleClicked);
    // The control is filled before it is returned, so it shows the load's current values when
    // first drawn.
    fillDataControl(control, load);
    return frame;
}

// Every load gets an icon with the OK renderer in the Uninitialized state. updateUIforDevice
// replaces both once the status is known.
void LoadManagementController::updateNavigationIcons()
{
    deviceIcons().clear();
    for (const BaseDevice* device : std::as_const(m_devices)) {
        NavigationIcon icon(Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::LOAD_OK), {}),
                            device->name(), device->id());
        icon.setState(NavigationIcon::Uninitialized);
        icon.setWillExpand(true);
        deviceIcons().append(icon);
    }
}

void LoadManagementController::updateDeviceStatus(BaseDevice* device)
{
    BaseDataControlsController::updateDeviceStatus(device);
    // The status is marked unknown and drawn before the request, so the icon stays Uninitialized
    // until loadManagementMessageReceived applies an answer. Without a driver it stays unknown.
    device->setStatusKnown(false);
    updateUIforDevice(device);
    if (PravikDriver::OpenDriver* driver = getDriver(device->serverId()))
        driver->requestLoadStatus(getAddressText(device->address()));
}

void LoadManagementController::updateUIforDevice(BaseDevice* device)
{
    auto* load = static_cast<LoadDevice*>(device);
    const int id = device->id();
    if (load->isStatusKnown()) {
        // With a known status, the renderer tells enabled (OK) from disabled (unplugged), and the
        // mode buttons are refreshed. The data windows are refilled in either case.
        setIcon(id, ThemeProvider::getRendererFor(load->isEnabled() ? ThemeProvider::LOAD_OK
                                                                    : ThemeProvider::LOAD_UNPLUGGED));
        setIconState(id, NavigationIcon::Normal);
        updateUIButtonsForDevice(load);
    } else {
        setIcon(id, ThemeProvider::getRendererFor(ThemeProvider::LOAD_OK));
        setIconState(id, NavigationIcon::Uninitialized);
    }
    updateDataControlForDevice(load);
}

// Refreshes the three mode buttons on every favourite of this load. The ring is refreshed only
// while it is built, open as command control 1, and serving this load.
void LoadManagementController::updateUIButtonsForDevice(const LoadDevice* load)
{
    const QList<QPair<QString, NavigationIcon>> icons{
        {CONTROLLED_BUTTON_ID, controlledIcon(load)},
        {UNCONTROLLED_BUTTON_ID, uncontrolledIcon(load)},
        {ON_BUTTON_ID, onIcon(load)},
    };
    QList<Gadgets::FavoriteControl*> favourites;
    for (FavoriteWindow* window : favorites())
        if (window->deviceId() == load->id())
            favourites.append(window->favoriteControl());
    const bool ringOpen = m_commandDevice == load->id() && navigationControl()
        && m_ring.isBuilt() && navigationControl()->commandControl1() == m_ring.control();
    QList<CommandControl*> rings;
    if (ringOpen)
        rings.append(m_ring.control());
    for (const auto& [buttonId, icon] : icons)
        updateButtonIcon(buttonId, rings, favourites, icon);
}

QList<CommandControl::ButtonData> LoadManagementController::getDeviceButtons(const LoadDevice* load) const
{
    QList<CommandControl::ButtonData> buttons;
    // The three mode buttons are offered only for loads with a central unit. The Info button is
    // always last.
    if (load->loadProperties().hasCentralUnit()) {
        buttons.append(CommandControl::ButtonData(controlledIcon(load), CONTROLLED_BUTTON_ID));
        buttons.append(CommandControl::ButtonData(uncontrolledIcon(load), UNCONTROLLED_BUTTON_ID));
        buttons.append(CommandControl::ButtonData(onIcon(load), ON_BUTTON_ID));
    }
    buttons.append(CommandControl::ButtonData(buttonIcon(ThemeProvider::LOAD_INFO), INFO_BUTTON_ID));
    return buttons;
}

// Controlled and Uncontrolled send a command only when the load's forced state would change. On
// always forces the actuator. Info sends nothing here. Nothing is sent for an unknown id or a
// server without a driver.
void LoadManagementController::handleButtonClick(const QString& buttonId, int deviceId)
{
    const LoadDevice* device = load(deviceId);
    PravikDriver::OpenDriver* driver = device ? getDriver(device->serverId()) : nullptr;
    if (!driver)
        return;
    const QString address = getAddressText(device->address());
    if (buttonId == CONTROLLED_BUTTON_ID) {
        if (!device->isForced())
            driver->forceLoadActuator(address, true);
    } else if (buttonId == UNCONTROLLED_BUTTON_ID) {
        if (device->isForced())
            driver->forceLoadActuator(address, false);
    } else if (buttonId == ON_BUTTON_ID) {
        driver->forceLoadActuator(address, true);
    }
}

void LoadManagementController::executeCommand(LoadManagementDataControl* control, DeviceCommand command)
{
    const LoadDevice* device = control ? load(getDeviceIdFromDataControl(control)) : nullptr;
    if (!device)
        return;
    // Cycle toggles between energy and money display locally, without the gateway, and only when
    // economic evaluation is enabled for the load.
    if (command == Cycle) {
        if (device->loadProperties().isEconomicEvaluationEnabled()) {
            control->setShowEconomicEvaluation(!control->showEconomicEvaluation());
            updateDataControlForDevice(device);
        }
        return;
    }
    PravikDriver::OpenDriver* driver = getDriver(device->serverId());
    if (!driver)
        return;
    const QString address = getAddressText(device->address());
    switch (command) {
    case Refresh:
        requestCounters(driver, address);
        break;
    case ResetCounter1:
        driver->resetLoadCounter(address, 1);
        break;
    case ResetCounter2:
        driver->resetLoadCounter(address, 2);
        break;
    case Cycle:
        break;
    }
}

// sender() is the data control whose button emitted the signal. Anything else casts to null, and
// executeCommand then does nothing.
void LoadManagementController::sendToSender(DeviceCommand command)
{
    executeCommand(qobject_cast<LoadManagementDataControl*>(sender()), command);
}

void LoadManagementController::onRefreshClicked()
{
    sendToSender(Refresh);
}

void LoadManagementController::onResetCounter1Clicked()
{
    sendToSender(ResetCounter1);
}

void LoadManagementController::onResetCounter2Clicked()
{
    sendToSender(ResetCounter2);
}

void LoadManagementController::onCycleClicked()
{
    sendToSender(Cycle);
}

// For example, 1500 watts shows as 1.5 kW, or as 0.3 in money at a tariff of 0.2.
double LoadManagementController::convertedValue(double watts, bool showEconomic, double tariff)
{
    return watts / WATTS_PER_KILOWATT * (showEconomic ? tariff : 1.0);
}

void LoadManagementController::updateDataControlForDevice(const LoadDevice* load)
{
    // Refills each control the base lists for this load from the load's current data.
    for (SvgControlObject* control : controls(load->id()))
        fillDataControl(static_cast<LoadManagementDataControl*>(control), load);
}

void LoadManagementController::fillDataControl(LoadManagementDataControl* control, const LoadDevice* load) const
{
    const Devices::LoadDeviceProperties& properties = load->loadProperties();
    control->setTitle(load->name());
    control->setIsEconomicEvaluationEnabled(properties.isEconomicEvaluationEnabled());
    const bool show = control->showEconomicEvaluation();
    const QString currency = Devices::StringConsts::getCurrencyString(properties.currency());
    // Power is shown per hour, the counters' energy as it is.
    const QString powerUnit = show ? Devices::StringConsts::getCurrencyRateString(properties.currency())
                                   : Devices::StringConsts::getInstantUnitString(Devices::DeviceEnums::KiloWattHour);
    // Counters are shown in kWh, or in the currency when the money view is on.
    const QString energyUnit = show ? currency : QStringLiteral("kWh");
    control->setInstantData(convertedValue(load->currentData(), show, properties.tariff()), powerUnit);
    const QList<QPair<LoadManagementDataControl::Counter, LoadDevice::CounterData>> counters{
        {LoadManagementDataControl::FirstCounter, load->counter1Data()},
        {LoadManagementDataControl::SecondCounter, load->counter2Data()},
    };
    // A counter the gateway has not reported shows as unknown, not as 0.
    for (const auto& [counter, data] : counters) {
        if (isCounterKnown(data))
            control->setCounterData(counter, data.since, convertedValue(double(data.wattHours), show, properties.tariff()),
                                    energyUnit);
        else
            control->clearCounterData(counter);
    }
    control->setUpdateTime(load->lastUpdate());
}

// Asks for both counters of an info-supporting load whenever either one is still unknown. A load
// whose counters are both known sends nothing.
void LoadManagementController::requestUnknownCounters(const LoadDevice* load)
{
    if (load->supportsInfo() && (!isCounterKnown(load->counter1Data()) || !isCounterKnown(load->counter2Data())))
        if (PravikDriver::OpenDriver* driver = getDriver(load->serverId()))
            requestCounters(driver, getAddressText(load->address()));
}

void LoadManagementController::showCarousel()
{
    // After the carousel shows, each load with a missing counter asks the gateway, so the
    // carousel's windows fill in.
    BaseDataControlsController::showCarousel();
    for (const BaseDevice* device : std::as_const(m_devices))
        requestUnknownCounters(static_cast<const LoadDevice*>(device));
}

void LoadManagementController::retitleDevice(int deviceId, const QString& name)
{
    for (SvgControlObject* control : controls(deviceId))
        static_cast<LoadManagementDataControl*>(control)->setTitle(name);
}

bool LoadManagementController::handleNavigationIconClicked(const NavigationIcon& icon, int segmentIndex,
                                                           bool generated)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!navigation)
        return false;
    // On page 0, only this page's own icon is handled, and it opens the page.
    if (navigation->currentPageId() == 0)
        return icon.id() == LOAD_MANAGEMENT_PAGE_ID && openPage();
    const int index = indexOfIcon(icon.id());
    // Icons are handled only while this page is current and the icon belongs to one of its loads.
    if (navigation->currentPageId() != LOAD_MANAGEMENT_PAGE_ID || index < 0)
        return false;
    // A second click on the load whose ring is open closes the ring and brings the labels back.
    // Any other load gets the ring beside its icon's segment.
    if (icon.id() == m_commandDevice && navigation->commandControl1()) {
        navigation->clearCommandControls();
        navigation->showLabels();
        m_commandDevice = 0;
        updateSliders(-1);
    } else if (const LoadDevice* device = load(icon.id())) {
        CommandRing::fillBesideIcon(m_ring.control(), *navigation, segmentIndex, getDeviceButtons(device));
        navigation->setSelectedIcon(icon, false);
        m_commandDevice = icon.id();
        updateSliders(segmentIndex);
        // Generated clicks fill and select, but do not install the ring as command control 1; only
        // a real click does.
        if (!generated)
            navigation->setCommandControl1(m_ring.control(), segmentIndex);
    }
    // The carousel follows the clicked load in either case.
    if (CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr)
        carousel->setCarouselCurrentIndex(index);
    navigation->setSelectedIcon(icon, false);
    return true;
}

bool LoadManagementController::openPage()
{
    Gadgets::NavigationControl* navigation = navigationControl();
    // m_pageShown lets pageChanged re-evaluate updates once, on leaving the page.
    m_pageShown = true;
    navigation->setIcons(deviceIcons().all(), false);
    navigation->setCentralContent(ThemeProvider::getRendererFor(ThemeProvider::LOAD_MANAGEMENT_SYSTEM), QString());
    // The page id is set before smartAutoUpdate, because shouldAutoUpdate decides by the current
    // page id.
    navigation->setCurrentPageId(LOAD_MANAGEMENT_PAGE_ID);
    smartAutoUpdate(USER_PRIORITY);
    if (Gadgets::NavigationLabels* labels = navigation->labels()) {
        labels->setLabelsRefreshButtonsVisible(true);
        labels->setCanEditLabels(true);
    }
    if (navigationWindow() && navigationWindow()->navigationContainer())
        navigationWindow()->navigationContainer()->setElementsSuffix(ThemeProvider::LOAD_MANAGEMENT);
    // No load has the ring open on a freshly opened page.
    m_commandDevice = 0;
    return true;
}

void LoadManagementController::onCommandElementClick(Gadgets::SvgElement* element)
{
    const QString buttonId = m_ring.control()->getButtonId(element);
    handleButtonClick(buttonId, m_commandDevice);
    // Only Info does more than send its command: it closes the ring and shows the carousel at the
    // load's window.
    if (buttonId != INFO_BUTTON_ID)
        return;
    if (navigationControl())
        navigationControl()->closeCommandControl1();
    showCarousel();
    const int index = indexOfIcon(m_commandDevice);
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    if (index >= 0 && carousel)
        carousel->setCarouselCurrentIndex(index);
}

void LoadManagementController::handleCurrentIconChanged(const NavigationIcon& icon)
{
    const LoadDevice* device = load(icon.id());
    Gadgets::NavigationControl* navigation = navigationControl();
    const int segment = navigation ? navigation->selectedSegmentIndex() : -1;
    // Does nothing without a known load or a selected segment. Otherwise the ring is refilled for
    // the new load at the selected segment.
    if (!device || segment < 0)
        return;
    CommandRing::fillBesideIcon(m_ring.control(), *navigation, segment, getDeviceButtons(device));
    m_commandDevice = icon.id();
    updateSliders(segment);
}

void LoadManagementController::handleCarouselIndexChanged(int index)
{
    BaseDataControlsController::handleCarouselIndexChanged(index);
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    // While the carousel is still moving, the ring waits; handleCarouselMovementEnded then follows
    // the final index.
    if (carousel && !carousel->moving() && index >= 0 && index < deviceIcons().count())
        handleCurrentIconChanged(deviceIcons().at(index));
}

void LoadManagementController::handleCarouselMovementEnded()
{
    BaseDataControlsController::handleCarouselMovementEnded();
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    const int index = carousel ? carousel->currentIndex() : -1;
    if (index >= 0 && index < deviceIcons().count())
        handleCurrentIconChanged(deviceIcons().at(index));
}

void LoadManagementController::initializeFavorite(FavoriteWindow* window)
{
    BaseDataControlsController::initializeFavorite(window);
    const int deviceId = window->deviceId();
    const LoadDevice* device = load(deviceId);
    if (!device)
        return;
    // One hidden data frame is made per load the first time one of its favourites opens. Its close
    // button only hides it.
    if (!favoriteDataControls().contains(deviceId)) {
        SvgWindowFrame* frame = createDataFrame(device);
        connect(frame, &SvgWindowFrame::closeClicked, this, &BaseDataControlsController::hideFavoriteDataControl);
        window->addRootControl(frame);
        frame->setVisible(false);
        setFavoriteDataControl(deviceId, frame);
    }
    // With the favourite now open, automatic updates may start even off the page.
    smartAutoUpdate(device, USER_PRIORITY);
}

void LoadManagementController::handleFavoriteElementClick(FavoriteWindow* window, Gadgets::SvgElement* element)
{
    Gadgets::FavoriteControl* favorite = window->favoriteControl();
    const int deviceId = window->deviceId();
    const LoadDevice* device = load(deviceId);
    if (device && element) {
        // A non-centre element is a command button, and Info also opens the data window. The
        // centre button hides the ring while it is expanding or expanded, and otherwise fills and
        // shows it. The base always handles the click too.
        if (element != static_cast<Gadgets::SvgElement*>(favorite->centerButton())) {
            const QString buttonId = favorite->getButtonId(element);
            handleButtonClick(buttonId, deviceId);
            if (buttonId == INFO_BUTTON_ID)
                showFavoriteDataWindow(window, device);
        } else if (favorite->control1ExpandProgress() > 0) {
            favorite->hideCommandControls();
        } else {
            favorite->setCommand1Buttons(getDeviceButtons(device));
            favorite->showCommandControl1();
        }
    }
    BaseDataControlsController::handleFavoriteElementClick(window, element);
}

void LoadManagementController::showFavoriteDataWindow(FavoriteWindow* window, const LoadDevice* device)
{
    // The id of the load whose data window was opened from a favourite is recorded.
    m_infoFavorite = device->id();
    requestUnknownCounters(device);
    updateDataControlForDevice(device);
    SvgControlObject* frame = favoriteDataControls().value(device->id(), nullptr);
    // A window already visible keeps its place; only a hidden one is positioned beside the
    // favourite before it is shown.
    if (frame && !frame->isVisible()) {
        positionDataWindow(window, device->id());
        frame->setVisible(true);
    }
}

void LoadManagementController::handleFavoriteClose(FavoriteWindow* window)
{
    const int deviceId = window->deviceId();
    // The id is read before the base handles the close. Updates are then re-evaluated, so they
    // stop if neither the page nor another favourite still wants them.
    BaseDataControlsController::handleFavoriteClose(window);
    if (const LoadDevice* device = load(deviceId))
        smartAutoUpdate(device, USER_PRIORITY);
}

Gadgets::Utilities::RendererContainer* LoadManagementController::favoriteIconRenderer() const
{
    return ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR);
}

bool LoadManagementController::shouldAutoUpdate(const LoadDevice* load) const
{
    // The loads of a project being closed, or of a program that quits, are
    // no longer looked at, whatever the page or the favourites still show.
    if (load->deviceType() != LOAD_WITH_INFO || m_configurationClosed)
        return false;
    // Either the page showing or a favourite of the load is enough to want updates.
    const bool pageShows = navigationControl() && navigationControl()->currentPageId() == LOAD_MANAGEMENT_PAGE_ID;
    return pageShows || hasFavoriteFor(load->id());
}

void LoadManagementController::autoUpdate(const LoadDevice* load, bool start, int priority)
{
    // Sends the start or stop period for instant energy. Nothing is sent without a driver for the
    // load's server.
    if (PravikDriver::OpenDriver* driver = getDriver(load->serverId()))
        driver->requestEnergyStartAutoUpdate(getAddressText(load->address()), INSTANT_ENERGY_TYPE,
                                             start ? UPDATE_PERIOD_START : UPDATE_PERIOD_STOP, priority);
}

bool LoadManagementController::autoUpdateStarted(int deviceId) const
{
    // Ids never confirmed count as not started.
    return m_autoUpdateStarted.value(deviceId, false);
}

void LoadManagementController::markAutoUpdateStarted(int deviceId, bool started)
{
    m_autoUpdateStarted.insert(deviceId, started);
}

void LoadManagementController::smartAutoUpdate(const LoadDevice* load, int priority)
{
    const bool want = shouldAutoUpdate(load);
    // The started map follows the gateway's replies, not the requests.
    if (want != autoUpdateStarted(load->id()))
        autoUpdate(load, want, priority);
}

void LoadManagementController::smartAutoUpdate(int priority)
{
    // Re-evaluates every load with the same priority.
    for (const BaseDevice* device : std::as_const(m_devices))
        smartAutoUpdate(static_cast<const LoadDevice*>(device), priority);
}

void LoadManagementController::onConfigurationChanged()
{
    // The flag is set first, so a stop answer arriving afterwards makes shouldAutoUpdate refuse to
    // restart.
    m_configurationClosed = true;
    for (auto it = m_autoUpdateStarted.begin(); it != m_autoUpdateStarted.end(); ++it) {
        if (!it.value())
            continue;
        // Each confirmed update gets a stop request at quiet priority and is marked stopped at
        // once, without waiting for the reply.
        if (const LoadDevice* device = load(it.key()))
            autoUpdate(device, false, QUIET_PRIORITY);
        it.value() = false;
    }
}

void LoadManagementController::pageChanged()
{
    // Runs only on the first page change away from a page that had been shown, so updates are
    // re-evaluated once per leave.
    if (navigationControl() && navigationControl()->currentPageId() != LOAD_MANAGEMENT_PAGE_ID && m_pageShown) {
        m_pageShown = false;
        smartAutoUpdate(USER_PRIORITY);
    }
    BaseDataControlsController::pageChanged();
}

void LoadManagementController::loadManagementMessageReceived(const PravikDriver::OpenDriver* driver,
                                                             const LoadManagementMessage& message,
                                                             const PravikDriver::Message&, bool)
{
    // Answers to requests and messages the gateway pushes alike: both come
    // over the one connection to the gateway.
    if (!message.isValid())
        return;
    // Each load with that address on that driver gets the message. Any valid message makes its
    // status known and redraws it.
    for (int index : getDeviceIndicesByAddress(message.address(), driver, false)) {
        auto* device = static_cast<LoadDevice*>(m_devices.at(index));
        applyMessage(device, message);
        device->setStatusKnown(true);
        updateUIforDevice(device);
    }
}

void LoadManagementController::applyMessage(LoadDevice* load, const LoadManagementMessage& message)
{
    switch (message.type()) {
    case LOAD_STATUS: {
        bool forced = load->isForced();
        // Each field is applied to a copy of the flag, so a field that is not given keeps the
        // current value.
        applyField(message.forceField(), forced);
        load->setForce(forced);
        bool enabled = load->isEnabled();
        applyField(message.enableField(), enabled);
        load->setEnable(enabled);
        break;
    }
    case INSTANT_POWER:
        // The first value, or 0 when the message has no values.
        load->setCurrentData(message.values().value(0));
        break;
    case LOAD_COUNTER: {
        // The counter's start comes from the message's date and time fields; its watt hours are
        // the first value, or 0. A counter number other than 1 goes to counter 2.
        const LoadDevice::CounterData counter{
            QDateTime(QDate(message.year(), message.month(), message.day()), QTime(message.hour(), message.minute())),
            message.values().value(0)};
        if (message.counterNumber() == 1)
            load->setCounter1Data(counter);
        else
            load->setCounter2Data(counter);
        // Only counter answers move the last-update time shown in the data window.
        load->setLastUpdate(Time::Clock::program()->now());
        break;
    }
    case AUTO_UPDATE_STATE:
        // A start confirmation marks the load started. Periods other than start or stop change
        // nothing.
        if (message.period() == UPDATE_PERIOD_START) {
            markAutoUpdateStarted(load->id(), true);
        } else if (message.period() == UPDATE_PERIOD_STOP) {
            // Stopped while still wanted: started again at once.
            const bool restart = shouldAutoUpdate(load);
            if (restart)
                autoUpdate(load, true, USER_PRIORITY);
            markAutoUpdateStarted(load->id(), restart);
        }
        break;
    default:
        break;
    }
}

void LoadManagementController::settingsLoaded()
{
    BaseDataControlsController::settingsLoaded();
    // Names loaded from the settings become the titles of the loads' data windows.
    for (const BaseDevice* device : std::as_const(m_devices))
        retitleDevice(device->id(), device->name());
}

void LoadManagementController::retranslateUi()
{
    BaseDataControlsController::retranslateUi();
    // Refilling every window rebuilds its unit and currency texts in the new language.
    for (const BaseDevice* device : std::as_const(m_devices))
        updateDataControlForDevice(static_cast<const LoadDevice*>(device));
}

void LoadManagementController::updateControlsCache()
{
    BaseDataControlsController::updateControlsCache();
    // Shown, the ring is refreshed with the carousel it sits on; one not
    // built yet will be built with the new theme.
    if (m_ring.isBuilt() && !m_ring.control()->scene())
        m_ring.control()->updateCachedData();
}

void LoadManagementController::aboutToQuit()
{
    BaseDataControlsController::aboutToQuit();
    // The base handles quitting first; then every confirmed update is stopped and no restart is
    // allowed.
    onConfigurationChanged();
}

void LoadManagementController::closeConfiguration()
{
    // Updates are stopped before the base closes the project.
    onConfigurationChanged();
    BaseDataControlsController::closeConfiguration();
}

void LoadManagementController::handleTextChanged(int deviceId, int subDeviceId, const QString& text,
                                                 bool& canChange)
{
    BaseDataControlsController::handleTextChanged(deviceId, subDeviceId, text, canChange);
    // The windows take the new title only when the change was accepted and the id belongs to a
    // load.
    if (canChange && load(deviceId))
        retitleDevice(deviceId, text);
}

void LoadManagementController::onFullScreen()
{
    const bool fullScreen = navigationControl() && navigationControl()->isInFullScreenMode();
    // Every carousel frame hides its resize handle in full screen and shows it otherwise.
    for (SvgControlObject* frame : std::as_const(dataControls()))
        static_cast<SvgWindowFrame*>(frame)->setIsResizeHandleVisible(!fullScreen);
}

SvgControlObject* LoadManagementController::favoriteDataControl(int deviceId) const
{
    // Returns the load data control inside the favourite's frame, or null when there is none.
    return mainControlOf(favoriteDataControls().value(deviceId, nullptr));
}

SvgControlObject* LoadManagementController::dataControl(int deviceId) const
{
    // Returns the load data control inside the carousel frame, or null when there is none.
    return mainControlOf(dataControls().value(deviceId, nullptr));
}

int LoadManagementController::getDeviceIdFromDataControl(const SvgControlObject* control) const
{
    const int id = deviceIdOfMainControl(dataControls(), control);
    // Carousel frames are searched first, then favourite frames. The result is -1 when the control
    // is in neither.
    return id >= 0 ? id : deviceIdOfMainControl(favoriteDataControls(), control);
}

} // namespace Corvane::Sentrel::Controllers
