/*
 * Ends a desktop launch notification by sending the startup id from DESKTOP_STARTUP_ID back to the
 * root window as a "remove" message. readEnvironment() must run first to fill the id that
 * startupId() and endLaunch() read. The message is quoted when needed and cut by piecesOf() into
 * 20-byte pieces. The first piece is sent with type _NET_STARTUP_INFO_BEGIN and the rest with
 * _NET_STARTUP_INFO, all from a throwaway input-only window. Each atom lookup and the final round
 * trip wait at most DisplayCheck::bound().
 */
#include "display/LaunchNotice.h"

#include "display/DisplayCheck.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace Corvane::Display {

namespace {

// The size of an X client message's data in 8-bit format.
constexpr qsizetype PIECE_SIZE = 20;

QByteArray& launchId()
{
    static QByteArray id;
    return id;
}

xcb_atom_t atomOf(xcb_connection_t* connection, const char* name)
{
    const auto deadline = std::chrono::steady_clock::now() + DisplayCheck::bound();
    // With only_if_exists 0, the atom is created when the server lacks it. A missing reply, when
    // the bound passes, gives XCB_ATOM_NONE.
    auto* reply = static_cast<xcb_intern_atom_reply_t*>(DisplayCheck::replyBy(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name).sequence, deadline));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

void LaunchNotice::readEnvironment()
{
    launchId() = qgetenv("DESKTOP_STARTUP_ID");
}

QByteArray LaunchNotice::startupId()
{
    return launchId();
}

QByteArray LaunchNotice::removeMessage(const QByteArray& id)
{
    QByteArray value = id;
    // Backslashes are escaped before quotes, so the escapes the quotes add are not doubled. For
    // example, the id a"b c becomes "a\"b c".
    if (value.contains(' ') || value.contains('"') || value.contains('\\')) {
        value.replace('\\', "\\\\").replace('"', "\\\"");
        value = '"' + value + '"';
    }
    return "remove: ID=" + value;
}

QList<QByteArray> LaunchNotice::piecesOf(const QByteArray& message)
{
    QByteArray text = message + '\0';
    // The terminating NUL and then padding bring the size to a multiple of 20. For example, 45
    // bytes plus the NUL make 46, and 14 more make 60: three pieces. A size already a multiple of
    // 20 gets no padding.
    text.append((PIECE_SIZE - text.size() % PIECE_SIZE) % PIECE_SIZE, '\0');
    QList<QByteArray> pieces;
    for (qsizetype start = 0; start < text.size(); start += PIECE_SIZE)
        pieces.append(text.mid(start, PIECE_SIZE));
    return pieces;
}

void LaunchNotice::endLaunch()
{
    const QByteArray id = startupId();
    // Without an id, no display is opened at all.
    if (id.isEmpty())
        return;
    const DisplayCheck::Outcome display = DisplayCheck::open(qgetenv("DISPLAY"), DisplayCheck::bound());
    // A display that fails in any way ends the notice silently.
    if (!display.connection)
        return;
    endLaunch(display.connection, id);
    xcb_disconnect(display.connection);
}

void LaunchNotice::endLaunch(xcb_connection_t* connection, const QByteArray& id)
{
    const xcb_atom_t begin = atomOf(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atomOf(connection, "_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    // The root window of the first screen the setup lists.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QList<QByteArray> pieces = piecesOf(removeMessage(id));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = i == 0 ? begin : more;
        // Each piece is exactly PIECE_SIZE bytes long, so the copy fills data8 with no more and no
        // less.
        std::memcpy(event.data.data8, pieces.at(i).constData(), PIECE_SIZE);
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
    // A round trip, bounded, so that the server has taken the messages
    // before the connection closes.
    const auto deadline = std::chrono::steady_clock::now() + DisplayCheck::bound();
    // GetInputFocus serves only as the round trip. Its reply is freed at once, and nullptr when it
    // timed out.
    std::free(DisplayCheck::replyBy(connection, xcb_get_input_focus(connection).sequence, deadline));
}

} // namespace Corvane::Display
