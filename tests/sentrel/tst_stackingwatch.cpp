#include "desktop/StackingWatch.h"

#include "OwnXServer.h"
#include "X11Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane::Sentrel;
using namespace X11Desktop;

namespace {

// How many changes of a property of the root the program has taken in.
class RootChangeSeen : public QAbstractNativeEventFilter
{
public:
    explicit RootChangeSeen(xcb_atom_t property)
        : m_property(property)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~RootChangeSeen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == root() && notify->atom == m_property)
                ++seen;
        }
        return false;
    }
    int seen = 0;

private:
    xcb_atom_t m_property;
};

} // namespace

// The window manager's stacking order as the program hears of it, on Xvfb
// (run-on-x11.sh), under a window manager and without one.
class tst_StackingWatch : public QObject
{
    Q_OBJECT

public:
    // Plays a window manager or a compositing manager: never on the
    // display it was given.
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private Q_SLOTS:
    void init();
    void tellsEveryRestack();
    void tellsEveryPublication();
};

void tst_StackingWatch::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");
}

// Two windows of another program raised in turn, twice: each raise is told.
void tst_StackingWatch::tellsEveryRestack()
{
    if (windowManager().isEmpty() || !waitForWindowManager())
        QSKIP("needs a window manager (run-on-x11.sh)");
    OtherProgramWindow first(QRect(100, 100, 200, 200));
    OtherProgramWindow second(QRect(150, 150, 200, 200));
    QTRY_VERIFY(first.isMapped() && second.isMapped());
    // mutter may map a window that takes no focus below the one before it:
    // the order to start from is asked for, not taken from the maps.
    second.raise();
    QTRY_VERIFY_WITH_TIMEOUT(isStackedAbove(second.window(), first.window()), AnswerTimeoutMs);
    QVERIFY(windowManagerCaughtUp());
    StackingWatch watch;
    QSignalSpy restacked(&watch, &StackingWatch::published);
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = QByteArray("round ") + QByteArray::number(round);
        restacked.clear();
        first.raise();
        QTRY_VERIFY2_WITH_TIMEOUT(isStackedAbove(first.window(), second.window()), name, AnswerTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!restacked.isEmpty(), name, AnswerTimeoutMs);
        restacked.clear();
        second.raise();
        QTRY_VERIFY2_WITH_TIMEOUT(isStackedAbove(second.window(), first.window()), name, AnswerTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!restacked.isEmpty(), name, AnswerTimeoutMs);
    }
}

// Each order a window manager publishes is told, the same order again too
// (whether it needs an answer is the listener's rule); orders published
// back to back before the program reads one are told each, and read as the
// last. Here the test publishes, as the window manager would.
void tst_StackingWatch::tellsEveryPublication()
{
    if (!windowManager().isEmpty())
        QSKIP("publishes the order as a window manager would: runs without one");
    StackingWatch watch;
    QSignalSpy published(&watch, &StackingWatch::published);
    const QList<QList<QList<uint32_t>>> steps{{{0x400001, 0x400002}},
                                              {{0x400001, 0x400002}},
                                              {{0x400002, 0x400001}},
                                              {{0x400001, 0x400002}, {0x400002, 0x400001}},
                                              {{0x400002}}};
    for (const QList<QList<uint32_t>>& orders : steps) {
        published.clear();
        RootChangeSeen seen(atom("_NET_CLIENT_LIST_STACKING"));
        for (const QList<uint32_t>& order : orders)
            xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(), atom("_NET_CLIENT_LIST_STACKING"),
                                XCB_ATOM_WINDOW, 32, uint32_t(order.size()), order.constData());
        xcb_flush(connection());
        QTRY_COMPARE_WITH_TIMEOUT(seen.seen, int(orders.size()), AnswerTimeoutMs);
        QCOMPARE(published.count(), int(orders.size()));
        QCOMPARE(watch.order(), orders.last());
    }
    xcb_delete_property(connection(), root(), atom("_NET_CLIENT_LIST_STACKING"));
    xcb_flush(connection());
}

QTEST_MAIN(tst_StackingWatch)
#include "tst_stackingwatch.moc"
