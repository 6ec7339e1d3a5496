#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace Corvane::Gadgets {

class CarouselState;
class NavigationControl;
class NavigationControlAnimation;

// What the carousel's theme marks out: the segments with their expand
// indicators and content places, the animation path, the places the command
// rings open in and the hotspot; and, computed from them for the carousel's
// current geometry, the track the travelling icons follow.
class NavigationThemeGeometry
{
public:
    // The segments built go to state; the track to animation's cache.
    NavigationThemeGeometry(NavigationControl& carousel, CarouselState& state, NavigationControlAnimation& animation);

    // Builds the segments the theme draws, replacing any built before.
    void createSegments();
    // Read when the carousel is built and again when the theme changes.
    void read();
    // Fills the icons animation's cache unless it is still valid.
    void updateTrackCache();

    // Where the first and the second command ring open.
    QRectF firstRingBounds() const { return m_firstRingBounds; }
    QRectF secondRingBounds() const { return m_secondRingBounds; }
    QPointF hotspot() const { return m_hotspot; }

private:
    void deleteSegments();
    void readHotspot();

    NavigationControl& m_carousel;
    CarouselState& m_state;
    NavigationControlAnimation& m_animation;
    QPainterPath m_animationPath;
    QRectF m_firstRingBounds;
    QRectF m_secondRingBounds;
    QPointF m_hotspot;
};

} // namespace Corvane::Gadgets
