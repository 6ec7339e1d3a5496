#include "desktop/WindowWithdrawal.h"

#include "desktop/DesktopWindowManager.h"
#include "desktop/XcbAtom.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

namespace Corvane::Sentrel {

namespace {

// ICCCM's WM_STATE values.
constexpr uint32_t WithdrawnState = 0;

std::optional<int> s_waitBoundForTesting;

// Calls back on every change of a window's WM_STATE property and on every
// move of the window to another parent.
class StateWatch : public QAbstractNativeEventFilter
{
public:
    StateWatch(xcb_window_t window, xcb_atom_t state, std::function<void()> changed)
        : m_window(window)
        , m_state(state)
        , m_changed(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~StateWatch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == m_window && notify->atom == m_state)
                m_changed();
        } else if (type == XCB_REPARENT_NOTIFY) {
            if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == m_window)
                m_changed();
        }
        return false;
    }

private:
    xcb_window_t m_window;
    xcb_atom_t m_state;
    std::function<void()> m_changed;
};

bool isViewable(xcb_window_t window)
{
    xcb_connection_t* connection = xcbConnection();
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

// Follows the map and unmap notices of a window as the program takes them
// in, in their order: whether a map asked for is still to be carried out
// by the window manager, and whether the program takes the window for a
// mapped one. A window manager may never carry a map out: openbox drops
// the map of a window hidden before it took the map in, and one that dies
// or restarts loses it. Whether it dropped it shows after one round trip:
// asked for the window's frame extents after the map (EWMH), the window
// manager answers once it has taken the map in, carried out or not; with
// no window manager, nothing carries the map out. Calls back on each
// notice and on the answer.
class WindowWithdrawal::MapNotices : public QAbstractNativeEventFilter
{
public:
    MapNotices(xcb_window_t window, std::function<void()> noticed)
        : m_window(window)
        , m_frameExtents(XcbAtom::of(xcbConnection(), "_NET_FRAME_EXTENTS"))
        , m_noticed(std::move(noticed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MapNotices() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    xcb_window_t window() const { return m_window; }
    void mapAsked()
    {
        m_mapPending = true;
        m_askedAfterTheMap.reset();
        m_answered = false;
    }
    // The window manager has carried the map out: its notice may still be
    // on its way.
    void mapCarriedOut() { m_mapPending = false; }
    bool isSettled() const { return !m_mapPending && !m_heardMapped; }
    bool isHeardMapped() const { return m_heardMapped; }
    // Whether the window manager mapped the window after the program had
    // hidden it, and it has not been unmapped since: the map went on and
    // the hiding was lost (xfwm4 keeps a window it mapped late).
    bool isMappedWhileHidden(bool hidden) const { return hidden && m_heardMapped && !m_unmapAskedAgain; }
    void unmapAskedAgain() { m_unmapAskedAgain = true; }
    // Whether the window manager has taken in the map still pending without
    // carrying it out (as far as the program has heard).
    bool isMapLeftAside() const { return m_mapPending && !m_heardMapped && m_answered; }
    // Asks the window manager for its round trip, once per map.
    void askWindowManager()
    {
        if (!m_mapPending || m_heardMapped || m_askedAfterTheMap)
            return;
        xcb_connection_t* connection = xcbConnection();
        if (!hasWindowManager(connection)) {
            m_askedAfterTheMap = 0;
            m_answered = true;
            m_noticed();
            return;
        }
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = XcbAtom::of(connection, "_NET_REQUEST_FRAME_EXTENTS");
        m_askedAfterTheMap = xcb_send_event(connection, 0, rootOf(connection),
                                            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                            reinterpret_cast<const char*>(&message))
                                 .sequence;
        xcb_flush(connection);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == m_window && notify->atom == m_frameExtents && isAnswer(*event)) {
                m_answered = true;
                m_noticed();
            }
            return false;
        }
        // Map and unmap notices both name the window in the same place.
        if ((type != XCB_MAP_NOTIFY && type != XCB_UNMAP_NOTIFY)
            || reinterpret_cast<const xcb_map_notify_event_t*>(event)->window != m_window)
            return false;
        m_heardMapped = type == XCB_MAP_NOTIFY;
        m_unmapAskedAgain = false;
        if (m_heardMapped)
            m_mapPending = false;
        m_noticed();
        return false;
    }

private:
    // A change made after the server had the question: the events a
    // client gets carry the number of its last request the server handled.
    bool isAnswer(const xcb_generic_event_t& event) const
    {
        return m_askedAfterTheMap && int32_t(event.full_sequence - *m_askedAfterTheMap) >= 0;
    }
    // A window manager holds the ICCCM selection of the screen, or names
    // itself (EWMH).
    static bool hasWindowManager(xcb_connection_t* connection)
    {
        const XcbReply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(connection,
                                          xcb_get_selection_owner(connection, XcbAtom::of(connection, "WM_S0")),
                                          nullptr),
            &std::free);
        return (owner && owner->owner != XCB_WINDOW_NONE) || !DesktopWindowManager::name().isEmpty();
    }

    xcb_window_t m_window;
    xcb_atom_t m_frameExtents;
    std::function<void()> m_noticed;
    bool m_mapPending = false;
    bool m_heardMapped = false;
    bool m_unmapAskedAgain = false;
    // The sequence number of the question asked after the pending map.
    std::optional<uint32_t> m_askedAfterTheMap;
    bool m_answered = false;
};

