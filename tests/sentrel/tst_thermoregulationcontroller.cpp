/*
 * Tests the thermoregulation page controller with Qt Test. Each test function starts from init,
 * which builds a fresh main window, an empty project with one web-server gateway, a controller and
 * a recording driver; reload then wires these together. Tests drive ring buttons, sliders, gateway
 * replies and settings changes. They compare what the driver was asked to send with a reference
 * list, built by calling the same driver methods on a second recording driver (requestsOf,
 * sameRequests). A manual clock is installed as the program clock, so status timers fire only when
 * a test advances it. The later tests open the whole program on the demo project with a simulated
 * gateway and click through the carousel as a user would.
 */
#include "CarouselLookup.h"
#include "home/NavigationController.h"
#include "pages/thermoregulation/ThermoregulationController.h"
#include "pages/thermoregulation/ThermoregulationGatewayMessages.h"
#include "pages/thermoregulation/ThermoregulationStatusTimers.h"

#include "windows/FavoriteWindow.h"
#include "LogCapture.h"
#include "app/MainWindow.h"
#include "RecordingListener.h"
#include "RecordingOpenDriver.h"
#include "RingPlacement.h"
#include "SceneInput.h"
#include "SentrelFixture.h"
#include "time/Clock.h"
#include "time/ManualClock.h"
#include "simulation/PseudoDriver.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgContentButton.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/GuiProperties.h"
#include "devices/ThermoregulationCommandProperties.h"
#include "devices/ThermoregulationDevice.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/UserDeviceSettings.h"
#include "devices/WebServerDeviceProperties.h"
#include "favorite/FavoriteControl.h"
#include "label/Label.h"
#include "devices/serialization/XmlSerializer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/FrameCodec.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/TemperatureMessage.h"
#include "slider/SvgSliderControl.h"
#include "theme/ThemeProvider.h"
#include "widgets/TemperatureUnit.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QWheelEvent>
#include <QPainter>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include <functional>

using namespace Corvane::Sentrel;
using Controllers::ThermoregulationController;
using Controllers::ThermoregulationStatusTimers;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::ThermoregulationDevice;
using Corvane::Devices::ThermoregulationDeviceProperties;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Address;
using Corvane::PravikDriver::Message;
using Corvane::PravikDriver::Value;
using Corvane::Time::Clock;
using Corvane::Time::ManualClock;
using Buttons = Controllers::ThermoregulationButtons;

// Lets Message travel through Qt's metatype system, so gatewayValuesOutOfRange_data can use it as
// a QTest column and QFETCH can read it back.
Q_DECLARE_METATYPE(Corvane::PravikDriver::Message)

namespace {

// Marker for an unused address field: a zone address fills only area and point, as in
// DeviceAddress(1, 5, NONE, NONE).
const int NONE = DeviceAddress::EMPTY_INT_VALUE;
using DriverCalls = std::function<void(Corvane::PravikDriver::OpenDriver&)>;

// What the calls send, as the driver writes it.
QList<Message> requestsOf(const DriverCalls& calls)
{
    // A second recording driver gives the expected list the driver's own encoding, so tests never
    // build a request message by hand and still compare byte for byte what the controller's driver
    // would send.
    RecordingOpenDriver reference;
    calls(reference);
    return reference.sent;
}

// Compares two request lists pairwise and ignores priority. The sent list is taken by value, so
// overwriting its priorities does not touch the caller's recording. Lists of different length fail
// at once, and two empty lists match, which is how the rows that expect nothing pass.
bool sameRequests(QList<Message> sent, const QList<Message>& expected)
{
    if (sent.size() != expected.size())
        return false;
    for (int i = 0; i < sent.size(); ++i) {
        // The priority is copied from the expected message before comparing, so a request queued
        // at another priority still counts as the same request; every other field must match.
        sent[i].setPriority(expected.at(i).priority());
        if (sent.at(i) != expected.at(i))
            return false;
    }
    return true;
}

// Builds the failure text of QVERIFY2 as "(type system address command dimension [parameters])"
// for each message, joined by spaces, so both lists can be read side by side.
QString describe(const QList<Message>& messages)
{
    QStringList texts;
    for (const Message& message : messages)
        texts.append(QStringLiteral("(%1 %2 %3 %4 %5 [%6])")
                         .arg(message.messageType())
                         .arg(message.systemType())
                         .arg(message.address())
                         .arg(message.commandType())
                         .arg(message.dimension())
                         .arg(message.rawParameters().join(QLatin1Char(','))));
    return texts.join(QLatin1Char(' '));
}

// Address text of the device in the form its device type maps to. Expected requests use the
// default Send direction; messages the gateway is made to deliver use Compare, the form the
// controller matches incoming addresses against.
QString own(const ThermoregulationDevice* device, Address::Direction direction = Address::Send)
{
    return Controllers::BaseController::getAddressText(
        device->address(), Controllers::BaseController::getAddressDeviceType(device->deviceType()), direction);
}

// The same address in the zone-text form; the zone-level requests (protection, off, manual,
// automatic) and the status refresh of a zone go there, while unlocking goes to the device's own
// address.
QString zoneText(const ThermoregulationDevice* device, Address::Direction direction = Address::Send)
{
    return Controllers::BaseController::getAddressText(device->address(), Address::ZoneText, direction);
}

} // namespace

// Each private slot is a test function run by QTEST_MAIN, with init before and cleanup after every
// function and every data row; a slot ending in _data fills the rows for the slot of the same
// name.
class tst_ThermoregulationController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // initTestCase runs once for the whole run, while init and cleanup bracket each row, so no
    // device, window or timer carries over from one row to the next.
    void initTestCase();
    void init();
    void cleanup();

    void unitTable_data();
    void unitTable();
    void probeTemperatureText_data();
    void probeTemperatureText();
    void unitChangeRedrawsEveryIcon();
    void buttonRequests_data();
    void buttonRequests();
    void manualStatusRoundsToThePrecision();
    void airConditionerTakesTheCommandAtOnce();
    void fahrenheitSliderSendsRoundedCelsius();
    void setpointShownAlikeEverywhere_data();
    void setpointShownAlikeEverywhere();
    void sliderOfOtherTypesSendsNothing_data();
    void sliderOfOtherTypesSendsNothing();
    void noDriverChangesNothing_data();
    void noDriverChangesNothing();
    void startOfAVanishedCommandSendsNothing();
    void ringStates();
    void secondRingSegmentSet();
    void expandMarks_data();
    void expandMarks();
    void destroyedWithRingsOpen();
    void timerCoalescing();
    void setpointAndZoneCommandGiveTwoRequests();
    void reloadStopsEveryTimer();
    void generalZoneAddressLeavesZonesUnknown();
    void refreshOfAGateway();
    void airConditionerOffDefaults();
    void gatewayValuesOutOfRange_data();
    void gatewayValuesOutOfRange();
    void airConditionerValuesOutOfRange_data();
    void airConditionerValuesOutOfRange();
    void fuzzCorpusKeepsValuesInRange();
    void uniqueIdsAndFavorites_data();
    void uniqueIdsAndFavorites();
    void renameAndReorderAfterReload();
    void keyFilter_data();
    void keyFilter();
    void favoriteRings();
    void favoriteWindowCommandsReachTheDriver();
    void renamesAndPageOrderAreSaved();
    void simulatedGateway();
    void simulatedTemperaturesInRange_data();
    void simulatedTemperaturesInRange();
    void unitChangeReachesThePage();
    void ringsOpenBesideTheirIcon_data();
    void ringsOpenBesideTheirIcon();
    void statusKnownPerDevice_data();
    void statusKnownPerDevice();
    void offCommandIsAPartOfItsDevice();
    void favoriteIndicatorsOnEveryIconList();
    void renamedCommandKeepsItsName_data();
    void renamedCommandKeepsItsName();
    void escapeThenTheSameClick_data();
    void escapeThenTheSameClick();
    void commandRingClosedByTheCarouselThenTheSameClick_data();
    void commandRingClosedByTheCarouselThenTheSameClick();
    void pageWithFavoritePictures_data();
    void pageWithFavoritePictures();

private:
    // Adds the properties to the project under the gateway and reloads the controller. A reload
    // builds every device anew, so pointers returned by earlier calls must be looked up again by
    // id.
    ThermoregulationDevice* add(ThermoregulationDeviceProperties* properties);
    ThermoregulationDeviceProperties* zone99(int area, int point, bool fancoil = true);
    ThermoregulationDeviceProperties* airConditioner();
    ThermoregulationDeviceProperties* basicAirConditioner();
    void reload();
    void setUnit(Corvane::Gadgets::TemperatureUnit unit);
    NavigationIcon iconOf(int id) const;
    void openPage();
    Corvane::Gadgets::SvgElement* ringButton(Corvane::Gadgets::CommandControl* ring, const QString& id) const;
    void deliverAck(const Message& request);
    // The program's window in no-server mode on the demo project, and its
    // thermoregulation page.
    ThermoregulationController* openDemoProgram();
    // The program's window shown on the screen, as the user sees it.
    void showProgram();
    Corvane::Gadgets::NavigationControl* carousel() const { return m_window->navigationControl(); }
    PseudoDriver* gateway() const;
    // Turns the carousel with its next button until the icon shows, then
    // clicks it, and lets the carousel's animations end.
    void clickIcon(int id);
    void finishAnimations() const;
    FavoriteWindow* dragOut(ThermoregulationController* page, int iconId);
    // The program closed and started again on the same settings folders.
    ThermoregulationController* restartDemoProgram();

    // Created first in init and reset last in cleanup, so the window, controller and project are
    // gone before it.
    std::unique_ptr<SentrelFixture> m_fixture;
    // Owns the carousel the controller draws on; openDemoProgram and restartDemoProgram replace it
    // with a window that builds its own pages.
    std::unique_ptr<MainWindow> m_window;
    // The project that reload hands to the controller; init starts it empty apart from the gateway
    // device.
    std::unique_ptr<Corvane::Devices::Configuration> m_project;
    // The controller under test, built on m_window; openDemoProgram resets it so that the page the
    // window built is used instead.
    std::unique_ptr<ThermoregulationController> m_controller;
    // Records every request the controller sends and can deliver messages back to its listeners;
    // clearSent empties the record between the steps of a test.
    std::unique_ptr<RecordingOpenDriver> m_driver;
    // Installed as the program clock in init; status timers wait on it, and they fire only inside
    // a call to advance.
    ManualClock m_clock;
    // Id of the web-server device; it is the key of the driver map in reload and the server under
    // which add places every device.
    int m_gateway = 0;
};

// Loads the program's theme once before any test; pageWithFavoritePictures switches themes and
// calls this again to return to the default.
void tst_ThermoregulationController::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

// Order matters here: the fixture comes first, and the manual clock is installed before the window
// and the controller are built, so any time either of them reads goes through m_clock.
void tst_ThermoregulationController::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    Clock::setProgramClock(&m_clock);
    m_window = std::make_unique<MainWindow>();
    m_project.reset(Corvane::Devices::Configuration::empty());
    // The gateway is itself a device of the project; every thermoregulation device added later
    // hangs under this id.
    m_gateway = m_project->addDevice(new Corvane::Devices::WebServerDeviceProperties(0));
    m_controller = std::make_unique<ThermoregulationController>(m_window.get());
    m_driver = std::make_unique<RecordingOpenDriver>();
}

// Tears down in reverse order, with the controller first so it is destroyed while the driver and
// window it refers to still exist; the program clock is unhooked before the fixture goes.
void tst_ThermoregulationController::cleanup()
{
    m_controller.reset();
    m_driver.reset();
    m_window.reset();
    m_project.reset();
    Clock::setProgramClock(nullptr);
    m_fixture.reset();
}

// Loads the project's devices, then maps the gateway id to the recording driver so requests have a
// driver to go through, then registers the controller so delivered messages reach it. Calling it
// again discards all devices and timers the controller held.
void tst_ThermoregulationController::reload()
{
    m_controller->loadDevices(m_project.get());
    m_controller->setDrivers({{m_gateway, m_driver.get()}});
    m_driver->registerListener(m_controller.get());
}

ThermoregulationDevice* tst_ThermoregulationController::add(ThermoregulationDeviceProperties* properties)
{
    const int id = m_project->addDevice(m_gateway, properties);
    reload();
    // getDeviceById returns the base device type; only thermoregulation properties are added here,
    // so the cast holds.
    return static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(id));
}

// A device of type 8003, the type the request tables call the 99-zone zone, at the given area and
// point, named "Zone <point>". For example zone99(1, 5) gives address (1, 5) and the name "Zone 5"
// that gatewayValuesOutOfRange looks for in the log.
ThermoregulationDeviceProperties* tst_ThermoregulationController::zone99(int area, int point, bool fancoil)
{
    auto* zone = new ThermoregulationDeviceProperties(0, 8003, DeviceAddress(area, point, NONE, NONE),
                                                      QStringLiteral("Zone %1").arg(point));
    zone->setHasFancoil(fancoil);
    return zone;
}

// An air conditioner of type 4003 at area 3, with modes 1 to 5, fan settings 0 to 4 and a swing;
// these lists decide which buttons its rings show, and secondRingSegmentSet turns the swing off to
// change the first ring.
ThermoregulationDeviceProperties* tst_ThermoregulationController::airConditioner()
{
    auto* unit = new ThermoregulationDeviceProperties(0, 4003, DeviceAddress(3, NONE, NONE, NONE),
                                                      QStringLiteral("Air conditioner"));
    unit->setAirConditioningModes({1, 2, 3, 4, 5});
    unit->setFanSettings({0, 1, 2, 3, 4});
    unit->setSwingPresence(true);
    return unit;
}

// A device of type 4001 at area 4 with two commands, Cool at area 7 and Heat at area 8.
// startOfAVanishedCommandSendsNothing expects START on the second command to run scenario 8, the
// area of Heat's address.
ThermoregulationDeviceProperties* tst_ThermoregulationController::basicAirConditioner()
{
    auto* unit = new ThermoregulationDeviceProperties(0, 4001, DeviceAddress(4, NONE, NONE, NONE),
                                                      QStringLiteral("Basic"));
    unit->addCommand(new Corvane::Devices::ThermoregulationCommandProperties(DeviceAddress(7, NONE, NONE, NONE),
                                                                             QStringLiteral("Cool")));
    unit->addCommand(new Corvane::Devices::ThermoregulationCommandProperties(DeviceAddress(8, NONE, NONE, NONE),
                                                                             QStringLiteral("Heat")));
    return unit;
}

// Keeps a copy of the GUI properties before changing the unit, because settingsChanged gets the
// previous properties to compare with the current ones; setting the unit alone does not reach the
// controller.
void tst_ThermoregulationController::setUnit(Corvane::Gadgets::TemperatureUnit unit)
{
    const Corvane::Devices::GuiProperties previous = Settings::guiProperties();
    Settings::guiProperties().setTemperatureUnit(unit);
    m_controller->settingsChanged(previous);
}

