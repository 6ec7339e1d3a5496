#include "desktop/CompositorShadowReset.h"
#include "desktop/XcbAtom.h"

#include "CompositorSelection.h"
#include "OwnXServer.h"
#include "WindowLog.h"
#include "X11Desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

using namespace Corvane::Sentrel;

class tst_CompositorShadowReset : public QObject
{
    Q_OBJECT

public:
    // Plays a window manager or a compositing manager: never on the
    // display it was given.
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private slots:
    void eachArmedShowingChangesTheSizeOnce_data();
    void eachArmedShowingChangesTheSizeOnce();
    void onlyWhereTheCompositorIgnoresTheMark_data();
    void onlyWhereTheCompositorIgnoresTheMark();
    void fullScreenShowingIsLeftAlone();
    void widerGeometryReportedLateIsUndone_data();
    void widerGeometryReportedLateIsUndone();
};

void tst_CompositorShadowReset::eachArmedShowingChangesTheSizeOnce_data()
{
    QTest::addColumn<int>("showings");
    QTest::newRow("shown once") << 1;
    QTest::newRow("shown, hidden and shown again") << 2;
}

namespace {

// Waits until the window is back at place with every size the X server
// reported taken in. On a busy machine the server's reports of a change may
// reach Qt after the request that follows it, and Qt then goes through the
// change once more: a change counts as settled once it came back.
bool settlesAt(const QWidget& window, const WindowLog& log, const QRect& place)
{
    const auto settled = [&] { return window.geometry() == place && log.sizes.size() % 2 == 0; };
    return X11Desktop::connection() ? X11Desktop::settles(settled) : QTest::qWaitFor(settled);
}

} // namespace

// Once the window shows, its width grows by a pixel and shrinks back, each
// in a change of its own, and the wider window is a pixel lower (so that
// the compositing manager draws the row below the window again); then it
// keeps its size and place, also when shown again without being armed.
void tst_CompositorShadowReset::eachArmedShowingChangesTheSizeOnce()
{
    QFETCH(int, showings);
    QWidget window;
    const QRect place(40, 30, 300, 200);
    window.setGeometry(place);
    CompositorShadowReset reset(&window);
    WindowLog log(&window);
    const QList<QSize> change {QSize(301, 200), QSize(300, 200)};
    for (int showing = 0; showing < showings; ++showing) {
        const qsizetype before = log.sizes.size();
        reset.arm();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, X11Desktop::AnswerTimeoutMs));
        QVERIFY(QTest::qWaitFor([&] { return log.sizes.size() >= before + 2; }, X11Desktop::AnswerTimeoutMs));
        QVERIFY(settlesAt(window, log, place));
        const QList<QSize> sizes = log.sizes.mid(before);
        QCOMPARE(sizes.first(2), change);
        QCOMPARE(log.places.mid(before, 2), (QList<QPoint> {QPoint(40, 31), QPoint(40, 30)}));
        // Only the X server's late reports may go through it again.
        if (!X11Desktop::connection() || sizes.size() != 4)
            QCOMPARE(sizes, change);
        else
            QCOMPARE(sizes, change + change);
        window.hide();
    }
    const qsizetype before = log.sizes.size();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, X11Desktop::AnswerTimeoutMs));
    QVERIFY(settlesAt(window, log, place));
    QCOMPARE(log.sizes.mid(before), QList<QSize> {});
}

void tst_CompositorShadowReset::onlyWhereTheCompositorIgnoresTheMark_data()
{
    QTest::addColumn<QByteArray>("compositor");
    QTest::addColumn<bool>("changes");
    QTest::newRow("picom") << QByteArray("picom") << false;
    QTest::newRow("compton") << QByteArray("compton") << false;
    QTest::newRow("xcompmgr") << QByteArray("xcompmgr") << true;
    QTest::newRow("unnamed") << QByteArray() << true;
    QTest::newRow("a name that starts like picom") << QByteArray("picom-fork") << true;
}

