/*
 * Tests SkinTrialWatch's arithmetic and process readings without running a trial. verdictAt turns
 * a trial's processor milliseconds, peak kibibytes and wall time since start into an outcome
 * against given bounds. boundsFor derives those bounds from the built-in skin's measured time and
 * the skin's size in bytes. Two readers report a live process's peak memory and processor time, or
 * -1 when these are unknown.
 */
#include "theme/SkinSnapshot.h"
#include "theme/SkinTrialWatch.h"

#include <QCoreApplication>
#include <QTest>

#include <unistd.h>

using Corvane::Gadgets::SkinSnapshot;
using Corvane::Gadgets::SkinTrialOutcome;
using Corvane::Gadgets::SkinTrialWatch;

// Needed so that SkinTrialOutcome can be used as a QTest data column.
Q_DECLARE_METATYPE(SkinTrialOutcome)

// A trial is held to its bounds of processor time and memory: at a bound
// it is within, one step past it is stopped for that bound. One that has
// not ended long after its start, its processor time within the bound, was
// held up. The time bound follows the built-in skin's time and the skin's
// size, the memory bound the skin's size.
class tst_SkinTrialWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdictAtTheBounds_data();
    void verdictAtTheBounds();
    void boundsFollowTheBuiltInSkin_data();
    void boundsFollowTheBuiltInSkin();
    void readsARunningProcess();
    void anEndedProcessReadsAsUnknown();
};

void tst_SkinTrialWatch::verdictAtTheBounds_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<qint64>("kibibytes");
    QTest::addColumn<qint64>("sinceStart");
    QTest::addColumn<SkinTrialOutcome>("verdict");

    // The wall time a trial may run before it counts as held up, a multiple of the 2000 ms time
    // bound.
    const qint64 waiting = 2000 * SkinTrialWatch::WAITING_FACTOR;
    QTest::newRow("well within") << qint64(10) << qint64(1000) << qint64(20) << SkinTrialOutcome::Drawn;
    // Bounds are inclusive: exactly 2000 ms still counts as drawn.
    QTest::newRow("at the time bound") << qint64(2000) << qint64(1000) << qint64(2100) << SkinTrialOutcome::Drawn;
    QTest::newRow("one past the time bound") << qint64(2001) << qint64(1000) << qint64(2100)
                                             << SkinTrialOutcome::TimedOut;
    // 300 * 1024 KiB is the 300 MB memory bound, which is also inclusive.
    QTest::newRow("at the memory bound") << qint64(10) << qint64(300 * 1024) << qint64(20) << SkinTrialOutcome::Drawn;
    QTest::newRow("one past the memory bound") << qint64(10) << qint64(300 * 1024 + 1) << qint64(20)
                                               << SkinTrialOutcome::OutOfMemory;
    // Time is checked before memory when both bounds are passed.
    QTest::newRow("past both: time first") << qint64(2001) << qint64(300 * 1024 + 1) << qint64(2100)
                                           << SkinTrialOutcome::TimedOut;
    // An unreadable peak (-1) is not taken as too much memory.
    QTest::newRow("memory unknown") << qint64(10) << qint64(-1) << qint64(20) << SkinTrialOutcome::Drawn;
    // A trial kept waiting on a busy machine is not the skin's doing.
    QTest::newRow("kept waiting, within the waiting bound") << qint64(500) << qint64(1000) << waiting
                                                            << SkinTrialOutcome::Drawn;
    // No processor time spent, yet past the waiting bound: the machine held the trial up, not the
    // skin.
    QTest::newRow("held, one past the waiting bound") << qint64(0) << qint64(1000) << waiting + 1
                                                      << SkinTrialOutcome::Interrupted;
    QTest::newRow("held, processor time unknown") << qint64(-1) << qint64(1000) << waiting + 1
                                                  << SkinTrialOutcome::Interrupted;
    // A time bound that has already been passed still outranks being held.
    QTest::newRow("past the time bound and held: time first") << qint64(2001) << qint64(1000) << waiting + 1
                                                              << SkinTrialOutcome::TimedOut;
}

