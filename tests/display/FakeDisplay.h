#pragma once

#include <QByteArray>

#include <atomic>
#include <thread>

// A listener where an X server would be, that is not one: it accepts every
// connection and then says nothing, answers with 8 KB that are not the X
// protocol, or answers the connection's setup as an X server with one
// screen would and then nothing more (a server that stops once the client
// is connected). On TCP (127.0.0.1, port 6000 + number) or on the UNIX socket
// of display number, served from a thread of its own so that the test may
// block on the connection meanwhile.
class FakeDisplay
{
public:
    enum class Transport { Tcp, Unix };
    enum class Answer { Nothing, Junk, SetupOnly };

    FakeDisplay(Transport transport, Answer answer, int number);
    ~FakeDisplay();
    FakeDisplay(const FakeDisplay&) = delete;
    FakeDisplay& operator=(const FakeDisplay&) = delete;

    bool isListening() const { return m_listener >= 0; }
    // The DISPLAY that names it.
    QByteArray displayName() const;

    // A display number from first on that nothing serves: no socket, no
    // lock file, no TCP listener.
    static int freeNumber(int first);

private:
    void serve();

    Transport m_transport;
    Answer m_answer;
    int m_number;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};
