#include "desktop/ShowingReconciler.h"

#include "desktop/DesktopWindowManager.h"
#include "desktop/WindowWithdrawal.h"
#include "desktop/XcbAtom.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace Corvane::Sentrel {

namespace {

// Whether sequence was numbered at or after question: X numbers a
// connection's requests with 32 bits that wrap around.
bool isAtOrAfter(uint32_t sequence, uint32_t question)
{
    return int32_t(sequence - question) >= 0;
}

// ICCCM's WM_STATE of a window its window manager shows.
constexpr uint32_t NormalState = 1;

// The size X has is the one asked, or a pixel wider for a moment (see
// CompositorShadowReset).
bool isSizeAsked(const QSize& seen, const QSize& asked)
{
    return seen.height() == asked.height() && std::abs(seen.width() - asked.width()) <= 1;
}

} // namespace

// The window as the X server has it.
struct ShowingReconciler::Seen
{
    bool viewable = false;
    // Shown by the window manager (ICCCM's WM_STATE NormalState), mapped
    // or about to be.
    bool managed = false;
    bool fullScreen = false;
    QSize size;
    bool focused = false;
};

ShowingReconciler::ShowingReconciler(QWidget* window, Steps steps)
    : QObject(window)
    , m_window(window)
    , m_steps(std::move(steps))
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, &ShowingReconciler::boundPassed);
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !xcbConnection())
        return;
    m_frameExtents = XcbAtom::of(xcbConnection(), "_NET_FRAME_EXTENTS");
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_window->installEventFilter(this);
}

ShowingReconciler::~ShowingReconciler()
{
    if (m_frameExtents && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void ShowingReconciler::requested()
{
    // The program's first showing is its start's, which the launch's
    // activation and the start's keyboard rules see through.
    if (!m_frameExtents || m_takingAStep || !m_mappedOnce || !isManaged())
        return;
    m_active = true;
    m_stepsTaken = 0;
    m_mapAwaited = 0;
    m_steppedUnanswered = false;
    m_wantsKeyboard = m_steps.wanted().shown;
    Log::Logger(Log::Logger::Trace) << "Showing: asked shown " << m_wantsKeyboard << ", full screen "
                                    << m_steps.wanted().fullScreen;
    ask();
}

// The window shows or hides, asked by the program: the window manager's
// answer is awaited behind it. A window manager may carry out states asked
// in quick succession out of order, or give full screen on its own to a
// window as large as the screen (mutter, now and then): a state it reports
// against the wanted mode is asked for again.
bool ShowingReconciler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    if (m_active && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        ask();
    else if ((event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize) && !m_takingAStep)
        // Looked at once the program's own switch, if it is one, is done.
        QMetaObject::invokeMethod(this, &ShowingReconciler::checkReportedMode, Qt::QueuedConnection);
    return false;
}

// The window manager reports a state or a size against the wanted mode,
// also long after the last request was carried out (a size it takes in
// late after a stall): the mode is asked for again.
void ShowingReconciler::checkReportedMode()
{
    // While steps are being taken the window manager reports what it makes
    // of each on its way (a state it takes in late, a size it gives back as
    // it leaves full screen): what the X server says once it answered counts.
    if (m_active || !m_mappedOnce || !m_window->isVisible() || m_steps.waitingToShow() || !isManaged())
        return;
    const Wanted wanted = m_steps.wanted();
    const bool asWanted = m_window->windowState().testFlag(Qt::WindowFullScreen) == wanted.fullScreen
                          && isSizeAsked(m_window->size(), wanted.size);
    if (!asWanted && step(m_steps.switchMode)) {
        Log::Logger(Log::Logger::Trace) << "Showing: reported full screen "
                                        << m_window->windowState().testFlag(Qt::WindowFullScreen) << ", size "
                                        << m_window->width() << "x" << m_window->height() << ": a step taken";
        m_active = true;
        ask();
    }
}

// Whether a window manager takes in the window's requests: none runs, or
// the window bypasses it, and the X server carries them out at once.
bool ShowingReconciler::isManaged() const
{
    return !m_window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)
           && !DesktopWindowManager::name().isEmpty();
}

// One question at a time: the X server numbers a question as it takes it
// in, long before a stalled window manager answers it, so answers tell
// their questions apart only by their order. Asked while one waits for its
// answer, the next goes out once that answer came.
void ShowingReconciler::ask()
{
    if (m_question) {
        m_askAgain = true;
        return;
    }
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE)
        return;
    m_askAgain = false;
    // Window managers answer a configure request of a window they manage,
    // and a frame-extents request of one they do not; some answer both:
    // one kind of question goes out, so that it has one answer.
    if (seen().viewable) {
        const uint32_t unchanged = 0;
        m_question = xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_BORDER_WIDTH, &unchanged).sequence;
    } else {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = XcbAtom::of(connection, "_NET_REQUEST_FRAME_EXTENTS");
        m_question = xcb_send_event(connection, 0, rootOf(connection),
                                    XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                    reinterpret_cast<const char*>(&message))
                         .sequence;
    }
    xcb_flush(connection);
    m_bound.start(WindowWithdrawal::waitBound());
}

