/*
 * Stores the interval, clamped at 0, and leaves the actual starting and restarting to the
 * subclass's begin().
 */
#include "ClockTimer.h"

namespace Corvane::Time {

ClockTimer::ClockTimer(QObject* parent)
    : QObject(parent)
{
}

void ClockTimer::setInterval(int msec)
{
    m_interval = qMax(0, msec);
    if (running())
        begin();
}

void ClockTimer::start(int msec)
{
    m_interval = qMax(0, msec);
    begin();
}

} // namespace Corvane::Time
