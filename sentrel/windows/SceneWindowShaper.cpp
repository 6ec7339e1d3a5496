#include "windows/SceneWindowShaper.h"

#include "desktop/CompositorShadowReset.h"
#include "desktop/CompositorWatch.h"
#include "desktop/WindowShape.h"
#include "windows/BaseSceneWindow.h"
#include "windows/SceneView.h"

#include "utilities/InputMaskUpdater.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

SceneWindowShaper::SceneWindowShaper(BaseSceneWindow* window, SceneView* view,
                                     std::function<bool()> coversWholeWindow)
    : QObject(window)
    , m_window(window)
    , m_view(view)
    , m_coversWholeWindow(std::move(coversWholeWindow))
    , m_shape(std::make_unique<WindowShape>(window))
    , m_shadowReset(new CompositorShadowReset(window))
{
    connect(CompositorWatch::instance(), &CompositorWatch::changed, this, &SceneWindowShaper::followCompositing);
    connect(m_view, &SceneView::drawnOpaque, this, &SceneWindowShaper::followOpaqueDrawing);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCoreApplication::instance()->installNativeEventFilter(this);
}

// The native event filter leaves the application as it goes, and only if
// the application still exists.
SceneWindowShaper::~SceneWindowShaper() = default;

bool SceneWindowShaper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    if (notify->window == xcb_window_t(m_shape->appliedTo()) && notify->event == notify->window)
        QMetaObject::invokeMethod(this, &SceneWindowShaper::reapplyInputShape, Qt::QueuedConnection);
    return false;
}

// The window manager has framed and mapped the window by now.
void SceneWindowShaper::reapplyInputShape()
{
    if (m_window->isVisible() && m_shape->kind() == WindowShape::Kind::Input
        && m_shape->appliedTo() == m_shape->nativeWindow())
        m_shape->applyInDevicePixels(m_shape->region());
}

bool SceneWindowShaper::desktopBlends() const
{
    return m_shape->desktopBlends();
}

QRegion SceneWindowShaper::region() const
{
    return m_shape->region();
}

WId SceneWindowShaper::appliedTo() const
{
    return m_shape->appliedTo();
}

// A window is shown with the shape of what it draws, also when the window
// system window was just made anew (a change of its flags): until the next
// change of the scene nothing else would set it. Only a first showing on a
// desktop that blends takes the gadget's rectangle: there the shape only
// decides where clicks go, and the worker started by the first frame sets
// the drawn shape, so the start need not draw the scene twice.
void SceneWindowShaper::prepareToShow()
{
    m_view->setDrawsOpaqueOnly(!m_shape->desktopBlends());
    // A compositing manager may have a stale drop shadow ready for the frame
    // it is to map; one it shows already (switched to or from full screen
    // where it is) has the shadow it needs.
    if (m_shape->kind() == WindowShape::Kind::Input && !m_window->isVisible())
        m_shadowReset->arm();
    applyForShowing();
}

// Showing a window whose "stay on top" hint changed makes its window system
// window anew. The new one gets its shape now: the request follows the map
// request, before the window manager maps the window.
void SceneWindowShaper::shown()
{
    if (m_shape->nativeWindow() != m_shape->appliedTo())
        applyForShowing();
}

void SceneWindowShaper::applyForShowing()
{
    if (m_workerStarted || !m_shape->desktopBlends())
        applyDrawnNow();
    else
        applyGadgetRect();
}

// A compositing manager that starts or stops changes how the desktop shows
// translucent pixels: a shown window draws and takes its shape the new way
// at once, or the desktop around the gadget would turn black (no compositing
// manager left to blend) or the gadget stay cut to its opaque pixels.
void SceneWindowShaper::followCompositing()
{
    if (!m_window->isVisible())
        return;
    m_view->setDrawsOpaqueOnly(!m_shape->desktopBlends());
    applyDrawnNow();
}

// Where the desktop cannot blend, a pixel inside the shape but no longer
// drawn shows black: the shape follows each drawing at once.
void SceneWindowShaper::followOpaqueDrawing(const QRegion& area, const QRegion& drawn)
{
    if (m_workerStarted && !m_coversWholeWindow() && m_shape->kind() == WindowShape::Kind::Bounding)
        m_shape->applyInDevicePixels((m_shape->region() - area) + drawn);
}

void SceneWindowShaper::applyDrawnNow()
{
    if (m_coversWholeWindow()) {
        m_shape->apply(QRegion(m_window->rect()));
        return;
    }
    QPoint offset;
    const QImage image = m_window->createWindowImage(&offset);
    if (image.isNull()) {
        applyGadgetRect();
        return;
    }
    // An answer on its way from the worker is older than this shape.
    ++m_serial;
    m_shape->applyInDevicePixels(Utilities::InputMaskUpdater::visibleRegion(image, offset));
}

void SceneWindowShaper::applyGadgetRect()
{
    if (m_coversWholeWindow()) {
        m_shape->apply(QRegion(m_window->rect()));
        return;
    }
    const QRect gadget =
        m_window->customRect().translated(-m_window->mapToGlobal(QPoint(0, 0))).intersected(m_window->rect());
    m_shape->apply(QRegion(gadget));
}

void SceneWindowShaper::applyAnswer(const QRegion& region, quint64 serial)
{
    if (serial == m_serial)
        m_shape->applyInDevicePixels(region);
}

void SceneWindowShaper::applyWholeWindow()
{
    ++m_serial;
    m_shape->apply(QRegion(m_window->rect()));
}

bool SceneWindowShaper::widen(const QRect& oldRect, const QRect& newRect)
{
    if (!m_workerStarted || m_shape->kind() != WindowShape::Kind::Bounding || oldRect == newRect)
        return false;
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    const QRegion rects = QRegion(oldRect.translated(-origin)) + newRect.translated(-origin);
    m_shape->applyInDevicePixels(m_shape->region() + WindowShape::inDevicePixels(rects, m_window->devicePixelRatio()));
    return true;
}

} // namespace Corvane::Sentrel
