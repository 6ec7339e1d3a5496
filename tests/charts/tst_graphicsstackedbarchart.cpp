/*
 * Tests a stacked bar chart item by building it with makeChart, feeding it labelled value lists
 * through setData and checking what it draws. The tests cover how values split into layers and the
 * y maximum, axis labels and mirroring under right-to-left layout, and the one-second grow
 * animation. They also check when value labels appear, when the chart draws or skips drawing while
 * hidden, disabled or given unchanged setter values, and bar colours by position. They also check
 * that bar pixels stay inside the plot area and painted pixels inside the item's scene bounds.
 */
#include "energy/GraphicsChartViewer.h"
#include "energy/GraphicsStackedBarChart.h"

#include "charts/XYChart.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using Corvane::Gadgets::GraphicsStackedBarChart;
namespace GadgetsCommon = Corvane::Gadgets::GadgetsCommon;
using Series = GraphicsStackedBarChart::Series;

// Registers Series with the meta-type system so QTest data columns can carry it and QFETCH can
// read it back.
Q_DECLARE_METATYPE(Series)

class tst_GraphicsStackedBarChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layerExtraction_data();
    void layerExtraction();
    void labelParityAndMirror_data();
    void labelParityAndMirror();
    void growsInOneSecondOutCubic();
    void valueLabelsAfterTheGrowOnly();
    void hiddenItemDrawsNothingUntilRedrawn();
    void interruptedGrowthEndsAtFullHeight();
    void unchangedAnimationFlagKeepsTheFactor();
    void barGradientsFollowParity_data();
    void barGradientsFollowParity();
    void settersRedrawOnlyOnChange();
    void axisLabelModeKeepsThePicture_data();
    void axisLabelModeKeepsThePicture();
    void hostileSeries_data();
    void hostileSeries();
    void paintsNothingOutsideItsBounds();
};

namespace {

// Size used by every test unless a row sets its own; layerExtraction expects the pixmap at exactly
// this size, 396 by 232.
const QSizeF CHART_SIZE(396, 232);

// Labels each entry by its 1-based position and keeps its value list, so {{1,2},{4}} becomes
// ("1",{1,2}) and ("2",{4}).
Series series(const QList<QList<double>>& values)
{
    Series data;
    for (int i = 0; i < values.size(); ++i)
        data.append({ QString::number(i + 1), values.at(i) });
    return data;
}

// Red odd bars and blue even bars let the pixel tests tell bars apart from the gray axes; the
// caller owns the returned chart.
std::unique_ptr<GraphicsStackedBarChart> makeChart()
{
    auto chart = std::make_unique<GraphicsStackedBarChart>();
    chart->setChartSize(CHART_SIZE);
    chart->setOddBarsColor(QColor(Qt::red));
    chart->setEvenBarsColor(QColor(Qt::blue));
    chart->setAxesColor(Qt::gray);
    chart->setXAxisTitle(QStringLiteral("Day"));
    chart->setYAxisTitle(QStringLiteral("kWh"));
    return chart;
}

// Loose thresholds accept antialiased or shaded red while rejecting gray, whose channels are all
// alike.
bool isRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60 && qAlpha(p) > 200;
}

// Same tolerance as isRed, for the even bars' blue.
bool isBlue(QRgb p)
{
    return qBlue(p) > 200 && qGreen(p) < 60 && qRed(p) < 60 && qAlpha(p) > 200;
}

// A null pixmap, as when nothing was drawn, gives a null image that callers must check.
QImage picture(const GraphicsStackedBarChart& chart)
{
    return chart.viewer()->pixmap().toImage();
}

} // namespace

