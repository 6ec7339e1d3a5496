#pragma once

#include <QtGlobal>

namespace Corvane::Gadgets {

// What loading and drawing one SVG document costs, as the skin check
// counts it before any renderer sees the document.
struct DrawingCost
{
    // The pixels its embedded pictures decode to, the text and profiles
    // their compressed chunks could inflate to counted as the 32-bit pixels
    // they could fill.
    qint64 picturePixels = 0;
    // The bytes of those compressed chunks.
    qint64 packedBytes = 0;
    // The elements drawing the document goes through, each element drawn
    // by reference counted again for every reference, with everything
    // inside it; an embedded document's own once, as it is drawn once.
    qint64 drawnElements = 0;
    // The pictures among them.
    qint64 drawnPictures = 0;

    DrawingCost& operator+=(const DrawingCost& other);
};

} // namespace Corvane::Gadgets
