// The watch of the compositing manager on a real X server: each application
// gets a watch that reports, and the watch lets go of the application's
// event filters while the application still exists; under KWin it follows
// KWin's announcements on the session bus as well (a KWin of the test's own
// on a bus of its own). Needs an X server (DISPLAY); the applications are
// made here, on the xcb platform.
#include "CompositorSelection.h"
#include "ManagerName.h"
#include "OwnXServer.h"

#include "desktop/CompositorWatch.h"
#include "desktop/WindowShape.h"
#include "desktop/XcbAtom.h"

#include <QApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <memory>

using namespace Corvane::Sentrel;

namespace {

bool hasXServer()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return connected;
}

// An application on the X server, whatever platform the tests run on. The
// application takes the switch out of the arguments it is given.
template<typename Application = QGuiApplication>
std::unique_ptr<Application> xcbApplication()
{
    static char name[] = "tst_compositorwatch";
    static char platform[] = "-platform";
    static char xcb[] = "xcb";
    static int argc;
    static char* argv[4];
    argc = 3;
    argv[0] = name;
    argv[1] = platform;
    argv[2] = xcb;
    argv[3] = nullptr;
    return std::make_unique<Application>(argc, argv);
}

// KWin's compositor object as KWin offers it on the session bus: whether it
// composites, and its announcement of each switch.
class FakeKWinCompositor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Compositing")
    Q_PROPERTY(bool active READ active)

public:
    FakeKWinCompositor(const QString& busAddress, bool active)
        : m_bus(QDBusConnection::connectToBus(busAddress, QStringLiteral("fake KWin")))
        , m_active(active)
    {
        m_bus.registerObject(QStringLiteral("/Compositor"), this,
                             QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals);
        m_bus.registerService(QStringLiteral("org.kde.KWin"));
    }
    ~FakeKWinCompositor() override
    {
        m_bus.unregisterService(QStringLiteral("org.kde.KWin"));
        m_bus.unregisterObject(QStringLiteral("/Compositor"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake KWin"));
    }
    bool active() const { return m_active; }
    // Alt+Shift+F12.
    void toggle()
    {
        m_active = !m_active;
        Q_EMIT compositingToggled(m_active);
    }

Q_SIGNALS:
    void compositingToggled(bool active);

private:
    QDBusConnection m_bus;
    bool m_active;
};

} // namespace

class tst_CompositorWatch : public QObject
{
    Q_OBJECT

public:
    // Plays a window manager or a compositing manager: never on the
    // display it was given.
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyApplicationWatchesAndLetsGoInTime();
    void followsKWinsAnnouncements_data();
    void followsKWinsAnnouncements();

private:
    // The test's own session bus, where the fake KWin offers its compositor.
    QProcess m_bus;
    QString m_busAddress;
    // An X server resets when its last client leaves (Xvfb without
    // -noreset) and refuses connections meanwhile: one held for the whole
    // run keeps it up between the applications.
    xcb_connection_t* m_serverKeeper = nullptr;
};

void tst_CompositorWatch::initTestCase()
{
    m_serverKeeper = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_serverKeeper)) {
        xcb_disconnect(m_serverKeeper);
        m_serverKeeper = nullptr;
    }
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000))
        return;
    m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
    // Before any application reads it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toUtf8());
}

void tst_CompositorWatch::cleanupTestCase()
{
    m_bus.kill();
    m_bus.waitForFinished();
    if (m_serverKeeper)
        xcb_disconnect(m_serverKeeper);
}

void tst_CompositorWatch::everyApplicationWatchesAndLetsGoInTime()
{
    if (!hasXServer())
        QSKIP("needs an X server (DISPLAY), e.g. under xvfb-run");
    for (int round = 1; round <= 2; ++round) {
        auto application = xcbApplication();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        CompositorWatch* watch = CompositorWatch::instance();
        QSignalSpy changes(watch, &CompositorWatch::changed);
        {
            const CompositorSelection compositor(xcbConnection());
            QTRY_VERIFY(changes.count() >= 1);
        }

        bool destroyed = false;
        bool applicationAtDestruction = false;
        connect(watch, &QObject::destroyed, [&] {
            destroyed = true;
            applicationAtDestruction = QCoreApplication::instance() != nullptr;
        });
        application.reset();
        QVERIFY2(destroyed, qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY2(applicationAtDestruction, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void tst_CompositorWatch::followsKWinsAnnouncements_data()
{
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<bool>("follows");
    QTest::newRow("KWin") << QByteArray("KWin") << true;
    QTest::newRow("xfwm4") << QByteArray("Xfwm4") << false;
}

// KWin stops compositing (Alt+Shift+F12) long before it gives up the
// compositing manager's selection, and resumes it before it takes the
// selection again; it announces the switch on the session bus at once.
// Under KWin the watch and the shapes follow that announcement, off and on
// again, twice; under another window manager the selection alone counts.
void tst_CompositorWatch::followsKWinsAnnouncements()
{
    QFETCH(QByteArray, manager);
    QFETCH(bool, follows);
    if (!hasXServer())
        QSKIP("needs an X server (DISPLAY), e.g. under xvfb-run");
    if (m_busAddress.isEmpty())
        QSKIP("needs dbus-daemon (Debian package dbus-daemon)");
    auto application = xcbApplication<QApplication>();
    const ManagerName name(xcbConnection(), manager);
    FakeKWinCompositor kwin(m_busAddress, true);
    QWidget window;
    const WindowShape shape(&window);
    CompositorWatch* watch = CompositorWatch::instance();
    QSignalSpy changes(watch, &CompositorWatch::changed);
    // KWin, composited: it holds the selection throughout.
    const CompositorSelection selection(xcbConnection());
    QVERIFY(changes.wait(10000));
    QVERIFY(watch->isCompositing());
    QVERIFY(shape.desktopBlends());
    changes.clear();

    for (int round = 1; round <= 2; ++round) {
        const QString when = QStringLiteral("round %1").arg(round);
        kwin.toggle();
        if (follows) {
            QVERIFY2(changes.wait(10000), qPrintable(when));
            QCOMPARE(changes.size(), 1);
            QVERIFY(!watch->isCompositing());
            QCOMPARE(shape.kind(), WindowShape::Kind::Bounding);
            QVERIFY(!shape.desktopBlends());
        } else {
            QVERIFY2(!changes.wait(500), qPrintable(when));
            QVERIFY(watch->isCompositing());
            QCOMPARE(shape.kind(), WindowShape::Kind::Input);
        }
        changes.clear();
        kwin.toggle();
        if (follows)
            QVERIFY2(changes.wait(10000), qPrintable(when));
        else
            QVERIFY2(!changes.wait(500), qPrintable(when));
        QCOMPARE(changes.size(), follows ? 1 : 0);
        QVERIFY(watch->isCompositing());
        QCOMPARE(shape.kind(), WindowShape::Kind::Input);
        QVERIFY(shape.desktopBlends());
        changes.clear();
    }
}

QTEST_APPLESS_MAIN(tst_CompositorWatch)
#include "tst_compositorwatch.moc"
