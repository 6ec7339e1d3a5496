#include "desktop/WindowStateGuard.h"

#include "desktop/XcbAtom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

namespace {

// The states the program never asks for its scene windows: they are not
// maximisable (see SceneWindowHints).
constexpr const char* UnaskedStates[] = {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"};

} // namespace

WindowStateGuard::WindowStateGuard(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !xcbConnection())
        return;
    m_stateAtom = XcbAtom::of(xcbConnection(), "_NET_WM_STATE");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowStateGuard::~WindowStateGuard()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowStateGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!propertyChangeOf(eventType, message, nativeWindowOf(m_window), m_stateAtom))
        return false;
    // A change the window manager made before it took the removal in is
    // no answer to it.
    if (m_removal && int32_t(static_cast<const xcb_generic_event_t*>(message)->full_sequence - *m_removal) < 0)
        return false;
    m_removal.reset();
    // Read once the event has been taken in, not from inside it.
    QMetaObject::invokeMethod(this, &WindowStateGuard::askAwayUnaskedStates, Qt::QueuedConnection);
    return false;
}

// Removed as a pager asks (EWMH _NET_WM_STATE, action 0), both directions
// in one request.
void WindowStateGuard::askAwayUnaskedStates()
{
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE || !m_window->isVisible() || m_askedAway >= ASKED_AWAY_AT_MOST
        || m_removal)
        return;
    const QList<xcb_atom_t> states = atomsOf(connection, window, m_stateAtom);
    QList<xcb_atom_t> unasked;
    for (const char* name : UnaskedStates)
        if (states.contains(XcbAtom::of(connection, name)))
            unasked.append(XcbAtom::of(connection, name));
    if (unasked.isEmpty())
        return;
    ++m_askedAway;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = m_stateAtom;
    request.data.data32[0] = 0; // remove
    request.data.data32[1] = unasked.value(0);
    request.data.data32[2] = unasked.value(1);
    request.data.data32[3] = 2; // from a pager
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    m_removal = xcb_send_event(connection, 0, root,
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                               reinterpret_cast<const char*>(&request))
                    .sequence;
    xcb_flush(connection);
}

} // namespace Corvane::Sentrel
