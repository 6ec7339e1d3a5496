#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class QListView;

namespace Corvane::Configurator {

// The rows of the validation list: each finding, however long (a shared
// address names every device that shares it), is wrapped at the list's
// width and shown whole, never cut behind a scroll bar.
class FindingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Sets the list up for rows of their own heights, laid out again when
    // its width changes.
    explicit FindingDelegate(QListView* list);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QListView* m_list;
    // The sizes measured at one width and font, by text.
    mutable QHash<QString, QSize> m_keptSizes;
    mutable int m_keptWidth = -1;
    mutable QFont m_keptFont;
};

} // namespace Corvane::Configurator
