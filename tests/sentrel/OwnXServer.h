#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>

#include <cstdio>
#include <cstdlib>


#include <unistd.h>

// A test that plays a window manager or a compositing manager (it takes
// their selections, redirects the root's maps, publishes their properties)
// would take over the one running on the display it was given: run by hand
// on a developer's desktop, openbox gave up its screen to it and exited.
// Such a test runs on an X server of its own instead: unless it runs on
// the one run-on-x11.sh started for it, or on no window system at all
// (QT_QPA_PLATFORM offscreen or minimal), it starts again through
// run-on-x11.sh, without a window manager.
namespace OwnXServer {

inline bool usesNoWindowSystem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.startsWith("offscreen") || platform.startsWith("minimal");
}

inline bool runsOnItsOwnServer()
{
    const QByteArray own = qgetenv("CORVANE_TEST_OWN_X_SERVER");
    return !own.isEmpty() && own == qgetenv("DISPLAY");
}

// Returns when the program may go on where it is; else it is replaced by
// run-on-x11.sh running it anew with the same arguments. Called from the
// test's initMain(), before the application connects to a display.
inline void ensure(const char* runOnX11)
{
    if (usesNoWindowSystem() || runsOnItsOwnServer())
        return;
    QFile commandLine(QStringLiteral("/proc/self/cmdline"));
    QByteArrayList given;
    if (commandLine.open(QIODevice::ReadOnly))
        given = commandLine.readAll().split('\0');
    if (!given.isEmpty() && given.last().isEmpty())
        given.removeLast();
    const QByteArray program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toLocal8Bit();
    QByteArrayList arguments{runOnX11, "none", "none", program};
    arguments.append(given.mid(1));
    QList<char*> pointers;
    for (QByteArray& argument : arguments)
        pointers.append(argument.data());
    pointers.append(nullptr);
    std::fprintf(stderr, "Plays a window manager: runs on an X server of its own (%s)\n", runOnX11);
    std::fflush(stderr);
    ::execv(runOnX11, pointers.data());
    std::perror(runOnX11);
    std::exit(1);
}

} // namespace OwnXServer
