/*
 * Exercises CarouselView inside a QGraphicsScene, checking where delegates sit and how they look,
 * how they turn, which item gets each press, drag and flick snapping, and what happens when the
 * model is replaced. The Carousel fixture holds the scene, the view, the plates and their model
 * items. Tests reach each delegate as its plate's parent item, and they send mouse events with
 * timestamps through the scene so that hit-testing and velocity work as they do for real input.
 * Expected positions come from pathRect() and CarouselGeometry, so the checks follow the view's
 * own path maths.
 */
#include "carousel/CarouselView.h"

#include "SceneTestHelpers.h"
#include "carousel/CarouselGeometry.h"
#include "carousel/CarouselModelItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Corvane::Gadgets::CarouselGeometry;
using Corvane::Gadgets::CarouselView;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::Utilities::CarouselModelItem;

namespace {

// A data-panel sized control that may take presses itself.
class Plate : public SvgControlObject
{
public:
    // The 260 x 180 bounds equal the delegate size the view falls back to for an empty model, so
    // fixture delegates start at that default size.
    explicit Plate(bool takesPresses = false)
        : SvgControlObject(nullptr)
        , m_takesPresses(takesPresses)
    {
        setBounds(QRectF(0, 0, 260, 180));
    }

    // Counts every press delivered, accepted or not, so tests can tell whether the view passed a
    // press on to the control.
    int presses = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        ++presses;
        // When the press is ignored, the scene keeps looking for a receiver among the items
        // beneath the plate.
        event->setAccepted(m_takesPresses);
    }

private:
    bool m_takesPresses;
};

// Distance-based comparison with half a pixel of slack, which absorbs rounding from mapping points
// between items.
bool near(const QPointF& a, const QPointF& b, qreal tolerance = 0.5)
{
    return QLineF(a, b).length() < tolerance;
}

// A carousel in a scene, laid out beside a 1000 x 1000 host.
class Carousel
{
public:
    // The view is added to the scene, so the scene owns it and delivers mouse events to it. A 30
    // ms highlight move, against the default 300, lets the QTRY_ waits finish quickly.
    explicit Carousel(int count, bool controlsTakePresses = false)
    {
        view = new CarouselView;
        scene.addItem(view);
        view->setHostSize(QSizeF(1000, 1000));
        view->setHighlightMoveDuration(30);
        for (int index = 0; index < count; ++index) {
            // The test owns the plates, as a data page owns its controls.
            auto* plate = new Plate(controlsTakePresses);
            // Plates and model items are QObject children of owner, so they outlive a model swap;
            // newModelLetsOldControlsGo depends on this to inspect the old plates.
            plate->setParent(&owner);
            plates.append(plate);
            items.append(new CarouselModelItem(plate, &owner));
        }
        view->setModel(items);
    }

    // The view puts each control inside a delegate item, so the plate's parent item is the
    // delegate; this only holds after setModel.
    QGraphicsItem* delegate(int index) const { return plates.at(index)->parentItem(); }

    // The delegate's centre in view coordinates.
    QPointF centreOf(int index) const
    {
        const QGraphicsItem* shown = delegate(index);
        // Mapping from the delegate's own coordinates includes its scale and transform, so this is
        // the centre as drawn.
        return shown->mapToItem(view, shown->boundingRect().center());
    }

    QPointF startOfPath() const
    {
        const QRectF rect = view->pathRect();
        // The right end of the path rectangle's horizontal midline, where the current item comes
        // to rest.
        return QPointF(rect.right(), rect.center().y());
    }

    QPointF scenePointAtPercent(qreal percent) const
    {
        // Uses the same hidden share the view derives from its count, so a percent here lands on
        // the path the view lays out; 0 is the path start.
        const qreal hidden = CarouselGeometry::hiddenShare(view->count());
        return view->mapToScene(CarouselGeometry::pointAtPercent(view->pathRect(), hidden, percent));
    }

    void send(QEvent::Type type, const QPointF& scenePos, quint64 time = 0)
    {
        auto event = SceneTestHelpers::mouseEvent(type, scenePos);
        // The button has already been let go by the time of a release, so no buttons are held.
        if (type == QEvent::GraphicsSceneMouseRelease)
            event->setButtons(Qt::NoButton);
        // The timestamp feeds the view's drag velocity; flickRunsOn varies it to tell a flick from
        // a slow drag.
        event->setTimestamp(time);
        // Sent to the scene, not to the view, so the scene chooses the item under the point and
        // the mouse grabber.
        QCoreApplication::sendEvent(&scene, event.get());
    }

