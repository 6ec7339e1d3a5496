#pragma once

#include <QModelIndex>

class QTableView;

namespace Corvane::Configurator {

// Where Tab and Shift+Tab lead in a table of properties: to the next (or
// previous) cell in reading order that a key can edit, round the table,
// passing over the captions beside the values and the cells no key can
// edit, as well as hidden rows and columns.
class CellTabOrder
{
public:
    CellTabOrder() = delete;

    // proposed is where the table's own move leads; the cell returned is
    // proposed when a key can edit it, else the next editable cell from
    // there, or proposed when the table has none.
    static QModelIndex editableFrom(const QTableView& view, const QModelIndex& proposed, bool forward);

private:
    static bool isReachable(const QTableView& view, const QModelIndex& index);
};

} // namespace Corvane::Configurator
