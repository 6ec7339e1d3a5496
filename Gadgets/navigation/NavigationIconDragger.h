#pragma once

#include <QPoint>
#include <QPointF>

class QGraphicsSceneMouseEvent;

namespace Corvane::Gadgets {

class CarouselState;
class NavigationControl;
class NavigationControlAnimation;
class NavigationDragIconAnimation;
class NavigationIconPainter;
class NavigationSegmentContent;
class NavigationSelection;
class NavigationTurning;

namespace Utilities {
class CursorWidget;
}

// Lifting, carrying and dropping the carousel's icons: a lifted icon
// follows the pointer in a cursor window; over another segment it takes
// that place, its neighbours sliding along the ring step by step; over an
// arrow the list turns under it; dropped in the carousel it reorders the
// list, dropped outside it asks the owner for a shortcut.
class NavigationIconDragger
{
public:
    // The neighbours slide by slides; painter draws the lifted icon; the
    // other helpers show the list as it changes under the drag.
    NavigationIconDragger(NavigationControl& carousel, CarouselState& state,
                          const NavigationControlAnimation& animation, NavigationDragIconAnimation& slides,
                          const NavigationIconPainter& painter, NavigationTurning& turning,
                          NavigationSegmentContent& content, NavigationSelection& selection);

    void lift(int segment);
    void follow(QPoint scenePos);
    void turnOverArrow(bool previous);
    // Applies the slides that have ended (each step of the drag animation).
    void applyFinishedSlides();
    void drop(QGraphicsSceneMouseEvent* event);
    void deleteCursor();
    // The window showing the lifted icon, while it is carried.
    Utilities::CursorWidget* cursor() const { return m_cursor; }
    static void setForbiddenCursor(bool forbidden);

private:
    int nearestSegment(const QPointF& itemPos) const;
    void moveTo(int segment);
    void queueSlides(int current, int target);
    void updateLabels();
    void carry(int index, int step);
    bool clipRegionContains(const QPointF& scenePos) const;
    void finish();

    NavigationControl& m_carousel;
    CarouselState& m_state;
    const NavigationControlAnimation& m_animation;
    NavigationDragIconAnimation& m_slides;
    const NavigationIconPainter& m_painter;
    NavigationTurning& m_turning;
    NavigationSegmentContent& m_content;
    NavigationSelection& m_selection;
    Utilities::CursorWidget* m_cursor = nullptr;
    int m_iconIndex = 0;
    int m_iconId = 0;
    bool m_shortcutAllowed = false;
};

} // namespace Corvane::Gadgets
