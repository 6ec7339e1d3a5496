/*
 * Tests DisplayPlatform's helpers directly: the order of platforms Qt tries from QT_QPA_PLATFORM
 * and XDG_SESSION_TYPE, the -platform argument, the X11-only order, and the choice of which
 * platforms to hand Qt. It then starts the three built programs against displays that do not serve
 * and checks that each exits with code 1 and exactly one line on standard error. That line is
 * rebuilt per program from the same helpers and from DisplayCheck::message and
 * WaylandCheck::message, and it depends on whether Qt's Wayland plugin is installed. environment()
 * strips the caller's display variables and points the XDG folders into m_home, and startAll()
 * runs all three programs in parallel. A last pair of tests checks that a serving display opens
 * after a stale Wayland and that a refused cookie is reported in one line.
 */
#include "display/DisplayCheck.h"
#include "display/DisplayPlatform.h"
#include "display/WaylandCheck.h"

#include "DisplayCase.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

using Corvane::Display::DisplayCheck;
using Corvane::Display::DisplayPlatform;
using Corvane::Display::WaylandCheck;
using Look = DisplayPlatform::Look;
using Failure = DisplayCheck::Failure;
using namespace std::chrono_literals;

// Lets Failure and Look be data columns and QFETCH types.
Q_DECLARE_METATYPE(DisplayCheck::Failure)
Q_DECLARE_METATYPE(DisplayPlatform::Look)

namespace {

// The programs' bound in these tests: short, since every failing case but
// the stopped or silent ones ends long before it.
constexpr std::chrono::milliseconds BOUND = 1000ms;

// path is the executable startAll() starts, and name is the words each expected message begins
// with.
struct Program
{
    const char* path;
    const char* name;
};

// Index 0 must stay the X11-only program: the loops below pick Program::X11Only by i == 0.
constexpr std::array<Program, 3> PROGRAMS{{{SENTREL, "Sentrel"},
                                           {CONFIGURATOR, "The Configurator"},
                                           {UPDATER, "The Updater"}}};

} // namespace

class tst_DisplayPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qtPlatformOrder_data();
    void qtPlatformOrder();
    void platformArgument_data();
    void platformArgument();
    void orderFor_data();
    void orderFor();
    void platformsToTry_data();
    void platformsToTry();
    void programEndsWithOneLine_data();
    void programEndsWithOneLine();
    void programEndsWithOneLineWhateverThePlatforms_data();
    void programEndsWithOneLineWhateverThePlatforms();
    void platformOnTheCommandLineIsLookedAt_data();
    void platformOnTheCommandLineIsLookedAt();
    void workingDisplayOpensAfterAStaleWayland_data();
    void workingDisplayOpensAfterAStaleWayland();
    void refusedCookieIsSaidInOneLine();

private:
    // ended is false when the program was still running after 30 s and had to be killed; lines are
    // its standard error split into non-empty lines.
    struct Ending
    {
        bool ended = false;
        bool crashed = false;
        int code = -1;
        QStringList lines;
    };

    QProcessEnvironment environment(const QByteArray& display, bool serverAnswers) const;
    std::array<Ending, 3> startAll(const QProcessEnvironment& environment, const QStringList& arguments = {}) const;
    static bool hasWaylandPlatform();

    // One temporary home shared by every test function for the programs' XDG folders; it is
    // removed when the test object goes.
    QTemporaryDir m_home;
};

void tst_DisplayPlatform::qtPlatformOrder_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QStringList>("order");
    // With no session, or with an X11 or text-console session, only xcb is tried; only a Wayland
    // session puts wayland first, with xcb after it.
    QTest::newRow("nothing set") << QString() << QString() << QStringList{"xcb"};
    QTest::newRow("X11 session") << QString() << "x11" << QStringList{"xcb"};
    QTest::newRow("Wayland session") << QString() << "wayland" << QStringList{"wayland", "xcb"};
    QTest::newRow("text console") << QString() << "tty" << QStringList{"xcb"};
    // Once a platform is requested the session no longer counts: "xcb" on a Wayland session gives
    // just xcb.
    QTest::newRow("asked for, on a Wayland session") << "xcb" << "wayland" << QStringList{"xcb"};
    QTest::newRow("a list") << "wayland;xcb" << QString() << QStringList{"wayland", "xcb"};
    QTest::newRow("X11 first") << "xcb;wayland-egl" << "wayland" << QStringList{"xcb", "wayland-egl"};
    // Empty entries between semicolons are dropped, and a platform's ":size=10" arguments stay
    // attached to its name.
    QTest::newRow("with arguments and gaps") << ";offscreen:size=10;;xcb" << QString()
                                             << QStringList{"offscreen:size=10", "xcb"};
}

