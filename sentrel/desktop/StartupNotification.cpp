/*
 * Works out the user time of the launch window and writes it, with the launch's id, onto the
 * window before it maps. The time comes from the _TIME suffix of DESKTOP_STARTUP_ID; when that
 * gives none, from the timestamp of a property change made on a short-lived connection of its own.
 * markLaunchWindow runs these steps in that order and returns the time it wrote.
 */
#include "desktop/StartupNotification.h"

#include "desktop/XcbAtom.h"

#include "display/DisplayCheck.h"
#include "display/LaunchNotice.h"

#include <QtGlobal>

namespace Corvane::Sentrel {

QByteArray StartupNotification::startupId()
{
    return Display::LaunchNotice::startupId();
}

uint32_t StartupNotification::launchTimeOf(const QByteArray& id)
{
    // The last "_TIME" in the id counts. For "launcher_TIME1234", mid(mark + 5) skips the five
    // characters of "_TIME" and reads 1234.
    const qsizetype mark = id.lastIndexOf("_TIME");
    if (mark < 0)
        return 0;
    bool ok = false;
    const qulonglong time = id.mid(mark + 5).toULongLong(&ok);
    // Trailing non-digits make the parse fail, and a value past 32 bits does not fit an X
    // timestamp: both give 0, the value for no time.
    return ok && time <= 0xffffffffu ? uint32_t(time) : 0;
}

uint32_t StartupNotification::serverTimeNow()
{
    using Display::DisplayCheck;
    // One deadline covers both opening the display and waiting for the event.
    const auto deadline = std::chrono::steady_clock::now() + DisplayCheck::bound();
    xcb_connection_t* connection = DisplayCheck::open(qgetenv("DISPLAY"), DisplayCheck::bound()).connection;
    if (!connection)
        return 0;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // An input-only 1x1 window at -1,-1 that is never mapped, selecting property changes so the
    // property request below brings back a PropertyNotify with the server's time.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    // Appending zero bytes leaves the property's value as it is, yet the server still reports the
    // change with its timestamp.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    uint32_t time = 0;
    // Events other than a PropertyNotify are freed and skipped; when the deadline passes with no
    // event queued, the loop ends and time stays 0.
    while (time == 0) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (!DisplayCheck::waitForInput(connection, deadline))
                break;
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            time = reinterpret_cast<const xcb_property_notify_event_t*>(event)->time;
        std::free(event);
    }
    // Closing the connection also destroys the window created on it.
    xcb_disconnect(connection);
    return time;
}

uint32_t StartupNotification::markLaunchWindow(xcb_connection_t* connection, xcb_window_t window)
{
    const QByteArray id = startupId();
    if (!id.isEmpty())
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XcbAtom::of(connection, "_NET_STARTUP_ID"),
                            XcbAtom::of(connection, "UTF8_STRING"), 8, uint32_t(id.size()), id.constData());
    uint32_t time = launchTimeOf(id);
    if (time == 0)
        time = serverTimeNow();
    // With neither a launch time nor a server time, no user time is written and 0 is returned.
    if (time != 0)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XcbAtom::of(connection, "_NET_WM_USER_TIME"),
                            XCB_ATOM_CARDINAL, 32, 1, &time);
    xcb_flush(connection);
    return time;
}

} // namespace Corvane::Sentrel
