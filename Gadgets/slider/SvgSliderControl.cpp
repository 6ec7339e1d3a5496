/*
 * Drives a slider gadget drawn from SVG elements: a background track, a fill element clipped to
 * the current share of the range, a thumb placed along a path, and a value text with a rounded
 * plate behind it. Values are kept snapped to step indexes between the minimum and maximum, and
 * setValue refuses steps listed as invalid. Changes of value, format, precision, theme, scale or
 * image visibility end in updateVisuals, which re-clips the fill, moves the thumb and, when asked,
 * rebuilds the text. A press on the masked track jumps the value and emits valueChanged at once,
 * while a thumb drag moves it continuously and emits only on release.
 */
#include "slider/SvgSliderControl.h"

#include "controls/SvgButton.h"
#include "controls/SvgElement.h"
#include "controls/SvgElementFinder.h"
#include "gestures/EventConsumer.h"
#include "models/NavigationIcon.h"
#include "theme/LegacyFontWeight.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"
#include "theme/TextContrast.h"
#include "theme/ThemeProvider.h"

#include "log/Logger.h"
#include "utilities/MathTools.h"
#include "utilities/MathToolsGui.h"

#include <QBitmap>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>
#include <limits>

namespace Corvane::Gadgets {

using Corvane::Log::Logger;
using Corvane::Utilities::MathTools;
using Corvane::Utilities::MathToolsGui;

const QString SvgSliderControl::BACKGROUND_ID = QStringLiteral("background");
const QString SvgSliderControl::SLIDER_ID = QStringLiteral("slider");
const QString SvgSliderControl::SLIDER_MASK_ID = QStringLiteral("slider_mask");
const QString SvgSliderControl::SLIDER_PATH_ID = QStringLiteral("slider_path");
const QString SvgSliderControl::THUMB_ID = QStringLiteral("thumb");
const QString SvgSliderControl::SLIDER_CONFIG_KEY = QStringLiteral("slider");

namespace {

// The value's plate reaches this share of the text's height beyond it.
constexpr qreal BACKING_SIDE_MARGIN = 0.35;
// The vertical counterpart of the side margin: the plate reaches this share of the text's height
// above and below it.
constexpr qreal BACKING_TOP_MARGIN = 0.05;
const QString BACKING_COLOR_SUFFIX = QStringLiteral("_value_backing_color");
// Share of the filled track still drawn at the minimum.
constexpr double MINIMUM_FILL = 0.01;
// Steps beyond this are not told apart (a step tiny against the range).
constexpr double MAX_STEP_INDEX = std::numeric_limits<int>::max() - 1;

// Rounds a step position to an int without overflow. Non-finite input gives 0, and anything beyond
// the limit is clamped first, so 5e12 becomes 2147483646.
int roundedStepIndex(double step)
{
    if (!std::isfinite(step))
        return 0;
    return qRound(std::clamp(step, -MAX_STEP_INDEX, MAX_STEP_INDEX));
}

} // namespace

SvgSliderControl::SvgSliderControl(Utilities::RendererContainer* renderer, SvgControlObject* parent, bool hidden)
    : SvgControlObject(renderer, parent)
{
    // A hidden slider leaves its text invisible too, so updateTextPixmap only marks the text
    // pending, and itemChange lays it out once the slider shows.
    if (hidden)
        setVisible(false);
    createElements();
    QSvgRenderer* svg = renderer ? renderer->renderer() : nullptr;
    if (svg)
        m_sliderPath = Utilities::SvgElementFinder().findPath(svg, SLIDER_PATH_ID);
    // Read once here; getMaskRegion renders the mask element into these bounds.
    m_maskBounds = boundsOnElement(SLIDER_MASK_ID);
    setControlId(SLIDER_CONFIG_KEY);
}

void SvgSliderControl::createElements()
{
    m_background = initElement(BACKGROUND_ID);
    m_slider = initElement(SLIDER_ID);
    m_thumb = initButton(THUMB_ID);

    m_text = new QGraphicsSimpleTextItem(this);
    m_text->setFlag(ItemStacksBehindParent, true);
    // The value hangs beside the gadget, over whatever the desktop shows: a
    // plate of the theme behind it keeps it legible on any desktop, and it
    // needs no blending, so it looks the same where the window cannot be
    // translucent. A child of the text, it follows its place, visibility and
    // opacity.
    m_textBacking = new QGraphicsPathItem(m_text);
    m_textBacking->setFlag(ItemStacksBehindParent, true);
    m_textBacking->setPen(Qt::NoPen);
    // A first plate colour, which readThemeSettings replaces from the theme.
    m_textBacking->setBrush(TextContrast::shadowColorFor(Qt::black));
}

// A rounded plate around the text, a little wider than high.
void SvgSliderControl::updateTextBacking()
{
    // An empty text or box gets an empty path, so no plate shows. Example: a text box 20 high
    // grows by 7 on each side and by 1 above and below, and the 22 high plate gets corner radius
    // 11, so its ends are fully round.
    const QRectF text = m_text->boundingRect();
    QPainterPath plate;
    if (!text.isEmpty() && !m_text->text().isEmpty()) {
        const qreal height = text.height();
        const QRectF box = text.adjusted(-height * BACKING_SIDE_MARGIN, -height * BACKING_TOP_MARGIN,
                                         height * BACKING_SIDE_MARGIN, height * BACKING_TOP_MARGIN);
        plate.addRoundedRect(box, box.height() / 2, box.height() / 2);
    }
    m_textBacking->setPath(plate);
}

// Steps.

bool SvgSliderControl::hasUsableStep() const
{
    // A zero, negative, infinite or NaN step counts as no step, and stepToValue then pins every
    // value to the minimum.
    return std::isfinite(m_valueStep) && m_valueStep > 0.0;
}

double SvgSliderControl::valueInBounds(double value) const
{
    if (value < m_minValue)
        return m_minValue;
    if (value > m_maxValue)
        return m_maxValue;
    return value;
}

int SvgSliderControl::valueToStep(double value) const
{
    if (!hasUsableStep())
        return 0;
    // Example: with range 0..10 and step 2.5, the value 6 lies at 2.4, which rounds to step 2. A
    // value outside the range is clamped first, so 12 gives step 4.
    return roundedStepIndex((valueInBounds(value) - m_minValue) / m_valueStep);
}

double SvgSliderControl::stepToValue(int step) const
{
    if (!hasUsableStep())
        return valueInBounds(m_minValue);
    // Clamped again because rounding in valueToStep can give an index past the last whole step:
    // with 0..10 and step 4, the value 10 rounds to index 3, and its 12 is clamped to 10.
    return valueInBounds(step * m_valueStep + m_minValue);
}

int SvgSliderControl::stepsCount() const
{
    // A range that MathTools::equals counts as zero holds one step, and any other range not above
    // EPS, including a maximum below the minimum, has none. Otherwise the count is the whole steps
    // plus the minimum: 0..10 with step 3 gives floor(3.33) + 1 = 4 indexes, for 0, 3, 6 and 9.
    // The cap before adding one keeps the result at most INT_MAX.
    const double range = m_maxValue - m_minValue;
    if (MathTools::equals(range, 0.0))
        return 1;
    if (!(range > MathTools::EPS))
        return 0;
    if (!hasUsableStep())
        return 1;
    return roundedStepIndex(std::floor(std::min(range / m_valueStep, MAX_STEP_INDEX))) + 1;
}

bool SvgSliderControl::isValidStep(int step) const
{
    return step >= 0 && step < stepsCount();
}

int SvgSliderControl::nextStep() const
{
    // Skips indexes listed in m_invalidValueSteps. When every later index is invalid it still
    // answers the last one, which setValue then refuses, so the value stays where it is.
    const int current = valueToStep(m_value);
    const int count = stepsCount();
    if (count < 2 || current >= count - 1)
        return current;
    for (int step = current + 1; step < count; ++step) {
        if (!m_invalidValueSteps.contains(step))
            return step;
    }
    return count - 1;
}

int SvgSliderControl::previousStep() const
{
    // Mirrors nextStep downward. Index 0 is answered even when it is invalid, and setValue then
    // refuses it.
    const int current = valueToStep(m_value);
    if (current < 1)
        return current;
    for (int step = current - 1; step >= 0; --step) {
        if (!m_invalidValueSteps.contains(step))
            return step;
    }
    return 0;
}

int SvgSliderControl::step() const
{
    return valueToStep(m_value);
}

void SvgSliderControl::setStep(int step)
{
    // Out-of-range indexes are ignored rather than clamped.
    if (isValidStep(step))
        setValue(stepToValue(step));
}

double SvgSliderControl::nextValue() const
{
    return stepToValue(nextStep());
}

double SvgSliderControl::previousValue() const
{
    return stepToValue(previousStep());
}

void SvgSliderControl::setNextValue()
{
    setValue(nextValue());
}

void SvgSliderControl::setPreviousValue()
{
    setValue(previousValue());
}

double SvgSliderControl::percent() const
{
    // Example: the value 7.5 in 5..15 gives 0.25. An empty or inverted range answers 0, which
    // updateVisuals draws as the minimum fill.
    const double range = m_maxValue - m_minValue;
    if (!(range > MathTools::EPS))
        return 0.0;
    return (m_value - m_minValue) / range;
}

void SvgSliderControl::setPercent(double percent)
{
    // Not clamped here: setValue drops a result more than EPS outside the range, so a percent of
    // 1.2 changes nothing.
    setValue(m_minValue + percent * (m_maxValue - m_minValue));
}

void SvgSliderControl::setValueBounds(double minValue, double maxValue, double step)
{
    // Only stores the bounds; m_value is neither re-snapped nor redrawn here.
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_valueStep = step;
}

void SvgSliderControl::setValueStep(double step)
{
    m_valueStep = step;
}

void SvgSliderControl::setInvalidValueSteps(const QSet<int>& steps)
{
    m_invalidValueSteps = steps;
}

// Values a rounding error beyond a bound (the end of the track) count as on
// the bound; anything further out is ignored.
void SvgSliderControl::setValue(double value)
{
    if (!std::isfinite(value) || value < m_minValue - MathTools::EPS || value > m_maxValue + MathTools::EPS)
        return;
    // Snapping goes through the step index, so 6.1 with minimum 0 and step 2.5 is stored as 5. A
    // value whose index is listed invalid is dropped whole, not moved to a neighbouring step.
    const int step = valueToStep(value);
    if (m_invalidValueSteps.contains(step))
        return;
    m_value = stepToValue(step);
    updateVisuals(true);
}

// Text.

void SvgSliderControl::setValueFormat(const QString& format)
{
    if (format == m_valueFormat)
        return;
    m_valueFormat = format;
    updateVisuals(true);
}

void SvgSliderControl::setValuePrecision(int precision)
{
    if (precision == m_valuePrecision)
        return;
    if (!Models::NavigationIcon::ValueData::isValidPrecision(precision)) {
        Logger(Logger::Error) << Q_FUNC_INFO << " Precision out of range -1..6 refused: " << qint64(precision);
        return;
    }
    m_valuePrecision = precision;
    updateVisuals(true);
}

void SvgSliderControl::setTextVisible(bool visible)
{
    m_text->setVisible(visible);
    // Text changes made while hidden were only marked pending, and showing the text lays them out
    // now.
    if (m_textPending && visible)
        updateTextPixmap();
}

bool SvgSliderControl::textVisible() const
{
    return m_text->isVisible();
}

void SvgSliderControl::setTextOffset(const QPointF& offset)
{
    // boundingRect includes m_textOffset, so the scene must be told before it changes. The text's
    // left edge goes half its width left of offset.x, which centres it there.
    prepareGeometryChange();
    m_textOffset = offset;
    m_text->setPos(offset.x() - m_text->boundingRect().width() / 2, offset.y());
}

QVariant SvgSliderControl::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Covers the slider itself being shown: a hidden parent also hides the text, whose layout was
    // deferred.
    if (change == ItemVisibleHasChanged && value.toBool() && m_textPending)
        updateTextPixmap();
    return SvgControlObject::itemChange(change, value);
}

