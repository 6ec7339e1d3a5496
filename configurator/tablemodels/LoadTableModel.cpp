/*
 * Shows a project's load devices in five columns. Each row's device comes from the base table
 * model and is cast to LoadDeviceProperties. The address, central-unit presence and
 * economic-evaluation columns are formatted and stored here; other columns and roles fall through
 * to BaseTableModel. A load of CONTROLLED_ONLY_TYPE gets an inert economic-evaluation cell, and
 * switching a load to that type turns its evaluation off.
 */
#include "tablemodels/LoadTableModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/LoadDeviceProperties.h"
#include "log/Logger.h"

#include <QIcon>

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::LoadDeviceProperties;
using Log::Logger;

// Positions 0 to 4 match the 5 that columnCount reports. A column that is not listed gives -1,
// which matches no real column.
int LoadTableModel::columnIndex(Column column) const
{
    switch (column) {
    case Column::Description: return 0;
    case Column::CentralUnitPresence: return 1;
    case Column::Address: return 2;
    case Column::Type: return 3;
    case Column::EconomicEvaluation: return 4;
    default: return -1;
    }
}

int LoadTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

// This is null when the index has no device or the device is not a load, so every caller checks
// the result.
LoadDeviceProperties* LoadTableModel::loadAt(const QModelIndex& index) const
{
    return dynamic_cast<LoadDeviceProperties*>(deviceAt(index));
}

Qt::ItemFlags LoadTableModel::flags(const QModelIndex& index) const
{
    // The root has no flags (item views and model checkers expect none).
    if (!index.isValid())
        return Qt::NoItemFlags;
    const LoadDeviceProperties* load = loadAt(index);
    // For a controlled-only load the evaluation cell gets no flags, so it cannot be selected,
    // enabled or edited.
    if (load && index.column() == columnIndex(Column::EconomicEvaluation)
        && load->deviceType() == CONTROLLED_ONLY_TYPE)
        return Qt::NoItemFlags;
    return BaseTableModel::flags(index);
}

QVariant LoadTableModel::data(const QModelIndex& index, int role) const
{
    // Rows without a load answer nothing, not even the roles the base class would give.
    if (!deviceAt(index))
        return {};
    const LoadDeviceProperties* load = loadAt(index);
    if (!load)
        return {};
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == columnIndex(Column::Address))
            return ConfigUtilities::addressString(load->address(), load->deviceType());
        if (column == columnIndex(Column::CentralUnitPresence))
            return ConfigUtilities::getYesNoString(load->hasCentralUnit());
        if (column == columnIndex(Column::EconomicEvaluation))
            return load->isEconomicEvaluationEnabled() ? tr("Enabled") : tr("Disabled");
    } else if (role == Qt::DecorationRole && column == columnIndex(Column::CentralUnitPresence)) {
        // The presence column shows an icon next to its Yes/No text.
        return icon(ConfigUtilities::getBoolIconPath(load->hasCentralUnit()));
    }
    return BaseTableModel::data(index, role);
}

QVariant LoadTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are passed on; vertical headers and other roles give an
    // empty value.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return BaseTableModel::headerData(section, orientation, role);
}

bool LoadTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the edit role is stored. Any other role, or a row with no load, is refused.
    LoadDeviceProperties* load = role == Qt::EditRole ? loadAt(index) : nullptr;
    if (!load)
        return false;
    const int column = index.column();
    if (column == columnIndex(Column::Address)) {
        // The edited value is passed to cloneWithAreaId on the current address, and the resulting
        // copy replaces the stored address.
        load->setAddress(load->address().cloneWithAreaId(value.toInt()));
        Logger(Logger::Trace) << "Address changed of device";
    } else if (column == columnIndex(Column::CentralUnitPresence)) {
        load->setHasCentralUnit(value.toBool());
    } else {
        // Switching the type to controlled-only first turns evaluation off and reports that
        // sibling cell, because flags() disables it for this type. The type itself is stored by
        // the base class, whose result is returned, so the dataChanged below is skipped.
        if (column == columnIndex(Column::Type) && value.toInt() == CONTROLLED_ONLY_TYPE
            && load->isEconomicEvaluationEnabled()) {
            load->setIsEconomicEvaluationEnabled(false);
            const QModelIndex evaluation = index.siblingAtColumn(columnIndex(Column::EconomicEvaluation));
            emit dataChanged(evaluation, evaluation);
        }
        return BaseTableModel::setData(index, value, role);
    }
    // Only the address and presence columns reach this point, since both are stored here.
    emit dataChanged(index, index);
    return true;
}

} // namespace Corvane::Configurator::TableModels
