/*
 * Finds the cell that Tab or Shift+Tab lands on by walking the table's cells in reading order as
 * one ring.
 */
#include "editing/CellTabOrder.h"

#include <QTableView>

namespace Corvane::Configurator {

QModelIndex CellTabOrder::editableFrom(const QTableView& view, const QModelIndex& proposed, bool forward)
{
    const QAbstractItemModel* model = view.model();
    if (!model || !proposed.isValid() || isReachable(view, proposed))
        return proposed;
    const QModelIndex root = view.rootIndex();
    const int columns = model->columnCount(root);
    const int cells = model->rowCount(root) * columns;
    // Cells are numbered row * columns + column, so in a 3-column table row 2, column 1 is cell 7.
    const int start = proposed.row() * columns + proposed.column();
    for (int step = 1; step < cells; ++step) {
        // Adding cells before the modulo keeps a backward step from going negative: from cell 0 of
        // 12, one step back gives (0 - 1 + 12) % 12 = 11.
        const int cell = (start + (forward ? step : -step) + cells) % cells;
        const QModelIndex index = model->index(cell / columns, cell % columns, root);
        if (isReachable(view, index))
            return index;
    }
    return proposed;
}

bool CellTabOrder::isReachable(const QTableView& view, const QModelIndex& index)
{
    return index.flags().testFlag(Qt::ItemIsEditable) && !view.isRowHidden(index.row())
        && !view.isColumnHidden(index.column());
}

} // namespace Corvane::Configurator
