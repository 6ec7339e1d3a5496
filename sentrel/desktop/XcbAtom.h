#pragma once

#include <QByteArray>
#include <QList>

#include <xcb/xcb.h>

class QWidget;

#include <cstdlib>
#include <memory>

namespace Corvane::Sentrel {

// The application's connection to the X server, null when the program does
// not run on X11 (or before the application exists).
xcb_connection_t* xcbConnection();

// The first screen's root window.
xcb_window_t rootOf(xcb_connection_t* connection);

// The native window of a widget's window, XCB_WINDOW_NONE while it has none.
xcb_window_t nativeWindowOf(const QWidget* widget);

// The window that holds the compositing manager's selection of the first
// screen, XCB_WINDOW_NONE when no compositing manager runs (or off X11).
xcb_window_t compositingManagerWindow(xcb_connection_t* connection);

// An X server's reply, freed as XCB asks.
template<typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// The atoms a window's property of type ATOM lists (such as _NET_WM_STATE),
// empty when it has none.
QList<xcb_atom_t> atomsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

// The root's children from the bottom of the stack to its top: the frames
// of the managed windows and the unmanaged windows. Empty when the server
// does not answer.
QList<xcb_window_t> stackingOrder(xcb_connection_t* connection, xcb_window_t root);

// The managed windows from the bottom of the stack to its top, as the window
// manager publishes them (_NET_CLIENT_LIST_STACKING; it may publish a new
// order before it has restacked the frames). Empty without one.
QList<xcb_window_t> publishedStackingOrder(xcb_connection_t* connection, xcb_window_t root);

// Whether the X server gives the window the keyboard now.
bool holdsInputFocus(xcb_connection_t* connection, xcb_window_t window);

// Whether a pointer button is down as the X server has it now: a press
// that a window manager holds while it acts on it counts, before the window
// under the pointer receives it.
bool isPointerButtonHeld(xcb_connection_t* connection);

// A native event as Qt hands it to a native event filter, when it tells
// that window's property changed; null for any other event.
const xcb_property_notify_event_t* propertyChangeOf(const QByteArray& eventType, const void* message,
                                                    xcb_window_t window, xcb_atom_t property);

// The X server's atom of a name, for the few X calls the scene windows make.
class XcbAtom
{
public:
    XcbAtom() = delete;

    // XCB_ATOM_NONE when the server does not answer or, with onlyIfExists,
    // when no client has made the atom yet.
    static xcb_atom_t of(xcb_connection_t* connection, const QByteArray& name, bool onlyIfExists = false);
};

} // namespace Corvane::Sentrel
