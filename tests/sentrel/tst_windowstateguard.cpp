#include "desktop/WindowStateGuard.h"
#include "desktop/XcbAtom.h"

#include "OwnXServer.h"
#include "X11Desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

using namespace Corvane::Sentrel;

namespace {

// A window manager the test plays on a connection of its own: it maps the
// windows asked for, gives them states when told, and collects the
// removals of states asked of it without carrying them out.
class StateGivingManager
{
public:
    StateGivingManager()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
    {
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &redirect));
        m_redirects = !error;
        std::free(error);
    }
    ~StateGivingManager() { xcb_disconnect(m_connection); }
    bool redirects() const { return m_redirects; }

    // Takes in what the program asked: maps carried out, configures
    // applied, removals collected.
    void takeIn()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_REQUEST) {
                xcb_map_window(m_connection, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            } else if (type == XCB_CONFIGURE_REQUEST) {
                const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
                const uint32_t values[4] = {uint32_t(request->x), uint32_t(request->y), request->width,
                                            request->height};
                xcb_configure_window(m_connection, request->window,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                         | XCB_CONFIG_WINDOW_HEIGHT,
                                     values);
            } else if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == XcbAtom::of(m_connection, "_NET_WM_STATE") && message->data.data32[0] == 0)
                    ++m_removals;
            }
            std::free(event);
        }
        xcb_flush(m_connection);
    }
    // Writes the window's whole list of states, as window managers do.
    void setStates(xcb_window_t window, const QList<xcb_atom_t>& states)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XcbAtom::of(m_connection, "_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, uint32_t(states.size()), states.constData());
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    int removals()
    {
        takeIn();
        return m_removals;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    bool m_redirects = false;
    int m_removals = 0;
};

bool isMapped(xcb_window_t window)
{
    xcb_connection_t* connection = xcbConnection();
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

class tst_WindowStateGuard : public QObject
{
    Q_OBJECT

public:
    // Plays a window manager: never on the display it was given.
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private slots:
    void removalWaitsForTheAnswer_data();
    void removalWaitsForTheAnswer();
};

void tst_WindowStateGuard::removalWaitsForTheAnswer_data()
{
    // givenAtOnce: the window manager writes the maximised state that many
    // times before the program takes any of it in; answers: then that many
    // times more, each after the program asked (the state kept, as a window
    // manager that refuses); removals: what the program asks in all.
    QTest::addColumn<int>("givenAtOnce");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("removals");
    QTest::newRow("given once, never answered") << 1 << 0 << 1;
    QTest::newRow("given three times at once") << 3 << 0 << 1;
    QTest::newRow("answered once") << 3 << 1 << 2;
    QTest::newRow("answered up to the bound") << 1 << WindowStateGuard::ASKED_AWAY_AT_MOST - 1
                                               << WindowStateGuard::ASKED_AWAY_AT_MOST;
    QTest::newRow("answered past the bound") << 1 << WindowStateGuard::ASKED_AWAY_AT_MOST
                                              << WindowStateGuard::ASKED_AWAY_AT_MOST;
}

// A maximised state the window manager gives on its own is asked away once
// per answer: a removal goes out only after the window manager has changed
// the window's states since the last one, and no more than the bound.
void tst_WindowStateGuard::removalWaitsForTheAnswer()
{
    QFETCH(int, givenAtOnce);
    QFETCH(int, answers);
    QFETCH(int, removals);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh none none)");
    StateGivingManager manager;
    if (!manager.redirects())
        QSKIP("needs an X server without a window manager: the test plays one");
    QWidget window;
    window.setGeometry(20, 20, 200, 150);
    WindowStateGuard guard(&window);
    window.show();
    const xcb_window_t native = xcb_window_t(window.windowHandle()->winId());
    QVERIFY(QTest::qWaitFor([&] {
        manager.takeIn();
        return isMapped(native);
    }));
    // What Qt asks as it shows the window is taken in first.
    const auto caughtUp = [&] {
        return X11Desktop::programCaughtUp(&window) && (QCoreApplication::processEvents(), true);
    };
    QVERIFY(caughtUp());
    const int before = manager.removals();
    const QList<xcb_atom_t> maximised {XcbAtom::of(xcbConnection(), "_NET_WM_STATE_MAXIMIZED_HORZ")};
    for (int given = 0; given < givenAtOnce; ++given)
        manager.setStates(native, maximised);
    QVERIFY(QTest::qWaitFor([&] { return manager.removals() > before; }));
    for (int answer = 1; answer <= answers; ++answer) {
        manager.setStates(native, maximised);
        const int expected = std::min(1 + answer, int(WindowStateGuard::ASKED_AWAY_AT_MOST));
        QVERIFY(QTest::qWaitFor([&] { return caughtUp() && manager.removals() - before >= expected; }));
    }
    // Nothing more follows once the program has taken in all there was.
    QVERIFY(caughtUp());
    QCOMPARE(manager.removals() - before, removals);
}

QTEST_MAIN(tst_WindowStateGuard)
#include "tst_windowstateguard.moc"
