#pragma once

#include <QPropertyAnimation>
#include <QRectF>

class QGraphicsItem;

namespace Corvane::Gadgets {

class CarouselState;
class CommandControl;
class NavigationControl;
class NavigationSegmentContent;
class NavigationThemeGeometry;
class SvgControlObject;

// The carousel's command rings: ring 1 grows out of the carousel around a
// segment, ring 2 out of ring 1. Opening hangs a ring into the carousel and
// animates the carousel's show progress of it; at the end of a closing the
// ring leaves the carousel again (its creator owns it).
class NavigationCommandRings
{
public:
    // The rings open in the places geometry read; content shows the
    // segments again as the rings come and go.
    NavigationCommandRings(NavigationControl& carousel, CarouselState& state, const NavigationThemeGeometry& geometry,
                           NavigationSegmentContent& content);

    void openFirst(CommandControl* ring, int segment);
    // Ring 2 opens only on top of ring 1.
    void openSecond(CommandControl* ring);
    void closeFirst();
    void closeSecond();
    void showFirst(qreal progress);
    void showSecond(qreal progress);
    // Fits the open rings into the theme's placeholders again.
    void refit();
    void detachAll();
    // The segment ring 1 was opened over, or -1.
    int segment() const { return m_segment; }
    CommandControl* first() const { return m_first; }
    CommandControl* second() const { return m_second; }
    qreal firstShowProgress() const { return m_firstShowProgress; }
    qreal secondShowProgress() const { return m_secondShowProgress; }
    // The square the outermost ring laid out for fills; empty for none.
    QRectF openArea() const;

private:
    void replace(CommandControl*& open, CommandControl* ring);
    // Hangs the ring into the carousel, stacked under `above`.
    void place(CommandControl* ring, const QRectF& bounds, QGraphicsItem* above);
    void grow(QPropertyAnimation& animation, qreal progress);
    void shrink(QPropertyAnimation& animation, qreal progress);
    void detach(SvgControlObject* ring);
    void applyShowProgress(qreal progress, const QRectF& from, const QRectF& to, const QPropertyAnimation& animation,
                           SvgControlObject* ring);
    void setExpandIndicatorsState(int state);
    // Lays the labels out for the rings open (0, 1 or 2), moves the
    // floating buttons clear of them and tells so (commandRingsLaidOut).
    void layOutFor(int openRings);
    void placeFloatingButtons(int openRings);
    // The rings (0, 1 or 2) the labels are laid out for: a closing ring has
    // already given its place up.
    int laidOutRings() const;
    QRectF ringsArea(int openRings) const;

    NavigationControl& m_carousel;
    CarouselState& m_state;
    const NavigationThemeGeometry& m_geometry;
    NavigationSegmentContent& m_content;
    QPropertyAnimation m_firstAnimation;
    QPropertyAnimation m_secondAnimation;
    CommandControl* m_first = nullptr;
    CommandControl* m_second = nullptr;
    qreal m_firstShowProgress = 0.0;
    qreal m_secondShowProgress = 0.0;
    int m_segment = -1;
};

} // namespace Corvane::Gadgets