bool ShowingReconciler::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    const xcb_window_t window = nativeWindowOf(m_window);
    if (type == XCB_MAP_NOTIFY && reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window)
        m_mappedOnce = true;
    if (!m_question)
        return false;
    bool answer = false;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        answer = notify->window == window && notify->atom == m_frameExtents;
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        // A window manager's own notice (sent, not made by the server).
        answer = (event->response_type & 0x80)
                 && reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == window;
    }
    if (answer && isAtOrAfter(event->full_sequence, *m_question)) {
        m_question.reset();
        // Read once the event has been taken in, not from inside it.
        QMetaObject::invokeMethod(this, &ShowingReconciler::answered, Qt::QueuedConnection);
    }
    return false;
}

void ShowingReconciler::answered()
{
    if (m_question)
        return;
    m_bound.stop();
    m_steppedUnanswered = false;
    // The program acted after the question: the window manager is asked
    // again behind that.
    if (m_askAgain) {
        ask();
        return;
    }
    check(true);
}

// No answer within the bound: the window manager may be stalled, or not
// answer in this state. One step is taken on what the X server says, and
// no second one until the window manager answers.
void ShowingReconciler::boundPassed()
{
    m_question.reset();
    m_askAgain = false;
    if (m_steppedUnanswered) {
        if (m_active && m_stepsTaken < STEPS_PER_REQUEST)
            ask();
        return;
    }
    check(false);
}

