#pragma once

#include "FakeDisplay.h"
#include "XvfbServer.h"

#include <QByteArray>
#include <QMetaType>
#include <QTemporaryDir>

#include <memory>

// One way a display may serve or fail to, set up for the time of a test:
// the listener or the X server it needs runs while the case lives.
class DisplayCase
{
public:
    enum Kind {
        NotSet,
        NotADisplayName,
        NoServer,
        ClosedTcpPort,
        SilentTcp,
        SilentUnixSocket,
        JunkTcp,
        JunkUnixSocket,
        StoppedServer,
        MissingScreen,
        WrongCookie,
        Working,
    };

    // Display numbers are taken from FIRST_NUMBER on (CORVANE_TEST_DISPLAY
    // moves them).
    explicit DisplayCase(Kind kind);

    // Whether the case could be set up (the X server cases need Xvfb).
    bool isReady() const { return m_ready; }
    // What DISPLAY holds for it.
    QByteArray display() const { return m_display; }
    // What XAUTHORITY holds for it: a file whose cookie the server does not
    // take (WrongCookie); empty for the others.
    QString authority() const;

    static int firstNumber();

private:

    bool m_ready = true;
    QByteArray m_display;
    std::unique_ptr<FakeDisplay> m_listener;
    std::unique_ptr<XvfbServer> m_server;
    std::unique_ptr<QTemporaryDir> m_authorities;
};

Q_DECLARE_METATYPE(DisplayCase::Kind)
