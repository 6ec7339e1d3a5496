/*
 * Reads the wall time from QDateTime, counts monotonic time from construction with a
 * QElapsedTimer, and makes SystemClockTimer objects.
 */
#include "SystemClock.h"

#include "SystemClockTimer.h"

namespace Corvane::Time {

SystemClock::SystemClock()
{
    m_elapsed.start();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::monotonicMsecs() const
{
    return m_elapsed.elapsed();
}

ClockTimer* SystemClock::createTimer(QObject* parent)
{
    return new SystemClockTimer(parent);
}

} // namespace Corvane::Time
