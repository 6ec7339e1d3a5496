/*
 * Adds another document's costs into this one, field by field, so that the costs of several
 * documents sum to one.
 */
#include "theme/DrawingCost.h"

namespace Corvane::Gadgets {

DrawingCost& DrawingCost::operator+=(const DrawingCost& other)
{
    picturePixels += other.picturePixels;
    packedBytes += other.packedBytes;
    drawnElements += other.drawnElements;
    drawnPictures += other.drawnPictures;
    return *this;
}

} // namespace Corvane::Gadgets
