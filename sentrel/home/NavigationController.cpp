/*
 * Runs the main window's home page: it creates the page controllers in a fixed order, loads the
 * project's gateway drivers and home icons, and routes clicks, keys, refreshes and shortcut
 * requests to those controllers. For most actions each controller is asked in turn and the first
 * that handles it ends the search; otherwise the home page reacts. Idle timers hide the labels and
 * return home after inactivity, and any scene input restarts them. User settings are written
 * through a delayed save timer, which stays silent while a project switch runs. Quitting and
 * project switching both close all drivers through the closing handshake before going on.
 */
#include "home/NavigationController.h"

#include "common/Application.h"
#include "home/ClosingHandshake.h"
#include "home/GatewayConnections.h"
#include "home/HomePageIcons.h"
#include "home/NavigationIdleTimers.h"
#include "home/NavigationMenus.h"
#include "home/NavigationSettings.h"
#include "home/NavigationWiring.h"
#include "home/SystemTrayWatch.h"
#include "home/UserConfigurationController.h"
#include "windows/CarouselController.h"
#include "pages/automation/MotorsController.h"
#include "pages/energy/EnergyDevicesController.h"
#include "pages/energy/LoadManagementController.h"
#include "pages/energy/WebServersController.h"
#include "pages/lighting/ActuatorsController.h"
#include "pages/scenarios/ScenariosController.h"
#include "pages/sensors/LightSensorsController.h"
#include "pages/sensors/PresenceSensorsController.h"
#include "pages/sound/SoundController.h"
#include "pages/thermoregulation/ThermoregulationController.h"
#include "settings/Settings.h"
#include "windows/NavigationWindow.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

#include "controls/SvgButton.h"
#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/UserDeviceSettings.h"
#include "devices/WebServerDevice.h"
#include "log/Logger.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/WidgetUtilities.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>

