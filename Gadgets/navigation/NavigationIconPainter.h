#pragma once

#include "controls/ContentPixmapCache.h"

#include <QPointF>
#include <QtGlobal>

class QPainter;
class QPixmap;

namespace Corvane::Gadgets {

class CarouselState;
class NavigationControl;
class NavigationControlAnimation;
class NavigationDragIconAnimation;
class SvgContentButton;

namespace Models {
class NavigationIcon;
class TextPaintData;
} // namespace Models

// Paints the carousel's travelling icons: along the theme's animation path
// while the carousel turns, and sliding between segments while an icon is
// dragged; also the picture of a lifted icon. The icons are painted once
// into pixmaps and copied every frame.
class NavigationIconPainter
{
public:
    // Paints along the track of `turning` and the slides of `sliding`.
    NavigationIconPainter(const NavigationControl& carousel, const CarouselState& state,
                          const NavigationControlAnimation& turning, const NavigationDragIconAnimation& sliding);

    void paintRotation(QPainter* painter);
    void paintDragSlides(QPainter* painter);
    // The lifted icon at a third of its opacity, a fifth larger than the
    // segment content, so that the segments under it stay readable; rendered
    // at the screen's device pixels, its size in logical pixels unchanged.
    QPixmap dragPixmap(const SvgContentButton* segment, qreal devicePixelRatio) const;
    // Drops the pixmaps: a theme change replaces the renderers they show.
    void clear();

private:
    void paintIcon(QPainter* painter, const Models::NavigationIcon& icon, const QPointF& center,
                   const Models::TextPaintData& style);
    void paintSegmentContent(QPainter* painter, const SvgContentButton* segment, const Models::TextPaintData& style);
    QPointF pathPoint(double percent) const;
    double slotPercent(int slot) const;

    const NavigationControl& m_carousel;
    const CarouselState& m_state;
    const NavigationControlAnimation& m_animation;
    const NavigationDragIconAnimation& m_slides;
    Utilities::ContentPixmapCache m_pixmaps;
};

} // namespace Corvane::Gadgets
