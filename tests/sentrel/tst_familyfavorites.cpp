// Favourite windows of the automation, scenarios, sound and sensor pages on
// the demo project in no-server mode: their buttons and sliders send what the
// carousel sends, their icons follow the gateway, they come back where they
// were after a restart, and their context menu acts on them. Names given on a
// carousel label, on every page, are kept like the favourites, and stay on
// the labels whatever the user does next.
#include "pagekit/FavoriteContextMenu.h"
#include "CarouselLookup.h"
#include "pages/automation/MotorsController.h"
#include "pages/scenarios/ScenariosController.h"
#include "pages/sensors/LightSensorsController.h"
#include "pages/sensors/PresenceSensorsController.h"
#include "pages/sound/SoundController.h"
#include "windows/FavoriteWindow.h"
#include "NavigationFixture.h"
#include "RecordingListener.h"
#include "SceneInput.h"
#include "RecordingOpenDriver.h"
#include "time/ClockTimer.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgContentButton.h"
#include "devices/BaseDevice.h"
#include "devices/LightSensorDevice.h"
#include "dropdown/SvgDropDown.h"
#include "favorite/FavoriteControl.h"
#include "label/Label.h"
#include "models/DropDownItemModel.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "theme/RendererContainer.h"

#include <QAction>
#include <QGraphicsSceneMouseEvent>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::CommandControl;
using Corvane::Gadgets::FavoriteControl;
using Corvane::Gadgets::SvgElement;
using Corvane::Gadgets::Models::DropDownItemModel;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Address;
using Corvane::PravikDriver::Message;
namespace Codes = Corvane::PravikDriver::PravikCodes;
namespace Enums = Corvane::PravikDriver::PravikEnums;

// Registers Message with Qt's meta-type system, so it can be carried in a QVariant and used by the
// QTest and QSignalSpy machinery of this file.
Q_DECLARE_METATYPE(Corvane::PravikDriver::Message)

namespace {

// Demo project devices.
const int LIVING_ROOM_SHUTTER = 10;
// Device ids of the demo project, used both to reach a device through its controller and to find
// its icon on the carousel.
const int LIVING_ROOM_CURTAIN = 12;
const int GOOD_MORNING = 13;
const int RELAX = 15;
const int HOLIDAY_LIGHTS = 16;
const int HALL_SENSOR = 24;
const int GARDEN_LIGHT_SENSOR = 25;
const int GARAGE_PRESENCE_SENSOR = 26;
const int LIVING_ROOM_AMPLIFIER = 30;
const int ALL_AMPLIFIERS = 32;
const int CD_PLAYER = 28;
const int HALL = 3;
const int LIVING_ROOM_ZONE = 17;
const int BEDROOM_AIR_CONDITIONER = 23;
// An item id that the tests reach only under the BEDROOM_AIR_CONDITIONER icon, never on a page's
// top level.
const int COOL_24 = 1;
const int MAIN_METER = 33;

// The page ids come from BaseController itself, so the tests follow whatever ids the controllers
// compare against in controlledPageId.
const int MOTORS = BaseController::MOTORS_PAGE_ID;
const int SCENARIOS = BaseController::SCENARIOS_PAGE_ID;
const int SOUND = BaseController::SOUND_PAGE_ID;
const int PRESENCE = BaseController::PRESENCE_PAGE_ID;
const int LUX = BaseController::LUMIN_PAGE_ID;
const int LIGHTS = BaseController::LIGHTS_PAGE_ID;
const int THERMO = BaseController::TERMO_PAGE_ID;
const int ENERGY = BaseController::ENERGY_DATA_PAGE_ID;

// Returns an empty string when the renderer has no main element, so a comparison with an expected
// name fails instead of dereferencing null.
QString rendererName(const Corvane::Gadgets::Utilities::IconRenderer& renderer)
{
    return renderer.main() ? renderer.main()->name() : QString();
}

// The element id the centre button shows for a state; tests compare the button's iconElement
// against it rather than against a fixed string.
QString stateElement(int state)
{
    return NavigationIcon::getElementIdForState(NavigationIcon::State(state));
}

// The segment of a ring that shows the button, or null.
Corvane::Gadgets::SvgContentButton* ringButton(CommandControl* ring, const QString& buttonId)
{
    // A null ring gives null, so QVERIFY(ringButton(...)) fails cleanly when no ring was opened.
    if (!ring)
        return nullptr;
    // Odd segments are searched before even ones and the first segment carrying the id wins.
    for (Corvane::Gadgets::SvgContentButton* segment : ring->oddSegments() + ring->evenSegments())
        if (ring->getButtonId(segment) == buttonId)
            return segment;
    return nullptr;
}

// What a gateway reports about a device.
enum News { Opening, Closing, Still, Present, Absent, SwitchedOn, SwitchedOff };

// Builds a message as the gateway would send it about the device at `where`, the address text of
// the device; it is fed to the listeners by hand in iconFollowsMessages.
Message statusMessage(News news, const QString& where)
{
    switch (news) {
    case Opening:
        // The three automation news differ only in their what code, passed through unchanged.
        return Message(Enums::Command, Enums::Automation, where, 200001, 0);
    case Closing:
        return Message(Enums::Command, Enums::Automation, where, 200002, 0);
    case Still:
        return Message(Enums::Command, Enums::Automation, where, 1000, 0);
    case Present:
    case Absent:
        // Presence and its end share one dimension-write message on the lighting system and differ
        // only in the code.
        return Message(Enums::DimensionWrite, Enums::Lighting, where,
                       news == Present ? Codes::PRESENCE_DETECTED : Codes::PRESENCE_ENDED,
                       Codes::PRESENCE_GRANULARITY, {0}, 0);
    case SwitchedOn:
    case SwitchedOff:
        // The first value of the pair is 1 for SwitchedOn and 0 for SwitchedOff; the rest is the
        // same for both.
        return Message(Enums::DimensionValue, Enums::Sound, where, 0, Codes::AMPLIFIER_STATE,
                       {news == SwitchedOn ? 1 : 0, 4}, 0);
    }
    // Reached only for a value outside News, giving a default Message.
    return Message();
}

// Notes the windows in the order they are raised.
class RaiseOrder : public QObject
{
public:
    // The filter sees the window's events before the window does, so every z-order change is
    // noted.
    void watch(QWidget* window) { window->installEventFilter(this); }
    // Objects in the order of their z-order changes; a window appears once per change, so it can
    // repeat.
    QList<QObject*> raised;

protected:
    // Returns false so every event, ZOrderChange included, still reaches the watched window
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            raised.append(watched);
        return false;
    }
};

} // namespace

// Each test runs on a fresh NavigationFixture built by init on the demo project and destroyed by
// cleanup.
class tst_FamilyFavorites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void buttonSendsWhatTheRingSends_data();
    void buttonSendsWhatTheRingSends();
    void scenarioPlusLevelIsCut();
    void heldCenItemFromTheFavorite_data();
    void heldCenItemFromTheFavorite();
    void pressWithoutCommandStartsNoHold();
    void volumeSliderAndSourceDropDown();
    void iconFollowsMessages_data();
    void iconFollowsMessages();
    void luxValueShownAndRefreshed();
    void lostGatewayGreysTheFavorite_data();
    void lostGatewayGreysTheFavorite();
    void restoredAfterRestart_data();
    void restoredAfterRestart();
    void storedPlaceBeyondTheScreenStaysUntilDragged();
    void contextMenu_data();
    void contextMenu();
    void fullScreenGadgetShownAgainStaysAboveFavorites();
    void renamedSourceEverywhereAndAfterRestart();
    void renamedOnTheCarouselLabel_data();
    void renamedOnTheCarouselLabel();
    void emptyNameRefusedOnTheLabel_data();
    void emptyNameRefusedOnTheLabel();
    void typedNameIsTrimmed_data();
    void typedNameIsTrimmed();
    void renamedLabelKeepsItsName_data();
    void renamedLabelKeepsItsName();
    void returnEndingARenameStaysWithTheEditor_data();
    void returnEndingARenameStaysWithTheEditor();
    void deviceOnTwoPagesTakesTheLastName();
    void escapeKeepsTheLabels_data();
    void escapeKeepsTheLabels();
    void goneDeviceIgnoresTheFavorite_data();
    void goneDeviceIgnoresTheFavorite();