// The order in which Qt 6.4 tries its platforms: the session does not
// count once QT_QPA_PLATFORM is set, and a Wayland session (GNOME's too)
// falls back to X11.
void tst_DisplayPlatform::qtPlatformOrder()
{
    QFETCH(QString, requested);
    QFETCH(QString, session);
    QFETCH(QStringList, order);
    QCOMPARE(DisplayPlatform::qtPlatformOrder(requested, session), order);
}

void tst_DisplayPlatform::platformArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    // These rows show that argument 0 is never read as an option, that the last -platform wins,
    // that a trailing -platform with no value gives nothing, and that only the exact option
    // matches, not "-platformtheme".
    QTest::newRow("none") << QStringList{"sentrel", "/noserver"} << QString();
    QTest::newRow("one dash") << QStringList{"sentrel", "-platform", "wayland"} << "wayland";
    QTest::newRow("two dashes") << QStringList{"sentrel", "--platform", "xcb;wayland"} << "xcb;wayland";
    QTest::newRow("the last one counts") << QStringList{"sentrel", "-platform", "xcb", "x.vtprj", "-platform", "nosuch"}
                                         << "nosuch";
    QTest::newRow("without its value") << QStringList{"sentrel", "x.vtprj", "-platform"} << QString();
    QTest::newRow("the program's name is no option") << QStringList{"-platform", "xcb"} << QString();
    QTest::newRow("another option's look-alike") << QStringList{"sentrel", "-platformtheme", "gtk3"} << QString();
}

void tst_DisplayPlatform::platformArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QCOMPARE(DisplayPlatform::platformArgument(arguments), platform);
}

void tst_DisplayPlatform::orderFor_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("sentrel");
    // As these rows show, for the X11-only program each Wayland entry becomes xcb, an X11 entry
    // already present is not repeated (even as "XCB"), and other platforms such as offscreen are
    // kept in place.
    QTest::newRow("X11") << QStringList{"xcb"} << QStringList{"xcb"};
    QTest::newRow("Wayland session") << QStringList{"wayland", "xcb"} << QStringList{"xcb"};
    QTest::newRow("Wayland with decorations") << QStringList{"wayland-egl"} << QStringList{"xcb"};
    QTest::newRow("X11 first") << QStringList{"XCB", "wayland"} << QStringList{"XCB"};
    QTest::newRow("offscreen") << QStringList{"offscreen"} << QStringList{"offscreen"};
    QTest::newRow("offscreen, then Wayland") << QStringList{"offscreen", "wayland"}
                                             << QStringList{"offscreen", "xcb"};
}

// Off X11 the desktop-sized window could not be given its click-through
// shape and would take every click on the screen: Sentrel runs on Wayland
// through XWayland. The other programs run where Qt puts them.
void tst_DisplayPlatform::orderFor()
{
    QFETCH(QStringList, order);
    QFETCH(QStringList, sentrel);
    QCOMPARE(DisplayPlatform::orderFor(DisplayPlatform::Program::X11Only, order), sentrel);
    // A Native program's order comes back unchanged.
    QCOMPARE(DisplayPlatform::orderFor(DisplayPlatform::Program::Native, order), order);
}

