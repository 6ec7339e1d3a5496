/*
 * Couples the navigation gadget's wrapper item to an optional carousel view. The constructor
 * installs a NavigationContainer as the main control. Each property setter stores a value and
 * emits its change signal only on a real change. bindView copies every stored value into a newly
 * set view and then keeps the view in step through signal connections, while replacing the view
 * first drops every connection between the old view, the wrapper and the navigation control. Each
 * new wrapper centre becomes an announced angle plus the areas the view's items keep inside or
 * clear of, and key and wheel input step the current index around the item count.
 */
#include "hosting/NavigationQMLWrapper.h"

#include "carousel/CarouselGeometry.h"
#include "carousel/CarouselView.h"
#include "controls/SvgButton.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"

#include "utilities/MathTools.h"

#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QtMath>

#include <algorithm>

namespace Corvane::Gadgets::Utilities {

using Corvane::Utilities::MathTools;

NavigationQMLWrapper::NavigationQMLWrapper(QGraphicsItem* parent)
    : BaseQMLWrapper(parent)
{
    // The container goes straight to setMainControl, so navigationContainer() finds it through
    // control() from then on; the qobject_cast there answers null if the main control is not a
    // NavigationContainer.
    setMainControl(new NavigationContainer());
}

void NavigationQMLWrapper::setIsCarouselVisible(bool visible)
{
    if (visible == m_isCarouselVisible)
        return;
    m_isCarouselVisible = visible;
    emit isCarouselVisibleChanged();
}

void NavigationQMLWrapper::setGadgetRadius(qreal radius)
{
    // Real-valued properties are compared through MathTools::equals instead of ==; a new value it
    // counts as equal emits no change.
    if (MathTools::equals(radius, m_gadgetRadius))
        return;
    m_gadgetRadius = radius;
    emit gadgetRadiusChanged();
}

void NavigationQMLWrapper::setYRotationAngle(qreal angle)
{
    if (MathTools::equals(angle, m_yRotationAngle))
        return;
    m_yRotationAngle = angle;
    emit yRotationAngleChanged();
}

void NavigationQMLWrapper::setCurrentIndex(int index)
{
    // This early return ends the echo between wrapper and view: the view's currentIndexChanged
    // comes back here with the index just sent and stops without emitting again.
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged(index);
}

void NavigationQMLWrapper::setCarouselDelegateScaleFactor(qreal factor)
{
    if (MathTools::equals(factor, m_carouselDelegateScaleFactor))
        return;
    m_carouselDelegateScaleFactor = factor;
    emit carouselDelegateScaleFactorChanged();
}

NavigationContainer* NavigationQMLWrapper::navigationContainer() const
{
    // Null when there is no main control or it is of another type, and every caller below checks
    // for that.
    return qobject_cast<NavigationContainer*>(control());
}

QPointF NavigationQMLWrapper::hotSpot() const
{
    const NavigationContainer* container = navigationContainer();
    const NavigationControl* navigation = container ? container->navigationControl() : nullptr;
    // A missing navigation control also gives the default-constructed point.
    return navigation ? navigation->hotspot() : QPointF();
}

void NavigationQMLWrapper::setCurrentView(CarouselView* view)
{
    if (view == m_currentView)
        return;
    // bindView's connections all run between the old view and either this wrapper or the
    // navigation control, so these three disconnects undo all of them before the swap; the old
    // view keeps its parent item and the values it was given.
    if (m_currentView) {
        disconnect(m_currentView, nullptr, this, nullptr);
        disconnect(this, nullptr, m_currentView, nullptr);
        if (const NavigationContainer* container = navigationContainer(); container && container->navigationControl())
            disconnect(container->navigationControl(), nullptr, m_currentView, nullptr);
    }
    // m_currentView is a QPointer, so a destroyed view reads as null here and in every reader
    // below.
    m_currentView = view;
    if (view)
        bindView();
}

// The bindings of the main scene: what the wrapper holds, the view shows.
void NavigationQMLWrapper::bindView()
{
    CarouselView* view = m_currentView;
    view->setParentItem(this);
    // The z value only orders the view among the wrapper's children; ItemStacksBehindParent is
    // what puts it under the wrapper itself.
    view->setZValue(zValue() + 1);
    view->setFlag(ItemStacksBehindParent, true);
    // These values are pushed before any connection exists, so the view starts from the wrapper's
    // current state without its own signals reaching the wrapper yet.
    view->setHostSize(size());
    view->setVisible(m_isCarouselVisible);
    view->setGadgetRadius(m_gadgetRadius);
    view->setYRotationAngle(m_yRotationAngle);
    view->setDelegateScaleFactor(m_carouselDelegateScaleFactor);
    view->setCurrentIndex(m_currentIndex);
    // If the view settled on an index other than the one it was given, the wrapper adopts it here
    // and emits currentIndexChanged.
    setCurrentIndex(view->currentIndex());

    // The view is laid out around the wrapper: its size, centre and path
    // follow every resize.
    connect(this, &BaseQMLWrapper::sizeChanged, view, [this, view] { view->setHostSize(size()); });
    connect(this, &NavigationQMLWrapper::isCarouselVisibleChanged, view,
            [this, view] { view->setVisible(m_isCarouselVisible); });
    connect(this, &NavigationQMLWrapper::gadgetRadiusChanged, view,
            [this, view] { view->setGadgetRadius(m_gadgetRadius); });
    connect(this, &NavigationQMLWrapper::yRotationAngleChanged, view,
            [this, view] { view->setYRotationAngle(m_yRotationAngle); });
    connect(this, &NavigationQMLWrapper::carouselDelegateScaleFactorChanged, view,
            [this, view] { view->setDelegateScaleFactor(m_carouselDelegateScaleFactor); });
    // The wrapper and the view agree on the index whenever the view holds
    // items: an index it has no item for is not kept. An index asked for
    // while it holds none is where its next items open.
    connect(this, &NavigationQMLWrapper::currentIndexChanged, view, [this, view](int index) {
        view->setCurrentIndex(index);
        if (view->count() > 0)
            setCurrentIndex(view->currentIndex());
    });
    // Reading the index back on every count change keeps both ends equal whenever items arrive or
    // go.
    connect(view, &CarouselView::countChanged, this, [this, view] { setCurrentIndex(view->currentIndex()); });
    connect(view, &CarouselView::currentIndexChanged, this, &NavigationQMLWrapper::setCurrentIndex);
    // Every angle the wrapper announces turns the carousel.
    connect(this, &BaseQMLWrapper::angleToCenterChanged, view, &CarouselView::rotateCarousel);
    connect(view, &CarouselView::movementEnded, this, &NavigationQMLWrapper::onCarouselMovementEnded);
    // Without a navigation control at bind time this connection is never made, and the keep-clear
    // areas are then refreshed only from handleAngleToCenterChanged.
    if (const NavigationContainer* container = navigationContainer(); container && container->navigationControl())
        connect(container->navigationControl(), &NavigationControl::commandRingsLaidOut, view,
                [this] { updateKeepClearAreas(); });
}

int NavigationQMLWrapper::gadgetMargin() const
{
    return m_currentView ? m_currentView->gadgetMargin() : 0;
}

qreal NavigationQMLWrapper::carouselScale() const
{
    return m_currentView ? m_currentView->scale() : 1.0;
}

void NavigationQMLWrapper::setCarouselScale(qreal scale)
{
    if (m_currentView)
        m_currentView->setScale(scale);
}

qreal NavigationQMLWrapper::delegateFullScreenScaleFactor() const
{
    return m_currentView ? m_currentView->delegateFullScreenScaleFactor() : 1.0;
}

qreal NavigationQMLWrapper::delegateDefaultScaleFactor() const
{
    return m_currentView ? m_currentView->delegateDefaultScaleFactor() : 1.0;
}

int NavigationQMLWrapper::highlightMoveDuration() const
{
    return m_currentView ? m_currentView->highlightMoveDuration() : 0;
}

bool NavigationQMLWrapper::moving() const
{
    return m_currentView && m_currentView->isMoving();
}

int NavigationQMLWrapper::delegateWidth() const
{
    // Delegate sizes are rounded to whole pixels here, and handleAngleToCenterChanged builds the
    // carousel extent from these rounded values.
    return m_currentView ? qRound(m_currentView->delegateWidth()) : 0;
}

int NavigationQMLWrapper::delegateHeight() const
{
    return m_currentView ? qRound(m_currentView->delegateHeight()) : 0;
}

void NavigationQMLWrapper::handleMouseWheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!stepsCarousel())
        return;
    // Any negative delta steps back by exactly one item and any other, zero included, steps
    // forward by one, whatever the delta's size.
    stepCarousel(event->delta() < 0 ? -1 : 1);
    event->accept();
}

