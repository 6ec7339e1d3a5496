/*
 * Bounds the pixmaps that skin pictures are rendered into and keeps process-wide counters of them.
 * bounded() scales an oversized request down under MAX_PIXELS and MAX_SIDE and keeps its aspect
 * ratio. render() paints into a pixmap of that size with the painter scaled back to the requested
 * coordinates, and regionFor() maps a region of such a pixmap back to them. drawVisiblePart()
 * renders only the part of a target that the device shows, through render(), and draws it without
 * the painter's transformation.
 */
#include "theme/PictureSize.h"

#include "theme/ThemeProvider.h"

#include "log/Logger.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Corvane::Gadgets::Utilities {

using Log::Logger;

namespace {

qint64 s_largestPicturePixels = 0;
qint64 s_renderedPictures = 0;

qint64 pixelsOf(const QSize& size)
{
    // Negative sides count as zero, and the product is taken in 64 bits, since 50000 x 50000 would
    // overflow an int.
    return qint64(std::max(0, size.width())) * std::max(0, size.height());
}

// A widget tells its size in device-independent pixels, an image or a
// pixmap in pixels.
QSize sizeInPixels(const QPaintDevice* device)
{
    const QSize size(device->width(), device->height());
    if (device->devType() != QInternal::Widget)
        return size;
    const qreal ratio = device->devicePixelRatio();
    // The size is rounded up, so a 101 x 51 widget at ratio 1.5 covers 152 x 77 pixels.
    return QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
}

} // namespace

bool PictureSize::fits(const QSize& wanted)
{
    // Both rules must hold: 20000 x 10 has few pixels yet fails on its width.
    return pixelsOf(wanted) <= MAX_PIXELS && wanted.width() <= MAX_SIDE && wanted.height() <= MAX_SIDE;
}

QSize PictureSize::bounded(const QSize& wanted, const QString& source)
{
    if (fits(wanted))
        return wanted;
    // The smallest of three factors wins. For 4096 x 4096 (16M pixels), sqrt(4M/16M) = 0.5 gives
    // 2048 x 2048.
    const qreal factor = std::min({std::sqrt(qreal(MAX_PIXELS) / qreal(pixelsOf(wanted))),
                                   qreal(MAX_SIDE) / wanted.width(), qreal(MAX_SIDE) / wanted.height()});
    // Truncation keeps the product at or under the cap, and the clamp keeps a very thin picture at
    // least one pixel wide.
    const QSize scaled(std::clamp(int(wanted.width() * factor), 1, MAX_SIDE),
                       std::clamp(int(wanted.height() * factor), 1, MAX_SIDE));
    reportScaled(source, wanted, scaled);
    return scaled;
}

void PictureSize::reportScaled(const QString& source, const QSize& wanted, const QSize& bounded)
{
    // Sources are kept for the whole process, so each is logged at most once however often it is
    // rendered.
    static QSet<QString> reported;
    if (reported.contains(source))
        return;
    reported.insert(source);
    Logger(Logger::Error) << Q_FUNC_INFO << " The picture of " << (source.isEmpty() ? QStringLiteral("?") : source)
                          << " would take " << wanted.width() << " x " << wanted.height() << " pixels; it is drawn at "
                          << bounded.width() << " x " << bounded.height() << ", the most a picture may take";
}

QPixmap PictureSize::render(const QSize& wanted, const QString& source, const QColor& fill,
                            const std::function<void(QPainter&)>& paint)
{
    // An empty request yields a null pixmap and is not counted.
    if (wanted.isEmpty())
        return QPixmap();
    const QSize size = bounded(wanted, source);
    s_largestPicturePixels = std::max(s_largestPicturePixels, pixelsOf(size));
    ++s_renderedPictures;
    QPixmap pixmap(size);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    // paint draws in wanted coordinates: a 4096-wide request drawn into 2048 pixels is scaled by
    // 0.5.
    if (size != wanted)
        painter.scale(qreal(size.width()) / wanted.width(), qreal(size.height()) / wanted.height());
    paint(painter);
    painter.end();
    return pixmap;
}

QRegion PictureSize::regionFor(const QRegion& pictureRegion, const QSize& pictureSize, const QSize& wanted)
{
    // An unscaled picture's region already lies in wanted coordinates, and an empty picture size
    // would divide by zero.
    if (pictureSize == wanted || pictureSize.isEmpty())
        return pictureRegion;
    // A region at x 100 of a 2048-wide picture made for 4096 lands at x 200.
    return QTransform::fromScale(qreal(wanted.width()) / pictureSize.width(),
                                 qreal(wanted.height()) / pictureSize.height())
        .map(pictureRegion);
}

void PictureSize::drawVisiblePart(QPainter* painter, const QRectF& target, const QString& source,
                                  const std::function<void(QPainter&)>& paint)
{
    const QPaintDevice* device = paintedDevice(painter);
    if (!device)
        return;
    // In device pixels: the combined transformation holds the device pixel
    // ratio, which the painter goes on applying after resetTransform.
    const QTransform transform = painter->combinedTransform();
    const qreal ratio = device->devicePixelRatio();
    // The target is mapped to device pixels, rounded outward and cut to the device, so only what
    // shows is rendered.
    const QRect visible = transform.mapRect(target).toAlignedRect() & QRect(QPoint(0, 0), sizeInPixels(device));
    if (visible.isEmpty())
        return;
    const QPixmap picture = render(visible.size(), source, Qt::transparent, [&](QPainter& part) {
        part.setRenderHints(painter->renderHints());
        // Shifting to the visible corner after the painter's full transformation makes paint land
        // in the part where it would land on the device.
        part.translate(-visible.topLeft());
        part.setWorldTransform(transform, true);
        paint(part);
    });
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Dividing by the ratio that the painter still applies makes the picture's pixels meet the
    // device's one to one, unless render scaled it down.
    painter->drawPixmap(QRectF(QPointF(visible.topLeft()) / ratio, QSizeF(visible.size()) / ratio), picture,
                        QRectF(picture.rect()));
    painter->restore();
}

const QPaintDevice* PictureSize::paintedDevice(const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    // The engine's device is preferred because a widget's painting may go to a backing store
    // rather than to painter->device().
    return engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
}

QString PictureSize::sourceOf(const QSvgRenderer* renderer)
{
    // With no renderer the source is empty and is logged as "?".
    return renderer ? renderer->objectName() : QString();
}

QString PictureSize::themeSettingsSource()
{
    const QString theme = ThemeProvider::themeFile();
    // With no theme file set, the default theme folder is named instead.
    return QStringLiteral("%1 of %2").arg(ThemeProvider::THEME_INI_FILE,
                                          theme.isEmpty() ? ThemeProvider::DefaultThemeFolder : theme);
}

qint64 PictureSize::largestPicturePixels()
{
    return s_largestPicturePixels;
}

void PictureSize::resetLargestPicturePixels()
{
    s_largestPicturePixels = 0;
}

qint64 PictureSize::renderedPictures()
{
    return s_renderedPictures;
}

void PictureSize::resetRenderedPictures()
{
    s_renderedPictures = 0;
}

} // namespace Corvane::Gadgets::Utilities