// Layout direction is application-wide, so each test starts left to right whatever the previous
// one set.
void tst_GraphicsStackedBarChart::init()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Reset again so a failed right-to-left row cannot leak its direction into the next test.
void tst_GraphicsStackedBarChart::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Layer i holds the i-th value of every bar, indexed by bar; yMax is the largest bar sum, never
// below zero.
void tst_GraphicsStackedBarChart::layerExtraction_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<Series>("data");
    QTest::addColumn<QList<QList<double>>>("layers");
    QTest::addColumn<double>("yMax");
    // No data means no layers, a zero maximum and, as checked below, a null pixmap.
    QTest::newRow("empty") << Series() << QList<QList<double>>() << 0.0;
    // Bar 2 has one value, so layers 1 and 2 pad it with 0; sums are 6 and 4, so yMax is 6.
    QTest::newRow("different counts") << series({ { 1, 2, 3 }, { 4 } })
                                      << QList<QList<double>>({ { 1, 4 }, { 2, 0 }, { 3, 0 } }) << 6.0;
    // A slot without values has no data: no bar in any layer.
    QTest::newRow("entry without values") << series({ {}, { 2, 5 } }) << QList<QList<double>>({ { nan, 2 }, { nan, 5 } })
                                          << 7.0;
    // Sums are -7 and -1, yet yMax stays 0, so the axis floor is expected at zero.
    QTest::newRow("negative sums") << series({ { -3, -4 }, { -1 } }) << QList<QList<double>>({ { -3, -1 }, { -4, 0 } })
                                   << 0.0;
    // NaN and both infinities count as missing: they stay NaN in their layer instead of becoming
    // 0, and add nothing to a sum, so only the 2 counts and yMax is 2.
    QTest::newRow("not finite is missing") << series({ { nan, 2 }, { inf, -inf } })
                                           << QList<QList<double>>({ { nan, nan }, { 2, nan } }) << 2.0;
    // 1e308 plus 1e308 overflows to infinity in double arithmetic; the expected yMax is DBL_MAX,
    // so the sum is expected to stop at the largest finite value.
    QTest::newRow("sums overflow") << series({ { 1e308, 1e308 } }) << QList<QList<double>>({ { 1e308 }, { 1e308 } })
                                   << DBL_MAX;
}

void tst_GraphicsStackedBarChart::layerExtraction()
{
    QFETCH(Series, data);
    QFETCH(QList<QList<double>>, layers);
    QFETCH(double, yMax);
    auto chart = makeChart();
    chart->setData(data);
    QCOMPARE(chart->barCount(), int(data.size()));
    QCOMPARE(chart->layerCount(), int(layers.size()));
    QCOMPARE(chart->yMax(), yMax);
    for (int layer = 0; layer < layers.size(); ++layer) {
        const QList<double> current = chart->currentLayer(layer);
        QCOMPARE(current.size(), layers.at(layer).size());
        for (int bar = 0; bar < current.size(); ++bar) {
            const double expected = layers.at(layer).at(bar);
            // NaN never equals NaN, so each expected NaN is checked with std::isnan instead of
            // comparing whole lists.
            QVERIFY(std::isnan(expected) ? std::isnan(current.at(bar)) : current.at(bar) == expected);
        }
    }
    // The chart draws a pixmap exactly when there is data.
    QCOMPARE(chart->viewer()->pixmap().isNull(), data.isEmpty());
    if (!data.isEmpty()) {
        QCOMPARE(chart->viewer()->pixmap().size(), CHART_SIZE.toSize());
        // Only layer 0 becomes bars.
        QCOMPARE(chart->chart()->layers().size(), size_t(1));
        // Layer 0 carries one data set per bar.
        QCOMPARE(chart->chart()->layers().front()->getDataSetCount(), int(data.size()));
    }
}

// Only odd-numbered bars keep their label and the rest show a single space; right to left reverses
// the order.
void tst_GraphicsStackedBarChart::labelParityAndMirror_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("five, left to right") << 5 << false << QStringList({ "1", " ", "3", " ", "5" });
    QTest::newRow("five, right to left") << 5 << true << QStringList({ "5", " ", "3", " ", "1" });
    // With four bars right to left the screen order is 4,3,2,1, so the labels kept are those of
    // bars 3 and 1, at screen slots 1 and 3; parity follows the bar number, not the slot.
    QTest::newRow("four, right to left") << 4 << true << QStringList({ " ", "3", " ", "1" });
}

