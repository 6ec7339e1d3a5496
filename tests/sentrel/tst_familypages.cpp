// The automation, scenarios, presence and light sensor pages on the demo
// project in no-server mode: every device is known from the simulated
// gateway's answers, the user's journey through the pages, and gateway
// values out of range or garbled never crash a page (the sound page's
// devices included) nor leave a value out of its range. The pages build
// their rings when first opened.
#include "home/HomePageIcons.h"
#include "home/NavigationController.h"
#include "pagekit/RingPageController.h"
#include "pages/automation/MotorsController.h"
#include "pages/energy/LoadManagementController.h"
#include "pages/scenarios/ScenariosController.h"
#include "pages/sensors/LightSensorsController.h"
#include "pages/sensors/PresenceSensorsController.h"
#include "pages/sound/SoundController.h"
#include "pages/thermoregulation/ThermoregulationController.h"
#include "CarouselLookup.h"
#include "LogCapture.h"
#include "app/MainWindow.h"
#include "RecordingListener.h"
#include "RingPlacement.h"
#include "SentrelFixture.h"
#include "time/ManualClock.h"
#include "simulation/PseudoDriver.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "devices/AmplifierDevice.h"
#include "devices/BaseDevice.h"
#include "devices/ItemKey.h"
#include "devices/LightSensorDevice.h"
#include "devices/PresenceSensorDevice.h"
#include "devices/ShutterDevice.h"
#include "devices/SoundSourceDevice.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/FrameCodec.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "theme/RendererContainer.h"
#include "theme/ThemeProvider.h"

#include <QDir>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::CommandControl;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Address;
using Corvane::PravikDriver::Message;
using Corvane::PravikDriver::Value;
using Corvane::Time::Clock;
using Corvane::Time::ManualClock;
namespace Codes = Corvane::PravikDriver::PravikCodes;
namespace Enums = Corvane::PravikDriver::PravikEnums;

// Lets QTest carry a Message as a data column: the outOfRangeValues rows need it for
// addColumn<Message> and QFETCH.
Q_DECLARE_METATYPE(Corvane::PravikDriver::Message)

namespace {

// Demo project devices.
const int KITCHEN_CEILING = 2;
const int LIVING_ROOM_SHUTTER = 10;
const int LIVING_ROOM_CURTAIN = 12;
const int GOOD_MORNING = 13;
const int RELAX = 15;
const int HOLIDAY_LIGHTS = 16;
// Stands in both sensor families, so everyDeviceIsKnownWithoutAServer expects to find it on the
// presence page and on the light sensor page.
const int HALL_SENSOR = 24;
const int GARDEN_LIGHT_SENSOR = 25;
const int GARAGE_PRESENCE_SENSOR = 26;
const int LIVING_ROOM_ZONE = 17;
const int LIVING_ROOM_AMPLIFIER = 30;
const int WASHING_MACHINE = 39;

// Gives an empty string when the icon has no main renderer, so a comparison against an expected
// renderer name fails instead of dereferencing null.
QString rendererName(const NavigationIcon& icon)
{
    return icon.renderer().main() ? icon.renderer().main()->name() : QString();
}

// Walks the navigation's controllers in their order and returns the first that qobject_cast turns
// into a T. It returns nullptr when none does, and any later controller of the same type is never
// reached.
template<typename T>
T* controllerOf(NavigationController* navigation)
{
    for (BaseController* controller : navigation->controllers())
        if (auto* found = qobject_cast<T*>(controller))
            return found;
    return nullptr;
}

} // namespace

// Each test builds its own MainWindow through start(); init and cleanup give every test a fresh
// fixture, manual clock and recording listener. The private helpers drive the carousel the way a
// user click would.
class tst_FamilyPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyDeviceIsKnownWithoutAServer();
    void shutterUpStopDown_data();
    void shutterUpStopDown();
    void ringOpensAndCloses();
    void floatingButtonsClearEveryRing_data();
    void floatingButtonsClearEveryRing();
    void closingRingIsLetGoWithItsController();
    void ringIsBuiltOnFirstOpen_data();
    void ringIsBuiltOnFirstOpen();
    void ringFollowsTheTheme_data();
    void ringFollowsTheTheme();
    void scenarioRunsAndHeldCenItem();
    void carouselLevelRoundsHalfUp();
    void presenceAndLuxShown();
    void bothGatewayTypesReadTheSensors();
    void outOfRangeValues_data();
    void outOfRangeValues();
    void decodedFuzzCorpus();
    void renderPages();

private:
    // Constructs the window on the given theme and registers m_listener with the simulated
    // gateway, so every message it sends is recorded. Must follow init().
    void start(const QString& theme = QStringLiteral(":/TalveraTheme"));
    NavigationController* navigation() const { return m_window->navigationController(); }
    PseudoDriver* gateway() const;
    void openPage(int pageId);
    RingPageController* ringPage(int pageId) const;
    // Whether the page's ring (the first of the thermoregulation page's
    // two) is built, and that ring, built now if it is not yet.
    bool isRingBuilt(int pageId) const;
    // The thermoregulation page answers with its first ring; every other page answers with its one
    // ring.
    CommandControl* pageRing(int pageId) const;
    void changeTheme(const QString& folder);
    QImage shownRingImage() const;
    // Leaves the test as freshly initialised and without a window, so the caller may call start()
    // again.
    QImage ringImageOfFreshStart(const QString& theme, int pageId, int device);
    void finishFades();
    NavigationIcon shownIcon(int id) const;
    int segmentOf(int id) const;
    Corvane::Gadgets::SvgContentButton* ringButton(CommandControl* ring, const QString& buttonId) const;
    void clickIcon(int id);
    QList<int> cenActions() const;

    // A family page's controller and the systems and codes of its messages.
    struct Family
    {
        // Its devices' addresses are the ones decodedFuzzCorpus sends to.
        BaseController* controller = nullptr;
        // System types from PravikEnums, each tried in turn as the message's system.
        QList<int> systems;
        // Command codes tried besides the corpus message's own; each also serves as its message's
        // dimension.
        QList<int> codes;
    };
    QList<Message> fuzzCorpus() const;
    QList<Family> familiesOnThePages() const;
    static QStringList addressesOf(const BaseController* controller);
    // Returns three lists: the values as given, each valid value v replaced by -v - 1, and each
    // valid value replaced by the int maximum. Invalid entries stay as they are.
    static QList<QList<Value<int>>> valueVariants(const QList<Value<int>>& values);
    void verifyStatedValuesInRange() const;

    // Reset last in cleanup, after the window and the clock are gone.
    std::unique_ptr<SentrelFixture> m_fixture;
    // Installed as the program clock, so time moves only when a test calls advance(); the hold and
    // presence timings depend on this.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<MainWindow> m_window;
    // Holds every message the gateway sent to listeners since the last init; cenActions and the
    // scenario tests read it.
    RecordingListener m_listener;
};

