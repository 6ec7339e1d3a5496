#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>

class QGraphicsItem;
class QGraphicsView;

namespace Corvane::Sentrel {

// Where a control is drawn over another (a data window over the gadget),
// the pointer hovers the one that a press there reaches: the one that draws
// the device pixel under the pointer. The scene looks for the hovered item
// in the whole device-independent pixel the pointer's position is rounded
// to, which at a fractional device pixel ratio can reach across the painted
// edge: there the nearest whole point on the right side is taken instead.
class OverlapHover
{
public:
    // The controls drawn over others, shown or not.
    using Overlapping = std::function<QList<QGraphicsItem*>()>;
    // The control drawn on top in the device pixel that holds a scene
    // point, as a press there finds it; null where none of them is.
    using OnTopAt = std::function<QGraphicsItem*(const QPointF& scenePos)>;

    OverlapHover(const QGraphicsView* view, Overlapping overlapping, OnTopAt onTopAt);

    // The point of the viewport at which the scene is to look for the
    // hovered item: given, the point the pointer's event carries, where it
    // hovers the right control; else the nearest whole point around the
    // pointer's exact place (exact) that does; none where no point does.
    std::optional<QPoint> hoverPoint(const QPointF& exact, const QPoint& given) const;

private:
    // The overlapping control that holds the item the scene hovers at the
    // viewport point, null where the item is none of theirs.
    const QGraphicsItem* hoveredControlAt(const QPoint& point, const QList<QGraphicsItem*>& overlapping) const;

    const QGraphicsView* m_view;
    Overlapping m_overlapping;
    OnTopAt m_onTopAt;
};

} // namespace Corvane::Sentrel
