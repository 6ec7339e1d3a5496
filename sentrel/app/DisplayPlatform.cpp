#include "app/DisplayPlatform.h"

#include <QtGlobal>

#include <cstdio>

namespace Corvane::Sentrel {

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

bool DisplayPlatform::prepare()
{
    switch (choose(qEnvironmentVariable("QT_QPA_PLATFORM"), !qEnvironmentVariableIsEmpty("DISPLAY"))) {
    case Choice::Keep:
        return true;
    case Choice::UseX11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    case Choice::NoX11:
        std::fputs("Sentrel needs an X11 display, and DISPLAY is not set (on a Wayland session it runs "
                   "through XWayland).\n",
                   stderr);
        return false;
    }
    return true;
}

} // namespace Corvane::Sentrel