void tst_GraphicsStackedBarChart::labelParityAndMirror()
{
    QFETCH(int, bars);
    QFETCH(bool, rightToLeft);
    QFETCH(QStringList, labels);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QList<QList<double>> values;
    for (int i = 0; i < bars; ++i)
        values.append(QList<double>({ double(i + 1) }));
    auto chart = makeChart();
    chart->setData(series(values));
    QCOMPARE(chart->xLabels(), labels);
    QCOMPARE(chart->chart()->xAxisRef().labels(), labels);
    QList<double> expected;
    for (int i = 0; i < bars; ++i)
        expected.append(rightToLeft ? bars - i : i + 1);
    QCOMPARE(chart->currentLayer(0), expected);
    // The y axis is expected on the right exactly when the layout is right to left.
    QCOMPARE(chart->chart()->isYAxisOnRight(), rightToLeft);
}

void tst_GraphicsStackedBarChart::growsInOneSecondOutCubic()
{
    auto chart = makeChart();
    chart->setUsesAnimation(true);
    chart->setData(series({ { 10, 30 }, { 20 } }));
    QPropertyAnimation* animation = chart->valueAnimation();
    QVERIFY(chart->isValueAnimationRunning());
    QCOMPARE(animation->duration(), 1000);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutCubic);
    // Pausing and seeking makes the factor exact instead of depending on timer ticks.
    animation->pause();
    animation->setCurrentTime(500);
    // OutCubic at half time gives 1-(0.5)^3 = 0.875, so layer 0 shows 8.75 and 17.5.
    const double factor = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(0.5);
    QCOMPARE(chart->animatedValue(), factor);
    QCOMPARE(chart->currentLayer(0), QList<double>({ 10 * factor, 20 * factor }));
    // The y axis keeps the final maximum while the bars grow.
    QCOMPARE(chart->chart()->yAxisRef().scale().upper(), 40.0);
    // A new series restarts the grow from zero.
    chart->setData(series({ { 5 } }));
    QVERIFY(chart->isValueAnimationRunning());
    // The seek put the animation at 500 ms; below 100 shows it went back to the start, leaving
    // slack for time that passes after the restart.
    QVERIFY(animation->currentTime() < 100);
}

void tst_GraphicsStackedBarChart::valueLabelsAfterTheGrowOnly()
{
    auto chart = makeChart();
    chart->setUsesAnimation(true);
    chart->setPrintsBarValues(true);
    chart->setData(series({ { 10 }, { 20 } }));
    QPropertyAnimation* animation = chart->valueAnimation();
    animation->pause();
    animation->setCurrentTime(400);
    // At 400 ms the bars still grow, so the top layer carries no value-label format.
    QVERIFY(chart->chart()->layers().front()->aggregateLabelFormat().isEmpty());
    QSignalSpy finished(animation, &QPropertyAnimation::finished);
    animation->resume();
    // Seeking to the full duration ends the animation, which emits finished once and sets the
    // factor to 1.
    animation->setCurrentTime(1000);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(chart->animatedValue(), 1.0);
    QCOMPARE(chart->chart()->layers().front()->aggregateLabelFormat(), QStringLiteral("{value}"));
    // The next draw (another grow) has no labels until it ends.
    chart->updateViewport();
    QVERIFY(chart->chart()->layers().front()->aggregateLabelFormat().isEmpty());
    // A plain redraw is expected to show the labels at once.
    chart->redrawChart();
    QCOMPARE(chart->chart()->layers().front()->aggregateLabelFormat(), QStringLiteral("{value}"));
}

