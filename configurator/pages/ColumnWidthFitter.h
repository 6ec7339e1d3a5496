#pragma once

#include <QList>

#include <functional>

class QModelIndex;
class QTableView;

namespace Corvane::Configurator {

// Keeps the columns of a table at least as wide as their titles and cells
// (their floors) and shares the rest of the table's width out among them:
// no text is cut while there is room, and no column takes all the room.
//
// Laying out a cell's text is dear, so a column's cells are measured over a
// sample when a page is shown (the rows a screen shows and those with the
// longest texts), and afterwards only the cells that change.
class ColumnWidthFitter
{
public:
    // Rows with the longest texts measured per column besides those shown.
    static const int LONGEST_ROWS;

    // cellWidth gives the width a cell needs.
    ColumnWidthFitter(QTableView& view, std::function<int(const QModelIndex&)> cellWidth);

    // Measures the floors anew and sets each column to its floor, or to its
    // entry in widths when that is wider (widths holds one per column, or
    // is ignored), then shares out the room left in the table.
    void fit(const QList<int>& widths);
    // After the cells from topLeft to bottomRight changed: measures those
    // cells alone and widens a column only where one of them needs more
    // room than its floor, taking the room from columns wider than their
    // floors while there is some. A cell that now needs less changes nothing.
    void fitChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // After a change of the table's width: the room gained is shared out
    // equally; room lost by columns that fitted the table is taken from
    // those wider than their floors (columns made wider than the table by
    // hand are left as they are).
    void shareOut();
    QList<int> widths() const;
    QList<int> floors() const { return m_floors; }
    // Whether a column is being resized by the fitter itself now (a resize
    // seen meanwhile is none of the user's).
    bool isResizing() const { return m_resizing; }

private:
    int columnCount() const;
    int rowCount() const;
    QList<int> shownRows() const;
    QList<int> longestTextRows(int column) const;
    int contentWidth(int column, const QList<int>& shownRows) const;
    void measureFloors();
    void apply(const QList<int>& widths);

    QTableView& m_view;
    std::function<int(const QModelIndex&)> m_cellWidth;
    QList<int> m_floors;
    // The table's width when the columns were last fitted or shared out.
    int m_viewportWidth = 0;
    bool m_resizing = false;
};

} // namespace Corvane::Configurator
