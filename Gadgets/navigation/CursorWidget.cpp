#include "navigation/CursorWidget.h"

#include "utilities/InputMaskUpdater.h"
#include "utilities/WidgetUtilities.h"

#include <QCursor>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Corvane::Gadgets::Utilities {

const int CursorWidget::FOLLOW_INTERVAL_MS = 20;

namespace {

// The faint fill of an icon's disc is part of the icon; the faintest edge
// pixels are not.
const int OPAQUE_FROM_DIVISOR = 8;

// The X11 platform names the window's _NET_WM_WINDOW_TYPE after this
// property (a QXcbWindow::WindowType): a drag-and-drop window, on which
// compositing managers cast no shadow.
const char* const X11_WINDOW_TYPE_PROPERTY = "_q_xcb_wm_window_type";
const int X11_WINDOW_TYPE_DND = 0x002000;

// The picture's visible pixels in the window's logical pixels: a pixel of
// the window belongs to the shape when any device pixel of it shows.
QRegion shapeOf(const QPixmap& picture, const QSize& windowSize)
{
    QImage logical(windowSize, QImage::Format_ARGB32_Premultiplied);
    logical.fill(Qt::transparent);
    QPainter painter(&logical);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), picture, QRectF(picture.rect()));
    painter.end();
    return Corvane::Utilities::InputMaskUpdater::visibleRegion(logical);
}

// The first and last logical pixel that the device pixel [i, i + 1) lies
// on, in part or whole; the slack keeps an edge that falls on a logical
// pixel's boundary from counting the neighbour.
std::pair<int, int> logicalSpanOf(int i, qreal ratio)
{
    const double slack = 1e-6;
    return {int(std::floor(i / ratio + slack)), int(std::ceil((i + 1) / ratio - slack)) - 1};
}

// The device pixels at least an eighth as opaque as the most opaque one, as
// 1 in an 8-bit mask of the picture's size.
QImage strongPixelsOf(const QImage& picture)
{
    int strongest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            strongest = std::max(strongest, qAlpha(line[x]));
    }
    const int opaqueFrom = std::max(1, strongest / OPAQUE_FROM_DIVISOR);
    QImage strong(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* marks = strong.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            marks[x] = qAlpha(line[x]) >= opaqueFrom ? 1 : 0;
    }
    return strong;
}

// The window's logical pixels that a strong device pixel lies on, as 1 in
// an 8-bit mask covering the whole picture.
QImage logicalShapeOf(const QImage& strong, qreal ratio)
{
    const QSize size(int(std::ceil(strong.width() / ratio)), int(std::ceil(strong.height() / ratio)));
    QImage shape(size, QImage::Format_Grayscale8);
    shape.fill(0);
    for (int y = 0; y < strong.height(); ++y) {
        const auto [top, bottom] = logicalSpanOf(y, ratio);
        for (int x = 0; x < strong.width(); ++x) {
            if (!strong.constScanLine(y)[x])
                continue;
            const auto [left, right] = logicalSpanOf(x, ratio);
            for (int ly = top; ly <= std::min(bottom, size.height() - 1); ++ly)
                std::fill(shape.scanLine(ly) + left, shape.scanLine(ly) + std::min(right, size.width() - 1) + 1, 1);
        }
    }
    return shape;
}

// Whether the device pixel (x, y) lies, in part or whole, on a logical pixel
// of the shape.
bool liesOnShape(const QImage& shape, int x, int y, qreal ratio)
{
    const auto [top, bottom] = logicalSpanOf(y, ratio);
    const auto [left, right] = logicalSpanOf(x, ratio);
    for (int ly = top; ly <= std::min(bottom, shape.height() - 1); ++ly) {
        for (int lx = left; lx <= std::min(right, shape.width() - 1); ++lx) {
            if (shape.constScanLine(ly)[lx])
                return true;
        }
    }
    return false;
}