void tst_FamilyPages::initTestCase()
{
    // Runs once, before any test; later calls to start() switch to their own theme.
    SentrelFixture::useProgramTheme();
}

void tst_FamilyPages::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    m_clock = std::make_unique<ManualClock>();
    // Takes effect before the window exists, so the pages' timers read this manual clock from the
    // start.
    Clock::setProgramClock(m_clock.get());
    Settings::s_instance->setSupportTransparency(true);
    // No-server mode makes the pages learn their devices only from the simulated gateway's
    // answers.
    Settings::s_instance->setNoServer(true);
    Settings::guiProperties().setTempConfigFileName(QStringLiteral(DEMO_PROJECT));
    // Drops the messages of an earlier test, so the counts below see only this test's traffic.
    m_listener = RecordingListener();
}

void tst_FamilyPages::cleanup()
{
    // Unregistering comes before the window, and with it the gateway, is destroyed. It is skipped
    // when no window was built or it has no gateway.
    if (m_window && gateway())
        gateway()->unregisterListener(&m_listener);
    m_window.reset();
    // Cleared before the clock is freed, so the program clock never points at a destroyed object.
    Clock::setProgramClock(nullptr);
    m_clock.reset();
    m_fixture.reset();
}

void tst_FamilyPages::start(const QString& theme)
{
    // Set before MainWindow is constructed, so the window starts on this theme.
    SentrelFixture::useProgramTheme(theme);
    m_window = std::make_unique<MainWindow>();
    QVERIFY(gateway());
    gateway()->registerListener(&m_listener);
}

PseudoDriver* tst_FamilyPages::gateway() const
{
    const auto drivers = navigation()->drivers();
    // The gateway is the first driver in the navigation's container, cast to PseudoDriver. It is
    // nullptr when there are no drivers or the first one is another kind.
    return drivers.isEmpty() ? nullptr : qobject_cast<PseudoDriver*>(drivers.first());
}

void tst_FamilyPages::openPage(int pageId)
{
    // Going home first puts the page's icon among the home icons. Finishing the fades makes the
    // carousel show those icons at once.
    navigation()->goHome();
    finishFades();
    for (const NavigationIcon& icon : navigation()->homeIcons())
        if (icon.id() == pageId)
            m_window->navigationControl()->notifyNavigationIconClicked(icon, 0, false);
    finishFades();
    QCOMPARE(m_window->navigationControl()->currentPageId(), pageId);
}

RingPageController* tst_FamilyPages::ringPage(int pageId) const
{
    // Returns the first controller of the page cast to RingPageController. That is nullptr when no
    // controller has the page or its controller is of another kind.
    for (BaseController* controller : navigation()->controllers())
        if (controller->controlledPageId() == pageId)
            return qobject_cast<RingPageController*>(controller);
    return nullptr;
}

bool tst_FamilyPages::isRingBuilt(int pageId) const
{
    // The thermoregulation, sound and load management pages are asked through their own controller
    // types; every other page goes through ringPage.
    if (pageId == BaseController::TERMO_PAGE_ID)
        return controllerOf<ThermoregulationController>(navigation())->areRingsBuilt();
    if (pageId == BaseController::SOUND_PAGE_ID)
        return controllerOf<SoundController>(navigation())->isRingBuilt();
    if (pageId == BaseController::LOAD_MANAGEMENT_PAGE_ID)
        return controllerOf<LoadManagementController>(navigation())->isRingBuilt();
    return ringPage(pageId)->isRingBuilt();
}

CommandControl* tst_FamilyPages::pageRing(int pageId) const
{
    if (pageId == BaseController::TERMO_PAGE_ID)
        return controllerOf<ThermoregulationController>(navigation())->commandControl1();
    if (pageId == BaseController::SOUND_PAGE_ID)
        return controllerOf<SoundController>(navigation())->commandControl();
    if (pageId == BaseController::LOAD_MANAGEMENT_PAGE_ID)
        return controllerOf<LoadManagementController>(navigation())->commandControl();
    return ringPage(pageId)->commandControl();
}

// The theme folder changes the way the settings apply a new skin.
void tst_FamilyPages::changeTheme(const QString& folder)
{
    // The folder is set and the theme file cleared, so the new skin is taken from the folder.
    Corvane::Gadgets::ThemeProvider::DefaultThemeFolder = folder;
    Corvane::Gadgets::ThemeProvider::setThemeFile(QString());
    m_window->themeChanged();
    if (Corvane::Gadgets::NavigationContainer* container = m_window->navigationContainer())
        container->updateCachedData();
    // Every controller refreshes its controls cache; this is how a ring built before the change
    // picks up the new skin.
    for (BaseController* controller : navigation()->controllers())
        controller->updateControlsCache();
}

// The open ring, fully shown, as the scene draws it.
QImage tst_FamilyPages::shownRingImage() const
{
    Corvane::Gadgets::NavigationControl* carousel = m_window->navigationControl();
    // Drawn at full progress, so the picture does not depend on how far an opening animation had
    // got.
    carousel->setCommandControl1ShowProgress(1.0);
    const QRectF area = carousel->commandControl1()->sceneBoundingRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // The transparent fill makes pixels outside the ring's shapes the same in every run, so two
    // images compare equal only when the ring itself does.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Maps the ring's scene rectangle onto the image starting at its origin. Only that area of the
    // scene is drawn, covering the ring and anything over it.
    m_window->graphicsScene()->render(&painter, QRectF(QPointF(), area.size()), area);
    return image;
}

// The device's ring in a program started on the theme.
QImage tst_FamilyPages::ringImageOfFreshStart(const QString& theme, int pageId, int device)
{
    start(theme);
    openPage(pageId);
    clickIcon(device);
    const QImage image = shownRingImage();
    cleanup();
    // Re-initialising leaves fresh settings and an empty listener, as a new test would have.
    init();
    return image;
}

