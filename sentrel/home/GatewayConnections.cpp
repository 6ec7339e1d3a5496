/*
 * Creates, connects and releases the drivers of the navigation controller's gateways, keeping the
 * driver objects in the controller and only ids and addresses here. createDrivers records each web
 * server and makes its driver through the seam factory when one is set, else a PseudoDriver in
 * no-server mode or an OpenDriver. Fixed-address gateways connect at once; the others wait for
 * SSDP answers, which match() compares with each waiting gateway's fc and uc before opening a
 * monitor connection. m_discoveryDone stays false until one answer matches every gateway still
 * waiting.
 */
#include "home/GatewayConnections.h"

#include "home/ClosingHandshake.h"
#include "home/NavigationController.h"
#include "settings/Settings.h"
#include "time/Clock.h"
#include "simulation/PseudoDriver.h"

#include "devices/Configuration.h"
#include "devices/WebServerDeviceProperties.h"
#include "pravikdriver/OpenDriver.h"
#include "ssdp/Ssdp.h"

namespace Corvane::Sentrel::Controllers {

namespace {

// Values of ipAddressType(): an address set in the configuration versus one found by discovery.
const int FIXED_ADDRESS = 0;
const int DISCOVERED_ADDRESS = 1;

// SSDP answers may come from an IPv4-mapped IPv6 address.
QString addressText(const QHostAddress& address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    // toIPv4Address succeeds for plain and IPv4-mapped addresses alike, so both print in dotted
    // IPv4 form.
    return isIpv4 ? QHostAddress(ipv4).toString() : address.toString();
}

bool isNoServerMode()
{
    // Without a Settings instance, no-server mode counts as off.
    return Settings::s_instance && Settings::s_instance->noServer();
}

} // namespace

GatewayConnections::GatewayConnections(NavigationController& controller)
    : m_controller(controller)
    , m_ssdp(std::make_unique<SSDP::Ssdp>(NavigationController::SSDP_SEARCH_PERIOD_MS))
{
    if (NavigationController::seams().discoveryTransportFactory)
        m_ssdp->setTransport(NavigationController::seams().discoveryTransportFactory());
}

GatewayConnections::~GatewayConnections() = default;

GatewayConnections::DriverMap GatewayConnections::createDrivers(
    const Devices::Configuration* configuration, const QList<PravikDriver::PravikListener*>& listeners)
{
    const bool noServer = isNoServerMode();
    const NavigationController::DriverFactory& factory = NavigationController::seams().driverFactory;
    // Rebuilt on each call, so servers of an earlier project do not linger.
    m_servers.clear();
    DriverMap drivers;
    bool anyDiscovered = false;
    for (const Devices::WebServerDeviceProperties* server : configuration->webServers()) {
        m_servers.append({server->id(), server->networkAddress()});
        PravikDriver::OpenDriver* driver = nullptr;
        if (factory)
            driver = factory(noServer);
        else
            driver = noServer ? new PseudoDriver() : new PravikDriver::OpenDriver();
        // In no-server mode no gateway ever waits for discovery.
        if (!noServer && server->networkAddress().ipAddressType() == DISCOVERED_ADDRESS)
            anyDiscovered = true;
        drivers.insert(server->id(), driver);
        for (PravikDriver::PravikListener* listener : listeners)
            driver->registerListener(listener);
    }
    // Without discovered-address gateways discovery counts as done from the start, so
    // discoverIfNeeded and discoverIfIdle do nothing.
    m_discoveryDone = !anyDiscovered;
    return drivers;
}

void GatewayConnections::loadDrivers(const Devices::Configuration* configuration)
{
    // The navigation controller registers first, then each page controller in controllers() order.
    QList<PravikDriver::PravikListener*> listeners{&m_controller};
    for (BaseController* controller : m_controller.controllers())
        listeners.append(controller);
    m_controller.setDrivers(createDrivers(configuration, listeners));
}

void GatewayConnections::connectGateways()
{
    if (isNoServerMode()) {
        for (BaseController* controller : m_controller.controllers())
            controller->updateStatus(-1);
        return;
    }
    connectFixedAddresses();
}

void GatewayConnections::releaseDrivers(bool deferred)
{
    const DriverMap old = m_controller.drivers();
    const QList<BaseController*> controllers = m_controller.controllers();
    // Every controller lets go of the drivers and the closing wait forgets them before any is
    // deleted, so none keeps a pointer to a deleted driver.
    m_controller.setDrivers({});
    for (BaseController* controller : controllers)
        controller->setDrivers({});
    m_controller.closingHandshake()->forgetDrivers();
    for (PravikDriver::OpenDriver* driver : old) {
        QObject::disconnect(driver, nullptr, &m_controller, nullptr);
        driver->unregisterListener(&m_controller);
        for (BaseController* controller : controllers)
            driver->unregisterListener(controller);
        // Deferred deletion lets a driver that sent the current call return from it before it is
        // deleted.
        if (deferred)
            driver->deleteLater();
        else
            delete driver;
    }
}

void GatewayConnections::connectFixedAddresses()
{
    for (const auto& [id, address] : std::as_const(m_servers)) {
        PravikDriver::OpenDriver* driver = m_controller.getDriver(id);
        // Servers without a driver in the map are skipped.
        if (driver && address.ipAddressType() == FIXED_ADDRESS)
            openMonitorConnection(driver, address.ip(), address.port(), address.password());
    }
}

void GatewayConnections::openMonitorConnection(PravikDriver::OpenDriver* driver, const QString& address, int port,
                                               const QString& password)
{
    driver->setTcpConnection(address, quint16(port), password);
    driver->openMonitorConnection(
        PravikDriver::Driver::defaultReconnectsAutomatically(PravikDriver::Driver::MONITOR_CONNECTION),
        PravikDriver::Driver::defaultReconnectsOnResponseTimeout(PravikDriver::Driver::MONITOR_CONNECTION));
}

QList<QPair<PravikDriver::OpenDriver*, Devices::DeviceNetworkAddress>>
GatewayConnections::driversAwaitingDiscovery() const
{
    QList<QPair<PravikDriver::OpenDriver*, Devices::DeviceNetworkAddress>> waiting;
    for (const auto& [id, address] : m_servers) {
        PravikDriver::OpenDriver* driver = m_controller.getDriver(id);
        if (address.ipAddressType() == DISCOVERED_ADDRESS && driver && !driver->isInitialized())
            waiting.append({driver, address});
    }
    return waiting;
}

void GatewayConnections::discover()
{
    m_discovering = true;
    m_lastDiscoveryMsecs = Time::Clock::program()->monotonicMsecs();
    // The list is recomputed each pass, so one stop-and-discover runs per waiting gateway; with
    // none waiting no search is sent, yet the flag and time are still set.
    for (qsizetype i = 0; i < driversAwaitingDiscovery().size(); ++i) {
        m_ssdp->stop();
        m_ssdp->discover();
    }
}

void GatewayConnections::discoverIfNeeded()
{
    if (m_discoveryDone)
        return;
    // Measured on the monotonic clock: the time of day jumps at midnight
    // and when the user sets the clock.
    if (m_lastDiscoveryMsecs
        && Time::Clock::program()->monotonicMsecs() - *m_lastDiscoveryMsecs
               < NavigationController::REDISCOVERY_INTERVAL_MS)
        return;
    // Before the first discovery the optional is empty and discovery runs at once.
    discover();
}

void GatewayConnections::discoverIfIdle()
{
    // Once any discovery has run, the flag keeps this from starting another.
    if (!m_discoveryDone && !m_discovering)
        discover();
}

void GatewayConnections::searchAgain()
{
    // One search per waiting gateway, without stopping the running one.
    for (qsizetype i = 0; i < driversAwaitingDiscovery().size(); ++i)
        m_ssdp->discover();
}

void GatewayConnections::match(int functionCode, int univocalCode, const QHostAddress& address)
{
    const int seamPort = NavigationController::seams().discoveredGatewayPort;
    // A seam port of 0 means the default discovery port.
    const int port = seamPort != 0 ? seamPort : NavigationController::DISCOVERY_PORT;
    bool allMatched = true;
    for (const auto& [driver, gateway] : driversAwaitingDiscovery()) {
        // One answer can connect several waiting gateways with the same codes; any gateway it does
        // not match keeps discovery open.
        if (gateway.fc() != functionCode || gateway.uc() != univocalCode)
            allMatched = false;
        else
            openMonitorConnection(driver, addressText(address), port, gateway.password());
    }
    m_discoveryDone = allMatched;
    // With every waiting gateway matched, or none waiting, the SSDP search stops.
    if (m_discoveryDone)
        m_ssdp->stop();
}

} // namespace Corvane::Sentrel::Controllers
