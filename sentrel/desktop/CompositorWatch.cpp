#include "desktop/CompositorWatch.h"

#include "desktop/DesktopWindowManager.h"
#include "desktop/XcbAtom.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <utility>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace Corvane::Sentrel {

namespace {

CompositorWatch* s_watch = nullptr;

const QString KWIN_SERVICE = QStringLiteral("org.kde.KWin");
const QString KWIN_COMPOSITOR_PATH = QStringLiteral("/Compositor");
const QString KWIN_COMPOSITING_INTERFACE = QStringLiteral("org.kde.kwin.Compositing");

} // namespace

CompositorWatch* CompositorWatch::instance()
{
    if (!s_watch) {
        s_watch = new CompositorWatch;
        // Its filter goes while the application still exists: the
        // application's children go only after it has let go of its
        // instance.
        qAddPostRoutine(&CompositorWatch::release);
    }
    return s_watch;
}

void CompositorWatch::release()
{
    delete std::exchange(s_watch, nullptr);
}

CompositorWatch::CompositorWatch()
{
    if (!xcbConnection())
        return;
    watchSelection();
    if (DesktopWindowManager::name() == QLatin1String("KWin"))
        watchKWin();
    m_compositing = isCompositing();
}

void CompositorWatch::watchSelection()
{
    xcb_connection_t* connection = xcbConnection();
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    // The version must be asked before the extension's requests are made.
    std::free(xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 1, 0), nullptr));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The compositing manager of the first screen, as WindowShape asks.
    m_selection = XcbAtom::of(connection, "_NET_WM_CM_S0");
    if (m_selection == XCB_ATOM_NONE || !screen)
        return;
    m_firstEvent = xfixes->first_event;
    xcb_xfixes_select_selection_input(connection, screen->root, m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// KWin's announcements, and its state now, asked without waiting for the
// answer.
void CompositorWatch::watchKWin()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(KWIN_SERVICE, KWIN_COMPOSITOR_PATH, KWIN_COMPOSITING_INTERFACE, QStringLiteral("compositingToggled"),
                this, SLOT(followKWin(bool)));
    QDBusMessage get = QDBusMessage::createMethodCall(KWIN_SERVICE, KWIN_COMPOSITOR_PATH,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << KWIN_COMPOSITING_INTERFACE << QStringLiteral("active");
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // An announcement that came first is newer.
        if (reply.isValid() && !m_kwinCompositing)
            followKWin(reply.value().variant().toBool());
        call->deleteLater();
    });
}

void CompositorWatch::followKWin(bool active)
{
    m_kwinCompositing = active;
    reportChange();
}

bool CompositorWatch::isCompositing() const
{
    if (m_kwinCompositing)
        return *m_kwinCompositing;
    return compositingManagerWindow(xcbConnection()) != XCB_WINDOW_NONE;
}

// Once the event loop runs again, and only for a change of what the desktop
// does: an owner of the selection may be reported more than once, and KWin
// gives the selection up after it announced the stop.
void CompositorWatch::reportChange()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isCompositing() == m_compositing)
                return;
            m_compositing = !m_compositing;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

bool CompositorWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_selection || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != m_firstEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection == m_selection)
        reportChange();
    // Qt follows other selections (the clipboard) through the same events.
    return false;
}

} // namespace Corvane::Sentrel