namespace Corvane::Sentrel::Controllers {

using Gadgets::NavigationControl;
using Gadgets::Models::NavigationIcon;
using Utilities::WidgetUtilities;

namespace {

// Page id of the home page. currentController returns null for it without logging, and startTimers
// treats it as the home page.
const int HOME_PAGE_ID = 0;

// A function-local static, built on first use, so seams() works even before any setSeams call.
NavigationController::Seams& installedSeams()
{
    static NavigationController::Seams installed;
    return installed;
}

} // namespace

// Replaces the whole struct, so a member left empty in installed goes back to its default
// behaviour.
void NavigationController::setSeams(const Seams& installed)
{
    installedSeams() = installed;
}

const NavigationController::Seams& NavigationController::seams()
{
    return installedSeams();
}

// GatewayConnections gets this controller, and HomePageIcons the window, before any timer exists.
// Timers are created next, before the scene filter is installed, because eventFilter restarts the
// idle timers on every mouse move, key or wheel.
NavigationController::NavigationController(NavigationWindow* window)
    : BaseController(window)
    , m_gateways(std::make_unique<GatewayConnections>(*this))
    , m_homePage(std::make_unique<HomePageIcons>(window))
{
    createTimers();
    if (window && window->graphicsScene())
        window->graphicsScene()->installEventFilter(this);
}

// A save still pending on the timer is written before teardown, so the last window move or resize
// is not lost.
NavigationController::~NavigationController()
{
    if (m_saveTimer->isActive())
        saveUserConfiguration();
    // The drivers call back into the controllers: they go first, at once,
    // so that none outlives the controllers it reports to.
    m_gateways->releaseDrivers(false);
    // The page controllers are plain pointers owned by this list and are deleted only here.
    qDeleteAll(m_controllers);
    m_controllers.clear();
}

// Timers come from the program clock and are parented to this controller. The save timer is
// single-shot: each scheduleSaveUserConfiguration restarts it, so a burst of moves gives one write
// SAVE_DELAY_MS (2000 ms) after the last one.
void NavigationController::createTimers()
{
    Time::Clock* clock = Time::Clock::program();
    m_idleTimers = std::make_unique<NavigationIdleTimers>(this);
    m_saveTimer = clock->createTimer(this);
    m_saveTimer->setInterval(SAVE_DELAY_MS);
    m_saveTimer->setSingleShot(true);
    // The handshake's own driversReadyToClose is re-emitted as this controller's signal.
    m_closing = new ClosingHandshake(CLOSING_TIMEOUT_MS, this);
    connect(m_closing, &ClosingHandshake::driversReadyToClose, this, &NavigationController::driversReadyToClose);
    // A fallback trigger for the first discovery, FIRST_DISCOVERY_DELAY_MS (20000 ms) after start.
    m_firstDiscoveryTimer = clock->createTimer(this);
    m_firstDiscoveryTimer->setInterval(FIRST_DISCOVERY_DELAY_MS);
    m_firstDiscoveryTimer->setSingleShot(true);
    connect(m_idleTimers->hideLabels(), &Time::ClockTimer::timeout, this, &NavigationController::onHideLabelsTick);
    connect(m_idleTimers->backToHome(), &Time::ClockTimer::timeout, this, &NavigationController::onBackToHomeTick);
    connect(m_saveTimer, &Time::ClockTimer::timeout, this, &NavigationController::saveUserConfiguration);
    connect(m_firstDiscoveryTimer, &Time::ClockTimer::timeout, this, &NavigationController::onNetworkUpdateCompleted);
}

// The order matters. The page controllers exist and are initialized before the menus and settings
// that take them. The menus come before createSettings, which reads their context menu. The
// configuration loads before the user settings, which reorder its icons. The result is only that
// of the base initialize.
bool NavigationController::initialize()
{
    const bool connected = BaseController::initialize();
    createControllers();
    for (BaseController* controller : std::as_const(m_controllers))
        controller->initialize();
    m_menus = std::make_unique<NavigationMenus>(this, navigationWindow());
    m_userConfiguration = std::make_unique<UserConfigurationController>(navigationWindow());
    createSettings();
    NavigationWiring::connect(*this, navigationWindow(), m_userConfiguration.get());
    loadConfiguration(Settings::devicesConfiguration());
    loadUserSettings(Settings::userSettings());
    Devices::GuiProperties firstLoad;
    // A negative dimension marks the first load, so loadGuiSettings applies every GUI setting and
    // not only the ones that differ.
    firstLoad.setDimension(-1);
    loadGuiSettings(Settings::guiProperties(), firstLoad);
    settingsLoaded();
    goHome();
    initTrayIcon();
    if (NavigationWindow* window = navigationWindow()) {
        connect(window, &BaseSceneWindow::moved, this, &NavigationController::scheduleSaveUserConfiguration);
        connect(window, &BaseSceneWindow::resized, this, &NavigationController::scheduleSaveUserConfiguration);
    }
    // The first discovery starts once the event loop runs, or after the
    // network has had time to come up, whichever comes first.
    QMetaObject::invokeMethod(this, &NavigationController::onNetworkUpdateCompleted, Qt::QueuedConnection);
    m_firstDiscoveryTimer->start();
    return connected;
}

void NavigationController::createSettings()
{
    // Needs m_menus and m_homePage, so it may run only after both are created.
    m_settings = std::make_unique<NavigationSettings>(navigationWindow(), m_controllers, *m_homePage,
                                                      m_menus->contextMenu());
    connect(m_settings.get(), &NavigationSettings::favoritesTransparencyChanged, this,
            &NavigationController::setFavoritesTransparency);
    connect(m_settings.get(), &NavigationSettings::languageChanged, this, &NavigationController::retranslateUi);
    connect(m_settings.get(), &NavigationSettings::projectChanged, this,
            &NavigationController::reloadDevicesConfiguration);
}

// The order is the dispatch order: loops that stop at the first controller that handles an event
// ask them in this sequence. webServerDevice also relies on WebServersController being at index 6.
void NavigationController::createControllers()
{
    m_controllers.append(new ActuatorsController(navigationWindow()));
    m_controllers.append(new ScenariosController(navigationWindow()));
    m_controllers.append(new MotorsController(navigationWindow()));
    m_controllers.append(new PresenceSensorsController(navigationWindow()));
    m_controllers.append(new LightSensorsController(navigationWindow()));
    m_controllers.append(new ThermoregulationController(navigationWindow()));
    m_controllers.append(new WebServersController(navigationWindow()));
    m_controllers.append(new SoundController(navigationWindow()));
    m_controllers.append(new EnergyDevicesController(navigationWindow()));
    m_controllers.append(new LoadManagementController(navigationWindow()));
}

int NavigationController::controlledPageId() const
{
    return HOME_PAGE_ID;
}

void NavigationController::updateUIforDevice(Devices::BaseDevice*) {}

PravikDriver::Address::DeviceType NavigationController::defaultDeviceType() const
{
    return PravikDriver::Address::Unknown;
}

// If no controller claims the shown page, the result is null. This is silent on the home page (id
// 0) and logged as an error for any other id.
BaseController* NavigationController::currentController() const
{
    const int pageId = navigationControl() ? navigationControl()->currentPageId() : HOME_PAGE_ID;
    for (BaseController* controller : m_controllers)
        if (controller->controlledPageId() == pageId)
            return controller;
    if (pageId != HOME_PAGE_ID)
        Log::Logger(Log::Logger::Error) << Q_FUNC_INFO << ": no current controller found";
    return nullptr;
}

// The index counts from the start of createControllers: Actuators 0, Scenarios 1, Motors 2,
// PresenceSensors 3, LightSensors 4, Thermoregulation 5, WebServers 6. It returns null if that
// list is shorter or the device is not a WebServerDevice.
Devices::WebServerDevice* NavigationController::webServerDevice(int id) const
{
    const int webServersPosition = 6;
    if (m_controllers.size() <= webServersPosition)
        return nullptr;
    return dynamic_cast<Devices::WebServerDevice*>(m_controllers.at(webServersPosition)->getDeviceById(id));
}

// --- Project, gateways and discovery ----------------------------------------

void NavigationController::loadConfiguration(const Devices::Configuration* configuration)
{
    // The drivers, icon list and home page are cleared before the null check, so a null
    // configuration leaves an empty home page with no drivers. Drivers load before the home icons
    // because load takes drivers(); gateways connect last.
    m_gateways->releaseDrivers(true);
    deviceIcons().clear();
    m_homePage->clear();
    if (!configuration)
        return;
    m_gateways->loadDrivers(configuration);
    for (const NavigationIcon& icon : m_homePage->load(configuration, m_controllers, drivers()))
        deviceIcons().append(icon);
    m_gateways->connectGateways();
}

void NavigationController::discover()
{
    m_gateways->discover();
}

void NavigationController::discoverIfNeeded()
{
    m_gateways->discoverIfNeeded();
}

void NavigationController::onNetworkUpdateCompleted()
{
    m_gateways->discoverIfIdle();
}

void NavigationController::onSsdpTimeoutExpired()
{
    m_gateways->searchAgain();
}

void NavigationController::onSsdpDiscovered(int functionCode, int univocalCode, const QHostAddress& deviceAddress)
{
    m_gateways->match(functionCode, univocalCode, deviceAddress);
}

void NavigationController::onRefreshAll()
{
    // Away from the home page only the shown page's controller refreshes. On the home page, or
    // with no navigation control, every controller refreshes.
    if (navigationControl() && navigationControl()->currentPageId() != HOME_PAGE_ID) {
        if (BaseController* controller = currentController())
            controller->updateStatus(-1);
        return;
    }
    for (BaseController* controller : std::as_const(m_controllers))
        controller->updateStatus(-1);
}

void NavigationController::onRefreshCurrent()
{
    // A menu icon id of 0 counts as no icon under the menu, so nothing is refreshed.
    if (!m_menus || m_menus->menuIcon().id() == 0)
        return;
    BaseController* controller = currentController();
    if (!controller)
        return;
    if (Devices::BaseDevice* device = controller->getDeviceById(m_menus->menuIcon().id()))
        controller->updateDeviceStatus(device);
}

// --- Home page and dispatch -------------------------------------------------

void NavigationController::goHome()
{
    // With exactly one device icon the home page is skipped: that icon is clicked on its behalf at
    // segment 0, which opens its page and restarts the timers. With zero or several icons the home
    // page shows them all. In both cases each controller is told of the page change afterwards.
    NavigationControl* navigation = navigationControl();
    if (!navigation)
        return;
    navigation->clearCommandControls();
    navigation->setPreserveSelection(false);
    if (deviceIcons().count() == 1) {
        navigation->setCurrentPageId(HOME_PAGE_ID);
        onNavigationIconClicked(deviceIcons().at(0), 0, false);
    } else {
        m_homePage->show(deviceIcons().all());
        m_idleTimers->restartForHomePage(Settings::guiProperties());
    }
    for (BaseController* controller : std::as_const(m_controllers))
        controller->pageChanged();
}

// The idle timers restart whether or not any controller handled the click.
void NavigationController::onNavigationIconClicked(const NavigationIcon& icon, int segmentIndex, bool generated)
{
    for (BaseController* controller : std::as_const(m_controllers))
        if (controller->handleNavigationIconClicked(icon, segmentIndex, generated))
            break;
    startTimers();
}

void NavigationController::onHomeButtonClicked()
{
    goHome();
}

// Back goes home only when no controller consumes it.
void NavigationController::onBackButtonClicked()
{
    for (BaseController* controller : std::as_const(m_controllers))
        if (controller->handleBackButtonClicked())
            return;
    goHome();
}

void NavigationController::onInfoButtonClicked() {}

// Only the carousel's refresh button and the full-screen refresh button act; any other element is
// ignored.
void NavigationController::onElementClick(Gadgets::SvgElement* element)
{
    if (!element)
        return;
    Gadgets::NavigationContainer* container = navigationWindow() ? navigationWindow()->navigationContainer() : nullptr;
    const bool carouselRefresh = navigationControl() && element == navigationControl()->refreshButton();
    const bool fullScreenRefresh = container && element == container->fullScreenRefreshButton();
    if (carouselRefresh || fullScreenRefresh)
        onRefreshAll();
}

void NavigationController::onRequestOriginalIcons()
{
    for (BaseController* controller : std::as_const(m_controllers))
        if (controller->handleRequestOriginalIcons())
            break;
    // After the controllers, the home page puts back its own device icons, replacing whatever
    // icons were shown.
    if (navigationControl() && navigationControl()->currentPageId() == HOME_PAGE_ID)
        navigationControl()->setIcons(deviceIcons().all(), true);
}

void NavigationController::onRequestShortcut(const NavigationIcon& icon)
{
    // Only controllers of the shown page are asked, and the first that accepts ends the search.
    const int pageId = navigationControl() ? navigationControl()->currentPageId() : HOME_PAGE_ID;
    for (BaseController* controller : std::as_const(m_controllers))
        if (controller->controlledPageId() == pageId && controller->handleRequestShortcut(icon))
            return;
}

void NavigationController::onRequestAllowedShortcut(const NavigationIcon& icon, bool& isShortcutAllowed)
{
    // An icon already on the home page cannot become a shortcut. Otherwise the shown page's
    // controller decides. If no controller matches, isShortcutAllowed keeps the value the caller
    // gave it.
    if (indexOfIcon(icon.id()) >= 0) {
        isShortcutAllowed = false;
        return;
    }
    const int pageId = navigationControl() ? navigationControl()->currentPageId() : HOME_PAGE_ID;
    for (BaseController* controller : std::as_const(m_controllers)) {
        if (controller->controlledPageId() == pageId) {
            controller->handleRequestAllowedShortcut(icon, isShortcutAllowed);
            return;
        }
    }
}

void NavigationController::onIconsReordered()
{
    for (BaseController* controller : std::as_const(m_controllers))
        if (controller->handleIconsReordered())
            break;
    // The base handling runs every time, after whichever controller took the reorder.
    BaseController::handleIconsReordered();
}

// A device may show on several pages (a sensor of presence and of light):
// its name is one, the last given.
void NavigationController::onDeviceRenamed(int deviceId, const QString& name)
{
    // The controller that emitted the rename is skipped, since it already holds the name. On a
    // direct call sender() is null, so every controller is told.
    for (BaseController* controller : std::as_const(m_controllers))
        if (controller != sender())
            controller->takeDeviceName(deviceId, name);
}

void NavigationController::onEditingControlClosed()
{
    NavigationControl* navigation = navigationControl();
    Gadgets::NavigationContainer* container = navigationWindow() ? navigationWindow()->navigationContainer() : nullptr;
    // After an edit closes on the home page, a leftover elements suffix is cleared from the
    // container.
    if (navigation && container && navigation->currentPageId() == HOME_PAGE_ID
        && !navigation->elementsSuffix().isEmpty())
        container->setElementsSuffix(QString());
}

// --- Keys, pointer and timers -----------------------------------------------

bool NavigationController::eventFilter(QObject* watched, QEvent* event)
{
    // Only restarts the idle timers and never consumes the event: every event still reaches the
    // base filter.
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::KeyPress:
    case QEvent::GraphicsSceneWheel:
        startTimers();
        break;
    default:
        break;
    }
    return BaseController::eventFilter(watched, event);
}

