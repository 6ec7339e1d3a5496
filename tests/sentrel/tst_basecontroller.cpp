/*
 * Tests BaseController through TestController, which records the device ids it is asked to redraw
 * or to query for status, and StubDriver, whose monitor connection each test sets. The first group
 * checks address handling: address text, which devices a status message or a group, ambient or
 * general command reaches, and how connection callbacks change status knowledge. It also checks
 * gateway and icon-order lookups. The second group, built on FavoriteFixture, checks favourite
 * windows: creation from a shortcut, restoring, scale clamping, the context menu, closing, and how
 * icon, slider and name changes reach them. A signal spy counts settings saves.
 */
#include "pagekit/BaseController.h"

#include "common/Application.h"
#include "pagekit/FavoriteContextMenu.h"
#include "windows/FavoriteWindow.h"
#include "SentrelFixture.h"

#include "controls/IconRenderer.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "devices/ActuatorDevice.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/DeviceAddress.h"
#include "favorite/FavoriteControl.h"
#include "hosting/BaseQMLWrapper.h"
#include "devices/SoundSourceDevice.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDevice.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "pravikdriver/Error.h"
#include "pravikdriver/OpenDriver.h"
#include "theme/ThemeProvider.h"
#include "utilities/InitSettings.h"
#include "utilities/WidgetUtilities.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Corvane::Sentrel;
using Corvane::Devices::ActuatorDevice;
using Corvane::Devices::ActuatorDeviceProperties;
using Corvane::Devices::BaseDevice;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::UserDeviceSettings;
using Corvane::Gadgets::FavoriteControl;
using Corvane::PravikDriver::Address;
using Corvane::PravikDriver::Error;
using Corvane::PravikDriver::OpenDriver;

namespace {

// Device type given to every light built by light(); the status-matching rows use it for plain
// lights.
const int LIGHT = 1001;
const int PRIVATE = DeviceAddress::LEVEL_PRIVATE_RISER;
const int LOCAL = DeviceAddress::LEVEL_LOCAL_BUS;
// Fills the unused parts of an address, such as the bus and interface of a plain point.
const int NONE = DeviceAddress::EMPTY_INT_VALUE;

// Icons are matched to devices by id alone, so an empty text and a default renderer suffice;
// icon(77) stands for an icon with no device behind it.
Corvane::Gadgets::Models::NavigationIcon icon(int id)
{
    return Corvane::Gadgets::Models::NavigationIcon(Corvane::Gadgets::Utilities::IconRenderer(), QString(), id);
}

// A driver whose monitor connection is whatever the test says.
class StubDriver : public OpenDriver
{
public:
    // Tests set monitorConnected to steer isServerConnected and the communication-error rows.
    bool isMonitorConnected() const override { return monitorConnected; }
    bool monitorConnected = false;
};

// A controller that records the status requests and redraws it is asked for.
class TestController : public Controllers::BaseController
{
public:
    TestController() : BaseController(nullptr) {}

    // Keeps devices and icons in step: each device gets an icon with its id, so the icon order can
    // decide the device order.
    void addDevice(BaseDevice* device)
    {
        m_devices.append(device);
        deviceIcons().append(icon(device->id()));
    }
    // An icon without a device, for ids the controller must skip.
    void addIcon(int id) { deviceIcons().append(icon(id)); }

    // Redraws are only recorded, in call order, so a test can compare them with the devices whose
    // status became unknown.
    void updateUIforDevice(BaseDevice* device) override { redrawn.append(device->id()); }
    Corvane::Devices::ConfigPage::PageType controlledPageType() const override
    {
        return Corvane::Devices::ConfigPage::Lighting;
    }
    // Status requests are recorded in call order instead of being sent to any driver.
    void updateDeviceStatus(BaseDevice* device) override { asked.append(device->id()); }
    Address::DeviceType defaultDeviceType() const override { return Address::Light; }

    QList<int> redrawn;
    QList<int> asked;
};

BaseDevice* light(int id, const DeviceAddress& address, int serverId = 1)
{
    return new ActuatorDevice(ActuatorDeviceProperties(id, LIGHT, address, QStringLiteral("light")), serverId);
}

BaseDevice* device(int id, int type, const DeviceAddress& address, int serverId = 1)
{
    // 8003 builds a thermoregulation device and 23001 a sound source, the two types the matching
    // rows treat differently; any other type gives a light.
    if (type == 8003)
        return new Corvane::Devices::ThermoregulationDevice(
            Corvane::Devices::ThermoregulationDeviceProperties(id, type, address, QStringLiteral("zone")), serverId);
    if (type == 23001)
        return new Corvane::Devices::SoundSourceDevice(
            Corvane::Devices::SoundSourceDeviceProperties(id, type, address, QStringLiteral("source")), serverId);
    return light(id, address, serverId);
}

QList<int> ids(const QList<BaseDevice*>& devices)
{
    // The list keeps the devices' order, so comparisons check order as well as membership.
    QList<int> result;
    for (const BaseDevice* d : devices)
        result.append(d->id());
    return result;
}

// A page controller with two lights and its favourite machinery set up, in
// a fresh settings store with the program's theme.
struct FavoriteFixture
{
    FavoriteFixture()
    {
        // Members are built in declaration order, so the settings store exists before the
        // controller and this body runs after both.
        SentrelFixture::useProgramTheme();
        Settings::s_instance->setSupportTransparency(true);
        controller.initialize();
        controller.addDevice(light(1, DeviceAddress(1, 1, NONE, NONE)));
        controller.addDevice(light(2, DeviceAddress(1, 2, NONE, NONE)));
    }

