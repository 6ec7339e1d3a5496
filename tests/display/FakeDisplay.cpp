#include "FakeDisplay.h"

#include <QFile>
#include <QList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

QByteArray socketPath(int number)
{
    return "/tmp/.X11-unix/X" + QByteArray::number(number);
}

sockaddr_in tcpAddress(int number)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(6000 + number));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

sockaddr_un unixAddress(const QByteArray& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.constData(), size_t(path.size()));
    return address;
}

bool abstractSocketAnswers(int number)
{
    const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
    const QByteArray path = socketPath(number);
    const sockaddr_un address = unixAddress(path, true);
    const bool answers = ::connect(probe, reinterpret_cast<const sockaddr*>(&address),
                                   socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(path.size())))
                         == 0;
    close(probe);
    return answers;
}

bool tcpPortFree(int number)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = tcpAddress(number);
    const bool free = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return free;
}

// Something that is not an X server: the first bytes of a web server's
// refusal, over and over.
QByteArray junk()
{
    const QByteArray line = "HTTP/1.1 400 Bad Request\r\nContent-Type: text/html\r\n\r\n<html>Bad Request</html>\r\n";
    QByteArray text;
    while (text.size() < 8192)
        text += line;
    return text.left(8192);
}

} // namespace

FakeDisplay::FakeDisplay(Transport transport, Answer answer, int number)
    : m_transport(transport)
    , m_answer(answer)
    , m_number(number)
{
    const int on = 1;
    if (transport == Transport::Tcp) {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const sockaddr_in address = tcpAddress(number);
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(m_listener);
            m_listener = -1;
        }
    } else {
        mkdir("/tmp/.X11-unix", 01777);
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = unixAddress(socketPath(number), false);
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(m_listener);
            m_listener = -1;
        }
    }
    if (m_listener < 0 || listen(m_listener, 16) != 0 || pipe2(m_wake, O_CLOEXEC) != 0)
        return;
    m_thread = std::thread(&FakeDisplay::serve, this);
}

FakeDisplay::~FakeDisplay()
{
    if (m_thread.joinable()) {
        const char stop = 's';
        (void)!write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    for (int descriptor : {m_listener, m_wake[0], m_wake[1]})
        if (descriptor >= 0)
            close(descriptor);
    if (m_transport == Transport::Unix && m_listener >= 0)
        unlink(socketPath(m_number).constData());
}

QByteArray FakeDisplay::displayName() const
{
    return (m_transport == Transport::Tcp ? "127.0.0.1:" : ":") + QByteArray::number(m_number);
}

int FakeDisplay::freeNumber(int first)
{
    for (int number = first;; ++number) {
        if (QFile::exists(QString::fromLatin1(socketPath(number)))
            || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        if (!abstractSocketAnswers(number) && tcpPortFree(number))
            return number;
    }
}

void FakeDisplay::serve()
{
    QList<int> accepted;
    const QByteArray answer = m_answer == Answer::Junk ? junk() : QByteArray();
    for (;;) {
        pollfd watched[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(watched, 2, -1) < 0)
            continue;
        if (watched[1].revents != 0)
            break;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // The connection stays open, whatever comes, until the listener goes.
        if (!answer.isEmpty())
            (void)!write(client, answer.constData(), size_t(answer.size()));
        accepted.append(client);
    }
    for (int client : std::as_const(accepted))
        close(client);
}
