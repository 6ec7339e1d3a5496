/*
 * Decides, for each platform name Qt would try, whether that platform can serve before Qt itself
 * tries it. X11 and Wayland get a real look at their display; any other name gets only a check
 * that Qt has a plugin declaring it. Each display look runs at most once and keeps its result, and
 * the X11 connection it opens stays with this object until takeConnection hands it over. Display
 * failures and missing platforms are gathered in two separate lists, which failureLine turns into
 * one line with the failures first.
 */
#include "display/PlatformLook.h"

#include "display/DisplayCheck.h"
#include "display/WaylandCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace Corvane::Display {

using Look = DisplayPlatform::Look;

// The bound is read once, so every look and every message made by this object uses the same time.
PlatformLook::PlatformLook(const QString& programName)
    : m_program(programName)
    , m_bound(DisplayCheck::bound())
{
}

PlatformLook::~PlatformLook()
{
    // Only a connection that takeConnection has not handed over is still here to close.
    if (m_connection)
        xcb_disconnect(m_connection);
}

Look PlatformLook::look(const QString& platform)
{
    // X11 and Wayland are looked at; every other kind gets only the plugin check below.
    switch (DisplayPlatform::kindOf(platform)) {
    case DisplayPlatform::Kind::X11:
        return lookAtX11();
    case DisplayPlatform::Kind::Wayland:
        return lookAtWayland();
    case DisplayPlatform::Kind::Other:
        break;
    }
    // Whether another platform (offscreen, vnc, eglfs, ...) serves shows only
    // when Qt tries it.
    const QString name = platform.section(u':', 0, 0).toLower();
    // The name is the text before the first colon, lowered: "VNC:size=800x600" looks for a plugin
    // that declares "vnc".
    if (hasPlugin(name))
        return Look::Unknown;
    m_missing.append(QStringLiteral("%1 cannot start on the platform \"%2\": Qt has no such platform.").arg(m_program, name));
    return Look::Missing;
}

Look PlatformLook::lookAtX11()
{
    // A second look returns the first result and leaves m_connection as it is, so one display is
    // never opened twice.
    if (m_x11Looked)
        return m_x11;
    m_x11Looked = true;
    const QByteArray display = qgetenv("DISPLAY");
    // Whatever connection the outcome carries is kept: the destructor disconnects it, or
    // takeConnection gives it away.
    const DisplayCheck::Outcome outcome = DisplayCheck::open(display, m_bound, DisplayCheck::Refusal::Kept);
    m_connection = outcome.connection;
    // Only Failure::None serves; any other outcome also records DisplayCheck's message.
    m_x11 = outcome.failure == DisplayCheck::Failure::None ? Look::Serves : Look::Fails;
    if (m_x11 == Look::Fails)
        m_failures.append(DisplayCheck::message(outcome, m_program, display, m_bound));
    return m_x11;
}

Look PlatformLook::lookAtWayland()
{
    if (m_waylandLooked)
        return m_wayland;
    m_waylandLooked = true;
    // A missing plugin goes to m_missing, not m_failures, so failureLine tells it only when no
    // display failed.
    if (!hasPlugin(QStringLiteral("wayland"))) {
        m_missing.append(QStringLiteral("%1 cannot run on Wayland: Qt's Wayland platform is not installed (Debian "
                                        "package qt6-wayland).")
                             .arg(m_program));
        m_wayland = Look::Missing;
        return m_wayland;
    }
    // A compositor that started the program hands it a connected socket;
    // that one is Qt's to use, not to be tried first.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        // A handed-over socket counts as serving without any connection attempt.
        m_wayland = Look::Serves;
        return m_wayland;
    }
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    // socketPath is empty when the name is relative and XDG_RUNTIME_DIR is not set, and open then
    // gives NoRuntimeFolder.
    const WaylandCheck::Failure failure =
        WaylandCheck::open(WaylandCheck::socketPath(display, qEnvironmentVariable("XDG_RUNTIME_DIR")), m_bound);
    m_wayland = failure == WaylandCheck::Failure::None ? Look::Serves : Look::Fails;
    if (m_wayland == Look::Fails)
        m_failures.append(WaylandCheck::message(failure, m_program, display, m_bound));
    return m_wayland;
}

// Qt finds a platform by the names its plugin declares (read from the
// plugin's file without loading it), in the plugin folders it searches.
bool PlatformLook::hasPlugin(const QString& name)
{
    // An empty set means no scan has run yet; when a scan finds no names at all, the next call
    // scans again.
    if (m_platformNames.isEmpty()) {
        // Folders from QT_QPA_PLATFORM_PLUGIN_PATH come first, then the "platforms" folder under
        // each of Qt's library paths.
        QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
        for (const QString& folder : QCoreApplication::libraryPaths())
            folders.append(folder + QStringLiteral("/platforms"));
        for (const QString& folder : std::as_const(folders)) {
            for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
                const QJsonObject data = QPluginLoader(file.absoluteFilePath()).metaData();
                // Keys are lowered so that matching ignores case; callers pass lowered names.
                for (const QJsonValue key : data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                    m_platformNames.insert(key.toString().toLower());
            }
        }
    }
    return m_platformNames.contains(name);
}

QString PlatformLook::failureLine() const
{
    // What a display said outweighs a missing platform, as the header promises.
    if (!m_failures.isEmpty())
        return m_failures.join(u' ');
    if (!m_missing.isEmpty())
        return m_missing.join(u' ');
    // Reached only when no look recorded anything.
    return QStringLiteral("%1 cannot start: QT_QPA_PLATFORM names no window system platform.").arg(m_program);
}

xcb_connection_t* PlatformLook::takeConnection()
{
    // Leaving nullptr behind keeps the destructor from disconnecting what the caller now owns.
    return std::exchange(m_connection, nullptr);
}

} // namespace Corvane::Display
