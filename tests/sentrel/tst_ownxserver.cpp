/*
 * Runs each test program that plays a window manager or a compositing manager against the
 * developer's own X display, then checks that the desktop's real managers are unchanged.
 * initTestCase skips unless the environment names both managers. Otherwise it connects to the
 * display and waits up to 20 s for three things: an owner of WM_S0, an owner of _NET_WM_CM_S0, and
 * a _NET_SUPPORTING_WM_CHECK window. Each data row names a program and the test functions to run
 * in it. The test takes a DesktopManagers snapshot, runs the program, requires a clean exit
 * (skipping on code 77), then compares a second snapshot and checks that the window manager's
 * process still runs.
 */
#include "desktop/XcbAtom.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <memory>

using Corvane::Sentrel::XcbAtom;
using Corvane::Sentrel::XcbReply;

namespace {

// Who runs the desktop: the owners of the window manager's and the
// compositing manager's selections, the window manager's check window, and
// whether the window manager's process is alive.
struct DesktopManagers
{
    xcb_window_t windowManager = XCB_WINDOW_NONE;
    xcb_window_t compositor = XCB_WINDOW_NONE;
    xcb_window_t check = XCB_WINDOW_NONE;

    bool operator==(const DesktopManagers&) const = default;
};

// Asks the server who owns the named selection. A failed request gives a null reply, and then
// XCB_WINDOW_NONE. The reply is freed with std::free when the XcbReply goes out of scope.
xcb_window_t selectionOwner(xcb_connection_t* connection, const char* selection)
{
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection,
                                      xcb_get_selection_owner(connection, XcbAtom::of(connection, selection)),
                                      nullptr),
        &std::free);
    return owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
}

DesktopManagers desktopManagers(xcb_connection_t* connection)
{
    // The first screen's root, matching the screen-0 selections WM_S0 and _NET_WM_CM_S0.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Reads at most one 32-bit word (offset 0, length 1) of a WINDOW-typed property, without
    // deleting it (delete flag 0).
    const XcbReply<xcb_get_property_reply_t> check(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root,
                                                XcbAtom::of(connection, "_NET_SUPPORTING_WM_CHECK"),
                                                XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    DesktopManagers managers;
    managers.windowManager = selectionOwner(connection, "WM_S0");
    managers.compositor = selectionOwner(connection, "_NET_WM_CM_S0");
    // A value of exactly 4 bytes is one window id. A missing property or one of another type
    // yields no such value, and check stays XCB_WINDOW_NONE.
    if (check && xcb_get_property_value_length(check.get()) == 4)
        managers.check = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    return managers;
}

// Alive, and not a process that has ended and waits to be reaped.
bool isRunning(qint64 pid)
{
    // A pid with no /proc entry (already gone, or 0) cannot be opened and counts as not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may itself hold ')' or spaces, so the last ')' is used; the
    // state letter is two bytes after it, past one space. For "123 (wm) S 1", ')' is at 7 and 'S'
    // at 9.
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line.at(end + 2) != 'Z';
}

} // namespace

// The tests that play a window manager or a compositing manager, run by
// hand on a developer's desktop (the X server of this run, with its window
// manager and compositing manager): each runs on an X server of its own,
// and the desktop keeps its managers.
class tst_OwnXServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void playingTestsLeaveTheDesktopsManagers_data();
    void playingTestsLeaveTheDesktopsManagers();

private:
    // Connection to the desktop's display, opened in initTestCase and closed in cleanupTestCase;
    // it stays null when the case is skipped before connecting.
    xcb_connection_t* m_connection = nullptr;
};