// Laying a text out needs its font loaded, which takes milliseconds the
// first time: a text not shown (its slider hidden, or itself) is laid out
// when it shows.
void SvgSliderControl::updateTextPixmap()
{
    m_textPending = !m_text->isVisible();
    if (m_textPending)
        return;
    QString text;
    if (!m_valueFormat.isEmpty()) {
        const QLocale locale;
        // A negative precision gives up to six significant digits, and any other gives that many
        // decimals, both in the default locale. A format without %1 is shown as it stands, and an
        // empty format gives an empty text, which also drops the plate.
        const QString number = m_valuePrecision < 0 ? locale.toString(m_value, 'g', 6)
                                                    : locale.toString(m_value, 'f', m_valuePrecision);
        text = m_valueFormat.contains(QLatin1String("%1")) ? m_valueFormat.arg(number, 0, QLatin1Char(' '))
                                                           : m_valueFormat;
    }

    QFont font;
    if (!m_fontFamily.isEmpty())
        font.setFamily(m_fontFamily);
    if (m_fontSize > 0)
        font.setPixelSize(m_fontSize);
    font.setWeight(Utilities::LegacyFontWeight::toQt(m_fontWeight));

    // Bottom to top over the text's own box; a theme without stops gets
    // plain black text.
    QLinearGradient gradient(QPointF(0, 1), QPointF(0, 0));
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    if (m_textColorStops.isEmpty())
        gradient.setStops({{0.0, Qt::black}, {1.0, Qt::black}});
    else
        gradient.setStops(m_textColorStops);

    // Each value, bound, format and precision given tells the text again,
    // mostly as it is: then its place and plate stay as they are too.
    const QBrush brush(gradient);
    if (text == m_text->text() && font == m_text->font() && brush == m_text->brush())
        return;
    const qreal oldWidth = m_text->boundingRect().width();
    // Laying the text out is the costly part, and a new value seldom brings
    // a new font.
    if (font != m_text->font())
        m_text->setFont(font);
    m_text->setBrush(brush);
    m_text->setText(text);
    const qreal newWidth = m_text->boundingRect().width();
    // Keeps the text centred where it was: a text growing from 40 to 60 wide moves 10 to the left.
    m_text->setX(m_text->x() + oldWidth / 2 - newWidth / 2);
    updateTextBacking();
}

