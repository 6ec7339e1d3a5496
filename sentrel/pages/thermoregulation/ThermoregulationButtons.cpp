/*
 * Builds the command-ring buttons and icons of thermoregulation devices from small tables of
 * Choice entries, each pairing a device value with a button id and a theme picture. The getIconFor
 * functions look a value up in its table and mark the icon active when the given device currently
 * has that value. The button-list functions run a table through buttonsOf, filtering by the
 * device's supports check where one exists. First-ring buttons show the current value with a null
 * device, so they are never active, and carry the expand mark that opens their second ring. The
 * *Of functions turn a clicked button id back into the value it sets, and allCommandIcons gathers
 * every id with its current icon.
 */
#include "pages/thermoregulation/ThermoregulationButtons.h"

#include "controls/IconRenderer.h"
#include "devices/ThermoregulationDevice.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

using Gadgets::ThemeProvider;
using Button = Gadgets::CommandControl::ButtonData;

// These ids are what ring buttons carry and what the *Of functions and second-level lookups match
// against; FAN_LOW, FAN_MEDIUM, FAN_HIGH and FAN_AUTO are shared by the fan-coil setup table and
// the air-conditioner speed table.
const QString ThermoregulationButtons::FAN_BUTTON_ID = QStringLiteral("FAN");
const QString ThermoregulationButtons::FAN_LOW_BUTTON_ID = QStringLiteral("FAN_LOW");
const QString ThermoregulationButtons::FAN_MEDIUM_BUTTON_ID = QStringLiteral("FAN_MEDIUM");
const QString ThermoregulationButtons::FAN_HIGH_BUTTON_ID = QStringLiteral("FAN_HIGH");
const QString ThermoregulationButtons::FAN_SILENT_BUTTON_ID = QStringLiteral("FAN_SILENT");
const QString ThermoregulationButtons::FAN_AUTO_BUTTON_ID = QStringLiteral("FAN_AUTO");
const QString ThermoregulationButtons::MODE_BUTTON_ID = QStringLiteral("MODE");
const QString ThermoregulationButtons::MODE_OFF_BUTTON_ID = QStringLiteral("MODE_OFF");
const QString ThermoregulationButtons::MODE_HEATING_BUTTON_ID = QStringLiteral("MODE_HEATING");
const QString ThermoregulationButtons::MODE_COOLING_BUTTON_ID = QStringLiteral("MODE_COOLING");
const QString ThermoregulationButtons::MODE_FAN_BUTTON_ID = QStringLiteral("MODE_FAN");
const QString ThermoregulationButtons::MODE_DRY_BUTTON_ID = QStringLiteral("MODE_DRY");
const QString ThermoregulationButtons::MODE_AUTO_BUTTON_ID = QStringLiteral("MODE_AUTO");
const QString ThermoregulationButtons::STATUS_BUTTON_ID = QStringLiteral("STATUS");
const QString ThermoregulationButtons::STATUS_PROTECT_BUTTON_ID = QStringLiteral("STATUS_PROTECT");
const QString ThermoregulationButtons::STATUS_OFF_BUTTON_ID = QStringLiteral("STATUS_OFF");
const QString ThermoregulationButtons::STATUS_MANUAL_BUTTON_ID = QStringLiteral("STATUS_MANUAL");
const QString ThermoregulationButtons::STATUS_AUTO_BUTTON_ID = QStringLiteral("STATUS_AUTO");
const QString ThermoregulationButtons::START_BUTTON_ID = QStringLiteral("START");
const QString ThermoregulationButtons::SWING_BUTTON_ID = QStringLiteral("SWING");
const QString ThermoregulationButtons::SWING_ON_BUTTON_ID = QStringLiteral("SWING_ON");
const QString ThermoregulationButtons::SWING_OFF_BUTTON_ID = QStringLiteral("SWING_OFF");

