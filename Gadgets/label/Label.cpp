/*
 * Draws a themed SVG text label that can show a refresh or close button, a second row holding a
 * drop-down, scrolling text, and an in-place line editor. Geometry lives in m_plate, text fitting
 * in m_layout, scrolling in m_marquee, editing in m_editor and the drop-down in m_row2DropDown;
 * the Label methods sequence them, and setupText reruns after changes to text, font, button config
 * or layout so the fitted text and the editor's geometry match the current text box. A static list
 * of live labels lets a label find another that is being edited. While editing, the label filters
 * its scene's events: presses there either hit its buttons, move the caret, or end the edit.
 */
#include "label/Label.h"

#include "controls/SvgButton.h"
#include "controls/SvgElement.h"
#include "dropdown/SvgDropDown.h"
#include "models/DropDownItemModel.h"
#include "models/DropDownModel.h"
#include "text/LineTextEditor.h"
#include "theme/ThemeProvider.h"

#include "log/Logger.h"
#include "utilities/FontUtilities.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>

namespace Corvane::Gadgets {

using Corvane::Log::Logger;
using Corvane::Utilities::FontUtilities;

const QString Label::BACKGROUND = QStringLiteral("background");
const QString Label::BACKGROUND_EDIT = QStringLiteral("background_edit");
// The ids holding %1 are templates that need an argument before use.
const QString Label::TAIL_ID = QStringLiteral("tail_%1");
const QString Label::TAIL_EDIT_ID = QStringLiteral("tail_%1_edit");
const QString Label::TEXT_PLACEHOLDER_ID = QStringLiteral("text_placeholder");
const QString Label::TEXT_PLACEHOLDER_FULL_ID = QStringLiteral("text_placeholder_full");
const QString Label::BUTTON_PLACEHOLDER_ID = QStringLiteral("button_placeholder");
const QString Label::LABEL_BUTTON_REFRESH_ID = QStringLiteral("refresh");
const QString Label::LABEL_BUTTON_CLOSE_ID = QStringLiteral("close");
const QString Label::LABEL_BUTTON_REFRESH_EDIT_ID = QStringLiteral("refresh_edit");
const QString Label::LABEL_BUTTON_CLOSE_EDIT_ID = QStringLiteral("close_edit");
const QString Label::COLOR_SUFFIX_ID = QStringLiteral("color");
const QString Label::EDIT_COLOR_SUFFIX_ID = QStringLiteral("edit_color");
const QString Label::EDIT_BACKGROUND_COLOR_SUFFIX_ID = QStringLiteral("edit_background_color");
const QString Label::EDIT_SELECTION_COLOR_SUFFIX_ID = QStringLiteral("edit_selection_color");
const QString Label::EDIT_SELECTION_BACKGROUND_COLOR_SUFFIX_ID = QStringLiteral("edit_selection_background_color");
const QString Label::ROW_PREFIX_TEMPLATE = QStringLiteral("row_%1");
const QString Label::DROP_DOWN_SUFFIX = QStringLiteral("drop_down");

// Every constructed label in construction order; the destructor removes each, so
// isThereLabelInEditMode only walks live labels.
QList<Label*> Label::s_labels;

namespace {

// The point size seeds the font before any theme is read; the pixel size is the theme fallback in
// readThemeSettings.
constexpr int DEFAULT_FONT_POINT_SIZE = 16;
constexpr int DEFAULT_FONT_PIXEL_SIZE = 10;

// Maps a scene mouse event type to the widget event type handed to the line editor; every other
// type becomes a mouse move.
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

// The editor and drop-down members are given connectEditor and connectRow2DropDown as callbacks,
// which receive the editor or drop-down object to wire to this label.
Label::Label(Utilities::RendererContainer* renderer, Utilities::RendererContainer* dropDownRenderer,
             Utilities::RendererContainer* dropDownItemRenderer, SvgControlObject* parent, int tailNumber)
    : SvgControlObject(renderer, parent)
    , m_plate(*this)
    , m_marquee(m_layout)
    , m_font(ThemeProvider::getFontName(), DEFAULT_FONT_POINT_SIZE)
    , m_editor(this, [this](LineTextEditor* editor) { connectEditor(editor); })
    , m_row2DropDown(*this, m_plate, dropDownRenderer, dropDownItemRenderer,
                     [this](SvgDropDown* dropDown) { connectRow2DropDown(dropDown); })
{
    // Registered first, so isThereLabelInEditMode can see this label from the start.
    s_labels.append(this);
    setAcceptHoverEvents(true);
    // Child items' scene events pass through this item's sceneEventFilter before reaching them.
    setFiltersChildEvents(true);

    m_plate.createRows(tailNumber);
    connect(&m_marquee, &LabelMarquee::repaintNeeded, this, [this] { update(); });
    connect(&m_marquee, &LabelMarquee::stillScrolling, this, &Label::textIsScrolling);
    // A close click, whether it comes from the plate or from the edit-mode event filter, cancels
    // any pending edit.
    connect(this, &Label::closeButtonClicked, this, &Label::onCancelTextEditChanges);

    // Buttons are created, elements laid out and text fitted; each following setter then reruns
    // its part with the default value.
    setupButtons();
    layOutElements();
    setupText();
    setIsDoubleRowLabel(false);
    setButtonConfig(NoButton);
    setTextFont(m_font);
    setTextAlignment(Qt::AlignLeft);
}

Label::~Label()
{
    // Removing the scene filter covers a label destroyed while still in edit mode.
    s_labels.removeOne(this);
    if (m_filteredScene)
        m_filteredScene->removeEventFilter(this);
}

// ---- Plate -----------------------------------------------------------------

void Label::setupButtons()
{
    m_plate.createButtons();
}

SvgButton* Label::loadButton(const QString& id)
{
    return m_plate.loadButton(id);
}

SvgButton* Label::button(ButtonConfig config, bool edit) const
{
    // NoButton never reaches the plate; callers get null.
    return config == NoButton ? nullptr : m_plate.button(config, edit);
}

void Label::manageButtonsVisibility()
{
    // The plate's buttons are hidden, then only the one matching the current config and edit mode
    // is shown.
    m_plate.hideButtons();
    if (m_buttonConfig != NoButton)
        button(m_buttonConfig, m_inEditMode)->show();
}

void Label::manageEditModeInterface()
{
    m_plate.showEditLook(m_inEditMode);
    manageButtonsVisibility();
}

void Label::setButtonConfig(int config)
{
    // Any other value is ignored, leaving both the config and m_previousButtonConfig as they were.
    if (config != RefreshButton && config != CloseButton && config != NoButton)
        return;
    // The outgoing config is remembered for leaving edit mode. For example, with Refresh shown,
    // entering edit sets Close and stores Refresh, and leaving sets Refresh back.
    m_previousButtonConfig = m_buttonConfig;
    m_buttonConfig = ButtonConfig(config);
    // The text box depends on whether a button takes room beside it.
    m_textBox = m_plate.textBox(m_buttonConfig != NoButton);
    manageButtonsVisibility();
    setupText();
    update();
}

SvgDropDown* Label::row2DropDown()
{
    return m_row2DropDown.dropDown();
}

void Label::connectRow2DropDown(SvgDropDown* dropDown)
{
    connect(dropDown, &SvgDropDown::itemIconClick, this, &Label::row2DropDownItemIconClick);
    connect(dropDown, &SvgDropDown::itemTextChanged, this, &Label::row2DropDownItemTextChanged);
    connect(dropDown, &SvgDropDown::textIsScrolling, this, &Label::textIsScrolling);
    connect(dropDown, &SvgDropDown::isInEditModeChanged, this, &Label::isInEditModeChanged);
}

void Label::setIsDoubleRowLabel(bool doubleRow)
{
    m_row2DropDown.setShown(doubleRow);
    m_plate.setRowCount(doubleRow ? 2 : 1);
    // Bounds are taken after the row count changes, so they match one or two rows.
    setBounds(QRectF(pos(), totalBounds().size()));
    manageEditModeInterface();
}

QRectF Label::totalBounds() const
{
    return m_plate.totalBounds();
}

QRectF Label::backgroundBounds() const
{
    return m_plate.backgroundBounds();
}

void Label::updateCachedData()
{
    // The base refresh runs first, then layout, bounds and text are rebuilt on top of it.
    SvgControlObject::updateCachedData();
    layOutElements();
    setBounds(QRectF(pos(), totalBounds().size()));
    setupText();
}

void Label::layOutElements()
{
    m_plate.layOut();
    m_textBox = m_plate.textBox(m_buttonConfig != NoButton);
    m_row2DropDown.layOut();
}

// ---- Second-row drop-down ----------------------------------------------------

void Label::setRow2DropDownModel(const Models::DropDownModel& model)
{
    setRow2DropDownItems(model.itemsModels());
    setRow2DropDownText(model.text());
}

void Label::setRow2DropDownText(const QString& text)
{
    m_row2DropDown.setText(text);
}

void Label::setRow2DropDownItems(const QList<Models::DropDownItemModel*>& itemsModels)
{
    m_row2DropDown.setItems(itemsModels);
}

// ---- Text ------------------------------------------------------------------

void Label::setText(const QString& text)
{
    // Text set from outside abandons any edit in progress without applying it; otherwise scrolling
    // stops for the new text.
    if (m_inEditMode) {
        setIsInEditMode(false);
        m_editor.leaveEditMode();
    } else {
        setIsTextScrolling(false);
    }
    QString limited = text;
    // Overlong text is cut to m_maxChars; with a limit of 10, a 14-character name keeps its first
    // 10 characters.
    validateModifyText(limited);
    m_text = limited;
    // The editor gets the same text, so a later edit starts from it and cancelTextEditChanges can
    // restore it.
    m_editor.setText(m_text);
    setupText();
    update();
}

void Label::setMaxChars(int maxChars)
{
    // Values below 1 are ignored. Lowering the limit truncates the current text through setText,
    // which also ends any edit.
    if (maxChars < 1 || maxChars == m_maxChars)
        return;
    m_maxChars = maxChars;
    if (m_text.length() > m_maxChars)
        setText(m_text.left(m_maxChars));
    m_editor.setMaxLength(m_maxChars);
}

bool Label::validateModifyText(QString& text) const
{
    // Returns true only when the text was shortened.
    if (text.length() <= m_maxChars)
        return false;
    text.truncate(m_maxChars);
    return true;
}

void Label::setTextFont(const QFont& font)
{
    m_font = font;
    recalculateModifiedFont();
    update();
}

void Label::setTextHeightFitsToBoundsHeight(bool fits)
{
    m_textHeightFitsToBoundsHeight = fits;
    recalculateModifiedFont();
}

void Label::recalculateModifiedFont()
{
    m_effectiveFont = m_font;
    // With fitting on, the pixel size comes from the height of the text box used when a button
    // shows; otherwise the themed m_fontPixelSize is used.
    const int pixelSize = m_textHeightFitsToBoundsHeight
        ? FontUtilities::heightToPixelSize(m_font, m_plate.textBox(true).height(), QString())
        : m_fontPixelSize;
    // A size of 0 or less keeps the font's point size and leaves the editor's font as it was.
    if (pixelSize > 0) {
        m_effectiveFont.setPixelSize(pixelSize);
        m_editor.setFont(m_effectiveFont);
    }
    setupText();
}

void Label::setTextColor(const QColor& colour)
{
    if (colour == m_textColor)
        return;
    m_textColor = colour;
    setupText();
    update();
}

void Label::setTextAlignment(Qt::Alignment alignment)
{
    // Only the first horizontal flag found, in the order left, centre, right, is kept, and
    // vertical bits are dropped. So AlignRight | AlignBottom keeps AlignRight, and an alignment
    // with no horizontal bit keeps the previous value.
    for (Qt::AlignmentFlag horizontal : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
        if (alignment & horizontal) {
            m_textAlignment = horizontal;
            break;
        }
    }
    // The editor is always vertically centred.
    m_editor.setAlignment(m_textAlignment | Qt::AlignVCenter);
}

void Label::setTextOpacity(qreal opacity)
{
    m_textOpacity = opacity;
    // The drop-down takes the same opacity; in paint, m_textOpacity applies only to text that the
    // marquee is not drawing.
    m_row2DropDown.setOpacity(opacity);
    update();
}

void Label::connectEditor(LineTextEditor* editor)
{
    connect(editor, &QLineEdit::editingFinished, this, &Label::onEditingFinished);
    connect(editor, &LineTextEditor::cancelTextEditChanges, this, &Label::onCancelTextEditChanges);
}

void Label::setupText()
{
    // The editor is snapped to the text box rounded to whole pixels.
    m_layout.fit(m_text, m_effectiveFont, m_textBox);
    setTextAlignment(m_textAlignment);
    m_editor.setGeometry(QRectF(qRound(m_textBox.x()), qRound(m_textBox.y()), qRound(m_textBox.width()),
                                qRound(m_textBox.height())));
}

// ---- Scrolling ---------------------------------------------------------------

void Label::setTextPositionPercentage(qreal percentage)
{
    m_marquee.setPosition(percentage);
}

void Label::setIsTextScrolling(bool scrolling)
{
    m_marquee.setScrolling(scrolling);
}

void Label::handleHoverEvent(const QPointF& scenePos)
{
    // Enter, move and leave all tell the marquee whether the pointer is inside the text box.
    m_marquee.followPointer(m_textBox.contains(mapFromScene(scenePos)));
}

void Label::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    handleHoverEvent(event->scenePos());
    SvgControlObject::hoverMoveEvent(event);
}

void Label::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    handleHoverEvent(event->scenePos());
    SvgControlObject::hoverEnterEvent(event);
}

