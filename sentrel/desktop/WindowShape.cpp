#include "desktop/WindowShape.h"

#include "desktop/CompositorWatch.h"
#include "desktop/XcbAtom.h"

#include <QGuiApplication>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace Corvane::Sentrel {

namespace {

std::optional<bool> desktopBlendsForTesting;

} // namespace

WindowShape::WindowShape(QWidget* window)
    : m_window(window)
{
}

bool WindowShape::isX11() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && xcbConnection();
}

bool WindowShape::compositingManagerRuns() const
{
    return CompositorWatch::instance()->isCompositing();
}

WindowShape::Kind WindowShape::kind() const
{
    return isX11() && compositingManagerRuns() ? Kind::Input : Kind::Bounding;
}

bool WindowShape::desktopBlends() const
{
    if (desktopBlendsForTesting)
        return *desktopBlendsForTesting;
    return !isX11() || compositingManagerRuns();
}

void WindowShape::setDesktopBlendsForTesting(std::optional<bool> blends)
{
    desktopBlendsForTesting = blends;
}

// The window system window as it is now: Qt makes it anew when it shows a
// window whose "stay on top" hint changed, while the widget's winId() still
// names the old one.
WId WindowShape::nativeWindow() const
{
    const QWindow* handle = m_window->windowHandle();
    return handle ? handle->winId() : m_window->winId();
}

void WindowShape::apply(const QRegion& region)
{
    applyInDevicePixels(inDevicePixels(region, m_window->devicePixelRatio()));
}

void WindowShape::applyInDevicePixels(const QRegion& region)
{
    m_region = region;
    const WId window = nativeWindow();
    // A window system window made anew (a change of the window's flags) has
    // no shape.
    const bool madeAnew = window != m_appliedTo;
    m_appliedTo = window;
    if (!isX11())
        return;
    if (madeAnew) {
        m_inputShaped = false;
        m_boundingShaped = false;
    }
    // X takes input only where both shapes hold: a shape left from a time
    // with (or without) a compositing manager would cut the other one.
    if (compositingManagerRuns()) {
        if (m_boundingShaped)
            resetX11Shape(XCB_SHAPE_SK_BOUNDING);
        setX11Shape(XCB_SHAPE_SK_INPUT, region);
    } else {
        if (m_inputShaped)
            resetX11Shape(XCB_SHAPE_SK_INPUT);
        setX11Shape(XCB_SHAPE_SK_BOUNDING, region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
    }
}

QRegion WindowShape::inDevicePixels(const QRegion& region, qreal ratio)
{
    if (ratio == 1.0)
        return region;
    QRegion scaled;
    for (const QRect& r : region)
        scaled += QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect();
    return scaled;
}

void WindowShape::setX11Shape(int kind, const QRegion& region)
{
    QVector<xcb_rectangle_t> rectangles;
    rectangles.reserve(region.rectCount());
    for (const QRect& r : region)
        rectangles.append({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
    xcb_connection_t* connection = xcbConnection();
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, xcb_shape_sk_t(kind), XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(nativeWindow()), 0, 0, uint32_t(rectangles.size()), rectangles.constData());
    xcb_flush(connection);
    (kind == XCB_SHAPE_SK_INPUT ? m_inputShaped : m_boundingShaped) = true;
}

// No shape of that kind: the window takes input, or shows, wherever the
// other one holds.
void WindowShape::resetX11Shape(int kind)
{
    xcb_connection_t* connection = xcbConnection();
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, xcb_shape_sk_t(kind), xcb_window_t(nativeWindow()), 0, 0,
                   XCB_PIXMAP_NONE);
    xcb_flush(connection);
    (kind == XCB_SHAPE_SK_INPUT ? m_inputShaped : m_boundingShaped) = false;
}

} // namespace Corvane::Sentrel
