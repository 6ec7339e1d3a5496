/*
 * A TCP client for one gateway: it connects, answers the gateway's challenge with an Auth frame
 * derived from the password, and once welcomed exchanges request, answer, event and ping frames,
 * one per line. The state runs Idle, Connecting, Authenticating, Connected, with
 * WaitingToReconnect between attempts. Every end of an established session passes through
 * connectionEnded, which stops the session's timers, forgets pending requests and schedules a
 * reconnect with a growing, jittered delay that only a session proven healthy resets. Single-shot
 * timers guard connecting, silence, answers, reconnecting, closing and session health, and a
 * repeating timer sends heartbeats. Listeners are told through a copy of the list, and
 * setIsClosing winds everything down until readyToClose is emitted, queued.
 */
#include "Driver.h"

#include "Frame.h"
#include "FrameCodec.h"
#include "PravikEnums.h"
#include "PravikListener.h"
#include "log/Logger.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <limits>

namespace Corvane::PravikDriver {

using Log::Logger;

namespace {

// Caps both the shift in reconnectDelay and m_reconnectAttempts: at most 65536 times the minimum
// delay before the maximum clamps it.
const int MAX_BACKOFF_DOUBLINGS = 16;
// The longest the driver handles received frames before it lets the event
// loop run; input, painting and the other timers wait no longer than this.
const int READ_SLICE_MS = 8;

} // namespace

// Every timer and every age is measured on this clock, the system clock when none is given.
Driver::Driver(QObject* parent, Time::Clock* clock)
    : QObject(parent)
    , m_clock(clock ? clock : Time::Clock::system())
    , m_socket(new QTcpSocket(this))
    , m_buffer(FrameCodec::MAX_FRAME_LENGTH)
    , m_connectTimer(m_clock->createTimer(this))
    , m_heartbeatTimer(m_clock->createTimer(this))
    , m_silenceTimer(m_clock->createTimer(this))
    , m_responseTimer(m_clock->createTimer(this))
    , m_reconnectTimer(m_clock->createTimer(this))
    , m_closeTimer(m_clock->createTimer(this))
    , m_healthTimer(m_clock->createTimer(this))
{
    // The heartbeat timer is left out, so it is the only one that repeats.
    for (Time::ClockTimer* timer :
         { m_connectTimer, m_silenceTimer, m_responseTimer, m_reconnectTimer, m_closeTimer, m_healthTimer })
        timer->setSingleShot(true);
    connect(m_socket, &QTcpSocket::connected, this, &Driver::onSocketConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &Driver::onSocketDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &Driver::onSocketError);
    connect(m_socket, &QTcpSocket::readyRead, this, &Driver::onReadyRead);
    connect(m_connectTimer, &Time::ClockTimer::timeout, this, &Driver::onConnectTimeout);
    connect(m_heartbeatTimer, &Time::ClockTimer::timeout, this, &Driver::onHeartbeat);
    connect(m_silenceTimer, &Time::ClockTimer::timeout, this, &Driver::onSilence);
    connect(m_responseTimer, &Time::ClockTimer::timeout, this, &Driver::onResponseTimerTick);
    connect(m_reconnectTimer, &Time::ClockTimer::timeout, this, &Driver::onReconnectTimer);
    connect(m_closeTimer, &Time::ClockTimer::timeout, this, &Driver::onCloseTimeout);
    connect(m_healthTimer, &Time::ClockTimer::timeout, this, &Driver::onHealthCheck);
}

Driver::~Driver()
{
    // Disconnected first, so that abort cannot call back into the slots of a driver being
    // destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

void Driver::setTiming(const Timing& timing)
{
    m_timing = timing;
}

void Driver::setTcpConnection(const QString& address, quint16 port, const QString& password)
{
    // Compared before the fields are overwritten below.
    const bool moved = address != m_host || port != m_port || password != m_password;
    m_host = address;
    m_port = port;
    m_password = password;
    m_initialized = true;
    // With nothing changed, before openMonitorConnection, or while closing, the new values are
    // only stored for the next attempt.
    if (!moved || !m_monitorOpened || m_closing)
        return;
    // A live session is ended and connectionEnded schedules a reconnect, which uses the new
    // address; Connecting or WaitingToReconnect starts again at once.
    if (m_state == Authenticating || m_state == Connected) {
        // The session with the old address ends; reconnection takes the new one.
        m_state = Idle;
        m_socket->abort();
        connectionEnded();
    } else if (m_state != Idle) {
        connectToGateway();
    }
}

void Driver::openMonitorConnection(bool reconnectsAutomatically, bool reconnectsOnResponseTimeout)
{
    m_reconnectsAutomatically = reconnectsAutomatically;
    m_reconnectsOnResponseTimeout = reconnectsOnResponseTimeout;
    m_monitorOpened = true;
    // Reopening clears an earlier password refusal, so reconnects() can hold again.
    m_authenticationRefused = false;
    if (m_closing)
        return;
    if (m_host.isEmpty()) {
        Logger(Logger::Error) << Q_FUNC_INFO << " no gateway address set";
        return;
    }
    // An attempt or session already under way is left running.
    if (m_state == Idle || m_state == WaitingToReconnect)
        connectToGateway();
}

bool Driver::defaultReconnectsAutomatically(int connectionType)
{
    return connectionType == MONITOR_CONNECTION;
}

bool Driver::defaultReconnectsOnResponseTimeout(int connectionType)
{
    return connectionType == MONITOR_CONNECTION;
}

int Driver::waitForResponseTimeout()
{
    // The default Timing's value, not the one setTiming stored.
    return Timing().responseTimeout;
}

void Driver::setIsClosing(bool closing)
{
    // Clearing the flag starts no reconnection by itself.
    if (!closing) {
        m_closing = false;
        m_readyToCloseReported = false;
        return;
    }
    // A second close while one is running changes nothing.
    if (m_closing)
        return;
    m_closing = true;
    m_readyToCloseReported = false;
    for (Time::ClockTimer* timer :
         { m_connectTimer, m_heartbeatTimer, m_silenceTimer, m_responseTimer, m_reconnectTimer, m_healthTimer })
        timer->stop();
    // Pending requests are forgotten without any error reported.
    m_pendingRequests.clear();
    const bool connected = m_state == Connected;
    // Idle makes readFrames stop and reconnects() false while the socket winds down.
    m_state = Idle;
    m_sessionStarted = false;
    // Nothing to wait for; the report is still queued.
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        reportReadyToClose();
        return;
    }
    // The close timer caps the graceful disconnect: onCloseTimeout aborts the socket.
    m_closeTimer->start(m_timing.closeTimeout);
    // Only a logged-in gateway is told Bye.
    if (connected)
        send(Frame { Frame::Bye, 0, 0, {}, {} });
    m_socket->disconnectFromHost();
    // disconnectFromHost can finish at once; reportReadyToClose reports only once, so this and the
    // disconnected signal may both call it.
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        reportReadyToClose();
}

void Driver::registerListener(PravikListener* listener)
{
    // Null and duplicate listeners are ignored.
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void Driver::unregisterListener(PravikListener* listener)
{
    m_listeners.removeAll(listener);
}

bool Driver::isMonitorConnected() const
{
    return m_state == Connected;
}

bool Driver::transmit(const Message& request)
{
    // Only a logged-in session takes requests; during login they are dropped too.
    if (m_state != Connected) {
        Logger(Logger::Warning) << Q_FUNC_INFO << " no connection to the gateway, request dropped";
        return false;
    }
    const Frame frame { Frame::Request, m_nextRequestId, request.priority(), {}, request };
    const QByteArray line = FrameCodec::encode(frame);
    // An address or parameter the protocol cannot carry must not break the framing.
    if (FrameCodec::decode(line.chopped(1)).verb != Frame::Request) {
        Logger(Logger::Error) << Q_FUNC_INFO << " request for \"" << request.address() << "\" cannot be sent, dropped";
        return false;
    }
    // At MAX_PENDING_REQUESTS, the first entry of the map is erased to make room.
    if (m_pendingRequests.size() >= MAX_PENDING_REQUESTS) {
        Logger(Logger::Warning) << Q_FUNC_INFO << " too many unanswered requests, the oldest is forgotten";
        m_pendingRequests.erase(m_pendingRequests.begin());
    }
    const int id = m_nextRequestId;
    // Ids wrap from INT_MAX to 1, so a request id is never 0, the id used by Bye and Auth.
    m_nextRequestId = m_nextRequestId == std::numeric_limits<int>::max() ? 1 : m_nextRequestId + 1;
    m_pendingRequests.insert(id, PendingRequest { request, m_clock->monotonicMsecs() });
    // One timer serves all pending requests; a running one keeps its earlier deadline.
    if (!m_responseTimer->isActive())
        m_responseTimer->start(m_timing.responseTimeout);
    m_socket->write(line);
    return true;
}

// Does nothing here; every event, answer, ack and nack received ends in this call.
void Driver::handleGatewayMessage(const Message&, const Message&, bool)
{
}

void Driver::connectToGateway()
{
    // The state is Idle before abort, so the disconnected and error signals that abort may raise
    // are ignored by their slots.
    m_reconnectTimer->stop();
    // Leftover bytes of the old session must not be read as the new one.
    m_buffer.clear();
    m_state = Idle;
    m_socket->abort();
    m_state = Connecting;
    Logger(Logger::Trace) << "Connecting to gateway " << m_host << ":" << qint64(m_port);
    // onConnectTimeout ends the attempt if connected never arrives.
    m_connectTimer->start(m_timing.connectTimeout);
    m_socket->connectToHost(m_host, m_port);
}

void Driver::onSocketConnected()
{
    m_connectTimer->stop();
    m_state = Authenticating;
    // Marks that connectionEnded must tell listeners disconnected.
    m_sessionStarted = true;
    // A fresh record: not heard from, not faulted.
    m_session = SessionRecord();
    m_lastAttemptRefused = false;
    // During login the gateway must speak within responseTimeout; silenceLimit applies only after
    // Welcome.
    m_silenceTimer->start(m_timing.responseTimeout);
    notifyConnectionEvent(&PravikListener::connected);
}

void Driver::onSocketDisconnected()
{
    // While closing, any disconnect means the close is done.
    if (m_closing) {
        reportReadyToClose();
        return;
    }
    if (m_state == Authenticating || m_state == Connected) {
        Logger(Logger::Warning) << Q_FUNC_INFO << " gateway " << m_host << " closed the connection";
        m_state = Idle;
        connectionEnded();
    }
}

void Driver::onSocketError()
{
    if (m_closing) {
        reportReadyToClose();
        return;
    }
    const QString text = m_socket->errorString();
    if (m_state == Connecting) {
        const bool refused = m_socket->error() == QAbstractSocket::ConnectionRefusedError;
        // A gateway that is down refuses an attempt every second: the
        // refusals after the first are traces.
        Logger(refused && m_lastAttemptRefused ? Logger::Trace : Logger::Warning)
            << Q_FUNC_INFO << " cannot connect to " << m_host << ": " << text;
        m_lastAttemptRefused = refused;
        connectingFailed(text, refused);
    } else if (m_state == Authenticating || m_state == Connected) {
        // A remote close is treated as a plain disconnect, with a warning and no error
        // notification.
        if (m_socket->error() == QAbstractSocket::RemoteHostClosedError)
            onSocketDisconnected();
        else
            dropConnection(Error(Error::ConnectionLost, text), true);
    }
}

void Driver::onConnectTimeout()
{
    // A time-out arriving after the state changed is stale and ignored.
    if (m_state != Connecting)
        return;
    Logger(Logger::Warning) << Q_FUNC_INFO << " connecting to " << m_host << " timed out";
    m_lastAttemptRefused = false;
    connectingFailed(QStringLiteral("Connection timed out"), false);
}

// Only a refusal says that the gateway's host is there and nobody listens
// (the gateway restarting): trying again costs it nothing. A time-out or an
// unreachable host may be a network or a host that is away for long, and
// each attempt there waits for its end: those keep the growing delay.
void Driver::connectingFailed(const QString& text, bool refused)
{
    m_connectTimer->stop();
    // Idle before abort, so the signals abort raises are ignored.
    m_state = Idle;
    m_socket->abort();
    notifyError(&PravikListener::connectionError, Error(Error::ConnectionFailed, text));
    if (refused)
        retryRefusedConnection();
    else
        scheduleReconnect();
}

void Driver::onReadyRead()
{
    // A continuation already waits for its turn: the new data is read then,
    // behind the data received before it.
    if (!m_readingContinues)
        readFrames();
}

void Driver::readFrames()
{
    // Checked on every pass, because handling a frame may end the session.
    const auto receiving = [this] { return m_state == Authenticating || m_state == Connected; };
    QElapsedTimer slice;
    slice.start();
    QByteArray line;
    while (receiving()) {
        // The socket is read only when the buffer holds no complete line; reading stops when it is
        // empty.
        if (!m_buffer.takeLine(&line)) {
            if (m_socket->bytesAvailable() <= 0)
                return;
            // At most MAX_FRAME_LENGTH bytes per read; a line longer than the buffer shows up
            // through takeOverflow.
            m_buffer.append(m_socket->read(FrameCodec::MAX_FRAME_LENGTH));
            if (m_buffer.takeOverflow()) {
                Logger(Logger::Warning) << Q_FUNC_INFO << " oversized frame from " << m_host << " dropped";
                dropConnection(Error(Error::ProtocolError, QStringLiteral("Oversized frame")), false);
                return;
            }
            continue;
        }
        // Empty lines and lines of a lone carriage return are skipped and do not restart the
        // silence timer.
        if (line.isEmpty() || line == "\r")
            continue;
        const Frame frame = FrameCodec::decode(line);
        if (frame.verb == Frame::Invalid) {
            Logger(Logger::Warning) << Q_FUNC_INFO << " malformed frame from " << m_host << " dropped";
            dropConnection(Error(Error::ProtocolError, QStringLiteral("Malformed frame")), false);
            return;
        }
        // Every valid frame restarts the silence timer, with the limit of the current state.
        m_silenceTimer->start(m_state == Connected ? m_timing.silenceLimit : m_timing.responseTimeout);
        handleFrame(frame);
        // Checked after each frame, so each slice handles at least one frame before yielding.
        if (slice.elapsed() >= READ_SLICE_MS) {
            continueReadingLater();
            return;
        }
    }
}

void Driver::continueReadingLater()
{
    // While set, onReadyRead leaves new data to the queued continuation, which keeps the order of
    // the data.
    m_readingContinues = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_readingContinues = false;
            readFrames();
        },
        Qt::QueuedConnection);
}

