/*
 * A gateway information panel with a time label, a date label, and a scroll area holding eleven
 * caption/value label pairs indexed by row. Setters turn their data into text and pass it to
 * setContentLabelText, which shows a row only when its text is non-empty and then lays out every
 * visible row again from the top. retranslateUi rewrites the title and the captions, then rewrites
 * the figures from the m_shown members so digits follow the locale. The time and date setters also
 * update the top labels, which keep their last non-empty text.
 */
#include "energy/WebServerDataControl.h"

#include "controls/SvgElement.h"
#include "energy/DataFaceDates.h"
#include "scroll/ScrollArea.h"
#include "scroll/Scroller.h"
#include "text/TextLabel.h"

#include <QLocale>

#include <cmath>

namespace Corvane::Gadgets {

namespace {

// In the language's digits, as one word.
QString wholeNumberText(int value)
{
    QLocale locale;
    // Without grouping, 12345 is written as "12345" rather than "12,345".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

} // namespace

const double WebServerDataControl::ROW_SPACING = 5.0;
const QString WebServerDataControl::BACKGROUND_ID = QStringLiteral("background");
const QString WebServerDataControl::TIME_ID = QStringLiteral("time_placeholder");
const QString WebServerDataControl::DATE_ID = QStringLiteral("date_placeholder");
const QString WebServerDataControl::LABELS_PLACEHOLDER_ID = QStringLiteral("labels_placeholder");
const QString WebServerDataControl::TITLE_CONTROL_ID = QStringLiteral("webserver_title");
const QString WebServerDataControl::LABEL_CONTROL_ID = QStringLiteral("webserver_label");

namespace {

const int SecondsPerDay = 86400;

} // namespace

WebServerDataControl::WebServerDataControl(Utilities::RendererContainer* renderer, SvgControlObject* parent)
    : SvgControlObject(renderer, parent)
{
    createElements();
    retranslateUi();
}

TextLabel* WebServerDataControl::createRowLabel()
{
    // Each row label lives in the scroll area's content and stays hidden until its row gets a
    // value.
    auto* label = new TextLabel(QString(), m_scrollArea->childrenContainer());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setControlId(LABEL_CONTROL_ID);
    m_scrollArea->childrenContainer()->addToChildrensList(label);
    label->hide();
    return label;
}

void WebServerDataControl::createElements()
{
    m_background = initElement(BACKGROUND_ID);
    // The panel takes its bounds from the background element's scaled bounds.
    setBounds(m_background->scaledBounds());

    m_timeLabel = new TextLabel(QString(), this);
    m_timeLabel->setTextBounds(boundsOnElement(TIME_ID));
    m_timeLabel->setControlId(LABEL_CONTROL_ID);
    addToChildrensList(m_timeLabel);
    m_dateLabel = new TextLabel(QString(), this);
    m_dateLabel->setTextBounds(boundsOnElement(DATE_ID));
    m_dateLabel->setControlId(LABEL_CONTROL_ID);
    addToChildrensList(m_dateLabel);

    m_scrollArea = new ScrollArea(this);
    m_scrollArea->setBounds(boundsOnElement(LABELS_PLACEHOLDER_ID));
    addToChildrensList(m_scrollArea);
    // Captions and values are appended in row order, so the list index equals the row number.
    for (int row = 0; row < ROWS_COUNT; ++row) {
        m_captions.append(createRowLabel());
        m_values.append(createRowLabel());
    }
}

TextLabel* WebServerDataControl::captionLabel(WebConfigLabel row) const
{
    // A row outside the list gives nullptr.
    return isRow(row) ? m_captions.at(row) : nullptr;
}

TextLabel* WebServerDataControl::valueLabel(WebConfigLabel row) const
{
    return isRow(row) ? m_values.at(row) : nullptr;
}

void WebServerDataControl::retranslateUi()
{
    SvgControlObject::retranslateUi();
    emit titleTextChanged(tr("WebServer info: %1").arg(m_webServerName));
    // The captions must stay in the order of the row numbers, since each one is indexed by its
    // row.
    const QStringList captions{tr("Device code"), tr("Firmware version"), tr("Address type"), tr("Univocal Code"),
                               tr("IP address"),  tr("Subnet mask"),      tr("MAC address"),  tr("Uptime"),
                               tr("Time"),        tr("Date"),             tr("Link web")};
    for (int row = 0; row < ROWS_COUNT; ++row)
        m_captions.at(row)->setText(captions.at(row));
    resetFigures();
}

// Numbers, times and dates are written in the language's digits, so a new
// language writes the ones already shown again.
void WebServerDataControl::resetFigures()
{
    resetUnivocalCodeRow();
    setUptimeSecs(m_shownUptimeSecs);
    setTime(m_shownTime);
    setDate(m_shownDate);
}

void WebServerDataControl::setWebServerName(const QString& name)
{
    m_webServerName = name;
    retranslateUi();
}

void WebServerDataControl::setDeviceArticle(const QString& article)
{
    setContentLabelText(DeviceCode, article);
}

void WebServerDataControl::setFirmwareVersion(const QString& version)
{
    setContentLabelText(FirmwareVersion, version);
}

void WebServerDataControl::setAddressType(AddressType type)
{
    m_addressType = type;
    QString text;
    // Any other type value leaves the text empty, which hides the row.
    if (type == FixedIp)
        text = tr("Fixed IP");
    else if (type == Automatic)
        text = tr("Automatic");
    setContentLabelText(AddressTypeRow, text);
    resetUnivocalCodeRow();
    // The code row's visibility is set from the address type after the row's own text update.
    setPropertyVisible(UnivocalCode, type == Automatic);
    updateLabelsPositions();
}

// The code is kept, so that it shows whichever of the code and the address
// type arrives first.
void WebServerDataControl::setUnivocalCode(int code)
{
    m_univocalCode = code;
    resetUnivocalCodeRow();
}

void WebServerDataControl::resetUnivocalCodeRow()
{
    // The code is shown only when it is at least 1 and the address type is Automatic; e.g. code 0
    // gives empty text and hides the row.
    const bool shown = m_univocalCode >= 1 && m_addressType == Automatic;
    setContentLabelText(UnivocalCode, shown ? wholeNumberText(m_univocalCode) : QString());
}

void WebServerDataControl::setIPAddress(const QString& address)
{
    setContentLabelText(IpAddress, address);
}

void WebServerDataControl::setSubNetMask(const QString& mask)
{
    setContentLabelText(SubnetMask, mask);
}

void WebServerDataControl::setMacAddress(const QString& address)
{
    setContentLabelText(MacAddress, address);
}

QString WebServerDataControl::uptimeText(int seconds)
{
    if (seconds < 0)
        return {};
    // Whole days are split off, and the rest is formatted as a time. E.g. 90061 seconds gives 1
    // day and 3661 seconds, which with English units reads "1d 01h 01m 01s". The unit words are
    // quoted in the pattern, so they are taken as literal text.
    const int days = seconds / SecondsPerDay;
    const QTime time = QTime(0, 0).addSecs(seconds - days * SecondsPerDay);
    const QString pattern = QStringLiteral("hh'%1' mm'%2' ss'%3'").arg(tr("h"), tr("m"), tr("s"));
    return QStringLiteral("%1%2 ").arg(wholeNumberText(days), tr("d")) + QLocale().toString(time, pattern);
}

void WebServerDataControl::setUptimeSecs(int seconds)
{
    // A negative value keeps the last valid uptime but is still shown as an empty text, which
    // hides the row.
    if (seconds >= 0)
        m_uptimeSecs = seconds;
    m_shownUptimeSecs = seconds;
    setContentLabelText(Uptime, uptimeText(seconds));
}

void WebServerDataControl::setTime(const QTime& time)
{
    m_shownTime = time;
    // An invalid time hides its row, while the top label keeps the last time it showed.
    const QString text = time.isValid() ? QLocale().toString(time, QStringLiteral("hh:mm:ss")) : QString();
    setContentLabelText(TimeRow, text);
    if (!text.isEmpty())
        m_timeLabel->setText(text);
}

void WebServerDataControl::setDate(const QDate& date)
{
    m_shownDate = date;
    const QString text = DataFaceDates::dayText(date);
    setContentLabelText(DateRow, text);
    if (!text.isEmpty())
        m_dateLabel->setText(text);
}

void WebServerDataControl::setLinkWeb(const QString& link)
{
    setContentLabelText(WebLink, link);
}

void WebServerDataControl::setContentLabelText(WebConfigLabel row, const QString& text)
{
    if (!isRow(row))
        return;
    setPropertyVisible(row, !text.isEmpty());
    // Empty text leaves the label's old text in place; the row is hidden instead.
    if (!text.isEmpty())
        m_values.at(row)->setText(text);
    // Every change lays out all rows again, so visible rows stay packed from the top.
    updateLabelsPositions();
}

void WebServerDataControl::setPropertyVisible(WebConfigLabel row, bool visible)
{
    if (!isRow(row))
        return;
    // The stored flag drives the layout in updateLabelsPositions.
    m_rowVisibility.insert(row, visible);
    m_captions.at(row)->setVisible(visible);
    m_values.at(row)->setVisible(visible);
}

// Rows are laid out in the scrolled content, whose origin is the top-left
// corner of the list; hidden rows take no room.
void WebServerDataControl::updateLabelsPositions()
{
    // Rows take the time label's height, and each column is half the area's width minus the
    // vertical bar, e.g. width 300 with a 20-wide bar gives 140, placing values at x 140.
    const double height = m_timeLabel->textBounds().height();
    const double column = (m_scrollArea->boundingRect().width() - m_scrollArea->verticalScroller()->barMaskRect().width())
        / 2.0;
    double y = 0.0;
    for (int row = 0; row < ROWS_COUNT; ++row) {
        if (m_rowVisibility.value(WebConfigLabel(row), false)) {
            // Widths and heights are truncated to whole units; the value column's x is not.
            m_captions.at(row)->setTextBounds(QRectF(0.0, y, std::trunc(column), std::trunc(height)));
            m_values.at(row)->setTextBounds(QRectF(column, y, std::trunc(column), std::trunc(height)));
            // The next visible row starts one row height plus the spacing lower.
            y += height + ROW_SPACING;
        } else {
            // An empty rectangle takes no room in the scrolled content (a
            // negative one would widen it and bring up a horizontal bar).
            m_captions.at(row)->setTextBounds(QRectF());
            m_values.at(row)->setTextBounds(QRectF());
        }
    }
    // The area measures its content against the viewport it had before this
    // change; a second pass settles the bars once the vertical one appeared.
    m_scrollArea->updateChildren();
    m_scrollArea->updateChildren();
}

} // namespace Corvane::Gadgets
