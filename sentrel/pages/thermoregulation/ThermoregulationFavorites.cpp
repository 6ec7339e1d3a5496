/*
 * Dispatches clicks in thermoregulation favourite controls and keeps which controls belong to
 * which device. handleElementClick splits a click between the control's center button, the device
 * icon, and its ring buttons. A ring button either opens a second ring of choices built by
 * ThermoregulationButtons or hands its command to the controller's handler for the device type.
 * m_openCommands records, per device, the first-ring button whose second ring is open, so a
 * repeated click on it closes that ring. Controls are held in a multi-hash keyed by device id.
 */
#include "pages/thermoregulation/ThermoregulationFavorites.h"

#include "pages/thermoregulation/ThermoregulationButtons.h"
#include "pages/thermoregulation/ThermoregulationController.h"

#include "controls/SvgContentButton.h"
#include "devices/ThermoregulationDevice.h"
#include "favorite/FavoriteControl.h"

namespace Corvane::Sentrel::Controllers {

using Buttons = ThermoregulationButtons;
using Device = Devices::ThermoregulationDevice;

namespace {

const int ZONE_99 = 8003;
const int ZONE_4 = 8004;
const int BASIC_AIR_CONDITIONER = 4001;
const int ADVANCED_AIR_CONDITIONER = 4003;

} // namespace

ThermoregulationFavorites::ThermoregulationFavorites(ThermoregulationController& controller)
    : m_controller(controller)
{
}

void ThermoregulationFavorites::handleElementClick(Gadgets::FavoriteControl* control, int deviceId, int subDeviceId,
                                                   Gadgets::SvgElement* element)
{
    // A null control or element, or a device id the controller does not know, is ignored, so both
    // handlers below can use the device without checking it.
    if (!control || !element || !m_controller.getDeviceById(deviceId))
        return;
    // The center button is found by pointer comparison; a click on anything else is taken as a
    // ring button.
    if (element != static_cast<Gadgets::SvgElement*>(control->centerButton()))
        handleButtonClick(control, deviceId, subDeviceId, element);
    else
        handleDeviceIconClick(control, deviceId);
}

void ThermoregulationFavorites::handleButtonClick(Gadgets::FavoriteControl* control, int deviceId, int subDeviceId,
                                                  Gadgets::SvgElement* element)
{
    auto* device = static_cast<Device*>(m_controller.getDeviceById(deviceId));
    const QString id = control->getButtonId(element);
    // A second click on the button whose second ring is open closes that ring: with "mode" open
    // for device 7, clicking "mode" again removes the entry and hides ring two.
    if (m_openCommands.contains(deviceId) && m_openCommands.value(deviceId) == id) {
        m_openCommands.remove(deviceId);
        control->hideCommandControl2();
        return;
    }
    Buttons::ButtonList list;
    // ZONE_4 zones and basic air conditioners send at once and never open a second ring; ZONE_99
    // zones and advanced air conditioners send at once only when the button has no second-level
    // choices. Any other type does nothing.
    switch (device->deviceType()) {
    case ZONE_4:
        m_controller.handleZone4Command1Button(id, device);
        break;
    case ZONE_99:
        list = Buttons::getZone99SecondLevelButtons(id, device);
        if (list.isEmpty())
            m_controller.handleZone99Command2Button(id, device);
        break;
    case ADVANCED_AIR_CONDITIONER:
        list = Buttons::getACAdvancedSecondLevelButtons(id, device);
        if (list.isEmpty())
            m_controller.handleACAdvancedCommand2Button(id, device);
        break;
    case BASIC_AIR_CONDITIONER:
        // For a basic air conditioner the sub-device id is passed as the command id.
        m_controller.handleACBasicCommand1Button(id, device, subDeviceId);
        break;
    default:
        break;
    }
    if (list.isEmpty())
        return;
    control->setCommand1SelectedButton(id);
    // The second ring is centred on the clicked button; the flag is true for an even number of
    // choices, so four choices give true and three give false.
    control->setCommand2Buttons(list, list.size() % 2 == 0, control->getCommandButtonCenter(element));
    control->showCommandControl2();
    // Replaces any earlier open command of the device, so only the latest button toggles closed.
    m_openCommands.insert(deviceId, id);
}

void ThermoregulationFavorites::handleDeviceIconClick(Gadgets::FavoriteControl* control, int deviceId)
{
    const auto* device = static_cast<const Device*>(m_controller.getDeviceById(deviceId));
    // The icon of a device whose status is unknown opens nothing.
    if (!device->isStatusKnown())
        return;
    // Any expansion of the first ring counts as open, so this click closes both rings and forgets
    // the open command.
    if (control->control1ExpandProgress() > 0) {
        m_openCommands.remove(deviceId);
        control->hideCommandControls();
        return;
    }
    const Buttons::ButtonList buttons = Buttons::getDeviceButtons(device);
    // A device with no buttons opens no empty ring.
    if (!buttons.isEmpty()) {
        control->setCommand1Buttons(buttons);
        control->showCommandControl1();
    }
}

void ThermoregulationFavorites::registerControl(int deviceId, Gadgets::FavoriteControl* control)
{
    // The same device and control pair is stored once; one control may still sit under several
    // devices, and one device may have several controls.
    if (control && !m_controls.contains(deviceId, control))
        m_controls.insert(deviceId, control);
}

void ThermoregulationFavorites::unregisterControl(Gadgets::FavoriteControl* control)
{
    // Removes the control under every device; erase returns the next entry, so the iterator is
    // advanced only when nothing was erased.
    for (auto it = m_controls.begin(); it != m_controls.end();) {
        if (it.value() == control)
            it = m_controls.erase(it);
        else
            ++it;
    }
}

} // namespace Corvane::Sentrel::Controllers