void tst_OwnXServer::initTestCase()
{
    const QByteArray manager = qgetenv("CORVANE_TEST_WINDOW_MANAGER");
    // An unset compositor variable does not skip; only the value "none" does.
    if (manager.isEmpty() || manager == "none" || qgetenv("CORVANE_TEST_COMPOSITOR") == "none")
        QSKIP("needs a desktop with a window manager and a compositing manager (run-on-x11.sh)");
    // A null display name means the DISPLAY variable is used, i.e. the developer's desktop.
    m_connection = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(m_connection));
    // Both managers have taken their selections.
    QVERIFY(QTest::qWaitFor([&] {
        const DesktopManagers managers = desktopManagers(m_connection);
        return managers.windowManager != XCB_WINDOW_NONE && managers.compositor != XCB_WINDOW_NONE
               && managers.check != XCB_WINDOW_NONE;
    }, 20000));
}

void tst_OwnXServer::cleanupTestCase()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void tst_OwnXServer::playingTestsLeaveTheDesktopsManagers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("functions");
    // Each row passes the function names as command-line arguments; an empty list runs every
    // function of that program.
    QTest::newRow("scene window, played window manager")
        << QStringLiteral(BASE_SCENE_WINDOW_TEST)
        << QStringList{QStringLiteral("hiddenBeforeTheWindowManagerMapsItShowsAfterIt"),
                       QStringLiteral("mapLeftAsideByTheWindowManagerShowsAgain")};
    QTest::newRow("scene window, played compositing manager")
        << QStringLiteral(BASE_SCENE_WINDOW_TEST)
        << QStringList{QStringLiteral("shownUnderACompositorTheFrameChangesItsSizeOnce")};
    QTest::newRow("compositor watch")
        << QStringLiteral(COMPOSITOR_WATCH_TEST) << QStringList{QStringLiteral("everyApplicationWatchesAndLetsGoInTime")};
    QTest::newRow("window manager's name") << QStringLiteral(DESKTOP_WINDOW_MANAGER_TEST) << QStringList{};
    QTest::newRow("shadow reset") << QStringLiteral(COMPOSITOR_SHADOW_RESET_TEST) << QStringList{};
    QTest::newRow("window shape")
        << QStringLiteral(WINDOW_SHAPE_TEST) << QStringList{QStringLiteral("clicksFollowTheCompositingManagerBothWays")};
    QTest::newRow("stacking order") << QStringLiteral(STACKING_WATCH_TEST) << QStringList{};
}

void tst_OwnXServer::playingTestsLeaveTheDesktopsManagers()
{
    QFETCH(QString, program);
    QFETCH(QStringList, functions);
    // Snapshot taken before the child runs, so a selection or check window it takes over or drops
    // shows up afterwards.
    const DesktopManagers before = desktopManagers(m_connection);
    // Unset or non-numeric gives 0, which turns off the liveness check at the end.
    const qint64 managerPid = qEnvironmentVariableIntValue("CORVANE_TEST_WINDOW_MANAGER_PID");

    // As a developer runs it: on the desktop's display, through the X
    // platform, with no word of an X server of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"CORVANE_TEST_OWN_X_SERVER", "CORVANE_TEST_WINDOW_MANAGER", "CORVANE_TEST_COMPOSITOR",
                             "CORVANE_TEST_WINDOW_MANAGER_PID"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess test;
    test.setProcessEnvironment(environment);
    // The child's output is mixed into this test's own output.
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    test.start(program, functions);
    QVERIFY(test.waitForStarted());
    // A child that hangs for more than 120 s fails here.
    QVERIFY(test.waitForFinished(120000));
    if (test.exitCode() == 77)
        QSKIP("no Xvfb to give the test an X server of its own");
    QCOMPARE(test.exitStatus(), QProcess::NormalExit);
    QCOMPARE(test.exitCode(), 0);

    const DesktopManagers after = desktopManagers(m_connection);
    // Each field is compared on its own, so a failure names the manager that changed.
    QCOMPARE(after.windowManager, before.windowManager);
    QCOMPARE(after.compositor, before.compositor);
    QCOMPARE(after.check, before.check);
    // A window manager that exited or became a zombie while the child ran fails the test.
    if (managerPid > 0)
        QVERIFY(isRunning(managerPid));
}

QTEST_GUILESS_MAIN(tst_OwnXServer)
#include "tst_ownxserver.moc"
