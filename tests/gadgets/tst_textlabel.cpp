/*
 * Exercises the TextLabel gadget: theme values picked by control id, drop-shadow contrast, elision
 * and hover or automatic marquee scrolling, measuring '&' as drawn, multi-line anchoring, the
 * inline editor's start, commit, cancel and validation, height fitting and painting under a
 * clipping parent. Most tests build a parentless label on the stack and feed it synthetic hover
 * and double-click events through its handlers directly. The editing tests put the label in a
 * QGraphicsScene so the scene can route a press to the editor or elsewhere. initTestCase activates
 * ControlsTheme before any test runs.
 */
#include "ControlsTheme.h"

#include "text/LineTextEditor.h"
#include "text/TextLabel.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsProxyWidget>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Corvane::Gadgets;

namespace {

// Wider than the 80- and 120-pixel bounds the scrolling tests give it, so at rest it is elided and
// scrolling is required.
const QString LONG_TEXT = QStringLiteral("A label text much longer than its narrow bounds");

// Unlike the helpers below, the press goes through the scene's own dispatch, so the scene decides
// which item receives it; the temporary holding the event lives until the end of the statement.
void sendScenePress(QGraphicsScene& scene, const QPointF& scenePos)
{
    QCoreApplication::sendEvent(&scene, SceneTestHelpers::mouseEvent(QEvent::GraphicsSceneMousePress, scenePos).get());
}

// Calls the label's handler directly, so the label need not be in a scene or view for a double
// click to start editing.
void doubleClick(TextLabel& label, const QPointF& scenePos)
{
    label.handleMouseDoubleClick(SceneTestHelpers::mouseEvent(QEvent::GraphicsSceneMouseDoubleClick, scenePos).get());
}

void hover(TextLabel& label, QEvent::Type type, const QPointF& scenePos)
{
    const auto event = SceneTestHelpers::hoverEvent(type, scenePos);
    // Any type other than hover-enter is delivered as a hover leave.
    if (type == QEvent::GraphicsSceneHoverEnter)
        label.handleHoverEnterEvent(event.get());
    else
        label.handleHoverLeaveEvent(event.get());
}

// An editable label on (0, 0, 100, 20), owned by scene.
TextLabel* addEditableLabel(QGraphicsScene& scene, const QString& text)
{
    auto* label = new TextLabel(text, nullptr);
    scene.addItem(label);
    // The edit tests click at (50, 10) to land inside these bounds and at (300, 300) to land
    // outside them.
    label->setTextBounds(QRectF(0, 0, 100, 20));
    label->setIsEditable(true);
    return label;
}

} // namespace

class tst_TextLabel : public QObject
{
    Q_OBJECT

private slots:
    // Theme values read by every label, like those checked in the next test, exist only once the
    // theme is active.
    void initTestCase() { ControlsTheme::activate(); }

    void themeValuesFollowTheControlId()
    {
        TextLabel label("Hall", nullptr);
        // The "label" control id selects the theme's 13-pixel bold font and the colour checked
        // below.
        label.setControlId("label");
        QCOMPARE(label.font().pixelSize(), 13);
        QCOMPARE(label.font().weight(), QFont::Bold);
        QCOMPARE(label.fontColor(), QColor(0x10, 0x20, 0x40));
    }

    // A shadow in the text's own tone would smear it: dark text gets a light one.
    void shadowsSetTheTextOff_data()
    {
        QTest::addColumn<QString>("controlId");
        QTest::addColumn<QGradientStops>("gradient");
        QTest::addColumn<QColor>("editText");
        QTest::addColumn<QColor>("shadow");
        QTest::addColumn<QColor>("editorShadow");
        // Both shadows use alpha 84; only their tone follows the text. Text of the "label" id is
        // dark and gets the light shadow, while "title" text is light and gets the dark one. With
        // a light gradient the painted text counts as light, but the editor's dark #3b3645 edit
        // colour still gets a light shadow, so the two shadows differ.
        const QColor light(255, 255, 255, 84);
        const QColor dark(0, 0, 0, 84);
        QTest::newRow("dark text") << "label" << QGradientStops() << QColor(Qt::black) << light << light;
        QTest::newRow("light text") << "title" << QGradientStops() << QColor(Qt::white) << dark << dark;
        QTest::newRow("light gradient over a dark colour")
            << "label" << QGradientStops{{0.0, QColor("#ffffff")}, {1.0, QColor("#d6d6d6")}} << QColor("#3b3645")
            << dark << light;
    }

