/*
 * Builds a command-button control on first use and shows it around a device icon on the carousel.
 * control() creates it, drawn with the ring's theme renderer and placed at the origin of its
 * level, and runs the built handler that one time. open() fills the control beside the icon's
 * segment, hands it to the carousel as its first command control and records the device.
 * closeIfOpenFor() takes it back off and clears that record. The destructor detaches the control
 * from the carousel before deleting it, and the static helpers place and fill controls held by
 * callers, including second-level rings.
 */
#include "pagekit/CommandRing.h"

#include "controls/IconRenderer.h"
#include "navigation/NavigationControl.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

using Gadgets::CommandControl;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;

// Delegates with the command-control renderer and the first level; no control is built here.
CommandRing::CommandRing(Gadgets::NavigationControl* navigation, BuiltHandler built)
    : CommandRing(navigation, ThemeProvider::COMMAND_CONTROL, FirstLevel, std::move(built))
{
}

CommandRing::CommandRing(Gadgets::NavigationControl* navigation, const QString& renderer, Level level,
                         BuiltHandler built)
    : m_navigation(navigation)
    , m_renderer(renderer)
    , m_level(level)
    , m_built(std::move(built))
{
}

CommandRing::~CommandRing()
{
    // The carousel keeps a ring until its closing animation ends: it must
    // let go of this one now, before it is deleted.
    if (m_control && m_navigation
        && (m_navigation->commandControl1() == m_control || m_navigation->commandControl2() == m_control)) {
        // Clears both slots, because the check above accepts this control in either one.
        m_navigation->clearCommandControls();
        // Resets the show progress of both levels, not only this ring's level.
        m_navigation->setCommandControl2ShowProgress(0.0);
        m_navigation->setCommandControl1ShowProgress(0.0);
    }
    // A ring that was never built holds null here, and deleting null does nothing.
    delete m_control;
}

CommandControl* CommandRing::control() const
{
    if (!m_control) {
        // Drawn with the theme of now: one built after a theme change needs
        // no restyling.
        m_control = createControl(m_renderer, m_navigation, m_level);
        // Runs only on the build, because later calls find m_control already set; an empty handler
        // is skipped.
        if (m_built)
            m_built(m_control);
    }
    return m_control;
}

bool CommandRing::closeIfOpenFor(int deviceId)
{
    // Returns false without a carousel, for another device, or when the carousel shows no first
    // command control.
    if (!m_navigation || deviceId != m_selectedDeviceId || !m_navigation->commandControl1())
        return false;
    m_navigation->clearCommandControls();
    m_navigation->showLabels();
    // 0 means no device, so selectedDeviceId() reads 0 after the close.
    m_selectedDeviceId = 0;
    return true;
}

void CommandRing::open(const NavigationIcon& icon, int segment, const QList<CommandControl::ButtonData>& buttons)
{
    if (!m_navigation)
        return;
    // With no buttons the control is neither built nor put on the carousel, but the icon is still
    // selected below.
    if (!buttons.isEmpty()) {
        // control() builds the control if needed and sets m_control, which the next line reads, so
        // this call must come first.
        fillBesideIcon(control(), *m_navigation, segment, buttons);
        m_navigation->setCommandControl1(m_control, segment);
    }
    m_navigation->setSelectedIcon(icon, false);
    // Recorded even when no buttons were shown, so the device counts as selected.
    m_selectedDeviceId = icon.id();
}

CommandControl::ButtonData CommandRing::button(const QString& renderer, const QString& buttonId)
{
    // The icon gets only the theme renderer, no overlays, an empty string and 0; the button is
    // told apart by buttonId.
    return CommandControl::ButtonData(
        NavigationIcon(Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(renderer), {}), QString(), 0),
        buttonId);
}

CommandControl* CommandRing::createControl(const QString& renderer, const Gadgets::NavigationControl* navigation,
                                           Level level)
{
    // A default QPointF is (0, 0), which is the origin used when there is no carousel.
    QPointF origin;
    if (navigation)
        origin = (level == FirstLevel ? navigation->commandControl1Bounds() : navigation->commandControl2Bounds())
                     .topLeft();
    auto* control = new CommandControl(ThemeProvider::getRendererFor(renderer), origin, nullptr);
    control->setAutoArrangeButtons(true);
    return control;
}

void CommandRing::placeOn(CommandControl* control, const Gadgets::NavigationControl& navigation, Level level)
{
    // The scale is set before the position, so the control is measured at the carousel's scale.
    control->setCustomScale(navigation.customScale());
    control->setPosition(
        (level == FirstLevel ? navigation.commandControl1Bounds() : navigation.commandControl2Bounds()).topLeft());
}

void CommandRing::fillBesideIcon(CommandControl* control, const Gadgets::NavigationControl& navigation, int segment,
                                 const QList<CommandControl::ButtonData>& buttons)
{
    placeOn(control, navigation, FirstLevel);
    // The buttons are laid out around the centre of the icon's segment.
    control->setActiveButtons(buttons, navigation.getSegmentCenter(segment));
}

void CommandRing::fillBesideButton(CommandControl* control, const Gadgets::NavigationControl& navigation,
                                   const CommandControl& first, const QString& buttonId, bool useEvenSegments,
                                   const QList<CommandControl::ButtonData>& buttons)
{
    placeOn(control, navigation, SecondLevel);
    // Anchors the second ring at the centre of the first ring's button that buttonId names.
    control->setActiveButtons(buttons, useEvenSegments, first.getButtonCenter(first.getButtonIndex(buttonId)));
}

} // namespace Corvane::Sentrel::Controllers
