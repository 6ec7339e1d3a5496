/*
 * Provides a date field that switches between three pages: a day editor, a month editor and a text
 * label for the annual period. The two QDateTimeEdit widgets are embedded through proxy items;
 * addWidget and addItem register each page in m_stack under a rising index, and setCurrentIndex
 * shows only the current page. Dates entered or stepped are clamped between a per-view minimum and
 * the shared end date. Mouse clicks arrive from the owning control through mouseClickEvent and are
 * replayed on the visible editor, which gets keyboard focus. Font, colours and style sheet are
 * applied to every embedded widget and come from the theme in readThemeSettings.
 */
#include "energy/EnergyTimespanEdit.h"

#include "energy/DataFaceDates.h"
#include "text/TextLabel.h"
#include "text/TurnableProxyWidget.h"
#include "theme/LegacyFontWeight.h"
#include "theme/ThemeProvider.h"
#include "utilities/FontUtilities.h"
#include "widgets/DateTimeEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>

namespace Corvane::Gadgets {

using namespace GadgetsCommon;

const QString EnergyTimespanEdit::EDIT_SELECTION_FONT_COLOR_ID = QStringLiteral("edit_selection_font_color");
const QString EnergyTimespanEdit::EDIT_SELECTION_BACK_COLOR_ID = QStringLiteral("edit_selection_back_color");

namespace {

// Makes the embedded widgets borderless and transparent. The three placeholders take the text
// colour, the selected-text colour and the selection background, all filled by resetStyleSheet.
const QString StyleSheet = QStringLiteral("* { border: none; background: transparent; background-color: transparent; "
                                          "color: %1; selection-color: %2;selection-background-color: %3;}");

// Turns a graphics-scene mouse event type into its widget event type; any other type, a release
// included, becomes MouseButtonRelease.
QEvent::Type widgetEventType(QEvent::Type sceneType)
{
    switch (sceneType) {
    case QEvent::GraphicsSceneMousePress:
        return QEvent::MouseButtonPress;
    case QEvent::GraphicsSceneMouseDoubleClick:
        return QEvent::MouseButtonDblClick;
    case QEvent::GraphicsSceneMouseMove:
        return QEvent::MouseMove;
    default:
        return QEvent::MouseButtonRelease;
    }
}

// Sets the brush for the role in the active, inactive and disabled groups at once, so the colour
// does not change with focus or enabled state.
void setBrushInAllGroups(QWidget* widget, QPalette::ColorRole role, const QBrush& brush)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, role, brush);
    widget->setPalette(palette);
}

} // namespace

EnergyTimespanEdit::EnergyTimespanEdit(const QDateTime& endDate, SvgControlObject* parent)
    : SvgControlObject(nullptr, parent)
    , m_endDate(endDate)
{
    setAcceptHoverEvents(true);
    setFiltersChildEvents(true);
    m_font.setFamily(ThemeProvider::getFontName());

    // Both editors start at the end date. Their dateTimeChanged signals are forwarded as the
    // view-specific signals, and each page index is kept in m_pagePerView in the order daily,
    // monthly, annual.
    m_dailyEditor = createEditor(endDate);
    connect(m_dailyEditor, &QDateTimeEdit::dateTimeChanged, this, &EnergyTimespanEdit::dailyViewDateChanged);
    m_pagePerView.append(addWidget(m_dailyEditor));
    m_monthlyEditor = createEditor(endDate);
    connect(m_monthlyEditor, &QDateTimeEdit::dateTimeChanged, this, &EnergyTimespanEdit::monthlyViewDateChanged);
    m_pagePerView.append(addWidget(m_monthlyEditor));
    setFormats();
    setEndDate(endDate);

    m_annualLabel = new TextLabel(QString(), this);
    m_annualLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pagePerView.append(addItem(m_annualLabel));
    addToChildren(m_annualLabel);

    // The embedded widgets get transparent window and base colours, a translucent background and
    // no frame, so only their text is drawn over the panel's SVG.
    for (QWidget* widget : std::as_const(m_widgets)) {
        QPalette palette = widget->palette();
        palette.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
        palette.setBrush(QPalette::All, QPalette::Base, Qt::transparent);
        widget->setPalette(palette);
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setWindowFlags(widget->windowFlags() | Qt::FramelessWindowHint);
    }
    resetStyleSheet();
    // Shows the page of the view m_timespanView starts with and hides the others.
    setTimespanView(m_timespanView);
}