void tst_DisplayPlatform::platformsToTry_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<Look>>("looks");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<int>("looked");
    // Looking stops at the first Serves. A Missing or Fails platform is looked at but not kept,
    // while an Unknown one such as offscreen is kept and looking goes on to the next.
    QTest::newRow("X11 serves") << QStringList{"xcb"} << QList<Look>{Look::Serves} << QStringList{"xcb"} << 1;
    QTest::newRow("X11 fails") << QStringList{"xcb"} << QList<Look>{Look::Fails} << QStringList{} << 1;
    QTest::newRow("stale Wayland, X11 serves") << QStringList{"wayland", "xcb"} << QList<Look>{Look::Fails, Look::Serves}
                                               << QStringList{"xcb"} << 2;
    QTest::newRow("no Wayland platform, X11 fails") << QStringList{"wayland", "xcb"}
                                                    << QList<Look>{Look::Missing, Look::Fails} << QStringList{} << 2;
    QTest::newRow("Wayland serves") << QStringList{"wayland", "xcb"} << QList<Look>{Look::Serves}
                                    << QStringList{"wayland"} << 1;
    QTest::newRow("X11 fails, Wayland serves") << QStringList{"xcb", "wayland"} << QList<Look>{Look::Fails, Look::Serves}
                                               << QStringList{"wayland"} << 2;
    QTest::newRow("offscreen, then a failing X11") << QStringList{"offscreen", "xcb"}
                                                   << QList<Look>{Look::Unknown, Look::Fails} << QStringList{"offscreen"}
                                                   << 2;
    QTest::newRow("offscreen, then a serving X11") << QStringList{"offscreen", "xcb", "wayland"}
                                                   << QList<Look>{Look::Unknown, Look::Serves}
                                                   << QStringList{"offscreen", "xcb"} << 2;
    QTest::newRow("a platform Qt lacks, then X11") << QStringList{"mine", "xcb"}
                                                   << QList<Look>{Look::Missing, Look::Serves} << QStringList{"xcb"} << 2;
}

// Qt falls back from a platform that fails to the next, and aborts after
// the last: it is given none that was seen to fail, and none after the
// first that serves, whose display is not looked at.
void tst_DisplayPlatform::platformsToTry()
{
    QFETCH(QStringList, order);
    QFETCH(QList<Look>, looks);
    QFETCH(QStringList, tried);
    QFETCH(int, looked);
    int asked = 0;
    const QStringList kept = DisplayPlatform::platformsToTry(order, [&](const QString& platform) {
        // QCOMPARE expands to a return statement, so it sits in its own void lambda instead of the
        // callback that must return a Look; this also checks that platforms are asked about in
        // order.
        [&] { QCOMPARE(platform, order.at(asked)); }();
        // Past the listed looks the callback answers Unknown; in "Wayland serves", a second
        // question would raise asked to 2 and fail the count below.
        return looks.value(asked++, Look::Unknown);
    });
    QCOMPARE(kept, tried);
    QCOMPARE(asked, looked);
}

// A server that answers (one lacking the screen asked for) keeps the
// programs' own bound: a loaded machine's server may be slow to answer.
QProcessEnvironment tst_DisplayPlatform::environment(const QByteArray& display, bool serverAnswers) const
{
    // The caller's own session variables are removed so that only what each test sets decides the
    // platform and display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DESKTOP_STARTUP_ID"})
        environment.remove(name);
    // Points the programs' config, data, state and cache under m_home, so their settings come
    // from, and are written to, the test's folder.
    for (const char* folder : {"CONFIG", "DATA", "STATE", "CACHE"})
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(folder), m_home.path() + "/" + folder);
    // A runtime directory inside m_home; this function does not create it.
    environment.insert("XDG_RUNTIME_DIR", m_home.path() + "/runtime");
    // An empty display leaves DISPLAY unset, which is the NotSet case.
    if (!display.isEmpty())
        environment.insert("DISPLAY", QString::fromLocal8Bit(display));
    // The shortened bound goes only where nothing answers; when a server answers, the programs
    // keep their default bound.
    if (!serverAnswers)
        environment.insert("CORVANE_DISPLAY_TIMEOUT_MS", QString::number(BOUND.count()));
    return environment;
}

void tst_DisplayPlatform::programEndsWithOneLine_data()
{
    QTest::addColumn<DisplayCase::Kind>("kind");
    QTest::addColumn<Failure>("failure");
    QTest::newRow("DISPLAY not set") << DisplayCase::NotSet << Failure::NotSet;
    QTest::newRow("not a display name") << DisplayCase::NotADisplayName << Failure::NotADisplayName;
    QTest::newRow("no server on that number") << DisplayCase::NoServer << Failure::NoServer;
    QTest::newRow("closed TCP port") << DisplayCase::ClosedTcpPort << Failure::NoServer;
    QTest::newRow("silent TCP listener") << DisplayCase::SilentTcp << Failure::NoAnswer;
    QTest::newRow("silent UNIX socket") << DisplayCase::SilentUnixSocket << Failure::NoAnswer;
    QTest::newRow("junk on TCP") << DisplayCase::JunkTcp << Failure::NoAnswer;
    QTest::newRow("junk on the UNIX socket") << DisplayCase::JunkUnixSocket << Failure::NoAnswer;
    QTest::newRow("stopped X server") << DisplayCase::StoppedServer << Failure::NoAnswer;
    QTest::newRow("screen the server lacks") << DisplayCase::MissingScreen << Failure::NoSuchScreen;
}

