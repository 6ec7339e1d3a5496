/*
 * Runs the energy page: it turns the energy meters of a configuration into devices, and keeps one
 * `EnergyDeviceInfo` record per device that ties the device to its carousel and favourite data
 * containers. Devices at the same server and address text share one cache. Driver messages are
 * split three ways: load-management states and instant values go to the auto-update helper and the
 * UI, gateway times go to the meter clock, and other answers and progress go to the exchange. Data
 * requests and cache reads from the containers are forwarded to the exchange. The records'
 * time-out and completion signals come back here and are matched to their record through
 * `sender()`. `clearDevicesInfo` must tear down the containers and records before the devices and
 * caches they point into.
 */
#include "pages/energy/EnergyDevicesController.h"

#include "windows/CarouselController.h"
#include "pages/energy/EnergyDataExchange.h"
#include "pages/energy/EnergyDeviceInfo.h"
#include "pages/energy/EnergyUnits.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

#include "controls/IconRenderer.h"
#include "devices/Configuration.h"
#include "devices/EnergyDevice.h"
#include "devices/EnergyDeviceCache.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/UserDeviceSettings.h"
#include "energy/ChartUtilities.h"
#include "energy/EnergyConsumptionChartDisplay.h"
#include "energy/EnergyConsumptionDisplay.h"
#include "energy/EnergyDataContainer.h"
#include "energy/EnergyDataTariffControl.h"
#include "energy/EnergyDataTariffModel.h"
#include "energy/EnergyDataViewControl.h"
#include "controls/SvgContentButton.h"
#include "favorite/FavoriteControl.h"
#include "frame/SvgWindowFrame.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/InterfaceDeviceMessage.h"
#include "pravikdriver/UserMessages/LoadManagementMessage.h"
#include "theme/ThemeProvider.h"

#include <QPointer>
#include <QTimer>

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::EnergyDevice;
using Devices::EnergyDeviceCache;
using Gadgets::EnergyDataContainer;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;
using Models::EnergyDeviceInfo;

// Theme element id given to the tariff model, so the tariff table takes its look from this entry.
const QString EnergyDevicesController::ENERGY_TARIFF_TABLE_CONTROL_ID = QStringLiteral("energy_tariff");

namespace {

// Converted to a `ConfigPage::PageType` in `controlledPageType`.
const int ENERGY_PAGE_TYPE = 7000;
const int NORMAL_PRIORITY = 1;
// Added to the carousel's highlight move duration in `requestRedrawCurrentCarouselChart`.
const int CAROUSEL_REDRAW_DELAY = 100;

} // namespace

// The auto-update helper and the tariff table both work against this controller. The exchange is
// owned through a `unique_ptr` and goes when the controller goes.
EnergyDevicesController::EnergyDevicesController(NavigationWindow* window)
    : BaseDataControlsController(window)
    , m_tariffModel(new Gadgets::Models::EnergyDataTariffModel(this))
    , m_autoUpdates(this)
    , m_tariffTable(this)
    , m_exchange(std::make_unique<EnergyDataExchange>(this))
{
    m_tariffModel->setThemeElementId(ENERGY_TARIFF_TABLE_CONTROL_ID);
    connect(m_tariffModel, &Gadgets::Models::EnergyDataTariffModel::energyTariffItemDataChanged, this,
            &EnergyDevicesController::onEnergyTariffItemDataChanged);
    // The redraw after carousel animations is only wired if a carousel controller already exists
    // when the controller is built.
    if (window && window->carouselController())
        connect(window->carouselController(), &CarouselController::carouselAnimationFinished, this,
                &EnergyDevicesController::redrawCurrentCarouselChart);
}

EnergyDevicesController::~EnergyDevicesController()
{
    // Clears the containers and records first, while the devices and caches they read still exist.
    clearDevicesInfo();
}

int EnergyDevicesController::controlledPageId() const
{
    return ENERGY_DATA_PAGE_ID;
}

Devices::ConfigPage::PageType EnergyDevicesController::controlledPageType() const
{
    return Devices::ConfigPage::PageType(ENERGY_PAGE_TYPE);
}

PravikDriver::Address::DeviceType EnergyDevicesController::defaultDeviceType() const
{
    return PravikDriver::Address::EnergyMeter;
}

QString EnergyDevicesController::elementsSuffix() const
{
    return ThemeProvider::ENERGY;
}

QString EnergyDevicesController::addressText(const BaseDevice* device) const
{
    // The text built here is also half of the cache key in `loadDevices`.
    return getAddressText(device->address(), getAddressDeviceType(device->deviceType()), PravikDriver::Address::Direction(0));
}

// Devices