    // Declared before the controller, so it is destroyed after it.
    SentrelFixture settings;
    TestController controller;
    // Counts saveSettingsRequested emissions; tests read its size as the number of settings
    // writes.
    QSignalSpy saves {&controller, &Controllers::BaseController::saveSettingsRequested};
};

UserDeviceSettings::Favorite storedFavorite(int deviceId, int x, int y, double scale, bool onTop = false)
{
    // A favourite of the Lighting page, the page TestController controls, so loadUserSettings
    // accepts it unless a test changes pageType.
    return UserDeviceSettings::Favorite(deviceId, Corvane::Devices::ItemKey::INVALID_SUB_ID,
                                        Corvane::Devices::ConfigPage::Lighting, x, y, scale, onTop, 1.0);
}

} // namespace

class tst_BaseController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressText_data();
    void addressText();
    void matchesStatusAddresses_data();
    void matchesStatusAddresses();
    void groupCommandReach_data();
    void groupCommandReach();
    void connectionCallbacks_data();
    void connectionCallbacks();
    void serverIdOfDriverUnderTwoIds();
    void reorderLeavesUnknownIdsAlone_data();
    void reorderLeavesUnknownIdsAlone();
    void orderedDevicesFollowTheIcons();

    void shortcutPutsTheHotSpotUnderTheCursor_data();
    void shortcutPutsTheHotSpotUnderTheCursor();
    void shortcutRefused_data();
    void shortcutRefused();
    void restoredAtTheStoredTopLeft();
    void storedScaleIsClamped_data();
    void storedScaleIsClamped();
    void contextMenuActsOnTheWindowClicked();
    void closingWritesSettings_data();
    void closingWritesSettings();
    void closeConfigurationWritesNothing();
    void iconChangesReachTheFavorites();
    void favoriteIconsCloseAndRefresh();
    void namesReachTheMatchingFavorites();
};

void tst_BaseController::addressText_data()
{
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<QString>("text");
    // A point joins its two parts: 1 and 5 give 15.
    QTest::newRow("point") << DeviceAddress(1, 5, NONE, NONE) << "15";
    // With a two-digit first part, the second is padded to two digits: 12 and 3 give 1203.
    QTest::newRow("point two digits") << DeviceAddress(12, 3, NONE, NONE) << "1203";
    // A private-bus point gets the suffix #3.
    QTest::newRow("point private bus") << DeviceAddress(1, 5, PRIVATE, NONE) << "15#3";
    // A local-bus point gets #4 and its interface as two digits: interface 2 gives #4#02.
    QTest::newRow("point local bus") << DeviceAddress(1, 5, LOCAL, 2) << "15#4#02";
    // Group, ambient and general addresses print one number. A group has a leading # and the
    // general address prints 0.
    QTest::newRow("group") << DeviceAddress(DeviceAddress::ADDRESS_GR, 7, NONE, NONE) << "#7";
    QTest::newRow("ambient") << DeviceAddress(DeviceAddress::ADDRESS_AMB, 3, NONE, NONE) << "3";
    QTest::newRow("general") << DeviceAddress(DeviceAddress::ADDRESS_GEN, NONE, NONE, NONE) << "0";
}

void tst_BaseController::addressText()
{
    QFETCH(DeviceAddress, address);
    QFETCH(QString, text);
    // getAddressText needs no devices or drivers, so a bare controller suffices.
    TestController controller;
    QCOMPARE(controller.getAddressText(address), text);
}

