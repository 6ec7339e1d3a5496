#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

#include <xcb/xcb.h>

namespace Corvane::Display {

// Opens an X11 display within a bound of time. xcb_connect() itself waits
// for ever for a server that accepts the connection and never answers (a
// stopped or frozen server, a tunnel that no longer carries anything, a
// socket held by something that is not an X server), and leaves the screen
// number the display names unchecked, which Qt then aborts on. The connect
// runs on a thread of its own; when it has not ended within the bound, the
// thread is left to end with the connect (it closes what it opened) and
// holds nothing the program waits for, so the program still ends at once.
class DisplayCheck
{
public:
    DisplayCheck() = delete;

    enum class Failure {
        None,
        NotSet,          // no display named
        NotADisplayName, // the name does not read as host:number.screen
        NoServer,        // nothing accepts the connection
        NotAuthorised,   // the server is there and refuses the authorisation given
        Refused,         // the server is there and refuses the connection otherwise
        NoAnswer,        // accepted, but no X server's answer within the bound
        NoSuchScreen,    // the server has no screen of that number
    };

    // Where the X server's own words go when it refuses the connection:
    // libxcb prints them on standard error itself, or they are kept in the
    // outcome (standard error is held for the time of the connect, so only
    // while nothing else runs).
    enum class Refusal { Printed, Kept };

    struct Outcome
    {
        Failure failure = Failure::None;
        // The open connection (the caller's, to xcb_disconnect) when the
        // display serves; nullptr otherwise.
        xcb_connection_t* connection = nullptr;
        // The screen the name asks for.
        int screen = 0;
        // The server's words when it refused the connection (Refusal::Kept).
        QByteArray refusal = {};
    };

    // A real server on a loaded machine may take a second to answer.
    static constexpr std::chrono::milliseconds DEFAULT_BOUND{5000};
    // DEFAULT_BOUND, or the milliseconds CORVANE_DISPLAY_TIMEOUT_MS gives
    // (the tests shorten it).
    static std::chrono::milliseconds bound();

    // Opens display (empty: not set) within bound.
    static Outcome open(const QByteArray& display, std::chrono::milliseconds bound,
                        Refusal refusal = Refusal::Printed);

    // Waits until connection has something to read (flushing what it
    // has to write first); false when deadline passes first or the
    // connection has failed. The programs' own connections to their display
    // wait with this where a server that stops would hold them for good.
    static bool waitForInput(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline);
    // The reply to the request of sequence on connection, or nullptr when
    // none comes by deadline (the caller frees it).
    static void* replyBy(xcb_connection_t* connection, unsigned int sequence,
                         std::chrono::steady_clock::time_point deadline);

    // The one line that tells why program cannot start on display.
    static QString message(const Outcome& outcome, const QString& program, const QByteArray& display,
                           std::chrono::milliseconds bound);
};

} // namespace Corvane::Display