private:
    NavigationController* navigation() const { return m_fixture->navigation(); }
    BaseController* page(int pageId) const;
    PseudoDriver* gateway() const;
    // The defaults put a new favourite at (300, 200) at scale 50.
    FavoriteWindow* open(int pageId, int deviceId, const QPoint& point = QPoint(300, 200), int scale = 50);
    void openPage(int pageId);
    void finishFades();
    // The carousel segment that shows the item with this id on the current level.
    int segmentOf(int id) const;
    // Swaps the page's driver for a recorder.
    void record(int pageId);
    // A press, click and release of a ring's segment.
    static void push(CommandControl* ring, SvgElement* segment);
    // The same tap as the ring overload, emitted on the favourite's own signals so its own
    // handlers see it.
    static void push(FavoriteControl* control, SvgElement* segment);
    void reopen();
    // Opens the page and, for a sub-level item, the icon that shows it.
    void showItem(int pageId, int openerId);
    Corvane::Gadgets::Label* labelOf(int id) const;
    // The icon lifted by a press held on it, dragged along the carousel by
    // the given number of segments and dropped there.
    void liftAndDrop(int id, int segments);

    // Rebuilt in every init and reset in every cleanup; reopen replaces only its window.
    std::unique_ptr<NavigationFixture> m_fixture;
    // Lives across tests, so init clears its log; record plugs it in place of a page's driver.
    RecordingOpenDriver m_recorder;
    // Registered on the simulated gateway, so it sees what reaches the gateway when no recorder
    // has been plugged in.
    RecordingListener m_listener;
};

void tst_FamilyFavorites::initTestCase()
{
    // The program's theme is set once before any test builds a window.
    SentrelFixture::useProgramTheme();
}

void tst_FamilyFavorites::init()
{
    // A new fixture per test, so windows and favourites of one test do not reach the next.
    m_fixture = std::make_unique<NavigationFixture>();
    m_fixture->open(QStringLiteral(DEMO_PROJECT));
    // Whatever the recorder logged in the previous test is dropped here.
    m_recorder.clearSent();
    // Assigning a default RecordingListener empties what it heard before.
    m_listener = RecordingListener();
    gateway()->registerListener(&m_listener);
}

void tst_FamilyFavorites::cleanup()
{
    // Unregisters only when the window and a gateway are still there; the fixture is destroyed
    // after.
    if (m_fixture->window && gateway())
        gateway()->unregisterListener(&m_listener);
    m_fixture.reset();
}

BaseController* tst_FamilyFavorites::page(int pageId) const
{
    // Linear search over the controllers; null when no controller has that page id, and callers
    // dereference the result, so the id must be one of the demo's pages.
    for (BaseController* controller : navigation()->controllers())
        if (controller->controlledPageId() == pageId)
            return controller;
    return nullptr;
}

PseudoDriver* tst_FamilyFavorites::gateway() const
{
    const auto drivers = navigation()->drivers();
    // The first driver, cast to PseudoDriver; null when there are no drivers or the first one is
    // not a PseudoDriver.
    return drivers.isEmpty() ? nullptr : qobject_cast<PseudoDriver*>(drivers.first());
}

FavoriteWindow* tst_FamilyFavorites::open(int pageId, int deviceId, const QPoint& point, int scale)
{
    // Sub id 0 and both flags false; restoredAfterRestart passes true as the fifth argument and
    // finds onTop set after the restart.
    return page(pageId)->addFavorite(deviceId, 0, point, false, false, scale);
}

void tst_FamilyFavorites::openPage(int pageId)
{
    // Going home first puts the page's icon among the home icons; if no icon has the id, nothing
    // is clicked and the carousel stays home.
    navigation()->goHome();
    finishFades();
    for (const NavigationIcon& icon : navigation()->homeIcons())
        if (icon.id() == pageId)
            m_fixture->window->navigationControl()->notifyNavigationIconClicked(icon, 0, false);
    finishFades();
}

void tst_FamilyFavorites::finishFades()
{
    Corvane::Gadgets::NavigationControl* control = m_fixture->window->navigationControl();
    control->setSegmentIconsOpacity(0.0);
    control->setSegmentIconsOpacity(1.0);
    control->setCommandControl1ShowProgress(0.0);
}

int tst_FamilyFavorites::segmentOf(int id) const
{
    // Delegates to CarouselLookup, so it finds the id only on the level now shown.
    return CarouselLookup::segmentOf(m_fixture->window->navigationControl(), id);
}

void tst_FamilyFavorites::record(int pageId)
{
    // The whole driver map is replaced by one entry under the first existing key, so the page has
    // to have at least one driver and its sends go to the recorder alone.
    BaseController* controller = page(pageId);
    controller->setDrivers({{controller->drivers().firstKey(), &m_recorder}});
}

void tst_FamilyFavorites::push(CommandControl* ring, SvgElement* segment)
{
    // Press, click and release in the order a tap gives them, emitted directly with no mouse
    // event.
    Q_EMIT ring->elementPress(segment);
    Q_EMIT ring->elementClick(segment);
    Q_EMIT ring->elementRelease(segment);
}

void tst_FamilyFavorites::push(FavoriteControl* control, SvgElement* segment)
{
    Q_EMIT control->elementPress(segment);
    Q_EMIT control->elementClick(segment);
    Q_EMIT control->elementRelease(segment);
}

// Like a new start of the program on the same folders.
void tst_FamilyFavorites::reopen()
{
    // The listener leaves the old gateway before the window and its drivers are destroyed, and
    // joins the new one once the project is open again.
    gateway()->unregisterListener(&m_listener);
    m_fixture->window.reset();
    // User properties are initialized again between the old window going and the new one opening,
    // as at a new start.
    Settings::initializeUserProperties();
    m_fixture->open(QStringLiteral(DEMO_PROJECT));
    gateway()->registerListener(&m_listener);
}

void tst_FamilyFavorites::showItem(int pageId, int openerId)
{
    openPage(pageId);
    // Opener 0 means the item lies on the page's top level, so only the page is opened.
    if (openerId == 0)
        return;
    Corvane::Gadgets::NavigationControl* carousel = m_fixture->window->navigationControl();
    // Clicks the opener's icon at its own segment, showing the level that holds the item.
    carousel->notifyNavigationIconClicked(CarouselLookup::shownIcon(carousel, openerId), segmentOf(openerId), false);
    finishFades();
}

Corvane::Gadgets::Label* tst_FamilyFavorites::labelOf(int id) const
{
    // The label at the segment of the item; it is looked up again on each call, so it follows the
    // icon when it moves.
    return m_fixture->window->navigationControl()->labels()->labelAt(segmentOf(id));
}

