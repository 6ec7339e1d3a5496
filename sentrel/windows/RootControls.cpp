#include "windows/RootControls.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtMath>

#include <optional>

namespace Corvane::Sentrel {

using Gadgets::SvgControlObject;

namespace {

// A pointer position from the window system is a whole device pixel
// divided by the device pixel ratio; mapped back it may fall a hair short.
constexpr qreal PIXEL_SLACK = 1.0 / 1024;

} // namespace

RootControls::RootControls(QGraphicsScene* scene, SvgControlObject* mainControl)
    : m_scene(scene)
    , m_mainControl(mainControl)
{
}

void RootControls::add(SvgControlObject* control)
{
    if (!control || m_further.contains(control))
        return;
    m_further.append(control);
    if (control->scene() != m_scene)
        m_scene->addItem(control);
}

void RootControls::remove(SvgControlObject* control)
{
    m_further.removeAll(QPointer<SvgControlObject>(control));
    if (!control) {
        m_further.removeIf([](const QPointer<SvgControlObject>& entry) { return entry.isNull(); });
        return;
    }
    if (control->scene() == m_scene)
        m_scene->removeItem(control);
}

QRectF RootControls::paintedRect() const
{
    QRectF painted;
    for (const QPointer<SvgControlObject>& control : m_further) {
        if (control && control->isVisible())
            painted |= control->sceneBoundingRect() | control->mapRectToScene(control->childrenBoundingRect());
    }
    return painted;
}

SvgControlObject* RootControls::coveringAt(const QPointF& scenePos, const QList<SvgControlObject*>& others) const
{
    QList<SvgControlObject*> covering = others;
    for (const QPointer<SvgControlObject>& control : m_further)
        if (control)
            covering.append(control.data());
    covering.removeAll(nullptr);
    if (covering.isEmpty())
        return nullptr;
    // A picture copied onto whole device pixels covers pixels beyond its
    // exact edge, or stops short of it: the pixel under the pointer is
    // tested as the painting fills it. The scene lists the items around the
    // pixel from the topmost down: the first one drawn there tells whose it
    // is.
    const QTransform toDevice = sceneToDevice();
    const QPointF onDevice = toDevice.map(scenePos);
    const QPoint pixel(qFloor(onDevice.x() + PIXEL_SLACK), qFloor(onDevice.y() + PIXEL_SLACK));
    const QRectF around = toDevice.inverted().mapRect(QRectF(pixel - QPoint(1, 1), QSizeF(3, 3)));
    for (QGraphicsItem* item : m_scene->items(around, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        if (!drawsAnything(item) || !paints(item, toDevice, pixel))
            continue;
        for (SvgControlObject* control : std::as_const(covering))
            if (control->isVisible() && holds(control, item))
                return control;
        if (m_mainControl && holds(m_mainControl, item))
            return nullptr;
    }
    return nullptr;
}

QTransform RootControls::sceneToDevice() const
{
    const QList<QGraphicsView*> views = m_scene->views();
    if (views.isEmpty())
        return QTransform();
    const QGraphicsView* view = views.constFirst();
    const qreal ratio = view->viewport()->devicePixelRatio();
    return view->viewportTransform() * QTransform::fromScale(ratio, ratio);
}

bool RootControls::paints(QGraphicsItem* item, const QTransform& sceneToDevice, const QPoint& pixel)
{
    const QTransform toDevice = item->sceneTransform() * sceneToDevice;
    if (auto* control = dynamic_cast<Gadgets::SvgControl*>(item))
        return control->paintsDevicePixel(toDevice, pixel);
    const std::optional<QPointF> centre = Gadgets::SvgControl::devicePixelCentre(toDevice, pixel);
    return centre && item->contains(*centre);
}

bool RootControls::drawsAnything(const QGraphicsItem* item)
{
    return item->isVisible() && item->effectiveOpacity() > 0.0 && !(item->flags() & QGraphicsItem::ItemHasNoContents);
}

bool RootControls::holds(const QGraphicsItem* control, const QGraphicsItem* item)
{
    return item == control || control->isAncestorOf(item);
}

} // namespace Corvane::Sentrel
