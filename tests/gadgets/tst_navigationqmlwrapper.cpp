/*
 * Tests how NavigationQMLWrapper hosts a navigation container and binds a CarouselView. The tests
 * cover property writes and their signals, forwarding of settings to the view, the current index
 * kept in step both ways, view geometry following the wrapper, stacking behind the gadget, key and
 * wheel stepping, and the angle from the gadget's position to its screen's centre. ScreenWrapper
 * pins the screen geometry so results do not depend on the test machine's displays. MainScene
 * builds the usual setup: a 1000 x 1000 wrapper in a scene, with a carousel of plates. The key and
 * wheel helpers return events that are already ignored, so a test can read acceptance as the
 * handler's verdict. initTestCase loads the theme before any test builds controls, and
 * cleanupTestCase clears it again.
 */
#include "hosting/NavigationQMLWrapper.h"

#include "SceneTestHelpers.h"
#include "carousel/CarouselModelItem.h"
#include "carousel/CarouselView.h"
#include "controls/SvgButton.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane::Gadgets;
using Utilities::CarouselModelItem;
using Utilities::NavigationQMLWrapper;

namespace {

// A navigation wrapper on one made-up screen.
class ScreenWrapper : public NavigationQMLWrapper
{
public:
    // Returned for every queried point, so angle tests judge positions against this rectangle
    // rather than the real screens; angle rows replace it with their own screen.
    QRect screen = QRect(0, 0, 1920, 1080);
    // A panel along the bottom.
    QRect available = QRect(0, 0, 1920, 1040);

protected:
    // Both overrides ignore the point. viewLearnsTheAreasItKeepsTo expects available, which is 40
    // pixels shorter than the screen, to reach the view as its keep-inside area.
    QRect screenGeometryAt(const QPoint&) const override { return screen; }
    QRect availableGeometryAt(const QPoint&) const override { return available; }
};

// The main scene: a 1000 x 1000 wrapper with a carousel of count plates.
class MainScene
{
public:
    // The wrapper joins the scene before its size is set, and the plates and their model items are
    // parented to owner. The view gets its model before it is handed to the wrapper, and the
    // carousel is then made visible. A count of 0 gives a view with an empty model.
    explicit MainScene(int count)
    {
        wrapper = new ScreenWrapper;
        scene.addItem(wrapper);
        wrapper->setSize(QSizeF(1000, 1000));
        view = new CarouselView;
        view->setHighlightMoveDuration(0);
        QList<CarouselModelItem*> items;
        for (int index = 0; index < count; ++index) {
            auto* plate = new SvgControlObject(nullptr);
            plate->setParent(&owner);
            // Each plate is 260 x 180, which bindsTheView expects back as the wrapper's delegate
            // width and height.
            plate->setBounds(QRectF(0, 0, 260, 180));
            items.append(new CarouselModelItem(plate, &owner));
            plates.append(plate);
        }
        view->setModel(items);
        wrapper->setCurrentView(view);
        wrapper->setIsCarouselVisible(true);
    }

    QGraphicsScene scene;
    // Parent of the plates and model items; declared after scene, so it is destroyed before the
    // scene.
    QObject owner;
    ScreenWrapper* wrapper = nullptr;
    CarouselView* view = nullptr;
    QList<SvgControlObject*> plates;
};

// Returns the wheel event already ignored. Qt events start out accepted, so without ignore() an
// isAccepted check would pass even if the handler did nothing.
std::unique_ptr<QGraphicsSceneWheelEvent> wheel(int delta)
{
    auto event = std::make_unique<QGraphicsSceneWheelEvent>(QEvent::GraphicsSceneWheel);
    event->setDelta(delta);
    event->ignore();
    return event;
}

// A key press with no modifiers, ignored up front so that acceptance can only come from the
// handler.
std::unique_ptr<QKeyEvent> key(int code)
{
    auto event = std::make_unique<QKeyEvent>(QEvent::KeyPress, code, Qt::NoModifier);
    event->ignore();
    return event;
}

} // namespace

