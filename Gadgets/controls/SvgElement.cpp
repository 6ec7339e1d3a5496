/*
 * Paints one SVG element as a graphics item and takes mouse presses only on its opaque pixels. The
 * element id switches to a suffixed variant when the renderer has one. Any change of suffix, scale
 * or cached data clears the pixmap cache, measured bounds and hit mask, so they are rebuilt
 * lazily. Painting places the element through elementTarget and, when mouse input is on, renders a
 * hit picture for the painted id. hitTest turns that picture's alpha into a region and tests the
 * mapped press point against it.
 */
#include "controls/SvgElement.h"

#include "controls/SvgControlObject.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"

#include <QBitmap>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace Corvane::Gadgets {

SvgElement::SvgElement(Utilities::RendererContainer* renderer, const QString& elementId, SvgControlObject* parent)
    : SvgControl(renderer, parent)
    , m_elementId(elementId)
    , m_fullElementId(elementId)
    , m_parent(parent)
{
    // Bounds come from the plain id here, since no suffix has been set yet.
    SvgElement::updateBounds();
}

void SvgElement::updateBounds()
{
    setBounds(boundsOnElement(fullElementId()));
}

void SvgElement::setElementsSuffix(const QString& suffix)
{
    SvgControl::setElementsSuffix(suffix);
    const QString suffixed = m_elementId + SUFFIX_SEPARATOR + suffix;
    // Falls back to the plain id when the suffix is empty or the renderer lacks the variant, so
    // "icon" with suffix "motor" becomes "icon_motor" only if that element exists.
    m_fullElementId = !suffix.isEmpty() && hasElement(suffixed) ? suffixed : m_elementId;
    // The painted id may have changed, so the hit picture and measured bounds made for the old id
    // no longer apply.
    invalidateHitMask();
}

void SvgElement::invalidateHitMask()
{
    m_hitPixmapId.clear();
    m_hitRegion = QRegion();
    m_pixmapCache.clear();
    m_paintedElementBounds.clear();
}

void SvgElement::setCustomScale(qreal scale)
{
    SvgControl::setCustomScale(scale);
    invalidateHitMask();
    update();
}

void SvgElement::updateCachedData()
{
    SvgControl::updateCachedData();
    invalidateHitMask();
    updateBounds();
}

void SvgElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintElement(painter, fullElementId());
}

void SvgElement::paintElement(QPainter* painter, const QString& elementId)
{
    const bool clipped = !m_clipRegion.isEmpty();
    if (clipped) {
        painter->save();
        painter->setClipRegion(m_clipRegion);
    }

    if (hasElement(elementId)) {
        m_pixmapCache.draw(painter, rendererContainer()->renderer(), elementId, elementTarget(elementId));
        // The hit picture is rebuilt only when the painted id differs from the one last rendered,
        // so repeated paints reuse it.
        if (m_acceptsMouse && m_hitPixmapId != elementId)
            renderHitPixmap(elementId);
    }

    if (clipped)
        painter->restore();
}

QRectF SvgElement::paintedElementBounds(const QString& elementId)
{
    const QSvgRenderer* renderer = rendererContainer()->renderer();
    // Bounds measured with another renderer may differ, so the cache is dropped whenever the
    // renderer pointer changes.
    if (renderer != m_measuredRenderer) {
        m_paintedElementBounds.clear();
        m_measuredRenderer = renderer;
    }
    auto it = m_paintedElementBounds.constFind(elementId);
    if (it == m_paintedElementBounds.constEnd())
        it = m_paintedElementBounds.insert(elementId, boundsOnElement(elementId));
    return *it;
}

QRectF SvgElement::elementTarget(const QString& elementId)
{
    const QRectF target = SvgControl::boundingRect();
    if (m_stretch)
        return target;
    const QRectF element = paintedElementBounds(elementId);
    const QRectF bounds = scaledBounds();
    // A margin of 0.001 on each side keeps an element that matches the bounds up to rounding from
    // being treated as outside and centred.
    const QRectF tolerant = bounds.adjusted(-0.001, -0.001, 0.001, 0.001);
    // With bounds at (10,10) sized 40x40, an element at (20,15) sized 10x10 lies inside and gets
    // offset (10,5). An element 50 wide is centred instead, with offset (40-50)*0.5 = -5.
    const QPointF offset = tolerant.contains(element)
        ? element.topLeft() - bounds.topLeft()
        : QPointF((target.width() - element.width()) * 0.5, (target.height() - element.height()) * 0.5);
    return QRectF(target.topLeft() + offset, element.size());
}

void SvgElement::renderHitPixmap(const QString& elementId)
{
    // The picture is sized in whole pixels from the scaled bounds. An empty size leaves a null
    // pixmap, so hitTest finds nothing.
    const QSize size(qRound(scaledBounds().width()), qRound(scaledBounds().height()));
    // Cleared so that hitTest rebuilds the region from the new picture.
    m_hitRegion = QRegion();
    m_hitPixmapId = elementId;
    if (size.isEmpty()) {
        m_hitPixmap = QPixmap();
        return;
    }
    QSvgRenderer* renderer = rendererContainer()->renderer();
    m_hitPixmap = Utilities::PictureSize::render(size, Utilities::PictureSize::sourceOf(renderer), Qt::transparent,
                                                 [&](QPainter& painter) {
                                                     renderer->render(&painter, elementId, QRectF(QPointF(0, 0), size));
                                                 });
    m_hitPixmapSize = size;
}

bool SvgElement::hitTest(const QPointF& scenePos)
{
    if (!m_acceptsMouse)
        return false;
    // Renders the picture lazily when no paint has done so yet.
    if (m_hitPixmapId.isEmpty() && hasElement(fullElementId()))
        renderHitPixmap(fullElementId());
    if (m_hitRegion.isEmpty() && !m_hitPixmap.isNull()) {
        // Opaque pixels form the region; the alpha mask keeps an element that
        // covers its own corners hittable.
        m_hitRegion = Utilities::PictureSize::regionFor(
            QRegion(QBitmap::fromImage(m_hitPixmap.toImage().createAlphaMask())), m_hitPixmap.size(), m_hitPixmapSize);
    }
    const QPointF local = mapFromScene(scenePos);
    // The point is rounded to whole pixels to match the region's pixel grid.
    return m_hitRegion.contains(QPoint(qRound(local.x()), qRound(local.y())));
}

void SvgElement::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Declined by default, so the press passes to items below unless this element is hit and
    // unobscured.
    event->setAccepted(false);
    if (!m_acceptsMouse || !isVisible() || !isEnabled())
        return;
    if (!hitTest(event->scenePos()))
        return;
    const QPointF local = mapFromScene(event->scenePos());
    // A 1x1 rect at the press point: the press is accepted only when nothing covers that pixel.
    if (!isObscured(QRectF(local, QSizeF(1, 1))))
        event->accept();
}

} // namespace Corvane::Gadgets
