/*
 * Runs its timers by hand from the list it keeps of those it created. advance() picks the earliest
 * active timer due by the target and moves both times to its due moment. It then stops or rearms
 * that timer and emits its timeout. At the end it moves to the target. Each start stamps a
 * sequence number that breaks ties.
 */
#include "ManualClock.h"

#include "ManualClockTimer.h"

#include <limits>

namespace Corvane::Time {

ManualClock::ManualClock(const QDateTime& start)
    : m_now(start)
{
}

ManualClock::~ManualClock()
{
    // Timers that outlive the clock stay stopped for good.
    for (ManualClockTimer* timer : std::as_const(m_timers)) {
        timer->m_clock = nullptr;
        timer->m_active = false;
    }
}

ClockTimer* ManualClock::createTimer(QObject* parent)
{
    auto* timer = new ManualClockTimer(this, parent);
    m_timers.append(timer);
    return timer;
}

void ManualClock::advance(qint64 msec)
{
    // A negative step counts as 0, so time never goes back.
    const qint64 target = m_elapsed + qMax<qint64>(0, msec);
    while (ManualClockTimer* timer = nextDueBy(target)) {
        moveTo(timer->m_due);
        if (timer->isSingleShot()) {
            timer->m_active = false;
        } else {
            // Rearmed from its due time, not from the firing moment; qMax keeps an interval of 0
            // from falling due again at the same moment and being picked forever.
            timer->m_due += qMax(1, timer->interval());
            schedule(timer);
        }
        // Emitted after the bookkeeping, so a slot that stops, restarts or deletes the timer
        // leaves the state it set.
        Q_EMIT timer->timeout();
    }
    moveTo(target);
}

qint64 ManualClock::nextDueIn() const
{
    const ManualClockTimer* next = nextDueBy(std::numeric_limits<qint64>::max());
    return next ? qMax<qint64>(0, next->m_due - m_elapsed) : -1;
}

void ManualClock::schedule(ManualClockTimer* timer)
{
    // A fresh number at each start puts a restarted timer behind others due at the same moment.
    timer->m_sequence = m_nextSequence++;
}

void ManualClock::forget(ManualClockTimer* timer)
{
    m_timers.removeOne(timer);
}

ManualClockTimer* ManualClock::nextDueBy(qint64 msec) const
{
    ManualClockTimer* next = nullptr;
    for (ManualClockTimer* timer : m_timers) {
        if (!timer->m_active || timer->m_due > msec)
            continue;
        if (!next || timer->m_due < next->m_due
            || (timer->m_due == next->m_due && timer->m_sequence < next->m_sequence))
            next = timer;
    }
    return next;
}

void ManualClock::moveTo(qint64 msec)
{
    m_now = m_now.addMSecs(msec - m_elapsed);
    m_elapsed = msec;
}

} // namespace Corvane::Time
