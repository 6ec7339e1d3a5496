#include "app/DisplayPlatform.h"

#include <QtGlobal>

#include <cstdio>

namespace Corvane::Sentrel {

DisplayPlatform::Choice DisplayPlatform::choose(const QString& requested, bool hasX11Display, bool hasWaylandDisplay)
{
    const bool wayland = requested.startsWith(QLatin1String("wayland"));
    if (!requested.isEmpty() && !wayland)
        return Choice::Keep;
    if (hasX11Display)
        return Choice::UseX11;
    return wayland || hasWaylandDisplay ? Choice::NoX11 : Choice::Keep;
}

bool DisplayPlatform::prepare()
{
    switch (choose(qEnvironmentVariable("QT_QPA_PLATFORM"), !qEnvironmentVariableIsEmpty("DISPLAY"),
                   !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
    case Choice::Keep:
        return true;
    case Choice::UseX11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    case Choice::NoX11:
        std::fputs("Sentrel needs an X11 display: on a Wayland session it runs through XWayland, "
                   "and DISPLAY is not set.\n",
                   stderr);
        return false;
    }
    return true;
}

} // namespace Corvane::Sentrel