// Started where Qt would open an X11 display (no platform asked for, no
// Wayland session), each of the three programs ends on a display that does
// not serve: one line saying what failed, exit code 1, no abort, no hang.
void tst_DisplayPlatform::programEndsWithOneLine()
{
    QFETCH(DisplayCase::Kind, kind);
    QFETCH(Failure, failure);
    QVERIFY(m_home.isValid());
    const DisplayCase display(kind);
    if (!display.isReady())
        QSKIP("needs Xvfb (Debian package xvfb) and a free display number");

    // Only the MissingScreen case reaches a server that answers, so only it keeps the programs'
    // default bound.
    const auto endings = startAll(environment(display.display(), kind == DisplayCase::MissingScreen));
    const int screen = kind == DisplayCase::MissingScreen ? 3 : 0;
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        const QString name = QString::fromLatin1(PROGRAMS[i].name);
        // BOUND goes into every expected line, yet it stays right for MissingScreen too: only the
        // NoAnswer wording names the bound.
        const QString line = DisplayCheck::message({failure, nullptr, screen}, name, display.display(), BOUND);
        QVERIFY2(endings[i].ended, qPrintable(name + " still runs"));
        QCOMPARE(endings[i].crashed, false);
        QCOMPARE(endings[i].code, 1);
        // Exactly one line on standard error, equal to the expected message.
        QCOMPARE(endings[i].lines, QStringList{line});
    }
}

void tst_DisplayPlatform::programEndsWithOneLineWhateverThePlatforms_data()
{
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<DisplayCase::Kind>("kind");
    QTest::addColumn<Failure>("failure");
    // stale names a socket that the test's runtime directory does not hold; nowhere is an absolute
    // path to nothing.
    const QString stale = QStringLiteral("wayland-9");
    const QString nowhere = QStringLiteral("/nonexistent/wayland-0");
    // NoServer fails at connect at once; the silent socket makes each X11 look wait out BOUND.
    const QList<std::pair<DisplayCase::Kind, Failure>> displays{{DisplayCase::NoServer, Failure::NoServer},
                                                               {DisplayCase::SilentUnixSocket, Failure::NoAnswer}};
    for (const auto& [kind, failure] : displays) {
        const char* on = kind == DisplayCase::NoServer ? ", no X server" : ", silent X display";
        QTest::addRow("Wayland, then X11%s", on) << "wayland;xcb" << QString() << stale << kind << failure;
        QTest::addRow("X11, then Wayland%s", on) << "xcb;wayland" << QString() << stale << kind << failure;
        QTest::addRow("Wayland session, stale WAYLAND_DISPLAY%s", on) << QString() << "wayland" << stale << kind << failure;
        QTest::addRow("Wayland session, WAYLAND_DISPLAY naming nothing%s", on)
            << QString() << "wayland" << nowhere << kind << failure;
        QTest::addRow("Wayland session, no WAYLAND_DISPLAY%s", on) << QString() << "wayland" << QString() << kind << failure;
        QTest::addRow("stale WAYLAND_DISPLAY alone%s", on) << QString() << QString() << stale << kind << failure;
        QTest::addRow("an unknown platform, then X11%s", on) << "nothing-such;xcb" << QString() << stale << kind << failure;
    }
    // Added once, since wayland alone would otherwise get a row per display kind; the X11-only
    // program still looks at X11 here, because its order turns wayland into xcb.
    QTest::newRow("Wayland alone, no X server") << "wayland" << QString() << stale << DisplayCase::NoServer
                                                << Failure::NoServer;
}