void SvgSliderControl::readThemeSettings(bool force)
{
    // Without force the theme is read only once, judged by a nonzero font size; when getFontSize
    // gives 0, it is read again on each call.
    if (!force && m_fontSize != 0)
        return;
    m_fontFamily = ThemeProvider::getFontName();
    m_textColorStops.clear();
    ThemeProvider::getGradientColorStops(SLIDER_CONFIG_KEY + FONT_COLOR_SUFFIX_ID, m_textColorStops);
    // The plate sets the text off the desktop: the theme's colour, or else
    // the tone opposite to the text (dark text gets a light plate).
    const QColor text = m_textColorStops.isEmpty() ? QColor(Qt::black) : TextContrast::meanColor(m_textColorStops);
    m_textBacking->setBrush(
        ThemeProvider::getColor(SLIDER_CONFIG_KEY + BACKING_COLOR_SUFFIX, TextContrast::shadowColorFor(text)));
    m_fontSize = getFontSize();
    m_fontWeight = getFontWeight();
    updateVisuals(true);
}

// Drawing.

void SvgSliderControl::setImageVisible(bool visible)
{
    m_imageVisible = visible;
    // The text is left as it is. Showing the image redraws the fill and thumb without rebuilding
    // the text.
    m_background->setVisible(visible);
    m_slider->setVisible(visible);
    m_thumb->setVisible(visible);
    if (visible)
        updateVisuals(false);
    update();
}

