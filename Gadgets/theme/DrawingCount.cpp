/*
 * Builds a tree of an SVG document's elements while an XML reader streams it, linking each element
 * by its first child and next sibling, and records the id hashes each element carries and those it
 * refers to through href or url(#...). count() then gathers the elements that share each
 * referenced id into a group. It walks elements and groups as one dependency graph from the first
 * element, depth first on an explicit stack, and sums a node's elements and pictures once all its
 * dependencies are summed. enter() and leave() must be fed in document order before count(), and a
 * reference cycle makes count() return false.
 */
#include "theme/DrawingCount.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace Corvane::Gadgets {

namespace {

// Both operands are at most SATURATED (2^50), so a + b stays far below the qint64 limit before it
// is clamped.
qint64 saturatedSum(qint64 a, qint64 b)
{
    return qMin(a + b, DrawingCount::SATURATED);
}

// These characters end an id inside url(...): the closing parenthesis, a quote or white space.
bool endsId(QChar c)
{
    return c == u')' || c == u'\'' || c == u'"' || c.isSpace();
}

} // namespace

void DrawingCount::enter(QStringView name, const QXmlStreamAttributes& attributes)
{
    // The index is the element's position in m_elements, so the first element entered is 0, where
    // count() starts.
    const auto index = qint32(m_elements.size());
    Element element;
    element.picture = name == u"image";
    // The element's references form one contiguous run of m_references from here, since every
    // reference found in these attributes is appended in turn.
    element.firstReference = qint32(m_references.size());
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView value = attribute.value();
        if (attribute.name() == u"id") {
            // Ids are trimmed before hashing, as href targets are, so id=" a " and href="#a"
            // match.
            m_ids.append({idHash(value.trimmed()), index});
        } else if (attribute.name() == u"href") {
            const QStringView target = value.trimmed();
            // Only local targets (#id) count; an href into another file adds nothing.
            if (target.startsWith(u'#'))
                addReference(target.mid(1));
        } else {
            // Every other attribute, style included, may hold url(#id) references.
            addUrlReferences(value);
        }
    }
    element.referenceCount = qint32(m_references.size()) - element.firstReference;
    // The innermost open element is the parent, and linking through lastChild appends in document
    // order without walking the sibling chain.
    if (!m_open.isEmpty()) {
        Element& parent = m_elements[m_open.last()];
        if (parent.lastChild < 0)
            parent.firstChild = index;
        else
            m_elements[parent.lastChild].nextSibling = index;
        parent.lastChild = index;
    }
    m_elements.append(element);
    m_open.append(index);
}

void DrawingCount::leave()
{
    // An end element with nothing open is ignored.
    if (!m_open.isEmpty())
        m_open.removeLast();
}

size_t DrawingCount::idHash(QStringView id)
{
    return qHash(id);
}

void DrawingCount::addReference(QStringView id)
{
    m_references.append(idHash(id));
}

// url(#id), url( '#id' ) and the like, in presentation attributes and in
// a style attribute's declarations. Most values (path data, colours,
// numbers) hold no parenthesis and are passed over at once.
void DrawingCount::addUrlReferences(QStringView value)
{
    // This is the length of url(#a), the shortest value that names an id.
    constexpr qsizetype ShortestReference = 7; // url(#a)
    if (value.size() < ShortestReference || !value.contains(u'('))
        return;
    // Each search resumes after the previous url(, and case is ignored, so URL(#a) counts too.
    for (qsizetype at = value.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
         at = value.indexOf(u"url(", at, Qt::CaseInsensitive)) {
        at += 4;
        while (at < value.size() && (value.at(at).isSpace() || value.at(at) == u'\'' || value.at(at) == u'"'))
            ++at;
        // A url( that is not followed by #, past spaces and quotes, names a file or data and adds
        // nothing.
        if (at >= value.size() || value.at(at) != u'#')
            continue;
        const qsizetype begin = ++at;
        // The id runs to the first ), quote or space, or to the value's end: url( '#grad' ) gives
        // grad.
        while (at < value.size() && !endsId(value.at(at)))
            ++at;
        addReference(value.mid(begin, at - begin));
    }
}

