#pragma once

#include "desktop/DesktopWindowManager.h"
#include "desktop/XcbAtom.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>

#include <cstdlib>

// What the X server holds for the windows of a test run on Xvfb under a
// window manager (run-on-x11.sh), read back with plain X requests.
namespace X11Desktop {

using Corvane::Sentrel::XcbAtom;
using Corvane::Sentrel::XcbReply;

// How long a test waits for a window manager's answer: generous, for a
// machine busy with builds and other tests.
inline constexpr int AnswerTimeoutMs = 20000;

inline xcb_connection_t* connection()
{
    return Corvane::Sentrel::xcbConnection();
}

inline xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

inline xcb_window_t windowOf(const QWidget* widget)
{
    return xcb_window_t(widget->windowHandle()->winId());
}

// The window manager the run asked for, empty when it asked for none.
inline QString windowManager()
{
    const QString name = qEnvironmentVariable("CORVANE_TEST_WINDOW_MANAGER");
    return name == QLatin1String("none") ? QString() : name;
}

inline QList<uint32_t> cardinals(xcb_window_t window, const char* property, xcb_atom_t type)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, window, XcbAtom::of(connection(), property), type,
                                                0, 64),
                               nullptr),
        &std::free);
    QList<uint32_t> values;
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        values.append(data[i]);
    return values;
}

inline QList<uint32_t> atoms(xcb_window_t window, const char* property)
{
    return cardinals(window, property, XCB_ATOM_ATOM);
}

inline xcb_atom_t atom(const char* name)
{
    return XcbAtom::of(connection(), name);
}

inline bool hasProperty(xcb_window_t window, const char* property)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, window, atom(property), XCB_ATOM_ANY, 0, 1),
                               nullptr),
        &std::free);
    return reply && reply->type != XCB_ATOM_NONE;
}

// ICCCM WM_STATE: 1 normal, 3 iconic, 0 withdrawn (or none).
inline uint32_t wmState(xcb_window_t window)
{
    const QList<uint32_t> state = cardinals(window, "WM_STATE", atom("WM_STATE"));
    return state.isEmpty() ? 0 : state.first();
}

inline xcb_window_t activeWindow()
{
    const QList<uint32_t> active = cardinals(root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : active.first();
}

inline xcb_window_t parentOf(xcb_window_t window)
{
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr), &std::free);
    return tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
}

// The child of the root that holds window: the window manager's frame.
inline xcb_window_t topLevelOf(xcb_window_t window)
{
    for (xcb_window_t parent = parentOf(window); parent != XCB_WINDOW_NONE && parent != root();
         parent = parentOf(window))
        window = parent;
    return window;
}

// The root's children from the bottom of the stack to its top.
inline QList<xcb_window_t> stack()
{
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root()), nullptr), &std::free);
    QList<xcb_window_t> windows;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            windows.append(children[i]);
    }
    return windows;
}

inline bool isStackedAbove(xcb_window_t upper, xcb_window_t lower)
{
    const QList<xcb_window_t> windows = stack();
    return windows.indexOf(topLevelOf(upper)) > windows.indexOf(topLevelOf(lower));
}

// Whether the X server shows the window (mapped, its ancestors too).
inline bool isViewable(xcb_window_t window)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

inline QRect geometryOf(xcb_window_t window)
{
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr), &std::free);
    return geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
}

inline QRegion shapeOf(xcb_window_t window, xcb_shape_kind_t kind)
{
    const XcbReply<xcb_shape_get_rectangles_reply_t> reply(
        xcb_shape_get_rectangles_reply(connection(), xcb_shape_get_rectangles(connection(), window, kind), nullptr),
        &std::free);
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        region += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    return region;
}

inline QRegion inputShape(xcb_window_t window)
{
    return shapeOf(window, XCB_SHAPE_SK_INPUT);
}

inline QRegion boundingShape(xcb_window_t window)
{
    return shapeOf(window, XCB_SHAPE_SK_BOUNDING);
}

// Asks the window manager to activate window, as a click on it or a pager
// does.
inline void requestActivation(xcb_connection_t* from, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = XcbAtom::of(from, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    xcb_send_event(from, 0, xcb_setup_roots_iterator(xcb_get_setup(from)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(from);
}

// The window that holds the keyboard focus (none, or the root, when no
// window does).
inline xcb_window_t inputFocus()
{
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr), &std::free);
    return focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
}

// The key code that types keysym without modifiers, 0 when none does.
inline xcb_keycode_t keyCodeOf(uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            connection(), xcb_get_keyboard_mapping(connection(), setup->min_keycode, uint8_t(count)), nullptr),
        &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int code = 0; code < count; ++code)
        if (keysyms[code * mapping->keysyms_per_keycode] == keysym)
            return xcb_keycode_t(setup->min_keycode + code);
    return 0;
}

