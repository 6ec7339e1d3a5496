#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAbstractNativeEventFilter;
class QWidget;

namespace Corvane::Sentrel {

// Shows a hidden window again only once its window manager has let go of
// it. A client that maps a window it has just unmapped has to wait until
// the window manager has withdrawn it (ICCCM: WM_STATE removed or
// Withdrawn) and taken it out of its frame: a place and a showing asked for while the window manager
// still takes the old showing apart are lost on a busy machine (openbox
// and KWin put the window back at the old frame's corner or keep it full
// screen, xfwm4 now and then too). Off X11, without a window manager, or
// for a window that no window manager took in, at once; when the window
// manager left a map aside (openbox drops the map of a window hidden
// before it took it in), once it has shown so; after WAIT_BOUND_MS at the
// latest. The bound is generous: a window manager
// that still holds the window when it is shown may lose it, and a
// loaded machine can keep one busy for seconds. A window shown past the
// bound is watched until the window manager answers: where it took the
// hiding in only then and left the map aside, the showing is lost, and the
// owner is told to show the window anew (showingLost).
class WindowWithdrawal : public QObject
{
public:
    static constexpr int WAIT_BOUND_MS = 10000;
    // Tests play window managers that stall for a moment longer than the
    // bound; nullopt restores WAIT_BOUND_MS.
    static void setWaitBoundForTesting(std::optional<int> milliseconds);
    // The bound in force, in milliseconds.
    static int waitBound();

    // showingLost: the window the program shows was left unmapped by its
    // window manager; the owner shows it anew.
    WindowWithdrawal(QWidget* window, std::function<void()> showingLost);
    ~WindowWithdrawal() override;

    // Runs request once the hidden window is withdrawn (at once when it
    // is, or when the bound ran out since it was last hidden); it replaces
    // a request still waiting.
    void whenWithdrawn(std::function<void()> request);
    // Drops the request still waiting, and a map the window manager has
    // carried out meanwhile; called as the window hides, before the unmap.
    void cancel();
    // Called as the window maps. Until its window manager has carried the
    // map out, the window is not withdrawn, even hidden again: the window
    // manager maps it still, then withdraws it, and a place asked for in
    // between would reach it as asked of the window it manages. Nor is it
    // until the program has heard of the last unmap: Qt would take the
    // window for a mapped one and send its states as changes, which window
    // managers drop.
    void mapped();
    bool isWaiting() const { return bool(m_request); }

private:
    class MapNotices;

    bool isWithdrawn() const;
    void watchState(uint32_t window);
    void check();
    void checkMapWhileHeld();
    void withdrawAgain();
    void finish();
    void giveUp();

    QWidget* m_window;
    std::function<void()> m_showingLost;
    std::function<void()> m_request;
    std::unique_ptr<QAbstractNativeEventFilter> m_stateWatch;
    std::unique_ptr<MapNotices> m_notices;
    QTimer m_bound;
    bool m_gaveUp = false;
    // Mapped past the bound, while the window manager still held the
    // window, and not yet answered.
    bool m_mapWhileHeld = false;
};

} // namespace Corvane::Sentrel
