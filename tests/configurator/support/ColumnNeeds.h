#pragma once

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace ConfiguratorTest {

// The width a cell's text and icon take with the style's margins, as an
// item view draws them, and the grid line.
inline int drawnWidth(const QTableView* table, const QModelIndex& cell)
{
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.font = table->font();
    option.fontMetrics = QFontMetrics(option.font);
    const int icon = table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
    option.decorationSize = table->iconSize().isValid() ? table->iconSize() : QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.widget = table;
    return QStyledItemDelegate().sizeHint(option, cell).width() + (table->showGrid() ? 1 : 0);
}

// Per column of the table: the width of its title (into titles) and of its
// title and widest cell.
inline QList<int> columnNeeds(const QTableView* table, QList<int>& titles)
{
    const QAbstractItemModel* model = table->model();
    QList<int> needs;
    titles.clear();
    for (int column = 0; column < model->columnCount(table->rootIndex()); ++column) {
        titles.append(table->horizontalHeader()->isHidden() ? 0 : table->horizontalHeader()->sectionSizeHint(column));
        int need = titles.constLast();
        for (int row = 0; row < model->rowCount(table->rootIndex()); ++row)
            need = std::max(need, drawnWidth(table, model->index(row, column, table->rootIndex())));
        needs.append(need);
    }
    return needs;
}

inline QList<int> columnNeeds(const QTableView* table)
{
    QList<int> titles;
    return columnNeeds(table, titles);
}

} // namespace ConfiguratorTest
