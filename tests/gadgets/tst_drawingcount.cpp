/*
 * Checks DrawingCount, which is told of each element as a stream reader opens and closes it, then
 * says whether drawing the document could be counted and how many elements and pictures drawing
 * goes through. Elements reached through a use's href or through a url() in a fill, stroke or
 * style are counted again at each drawing, together with every element carrying the id. An element
 * drawn inside itself makes the count fail, and totals too large to reach stop at SATURATED.
 */
#include "theme/DrawingCount.h"

#include "ReferencedDrawings.h"

#include <QTest>
#include <QXmlStreamReader>

using Corvane::Gadgets::DrawingCount;

namespace {

// The result of one count. When counted is false, drawing would reach an element inside itself,
// and the two totals are not checked.
struct Counted
{
    bool counted = false;
    qint64 elements = 0;
    qint64 pictures = 0;
};

// Feeds the document to a count as the skin check does.
Counted countOf(const QByteArray& document)
{
    // Only start and end tags reach the count, and each start is paired with one leave(); other
    // tokens and parse errors are not looked at. The totals are read once the reader is at the
    // end.
    QXmlStreamReader xml(document);
    DrawingCount count;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            count.enter(xml.name(), xml.attributes());
        else if (token == QXmlStreamReader::EndElement)
            count.leave();
    }
    Counted result;
    result.counted = count.count();
    result.elements = count.elements();
    result.pictures = count.pictures();
    return result;
}

// Declares the xlink namespace so that xlink:href parses. The root element is counted too, which
// is why an empty body gives one element.
QByteArray svg(const QByteArray& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>" + body + "</svg>";
}

} // namespace

class tst_DrawingCount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsWhatDrawingGoesThrough_data();
    void countsWhatDrawingGoesThrough();
    void elementDrawnInsideItselfIsNotCounted_data();
    void elementDrawnInsideItselfIsNotCounted();
    void deepDocumentIsCountedWithoutRecursion();
    void referencesNestedBeyondAnyBoundSaturate();
    void idCarriedByManyElementsIsCountedOnce();
};

void tst_DrawingCount::countsWhatDrawingGoesThrough_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<qint64>("elements");
    QTest::addColumn<qint64>("pictures");

    QTest::newRow("root alone") << svg("") << qint64(1) << qint64(0);
    QTest::newRow("plain elements") << svg("<rect/><g><rect/><circle/></g>") << qint64(5) << qint64(0);
    // Root 1, group with two rects 3, and each use is itself plus the group's 3, so 4; twice gives
    // 1 + 3 + 8 = 12. Spaces around the reference are accepted.
    QTest::newRow("uses of a group draw all of it")
        << svg("<g id='g'><rect/><rect/></g><use href='#g'/><use xlink:href=' #g '/>") << qint64(12) << qint64(0);
    QTest::newRow("use before its target") << svg("<use xlink:href='#g'/><g id='g'><rect/></g>") << qint64(6)
                                           << qint64(0);
    // Each level draws the one before it ten times: 2, 31, 321, 3221
    // elements; the definitions once, and the last level once more.
    QTest::newRow("uses nested four deep, ten to a level")
        << ReferencedDrawings::document(ReferencedDrawings::nestedUses(4, 10)) << qint64(1 + 1 + (2 + 31 + 321 + 3221) + (1 + 3221)) << qint64(0);
    QTest::newRow("pictures through uses") << svg("<image id='p'/><use xlink:href='#p'/><use xlink:href='#p'/>")
                                           << qint64(6) << qint64(3);
    // Group a draws 3. Group b holds two uses of a at 4 each, so 9. The last use is 1 + 9 = 10.
    // Pictures: 2 in a, 4 in b, and 4 more through the use of b.
    QTest::newRow("group of pictures through nested uses")
        << svg("<g id='a'><image/><image/></g><g id='b'><use xlink:href='#a'/><use xlink:href='#a'/></g>"
               "<use xlink:href='#b'/>")
        << qint64(1 + 3 + 9 + 10) << qint64(2 + 4 + 4);
    // An upper-case, quoted and spaced URL inside style still refers: root 1, pattern 2, and each
    // rect 1 + 2.
    QTest::newRow("fills and strokes of a pattern")
        << svg("<pattern id='p'><rect/></pattern><rect fill='url(#p)'/><rect style='stroke: URL( \"#p\" )'/>")
        << qint64(9) << qint64(0);
    QTest::newRow("two references to one id") << svg("<pattern id='p'><rect/></pattern><rect fill='url(#p)' "
                                                     "stroke='url(#p)'/>")
                                              << qint64(1 + 2 + 5) << qint64(0);
    // A use of an id that two groups carry draws both of them: 1 + 2 + 3 = 6.
    QTest::newRow("id carried by two elements") << svg("<g id='a'><rect/></g><g id='a'><rect/><rect/></g>"
                                                       "<use xlink:href='#a'/>")
                                                << qint64(1 + 2 + 3 + 6) << qint64(0);
    QTest::newRow("reference to no element") << svg("<use xlink:href='#none'/><rect fill='url(#none)'/>")
                                             << qint64(3) << qint64(0);
    // A reference into another file or a data URL is not followed. The use draws only itself, and
    // the image counts as one picture.
    QTest::newRow("references outside the document")
        << svg("<g id='a'><rect/></g><use xlink:href='other.svg#a'/><image xlink:href='data:image/png;base64,'/>")
        << qint64(5) << qint64(1);
}

