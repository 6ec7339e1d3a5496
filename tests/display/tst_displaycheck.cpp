/*
 * Checks DisplayCheck::open against each DisplayCase kind: the Failure it names, that no
 * connection comes back on failure, and that a serving Xvfb opens with or without a screen suffix.
 * It also checks that connects given up on a frozen server do not spoil a later one, and that an
 * authorisation refusal carries the server's reason while libxcb writes nothing to standard error.
 * The rest covers how bound() reads CORVANE_DISPLAY_TIMEOUT_MS and the one-line wording of
 * message(). Cases needing Xvfb or xauth are skipped when DisplayCase reports it is not ready.
 */
#include "display/DisplayCheck.h"

#include "DisplayCase.h"

#include <QScopeGuard>

#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

using Corvane::Display::DisplayCheck;
using Failure = DisplayCheck::Failure;
using namespace std::chrono_literals;

// Lets Failure be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(DisplayCheck::Failure)

namespace {

// Short, for the cases that wait it out; the working ones get the
// programs' own bound, since a loaded machine's server may be slow.
constexpr std::chrono::milliseconds SHORT_BOUND = 1500ms;

} // namespace

// Every way a display can fail to serve, each on a listener or an X server
// of the test's own, and the displays that serve.
class tst_DisplayCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failingDisplayIsToldApart_data();
    void failingDisplayIsToldApart();
    void servingDisplayOpens_data();
    void servingDisplayOpens();
    void givenUpConnectLeavesTheNextOneFree();
    void refusingServerIsSaidInOneLine_data();
    void refusingServerIsSaidInOneLine();
    void bound_data();
    void bound();
    void message_data();
    void message();
};

// A closed TCP port and a missing socket both mean NoServer; silence, junk and a stopped server
// all mean NoAnswer, since in each case a connection is made but no setup reply comes back.
void tst_DisplayCheck::failingDisplayIsToldApart_data()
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

// Each failure ends the look within the bound and is named for what it is;
// no connection is left open.
void tst_DisplayCheck::failingDisplayIsToldApart()
{
    QFETCH(DisplayCase::Kind, kind);
    QFETCH(Failure, failure);
    const DisplayCase display(kind);
    if (!display.isReady())
        QSKIP("needs Xvfb (Debian package xvfb) and a free display number");
    // A server that answers gets the programs' own bound.
    const auto bound = kind == DisplayCase::MissingScreen ? DisplayCheck::DEFAULT_BOUND : SHORT_BOUND;
    const DisplayCheck::Outcome outcome = DisplayCheck::open(display.display(), bound);
    QCOMPARE(outcome.failure, failure);
    QVERIFY(!outcome.connection);
}

void tst_DisplayCheck::servingDisplayOpens_data()
{
    QTest::addColumn<QByteArray>("screen");
    // Both rows must land on screen 0: an empty suffix uses the default screen, and ".0" names it.
    QTest::newRow("no screen named") << QByteArray();
    QTest::newRow("the server's only screen") << QByteArrayLiteral(".0");
}

void tst_DisplayCheck::servingDisplayOpens()
{
    QFETCH(QByteArray, screen);
    const DisplayCase display(DisplayCase::Working);
    if (!display.isReady())
        QSKIP("needs Xvfb (Debian package xvfb)");
    const DisplayCheck::Outcome outcome = DisplayCheck::open(display.display() + screen, DisplayCheck::DEFAULT_BOUND);
    QCOMPARE(outcome.failure, Failure::None);
    QVERIFY(outcome.connection);
    // A nonzero value would mean libxcb marked the returned connection as broken.
    QCOMPARE(xcb_connection_has_error(outcome.connection), 0);
    QCOMPARE(outcome.screen, 0);
    // The caller owns the connection open() returns and must disconnect it.
    xcb_disconnect(outcome.connection);
}

