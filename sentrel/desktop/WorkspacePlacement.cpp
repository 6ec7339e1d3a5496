/*
 * Reads EWMH workspace numbers to tell whether a widget's native window lies on a workspace other
 * than the current one, and asks the window manager to move it there with a client message sent to
 * the root window. Both functions share the same checks: off X11, without a native window, with a
 * property missing, or for a window shown on all workspaces, they answer false or do nothing.
 */
#include "desktop/WorkspacePlacement.h"

#include "desktop/XcbAtom.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <optional>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

namespace {

// EWMH's desktop of a window shown on all of them.
constexpr uint32_t AllDesktops = 0xFFFFFFFF;

xcb_connection_t* x11Connection()
{
    // Null off X11, so callers skip every X request there.
    return QGuiApplication::platformName() == QLatin1String("xcb") ? xcbConnection() : nullptr;
}

// Only the first 32-bit CARDINAL is read; a missing property, another type or format, or fewer
// than four bytes gives nullopt.
std::optional<uint32_t> cardinalOf(xcb_connection_t* connection, xcb_window_t window, const QByteArray& property)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, XcbAtom::of(connection, property), XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// The current workspace, when the window lies on another one.
std::optional<uint32_t> currentWorkspaceAwayFrom(xcb_connection_t* connection, xcb_window_t window)
{
    const std::optional<uint32_t> current = cardinalOf(connection, rootOf(connection), "_NET_CURRENT_DESKTOP");
    const std::optional<uint32_t> own = cardinalOf(connection, window, "_NET_WM_DESKTOP");
    // Example: current 2, own 0 gives 2; own 2 or AllDesktops gives nullopt, so nothing is moved.
    if (!current || !own || *own == AllDesktops || *own == *current)
        return std::nullopt;
    return current;
}

} // namespace

bool WorkspacePlacement::isOnAnotherWorkspace(const QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t native = connection ? nativeWindowOf(window) : xcb_window_t(XCB_WINDOW_NONE);
    return native != XCB_WINDOW_NONE && currentWorkspaceAwayFrom(connection, native).has_value();
}

void WorkspacePlacement::bringToCurrentWorkspace(const QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t native = connection ? nativeWindowOf(window) : xcb_window_t(XCB_WINDOW_NONE);
    if (native == XCB_WINDOW_NONE)
        return;
    const std::optional<uint32_t> current = currentWorkspaceAwayFrom(connection, native);
    if (!current)
        return;
    // EWMH move request: data32[0] names the target workspace; sent to the root with the
    // substructure masks so the window manager receives it.
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = native;
    request.type = XcbAtom::of(connection, "_NET_WM_DESKTOP");
    request.data.data32[0] = *current;
    request.data.data32[1] = 2; // from a pager
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // Without the flush the request could sit in the xcb buffer.
    xcb_flush(connection);
}

} // namespace Corvane::Sentrel
