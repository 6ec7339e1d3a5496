#pragma once

#include <QByteArray>

#include <cstdint>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

// The program's launch as the desktop announces it. A launcher that follows
// the startup notification protocol (a menu, a panel) gives the program an
// id in DESKTOP_STARTUP_ID, which names the time of the user's action that
// started it ("..._TIME<time>"). The window that shows first for the user
// carries that id (_NET_STARTUP_ID) and that time as its user time
// (_NET_WM_USER_TIME); started without an id (from a terminal, at login), it
// carries the X server's time of the start. Window managers that keep new
// windows from taking the keyboard from the one the user works in give a
// new window the focus only when its user time is not older than the user's
// last action; openbox gives none to a window kept out of the task bar, and
// the window asks for its activation with that time once it shows. Qt takes
// the id out of the environment as the application starts and ends the
// launch once its first window shows, but marks no window with either.
class StartupNotification
{
public:
    StartupNotification() = delete;

    // The launch's id, kept from the environment before the application
    // object existed (Display::LaunchNotice).
    static QByteArray startupId();
    // The time of the launch that id names; 0 when it names none.
    static uint32_t launchTimeOf(const QByteArray& id);
    // The X server's time now, from a property change on a window of a
    // connection of its own (the program's events go through Qt's queue);
    // 0 when there is no X server or it does not answer within the
    // display's bound (Display::DisplayCheck).
    static uint32_t serverTimeNow();
    // Marks window (not mapped yet) as the launch's window: the launch's id,
    // and its time or the server's time now, which it returns (0 when it
    // has none).
    static uint32_t markLaunchWindow(xcb_connection_t* connection, xcb_window_t window);
};

} // namespace Corvane::Sentrel
