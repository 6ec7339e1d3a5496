/*
 * A panel for one load's consumption data: the instant value, two counters, the last update time,
 * and four buttons whose clicks are re-emitted as signals. The SVG background fixes the panel's
 * size, placeholder elements give the text positions, and button ids give the buttons' content
 * bounds. Each setter stores its data in members and calls a reset method that rebuilds the
 * matching localized line. retranslateUi rebuilds all of these and then calls placeTexts.
 * setSupportsInfo switches between the data items and a centred notice, and the cycle button also
 * depends on the economic evaluation flag.
 */
#include "energy/LoadManagementDataControl.h"

#include "controls/IconRenderer.h"
#include "controls/SvgContentBackButton.h"
#include "controls/SvgElement.h"
#include "energy/DataFaceDates.h"
#include "models/NavigationIcon.h"
#include "text/DirectionIsolate.h"
#include "theme/ThemeProvider.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace Corvane::Gadgets {

const QString LoadManagementDataControl::BACKGROUND_ID = QStringLiteral("background");
const QString LoadManagementDataControl::COUNTERS_ID = QStringLiteral("counters");
const QString LoadManagementDataControl::RESET_COUNTER1_ID = QStringLiteral("reset_counter1");
const QString LoadManagementDataControl::RESET_COUNTER2_ID = QStringLiteral("reset_counter2");
const QString LoadManagementDataControl::REFRESH_ID = QStringLiteral("refresh");
const QString LoadManagementDataControl::CYCLE_ID = QStringLiteral("cycle");
const QString LoadManagementDataControl::INSTANT_PLACEHOLDER_ID = QStringLiteral("instant_data_placeholder");
const QString LoadManagementDataControl::COUNTER1_PLACEHOLDER_ID = QStringLiteral("counter1_data_placeholder");
const QString LoadManagementDataControl::COUNTER2_PLACEHOLDER_ID = QStringLiteral("counter2_data_placeholder");
const QString LoadManagementDataControl::LAST_UPDATE_PLACEHOLDER_ID = QStringLiteral("lastupdate_placeholder");
const QString LoadManagementDataControl::NO_INFO_PLACEHOLDER_ID = QStringLiteral("noinfo_placeholder");
const QString LoadManagementDataControl::TITLE_SUFFIX = QStringLiteral("title");
const QString LoadManagementDataControl::LABELS_SUFFIX = QStringLiteral("labels");

namespace {

// Used when the theme has no font size for the labels.
const int DefaultLabelsPixelSize = 10;

QString valueText(double value)
{
    // Uses two decimals with the grouping of the default locale, e.g. 1234.5 gives "1,234.50"
    // under English.
    return QLocale().toString(value, 'f', 2);
}

} // namespace

LoadManagementDataControl::LoadManagementDataControl(Utilities::RendererContainer* renderer, SvgControlObject* parent)
    : SvgControlObject(renderer, parent)
{
    // Texts of extreme values (a counter of 1e308) end at the face's edge.
    setFlag(ItemClipsChildrenToShape, true);
    // Emits the title once, with an empty name, before any name is set.
    resetTitle();
    m_background = initElement(BACKGROUND_ID);
    // The panel's bounds take the background's size, anchored at the origin.
    setBounds(QRectF(QPointF(0, 0), m_background->boundingRect().size()));
    // The counters' frames belong to the data: a load without statistics
    // shows only its notice on the bare panel.
    m_counterFrames = initElement(COUNTERS_ID);

    m_instantText = createText();
    m_counter1Text = createText();
    m_counter2Text = createText();
    m_lastUpdateText = createText();
    m_noticeText = new QGraphicsTextItem(this);
    // The notice wraps at the background's width, so its centred placement uses the wrapped
    // height.
    m_noticeText->setTextWidth(m_background->boundingRect().width());

    m_resetCounter1Button = createButton(RESET_COUNTER1_ID, ThemeProvider::LOAD_RESET);
    m_resetCounter2Button = createButton(RESET_COUNTER2_ID, ThemeProvider::LOAD_RESET);
    m_refreshButton = createButton(REFRESH_ID, ThemeProvider::LOAD_REFRESH);
    m_cycleButton = createButton(CYCLE_ID, ThemeProvider::ENERGY_CURRENCY);

    // Runs after every item exists: visibility follows the initial m_supportsInfo, and
    // retranslateUi fills and positions every text.
    applySupportsInfo();
    retranslateUi();
}

QGraphicsSimpleTextItem* LoadManagementDataControl::createText()
{
    return new QGraphicsSimpleTextItem(this);
}

