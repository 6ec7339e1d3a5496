/*
 * Runs the carousel's fades through property animations on the carousel's own opacity properties;
 * the carousel's setters report each new value back here. Exchanging lists is a two-step chain:
 * exchangeIcons stores the next list and fades the segment icons to 0. When that fade ends,
 * showWaitingIcons puts the stored list into the shared state from its first icon and fades back
 * to 1. When the fade-in ends with the carousel resting, the icon waiting to be selected is
 * selected.
 */
#include "navigation/NavigationFades.h"

#include "navigation/CarouselState.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationIconCircle.h"
#include "navigation/NavigationSegmentContent.h"
#include "navigation/NavigationSelection.h"

namespace Corvane::Gadgets {

using Models::NavigationIcon;

namespace {

// One duration serves both halves of a list exchange, so a full swap takes twice this.
const int SEGMENTS_FADE_DURATION_MS = 300;

} // namespace

NavigationFades::NavigationFades(NavigationControl& carousel, CarouselState& state, NavigationSegmentContent& content,
                                 NavigationSelection& selection)
    : m_carousel(carousel)
    , m_state(state)
    , m_content(content)
    , m_selection(selection)
    , m_floatingIconsAnimation(&carousel, QByteArrayLiteral("floatingIconsOpacity"), &carousel)
    , m_segmentIconsAnimation(&carousel, QByteArrayLiteral("segmentIconsOpacity"), &carousel)
    , m_labelsAnimation(&carousel, QByteArrayLiteral("labelsOpacity"), &carousel)
{
}

void NavigationFades::run(QPropertyAnimation& animation, qreal from, qreal to, int duration, QEasingCurve::Type type)
{
    // Stopping first lets one animation object be restarted for a new fade even while an earlier
    // one is still running.
    animation.stop();
    animation.setStartValue(from);
    animation.setEndValue(to);
    animation.setDuration(duration);
    animation.setEasingCurve(type);
    animation.start();
}

void NavigationFades::exchangeIcons(const QList<NavigationIcon>& icons)
{
    m_waitingIcons = icons;
    fadeSegmentIcons(0.0);
}

void NavigationFades::cancelFadeOut()
{
    // An end below the start marks a fade-out; a running fade-in or an idle animation is left
    // untouched.
    const bool fadingOut = m_segmentIconsAnimation.state() == QAbstractAnimation::Running
        && m_segmentIconsAnimation.endValue().toReal() < m_segmentIconsAnimation.startValue().toReal();
    if (!fadingOut)
        return;
    m_segmentIconsAnimation.stop();
    m_waitingIcons.clear();
    // The stopped animation still ends at a lower value, so the callback for 1.0 fails the end
    // check in segmentIconsFaded and starts no exchange.
    m_carousel.setSegmentIconsOpacity(1.0);
}

void NavigationFades::updateWaitingIcon(const NavigationIcon& icon)
{
    const int waiting = waitingIndexOf(icon.id());
    if (waiting >= 0)
        m_waitingIcons[waiting] = icon;
}

int NavigationFades::waitingIndexOf(int iconId) const
{
    return NavigationIconCircle::indexOfId(m_waitingIcons, iconId);
}

// At the end of the fade-out the waiting list takes the segments; at the end
// of the fade-in the icon waiting to be selected is. A turn or a slide
// started meanwhile (a key pressed while the icons came in) runs on and
// selects it when it ends.
void NavigationFades::segmentIconsFaded(qreal opacity)
{
    m_segmentIconsOpacity = opacity;
    const QVariant end = m_segmentIconsAnimation.endValue();
    // Only the final value acts. For a fade from 1 to 0, a step at 0.4 just records the opacity
    // and returns.
    if (!end.isValid() || end.toReal() != opacity)
        return;
    // A start at or above the end marks a fade-out. This includes 0 to 0, when the icons were
    // already hidden.
    if (m_segmentIconsAnimation.startValue().toReal() >= opacity) {
        showWaitingIcons();
    } else if (m_state.animationMode() == CarouselState::Resting) {
        m_state.setAnimating(false);
        m_selection.selectPendingIcon();
    }
}

void NavigationFades::showWaitingIcons()
{
    // Travelling icons from the old list are halted, so the new list starts still at its first
    // icon.
    m_carousel.stopIconsAnimation();
    m_state.setFirstIconCustomIndex(0.0);
    m_state.setIcons(m_waitingIcons);
    m_waitingIcons.clear();
    m_carousel.setFirstIconIndex(0);
    m_content.showInLabels(m_state.firstIconIndex(), true);
    fadeSegmentIcons(1.0);
}

void NavigationFades::fadeSegmentIcons(qreal target)
{
    // A fade-in starts slowly on a cubic curve; a fade-out runs linearly.
    const bool fadingUp = target > m_segmentIconsOpacity;
    run(m_segmentIconsAnimation, m_segmentIconsOpacity, target, SEGMENTS_FADE_DURATION_MS,
        fadingUp ? QEasingCurve::InCubic : QEasingCurve::Linear);
}

void NavigationFades::fadeLabels(qreal target, int duration)
{
    const bool fadingUp = target > m_labelsOpacity;
    run(m_labelsAnimation, m_labelsOpacity, target, duration,
        fadingUp ? QEasingCurve::InCubic : QEasingCurve::Linear);
}

void NavigationFades::fadeFloatingIcons(bool show)
{
    // The fade starts from the current opacity, so reversing it midway does not jump.
    m_floatingIconsAnimation.startItemsOpacityAnimation(m_carousel.floatingIconsOpacity(), show ? 1.0 : 0.0);
}

} // namespace Corvane::Gadgets
