#pragma once

#include "controls/SvgButton.h"
#include "models/NavigationIcon.h"

#include <QList>

namespace Corvane::Gadgets {

class NavigationLabels;
class SvgContentButton;

// What the carousel's helpers share: the circular icon list and the window
// of segments onto it (segment i shows the icon at first index + i), the
// labels under the segments, the selected segment and how the icons move
// (turning, sliding under a lifted icon). The carousel owns it and hands it
// to the helpers that look at or change it.
class CarouselState
{
public:
    enum AnimationMode { Resting = 0, Turning = 1, Sliding = 2 };

    const QList<Models::NavigationIcon>& icons() const { return m_icons; }
    void setIcons(const QList<Models::NavigationIcon>& icons) { m_icons = icons; }
    // Replaces the icon at index and gives back the one it replaced.
    Models::NavigationIcon replaceIcon(int index, const Models::NavigationIcon& icon);
    // Exchanges the icons at the wrapped indexes a and b.
    void swapIcons(int a, int b);
    // Turns the list so that the icon at index becomes its first.
    void rotateIcons(int index);
    int iconCount() const { return int(m_icons.size()); }
    // index reduced into 0 .. n - 1; 0 for an empty list.
    int wrap(int index) const;
    // The icon the segment shows, for a segment within the list.
    const Models::NavigationIcon& iconOnSegment(int segment) const;
    // The index of the icon the segment shows, or -1 beyond a short list.
    int iconIndexBySegment(int segment) const;
    // The segment shows the empty gap between the end and the start of the list.
    bool showsGap(int segment) const;

    int firstIconIndex() const { return m_firstIconIndex; }
    void setFirstIconIndex(int index) { m_firstIconIndex = index; }
    // The fractional first index the travelling icons stand at.
    double firstIconCustomIndex() const { return m_firstIconCustomIndex; }
    void setFirstIconCustomIndex(double index) { m_firstIconCustomIndex = index; }

    const QList<SvgContentButton*>& segments() const { return m_segments; }
    const QList<SvgButton*>& expandIndicators() const { return m_expandIndicators; }
    void setSegments(const QList<SvgContentButton*>& segments, const QList<SvgButton*>& expandIndicators);
    int segmentCount() const { return int(m_segments.size()); }
    // Segments beyond the end of a short list and the segment of the gap
    // have no icon to show: they take no click and no selection.
    SvgButton::ButtonState restingSegmentState(int segment) const;
    NavigationLabels* labels() const { return m_labels; }
    void setLabels(NavigationLabels* labels) { m_labels = labels; }

    int selectedSegment() const { return m_selectedSegment; }
    void setSelectedSegment(int segment) { m_selectedSegment = segment; }

    bool isAnimating() const { return m_animating; }
    void setAnimating(bool animating) { m_animating = animating; }
    AnimationMode animationMode() const { return m_animationMode; }
    void setAnimationMode(AnimationMode mode) { m_animationMode = mode; }
    bool isDraggingIcon() const { return m_draggingIcon; }
    void setDraggingIcon(bool dragging) { m_draggingIcon = dragging; }
    // The segment the lifted icon is over.
    int dragSegment() const { return m_dragSegment; }
    void setDragSegment(int segment) { m_dragSegment = segment; }

private:
    QList<Models::NavigationIcon> m_icons;
    int m_firstIconIndex = 0;
    double m_firstIconCustomIndex = 0.0;
    QList<SvgContentButton*> m_segments;
    QList<SvgButton*> m_expandIndicators;
    NavigationLabels* m_labels = nullptr;
    int m_selectedSegment = -1;
    bool m_animating = false;
    AnimationMode m_animationMode = Resting;
    bool m_draggingIcon = false;
    int m_dragSegment = 0;
};

} // namespace Corvane::Gadgets
