/*
 * Draws a theme-styled text inside given bounds as a graphics item, either as a single line
 * (clipped, elided or scrolling) or as a block placed by an outer alignment, and can swap in an
 * in-place line editor. Each setter stores its value and then calls recalculate(), which lays out
 * m_textRect and m_displayedText and decides whether scrolling is needed, and then update(). paint
 * draws either two scrolling copies driven by the textPositionPercentage animation, or the
 * displayed text. Editing starts from a double-click or click and goes through setIsInEditState,
 * which installs a scene event filter so that presses outside the editor commit the edit. Drop
 * shadows for the text and the editor take their colour from the text colour and their size from
 * the font.
 */
#include "text/TextLabel.h"

#include "text/LineTextEditor.h"
#include "theme/LegacyFontWeight.h"
#include "theme/TextContrast.h"
#include "theme/ThemeProvider.h"

#include "utilities/FontUtilities.h"
#include "utilities/MathTools.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QValidator>

#include <cmath>

namespace Corvane::Gadgets {

using Corvane::Utilities::FontUtilities;
using Corvane::Utilities::MathTools;

// Gap in pixels between the end of the text and its next copy while scrolling.
const int TextLabel::BUFFER_PIXELS_COUNT = 16;
// Milliseconds of animation per pixel of scroll period; the initial duration is 16 * 16 = 256 ms
// until a real period is measured.
const int TextLabel::TEXT_SCROLLING_SLOWNESS = 16;
const qreal TextLabel::TEXT_POSITION_PERCENTAGE_START = 0.0;
// The position runs from 0 to -1 of one scroll period, so each loop ends where the next copy began
// and the motion repeats seamlessly.
const qreal TextLabel::TEXT_POSITION_PERCENTAGE_END = -1.0;
const qreal TextLabel::DROP_SHADOW_X_OFFSET = 1.0;
const qreal TextLabel::DROP_SHADOW_Y_OFFSET = 1.0;
const qreal TextLabel::DROP_SHADOW_BLUR_RADIUS = 1.0;
// Font pixel size per shadow unit: a 13.044-pixel font at scale 1 gives an offset of (1, 1) and a
// blur of 1.
const qreal TextLabel::TEXT_HEIGHT_TO_DROP_SHADOW_PARAMS_RATIO = 13.044;
const QColor TextLabel::DROP_SHADOW_COLOR = QColor(0, 0, 0, 84);

namespace {

// Names are drawn as typed (an '&' is no mnemonic): measured the same way.
constexpr int SINGLE_LINE_FLAGS = Qt::TextSingleLine;
// fittedPixelSize stops shrinking here, so text too long even at this size is drawn at it and
// clipped.
constexpr int SMALLEST_FITTED_PIXEL_SIZE = 9;

bool fuzzyEqual(const QRectF& a, const QRectF& b)
{
    // One is added to every coordinate because qFuzzyCompare cannot match values against zero.
    return qFuzzyCompare(a.x() + 1.0, b.x() + 1.0) && qFuzzyCompare(a.y() + 1.0, b.y() + 1.0)
        && qFuzzyCompare(a.width() + 1.0, b.width() + 1.0) && qFuzzyCompare(a.height() + 1.0, b.height() + 1.0);
}

QLinearGradient objectBoundingGradient(const QGradientStops& stops)
{
    // Runs vertically from the top to the bottom of whatever is painted with it.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops(stops);
    return gradient;
}

qreal horizontalFactor(Qt::Alignment alignment)
{
    // The first matching flag wins, so left takes precedence over centre and right. The factor is
    // multiplied by an extent in layOutMultiLine.
    if (alignment & Qt::AlignLeft)
        return 0.0;
    if (alignment & Qt::AlignHCenter)
        return -0.5;
    if (alignment & Qt::AlignRight)
        return -1.0;
    return 0.0;
}

qreal verticalFactor(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return 0.0;
    if (alignment & Qt::AlignVCenter)
        return -0.5;
    if (alignment & Qt::AlignBottom)
        return -1.0;
    return 0.0;
}

// Anything other than a press, release or double-click is treated as a move.
QEvent::Type widgetEventType(QEvent::Type sceneType)
{
    switch (sceneType) {
    case QEvent::GraphicsSceneMousePress:
        return QEvent::MouseButtonPress;
    case QEvent::GraphicsSceneMouseRelease:
        return QEvent::MouseButtonRelease;
    case QEvent::GraphicsSceneMouseDoubleClick:
        return QEvent::MouseButtonDblClick;
    default:
        return QEvent::MouseMove;
    }
}

} // namespace

TextLabel::TextLabel(const QString& text, SvgControlObject* parent)
    : SvgControlObject(nullptr, parent)
    , m_scrollAnimation(new QPropertyAnimation(this, "textPositionPercentage", this))
{
    setAcceptHoverEvents(true);
    // Loops forever; it is stopped explicitly by startScrollAnimation(false).
    m_scrollAnimation->setLoopCount(-1);
    m_scrollAnimation->setEasingCurve(QEasingCurve::Linear);
    m_scrollAnimation->setStartValue(TEXT_POSITION_PERCENTAGE_START);
    m_scrollAnimation->setEndValue(TEXT_POSITION_PERCENTAGE_END);
    m_scrollAnimation->setDuration(TEXT_SCROLLING_SLOWNESS * BUFFER_PIXELS_COUNT);

    // The mode flags must be set before setText, because setText lays the text out according to
    // them.
    applyModeFlags(m_mode);
    setText(text);

    // The shadow is created after setText, so the colour update inside readThemeSettings is
    // skipped by its null check and redone just below.
    m_textShadow = new QGraphicsDropShadowEffect();
    m_textShadow->setColor(DROP_SHADOW_COLOR);
    setGraphicsEffect(m_textShadow);

    updateShadowColors();
    setHasDropShadow(false);

    // While scrolling runs, textIsScrolling is emitted once a second.
    m_scrollingNoticeTimer.setInterval(1000);
    connect(&m_scrollingNoticeTimer, &QTimer::timeout, this, &TextLabel::textIsScrolling);
}

TextLabel::~TextLabel()
{
    // In edit state the label filters its scene's events, so the filter is removed before the item
    // goes away.
    if (scene())
        scene()->removeEventFilter(this);
}

LineTextEditor* TextLabel::editor()
{
    // The editor is created lazily on first need, and the setters record their values until then.
    if (!m_editor)
        createEditor();
    return m_editor;
}

// Gives the new editor everything the label was told for it so far.
void TextLabel::createEditor()
{
    m_editor = new LineTextEditor(this);
    connect(m_editor, &QLineEdit::editingFinished, this, &TextLabel::onEditingFinished);
    connect(m_editor, &LineTextEditor::cancelTextEditChanges, this, &TextLabel::onEditingCanceled);
    m_editorProxy = m_editor->proxy();
    m_editor->setIsInEditMode(false);
    m_editor->setFont(m_font);
    if (m_validatorSet)
        m_editor->setValidator(m_validator);
    QPalette palette = m_editor->palette();
    // Brushes set before the editor existed are applied to all three colour groups, so the editor
    // looks the same whether it has focus or not.
    for (auto it = m_editorBrushes.cbegin(); it != m_editorBrushes.cend(); ++it) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, it.key(), it.value());
    }
    m_editor->setPalette(palette);

    m_editorShadow = new QGraphicsDropShadowEffect();
    m_editorProxy->setGraphicsEffect(m_editorShadow);
    // The editor's shadow starts enabled or disabled to match the label's.
    m_editorShadow->setEnabled(m_textShadow->isEnabled());
    updateShadowColors();
    updateDropShadowGeometry();
    resetTextEditorBounds();
}

