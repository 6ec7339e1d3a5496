/*
 * Turns a list of labelled bars, each holding a stack of values, into a chart image that a chart
 * viewer child shows, and can grow the bars from zero with an animation. setData copies the input
 * into a layer-by-bar matrix, computes the y range and the x labels, then either starts the growth
 * or redraws at full height. Each animation step changes a shared factor that computeCurrentValues
 * multiplies into the matrix, and drawChart rebuilds the whole chart from scratch on every redraw.
 * Value labels appear only on a draw that follows drawBarValueLabels, so with animation they show
 * once the growth has finished.
 */
#include "energy/GraphicsStackedBarChart.h"

#include "energy/ChartUtilities.h"
#include "energy/GraphicsChartViewer.h"

#include "charts/Axis.h"
#include "charts/XYChart.h"
#include "utilities/DoubleValue.h"
#include "utilities/MathTools.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPropertyAnimation>

#include <cfloat>
#include <cmath>

namespace Corvane::Gadgets {

using Charts::ChartColor;
using Utilities::ChartUtilities;

namespace {

// Converts a Qt colour to the integer colour form that the chart calls take.
int chartColor(const QColor& color)
{
    return int(ChartUtilities::toChartColor(color));
}

} // namespace

// The animated value starts at 1.0, so bars drawn before any growth stand at full height.
GraphicsStackedBarChart::GraphicsStackedBarChart(QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_viewer(new GraphicsChartViewer(this))
    , m_animatedValue(new Corvane::Utilities::DoubleValue(1.0, this))
    , m_valueAnimation(new QPropertyAnimation(m_animatedValue, "value", this))
{
    // Every step of the animation emits valueChanged and so redraws; when it finishes, the value
    // labels are switched on for the next draw.
    m_valueAnimation->setStartValue(0.0);
    m_valueAnimation->setEndValue(1.0);
    m_valueAnimation->setDuration(ANIMATION_DURATION_MS);
    m_valueAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animatedValue, &Corvane::Utilities::DoubleValue::valueChanged, this,
            &GraphicsStackedBarChart::updateViewport);
    connect(m_valueAnimation, &QPropertyAnimation::finished, this, &GraphicsStackedBarChart::drawBarValueLabels);
}

GraphicsStackedBarChart::~GraphicsStackedBarChart()
{
    clearData();
}

// The item has no size of its own: its bounds are those of the viewer, mapped into this item's
// coordinates, so they change with each chart the viewer receives.
QRectF GraphicsStackedBarChart::boundingRect() const
{
    return m_viewer->mapRectToParent(m_viewer->boundingRect());
}

// Nothing is painted here; the viewer child draws the chart.
void GraphicsStackedBarChart::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

void GraphicsStackedBarChart::setData(const Series& data)
{
    // A growth still running would keep scaling the old values, so it is stopped before the data
    // is replaced.
    if (m_valueAnimation->state() != QAbstractAnimation::Stopped)
        m_valueAnimation->stop();
    clearData();
    m_data = data;
    // A negative height marks the cached x label height as stale, so the next draw measures the
    // new labels.
    m_labelsHeight = -1;
    extractLayers();
    computeCurrentValues();
    m_yMax = yMax();
    gatherXLabels();
    // The growth starts only when a draw would be seen; otherwise the bars are set to full height
    // at once.
    if (m_usesAnimation && shouldDraw()) {
        m_valueAnimation->start();
        return;
    }
    // Without a growth to show, the bars stand at their full height, also
    // after a growth stopped half-way above; a new value redraws.
    if (!Corvane::Utilities::MathTools::equals(m_animatedValue->value(), 1.0))
        m_animatedValue->setValue(1.0);
    else
        updateViewport();
}

// Returns the tallest stack, summing only finite values per bar; a bar whose sum is below zero
// never lowers the result under 0. Example: bars {2, NaN, 3} and {-4} give sums 5 and -4, so the
// result is 5.
double GraphicsStackedBarChart::yMax() const
{
    double maximum = 0.0;
    for (const auto& entry : m_data) {
        double sum = 0.0;
        for (double value : entry.second) {
            if (std::isfinite(value))
                sum += value;
        }
        // Finite values can still add up to infinity; such a sum is capped at DBL_MAX, and a NaN
        // sum counts as 0.
        maximum = std::max(maximum, std::isnan(sum) ? 0.0 : std::min(sum, DBL_MAX));
    }
    return maximum;
}

// Builds m_sourceLayers with one row per stack level and one column per bar, with as many rows as
// the longest stack has values. Example: bars {1, 2}, {} and {3} give rows {1, NaN, 3} and {2,
// NaN, 0}: a shorter stack is padded with 0, an empty one is NaN throughout.
void GraphicsStackedBarChart::extractLayers()
{
    m_barCount = int(m_data.size());
    m_layerCount = 0;
    for (const auto& entry : m_data)
        m_layerCount = std::max(m_layerCount, int(entry.second.size()));
    m_sourceLayers = QVector<QVector<double>>(m_layerCount, QVector<double>(m_barCount, 0.0));
    for (int bar = 0; bar < m_barCount; ++bar) {
        const QList<double>& values = m_data.at(bar).second;
        // A slot without values has no data: no bar and no value label, not
        // a bar of 0.
        if (values.isEmpty()) {
            for (int layer = 0; layer < m_layerCount; ++layer)
                m_sourceLayers[layer][bar] = std::nan("");
            continue;
        }
        for (int layer = 0; layer < values.size(); ++layer) {
            const double value = values.at(layer);
            // Infinities and NaN both become NaN, so a bad value is left out rather than drawn.
            m_sourceLayers[layer][bar] = std::isfinite(value) ? value : std::nan("");
        }
    }
    m_currentLayers = m_sourceLayers;
}

void GraphicsStackedBarChart::computeCurrentValues()
{
    // The shared factor runs from 0 to 1 during a growth; NaN cells stay NaN whatever its value.
    const double factor = m_animatedValue->value();
    const bool mirrored = isRightToLeft();
    for (int layer = 0; layer < m_currentLayers.size(); ++layer) {
        for (int j = 0; j < m_barCount; ++j) {
            // In a right-to-left layout column j takes bar count minus 1 minus j, so the first bar
            // is drawn at the right end; the source matrix itself keeps input order.
            const int k = mirrored ? m_barCount - 1 - j : j;
            m_currentLayers[layer][j] = m_sourceLayers[layer][k] * factor;
        }
    }
}

void GraphicsStackedBarChart::gatherXLabels()
{
    m_xLabelTexts.clear();
    m_xLabels.clear();
    const bool mirrored = isRightToLeft();
    for (int j = 0; j < m_barCount; ++j) {
        const int i = mirrored ? m_barCount - 1 - j : j;
        // Every bar with an odd input index gets a single space instead of its name, so only every
        // second bar is named. Example: Jan, Feb, Mar become Jan, space, Mar, and read Mar, space,
        // Jan when mirrored; the same bars stay blank in both directions because the test uses the
        // input index.
        m_xLabelTexts << (i % 2 == 1 ? QByteArray(" ") : m_data.at(i).first.toUtf8());
    }
    // m_xLabels holds pointers into the bytes of m_xLabelTexts, so it must be refilled after that
    // list changes and is valid only while the list stays unchanged; iterating a const view keeps
    // the pointers on the stored bytes rather than on copies.
    for (const QByteArray& text : std::as_const(m_xLabelTexts))
        m_xLabels << text.constData();
}

void GraphicsStackedBarChart::clearData()
{
    m_currentLayers.clear();
    m_sourceLayers.clear();
    m_xLabels.clear();
    m_xLabelTexts.clear();
}

// Neither the size setter nor the scale setter redraws; the next draw picks the new value up.
void GraphicsStackedBarChart::setChartSize(const QSizeF& size)
{
    m_chartSize = size;
}

void GraphicsStackedBarChart::setLineAndFontScale(double scale)
{
    m_lineAndFontScale = scale;
}

void GraphicsStackedBarChart::updateViewport()
{
    if (shouldDraw())
        drawChart();
}

// Drawing is skipped while the item is hidden or disabled, including on each animation step.
bool GraphicsStackedBarChart::shouldDraw() const
{
    return isVisible() && isEnabled();
}

// Redraws with value labels, but never while a growth runs, since the finished signal shows them
// then.
void GraphicsStackedBarChart::redrawChart()
{
    if (shouldDraw() && !isValueAnimationRunning())
        drawBarValueLabels();
}

// Turns value labels on for the next draw only when bar values are to be printed.
void GraphicsStackedBarChart::drawBarValueLabels()
{
    m_showValueLabels = m_printsBarValues;
    updateViewport();
}

// Changing the setting either way puts the factor back at 1, so the bars stand at full height.
void GraphicsStackedBarChart::setUsesAnimation(bool usesAnimation)
{
    if (m_usesAnimation == usesAnimation)
        return;
    m_usesAnimation = usesAnimation;
    if (!Corvane::Utilities::MathTools::equals(m_animatedValue->value(), 1.0))
        m_animatedValue->setValue(1.0);
}

// A running animation counts only while animation is in use.
bool GraphicsStackedBarChart::isValueAnimationRunning() const
{
    return m_usesAnimation && m_valueAnimation->state() == QAbstractAnimation::Running;
}

bool GraphicsStackedBarChart::isRightToLeft()
{
    return QGuiApplication::isRightToLeft();
}

double GraphicsStackedBarChart::scaledFontSize() const
{
    return m_fontSize * m_lineAndFontScale;
}

QFont GraphicsStackedBarChart::scaledFont() const
{
    // Without an application object a default font is used; the point size is the font size times
    // the scale, and 1.0 when that product is not finite or not positive.
    QFont font = QGuiApplication::instance() ? QGuiApplication::font() : QFont();
    const double size = scaledFontSize();
    font.setPointSizeF(std::isfinite(size) && size > 0 ? size : 1.0);
    return font;
}

QList<double> GraphicsStackedBarChart::currentLayer(int layer) const
{
    // Returns a copy of the scaled, possibly mirrored row, or an empty list for a layer outside
    // the matrix.
    return layer >= 0 && layer < m_currentLayers.size() ? QList<double>(m_currentLayers.at(layer)) : QList<double>();
}

// Returns the labels as drawn: in display order and with the blanks for odd bars.
QStringList GraphicsStackedBarChart::xLabels() const
{
    QStringList labels;
    for (const QByteArray& text : m_xLabelTexts)
        labels << QString::fromUtf8(text);
    return labels;
}

double GraphicsStackedBarChart::animatedValue() const
{
    return m_animatedValue->value();
}

// Draws a closed outline from four lines with the given colour and width.
void GraphicsStackedBarChart::addRect(Charts::BaseChart* chart, int x1, int y1, int x2, int y2, int colour, int width)
{
    chart->addLine(x1, y1, x1, y2, colour, width);
    chart->addLine(x1, y2, x2, y2, colour, width);
    chart->addLine(x2, y2, x2, y1, colour, width);
    chart->addLine(x2, y1, x1, y1, colour, width);
}

void GraphicsStackedBarChart::addRect(Charts::BaseChart* chart, const QRectF& rect, int colour, int width)
{
    // Edges are truncated to whole pixels.
    addRect(chart, int(rect.left()), int(rect.top()), int(rect.right()), int(rect.bottom()), colour, width);
}

// Equal values are skipped, so a setter called again with the same value causes no redraw.
template<typename T>
void GraphicsStackedBarChart::setAndRedraw(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    updateViewport();
}

void GraphicsStackedBarChart::setFontSize(int size) { setAndRedraw(m_fontSize, size); }
void GraphicsStackedBarChart::setFontFileName(const QString& fileName) { setAndRedraw(m_fontFileName, fileName); }
void GraphicsStackedBarChart::setTickLength(int length) { setAndRedraw(m_tickLength, length); }
void GraphicsStackedBarChart::setGapWidth(int width) { setAndRedraw(m_gapWidth, width); }
void GraphicsStackedBarChart::setLineThickness(int thickness) { setAndRedraw(m_lineThickness, thickness); }
void GraphicsStackedBarChart::setChartBackgroundColor(const QColor& color) { setAndRedraw(m_chartBackgroundColor, color); }
void GraphicsStackedBarChart::setEvenRowsColor(const QColor& color) { setAndRedraw(m_evenRowsColor, color); }
void GraphicsStackedBarChart::setOddRowsColor(const QColor& color) { setAndRedraw(m_oddRowsColor, color); }
void GraphicsStackedBarChart::setEdgeColor(const QColor& color) { setAndRedraw(m_edgeColor, color); }
void GraphicsStackedBarChart::setHGridLinesColor(const QColor& color) { setAndRedraw(m_hGridLinesColor, color); }
void GraphicsStackedBarChart::setVGridLinesColor(const QColor& color) { setAndRedraw(m_vGridLinesColor, color); }
void GraphicsStackedBarChart::setAxesColor(const QColor& color) { setAndRedraw(m_axesColor, color); }
void GraphicsStackedBarChart::setChartTitle(const QString& title) { setAndRedraw(m_chartTitle, title); }
void GraphicsStackedBarChart::setXAxisTitle(const QString& title) { setAndRedraw(m_xAxisTitle, title); }
void GraphicsStackedBarChart::setYAxisTitle(const QString& title) { setAndRedraw(m_yAxisTitle, title); }
void GraphicsStackedBarChart::setDefaultBarLayerColor(const QColor& color) { setAndRedraw(m_defaultBarLayerColor, color); }
void GraphicsStackedBarChart::setPrintsBarValues(bool prints) { setAndRedraw(m_printsBarValues, prints); }

// One colour for horizontal and vertical grid lines and for the axes, with a single redraw.
void GraphicsStackedBarChart::setGridColor(const QColor& color)
{
    if (m_hGridLinesColor == color && m_vGridLinesColor == color && m_axesColor == color)
        return;
    m_hGridLinesColor = color;
    m_vGridLinesColor = color;
    m_axesColor = color;
    updateViewport();
}

// The gradient setters always redraw, since stops are not compared; the QColor overloads pass a
// solid colour as stops.
void GraphicsStackedBarChart::setOddBarsColor(const GradientStops& stops)
{
    m_oddBarsColor = ChartUtilities::instance().toChartGradientStops(stops);
    updateViewport();
}

void GraphicsStackedBarChart::setEvenBarsColor(const GradientStops& stops)
{
    m_evenBarsColor = ChartUtilities::instance().toChartGradientStops(stops);
    updateViewport();
}

void GraphicsStackedBarChart::setXAxisValuesColor(const GradientStops& stops)
{
    m_xAxisValuesColor = ChartUtilities::instance().toChartGradientStops(stops);
    updateViewport();
}

void GraphicsStackedBarChart::setYAxisValuesColor(const GradientStops& stops)
{
    m_yAxisValuesColor = ChartUtilities::instance().toChartGradientStops(stops);
    updateViewport();
}

void GraphicsStackedBarChart::setOddBarsColor(const QColor& color)
{
    setOddBarsColor(ChartUtilities::solidToGradientStops(color));
}

void GraphicsStackedBarChart::setEvenBarsColor(const QColor& color)
{
    setEvenBarsColor(ChartUtilities::solidToGradientStops(color));
}

void GraphicsStackedBarChart::setXAxisValuesColor(const QColor& color)
{
    setXAxisValuesColor(ChartUtilities::solidToGradientStops(color));
}

void GraphicsStackedBarChart::setYAxisValuesColor(const QColor& color)
{
    setYAxisValuesColor(ChartUtilities::solidToGradientStops(color));
}

void GraphicsStackedBarChart::setBarLayersColorMap(const QMap<int, QColor>& colors)
{
    m_barLayersColorMap = colors;
    updateViewport();
}

void GraphicsStackedBarChart::setBarColorAtLayer(int layer, const QColor& color)
{
    // A negative layer is ignored, but the chart still redraws.
    if (layer >= 0)
        m_barLayersColorMap.insert(layer, color);
    updateViewport();
}

void GraphicsStackedBarChart::setDataSetTitles(const QStringList& titles)
{
    m_dataSetTitles = titles;
    updateViewport();
}

void GraphicsStackedBarChart::setAxisLabelDisplayMode(Qt::Axis, GadgetsCommon::AxisLabelsDisplayMode)
{
}

// Applies the font file and the scaled size to a text box of the chart.
void GraphicsStackedBarChart::setUpTextBox(Charts::TextBox* box) const
{
    box->setFontStyle(m_fontFileName.toUtf8().constData(), 0);
    box->setFontSize(scaledFontSize(), 0);
}

// Returns the height of the tallest x label in whole pixels, rounded down, from its tight bounds.
double GraphicsStackedBarChart::xLabelsHeight(const QFontMetricsF& metrics)
{
    // Measured again only when the labels or their size changed: animation
    // frames redraw the same labels.
    if (m_labelsHeightFontSize == scaledFontSize() && m_labelsHeight >= 0)
        return m_labelsHeight;
    double height = 0;
    for (const char* label : std::as_const(m_xLabels))
        height = std::max(height, std::floor(metrics.tightBoundingRect(QString::fromUtf8(label)).height()));
    m_labelsHeight = height;
    m_labelsHeightFontSize = scaledFontSize();
    return height;
}

int GraphicsStackedBarChart::gradientColour(Charts::XYChart& chart, int x0, int y0, int x1, int y1,
                                            const ChartGradient& gradient, int fallback) const
{
    // A gradient whose count is zero or less yields the fallback colour; otherwise the colour runs
    // along the given line.
    if (gradient.first <= 0)
        return fallback;
    return chart.linearGradientColor(x0, y0, x1, y1, gradient.second, gradient.first);
}

// Rebuilds the whole chart on each call and hands the viewer a weak reference, so the chart lives
// in m_chart until the next build.
void GraphicsStackedBarChart::drawChart()
{
    const int width = qRound(m_chartSize.width());
    const int height = qRound(m_chartSize.height());
    // The viewer's bounds, and so this item's, are about to change, which the scene must be told
    // first.
    prepareGeometryChange();
    // With no bars or a size under one pixel the chart is dropped and the viewer gets an empty
    // reference, so nothing is shown.
    if (m_barCount < 1 || width < 1 || height < 1) {
        m_chart.reset();
        m_viewer->setChart(QWeakPointer<Charts::BaseChart>());
        return;
    }
    const double scale = m_lineAndFontScale;
    const int lineWidth = qRound(m_lineThickness * scale);
    const int gap = qRound(m_gapWidth * scale);
    const int tick = qRound(m_tickLength * scale);
    // The font name bytes are kept in a local so the pointers passed below stay valid for this
    // whole call.
    const QByteArray font = m_fontFileName.toUtf8();

    m_chart = QSharedPointer<Charts::XYChart>::create(width, height);
    Charts::XYChart& chart = *m_chart;
    chart.setDropShadow(int(0xC4000000), 4, 0x7FFFFFFF, 4);
    chart.setTransparentColor(-1);
    chart.setRoundedFrame(int(0xFFFFFFFF), 0, -1, -1, -1);
    chart.setBackground(chartColor(m_chartBackgroundColor), ChartColor::Transparent, 0);
    chart.setAntiAlias(true, 1);
    chart.setDefaultFonts(font.constData(), font.constData(), font.constData(), font.constData());

    // The first plot area starts a quarter of the width in and 1 percent of the height down, and
    // takes 74 percent of each. Example: 400 by 200 gives left 100, top 2, width 296, height 148;
    // packPlotArea refits it later.
    const double plotHeight = height - 0.01 * height - 0.25 * height;
    Charts::PlotArea* plotArea = chart.setPlotArea(
        qRound(0.25 * width), qRound(0.01 * height), qRound(width - 0.25 * width - 0.01 * width), qRound(plotHeight),
        chartColor(m_evenRowsColor), chartColor(m_oddRowsColor), chartColor(m_edgeColor), chartColor(m_hGridLinesColor),
        chartColor(m_vGridLinesColor));
    plotArea->setGridWidth(lineWidth, -1, -1, -1);
    chart.getDrawArea()->setBgColor(chartColor(m_chartBackgroundColor));

    // Labels and scaled values are rebuilt on every draw, so each animation step and any change of
    // layout direction reach the chart.
    gatherXLabels();
    computeCurrentValues();

    // The bar layer is given the first row of the current matrix, m_barCount values, or a null
    // array of length 0 when there are no rows; values are stacked.
    Charts::BarLayer* layer = chart.addBarLayer3(
        Charts::DoubleArray(m_currentLayers.isEmpty() ? nullptr : m_currentLayers.first().constData(),
                            m_currentLayers.isEmpty() ? 0 : m_barCount));
    layer->setBorderColor(ChartColor::Transparent, 0);
    layer->setDataCombineMethod(Charts::Layer::Stack);
    Charts::TextBox* valueLabels = nullptr;
    if (m_showValueLabels) {
        layer->setAggregateLabelFormat("{value}");
        valueLabels = layer->setAggregateLabelStyle(nullptr, 8, ChartColor::TextColor, 0);
        setUpTextBox(valueLabels);
        valueLabels->setFontAngle(90, false);
        // With animation the flag is cleared once used, so later redraws show no value labels
        // until the next growth finishes or redrawChart is called.
        if (m_usesAnimation)
            m_showValueLabels = false;
    }

    const QFontMetricsF metrics(scaledFont());
    const double labelHeight = xLabelsHeight(metrics);

    Charts::Axis* xAxis = chart.xAxis();
    xAxis->setLabels(Charts::StringArray(m_xLabels.constData(), int(m_xLabels.size())));
    xAxis->setLabelStyle(font.constData(), scaledFontSize(), ChartColor::TextColor, 0);
    xAxis->setWidth(lineWidth);
    xAxis->setTickWidth(lineWidth, -1);
    xAxis->setTickLength(tick);
    xAxis->setLabelGap(gap);
    xAxis->setTickOffset(0.5);
    chart.setYAxisOnRight(isRightToLeft());
    if (!m_xAxisTitle.isEmpty())
        setUpTextBox(xAxis->setTitle(m_xAxisTitle.toUtf8().constData(), nullptr, 8, ChartColor::TextColor));

    // Y ticks are spaced an eighth of the plot height apart, and the same amount is kept as a
    // margin. Example: a plot height of 148 gives 19.
    const int tickDensity = qRound(0.125 * plotHeight);
    Charts::Axis* yAxis = chart.yAxis();
    yAxis->setLabelStyle(font.constData(), scaledFontSize(), ChartColor::TextColor, 0);
    yAxis->setWidth(lineWidth);
    yAxis->setTickWidth(lineWidth, -1);
    yAxis->setTickLength(tick);
    yAxis->setLabelGap(gap);
    yAxis->setTickDensity(tickDensity, -1);
    yAxis->setMargin(tickDensity, 0);
    // The y range runs from 0 to the tallest stack computed in setData.
    yAxis->setDateScale(0, m_yMax, 0, 0);
    if (!m_yAxisTitle.isEmpty())
        setUpTextBox(yAxis->setTitle(m_yAxisTitle.toUtf8().constData(), nullptr, 8, ChartColor::TextColor));
    if (!m_chartTitle.isEmpty())
        setUpTextBox(chart.addTitle(m_chartTitle.toUtf8().constData(), nullptr, 12, ChartColor::TextColor,
                                    ChartColor::Transparent, ChartColor::Transparent));

    // The layout must run first so the y ticks exist; the widest tick label sets where the y label
    // gradient is sampled.
    chart.layout();
    const Charts::DoubleArray ticks = yAxis->getTicks();
    double valueWidth = 0;
    for (int i = 0; i < ticks.len; ++i)
        valueWidth = std::max(valueWidth, metrics.tightBoundingRect(Charts::Axis::tickLabel(ticks[i])).width());

    // Fits the plot area inside 1 to 99 percent of the width and the full height, before bar and
    // axis positions are read.
    chart.packPlotArea(int(0.01 * m_chartSize.width()), 0, int(0.99 * m_chartSize.width()), int(m_chartSize.height()),
                       0, 0);
    colourBars(chart, *layer);
    const int yLabelColour = colourAxes(chart, valueWidth, labelHeight);
    // Value labels are written like the y axis values, readable on the
    // themed background.
    if (valueLabels)
        valueLabels->setFontColor(yLabelColour);
    m_viewer->setChart(m_chart.toWeakRef());
}

void GraphicsStackedBarChart::colourBars(Charts::XYChart& chart, Charts::BarLayer& layer)
{
    const Charts::PlotArea* plotArea = chart.getPlotArea();
    // Each bar gets an equal share of the plot width, is half that share wide and is centred in
    // it. Example: width 300 and 6 bars give spacing 50, bar width 25 and inset 12.5.
    const double spacing = double(plotArea->getWidth()) / m_barCount;
    const double barWidth = spacing * 0.5;
    layer.setBarWidth(int(barWidth), -1);
    const double inset = (spacing - barWidth) * 0.5;
    for (int i = 0; i < m_barCount; ++i) {
        const int x0 = int(i * spacing + plotArea->getLeftX() + inset);
        // The first bar, at index 0, takes the odd colour, so colours alternate starting from the
        // odd one; bars without a gradient are transparent, and data sets the layer lacks are
        // skipped.
        const ChartGradient& stops = i % 2 == 0 ? m_oddBarsColor : m_evenBarsColor;
        const int colour = gradientColour(chart, x0, 0, int(x0 + barWidth), 0, stops, ChartColor::Transparent);
        if (Charts::DataSet* dataSet = layer.getDataSet(i))
            dataSet->setDataColor(colour, -1, -1, -1);
    }
}

// Picks label and title colours by sampling the theme gradients over where those texts sit, then
// returns the y label colour.
int GraphicsStackedBarChart::colourAxes(Charts::XYChart& chart, double valueWidth, double labelHeight)
{
    const Charts::PlotArea* plotArea = chart.getPlotArea();
    const int left = plotArea->getLeftX();
    const int top = plotArea->getTopY();
    const int plotWidth = plotArea->getWidth();
    const int plotHeight = plotArea->getHeight();
    // The band is the line, tick and gap, each rounded on its own as in drawChart, that separates
    // the plot edge from its labels.
    const double band = qRound(m_lineThickness * m_lineAndFontScale) + qRound(m_tickLength * m_lineAndFontScale)
        + qRound(m_gapWidth * m_lineAndFontScale);
    // Without a themed gradient the labels keep the chart's text colour.
    const int yLabels = isRightToLeft()
        ? gradientColour(chart, int(left + plotWidth + band), top, int(left + plotWidth + band + valueWidth), top,
                         m_yAxisValuesColor, ChartColor::TextColor)
        : gradientColour(chart, int(left - band - valueWidth), top, int(left - band), top, m_yAxisValuesColor,
                         ChartColor::TextColor);
    // The x label colour runs vertically through the label row below the band.
    const int xLabels = gradientColour(chart, left, int(top + plotHeight + band), left,
                                       int(top + plotHeight + band + labelHeight), m_xAxisValuesColor,
                                       ChartColor::TextColor);
    const double h = QFontMetricsF(scaledFont()).height();
    const int drawHeight = chart.getDrawArea()->getHeight();
    // Titles sample over one font height: the y title at the top of the image, the x title at its
    // bottom; an empty title is transparent.
    const int yTitle = m_yAxisTitle.isEmpty()
        ? ChartColor::Transparent
        : gradientColour(chart, 0, 0, 0, int(h), m_yAxisValuesColor, ChartColor::TextColor);
    const int xTitle = m_xAxisTitle.isEmpty()
        ? ChartColor::Transparent
        : gradientColour(chart, 0, int(drawHeight - h), 0, drawHeight, m_xAxisValuesColor, ChartColor::TextColor);
    const int axes = chartColor(m_axesColor);
    chart.xAxis()->setColors(axes, xLabels, xTitle, axes);
    chart.yAxis()->setColors(axes, yLabels, yTitle, axes);
    return yLabels;
}

} // namespace Corvane::Gadgets