    QGraphicsScene scene;
    QObject owner;
    CarouselView* view = nullptr;
    QList<Plate*> plates;
    QList<CarouselModelItem*> items;
};

} // namespace

class tst_CarouselView : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void emptyModelHasDefaultDelegateSize();
    void delegatesTakeTheirControlsSize();
    void extraItemsWaitOnTheHiddenEdge_data();
    void extraItemsWaitOnTheHiddenEdge();
    void currentItemSitsAtThePathStart();
    void currentItemKeepsInsideTheArea_data();
    void currentItemKeepsInsideTheArea();
    void currentItemAtRestIsDrawnAboveTheGadget_data();
    void otherItemsKeepOffTheCornerButtons();
    void itemsBehindTheCurrentOneAtRestHide();
    void itemsDrawnWholeWhenNotFading();
    void currentItemAtRestIsDrawnAboveTheGadget();
    void turnsInStepsTowardTheScreenCentre_data();
    void turnsInStepsTowardTheScreenCentre();
    void turnsAroundTheVerticalAxis();
    void clickSelectsAnotherDelegate();
    void pressesOnTheCurrentDelegateGoToItsControl();
    void pressesBesideTheDelegatesGoToTheItemsBelow();
    void currentDelegateOverTheGadgetKeepsItsPresses();
    void dragMovesAndSnaps();
    void flickRunsOn_data();
    void flickRunsOn();
    void indexChangeFromOutsideIsNoMovement();
    void newModelLetsOldControlsGo();
    void indexAskedWhileEmptyOpensTheNextItems_data();
    void indexAskedWhileEmptyOpensTheNextItems();
};

// The properties are read through the meta-object, so this also checks that each Q_PROPERTY name
// exists. delegateScaleFactor starts equal to delegateDefaultScaleFactor.
void tst_CarouselView::defaults()
{
    CarouselView view;
    QCOMPARE(view.property("count").toInt(), 0);
    QCOMPARE(view.property("currentIndex").toInt(), 0);
    QCOMPARE(view.property("moving").toBool(), false);
    QCOMPARE(view.property("highlightMoveDuration").toInt(), 300);
    QCOMPARE(view.property("gadgetMargin").toInt(), 18);
    QCOMPARE(view.property("delegateMinimumScale").toReal(), 0.35);
    QCOMPARE(view.property("delegateDefaultScaleFactor").toReal(), 0.5);
    QCOMPARE(view.property("delegateFullScreenScaleFactor").toReal(), 0.85);
    QCOMPARE(view.property("delegateScaleFactor").toReal(), 0.5);
    QCOMPARE(view.property("gadgetRadius").toReal(), 80.0);
    QCOMPARE(view.property("yRotationAngle").toReal(), 0.0);
    QCOMPARE(view.property("yRotationAngleOverride").toReal(), 0.0);
}

// Called through invokeMethod, so delegateWidth and delegateHeight must be invokable; with no
// controls they give the 260 x 180 default.
void tst_CarouselView::emptyModelHasDefaultDelegateSize()
{
    CarouselView view;
    view.setModel({});
    qreal width = 0;
    qreal height = 0;
    QVERIFY(QMetaObject::invokeMethod(&view, "delegateWidth", Q_RETURN_ARG(qreal, width)));
    QVERIFY(QMetaObject::invokeMethod(&view, "delegateHeight", Q_RETURN_ARG(qreal, height)));
    QCOMPARE(width, 260.0);
    QCOMPARE(height, 180.0);
}

void tst_CarouselView::delegatesTakeTheirControlsSize()
{
    Carousel carousel(3);
    // Resizing a control after setModel must resize its delegate and keep it centred on the path
    // start.
    carousel.plates.first()->setBounds(QRectF(0, 0, 300, 200));

    QCOMPARE(carousel.view->delegateWidth(), 300.0);
    QCOMPARE(carousel.view->delegateHeight(), 200.0);
    QCOMPARE(carousel.delegate(0)->boundingRect(), QRectF(0, 0, 300, 200));
    QVERIFY(near(carousel.centreOf(0), carousel.startOfPath()));
}

void tst_CarouselView::extraItemsWaitOnTheHiddenEdge_data()
{
    QTest::addColumn<int>("count");
    // Three and five leave nothing hidden; six and eight hide one and three items.
    QTest::newRow("three") << 3;
    QTest::newRow("five") << 5;
    QTest::newRow("six") << 6;
    QTest::newRow("eight") << 8;
}

