// A user's journey through the automation, scenarios, thermoregulation, sound
// and sensor pages of the demo project in no-server mode, clicking the
// carousel, its rings and a favourite with mouse events on the real scene
// objects. With CORVANE_SHOTS_DIR set, each step leaves a picture of the
// gadget (and of the favourite) in that folder.
#include "CarouselLookup.h"
#include "pages/automation/MotorsController.h"
#include "pages/lighting/ActuatorsController.h"
#include "pages/scenarios/ScenariosController.h"
#include "pages/sensors/LightSensorsController.h"
#include "pages/sensors/PresenceSensorsController.h"
#include "pages/sound/SoundController.h"
#include "pages/thermoregulation/ThermoregulationButtons.h"
#include "pages/thermoregulation/ThermoregulationController.h"
#include "windows/FavoriteWindow.h"
#include "NavigationFixture.h"
#include "RecordingListener.h"
#include "SceneInput.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgContentButton.h"
#include "dropdown/SvgDropDown.h"
#include "dropdown/SvgDropDownItem.h"
#include "dropdown/SvgDropDownPanel.h"
#include "devices/ActuatorDevice.h"
#include "devices/AmplifierDevice.h"
#include "devices/LightSensorDevice.h"
#include "devices/PresenceSensorDevice.h"
#include "devices/ThermoregulationDevice.h"
#include "favorite/FavoriteControl.h"
#include "label/Label.h"
#include "models/DropDownItemModel.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"
#include "navigation/NavigationLabels.h"
#include "slider/SvgSliderControl.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "theme/RendererContainer.h"
#include "widgets/TemperatureUnit.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLocale>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QTimeLine>

#include <cmath>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::CommandControl;
using Corvane::Gadgets::SvgContentButton;
using Corvane::Gadgets::SvgElement;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::PravikDriver::Message;
using Buttons = Corvane::Sentrel::Controllers::ThermoregulationButtons;
namespace Codes = Corvane::PravikDriver::PravikCodes;
namespace Enums = Corvane::PravikDriver::PravikEnums;

namespace {

// Demo project devices.
const int LIVING_ROOM_DIMMER = 4;
const int LIVING_ROOM_SHUTTER = 10;
const int GOOD_MORNING = 13;
const int HOLIDAY_LIGHTS = 16;
const int LIVING_ROOM_ZONE = 17;
const int BEDROOM_AIR_CONDITIONER = 23;
const int COOL_24 = 1;
const int GARDEN_LIGHT_SENSOR = 25;
const int GARAGE_PRESENCE_SENSOR = 26;
const int LIVING_ROOM_AMPLIFIER = 30;
const int KITCHEN_AMPLIFIER = 31;
const int RADIO = 27;
const int CD_PLAYER = 28;

QString rendererName(const NavigationIcon& icon)
{
    return icon.renderer().main() ? icon.renderer().main()->name() : QString();
}

template<typename T>
T* controllerOf(NavigationController* navigation)
{
    for (BaseController* controller : navigation->controllers())
        if (auto* found = qobject_cast<T*>(controller))
            return found;
    return nullptr;
}

// A scene point on which the element takes hits: the middle of what it
// draws when that is on it, else the first point of a grid over it.
// The entry of a source drop-down for that source.
Corvane::Gadgets::SvgDropDownItem* sourceEntry(Corvane::Gadgets::SvgDropDown* dropDown, int sourceId)
{
    // Items without a model are skipped, so only real source entries match; null comes back when
    // no entry carries that source id, and callers check for it with QVERIFY.
    for (Corvane::Gadgets::SvgDropDownItem* item : dropDown->panel()->items())
        if (item->model() && item->model()->id() == sourceId)
            return item;
    return nullptr;
}

QPointF hitPoint(SvgElement* element)
{
    // For an SvgContentButton the middle is taken from its content bounds rather than its whole
    // bounding rectangle, since the button's drawn content is what the click should land on.
    const auto* button = dynamic_cast<SvgContentButton*>(element);
    const QPointF middle = element->mapToScene(button ? button->contentBounds().center()
                                                      : element->boundingRect().center());
    if (element->hitTest(middle))
        return middle;
    // The fallback scans the scene bounding rectangle row by row, starting 1 px inside and
    // stepping 2 px. For a 10 × 10 area at the origin the tries run (1,1), (3,1) … (9,1), then
    // (1,3) and so on. If no point hits, the unhittable middle is returned anyway.
    const QRectF area = element->sceneBoundingRect();
    for (qreal y = area.top() + 1; y < area.bottom(); y += 2)
        for (qreal x = area.left() + 1; x < area.right(); x += 2)
            if (element->hitTest(QPointF(x, y)))
                return QPointF(x, y);
    return middle;
}

} // namespace

