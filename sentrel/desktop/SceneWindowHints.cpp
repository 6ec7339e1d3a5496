#include "desktop/SceneWindowHints.h"

#include "desktop/DesktopWindowManager.h"
#include "desktop/StartupNotification.h"
#include "desktop/WindowStateGuard.h"
#include "desktop/XcbAtom.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QList>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <utility>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

namespace {

// The states that keep a scene window out of task bars, pagers and KWin's
// window switcher (Alt+Tab), which lists the windows it is not told to skip
// there. Window managers leave aside the states they do not know.
constexpr std::array<const char*, 3> OutOfSwitchersStates{"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                                          "_KDE_NET_WM_STATE_SKIP_SWITCHER"};

xcb_connection_t* x11Connection()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ? xcbConnection() : nullptr;
}

// The window that holds window among the root's children: the window
// manager's frame, or window itself when unmanaged.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root)
{
    for (;;) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

// Whether a child of the root shows over area: mapped, drawn (not an input
// window) and managed (menus and tool tips come and go).
bool showsOver(xcb_connection_t* connection, xcb_window_t window, const QRect& area)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect
        || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
        return false;
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return geometry && QRect(geometry->x, geometry->y, geometry->width, geometry->height).intersects(area);
}

// Source 2: a pager's request, granted whatever the time of the user's last
// action; the time is the window manager's own (current) one. Source 1: the
// application's own, granted when the user's action at time came last.
enum class ActivationSource : uint32_t { Application = 1, Pager = 2 };

void requestActivation(xcb_connection_t* connection, xcb_window_t window,
                       ActivationSource source = ActivationSource::Pager, uint32_t time = XCB_CURRENT_TIME)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = XcbAtom::of(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = uint32_t(source);
    message.data.data32[1] = time;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// ICCCM's WM_STATE of a window: NormalState once its window manager shows it.
constexpr uint32_t NormalState = 1;

bool isShownByWindowManager(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t state = XcbAtom::of(connection, "WM_STATE");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, state, state, 0, 1), nullptr),
        &std::free);
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4
           && *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == NormalState;
}

bool isViewable(xcb_connection_t* connection, xcb_window_t window)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Gives the window the keyboard: through the window manager's activation
// (which raises it too), or, with no window manager to ask, by setting the
// input focus on it: nobody else would, and the keyboard would stay on the
// root (where a window of an earlier run of the program left it). The
// server ignores a focus set with a time before its last focus change (a
// launch's time may be): the focus is set now.
void giveKeyboard(xcb_connection_t* connection, xcb_window_t window,
                  ActivationSource source = ActivationSource::Pager, uint32_t time = XCB_CURRENT_TIME)
{
    if (!DesktopWindowManager::name().isEmpty()) {
        requestActivation(connection, window, source, time);
        return;
    }
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// Runs a request once the window manager has mapped the window: it ignores
// requests for a window it is still taking in (mutter), and drops the
// states of a window withdrawn just before (openbox, mutter) while it takes
// in the new map. It goes with the widget that the window shows, at the
// latest: never after the application.
class WhenMapped : public QObject, public QAbstractNativeEventFilter
{
public:
    WhenMapped(QWidget* widget, xcb_window_t window, std::function<void()> request)
        : QObject(widget)
        , m_window(window)
        , m_request(std::move(request))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    xcb_window_t window() const { return m_window; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_DESTROY_NOTIFY && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_window
            && !m_mapped)
            deleteLater();
        if (type == XCB_MAP_NOTIFY && reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == m_window
            && !m_mapped) {
            // Run and go in one queued call: a deferred deletion may be
            // carried out before other queued calls.
            m_mapped = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_request();
                    delete this;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_window_t m_window;
    std::function<void()> m_request;
    bool m_mapped = false;
};

// picom reads the property on the window it draws: the window manager's
// frame, or the window itself when unmanaged.
void setNoShadow(xcb_connection_t* connection, xcb_window_t window)
{
    const uint32_t noShadow = 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XcbAtom::of(connection, "_COMPTON_SHADOW"),
                        XCB_ATOM_CARDINAL, 32, 1, &noShadow);
}

// Marks the window manager's frame of a window as casting no shadow the
// moment the window is put into it, at every show. The window manager maps
// the frame right after: a mark set once the window's own map is seen comes
// after the compositing manager has drawn the frame, with its shadow, on
// the screen's edges. (Each filter leaves the application as it goes.)
class FrameMarker : public QAbstractNativeEventFilter
{
public:
    explicit FrameMarker(const QWidget* window)
        : m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_REPARENT_NOTIFY)
            return false;
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (reparent->window != nativeWindowOf(m_window))
            return false;
        xcb_connection_t* connection = xcbConnection();
        const xcb_window_t root = rootOf(connection);
        if (reparent->parent != root) {
            setNoShadow(connection, topLevelOf(connection, reparent->parent, root));
            xcb_flush(connection);
        }
        return false;
    }