int EnergyDevicesController::loadDevices(const Devices::Configuration* configuration)
{
    // A reload starts from nothing: old containers, records, devices and caches are removed before
    // the new configuration is read.
    clearDevicesInfo();
    m_autoUpdates.configurationLoaded();
    if (configuration) {
        for (const Devices::BaseDeviceProperties* properties : configuration->devices()) {
            const auto* energy = dynamic_cast<const Devices::EnergyDeviceProperties*>(properties);
            // Only properties that are both energy properties and of the energy family become
            // devices; any others are skipped.
            if (!energy || properties->familyCode() != ENERGY_FAMILY)
                continue;
            auto* device = new EnergyDevice(*energy, configuration->getServerForDevice(properties->id()));
            // Devices with the same server id and address text share one cache. For example, two
            // entries for the same meter on one server read and fill the same data.
            const CacheKey key(device->serverId(), addressText(device));
            EnergyDeviceCache* cache = m_caches.value(key, nullptr);
            if (!cache) {
                cache = new EnergyDeviceCache;
                m_caches.insert(key, cache);
            }
            device->setCache(cache);
            // A device stays unknown until its first instant value arrives in `showInstantValue`.
            device->setStatusKnown(false);
            m_devices.append(device);

            // Each device gets one record with no containers and with auto-update not started. The
            // record has no parent, so `clearDevicesInfo` deletes it explicitly.
            auto* record = new EnergyDeviceInfo(device, nullptr, nullptr, false);
            connect(record, &EnergyDeviceInfo::newInterfaceExistenceResponseTimedOut, this,
                    &EnergyDevicesController::onNewInterfaceAutoUpdateResponseTimedOut);
            connect(record, &EnergyDeviceInfo::dataResponseTimedOut, this, &EnergyDevicesController::onDataResponseTimedOut);
            connect(record, &EnergyDeviceInfo::allResponsesReceived, this,
                    &EnergyDevicesController::onAllResponsesReceived);
            m_deviceInfos.append(record);
        }
    }
    updateNavigationIcons();
    // The number of energy devices that were loaded; this is 0 for a null configuration.
    return int(m_devices.size());
}

Gadgets::SvgControlObject* EnergyDevicesController::createDataControl(BaseDevice* base)
{
    auto* device = static_cast<EnergyDevice*>(base);
    // A device without a record gets no data control.
    EnergyDeviceInfo* record = infoForDevice(device);
    if (!record)
        return nullptr;
    auto* container = new EnergyDataContainer;
    initializeEnergyDataContainer(container, device);
    container->setIsMoveEnabled(false);
    container->setIsResizeEnabled(false);
    container->setResizeOrigin(Gadgets::SvgWindowFrame::ResizeOrigin(1));
    if (navigationWindow() && navigationWindow()->carouselController())
        connect(container, &EnergyDataContainer::closeClicked, navigationWindow()->carouselController(),
                &CarouselController::hideCarousel);
    connect(container, &EnergyDataContainer::resizeRequested, this,
            &EnergyDevicesController::onCarouselControlResizeRequest);
    // A title change from inside the container is applied back to the same container.
    connect(container, &EnergyDataContainer::titleTextChanged, container, &EnergyDataContainer::setTitleText);
    // What the meter's other views took in so far.
    container->setItemName(device->name());
    container->energyDataTariffControl()->setTariffTableModel(m_tariffModel);
    container->setIsResizeHandleVisible(!navigationControl() || !navigationControl()->isInFullScreenMode());
    // While answers are still due, the view starts disabled so that no second request is made.
    // `onAllResponsesReceived` enables it again.
    if (record->conversation().shouldReceiveResponses())
        container->energyDataViewControl()->enableControls(false);
    // Shows the last known instant value right away, formatted for the energy data type.
    if (device->hasValue())
        container->energyDataViewControl()->setInstantConsumption(EnergyUnits::instantText(device, Gadgets::GadgetsCommon::EnergyData));
    // The record now points at this container; its guarded pointer clears itself if the container
    // is deleted.
    record->setCarouselDialog(container);
    return container;
}

void EnergyDevicesController::clearDevicesInfo()
{
    // The windows and their records read the devices, and hiding the
    // carousel calls back into this controller: they go before the devices.
    clearControls();
    // Records are deleted after the containers, since hiding the carousel can still look them up.
    qDeleteAll(m_deviceInfos);
    m_deviceInfos.clear();
    clearDevices();
    m_tariffModel->clear();
    // Caches go after the devices that point at them.
    qDeleteAll(m_caches);
    m_caches.clear();
    // Called last, when no devices remain, so the helper can adjust its timer to that state.
    m_autoUpdates.manageTimerActiveness();
}

