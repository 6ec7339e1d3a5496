/*
 * Supplies the six air-conditioner modes, the modes already set and a help template to
 * ThermoregOptionListModel. It overrides only flags, so that the Off row can't be selected or
 * changed.
 */
#include "tablemodels/ThermoregModeModel.h"

#include "devices/DeviceEnums.h"

namespace Corvane::Configurator::TableModels {

using namespace Devices::DeviceEnums;

ThermoregModeModel::ThermoregModeModel(const QList<int>& modes, QObject* parent)
    : ThermoregOptionListModel({{tr("Off"), ModeOff},
                                {tr("Automatic"), ModeAutomatic},
                                {tr("Cooling"), ModeCooling},
                                {tr("Heating"), ModeHeating},
                                {tr("Dry"), ModeDry},
                                {tr("Fan"), ModeFan}},
                               modes, tr("Set whether the air conditioner offers the mode \"%1\""), parent)
{
}

Qt::ItemFlags ThermoregModeModel::flags(const QModelIndex& index) const
{
    // No flags at all makes the Off row disabled. ROW_OFF_INDEX must stay the position of Off,
    // which is first in the list above.
    if (index.isValid() && index.row() == ROW_OFF_INDEX)
        return Qt::NoItemFlags;
    return ThermoregOptionListModel::flags(index);
}

} // namespace Corvane::Configurator::TableModels
