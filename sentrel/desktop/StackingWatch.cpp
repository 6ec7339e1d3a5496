/*
 * Watches the root window's _NET_CLIENT_LIST_STACKING property and emits published with the
 * sequence number of each change. A caller takes a mark with markRequests before sending its
 * requests, then compares each published sequence with that mark through isPublishedSince to tell
 * orders published after its requests from older ones. Off X11 the connection stays null: no
 * filter is installed, order returns an empty list and markRequests returns 0.
 */
#include "desktop/StackingWatch.h"

#include "desktop/XcbAtom.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace Corvane::Sentrel {

StackingWatch::StackingWatch(QObject* parent)
    : QObject(parent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_connection = xcbConnection();
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_stacking = XcbAtom::of(m_connection, "_NET_CLIENT_LIST_STACKING");
    // The root's property changes reach the program with the events it
    // already asks for there.
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_root), nullptr),
        &std::free);
    // Setting the event mask replaces this client's mask on the root, so the bit is added to the
    // mask already held there to keep the events Qt selected; with no attributes reply nothing is
    // changed.
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

StackingWatch::~StackingWatch()
{
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool StackingWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (propertyChangeOf(eventType, message, m_root, m_stacking))
        Q_EMIT published(static_cast<const xcb_generic_event_t*>(message)->full_sequence);
    return false;
}

quint32 StackingWatch::markRequests()
{
    return m_connection ? xcb_no_operation(m_connection).sequence : 0;
}

bool StackingWatch::isPublishedSince(quint32 sequence, quint32 mark)
{
    // The difference read as signed keeps the order across the wrap: sequence 5 and mark
    // 0xFFFFFFFE differ by 7, so the order counts as published after the mark.
    return qint32(sequence - mark) >= 0;
}

QList<xcb_window_t> StackingWatch::order() const
{
    return m_connection ? publishedStackingOrder(m_connection, m_root) : QList<xcb_window_t>();
}

} // namespace Corvane::Sentrel
