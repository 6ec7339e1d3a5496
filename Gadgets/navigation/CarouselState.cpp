/*
 * Keeps the carousel's circular icon list and maps segments onto it: segment s shows the icon at
 * wrap(first index + s), and segments at or past the icon count show none. An empty icon in the
 * list marks the gap between its end and its start.
 */
#include "navigation/CarouselState.h"

#include "navigation/NavigationIconCircle.h"

#include <algorithm>
#include <utility>

namespace Corvane::Gadgets {

using Models::NavigationIcon;

// The index is used unwrapped, so it must lie within the list.
NavigationIcon CarouselState::replaceIcon(int index, const NavigationIcon& icon)
{
    return std::exchange(m_icons[index], icon);
}

void CarouselState::swapIcons(int a, int b)
{
    if (m_icons.isEmpty())
        return;
    m_icons.swapItemsAt(wrap(a), wrap(b));
}

void CarouselState::rotateIcons(int index)
{
    // The index is not wrapped; with A B C D, index 1 gives B C D A.
    std::rotate(m_icons.begin(), m_icons.begin() + index, m_icons.end());
}

int CarouselState::wrap(int index) const
{
    return NavigationIconCircle::wrap(index, iconCount());
}

const NavigationIcon& CarouselState::iconOnSegment(int segment) const
{
    return m_icons.at(wrap(m_firstIconIndex + segment));
}

int CarouselState::iconIndexBySegment(int segment) const
{
    if (segment < 0 || segment >= iconCount())
        return -1;
    return wrap(m_firstIconIndex + segment);
}

bool CarouselState::showsGap(int segment) const
{
    const int index = iconIndexBySegment(segment);
    return index >= 0 && m_icons.at(index).isEmpty();
}

void CarouselState::setSegments(const QList<SvgContentButton*>& segments, const QList<SvgButton*>& expandIndicators)
{
    m_segments = segments;
    m_expandIndicators = expandIndicators;
}

SvgButton::ButtonState CarouselState::restingSegmentState(int segment) const
{
    return iconIndexBySegment(segment) < 0 || showsGap(segment) ? SvgButton::Disabled : SvgButton::Normal;
}

} // namespace Corvane::Gadgets