void tst_CarouselView::extraItemsWaitOnTheHiddenEdge()
{
    QFETCH(int, count);
    Carousel carousel(count);
    const QRectF path = carousel.view->pathRect();

    int shown = 0;
    for (int index = 0; index < count; ++index) {
        const QGraphicsItem* delegate = carousel.delegate(index);
        if (delegate->isVisible()) {
            ++shown;
            // A shown delegate must have a positive scale, which tells it apart from a hidden one.
            QVERIFY(delegate->scale() > 0);
            continue;
        }
        // Hidden ones sit on the straight edge, inside its (count - 5) / count share.
        QCOMPARE(delegate->scale(), 0.0);
        QCOMPARE(delegate->opacity(), 0.0);
        QVERIFY(qAbs(carousel.centreOf(index).x() - path.left()) < 0.5);
    }
    // For example, eight items show five and hide three; three items show all three.
    QCOMPARE(shown, qMin(count, 5));
}

void tst_CarouselView::currentItemSitsAtThePathStart()
{
    Carousel carousel(4);
    const QGraphicsItem* current = carousel.delegate(0);
    QVERIFY(near(carousel.centreOf(0), carousel.startOfPath()));
    // 0.5 is the default delegateScaleFactor, and the z value of 50 lifts the current item above
    // the rest.
    QCOMPARE(current->scale(), 0.5);
    QCOMPARE(current->opacity(), 1.0);
    QCOMPARE(current->zValue(), 50.0);
    for (int index = 1; index < 4; ++index)
        QVERIFY(carousel.delegate(index)->zValue() < current->zValue());
    // The current delegate keeps radius and margin clear of the gadget's centre.
    const QRectF shown = current->mapRectToItem(carousel.view, current->boundingRect());
    // With the default radius of 80 and margin of 18, the drawn left edge lies 98 px right of the
    // path rectangle's left.
    QVERIFY(qAbs(shown.left() - (carousel.view->pathRect().left() + 80 + 18)) < 0.5);
}

void tst_CarouselView::currentItemKeepsInsideTheArea_data()
{
    // How far each edge of the area lies inside the current item's place
    // on the path (left, top, right, bottom); the other edges lie far out.
    QTest::addColumn<QMarginsF>("cut");
    // In the test, a positive cut moves that edge of the area inward by the given amount; a zero
    // cut puts the edge 1000 px out.
    QTest::newRow("right edge") << QMarginsF(0, 0, 30, 0);
    QTest::newRow("bottom edge") << QMarginsF(0, 0, 0, 25);
    QTest::newRow("top edge") << QMarginsF(0, 25, 0, 0);
    QTest::newRow("left edge") << QMarginsF(30, 0, 0, 0);
    QTest::newRow("corner") << QMarginsF(0, 0, 30, 25);
}

// The current item is the data window the user reads: where the screen ends
// before its place on the path does, it moves in; the others stay.
void tst_CarouselView::currentItemKeepsInsideTheArea()
{
    QFETCH(QMarginsF, cut);
    Carousel carousel(4);
    const QRectF onPath = carousel.delegate(0)->sceneBoundingRect();
    const QPointF other = carousel.delegate(2)->scenePos();
    const QMarginsF far(1000, 1000, 1000, 1000);
    // For the "right edge" row this yields margins (1000, 1000, -30, 1000), so the area's right
    // edge lies 30 px inside the item's place.
    auto edge = [](qreal cutBy, qreal farBy) { return cutBy > 0 ? -cutBy : farBy; };
    const QRectF area = onPath.marginsAdded(QMarginsF(edge(cut.left(), far.left()), edge(cut.top(), far.top()),
                                                      edge(cut.right(), far.right()),
                                                      edge(cut.bottom(), far.bottom())));

    carousel.view->setKeepInsideArea(area);

    const QRectF shown = carousel.delegate(0)->sceneBoundingRect();
    // The 0.01 slack absorbs floating-point error; on failure the message prints the shown
    // rectangle.
    QVERIFY2(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(shown), qPrintable(QStringLiteral("%1 %2 %3 %4")
        .arg(shown.left()).arg(shown.top()).arg(shown.right()).arg(shown.bottom())));
    // The item is shifted and never shrunk, and delegate 2, which is not current, stays exactly
    // where it was.
    QCOMPARE(shown.size(), onPath.size());
    QCOMPARE(carousel.delegate(2)->scenePos(), other);

    carousel.view->setKeepInsideArea(QRectF());
    // An empty rectangle turns the constraint off, and the item returns exactly to its place on
    // the path.
    QCOMPARE(carousel.delegate(0)->sceneBoundingRect(), onPath);
}