    void shadowsSetTheTextOff()
    {
        QFETCH(QString, controlId);
        QFETCH(QGradientStops, gradient);
        QFETCH(QColor, editText);
        QFETCH(QColor, shadow);
        QFETCH(QColor, editorShadow);
        TextLabel label("Hall", nullptr);
        label.setControlId(controlId);
        label.setForeGradientStops(gradient);
        label.setEditFontColor(editText);
        label.setHasDropShadow(true);
        // The label sets one effect on itself and one on its editor's proxy widget; qobject_cast
        // gives null for any other effect type, which the QVERIFY catches before the colours are
        // read.
        const auto* textShadow = qobject_cast<QGraphicsDropShadowEffect*>(label.graphicsEffect());
        const auto* editShadow = qobject_cast<QGraphicsDropShadowEffect*>(label.editor()->proxy()->graphicsEffect());
        QVERIFY(textShadow && editShadow);
        QCOMPARE(textShadow->color(), shadow);
        QCOMPARE(editShadow->color(), editorShadow);
    }

    void positionPercentageIsClamped_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        // Stored positions stay within [-1, 0]: 0.5 clamps to 0, -2 clamps to -1, and -0.25 is
        // kept as given.
        QTest::newRow("above the start") << 0.5 << 0.0;
        QTest::newRow("below the end") << -2.0 << -1.0;
        QTest::newRow("inside") << -0.25 << -0.25;
    }

    void positionPercentageIsClamped()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        TextLabel label("Hall", nullptr);
        label.setTextPositionPercentage(value);
        QCOMPARE(label.textPositionPercentage(), stored);
    }

    void elidedAtRestScrollingWhileHovered()
    {
        TextLabel label(LONG_TEXT, nullptr);
        label.setTextBounds(QRectF(10, 10, 80, 20));
        // At rest the shortened text ends in the horizontal ellipsis U+2026.
        QVERIFY(label.displayedText().endsWith(QChar(0x2026)));
        QVERIFY(label.requiresTextScrolling());
        // Scrolling is needed but not wanted until the pointer hovers.
        QVERIFY(!label.shouldScrollText());
        // One scroll cycle covers the full text width plus the buffer gap; the duration grows
        // linearly with that width, scaled by TEXT_SCROLLING_SLOWNESS.
        const int period = qRound(label.textRect().width() + TextLabel::BUFFER_PIXELS_COUNT);
        QCOMPARE(label.scrollAnimationDuration(), qRound(TextLabel::TEXT_SCROLLING_SLOWNESS * (label.textRect().width() + 16)));
        // textRect holds the whole text's width, not the elided one, so a cycle is longer than the
        // 80-pixel bounds.
        QVERIFY(period > 80);

        // Hover enter at a point inside the bounds starts the marquee; hover leave, even far
        // outside, stops it.
        hover(label, QEvent::GraphicsSceneHoverEnter, QPointF(50, 20));
        QVERIFY(label.shouldScrollText());
        QVERIFY(label.isScrollAnimationRunning());
        hover(label, QEvent::GraphicsSceneHoverLeave, QPointF(200, 200));
        QVERIFY(!label.isScrollAnimationRunning());
    }

    void marqueeDirectionFollowsTheLayout_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("shift");
        // With left-to-right layout the text travels left, so a pixel at x before shows at x - 10
        // after 10 pixels of travel; right-to-left mirrors it.
        QTest::newRow("left to right moves left") << int(Qt::LeftToRight) << -10;
        QTest::newRow("right to left moves right") << int(Qt::RightToLeft) << 10;
    }

    void marqueeDirectionFollowsTheLayout()
    {
        QFETCH(int, direction);
        QFETCH(int, shift);
        // The layout direction is application-wide, so it is set before the label is built and put
        // back right after painting, before any check that could end the test early.
        QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        TextLabel label(LONG_TEXT, nullptr);
        label.setMode(TextLabel::SingleLineAutoScroll);
        label.setTextBounds(QRectF(0, 0, 120, 20));
        label.startScrollAnimation(false);
        const qreal period = label.textRect().width() + TextLabel::BUFFER_PIXELS_COUNT;
        // Sets the scroll position and paints a 120 by 20 image of the label.
        const auto paintAt = [&label](qreal percentage) {
            label.setTextPositionPercentage(percentage);
            return ControlsTheme::paintItem(&label, QSize(120, 20));
        };
        const QImage before = paintAt(-0.2);
        // The percentage is a fraction of one cycle, so subtracting 10 / period moves the text by
        // 10 pixels; with a 300-pixel period, -0.2 becomes about -0.2333.
        const QImage after = paintAt(-0.2 - 10.0 / period);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        int differences = 0;
        for (int y = 0; y < 20; ++y) {
            // Columns 20 to 99 keep x + shift inside the 120-pixel image for shifts of ±10; fewer
            // than 20 of the 1,600 compared pixels may differ in alpha.
            for (int x = 20; x < 100; ++x)
                differences += qAlpha(after.pixel(x + shift, y)) != qAlpha(before.pixel(x, y)) ? 1 : 0;
        }
        QVERIFY2(differences < 20, qPrintable(QString::number(differences)));
    }

    void fittingTextNeverScrolls_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("hover scroll") << int(TextLabel::SingleLineHoverScroll);
        QTest::newRow("elided hover scroll") << int(TextLabel::SingleLineElidedHoverScroll);
    }

    // "Hi" fits in 200 pixels, so in both hover modes a hover neither scrolls nor elides it.
    void fittingTextNeverScrolls()
    {
        QFETCH(int, mode);
        TextLabel label("Hi", nullptr);
        label.setMode(mode);
        label.setTextBounds(QRectF(0, 0, 200, 20));
        hover(label, QEvent::GraphicsSceneHoverEnter, QPointF(50, 10));
        QVERIFY(!label.shouldScrollText());
        QVERIFY(!label.isScrollAnimationRunning());
        QCOMPARE(label.displayedText(), QString("Hi"));
    }

    // A name is measured as it is drawn, '&' included: one that fits is
    // shown whole, one a character too wide is shortened.
    void ampersandsAreMeasuredAsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Kitchen";
        QTest::newRow("one") << "Salt & Pepper";
        QTest::newRow("inside a word") << "R&D lab";
        QTest::newRow("doubled") << "Tom && Jerry";
        QTest::newRow("at the start") << "&Hall";
        QTest::newRow("at the end") << "Hall&";
        QTest::newRow("only ampersands") << "&&&";
    }

    void ampersandsAreMeasuredAsDrawn()
    {
        QFETCH(QString, text);
        TextLabel label(text, nullptr);
        label.setMode(TextLabel::SingleLineElided);
        const QFontMetricsF metrics(label.font());
        // QFontMetricsF measures '&' as an ordinary glyph, the way the label draws it, with no
        // mnemonic handling.
        const qreal drawn = metrics.horizontalAdvance(text);
        // Rounding the width up leaves the text room to fit; textRect may be at most one pixel
        // narrower than the measured advance.
        label.setTextBounds(QRectF(0, 0, std::ceil(drawn), 20));
        QCOMPARE(label.displayedText(), text);
        QVERIFY2(label.textRect().width() >= drawn - 1, qPrintable(QString::number(label.textRect().width())));

        // Taking one ampersand's advance off, rounded down, leaves each row just too narrow, so
        // the displayed text must change; for "&&&" the bounds hold about two ampersands.
        label.setTextBounds(QRectF(0, 0, std::floor(drawn - metrics.horizontalAdvance(QLatin1Char('&'))), 20));
        QVERIFY2(label.displayedText() != text, qPrintable(label.displayedText()));
    }

    void multiLineMeasuresAmpersands()
    {
        TextLabel label("Salt & Pepper", nullptr);
        label.setMode(TextLabel::MultiLineAligned);
        label.setTextBounds(QRectF(0, 0, 400, 40));
        const qreal drawn = QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("Salt & Pepper"));
        // In multi-line mode the text rectangle must be at least as wide as the drawn advance
        // rounded down.
        QVERIFY2(label.textRect().width() >= std::floor(drawn), qPrintable(QString::number(label.textRect().width())));
    }

    void autoScrollNotifiesEverySecond()
    {
        TextLabel label("Hi", nullptr);
        label.setTextBounds(QRectF(0, 0, 200, 20));
        // The spy exists before the mode change, so a notice sent as the animation starts is not
        // missed.
        QSignalSpy notices(&label, &TextLabel::textIsScrolling);
        // Auto-scroll runs even though "Hi" fits, unlike the hover modes above; QTRY_COMPARE spins
        // the event loop until one notice arrives or 1.5 seconds pass.
        label.setMode(TextLabel::SingleLineAutoScroll);
        QVERIFY(label.isScrollAnimationRunning());
        QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 1, 1500);
        // Leaving auto-scroll for a clipped mode stops the animation.
        label.setMode(TextLabel::SingleLineClipped);
        QVERIFY(!label.isScrollAnimationRunning());
    }

    void modeChangeClearsHeightFit()
    {
        TextLabel label("Hall", nullptr);
        label.setTextHeightFitsToBoundsHeight(true);
        // Any mode change turns height fitting off.
        label.setMode(TextLabel::SingleLineElided);
        QVERIFY(!label.textHeightFitsToBoundsHeight());
        // 42 names no mode; it is ignored and the previous mode stays.
        label.setMode(42);
        QCOMPARE(label.mode(), TextLabel::SingleLineElided);
    }

    void multiLineAnchoring_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("outerAlignment");
        QTest::addColumn<QString>("anchor");
        // Aligned mode with top-left outer alignment pins the laid-out bounds to the top-left of
        // (100, 100, 40, 40); centred mode keeps their centre within a pixel of (120, 120), that
        // rectangle's centre.
        QTest::newRow("aligned top left") << int(TextLabel::MultiLineAligned) << int(Qt::AlignLeft | Qt::AlignTop) << "topLeft";
        QTest::newRow("centred") << int(TextLabel::MultiLineCentred) << int(Qt::AlignHCenter | Qt::AlignVCenter) << "centre";
    }

    void multiLineAnchoring()
    {
        QFETCH(int, mode);
        QFETCH(int, outerAlignment);
        QFETCH(QString, anchor);
        TextLabel label("First line\nSecond line", nullptr);
        label.setMode(mode);
        label.setOuterAlignment(Qt::Alignment(outerAlignment));
        label.setTextBounds(QRectF(100, 100, 40, 40));
        const QRectF bounds = label.scaledBounds();
        if (anchor == "topLeft")
            QCOMPARE(bounds.topLeft(), QPointF(100, 100));
        else
            QVERIFY(QLineF(bounds.center(), QPointF(120, 120)).length() < 1.0);
        // Two lines make the bounds taller than 20 pixels whichever the anchor.
        QVERIFY(bounds.height() > 20);
    }

    void commitEmitsEditEndedBeforeTextChanged()
    {
        QGraphicsScene scene;
        TextLabel* label = addEditableLabel(scene, "Hall");
        QStringList order;
        // Both lambdas append to one list, so the comparison below checks the order the signals
        // fire in, not just that both fired; the test object is the connections' context.
        connect(label, &TextLabel::editEnded, this, [&order] { order << "editEnded"; });
        connect(label, &TextLabel::textChanged, this, [&order](const QString& text) { order << "textChanged:" + text; });
        QSignalSpy started(label, &TextLabel::editStarted);

        doubleClick(*label, QPointF(50, 10));
        QCOMPARE(started.count(), 1);
        QVERIFY(label->isInEditState());
        // The new text is set on the editor only; it reaches the label when the press outside
        // commits it.
        label->editor()->setText("Kitchen");
        sendScenePress(scene, QPointF(300, 300));

        QVERIFY(!label->isInEditState());
        QCOMPARE(label->text(), QString("Kitchen"));
        QCOMPARE(order, QStringList({"editEnded", "textChanged:Kitchen"}));
    }

    void pressInsideTheEditorKeepsEditing()
    {
        QGraphicsScene scene;
        TextLabel* label = addEditableLabel(scene, "Hall");
        doubleClick(*label, QPointF(50, 10));
        // A press at the same point as the double click lands on the editor and does not end the
        // edit.
        sendScenePress(scene, QPointF(50, 10));
        QVERIFY(label->isInEditState());
    }

    void escapeCancelsTheEdit()
    {
        QGraphicsScene scene;
        TextLabel* label = addEditableLabel(scene, "Hall");
        QSignalSpy ended(label, &TextLabel::editEnded);
        QSignalSpy changed(label, &TextLabel::textChanged);
        doubleClick(*label, QPointF(50, 10));
        // Keys go straight to the editor widget; after Escape both the label and the editor show
        // the old text, editEnded fires once and textChanged never.
        QTest::keyClicks(label->editor(), "way");
        QTest::keyClick(label->editor(), Qt::Key_Escape);
        QVERIFY(!label->isInEditState());
        QCOMPARE(label->text(), QString("Hall"));
        QCOMPARE(label->editor()->text(), QString("Hall"));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void pressOutsideCommitsEvenAnEmptyText()
    {
        QGraphicsScene scene;
        TextLabel* label = addEditableLabel(scene, "Hall");
        doubleClick(*label, QPointF(50, 10));
        // An empty editor is committed like any other text; the label's text becomes empty.
        label->editor()->clear();
        sendScenePress(scene, QPointF(300, 300));
        QCOMPARE(label->text(), QString());
    }

    void rejectedTextKeepsEditing()
    {
        QGraphicsScene scene;
        TextLabel* label = addEditableLabel(scene, "abc");
        QRegularExpressionValidator lowerCase(QRegularExpression("[a-z]+"));
        // The validator rejects the upper-case text below, so the press outside does not commit;
        // editing goes on and the label keeps "abc".
        label->setValidator(&lowerCase);
        doubleClick(*label, QPointF(50, 10));
        label->editor()->setText("ABC");
        sendScenePress(scene, QPointF(300, 300));
        QVERIFY(label->isInEditState());
        QCOMPARE(label->text(), QString("abc"));
    }

    void notEditableNeverEntersEditState()
    {
        TextLabel label("Hall", nullptr);
        QSignalSpy changed(&label, &TextLabel::isInEditModeChanged);
        // A label that is not editable ignores the request and emits no isInEditModeChanged.
        label.setIsInEditState(true);
        QVERIFY(!label.isInEditState());
        QCOMPARE(changed.count(), 0);
    }

    void validatorReplacesRejectedText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // setValidator checks the current text: rejected text becomes empty when the validator
        // accepts an empty string ("[a-z]*"), and stays as it was when it rejects that too
        // ("[a-z]+"); accepted text is kept.
        QTest::newRow("empty text accepted") << "[a-z]*" << "ABC" << "";
        QTest::newRow("empty text rejected too") << "[a-z]+" << "ABC" << "ABC";
        QTest::newRow("text accepted") << "[a-z]+" << "abc" << "abc";
    }

    void validatorReplacesRejectedText()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, result);
        TextLabel label(text, nullptr);
        QRegularExpressionValidator validator{QRegularExpression(pattern)};
        label.setValidator(&validator);
        QCOMPARE(label.text(), result);
    }

    // A fitted text takes the height of its bounds unless it would then be
    // wider than they are.
    void heightFitAlsoFitsTheWidth()
    {
        // "12" in 200 by 20 bounds keeps the bounds' height; the long text in 60 pixels must
        // shrink below it.
        TextLabel shortText("12", nullptr);
        shortText.setTextHeightFitsToBoundsHeight(true);
        shortText.setTextBounds(QRectF(0, 0, 200, 20));
        TextLabel longText("EUR/kWh and more", nullptr);
        longText.setTextHeightFitsToBoundsHeight(true);
        longText.setTextBounds(QRectF(0, 0, 60, 20));
        QVERIFY(longText.font().pixelSize() < shortText.font().pixelSize());
        // Either the shrunk text fits the 60 pixels or its font has reached pixel size 9, the one
        // case where it may stay wider.
        QVERIFY(QFontMetricsF(longText.font()).horizontalAdvance(longText.text()) <= 60.0
                || longText.font().pixelSize() == 9);
    }

    // A label inside a clipping parent (a scroll area's content) paints
    // within that clip, not over it.
    void paintingStaysInsideAClippingParent()
    {
        QGraphicsScene scene;
        auto* clip = new QGraphicsRectItem(0, 0, 100, 10);
        // With no pen the rectangle item paints nothing itself, so any opaque pixel must come from
        // the label.
        clip->setPen(Qt::NoPen);
        // Children are clipped to this 100 by 10 rectangle, while the label's bounds run 40 pixels
        // down.
        clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
        scene.addItem(clip);
        auto* label = new TextLabel("Clipped", nullptr);
        label->setParentItem(clip);
        label->setTextBounds(QRectF(0, 0, 100, 40));
        QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(0, 0, 100, 40));
        painter.end();
        // Every row from 11 to the bottom lies outside the clip and must stay fully transparent.
        for (int y = 11; y < 40; ++y) {
            for (int x = 0; x < 100; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        }
    }
};

// QTEST_MAIN builds the application object and runs each private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_TextLabel)
#include "tst_textlabel.moc"
