#include "FakeGateway.h"
#include "RecordingListener.h"

#include "LogCapture.h"
#include "pravikdriver/FrameCodec.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/LightsMessage.h"
#include "pravikdriver/UserMessages/SoundMessage.h"
#include "time/ManualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace Corvane::PravikDriver;
using Corvane::Time::ManualClock;
using Request = std::function<void(OpenDriver&)>;

Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Message)

namespace {

const QString PASSWORD = QStringLiteral("s3cret");

Driver::Timing fastTiming()
{
    Driver::Timing timing;
    timing.connectTimeout = 2000;
    timing.responseTimeout = 600;
    timing.heartbeatInterval = 60;
    timing.silenceLimit = 600;
    timing.reconnectMinimumDelay = 20;
    timing.reconnectMaximumDelay = 100;
    timing.closeTimeout = 200;
    return timing;
}

Message withPriority(Message message, int priority = OpenDriver::NORMAL_PRIORITY)
{
    message.setPriority(priority);
    return message;
}

// The frames of a new-interface day-per-hour answer for (address, month, day).
QList<Message> dayPerHourFrames(const QString& address, int month, int day)
{
    QList<Message> frames;
    for (int i = 1; i <= 25; ++i)
        frames.append(Message(101, 18, address, 0, 1800511, { month, day, i, i == 25 ? 300 : i }, 2));
    return frames;
}

// The driver hands over received frames for 8 ms at a time; a listener that
// spends 20 us on each event gets at most 400 of them in one slice, however
// slow the machine (a slow machine only shortens the slices). Two slices may
// run between two turns of posted calls: one continuing, one for new data.
const int MOST_EVENTS_BETWEEN_TURNS = 1000;

// Counts the lights reported and keeps the last one, spending 20 us on each
// as a page of the program might.
class LightCounter : public PravikListener
{
public:
    void lightMessageReceived(const OpenDriver*, const UserMessages::LightsMessage& message, const Message&,
                              bool) override
    {
        QElapsedTimer work;
        work.start();
        while (work.nsecsElapsed() < 20000) {
        }
        ++lights;
        lastAddress = message.where();
        lastOn = message.isOn();
    }

    int lights = 0;
    QString lastAddress;
    bool lastOn = false;
};

// Asks the state of a few devices at every login, as the program's pages do.
class StateAsker : public PravikListener
{
public:
    StateAsker(OpenDriver* driver, int states)
        : m_driver(driver)
        , m_states(states)
    {
    }

    void authenticated(const Driver*, bool) override
    {
        for (int i = 0; i < m_states; ++i)
            m_driver->requestShutterStatus(QString::number(21 + i));
    }

    int states() const { return m_states; }

private:
    OpenDriver* m_driver;
    int m_states;
};

} // namespace

class tst_OpenDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void connectsAndAuthenticates();
    void wrongPasswordIsRefused();
    void requestsReachTheGateway_data();
    void requestsReachTheGateway();
    void answersAndEventsReachEveryListener();
    void eachFrameIsDecodedOnce_data();
    void eachFrameIsDecodedOnce();
    void acknowledgementCarriesTheRequest();
    void multiFrameAnswerWithProgress();
    void reconnectsWhenTheGatewayReturns();
    void failingSessionsAreRetriedAtTheCappedDelay_data();
    void failingSessionsAreRetriedAtTheCappedDelay();
    void onlyAHealthySessionResetsTheDelay_data();
    void onlyAHealthySessionResetsTheDelay();
    void answersAloneDoNotResetTheDelay_data();
    void answersAloneDoNotResetTheDelay();
    void shortSessionsBackOff_data();
    void shortSessionsBackOff();
    void earlyEndingGatewayIsConnectedLessAndLessOften_data();
    void earlyEndingGatewayIsConnectedLessAndLessOften();
    void refusedAttemptsLeaveTheDelayAlone();
    void restartedGatewayIsBackWithinTwoSeconds_data();
    void restartedGatewayIsBackWithinTwoSeconds();
    void eventFloodLeavesTheEventLoopItsTurn();
    void silentGatewayIsDetected_data();
    void silentGatewayIsDetected();
    void badFramesDropTheConnection_data();
    void badFramesDropTheConnection();
    void unansweredRequestTimesOut();
    void requestsWhileDisconnectedAreDropped();
    void unsendableRequestIsDropped();
    void clearPendingResponseMessagesSendsNothing();
    void closingWhenConnected();
    void closingWhenNeverConnected();
    void closingTimesOutWhenTheDataCannotLeave();
    void closingWhileConnecting();
    void deliveryUsesACopyOfTheListeners();

private:
    void startDriver(const QString& password = PASSWORD);
    void waitForLogin();
    // Replaces the driver by one with the real intervals on a manual clock.
    void useManualClock();
    // Fires the next timer of the manual clock and waits for the network
    // exchange it starts: a reconnection's login, and its end unless the
    // session lasts.
    void fireNextTimer(bool sessionLasts);
    // Registers a listener that asks `states` device states at every login.
    void askStatesAtLogin(int states);
    // The gateway answers the first `answers` requests of each session, and
    // nothing more.
    void answerFirstRequestsOnly(int answers);
    // Waits until the gateway has every state asked at each login so far,
    // and the driver every answer.
    void waitForStatesAnswered();
    // Connection attempts that ended: failed (refused) or logged in.
    int attemptsEnded() const;
    // Moves the manual clock to `until`, firing the timers due on the way one
    // at a time; a reconnection attempt ends (failed, or logged in with every
    // state asked and answered) before the clock moves on. When stop() holds
    // after an attempt, the clock stays there.
    void runClockUntil(qint64 until, const std::function<bool()>& stop = {});
    // The gateway answers every state asked at login and ends each session
    // by BYE sessionMs after its login; sessions follow one another while
    // more() holds at the end of one. Records each login's time and the
    // delay before the attempt after each session.
    void endEverySessionAfter(qint64 sessionMs, const std::function<bool()>& more);
    // Stops the gateway and runs the clock while it is away: downMs, and
    // then, with untilARefusal, up to the next refused attempt.
    void keepGatewayAway(int downMs, bool untilARefusal);

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<StateAsker> m_asker;
    int m_requestsThisSession = 0;
    QList<qint64> m_loginTimes;
    QList<qint64> m_delays;

    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<OpenDriver> m_driver;
    std::unique_ptr<RecordingListener> m_listener;
    std::unique_ptr<LogCapture> m_log;
};

