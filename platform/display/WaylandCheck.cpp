#include "display/WaylandCheck.h"

#include <QDir>
#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Corvane::Display {

namespace {

// The Wayland wire protocol: each message starts with the object's id and a
// word holding the message's size in bytes (upper half) and its opcode.
constexpr uint32_t DISPLAY_OBJECT = 1;
constexpr uint32_t CALLBACK_OBJECT = 2;
constexpr uint32_t SYNC_REQUEST = 0;
constexpr uint32_t DONE_EVENT = 0;
constexpr uint32_t HEADER_SIZE = 8;
// More than a compositor sends before the done event of a client's first
// round trip (nothing but that event and the id's release).
constexpr qsizetype MAX_READ = 64 * 1024;

uint32_t wordAt(const QByteArray& bytes, qsizetype offset)
{
    uint32_t word = 0;
    std::memcpy(&word, bytes.constData() + offset, sizeof word);
    return word;
}

// Whether the events read so far hold the done event of the sync; false
// also for bytes that are not Wayland events.
bool holdsDone(const QByteArray& events, bool* malformed)
{
    qsizetype offset = 0;
    while (events.size() - offset >= qsizetype(HEADER_SIZE)) {
        const uint32_t object = wordAt(events, offset);
        const uint32_t sizeAndOpcode = wordAt(events, offset + 4);
        const uint32_t size = sizeAndOpcode >> 16;
        if (size < HEADER_SIZE || size % 4 != 0) {
            *malformed = true;
            return false;
        }
        if (object == CALLBACK_OBJECT && (sizeAndOpcode & 0xffff) == DONE_EVENT)
            return true;
        offset += size;
    }
    return false;
}

// The connected socket, or -1 with failure set. A compositor that has
// stopped taking connections (its queue of them full) counts as one that
// does not answer.
int connectTo(const QString& socketPath, WaylandCheck::Failure* failure)
{
    *failure = WaylandCheck::Failure::NoCompositor;
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (size_t(path.size()) >= sizeof address.sun_path)
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno == EAGAIN)
            *failure = WaylandCheck::Failure::NoAnswer;
        close(socket);
        return -1;
    }
    *failure = WaylandCheck::Failure::None;
    return socket;
}

// Waits for socket to become ready for events until deadline; false when
// the deadline passes first.
bool waitFor(int socket, short events, std::chrono::steady_clock::time_point deadline)
{
    pollfd wanted{socket, events, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        const int ready = ::poll(&wanted, 1, int(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

WaylandCheck::Failure roundTrip(int socket, std::chrono::steady_clock::time_point deadline)
{
    const std::array<uint32_t, 3> sync{DISPLAY_OBJECT, (12u << 16) | SYNC_REQUEST, CALLBACK_OBJECT};
    if (!waitFor(socket, POLLOUT, deadline)
        || ::send(socket, sync.data(), sizeof sync, MSG_NOSIGNAL) != ssize_t(sizeof sync))
        return WaylandCheck::Failure::NoAnswer;
    QByteArray events;
    char buffer[4096];
    while (events.size() < MAX_READ && waitFor(socket, POLLIN, deadline)) {
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN))
            break;
        if (count > 0)
            events.append(buffer, qsizetype(count));
        bool malformed = false;
        if (holdsDone(events, &malformed))
            return WaylandCheck::Failure::None;
        if (malformed)
            break;
    }
    return WaylandCheck::Failure::NoAnswer;
}

} // namespace

QByteArray WaylandCheck::displayName(const QByteArray& waylandDisplay)
{
    return waylandDisplay.isEmpty() ? QByteArrayLiteral("wayland-0") : waylandDisplay;
}

QString WaylandCheck::socketPath(const QByteArray& waylandDisplay, const QString& runtimeFolder)
{
    const QString name = QFile::decodeName(displayName(waylandDisplay));
    if (QDir::isAbsolutePath(name))
        return name;
    return runtimeFolder.isEmpty() ? QString() : QDir(runtimeFolder).filePath(name);
}

WaylandCheck::Failure WaylandCheck::open(const QString& socketPath, std::chrono::milliseconds bound)
{
    if (socketPath.isEmpty())
        return Failure::NoRuntimeFolder;
    Failure failure = Failure::None;
    const int socket = connectTo(socketPath, &failure);
    if (socket < 0)
        return failure;
    failure = roundTrip(socket, std::chrono::steady_clock::now() + bound);
    close(socket);
    return failure;
}

QString WaylandCheck::message(Failure failure, const QString& program, const QByteArray& waylandDisplay,
                              std::chrono::milliseconds bound)
{
    const QString name = QString::fromLocal8Bit(displayName(waylandDisplay));
    const QString cannotOpen =
        waylandDisplay.isEmpty()
            ? QStringLiteral("%1 cannot open the Wayland display \"%2\" (WAYLAND_DISPLAY is not set): ").arg(program, name)
            : QStringLiteral("%1 cannot open the Wayland display \"%2\" that WAYLAND_DISPLAY names: ").arg(program, name);
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::NoRuntimeFolder:
        return cannotOpen + QStringLiteral("XDG_RUNTIME_DIR, the folder of its socket, is not set.");
    case Failure::NoCompositor:
        return cannotOpen + QStringLiteral("no Wayland compositor there lets it connect.");
    case Failure::NoAnswer:
        return cannotOpen
               + QStringLiteral("no Wayland compositor there answered within %1 s.").arg(double(bound.count()) / 1000.0);
    }
    return {};
}

} // namespace Corvane::Display
