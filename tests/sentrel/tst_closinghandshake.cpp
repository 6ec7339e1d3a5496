/*
 * Tests ClosingHandshake on a manual clock: each test hands it drivers or windows, counts how
 * often its completion callback runs, and checks when the wait ends. init installs a fresh
 * ManualClock as the program clock before it builds the handshake. cleanup destroys the handshake
 * and drivers before it unsets that clock. A driver wait ends when every driver has reported or
 * after TIMEOUT_MS, whichever comes first. A window wait ends once every window has reported or
 * been destroyed.
 */
#include "home/ClosingHandshake.h"

#include "TestSceneWindow.h"
#include "time/ClockTimer.h"
#include "time/ManualClock.h"

#include "pravikdriver/OpenDriver.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Corvane::PravikDriver::OpenDriver;
using Corvane::Time::Clock;
using Corvane::Time::ManualClock;
using Corvane::Sentrel::Controllers::ClosingHandshake;

namespace {

// Timeout given to the handshake; advancing the manual clock by this much ends a wait that still
// has silent drivers.
const int TIMEOUT_MS = 30000;

} // namespace

// Drivers without a connection report readyToClose() on the next turn of the
// event loop after they are told to close; a driver whose signals are blocked is one that never
// reports, and the test sends its report by hand when it wants it late.
class tst_ClosingHandshake : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void driverWait_data();
    void driverWait();
    void lateReportChangesNothing();
    void secondWaitJoinsOrTakesOver_data();
    void secondWaitJoinsOrTakesOver();
    void windowWait();
    void windowReportingTwiceDoesNotEndEarly();

private:
    QList<OpenDriver*> makeDrivers(int count, int silent);

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ClosingHandshake> m_handshake;
    std::vector<std::unique_ptr<OpenDriver>> m_drivers;
};

void tst_ClosingHandshake::init()
{
    m_clock = std::make_unique<ManualClock>();
    // Set before the handshake is created, since the tests end driver waits only by advancing this
    // clock.
    Clock::setProgramClock(m_clock.get());
    m_handshake = std::make_unique<ClosingHandshake>(TIMEOUT_MS);
}

void tst_ClosingHandshake::cleanup()
{
    // Torn down in reverse order of dependence: the handshake before the drivers it was given, and
    // the program clock unset before the clock is freed.
    m_handshake.reset();
    m_drivers.clear();
    Clock::setProgramClock(nullptr);
    m_clock.reset();
}

// Drivers are owned by m_drivers so they live until cleanup; the first silent of them have their
// signals blocked. For example, count 2 and silent 1 gives a silent driver at index 0 and one that
// reports.
QList<OpenDriver*> tst_ClosingHandshake::makeDrivers(int count, int silent)
{
    QList<OpenDriver*> drivers;
    for (int i = 0; i < count; ++i) {
        m_drivers.push_back(std::make_unique<OpenDriver>());
        m_drivers.back()->blockSignals(i < silent);
        drivers.append(m_drivers.back().get());
    }
    return drivers;
}

void tst_ClosingHandshake::driverWait_data()
{
    QTest::addColumn<int>("drivers");
    QTest::addColumn<int>("silent");
    QTest::addColumn<qint64>("endsAfterMs");
    QTest::newRow("no gateway") << 0 << 0 << qint64(0);
    QTest::newRow("all report") << 2 << 0 << qint64(0);
    // One silent driver holds the wait for the full timeout: nothing ends at 29999 ms, and the
    // wait ends at exactly 30000 ms.
    QTest::newRow("one silent") << 2 << 1 << qint64(TIMEOUT_MS);
    QTest::newRow("all silent") << 3 << 3 << qint64(TIMEOUT_MS);
}

void tst_ClosingHandshake::driverWait()
{
    QFETCH(int, drivers);
    QFETCH(int, silent);
    QFETCH(qint64, endsAfterMs);
    int completions = 0;
    QSignalSpy ready(m_handshake.get(), &ClosingHandshake::driversReadyToClose);
    // With takeOver false and no wait running, waitForDrivers returns true and marks every driver
    // as closing before it returns.
    QVERIFY(m_handshake->waitForDrivers(makeDrivers(drivers, silent), [&] { ++completions; }, false));
    for (const auto& driver : m_drivers)
        QVERIFY(driver->isClosing());
    // One turn of the loop lets the unblocked drivers report; with no silent driver the wait ends
    // here.
    QCoreApplication::processEvents();
    if (endsAfterMs > 0) {
        QCOMPARE(completions, 0);
        QCOMPARE(m_handshake->driversAwaitingClose().size(), silent);
        m_clock->advance(endsAfterMs - 1);
        QCOMPARE(completions, 0);
        m_clock->advance(1);
    }
    QCOMPARE(completions, 1);
    QCOMPARE(ready.size(), 1);
    QVERIFY(!m_handshake->isWaitingForDrivers());
    QVERIFY(m_handshake->driversAwaitingClose().isEmpty());
    // Advancing well past the timeout afterwards shows that the timer is stopped and the callback
    // cannot run a second time.
    m_clock->advance(TIMEOUT_MS * 2);
    QCOMPARE(completions, 1);
}

