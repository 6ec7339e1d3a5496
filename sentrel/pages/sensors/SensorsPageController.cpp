/*
 * Builds a sensor page's devices and carousel icons from the configuration, and opens the page
 * from its icon on the home page. loadSensors clears the old devices, keeps the configuration's
 * sensors that pass the family and type filter, has the subclass's factory make each one, and then
 * rebuilds one greyed icon per device. updateDeviceStatus marks a device's state as unknown,
 * redraws it, and then calls the subclass's requestSensorStatus so that the gateway's reply can
 * set the state again.
 */
#include "pages/sensors/SensorsPageController.h"

#include "devices/BaseDevice.h"
#include "devices/Configuration.h"
#include "devices/SensorDeviceProperties.h"
#include "navigation/NavigationControl.h"

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Gadgets::Models::NavigationIcon;

namespace {

const int SENSORS_FAMILY = 4;
const int PRESENCE_AND_LIGHT_SENSOR = 21002;

} // namespace

SensorsPageController::SensorsPageController(NavigationWindow* window, const QString& sensorRenderer,
                                             const QString& systemRenderer)
    : BaseController(window)
    , m_sensorRenderer(sensorRenderer)
    , m_systemRenderer(systemRenderer)
{
}

QString SensorsPageController::elementsSuffix() const
{
    return m_sensorRenderer;
}

int SensorsPageController::loadSensors(const Devices::Configuration* configuration, int ownType,
                                       const SensorFactory& create)
{
    // The old devices go first, so a null configuration leaves the page with no devices and no
    // icons.
    clearDevices();
    if (configuration) {
        for (const Devices::BaseDeviceProperties* properties : configuration->devices()) {
            const auto* sensor = dynamic_cast<const Devices::SensorDeviceProperties*>(properties);
            const int type = properties->deviceType();
            // A properties object that is not SensorDeviceProperties is skipped even when its
            // family and type match, because create takes that type.
            if (sensor && properties->familyCode() == SENSORS_FAMILY
                && (type == ownType || type == PRESENCE_AND_LIGHT_SENSOR))
                m_devices.append(create(*sensor, configuration->getServerForDevice(properties->id())));
        }
    }
    // Icons are rebuilt after the list is final, one per device in the same order.
    updateNavigationIcons();
    return int(m_devices.size());
}

void SensorsPageController::updateNavigationIcons()
{
    deviceIcons().clear();
    for (const BaseDevice* device : std::as_const(m_devices)) {
        // The name is the icon's tooltip, which the labels show.
        NavigationIcon icon(m_sensorRenderer, device->name(), device->id());
        // Every icon starts greyed, because no sensor's state is known until its gateway answers.
        icon.setState(NavigationIcon::Uninitialized);
        deviceIcons().append(icon);
    }
}

void SensorsPageController::updateDeviceStatus(BaseDevice* device)
{
    BaseController::updateDeviceStatus(device);
    // The state is forgotten and drawn before the request goes out, so only a reply read after
    // this point can mark it known again.
    device->setStatusKnown(false);
    updateUIforDevice(device);
    requestSensorStatus(device);
}

bool SensorsPageController::handleNavigationIconClicked(const NavigationIcon& icon, int, bool)
{
    // A click is taken only when the home page (id 0) is showing and the icon is this page's own.
    // Without a navigation control, or on any other page, the method returns false.
    if (!navigationControl() || navigationControl()->currentPageId() != 0 || icon.id() != controlledPageId())
        return false;
    showDevicePage(m_systemRenderer, true);
    return true;
}

} // namespace Corvane::Sentrel::Controllers
