/*
 * Shows swing as three fixed rows (presence, on and off), each with a yes/no cell; only the
 * presence cell can be edited. m_presence backs the presence row. The on and off rows read whether
 * SwingOn or SwingOff is in m_settings, the device's list of swing values. Editing presence
 * through setData rewrites m_settings as a whole, so after such an edit on and off read the same
 * as presence.
 */
#include "tablemodels/ThermoregSwingModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/DeviceEnums.h"

namespace Corvane::Configurator::TableModels {

using namespace Devices::DeviceEnums;

ThermoregSwingModel::ThermoregSwingModel(const QList<int>& swingSettings, bool presence, QObject* parent)
    : BaseModel(parent)
    , m_settings(swingSettings)
    , m_presence(presence)
{
}

int ThermoregSwingModel::modeByIndex(int row)
{
    // Every row except off maps to SwingOn, the presence row included; data never asks for the
    // presence row's mode.
    return row == ROW_OFF_INDEX ? SwingOff : SwingOn;
}

int ThermoregSwingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

int ThermoregSwingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QString ThermoregSwingModel::caption(int row) const
{
    switch (row) {
    case ROW_PRESENCE_INDEX: return tr("Presence");
    case ROW_ON_INDEX: return tr("On");
    default: return tr("Off");
    }
}

QVariant ThermoregSwingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(caption(index.row())) : QVariant();
    // The presence row reads its own flag, while the other two rows are derived from the settings
    // list.
    const bool value = index.row() == ROW_PRESENCE_INDEX ? m_presence
                                                         : m_settings.contains(modeByIndex(index.row()));
    if (role == Qt::EditRole || role == Qt::UserRole)
        return value;
    if (role == Qt::DisplayRole)
        return Devices::ConfigUtilities::getYesNoString(value);
    return {};
}

bool ThermoregSwingModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid() || index.model() != this || index.column() != 1)
        return false;
    // flags makes only the presence cell editable; a write on another row changes nothing and only
    // refreshes its cell.
    if (index.row() != ROW_PRESENCE_INDEX) {
        emit dataChanged(index, index);
        return true;
    }
    m_presence = value.toBool();
    // Turning presence on offers both swing values, and turning it off leaves none, so the on and
    // off rows flip together with it.
    m_settings = m_presence ? QList<int>{SwingOn, SwingOff} : QList<int>();
    // The signal spans column 1 from the presence row to the off row, so views repaint the derived
    // on and off cells along with the edited one.
    emit dataChanged(this->index(ROW_PRESENCE_INDEX, 1), this->index(ROW_OFF_INDEX, 1));
    return true;
}

Qt::ItemFlags ThermoregSwingModel::flags(const QModelIndex& index) const
{
    // Every cell outside the presence row, captions included, gets no flags, so those rows are
    // neither enabled nor selectable.
    if (!index.isValid() || index.row() != ROW_PRESENCE_INDEX)
        return Qt::NoItemFlags;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage ThermoregSwingModel::getHelpMessage(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return s_emptyMessage;
    if (index.row() == ROW_PRESENCE_INDEX)
        return {caption(index.row()), tr("Set whether the air conditioner has swing")};
    return {caption(index.row()), tr("Shown only: swing on and off are offered together when the air conditioner has "
                                     "swing")};
}

} // namespace Corvane::Configurator::TableModels
