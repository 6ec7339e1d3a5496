/*
 * Checks how PushButton sizes and paints itself in the test theme: its size from the text and the
 * slices, where the plate sits released and pressed, the centred text, the faded plate when
 * disabled, and no plate for empty text. DialogsTheme activates the theme and grabs each button as
 * an image, and the tests read its pixels. In this theme the plate's left slice paints pure red,
 * its middle green and its right end blue, which is what columnsOf and the pixel checks look for.
 */
#include "DialogsTheme.h"

#include "widgets/PushButton.h"

#include <QTest>

#include <algorithm>

using namespace Corvane::Gadgets;

namespace {

const QString RENDERER = QStringLiteral("button_userconfiguration");
const QRgb RED = qRgb(255, 0, 0);
const QRgb GREEN = qRgb(0, 255, 0);
const QRgb BLUE = qRgb(0, 0, 255);

// The horizontal extent of the pixels of one colour in a row band.
QPair<int, int> columnsOf(const QImage& image, QRgb colour, int top, int bottom)
{
    // With no pixel of the colour in the band, first stays at the width and last at -1;
    // emptyTextGivesNoPlate reads that -1 as no plate.
    int first = image.width();
    int last = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

// How colourful the plate's left end is: the spread of its pixels' colour
// channels, weighted by their opacity, summed. The text never reaches it.
qreal plateColourfulness(const QImage& image, int leftSliceWidth)
{
    // The scan starts at the pressed offset in both directions and covers leftSliceWidth columns
    // from there, stopping as far from the bottom as it started from the top.
    const int offset = PushButton::PRESSED_OFFSET.x();
    qreal sum = 0.0;
    for (int y = offset; y < image.height() - offset; ++y) {
        for (int x = offset; x < offset + leftSliceWidth; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Grey, black and white pixels spread 0 and pure red spreads 255; weighting by alpha
            // makes transparent pixels add nothing and a half-opaque red (alpha 128) add about
            // 128.
            const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)})
                             - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            sum += spread * qAlpha(pixel) / 255.0;
        }
    }
    return sum;
}

} // namespace

class tst_PushButton : public QObject
{
    Q_OBJECT

private slots:
    // Every test draws with the test theme; disabledButtonFadesItsWholePlate switches to other
    // themes and activates this one again at its end.
    void initTestCase() { DialogsTheme::activate(); }

    void sizeFollowsSlicesAndText()
    {
        PushButton button(QStringLiteral("Reload default"), RENDERER);
        const int textWidth = button.fontMetrics().boundingRect(button.text()).width();
        // Expected width: the text, the two 10-pixel end slices and 4 pixels of margin that the
        // plate shifts within when pressed; expected height: the 30-pixel slice plus the same 4. A
        // text 50 pixels wide gives 74 by 34.
        QCOMPARE(button.minimumSize(), QSize(textWidth + 2 * 10 + 4, 30 + 4));
        // Equal minimum and maximum sizes: a layout can neither stretch nor squeeze the button.
        QCOMPARE(button.maximumSize(), button.minimumSize());
    }

