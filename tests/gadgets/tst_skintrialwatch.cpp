#include "theme/SkinTrialWatch.h"

#include <QCoreApplication>
#include <QTest>

#include <unistd.h>

using Corvane::Gadgets::SkinTrialOutcome;
using Corvane::Gadgets::SkinTrialWatch;

Q_DECLARE_METATYPE(SkinTrialOutcome)

// A trial is held to its bounds of time and memory: at a bound it is within,
// one step past it is stopped for that bound.
class tst_SkinTrialWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdictAtTheBounds_data();
    void verdictAtTheBounds();
    void waitingCountsAThird_data();
    void waitingCountsAThird();
    void readsARunningProcess();
    void anEndedProcessReadsAsUnknown();
};

void tst_SkinTrialWatch::verdictAtTheBounds_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<qint64>("kibibytes");
    QTest::addColumn<SkinTrialOutcome>("verdict");

    QTest::newRow("well within") << qint64(10) << qint64(1000) << SkinTrialOutcome::Drawn;
    QTest::newRow("at the time bound") << qint64(2000) << qint64(1000) << SkinTrialOutcome::Drawn;
    QTest::newRow("one past the time bound") << qint64(2001) << qint64(1000) << SkinTrialOutcome::TimedOut;
    QTest::newRow("at the memory bound") << qint64(10) << qint64(300 * 1024) << SkinTrialOutcome::Drawn;
    QTest::newRow("one past the memory bound") << qint64(10) << qint64(300 * 1024 + 1)
                                               << SkinTrialOutcome::OutOfMemory;
    QTest::newRow("at both bounds") << qint64(2000) << qint64(300 * 1024) << SkinTrialOutcome::Drawn;
    QTest::newRow("past both: time first") << qint64(2001) << qint64(300 * 1024 + 1) << SkinTrialOutcome::TimedOut;
    QTest::newRow("memory unknown") << qint64(10) << qint64(-1) << SkinTrialOutcome::Drawn;
}

void tst_SkinTrialWatch::verdictAtTheBounds()
{
    QFETCH(qint64, milliseconds);
    QFETCH(qint64, kibibytes);
    QFETCH(SkinTrialOutcome, verdict);
    const SkinTrialWatch watch({2000, 300 * 1024});
    QCOMPARE(watch.verdictAt(milliseconds, kibibytes), verdict);
}

void tst_SkinTrialWatch::waitingCountsAThird_data()
{
    QTest::addColumn<qint64>("processor");
    QTest::addColumn<qint64>("sinceStart");
    QTest::addColumn<qint64>("spent");

    QTest::newRow("busy drawing") << qint64(1500) << qint64(1600) << qint64(1500);
    QTest::newRow("kept waiting on a loaded machine") << qint64(500) << qint64(4500) << qint64(1500);
    QTest::newRow("waiting, at the time bound") << qint64(0) << qint64(6000) << qint64(2000);
    QTest::newRow("waiting, past the time bound") << qint64(0) << qint64(6003) << qint64(2001);
    QTest::newRow("processor time unknown") << qint64(-1) << qint64(300) << qint64(100);
}

void tst_SkinTrialWatch::waitingCountsAThird()
{
    QFETCH(qint64, processor);
    QFETCH(qint64, sinceStart);
    QFETCH(qint64, spent);
    QCOMPARE(SkinTrialWatch::spentMilliseconds(processor, sinceStart), spent);
}

void tst_SkinTrialWatch::readsARunningProcess()
{
    // This process holds more than the megabyte it is about to touch.
    QByteArray held(4 * 1024 * 1024, 'x');
    QVERIFY(SkinTrialWatch::peakKibibytesOf(::getpid()) >= 4 * 1024);
    QVERIFY(SkinTrialWatch::processorMillisecondsOf(::getpid()) >= 0);
    QCOMPARE(held.count('x'), held.size());
}

void tst_SkinTrialWatch::anEndedProcessReadsAsUnknown()
{
    // No process has a number past the kernel's largest.
    QCOMPARE(SkinTrialWatch::peakKibibytesOf(1 << 23), qint64(-1));
    QCOMPARE(SkinTrialWatch::processorMillisecondsOf(1 << 23), qint64(-1));
}

QTEST_GUILESS_MAIN(tst_SkinTrialWatch)
#include "tst_skintrialwatch.moc"