class tst_NavigationQMLWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hostsANavigationContainer();
    void writesAnnounceOnlyChanges();
    void readsDefaultsWithoutView();
    void bindsTheView();
    void viewFollowsTheWrappersSize();
    void carouselTurnsBehindTheGadget();
    void keysAndWheelStep_data();
    void keysAndWheelStep();
    void keysAndWheelLeaveEmptyOrHiddenCarouselsAlone_data();
    void keysAndWheelLeaveEmptyOrHiddenCarouselsAlone();
    void angleFacesTheScreenCentreUnlessTheCarouselFits_data();
    void angleFacesTheScreenCentreUnlessTheCarouselFits();
    void viewLearnsTheAreasItKeepsTo();
    void angleTurnsTheView();
    void angleStaysWithoutViewOrControl();
};

void tst_NavigationQMLWrapper::initTestCase()
{
    SceneTestHelpers::useTheme(QStringLiteral(":/CorvaneTheme"));
}

void tst_NavigationQMLWrapper::cleanupTestCase()
{
    ThemeProvider::clear();
}

void tst_NavigationQMLWrapper::hostsANavigationContainer()
{
    // A bare wrapper creates its own container, which is both its control and its child item. The
    // wrapper passes on the hotspot of the container's navigation control, also through the Qt
    // property system.
    NavigationQMLWrapper wrapper;
    NavigationContainer* container = wrapper.navigationContainer();
    QVERIFY(container);
    QCOMPARE(wrapper.control(), container);
    QCOMPARE(container->parentItem(), &wrapper);
    QVERIFY(container->navigationControl());
    QCOMPARE(wrapper.hotSpot(), container->navigationControl()->hotspot());
    QCOMPARE(wrapper.property("hotSpot").toPointF(), wrapper.hotSpot());

    // Once the container is deleted elsewhere, the wrapper must report null and fall back to a
    // null QPointF hotspot.
    delete container;
    QCOMPARE(wrapper.navigationContainer(), nullptr);
    QCOMPARE(wrapper.hotSpot(), QPointF());
}

void tst_NavigationQMLWrapper::writesAnnounceOnlyChanges()
{
    NavigationQMLWrapper wrapper;
    QSignalSpy radius(&wrapper, &NavigationQMLWrapper::gadgetRadiusChanged);
    QSignalSpy angle(&wrapper, &NavigationQMLWrapper::yRotationAngleChanged);
    QSignalSpy factor(&wrapper, &NavigationQMLWrapper::carouselDelegateScaleFactorChanged);
    QSignalSpy visible(&wrapper, &NavigationQMLWrapper::isCarouselVisibleChanged);
    QSignalSpy index(&wrapper, &NavigationQMLWrapper::currentIndexChanged);

    // The first batch writes the values a fresh wrapper already holds: radius 80, angle 0, scale
    // factor 0.5, hidden and index 0. The 1e-12 offset must count as no change, and no signal may
    // fire.
    wrapper.setProperty("gadgetRadius", 80.0);
    wrapper.setYRotationAngle(0.0);
    wrapper.setCarouselDelegateScaleFactor(0.5 + 1e-12);
    wrapper.setIsCarouselVisible(false);
    wrapper.setCurrentIndex(0);
    QCOMPARE(radius.count() + angle.count() + factor.count() + visible.count() + index.count(), 0);

    // Each real change is announced exactly once. The index signal carries the new value 3 even
    // though no view is set.
    wrapper.setGadgetRadius(160.0);
    wrapper.setYRotationAngle(30.0);
    wrapper.setCarouselDelegateScaleFactor(0.85);
    wrapper.setIsCarouselVisible(true);
    wrapper.setCurrentIndex(3);
    QCOMPARE(radius.count(), 1);
    QCOMPARE(angle.count(), 1);
    QCOMPARE(factor.count(), 1);
    QCOMPARE(visible.count(), 1);
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.first().first().toInt(), 3);
    QCOMPARE(wrapper.gadgetRadius(), 160.0);
}

