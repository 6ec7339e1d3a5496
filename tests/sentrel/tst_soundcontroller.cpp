// The sound page: volume and its slider echo, tuner frequencies and the
// amplifiers' info texts, which source each area plays, the general
// amplifier, renamed sources, a project switch, gateway values out of range,
// and the page on the demo project in no-server mode.
#include "home/NavigationController.h"
#include "pages/sound/SoundController.h"
#include "CarouselLookup.h"
#include "LogCapture.h"
#include "app/MainWindow.h"
#include "RecordingOpenDriver.h"
#include "SceneInput.h"
#include "SentrelFixture.h"
#include "time/ManualClock.h"
#include "simulation/PseudoDriver.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgContentButton.h"
#include "dropdown/SvgDropDown.h"
#include "label/Label.h"
#include "devices/AmplifierDevice.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/SoundSourceDevice.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/UserDeviceSettings.h"
#include "devices/WebServerDeviceProperties.h"
#include "models/DropDownItemModel.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "slider/SvgSliderControl.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/SoundMessage.h"
#include "theme/RendererContainer.h"

#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Devices::AmplifierDevice;
using Corvane::Devices::DeviceAddress;
using Corvane::Devices::ItemKey;
using Corvane::Devices::SoundSourceDevice;
using Corvane::Gadgets::CommandControl;
using Corvane::Gadgets::Models::DropDownItemModel;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;
using Corvane::PravikDriver::UserMessages::SoundMessage;
using Corvane::Time::Clock;
using Corvane::Time::ManualClock;
namespace Codes = Corvane::PravikDriver::PravikCodes;
namespace Enums = Corvane::PravikDriver::PravikEnums;

// Qt Test suite for the sound page controller, declaring Message as a metatype so it and
// QList<Message> can serve as data columns. Most tests build a small project of sound sources and
// amplifiers under one web-server gateway, load it into a SoundController wired to a
// RecordingOpenDriver, and feed gateway messages through receive(). They then check the recorded
// requests, the amplifier icons and the device state. The remaining tests start a whole MainWindow
// on the demo project in no-server mode, with a ManualClock as program clock, and drive the
// carousel, labels and drop-downs as a user would. init() gives every test a fresh fixture, clock,
// project and controller, and build() must run after the devices are added.
Q_DECLARE_METATYPE(Corvane::PravikDriver::Message)

namespace {

// Fills the unused parts of a DeviceAddress: sources here use only the first part, room amplifiers
// the first two, and the general amplifier only ADDRESS_GEN.
const int NONE = DeviceAddress::EMPTY_INT_VALUE;
// Device type codes handed to the property constructors; the rows show TUNER and TRACK_PLAYER
// getting different info texts and different previous/next requests.
const int TUNER = 23001;
const int TRACK_PLAYER = 23002;
const int AMPLIFIER = 23003;

// Demo project devices.
const int LIVING_ROOM_AMPLIFIER = 30;
const int KITCHEN_AMPLIFIER = 31;
const int ALL_AMPLIFIERS = 32;
const int RADIO = 27;
const int CD_PLAYER = 28;

// Builds a report as the gateway sends it: the dimension names the reported quantity and values
// carries its numbers, for example {1, 9850} for a tuner frequency.
Message value(const QString& address, int dimension, const QList<int>& values)
{
    return Message(Enums::DimensionValue, Enums::Sound, address, 0, dimension, values, 0);
}

// Builds a gateway command; values stay empty for SOURCE_OFF and SOURCE_ON_IN_ALL_AREAS, while
// SOURCE_ON_IN_AREA carries the source number and then the area.
Message command(const QString& address, int code, const QList<int>& values = {})
{
    return Message(Enums::Command, Enums::Sound, address, code, 0, values, 0);
}

// expected is a copy, so taking over the sent message's priority makes the comparison ignore
// priority without touching the caller's message.
bool isRequest(const Message& sent, Message expected)
{
    expected.setPriority(sent.priority());
    return sent == expected;
}

// Collects the area numbers (key subId) on one gateway whose active source number equals source,
// for example keys (gateway, 1) and (gateway, 3) holding 3 give {1, 3}.
QList<int> areasOf(const QHash<ItemKey, int>& active, int gateway, int source)
{
    QList<int> areas;
    for (auto it = active.cbegin(); it != active.cend(); ++it)
        if (it.key().id() == gateway && it.value() == source)
            areas.append(it.key().subId());
    // QHash iteration order is unspecified, so the list is sorted before it is compared with the
    // expected areas.
    std::sort(areas.begin(), areas.end());
    return areas;
}

// Returns the first of the navigation's controllers that qobject_cast accepts as T, or nullptr
// when there is none; window tests use it to reach the window's own SoundController.
template<typename T>
T* controllerOf(NavigationController* navigation)
{
    for (BaseController* controller : navigation->controllers())
        if (auto* found = qobject_cast<T*>(controller))
            return found;
    return nullptr;
}

} // namespace

// Unit tests talk to m_controller directly, while window tests go through m_window and the
// controller it built; init() and cleanup() give each test function, and each data row, fresh
// state.
class tst_SoundController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void volumeEcho_data();
    void volumeEcho();
    void frequencyString_data();
    void frequencyString();
    void sourceInfo_data();
    void sourceInfo();
    void areaBookkeeping_data();
    void areaBookkeeping();
    void buttonsPerAmplifier();
    void sourceChoiceReachesAreas_data();
    void sourceChoiceReachesAreas();
    void previousAndNext_data();
    void previousAndNext();
    void renamedSourceIsShownAndKept();
    void projectSwitchForgetsTheGateways();
    void oldModelsOutliveTheSwitch();
    void gatewayValuesOutOfRange_data();
    void gatewayValuesOutOfRange();
    void demoProjectWithoutAServer();
    void roomsShowTheSourcesTheSystemPlays_data();
    void roomsShowTheSourcesTheSystemPlays();
    void valueTextsClearTheLabels_data();
    void valueTextsClearTheLabels();
    void renderPage();
    void sourcesOpenAtTheWayHome();

private:
    // The rows call type 0 a basic gateway and type 1 an all-areas gateway.
    void build(int soundSystemType = 0);
    int addSource(int type, int number, const QString& name);
    int addAmplifier(const DeviceAddress& address, const QString& name);
    void receive(const Message& message);
    // Looks the icon up through its index; indexOfIcon gives -1 for ids without an icon, such as
    // sources.
    NavigationIcon icon(int id) const;
    // The dynamic_cast yields nullptr when the id belongs to a device of another kind.
    AmplifierDevice* amplifier(int id) const;
    SoundSourceDevice* source(int id) const;

    // Window-based journey on the demo project.
    void start(const QString& theme = QStringLiteral(":/TalveraTheme"),
               const QString& project = QStringLiteral(DEMO_PROJECT));
    // The demo project on a basic sound system.
    QString writeBasicSystemDemo() const;
    void openSoundPage();
    // The source chosen in the amplifier's drop-down under its label.
    void chooseSource(int amplifierId, int sourceId);
    void finishFades();
    int segmentOf(int id) const;
    NavigationIcon shownIcon(int id) const;

    // Owns the temporary data path that writeBasicSystemDemo writes into.
    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<Corvane::Devices::Configuration> m_project;
    std::unique_ptr<SoundController> m_controller;
    // Installed as the program clock, so the go-home timeout only passes when a test advances it.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<MainWindow> m_window;
    // Records every request the controller sends, so tests read m_driver.sent in send order.
    RecordingOpenDriver m_driver;
    // Id of the web-server device added in init(); every source and amplifier hangs under it, and
    // build() maps it to m_driver.
    int m_gateway = 0;
};