// A small panel on the upper arc would cover a button at the gadget's
// corner: it moves aside, and the current item stays where it is.
void tst_CarouselView::otherItemsKeepOffTheCornerButtons()
{
    Carousel carousel(4);
    const QRectF current = carousel.delegate(0)->sceneBoundingRect();
    const QRectF upper = carousel.delegate(3)->sceneBoundingRect();
    // A 28 x 28 square centred on delegate 3, so that before the change the button lies under that
    // delegate.
    const QRectF button(upper.center() - QPointF(14, 14), QSizeF(28, 28));

    carousel.view->setKeepClearAreas({button});

    QVERIFY(!carousel.delegate(3)->sceneBoundingRect().intersects(button));
    QCOMPARE(carousel.delegate(3)->sceneBoundingRect().size(), upper.size());
    // Only the covering delegate moves; the current one keeps its exact rectangle.
    QCOMPARE(carousel.delegate(0)->sceneBoundingRect(), current);
}

// The screen ends just below the current item's place: it moves up over the
// small panel on the upper arc, which would show around it, as a wider face
// turned up does. The panel hides while it would be behind the current item
// and shows again once clear; the panels clear of it stay. The view may be
// laid out while hidden, as before the carousel first shows.
void tst_CarouselView::itemsBehindTheCurrentOneAtRestHide()
{
    Carousel carousel(4);
    const QRectF onPath = carousel.delegate(0)->sceneBoundingRect();
    const QRectF upper = carousel.delegate(3)->sceneBoundingRect();
    // Precondition: at first the current item and the upper panel do not overlap.
    QVERIFY(!onPath.intersects(upper));
    QVERIFY(carousel.delegate(1)->isVisible());
    QVERIFY(carousel.delegate(3)->isVisible());

    carousel.view->hide();
    // Only the bottom edge is close: onPath.bottom() + (upper.bottom() - onPath.bottom()) =
    // upper.bottom(). The current item must rise until its bottom reaches that line, which
    // overlaps the upper panel.
    carousel.view->setKeepInsideArea(onPath.adjusted(-1000, -1000, 1000, upper.bottom() - onPath.bottom()));
    carousel.view->show();

    QVERIFY(carousel.delegate(0)->sceneBoundingRect().intersects(upper));
    QVERIFY(carousel.delegate(0)->isVisible());
    // Delegate 3, now behind the current item, is hidden, while delegate 1, which is clear of it,
    // stays visible.
    QVERIFY(!carousel.delegate(3)->isVisible());
    QVERIFY(carousel.delegate(1)->isVisible());

    carousel.view->setKeepInsideArea(QRectF());
    // Once the constraint is removed the current item goes back to its place, and delegate 3 is no
    // longer covered.
    QVERIFY(carousel.delegate(3)->isVisible());
}

// Where the desktop blends nothing the items shown are drawn whole; those
// waiting on the hidden edge stay hidden.
void tst_CarouselView::itemsDrawnWholeWhenNotFading()
{
    // Seven items leave two on the hidden edge, so the check below also covers items that stay
    // hidden.
    Carousel carousel(7);
    QVERIFY(carousel.view->fadesItems());
    // Fading is on by default, so a shown delegate other than the current one is partly
    // transparent.
    QVERIFY(carousel.delegate(1)->opacity() < 1.0);

    carousel.view->setFadesItems(false);
    int shown = 0;
    for (int index = 0; index < carousel.view->count(); ++index) {
        const QGraphicsItem* delegate = carousel.delegate(index);
        // The bool adds as 0 or 1.
        shown += delegate->isVisible();
        QCOMPARE(delegate->opacity(), delegate->isVisible() ? 1.0 : 0.0);
    }
    QCOMPARE(shown, 5);

    carousel.view->setFadesItems(true);
    // Turning fading back on restores the partial opacity.
    QVERIFY(carousel.delegate(1)->opacity() < 1.0);
}

void tst_CarouselView::currentItemAtRestIsDrawnAboveTheGadget_data()
{
    QTest::addColumn<qreal>("angleToCenter");
    QTest::newRow("right") << 0.0;
    QTest::newRow("up") << 90.0;
    QTest::newRow("down") << 270.0;
}

