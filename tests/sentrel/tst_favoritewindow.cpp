/*
 * Qt Test cases for the favourite window across both built-in themes. They cover its scale range,
 * how drags of its buttons are handled, how its command rings are laid out, how it is kept inside
 * the screen, and what it writes to the settings. init builds a fresh fixture and a window for
 * every case, and cleanup destroys both. Cursor input is scripted: a case writes m_cursor, then
 * presses through the window's gesture recognizer, drags by emitting the control's elementDrag
 * signal, and releases through the recognizer. Drops are only handled after that press, drag and
 * release order.
 */
#include "windows/FavoriteWindow.h"

#include "pagekit/FavoriteWindows.h"

#include "RingPlacement.h"
#include "SentrelFixture.h"
#include "TestSceneWindow.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "favorite/FavoriteControl.h"
#include "gestures/EventConsumer.h"
#include "theme/RendererContainer.h"
#include "utilities/InitSettings.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPropertyAnimation>
#include <QGraphicsSceneMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Corvane::Sentrel;
using Corvane::Gadgets::FavoriteControl;
using Corvane::Sentrel::Controllers::FavoriteWindows;
using Corvane::Utilities::InitSettings;

// Each case gets its window from init already at 50 percent and at (200, 150), so a case starts
// from a known scale and place.
class tst_FavoriteWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each case runs on both built-in themes: their shapes differ, not their
    // element ids.
    void initTestCase_data();
    // Builds the fixture, loads the row's theme, turns transparency on and creates the window, in
    // that order.
    void init();
    // Destroys the window and the fixture, in the reverse order of their creation.
    void cleanup();
    void carriesItsItemAndControl();
    void scaleRangeKeepsTheCentreButtonWithinLimits_data();
    void scaleRangeKeepsTheCentreButtonWithinLimits();
    void skinWithoutCentreButtonUsesTheGlobalRange();
    void centreDragMovesTheWindow();
    void resizeDragScalesTheWindow();
    void otherDragsDoNothing();
    void themeChangeKeepsThePercent();
    void smallButtonsClearTheRings_data();
    void smallButtonsClearTheRings();
    void openRingKeepsTheWholeResizeHandle_data();
    void openRingKeepsTheWholeResizeHandle();
    void droppedFavouriteKeepsInsideTheScreen_data();
    void droppedFavouriteKeepsInsideTheScreen();
    void screenChangeBringsTheFavouriteInside_data();
    void screenChangeBringsTheFavouriteInside();
    void droppedAtACornerOpensItsRingWhole_data();
    void droppedAtACornerOpensItsRingWhole();
    void storedPlaceStaysWhenOnlyTheWindowMoves();

private:
    // Presses at the cursor, as the user starts a drag.
    void pressAtCursor();
    // Sends a move for the given element, which may be null. The event holds no position, so the
    // case sets m_cursor first.
    void drag(Corvane::Gadgets::SvgElement* element);
    // Ends the gesture that pressAtCursor started, by the same path through the recognizer; the
    // cases check the drop handling only after this call.
    void releaseAtCursor();
    // The favourite with its label, and the room its ring takes once open,
    // on the desktop.
    QRect shownArea() const;

    // Created before m_window and destroyed after it.
    std::unique_ptr<SentrelFixture> m_fixture;
    // Gets a ScriptedCursor over m_cursor in init, so the window reads the pointer from that
    // field.
    std::unique_ptr<FavoriteWindow> m_window;
    // The global pointer position the window sees. Cases write it before each press and drag.
    QPoint m_cursor;
};

// Global data: each row names a theme's resource directory, read with QFETCH_GLOBAL by init and by
// the case that copies a skin.
void tst_FavoriteWindow::initTestCase_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("Corvane") << QStringLiteral(":/CorvaneTheme");
    QTest::newRow("Talvera") << QStringLiteral(":/TalveraTheme");
}

