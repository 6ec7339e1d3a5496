/*
 * Merges each column's title hint, widest cell and user-given minimum into a need. It passes the
 * needs with the viewport width to ColumnWidthRule, and apply() sets the result on the view.
 * layOut() relies on measure() having sized the titles and minimums to the model's column count;
 * fitChanged() and shareOut() measure first when isMeasured() finds them stale. Header resizes
 * reach userResized(), which ignores those made by apply().
 */
#include "pages/ColumnWidthFitter.h"

#include "pages/ColumnWidthRule.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace Corvane::Configurator {

ColumnWidthFitter::ColumnWidthFitter(QTableView& view, std::function<int(const QModelIndex&)> cellWidth)
    : m_view(view)
    , m_contents(view, std::move(cellWidth))
{
    // Every header resize, including the fitter's own, arrives here, and the view is the
    // connection's context object.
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

QList<int> ColumnWidthFitter::needs() const
{
    QList<int> needs;
    for (int column = 0; column < m_titles.size(); ++column)
        needs.append(std::max({m_titles.at(column), m_contents.width(column), m_minimums.at(column)}));
    return needs;
}

bool ColumnWidthFitter::isMeasured() const
{
    return m_titles.size() == columnCount() && m_minimums.size() == columnCount();
}

void ColumnWidthFitter::measure()
{
    // Polishing first applies the style and font, so the header's size hints match what is drawn.
    m_view.ensurePolished();
    const QHeaderView* header = m_view.horizontalHeader();
    m_titles.clear();
    for (int column = 0; column < columnCount(); ++column)
        m_titles.append(header->isHidden() ? 0 : header->sectionSizeHint(column));
    if (m_minimums.size() != columnCount())
        m_minimums = QList<int>(columnCount(), 0);
    m_contents.measure();
}

void ColumnWidthFitter::layOut()
{
    apply(ColumnWidthRule::widths(needs(), m_titles, m_view.viewport()->width()));
}

void ColumnWidthFitter::fit(const QList<int>& widths)
{
    // A list of the wrong length, such as an empty one, resets every minimum to 0.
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
    // Invalid indexes, or cells under a parent other than the shown root, are not part of this
    // table.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != m_view.rootIndex())
        return;
    if (!isMeasured()) {
        refit();
        return;
    }
    m_contents.update(topLeft, bottomRight);
    layOut();
}

void ColumnWidthFitter::shareOut()
{
    if (!isMeasured())
        measure();
    if (m_titles.isEmpty())
        return;
    layOut();
}

void ColumnWidthFitter::userResized(int column, int width)
{
    // While apply() runs, m_resizing is set, so resizes made by the fitter never become minimums.
    if (!m_resizing && column >= 0 && column < m_minimums.size())
        m_minimums[column] = width;
}

void ColumnWidthFitter::apply(const QList<int>& widths)
{
    // The rollback restores the previous flag when apply() returns, and only columns whose width
    // differs are set.
    const QScopedValueRollback resizing(m_resizing, true);
    for (int column = 0; column < widths.size(); ++column) {
        if (m_view.columnWidth(column) != widths.at(column))
            m_view.setColumnWidth(column, widths.at(column));
    }
}

} // namespace Corvane::Configurator