// Ends the fade that exchanges the carousel's icons, and the closing of a
// ring, at once.
void tst_FamilyPages::finishFades()
{
    // Setting the opacity through both ends in turn completes the icon fade. Progress 0 completes
    // a closing ring, after which the carousel no longer holds it (see ringIsBuiltOnFirstOpen).
    m_window->navigationControl()->setSegmentIconsOpacity(0.0);
    m_window->navigationControl()->setSegmentIconsOpacity(1.0);
    m_window->navigationControl()->setCommandControl1ShowProgress(0.0);
}

NavigationIcon tst_FamilyPages::shownIcon(int id) const
{
    return CarouselLookup::shownIcon(m_window->navigationControl(), id);
}

int tst_FamilyPages::segmentOf(int id) const
{
    return CarouselLookup::segmentOf(m_window->navigationControl(), id);
}

Corvane::Gadgets::SvgContentButton* tst_FamilyPages::ringButton(CommandControl* ring, const QString& buttonId) const
{
    // A ring lays its buttons on either its even or its odd segments; only the set in use is
    // searched. Returns nullptr when no segment there carries the button id.
    const auto segments = ring->usesEvenSegments() ? ring->evenSegments() : ring->oddSegments();
    for (Corvane::Gadgets::SvgContentButton* segment : segments)
        if (ring->getButtonId(segment) == buttonId)
            return segment;
    return nullptr;
}

void tst_FamilyPages::clickIcon(int id)
{
    // Passes the icon as the carousel shows it and the segment it is on, so the page handles the
    // click as a user's.
    m_window->navigationControl()->notifyNavigationIconClicked(shownIcon(id), segmentOf(id), false);
}

QList<int> tst_FamilyPages::cenActions() const
{
    QList<int> actions;
    // Scans the messages in the order recorded. Each CEN or CEN+ message gives its command type
    // minus the base code of its system; messages of other systems are skipped.
    for (const Message& message : m_listener.messages) {
        if (message.systemType() == Enums::Cen)
            actions.append(message.commandType() - Codes::CEN_BASE);
        else if (message.systemType() == Enums::CenPlus)
            actions.append(message.commandType() - Codes::CEN_PLUS_BASE);
    }
    return actions;
}

void tst_FamilyPages::everyDeviceIsKnownWithoutAServer()
{
    start();
    // The four pages are checked: scenarios, automation, presence sensors and light sensors.
    const QList<BaseController*> pages{controllerOf<ScenariosController>(navigation()),
                                       controllerOf<MotorsController>(navigation()),
                                       controllerOf<PresenceSensorsController>(navigation()),
                                       controllerOf<LightSensorsController>(navigation())};
    for (BaseController* page : pages) {
        QVERIFY(page);
        QVERIFY(!page->devices().isEmpty());
        for (const Corvane::Devices::BaseDevice* device : page->devices()) {
            // The status is known from the simulated gateway's answers alone, since no server is
            // used.
            QVERIFY2(device->isStatusKnown(), qPrintable(device->name()));
            // Looks up the device's carousel icon by id, then by index. A device whose answer
            // never reached its icon would still be Uninitialized.
            const NavigationIcon icon = page->getIconByIndex(page->indexOfIcon(device->id()));
            QVERIFY2(icon.state() != NavigationIcon::Uninitialized, qPrintable(device->name()));
        }
        // The page must also be reachable from the home page.
        QVERIFY(navigation()->homePage().pageMap().contains(page->controlledPageId()));
    }
    // The sensor that is both is on both sensor pages.
    QVERIFY(controllerOf<PresenceSensorsController>(navigation())->getDeviceById(HALL_SENSOR));
    QVERIFY(controllerOf<LightSensorsController>(navigation())->getDeviceById(HALL_SENSOR));
}

void tst_FamilyPages::shutterUpStopDown_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("renderers");
    // Renderers are listed in the order of the clicks below: open, stop, close.
    QTest::newRow("shutter") << LIVING_ROOM_SHUTTER << QStringList{"shutter_up", "shutter", "shutter_down"};
    QTest::newRow("curtain") << LIVING_ROOM_CURTAIN << QStringList{"curtain_open", "curtain", "curtain_close"};
}

void tst_FamilyPages::shutterUpStopDown()
{
    QFETCH(int, device);
    QFETCH(QStringList, renderers);
    start();
    openPage(BaseController::MOTORS_PAGE_ID);
    auto* motors = controllerOf<MotorsController>(navigation());
    clickIcon(device);
    CommandControl* ring = m_window->navigationControl()->commandControl1();
    QCOMPARE(ring, motors->commandControl());
    // Each motor ring has exactly the three buttons open, stop and close.
    QCOMPARE(ring->activeButtonsCount(), 3);
    const QStringList buttons{MotorsController::OPEN_BUTTON_ID, MotorsController::STOP_BUTTON_ID,
                              MotorsController::CLOSE_BUTTON_ID};
    // Each button is clicked in turn. The i-th expected renderer is the icon after that click; for
    // the shutter, "shutter_up" after open, "shutter" after stop and "shutter_down" after close.
    for (int i = 0; i < buttons.size(); ++i) {
        Corvane::Gadgets::SvgContentButton* button = ringButton(ring, buttons.at(i));
        QVERIFY(button);
        // The emit runs the page's handler at once, so the gateway's reply has already updated the
        // icon by the next line.
        Q_EMIT ring->elementClick(button);
        // The simulated gateway hands the movement back as the device's news.
        QCOMPARE(rendererName(shownIcon(device)), renderers.at(i));
        QCOMPARE(shownIcon(device).state(), NavigationIcon::Normal);
    }
}

void tst_FamilyPages::ringOpensAndCloses()
{
    start();
    openPage(BaseController::SCENARIOS_PAGE_ID);
    auto* scenarios = controllerOf<ScenariosController>(navigation());
    clickIcon(HOLIDAY_LIGHTS);
    QCOMPARE(scenarios->selectedDeviceId(), HOLIDAY_LIGHTS);
    // Its stop item is not configured.
    QCOMPARE(m_window->navigationControl()->commandControl1()->activeButtonsCount(), 3);
    // A second click on the selected device deselects it. The selected id drops to 0 and the
    // carousel holds no ring.
    clickIcon(HOLIDAY_LIGHTS);
    QCOMPARE(scenarios->selectedDeviceId(), 0);
    QVERIFY(!m_window->navigationControl()->commandControl1());
}

void tst_FamilyPages::floatingButtonsClearEveryRing_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("Corvane") << QStringLiteral(":/CorvaneTheme");
    QTest::newRow("Talvera") << QStringLiteral(":/TalveraTheme");
}