void EnergyDevicesController::updateNavigationIcons()
{
    // Icons are rebuilt in the order of `m_devices`. The carousel index set in
    // `handleNavigationIconClicked` is taken from this order.
    deviceIcons().clear();
    for (const BaseDevice* base : std::as_const(m_devices)) {
        const auto* device = static_cast<const EnergyDevice*>(base);
        NavigationIcon icon(energyDeviceIconName(device->deviceType()), device->name(), device->id());
        // An icon stays uninitialized until its device's status is known.
        icon.setState(device->isStatusKnown() ? NavigationIcon::Normal : NavigationIcon::Uninitialized);
        // Only devices with a slider value get a value range on their icon; the same bounds are
        // used for the favourite slider.
        if (device->hasSliderValue()) {
            icon.setSupportsValue(true);
            icon.setValueFormat(valueFormat(device));
            icon.setMinValue(ENERGY_INSTANT_DATA_MIN_VALUE);
            icon.setMaxValue(ENERGY_INSTANT_DATA_MAX_VALUE);
            icon.setValueStep(ENERGY_INSTANT_DATA_VALUE_STEP);
        }
        deviceIcons().append(icon);
    }
}

// The same setup is used for carousel and favourite containers. The OK button starts a request,
// while the other view changes only read what the cache holds.
void EnergyDevicesController::initializeEnergyDataContainer(EnergyDataContainer* container, const EnergyDevice* device)
{
    Gadgets::EnergyDataViewControl* view = container->energyDataViewControl();
    EnergyUnits::applyUnits(view, device);
    view->setIsEconomicEvaluationEnabled(device->isEconomicEvaluationEnabled());
    // Controls stay disabled until the device's status is known.
    view->enableControls(device->isStatusKnown());
    view->consumptionDisplayControl()->chartDisplay()->setFontFileName(
        Gadgets::Utilities::ChartUtilities::defaultFontFileName());
    setEnergyDateBounds(device, container);
    connect(container, &EnergyDataContainer::energyDataViewOkClicked, this, &EnergyDevicesController::onGetEnergyData);
    // All five view changes end in the same cache read.
    for (auto signal : {&EnergyDataContainer::cycleTimespanViewClicked, &EnergyDataContainer::dateChanged,
                        &EnergyDataContainer::cycleCurrencyUnitClicked, &EnergyDataContainer::cycleMonthlyViewClicked,
                        &EnergyDataContainer::energyDataCacheRequested})
        connect(container, signal, this, &EnergyDevicesController::onGetEnergyDataCache);
}

EnergyDevice* EnergyDevicesController::energyDevice(int deviceId) const
{
    return static_cast<EnergyDevice*>(getDeviceById(deviceId));
}

EnergyDevice* EnergyDevicesController::energyDeviceAt(int index) const
{
    // Returns null both for an index out of range and for a device that is not an energy device.
    return index >= 0 && index < m_devices.size() ? dynamic_cast<EnergyDevice*>(m_devices.at(index)) : nullptr;
}

EnergyDeviceInfo* EnergyDevicesController::infoForDevice(const BaseDevice* device) const
{
    // A linear search through the records; a null device always gives null.
    for (EnergyDeviceInfo* record : m_deviceInfos)
        if (device && record->device() == device)
            return record;
    return nullptr;
}

EnergyDeviceInfo* EnergyDevicesController::infoForDialog(const EnergyDataContainer* container) const
{
    for (EnergyDeviceInfo* record : m_deviceInfos)
        if (container && (record->carouselDialog() == container || record->favoriteDialog() == container))
            return record;
    return nullptr;
}

QList<EnergyDataContainer*> EnergyDevicesController::energyControls(int deviceId) const
{
    QList<EnergyDataContainer*> list;
    // Assumes each control of a device is an `EnergyDataContainer`.
    for (Gadgets::SvgControlObject* control : controls(deviceId))
        list.append(static_cast<EnergyDataContainer*>(control));
    return list;
}

void EnergyDevicesController::enableEnergyDataViewControls(int deviceId, bool enabled)
{
    for (EnergyDataContainer* container : energyControls(deviceId))
        container->energyDataViewControl()->enableControls(enabled);
}

Devices::EnergyDeviceCache* EnergyDevicesController::cacheFor(const EnergyDevice* device) const
{
    return device ? device->cache() : nullptr;
}

QString EnergyDevicesController::energyDeviceIconName(int deviceType)
{
    return EnergyUnits::iconName(deviceType);
}

QString EnergyDevicesController::valueFormat(int measurementUnit)
{
    return EnergyUnits::valueFormat(measurementUnit);
}

QString EnergyDevicesController::valueFormat(const EnergyDevice* device)
{
    return valueFormat(device->measurementUnit());
}

double EnergyDevicesController::energyValueQuotient(int dataType, int deviceType, int measurementUnit, double tariff)
{
    return EnergyUnits::quotient(dataType, deviceType, measurementUnit, tariff);
}

