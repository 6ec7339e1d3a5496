#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

namespace Corvane::Sentrel {

class WindowStateGuard;

// What a scene window tells the X11 window manager and compositing manager
// about itself. The scene windows are normal windows, not utility windows:
// window managers hide the utility windows of an inactive application
// (KWin), refuse them full screen (xfwm4, KWin) and Qt makes them transient
// for the application's group leader. They keep out of task bars, pagers
// and KWin's window switcher through their states instead, and ask for no
// drop shadow: a compositing manager would draw the desktop-sized window's
// shadow over the screen's last row and column. They cannot be maximised,
// only made full screen: a window manager would maximise the desktop-sized
// window on its own, and a maximised state it gives all the same is asked
// away (WindowStateGuard). Off X11 nothing is sent.
//
// Qt makes the window system window anew now and then (a change of the
// window's flags, such as "stay on top"), while the widget's winId() may go
// on naming the old one: every window system window the widget gets is
// marked as it is made, before it maps, and the hints always address the
// one it shows in now.
class SceneWindowHints : public QObject
{
    Q_OBJECT

public:
    // fullScreen: whether the window is meant to fill its screen just now.
    SceneWindowHints(QWidget* window, std::function<bool()> fullScreen);
    ~SceneWindowHints() override;

    // Before the window maps: the states, the functions and the shadow go
    // to the unmapped window, where the window manager reads them as it
    // manages it (Qt adds the states of the widget's window state to these),
    // and the shadow to the window manager's frame as soon as the window is
    // put into it. Once shown, states it lost are asked for.
    void prepareToMap();
    // Qt makes the window system window of a hidden window whose "stay on
    // top" or "stay on bottom" hint changed anew as it maps it; this makes
    // it anew at once (prepareToMap does it too).
    void remakeForNewFlags();
    // Marks the window as the one the program's launch shows (see
    // StartupNotification), and asks for its activation with the launch's
    // time once it has mapped.
    void markAsLaunched() { m_launched = true; }
    // Raises and activates the shown window as a pager asks for it: window
    // managers grant that without a recent user action, where they only
    // mark a window that asks for itself (a later start of the program).
    // Asked of a window the window manager has yet to map, the request
    // waits for the map, and is dropped if stillWanted then says no.
    void activate(std::function<bool()> stillWanted = {}) { activate(m_window, std::move(stillWanted)); }
    // The same for any shown window of the program, such as a dialog.
    static void activate(QWidget* window, std::function<bool()> stillWanted = {});
    // Stacks each of windows that lies below sibling right above it, all of
    // the program, the upper ones of them staying above the lower ones.
    // xfwm4 takes a window that raises itself to the top for one asking for
    // the keyboard: a raise next to the sibling leaves the keyboard where it
    // is. Where the window manager does not show the sibling (yet), windows
    // are raised as usual; one of windows it has yet to show is raised as
    // usual unless the window manager publishes its stacking order (it will
    // again once it shows the window).
    static void raiseAbove(const QList<QWidget*>& windows, const QWidget* sibling);
    // The windows among windows that the window manager stacks below
    // sibling, by the order it publishes (else by the frames' places); none
    // while it has yet to take the sibling in, and not those it has yet to
    // take in. Off X11, all of windows.
    static QList<QWidget*> stackedBelow(const QList<QWidget*>& windows, const QWidget* sibling);
    // The window of windows stacked highest; null when none is stacked yet.
    static QWidget* topmostOf(const QList<QWidget*>& windows);
    // Asks the window manager to keep the shown window in the layer above
    // the usual windows, or to take it out of it (EWMH's above state), as a
    // pager asks; nothing when the window holds that state already.
    static void keepAbove(QWidget* window, bool above);
    // Compositing managers that honour the mark draw no shadow under the
    // window (a dragged icon's).
    static void castNoShadow(QWidget* window);
    // Whether a window of another client, stacked above this one, covers
    // part of area (global coordinates).
    bool isCovered(const QRect& area) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mapInTheWidgetsState();
    void markForMapping();
    void confirmStates();

    QWidget* m_window;
    std::function<bool()> m_fullScreen;
    WindowStateGuard* m_stateGuard;
    QPointer<QObject> m_confirmation;
    std::unique_ptr<QAbstractNativeEventFilter> m_frameMarker;
    bool m_launched = false;
    uint32_t m_launchTime = 0;
};

} // namespace Corvane::Sentrel
