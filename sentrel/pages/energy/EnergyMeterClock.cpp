/*
 * Keeps the date and time each gateway last reported, per server id, together with the monotonic
 * time of that report. A meter's current date is that report moved on by the monotonic time
 * elapsed since. The bounds of its data views are derived from the current date.
 */
#include "pages/energy/EnergyMeterClock.h"

#include "time/Clock.h"

#include "devices/EnergyDevice.h"

namespace Corvane::Sentrel::Controllers {

void EnergyMeterClock::setGatewayTime(int serverId, const QDateTime& gatewayTime)
{
    // A newer report from the same server replaces the older one, and the time-of-report mark is
    // reset with it.
    m_gatewayTimes.insert(serverId, GatewayTime{gatewayTime, Time::Clock::program()->monotonicMsecs()});
}

QDateTime EnergyMeterClock::currentDate(const Devices::EnergyDevice* device) const
{
    const Time::Clock* clock = Time::Clock::program();
    if (!device || !m_gatewayTimes.contains(device->serverId()))
        return clock->now();
    const GatewayTime gateway = m_gatewayTimes.value(device->serverId());
    // The elapsed monotonic milliseconds are added, so a later change of the computer's wall clock
    // leaves the result unchanged.
    return gateway.told.addMSecs(clock->monotonicMsecs() - gateway.toldAtMsecs);
}

bool EnergyMeterClock::dateBounds(const Devices::EnergyDevice* device, QDateTime& end, QDateTime& dailyMinimum,
                                  QDateTime& monthlyMinimum) const
{
    if (!device || !device->isStatusKnown())
        return false;
    end = currentDate(device);
    if (!end.isValid())
        return false;
    dailyMinimum = end.addYears(-1).addDays(1);
    const QDate firstOfMonth(end.date().year(), end.date().month(), 1);
    const int yearsBack = device->isNewInterfaceInUse() ? 2 : 1;
    // With end in March of year Y, the old interface gets April of Y-1 and the new interface April
    // of Y-2, both at end's time of day.
    monthlyMinimum = QDateTime(firstOfMonth.addYears(-yearsBack).addMonths(1), end.time(), end.timeSpec());
    return true;
}

} // namespace Corvane::Sentrel::Controllers