// Looks up the icon's position among the controller's device icons and returns the icon there,
// reflecting the state after the last updateUIforDevice or unit change.
NavigationIcon tst_ThermoregulationController::iconOf(int id) const
{
    return m_controller->deviceIcons().at(m_controller->indexOfIcon(id));
}

// Makes page 0 current on the carousel, then hands the controller a click on the thermoregulation
// page icon with page id -40, so that the page's icons are on the carousel and rings can open.
void tst_ThermoregulationController::openPage()
{
    m_window->navigationControl()->setCurrentPageId(0);
    QVERIFY(m_controller->handleNavigationIconClicked(NavigationIcon(Corvane::Gadgets::ThemeProvider::THERMOREGULATION_SYSTEM, QString(), -40), 0, false));
}

// Searches the odd segments, then the even ones, for the button whose id matches; it returns
// nullptr when the ring has no such button, and the tests check the result before clicking it.
Corvane::Gadgets::SvgElement* tst_ThermoregulationController::ringButton(Corvane::Gadgets::CommandControl* ring,
                                                                        const QString& id) const
{
    for (const auto& segments : {ring->oddSegments(), ring->evenSegments()}) {
        for (Corvane::Gadgets::SvgContentButton* segment : segments) {
            if (ring->getButtonId(segment) == id)
                return segment;
        }
    }
    return nullptr;
}

// The gateway's acknowledgement of a request, as its driver hands it on.
void tst_ThermoregulationController::deliverAck(const Message& request)
{
    // The last argument false marks the acknowledgement as an answer to a request; timerCoalescing
    // delivers the same message with true and expects no status timer to start.
    m_driver->sendMessageToListeners(Message(Corvane::PravikDriver::PravikEnums::Ack, 0, QString(), 0, 0), request,
                                     false);
}

// Unit 0 is Celsius and 1 Fahrenheit. The zone's 20 °C set-point shows 68 °F, its 5 to 40 °C range
// shows 41 to 104 °F (40 × 1.8 + 32 = 104), and the half-degree step becomes 0.9. Offset codes 1
// to 3 show +1 to +3, 12 and 13 show -2 and -3, and 7 adds no suffix at all.
void tst_ThermoregulationController::unitTable_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("format");
    // The degree sign is built from its code point, so the expected format does not depend on how
    // the source file is encoded.
    const QString degree = QString(QChar(0x00B0));
    // The half-degree step of the zones is 0.9 degrees Fahrenheit.
    QTest::newRow("Celsius, no offset") << 0 << 0 << 20.0 << 5.0 << 40.0 << 0.5 << "%1" + degree + "C";
    // A Fahrenheit icon keeps the same suffix rules, only the unit letter changes.
    QTest::newRow("Fahrenheit, no offset") << 1 << 0 << 68.0 << 41.0 << 104.0 << 0.9 << "%1" + degree + "F";
    QTest::newRow("Fahrenheit, +3") << 1 << 3 << 68.0 << 41.0 << 104.0 << 0.9 << "%1" + degree + "F +3";
    // Offset code 12 shows "-2" after the unit, while code 13 in a later row shows "-3".
    QTest::newRow("Celsius, -2") << 0 << 12 << 20.0 << 5.0 << 40.0 << 0.5 << "%1" + degree + "C -2";
    QTest::newRow("Celsius, +1") << 0 << 1 << 20.0 << 5.0 << 40.0 << 0.5 << "%1" + degree + "C +1";
    QTest::newRow("Celsius, -3") << 0 << 13 << 20.0 << 5.0 << 40.0 << 0.5 << "%1" + degree + "C -3";
    QTest::newRow("an unknown offset shows none") << 0 << 7 << 20.0 << 5.0 << 40.0 << 0.5 << "%1" + degree + "C";
}

// Checks the icon of a zone in two states: while its status is unknown it carries no value format,
// and once the status is known the value, bounds, step and format are given in the user's unit,
// with one decimal in either unit.
void tst_ThermoregulationController::unitTable()
{
    QFETCH(int, unit);
    QFETCH(int, offset);
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(QString, format);
    ThermoregulationDevice* zone = add(zone99(1, 1));
    setUnit(Corvane::Gadgets::TemperatureUnit(unit));
    // The set-point is stored in Celsius; the icon converts it for display, so the Fahrenheit rows
    // expect 68.
    zone->setSetpointTemperature(20);
    m_controller->updateUIforDevice(zone);
    // Unknown, a zone shows no format.
    QCOMPARE(iconOf(zone->id()).valueFormat(), QString());
    // The offset is set only after the first check, so the unknown state is seen without any
    // suffix logic in play.
    zone->setOffset(offset);
    zone->setStatusKnown(true);
    m_controller->updateUIforDevice(zone);
    const NavigationIcon icon = iconOf(zone->id());
    QCOMPARE(icon.value(), value);
    QCOMPARE(icon.minValue(), minimum);
    QCOMPARE(icon.maxValue(), maximum);
    QCOMPARE(icon.valueStep(), step);
    QCOMPARE(icon.valueFormat(), format);
    // One decimal holds for Fahrenheit too, which is why 21.96 °C and 71.6 °F can appear in other
    // tests.
    QCOMPARE(icon.valuePrecision(), 1);
}

// Probe types show the measured temperature as the icon's text. A whole value drops its decimal
// (20.0 gives "20"), 20 °C shows "68" °F, 21.3 °C shows "70.3" (70.34 cut to one decimal), the
// German locale uses a comma, and both air-conditioner types show no text.
void tst_ThermoregulationController::probeTemperatureText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    // Type 8002 is the probe and 8001 the external probe, matching the row names of
    // expandMarks_data.
    QTest::newRow("probe 21.5") << 8002 << 0 << 21.5 << c << "21.5";
    QTest::newRow("probe 20.0") << 8002 << 0 << 20.0 << c << "20";
    QTest::newRow("external probe 20.0") << 8001 << 0 << 20.0 << c << "20";
    QTest::newRow("probe 20.0 in Fahrenheit") << 8002 << 1 << 20.0 << c << "68";
    QTest::newRow("zone 19.5") << 8003 << 0 << 19.5 << c << "19.5";
    // A zone type also shows its measured temperature as text here, with at most one decimal after
    // conversion.
    QTest::newRow("zone 21.3 in Fahrenheit: one decimal") << 8003 << 1 << 21.3 << c << "70.3";
    QTest::newRow("zone 19.5 in German") << 8003 << 0 << 19.5 << german << "19,5";
    QTest::newRow("zone 21.3 in Fahrenheit, German") << 8003 << 1 << 21.3 << german << "70,3";
    // Air conditioners leave the text empty even with a known status and a temperature set.
    QTest::newRow("an air conditioner shows no temperature") << 4003 << 0 << 21.5 << c << "";
    QTest::newRow("nor a basic one") << 4001 << 0 << 21.5 << c << "";
}

void tst_ThermoregulationController::probeTemperatureText()
{
    QFETCH(int, type);
    QFETCH(int, unit);
    QFETCH(double, temperature);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    // The default locale is changed for this row only; the scope guard puts back the C locale on
    // every way out, including a failed QCOMPARE that returns early.
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    ThermoregulationDevice* device = add(new ThermoregulationDeviceProperties(
        0, type, DeviceAddress(2, 3, NONE, NONE), QStringLiteral("Probe")));
    setUnit(Corvane::Gadgets::TemperatureUnit(unit));
    device->setTemperature(temperature);
    device->setStatusKnown(true);
    m_controller->updateUIforDevice(device);
    QCOMPARE(iconOf(device->id()).text(), text);
    QCOMPARE(iconOf(device->id()).state(), NavigationIcon::Normal);
}

// Switching the unit must redraw icons without any updateUIforDevice call: the probe at 25 °C
// reads "77" (25 × 1.8 + 32), the zone's upper bound becomes 104 and its format shows F, and
// switching back gives "25" and 40 again.
void tst_ThermoregulationController::unitChangeRedrawsEveryIcon()
{
    const int zoneId = add(zone99(1, 1))->id();
    ThermoregulationDevice* probe = add(new ThermoregulationDeviceProperties(
        0, 8002, DeviceAddress(2, 3, NONE, NONE), QStringLiteral("Probe")));
    // The zone added first is looked up again by id, because adding the probe reloaded every
    // device.
    auto* zone = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(zoneId));
    for (ThermoregulationDevice* device : {zone, probe}) {
        device->setTemperature(25);
        device->setStatusKnown(true);
        m_controller->updateUIforDevice(device);
    }
    openPage();
    // setUnit is the only step between the checks, so the redraw comes from settingsChanged.
    setUnit(Corvane::Gadgets::Fahrenheit);
    QCOMPARE(iconOf(probe->id()).text(), QStringLiteral("77"));
    QCOMPARE(iconOf(zone->id()).maxValue(), 104.0);
    QVERIFY(iconOf(zone->id()).valueFormat().contains(QStringLiteral("F")));
    setUnit(Corvane::Gadgets::Celsius);
    QCOMPARE(iconOf(probe->id()).text(), QStringLiteral("25"));
    QCOMPARE(iconOf(zone->id()).maxValue(), 40.0);
}

// Each row names the device type, the button id pressed and the requests expected, in order; an
// empty list means the button must send nothing.
void tst_ThermoregulationController::buttonRequests_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<Message>>("expected");
    // A zone that only lends its addresses to the table.
    const std::unique_ptr<ThermoregulationDeviceProperties> props(zone99(1, 5));
    // own and zoneText depend only on the device's address and type, so texts taken from this
    // sample match the zone the test function adds at the same address with type 8003.
    const ThermoregulationDevice sample(*props, 0);
    const QString a = own(&sample);
    const QString z = zoneText(&sample);
    using Driver = Corvane::PravikDriver::OpenDriver;
    // Fan speed buttons send only the speed, to the zone's own address, with no unlock first.
    QTest::newRow("99: FAN_LOW") << 8003 << "FAN_LOW" << requestsOf([&](Driver& d) { d.setFancoilSpeed(a, 1); });
    QTest::newRow("99: FAN_MEDIUM") << 8003 << "FAN_MEDIUM" << requestsOf([&](Driver& d) { d.setFancoilSpeed(a, 2); });
    QTest::newRow("99: FAN_HIGH") << 8003 << "FAN_HIGH" << requestsOf([&](Driver& d) { d.setFancoilSpeed(a, 3); });
    // FAN_AUTO sends speed 0, while FAN_SILENT in the next row sends nothing for a zone.
    QTest::newRow("99: FAN_AUTO sends 0") << 8003 << "FAN_AUTO" << requestsOf([&](Driver& d) { d.setFancoilSpeed(a, 0); });
    QTest::newRow("99: FAN_SILENT sends nothing") << 8003 << "FAN_SILENT" << QList<Message>();
    // Each status button sends two requests in a fixed order: unlock on the zone's own address,
    // then the status request on its zone text.
    QTest::newRow("99: STATUS_PROTECT unlocks first") << 8003 << "STATUS_PROTECT" << requestsOf([&](Driver& d) {
        d.unlockTemperatureUnit(a);
        d.setGenericProtectionMode(z);
    });
    QTest::newRow("99: STATUS_OFF unlocks first") << 8003 << "STATUS_OFF" << requestsOf([&](Driver& d) {
        d.unlockTemperatureUnit(a);
        d.switchOffTemperatureUnit(z);
    });
    // STATUS_MANUAL takes the value from the zone's set-point, which the test function sets to
    // 21.5 before pressing.
    QTest::newRow("99: STATUS_MANUAL sends the set-point") << 8003 << "STATUS_MANUAL" << requestsOf([&](Driver& d) {
        d.unlockTemperatureUnit(a);
        d.setTemperatureManually(z, 21.5f);
    });
    QTest::newRow("99: STATUS_AUTO unlocks first") << 8003 << "STATUS_AUTO" << requestsOf([&](Driver& d) {
        d.unlockTemperatureUnit(a);
        d.setTemperatureUnitAutoMode(z);
    });
    // SWING_ON belongs to no zone ring; a button id the handler does not know sends nothing.
    QTest::newRow("99: unknown id") << 8003 << "SWING_ON" << QList<Message>();
    // The 4-zone rows start empty; the test function builds their expected list from the real
    // device, because own() depends on the device type and the sample here is of the 99-zone type.
    QTest::newRow("4: FAN_HIGH on the 4-zone text") << 8004 << "FAN_HIGH" << QList<Message>();
    QTest::newRow("4: FAN_SILENT sends nothing") << 8004 << "FAN_SILENT" << QList<Message>();
}

// The row's type overrides the zone99 type, and the type picks the handler: 8003 goes to the
// second-ring handler of the 99-zone zone, any other type to the first-ring handler of the 4-zone
// zone.
void tst_ThermoregulationController::buttonRequests()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(QList<Message>, expected);
    ThermoregulationDeviceProperties* properties = zone99(1, 5);
    // The fan-coil flag is set again after the type change, so the 4-zone zone has fan buttons to
    // press.
    properties->setDeviceType(type);
    properties->setHasFancoil(true);
    ThermoregulationDevice* zone = add(properties);
    zone->setSetpointTemperature(21.5);
    if (type == 8003) {
        m_controller->handleZone99Command2Button(button, zone);
    } else {
        m_controller->handleZone4Command1Button(button, zone);
        // fanSetupOf gives a negative value for a button that is no fan speed, as with FAN_SILENT,
        // and the empty list of the row stays; for a speed, the expected request is that speed
        // sent to the device's own address in its real type.
        if (Buttons::fanSetupOf(button) >= 0)
            expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
                d.setFancoilSpeed(own(zone), Buttons::fanSetupOf(button));
            });
    }
    // On failure the message shows the sent and the expected lists one after the other, split by
    // "<>".
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
}

// A set-point off the half-degree step is rounded before it is sent: 21.96 goes out as 22.0, and
// the device keeps 22.0 as its set-point too.
void tst_ThermoregulationController::manualStatusRoundsToThePrecision()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    // 21.96 lies nearer 22.0 than 21.5, so rounding to the nearest step gives 22.
    zone->setSetpointTemperature(21.96);
    m_controller->handleZone99Command2Button(Buttons::STATUS_MANUAL_BUTTON_ID, zone);
    const QList<Message> expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.unlockTemperatureUnit(own(zone));
        d.setTemperatureManually(zoneText(zone), 22.0f);
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    QCOMPARE(zone->setpointTemperature(), 22.0);
}