void Driver::handleFrame(const Frame& frame)
{
    // Login frames neither mark the session heard nor check its health.
    if (m_state == Authenticating) {
        handleAuthenticationFrame(frame);
        return;
    }
    m_session.heard = true;
    // Once the health timer has run out, each frame checks again, so a session that was quiet at
    // that moment can still prove healthy later.
    if (!m_healthTimer->isActive())
        checkSessionHealth();
    switch (frame.verb) {
    case Frame::Answer:
    case Frame::Ack:
    case Frame::Nack:
        handleAnswerFrame(frame);
        break;
    case Frame::Event:
        handleGatewayMessage(frame.message, Message::Empty, true);
        break;
    case Frame::Ping:
        // The Pong carries the Ping's id back.
        send(Frame { Frame::Pong, frame.id, 0, {}, {} });
        break;
    case Frame::Pong:
        break;
    case Frame::Bye:
        Logger(Logger::Warning) << Q_FUNC_INFO << " gateway " << m_host << " ended the session";
        m_state = Idle;
        // Idle before abort, so its signals are ignored; connectionEnded then schedules the
        // reconnect.
        m_socket->abort();
        connectionEnded();
        break;
    default:
        // Any other verb faults the session through dropConnection.
        dropConnection(Error(Error::ProtocolError, QStringLiteral("Unexpected frame")), false);
        break;
    }
}