void tst_GraphicsStackedBarChart::hiddenItemDrawsNothingUntilRedrawn()
{
    auto chart = makeChart();
    chart->setUsesAnimation(true);
    chart->setPrintsBarValues(true);
    // Hidden before any data, so setData must neither start the grow nor draw.
    chart->hide();
    chart->setData(series({ { 10 }, { 20 } }));
    QVERIFY(!chart->isValueAnimationRunning());
    QVERIFY(chart->chart().isNull());
    QVERIFY(chart->viewer()->pixmap().isNull());
    // While still hidden, an explicit redraw also draws nothing.
    chart->redrawChart();
    QVERIFY(chart->chart().isNull());
    chart->show();
    chart->redrawChart();
    QVERIFY(!chart->chart().isNull());
    // Once shown, redrawChart draws full heights with labels and no grow.
    QCOMPARE(chart->currentLayer(0), QList<double>({ 10, 20 }));
    QCOMPARE(chart->chart()->layers().front()->aggregateLabelFormat(), QStringLiteral("{value}"));
    chart->setEnabled(false);
    const auto drawn = chart->chart();
    // While disabled, new data leaves the drawn chart object as it was.
    chart->setData(series({ { 1 } }));
    QCOMPARE(chart->chart(), drawn);
}

// New bars while the last ones still grow, on a hidden chart (the table
// shows, the window closed): drawn later, they stand at their full height.
void tst_GraphicsStackedBarChart::interruptedGrowthEndsAtFullHeight()
{
    auto chart = makeChart();
    chart->setUsesAnimation(true);
    chart->setData(series({ { 8 } }));
    chart->valueAnimation()->pause();
    // 300 ms into the grow, the factor is still below 1.
    chart->valueAnimation()->setCurrentTime(300);
    QVERIFY(chart->animatedValue() < 1.0);
    chart->hide();
    // New data on the hidden chart stops the grow and sets the factor to 1, so a later draw shows
    // the full 8.
    chart->setData(series({ { 8 } }));
    QVERIFY(!chart->isValueAnimationRunning());
    QCOMPARE(chart->animatedValue(), 1.0);
    chart->show();
    chart->redrawChart();
    QCOMPARE(chart->currentLayer(0), QList<double>({ 8 }));
    QCOMPARE(chart->yMax(), 8.0);
}

void tst_GraphicsStackedBarChart::unchangedAnimationFlagKeepsTheFactor()
{
    auto chart = makeChart();
    chart->setUsesAnimation(true);
    chart->setData(series({ { 10 } }));
    chart->valueAnimation()->pause();
    chart->valueAnimation()->setCurrentTime(300);
    const double factor = chart->animatedValue();
    QVERIFY(factor < 1.0);
    // Setting the flag to its current value must not reset the running grow.
    chart->setUsesAnimation(true);
    QCOMPARE(chart->animatedValue(), factor);
    // Stopped first so the animation cannot change the factor after the flag is cleared.
    chart->valueAnimation()->stop();
    chart->setUsesAnimation(false);
    // With animation off the factor is 1, so the bar shows its full 10.
    QCOMPARE(chart->animatedValue(), 1.0);
    QCOMPARE(chart->currentLayer(0), QList<double>({ 10 }));
}