void tst_BaseController::matchesStatusAddresses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("foreignDriver");
    QTest::addColumn<bool>("includeSpecial");
    QTest::addColumn<bool>("matches");

    const DeviceAddress point(1, 5, NONE, NONE);
    const DeviceAddress group(DeviceAddress::ADDRESS_GR, 7, NONE, NONE);
    const DeviceAddress ambient(DeviceAddress::ADDRESS_AMB, 3, NONE, NONE);
    // A plain point matches its own text and no other.
    QTest::newRow("point") << LIGHT << point << 1 << "15" << false << false << true;
    QTest::newRow("other point") << LIGHT << point << 1 << "16" << false << false << false;
    // A private-bus device matches only when the message carries #3.
    QTest::newRow("private bus needs its suffix")
        << LIGHT << DeviceAddress(1, 5, PRIVATE, NONE) << 1 << "15" << false << false << false;
    QTest::newRow("private bus") << LIGHT << DeviceAddress(1, 5, PRIVATE, NONE) << 1 << "15#3" << false << false
                                 << true;
    // Interface 3 differs from the device's interface 2.
    QTest::newRow("local bus, other interface")
        << LIGHT << DeviceAddress(1, 5, LOCAL, 2) << 1 << "15#4#03" << false << false << false;
    // Group and ambient devices match only when includeSpecial is true.
    QTest::newRow("group skipped") << LIGHT << group << 1 << "#7" << false << false << false;
    QTest::newRow("group with special") << LIGHT << group << 1 << "#7" << false << true << true;
    QTest::newRow("ambient skipped") << LIGHT << ambient << 1 << "3" << false << false << false;
    QTest::newRow("ambient with special") << LIGHT << ambient << 1 << "3" << false << true << true;
    // The message comes through gateway 2's driver while the device sits on gateway 1.
    QTest::newRow("foreign driver") << LIGHT << point << 1 << "15" << true << false << false;
    // Gateway 9 has no driver in the map, so no driver can be the device's.
    QTest::newRow("gateway without driver") << LIGHT << point << 9 << "15" << false << false << false;
    // Thermoregulation devices match their two-part text with or without a leading #.
    QTest::newRow("type 9 zone") << 8003 << DeviceAddress(1, 2, NONE, NONE) << 1 << "12" << false << false << true;
    QTest::newRow("type 9 zone as text") << 8003 << DeviceAddress(1, 2, NONE, NONE) << 1 << "#12" << false << false
                                         << true;
    // Sound sources match on their first address part, with or without a leading 5#; source 3 does
    // not match 2#2.
    QTest::newRow("type 17 full text") << 23001 << DeviceAddress(2, NONE, NONE, NONE) << 1 << "5#2#2" << false
                                       << false << true;
    QTest::newRow("type 17 without 5#") << 23001 << DeviceAddress(2, NONE, NONE, NONE) << 1 << "2#2" << false
                                        << false << true;
    QTest::newRow("type 17 other source") << 23001 << DeviceAddress(3, NONE, NONE, NONE) << 1 << "2#2" << false
                                          << false << false;
}

void tst_BaseController::matchesStatusAddresses()
{
    QFETCH(int, type);
    QFETCH(DeviceAddress, address);
    QFETCH(int, serverId);
    QFETCH(QString, message);
    QFETCH(bool, foreignDriver);
    QFETCH(bool, includeSpecial);
    QFETCH(bool, matches);

    StubDriver own;
    StubDriver foreign;
    TestController controller;
    // Gateway 1 is own and gateway 2 foreign; the device's serverId decides which one should
    // match.
    controller.setDrivers({{1, &own}, {2, &foreign}});
    // The decoy at 9,9 matches no message and takes index 0, so a match shows as the list {1}.
    controller.addDevice(light(50, DeviceAddress(9, 9, NONE, NONE)));
    controller.addDevice(device(60, type, address, serverId));

    const OpenDriver* driver = foreignDriver ? &foreign : &own;
    QCOMPARE(controller.getDeviceIndicesByAddress(message, driver, includeSpecial),
             matches ? QList<int>{1} : QList<int>{});
}

void tst_BaseController::groupCommandReach_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("reached");
    // 1: 15 in groups 7 and 8; 2: 16 with PUL; 3: 25 private bus in group 7;
    // 4: 26 local bus interface 2; 5: 35 on another gateway; 6: group
    // device #7 itself.
    QTest::newRow("point reaches nothing") << "15" << QList<int>{};
    // A point address or unparsable text is not a group command.
    QTest::newRow("garbage reaches nothing") << "x#" << QList<int>{};
    // Device 5 is in group 7 but on gateway 2, so through own only 1 and 3 are reached.
    QTest::newRow("group 7") << "#7" << QList<int>{1, 3};
    QTest::newRow("group 8") << "#8" << QList<int>{1};
    // A group command still reaches device 2, the PUL member that the ambient and general commands
    // below skip.
    QTest::newRow("group with PUL member") << "#9" << QList<int>{2};
    // Ambient 1 covers devices whose first part is 1, leaving out device 2 for its PUL flag.
    QTest::newRow("ambient 1 skips PUL") << "1" << QList<int>{1};
    // Ambient 2 reaches the private-bus and local-bus devices alike.
    QTest::newRow("ambient 2") << "2" << QList<int>{3, 4};
    // General reaches every device on this gateway except the PUL member 2 and the group device 6;
    // device 5 is on gateway 2.
    QTest::newRow("general") << "0" << QList<int>{1, 3, 4};
    // A bus suffix narrows the general command to that bus and, for the local bus, to that
    // interface.
    QTest::newRow("general private bus") << "0#3" << QList<int>{3};
    QTest::newRow("general local bus 2") << "0#4#02" << QList<int>{4};
    QTest::newRow("general local bus 3") << "0#4#03" << QList<int>{};
}