void NavigationQMLWrapper::handleKeyPressEvent(QKeyEvent* event)
{
    if (!stepsCarousel())
        return;
    // Other keys return before accept(), so they stay unaccepted for other handlers.
    if (event->key() == Qt::Key_Left)
        stepCarousel(-1);
    else if (event->key() == Qt::Key_Right)
        stepCarousel(1);
    else
        return;
    event->accept();
}

void NavigationQMLWrapper::onCarouselMovementEnded()
{
    emit carouselMovementEnded();
}

void NavigationQMLWrapper::handleAngleToCenterChanged(const QPointF& centre)
{
    const SvgControlObject* gadget = control();
    if (!m_currentView || !gadget) {
        // Writing the last announced angle again keeps the property unchanged; neither the signal
        // nor the view's areas are updated on this path.
        setAngleToCenterValue(m_announcedAngle);
        return;
    }
    // The extent is built from the rounded delegate size, the delegate scale factor, the gadget
    // radius and margin, the control's height and custom scale, and the view's smallest delegate
    // scale.
    const QSize extent = CarouselGeometry::carouselExtent(
        QSizeF(delegateWidth(), delegateHeight()), m_carouselDelegateScaleFactor, m_gadgetRadius, gadgetMargin(),
        gadget->boundingRect().height(), m_currentView->delegateMinimumScale(), gadget->customScale());
    const QRect screen = screenGeometryAt(centre.toPoint());
    // Full-screen mode forces 0 whatever the geometry; otherwise the screen holding the centre and
    // the extent decide the angle.
    m_announcedAngle = isInFullScreenMode() ? 0.0 : CarouselGeometry::angleToScreenCentre(centre, screen, extent);
    setAngleToCenterValue(m_announcedAngle);
    // This emission is what reaches rotateCarousel through the connection made in bindView.
    emit angleToCenterChanged(m_announcedAngle);
    // The angle uses screenGeometryAt while the keep-inside area uses availableGeometryAt of the
    // same point.
    m_currentView->setKeepInsideArea(keepInsideArea(availableGeometryAt(centre.toPoint()), centre));
    updateKeepClearAreas();
}