void NavigationController::onKeyPressed(const QKeyEvent* event)
{
    handleKeyPress(event);
}

void NavigationController::onKeyReleased(const QKeyEvent* event)
{
    handleKeyRelease(event);
}

void NavigationController::handleKeyPress(const QKeyEvent* event)
{
    // While keyboard input is off (during label editing) key presses are dropped entirely,
    // including F5 and F11.
    if (!m_handlesKeyboardInput)
        return;
    if (BaseController* controller = currentController())
        controller->handleKeyPress(event);
    else
        BaseController::handleKeyPress(event);
    showLabelsIfHidden();
    // F5 and F11 are acted on after the key was already forwarded, so the page controller sees
    // them too.
    if (event->key() == Qt::Key_F5)
        onRefreshAll();
    else if (event->key() == Qt::Key_F11)
        onFullScreen();
    startTimers();
}

void NavigationController::handleKeyRelease(const QKeyEvent* event)
{
    // Releases are forwarded even while keyboard input is off, unlike presses.
    if (BaseController* controller = currentController())
        controller->handleKeyRelease(event);
    else
        BaseController::handleKeyRelease(event);
}

void NavigationController::showLabelsIfHidden()
{
    NavigationControl* navigation = navigationControl();
    Gadgets::NavigationLabels* labels = navigation ? navigation->labels() : nullptr;
    // Labels count as hidden when invisible or fully faded (opacity 0 or less).
    if (labels && (!labels->isVisible() || navigation->labelsOpacity() <= 0.0))
        navigation->showLabels();
}