// The nearest strong device pixel to (x, y), the most opaque one of those
// equally near; a logical pixel of the shape holds one, so it lies within
// a few device pixels.
QPoint nearestStrongPixel(const QImage& picture, const QImage& strong, int x, int y, qreal ratio)
{
    const int reach = int(std::ceil(2 * ratio)) + 1;
    QPoint nearest(x, y);
    int nearestDistance = std::numeric_limits<int>::max();
    for (int sy = std::max(0, y - reach); sy <= std::min(strong.height() - 1, y + reach); ++sy) {
        for (int sx = std::max(0, x - reach); sx <= std::min(strong.width() - 1, x + reach); ++sx) {
            if (!strong.constScanLine(sy)[sx])
                continue;
            const int distance = (sx - x) * (sx - x) + (sy - y) * (sy - y);
            const bool moreOpaque = qAlpha(picture.pixel(sx, sy)) > qAlpha(picture.pixel(nearest));
            if (distance < nearestDistance || (distance == nearestDistance && moreOpaque)) {
                nearest = QPoint(sx, sy);
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// A premultiplied pixel's own colour, fully opaque.
QRgb opaqueColourOf(QRgb premultiplied)
{
    const QRgb colour = qUnpremultiply(premultiplied);
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour), 255);
}

// The marked pixels of an 8-bit mask as a region.
QRegion regionOf(const QImage& shape)
{
    QImage visible(shape.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shape.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(visible.scanLine(y));
        for (int x = 0; x < shape.width(); ++x)
            line[x] = shape.constScanLine(y)[x] ? 0xff000000 : 0;
    }
    return Corvane::Utilities::InputMaskUpdater::visibleRegion(visible);
}

} // namespace

// The dragged icon is a faded, see-through picture: it casts no shadow, which
// would darken it from behind. The window has an alpha channel (a 32-bit
// visual on X11) and is a drag-and-drop window, which compositing managers
// leave without shadow.
//
// Like the drag pictures of X11 toolkits, the window bypasses the window
// manager: a frame of the window manager's would be what the compositing
// manager draws, and it is placed before it maps. xcompmgr works out the
// shadow of a window placed before its first map as if it were opaque and
// keeps it while the window only moves, outside the area it repaints: a
// dark square that leaves copies of itself along the path. For the same
// reason the window is created where it shows, under the pointer, so that
// nothing places it between its creation and its first map.
CursorWidget::CursorWidget(const QPixmap& pixmap, QWidget* parent, Desktop desktop)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    , m_pixmap(pixmap)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Every pixel left out of the shape is fully transparent.
    if (desktop == Desktop::ShowsOpaqueOnly) {
        const QImage picture = pixmap.toImage();
        m_pixmap = QPixmap::fromImage(opaquePicture(picture));
        m_pixmap.setDevicePixelRatio(pixmap.devicePixelRatio());
        resize(m_pixmap.deviceIndependentSize().toSize());
        setMask(opaqueShape(picture));
    } else {
        resize(m_pixmap.deviceIndependentSize().toSize());
        setMask(shapeOf(m_pixmap, size()));
    }
    Corvane::Utilities::WidgetUtilities::setWindgetOnTop(this, true);
    setCorrectPos();
    markAsDragWindow();
    m_timer.setInterval(FOLLOW_INTERVAL_MS);
    connect(&m_timer, &QTimer::timeout, this, &CursorWidget::timerTick);
}

QImage CursorWidget::opaquePicture(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = source.devicePixelRatio();
    const QImage strong = strongPixelsOf(source);
    const QImage shape = logicalShapeOf(strong, ratio);
    QImage opaque(source.size(), QImage::Format_ARGB32_Premultiplied);
    opaque.setDevicePixelRatio(ratio);
    opaque.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (!liesOnShape(shape, x, y, ratio))
                continue;
            const QPoint from = strong.constScanLine(y)[x] ? QPoint(x, y) : nearestStrongPixel(source, strong, x, y, ratio);
            line[x] = opaqueColourOf(reinterpret_cast<const QRgb*>(source.constScanLine(from.y()))[from.x()]);
        }
    }
    return opaque;
}

QRegion CursorWidget::opaqueShape(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return regionOf(logicalShapeOf(strongPixelsOf(source), source.devicePixelRatio()));
}

// The platform reads the window type when it applies the window's flags:
// the property goes on the native window, then a flag that fits a drag
// picture (it never takes the focus) makes the platform apply them again.
void CursorWidget::markAsDragWindow()
{
    winId();
    windowHandle()->setProperty(X11_WINDOW_TYPE_PROPERTY, X11_WINDOW_TYPE_DND);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

void CursorWidget::setCorrectPos()
{
    move(QCursor::pos() - QPoint(width() / 2, height() / 2));
}

void CursorWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setCorrectPos();
    m_timer.start();
}

void CursorWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

// The picture replaces what the backing store held: nothing of an earlier
// frame or of an opaque fill stays behind it.
void CursorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, m_pixmap);
}

void CursorWidget::timerTick()
{
    setCorrectPos();
}

} // namespace Corvane::Gadgets::Utilities