// picom draws no shadow for a frame marked so: there the window keeps its
// size and place at every showing. Any other compositing manager gets the
// change: wider, then back. (The X server's reports of the two sizes may
// reach Qt after both requests on a busy machine and repeat the change.)
void tst_CompositorShadowReset::onlyWhereTheCompositorIgnoresTheMark()
{
    QFETCH(QByteArray, compositor);
    QFETCH(bool, changes);
    if (!xcbConnection())
        QSKIP("needs an X server (run-on-x11.sh none none)");
    const CompositorSelection selection(xcbConnection(), compositor);
    QWidget window;
    window.setGeometry(40, 30, 300, 200);
    CompositorShadowReset reset(&window);
    WindowLog log(&window);
    const QRect place(40, 30, 300, 200);
    for (int showing = 0; showing < 2; ++showing) {
        const qsizetype before = log.sizes.size();
        reset.arm();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (changes) {
            QTRY_VERIFY(log.sizes.mid(before).contains(QSize(301, 200)));
            QTRY_COMPARE(window.geometry(), place);
            for (const QSize& size : std::as_const(log.sizes))
                QVERIFY(size == QSize(301, 200) || size == QSize(300, 200));
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(log.sizes, QList<QSize>{});
            QCOMPARE(window.geometry(), place);
        }
        window.hide();
    }
}

// A window shown full screen keeps its geometry and its state: any new
// geometry would take it out of full screen. Shown normally before and
// after, the window gets the change each time.
void tst_CompositorShadowReset::fullScreenShowingIsLeftAlone()
{
    QWidget window;
    CompositorShadowReset reset(&window);
    for (const bool fullScreen : {false, true, false}) {
        window.setWindowState(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
        if (!fullScreen)
            window.setGeometry(40, 30, 300, 200);
        WindowLog log(&window);
        reset.arm();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (fullScreen) {
            QCoreApplication::processEvents();
            for (const QSize& size : std::as_const(log.sizes))
                QCOMPARE(size, window.size());
            QVERIFY(window.windowState().testFlag(Qt::WindowFullScreen));
        } else {
            QTRY_VERIFY(log.sizes.contains(QSize(301, 200)));
            QTRY_COMPARE(window.geometry(), QRect(40, 30, 300, 200));
        }
        window.hide();
    }
}

void tst_CompositorShadowReset::widerGeometryReportedLateIsUndone_data()
{
    // Where the late report leaves the wider geometry: before the window
    // hides, or while it is hidden (before the next showing).
    QTest::addColumn<bool>("whileHidden");
    QTest::newRow("before hiding") << false;
    QTest::newRow("while hidden") << true;
}

// Shown and hidden in quick succession ten times, with the report of the
// wider geometry reaching Qt last each time (a window manager that drops
// the narrowing of a window it withdraws): each showing starts from the
// geometry the program gave, and the window ends there.
void tst_CompositorShadowReset::widerGeometryReportedLateIsUndone()
{
    QFETCH(bool, whileHidden);
    QWidget window;
    const QRect place(40, 30, 300, 200);
    window.setGeometry(place);
    CompositorShadowReset reset(&window);
    WindowLog log(&window);
    for (int showing = 1; showing <= 10; ++showing) {
        const QByteArray when = "showing " + QByteArray::number(showing);
        const qsizetype before = log.sizes.size();
        reset.arm();
        window.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, X11Desktop::AnswerTimeoutMs), when);
        QVERIFY2(QTest::qWaitFor([&] { return log.sizes.mid(before).contains(QSize(301, 200)); },
                                 X11Desktop::AnswerTimeoutMs),
                 when);
        QVERIFY2(!log.sizes.mid(before).contains(QSize(302, 200)), when);
        // Qt takes in the report of the wider geometry last.
        if (!whileHidden)
            window.setGeometry(place.adjusted(0, 1, 1, 1));
        window.hide();
        if (whileHidden)
            window.setGeometry(place.adjusted(0, 1, 1, 1));
    }
    reset.arm();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, X11Desktop::AnswerTimeoutMs));
    QTRY_COMPARE(window.geometry(), place);
    for (const QSize& size : std::as_const(log.sizes))
        QVERIFY(size == QSize(301, 200) || size == QSize(300, 200));
}

QTEST_MAIN(tst_CompositorShadowReset)
#include "tst_compositorshadowreset.moc"