// The view's device pixels are the screen's from the one that holds its
// viewport's corner: a point p of the viewport lies in device pixel
// floor(p * ratio) past it. The area's first and last whole device pixels
// are found on the screen, kept to the viewport's own whole pixels (the
// window may stop short of the screen's edge), then taken back into the
// scene.
QRectF NavigationQMLWrapper::keepInsideArea(const QRect& available, const QPointF& centre) const
{
    const QList<QGraphicsView*> views = scene() ? scene()->views() : QList<QGraphicsView*>();
    if (views.isEmpty()) {
        // centre is where the wrapper's middle lies on the desktop.
        return QRectF(available).translated(mapToScene(boundingRect().center()) - centre);
    }
    const QGraphicsView* view = views.first();
    const QWidget* viewport = view->viewport();
    const qreal ratio = viewport->devicePixelRatio();
    // The viewport's top-left, in global logical coordinates, times the ratio and rounded, is its
    // device pixel on the screen.
    const QPoint corner = (QPointF(viewport->mapToGlobal(QPoint(0, 0))) * ratio).toPoint();
    // First and end pixels round inward. For example, with ratio 1.5, left 101 and width 1000,
    // first x is ceil(151.5) = 152 and end x is floor(1651.5) = 1651; with the corner at 0 they
    // map back to about 101.33 and 1100.67.
    const QPoint first(qCeil(available.left() * ratio), qCeil(available.top() * ratio));
    const QPoint end(qFloor((available.left() + available.width()) * ratio),
                     qFloor((available.top() + available.height()) * ratio));
    // Clamping to 0 and to the viewport's whole device width and height keeps the area within
    // pixels the viewport actually covers.
    const QPoint start(std::max(first.x() - corner.x(), 0), std::max(first.y() - corner.y(), 0));
    const QPoint stop(std::min(end.x() - corner.x(), qFloor(viewport->width() * ratio)),
                      std::min(end.y() - corner.y(), qFloor(viewport->height() * ratio)));
    const QRectF inViewport(QPointF(start) / ratio, QPointF(stop) / ratio);
    // The viewport rectangle goes back through the inverted viewport transform into scene
    // coordinates.
    return view->viewportTransform().inverted().mapRect(inViewport);
}