// The refresh, close, info and resize buttons float over the carousel's
// corners: whichever ring a device of the demo project opens, on whichever
// segment, none of them lies on one of its segments.
void tst_FamilyPages::floatingButtonsClearEveryRing()
{
    QFETCH(QString, theme);
    start(theme);
    Corvane::Gadgets::NavigationControl* carousel = m_window->navigationControl();
    const QList<Corvane::Gadgets::SvgButton*> floating{carousel->refreshButton(), carousel->closeButton(),
                                                       carousel->infoButton(), carousel->resizeButton()};
    // segmentUnder names the ring segment a floating button lies over, or is empty. The message
    // names the page, segment, button and segment hit.
    const auto checkClear = [&floating](const CommandControl& ring, const QString& where) {
        for (Corvane::Gadgets::SvgButton* over : floating) {
            const QString under = RingPlacement::segmentUnder(*over, ring);
            // A failed QVERIFY2 returns from this lambda only; the callers therefore check
            // currentTestFailed afterwards to stop the test.
            QVERIFY2(under.isEmpty(), qPrintable(where + QStringLiteral(": %1 on %2").arg(over->elementId(), under)));
        }
    };
    // Counted so the final checks prove the loops really opened rings, rather than passing by
    // finding none.
    int rings = 0;
    int secondRings = 0;
    // Every page on the home screen is tried.
    for (const NavigationIcon& page : navigation()->homeIcons()) {
        // One name plate per segment.
        for (int segment = 0; segment < carousel->labels()->count(); ++segment) {
            // The first ring alone, then each of its segments clicked in
            // turn: some open a second ring around the first.
            for (int first = -1;; ++first) {
                // Reopening the page each round starts from no ring. The previous click's first
                // and second rings then cannot carry over to the next button.
                openPage(page.id());
                // The second ring of the last round has closed.
                carousel->setCommandControl2ShowProgress(0.0);
                // A segment with no icon, or an empty one, holds no device and ends this segment's
                // rounds.
                const int index = carousel->getIconIndexBySegment(segment);
                if (index < 0 || carousel->icons().at(index).isEmpty())
                    break;
                carousel->notifyNavigationIconClicked(carousel->icons().at(index), segment, false);
                CommandControl* ring = carousel->commandControl1();
                // No ring means the icon opens none. A page change means the click navigated away.
                // Either way the segment is done.
                if (!ring || carousel->currentPageId() != page.id())
                    break;
                // Full progress puts the ring at its final geometry before it is measured.
                carousel->setCommandControl1ShowProgress(1.0);
                const QString where = QStringLiteral("page %1, segment %2").arg(page.id()).arg(segment);
                // The ring's odd segments come first, then its even ones; first indexes this
                // combined list. A segment whose ring has 4 commands runs rounds -1, 0, 1, 2, 3
                // and breaks at 4.
                const QList<Corvane::Gadgets::SvgContentButton*> commands = ring->oddSegments() + ring->evenSegments();
                // Round -1 checks the first ring alone and clicks none of its buttons.
                if (first < 0) {
                    ++rings;
                    checkClear(*ring, where);
                    if (QTest::currentTestFailed())
                        return;
                    continue;
                }
                if (first >= commands.size())
                    break;
                // Hidden commands cannot be clicked by a user, so they are skipped.
                if (!commands.at(first)->isVisible())
                    continue;
                Q_EMIT ring->elementClick(commands.at(first));
                CommandControl* second = carousel->commandControl2();
                // Nothing is checked when the command opened no visible second ring, or when it
                // replaced the first ring.
                if (!second || !second->isVisible() || carousel->commandControl1() != ring)
                    continue;
                ++secondRings;
                carousel->setCommandControl2ShowProgress(1.0);
                checkClear(*second, where + QStringLiteral(", second ring of ") + commands.at(first)->elementId());
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
    // More than five first rings and at least one second ring must have been checked.
    QVERIFY(rings > 5);
    QVERIFY(secondRings > 0);
}

void tst_FamilyPages::closingRingIsLetGoWithItsController()
{
    start();
    openPage(BaseController::MOTORS_PAGE_ID);
    Corvane::Gadgets::NavigationControl* control = m_window->navigationControl();
    // A second MotorsController, owned only by this test, is given the window and the project's
    // devices. Clicking through it directly puts its ring into the carousel.
    auto extra = std::make_unique<MotorsController>(m_window.get());
    extra->loadDevices(Settings::devicesConfiguration());
    extra->handleNavigationIconClicked(shownIcon(LIVING_ROOM_SHUTTER), segmentOf(LIVING_ROOM_SHUTTER), false);
    QCOMPARE(control->commandControl1(), extra->commandControl());
    control->setCommandControl1ShowProgress(1.0);
    // Going home starts the ring's closing, which ends only after its
    // animation: the carousel still holds it.
    navigation()->goHome();
    // Right after goHome the closing ring is still the carousel's first ring.
    QCOMPARE(control->commandControl1(), extra->commandControl());
    // Destroying the controller while its ring is still closing must make the carousel drop that
    // ring.
    extra.reset();
    QVERIFY(!control->commandControl1());
}

void tst_FamilyPages::ringIsBuiltOnFirstOpen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    // Each row pairs a ring page with one device of the demo project that opens its ring.
    QTest::newRow("lighting") << int(BaseController::LIGHTS_PAGE_ID) << KITCHEN_CEILING;
    QTest::newRow("automation") << int(BaseController::MOTORS_PAGE_ID) << LIVING_ROOM_SHUTTER;
    QTest::newRow("scenarios") << int(BaseController::SCENARIOS_PAGE_ID) << GOOD_MORNING;
    QTest::newRow("thermoregulation") << int(BaseController::TERMO_PAGE_ID) << LIVING_ROOM_ZONE;
    QTest::newRow("sound") << int(BaseController::SOUND_PAGE_ID) << LIVING_ROOM_AMPLIFIER;
    QTest::newRow("load management") << int(BaseController::LOAD_MANAGEMENT_PAGE_ID) << WASHING_MACHINE;
}

// Loading the project and opening the page build no ring; the first click
// on a device builds it, and every later opening shows that same ring.
void tst_FamilyPages::ringIsBuiltOnFirstOpen()
{
    QFETCH(int, page);
    QFETCH(int, device);
    start();
    // Loading the project alone builds no ring.
    QVERIFY(!isRingBuilt(page));
    openPage(page);
    // Opening the page builds no ring either.
    QVERIFY(!isRingBuilt(page));

    clickIcon(device);
    Corvane::Gadgets::NavigationControl* carousel = m_window->navigationControl();
    CommandControl* ring = carousel->commandControl1();
    QVERIFY(ring);
    QVERIFY(isRingBuilt(page));
    // The ring the carousel shows is the page's own ring.
    QCOMPARE(pageRing(page), ring);
    QVERIFY(ring->activeButtonsCount() > 0);

    // The second click closes the ring, and finishFades ends the closing animation.
    clickIcon(device);
    finishFades();
    QVERIFY(!carousel->commandControl1());
    clickIcon(device);
    // Reopening shows the very same object, so the ring was not built a second time.
    QCOMPARE(carousel->commandControl1(), ring);
}

void tst_FamilyPages::ringFollowsTheTheme_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("builtBeforeTheChange");
    // Each page is listed with one device that opens its ring. Two rows per page follow: one whose
    // ring is built before the theme change and one whose ring is built after it.
    const QList<std::tuple<const char*, int, int>> pages{
        {"automation", BaseController::MOTORS_PAGE_ID, LIVING_ROOM_SHUTTER},
        {"thermoregulation", BaseController::TERMO_PAGE_ID, LIVING_ROOM_ZONE},
        {"sound", BaseController::SOUND_PAGE_ID, LIVING_ROOM_AMPLIFIER},
        {"load management", BaseController::LOAD_MANAGEMENT_PAGE_ID, WASHING_MACHINE},
    };
    for (const auto& [name, page, device] : pages) {
        QTest::addRow("%s, built before the change", name) << page << device << true;
        QTest::addRow("%s, built after the change", name) << page << device << false;
    }
}

// A ring built before a theme change is drawn again in the new theme; one
// built after it is drawn in the new theme from the start.
void tst_FamilyPages::ringFollowsTheTheme()
{
    QFETCH(int, page);
    QFETCH(int, device);
    QFETCH(bool, builtBeforeTheChange);
    // Reference pictures come from fresh programs on each theme. They must differ, or matching the
    // Corvane picture below would prove nothing.
    const QImage talvera = ringImageOfFreshStart(QStringLiteral(":/TalveraTheme"), page, device);
    const QImage corvane = ringImageOfFreshStart(QStringLiteral(":/CorvaneTheme"), page, device);
    QVERIFY(talvera != corvane);

    start(QStringLiteral(":/TalveraTheme"));
    openPage(page);
    // Opening and closing the ring builds it without leaving it on screen. finishFades lets the
    // carousel drop it before the theme changes.
    if (builtBeforeTheChange) {
        clickIcon(device);
        clickIcon(device);
        finishFades();
    }
    // Confirms the row's premise before the change.
    QCOMPARE(isRingBuilt(page), builtBeforeTheChange);
    changeTheme(QStringLiteral(":/CorvaneTheme"));
    clickIcon(device);
    // Pixel for pixel, the ring must match a program started on the new theme.
    QCOMPARE(shownRingImage(), corvane);
}

void tst_FamilyPages::scenarioRunsAndHeldCenItem()
{
    start();
    openPage(BaseController::SCENARIOS_PAGE_ID);
    auto* scenarios = controllerOf<ScenariosController>(navigation());
    CommandControl* ring = scenarios->commandControl();

    clickIcon(GOOD_MORNING);
    Corvane::Gadgets::SvgContentButton* start = ringButton(ring, ScenariosController::START_BUTTON_ID);
    QVERIFY(start);
    // Press, then 1500 ms on the manual clock, then release makes a held press of the start
    // button.
    Q_EMIT ring->elementPress(start);
    m_clock->advance(1500);
    Q_EMIT ring->elementRelease(start);
    int runs = 0;
    // The held start must send exactly one Scenarios message with command type 1.
    for (const Message& message : std::as_const(m_listener.messages))
        runs += message.systemType() == Enums::Scenarios && message.commandType() == 1;
    QCOMPARE(runs, 1);

    // Closes Good morning's ring, then opens Holiday lights, whose ring is the same page ring with
    // other buttons.
    clickIcon(GOOD_MORNING);
    clickIcon(HOLIDAY_LIGHTS);
    Corvane::Gadgets::SvgContentButton* enable = ringButton(ring, ScenariosController::ENABLE_BUTTON_ID);
    QVERIFY(enable);
    // The enable button is held for 1200 ms on the manual clock.
    Q_EMIT ring->elementPress(enable);
    m_clock->advance(1200);
    Q_EMIT ring->elementRelease(enable);
    // Compares the whole recorded sequence of CEN and CEN+ actions, in order, since start().
    QCOMPARE(cenActions(), (QList<int>{0, 3, 3, 2}));
}

void tst_FamilyPages::carouselLevelRoundsHalfUp()
{
    start();
    openPage(BaseController::SCENARIOS_PAGE_ID);
    auto* scenarios = controllerOf<ScenariosController>(navigation());
    clickIcon(RELAX);
    Corvane::Gadgets::NavigationLabels* labels = m_window->navigationControl()->labels();
    // A half step, so that the slider holds 49.5 itself.
    labels->setSliderValueStep(segmentOf(RELAX), 0.5);
    // With a step of 0.5 the slider keeps 49.5 rather than snapping to a whole number; the next
    // check proves it.
    labels->setSliderValue(segmentOf(RELAX), 49.5);
    QCOMPARE(labels->sliderValue(segmentOf(RELAX)), 49.5);
    CommandControl* ring = scenarios->commandControl();
    Corvane::Gadgets::SvgContentButton* start = ringButton(ring, ScenariosController::START_BUTTON_ID);
    // A press with an immediate release, with no time passing on the clock.
    Q_EMIT ring->elementPress(start);
    Q_EMIT ring->elementRelease(start);
    QList<int> levels;
    // Collects the first parameter of each ScenarioPlus start message, which carries the level.
    for (const Message& message : std::as_const(m_listener.messages))
        if (message.systemType() == Enums::ScenarioPlus && message.commandType() == Codes::SCENARIO_PLUS_START)
            levels.append(message.parameters().value(0).value());
    // Exactly one start is sent, and 49.5 is sent as 50, rounded half up.
    QCOMPARE(levels, QList<int>{50});
}

void tst_FamilyPages::presenceAndLuxShown()
{
    start();
    openPage(BaseController::LUMIN_PAGE_ID);
    auto* lux = controllerOf<LightSensorsController>(navigation());
    const auto* garden = static_cast<const Corvane::Devices::LightSensorDevice*>(lux->getDeviceById(GARDEN_LIGHT_SENSOR));
    // The simulated gateway reported a lux value between 10 and 1000.
    QVERIFY(garden->intensity() >= 10 && garden->intensity() <= 1000);
    // The text is the intensity in the current locale's number format plus " lx"; an English
    // locale shows 1000 as "1,000 lx".
    QCOMPARE(shownIcon(GARDEN_LIGHT_SENSOR).text(), QLocale().toString(garden->intensity()) + QStringLiteral(" lx"));

    openPage(BaseController::PRESENCE_PAGE_ID);
    auto* presence = controllerOf<PresenceSensorsController>(navigation());
    const auto* garage
        = static_cast<const Corvane::Devices::PresenceSensorDevice*>(presence->getDeviceById(GARAGE_PRESENCE_SENSOR));
    // The garage sensor's hold time, in seconds, is 5.
    QCOMPARE(garage->granularity(), 5);
    // The icon is Normal while presence is detected and Inactive otherwise.
    QCOMPARE(shownIcon(GARAGE_PRESENCE_SENSOR).state(),
             garage->isPresenceDetected() ? NavigationIcon::Normal : NavigationIcon::Inactive);
    // Whoever was seen is gone after the 5 s hold time.
    m_clock->advance(5000);
    QVERIFY(!garage->isPresenceDetected());
    QCOMPARE(shownIcon(GARAGE_PRESENCE_SENSOR).state(), NavigationIcon::Inactive);
}

void tst_FamilyPages::bothGatewayTypesReadTheSensors()
{
    start();
    auto* lux = controllerOf<LightSensorsController>(navigation());
    QSet<int> types;
    // Seeds 1 to 16 are tried, stopping as soon as both gateway types have been seen.
    for (quint32 seed = 1; seed <= 16 && types.size() < 2; ++seed) {
        gateway()->setRandomSeed(seed);
        // The controller gets its own drivers again and is asked for a status update. The gateway
        // then answers under the new seed.
        lux->setDrivers(lux->drivers());
        lux->updateStatus(-1);
        // Reads the type recorded for the first driver's key. value() yields 0 when none is
        // recorded, which makes the final comparison fail.
        const int type = lux->gatewayTypes().value(navigation()->drivers().firstKey());
        types.insert(type);
        for (const Corvane::Devices::BaseDevice* device : lux->devices())
            QVERIFY2(device->isStatusKnown(), qPrintable(QStringLiteral("type %1: %2").arg(type).arg(device->name())));
    }
    // Both types 1 and 2 must have turned up, and no other type.
    QCOMPARE(types, (QSet<int>{1, 2}));
}

void tst_FamilyPages::outOfRangeValues_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("field");
    // Builds a Lighting DimensionWrite message for an address, with the command, dimension and
    // values given.
    const auto lighting = [](int command, int dimension, const QList<int>& values, const QString& address) {
        return Message(Enums::DimensionWrite, Enums::Lighting, address, command, dimension, values, 0);
    };
    // The field a sensor's one warning names; none for messages that are
    // dropped without a sensor to name, or that are in range.
    QTest::newRow("hold time of 100000 h")
        << lighting(Codes::PRESENCE_DETECTED, Codes::PRESENCE_GRANULARITY, {100000, 0, 0}, QStringLiteral("11#3"))
        << "hold time";
    // The first value is the int maximum.
    QTest::newRow("hold time past the int range")
        << lighting(0, Codes::PRESENCE_GRANULARITY, {2147483647, 59, 59}, QStringLiteral("13#3")) << "hold time";
    QTest::newRow("negative hold time")
        << lighting(0, Codes::PRESENCE_GRANULARITY, {-1, -1, -1}, QStringLiteral("13#3")) << "hold time";
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int; the value
    // is the int minimum.
    QTest::newRow("hold time below the int range")
        << lighting(0, Codes::PRESENCE_GRANULARITY, {-2147483647 - 1, 0, 0}, QStringLiteral("13#3")) << "hold time";
    QTest::newRow("negative lux") << lighting(0, Codes::LIGHT_SENSOR_LUX, {-40}, QStringLiteral("12#3"))
                                  << "lux value";
    QTest::newRow("lux without a value") << lighting(0, Codes::LIGHT_SENSOR_LUX, {}, QStringLiteral("12#3"))
                                         << "lux value";
    QTest::newRow("gateway type 7")
        << Message(Enums::DimensionValue, Enums::Lighting, QString(), 0, Codes::LIGHT_SENSORS_TYPE_1, {}, 0) << "";
    QTest::newRow("extended reading, address longer than its values")
        << Message(Enums::DimensionValue, Enums::LightSensorsExtended, QStringLiteral("27"), 0,
                   Codes::EXTENDED_LIGHT_SENSOR_LUX, {1, 2}, 5)
        << "";
    QTest::newRow("automation code far off")
        << Message(Enums::Command, Enums::Automation, QStringLiteral("25#3"), -2147483647, 0) << "";
    QTest::newRow("automation, empty address") << Message(Enums::Command, Enums::Automation, QString(), 200001, 0)
                                               << "";
    // The address "#9999" is a group address, not a single device.
    QTest::newRow("automation to a group") << Message(Enums::Command, Enums::Automation, QStringLiteral("#9999"), 200001, 0)
                                           << "";
}