// Each air-conditioner button sends all four values in one request, and the device takes the new
// value at once without waiting for the gateway's answer.
void tst_ThermoregulationController::airConditionerTakesTheCommandAtOnce()
{
    ThermoregulationDevice* unit = add(airConditioner());
    unit->setAirConditionerMode(2);
    unit->setAirConditionerSpeed(3);
    unit->setAirConditionerSwing(1);
    unit->setSetpointTemperature(24);
    // With mode 0 (off), only the mode carries a true flag; the set-point, speed and swing go out
    // with their current values and a false flag.
    m_controller->handleACAdvancedCommand2Button(Buttons::MODE_OFF_BUTTON_ID, unit);
    QList<Message> expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.setAirConditionerProperties(own(unit), Value<int>(true, 0), Value<float>(false, 24.0f),
                                      Value<int>(false, 3), Value<int>(false, 1));
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    // The device already holds mode 0 before any answer arrives from the gateway.
    QCOMPARE(unit->airConditionerMode(), 0);

    // Clearing the record between steps makes each expected list cover a single click.
    m_driver->clearSent();
    m_controller->handleACAdvancedCommand2Button(Buttons::FAN_SILENT_BUTTON_ID, unit);
    expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.setAirConditionerProperties(own(unit), Value<int>(true, 0), Value<float>(false, 24.0f),
                                      Value<int>(false, 4), Value<int>(false, 1));
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    QCOMPARE(unit->airConditionerSpeed(), 4);

    m_driver->clearSent();
    // Once mode 1 (heating) is chosen, all four values go out flagged true, including the speed 4
    // that FAN_SILENT left.
    m_controller->handleACAdvancedCommand2Button(Buttons::MODE_HEATING_BUTTON_ID, unit);
    expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.setAirConditionerProperties(own(unit), Value<int>(true, 1), Value<float>(true, 24.0f), Value<int>(true, 4),
                                      Value<int>(true, 1));
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
}

void tst_ThermoregulationController::fahrenheitSliderSendsRoundedCelsius()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    setUnit(Corvane::Gadgets::Fahrenheit);
    // 68 °F converts to exactly 20 °C, so no rounding is involved in this first request: (68 - 32)
    // / 1.8 = 20.
    m_controller->setDeviceTemperature(zone->id(), 68);
    QList<Message> expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.unlockTemperatureUnit(own(zone));
        d.setTemperatureManually(zoneText(zone), 20.0f);
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));

    // 71.5 °F is 21.94 °C: sent as 22, shown back as 71.6 °F.
    m_driver->clearSent();
    // 71.5 °F is 21.94 °C, which the half-degree step rounds to 22.
    m_controller->setDeviceTemperature(zone->id(), 71.5);
    expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.unlockTemperatureUnit(own(zone));
        d.setTemperatureManually(zoneText(zone), 22.0f);
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    // The stored set-point is the rounded Celsius value, not the Fahrenheit value the slider gave.
    QCOMPARE(zone->setpointTemperature(), 22.0);
    m_controller->updateUIforDevice(zone);
    // The icon is compared within a small tolerance because 22 × 1.8 + 32 is computed in floating
    // point.
    QVERIFY(qAbs(iconOf(zone->id()).value() - 71.6) < 1e-9);
}

// Rows: the unit, the set-point the user chose, the Celsius value expected on the wire, and the
// text every view must show. 21.3 °C rounds to 21.5; 70 °F is 21.11 °C, sent as 21 and shown as
// 69.8; the ends 41 and 104 °F map to exactly 5 and 40 °C.
void tst_ThermoregulationController::setpointShownAlikeEverywhere_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<double>("sent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Celsius, on a step") << 0 << 21.5 << 21.5 << "21.5" + QString(QChar(0x00B0)) + "C";
    // Between steps the value goes to the nearest half degree: 21.3 is 0.2 from 21.5 and 0.3 from
    // 21.0.
    QTest::newRow("Celsius, between steps") << 0 << 21.3 << 21.5 << "21.5" + QString(QChar(0x00B0)) + "C";
    QTest::newRow("Fahrenheit 71.5") << 1 << 71.5 << 22.0 << "71.6" + QString(QChar(0x00B0)) + "F";
    // Choosing 70 °F shows 69.8 °F afterwards, because the value shown is converted back from the
    // Celsius value that was sent.
    QTest::newRow("Fahrenheit 70") << 1 << 70.0 << 21.0 << "69.8" + QString(QChar(0x00B0)) + "F";
    QTest::newRow("Fahrenheit 68") << 1 << 68.0 << 20.0 << "68.0" + QString(QChar(0x00B0)) + "F";
    // The shown text keeps one decimal even on whole values ("41.0"), unlike the probe text that
    // drops it.
    QTest::newRow("Fahrenheit, the lowest") << 1 << 41.0 << 5.0 << "41.0" + QString(QChar(0x00B0)) + "F";
    QTest::newRow("Fahrenheit, the highest") << 1 << 104.0 << 40.0 << "104.0" + QString(QChar(0x00B0)) + "F";
}

// A set-point chosen in the user's unit is sent in Celsius on the device's
// step, and the icon, the label's slider and a favourite's slider all show
// that very set-point back.
void tst_ThermoregulationController::setpointShownAlikeEverywhere()
{
    // The favourite is added before the set-point changes, so the test also checks that a
    // favourite follows changes made after it was created.
    QFETCH(int, unit);
    QFETCH(double, chosen);
    QFETCH(double, sent);
    QFETCH(QString, shown);
    ThermoregulationDevice* zone = add(zone99(1, 5));
    zone->setStatusKnown(true);
    setUnit(Corvane::Gadgets::TemperatureUnit(unit));
    openPage();
    FavoriteWindow* favorite = m_controller->addFavorite(zone->id(), 0, QPoint(100, 100), false, false, 50);
    QVERIFY(favorite);

    // setDeviceTemperature takes the value in the user's unit; conversion and rounding happen
    // inside the controller.
    m_controller->setDeviceTemperature(zone->id(), chosen);
    const QList<Message> expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.unlockTemperatureUnit(own(zone));
        d.setTemperatureManually(zoneText(zone), float(sent));
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    QCOMPARE(zone->setpointTemperature(), sent);
    m_controller->updateUIforDevice(zone);

    const NavigationIcon icon = iconOf(zone->id());
    // Builds the text the same way a label does: the format's %1 is replaced by the value with the
    // icon's precision, e.g. "%1°F" and 71.6 give "71.6°F".
    QCOMPARE(icon.valueFormat().arg(QString::number(icon.value(), 'f', icon.valuePrecision())), shown);
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    // The label's slider is found through the carousel segment that shows the zone's icon; a
    // negative index would mean the icon is not shown.
    const int segment = navigation->getSegmentIndexByIcon(m_controller->indexOfIcon(zone->id()));
    QVERIFY(segment >= 0);
    QCOMPARE(navigation->labels()->sliderAt(segment)->textItem()->text(), shown);
    QCOMPARE(favorite->favoriteControl()->slider()->textItem()->text(), shown);
}

// Rows list device types for which the slider sends nothing: the 4-zone zone, both probes and the
// basic air conditioner.
void tst_ThermoregulationController::sliderOfOtherTypesSendsNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("4-zone zone") << 8004;
    QTest::newRow("probe") << 8002;
    QTest::newRow("external probe") << 8001;
    QTest::newRow("basic air conditioner") << 4001;
}

// Each device is made directly from properties at address (1, 2) with the row's type, so only the
// type decides the outcome.
void tst_ThermoregulationController::sliderOfOtherTypesSendsNothing()
{
    QFETCH(int, type);
    ThermoregulationDevice* device = add(
        new ThermoregulationDeviceProperties(0, type, DeviceAddress(1, 2, NONE, NONE), QStringLiteral("Device")));
    // 22 is a value inside every range, so silence comes from the type and not from a bound.
    m_controller->setDeviceTemperature(device->id(), 22);
    QVERIFY(m_driver->sent.isEmpty());
}

// Rows mix zone and air-conditioner actions: a status button, each air-conditioner button kind,
// and the slider for both device types.
void tst_ThermoregulationController::noDriverChangesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("action");
    QTest::newRow("zone: manual status") << 8003 << "STATUS_MANUAL";
    QTest::newRow("zone: slider") << 8003 << "slider";
    QTest::newRow("air conditioner: mode") << 4003 << "MODE_COOLING";
    QTest::newRow("air conditioner: speed") << 4003 << "FAN_HIGH";
    QTest::newRow("air conditioner: swing") << 4003 << "SWING_OFF";
    QTest::newRow("air conditioner: slider") << 4003 << "slider";
}

// With no driver for the gateway, no action may change the device, send anything, or pass without
// a "no driver" log line.
void tst_ThermoregulationController::noDriverChangesNothing()
{
    QFETCH(int, type);
    QFETCH(QString, action);
    ThermoregulationDevice* device = add(type == 8003 ? zone99(1, 5) : airConditioner());
    // An empty driver map leaves the gateway without a driver while the devices stay loaded.
    m_controller->setDrivers({});
    // 21.24 is off the half-degree step, so a set-point rounded before the missing driver is
    // noticed would show up as a changed value.
    device->setSetpointTemperature(21.24);
    device->setAirConditionerMode(1);
    device->setAirConditionerSpeed(1);
    device->setAirConditionerSwing(1);
    // LogCapture collects log lines from here on, so only lines from the action below are
    // searched.
    LogCapture log;
    // The slider row takes the same path for both device types; the other rows go to the button
    // handler of the device's type.
    if (action == QLatin1String("slider"))
        m_controller->setDeviceTemperature(device->id(), 25);
    else if (type == 8003)
        m_controller->handleZone99Command2Button(action, device);
    else
        m_controller->handleACAdvancedCommand2Button(action, device);
    // Unlike airConditionerTakesTheCommandAtOnce, where the device takes the value at once,
    // nothing is stored here ahead of the request.
    QCOMPARE(device->setpointTemperature(), 21.24);
    QCOMPARE(device->airConditionerMode(), 1);
    QCOMPARE(device->airConditionerSpeed(), 1);
    QCOMPARE(device->airConditionerSwing(), 1);
    QVERIFY(m_driver->sent.isEmpty());
    // The captured lines are printed on failure, to show which message came instead.
    QVERIFY2(log.contains(QStringLiteral("no driver")), qPrintable(log.lines().join(QLatin1Char('\n'))));
}

// START on a basic air conditioner's command runs the scenario of that command's address, and
// START on a command id the device does not have sends nothing and logs the id.
void tst_ThermoregulationController::startOfAVanishedCommandSendsNothing()
{
    ThermoregulationDevice* unit = add(basicAirConditioner());
    // orderedCommands gives the command ids in display order; the second is Heat, at area 8.
    const QList<int> commands = unit->orderedCommands();
    QCOMPARE(commands.size(), 2);
    m_controller->handleACBasicCommand1Button(Buttons::START_BUTTON_ID, unit, commands.at(1));
    const QList<Message> expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        // The scenario address is built from the unit's own address in its scenario form; the
        // command picks the number, 8.
        d.executeScenario(Controllers::BaseController::getAddressText(unit->address(), Address::Scenario, Address::Send),
                          8);
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));

    m_driver->clearSent();
    LogCapture log;
    // 99 is not among the unit's commands, so the handler must give up and log it.
    m_controller->handleACBasicCommand1Button(Buttons::START_BUTTON_ID, unit, 99);
    QVERIFY(m_driver->sent.isEmpty());
    QVERIFY(log.contains(QStringLiteral("command 99")));
}

// Walks the rings of a 99-zone zone with a fan-coil: a click with the status unknown opens
// nothing; with the status known it opens a first ring of two buttons; STATUS opens a second ring
// of four; a status button sends at once; STATUS again closes the second ring; the icon again
// closes both.
void tst_ThermoregulationController::ringStates()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    openPage();
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    const NavigationIcon icon = iconOf(zone->id());
    // Unknown: no ring.
    QVERIFY(m_controller->handleNavigationIconClicked(icon, navigation->getSegmentIndexByIcon(0), false));
    // With the status unknown the carousel gets no ring and the controller records no open device,
    // id 0.
    QVERIFY(!navigation->commandControl1());
    QCOMPARE(m_controller->openDeviceId(), 0);

    zone->setStatusKnown(true);
    // The same click now opens the controller's first ring and puts it on the carousel.
    QVERIFY(m_controller->handleNavigationIconClicked(icon, navigation->getSegmentIndexByIcon(0), false));
    QCOMPARE(navigation->commandControl1(), m_controller->commandControl1());
    QCOMPARE(m_controller->openDeviceId(), zone->id());
    // Two buttons for a zone with a fan-coil, as in the 99-zone row with fan-coil in
    // expandMarks_data.
    QCOMPARE(m_controller->commandControl1()->activeButtonsCount(), 2);

    Corvane::Gadgets::SvgElement* status = ringButton(m_controller->commandControl1(), Buttons::STATUS_BUTTON_ID);
    QVERIFY(status);
    // Clicking a first-ring button is passed to the controller directly rather than through scene
    // input.
    m_controller->onCommand1ElementClick(status);
    QCOMPARE(navigation->commandControl2(), m_controller->commandControl2());
    QCOMPARE(m_controller->openCommand(), Buttons::STATUS_BUTTON_ID);
    // The four status buttons: protection, off, manual and automatic, as in the buttonRequests
    // rows.
    QCOMPARE(m_controller->commandControl2()->activeButtonsCount(), 4);

    // A status button of the second ring sends at once.
    Corvane::Gadgets::SvgElement* automatic =
        ringButton(m_controller->commandControl2(), Buttons::STATUS_AUTO_BUTTON_ID);
    QVERIFY(automatic);
    m_controller->onCommand2ElementClick(automatic);
    // Two requests: the unlock on the zone's own address and the automatic mode on its zone text.
    QCOMPARE(m_driver->sent.size(), 2);

    // STATUS again closes the second ring.
    m_controller->onCommand1ElementClick(status);
    QVERIFY(!navigation->commandControl2());
    QCOMPARE(m_controller->openCommand(), QString());

    // The device icon again closes every ring.
    QVERIFY(m_controller->handleNavigationIconClicked(icon, navigation->getSegmentIndexByIcon(0), false));
    QVERIFY(!navigation->commandControl1());
    QCOMPARE(m_controller->openDeviceId(), 0);
}

void tst_ThermoregulationController::secondRingSegmentSet()
{
    // Two buttons on the first ring (even set): the four speeds of the
    // second ring take the even set, the five modes the odd one.
    ThermoregulationDeviceProperties* properties = airConditioner();
    // Without a swing the first ring has two buttons, FAN and MODE.
    properties->setSwingPresence(false);
    ThermoregulationDevice* unit = add(properties);
    unit->setStatusKnown(true);
    openPage();
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    QVERIFY(m_controller->handleNavigationIconClicked(iconOf(unit->id()), navigation->getSegmentIndexByIcon(0), false));
    // Two first-ring buttons sit on the even segments.
    QCOMPARE(m_controller->commandControl1()->activeButtonsCount(), 2);
    QVERIFY(m_controller->commandControl1()->usesEvenSegments());
    m_controller->onCommand1ElementClick(ringButton(m_controller->commandControl1(), Buttons::FAN_BUTTON_ID));
    // In the cases shown, the set follows the parity of the button count: five buttons on the odd
    // set, six on the even set, and four on the even set in favoriteRings.
    QCOMPARE(m_controller->commandControl2()->activeButtonsCount(), 5);
    QVERIFY(!m_controller->commandControl2()->usesEvenSegments());
    // FAN clicked a second time closes its second ring, so MODE then opens a ring of its own
    // rather than switching the open one.
    m_controller->onCommand1ElementClick(ringButton(m_controller->commandControl1(), Buttons::FAN_BUTTON_ID));
    m_controller->onCommand1ElementClick(ringButton(m_controller->commandControl1(), Buttons::MODE_BUTTON_ID));
    // The mode ring has six active buttons for the five modes this unit lists.
    QCOMPARE(m_controller->commandControl2()->activeButtonsCount(), 6);
    QVERIFY(m_controller->commandControl2()->usesEvenSegments());
}

