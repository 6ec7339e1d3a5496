/*
 * Checks when the desktop-sized disc window is kept away from the X window manager. One test
 * compares DesktopWindowManager::movesManagedWindows against plain manager names. The other sets a
 * manager name on the test's X server through ManagerName, shows a DiscWindow, and reads the
 * override-redirect attribute back over xcb. It also checks Qt's bypass flag on the same window.
 * initMain runs before the application exists, so the X server is in place before any connection
 * is made.
 */
#include "desktop/DesktopWindowManager.h"

#include "ManagerName.h"
#include "OwnXServer.h"
#include "SentrelFixture.h"
#include "TestSceneWindow.h"
#include "desktop/XcbAtom.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

using namespace Corvane::Sentrel;

namespace {

// Asks the X server for the window's attributes, and XcbReply frees the reply with std::free. A
// failed request gives a null reply, which counts as not override-redirect.
bool isOverrideRedirect(xcb_connection_t* connection, WId window)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, xcb_window_t(window)),
                                        nullptr),
        &std::free);
    return attributes && attributes->override_redirect;
}

} // namespace

class tst_DesktopWindowManager : public QObject
{
    Q_OBJECT

public:
    // Plays a window manager or a compositing manager: never on the
    // display it was given.
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private Q_SLOTS:
    void managersThatMoveWindows_data();
    void managersThatMoveWindows();
    void desktopWindowLeftUnmanagedOnlyWhereMoved_data();
    void desktopWindowLeftUnmanagedOnlyWhereMoved();
};

// The name is matched as given. Only the "Weston WM" row expects moved windows; another manager's
// name and an empty name both expect none.
void tst_DesktopWindowManager::managersThatMoveWindows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("moves");
    QTest::newRow("Weston") << QStringLiteral("Weston WM") << true;
    QTest::newRow("Openbox") << QStringLiteral("Openbox") << false;
    QTest::newRow("none") << QString() << false;
}

void tst_DesktopWindowManager::managersThatMoveWindows()
{
    QFETCH(QString, name);
    QFETCH(bool, moves);
    QCOMPARE(DesktopWindowManager::movesManagedWindows(name), moves);
}

void tst_DesktopWindowManager::desktopWindowLeftUnmanagedOnlyWhereMoved_data()
{
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<bool>("unmanaged");
    QTest::newRow("Weston's XWayland manager") << QByteArray("Weston WM") << true;
    QTest::newRow("another manager") << QByteArray("Openbox") << false;
}

// Weston's XWayland manager shows every window it manages 32 pixels in from
// where it placed it: the desktop-sized window would overhang the screen.
// Unmanaged, it stays at the desktop's corner. Needs an X server.
void tst_DesktopWindowManager::desktopWindowLeftUnmanagedOnlyWhereMoved()
{
    QFETCH(QByteArray, manager);
    QFETCH(bool, unmanaged);
    // With no xcb platform there is no X connection to name a manager on, so the row is skipped
    // rather than failed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    xcb_connection_t* connection = xcbConnection();
    const ManagerName name(connection, manager);
    // This confirms that DesktopWindowManager reports the row's manager before any window is built
    // from it.
    QCOMPARE(DesktopWindowManager::name(), QString::fromUtf8(manager));

    SentrelFixture fixture;
    Settings::s_instance->setSupportTransparency(true);
    QStringList log;
    QPoint cursor;
    DiscWindow window(&log, &cursor);
    window.showTo();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The X attribute and Qt's own flag must both match the row. A window whose flag never reached
    // the server therefore fails.
    QCOMPARE(isOverrideRedirect(connection, window.winId()), unmanaged);
    QCOMPARE(window.windowFlags().testFlag(Qt::X11BypassWindowManagerHint), unmanaged);
}

QTEST_MAIN(tst_DesktopWindowManager)
#include "tst_desktopwindowmanager.moc"