double EnergyDevicesController::convertedEnergyValue(double value, int dataType, const EnergyDevice* device)
{
    return EnergyUnits::converted(value, dataType, device);
}

// Dates

QDateTime EnergyDevicesController::energyDeviceCurrentDate(const EnergyDevice* device) const
{
    return m_meterClock.currentDate(device);
}

// Returns false when the meter clock cannot give bounds. `setEnergyDateBounds` then leaves the
// containers as they were.
bool EnergyDevicesController::energyDeviceDateBounds(const EnergyDevice* device, QDateTime& end,
                                                     QDateTime& dailyMinimum, QDateTime& monthlyMinimum) const
{
    return m_meterClock.dateBounds(device, end, dailyMinimum, monthlyMinimum);
}

void EnergyDevicesController::setEnergyDateBounds(const EnergyDevice* device, EnergyDataContainer* container)
{
    QDateTime end;
    QDateTime dailyMinimum;
    QDateTime monthlyMinimum;
    if (!energyDeviceDateBounds(device, end, dailyMinimum, monthlyMinimum))
        return;
    // With no container given, every container of the device gets the new bounds.
    const QList<EnergyDataContainer*> containers = container ? QList<EnergyDataContainer*> { container }
                                                             : energyControls(device->id());
    for (EnergyDataContainer* target : containers) {
        target->setEndDate(end);
        target->setDailyViewMinDate(dailyMinimum);
        target->setMonthlyViewMinDate(monthlyMinimum);
    }
}

// Instant values and automatic updates

void EnergyDevicesController::updateDeviceStatus(BaseDevice* base)
{
    BaseDataControlsController::updateDeviceStatus(base);
    auto* device = static_cast<EnergyDevice*>(base);
    // Asking for the status marks the device unknown, which disables its views until an instant
    // value answers.
    device->setStatusKnown(false);
    updateUIforDevice(device);
    // Called after the UI update, so the helper sees the device already marked unknown.
    m_autoUpdates.statusRequested(device);
}

void EnergyDevicesController::onNewInterfaceAutoUpdateResponseTimedOut()
{
    // The signal is emitted by a record, so `sender()` is the record; the cast gives null if this
    // slot is called some other way.
    m_autoUpdates.newInterfaceTimedOut(qobject_cast<EnergyDeviceInfo*>(sender()));
}

void EnergyDevicesController::messageReceived(const PravikDriver::Driver* driver, const PravikDriver::Message& first,
                                              const PravikDriver::Message& second, bool pushed)
{
    BaseDataControlsController::messageReceived(driver, first, second, pushed);
    // The base class handles every message; only known drivers reach the auto-update helper.
    if (isKnownDriver(driver))
        m_autoUpdates.messageReceived(static_cast<const PravikDriver::OpenDriver*>(driver), first, second);
}

void EnergyDevicesController::interfaceDeviceMessageReceived(
    const PravikDriver::OpenDriver* driver, const PravikDriver::UserMessages::InterfaceDeviceMessage& message,
    const PravikDriver::Message&, bool)
{
    // The gateway time is kept only when both date and time are valid, and it is stored per server
    // id.
    if (!isKnownDriver(driver) || !message.date().isValid() || !message.time().isValid())
        return;
    m_meterClock.setGatewayTime(getServerId(driver), QDateTime(message.date(), message.time()));
}

void EnergyDevicesController::loadManagementMessageReceived(
    const PravikDriver::OpenDriver* driver, const PravikDriver::UserMessages::LoadManagementMessage& message,
    const PravikDriver::Message&, bool pushed)
{
    // Only valid messages that were pushed are handled; other messages are ignored here.
    if (!isKnownDriver(driver) || !message.isValid() || !pushed)
        return;
    // Every device at this address on the driver gets the message, so meters that share an address
    // are all updated.
    for (int index : getDeviceIndicesByAddress(message.address(), driver, false)) {
        EnergyDevice* device = energyDeviceAt(index);
        if (!device)
            continue;
        // Type 1 carries the auto-update state and period, and type 2 carries instant values.
        // Every other type is treated as a data answer for the exchange.
        switch (message.type()) {
        case 1:
            m_autoUpdates.handleState(device, message.period());
            break;
        case 2:
            // An instant-value message with no values is ignored; if there are several values,
            // only the first is used.
            if (!message.values().isEmpty())
                showInstantValue(device, message.values().first());
            break;
        default:
            m_exchange->handleAnswer(device, message);
            break;
        }
    }
}

