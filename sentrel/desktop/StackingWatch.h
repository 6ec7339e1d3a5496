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

    // Marks the requests the program sends on its connection from now on:
    // the mark is a request that does nothing, queued ahead of them; it
    // goes out when they are flushed. Returns its sequence number.
    quint32 markRequests();
    // Whether an order told with sequence was published once the X server
    // had taken in the requests marked with mark. X numbers a connection's
    // requests with 32 bits that wrap around: the nearer way round counts.
    static bool isPublishedSince(quint32 sequence, quint32 mark);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // sequence: the sequence number of the program's last request on its
    // connection that the X server had taken in when the window manager
    // published. Unlike the server's time, which two publications and a
    // request may share to the millisecond, it tells whether the order was
    // published before or after a request of the program's.
    void published(quint32 sequence);

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_stacking = XCB_ATOM_NONE;
};

} // namespace Corvane::Sentrel