void tst_FamilyPages::outOfRangeValues()
{
    QFETCH(Message, message);
    QFETCH(QString, field);
    start();
    // Collects the log lines written while it is alive, so only the warnings from this one message
    // are examined.
    LogCapture log;
    // Delivers the message to every listener as if the gateway had sent it.
    gateway()->sendMessageToListeners(message, Message(), true);
    // Keeps the lines that name a presence or light sensor by its number followed by " ("; the
    // field name must follow the closing "): ".
    const QStringList warnings = log.lines().filter(QRegularExpression(QStringLiteral("(presence|light) sensor \\d+ \\(")));
    // An empty field means no sensor warning may appear at all. Otherwise exactly one must appear,
    // naming that field.
    if (field.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("): ") + field), qPrintable(warnings.first()));
    }
    auto* presence = controllerOf<PresenceSensorsController>(navigation());
    for (const Corvane::Devices::BaseDevice* device : presence->devices()) {
        const int holdTime = static_cast<const Corvane::Devices::PresenceSensorDevice*>(device)->granularity();
        // Whatever arrived, each hold time stays between 0 and MAX_HOLD_TIME seconds.
        QVERIFY(holdTime >= 0 && holdTime <= PresenceSensorsController::MAX_HOLD_TIME);
    }
    auto* lux = controllerOf<LightSensorsController>(navigation());
    for (const Corvane::Devices::BaseDevice* device : lux->devices())
        QVERIFY(static_cast<const Corvane::Devices::LightSensorDevice*>(device)->intensity() >= 0);
    // Presence counting still runs to its end.
    m_clock->advance(qint64(PresenceSensorsController::MAX_HOLD_TIME) * 1000 + 1000);
    // Every detection has expired and left the presence table.
    QVERIFY(presence->presenceTable().isEmpty());
}