void tst_SoundController::initTestCase()
{
    // Runs once before any test; start() picks a theme again for each window.
    SentrelFixture::useProgramTheme();
}

void tst_SoundController::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    m_clock = std::make_unique<ManualClock>();
    // Installed before the controller and window exist, so they see the manual clock from the
    // start.
    Clock::setProgramClock(m_clock.get());
    m_project.reset(Corvane::Devices::Configuration::empty());
    // The gateway comes first because addSource and addAmplifier attach their devices to its id.
    m_gateway = m_project->addDevice(new Corvane::Devices::WebServerDeviceProperties(0));
    m_controller = std::make_unique<SoundController>(nullptr);
    m_driver.clearSent();
    // The recording driver is told its monitor is connected before the controller is given it in
    // build().
    m_driver.setMonitorConnected(true);
}

void tst_SoundController::cleanup()
{
    // The window goes first, then the controller and project; the program clock is unset before
    // the ManualClock is destroyed so it never points at a deleted clock.
    m_window.reset();
    m_controller.reset();
    m_project.reset();
    Clock::setProgramClock(nullptr);
    m_clock.reset();
    m_fixture.reset();
}

int tst_SoundController::addSource(int type, int number, const QString& name)
{
    // The source's number is the first address part; the rows address a source of number n as
    // "5#2#n" and pass n as the first value of SOURCE_ON_IN_AREA.
    return m_project->addDevice(m_gateway, new Corvane::Devices::SoundSourceDeviceProperties(
                                               0, type, DeviceAddress(number, NONE, NONE, NONE), name));
}

int tst_SoundController::addAmplifier(const DeviceAddress& address, const QString& name)
{
    // Every amplifier gets the AMPLIFIER type; the address decides whether it is a room amplifier
    // or the general one (ADDRESS_GEN).
    return m_project->addDevice(m_gateway,
                                new Corvane::Devices::AmplifierDeviceProperties(0, AMPLIFIER, address, name));
}

// Loads the project as a project switch does, then the settings.
void tst_SoundController::build(int soundSystemType)
{
    // The sound system type is set on the project before loading, so the controller reads it with
    // the devices.
    m_project->setSoundSystemType(soundSystemType, m_gateway);
    m_controller->loadDevices(m_project.get());
    // Drivers are keyed by gateway id; requests for devices of m_gateway go to m_driver.
    m_controller->setDrivers({{m_gateway, &m_driver}});
    m_controller->settingsLoaded();
    m_controller->updateStatus(-1);
    // Drops whatever loading and the status update sent, so each test counts only the requests of
    // its own steps.
    m_driver.clearSent();
}

void tst_SoundController::receive(const Message& message)
{
    // Calls the controller directly, bypassing the driver's listener list; gatewayValuesOutOfRange
    // uses the driver's delivery path instead.
    m_controller->soundMessageReceived(&m_driver, SoundMessage(message), message, true);
}

NavigationIcon tst_SoundController::icon(int id) const
{
    return m_controller->getIconByIndex(m_controller->indexOfIcon(id));
}

AmplifierDevice* tst_SoundController::amplifier(int id) const
{
    return dynamic_cast<AmplifierDevice*>(m_controller->getDeviceById(id));
}

SoundSourceDevice* tst_SoundController::source(int id) const
{
    return dynamic_cast<SoundSourceDevice*>(m_controller->getDeviceById(id));
}

void tst_SoundController::volumeEcho_data()
{
    // slider is the percentage passed to setDeviceLevel, reported the volume the gateway echoes,
    // sent the volume expected in the request and shown the icon value afterwards, on a 0 to 31
    // volume scale.
    QTest::addColumn<double>("slider");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("sent");
    QTest::addColumn<double>("shown");
    // A slider of -1 means the user never moved it; a report of -1 none.
    QTest::newRow("50 sends 16 and stays at 50") << 50.0 << -1 << 16 << 50.0;
    // The echo equals what was sent, so the icon stays at the user's 50 instead of 16 / 31 × 100 ≈
    // 51.6.
    QTest::newRow("the gateway's 16 keeps 50") << 50.0 << 16 << 16 << 50.0;
    // A different echo replaces the slider value: 20 / 31 × 100 ≈ 64.52.
    QTest::newRow("another volume moves it") << 50.0 << 20 << 16 << 20.0 / 31.0 * 100.0;
    QTest::newRow("full") << 100.0 << -1 << 31 << 100.0;
    QTest::newRow("zero set by the user") << 0.0 << -1 << 0 << 0.0;
    // With no slider value, a report of 0 leaves the shown value at -1, while 31 shows 100.
    QTest::newRow("never set, volume 0") << -1.0 << 0 << -1 << -1.0;
    QTest::newRow("never set, volume 31") << -1.0 << 31 << -1 << 100.0;
}

void tst_SoundController::volumeEcho()
{
    QFETCH(double, slider);
    QFETCH(int, reported);
    QFETCH(int, sent);
    QFETCH(double, shown);
    const int id = addAmplifier(DeviceAddress(1, 1, NONE, NONE), QStringLiteral("Living"));
    build();
    // Only rows with a slider value make the controller send a request.
    if (slider >= 0)
        m_controller->setDeviceLevel(id, slider);
    if (sent >= 0) {
        QCOMPARE(m_driver.sent.size(), 1);
        QVERIFY(isRequest(m_driver.sent.first(), SoundMessage::createSetVolumeMessage(QStringLiteral("3#1#1"), sent)));
        // The amplifier's stored volume is updated at once, before any echo arrives.
        QCOMPARE(amplifier(id)->volume(), sent);
    }
    if (reported >= 0)
        receive(value(QStringLiteral("3#1#1"), Codes::AMPLIFIER_VOLUME, {reported}));
    // Compared with a tolerance because the shown value comes from a division, as in 20 / 31 ×
    // 100.
    QVERIFY(qAbs(icon(id).value() - shown) < 1e-9);
}

