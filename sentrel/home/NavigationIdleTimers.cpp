/*
 * Drives the main window's hide-labels and back-to-home timers from the time-outs in the GUI
 * settings. start arms them in milliseconds, capped at a day. stop halts both, and
 * restartForHomePage re-arms only the labels timer.
 */
#include "home/NavigationIdleTimers.h"

#include "time/Clock.h"
#include "time/ClockTimer.h"

#include "devices/GuiProperties.h"

#include <algorithm>

namespace Corvane::Sentrel::Controllers {

namespace {

// Longer time-outs count as a day.
const int LONGEST_TIMEOUT_SECONDS = 24 * 3600;

} // namespace

NavigationIdleTimers::NavigationIdleTimers(QObject* owner)
    : m_hideLabels(Time::Clock::program()->createTimer(owner))
    , m_backToHome(Time::Clock::program()->createTimer(owner))
{
}

void NavigationIdleTimers::start(const Devices::GuiProperties& gui, bool onHomePage, int homeIconCount)
{
    if (m_labelEditing)
        return;
    startFor(m_hideLabels, gui.hideLabelsTimeout());
    if (!onHomePage && homeIconCount >= 2)
        startFor(m_backToHome, gui.goHomepageTimeout());
}

void NavigationIdleTimers::stop()
{
    m_hideLabels->stop();
    m_backToHome->stop();
}

void NavigationIdleTimers::restartForHomePage(const Devices::GuiProperties& gui)
{
    startFor(m_hideLabels, gui.hideLabelsTimeout());
    m_backToHome->stop();
}

void NavigationIdleTimers::startFor(Time::ClockTimer* timer, int seconds)
{
    // A time-out of 0 or less leaves the timer as it was; it neither starts nor stops it. 90000
    // seconds is cut to 86400, so the timer gets 86400000 ms.
    if (seconds > 0)
        timer->start(std::min(seconds, LONGEST_TIMEOUT_SECONDS) * 1000);
}

} // namespace Corvane::Sentrel::Controllers
