/*
 * Translates driver events into device status updates on the page. Each server id is paired with
 * its driver in m_drivers, and serverIdOf() searches that pairing backwards. Events only act when
 * they concern the monitor connection of a known driver. A login then asks for the server's device
 * states, and an error marks those devices unknown before asking again if the connection is still
 * up. askStatus() sends status requests for one server or for all servers.
 */
#include "pagekit/GatewayEvents.h"

#include "devices/BaseDevice.h"
#include "pravikdriver/OpenDriver.h"

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;

namespace {

const int WEB_SERVER_DEVICE_TYPE = 22001;

} // namespace

GatewayEvents::GatewayEvents(const QList<BaseDevice*>& devices, Page& page)
    : m_devices(devices)
    , m_page(page)
{
}

int GatewayEvents::serverIdOf(const PravikDriver::OpenDriver* driver) const
{
    // A linear search of the map gives the first server id paired with that driver, or -1 when
    // there is none.
    for (auto it = m_drivers.cbegin(); it != m_drivers.cend(); ++it)
        if (it.value() == driver)
            return it.key();
    return -1;
}

int GatewayEvents::serverIdOf(const PravikDriver::Driver* driver) const
{
    // A driver that is not an OpenDriver is cast to null before the search.
    return serverIdOf(qobject_cast<const PravikDriver::OpenDriver*>(driver));
}

int GatewayEvents::webServerDeviceIndex(const PravikDriver::OpenDriver* driver) const
{
    for (int i = 0; i < m_devices.size(); ++i) {
        const BaseDevice* device = m_devices.at(i);
        // The result is an index into the device list, not a device id. Checking contains() first
        // keeps value() from matching a default entry.
        if (device->deviceType() == WEB_SERVER_DEVICE_TYPE && m_drivers.contains(device->id())
            && m_drivers.value(device->id()) == driver)
            return i;
    }
    return -1;
}

void GatewayEvents::authenticated(const PravikDriver::Driver* driver, bool monitor)
{
    // Events on connections other than the monitor connection, and on drivers without a server id,
    // are ignored.
    if (monitor && serverIdOf(driver) >= 0)
        m_page.updateStatus(serverIdOf(driver));
}

void GatewayEvents::communicationError(const PravikDriver::Driver* driver, bool monitor)
{
    if (!monitor || serverIdOf(driver) < 0)
        return;
    // The server's devices are first marked unknown and redrawn.
    disconnect(driver);
    // The connection survived the error: what the devices show is asked again
    // instead of staying unknown until the next login.
    if (driver->isMonitorConnected())
        m_page.updateStatus(serverIdOf(driver));
}

void GatewayEvents::disconnect(const PravikDriver::Driver* driver)
{
    const int serverId = serverIdOf(driver);
    if (serverId < 0)
        return;
    for (int i = 0; i < m_devices.size(); ++i) {
        BaseDevice* device = m_devices.at(i);
        // Devices of other servers, and those that take no part in status requests, keep their
        // state.
        if (device->serverId() != serverId || !device->takesPartInStatusRequest())
            continue;
        device->setStatusKnown(false);
        m_page.updateUIforDevice(device);
    }
}

void GatewayEvents::askStatus(int serverId)
{
    // A status request may change the list, so it is read again at each step.
    for (int i = 0; i < m_devices.size(); ++i) {
        BaseDevice* device = m_devices.at(i);
        // A negative serverId asks every device that takes part in status requests, whatever its
        // server.
        if ((serverId < 0 || serverId == device->serverId()) && device->takesPartInStatusRequest())
            m_page.updateDeviceStatus(device);
    }
}

} // namespace Corvane::Sentrel::Controllers
