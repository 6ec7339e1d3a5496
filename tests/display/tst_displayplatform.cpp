#include "display/DisplayCheck.h"
#include "display/DisplayPlatform.h"

#include "DisplayCase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

using Corvane::Display::DisplayCheck;
using Corvane::Display::DisplayPlatform;
using Choice = DisplayPlatform::Choice;
using Failure = DisplayCheck::Failure;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(DisplayCheck::Failure)

namespace {

// The programs' bound in these tests: short, since every failing case but
// the stopped or silent ones ends long before it.
constexpr std::chrono::milliseconds BOUND = 1000ms;

struct Program
{
    const char* path;
    const char* name;
};

constexpr std::array<Program, 3> PROGRAMS{{{SENTREL, "Sentrel"},
                                           {CONFIGURATOR, "The Configurator"},
                                           {UPDATER, "The Updater"}}};

} // namespace

class tst_DisplayPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void qtOpensX11_data();
    void qtOpensX11();
    void programEndsWithOneLine_data();
    void programEndsWithOneLine();

private:
    QProcessEnvironment environment(const QByteArray& display, bool serverAnswers) const;

    QTemporaryDir m_home;
};

void tst_DisplayPlatform::choice_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<Choice>("expected");
    QTest::newRow("X11 session") << QString() << true << Choice::UseX11;
    QTest::newRow("Wayland session with XWayland") << QString() << true << Choice::UseX11;
    QTest::newRow("Wayland asked, XWayland there") << QStringLiteral("wayland") << true << Choice::UseX11;
    QTest::newRow("Wayland with decorations asked") << QStringLiteral("wayland-egl") << true << Choice::UseX11;
    QTest::newRow("Wayland without XWayland") << QString() << false << Choice::NoX11;
    QTest::newRow("Wayland asked, no XWayland") << QStringLiteral("wayland") << false << Choice::NoX11;
    QTest::newRow("X11 asked") << QStringLiteral("xcb") << true << Choice::Keep;
    QTest::newRow("X11 asked, no display") << QStringLiteral("xcb") << false << Choice::NoX11;
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << false << Choice::Keep;
    QTest::newRow("no display at all") << QString() << false << Choice::NoX11;
}

// Off X11 the desktop-sized window could not be given its click-through
// shape and would take every click on the screen; without any X11 display
// the program says so instead of letting Qt abort.
void tst_DisplayPlatform::choice()
{
    QFETCH(QString, requested);
    QFETCH(bool, x11);
    QFETCH(Choice, expected);
    QCOMPARE(DisplayPlatform::choose(requested, x11), expected);
}

void tst_DisplayPlatform::qtOpensX11_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("waylandFirst");
    QTest::addColumn<bool>("x11");
    QTest::newRow("X11 session") << QString() << false << true;
    QTest::newRow("Wayland session") << QString() << true << false;
    QTest::newRow("X11 asked on a Wayland session") << QStringLiteral("xcb") << true << true;
    QTest::newRow("Wayland asked") << QStringLiteral("wayland") << false << false;
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << false << false;
}

// The Configurator and the Updater run where Qt puts them: their display is
// looked at when it is an X11 one.
void tst_DisplayPlatform::qtOpensX11()
{
    QFETCH(QString, requested);
    QFETCH(bool, waylandFirst);
    QFETCH(bool, x11);
    QCOMPARE(DisplayPlatform::qtOpensX11(requested, waylandFirst), x11);
}

// A server that answers (one lacking the screen asked for) keeps the
// programs' own bound: a loaded machine's server may be slow to answer.
QProcessEnvironment tst_DisplayPlatform::environment(const QByteArray& display, bool serverAnswers) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DESKTOP_STARTUP_ID"})
        environment.remove(name);
    for (const char* folder : {"CONFIG", "DATA", "STATE", "CACHE"})
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(folder), m_home.path() + "/" + folder);
    environment.insert("XDG_RUNTIME_DIR", m_home.path() + "/runtime");
    if (!display.isEmpty())
        environment.insert("DISPLAY", QString::fromLocal8Bit(display));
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

    std::array<std::unique_ptr<QProcess>, PROGRAMS.size()> started;
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        started[i] = std::make_unique<QProcess>();
        started[i]->setProcessEnvironment(environment(display.display(), kind == DisplayCase::MissingScreen));
        started[i]->start(QString::fromLocal8Bit(PROGRAMS[i].path), {});
    }
    const int screen = kind == DisplayCase::MissingScreen ? 3 : 0;
    for (size_t i = 0; i < PROGRAMS.size(); ++i) {
        QProcess& program = *started[i];
        const QString name = QString::fromLatin1(PROGRAMS[i].name);
        QVERIFY2(program.waitForFinished(30000), qPrintable(name + " still runs"));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        const QString line = DisplayCheck::message({failure, nullptr, screen}, name, display.display(), BOUND);
        QCOMPARE(lines, QStringList{line});
    }
}

QTEST_GUILESS_MAIN(tst_DisplayPlatform)
#include "tst_displayplatform.moc"
