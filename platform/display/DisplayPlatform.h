#pragma once

#include <QString>

namespace Corvane::Display {

// Chooses the window system platform before a program's application object
// exists, and opens the X11 display it is to run on within a bound
// (DisplayCheck): a display that cannot serve ends the start with one line
// on standard error and exit code 1 instead of Qt's abort or a hang. Other
// platforms (offscreen) are kept.
class DisplayPlatform
{
public:
    // X11Only: the program's windows need X11 (Sentrel's click-through
    // shapes), on a Wayland session through XWayland. Native: the program
    // runs where Qt puts it, native Wayland included.
    enum class Program { X11Only, Native };
    enum class Choice { Keep, UseX11, NoX11 };

    // requested: QT_QPA_PLATFORM; whether DISPLAY is set. For an X11-only
    // program.
    static Choice choose(const QString& requested, bool hasX11Display);
    // Whether Qt opens an X11 display for a program that runs where Qt puts
    // it: requested, QT_QPA_PLATFORM; waylandFirst, whether the session
    // leads Qt to Wayland (it falls back to X11 when that fails).
    static bool qtOpensX11(const QString& requested, bool waylandFirst);

    // Applies the choice to the environment, having opened the display the
    // program is to run on; false, after saying why on standard error in
    // one line naming programName, when the program cannot run.
    static bool prepare(Program program, const QString& programName);
    // Closes the display prepare() opened, once the application has opened
    // its own: an X server whose last client leaves resets itself, and
    // drops a client that connects meanwhile.
    static void releaseDisplay();

private:
    // The session is Wayland, Qt's Wayland platform is installed and Qt
    // picks it first (it does not on GNOME).
    static bool waylandSessionFirst();
};

} // namespace Corvane::Display