void tst_FamilyFavorites::liftAndDrop(int id, int segments)
{
    Corvane::Gadgets::NavigationControl* carousel = m_fixture->window->navigationControl();
    // Every event is a left-button event whose last position equals its position, so no event
    // carries a movement of its own.
    const auto event = [](QEvent::Type type, const QPointF& at) {
        auto made = std::make_unique<QGraphicsSceneMouseEvent>(type);
        made->setScenePos(at);
        made->setLastScenePos(at);
        made->setButton(Qt::LeftButton);
        made->setButtons(Qt::LeftButton);
        return made;
    };
    // Both points are segment centres mapped to the scene; from + segments has to name a segment
    // of the carousel.
    const int from = segmentOf(id);
    const QPointF start = carousel->mapToScene(carousel->getSegmentCenter(from));
    const QPointF end = carousel->mapToScene(carousel->getSegmentCenter(from + segments));
    // The held press lifts the icon and the move carries it to the target segment.
    carousel->handleMousePressAndHold(event(QEvent::GraphicsSceneMousePress, start).get());
    carousel->handleMousePressAndMove(start, event(QEvent::GraphicsSceneMouseMove, end).get(), nullptr);
    // Ticks the drag animation by hand until it moves no icons, at most 1000 ticks, so an
    // animation that never settles cannot hang the test.
    for (int tick = 0; carousel->dragAnimation()->iconsCount() > 0 && tick < 1000; ++tick)
        QMetaObject::invokeMethod(carousel->dragAnimation(), "onTimerTick");
    // The release at the target drops the icon there.
    carousel->handleMouseRelease(event(QEvent::GraphicsSceneMouseRelease, end).get(), nullptr);
    finishFades();
}

void tst_FamilyFavorites::buttonSendsWhatTheRingSends_data()
{
    // Each row names a page, a device and a button id found on both the carousel ring and the
    // favourite ring.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("button");
    // The shutter command expected, or -1 to compare with the ring alone.
    QTest::addColumn<int>("shutterCommand");
    // The expected command numbers go straight into Message::createShutterMessage; they are not
    // interpreted here.
    QTest::newRow("shutter up") << MOTORS << LIVING_ROOM_SHUTTER << MotorsController::OPEN_BUTTON_ID << 1;
    QTest::newRow("shutter stop") << MOTORS << LIVING_ROOM_SHUTTER << MotorsController::STOP_BUTTON_ID << 0;
    QTest::newRow("shutter down") << MOTORS << LIVING_ROOM_SHUTTER << MotorsController::CLOSE_BUTTON_ID << 2;
    QTest::newRow("curtain open") << MOTORS << LIVING_ROOM_CURTAIN << MotorsController::OPEN_BUTTON_ID << 1;
    QTest::newRow("scenario") << SCENARIOS << GOOD_MORNING << ScenariosController::START_BUTTON_ID << -1;
    QTest::newRow("scenario plus stop") << SCENARIOS << RELAX << ScenariosController::STOP_BUTTON_ID << -1;
    QTest::newRow("CEN+ start") << SCENARIOS << HOLIDAY_LIGHTS << ScenariosController::START_BUTTON_ID << -1;
    QTest::newRow("CEN disable") << SCENARIOS << HOLIDAY_LIGHTS << ScenariosController::DISABLE_BUTTON_ID << -1;
    QTest::newRow("amplifier on") << SOUND << LIVING_ROOM_AMPLIFIER << SoundController::ON_BUTTON_ID << -1;
    QTest::newRow("amplifier off") << SOUND << LIVING_ROOM_AMPLIFIER << SoundController::OFF_BUTTON_ID << -1;
    QTest::newRow("previous") << SOUND << LIVING_ROOM_AMPLIFIER << SoundController::PREV_BUTTON_ID << -1;
    QTest::newRow("next") << SOUND << LIVING_ROOM_AMPLIFIER << SoundController::NEXT_BUTTON_ID << -1;
    QTest::newRow("all amplifiers off") << SOUND << ALL_AMPLIFIERS << SoundController::OFF_BUTTON_ID << -1;
}

// What the carousel ring sends for a button is recorded first; the same button on the favourite's
// ring must send exactly the same list of messages.
void tst_FamilyFavorites::buttonSendsWhatTheRingSends()
{
    QFETCH(int, page);
    QFETCH(int, device);
    QFETCH(QString, button);
    QFETCH(int, shutterCommand);
    // Recording starts before anything is opened, so the ring and the favourite both send to the
    // recorder.
    record(page);

    openPage(page);
    // Opens the device's ring by clicking its icon at its segment, as a user would.
    m_fixture->window->navigationControl()->notifyNavigationIconClicked(
        this->page(page)->getIconByIndex(this->page(page)->indexOfIcon(device)), segmentOf(device), false);
    CommandControl* ring = m_fixture->window->navigationControl()->commandControl1();
    QVERIFY(ringButton(ring, button));
    push(ring, ringButton(ring, button));
    // Copied before the log is cleared for the favourite's turn.
    const QList<Message> fromRing = m_recorder.sent;
    QVERIFY(!fromRing.isEmpty());
    m_recorder.clearSent();

    FavoriteControl* control = open(page, device)->favoriteControl();
    // A click on the centre button opens the favourite's own ring, where the button is looked up.
    Q_EMIT control->elementClick(control->centerButton());
    QVERIFY(ringButton(control->commandControl1(), button));
    push(control, ringButton(control->commandControl1(), button));
    QCOMPARE(m_recorder.sent, fromRing);
    // Shutter rows also compare with a message built independently from the device's address; the
    // priority is copied from what was sent, so only the rest is checked.
    if (shutterCommand >= 0) {
        const BaseController* controller = this->page(page);
        Message expected = Message::createShutterMessage(
            controller->getAddressText(controller->getDeviceById(device)->address()), shutterCommand);
        expected.setPriority(m_recorder.sent.first().priority());
        QCOMPARE(m_recorder.sent, QList<Message>{expected});
    }
}

// A scenario PLUS favourite has a slider, and the level it sends is the slider value cut to a
// whole number.
void tst_FamilyFavorites::scenarioPlusLevelIsCut()
{
    record(SCENARIOS);
    FavoriteWindow* window = open(SCENARIOS, RELAX);
    FavoriteControl* control = window->favoriteControl();
    QVERIFY(control->sliderVisible());
    // The favourite starts at the device's configured level.
    QCOMPARE(control->sliderValue(), 60.0);
    // With a step of 0.1, 49.9 is kept as set instead of being moved to a coarser step.
    control->setSliderValueStep(0.1);
    control->setSliderValue(49.9);
    QCOMPARE(control->sliderValue(), 49.9);
    Q_EMIT control->elementClick(control->centerButton());
    push(control, ringButton(control->commandControl1(), ScenariosController::START_BUTTON_ID));
    QCOMPARE(m_recorder.sent.size(), 1);
    // 49.9 goes out as 49, not the 50 that rounding would give.
    QCOMPARE(m_recorder.sent.first().parameters().value(0).value(), 49);
    // Only scenario PLUS devices have a slider.
    QVERIFY(!open(SCENARIOS, GOOD_MORNING)->favoriteControl()->sliderVisible());
}

void tst_FamilyFavorites::heldCenItemFromTheFavorite_data()
{
    // Each row gives the button, how long it is held in milliseconds and the action codes
    // expected, as offsets from the CEN or CEN+ base.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("held");
    QTest::addColumn<QList<int>>("actions");
    // The 200 ms and 1200 ms rows of one button differ only in how long it is held, so any
    // difference in the list comes from the hold.
    QTest::newRow("CEN click") << ScenariosController::ENABLE_BUTTON_ID << 200 << QList<int>{0, 1};
    QTest::newRow("CEN held 1.2 s") << ScenariosController::ENABLE_BUTTON_ID << 1200 << QList<int>{0, 3, 3, 2};
    QTest::newRow("CEN+ click") << ScenariosController::START_BUTTON_ID << 200 << QList<int>{0};
    QTest::newRow("CEN+ held 1.2 s") << ScenariosController::START_BUTTON_ID << 1200 << QList<int>{1, 2, 3};
}