void tst_OpenDriver::init()
{
    m_log = std::make_unique<LogCapture>();
    m_gateway = std::make_unique<FakeGateway>(PASSWORD);
    QVERIFY(m_gateway->listen());
    m_driver = std::make_unique<OpenDriver>();
    m_driver->setTiming(fastTiming());
    m_listener = std::make_unique<RecordingListener>();
    m_driver->registerListener(m_listener.get());
}

void tst_OpenDriver::cleanup()
{
    m_driver.reset();
    m_asker.reset();
    m_clock.reset();
    m_loginTimes.clear();
    m_delays.clear();
    m_listener.reset();
    m_gateway.reset();
    m_log.reset();
}

void tst_OpenDriver::startDriver(const QString& password)
{
    m_driver->setTcpConnection(QStringLiteral("127.0.0.1"), m_gateway->port(), password);
    m_driver->openMonitorConnection(true, true);
}

void tst_OpenDriver::waitForLogin()
{
    startDriver();
    QTRY_VERIFY(m_driver->isMonitorConnected());
}

void tst_OpenDriver::connectsAndAuthenticates()
{
    QVERIFY(!m_driver->isInitialized());
    startDriver();
    QVERIFY(m_driver->isInitialized());
    QTRY_COMPARE(m_listener->events, (QStringList { "connected 1", "authenticated 1" }));
    QVERIFY(m_driver->isMonitorConnected());
    QVERIFY(m_listener->allInGuiThread);
    QCOMPARE(m_gateway->logins(), 1);
    for (const QByteArray& line : m_gateway->receivedLines())
        QVERIFY(!line.contains(PASSWORD.toUtf8()));
}

void tst_OpenDriver::wrongPasswordIsRefused()
{
    startDriver(QStringLiteral("wrong"));
    QTRY_COMPARE(m_listener->count("connectionError"), 1);
    QCOMPARE(m_listener->events,
             (QStringList { "connected 1", QStringLiteral("connectionError %1").arg(Error::AuthenticationFailed),
                            "disconnected 1" }));
    // No retries with a password the gateway refused.
    QTest::qWait(200);
    QCOMPARE(m_gateway->refusedLogins(), 1);
    QCOMPARE(m_gateway->logins(), 0);
    QVERIFY(!m_driver->isMonitorConnected());
    QVERIFY(m_log->errors().size() >= 1);
}

void tst_OpenDriver::requestsReachTheGateway_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<Message>("expected");

    QTest::newRow("light") << Request([](OpenDriver& d) { d.switchLight("12#4#01", true); })
                           << withPriority(Message::createSwitchLightMessage("12#4#01", true));
    QTest::newRow("dimmer") << Request([](OpenDriver& d) { d.setDimmer100Level("#3", 137, 0); })
                            << withPriority(Message(4, 1, "#3", 0, 100001, { 137, 0 }, 0));
    QTest::newRow("shutter") << Request([](OpenDriver& d) { d.moveShutter("23", 2); })
                             << withPriority(Message(3, 2, "23", 200002, 0));
    QTest::newRow("scenario") << Request([](OpenDriver& d) { d.executeScenario("14", 5); })
                              << withPriority(Message::createScenarioMessage("14", 5));
    QTest::newRow("scenario plus") << Request([](OpenDriver& d) { d.startScenarioPlus("15", 49); })
                                   << withPriority(Message::createStartScenarioPlusMessage("15", 49));
    QTest::newRow("cen") << Request([](OpenDriver& d) { d.executeCenCommand("31", 32, 0); })
                         << withPriority(Message::createCenMessage("31", 32, 0));
    QTest::newRow("cen plus") << Request([](OpenDriver& d) { d.executeCenPlusCommand("32", 5, 3); })
                              << withPriority(Message::createCenPlusMessage("32", 5, 3));
    QTest::newRow("sound area") << Request([](OpenDriver& d) { d.setAreaSoundSource("4#2", 2, 3); })
                                << withPriority(UserMessages::SoundMessage::createSetAreaSourceMessage("4#2", 2, 3));
    QTest::newRow("general sound") << Request([](OpenDriver& d) { d.requestAvailableSources("6", true); })
                                   << withPriority(UserMessages::SoundMessage::createActiveAmbRequestMessage("6", true));
    QTest::newRow("zone") << Request([](OpenDriver& d) { d.setTemperatureManually("#12", 20.5f); })
                          << withPriority(Message(4, 4, "#12", 0, 400014, { 205, 3 }, 0));
    QTest::newRow("every zone") << Request([](OpenDriver& d) { d.requestTemperatureZoneStatus("#0"); })
                                << withPriority(Message::createTemperatureZoneStatusMessage("#0"));
    QTest::newRow("presence") << Request([](OpenDriver& d) { d.requestPresenceSensorStatus("45"); })
                              << withPriority(Message::createPresenceSensorGranularityStatusMessage("45"));
    QTest::newRow("light sensor") << Request([](OpenDriver& d) { d.requestLightSensorStatus("0105#4#03", true); })
                                  << withPriority(Message::createLightSensorStatusMessage("0105#4#03", true));
    QTest::newRow("gateway") << Request([](OpenDriver& d) { d.requestServerStatus(Message::IpAddress); })
                             << withPriority(Message(6, 13, QString(), 0, 1300010));
    QTest::newRow("energy") << Request([](OpenDriver& d) { d.requestEnergyStartAutoUpdate("51", 2, 255, 0); })
                            << withPriority(Message::createStartAutoUpdateMessage("51", 2, 255), 0);
    QTest::newRow("load") << Request([](OpenDriver& d) { d.forceLoadActuator("71", false); })
                          << withPriority(Message::createForceActuatorMessage("71", false));
}

void tst_OpenDriver::requestsReachTheGateway()
{
    QFETCH(Request, request);
    QFETCH(Message, expected);
    waitForLogin();
    request(*m_driver);
    QTRY_COMPARE(m_gateway->requests().size(), 1);
    QVERIFY(m_gateway->requests().first() == expected);
    QCOMPARE(m_gateway->requests().first().address(), expected.address());
}

