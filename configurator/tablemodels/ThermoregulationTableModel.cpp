/*
 * Lists thermoregulation devices in five columns. On top of the shared table behaviour, it adds a
 * fancoil yes/no column and a cell summing up an air conditioner's commands or temperature
 * parameters. Each method first casts the row's device to ThermoregulationDeviceProperties and
 * falls back to BaseTableModel for anything it doesn't handle. flags disables the fancoil cell for
 * types that take no fancoil, and the commands cell for types other than the two air conditioners.
 * setData writes the fancoil itself, hands other columns to the base, and widens the refresh to
 * the whole row when the type changes.
 */
#include "tablemodels/ThermoregulationTableModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "log/Logger.h"

#include <QIcon>
#include <QLocale>

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::ThermoregulationDeviceProperties;
using Log::Logger;

namespace {

bool fancoilApplies(int type)
{
    // Only device types 8003 and 8004 take a fancoil; 8003 is also the type DefaultDevices gives a
    // new probe.
    return type == 8003 || type == 8004;
}

bool commandsApply(int type)
{
    return type == ThermoregulationTableModel::BASIC_AIR_CONDITIONER
        || type == ThermoregulationTableModel::ADVANCED_AIR_CONDITIONER;
}

} // namespace

// Positions must stay in step with the count returned by columnCount. Any other value gives -1,
// which matches no cell's column.
int ThermoregulationTableModel::columnIndex(Column column) const
{
    switch (column) {
    case Column::Description: return 0;
    case Column::Type: return 1;
    case Column::Address: return 2;
    case Column::Fancoil: return 3;
    case Column::CommandsParameters: return 4;
    default: return -1;
    }
}

int ThermoregulationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

ThermoregulationDeviceProperties* ThermoregulationTableModel::thermoAt(const QModelIndex& index) const
{
    // Null when deviceAt gives no device or one of another class; every caller treats null as
    // nothing to show or edit.
    return dynamic_cast<ThermoregulationDeviceProperties*>(deviceAt(index));
}

QString ThermoregulationTableModel::commandsOrParameters(const ThermoregulationDeviceProperties& device) const
{
    // A basic air conditioner shows its command count, e.g. "3 command(s) configured". An advanced
    // one shows its temperatures in the user's locale: 'g' with 6 digits shows 16 as "16" and 0.5
    // as "0.5", or "0,5" where the decimal mark is a comma.
    if (device.deviceType() == BASIC_AIR_CONDITIONER)
        return tr("%1 command(s) configured").arg(device.commandsCount());
    if (device.deviceType() == ADVANCED_AIR_CONDITIONER)
        return tr("Min - %1, Max - %2, Step - %3")
            .arg(QLocale().toString(device.minTemperature(), 'g', 6), QLocale().toString(device.maxTemperature(), 'g', 6),
                 QLocale().toString(device.step(), 'g', 6));
    return {};
}

QVariant ThermoregulationTableModel::data(const QModelIndex& index, int role) const
{
    const ThermoregulationDeviceProperties* device = thermoAt(index);
    if (!device)
        return {};
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == columnIndex(Column::Fancoil))
            return ConfigUtilities::getYesNoString(device->hasFancoil());
        // Other device types fall through to the base data even on this column, while flags leaves
        // their cell disabled.
        if (column == columnIndex(Column::CommandsParameters) && commandsApply(device->deviceType()))
            return commandsOrParameters(*device);
    } else if (role == Qt::DecorationRole && column == columnIndex(Column::Fancoil)) {
        return icon(ConfigUtilities::getBoolIconPath(device->hasFancoil()));
    }
    return BaseTableModel::data(index, role);
}

Qt::ItemFlags ThermoregulationTableModel::flags(const QModelIndex& index) const
{
    // An invalid index, such as the empty area below the rows, is only enabled.
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    if (const ThermoregulationDeviceProperties* device = thermoAt(index)) {
        const int column = index.column();
        if (column == columnIndex(Column::Fancoil) && !fancoilApplies(device->deviceType()))
            return Qt::NoItemFlags;
        if (column == columnIndex(Column::CommandsParameters) && !commandsApply(device->deviceType()))
            return Qt::NoItemFlags;
    }
    return BaseTableModel::flags(index);
}

bool ThermoregulationTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole writes. Other roles, and rows without a thermoregulation device, are refused
    // before any column is checked.
    ThermoregulationDeviceProperties* device = role == Qt::EditRole ? thermoAt(index) : nullptr;
    if (!device)
        return false;
    const int column = index.column();
    if (column == columnIndex(Column::Fancoil)) {
        // There is no type check here; flags is what keeps this cell from being edited for types
        // without a fancoil.
        device->setHasFancoil(value.toBool());
        Logger(Logger::Trace) << "Fancoil changed of device " << device->description();
    } else if (column == columnIndex(Column::Type)) {
        // A refused type change returns before the refresh of the whole row, so nothing is
        // repainted for it.
        if (!BaseTableModel::setData(index, value, role))
            return false;
        // The address, the fancoil and what the last cell offers follow the type.
        emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
        return true;
    } else if (column != columnIndex(Column::CommandsParameters)) {
        return BaseTableModel::setData(index, value, role);
    }
    // The dialogs of the Commands/Parameters cell write the device
    // themselves; the call only refreshes the cell.
    emit dataChanged(index, index);
    return true;
}

} // namespace Corvane::Configurator::TableModels
