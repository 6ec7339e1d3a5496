/*
 * Tests SvgSliderControl: how values snap to a grid of steps within bounds, how degenerate bounds
 * stay defined, how invalid steps are skipped, how the value text is formatted per locale, and how
 * presses, drags and releases on the track and thumb change the value and emit valueChanged. Each
 * test builds a slider from the theme's SLIDER renderer. initTestCase loads the Talvera theme, and
 * tests that switch themes switch back at their end so later tests see the same theme. trackPoint
 * gives scene positions along the track, and text reads the label the slider currently shows.
 */
#include "controls/SvgButton.h"
#include "controls/SvgElement.h"
#include "gestures/EventConsumer.h"
#include "models/NavigationIcon.h"
#include "slider/SvgSliderControl.h"
#include "theme/ThemeProvider.h"

#include "LogCapture.h"

#include "SceneTestHelpers.h"

#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Corvane::Gadgets;
using Models::NavigationIcon;

namespace {

using SceneTestHelpers::useTheme;
using SceneTestHelpers::mouseEvent;

// A point on the track at a share of its length, in scene coordinates.
QPointF trackPoint(const SvgSliderControl& slider, qreal share)
{
    // Uses the filled track's scaled bounds, so share 0 is its left edge and 1 its right edge, at
    // the track's vertical centre. mapToScene makes the point usable in scene mouse events even
    // when the slider has an offset.
    const QRectF track = slider.filledTrack()->scaledBounds();
    return slider.mapToScene(QPointF(track.x() + share * track.width(), track.center().y()));
}

QString text(const SvgSliderControl& slider)
{
    return slider.textItem()->text();
}

} // namespace

class tst_SvgSliderControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void defaults();
    void snapsToTheGrid_data();
    void snapsToTheGrid();
    void stepsCount_data();
    void stepsCount();
    void degenerateDataStaysDefined_data();
    void degenerateDataStaysDefined();
    void skipsInvalidSteps_data();
    void skipsInvalidSteps();
    void valueText_data();
    void valueText();
    void precisionOutOfRangeIsRefused();
    void pressOnTrackReportsAtOnce_data();
    void pressOnTrackReportsAtOnce();
    void dragReportsOnceAtRelease();
    void hiddenImageTakesNoPress();
    void trackAndThumbFollowTheValue();
    void themeFontAndColours_data();
    void themeFontAndColours();
    void boundsAndTextPlace();
    void hiddenSliderShowsItsLastTextWhenShown_data();
    void hiddenSliderShowsItsLastTextWhenShown();
};

// Talvera is the theme every test assumes. Tests that load another theme load this one again
// before returning.
void tst_SvgSliderControl::initTestCase()
{
    useTheme(QStringLiteral(":/TalveraTheme"));
}

void tst_SvgSliderControl::cleanupTestCase()
{
    // Clears the loaded theme data after the last test.
    ThemeProvider::clear();
}

void tst_SvgSliderControl::defaults()
{
    // A fresh slider spans 0 to 100 in steps of 1, counting both ends as steps, hence 101. It
    // shows its value as a percentage.
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    QCOMPARE(slider.value(), 0.0);
    QCOMPARE(slider.minValue(), 0.0);
    QCOMPARE(slider.maxValue(), 100.0);
    QCOMPARE(slider.valueStep(), 1.0);
    QCOMPARE(slider.stepsCount(), 101);
    QCOMPARE(slider.controlId(), QString("slider"));
    QCOMPARE(text(slider), QString("0%"));
}

