#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace Corvane::Sentrel {

// Makes a compositing manager forget a drop shadow that it worked out for a
// window before it knew the window was translucent. xcompmgr works out the
// shadow of a window manager's frame when the frame is first placed, which
// happens before the frame maps; until it maps, xcompmgr has not looked at
// its pixel format and may take it for an opaque window. The shadow it keeps
// then, of a desktop-sized window, darkens the whole desktop, and stays until
// the frame unmaps or changes its size. So once the window shows, its width
// grows by a pixel and shrinks back: the frame's new size drops the shadow,
// and the one worked out anew knows the frame is translucent. xcompmgr then
// draws again only what the frame covers in its new place, so the wider
// window also goes a pixel down for that moment: the old shadow would stay
// on the screen's last row below the desktop-sized window. (Not taller:
// mutter takes a frameless window grown to the size of the screen for a
// full-screen one.) The extra column is transparent and takes no clicks.
// picom (and compton before it) reads the frame's no-shadow mark instead and
// is left alone: there the wider window would only flash at the screen's
// edge. So is a window manager that composites the desktop itself (KWin,
// xfwm4, mutter): it knows its frames, and a window as wide as the screen
// would be maximised by it (KWin). Hidden with the wider geometry (its
// narrowing not yet reported back), the window takes the geometry the
// program gave it back. So is a full-screen window, whose shadow lies under it and beyond
// the screen: a new geometry would take it out of full screen (Qt's xcb
// window drops the state with it), and mutter would take the screen-sized
// geometry it comes back to for a request of full screen of its own.
class CompositorShadowReset : public QObject
{
    Q_OBJECT

public:
    explicit CompositorShadowReset(QWidget* window);

    // The window is about to show on a desktop that a compositing manager
    // draws: its next exposure starts the change of size, unless the
    // compositing manager reads the no-shadow mark or the window is to fill
    // the screen.
    void arm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Step { Idle, WaitingForExposure, Widened };

    void widen();
    void narrowBack();
    void undoLateWidening();
    static QRect widened(const QRect& geometry);

    QWidget* m_window;
    Step m_step = Step::Idle;
    QRect m_geometry;
};

} // namespace Corvane::Sentrel