void tst_NavigationQMLWrapper::readsDefaultsWithoutView()
{
    NavigationQMLWrapper wrapper;
    // With no view, every getter that depends on a view returns a neutral default.
    QCOMPARE(wrapper.pathView(), nullptr);
    QCOMPARE(wrapper.gadgetMargin(), 0);
    QCOMPARE(wrapper.carouselScale(), 1.0);
    QCOMPARE(wrapper.delegateFullScreenScaleFactor(), 1.0);
    QCOMPARE(wrapper.delegateDefaultScaleFactor(), 1.0);
    QCOMPARE(wrapper.highlightMoveDuration(), 0);
    QCOMPARE(wrapper.moving(), false);
    QCOMPARE(wrapper.delegateWidth(), 0);
    QCOMPARE(wrapper.delegateHeight(), 0);
    // Without a view this write has no effect, and the getter still gives 1.0.
    wrapper.setCarouselScale(2.0);
    QCOMPARE(wrapper.carouselScale(), 1.0);
}

void tst_NavigationQMLWrapper::bindsTheView()
{
    MainScene main(5);
    ScreenWrapper* wrapper = main.wrapper;
    CarouselView* view = main.view;
    QSignalSpy ended(wrapper, &NavigationQMLWrapper::carouselMovementEnded);

    QCOMPARE(wrapper->property("currentView").value<CarouselView*>(), view);
    QCOMPARE(view->parentItem(), wrapper);
    // The view sits one z step above the wrapper and reaches 125 units past it on each side: 1000
    // + 2 x 125 = 1250.
    QCOMPARE(view->zValue(), wrapper->zValue() + 1);
    QCOMPARE(view->mapRectToItem(wrapper, view->boundingRect()), QRectF(-125, -125, 1250, 1250));
    QVERIFY(view->isVisible());

    // With a view, the getters return the view's values instead of the defaults, for example the
    // plates' 260 x 180 bounds as the delegate size.
    QCOMPARE(wrapper->gadgetMargin(), 18);
    QCOMPARE(wrapper->delegateFullScreenScaleFactor(), 0.85);
    QCOMPARE(wrapper->delegateDefaultScaleFactor(), 0.5);
    QCOMPARE(wrapper->highlightMoveDuration(), 0);
    QCOMPARE(wrapper->delegateWidth(), 260);
    QCOMPARE(wrapper->delegateHeight(), 180);
    // Unlike with no view, the carousel scale now reaches the view item's own scale.
    wrapper->setCarouselScale(0.8);
    QCOMPARE(view->scale(), 0.8);
    QCOMPARE(wrapper->carouselScale(), 0.8);

    // These setters pass through to the view, and hiding the carousel hides the view item.
    wrapper->setGadgetRadius(160);
    wrapper->setYRotationAngle(20);
    wrapper->setCarouselDelegateScaleFactor(0.85);
    wrapper->setIsCarouselVisible(false);
    QCOMPARE(view->gadgetRadius(), 160.0);
    QCOMPARE(view->yRotationAngle(), 20.0);
    QCOMPARE(view->delegateScaleFactor(), 0.85);
    QVERIFY(!view->isVisible());

    // The index is bound both ways: the wrapper moves the view, and a move made on the view shows
    // through the wrapper.
    wrapper->setCurrentIndex(2);
    QCOMPARE(view->currentIndex(), 2);
    view->setCurrentIndex(4);
    QCOMPARE(wrapper->currentIndex(), 4);
    // No such item: both stay where they are.
    wrapper->setCurrentIndex(7);
    QCOMPARE(view->currentIndex(), 4);
    QCOMPARE(wrapper->currentIndex(), 4);

    // The view's movementEnded is relayed as carouselMovementEnded.
    emit view->movementEnded();
    QCOMPARE(ended.count(), 1);
}

// The scene resizes its root item as the gadget scales: the view keeps its
// border round the wrapper, stays centred on it when turned, and its path
// is that of a view laid out at the new size.
void tst_NavigationQMLWrapper::viewFollowsTheWrappersSize()
{
    MainScene main(5);
    // The view is turned before the resize so the test also checks that the turn survives it.
    main.view->rotateCarousel(90);
    main.wrapper->setSize(QSizeF(1400, 1200));

    // The border stays 125 on each side rather than scaling with the wrapper: 1400 + 250 = 1650
    // and 1200 + 250 = 1450. The view's centre maps to the wrapper's middle, (700, 600).
    QCOMPARE(main.view->boundingRect(), QRectF(0, 0, 1650, 1450));
    QCOMPARE(main.view->mapToItem(main.wrapper, main.view->boundingRect().center()), QPointF(700, 600));
    // A standalone view given the same host size and turn yields the expected path rectangle. The
    // wrapper must therefore pass its new size on as the view's host size.
    CarouselView reference;
    reference.setHostSize(QSizeF(1400, 1200));
    reference.rotateCarousel(90);
    QCOMPARE(main.view->pathRect(), reference.pathRect());
}

