/*
 * Makes a label's row elements and buttons from theme ids and places them in the label's
 * coordinates. createRows builds row one with plain ids and row two with the row-two prefix, both
 * with the same tail number. createButtons makes four hidden buttons indexed like the label's
 * ButtonConfig. layOut must run after both, and again when the scale changes, because it sets
 * every bound and caches the text places relative to row one's BACKGROUND.
 */
#include "label/LabelPlate.h"

#include "controls/SvgButton.h"
#include "controls/SvgControlObject.h"
#include "controls/SvgElement.h"
#include "label/Label.h"

namespace Corvane::Gadgets {

namespace {

bool hasArea(const QRectF& rect)
{
    // A rect with no area, even one with height but zero width, is kept out of totalBounds' union.
    return rect.width() > 0 && rect.height() > 0;
}

QString rowTwoId(const QString& id)
{
    return Label::ROW_PREFIX_TEMPLATE.arg(2) + SvgControl::SUFFIX_SEPARATOR + id;
}

} // namespace

LabelPlate::LabelPlate(SvgControlObject& label)
    : m_label(label)
{
}

void LabelPlate::createRows(int tailNumber)
{
    // LabelRows indexes rows in append order, so row one must be added first for setRowCount(1) to
    // show it.
    createRow(QString(), tailNumber);
    createRow(rowTwoId(QString()), tailNumber);
}

void LabelPlate::createRow(const QString& idPrefix, int tailNumber)
{
    SvgElement* background = m_label.initElement(idPrefix + Label::BACKGROUND);
    SvgElement* backgroundEdit = m_label.initElement(idPrefix + Label::BACKGROUND_EDIT);
    SvgElement* tail = m_label.initElement(idPrefix + Label::TAIL_ID.arg(tailNumber));
    SvgElement* tailEdit = m_label.initElement(idPrefix + Label::TAIL_EDIT_ID.arg(tailNumber));
    m_rows.addRow(background, tail, backgroundEdit, tailEdit);
}

void LabelPlate::createButtons()
{
    // Index 0 is refresh and index 1 is close, matching RefreshButton = 0 and CloseButton = 1,
    // which button() and isButton() rely on; only those two indices exist.
    m_buttons = {loadButton(Label::LABEL_BUTTON_REFRESH_ID), loadButton(Label::LABEL_BUTTON_CLOSE_ID)};
    m_editButtons = {loadButton(Label::LABEL_BUTTON_REFRESH_EDIT_ID), loadButton(Label::LABEL_BUTTON_CLOSE_EDIT_ID)};
}

SvgButton* LabelPlate::loadButton(const QString& id)
{
    auto* button = new SvgButton(m_label.rendererContainer(), id, &m_label);
    button->setCustomBoundsElementId(Label::BUTTON_PLACEHOLDER_ID);
    button->hide();
    m_label.addToChildren(button);
    return button;
}

SvgButton* LabelPlate::button(int index, bool edit) const
{
    return (edit ? m_editButtons : m_buttons).at(index);
}

bool LabelPlate::isButton(const SvgElement* element, int index) const
{
    return element == m_buttons.at(index) || element == m_editButtons.at(index);
}

void LabelPlate::hideButtons()
{
    for (SvgButton* each : m_buttons + m_editButtons)
        each->hide();
}

void LabelPlate::setRowCount(int count)
{
    m_rows.setRowCount(count);
}

void LabelPlate::showEditLook(bool edit)
{
    // Only the current row changes; the other row stays hidden because setRowCount hid all four of
    // its elements.
    m_rows.background()->setVisible(!edit);
    m_rows.tail()->setVisible(!edit);
    m_rows.backgroundEdit()->setVisible(edit);
    m_rows.tailEdit()->setVisible(edit);
}

QRectF LabelPlate::totalBounds() const
{
    QRectF total;
    for (SvgElement* element : {m_rows.background(), m_rows.tail()}) {
        const QRectF bounds = element->scaledBounds();
        if (hasArea(bounds))
            total = total.isNull() ? bounds : total.united(bounds);
    }
    return total;
}

QRectF LabelPlate::backgroundBounds() const
{
    return m_rows.background()->scaledBounds();
}

void LabelPlate::layOut()
{
    // This offset moves row one's plate to the origin, and every rect below is shifted by it.
    const QPointF toOrigin = -m_label.boundsOnElement(Label::BACKGROUND).topLeft();
    for (SvgElement* element : m_rows.elements())
        element->setBounds(m_label.boundsOnElement(element->fullElementId()).translated(toOrigin));
    m_textPlaceholder = m_label.boundsOnElement(Label::TEXT_PLACEHOLDER_ID).translated(toOrigin);
    m_fullTextPlaceholder = m_label.boundsOnElement(Label::TEXT_PLACEHOLDER_FULL_ID).translated(toOrigin);

    const QPointF buttonTopLeft = m_label.boundsOnElement(Label::BUTTON_PLACEHOLDER_ID).translated(toOrigin).topLeft();
    for (SvgButton* each : m_buttons + m_editButtons) {
        // Each button gets the placeholder's top-left corner but the size of its own default-state
        // element, so buttons of different sizes share a corner.
        const QSizeF size = m_label.boundsOnElement(each->baseId() + SvgButton::DEFAULT_SUFFIX).size();
        each->setButtonBounds(QRectF(buttonTopLeft, size));
    }
}

QRectF LabelPlate::textBox(bool besideButton) const
{
    return besideButton ? m_textPlaceholder : m_fullTextPlaceholder;
}

QRectF LabelPlate::row2DropDownBounds() const
{
    return m_label.boundsOnElement(rowTwoId(Label::TEXT_PLACEHOLDER_ID))
        .translated(-m_label.boundsOnElement(Label::BACKGROUND).topLeft());
}

} // namespace Corvane::Gadgets
