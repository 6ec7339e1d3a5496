/*
 * Tests how a carousel model item holds an SVG control without owning it. The item exposes the
 * control through an accessor and a "control" property. It leaves deletion to whoever created the
 * control or parented it, and it notices when the control is deleted elsewhere. Several tests show
 * the control in a CarouselView inside a QGraphicsScene. They check that releasing items or
 * emptying the model takes the control out of the scene and off its parent item, while the control
 * stays alive.
 */
#include "carousel/CarouselModelItem.h"

#include "carousel/CarouselView.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QTest>

#include <memory>
#include <utility>

using Corvane::Gadgets::CarouselView;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::Utilities::CarouselModelItem;

namespace {

// Builds a parentless control with 260 by 180 bounds; the caller owns it and must delete it or
// give it a parent.
SvgControlObject* plate()
{
    auto* control = new SvgControlObject(nullptr);
    control->setBounds(QRectF(0, 0, 260, 180));
    return control;
}

} // namespace

class tst_CarouselModelItem : public QObject
{
    Q_OBJECT

private slots:
    void exposesItsControl();
    void leavesAFreeControlToItsCreator();
    void leavesAShownControlToItsCreator();
    void ownerShowsAControlInSuccessiveModels_data();
    void ownerShowsAControlInSuccessiveModels();
    void keepsAControlOfAnotherParent();
    void noticesAControlDestroyedElsewhere();
};

void tst_CarouselModelItem::exposesItsControl()
{
    const std::unique_ptr<SvgControlObject> control(plate());
    CarouselModelItem item(control.get());
    QCOMPARE(item.control(), control.get());
    QCOMPARE(item.property("control").value<QObject*>(), control.get());

    CarouselModelItem empty;
    QCOMPARE(empty.control(), nullptr);
}

void tst_CarouselModelItem::leavesAFreeControlToItsCreator()
{
    const std::unique_ptr<SvgControlObject> control(plate());
    // Creating and destroying the item at once checks that its destructor neither deletes the
    // control nor gives it a QObject parent.
    delete new CarouselModelItem(control.get());
    QVERIFY(control->QObject::parent() == nullptr);
}

// Shown in a view, the control outlives its item and the view's delegates:
// whoever created it deletes it.
void tst_CarouselModelItem::leavesAShownControlToItsCreator()
{
    QGraphicsScene scene;
    auto* view = new CarouselView;
    scene.addItem(view);
    // QPointer turns null if the control is destroyed, so the checks below can tell a surviving
    // control from a deleted one.
    QPointer<SvgControlObject> control = plate();
    auto* item = new CarouselModelItem(control);
    view->setModel({item});

    // Deleting the item while the view still shows its control must leave the control alive and in
    // the scene.
    delete item;
    QVERIFY(control);
    QCOMPARE(control->scene(), &scene);
    QVERIFY(control->QObject::parent() == nullptr);

    // Emptying the model detaches the control from the scene and from any parent item, yet leaves
    // it alive for the explicit delete below.
    view->setModel({});
    QVERIFY(control);
    QCOMPARE(control->scene(), nullptr);
    QCOMPARE(control->parentItem(), nullptr);
    delete control.data();
}

void tst_CarouselModelItem::ownerShowsAControlInSuccessiveModels_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("view emptied, then the owner deletes it") << "emptied";
    QTest::newRow("owner deletes it while shown") << "owner";
    QTest::newRow("scene goes while it is shown") << "scene";
}

// A data page shows the control it owns each time its carousel opens: every
// opening makes new items, and the items of the last one are released. The
// owner's delete is the only one, whatever goes first.
void tst_CarouselModelItem::ownerShowsAControlInSuccessiveModels()
{
    QFETCH(QString, ending);
    auto scene = std::make_unique<QGraphicsScene>();
    auto* view = new CarouselView;
    scene->addItem(view);
    std::unique_ptr<SvgControlObject> owned(plate());
    QPointer<SvgControlObject> control = owned.get();

    QList<CarouselModelItem*> shown;
    for (int opening = 0; opening < 3; ++opening) {
        // std::exchange installs a fresh one-item list and hands back the previous opening's
        // items, which are deleted only after the view has the new model, so the control stays
        // shown throughout.
        const QList<CarouselModelItem*> released = std::exchange(shown, {new CarouselModelItem(control)});
        view->setModel(shown);
        qDeleteAll(released);
        QVERIFY(control);
        QCOMPARE(control->scene(), scene.get());
        QCOMPARE(view->count(), 1);
    }

    // In the owner ending the QPointer goes null; in the scene ending, destroying the scene must
    // release the control rather than delete it.
    if (ending == "owner")
        owned.reset();
    else if (ending == "scene")
        scene.reset();
    else
        view->setModel({});
    qDeleteAll(shown);
    // Only the owner's reset may destroy the control; in the other two endings it survives until
    // owned is reset below.
    QCOMPARE(bool(control), ending != "owner");
    if (control) {
        QCOMPARE(control->scene(), nullptr);
        QCOMPARE(control->parentItem(), nullptr);
        owned.reset();
        QVERIFY(!control);
    }
}

void tst_CarouselModelItem::keepsAControlOfAnotherParent()
{
    QObject owner;
    QPointer<SvgControlObject> control = plate();
    control->setParent(&owner);

    // A control that already has a QObject parent keeps it, and stays alive, when the item goes.
    delete new CarouselModelItem(control);

    QVERIFY(control);
}

void tst_CarouselModelItem::noticesAControlDestroyedElsewhere()
{
    SvgControlObject* control = plate();
    CarouselModelItem item(control);
    delete control;
    // The item must follow the control's destruction, so its accessor returns null instead of a
    // dangling pointer.
    QCOMPARE(item.control(), nullptr);
}

QTEST_MAIN(tst_CarouselModelItem)
#include "tst_carouselmodelitem.moc"