void NavigationController::startTimers()
{
    // With no navigation control this counts as the home page. The icon count goes along, which
    // NavigationIdleTimers uses.
    const bool onHomePage = !navigationControl() || navigationControl()->currentPageId() == HOME_PAGE_ID;
    m_idleTimers->start(Settings::guiProperties(), onHomePage, deviceIcons().count());
}

void NavigationController::stopTimers()
{
    m_idleTimers->stop();
}

void NavigationController::onHideLabelsTick()
{
    // The tick stops its own timer first, so the hide happens once per idle period.
    m_idleTimers->hideLabels()->stop();
    if (navigationControl())
        navigationControl()->hideLabels();
}

void NavigationController::onBackToHomeTick()
{
    m_idleTimers->backToHome()->stop();
    goHome();
}

void NavigationController::onMousePress()
{
    // Timers stay stopped while the button is held, so a long press neither hides the labels nor
    // goes home; release restarts them.
    stopTimers();
    showLabelsIfHidden();
}

void NavigationController::onMouseRelease()
{
    startTimers();
}

void NavigationController::onHoverMove()
{
    showLabelsIfHidden();
    startTimers();
}

void NavigationController::onWheel()
{
    showLabelsIfHidden();
    startTimers();
}

// Unlike setHandlesKeyboardInput, this also passes the flag to the container and the navigation
// control.
void NavigationController::setKeyboardInputEverywhere(bool handles)
{
    m_handlesKeyboardInput = handles;
    if (navigationWindow() && navigationWindow()->navigationContainer())
        navigationWindow()->navigationContainer()->setHandlesKeyboardInput(handles);
    if (navigationControl())
        navigationControl()->setHandlesKeyboardInput(handles);
}

