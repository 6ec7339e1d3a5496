#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Corvane::Display {

// Chooses the window system platform before a program's application object
// exists, having looked within a bound at the displays Qt would open
// (DisplayCheck for X11, WaylandCheck for Wayland): a display that cannot
// serve ends the start with one line on standard error and exit code 1
// instead of Qt's abort or a hang, whichever platforms Qt is given and in
// whatever order. Qt tries its platforms in turn and falls back to the next
// when one fails, the last one unchecked; so the program hands Qt only the
// platforms that were not seen to fail, up to the first that serves.
class DisplayPlatform
{
public:
    // X11Only: the program's windows need X11 (Sentrel's click-through
    // shapes), on a Wayland session through XWayland. Native: the program
    // runs where Qt puts it, native Wayland included.
    enum class Program { X11Only, Native };
    enum class Kind { X11, Wayland, Other };
    // What a look at one platform before Qt tries it found: its display
    // serves, it cannot serve, Qt lacks the platform, or Qt has it and
    // whether it serves shows only when Qt tries it (offscreen, vnc, ...).
    enum class Look { Serves, Fails, Missing, Unknown };

    // The platforms Qt 6.4 tries in turn, each "name[:arguments]" as
    // given: the command line's or else QT_QPA_PLATFORM's list when set
    // (requested); else, by the session type (XDG_SESSION_TYPE), Wayland and
    // then X11 on a Wayland session and X11 on any other.
    static QStringList qtPlatformOrder(const QString& requested, const QString& sessionType);
    // The platform list the command line gives Qt as Qt 6.4 reads it: the
    // value after the last "-platform" (or "--platform"); empty when none.
    static QString platformArgument(const QStringList& arguments);
    static Kind kindOf(const QString& platform);
    // order as program runs it: for an X11-only program a Wayland platform
    // means X11 (XWayland), each platform once.
    static QStringList orderFor(Program program, const QStringList& order);
    // The platforms of order worth handing to Qt: those look finds failing
    // or missing left out, none after the first whose display serves (not
    // looked at). Empty when none is left.
    static QStringList platformsToTry(const QStringList& order, const std::function<Look(const QString&)>& look);

    // Applies the choice to the environment, having opened the display the
    // program is to run on; false, after saying why on standard error in
    // one line naming programName, when the program cannot run. A platform
    // the command line asks for is taken out of argv (Qt would prefer it to
    // the environment) and checked as QT_QPA_PLATFORM would be.
    static bool prepare(Program program, const QString& programName, int& argc, char** argv);
    // Closes the display prepare() opened, once the application has opened
    // its own: an X server whose last client leaves resets itself, and
    // drops a client that connects meanwhile.
    static void releaseDisplay();
};

} // namespace Corvane::Display