class tst_FamilyJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void journey_data();
    void journey();
    void escapeClosesWhatIsOpenBeforeGoingHome_data();
    void escapeClosesWhatIsOpenBeforeGoingHome();
    void upAndDownMoveADimmersSliderWhileItsRingIsOpen();
    void rightPressesEachStepOnceWhileTheCarouselTurns_data();
    void rightPressesEachStepOnceWhileTheCarouselTurns();

private:
    // Needs m_fixture to exist already. It opens the demo project, clears the messages recorded in
    // an earlier run by assigning a fresh listener, hooks the listener onto the gateway and puts
    // the window on screen at a fixed place.
    void start();
    NavigationController* navigation() const { return m_fixture->navigation(); }
    Corvane::Gadgets::NavigationControl* carousel() const { return m_fixture->window->navigationControl(); }
    // The first driver of the navigation, cast to PseudoDriver; null when there are no drivers or
    // the first one is of another type.
    PseudoDriver* gateway() const;

    // The left button pressed and let go on a scene point of the window, as
    // the window's gesture recogniser sees it: the pointer is there.
    void press(BaseSceneWindow* window, const QPointF& scenePos);
    void release(BaseSceneWindow* window, const QPointF& scenePos);
    // Presses and releases on the same point found by hitPoint, so the element's own hit test
    // decides where the click falls; a null element fails the test first.
    void click(BaseSceneWindow* window, SvgElement* element);
    void clickMain(SvgElement* element) { click(m_fixture->window.get(), element); }
    // Goes home, then turns to the page's icon and clicks it, checking the carousel ends on that
    // page.
    void openPage(int pageId);
    void clickIcon(int id);
    // Escape as the keyboard sends it: to the window's focused widget.
    void pressEscape();
    // A key pressed and let go, as the keyboard sends it.
    void pressKey(Qt::Key key);
    // Looks only in whichever of the ring's even or odd segment lists is in use; null for a null
    // ring or an unknown id, which click then reports.
    SvgContentButton* ringButton(CommandControl* ring, const QString& buttonId) const;
    // A negative result means the icon is not on any segment right now, as clickIcon relies on.
    int segmentOf(int id) const;
    NavigationIcon shownIcon(int id) const;
    void finishAnimations();
    // Ends a favourite's opening of its ring at once.
    static void finishExpanding(FavoriteWindow* window);
    // The commands of the recorded CEN messages, each taken as an offset from CEN_BASE, in the
    // order the gateway sent them.
    QList<int> cenActions() const;
    void shoot(BaseSceneWindow* window, const QString& step);
    void shoot(const QString& step) { shoot(m_fixture->window.get(), step); }

    // Prefix of the screenshot file names; only journey sets it, so the other tests' shots (if
    // any) start with whatever it last held.
    QString m_theme;
    // Built anew at the start of each test and dropped in cleanup, so every test opens the demo
    // project afresh.
    std::unique_ptr<NavigationFixture> m_fixture;
    // Collects every message the gateway sends while registered; cenActions and the scenario count
    // read it.
    RecordingListener m_listener;
};

void tst_FamilyJourney::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_FamilyJourney::cleanup()
{
    // The listener is taken off while the driver still exists. The checks keep cleanup working
    // when a test failed before start or after the journey dropped its window.
    if (m_fixture && m_fixture->window && gateway())
        gateway()->unregisterListener(&m_listener);
    m_fixture.reset();
    // Restores the program theme, since journey switched to one of its data themes.
    SentrelFixture::useProgramTheme();
}

void tst_FamilyJourney::start()
{
    m_fixture->open(QStringLiteral(DEMO_PROJECT));
    // Assigning a fresh listener empties the messages kept from a previous start, as the second
    // run in journey needs.
    m_listener = RecordingListener();
    gateway()->registerListener(&m_listener);
    m_fixture->window->showTo();
    m_fixture->window->moveOnScreen(QPoint(200, 100));
}

PseudoDriver* tst_FamilyJourney::gateway() const
{
    const auto drivers = navigation()->drivers();
    return drivers.isEmpty() ? nullptr : qobject_cast<PseudoDriver*>(drivers.first());
}

void tst_FamilyJourney::press(BaseSceneWindow* window, const QPointF& scenePos)
{
    const QPoint global = window->mapSceneToGlobal(scenePos).toPoint();
    // The real cursor is moved too, so code that reads the pointer position rather than the event
    // sees the same spot.
    QCursor::setPos(global);
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setButton(Qt::LeftButton);
    // The press carries the held-buttons state as well; the release below leaves it empty because
    // nothing is held any more.
    event.setButtons(Qt::LeftButton);
    event.setScenePos(scenePos);
    event.setScreenPos(global);
    // Sent straight to the scene, skipping the view, so the point is exactly the scene point
    // given.
    QCoreApplication::sendEvent(window->graphicsScene(), &event);
}