// A connect given up on keeps waiting on its own; once the server answers
// again, a new look opens the display as ever.
void tst_DisplayCheck::givenUpConnectLeavesTheNextOneFree()
{
    if (!XvfbServer::isInstalled())
        QSKIP("needs Xvfb (Debian package xvfb)");
    XvfbServer server(DisplayCase::firstNumber());
    QVERIFY(server.isRunning());
    // After SIGSTOP the server's socket still exists, so connecting succeeds but no setup reply
    // ever comes, which gives NoAnswer.
    server.stop();
    QCOMPARE(DisplayCheck::open(server.displayName(), SHORT_BOUND).failure, Failure::NoAnswer);
    // The second look must also end within SHORT_BOUND with NoAnswer, so the first, abandoned
    // connect holds nothing that changes what a later one sees.
    QCOMPARE(DisplayCheck::open(server.displayName(), SHORT_BOUND).failure, Failure::NoAnswer);
    server.resume();
    // DEFAULT_BOUND, since the resumed server may first work through the connects left pending on
    // it.
    const DisplayCheck::Outcome outcome = DisplayCheck::open(server.displayName(), DisplayCheck::DEFAULT_BOUND);
    QCOMPARE(outcome.failure, Failure::None);
    // The XvfbServer destructor ends the server afterwards; only the connection is the test's to
    // close.
    xcb_disconnect(outcome.connection);
}

void tst_DisplayCheck::refusingServerIsSaidInOneLine_data()
{
    QTest::addColumn<bool>("wrongCookie");
    QTest::addColumn<QByteArray>("words");
    // The "wrong cookie" row points XAUTHORITY at the DisplayCase's authority file; the other
    // points it at that path with ".none" appended, so the server's reason changes from an invalid
    // key to no authorization offered.
    QTest::newRow("a cookie the server does not take") << true << QByteArrayLiteral("Invalid MIT-MAGIC-COOKIE-1 key");
    QTest::newRow("no cookie at all")
        << false << QByteArrayLiteral("Authorization required, but no authorization protocol specified");
}

// A server that is there and refuses the authorisation is told apart from
// none being there, in the server's own words; libxcb's line with those
// words does not reach standard error besides.
void tst_DisplayCheck::refusingServerIsSaidInOneLine()
{
    QFETCH(bool, wrongCookie);
    QFETCH(QByteArray, words);
    const DisplayCase display(DisplayCase::WrongCookie);
    if (!display.isReady())
        QSKIP("needs Xvfb and xauth (Debian packages xvfb, xauth)");
    // Both whether the variable was set and its value are kept, because an empty XAUTHORITY
    // differs from an unset one; the guard restores it on every exit from the test, including a
    // failed QCOMPARE.
    const bool hadAuthority = qEnvironmentVariableIsSet("XAUTHORITY");
    const QByteArray authority = qgetenv("XAUTHORITY");
    const auto restore = qScopeGuard([hadAuthority, &authority] {
        if (hadAuthority)
            qputenv("XAUTHORITY", authority);
        else
            qunsetenv("XAUTHORITY");
    });
    qputenv("XAUTHORITY", QFile::encodeName(wrongCookie ? display.authority() : display.authority() + ".none"));

    QTemporaryFile written;
    QVERIFY(written.open());
    // Standard error is redirected to the temporary file only around open(), and restored before
    // any QCOMPARE, so the test's own output still reaches the terminal.
    const int terminal = dup(STDERR_FILENO);
    dup2(written.handle(), STDERR_FILENO);
    const DisplayCheck::Outcome outcome =
        DisplayCheck::open(display.display(), DisplayCheck::DEFAULT_BOUND, DisplayCheck::Refusal::Kept);
    dup2(terminal, STDERR_FILENO);
    close(terminal);

    QCOMPARE(outcome.failure, Failure::NotAuthorised);
    QVERIFY(!outcome.connection);
    QCOMPARE(outcome.refusal, words);
    // An empty file shows that libxcb printed no line of its own during open().
    QCOMPARE(written.readAll(), QByteArray());
}

