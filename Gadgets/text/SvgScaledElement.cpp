/*
 * Builds a nine-slice picture of an SVG element that can be stretched to any size without
 * distorting its corners. The element is cut into nine named areas; the corner cuts keep their
 * drawn size, the middle column is stretched horizontally and the middle row vertically.
 * scaleElement renders each cut into its own pixmap through readArea, stacks the pieces column by
 * column from the origin, and composes them into one transparent pixmap. The construction and
 * rescaleElement both lead to scaleElement, and boundsAtPart reports where a piece landed in the
 * composed picture.
 */
#include "text/SvgScaledElement.h"

#include "controls/SvgControl.h"
#include "theme/PictureSize.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Corvane::Gadgets::Utilities {

// Listed column by column (left, middle, right), top to bottom within each column, so index i is
// column * ROWS_LABEL_PARTS + row, the same order that the layout loop in scaleElement walks.
const std::array<QString, SvgScaledElement::NUM_LABEL_PARTS> SvgScaledElement::CUT_MASKS = {
    QStringLiteral("_cut_top_left"),   QStringLiteral("_cut_middle_left"),   QStringLiteral("_cut_bottom_left"),
    QStringLiteral("_cut_top_middle"), QStringLiteral("_cut_middle_middle"), QStringLiteral("_cut_bottom_middle"),
    QStringLiteral("_cut_top_right"),  QStringLiteral("_cut_middle_right"),  QStringLiteral("_cut_bottom_right"),
};

namespace {

bool isUsable(const QRectF& rect)
{
    // Negative sizes count as unusable too, so a reversed or missing rectangle never becomes a
    // divisor or a render target.
    return rect.width() > 0 && rect.height() > 0;
}

} // namespace

SvgScaledElement::SvgScaledElement(QSvgRenderer& renderer, const QString& elementId, const QString& cutPrefix,
                                   int width, int height)
    : m_renderer(renderer)
    , m_elementId(elementId)
    , m_cutPrefix(cutPrefix)
    , m_width(width)
    , m_height(height)
{
    // The picture exists as soon as the object does; no separate initialisation call is needed.
    scaleElement();
}

void SvgScaledElement::rescaleElement(int width, int height)
{
    // Same size means the same pixmaps, so all re-rendering is skipped.
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    scaleElement();
}

QRectF SvgScaledElement::boundsAtPart(const LabelPartId& part) const
{
    return m_parts.at(part).targetRect;
}

void SvgScaledElement::scaleElement()
{
    // Parts are rebuilt from scratch each time, so a prefix or skin change between calls is picked
    // up; corners always keep scale 1.
    for (int i = 0; i < NUM_LABEL_PARTS; ++i) {
        LabelPart& part = m_parts[i];
        part.id = m_cutPrefix + CUT_MASKS[i];
        part.svgRect = SvgControl::boundsOnElement(part.id, &m_renderer);
        part.scaleX = 1.0;
        part.scaleY = 1.0;
    }

    // A missing or empty centre cut (skins are user input) stretches nothing.
    const QRectF centre = m_parts[MiddleMiddle].svgRect;
    // For example, a centre cut 10 wide and a requested width of 40 gives sx = 4, so the top,
    // middle and bottom middle cuts are each rendered four times wider.
    const qreal sx = isUsable(centre) ? m_width / centre.width() : 1.0;
    const qreal sy = isUsable(centre) ? m_height / centre.height() : 1.0;
    for (LabelPartId id : {TopMiddle, MiddleMiddle, BottomMiddle})
        m_parts[id].scaleX = sx;
    for (LabelPartId id : {MiddleLeft, MiddleMiddle, MiddleRight})
        m_parts[id].scaleY = sy;
    m_scaleX = sx;
    m_scaleY = sy;
    m_bounds = SvgControl::boundsOnElement(m_elementId, &m_renderer);

    // Parts are placed from the composed picture's origin, whatever the
    // element's place in the document.
    for (int column = 0; column < COLS_LABEL_PARTS; ++column) {
        for (int row = 0; row < ROWS_LABEL_PARTS; ++row) {
            LabelPart& part = m_parts[column * ROWS_LABEL_PARTS + row];
            // Renders the whole element scaled by this part's factors, shifted so only the part's
            // cut area lands in its pixmap.
            readArea(m_renderer, m_elementId, m_bounds, part.svgRect, part.scaleX, part.scaleY, part.pixmap);
            QPointF position(0, 0);
            // The loop runs through rows first, so the part above, or the top part of the previous
            // column, already has its final targetRect. A null pixmap gives a zero-sized
            // rectangle, so the next part lands on the same spot.
            if (row > 0) {
                const QRectF above = m_parts[column * ROWS_LABEL_PARTS + row - 1].targetRect;
                position = QPointF(above.x(), above.y() + above.height());
            } else if (column > 0) {
                const QRectF left = m_parts[(column - 1) * ROWS_LABEL_PARTS].targetRect;
                position = QPointF(left.x() + left.width(), left.y());
            }
            part.targetRect = QRectF(position, QSizeF(part.pixmap.size()));
        }
    }

    // The picture's width is the top row's total and its height the left column's total; each sum
    // is truncated to int at every step.
    int width = 0;
    for (LabelPartId id : {TopLeft, TopMiddle, TopRight})
        width = int(width + m_parts[id].targetRect.width());
    int height = 0;
    for (LabelPartId id : {TopLeft, MiddleLeft, BottomLeft})
        height = int(height + m_parts[id].targetRect.height());

    m_pixmap = QPixmap();
    // With no usable pieces the composed pixmap stays null.
    if (width <= 0 || height <= 0)
        return;
    const QString source = PictureSize::sourceOf(&m_renderer);
    m_pixmap = PictureSize::render(QSize(width, height), source, Qt::transparent, [this](QPainter& painter) {
        for (const LabelPart& part : m_parts) {
            if (!part.pixmap.isNull())
                painter.drawPixmap(part.targetRect.topLeft(), part.pixmap);
        }
    });
}