void EnergyDevicesController::showInstantValue(EnergyDevice* device, int rawValue)
{
    // The raw value is converted through `EnergyUnits` with data type 0 for this device.
    const double value = convertedEnergyValue(rawValue, 0, device);
    device->setInstantValue(value);
    // Marked known before the UI update, so `updateUIforDevice` takes its known-status path and
    // enables the views.
    device->setStatusKnown(true);
    updateUIforDevice(device);
    // Each container shows the value in the data type it currently displays.
    for (EnergyDataContainer* container : energyControls(device->id()))
        container->energyDataViewControl()->setInstantConsumption(
            EnergyUnits::instantText(device, container->energyDataViewControl()->dataType()));
}

void EnergyDevicesController::receivedDataProgress(const PravikDriver::OpenDriver* driver, int systemType,
                                                   int dimension, const QString& address, double minimum,
                                                   double maximum, double value, int decimals)
{
    // Only progress from the energy-management system of a known driver reaches the exchange.
    if (isKnownDriver(driver) && systemType == PravikDriver::PravikEnums::EnergyManagement)
        m_exchange->handleProgress(driver, dimension, address, minimum, maximum, value, decimals);
}

void EnergyDevicesController::updateUIforDevice(BaseDevice* base)
{
    auto* device = static_cast<EnergyDevice*>(base);
    const int id = device->id();
    // An unknown device only gets disabled views and an uninitialized icon; bounds, icon and
    // slider stay as they were.
    if (!device->isStatusKnown()) {
        enableEnergyDataViewControls(id, false);
        setIconState(id, NavigationIcon::Uninitialized);
        return;
    }
    const EnergyDeviceInfo* record = infoForDevice(device);
    // With answers still due, the views stay disabled; `onAllResponsesReceived` enables them
    // later.
    if (!record || !record->conversation().shouldReceiveResponses())
        enableEnergyDataViewControls(id, true);
    setIconState(id, NavigationIcon::Normal);
    setEnergyDateBounds(device);
    setIcon(id, ThemeProvider::getRendererFor(energyDeviceIconName(device->deviceType())));
    const double value = device->instantValue();
    const int position = indexOfIcon(id);
    // The icon maximum only grows. For example, a maximum of 100 and a value of 130 make the
    // maximum 130, and a later value of 90 leaves it at 130.
    if (position >= 0 && value > deviceIcons().at(position).maxValue())
        setIconMaxValue(id, value);
    // Favourite sliders of this device are raised the same way before the value is set, so the
    // value always fits within the bounds.
    raiseFavoriteSliderMaximum(id, value);
    setSliderValue(id, value);
}

// Pages and the carousel

bool EnergyDevicesController::handleNavigationIconClicked(const NavigationIcon& icon, int, bool generated)
{
    // Returns whether the click was handled here.
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!navigation)
        return false;
    // From page id 0, only this page's own icon is handled, and it opens the page.
    if (navigation->currentPageId() == 0)
        return icon.id() == ENERGY_DATA_PAGE_ID && openPage();
    if (navigation->currentPageId() != ENERGY_DATA_PAGE_ID)
        return false;
    // Generated clicks skip showing the carousel and only move it.
    if (!generated) {
        updateDataControlsResize();
        showCarousel();
    }
    // The icon's position in the list is also its carousel index.
    const int position = indexOfIcon(icon.id());
    if (position >= 0) {
        if (navigationWindow() && navigationWindow()->carouselController())
            navigationWindow()->carouselController()->setCarouselCurrentIndex(position);
        navigation->setSelectedIcon(icon, false);
        openDataWindow(static_cast<EnergyDataContainer*>(dataControl(icon.id())));
    }
    return true;
}

void EnergyDevicesController::openDataWindow(EnergyDataContainer* container)
{
    const EnergyDeviceInfo* record = infoForDialog(container);
    // While answers are due, they draw the window.
    if (!record || record->conversation().shouldReceiveResponses())
        return;
    // The cache is read first; a request is sent only when the cache has nothing for the view.
    m_exchange->getEnergyDataCache(container);
    // Opened on what the cache lacks: asked for as by its OK button.
    if (container->energyDataViewControl()->energyDataStatus() == Gadgets::EnergyDataViewControl::NoData)
        m_exchange->startRequest(container);
}

bool EnergyDevicesController::openPage()
{
    Gadgets::NavigationControl* navigation = navigationControl();
    // Icons, central picture and page id are set before updates start, so later icon updates reach
    // the icons that are shown.
    navigation->setIcons(deviceIcons().all(), false);
    navigation->setCentralContent(ThemeProvider::getRendererFor(ThemeProvider::ENERGY_SYSTEM), QString());
    navigation->setCurrentPageId(ENERGY_DATA_PAGE_ID);
    // Automatic updates are started at normal priority when the page opens.
    startAutoUpdate(true, true, false, NORMAL_PRIORITY);
    if (Gadgets::NavigationLabels* labels = navigation->labels()) {
        labels->setLabelsRefreshButtonsVisible(true);
        labels->setCanEditLabels(true);
    }
    if (navigationWindow() && navigationWindow()->navigationContainer())
        navigationWindow()->navigationContainer()->setElementsSuffix(ThemeProvider::ENERGY);
    updateSliders(-1);
    // The helper is told after the page is fully set up.
    m_autoUpdates.pageOpened();
    return true;
}

