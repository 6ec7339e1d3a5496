/*
 * Shows one item's energy consumption in an SVG panel. The constructor places the buttons, labels,
 * EnergyTimespanEdit date editor, chart/table display, status label and progress bar at named SVG
 * elements. Setters store values and call the reset and manage helpers, which rebuild texts, axis
 * titles and button visibility from that state and from the date editor. Clicks are handled in
 * onElementClick, which changes local state first and then emits a signal so the owner can fetch
 * matching data. setEnergyDataStatus decides which one of the status label, progress bar and
 * display is shown, and enableControls together with economic evaluation decides whether the
 * currency and tariff buttons can be used.
 */
#include "energy/EnergyDataViewControl.h"

#include "controls/IconRenderer.h"
#include "controls/SvgContentBackButton.h"
#include "controls/SvgElement.h"
#include "energy/DataFaceDates.h"
#include "energy/EnergyConsumptionDisplay.h"
#include "energy/EnergyConsumptionTableDisplay.h"
#include "energy/EnergyDataViewTableModel.h"
#include "energy/EnergyTimespanEdit.h"
#include "energy/GraphicsProgressBar.h"
#include "models/NavigationIcon.h"
#include "text/DirectionIsolate.h"
#include "text/TextLabel.h"
#include "theme/RendererContainer.h"
#include "theme/ThemeProvider.h"
#include "utilities/DateUtilities.h"

#include <QSvgRenderer>