void tst_OpenDriver::answersAndEventsReachEveryListener()
{
    RecordingListener second;
    m_driver->registerListener(&second);
    m_gateway->setResponder([](const FakeGateway::Frame& request) {
        return QList<FakeGateway::Frame> { FakeGateway::answer(request, Message(3, 1, "12", 100007, 0)),
                                           FakeGateway::ack(request) };
    });
    waitForLogin();
    m_driver->requestLigthStatus("12");
    m_gateway->sendEvent(Message(101, 4, "#12", 0, 400000, { 215 }, 0));
    m_gateway->sendEvent(Message(101, 22, "3#2#1", 0, 2200001, { 20 }, 0));
    for (RecordingListener* listener : { m_listener.get(), &second }) {
        QTRY_COMPARE(listener->count("sound"), 1);
        QTRY_COMPARE(listener->count("light"), 1);
        QVERIFY(listener->events.contains("light 12 on 1 level 70 pushed 0"));
        QVERIFY(listener->events.contains("temperature #12 21.5 pushed 1"));
        QVERIFY(listener->events.contains("sound 3#2#1 volume 20 pushed 1"));
        QVERIFY(listener->allInGuiThread);
    }
    m_driver->unregisterListener(&second);
}

void tst_OpenDriver::eachFrameIsDecodedOnce_data()
{
    QTest::addColumn<int>("listeners");

    QTest::newRow("one listener") << 1;
    // Sentrel's: the navigation controller and the ten page controllers.
    QTest::newRow("eleven listeners") << 11;
}

// Every listener hears the same callbacks in the same order, from one
// decoding of each frame.
void tst_OpenDriver::eachFrameIsDecodedOnce()
{
    QFETCH(int, listeners);
    std::vector<std::unique_ptr<RecordingListener>> others;
    for (int i = 1; i < listeners; ++i) {
        others.push_back(std::make_unique<RecordingListener>());
        m_driver->registerListener(others.back().get());
    }
    waitForLogin();
    const int decodesAtLogin = m_driver->familyDecodes();
    m_gateway->sendEvent(Message(3, 1, "12", 100001, 0));
    m_gateway->sendEvent(Message(101, 4, "#12", 0, 400000, { 215 }, 0));
    m_gateway->sendEvent(Message(101, 22, "3#2#1", 0, 2200001, { 20 }, 0));
    const QStringList heard { "message 3 1", "light 12 on 1 level -1 pushed 1", "message 101 1",
                              "temperature #12 21.5 pushed 1", "message 101 1", "sound 3#2#1 volume 20 pushed 1" };
    QTRY_COMPARE(m_listener->events.mid(2), heard);
    for (const auto& other : others) {
        QCOMPARE(other->events.mid(2), heard);
        m_driver->unregisterListener(other.get());
    }
    QCOMPARE(m_driver->familyDecodes() - decodesAtLogin, 3);
}

void tst_OpenDriver::acknowledgementCarriesTheRequest()
{
    m_gateway->setResponder([](const FakeGateway::Frame& request) {
        return QList<FakeGateway::Frame> { FakeGateway::Frame { FakeGateway::Frame::Nack, request.id, 0, {}, {} } };
    });
    waitForLogin();
    m_driver->setTemperatureUnitAutoMode("#12");
    QTRY_COMPARE(m_listener->count("message 1 0"), 1);
    const Message request = m_listener->requests.last();
    QCOMPARE(request.systemType(), 4);
    QCOMPARE(request.commandType(), 400311);
    QCOMPARE(m_listener->messages.last().address(), QStringLiteral("#12"));
}

void tst_OpenDriver::multiFrameAnswerWithProgress()
{
    m_gateway->setResponder([](const FakeGateway::Frame& request) {
        QList<FakeGateway::Frame> frames { FakeGateway::ack(request) };
        for (const Message& frame : dayPerHourFrames(request.message.address(), 3, 9))
            frames.append(FakeGateway::event(frame));
        return frames;
    });
    waitForLogin();
    m_driver->clearPendingResponseMessages(18, "51", 1800511);
    m_driver->requestDayPerHour("51", 3, 9, false);
    QTRY_COMPARE(m_listener->loadMessages.size(), 1);
    QCOMPARE(m_listener->progress.size(), 25);
    QCOMPARE(m_listener->progress.first(), 1);
    QCOMPARE(m_listener->progress.last(), 25);
    QVERIFY(m_listener->events.contains("progress 18 1800511 51 0..25 25 0"));
    const UserMessages::LoadManagementMessage answer = m_listener->loadMessages.first();
    QCOMPARE(answer.type(), 8);
    QCOMPARE(answer.day(), 9);
    QCOMPARE(answer.values().size(), 25);
    QCOMPARE(answer.values().last(), 300);
    QCOMPARE(m_listener->count("load type 8 pushed 1"), 1);
}

void tst_OpenDriver::reconnectsWhenTheGatewayReturns()
{
    waitForLogin();
    const quint16 port = m_gateway->port();
    m_gateway->close();
    QTRY_COMPARE(m_listener->count("disconnected"), 1);
    QVERIFY(!m_driver->isMonitorConnected());
    QTest::qWait(150); // a few refused attempts while the gateway is away
    QVERIFY(m_gateway->listen(port));
    QTRY_COMPARE(m_listener->count("authenticated"), 2);
    QVERIFY(m_driver->isMonitorConnected());
    QCOMPARE(m_gateway->logins(), 2);
}

void tst_OpenDriver::useManualClock()
{
    m_driver.reset();
    m_clock = std::make_unique<ManualClock>();
    m_driver = std::make_unique<OpenDriver>(nullptr, m_clock.get());
    m_driver->registerListener(m_listener.get());
}

void tst_OpenDriver::fireNextTimer(bool sessionLasts)
{
    const qint64 due = m_clock->nextDueIn();
    QVERIFY(due >= 0);
    const bool reconnecting = !m_driver->isMonitorConnected();
    const int logins = m_gateway->logins();
    m_clock->advance(due);
    if (!reconnecting)
        return;
    QTRY_COMPARE(m_gateway->logins(), logins + 1);
    if (sessionLasts)
        QTRY_VERIFY(m_driver->isMonitorConnected());
    else
        QTRY_COMPARE(m_listener->count("disconnected"), m_gateway->logins());
}

void tst_OpenDriver::askStatesAtLogin(int states)
{
    m_asker = std::make_unique<StateAsker>(m_driver.get(), states);
    m_driver->registerListener(m_asker.get());
}

void tst_OpenDriver::answerFirstRequestsOnly(int answers)
{
    connect(m_gateway.get(), &FakeGateway::clientLoggedIn, this, [this] { m_requestsThisSession = 0; });
    m_gateway->setResponder([this, answers](const FakeGateway::Frame& request) {
        if (++m_requestsThisSession > answers)
            return QList<FakeGateway::Frame>();
        return QList<FakeGateway::Frame> { FakeGateway::ack(request) };
    });
}