void Label::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    handleHoverEvent(event->scenePos());
    SvgControlObject::hoverLeaveEvent(event);
}

// ---- Painting ------------------------------------------------------------------

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    SvgControlObject::paint(painter, option, widget);
    // While the editor is shown it draws the text itself, so only the SVG plate is painted.
    if (m_editor.isShown())
        return;
    painter->save();
    painter->setPen(m_textColor);
    painter->setFont(m_effectiveFont);
    // Clipping to the text box keeps fitted or scrolling text off the buttons.
    painter->setClipRect(m_textBox);
    painter->setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->setLayoutDirection(QApplication::layoutDirection());
    if (m_marquee.isShown()) {
        m_marquee.paint(painter, m_textBox, m_text);
    } else {
        const qreal opacity = painter->opacity();
        painter->setOpacity(opacity * m_textOpacity);
        // Text that needs scrolling is drawn left-aligned whatever alignment was set, so its start
        // stays in the clip.
        const Qt::Alignment alignment = m_layout.isScrollNeeded() ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                       : m_textAlignment | Qt::AlignVCenter;
        painter->drawText(m_textBox, int(alignment) | LabelTextLayout::TEXT_FLAGS, m_layout.shownText());
        painter->setOpacity(opacity);
    }
    painter->restore();
}