// No recorder is plugged in here, so what went out is read from the listener on the simulated
// gateway.
void tst_FamilyFavorites::heldCenItemFromTheFavorite()
{
    QFETCH(QString, button);
    QFETCH(int, held);
    QFETCH(QList<int>, actions);
    FavoriteControl* control = open(SCENARIOS, HOLIDAY_LIGHTS)->favoriteControl();
    Q_EMIT control->elementClick(control->centerButton());
    SvgElement* segment = ringButton(control->commandControl1(), button);
    QVERIFY(segment);
    Q_EMIT control->elementPress(segment);
    // The fixture's clock is moved forward between press and release, giving the hold its length
    // without real waiting.
    m_fixture->clock.advance(held);
    Q_EMIT control->elementRelease(segment);
    QList<int> sent;
    // Only CEN and CEN+ messages are kept; anything else the gateway passes on is ignored.
    for (const Message& message : std::as_const(m_listener.messages)) {
        if (message.systemType() == Enums::Cen)
            sent.append(message.commandType() - Codes::CEN_BASE);
        else if (message.systemType() == Enums::CenPlus)
            sent.append(message.commandType() - Codes::CEN_PLUS_BASE);
    }
    QCOMPARE(sent, actions);
}

// A press on an element with no button id starts no hold and sends nothing, however long it lasts.
void tst_FamilyFavorites::pressWithoutCommandStartsNoHold()
{
    record(SCENARIOS);
    auto* scenarios = qobject_cast<ScenariosController*>(page(SCENARIOS));
    FavoriteControl* control = open(SCENARIOS, HOLIDAY_LIGHTS)->favoriteControl();
    // The centre button has no button id; the label neither.
    for (SvgElement* element : QList<SvgElement*>{control->centerButton(), nullptr}) {
        Q_EMIT control->elementPress(element);
        QVERIFY(!scenarios->isHolding());
        // As long as the held rows of heldCenItemFromTheFavorite, so the lack of a hold cannot be
        // put down to a short press.
        m_fixture->clock.advance(1200);
        Q_EMIT control->elementRelease(element);
    }
    QVERIFY(m_recorder.sent.isEmpty());
}

void tst_FamilyFavorites::volumeSliderAndSourceDropDown()
{
    auto* sound = qobject_cast<SoundController*>(page(SOUND));
    FavoriteWindow* window = open(SOUND, LIVING_ROOM_AMPLIFIER);
    FavoriteControl* control = window->favoriteControl();
    QVERIFY(control->sliderVisible());

    // The volume: what the carousel's slider sends, shown back on both.
    openPage(SOUND);
    record(SOUND);
    Corvane::Gadgets::NavigationLabels* labels = m_fixture->window->navigationControl()->labels();
    // Sets the value and emits the change, as the carousel's slider does when the user moves it.
    labels->setSliderValue(segmentOf(LIVING_ROOM_AMPLIFIER), 50);
    Q_EMIT labels->sliderValueChanged(segmentOf(LIVING_ROOM_AMPLIFIER));
    const QList<Message> fromCarousel = m_recorder.sent;
    QCOMPARE(fromCarousel.size(), 1);
    m_recorder.clearSent();
    // The favourite's slider, set to the same 50, must send exactly what the carousel sent.
    control->setSliderValue(50);
    Q_EMIT control->sliderValueChanged();
    QCOMPARE(m_recorder.sent, fromCarousel);
    QCOMPARE(control->sliderValue(), 50.0);

    // The sources: the favourite's drop-down holds the amplifier's.
    const DropDownItemModel* cd = nullptr;
    // The CD player among the amplifier's sources; with more than one match the last one wins.
    for (const DropDownItemModel* model : sound->getSoundSourceModelsForDevice(LIVING_ROOM_AMPLIFIER))
        if (model->id() == CD_PLAYER)
            cd = model;
    QVERIFY(cd);
    m_recorder.clearSent();
    // Item 1 of row 2, chosen on the carousel; then the same choice on the favourite must send the
    // same message.
    Q_EMIT labels->row2DropDownItemIconClick(segmentOf(LIVING_ROOM_AMPLIFIER), 1, cd);
    const QList<Message> choiceFromCarousel = m_recorder.sent;
    QCOMPARE(choiceFromCarousel.size(), 1);
    m_recorder.clearSent();
    Q_EMIT control->row2DropDownItemIconClick(1, cd);
    QCOMPARE(m_recorder.sent, choiceFromCarousel);

    // With the simulated gateway the favourite's info names the source.
    sound->setDrivers(navigation()->drivers());
    Q_EMIT control->row2DropDownItemIconClick(1, cd);
    const QString info = control->label()->row2DropDown()->model().text();
    // startsWith, since more text may follow the source's name.
    QVERIFY2(info.startsWith(QStringLiteral("CD player")), qPrintable(info));
    // The favourite's drop-down holds the same source models as the amplifier on the page.
    QCOMPARE(control->label()->row2DropDown()->model().itemsModels(),
             sound->getSoundSourceModelsForDevice(LIVING_ROOM_AMPLIFIER));
}

void tst_FamilyFavorites::iconFollowsMessages_data()
{
    // Each row gives the news fed in, the renderer name the favourite must show and the
    // NavigationIcon state its centre button must take.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("news");
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<int>("state");
    const int normal = NavigationIcon::Normal;
    const int inactive = NavigationIcon::Inactive;
    QTest::newRow("shutter going up") << MOTORS << LIVING_ROOM_SHUTTER << int(Opening) << "shutter_up" << normal;
    QTest::newRow("shutter going down") << MOTORS << LIVING_ROOM_SHUTTER << int(Closing) << "shutter_down"
                                        << normal;
    QTest::newRow("shutter still") << MOTORS << LIVING_ROOM_SHUTTER << int(Still) << "shutter" << normal;
    QTest::newRow("curtain opening") << MOTORS << LIVING_ROOM_CURTAIN << int(Opening) << "curtain_open" << normal;
    QTest::newRow("presence") << PRESENCE << GARAGE_PRESENCE_SENSOR << int(Present) << "presence" << normal;
    QTest::newRow("nobody") << PRESENCE << GARAGE_PRESENCE_SENSOR << int(Absent) << "presence" << inactive;
    QTest::newRow("amplifier on") << SOUND << LIVING_ROOM_AMPLIFIER << int(SwitchedOn) << "amplifier" << normal;
    QTest::newRow("amplifier off") << SOUND << LIVING_ROOM_AMPLIFIER << int(SwitchedOff) << "amplifier"
                                   << inactive;
}

// A status message is built for the device's address and fed to the listeners; the favourite's
// icon has to follow it.
void tst_FamilyFavorites::iconFollowsMessages()
{
    QFETCH(int, page);
    QFETCH(int, device);
    QFETCH(int, news);
    QFETCH(QString, renderer);
    QFETCH(int, state);
    FavoriteControl* control = open(page, device)->favoriteControl();
    const Corvane::Devices::BaseDevice* shown = this->page(page)->getDeviceById(device);
    // Amplifiers on the sound page are addressed as Amplifier; every other page uses its default
    // device type.
    const Address::DeviceType type = page == SOUND ? Address::Amplifier : this->page(page)->defaultDeviceType();
    const QString where = BaseController::getAddressText(shown->address(), type, Address::Compare);
    // Delivered as if the gateway had sent it; the listener of this test hears it too.
    gateway()->sendMessageToListeners(statusMessage(News(news), where), Message(), true);
    QCOMPARE(control->centerButton()->iconElement(), stateElement(state));
    QCOMPARE(rendererName(control->iconRenderer()), renderer);
    // The favourite is no carousel icon: it carries no favourite mark.
    QVERIFY(control->iconRenderer().overlays().isEmpty());
}

