#pragma once

#include <QAbstractNativeEventFilter>
#include <QRect>
#include <Qt>

#include <functional>

class QWidget;

namespace Corvane::Sentrel {

// Takes off again the full-screen and maximised states that the window
// manager gave a scene window on its own, and gives the window its place
// back. After the map, whatever states the window was mapped with, mutter
// makes an undecorated window about as large as its monitor full screen,
// and maximises a window nearly as large as the work area: the
// desktop-sized window would cover the panels, one pixel wider and higher
// than asked, also after leaving the program's own full-screen mode. Off
// X11 nothing happens.
class UnaskedWindowStates : public QAbstractNativeEventFilter
{
public:
    // asked: the states the program wants the window in just now; place:
    // where the window is meant to be without them.
    UnaskedWindowStates(QWidget* window, std::function<Qt::WindowStates()> asked, std::function<QRect()> place);
    ~UnaskedWindowStates() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void followStates();

    QWidget* m_window;
    std::function<Qt::WindowStates()> m_asked;
    std::function<QRect()> m_place;
    bool m_takenOff = false;
};

} // namespace Corvane::Sentrel