// The editor has no parent widget because addWidget later embeds it in a proxy. It is added to
// m_dateEditors, which locale, highlight colour, focus and validation code go through.
QDateTimeEdit* EnergyTimespanEdit::createEditor(const QDateTime& date)
{
    auto* editor = new DateTimeEdit(date, nullptr);
    editor->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    editor->setFrame(false);
    connect(editor, &QDateTimeEdit::editingFinished, this, &EnergyTimespanEdit::onDateEditingFinished);
    m_dateEditors.append(editor);
    return editor;
}

TimespanView EnergyTimespanEdit::nextTimespanView() const
{
    // Cycles 0, 1, 2 and back to 0; previousTimespanView goes the other way, with DailyView
    // wrapping to AnnualView.
    return TimespanView((m_timespanView + 1) % 3);
}

TimespanView EnergyTimespanEdit::previousTimespanView() const
{
    return m_timespanView == DailyView ? AnnualView : TimespanView(m_timespanView - 1);
}

// Values outside DailyView to AnnualView are ignored. m_pagePerView lists the pages in view order,
// and a view with no entry gives -1, which setCurrentIndex rejects. The annual label text is
// refreshed whenever that page is shown.
void EnergyTimespanEdit::setTimespanView(TimespanView view)
{
    if (view < DailyView || view > AnnualView)
        return;
    m_timespanView = view;
    setCurrentIndex(m_pagePerView.value(view, -1));
    if (view == AnnualView)
        m_annualLabel->setText(annualViewDateText());
}

void EnergyTimespanEdit::setNextTimespanView()
{
    setTimespanView(nextTimespanView());
}

void EnergyTimespanEdit::setPreviousTimespanView()
{
    setTimespanView(previousTimespanView());
}

QDateTime EnergyTimespanEdit::dailyViewDate() const
{
    return m_dailyEditor->dateTime();
}

QDateTime EnergyTimespanEdit::monthlyViewDate() const
{
    return m_monthlyEditor->dateTime();
}

void EnergyTimespanEdit::setDailyViewDate(const QDateTime& date)
{
    m_dailyEditor->setDateTime(date);
}

void EnergyTimespanEdit::setMonthlyViewDate(const QDateTime& date)
{
    m_monthlyEditor->setDateTime(date);
}

// Stores the period through setAnnualTimePeriod, which accepts only the two known periods, and
// then emits annualViewDateChanged with the argument.
void EnergyTimespanEdit::setAnnualViewDate(AnnualViewDate date)
{
    setAnnualTimePeriod(date);
    emit annualViewDateChanged(date);
}

void EnergyTimespanEdit::setAnnualTimePeriod(AnnualViewDate date)
{
    if (date != PreviousTwelveMonths && date != LastTwelveMonths)
        return;
    m_annualViewDate = date;
    m_annualLabel->setText(annualViewDateText());
}

QString EnergyTimespanEdit::annualViewDateText() const
{
    switch (m_annualViewDate) {
    case LastTwelveMonths:
        return tr("Last 12 months");
    case PreviousTwelveMonths:
        return tr("Previous 12 months");
    }
    return {};
}

// The date the editor shows, written in the locale's own order: an editor's
// text() runs backwards in a right-to-left language (year first), and would
// read the other way round from the other dates of a sentence.
QString EnergyTimespanEdit::startDateText() const
{
    switch (m_timespanView) {
    case DailyView:
        return m_dailyEditor->locale().toString(m_dailyEditor->date(), m_dailyEditor->displayFormat());
    case MonthlyView:
        return m_monthlyEditor->locale().toString(m_monthlyEditor->date(), m_monthlyEditor->displayFormat());
    case AnnualView:
        return annualViewDateText();
    }
    return {};
}

// Invalid or unchanged minimums are ignored. A new minimum immediately pulls the daily editor's
// date up to it if the date is earlier.
void EnergyTimespanEdit::setDailyViewMinDate(const QDateTime& date)
{
    if (!date.isValid() || date == m_dailyViewMinDate)
        return;
    m_dailyViewMinDate = date;
    validateDate(DailyView);
}

void EnergyTimespanEdit::setMonthlyViewMinDate(const QDateTime& date)
{
    if (!date.isValid() || date == m_monthlyViewMinDate)
        return;
    m_monthlyViewMinDate = date;
    validateDate(MonthlyView);
}

// Only the end date is stored here; editor dates are clamped against it on their next validation.
void EnergyTimespanEdit::setEndDate(const QDateTime& date)
{
    if (!date.isValid() || date == m_endDate)
        return;
    m_endDate = date;
}

