#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace Corvane::Display {

// Looks, within a bound of time, whether a Wayland compositor serves the
// display that WAYLAND_DISPLAY names, before Qt's Wayland platform opens
// it: that platform fails on a socket that nothing serves (a stale
// WAYLAND_DISPLAY) and waits for ever on a compositor that accepts the
// connection and never answers. The look connects to the compositor's
// socket and makes one round trip of the Wayland protocol (a sync request
// and its done event), as every Wayland client does first.
class WaylandCheck
{
public:
    WaylandCheck() = delete;

    enum class Failure {
        None,
        NoRuntimeFolder, // a socket name without XDG_RUNTIME_DIR to find it in
        NoCompositor,    // nothing accepts the connection
        NoAnswer,        // accepted, but no Wayland answer within the bound
    };

    // The display's name: WAYLAND_DISPLAY, or libwayland's default
    // "wayland-0" when that is not set.
    static QByteArray displayName(const QByteArray& waylandDisplay);
    // Its socket as libwayland finds it: an absolute path as it is, else the
    // name in the runtime folder (empty when there is none).
    static QString socketPath(const QByteArray& waylandDisplay, const QString& runtimeFolder);

    // Makes one round trip with the compositor on socketPath within bound.
    static Failure open(const QString& socketPath, std::chrono::milliseconds bound);

    // The one line that tells why program cannot start on the display
    // waylandDisplay (WAYLAND_DISPLAY's value, empty when not set) names.
    static QString message(Failure failure, const QString& program, const QByteArray& waylandDisplay,
                           std::chrono::milliseconds bound);
};

} // namespace Corvane::Display
