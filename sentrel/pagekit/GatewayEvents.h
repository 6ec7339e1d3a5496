#pragma once

#include <QList>
#include <QMap>

namespace Corvane::Devices {
class BaseDevice;
}
namespace Corvane::PravikDriver {
class Driver;
class OpenDriver;
} // namespace Corvane::PravikDriver

namespace Corvane::Sentrel::Controllers {

// A page controller's side of its gateways' connections: the driver of each
// gateway, which gateway a driver serves, the state of the devices asked
// again once a monitor connection logs in or survives an error, and the
// devices of a lost gateway marked unknown. Callbacks of drivers not in the
// map (a closed project's, still closing) are ignored.
class GatewayEvents
{
public:
    using DriverMap = QMap<int, PravikDriver::OpenDriver*>;

    // What the events act on: the page's own ways to ask and draw a
    // device's state.
    class Page
    {
    public:
        // Asks the state of the gateway's devices (all gateways for a
        // negative id); a page may ask more than its devices.
        virtual void updateStatus(int serverId) = 0;
        virtual void updateDeviceStatus(Devices::BaseDevice* device) = 0;
        virtual void updateUIforDevice(Devices::BaseDevice* device) = 0;

    protected:
        ~Page() = default;
    };

    // devices is the page's list, read anew at each event.
    GatewayEvents(const QList<Devices::BaseDevice*>& devices, Page& page);

    const DriverMap& drivers() const { return m_drivers; }
    void setDrivers(const DriverMap& drivers) { m_drivers = drivers; }
    // The driver of the gateway, or null.
    PravikDriver::OpenDriver* driver(int serverId) const { return m_drivers.value(serverId, nullptr); }
    // The smallest id of a gateway the driver serves, or -1.
    int serverIdOf(const PravikDriver::OpenDriver* driver) const;
    int serverIdOf(const PravikDriver::Driver* driver) const;
    bool isKnown(const PravikDriver::Driver* driver) const { return serverIdOf(driver) >= 0; }
    // The index of the web server device whose gateway the driver serves,
    // or -1.
    int webServerDeviceIndex(const PravikDriver::OpenDriver* driver) const;

    void authenticated(const PravikDriver::Driver* driver, bool monitor);
    void communicationError(const PravikDriver::Driver* driver, bool monitor);
    void disconnect(const PravikDriver::Driver* driver);
    // Asks the state of every device of the gateway (all gateways for a
    // negative id) that takes part in status requests.
    void askStatus(int serverId);

private:
    const QList<Devices::BaseDevice*>& m_devices;
    Page& m_page;
    DriverMap m_drivers;
};

} // namespace Corvane::Sentrel::Controllers
