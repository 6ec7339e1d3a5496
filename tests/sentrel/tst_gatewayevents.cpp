/*
 * Drives GatewayEvents with authenticated, communicationError and disconnect calls for stub
 * drivers, and checks what it asks of a recording page and what it does to the devices' known
 * status. A Gateways fixture owns three lights spread over two gateways, registers one stub driver
 * per gateway id and keeps a third driver unregistered. The page passes status requests back to
 * the events, so one call shows the page request, the per-device asks and the redraws together.
 * Further tests check that the device list is read at call time and how a driver given under two
 * ids is resolved.
 */
#include "pagekit/GatewayEvents.h"

#include "devices/ActuatorDevice.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/DeviceAddress.h"
#include "pravikdriver/OpenDriver.h"

#include <QTest>

#include <memory>

using Corvane::Devices::ActuatorDevice;
using Corvane::Devices::ActuatorDeviceProperties;
using Corvane::Devices::BaseDevice;
using Corvane::Devices::DeviceAddress;
using Corvane::PravikDriver::OpenDriver;
using Corvane::Sentrel::Controllers::GatewayEvents;

namespace {

// A driver whose monitor connection is whatever the test says.
class StubDriver : public OpenDriver
{
public:
    // Set per row to tell GatewayEvents whether the monitor connection is still up once the event
    // has happened.
    bool isMonitorConnected() const override { return monitorConnected; }
    bool monitorConnected = false;
};

// A page that records what the events ask of it; its status request goes
// through the events' own, as a page's does by default.
class RecordingPage : public GatewayEvents::Page
{
public:
    void updateStatus(int serverId) override
    {
        statusRequests.append(serverId);
        events->askStatus(serverId);
    }
    void updateDeviceStatus(BaseDevice* device) override { asked.append(device->id()); }
    void updateUIforDevice(BaseDevice* device) override { redrawn.append(device->id()); }

    // Must be set before any event reaches the page, since updateStatus calls through it; Gateways
    // sets it in its constructor.
    GatewayEvents* events = nullptr;
    QList<int> statusRequests;
    QList<int> asked;
    QList<int> redrawn;
};

// Makes a light on gateway serverId, with id used both as the device id and in its address; the
// caller owns it, and Gateways deletes its devices on destruction.
BaseDevice* light(int id, int serverId)
{
    return new ActuatorDevice(
        ActuatorDeviceProperties(id, 1001, DeviceAddress(1, id, DeviceAddress::EMPTY_INT_VALUE,
                                                         DeviceAddress::EMPTY_INT_VALUE),
                                 QStringLiteral("light")),
        serverId);
}

// Lights 1 and 2 on gateway 1, light 3 on gateway 2, each gateway with a
// driver of its own.
struct Gateways
{
    // Every device starts known, so a row that expects false shows that the events marked it
    // unknown.
    Gateways()
    {
        devices = {light(1, 1), light(2, 1), light(3, 2)};
        for (BaseDevice* device : std::as_const(devices))
            device->setStatusKnown(true);
        page.events = &events;
        events.setDrivers({{1, &first}, {2, &second}});
    }
    ~Gateways() { qDeleteAll(devices); }

    QList<bool> known() const
    {
        QList<bool> states;
        for (const BaseDevice* device : devices)
            states.append(device->isStatusKnown());
        return states;
    }

    StubDriver first;
    StubDriver second;
    // Never passed to setDrivers, so it stands for a driver the events do not know.
    StubDriver closing;
    QList<BaseDevice*> devices;
    RecordingPage page;
    // Declared after devices and page so both exist when the events are built from them;
    // devicesAreReadAtEachEvent relies on the events seeing later changes to this same list.
    GatewayEvents events {devices, page};
};

} // namespace

class tst_GatewayEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void routing_data();
    void routing();
    void devicesAreReadAtEachEvent();
    void sharedDriverServesItsSmallestId();
};