// The carousel turns behind the gadget: the items waiting on the path's
// far side, where it passes the gadget, are covered by it (the wheel and
// its labels stay readable and take the clicks), while the current item,
// clear of the gadget, stays on top, also of a label reaching over it.
void tst_NavigationQMLWrapper::carouselTurnsBehindTheGadget()
{
    // As in the main window: the wrapper is the gadget's size.
    MainScene main(5);
    NavigationContainer* gadget = main.wrapper->navigationContainer();
    const QRectF gadgetArea = gadget->sceneBoundingRect();
    // The wrapper shrinks to the gadget's scene area, and the radius is set to half that width.
    main.wrapper->setSize(gadgetArea.size());
    main.wrapper->setGadgetRadius(gadgetArea.width() / 2);
    // True for the gadget itself or any of its descendants, such as its wheel and labels.
    const auto onGadget = [gadget](const QGraphicsItem* item) {
        return item == gadget || gadget->isAncestorOf(item);
    };
    // DescendingOrder lists the topmost item first, so this gives the item drawn on top at the
    // point, or null if there is none.
    const auto topmostAt = [&](const QPointF& point) {
        const QList<QGraphicsItem*> found = main.scene.items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
        return found.isEmpty() ? nullptr : found.first();
    };

    // Counts the visible plates that overlap the gadget and are covered by it at the middle of the
    // overlap. It returns -1 at the first overlapping plate that shows above the gadget. A result
    // above 0 thus means that at least one plate overlaps and none shows through.
    const auto coveredItems = [&] {
        int covered = 0;
        for (const SvgControlObject* plate : std::as_const(main.plates)) {
            const QRectF overlap = plate->sceneBoundingRect() & gadgetArea;
            if (plate->isVisible() && !overlap.isEmpty() && onGadget(topmostAt(overlap.center())))
                ++covered;
            else if (plate->isVisible() && !overlap.isEmpty())
                return -1;
        }
        return covered;
    };
    QVERIFY(coveredItems() > 0);
    SvgControlObject* current = main.plates.at(main.view->currentIndex());
    // The current plate must lie clear of the gadget, so that its staying on top is tested apart
    // from the covering rule.
    QVERIFY(!current->sceneBoundingRect().intersects(gadgetArea));
    // A rectangle child of the gadget over the current plate stands for a label reaching over it;
    // the plate must still be topmost.
    auto* label = new QGraphicsRectItem(gadget->mapRectFromScene(current->sceneBoundingRect()), gadget);
    QCOMPARE(topmostAt(current->sceneBoundingRect().center()), current);

    // Turned towards the next item, that one comes to the front.
    main.view->setCurrentIndex(1);
    SvgControlObject* next = main.plates.at(1);
    // The label is moved over the new current plate, which must now be on top while the far side
    // of the path stays covered.
    label->setRect(gadget->mapRectFromScene(next->sceneBoundingRect()));
    QCOMPARE(topmostAt(next->sceneBoundingRect().center()), next);
    QVERIFY(coveredItems() > 0);
}

void tst_NavigationQMLWrapper::keysAndWheelStep_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("to");

    // With five plates, keys and wheel wrap round: left from 0 gives 4, and right from 4 gives 0.
    // A positive delta steps forward like Right, and a negative one steps back like Left.
    QTest::newRow("left from first") << 0 << int(Qt::Key_Left) << 0 << 4;
    QTest::newRow("right from first") << 0 << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("right from last") << 4 << int(Qt::Key_Right) << 0 << 0;
    QTest::newRow("wheel up from last") << 4 << 0 << 120 << 0;
    QTest::newRow("wheel down from first") << 0 << 0 << -120 << 4;
    QTest::newRow("wheel down") << 3 << 0 << -120 << 2;
}