void tst_SvgSliderControl::snapsToTheGrid_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("request");
    QTest::addColumn<double>("value");

    // Requests snap to minimum + n * step with the nearest n. For example, 0.26 / 0.5 = 0.52 gives
    // n = 1 and so 0.5; a tie at 2.5 rounds up to 3; on the 5-based grid, (17.4 - 5) / 5 = 2.48
    // gives n = 2 and so 15.
    QTest::newRow("half steps") << 0.0 << 10.0 << 0.5 << 0.26 << 0.5;
    QTest::newRow("half rounds up") << 0.0 << 10.0 << 1.0 << 2.5 << 3.0;
    QTest::newRow("offset grid") << 5.0 << 30.0 << 5.0 << 17.4 << 15.0;
    // With step 3 the grid is 0, 3, 6, 9, so a request of exactly the maximum 10 lands on 9, since
    // 10 / 3 = 3.33 rounds to 3.
    QTest::newRow("maximum off the grid") << 0.0 << 10.0 << 3.0 << 10.0 << 9.0;
    // Requests outside the range, or NaN, leave the starting value of 12 unchanged.
    QTest::newRow("below the range is ignored") << 10.0 << 20.0 << 1.0 << 9.0 << 12.0;
    QTest::newRow("above the range is ignored") << 10.0 << 20.0 << 1.0 << 20.5 << 12.0;
    QTest::newRow("not a number is ignored") << 0.0 << 100.0 << 1.0 << double(NAN) << 12.0;
    // The computed sum may differ from 0.3 by a floating-point error, yet it must still snap to
    // the maximum.
    QTest::newRow("maximum after a rounding error") << 0.1 << 0.3 << 0.1 << 0.1 + 1.0 * (0.3 - 0.1) << 0.3;
}

void tst_SvgSliderControl::snapsToTheGrid()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, request);
    QFETCH(double, value);

    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    slider.setValueBounds(minimum, maximum, step);
    // Gives a known start of 12, or the minimum where that is larger, so ignored requests can be
    // seen to leave it.
    slider.setValue(std::max(minimum, 12.0));
    // The spy starts after setup, so it sees only the request.
    QSignalSpy changes(&slider, &SvgSliderControl::valueChanged);
    slider.setValue(request);
    // The 1e-9 tolerance absorbs floating-point error in the computed grid value.
    QVERIFY(std::abs(slider.value() - value) < 1e-9);
    // setValue emits no valueChanged in any row, even where the value moves. In this file the
    // signal appears only after presses and drag releases.
    QCOMPARE(changes.size(), 0);
}

void tst_SvgSliderControl::stepsCount_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");

    // Counts grid points from minimum to maximum: 0 to 10 by 3 holds 0, 3, 6 and 9, so 4, and 10
    // is not a step. An empty range still has its single point, an inverted one has none, and a
    // zero or negative step leaves only the minimum.
    QTest::newRow("default") << 0.0 << 100.0 << 1.0 << 101;
    QTest::newRow("partial last step") << 0.0 << 10.0 << 3.0 << 4;
    QTest::newRow("empty range") << 0.0 << 0.0 << 1.0 << 1;
    QTest::newRow("inverted range") << 10.0 << 0.0 << 1.0 << 0;
    QTest::newRow("zero step") << 0.0 << 100.0 << 0.0 << 1;
    QTest::newRow("negative step") << 0.0 << 100.0 << -5.0 << 1;
    // 1e12 / 1e-12 would be 1e24 steps, more than an int holds, so the count saturates at INT_MAX.
    QTest::newRow("tiny step") << 0.0 << 1e12 << 1e-12 << std::numeric_limits<int>::max();
}

void tst_SvgSliderControl::stepsCount()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, count);

    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    slider.setValueBounds(minimum, maximum, step);
    QCOMPARE(slider.stepsCount(), count);
    // Step 0 is valid exactly when there is at least one step, and -1 never is.
    QCOMPARE(slider.isValidStep(0), count > 0);
    QVERIFY(!slider.isValidStep(-1));
}

// An icon without slider data hands the slider the bounds 0, 0, 0; a zero
// step or an inverted range come from the caller's data as well.
void tst_SvgSliderControl::degenerateDataStaysDefined_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("request");
    QTest::addColumn<double>("value");

    const NavigationIcon withoutData;
    // The bounds come from a default NavigationIcon, so this row tracks that class's own defaults.
    QTest::newRow("icon without slider data")
        << withoutData.minValue() << withoutData.maxValue() << withoutData.valueStep() << 0.0 << 0.0;
    // With a zero step the only value is the minimum, so a request of 50 still gives 20.
    QTest::newRow("zero step keeps the minimum") << 20.0 << 80.0 << 0.0 << 50.0 << 20.0;
    QTest::newRow("empty range with a step") << 5.0 << 5.0 << 1.0 << 5.0 << 5.0;
    // In an inverted range requests are ignored and the value stays at 0.
    QTest::newRow("inverted range ignores values") << 10.0 << 0.0 << 1.0 << 5.0 << 0.0;
}