void tst_BaseController::groupCommandReach()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, reached);

    StubDriver own;
    StubDriver other;
    TestController controller;
    controller.setDrivers({{1, &own}, {2, &other}});
    // Device 2 alone has 1 as its fifth argument, the PUL flag; the last argument lists the groups
    // a point belongs to.
    controller.addDevice(light(1, DeviceAddress(1, 5, NONE, NONE, 0, {7, 8})));
    controller.addDevice(light(2, DeviceAddress(1, 6, NONE, NONE, 1, {9})));
    controller.addDevice(light(3, DeviceAddress(2, 5, PRIVATE, NONE, 0, {7})));
    controller.addDevice(light(4, DeviceAddress(2, 6, LOCAL, 2)));
    // The last argument puts device 5 on gateway 2, whose driver is other.
    controller.addDevice(light(5, DeviceAddress(3, 5, NONE, NONE, 0, {7}), 2));
    controller.addDevice(light(6, DeviceAddress(DeviceAddress::ADDRESS_GR, 7, NONE, NONE)));

    // Commands arrive through own, gateway 1's driver.
    QCOMPARE(ids(controller.getDevicesForGroupAddress(command, &own)), reached);
}

void tst_BaseController::connectionCallbacks_data()
{
    QTest::addColumn<QString>("callback");
    QTest::addColumn<bool>("monitor");
    QTest::addColumn<bool>("mappedDriver");
    QTest::addColumn<bool>("stillConnected");
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<int>>("unknown");

    // Devices 1 and 2 on gateway 1, 3 on gateway 2; the driver is gateway 1's.
    QTest::newRow("login asks the gateway's devices") << "authenticated" << true << true << true << QList<int>{1, 2}
                                                      << QList<int>{};
    // A false monitor flag makes the callback do nothing, and so does a driver missing from the
    // map.
    QTest::newRow("login, flag false") << "authenticated" << false << true << true << QList<int>{} << QList<int>{};
    QTest::newRow("login, unmapped driver") << "authenticated" << true << false << true << QList<int>{}
                                            << QList<int>{};
    // Losing the connection marks the gateway's devices unknown and redraws them without asking
    // for status.
    QTest::newRow("loss") << "disconnected" << true << true << false << QList<int>{} << QList<int>{1, 2};
    QTest::newRow("loss, flag false") << "disconnected" << false << true << false << QList<int>{} << QList<int>{};
    QTest::newRow("loss, unmapped driver") << "disconnected" << true << false << false << QList<int>{}
                                           << QList<int>{};
    QTest::newRow("communication error, connection lost")
        << "communicationError" << true << true << false << QList<int>{} << QList<int>{1, 2};
    // A communication error marks the devices unknown and asks for their status again only while
    // the driver still reports a monitor connection.
    QTest::newRow("communication error, still connected")
        << "communicationError" << true << true << true << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::newRow("connection error") << "connectionError" << true << true << false << QList<int>{}
                                      << QList<int>{1, 2};
    QTest::newRow("connection error, flag false")
        << "connectionError" << false << true << false << QList<int>{} << QList<int>{};
    QTest::newRow("connection error, unmapped driver")
        << "connectionError" << true << false << true << QList<int>{} << QList<int>{};
    // connected alone changes nothing; status is asked only after authentication.
    QTest::newRow("connected does nothing") << "connected" << true << true << true << QList<int>{} << QList<int>{};
}

void tst_BaseController::connectionCallbacks()
{
    QFETCH(QString, callback);
    QFETCH(bool, monitor);
    QFETCH(bool, mappedDriver);
    QFETCH(bool, stillConnected);
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, unknown);

    StubDriver first;
    StubDriver second;
    StubDriver closing;
    TestController controller;
    // Gateway 0 holds a device too: a driver of a closed project must not
    // be taken for it.
    controller.setDrivers({{0, &second}, {1, &first}, {2, &second}});
    controller.addDevice(light(1, DeviceAddress(1, 1, NONE, NONE), 1));
    controller.addDevice(light(2, DeviceAddress(1, 2, NONE, NONE), 1));
    controller.addDevice(light(3, DeviceAddress(1, 3, NONE, NONE), 2));
    controller.addDevice(light(4, DeviceAddress(1, 4, NONE, NONE), 0));
    // Every device starts known, so any device a callback touches shows up as unknown afterwards.
    for (BaseDevice* d : controller.orderedDevices())
        d->setStatusKnown(true);

    // closing is under no gateway id, so callbacks from it must reach no device.
    StubDriver* driver = mappedDriver ? &first : &closing;
    // The communication-error rows depend on this value.
    driver->monitorConnected = stillConnected;
    const Error error(Error::ConnectionLost, QStringLiteral("lost"));
    if (callback == QLatin1String("authenticated"))
        controller.authenticated(driver, monitor);
    else if (callback == QLatin1String("disconnected"))
        controller.disconnected(driver, monitor);
    else if (callback == QLatin1String("communicationError"))
        controller.communicationError(driver, monitor, error);
    else if (callback == QLatin1String("connectionError"))
        controller.connectionError(driver, monitor, error);
    else
        controller.connected(driver, monitor);

    QCOMPARE(controller.asked, asked);
    // Each device marked unknown must be redrawn once, in the same order.
    QCOMPARE(controller.redrawn, unknown);
    // Devices not listed, including those on gateways 0 and 2, must keep their known status.
    for (const BaseDevice* d : controller.devices())
        QCOMPARE(d->isStatusKnown(), !unknown.contains(d->id()));
}