// Whatever order of platforms Qt is given, by QT_QPA_PLATFORM or by the
// session, and whatever WAYLAND_DISPLAY names, each of the three programs
// ends on displays that do not serve with one line saying what each of them
// said, exit code 1, no abort, no hang.
void tst_DisplayPlatform::programEndsWithOneLineWhateverThePlatforms()
{
    QFETCH(QString, platforms);
    QFETCH(QString, session);
    QFETCH(QString, wayland);
    QFETCH(DisplayCase::Kind, kind);
    QFETCH(Failure, failure);
    QVERIFY(m_home.isValid());
    const DisplayCase display(kind);
    if (!display.isReady())
        QSKIP("needs a free display number");

    // false, because neither display kind in these rows ever answers.
    QProcessEnvironment environment = this->environment(display.display(), false);
    // Empty columns insert nothing, so those variables stay unset after environment() removed
    // them.
    const auto set = [&environment](const char* name, const QString& value) {
        if (!value.isEmpty())
            environment.insert(name, value);
    };
    set("QT_QPA_PLATFORM", platforms);
    set("XDG_SESSION_TYPE", session);
    set("WAYLAND_DISPLAY", wayland);
    const auto endings = startAll(environment);
    // The order is rebuilt with the same helper the programs use, so the expected line follows
    // whatever order Qt would try.
    const QStringList order = DisplayPlatform::qtPlatformOrder(platforms, session);
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        const QString name = QString::fromLatin1(PROGRAMS[i].name);
        const auto program = i == 0 ? DisplayPlatform::Program::X11Only : DisplayPlatform::Program::Native;
        // What each display that was looked at said, in the order tried.
        QStringList said;
        bool waylandAsked = false;
        // Every platform in the order is expected to have been looked at, since none of them
        // serves here.
        for (const QString& platform : DisplayPlatform::orderFor(program, order)) {
            if (DisplayPlatform::kindOf(platform) == DisplayPlatform::Kind::X11)
                said << DisplayCheck::message({failure, nullptr, 0}, name, display.display(), BOUND);
            if (DisplayPlatform::kindOf(platform) == DisplayPlatform::Kind::Wayland) {
                waylandAsked = true;
                // Without the plugin, Qt cannot try Wayland at all, so that platform adds no
                // failure line.
                if (hasWaylandPlatform())
                    said << WaylandCheck::message(WaylandCheck::Failure::NoCompositor, name, wayland.toLocal8Bit(),
                                                  BOUND);
            }
        }
        // The plugin-missing line appears only when no display at all was looked at, as in
        // "Wayland alone" for the programs that keep wayland.
        if (said.isEmpty() && waylandAsked)
            said << name + " cannot run on Wayland: Qt's Wayland platform is not installed (Debian package qt6-wayland).";
        QVERIFY2(endings[i].ended, qPrintable(name + " still runs"));
        QCOMPARE(endings[i].crashed, false);
        QCOMPARE(endings[i].code, 1);
        // Each failure said is joined with spaces into the single expected line.
        QCOMPARE(endings[i].lines, QStringList{said.join(u' ')});
    }
}

void tst_DisplayPlatform::platformOnTheCommandLineIsLookedAt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("looked");
    QTest::newRow("-platform wayland") << QStringList{"-platform", "wayland"} << QString() << "wayland";
    QTest::newRow("--platform wayland;xcb") << QStringList{"--platform", "wayland;xcb"} << QString() << "wayland;xcb";
    QTest::newRow("-platform nosuch") << QStringList{"-platform", "nosuch"} << QString() << "nosuch";
    // The command-line platform wins over QT_QPA_PLATFORM: xcb is looked at, not offscreen.
    QTest::newRow("the argument before QT_QPA_PLATFORM") << QStringList{"-platform", "xcb"} << "offscreen" << "xcb";
}