void Driver::handleAuthenticationFrame(const Frame& frame)
{
    switch (frame.verb) {
    case Frame::Challenge:
        // The response is computed from the challenge's token and the password.
        send(Frame { Frame::Auth, 0, 0, FrameCodec::authenticationResponse(frame.token, m_password), {} });
        break;
    case Frame::Welcome:
        m_state = Connected;
        // Health check, heartbeat and silence limit start only once the gateway has welcomed the
        // client.
        startHealthCheck();
        m_heartbeatTimer->start(m_timing.heartbeatInterval);
        m_silenceTimer->start(m_timing.silenceLimit);
        Logger(Logger::Trace) << "Authenticated at gateway " << m_host;
        notifyConnectionEvent(&PravikListener::authenticated);
        break;
    case Frame::Denied:
        Logger(Logger::Error) << Q_FUNC_INFO << " gateway " << m_host << " refused the password";
        // The refusal stops reconnects() until openMonitorConnection is called again.
        m_authenticationRefused = true;
        dropConnection(Error(Error::AuthenticationFailed, QStringLiteral("Password refused")), true);
        break;
    default:
        dropConnection(Error(Error::ProtocolError, QStringLiteral("Unexpected frame during login")), false);
        break;
    }
}

void Driver::handleAnswerFrame(const Frame& frame)
{
    const auto pending = m_pendingRequests.constFind(frame.id);
    // An answer whose id is not pending still goes on, with Message::Empty as its request.
    const Message request = pending == m_pendingRequests.cend() ? Message::Empty : pending->request;
    // An Answer leaves the request pending: only an Ack or a Nack ends it, so several answers may
    // come for one request.
    if (frame.verb == Frame::Answer) {
        handleGatewayMessage(frame.message, request, false);
        return;
    }
    // An Ack or Nack for an id no longer pending (forgotten or expired) is ignored.
    if (pending == m_pendingRequests.cend())
        return;
    m_pendingRequests.remove(frame.id);
    // The response timer is set again for the requests still left.
    restartResponseTimer();
    const int type = frame.verb == Frame::Ack ? PravikEnums::Ack : PravikEnums::Nack;
    // An Ack or Nack reaches the handler as a message of that type with the request's system type
    // and address.
    handleGatewayMessage(Message(type, request.systemType(), request.address(), 0, 0), request, false);
}

