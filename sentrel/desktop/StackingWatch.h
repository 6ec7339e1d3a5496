#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>

#include <xcb/xcb.h>

namespace Corvane::Sentrel {

// Tells when the window manager has changed the stacking order of the
// windows it manages: a window raised by a click on it, mapped, raised or
// lowered. Window managers publish the order on the root window
// (_NET_CLIENT_LIST_STACKING); a publication that leaves the order as it
// was (a restack the window manager refused) tells nothing, so that an
// answer to the change cannot start it over. Off X11, or without a window
// manager, it never tells.
class StackingWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit StackingWatch(QObject* parent = nullptr);
    ~StackingWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void restacked();

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_stacking = XCB_ATOM_NONE;
    QList<xcb_window_t> m_order;
};

} // namespace Corvane::Sentrel