void NavigationController::onLabelEditStart()
{
    // While a label is edited the timers stay stopped and keys go only to the editor;
    // onLabelEditEnd undoes both in reverse.
    m_idleTimers->setLabelEditing(true);
    stopTimers();
    showLabelsIfHidden();
    setKeyboardInputEverywhere(false);
}

void NavigationController::onLabelEditEnd()
{
    m_idleTimers->setLabelEditing(false);
    startTimers();
    setKeyboardInputEverywhere(true);
}

// --- Translation and broadcasts ---------------------------------------------

void NavigationController::retranslateUi()
{
    BaseController::retranslateUi();
    // Null before initialize creates the menus. The context menu texts depend on whether the
    // window is in full screen.
    if (m_menus) {
        m_menus->setContextMenuTexts(navigationWindow() && navigationWindow()->isInFullScreenMode());
        m_menus->setTrayContextMenuTexts();
    }
    retranslateIconsTooltips();
    for (BaseController* controller : std::as_const(m_controllers))
        controller->retranslateUi();
}

void NavigationController::retranslateIconsTooltips()
{
    m_homePage->retranslateTooltips(deviceIcons());
}

void NavigationController::settingsLoaded()
{
    for (BaseController* controller : std::as_const(m_controllers))
        controller->settingsLoaded();
}

