#pragma once

#include <QList>

namespace Corvane::Gadgets {

class SvgElement;

// The plates of a label's rows, each with its tail, in the plain and the
// edit look; exactly one row shows at a time.
class LabelRows
{
public:
    class RowGraphics
    {
    public:
        RowGraphics(SvgElement* background, SvgElement* tail, SvgElement* backgroundEdit, SvgElement* tailEdit);
        SvgElement* background() const { return m_background; }
        SvgElement* tail() const { return m_tail; }
        SvgElement* backgroundEdit() const { return m_backgroundEdit; }
        SvgElement* tailEdit() const { return m_tailEdit; }

    private:
        SvgElement* m_background;
        SvgElement* m_tail;
        SvgElement* m_backgroundEdit;
        SvgElement* m_tailEdit;
    };

    void addRow(SvgElement* background, SvgElement* tail, SvgElement* backgroundEdit, SvgElement* tailEdit);
    void setRowCount(int count);
    // The plates of every row, row by row.
    QList<SvgElement*> elements() const;
    int rowCount() const { return m_currentRow + 1; }
    SvgElement* background() const { return m_rows.at(m_currentRow).background(); }
    SvgElement* tail() const { return m_rows.at(m_currentRow).tail(); }
    SvgElement* backgroundEdit() const { return m_rows.at(m_currentRow).backgroundEdit(); }
    SvgElement* tailEdit() const { return m_rows.at(m_currentRow).tailEdit(); }

private:
    QList<RowGraphics> m_rows;
    int m_currentRow = 0;
};

} // namespace Corvane::Gadgets
