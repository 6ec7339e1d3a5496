#include "desktop/CompositorShadowReset.h"

#include "desktop/DesktopWindowManager.h"
#include "desktop/XcbAtom.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace Corvane::Sentrel {

namespace {

// The name of the window that holds the compositing manager's selection,
// which compositing managers name after themselves; empty off X11 or
// without one.
QByteArray compositingManagerName()
{
    xcb_connection_t* connection = xcbConnection();
    if (!connection)
        return {};
    const xcb_window_t owner = compositingManagerWindow(connection);
    if (owner == XCB_WINDOW_NONE)
        return {};
    const XcbReply<xcb_get_property_reply_t> name(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, owner, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64),
            nullptr),
        &std::free);
    if (!name)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                      xcb_get_property_value_length(name.get()));
}

bool readsNoShadowMark(const QByteArray& compositingManager)
{
    return compositingManager == "picom" || compositingManager == "compton";
}

} // namespace

CompositorShadowReset::CompositorShadowReset(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_window->installEventFilter(this);
}

void CompositorShadowReset::arm()
{
    m_step = Step::Idle;
    undoLateWidening();
    if (m_window->windowState().testFlag(Qt::WindowFullScreen) || readsNoShadowMark(compositingManagerName())
        || DesktopWindowManager::composites())
        return;
    m_window->winId();
    m_window->windowHandle()->installEventFilter(this);
    m_step = Step::WaitingForExposure;
}

bool CompositorShadowReset::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && m_step == Step::WaitingForExposure && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        widen();
    } else if (event->type() == QEvent::Resize && m_step == Step::Widened && watched == m_window
               && m_window->size() != m_geometry.size()) {
        narrowBack();
    } else if (event->type() == QEvent::Hide && watched == m_window) {
        m_step = Step::Idle;
        undoLateWidening();
    }
    return false;
}

// The window manager has mapped the frame by now: the size it changes next
// reaches the compositing manager after the mapping.
void CompositorShadowReset::widen()
{
    m_step = Step::Widened;
    undoLateWidening();
    m_geometry = m_window->geometry();
    m_window->setGeometry(widened(m_geometry));
}

// The X server reports both sizes after the program asked for them, and
// Qt takes each report in as the window's geometry: hidden before the
// report of the narrower one came (a window manager may drop the request
// of a window it withdraws), the window would keep the wider geometry,
// and the next showing would widen that one. The geometry the program gave
// is taken back.
void CompositorShadowReset::undoLateWidening()
{
    if (m_geometry.isValid() && m_window->geometry() == widened(m_geometry))
        m_window->setGeometry(m_geometry);
}

QRect CompositorShadowReset::widened(const QRect& geometry)
{
    return geometry.adjusted(0, 1, 1, 1);
}

// Back once the wider size took effect, in a request of its own: a window
// manager may merge requests that wait together, and with them the change.
void CompositorShadowReset::narrowBack()
{
    m_step = Step::Idle;
    m_window->setGeometry(m_geometry);
}

} // namespace Corvane::Sentrel
