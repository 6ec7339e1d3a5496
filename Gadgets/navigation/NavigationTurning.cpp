#include "navigation/NavigationTurning.h"

#include "controls/SvgContentButton.h"
#include "navigation/CarouselState.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"
#include "navigation/NavigationIconCircle.h"
#include "navigation/NavigationLabels.h"
#include "navigation/NavigationSegmentContent.h"
#include "navigation/NavigationSelection.h"
#include "navigation/NavigationTrack.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace Corvane::Gadgets {

namespace {

const int ROTATION_DURATION_MS = 500;
const int SNAP_DURATION_MS = 400;
const int SWIPE_DURATION_MS = 500;
// A label is fully visible at a whole first index and gone beyond this
// distance from it.
const double LABEL_FADE_DISTANCE = 0.45;

} // namespace

NavigationTurning::NavigationTurning(NavigationControl& carousel, CarouselState& state,
                                     NavigationControlAnimation& animation, NavigationSegmentContent& content,
                                     NavigationSelection& selection)
    : m_carousel(carousel)
    , m_state(state)
    , m_animation(animation)
    , m_content(content)
    , m_selection(selection)
{
}

bool NavigationTurning::clipRegionContains(QPoint scenePos) const
{
    return m_animation.clipRegion().contains(m_carousel.mapFromScene(scenePos).toPoint());
}

// The icons move towards segment 0 and the next icon of the list comes in at
// the last segment. A press while the icons travel extends the running
// rotation by one more icon.
void NavigationTurning::rotatePrevious()
{
    m_carousel.clearCommandControls();
    const double from = m_state.isAnimating() ? m_state.firstIconCustomIndex() : m_state.firstIconIndex();
    const double to = m_state.isAnimating() ? m_animation.endValue() + 1 : m_state.firstIconIndex() + 1;
    if (to > from)
        start(from, to, ROTATION_DURATION_MS, QEasingCurve::OutSine);
}

void NavigationTurning::rotateNext()
{
    m_carousel.clearCommandControls();
    const double from = m_state.isAnimating() ? m_state.firstIconCustomIndex() : m_state.firstIconIndex();
    const double to = m_state.isAnimating() ? m_animation.endValue() - 1 : m_state.firstIconIndex() - 1;
    if (from > to)
        start(from, to, ROTATION_DURATION_MS, QEasingCurve::OutSine);
}

void NavigationTurning::standAt(double index)
{
    m_state.setFirstIconCustomIndex(index);
    if (index < 0)
        return;
    const int whole = qRound(index);
    const double distance = std::abs(index - whole);
    double opacity = 0.0;
    if (distance <= LABEL_FADE_DISTANCE) {
        m_content.showInLabels(whole, false);
        opacity = 1.0 - distance / LABEL_FADE_DISTANCE;
    }
    for (int i = 0; i < m_state.labels()->count(); ++i)
        m_state.labels()->setTextOpacityAt(i, m_state.isDraggingIcon() && i == m_state.dragSegment() ? 0.0 : opacity);
}

void NavigationTurning::showFrame(qreal index)
{
    standAt(index);
    if (index == m_animation.endValue())
        end(int(index));
    else if (index < 0)
        end(0);
    else
        m_carousel.update();
}

void NavigationTurning::end(int firstIndex)
{
    stop();
    m_state.labels()->setTextOpacity(1.0);
    if (m_state.isDraggingIcon() && m_state.dragSegment() < m_state.segmentCount())
        m_state.segments().at(m_state.dragSegment())->setShowIcon(false);
    m_carousel.setFirstIconIndex(firstIndex);
    m_selection.selectPendingIcon();
}