void tst_SoundController::frequencyString_data()
{
    // frequency is the raw reported value, band the reported band number, and locale empty for the
    // C locale.
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    // 9850 read in tens of kHz is 98 500 kHz, shown in MHz as 98.5.
    QTest::newRow("FM") << 9850 << 1 << "98.5 FM" << QString();
    // MW and LW stay in kHz: 100 × 10 = 1000 and 15 × 10 = 150.
    QTest::newRow("MW") << 100 << 3 << "1000 MW" << QString();
    QTest::newRow("LW") << 15 << 2 << "150 LW" << QString();
    // 1205 × 10 = 12 050 kHz is 12.05 MHz, shown as 12.1.
    QTest::newRow("SW in MHz") << 1205 << 4 << "12.1 SW" << QString();
    // An unknown band keeps the kHz value 98 500 and is still labelled FM.
    QTest::newRow("unknown band reads as kHz FM") << 9850 << 7 << "98500 FM" << QString();
    QTest::newRow("rounded to one decimal") << 8763 << 1 << "87.6 FM" << QString();
    // 2 000 000 000 × 10 kHz is 2e13 Hz, more than 32 bits hold; the MHz value 2e7 is printed in
    // exponent form.
    QTest::newRow("beyond 32 bits of Hz") << 2000000000 << 1 << "2e+07 FM" << QString();
    // -1 means no frequency was reported, which gives an empty string.
    QTest::newRow("not reported") << -1 << 1 << "" << QString();
    // In the language's numbers, as one word.
    QTest::newRow("German FM") << 9850 << 1 << "98,5 FM" << "de_DE";
    // Expects the ar_SA locale's own digits and decimal separator for 98.5.
    QTest::newRow("Arabic FM") << 9850 << 1 << QString::fromUtf8("\u0669\u0668\u066b\u0665 FM") << "ar_SA";
    QTest::newRow("English MW ungrouped") << 100 << 3 << "1000 MW" << "en_US";
}

void tst_SoundController::frequencyString()
{
    QFETCH(int, frequency);
    QFETCH(int, band);
    QFETCH(QString, text);
    QFETCH(QString, locale);
    // Sets the default locale that the frequency string is formatted with.
    QLocale::setDefault(locale.isEmpty() ? QLocale::c() : QLocale(locale));
    // Resets the default locale to C even when QCOMPARE returns early, so a failed row cannot
    // change the locale of later rows.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    QCOMPARE(SoundController::getFrequencyString(frequency, band), text);
}

void tst_SoundController::sourceInfo_data()
{
    // type is the source's device type, messages are the reports fed after it starts playing, and
    // info is the expected text.
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<Message>>("messages");
    QTest::addColumn<QString>("info");
    const QString at = QStringLiteral("5#2#1");
    // An RDS name of three spaces counts as blank, so the frequency is shown instead.
    const QList<int> blanks{' ', ' ', ' '};
    QTest::newRow("tuner with its frequency")
        << TUNER << QList<Message>{value(at, Codes::SOURCE_FREQUENCY, {1, 9850})} << "Src - 98.5 FM";
    QTest::newRow("blank RDS shows the frequency")
        << TUNER << QList<Message>{value(at, Codes::SOURCE_FREQUENCY, {1, 9850}), value(at, Codes::SOURCE_RDS, blanks)}
        << "Src - 98.5 FM";
    QTest::newRow("RDS wins") << TUNER
                              << QList<Message>{value(at, Codes::SOURCE_FREQUENCY, {1, 9850}),
                                                value(at, Codes::SOURCE_RDS, {'J', 'a', 'z', 'z'})}
                              << "Src - Jazz";
    QTest::newRow("tuner, nothing reported") << TUNER << QList<Message>{} << "Src";
    QTest::newRow("track") << TRACK_PLAYER << QList<Message>{value(at, Codes::SOURCE_STATION_OR_TRACK, {7})}
                           << "Src - track #7";
    QTest::newRow("track not reported") << TRACK_PLAYER << QList<Message>{} << "Src";
    // A station or track number reported for a tuner adds nothing; only a track player shows
    // "track #n".
    QTest::newRow("station number is not a track")
        << TUNER << QList<Message>{value(at, Codes::SOURCE_STATION_OR_TRACK, {7})} << "Src";
}

void tst_SoundController::sourceInfo()
{
    QFETCH(int, type);
    QFETCH(QList<Message>, messages);
    QFETCH(QString, info);
    const int sourceId = addSource(type, 1, QStringLiteral("Src"));
    const int amplifierId = addAmplifier(DeviceAddress(2, 1, NONE, NONE), QStringLiteral("Kitchen"));
    build();
    // Before any source plays in its area, the amplifier's drop-down asks for a source.
    QCOMPARE(icon(amplifierId).dropDownModel().text(), QStringLiteral("Select sound source"));
    // The source plays in area 2, the amplifier's.
    receive(command(QStringLiteral("5#2#1"), Codes::SOURCE_ON_IN_AREA, {1, 2}));
    for (const Message& message : messages)
        receive(message);
    bool hasInfo = false;
    QString text;
    // The static helper builds the info text from the stored source state alone; the amplifier's
    // drop-down must show the same text.
    SoundController::deviceInfoFromSource(source(sourceId), hasInfo, text);
    QVERIFY(hasInfo);
    QCOMPARE(text, info);
    QCOMPARE(icon(amplifierId).dropDownModel().text(), info);
    // The icon offers the extended info only while a source plays in its area.
    QVERIFY(icon(amplifierId).supportsExtendedInfo());
    // Switched off, the amplifier asks for a source again.
    receive(command(QStringLiteral("5#2#1"), Codes::SOURCE_OFF));
    // SOURCE_OFF takes the source out of area 2, so the drop-down reverts to its prompt.
    QCOMPARE(icon(amplifierId).dropDownModel().text(), QStringLiteral("Select sound source"));
}

void tst_SoundController::areaBookkeeping_data()
{
    // soundSystemType 0 is a basic gateway and 1 an all-areas gateway; areas are the areas where
    // source 3 is expected to be active.
    QTest::addColumn<int>("soundSystemType");
    QTest::addColumn<Message>("message");
    QTest::addColumn<QList<int>>("areas");
    const QString at = QStringLiteral("5#2#3");
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8};
    // On a basic gateway area 0 stands for areas 1 to 4.
    QTest::newRow("area 0 reaches 1 to 4") << 0 << command(at, Codes::SOURCE_ON_IN_AREA, {3, 0})
                                           << QList<int>{1, 2, 3, 4};
    QTest::newRow("area 3, all-areas gateway") << 1 << command(at, Codes::SOURCE_ON_IN_AREA, {3, 3})
                                               << QList<int>{3};
    // A basic gateway plays one source in every area, so any area switch marks all eight.
    QTest::newRow("area 3, basic gateway") << 0 << command(at, Codes::SOURCE_ON_IN_AREA, {3, 3}) << all;
    // Each list index whose flag is 1 is an active area: {0, 1, 0, 1, 0} gives areas 1 and 3.
    QTest::newRow("area list") << 1 << value(at, Codes::ACTIVE_SOURCES_EIGHT_AREAS, {0, 1, 0, 1, 0})
                               << QList<int>{1, 3};
    // Index 0 of the list counts too, so a flag in the first entry marks area 0.
    QTest::newRow("area list entry 0") << 1 << value(at, Codes::ACTIVE_SOURCES_FOUR_AREAS, {1}) << QList<int>{0};
    QTest::newRow("all areas, basic gateway") << 0 << command(at, Codes::SOURCE_ON_IN_ALL_AREAS) << all;
    // On an all-areas gateway the all-areas command marks no single area.
    QTest::newRow("all areas, all-areas gateway") << 1 << command(at, Codes::SOURCE_ON_IN_ALL_AREAS)
                                                  << QList<int>{};
    // A message that names no area leaves the areas alone but still makes the source's status
    // known.
    QTest::newRow("volume message names no area") << 0 << value(at, Codes::AMPLIFIER_VOLUME, {3}) << QList<int>{};
}