private:
    const QWidget* m_window;
};

// The Motif window manager hints of a window without a frame that the user
// may move, resize, minimise and close, but not maximise. Qt leaves a
// frameless window's functions open, maximising included, and mutter
// maximises a maximisable window that covers most of the work area as it
// first maps it: the desktop-sized window would cover the desktop one pixel
// further each way. Full screen stays open (_NET_WM_STATE_FULLSCREEN).
void markNotMaximizable(xcb_connection_t* connection, xcb_window_t window)
{
    enum : uint32_t { HintsFunctions = 1u << 0, HintsDecorations = 1u << 1 };
    enum : uint32_t { FuncResize = 1u << 1, FuncMove = 1u << 2, FuncMinimize = 1u << 3, FuncClose = 1u << 5 };
    // flags, functions, decorations (none), input mode, status
    const uint32_t hints[5] = {HintsFunctions | HintsDecorations, FuncResize | FuncMove | FuncMinimize | FuncClose,
                               0, 0, 0};
    const xcb_atom_t atom = XcbAtom::of(connection, "_MOTIF_WM_HINTS");
    // Written only when they differ (Qt writes its own as it makes the
    // window): each change is a notice the window manager takes in.
    const XcbReply<xcb_get_property_reply_t> current(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, atom, atom, 0, 5), nullptr),
        &std::free);
    if (current && current->format == 32 && xcb_get_property_value_length(current.get()) == int(sizeof hints)
        && std::memcmp(xcb_get_property_value(current.get()), hints, sizeof hints) == 0)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, 5, hints);
}

enum class StateChange : uint32_t { Remove = 0, Add = 1 };

void requestState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state,
                  StateChange change = StateChange::Add)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = XcbAtom::of(connection, "_NET_WM_STATE");
    message.data.data32[0] = uint32_t(change);
    message.data.data32[1] = state;
    message.data.data32[3] = 2; // from a pager
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// Restacks window right above sibling, two managed top-level windows. Their
// frames make them no siblings for the X server: the request goes to the
// window manager as a synthetic ConfigureRequest sent to the root.
void requestRestackAbove(xcb_connection_t* connection, xcb_window_t window, xcb_window_t sibling)
{
    xcb_configure_request_event_t request{};
    request.response_type = XCB_CONFIGURE_REQUEST;
    request.stack_mode = XCB_STACK_MODE_ABOVE;
    request.parent = rootOf(connection);
    request.window = window;
    request.sibling = sibling;
    request.value_mask = XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

} // namespace

void SceneWindowHints::keepAbove(QWidget* window, bool above)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t native = connection ? nativeWindowOf(window) : xcb_window_t(XCB_WINDOW_NONE);
    if (native == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t state = XcbAtom::of(connection, "_NET_WM_STATE");
    const xcb_atom_t aboveState = XcbAtom::of(connection, "_NET_WM_STATE_ABOVE");
    if (atomsOf(connection, native, state).contains(aboveState) == above)
        return;
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = native;
    request.type = state;
    request.data.data32[0] = above ? 1 : 0; // add or remove
    request.data.data32[1] = aboveState;
    request.data.data32[3] = 2; // from a pager
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

void SceneWindowHints::castNoShadow(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    setNoShadow(connection, xcb_window_t(window->winId()));
    xcb_flush(connection);
}

SceneWindowHints::SceneWindowHints(QWidget* window, std::function<bool()> fullScreen)
    : m_window(window)
    , m_fullScreen(std::move(fullScreen))
    , m_stateGuard(new WindowStateGuard(window))
{
}

SceneWindowHints::~SceneWindowHints()
{
    delete m_confirmation.data();
}

void SceneWindowHints::prepareToMap()
{
    if (!x11Connection())
        return;
    m_stateGuard->newShowing();
    mapInTheWidgetsState();
    remakeForNewFlags();
    // The window to map, made now if need be and marked as it is made
    // (eventFilter), or the one it had.
    m_window->winId();
    m_window->windowHandle()->installEventFilter(this);
    markForMapping();
    if (!m_frameMarker)
        m_frameMarker = std::make_unique<FrameMarker>(m_window);
}

// Qt makes the window system window of a window whose "stay on top" or
// "stay on bottom" hint changed anew within the request that maps it, with
// no notice: too late to mark it before the window manager reads it. A
// hidden window whose hints changed so is made anew here instead, before
// the map.
void SceneWindowHints::remakeForNewFlags()
{
    constexpr Qt::WindowFlags remadeFor = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;
    QWindow* handle = m_window->windowHandle();
    if (handle && handle->handle() && !handle->isVisible()
        && ((handle->flags() ^ m_window->windowFlags()) & remadeFor))
        handle->destroy();
}

bool SceneWindowHints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PlatformSurface && watched == m_window->windowHandle()
        && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
        markForMapping();
    return false;
}