void tst_BaseController::serverIdOfDriverUnderTwoIds()
{
    StubDriver driver;
    StubDriver other;
    TestController controller;
    controller.setDrivers({{5, &driver}, {3, &driver}, {1, &other}});
    // driver is under both 5 and 3; the lower id, 3, is expected although 5 is listed first.
    QCOMPARE(controller.getServerId(&driver), 3);
    // -1 stands for a driver under no id.
    QCOMPARE(controller.getServerId(nullptr), -1);
    // Gateway 4 has no driver.
    QVERIFY(!controller.isServerConnected(4));
    driver.monitorConnected = true;
    // Gateway 5 is connected through driver's monitor connection, while gateway 1 uses other,
    // still disconnected.
    QVERIFY(controller.isServerConnected(5));
    QVERIFY(!controller.isServerConnected(1));
}

void tst_BaseController::reorderLeavesUnknownIdsAlone_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("result");
    QTest::newRow("full order") << QList<int>{30, 10, 20} << QList<int>{30, 10, 20};
    // Listed ids move to the front in their given order and the rest follow in their old order:
    // {20} gives 20, 10, 30.
    QTest::newRow("partial order") << QList<int>{20} << QList<int>{20, 10, 30};
    // An unknown id leaves the icon at its position in place: 99 holds position 0 for 10, 30 takes
    // position 1 and 20 follows.
    QTest::newRow("unknown id keeps its place") << QList<int>{99, 30} << QList<int>{10, 30, 20};
    // Ids beyond the icon count are dropped.
    QTest::newRow("longer than the icons") << QList<int>{30, 20, 10, 40} << QList<int>{30, 20, 10};
    // An empty order changes nothing.
    QTest::newRow("empty") << QList<int>{} << QList<int>{10, 20, 30};
}

void tst_BaseController::reorderLeavesUnknownIdsAlone()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, result);
    TestController controller;
    for (int id : {10, 20, 30})
        controller.addIcon(id);
    controller.reorderIcons(order);
    QList<int> shown;
    for (const auto& icon : controller.deviceIcons().all())
        shown.append(icon.id());
    QCOMPARE(shown, result);
}

void tst_BaseController::orderedDevicesFollowTheIcons()
{
    TestController controller;
    controller.addDevice(light(1, DeviceAddress(1, 1, NONE, NONE)));
    controller.addDevice(light(2, DeviceAddress(1, 2, NONE, NONE)));
    // Icon 77 has no device behind it.
    controller.addIcon(77);
    controller.reorderIcons({2, 77, 1});
    // orderedDevices follows the icons and skips 77.
    QCOMPARE(ids(controller.orderedDevices()), (QList<int>{2, 1}));
    // The index is 1 although device 2 is shown first, so getDeviceIndexById counts in insertion
    // order, not icon order.
    QCOMPARE(controller.getDeviceIndexById(2), 1);
    // Having an icon does not make 77 a device.
    QVERIFY(!controller.getDeviceById(77));
}

void tst_BaseController::shortcutPutsTheHotSpotUnderTheCursor_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::newRow("near the top left") << QPoint(300, 250);
    QTest::newRow("odd coordinates") << QPoint(517, 401);
}

void tst_BaseController::shortcutPutsTheHotSpotUnderTheCursor()
{
    QFETCH(QPoint, cursor);
    FavoriteFixture f;
    QCursor::setPos(cursor);
    // Where the platform cannot move the cursor, the hot-spot check would compare against the
    // wrong point, so the test is skipped.
    if (QCursor::pos() != cursor)
        QSKIP("The platform does not move the cursor");
    QVERIFY(f.controller.handleRequestShortcut(icon(2)));
    QCOMPARE(f.controller.favorites().size(), 1);
    FavoriteWindow* window = f.controller.favorites().first();
    QCOMPARE(window->deviceId(), 2);
    // One pixel of difference in total is allowed; the message prints the hot spot found.
    QVERIFY2((window->globalHotSpot() - cursor).manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(window->globalHotSpot().x()).arg(window->globalHotSpot().y())));
    // A new favourite starts at the default scale, as a whole percentage.
    QCOMPARE(window->scalePercent(), int(100 * Corvane::Utilities::InitSettings::DEFAULT_FAVORITE_SCALE));
    QVERIFY(f.controller.hasFavoriteFor(2));
    QCOMPARE(f.controller.getFavoriteById(2), window);
    // Creating the favourite asks for one save.
    QCOMPARE(f.saves.size(), 1);
}