// The shadows follow the text's size on screen.
void TextLabel::updateDropShadowGeometry()
{
    // The shadow unit scales with font size and cumulative scale. The editor's shadow may not
    // exist yet and is skipped.
    const qreal unit = m_font.pixelSize() / TEXT_HEIGHT_TO_DROP_SHADOW_PARAMS_RATIO * cumulativeScale();
    for (QGraphicsDropShadowEffect* shadow : {m_textShadow, m_editorShadow}) {
        if (!shadow)
            continue;
        shadow->setOffset(unit * DROP_SHADOW_X_OFFSET, unit * DROP_SHADOW_Y_OFFSET);
        shadow->setBlurRadius(unit * DROP_SHADOW_BLUR_RADIUS);
    }
}

void TextLabel::applyModeFlags(TextLabelMode mode)
{
    // Relies on the enum order: every mode up to SingleLineElidedHoverScroll is single-line.
    m_singleLine = mode <= SingleLineElidedHoverScroll;
    m_elide = mode == SingleLineElided || mode == SingleLineElidedHoverScroll;
    m_supportsTextScrolling =
        mode == SingleLineAutoScroll || mode == SingleLineHoverScroll || mode == SingleLineElidedHoverScroll;
    m_scrollWithoutHover = mode == SingleLineAutoScroll;
    m_anchorAtBoundsCentre = mode == MultiLineCentred;
    // Every mode change turns height fitting off again.
    m_textHeightFitsToBoundsHeight = false;
}

