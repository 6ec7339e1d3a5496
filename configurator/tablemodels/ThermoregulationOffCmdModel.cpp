/*
 * Backs a two-row property table for an air conditioner's OFF command: whether the command is
 * shown, and the address it is sent to. The presence row shows yes/no with a matching icon and
 * edits as a bool. The address row shows the address in the form of the command address type and
 * edits as a DeviceAddress value. Edits of presence made through setData emit presenceChanged.
 * setPresence lets the owner push a value in without that signal. Flags and the reading of an
 * edited address are shared with ThermoregulationCommandModel.
 */
#include "tablemodels/ThermoregulationOffCmdModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "tablemodels/ThermoregulationCommandModel.h"

#include <QIcon>

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::DeviceAddress;

ThermoregulationOffCmdModel::ThermoregulationOffCmdModel(const DeviceAddress& address, bool presence, QObject* parent)
    : BaseModel(parent)
    , m_address(address)
    , m_presence(presence)
{
}

int ThermoregulationOffCmdModel::addressType() const
{
    return Devices::ThermoregulationDeviceProperties::COMMAND_ADDRESS_TYPE;
}

// Unlike setData, this doesn't emit presenceChanged, so only edits made from the view are reported
// through that signal; the cell is still refreshed.
void ThermoregulationOffCmdModel::setPresence(bool presence)
{
    m_presence = presence;
    const QModelIndex cell = index(PresenceRow, 1);
    emit dataChanged(cell, cell);
}

int ThermoregulationOffCmdModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

int ThermoregulationOffCmdModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ThermoregulationOffCmdModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    if (index.column() == 0) {
        if (role != Qt::DisplayRole)
            return {};
        return index.row() == PresenceRow ? tr("Show OFF command") : tr("OFF command address");
    }
    if (index.row() == PresenceRow) {
        switch (role) {
        case Qt::DisplayRole: return ConfigUtilities::getYesNoString(m_presence);
        // Icon and text come from the same bool, so the icon always agrees with the yes/no shown.
        case Qt::DecorationRole: return QIcon(ConfigUtilities::getBoolIconPath(m_presence));
        case Qt::EditRole: return m_presence;
        default: return {};
        }
    }
    if (role == Qt::DisplayRole)
        return ConfigUtilities::addressStringForType(m_address, addressType());
    if (role == Qt::EditRole)
        return QVariant::fromValue(m_address);
    return {};
}

bool ThermoregulationOffCmdModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid() || index.model() != this || index.column() != 1)
        return false;
    if (index.row() == AddressRow) {
        // Turning the editor's value into an address is left to ThermoregulationCommandModel, so
        // both models read an edited address the same way.
        m_address = ThermoregulationCommandModel::addressFromValue(value);
    } else {
        m_presence = value.toBool();
        emit presenceChanged();
    }
    // Only the edited cell is refreshed; an address change doesn't touch the presence row, and the
    // reverse also holds.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ThermoregulationOffCmdModel::flags(const QModelIndex& index) const
{
    return ThermoregulationCommandModel::propertyFlags(index);
}

HelpMessage ThermoregulationOffCmdModel::getHelpMessage(const QModelIndex& index) const
{
    if (!index.isValid())
        return s_emptyMessage;
    // Any valid row other than presence gets the address help.
    if (index.row() == PresenceRow)
        return {tr("Show OFF command"), tr("Set whether the favourite commands include switching the air conditioner off")};
    return {tr("OFF command address"), tr("Assign an address to the OFF command")};
}

} // namespace Corvane::Configurator::TableModels