void SvgSliderControl::setSliderOpacity(double opacity)
{
    m_background->setOpacity(opacity);
    m_slider->setOpacity(opacity);
    m_thumb->setOpacity(opacity);
    // The text shares this opacity, and its plate, a child of the text, follows it.
    m_text->setOpacity(opacity);
}

void SvgSliderControl::setSliderTextOpacity(double opacity)
{
    m_text->setOpacity(opacity);
}

qreal SvgSliderControl::pathX(double percent) const
{
    if (m_sliderPath.isEmpty())
        return 0.0;
    // The percent is clamped because pointAtPercent takes only 0..1.
    return m_sliderPath.pointAtPercent(std::clamp(percent, 0.0, 1.0)).x();
}

void SvgSliderControl::updateVisuals(bool withText)
{
    if (!m_slider || !m_thumb)
        return;
    if (m_imageVisible) {
        double fill = percent();
        // A zero fill is raised to 1% so that some fill still shows at the minimum. Example: a
        // track 200 wide at percent 0.3 clips the fill to 60 pixels, and at 0 to 2. On a track
        // narrower than 50, that 1% rounds to 0, and the fill element is then hidden.
        if (MathTools::equals(fill, 0.0))
            fill += MINIMUM_FILL;
        const QRectF track = m_slider->scaledBounds();
        // In the track's own coordinates: it paints from its top-left.
        const QRect clip(0, 0, qRound(fill * track.width()), qRound(track.height()));
        m_slider->setVisible(!clip.isEmpty());
        m_slider->setPaintClipRegion(clip.isEmpty() ? QRegion() : QRegion(clip));
        m_slider->update();

        const QRectF thumb = m_thumb->scaledBounds();
        // The path's horizontal distance from its start is shifted by the track's left edge and by
        // half the thumb, so the thumb is centred on the path point. Example: a path from x 10 to
        // 210 at percent 0.5 gives 110 - 10 = 100, and a thumb 20 wide then gets x = 90 + track.x.
        const qreal x = (pathX(percent()) - pathX(0.0)) - thumb.width() / 2 + track.x();
        m_thumb->setBounds(QRectF(x, thumb.y(), thumb.width(), thumb.height()));
    }
    if (withText)
        updateTextPixmap();
    update();
}