QDateTime EnergyTimespanEdit::minimumDate(TimespanView view) const
{
    if (view == DailyView)
        return m_dailyViewMinDate;
    if (view == MonthlyView)
        return m_monthlyViewMinDate;
    return {};
}

QDateTimeEdit* EnergyTimespanEdit::dateTimeEdit(TimespanView view) const
{
    if (view == DailyView)
        return m_dailyEditor;
    if (view == MonthlyView)
        return m_monthlyEditor;
    return nullptr;
}

// Writes view only when editor is one of the two editors; returns false, leaving view unchanged,
// for null or any other widget.
bool EnergyTimespanEdit::timespanView(TimespanView& view, const QDateTimeEdit* editor) const
{
    if (editor && editor == m_dailyEditor) {
        view = DailyView;
        return true;
    }
    if (editor && editor == m_monthlyEditor) {
        view = MonthlyView;
        return true;
    }
    return false;
}

QGraphicsProxyWidget* EnergyTimespanEdit::proxy(TimespanView view) const
{
    return proxyOf(dateTimeEdit(view));
}

// Linear search of m_stack for the widget's page. The cast holds because only addWidget stores a
// widget, and it stores it with its proxy.
QGraphicsProxyWidget* EnergyTimespanEdit::proxyOf(const QWidget* widget) const
{
    for (const StackedItem& page : m_stack) {
        if (widget && page.widget == widget)
            return static_cast<QGraphicsProxyWidget*>(page.item);
    }
    return nullptr;
}

// Clamps the date between the view's minimum and the end date, each bound counting only when
// valid. The minimum is checked first, so when the minimum is later than the end date, the minimum
// wins. The annual view has no minimum, so only the end date limits it.
QDate EnergyTimespanEdit::validateDate(const QDate& date, TimespanView view) const
{
    const QDate minimum = minimumDate(view).date();
    if (minimum.isValid() && date < minimum)
        return minimum;
    const QDate end = m_endDate.date();
    return end.isValid() && end < date ? end : date;
}

QDate EnergyTimespanEdit::validateDate(const QDate& date) const
{
    return validateDate(date, m_timespanView);
}

// The editor's date is written back only when clamping changed it; an in-range date leaves the
// editor untouched.
void EnergyTimespanEdit::validateDate(TimespanView view)
{
    QDateTimeEdit* editor = dateTimeEdit(view);
    if (!editor)
        return;
    const QDate date = editor->date();
    const QDate valid = validateDate(date, view);
    if (valid != date)
        editor->setDate(valid);
}

void EnergyTimespanEdit::validateDate(QDateTimeEdit* editor)
{
    TimespanView view = DailyView;
    if (timespanView(view, editor))
        validateDate(view);
}

void EnergyTimespanEdit::previousDate()
{
    advanceDate(-1);
}

void EnergyTimespanEdit::nextDate()
{
    advanceDate(1);
}

// Day and month steps are clamped, so stepping past the end date stays on the end date. In annual
// view the formula always gives 0 or 1, even for negative steps: with steps -1 and period 0 it
// gives ((1 % 2) + 2) % 2 = 1, and with period 1 it gives 0. setAnnualTimePeriod ignores a result
// that is neither annual period.
void EnergyTimespanEdit::advanceDate(int steps)
{
    switch (m_timespanView) {
    case DailyView:
        m_dailyEditor->setDate(validateDate(m_dailyEditor->date().addDays(steps)));
        break;
    case MonthlyView:
        m_monthlyEditor->setDate(validateDate(m_monthlyEditor->date().addMonths(steps)));
        break;
    case AnnualView:
        setAnnualTimePeriod(AnnualViewDate(((steps + m_annualViewDate + 2) % 2 + 2) % 2));
        break;
    }
}

// Each page gets the next index from m_lastIndex. A widget is wrapped in a TurnableProxyWidget
// child and also listed in m_widgets for font, palette and style updates.
int EnergyTimespanEdit::addWidget(QWidget* widget)
{
    const int index = ++m_lastIndex;
    m_widgets.append(widget);
    auto* proxy = new TurnableProxyWidget(this);
    proxy->setWidget(widget);
    m_stack.append({index, proxy, widget});
    return index;
}

int EnergyTimespanEdit::addItem(QGraphicsItem* item)
{
    const int index = ++m_lastIndex;
    m_stack.append({index, item, nullptr});
    return index;
}

