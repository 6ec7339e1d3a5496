#pragma once

#include <QByteArray>

// SVG elements that draw others by reference (<use>), as a skin's document
// may hold them: a few bytes that make drawing go through any number of
// elements. Each function gives elements to put in a document, and says
// how many elements (and pictures) drawing them goes through.
class ReferencedDrawings
{
public:
    ReferencedDrawings() = delete;

    // Definitions of levels groups, the first holding one rectangle, each
    // other drawing the one before fanOut times, and a use of the last:
    // each level draws fanOut times as much as the one before.
    static QByteArray nestedUses(int levels, int fanOut);
    // Definitions of a group of nine rectangles and uses of it:
    // 11 + 11 x uses elements.
    static QByteArray groupUses(int uses);
    // The PNG picture png in an <image> and uses of it: 1 + 2 x uses
    // elements, 1 + uses pictures.
    static QByteArray pictureUses(const QByteArray& png, int uses);
    // A document of body: one element more.
    static QByteArray document(const QByteArray& body);
    // The document with body put in before its end, or first in the group
    // of id elementId (drawn wherever that group is), in a group that
    // declares the xlink namespace: one element more.
    static QByteArray withBody(const QByteArray& document, const QByteArray& body,
                               const QByteArray& elementId = QByteArray());
};
