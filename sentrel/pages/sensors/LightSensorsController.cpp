/*
 * Shows each light sensor's lux reading on the page, and first learns for every gateway which of
 * two ways it reads light sensors. updateStatus asks each gateway that has no entry via
 * askGatewayType, which records it as UnknownGateway, starts a single-shot time-out and sends the
 * request. A type report in lightSensorMessageReceived stores the opposite type and drops the
 * time-out, while a time-out that fires first stores type 1. Only a gateway with a known type gets
 * BaseController::updateStatus and sensor requests, and applyReading accepts only readings whose
 * kind matches that type.
 */
#include "pages/sensors/LightSensorsController.h"

#include "time/Clock.h"
#include "time/ClockTimer.h"

#include "controls/IconRenderer.h"
#include "devices/Configuration.h"
#include "devices/LightSensorDevice.h"
#include "log/Logger.h"
#include "pravikdriver/Driver.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/UserMessages/LightSensorMessage.h"
#include "theme/ThemeProvider.h"

#include <QLocale>

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::LightSensorDevice;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;
using PravikDriver::UserMessages::LightSensorMessage;

namespace {

const int LIGHT_SENSOR = 20001;
// The readingKind a GatewayType2 gateway answers with; applyReading drops it from a type-1 gateway
// and drops any other kind from a type-2 one.
const int EXTENDED_READING = 1;

} // namespace

LightSensorsController::LightSensorsController(NavigationWindow* window)
    : SensorsPageController(window, ThemeProvider::LIGHT_SENSOR, ThemeProvider::LIGHT_SENSOR_SYSTEM)
{
}

LightSensorsController::~LightSensorsController() = default;

int LightSensorsController::controlledPageId() const
{
    return LUMIN_PAGE_ID;
}

Devices::ConfigPage::PageType LightSensorsController::controlledPageType() const
{
    return Devices::ConfigPage::LightSensors;
}

PravikDriver::Address::DeviceType LightSensorsController::defaultDeviceType() const
{
    return PravikDriver::Address::LightSensor;
}

Gadgets::Utilities::RendererContainer* LightSensorsController::favoriteIconRenderer() const
{
    return ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR);
}

void LightSensorsController::setDrivers(const DriverMap& drivers)
{
    BaseController::setDrivers(drivers);
    // New drivers are asked their type again; no time-out of an old one may
    // decide it.
    qDeleteAll(m_pendingTypeRequests.keys());
    // The timers are already deleted above, so the hash's keys dangle until this clear.
    m_pendingTypeRequests.clear();
    m_gatewayTypes.clear();
}

int LightSensorsController::loadDevices(const Devices::Configuration* configuration)
{
    return loadSensors(configuration, LIGHT_SENSOR, [](const Devices::SensorDeviceProperties& properties, int server) {
        return new LightSensorDevice(properties, server);
    });
}

// The segment shows the lux value once it is known.
void LightSensorsController::updateUIforDevice(BaseDevice* device)
{
    // The cast holds because loadDevices creates only LightSensorDevice objects for this
    // controller.
    const auto* sensor = static_cast<const LightSensorDevice*>(device);
    const int id = device->id();
    if (sensor->isStatusKnown()) {
        setIconState(id, NavigationIcon::Normal);
        setIcon(id, nullptr);
        // QLocale groups digits by the default locale, e.g. 12345 reads "12,345 lx" in English.
        setIconText(id, tr("%1 lx").arg(QLocale().toString(sensor->intensity())));
    } else {
        setIconState(id, NavigationIcon::Uninitialized);
        // Until a reading arrives the segment shows the sensor's picture with no text.
        setIcon(id, ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR));
        setIconText(id, QString());
    }
}

void LightSensorsController::updateStatus(int serverId)
{
    const DriverMap map = drivers();
    if (map.isEmpty())
        return;
    // A negative serverId means every gateway in the driver map. E.g. with gateways 1
    // (GatewayType2) and 2 (no entry), gateway 1 is polled, gateway 2 is asked its type, and a
    // gateway still UnknownGateway is skipped as it waits.
    const QList<int> servers = serverId < 0 ? map.keys() : QList<int>{serverId};
    for (int server : servers) {
        if (!m_gatewayTypes.contains(server))
            askGatewayType(server);
        else if (m_gatewayTypes.value(server) != UnknownGateway)
            BaseController::updateStatus(server);
    }
}