void tst_FamilyPages::decodedFuzzCorpus()
{
    start();
    const QList<Message> corpus = fuzzCorpus();
    QVERIFY(!corpus.isEmpty());
    // The corpus is first sent as decoded, to whichever devices it names.
    for (const Message& message : corpus)
        gateway()->sendMessageToListeners(message, Message(), true);

    // Every corpus message again, sent to each device of each family page
    // with the family's system and codes, with its values as they are,
    // negated and at the int maximum.
    const QList<Family> families = familiesOnThePages();
    // Counted so that a family with no codes or systems cannot pass unnoticed.
    int delivered = 0;
    for (const Family& family : families) {
        const QStringList addresses = addressesOf(family.controller);
        QVERIFY2(!addresses.isEmpty(), family.controller->metaObject()->className());
        for (const Message& message : corpus) {
            // The message's own command comes first, then the family's codes.
            const QList<int> codes = QList<int>{message.commandType()} + family.codes;
            // The nesting multiplies quickly. A family with one system and three codes sends, per
            // corpus message and address, 3 value variants × 1 system × 3 types × 4 codes = 36
            // messages.
            for (const QList<Value<int>>& values : valueVariants(message.parameters()))
                for (const QString& address : addresses)
                    for (int system : family.systems)
                        for (int type : {Enums::Command, Enums::DimensionWrite, Enums::DimensionValue})
                            for (int code : codes) {
                                // The message's own code keeps its own dimension; each family code
                                // is used as its own dimension. A corpus message with command 5
                                // and dimension 2 goes out as (5, 2), but a family code 7 goes out
                                // as (7, 7).
                                const int dimension = code == message.commandType() ? message.dimension() : code;
                                // The corpus message's dimension parameter count goes along, so
                                // the new message splits its values as the decoded one did.
                                gateway()->sendMessageToListeners(
                                    Message::withOptionalValues(type, system, address, code, dimension, values,
                                                                message.dimensionParameterCount()),
                                    Message(), true);
                                ++delivered;
                            }
        }
    }
    QVERIFY(delivered > 0);
    verifyStatedValuesInRange();
    // Presence counting started by the corpus must still end. MAX_HOLD_TIME seconds plus one, in
    // milliseconds, empties the table.
    m_clock->advance(qint64(PresenceSensorsController::MAX_HOLD_TIME) * 1000 + 1000);
    QVERIFY(controllerOf<PresenceSensorsController>(navigation())->presenceTable().isEmpty());
}