void tst_SoundController::areaBookkeeping()
{
    QFETCH(int, soundSystemType);
    QFETCH(Message, message);
    QFETCH(QList<int>, areas);
    const int sourceId = addSource(TRACK_PLAYER, 3, QStringLiteral("CD"));
    build(soundSystemType);
    receive(message);
    // Reads the controller's active-source table rather than the icons, since the project has no
    // amplifier here.
    QCOMPARE(areasOf(m_controller->activeSources(), m_gateway, 3), areas);
    // Every row, including the volume one, must make the source's status known.
    QVERIFY(source(sourceId)->isStatusKnown());
}

void tst_SoundController::buttonsPerAmplifier()
{
    const int room = addAmplifier(DeviceAddress(1, 1, NONE, NONE), QStringLiteral("Room"));
    const int general = addAmplifier(DeviceAddress(DeviceAddress::ADDRESS_GEN, NONE, NONE, NONE), QStringLiteral("All"));
    const int sourceId = addSource(TUNER, 1, QStringLiteral("Radio"));
    build();
    // Reduces a button list to its ids so the whole order can be compared in one QCOMPARE.
    const auto ids = [](const QList<CommandControl::ButtonData>& buttons) {
        QStringList list;
        for (const auto& button : buttons)
            list.append(button.buttonId);
        return list;
    };
    // A room amplifier has four buttons; the general one has only ON and OFF.
    QCOMPARE(ids(SoundController::getDeviceButtons(amplifier(room))), (QStringList{"ON", "OFF", "PREV", "NEXT"}));
    QCOMPARE(ids(SoundController::getDeviceButtons(amplifier(general))), (QStringList{"ON", "OFF"}));
    // Only amplifiers have icons; the general one is drawn as a group.
    QCOMPARE(m_controller->deviceIcons().count(), 2);
    QCOMPARE(m_controller->indexOfIcon(sourceId), -1);
    QCOMPARE(icon(general).renderer().main()->name(), QStringLiteral("amplifier_group"));
    QCOMPARE(icon(room).renderer().main()->name(), QStringLiteral("amplifier"));

    // Of these four calls only the first two may send: "START" is no known button and a null
    // device is ignored.
    m_controller->handleButtonById(amplifier(general), SoundController::ON_BUTTON_ID);
    m_controller->handleButtonById(amplifier(room), SoundController::OFF_BUTTON_ID);
    m_controller->handleButtonById(amplifier(room), QStringLiteral("START"));
    m_controller->handleButtonById(nullptr, SoundController::ON_BUTTON_ID);
    QCOMPARE(m_driver.sent.size(), 2);
    // The general amplifier is switched at its own address, "5#0", unlike the room amplifier's
    // "3#1#1".
    QVERIFY(isRequest(m_driver.sent.at(0), SoundMessage::createSwitchAmplifierMessage(QStringLiteral("5#0"), true, 0)));
    QVERIFY(isRequest(m_driver.sent.at(1),
                      SoundMessage::createSwitchAmplifierMessage(QStringLiteral("3#1#1"), false, 1)));
    // The state follows the gateway.
    QCOMPARE(icon(room).state(), NavigationIcon::Uninitialized);
    // The first value decides the state: 0 gives Inactive and 1 gives Normal.
    receive(value(QStringLiteral("3#1#1"), Codes::AMPLIFIER_STATE, {0, 4}));
    QCOMPARE(icon(room).state(), NavigationIcon::Inactive);
    receive(value(QStringLiteral("3#1#1"), Codes::AMPLIFIER_STATE, {1, 4}));
    QCOMPARE(icon(room).state(), NavigationIcon::Normal);
}

void tst_SoundController::sourceChoiceReachesAreas_data()
{
    QTest::addColumn<int>("soundSystemType");
    QTest::addColumn<bool>("general");
    QTest::addColumn<QList<int>>("areas");
    // Each row lists the areas that must receive a set-area-source request, in send order.
    QTest::newRow("general, all-areas gateway") << 1 << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // On a basic gateway the general amplifier sends one request for area 0.
    QTest::newRow("general, basic gateway") << 0 << true << QList<int>{0};
    // A room amplifier at (5, 2) sets the source only for its own area, 5.
    QTest::newRow("room amplifier") << 1 << false << QList<int>{5};
}

void tst_SoundController::sourceChoiceReachesAreas()
{
    QFETCH(int, soundSystemType);
    QFETCH(bool, general);
    QFETCH(QList<int>, areas);
    const int id = general ? addAmplifier(DeviceAddress(DeviceAddress::ADDRESS_GEN, NONE, NONE, NONE), "All")
                           : addAmplifier(DeviceAddress(5, 2, NONE, NONE), QStringLiteral("Room"));
    addSource(TUNER, 2, QStringLiteral("Radio"));
    build(soundSystemType);
    // Chooses source number 2, the tuner added above.
    m_controller->setAmplifierSource(amplifier(id), 2);
    // One request per area, so the counts must match before the requests are compared one by one.
    QCOMPARE(m_driver.sent.size(), areas.size());
    for (int i = 0; i < areas.size(); ++i) {
        // Each request's address is built from its area number, "4#" followed by the area.
        const QString address = areas.at(i) == 0 ? QStringLiteral("4#0") : QStringLiteral("4#%1").arg(areas.at(i));
        QVERIFY2(isRequest(m_driver.sent.at(i), SoundMessage::createSetAreaSourceMessage(address, areas.at(i), 2)),
                 qPrintable(m_driver.sent.at(i).address()));
    }
}

void tst_SoundController::previousAndNext_data()
{
    // playing is the number of the source active in area 3 (0 for none), and expected is an empty
    // Message when nothing may be sent.
    QTest::addColumn<int>("playing");
    QTest::addColumn<bool>("general");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Message>("expected");
    QTest::newRow("tuner, next") << 1 << false << "NEXT" << SoundMessage::createNextStationMessage("2#1");
    QTest::newRow("tuner, previous") << 1 << false << "PREV" << SoundMessage::createPrevStationMessage("2#1");
    QTest::newRow("player, next") << 2 << false << "NEXT" << SoundMessage::createNextTrackMessage("2#2");
    QTest::newRow("player, previous") << 2 << false << "PREV" << SoundMessage::createPrevTrackMessage("2#2");
    // The general amplifier sends next track to "6" even with nothing playing.
    QTest::newRow("general") << 0 << true << "NEXT" << SoundMessage::createNextTrackMessage("6");
    // With no source active in the amplifier's area, the button sends nothing.
    QTest::newRow("nothing playing") << 0 << false << "NEXT" << Message();
    // Source number 7 is active but no project source has it, so nothing is sent.
    QTest::newRow("a source of no project") << 7 << false << "NEXT" << Message();
}