void TextLabel::setText(const QString& text)
{
    QString candidate = text;
    // Text the validator rejects, even after fixup, leaves the current text in place.
    if (!validateAndCorrectText(candidate))
        return;
    m_text = candidate;
    // Passing false loads the theme only while no pixel size has been read, that is, on first use.
    readThemeSettings(false);
    recalculate();
    update();
}

void TextLabel::setTextBounds(const QRectF& bounds)
{
    // Near-identical bounds are ignored, so repeated geometry passes do not cause relayout and
    // repaint.
    if (fuzzyEqual(bounds, m_textBounds))
        return;
    m_textBounds = bounds;
    resetTextEditorBounds();
    recalculate();
    update();
}

void TextLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    recalculate();
    update();
}

void TextLabel::setOuterAlignment(Qt::Alignment alignment)
{
    m_outerAlignment = alignment;
    recalculate();
    update();
}

void TextLabel::setMode(int mode)
{
    // Values outside the enum range are ignored.
    if (mode < SingleLineClipped || mode > MultiLineCentred)
        return;
    m_mode = TextLabelMode(mode);
    applyModeFlags(m_mode);
    recalculate();
    // Auto-scroll starts at once; the other modes stop the animation until hover starts it again.
    startScrollAnimation(m_scrollWithoutHover);
    update();
}

void TextLabel::setTextHeightFitsToBoundsHeight(bool fits)
{
    if (fits == m_textHeightFitsToBoundsHeight)
        return;
    m_textHeightFitsToBoundsHeight = fits;
    recalculate();
    update();
}

void TextLabel::setForeGradientStops(const QGradientStops& stops)
{
    m_foreGradientStops = stops;
    updateShadowColors();
    update();
}

void TextLabel::setGradientTreatsMultiAsSingleLineText(bool single)
{
    m_gradientTreatsMultiAsSingleLineText = single;
    // Only a gradient uses this flag, so a plain-coloured label is not repainted.
    if (!m_foreGradientStops.isEmpty())
        update();
}

// Each shadow takes the tone opposite to its text (dark text gets a light
// shadow), so that it sets the text off its ground instead of smearing it.
void TextLabel::updateShadowColors()
{
    if (!m_textShadow)
        return;
    // With a gradient, the shadow is chosen against the gradient's mean colour.
    const QColor text = m_foreGradientStops.isEmpty() ? m_fontColor : TextContrast::meanColor(m_foreGradientStops);
    m_textShadow->setColor(TextContrast::shadowColorFor(text, DROP_SHADOW_COLOR.alpha()));
    if (!m_editorShadow)
        return;
    const QColor editText =
        m_editForeGradientStops.isEmpty() ? m_editFontColor : TextContrast::meanColor(m_editForeGradientStops);
    m_editorShadow->setColor(TextContrast::shadowColorFor(editText, DROP_SHADOW_COLOR.alpha()));
}