// ---- Buttons and theme ---------------------------------------------------------

void Label::onElementClick(SvgElement* element)
{
    // The base handler runs for every element, whichever of these branches fired.
    if (m_plate.isButton(element, RefreshButton)) {
        Logger(Logger::Trace) << "Label: \"" << m_text << "\", refresh button clicked";
        emit refreshButtonClicked();
    } else if (m_plate.isButton(element, CloseButton)) {
        Logger(Logger::Trace) << "Label: \"" << m_text << "\", close button clicked";
        emit closeButtonClicked();
    }
    SvgControlObject::onElementClick(element);
}

void Label::onElementDoubleClick(SvgElement* element)
{
    // A double-click on either background, normal or edit, shows the editor's proxy widget.
    if (element == m_plate.rows().background() || element == m_plate.rows().backgroundEdit())
        m_editor.editor()->proxy()->show();
    SvgControlObject::onElementDoubleClick(element);
}

void Label::setControlId(const QString& id)
{
    SvgControlObject::setControlId(id);
    // The drop-down gets the label's id as well.
    m_row2DropDown.setLabelControlId(id);
}

void Label::readThemeSettings(bool force)
{
    // Without force, the theme is read only once, and a non-zero pixel size marks it as read. A
    // theme answer of 0 leaves it unread, so the next unforced call reads again.
    if (!force && m_fontPixelSize != 0)
        return;
    const QString prefix = controlId() + SUFFIX_SEPARATOR;
    m_fontPixelSize = ThemeProvider::getInt(controlId() + FONT_SIZE_SUFFIX_ID, DEFAULT_FONT_PIXEL_SIZE);
    recalculateModifiedFont();
    // Text falls back to white, and the editor palette to black on white, when the theme has no
    // entry.
    setTextColor(ThemeProvider::getColor(prefix + COLOR_SUFFIX_ID, Qt::white));
    applyEditorPalette();
}

