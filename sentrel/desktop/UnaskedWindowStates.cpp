/*
 * Takes maximized and full-screen states off a window when the window manager gives them without
 * the program having asked for them, then puts the window back in its own place. The native filter
 * picks out each _NET_WM_STATE change on the window and queues followStates, which reads the
 * current states, compares them with asked and sends one EWMH removal request per unasked state.
 * m_takenOff links two calls: set when a removal goes out, it makes the next call that finds none
 * left apply place.
 */
#include "desktop/UnaskedWindowStates.h"

#include "desktop/XcbAtom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <utility>

namespace Corvane::Sentrel {

namespace {

// Sent to the root with substructure redirect and notify, so the window manager receives it.
// data32[0] is the action (0 removes), data32[1] the state, data32[2] a second state left at 0,
// and data32[3] the EWMH source indication.
void requestRemoval(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = XcbAtom::of(connection, "_NET_WM_STATE");
    message.data.data32[0] = 0; // remove
    message.data.data32[1] = state;
    message.data.data32[3] = 2; // from a pager
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

UnaskedWindowStates::UnaskedWindowStates(QWidget* window, std::function<Qt::WindowStates()> asked,
                                         std::function<QRect()> place)
    : m_window(window)
    , m_asked(std::move(asked))
    , m_place(std::move(place))
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCoreApplication::instance()->installNativeEventFilter(this);
}

UnaskedWindowStates::~UnaskedWindowStates()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool UnaskedWindowStates::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->window == xcb_window_t(m_window->internalWinId())
        && notify->atom == XcbAtom::of(xcbConnection(), "_NET_WM_STATE"))
        // Once Qt has taken in the change (and the window state with it).
        QMetaObject::invokeMethod(
            m_window, [this] { followStates(); }, Qt::QueuedConnection);
    return false;
}

// The states come with the monitor's or the work area's size; once they
// are gone the window takes its own place again, where the window manager
// may have left the larger one.
void UnaskedWindowStates::followStates()
{
    xcb_connection_t* connection = xcbConnection();
    const auto window = xcb_window_t(m_window->internalWinId());
    if (!connection || window == XCB_WINDOW_NONE)
        return;
    const QList<xcb_atom_t> current = atomsOf(connection, window, XcbAtom::of(connection, "_NET_WM_STATE"));
    const Qt::WindowStates asked = m_asked();
    QList<xcb_atom_t> unasked;
    // Maximized is a pair of atoms; either one present without a maximized request counts as
    // unasked.
    if (!asked.testFlag(Qt::WindowMaximized))
        for (const char* name : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"})
            unasked.append(XcbAtom::of(connection, name));
    if (!asked.testFlag(Qt::WindowFullScreen))
        unasked.append(XcbAtom::of(connection, "_NET_WM_STATE_FULLSCREEN"));
    bool taken = false;
    for (const xcb_atom_t state : std::as_const(unasked)) {
        if (current.contains(state)) {
            requestRemoval(connection, window, state);
            taken = true;
        }
    }
    // Example: the window manager sets full screen unasked; this call sends the removal and sets
    // m_takenOff. Its next _NET_WM_STATE change finds no unasked state, std::exchange returns true
    // and clears the flag, and the window gets place again. Later changes leave the geometry alone
    // until another removal goes out, and an empty place is never applied.
    if (taken)
        m_takenOff = true;
    else if (std::exchange(m_takenOff, false) && !m_place().isEmpty())
        m_window->setGeometry(m_place());
}

} // namespace Corvane::Sentrel