void tst_SvgSliderControl::degenerateDataStaysDefined()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, request);
    QFETCH(double, value);

    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    slider.setValueBounds(minimum, maximum, step);
    slider.setValue(request);
    // In every row the slider reports percent 0 and step 0, and next and previous equal the
    // current value. The stepping and percent setters that follow change nothing.
    QCOMPARE(slider.value(), value);
    QCOMPARE(slider.percent(), 0.0);
    QCOMPARE(slider.step(), 0);
    QCOMPARE(slider.nextValue(), slider.value());
    QCOMPARE(slider.previousValue(), slider.value());
    slider.setNextValue();
    slider.setPercent(0.7);
    slider.setStep(1);
    QCOMPARE(slider.value(), value);

    // Geometry must stay finite, with the thumb centred on the track's start.
    const QRectF thumb = slider.thumb()->scaledBounds();
    QVERIFY(std::isfinite(thumb.x()));
    const QRectF track = slider.filledTrack()->scaledBounds();
    QCOMPARE(thumb.center().x(), track.x());
    // The filled clip is expected to be 1% of the track width, rounded, rather than zero.
    QCOMPARE(slider.filledTrack()->paintClipRegion().boundingRect().width(), qRound(0.01 * track.width()));
    // The label must never show a NaN.
    QVERIFY(!text(slider).contains("nan", Qt::CaseInsensitive));

    // A press on the track stays defined too.
    Gestures::EventConsumer consumer;
    auto press = mouseEvent(QEvent::GraphicsSceneMousePress, trackPoint(slider, 0.5));
    slider.handleMousePress(press.get(), consumer);
    QCOMPARE(slider.value(), value);
}

void tst_SvgSliderControl::skipsInvalidSteps_data()
{
    QTest::addColumn<QSet<int>>("invalid");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<int>("expected");

    // With bounds 0 to 50 by 5 there are steps 0 to 10. Next from 0 skips invalid 1 and 2 and
    // lands on 3; previous from 3 lands on 0.
    QTest::newRow("next skips two") << QSet<int>{1, 2} << 0 << true << 3;
    QTest::newRow("previous skips two") << QSet<int>{1, 2} << 3 << false << 0;
    // When no valid step lies in the chosen direction, the step stays put: 1 stays 1 because 0 is
    // invalid, and 9 stays 9 because 10 is invalid.
    QTest::newRow("invalid first step") << QSet<int>{0} << 1 << false << 1;
    QTest::newRow("invalid last step") << QSet<int>{10} << 9 << true << 9;
    QTest::newRow("at the end") << QSet<int>{} << 10 << true << 10;
    QTest::newRow("at the start") << QSet<int>{} << 0 << false << 0;
}

void tst_SvgSliderControl::skipsInvalidSteps()
{
    QFETCH(QSet<int>, invalid);
    QFETCH(int, start);
    QFETCH(bool, forwards);
    QFETCH(int, expected);

    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    slider.setValueBounds(0, 50, 5);
    slider.setStep(start);
    QCOMPARE(slider.step(), start);
    // Marking steps invalid leaves the current step alone; no row marks its own start invalid.
    slider.setInvalidValueSteps(invalid);
    QCOMPARE(slider.step(), start);
    forwards ? slider.setNextValue() : slider.setPreviousValue();
    QCOMPARE(slider.step(), expected);
    // Values follow steps on the grid: step n is value n * 5.
    QCOMPARE(slider.value(), expected * 5.0);

    // An invalid step is never taken directly either.
    for (int step : invalid) {
        slider.setStep(step);
        slider.setValue(step * 5.0);
        QCOMPARE(slider.step(), expected);
    }
}