void tst_BaseController::shortcutRefused_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("second favourite of a light")
        << 1 << QStringList{QStringLiteral("information: There is already a favorite item for this device")};
    // An unknown id is refused without any message.
    QTest::newRow("no such device") << 77 << QStringList();
}

void tst_BaseController::shortcutRefused()
{
    QFETCH(int, id);
    QFETCH(QStringList, shown);
    FavoriteFixture f;
    // Device 1 gets a favourite first, so every row starts with one window.
    f.controller.addFavorite(1, 0, QPoint(100, 100), false, false, 50);
    QVERIFY(!f.controller.handleRequestShortcut(icon(id)));
    QCOMPARE(f.settings.boxes.shown, shown);
    QCOMPARE(f.controller.favorites().size(), 1);
    // A refused shortcut asks for no save.
    QCOMPARE(f.saves.size(), 0);
    bool allowed = true;
    // allowed turns false only for the unknown device; for device 1 it stays true, the duplicate
    // being caught by handleRequestShortcut above.
    f.controller.handleRequestAllowedShortcut(icon(id), allowed);
    QCOMPARE(allowed, id != 77);
}

void tst_BaseController::restoredAtTheStoredTopLeft()
{
    FavoriteFixture f;
    UserDeviceSettings settings;
    settings.addFavorite(storedFavorite(2, 320, 210, 40.0, true));
    settings.addFavorite(storedFavorite(77, 10, 10, 40.0)); // no such device
    UserDeviceSettings::Favorite otherPage = storedFavorite(1, 10, 10, 40.0);
    // An unknown page type makes this favourite belong to another page.
    otherPage.pageType = Corvane::Devices::ConfigPage::PageType(3000);
    settings.addFavorite(otherPage);
    f.controller.loadUserSettings(settings, 5);

    // Only device 2's favourite is restored; the unknown device and the other page's favourite are
    // dropped.
    QCOMPARE(f.controller.favorites().size(), 1);
    FavoriteWindow* window = f.controller.favorites().first();
    // The stored point is the window's top-left corner, not its hot spot as with a shortcut.
    QCOMPARE(window->customPosition(), QPoint(320, 210));
    QCOMPARE(window->scalePercent(), 40);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Reading the settings back gives the stored favourite unchanged.
    QCOMPARE(f.controller.getFavoriteSettings(window), storedFavorite(2, 320, 210, 40.0, true));
    QCOMPARE(f.saves.size(), 0); // restoring is no change of the user's

    // Stored without a sub-device, it is the carousel icon's favourite.
    QVERIFY(f.controller.hasFavoriteFor(2));
    // A restored favourite blocks a second shortcut for the same device.
    QVERIFY(!f.controller.handleRequestShortcut(icon(2)));
    QCOMPARE(f.controller.favorites().size(), 1);
}

void tst_BaseController::storedScaleIsClamped_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("percent");
    // Values above the range are capped at 100 percent.
    QTest::newRow("huge") << 1e300 << 100;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 100;
    // Values below the range give 0.
    QTest::newRow("negative") << -1e300 << 0;
    // Conversion truncates: 55.9 gives 55.
    QTest::newRow("fraction truncated") << 55.9 << 55;
    // A NaN fits no range and must give the default scale.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                  << int(100 * Corvane::Utilities::InitSettings::DEFAULT_FAVORITE_SCALE);
}

void tst_BaseController::storedScaleIsClamped()
{
    QFETCH(double, stored);
    QFETCH(int, percent);
    FavoriteFixture f;
    UserDeviceSettings settings;
    settings.addFavorite(storedFavorite(1, 300, 200, stored));
    f.controller.loadUserSettings(settings, 5);
    // value(0) yields null when no window was restored, so QVERIFY reports it instead of a crash.
    FavoriteWindow* window = f.controller.favorites().value(0);
    QVERIFY(window);
    QCOMPARE(window->scalePercent(), percent);
    // Whatever was stored, the live scale stays within the window's bounds and its width within
    // twice its default.
    QVERIFY(window->currentScale() >= window->minScale() && window->currentScale() <= window->maxScale());
    QVERIFY(window->customRect().width() <= 2 * window->defaultSize().width());
}

