#include "desktop/StackingWatch.h"

#include "OwnXServer.h"
#include "X11Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane::Sentrel;
using namespace X11Desktop;

namespace {

// Whether the program has taken in a change of a property of the root.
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
            seen = seen || (notify->window == root() && notify->atom == m_property);
        }
        return false;
    }
    bool seen = false;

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
    void tellsOnlyANewOrder();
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
    QSignalSpy restacked(&watch, &StackingWatch::restacked);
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

// The order a window manager publishes, told only when it differs from the
// one before: the same order published again (a restack the window manager
// refused) tells nothing, so that an answer to a restack cannot start it
// over. Here the test publishes, as the window manager would.
void tst_StackingWatch::tellsOnlyANewOrder()
{
    if (!windowManager().isEmpty())
        QSKIP("publishes the order as a window manager would: runs without one");
    StackingWatch watch;
    QSignalSpy restacked(&watch, &StackingWatch::restacked);
    struct Step
    {
        QList<uint32_t> order;
        bool told;
    };
    const QList<Step> steps{{{0x400001, 0x400002}, true}, {{0x400001, 0x400002}, false},
                            {{0x400002, 0x400001}, true}, {{0x400002, 0x400001}, false},
                            {{0x400002}, true},           {{0x400002, 0x400001}, true}};
    for (const Step& step : steps) {
        restacked.clear();
        RootChangeSeen seen(atom("_NET_CLIENT_LIST_STACKING"));
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(), atom("_NET_CLIENT_LIST_STACKING"),
                            XCB_ATOM_WINDOW, 32, uint32_t(step.order.size()), step.order.constData());
        xcb_flush(connection());
        QTRY_VERIFY_WITH_TIMEOUT(seen.seen, AnswerTimeoutMs);
        QCOMPARE(restacked.count(), step.told ? 1 : 0);
    }
}

QTEST_MAIN(tst_StackingWatch)
#include "tst_stackingwatch.moc"