void tst_NavigationQMLWrapper::keysAndWheelStep()
{
    QFETCH(int, from);
    QFETCH(int, keyCode);
    QFETCH(int, delta);
    QFETCH(int, to);

    MainScene main(5);
    main.wrapper->setCurrentIndex(from);
    // A key code of 0 marks a wheel row. Either way, a handled event must come back accepted.
    if (keyCode) {
        auto event = key(keyCode);
        main.wrapper->handleKeyPressEvent(event.get());
        QVERIFY(event->isAccepted());
    } else {
        auto event = wheel(delta);
        main.wrapper->handleMouseWheelEvent(event.get());
        QVERIFY(event->isAccepted());
    }
    // The wrapper and the view must agree on the new index.
    QCOMPARE(main.wrapper->currentIndex(), to);
    QCOMPARE(main.view->currentIndex(), to);

    // Up is not a carousel key: it stays ignored and the index does not move.
    auto other = key(Qt::Key_Up);
    main.wrapper->handleKeyPressEvent(other.get());
    QVERIFY(!other->isAccepted());
    QCOMPARE(main.wrapper->currentIndex(), to);
}

void tst_NavigationQMLWrapper::keysAndWheelLeaveEmptyOrHiddenCarouselsAlone_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("withView");

    // Each row takes away one condition for stepping: no plates, a hidden carousel, or a view
    // removed after setup.
    QTest::newRow("empty") << 0 << true << true;
    QTest::newRow("hidden") << 5 << false << true;
    QTest::newRow("no view") << 5 << true << false;
}

void tst_NavigationQMLWrapper::keysAndWheelLeaveEmptyOrHiddenCarouselsAlone()
{
    QFETCH(int, count);
    QFETCH(bool, visible);
    QFETCH(bool, withView);

    MainScene main(count);
    main.wrapper->setIsCarouselVisible(visible);
    if (!withView)
        main.wrapper->setCurrentView(nullptr);
    QSignalSpy index(main.wrapper, &NavigationQMLWrapper::currentIndexChanged);

    // Every key and wheel input must stay ignored, leaving it to other handlers, and no index
    // change may be announced.
    for (int code : {int(Qt::Key_Left), int(Qt::Key_Right)}) {
        auto event = key(code);
        main.wrapper->handleKeyPressEvent(event.get());
        QVERIFY(!event->isAccepted());
    }
    for (int delta : {120, -120}) {
        auto event = wheel(delta);
        main.wrapper->handleMouseWheelEvent(event.get());
        QVERIFY(!event->isAccepted());
    }
    QCOMPARE(index.count(), 0);
}

void tst_NavigationQMLWrapper::angleFacesTheScreenCentreUnlessTheCarouselFits_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<qreal>("angle");

    // The expected angles read as the direction from the position to the screen centre, with y
    // counted upwards. From (1800, 539) the centre lies to the left, giving 180. From (959, 1040)
    // it lies above, giving 90.
    const QRect primary(0, 0, 1920, 1080); // centre (959, 539)
    QTest::newRow("near the left edge") << primary << QPointF(300, 539) << false << 0.0;
    QTest::newRow("near the right edge") << primary << QPointF(1800, 539) << false << 180.0;
    QTest::newRow("near the bottom") << primary << QPointF(959, 1040) << false << 90.0;
    // In full screen mode the expected angle is 0, even near the right edge.
    QTest::newRow("right edge, full screen") << primary << QPointF(1800, 539) << true << 0.0;
    // Screens away from the desktop's origin are judged by their own edges.
    const QRect right(1920, 0, 1920, 1080); // centre (2879, 539)
    QTest::newRow("second screen, room") << right << QPointF(2300, 539) << false << 0.0;
    QTest::newRow("second screen, right edge") << right << QPointF(3800, 539) << false << 180.0;
    const QRect below(0, 1080, 1920, 1080); // centre (959, 1619)
    QTest::newRow("lower screen, room") << below << QPointF(300, 1619) << false << 0.0;
    // The centre (959, 1619) lies straight below (959, 1100), giving 270.
    QTest::newRow("lower screen, top edge") << below << QPointF(959, 1100) << false << 270.0;
}