void tst_BaseController::contextMenuActsOnTheWindowClicked()
{
    FavoriteFixture f;
    FavoriteWindow* first = f.controller.addFavorite(1, 1, QPoint(100, 100), false, false, 50);
    FavoriteWindow* second = f.controller.addFavorite(1, 2, QPoint(400, 100), false, false, 50);
    // The device id is -1 before any menu has been opened.
    QCOMPARE(f.controller.favoriteWindowActions().contextMenu()->deviceId(), -1);

    // Emitting the signal stands for a right click on the second window.
    Q_EMIT second->customContextMenuRequested(QPoint(10, 10));
    QMenu* menu = f.controller.favoriteWindowActions().contextMenu()->menu();
    QVERIFY(menu);
    // Hiding the menu leaves its actions usable for the triggers below.
    menu->hide();
    QCOMPARE(f.controller.favoriteWindowActions().contextMenuWindow(), second);
    // Both windows show device 1, so the clicked window is told apart by contextMenuWindow, not by
    // device id.
    QCOMPARE(f.controller.favoriteWindowActions().contextMenu()->deviceId(), 1);
    const QList<QAction*> actions = menu->actions();
    // Six entries: always on top at 0, refresh at 1, a separator at 3, remove at 4 and quit at 5.
    QCOMPARE(actions.size(), 6);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Always on top"));
    QVERIFY(actions.at(0)->isCheckable() && !actions.at(0)->isChecked());
    QVERIFY(actions.at(1)->isVisible()); // a light can be refreshed
    QVERIFY(actions.at(3)->isSeparator());
    QCOMPARE(actions.at(5)->text(), QStringLiteral("Quit application"));

    actions.at(0)->trigger();
    // Only the clicked window is put on top, and the change asks for a save.
    QVERIFY(Corvane::Utilities::WidgetUtilities::isWidgetOnTop(second));
    QVERIFY(!Corvane::Utilities::WidgetUtilities::isWidgetOnTop(first));
    QCOMPARE(f.saves.size(), 1);

    actions.at(1)->trigger();
    // Refresh asks for the status of the menu's device.
    QCOMPARE(f.controller.asked, QList<int>{1});

    actions.at(4)->trigger(); // "Remove favorite"
    // Removing takes away the clicked window only.
    QCOMPARE(f.controller.favorites(), QList<FavoriteWindow*>{first});
    QCOMPARE(f.saves.size(), 2);

    QSignalSpy quit(&f.controller, &Controllers::BaseController::quitRequested);
    actions.at(5)->trigger();
    QCOMPARE(quit.size(), 1);
}

void tst_BaseController::closingWritesSettings_data()
{
    QTest::addColumn<bool>("shuttingDown");
    QTest::addColumn<bool>("switching");
    QTest::addColumn<int>("writes");
    // In a running program, closing a favourite both saves and schedules a save.
    QTest::newRow("running") << false << false << 1;
    // While shutting down, the immediate save is dropped but one is still scheduled.
    QTest::newRow("shutting down") << true << false << 0;
    // While switching projects, neither happens.
    QTest::newRow("switching project") << false << true << 0;
}

void tst_BaseController::closingWritesSettings()
{
    QFETCH(bool, shuttingDown);
    QFETCH(bool, switching);
    QFETCH(int, writes);
    FavoriteFixture f;
    FavoriteWindow* window = f.controller.addFavorite(2, 0, QPoint(100, 100), false, false, 50);
    Settings::setProjectSwitching(switching);
    // Resets the switching flag even if a check below returns early, so later tests run without
    // it.
    const auto endSwitch = qScopeGuard([] { Settings::setProjectSwitching(false); });
    QSignalSpy scheduled(&f.controller, &Controllers::BaseController::scheduleSaveSettingsRequested);
    window->moveTo(QPoint(120, 100));
    Application::s_isShuttingDown = shuttingDown;
    window->close();
    // Cleared right after close and before the checks, so a failing check cannot leave the flag
    // set for later tests.
    Application::s_isShuttingDown = false;
    QVERIFY(f.controller.favorites().isEmpty());
    QCOMPARE(f.saves.size(), writes);
    QCOMPARE(scheduled.size(), switching ? 0 : 1);
    // Device 2 is redrawn once its favourite closes.
    QVERIFY(f.controller.redrawn.contains(2));
}

void tst_BaseController::closeConfigurationWritesNothing()
{
    FavoriteFixture f;
    QPointer<FavoriteWindow> first = f.controller.addFavorite(1, 0, QPoint(100, 100), false, false, 50);
    QPointer<FavoriteWindow> second = f.controller.addFavorite(2, 0, QPoint(300, 100), false, false, 50);
    // Closing the configuration hides every favourite and asks for no save.
    f.controller.closeConfiguration();
    QVERIFY(f.controller.favorites().isEmpty());
    QVERIFY(!first->isVisible() && !second->isVisible());
    QCOMPARE(f.saves.size(), 0);
    // A QPointer turns null once its window is deleted; QTRY_VERIFY keeps processing events until
    // then, since the deletion need not happen inside closeConfiguration.
    QTRY_VERIFY(!first && !second); // released
}

