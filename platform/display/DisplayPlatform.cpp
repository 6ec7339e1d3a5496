/*
 * Decides, before the application object exists, which Qt platforms to hand over. It reads the
 * list Qt would use (argv, else QT_QPA_PLATFORM, else the session type), rewrites it for the kind
 * of program, and has PlatformLook check each platform in turn. prepare() chains
 * takePlatformArgument, qtPlatformOrder, orderFor and platformsToTry, writes the platforms left to
 * QT_QPA_PLATFORM, and keeps the connection the look opened in s_display until releaseDisplay()
 * closes it. The other public functions work only on their arguments.
 */
#include "display/DisplayPlatform.h"

#include "display/PlatformLook.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>

namespace Corvane::Display {

namespace {

// The display prepare() opened, until the application has opened its own.
xcb_connection_t* s_display = nullptr;

const QString X11_PLATFORM = QStringLiteral("xcb");
const QString WAYLAND_PLATFORM = QStringLiteral("wayland");

// Qt reads "--platform" as "-platform".
bool isPlatformOption(QByteArrayView argument)
{
    // Drops one dash, so "--platform" compares as "-platform".
    if (argument.startsWith("--"))
        argument = argument.sliced(1);
    return argument == "-platform";
}

// The platform list argv gives, and argv without the options that give it
// (each with its value, as Qt itself takes them out).
QString takePlatformArgument(int& argc, char** argv)
{
    QString platform;
    // Starts at 1, so argv[0], the program name, stays in place.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (isPlatformOption(argv[i])) {
            // A trailing option with no value is dropped by itself and leaves platform as it was.
            // For example, "app -platform xcb -v" becomes argc 2 and argv {"app", "-v", nullptr}.
            if (i + 1 < argc)
                platform = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    // kept never exceeds the original argc, and argv[argc] exists as the list's terminator, so
    // this write stays inside argv.
    argv[argc] = nullptr;
    return platform;
}

} // namespace

QStringList DisplayPlatform::qtPlatformOrder(const QString& requested, const QString& sessionType)
{
    if (!requested.isEmpty())
        return requested.split(u';', Qt::SkipEmptyParts);
    if (sessionType == QLatin1String("wayland"))
        return {WAYLAND_PLATFORM, X11_PLATFORM};
    return {X11_PLATFORM};
}

QString DisplayPlatform::platformArgument(const QStringList& arguments)
{
    QString platform;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The ++i in the condition skips the option's value, and a later option replaces an
        // earlier one.
        if (isPlatformOption(arguments.at(i).toLocal8Bit()) && ++i < arguments.size())
            platform = arguments.at(i);
    }
    return platform;
}

DisplayPlatform::Kind DisplayPlatform::kindOf(const QString& platform)
{
    // Only the name before ':' counts, in lower case. For example, "wayland-egl:x" is Wayland, and
    // "XCB" is X11.
    const QString name = platform.section(u':', 0, 0).toLower();
    if (name == X11_PLATFORM)
        return Kind::X11;
    if (name.startsWith(WAYLAND_PLATFORM))
        return Kind::Wayland;
    return Kind::Other;
}

QStringList DisplayPlatform::orderFor(Program program, const QStringList& order)
{
    if (program == Program::Native)
        return order;
    QStringList mapped;
    bool hasX11 = false;
    for (const QString& platform : order) {
        // Both X11 and Wayland count here, since an X11-only program runs Wayland through
        // XWayland. Only the first of them is kept: {"wayland", "xcb", "offscreen"} gives {"xcb",
        // "offscreen"}.
        const bool x11 = kindOf(platform) != Kind::Other;
        if (x11 && hasX11)
            continue;
        hasX11 = hasX11 || x11;
        mapped.append(kindOf(platform) == Kind::Wayland ? X11_PLATFORM : platform);
    }
    return mapped;
}

QStringList DisplayPlatform::platformsToTry(const QStringList& order, const std::function<Look(const QString&)>& look)
{
    QStringList kept;
    for (const QString& platform : order) {
        const Look found = look(platform);
        // Unknown platforms are kept, but they do not end the list.
        if (found == Look::Fails || found == Look::Missing)
            continue;
        kept.append(platform);
        // For example, from {"xcb", "offscreen"}, xcb serving gives {"xcb"}, while xcb failing
        // gives {"offscreen"}.
        if (found == Look::Serves)
            break;
    }
    return kept;
}

void DisplayPlatform::releaseDisplay()
{
    if (s_display)
        xcb_disconnect(s_display);
    s_display = nullptr;
}

bool DisplayPlatform::prepare(Program program, const QString& programName, int& argc, char** argv)
{
    const QString argument = takePlatformArgument(argc, argv);
    // A platform from argv takes precedence over the environment, as it does in Qt.
    const QString requested = argument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : argument;
    const QStringList order = qtPlatformOrder(requested, qEnvironmentVariable("XDG_SESSION_TYPE"));
    PlatformLook looks(programName);
    const QStringList platforms =
        platformsToTry(orderFor(program, order), [&looks](const QString& platform) { return looks.look(platform); });
    if (platforms.isEmpty()) {
        // No platform is left to try, and the look's own line says why.
        std::fprintf(stderr, "%s\n", qPrintable(looks.failureLine()));
        return false;
    }
    // Qt is given no platform that was seen to fail: it would fall back
    // from it to the next, the last one unchecked.
    if (platforms != order || !argument.isEmpty())
        qputenv("QT_QPA_PLATFORM", platforms.join(u';').toLocal8Bit());
    // The display stays open until releaseDisplay(), so that the X server does not reset before
    // the application connects.
    s_display = looks.takeConnection();
    return true;
}

} // namespace Corvane::Display
