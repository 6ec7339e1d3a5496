#pragma once

#include "pages/ColumnContentWidths.h"

#include <QList>

#include <functional>

class QModelIndex;
class QTableView;

namespace Corvane::Configurator {

// Keeps the columns of a table as ColumnWidthRule shares the table's width
// out: each column needs its title and widest cell, the room left is
// shared out, and when the needs do not fit the widest columns give way
// down to a common width, their long texts elided (the whole text in their
// tool tip), every column in view while the titles fit.
//
// A column's need comes from every row of the table; once measured, only
// the cells that change are measured again, and a column follows its widest
// cell both ways. A width the user dragged counts as its column's need.
class ColumnWidthFitter
{
public:
    // cellWidth gives the width a cell needs.
    ColumnWidthFitter(QTableView& view, std::function<int(const QModelIndex&)> cellWidth);

    // Measures the titles and cells anew and lays the columns out, each
    // needing at least its entry in widths (widths holds one per column,
    // or is ignored: the widths the user gave them).
    void fit(const QList<int>& widths);
    // As fit, keeping the widths the user gave the columns.
    void refit();
    // After the cells from topLeft to bottomRight changed: measures those
    // cells alone and lays the columns out again.
    void fitChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // Rows were added, removed or moved: the next change measures them all.
    void rowsChanged() { m_contents.invalidate(); }
    // After a change of the table's width: the columns are laid out again
    // on the widths already measured.
    void shareOut();
    QList<int> widths() const;
    // Per column: the width its title and widest cell need, raised to the
    // width the user gave it.
    QList<int> needs() const;
    // Whether a column is being resized by the fitter itself now (a resize
    // seen meanwhile is none of the user's).
    bool isResizing() const { return m_resizing; }

private:
    int columnCount() const;
    bool isMeasured() const;
    void measure();
    void layOut();
    void userResized(int column, int width);
    void apply(const QList<int>& widths);

    QTableView& m_view;
    ColumnContentWidths m_contents;
    QList<int> m_titles;
    // Per column: the width the user gave it, 0 for none.
    QList<int> m_minimums;
    bool m_resizing = false;
};

} // namespace Corvane::Configurator