void NavigationQMLWrapper::updateKeepClearAreas()
{
    if (!m_currentView)
        return;
    // Both lists are rebuilt from current scene positions on each call, so moved buttons or rings
    // are picked up.
    m_currentView->setKeepClearAreas(cornerButtonAreas());
    m_currentView->setRingAreas(openRingAreas());
}

QList<QRectF> NavigationQMLWrapper::openRingAreas() const
{
    const NavigationContainer* container = navigationContainer();
    const NavigationControl* navigation = container ? container->navigationControl() : nullptr;
    const QRectF area = navigation ? navigation->openCommandRingsArea() : QRectF();
    // A null or empty area, whether no rings are open or there is no navigation control, gives an
    // empty list rather than a zero rectangle.
    if (area.isEmpty())
        return {};
    // The area is in the navigation control's coordinates and is mapped into the scene.
    return {navigation->mapRectToScene(area)};
}

QList<QRectF> NavigationQMLWrapper::cornerButtonAreas() const
{
    const NavigationContainer* container = navigationContainer();
    const NavigationControl* navigation = container ? container->navigationControl() : nullptr;
    if (!navigation)
        return {};
    QList<QRectF> areas;
    for (const SvgButton* button : {navigation->infoButton(), navigation->closeButton(), navigation->refreshButton(),
                                    navigation->resizeButton()}) {
        // A missing button is skipped, so the list can hold fewer than four rectangles.
        if (button)
            areas.append(button->sceneBoundingRect());
    }
    return areas;
}

bool NavigationQMLWrapper::isInFullScreenMode() const
{
    const NavigationContainer* container = navigationContainer();
    return container && container->isInFullScreenMode();
}

// Only a shown carousel with items steps; an empty one has nowhere to go.
bool NavigationQMLWrapper::stepsCarousel() const
{
    return m_isCarouselVisible && m_currentView && m_currentView->count() > 0;
}

void NavigationQMLWrapper::stepCarousel(int step)
{
    const int count = m_currentView->count();
    // The double modulo wraps negatives and out-of-range indices. With count 5, index 0 and step
    // -1 give ((-1 % 5) + 5) % 5 = 4, index 4 and step 1 give 0, and a stale index 7 and step 1
    // give 3. Both callers check stepsCarousel first, so count is never zero here.
    setCurrentIndex(((m_currentIndex + step) % count + count) % count);
}

} // namespace Corvane::Gadgets::Utilities