void tst_GraphicsStackedBarChart::barGradientsFollowParity_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_GraphicsStackedBarChart::barGradientsFollowParity()
{
    QFETCH(bool, rightToLeft);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto chart = makeChart();
    // Six equal bars all reach the full plot height, so three quarters down the plot is inside
    // every bar.
    chart->setData(series({ { 10 }, { 10 }, { 10 }, { 10 }, { 10 }, { 10 } }));
    const QImage image = picture(*chart);
    const Corvane::Charts::PlotArea* plot = chart->chart()->getPlotArea();
    // Each bar's slot is a sixth of the plot width; bar i is sampled at the centre of its slot,
    // left + (i+0.5)*slot.
    const double slot = plot->getWidth() / 6.0;
    const int y = plot->getTopY() + plot->getHeight() * 3 / 4;
    // Bars count from 1 on screen: the first, third and fifth take the odd
    // bars' colour.
    for (int bar = 0; bar < 6; ++bar) {
        const QRgb pixel = image.pixel(int(plot->getLeftX() + (bar + 0.5) * slot), y);
        QVERIFY2(bar % 2 == 0 ? isRed(pixel) : isBlue(pixel), qPrintable(QString::number(bar)));
    }
    // Nothing of a bar between the bars.
    QVERIFY(!isRed(image.pixel(int(plot->getLeftX() + slot), y)) && !isBlue(image.pixel(int(plot->getLeftX() + slot), y)));
}

void tst_GraphicsStackedBarChart::settersRedrawOnlyOnChange()
{
    auto chart = makeChart();
    chart->setData(series({ { 10 } }));
    auto drawn = chart->chart();
    // Setting the font size and x title to their current values is expected not to redraw.
    chart->setFontSize(chart->fontSize());
    chart->setXAxisTitle(QStringLiteral("Day"));
    chart->setGridColor(QColor(Qt::transparent));
    chart->setGridColor(QColor(Qt::transparent));
    // The first transparent grid colour is a change and must produce a new chart object.
    QVERIFY(chart->chart() != drawn);
    drawn = chart->chart();
    // Repeating the same grid colour must keep the chart object.
    chart->setGridColor(QColor(Qt::transparent));
    QCOMPARE(chart->chart(), drawn);
    chart->setFontSize(20);
    QVERIFY(chart->chart() != drawn);
    drawn = chart->chart();
    // The odd bars' colour is already red, yet a new chart is expected.
    chart->setOddBarsColor(QColor(Qt::red));
    QVERIFY(chart->chart() != drawn);
    drawn = chart->chart();
    // Even index -1 is expected to trigger a redraw.
    chart->setBarColorAtLayer(-1, Qt::green);
    QVERIFY(chart->chart() != drawn);
}

void tst_GraphicsStackedBarChart::axisLabelModeKeepsThePicture_data()
{
    QTest::addColumn<Qt::Axis>("axis");
    QTest::addColumn<GadgetsCommon::AxisLabelsDisplayMode>("mode");
    QTest::newRow("x, hidden") << Qt::XAxis << GadgetsCommon::HideAxisLabels;
    QTest::newRow("y, hidden") << Qt::YAxis << GadgetsCommon::HideAxisLabels;
    QTest::newRow("x, shown") << Qt::XAxis << GadgetsCommon::ShowAxisLabels;
}

// Callers may choose how an axis shows its labels; the chart takes the
// choice without drawing anything else or drawing again.
void tst_GraphicsStackedBarChart::axisLabelModeKeepsThePicture()
{
    QFETCH(Qt::Axis, axis);
    QFETCH(GadgetsCommon::AxisLabelsDisplayMode, mode);
    auto chart = makeChart();
    chart->setData(series({ { 10 }, { 20 } }));
    const auto drawn = chart->chart();
    const QImage before = picture(*chart);
    chart->setAxisLabelDisplayMode(axis, mode);
    // Choosing a label mode must not redraw at once.
    QCOMPARE(chart->chart(), drawn);
    chart->redrawChart();
    // A later redraw must give a pixel-identical picture, so the mode changes nothing visible
    // here.
    QCOMPARE(picture(*chart), before);
}