    void plateSitsAtTheContentOffset_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("offset");
        // Released, the plate starts 2 pixels in from the top left; pressed, 4.
        QTest::newRow("released") << false << 2;
        QTest::newRow("pressed") << true << 4;
    }

    void plateSitsAtTheContentOffset()
    {
        QFETCH(bool, pressed);
        QFETCH(int, offset);
        PushButton button(QStringLiteral("OK"), RENDERER);
        button.setPalette(QPalette(Qt::black));
        // A press inside the button draws it pressed until the release at the end of the test.
        if (pressed)
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
        const QImage image = DialogsTheme::grabImage(&button);
        // The plate is the button less the 4 margin pixels, wherever it sits.
        const int plateWidth = button.width() - 4;

        // Just above and left of the plate, nothing is painted at all.
        QCOMPARE(qAlpha(image.pixel(offset - 1, offset - 1)), 0);
        QCOMPARE(image.pixel(offset, offset), RED);
        // The red left slice covers 10 columns and 30 rows from the offset; the green middle
        // begins on the next column.
        QCOMPARE(image.pixel(offset + 9, offset + 29), RED);
        QCOMPARE(image.pixel(offset + 10, offset), GREEN);
        QCOMPARE(image.pixel(offset + plateWidth - 1, offset), BLUE);
        // The blue right slice begins 10 columns before the plate's right edge.
        QCOMPARE(columnsOf(image, BLUE, offset, offset).first, offset + plateWidth - 10);
        if (pressed)
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 20));
    }

    void textIsCentredInTheButtonTextColour()
    {
        PushButton button(QStringLiteral("Cancel"), RENDERER);
        QPalette palette = button.palette();
        palette.setColor(QPalette::ButtonText, Qt::white);
        button.setPalette(palette);
        const QImage image = DialogsTheme::grabImage(&button);
        // White text over the red, green and blue plate: the only pixels with much red and blue.
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) > 128 && qBlue(pixel) > 128) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                }
            }
        }
        QVERIFY(last > first);
        // The plate's centre: 2 pixels in, plus half the width left after the 4 margin pixels; a
        // 60-pixel button gives 30.
        const int plateCentre = 2 + (button.width() - 4) / 2;
        // Rounding the text's ends and the glyphs' side bearings leave it up to 2 pixels off
        // centre.
        QVERIFY2(qAbs((first + last) / 2 - plateCentre) <= 2,
                 qPrintable(QStringLiteral("text from %1 to %2").arg(first).arg(last)));
    }

    void unchangedTextKeepsTheSize()
    {
        PushButton button(QStringLiteral("Browse..."), RENDERER);
        // Setting the same text again must keep a size set by hand.
        button.setFixedSize(10, 10);
        button.setText(QStringLiteral("Browse..."));
        QCOMPARE(button.size(), QSize(10, 10));
        // A different text sizes the button again, to the 34-pixel height of
        // sizeFollowsSlicesAndText.
        button.setText(QStringLiteral("Browse"));
        QCOMPARE(button.height(), 34);
    }

    void disabledButtonFadesItsWholePlate_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("leftSliceWidth");
        // The two built-in themes are measured over 13 columns of the left end, the test theme
        // over its 10-column slice.
        QTest::newRow("Essential") << QStringLiteral(":/TalveraTheme") << 13;
        QTest::newRow("Default") << QStringLiteral(":/CorvaneTheme") << 13;
        QTest::newRow("skin without disabled slices") << DialogsTheme::Folder << 10;
    }

    // The dialog turns Browse off and on again: off, the plate loses its
    // colour, not only the text; on again, it is the same as before.
    void disabledButtonFadesItsWholePlate()
    {
        QFETCH(QString, theme);
        QFETCH(int, leftSliceWidth);
        DialogsTheme::activate(theme);
        PushButton button(QStringLiteral("Browse..."), RENDERER);
        const QImage enabled = DialogsTheme::grabImage(&button);
        // Two rounds: disabling after enabling again must fade the plate just as the first time.
        for (int round = 0; round < 2; ++round) {
            button.setEnabled(false);
            const QImage disabled = DialogsTheme::grabImage(&button);
            const qreal before = plateColourfulness(enabled, leftSliceWidth);
            const qreal after = plateColourfulness(disabled, leftSliceWidth);
            // Disabled, the left end must keep less than half its colourfulness.
            QVERIFY2(after < before / 2,
                     qPrintable(QStringLiteral("enabled %1, disabled %2").arg(before).arg(after)));
            button.setEnabled(true);
            // Enabled again, the button paints exactly as at first, pixel for pixel.
            QCOMPARE(DialogsTheme::grabImage(&button), enabled);
        }
        // The test theme again, for the tests that run after this one.
        DialogsTheme::activate();
    }

    void emptyTextGivesNoPlate()
    {
        PushButton button(QString(), RENDERER);
        button.resize(40, 40);
        const QImage image = DialogsTheme::grabImage(&button);
        // No red pixel anywhere: columnsOf leaves its last column at -1.
        QCOMPARE(columnsOf(image, RED, 0, image.height() - 1).second, -1);
    }
};

QTEST_MAIN(tst_PushButton)
#include "tst_pushbutton.moc"