void tst_SkinTrialWatch::verdictAtTheBounds()
{
    QFETCH(qint64, milliseconds);
    QFETCH(qint64, kibibytes);
    QFETCH(qint64, sinceStart);
    QFETCH(SkinTrialOutcome, verdict);
    // Every row uses the bounds {2000 ms, 300 * 1024 KiB}.
    const SkinTrialWatch watch({2000, 300 * 1024});
    QCOMPARE(watch.verdictAt(milliseconds, kibibytes, sinceStart), verdict);
}

void tst_SkinTrialWatch::boundsFollowTheBuiltInSkin_data()
{
    QTest::addColumn<qint64>("builtIn");
    QTest::addColumn<qint64>("skinBytes");
    QTest::addColumn<qint64>("milliseconds");

    const qint64 megabyte = 1024 * 1024;
    const qint64 factor = SkinTrialWatch::TIME_FACTOR;
    // Time bound = built-in time * (TIME_FACTOR + megabytes * TIME_PER_MEGABYTE). With a 0-byte
    // skin, 500 ms gives 500 * TIME_FACTOR.
    QTest::newRow("this machine") << qint64(500) << qint64(0) << 500 * factor;
    QTest::newRow("a core twice as slow") << qint64(1000) << qint64(0) << 1000 * factor;
    QTest::newRow("at the least bound") << SkinTrialWatch::MIN_MILLISECONDS / factor << qint64(0)
                                        << SkinTrialWatch::MIN_MILLISECONDS;
    // 10 ms would give a bound under MIN_MILLISECONDS, so the minimum is used instead.
    QTest::newRow("a fast machine: the least bound") << qint64(10) << qint64(0) << SkinTrialWatch::MIN_MILLISECONDS;
    QTest::newRow("ten megabytes") << qint64(500) << 10 * megabyte
                                   << qint64(500 * (factor + 10 * SkinTrialWatch::TIME_PER_MEGABYTE));
    // This row reckons MAX_FILE_BYTES as 64 megabytes of skin.
    QTest::newRow("the largest skin file") << qint64(500) << SkinSnapshot::MAX_FILE_BYTES
                                           << qint64(500 * (factor + 64 * SkinTrialWatch::TIME_PER_MEGABYTE));
}

void tst_SkinTrialWatch::boundsFollowTheBuiltInSkin()
{
    QFETCH(qint64, builtIn);
    QFETCH(qint64, skinBytes);
    QFETCH(qint64, milliseconds);
    const SkinTrialWatch::Bounds bounds = SkinTrialWatch::boundsFor(builtIn, skinBytes);
    QCOMPARE(bounds.milliseconds, milliseconds);
    // Memory bound = KIBIBYTES plus the skin's size in KiB; a 10 MB skin, for example, adds 10240.
    QCOMPARE(bounds.kibibytes, SkinTrialWatch::KIBIBYTES + skinBytes / 1024);
}

void tst_SkinTrialWatch::readsARunningProcess()
{
    // This process holds more than the megabyte it is about to touch.
    QByteArray held(4 * 1024 * 1024, 'x');
    // The 4 MB buffer, filled and so resident, puts the peak at 4096 KiB or more.
    QVERIFY(SkinTrialWatch::peakKibibytesOf(::getpid()) >= 4 * 1024);
    // A live process yields a real reading, not the -1 that means unknown.
    QVERIFY(SkinTrialWatch::processorMillisecondsOf(::getpid()) >= 0);
    // Using the buffer after the readings keeps it alive across them.
    QCOMPARE(held.count('x'), held.size());
}

void tst_SkinTrialWatch::anEndedProcessReadsAsUnknown()
{
    // No process has a number past the kernel's largest.
    QCOMPARE(SkinTrialWatch::peakKibibytesOf(1 << 23), qint64(-1));
    // 1 << 23 is 8388608; for a process that does not exist, both readers give -1.
    QCOMPARE(SkinTrialWatch::processorMillisecondsOf(1 << 23), qint64(-1));
}

QTEST_GUILESS_MAIN(tst_SkinTrialWatch)
#include "tst_skintrialwatch.moc"
