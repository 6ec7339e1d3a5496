/*
 * Two separate waits used when closing: one for gateway drivers, one for scene windows. The driver
 * wait marks each driver closing, listens for readyToClose and starts a single-shot timer on the
 * program clock; the last report or the time-out, whichever comes first, calls endDriverWait,
 * which clears the wait before it runs the completion. The window wait keeps the awaited windows
 * in a set and runs its completion when the set empties, counting a destroyed window as ready.
 */
#include "home/ClosingHandshake.h"

#include "windows/BaseSceneWindow.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

#include "pravikdriver/OpenDriver.h"

#include <utility>

namespace Corvane::Sentrel::Controllers {

ClosingHandshake::ClosingHandshake(int closingTimeoutMs, QObject* parent)
    : QObject(parent)
    , m_closingTimer(Time::Clock::program()->createTimer(this))
{
    m_closingTimer->setInterval(closingTimeoutMs);
    m_closingTimer->setSingleShot(true);
    connect(m_closingTimer, &Time::ClockTimer::timeout, this, &ClosingHandshake::endDriverWait);
}

bool ClosingHandshake::waitForDrivers(const QList<PravikDriver::OpenDriver*>& drivers,
                                      std::function<void()> completion, bool takeOver)
{
    // A second call during a wait never adds its drivers; with takeOver the earlier completion is
    // dropped without running.
    if (m_waitingForDrivers) {
        if (takeOver)
            m_driversCompletion = std::move(completion);
        return takeOver;
    }
    m_waitingForDrivers = true;
    m_driversCompletion = std::move(completion);
    // The set drops duplicate drivers, so each is counted once.
    m_drivers = QSet<PravikDriver::OpenDriver*>(drivers.cbegin(), drivers.cend());
    for (PravikDriver::OpenDriver* driver : std::as_const(m_drivers)) {
        connect(driver, &PravikDriver::Driver::readyToClose, this, &ClosingHandshake::onDriverReadyToClose,
                Qt::UniqueConnection);
        driver->setIsClosing(true);
    }
    // With no drivers the completion runs before this call returns.
    if (m_drivers.isEmpty())
        endDriverWait();
    else
        m_closingTimer->start();
    return true;
}

void ClosingHandshake::forgetDrivers()
{
    for (PravikDriver::OpenDriver* driver : std::as_const(m_drivers))
        disconnect(driver, nullptr, this, nullptr);
    m_drivers.clear();
}

void ClosingHandshake::onDriverReadyToClose()
{
    auto* driver = static_cast<PravikDriver::OpenDriver*>(sender());
    // remove() is false for drivers already forgotten or not in this wait, so their late reports
    // are ignored.
    if (!m_waitingForDrivers || !m_drivers.remove(driver))
        return;
    disconnect(driver, nullptr, this, nullptr);
    if (m_drivers.isEmpty())
        endDriverWait();
}

void ClosingHandshake::endDriverWait()
{
    if (!m_waitingForDrivers)
        return;
    m_closingTimer->stop();
    // Drivers that did not report in time are not waited for any more: a
    // late report must not end a later wait or run this one's end twice.
    forgetDrivers();
    m_waitingForDrivers = false;
    // The flag and completion are cleared before the signal and the call, so a slot or completion
    // that starts a new wait finds none running and keeps its own completion.
    const std::function<void()> completion = std::exchange(m_driversCompletion, nullptr);
    Q_EMIT driversReadyToClose();
    if (completion)
        completion();
}

void ClosingHandshake::waitForWindows(const QList<BaseSceneWindow*>& windows, std::function<void()> completion)
{
    // Replaces any earlier completion; windows still awaited from an earlier call stay in the set
    // and now hold this one back.
    m_windowsCompletion = std::move(completion);
    for (BaseSceneWindow* window : windows) {
        if (!window || m_windows.contains(window))
            continue;
        m_windows.insert(window);
        // Both signals lead to onWindowReadyDestroy; after the first, the window has left the set
        // and the second is ignored.
        connect(window, &BaseSceneWindow::readyToDestroy, this, [this, window] { onWindowReadyDestroy(window); });
        connect(window, &QObject::destroyed, this, [this, window] { onWindowReadyDestroy(window); });
    }
    if (m_windows.isEmpty()) {
        if (m_windowsCompletion)
            std::exchange(m_windowsCompletion, nullptr)();
        return;
    }
    // Iterates a copy because a window may report inside prepareToDestroy, which removes it from
    // m_windows.
    for (QObject* window : QSet<QObject*>(m_windows))
        static_cast<BaseSceneWindow*>(window)->prepareToDestroy();
}

void ClosingHandshake::onWindowReadyDestroy(QObject* window)
{
    if (!m_windows.remove(window))
        return;
    disconnect(window, nullptr, this, nullptr);
    if (m_windows.isEmpty() && m_windowsCompletion)
        std::exchange(m_windowsCompletion, nullptr)();
}

} // namespace Corvane::Sentrel::Controllers
