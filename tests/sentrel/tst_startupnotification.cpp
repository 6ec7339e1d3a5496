/*
 * Tests how the program reads a launch time from a startup id, reads the X server's current time,
 * and, when started for real under a window manager, takes the keyboard focus while carrying the
 * right startup id and user time. managedWindowOf and textOf read X window properties through the
 * X11Desktop helpers. The Silence cases build displays that never answer, to show that reading the
 * server time gives 0 instead of hanging. Tests that need a real X server skip unless the platform
 * is xcb, and the silent-display test skips when it is.
 */
#include "desktop/StartupNotification.h"

#include "DisplayCase.h"
#include "X11Desktop.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane::Sentrel;
using namespace X11Desktop;

namespace {

// The managed window that the process shows, XCB_WINDOW_NONE until it shows
// one.
xcb_window_t managedWindowOf(qint64 pid)
{
    // Walks the root window's client list and returns the window whose _NET_WM_PID is exactly this
    // one pid; a window with no pid value, or with several, does not match.
    for (const uint32_t window : cardinals(root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW))
        if (cardinals(window, "_NET_WM_PID", XCB_ATOM_CARDINAL) == QList<uint32_t>{uint32_t(pid)})
            return window;
    return XCB_WINDOW_NONE;
}

// Reads at most 256 32-bit units of the property. A missing property, or one whose format is not 8
// bits, gives an empty array.
QByteArray textOf(xcb_window_t window, const char* property)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, window, atom(property), XCB_ATOM_ANY, 0, 256),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// How a display keeps the look at the server's time waiting.
enum class Silence { BeforeSetup, StoppedServer, AfterSetup };

} // namespace

// Registered so that QFETCH can carry Silence values in the data table.
Q_DECLARE_METATYPE(Silence)

// The launch of the program as the desktop announces it, and the program
// started for real under a window manager (run-on-x11.sh).
class tst_StartupNotification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchTimeOf_data();
    void launchTimeOf();
    void serverTimeGoesOn();
    void serverTimeOfADisplayThatDoesNotAnswer_data();
    void serverTimeOfADisplayThatDoesNotAnswer();
    void startedProgramTakesTheKeyboard_data();
    void startedProgramTakesTheKeyboard();
};

void tst_StartupNotification::launchTimeOf_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<uint>("time");
    // The time is the number after the last _TIME mark. Anything that is not a whole number
    // fitting in 32 bits gives 0: 4294967295, which is 2^32-1, is kept, while 4294967296 overflows
    // and gives 0.
    QTest::newRow("none") << QByteArray() << 0u;
    QTest::newRow("without a time") << QByteArray("panel-1234-host-sentrel-0") << 0u;
    QTest::newRow("with a time") << QByteArray("panel-1234-host-sentrel-0_TIME8642210") << 8642210u;
    QTest::newRow("the last mark counts") << QByteArray("a_TIME1-b_TIME25") << 25u;
    QTest::newRow("not a number") << QByteArray("panel_TIMEsoon") << 0u;
    QTest::newRow("nothing after the mark") << QByteArray("panel_TIME") << 0u;
    QTest::newRow("largest time") << QByteArray("panel_TIME4294967295") << 4294967295u;
    QTest::newRow("beyond the largest time") << QByteArray("panel_TIME4294967296") << 0u;
}

void tst_StartupNotification::launchTimeOf()
{
    QFETCH(QByteArray, id);
    QFETCH(uint, time);
    QCOMPARE(StartupNotification::launchTimeOf(id), time);
}

void tst_StartupNotification::serverTimeGoesOn()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");
    const uint32_t first = StartupNotification::serverTimeNow();
    QVERIFY(first != 0);
    // QTRY retries until a later reading passes the first one, which shows the server clock keeps
    // moving.
    QTRY_VERIFY(StartupNotification::serverTimeNow() > first);
}

void tst_StartupNotification::serverTimeOfADisplayThatDoesNotAnswer_data()
{
    QTest::addColumn<Silence>("silence");
    QTest::newRow("silent listener") << Silence::BeforeSetup;
    QTest::newRow("stopped X server") << Silence::StoppedServer;
    QTest::newRow("answers the connection, then nothing") << Silence::AfterSetup;
}

