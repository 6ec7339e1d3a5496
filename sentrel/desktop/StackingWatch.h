#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

// Tells each time the window manager publishes the stacking order of the
// windows it manages (_NET_CLIENT_LIST_STACKING on the root): a window
// raised by a click on it, mapped, raised or lowered. The order is read
// when asked for: several orders published before the program takes in
// the first notice read as the last of them, so each notice is told,
// whether the order read then looks new or not. Off X11, or without a
// window manager, it never tells.
class StackingWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit StackingWatch(QObject* parent = nullptr);
    ~StackingWatch() override;

    // The order published now, from the bottom of the stack to its top;
    // empty where no window manager publishes one.
    QList<xcb_window_t> order() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // time: the X server's time of the publication.
    void published(quint32 time);

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_stacking = XCB_ATOM_NONE;
};

} // namespace Corvane::Sentrel