WindowWithdrawal::WindowWithdrawal(QWidget* window, std::function<void()> showingLost)
    : QObject(window)
    , m_window(window)
    , m_showingLost(std::move(showingLost))
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, &WindowWithdrawal::giveUp);
}

WindowWithdrawal::~WindowWithdrawal() = default;

void WindowWithdrawal::setWaitBoundForTesting(std::optional<int> milliseconds)
{
    s_waitBoundForTesting = milliseconds;
}

int WindowWithdrawal::waitBound()
{
    return s_waitBoundForTesting.value_or(WAIT_BOUND_MS);
}

void WindowWithdrawal::whenWithdrawn(std::function<void()> request)
{
    m_request = std::move(request);
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE || m_gaveUp) {
        finish();
        return;
    }
    watchState(window);
    if (!m_bound.isActive())
        m_bound.start(waitBound());
    if (m_notices && m_notices->window() == window)
        m_notices->askWindowManager();
    check();
}

// Watched before it is read: a change in between is not missed. The window
// watched is the one the widget has now (it may have been made anew since
// the last request).
void WindowWithdrawal::watchState(uint32_t window)
{
    m_stateWatch = std::make_unique<StateWatch>(window, XcbAtom::of(xcbConnection(), "WM_STATE"), [this] {
        // Read once the event has been taken in, not from inside it.
        QMetaObject::invokeMethod(this, &WindowWithdrawal::check, Qt::QueuedConnection);
    });
}

void WindowWithdrawal::mapped()
{
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE)
        return;
    if (!m_notices || m_notices->window() != window)
        m_notices = std::make_unique<MapNotices>(window, [this] {
            // Read once the event has been taken in, not from inside it.
            QMetaObject::invokeMethod(this, &WindowWithdrawal::check, Qt::QueuedConnection);
        });
    m_notices->mapAsked();
    // Past the bound the window manager may still hold the window: whether
    // it carries the map out shows once it answers.
    if (m_gaveUp) {
        m_mapWhileHeld = true;
        watchState(window);
        m_notices->askWindowManager();
    }
}

void WindowWithdrawal::cancel()
{
    if (m_notices && isViewable(m_notices->window()))
        m_notices->mapCarriedOut();
    m_request = nullptr;
    m_gaveUp = false;
    m_mapWhileHeld = false;
    m_bound.stop();
    m_stateWatch.reset();
}

// The window manager kept the window past the bound: it is shown now, and
// so are the showings asked for until it hides again.
void WindowWithdrawal::giveUp()
{
    m_gaveUp = true;
    if (m_notices)
        m_notices->mapCarriedOut();
    finish();
}

void WindowWithdrawal::check()
{
    if (m_mapWhileHeld)
        checkMapWhileHeld();
    if (m_notices && m_notices->isMappedWhileHidden(!m_window->isVisible()))
        withdrawAgain();
    if (m_request && isWithdrawn())
        finish();
}

// Shown past the bound, the window maps once the window manager carries the
// map out. One that answers without having carried it out (it took the
// hiding in only now, and left aside the map of a window it still held)
// leaves the window unmapped for good: it is shown anew.
void WindowWithdrawal::checkMapWhileHeld()
{
    if (!m_notices || m_notices->window() != nativeWindowOf(m_window) || m_notices->isHeardMapped()
        || isViewable(m_notices->window())) {
        m_mapWhileHeld = false;
        return;
    }
    if (!m_notices->isMapLeftAside())
        return;
    m_mapWhileHeld = false;
    if (m_window->isVisible() && m_showingLost)
        m_showingLost();
}

// Hidden as the program holds the window, the window manager mapped it
// still: it is withdrawn again as ICCCM has a client withdraw a window
// (unmapped, and the window manager told so), which Qt does not repeat
// for a window it holds hidden.
void WindowWithdrawal::withdrawAgain()
{
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = m_notices->window();
    m_notices->unmapAskedAgain();
    xcb_unmap_window(connection, window);
    xcb_unmap_notify_event_t notice{};
    notice.response_type = XCB_UNMAP_NOTIFY;
    notice.event = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    notice.window = window;
    xcb_send_event(connection, 0, notice.event,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notice));
    xcb_flush(connection);
}

// Withdrawn: no WM_STATE, or WithdrawnState, and back among the root's
// children (window managers take the window out of their frame last).
bool WindowWithdrawal::isWithdrawn() const
{
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE)
        return true;
    // Hidden before the window manager carried out its map, the window is
    // still to be mapped by it, and withdrawn only after that; and only once
    // the program has heard of the unmap. A map the window manager took in
    // and left aside is not carried out any more: withdrawn, the window
    // holds no state of it and is the root's child.
    if (m_notices && m_notices->window() == window && !m_notices->isSettled() && !m_notices->isMapLeftAside())
        return false;
    const xcb_atom_t state = XcbAtom::of(connection, "WM_STATE");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, state, state, 0, 1), nullptr),
        &std::free);
    const bool managed = reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4
                         && *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) != WithdrawnState;
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return !managed && (!tree || tree->parent == tree->root);
}

void WindowWithdrawal::finish()
{
    m_bound.stop();
    m_stateWatch.reset();
    if (const std::function<void()> request = std::exchange(m_request, nullptr))
        request();
}

} // namespace Corvane::Sentrel