// Turned up or down, the current item lies closer to the gadget than its
// width: it is still drawn above the gadget and its labels.
void tst_CarouselView::currentItemAtRestIsDrawnAboveTheGadget()
{
    QFETCH(qreal, angleToCenter);
    QGraphicsScene scene;
    // A host item gives the view a parent, so the test can check that the current delegate is
    // placed under the host and not under the view.
    auto* host = new QGraphicsRectItem(0, 0, 1000, 1000);
    scene.addItem(host);
    QObject owner;
    auto* view = new CarouselView;
    view->setParentItem(host);
    view->setHostSize(QSizeF(1000, 1000));
    QList<CarouselModelItem*> items;
    QList<Plate*> plates;
    for (int index = 0; index < 3; ++index) {
        plates.append(new Plate);
        plates.last()->setParent(&owner);
        items.append(new CarouselModelItem(plates.last(), &owner));
    }
    view->setModel(items);
    // Each angle turns the view, and the test checks that the current delegate still hangs off a
    // layer under the host.
    view->rotateCarousel(angleToCenter);

    // The front layer, not the view that stacks behind the gadget.
    const QGraphicsItem* current = plates.first()->parentItem();
    QVERIFY(current->parentItem() != view);
    QCOMPARE(current->parentItem()->parentItem(), host);
}

void tst_CarouselView::turnsInStepsTowardTheScreenCentre_data()
{
    QTest::addColumn<qreal>("angleToCenter");
    QTest::addColumn<qreal>("rotation");

    // The expected rotation is minus the angle rounded to a 45-degree step: 100 rounds to 90 and
    // gives -90; 112.5 sits midway between 90 and 135 and goes to 135; 225 gives -225, with no
    // wrap to +135.
    QTest::newRow("right") << 0.0 << 0.0;
    QTest::newRow("near up") << 100.0 << -90.0;
    QTest::newRow("tie rounds up") << 112.5 << -135.0;
    QTest::newRow("left") << 180.0 << -180.0;
    QTest::newRow("down left") << 225.0 << -225.0;
}

void tst_CarouselView::turnsInStepsTowardTheScreenCentre()
{
    QFETCH(qreal, angleToCenter);
    QFETCH(qreal, rotation);

    Carousel carousel(5);
    carousel.view->rotateCarousel(angleToCenter);

    QCOMPARE(carousel.view->rotation(), rotation);
    // The view turns about (625, 625) in its own coordinates, the same gadget-centre point used by
    // the press tests.
    QCOMPARE(carousel.view->transformOriginPoint(), QPointF(625, 625));
    for (int index = 0; index < 5; ++index) {
        // Upright on the screen whatever the turn.
        const QLineF top = carousel.delegate(index)->sceneTransform().map(QLineF(0, 0, 100, 0));
        QVERIFY2(qAbs(top.dy()) < 1e-6 && top.dx() > 0, qPrintable(QString::number(index)));
    }
    // The current delegate now lies toward the turn: straight up for -90.
    const QPointF gadgetCentre = carousel.view->mapToScene(QPointF(625, 625));
    const QPointF front = carousel.view->mapToScene(carousel.centreOf(0));
    // QLineF::angle runs counter-clockwise with y pointing down. fmod brings -rotation into [0,
    // 360): rotation 0 gives 360 % 360 = 0, and -225 gives 585 % 360 = 225.
    QVERIFY(qAbs(QLineF(gadgetCentre, front).angle() - std::fmod(-rotation + 360, 360)) < 1e-6);
}

void tst_CarouselView::turnsAroundTheVerticalAxis()
{
    Carousel carousel(1);
    const auto shownWidth = [&carousel] {
        // Only the delegate's transform() is applied, not its scale, so the unturned width is the
        // plate's own 260.
        return carousel.delegate(0)->transform().mapRect(carousel.delegate(0)->boundingRect()).width();
    };
    QCOMPARE(shownWidth(), 260.0);

    carousel.view->setYRotationAngle(60);
    const qreal turned = shownWidth();
    // A plain cosine turn would give 260 x cos 60 = 130; the window leaves a few pixels either
    // way.
    QVERIFY2(turned > 125 && turned < 140, qPrintable(QString::number(turned)));

    carousel.view->setYRotationAngleOverride(80);
    // At 80 degrees the cosine is about 0.17, roughly 45 px wide, so the override replaces the
    // 60-degree angle.
    QVERIFY(shownWidth() < 60);

    carousel.view->setYRotationAngleOverride(0);
    // An override of 0 counts as no override, and the width goes back to the 60-degree value.
    QCOMPARE(shownWidth(), turned);
}