namespace {

using Buttons = ThermoregulationButtons;
using Icon = Gadgets::Models::NavigationIcon;
using IconFunction = Icon (*)(int value, const Buttons::Device* device);
using Supports = bool (Buttons::Device::*)(int value) const;

// A value of a fan-coil, speed, mode, status or swing, with the button that
// sets it and the picture that shows it; a table lists its buttons in ring
// order.
struct Choice
{
    int value;
    // References to the static id and theme-name constants, so a table entry holds no string of
    // its own.
    const QString& id;
    const QString& renderer;
};

// Fan-coil setups in ring order low, medium, high, auto; auto has value 0 but comes last. There is
// no silent entry, so fanSetupOf gives -1 for FAN_SILENT.
QList<Choice> fanSetups()
{
    return {{1, Buttons::FAN_LOW_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_LOW},
            {2, Buttons::FAN_MEDIUM_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_MEDIUM},
            {3, Buttons::FAN_HIGH_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_HIGH},
            {0, Buttons::FAN_AUTO_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_AUTOMATIC}};
}

// Air-conditioner speeds 0 to 4 with auto first; low, medium, high and auto have the same ids and
// values as in fanSetups, and silent is added as 4.
QList<Choice> speeds()
{
    return {{0, Buttons::FAN_AUTO_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_AUTOMATIC},
            {1, Buttons::FAN_LOW_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_LOW},
            {2, Buttons::FAN_MEDIUM_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_MEDIUM},
            {3, Buttons::FAN_HIGH_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_HIGH},
            {4, Buttons::FAN_SILENT_BUTTON_ID, ThemeProvider::THERMO_FANCOIL_SILENT}};
}

// Air-conditioner modes 0 to 5 in value order; mode 0 uses the same OFF picture as the zone status
// off.
QList<Choice> modes()
{
    return {{0, Buttons::MODE_OFF_BUTTON_ID, ThemeProvider::OFF},
            {1, Buttons::MODE_HEATING_BUTTON_ID, ThemeProvider::THERMO_HEATING},
            {2, Buttons::MODE_COOLING_BUTTON_ID, ThemeProvider::THERMO_COOLING},
            {3, Buttons::MODE_FAN_BUTTON_ID, ThemeProvider::THERMO_FAN},
            {4, Buttons::MODE_DRY_BUTTON_ID, ThemeProvider::THERMO_DRY},
            {5, Buttons::MODE_AUTO_BUTTON_ID, ThemeProvider::THERMO_AUTOMATIC}};
}

// Zone statuses in ring order protect, off, manual, auto, so the ring follows the values 1, 0, 2,
// 3 rather than counting up.
QList<Choice> statuses()
{
    return {{1, Buttons::STATUS_PROTECT_BUTTON_ID, ThemeProvider::THERMO_ANTIFREEZE},
            {0, Buttons::STATUS_OFF_BUTTON_ID, ThemeProvider::OFF},
            {2, Buttons::STATUS_MANUAL_BUTTON_ID, ThemeProvider::THERMO_MANUAL},
            {3, Buttons::STATUS_AUTO_BUTTON_ID, ThemeProvider::THERMO_AUTOMATIC}};
}

QList<Choice> swings()
{
    return {{0, Buttons::SWING_OFF_BUTTON_ID, ThemeProvider::THERMO_SWING_OFF},
            {1, Buttons::SWING_ON_BUTTON_ID, ThemeProvider::THERMO_SWING_ON}};
}

// The picture of value, or fallback for a value not in choices.
QString rendererOf(const QList<Choice>& choices, int value, const QString& fallback = QString())
{
    // Linear scan, first match wins; each table lists a value once. Example:
    // rendererOf(fanSetups(), 7, THERMO_FANCOIL_AUTOMATIC) finds no 7 and returns the auto
    // picture, while with the default fallback it returns an empty string, which icon() turns into
    // a default Icon.
    for (const Choice& choice : choices) {
        if (choice.value == value)
            return choice.renderer;
    }
    return fallback;
}

// The value that the button id sets, or -1.
int valueOf(const QList<Choice>& choices, const QString& id)
{
    for (const Choice& choice : choices) {
        if (choice.id == id)
            return choice.value;
    }
    // Every table's values start at 0, so -1 marks an id that belongs to another group or to none.
    return -1;
}

Icon icon(const QString& renderer, bool active)
{
    // An empty renderer, from a value missing in a table used without fallback, yields a
    // default-constructed icon instead of a theme lookup.
    if (renderer.isEmpty())
        return Icon();
    Icon result(Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(renderer), {}), QString(), 0);
    if (active)
        result.setState(Icon::Active);
    return result;
}

// Takes the icon by value and marks the copy, so the icon passed in is left unchanged.
Icon expanding(Icon icon)
{
    icon.setWillExpand(true);
    return icon;
}

