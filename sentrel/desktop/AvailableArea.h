#pragma once

#include <QPoint>
#include <QRect>

namespace Corvane::Sentrel {

// The part of the desktop the program's floating windows keep to: the
// available area (panels and docks left out) of the screen they are on.
class AvailableArea
{
public:
    AvailableArea() = delete;

    // The available area of the screen holding point; empty on no screen.
    static QRect ofScreenAt(const QPoint& point);
    // The move that brings shown inside area; the top-left first when it is
    // larger than the area.
    static QPoint shiftInside(const QRect& shown, const QRect& area);
};

} // namespace Corvane::Sentrel
