/*
 * Holds the second-row drop-down's text, entries, opacity and shown state until the drop-down is
 * first asked for, then makes it under the label with all of them at once. Every setter stores its
 * value and forwards it only if the drop-down already exists, so values set before creation are
 * not lost. Once made, the drop-down is placed where the plate puts the second row's text and
 * named after the label. The made callback runs last, after every stored value has been applied.
 */
#include "label/LabelDropDown.h"

#include "dropdown/SvgDropDown.h"
#include "label/Label.h"
#include "label/LabelPlate.h"
#include "models/DropDownItemModel.h"

namespace Corvane::Gadgets {

LabelDropDown::LabelDropDown(SvgControlObject& label, const LabelPlate& plate, Utilities::RendererContainer* renderer,
                             Utilities::RendererContainer* itemRenderer, std::function<void(SvgDropDown*)> made)
    : m_label(label)
    , m_plate(plate)
    , m_renderer(renderer)
    , m_itemRenderer(itemRenderer)
    , m_made(std::move(made))
{
}

SvgDropDown* LabelDropDown::dropDown()
{
    if (!m_dropDown)
        create();
    return m_dropDown;
}

void LabelDropDown::create()
{
    m_dropDown = new SvgDropDown(m_renderer, m_itemRenderer, &m_label);
    m_label.addToChildren(m_dropDown);
    m_dropDown->setBounds(m_plate.row2DropDownBounds());
    m_dropDown->setCustomScale(m_label.customScale());
    m_dropDown->setElementsSuffix(m_label.elementsSuffix());
    // An unnamed label leaves the drop-down unnamed here; setLabelControlId names it once the
    // label gets an id.
    if (!m_label.controlId().isEmpty())
        setLabelControlId(m_label.controlId());
    m_dropDown->setOpacity(m_opacity);
    m_dropDown->setVisible(m_shown);
    QList<Models::DropDownItemModel*> items;
    // Entries deleted since setItems are null through their QPointer and are dropped.
    for (const QPointer<Models::DropDownItemModel>& item : std::as_const(m_items))
        if (item)
            items.append(item);
    m_dropDown->setItemsModels(items);
    m_dropDown->setText(m_text);
    m_made(m_dropDown);
}

void LabelDropDown::setShown(bool shown)
{
    // Showing makes the drop-down on demand, but hiding never makes it.
    m_shown = shown;
    if (shown)
        dropDown()->setVisible(true);
    else if (m_dropDown)
        m_dropDown->setVisible(false);
}

void LabelDropDown::setText(const QString& text)
{
    m_text = text;
    if (m_dropDown)
        m_dropDown->setText(text);
}

void LabelDropDown::setItems(const QList<Models::DropDownItemModel*>& items)
{
    m_items = QList<QPointer<Models::DropDownItemModel>>(items.cbegin(), items.cend());
    if (m_dropDown)
        m_dropDown->setItemsModels(items);
}

void LabelDropDown::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    if (m_dropDown)
        m_dropDown->setOpacity(opacity);
}

void LabelDropDown::setLabelControlId(const QString& labelId)
{
    if (m_dropDown)
        m_dropDown->setControlId(labelId + SvgControl::SUFFIX_SEPARATOR + Label::DROP_DOWN_SUFFIX);
}

void LabelDropDown::layOut()
{
    if (m_dropDown)
        m_dropDown->setBounds(m_plate.row2DropDownBounds());
}

} // namespace Corvane::Gadgets