void tst_DisplayCheck::bound_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<int>("milliseconds");
    // The expected milliseconds for every row that must fall back to the default.
    const int byDefault = int(DisplayCheck::DEFAULT_BOUND.count());
    QTest::newRow("not set") << QByteArray() << byDefault;
    QTest::newRow("shortened") << QByteArrayLiteral("800") << 800;
    // Zero, negative and non-numeric values all fall back to DEFAULT_BOUND; only a positive number
    // such as "800" is taken.
    QTest::newRow("zero") << QByteArrayLiteral("0") << byDefault;
    QTest::newRow("negative") << QByteArrayLiteral("-5") << byDefault;
    QTest::newRow("not a number") << QByteArrayLiteral("soon") << byDefault;
}

void tst_DisplayCheck::bound()
{
    QFETCH(QByteArray, variable);
    QFETCH(int, milliseconds);
    // An empty column stands for the variable not being set at all.
    if (variable.isEmpty())
        qunsetenv("CORVANE_DISPLAY_TIMEOUT_MS");
    else
        qputenv("CORVANE_DISPLAY_TIMEOUT_MS", variable);
    QCOMPARE(DisplayCheck::bound().count(), milliseconds);
    // Unset again so that later rows and tests see the default.
    qunsetenv("CORVANE_DISPLAY_TIMEOUT_MS");
}

void tst_DisplayCheck::message_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("line");
    // The display name given to message() appears quoted after the program's name; every failure
    // but NotSet shares this prefix.
    const QString cannot = QStringLiteral("The Updater cannot open the X11 display \":7.2\" that DISPLAY names: ");
    QTest::newRow("not set") << Failure::NotSet << 0
                             << "The Updater needs an X11 display, and DISPLAY is not set (on a Wayland session "
                                "it runs through XWayland).";
    QTest::newRow("not a name") << Failure::NotADisplayName << 0
                                << cannot + "that is not a display name (host:number.screen).";
    QTest::newRow("no server") << Failure::NoServer << 2 << cannot + "no X server there lets it connect.";
    QTest::newRow("not authorised") << Failure::NotAuthorised << 2
                                    << cannot + "the X server there is running and refuses the authorisation it was "
                                                "given (\"Invalid MIT-MAGIC-COOKIE-1 key\").";
    QTest::newRow("refused") << Failure::Refused << 2
                             << cannot + "the X server there is running and refuses the connection (\"Maximum "
                                         "number of clients reached\").";
    // The bound of 2500 ms passed below is written as "2.5 s".
    QTest::newRow("no answer") << Failure::NoAnswer << 2 << cannot + "no X server there answered within 2.5 s.";
    QTest::newRow("no such screen") << Failure::NoSuchScreen << 2 << cannot + "the X server there has no screen 2.";
}

void tst_DisplayCheck::message()
{
    QFETCH(Failure, failure);
    QFETCH(int, screen);
    QFETCH(QString, line);
    // Every row passes a refusal, but only the NotAuthorised and Refused lines quote it; the other
    // rows show that message() leaves it out.
    const QByteArray refusal = failure == Failure::NotAuthorised ? QByteArrayLiteral("Invalid MIT-MAGIC-COOKIE-1 key")
                                                                 : QByteArrayLiteral("Maximum number of clients reached");
    const QString said =
        DisplayCheck::message({failure, nullptr, screen, refusal}, QStringLiteral("The Updater"), ":7.2", 2500ms);
    QCOMPARE(said, line);
    // Each message must fit one line so that a program's standard error holds exactly one.
    QVERIFY(!said.contains(u'\n'));
}

// A GUI-less main, so the test process itself opens no display through Qt.
QTEST_GUILESS_MAIN(tst_DisplayCheck)
#include "tst_displaycheck.moc"