void tst_OpenDriver::waitForStatesAnswered()
{
    const int states = m_gateway->logins() * m_asker->states();
    QTRY_COMPARE(m_gateway->requests().size(), states);
    QTRY_COMPARE(m_listener->count(QStringLiteral("message %1 0").arg(PravikEnums::Ack)), states);
}

int tst_OpenDriver::attemptsEnded() const
{
    return m_listener->count("connectionError") + m_listener->count("authenticated");
}

void tst_OpenDriver::runClockUntil(qint64 until, const std::function<bool()>& stop)
{
    for (;;) {
        const qint64 due = m_clock->nextDueIn();
        if (due < 0 || m_clock->monotonicMsecs() + due > until)
            break;
        const bool reconnecting = !m_driver->isMonitorConnected();
        const int ended = attemptsEnded();
        m_clock->advance(due);
        if (!reconnecting)
            continue;
        QTRY_VERIFY(attemptsEnded() > ended);
        if (m_driver->isMonitorConnected())
            waitForStatesAnswered();
        if (QTest::currentTestFailed() || (stop && stop()))
            return;
    }
    m_clock->advance(until - m_clock->monotonicMsecs());
}

void tst_OpenDriver::endEverySessionAfter(qint64 sessionMs, const std::function<bool()>& more)
{
    askStatesAtLogin(3);
    startDriver();
    for (int session = 1;; ++session) {
        if (session > 1)
            fireNextTimer(true);
        QTRY_VERIFY(m_driver->isMonitorConnected());
        m_loginTimes << m_clock->monotonicMsecs();
        waitForStatesAnswered();
        m_clock->advance(sessionMs);
        m_gateway->sendRaw("BYE\n");
        QTRY_COMPARE(m_listener->count("disconnected"), session);
        m_delays << m_clock->nextDueIn();
        if (QTest::currentTestFailed() || !more())
            return;
    }
}

void tst_OpenDriver::keepGatewayAway(int downMs, bool untilARefusal)
{
    m_gateway->close();
    QTRY_COMPARE(m_listener->count("disconnected"), m_listener->count("connected"));
    runClockUntil(m_clock->monotonicMsecs() + downMs);
    if (!untilARefusal || QTest::currentTestFailed())
        return;
    const int refused = m_listener->count("connectionError");
    runClockUntil(m_clock->monotonicMsecs() + 10 * 60000,
                  [this, refused] { return m_listener->count("connectionError") > refused; });
}

// A gateway that fails every session right after its login, or right after
// answering the first state the driver's listener asks, run for ten minutes
// on the real intervals: once the delay has grown to its maximum (within the
// first five minutes), the sessions of the last five minutes are counted.
// Without last words the gateway falls silent (no answers, no heartbeat).
void tst_OpenDriver::failingSessionsAreRetriedAtTheCappedDelay_data()
{
    QTest::addColumn<bool>("afterFirstAnswer");
    QTest::addColumn<QByteArray>("lastWords");
    QTest::addColumn<int>("mostLoginsInFiveMinutes");
    // 51.2 to 60 s between sessions.
    QTest::newRow("bad frame after login") << false << QByteArray("GARBAGE\n") << 6;
    QTest::newRow("BYE after login") << false << QByteArray("BYE\n") << 6;
    QTest::newRow("bad frame after the first answer") << true << QByteArray("GARBAGE\n") << 6;
    QTest::newRow("BYE after the first answer") << true << QByteArray("BYE\n") << 6;
    // The silence limit (50 s) and then 51.2 to 60 s.
    QTest::newRow("silent after login") << false << QByteArray() << 3;
    // The response time-out (10 s) and then 51.2 to 60 s.
    QTest::newRow("silent after the first answer") << true << QByteArray() << 5;
}

void tst_OpenDriver::failingSessionsAreRetriedAtTheCappedDelay()
{
    QFETCH(bool, afterFirstAnswer);
    QFETCH(QByteArray, lastWords);
    QFETCH(int, mostLoginsInFiveMinutes);
    useManualClock();
    m_gateway->setAnswersPings(false);
    if (afterFirstAnswer) {
        askStatesAtLogin(3);
        answerFirstRequestsOnly(1);
        connect(m_gateway.get(), &FakeGateway::requestReceived, this, [this, lastWords] {
            if (m_requestsThisSession == 1)
                m_gateway->sendRaw(lastWords);
        });
    } else {
        connect(m_gateway.get(), &FakeGateway::clientLoggedIn, this, [this, lastWords] { m_gateway->sendRaw(lastWords); });
    }
    const bool sessionLasts = lastWords.isEmpty();
    startDriver();
    QTRY_COMPARE(m_gateway->logins(), 1);
    // The driver has taken in the first session's end (or its login) before
    // the clock moves: otherwise the next timer is the login's own.
    if (sessionLasts)
        QTRY_VERIFY(m_driver->isMonitorConnected());
    else
        QTRY_COMPARE(m_listener->count("disconnected"), 1);
    const qint64 minute = 60000;
    int loginsAfterFiveMinutes = 0;
    while (m_clock->monotonicMsecs() < 10 * minute) {
        if (m_clock->monotonicMsecs() < 5 * minute)
            loginsAfterFiveMinutes = m_gateway->logins();
        fireNextTimer(sessionLasts);
        if (QTest::currentTestFailed())
            return;
    }
    const int lastFiveMinutes = m_gateway->logins() - loginsAfterFiveMinutes;
    qInfo("%s: %d logins in the first five minutes, %.1f a minute in the last five", QTest::currentDataTag(),
          loginsAfterFiveMinutes, lastFiveMinutes / 5.0);
    QVERIFY2(lastFiveMinutes <= mostLoginsInFiveMinutes, qPrintable(QString::number(lastFiveMinutes)));
    QVERIFY(lastFiveMinutes >= 2);
}

// After four sessions ended by BYE the gateway behaves: it sends an event
// after each login and answers the heartbeat. The session is then dropped
// after the given time; the delay before the next attempt shows whether it
// counted as healthy.
void tst_OpenDriver::onlyAHealthySessionResetsTheDelay_data()
{
    QTest::addColumn<int>("sessionSeconds");
    QTest::addColumn<bool>("healthy");
    QTest::newRow("dropped after 10 s") << 10 << false;
    QTest::newRow("dropped after 25 s") << 25 << false;
    QTest::newRow("dropped after 35 s") << 35 << true;
    QTest::newRow("dropped after 5 minutes") << 300 << true;
}