// The buttons of choices that the device supports (all without supports).
Buttons::ButtonList buttonsOf(const QList<Choice>& choices, IconFunction iconFor, const Buttons::Device* device,
                              Supports supports = nullptr)
{
    Buttons::ButtonList buttons;
    for (const Choice& choice : choices) {
        // When supports is given the device must be non-null, since it is dereferenced for the
        // check; without it every choice is kept and the device only decides which icon is active.
        // Example: if supportsAirConditionerSwing accepts 1 only, getSwingButtons yields just
        // SWING_ON.
        if (!supports || (device->*supports)(choice.value))
            buttons.append(Button(iconFor(choice.value, device), choice.id));
    }
    return buttons;
}

// The first-ring button id showing the current value, expand mark kept,
// then the icon of each choice.
void appendIcons(QList<QPair<QString, Icon>>& icons, const QString& id, int current, const QList<Choice>& choices,
                 IconFunction iconFor, const Buttons::Device* device)
{
    // The header icon is made with a null device so it only shows the current value and is never
    // active; each choice icon gets the device, so the one equal to the current value is active.
    icons.append({id, expanding(iconFor(current, nullptr))});
    for (const Choice& choice : choices)
        icons.append({choice.id, iconFor(choice.value, device)});
}

} // namespace

ThermoregulationButtons::Icon ThermoregulationButtons::getIconForFanSetup(int setup, const Device* device)
{
    // A setup not in the table falls back to the auto picture rather than an empty icon.
    return icon(rendererOf(fanSetups(), setup, ThemeProvider::THERMO_FANCOIL_AUTOMATIC),
                device && device->fancoil() == setup);
}

ThermoregulationButtons::Icon ThermoregulationButtons::getIconForSpeed(int speed, const Device* device)
{
    // No fallback here: a speed outside 0..4 gives an empty default icon.
    return icon(rendererOf(speeds(), speed), device && device->airConditionerSpeed() == speed);
}

ThermoregulationButtons::Icon ThermoregulationButtons::getIconForMode(int mode, const Device* device)
{
    // An unknown mode is drawn with the OFF picture.
    return icon(rendererOf(modes(), mode, ThemeProvider::OFF), device && device->airConditionerMode() == mode);
}

ThermoregulationButtons::Icon ThermoregulationButtons::getIconForStatus(int status, const Device* device)
{
    const bool active = device && device->zoneStatus() == status;
    const QString renderer = rendererOf(statuses(), status);
    Icon result = icon(renderer, active);
    // Disabling needs a real picture and a locked device whose status differs from this one, so
    // the current status stays active and the others are greyed out; with a null device, as on the
    // first ring, the icon is never disabled.
    if (!renderer.isEmpty() && device && !active && device->isLocked())
        result.setState(Icon::Disabled);
    return result;
}