void tst_FavoriteWindow::init()
{
    // Later cases depend on the theme being set before the window is created, since the window
    // builds its control from the theme.
    QFETCH_GLOBAL(QString, theme);
    m_fixture = std::make_unique<SentrelFixture>();
    SentrelFixture::useProgramTheme(theme);
    Settings::s_instance->setSupportTransparency(true);
    // Device 12 and sub-device 3, with no parent; carriesItsItemAndControl checks these ids.
    m_window = std::make_unique<FavoriteWindow>(12, 3, nullptr, std::make_unique<ScriptedCursor>(&m_cursor));
    // The cases assume a 50 percent start; resizeDragScalesTheWindow relies on doubling it.
    m_window->setScale(50, true);
    m_window->moveTo(QPoint(200, 150));
}

void tst_FavoriteWindow::cleanup()
{
    m_window.reset();
    m_fixture.reset();
}

void tst_FavoriteWindow::pressAtCursor()
{
    // The consumer exists only for this one call.
    Corvane::Gadgets::Gestures::EventConsumer consumer;
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    // Routes the press through the recognizer's filter on the window's scene, the same path a real
    // press takes.
    m_window->gestureRecognizer().eventFilter(m_window->graphicsScene(), &press, consumer);
}

void tst_FavoriteWindow::drag(Corvane::Gadgets::SvgElement* element)
{
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    Q_EMIT m_window->favoriteControl()->elementDrag(element, &move);
}

void tst_FavoriteWindow::releaseAtCursor()
{
    Corvane::Gadgets::Gestures::EventConsumer consumer;
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    m_window->gestureRecognizer().eventFilter(m_window->graphicsScene(), &release, consumer);
}

// Forwards to extentOnDesktop; the screen-keeping cases compare this rectangle with the screen's
// available area.
QRect tst_FavoriteWindow::shownArea() const
{
    return m_window->extentOnDesktop();
}

void tst_FavoriteWindow::carriesItsItemAndControl()
{
    QCOMPARE(m_window->deviceId(), 12);
    QCOMPARE(m_window->subDeviceId(), 3);
    QVERIFY(m_window->favoriteControl());
    // The favourite control must be the window's main control, compared as the common base
    // pointer.
    QCOMPARE(static_cast<Corvane::Gadgets::SvgControlObject*>(m_window->favoriteControl()), m_window->mainControl());
    const QSize svgSize = m_window->favoriteControl()->rendererContainer()->renderer()->defaultSize();
    // With no scale applied, the window's default size is the size of the SVG the control renders.
    QCOMPARE(m_window->defaultSize(), svgSize);
    QCOMPARE(m_window->hotSpot(), m_window->favoriteControl()->hotspot());
}

// The two ends of the percent range.
void tst_FavoriteWindow::scaleRangeKeepsTheCentreButtonWithinLimits_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("smallest") << 0;
    QTest::newRow("largest") << 100;
}

void tst_FavoriteWindow::scaleRangeKeepsTheCentreButtonWithinLimits()
{
    QFETCH(int, percent);
    // The scale limits come from the size of the centre button, so that button must have an area.
    const QRectF centre = m_window->favoriteControl()->centerButton()->boundingRect();
    QVERIFY(centre.width() > 0 && centre.height() > 0);
    // The exact comparisons below need the window to derive its limits from this rounded size.
    const double w = std::round(centre.width());
    const double h = std::round(centre.height());
    // The minimum is the larger ratio, so that both sides reach their own minimum. For example,
    // with a 40 x 40 centre, a minimum width of 20 and a minimum height of 30, the result is
    // max(0.5, 0.75) = 0.75.
    QCOMPARE(m_window->minScale(), std::max(InitSettings::favouriteMinWidth() / w, InitSettings::favouriteMinHeight() / h));
    // The maximum is the smaller ratio, so that neither side goes past its own maximum.
    QCOMPARE(m_window->maxScale(), std::min(InitSettings::favouriteMaxWidth() / w, InitSettings::favouriteMaxHeight() / h));

    m_window->setScale(percent, true);
    // At 0 and 100 percent the centre's width on screen must lie within the width limits, with
    // half a pixel of slack for the rounding.
    const double onScreen = w * m_window->currentScale();
    QVERIFY2(onScreen >= InitSettings::favouriteMinWidth() - 0.5 && onScreen <= InitSettings::favouriteMaxWidth() + 0.5,
             qPrintable(QString::number(onScreen)));
}

