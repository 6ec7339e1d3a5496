/*
 * Tests the bookkeeping of a request to a meter's gateway: which answers it still awaits, how many
 * monthly totals of an annual request are in, who sent the request, and a single-shot timer for
 * silence. The expected answers are bits in an int, added with addResponseToReceive and cleared
 * with markResponseReceived. Each test builds a fresh conversation while init has made a
 * ManualClock the program clock. The conversation's timer therefore fires only when a test calls
 * advance, so time-outs can be checked to the millisecond.
 */
#include "pages/energy/EnergyDataConversation.h"
#include "time/ClockTimer.h"
#include "time/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

using Corvane::Time::Clock;
using Corvane::Time::ManualClock;
using Corvane::Sentrel::Models::EnergyDataConversation;

namespace {
// Short names for the response bits; the rows below combine them with | into the set a
// conversation expects.
const int DAY = EnergyDataConversation::CurrentDayTotalResponse;
const int HOURS = EnergyDataConversation::DayPerHourResponse;
const int MONTH = EnergyDataConversation::MonthTotalResponse;
const int ANNUAL = EnergyDataConversation::AnnualResponse;
} // namespace

class tst_EnergyDataConversation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsIdle();
    void shouldReceiveResponse_data();
    void shouldReceiveResponse();
    void marking_data();
    void marking();
    void timeOutMeasuresSilenceSinceTheLastAnswer();
    void annualCompletesOnTheTwelfthMonthAndTheOtherBits();
    void clearingStopsEverything();

private:
    ManualClock* m_clock = nullptr;
};

// Installs a new manual clock before every test, so timers started by the conversation under test
// run on it and not on wall time.
void tst_EnergyDataConversation::init()
{
    m_clock = new ManualClock;
    Clock::setProgramClock(m_clock);
}

// The program clock is unset before the clock is deleted, so no timer is left reading freed
// memory.
void tst_EnergyDataConversation::cleanup()
{
    Clock::setProgramClock(nullptr);
    delete m_clock;
}

// A new conversation expects nothing. Its annual counter reads 12 received and 0 left, as if the
// last annual request were complete. Its timer is a stopped single-shot of 20000 ms.
void tst_EnergyDataConversation::startsIdle()
{
    EnergyDataConversation conversation;
    QVERIFY(!conversation.requestSender());
    QVERIFY(!conversation.shouldReceiveResponses());
    QCOMPARE(conversation.annualResponsesLeft(), 0);
    QCOMPARE(conversation.annualResponsesReceived(), 12);
    QVERIFY(conversation.annualStartDate().isNull());
    QVERIFY(!conversation.responseTimer()->isActive());
    QVERIFY(conversation.responseTimer()->isSingleShot());
    QCOMPARE(conversation.responseTimer()->interval(), 20000);
}

// Per the rows, an answer is accepted when its bits lie within the expected set: DAY|HOURS accepts
// HOURS alone or both. An answer of 0 passes only when nothing is expected. A bit outside the set
// (DAY against MONTH, or DAY|HOURS against DAY) is refused.
void tst_EnergyDataConversation::shouldReceiveResponse_data()
{
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("result");

    QTest::newRow("nothing on idle") << 0 << 0 << true;
    QTest::newRow("nothing on busy") << DAY << 0 << false;
    QTest::newRow("one bit of two") << (DAY | HOURS) << HOURS << true;
    QTest::newRow("both bits") << (DAY | HOURS) << (DAY | HOURS) << true;
    QTest::newRow("one bit too many") << DAY << (DAY | HOURS) << false;
    QTest::newRow("another bit") << MONTH << DAY << false;
}

// Runs one row: the expected set is added to an idle conversation, then the answer's bits are
// tested against it.
void tst_EnergyDataConversation::shouldReceiveResponse()
{
    QFETCH(int, expected);
    QFETCH(int, asked);
    QFETCH(bool, result);
    EnergyDataConversation conversation;
    conversation.addResponseToReceive(expected);
    QCOMPARE(conversation.shouldReceiveResponse(asked), result);
}

// Rows list the expected set, the bits marked, the bits left, how often allResponsesReceived fires
// and whether the timer runs. Clearing the last bit, or marking anything on an empty set, fires
// once and stops the timer. An unexpected bit leaves the set whole and the timer running.
void tst_EnergyDataConversation::marking_data()
{
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("completions");
    QTest::addColumn<bool>("timerRuns");

    QTest::newRow("one of two") << (DAY | HOURS) << DAY << HOURS << 0 << true;
    QTest::newRow("the last one") << HOURS << HOURS << 0 << 1 << false;
    QTest::newRow("both at once") << (DAY | HOURS) << (DAY | HOURS) << 0 << 1 << false;
    QTest::newRow("a bit not expected") << (DAY | HOURS) << MONTH << (DAY | HOURS) << 0 << true;
    QTest::newRow("on an empty set") << 0 << MONTH << 0 << 1 << false;
}

