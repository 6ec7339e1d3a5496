/*
 * Tests SvgContentButton by painting it with ControlsTheme::paintItem and checking where pixels of
 * known colours land, along with direct checks of its bounds, theme keys and text pixmaps. areaOf
 * scans a painted image with isNear to find the bounding box of one colour, and the position and
 * size assertions compare those boxes. iconButton builds the button most tests share: the "button"
 * renderer, content bounds at PLACEHOLDER and the "default" icon element. initTestCase must
 * activate the theme before any renderer is fetched.
 */
#include "ControlsTheme.h"

#include "theme/PictureSize.h"
#include "controls/SvgContentButton.h"
#include "controls/SvgControlObject.h"
#include "gestures/EventConsumer.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace Corvane::Gadgets;

namespace {

// cb_content_placeholder in the document; the button item sits at (10, 50).
const QRectF PLACEHOLDER(14, 54, 112, 32);

// A pixel matches only if it is nearly opaque (alpha above 200) and each channel differs by
// strictly less than the tolerance. With the default 40, a red of 190 against 224 differs by 34
// and passes, while 184 differs by exactly 40 and fails.
bool isNear(QRgb pixel, const QColor& colour, int tolerance = 40)
{
    return qAlpha(pixel) > 200 && std::abs(qRed(pixel) - colour.red()) < tolerance
        && std::abs(qGreen(pixel) - colour.green()) < tolerance && std::abs(qBlue(pixel) - colour.blue()) < tolerance;
}

// Adds a 1x1 rect for every matching pixel, so the result is the smallest box holding all matches.
// With no match it stays a null QRect, which the tests check through isEmpty().
QRect areaOf(const QImage& image, const QColor& colour)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isNear(image.pixel(x, y), colour))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// True only when none of the four components is NaN or infinite, which is what a division by a
// zero width would produce.
bool isFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// Returns an owning pointer with no parent item, an icon with an empty overlay list and the
// "default" element. iconFile picks another theme renderer for the icon.
std::unique_ptr<SvgContentButton> iconButton(const QString& iconFile = "icon")
{
    auto button = std::make_unique<SvgContentButton>(ControlsTheme::renderer("button"), "cb", nullptr);
    button->setContentBounds(PLACEHOLDER);
    button->setIconRenderer(Utilities::IconRenderer(ControlsTheme::renderer(iconFile), {}));
    button->setIconElement("default");
    return button;
}

// Colour the tests use to find the painted "default" icon element in an image.
const QColor ICON_COLOUR("#e0a000");

} // namespace

