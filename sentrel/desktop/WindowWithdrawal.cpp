#include "desktop/WindowWithdrawal.h"

#include "desktop/XcbAtom.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace Corvane::Sentrel {

namespace {

// ICCCM's WM_STATE values.
constexpr uint32_t WithdrawnState = 0;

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

// Calls back once an event of a type (a map or an unmap notice) reaches
// the program for the window: with a window manager, a map notice comes
// once it has carried out the map it was asked for.
class WindowWithdrawal::NoticeWatch : public QAbstractNativeEventFilter
{
public:
    NoticeWatch(xcb_window_t window, uint8_t type, std::function<void()> noticed)
        : m_window(window)
        , m_type(type)
        , m_noticed(std::move(noticed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~NoticeWatch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    xcb_window_t window() const { return m_window; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Map and unmap notices both name the window in the same place.
        if ((event->response_type & 0x7f) == m_type
            && reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == m_window)
            m_noticed();
        return false;
    }

private:
    xcb_window_t m_window;
    uint8_t m_type;
    std::function<void()> m_noticed;
};

namespace {

xcb_window_t nativeWindowOf(const QWidget* widget)
{
    const QWindow* handle = widget->windowHandle();
    return handle && handle->handle() ? xcb_window_t(handle->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

WindowWithdrawal::WindowWithdrawal(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_bound.setSingleShot(true);
    m_bound.setInterval(WAIT_BOUND_MS);
    connect(&m_bound, &QTimer::timeout, this, &WindowWithdrawal::giveUp);
}

WindowWithdrawal::~WindowWithdrawal() = default;

void WindowWithdrawal::whenWithdrawn(std::function<void()> request)
{
    m_request = std::move(request);
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE || m_gaveUp) {
        finish();
        return;
    }
    // Watched before it is read: a change in between is not missed. The
    // window watched is the one the widget has now (it may have been made
    // anew since the last request).
    m_stateWatch = std::make_unique<StateWatch>(window, XcbAtom::of(connection, "WM_STATE"), [this] {
        // Read once the event has been taken in, not from inside it.
        QMetaObject::invokeMethod(this, &WindowWithdrawal::check, Qt::QueuedConnection);
    });
    if (!m_bound.isActive())
        m_bound.start();
    check();
}

void WindowWithdrawal::mapped()
{
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE)
        return;
    m_pendingMap = watchFor(window, XCB_MAP_NOTIFY, &WindowWithdrawal::mapCarriedOut);
}

std::unique_ptr<WindowWithdrawal::NoticeWatch> WindowWithdrawal::watchFor(quint32 window, quint8 type,
                                                                         void (WindowWithdrawal::*heard)())
{
    return std::make_unique<NoticeWatch>(window, type, [this, heard] {
        // Taken up once the event has been taken in, not from inside it.
        QMetaObject::invokeMethod(this, heard, Qt::QueuedConnection);
    });
}

// A map carried out for a window hidden meanwhile: the window manager
// withdraws it next, and the program hears of that unmap too.
void WindowWithdrawal::mapCarriedOut()
{
    if (!m_pendingMap)
        return;
    const xcb_window_t window = m_pendingMap->window();
    m_pendingMap.reset();
    if (!m_window->isVisible())
        m_pendingUnmap = watchFor(window, XCB_UNMAP_NOTIFY, &WindowWithdrawal::unmapHeard);
    check();
}

void WindowWithdrawal::unmapHeard()
{
    m_pendingUnmap.reset();
    check();
}

void WindowWithdrawal::cancel()
{
    const xcb_window_t window = nativeWindowOf(m_window);
    if (xcbConnection() && window != XCB_WINDOW_NONE && isViewable(window)) {
        // Mapped: the window manager has carried the map out, and the
        // program hears of the unmap about to be asked for later.
        m_pendingMap.reset();
        m_pendingUnmap = watchFor(window, XCB_UNMAP_NOTIFY, &WindowWithdrawal::unmapHeard);
    }
    m_request = nullptr;
    m_gaveUp = false;
    m_bound.stop();
    m_stateWatch.reset();
}

// The window manager kept the window past the bound: it is shown now, and
// so are the showings asked for until it hides again.
void WindowWithdrawal::giveUp()
{
    m_gaveUp = true;
    m_pendingMap.reset();
    m_pendingUnmap.reset();
    finish();
}

void WindowWithdrawal::check()
{
    if (m_request && isWithdrawn())
        finish();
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
    // still to be mapped by it, and withdrawn only after that. Shown again
    // before the program has heard of its own unmap, Qt would take the
    // window for a mapped one and send its states to the window manager as
    // changes, which it drops.
    for (const std::unique_ptr<NoticeWatch>* watch : {&m_pendingMap, &m_pendingUnmap})
        if (*watch && (*watch)->window() == window)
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