SvgContentBackButton* LoadManagementDataControl::createButton(const QString& id, const QString& icon)
{
    auto* button = new SvgContentBackButton(rendererContainer(), id, ThemeProvider::getRendererFor(ThemeProvider::BUTTON),
                                            QString(), this);
    // The content area comes from the SVG element named by the button id plus the content suffix.
    button->setContentBounds(boundsOnElement(id + SvgButton::CONTENT_SUFFIX));
    button->setContentPaddings(QMargins(5, 0, 5, 0));
    button->setIconRenderer(Utilities::IconRenderer(ThemeProvider::getRendererFor(icon), {}));
    button->setIconElement(Models::NavigationIcon::NORMAL_ELEMENT_ID);
    button->setBackgroundUsesActualContentBounds(false);
    button->setSimulatesContentPress(true);
    addToChildren(button);
    return button;
}

SvgContentBackButton* LoadManagementDataControl::button(const QString& id) const
{
    // Searches the four buttons by base id and returns nullptr when none matches.
    for (SvgContentBackButton* candidate : {m_resetCounter1Button, m_resetCounter2Button, m_refreshButton, m_cycleButton}) {
        if (candidate->baseId() == id)
            return candidate;
    }
    return nullptr;
}

QGraphicsSimpleTextItem* LoadManagementDataControl::counterText(Counter counter) const
{
    // Any value other than FirstCounter selects the second counter's text.
    return counter == FirstCounter ? m_counter1Text : m_counter2Text;
}

QString LoadManagementDataControl::titleControlId() const
{
    return controlId() + SUFFIX_SEPARATOR + TITLE_SUFFIX;
}

QString LoadManagementDataControl::labelsControlId() const
{
    return controlId() + SUFFIX_SEPARATOR + LABELS_SUFFIX;
}

QPointF LoadManagementDataControl::hotSpot() const
{
    const QSvgRenderer* svg = svgRenderer();
    // The centre of the SVG's default size, or a null point when there is no renderer.
    return svg ? QRectF(QPointF(0, 0), QSizeF(svg->defaultSize())).center() : QPointF();
}

void LoadManagementDataControl::setTitle(const QString& itemName)
{
    // An unchanged name emits no title.
    if (itemName == m_title)
        return;
    m_title = itemName;
    resetTitle();
}

void LoadManagementDataControl::resetTitle()
{
    emit titleTextChanged(tr("Load data: %1").arg(m_title));
}

void LoadManagementDataControl::setInstantData(double value, const QString& unit)
{
    m_value = value;
    m_unit = unit;
    resetInstantText();
}

void LoadManagementDataControl::resetInstantText()
{
    // Without a unit the number is left blank too, so a default value does not show up as a bare
    // figure.
    const QString value = m_unit.isEmpty() ? QString() : valueText(m_value);
    m_instantText->setText(
        tr("Instant consumption: %1 %2").arg(DirectionIsolate::inSentence(value), DirectionIsolate::inSentence(m_unit)));
}

void LoadManagementDataControl::setUpdateTime(const QDateTime& time)
{
    m_updateTime = time;
    resetUpdateTimeText();
}

void LoadManagementDataControl::resetUpdateTimeText()
{
    m_lastUpdateText->setText(tr("Updated %1").arg(DirectionIsolate::inSentence(DataFaceDates::momentText(m_updateTime))));
}

void LoadManagementDataControl::setCounterData(Counter counter, const QDateTime& updateTime, double value,
                                               const QString& unit)
{
    // Normalizes the counter, so the map only ever holds the two known keys.
    const Counter which = counter == FirstCounter ? FirstCounter : SecondCounter;
    m_counters.insert(which, CounterData{updateTime, value, unit});
    resetCounterText(which);
}

void LoadManagementDataControl::clearCounterData(Counter counter)
{
    const Counter which = counter == FirstCounter ? FirstCounter : SecondCounter;
    m_counters.remove(which);
    resetCounterText(which);
}

void LoadManagementDataControl::resetCounterText(Counter counter)
{
    const bool known = m_counters.contains(counter);
    // For a missing counter, value() yields a default CounterData, so the date and unit fall back
    // to their defaults and the number is left blank by the check below.
    const CounterData data = m_counters.value(counter);
    const QString from = tr("From %1").arg(DirectionIsolate::inSentence(DataFaceDates::momentText(data.updateTime)));
    const QString number = QLocale().toString(counter == FirstCounter ? 1 : 2);
    const QString value = known ? valueText(data.value) : QString();
    const QString line2 = tr("Counter %1 (%2): %3")
                              .arg(number, DirectionIsolate::inSentence(data.unit), DirectionIsolate::inSentence(value));
    // A Unicode line separator splits the date and the value onto two lines within the one simple
    // text item.
    counterText(counter)->setText(from + QChar(QChar::LineSeparator) + line2);
}

void LoadManagementDataControl::setSupportsInfo(bool supports)
{
    if (supports == m_supportsInfo)
        return;
    m_supportsInfo = supports;
    applySupportsInfo();
}

QList<QGraphicsItem*> LoadManagementDataControl::dataItems() const
{
    return {m_counterFrames,       m_instantText,          m_counter1Text,    m_counter2Text, m_lastUpdateText,
            m_resetCounter1Button, m_resetCounter2Button, m_refreshButton, m_cycleButton};
}