// A key pressed and released, stamped with time, sent to destination (a
// window, or the one that holds the keyboard focus) and naming window as
// the one it is meant for.
inline void sendKey(xcb_window_t window, uint32_t keysym, xcb_window_t destination, xcb_timestamp_t time)
{
    for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = keyCodeOf(keysym);
        key.time = time;
        key.root = root();
        key.event = window;
        key.child = XCB_WINDOW_NONE;
        key.same_screen = 1;
        xcb_send_event(connection(), 0, destination,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&key));
    }
    xcb_flush(connection());
}

// A key pressed and released as the user types it: the X server hands it to
// the window that holds the keyboard focus, and to no window of the
// program when another window holds it, or none. The key names window, the
// program's, as the one it is meant for.
inline void typeKeyAtTheFocus(xcb_window_t window, uint32_t keysym)
{
    sendKey(window, keysym, XCB_SEND_EVENT_DEST_ITEM_FOCUS, XCB_CURRENT_TIME);
}

// The X server's time now, as a window's property change is stamped with
// it; 0 when it cannot be had.
inline xcb_timestamp_t serverTime()
{
    xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (!xcb_connection_has_error(probe)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(probe)).data;
        const xcb_window_t window = xcb_generate_id(probe);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(probe, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(probe, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(probe);
        while (xcb_generic_event_t* event = xcb_wait_for_event(probe)) {
            const bool notify = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (notify)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (notify)
                break;
        }
    }
    xcb_disconnect(probe);
    return time;
}

// A key pressed and released on window, whoever holds the keyboard, as a
// tool that types into a named window does; stamped with the server's
// time, as a key the user types.
inline void typeKeyInto(xcb_window_t window, uint32_t keysym)
{
    sendKey(window, keysym, window, serverTime());
}

// A plain window of another program, on a connection of its own; or, as a
// panel, a dock window that keeps its height at the top of the screen for
// itself (the desktop's available area starts below it); or a window that
// takes no keyboard, not even as it maps.
class OtherProgramWindow
{
public:
    enum class Kind { Plain, TopPanel, NoKeyboard };

    explicit OtherProgramWindow(const QRect& geometry, Kind kind = Kind::Plain)
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_window(xcb_generate_id(m_connection))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t values[] = {screen->white_pixel};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, int16_t(geometry.x()),
                          int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
        const QByteArray name("other program");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(name.size()), name.constData());
        // Placed where asked (program-specified position and size).
        const uint32_t hints[18] = {1 | 2 | 4 | 8, uint32_t(geometry.x()), uint32_t(geometry.y()),
                                    uint32_t(geometry.width()), uint32_t(geometry.height())};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        if (kind == Kind::TopPanel)
            reserveTopStrip(geometry);
        if (kind == Kind::NoKeyboard)
            refuseTheKeyboard();
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    ~OtherProgramWindow()
    {
        xcb_disconnect(m_connection);
    }
    xcb_window_t window() const { return m_window; }
    void activate() { requestActivation(m_connection, m_window); }
    // Asks the window manager to raise the window to the top, as the
    // program itself (xfwm4 knows no other way) and as a pager (mutter
    // refuses a program's raise of a window it does not focus).
    void raise()
    {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = XcbAtom::of(m_connection, "_NET_RESTACK_WINDOW");
        message.data.data32[0] = 2; // from a pager
        message.data.data32[1] = XCB_WINDOW_NONE;
        message.data.data32[2] = XCB_STACK_MODE_ABOVE;
        xcb_send_event(m_connection, 0, xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }
    bool isMapped() const
    {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_window), nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

private:
    // Input hint false, and a user time of 0: not to be focused as it maps.
    void refuseTheKeyboard()
    {
        const uint32_t hints[9] = {1};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                            9, hints);
        const uint32_t never = 0;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window,
                            XcbAtom::of(m_connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1, &never);
    }
    void reserveTopStrip(const QRect& geometry)
    {
        const xcb_atom_t dock = XcbAtom::of(m_connection, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window,
                            XcbAtom::of(m_connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        // left, right, top, bottom, then the start and end of each edge's strip.
        const uint32_t strut[12] = {0, 0, uint32_t(geometry.bottom() + 1), 0, 0, 0, 0, 0,
                                    uint32_t(geometry.left()), uint32_t(geometry.right()), 0, 0};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window,
                            XcbAtom::of(m_connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window,
                            XcbAtom::of(m_connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
};

// Waits until the window manager has taken in the requests made so far: a
// window of another program, mapped after them, shows once it has. It takes
// no keyboard, as window managers focus the windows they map: the focus the
// tests watch stays where it was.
inline bool windowManagerCaughtUp()
{
    xcb_flush(connection());
    OtherProgramWindow probe(QRect(0, 0, 10, 10), OtherProgramWindow::Kind::NoKeyboard);
    return QTest::qWaitFor([&] { return probe.isMapped(); }, AnswerTimeoutMs);
}

// Waits until the program has taken in every event the X server sent it
// for what happened before the call (a click by another client that has
// ended, as xdotool has): a property changed on the program's window comes
// back to it as an event behind them, in order. False when it never does.
inline bool programCaughtUp(const QWidget* window)
{
    class Mark : public QAbstractNativeEventFilter
    {
    public:
        Mark(xcb_window_t window, xcb_atom_t atom)
            : m_window(window)
            , m_atom(atom)
        {
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
        ~Mark() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
        bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
        {
            m_seen = m_seen || Corvane::Sentrel::propertyChangeOf(eventType, message, m_window, m_atom);
            return false;
        }
        bool isSeen() const { return m_seen; }

    private:
        xcb_window_t m_window;
        xcb_atom_t m_atom;
        bool m_seen = false;
    };
    const xcb_window_t native = windowOf(window);
    const xcb_atom_t atom = X11Desktop::atom("_CORVANE_TEST_CAUGHT_UP");
    const Mark mark(native, atom);
    const uint32_t value = 1;
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, native, atom, XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(connection());
    if (!QTest::qWaitFor([&] { return mark.isSeen(); }, AnswerTimeoutMs))
        return false;
    // The events read before the mark reach their widgets.
    QCoreApplication::processEvents();
    return true;
}

// Waits until condition holds, and still holds once the window manager has
// taken in what came before, twice: what the program does on hearing of
// the first (a favourite raised above the gadget once it shows) is taken
// in by the second. False when it never settles. A window may pass through
// the state asked for on its way (a compositing manager's shadow reset
// widens a window for a moment as it shows).
template<typename Condition>
bool settles(Condition condition)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (!QTest::qWaitFor(condition, AnswerTimeoutMs))
            return false;
        if (windowManagerCaughtUp() && windowManagerCaughtUp() && condition())
            return true;
    }
    return false;
}

// Waits until the asked window manager runs and maps the windows asked for,
// once per program; false when it never did.
inline bool waitForWindowManager()
{
    static const bool runs = [] {
        if (windowManager().isEmpty()
            || !QTest::qWaitFor([] { return !Corvane::Sentrel::DesktopWindowManager::name().isEmpty(); }, 20000))
            return false;
        // A window manager may name itself before it takes in windows, and
        // miss the windows mapped meanwhile (openbox): a probe is mapped
        // until one shows.
        for (int attempt = 0; attempt < 20; ++attempt) {
            OtherProgramWindow probe(QRect(0, 0, 10, 10));
            if (QTest::qWaitFor([&] { return probe.isMapped(); }, 1000))
                return true;
        }
        return false;
    }();
    return runs;
}

// Stops the window manager of the test's X server (run-on-x11.sh names its
// process) for as long as it lives, as a machine too busy to run it does:
// what the program asks meanwhile waits, in order, until it continues. The
// named process leads a session of its own, which is stopped whole: xfwm4
// runs as a child of the D-Bus session that run-on-x11.sh names.
class StalledWindowManager
{
public:
    StalledWindowManager()
        : m_pid(qEnvironmentVariableIntValue("CORVANE_TEST_WINDOW_MANAGER_PID"))
    {
        if (m_pid <= 0)
            return;
        // A window manager stopped while it grabs the server would hold
        // every client, the test too: it goes on for a moment and is
        // stopped again. The server is asked on a connection of its own,
        // made while it answers: a connection made during the grab would
        // wait for it to end.
        xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
        const bool probing = !xcb_connection_has_error(probe);
        for (int attempt = 0; probing && attempt < 20; ++attempt) {
            if (::kill(-pid_t(m_pid), SIGSTOP) != 0)
                break;
            const xcb_get_input_focus_cookie_t question = xcb_get_input_focus(probe);
            const bool answers = answersWithinASecond(probe);
            if (!answers)
                ::kill(-pid_t(m_pid), SIGCONT);
            // The answer, at once or once the window manager let go.
            std::free(xcb_get_input_focus_reply(probe, question, nullptr));
            if (answers) {
                xcb_disconnect(probe);
                return;
            }
            QTest::qWait(50);
        }
        xcb_disconnect(probe);
        m_pid = 0;
    }
    ~StalledWindowManager() { resume(); }
    StalledWindowManager(const StalledWindowManager&) = delete;
    StalledWindowManager& operator=(const StalledWindowManager&) = delete;

    // False where the run names no window manager's process to stop, or
    // it could not be stopped outside a grab of the server.
    bool isStalled() const { return m_pid > 0; }
    void resume()
    {
        if (m_pid > 0)
            ::kill(-pid_t(m_pid), SIGCONT);
        m_pid = 0;
    }

private:
    // Whether the X server answers the probe's request within a second,
    // without blocking the test's connection.
    static bool answersWithinASecond(xcb_connection_t* probe)
    {
        xcb_flush(probe);
        pollfd readable {xcb_get_file_descriptor(probe), POLLIN, 0};
        return ::poll(&readable, 1, 1000) > 0;
    }

    int m_pid;
};

} // namespace X11Desktop
