/*
 * Turns SIGTERM into a Qt signal through a socket pair. The handler writes one byte to
 * s_sockets[0], a QSocketNotifier on s_sockets[1] wakes the event loop, and onReadable() drains
 * the bytes and emits received(). The sockets are global, so only one instance watches at a time;
 * a second one logs, keeps no notifier, and its destructor does nothing.
 */
#include "app/TerminationSignal.h"

#include "log/Logger.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace Corvane::Sentrel {

using Corvane::Log::Logger;

namespace {

// The handler's end [0] and the event loop's end [1].
int s_sockets[2] = {-1, -1};

void closeSockets()
{
    for (int& socket : s_sockets) {
        if (socket >= 0)
            ::close(socket);
        // Reset to -1 so the constructor's check lets a later instance watch again.
        socket = -1;
    }
}

} // namespace

TerminationSignal::TerminationSignal(QObject* parent)
    : QObject(parent)
{
    if (s_sockets[0] >= 0) {
        Logger(Logger::Error) << Q_FUNC_INFO << " SIGTERM is watched already";
        return;
    }
    // Non-blocking: a handler never waits on a full socket, and the reader
    // takes what is there and no more.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_sockets) != 0) {
        Logger(Logger::Error) << Q_FUNC_INFO << " no socket pair: " << std::strerror(errno);
        // Reset so the check at the top still sees that nothing is watched.
        s_sockets[0] = s_sockets[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = &TerminationSignal::handle;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts restart instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    // The previous disposition is kept in m_previous, and the destructor restores it.
    if (::sigaction(SIGTERM, &action, &m_previous) != 0) {
        Logger(Logger::Error) << Q_FUNC_INFO << " no SIGTERM handler: " << std::strerror(errno);
        closeSockets();
        return;
    }
    m_notifier = new QSocketNotifier(s_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::onReadable);
}

TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    ::sigaction(SIGTERM, &m_previous, nullptr);
    delete m_notifier;
    closeSockets();
}

// Only async-signal-safe calls here.
void TerminationSignal::handle(int)
{
    // errno is saved because write() may change it under the interrupted code.
    const int saved = errno;
    const char byte = 1;
    // The result is ignored: if the socket is full, bytes are already pending, so the event loop
    // wakes anyway.
    [[maybe_unused]] const ssize_t written = ::write(s_sockets[0], &byte, 1);
    errno = saved;
}

void TerminationSignal::onReadable()
{
    char bytes[64];
    // Drains every pending byte, so several signals arriving together give one emission per
    // wakeup.
    while (::read(s_sockets[1], bytes, sizeof bytes) > 0) {
    }
    Logger(Logger::Warning) << "SIGTERM received: the program quits";
    Q_EMIT received();
}

} // namespace Corvane::Sentrel