void NavigationController::handleFullScreenExit()
{
    for (BaseController* controller : std::as_const(m_controllers))
        controller->handleFullScreenExit();
}

void NavigationController::setFavoritesTransparency(int transparency)
{
    for (BaseController* controller : std::as_const(m_controllers))
        controller->setFavoritesTransparency(transparency);
}

void NavigationController::onFullScreen()
{
    // The window toggles first, so each controller sees the new full-screen state.
    if (NavigationWindow* window = navigationWindow())
        window->setIsInFullScreenMode(!window->isInFullScreenMode());
    for (BaseController* controller : std::as_const(m_controllers))
        controller->onFullScreen();
}

// --- Context menu, window commands and tray ----------------------------------

void NavigationController::onContextMenuRequest(const QPoint& position)
{
    // The menu opens only when prepareContextMenu accepts, at the click point mapped to screen
    // coordinates; exec blocks until the menu closes.
    if (m_menus->prepareContextMenu(position, currentController()))
        m_menus->contextMenu()->exec(navigationWindow()->mapToGlobal(position));
}

void NavigationController::onSetOnTop()
{
    NavigationWindow* window = navigationWindow();
    if (!window)
        return;
    WidgetUtilities::setWindgetOnTop(window, !WidgetUtilities::isWidgetOnTop(window));
    // Made anew, the window gets no focus of its own from every window
    // manager (mutter keeps it on a favourite on top): the keys go on
    // reaching the gadget the user is working with.
    window->bringToFront();
    saveSettings();
}