ThermoregulationButtons::Icon ThermoregulationButtons::getIconForSwing(int swing, const Device* device)
{
    // An unknown swing value is drawn as swing off.
    return icon(rendererOf(swings(), swing, ThemeProvider::THERMO_SWING_OFF),
                device && device->airConditionerSwing() == swing);
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getFanButtons(const Device* device)
{
    return buttonsOf(fanSetups(), getIconForFanSetup, device);
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getStatusButtons(const Device* device)
{
    return buttonsOf(statuses(), getIconForStatus, device);
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getSpeedButtons(const Device* device)
{
    return buttonsOf(speeds(), getIconForSpeed, device, &Device::supportsAirConditionerSpeed);
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getModeButtons(const Device* device)
{
    return buttonsOf(modes(), getIconForMode, device, &Device::supportsAirConditionerMode);
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getSwingButtons(const Device* device)
{
    return buttonsOf(swings(), getIconForSwing, device, &Device::supportsAirConditionerSwing);
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getCent4Buttons(const Device* device)
{
    // A device without a fan-coil gets an empty first ring.
    return device->supportsFancoil() ? getFanButtons(device) : ButtonList();
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getCent99Buttons(const Device* device)
{
    // The status button is always present and shows the zone's current status; the fan button
    // follows only for devices with a fan-coil. Both carry the expand mark, and
    // getZone99SecondLevelButtons gives the ring each one opens.
    ButtonList buttons {Button(expanding(getIconForStatus(device->zoneStatus(), nullptr)), STATUS_BUTTON_ID)};
    if (device->supportsFancoil())
        buttons.append(Button(expanding(getIconForFanSetup(device->fancoil(), nullptr)), FAN_BUTTON_ID));
    return buttons;
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getACAdvancedButtons(const Device* device)
{
    // Mode always comes first; speed and swing are added only when supported, and
    // getACAdvancedSecondLevelButtons maps each id to its ring. Here FAN_BUTTON_ID stands for
    // air-conditioner speeds, not fan-coil setups.
    ButtonList buttons {Button(expanding(getIconForMode(device->airConditionerMode(), nullptr)), MODE_BUTTON_ID)};
    if (device->supportsAirConditionerSpeed())
        buttons.append(Button(expanding(getIconForSpeed(device->airConditionerSpeed(), nullptr)), FAN_BUTTON_ID));
    if (device->supportsAirConditionerSwing())
        buttons.append(Button(expanding(getIconForSwing(device->airConditionerSwing(), nullptr)), SWING_BUTTON_ID));
    return buttons;
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getACBasicButtons()
{
    // A single start button, never active and without the expand mark, so it opens no second ring.
    return {Button(icon(ThemeProvider::START, false), START_BUTTON_ID)};
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getDeviceButtons(const Device* device)
{
    // The device type alone picks the first ring; each case returns at once.
    switch (device->deviceType()) {
    case 8004:
        return getCent4Buttons(device);
    case 8003:
        return getCent99Buttons(device);
    case 4003:
        return getACAdvancedButtons(device);
    case 4001:
        return getACBasicButtons();
    // Any other device type has no command ring.
    default:
        return {};
    }
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getZone99SecondLevelButtons(const QString& id,
                                                                                        const Device* device)
{
    // FAN_BUTTON_ID opens fan-coil setups here, while on the advanced air-conditioner ring the
    // same id opens speeds.
    if (id == STATUS_BUTTON_ID)
        return getStatusButtons(device);
    if (id == FAN_BUTTON_ID)
        return getFanButtons(device);
    return {};
}

ThermoregulationButtons::ButtonList ThermoregulationButtons::getACAdvancedSecondLevelButtons(const QString& id,
                                                                                            const Device* device)
{
    if (id == SWING_BUTTON_ID)
        return getSwingButtons(device);
    if (id == FAN_BUTTON_ID)
        return getSpeedButtons(device);
    if (id == MODE_BUTTON_ID)
        return getModeButtons(device);
    return {};
}

int ThermoregulationButtons::fanSetupOf(const QString& id)
{
    // Shared ids have equal values in both tables, so fanSetupOf and speedOf agree on low, medium,
    // high and auto; only FAN_SILENT differs, -1 here and 4 from speedOf.
    return valueOf(fanSetups(), id);
}

int ThermoregulationButtons::speedOf(const QString& id)
{
    return valueOf(speeds(), id);
}

int ThermoregulationButtons::modeOf(const QString& id)
{
    return valueOf(modes(), id);
}

int ThermoregulationButtons::swingOf(const QString& id)
{
    return valueOf(swings(), id);
}

QList<QPair<QString, ThermoregulationButtons::Icon>> ThermoregulationButtons::allCommandIcons(const Device* device)
{
    QList<QPair<QString, Icon>> icons;
    // FAN_BUTTON_ID shows speeds for air conditioners and fan-coil setups for every other device,
    // so FAN_SILENT appears only in the first case.
    if (device->isAirconditioner())
        appendIcons(icons, FAN_BUTTON_ID, device->airConditionerSpeed(), speeds(), getIconForSpeed, device);
    else
        appendIcons(icons, FAN_BUTTON_ID, device->fancoil(), fanSetups(), getIconForFanSetup, device);
    // Mode, status and swing are added for every device whatever its type, so an air conditioner
    // gets 21 entries (6 fan, 7 mode, 5 status, 3 swing) and any other device 20.
    appendIcons(icons, MODE_BUTTON_ID, device->airConditionerMode(), modes(), getIconForMode, device);
    appendIcons(icons, STATUS_BUTTON_ID, device->zoneStatus(), statuses(), getIconForStatus, device);
    appendIcons(icons, SWING_BUTTON_ID, device->airConditionerSwing(), swings(), getIconForSwing, device);
    return icons;
}

} // namespace Corvane::Sentrel::Controllers