// The states, the functions and the shadow go to the unmapped window, where
// the window manager reads them as it manages it (Qt adds the states of the
// widget's window state to these when it maps the window; it writes the
// functions as it makes the window, before this).
void SceneWindowHints::markForMapping()
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t state = XcbAtom::of(connection, "_NET_WM_STATE");
    QList<xcb_atom_t> states = atomsOf(connection, window, state);
    // A window shown again just after it was hidden may not be withdrawn yet,
    // and window managers keep the states of a withdrawn window: those of
    // the last showing are dropped here, and Qt adds back those of the
    // window's state.
    for (const char* name : {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"})
        states.removeAll(XcbAtom::of(connection, name));
    for (const char* name : OutOfSwitchersStates) {
        const xcb_atom_t atom = XcbAtom::of(connection, name);
        if (!states.contains(atom))
            states.append(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.constData());
    setNoShadow(connection, window);
    markNotMaximizable(connection, window);
    if (m_launched)
        m_launchTime = StartupNotification::markLaunchWindow(connection, window);
    xcb_flush(connection);
    // A confirmation waiting for a window that was made anew meanwhile would
    // never run.
    if (m_confirmation && static_cast<WhenMapped*>(m_confirmation.data())->window() != window)
        delete m_confirmation.data();
    if (!m_confirmation)
        m_confirmation = new WhenMapped(m_window, window, [this] { confirmStates(); });
}

// The window maps in the widget's state, never maximised. A new geometry
// takes a full-screen or maximised window out of that state in the widget
// alone (QWidget::setGeometry), while the window system window
// keeps the state its window manager last gave it (KWin maximises a window
// as large as the screen) and would map with it again.
void SceneWindowHints::mapInTheWidgetsState()
{
    // Maximised only by a window manager on its own: not carried into the
    // next showing.
    if (m_window->windowState().testFlag(Qt::WindowMaximized))
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMaximized);
    const Qt::WindowStates wanted = m_window->windowState() & ~Qt::WindowActive;
    QWindow* handle = m_window->windowHandle();
    if (handle && (handle->windowStates() & ~Qt::WindowActive) != wanted)
        handle->setWindowStates(wanted);
}

// A window shown again right after it was hidden may lose the states it
// was shown with: the window manager removes them from the withdrawn window
// after they were set for the new map. Once shown, the missing ones are
// asked for as a pager would.
void SceneWindowHints::confirmStates()
{
    m_confirmation = nullptr;
    m_launched = false;
    const uint32_t launchTime = std::exchange(m_launchTime, 0);
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE || !m_window->isVisible())
        return;
    // openbox gives a window kept out of the task bar no focus as it maps.
    // One that has it already (xfwm4, mutter) is not activated again: the
    // window manager would raise it once more, over the favourites the
    // program has just put back above it, and a click on a favourite
    // meanwhile would reach the gadget.
    if (launchTime != 0 && !holdsInputFocus(connection, window))
        giveKeyboard(connection, window, ActivationSource::Application, launchTime);
    QList<const char*> wanted(OutOfSwitchersStates.begin(), OutOfSwitchersStates.end());
    if (m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        wanted.append("_NET_WM_STATE_ABOVE");
    // Not the window's state: Qt follows the states the window manager
    // reports, the lost ones too.
    if (m_fullScreen())
        wanted.append("_NET_WM_STATE_FULLSCREEN");
    const QList<xcb_atom_t> states = atomsOf(connection, window, XcbAtom::of(connection, "_NET_WM_STATE"));
    for (const char* name : wanted) {
        const xcb_atom_t state = XcbAtom::of(connection, name);
        if (!states.contains(state))
            requestState(connection, window, state);
    }
    // A window shown without taking the keyboard asks for no attention:
    // window managers mark a new window they do not focus as asking for it
    // (KWin).
    const xcb_atom_t attention = XcbAtom::of(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
    if (m_window->testAttribute(Qt::WA_ShowWithoutActivating) && states.contains(attention))
        requestState(connection, window, attention, StateChange::Remove);
    xcb_flush(connection);
}

void SceneWindowHints::activate(QWidget* widget, std::function<bool()> stillWanted)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t window = nativeWindowOf(widget);
    if (!connection || window == XCB_WINDOW_NONE)
        return;
    // Without a window manager the window is shown once it is mapped.
    if (isShownByWindowManager(connection, window)
        || (DesktopWindowManager::name().isEmpty() && isViewable(connection, window)))
        giveKeyboard(connection, window);
    else
        new WhenMapped(widget, window, [connection, window, stillWanted = std::move(stillWanted)] {
            if (!stillWanted || stillWanted())
                giveKeyboard(connection, window);
        });
}

namespace {

// The places of windows in the stack as the window manager publishes them
// (it may publish a new order before it has restacked the frames), else by
// the frames' places; -1 for a window it has yet to take in.
QList<xcb_window_t> nativeWindowsOf(const QList<QWidget*>& widgets)
{
    QList<xcb_window_t> windows;
    for (const QWidget* widget : widgets)
        windows.append(nativeWindowOf(widget));
    return windows;
}

class StackPlaces
{
public:
    // windows: those whose places are asked. The order the window manager
    // publishes holds only the windows it manages: where one of them is
    // unmanaged (override-redirect, kept out of the window manager's way),
    // the X server's order of them all counts.
    StackPlaces(xcb_connection_t* connection, const QList<xcb_window_t>& windows)
        : m_connection(connection)
        , m_root(rootOf(connection))
        , m_published(publishedStackingOrder(connection, m_root))
    {
        for (const xcb_window_t window : windows)
            if (window != XCB_WINDOW_NONE && !m_published.contains(window))
                m_published.clear();
        if (m_published.isEmpty())
            m_frames = stackingOrder(connection, m_root);
    }
    bool isPublished() const { return !m_published.isEmpty(); }
    qsizetype placeOf(xcb_window_t window) const
    {
        if (window == XCB_WINDOW_NONE)
            return -1;
        return isPublished() ? m_published.indexOf(window)
                             : m_frames.indexOf(topLevelOf(m_connection, window, m_root));
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    QList<xcb_window_t> m_published;
    QList<xcb_window_t> m_frames;
};

} // namespace

QList<QWidget*> SceneWindowHints::stackedBelow(const QList<QWidget*>& windows, const QWidget* sibling)
{
    // Off X11 nothing tells: each is raised as usual.
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return windows;
    const StackPlaces places(connection, nativeWindowsOf(windows) << nativeWindowOf(sibling));
    const qsizetype siblingPlace = places.placeOf(nativeWindowOf(sibling));
    QList<QWidget*> below;
    if (siblingPlace < 0)
        return below;
    for (QWidget* widget : windows) {
        const qsizetype place = places.placeOf(nativeWindowOf(widget));
        if (place >= 0 && place < siblingPlace)
            below.append(widget);
    }
    return below;
}

QWidget* SceneWindowHints::topmostOf(const QList<QWidget*>& windows)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return nullptr;
    const StackPlaces places(connection, nativeWindowsOf(windows));
    QWidget* topmost = nullptr;
    qsizetype topmostPlace = -1;
    for (QWidget* widget : windows) {
        const qsizetype place = places.placeOf(nativeWindowOf(widget));
        if (place > topmostPlace) {
            topmost = widget;
            topmostPlace = place;
        }
    }
    return topmost;
}

void SceneWindowHints::raiseAbove(const QList<QWidget*>& windows, const QWidget* sibling)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t below = connection ? nativeWindowOf(sibling) : xcb_window_t(XCB_WINDOW_NONE);
    if (below == XCB_WINDOW_NONE || !isShownByWindowManager(connection, below)) {
        for (QWidget* widget : windows)
            widget->raise();
        return;
    }
    const StackPlaces places(connection, nativeWindowsOf(windows) << below);
    const qsizetype siblingPlace = places.placeOf(below);
    // The windows below the sibling by their place, the upper ones first:
    // each goes right above the sibling, under those restacked before it.
    QList<std::pair<qsizetype, xcb_window_t>> lower;
    for (QWidget* widget : windows) {
        // A window the window manager has yet to take in is stacked as it
        // does, when it publishes the order it made.
        const xcb_window_t window = nativeWindowOf(widget);
        if (window == XCB_WINDOW_NONE || !isShownByWindowManager(connection, window)) {
            if (!places.isPublished())
                widget->raise();
            continue;
        }
        const qsizetype place = places.placeOf(window);
        if (place < siblingPlace)
            lower.append({place, window});
    }
    std::sort(lower.begin(), lower.end(), std::greater<>());
    for (const auto& [place, window] : lower)
        requestRestackAbove(connection, window, below);
}

bool SceneWindowHints::isCovered(const QRect& area) const
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE)
        return false;
    const xcb_window_t root = rootOf(connection);
    QSet<xcb_window_t> own;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const xcb_window_t native = nativeWindowOf(widget);
        if (native != XCB_WINDOW_NONE)
            own.insert(topLevelOf(connection, native, root));
    }
    const xcb_window_t top = topLevelOf(connection, window, root);
    bool above = false;
    for (const xcb_window_t child : stackingOrder(connection, root)) {
        if (child == top)
            above = true;
        else if (above && !own.contains(child) && showsOver(connection, child, area))
            return true;
    }
    return false;
}

} // namespace Corvane::Sentrel