namespace Corvane::Gadgets {

using namespace GadgetsCommon;

// Ids of elements in the renderer's SVG, read through boundsOnElement. createButton also reads
// each button id plus SvgButton::CONTENT_SUFFIX for the button's content area.
const QString EnergyDataViewControl::BACKGROUND_ID = QStringLiteral("background");
const QString EnergyDataViewControl::CYCLE_TIMESPAN_VIEW_BUTTON_ID = QStringLiteral("cycle_timespan_view");
const QString EnergyDataViewControl::DECREASE_BUTTON_ID = QStringLiteral("decrease");
const QString EnergyDataViewControl::INCREASE_BUTTON_ID = QStringLiteral("increase");
const QString EnergyDataViewControl::OK_BUTTON_ID = QStringLiteral("ok");
const QString EnergyDataViewControl::CYCLE_GRAPHTABLE_VIEW_BUTTON_ID = QStringLiteral("cycle_graphtable_view");
const QString EnergyDataViewControl::CYCLE_CURRENCY_BUTTON_ID = QStringLiteral("cycle_currency");
const QString EnergyDataViewControl::TARIFF_BUTTON_ID = QStringLiteral("tariff");
const QString EnergyDataViewControl::CYCLE_MONTHLY_VIEW_BUTTON_ID = QStringLiteral("cycle_monthly_view");
const QString EnergyDataViewControl::DATE_PLACEHOLDER_ID = QStringLiteral("date_placeholder");
const QString EnergyDataViewControl::TABLE_TITLE_PLACEHOLDER_ID = QStringLiteral("table_title_placeholder");
const QString EnergyDataViewControl::CUMULATIVE_DATA_PLACEHOLDER_ID = QStringLiteral("cumulative_data_placeholder");
const QString EnergyDataViewControl::INSTANT_DATA_PLACEHOLDER_ID = QStringLiteral("instant_data_placeholder");
const QString EnergyDataViewControl::AVERAGE_DATA_PLACEHOLDER_ID = QStringLiteral("average_data_placeholder");
const QString EnergyDataViewControl::STATUS_PLACEHOLDER_ID = QStringLiteral("status_placeholder");
const QString EnergyDataViewControl::HOTSPOT_ID = QStringLiteral("hotspot");
// The next four are control ids, not element ids; they are given to child controls through
// setControlId.
const QString EnergyDataViewControl::LABEL_CONTROLS_ID = QStringLiteral("energy_labels");
const QString EnergyDataViewControl::DATE_CONTROL_ID = QStringLiteral("energy_date");
const QString EnergyDataViewControl::BUTTON_CONTROLS_ID = QStringLiteral("energy_buttons");
const QString EnergyDataViewControl::PROGRESS_BAR_CONTROL_ID = QStringLiteral("energy_progressbar");
// Text opacity of a disabled text button; setTextOpacity receives it as the second value, after
// 1.0.
const double EnergyDataViewControl::DISABLED_CONTROLS_TEXT_OPACITY = 0.3;

namespace {

// Text buttons get these margins and icon buttons get IconPaddings; createButton skips null
// margins, so QMargins() leaves the button's own padding in place.
const QMargins TextPaddings(5, 3, 5, 3);
const QMargins IconPaddings(7, 2, 7, 2);

// Gives an empty size when there is no container or it holds no SVG renderer, so the bounds built
// from it are zero by zero.
QSizeF defaultSize(Utilities::RendererContainer* renderer)
{
    const QSvgRenderer* svg = renderer ? renderer->renderer() : nullptr;
    return svg ? QSizeF(svg->defaultSize()) : QSizeF();
}

} // namespace

EnergyDataViewControl::EnergyDataViewControl(Utilities::RendererContainer* renderer, SvgControlObject* parent)
    : SvgControlObject(renderer, parent)
{
    setAcceptHoverEvents(true);
    setFiltersChildEvents(true);
    // The control's own bounds start at the origin and take the SVG's natural size;
    // updateCachedData repeats this when the renderer changes.
    setBounds(QRectF(QPointF(0, 0), defaultSize(renderer)));

    m_background = initElement(BACKGROUND_ID);
    m_cycleTimespanButton = createButton(CYCLE_TIMESPAN_VIEW_BUTTON_ID, ThemeProvider::ENERGY_CYCLE_TIMESPAN_VIEW,
                                         TextPaddings, false);
    m_decreaseButton = createButton(DECREASE_BUTTON_ID, ThemeProvider::DECREASE, QMargins(), false);
    m_increaseButton = createButton(INCREASE_BUTTON_ID, ThemeProvider::INCREASE, QMargins(), false);
    m_titleLabel = createLabel(TABLE_TITLE_PLACEHOLDER_ID);
    m_okButton = createButton(OK_BUTTON_ID, QString(), TextPaddings, true);
    m_graphTableButton = createButton(CYCLE_GRAPHTABLE_VIEW_BUTTON_ID, ThemeProvider::ENERGY_TABLE, IconPaddings, false);
    m_currencyButton = createButton(CYCLE_CURRENCY_BUTTON_ID, ThemeProvider::ENERGY_CURRENCY, IconPaddings, false);
    m_tariffButton = createButton(TARIFF_BUTTON_ID, ThemeProvider::ENERGY_TARIFF, IconPaddings, false);
    m_monthlyButton = createButton(CYCLE_MONTHLY_VIEW_BUTTON_ID, QString(), TextPaddings, true);
    m_totalLabel = createLabel(CUMULATIVE_DATA_PLACEHOLDER_ID);
    m_instantLabel = createLabel(INSTANT_DATA_PLACEHOLDER_ID);
    m_averageLabel = createLabel(AVERAGE_DATA_PLACEHOLDER_ID);

    // The editor's end date starts as the current time until setEndDate supplies the real one. The
    // date placeholder only sets the editor's bounds, which also fits its font to the height.
    m_dateEdit = new EnergyTimespanEdit(QDateTime::currentDateTime(), this);
    m_dateEdit->setControlId(DATE_CONTROL_ID);
    m_dateEdit->setBounds(boundsOnElement(DATE_PLACEHOLDER_ID));
    addToChildren(m_dateEdit);

    m_consumptionDisplay = new EnergyConsumptionDisplay(renderer, this);
    addToChildrensList(m_consumptionDisplay);

    m_statusLabel = new TextLabel(QString(), this);
    m_statusLabel->setTextBounds(boundsOnElement(STATUS_PLACEHOLDER_ID));
    m_statusLabel->setControlId(LABEL_CONTROLS_ID);
    m_statusLabel->setMode(TextLabel::MultiLineAligned);
    addToChildrensList(m_statusLabel);

    m_progressBar = new GraphicsProgressBar(this);
    m_progressBar->setDecimalsCount(0);
    // The progress bar uses the same placeholder as the status label; setEnergyDataStatus never
    // shows both at once.
    m_progressBar->setProgressBarBounds(boundsOnElement(STATUS_PLACEHOLDER_ID));
    m_progressBar->setControlId(PROGRESS_BAR_CONTROL_ID);
    m_progressBar->setHasLabel(true);
    m_progressBar->setLabelAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    addToChildrensList(m_progressBar);

    // monthlyViewDateChanged has two connections, and Qt calls slots in the order they were
    // connected, so the hours/days button is updated before anyone receives dateChanged.
    connect(m_dateEdit, &EnergyTimespanEdit::monthlyViewDateChanged, this,
            &EnergyDataViewControl::manageCycleMonthlyViewVisibility);
    connect(m_dateEdit, &EnergyTimespanEdit::dailyViewDateChanged, this, &EnergyDataViewControl::dateChanged);
    connect(m_dateEdit, &EnergyTimespanEdit::monthlyViewDateChanged, this, &EnergyDataViewControl::dateChanged);
    connect(m_dateEdit, &EnergyTimespanEdit::annualViewDateChanged, this, &EnergyDataViewControl::dateChanged);

    // The order below matters: setDataType and setConsumptionDisplay change buttons made above,
    // the visibility helpers read the date editor, and retranslateUi fills every text. The empty
    // series at the end sets the status to NoData, so the panel opens showing "No data".
    setConsumptionDisplay(m_consumptionDisplay->display());
    setDataType(EnergyData);
    manageAverageLabelVisibility();
    setMonthlyViewMode(MonthlyViewDays);
    manageCycleMonthlyViewVisibility();
    resetDisplayTitle();
    setIsEconomicEvaluationEnabled(true);
    resetAxisTitles();
    resetHotspot();
    retranslateUi();
    setConsumptionDisplayData({});
}

// Every button draws its background with the shared BUTTON renderer and draws its icon only when
// an icon name is given. Text buttons also get the button control id and dimmed text when
// disabled. Each button goes into m_buttons, which enableControls and button(id) search.
SvgContentBackButton* EnergyDataViewControl::createButton(const QString& id, const QString& icon,
                                                          const QMargins& paddings, bool textButton)
{
    auto* button = new SvgContentBackButton(rendererContainer(), id, ThemeProvider::getRendererFor(ThemeProvider::BUTTON),
                                            QString(), this);
    button->setContentBounds(boundsOnElement(id + SvgButton::CONTENT_SUFFIX));
    if (!icon.isEmpty())
        button->setIconRenderer(Utilities::IconRenderer(ThemeProvider::getRendererFor(icon), {}));
    button->setIconElement(Models::NavigationIcon::NORMAL_ELEMENT_ID);
    if (!paddings.isNull())
        button->setContentPaddings(paddings);
    if (textButton) {
        button->setControlId(BUTTON_CONTROLS_ID);
        button->setTextOpacity(1.0, DISABLED_CONTROLS_TEXT_OPACITY);
    }
    button->setBackgroundUsesActualContentBounds(false);
    button->setSimulatesContentPress(true);
    addToChildren(button);
    m_buttons.append(button);
    return button;
}

// Labels get the label control id and left, vertically centred text inside their placeholder's
// bounds.
TextLabel* EnergyDataViewControl::createLabel(const QString& placeholder)
{
    auto* label = new TextLabel(QString(), this);
    label->setTextBounds(boundsOnElement(placeholder));
    label->setControlId(LABEL_CONTROLS_ID);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addToChildren(label);
    return label;
}

// Linear search of m_buttons by base id; returns nullptr when no button has that id.
SvgContentBackButton* EnergyDataViewControl::button(const QString& id) const
{
    for (SvgContentBackButton* button : m_buttons) {
        if (button->baseId() == id)
            return button;
    }
    return nullptr;
}

// Returns nullptr only for a value outside the three consumption types.
TextLabel* EnergyDataViewControl::consumptionLabel(ConsumptionType type) const
{
    switch (type) {
    case TotalConsumption:
        return m_totalLabel;
    case InstantConsumption:
        return m_instantLabel;
    case AverageConsumption:
        return m_averageLabel;
    }
    return nullptr;
}

QString EnergyDataViewControl::titleText() const
{
    return tr("Energy data: %1").arg(m_itemName);
}

// The title is built from the name on each request, so retranslateUi only has to emit it again.
void EnergyDataViewControl::setItemName(const QString& name)
{
    m_itemName = name;
    emit titleTextChanged(titleText());
}

void EnergyDataViewControl::setTotalConsumption(const QString& value)
{
    m_totalValue = value;
    resetConsumptionLabelText(TotalConsumption);
}

void EnergyDataViewControl::setInstantConsumption(const QString& value)
{
    m_instantValue = value;
    resetConsumptionLabelText(InstantConsumption);
}

void EnergyDataViewControl::setAverageConsumption(const QString& value)
{
    m_averageValue = value;
    resetConsumptionLabelText(AverageConsumption);
}

// The unit changes both the Y axis title and the unit shown on the total and average labels, so
// both are rebuilt.
void EnergyDataViewControl::setMeasurementUnit(const QString& unit)
{
    m_measurementUnit = unit;
    resetAxisTitles();
    resetAllConsumptionLabels();
}

void EnergyDataViewControl::setCurrency(const QString& currency)
{
    m_currency = currency;
    resetAxisTitles();
    resetAllConsumptionLabels();
}

// Instant consumption has its own unit and currency pair, and unitText picks from that pair only
// for the instant label.
void EnergyDataViewControl::setInstantUnits(const QString& unit, const QString& currency)
{
    m_instantUnit = unit;
    m_instantCurrency = currency;
    resetConsumptionLabelText(InstantConsumption);
}

// The currency button switches its icon with the data type, and the table model is told to show
// money only for MoneyData.
void EnergyDataViewControl::setDataType(DataType type)
{
    m_dataType = type;
    const QString icon = type == EnergyData ? ThemeProvider::ENERGY_CURRENCY : ThemeProvider::ENERGY_UNIT;
    m_currencyButton->setIconRenderer(Utilities::IconRenderer(ThemeProvider::getRendererFor(icon), {}));
    m_consumptionDisplay->tableDisplay()->model()->setShowsMoney(type == MoneyData);
    resetAxisTitles();
}

void EnergyDataViewControl::setMonthlyViewMode(MonthlyViewMode mode)
{
    m_monthlyViewMode = mode;
    resetMonthlyButtonText();
    resetAxisTitles();
}

// The button names the mode a click would switch to: in MonthlyViewDays it reads "Hours".
void EnergyDataViewControl::resetMonthlyButtonText()
{
    m_monthlyButton->setText(m_monthlyViewMode == MonthlyViewDays ? tr("Hours") : tr("Days"));
}

// The editor changes first, because every helper after it reads timespanView() from the editor.
void EnergyDataViewControl::setTimespanView(TimespanView view)
{
    m_dateEdit->setTimespanView(view);
    manageAverageLabelVisibility();
    manageCycleMonthlyViewVisibility();
    resetDisplayTitle();
    resetAxisTitles();
}

void EnergyDataViewControl::setDailyViewDate(const QDateTime& date)
{
    m_dateEdit->setDailyViewDate(date);
    resetDisplayTitle();
}

void EnergyDataViewControl::setMonthlyViewDate(const QDateTime& date)
{
    m_dateEdit->setMonthlyViewDate(date);
    resetDisplayTitle();
}

void EnergyDataViewControl::setDailyViewMinDate(const QDateTime& date)
{
    m_dateEdit->setDailyViewMinDate(date);
    resetDisplayTitle();
}

void EnergyDataViewControl::setMonthlyViewMinDate(const QDateTime& date)
{
    m_dateEdit->setMonthlyViewMinDate(date);
    resetDisplayTitle();
}

void EnergyDataViewControl::setEndDate(const QDateTime& date)
{
    m_dateEdit->setEndDate(date);
    // Which months are recent follows the end date.
    manageCycleMonthlyViewVisibility();
    resetDisplayTitle();
}

void EnergyDataViewControl::setAnnualViewDate(AnnualViewDate date)
{
    m_dateEdit->setAnnualViewDate(date);
    resetDisplayTitle();
}

void EnergyDataViewControl::setLastUpdated(const QDateTime& time)
{
    m_lastUpdated = time;
    resetDisplayTitle();
}

void EnergyDataViewControl::setIsEconomicEvaluationEnabled(bool enabled)
{
    m_economicEvaluationEnabled = enabled;
    applyEconomicEvaluation();
}

// The state and the icon element change together, so a disabled button also shows the icon's
// disabled element.
void EnergyDataViewControl::setButtonEnabled(SvgContentBackButton* button, bool enabled)
{
    button->setState(enabled ? SvgButton::Normal : SvgButton::Disabled);
    button->setIconElement(enabled ? Models::NavigationIcon::NORMAL_ELEMENT_ID
                                   : Models::NavigationIcon::DISABLED_ELEMENT_ID);
}

// While the controls are disabled (a request is under way) the currency and
// tariff buttons stay disabled too, so no click can cut the loading short.
void EnergyDataViewControl::applyEconomicEvaluation()
{
    const bool enabled = m_economicEvaluationEnabled && m_controlsEnabled;
    setButtonEnabled(m_currencyButton, enabled);
    setButtonEnabled(m_tariffButton, enabled);
}

// Returns early when nothing changes. Enabling turns on every button in the loop, then
// applyEconomicEvaluation turns the currency and tariff buttons off again if economic evaluation
// is off. Disabling needs no second pass because the loop has already disabled them.
void EnergyDataViewControl::enableControls(bool enabled)
{
    if (enabled == m_controlsEnabled)
        return;
    m_controlsEnabled = enabled;
    for (SvgContentBackButton* button : std::as_const(m_buttons))
        setButtonEnabled(button, enabled);
    m_dateEdit->setEnabled(enabled);
    if (enabled)
        applyEconomicEvaluation();
}

// The icon shows the other display, the one a click switches to: a table icon while the chart is
// shown, a graph icon otherwise.
void EnergyDataViewControl::setConsumptionDisplay(ConsumptionDisplay display)
{
    m_consumptionDisplay->setDisplay(display);
    const QString icon = m_consumptionDisplay->display() == ChartDisplay ? ThemeProvider::ENERGY_TABLE
                                                                         : ThemeProvider::ENERGY_GRAPH;
    m_graphTableButton->setIconRenderer(Utilities::IconRenderer(ThemeProvider::getRendererFor(icon), {}));
}

// An empty series sets NoData, which hides the display and shows the status label; a non-empty one
// sets DataShown.
void EnergyDataViewControl::setConsumptionDisplayData(const AbstractEnergyConsumptionDisplay::Series& data)
{
    setEnergyDataStatus(data.isEmpty() ? NoData : DataShown);
    m_consumptionDisplay->setData(data);
}

void EnergyDataViewControl::setConsumptionDisplayData(const AbstractEnergyConsumptionDisplay::Series& data,
                                                      ConsumptionDisplay display)
{
    m_consumptionDisplay->setData(data, display);
    setEnergyDataStatus(data.isEmpty() ? NoData : DataShown);
}

void EnergyDataViewControl::setConsumptionDisplayXAxisLabel(const QString& label)
{
    m_consumptionDisplay->setXAxisLabel(label);
}

void EnergyDataViewControl::setConsumptionDisplayYAxisLabel(const QString& label)
{
    m_consumptionDisplay->setYAxisLabel(label);
}

// Any progress value puts the panel into LoadingData, which shows the bar and hides both the
// status label and the display.
void EnergyDataViewControl::setProgress(double progress)
{
    setEnergyDataStatus(LoadingData);
    m_progressBar->setProgress(progress);
}

void EnergyDataViewControl::setProgressRange(double minimum, double maximum)
{
    m_progressBar->setRange(minimum, maximum);
}

void EnergyDataViewControl::setProgressDecimalsCount(int count)
{
    m_progressBar->setDecimalsCount(count);
}

// Outside LoadingData this does nothing. While loading, it asks the owner through
// energyDataCacheRequested to supply data again.
void EnergyDataViewControl::rollbackProgress()
{
    if (m_energyDataStatus == LoadingData)
        emit energyDataCacheRequested();
}

// Each status shows exactly one of the three: NoData the status label, LoadingData the progress
// bar, DataShown the display.
void EnergyDataViewControl::setEnergyDataStatus(EnergyDataStatus status)
{
    m_energyDataStatus = status;
    m_statusLabel->setVisible(status == NoData);
    m_progressBar->setVisible(status == LoadingData);
    m_consumptionDisplay->setVisibility(status == DataShown);
}

ConsumptionDisplay EnergyDataViewControl::consumptionDisplay() const
{
    return m_consumptionDisplay->display();
}

// Steps 0 to 1 and 1 to 0, so repeated clicks alternate between the two data types;
// nextMonthlyViewMode below alternates the same way.
DataType EnergyDataViewControl::nextDataType() const
{
    return DataType((m_dataType + 1) % 2);
}

MonthlyViewMode EnergyDataViewControl::nextMonthlyViewMode() const
{
    return MonthlyViewMode((m_monthlyViewMode + 1) % 2);
}

TimespanView EnergyDataViewControl::timespanView() const
{
    return m_dateEdit->timespanView();
}

AnnualViewDate EnergyDataViewControl::annualViewDate() const
{
    return m_dateEdit->annualViewDate();
}

QDateTime EnergyDataViewControl::dailyViewDate() const
{
    return m_dateEdit->dailyViewDate();
}

QDateTime EnergyDataViewControl::monthlyViewDate() const
{
    return m_dateEdit->monthlyViewDate();
}

// Only the calendar dates of the two editors go into the configuration; their times of day are
// dropped.
Models::EnergyDataViewConfig EnergyDataViewControl::config() const
{
    return Models::EnergyDataViewConfig(timespanView(), dailyViewDate().date(), monthlyViewDate().date(),
                                        annualViewDate());
}

// Each label reads a short prefix, the value, then the unit. With value "12.5" and unit "kWh" the
// total label reads "Tot: 12.5 kWh". An empty value also leaves the unit out. Both pieces are
// isolated so right-to-left text does not reorder the sentence.
void EnergyDataViewControl::resetConsumptionLabelText(ConsumptionType type)
{
    QString format;
    QString value;
    switch (type) {
    case TotalConsumption:
        format = tr("Tot: %1 %2");
        value = m_totalValue;
        break;
    case InstantConsumption:
        format = tr("Inst: %1 %2");
        value = m_instantValue;
        break;
    case AverageConsumption:
        format = tr("Avg: %1 %2");
        value = m_averageValue;
        break;
    }
    const QString unit = value.isEmpty() ? QString() : unitText(type);
    consumptionLabel(type)->setText(
        format.arg(DirectionIsolate::inSentence(value), DirectionIsolate::inSentence(unit)));
}

// Four cases: instant energy uses m_instantUnit, instant money uses m_instantCurrency, and total
// and average use m_measurementUnit or m_currency.
QString EnergyDataViewControl::unitText(ConsumptionType type) const
{
    if (type == InstantConsumption)
        return m_dataType == EnergyData ? m_instantUnit : m_instantCurrency;
    return m_dataType == EnergyData ? m_measurementUnit : m_currency;
}

void EnergyDataViewControl::resetAllConsumptionLabels()
{
    resetConsumptionLabelText(TotalConsumption);
    resetConsumptionLabelText(InstantConsumption);
    resetConsumptionLabelText(AverageConsumption);
}

// The title stays empty until setLastUpdated gives a valid time. The annual format has no "Data"
// word because the annual start text is already a phrase such as "Last 12 months".
void EnergyDataViewControl::resetDisplayTitle()
{
    if (!m_lastUpdated.isValid()) {
        m_titleLabel->setText(QString());
        return;
    }
    const QString format = timespanView() == AnnualView ? tr("%1 updated to %2") : tr("Data %1 updated to %2");
    m_titleLabel->setText(format.arg(DirectionIsolate::inSentence(m_dateEdit->startDateText()),
                                     DirectionIsolate::inSentence(DataFaceDates::momentText(m_lastUpdated))));
}

// The X title follows the view; in monthly view it names the unit of the bars, "Days" or "Hours".
// The Y title is the energy unit or the currency, depending on the data type.
void EnergyDataViewControl::resetAxisTitles()
{
    QString x;
    switch (timespanView()) {
    case DailyView:
        x = tr("Hours");
        break;
    case MonthlyView:
        x = m_monthlyViewMode == MonthlyViewDays ? tr("Days") : tr("Hours");
        break;
    case AnnualView:
        x = tr("Month");
        break;
    }
    m_consumptionDisplay->setXAxisLabel(x);
    m_consumptionDisplay->setYAxisLabel(m_dataType == EnergyData ? m_measurementUnit : m_currency);
}

// Uses the centre of the hotspot element when it has both width and height. Otherwise it uses the
// centre of the whole SVG: a 200 by 100 default size gives (100, 50).
void EnergyDataViewControl::resetHotspot()
{
    const QRectF bounds = boundsOnElement(HOTSPOT_ID);
    if (bounds.width() > 0.0 && bounds.height() > 0.0)
        m_hotspot = bounds.center();
    else
        m_hotspot = QRectF(QPointF(0, 0), defaultSize(rendererContainer())).center();
}

// The average label is shown only in the monthly view.
void EnergyDataViewControl::manageAverageLabelVisibility()
{
    m_averageLabel->setVisible(timespanView() == MonthlyView);
}

void EnergyDataViewControl::manageCycleMonthlyViewVisibility()
{
    // Recent by the date of whoever sets the editor's end date (a meter's
    // gateway), not by the computer's.
    const bool visible = timespanView() == MonthlyView
        && Corvane::Utilities::DateUtilities::isDateInLastYear(monthlyViewDate().date(), m_dateEdit->endDate().date());
    // If the button is hidden while hours mode is active, the mode falls back to days, and
    // setMonthlyViewMode then updates the button text and the axis titles.
    if (visible != m_monthlyButton->isVisible())
        m_monthlyButton->setVisible(visible);
    if (!visible && m_monthlyViewMode == MonthlyViewHours)
        setMonthlyViewMode(MonthlyViewDays);
}

// After the renderer's data is refreshed, the size and hotspot are read again from the possibly
// changed SVG.
void EnergyDataViewControl::updateCachedData()
{
    SvgControlObject::updateCachedData();
    setBounds(QRectF(QPointF(0, 0), defaultSize(rendererContainer())));
    resetHotspot();
}

// Every translated text is rebuilt: the emitted title, button texts, the date title, axis titles,
// consumption labels, the status text and the progress format, where %p is the percentage.
void EnergyDataViewControl::retranslateUi()
{
    SvgControlObject::retranslateUi();
    emit titleTextChanged(titleText());
    m_okButton->setText(tr("OK"));
    resetMonthlyButtonText();
    resetDisplayTitle();
    resetAxisTitles();
    resetAllConsumptionLabels();
    m_statusLabel->setText(tr("No data"));
    m_progressBar->setTextFormat(tr("Loading data %p%. Please wait..."));
}

// Runs after a decrease or increase step. In annual view this emit is the only dateChanged a step
// produces, because setAnnualTimePeriod emits no signal.
void EnergyDataViewControl::afterStep()
{
    manageCycleMonthlyViewVisibility();
    resetDisplayTitle();
    emit dateChanged();
}

// Each branch changes the local state before emitting, so a receiver that reads the view, data
// type or mode gets the new value. The OK and tariff buttons only emit. The base class always
// receives the click as well.
void EnergyDataViewControl::onElementClick(SvgElement* element)
{
    if (element == m_cycleTimespanButton) {
        setTimespanView(m_dateEdit->nextTimespanView());
        emit cycleTimespanViewClicked();
    } else if (element == m_decreaseButton) {
        m_dateEdit->previousDate();
        afterStep();
    } else if (element == m_increaseButton) {
        m_dateEdit->nextDate();
        afterStep();
    } else if (element == m_okButton) {
        emit okClicked();
    } else if (element == m_graphTableButton) {
        setConsumptionDisplay(m_consumptionDisplay->nextDisplay());
    } else if (element == m_currencyButton) {
        setDataType(nextDataType());
        emit cycleCurrencyUnitClicked();
    } else if (element == m_tariffButton) {
        emit tariffClicked();
    } else if (element == m_monthlyButton) {
        setMonthlyViewMode(nextMonthlyViewMode());
        emit cycleMonthlyViewClicked();
    }
    SvgControlObject::onElementClick(element);
}

// Every click goes to the date editor first, so a click outside the editor takes its keyboard
// focus away.
void EnergyDataViewControl::mouseClickEvent(QGraphicsSceneMouseEvent* event)
{
    m_dateEdit->handleMouseClick(event);
    SvgControlObject::mouseClickEvent(event);
}

} // namespace Corvane::Gadgets