void tst_FamilyJourney::release(BaseSceneWindow* window, const QPointF& scenePos)
{
    const QPoint global = window->mapSceneToGlobal(scenePos).toPoint();
    QCursor::setPos(global);
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
    event.setButton(Qt::LeftButton);
    event.setScenePos(scenePos);
    event.setScreenPos(global);
    QCoreApplication::sendEvent(window->graphicsScene(), &event);
}

void tst_FamilyJourney::click(BaseSceneWindow* window, SvgElement* element)
{
    QVERIFY(element);
    const QPointF point = hitPoint(element);
    press(window, point);
    release(window, point);
}

void tst_FamilyJourney::pressEscape()
{
    pressKey(Qt::Key_Escape);
}

void tst_FamilyJourney::pressKey(Qt::Key key)
{
    // With no focused widget the keys go to the view's viewport instead.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : m_fixture->window->view()->viewport(), key);
}

void tst_FamilyJourney::finishAnimations()
{
    // Going through 0 to 1 leaves the segment icons fully shown whatever opacity they held
    // mid-fade.
    carousel()->setSegmentIconsOpacity(0.0);
    carousel()->setSegmentIconsOpacity(1.0);
    // The ring's show progress is only pushed to its end when a ring exists.
    if (carousel()->commandControl1())
        carousel()->setCommandControl1ShowProgress(1.0);
}

void tst_FamilyJourney::finishExpanding(FavoriteWindow* window)
{
    window->favoriteControl()->setControl1ExpandProgress(1.0);
    window->favoriteControl()->setButtonsExpandProgress(1.0);
}

void tst_FamilyJourney::openPage(int pageId)
{
    // Below a device's own icons the home button is split with a back one.
    clickMain(carousel()->showBackButton() ? carousel()->homeSplitButton() : carousel()->homeButton());
    // Any ring from the previous page has its show progress set to 0 before the animations are
    // finished and the new page's icon is chosen.
    carousel()->setCommandControl1ShowProgress(0.0);
    finishAnimations();
    clickIcon(pageId);
    finishAnimations();
    QCOMPARE(carousel()->currentPageId(), pageId);
}

int tst_FamilyJourney::segmentOf(int id) const
{
    return CarouselLookup::segmentOf(carousel(), id);
}

NavigationIcon tst_FamilyJourney::shownIcon(int id) const
{
    return CarouselLookup::shownIcon(carousel(), id);
}

// Turns the carousel with its next button until the icon shows, then clicks
// it. The carousel's turn runs on its own time line.
void tst_FamilyJourney::clickIcon(int id)
{
    // Turns are capped at the number of icons, so an icon that never shows ends in the failure
    // message below rather than an endless loop.
    for (int turns = 0; segmentOf(id) < 0 && turns < carousel()->icons().size(); ++turns) {
        clickMain(carousel()->nextButton());
        // Each turn must end before the next click or the segment check, since segments change
        // while the carousel turns.
        QTRY_VERIFY(!carousel()->isAnimating());
    }
    const int segment = segmentOf(id);
    QVERIFY2(segment >= 0, qPrintable(QStringLiteral("icon %1 not on the carousel").arg(id)));
    clickMain(carousel()->segments().at(segment));
    finishAnimations();
}

SvgContentButton* tst_FamilyJourney::ringButton(CommandControl* ring, const QString& buttonId) const
{
    if (!ring)
        return nullptr;
    const auto segments = ring->usesEvenSegments() ? ring->evenSegments() : ring->oddSegments();
    for (SvgContentButton* segment : segments)
        if (ring->getButtonId(segment) == buttonId)
            return segment;
    return nullptr;
}

QList<int> tst_FamilyJourney::cenActions() const
{
    QList<int> actions;
    // Messages of other systems, such as the scenario run, are ignored here.
    for (const Message& message : m_listener.messages)
        if (message.systemType() == Enums::Cen)
            actions.append(message.commandType() - Codes::CEN_BASE);
    return actions;
}

// The window's items over a plain backdrop, written as <theme>-<step>.png.
void tst_FamilyJourney::shoot(BaseSceneWindow* window, const QString& step)
{
    // Without the variable no picture is taken and nothing is checked.
    const QByteArray folder = qgetenv("CORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    const QDir output(QString::fromLocal8Bit(folder));
    output.mkpath(QStringLiteral("."));
    QGraphicsScene* scene = window->graphicsScene();
    // The rendered area is the bounding rectangle of all items grown by 10 px on each side; the
    // target rectangle starts at the image origin.
    const QRectF area = scene->itemsBoundingRect().adjusted(-10, -10, 10, 10);
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(90, 110, 130));
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(), area.size()), area);
    painter.end();
    // A failed save fails the step, so a bad folder shows up instead of passing silently.
    QVERIFY(image.save(output.filePath(m_theme + QLatin1Char('-') + step + QStringLiteral(".png"))));
}

