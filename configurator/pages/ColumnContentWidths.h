#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <utility>

class QModelIndex;
class QTableView;

namespace Corvane::Configurator {

// The width of the widest cell of each column of a table, over every row,
// as the cells show on screen (a short text of capitals can need more room
// than a longer one of small letters).
//
// Every cell is measured when the table is measured, each text and look
// (with or without an icon) once per column; afterwards only the cells
// that change. A count of the rows per width keeps each column's widest
// cell known after any change without measuring the others again.
class ColumnContentWidths
{
public:
    // cellWidth gives the width a cell needs.
    ColumnContentWidths(const QTableView& view, std::function<int(const QModelIndex&)> cellWidth);

    // Measures every cell of the table's model.
    void measure();
    // Measures the cells from topLeft to bottomRight anew (all cells when
    // the rows changed since the last measure).
    void update(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // The rows were added, removed or moved: the next update measures all.
    void invalidate() { m_valid = false; }
    // The widest cell of a column; 0 for a column without cells.
    int width(int column) const;

private:
    int rowCount() const;
    int columnCount() const;
    void setCellWidth(int row, int column, int width);

    const QTableView& m_view;
    std::function<int(const QModelIndex&)> m_cellWidth;
    // Per column: the width of each row's cell, and how many rows need
    // each width.
    QList<QList<int>> m_rowWidths;
    QList<std::map<int, int>> m_rowsPerWidth;
    bool m_valid = false;
};

} // namespace Corvane::Configurator
