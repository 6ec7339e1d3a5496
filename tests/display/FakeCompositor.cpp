/*
 * Fakes a Wayland compositor by listening on a Unix socket at the given path and serving it from a
 * worker thread until destruction. Binding, listening and the wake pipe must all succeed before
 * the thread starts; otherwise isListening is false. Each accepted client gets the Answer once and
 * is then held open. The destructor writes to the pipe to stop the thread, joins it, closes the
 * descriptors and removes the socket file.
 */
#include "FakeCompositor.h"

#include <QFile>
#include <QList>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// A client that sends nothing within 5 seconds gets no answer.
constexpr int REQUEST_WAIT_MS = 5000;

// The compositor's events after a sync request whose callback is id: the
// callback's done event (serial 1), then the release of the id.
QByteArray doneEvents(uint32_t id)
{
    // Two 12-byte messages, 24 bytes in all. Each is an object id, then a word holding the size in
    // its high 16 bits and the opcode in its low ones; the second goes to object 1.
    const std::array<uint32_t, 6> words{id, (12u << 16) | 0u, 1u, 1u, (12u << 16) | 1u, id};
    return QByteArray(reinterpret_cast<const char*>(words.data()), qsizetype(sizeof words));
}

// Answers the client's sync request, once it has come.
void answerRoundTrip(int client)
{
    pollfd readable{client, POLLIN, 0};
    std::array<uint32_t, 3> request{};
    // A timeout, an error or fewer than 12 bytes returns without writing, leaving the client open
    // and unanswered; request[2] is the sync request's new callback id.
    if (poll(&readable, 1, REQUEST_WAIT_MS) <= 0
        || recv(client, request.data(), sizeof request, MSG_WAITALL) != ssize_t(sizeof request))
        return;
    const QByteArray events = doneEvents(request[2]);
    (void)!write(client, events.constData(), size_t(events.size()));
}

} // namespace

FakeCompositor::FakeCompositor(const QString& socketPath, Answer answer)
    : m_path(socketPath)
    , m_answer(answer)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    // The path must leave room for the terminating zero; a longer one returns with m_listener
    // still -1.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Any failure resets m_listener to -1, so no thread starts and the destructor leaves the path
    // alone.
    if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(m_listener, 16) != 0
        || pipe2(m_wake, O_CLOEXEC) != 0) {
        close(m_listener);
        m_listener = -1;
        return;
    }
    m_thread = std::thread(&FakeCompositor::serve, this);
}

FakeCompositor::~FakeCompositor()
{
    if (m_thread.joinable()) {
        // The byte makes the wake end readable, which ends serve's loop.
        const char stop = 's';
        (void)!write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    for (int descriptor : {m_listener, m_wake[0], m_wake[1]})
        if (descriptor >= 0)
            close(descriptor);
    if (m_listener >= 0)
        QFile::remove(m_path);
}

void FakeCompositor::serve()
{
    QList<int> accepted;
    for (;;) {
        pollfd watched[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (poll(watched, 2, -1) < 0)
            continue;
        // Checking the wake pipe before accepting lets shutdown win even while a client is
        // waiting.
        if (watched[1].revents != 0)
            break;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        if (m_answer == Answer::RoundTrip) {
            answerRoundTrip(client);
        } else if (m_answer == Answer::Junk) {
            const QByteArray junk(4096, 'x');
            (void)!write(client, junk.constData(), size_t(junk.size()));
        }
        // The connection stays open until the listener goes.
        accepted.append(client);
    }
    // The serving thread closes its clients itself, just before join returns.
    for (int client : std::as_const(accepted))
        close(client);
}
