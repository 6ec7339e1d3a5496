/*
 * Builds SVG fragments in which <use> elements reference groups or an image, wraps a fragment in a
 * document, or splices one into an existing document.
 */
#include "ReferencedDrawings.h"

QByteArray ReferencedDrawings::nestedUses(int levels, int fanOut)
{
    const auto level = [](int index) { return "drawn_level" + QByteArray::number(index); };
    QByteArray body = "<defs><g id='" + level(0) + "'><rect width='1' height='1'/></g>";
    // With levels 3 and fanOut 2, level 1 uses level 0 twice, level 2 uses level 1 twice, and the
    // final use draws four rectangles.
    for (int index = 1; index < levels; ++index)
        body += "<g id='" + level(index) + "'>" + ("<use xlink:href='#" + level(index - 1) + "'/>").repeated(fanOut)
            + "</g>";
    return body + "</defs><use xlink:href='#" + level(levels - 1) + "'/>";
}

QByteArray ReferencedDrawings::groupUses(int uses)
{
    return "<defs><g id='drawn_group'>" + QByteArray("<rect width='1' height='1'/>").repeated(9) + "</g></defs>"
        + QByteArray("<use xlink:href='#drawn_group'/>").repeated(uses);
}

QByteArray ReferencedDrawings::pictureUses(const QByteArray& png, int uses)
{
    return "<image id='drawn_picture' width='16' height='16' xlink:href='data:image/png;base64," + png.toBase64()
        + "'/>" + QByteArray("<use xlink:href='#drawn_picture'/>").repeated(uses);
}

QByteArray ReferencedDrawings::document(const QByteArray& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='100' "
           "height='80'>"
        + body + "</svg>";
}

QByteArray ReferencedDrawings::withBody(const QByteArray& document, const QByteArray& body,
                                        const QByteArray& elementId)
{
    qsizetype at = document.lastIndexOf("</svg>");
    if (!elementId.isEmpty()) {
        const qsizetype element = document.indexOf("id=\"" + elementId + "\"");
        // Only an id written in double quotes matches; the body then goes right after the '>'
        // ending that element's start tag, becoming its first child, and otherwise stays before
        // the closing tag.
        if (element >= 0)
            at = document.indexOf('>', element) + 1;
    }
    // The wrapping group declares the xlink prefix so the body's xlink:href attributes parse even
    // when the document does not declare it.
    return document.left(at) + "<g xmlns:xlink='http://www.w3.org/1999/xlink'>" + body + "</g>" + document.mid(at);
}