void tst_ClosingHandshake::lateReportChangesNothing()
{
    int first = 0;
    int second = 0;
    const QList<OpenDriver*> drivers = makeDrivers(1, 1);
    m_handshake->waitForDrivers(drivers, [&] { ++first; }, false);
    m_clock->advance(TIMEOUT_MS);
    QCOMPARE(first, 1);
    // The next wait does not count on the late driver either.
    const QList<OpenDriver*> next = makeDrivers(2, 2);
    m_handshake->waitForDrivers(next, [&] { ++second; }, false);
    // The first driver reports only now, after its own wait timed out and a new wait began. The
    // report must neither rerun the first callback nor count toward the second wait's two silent
    // drivers.
    drivers.first()->blockSignals(false);
    Q_EMIT drivers.first()->readyToClose();
    QCOMPARE(first, 1);
    QCOMPARE(second, 0);
    QCOMPARE(m_handshake->driversAwaitingClose().size(), 2);
}

void tst_ClosingHandshake::secondWaitJoinsOrTakesOver_data()
{
    QTest::addColumn<bool>("takeOver");
    QTest::newRow("a switch joins the running wait") << false;
    QTest::newRow("a quit takes it over") << true;
}

void tst_ClosingHandshake::secondWaitJoinsOrTakesOver()
{
    QFETCH(bool, takeOver);
    QStringList ran;
    const QList<OpenDriver*> drivers = makeDrivers(1, 1);
    m_handshake->waitForDrivers(drivers, [&] { ran.append(QStringLiteral("first")); }, false);
    // The return value equals takeOver: a joining call returns false and a taking-over call
    // returns true.
    QCOMPARE(m_handshake->waitForDrivers(makeDrivers(1, 0), [&] { ran.append(QStringLiteral("second")); },
                                         takeOver),
             takeOver);
    // The second call started nothing of its own: only the first driver counts.
    QCOMPARE(m_handshake->driversAwaitingClose().size(), 1);
    QCoreApplication::processEvents();
    drivers.first()->blockSignals(false);
    Q_EMIT drivers.first()->readyToClose();
    // When joining, only the first callback runs; when taking over, the second replaces it.
    // Exactly one name is logged either way.
    QCOMPARE(ran, QStringList{takeOver ? QStringLiteral("second") : QStringLiteral("first")});
    // Completing the wait also stops the timeout timer.
    QVERIFY(!m_handshake->closingTimer()->isActive());
}

void tst_ClosingHandshake::windowWait()
{
    QStringList log;
    QPoint cursor;
    auto shown = std::make_unique<DiscWindow>(&log, &cursor);
    auto neverShown = std::make_unique<DiscWindow>(&log, &cursor);
    auto goesAway = std::make_unique<DiscWindow>(&log, &cursor);
    int ended = 0;
    m_handshake->waitForWindows({shown.get(), neverShown.get(), goesAway.get()}, [&] { ++ended; });
    QVERIFY(m_handshake->isWaitingForWindows());
    // Destroying a window counts as its report, so the wait can end without it.
    goesAway.reset();
    // Windows whose mask worker never ran report on the next turn of the loop.
    QTRY_COMPARE(ended, 1);
    QVERIFY(!m_handshake->isWaitingForWindows());
}

void tst_ClosingHandshake::windowReportingTwiceDoesNotEndEarly()
{
    QStringList log;
    QPoint cursor;
    DiscWindow first(&log, &cursor);
    DiscWindow second(&log, &cursor);
    int ended = 0;
    m_handshake->waitForWindows({&first, &second}, [&] { ++ended; });
    // Two reports from the same window must count only once. The second window reports only on a
    // later turn of the loop, which QTRY_COMPARE waits for.
    Q_EMIT first.readyToDestroy();
    Q_EMIT first.readyToDestroy();
    QCOMPARE(ended, 0);
    QTRY_COMPARE(ended, 1);
}

QTEST_MAIN(tst_ClosingHandshake)
#include "tst_closinghandshake.moc"