void ShowingReconciler::check(bool answeredInTime)
{
    if (!m_active || m_steps.waitingToShow()) {
        Log::Logger(Log::Logger::Trace) << "Showing: not checked, active " << m_active << ", waiting to show "
                                        << m_steps.waitingToShow();
        return;
    }
    const Wanted wanted = m_steps.wanted();
    const Seen x = seen();
    bool stepped = false;
    if (!wanted.shown) {
        m_wantsKeyboard = false;
        // Hidden as the program holds the window, the window manager mapped
        // it still (it took a map in late).
        if (!m_window->isVisible() && x.viewable)
            stepped = step([this] { withdrawAgain(); });
    } else if (m_window->isVisible() && !x.viewable && x.managed && m_mapAwaited < MAP_AWAITED_AT_MOST) {
        // The window manager shows the window and has yet to map it
        // (mutter, as it starts): asked again, a few times.
        ++m_mapAwaited;
        stepped = step([] {});
    } else if (!m_window->isVisible() || !x.viewable) {
        // The window manager dropped the map, or took it for a window it
        // was letting go of.
        stepped = step(m_steps.showAnew);
    } else if (x.fullScreen != wanted.fullScreen || (wanted.fullScreen && !isSizeAsked(x.size, wanted.size))) {
        stepped = step(m_steps.switchMode);
    } else if (!isSizeAsked(x.size, wanted.size)) {
        // In the mode wanted at another size: the window manager gave the
        // window the size it had as it went full screen (openbox), after Qt
        // took it to have the size it asked, and Qt does not ask again.
        stepped = step([this, &wanted] { askSize(wanted.size); });
    } else if (m_wantsKeyboard && !x.focused) {
        m_wantsKeyboard = !m_steps.keyboardGivenElsewhere();
        if (m_wantsKeyboard)
            stepped = step(m_steps.takeKeyboard);
    } else if (x.focused && m_steps.keyboardGivenElsewhere()) {
        // The window manager, continuing, carried out an activation asked
        // before the user gave another window the keyboard.
        m_wantsKeyboard = false;
        stepped = step(m_steps.giveKeyboardBack);
    }
    Log::Logger(Log::Logger::Trace) << "Showing: wanted shown " << wanted.shown << ", full screen "
                                    << wanted.fullScreen << "; shown " << m_window->isVisible() << ", mapped "
                                    << x.viewable << ", full screen " << x.fullScreen << ", size " << x.size.width()
                                    << "x" << x.size.height() << ", keyboard " << x.focused
                                    << (answeredInTime ? "" : " (no answer)") << (stepped ? ": a step taken" : "");
    if (!stepped) {
        m_active = false;
        m_bound.stop();
        return;
    }
    m_steppedUnanswered = !answeredInTime;
    ask();
}

// Taken while steps remain; false when none does.
bool ShowingReconciler::step(const std::function<void()>& action)
{
    if (m_stepsTaken >= STEPS_PER_REQUEST)
        return false;
    ++m_stepsTaken;
    const QScopedValueRollback<bool> taking(m_takingAStep, true);
    action();
    return true;
}

ShowingReconciler::Seen ShowingReconciler::seen() const
{
    Seen seen;
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    if (!connection || window == XCB_WINDOW_NONE)
        return seen;
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    seen.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    const xcb_atom_t wmState = XcbAtom::of(connection, "WM_STATE");
    const XcbReply<xcb_get_property_reply_t> state(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr),
        &std::free);
    seen.managed = state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4
                   && *static_cast<const uint32_t*>(xcb_get_property_value(state.get())) == NormalState;
    seen.fullScreen = atomsOf(connection, window, XcbAtom::of(connection, "_NET_WM_STATE"))
                          .contains(XcbAtom::of(connection, "_NET_WM_STATE_FULLSCREEN"));
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (geometry) {
        // In device-independent pixels, as the program sizes the window.
        const qreal ratio = m_window->windowHandle()->devicePixelRatio();
        seen.size = QSize(qRound(geometry->width / ratio), qRound(geometry->height / ratio));
    }
    seen.focused = holdsInputFocus(connection, window);
    return seen;
}

void ShowingReconciler::askSize(const QSize& size)
{
    const qreal ratio = m_window->windowHandle()->devicePixelRatio();
    const uint32_t values[] = {uint32_t(qRound(size.width() * ratio)), uint32_t(qRound(size.height() * ratio))};
    xcb_connection_t* connection = xcbConnection();
    xcb_configure_window(connection, nativeWindowOf(m_window), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

// As ICCCM has a client withdraw a window: unmapped, and the window
// manager told so, which Qt does not repeat for a window it holds hidden.
void ShowingReconciler::withdrawAgain()
{
    xcb_connection_t* connection = xcbConnection();
    const xcb_window_t window = nativeWindowOf(m_window);
    xcb_unmap_window(connection, window);
    xcb_unmap_notify_event_t notice {};
    notice.response_type = XCB_UNMAP_NOTIFY;
    notice.event = rootOf(connection);
    notice.window = window;
    xcb_send_event(connection, 0, notice.event,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notice));
    xcb_flush(connection);
}

} // namespace Corvane::Sentrel