void tst_FamilyFavorites::luxValueShownAndRefreshed()
{
    auto* lux = qobject_cast<LightSensorsController*>(page(LUX));
    const auto* garden = static_cast<const Corvane::Devices::LightSensorDevice*>(lux->getDeviceById(GARDEN_LIGHT_SENSOR));
    FavoriteControl* control = open(LUX, GARDEN_LIGHT_SENSOR)->favoriteControl();
    // The carousel shows the value alone; the favourite keeps the picture.
    QCOMPARE(rendererName(control->iconRenderer()), QStringLiteral("light_sensor"));
    // The text is the device's intensity formatted by the current locale plus " lx", so the check
    // follows the locale.
    QCOMPARE(control->centerButton()->text(), QLocale().toString(garden->intensity()) + QStringLiteral(" lx"));
    QCOMPARE(control->centerButton()->iconElement(), stateElement(NavigationIcon::Normal));

    // Three refreshes, each after reseeding the simulated gateway, so the value that comes back
    // may change and the text must follow each time.
    for (quint32 seed = 1; seed < 4; ++seed) {
        gateway()->setRandomSeed(seed);
        Q_EMIT control->elementClick(control->refreshButton());
        // The refresh leaves the sensor's status known.
        QVERIFY(garden->isStatusKnown());
        QCOMPARE(control->centerButton()->text(), QLocale().toString(garden->intensity()) + QStringLiteral(" lx"));
    }
}

void tst_FamilyFavorites::lostGatewayGreysTheFavorite_data()
{
    // The lux row uses HALL_SENSOR, the device shown on both the presence and the light-sensor
    // page.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    QTest::newRow("shutter") << MOTORS << LIVING_ROOM_SHUTTER;
    QTest::newRow("scenario") << SCENARIOS << GOOD_MORNING;
    QTest::newRow("amplifier") << SOUND << LIVING_ROOM_AMPLIFIER;
    QTest::newRow("presence") << PRESENCE << HALL_SENSOR;
    QTest::newRow("lux") << LUX << HALL_SENSOR;
}

void tst_FamilyFavorites::lostGatewayGreysTheFavorite()
{
    QFETCH(int, page);
    QFETCH(int, device);
    FavoriteControl* control = open(page, device)->favoriteControl();
    // Before the loss the icon must already show a known state, or the grey seen next would prove
    // nothing.
    QVERIFY(control->centerButton()->iconElement() != stateElement(NavigationIcon::Uninitialized));
    // The page is told its gateway is lost; the favourite's icon falls back to the uninitialized
    // state.
    this->page(page)->disconnected(gateway(), true);
    QCOMPARE(control->centerButton()->iconElement(), stateElement(NavigationIcon::Uninitialized));
    // Back again, its state is asked anew.
    this->page(page)->authenticated(gateway(), true);
    QVERIFY(control->centerButton()->iconElement() != stateElement(NavigationIcon::Uninitialized));
}

void tst_FamilyFavorites::restoredAfterRestart_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("scale");
    QTest::newRow("shutter") << MOTORS << LIVING_ROOM_SHUTTER << QPoint(120, 90) << 40;
    QTest::newRow("scenario plus") << SCENARIOS << RELAX << QPoint(400, 300) << 60;
    QTest::newRow("scheduled scenario") << SCENARIOS << HOLIDAY_LIGHTS << QPoint(250, 80) << 50;
    QTest::newRow("amplifier") << SOUND << LIVING_ROOM_AMPLIFIER << QPoint(500, 150) << 55;
    QTest::newRow("presence") << PRESENCE << GARAGE_PRESENCE_SENSOR << QPoint(60, 400) << 45;
    QTest::newRow("lux") << LUX << GARDEN_LIGHT_SENSOR << QPoint(700, 350) << 50;
}

// A favourite opened with the fifth flag set is saved, the program restarted, and the single
// favourite found again must match what was stored.
void tst_FamilyFavorites::restoredAfterRestart()
{
    QFETCH(int, page);
    QFETCH(int, device);
    QFETCH(QPoint, point);
    QFETCH(int, scale);
    // The fifth argument is true here, unlike in open, so the restart must also keep onTop.
    FavoriteWindow* window = this->page(page)->addFavorite(device, 0, point, false, true, scale);
    // The settings read back now are what the restored favourite is compared with, not the point
    // and scale passed in.
    const Corvane::Devices::UserDeviceSettings::Favorite stored = this->page(page)->getFavoriteSettings(window);
    navigation()->saveUserConfiguration();

    // After reopen every old pointer is gone, so the controller is looked up again.
    reopen();
    BaseController* controller = this->page(page);
    QCOMPARE(controller->favorites().size(), 1);
    FavoriteWindow* restored = controller->favorites().first();
    QCOMPARE(restored->deviceId(), device);
    const Corvane::Devices::UserDeviceSettings::Favorite again = controller->getFavoriteSettings(restored);
    // Position and scale must match the stored settings.
    QCOMPARE(QPoint(again.x, again.y), QPoint(stored.x, stored.y));
    QCOMPARE(again.scale, stored.scale);
    QCOMPARE(again.onTop, true);
    QCOMPARE(again.pageType, controller->controlledPageType());
    // Drawn from the device at once, named after it.
    FavoriteControl* control = restored->favoriteControl();
    QCOMPARE(restored->windowTitle(), controller->getDeviceById(device)->name());
    QVERIFY(control->centerButton()->iconElement() != stateElement(NavigationIcon::Uninitialized));
    // The carousel icon carries the favourite mark.
    openPage(page);
    // The icon has to be on the page, and the controller must know it has a favourite.
    const int position = controller->indexOfIcon(device);
    QVERIFY(position >= 0);
    QVERIFY(controller->hasFavoriteFor(device));
}

// A favourite stored beyond the screen (placed at another scale) shows
// within it, and its place is written back as stored, across a restart;
// once the user drags it by its centre button, where it shows is written.
void tst_FamilyFavorites::storedPlaceBeyondTheScreenStaysUntilDragged()
{
    // The available geometry of the primary screen, the area the favourite must end up in.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 300 by 200 pixels beyond the bottom right corner, outside every point of the screen.
    const QPoint stored = screen.bottomRight() + QPoint(300, 200);
    page(SCENARIOS)->addFavorite(RELAX, 0, stored, false, false, 50);
    // Two rounds of check, save and restart: the place saved each time must still be the stored
    // one, not where the window shows.
    for (int start = 1; start <= 2; ++start) {
        const QByteArray when = "start " + QByteArray::number(start);
        BaseController* controller = page(SCENARIOS);
        QCOMPARE(controller->favorites().size(), 1);
        FavoriteWindow* window = controller->favorites().first();
        // The message names the round, so a failure tells which start it came from.
        QVERIFY2(screen.contains(window->globalHotSpot()), when);
        const Corvane::Devices::UserDeviceSettings::Favorite written = controller->getFavoriteSettings(window);
        QCOMPARE(QPoint(written.x, written.y), stored);
        navigation()->saveUserConfiguration();
        reopen();
    }

    FavoriteWindow* window = page(SCENARIOS)->favorites().first();
    // The drag below uses real mouse input, so the window has to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QGraphicsView* view = window->view();
    // The centre button's hit point, mapped from the scene to the viewport and then to global
    // coordinates for the cursor.
    const QPoint local = view->mapFromScene(SceneInput::hitPoint(window->favoriteControl()->centerButton()));
    const QPoint global = view->viewport()->mapToGlobal(local);
    // Five steps of (-9, -6) move the cursor by (-45, -30) in all.
    const QPoint step(-9, -6);
    QCursor::setPos(global);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, local);
    // The real cursor is moved, with 60 ms between steps, while the button stays down.
    for (int i = 1; i <= 5; ++i) {
        QCursor::setPos(global + i * step);
        QTest::qWait(60);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, local + 5 * step);
    const Corvane::Devices::UserDeviceSettings::Favorite dragged = page(SCENARIOS)->getFavoriteSettings(window);
    // After the drag the settings hold the window's own position and no longer the stored place.
    QCOMPARE(QPoint(dragged.x, dragged.y), window->customPosition());
    QVERIFY(QPoint(dragged.x, dragged.y) != stored);
}

