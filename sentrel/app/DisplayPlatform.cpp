/*
 * Chooses the Qt platform from QT_QPA_PLATFORM and DISPLAY, and holds an X11 connection in
 * s_display from prepare() until releaseDisplay(). prepare() calls choose(), opens the display
 * whenever the program will run on X11, and only then rewrites the environment.
 */
#include "app/DisplayPlatform.h"

#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>

namespace Corvane::Sentrel {

namespace {

// The display prepare() opened, until the application has opened its own.
xcb_connection_t* s_display = nullptr;

} // namespace

// Examples: "offscreen" gives Keep; "wayland-egl" with DISPLAY gives UseX11; "xcb" with DISPLAY
// gives Keep; "xcb" or an empty value without DISPLAY gives NoX11.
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

bool DisplayPlatform::openDisplay()
{
    // A null name makes xcb use DISPLAY; a failed connection still has to be disconnected.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    s_display = connection;
    return true;
}

void DisplayPlatform::releaseDisplay()
{
    if (s_display)
        xcb_disconnect(s_display);
    s_display = nullptr;
}

bool DisplayPlatform::prepare()
{
    const QString requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    const Choice choice = choose(requested, !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (choice == Choice::NoX11) {
        std::fputs("Sentrel needs an X11 display, and DISPLAY is not set (on a Wayland session it runs "
                   "through XWayland).\n",
                   stderr);
        return false;
    }
    // Keep with an explicit "xcb" still runs on X11, so the display is opened for it too.
    const bool onX11 = choice == Choice::UseX11 || requested == QLatin1String("xcb");
    if (onX11 && !openDisplay()) {
        std::fprintf(stderr, "Sentrel cannot open the X11 display \"%s\" that DISPLAY names: no X server there lets it "
                             "connect.\n",
                     qgetenv("DISPLAY").constData());
        return false;
    }
    // Only UseX11 rewrites the environment, and only after the display has opened.
    if (choice == Choice::UseX11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace Corvane::Sentrel
