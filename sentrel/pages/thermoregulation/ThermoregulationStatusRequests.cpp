/*
 * Sends status requests for thermoregulation devices through the controller's per-gateway drivers.
 * refreshDevice first marks a device unknown in the controller and the UI, then asks its gateway
 * according to the device type. refreshGateways does the same for one gateway or all of them, but
 * groups the two zone types so that each gateway receives its zone requests in a fixed order. That
 * order is the general zone address first, then zone addresses, own addresses and fan-coil setups.
 * A device of any type not listed is marked unknown and asked nothing.
 */
#include "pages/thermoregulation/ThermoregulationStatusRequests.h"

#include "pages/thermoregulation/ThermoregulationController.h"

#include "devices/ThermoregulationDevice.h"
#include "pravikdriver/OpenDriver.h"

namespace Corvane::Sentrel::Controllers {

namespace {

const int EXTERNAL_PROBE = 8001;
const int PROBE = 8002;
const int ZONE_99 = 8003;
const int ZONE_4 = 8004;
const int BASIC_AIR_CONDITIONER = 4001;
const int ADVANCED_AIR_CONDITIONER = 4003;
const QString GENERAL_ZONE_ADDRESS = QStringLiteral("#0");

} // namespace

ThermoregulationStatusRequests::ThermoregulationStatusRequests(ThermoregulationController& controller)
    : m_controller(controller)
{
}

void ThermoregulationStatusRequests::markUnknown(Device* device)
{
    // The qualified call runs the base controller's update rather than any override, and it runs
    // before the known flag drops to false.
    m_controller.BaseController::updateDeviceStatus(device);
    device->setStatusKnown(false);
    m_controller.updateUIforDevice(device);
}

void ThermoregulationStatusRequests::refreshDevice(Device* device)
{
    markUnknown(device);
    request(device);
}

void ThermoregulationStatusRequests::request(Device* device)
{
    // No request is sent for this type. Its known state follows the gateway's connection at once,
    // so it can turn known again straight away.
    if (device->deviceType() == BASIC_AIR_CONDITIONER) {
        // Its commands are scenarios: usable while the gateway listens.
        device->setStatusKnown(m_controller.isServerConnected(device->serverId()));
        m_controller.updateUIforDevice(device);
        return;
    }
    PravikDriver::OpenDriver* driver = m_controller.getDriver(device->serverId());
    // Without a driver the device stays unknown, since markUnknown has already run in
    // refreshDevice.
    if (!driver)
        return;
    const QString own = ThermoregulationController::ownAddress(device);
    switch (device->deviceType()) {
    case PROBE:
        driver->requestTemperatureStatus(own);
        break;
    case EXTERNAL_PROBE:
        driver->requestExternalTemperatureProbeStatus(own);
        break;
    case ZONE_99:
        // A ZONE_99 is asked for its zone status twice, first at its zone address and then at its
        // own, before its fan-coil setup.
        driver->requestTemperatureZoneStatus(ThermoregulationController::zoneAddress(device));
        driver->requestTemperatureZoneStatus(own);
        driver->requestFancoilSetupStatus(own);
        break;
    case ZONE_4:
        driver->requestTemperatureZoneStatus(own);
        driver->requestFancoilSetupStatus(own);
        break;
    case ADVANCED_AIR_CONDITIONER:
        driver->requestAirConditionerStatus(own);
        break;
    default:
        break;
    }
}

void ThermoregulationStatusRequests::refreshGateways(int serverId)
{
    // A negative id takes every gateway the controller has a driver entry for. Any other id is
    // used as given, even one without a driver, whose devices are then only marked unknown.
    const QList<int> servers = serverId < 0 ? m_controller.drivers().keys() : QList<int> {serverId};
    for (int server : servers) {
        PravikDriver::OpenDriver* driver = m_controller.getDriver(server);
        QList<Device*> zones99;
        QList<Device*> zones4;
        for (Device* device : m_controller.thermoregulationDevices()) {
            if (device->serverId() != server)
                continue;
            if (device->deviceType() == ZONE_99)
                zones99.append(device);
            else if (device->deviceType() == ZONE_4)
                zones4.append(device);
            else
                refreshDevice(device);
        }
        // One request per gateway goes to the general zone address, and it is sent before any
        // single zone is asked.
        if (!zones99.isEmpty() && driver)
            driver->requestTemperatureZoneStatus(GENERAL_ZONE_ADDRESS);
        // The ZONE_99 group goes first. Within each group, every zone is marked unknown before any
        // request is sent. Requests then go by kind across the whole group rather than zone by
        // zone.
        for (const QList<Device*>& zones : {zones99, zones4}) {
            for (Device* zone : zones)
                markUnknown(zone);
            if (!driver)
                continue;
            for (Device* zone : zones) {
                if (zone->deviceType() == ZONE_99)
                    driver->requestTemperatureZoneStatus(ThermoregulationController::zoneAddress(zone));
            }
            for (Device* zone : zones)
                driver->requestTemperatureZoneStatus(ThermoregulationController::ownAddress(zone));
            for (Device* zone : zones) {
                // Unlike request(), which always asks a zone for its fan-coil setup, this loop
                // asks only zones that report fan-coil support.
                if (zone->supportsFancoil())
                    driver->requestFancoilSetupStatus(ThermoregulationController::ownAddress(zone));
            }
        }
    }
}

} // namespace Corvane::Sentrel::Controllers