void tst_OpenDriver::onlyAHealthySessionResetsTheDelay()
{
    QFETCH(int, sessionSeconds);
    QFETCH(bool, healthy);
    useManualClock();
    constexpr int failingSessions = 4;
    connect(m_gateway.get(), &FakeGateway::clientLoggedIn, this, [this] {
        if (m_gateway->logins() <= failingSessions)
            m_gateway->sendRaw("BYE\n");
        else
            m_gateway->sendEvent(Message::createSwitchLightMessage(QStringLiteral("12"), true));
    });
    startDriver();
    QTRY_COMPARE(m_listener->count("disconnected"), 1);
    while (m_gateway->logins() < failingSessions + 1) {
        fireNextTimer(m_gateway->logins() == failingSessions);
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_COMPARE(m_listener->messages.size(), 1);
    const qint64 dropAt = m_clock->monotonicMsecs() + sessionSeconds * 1000;
    while (m_clock->monotonicMsecs() + m_clock->nextDueIn() < dropAt) {
        fireNextTimer(true);
        // The gateway has something to say before the clock moves on, so
        // that the session never falls silent.
        const qsizetype heard = m_listener->messages.size();
        m_gateway->sendEvent(Message::createSwitchLightMessage(QStringLiteral("12"), false));
        QTRY_COMPARE(m_listener->messages.size(), heard + 1);
    }
    m_clock->advance(dropAt - m_clock->monotonicMsecs());
    QVERIFY(m_driver->isMonitorConnected());
    m_gateway->dropClients();
    QTRY_COMPARE(m_listener->count("disconnected"), failingSessions + 1);
    const qint64 delay = m_clock->nextDueIn();
    // Four failed sessions took the delay to 16 s (+-20 %).
    if (healthy)
        QVERIFY2(delay <= 1200, qPrintable(QString::number(delay)));
    else
        QVERIFY2(delay >= 12800, qPrintable(QString::number(delay)));
}

// After four sessions ended by BYE at login, a session in which a listener
// asks states ends as the row says, sessionMs after its login. The delay
// before the next attempt shows whether the session reset it: answers alone
// never do; a session still logged in 30 s after its login, having heard
// from the gateway and seen no fault, does.
void tst_OpenDriver::answersAloneDoNotResetTheDelay_data()
{
    QTest::addColumn<int>("statesAsked");
    QTest::addColumn<int>("answers");
    // None: the gateway drops the connection.
    QTest::addColumn<QByteArray>("lastWords");
    QTest::addColumn<int>("sessionMs");
    QTest::addColumn<bool>("resets");
    QTest::newRow("nothing asked, dropped") << 0 << 0 << QByteArray() << 5000 << false;
    QTest::newRow("every state answered, dropped") << 3 << 3 << QByteArray() << 5000 << false;
    QTest::newRow("every state answered, BYE") << 3 << 3 << QByteArray("BYE\n") << 5000 << false;
    QTest::newRow("every state answered, bad frame") << 3 << 3 << QByteArray("GARBAGE\n") << 5000 << false;
    QTest::newRow("a state unanswered, dropped") << 3 << 2 << QByteArray() << 5000 << false;
    QTest::newRow("no state answered, BYE") << 3 << 0 << QByteArray("BYE\n") << 5000 << false;
    QTest::newRow("every state answered, BYE at once") << 3 << 3 << QByteArray("BYE\n") << 0 << false;
    QTest::newRow("every state answered, BYE after 2 s") << 3 << 3 << QByteArray("BYE\n") << 2000 << false;
    QTest::newRow("every state answered, dropped after 2 s") << 3 << 3 << QByteArray() << 2000 << false;
    QTest::newRow("every state answered, BYE just short of 3 s") << 3 << 3 << QByteArray("BYE\n") << 2999 << false;
    QTest::newRow("every state answered, BYE after 3 s") << 3 << 3 << QByteArray("BYE\n") << 3000 << false;
    QTest::newRow("every state answered, BYE after 3.1 s") << 3 << 3 << QByteArray("BYE\n") << 3100 << false;
    QTest::newRow("every state answered, BYE after 29 s") << 3 << 3 << QByteArray("BYE\n") << 29000 << false;
    QTest::newRow("every state answered, dropped just short of 30 s") << 3 << 3 << QByteArray() << 29999 << false;
    QTest::newRow("every state answered, dropped after 30 s") << 3 << 3 << QByteArray() << 30000 << true;
    QTest::newRow("every state answered, BYE after 31 s") << 3 << 3 << QByteArray("BYE\n") << 31000 << true;
    QTest::newRow("every state answered, bad frame after 31 s") << 3 << 3 << QByteArray("GARBAGE\n") << 31000 << true;
}

void tst_OpenDriver::answersAloneDoNotResetTheDelay()
{
    QFETCH(int, statesAsked);
    QFETCH(int, answers);
    QFETCH(QByteArray, lastWords);
    QFETCH(int, sessionMs);
    QFETCH(bool, resets);
    useManualClock();
    askStatesAtLogin(statesAsked);
    answerFirstRequestsOnly(answers);
    constexpr int failingSessions = 4;
    connect(m_gateway.get(), &FakeGateway::clientLoggedIn, this, [this] {
        if (m_gateway->logins() <= failingSessions)
            m_gateway->sendRaw("BYE\n");
    });
    startDriver();
    QTRY_COMPARE(m_listener->count("disconnected"), 1);
    while (m_gateway->logins() < failingSessions + 1) {
        fireNextTimer(m_gateway->logins() == failingSessions);
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_COMPARE(m_requestsThisSession, statesAsked);
    QTRY_COMPARE(m_listener->count(QStringLiteral("message %1 0").arg(PravikEnums::Ack)), answers);
    m_clock->advance(sessionMs);
    QVERIFY(m_driver->isMonitorConnected());
    if (lastWords.isEmpty())
        m_gateway->dropClients();
    else
        m_gateway->sendRaw(lastWords);
    QTRY_COMPARE(m_listener->count("disconnected"), failingSessions + 1);
    const qint64 delay = m_clock->nextDueIn();
    // Four failed sessions took the delay to 16 s (+-20 %).
    if (resets)
        QVERIFY2(delay <= 1200, qPrintable(QString::number(delay)));
    else
        QVERIFY2(delay >= 12800, qPrintable(QString::number(delay)));
}

// A gateway that answers every state and ends each session by BYE
// sessionMs after its login: the delays before the next attempts, session
// after session, double from the minimum up to the maximum (+-20 %) while
// the sessions end before the healthy period, or stay at the minimum once
// they last longer.
void tst_OpenDriver::shortSessionsBackOff_data()
{
    QTest::addColumn<int>("sessionMs");
    QTest::addColumn<bool>("growing");
    QTest::newRow("BYE 1 s after login") << 1000 << true;
    QTest::newRow("BYE 2 s after login") << 2000 << true;
    QTest::newRow("BYE 2.9 s after login") << 2900 << true;
    QTest::newRow("BYE just short of 3 s") << 2999 << true;
    QTest::newRow("BYE 3 s after login") << 3000 << true;
    QTest::newRow("BYE 3.1 s after login") << 3100 << true;
    QTest::newRow("BYE 10 s after login") << 10000 << true;
    QTest::newRow("BYE 29 s after login") << 29000 << true;
    QTest::newRow("BYE 31 s after login") << 31000 << false;
}

void tst_OpenDriver::shortSessionsBackOff()
{
    QFETCH(int, sessionMs);
    QFETCH(bool, growing);
    useManualClock();
    constexpr int sessions = 9;
    endEverySessionAfter(sessionMs, [this] { return m_gateway->logins() < sessions; });
    if (QTest::currentTestFailed())
        return;
    const Driver::Timing timing;
    for (int i = 0; i < m_delays.size(); ++i) {
        const qint64 base = growing ? qMin<qint64>(qint64(timing.reconnectMinimumDelay) << i, timing.reconnectMaximumDelay)
                                    : timing.reconnectMinimumDelay;
        const bool within = m_delays.at(i) >= base * 8 / 10 && m_delays.at(i) <= qMin<qint64>(base * 12 / 10, timing.reconnectMaximumDelay);
        QVERIFY2(within, qPrintable(QStringLiteral("delay %1 of %2: %3 ms").arg(i + 1).arg(m_delays.size()).arg(m_delays.at(i))));
    }
    QCOMPARE(m_gateway->logins(), sessions);
}

// A gateway that ends each session sessionMs after its login, however well
// it answered, run for ten minutes on the real intervals: the connections
// are counted minute by minute. From the second minute on it is connected
// no more than twelve times a minute, and from the third on at the capped
// delay (51.2 to 60 s after each session's end): twice a minute at most.
void tst_OpenDriver::earlyEndingGatewayIsConnectedLessAndLessOften_data()
{
    QTest::addColumn<int>("sessionMs");
    QTest::newRow("BYE 1 s after login") << 1000;
    QTest::newRow("BYE 3.1 s after login") << 3100;
    QTest::newRow("BYE 10 s after login") << 10000;
    QTest::newRow("BYE 29 s after login") << 29000;
}

void tst_OpenDriver::earlyEndingGatewayIsConnectedLessAndLessOften()
{
    QFETCH(int, sessionMs);
    useManualClock();
    const qint64 minute = 60000;
    const int minutes = 10;
    endEverySessionAfter(sessionMs, [this, minute, minutes] {
        return m_clock->monotonicMsecs() + m_clock->nextDueIn() < minutes * minute;
    });
    if (QTest::currentTestFailed())
        return;
    QList<int> perMinute(minutes, 0);
    for (qint64 loginTime : std::as_const(m_loginTimes))
        ++perMinute[int(loginTime / minute)];
    QStringList counts;
    for (int count : std::as_const(perMinute))
        counts << QString::number(count);
    qInfo("%s: connections per minute %s", QTest::currentDataTag(), qPrintable(counts.join(u' ')));
    QCOMPARE(m_listener->count("connected"), m_loginTimes.size());
    QVERIFY2(perMinute.at(1) <= 12, qPrintable(counts.join(u' ')));
    for (int i = 2; i < minutes; ++i)
        QVERIFY2(perMinute.at(i) <= 2, qPrintable(counts.join(u' ')));
    // Still connected now and then.
    QVERIFY(m_loginTimes.last() >= (minutes - 2) * minute);
}

// While nobody listens at the gateway's port, each refused attempt is
// retried after the minimum delay and only the first is a warning; the delay
// that failing sessions grew before is still there for the next session.
void tst_OpenDriver::refusedAttemptsLeaveTheDelayAlone()
{
    useManualClock();
    connect(m_gateway.get(), &FakeGateway::clientLoggedIn, this, [this] { m_gateway->sendRaw("BYE\n"); });
    startDriver();
    QTRY_COMPARE(m_listener->count("disconnected"), 1);
    for (int session = 2; session <= 4; ++session) {
        fireNextTimer(false);
        if (QTest::currentTestFailed())
            return;
    }
    const quint16 port = m_gateway->port();
    m_gateway->close();
    m_log->clear();
    const int refusals = 10;
    for (int i = 1; i <= refusals; ++i) {
        m_clock->advance(m_clock->nextDueIn());
        QTRY_COMPARE(m_listener->count(QStringLiteral("connectionError %1").arg(Error::ConnectionFailed)), i);
        QVERIFY2(m_clock->nextDueIn() <= 1200, qPrintable(QString::number(m_clock->nextDueIn())));
    }
    QCOMPARE(m_log->warnings().filter(QStringLiteral("cannot connect")).size(), 1);
    QCOMPARE(m_log->lines().filter(QStringLiteral("cannot connect")).size(), refusals);
    QVERIFY(m_gateway->listen(port));
    fireNextTimer(false);
    QCOMPARE(m_gateway->logins(), 5);
    // Five failed sessions: 16 s (+-20 %), as without the refusals.
    QVERIFY2(m_clock->nextDueIn() >= 12800, qPrintable(QString::number(m_clock->nextDueIn())));
}

// The gateway stops after a long session and starts again on the same port
// downMs later; with backAfterRefusal, only at the next refused attempt after
// that, the worst moment for the driver. Ten restarts: each lifetime but the
// last is lifetimeMs, long enough for a healthy session. After every return
// the driver is logged in, every state asked and answered, within 2 s of the
// manual clock. (Lifetimes shorter than the healthy period are the early
// ending sessions of shortSessionsBackOff.)
void tst_OpenDriver::restartedGatewayIsBackWithinTwoSeconds_data()
{
    QTest::addColumn<int>("restarts");
    QTest::addColumn<int>("downMs");
    QTest::addColumn<bool>("backAfterRefusal");
    QTest::addColumn<int>("lifetimeMs");
    QTest::newRow("down 5 s") << 1 << 5000 << false << 0;
    QTest::newRow("down 5 s, back after a refusal") << 1 << 5000 << true << 0;
    QTest::newRow("down 30 s") << 1 << 30000 << false << 0;
    QTest::newRow("down 30 s, back after a refusal") << 1 << 30000 << true << 0;
    QTest::newRow("ten restarts, 35 s apart") << 10 << 1000 << false << 35000;
    QTest::newRow("ten restarts, 35 s apart, back after a refusal") << 10 << 1000 << true << 35000;
}

void tst_OpenDriver::restartedGatewayIsBackWithinTwoSeconds()
{
    QFETCH(int, restarts);
    QFETCH(int, downMs);
    QFETCH(bool, backAfterRefusal);
    QFETCH(int, lifetimeMs);
    const qint64 lastLifetime = 10 * 60000;
    useManualClock();
    askStatesAtLogin(3);
    startDriver();
    QTRY_VERIFY(m_driver->isMonitorConnected());
    waitForStatesAnswered();
    // Past the healthy-session period, short of the silence limit.
    runClockUntil(40000);
    int lifetimesLoggedIn = 0;
    qint64 slowest = 0;
    for (int restart = 1; restart <= restarts && !QTest::currentTestFailed(); ++restart) {
        const quint16 port = m_gateway->port();
        keepGatewayAway(downMs, backAfterRefusal);
        QVERIFY(m_gateway->listen(port));
        const qint64 back = m_clock->monotonicMsecs();
        const qint64 end = back + (restart < restarts ? lifetimeMs : lastLifetime);
        const int logins = m_gateway->logins();
        runClockUntil(end, [this, logins] { return m_gateway->logins() > logins; });
        if (m_gateway->logins() == logins)
            continue;
        ++lifetimesLoggedIn;
        const qint64 after = m_clock->monotonicMsecs() - back;
        slowest = qMax(slowest, after);
        qInfo("return %d: logged in %lld ms after it", restart, after);
        if (restart < restarts)
            runClockUntil(end);
    }
    if (QTest::currentTestFailed())
        return;
    qInfo("%s: logged in during %d of %d lifetimes, at most %lld ms after a return", QTest::currentDataTag(),
          lifetimesLoggedIn, restarts, slowest);
    QCOMPARE(lifetimesLoggedIn, restarts);
    QVERIFY2(slowest <= 2000, qPrintable(QString::number(slowest)));
}

// 100,000 events sent at once: the driver hands them all over, in order,
// in slices with turns of the event loop between them. A call posted to the
// event loop during the flood, which posts itself again each time it runs,
// runs between slices: it sees the flood partly delivered, again and again.
// The wait of the event loop in milliseconds is measured by driver_bench.
void tst_OpenDriver::eventFloodLeavesTheEventLoopItsTurn()
{
    // Made before the login: on a busy machine, making it could outlast the
    // short silence limit of these tests while the event loop waits.
    const int events = 100000;
    QByteArray flood;
    for (int i = 0; i < events; ++i)
        flood += FrameCodec::encode(
            FakeGateway::event(Message::createSwitchLightMessage(QString::number(10 + i % 50), i % 2)));
    waitForLogin();
    m_driver->unregisterListener(m_listener.get());
    LightCounter counter;
    m_driver->registerListener(&counter);
    m_gateway->sendRaw(flood);
    int turnsPartway = 0;
    int lastSeen = 0;
    int largestSlice = 0;
    // Calls still posted when the test ends go with it.
    QObject context;
    std::function<void()> probe = [&] {
        if (counter.lights > 0 && counter.lights < events && counter.lights != lastSeen)
            ++turnsPartway;
        largestSlice = qMax(largestSlice, counter.lights - lastSeen);
        lastSeen = counter.lights;
        if (counter.lights < events)
            QMetaObject::invokeMethod(&context, probe, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&context, probe, Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(counter.lights, events, 60000);
    QTRY_COMPARE(lastSeen, events);
    qInfo("the event loop had %d turns while the flood was partly delivered; at most %d events between two",
          turnsPartway, largestSlice);
    QVERIFY2(turnsPartway >= 2, qPrintable(QString::number(turnsPartway)));
    QVERIFY2(largestSlice <= MOST_EVENTS_BETWEEN_TURNS, qPrintable(QString::number(largestSlice)));
    QCOMPARE(counter.lastAddress, QString::number(10 + (events - 1) % 50));
    QVERIFY(counter.lastOn);
    QVERIFY(m_driver->isMonitorConnected());
}

void tst_OpenDriver::silentGatewayIsDetected_data()
{
    QTest::addColumn<QByteArray>("lastWords");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("frame without its end") << QByteArray("EVT 3 1 12 1000");
}

void tst_OpenDriver::silentGatewayIsDetected()
{
    QFETCH(QByteArray, lastWords);
    waitForLogin();
    m_gateway->setAnswersPings(false);
    m_gateway->sendRaw(lastWords);
    QTRY_COMPARE(m_listener->count(QStringLiteral("connectionError %1").arg(Error::GatewaySilent)), 1);
    QVERIFY(m_listener->count("disconnected") >= 1);
    // The gateway still accepts logins: the driver comes back.
    m_gateway->setAnswersPings(true);
    QTRY_VERIFY(m_listener->count("authenticated") >= 2);
}

void tst_OpenDriver::badFramesDropTheConnection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("garbage") << QByteArray("\x13\x37 hello there\n");
    QTest::newRow("unknown message field") << QByteArray("EVT 3 1 12 abc 0 0 -\n");
    QTest::newRow("oversized frame") << QByteArray("EVT 3 1 12 100001 0 0 ") + QByteArray(10000, '1') + "\n";
    QTest::newRow("endless frame") << QByteArray(100000, 'x');
}

void tst_OpenDriver::badFramesDropTheConnection()
{
    QFETCH(QByteArray, bytes);
    waitForLogin();
    m_gateway->sendRaw(bytes);
    QTRY_COMPARE(m_listener->count(QStringLiteral("communicationError %1").arg(Error::ProtocolError)), 1);
    QVERIFY(m_log->contains(QStringLiteral("frame from 127.0.0.1 dropped")));
    QTRY_VERIFY(m_listener->count("authenticated") >= 2);
    // Still speaking after the reconnection.
    m_gateway->sendEvent(Message(3, 2, "23", 200001, 0));
    QTRY_COMPARE(m_listener->count("automation 23 200001 pushed 1"), 1);
}

void tst_OpenDriver::unansweredRequestTimesOut()
{
    m_gateway->setResponder([](const FakeGateway::Frame&) { return QList<FakeGateway::Frame>(); });
    waitForLogin();
    m_driver->requestShutterStatus("23");
    QTRY_COMPARE(m_listener->count(QStringLiteral("communicationError %1").arg(Error::ResponseTimeout)), 1);
    QTRY_VERIFY(m_listener->count("authenticated") >= 2);
}

void tst_OpenDriver::requestsWhileDisconnectedAreDropped()
{
    m_driver->switchLight("12", true);
    QVERIFY(m_log->contains(QStringLiteral("request dropped")));
    waitForLogin();
    QTest::qWait(50);
    QVERIFY(m_gateway->requests().isEmpty());
}

void tst_OpenDriver::unsendableRequestIsDropped()
{
    waitForLogin();
    m_driver->switchLight(QStringLiteral("1 2\nBYE"), true);
    QVERIFY(m_log->contains(QStringLiteral("cannot be sent, dropped")));
    m_driver->switchLight(QStringLiteral("12"), true);
    QTRY_COMPARE(m_gateway->requests().size(), 1);
    QCOMPARE(m_gateway->requests().first().address(), QStringLiteral("12"));
    QVERIFY(m_driver->isMonitorConnected());
    QCOMPARE(m_listener->count("disconnected"), 0);
}

void tst_OpenDriver::clearPendingResponseMessagesSendsNothing()
{
    waitForLogin();
    m_driver->clearPendingResponseMessages(18, "51", 1800513);
    m_driver->requestShutterStatus("23");
    QTRY_COMPARE(m_gateway->requests().size(), 1);
    QCOMPARE(m_gateway->requests().first().systemType(), 2);
}

void tst_OpenDriver::closingWhenConnected()
{
    waitForLogin();
    QSignalSpy ready(m_driver.get(), &Driver::readyToClose);
    m_driver->setIsClosing(true);
    QCOMPARE(ready.count(), 0);
    QTRY_COMPARE(ready.count(), 1);
    QTRY_VERIFY(m_gateway->receivedLines().contains("BYE"));
    // A second request, the close time-out and the socket going away
    // afterwards report nothing more; the driver does not reconnect.
    m_driver->setIsClosing(true);
    QTest::qWait(300);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(m_gateway->logins(), 1);
    QVERIFY(!m_driver->isMonitorConnected());
}

void tst_OpenDriver::closingWhenNeverConnected()
{
    QSignalSpy ready(m_driver.get(), &Driver::readyToClose);
    m_driver->setIsClosing(true);
    QCOMPARE(ready.count(), 0);
    QTRY_COMPARE(ready.count(), 1);
    m_driver->setIsClosing(true);
    QTest::qWait(50);
    QCOMPARE(ready.count(), 1);
}

void tst_OpenDriver::closingTimesOutWhenTheDataCannotLeave()
{
    useManualClock();
    waitForLogin();
    m_gateway->stopReading();
    // Far more than the socket buffers hold, so the connection cannot close.
    const QList<int> many(FrameCodec::MAX_PARAMETERS, 1000000000);
    for (int i = 0; i < 8000; ++i)
        m_driver->sendMessage(Message(4, 1, "12", 0, 100001, many, 0));
    QSignalSpy ready(m_driver.get(), &Driver::readyToClose);
    m_driver->setIsClosing(true);
    const int closeTimeout = m_driver->timing().closeTimeout;
    m_clock->advance(closeTimeout - 1);
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 0);
    m_clock->advance(1);
    QTRY_COMPARE(ready.count(), 1);
    // The socket going away and the clock running on report nothing more.
    m_clock->advance(closeTimeout);
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 1);
}

void tst_OpenDriver::closingWhileConnecting()
{
    // A port where nobody listens: the driver keeps trying to connect.
    const quint16 port = m_gateway->port();
    m_gateway->close();
    m_driver->setTcpConnection(QStringLiteral("127.0.0.1"), port, PASSWORD);
    m_driver->openMonitorConnection(true, true);
    QTRY_VERIFY(m_listener->count("connectionError") >= 1);
    QSignalSpy ready(m_driver.get(), &Driver::readyToClose);
    m_driver->setIsClosing(true);
    QTRY_COMPARE(ready.count(), 1);
    const int errors = m_listener->count("connectionError");
    QTest::qWait(250);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(m_listener->count("connectionError"), errors);
}

void tst_OpenDriver::deliveryUsesACopyOfTheListeners()
{
    // A listener that, on its first message, unregisters the next listener
    // and registers a new one.
    class Meddler : public RecordingListener
    {
    public:
        OpenDriver* driver = nullptr;
        PravikListener* victim = nullptr;
        PravikListener* newcomer = nullptr;
        void messageReceived(const Driver* d, const Message& first, const Message& second, bool pushed) override
        {
            RecordingListener::messageReceived(d, first, second, pushed);
            driver->unregisterListener(victim);
            driver->registerListener(newcomer);
        }
    };
    Meddler meddler;
    RecordingListener victim;
    RecordingListener newcomer;
    meddler.driver = m_driver.get();
    meddler.victim = &victim;
    meddler.newcomer = &newcomer;
    m_driver->unregisterListener(m_listener.get());
    m_driver->registerListener(&meddler);
    m_driver->registerListener(&victim);

    m_driver->sendMessageToListeners(Message(3, 1, "12", 100001, 0), Message::Empty, false);
    QCOMPARE(meddler.events, (QStringList { "message 3 0", "light 12 on 1 level -1 pushed 0" }));
    QVERIFY(victim.events.isEmpty());
    QVERIFY(newcomer.events.isEmpty());
    m_driver->sendMessageToListeners(Message(3, 1, "12", 100000, 0), Message::Empty, false);
    QCOMPARE(newcomer.events.size(), 2);
    m_driver->unregisterListener(&meddler);
    m_driver->unregisterListener(&newcomer);
}

QTEST_GUILESS_MAIN(tst_OpenDriver)
#include "tst_opendriver.moc"