void tst_FamilyFavorites::contextMenu_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    // Whether the device supports a refresh, and with it whether the menu's refresh entry shows.
    QTest::addColumn<bool>("refresh");
    QTest::newRow("shutter") << MOTORS << LIVING_ROOM_SHUTTER << true;
    QTest::newRow("scenario") << SCENARIOS << GOOD_MORNING << false;
    QTest::newRow("amplifier") << SOUND << LIVING_ROOM_AMPLIFIER << true;
    QTest::newRow("presence") << PRESENCE << GARAGE_PRESENCE_SENSOR << true;
    QTest::newRow("lux") << LUX << GARDEN_LIGHT_SENSOR << true;
}

// The menu's actions are reached by position: 0 toggles always on top, 1 is refresh and 4 removes
// the favourite, so moving an entry in the menu changes what each index does.
void tst_FamilyFavorites::contextMenu()
{
    QFETCH(int, page);
    QFETCH(int, device);
    QFETCH(bool, refresh);
    BaseController* controller = this->page(page);
    QVERIFY(controller->getDeviceById(device));
    QCOMPARE(controller->getDeviceById(device)->supportsRefresh(), refresh);
    FavoriteWindow* window = open(page, device);
    // The request at (10, 10) opens the menu and makes this window the one its actions act on.
    Q_EMIT window->customContextMenuRequested(QPoint(10, 10));
    QCOMPARE(controller->favoriteWindowActions().contextMenuWindow(), window);
    QMenu* menu = controller->favoriteWindowActions().contextMenu()->menu();
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.at(1)->isVisible(), refresh);
    // The menu is hidden and its actions are triggered directly.
    menu->hide();

    // Always on top, then off again; each saved.
    QSignalSpy saves(controller, &BaseController::saveSettingsRequested);
    actions.at(0)->trigger();
    QVERIFY(controller->getFavoriteSettings(window).onTop);
    actions.at(0)->trigger();
    QVERIFY(!controller->getFavoriteSettings(window).onTop);
    QCOMPARE(saves.size(), 2);

    // Remove favorite closes it.
    actions.at(4)->trigger();
    QVERIFY(controller->favorites().isEmpty());
    QVERIFY(!controller->hasFavoriteFor(device));
}

