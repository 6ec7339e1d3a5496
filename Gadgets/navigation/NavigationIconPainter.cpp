/*
 * Paints the carousel's moving icons through a pixmap cache, placing them on the path and segment
 * percentages cached by the carousel animation. paintRotation draws every visible icon part-way
 * between two segment centres while the list turns, and paintDragSlides draws the still icons as
 * their segments show them and the sliding ones between two slots. Both paint nothing until the
 * cached percentages match the segment count, and both clip to the animation's clip region.
 * dragPixmap renders the lifted icon on its own; clear empties the cache so that new renderers are
 * drawn afresh.
 */
#include "navigation/NavigationIconPainter.h"

#include "controls/SvgContentButton.h"
#include "controls/TextPaintData.h"
#include "models/NavigationIcon.h"
#include "navigation/CarouselState.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"
#include "navigation/NavigationDragIconAnimation.h"
#include "navigation/NavigationIconCircle.h"
#include "theme/LegacyFontWeight.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"

#include <QPainter>
#include <QPixmap>

namespace Corvane::Gadgets {

using Models::NavigationIcon;
using Models::TextPaintData;

namespace {

const double DRAG_PIXMAP_FACTOR = 1.2;
// Passed to paintContent as the opacity of the lifted icon's picture.
const double DRAG_ICON_OPACITY = 0.33;

// The segment's content text in its theme style.
TextPaintData contentTextOf(const SvgContentButton* segment)
{
    return TextPaintData(segment->text(), segment->fontName(), segment->fontSize(),
                         Utilities::LegacyFontWeight::toQt(segment->fontWeight()), segment->fontColor(),
                         segment->secondFontColor(), Qt::AlignCenter, 1.0);
}

} // namespace

NavigationIconPainter::NavigationIconPainter(const NavigationControl& carousel, const CarouselState& state,
                                             const NavigationControlAnimation& turning,
                                             const NavigationDragIconAnimation& sliding)
    : m_carousel(carousel)
    , m_state(state)
    , m_animation(turning)
    , m_slides(sliding)
{
}

void NavigationIconPainter::clear()
{
    m_pixmaps.clear();
}

QPixmap NavigationIconPainter::dragPixmap(const SvgContentButton* segment, qreal devicePixelRatio) const
{
    // A segment that has a text pixmap is sized by that pixmap instead of its content bounds.
    QSize size = segment->contentBounds().size().toSize();
    if (!segment->textPixmap().isNull())
        size = segment->textPixmap().size();
    const double scale = m_carousel.customScale();
    const QSize scaled(qRound(qRound(size.width() * scale) * DRAG_PIXMAP_FACTOR),
                       qRound(qRound(size.height() * scale) * DRAG_PIXMAP_FACTOR));
    const QSvgRenderer* icon = segment->iconRenderer().main() ? segment->iconRenderer().main()->renderer() : nullptr;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Device pixels, never below 1x1, so an empty content size still yields a usable pixmap: 60x48
    // at ratio 2 becomes 120x96.
    const QSize pixels = (QSizeF(scaled) * ratio).toSize().expandedTo(QSize(1, 1));
    QPixmap pixmap = Utilities::PictureSize::render(
        pixels, Utilities::PictureSize::sourceOf(icon), Qt::transparent, [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The content is laid out in unscaled logical units; this one transform applies both
            // the custom scale and the pixel ratio.
            painter.scale(ratio * scale, ratio * scale);
            const double margin = (DRAG_PIXMAP_FACTOR - 1.0) / 2.0;
            const QRectF rect(qRound(margin * size.width()), qRound(margin * size.height()), size.width(),
                              size.height());
            SvgContentButton::paintContent(&painter, segment->iconRenderer(), segment->iconElement(), rect, scale,
                                           contentTextOf(segment), SvgButton::Normal, DRAG_ICON_OPACITY, true,
                                           Qt::Horizontal, QString());
        });
    // Marks the pixmap's ratio so that it keeps its scaled logical size on screen.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void NavigationIconPainter::paintIcon(QPainter* painter, const NavigationIcon& icon, const QPointF& center,
                                      const TextPaintData& style)
{
    // Every travelling icon takes the first segment's content size, whichever icon it is.
    const QSizeF size = m_state.segments().first()->contentBounds().size();
    const QRectF rect(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height());
    TextPaintData text = style;
    text.setText(icon.text());
    m_pixmaps.draw(painter, icon.renderer(), NavigationIcon::getElementIdForState(icon.state()), text, rect);
}

QPointF NavigationIconPainter::pathPoint(double percent) const
{
    // Percent is clamped, so out-of-range slots land on the path's ends.
    return m_animation.cachedPath().pointAtPercent(qBound(0.0, percent, 1.0));
}

// Icon ci + j travels from the centre of segment j towards that of segment
// j - 1 as the fraction of the first index grows; the icons beyond both ends
// run to the path's ends, outside the visible area.
void NavigationIconPainter::paintRotation(QPainter* painter)
{
    const NavigationControlAnimation& animation = m_animation;
    const int segments = m_state.segmentCount();
    const QList<double>& p = animation.cachedPercentages();
    if (segments == 0 || m_state.icons().isEmpty() || p.size() != segments)
        return;
    painter->save();
    painter->setClipRegion(animation.clipRegion(), Qt::ReplaceClip);
    const TextPaintData style = contentTextOf(m_state.segments().first());
    // The first index may be fractional during a turn: c = 3.25 gives ci = 3 and q = 0.25, so each
    // icon is drawn three quarters of the way from the previous segment's percent up to its own.
    const double c = m_state.firstIconCustomIndex();
    const int ci = int(c);
    const double q = c - ci;
    // When the turn runs towards higher values the lifted icon's slot is one further along, so the
    // j skipped is dragSegment + 1 instead of dragSegment.
    const int skipShift = animation.startValue() < animation.endValue() ? 1 : 0;
    // segments + 1 icons are drawn: j = 0 starts at the path's start and j = segments ends at its
    // end.
    for (int j = 0; j <= segments; ++j) {
        if (m_state.isDraggingIcon() && j - skipShift == m_state.dragSegment())
            continue;
        const double lo = j >= 1 ? p.at(j - 1) : 0.0;
        const double hi = j < segments ? p.at(j) : 1.0;
        paintIcon(painter, m_state.icons().at(m_state.wrap(ci + j)),
                  pathPoint((hi - lo) * (1.0 - q) + lo), style);
    }
    painter->restore();
}

// Percent along the path of a carousel slot: the segments' own, the path's
// start before segment 0 and its end after the last segment.
double NavigationIconPainter::slotPercent(int slot) const
{
    if (slot < 0)
        return 0.0;
    if (slot >= m_state.segmentCount())
        return 1.0;
    return m_animation.cachedPercentages().at(slot);
}

void NavigationIconPainter::paintDragSlides(QPainter* painter)
{
    const int segments = m_state.segmentCount();
    const int n = m_state.iconCount();
    const int first = m_state.firstIconIndex();
    const NavigationDragIconAnimation& slides = m_slides;
    if (segments == 0 || n == 0 || m_animation.cachedPercentages().size() != segments)
        return;
    painter->save();
    painter->setClipRegion(m_animation.clipRegion(), Qt::ReplaceClip);
    const TextPaintData style = contentTextOf(m_state.segments().first());
    // Slot of an icon index counted from the first index; the slot just before the first comes
    // back as -1, the path's start. With n = 10 and first = 3, index 3 gives 0 and index 2 gives
    // -1.
    const auto slotOf = [first, n](int index) {
        const int slot = NavigationIconCircle::wrap(index + n - first, n);
        return slot == n - 1 ? -1 : slot;
    };
    for (int k = 0; k < n; ++k) {
        // An icon without a slide is drawn as its segment now shows it; icons beyond the visible
        // segments and the lifted icon's segment are left out.
        if (!slides.hasDataForIcon(k)) {
            const int s = NavigationIconCircle::wrap(n - first + k, n);
            if (s < segments && s != m_state.dragSegment())
                paintSegmentContent(painter, m_state.segments().at(s), style);
            continue;
        }
        const NavigationDragIconAnimation::IconData slide = slides.iconData(k);
        const int sa = slotOf(slide.fromIndex);
        const int sb = slotOf(slide.toIndex);
        // Slot segments is still drawn, at the path's end; slots beyond it are skipped.
        if (sa > segments || sb > segments)
            continue;
        // The icon at toIndex travels from its own slot to that of fromIndex as progress goes from
        // 0 to 1: sb = 2, sa = 1 moves it from segment 2's percent to segment 1's.
        const double from = slotPercent(sb);
        const double to = slotPercent(sa);
        paintIcon(painter, m_state.icons().at(m_state.wrap(slide.toIndex)),
                  pathPoint((to - from) * slide.progress + from), style);
    }
    painter->restore();
}

void NavigationIconPainter::paintSegmentContent(QPainter* painter, const SvgContentButton* segment,
                                                const TextPaintData& style)
{
    TextPaintData text = style;
    text.setText(segment->text());
    // The segment's content rect is mapped into the carousel's coordinates, where the painter
    // draws.
    m_pixmaps.draw(painter, segment->iconRenderer(), segment->iconElement(), text,
                   m_carousel.mapRectFromItem(segment, segment->contentBounds()));
}

} // namespace Corvane::Gadgets