bool TextLabel::hasDropShadow() const
{
    return m_textShadow->isEnabled();
}

void TextLabel::setHasDropShadow(bool hasShadow)
{
    m_textShadow->setEnabled(hasShadow);
    if (m_editorShadow)
        m_editorShadow->setEnabled(hasShadow);
}

void TextLabel::setEditorBrush(QPalette::ColorRole role, const QBrush& brush)
{
    // Stored even when the editor exists, so a later createEditor can apply it again.
    m_editorBrushes.insert(role, brush);
    if (!m_editor)
        return;
    QPalette palette = m_editor->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, brush);
    m_editor->setPalette(palette);
}

void TextLabel::setEditorGradient(QPalette::ColorRole role, const QGradientStops& stops)
{
    setEditorBrush(role, QBrush(objectBoundingGradient(stops)));
}

void TextLabel::setEditFontColor(const QColor& colour)
{
    if (colour == m_editFontColor)
        return;
    m_editFontColor = colour;
    updateShadowColors();
    // Both Text and WindowText get the colour so that the editor text has it in every role the
    // editor may use.
    setEditorBrush(QPalette::Text, colour);
    setEditorBrush(QPalette::WindowText, colour);
    if (m_isEditable)
        update();
}

void TextLabel::setEditForeGradientStops(const QGradientStops& stops)
{
    if (stops == m_editForeGradientStops)
        return;
    m_editForeGradientStops = stops;
    updateShadowColors();
    setEditorGradient(QPalette::Text, stops);
    setEditorGradient(QPalette::WindowText, stops);
    if (m_isEditable)
        update();
}

void TextLabel::setEditHighlightedTextGradientStops(const QGradientStops& stops)
{
    if (stops == m_editHighlightedTextGradientStops)
        return;
    m_editHighlightedTextGradientStops = stops;
    setEditorGradient(QPalette::HighlightedText, stops);
    if (m_isEditable)
        update();
}

void TextLabel::setEditHighlightGradientStops(const QGradientStops& stops)
{
    if (stops == m_editHighlightGradientStops)
        return;
    m_editHighlightGradientStops = stops;
    setEditorGradient(QPalette::Highlight, stops);
    if (m_isEditable)
        update();
}

void TextLabel::setIsEditable(bool editable)
{
    if (editable == m_isEditable)
        return;
    // Editing is left while m_isEditable is still true; setIsInEditState returns early for a label
    // that is not editable.
    if (m_isInEditState)
        setIsInEditState(false);
    m_isEditable = editable;
}

void TextLabel::setIsInEditState(bool inEditState)
{
    if (!m_isEditable || inEditState == m_isInEditState)
        return;
    m_isInEditState = inEditState;
    // Makes sure the editor exists before it is sized and switched.
    editor();
    resetTextEditorBounds();
    m_editor->setIsInEditMode(inEditState);
    if (inEditState) {
        // Scrolling stops while editing, since the editor shows the text instead.
        startScrollAnimation(false);
        if (scene())
            scene()->installEventFilter(this);
    } else if (scene()) {
        scene()->removeEventFilter(this);
    }
    emit isInEditModeChanged(inEditState);
}

void TextLabel::onStartEditing()
{
    editor()->setText(m_text);
    m_editor->setAlignment(m_alignment);
    // Editing starts with the cursor at the start of the text.
    m_editor->setCursorPosition(0);
    setIsInEditState(true);
    emit editStarted();
}

void TextLabel::onEditingFinished()
{
    // Ignores the editor's editingFinished once the label has already left edit state.
    if (!m_isInEditState)
        return;
    const QString edited = m_editor->text();
    // Goes through validation, so rejected text leaves the old text.
    setText(edited);
    postProcessAfterEditing();
    emit editEnded();
    emit textChanged(edited);
}

void TextLabel::onEditingCanceled()
{
    if (!m_isInEditState)
        return;
    postProcessAfterEditing();
    emit editEnded();
}

