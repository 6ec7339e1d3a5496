#include "pages/FindingDelegate.h"

#include <QListView>

namespace Corvane::Configurator {

FindingDelegate::FindingDelegate(QListView* list)
    : QStyledItemDelegate(list)
    , m_list(list)
{
    list->setWordWrap(true);
    list->setUniformItemSizes(false);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setItemDelegate(this);
}

QSize FindingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The style wraps a row's text at the width of the rectangle it is
    // given; the list gives none when it asks for a row's size.
    QStyleOptionViewItem wrapped = option;
    wrapped.rect = QRect(0, 0, qMax(1, m_list->viewport()->width() - 2 * m_list->spacing()), 1);
    return QStyledItemDelegate::sizeHint(wrapped, index);
}

} // namespace Corvane::Configurator