// The spy is attached before the set is added, so any emission during addResponseToReceive would
// be counted too.
void tst_EnergyDataConversation::marking()
{
    QFETCH(int, expected);
    QFETCH(int, marked);
    QFETCH(int, left);
    QFETCH(int, completions);
    QFETCH(bool, timerRuns);

    EnergyDataConversation conversation;
    QSignalSpy completed(&conversation, &EnergyDataConversation::allResponsesReceived);
    conversation.addResponseToReceive(expected);
    conversation.markResponseReceived(marked);
    QCOMPARE(conversation.responsesToReceive(), left);
    QCOMPARE(completed.size(), completions);
    QCOMPARE(conversation.responseTimer()->isActive(), timerRuns);
}

// Each answer restarts the 20 s timer, so silence is measured from the latest answer and not from
// the send. Trace: 15 s then DAY, 15 s then HOURS, and the time-out falls 20000 ms after HOURS, 50
// s after sending.
void tst_EnergyDataConversation::timeOutMeasuresSilenceSinceTheLastAnswer()
{
    EnergyDataConversation conversation;
    QSignalSpy timedOut(&conversation, &EnergyDataConversation::dataResponseTimedOut);
    conversation.addResponseToReceive(DAY | HOURS | MONTH);
    conversation.markDataAsSentReceived(true);

    m_clock->advance(15000);
    conversation.markResponseReceived(DAY);
    m_clock->advance(15000);
    conversation.markResponseReceived(HOURS);
    m_clock->advance(19999);
    QCOMPARE(timedOut.size(), 0);
    m_clock->advance(1);
    QCOMPARE(timedOut.size(), 1);
    // The conversation itself changes nothing on a time-out.
    QCOMPARE(conversation.responsesToReceive(), MONTH);
    m_clock->advance(60000);
    QCOMPARE(timedOut.size(), 1);
}

// An annual request counts monthly answers on their own. Each markAnnualResponseReceived adds one
// and restarts the timer. The twelfth drops the ANNUAL bit and clears the end date, while
// allResponsesReceived still waits for the MONTH bit.
void tst_EnergyDataConversation::annualCompletesOnTheTwelfthMonthAndTheOtherBits()
{
    EnergyDataConversation conversation;
    QSignalSpy completed(&conversation, &EnergyDataConversation::allResponsesReceived);
    conversation.addResponseToReceive(ANNUAL | MONTH);
    conversation.markAnnualEnergyDataRequested(QDate(2023, 4, 1), QDate(2024, 3, 1));
    QVERIFY(conversation.shouldReceiveAnnualEnergyData());

    for (int month = 1; month <= 11; ++month) {
        conversation.markAnnualResponseReceived();
        QCOMPARE(conversation.annualResponsesReceived(), month);
        QVERIFY(conversation.responseTimer()->isActive());
    }
    QCOMPARE(conversation.annualStartDate(), QDate(2023, 4, 1));
    conversation.markAnnualResponseReceived();
    QCOMPARE(conversation.annualResponsesLeft(), 0);
    QVERIFY(conversation.annualEndDate().isNull());
    QVERIFY(!conversation.shouldReceiveResponse(ANNUAL));
    QCOMPARE(completed.size(), 0);

    // A thirteenth month changes nothing.
    conversation.markAnnualResponseReceived();
    QCOMPARE(conversation.responsesToReceive(), MONTH);
    conversation.markResponseReceived(MONTH);
    QCOMPARE(completed.size(), 1);
}

// clearResponsesToReceive resets the bits, the annual count and start date, and stops the timer.
// Thirty seconds of silence after the send therefore raise no time-out.
void tst_EnergyDataConversation::clearingStopsEverything()
{
    EnergyDataConversation conversation;
    QSignalSpy timedOut(&conversation, &EnergyDataConversation::dataResponseTimedOut);
    conversation.addResponseToReceive(ANNUAL);
    conversation.markAnnualEnergyDataRequested(QDate(2023, 4, 1), QDate(2024, 3, 1));
    conversation.markDataAsSentReceived(true);
    conversation.clearResponsesToReceive();
    QVERIFY(!conversation.shouldReceiveResponses());
    QCOMPARE(conversation.annualResponsesLeft(), 0);
    QVERIFY(conversation.annualStartDate().isNull());
    QVERIFY(!conversation.responseTimer()->isActive());
    m_clock->advance(30000);
    QCOMPARE(timedOut.size(), 0);
}

// Runs the tests without a GUI application; the conversation needs only an event loop for its
// signals.
QTEST_GUILESS_MAIN(tst_EnergyDataConversation)
#include "tst_energydataconversation.moc"