void tst_SvgSliderControl::valueText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    // %1 in the format is replaced by the number, and an empty format yields empty text. Precision
    // -1 writes the shortest form with up to six significant digits, so 1234567 becomes
    // 1.23457e+06; a precision n gives n decimals.
    QTest::newRow("shortest form") << c << "%1%" << -1 << 12.5 << "12.5%";
    QTest::newRow("two decimals") << c << "%1%" << 2 << 12.5 << "12.50%";
    QTest::newRow("no decimals") << c << "%1%" << 0 << 12.0 << "12%";
    QTest::newRow("six significant digits") << c << "%1" << -1 << 1234567.0 << "1.23457e+06";
    QTest::newRow("unit after the number") << c << "%1 \u00B0C" << 1 << 21.0 << "21.0 \u00B0C";
    QTest::newRow("empty format") << c << "" << -1 << 12.5 << "";
    // The default locale chooses separators and digits. German uses a decimal comma and a dot to
    // group thousands; the Arabic row expects that locale's own digits and decimal separator.
    QTest::newRow("German, shortest form") << german << "%1 kW" << -1 << 2.5 << "2,5 kW";
    QTest::newRow("German, two decimals") << german << "%1 kW" << 2 << 1234.5 << "1.234,50 kW";
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "%1%" << -1 << 12.5
                                   << QString::fromUtf8("\u0661\u0662\u066b\u0665%");
}

void tst_SvgSliderControl::valueText()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(int, precision);
    QFETCH(double, value);
    QFETCH(QString, text);

    // The default locale is process-wide. The scope guard restores C on every exit, including a
    // failed QCOMPARE that returns early, so other tests keep C formatting.
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    // A range up to 2e6 in half steps holds every row's value exactly, so no value is snapped
    // before formatting.
    slider.setValueBounds(0, 2e6, 0.5);
    slider.setValue(value);
    slider.setValueFormat(format);
    slider.setValuePrecision(precision);
    // ::text names the helper, because the fetched QString text hides it here.
    QCOMPARE(::text(slider), text);
}

void tst_SvgSliderControl::precisionOutOfRangeIsRefused()
{
    LogCapture log;
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    slider.setValue(12.0);
    // Precisions 8 and -7 are refused with a logged warning and leave the default -1 in place.
    // Precision 2 is accepted and then gives two decimals.
    slider.setValuePrecision(8);
    QCOMPARE(slider.valuePrecision(), -1);
    QVERIFY(log.contains("Precision out of range"));
    slider.setValuePrecision(-7);
    QCOMPARE(slider.valuePrecision(), -1);
    slider.setValuePrecision(2);
    QCOMPARE(slider.valuePrecision(), 2);
    QCOMPARE(text(slider), QString("12.00%"));
}

void tst_SvgSliderControl::pressOnTrackReportsAtOnce_data()
{
    QTest::addColumn<QString>("folder");
    // The track press is run once under each theme's geometry.
    QTest::newRow("Corvane") << ":/CorvaneTheme";
    QTest::newRow("Talvera") << ":/TalveraTheme";
}

