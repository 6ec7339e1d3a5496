#include "pages/ColumnWidthFitter.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableView>

#include <algorithm>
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

ColumnWidthFitter::ColumnWidthFitter(QTableView& view, std::function<int(const QModelIndex&)> cellWidth)
    : m_view(view)
    , m_contents(view, std::move(cellWidth))
{
    QObject::connect(view.horizontalHeader(), &QHeaderView::sectionResized, &view,
                     [this](int column, int, int width) { userResized(column, width); });
}

int ColumnWidthFitter::columnCount() const
{
    return m_view.model() ? m_view.model()->columnCount(m_view.rootIndex()) : 0;
}

QList<int> ColumnWidthFitter::widths() const
{
    QList<int> widths;
    for (int column = 0; column < columnCount(); ++column)
        widths.append(m_view.columnWidth(column));
    return widths;
}

void ColumnWidthFitter::measure()
{
    m_view.ensurePolished();
    const QHeaderView* header = m_view.horizontalHeader();
    m_titles.clear();
    for (int column = 0; column < columnCount(); ++column)
        m_titles.append(header->isHidden() ? 0 : header->sectionSizeHint(column));
    if (m_minimums.size() != columnCount())
        m_minimums = QList<int>(columnCount(), 0);
    m_contents.measure();
}

// A column's floor when its cells are cut at cut pixels: never below its
// title.
int ColumnWidthFitter::widthCut(int column, int cut) const
{
    return std::max(m_titles.at(column), std::min(m_contents.width(column), cut));
}

QList<int> ColumnWidthFitter::floorsFor(int tableWidth) const
{
    const int count = int(m_titles.size());
    // The table's width taken by the columns with their cells cut at cut.
    const auto needed = [this, count](int cut) {
        int total = 0;
        for (int column = 0; column < count; ++column)
            total += std::max(widthCut(column, cut), m_minimums.at(column));
        return total;
    };
    int widest = 0;
    for (int column = 0; column < count; ++column)
        widest = std::max(widest, m_contents.width(column));
    // The widest cut that lets every column fit the table, from the least
    // share a column keeps up to no cut at all. When even that share is too
    // much, the table scrolls and only a column wider than the table is
    // cut, to the table's width: no room would be won by cutting the others.
    int fits = tableWidth / CUT_COLUMN_SHARE_DIVISOR;
    int cuts = widest;
    if (needed(widest) <= tableWidth) {
        fits = widest;
    } else if (needed(fits) > tableWidth) {
        fits = tableWidth;
    } else {
        while (cuts - fits > 1) {
            const int middle = fits + (cuts - fits) / 2;
            (needed(middle) <= tableWidth ? fits : cuts) = middle;
        }
    }
    QList<int> floors;
    for (int column = 0; column < count; ++column)
        floors.append(widthCut(column, fits));
    return floors;
}

QList<int> ColumnWidthFitter::leastWidths() const
{
    QList<int> least = m_floors;
    for (int column = 0; column < least.size(); ++column)
        least[column] = std::max(least.at(column), m_minimums.at(column));
    return least;
}

void ColumnWidthFitter::layOut()
{
    const int tableWidth = m_view.viewport()->width();
    m_floors = floorsFor(tableWidth);
    QList<int> fitted = leastWidths();
    // Widths wider than the table are kept (a scroll bar shows them);
    // room left over is shared out.
    const int room = tableWidth - sum(fitted);
    if (room > 0 && !fitted.isEmpty())
        grow(fitted, room);
    apply(fitted);
}

void ColumnWidthFitter::fit(const QList<int>& widths)
{
    m_minimums = widths.size() == columnCount() ? widths : QList<int>(columnCount(), 0);
    measure();
    layOut();
}

void ColumnWidthFitter::refit()
{
    fit(m_minimums);
}

void ColumnWidthFitter::fitChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != m_view.rootIndex())
        return;
    if (m_floors.size() != columnCount()) {
        refit();
        return;
    }
    QList<int> contentsBefore;
    for (int column = 0; column < columnCount(); ++column)
        contentsBefore.append(m_contents.width(column));
    m_contents.update(topLeft, bottomRight);
    bool narrowed = false;
    for (int column = 0; column < columnCount(); ++column)
        narrowed = narrowed || m_contents.width(column) < contentsBefore.at(column);
    if (narrowed) {
        layOut();
        return;
    }
    const int tableWidth = m_view.viewport()->width();
    m_floors = floorsFor(tableWidth);
    const QList<int> before = widths();
    QList<int> current = before;
    bool widened = false;
    for (int column = 0; column < current.size(); ++column) {
        if (current.at(column) < m_floors.at(column)) {
            current[column] = m_floors.at(column);
            widened = true;
        }
    }
    if (!widened)
        return;
    // Columns that fitted the table keep fitting while others have room
    // to spare.
    const QList<int> least = leastWidths();
    const int excess = sum(current) - tableWidth;
    if (excess > 0 && sum(before) <= tableWidth)
        shrink(current, least, excess);
    apply(current);
}

void ColumnWidthFitter::shareOut()
{
    if (m_floors.size() != columnCount())
        measure();
    if (m_titles.isEmpty())
        return;
    layOut();
}

void ColumnWidthFitter::userResized(int column, int width)
{
    if (!m_resizing && column >= 0 && column < m_minimums.size())
        m_minimums[column] = width;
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
