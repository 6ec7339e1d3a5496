#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

class QThread;

namespace Corvane::Utilities {
class InputMaskUpdater;
}

namespace Corvane::Sentrel {

class SceneView;
class SceneWindowShaper;

// Runs a scene window's mask worker: a thread that turns the window's image
// into the region of its visible pixels, which the shaper applies. After the
// scene changes, the picture is taken on the GUI thread and handed over; the
// region comes back. Both hand-overs are queued; nothing waits.
//
// Closing the program, the window may go only once its worker is gone:
// readyToDestroy reports that, once.
class SceneMaskWorker : public QObject
{
    Q_OBJECT

public:
    // coversWholeWindow: whether the window is opaque all over just now;
    // windowImage: the picture of what the window draws and where it lies.
    SceneMaskWorker(SceneWindowShaper* shaper, SceneView* view, std::function<bool()> coversWholeWindow,
                    std::function<QImage(QPoint*)> windowImage, QObject* parent);
    // Stops the worker and waits for it: a thread destroyed while it runs
    // ends the program. Stopping is quick, so this blocks nobody long.
    ~SceneMaskWorker() override;

    bool isRunning() const { return m_running; }
    // Starts the worker (at once, for a new picture) or stops it.
    void setRunning(bool running);
    // The scene changed: a new picture is taken soon.
    void schedule();
    // Stops the worker; readyToDestroy follows once it is gone, or at once
    // (queued) when it never ran.
    void prepareToDestroy();
    // Whether a worker runs or winds down that readyToDestroy has not yet
    // reported gone.
    bool holdsWindow() const;

Q_SIGNALS:
    void requested(const QImage& image, const QPoint& offset, quint64 serial);
    void readyToDestroy();

private:
    void start();
    void stop();
    void request();
    void onMaskReady(const QRegion& region, quint64 serial);
    void reportReadyToDestroy();

    SceneWindowShaper* m_shaper;
    SceneView* m_view;
    std::function<bool()> m_coversWholeWindow;
    std::function<QImage(QPoint*)> m_windowImage;
    QPointer<Utilities::InputMaskUpdater> m_updater;
    QThread* m_thread = nullptr;
    QTimer m_timer;
    bool m_running = false;
    bool m_readyToDestroyReported = false;
};

} // namespace Corvane::Sentrel