void tst_SvgSliderControl::pressOnTrackReportsAtOnce()
{
    QFETCH(QString, folder);
    useTheme(folder);
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    // An offset makes item and scene coordinates differ, which exercises trackPoint's mapping.
    slider.setOffset(QPointF(30, 40));
    QSignalSpy changes(&slider, &SvgSliderControl::valueChanged);

    Gestures::EventConsumer consumer;
    auto press = mouseEvent(QEvent::GraphicsSceneMousePress, trackPoint(slider, 0.75));
    // A press on the track jumps the value there and reports at once, with the slider itself as
    // consumer. 75% of 0 to 100 lands between 70 and 80, and on a whole number because the step is
    // 1.
    slider.handleMousePress(press.get(), consumer);
    QCOMPARE(changes.size(), 1);
    QVERIFY(press->isAccepted());
    QVERIFY(consumer.consumer() == static_cast<SvgControl*>(&slider));
    QVERIFY2(slider.value() > 70 && slider.value() < 80, qPrintable(QString::number(slider.value())));
    QCOMPARE(slider.value(), std::round(slider.value()));

    // A press on the thumb starts a drag and reports nothing yet.
    Gestures::EventConsumer thumbConsumer;
    const QPointF thumbCentre = slider.mapToScene(slider.thumb()->scaledBounds().center());
    auto onThumb = mouseEvent(QEvent::GraphicsSceneMousePress, thumbCentre);
    // A press on the thumb hands the gesture to the thumb and leaves the value and the signal
    // count unchanged.
    slider.handleMousePress(onThumb.get(), thumbConsumer);
    QVERIFY(thumbConsumer.consumer() == static_cast<SvgControl*>(slider.thumb()));
    QCOMPARE(changes.size(), 1);

    // Outside the track nothing happens.
    Gestures::EventConsumer outsideConsumer;
    const double before = slider.value();
    // (-50, -50) in slider coordinates lies outside the track, so no consumer is set and the value
    // stays.
    auto outside = mouseEvent(QEvent::GraphicsSceneMousePress, slider.mapToScene(QPointF(-50, -50)));
    slider.handleMousePress(outside.get(), outsideConsumer);
    QVERIFY(!outsideConsumer.consumer());
    QCOMPARE(slider.value(), before);
    QCOMPARE(changes.size(), 1);
    // Switches back to the theme every other test assumes.
    useTheme(QStringLiteral(":/TalveraTheme"));
}

void tst_SvgSliderControl::dragReportsOnceAtRelease()
{
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    slider.setValue(20);
    QSignalSpy changes(&slider, &SvgSliderControl::valueChanged);

    Gestures::EventConsumer consumer;
    const QPointF start = slider.mapToScene(slider.thumb()->scaledBounds().center());
    auto press = mouseEvent(QEvent::GraphicsSceneMousePress, start);
    slider.handleMousePress(press.get(), consumer);
    QVERIFY(consumer.consumer() == static_cast<SvgControl*>(slider.thumb()));
    // The consumer pointer from the press identifies the drag in the move and release calls that
    // follow.
    void* pressConsumer = consumer.consumer();

    // Each move passes the press start and the thumb as consumer. The value follows the pointer
    // and passes 85 at 90% of the track, while no valueChanged is emitted yet.
    for (qreal share : {0.4, 0.6, 0.9}) {
        auto move = mouseEvent(QEvent::GraphicsSceneMouseMove, trackPoint(slider, share));
        slider.handleMousePressAndMove(start, move.get(), pressConsumer);
    }
    QVERIFY(slider.value() > 85);
    QCOMPARE(changes.size(), 0);
    auto release = mouseEvent(QEvent::GraphicsSceneMouseRelease, trackPoint(slider, 0.9));
    // The release reports the drag's end value once.
    slider.handleMouseRelease(release.get(), pressConsumer);
    QCOMPARE(changes.size(), 1);

    // A drag that ends where it began still reports once.
    const QPointF again = slider.mapToScene(slider.thumb()->scaledBounds().center());
    auto move = mouseEvent(QEvent::GraphicsSceneMouseMove, again);
    slider.handleMousePressAndMove(again, move.get(), pressConsumer);
    slider.handleMouseRelease(release.get(), pressConsumer);
    QCOMPARE(changes.size(), 2);
    slider.handleMouseRelease(release.get(), pressConsumer);
    QCOMPARE(changes.size(), 2);
}

void tst_SvgSliderControl::hiddenImageTakesNoPress()
{
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    // Hiding the image hides the thumb, and a press on the track then neither moves the value nor
    // emits.
    slider.setImageVisible(false);
    QVERIFY(!slider.thumb()->isVisible());
    QSignalSpy changes(&slider, &SvgSliderControl::valueChanged);
    Gestures::EventConsumer consumer;
    auto press = mouseEvent(QEvent::GraphicsSceneMousePress, trackPoint(slider, 0.5));
    slider.handleMousePress(press.get(), consumer);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(slider.value(), 0.0);

    // The value text still follows the value.
    slider.setValue(40);
    QCOMPARE(text(slider), QString("40%"));
    slider.setImageVisible(true);
    QVERIFY(slider.thumb()->isVisible());
    const QRectF track = slider.filledTrack()->scaledBounds();
    QCOMPARE(slider.filledTrack()->paintClipRegion().boundingRect().width(), qRound(0.4 * track.width()));
}

