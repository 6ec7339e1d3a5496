/*
 * Reports once that a system tray exists: start checks at once, then on every tick of a
 * program-clock timer, and the first positive check stops the timer.
 */
#include "home/SystemTrayWatch.h"

#include "time/Clock.h"
#include "time/ClockTimer.h"

#include <QSystemTrayIcon>

namespace Corvane::Sentrel::Controllers {

SystemTrayWatch::SystemTrayWatch(Availability availability, QObject* parent)
    : QObject(parent)
    , m_availability(availability ? std::move(availability) : [] { return QSystemTrayIcon::isSystemTrayAvailable(); })
    , m_timer(Time::Clock::program()->createTimer(this))
{
    m_timer->setInterval(CHECK_INTERVAL_MS);
    connect(m_timer, &Time::ClockTimer::timeout, this, &SystemTrayWatch::check);
}

void SystemTrayWatch::start()
{
    m_timer->start();
    check();
}

void SystemTrayWatch::check()
{
    if (!m_availability())
        return;
    // Stopping before emitting keeps a later tick from reporting the tray a second time.
    m_timer->stop();
    Q_EMIT trayAvailable();
}

} // namespace Corvane::Sentrel::Controllers