void NavigationController::onClose()
{
    if (navigationWindow())
        navigationWindow()->close();
}

void NavigationController::initTrayIcon()
{
    // The tray icon is built lazily, when the watch reports a tray; the seam supplies the
    // availability test.
    auto* watch = new SystemTrayWatch(seams().systemTrayAvailable, this);
    connect(watch, &SystemTrayWatch::trayAvailable, this, [this] { m_menus->createTrayIcon(this); });
    watch->start();
}

void NavigationController::onTrayAboutToShow()
{
    m_menus->setTrayContextMenuTexts();
    m_menus->trayAutostartAction()->setChecked(Application::runAtStartup());
}

void NavigationController::onTrayShowMain()
{
    NavigationMenus::toggleVisible(navigationWindow());
}

void NavigationController::onTrayActivate()
{
    NavigationMenus::moveWindowsToTop(navigationWindow());
}

void NavigationController::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    NavigationMenus::answerTrayActivation(navigationWindow(), reason);
}

void NavigationController::onTrayLaunchAtStartup()
{
    Application::setRunAtStartup(!Application::runAtStartup());
}

void NavigationController::onTrayCheckForUpdate()
{
    // The seam replaces the updater launch; both are called with no arguments.
    if (seams().updaterStarter)
        seams().updaterStarter({});
    else
        Utilities::GeneralUtilities::startUpdater({});
}

// --- User settings ------------------------------------------------------------

void NavigationController::loadGuiSettings(const Devices::GuiProperties& current,
                                           const Devices::GuiProperties& previous)
{
    m_settings->loadGuiSettings(current, previous);
}

void NavigationController::loadUserSettings(const Devices::UserDeviceSettings& settings)
{
    // The home icons are reordered from the saved order before per-page settings are applied.
    reorderIcons(m_settings->homeOrder(settings));
    m_settings->loadPageSettings(settings);
}

void NavigationController::fillUserSettings(Devices::UserDeviceSettings& settings) const
{
    m_settings->fillUserSettings(settings, deviceIcons().all());
}

void NavigationController::settingsChanged(const Devices::GuiProperties& previous)
{
    // Only GUI values that differ from previous are applied. The write then happens at once, not
    // through the save timer.
    loadGuiSettings(Settings::guiProperties(), previous);
    for (BaseController* controller : std::as_const(m_controllers))
        controller->settingsChanged(previous);
    saveUserConfiguration();
}

void NavigationController::scheduleSaveUserConfiguration()
{
    // During a project switch, moves and resizes schedule nothing.
    if (!Settings::isProjectSwitching())
        m_saveTimer->start();
}

void NavigationController::saveUserConfiguration()
{
    // Stopping the timer first keeps a scheduled save from writing a second time.
    m_saveTimer->stop();
    // Mid-switch the controllers hold the closing project, or nothing yet.
    if (Settings::isProjectSwitching())
        return;
    Devices::UserDeviceSettings& settings = Settings::userSettings();
    // The user settings are rebuilt from scratch from the current state, so entries no longer
    // present are dropped.
    settings.clear();
    fillUserSettings(settings);
    if (NavigationWindow* window = navigationWindow()) {
        Settings::guiProperties().setPosition(m_settings->windowPosition());
        Settings::guiProperties().setAlwaysOnTop(WidgetUtilities::isWidgetOnTop(window));
    }
    Settings::saveUserConfiguration();
}

// --- Quitting and switching projects -------------------------------------------

void NavigationController::aboutToQuit()
{
    for (BaseController* controller : std::as_const(m_controllers))
        controller->aboutToQuit();
}

void NavigationController::closeConfiguration()
{
    for (BaseController* controller : std::as_const(m_controllers))
        controller->closeConfiguration();
}

