// How a label's line of text fits its box, at the edges from both sides: a
// text that just fits and one a character longer, none at all, a box of no
// width, right-to-left text, and names with ampersands, which are measured
// as they are drawn: an ampersand is a character of the name, never a
// mnemonic marker.

#include "label/LabelTextLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

using namespace Corvane::Gadgets;

namespace {

// As the label draws its text.
constexpr int TEXT_FLAGS = Qt::TextSingleLine;
constexpr qreal BOX_HEIGHT = 20.0;
const QChar ELLIPSIS(0x2026);

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

qreal widthOf(const QString& text)
{
    return QFontMetricsF(labelFont()).boundingRect(QRectF(0, 0, 1000, BOX_HEIGHT), TEXT_FLAGS, text).width();
}

} // namespace

class tst_LabelTextLayout : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QString>("text");
        // The box fits this text exactly; the whole text is then tried in it.
        QTest::addColumn<QString>("fitting");
        QTest::addColumn<bool>("scrollNeeded");

        const QString kitchen = QStringLiteral("Kitchen lights");
        const QString hebrew = QStringLiteral("אור במטבח");
        const QString arabic = QStringLiteral("ضوء المطبخ");
        QTest::newRow("exactly fitting") << kitchen << kitchen << false;
        QTest::newRow("one character over") << kitchen + QLatin1Char('s') << kitchen << true;
        QTest::newRow("one character under") << kitchen.chopped(1) << kitchen << false;
        QTest::newRow("empty in a box") << QString() << kitchen << false;
        QTest::newRow("empty in no box") << QString() << QString() << false;
        QTest::newRow("a word in a box of one character") << QStringLiteral("Kitchen") << QStringLiteral("K") << true;
        QTest::newRow("right to left, exactly fitting") << hebrew << hebrew << false;
        QTest::newRow("right to left, one character over") << hebrew + QChar(0x05DD) << hebrew << true;
        QTest::newRow("joined right to left, one character over") << arabic + QChar(0x0629) << arabic << true;

        const QString salt = QStringLiteral("Salt & Pepper");
        const QString lab = QStringLiteral("R&D lab");
        const QString rock = QStringLiteral("Rock && Roll");
        const QString atEnd = QStringLiteral("Salt &");
        const QString atStart = QStringLiteral("&Garage");
        QTest::newRow("ampersand, exactly fitting") << salt << salt << false;
        QTest::newRow("ampersand, one character over") << salt + QLatin1Char('s') << salt << true;
        QTest::newRow("ampersand in a word, exactly fitting") << lab << lab << false;
        QTest::newRow("ampersand in a word, one character over") << lab + QLatin1Char('s') << lab << true;
        QTest::newRow("two ampersands, exactly fitting") << rock << rock << false;
        QTest::newRow("two ampersands, one character over") << rock + QLatin1Char('s') << rock << true;
        QTest::newRow("ampersand at the end, exactly fitting") << atEnd << atEnd << false;
        QTest::newRow("ampersand at the end, one character over") << atEnd << atEnd.chopped(1) << true;
        QTest::newRow("ampersand at the start, exactly fitting") << atStart << atStart << false;
        QTest::newRow("ampersand at the start, one character over") << atStart + QLatin1Char('s') << atStart << true;
        QTest::newRow("ampersands only, one character over") << QStringLiteral("&&&") << QStringLiteral("&&") << true;
    }

    void fit()
    {
        QFETCH(QString, text);
        QFETCH(QString, fitting);
        QFETCH(bool, scrollNeeded);
        const QRectF box(3, 5, widthOf(fitting), BOX_HEIGHT);

        LabelTextLayout layout;
        layout.fit(text, labelFont(), box);

        QCOMPARE(layout.isScrollNeeded(), scrollNeeded);
        if (scrollNeeded) {
            // Elided to fit the box (to nothing in a box too narrow for the
            // ellipsis), and scrolled over the whole text and the gap.
            QVERIFY(layout.shownText() != text);
            QCOMPARE(layout.shownText().contains(ELLIPSIS), box.width() >= widthOf(ELLIPSIS));
            QVERIFY(widthOf(layout.shownText()) <= box.width());
            QCOMPARE(layout.scrollWidth(), widthOf(text) + LabelTextLayout::SCROLL_GAP);
            QCOMPARE(layout.scrollDuration(), int(LabelTextLayout::SCROLL_SLOWNESS * layout.scrollWidth()));
        } else {
            QCOMPARE(layout.shownText(), text);
            QCOMPARE(layout.scrollWidth(), text.isEmpty() ? 0.0 : widthOf(text));
            QCOMPARE(layout.scrollWidth(), QFontMetricsF(labelFont()).horizontalAdvance(text));
            QCOMPARE(layout.scrollDuration(), 0);
        }
    }

    // A label renamed from a long name to a short one stops being elided.
    void refitsFromScratch()
    {
        const QString name = QStringLiteral("Kitchen");
        const QRectF box(0, 0, widthOf(name), BOX_HEIGHT);
        LabelTextLayout layout;
        layout.fit(name + QStringLiteral(" lights"), labelFont(), box);
        QVERIFY(layout.isScrollNeeded());

        layout.fit(name, labelFont(), box);
        QVERIFY(!layout.isScrollNeeded());
        QCOMPARE(layout.shownText(), name);
        QCOMPARE(layout.scrollDuration(), 0);
    }
};

QTEST_MAIN(tst_LabelTextLayout)
#include "tst_labeltextlayout.moc"
