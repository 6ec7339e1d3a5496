/*
 * Builds and refreshes the carousel icon of a thermoregulation device through the controller given
 * at construction. initialIcon and willIconExpand are static and need no controller: initialIcon
 * makes a fresh icon in the uninitialized state with the device's picture and, for a slider
 * device, its bounds and step. drawState and drawSlider then push the device's current status into
 * the controller's icon and slider by device id. Every temperature read from a device is in
 * Celsius and goes through ThermoregulationUnits before it is shown.
 */
#include "pages/thermoregulation/ThermoregulationDeviceIcons.h"

#include "pagekit/BaseController.h"
#include "pages/thermoregulation/ThermoregulationUnits.h"

#include "controls/IconRenderer.h"
#include "devices/ThermoregulationDevice.h"
#include "theme/ThemeProvider.h"

#include <QLocale>

#include <cmath>

namespace Corvane::Sentrel::Controllers {

using Gadgets::ThemeProvider;
using Gadgets::Utilities::IconRenderer;
using Units = ThermoregulationUnits;

namespace {

const int ZONE_99 = 8003;
const int ZONE_4 = 8004;
const int ADVANCED_AIR_CONDITIONER = 4003;
const double TENTHS = 10.0;
const int SIGNIFICANT_DIGITS = 6;

// Picks the theme renderer only by whether the device is an air conditioner, so every probe and
// zone shares the thermoregulator picture.
IconRenderer devicePicture(const Devices::ThermoregulationDevice* device)
{
    return IconRenderer(ThemeProvider::getRendererFor(device->isAirconditioner() ? ThemeProvider::AIRCONDITIONER
                                                                                  : ThemeProvider::THERMOREGULATOR),
                        {});
}

} // namespace

ThermoregulationDeviceIcons::ThermoregulationDeviceIcons(BaseController& controller)
    : m_controller(controller)
{
}

ThermoregulationDeviceIcons::Icon ThermoregulationDeviceIcons::initialIcon(const Device* device)
{
    // Starts as Uninitialized whatever the device reports; only drawState moves it to Normal once
    // the status is known.
    Icon icon(devicePicture(device), device->name(), device->id());
    icon.setState(Icon::Uninitialized);
    icon.setWillExpand(willIconExpand(device));
    // Only slider devices get value support; the format is left empty here, and drawSlider later
    // sets it with the bounds recomputed in the current unit.
    if (device->hasSliderValue()) {
        icon.setSupportsValue(true);
        icon.setValueFormat(QString());
        icon.setMinValue(Units::celsiusToActualTemperature(device->valueMinimum()));
        icon.setMaxValue(Units::celsiusToActualTemperature(device->valueMaximum()));
        icon.setValueStep(Units::celsiusToActualStep(device->valueStep()));
    }
    return icon;
}

bool ThermoregulationDeviceIcons::willIconExpand(const Device* device)
{
    // Advanced air conditioners and ZONE_99 zones always open a ring, ZONE_4 zones only with
    // fan-coil support, and any other type never does.
    switch (device->deviceType()) {
    case ADVANCED_AIR_CONDITIONER:
    case ZONE_99:
        return true;
    case ZONE_4:
        return device->supportsFancoil();
    default:
        return false;
    }
}

void ThermoregulationDeviceIcons::drawState(const Device* device)
{
    const int id = device->id();
    // With unknown status the picture comes back and the text is cleared, so a stale temperature
    // is not left on the icon.
    if (!device->isStatusKnown()) {
        m_controller.setIconState(id, Icon::Uninitialized);
        m_controller.deviceIcons().setIconRenderer(id, devicePicture(device));
        m_controller.setIconText(id, QString());
        return;
    }
    m_controller.setIconState(id, Icon::Normal);
    if (device->isAirconditioner()) {
        m_controller.deviceIcons().setIconRenderer(id, devicePicture(device));
        m_controller.setIconText(id, QString());
    } else {
        // Probes and zones drop their picture so that the temperature text alone fills the icon.
        m_controller.deviceIcons().setIconRenderer(id, IconRenderer());
        // Tenths at most in either unit, as the devices measure: a Fahrenheit
        // value is a converted one.
        const double shown = std::round(Units::celsiusToActualTemperature(device->temperature()) * TENTHS) / TENTHS;
        // For 21.4 °C shown in Fahrenheit: 70.52 times 10 is 705.2, rounded to 705, back to 70.5,
        // printed as 70.5 in the locale's separator; 21.0 °C in Celsius prints as 21, since 'g'
        // drops trailing zeros.
        m_controller.setIconText(id, QLocale().toString(shown, 'g', SIGNIFICANT_DIGITS));
    }
}

void ThermoregulationDeviceIcons::drawSlider(const Device* device)
{
    const int id = device->id();
    m_controller.setSliderTextFormat(id, Units::valueFormat(device));
    // An unspecified precision leaves the slider's own precision as it is.
    if (device->valuePrecision() != Device::PRECISION_UNSPECIFIED)
        m_controller.setSliderValuePrecision(id, device->valuePrecision());
    // Bounds and step are converted again on each draw, so they follow the unit in use at that
    // moment.
    m_controller.setSliderValueBounds(id, Units::celsiusToActualTemperature(device->valueMinimum()),
                                      Units::celsiusToActualTemperature(device->valueMaximum()),
                                      Units::celsiusToActualStep(device->valueStep()));
    // The slider shows the setpoint, not the measured temperature that drawState writes as icon
    // text.
    m_controller.setSliderValue(id, Units::celsiusToActualTemperature(device->setpointTemperature()));
}

} // namespace Corvane::Sentrel::Controllers