void NavigationController::onTrayQuit()
{
    onQuit();
}

void NavigationController::onQuit()
{
    // Guards against a second quit from the tray and the menu; reloadDevicesConfiguration also
    // refuses once this is set.
    if (m_quitting)
        return;
    m_quitting = true;
    // The end of the event loop closes every window: the favourites open
    // now stay in the settings for the next start.
    Application::setShuttingDown();
    saveUserConfiguration();
    aboutToQuit();
    waitForDriversReadyToClose(&NavigationController::onDriversReadyToClose);
}

void NavigationController::waitForDriversReadyToClose(void (NavigationController::*completion)())
{
    // Several map entries can share one driver. For example, two gateways keyed to the same driver
    // D give distinct = [D], so each driver is waited for once.
    const DriverMap map = drivers();
    QList<PravikDriver::OpenDriver*> distinct;
    for (PravikDriver::OpenDriver* driver : map)
        if (!distinct.contains(driver))
            distinct.append(driver);
    // A quit takes over a running switch wait, so that it always ends the
    // program; a switch joins a running wait, whose end loads the newest
    // project anyway.
    m_closing->waitForDrivers(distinct, [this, completion] { (this->*completion)(); }, m_quitting);
}

void NavigationController::onDriversReadyToClose()
{
    // The main window comes first, then its favourites; the program quits only after all of them
    // are handled.
    QList<BaseSceneWindow*> windows = NavigationWindow::favoriteWindows(navigationWindow());
    if (navigationWindow())
        windows.prepend(navigationWindow());
    m_closing->waitForWindows(windows, [this] { quit(); });
}

void NavigationController::quit()
{
    // Tests can replace the end of the event loop through the seam.
    if (seams().quitApplication)
        seams().quitApplication();
    else
        QCoreApplication::quit();
}

void NavigationController::setTemporaryDevicesConfiguration(const QString& filePath)
{
    // An empty path is ignored, and the switch starts only if the project was read ahead
    // successfully.
    if (!filePath.isEmpty() && Settings::readProjectAhead(filePath))
        switchToProjectReadAhead(filePath);
}

void NavigationController::switchToProjectReadAhead(const QString& filePath)
{
    Settings::guiProperties().setTempConfigFileName(filePath);
    reloadDevicesConfiguration();
}

void NavigationController::reloadDevicesConfiguration()
{
    if (m_quitting)
        return;
    // The carousel is hidden before the old project closes.
    if (CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr)
        if (carousel->isCarouselVisible())
            carousel->hideCarousel();
    // A save still waiting (a favourite just moved) is written now, for the
    // project it belongs to. Then nothing is written until the new
    // project's settings are loaded: the store holds no project meanwhile,
    // and the closing favourites would write the old project's settings
    // under another identity.
    if (m_saveTimer->isActive())
        saveUserConfiguration();
    // The switching flag blocks every save until onPreviousConfigurationClosed clears it.
    // No-configuration mode covers only the controllers' closing. Then the drivers' wait leads to
    // loading the new project.
    Settings::setProjectSwitching(true);
    Settings::setNoConfigurationModeOn();
    closeConfiguration();
    Settings::setNoConfigurationModeOff();
    waitForDriversReadyToClose(&NavigationController::onPreviousConfigurationClosed);
}

void NavigationController::onPreviousConfigurationClosed()
{
    // The new project's devices load and discovery starts before user settings apply. The
    // switching flag is cleared before settingsLoaded and goHome, so their changes may schedule
    // saves again.
    loadConfiguration(Settings::devicesConfiguration());
    discover();
    loadUserSettings(Settings::userSettings());
    Settings::setProjectSwitching(false);
    settingsLoaded();
    goHome();
    // What changed with the switch (the project chosen in the settings
    // dialog among it) could not be written while it ran.
    saveUserConfiguration();
}

} // namespace Corvane::Sentrel::Controllers