void tst_GraphicsStackedBarChart::hostileSeries_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<Series>("data");
    QTest::addColumn<QSizeF>("size");
    // Each row pairs a troublesome series or size with the chart size to use; the test only
    // requires a sane picture or none.
    QTest::newRow("not finite") << series({ { nan }, { inf }, { -inf }, { 5 } }) << CHART_SIZE;
    QTest::newRow("negative") << series({ { -5 }, { -1e308 }, { 3 } }) << CHART_SIZE;
    QTest::newRow("huge") << series({ { 1e308, 1e308 }, { DBL_MAX }, { 1 } }) << CHART_SIZE;
    QTest::newRow("all zero") << series({ { 0 }, { 0 }, { 0 } }) << CHART_SIZE;
    QTest::newRow("without values") << series({ {}, {}, {} }) << CHART_SIZE;
    Series labels = series({ { 4 }, { 8 }, { 2 } });
    labels[0].first = QString();
    labels[2].first = QString(2000, QLatin1Char('W'));
    QTest::newRow("empty and long labels") << labels << CHART_SIZE;
    // Ten thousand bars, each labelled "31" with values 7 and 2, push each bar to less than a
    // pixel wide.
    QTest::newRow("ten thousand bars") << Series(10000, { QStringLiteral("31"), { 7.0, 2.0 } }) << CHART_SIZE;
    // Negative and NaN sizes may legitimately give no picture at all.
    QTest::newRow("no size") << series({ { 3 } }) << QSizeF(-1, -1);
    QTest::newRow("tiny size") << series({ { 3 }, { 4 } }) << QSizeF(3, 2);
    QTest::newRow("size not finite") << series({ { 3 } }) << QSizeF(std::nan(""), 100);
}

void tst_GraphicsStackedBarChart::hostileSeries()
{
    QFETCH(Series, data);
    QFETCH(QSizeF, size);
    auto chart = makeChart();
    chart->setChartSize(size);
    chart->setPrintsBarValues(true);
    chart->setData(data);
    chart->redrawChart();
    const QImage image = picture(*chart);
    // A null image is accepted as drawing nothing; reaching here without a crash is the check.
    if (image.isNull())
        return;
    // Otherwise the image matches the requested size, rounded to whole pixels.
    QCOMPARE(image.size(), size.toSize());
    const QRect plot = chart->chart()->getPlotArea()->rect();
    QVERIFY(QRect(QPoint(0, 0), image.size()).contains(plot));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Every bar-coloured pixel must lie inside the plot area, even for huge, negative or
            // non-finite values.
            if (isRed(pixel) || isBlue(pixel))
                QVERIFY2(plot.contains(x, y), qPrintable(QStringLiteral("bar pixel at %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_GraphicsStackedBarChart::paintsNothingOutsideItsBounds()
{
    QGraphicsScene scene(0, 0, 600, 400);
    // The scene takes ownership of the added item and deletes it when the scene is destroyed, so
    // the unique_ptr gives it up.
    auto* chart = makeChart().release();
    scene.addItem(chart);
    chart->setPos(100, 80);
    // Half scale with a doubled chart size makes the item cover 396 by 232 in scene units; line
    // and font scale 2 matches the doubling.
    chart->setScale(0.5);
    chart->setChartSize(CHART_SIZE * 2);
    chart->setLineAndFontScale(2);
    chart->setData(series({ { 1e308 }, { -5 }, { std::nan("") }, { 12 } }));
    QCOMPARE(chart->boundingRect(), QRectF(QPointF(0, 0), CHART_SIZE * 2));
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    // A transparent start means any pixel with alpha above zero was painted by the item, the
    // scene's only content.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
    painter.end();
    const QRect bounds = chart->sceneBoundingRect().toAlignedRect();
    // Position (100,80) plus the scaled size gives exactly this rectangle.
    QCOMPARE(bounds, QRect(100, 80, 396, 232));
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            QVERIFY2(bounds.contains(x, y), qPrintable(QStringLiteral("pixel at %1,%2").arg(x).arg(y)));
            ++painted;
        }
    }
    // Requiring over 500 painted pixels keeps the bounds check from passing on an empty picture.
    QVERIFY(painted > 500);
}

QTEST_MAIN(tst_GraphicsStackedBarChart)
#include "tst_graphicsstackedbarchart.moc"