void tst_DrawingCount::countsWhatDrawingGoesThrough()
{
    QFETCH(QByteArray, document);
    QFETCH(qint64, elements);
    QFETCH(qint64, pictures);

    const Counted counted = countOf(document);
    QVERIFY(counted.counted);
    QCOMPARE(counted.elements, elements);
    QCOMPARE(counted.pictures, pictures);
}

void tst_DrawingCount::elementDrawnInsideItselfIsNotCounted_data()
{
    QTest::addColumn<QByteArray>("document");

    QTest::newRow("use of itself") << svg("<use id='u' xlink:href='#u'/>");
    QTest::newRow("use of its group") << svg("<g id='a'><rect/><use xlink:href='#a'/></g>");
    QTest::newRow("two groups using each other")
        << svg("<g id='a'><use xlink:href='#b'/></g><g id='b'><use xlink:href='#a'/></g>");
    QTest::newRow("three groups in a ring, drawn from outside")
        << svg("<use xlink:href='#b'/><g id='a'><use xlink:href='#c'/></g><g id='b'><use xlink:href='#a'/></g>"
               "<g id='c'><g><use xlink:href='#b'/></g></g>");
    QTest::newRow("pattern filling itself") << svg("<pattern id='p'><rect fill='url(#p)'/></pattern>");
    QTest::newRow("through an id carried twice") << svg("<g id='a'/><g id='a'><use xlink:href='#a'/></g>");
}

void tst_DrawingCount::elementDrawnInsideItselfIsNotCounted()
{
    QFETCH(QByteArray, document);
    QVERIFY(!countOf(document).counted);
}

void tst_DrawingCount::deepDocumentIsCountedWithoutRecursion()
{
    constexpr int Depth = 200000;
    // Expected: the root, Depth groups, the use plus the group and rect it draws, and the top
    // group with its rect.
    const QByteArray document = svg(QByteArray("<g>").repeated(Depth) + "<use xlink:href='#top'/>"
                                    + QByteArray("</g>").repeated(Depth) + "<g id='top'><rect/></g>");
    const Counted counted = countOf(document);
    QVERIFY(counted.counted);
    QCOMPARE(counted.elements, qint64(1 + Depth + 3 + 2));
}

// Thirty levels of ten draw one element 10^30 times: counted at once, each
// group once.
void tst_DrawingCount::referencesNestedBeyondAnyBoundSaturate()
{
    const Counted counted = countOf(ReferencedDrawings::document(ReferencedDrawings::nestedUses(30, 10)));
    QVERIFY(counted.counted);
    QCOMPARE(counted.elements, DrawingCount::SATURATED);
}

void tst_DrawingCount::idCarriedByManyElementsIsCountedOnce()
{
    constexpr int Count = 10000;
    const QByteArray document =
        svg(QByteArray("<g id='a'/>").repeated(Count) + QByteArray("<use xlink:href='#a'/>").repeated(Count));
    const Counted counted = countOf(document);
    QVERIFY(counted.counted);
    // Each use draws itself and all Count empty groups carrying 'a'. For 10000 that is 1 + 10000 +
    // 10000 × 10001 = 100020001.
    QCOMPARE(counted.elements, qint64(1) + Count + qint64(Count) * (1 + Count));
}

QTEST_GUILESS_MAIN(tst_DrawingCount)
#include "tst_drawingcount.moc"