// The look at the server's time opens a connection of its own: a server
// that does not answer it, before or after the connection's setup, gives no
// time once the display's bound has passed instead of holding the start.
void tst_StartupNotification::serverTimeOfADisplayThatDoesNotAnswer()
{
    QFETCH(Silence, silence);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QSKIP("runs once, offscreen");
    // A free display number is used, so neither the fake listener nor Xvfb collides with a running
    // display.
    const int number = FakeDisplay::freeNumber(DisplayCase::firstNumber());
    std::unique_ptr<FakeDisplay> listener;
    std::unique_ptr<XvfbServer> server;
    QByteArray display;
    if (silence == Silence::StoppedServer) {
        server = std::make_unique<XvfbServer>(number);
        if (!server->isRunning())
            QSKIP("needs Xvfb (Debian package xvfb)");
        server->stop();
        display = server->displayName();
    } else {
        listener = std::make_unique<FakeDisplay>(
            FakeDisplay::Transport::Unix, silence == Silence::BeforeSetup ? FakeDisplay::Answer::Nothing : FakeDisplay::Answer::SetupOnly, number);
        QVERIFY(listener->isListening());
        display = listener->displayName();
    }
    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", display);
    // A 1000 ms bound keeps each case short; both variables are set back right after the one
    // reading.
    qputenv("CORVANE_DISPLAY_TIMEOUT_MS", "1000");
    const uint32_t time = StartupNotification::serverTimeNow();
    qunsetenv("CORVANE_DISPLAY_TIMEOUT_MS");
    if (previous.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", previous);
    // 0 stands for no time at all.
    QCOMPARE(time, 0u);
}

void tst_StartupNotification::startedProgramTakesTheKeyboard_data()
{
    QTest::addColumn<bool>("fromALauncher");
    QTest::newRow("started from a terminal") << false;
    QTest::newRow("started from a launcher") << true;
}

// The program started by the user shows its gadget with the keyboard: openbox
// gives a new window kept out of the task bar no focus of its own. Launched
// with a startup id, the window carries it and the launch's time; without
// one, the time of the start.
void tst_StartupNotification::startedProgramTakesTheKeyboard()
{
    QFETCH(bool, fromALauncher);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");
    if (windowManager().isEmpty() || !waitForWindowManager())
        QSKIP("needs a window manager (run-on-x11.sh)");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The started program gets its own XDG folders, so it neither reads nor writes the user's.
    for (const char* folder : {"config", "data", "state", "cache", "runtime"}) {
        QDir(home.path()).mkpath(folder);
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(QString(folder).toUpper()), home.path() + "/" + folder);
    }
    // The runtime folder is made owner-only (0700), as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    // The inherited id is removed, so the terminal case really starts without one.
    environment.remove("DESKTOP_STARTUP_ID");
    const uint32_t launched = StartupNotification::serverTimeNow();
    QVERIFY(launched != 0);
    // The id ends in _TIME followed by the launch time, so the launch time read from it is exactly
    // launched.
    const QByteArray id = "launcher-1-host-sentrel-0_TIME" + QByteArray::number(launched);
    if (fromALauncher)
        environment.insert("DESKTOP_STARTUP_ID", QString::fromLatin1(id));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SENTREL), {QStringLiteral("/noserver"), QStringLiteral(DEMO_PROJECT)});
    QVERIFY(program.waitForStarted());
    xcb_window_t gadget = XCB_WINDOW_NONE;
    // Waits until the window manager lists a window owned by the child's pid.
    QTRY_VERIFY_WITH_TIMEOUT((gadget = managedWindowOf(program.processId())) != XCB_WINDOW_NONE, AnswerTimeoutMs);
    QVERIFY(settles([&] { return activeWindow() == gadget; }));
    const QList<uint32_t> userTime = cardinals(gadget, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL);
    QCOMPARE(userTime.size(), 1);
    if (fromALauncher) {
        QCOMPARE(textOf(gadget, "_NET_STARTUP_ID"), id);
        // From a launcher, the user time is the launch time taken from the id. From a terminal it
        // is the start time, which is never earlier than launched.
        QCOMPARE(userTime.first(), launched);
    } else {
        QVERIFY(!hasProperty(gadget, "_NET_STARTUP_ID"));
        QVERIFY(userTime.first() >= launched);
    }
    program.terminate();
    QVERIFY(program.waitForFinished(AnswerTimeoutMs));
}

QTEST_MAIN(tst_StartupNotification)
#include "tst_startupnotification.moc"
