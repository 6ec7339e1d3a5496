/*
 * Presents a fixed list of options as a two-column table of caption and yes/no, where the second
 * column tells whether the option's value is in an editable list of values. data and setData both
 * map a row to its option's value through modeByIndex, then test or change membership in m_values.
 * Values in the constructor's list that no row names are kept untouched. Subclasses read the
 * edited list back through values().
 */
#include "tablemodels/ThermoregOptionListModel.h"

#include "devices/ConfigUtilities.h"

namespace Corvane::Configurator::TableModels {

ThermoregOptionListModel::ThermoregOptionListModel(const QList<Option>& options, const QList<int>& values,
                                                   const QString& help, QObject* parent)
    : BaseModel(parent)
    , m_options(options)
    , m_values(values)
    , m_help(help)
{
}

int ThermoregOptionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

int ThermoregOptionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

int ThermoregOptionListModel::modeByIndex(int row) const
{
    return row >= 0 && row < m_options.size() ? m_options.at(row).value : 0;
}

QVariant ThermoregOptionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(m_options.at(index.row()).caption) : QVariant();
    // Membership, not position, decides the cell: a row reads yes while its value appears anywhere
    // in m_values, so a value listed twice still reads as a single yes.
    const bool offered = m_values.contains(modeByIndex(index.row()));
    if (role == Qt::EditRole || role == Qt::UserRole)
        return offered;
    if (role == Qt::DisplayRole)
        return Devices::ConfigUtilities::getYesNoString(offered);
    return {};
}

bool ThermoregOptionListModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid() || index.model() != this || index.column() != 1)
        return false;
    const int option = modeByIndex(index.row());
    // Appending only when absent adds no new duplicates. Values enabled later land at the end, so
    // the list's order follows the order of enabling rather than the order of the rows.
    if (!value.toBool())
        m_values.removeAll(option);
    else if (!m_values.contains(option))
        m_values.append(option);
    // Emitted even when the value was already in or out of the list, so a write of the same value
    // still refreshes the cell.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ThermoregOptionListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage ThermoregOptionListModel::getHelpMessage(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return s_emptyMessage;
    // The caption fills %1 of the help text: with help "Whether %1 is offered" and caption "Cool",
    // the body reads "Whether Cool is offered".
    return {m_options.at(index.row()).caption, m_help.arg(m_options.at(index.row()).caption)};
}

} // namespace Corvane::Configurator::TableModels
