#pragma once

#include "pages/ColumnContentWidths.h"

#include <QList>

#include <functional>

class QModelIndex;
class QTableView;

namespace Corvane::Configurator {

// Keeps the columns of a table at least as wide as their titles and widest
// cells (their floors) and shares the rest of the table's width out among
// them: no text is cut while there is room, and no column takes all the
// room. When the cells need more than the table's width, the widest
// columns give way first, down to the same width, never below a share of
// the table: their longest texts show elided (the whole text in their tool
// tip) and every column stays in view. Where even that share leaves too
// little room, the table scrolls; no column is then wider than the table.
//
// A column's floor comes from every row of the table; once measured, only
// the cells that change are measured again, and a column follows its widest
// cell both ways. Widths the user dragged are the least their columns get.
class ColumnWidthFitter
{
public:
    // The least a column cut to fit keeps, as a share of the table's width.
    static constexpr int CUT_COLUMN_SHARE_DIVISOR = 3;

    // cellWidth gives the width a cell needs.
    ColumnWidthFitter(QTableView& view, std::function<int(const QModelIndex&)> cellWidth);

    // Measures the titles and cells anew and sets each column to its floor,
    // or to its entry in widths when that is wider (widths holds one per
    // column, or is ignored: the widths the user gave them), then shares
    // out the room left in the table.
    void fit(const QList<int>& widths);
    // As fit, keeping the widths the user gave the columns.
    void refit();
    // After the cells from topLeft to bottomRight changed: measures those
    // cells alone. A column whose floor grows past its width widens, taking
    // the room from columns wider than their floors while there is some; a
    // column whose widest cell shrank gives its room back to all.
    void fitChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // Rows were added, removed or moved: the next change measures them all.
    void rowsChanged() { m_contents.invalidate(); }
    // After a change of the table's width: the floors follow the new width
    // and the room left is shared out again.
    void shareOut();
    QList<int> widths() const;
    QList<int> floors() const { return m_floors; }
    // Whether a column is being resized by the fitter itself now (a resize
    // seen meanwhile is none of the user's).
    bool isResizing() const { return m_resizing; }

private:
    int columnCount() const;
    void measure();
    // The floors for a table width: each column's title and widest cell,
    // the widest ones cut to a common width when all would not fit.
    QList<int> floorsFor(int tableWidth) const;
    int widthCut(int column, int cut) const;
    // The floors, each raised to the width the user gave its column.
    QList<int> leastWidths() const;
    void layOut();
    void userResized(int column, int width);
    void apply(const QList<int>& widths);

    QTableView& m_view;
    ColumnContentWidths m_contents;
    QList<int> m_titles;
    // Per column: the width the user gave it, 0 for none.
    QList<int> m_minimums;
    QList<int> m_floors;
    bool m_resizing = false;
};

} // namespace Corvane::Configurator