void Driver::send(const Frame& frame)
{
    // No state check here: callers send only in the states where a frame belongs.
    m_socket->write(FrameCodec::encode(frame));
}

void Driver::dropConnection(const Error& error, bool asConnectionError)
{
    // Every drop but a lost connection is the gateway's fault.
    if (error.code() != Error::ConnectionLost)
        m_session.faulted = true;
    m_state = Idle;
    m_socket->abort();
    // asConnectionError decides which listener callback hears of the drop.
    notifyError(asConnectionError ? &PravikListener::connectionError : &PravikListener::communicationError, error);
    connectionEnded();
}

void Driver::connectionEnded()
{
    // The reconnect and close timers are not stopped here; scheduleReconnect may start the
    // reconnect timer again.
    for (Time::ClockTimer* timer : { m_connectTimer, m_heartbeatTimer, m_silenceTimer, m_responseTimer, m_healthTimer })
        timer->stop();
    m_pendingRequests.clear();
    m_buffer.clear();
    const bool hadSession = m_sessionStarted;
    m_sessionStarted = false;
    // Only a socket that had connected tells listeners disconnected.
    if (hadSession)
        notifyConnectionEvent(&PravikListener::disconnected);
    scheduleReconnect();
}

// The jitter keeps the clients of one gateway from all coming back at once.
int Driver::reconnectDelay(const Timing& timing, int attempts, double random)
{
    // With a minimum of 500 ms and 3 attempts the base is 4000 ms; random 0.5 gives jitter 1.0, so
    // 4000 ms, at most reconnectMaximumDelay.
    const qint64 base = qint64(timing.reconnectMinimumDelay) << qBound(0, attempts, MAX_BACKOFF_DOUBLINGS);
    // Jitter runs from 0.8 to 1.2 times the base.
    const double jitter = 0.8 + 0.4 * qBound(0.0, random, 1.0);
    return int(qMin<double>(timing.reconnectMaximumDelay, double(base) * jitter));
}

