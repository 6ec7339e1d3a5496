#include "pages/ColumnWidthFitter.h"

#include <QHeaderView>
#include <QTableView>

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

ColumnWidthFitter::ColumnWidthFitter(QTableView& view, std::function<int(int)> contentWidth)
    : m_view(view)
    , m_contentWidth(std::move(contentWidth))
{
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

void ColumnWidthFitter::measureFloors()
{
    m_floors.clear();
    const QHeaderView* header = m_view.horizontalHeader();
    for (int column = 0; column < columnCount(); ++column) {
        const int title = header->isHidden() ? 0 : header->sectionSizeHint(column);
        m_floors.append(std::max(title, m_contentWidth(column)));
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
    for (int column = 0; column < widths.size(); ++column) {
        if (m_view.columnWidth(column) != widths.at(column))
            m_view.setColumnWidth(column, widths.at(column));
    }
}

} // namespace Corvane::Configurator
