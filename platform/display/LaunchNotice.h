#pragma once

#include <QByteArray>
#include <QList>

#include <xcb/xcb.h>

namespace Corvane::Display {

// The program's launch as the desktop announces it (the startup
// notification protocol). A launcher that follows it (a menu, a panel)
// gives the program an id in DESKTOP_STARTUP_ID and shows a busy cursor or
// a task bar entry until the program ends the launch. Qt takes the id out
// of the environment as the application starts and ends the launch once
// the first window shows; a later start that hands its arguments to the
// running instance shows no window, and ends its launch itself.
class LaunchNotice
{
public:
    LaunchNotice() = delete;

    // Keeps the launch's id from the environment, if any: before the
    // application object exists.
    static void readEnvironment();
    static QByteArray startupId();

    // The text that ends the launch id names: "remove: ID=<id>", the value
    // quoted when it holds a space, a quote or a backslash.
    static QByteArray removeMessage(const QByteArray& id);
    // That text as the protocol sends it: 20-byte pieces, the text ended by
    // a zero byte and the last piece filled up with zeros.
    static QList<QByteArray> piecesOf(const QByteArray& message);

    // Ends the launch of startupId() on the display DISPLAY names, opened
    // within DisplayCheck's bound; nothing when there is no id or no
    // display that answers.
    static void endLaunch();
    // Sends the end of id's launch on connection, from a window of its own.
    static void endLaunch(xcb_connection_t* connection, const QByteArray& id);
};

} // namespace Corvane::Display
