#include "display/DisplayPlatform.h"

#include "display/DisplayCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>

namespace Corvane::Display {

namespace {

// The display prepare() opened, until the application has opened its own.
xcb_connection_t* s_display = nullptr;

bool hasWaylandPlugin()
{
    const QStringList folders = QCoreApplication::libraryPaths();
    for (const QString& folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

} // namespace

DisplayPlatform::Choice DisplayPlatform::choose(const QString& requested, bool hasX11Display)
{
    const bool wayland = requested.startsWith(QLatin1String("wayland"));
    const bool x11 = requested == QLatin1String("xcb");
    if (!requested.isEmpty() && !wayland && !x11)
        return Choice::Keep;
    if (hasX11Display)
        return x11 ? Choice::Keep : Choice::UseX11;
    return Choice::NoX11;
}

bool DisplayPlatform::qtOpensX11(const QString& requested, bool waylandFirst)
{
    if (!requested.isEmpty())
        return requested == QLatin1String("xcb");
    return !waylandFirst;
}

bool DisplayPlatform::waylandSessionFirst()
{
    if (qgetenv("XDG_SESSION_TYPE") != "wayland" || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower() + qgetenv("XDG_SESSION_DESKTOP").toLower();
    return !desktops.contains("gnome") && hasWaylandPlugin();
}

void DisplayPlatform::releaseDisplay()
{
    if (s_display)
        xcb_disconnect(s_display);
    s_display = nullptr;
}

bool DisplayPlatform::prepare(Program program, const QString& programName)
{
    const QString requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    bool onX11 = false;
    if (program == Program::X11Only) {
        const Choice choice = choose(requested, !display.isEmpty());
        onX11 = choice != Choice::Keep || requested == QLatin1String("xcb");
        if (choice == Choice::UseX11)
            qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        onX11 = qtOpensX11(requested, waylandSessionFirst());
    }
    if (!onX11)
        return true;
    const std::chrono::milliseconds bound = DisplayCheck::bound();
    const DisplayCheck::Outcome outcome = DisplayCheck::open(display, bound);
    if (outcome.failure != DisplayCheck::Failure::None) {
        std::fprintf(stderr, "%s\n", qPrintable(DisplayCheck::message(outcome, programName, display, bound)));
        return false;
    }
    s_display = outcome.connection;
    return true;
}

} // namespace Corvane::Display
