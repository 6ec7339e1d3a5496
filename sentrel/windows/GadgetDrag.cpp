/*
 * Turns a drag's cursor positions into the gadget's top-left or scale percentage, each measured
 * against the press that start recorded; before start, the press state is all zero with scale 1.
 */
#include "windows/GadgetDrag.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Sentrel {

namespace {

// Rounding as the scene rules have it: halves upwards.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

void GadgetDrag::start(const QPoint& pressPoint, const QPoint& hotSpot, const QPointF& gadgetPosition, double scale)
{
    m_pressPoint = pressPoint;
    m_hotSpot = hotSpot;
    m_gadgetPosition = gadgetPosition;
    m_scale = scale;
}

std::optional<int> GadgetDrag::scalePercent(const QPoint& cursor, double minScale, double maxScale) const
{
    const QPointF u = QPointF(cursor - m_hotSpot);
    const QPointF v = QPointF(m_pressPoint - m_hotSpot);
    const double lengthU = std::hypot(u.x(), u.y());
    const double lengthV = std::hypot(v.x(), v.y());
    if (lengthV <= 0.0 || QPointF::dotProduct(u, v) < 0.0)
        return std::nullopt;
    const double scale = lengthU / lengthV * m_scale;
    // Truncated, then clamped: with scales 0.5 to 2.5, a press at scale 1 dragged to twice its
    // distance gives scale 2, so int(1.5 / 2 * 100) = 75.
    return std::clamp(int((scale - minScale) / (maxScale - minScale) * 100.0), 0, 100);
}

QPoint GadgetDrag::position(const QPoint& cursor) const
{
    return QPoint(roundHalfUp(cursor.x() - m_pressPoint.x() + m_gadgetPosition.x()),
                  roundHalfUp(cursor.y() - m_pressPoint.y() + m_gadgetPosition.y()));
}

} // namespace Corvane::Sentrel
