#include "windows/OverlapHover.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QtMath>

#include <algorithm>

namespace Corvane::Sentrel {

namespace {

// How far from an overlapping control's bounds the hover is checked, in
// device-independent pixels: beyond, the rounded point cannot reach it.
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

std::optional<QPoint> OverlapHover::hoverPoint(const QPointF& exact, const QPoint& given) const
{
    QList<QGraphicsItem*> overlapping = m_overlapping();
    overlapping.removeIf([](const QGraphicsItem* control) { return !control || !control->isVisible(); });
    const QPointF scenePos = m_view->viewportTransform().inverted().map(exact);
    const bool near = std::any_of(overlapping.cbegin(), overlapping.cend(), [&](const QGraphicsItem* control) {
        return boundsWithItems(control).adjusted(-REACH, -REACH, REACH, REACH).contains(scenePos);
    });
    if (!near)
        return given;
    const QGraphicsItem* owner = m_onTopAt(scenePos);
    if (hoveredControlAt(given, overlapping) == owner)
        return given;
    // The whole points around the exact place, nearest first.
    QList<QPoint> around;
    for (const int x : {qFloor(exact.x()), qCeil(exact.x())})
        for (const int y : {qFloor(exact.y()), qCeil(exact.y())})
            if (const QPoint point(x, y); point != given && !around.contains(point))
                around.append(point);
    std::stable_sort(around.begin(), around.end(), [&](const QPoint& a, const QPoint& b) {
        return QLineF(exact, QPointF(a)).length() < QLineF(exact, QPointF(b)).length();
    });
    for (const QPoint& point : std::as_const(around))
        if (hoveredControlAt(point, overlapping) == owner)
            return point;
    return std::nullopt;
}

// The scene hovers the topmost item that takes hover events among those
// whose shape meets the whole device-independent pixel at the point.
const QGraphicsItem* OverlapHover::hoveredControlAt(const QPoint& point,
                                                    const QList<QGraphicsItem*>& overlapping) const
{
    for (const QGraphicsItem* item : m_view->items(QRect(point, QSize(1, 1)))) {
        if (!item->acceptHoverEvents())
            continue;
        for (const QGraphicsItem* control : overlapping)
            if (item == control || control->isAncestorOf(item))
                return control;
        return nullptr;
    }
    return nullptr;
}

} // namespace Corvane::Sentrel
