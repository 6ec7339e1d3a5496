/*
 * Synchronous helpers over XCB for asking the X server about windows: the connection and root, a
 * widget's native window, ATOM lists, stacking orders, input focus, held pointer buttons, the
 * compositing manager's selection owner and interned atoms. Each helper sends its request and
 * blocks on the reply at once, passing a null error pointer, so a failed request only shows as a
 * null reply, which becomes an empty list, false or a NONE value. Replies sit in XcbReply, so
 * std::free runs on every return path. Nothing is cached; every call makes fresh round trips.
 */
#include "desktop/XcbAtom.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace Corvane::Sentrel {

xcb_connection_t* xcbConnection()
{
    // qGuiApp is null before the application exists, and nativeInterface gives null off X11;
    // either way the caller gets a null connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    // Needs a live connection; only the first screen of the setup is read, so roots of other
    // screens are never returned.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t nativeWindowOf(const QWidget* widget)
{
    const QWindow* handle = widget->windowHandle();
    // Both the QWindow and its platform window must exist, so winId() is only read for a window
    // already created natively and never makes one.
    return handle && handle->handle() ? xcb_window_t(handle->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

QList<xcb_atom_t> atomsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // Reads from offset 0 at most 64 32-bit items, so a longer list is cut to its first 64 atoms;
    // the property is not deleted.
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 64),
                               nullptr),
        &std::free);
    QList<xcb_atom_t> atoms;
    // A missing property replies with format 0, so only 32-bit data is read as atoms.
    if (!reply || reply->format != 32)
        return atoms;
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes at format 32, so 12 bytes give 3 atoms.
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        atoms.append(values[i]);
    return atoms;
}

QList<xcb_window_t> stackingOrder(xcb_connection_t* connection, xcb_window_t root)
{
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
    QList<xcb_window_t> order;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        order = QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
    }
    return order;
}

bool holdsInputFocus(xcb_connection_t* connection, xcb_window_t window)
{
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return focus && focus->focus == window;
}

bool isPointerButtonHeld(xcb_connection_t* connection)
{
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootOf(connection)), nullptr), &std::free);
    constexpr uint16_t buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4
                                 | XCB_BUTTON_MASK_5;
    return pointer && (pointer->mask & buttons) != 0;
}

const xcb_property_notify_event_t* propertyChangeOf(const QByteArray& eventType, const void* message,
                                                    xcb_window_t window, xcb_atom_t property)
{
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks events sent with SendEvent; masking it lets such property
    // notifications match as well.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return nullptr;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    return notify->window == window && notify->atom == property ? notify : nullptr;
}

QList<xcb_window_t> publishedStackingOrder(xcb_connection_t* connection, xcb_window_t root)
{
    // Interned without onlyIfExists, so the name is created on the server if no client had it.
    const xcb_atom_t stacking = XcbAtom::of(connection, "_NET_CLIENT_LIST_STACKING");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, stacking, XCB_ATOM_WINDOW, 0, 4096), nullptr),
        &std::free);
    QList<xcb_window_t> order;
    if (reply && reply->format == 32) {
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        order = QList<xcb_window_t>(windows, windows + xcb_get_property_value_length(reply.get()) / 4);
    }
    return order;
}

xcb_window_t compositingManagerWindow(xcb_connection_t* connection)
{
    // onlyIfExists: if no client ever interned the selection name, no manager can own it and the
    // atom is not created; a null connection ends here too.
    const xcb_atom_t selection = connection ? XcbAtom::of(connection, "_NET_WM_CM_S0", true) : xcb_atom_t(XCB_ATOM_NONE);
    if (selection == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    // An unowned selection answers with owner XCB_WINDOW_NONE, the same value as a failed query.
    return owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t XcbAtom::of(xcb_connection_t* connection, const QByteArray& name, bool onlyIfExists)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, onlyIfExists, uint16_t(name.size()), name.constData()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace Corvane::Sentrel
