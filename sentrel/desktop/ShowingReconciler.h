#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace Corvane::Sentrel {

// Brings a window to the showing its program wants, whatever its window
// manager made of the requests. A window manager that stalls (a busy
// machine) takes in later what the program asked meanwhile, in order, and
// may drop some of it: a map asked of a window it still held, a state asked
// of a window it no longer manages. So after each request, once the window
// manager has answered a question asked behind it (or the wait bound has
// passed), what the X server says of the window (mapped, full screen, its
// size, the keyboard) is compared with what the program wants, and one step
// is taken towards it; then the window manager is asked again. A few steps
// at most per request, so as not to fight a window manager that refuses.
//
// The question has the window manager answer in either state of the
// window: a frame-extents request (EWMH), which window managers answer for
// windows they do not manage, or a configure request that changes nothing,
// which they answer for the windows they manage with a configure notice of
// their own (ICCCM). Off X11 nothing is watched.
class ShowingReconciler : public QObject, public QAbstractNativeEventFilter
{
public:
    static constexpr int STEPS_PER_REQUEST = 6;
    // Of those, how many wait for a map the window manager took in.
    static constexpr int MAP_AWAITED_AT_MOST = 2;

    struct Wanted
    {
        bool shown = false;
        bool fullScreen = false;
        // The size the program gave the window, in device-independent
        // pixels.
        QSize size;
    };
    struct Steps
    {
        std::function<Wanted()> wanted;
        // Whether the program waits for the window manager to let go of
        // the hidden window before it shows it.
        std::function<bool()> waitingToShow;
        // Hides the window and shows it in the wanted mode.
        std::function<void()> showAnew;
        // Asks for the wanted mode and size of the shown window again.
        std::function<void()> switchMode;
        // Raises and activates the shown window.
        std::function<void()> takeKeyboard;
        // Whether the user or the program gave another of its windows the
        // keyboard since the last request: it stays there.
        std::function<bool()> keyboardGivenElsewhere;
        // Gives that window the keyboard back.
        std::function<void()> giveKeyboardBack;
    };

    ShowingReconciler(QWidget* window, Steps steps);
    ~ShowingReconciler() override;

    // The program was asked to show or hide the window, or to switch its
    // mode: the window follows, and, shown, takes the keyboard. Not before
    // the window first mapped.
    void requested();
    // Whether steps are being taken (a request made while one runs counts
    // as one of its steps).
    bool isTakingAStep() const { return m_takingAStep; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Seen;

    bool isManaged() const;
    void ask();
    void answered();
    void boundPassed();
    void check(bool answeredInTime);
    void checkReportedMode();
    Seen seen() const;
    bool step(const std::function<void()>& action);
    // Asks the X server for the size, in device-independent pixels, past
    // Qt, which asks only for a size it does not take the window to have.
    void askSize(const QSize& size);
    void withdrawAgain();

    QWidget* m_window;
    Steps m_steps;
    uint32_t m_frameExtents = 0;
    // The sequence number of the question the window manager is to answer.
    std::optional<uint32_t> m_question;
    QTimer m_bound;
    bool m_active = false;
    // The window has been mapped since the program started.
    bool m_mappedOnce = false;
    // Asked while the question waited for its answer.
    bool m_askAgain = false;
    bool m_wantsKeyboard = false;
    bool m_takingAStep = false;
    bool m_steppedUnanswered = false;
    int m_stepsTaken = 0;
    int m_mapAwaited = 0;
};

} // namespace Corvane::Sentrel