void EnergyDevicesController::pageChanged()
{
    // Left for another page: only the meters with a favourite keep their
    // updates.
    if (isEnergyPageActive() && navigationControl() && navigationControl()->currentPageId() != ENERGY_DATA_PAGE_ID)
        m_autoUpdates.pageLeft();
    BaseDataControlsController::pageChanged();
}

void EnergyDevicesController::closeConfiguration()
{
    // The base closes first, then the devices are told, and only then are containers, records,
    // devices and caches removed.
    BaseController::closeConfiguration();
    onDevicesConfigurationClosed();
    clearDevicesInfo();
}

void EnergyDevicesController::aboutToQuit()
{
    BaseDataControlsController::aboutToQuit();
    // Nothing is cleared here; the destructor clears the remaining state.
    onDevicesConfigurationClosed();
}

void EnergyDevicesController::onFullScreen()
{
    BaseDataControlsController::onFullScreen();
    // Full screen hides the resize handles, and the chart is rescaled for the new size.
    updateDataControlsResize();
    redrawCurrentCarouselChart();
}

void EnergyDevicesController::updateDataControlsResize()
{
    const bool fullScreen = navigationControl() && navigationControl()->isInFullScreenMode();
    for (Gadgets::SvgControlObject* control : std::as_const(dataControls()))
        static_cast<EnergyDataContainer*>(control)->setIsResizeHandleVisible(!fullScreen);
}

void EnergyDevicesController::redrawCurrentCarouselChart()
{
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    // Redraws only when this page is current and the carousel is shown.
    if (!isCurrentPage() || !carousel || !carousel->isCarouselVisible())
        return;
    auto* container = qobject_cast<EnergyDataContainer*>(carousel->currentControl());
    if (!container || !container->energyDataViewControl()->isVisible())
        return;
    Gadgets::EnergyConsumptionDisplay* display = container->energyDataViewControl()->consumptionDisplayControl();
    // Only a chart display that has data is rescaled; table views and empty charts are left alone.
    if (display->display() == Gadgets::GadgetsCommon::ChartDisplay && display->chartDisplay()->hasData())
        display->chartDisplay()->updateControlsScale();
}

void EnergyDevicesController::requestRedrawCurrentCarouselChart()
{
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    // Waits until the carousel highlight has moved, plus a margin. For example, a move duration of
    // 250 gives a delay of 350, and with no carousel the delay is just 100.
    const int delay = (carousel ? carousel->highlightMoveDuration() : 0) + CAROUSEL_REDRAW_DELAY;
    // Each call makes its own timer, which deletes itself after its single redraw. Several calls
    // in a row give several redraws.
    Time::ClockTimer* timer = Time::Clock::program()->createTimer(this);
    timer->setSingleShot(true);
    connect(timer, &Time::ClockTimer::timeout, this, [this, timer] {
        redrawCurrentCarouselChart();
        timer->deleteLater();
    });
    timer->start(delay);
}

void EnergyDevicesController::handleCarouselIndexChanged(int index)
{
    BaseDataControlsController::handleCarouselIndexChanged(index);
    // Only indices within the icon list open a window; the icon at that index gives the device.
    if (isCurrentPage() && index >= 0 && index < deviceIcons().count())
        openDataWindow(static_cast<EnergyDataContainer*>(dataControl(deviceIcons().at(index).id())));
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    // While the carousel is moving, `handleCarouselMovementEnded` does the redraw instead.
    if (carousel && !carousel->moving())
        requestRedrawCurrentCarouselChart();
}

void EnergyDevicesController::handleCarouselMovementEnded()
{
    BaseDataControlsController::handleCarouselMovementEnded();
    redrawCurrentCarouselChart();
}

void EnergyDevicesController::onDataControlResizeFinished()
{
    // Ignored when the sender is not an energy container.
    if (auto* container = qobject_cast<EnergyDataContainer*>(sender()))
        container->scaleHasFinishedChanging();
}

// Favourites