void tst_SvgSliderControl::trackAndThumbFollowTheValue()
{
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    // Track bounds and thumb size are read once at value 0 and compared after every change.
    const QRectF track = slider.filledTrack()->scaledBounds();
    const QSizeF thumbSize = slider.thumb()->scaledBounds().size();

    slider.setValue(50);
    // The fill is a clip of the filled track starting at its origin: half its width at 50, at its
    // full height.
    QCOMPARE(slider.filledTrack()->paintClipRegion().boundingRect(),
             QRect(0, 0, qRound(0.5 * track.width()), qRound(track.height())));
    const qreal middle = slider.thumb()->scaledBounds().center().x();
    // In this theme the thumb centre moves 120 units from value 0 to 100: 60 at 50, 120 at 100 and
    // 30 at 25, while its size stays the same.
    QVERIFY(std::abs(middle - (track.x() + 60.0)) < 0.01);

    slider.setValue(100);
    QVERIFY(std::abs(slider.thumb()->scaledBounds().center().x() - (track.x() + 120.0)) < 0.01);
    QCOMPARE(slider.thumb()->scaledBounds().size(), thumbSize);
    QVERIFY(slider.filledTrack()->isVisible());

    // Refreshing the theme data keeps the thumb at the value.
    slider.setValue(25);
    // Reloading the theme data must lay out the thumb, fill and label again from the current value
    // of 25 rather than resetting them.
    slider.updateCachedData();
    QVERIFY(std::abs(slider.thumb()->scaledBounds().center().x() - (track.x() + 30.0)) < 0.01);
    QCOMPARE(slider.filledTrack()->paintClipRegion().boundingRect().width(), qRound(0.25 * track.width()));
    QCOMPARE(text(slider), QString("25%"));
}

void tst_SvgSliderControl::themeFontAndColours_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("backing");

    // Light text on a dark plate, dark text on a light one.
    QTest::newRow("Corvane") << ":/CorvaneTheme" << QColor(0xD6, 0xD6, 0xD6) << QColor(0x0B, 0x24, 0x56);
    QTest::newRow("Talvera") << ":/TalveraTheme" << QColor(0x7A, 0x3D, 0xB0) << QColor(0xFB, 0xFA, 0xFD);
}

// The value lies on a plate of the theme's colour that holds the whole text
// and lies behind it.
void tst_SvgSliderControl::themeFontAndColours()
{
    QFETCH(QString, folder);
    QFETCH(QColor, colour);
    QFETCH(QColor, backing);

    useTheme(folder);
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    slider.setValueFormat(QStringLiteral("%1 %"));
    slider.setValue(42);
    // Both themes give an 11-pixel font and a gradient brush in object bounding mode. Its first
    // and last stops are both the theme colour, so the text appears in one colour.
    QCOMPARE(slider.textItem()->font().pixelSize(), 11);
    const QGradient* gradient = slider.textItem()->brush().gradient();
    QVERIFY(gradient);
    QCOMPARE(gradient->coordinateMode(), QGradient::ObjectBoundingMode);
    QCOMPARE(gradient->stops().first().second, colour);
    QCOMPARE(gradient->stops().last().second, colour);
    // No graphics effect is used. Instead the text item has a single child path item, stacked
    // behind it, filled with the backing colour and covering the text's bounds.
    QVERIFY(!slider.textItem()->graphicsEffect());
    const QList<QGraphicsItem*> children = slider.textItem()->childItems();
    QCOMPARE(children.size(), 1);
    const auto* plate = qgraphicsitem_cast<QGraphicsPathItem*>(children.first());
    QVERIFY(plate);
    QVERIFY(plate->flags().testFlag(QGraphicsItem::ItemStacksBehindParent));
    QCOMPARE(plate->brush().color(), backing);
    QVERIFY(plate->path().boundingRect().contains(slider.textItem()->boundingRect()));
    // Switches back to the theme every other test assumes.
    useTheme(QStringLiteral(":/TalveraTheme"));
}

