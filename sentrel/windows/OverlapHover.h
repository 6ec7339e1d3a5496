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
// edge, and an item's bounds can reach beyond what it paints: there the
// nearest whole point within a device-independent pixel that finds the
// right control is taken instead, or, where none does, the items of the
// other controls found there are passed over.
class OverlapHover
{
public:
    // The controls drawn over others, shown or not.
    using Overlapping = std::function<QList<QGraphicsItem*>()>;
    // The control drawn on top in the device pixel that holds a scene
    // point, as a press there finds it; null where none of them is.
    using OnTopAt = std::function<QGraphicsItem*(const QPointF& scenePos)>;

    // Where the scene is to look for the hovered item: a point of the
    // viewport, and the items there that are not to be hovered.
    struct Target
    {
        QPoint point;
        QList<QGraphicsItem*> passedOver;
    };

    OverlapHover(const QGraphicsView* view, Overlapping overlapping, OnTopAt onTopAt);

    // Where the scene finds the right control for the pointer at its exact
    // place in the viewport (exact); none where it finds it at the point
    // the pointer's event carries (given).
    std::optional<Target> target(const QPointF& exact, const QPoint& given) const;

private:
    // The overlapping control that holds the item the scene hovers at the
    // viewport point, null where the item is none of theirs.
    const QGraphicsItem* hoveredControlAt(const QPoint& point, const QList<QGraphicsItem*>& overlapping) const;
    static const QGraphicsItem* controlHolding(const QGraphicsItem* item, const QList<QGraphicsItem*>& overlapping);

    const QGraphicsView* m_view;
    Overlapping m_overlapping;
    OnTopAt m_onTopAt;
};

} // namespace Corvane::Sentrel
