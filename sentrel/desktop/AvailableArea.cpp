/*
 * Finds the available area of the screen under a point and the offset that moves a rectangle into
 * such an area.
 */
#include "desktop/AvailableArea.h"

#include "utilities/WidgetUtilities.h"

#include <algorithm>

namespace Corvane::Sentrel {

namespace {

// How far a span must move to lie within [low, high]; the low end first.
int shiftInto(int start, int end, int low, int high)
{
    // Example: the span 90..109 in [0, 99] gives max(-10, -90) = -10. The wider span -5..120 gives
    // max(-21, 5) = 5, so its low end is kept in.
    if (end > high)
        return std::max(high - end, low - start);
    return start < low ? low - start : 0;
}

} // namespace

QRect AvailableArea::ofScreenAt(const QPoint& point)
{
    using Utilities::WidgetUtilities;
    const QList<QRect> available = WidgetUtilities::screenGeometries(true);
    // The screen is found among the full geometries, so a point over a panel still finds its
    // screen.
    const int index = WidgetUtilities::screenIndexAt(WidgetUtilities::screenGeometries(false), point);
    return index >= 0 && index < available.size() ? available.at(index) : QRect();
}

QPoint AvailableArea::shiftInside(const QRect& shown, const QRect& area)
{
    return QPoint(shiftInto(shown.left(), shown.right(), area.left(), area.right()),
                  shiftInto(shown.top(), shown.bottom(), area.top(), area.bottom()));
}

} // namespace Corvane::Sentrel