void tst_SvgSliderControl::boundsAndTextPlace()
{
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    const QRectF background = slider.background()->scaledBounds();
    const QRectF thumb = slider.thumb()->scaledBounds();
    // The slider-only bounds widen the background by half a thumb on each side, so a thumb centred
    // on either end stays inside. They are centred vertically on the background and are as tall as
    // the thumb.
    const QRectF only = slider.totalSliderOnlyBounds();
    QCOMPARE(only.left(), background.left() - thumb.width() / 2);
    QCOMPARE(only.right(), background.right() + thumb.width() / 2);
    QCOMPARE(only.center().y(), background.center().y());
    QCOMPARE(only.height(), thumb.height());

    // With the label placed at (68, 40), the bounding rect's bottom becomes 40 while its top stays
    // at the slider-only top.
    slider.setTextOffset(QPointF(68, 40));
    QCOMPARE(slider.boundingRect().bottom(), 40.0);
    QCOMPARE(slider.boundingRect().top(), only.top());
    // Returns the label's horizontal centre in slider coordinates.
    const auto textCentre = [&slider] {
        return slider.textItem()->x() + slider.textItem()->boundingRect().width() / 2;
    };
    QVERIFY(std::abs(textCentre() - 68.0) < 1e-9);
    QCOMPARE(slider.textItem()->y(), 40.0);
    // At 100 the label shows a longer text, yet its centre stays at x 68, so the label is
    // recentred as its width changes.
    slider.setValue(100);
    QVERIFY(std::abs(textCentre() - 68.0) < 1e-9);
}

void tst_SvgSliderControl::hiddenSliderShowsItsLastTextWhenShown_data()
{
    QTest::addColumn<bool>("madeHidden");
    QTest::addColumn<bool>("textHidden");
    // The rows are: constructed hidden through the third constructor argument, hidden after
    // construction, and only the text hidden.
    QTest::newRow("made hidden") << true << false;
    QTest::newRow("hidden once made") << false << false;
    QTest::newRow("text hidden") << false << true;
}

// A text not shown is laid out only when it shows: then with the last
// value, format and font, in its place and on its plate.
void tst_SvgSliderControl::hiddenSliderShowsItsLastTextWhenShown()
{
    QFETCH(bool, madeHidden);
    QFETCH(bool, textHidden);
    // shown is a visible twin that receives the same calls and supplies the reference font and
    // position.
    SvgSliderControl shown(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr);
    SvgSliderControl slider(ThemeProvider::getRendererFor(ThemeProvider::SLIDER), nullptr, madeHidden);
    if (textHidden)
        slider.setTextVisible(false);
    else if (!madeHidden)
        slider.setVisible(false);
    for (SvgSliderControl* each : {&shown, &slider}) {
        each->setTextOffset(QPointF(68, 40));
        each->setValueBounds(0, 100, 0.5);
        each->setValueFormat(QStringLiteral("%1%"));
        // Two values are set in turn, so the hidden label misses an intermediate 12.5% before the
        // final 40.
        each->setValue(12.5);
        each->setValue(40);
    }
    // Shows the slider again the same way it was hidden.
    if (textHidden)
        slider.setTextVisible(true);
    else
        slider.setVisible(true);
    // Once shown, the text, font, position and plate must match the visible twin's.
    QCOMPARE(text(slider), QStringLiteral("40%"));
    QCOMPARE(slider.textItem()->font(), shown.textItem()->font());
    QCOMPARE(slider.textItem()->pos(), shown.textItem()->pos());
    const auto* plate = qgraphicsitem_cast<QGraphicsPathItem*>(slider.textItem()->childItems().value(0));
    QVERIFY(plate);
    QVERIFY(plate->path().boundingRect().contains(slider.textItem()->boundingRect()));
}

// Generates main(), which creates the application and runs every private slot as a test.
QTEST_MAIN(tst_SvgSliderControl)
#include "tst_svgslidercontrol.moc"