void tst_FamilyJourney::journey_data()
{
    // The whole journey runs once per theme, and the theme name also prefixes each picture.
    QTest::addColumn<QString>("theme");
    QTest::newRow("Talvera") << QStringLiteral("TalveraTheme");
    QTest::newRow("Corvane") << QStringLiteral("CorvaneTheme");
}

void tst_FamilyJourney::journey()
{
    QFETCH(QString, theme);
    m_theme = theme;
    // The theme is set before the fixture is built, so the window is created with it.
    SentrelFixture::useProgramTheme(QStringLiteral(":/") + theme);
    m_fixture = std::make_unique<NavigationFixture>();
    start();
    shoot(QStringLiteral("01-home"));

    // A shutter up, stopped, down: the icon shows each movement.
    openPage(BaseController::MOTORS_PAGE_ID);
    clickIcon(LIVING_ROOM_SHUTTER);
    CommandControl* ring = carousel()->commandControl1();
    QVERIFY(ring);
    const QStringList buttons{MotorsController::OPEN_BUTTON_ID, MotorsController::STOP_BUTTON_ID,
                              MotorsController::CLOSE_BUTTON_ID};
    const QStringList pictures{QStringLiteral("shutter_up"), QStringLiteral("shutter"), QStringLiteral("shutter_down")};
    // Buttons and expected pictures are paired by index: open gives shutter_up, stop gives
    // shutter, close gives shutter_down.
    for (int i = 0; i < buttons.size(); ++i) {
        clickMain(ringButton(ring, buttons.at(i)));
        QCOMPARE(rendererName(shownIcon(LIVING_ROOM_SHUTTER)), pictures.at(i));
        shoot(QStringLiteral("02-shutter-") + buttons.at(i).toLower());
    }

    // The shutter dragged out: its favourite moves it up again.
    Q_EMIT carousel()->requestShortcut(shownIcon(LIVING_ROOM_SHUTTER));
    auto* motors = controllerOf<MotorsController>(navigation());
    QCOMPARE(motors->favorites().size(), 1);
    FavoriteWindow* shutter = motors->favorites().first();
    // The favourite's centre button opens its ring; the expansion is then jumped to its end so the
    // ring's buttons sit in place to be hit.
    click(shutter, shutter->favoriteControl()->centerButton());
    finishExpanding(shutter);
    click(shutter, ringButton(shutter->favoriteControl()->commandControl1(), MotorsController::OPEN_BUTTON_ID));
    QCOMPARE(rendererName(shownIcon(LIVING_ROOM_SHUTTER)), QStringLiteral("shutter_up"));
    // The favourite's own icon follows the new movement as well as the carousel's.
    QCOMPARE(shutter->favoriteControl()->iconRenderer().main()->name(), QStringLiteral("shutter_up"));
    shoot(shutter, QStringLiteral("02-shutter-favorite"));

    // "Good morning" runs once, at the release.
    openPage(BaseController::SCENARIOS_PAGE_ID);
    clickIcon(GOOD_MORNING);
    ring = carousel()->commandControl1();
    clickMain(ringButton(ring, ScenariosController::START_BUTTON_ID));
    int runs = 0;
    // Only scenario-system messages are counted; exactly one means the press and release together
    // started the scenario once.
    for (const Message& message : std::as_const(m_listener.messages))
        runs += message.systemType() == Enums::Scenarios;
    QCOMPARE(runs, 1);
    shoot(QStringLiteral("03-good-morning"));

    // "Holiday lights" enabled with its CEN push button held for 1.2 s.
    clickIcon(GOOD_MORNING);
    carousel()->setCommandControl1ShowProgress(0.0);
    clickIcon(HOLIDAY_LIGHTS);
    ring = carousel()->commandControl1();
    // Press and release are split so the fixture clock can run between them; the picture is taken
    // while the button is still held.
    const QPointF enable = hitPoint(ringButton(ring, ScenariosController::ENABLE_BUTTON_ID));
    press(m_fixture->window.get(), enable);
    m_fixture->clock.advance(1200);
    shoot(QStringLiteral("04-holiday-lights-held"));
    release(m_fixture->window.get(), enable);
    // The recorded CEN commands must match this exact sequence, in this order.
    QCOMPARE(cenActions(), (QList<int>{0, 3, 3, 2}));

    // Fahrenheit; the living room zone set to 71.5 °F, then automatic.
    const Corvane::Devices::GuiProperties previous = Settings::guiProperties();
    Settings::guiProperties().setTemperatureUnit(Corvane::Gadgets::Fahrenheit);
    m_fixture->window->settingsChanged(previous);
    openPage(BaseController::TERMO_PAGE_ID);
    auto* thermo = controllerOf<ThermoregulationController>(navigation());
    const auto* zone = static_cast<const Corvane::Devices::ThermoregulationDevice*>(
        thermo->getDeviceById(LIVING_ROOM_ZONE));
    clickIcon(LIVING_ROOM_ZONE);
    // 71.5 °F is about 21.94 °C; the zone keeps 22.0 °C, which shows back as 22 × 9/5 + 32 = 71.6
    // °F. The compare uses a 1e-9 tolerance because the icon value is a converted double.
    thermo->setDeviceTemperature(LIVING_ROOM_ZONE, 71.5);
    QCOMPARE(zone->setpointTemperature(), 22.0);
    QVERIFY(qAbs(shownIcon(LIVING_ROOM_ZONE).value() - 71.6) < 1e-9);
    // The status button opens a second ring; its show progress is jumped to the end only when that
    // ring exists, and its automatic button is then clicked.
    clickMain(ringButton(carousel()->commandControl1(), Buttons::STATUS_BUTTON_ID));
    if (carousel()->commandControl2())
        carousel()->setCommandControl2ShowProgress(1.0);
    clickMain(ringButton(carousel()->commandControl2(), Buttons::STATUS_AUTO_BUTTON_ID));
    QCOMPARE(zone->zoneStatus(), 3);
    shoot(QStringLiteral("05-living-room-zone"));

    // "Cool 24 °C" of the bedroom air conditioner dragged out.
    clickIcon(LIVING_ROOM_ZONE);
    carousel()->clearCommandControls();
    finishAnimations();
    clickIcon(BEDROOM_AIR_CONDITIONER);
    // The air conditioner's command shows as its own icon with an id from the controller, which
    // must be on a segment before it can be dragged out.
    const int coolId = thermo->getIconForSubDevice(BEDROOM_AIR_CONDITIONER, COOL_24).id();
    QVERIFY(segmentOf(coolId) >= 0);
    shoot(QStringLiteral("06-air-conditioner-commands"));
    Q_EMIT carousel()->requestShortcut(shownIcon(coolId));
    QCOMPARE(thermo->favorites().size(), 1);
    FavoriteWindow* cool = thermo->favorites().first();
    // The favourite is titled after the command, not the device.
    QCOMPARE(cool->windowTitle(), QStringLiteral("Cool 24 °C"));
    shoot(cool, QStringLiteral("07-cool-favorite"));

    // The living room amplifier: volume, then the CD player.
    openPage(BaseController::SOUND_PAGE_ID);
    auto* sound = controllerOf<SoundController>(navigation());
    Corvane::Gadgets::NavigationLabels* labels = carousel()->labels();
    // The volume: a press on the label slider's track, away from its thumb,
    // with the amplifier's ring open.
    clickIcon(LIVING_ROOM_AMPLIFIER);
    Corvane::Gadgets::SvgSliderControl* volume = labels->sliderAt(segmentOf(LIVING_ROOM_AMPLIFIER));
    QVERIFY(volume && volume->isVisible());
    const double before = volume->value();
    const QRectF track = volume->sceneBoundingRect();
    const qreal thumbX = volume->thumb()->sceneBoundingRect().center().x();
    // The press lands on the side away from the thumb, at 20 % or 80 % of the track. With the
    // thumb right of centre on a 200 px track at x 0, the press is at x 40, far enough for the
    // value to change by more than 10.
    const qreal x = thumbX > track.center().x() ? track.left() + track.width() * 0.2
                                                : track.left() + track.width() * 0.8;
    press(m_fixture->window.get(), QPointF(x, track.center().y()));
    release(m_fixture->window.get(), QPointF(x, track.center().y()));
    const double level = volume->value();
    QVERIFY2(qAbs(level - before) > 10, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(level)));
    const auto* living =
        static_cast<const Corvane::Devices::AmplifierDevice*>(sound->getDeviceById(LIVING_ROOM_AMPLIFIER));
    // The device volume is the slider percentage scaled to AMPLIFIER_MAX_VALUE and rounded half
    // up; a level of 40 gives floor(0.4 × max + 0.5).
    QCOMPARE(living->volume(), int(std::floor(level / 100 * SoundController::AMPLIFIER_MAX_VALUE + 0.5)));
    QCOMPARE(shownIcon(LIVING_ROOM_AMPLIFIER).value(), level);
    // Clicking the amplifier again with the ring's progress at 0 leaves the label's drop-down free
    // to take clicks.
    clickIcon(LIVING_ROOM_AMPLIFIER);
    carousel()->setCommandControl1ShowProgress(0.0);
    // The source drop-down under the label: opened, the CD player's entry
    // clicked.
    Corvane::Gadgets::SvgDropDown* sources = labels->labelAt(segmentOf(LIVING_ROOM_AMPLIFIER))->row2DropDown();
    clickMain(sources->expandButton());
    QVERIFY(sources->isExpanded());
    shoot(QStringLiteral("08-sources"));
    Corvane::Gadgets::SvgDropDownItem* cd = sourceEntry(sources, CD_PLAYER);
    QVERIFY(cd);
    clickMain(cd->iconButton());
    // The list stays open for another choice; a click beside it closes it.
    clickMain(carousel()->centerButton());
    QVERIFY(!sources->isExpanded());
    QVERIFY(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text().startsWith(QStringLiteral("CD player")));
    // The kitchen, another room, gets the radio; the living room keeps its
    // CD player.
    Corvane::Gadgets::SvgDropDown* kitchenSources = labels->labelAt(segmentOf(KITCHEN_AMPLIFIER))->row2DropDown();
    clickMain(kitchenSources->expandButton());
    QVERIFY(kitchenSources->isExpanded());
    Corvane::Gadgets::SvgDropDownItem* kitchenRadio = sourceEntry(kitchenSources, RADIO);
    QVERIFY(kitchenRadio);
    clickMain(kitchenRadio->iconButton());
    clickMain(carousel()->centerButton());
    QVERIFY2(shownIcon(KITCHEN_AMPLIFIER).dropDownModel().text().startsWith(QStringLiteral("Radio")),
             qPrintable(shownIcon(KITCHEN_AMPLIFIER).dropDownModel().text()));
    QVERIFY2(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text().startsWith(QStringLiteral("CD player")),
             qPrintable(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text()));
    shoot(QStringLiteral("08-living-room-amplifier"));
    Q_EMIT carousel()->requestShortcut(shownIcon(LIVING_ROOM_AMPLIFIER));
    // value(0) gives null rather than failing when no favourite was made, so the QVERIFY reports
    // it.
    FavoriteWindow* amplifier = sound->favorites().value(0);
    QVERIFY(amplifier);
    click(amplifier, amplifier->favoriteControl()->centerButton());
    finishExpanding(amplifier);
    // The favourite's slider starts at the level set from the carousel.
    QCOMPARE(amplifier->favoriteControl()->sliderValue(), level);
    shoot(amplifier, QStringLiteral("08-amplifier-favorite"));
    // The radio chosen in the favourite's own drop-down.
    Corvane::Gadgets::SvgDropDown* favoriteSources = amplifier->favoriteControl()->label()->row2DropDown();
    click(amplifier, favoriteSources->expandButton());
    QVERIFY(favoriteSources->isExpanded());
    shoot(amplifier, QStringLiteral("08-amplifier-favorite-sources"));
    Corvane::Gadgets::SvgDropDownItem* radio = sourceEntry(favoriteSources, RADIO);
    QVERIFY(radio);
    click(amplifier, radio->iconButton());
    // As on the carousel, the centre button closes the favourite's open list.
    click(amplifier, amplifier->favoriteControl()->centerButton());
    QVERIFY(!favoriteSources->isExpanded());
    QVERIFY2(favoriteSources->model().text().startsWith(QStringLiteral("Radio")),
             qPrintable(favoriteSources->model().text()));
    // The choice made in the favourite reaches the carousel's icon for the same amplifier.
    QVERIFY(shownIcon(LIVING_ROOM_AMPLIFIER).dropDownModel().text().startsWith(QStringLiteral("Radio")));

    // Presence and lux values.
    openPage(BaseController::PRESENCE_PAGE_ID);
    // The sensor's icon has left the uninitialised state, so a presence value was read.
    QVERIFY(shownIcon(GARAGE_PRESENCE_SENSOR).state() != NavigationIcon::Uninitialized);
    shoot(QStringLiteral("09-presence"));
    openPage(BaseController::LUMIN_PAGE_ID);
    const auto* garden = static_cast<const Corvane::Devices::LightSensorDevice*>(
        controllerOf<LightSensorsController>(navigation())->getDeviceById(GARDEN_LIGHT_SENSOR));
    // The lux text uses the current locale's number form followed by " lx".
    QCOMPARE(shownIcon(GARDEN_LIGHT_SENSOR).text(), QLocale().toString(garden->intensity()) + QStringLiteral(" lx"));
    shoot(QStringLiteral("10-lux"));
    Q_EMIT carousel()->requestShortcut(shownIcon(GARDEN_LIGHT_SENSOR));
    FavoriteWindow* lux = controllerOf<LightSensorsController>(navigation())->favorites().value(0);
    QVERIFY(lux);
    // The favourite's centre button shows the same text as the carousel icon.
    QCOMPARE(lux->favoriteControl()->centerButton()->text(), QLocale().toString(garden->intensity()) + QStringLiteral(" lx"));
    shoot(lux, QStringLiteral("10-lux-favorite"));

    // A second run on the same folders finds the favourite again.
    gateway()->unregisterListener(&m_listener);
    m_fixture->window.reset();
    Settings::initializeUserProperties();
    start();
    thermo = controllerOf<ThermoregulationController>(navigation());
    QCOMPARE(thermo->favorites().size(), 1);
    cool = thermo->favorites().first();
    // The favourite read back keeps its device, sub-device and title.
    QCOMPARE(cool->deviceId(), BEDROOM_AIR_CONDITIONER);
    QCOMPARE(cool->subDeviceId(), COOL_24);
    QCOMPARE(cool->windowTitle(), QStringLiteral("Cool 24 °C"));
    shoot(cool, QStringLiteral("11-cool-favorite-again"));
}

