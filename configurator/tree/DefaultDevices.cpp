/*
 * Answers two questions about the devices tree's pages: which device group a page node stands for,
 * and what device a new entry on a family page starts as. createDevice builds each family's device
 * with a fixed type and caption and an address assembled from DeviceAddress's default and empty
 * values; createWebServer does the same for a gateway. Both hand ownership to the caller. Captions
 * go through the translator under the General context, so new devices are named in the current
 * language.
 */
#include "tree/DefaultDevices.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Utilities.h"
#include "devices/WebServerDeviceProperties.h"

#include <QCoreApplication>

namespace Corvane::Configurator {

using namespace Devices;

namespace {

// The last two address fields are always 0 and empty, so the defaults below differ only in area,
// point, level and interface.
DeviceAddress address(int area, int point, int level, int interface)
{
    return DeviceAddress(area, point, level, interface, 0, {});
}

} // namespace

BaseDeviceProperties::DeviceGroup DefaultDevices::deviceGroupFromNode(DevicesTreeModel::NodeType node)
{
    switch (node) {
    // The plant list page maps to the gateways' group; any node not listed here gets NoGroup.
    case DevicesTreeModel::NodePlantList: return BaseDeviceProperties::WebServers;
    case DevicesTreeModel::NodeLights: return BaseDeviceProperties::Lights;
    case DevicesTreeModel::NodeSensors: return BaseDeviceProperties::Sensors;
    case DevicesTreeModel::NodeAutomation: return BaseDeviceProperties::Automation;
    case DevicesTreeModel::NodeScenarios: return BaseDeviceProperties::Scenarios;
    case DevicesTreeModel::NodeThermoregulation: return BaseDeviceProperties::Thermoregulation;
    case DevicesTreeModel::NodeSoundSystem: return BaseDeviceProperties::Amplifiers;
    case DevicesTreeModel::NodeEnergy: return BaseDeviceProperties::Energy;
    case DevicesTreeModel::NodeLoad: return BaseDeviceProperties::Load;
    default: return BaseDeviceProperties::NoGroup;
    }
}

bool DefaultDevices::isFamilyNode(DevicesTreeModel::NodeType node)
{
    // Relies on the family nodes lying together in NodeType order from NodeLights to NodeLoad: a
    // node added inside that range counts as a family, and one added outside it doesn't.
    return node >= DevicesTreeModel::NodeLights && node <= DevicesTreeModel::NodeLoad;
}

WebServerDeviceProperties* DefaultDevices::createWebServer()
{
    return new WebServerDeviceProperties(Devices::Utilities::emtpyDeviceId(), DeviceNetworkAddress(),
                                         QCoreApplication::translate("General", "WebServer"), true);
}

BaseDeviceProperties* DefaultDevices::createDevice(DevicesTreeModel::NodeType node)
{
    // Every new device starts with the same empty id; nothing here gives it a real one.
    const int id = Devices::Utilities::emtpyDeviceId();
    const int area = DeviceAddress::DEFAULT_AREA_VALUE;
    const int point = DeviceAddress::DEFAULT_POINT_VALUE;
    const int empty = DeviceAddress::EMPTY_INT_VALUE;
    const int riser = DeviceAddress::LEVEL_PRIVATE_RISER;
    const int interface = DeviceAddress::DEFAULT_INTERFACE_VALUE;
    switch (node) {
    case DevicesTreeModel::NodeLights:
        // Lights, automation and the sound system share one address: default area and point,
        // private riser level and default interface.
        return new ActuatorDeviceProperties(id, 2003, address(area, point, riser, interface),
                                            QCoreApplication::translate("General", "Actuator"));
    case DevicesTreeModel::NodeSensors:
        // Sensors take the default level and an empty interface.
        return new SensorDeviceProperties(id, 21002, address(area, point, DeviceAddress::DEFAULT_LEVEL_VALUE, empty),
                                          QCoreApplication::translate("General", "Sensor"));
    case DevicesTreeModel::NodeAutomation:
        return new ShutterDeviceProperties(id, 3001, address(area, point, riser, interface),
                                           QCoreApplication::translate("General", "Shutter"));
    case DevicesTreeModel::NodeScenarios:
        return new ScenarioDeviceProperties(id, 1002, address(area, point, DeviceAddress::DEFAULT_LEVEL_VALUE, interface),
                                            QCoreApplication::translate("General", "Scenario"));
    case DevicesTreeModel::NodeThermoregulation:
        // A probe gets only area and point; its level and interface are left empty.
        return new ThermoregulationDeviceProperties(id, 8003, address(area, point, empty, empty),
                                                    QCoreApplication::translate("General", "Probe"));
    case DevicesTreeModel::NodeSoundSystem:
        return new AmplifierDeviceProperties(id, address(area, point, riser, interface),
                                             QCoreApplication::translate("General", "Amplifier"));
    case DevicesTreeModel::NodeEnergy:
        // Energy and load devices are addressed by area alone, with every other field empty.
        return new EnergyDeviceProperties(id, 7051, address(area, empty, empty, empty),
                                          QCoreApplication::translate("General", "Interface"), 0);
    case DevicesTreeModel::NodeLoad:
        return new LoadDeviceProperties(id, 18001, address(area, empty, empty, empty),
                                        QCoreApplication::translate("General", "Load"), true);
    default:
        // Nodes outside this switch, the plant list among them, create nothing, so callers must
        // check for null.
        return nullptr;
    }
}

} // namespace Corvane::Configurator