void Label::applyEditorPalette()
{
    const QString prefix = controlId() + SUFFIX_SEPARATOR;
    m_editor.setColors({
        {QPalette::Text, ThemeProvider::getColor(prefix + EDIT_COLOR_SUFFIX_ID, Qt::black)},
        {QPalette::Base, ThemeProvider::getColor(prefix + EDIT_BACKGROUND_COLOR_SUFFIX_ID, Qt::white)},
        {QPalette::HighlightedText, ThemeProvider::getColor(prefix + EDIT_SELECTION_COLOR_SUFFIX_ID, Qt::white)},
        {QPalette::Highlight, ThemeProvider::getColor(prefix + EDIT_SELECTION_BACKGROUND_COLOR_SUFFIX_ID, Qt::black)}});
}

// ---- Editing -----------------------------------------------------------------

Label* Label::isThereLabelInEditMode()
{
    // The first label in edit mode in construction order; null if there is none.
    for (Label* label : std::as_const(s_labels)) {
        if (label->m_inEditMode)
            return label;
    }
    return nullptr;
}

void Label::setIsReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    // Turning read-only on ends any edit; turning it off changes nothing else.
    if (readOnly)
        exitEditMode();
}

QString Label::editedText() const
{
    return m_editor.text();
}

void Label::setTextEditorContentsMargins(const QMargins& margins)
{
    m_editor.setContentsMargins(margins);
}

