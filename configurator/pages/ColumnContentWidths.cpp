/*
 * Measures how wide each cell of the view's model, under the view's root index, needs to be, using
 * the given function. Per column it keeps each row's width and a count of rows per width.
 * measure() builds both tables from scratch. update() measures a range again, or measures
 * everything when the table's shape changed. Because the counts follow every change, width() reads
 * a column's widest cell without scanning its rows.
 */
#include "pages/ColumnContentWidths.h"

#include <QTableView>

namespace Corvane::Configurator {

ColumnContentWidths::ColumnContentWidths(const QTableView& view, std::function<int(const QModelIndex&)> cellWidth)
    : m_view(view)
    , m_cellWidth(std::move(cellWidth))
{
}

int ColumnContentWidths::rowCount() const
{
    // With no model, the table counts as empty, so measure() builds empty tables and width()
    // returns 0.
    return m_view.model() ? m_view.model()->rowCount(m_view.rootIndex()) : 0;
}

int ColumnContentWidths::columnCount() const
{
    return m_view.model() ? m_view.model()->columnCount(m_view.rootIndex()) : 0;
}

void ColumnContentWidths::measure()
{
    const int rows = rowCount();
    const int columns = columnCount();
    m_rowWidths = QList<QList<int>>(columns, QList<int>(rows, 0));
    m_rowsPerWidth = QList<std::map<int, int>>(columns);
    for (int column = 0; column < columns; ++column) {
        // Cells that read alike, with or without an icon alike, need the
        // same width: each is measured once.
        QHash<std::pair<QString, bool>, int> measured;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex cell = m_view.model()->index(row, column, m_view.rootIndex());
            // The flag is true for a cell without an icon. Two cells reading "OK", one with an
            // icon and one without, are measured separately.
            const std::pair<QString, bool> look{cell.data().toString(), cell.data(Qt::DecorationRole).isNull()};
            auto known = measured.constFind(look);
            if (known == measured.cend())
                known = measured.insert(look, m_cellWidth(cell));
            m_rowWidths[column][row] = *known;
            ++m_rowsPerWidth[column][*known];
        }
    }
    m_valid = true;
}

void ColumnContentWidths::update(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // A row or column count that differs from the stored tables means rows changed since
    // measure(), so stored positions no longer match.
    if (!m_valid || m_rowWidths.size() != columnCount() || (columnCount() > 0 && m_rowWidths.constFirst().size() != rowCount())) {
        measure();
        return;
    }
    // The range is clipped to the stored table, so a range reaching past the last row or column
    // measures only cells that exist.
    const int lastColumn = std::min(bottomRight.column(), int(m_rowWidths.size()) - 1);
    const int lastRow = std::min(bottomRight.row(), rowCount() - 1);
    for (int column = std::max(0, topLeft.column()); column <= lastColumn; ++column) {
        for (int row = std::max(0, topLeft.row()); row <= lastRow; ++row)
            setCellWidth(row, column, m_cellWidth(m_view.model()->index(row, column, m_view.rootIndex())));
    }
}

void ColumnContentWidths::setCellWidth(int row, int column, int width)
{
    int& current = m_rowWidths[column][row];
    std::map<int, int>& rowsPerWidth = m_rowsPerWidth[column];
    // The old width loses this row, and a width no row needs any more is erased so it cannot
    // remain the column's maximum.
    if (const auto old = rowsPerWidth.find(current); old != rowsPerWidth.end() && --old->second == 0)
        rowsPerWidth.erase(old);
    current = width;
    ++rowsPerWidth[width];
}

int ColumnContentWidths::width(int column) const
{
    if (column < 0 || column >= m_rowsPerWidth.size() || m_rowsPerWidth.at(column).empty())
        return 0;
    // std::map keeps its keys ascending, so the last key is the widest. With {40:1, 60:2}, one 60
    // cell shrinking to 30 gives {30:1, 40:1, 60:1}, and 60 remains.
    return m_rowsPerWidth.at(column).crbegin()->first;
}

} // namespace Corvane::Configurator
