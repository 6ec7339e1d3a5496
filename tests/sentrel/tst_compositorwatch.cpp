// The watch of the compositing manager on a real X server: each application
// gets a watch that reports, and the watch lets go of the application's
// event filters while the application still exists. Needs an X server
// (DISPLAY); the applications are made here, on the xcb platform.
#include "CompositorSelection.h"

#include "desktop/CompositorWatch.h"
#include "desktop/XcbAtom.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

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
std::unique_ptr<QGuiApplication> xcbApplication()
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
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

class tst_CompositorWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyApplicationWatchesAndLetsGoInTime();
};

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

QTEST_APPLESS_MAIN(tst_CompositorWatch)
#include "tst_compositorwatch.moc"