QList<Message> tst_FamilyPages::fuzzCorpus() const
{
    QList<Message> messages;
    // FUZZ_CORPUS is a build-time path. Files are read in the order entryList returns them, which
    // by default is sorted by name.
    const QDir corpus(QStringLiteral(FUZZ_CORPUS));
    for (const QString& name : corpus.entryList(QDir::Files)) {
        QFile file(corpus.filePath(name));
        // Files that cannot be opened are skipped.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // Each line is decoded as one frame. Invalid frames and frames without a message are
            // dropped, so only messages the codec accepts go to the pages.
            const Corvane::PravikDriver::Frame frame = Corvane::PravikDriver::FrameCodec::decode(line);
            if (frame.verb != Corvane::PravikDriver::Frame::Invalid && !frame.message.isEmpty())
                messages.append(frame.message);
        }
    }
    return messages;
}

QList<tst_FamilyPages::Family> tst_FamilyPages::familiesOnThePages() const
{
    // The sound page's codes cover sources, amplifiers, active-source lists and tuner information.
    const QList<int> sound {Codes::SOURCE_OFF,
                            Codes::SOURCE_ON_IN_AREA,
                            Codes::SOURCE_ON_IN_ALL_AREAS,
                            Codes::AMPLIFIER_VOLUME,
                            Codes::ACTIVE_SOURCES_FOUR_AREAS,
                            Codes::ACTIVE_SOURCES_EIGHT_AREAS,
                            Codes::SOURCE_FREQUENCY,
                            Codes::SOURCE_STATION_OR_TRACK,
                            Codes::SOURCE_RDS,
                            Codes::SOURCE_TUNING,
                            Codes::AMPLIFIER_STATE,
                            Codes::AMPLIFIER_OFF,
                            Codes::AMPLIFIER_ON};
    // Five families: automation, scenarios, sound, presence and light sensors. Automation tries
    // SHUTTER_STOP and the two codes after it.
    return {
        {controllerOf<MotorsController>(navigation()), {Enums::Automation},
         {Codes::SHUTTER_STOP, Codes::SHUTTER_STOP + 1, Codes::SHUTTER_STOP + 2}},
        {controllerOf<ScenariosController>(navigation()),
         {Enums::Scenarios, Enums::ScenarioPlus, Enums::Cen, Enums::CenPlus},
         {Codes::SCENARIO_PLUS_START, Codes::SCENARIO_PLUS_STOP, Codes::CEN_BASE, Codes::CEN_PLUS_BASE}},
        {controllerOf<SoundController>(navigation()), {Enums::Sound}, sound},
        {controllerOf<PresenceSensorsController>(navigation()), {Enums::Lighting},
         {Codes::PRESENCE_GRANULARITY, Codes::PRESENCE_DETECTED, Codes::PRESENCE_ENDED}},
        {controllerOf<LightSensorsController>(navigation()), {Enums::Lighting, Enums::LightSensorsExtended},
         {Codes::LIGHT_SENSOR_LUX, Codes::EXTENDED_LIGHT_SENSOR_LUX, Codes::LIGHT_SENSORS_TYPE_1,
          Codes::LIGHT_SENSORS_TYPE_2}},
    };
}

