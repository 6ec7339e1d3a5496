#include "windows/RootControls.h"

#include "windows/SceneView.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace Corvane::Sentrel {

using Gadgets::SvgControlObject;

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

QList<SvgControlObject*> RootControls::covering(const QList<SvgControlObject*>& others) const
{
    QList<SvgControlObject*> covering = others;
    for (const QPointer<SvgControlObject>& control : m_further)
        if (control)
            covering.append(control.data());
    covering.removeAll(nullptr);
    return covering;
}

SvgControlObject* RootControls::coveringAt(const QPointF& scenePos, const QList<SvgControlObject*>& others) const
{
    const QList<SvgControlObject*> covering = this->covering(others);
    if (covering.isEmpty())
        return nullptr;
    SceneView* view = sceneView();
    if (!view)
        return nullptr;
    // The pixel is the one the pointer is on, and its owner what draws it,
    // as the view draws it: a picture copied onto whole device pixels covers
    // pixels beyond its exact edge, or stops short of it, and leaves its
    // clear pixels to what lies below. The scene lists the items around the
    // pixel from the topmost down: the first one drawn there tells whose it
    // is.
    const QPoint pixel = view->devicePixelAt(view->viewportTransform().map(scenePos));
    const qreal ratio = view->pixelRatio();
    const QRectF inViewport(QPointF(pixel) / ratio, QSizeF(1, 1) / ratio);
    const QRectF around = view->viewportTransform().inverted().mapRect(inViewport.adjusted(-1, -1, 1, 1));
    for (QGraphicsItem* item : m_scene->items(around, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        if (!drawsAnything(item) || !view->itemDrawsPixel(item, pixel))
            continue;
        for (SvgControlObject* control : std::as_const(covering))
            if (control->isVisible() && holds(control, item))
                return control;
        if (m_mainControl && holds(m_mainControl, item))
            return nullptr;
    }
    return nullptr;
}

SceneView* RootControls::sceneView() const
{
    const QList<QGraphicsView*> views = m_scene->views();
    return views.isEmpty() ? nullptr : qobject_cast<SceneView*>(views.constFirst());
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
