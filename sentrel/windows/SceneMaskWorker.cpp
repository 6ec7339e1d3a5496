/*
 * Computes a scene window's input mask off the GUI thread. schedule arms a single-shot timer, and
 * its timeout calls request. request either has the shaper take the whole window or emits the
 * window's picture and the shaper's next serial to an InputMaskUpdater living on m_thread.
 * onMaskReady then hands the region and serial back. The updater is created on start, deleted once
 * its thread finishes, and its destruction leads to a single readyToDestroy.
 */
#include "windows/SceneMaskWorker.h"

#include "windows/SceneView.h"
#include "windows/SceneWindowShaper.h"

#include "utilities/InputMaskUpdater.h"

#include <QThread>

namespace Corvane::Sentrel {

using Utilities::InputMaskUpdater;

namespace {

// Milliseconds between a schedule and the picture being taken.
constexpr int InputMaskDelayMs = 30;

} // namespace

SceneMaskWorker::SceneMaskWorker(SceneWindowShaper* shaper, SceneView* view, std::function<bool()> coversWholeWindow,
                                 std::function<QImage(QPoint*)> windowImage, QObject* parent)
    : QObject(parent)
    , m_shaper(shaper)
    , m_view(view)
    , m_coversWholeWindow(std::move(coversWholeWindow))
    , m_windowImage(std::move(windowImage))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(InputMaskDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &SceneMaskWorker::request);
}

SceneMaskWorker::~SceneMaskWorker()
{
    // Queues the updater's stop and quits its thread, so the wait below returns.
    setRunning(false);
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
    // Deleting null is a no-op where the updater is already gone.
    delete m_updater.data();
}

void SceneMaskWorker::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    if (running)
        start();
    else
        stop();
}

void SceneMaskWorker::start()
{
    // Starts nothing while an earlier updater still exists, even one winding down.
    if (m_updater)
        return;
    m_shaper->workerStarted();
    auto* updater = new InputMaskUpdater;
    m_updater = updater;
    if (!m_thread)
        m_thread = new QThread(this);
    connect(m_thread, &QThread::started, updater, &InputMaskUpdater::start);
    connect(m_thread, &QThread::finished, updater, &QObject::deleteLater);
    // Queued, as destroyed is emitted on the worker thread.
    connect(updater, &QObject::destroyed, this, &SceneMaskWorker::reportReadyToDestroy, Qt::QueuedConnection);
    updater->moveToThread(m_thread);
    connect(this, &SceneMaskWorker::requested, updater, &InputMaskUpdater::updateMask, Qt::QueuedConnection);
    connect(updater, &InputMaskUpdater::maskReady, this, &SceneMaskWorker::onMaskReady, Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
    schedule();
}

void SceneMaskWorker::stop()
{
    m_timer.stop();
    // A thread never started or already finished has nothing to stop.
    if (!m_thread || !m_thread->isRunning() || m_thread->isFinished())
        return;
    if (m_updater)
        QMetaObject::invokeMethod(m_updater, &InputMaskUpdater::stop, Qt::QueuedConnection);
    m_thread->quit();
}

// The input shape of a window under a compositing manager waits until the
// scene settles. A window cut to its drawn pixels (no compositing manager)
// draws nothing beyond its shape, so there the shape follows the scene while
// it changes, as an animation carries items out of it.
void SceneMaskWorker::schedule()
{
    // With drawsOpaqueOnly, a pending timer is left alone, so pictures come every 30 ms while the
    // scene changes. Otherwise each call restarts the timer.
    if (!m_running || (m_view->drawsOpaqueOnly() && m_timer.isActive()))
        return;
    m_timer.start();
}

void SceneMaskWorker::request()
{
    if (!m_running || !m_updater)
        return;
    // An opaque window needs no picture.
    if (m_coversWholeWindow()) {
        m_shaper->applyWholeWindow();
        return;
    }
    QPoint offset;
    const QImage image = m_windowImage(&offset);
    // The serial travels with the picture and returns with the region to applyAnswer.
    Q_EMIT requested(image, offset, m_shaper->nextRequest());
}

void SceneMaskWorker::onMaskReady(const QRegion& region, quint64 serial)
{
    m_shaper->applyAnswer(region, serial);
}

void SceneMaskWorker::prepareToDestroy()
{
    if (!m_updater) {
        // Queued, so the caller returns before readyToDestroy arrives.
        QMetaObject::invokeMethod(this, &SceneMaskWorker::reportReadyToDestroy, Qt::QueuedConnection);
        return;
    }
    setRunning(false);
}

bool SceneMaskWorker::holdsWindow() const
{
    return m_updater && !m_readyToDestroyReported;
}

void SceneMaskWorker::reportReadyToDestroy()
{
    if (m_readyToDestroyReported)
        return;
    m_readyToDestroyReported = true;
    Q_EMIT readyToDestroy();
}

} // namespace Corvane::Sentrel