// A platform given on the command line, which Qt takes before
// QT_QPA_PLATFORM, is looked at as that variable is: each of the three
// programs ends with one line and exit code 1, never Qt's abort.
void tst_DisplayPlatform::platformOnTheCommandLineIsLookedAt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, looked);
    QVERIFY(m_home.isValid());
    const DisplayCase display(DisplayCase::NoServer);
    if (!display.isReady())
        QSKIP("needs a free display number");

    QProcessEnvironment variables = this->environment(display.display(), false);
    // A stale Wayland name, so a Wayland look fails for want of a compositor.
    variables.insert("WAYLAND_DISPLAY", "wayland-9");
    if (!environment.isEmpty())
        variables.insert("QT_QPA_PLATFORM", environment);
    const auto endings = startAll(variables, arguments);
    // The platform the command line gives is treated as a requested one with no session.
    const QStringList order = DisplayPlatform::qtPlatformOrder(looked, QString());
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        const QString name = QString::fromLatin1(PROGRAMS[i].name);
        const auto program = i == 0 ? DisplayPlatform::Program::X11Only : DisplayPlatform::Program::Native;
        // A display that failed is said; a platform Qt lacks only when no
        // display was looked at.
        QStringList failed;
        QStringList missing;
        for (const QString& platform : DisplayPlatform::orderFor(program, order)) {
            switch (DisplayPlatform::kindOf(platform)) {
            case DisplayPlatform::Kind::X11:
                failed << DisplayCheck::message({Failure::NoServer, nullptr, 0}, name, display.display(), BOUND);
                break;
            case DisplayPlatform::Kind::Wayland:
                if (hasWaylandPlatform())
                    failed << WaylandCheck::message(WaylandCheck::Failure::NoCompositor, name, "wayland-9", BOUND);
                else
                    missing << name + " cannot run on Wayland: Qt's Wayland platform is not installed (Debian package "
                                      "qt6-wayland).";
                break;
            case DisplayPlatform::Kind::Other:
                // Here platform is, for example, "nosuch".
                missing << name + " cannot start on the platform \"" + platform + "\": Qt has no such platform.";
                break;
            }
        }
        // For "-platform nosuch" only the Other line is expected for the Native programs, while
        // the X11-only program gets the X11 line if its order holds xcb, and the Other line
        // otherwise.
        const QStringList said = failed.isEmpty() ? missing : failed;
        QVERIFY2(endings[i].ended, qPrintable(name + " still runs"));
        QCOMPARE(endings[i].crashed, false);
        QCOMPARE(endings[i].code, 1);
        QCOMPARE(endings[i].lines, QStringList{said.join(u' ')});
    }
}

void tst_DisplayPlatform::workingDisplayOpensAfterAStaleWayland_data()
{
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("session");
    QTest::newRow("Wayland, then X11") << "wayland;xcb" << QString();
    QTest::newRow("Wayland session") << QString() << "wayland";
}

// With Wayland tried first in vain, the Configurator and the Updater open the
// X11 display that serves as ever, and Qt has nothing to say about the
// platform it could not open.
void tst_DisplayPlatform::workingDisplayOpensAfterAStaleWayland()
{
    QFETCH(QString, platforms);
    QFETCH(QString, session);
    const DisplayCase display(DisplayCase::Working);
    if (!display.isReady())
        QSKIP("needs Xvfb (Debian package xvfb) and a free display number");
    // A home of its own, since this test writes settings files and the programs create instance
    // sockets in its runtime folder.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = this->environment(display.display(), true);
    for (const char* folder : {"CONFIG", "DATA", "STATE", "CACHE"})
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(folder), home.filePath(folder));
    const QString runtime = home.filePath("runtime");
    QVERIFY(QDir().mkpath(runtime));
    // QStandardPaths expects XDG_RUNTIME_DIR to be owner-only (0700) and complains otherwise,
    // which would show up on standard error.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment.insert("XDG_RUNTIME_DIR", runtime);
    // A stale Wayland, so Wayland is tried first in vain.
    environment.insert("WAYLAND_DISPLAY", "wayland-9");
    if (!platforms.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platforms);
    if (!session.isEmpty())
        environment.insert("XDG_SESSION_TYPE", session);
    // Nothing leaves the machine: no update check at start, and the Updater
    // asks a port where nobody listens.
    const QString config = home.filePath("CONFIG/corvane/");
    QVERIFY(QDir().mkpath(config));
    const QByteArray noCheck = "[General]\nshow_updates_on_startup=false\n";
    const QList<std::pair<QString, QByteArray>> settings{
        {"VantrelConfig.ini", noCheck},
        {"TalveraVantrelUpdater.ini", "[General]\nsoftware_update_link=http://127.0.0.1:9/updates\n"}};
    for (const auto& [file, text] : settings) {
        QFile ini(config + file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }

    // The second name of each pair is the file that program creates in the runtime directory; its
    // appearance is taken as the sign that the program got past opening the display.
    const QList<std::pair<const char*, const char*>> programs{{CONFIGURATOR, "Talvera.VantrelConfig.instance"},
                                                              {UPDATER, "Talvera.TalveraVantrelUpdater.instance"}};
    for (const auto& [path, instance] : programs) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromLocal8Bit(path), {});
        QVERIFY(program.waitForStarted());
        const QString socket = QDir(runtime).filePath(instance);
        // Waits up to 30 s for that file, or for the program to end early.
        const bool listening = QTest::qWaitFor(
            [&] { return QFileInfo::exists(socket) || program.state() != QProcess::Running; }, 30000);
        // Read before terminate(), so a program that had already ended fails the check below.
        const bool running = program.state() == QProcess::Running;
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
        program.waitForFinished();
        const QByteArray said = program.readAllStandardError();
        // On failure the program's standard error is shown as the message.
        QVERIFY2(listening && running, said.constData());
        // Qt must have printed nothing about the platform plugin it could not load.
        QVERIFY2(!said.contains("platform plugin"), said.constData());
    }
}