void tst_GatewayEvents::routing_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("monitor");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("stillConnected");
    QTest::addColumn<QList<int>>("statusRequests");
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<int>>("redrawn");
    QTest::addColumn<QList<bool>>("known");

    const QList<bool> allKnown {true, true, true};
    const QList<bool> firstLost {false, false, true};
    // A monitor login on gateway 1 asks the page for that gateway once, and through it the two
    // lights on it; nothing is redrawn and all stay known.
    QTest::newRow("login asks the page for its gateway")
        << "authenticated" << true << "first" << true << QList<int>{1} << QList<int>{1, 2} << QList<int>{}
        << allKnown;
    QTest::newRow("login of the second gateway")
        << "authenticated" << true << "second" << true << QList<int>{2} << QList<int>{3} << QList<int>{} << allKnown;
    // A login or error reported with monitor false changes nothing, and neither does any event
    // from the unregistered driver.
    QTest::newRow("command connection login") << "authenticated" << false << "first" << true << QList<int>{}
                                              << QList<int>{} << QList<int>{} << allKnown;
    QTest::newRow("login of a closing project's driver") << "authenticated" << true << "closing" << true
                                                         << QList<int>{} << QList<int>{} << QList<int>{} << allKnown;
    QTest::newRow("loss marks the gateway's devices unknown")
        << "disconnect" << true << "first" << false << QList<int>{} << QList<int>{} << QList<int>{1, 2} << firstLost;
    QTest::newRow("loss of a closing project's driver") << "disconnect" << true << "closing" << false << QList<int>{}
                                                        << QList<int>{} << QList<int>{} << allKnown;
    QTest::newRow("error that dropped the connection")
        << "communicationError" << true << "first" << false << QList<int>{} << QList<int>{} << QList<int>{1, 2}
        << firstLost;
    // If the monitor connection is still up after the error, gateway 1's devices are marked
    // unknown and redrawn and its status is asked for again; they stay unknown, since this page
    // sets no status.
    QTest::newRow("error the connection survived: asked again")
        << "communicationError" << true << "first" << true << QList<int>{1} << QList<int>{1, 2} << QList<int>{1, 2}
        << firstLost;
    QTest::newRow("error on the command connection") << "communicationError" << false << "first" << true
                                                     << QList<int>{} << QList<int>{} << QList<int>{} << allKnown;
}

void tst_GatewayEvents::routing()
{
    QFETCH(QString, event);
    QFETCH(bool, monitor);
    QFETCH(QString, driver);
    QFETCH(bool, stillConnected);

    Gateways gateways;
    StubDriver* stub = driver == QLatin1String("first")    ? &gateways.first
                       : driver == QLatin1String("second") ? &gateways.second
                                                           : &gateways.closing;
    stub->monitorConnected = stillConnected;
    if (event == QLatin1String("authenticated"))
        gateways.events.authenticated(stub, monitor);
    else if (event == QLatin1String("communicationError"))
        gateways.events.communicationError(stub, monitor);
    else
        gateways.events.disconnect(stub);

    QTEST(gateways.page.statusRequests, "statusRequests");
    QTEST(gateways.page.asked, "asked");
    QTEST(gateways.page.redrawn, "redrawn");
    QTEST(gateways.known(), "known");
}

void tst_GatewayEvents::devicesAreReadAtEachEvent()
{
    Gateways gateways;
    // Added after the events were built; the test expects askStatus(-1) to ask all four devices,
    // so the list is read when the call happens.
    gateways.devices.append(light(4, 2));

    gateways.events.askStatus(-1);

    QCOMPARE(gateways.page.asked, (QList<int>{1, 2, 3, 4}));
}

void tst_GatewayEvents::sharedDriverServesItsSmallestId()
{
    Gateways gateways;
    // Replaces the earlier map: the second driver and gateway 1 are no longer known, and the
    // driver given under both 7 and 3 reports 3.
    gateways.events.setDrivers({{7, &gateways.first}, {3, &gateways.first}});

    QCOMPARE(gateways.events.serverIdOf(&gateways.first), 3);
    QVERIFY(!gateways.events.isKnown(&gateways.second));
    QCOMPARE(gateways.events.driver(1), nullptr);
}

QTEST_GUILESS_MAIN(tst_GatewayEvents)
#include "tst_gatewayevents.moc"
