#pragma once

#include <QDateTime>
#include <QMap>

namespace Corvane::Devices {
class EnergyDevice;
}

namespace Corvane::Sentrel::Controllers {

// The date and time the energy meters count by: their gateway's clock, moved
// on by the computer's monotonic time since the gateway told it (so that a
// change of the computer's wall clock does not move it), or the computer's
// clock while the gateway has not told its own. From it come the bounds of
// the dates a meter's views may show.
class EnergyMeterClock
{
public:
    // The gateway of that server id reported its date and time.
    void setGatewayTime(int serverId, const QDateTime& gatewayTime);
    QDateTime currentDate(const Devices::EnergyDevice* device) const;
    // The last date a view may show and the first one of the daily and the
    // monthly view: a year back, two years for a meter of the new interface.
    // False for a meter without a status.
    bool dateBounds(const Devices::EnergyDevice* device, QDateTime& end, QDateTime& dailyMinimum,
                    QDateTime& monthlyMinimum) const;

private:
    // What a gateway told, and the monotonic time when it was told.
    struct GatewayTime
    {
        QDateTime told;
        qint64 toldAtMsecs = 0;
    };

    // By server id.
    QMap<int, GatewayTime> m_gatewayTimes;
};

} // namespace Corvane::Sentrel::Controllers