void tst_BaseController::iconChangesReachTheFavorites()
{
    FavoriteFixture f;
    FavoriteWindow* window = f.controller.addFavorite(2, 0, QPoint(100, 100), false, false, 50);
    FavoriteControl* control = window->favoriteControl();
    // Bounds 0 to 100 with step 1 are set before the value, so 42 lies inside them.
    f.controller.setSliderValueBounds(2, 0, 100, 1);
    f.controller.setSliderValue(2, 42);
    QCOMPARE(control->sliderValue(), 42.0);
    // A value for device 1 must not reach device 2's window.
    f.controller.setSliderValue(1, 7); // another device's
    QCOMPARE(control->sliderValue(), 42.0);

    using Corvane::Gadgets::Models::NavigationIcon;
    f.controller.setIcon(2, Corvane::Gadgets::ThemeProvider::getRendererFor(Corvane::Gadgets::ThemeProvider::LIGHTS));
    // The center button shows the element for each state it is given.
    f.controller.setIconState(2, NavigationIcon::Uninitialized);
    QCOMPARE(control->centerButton()->iconElement(), NavigationIcon::getElementIdForState(NavigationIcon::Uninitialized));
    f.controller.setIconState(2, NavigationIcon::Normal);
    QCOMPARE(control->centerButton()->iconElement(), NavigationIcon::getElementIdForState(NavigationIcon::Normal));

    auto* favoriteMark = Corvane::Gadgets::ThemeProvider::getRendererFor(Corvane::Gadgets::ThemeProvider::FAVORITE_INDICATOR);
    auto* errorMark = Corvane::Gadgets::ThemeProvider::getRendererFor(Corvane::Gadgets::ThemeProvider::ERROR_INDICATOR);
    // The favourite window's own icon carries no favourite mark.
    QVERIFY(!control->iconRenderer().overlays().contains(favoriteMark)); // only the carousel marks favourites
    // Index 1 is device 2, the one with a favourite, so only it gets the mark.
    const QList<NavigationIcon> marked = f.controller.updateIconsWithFavorites(f.controller.deviceIcons().all());
    QCOMPARE(marked.at(1).renderer().overlays(), QList{favoriteMark});
    QVERIFY(marked.at(0).renderer().overlays().isEmpty());

    f.controller.addRemoveIconIndicator(2, Corvane::Gadgets::ThemeProvider::ERROR_INDICATOR, true);
    // Adding the same indicator twice leaves a single overlay.
    f.controller.addRemoveIconIndicator(2, Corvane::Gadgets::ThemeProvider::ERROR_INDICATOR, true);
    QCOMPARE(control->iconRenderer().overlays(), QList{errorMark});
    f.controller.addRemoveIconIndicator(2, Corvane::Gadgets::ThemeProvider::ERROR_INDICATOR, false);
    QVERIFY(control->iconRenderer().overlays().isEmpty());
}

void tst_BaseController::favoriteIconsCloseAndRefresh()
{
    FavoriteFixture f;
    FavoriteWindow* window = f.controller.addFavorite(2, 0, QPoint(100, 100), false, false, 50);
    FavoriteControl* control = window->favoriteControl();
    // Emitting elementClick with the refresh button stands for a click on it and asks for device
    // 2's status.
    Q_EMIT control->elementClick(control->refreshButton());
    QCOMPARE(f.controller.asked, QList<int>{2});
    // The close button removes the favourite.
    Q_EMIT control->elementClick(control->closeButton());
    QVERIFY(f.controller.favorites().isEmpty());
}

void tst_BaseController::namesReachTheMatchingFavorites()
{
    FavoriteFixture f;
    FavoriteWindow* whole = f.controller.addFavorite(1, 0, QPoint(100, 100), false, false, 50);
    // A second favourite for sub-id 4 of the same device.
    FavoriteWindow* command = f.controller.addFavorite(1, 4, QPoint(300, 100), false, false, 50);
    // A name for the whole device reaches the favourite added with sub-id 0 and the carousel
    // tooltip, but not the sub-id 4 window.
    f.controller.setDeviceName(1, Corvane::Devices::ItemKey::INVALID_SUB_ID, QStringLiteral("Porch"));
    QCOMPARE(whole->windowTitle(), QStringLiteral("Porch"));
    QVERIFY(command->windowTitle() != QStringLiteral("Porch"));
    QCOMPARE(f.controller.deviceIcons().at(0).tooltip(), QStringLiteral("Porch"));

    bool canChange = true;
    // An empty name is refused through canChange and asks for no save, as the single save counted
    // at the end shows.
    f.controller.handleTextChanged(1, 0, QString(), canChange);
    QVERIFY(!canChange);
    // A valid name renames the device and the whole-device favourite, with one save.
    f.controller.handleTextChanged(1, 0, QStringLiteral("Garden"), canChange);
    QVERIFY(canChange);
    QCOMPARE(f.controller.getDeviceById(1)->name(), QStringLiteral("Garden"));
    QCOMPARE(whole->windowTitle(), QStringLiteral("Garden"));
    QCOMPARE(f.saves.size(), 1);
}

// QTEST_MAIN supplies main and the application object the favourite windows run under.
QTEST_MAIN(tst_BaseController)
#include "tst_basecontroller.moc"