void EnergyDevicesController::initializeFavorite(FavoriteWindow* window)
{
    // The base sets up the favourite first; the slider settings here come after and override it.
    BaseDataControlsController::initializeFavorite(window);
    EnergyDevice* device = energyDevice(window->deviceId());
    if (!device)
        return;
    // The slider uses the same bounds and format as the navigation icon.
    if (device->hasSliderValue()) {
        Gadgets::FavoriteControl* control = window->favoriteControl();
        control->setSliderVisible(true);
        control->setSliderComponentsVisibility(true, true, false);
        control->setHideSliderOnCollapse(false);
        control->setSliderValueBounds(ENERGY_INSTANT_DATA_MIN_VALUE, ENERGY_INSTANT_DATA_MAX_VALUE,
                                      ENERGY_INSTANT_DATA_VALUE_STEP);
        control->setSliderValueFormat(valueFormat(device));
        control->setSliderValue(device->instantValue());
    }
    // The data window, with its date editors, is made when it first opens.
    startAutoUpdateForDevice(device, true, false, NORMAL_PRIORITY);
}

EnergyDataContainer* EnergyDevicesController::initializeFavoriteDataControl(FavoriteWindow* window)
{
    const int deviceId = window->deviceId();
    // Each device has at most one favourite container; later clicks reuse it.
    if (auto* existing = static_cast<EnergyDataContainer*>(favoriteDataControl(deviceId)))
        return existing;
    EnergyDevice* device = energyDevice(deviceId);
    EnergyDeviceInfo* record = infoForDevice(device);
    // Without a device or record, no container is made and the center click does nothing.
    if (!device || !record)
        return nullptr;
    auto* container = new EnergyDataContainer;
    initializeEnergyDataContainer(container, device);
    container->energyDataTariffFrame()->setTitleBarAcceptsMouse(true);
    container->energyDataViewFrame()->setTitleBarAcceptsMouse(true);
    connect(container, &EnergyDataContainer::closeClicked, this, &EnergyDevicesController::hideFavoriteDataControl);
    connect(container, &EnergyDataContainer::titleTextChanged, container, &EnergyDataContainer::setTitleText);
    connect(container, &EnergyDataContainer::resizeFinished, this, &EnergyDevicesController::onDataControlResizeFinished);
    // Turned to a face of another size, the window stays on the screen.
    const QPointer<FavoriteWindow> owner(window);
    const auto keepOnScreen = [this, owner, deviceId] {
        if (owner)
            keepDataWindowOnScreen(owner, deviceId);
    };
    connect(container, &Gadgets::SvgControlObject::originalWidthChanged, this, keepOnScreen);
    connect(container, &Gadgets::SvgControlObject::originalHeightChanged, this, keepOnScreen);
    // Registered under the device id before the scale is restored by that id.
    setFavoriteDataControl(deviceId, container);
    restoreDataControlScale(deviceId);
    window->addRootControl(container);
    container->setItemName(device->name());
    container->energyDataTariffControl()->setTariffTableModel(m_tariffModel);
    // Kept hidden until the center button shows it.
    container->setVisible(false);
    // The record now tracks the favourite container as well, so names, translations and answers
    // reach it.
    record->setFavoriteDialog(container);
    return container;
}

void EnergyDevicesController::raiseFavoriteSliderMaximum(int deviceId, double value)
{
    for (FavoriteWindow* window : favorites()) {
        Gadgets::FavoriteControl* control = window->favoriteControl();
        // Only this device's windows are changed, and the maximum only grows.
        if (window->deviceId() == deviceId && value > control->sliderMaxValue())
            control->setSliderValueBounds(control->sliderMinValue(), value, control->sliderValueStep());
    }
}

void EnergyDevicesController::handleFavoriteElementClick(FavoriteWindow* window, Gadgets::SvgElement* element)
{
    // The center button is handled here first, and the base class still sees every click.
    if (element && element == static_cast<Gadgets::SvgElement*>(window->favoriteControl()->centerButton()))
        handleFavoriteCenterClick(window);
    BaseDataControlsController::handleFavoriteElementClick(window, element);
}

void EnergyDevicesController::handleFavoriteCenterClick(FavoriteWindow* window)
{
    EnergyDataContainer* container = initializeFavoriteDataControl(window);
    if (!container)
        return;
    // A container that is already shown is only refreshed from the cache, not repositioned.
    if (container->isVisible()) {
        m_exchange->getEnergyDataCache(container);
        return;
    }
    // Positioned before it is shown, so it appears where it belongs.
    positionDataWindow(window, window->deviceId());
    container->setVisible(true);
    openDataWindow(container);
}

void EnergyDevicesController::handleFavoriteClose(FavoriteWindow* window)
{
    const int deviceId = window->deviceId();
    BaseDataControlsController::handleFavoriteClose(window);
    EnergyDevice* device = energyDevice(deviceId);
    // Once the favourite is closed, the device keeps its updates only if `shouldAutoUpdateDevice`
    // says so.
    startAutoUpdateForDevice(device, shouldAutoUpdateDevice(device), false, NORMAL_PRIORITY);
}

