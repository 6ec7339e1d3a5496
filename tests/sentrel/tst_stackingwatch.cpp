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

// Publishes an order on a connection of its own, as the window manager
// does, and returns once the X server has taken it in.
void publishOrder(xcb_connection_t* manager, const QList<uint32_t>& order)
{
    xcb_change_property(manager, XCB_PROP_MODE_REPLACE, root(), atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW,
                        32, uint32_t(order.size()), order.constData());
    std::free(xcb_get_input_focus_reply(manager, xcb_get_input_focus(manager), nullptr));
}

// The published order goes, as with its window manager; returns once the
// program has heard of it, so that the next test hears only its own.
void withdrawOrder(xcb_connection_t* manager)
{
    RootChangeSeen seen(atom("_NET_CLIENT_LIST_STACKING"));
    xcb_delete_property(manager, root(), atom("_NET_CLIENT_LIST_STACKING"));
    xcb_flush(manager);
    QTRY_COMPARE_WITH_TIMEOUT(seen.seen, 1, AnswerTimeoutMs);
}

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
    void tellsWhetherPublishedSinceAMark_data();
    void tellsWhetherPublishedSinceAMark();
    void markComparesAcrossTheWrapAround_data();
    void markComparesAcrossTheWrapAround();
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
    QTRY_VERIFY_WITH_TIMEOUT(first.isMapped() && second.isMapped(), X11Desktop::AnswerTimeoutMs);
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
    withdrawOrder(connection());
}

void tst_StackingWatch::tellsWhetherPublishedSinceAMark_data()
{
    // How many orders are published before the program's marked requests
    // reach the X server, and how many after; all read after the mark.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("one before") << 1 << 0;
    QTest::newRow("two before, back to back") << 2 << 0;
    QTest::newRow("one after") << 0 << 1;
    QTest::newRow("one before, one after") << 1 << 1;
    QTest::newRow("two before, two after") << 2 << 2;
}

// Orders published just before the program's marked requests and just
// after them, within the same millisecond as like as not: each tells by
// its sequence on which side of the mark it was published, twice. The
// test publishes on a connection of its own, as the window manager would,
// and orders its publications and the program's requests by the X
// server's answers, not by time.
void tst_StackingWatch::tellsWhetherPublishedSinceAMark()
{
    QFETCH(int, before);
    QFETCH(int, after);
    if (!windowManager().isEmpty())
        QSKIP("publishes the order as a window manager would: runs without one");
    xcb_connection_t* manager = xcb_connect(nullptr, nullptr);
    StackingWatch watch;
    QSignalSpy published(&watch, &StackingWatch::published);
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = "round " + QByteArray::number(round);
        published.clear();
        RootChangeSeen seen(atom("_NET_CLIENT_LIST_STACKING"));
        for (int i = 0; i < before; ++i)
            publishOrder(manager, {0x400001, uint32_t(0x400002 + i)});
        const quint32 mark = watch.markRequests();
        // The program's connection is answered once the server has taken
        // the mark in; what is published then comes after it.
        std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
        for (int i = 0; i < after; ++i)
            publishOrder(manager, {uint32_t(0x400002 + i), 0x400001});
        QTRY_COMPARE_WITH_TIMEOUT(seen.seen, before + after, AnswerTimeoutMs);
        QCOMPARE(published.count(), before + after);
        for (int i = 0; i < published.count(); ++i)
            QVERIFY2(StackingWatch::isPublishedSince(published.at(i).at(0).toUInt(), mark) == (i >= before),
                     name + " order " + QByteArray::number(i + 1));
    }
    withdrawOrder(manager);
    xcb_disconnect(manager);
}

void tst_StackingWatch::markComparesAcrossTheWrapAround_data()
{
    QTest::addColumn<quint32>("sequence");
    QTest::addColumn<quint32>("mark");
    QTest::addColumn<bool>("since");
    QTest::newRow("the mark itself") << 1000u << 1000u << true;
    QTest::newRow("one before") << 999u << 1000u << false;
    QTest::newRow("one after") << 1001u << 1000u << true;
    QTest::newRow("after, across the wrap") << 2u << 0xfffffffeu << true;
    QTest::newRow("before, across the wrap") << 0xfffffffeu << 2u << false;
    QTest::newRow("the mark at the last number") << 0xffffffffu << 0xffffffffu << true;
    QTest::newRow("the mark at zero, one before") << 0xffffffffu << 0u << false;
}

// X numbers requests with 32 bits that wrap around after a few billion:
// the comparison holds across the wrap.
void tst_StackingWatch::markComparesAcrossTheWrapAround()
{
    QFETCH(quint32, sequence);
    QFETCH(quint32, mark);
    QFETCH(bool, since);
    QCOMPARE(StackingWatch::isPublishedSince(sequence, mark), since);
}

QTEST_MAIN(tst_StackingWatch)
#include "tst_stackingwatch.moc"