void tst_CarouselView::clickSelectsAnotherDelegate()
{
    // The controls accept presses, yet the plate under the click must get none: a press on a
    // delegate that is not current only selects it.
    Carousel carousel(5, true);
    QSignalSpy changed(carousel.view, &CarouselView::currentIndexChanged);
    QSignalSpy ended(carousel.view, &CarouselView::movementEnded);
    const QPointF target = carousel.view->mapToScene(carousel.centreOf(1));

    carousel.send(QEvent::GraphicsSceneMousePress, target);
    carousel.send(QEvent::GraphicsSceneMouseRelease, target);

    QCOMPARE(carousel.plates.at(1)->presses, 0);
    // The index changes at once, on the click, before any animation.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 1);
    QCOMPARE(carousel.view->currentIndex(), 1);
    // A selection made by clicking animates without counting as movement, so isMoving stays false
    // throughout and movementEnded never fires.
    QVERIFY(!carousel.view->isMoving());
    QVERIFY(!near(carousel.centreOf(1), carousel.startOfPath()));
    QTRY_VERIFY(near(carousel.centreOf(1), carousel.startOfPath()));
    QVERIFY(!carousel.view->isMoving());
    QCOMPARE(ended.count(), 0);
}

void tst_CarouselView::pressesOnTheCurrentDelegateGoToItsControl()
{
    Carousel carousel(5, true);
    QSignalSpy changed(carousel.view, &CarouselView::currentIndexChanged);
    const QPointF start = carousel.view->mapToScene(carousel.centreOf(0));

    carousel.send(QEvent::GraphicsSceneMousePress, start);
    // 0.15 of the path is a drag of less than one place, which would move the carousel if the view
    // had the mouse; the control grabbed it on the press, so nothing turns.
    carousel.send(QEvent::GraphicsSceneMouseMove, carousel.scenePointAtPercent(0.15));
    carousel.send(QEvent::GraphicsSceneMouseRelease, carousel.scenePointAtPercent(0.15));

    QCOMPARE(carousel.plates.at(0)->presses, 1);
    QVERIFY(!carousel.view->isMoving());
    QCOMPARE(changed.count(), 0);
    QVERIFY(near(carousel.centreOf(0), carousel.startOfPath()));
}

void tst_CarouselView::pressesBesideTheDelegatesGoToTheItemsBelow()
{
    Carousel carousel(5);
    // A movable item underneath, at z -1, accepts presses, so it grabs any press the carousel lets
    // through.
    auto* below = new QGraphicsRectItem(0, 0, 1250, 1250);
    below->setFlag(QGraphicsItem::ItemIsMovable);
    below->setZValue(-1);
    carousel.scene.addItem(below);
    // The gadget centre lies away from every delegate, so the view must not grab a press there.
    const QPointF gadgetCentre = carousel.view->mapToScene(QPointF(625, 625));

    carousel.send(QEvent::GraphicsSceneMousePress, gadgetCentre);

    QCOMPARE(carousel.scene.mouseGrabberItem(), below);
    carousel.send(QEvent::GraphicsSceneMouseRelease, gadgetCentre);
    QCOMPARE(carousel.view->currentIndex(), 0);
}

// The current delegate reaches over the gadget's edge: a press there that
// its control does not take stops at the delegate, never reaching the
// gadget drawn beneath; beside the gadget the view still takes it.
void tst_CarouselView::currentDelegateOverTheGadgetKeepsItsPresses()
{
    Carousel carousel(5);
    auto* gadget = new QGraphicsRectItem(0, 0, 1250, 1250);
    gadget->setFlag(QGraphicsItem::ItemIsMovable);
    gadget->setZValue(-1);
    carousel.scene.addItem(gadget);
    // The area to keep to pushes the current delegate 50 px over the
    // gadget's edge, as a small screen does.
    const QPointF centre = carousel.view->mapToScene(carousel.view->boundingRect().center());
    const qreal radius = carousel.view->gadgetRadius();
    const qreal width = carousel.plates.at(0)->sceneBoundingRect().width();
    // The area's right edge, centre.x() + radius - 50 + width, pushes the current delegate left
    // until its left edge sits 50 px inside the gadget radius.
    carousel.view->setKeepInsideArea(QRectF(0, 0, centre.x() + radius - 50 + width, 2000));
    const QRectF current = carousel.plates.at(0)->sceneBoundingRect();
    QVERIFY(qAbs(current.left() - (centre.x() + radius - 50)) < 1);
    // 10 px into the delegate is inside the gadget's radius; 70 px in lies 20 px past it.
    const QPointF overTheGadget(current.left() + 10, centre.y());
    const QPointF besideTheGadget(current.left() + 70, centre.y());
    QVERIFY(current.contains(overTheGadget) && current.contains(besideTheGadget));

    // Two rounds check that a first press and release leave nothing behind to change the second:
    // the counts run 1, 2, then 3, 4.
    for (int round = 0; round < 2; ++round) {
        carousel.send(QEvent::GraphicsSceneMousePress, overTheGadget);
        // Plates here ignore presses, yet each still receives one before the delegate stops it.
        QCOMPARE(carousel.plates.at(0)->presses, 2 * round + 1);
        QVERIFY(carousel.scene.mouseGrabberItem() != gadget);
        QCOMPARE(carousel.scene.mouseGrabberItem(), carousel.delegate(0));
        carousel.send(QEvent::GraphicsSceneMouseRelease, overTheGadget);

        carousel.send(QEvent::GraphicsSceneMousePress, besideTheGadget);
        QCOMPARE(carousel.plates.at(0)->presses, 2 * round + 2);
        QCOMPARE(carousel.scene.mouseGrabberItem(), static_cast<QGraphicsItem*>(carousel.view));
        carousel.send(QEvent::GraphicsSceneMouseRelease, besideTheGadget);
    }
    QCOMPARE(carousel.view->currentIndex(), 0);
}