void tst_NavigationQMLWrapper::angleFacesTheScreenCentreUnlessTheCarouselFits()
{
    QFETCH(QRect, screen);
    QFETCH(QPointF, centre);
    QFETCH(bool, fullScreen);
    QFETCH(qreal, angle);

    MainScene main(3);
    // Each row swaps in its own screen rectangle before the position is reported.
    main.wrapper->screen = screen;
    main.wrapper->navigationContainer()->setIsInFullScreenMode(fullScreen);
    QSignalSpy announced(main.wrapper, &NavigationQMLWrapper::angleToCenterChanged);

    // A single position report must announce the angle exactly once. The check allows 0.5 degrees
    // of error and prints the value on failure.
    main.wrapper->onPositionChanged(centre);

    QCOMPARE(announced.count(), 1);
    QVERIFY2(qAbs(announced.first().first().toReal() - angle) < 0.5,
             qPrintable(QString::number(announced.first().first().toReal())));
    // The getter must return the same value that was announced.
    QCOMPARE(main.wrapper->angleToCenter(), announced.first().first().toReal());
}

// The view learns where the screen's available area and the gadget's corner
// buttons lie in the scene, centre being the wrapper's middle on the desktop.
void tst_NavigationQMLWrapper::viewLearnsTheAreasItKeepsTo()
{
    MainScene main(3);
    // The wrapper's middle is (500, 500) in the scene and (700, 600) on the desktop, so desktop
    // areas shift by (-200, -100). The available area thus becomes (-200, -100, 1920, 1040) in
    // scene coordinates.
    main.wrapper->onPositionChanged(QPointF(700, 600));

    const QPointF desktopToScene = QPointF(500, 500) - QPointF(700, 600);
    QCOMPARE(main.view->keepInsideArea(), QRectF(0, 0, 1920, 1040).translated(desktopToScene));
    const NavigationControl* navigation = main.wrapper->navigationContainer()->navigationControl();
    // The keep-clear areas must be the scene rectangles of the control's four buttons, in exactly
    // this order.
    QCOMPARE(main.view->keepClearAreas(),
             QList<QRectF>({navigation->infoButton()->sceneBoundingRect(),
                            navigation->closeButton()->sceneBoundingRect(),
                            navigation->refreshButton()->sceneBoundingRect(),
                            navigation->resizeButton()->sceneBoundingRect()}));
}

void tst_NavigationQMLWrapper::angleTurnsTheView()
{
    MainScene main(3);
    main.wrapper->onPositionChanged(QPointF(1800, 539));
    // The view turns by the negative of the angle: 180 gives -180, and 0 gives 0.
    QCOMPARE(main.view->rotation(), -180.0);
    main.wrapper->onPositionChanged(QPointF(300, 539));
    QCOMPARE(main.view->rotation(), 0.0);
}

void tst_NavigationQMLWrapper::angleStaysWithoutViewOrControl()
{
    MainScene main(3);
    // The angle is set to 180 first, so a later report from (959, 1040), which would otherwise
    // give 90, shows whether it changed.
    main.wrapper->onPositionChanged(QPointF(1800, 539));
    const qreal angle = main.wrapper->angleToCenter();
    QSignalSpy announced(main.wrapper, &NavigationQMLWrapper::angleToCenterChanged);

    // With no view, a position report neither announces nor changes the angle.
    main.wrapper->setCurrentView(nullptr);
    main.wrapper->onPositionChanged(QPointF(959, 1040));
    QCOMPARE(announced.count(), 0);
    QCOMPARE(main.wrapper->angleToCenter(), angle);

    main.wrapper->setCurrentView(main.view);
    // The view is back, but deleting the control removes the navigation container, and the angle
    // must still stay as it was.
    delete main.wrapper->control();
    main.wrapper->onPositionChanged(QPointF(959, 1040));
    QCOMPARE(announced.count(), 0);
    QCOMPARE(main.wrapper->angleToCenter(), angle);
}

QTEST_MAIN(tst_NavigationQMLWrapper)
#include "tst_navigationqmlwrapper.moc"