bool Label::ptIsInTextBounds(const QPointF& scenePos) const
{
    return m_textBox.contains(mapFromScene(scenePos));
}

std::unique_ptr<QMouseEvent> Label::translateGraphicsMouseEvent(const QGraphicsSceneMouseEvent* event) const
{
    const QPointF local = mapFromScene(event->scenePos());
    // Rounded to whole pixels, the point relative to the editor's top-left becomes the position,
    // and the label-local point fills the global position.
    const QPointF rounded(qRound(local.x()), qRound(local.y()));
    return std::make_unique<QMouseEvent>(widgetEventType(event->type()),
                                         rounded - m_editor.geometry().topLeft(), rounded, event->button(),
                                         event->buttons(), event->modifiers());
}

void Label::layOutEditorText()
{
    // A line edit places aligned text while it paints; paint the editor once
    // off-screen so that a press right after it appears finds the characters
    // where they will be shown.
    LineTextEditor* editor = m_editor.editor();
    QPixmap scratch(editor->size());
    editor->render(&scratch);
}

void Label::refreshCursor()
{
    if (cursor().shape() != m_editor.cursorShape())
        setCursor(cursor());
}

bool Label::isPointerOverTextInView() const
{
    // Answers false without a scene or view.
    if (!scene() || scene()->views().isEmpty())
        return false;
    QGraphicsView* view = scene()->views().constFirst();
    // The global cursor position goes through the first view into the scene, then into the text
    // box test.
    return ptIsInTextBounds(view->mapToScene(view->mapFromGlobal(QCursor::pos())));
}