void NavigationTurning::start(double from, double to, int duration, QEasingCurve::Type type)
{
    const int n = m_state.iconCount();
    if (n <= m_state.segmentCount())
        return;
    hideIcons();
    m_carousel.updateAnimationCache();
    m_state.setAnimationMode(CarouselState::Turning);
    if (from < 0) {
        const double raised = NavigationIconCircle::raiseIntoList(from, n);
        to = to - from + raised;
        from = raised;
    } else if (to < 0) {
        const double raised = NavigationIconCircle::raiseIntoList(to, n);
        from = raised - (to - from);
        to = raised;
    }
    m_animation.stop();
    // The icons stand at the start until the first frame: a press that
    // extends the rotation before then measures from here.
    standAt(from);
    m_animation.setStartValue(from);
    m_animation.setEndValue(to);
    m_animation.setDuration(duration);
    m_animation.setEasingType(type);
    // Set before the start: a run from a value to itself ends at once.
    m_state.setAnimating(true);
    m_animation.start();
}

void NavigationTurning::stop()
{
    m_animation.stop();
    m_state.setAnimating(false);
    m_state.setAnimationMode(CarouselState::Resting);
    showIcons();
}

void NavigationTurning::hideIcons()
{
    for (SvgContentButton* segment : m_state.segments())
        segment->setShowIcon(false);
    for (SvgButton* indicator : m_state.expandIndicators())
        indicator->hide();
}

void NavigationTurning::showIcons()
{
    for (SvgContentButton* segment : m_state.segments()) {
        segment->setVisible(true);
        segment->setShowIcon(true);
    }
}

// The icons follow the finger: each call measures the whole way from the
// start point, in segments along the path, from the integer first index.
void NavigationTurning::followFinger(QPoint startPos, QPoint currentPos)
{
    const int n = m_state.iconCount();
    const int segments = m_state.segmentCount();
    if (n <= segments)
        return;
    m_carousel.updateAnimationCache();
    if (!clipRegionContains(startPos) || m_animation.cachedPercentages().size() != segments)
        return;
    // The finger takes over from a running rotation.
    m_animation.stop();
    m_selection.followGesture();
    m_carousel.clearSelectedIcon();
    m_carousel.clearCommandControls();

    const NavigationTrack track(m_animation);
    const double p0 = track.percentAt(m_carousel.mapFromScene(startPos));
    const double p1 = track.percentAt(m_carousel.mapFromScene(currentPos));
    if (p1 < p0)
        m_selection.fallBackToFirstSegment();
    const double turn = track.fingerTurn(p0, p1);

    hideIcons();
    m_state.setAnimating(true);
    m_state.setAnimationMode(CarouselState::Turning);
    standAt(m_state.firstIconIndex() + turn);
    if (m_state.firstIconCustomIndex() < 0)
        standAt(NavigationIconCircle::raiseIntoList(m_state.firstIconCustomIndex(), n));
    m_carousel.update();
}

void NavigationTurning::snap()
{
    if (!m_state.isDraggingIcon() && m_state.isAnimating()) {
        const double index = m_state.firstIconCustomIndex();
        start(index, qRound(index), SNAP_DURATION_MS, QEasingCurve::OutSine);
    }
}

// As for a drag along the ring: with every icon shown there is nothing to
// turn, and no selection must be left waiting for a turn.
void NavigationTurning::swipe(qreal angle, qreal speed, QPoint startPos, QGraphicsSceneMouseEvent* event)
{
    if (event->isAccepted() || m_state.isDraggingIcon() || m_state.iconCount() <= m_state.segmentCount())
        return;
    m_carousel.updateAnimationCache();
    if (!clipRegionContains(startPos))
        return;
    m_selection.followGesture();

    const NavigationTrack track(m_animation);
    const double p1 = track.percentAt(m_carousel.mapFromScene(event->scenePos()));
    const double p2 = track.percentAt(m_carousel.mapFromScene(event->lastScenePos()));
    int dir = -1;
    if (p1 <= p2) {
        dir = 1;
        m_selection.fallBackToFirstSegment();
    }
    const int steps = track.swipeSteps(angle, speed, p1);
    const double from = m_state.firstIconCustomIndex();
    start(from, int(dir * steps + from), SWIPE_DURATION_MS, QEasingCurve::OutCubic);
}

} // namespace Corvane::Gadgets