// Builds a skin that has no element whose id starts with "move", so the centre button is empty and
// the scale cannot be derived from it.
void tst_FavoriteWindow::skinWithoutCentreButtonUsesTheGlobalRange()
{
    QFETCH_GLOBAL(QString, theme);
    QTemporaryDir skin;
    QDir source(theme);
    // Copies every file of the row's theme into a temporary directory that is deleted when skin
    // goes out of scope.
    for (const QString& name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), skin.filePath(name)));
    QFile favorite(skin.filePath(QStringLiteral("favorite.svg")));
    QVERIFY(favorite.open(QIODevice::ReadOnly));
    QByteArray svg = favorite.readAll();
    favorite.close();
    // Renames every such id, not just the first one.
    svg.replace("id=\"move", "id=\"gone");
    // Copies of resource files can come out read-only, so the owner gets write permission before
    // the file is rewritten.
    QVERIFY(favorite.setPermissions(favorite.permissions() | QFileDevice::WriteOwner));
    QVERIFY(favorite.open(QIODevice::WriteOnly | QIODevice::Truncate));
    favorite.write(svg);
    favorite.close();
    SentrelFixture::useProgramTheme(skin.path());

    // A separate window built with this skin. m_window keeps the theme it was made with.
    FavoriteWindow window(1, 0);
    QVERIFY(window.favoriteControl()->centerButton()->boundingRect().isEmpty());
    // With no centre button to measure, the window falls back to the global range from
    // InitSettings.
    QCOMPARE(window.minScale(), InitSettings::MIN_SCALE);
    QCOMPARE(window.maxScale(), InitSettings::MAX_SCALE);
    // Restores the row's theme for the rest of the case.
    SentrelFixture::useProgramTheme(theme);
}

void tst_FavoriteWindow::centreDragMovesTheWindow()
{
    const QPoint before = m_window->customPosition();
    // The press starts at the hot spot, so the drag's offset is the move.
    m_cursor = m_window->globalHotSpot();
    pressAtCursor();
    // The spy is created after the press, so it counts only the drag's moved signals.
    QSignalSpy moved(m_window.get(), &BaseSceneWindow::moved);
    m_cursor += QPoint(30, 20);
    drag(m_window->favoriteControl()->centerButton());
    QCOMPARE(m_window->customPosition(), before + QPoint(30, 20));
    QCOMPARE(moved.size(), 1); // handled once, not once per connection
    QCOMPARE(m_window->scalePercent(), 50);
}

// The press is 60 px right of the hot spot and the drag ends 120 px from it, so the distance from
// the hot spot doubles.
void tst_FavoriteWindow::resizeDragScalesTheWindow()
{
    const QPoint hotSpot = m_window->globalHotSpot();
    m_cursor = hotSpot + QPoint(60, 0);
    pressAtCursor();
    m_cursor = hotSpot + QPoint(120, 0);
    drag(m_window->favoriteControl()->resizeButton());
    QVERIFY(m_window->isInResizeMode());
    QCOMPARE(m_window->scalePercent(), 100); // twice the scale, clamped to the range
    // Scaling is anchored at the hot spot, which may shift by at most one pixel of rounding.
    QVERIFY((m_window->globalHotSpot() - hotSpot).manhattanLength() <= 1);
}

