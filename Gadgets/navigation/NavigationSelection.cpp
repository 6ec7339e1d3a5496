#include "navigation/NavigationSelection.h"

#include "controls/SvgContentButton.h"
#include "models/NavigationIcon.h"
#include "navigation/CarouselState.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"
#include "navigation/NavigationFades.h"
#include "navigation/NavigationIconCircle.h"
#include "navigation/NavigationTurning.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Gadgets {

using Models::NavigationIcon;

namespace {

const int ROTATION_DURATION_MS = 500;

int wrap(int index, int count)
{
    return NavigationIconCircle::wrap(index, count);
}

} // namespace

NavigationSelection::NavigationSelection(NavigationControl& carousel, CarouselState& state,
                                         const NavigationControlAnimation& animation, const NavigationFades& fades,
                                         NavigationTurning& turning)
    : m_carousel(carousel)
    , m_state(state)
    , m_animation(animation)
    , m_fades(fades)
    , m_turning(turning)
{
}

bool NavigationSelection::select(const NavigationIcon& icon, bool rotateIfHidden)
{
    const QList<NavigationIcon>& icons = m_state.icons();
    const int n = m_state.iconCount();
    bool found = false;
    for (int s = 0; s < m_state.segmentCount(); ++s) {
        int j = m_state.firstIconIndex() + s;
        if (j >= n && n > m_state.segmentCount())
            j -= n;
        if (j >= 0 && j < n && !icons.at(j).isEmpty() && icons.at(j).id() == icon.id()) {
            m_state.segments().at(s)->setState(SvgButton::Pressed);
            m_state.setSelectedSegment(s);
            found = true;
        } else {
            m_state.segments().at(s)->setState(m_state.restingSegmentState(s));
        }
    }
    const int index = NavigationIconCircle::indexOfId(icons, icon.id());
    if (index < 0) {
        m_pendingIconIndex = m_fades.waitingIndexOf(icon.id());
        return rotateIfHidden || found;
    }
    if (found || !rotateIfHidden)
        return found;
    rotateToIcon(index);
    m_pendingIconIndex = index;
    return true;
}

// Turns the shorter way: the icon arrives in the last segment when the first
// index grows, in segment 0 when it falls.
void NavigationSelection::rotateToIcon(int iconIndex)
{
    const int n = m_state.iconCount();
    const int s = m_state.segmentCount();
    const int ci = int(m_state.isAnimating() ? m_state.firstIconCustomIndex() : m_state.firstIconIndex());
    const int x = std::abs(ci - iconIndex);
    const int y = std::abs(ci - iconIndex + s);
    const int a = std::min(x, n - x);
    const int b = std::min(y, n - y);
    const int from = wrap(ci, n);
    int to;
    if (b < a) {
        to = wrap(iconIndex - s + 1 + n, n);
        if (from > to)
            to += n;
    } else {
        to = wrap(iconIndex, n);
        if (to > from)
            to -= n;
    }
    m_carousel.startIconsAnimation(from, to, ROTATION_DURATION_MS, QEasingCurve::OutSine);
}

void NavigationSelection::clear()
{
    rest();
    m_state.setSelectedSegment(-1);
}

void NavigationSelection::rest()
{
    for (int s = 0; s < m_state.segmentCount(); ++s)
        m_state.segments().at(s)->setState(m_state.restingSegmentState(s));
}

void NavigationSelection::selectSegment(int segment)
{
    if (segment < 0 || segment >= m_state.segmentCount() || m_state.showsGap(segment))
        return;
    for (int s = 0; s < m_state.segmentCount(); ++s)
        m_state.segments().at(s)->setState(s == segment ? SvgButton::Pressed : m_state.restingSegmentState(s));
    m_state.setSelectedSegment(segment);
}

// Keeps the icon of the selected segment (or the one that takes its place
// at the edge) selected once a button rotation has ended. Without a
// selection there is nothing to keep.
void NavigationSelection::preserveAcrossTurn(bool previous)
{
    const int n = m_state.iconCount();
    if (!m_carousel.preserveSelection() || m_state.selectedSegment() < 0 || n == 0)
        return;
    const int first = m_state.isAnimating() ? int(m_state.firstIconCustomIndex()) : m_state.firstIconIndex();
    const int index = wrap(first + m_state.selectedSegment(), n);
    const int edge = previous ? 0 : m_state.segmentCount() - 1;
    if (m_state.selectedSegment() != edge) {
        m_pendingIconIndex = index;
        return;
    }
    const int step = previous ? 1 : -1;
    m_pendingIconIndex = wrap(index + n + step, n);
    if (m_state.icons().at(m_pendingIconIndex).isEmpty())
        m_pendingIconIndex = wrap(m_pendingIconIndex + step, n);
}

