/*
 * Reads the EWMH window manager of the X display through xcb properties. It gives the manager's
 * name and whether that same client also holds the compositing selection. It also names the one
 * manager that moves managed windows. Every query returns an empty or false result off X11, or
 * when a property is missing or malformed.
 */
#include "desktop/DesktopWindowManager.h"

#include "desktop/XcbAtom.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

namespace {

XcbReply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                            xcb_atom_t type)
{
    // The length 256 is in 32-bit units, so at most 1024 bytes are read. A failed request gives a
    // null reply, which callers test.
    return XcbReply<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 256), nullptr),
        &std::free);
}

// The window the window manager names itself on (EWMH), none without one.
xcb_window_t supportingWindow(xcb_connection_t* connection)
{
    // Only the first screen's root is asked.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto check = property(connection, root, XcbAtom::of(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // The property must hold at least one 32-bit window id; anything shorter or of another format
    // counts as no window manager.
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
}

} // namespace

QString DesktopWindowManager::name()
{
    // Off the xcb platform there is no X connection to ask.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QString();
    xcb_connection_t* connection = xcbConnection();
    if (!connection)
        return QString();
    const xcb_window_t window = supportingWindow(connection);
    if (window == XCB_WINDOW_NONE)
        return QString();
    const auto name =
        property(connection, window, XcbAtom::of(connection, "_NET_WM_NAME"), XcbAtom::of(connection, "UTF8_STRING"));
    // A UTF-8 name is read as 8-bit data; any other format is refused.
    if (!name || name->format != 8)
        return QString();
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

bool DesktopWindowManager::composites()
{
    xcb_connection_t* connection = xcbConnection();
    if (!connection)
        return false;
    const xcb_window_t supporting = supportingWindow(connection);
    const xcb_window_t compositing = compositingManagerWindow(connection);
    if (supporting == XCB_WINDOW_NONE || compositing == XCB_WINDOW_NONE)
        return false;
    // The X server gives each client its own range of ids.
    const uint32_t clientBits = ~xcb_get_setup(connection)->resource_id_mask;
    return (supporting & clientBits) == (compositing & clientBits);
}

bool DesktopWindowManager::movesManagedWindows(const QString& name)
{
    // Only an exact match with this name counts.
    return name == QLatin1String("Weston WM");
}

} // namespace Corvane::Sentrel