void tst_FavoriteWindow::otherDragsDoNothing()
{
    const QPoint before = m_window->customPosition();
    m_cursor = m_window->globalHotSpot();
    pressAtCursor();
    m_cursor += QPoint(40, 40);
    FavoriteControl* control = m_window->favoriteControl();
    // The close button, the refresh button and no element at all. None of these may move or scale
    // the window.
    for (Corvane::Gadgets::SvgElement* element : {static_cast<Corvane::Gadgets::SvgElement*>(control->closeButton()),
                                                  static_cast<Corvane::Gadgets::SvgElement*>(control->refreshButton()),
                                                  static_cast<Corvane::Gadgets::SvgElement*>(nullptr)})
        drag(element);
    QCOMPARE(m_window->customPosition(), before);
    QCOMPARE(m_window->scalePercent(), 50);
    QVERIFY(!m_window->isInResizeMode());
}

void tst_FavoriteWindow::themeChangeKeepsThePercent()
{
    // 70 lies inside the range, so no clamping changes it before the theme reload.
    m_window->setScale(70, true);
    const double minScale = m_window->minScale();
    m_window->themeChanged();
    QCOMPARE(m_window->scalePercent(), 70);
    // The same theme is loaded again, so the range derived from it stays the same.
    QCOMPARE(m_window->minScale(), minScale);
}

// Five rows with only the first ring (1 to 5 commands), then ten rows with 2 commands on the first
// ring and 1 to 10 on the second.
void tst_FavoriteWindow::smallButtonsClearTheRings_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    for (int first = 1; first <= 5; ++first)
        QTest::addRow("%d commands", first) << first << 0;
    for (int second = 1; second <= 10; ++second)
        QTest::addRow("2 commands, then %d", second) << 2 << second;
}

// The favourite's refresh, close and resize buttons move out as its rings
// open: none of them lies on a segment of an open ring.
void tst_FavoriteWindow::smallButtonsClearTheRings()
{
    QFETCH(int, first);
    QFETCH(int, second);
    using Corvane::Gadgets::CommandControl;
    using Corvane::Gadgets::Models::NavigationIcon;
    // Makes count buttons with empty icons, named prefix plus index: "A0", "A1" and so on.
    const auto commands = [](const QString& prefix, int count) {
        QList<CommandControl::ButtonData> buttons;
        for (int i = 0; i < count; ++i)
            buttons << CommandControl::ButtonData(NavigationIcon(), prefix + QString::number(i));
        return buttons;
    };
    FavoriteControl* favorite = m_window->favoriteControl();
    favorite->setCommand1Buttons(commands(QStringLiteral("A"), first));
    favorite->showCommandControl1();
    QList<CommandControl*> rings{favorite->commandControl1()};
    if (second > 0) {
        favorite->setCommand2Buttons(commands(QStringLiteral("B"), second));
        favorite->showCommandControl2();
        rings << favorite->commandControl2();
    }
    // At rest means every animation under the favourite has stopped, except those on
    // showIconsProgress, which are not waited for.
    const auto atRest = [favorite] {
        const QList<QPropertyAnimation*> animations = favorite->findChildren<QPropertyAnimation*>();
        return std::all_of(animations.cbegin(), animations.cend(), [](const QPropertyAnimation* animation) {
            return animation->propertyName() == "showIconsProgress"
                   || animation->state() == QAbstractAnimation::Stopped;
        });
    };
    // Polls for up to two seconds, so the buttons have finished moving aside before their places
    // are checked.
    QTRY_VERIFY_WITH_TIMEOUT(atRest(), 2000);

    // Counts the visible segments of both families on all open rings; each command must show
    // exactly one.
    int segments = 0;
    for (const CommandControl* ring : rings) {
        QVERIFY(ring);
        for (const auto& family : {ring->oddSegments(), ring->evenSegments()})
            segments += int(std::count_if(family.cbegin(), family.cend(),
                                          [](const auto* segment) { return segment->isVisible(); }));
        for (Corvane::Gadgets::SvgButton* button :
             {favorite->refreshButton(), favorite->closeButton(), favorite->resizeButton()}) {
            // segmentUnder gives the id of a segment the button lies on, or an empty string if
            // there is none.
            const QString under = RingPlacement::segmentUnder(*button, *ring);
            QVERIFY2(under.isEmpty(), qPrintable(button->elementId() + " on " + under));
        }
    }
    QCOMPARE(segments, first + second);
}

