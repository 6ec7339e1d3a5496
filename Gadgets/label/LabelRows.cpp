/*
 * Stores each row's four elements in append order and shows exactly one row at a time.
 */
#include "label/LabelRows.h"

#include "controls/SvgElement.h"

namespace Corvane::Gadgets {

LabelRows::RowGraphics::RowGraphics(SvgElement* background, SvgElement* tail, SvgElement* backgroundEdit,
                                    SvgElement* tailEdit)
    : m_background(background)
    , m_tail(tail)
    , m_backgroundEdit(backgroundEdit)
    , m_tailEdit(tailEdit)
{
}

void LabelRows::addRow(SvgElement* background, SvgElement* tail, SvgElement* backgroundEdit, SvgElement* tailEdit)
{
    m_rows.append(RowGraphics(background, tail, backgroundEdit, tailEdit));
}

void LabelRows::setRowCount(int count)
{
    // A count of zero, a negative count or one above the rows made is ignored, leaving the shown
    // row as it was. Example: with two rows, setRowCount(2) shows index 1 and hides all four
    // elements of index 0.
    if (count < 1 || count > m_rows.size())
        return;
    m_currentRow = count - 1;
    for (int row = 0; row < m_rows.size(); ++row) {
        const RowGraphics& graphics = m_rows.at(row);
        for (SvgElement* element :
             {graphics.background(), graphics.tail(), graphics.backgroundEdit(), graphics.tailEdit()})
            element->setVisible(row == m_currentRow);
    }
}

QList<SvgElement*> LabelRows::elements() const
{
    QList<SvgElement*> all;
    // Four elements per row, in the order plate, tail, edit plate, edit tail.
    for (const RowGraphics& row : m_rows)
        all << row.background() << row.tail() << row.backgroundEdit() << row.tailEdit();
    return all;
}

} // namespace Corvane::Gadgets