// Rows give, per type and fan-coil flag, whether the icon is marked to expand and how many
// first-ring buttons a click opens: the 4-zone zone only with a fan-coil (4), the 99-zone zone
// always (1 without a fan-coil, 2 with one), and the probes never.
void tst_ThermoregulationController::expandMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fancoil");
    QTest::addColumn<bool>("expands");
    QTest::addColumn<int>("buttons");
    // Without a fan-coil a 4-zone zone has no ring at all, so its icon is not marked either.
    QTest::newRow("4-zone zone without fan-coil") << 8004 << false << false << 0;
    QTest::newRow("4-zone zone with fan-coil") << 8004 << true << true << 4;
    // A 99-zone zone still has its STATUS button without a fan-coil.
    QTest::newRow("99-zone zone without fan-coil") << 8003 << false << true << 1;
    QTest::newRow("99-zone zone with fan-coil") << 8003 << true << true << 2;
    QTest::newRow("probe") << 8002 << false << false << 0;
    QTest::newRow("external probe") << 8001 << false << false << 0;
}

void tst_ThermoregulationController::expandMarks()
{
    QFETCH(int, type);
    QFETCH(bool, fancoil);
    QFETCH(bool, expands);
    QFETCH(int, buttons);
    auto* properties =
        new ThermoregulationDeviceProperties(0, type, DeviceAddress(1, 2, NONE, NONE), QStringLiteral("Device"));
    properties->setHasFancoil(fancoil);
    ThermoregulationDevice* device = add(properties);
    // The mark is read once the status is known, since an unknown zone opens no ring.
    device->setStatusKnown(true);
    // The mark is checked before the page opens, so it comes from loading and not from showing.
    QCOMPARE(iconOf(device->id()).willExpand(), expands);
    openPage();
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    QVERIFY(m_controller->handleNavigationIconClicked(iconOf(device->id()), navigation->getSegmentIndexByIcon(0), false));
    // A first ring exists exactly when the row expects buttons; zero buttons means no ring at all,
    // not an empty one.
    QCOMPARE(navigation->commandControl1() != nullptr, buttons > 0);
    if (buttons > 0)
        QCOMPARE(m_controller->commandControl1()->activeButtonsCount(), buttons);
}

// Destroying the controller while both rings are open must take them off the carousel, so the
// carousel holds no ring pointer of a controller that is gone.
void tst_ThermoregulationController::destroyedWithRingsOpen()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    zone->setStatusKnown(true);
    openPage();
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    QVERIFY(m_controller->handleNavigationIconClicked(iconOf(zone->id()), navigation->getSegmentIndexByIcon(0), false));
    // Opens the second ring as well, so both ring pointers on the carousel are set before the
    // controller goes.
    m_controller->onCommand1ElementClick(ringButton(m_controller->commandControl1(), Buttons::STATUS_BUTTON_ID));
    QVERIFY(navigation->commandControl2());
    // The controller is destroyed while the window and its carousel live on.
    m_controller.reset();
    // The carousel holds no ring of the controller that is gone.
    QVERIFY(!navigation->commandControl1());
    QVERIFY(!navigation->commandControl2());
    // The window goes here as well; cleanup then resets empty pointers, which does nothing.
    m_window.reset();
}

// Repeated acknowledgements of the same zone command keep a single status timer, restarted by each
// one: the refresh comes 1500 ms after the last acknowledgement and only once.
void tst_ThermoregulationController::timerCoalescing()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    // The command message is addressed to the zone text in its Compare form, as the gateway
    // answers it.
    const Message command = Message::createZoneCommandMessage(zoneText(zone, Address::Compare), 400311);
    // Acknowledgements at t = 0, 400 and 800 ms; the loop leaves the clock at 1200 ms.
    for (int i = 0; i < 3; ++i) {
        deliverAck(command);
        m_clock.advance(400);
    }
    QVERIFY(m_driver->sent.isEmpty());
    // Moves the clock to 2299 ms, 1 ms before 800 + 1500; nothing may be sent yet, which also
    // shows the earlier acknowledgements started no timer of their own.
    m_clock.advance(1500 - 400 - 1);
    QVERIFY(m_driver->sent.isEmpty());
    // At 2300 ms the one restarted timer fires and asks for the zone's status on its own address.
    m_clock.advance(1);
    const QList<Message> expected = requestsOf(
        [&](Corvane::PravikDriver::OpenDriver& d) { d.requestTemperatureZoneStatus(own(zone)); });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    // The timer does not repeat: 5 s later there is still just one request.
    m_clock.advance(5000);
    QCOMPARE(m_driver->sent.size(), 1);
    // Pushed messages and other commands start nothing.
    m_driver->sendMessageToListeners(Message(Corvane::PravikDriver::PravikEnums::Ack, 0, QString(), 0, 0), command, true);
    // A different zone command code also starts no timer, so only some command codes trigger a
    // refresh.
    deliverAck(Message::createZoneCommandMessage(zoneText(zone, Address::Compare), 400310));
    m_clock.advance(5000);
    QCOMPARE(m_driver->sent.size(), 1);
}

// Two different acknowledged requests for one zone keep two timers, and each asks for its own
// value: the set-point and the status.
void tst_ThermoregulationController::setpointAndZoneCommandGiveTwoRequests()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    // The manual temperature is acknowledged on the zone text, the zone command on the own
    // address; both lead to requests on the own address.
    deliverAck(Message::createManualTemperatureMessage(zoneText(zone, Address::Compare), 21.0f));
    deliverAck(Message::createZoneCommandMessage(own(zone, Address::Compare), 400302));
    // statusTimers counts pending timers; two here because the two requests ask for different
    // values.
    QCOMPARE(m_controller->statusTimers()->count(), 2);
    // Both timers fire together after 1500 ms, the set-point request first.
    m_clock.advance(1500);
    const QList<Message> expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.requestZoneSetpointTemperature(own(zone));
        d.requestTemperatureZoneStatus(own(zone));
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
}

// A reload drops every pending status timer, so no refresh is sent for devices that were rebuilt.
void tst_ThermoregulationController::reloadStopsEveryTimer()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    deliverAck(Message::createZoneCommandMessage(own(zone, Address::Compare), 400303));
    QCOMPARE(m_controller->statusTimers()->count(), 1);
    // reload calls loadDevices again, which discards the timers together with the old devices.
    reload();
    QCOMPARE(m_controller->statusTimers()->count(), 0);
    // Twice the 1500 ms delay passes with nothing sent.
    m_clock.advance(3000);
    QVERIFY(m_driver->sent.isEmpty());
}

// A zone command to the general zone address sets the status of every 99-zone zone but leaves each
// unknown; a zone reached through its zone text takes the value and stays unknown; only its own
// address makes it known.
void tst_ThermoregulationController::generalZoneAddressLeavesZonesUnknown()
{
    add(zone99(1, 5));
    add(zone99(1, 6));
    // A 4-zone zone, to show the general address does not reach that type.
    ThermoregulationDevice* four = add(new ThermoregulationDeviceProperties(0, 8004, DeviceAddress(2, 1, NONE, NONE),
                                                                            QStringLiteral("Four")));
    QList<ThermoregulationDevice*> zones;
    // The 99-zone zones are picked by type from the reloaded devices, since the pointers returned
    // by add are stale.
    for (const auto* device : m_controller->devices())
        if (device->deviceType() == 8003)
            zones.append(static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(device->id())));
    QCOMPARE(zones.size(), 2);
    // deliver passes the message to the registered controller as if the gateway had sent it.
    m_driver->deliver(Message::createZoneCommandMessage(QStringLiteral("#0"), 400311));
    for (ThermoregulationDevice* zone : zones) {
        // Both zones take status 3 from the general address.
        QCOMPARE(zone->zoneStatus(), 3);
        QVERIFY(!zone->isStatusKnown());
    }
    // The 4-zone zone keeps status 0.
    QCOMPARE(four->zoneStatus(), 0);
    // A zone reached through its zone text takes the value, still unknown;
    // its own address makes it known.
    m_driver->deliver(Message::createZoneCommandMessage(zoneText(zones.first(), Address::Compare), 400303));
    QCOMPARE(zones.first()->zoneStatus(), 0);
    QVERIFY(!zones.first()->isStatusKnown());
    m_driver->deliver(Message::createZoneCommandMessage(own(zones.first(), Address::Compare), 400302));
    QCOMPARE(zones.first()->zoneStatus(), 1);
    QVERIFY(zones.first()->isStatusKnown());
}

void tst_ThermoregulationController::refreshOfAGateway()
{
    const int firstId = add(zone99(1, 5, true))->id();
    const int secondId = add(zone99(1, 6, false))->id();
    ThermoregulationDevice* unit = add(airConditioner());
    auto* first = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(firstId));
    auto* second = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(secondId));
    // -1 refreshes every gateway. The expected order is the air conditioner's status, then the
    // general zone address, then each zone's zone text, then each zone's own address, and a
    // fan-coil request only for the first zone, the one with a fan-coil.
    m_controller->updateStatus(-1);
    const QList<Message> expected = requestsOf([&](Corvane::PravikDriver::OpenDriver& d) {
        d.requestAirConditionerStatus(own(unit));
        d.requestTemperatureZoneStatus(QStringLiteral("#0"));
        d.requestTemperatureZoneStatus(zoneText(first));
        d.requestTemperatureZoneStatus(zoneText(second));
        d.requestTemperatureZoneStatus(own(first));
        d.requestTemperatureZoneStatus(own(second));
        // The second zone was made without a fan-coil, so only the first gets a fan-coil request.
        d.requestFancoilSetupStatus(own(first));
    });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));

    // Without a driver: nothing sent, every device unknown.
    first->setStatusKnown(true);
    m_driver->clearSent();
    // With no driver, a refresh of this gateway sends nothing and marks its devices unknown, so no
    // stale status stays on display.
    m_controller->setDrivers({});
    m_controller->updateStatus(m_gateway);
    QVERIFY(m_driver->sent.isEmpty());
    QVERIFY(!first->isStatusKnown());
}

// A status answer with mode 0 and the other three values absent makes the unit known and resets
// it: set-point 20, speed 0 and swing 0, whatever it held before.
void tst_ThermoregulationController::airConditionerOffDefaults()
{
    ThermoregulationDevice* unit = add(airConditioner());
    unit->setSetpointTemperature(26);
    unit->setAirConditionerSpeed(3);
    unit->setAirConditionerSwing(1);
    // Value<int>() builds an absent value; only the mode is present, as 0.
    m_driver->deliver(Message::withOptionalValues(Corvane::PravikDriver::PravikEnums::DimensionValue, 4,
                                                  own(unit, Address::Compare), 0, 400022,
                                                  {Value<int>(0), Value<int>(), Value<int>(), Value<int>()}, 0));
    QVERIFY(unit->isStatusKnown());
    // 20 comes from the controller, not from the message: the earlier 26 is replaced.
    QCOMPARE(unit->setpointTemperature(), 20.0);
    QCOMPARE(unit->airConditionerSpeed(), 0);
    QCOMPARE(unit->airConditionerSwing(), 0);
}

// Each row is a message the zone receives, the field named in the expected warning (empty for
// none), and the values the zone must hold afterwards, starting from set-point 21, offset 2,
// fan-coil 1, status 2 and 19 measured.
void tst_ThermoregulationController::gatewayValuesOutOfRange_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("setpoint");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("fancoil");
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("temperature");
    using namespace Corvane::PravikDriver::PravikEnums;
    // "%1" is only a placeholder; the test function readdresses every message to the zone's own
    // address.
    const QString a = QStringLiteral("%1");
    // Kept values: set-point 21, offset 2, fan-coil 1, status 2, measured 19.
    QTest::newRow("set-point above the bounds") << Message(DimensionValue, 4, a, 0, 400014, {455, 3}) << "set-point"
                                                << 40.0 << 2 << 1 << 2 << 19.0;
    // A set-point below the bounds is clamped to the lowest, 5, and logged, as the one above was
    // clamped to 40.
    QTest::newRow("set-point below the bounds") << Message(DimensionValue, 4, a, 0, 400014, {-30, 3}) << "set-point"
                                                << 5.0 << 2 << 1 << 2 << 19.0;
    // Measured values come in tenths: 1500 and -600 lie outside the accepted range and are dropped
    // with a warning, keeping 19.
    QTest::newRow("measured too hot") << Message(DimensionValue, 4, a, 0, 400000, {1500}) << "temperature" << 21.0
                                      << 2 << 1 << 2 << 19.0;
    QTest::newRow("measured too cold") << Message(DimensionValue, 4, a, 0, 400000, {-600}) << "temperature" << 21.0
                                       << 2 << 1 << 2 << 19.0;
    // -500 tenths is -50.0 and is taken without a warning, so the lower edge itself is accepted.
    QTest::newRow("measured at the edge") << Message(DimensionValue, 4, a, 0, 400000, {-500}) << "" << 21.0 << 2 << 1
                                          << 2 << -50.0;
    // An offset code with no meaning sets the offset to 0 and logs it, while 13 in the next row is
    // kept as it is.
    QTest::newRow("unknown offset") << Message(DimensionValue, 4, a, 0, 400013, {7}) << "offset" << 21.0 << 0 << 1 << 2
                                    << 19.0;
    QTest::newRow("offset -3") << Message(DimensionValue, 4, a, 0, 400013, {13}) << "" << 21.0 << 13 << 1 << 2 << 19.0;
    // A fan-coil value outside 0 to 3 is ignored and logged, in either direction.
    QTest::newRow("fan-coil 9") << Message(DimensionWrite, 4, a, 0, 400011, {9}) << "fan-coil" << 21.0 << 2 << 1 << 2
                                << 19.0;
    QTest::newRow("fan-coil -1") << Message(DimensionWrite, 4, a, 0, 400011, {-1}) << "fan-coil" << 21.0 << 2 << 1 << 2
                                 << 19.0;
    // The zone status comes as a command; a code that names no status is no
    // status value and leaves the status as it was.
    QTest::newRow("status automatic") << Message(Command, 4, a, 400111, 0) << "" << 21.0 << 2 << 1 << 3 << 19.0;
    // A code naming no zone status leaves status 2 and logs nothing, unlike the dimension values
    // above.
    QTest::newRow("status code 05") << Message(Command, 4, a, 400105, 0) << "" << 21.0 << 2 << 1 << 2 << 19.0;
    QTest::newRow("status code 99") << Message(Command, 4, a, 400399, 0) << "" << 21.0 << 2 << 1 << 2 << 19.0;
    QTest::newRow("status command past the zone codes") << Message(Command, 4, a, 400411, 0) << "" << 21.0 << 2 << 1
                                                        << 2 << 19.0;
    // Even the lowest command number handled without overflow leaves everything unchanged.
    QTest::newRow("status command far off") << Message(Command, 4, a, -2147483647, 0) << "" << 21.0 << 2 << 1 << 2
                                            << 19.0;
}