void tst_CarouselView::dragMovesAndSnaps()
{
    Carousel carousel(5);
    QSignalSpy changed(carousel.view, &CarouselView::currentIndexChanged);
    QSignalSpy ended(carousel.view, &CarouselView::movementEnded);
    const QPointF before = carousel.centreOf(0);

    // Pressing on the path start, which is over the current delegate, does not by itself count as
    // movement.
    carousel.send(QEvent::GraphicsSceneMousePress, carousel.scenePointAtPercent(0));
    QVERIFY(!carousel.view->isMoving());
    for (qreal percent : {0.04, 0.08, 0.12}) {
        carousel.send(QEvent::GraphicsSceneMouseMove, carousel.scenePointAtPercent(percent));
        QVERIFY(carousel.view->isMoving());
    }
    // The dragged delegate went down the lower arc, 0.6 places on.
    QVERIFY(carousel.centreOf(0).y() > before.y() + 50);
    // With five items one place is 0.2 of the path. Item 4 starts at 0.8 and moves 0.12 toward
    // 1.0, the path start, so it becomes current during the drag.
    QCOMPARE(carousel.view->currentIndex(), 4);

    // The moves carried timestamp 0, so a release at 5000 ms gives near-zero velocity: no flick,
    // just a snap to the nearest place.
    carousel.send(QEvent::GraphicsSceneMouseRelease, carousel.scenePointAtPercent(0.12), 5000);
    QVERIFY(carousel.view->isMoving());
    QTRY_VERIFY(!carousel.view->isMoving());

    QCOMPARE(ended.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 4);
    // Only one index change is reported for the whole drag, and item 0 rests one place on, at 0.2.
    QVERIFY(near(carousel.centreOf(4), carousel.startOfPath()));
    // centreOf gives view coordinates; subtracting the view's scene position converts the scene
    // point, which holds because the view is not turned here.
    QVERIFY(near(carousel.centreOf(0), carousel.scenePointAtPercent(0.2) - carousel.view->scenePos()));
}

void tst_CarouselView::flickRunsOn_data()
{
    QTest::addColumn<quint64>("step");
    QTest::addColumn<int>("index");

    // Dragged 0.3 places on: let go slowly it falls back, flicked it runs on
    // at its top speed, ten places a second, for five places.
    QTest::newRow("slow") << quint64(400) << 0;
    QTest::newRow("flick") << quint64(5) << 3;
}

void tst_CarouselView::flickRunsOn()
{
    QFETCH(quint64, step);
    QFETCH(int, index);

    Carousel carousel(8);
    QSignalSpy ended(carousel.view, &CarouselView::movementEnded);
    // With eight items one place is 0.125 of the path.
    const qreal placeShare = 1.0 / 8;
    quint64 time = 1000;

    carousel.send(QEvent::GraphicsSceneMousePress, carousel.scenePointAtPercent(0), time);
    for (qreal places : {0.1, 0.2, 0.3})
        carousel.send(QEvent::GraphicsSceneMouseMove, carousel.scenePointAtPercent(places * placeShare), time += step);
    // time + 1 reports the release 1 ms after the last move without advancing time.
    carousel.send(QEvent::GraphicsSceneMouseRelease, carousel.scenePointAtPercent(0.3 * placeShare), time + 1);

    QTRY_VERIFY(!carousel.view->isMoving());
    QCOMPARE(ended.count(), 1);
    // The flick runs five places past the 0.3-place drag; moving forward brings earlier items up,
    // so the index becomes (0 - 5) mod 8 = 3.
    QCOMPARE(carousel.view->currentIndex(), index);
    QVERIFY(near(carousel.centreOf(index), carousel.startOfPath()));
}