// A server that is there and refuses the program's cookie is said in one
// line, the server's words in it: libxcb's own line with them is not printed
// besides.
void tst_DisplayPlatform::refusedCookieIsSaidInOneLine()
{
    QVERIFY(m_home.isValid());
    const DisplayCase display(DisplayCase::WrongCookie);
    if (!display.isReady())
        QSKIP("needs Xvfb and xauth (Debian packages xvfb, xauth) and a free display number");
    // true: the server answers with its refusal, so the programs keep their default bound.
    QProcessEnvironment environment = this->environment(display.display(), true);
    // The same authority file that, in the display-check test, gets "Invalid MIT-MAGIC-COOKIE-1
    // key" from this server.
    environment.insert("XAUTHORITY", display.authority());
    const auto endings = startAll(environment);
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        const QString name = QString::fromLatin1(PROGRAMS[i].name);
        const QString line = DisplayCheck::message(
            {Failure::NotAuthorised, nullptr, 0, "Invalid MIT-MAGIC-COOKIE-1 key"}, name, display.display(), BOUND);
        QVERIFY2(endings[i].ended, qPrintable(name + " still runs"));
        QCOMPARE(endings[i].crashed, false);
        QCOMPARE(endings[i].code, 1);
        QCOMPARE(endings[i].lines, QStringList{line});
    }
}

// Starts the three programs at once and waits for each to end.
std::array<tst_DisplayPlatform::Ending, 3> tst_DisplayPlatform::startAll(const QProcessEnvironment& environment,
                                                                        const QStringList& arguments) const
{
    // Held by pointer because QProcess can be neither copied nor moved; all three are started
    // before any is waited for, so the programs run at the same time.
    std::array<std::unique_ptr<QProcess>, PROGRAMS.size()> started;
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        started[i] = std::make_unique<QProcess>();
        started[i]->setProcessEnvironment(environment);
        started[i]->start(QString::fromLocal8Bit(PROGRAMS[i].path), arguments);
    }
    std::array<Ending, 3> endings;
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        QProcess& program = *started[i];
        // Up to 30 s each, counted from when waiting for that program begins.
        endings[i].ended = program.waitForFinished(30000);
        if (!endings[i].ended) {
            // Killed and reaped so the exit status and output can still be read; a killed program
            // then counts as crashed too.
            program.kill();
            program.waitForFinished();
        }
        endings[i].crashed = program.exitStatus() != QProcess::NormalExit;
        endings[i].code = program.exitCode();
        // SkipEmptyParts keeps the final newline from adding an empty line.
        endings[i].lines = QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    }
    return endings;
}

// Whether Qt's Wayland platform is installed where the programs look.
bool tst_DisplayPlatform::hasWaylandPlatform()
{
    // The plugin folder of the Qt library the test itself runs with.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // Any file whose name starts with libqwayland counts as the plugin being there.
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// A GUI-less main, so the test process opens no display of its own.
QTEST_GUILESS_MAIN(tst_DisplayPlatform)
#include "tst_displayplatform.moc"