void LightSensorsController::askGatewayType(int serverId)
{
    // Recording UnknownGateway first keeps a repeated updateStatus from sending a second type
    // request while one waits.
    m_gatewayTypes.insert(serverId, UnknownGateway);
    Time::ClockTimer* timeout = Time::Clock::program()->createTimer(this);
    timeout->setSingleShot(true);
    connect(timeout, &Time::ClockTimer::timeout, this, &LightSensorsController::onTypeRequestTimeout);
    // Registered before the request, so an immediate answer's forgetPendingTypeRequest finds and
    // stops this timer.
    m_pendingTypeRequests.insert(timeout, serverId);
    timeout->start(PravikDriver::Driver::waitForResponseTimeout());
    // The answer may come at once (the simulated gateway), before this
    // returns.
    if (PravikDriver::OpenDriver* driver = getDriver(serverId))
        driver->requestLightSensorsGatewayType();
}

void LightSensorsController::onTypeRequestTimeout()
{
    auto* timeout = qobject_cast<Time::ClockTimer*>(sender());
    if (!timeout || !m_pendingTypeRequests.contains(timeout))
        return;
    const int serverId = m_pendingTypeRequests.take(timeout);
    timeout->deleteLater();
    // A gateway whose entry was cleared reads as GatewayType1 here, and one with a reported type
    // is not Unknown; either way the time-out changes nothing.
    if (m_gatewayTypes.value(serverId, GatewayType1) != UnknownGateway)
        return;
    m_gatewayTypes.insert(serverId, GatewayType1);
    updateStatus(serverId);
}

void LightSensorsController::forgetPendingTypeRequest(int serverId)
{
    // askGatewayType runs only for a gateway without an entry, so at most one timer waits per
    // gateway and the first match is the only one.
    for (auto it = m_pendingTypeRequests.begin(); it != m_pendingTypeRequests.end(); ++it) {
        if (it.value() == serverId) {
            it.key()->stop();
            it.key()->deleteLater();
            // erase invalidates the iterator, hence the immediate return.
            m_pendingTypeRequests.erase(it);
            return;
        }
    }
}

void LightSensorsController::requestSensorStatus(BaseDevice* device)
{
    const GatewayType type = m_gatewayTypes.value(device->serverId(), UnknownGateway);
    // No request yet; updateStatus polls the gateway once its type is set.
    if (type == UnknownGateway)
        return;
    if (PravikDriver::OpenDriver* driver = getDriver(device->serverId()))
        driver->requestLightSensorStatus(getAddressText(device->address()), type == GatewayType2);
}

void LightSensorsController::lightSensorMessageReceived(const PravikDriver::OpenDriver* driver,
                                                       const LightSensorMessage& message,
                                                       const PravikDriver::Message&, bool)
{
    if (!isKnownDriver(driver))
        return;
    if (!message.isTypeReport()) {
        applyReading(driver, message);
        return;
    }
    const int reported = message.reportedGatewayType();
    // Any other report leaves the gateway UnknownGateway, so its time-out later makes it type 1.
    if (reported != GatewayType1 && reported != GatewayType2)
        return;
    const int serverId = getServerId(driver);
    // Drops the time-out before the type is stored; had it fired, it would find the type known and
    // do nothing.
    forgetPendingTypeRequest(serverId);
    // A gateway reads its sensors the other way from the type it reports.
    m_gatewayTypes.insert(serverId, reported == GatewayType1 ? GatewayType2 : GatewayType1);
    updateStatus(serverId);
}

void LightSensorsController::applyReading(const PravikDriver::OpenDriver* driver, const LightSensorMessage& message)
{
    const bool extended = message.readingKind() == EXTENDED_READING;
    readSensors<LightSensorDevice>(driver, message.where(), [&](LightSensorDevice* sensor) {
        const GatewayType type = m_gatewayTypes.value(sensor->serverId(), UnknownGateway);
        // A reading of the other kind is not this gateway's answer.
        if (type == UnknownGateway || (type == GatewayType2) != extended)
            return false;
        if (message.isLuxValueValid()) {
            sensor->setIntensity(message.luxValue());
            return true;
        }
        // A value that is present but not valid is logged as negative, e.g. "light sensor 7
        // (Hall): lux value -3 is negative, 120 kept", and the old intensity stays.
        Log::Logger warning(Log::Logger::Warning);
        warning << "light sensor " << qint64(sensor->id()) << " (" << sensor->name() << "): lux value ";
        if (message.hasLuxValue())
            warning << qint64(message.luxValue()) << " is negative, ";
        else
            warning << "not given, ";
        warning << qint64(sensor->intensity()) << " kept";
        // The sensor is still reported as handled when its value is kept.
        return true;
    });
}

} // namespace Corvane::Sentrel::Controllers
