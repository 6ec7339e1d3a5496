#pragma once

#include <QPoint>
#include <QPointF>

#include <optional>

namespace Corvane::Sentrel {

// The user's drag of a gadget's move or resize element. Each cursor
// position is measured against the press, not against the last step, so
// that the gadget ends where the cursor says however many steps the drag
// took. All positions are global.
class GadgetDrag
{
public:
    // pressPoint: where the press was; hotSpot and gadgetPosition: the
    // gadget's hot spot and top-left then; scale: its scale then.
    void start(const QPoint& pressPoint, const QPoint& hotSpot, const QPointF& gadgetPosition, double scale);

    // Resizing: the scale as a percentage of minScale..maxScale, clamped to
    // 0..100. The scale at the press grows with the cursor's distance from
    // the hot spot over the press's. None while the cursor lies across the
    // hot spot from the press, or when the press was on the hot spot.
    std::optional<int> scalePercent(const QPoint& cursor, double minScale, double maxScale) const;
    // Moving: the gadget's top-left.
    QPoint position(const QPoint& cursor) const;

private:
    QPoint m_pressPoint;
    QPoint m_hotSpot;
    QPointF m_gadgetPosition;
    double m_scale = 1.0;
};

} // namespace Corvane::Sentrel