// Delivers the row's message on the zone's own address and checks all five values, then counts log
// lines about a thermoregulation device: none for a row without a field, exactly one naming "Zone
// 5" and the field otherwise.
void tst_ThermoregulationController::gatewayValuesOutOfRange()
{
    QFETCH(Message, message);
    QFETCH(QString, field);
    QFETCH(double, setpoint);
    QFETCH(int, offset);
    QFETCH(int, fancoil);
    QFETCH(int, status);
    QFETCH(double, temperature);
    ThermoregulationDevice* zone = add(zone99(1, 5));
    zone->setSetpointTemperature(21);
    zone->setOffset(2);
    zone->setFancoil(1);
    zone->setZoneStatus(2);
    zone->setTemperature(19);
    // Rebuilds the message with the zone's own Compare address while keeping its type, system,
    // command, dimension and parameters.
    const Message toDeliver = Message::withOptionalValues(message.messageType(), message.systemType(), own(zone, Address::Compare),
                                            message.commandType(), message.dimension(), message.parameters(), 0);
    LogCapture log;
    m_driver->deliver(toDeliver);
    QCOMPARE(zone->setpointTemperature(), setpoint);
    QCOMPARE(zone->offset(), offset);
    QCOMPARE(zone->fancoil(), fancoil);
    QCOMPARE(zone->zoneStatus(), status);
    QCOMPARE(zone->temperature(), temperature);
    // Counts only lines about thermoregulation devices, so other log output does not affect the
    // count.
    int warnings = 0;
    for (const QString& line : log.lines())
        if (line.contains(QStringLiteral("Thermoregulation device")))
            ++warnings;
    // A row with no field expects a silent log.
    if (field.isEmpty()) {
        QCOMPARE(warnings, 0);
    } else {
        QCOMPARE(warnings, 1);
        QVERIFY(log.contains(QStringLiteral("\"Zone 5\"")));
        QVERIFY2(log.contains(field + QStringLiteral(":")), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
}

// Each row is the four values of one status answer and the expected mode, speed and swing. A value
// out of range keeps the old one (mode 2, speed 3, swing 1) and is logged, while the valid fields
// of the same answer are still taken; e.g. "mode 6" keeps mode 2 but takes speed 1 and swing 0.
void tst_ThermoregulationController::airConditionerValuesOutOfRange_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("swing");
    // The extreme ints check that range tests hold at the edges of int without overflowing.
    const int highest = std::numeric_limits<int>::max();
    const int lowest = std::numeric_limits<int>::min();
    // Values: mode, set-point in tenths, speed, swing. Kept: mode 2, speed 3,
    // swing 1.
    QTest::newRow("all in range") << QList<int>{5, 240, 4, 0} << "" << 5 << 4 << 0;
    // Mode 6 is one past the highest mode this unit lists.
    QTest::newRow("mode 6") << QList<int>{6, 240, 1, 0} << "mode" << 2 << 1 << 0;
    QTest::newRow("mode -1") << QList<int>{-1, 240, 1, 0} << "mode" << 2 << 1 << 0;
    QTest::newRow("mode 2^31-1") << QList<int>{highest, 240, 1, 0} << "mode" << 2 << 1 << 0;
    // Speed 5 is one past the fan settings 0 to 4.
    QTest::newRow("speed 5") << QList<int>{1, 240, 5, 0} << "speed" << 1 << 3 << 0;
    QTest::newRow("speed -1") << QList<int>{1, 240, -1, 0} << "speed" << 1 << 3 << 0;
    QTest::newRow("speed -2^31") << QList<int>{1, 240, lowest, 0} << "speed" << 1 << 3 << 0;
    // Swing takes only 0 or 1.
    QTest::newRow("swing 2") << QList<int>{1, 240, 1, 2} << "swing" << 1 << 1 << 1;
    QTest::newRow("swing -1") << QList<int>{1, 240, 1, -1} << "swing" << 1 << 1 << 1;
    QTest::newRow("swing 2^31-1") << QList<int>{1, 240, 1, highest} << "swing" << 1 << 1 << 1;
}

// Delivers one status answer with the row's values to the unit's own address, then checks each
// field and the single warning, if any.
void tst_ThermoregulationController::airConditionerValuesOutOfRange()
{
    QFETCH(QList<int>, values);
    QFETCH(QString, field);
    QFETCH(int, mode);
    QFETCH(int, speed);
    QFETCH(int, swing);
    ThermoregulationDevice* unit = add(airConditioner());
    // The unit's status is already known, so the answer arrives as an update and not as the first
    // reading.
    unit->setStatusKnown(true);
    unit->setAirConditionerMode(2);
    unit->setAirConditionerSpeed(3);
    unit->setAirConditionerSwing(1);
    // Starts at 21, so taking the answer's 240 tenths shows up as 24.0.
    unit->setSetpointTemperature(21);
    LogCapture log;
    // 400022 is the dimension used for the air conditioner's status answer in this file.
    m_driver->deliver(Message(Corvane::PravikDriver::PravikEnums::DimensionValue, 4, own(unit, Address::Compare), 0,
                              400022, values, 0));
    QCOMPARE(unit->airConditionerMode(), mode);
    QCOMPARE(unit->airConditionerSpeed(), speed);
    QCOMPARE(unit->airConditionerSwing(), swing);
    // The set-point of the same message is taken all the same.
    QCOMPARE(unit->setpointTemperature(), 24.0);
    // Keeps only the lines about a thermoregulation device, so the count ignores other log output.
    const QStringList warnings = log.lines().filter(QStringLiteral("Thermoregulation device"));
    if (field.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(warnings.size(), 1);
        // The warning names the device in quotes, its id in parentheses and the field followed by
        // a colon.
        QVERIFY2(warnings.first().contains(QStringLiteral("\"Air conditioner\" (%1), %2:").arg(unit->id()).arg(field)),
                 qPrintable(warnings.first()));
    }
}

// Feeds every decoded message of the fuzz corpus to the demo project's devices, once as it came
// and once for each thermoregulation address and each of three message types. Afterwards every
// device must hold values inside its ranges.
void tst_ThermoregulationController::fuzzCorpusKeepsValuesInRange()
{
    std::unique_ptr<Corvane::Devices::Configuration> demo(
        Corvane::Devices::Serialization::XmlSerializer::read(QStringLiteral(DEMO_PROJECT)));
    QVERIFY(demo);
    // The demo project has at least six thermoregulation devices; loadDevices returns how many it
    // loaded.
    QVERIFY(m_controller->loadDevices(demo.get()) >= 6);
    // Every server id of the demo devices maps to the same recording driver, so answers are
    // accepted whichever gateway a device belongs to.
    ThermoregulationController::DriverMap drivers;
    for (const auto* device : m_controller->devices())
        drivers.insert(device->serverId(), m_driver.get());
    m_controller->setDrivers(drivers);
    m_driver->registerListener(m_controller.get());
    // Targets are the general zone address plus each device's own and zone-text addresses in
    // Compare form.
    QStringList addresses {QStringLiteral("#0")};
    for (const auto* device : m_controller->devices()) {
        const auto* thermo = static_cast<const ThermoregulationDevice*>(device);
        addresses << own(thermo, Address::Compare) << zoneText(thermo, Address::Compare);
    }

    // Every message of the driver's fuzz corpus, as it came and sent to each
    // thermoregulation address, with its values as they are.
    int delivered = 0;
    // FUZZ_CORPUS comes from the build as a folder path; each file in it holds one encoded frame
    // per line.
    const QDir corpus(QStringLiteral(FUZZ_CORPUS));
    for (const QString& name : corpus.entryList(QDir::Files)) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A file is split at newlines; lines that decode to an empty message, such as a trailing
        // blank line, are skipped.
        for (const QByteArray& line : file.readAll().split('\n')) {
            const Corvane::PravikDriver::Frame frame = Corvane::PravikDriver::FrameCodec::decode(line);
            const Message& message = frame.message;
            if (message.isEmpty())
                continue;
            // Delivered first as it came, with its own address and type.
            m_driver->deliver(message);
            for (const QString& address : addresses) {
                // The same content readdressed under three message types, so each parser path sees
                // every value.
                for (int type : {3, 4, 101}) {
                    m_driver->deliver(Message::withOptionalValues(type, 4, address, message.commandType(),
                                                                  message.dimension(), message.parameters(),
                                                                  message.dimensionParameterCount()));
                    ++delivered;
                }
            }
        }
    }
    // Guards against an empty or missing corpus letting the test pass without delivering anything.
    QVERIFY(delivered > 0);
    for (const auto* device : m_controller->devices()) {
        const auto* thermo = static_cast<const ThermoregulationDevice*>(device);
        // The measured range allowed here, -50 to 100, matches the edge accepted in
        // gatewayValuesOutOfRange.
        QVERIFY(thermo->temperature() >= -50 && thermo->temperature() <= 100);
        QVERIFY(thermo->setpointTemperature() >= thermo->valueMinimum()
                && thermo->setpointTemperature() <= thermo->valueMaximum());
        QVERIFY(thermo->fancoil() >= 0 && thermo->fancoil() <= 3);
        QVERIFY(thermo->airConditionerMode() >= 0 && thermo->airConditionerMode() <= 5);
        QVERIFY(thermo->airConditionerSpeed() >= 0 && thermo->airConditionerSpeed() <= 4);
        QVERIFY(thermo->airConditionerSwing() >= 0 && thermo->airConditionerSwing() <= 1);
        QVERIFY(thermo->zoneStatus() >= 0 && thermo->zoneStatus() <= 3);
        // The offset codes the controller accepts, as in unitTable: none, +1 to +3, and 11 to 13.
        const QList<int> offsets {0, 1, 2, 3, 11, 12, 13};
        QVERIFY(offsets.contains(thermo->offset()));
    }
}

// Rows say whether a favourite may be made for a device and sub-device: a zone itself yes, a basic
// air conditioner itself no, one of its commands yes, a command it lacks no, and nothing for an id
// that is not loaded.
void tst_ThermoregulationController::uniqueIdsAndFavorites_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("subDevice");
    QTest::addColumn<bool>("allowed");
    // Sub-device 0 means the device as a whole.
    QTest::newRow("a zone") << "zone" << 0 << true;
    QTest::newRow("a basic air conditioner itself") << "basic" << 0 << false;
    // -1 stands for the first command of the unit; the test function puts the real id in, since
    // ids are known only after loading.
    QTest::newRow("one of its commands") << "basic" << -1 << true;
    QTest::newRow("a command it does not have") << "basic" << 99 << false;
    // 999 is an id no device in this project has.
    QTest::newRow("a device not loaded") << "none" << 0 << false;
    QTest::newRow("a command of a device not loaded") << "none" << 1 << false;
}

void tst_ThermoregulationController::uniqueIdsAndFavorites()
{
    QFETCH(QString, device);
    QFETCH(int, subDevice);
    QFETCH(bool, allowed);
    const int zoneId = add(zone99(1, 5))->id();
    ThermoregulationDevice* unit = add(basicAirConditioner());
    // Maps the row's name to an id: the zone, the basic unit, or 999 for a device not loaded.
    const int id = device == QLatin1String("zone") ? zoneId : device == QLatin1String("basic") ? unit->id() : 999;
    if (subDevice < 0)
        subDevice = unit->orderedCommands().first();
    // Only this check depends on the row; the rest of the function repeats the same steps for
    // every row.
    QCOMPARE(m_controller->canAddFavoriteFor(id, subDevice), allowed);

    // Unique ids: plain device ids until the basic air conditioner opens.
    openPage();
    // On the device list a unique id is the device id itself, with sub-device 0.
    QCOMPARE(m_controller->getDeviceIdFromUniquieId(zoneId), zoneId);
    QCOMPARE(m_controller->getSubDeviceIdFromUniquieId(zoneId), 0);
    // Opening the basic unit replaces the icons with its commands, so icon ids become command ids.
    QVERIFY(m_controller->handleNavigationIconClicked(iconOf(unit->id()), 0, false));
    const int command = unit->orderedCommands().first();
    QCOMPARE(m_controller->getDeviceIdFromUniquieId(command), unit->id());
    QCOMPARE(m_controller->getSubDeviceIdFromUniquieId(command), command);
    // The first icon is the first command, with its project text as tooltip.
    QCOMPARE(m_controller->getIconByIndex(0).id(), command);
    QCOMPARE(m_controller->getIconByIndex(0).tooltip(), QStringLiteral("Cool"));
    QCOMPARE(m_controller->getIconForSubDevice(unit->id(), command).tooltip(), QStringLiteral("Cool"));
    // The command list shows a back button on the carousel.
    QVERIFY(m_window->navigationControl()->showBackButton());
    // Back returns to the device list, where unique ids are plain device ids again and the back
    // button goes away.
    QVERIFY(m_controller->handleBackButtonClicked());
    QCOMPARE(m_controller->getDeviceIdFromUniquieId(zoneId), zoneId);
    QVERIFY(!m_window->navigationControl()->showBackButton());
}