void DrawingCount::groupReferencedIds()
{
    // These are cleared so that count() can run again after more elements are fed.
    m_referenceGroups.clear();
    m_groups.clear();
    if (m_references.isEmpty())
        return;
    // Sorting by hash and then by element makes lower_bound with element -1 find the first entry
    // of a hash, with all its entries following it.
    std::sort(m_ids.begin(), m_ids.end());
    QHash<size_t, qint32> groupOfId;
    for (const size_t id : std::as_const(m_references)) {
        auto group = groupOfId.constFind(id);
        if (group == groupOfId.cend()) {
            QList<qint32> elements;
            for (auto it = std::lower_bound(m_ids.cbegin(), m_ids.cend(), std::pair<size_t, qint32>(id, -1));
                 it != m_ids.cend() && it->first == id; ++it)
                elements.append(it->second);
            // A hash that no element carries maps to -1, so its references add nothing: references
            // to a, b, a with only a carried give groups 0, -1, 0.
            group = groupOfId.insert(id, elements.isEmpty() ? -1 : qint32(m_groups.size()));
            if (!elements.isEmpty())
                m_groups.append(elements);
        }
        m_referenceGroups.append(*group);
    }
}

// An element depends on its children and on the groups it refers to; a
// group, numbered after the elements, on its elements.
template<typename Visit>
void DrawingCount::forEachDependency(qint32 node, Visit visit) const
{
    // Nodes below elementCount are elements, and node elementCount + g is group g.
    const auto elementCount = qint32(m_elements.size());
    if (node >= elementCount) {
        for (const qint32 element : m_groups.at(node - elementCount))
            visit(element);
        return;
    }
    const Element& element = m_elements.at(node);
    for (qint32 child = element.firstChild; child >= 0; child = m_elements.at(child).nextSibling)
        visit(child);
    // A group referred to twice is visited twice, so its totals are added twice.
    for (qint32 reference = element.firstReference; reference < element.firstReference + element.referenceCount;
         ++reference) {
        if (const qint32 group = m_referenceGroups.at(reference); group >= 0)
            visit(elementCount + group);
    }
}

bool DrawingCount::count()
{
    m_elementTotal = 0;
    m_pictureTotal = 0;
    if (m_elements.isEmpty())
        return true;
    groupReferencedIds();

    // Depth first from the root element, without recursion: a node is
    // counted once everything it depends on is. A dependency still open
    // lies on the path to the node: the node draws itself.
    enum State : quint8 { Unvisited, Open, Done };
    const auto nodes = size_t(m_elements.size() + m_groups.size());
    std::vector<quint8> state(nodes, Unvisited);
    std::vector<qint64> elements(nodes, 0);
    std::vector<qint64> pictures(nodes, 0);
    const auto elementCount = qint32(m_elements.size());
    // The walk starts at element 0, the document's root, so what is reached from it is counted.
    std::vector<qint32> stack{0};
    while (!stack.empty()) {
        const qint32 node = stack.back();
        // A node pushed more than once is already Done on its later visits and is simply dropped.
        if (state[node] == Done) {
            stack.pop_back();
        } else if (state[node] == Unvisited) {
            state[node] = Open;
            bool cycle = false;
            forEachDependency(node, [&](qint32 dependency) {
                if (state[dependency] == Open)
                    cycle = true;
                else if (state[dependency] == Unvisited)
                    stack.push_back(dependency);
            });
            // A <use href="#g"> inside the element with id g makes g's group depend on g while g
            // is still open, so the count fails.
            if (cycle)
                return false;
        } else {
            // On the third visit every dependency is Done, since each was pushed above the node
            // and finished before the node came back to the top.
            const bool isElement = node < elementCount;
            qint64 elementSum = isElement ? 1 : 0;
            qint64 pictureSum = isElement && m_elements.at(node).picture ? 1 : 0;
            // For <g><use href="#a"/><rect id="a"/></g>, rect gives 1, its group 1, use 1+1=2, and
            // g 1+2+1=4.
            forEachDependency(node, [&](qint32 dependency) {
                elementSum = saturatedSum(elementSum, elements[dependency]);
                pictureSum = saturatedSum(pictureSum, pictures[dependency]);
            });
            elements[node] = elementSum;
            pictures[node] = pictureSum;
            state[node] = Done;
            stack.pop_back();
        }
    }
    m_elementTotal = elements[0];
    m_pictureTotal = pictures[0];
    return true;
}

} // namespace Corvane::Gadgets