QRectF SvgSliderControl::totalSliderOnlyBounds() const
{
    const QRectF background = m_background->scaledBounds();
    const QRectF thumb = m_thumb->scaledBounds();
    // The background widened by half a thumb on each side, so the thumb fits at both ends, and as
    // tall as the thumb, centred on the background.
    return QRectF(background.x() - thumb.width() / 2, background.center().y() - thumb.height() / 2,
                  background.width() + thumb.width(), thumb.height());
}

QRectF SvgSliderControl::totalSliderPlusTextBounds() const
{
    return totalSliderOnlyBounds().united(QRectF(m_textOffset, QSizeF(-1, -1)));
}

QRectF SvgSliderControl::boundingRect() const
{
    return totalSliderPlusTextBounds();
}

// Pointer.

QPoint SvgSliderControl::designPoint(const QPointF& scenePos) const
{
    // Rounded item coordinates; the mask test and the path search both work in these.
    const QPointF local = mapFromScene(scenePos);
    return QPoint(qRound(local.x()), qRound(local.y()));
}

void SvgSliderControl::moveCloseToPoint(const QPointF& point)
{
    // The path's guessed fraction is mapped into the range, and setValue then snaps it to a step,
    // or drops it when that step is invalid.
    const double fraction = MathToolsGui::guessPercentAtPathPoint(m_sliderPath, point);
    setValue(m_minValue + fraction * (m_maxValue - m_minValue));
}

