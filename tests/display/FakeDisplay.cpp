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

// The server's answer to a client's setup request, in the byte order that
// xcb asks for on a little-endian machine (the tests' own): accepted, protocol 11.0, one screen of
// 640 x 480 without depths, no pixmap formats.
QByteArray setupReply()
{
    QByteArray reply;
    auto put = [&reply](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            reply.append(char((value >> (8 * i)) & 0xff));
    };
    const QByteArray vendor = "fake";
    put(1, 1);                // success
    put(0, 1);
    put(11, 2);               // protocol major version
    put(0, 2);                // minor
    put((32 + vendor.size() + 40) / 4, 2);
    put(1, 4);                // release
    put(0x00200000, 4);       // resource id base
    put(0x001fffff, 4);       // resource id mask
    put(0, 4);                // motion buffer size
    put(quint32(vendor.size()), 2);
    put(0xffff, 2);           // largest request
    put(1, 1);                // screens
    put(0, 1);                // pixmap formats
    put(0, 1);                // image byte order: least significant first
    put(0, 1);                // bitmap bit order
    put(32, 1);               // scanline unit
    put(32, 1);               // scanline pad
    put(8, 1);                // first key code
    put(255, 1);              // last key code
    put(0, 4);
    reply += vendor;
    put(0x00000100, 4);       // root window
    put(0x00000020, 4);       // default colour map
    put(0x00ffffff, 4);       // white
    put(0, 4);                // black
    put(0, 4);                // input masks
    put(640, 2);
    put(480, 2);
    put(169, 2);              // millimetres
    put(127, 2);
    put(1, 2);                // colour maps
    put(1, 2);
    put(0x00000021, 4);       // root visual
    put(0, 1);                // backing stores
    put(0, 1);                // save unders
    put(24, 1);               // root depth
    put(0, 1);                // depths
    return reply;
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
    const QByteArray answer = m_answer == Answer::Junk ? junk() : m_answer == Answer::SetupOnly ? setupReply() : QByteArray();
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
