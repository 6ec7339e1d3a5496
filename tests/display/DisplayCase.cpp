/*
 * Sets up one display case per Kind for a test. It first picks a free display number, which an
 * environment variable can move. It then leaves DISPLAY unset, gives it a bad or unreachable name,
 * starts a FakeDisplay listener, starts an Xvfb server, or starts an Xvfb server plus two
 * authority files holding different cookies. m_ready records whether setup worked, and the helpers
 * are owned by unique_ptr so they live exactly as long as the case.
 */
#include "DisplayCase.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int FIRST_NUMBER = 190;
// xauth gets up to 30 seconds to finish; a timeout counts as failure.
constexpr int XAUTH_WAIT_MS = 30000;

// Writes an authority file holding cookie for display, as xauth does.
bool writeAuthority(const QString& file, const QByteArray& display, const QString& cookie)
{
    // Without xauth on the PATH the WrongCookie case reports not ready instead of failing
    // outright.
    const QString xauth = QStandardPaths::findExecutable(QStringLiteral("xauth"));
    if (xauth.isEmpty())
        return false;
    QProcess process;
    process.start(xauth, {QStringLiteral("-q"), QStringLiteral("-f"), file, QStringLiteral("add"),
                          QString::fromLatin1(display), QStringLiteral("."), cookie});
    return process.waitForFinished(XAUTH_WAIT_MS) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

} // namespace

int DisplayCase::firstNumber()
{
    bool ok = false;
    // ok stays false when the variable is unset or not an integer, so the search starts at
    // FIRST_NUMBER; with CORVANE_TEST_DISPLAY=250 it starts at 250.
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
        // The Tcp kinds pick Transport::Tcp and the others Unix; the Silent kinds pick
        // Answer::Nothing and the Junk kinds Answer::Junk.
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
        // The name is taken while the server runs, so DISPLAY names a server that has since gone.
        if (kind == StoppedServer)
            m_server->stop();
        // A screen suffix is added, so :190 becomes :190.3.
        if (kind == MissingScreen)
            m_display += ".3";
        break;
    case WrongCookie: {
        m_authorities = std::make_unique<QTemporaryDir>();
        const QByteArray named = ":" + QByteArray::number(number);
        const QString server = m_authorities->filePath(QStringLiteral("server"));
        // The server's file and the client's file get different cookies for the same :number.
        // Because of short-circuiting, the client's file is written only if the server's was.
        m_ready = writeAuthority(server, named, QStringLiteral("0123456789abcdef0123456789abcdef"))
                  && writeAuthority(authority(), named, QStringLiteral("fedcba9876543210fedcba9876543210"));
        if (!m_ready)
            break;
        m_server = std::make_unique<XvfbServer>(number, server);
        // The authority entries are keyed to :number, so the server must have taken exactly that
        // number.
        m_ready = m_server->isRunning() && m_server->number() == number;
        m_display = m_server->displayName();
        break;
    }
    }
}

QString DisplayCase::authority() const
{
    // Only WrongCookie creates the folder, so every other kind yields an empty string.
    return m_authorities ? m_authorities->filePath(QStringLiteral("client")) : QString();
}