void SvgScaledElement::readArea(QSvgRenderer& renderer, const QString& elementId, const QRectF& elementRect,
                                const QRectF& area, qreal sx, qreal sy, QPixmap& pixmap)
{
    // For example, a cut 10 wide at sx = 2.5 gives a pixmap 25 pixels wide.
    const int width = qRound(sx * area.width());
    const int height = qRound(sy * area.height());
    if (!isUsable(area) || width <= 0 || height <= 0) {
        pixmap = QPixmap();
        return;
    }
    pixmap = PictureSize::render(QSize(width, height), PictureSize::sourceOf(&renderer), Qt::transparent,
                                 [&](QPainter& painter) {
                                     painter.setRenderHint(QPainter::Antialiasing);
                                     // The element rectangle is moved by the area's offset and
                                     // scaled, so the area's top-left corner maps to pixel (0,0).
                                     // For example, an element at x 0, 30 wide, with an area at x
                                     // 10, 10 wide, and sx = 2, is drawn at x -20, 60 wide, so the
                                     // area's span 10..20 fills pixels 0..20.
                                     renderer.render(&painter, elementId,
                                                     QRectF((elementRect.x() - area.x()) * sx,
                                                            (elementRect.y() - area.y()) * sy,
                                                            elementRect.width() * sx, elementRect.height() * sy));
                                 });
}

void SvgScaledElement::readArea(QSvgRenderer& renderer, const QString& elementId, const QRectF& area, qreal sx,
                                qreal sy, QPixmap& pixmap)
{
    // An invalid renderer or an unknown id leaves the caller's pixmap untouched rather than
    // clearing it.
    if (!renderer.isValid() || !renderer.elementExists(elementId))
        return;
    readArea(renderer, elementId, SvgControl::boundsOnElement(elementId, &renderer), area, sx, sy, pixmap);
}

void SvgScaledElement::readArea(QSvgRenderer& renderer, const QString& elementId, const QRectF& area,
                                const QSize& size, QPixmap& pixmap)
{
    // This overload takes a target pixel size instead of scale factors, and likewise leaves the
    // pixmap untouched on failure.
    if (!renderer.isValid() || !renderer.elementExists(elementId))
        return;
    readArea(renderer, elementId, SvgControl::boundsOnElement(elementId, &renderer), area, size, pixmap);
}

void SvgScaledElement::readArea(QSvgRenderer& renderer, const QString& elementId, const QRectF& elementRect,
                                const QRectF& area, const QSize& size, QPixmap& pixmap)
{
    // The area is rounded before dividing: an area 9.6 wide becomes 10, so a target width of 20
    // gives sx = 2. An area that rounds to zero clears the pixmap, which also rules out dividing
    // by zero.
    const int areaWidth = qRound(area.width());
    const int areaHeight = qRound(area.height());
    if (areaWidth <= 0 || areaHeight <= 0) {
        pixmap = QPixmap();
        return;
    }
    readArea(renderer, elementId, elementRect, area, qreal(size.width()) / areaWidth,
             qreal(size.height()) / areaHeight, pixmap);
}

} // namespace Corvane::Gadgets::Utilities
