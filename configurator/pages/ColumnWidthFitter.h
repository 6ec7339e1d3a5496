#pragma once

#include <QList>

#include <functional>

class QTableView;

namespace Corvane::Configurator {

// Keeps the columns of a table at least as wide as their titles and cells
// (their floors) and shares the rest of the table's width out among them:
// no text is cut while there is room, and no column takes all the room.
class ColumnWidthFitter
{
public:
    // contentWidth gives the width the cells of a column need.
    ColumnWidthFitter(QTableView& view, std::function<int(int)> contentWidth);

    // Measures the floors anew and sets each column to its floor, or to its
    // entry in widths when that is wider (widths holds one per column, or
    // is ignored), then shares out the room left in the table.
    void fit(const QList<int>& widths);
    // After a change of the table's width: the room gained is shared out
    // equally; room lost by columns that fitted the table is taken from
    // those wider than their floors (columns made wider than the table by
    // hand are left as they are).
    void shareOut();
    QList<int> widths() const;

private:
    int columnCount() const;
    void measureFloors();
    void apply(const QList<int>& widths);

    QTableView& m_view;
    std::function<int(int)> m_contentWidth;
    QList<int> m_floors;
    // The table's width when the columns were last fitted or shared out.
    int m_viewportWidth = 0;
};

} // namespace Corvane::Configurator