void tst_SoundController::previousAndNext()
{
    QFETCH(int, playing);
    QFETCH(bool, general);
    QFETCH(QString, button);
    QFETCH(Message, expected);
    addSource(TUNER, 1, QStringLiteral("Radio"));
    addSource(TRACK_PLAYER, 2, QStringLiteral("CD"));
    const int id = general ? addAmplifier(DeviceAddress(DeviceAddress::ADDRESS_GEN, NONE, NONE, NONE), "All")
                           : addAmplifier(DeviceAddress(3, 1, NONE, NONE), QStringLiteral("Room"));
    build(1);
    // Only rows with a source number mark area 3, the room amplifier's area, as active.
    if (playing > 0) {
        // Area 3 plays the source; only then does the button reach it.
        QList<int> flags(9, 0);
        flags[3] = 1;
        m_controller->soundMessageReceived(&m_driver,
                                           SoundMessage(value(QStringLiteral("5#2#%1").arg(playing),
                                                              Codes::ACTIVE_SOURCES_EIGHT_AREAS, flags)),
                                           Message(), true);
    }
    // The request kind follows the active source's type: station messages for the tuner, track
    // messages for the track player.
    m_controller->handleButtonById(amplifier(id), button);
    QCOMPARE(m_driver.sent.size(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty())
        QVERIFY(isRequest(m_driver.sent.first(), expected));
}

void tst_SoundController::renamedSourceIsShownAndKept()
{
    const int sourceId = addSource(TRACK_PLAYER, 1, QStringLiteral("CD"));
    const int amplifierId = addAmplifier(DeviceAddress(1, 1, NONE, NONE), QStringLiteral("Room"));
    build();
    receive(command(QStringLiteral("5#2#1"), Codes::SOURCE_ON_IN_AREA, {1, 1}));
    // One source gives one model, and the amplifier's drop-down shows exactly the controller's
    // list.
    QCOMPARE(m_controller->sourceModels().size(), 1);
    QCOMPARE(m_controller->getSoundSourceModelsForDevice(amplifierId), m_controller->sourceModels());
    QCOMPARE(icon(amplifierId).dropDownModel().itemsModels(), m_controller->sourceModels());

    // Setting the model's text renames the source itself, and the drop-down shows the new name.
    m_controller->sourceModels().first()->setText(QStringLiteral("Vinyl"));
    QCOMPARE(source(sourceId)->name(), QStringLiteral("Vinyl"));
    QCOMPARE(icon(amplifierId).dropDownModel().text(), QStringLiteral("Vinyl"));

    // The user settings carry the name over a reload.
    Corvane::Devices::UserDeviceSettings settings;
    // The rename is written into the user settings under the sound page.
    m_controller->fillSettingsForDevice(settings, BaseController::SOUND_PAGE_ID, source(sourceId));
    QCOMPARE(settings.itemName(sourceId), QStringLiteral("Vinyl"));
    // Reloading the devices brings back the project's name, "CD".
    m_controller->loadDevices(m_project.get());
    QCOMPARE(source(sourceId)->name(), QStringLiteral("CD"));
    // Loading the settings for the source renames it again, as after a real reload.
    m_controller->loadSettingsForDevice(settings, BaseController::SOUND_PAGE_ID, source(sourceId));
    QCOMPARE(source(sourceId)->name(), QStringLiteral("Vinyl"));
}

void tst_SoundController::projectSwitchForgetsTheGateways()
{
    const int amplifierId = addAmplifier(DeviceAddress(1, 1, NONE, NONE), QStringLiteral("Room"));
    addSource(TUNER, 1, QStringLiteral("Radio"));
    build();
    // Leaves a slider value and an active source behind, both of which the second build must
    // clear.
    m_controller->setDeviceLevel(amplifierId, 50);
    receive(command(QStringLiteral("5#2#1"), Codes::SOURCE_ON_IN_AREA, {1, 1}));
    QVERIFY(!m_controller->activeSources().isEmpty());
    QVERIFY(!m_controller->volumeSliderValues().isEmpty());

    // The second build acts as a project switch on the same project.
    build();
    QVERIFY(m_controller->activeSources().isEmpty());
    QVERIFY(m_controller->volumeSliderValues().isEmpty());
    QCOMPARE(icon(amplifierId).dropDownModel().text(), QStringLiteral("Select sound source"));
    // Next finds nothing playing until the gateway says so again.
    m_controller->handleButtonById(amplifier(amplifierId), SoundController::NEXT_BUTTON_ID);
    QVERIFY(m_driver.sent.isEmpty());
}

void tst_SoundController::oldModelsOutliveTheSwitch()
{
    const int amplifierId = addAmplifier(DeviceAddress(1, 1, NONE, NONE), QStringLiteral("Room"));
    addSource(TUNER, 1, QStringLiteral("Radio"));
    build();
    // A QPointer turns null once the model it watches is deleted.
    const QPointer<DropDownItemModel> old = m_controller->sourceModels().first();
    // Between the devices and the settings of the new project, what the
    // carousel still shows points to the old models: they stay.
    m_controller->loadDevices(m_project.get());
    // Runs pending deleteLater calls; a model queued for deletion here would be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old);
    QCOMPARE(old->text(), QStringLiteral("Radio"));
    // settingsLoaded hands the icon new models, so the old one is no longer in the drop-down.
    m_controller->settingsLoaded();
    QVERIFY(!icon(amplifierId).dropDownModel().itemsModels().contains(old.data()));
    QCOMPARE(icon(amplifierId).dropDownModel().itemsModels().size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the next flush of deferred deletes the old model is gone.
    QVERIFY(!old);
}

void tst_SoundController::gatewayValuesOutOfRange_data()
{
    // volume is the amplifier volume expected afterwards, areas the areas where source 1 is
    // active, and warning a word the one logged warning must contain, or empty for none.
    QTest::addColumn<Message>("message");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QList<int>>("areas");
    QTest::addColumn<QString>("warning");
    const QString amplifierAt = QStringLiteral("3#1#1");
    const QString sourceAt = QStringLiteral("5#2#1");
    // Twenty-five area flags with indexes 2 and 24 set: area 2 is kept, 24 is beyond area 8 and
    // draws an "areas" warning.
    QList<int> far(25, 0);
    far[2] = 1;
    far[24] = 1;
    // Volumes above 31 are clamped to 31 with a warning.
    QTest::newRow("volume 99 clamped") << value(amplifierAt, Codes::AMPLIFIER_VOLUME, {99}) << 31 << QList<int>{}
                                       << "volume";
    QTest::newRow("volume 2^31-1 clamped")
        << value(amplifierAt, Codes::AMPLIFIER_VOLUME, {2147483647}) << 31 << QList<int>{} << "volume";
    // A negative volume is no volume: the stored one stays.
    QTest::newRow("negative volume ignored") << value(amplifierAt, Codes::AMPLIFIER_VOLUME, {-5}) << 10
                                             << QList<int>{} << "volume";
    QTest::newRow("volume -1 ignored") << value(amplifierAt, Codes::AMPLIFIER_VOLUME, {-1}) << 10 << QList<int>{}
                                       << "volume";
    QTest::newRow("volume -2^31 ignored") << value(amplifierAt, Codes::AMPLIFIER_VOLUME, {-2147483647 - 1}) << 10
                                          << QList<int>{} << "volume";
    // A volume report with no value changes nothing and logs nothing.
    QTest::newRow("volume left out") << value(amplifierAt, Codes::AMPLIFIER_VOLUME, {}) << 10 << QList<int>{} << "";
    QTest::newRow("volume 31 kept") << value(amplifierAt, Codes::AMPLIFIER_VOLUME, {31}) << 31 << QList<int>{} << "";
    // Areas outside 0 to 8 are ignored with a warning and leave no active area.
    QTest::newRow("area 9 ignored") << command(sourceAt, Codes::SOURCE_ON_IN_AREA, {1, 9}) << 10 << QList<int>{}
                                    << "area";
    QTest::newRow("area 2^31-1 ignored") << command(sourceAt, Codes::SOURCE_ON_IN_AREA, {1, 2147483647}) << 10
                                         << QList<int>{} << "area";
    QTest::newRow("negative area ignored") << command(sourceAt, Codes::SOURCE_ON_IN_AREA, {1, -3}) << 10
                                           << QList<int>{} << "area";
    QTest::newRow("area -2^31 ignored") << command(sourceAt, Codes::SOURCE_ON_IN_AREA, {1, -2147483647 - 1}) << 10
                                        << QList<int>{} << "area";
    QTest::newRow("area left out") << command(sourceAt, Codes::SOURCE_ON_IN_AREA, {1}) << 10 << QList<int>{} << "";
    QTest::newRow("area 8 kept") << command(sourceAt, Codes::SOURCE_ON_IN_AREA, {1, 8}) << 10 << QList<int>{8}
                                 << "";
    QTest::newRow("area list beyond 8") << value(sourceAt, Codes::ACTIVE_SOURCES_EIGHT_AREAS, far) << 10
                                        << QList<int>{2} << "areas";
    // A huge frequency is stored without a warning; the info text must still start with the source
    // name.
    QTest::newRow("huge frequency") << value(sourceAt, Codes::SOURCE_FREQUENCY, {99, 2147483647}) << 10
                                    << QList<int>{} << "";
    // A report with no values must not fail and logs nothing.
    QTest::newRow("no values") << value(sourceAt, Codes::SOURCE_TUNING, {}) << 10 << QList<int>{} << "";
}

void tst_SoundController::gatewayValuesOutOfRange()
{
    QFETCH(Message, message);
    QFETCH(int, volume);
    QFETCH(QList<int>, areas);
    QFETCH(QString, warning);
    const int amplifierId = addAmplifier(DeviceAddress(1, 1, NONE, NONE), QStringLiteral("Room"));
    const int sourceId = addSource(TUNER, 1, QStringLiteral("Radio"));
    build(1);
    // Sets the starting volume of 10 that the ignored rows expect to stay.
    receive(value(QStringLiteral("3#1#1"), Codes::AMPLIFIER_VOLUME, {10}));
    // Started after the starting volume, so only the row's message can produce the warnings
    // counted below.
    LogCapture log;
    // As the gateway's driver hands it on.
    m_driver.registerListener(m_controller.get());
    m_driver.deliver(message);
    m_driver.unregisterListener(m_controller.get());
    QCOMPARE(amplifier(amplifierId)->volume(), volume);
    QCOMPARE(areasOf(m_controller->activeSources(), m_gateway, 1), areas);
    // Only lines containing "Sound device" count as the controller's warnings.
    const QStringList warnings = log.lines().filter(QStringLiteral("Sound device"));
    if (warning.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    } else {
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(warning));
        // A volume warning names the amplifier's id; area warnings name the source's id.
        QVERIFY(warnings.first().contains(QString::number(warning == "volume" ? amplifierId : sourceId)));
    }
    // The info text never fails on what was stored.
    bool hasInfo = false;
    QString text;
    SoundController::deviceInfoFromSource(source(sourceId), hasInfo, text);
    // Whatever was stored, the info text still starts with the source's name.
    QVERIFY(text.startsWith(QStringLiteral("Radio")));
}

void tst_SoundController::start(const QString& theme, const QString& project)
{
    // Everything here is set before the MainWindow is built, which reads the theme, no-server mode
    // and project file.
    SentrelFixture::useProgramTheme(theme);
    Settings::s_instance->setSupportTransparency(true);
    // In no-server mode the simulated gateway answers the requests.
    Settings::s_instance->setNoServer(true);
    Settings::guiProperties().setTempConfigFileName(project);
    m_window = std::make_unique<MainWindow>();
}

QString tst_SoundController::writeBasicSystemDemo() const
{
    // Returns an empty path when the demo cannot be read; callers check for that with QVERIFY.
    QFile demo(QStringLiteral(DEMO_PROJECT));
    if (!demo.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(demo.readAll());
    // Replaces every soundSystemType="1" attribute, turning the demo into a basic sound system.
    text.replace(QStringLiteral("soundSystemType=\"1\""), QStringLiteral("soundSystemType=\"0\""));
    // Written under the fixture's data path, which the fixture owns.
    const QString path = m_fixture->dataPath() + QStringLiteral("/basic-sound.vtprj");
    SentrelFixture::writeFile(path, text.toUtf8());
    return path;
}

void tst_SoundController::chooseSource(int amplifierId, int sourceId)
{
    auto* sound = controllerOf<SoundController>(m_window->navigationController());
    // Picks the model with the source's id from the amplifier's list; when it is absent, QVERIFY
    // fails the test.
    const DropDownItemModel* model = nullptr;
    for (const DropDownItemModel* entry : sound->getSoundSourceModelsForDevice(amplifierId))
        if (entry->id() == sourceId)
            model = entry;
    QVERIFY(model);
    // Emits the click the drop-down would emit, at the amplifier's current carousel segment and
    // item 0.
    Q_EMIT m_window->navigationControl()->labels()->row2DropDownItemIconClick(segmentOf(amplifierId), 0, model);
}

void tst_SoundController::finishFades()
{
    // Takes the icon opacity to 0 and back to 1 and sets the command control's progress to 0, so
    // the checks that follow do not wait for fades.
    m_window->navigationControl()->setSegmentIconsOpacity(0.0);
    m_window->navigationControl()->setSegmentIconsOpacity(1.0);
    m_window->navigationControl()->setCommandControl1ShowProgress(0.0);
}

void tst_SoundController::openSoundPage()
{
    NavigationController* navigation = m_window->navigationController();
    // Goes home first, so the sound page is reached from the home icons as a user would.
    navigation->goHome();
    finishFades();
    // Clicks the home icon whose id is the sound page.
    for (const NavigationIcon& page : navigation->homeIcons())
        if (page.id() == BaseController::SOUND_PAGE_ID)
            m_window->navigationControl()->notifyNavigationIconClicked(page, 0, false);
    finishFades();
    // Fails the test if the click did not open the sound page.
    QCOMPARE(m_window->navigationControl()->currentPageId(), BaseController::SOUND_PAGE_ID);
}

NavigationIcon tst_SoundController::shownIcon(int id) const
{
    // Reads the icon the carousel currently shows for the id, not the controller's copy.
    return CarouselLookup::shownIcon(m_window->navigationControl(), id);
}

int tst_SoundController::segmentOf(int id) const
{
    // Gives the carousel segment showing the id, or a negative value when none does, as the checks
    // on it show.
    return CarouselLookup::segmentOf(m_window->navigationControl(), id);
}

void tst_SoundController::demoProjectWithoutAServer()
{
    start();
    auto* sound = controllerOf<SoundController>(m_window->navigationController());
    QVERIFY(sound);
    // The demo project has three amplifiers and three sources.
    QCOMPARE(sound->getAmplifiers().size(), 3);
    QCOMPARE(sound->getSoundSources().size(), 3);
    // After the status update every device must be known and every amplifier icon past
    // Uninitialized.
    sound->updateStatus(-1);
    for (const AmplifierDevice* device : sound->getAmplifiers()) {
        QVERIFY2(device->isStatusKnown(), qPrintable(device->name()));
        QVERIFY(sound->getIconByIndex(sound->indexOfIcon(device->id())).state() != NavigationIcon::Uninitialized);
    }
    for (const SoundSourceDevice* device : sound->getSoundSources())
        QVERIFY2(device->isStatusKnown(), qPrintable(device->name()));

    openSoundPage();
    Corvane::Gadgets::NavigationLabels* labels = m_window->navigationControl()->labels();
    int segment = segmentOf(LIVING_ROOM_AMPLIFIER);
    QVERIFY(segment >= 0);

    // Volume from the slider: the gateway's echo keeps the user's value.
    labels->setSliderValue(segment, 50);
    Q_EMIT labels->sliderValueChanged(segment);
    const AmplifierDevice* living = dynamic_cast<AmplifierDevice*>(sound->getDeviceById(LIVING_ROOM_AMPLIFIER));
    // 50 % becomes volume 16, and the gateway's echo leaves the shown value at the user's 50.
    QCOMPARE(living->volume(), 16);
    QCOMPARE(shownIcon(LIVING_ROOM_AMPLIFIER).value(), 50.0);
    // The general amplifier's volume is shown from the gateway's answer.
    sound->setDeviceLevel(ALL_AMPLIFIERS, 100);
    // 100 % becomes the top volume, 31.
    QCOMPARE(dynamic_cast<AmplifierDevice*>(sound->getDeviceById(ALL_AMPLIFIERS))->volume(), 31);

    // A source from the drop-down: the info names it.
    for (const int sourceId : {RADIO, CD_PLAYER}) {
        const DropDownItemModel* model = nullptr;
        for (const DropDownItemModel* entry : sound->getSoundSourceModelsForDevice(LIVING_ROOM_AMPLIFIER))
            if (entry->id() == sourceId)
                model = entry;
        QVERIFY(model);
        // The segment is looked up again before each click, since the carousel may move between
        // choices.
        segment = segmentOf(LIVING_ROOM_AMPLIFIER);
        Q_EMIT labels->row2DropDownItemIconClick(segment, 0, model);
        // The simulated gateway reports the first source's station only.
        QVERIFY2(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text().startsWith(model->text()),
                 qPrintable(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text()));
    }

    // The ring: off, then on, shown from the answers.
    m_window->navigationControl()->notifyNavigationIconClicked(shownIcon(LIVING_ROOM_AMPLIFIER),
                                                               segmentOf(LIVING_ROOM_AMPLIFIER), false);
    QCOMPARE(sound->selectedDeviceId(), LIVING_ROOM_AMPLIFIER);
    sound->handleButtonById(living, SoundController::OFF_BUTTON_ID);
    // The state comes from the simulated gateway's answer to OFF and then to ON.
    QCOMPARE(shownIcon(LIVING_ROOM_AMPLIFIER).state(), NavigationIcon::Inactive);
    sound->handleButtonById(living, SoundController::ON_BUTTON_ID);
    QCOMPARE(shownIcon(LIVING_ROOM_AMPLIFIER).state(), NavigationIcon::Normal);
    // Next on the CD player comes back as a new track.
    sound->handleButtonById(living, SoundController::NEXT_BUTTON_ID);
    QVERIFY(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text().startsWith(QStringLiteral("CD player - track #")));
}

void tst_SoundController::roomsShowTheSourcesTheSystemPlays_data()
{
    QTest::addColumn<bool>("basicSystem");
    QTest::addColumn<QString>("livingRoomSource");
    // A multi-area system plays each room its own source, so the living room keeps the CD player.
    QTest::newRow("demo: multi-area system") << false << QStringLiteral("CD player");
    // A basic system plays the last choice everywhere, so the living room shows the radio too.
    QTest::newRow("basic system: one source everywhere") << true << QStringLiteral("Radio");
}

// Through the simulated gateway: the CD player chosen in the living room,
// then the radio in the kitchen. A multi-area system plays each room its
// own; a basic one plays the last choice in the whole house.
void tst_SoundController::roomsShowTheSourcesTheSystemPlays()
{
    QFETCH(bool, basicSystem);
    QFETCH(QString, livingRoomSource);
    // The basic variant is a copy of the demo written by writeBasicSystemDemo.
    const QString project = basicSystem ? writeBasicSystemDemo() : QStringLiteral(DEMO_PROJECT);
    QVERIFY(!project.isEmpty());
    start(QStringLiteral(":/TalveraTheme"), project);
    openSoundPage();
    chooseSource(LIVING_ROOM_AMPLIFIER, CD_PLAYER);
    // Checked after the first choice too, so the later change in a basic system shows up as a
    // change.
    QVERIFY(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text().startsWith(QStringLiteral("CD player")));
    chooseSource(KITCHEN_AMPLIFIER, RADIO);
    QVERIFY2(shownIcon(KITCHEN_AMPLIFIER).dropDownModel().text().startsWith(QStringLiteral("Radio")),
             qPrintable(shownIcon(KITCHEN_AMPLIFIER).dropDownModel().text()));
    QVERIFY2(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text().startsWith(livingRoomSource),
             qPrintable(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text()));
}

void tst_SoundController::valueTextsClearTheLabels_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("scalePercent");
    QTest::addColumn<bool>("ringOpen");
    // Two themes × three scales × page or ring gives twelve rows.
    for (const QString& theme : {QStringLiteral("TalveraTheme"), QStringLiteral("CorvaneTheme")})
        for (const int percent : {0, 50, 100})
            for (const bool ring : {false, true})
                QTest::addRow("%s-%d%%-%s", qPrintable(theme), percent, ring ? "ring" : "page")
                    << theme << percent << ring;
}

// Each amplifier's volume text sits below its label, clear of the label's
// plate and its source drop-down, at every gadget scale and all through the
// labels' move when the page opens or the ring opens.
void tst_SoundController::valueTextsClearTheLabels()
{
    QFETCH(QString, theme);
    QFETCH(int, scalePercent);
    QFETCH(bool, ringOpen);
    // Each theme needs a new window, since start() sets the theme before building it.
    start(QStringLiteral(":/") + theme);
    m_window->setScale(scalePercent, true);
    openSoundPage();
    auto* sound = controllerOf<SoundController>(m_window->navigationController());
    // Sets a volume so every amplifier's slider has a value text to check.
    sound->setDeviceLevel(LIVING_ROOM_AMPLIFIER, 100);
    if (ringOpen) {
        m_window->navigationControl()->notifyNavigationIconClicked(shownIcon(LIVING_ROOM_AMPLIFIER),
                                                                   segmentOf(LIVING_ROOM_AMPLIFIER), false);
        // Opens the ring fully at once instead of waiting for its animation.
        m_window->navigationControl()->setCommandControl1ShowProgress(1.0);
    }
    Corvane::Gadgets::NavigationLabels* labels = m_window->navigationControl()->labels();
    // Stopped so the running animation cannot overwrite the expand progress set by hand below.
    labels->expandAnimation()->stop();
    QVERIFY(!sound->getAmplifiers().isEmpty());
    // Checked at the start, middle and end of the labels' move.
    for (const qreal progress : {0.0, 0.5, 1.0}) {
        labels->setExpandProgress(progress);
        for (const AmplifierDevice* device : sound->getAmplifiers()) {
            const int segment = segmentOf(device->id());
            Corvane::Gadgets::Label* label = labels->labelAt(segment);
            Corvane::Gadgets::SvgSliderControl* slider = labels->sliderAt(segment);
            QVERIFY(label && slider && slider->isVisible() && slider->textVisible());
            QVERIFY(label->row2DropDown()->isVisible());
            // All three rectangles are in scene coordinates, so they compare directly.
            const QRectF text = slider->textItem()->sceneBoundingRect();
            const QRectF dropDown = label->row2DropDown()->sceneBoundingRect();
            const QRectF plate = label->mapRectToScene(label->backgroundBounds());
            QVERIFY(!text.isEmpty());
            // The text must not touch the drop-down and must start at or below the bottom of the
            // label's plate.
            QVERIFY2(!text.intersects(dropDown) && text.top() >= plate.bottom(),
                     qPrintable(QStringLiteral("%1 at %2: text top %3, drop-down bottom %4, plate bottom %5")
                                    .arg(device->name())
                                    .arg(progress)
                                    .arg(text.top())
                                    .arg(dropDown.bottom())
                                    .arg(plate.bottom())));
        }
    }
}

void tst_SoundController::renderPage()
{
    // Writes images only on request; without the variable the test is skipped.
    const QByteArray folder = qgetenv("CORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("set CORVANE_SHOTS_DIR to write the sound page as PNG images");
    const QDir output(QString::fromLocal8Bit(folder));
    output.mkpath(QStringLiteral("."));
    for (const QString& theme : {QStringLiteral("TalveraTheme"), QStringLiteral("CorvaneTheme")}) {
        // A new window per theme; it is reset at the end of the loop.
        start(QStringLiteral(":/") + theme);
        auto* sound = controllerOf<SoundController>(m_window->navigationController());
        const auto shoot = [&](const QString& name) {
            QGraphicsScene* scene = m_window->graphicsScene();
            const QRectF area = scene->itemsBoundingRect();
            QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            // A grey background, so transparent parts of the page show up in the images.
            image.fill(QColor(200, 200, 200));
            QPainter painter(&image);
            // Renders the items' bounding area into an image of the same size, starting at its top
            // left.
            scene->render(&painter, QRectF(QPointF(), area.size()), area);
            painter.end();
            QVERIFY(image.save(output.filePath(theme + QStringLiteral("-sound-") + name + ".png")));
        };
        openSoundPage();
        // Chooses the first source in the living room so the page shows an info text.
        Q_EMIT m_window->navigationControl()->labels()->row2DropDownItemIconClick(
            segmentOf(LIVING_ROOM_AMPLIFIER), 0, sound->getSoundSourceModelsForDevice(LIVING_ROOM_AMPLIFIER).first());
        shoot(QStringLiteral("page"));
        Corvane::Gadgets::Label* label =
            m_window->navigationControl()->labels()->labelAt(segmentOf(LIVING_ROOM_AMPLIFIER));
        QVERIFY(label);
        const QList<Corvane::Gadgets::SvgDropDown*> dropDowns = label->findChildren<Corvane::Gadgets::SvgDropDown*>();
        QVERIFY(!dropDowns.isEmpty());
        // Expands the first drop-down found under the label, photographs it, then closes it before
        // the ring opens.
        dropDowns.first()->setExpanded(true);
        shoot(QStringLiteral("sources"));
        dropDowns.first()->setExpanded(false);
        m_window->navigationControl()->notifyNavigationIconClicked(shownIcon(LIVING_ROOM_AMPLIFIER),
                                                                   segmentOf(LIVING_ROOM_AMPLIFIER), false);
        m_window->navigationControl()->setCommandControl1ShowProgress(1.0);
        shoot(QStringLiteral("ring"));
        for (const int percent : {0, 100}) {
            // Photographs the ring at the smallest and largest gadget scale.
            m_window->setScale(percent, true);
            shoot(QStringLiteral("ring-scale-%1").arg(percent));
        }
        m_window.reset();
    }
}

// The source list of the living room amplifier is open when the gadget goes
// home after the user's last input; back on the sound page, the first click on the amplifier opens its
// ring: the list closed with the page.
void tst_SoundController::sourcesOpenAtTheWayHome()
{
    start();
    // Shown on screen so SceneInput clicks reach real items.
    m_window->showTo();
    m_window->moveOnScreen(QPoint(200, 100));
    openSoundPage();
    Corvane::Gadgets::NavigationControl* carousel = m_window->navigationControl();
    Corvane::Gadgets::SvgDropDown* sources =
        carousel->labels()->labelAt(segmentOf(LIVING_ROOM_AMPLIFIER))->row2DropDown();
    // Opens the living room's source list with a click on its expand button.
    QVERIFY(SceneInput::click(m_window.get(), sources->expandButton()));
    QVERIFY(sources->isExpanded());

    // Nothing more from the user: the gadget goes home by itself.
    m_clock->advance((Settings::guiProperties().goHomepageTimeout() + 1) * 1000);
    finishFades();
    // The home page's id is 0, and going home must close the open list.
    QCOMPARE(carousel->currentPageId(), 0);
    QVERIFY(!sources->isExpanded());
    // Turns the carousel until the sound page's segment shows, at most once per icon, so the loop
    // cannot run forever.
    for (int turns = 0; segmentOf(BaseController::SOUND_PAGE_ID) < 0 && turns < carousel->icons().size(); ++turns) {
        QVERIFY(SceneInput::click(m_window.get(), carousel->nextButton()));
        // Waits for each turn's animation to finish before the next click.
        QTRY_VERIFY(!carousel->isAnimating());
    }
    QVERIFY(segmentOf(BaseController::SOUND_PAGE_ID) >= 0);
    QVERIFY(SceneInput::click(m_window.get(), carousel->segments().at(segmentOf(BaseController::SOUND_PAGE_ID))));
    finishFades();
    QCOMPARE(carousel->currentPageId(), BaseController::SOUND_PAGE_ID);

    // The first click on the amplifier must open its ring rather than close a list left open.
    QVERIFY(SceneInput::click(m_window.get(), carousel->segments().at(segmentOf(LIVING_ROOM_AMPLIFIER))));
    QVERIFY(carousel->commandControl1());
    // The list stays closed after the ring opens.
    QVERIFY(!sources->isExpanded());
}

QTEST_MAIN(tst_SoundController)
#include "tst_soundcontroller.moc"
