/*
 * Lists validation findings one row each, showing the text and an icon chosen by the finding's
 * kind. setValidationItems replaces all findings at once as a model reset, and data reads them by
 * row. Findings that are neither error nor warning show their text with no icon.
 */
#include "tablemodels/ValidationListModel.h"

namespace Corvane::Configurator::TableModels {

using Devices::Validation::ValidationItem;

ValidationListModel::ValidationListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_errorIcon(QStringLiteral(":/Images/error.png"))
    , m_warningIcon(QStringLiteral(":/Images/sign_warning.png"))
{
}

void ValidationListModel::setValidationItems(const QList<ValidationItem>& items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

int ValidationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ValidationListModel::data(const QModelIndex& index, int role) const
{
    // The row bound keeps at() from reading past the end of the list.
    if (!index.isValid() || index.model() != this || index.row() >= m_items.size())
        return {};
    const ValidationItem& item = m_items.at(index.row());
    if (role == Qt::DisplayRole)
        return item.itemString();
    if (role != Qt::DecorationRole)
        return {};
    // The icons are the ones loaded once in the constructor; they are returned as they are, not
    // rebuilt for each row.
    if (item.itemType() == ValidationItem::Error)
        return m_errorIcon;
    if (item.itemType() == ValidationItem::Warning)
        return m_warningIcon;
    return {};
}

} // namespace Corvane::Configurator::TableModels