void Label::setIsInEditMode(bool inEditMode)
{
    if (inEditMode == m_inEditMode)
        return;
    // The flag is set before the button and interface updates, so they pick the edit-mode look and
    // buttons.
    m_inEditMode = inEditMode;
    ButtonConfig config = m_previousButtonConfig;
    if (inEditMode) {
        setIsTextScrolling(false);
        // The item gives up focus on entry and takes it back on exit.
        clearFocus();
        if (scene()) {
            // The scene is remembered so that eventFilter can check where an event comes from and
            // the filter comes off the same scene later.
            scene()->installEventFilter(this);
            m_filteredScene = scene();
        }
        config = CloseButton;
    } else {
        setFocus(Qt::OtherFocusReason);
        if (m_filteredScene)
            m_filteredScene->removeEventFilter(this);
        m_filteredScene = nullptr;
    }
    setButtonConfig(config);
    manageEditModeInterface();
    // With a view, the text is refitted to the new text box and scrolling resumes only when the
    // pointer is over the text.
    if (scene() && !scene()->views().isEmpty()) {
        setupText();
        m_marquee.setPointerOver(isPointerOverTextInView());
        setIsTextScrolling(m_marquee.isPointerOver());
    }
    Logger(Logger::Trace) << "Label: \"" << m_text << "\" " << (inEditMode ? "entered" : "exited") << " edit mode";
    // Emitted last, once buttons, look and text all reflect the new mode.
    emit isInEditModeChanged(inEditMode);
}

void Label::exitEditMode()
{
    setIsInEditMode(false);
    m_editor.leaveEditMode();
    refreshCursor();
    // Scrolling restarts after leaving when the marquee is shown.
    if (m_marquee.isShown())
        setIsTextScrolling(true);
}

void Label::cancelTextEditChanges()
{
    // Only the editor's text is reverted; edit mode is unchanged.
    m_editor.setText(m_text);
}

void Label::onCancelTextEditChanges()
{
    // The revert comes before leaving, so the editor already holds the stored text when it loses
    // focus.
    cancelTextEditChanges();
    setIsInEditMode(false);
    m_editor.leaveEditMode();
    refreshCursor();
}

void Label::onEditingFinished()
{
    // The editor also finishes when it loses the focus on leaving edit mode.
    if (!m_inEditMode)
        return;
    applyTextEditChanges();
    // On refusal edit mode stays on and the editor keeps the typed text for correction.
    if (m_textChangeAccepted)
        exitEditMode();
}

void Label::applyTextEditChanges()
{
    const QString edited = m_editor.text();
    // Each new name gets its own answer: an earlier refusal must not keep
    // the label in edit mode for a later, unchanged name.
    m_textChangeAccepted = true;
    // An unchanged name counts as accepted without asking the receivers, so onEditingFinished
    // simply exits.
    if (edited == m_text)
        return;
    // The receiver may rename the label itself while it answers.
    const QString previous = m_text;
    // The flag is handed to the receivers and read back once the emission returns.
    emit textChanged(m_textChangeAccepted);
    if (!m_textChangeAccepted)
        return;
    // The receiver may have given the label the name it took instead of
    // the one typed (setText puts it into the editor as well).
    const QString taken = m_editor.text();
    Logger(Logger::Trace) << "Label: \"" << previous << "\", text changed to: \"" << taken << "\"";
    // setText leaves edit mode itself here, so the exitEditMode that follows in onEditingFinished
    // only resets the editor, cursor and scrolling.
    setText(taken);
}

void Label::manageEditMode(const QPointF& scenePos)
{
    const bool inText = ptIsInTextBounds(scenePos);
    // Nothing happens while the point's side matches the mode: inside the text while editing,
    // outside while not.
    if (inText == m_inEditMode)
        return;
    // Leaving with text applies it through onEditingFinished; leaving with an empty editor falls
    // through and drops the edit without asking the receivers.
    if (!inText && !m_editor.text().isEmpty()) {
        onEditingFinished();
        return;
    }
    if (inText)
        m_editor.editor()->setIsInEditMode(true);
    else
        m_editor.leaveEditMode();
    setIsInEditMode(inText);
}

