/*
 * Builds carousel model items, each pointing at a control or at none, owned by their QObject
 * parent.
 */
#include "carousel/CarouselModelItem.h"

namespace Corvane::Gadgets::Utilities {

CarouselModelItem::CarouselModelItem(SvgControlObject* control, QObject* parent)
    : QObject(parent)
    , m_control(control)
{
}

// With no control given, control() and svgControlObject() both return nullptr.
CarouselModelItem::CarouselModelItem(QObject* parent)
    : QObject(parent)
{
}

} // namespace Corvane::Gadgets::Utilities
