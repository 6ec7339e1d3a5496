/*
 * Opens an X connection on a detached thread and waits at most a bound for it, then sorts the
 * result into a Failure, with the screen number the name asks for and, when asked, the server's
 * refusal words taken from standard error. The waiter and the thread share an Attempt through a
 * shared_ptr. Under its mutex, either the thread publishes the connection and sets done, or the
 * waiter sets abandoned first and the thread then disconnects what it opened itself.
 * waitForInput() and replyBy() give bounded waits on a connection already open by polling its
 * socket. message() turns an Outcome into the one line shown to the user.
 */
#include "display/DisplayCheck.h"

#include "display/ErrorOutputCapture.h"

#include <xcb/xcbext.h>

#include <poll.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <cerrno>
#include <cstdlib>

namespace Corvane::Display {

namespace {

// What the connecting thread and the waiting one share. The waiter may give
// up before the thread ends; whichever of them comes last owns what is
// left, so the state lives as long as either needs it.
struct Attempt
{
    std::mutex mutex;
    std::condition_variable ended;
    // Set by the thread, only while the waiter still waits; it is the predicate the waiter waits
    // on.
    bool done = false;
    // Set by the waiter when the bound passes, telling the thread the connection is its own to
    // close.
    bool abandoned = false;
    xcb_connection_t* connection = nullptr;
    int screen = 0;
};

void connectIn(const std::shared_ptr<Attempt>& attempt, const std::string& display)
{
    int screen = 0;
    // The connect runs outside the lock, so that the waiter can time out while it hangs.
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    const std::lock_guard lock(attempt->mutex);
    if (attempt->abandoned) {
        xcb_disconnect(connection);
        return;
    }
    attempt->connection = connection;
    attempt->screen = screen;
    attempt->done = true;
    // Notified under the lock, so the waiter cannot miss it between testing done and sleeping.
    attempt->ended.notify_one();
}

DisplayCheck::Failure failureOf(xcb_connection_t* connection)
{
    // Any other error code counts as no server here. open() may still refine it into NotAuthorised
    // or Refused by the server's words.
    switch (xcb_connection_has_error(connection)) {
    case 0:
        return DisplayCheck::Failure::None;
    case XCB_CONN_CLOSED_PARSE_ERR:
        return DisplayCheck::Failure::NotADisplayName;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return DisplayCheck::Failure::NoSuchScreen;
    default:
        return DisplayCheck::Failure::NoServer;
    }
}

// The screen number that display asks for, -1 when it names none.
int screenNamedBy(const QByteArray& display)
{
    int screen = 0;
    char* host = nullptr;
    int number = 0;
    // xcb_parse_display returns non-zero on success and allocates host, which is freed either way.
    const bool parsed = xcb_parse_display(display.constData(), &host, &number, &screen) != 0;
    std::free(host);
    return parsed ? screen : -1;
}

// The server's words as libxcb wrote them: printable text on one line, a
// few hundred characters at most.
QByteArray refusalOf(const QByteArray& written)
{
    constexpr qsizetype MAX_LENGTH = 200;
    QByteArray words;
    // Characters outside printable ASCII become spaces, and simplified() then folds runs of them.
    // For example, "No protocol specified\n\n" becomes "No protocol specified".
    for (const char c : written.trimmed())
        words.append(c >= ' ' && c <= '~' ? c : ' ');
    return words.simplified().left(MAX_LENGTH);
}

// Whether the server refused the authorisation that the client gave (a
// wrong or missing cookie), by its words: X servers name the authorisation
// protocol or the missing authorisation.
bool refusesAuthorisation(const QByteArray& refusal)
{
    const QByteArray words = refusal.toLower();
    // For example, "Invalid MIT-MAGIC-COOKIE-1 key" matches on "cookie", and "No protocol
    // specified" matches on the last phrase.
    return words.contains("auth") || words.contains("cookie") || words.contains("protocol specified");
}

} // namespace

std::chrono::milliseconds DisplayCheck::bound()
{
    bool ok = false;
    // ok is false when the variable is unset or not a number. Zero and negative values also fall
    // back: "250" gives 250 ms, and "0" gives 5000 ms.
    const int milliseconds = qEnvironmentVariableIntValue("CORVANE_DISPLAY_TIMEOUT_MS", &ok);
    return ok && milliseconds > 0 ? std::chrono::milliseconds(milliseconds) : DEFAULT_BOUND;
}

DisplayCheck::Outcome DisplayCheck::open(const QByteArray& display, std::chrono::milliseconds bound,
                                         Refusal refusal)
{
    // Nothing is started for an empty name, and the screen stays 0.
    if (display.isEmpty())
        return {Failure::NotSet, nullptr, 0};
    // The capture is made before the thread starts, so that anything libxcb writes during the
    // connect goes into its pipe.
    std::optional<ErrorOutputCapture> capture;
    if (refusal == Refusal::Kept)
        capture.emplace();
    auto attempt = std::make_shared<Attempt>();
    // The thread gets its own copies of the shared_ptr and the string, so it can outlive this
    // call. Detached, it is never joined.
    std::thread(connectIn, attempt, display.toStdString()).detach();

    std::unique_lock lock(attempt->mutex);
    // The predicate covers spurious wake-ups. The result is false only when the bound passes with
    // done still unset.
    const bool ended = attempt->ended.wait_for(lock, bound, [&] { return attempt->done; });
    // Standard error is put back on both paths, before either return.
    const QByteArray words = capture ? refusalOf(capture->release()) : QByteArray();
    if (!ended) {
        // Set under the lock the waiter still holds, so the thread, taking the lock later, sees it
        // and disconnects on its own.
        attempt->abandoned = true;
        return {Failure::NoAnswer, nullptr, screenNamedBy(display)};
    }
    // xcb_connect returns a connection object even when it fails, and xcb_connection_has_error
    // tells which failure it was.
    Outcome outcome{failureOf(attempt->connection), attempt->connection, attempt->screen};
    if (outcome.failure != Failure::None) {
        xcb_disconnect(outcome.connection);
        outcome.connection = nullptr;
        // The screen is taken from the name so that the message can quote it. For example, ":0.3"
        // gives 3 for NoSuchScreen.
        outcome.screen = screenNamedBy(display);
    }
    // libxcb writes the server's words only when the server answered the
    // connection's setup with a refusal.
    if (outcome.failure == Failure::NoServer && !words.isEmpty()) {
        // Words reached the pipe, so a server answered; its words decide between the two kinds of
        // refusal.
        outcome.failure = refusesAuthorisation(words) ? Failure::NotAuthorised : Failure::Refused;
        outcome.refusal = words;
    }
    return outcome;
}

bool DisplayCheck::waitForInput(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline)
{
    // Requests still buffered must reach the server before an answer can come. A result of 0 or
    // less means the connection has failed.
    if (xcb_flush(connection) <= 0)
        return false;
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        // Rounding up keeps a remainder such as 0.4 ms from becoming a poll of 0 ms that returns
        // at once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // A result of 0 means poll timed out; the next turn then finds no time left and returns
        // false.
        const int ready = ::poll(&socket, 1, int(left.count()));
        // Only POLLIN counts. POLLHUP or POLLERR alone gives false.
        if (ready > 0)
            return (socket.revents & POLLIN) != 0;
        // An interrupted poll is retried with the time that is left.
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

void* DisplayCheck::replyBy(xcb_connection_t* connection, unsigned int sequence,
                            std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        // A non-zero result means the answer has come, either a reply or an error. On error the
        // reply stays nullptr and the error is freed here.
        if (xcb_poll_for_reply(connection, sequence, &reply, &error) != 0) {
            std::free(error);
            return reply;
        }
        if (!waitForInput(connection, deadline))
            return nullptr;
    }
}

QString DisplayCheck::message(const Outcome& outcome, const QString& program, const QByteArray& display,
                              std::chrono::milliseconds bound)
{
    const QString cannotOpen =
        QStringLiteral("%1 cannot open the X11 display \"%2\" that DISPLAY names: ").arg(program, QString::fromLocal8Bit(display));
    switch (outcome.failure) {
    case Failure::None:
        return {};
    case Failure::NotSet:
        return QStringLiteral("%1 needs an X11 display, and DISPLAY is not set (on a Wayland session it runs through "
                              "XWayland).")
            .arg(program);
    case Failure::NotADisplayName:
        return cannotOpen + QStringLiteral("that is not a display name (host:number.screen).");
    case Failure::NoServer:
        return cannotOpen + QStringLiteral("no X server there lets it connect.");
    case Failure::NotAuthorised:
        return cannotOpen
               + QStringLiteral("the X server there is running and refuses the authorisation it was given (\"%1\").")
                     .arg(QString::fromLatin1(outcome.refusal));
    case Failure::Refused:
        return cannotOpen + QStringLiteral("the X server there is running and refuses the connection (\"%1\").")
                                .arg(QString::fromLatin1(outcome.refusal));
    case Failure::NoAnswer:
        // The bound is shown in seconds: 5000 ms reads "5 s" and 250 ms reads "0.25 s".
        return cannotOpen + QStringLiteral("no X server there answered within %1 s.").arg(double(bound.count()) / 1000.0);
    case Failure::NoSuchScreen:
        return cannotOpen + QStringLiteral("the X server there has no screen %1.").arg(outcome.screen);
    }
    return {};
}

} // namespace Corvane::Display
