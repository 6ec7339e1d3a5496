#pragma once

#include "controls/SvgControl.h"

// A control that draws nothing and takes nothing: it is told of each press
// its owner offers it. Under all the owner's other parts, it hears of a
// press none of them took.
class PressWitness : public Corvane::Gadgets::SvgControl
{
public:
    explicit PressWitness(QGraphicsItem* owner)
        : SvgControl(nullptr, owner)
    {
        setFlag(ItemHasNoContents);
        setAcceptHoverEvents(false);
        setZValue(-1e6);
    }
    void handleMousePress(QGraphicsSceneMouseEvent*, Corvane::Gadgets::Gestures::EventConsumer&) override
    {
        ++presses;
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    int presses = 0;
};
