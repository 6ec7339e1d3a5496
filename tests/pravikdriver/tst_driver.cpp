/*
 * Checks Driver's static reconnection policy and the monitor connection's defaults, the latter
 * against a FakeGateway while a ManualClock supplies the time. reconnectDelay is table-driven:
 * each row gives an attempt count and a random draw, and the expected delay under a default
 * Timing. The second test moves time only through the manual clock, so the response time-out and
 * the reconnection fire only when the test advances it.
 */
#include "FakeGateway.h"
#include "RecordingListener.h"

#include "pravikdriver/Driver.h"
#include "pravikdriver/OpenDriver.h"
#include "time/ManualClock.h"

#include <QTest>

using Corvane::PravikDriver::Driver;
using Corvane::PravikDriver::Error;
using Corvane::PravikDriver::OpenDriver;
using Corvane::Time::ManualClock;

class tst_Driver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reconnectDelay_data();
    void reconnectDelay();
    void defaultsForTheMonitorConnection();
};

void tst_Driver::reconnectDelay_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("delay");

    // The rows expect 1000 ms doubled per attempt and scaled by 0.8 to 1.2 from the draw. Attempt
    // 3 at 0.5 gives 1000<<3 = 8000. Attempt 6 gives 64000, capped at 60000, while draw 0.0 gives
    // 64000*0.8 = 51200, below the cap.
    QTest::newRow("first, no jitter") << 0 << 0.5 << 1000;
    QTest::newRow("first, earliest") << 0 << 0.0 << 800;
    QTest::newRow("first, latest") << 0 << 1.0 << 1200;
    QTest::newRow("fourth") << 3 << 0.5 << 8000;
    QTest::newRow("capped") << 6 << 0.5 << 60000;
    QTest::newRow("capped with jitter") << 6 << 0.0 << 51200;
    // Even 1000 attempts must still yield the cap.
    QTest::newRow("very many") << 1000 << 1.0 << 60000;
}

void tst_Driver::reconnectDelay()
{
    QFETCH(int, attempts);
    QFETCH(double, random);
    QFETCH(int, delay);
    QCOMPARE(Driver::reconnectDelay(Driver::Timing(), attempts, random), delay);
}

void tst_Driver::defaultsForTheMonitorConnection()
{
    QVERIFY(Driver::defaultReconnectsAutomatically(Driver::MONITOR_CONNECTION));
    QVERIFY(Driver::defaultReconnectsOnResponseTimeout(Driver::MONITOR_CONNECTION));
    QCOMPARE(Driver::waitForResponseTimeout(), Driver::Timing().responseTimeout);
    Driver driver;
    QVERIFY(!driver.isInitialized());
    QVERIFY(!driver.isMonitorConnected());
    driver.setInitialized(true);
    QVERIFY(driver.isInitialized());

    // The defaults at work against a gateway that leaves a request
    // unanswered: the time-out ends the session, and the driver logs in
    // again by itself.
    const QString password = QStringLiteral("s3cret");
    FakeGateway gateway(password);
    QVERIFY(gateway.listen());
    // Returning no frames leaves every request unanswered.
    gateway.setResponder([](const FakeGateway::Frame&) { return QList<FakeGateway::Frame>(); });
    ManualClock clock;
    // This driver's timers run on the manual clock, so the time-out fires only at clock.advance.
    OpenDriver monitor(nullptr, &clock);
    RecordingListener listener;
    monitor.registerListener(&listener);
    QVERIFY(!monitor.isInitialized());
    monitor.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), password);
    QVERIFY(monitor.isInitialized());
    monitor.openMonitorConnection(Driver::defaultReconnectsAutomatically(Driver::MONITOR_CONNECTION),
                                  Driver::defaultReconnectsOnResponseTimeout(Driver::MONITOR_CONNECTION));
    QTRY_VERIFY(monitor.isMonitorConnected());

    monitor.requestShutterStatus(QStringLiteral("23"));
    QTRY_COMPARE(gateway.requests().size(), 1);
    // Advancing by exactly the response time-out must report one ResponseTimeout and one
    // disconnection.
    clock.advance(Driver::waitForResponseTimeout());
    QCOMPARE(listener.count(QStringLiteral("communicationError %1").arg(Error::ResponseTimeout)), 1);
    QCOMPARE(listener.count("disconnected"), 1);
    QVERIFY(!monitor.isMonitorConnected());

    // nextDueIn is the delay of the pending reconnection timer; firing it must bring the gateway's
    // second login.
    const qint64 reconnection = clock.nextDueIn();
    QVERIFY(reconnection >= 0);
    clock.advance(reconnection);
    QTRY_COMPARE(gateway.logins(), 2);
    QTRY_VERIFY(monitor.isMonitorConnected());
    monitor.unregisterListener(&listener);
}

QTEST_GUILESS_MAIN(tst_Driver)
#include "tst_driver.moc"
