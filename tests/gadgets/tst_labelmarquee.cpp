// The marquee's picture: two copies of the whole name a loop apart, the gap
// between them as wide for names with ampersands (drawn as typed) as for
// plain ones.

#include "label/LabelMarquee.h"
#include "label/LabelTextLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <optional>

using namespace Corvane::Gadgets;

namespace {

constexpr int IMAGE_WIDTH = 400;
constexpr int IMAGE_HEIGHT = 20;
// Side bearings of the glyphs at the ends of a copy may narrow the empty
// gap between the copies' ink a little.
constexpr int BEARINGS = 3;

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

QImage paintMarquee(const LabelMarquee& marquee, const QRectF& box, const QString& text)
{
    QImage image(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(labelFont());
    marquee.paint(&painter, box, text);
    return image;
}

bool columnHasInk(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) > 0)
            return true;
    }
    return false;
}

// The widest run of columns without ink between the first and the last
// inked column.
int widestGap(const QImage& image)
{
    std::optional<int> lastInk;
    int widest = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (!columnHasInk(image, x))
            continue;
        if (lastInk)
            widest = std::max(widest, x - *lastInk - 1);
        lastInk = x;
    }
    return widest;
}

} // namespace

class tst_LabelMarquee : public QObject
{
    Q_OBJECT

private slots:
    void copiesKeepTheirGap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Kitchen");
        QTest::newRow("one ampersand") << QStringLiteral("R&D");
        QTest::newRow("two ampersands") << QStringLiteral("R&&D");
        QTest::newRow("ampersand at the end") << QStringLiteral("Salt&");
        QTest::newRow("ampersand at the start") << QStringLiteral("&Garage");
        QTest::newRow("ampersands only") << QStringLiteral("&&&&");
    }

    // The first copy is painted from the box's left edge, the second a whole
    // loop after it: between them lies the gap, never less, never an overlap.
    void copiesKeepTheirGap()
    {
        QFETCH(QString, text);
        const qreal advance = QFontMetricsF(labelFont()).horizontalAdvance(text);
        const QRectF box(0, 0, advance / 2, IMAGE_HEIGHT);
        LabelTextLayout layout;
        layout.fit(text, labelFont(), box);
        LabelMarquee marquee(layout);
        const QImage image = paintMarquee(marquee, box, text);

        // No space in the names: the only gap wider than a glyph's bearings
        // is the one between the copies.
        const int gap = widestGap(image);
        QVERIFY2(gap >= LabelTextLayout::SCROLL_GAP - BEARINGS, qPrintable(QString::number(gap)));
        QVERIFY2(gap <= LabelTextLayout::SCROLL_GAP + BEARINGS, qPrintable(QString::number(gap)));
        QVERIFY(columnHasInk(image, int(layout.scrollWidth()) + BEARINGS));
        QVERIFY(layout.isScrollNeeded());
        QCOMPARE(layout.scrollWidth(), advance + LabelTextLayout::SCROLL_GAP);
    }
};

QTEST_MAIN(tst_LabelMarquee)
#include "tst_labelmarquee.moc"
