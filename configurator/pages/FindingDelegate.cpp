#include "pages/FindingDelegate.h"

#include <QListView>

namespace Corvane::Configurator {

namespace {

// Sizes kept at most: a project check finds far fewer.
constexpr qsizetype MAX_KEPT_SIZES = 20000;

} // namespace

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
    const int width = qMax(1, m_list->viewport()->width() - 2 * m_list->spacing());
    if (width != m_keptWidth || option.font != m_keptFont || m_keptSizes.size() > MAX_KEPT_SIZES) {
        m_keptSizes.clear();
        m_keptWidth = width;
        m_keptFont = option.font;
    }
    // Each check lists its findings anew, most of them as before: their
    // sizes are measured once per width.
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool withIcon = index.data(Qt::DecorationRole).isValid();
    const QString key = withIcon ? text : QStringLiteral("\n") + text;
    if (const auto kept = m_keptSizes.constFind(key); kept != m_keptSizes.constEnd())
        return kept.value();
    QStyleOptionViewItem wrapped = option;
    wrapped.rect = QRect(0, 0, width, 1);
    const QSize size = QStyledItemDelegate::sizeHint(wrapped, index);
    m_keptSizes.insert(key, size);
    return size;
}

} // namespace Corvane::Configurator