// Renames and reorders the basic unit's commands, saves its settings, reloads the project and
// applies the saved settings. Then an empty name gives a command its project text back.
void tst_ThermoregulationController::renameAndReorderAfterReload()
{
    ThermoregulationDevice* unit = add(basicAirConditioner());
    const int unitId = unit->id();
    const QList<int> commands = unit->orderedCommands();
    openPage();
    // Opens the unit, so the command icons can be renamed and reordered.
    QVERIFY(m_controller->handleNavigationIconClicked(iconOf(unitId), 0, false));
    bool canChange = false;
    // canChange reports whether the rename was accepted.
    m_controller->handleTextChanged(unitId, commands.at(1), QStringLiteral("Warm evening"), canChange);
    QVERIFY(canChange);
    QCOMPARE(m_controller->subDeviceIcons().at(1).tooltip(), QStringLiteral("Warm evening"));
    // Drag the second command first.
    QList<NavigationIcon> shown = m_controller->subDeviceIcons();
    // Moves the second command's icon to the front, as a drag would leave it.
    shown.move(1, 0);
    // The carousel gets the new order first; handleIconsReordered then reads it from there.
    m_window->navigationControl()->setIcons(shown, true);
    QVERIFY(m_controller->handleIconsReordered());
    QCOMPARE(unit->orderedCommands(), (QList<int>{commands.at(1), commands.at(0)}));

    // Settings are written under page id -40 and read back under the same id.
    Corvane::Devices::UserDeviceSettings settings;
    m_controller->fillSettingsForDevice(settings, -40, unit);
    // A fresh start: the project's order and texts, then the settings.
    reload();
    // The reload built a new device object, so the unit is looked up again.
    unit = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(unitId));
    // Right after the reload the project's order is back; the saved order comes only from the
    // settings.
    QCOMPARE(unit->orderedCommands(), commands);
    // Applying the settings restores the order and the name set earlier.
    m_controller->loadSettingsForDevice(settings, -40, unit);
    QCOMPARE(unit->orderedCommands(), (QList<int>{commands.at(1), commands.at(0)}));
    QCOMPARE(unit->getCommandText(commands.at(1)), QStringLiteral("Warm evening"));
    QCOMPARE(unit->getCommandText(commands.at(0)), QStringLiteral("Cool"));
    openPage();
    QVERIFY(m_controller->handleNavigationIconClicked(iconOf(unitId), 0, false));
    QCOMPARE(m_controller->subDeviceIcons().first().tooltip(), QStringLiteral("Warm evening"));

    // An empty name gives the command its project text back.
    m_controller->handleTextChanged(unitId, commands.at(1), QString(), canChange);
    // An empty name restores the project text Heat and clears the custom-text flag.
    QCOMPARE(unit->getCommandText(commands.at(1)), QStringLiteral("Heat"));
    QVERIFY(!unit->isCustomCommandText(commands.at(1)));
}

// Up and Down are refused while the labels are shown and allowed when they are hidden; Left and
// Return are allowed with labels shown.
void tst_ThermoregulationController::keyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("labelsShown");
    QTest::addColumn<bool>("allowed");
    // Up and Down are refused with labels shown, as the label sliders would take them.
    QTest::newRow("Up, labels shown") << int(Qt::Key_Up) << true << false;
    QTest::newRow("Down, labels shown") << int(Qt::Key_Down) << true << false;
    QTest::newRow("Left, labels shown") << int(Qt::Key_Left) << true << true;
    QTest::newRow("Return, labels shown") << int(Qt::Key_Return) << true << true;
    // With the labels hidden the same keys pass.
    QTest::newRow("Up, labels hidden") << int(Qt::Key_Up) << false << true;
    QTest::newRow("Down, labels hidden") << int(Qt::Key_Down) << false << true;
}

void tst_ThermoregulationController::keyFilter()
{
    QFETCH(int, key);
    QFETCH(bool, labelsShown);
    QFETCH(bool, allowed);
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    // The labels stay visible in every row; only their opacity decides whether they count as
    // shown.
    navigation->labels()->setVisible(true);
    navigation->setLabelsOpacity(labelsShown ? 1.0 : 0.0);
    // A key press with no modifiers is built on the stack and only checked, never sent to a
    // widget.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCOMPARE(m_controller->isKeyAllowed(&event), allowed);
}

// Drives the rings of a favourite control directly, outside a window: the centre opens the first
// ring, FAN opens the speeds, HIGH sends speed 3, and the gateway's answer updates the zone.
void tst_ThermoregulationController::favoriteRings()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    zone->setStatusKnown(true);
    // The control lives on the stack with no parent, and the controller sees it only once
    // registered.
    Corvane::Gadgets::FavoriteControl control(
        Corvane::Gadgets::ThemeProvider::getRendererFor(Corvane::Gadgets::ThemeProvider::FAVORITE), nullptr);
    // initializeFavorite sets the control up for the zone; a zone shows the slider.
    m_controller->initializeFavorite(&control, zone->id());
    QVERIFY(control.sliderVisible());
    // Registered so gateway answers for the zone reach this control.
    m_controller->registerFavoriteControl(zone->id(), &control);
    // The favourite overload takes the control, the device id, sub-device 0 and the element
    // clicked.
    m_controller->handleFavoriteElementClick(&control, zone->id(), 0, control.centerButton());
    QCOMPARE(control.commandControl1()->activeButtonsCount(), 2);
    Corvane::Gadgets::SvgElement* fan = ringButton(control.commandControl1(), Buttons::FAN_BUTTON_ID);
    QVERIFY(fan);
    m_controller->handleFavoriteElementClick(&control, zone->id(), 0, fan);
    QCOMPARE(control.commandControl2()->activeButtonsCount(), 4);
    // Four speeds on the even set, as the page's fan ring.
    QVERIFY(control.commandControl2()->usesEvenSegments());
    Corvane::Gadgets::SvgElement* high = ringButton(control.commandControl2(), Buttons::FAN_HIGH_BUTTON_ID);
    QVERIFY(high);
    m_controller->handleFavoriteElementClick(&control, zone->id(), 0, high);
    // FAN_HIGH sends speed 3 to the zone's own address, as in the buttonRequests row.
    const QList<Message> expected = requestsOf(
        [&](Corvane::PravikDriver::OpenDriver& d) { d.setFancoilSpeed(own(zone), 3); });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    // The answer marks the new speed in the favourite's ring.
    m_driver->deliver(Message(Corvane::PravikDriver::PravikEnums::DimensionValue, 4, own(zone, Address::Compare), 0,
                              400011, {3}));
    // The zone takes the speed from the answer.
    QCOMPARE(zone->fancoil(), 3);
    // Unregistered before the control is destroyed at the end of the function.
    m_controller->unregisterFavoriteControl(&control);
}

// The same path through a favourite window: its title is the zone's display name, its rings reach
// the driver, and its close button removes it from the page's favourites.
void tst_ThermoregulationController::favoriteWindowCommandsReachTheDriver()
{
    ThermoregulationDevice* zone = add(zone99(1, 5));
    zone->setStatusKnown(true);
    // addFavorite makes a window for device and sub-device 0 at the given point.
    FavoriteWindow* window = m_controller->addFavorite(zone->id(), 0, QPoint(100, 100), false, false, 50);
    QVERIFY(window);
    Corvane::Gadgets::FavoriteControl* control = window->favoriteControl();
    QVERIFY(control->sliderVisible());
    // displayName(0) is the name of the device as a whole.
    QCOMPARE(window->windowTitle(), zone->displayName(0));
    // This overload takes the window and finds the control and device itself.
    m_controller->handleFavoriteElementClick(window, control->centerButton());
    QCOMPARE(control->commandControl1()->activeButtonsCount(), 2);
    m_controller->handleFavoriteElementClick(window, ringButton(control->commandControl1(), Buttons::FAN_BUTTON_ID));
    m_controller->handleFavoriteElementClick(window,
                                             ringButton(control->commandControl2(), Buttons::FAN_HIGH_BUTTON_ID));
    const QList<Message> expected = requestsOf(
        [&](Corvane::PravikDriver::OpenDriver& d) { d.setFancoilSpeed(own(zone), 3); });
    QVERIFY2(sameRequests(m_driver->sent, expected), qPrintable(describe(m_driver->sent) + " <> " + describe(expected)));
    // Closed: the window no longer follows the zone, and a later answer is safe.
    m_controller->handleFavoriteElementClick(window, control->closeButton());
    // Closing removes the window from the page's favourites.
    QVERIFY(m_controller->favorites().isEmpty());
    // A later answer for the zone still reaches the device after the favourite is gone.
    m_driver->deliver(Message(Corvane::PravikDriver::PravikEnums::DimensionValue, 4, own(zone, Address::Compare), 0,
                              400011, {1}));
    QCOMPARE(zone->fancoil(), 1);
}

void tst_ThermoregulationController::renamesAndPageOrderAreSaved()
{
    // Each addition loads the devices anew: the first is looked up again.
    const int firstId = add(zone99(1, 5))->id();
    // The second add reloads again, so the first device is looked up by id below.
    ThermoregulationDevice* second = add(zone99(1, 6));
    auto* first = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(firstId));
    QVERIFY(first);
    openPage();
    // Counts saveSettingsRequested emissions from here on.
    QSignalSpy saves(m_controller.get(), &ThermoregulationController::saveSettingsRequested);
    bool canChange = false;
    m_controller->handleTextChanged(first->id(), 0, QStringLiteral("Kitchen"), canChange);
    QVERIFY(canChange);
    QCOMPARE(first->name(), QStringLiteral("Kitchen"));
    // A rename asks for one save.
    QCOMPARE(saves.size(), 1);
    QList<NavigationIcon> shown = m_window->navigationControl()->icons();
    QList<int> ids;
    for (const NavigationIcon& icon : shown)
        ids.append(icon.id());
    QVERIFY(ids.contains(first->id()) && ids.contains(second->id()));
    // Reverses the shown icons as a drag might leave them; ids are checked first, so both zones
    // are known to be among them.
    std::reverse(shown.begin(), shown.end());
    m_window->navigationControl()->setIcons(shown, true);
    QVERIFY(m_controller->handleIconsReordered());
    // The reorder asks for a second save.
    QCOMPARE(saves.size(), 2);
    // The page's own icon order follows the carousel's: the second zone now comes before the
    // first.
    QVERIFY(m_controller->indexOfIcon(second->id()) < m_controller->indexOfIcon(first->id()));
}

// Runs the demo project against the simulated gateway: a refresh answers every device, the
// living-room zone takes a Fahrenheit set-point, automatic mode and a fan speed, and the advanced
// air conditioner takes a mode.
void tst_ThermoregulationController::simulatedGateway()
{
    std::unique_ptr<Corvane::Devices::Configuration> demo(
        Corvane::Devices::Serialization::XmlSerializer::read(QStringLiteral(DEMO_PROJECT)));
    QVERIFY(demo);
    // The simulated gateway runs on the manual clock too.
    PseudoDriver gateway(nullptr, &m_clock);
    QVERIFY(m_controller->loadDevices(demo.get()) >= 6);
    ThermoregulationController::DriverMap drivers;
    for (const auto* device : m_controller->devices())
        drivers.insert(device->serverId(), &gateway);
    m_controller->setDrivers(drivers);
    gateway.registerListener(m_controller.get());
    // The simulated gateway answers inside the refresh, so every device is known right after it
    // returns.
    m_controller->updateStatus(-1);
    for (const auto* device : m_controller->devices())
        QVERIFY2(device->isStatusKnown(), qPrintable(device->name()));

    // Living room zone set to 71.5 °F: sent as 22 °C, shown as 71.6 °F, then
    // automatic.
    setUnit(Corvane::Gadgets::Fahrenheit);
    // 17 is the living-room zone of the demo project, as LIVING_ROOM_ZONE names it further down.
    auto* zone = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(17));
    QVERIFY(zone);
    // 71.5 °F goes out as 22 °C, as in fahrenheitSliderSendsRoundedCelsius; here the simulated
    // gateway's answers bring the value back.
    m_controller->setDeviceTemperature(zone->id(), 71.5);
    QCOMPARE(zone->setpointTemperature(), 22.0);
    // Setting a set-point puts the zone in status 2, which STATUS_AUTO then turns into 3.
    QCOMPARE(zone->zoneStatus(), 2);
    QVERIFY(qAbs(iconOf(zone->id()).value() - 71.6) < 1e-9);
    m_controller->handleZone99Command2Button(Buttons::STATUS_AUTO_BUTTON_ID, zone);
    QCOMPARE(zone->zoneStatus(), 3);
    // Automatic mode leaves the zone unlocked.
    QVERIFY(!zone->isLocked());
    m_controller->handleZone99Command2Button(Buttons::FAN_HIGH_BUTTON_ID, zone);
    QCOMPARE(zone->fancoil(), 3);

    // The advanced air conditioner takes a mode.
    auto* unit = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(22));
    // Device 22 is the demo project's advanced air conditioner, the one ringsOpenBesideTheirIcon
    // opens with MODE.
    QVERIFY(unit);
    // Mode 2 is what MODE_COOLING sets.
    m_controller->handleACAdvancedCommand2Button(Buttons::MODE_COOLING_BUTTON_ID, unit);
    QCOMPARE(unit->airConditionerMode(), 2);
    // Puts the unit back to Celsius before the test ends.
    setUnit(Corvane::Gadgets::Celsius);
}

// Starts the whole program in no-server mode on the demo project and opens its thermoregulation
// page. It returns the page only when the carousel reached page id -40, and nullptr when the
// window has no thermoregulation controller or the page did not open.
ThermoregulationController* tst_ThermoregulationController::openDemoProgram()
{
    // The stand-alone controller goes before the old window, and a new window builds its own
    // controllers.
    m_controller.reset();
    m_window.reset();
    // Settings are changed before the window is built, since MainWindow reads them as it starts.
    Settings::s_instance->setSupportTransparency(true);
    Settings::s_instance->setNoServer(true);
    Settings::guiProperties().setTempConfigFileName(QStringLiteral(DEMO_PROJECT));
    // Clears the loaded configuration so the new window loads the demo project named just above.
    Settings::clearConfiguration();
    m_window = std::make_unique<MainWindow>();
    ThermoregulationController* page = nullptr;
    // Keeps the last thermoregulation controller among the window's controllers; the window owns
    // it.
    for (Controllers::BaseController* controller : m_window->navigationController()->controllers())
        if (auto* thermo = qobject_cast<ThermoregulationController*>(controller))
            page = thermo;
    // Without a thermoregulation page the caller gets nullptr and fails its QVERIFY.
    if (!page)
        return nullptr;
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    // Home first, so the click on the page icon comes from the home list.
    navigation->notifyHomeButtonClicked();
    navigation->notifyNavigationIconClicked(
        NavigationIcon(Corvane::Gadgets::ThemeProvider::THERMOREGULATION_SYSTEM, QString(), -40), 0, false);
    // The page counts as open only when the carousel's current page is -40.
    return navigation->currentPageId() == -40 ? page : nullptr;
}

// Rows give each demo device and the range its simulated readings must stay in.
void tst_ThermoregulationController::simulatedTemperaturesInRange_data()
{
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // The demo project's devices read as a home's: rooms 15 to 28 degrees,
    // the external probe outdoors -15 to 38.
    QTest::newRow("99-zone zone") << 17 << 15.0 << 28.0;
    QTest::newRow("4-zone zone") << 19 << 15.0 << 28.0;
    QTest::newRow("external probe") << 20 << -15.0 << 38.0;
    QTest::newRow("probe") << 21 << 15.0 << 28.0;
}

