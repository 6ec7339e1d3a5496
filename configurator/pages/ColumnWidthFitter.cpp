#include "pages/ColumnWidthFitter.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSet>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace Corvane::Configurator {

namespace {

int sum(const QList<int>& values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0);
}

// Adds room to the columns in equal parts, the odd pixels to the first ones.
void grow(QList<int>& widths, int room)
{
    const int count = int(widths.size());
    for (int column = 0; column < count; ++column)
        widths[column] += room / count + (column < room % count ? 1 : 0);
}

// Takes excess from the columns wider than their floors, in equal parts as
// far as each has room to give.
void shrink(QList<int>& widths, const QList<int>& floors, int excess)
{
    while (excess > 0) {
        QList<int> giving;
        for (int column = 0; column < widths.size(); ++column) {
            if (widths.at(column) > floors.at(column))
                giving.append(column);
        }
        if (giving.isEmpty())
            return;
        const int part = std::max(1, int(excess / giving.size()));
        for (int column : std::as_const(giving)) {
            const int taken = std::min({part, widths.at(column) - floors.at(column), excess});
            widths[column] -= taken;
            excess -= taken;
        }
    }
}

} // namespace

const int ColumnWidthFitter::LONGEST_ROWS = 16;

ColumnWidthFitter::ColumnWidthFitter(QTableView& view, std::function<int(const QModelIndex&)> cellWidth)
    : m_view(view)
    , m_cellWidth(std::move(cellWidth))
{
}

int ColumnWidthFitter::columnCount() const
{
    return m_view.model() ? m_view.model()->columnCount(m_view.rootIndex()) : 0;
}

int ColumnWidthFitter::rowCount() const
{
    return m_view.model() ? m_view.model()->rowCount(m_view.rootIndex()) : 0;
}

// The rows a screen of the table shows from its first visible row on.
QList<int> ColumnWidthFitter::shownRows() const
{
    const QHeaderView* header = m_view.verticalHeader();
    const int count = rowCount();
    const int first = std::max(0, header->visualIndexAt(0));
    const int perScreen = m_view.viewport()->height() / std::max(1, header->defaultSectionSize()) + 1;
    QList<int> rows;
    for (int visual = first; visual < std::min(count, first + perScreen); ++visual)
        rows.append(header->logicalIndex(visual));
    return rows;
}

// The rows whose cells in column read longest, all of them in a short table.
QList<int> ColumnWidthFitter::longestTextRows(int column) const
{
    const QAbstractItemModel* model = m_view.model();
    QList<std::pair<qsizetype, int>> lengths;
    for (int row = 0; row < rowCount(); ++row)
        lengths.append({model->index(row, column, m_view.rootIndex()).data().toString().size(), row});
    const auto longest = lengths.begin() + std::min<qsizetype>(LONGEST_ROWS, lengths.size());
    std::nth_element(lengths.begin(), longest, lengths.end(), std::greater<>());
    QList<int> rows;
    for (auto it = lengths.begin(); it != longest; ++it)
        rows.append(it->second);
    return rows;
}

int ColumnWidthFitter::contentWidth(int column, const QList<int>& shownRows) const
{
    QList<int> rows = shownRows + longestTextRows(column);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Cells that read alike, with or without an icon alike, need the same
    // width: each is measured once.
    QSet<std::pair<QString, bool>> measured;
    int width = 0;
    for (int row : std::as_const(rows)) {
        const QModelIndex cell = m_view.model()->index(row, column, m_view.rootIndex());
        const std::pair<QString, bool> look{cell.data().toString(), cell.data(Qt::DecorationRole).isNull()};
        if (measured.contains(look))
            continue;
        measured.insert(look);
        width = std::max(width, m_cellWidth(cell));
    }
    return width;
}

QList<int> ColumnWidthFitter::widths() const
{
    QList<int> widths;
    for (int column = 0; column < columnCount(); ++column)
        widths.append(m_view.columnWidth(column));
    return widths;
}

void ColumnWidthFitter::measureFloors()
{
    m_floors.clear();
    m_view.ensurePolished();
    const QHeaderView* header = m_view.horizontalHeader();
    const QList<int> shown = shownRows();
    for (int column = 0; column < columnCount(); ++column) {
        const int title = header->isHidden() ? 0 : header->sectionSizeHint(column);
        m_floors.append(std::max(title, contentWidth(column, shown)));
    }
}

void ColumnWidthFitter::fit(const QList<int>& widths)
{
    measureFloors();
    QList<int> fitted = m_floors;
    if (widths.size() == fitted.size()) {
        for (int column = 0; column < fitted.size(); ++column)
            fitted[column] = std::max(fitted.at(column), widths.at(column));
    }
    // Widths wider than the table are kept (a scroll bar shows them);
    // room left over is shared out.
    m_viewportWidth = m_view.viewport()->width();
    const int room = m_viewportWidth - sum(fitted);
    if (room > 0)
        grow(fitted, room);
    apply(fitted);
}

void ColumnWidthFitter::fitChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != m_view.rootIndex())
        return;
    if (m_floors.size() != columnCount()) {
        fit(widths());
        return;
    }
    const QList<int> before = widths();
    QList<int> current = before;
    bool widened = false;
    for (int column = topLeft.column(); column <= bottomRight.column() && column < m_floors.size(); ++column) {
        int needed = 0;
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
            needed = std::max(needed, m_cellWidth(m_view.model()->index(row, column, m_view.rootIndex())));
        if (needed <= m_floors.at(column))
            continue;
        m_floors[column] = needed;
        if (current.at(column) < needed) {
            current[column] = needed;
            widened = true;
        }
    }
    if (!widened)
        return;
    // Columns that fitted the table keep fitting while others have room
    // to spare.
    const int excess = sum(current) - m_view.viewport()->width();
    if (excess > 0 && sum(before) <= m_view.viewport()->width())
        shrink(current, m_floors, excess);
    apply(current);
}

void ColumnWidthFitter::shareOut()
{
    if (m_floors.size() != columnCount())
        measureFloors();
    const int previousWidth = std::exchange(m_viewportWidth, m_view.viewport()->width());
    if (m_floors.isEmpty())
        return;
    QList<int> current = widths();
    const int room = m_viewportWidth - sum(current);
    if (room > 0)
        grow(current, room);
    else if (sum(current) <= previousWidth)
        shrink(current, m_floors, -room);
    apply(current);
}

void ColumnWidthFitter::apply(const QList<int>& widths)
{
    const QScopedValueRollback resizing(m_resizing, true);
    for (int column = 0; column < widths.size(); ++column) {
        if (m_view.columnWidth(column) != widths.at(column))
            m_view.setColumnWidth(column, widths.at(column));
    }
}

} // namespace Corvane::Configurator