bool Label::isEditModeLeaveEvent(QEvent* event)
{
    // Only an edit with empty text is held: the event is swallowed and focus goes back to the
    // editor, so an empty name cannot be left by clicking elsewhere, and eventFilter then skips
    // manageEditMode.
    if (!m_inEditMode || !m_editor.text().isEmpty())
        return false;
    event->accept();
    LineTextEditor* editor = m_editor.editor();
    if (!editor->hasFocus())
        editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void Label::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    Label* target = isThereLabelInEditMode();
    // Only a label in another scene is finished here; another label editing in this scene gets the
    // double-click itself. If its receivers refuse the text, the edit is cancelled, so it ends
    // either way.
    if (target && target != this && target->scene() != scene()) {
        // An edit in another window ends before this label reacts.
        target->onEditingFinished();
        if (target->isInEditMode())
            target->onCancelTextEditChanges();
        target = nullptr;
    }
    if (!target)
        target = this;
    // Accepting first lets the handler's ignore() mark a miss; the base handler may change
    // acceptance, so the handler's verdict is put back after it.
    event->accept();
    target->handleSingleLabelMouseDoubleClickEvent(event);
    const bool handled = event->isAccepted();
    SvgControlObject::mouseDoubleClickEvent(event);
    if (handled)
        event->accept();
}

void Label::handleSingleLabelMouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_textBox.contains(mapFromScene(event->scenePos()))) {
        // Outside the text box the event stays ignored unless isEditModeLeaveEvent takes it for an
        // empty edit.
        event->ignore();
        isEditModeLeaveEvent(event);
        return;
    }
    std::unique_ptr<QMouseEvent> mouse = translateGraphicsMouseEvent(event);
    if (m_inEditMode) {
        m_editor.editor()->handleMouseDoubleClickEvent(mouse.get());
    } else if (!m_readOnly) {
        manageEditMode(event->scenePos());
        // The shift is the width of textBox(true) minus that of textBox(false): all of it for
        // right-aligned text, half for centred text, none for left. A difference of 24 gives 24,
        // 12 or 0, cut to whole pixels by int().
        if (!m_layout.isScrollNeeded() && m_previousButtonConfig == NoButton) {
            // The text box has just shrunk beside the close button; keep the
            // caret on the character under the pointer.
            const qreal shrink = m_plate.textBox(true).width() - m_plate.textBox(false).width();
            qreal dx = 0.0;
            if (m_textAlignment & Qt::AlignRight)
                dx = shrink;
            else if (m_textAlignment & Qt::AlignHCenter)
                dx = shrink / 2;
            const QPointF shift(int(dx), 0);
            mouse = std::make_unique<QMouseEvent>(mouse->type(), mouse->position() + shift,
                                                  mouse->globalPosition() + shift, mouse->button(), mouse->buttons(),
                                                  mouse->modifiers());
        }
        // The editor is laid out before the press, so the caret lands on the character under the
        // pointer.
        layOutEditorText();
        m_editor.editor()->handleMousePressEvent(mouse.get());
        refreshCursor();
    }
    event->accept();
}

bool Label::eventFilter(QObject* watched, QEvent* event)
{
    // Only events from the remembered scene are handled here, and only while editing; everything
    // else goes to the base filter.
    if (!m_inEditMode || watched != m_filteredScene)
        return SvgControlObject::eventFilter(watched, event);
    if (event->type() == QEvent::GraphicsSceneMousePress) {
        auto* press = static_cast<QGraphicsSceneMouseEvent*>(event);
        // Visible edit-mode buttons are hit-tested before the editor, and a hit emits the button's
        // signal instead of reaching the editor.
        SvgButton* close = m_plate.button(CloseButton, true);
        SvgButton* refresh = m_plate.button(RefreshButton, true);
        if (close->isVisible() && close->hitTest(press->scenePos())) {
            emit closeButtonClicked();
        } else if (refresh->isVisible() && refresh->hitTest(press->scenePos())) {
            emit refreshButtonClicked();
        } else if (!isEditModeLeaveEvent(event)) {
            manageEditMode(press->scenePos());
            m_editor.editor()->handleMousePressEvent(translateGraphicsMouseEvent(press).get());
        }
        // Every press is consumed, so no other item in the scene receives it while this label is
        // being edited.
        return true;
    }
    if (event->type() == QEvent::GraphicsSceneMouseMove)
        m_editor.editor()->handleMouseMoveEvent(
            translateGraphicsMouseEvent(static_cast<QGraphicsSceneMouseEvent*>(event)).get());
    // Moves are passed to the editor but not consumed, so the scene still delivers them.
    return false;
}

} // namespace Corvane::Gadgets