// Rejects negative, unchanged or unregistered indexes. Otherwise it shows the one page with that
// index, hides every other page, and refits the proxies.
void EnergyTimespanEdit::setCurrentIndex(int index)
{
    if (index < 0 || index == m_currentIndex || index > m_lastIndex)
        return;
    m_currentIndex = index;
    for (const StackedItem& page : std::as_const(m_stack))
        page.item->setVisible(page.index == index);
    updateWidgetsGeometry();
}

QGraphicsItem* EnergyTimespanEdit::visibleControl() const
{
    for (const StackedItem& page : m_stack) {
        if (page.index == m_currentIndex)
            return page.item;
    }
    return nullptr;
}

// Every widget page gets the control's own size at local origin; the label page has no widget and
// is sized through its text bounds instead.
void EnergyTimespanEdit::updateWidgetsGeometry()
{
    const QRect rect = QRectF(QPointF(0, 0), SvgControl::boundingRect().size()).toAlignedRect();
    for (const StackedItem& page : std::as_const(m_stack)) {
        if (page.widget)
            static_cast<QGraphicsProxyWidget*>(page.item)->setGeometry(rect);
    }
}

void EnergyTimespanEdit::setFont(const QFont& font)
{
    m_font = font;
    for (QWidget* widget : std::as_const(m_widgets))
        widget->setFont(font);
}

// Non-positive sizes are ignored. Each widget keeps its own family and weight and changes only its
// pixel size.
void EnergyTimespanEdit::setFontSize(int pixelSize)
{
    if (pixelSize <= 0)
        return;
    m_font.setPixelSize(pixelSize);
    for (QWidget* widget : std::as_const(m_widgets)) {
        QFont font = widget->font();
        font.setPixelSize(pixelSize);
        widget->setFont(font);
    }
}

void EnergyTimespanEdit::setFontColor(const QColor& colour)
{
    m_fontColor = colour;
    for (QWidget* widget : std::as_const(m_widgets)) {
        setBrushInAllGroups(widget, QPalette::Text, colour);
        setBrushInAllGroups(widget, QPalette::WindowText, colour);
    }
    resetStyleSheet();
}

// selectedText picks which colour is meant: true sets the selected-text colour, false sets the
// selection background. Only the date editors receive it, through the matching palette role, and
// the style sheet is rebuilt with it.
void EnergyTimespanEdit::setHighlightedTextColor(const QColor& colour, bool selectedText)
{
    if (selectedText)
        m_selectionTextColor = colour;
    else
        m_selectionBackColor = colour;
    for (QDateTimeEdit* editor : std::as_const(m_dateEditors))
        setBrushInAllGroups(editor, selectedText ? QPalette::HighlightedText : QPalette::Highlight, colour);
    resetStyleSheet();
}

void EnergyTimespanEdit::setFormats()
{
    m_dailyEditor->setDisplayFormat(DataFaceDates::dayFormat());
    m_monthlyEditor->setDisplayFormat(DataFaceDates::monthFormat());
}