void LoadManagementDataControl::applySupportsInfo()
{
    // The counter frames, the four texts and all four buttons follow the flag; the notice shows
    // exactly when they are hidden.
    for (QGraphicsItem* item : dataItems())
        item->setVisible(m_supportsInfo);
    m_noticeText->setVisible(!m_supportsInfo);
    // Must come after the loop, which has just made the cycle button visible together with the
    // other data items.
    applyCycleVisibility();
}

// The currency/unit button switches the values shown: it shows with them,
// and only for a load whose money can be reckoned.
void LoadManagementDataControl::applyCycleVisibility()
{
    m_cycleButton->setVisible(m_supportsInfo && m_economicEvaluationEnabled);
}

void LoadManagementDataControl::setIsEconomicEvaluationEnabled(bool enabled)
{
    // Disabling also clears the show flag, while enabling leaves it as it was.
    if (!enabled)
        m_showEconomicEvaluation = false;
    m_economicEvaluationEnabled = enabled;
    applyCycleVisibility();
}

void LoadManagementDataControl::resetCycleIcon()
{
    // The icon follows the state: currency while set, unit while cleared.
    const QString icon = m_cycleState ? ThemeProvider::ENERGY_CURRENCY : ThemeProvider::ENERGY_UNIT;
    m_cycleButton->setIconRenderer(Utilities::IconRenderer(ThemeProvider::getRendererFor(icon), {}));
}

void LoadManagementDataControl::onElementClick(SvgElement* element)
{
    if (element == m_resetCounter1Button) {
        emit resetCounter1Clicked();
    } else if (element == m_resetCounter2Button) {
        emit resetCounter2Clicked();
    } else if (element == m_refreshButton) {
        emit refreshClicked();
    } else if (element == m_cycleButton) {
        // Flips the state and its icon before emitting, so receivers see the new state.
        m_cycleState = !m_cycleState;
        resetCycleIcon();
        emit cycleClicked();
    }
    // The base handler runs for every element, including the four buttons.
    SvgControlObject::onElementClick(element);
}

void LoadManagementDataControl::placeTexts()
{
    m_instantText->setPos(boundsOnElement(INSTANT_PLACEHOLDER_ID).topLeft());
    m_counter1Text->setPos(boundsOnElement(COUNTER1_PLACEHOLDER_ID).topLeft());
    m_counter2Text->setPos(boundsOnElement(COUNTER2_PLACEHOLDER_ID).topLeft());
    m_lastUpdateText->setPos(boundsOnElement(LAST_UPDATE_PLACEHOLDER_ID).topLeft());
    // Centres the notice on the placeholder, e.g. centre (100,50) and a 200x30 notice give
    // position (0,35).
    const QPointF centre = boundsOnElement(NO_INFO_PLACEHOLDER_ID).center();
    const QRectF notice = m_noticeText->boundingRect();
    m_noticeText->setPos(centre - QPointF(notice.width() / 2.0, notice.height() / 2.0));
}

void LoadManagementDataControl::totalOffsetChanged()
{
    // Rereads every placeholder's bounds and repositions the texts.
    placeTexts();
}

void LoadManagementDataControl::retranslateUi()
{
    SvgControlObject::retranslateUi();
    m_noticeText->setPlainText(tr("Energy consumption statistics not supported!"));
    // Centring is applied after setPlainText, which replaces the document's content and its block
    // formats.
    QTextCursor cursor(m_noticeText->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    resetTitle();
    resetUpdateTimeText();
    resetInstantText();
    resetCounterText(FirstCounter);
    resetCounterText(SecondCounter);
    // Placement comes last, since the notice's size depends on the newly translated text.
    placeTexts();
}

void LoadManagementDataControl::readThemeSettings(bool reread)
{
    SvgControlObject::readThemeSettings(reread);
    // On the first read only the base class settings apply.
    if (!reread)
        return;
    QFont font;
    // The size is clamped to at least one pixel, e.g. a theme value of 0 gives 1.
    font.setPixelSize(qMax(1, ThemeProvider::getInt(labelsControlId() + FONT_SIZE_SUFFIX_ID, DefaultLabelsPixelSize)));
    // A missing colour falls back to transparent.
    const QColor colour = ThemeProvider::getColor(labelsControlId() + FONT_COLOR_SUFFIX_ID, Qt::transparent);
    for (QGraphicsSimpleTextItem* text : {m_instantText, m_counter1Text, m_counter2Text, m_lastUpdateText}) {
        text->setFont(font);
        text->setBrush(colour);
    }
    m_noticeText->setDefaultTextColor(colour);
    m_noticeText->setFont(font);
    // The new font changes the notice's size, so it is centred again.
    placeTexts();
}

} // namespace Corvane::Gadgets
