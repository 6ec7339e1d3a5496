/*
 * Checks how Clock picks the program's clock and that SystemClock reads the computer's clocks,
 * with timers driven by the real event loop.
 */
#include "time/Clock.h"
#include "time/ClockTimer.h"
#include "time/ManualClock.h"
#include "time/SystemClock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Corvane::Time::Clock;
using Corvane::Time::ClockTimer;
using Corvane::Time::ManualClock;
using Corvane::Time::SystemClock;

class tst_SystemClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullMeansTheProgramsClock();
    void installedClockServesTheProgram();
    void readsTheComputersTime();
    void timerFiresWithItselfAsSender();
    void timerRepeatsUntilStopped();
};

void tst_SystemClock::nullMeansTheProgramsClock()
{
    SystemClock own;
    QVERIFY(Clock::system());
    // orSystem() passes a given clock through and maps null to the shared system clock.
    QCOMPARE(Clock::orSystem(nullptr), Clock::system());
    QCOMPARE(Clock::orSystem(&own), &own);
}

void tst_SystemClock::installedClockServesTheProgram()
{
    ManualClock manual;
    Clock::setProgramClock(&manual);
    QCOMPARE(Clock::program(), &manual);
    // Once a program clock is set, null maps to it; setting null makes program() the system clock
    // again.
    QCOMPARE(Clock::orSystem(nullptr), &manual);
    Clock::setProgramClock(nullptr);
    QCOMPARE(Clock::program(), Clock::system());
}

// The clock's readings fall between readings of the computer's clocks
// taken around them.
void tst_SystemClock::readsTheComputersTime()
{
    SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.now();
    QVERIFY(before <= now && now <= QDateTime::currentDateTime());

    // The monotonic reading must advance at least as much as a QElapsedTimer started after it,
    // over a 20 ms wait that runs the event loop.
    const qint64 start = clock.monotonicMsecs();
    QElapsedTimer inside;
    inside.start();
    QTest::qWait(20);
    const qint64 waited = inside.elapsed();
    QVERIFY(clock.monotonicMsecs() - start >= waited);
}

void tst_SystemClock::timerFiresWithItselfAsSender()
{
    std::unique_ptr<ClockTimer> timer(Clock::system()->createTimer());
    QObject* sender = nullptr;
    // QObject::sender() inside the handler names the emitting object, which must be the ClockTimer
    // itself.
    connect(timer.get(), &ClockTimer::timeout, this, [this, &sender] { sender = QObject::sender(); });
    timer->setSingleShot(true);
    timer->start(10);
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() >= 0);

    // QTRY_COMPARE keeps processing events until the timer fires or its default timeout ends;
    // afterwards the single shot is inactive with -1 remaining.
    QTRY_COMPARE(sender, timer.get());
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->remainingTime(), -1);
}

void tst_SystemClock::timerRepeatsUntilStopped()
{
    std::unique_ptr<ClockTimer> timer(Clock::system()->createTimer());
    QSignalSpy fired(timer.get(), &ClockTimer::timeout);
    timer->start(5);

    QTRY_VERIFY(fired.count() >= 3);
    timer->stop();
    // After stop(), a further 30 ms, six intervals, must bring no more timeouts.
    const int count = int(fired.count());
    QTest::qWait(30);
    QCOMPARE(fired.count(), count);
}

QTEST_GUILESS_MAIN(tst_SystemClock)
#include "tst_systemclock.moc"