// The texts a gateway may name a device of the controller by.
QStringList tst_FamilyPages::addressesOf(const BaseController* controller)
{
    QStringList addresses;
    // Each device gets up to nine texts: its own address type plus the sound source and amplifier
    // types, each with the send, compare and sound status directions.
    for (const Corvane::Devices::BaseDevice* device : controller->devices()) {
        const QList<Address::DeviceType> types {BaseController::getAddressDeviceType(device->deviceType()),
                                                Address::SoundSource, Address::Amplifier};
        for (Address::DeviceType type : types)
            for (Address::Direction direction : {Address::Send, Address::Compare, Address::SoundStatus})
                addresses.append(BaseController::getAddressText(device->address(), type, direction));
    }
    // Duplicates are removed so no address is sent twice. Empty texts are removed so no message
    // goes out without an address.
    addresses.removeDuplicates();
    addresses.removeAll(QString());
    return addresses;
}

QList<QList<Value<int>>> tst_FamilyPages::valueVariants(const QList<Value<int>>& values)
{
    QList<Value<int>> negated;
    QList<Value<int>> highest;
    for (const Value<int>& value : values) {
        // -v - 1 turns 5 into -6, 0 into -1 and -1 into 0, so a zero value also gets a negative
        // counterpart. Invalid values are left untouched.
        negated.append(value.isValid() ? Value<int>(-value.value() - 1) : value);
        highest.append(value.isValid() ? Value<int>(std::numeric_limits<int>::max()) : value);
    }
    return {values, negated, highest};
}

void tst_FamilyPages::verifyStatedValuesInRange() const
{
    for (const Corvane::Devices::BaseDevice* device : controllerOf<MotorsController>(navigation())->devices()) {
        const auto* shutter = static_cast<const Corvane::Devices::ShutterDevice*>(device);
        // No shutter may be stated as opening and closing at once.
        QVERIFY(!(shutter->isOpening() && shutter->isClosing()));
    }
    auto* sound = controllerOf<SoundController>(navigation());
    for (const Corvane::Devices::BaseDevice* device : sound->devices()) {
        // The sound page mixes amplifiers and sources, so each device is cast to find its kind.
        if (const auto* amplifier = dynamic_cast<const Corvane::Devices::AmplifierDevice*>(device)) {
            QVERIFY2(amplifier->volume() >= 0 && amplifier->volume() <= SoundController::AMPLIFIER_MAX_VALUE,
                     qPrintable(QString::number(amplifier->volume())));
        } else if (const auto* source = dynamic_cast<const Corvane::Devices::SoundSourceDevice*>(device)) {
            bool hasInfo = false;
            QString text;
            // Fills hasInfo and text from the source. The text must begin with the source's name,
            // whatever the gateway sent.
            SoundController::deviceInfoFromSource(source, hasInfo, text);
            QVERIFY(text.startsWith(source->name()));
        }
    }
    const QHash<Corvane::Devices::ItemKey, int> active = sound->activeSources();
    // Every active-source key must have a sub id between 0 and 8.
    for (auto it = active.cbegin(); it != active.cend(); ++it)
        QVERIFY2(it.key().subId() >= 0 && it.key().subId() <= 8, qPrintable(QString::number(it.key().subId())));
    for (const Corvane::Devices::BaseDevice* device : controllerOf<PresenceSensorsController>(navigation())->devices()) {
        const int holdTime = static_cast<const Corvane::Devices::PresenceSensorDevice*>(device)->granularity();
        QVERIFY2(holdTime >= 0 && holdTime <= PresenceSensorsController::MAX_HOLD_TIME,
                 qPrintable(QString::number(holdTime)));
    }
    for (const Corvane::Devices::BaseDevice* device : controllerOf<LightSensorsController>(navigation())->devices())
        QVERIFY(static_cast<const Corvane::Devices::LightSensorDevice*>(device)->intensity() >= 0);
}

void tst_FamilyPages::renderPages()
{
    // The pictures are written only when CORVANE_SHOTS_DIR names a folder; otherwise the test is
    // skipped.
    const QByteArray folder = qgetenv("CORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("set CORVANE_SHOTS_DIR to write the pages as PNG images");
    const QDir output(QString::fromLocal8Bit(folder));
    // Creates the output folder when it does not exist yet.
    output.mkpath(QStringLiteral("."));
    for (const QString& theme : {QStringLiteral("TalveraTheme"), QStringLiteral("CorvaneTheme")}) {
        start(QStringLiteral(":/") + theme);
        const auto shoot = [&](const QString& name) {
            QGraphicsScene* scene = m_window->graphicsScene();
            // The whole scene is drawn, so the carousel, labels and floating buttons all appear.
            const QRectF area = scene->itemsBoundingRect();
            QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(200, 200, 200));
            QPainter painter(&image);
            scene->render(&painter, QRectF(QPointF(), area.size()), area);
            // Painting ends before the image is saved, so everything drawn is in the file.
            painter.end();
            // Files are named by theme and view, such as "TalveraTheme-automation.png".
            QVERIFY(image.save(output.filePath(theme + QLatin1Char('-') + name + ".png")));
        };
        openPage(BaseController::MOTORS_PAGE_ID);
        shoot(QStringLiteral("automation"));
        clickIcon(LIVING_ROOM_SHUTTER);
        // Clicks the open button, so the picture shows the shutter as the gateway reports it after
        // opening.
        Q_EMIT m_window->navigationControl()->commandControl1()->elementClick(
            ringButton(m_window->navigationControl()->commandControl1(), MotorsController::OPEN_BUTTON_ID));
        m_window->navigationControl()->setCommandControl1ShowProgress(1.0);
        shoot(QStringLiteral("automation-ring"));
        openPage(BaseController::SCENARIOS_PAGE_ID);
        shoot(QStringLiteral("scenarios"));
        clickIcon(HOLIDAY_LIGHTS);
        m_window->navigationControl()->setCommandControl1ShowProgress(1.0);
        shoot(QStringLiteral("scenarios-ring"));
        openPage(BaseController::PRESENCE_PAGE_ID);
        shoot(QStringLiteral("presence"));
        openPage(BaseController::LUMIN_PAGE_ID);
        shoot(QStringLiteral("light-sensors"));
        navigation()->goHome();
        finishFades();
        shoot(QStringLiteral("home"));
        // Starting over from init gives the next theme a fresh window and settings.
        cleanup();
        init();
    }
}

// Creates the application and runs every private slot as a test, with init before and cleanup
// after each one.
QTEST_MAIN(tst_FamilyPages)
#include "tst_familypages.moc"