// Each percent also moves the window by a few pixels with integer division. For 77 percent that is
// 77 / 3 = 25 and 77 / 7 = 11, giving (225, 161), so the handle's edges fall at different
// fractions of a pixel.
void tst_FavoriteWindow::openRingKeepsTheWholeResizeHandle_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("position");
    for (int percent : {0, 23, 50, 77, 100})
        QTest::addRow("%d %%", percent) << percent << QPoint(200 + percent / 3, 150 + percent / 7);
}

// The window's shape is cut from the rectangle the gadget paints: with a
// ring open the resize handle is its right-most part, and every pixel it
// touches must lie inside, however its edges fall between pixels.
void tst_FavoriteWindow::openRingKeepsTheWholeResizeHandle()
{
    QFETCH(int, percent);
    QFETCH(QPoint, position);
    FavoriteControl* favorite = m_window->favoriteControl();
    using Corvane::Gadgets::CommandControl;
    using Corvane::Gadgets::Models::NavigationIcon;
    // Two commands open the first ring.
    favorite->setCommand1Buttons({CommandControl::ButtonData(NavigationIcon(), QStringLiteral("ON")),
                                  CommandControl::ButtonData(NavigationIcon(), QStringLiteral("OFF"))});
    m_window->setScale(percent, true);
    m_window->moveTo(position);
    favorite->showCommandControl1();
    const auto atRest = [favorite] {
        const QList<QPropertyAnimation*> animations = favorite->findChildren<QPropertyAnimation*>();
        return std::all_of(animations.cbegin(), animations.cend(), [](const QPropertyAnimation* animation) {
            return animation->propertyName() == "showIconsProgress"
                   || animation->state() == QAbstractAnimation::Stopped;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(atRest(), 2000);

    // createWindowImage fills offset with the place of the painted image in the view, so painted
    // is that image's rectangle.
    QPoint offset;
    const QImage image = m_window->createWindowImage(&offset);
    const QRect painted(offset, image.size());
    const QRectF handleInScene = favorite->resizeButton()->sceneBoundingRect();
    // The handle's scene rectangle is mapped into view coordinates. toAlignedRect rounds outward,
    // so a pixel the handle only partly covers still counts.
    const QRect touched = m_window->view()->viewportTransform().mapRect(handleInScene).toAlignedRect();
    QVERIFY2(painted.contains(touched),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4, handle %5,%6 %7x%8")
                            .arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height())
                            .arg(touched.x()).arg(touched.y()).arg(touched.width()).arg(touched.height())));
}

// Sixteen edge rows (four sides times four distances), plus two corners dropped 60 px past both of
// their edges.
void tst_FavoriteWindow::droppedFavouriteKeepsInsideTheScreen_data()
{
    QTest::addColumn<QPoint>("direction");
    QTest::addColumn<int>("beyond");
    // How far past the screen's edge the favourite's outer side is dropped:
    // 0 leaves it touching the edge, where it stays; at 90 the hot spot,
    // which the drag keeps on the screen, is near the edge.
    for (const int beyond : {0, 1, 76, 90}) {
        QTest::addRow("left, %d", beyond) << QPoint(-1, 0) << beyond;
        QTest::addRow("right, %d", beyond) << QPoint(1, 0) << beyond;
        QTest::addRow("top, %d", beyond) << QPoint(0, -1) << beyond;
        QTest::addRow("bottom, %d", beyond) << QPoint(0, 1) << beyond;
    }
    QTest::addRow("top left corner") << QPoint(-1, -1) << 60;
    QTest::addRow("bottom right corner") << QPoint(1, 1) << 60;
}

// Dragged by its centre button partly off the screen and let go, the
// favourite comes back inside the screen's available area with its whole
// label, against the edge it crossed; dropped inside, it stays.
void tst_FavoriteWindow::droppedFavouriteKeepsInsideTheScreen()
{
    QFETCH(QPoint, direction);
    QFETCH(int, beyond);
    // The precondition is that init's place lies inside the available area.
    const QRect area = m_window->screen()->availableGeometry();
    QVERIFY(area.contains(shownArea()));
    const QRect shown = shownArea();
    // The move that takes the outer side that far past the edge.
    const QPoint move(direction.x() < 0   ? area.left() - shown.left() - beyond
                      : direction.x() > 0 ? area.right() - shown.right() + beyond
                                          : 0,
                      direction.y() < 0   ? area.top() - shown.top() - beyond
                      : direction.y() > 0 ? area.bottom() - shown.bottom() + beyond
                                          : 0);
    m_cursor = m_window->globalHotSpot();
    pressAtCursor();
    m_cursor += move;
    drag(m_window->favoriteControl()->centerButton());
    // While the button is still held nothing is corrected: the shown area follows the cursor
    // exactly.
    QCOMPARE(shownArea(), shown.translated(move));
    releaseAtCursor();

    QVERIFY2(area.contains(shownArea()), qPrintable(QStringLiteral("%1, %2").arg(shownArea().x()).arg(shownArea().y())));
    // Against the edge it was dropped over, or where it was dropped.
    const QRect dropped = shown.translated(move);
    // A side dropped past the left edge ends flush with area.left(). A side dropped past the right
    // edge is pulled back by beyond, to area.right(). On an axis that was not crossed, the
    // position is left where it was dropped.
    QCOMPARE(shownArea().left(), direction.x() < 0 ? area.left() : dropped.left() - (direction.x() > 0 ? beyond : 0));
    QCOMPARE(shownArea().top(), direction.y() < 0 ? area.top() : dropped.top() - (direction.y() > 0 ? beyond : 0));
}

// One row for each of the two screen signals the window must answer.
void tst_FavoriteWindow::screenChangeBringsTheFavouriteInside_data()
{
    QTest::addColumn<bool>("availableOnly");
    QTest::newRow("geometry") << false;
    QTest::newRow("available geometry") << true;
}

// A favourite left across the screen's edge (the screen shrank, or a panel
// took its side) comes back inside when the screen tells of the change.
void tst_FavoriteWindow::screenChangeBringsTheFavouriteInside()
{
    QFETCH(bool, availableOnly);
    QScreen* screen = m_window->screen();
    const QRect area = screen->availableGeometry();
    // Moves the window so that its right side ends 40 px past the area's right edge.
    m_window->moveTo(m_window->customPosition() + QPoint(area.right() - shownArea().right() + 40, 0));
    QVERIFY(!area.contains(shownArea()));
    // Emits the signal by hand with the unchanged value, so the correction can only come from the
    // window's response to the signal.
    if (availableOnly)
        Q_EMIT screen->availableGeometryChanged(area);
    else
        Q_EMIT screen->geometryChanged(screen->geometry());
    QVERIFY(area.contains(shownArea()));
    // It is brought back only as far as the edge it crossed.
    QCOMPARE(shownArea().right(), area.right());
}

void tst_FavoriteWindow::droppedAtACornerOpensItsRingWhole_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addRow("top left") << QPoint(-1, -1);
    QTest::addRow("top right") << QPoint(1, -1);
    QTest::addRow("bottom left") << QPoint(-1, 1);
    QTest::addRow("bottom right") << QPoint(1, 1);
}