bool Driver::reconnects() const
{
    // All must hold: automatic reconnection wanted, monitor opened, not closing, password not
    // refused, and no attempt or session under way.
    return m_reconnectsAutomatically && m_monitorOpened && !m_closing && !m_authenticationRefused && m_state == Idle;
}

void Driver::scheduleReconnect()
{
    if (!reconnects())
        return;
    const int delay = reconnectDelay(m_timing, m_reconnectAttempts, QRandomGenerator::global()->generateDouble());
    // Counted after the delay is taken, so the first failure waits about the minimum delay.
    m_reconnectAttempts = qMin(m_reconnectAttempts + 1, MAX_BACKOFF_DOUBLINGS);
    waitToReconnect(delay);
}

// The next attempt follows after the minimum delay; the attempts counted
// for the back-off stay as they were, for the next session to fail.
void Driver::retryRefusedConnection()
{
    if (reconnects())
        waitToReconnect(reconnectDelay(m_timing, 0, QRandomGenerator::global()->generateDouble()));
}

void Driver::waitToReconnect(int delay)
{
    // WaitingToReconnect, unlike Idle, lets openMonitorConnection and setTcpConnection connect at
    // once.
    m_state = WaitingToReconnect;
    Logger(Logger::Trace) << "Reconnecting to gateway " << m_host << " in " << qint64(delay) << " ms";
    m_reconnectTimer->start(delay);
}

void Driver::onReconnectTimer()
{
    // A timer that fires after closing began or after the state moved on starts nothing.
    if (m_state == WaitingToReconnect && !m_closing)
        connectToGateway();
}

void Driver::onHeartbeat()
{
    if (m_state == Connected)
        send(Frame { Frame::Ping, ++m_heartbeatCounter, 0, {}, {} });
}

