/*
 * Keeps one single-shot ClockTimer per (device id, update type) key in m_timers; this object owns
 * the timers and deletes them in clear, which the destructor also calls. schedule restarts the
 * timer for its key, creating it on first use, so repeated calls within UPDATE_STATUS_DELAY ms
 * push due further back. onTimeout maps the firing timer back to its key and emits due with that
 * key.
 */
#include "pages/thermoregulation/ThermoregulationStatusTimers.h"

#include "time/Clock.h"
#include "time/ClockTimer.h"

namespace Corvane::Sentrel::Controllers {

const int ThermoregulationStatusTimers::UPDATE_STATUS_DELAY = 1500;

ThermoregulationStatusTimers::ThermoregulationStatusTimers(QObject* parent)
    : QObject(parent)
{
}

ThermoregulationStatusTimers::~ThermoregulationStatusTimers()
{
    clear();
}

void ThermoregulationStatusTimers::schedule(int deviceId, StatusUpdateType type)
{
    const Key key(deviceId, type);
    Time::ClockTimer* timer = m_timers.value(key);
    if (!timer) {
        // The timer has no parent, so clear has to delete it explicitly.
        timer = Time::Clock::program()->createTimer(nullptr);
        timer->setSingleShot(true);
        connect(timer, &Time::ClockTimer::timeout, this, &ThermoregulationStatusTimers::onTimeout);
        m_timers.insert(key, timer);
    }
    timer->start(UPDATE_STATUS_DELAY);
}

void ThermoregulationStatusTimers::clear()
{
    for (Time::ClockTimer* timer : std::as_const(m_timers)) {
        timer->stop();
        delete timer;
    }
    m_timers.clear();
}

bool ThermoregulationStatusTimers::isActive(int deviceId, StatusUpdateType type) const
{
    const Time::ClockTimer* timer = m_timers.value(Key(deviceId, type));
    return timer && timer->isActive();
}

void ThermoregulationStatusTimers::onTimeout()
{
    auto* timer = qobject_cast<Time::ClockTimer*>(sender());
    // Key(0, 0) stands for "not found". No stored key can match it, since StatusUpdateType starts
    // at 1.
    const Key key = m_timers.key(timer, Key(0, 0));
    if (!timer || key == Key(0, 0))
        return;
    timer->stop();
    // The timer stays in the hash, so a later schedule for the same key reuses it.
    Q_EMIT due(key.first, key.second);
}

} // namespace Corvane::Sentrel::Controllers
