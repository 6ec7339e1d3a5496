#pragma once

#include <QList>

namespace Corvane::Configurator {

// How a table's width is shared among its columns, whatever the page or
// language. Each column needs the width of its widest cell or title; its
// title is the least it keeps.
//
// When the needs fit, each column gets its need and the room left is
// shared out equally. When they do not, the columns are filled up to a
// common level: a column that needs less keeps its need, the others take
// the level (their long texts elided) but never less than their titles, so
// that every column stays in view. Only when even the titles do not fit do
// the columns keep their titles' widths and the table scrolls. No column is
// wider than the table, and one pixel less of table narrows a column by one
// pixel at most.
class ColumnWidthRule
{
public:
    ColumnWidthRule() = delete;

    // needs and titles hold one width per column.
    static QList<int> widths(const QList<int>& needs, const QList<int>& titles, int tableWidth);
};

} // namespace Corvane::Configurator
