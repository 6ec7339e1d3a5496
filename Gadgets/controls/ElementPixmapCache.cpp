#include "controls/ElementPixmapCache.h"

#include "theme/PictureSize.h"

#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Corvane::Gadgets::Utilities {

qreal ElementPixmapCache::deviceScale(const QPainter* painter)
{
    const QTransform transform = painter->deviceTransform();
    const qreal sx = std::hypot(transform.m11(), transform.m12());
    const qreal sy = std::hypot(transform.m21(), transform.m22());
    return std::max(sx, sy);
}

void ElementPixmapCache::draw(QPainter* painter, QSvgRenderer* renderer, const QString& elementId,
                              const QRectF& target)
{
    if (!renderer || target.width() <= 0 || target.height() <= 0)
        return;
    // Rendered at the size of the device pixels it lands on: copied 1:1.
    const QRect pixels = devicePixelRect(painter->combinedTransform(), target);
    const QSize size = !pixels.isNull() ? pixels.size() : roundedSize(target.size() * deviceScale(painter));
    if (!PictureSize::fits(size)) {
        PictureSize::drawVisiblePart(painter, target, PictureSize::sourceOf(renderer),
                                     [&](QPainter& part) { renderElement(part, renderer, elementId, target); });
        return;
    }
    drawDevicePixmap(painter, target, pixmapFor(renderer, elementId, size));
}

void ElementPixmapCache::renderElement(QPainter& painter, QSvgRenderer* renderer, const QString& elementId,
                                       const QRectF& target)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (elementId.isEmpty())
        renderer->render(&painter, target);
    else
        renderer->render(&painter, elementId, target);
}

qreal ElementPixmapCache::devicePixelRatio(const QPainter* painter)
{
    const QPaintDevice* device = PictureSize::paintedDevice(painter);
    return device ? device->devicePixelRatio() : 1.0;
}

// The combined transformation ends on device pixels: it holds the device
// pixel ratio, which the painter goes on applying after resetTransform, so
// device positions and sizes are divided by it for drawing.
void ElementPixmapCache::drawDevicePixmap(QPainter* painter, const QRectF& target, const QPixmap& pixmap)
{
    const QRect pixels = devicePixelRect(painter->combinedTransform(), target);
    painter->save();
    if (!pixels.isNull()) {
        const qreal ratio = devicePixelRatio(painter);
        painter->resetTransform();
        // A 1:1 copy needs no filtering; with the hints on, Qt's raster
        // engine takes a far slower path for it.
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
        // Copied at its own size: a picture rendered for these edges fills
        // them; one rendered at its rounded size alone (content pictures,
        // kept by size whatever their place) is not stretched by a pixel,
        // which would cost a scaled copy.
        painter->drawPixmap(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixmap.size()) / ratio), pixmap,
                            QRectF(pixmap.rect()));
    } else {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    }
    painter->restore();
}

// Each edge is rounded on its own, so pictures laid edge to edge share the
// device pixel edge between them at any scale and position; rounding the
// corner and the size apart could leave a pixel column between them.
QRect ElementPixmapCache::devicePixelRect(const QTransform& toDevice, const QRectF& target)
{
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return QRect();
    const QRectF exact = toDevice.mapRect(target);
    const int left = roundedEdge(exact.left());
    const int top = roundedEdge(exact.top());
    return QRect(left, top, std::max(1, roundedEdge(exact.right()) - left),
                 std::max(1, roundedEdge(exact.bottom()) - top));
}

// An edge half a pixel past a whole one goes to the next pixel, also when
// the transformation it came through (the screen's, or a picture's of a part
// of it) left it a hair short: where a picture lands does not depend on what
// part of the screen is drawn.
int ElementPixmapCache::roundedEdge(qreal devicePosition)
{
    constexpr qreal halfway = 0.5 + 1.0 / 4096;
    return int(std::floor(devicePosition + halfway));
}

QSize ElementPixmapCache::roundedSize(const QSizeF& deviceSize)
{
    return QSize(std::max(1, qRound(deviceSize.width())), std::max(1, qRound(deviceSize.height())));
}

void ElementPixmapCache::clear()
{
    m_entries.clear();
}

const QPixmap& ElementPixmapCache::pixmapFor(QSvgRenderer* renderer, const QString& elementId, const QSize& size)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries.at(i);
        if (entry.renderer == renderer && entry.size == size && entry.elementId == elementId)
            return entry.pixmap;
    }

    const QPixmap pixmap = PictureSize::render(size, PictureSize::sourceOf(renderer), Qt::transparent,
                                               [&](QPainter& painter) {
                                                   renderElement(painter, renderer, elementId,
                                                                 QRectF(QPointF(0, 0), size));
                                               });

    if (m_entries.size() >= MAX_ENTRIES)
        m_entries.removeFirst();
    m_entries.append(Entry{renderer, elementId, size, pixmap});
    return m_entries.last().pixmap;
}

} // namespace Corvane::Gadgets::Utilities
