#pragma once

#include <QByteArray>
#include <QProcess>

// An X server of the test's own (Xvfb) on a display number that nothing
// else uses, from first on; it can be stopped (SIGSTOP) as a frozen server
// is, and is resumed and ended with the test. Given an authority file, it
// lets in only clients with a cookie of that file.
class XvfbServer
{
public:
    explicit XvfbServer(int first, const QString& authorityFile = QString());
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    static bool isInstalled();
    // Whether the server accepts connections.
    bool isRunning() const { return m_number >= 0; }
    int number() const { return m_number; }
    // ":<number>".
    QByteArray displayName() const;

    void stop();
    void resume();

private:
    QProcess m_server;
    int m_number = -1;
    bool m_stopped = false;
};
