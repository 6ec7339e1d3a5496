#include "DisplayCase.h"

namespace {

constexpr int FIRST_NUMBER = 190;

} // namespace

int DisplayCase::firstNumber()
{
    bool ok = false;
    const int number = qEnvironmentVariableIntValue("CORVANE_TEST_DISPLAY", &ok);
    return ok ? number : FIRST_NUMBER;
}

DisplayCase::DisplayCase(Kind kind)
{
    using Transport = FakeDisplay::Transport;
    using Answer = FakeDisplay::Answer;
    const int number = FakeDisplay::freeNumber(firstNumber());
    switch (kind) {
    case NotSet:
        break;
    case NotADisplayName:
        m_display = "no display here";
        break;
    case NoServer:
        m_display = ":" + QByteArray::number(number);
        break;
    case ClosedTcpPort:
        m_display = "127.0.0.1:" + QByteArray::number(number);
        break;
    case SilentTcp:
    case SilentUnixSocket:
    case JunkTcp:
    case JunkUnixSocket:
        m_listener = std::make_unique<FakeDisplay>(kind == SilentTcp || kind == JunkTcp ? Transport::Tcp : Transport::Unix,
                                                   kind == SilentTcp || kind == SilentUnixSocket ? Answer::Nothing
                                                                                                 : Answer::Junk,
                                                   number);
        m_ready = m_listener->isListening();
        m_display = m_listener->displayName();
        break;
    case StoppedServer:
    case MissingScreen:
    case Working:
        m_server = std::make_unique<XvfbServer>(number);
        m_ready = m_server->isRunning();
        m_display = m_server->displayName();
        if (kind == StoppedServer)
            m_server->stop();
        if (kind == MissingScreen)
            m_display += ".3";
        break;
    }
}