// Over many refreshes the simulated gateway's readings stay in their ranges
// and every set-point within the device's bounds.
void tst_ThermoregulationController::simulatedTemperaturesInRange()
{
    // Runs 50 refreshes through the simulated gateway and checks the row's device and the air
    // conditioner 22 after each one.
    QFETCH(int, deviceId);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    std::unique_ptr<Corvane::Devices::Configuration> demo(
        Corvane::Devices::Serialization::XmlSerializer::read(QStringLiteral(DEMO_PROJECT)));
    QVERIFY(demo);
    // A fresh simulated gateway for each row, on the manual clock.
    PseudoDriver gateway(nullptr, &m_clock);
    m_controller->loadDevices(demo.get());
    ThermoregulationController::DriverMap drivers;
    for (const auto* device : m_controller->devices())
        drivers.insert(device->serverId(), &gateway);
    m_controller->setDrivers(drivers);
    gateway.registerListener(m_controller.get());
    const auto* device = static_cast<const ThermoregulationDevice*>(m_controller->getDeviceById(deviceId));
    QVERIFY(device);
    const auto* airConditioner = static_cast<const ThermoregulationDevice*>(m_controller->getDeviceById(22));
    QVERIFY(airConditioner);
    // Each refresh is answered at once, so the values are checked right after each call.
    for (int refresh = 0; refresh < 50; ++refresh) {
        m_controller->updateStatus(-1);
        QVERIFY2(device->temperature() >= lowest && device->temperature() <= highest,
                 qPrintable(QString::number(device->temperature())));
        QVERIFY(device->setpointTemperature() >= device->valueMinimum()
                && device->setpointTemperature() <= device->valueMaximum());
        // The air conditioner's set-point: 18..24 in whole degrees.
        QVERIFY2(airConditioner->setpointTemperature() >= 18 && airConditioner->setpointTemperature() <= 24,
                 qPrintable(QString::number(airConditioner->setpointTemperature())));
    }
    // The gateway lives on the stack, so the controller is taken off its listeners before the
    // gateway is destroyed.
    gateway.unregisterListener(m_controller.get());
}

// Changes the unit through the main window, as the settings dialog would, and checks that the
// change reaches the page the window built: the probe's text and the zone's upper bound follow the
// new unit.
void tst_ThermoregulationController::unitChangeReachesThePage()
{
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    // The demo program loads in no-server mode with every device known before anything is clicked.
    for (const auto* device : page->devices())
        QVERIFY2(device->isStatusKnown(), qPrintable(device->name()));
    QVERIFY(page->devices().size() >= 6);
    const auto* probe = static_cast<const ThermoregulationDevice*>(page->getDeviceById(21));
    QVERIFY(probe);

    // A copy of the old properties goes to the window's settingsChanged, which passes the change
    // on to its pages.
    const Corvane::Devices::GuiProperties previous = Settings::guiProperties();
    Settings::guiProperties().setTemperatureUnit(Corvane::Gadgets::Fahrenheit);
    m_window->settingsChanged(previous);
    // In tenths, as in Celsius.
    const double fahrenheit = ThermoregulationController::convertToFarenheit(probe->temperature());
    // Expects the probe's Fahrenheit value rounded to one decimal; QString::number drops a
    // trailing .0 just as the probe text does.
    QCOMPARE(page->deviceIcons().at(page->indexOfIcon(21)).text(), QString::number(std::round(fahrenheit * 10) / 10));
    QCOMPARE(page->deviceIcons().at(page->indexOfIcon(17)).maxValue(), 104.0);
    // Returns the unit to Celsius for the tests that follow; no settingsChanged call is made here.
    Settings::guiProperties().setTemperatureUnit(Corvane::Gadgets::Celsius);
}

// Rows open the zone's STATUS ring and the air conditioner's MODE ring from each of five carousel
// segments.
void tst_ThermoregulationController::ringsOpenBesideTheirIcon_data()
{
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<QString>("firstLevelButton");
    QTest::addColumn<int>("segment");
    // The demo project's living room zone and advanced air conditioner.
    for (int segment = 0; segment < 5; ++segment) {
        QTest::addRow("zone, segment %d", segment) << 17 << Buttons::STATUS_BUTTON_ID << segment;
        QTest::addRow("air conditioner, segment %d", segment) << 22 << Buttons::MODE_BUTTON_ID << segment;
    }
}

// A device's ring opens around its icon, and the second ring around the
// first ring's button, whatever the icon's segment and the gadget's size.
void tst_ThermoregulationController::ringsOpenBesideTheirIcon()
{
    // The icon is clicked at the row's segment, once at full size and once at 20 %, and each ring
    // must sit within 20 of where it belongs.
    QFETCH(int, deviceId);
    QFETCH(QString, firstLevelButton);
    QFETCH(int, segment);
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    Corvane::Gadgets::NavigationControl* navigation = m_window->navigationControl();
    const NavigationIcon icon = page->deviceIcons().at(page->indexOfIcon(deviceId));
    // 100 and 20 percent are the two gadget sizes tried.
    for (int percent : {100, 20}) {
        // Rescales the window before the click, so the rings are laid out for that size.
        m_window->setScale(percent, true);
        navigation->notifyNavigationIconClicked(icon, segment, false);
        QCOMPARE(navigation->commandControl1(), page->commandControl1());
        const Corvane::Gadgets::CommandControl& first = *page->commandControl1();
        // An empty result from RingPlacement::buttonsAwayFrom is the pass case; otherwise it lists
        // the buttons that are too far away, and the failure message shows them.
        QString away = RingPlacement::buttonsAwayFrom(*navigation, first,
                                                      RingPlacement::segmentCentre(*navigation, segment), 20);
        QVERIFY2(away.isEmpty(), qPrintable(QStringLiteral("%1%: %2").arg(percent).arg(away)));

        // The second ring must centre on the first ring's button that opened it, not on the icon.
        page->onCommand1ElementClick(ringButton(page->commandControl1(), firstLevelButton));
        QCOMPARE(navigation->commandControl2(), page->commandControl2());
        away = RingPlacement::buttonsAwayFrom(*navigation, *page->commandControl2(),
                                              RingPlacement::buttonCentre(first, firstLevelButton), 20);
        QVERIFY2(away.isEmpty(), qPrintable(QStringLiteral("%1%, second ring: %2").arg(percent).arg(away)));
        // Closes both rings, so the next size starts from a carousel with none open.
        page->clearCommandControls();
    }
}


// --- The user's paths on the demo program ----------------------------------

namespace {

// Ids from the demo project. COOL_24 is a command id inside the bedroom air conditioner's list,
// reached only after clicking that device, not a device id.
const int LIVING_ROOM_ZONE = 17;
const int BEDROOM_AIR_CONDITIONER = 23;
const int COOL_24 = 1;

// An icon counts as marked when its renderer's overlays include the theme's favourite-indicator
// renderer.
bool hasFavoriteIndicator(const NavigationIcon& icon)
{
    return icon.renderer().overlays().contains(
        Corvane::Gadgets::ThemeProvider::getRendererFor(Corvane::Gadgets::ThemeProvider::FAVORITE_INDICATOR));
}

// The ids of the icons, without the carousel's gap between the last and
// the first.
QList<int> idsOf(const QList<NavigationIcon>& icons)
{
    // Empty icons are left out, since the carousel pads its list with them.
    QList<int> ids;
    for (const NavigationIcon& icon : icons)
        if (!icon.isEmpty())
            ids.append(icon.id());
    return ids;
}

// The scenarios the simulated gateway ran.
QList<int> scenariosRun(const RecordingListener& listener)
{
    // Keeps, in order, the command number of every scenario-system message the listener heard;
    // e.g. one START on OFF gives {1}.
    QList<int> run;
    for (const Message& message : listener.messages)
        if (message.systemType() == Corvane::PravikDriver::PravikEnums::Scenarios)
            run.append(message.commandType());
    return run;
}

} // namespace

void tst_ThermoregulationController::showProgram()
{
    // Shows the window and moves it to a fixed place, so scene clicks land on a known layout.
    m_window->showTo();
    // The animations started by showing are finished, so the first click hits icons that have
    // settled.
    m_window->moveOnScreen(QPoint(200, 100));
    finishAnimations();
}

// The window's first driver as a simulated gateway; nullptr when there is no driver or the first
// is of another kind.
PseudoDriver* tst_ThermoregulationController::gateway() const
{
    const auto drivers = m_window->navigationController()->drivers();
    return drivers.isEmpty() ? nullptr : qobject_cast<PseudoDriver*>(drivers.first());
}

void tst_ThermoregulationController::finishAnimations() const
{
    // The icons of a new list come in when the old ones have faded out.
    carousel()->setSegmentIconsOpacity(0.0);
    // Setting the icons' opacity to 0 and back to 1 lets the fade of a new list run, so the loop
    // below can finish it.
    carousel()->setSegmentIconsOpacity(1.0);
    // Jumping each running carousel animation to its end finishes it at once, so tests never wait
    // on real time.
    for (QPropertyAnimation* animation : carousel()->findChildren<QPropertyAnimation*>())
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->duration());
}

void tst_ThermoregulationController::clickIcon(int id)
{
    // Turns at most once per icon on the carousel; past that the icon is not in the list and
    // turning further would only cycle.
    for (int turns = 0; CarouselLookup::segmentOf(carousel(), id) < 0 && turns < carousel()->icons().size();
         ++turns) {
        SceneInput::click(m_window.get(), carousel()->nextButton());
        // Waits until the turn ends, because the carousel must not be animating when the next
        // click or lookup comes.
        QTRY_VERIFY(!carousel()->isAnimating());
    }
    // Looked up again after turning, as the segment changes with each turn.
    const int segment = CarouselLookup::segmentOf(carousel(), id);
    QVERIFY2(segment >= 0, qPrintable(QStringLiteral("icon %1 not on the carousel").arg(id)));
    // A scene click on the icon's segment, the way a user selects it.
    SceneInput::click(m_window.get(), carousel()->segments().at(segment));
    finishAnimations();
}

// The icon dropped beyond the gadget: the carousel asks for a favourite,
// then for its own icons back.
FavoriteWindow* tst_ThermoregulationController::dragOut(ThermoregulationController* page, int iconId)
{
    // Counts favourites first, so a new window can be told apart from older ones.
    const int before = int(page->favorites().size());
    // The carousel's own signals stand in for the drag; the controller answers the request by
    // making a favourite window.
    Q_EMIT carousel()->requestShortcut(CarouselLookup::shownIcon(carousel(), iconId));
    Q_EMIT carousel()->requestOriginalIcons();
    // Returns the newest favourite, or nullptr when the request made none.
    return page->favorites().size() > before ? page->favorites().last() : nullptr;
}

ThermoregulationController* tst_ThermoregulationController::restartDemoProgram()
{
    // The old window and its page go together, while the settings folders on disk stay.
    m_window.reset();
    // User properties are set up again, as at a program start.
    Settings::initializeUserProperties();
    Settings::guiProperties().setTempConfigFileName(QStringLiteral(DEMO_PROJECT));
    Settings::clearConfiguration();
    // The new window loads the demo project and the saved favourites and names.
    m_window = std::make_unique<MainWindow>();
    // Unlike openDemoProgram, this only finds the page; the caller clicks its way there.
    for (Controllers::BaseController* controller : m_window->navigationController()->controllers())
        if (auto* thermo = qobject_cast<ThermoregulationController*>(controller))
            return thermo;
    return nullptr;
}

// The OFF command of the bedroom air conditioner is kept under id 0 by the
// project, the id that stands for a whole device: on the carousel it has an
// id of its own, the same each time, and runs, becomes a favourite and is
// marked as one like the other commands.
void tst_ThermoregulationController::offCommandIsAPartOfItsDevice()
{
    // Uses the demo program with the simulated gateway, and listens to the gateway to see which
    // scenarios run.
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    showProgram();
    RecordingListener listener;
    gateway()->registerListener(&listener);

    // The id the device class reserves for the OFF command.
    const int off = ThermoregulationDevice::OFF_COMMAND_SUB_ID;
    clickIcon(BEDROOM_AIR_CONDITIONER);
    QVERIFY(CarouselLookup::segmentOf(carousel(), off) >= 0);
    QCOMPARE(CarouselLookup::shownIcon(carousel(), off).tooltip(), QStringLiteral("Off"));
    // Back then in again: the OFF icon is found again under the same id, so the id is stable
    // across lists.
    QVERIFY(SceneInput::click(m_window.get(), carousel()->backSplitButton()));
    finishAnimations();
    clickIcon(BEDROOM_AIR_CONDITIONER);
    QVERIFY(CarouselLookup::segmentOf(carousel(), off) >= 0);

    // START on OFF runs the OFF scenario, 1, and nothing else.
    clickIcon(off);
    // Clicking OFF opens its command ring.
    QVERIFY(carousel()->commandControl1());
    QVERIFY(SceneInput::click(m_window.get(),
                              ringButton(carousel()->commandControl1(), Buttons::START_BUTTON_ID)));
    // Exactly one scenario ran, number 1, so START did not also run another command.
    QCOMPARE(scenariosRun(listener), QList<int>{1});

    // The favourite records the bedroom unit as device and OFF as sub-device, not the unit as a
    // whole.
    FavoriteWindow* favorite = dragOut(page, off);
    QVERIFY(favorite);
    QCOMPARE(favorite->deviceId(), BEDROOM_AIR_CONDITIONER);
    QCOMPARE(favorite->subDeviceId(), off);
    QCOMPARE(favorite->windowTitle(), QStringLiteral("Off"));
    // Only OFF is marked; COOL_24, without a favourite, is not.
    QVERIFY(hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), off)));
    QVERIFY(!hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), COOL_24)));
    // Unregistered before the listener on the stack goes away.
    gateway()->unregisterListener(&listener);
}

// Every list of icons the page shows marks the icons that have a favourite:
// on entry, below the air conditioner, after Back, and when the carousel
// asks for its icons back after a drag, which also undoes the order the
// drag left.
void tst_ThermoregulationController::favoriteIndicatorsOnEveryIconList()
{
    // Starts in the demo program, makes a favourite of the living-room zone, and checks the mark
    // on each list of icons the page shows.
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    showProgram();
    // The favourite is made before any shuffling, so its mark is checked on the restored list.
    QVERIFY(dragOut(page, LIVING_ROOM_ZONE));
    // The icons shuffled as a drag leaves them, then asked back.
    QList<NavigationIcon> shuffled = carousel()->icons();
    // A reversed order on the carousel, as a drag can leave it.
    std::reverse(shuffled.begin(), shuffled.end());
    // false sets the shuffled icons without the reorder path, so the page's own order stays
    // unchanged.
    carousel()->setIcons(shuffled, false);
    Q_EMIT carousel()->requestOriginalIcons();
    // Asking for the original icons restores the page's full list in its order, gaps left out.
    QCOMPARE(idsOf(carousel()->icons()), idsOf(page->deviceIcons().all()));
    QVERIFY(hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), LIVING_ROOM_ZONE)));

    // Home and back to the page.
    QVERIFY(SceneInput::click(m_window.get(), carousel()->homeButton()));
    finishAnimations();
    // Back on the thermoregulation page from the home list.
    clickIcon(Controllers::BaseController::TERMO_PAGE_ID);
    QCOMPARE(carousel()->currentPageId(), Controllers::BaseController::TERMO_PAGE_ID);
    QVERIFY(hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), LIVING_ROOM_ZONE)));
    QVERIFY(!hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), BEDROOM_AIR_CONDITIONER)));

    // A command of the air conditioner, then Back, then the commands again.
    clickIcon(BEDROOM_AIR_CONDITIONER);
    // Making COOL_24 a favourite marks it on the command list at once.
    QVERIFY(dragOut(page, COOL_24));
    QVERIFY(hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), COOL_24)));
    // Back rebuilds the device list, and the zone keeps its mark there.
    QVERIFY(SceneInput::click(m_window.get(), carousel()->backSplitButton()));
    finishAnimations();
    QVERIFY(hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), LIVING_ROOM_ZONE)));
    // Entering the commands again rebuilds that list; COOL_24 keeps its mark and OFF has none.
    clickIcon(BEDROOM_AIR_CONDITIONER);
    QVERIFY(hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), COOL_24)));
    QVERIFY(!hasFavoriteIndicator(CarouselLookup::shownIcon(carousel(), ThermoregulationDevice::OFF_COMMAND_SUB_ID)));
}