void tst_CarouselView::indexChangeFromOutsideIsNoMovement()
{
    Carousel carousel(5);
    QSignalSpy changed(carousel.view, &CarouselView::currentIndexChanged);
    QSignalSpy ended(carousel.view, &CarouselView::movementEnded);

    // setProperty goes through the Q_PROPERTY setter, just as QML would.
    carousel.view->setProperty("currentIndex", 3);

    QCOMPARE(changed.count(), 1);
    QVERIFY(!carousel.view->isMoving());
    QVERIFY(!near(carousel.centreOf(3), carousel.startOfPath()));
    // Three places on is two back: the short way round goes up the upper arc.
    QTRY_VERIFY(carousel.centreOf(3).y() < carousel.startOfPath().y() - 1);
    QVERIFY(!carousel.view->isMoving());
    QTRY_VERIFY(near(carousel.centreOf(3), carousel.startOfPath()));
    QCOMPARE(ended.count(), 0);

    // Out of range, nothing changes.
    carousel.view->setCurrentIndex(5);
    carousel.view->setCurrentIndex(-1);
    QCOMPARE(carousel.view->currentIndex(), 3);
    QCOMPARE(changed.count(), 1);
}

void tst_CarouselView::newModelLetsOldControlsGo()
{
    Carousel carousel(6);
    // Index 5 is past the end of the one-item model set below, so it must be brought back to 0.
    carousel.view->setCurrentIndex(5);
    QSignalSpy counted(carousel.view, &CarouselView::countChanged);
    QSignalSpy changed(carousel.view, &CarouselView::currentIndexChanged);
    QList<QPointer<Plate>> old(carousel.plates.cbegin(), carousel.plates.cend());

    auto* fresh = new Plate;
    fresh->setParent(&carousel.owner);
    carousel.view->setModel({new CarouselModelItem(fresh, &carousel.owner)});

    QCOMPARE(counted.count(), 1);
    QCOMPARE(carousel.view->count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(carousel.view->currentIndex(), 0);
    for (const QPointer<Plate>& plate : old) {
        // The old plates still exist, owned by owner, but are taken off their delegates and out of
        // the scene.
        QVERIFY(plate);
        QCOMPARE(plate->parentItem(), nullptr);
        QCOMPARE(plate->scene(), nullptr);
    }
    // The new control is placed into the view's scene.
    QCOMPARE(fresh->scene(), &carousel.scene);
}

void tst_CarouselView::indexAskedWhileEmptyOpensTheNextItems_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("opened");
    // Index 2 exists among the four items and is applied; 7 does not and falls back to 0.
    QTest::newRow("an index of the items") << 2 << 2;
    QTest::newRow("past the items") << 7 << 0;
}

// A page moves its hidden carousel to a device, then shows it: it opens on
// that device, at once.
void tst_CarouselView::indexAskedWhileEmptyOpensTheNextItems()
{
    QFETCH(int, asked);
    QFETCH(int, opened);
    Carousel carousel(4);
    const QList<CarouselModelItem*> items = carousel.items;
    carousel.view->setModel({});
    QSignalSpy changed(carousel.view, &CarouselView::currentIndexChanged);
    // With an empty model the request is stored without being applied: currentIndex stays 0 and
    // nothing is emitted.
    carousel.view->setCurrentIndex(asked);
    QCOMPARE(carousel.view->currentIndex(), 0);
    QVERIFY(changed.isEmpty());

    carousel.view->setModel(items);
    QCOMPARE(carousel.view->currentIndex(), opened);
    // The stored index is applied when items arrive, with a change signal only when it differs
    // from 0, and the item is already at the path start with no animation.
    QCOMPARE(changed.size(), opened ? 1 : 0);
    QVERIFY(near(carousel.centreOf(opened), carousel.startOfPath()));
    // Asked once: a later model opens where the view stands.
    carousel.view->setModel({});
    carousel.view->setModel(items);
    // The request is used once; a second model swap starts at 0 again.
    QCOMPARE(carousel.view->currentIndex(), 0);
}

QTEST_MAIN(tst_CarouselView)
#include "tst_carouselview.moc"