void NavigationSelection::followGesture()
{
    if (!m_carousel.preserveSelection() || m_state.selectedSegment() < 0 || m_state.icons().isEmpty())
        return;
    m_followsGesture = true;
    m_pendingIconIndex = m_state.wrap(m_state.firstIconIndex() + m_state.selectedSegment());
}

void NavigationSelection::selectPendingIcon()
{
    const int n = m_state.iconCount();
    if (m_pendingIconIndex < 0 || !m_carousel.preserveSelection())
        return;
    if (m_pendingIconIndex < n) {
        const NavigationIcon pending = m_state.icons().at(m_pendingIconIndex);
        const bool shown = select(pending, false);
        if (!m_followsGesture || shown) {
            emit m_carousel.navigationIconClicked(pending, m_state.selectedSegment(), true);
        } else {
            // A gesture turned the selected icon out of view: the icon at the
            // edge it left by takes over.
            const int first = m_state.firstIconIndex();
            int j = m_fallbackToLastSegment ? wrap(first + m_state.segmentCount() - 1, n) : first;
            if (m_state.icons().at(j).isEmpty())
                j = m_fallbackToLastSegment ? wrap(n + j - 1, n) : wrap(j + 1, n);
            const NavigationIcon fallback = m_state.icons().at(j);
            select(fallback, false);
            emit m_carousel.navigationIconClicked(fallback, m_state.selectedSegment(), true);
        }
    }
    m_fallbackToLastSegment = true;
    m_followsGesture = false;
    m_pendingIconIndex = -1;
}

// Keys and wheel step over icons on segments; a step closes the rings.
bool NavigationSelection::prepareStep()
{
    if (m_state.icons().isEmpty() || m_state.segments().isEmpty())
        return false;
    if (m_carousel.commandControl1())
        m_carousel.clearCommandControls();
    return true;
}

void NavigationSelection::selectNext()
{
    if (!prepareStep())
        return;
    if (m_state.selectedSegment() < 0)
        selectSegment(m_state.showsGap(0) ? 1 : 0);
    else
        step(1);
}

// Without a selection the last segment before the end of the list is
// selected; when that is the gap, the one before it, or with the gap in
// segment 0 the last segment.
void NavigationSelection::selectPrevious()
{
    if (!prepareStep())
        return;
    if (m_state.selectedSegment() >= 0) {
        step(-1);
        return;
    }
    int segment = std::min(m_state.iconCount() - m_state.wrap(m_state.firstIconIndex()), m_state.segmentCount()) - 1;
    if (m_state.showsGap(segment))
        segment = segment > 0 ? segment - 1 : m_state.segmentCount() - 1;
    selectSegment(segment);
}

// The selection moves one segment on (step 1) or back (step -1), passing
// over the gap; at the edge the list turns under the selection instead.
void NavigationSelection::step(int step)
{
    const int edge = step > 0 ? m_state.segmentCount() - 1 : 0;
    if (m_state.selectedSegment() != edge) {
        int target = m_state.selectedSegment() + step;
        if (m_state.showsGap(target))
            target += step;
        const bool pastEdge = step > 0 ? target > edge : target < edge;
        if (!pastEdge) {
            if (target < m_state.iconCount())
                selectSegment(target);
            return;
        }
    }
    turnUnderSelection(step);
}

// "Next" raises the first index (rotatePrevious), "previous" lowers it; the
// list turns once more when the gap would come to rest under the selection.
void NavigationSelection::turnUnderSelection(int step)
{
    for (int turn = 0; turn < 2; ++turn) {
        if (step > 0)
            m_turning.rotatePrevious();
        else
            m_turning.rotateNext();
        if (!m_state.isAnimating()
            || !m_state.icons().at(m_state.wrap(int(m_animation.endValue()) + m_state.selectedSegment())).isEmpty())
            return;
    }
}

} // namespace Corvane::Gadgets
