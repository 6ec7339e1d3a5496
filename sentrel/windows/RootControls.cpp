#include "windows/RootControls.h"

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

SvgControlObject* RootControls::coveringAt(const QPointF& scenePos, const QList<SvgControlObject*>& others) const
{
    QList<SvgControlObject*> covering = others;
    for (const QPointer<SvgControlObject>& control : m_further)
        if (control)
            covering.append(control.data());
    covering.removeAll(nullptr);
    if (covering.isEmpty())
        return nullptr;
    // The scene lists the items at the point from the topmost down: the
    // first one drawn there tells whose the point is.
    for (const QGraphicsItem* item : m_scene->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (!drawsAnything(item))
            continue;
        for (SvgControlObject* control : std::as_const(covering))
            if (control->isVisible() && holds(control, item))
                return control;
        if (m_mainControl && holds(m_mainControl, item))
            return nullptr;
    }
    return nullptr;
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