class tst_SvgContentButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ControlsTheme::activate(); }

    void simulatedPressShiftsContent()
    {
        auto button = iconButton();
        const QRectF plain = button->boundingRect();
        button->setSimulatesContentPress(true);
        // Turning on the simulated press grows the bounding rect by exactly the (2, 2) that
        // pressed content moves, as checked below.
        QCOMPARE(button->boundingRect().size(), plain.size() + QSizeF(2, 2));

        // Both paintings use the same 140x60 image, so the icon's box can differ only by the press
        // offset.
        const QRect normal = areaOf(ControlsTheme::paintItem(button.get(), QSize(140, 60)), ICON_COLOUR);
        button->setState(SvgButton::Pressed);
        const QRect pressed = areaOf(ControlsTheme::paintItem(button.get(), QSize(140, 60)), ICON_COLOUR);
        // Ensures the icon was found at all, so the offset check compares real boxes.
        QVERIFY(!normal.isEmpty());
        QCOMPARE(pressed.topLeft(), normal.topLeft() + QPoint(2, 2));
    }

    void glowOnlyOnHoverWhenAllowed_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("allowGlow");
        QTest::addColumn<bool>("glow");
        // Glow is expected only in the row where the state is hover and glow is allowed. Each
        // other row has just one of those two conditions.
        QTest::newRow("hover, allowed") << int(SvgButton::Hover) << true << true;
        QTest::newRow("hover, not allowed") << int(SvgButton::Hover) << false << false;
        QTest::newRow("normal, allowed") << int(SvgButton::Normal) << true << false;
    }

    void glowOnlyOnHoverWhenAllowed()
    {
        QFETCH(int, state);
        QFETCH(bool, allowGlow);
        QFETCH(bool, glow);
        auto button = iconButton();
        button->setAllowGlow(allowGlow);
        button->setState(SvgButton::ButtonState(state));
        const QImage image = ControlsTheme::paintItem(button.get(), QSize(140, 60));
        // The content centre is (60, 20); icon and glow are fitted by 2/3 to
        // radii of about 10.7 and 15.3, so 13 units right lies on the glow only.
        QCOMPARE(isNear(image.pixel(73, 20), QColor("#f0e0a0"), 60), glow);
        QVERIFY(!isNear(image.pixel(60, 20), QColor("#c8d8f8"), 10));
    }

    void textSitsBesideTheIcon()
    {
        auto button = iconButton();
        // The "content" id selects the theme's text style. suffixedThemeKeys shows its font colour
        // is (0x20, 0x20, 0x20), the colour searched for below.
        button->setControlId("content");
        button->setText("Kitchen");
        const QImage image = ControlsTheme::paintItem(button.get(), QSize(140, 60));
        const QRect icon = areaOf(image, ICON_COLOUR);
        const QRect text = areaOf(image, QColor(0x20, 0x20, 0x20));
        QVERIFY(!icon.isEmpty() && !text.isEmpty());
        // QRect::right() is the last covered column, so the text must start more than two pixels
        // past the icon's final column. On failure the message prints both edges.
        QVERIFY2(text.left() > icon.right() + 2, qPrintable(QString("icon ends at %1, text starts at %2")
                                                                .arg(icon.right()).arg(text.left())));
    }

    void totalContentBoundsCountGlowWhenAsked()
    {
        auto button = iconButton();
        // With glow counted, the bounds must contain the bounds without it and be strictly wider,
        // so the glow adds width and moves no edge inward.
        QVERIFY(button->actualTotalContentBounds(true).contains(button->actualTotalContentBounds(false)));
        QVERIFY(button->actualTotalContentBounds(true).width() > button->actualTotalContentBounds(false).width());
    }

    void suffixedIconElement()
    {
        auto button = iconButton();
        // The "big" suffix switches the icon to a differently coloured element, so the plain icon
        // colour must vanish entirely while the other colour appears.
        button->setElementsSuffix("big");
        const QImage image = ControlsTheme::paintItem(button.get(), QSize(140, 60));
        QVERIFY(!areaOf(image, QColor("#a000e0")).isEmpty());
        QVERIFY(areaOf(image, ICON_COLOUR).isEmpty());
    }

    void suffixedThemeKeys_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("fontSize");
        // A suffixed key present in the theme gives 20. A suffix with no matching key, and no
        // suffix at all, both fall back to the plain key's 12.
        QTest::newRow("key with suffix") << "big" << 20;
        QTest::newRow("no such key") << "other" << 12;
        QTest::newRow("no suffix") << "" << 12;
    }

    void suffixedThemeKeys()
    {
        QFETCH(QString, suffix);
        QFETCH(int, fontSize);
        SvgContentButton button(ControlsTheme::renderer("button"), "cb", nullptr);
        button.setControlId("content");
        button.setElementsSuffix(suffix);
        QCOMPARE(button.fontSize(), fontSize);
        // The font colour stays the same in every row.
        QCOMPARE(button.fontColor(), QColor(0x20, 0x20, 0x20));
    }

    void textColours_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::newRow("one colour") << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("gradient") << QColor(Qt::red) << QColor(Qt::blue);
    }

    void textColours()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        const QImage image =
            SvgContentButton::createTextPixmap("HHHH", QString(), 40, first, second, QFont::Bold, 1.0, QSizeF(-1, -1))
                .toImage();
        QVERIFY(!image.isNull());
        // The scan runs row by row from the top and keeps the blue of the first and last nearly
        // opaque pixels. Alpha below 250 skips antialiased edges, whose blended colour would
        // mislead.
        int topBlue = -1;
        int bottomBlue = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) < 250)
                    continue;
                if (topBlue < 0)
                    topBlue = qBlue(pixel);
                bottomBlue = qBlue(pixel);
            }
        }
        // The top starts red (blue under 80) in both rows. The bottom exceeds 80 only when the two
        // colours differ, so the gradient runs from top to bottom.
        QCOMPARE(topBlue < 80, true);
        QCOMPARE(bottomBlue > 80, first != second);
    }

    void fittedTextPixmapStaysInPlaceholder()
    {
        SvgContentButton button(ControlsTheme::renderer("button"), "cb", nullptr);
        button.setContentBounds(PLACEHOLDER);
        button.setControlId("content");
        // With fitting on, the overlong text must be drawn into a pixmap no wider than the
        // 112-unit placeholder.
        button.setFitTextInPlaceholderBounds(true);
        button.setText("A text far too long to fit into the placeholder of this button");
        QVERIFY(!button.textPixmap().isNull());
        QVERIFY(button.textPixmap().width() <= PLACEHOLDER.width());
    }

    void degenerateBoundingBoxDrawsUnscaled()
    {
        // zero_icon's bounding_box is 0 units wide: nothing may divide by it.
        auto button = iconButton("zero_icon");
        button->setText("Zero");
        // Each bound must be finite, since a ratio against zero would leave NaN or infinity here.
        QVERIFY(isFinite(button->boundingRect()));
        QVERIFY(isFinite(button->actualTotalContentBounds(true)));
        QVERIFY(isFinite(button->scaledIconBounds()));
        const QImage image = ControlsTheme::paintItem(button.get(), QSize(140, 60));
        // The icon's box must come out 24 by 24 within one pixel, drawn at its own size rather
        // than scaled to fit.
        const QSize painted = areaOf(image, QColor("#e02020")).size();
        QVERIFY(std::abs(painted.width() - 24) <= 1 && std::abs(painted.height() - 24) <= 1);
    }

    void automaticMaskFollowsContent()
    {
        // The button is created through its owner so that the owner's press handling reaches it,
        // as checked at the end.
        SvgControlObject owner(ControlsTheme::renderer("button"));
        SvgContentButton* button = owner.initContentButton("cb");
        button->setContentBounds(PLACEHOLDER);
        button->setText("OK");
        // With no mask element in the theme, hit testing follows the content: the placeholder
        // centre hits, while a point one unit inside its top-left corner misses.
        QVERIFY(!button->hasMaskElement());
        QVERIFY(button->hitTest(PLACEHOLDER.center()));
        QVERIFY(!button->hitTest(PLACEHOLDER.topLeft() + QPointF(1, 1)));

        Gestures::EventConsumer consumer;
        const auto press = SceneTestHelpers::mouseEvent(QEvent::GraphicsSceneMousePress, PLACEHOLDER.center());
        // A press routed through the owner at a point the hit test accepts must be accepted.
        owner.handleMousePress(press.get(), consumer);
        QVERIFY(press->isAccepted());
    }

    void overlaysArePaintedOverTheIcon()
    {
        auto button = iconButton();
        // The same icon gets one overlay renderer. The overlay's colour must show in the painted
        // image, so overlays are drawn rather than hidden beneath the icon.
        button->setIconRenderer(Utilities::IconRenderer(ControlsTheme::renderer("icon"), {ControlsTheme::renderer("overlay")}));
        const QImage image = ControlsTheme::paintItem(button.get(), QSize(140, 60));
        QVERIFY(!areaOf(image, QColor("#ff2020")).isEmpty());
    }

    // A button that shows one content, then another, then the first again
    // (a carousel segment while the carousel turns) shows each as a button
    // made for it does, and renders nothing for a content it showed before.
    void switchingBackToAContentRendersNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("icon") << "icon";
        QTest::newRow("overlays") << "overlays";
        QTest::newRow("text") << "text";
        QTest::newRow("icon element") << "element";
    }

    void switchingBackToAContentRendersNothing()
    {
        QFETCH(QString, change);
        // The theme's text style is read with the first text.
        const auto textButton = [] {
            auto button = iconButton();
            button->setText(QString());
            return button;
        };
        // Passing other as true shows the alternate content for the row's kind of change. Passing
        // false restores the content every textButton starts with.
        const auto show = [&change](SvgContentButton& button, bool other) {
            if (change == "icon")
                button.setIconRenderer(
                    Utilities::IconRenderer(ControlsTheme::renderer(other ? "overlay" : "icon"), {}));
            else if (change == "overlays")
                button.setIconRenderer(Utilities::IconRenderer(
                    ControlsTheme::renderer("icon"),
                    other ? QList<Utilities::RendererContainer*>{ControlsTheme::renderer("overlay")}
                          : QList<Utilities::RendererContainer*>{}));
            else if (change == "text")
                button.setText(other ? "Kitchen" : QString());
            else
                button.setIconElement(other ? "missing" : "default");
        };
        // Painting at scale 2 into a 280x120 image compares pixels at double resolution.
        const qreal scale = 2.0;
        const QSize size = QSize(140, 60) * scale;
        // The reference images come from buttons built fresh for each content.
        const QImage first = ControlsTheme::paintItem(textButton().get(), size, QPointF(), scale);
        auto otherButton = textButton();
        show(*otherButton, true);
        const QImage other = ControlsTheme::paintItem(otherButton.get(), size, QPointF(), scale);
        // Confirms the change is visible at all; otherwise the comparisons below would prove
        // nothing.
        QVERIFY(other != first);

        auto button = textButton();
        // One button shows the first content, then the other, then the first again, and must match
        // each fresh reference.
        QCOMPARE(ControlsTheme::paintItem(button.get(), size, QPointF(), scale), first);
        show(*button, true);
        QCOMPARE(ControlsTheme::paintItem(button.get(), size, QPointF(), scale), other);
        show(*button, false);
        // The counter is reset just before returning to the first content, so it counts only that
        // painting, which must render no pictures.
        Utilities::PictureSize::resetRenderedPictures();
        QCOMPARE(ControlsTheme::paintItem(button.get(), size, QPointF(), scale), first);
        QCOMPARE(Utilities::PictureSize::renderedPictures(), qint64(0));
    }
};

// Generates main(), which creates the application and runs every private slot as a test.
QTEST_MAIN(tst_SvgContentButton)
#include "tst_svgcontentbutton.moc"
