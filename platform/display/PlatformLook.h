#pragma once

#include "display/DisplayPlatform.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>

#include <xcb/xcb.h>

namespace Corvane::Display {

// Looks at the platforms of one program's start before Qt tries them, as
// DisplayPlatform walks Qt's order: the X11 display DISPLAY names (opened
// once, kept open for the program), the Wayland display WAYLAND_DISPLAY
// names, whether Qt has the platform at all. Remembers why each display
// that was looked at cannot serve, and each platform Qt lacks.
class PlatformLook
{
public:
    explicit PlatformLook(const QString& programName);
    ~PlatformLook();
    PlatformLook(const PlatformLook&) = delete;
    PlatformLook& operator=(const PlatformLook&) = delete;

    DisplayPlatform::Look look(const QString& platform);

    // The one line that says why the program cannot start: what each display
    // it looked at said, in the order looked at; a missing platform only
    // when no display was looked at.
    QString failureLine() const;
    // The open X11 display, now the caller's (nullptr when none was opened).
    xcb_connection_t* takeConnection();

private:
    DisplayPlatform::Look lookAtX11();
    DisplayPlatform::Look lookAtWayland();
    bool hasPlugin(const QString& name);

    QString m_program;
    std::chrono::milliseconds m_bound;
    bool m_x11Looked = false;
    DisplayPlatform::Look m_x11 = DisplayPlatform::Look::Unknown;
    xcb_connection_t* m_connection = nullptr;
    bool m_waylandLooked = false;
    DisplayPlatform::Look m_wayland = DisplayPlatform::Look::Unknown;
    QStringList m_failures;
    QStringList m_missing;
    QSet<QString> m_platformNames;
};

} // namespace Corvane::Display
