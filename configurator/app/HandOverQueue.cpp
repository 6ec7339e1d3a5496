/*
 * Keeps posted hand-overs in order and runs them while busy() is false; while anything still
 * waits, the timer checks again every RETRY_MS.
 */
#include "app/HandOverQueue.h"

namespace Corvane::Configurator {

HandOverQueue::HandOverQueue(std::function<bool()> busy, QObject* parent)
    : QObject(parent)
    , m_busy(std::move(busy))
{
    m_retry.setInterval(RETRY_MS);
    connect(&m_retry, &QTimer::timeout, this, &HandOverQueue::runWaiting);
}

void HandOverQueue::post(std::function<void()> handOver)
{
    m_waiting.append(std::move(handOver));
    // Runs at once only when this hand-over is the one waiting and nothing is busy; otherwise the
    // timer picks it up.
    if (m_waiting.size() == 1 && !m_busy()) {
        runWaiting();
        return;
    }
    m_retry.start();
}

void HandOverQueue::runWaiting()
{
    // Each hand-over may ask questions itself: the next one waits for it.
    while (!m_waiting.isEmpty() && !m_busy()) {
        const std::function<void()> next = m_waiting.takeFirst();
        next();
    }
    // The timer runs only while something waits.
    if (m_waiting.isEmpty())
        m_retry.stop();
    else
        m_retry.start();
}

} // namespace Corvane::Configurator