// Dragged past a corner of the screen and let go, the favourite is put
// where its ring, opened by a click on it, fits on the screen whole: the
// ring and the buttons it moves aside open inside the screen, and nothing
// moves the favourite afterwards. Twice, from where it was put.
void tst_FavoriteWindow::droppedAtACornerOpensItsRingWhole()
{
    QFETCH(QPoint, corner);
    const QRect area = m_window->screen()->availableGeometry();
    FavoriteControl* control = m_window->favoriteControl();
    for (int round = 0; round < 2; ++round) {
        m_cursor = m_window->globalHotSpot();
        pressAtCursor();
        // Drags the hot spot onto the corner pixel of the available area.
        m_cursor = QPoint(corner.x() < 0 ? area.left() : area.right(), corner.y() < 0 ? area.top() : area.bottom());
        drag(control->centerButton());
        releaseAtCursor();
        const QPoint placed = m_window->customPosition();

        // Opens the ring and jumps the expand progress to its end, rather than waiting for the
        // animations.
        control->showCommandControl1();
        control->setControl1ExpandProgress(1.0);
        control->setButtonsExpandProgress(1.0);
        // The control's scene bounds for the open state, mapped to the desktop and rounded
        // outward.
        const QRect open = m_window->mapSceneToGlobal(control->totalSceneBounds(true)).toAlignedRect();
        QVERIFY2(area.contains(open),
                 qPrintable(QStringLiteral("ring open at %1, %2, %3 x %4")
                                .arg(open.x())
                                .arg(open.y())
                                .arg(open.width())
                                .arg(open.height())));
        // A command's answer keeps the favourite inside again: it is there already.
        m_window->keepInsideAvailableArea();
        QCOMPARE(m_window->customPosition(), placed);

        // With the ring closed again, keeping the favourite inside must still leave it where it
        // was put. The second round starts a drag from there.
        control->hideCommandControl1();
        control->setControl1ExpandProgress(0.0);
        control->setButtonsExpandProgress(0.0);
        m_window->keepInsideAvailableArea();
        QCOMPARE(m_window->customPosition(), placed);
    }
}

