/*
 * Draws a button's icon content (main renderer, overlays and element, as
 * SvgContentButton::paintContent paints them) through a small pixmap cache keyed by renderer
 * pointers, element id and device pixel size. Contents with text skip the cache, and pictures too
 * large for PictureSize have only their visible part rendered on each draw. Otherwise a cache miss
 * renders a pixmap at device resolution and puts it first in m_entries, dropping the last entry
 * past MAX_ENTRIES. A hit does not reorder the list, so the entry dropped is the one inserted
 * longest ago, not the one used least. ElementPixmapCache supplies the device scale and the 1:1
 * device pixmap copy.
 */
#include "controls/ContentPixmapCache.h"

#include "controls/ElementPixmapCache.h"
#include "controls/IconRenderer.h"
#include "controls/SvgContentButton.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Corvane::Gadgets::Utilities {

// Enough for every icon of a turning carousel and its labels' neighbours.
const int ContentPixmapCache::MAX_ENTRIES = 24;

namespace {

// A null container yields a null renderer, so contents without a main icon still get a key that
// compares equal.
const QSvgRenderer* rendererOf(const RendererContainer* container)
{
    return container ? container->renderer() : nullptr;
}

} // namespace

void ContentPixmapCache::draw(QPainter* painter, const IconRenderer& icon, const QString& elementId,
                              const Models::TextPaintData& text, const QRectF& target)
{
    // An empty or negative target draws nothing and caches nothing.
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // Text beside the icon may reach beyond target, so it is never cached and is painted straight
    // onto the painter.
    if (!text.text().isEmpty()) {
        paintContent(painter, icon, elementId, text, target);
        return;
    }
    // Device size is rounded up and kept at least one pixel: a 20.3 x 10 target at scale 2 gives
    // ceil(40.6) = 41 by 20.
    const qreal scale = ElementPixmapCache::deviceScale(painter);
    const QSize size(std::max(1, int(std::ceil(target.width() * scale))),
                     std::max(1, int(std::ceil(target.height() * scale))));
    // Too large to keep: only the part the painter shows is rendered, on every draw.
    if (!PictureSize::fits(size)) {
        PictureSize::drawVisiblePart(painter, target, PictureSize::sourceOf(rendererOf(icon.main())),
                                     [&](QPainter& part) {
                                         part.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                                         SvgContentButton::paintContent(&part, icon, elementId, target, 1.0);
                                     });
        return;
    }
    // Keys hold raw renderer pointers, so a changed renderer, overlay list, element or device size
    // gives a different key and a new pixmap.
    const Key key = keyOf(icon, elementId, size);
    auto found = std::find_if(m_entries.cbegin(), m_entries.cend(), [&key](const Entry& e) { return e.key == key; });
    if (found == m_entries.cend()) {
        // A miss renders the content at its item size scaled into the device size and puts it
        // first.
        m_entries.prepend({key, paint(icon, elementId, target.size(), scale, size)});
        if (m_entries.size() > MAX_ENTRIES)
            m_entries.removeLast();
        // The prepend and removeLast invalidate found, and the new entry is now first.
        found = m_entries.cbegin();
    }
    // The drawn rectangle is the pixmap's own size divided by the scale, not target: 41 / 2 = 20.5
    // wide for a 20.3 target, so the copy is not stretched.
    ElementPixmapCache::drawDevicePixmap(painter, QRectF(target.topLeft(), QSizeF(size) / scale), found->pixmap);
}

void ContentPixmapCache::clear()
{
    m_entries.clear();
}

ContentPixmapCache::Key ContentPixmapCache::keyOf(const IconRenderer& icon, const QString& elementId,
                                                  const QSize& size)
{
    Key key;
    key.main = rendererOf(icon.main());
    for (const RendererContainer* overlay : icon.overlays())
        key.overlays << rendererOf(overlay);
    key.elementId = elementId;
    key.size = size;
    return key;
}

void ContentPixmapCache::paintContent(QPainter* painter, const IconRenderer& icon, const QString& elementId,
                                      const Models::TextPaintData& text, const QRectF& target)
{
    SvgContentButton::paintContent(painter, icon, elementId, target, 1.0, text, SvgButton::Normal, 1.0, true,
                                   Qt::Horizontal, QString());
}

QPixmap ContentPixmapCache::paint(const IconRenderer& icon, const QString& elementId, const QSizeF& targetSize,
                                  qreal deviceScale, const QSize& size)
{
    // The transparent fill keeps the area outside the drawn content clear. The painter scale maps
    // item coordinates onto the pixmap's device pixels.
    return PictureSize::render(size, PictureSize::sourceOf(rendererOf(icon.main())), Qt::transparent,
                               [&](QPainter& painter) {
                                   painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                                                          | QPainter::TextAntialiasing);
                                   painter.scale(deviceScale, deviceScale);
                                   SvgContentButton::paintContent(&painter, icon, elementId,
                                                                  QRectF(QPointF(0, 0), targetSize), 1.0);
                               });
}

} // namespace Corvane::Gadgets::Utilities
