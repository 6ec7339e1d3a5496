#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QtGlobal>

class QGraphicsSceneMouseEvent;

namespace Corvane::Gadgets {

class CarouselState;
class NavigationControl;
class NavigationControlAnimation;
class NavigationSegmentContent;
class NavigationSelection;

// Turning the carousel's window onto its icon list: the icons travel along
// the animation path to the next or previous icon, follow a finger along the
// ring, snap to a whole icon when the finger lets go, and run on after a
// swipe. While they travel the carousel paints them and the segments show
// none; the labels fade with the distance to a whole first index.
class NavigationTurning
{
public:
    // The icons travel by animation; content shows the labels of the first
    // index they come near; the selection follows the turn.
    NavigationTurning(NavigationControl& carousel, CarouselState& state, NavigationControlAnimation& animation,
                      NavigationSegmentContent& content, NavigationSelection& selection);

    // "Previous" raises the first index, "next" lowers it.
    void rotatePrevious();
    void rotateNext();
    void start(double from, double to, int duration, QEasingCurve::Type type);
    void stop();
    // One frame: the icons stand at the fractional first index.
    void showFrame(qreal index);
    void followFinger(QPoint startPos, QPoint currentPos);
    void snap();
    void swipe(qreal angle, qreal speed, QPoint startPos, QGraphicsSceneMouseEvent* event);
    void hideIcons();
    void showIcons();

private:
    void standAt(double index);
    void end(int firstIndex);
    bool clipRegionContains(QPoint scenePos) const;

    NavigationControl& m_carousel;
    CarouselState& m_state;
    NavigationControlAnimation& m_animation;
    NavigationSegmentContent& m_content;
    NavigationSelection& m_selection;
};

} // namespace Corvane::Gadgets