// Placed where it was stored, the favourite keeps that place in the
// settings while its window is moved for it (the window manager placing it
// a pixel lower and wider, a change of the screen); the user's drag of its
// centre button gives it the place it is dropped at. Twice.
void tst_FavoriteWindow::storedPlaceStaysWhenOnlyTheWindowMoves()
{
    // Reads the settings entry that FavoriteWindows keeps for the window and returns its stored
    // position.
    const auto written = [this] {
        const Corvane::Devices::UserDeviceSettings::Favorite favorite = FavoriteWindows::settingsOf(m_window.get(), 0);
        return QPoint(favorite.x, favorite.y);
    };
    // The stored place is the centre of the available area, well inside the screen.
    QPoint stored = m_window->screen()->availableGeometry().center();
    FavoriteWindows::place(m_window.get(), stored, false);
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        const QRect geometry = m_window->geometry();
        // Moves the window 2 px down and widens it by 4 px. The shown position changes, but the
        // stored one must not.
        m_window->setGeometry(geometry.x(), geometry.y() + 2, geometry.width() + 4, geometry.height());
        QVERIFY2(m_window->customPosition() != stored, when);
        QCOMPARE(written(), stored);
        // A screen change with the same geometry must not overwrite the stored place either.
        Q_EMIT m_window->screen()->geometryChanged(m_window->screen()->geometry());
        QCOMPARE(written(), stored);

        // The drag starts from wherever the window now is, not from the stored place.
        const QPoint shown = m_window->customPosition();
        m_cursor = m_window->globalHotSpot();
        pressAtCursor();
        m_cursor += QPoint(-30, 20);
        drag(m_window->favoriteControl()->centerButton());
        releaseAtCursor();
        QCOMPARE(m_window->customPosition(), shown + QPoint(-30, 20));
        // A drop does write its place to the settings, and the next round checks it as the new
        // stored value.
        QCOMPARE(written(), shown + QPoint(-30, 20));
        stored = written();
    }
}

// Creates the application object and runs every case once per row of the global data.
QTEST_MAIN(tst_FavoriteWindow)
#include "tst_favoritewindow.moc"
