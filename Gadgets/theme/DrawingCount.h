#pragma once

#include <QList>
#include <QStringView>

#include <utility>

class QXmlStreamAttributes;

namespace Corvane::Gadgets {

// Counts what drawing an SVG document goes through: every element, and
// every element drawn by reference again for each reference to it (a
// <use>, or a url(#id) of a fill, a stroke, a clip, a mask, a marker, a
// pattern or a filter), with all it holds and draws by reference in turn;
// and the pictures (<image>) among them. References nested ten deep, each
// drawing its target ten times, draw one element ten billion times: the
// count of each element is taken once and kept, so that counting costs
// no more than reading the document. An element that refers to the same
// id twice counts its target twice; an id that several elements carry
// counts all of them. Ids are told apart by their hashes, kept instead of
// the ids themselves: a document holds thousands of ids and few references
// to them. Two ids of one hash, which no document holds by chance, could
// only make the count larger, or make the document seem to draw an element
// inside itself.
//
// Fed the elements in document order as an XML reader meets them, then
// counted once the document has ended.
class DrawingCount
{
public:
    // Counts saturate here: far beyond any bound, and no sum overflows.
    static constexpr qint64 SATURATED = qint64(1) << 50;

    // At a start element, of its name and attributes, and at its end
    // element.
    void enter(QStringView name, const QXmlStreamAttributes& attributes);
    void leave();

    // Counts the document fed so far; false when an element draws itself
    // through its references, which would never end.
    bool count();
    qint64 elements() const { return m_elementTotal; }
    qint64 pictures() const { return m_pictureTotal; }

private:
    struct Element
    {
        qint32 firstChild = -1;
        qint32 lastChild = -1;
        qint32 nextSibling = -1;
        qint32 firstReference = 0;
        qint32 referenceCount = 0;
        bool picture = false;
    };

    static size_t idHash(QStringView id);
    void addReference(QStringView id);
    void addUrlReferences(QStringView value);
    // Groups the elements of each referenced id, so that a reference
    // depends on one group however many elements carry the id.
    void groupReferencedIds();
    template<typename Visit>
    void forEachDependency(qint32 node, Visit visit) const;

    QList<Element> m_elements;
    QList<qint32> m_open;
    // The hashes of the ids referred to, in document order.
    QList<size_t> m_references;
    // The hash of each id an element carries, with the element.
    QList<std::pair<size_t, qint32>> m_ids;
    // After groupReferencedIds(): each reference's group, -1 for an id no
    // element carries; each group's elements.
    QList<qint32> m_referenceGroups;
    QList<QList<qint32>> m_groups;
    qint64 m_elementTotal = 0;
    qint64 m_pictureTotal = 0;
};

} // namespace Corvane::Gadgets
