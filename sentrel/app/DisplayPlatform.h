#pragma once

#include <QString>

namespace Corvane::Sentrel {

// Chooses the window system platform before the application starts. The
// scene windows cover the desktop and let clicks through their transparent
// pixels with an X11 input shape; a Wayland window can neither place itself
// nor be given that shape, and would take every click on the screen. So the
// program runs on X11, through XWayland on a Wayland session, and refuses to
// start without an X11 display (Wayland without XWayland, a text console,
// ssh without forwarding) or with one it cannot open (a stale DISPLAY, no
// server on it) rather than let Qt abort. Other platforms (offscreen) are
// kept.
class DisplayPlatform
{
public:
    enum class Choice { Keep, UseX11, NoX11 };

    // requested: QT_QPA_PLATFORM; whether DISPLAY is set.
    static Choice choose(const QString& requested, bool hasX11Display);
    // Applies the choice to the environment, having opened the display the
    // program is to run on; false, after saying why on standard error, when
    // the program cannot run.
    static bool prepare();
    // Closes the display prepare() opened, once the application has opened
    // its own: an X server whose last client leaves resets itself, and
    // drops a client that connects meanwhile.
    static void releaseDisplay();

private:
    // Opens the X11 display DISPLAY names; false when it does not accept a
    // connection.
    static bool openDisplay();
};

} // namespace Corvane::Sentrel