void TextLabel::postProcessAfterEditing()
{
    setIsInEditState(false);
    setCursor(cursor());
    // Scrolling resumes after editing when the mode and overflow call for it.
    if (shouldScrollText())
        startScrollAnimation(true);
}

void TextLabel::setValidator(const QValidator* validator)
{
    m_validator = validator;
    m_validatorSet = true;
    if (m_editor)
        m_editor->setValidator(validator);
    QString candidate = m_text;
    // Text the new validator can't accept, even after fixup, is cleared.
    if (!validateAndCorrectText(candidate))
        candidate = QString();
    if (candidate != m_text)
        setText(candidate);
}

bool TextLabel::validateAndCorrectText(QString& text) const
{
    // With no validator all text is accepted.
    if (!m_validator)
        return true;
    int position = -1;
    switch (m_validator->validate(text, position)) {
    case QValidator::Invalid:
        return false;
    case QValidator::Acceptable:
        return true;
    case QValidator::Intermediate:
        break;
    }
    // Intermediate input gets one fixup and is then accepted only if it is fully acceptable.
    m_validator->fixup(text);
    return m_validator->validate(text, position) == QValidator::Acceptable;
}

bool TextLabel::shouldScrollText() const
{
    // Scrolling happens only in a scrolling mode, when the text overflows, and either always
    // (auto-scroll) or while hovered.
    return m_supportsTextScrolling && m_requiresTextScrolling && (m_scrollWithoutHover || m_isHovering);
}

void TextLabel::setIsHovering(bool hovering)
{
    if (hovering == m_isHovering)
        return;
    m_isHovering = hovering;
    startScrollAnimation(hovering);
}

void TextLabel::startScrollAnimation(bool start)
{
    if (start) {
        // Starting an animation that already runs does nothing, so the loop phase and the timer
        // are not restarted.
        if (m_scrollAnimation->state() == QAbstractAnimation::Stopped) {
            m_scrollAnimation->start();
            update();
            m_scrollingNoticeTimer.start();
        }
        return;
    }
    m_scrollingNoticeTimer.stop();
    if (m_scrollAnimation->state() == QAbstractAnimation::Running) {
        m_scrollAnimation->stop();
        update();
    }
}

bool TextLabel::isScrollAnimationRunning() const
{
    return m_scrollAnimation->state() == QAbstractAnimation::Running;
}

int TextLabel::scrollAnimationDuration() const
{
    return m_scrollAnimation->duration();
}

void TextLabel::checkWhetherRequiresTextScrolling()
{
    // Only in scrolling modes; the period is the text width plus the gap. For example, text 200
    // pixels wide gives a period of 216 and a loop of 3456 ms.
    m_requiresTextScrolling = m_textRect.width() > m_textBounds.width();
    if (!m_requiresTextScrolling)
        return;
    m_scrollPeriod = m_textRect.width() + BUFFER_PIXELS_COUNT;
    m_scrollAnimation->setDuration(qRound(TEXT_SCROLLING_SLOWNESS * m_scrollPeriod));
}

void TextLabel::setTextPositionPercentage(double percentage)
{
    // Changes within MathTools::EPS are ignored to avoid needless repaints.
    if (std::abs(percentage - m_textPositionPercentage) <= MathTools::EPS)
        return;
    // Kept within [-1, 0] of one period.
    m_textPositionPercentage = std::clamp(percentage, TEXT_POSITION_PERCENTAGE_END, TEXT_POSITION_PERCENTAGE_START);
    update();
}

void TextLabel::recalculate()
{
    // Empty bounds keep the previous layout.
    if (m_textBounds.width() <= 0 || m_textBounds.height() <= 0)
        return;
    if (m_singleLine)
        layOutSingleLine();
    else
        layOutMultiLine();
}