// In full-screen mode the corner X hides the gadget; a favourite's "Show
// main window" brings it back filling the screen, raised above the
// favourites, and nothing lifts them over it again.
void tst_FamilyFavorites::fullScreenGadgetShownAgainStaysAboveFavorites()
{
    // The main window and two favourites from two pages are shown and exposed, then the main
    // window goes full screen.
    NavigationWindow* main = m_fixture->window.get();
    main->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QList<FavoriteWindow*> favorites{open(SCENARIOS, GOOD_MORNING, QPoint(200, 200)),
                                     open(MOTORS, LIVING_ROOM_SHUTTER, QPoint(600, 300))};
    for (FavoriteWindow* favorite : favorites) {
        favorite->showTo();
        QVERIFY(QTest::qWaitForWindowExposed(favorite));
    }
    main->setIsInFullScreenMode(true);
    QVERIFY(QTest::qWaitForWindowExposed(main));

    // The corner close button of the container hides the main window in full-screen mode.
    Q_EMIT main->navigationContainer()->elementClick(main->navigationContainer()->fullScreenCloseButton());
    QVERIFY(!main->isVisible());
    // Watching starts after the hide, so only changes of stacking from here on are noted.
    RaiseOrder order;
    order.watch(main);
    for (FavoriteWindow* favorite : favorites)
        order.watch(favorite);
    Q_EMIT favorites.first()->customContextMenuRequested(QPoint(10, 10));
    QMenu* menu = page(SCENARIOS)->favoriteWindowActions().contextMenu()->menu();
    QVERIFY(menu);
    menu->hide();
    // Action 2 of the favourite's menu shows the main window again.
    menu->actions().at(2)->trigger();

    QVERIFY(main->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // A short wait, so a favourite raised late would still be noted before the last raise is
    // checked.
    QTest::qWait(100);
    QVERIFY(main->isInFullScreenMode());
    QVERIFY(main->windowState().testFlag(Qt::WindowFullScreen));
    QVERIFY(!order.raised.isEmpty());
    // The main window must be the last object raised; a favourite after it would sit above it.
    QCOMPARE(order.raised.last(), static_cast<QObject*>(main));
}

// A source renamed in a drop-down: the carousel's drop-down, the info text
// and an open favourite show the new name, and it is kept over a restart.
void tst_FamilyFavorites::renamedSourceEverywhereAndAfterRestart()
{
    auto* sound = qobject_cast<SoundController*>(page(SOUND));
    FavoriteControl* control = open(SOUND, LIVING_ROOM_AMPLIFIER)->favoriteControl();
    openPage(SOUND);
    Corvane::Gadgets::NavigationLabels* labels = m_fixture->window->navigationControl()->labels();
    // The CD player among the amplifier's sources; it is chosen on the carousel before being
    // renamed.
    DropDownItemModel* cd = nullptr;
    for (DropDownItemModel* model : sound->getSoundSourceModelsForDevice(LIVING_ROOM_AMPLIFIER))
        if (model->id() == CD_PLAYER)
            cd = model;
    QVERIFY(cd);
    Q_EMIT labels->row2DropDownItemIconClick(segmentOf(LIVING_ROOM_AMPLIFIER), 1, cd);
    Corvane::Gadgets::Label* label = labels->labelAt(segmentOf(LIVING_ROOM_AMPLIFIER));
    // The simulated gateway names no track of it until asked for the next.
    // The carousel's labels show a change within a frame.
    QTRY_COMPARE(label->row2DropDown()->model().text(), QStringLiteral("CD player"));

    // What the drop-down entry does with an edited text.
    cd->setText(QStringLiteral("Vinyl"));
    QCOMPARE(sound->getDeviceById(CD_PLAYER)->name(), QStringLiteral("Vinyl"));
    const QString vinyl = QStringLiteral("Vinyl");
    QTRY_COMPARE(label->row2DropDown()->model().text(), vinyl);
    // The carousel icon's drop-down model, the carousel label and the favourite all show the new
    // name.
    QCOMPARE(sound->getIconByIndex(sound->indexOfIcon(LIVING_ROOM_AMPLIFIER)).dropDownModel().text(), vinyl);
    QCOMPARE(control->label()->row2DropDown()->model().text(), vinyl);
    QVERIFY(control->label()->row2DropDown()->model().itemsModels().contains(cd));
    // Written at once, name included.
    QCOMPARE(Settings::userSettings().itemName(CD_PLAYER), QStringLiteral("Vinyl"));

    reopen();
    // The old controller went with the old window, so it is fetched anew.
    sound = qobject_cast<SoundController*>(page(SOUND));
    QCOMPARE(sound->getDeviceById(CD_PLAYER)->name(), QStringLiteral("Vinyl"));
    QStringList entries;
    for (const DropDownItemModel* model : sound->getSoundSourceModelsForDevice(LIVING_ROOM_AMPLIFIER))
        entries.append(model->text());
    QVERIFY2(entries.contains(QStringLiteral("Vinyl")), qPrintable(entries.join(QLatin1Char(','))));
    // Only the new name is listed; the project's name does not come back.
    QVERIFY(!entries.contains(QStringLiteral("CD player")));
    // The restored favourite lists the renamed source too.
    FavoriteControl* restored = sound->favorites().value(0)->favoriteControl();
    QCOMPARE(restored->label()->row2DropDown()->model().itemsModels(),
             sound->getSoundSourceModelsForDevice(LIVING_ROOM_AMPLIFIER));
}

void tst_FamilyFavorites::renamedOnTheCarouselLabel_data()
{
    QTest::addColumn<int>("page");
    // The icon that shows the item on a level of its own, or 0.
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("item");
    QTest::newRow("light") << LIGHTS << 0 << HALL;
    QTest::newRow("thermoregulation zone") << THERMO << 0 << LIVING_ROOM_ZONE;
    // COOL_24 is shown only after its air conditioner's icon is clicked.
    QTest::newRow("air conditioner command") << THERMO << BEDROOM_AIR_CONDITIONER << COOL_24;
    QTest::newRow("meter") << ENERGY << 0 << MAIN_METER;
}

// The name typed into the label is the item's on its page after going home
// and back, and after a restart on the same settings.
void tst_FamilyFavorites::renamedOnTheCarouselLabel()
{
    QFETCH(int, page);
    QFETCH(int, opener);
    QFETCH(int, item);
    const QString porch = QStringLiteral("Porch");
    showItem(page, opener);
    QVERIFY(labelOf(item));
    // The rename types on the label through the window's scene; afterwards the editor must be
    // closed and the label must show the name.
    QVERIFY(SceneInput::rename(m_fixture->window.get(), labelOf(item), porch));
    QVERIFY(!labelOf(item)->isInEditMode());
    QCOMPARE(labelOf(item)->text(), porch);

    // showItem goes home and back, so the label is built again from what the item holds.
    showItem(page, opener);
    QCOMPARE(labelOf(item)->text(), porch);

    reopen();
    showItem(page, opener);
    QCOMPARE(labelOf(item)->text(), porch);
}

void tst_FamilyFavorites::emptyNameRefusedOnTheLabel_data()
{
    QTest::addColumn<QString>("typed");
    // A null string and three blanks, both refused.
    QTest::newRow("nothing") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
}

// An empty name, or one of blanks, is refused: the label stays in its
// editor and Escape brings the name back, on the label and after a restart.
void tst_FamilyFavorites::emptyNameRefusedOnTheLabel()
{
    QFETCH(QString, typed);
    showItem(LIGHTS, 0);
    Corvane::Gadgets::Label* label = labelOf(HALL);
    const QString hall = label->text();
    QVERIFY(SceneInput::rename(m_fixture->window.get(), label, typed));
    // The label stays in its editor, and nothing is written for the item in the user settings.
    QVERIFY(label->isInEditMode());
    QVERIFY(Settings::userSettings().itemName(HALL).isEmpty());
    // Escape on the label's editor leaves the edit and brings back the earlier name.
    QTest::keyClick(label->textEditor(), Qt::Key_Escape);
    QVERIFY(!label->isInEditMode());
    QCOMPARE(label->text(), hall);
    // The device keeps its project name.
    QCOMPARE(page(LIGHTS)->getDeviceById(HALL)->name(), hall);

    reopen();
    showItem(LIGHTS, 0);
    QCOMPARE(labelOf(HALL)->text(), hall);
}

void tst_FamilyFavorites::typedNameIsTrimmed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    // Empty: the project's name, read from the label before the rename.
    QTest::addColumn<QString>("taken");
    // Blanks on both sides are trimmed: "  Porch " becomes "Porch".
    QTest::newRow("light") << LIGHTS << 0 << HALL << QStringLiteral("  Porch ") << QStringLiteral("Porch");
    QTest::newRow("air conditioner command, name")
        << THERMO << BEDROOM_AIR_CONDITIONER << COOL_24 << QStringLiteral(" Cool ") << QStringLiteral("Cool");
    // For the command, blanks or nothing bring back the project name and close the editor, unlike
    // the light label in emptyNameRefusedOnTheLabel, which stays in its editor.
    QTest::newRow("air conditioner command, blanks")
        << THERMO << BEDROOM_AIR_CONDITIONER << COOL_24 << QStringLiteral("   ") << QString();
    QTest::newRow("air conditioner command, nothing")
        << THERMO << BEDROOM_AIR_CONDITIONER << COOL_24 << QString() << QString();
}

// The label shows the name the item took, blanks around it trimmed; a
// command given only blanks takes its project name back. The same name is
// shown again on the page and after a restart.
void tst_FamilyFavorites::typedNameIsTrimmed()
{
    QFETCH(int, page);
    QFETCH(int, opener);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    showItem(page, opener);
    // The project name is read, then the item is renamed "Other" first, so going back to the
    // project name can be seen.
    if (taken.isEmpty()) {
        taken = labelOf(item)->text();
        QVERIFY(SceneInput::rename(m_fixture->window.get(), labelOf(item), QStringLiteral("Other")));
    }
    QVERIFY(SceneInput::rename(m_fixture->window.get(), labelOf(item), typed));
    QVERIFY(!labelOf(item)->isInEditMode());
    QCOMPARE(labelOf(item)->text(), taken);
    // The icon's tooltip takes the same name as the label.
    QCOMPARE(CarouselLookup::shownIcon(m_fixture->window->navigationControl(), item).tooltip(), taken);

    showItem(page, opener);
    QCOMPARE(labelOf(item)->text(), taken);
    reopen();
    showItem(page, opener);
    QCOMPARE(labelOf(item)->text(), taken);
}

void tst_FamilyFavorites::renamedLabelKeepsItsName_data()
{
    // Whether the device's ring is opened after the rename, and whether its icon is moved one
    // segment along.
    QTest::addColumn<bool>("ring");
    QTest::addColumn<bool>("reorder");
    QTest::newRow("ring opened") << true << false;
    QTest::newRow("icon moved") << false << true;
    QTest::newRow("ring opened, then icon moved") << true << true;
}

// A name typed on a label stays on it when the device's ring opens during
// the same visit of the page, and when its icon is moved to another place;
// it is the one kept.
void tst_FamilyFavorites::renamedLabelKeepsItsName()
{
    QFETCH(bool, ring);
    QFETCH(bool, reorder);
    const QString porch = QStringLiteral("Porch");
    showItem(LIGHTS, 0);
    QVERIFY(SceneInput::rename(m_fixture->window.get(), labelOf(HALL), porch));
    QCOMPARE(labelOf(HALL)->text(), porch);

    Corvane::Gadgets::NavigationControl* carousel = m_fixture->window->navigationControl();
    if (ring) {
        // A click on HALL's segment opens its ring; the label must keep the typed name while the
        // ring is open.
        QVERIFY(SceneInput::click(m_fixture->window.get(), carousel->segments().at(segmentOf(HALL))));
        finishFades();
        QVERIFY(carousel->commandControl1());
        QCOMPARE(labelOf(HALL)->text(), porch);
        // Escape closes the ring again before any move.
        SceneInput::pressKey(m_fixture->window.get(), Qt::Key_Escape);
        finishFades();
    }
    if (reorder) {
        const int before = segmentOf(HALL);
        // The icon is dropped one segment further, and the label that now shows it must carry the
        // typed name.
        liftAndDrop(HALL, 1);
        QCOMPARE(segmentOf(HALL), before + 1);
    }
    QCOMPARE(labelOf(HALL)->text(), porch);
    QCOMPARE(CarouselLookup::shownIcon(carousel, HALL).tooltip(), porch);
    // The settings keep the typed name, not the project one.
    QCOMPARE(Settings::userSettings().itemName(HALL), porch);
}

