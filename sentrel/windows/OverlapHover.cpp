#include "windows/OverlapHover.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineF>
#include <QtMath>

#include <algorithm>

namespace Corvane::Sentrel {

namespace {

// How far from an overlapping control's bounds the hover is checked, in
// device-independent pixels: beyond, the scene cannot find it.
constexpr qreal REACH = 2.0;

QRectF boundsWithItems(const QGraphicsItem* control)
{
    return control->sceneBoundingRect() | control->mapRectToScene(control->childrenBoundingRect());
}

} // namespace

OverlapHover::OverlapHover(const QGraphicsView* view, Overlapping overlapping, OnTopAt onTopAt)
    : m_view(view)
    , m_overlapping(std::move(overlapping))
    , m_onTopAt(std::move(onTopAt))
{
}

std::optional<OverlapHover::Target> OverlapHover::target(const QPointF& exact, const QPoint& given) const
{
    QList<QGraphicsItem*> overlapping = m_overlapping();
    overlapping.removeIf([](const QGraphicsItem* control) { return !control || !control->isVisible(); });
    const QPointF scenePos = m_view->viewportTransform().inverted().map(exact);
    const bool near = std::any_of(overlapping.cbegin(), overlapping.cend(), [&](const QGraphicsItem* control) {
        return boundsWithItems(control).adjusted(-REACH, -REACH, REACH, REACH).contains(scenePos);
    });
    if (!near)
        return std::nullopt;
    const QGraphicsItem* owner = m_onTopAt(scenePos);
    if (hoveredControlAt(given, overlapping) == owner)
        return std::nullopt;
    // The whole points within a device-independent pixel of the exact
    // place, nearest first.
    QList<QPoint> around;
    for (int x = qFloor(exact.x() - 1.0); x <= qCeil(exact.x() + 1.0); ++x)
        for (int y = qFloor(exact.y() - 1.0); y <= qCeil(exact.y() + 1.0); ++y)
            if (const QPoint point(x, y);
                point != given && std::abs(x - exact.x()) <= 1.0 && std::abs(y - exact.y()) <= 1.0)
                around.append(point);
    std::stable_sort(around.begin(), around.end(), [&](const QPoint& a, const QPoint& b) {
        return QLineF(exact, QPointF(a)).length() < QLineF(exact, QPointF(b)).length();
    });
    for (const QPoint& point : std::as_const(around))
        if (hoveredControlAt(point, overlapping) == owner)
            return Target{point, {}};
    // The other controls' items at the given point, from the top down to
    // the first of the right control's.
    Target passing{given, {}};
    for (QGraphicsItem* item : m_view->items(QRect(given, QSize(1, 1)))) {
        if (!item->acceptHoverEvents())
            continue;
        if (controlHolding(item, overlapping) == owner)
            break;
        passing.passedOver.append(item);
    }
    return passing;
}

// The scene hovers the topmost item that takes hover events among those
// whose shape meets the whole device-independent pixel at the point.
const QGraphicsItem* OverlapHover::hoveredControlAt(const QPoint& point,
                                                    const QList<QGraphicsItem*>& overlapping) const
{
    for (const QGraphicsItem* item : m_view->items(QRect(point, QSize(1, 1))))
        if (item->acceptHoverEvents())
            return controlHolding(item, overlapping);
    return nullptr;
}

const QGraphicsItem* OverlapHover::controlHolding(const QGraphicsItem* item, const QList<QGraphicsItem*>& overlapping)
{
    for (const QGraphicsItem* control : overlapping)
        if (item == control || control->isAncestorOf(item))
            return control;
    return nullptr;
}

} // namespace Corvane::Sentrel