// The largest pixel size at which the text fits the height of its bounds
// and, down to a smallest readable size, their width as well.
int TextLabel::fittedPixelSize() const
{
    // Starts from the size that fills the bounds' height. If that is already at or below the
    // smallest size, it is returned as is, which can be zero or less; layOutSingleLine then
    // ignores it.
    int size = FontUtilities::heightToPixelSize(m_font, m_textBounds.height(), m_text);
    QFont font = m_font;
    while (size > SMALLEST_FITTED_PIXEL_SIZE) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(m_text) <= m_textBounds.width())
            break;
        --size;
    }
    return size;
}

void TextLabel::layOutSingleLine()
{
    // Measured with the current font first; when fitting applies, it is measured again at the
    // fitted size.
    m_textRect = QFontMetricsF(m_font).boundingRect(m_textBounds, SINGLE_LINE_FLAGS, m_text);
    if (m_textHeightFitsToBoundsHeight) {
        const int fitted = fittedPixelSize();
        if (fitted > 0) {
            m_fittedPixelSize = fitted;
            m_font.setPixelSize(fitted);
            m_textRect = QFontMetricsF(m_font).boundingRect(m_textBounds, SINGLE_LINE_FLAGS, m_text);
        }
    } else if (m_themePixelSize > 0) {
        m_font.setPixelSize(m_themePixelSize);
    }
    if (m_editor)
        m_editor->setFont(m_font);

    // Centred vertically in the bounds and aligned to their left edge; paint does the horizontal
    // alignment.
    m_textRect.moveTop(m_textBounds.y() + (m_textBounds.height() - m_textRect.height()) / 2);
    m_textRect.moveLeft(m_textBounds.x());
    // In single-line modes the item's bounds are the text bounds, whatever the text's length.
    setBounds(m_textBounds);
    // For example, a long name in a narrow box ends in an ellipsis at the right.
    m_displayedText = m_elide
        ? QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, m_textBounds.width(), SINGLE_LINE_FLAGS)
        : m_text;
    if (m_supportsTextScrolling)
        checkWhetherRequiresTextScrolling();
}

void TextLabel::layOutMultiLine()
{
    // Measured with flags 0, so line breaks come only from the text itself.
    const QRectF measured = QFontMetricsF(m_font).boundingRect(m_textBounds, 0, m_text);
    m_textRect = QRectF(qRound(measured.x()), qRound(measured.y()), qRound(measured.width()), qRound(measured.height()));
    QPointF anchor = m_textBounds.topLeft();
    // By default the text is shifted by its overflow past the bounds. For example, text 120 wide
    // in bounds 100 wide with AlignRight moves 20 to the left, so its right edge meets the bounds'
    // right edge, and AlignHCenter splits the overflow 10 and 10.
    QSizeF extent(m_textRect.width() - m_textBounds.width(), m_textRect.height() - m_textBounds.height());
    if (m_anchorAtBoundsCentre) {
        // In centred mode the factors apply to the whole text size from the bounds' centre, so
        // AlignHCenter centres the text there and AlignLeft starts it at the centre.
        anchor = m_textBounds.center();
        extent = m_textRect.size();
    }
    m_textRect.moveTopLeft(anchor + QPointF(extent.width() * horizontalFactor(m_outerAlignment),
                                            extent.height() * verticalFactor(m_outerAlignment)));
    // Here the item's bounds follow the text, not the given bounds.
    setBounds(m_textRect);
    m_displayedText = m_text;
    // Multi-line text never scrolls, so any scroll offset is dropped.
    m_textPositionPercentage = 0.0;
}

void TextLabel::readThemeSettings(bool force)
{
    // A pixel size of zero counts as "not read", so a theme that gives 0 is read again on each
    // call.
    if (!force && m_themePixelSize != 0)
        return;
    m_font.setFamily(ThemeProvider::getFontName());
    // Defaults: size 10, legacy weight 50 converted to Qt's scale, and black.
    m_themePixelSize = ThemeProvider::getInt(controlId() + FONT_SIZE_SUFFIX_ID, 10);
    m_fittedPixelSize = m_themePixelSize;
    if (m_themePixelSize > 0)
        m_font.setPixelSize(m_themePixelSize);
    m_font.setWeight(Utilities::LegacyFontWeight::toQt(ThemeProvider::getInt(controlId() + FONT_WEIGHT_SUFFIX_ID, 50)));
    m_fontColor = ThemeProvider::getColor(controlId() + FONT_COLOR_SUFFIX_ID, Qt::black);
    updateShadowColors();
    recalculate();
    update();
}