void tst_FamilyFavorites::returnEndingARenameStaysWithTheEditor_data()
{
    QTest::addColumn<bool>("ring");
    // Return would click the icon selected by the arrows, opening its ring.
    QTest::newRow("icon selected") << false;
    // Return would press the ring's button selected by the arrows.
    QTest::newRow("ring open, button selected") << true;
}

// The Return that ends a rename, typed on the gadget's window, ends the edit
// and nothing else: the carousel and its ring stay as they were and nothing
// is sent. The next Return is the carousel's again.
void tst_FamilyFavorites::returnEndingARenameStaysWithTheEditor()
{
    QFETCH(bool, ring);
    NavigationWindow* window = m_fixture->window.get();
    Corvane::Gadgets::NavigationControl* carousel = window->navigationControl();
    // The window must be shown and active, because the keys are typed on it.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Ring rows open HALL's ring; the other row stays on the page's top level.
    showItem(LIGHTS, ring ? HALL : 0);
    // Recording starts once the page is shown, so only what the keys send is logged.
    record(LIGHTS);
    QCOMPARE(carousel->commandControl1() != nullptr, ring);
    // The right arrow selects an icon, or a ring button when the ring is open.
    SceneInput::typeOnWindow(window, Qt::Key_Right);
    finishFades();
    QVERIFY(ring || carousel->hasSelectedIcon());
    // The selection and the ring are noted, to check that no rename's Return changes them.
    const int selected = carousel->selectedIconIndex();
    CommandControl* openRing = carousel->commandControl1();

    // Two renames, to "Porch" and back to "Hall", each ended by Return.
    for (const QString& name : {QStringLiteral("Porch"), QStringLiteral("Hall")}) {
        QVERIFY(SceneInput::openEditor(window, labelOf(HALL)));
        // Ctrl+A and Delete empty the editor before the new name is typed.
        SceneInput::typeOnWindow(window, Qt::Key_A, Qt::ControlModifier);
        SceneInput::typeOnWindow(window, Qt::Key_Delete);
        SceneInput::typeOnWindow(window, name);
        SceneInput::typeOnWindow(window, Qt::Key_Return);
        finishFades();
        QVERIFY(!labelOf(HALL)->isInEditMode());
        QCOMPARE(labelOf(HALL)->text(), name);
        QCOMPARE(carousel->commandControl1(), openRing);
        QCOMPARE(carousel->selectedIconIndex(), selected);
        QVERIFY(m_recorder.sent.isEmpty());
    }

    // The next Return belongs to the carousel again: with the ring open it sends one message,
    // without it it opens the selected icon's ring.
    SceneInput::typeOnWindow(window, Qt::Key_Return);
    finishFades();
    if (ring)
        QCOMPARE(m_recorder.sent.size(), 1);
    else
        QVERIFY(carousel->commandControl1());
}

// The demo's hall sensor shows on the presence and on the light-sensor page:
// a name given on either page is its name on both, the last one given wins,
// on screen and in the settings, also after a restart.
void tst_FamilyFavorites::deviceOnTwoPagesTakesTheLastName()
{
    const QString luxName = QStringLiteral("Lux name");
    const QString presenceName = QStringLiteral("Presence name");
    showItem(LUX, 0);
    // Renamed on the light-sensor page, then on the presence page; each page shows the name last
    // given on either.
    QVERIFY(SceneInput::rename(m_fixture->window.get(), labelOf(HALL_SENSOR), luxName));
    showItem(PRESENCE, 0);
    QCOMPARE(labelOf(HALL_SENSOR)->text(), luxName);
    QVERIFY(SceneInput::rename(m_fixture->window.get(), labelOf(HALL_SENSOR), presenceName));
    showItem(LUX, 0);
    QCOMPARE(labelOf(HALL_SENSOR)->text(), presenceName);
    // The settings keep the name under the device's id, so both pages read the same entry.
    QCOMPARE(Settings::userSettings().itemName(HALL_SENSOR), presenceName);

    reopen();
    // Both pages show the last name after the restart.
    for (int page : {LUX, PRESENCE}) {
        showItem(page, 0);
        QCOMPARE(labelOf(HALL_SENSOR)->text(), presenceName);
    }
}

void tst_FamilyFavorites::escapeKeepsTheLabels_data()
{
    QTest::addColumn<bool>("ringOpen");
    QTest::newRow("ring open") << true;
    QTest::newRow("no ring") << false;
}

// Escape closes the ring or steps back a page; the labels stay, and with
// them the names, values and sliders, on this page and on the next.
void tst_FamilyFavorites::escapeKeepsTheLabels()
{
    QFETCH(bool, ringOpen);
    showItem(LIGHTS, ringOpen ? HALL : 0);
    Corvane::Gadgets::NavigationControl* carousel = m_fixture->window->navigationControl();
    QCOMPARE(carousel->commandControl1() != nullptr, ringOpen);
    QVERIFY(carousel->labels()->isVisible());

    // With a ring, Escape closes it; without one, it steps back a page. Either way no ring is left
    // open and the labels still show.
    SceneInput::pressKey(m_fixture->window.get(), Qt::Key_Escape);
    finishFades();
    QVERIFY(!carousel->commandControl1());
    QVERIFY(carousel->labels()->isVisible());

    showItem(LUX, 0);
    QVERIFY(carousel->labels()->isVisible());
    // On the next page the label shows the device's own name.
    QCOMPARE(labelOf(GARDEN_LIGHT_SENSOR)->text(), page(LUX)->getDeviceById(GARDEN_LIGHT_SENSOR)->name());
}

void tst_FamilyFavorites::goneDeviceIgnoresTheFavorite_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    QTest::newRow("shutter") << MOTORS << LIVING_ROOM_SHUTTER;
    QTest::newRow("scenario") << SCENARIOS << HOLIDAY_LIGHTS;
    QTest::newRow("amplifier") << SOUND << LIVING_ROOM_AMPLIFIER;
}

// A favourite whose device left the loaded project (an edited project under
// the same name) opens no ring and sends nothing.
void tst_FamilyFavorites::goneDeviceIgnoresTheFavorite()
{
    QFETCH(int, page);
    QFETCH(int, device);
    record(page);
    FavoriteWindow* window = open(page, device);
    FavoriteControl* control = window->favoriteControl();
    // Loading with null leaves the page without the favourite's device.
    this->page(page)->loadDevices(nullptr);
    Q_EMIT control->elementClick(control->centerButton());
    // The favourite's ring opens without a single active button.
    QCOMPARE(control->commandControl1()->activeButtonsCount(), 0);
    // A tap on the centre button and a slider change both send nothing.
    push(control, control->centerButton());
    control->setSliderValue(30);
    Q_EMIT control->sliderValueChanged();
    QVERIFY(m_recorder.sent.isEmpty());
}

// QTEST_MAIN creates the application object and runs every private slot as a test, data rows
// included.
QTEST_MAIN(tst_FamilyFavorites)
#include "tst_familyfavorites.moc"