QTEST_MAIN(tst_FamilyJourney)
void tst_FamilyJourney::escapeClosesWhatIsOpenBeforeGoingHome_data()
{
    // Each row opens one of three things before the first Escape.
    QTest::addColumn<QString>("open");
    QTest::newRow("source list") << QStringLiteral("source list");
    QTest::newRow("ring") << QStringLiteral("ring");
    QTest::newRow("label editor") << QStringLiteral("label editor");
}

// On the sound page, twice over: the first Escape closes the amplifier's
// source list, its ring or the editor of its name and the page stays; the
// next one goes home.
void tst_FamilyJourney::escapeClosesWhatIsOpenBeforeGoingHome()
{
    QFETCH(QString, open);
    m_fixture = std::make_unique<NavigationFixture>();
    start();
    // The window is activated so the key presses reach its focused widget.
    m_fixture->window->activateWindow();
    Corvane::Gadgets::NavigationLabels* labels = carousel()->labels();
    // The second round checks that the same steps still work after a first trip home.
    for (int round = 0; round < 2; ++round) {
        openPage(BaseController::SOUND_PAGE_ID);
        Corvane::Gadgets::Label* label = nullptr;
        if (open == QStringLiteral("source list")) {
            label = labels->labelAt(segmentOf(LIVING_ROOM_AMPLIFIER));
            clickMain(label->row2DropDown()->expandButton());
            QVERIFY(label->row2DropDown()->isExpanded());
        } else if (open == QStringLiteral("ring")) {
            clickIcon(LIVING_ROOM_AMPLIFIER);
            QVERIFY(carousel()->commandControl1());
        } else {
            label = labels->labelAt(segmentOf(LIVING_ROOM_AMPLIFIER));
            // The name is hit in the viewport with a click and then a double click, the gesture
            // that puts the label into edit mode.
            const QPointF name = label->mapToScene(label->textBox().center());
            const QPoint at = SceneInput::viewportPoint(m_fixture->window.get(), name);
            QTest::mouseClick(m_fixture->window->view()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(m_fixture->window->view()->viewport(), Qt::LeftButton, {}, at);
            QVERIFY(label->isInEditMode());
        }

        pressEscape();
        // The first Escape must leave the sound page in place and close the ring, whatever was
        // open.
        QCOMPARE(carousel()->currentPageId(), BaseController::SOUND_PAGE_ID);
        QTRY_VERIFY(!carousel()->commandControl1());
        if (open == QStringLiteral("source list"))
            QVERIFY(!label->row2DropDown()->isExpanded());
        if (open == QStringLiteral("label editor"))
            QVERIFY(!label->isInEditMode());

        pressEscape();
        // The second Escape goes home, whose page id is 0.
        QCOMPARE(carousel()->currentPageId(), 0);
    }
}

// The living room dimmer selected: with its ring closed Up and Down move
// neither its label slider nor its level; with its ring open they move the
// slider a step each and, once let go, set that level.
void tst_FamilyJourney::rightPressesEachStepOnceWhileTheCarouselTurns_data()
{
    // The press at which the home page's icons have come in; 0: before the
    // first.
    QTest::addColumn<int>("iconsInAt");
    // Frames of the carousel's turn run between two presses; -1: the turn
    // ends first.
    QTest::addColumn<int>("framesApart");
    // A zero frame gap sends the presses back to back without waiting.
    QTest::newRow("icons in first, all at once") << 0 << 0;
    QTest::newRow("icons in first, frames apart") << 0 << 3;
    QTest::newRow("icons in first, each turn ended") << 0 << -1;
    // Here the icons come in only at the sixth press, while a turn is under way.
    QTest::newRow("icons in during the first turn") << 6 << 3;
    QTest::newRow("icons in during a turn carried on") << 8 << 3;
    QTest::newRow("icons in during a turn, all at once") << 7 << 0;
}

// Each Right press moves the selection one icon on, the carousel turning
// under it at the edge, wherever in a turn the press falls and whenever the
// home page's icons end coming in: from the home page with nothing
// selected, the nth press selects the nth icon.
void tst_FamilyJourney::rightPressesEachStepOnceWhileTheCarouselTurns()
{
    QFETCH(int, iconsInAt);
    QFETCH(int, framesApart);
    m_fixture = std::make_unique<NavigationFixture>();
    start();
    m_fixture->window->activateWindow();
    // Key presses only reach the window once it is active, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
    openPage(BaseController::LIGHTS_PAGE_ID);
    // Home: the page's icons go, the home page's come in; they are held
    // coming in until the press the row gives.
    clickMain(carousel()->homeButton());
    QPropertyAnimation* comingIn = nullptr;
    // The fade of the segment icons is found by its property name; the last match found is kept.
    for (QPropertyAnimation* animation : carousel()->findChildren<QPropertyAnimation*>())
        if (animation->propertyName() == "segmentIconsOpacity")
            comingIn = animation;
    QVERIFY(comingIn);
    // Only a fade that runs towards full opacity is the home icons coming in.
    QTRY_VERIFY(comingIn->state() == QAbstractAnimation::Running && comingIn->endValue().toReal() == 1.0);
    comingIn->pause();
    // Jumping the paused fade to its total duration makes the icons come in at once, at the press
    // the row asks for.
    const auto iconsIn = [comingIn] { comingIn->setCurrentTime(comingIn->totalDuration()); };
    if (iconsInAt == 0)
        iconsIn();
    QCOMPARE(carousel()->currentPageId(), 0);
    QVERIFY(!carousel()->hasSelectedIcon());

    // With one press fewer than the icons, and more presses than segments plus two, the carousel
    // has to turn under the selection. For 12 icons, 11 presses leave index 10 selected.
    const int presses = carousel()->icons().size() - 1;
    QVERIFY(presses > carousel()->segments().size() + 2);
    Corvane::Gadgets::NavigationControlAnimation* turn = carousel()->iconsAnimation();
    for (int press = 1; press <= presses; ++press) {
        // The spy is made anew for each press, so it counts only the frames of the turn after that
        // press.
        QSignalSpy frames(turn->timeLine(), &QTimeLine::valueChanged);
        pressKey(Qt::Key_Right);
        if (press == iconsInAt) {
            // The row's press falls while a turn runs, so the icons come in mid-turn.
            QVERIFY(turn->isRunning());
            iconsIn();
        }
        if (framesApart < 0)
            QTRY_VERIFY(!turn->isRunning());
        else
            QTRY_VERIFY(frames.size() >= framesApart || !turn->isRunning());
    }
    QTRY_VERIFY(!turn->isRunning());
    // The fade must have run to its end, not be left paused.
    QCOMPARE(comingIn->state(), QAbstractAnimation::Stopped);
    QCOMPARE(carousel()->selectedIconIndex(), presses - 1);
}

void tst_FamilyJourney::upAndDownMoveADimmersSliderWhileItsRingIsOpen()
{
    m_fixture = std::make_unique<NavigationFixture>();
    start();
    m_fixture->window->activateWindow();
    openPage(BaseController::LIGHTS_PAGE_ID);
    const auto* dimmer = static_cast<const Corvane::Devices::ActuatorDevice*>(
        controllerOf<ActuatorsController>(navigation())->getDeviceById(LIVING_ROOM_DIMMER));
    QVERIFY(dimmer);
    Corvane::Gadgets::NavigationLabels* labels = carousel()->labels();
    for (int round = 0; round < 2; ++round) {
        clickIcon(LIVING_ROOM_DIMMER);
        // Escape closes the ring opened by the click but keeps the dimmer selected, as the next
        // compare checks.
        pressEscape();
        QTRY_VERIFY(!carousel()->commandControl1());
        const int segment = segmentOf(LIVING_ROOM_DIMMER);
        QCOMPARE(carousel()->selectedSegmentIndex(), segment);
        const int level = dimmer->level();
        const qreal value = labels->sliderValue(segment);
        // With the ring closed, Up then Down must leave both the slider value and the device level
        // as they were.
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_Down);
        QCOMPARE(labels->sliderValue(segment), value);
        QCOMPARE(dimmer->level(), level);

        // Return opens the dimmer's ring again; its animations are ended at once so the keys reach
        // the open ring.
        pressKey(Qt::Key_Return);
        finishAnimations();
        QVERIFY(carousel()->commandControl1());
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        const qreal lowered = labels->sliderValue(segment);
        // Two Downs lower the slider unless it already stood at 0.
        QVERIFY2(lowered < value || value == 0, qPrintable(QStringLiteral("%1 -> %2").arg(value).arg(lowered)));
        pressKey(Qt::Key_Up);
        const qreal raised = labels->sliderValue(segment);
        QVERIFY2(raised > lowered, qPrintable(QStringLiteral("%1 -> %2").arg(lowered).arg(raised)));
        // The device level settles to the raised slider value rounded to a whole number, possibly
        // after some delay, hence the retrying compare.
        QTRY_COMPARE(dimmer->level(), qRound(raised));
        pressEscape();
        QTRY_VERIFY(!carousel()->commandControl1());
    }
}

#include "tst_familyjourney.moc"