void TextLabel::resetTextEditorBounds()
{
    if (!m_editorProxy)
        return;
    m_editorProxy->setPos(0, 0);
    // The editor covers the text bounds' size, from the item's origin.
    m_editorProxy->resize(qRound(m_textBounds.width()), qRound(m_textBounds.height()));
}

bool TextLabel::pointIsInBounds(const QPointF& scenePos) const
{
    return boundingRect().contains(mapFromScene(scenePos));
}

bool TextLabel::pointIsInEditorBounds(const QPointF& scenePos) const
{
    const QPointF local = mapFromScene(scenePos);
    // Both sides are compared in whole pixels.
    return m_editorProxy->geometry().toRect().contains(QPoint(qRound(local.x()), qRound(local.y())));
}

std::unique_ptr<QMouseEvent> TextLabel::translateGraphicsMouseEvent(const QGraphicsSceneMouseEvent* event) const
{
    const QPointF local = mapFromScene(event->scenePos());
    const QPointF rounded(qRound(local.x()), qRound(local.y()));
    // Positions are rounded to whole pixels and made relative to the editor proxy, matching what a
    // widget would receive.
    return std::make_unique<QMouseEvent>(widgetEventType(event->type()), rounded - m_editorProxy->pos(), rounded,
                                         event->button(), event->buttons(), event->modifiers());
}

bool TextLabel::eventFilter(QObject* watched, QEvent* event)
{
    // Only scene events during editing are handled here; everything else goes to the base class.
    if (!m_isInEditState || watched != scene())
        return SvgControlObject::eventFilter(watched, event);
    if (event->type() == QEvent::GraphicsSceneMousePress) {
        auto* press = static_cast<QGraphicsSceneMouseEvent*>(event);
        // Presses on the editor are passed to it, which a proxy would not otherwise see through
        // the filter.
        if (pointIsInEditorBounds(press->scenePos())) {
            m_editor->handleMousePressEvent(translateGraphicsMouseEvent(press).get());
            return true;
        }
        QString edited = m_editor->text();
        // A press elsewhere commits the edit. If the text can't be made valid, the press passes on
        // and editing goes on.
        if (!validateAndCorrectText(edited))
            return false;
        if (edited != m_editor->text())
            m_editor->setText(edited);
        onEditingFinished();
        return true;
    }
    // Moves are forwarded for drag selection but not consumed.
    if (event->type() == QEvent::GraphicsSceneMouseMove)
        m_editor->handleMouseMoveEvent(translateGraphicsMouseEvent(static_cast<QGraphicsSceneMouseEvent*>(event)).get());
    return false;
}

void TextLabel::setCustomScale(qreal scale)
{
    SvgControlObject::setCustomScale(scale);
    updateControlsScale();
}

void TextLabel::setOffset(const QPointF& offset)
{
    SvgControlObject::setOffset(offset);
    updateControlsPosition();
}

void TextLabel::parentOffsetChanged()
{
    SvgControlObject::parentOffsetChanged();
    updateControlsPosition();
}

void TextLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    SvgControlObject::paint(painter, option, widget);
    // While editing, the editor draws the text, so only the base item is painted.
    if (m_isInEditState)
        return;
    painter->save();
    painter->setFont(m_font);

    if (m_foreGradientStops.isEmpty()) {
        painter->setPen(m_fontColor);
    } else {
        QLinearGradient gradient = objectBoundingGradient(m_foreGradientStops);
        // The gradient is tied to the whole text rectangle in item coordinates, so all lines share
        // one gradient rather than each getting its own.
        if (m_gradientTreatsMultiAsSingleLineText) {
            const QRectF local = m_textRect.translated(-scaledBounds().topLeft());
            gradient = QLinearGradient(local.topLeft(), local.bottomLeft());
            gradient.setStops(m_foreGradientStops);
        }
        QPen pen = painter->pen();
        pen.setBrush(gradient);
        painter->setPen(pen);
    }

    if (m_textShadow->isEnabled())
        updateDropShadowGeometry();
    painter->setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);

    const QRectF rect = boundingRect();
    // Within the clip of its ancestors (a scroll area), never instead of it.
    painter->setClipRect(rect, Qt::IntersectClip);
    const Qt::LayoutDirection direction = textDirection();
    if (shouldScrollText()) {
        // Right-to-left text scrolls the other way.
        const qreal sign = direction == Qt::RightToLeft ? -1.0 : 1.0;
        QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
        option.setTextDirection(direction);
        option.setWrapMode(QTextOption::NoWrap);
        // Two copies one period apart fill the gap as the first moves out. For example, with a
        // period of 216 at -0.5, the copies start at x - 108 and x + 108.
        const qreal first = rect.x() + m_scrollPeriod * m_textPositionPercentage * sign;
        painter->drawText(QRectF(first, rect.y(), m_scrollPeriod, rect.height()), m_text, option);
        painter->drawText(QRectF(first + sign * m_scrollPeriod, rect.y(), m_scrollPeriod, rect.height()), m_text,
                          option);
    } else {
        // Overflowing text that is not scrolling right now is left-aligned so its beginning shows.
        const Qt::Alignment alignment = m_supportsTextScrolling && m_requiresTextScrolling
            ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
            : m_alignment;
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(direction);
        painter->drawText(rect, m_displayedText, option);
    }
    painter->restore();
}

void TextLabel::setDirectionFromText(bool fromText)
{
    if (fromText == m_directionFromText)
        return;
    m_directionFromText = fromText;
    update();
}

Qt::LayoutDirection TextLabel::textDirection() const
{
    // By default the direction follows the application; otherwise the text's own characters decide
    // it.
    if (!m_directionFromText)
        return QApplication::layoutDirection();
    return m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void TextLabel::updateHovering(const QPointF& scenePos)
{
    // Only hover-scroll modes with overflowing text track the pointer, so other labels never start
    // or stop scrolling on hover.
    if (m_supportsTextScrolling && m_requiresTextScrolling && !m_scrollWithoutHover)
        setIsHovering(pointIsInBounds(scenePos));
}

void TextLabel::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SvgControlObject::hoverMoveEvent(event);
    updateHovering(event->scenePos());
}

void TextLabel::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    SvgControlObject::hoverEnterEvent(event);
    updateHovering(event->scenePos());
}

void TextLabel::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    SvgControlObject::hoverLeaveEvent(event);
    updateHovering(event->scenePos());
}

void TextLabel::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    const bool inside = pointIsInBounds(event->scenePos());
    // A double-click inside starts editing; a double-click outside while editing commits.
    if (m_isEditable && !m_isInEditState && inside) {
        event->accept();
        onStartEditing();
    } else if (m_isInEditState && !inside) {
        event->accept();
        onEditingFinished();
    } else {
        SvgControlObject::mouseDoubleClickEvent(event);
    }
}

void TextLabel::mouseClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Click-to-edit also selects all text, so typing replaces it.
    if (m_editsOnClick && m_isEditable && !m_isInEditState && pointIsInBounds(event->scenePos())) {
        event->accept();
        onStartEditing();
        m_editor->selectAll();
        return;
    }
    SvgControlObject::mouseClickEvent(event);
}

void TextLabel::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A press outside the label while editing commits the edit.
    if (m_isInEditState && !pointIsInBounds(event->scenePos())) {
        event->accept();
        onEditingFinished();
        return;
    }
    SvgControlObject::mousePressEvent(event);
}

void TextLabel::keyPressEvent(QKeyEvent* event)
{
    // While editing, keys are not passed to the base item.
    if (!m_isInEditState)
        SvgControlObject::keyPressEvent(event);
}

} // namespace Corvane::Gadgets
