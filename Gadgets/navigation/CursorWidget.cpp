#include "navigation/CursorWidget.h"

#include "utilities/InputMaskUpdater.h"
#include "utilities/WidgetUtilities.h"

#include <QCursor>
#include <QPainter>
#include <QWindow>

#include <algorithm>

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
    if (desktop == Desktop::ShowsOpaqueOnly) {
        m_pixmap = QPixmap::fromImage(opaquePicture(pixmap.toImage()));
        m_pixmap.setDevicePixelRatio(pixmap.devicePixelRatio());
    }
    resize(m_pixmap.deviceIndependentSize().toSize());
    // Every pixel left out of the shape is fully transparent.
    setMask(shapeOf(m_pixmap, size()));
    Corvane::Utilities::WidgetUtilities::setWindgetOnTop(this, true);
    setCorrectPos();
    markAsDragWindow();
    m_timer.setInterval(FOLLOW_INTERVAL_MS);
    connect(&m_timer, &QTimer::timeout, this, &CursorWidget::timerTick);
}

QImage CursorWidget::opaquePicture(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, qAlpha(line[x]));
    }
    const int opaqueFrom = std::max(1, strongest / OPAQUE_FROM_DIVISOR);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < opaqueFrom) {
                line[x] = 0;
                continue;
            }
            const QRgb colour = qUnpremultiply(line[x]);
            line[x] = qRgba(qRed(colour), qGreen(colour), qBlue(colour), 255);
        }
    }
    return image;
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