QRegion SvgSliderControl::getMaskRegion()
{
    // The cached region is reused until a geometry change clears it. An empty result is never
    // cached, so a failed render is tried again on the next press.
    if (!m_maskRegion.isEmpty())
        return m_maskRegion;
    QSvgRenderer* renderer = svgRenderer();
    // The pixmap spans from the origin to the mask's far corner, so the element renders at its own
    // place in item coordinates.
    const QSize size(qRound(m_maskBounds.right()), qRound(m_maskBounds.bottom()));
    if (!renderer || size.isEmpty() || m_maskBounds.isEmpty())
        return m_maskRegion;
    const QPixmap pixmap = Utilities::PictureSize::render(size, Utilities::PictureSize::sourceOf(renderer), Qt::white,
                                                          [&](QPainter& painter) {
                                                              renderer->render(&painter, SLIDER_MASK_ID, m_maskBounds);
                                                          });
    // regionFor maps the region from the pixmap's size back to the requested size.
    m_maskRegion = Utilities::PictureSize::regionFor(QRegion(pixmap.createMaskFromColor(Qt::black, Qt::MaskOutColor)),
                                                     pixmap.size(), size);
    return m_maskRegion;
}

void SvgSliderControl::handleMousePress(QGraphicsSceneMouseEvent* event, Gestures::EventConsumer& consumer)
{
    // Nothing happens for a hidden or disabled slider, or for a press another item already
    // accepted.
    if (!isVisible() || !isEnabled() || event->isAccepted())
        return;
    if (m_imageVisible) {
        const QPoint point = designPoint(event->scenePos());
        // A press on the thumb is left to the base handler, so the value does not jump and a drag
        // can follow from the thumb.
        if (getMaskRegion().contains(point) && !m_thumb->hitTest(event->scenePos())) {
            // The track takes the press, so that nothing beneath starts a
            // gesture of its own.
            consumer.setConsumer(this);
            event->accept();
            moveCloseToPoint(point);
            // A track press reports at once; a drag reports only on release.
            emit valueChanged();
        }
    }
    SvgControlObject::handleMousePress(event, consumer);
}

void SvgSliderControl::mousePressAndMoveEvent(const QPointF& pressScenePos, QGraphicsSceneMouseEvent* event,
                                              void* pressConsumer)
{
    if (isConsumer(pressConsumer, m_thumb)) {
        // Marks that the release must report the change; each move snaps the value through
        // moveCloseToPoint.
        m_valueChangedByDrag = true;
        moveCloseToPoint(designPoint(event->scenePos()));
        update();
    }
    SvgControlObject::mousePressAndMoveEvent(pressScenePos, event, pressConsumer);
}

void SvgSliderControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, void* pressConsumer)
{
    // A release without a drag emits nothing, since a track press has already emitted.
    if (m_valueChangedByDrag) {
        m_valueChangedByDrag = false;
        emit valueChanged();
    }
    SvgControlObject::mouseReleaseEvent(event, pressConsumer);
}

// Geometry changes.

void SvgSliderControl::setCustomScale(qreal scale)
{
    SvgControlObject::setCustomScale(scale);
    // Scaling and offsets move the mask, so the cached region is dropped and rebuilt at the next
    // press.
    m_maskRegion = QRegion();
    updateVisuals(true);
}

void SvgSliderControl::setOffset(const QPointF& offset)
{
    SvgControlObject::setOffset(offset);
    m_maskRegion = QRegion();
    // Only the position changes, so the text is not rebuilt.
    updateVisuals(false);
}

void SvgSliderControl::parentOffsetChanged()
{
    SvgControlObject::parentOffsetChanged();
    m_maskRegion = QRegion();
    updateVisuals(false);
}

void SvgSliderControl::updateCachedData()
{
    SvgControlObject::updateCachedData();
    m_maskRegion = QRegion();
    updateVisuals(true);
}

} // namespace Corvane::Gadgets
