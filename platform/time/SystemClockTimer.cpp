/*
 * Delegates to a member QTimer, copying the single-shot flag at each start, and forwards its
 * timeout as this object's own signal, so receivers find this as sender().
 */
#include "SystemClockTimer.h"

namespace Corvane::Time {

SystemClockTimer::SystemClockTimer(QObject* parent)
    : ClockTimer(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
}

void SystemClockTimer::begin()
{
    m_timer.setSingleShot(isSingleShot());
    m_timer.start(interval());
}

void SystemClockTimer::end()
{
    m_timer.stop();
}

bool SystemClockTimer::running() const
{
    return m_timer.isActive();
}

int SystemClockTimer::remaining() const
{
    return m_timer.remainingTime();
}

} // namespace Corvane::Time