// Renames a command through the favourite's label or through the carousel's label, and expects the
// same result.
void tst_ThermoregulationController::renamedCommandKeepsItsName_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("onTheFavorite");
    // COOL_24 is renamed on its favourite's label.
    QTest::newRow("Cool, on its favourite's label") << COOL_24 << true;
    QTest::newRow("Off, on the carousel's label") << ThermoregulationDevice::OFF_COMMAND_SUB_ID << false;
}

// A command renamed on a label: its icon, its favourite's label and title
// take the name, and keep it over a restart.
void tst_ThermoregulationController::renamedCommandKeepsItsName()
{
    // Makes a favourite of the row's command, renames it in one place and checks the icon, the
    // favourite's title and label, then restarts the program and checks all three again.
    QFETCH(int, command);
    QFETCH(bool, onTheFavorite);
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    showProgram();
    clickIcon(BEDROOM_AIR_CONDITIONER);
    // The favourite is needed in both rows, since its title and label are checked either way.
    FavoriteWindow* favorite = dragOut(page, command);
    QVERIFY(favorite);
    const QString name = QStringLiteral("Summer night");
    // SceneInput::rename edits the label as a user would, on the favourite window or on the main
    // window.
    if (onTheFavorite) {
        QVERIFY(SceneInput::rename(favorite, favorite->favoriteControl()->label(), name));
    } else {
        // The command's segment gives the carousel label to rename.
        const int segment = CarouselLookup::segmentOf(carousel(), command);
        QVERIFY(segment >= 0);
        QVERIFY(SceneInput::rename(m_window.get(), carousel()->labels()->labelAt(segment), name));
    }
    // The tooltip of the carousel icon takes the new name whichever label was used.
    QCOMPARE(CarouselLookup::shownIcon(carousel(), command).tooltip(), name);
    QCOMPARE(favorite->windowTitle(), name);
    QCOMPARE(favorite->favoriteControl()->label()->text(), name);

    // After a restart the favourite, its sub-device and its name are all read back from the saved
    // settings.
    page = restartDemoProgram();
    QVERIFY(page);
    QCOMPARE(page->favorites().size(), 1);
    favorite = page->favorites().first();
    QCOMPARE(favorite->subDeviceId(), command);
    QCOMPARE(favorite->windowTitle(), name);
    QCOMPARE(favorite->favoriteControl()->label()->text(), name);
    showProgram();
    // The restarted program is not on the page yet, so both icons are clicked.
    clickIcon(Controllers::BaseController::TERMO_PAGE_ID);
    clickIcon(BEDROOM_AIR_CONDITIONER);
    QCOMPARE(CarouselLookup::shownIcon(carousel(), command).tooltip(), name);
}

// Rows: the device to open, the icon to click, and the first-ring button that opens the ring to
// close; an empty button means the command's own ring.
void tst_ThermoregulationController::escapeThenTheSameClick_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("button");
    // For the zone the ring closed by Escape is the second one, opened from STATUS.
    QTest::newRow("zone status ring") << LIVING_ROOM_ZONE << LIVING_ROOM_ZONE << Buttons::STATUS_BUTTON_ID;
    // For the command the icon is clicked inside the bedroom unit's list, and its first ring is
    // the one closed by Escape.
    QTest::newRow("air conditioner command") << BEDROOM_AIR_CONDITIONER << COOL_24 << QString();
}

// Escape closes the open ring; the first click on the same ring button, or
// the same command, opens it again.
void tst_ThermoregulationController::escapeThenTheSameClick()
{
    // Opens the ring, closes it with Escape, then expects the same click to open it again at once.
    QFETCH(int, device);
    QFETCH(int, icon);
    QFETCH(QString, button);
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    showProgram();
    // A command icon sits in its device's list, so the device is clicked first.
    if (device != icon)
        clickIcon(device);
    clickIcon(icon);
    // The same click for both opening and reopening; it returns the ring the row is about.
    auto openRing = [&] {
        if (!button.isEmpty())
            SceneInput::click(m_window.get(), ringButton(carousel()->commandControl1(), button));
        else
            clickIcon(icon);
        finishAnimations();
        return button.isEmpty() ? carousel()->commandControl1() : carousel()->commandControl2();
    };
    // The command's ring is already open from clicking its icon, while the zone's second ring
    // needs a button click.
    if (!button.isEmpty())
        QVERIFY(openRing());

    // Escape goes to the window as a key press, as a user would press it.
    SceneInput::pressKey(m_window.get(), Qt::Key_Escape);
    finishAnimations();
    // Only the row's ring must be closed; the zone's first ring may stay open.
    QVERIFY(button.isEmpty() ? !carousel()->commandControl1() : !carousel()->commandControl2());
    // The first click after Escape must open the ring again, not just count as a toggle.
    QVERIFY(openRing());
    // For the command row, START on the reopened ring must run its scenario.
    if (button.isEmpty()) {
        RecordingListener listener;
        gateway()->registerListener(&listener);
        QVERIFY(SceneInput::click(m_window.get(),
                                  ringButton(carousel()->commandControl1(), Buttons::START_BUTTON_ID)));
        // COOL_24's scenario is 2, run once.
        QCOMPARE(scenariosRun(listener), QList<int>{2});
        gateway()->unregisterListener(&listener);
    }
}

// Rows for the two ways the carousel closes a ring itself: a wheel step and dragging the icon out
// to a favourite.
void tst_ThermoregulationController::commandRingClosedByTheCarouselThenTheSameClick_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("wheel step") << QStringLiteral("wheel");
    QTest::newRow("dragged out to a favourite") << QStringLiteral("drag");
}

// The carousel closes an air conditioner command's ring by itself when it
// steps or lifts an icon: the first click on the same command opens the
// ring again, and its START runs the command.
void tst_ThermoregulationController::commandRingClosedByTheCarouselThenTheSameClick()
{
    // Opens COOL_24's ring, lets the carousel close it, then expects the next click on COOL_24 to
    // open it and START to run scenario 2.
    QFETCH(QString, closing);
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    showProgram();
    clickIcon(BEDROOM_AIR_CONDITIONER);
    clickIcon(COOL_24);
    // The ring is open before the carousel acts.
    QVERIFY(carousel()->commandControl1());

    // The wheel event goes to the view's viewport, where the window receives wheel input.
    QWidget* viewport = m_window->view()->viewport();
    // The carousel's centre in scene coordinates, used both as the wheel position and as the base
    // of the drag target.
    const QPointF centre = carousel()->mapToScene(carousel()->boundingRect().center());
    if (closing == QLatin1String("wheel")) {
        const QPoint at = SceneInput::viewportPoint(m_window.get(), centre);
        // A delta of -120 is one notch downwards, one step of the carousel.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    } else {
        // The drag starts at the centre of COOL_24's segment.
        const QPointF from = carousel()->mapToScene(
            carousel()->getSegmentCenter(CarouselLookup::segmentOf(carousel(), COOL_24)));
        // Two carousel heights below the centre lies outside the gadget, where a drop makes a
        // favourite.
        const QPointF outside = centre + QPointF(0, 2 * carousel()->boundingRect().height());
        // Builds a left-button scene mouse event at one point; the unique_ptr owns it until the
        // handler call ends.
        const auto event = [](QEvent::Type type, const QPointF& at) {
            auto made = std::make_unique<QGraphicsSceneMouseEvent>(type);
            made->setScenePos(at);
            made->setLastScenePos(at);
            made->setButton(Qt::LeftButton);
            made->setButtons(Qt::LeftButton);
            return made;
        };
        // Press-and-hold lifts the icon; the move and the release then carry it out.
        carousel()->handleMousePressAndHold(event(QEvent::GraphicsSceneMousePress, from).get());
        carousel()->handleMousePressAndMove(from, event(QEvent::GraphicsSceneMouseMove, outside).get(), nullptr);
        carousel()->handleMouseRelease(event(QEvent::GraphicsSceneMouseRelease, outside).get(), nullptr);
        // The drop out of the gadget made one favourite.
        QCOMPARE(page->favorites().size(), 1);
    }
    finishAnimations();
    // Stepping or lifting an icon closed the command's ring.
    QVERIFY(!carousel()->commandControl1());

    // The first click on the same command opens its ring again.
    clickIcon(COOL_24);
    QVERIFY(carousel()->commandControl1());
    RecordingListener listener;
    gateway()->registerListener(&listener);
    QVERIFY(SceneInput::click(m_window.get(), ringButton(carousel()->commandControl1(), Buttons::START_BUTTON_ID)));
    // START runs scenario 2, COOL_24's command.
    QCOMPARE(scenariosRun(listener), QList<int>{2});
    gateway()->unregisterListener(&listener);
}

// Rows name the themes by resource folder; the test function prefixes ":/" to load them.
void tst_ThermoregulationController::pageWithFavoritePictures_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("Talvera") << QStringLiteral("TalveraTheme");
    QTest::newRow("Corvane") << QStringLiteral("CorvaneTheme");
}

// With CORVANE_SHOTS_DIR set, pictures of the page and of the air
// conditioner's commands with favourites marked, in each built-in theme.
void tst_ThermoregulationController::pageWithFavoritePictures()
{
    // Renders the page and the air conditioner's commands with favourites marked, one PNG per
    // step, for each theme.
    QFETCH(QString, theme);
    // Without the folder variable set the row is skipped, so ordinary runs write no files.
    const QByteArray folder = qgetenv("CORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("pictures only with CORVANE_SHOTS_DIR");
    // The theme is switched before the program starts, so the window draws with it.
    SentrelFixture::useProgramTheme(QStringLiteral(":/") + theme);
    ThermoregulationController* page = openDemoProgram();
    QVERIFY(page);
    showProgram();
    // A favourite for the zone, so the page picture shows its mark.
    QVERIFY(dragOut(page, LIVING_ROOM_ZONE));
    // Renders the whole scene into an image and saves it as "<theme>-thermo-<step>.png" in the
    // folder.
    auto shoot = [&](const QString& step) {
        QGraphicsScene* scene = m_window->graphicsScene();
        // The scene's item bounds grown by 10 on each side, so nothing sits at the picture's edge.
        const QRectF area = scene->itemsBoundingRect().adjusted(-10, -10, 10, 10);
        QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        // A fixed fill first, as the premultiplied image starts with undefined pixels.
        image.fill(QColor(90, 110, 130));
        QPainter painter(&image);
        // The scene area is drawn onto the whole image from its top-left corner.
        scene->render(&painter, QRectF(QPointF(), area.size()), area);
        painter.end();
        const QDir output(QString::fromLocal8Bit(folder));
        // Creates the folder if missing; mkpath on "." makes the folder itself.
        output.mkpath(QStringLiteral("."));
        QVERIFY(image.save(output.filePath(theme + QStringLiteral("-thermo-") + step + QStringLiteral(".png"))));
    };
    finishAnimations();
    // The page is shot after the animations end, so icons are at full opacity.
    shoot(QStringLiteral("page"));
    clickIcon(BEDROOM_AIR_CONDITIONER);
    QVERIFY(dragOut(page, COOL_24));
    finishAnimations();
    shoot(QStringLiteral("commands"));
    // Back to the default theme for the tests that follow.
    SentrelFixture::useProgramTheme();
}

// Rows: whether the addressed zone sits on the general zone address, and whether it comes first in
// the target list.
void tst_ThermoregulationController::statusKnownPerDevice_data()
{
    QTest::addColumn<bool>("general");
    QTest::addColumn<bool>("addressedFirst");
    QTest::addColumn<bool>("known");
    // An addressed zone is made known whether it comes first or last.
    QTest::newRow("addressed zone first") << false << true << true;
    QTest::newRow("addressed zone last") << false << false << true;
    // On the general address the zone is made known in neither order.
    QTest::newRow("general zone address, its zone first") << true << true << false;
    QTest::newRow("general zone address, its zone last") << true << false << false;
}

// A reading that reaches two zones, one by its own address and one through
// another address form, makes known only the zone it is addressed to,
// whatever their order; the general zone address makes none known.
void tst_ThermoregulationController::statusKnownPerDevice()
{
    // Applies one zone command directly through ThermoregulationGatewayMessages to two targets, so
    // the order of the targets can be chosen.
    QFETCH(bool, general);
    QFETCH(bool, addressedFirst);
    QFETCH(bool, known);
    // The addressed zone has either a plain zone address or the general one, with no point.
    const DeviceAddress address = general ? DeviceAddress(DeviceAddress::ADDRESS_GEN, NONE, NONE, NONE)
                                          : DeviceAddress(1, 5, NONE, NONE);
    const int addressedId =
        add(new ThermoregulationDeviceProperties(0, 8003, address, QStringLiteral("Addressed")))->id();
    ThermoregulationDevice* other = add(zone99(1, 6));
    auto* addressed = static_cast<ThermoregulationDevice*>(m_controller->getDeviceById(addressedId));
    // QList's deduction from the braces gives a list of zone pointers.
    const QList<ThermoregulationDevice*> targets =
        addressedFirst ? QList { addressed, other } : QList { other, addressed };
    // The message goes to the addressed zone's own address in Compare form.
    const Message message = Message::createZoneCommandMessage(own(addressed, Address::Compare), 400302);
    // A temporary helper on the controller applies the message to exactly the listed targets.
    Controllers::ThermoregulationGatewayMessages(*m_controller)
        .applyTo(targets, Corvane::PravikDriver::UserMessages::TemperatureMessage(message));
    // Both targets take the status value 1, whichever address form reached them.
    QCOMPARE(addressed->zoneStatus(), 1);
    QCOMPARE(other->zoneStatus(), 1);
    // Known only when the zone was reached by its own specific address; the other zone never
    // becomes known.
    QCOMPARE(addressed->isStatusKnown(), known);
    QVERIFY(!other->isStatusKnown());
}

// QTEST_MAIN builds the application object and runs the tests; the moc file is included here
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ThermoregulationController)
#include "tst_thermoregulationcontroller.moc"