// Names, tariffs and translation

void EnergyDevicesController::settingsLoaded()
{
    BaseDataControlsController::settingsLoaded();
    // Names may have changed with the settings, so every existing container takes its device's
    // name again.
    for (const EnergyDeviceInfo* record : std::as_const(m_deviceInfos))
        for (EnergyDataContainer* container : record->dialogs())
            container->setItemName(record->device()->name());
    // The table is filled first, then the model is set on every data control.
    m_tariffTable.fill();
    for (Gadgets::SvgControlObject* control : std::as_const(dataControls()))
        static_cast<EnergyDataContainer*>(control)->energyDataTariffControl()->setTariffTableModel(m_tariffModel);
}

void EnergyDevicesController::onEnergyTariffItemDataChanged(int deviceId)
{
    // Written at once, as every change the user makes.
    if (m_tariffTable.takeUserTariff(deviceId))
        saveSettings();
}

void EnergyDevicesController::fillSettingsForDevice(Devices::UserDeviceSettings& settings, int pageId,
                                                    const BaseDevice* base)
{
    // The tariff is stored before the base settings.
    EnergyTariffTable::store(settings, dynamic_cast<const EnergyDevice*>(base));
    BaseDataControlsController::fillSettingsForDevice(settings, pageId, base);
}

void EnergyDevicesController::loadSettingsForDevice(const Devices::UserDeviceSettings& settings, int pageId,
                                                    BaseDevice* base)
{
    // The tariff is restored before the base settings are loaded.
    EnergyTariffTable::restore(settings, dynamic_cast<EnergyDevice*>(base));
    BaseDataControlsController::loadSettingsForDevice(settings, pageId, base);
}

void EnergyDevicesController::setDeviceIconName(int deviceId, int subDeviceId, const QString& name)
{
    BaseDataControlsController::setDeviceIconName(deviceId, subDeviceId, name);
    for (EnergyDataContainer* container : energyControls(deviceId))
        container->setItemName(name);
    // The tariff table shows the new name as well.
    m_tariffModel->setDescription(deviceId, name);
}

void EnergyDevicesController::retranslateUi()
{
    // For each record, every existing container gets new unit texts and font, and shows its data
    // again; then the slider text format is updated.
    for (const EnergyDeviceInfo* record : std::as_const(m_deviceInfos)) {
        const EnergyDevice* device = record->device();
        for (EnergyDataContainer* container : record->dialogs()) {
            Gadgets::EnergyDataViewControl* view = container->energyDataViewControl();
            EnergyUnits::applyUnits(view, device);
            view->consumptionDisplayControl()->chartDisplay()->setFontFileName(
                Gadgets::Utilities::ChartUtilities::defaultFontFileName());
            m_exchange->redrawShownData(container);
        }
        setSliderTextFormat(device->id(), valueFormat(device));
    }
    // The tariff table is translated before the base class retranslates.
    m_tariffTable.retranslate();
    BaseDataControlsController::retranslateUi();
}

void EnergyDevicesController::updateControlsCache()
{
    BaseDataControlsController::updateControlsCache();
    // The tariff model rereads its theme after the base has refreshed the cache.
    m_tariffModel->readThemeSettings();
}

// Data requests, forwarded to the exchange

void EnergyDevicesController::onGetEnergyData()
{
    // `sender()` is the container whose OK button was clicked; the cast gives null for any other
    // caller.
    m_exchange->startRequest(qobject_cast<EnergyDataContainer*>(sender()));
}

void EnergyDevicesController::onGetEnergyDataCache()
{
    m_exchange->getEnergyDataCache(qobject_cast<EnergyDataContainer*>(sender()));
}

void EnergyDevicesController::onDataResponseTimedOut()
{
    // The record whose conversation timed out is passed on to the exchange.
    m_exchange->handleTimeOut(qobject_cast<EnergyDeviceInfo*>(sender()));
}

void EnergyDevicesController::onAllResponsesReceived()
{
    // Ignored unless the sender is a record with a device.
    auto* record = qobject_cast<EnergyDeviceInfo*>(sender());
    if (!record || !record->device())
        return;
    // Views are enabled again only when the device's status is known.
    enableEnergyDataViewControls(record->device()->id(), record->device()->isStatusKnown());
    // A view that moved on while the answers came still shows their
    // progress: it shows what the cache holds for it instead.
    for (EnergyDataContainer* container : energyControls(record->device()->id()))
        if (container->energyDataViewControl()->energyDataStatus() == Gadgets::EnergyDataViewControl::LoadingData)
            m_exchange->getEnergyDataCache(container);
}

} // namespace Corvane::Sentrel::Controllers
