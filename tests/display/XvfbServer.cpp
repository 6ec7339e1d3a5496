/*
 * Starts Xvfb as a child process on the first free display number from a given one, and counts it
 * as running only once the server writes that number back through a pipe on descriptor 3; until
 * then number() stays -1. stop() and resume() send SIGSTOP and SIGCONT to the child and track
 * whether it is stopped, and the destructor resumes a stopped server before sending SIGTERM, which
 * a stopped process does not act on until it is continued.
 */
#include "XvfbServer.h"

#include "FakeDisplay.h"

#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

bool XvfbServer::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

// Returns early, leaving m_number at -1, when Xvfb is not found or the pipe cannot be made.
XvfbServer::XvfbServer(int first, const QString& authorityFile)
{
    if (!isInstalled())
        return;
    const int number = FakeDisplay::freeNumber(first);
    // The server writes its display number to descriptor 3 once it accepts
    // connections. It does not reset when its last client leaves, as a
    // session's server has clients that stay: a reset drops whoever
    // connects meanwhile.
    int ready[2];
    if (pipe(ready) != 0)
        return;
    // Runs in the child between fork and exec, placing the pipe's write end on descriptor 3 for
    // "-displayfd 3"; the reference capture holds because start() is called within this scope.
    m_server.setChildProcessModifier([&ready] { dup2(ready[1], 3); });
    QStringList arguments{QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"), QStringLiteral("3"),
                          QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")};
    if (!authorityFile.isEmpty())
        arguments << QStringLiteral("-auth") << authorityFile;
    m_server.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")), arguments);
    // With the parent's write end closed, readLine() meets end of file if the server exits without
    // writing, instead of waiting forever.
    close(ready[1]);
    QFile said;
    if (m_server.waitForStarted() && said.open(ready[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // Only an exact match counts: for number 42 the server writes "42\n", which trimmed equals
        // "42".
        if (said.readLine().trimmed() == QByteArray::number(number))
            m_number = number;
    } else {
        // The read end was not handed to a QFile, so it is closed here.
        close(ready[0]);
    }
}

XvfbServer::~XvfbServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    resume();
    m_server.terminate();
    // Escalates to SIGKILL after 10 s, then waits again so the child is reaped before the QProcess
    // goes.
    if (!m_server.waitForFinished(10000))
        m_server.kill();
    m_server.waitForFinished(10000);
}

QByteArray XvfbServer::displayName() const
{
    return ":" + QByteArray::number(m_number);
}

void XvfbServer::stop()
{
    ::kill(pid_t(m_server.processId()), SIGSTOP);
    m_stopped = true;
}

void XvfbServer::resume()
{
    // SIGCONT is sent only after a stop(), so resume() on a running server sends nothing.
    if (m_stopped)
        ::kill(pid_t(m_server.processId()), SIGCONT);
    m_stopped = false;
}
