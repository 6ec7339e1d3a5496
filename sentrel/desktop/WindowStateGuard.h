#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <optional>

class QWidget;

namespace Corvane::Sentrel {

// Keeps a shown window's states to those the program asks for. A window
// manager may maximise a window on its own, in one direction or both (KWin,
// with the desktop-sized window shown and hidden in quick succession): the
// window would show a pixel off its place and keep the state through later
// showings. A state the program never asks for is asked away, a few times
// at most per showing, so as not to fight a window manager that insists,
// and each time only once the window manager has answered the last removal
// (changed the window's states since): removals sent before it takes one
// in would all meet the state it had then. Off X11 nothing is watched.
class WindowStateGuard : public QObject, public QAbstractNativeEventFilter
{
public:
    static constexpr int ASKED_AWAY_AT_MOST = 3;

    explicit WindowStateGuard(QWidget* window);
    ~WindowStateGuard() override;

    // The window shows anew: its window manager may be asked again.
    void newShowing()
    {
        m_askedAway = 0;
        m_removal.reset();
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void askAwayUnaskedStates();

    QWidget* m_window;
    uint32_t m_stateAtom = 0;
    int m_askedAway = 0;
    // The sequence number of the removal the window manager has yet to
    // answer.
    std::optional<uint32_t> m_removal;
};

} // namespace Corvane::Sentrel