void Driver::onSilence()
{
    // Stale once the session has ended.
    if (m_state != Authenticating && m_state != Connected)
        return;
    Logger(Logger::Warning) << Q_FUNC_INFO << " gateway " << m_host << " stopped answering";
    dropConnection(Error(Error::GatewaySilent, QStringLiteral("Gateway stopped answering")), true);
}

void Driver::onResponseTimerTick()
{
    bool expired = false;
    for (auto it = m_pendingRequests.begin(); it != m_pendingRequests.end();) {
        // A request expires when its age reaches responseTimeout; every expired one is removed.
        if (ageOf(*it) >= m_timing.responseTimeout) {
            expired = true;
            it = m_pendingRequests.erase(it);
        } else {
            ++it;
        }
    }
    // Nothing expired yet: the timer is set for the oldest one left.
    if (!expired) {
        restartResponseTimer();
        return;
    }
    Logger(Logger::Warning) << Q_FUNC_INFO << " gateway " << m_host << " did not answer in time";
    m_session.faulted = true;
    const Error error(Error::ResponseTimeout, QStringLiteral("No answer from the gateway"));
    // The session is dropped only when that is configured and login is complete; otherwise the
    // error is reported and the session goes on.
    if (m_reconnectsOnResponseTimeout && m_state == Connected) {
        dropConnection(error, false);
        return;
    }
    notifyError(&PravikListener::communicationError, error);
    restartResponseTimer();
}

void Driver::restartResponseTimer()
{
    if (m_pendingRequests.isEmpty()) {
        m_responseTimer->stop();
        return;
    }
    // The oldest request has the largest age; with a 5000 ms timeout and the oldest sent 3200 ms
    // ago, the timer runs 1800 ms, never less than 0.
    qint64 oldest = 0;
    for (const PendingRequest& pending : std::as_const(m_pendingRequests))
        oldest = qMax(oldest, ageOf(pending));
    m_responseTimer->start(int(qMax<qint64>(0, m_timing.responseTimeout - oldest)));
}

qint64 Driver::ageOf(const PendingRequest& pending) const
{
    // Ages use the monotonic clock, so changes of the wall clock do not count.
    return m_clock->monotonicMsecs() - pending.sentAt;
}

// A gateway that ends its sessions early (a bad frame, BYE, silence, or
// only a restart after a few seconds of answers) must not be reconnected at
// the minimum delay for ever: the delay grows from one such session to the
// next and starts again only from a session that has proven healthy.
void Driver::startHealthCheck()
{
    // Health is measured from login, not from the TCP connection.
    m_session.loggedInAt = m_clock->monotonicMsecs();
    m_healthTimer->start(m_timing.healthySessionPeriod);
}

void Driver::onHealthCheck()
{
    checkSessionHealth();
}

void Driver::checkSessionHealth()
{
    // With attempts already at 0 there is nothing to reset; a faulted or never-heard session never
    // resets them.
    if (m_state != Connected || m_session.faulted || !m_session.heard || m_reconnectAttempts == 0)
        return;
    // A frame arriving before the period has passed from login proves nothing yet.
    if (m_clock->monotonicMsecs() - m_session.loggedInAt < m_timing.healthySessionPeriod)
        return;
    Logger(Logger::Trace) << "Session with gateway " << m_host << " is healthy";
    m_reconnectAttempts = 0;
}

void Driver::onCloseTimeout()
{
    // If the report was already made, reportReadyToClose ignores this call.
    m_socket->abort();
    reportReadyToClose();
}

void Driver::reportReadyToClose()
{
    // Reported once per close; setIsClosing(false) clears the flag for the next one.
    if (!m_closing || m_readyToCloseReported)
        return;
    m_readyToCloseReported = true;
    m_closeTimer->stop();
    // Queued, so that callers never see the report inside setIsClosing().
    QMetaObject::invokeMethod(this, &Driver::readyToClose, Qt::QueuedConnection);
}

void Driver::notifyConnectionEvent(void (PravikListener::*callback)(const Driver*, bool))
{
    // Iterates over a copy so that a callback may unregister listeners; contains skips those
    // removed by an earlier callback.
    const QList<PravikListener*> listeners = m_listeners;
    for (PravikListener* listener : listeners) {
        if (m_listeners.contains(listener))
            (listener->*callback)(this, true);
    }
}

void Driver::notifyError(void (PravikListener::*callback)(const Driver*, bool, const Error&), const Error& error)
{
    const QList<PravikListener*> listeners = m_listeners;
    for (PravikListener* listener : listeners) {
        if (m_listeners.contains(listener))
            (listener->*callback)(this, true, error);
    }
}

} // namespace Corvane::PravikDriver