// The alpha is given as an integer from 0 to 255, so opaque white becomes "rgba( 255, 255, 255,
// 255 )".
QString EnergyTimespanEdit::colorToCssColor(const QColor& colour)
{
    return QStringLiteral("rgba( %1, %2, %3, %4 )")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

void EnergyTimespanEdit::resetStyleSheet()
{
    const QString sheet = StyleSheet.arg(colorToCssColor(m_fontColor), colorToCssColor(m_selectionTextColor),
                                         colorToCssColor(m_selectionBackColor));
    for (QWidget* widget : std::as_const(m_widgets))
        widget->setStyleSheet(sheet);
}

// The annual label fills the new size from the origin, the proxies are resized, and the font is
// refitted to the new height.
void EnergyTimespanEdit::setBounds(const QRectF& rect)
{
    SvgControlObject::setBounds(rect);
    m_annualLabel->setTextBounds(QRectF(QPointF(0, 0), rect.size()));
    updateWidgetsGeometry();
    fitFontToHeight();
}

// The dates fill the field's height in the theme's font, whichever of the
// theme and the bounds arrives last.
void EnergyTimespanEdit::fitFontToHeight()
{
    const int fitted =
        Corvane::Utilities::FontUtilities::heightToPixelSize(m_font, SvgControl::boundingRect().height(), QString());
    if (fitted >= 1 && fitted != m_font.pixelSize())
        setFontSize(fitted);
}

void EnergyTimespanEdit::setOffset(const QPointF& offset)
{
    SvgControlObject::setOffset(offset);
    updateWidgetsGeometry();
}

void EnergyTimespanEdit::parentOffsetChanged()
{
    SvgControlObject::parentOffsetChanged();
    updateWidgetsGeometry();
}

void EnergyTimespanEdit::retranslateUi()
{
    SvgControlObject::retranslateUi();
    // The editors are windows of their own, embedded through proxies: they
    // keep the locale they were made with unless given the new one.
    for (QDateTimeEdit* editor : std::as_const(m_dateEditors))
        editor->setLocale(QLocale());
    setFormats();
    m_annualLabel->setText(annualViewDateText());
}

// The annual label shares this control's id, so the theme styles it like the editors.
void EnergyTimespanEdit::setControlId(const QString& id)
{
    m_annualLabel->setControlId(id);
    SvgControlObject::setControlId(id);
}

// Skipped after the first read unless forced. The font starts from the daily editor's font with
// the theme's family, size and weight, and fitFontToHeight may then change its pixel size to fit
// the field. The colours fall back to white text, white selected text and a transparent selection
// background.
void EnergyTimespanEdit::readThemeSettings(bool force)
{
    if (!force && m_themeSettingsRead)
        return;
    QFont font = m_dailyEditor->font();
    font.setFamily(ThemeProvider::getFontName());
    font.setPixelSize(getFontSize());
    font.setWeight(Utilities::LegacyFontWeight::toQt(getFontWeight()));
    setFont(font);
    fitFontToHeight();
    const QString prefix = controlId() + SUFFIX_SEPARATOR;
    setFontColor(ThemeProvider::getColor(controlId() + FONT_COLOR_SUFFIX_ID, Qt::white));
    setHighlightedTextColor(ThemeProvider::getColor(prefix + EDIT_SELECTION_FONT_COLOR_ID, Qt::white), true);
    setHighlightedTextColor(ThemeProvider::getColor(prefix + EDIT_SELECTION_BACK_COLOR_ID, Qt::transparent), false);
    m_themeSettingsRead = true;
}

// Returns the editor whose proxy is visible. In annual view no editor page is visible, so this
// returns nullptr and clicks are ignored.
QDateTimeEdit* EnergyTimespanEdit::visibleEditor() const
{
    for (QDateTimeEdit* editor : m_dateEditors) {
        const QGraphicsProxyWidget* page = proxyOf(editor);
        if (page && page->isVisible())
            return editor;
    }
    return nullptr;
}

// A click inside the control's bounds focuses the visible editor and is passed on to it; a click
// anywhere else takes its focus away.
void EnergyTimespanEdit::mouseClickEvent(QGraphicsSceneMouseEvent* event)
{
    QDateTimeEdit* editor = visibleEditor();
    if (!editor)
        return;
    const QPointF local = mapFromScene(event->scenePos());
    if (boundingRect().contains(local))
        giveFocus(editor, event, local);
    else
        takeFocus(editor);
}

// Keyboard focus goes through the proxy item: an embedded widget has no
// window of its own to grab the keyboard with.
void EnergyTimespanEdit::giveFocus(QDateTimeEdit* editor, QGraphicsSceneMouseEvent* event, const QPointF& local)
{
    QGraphicsProxyWidget* page = proxyOf(editor);
    page->setFocus(Qt::MouseFocusReason);
    // The click is replayed on the editor as a widget mouse event, with a rounded local position
    // and the original buttons and modifiers, so the editor can react to where it was clicked.
    const QPointF point(qRound(local.x()), qRound(local.y()));
    QMouseEvent mouse(widgetEventType(event->type()), point, event->scenePos(), event->screenPos(), event->button(),
                      event->buttons(), event->modifiers());
    QApplication::sendEvent(editor, &mouse);
    editor->setFocus(Qt::MouseFocusReason);
}

// Focus is cleared on both the proxy and the widget, since giveFocus sets it on both.
void EnergyTimespanEdit::takeFocus(QDateTimeEdit* editor)
{
    if (QGraphicsProxyWidget* page = proxyOf(editor); page && page->hasFocus())
        page->clearFocus();
    if (editor->hasFocus())
        editor->clearFocus();
}

// Only the editors in m_dateEditors are handled. When editing ends, the editor loses focus and a
// typed date outside the minimum and end date is clamped back into range.
void EnergyTimespanEdit::onDateEditingFinished()
{
    auto* editor = qobject_cast<QDateTimeEdit*>(sender());
    if (!editor || !m_dateEditors.contains(editor))
        return;
    takeFocus(editor);
    validateDate(editor);
}

} // namespace Corvane::Gadgets
