/*
 * Supplies the five fan-speed options, each a caption with its enum value, plus the speeds already
 * set and a help template. ThermoregOptionListModel does the rest and fills the template's %1.
 */
#include "tablemodels/ThermoregFanModel.h"

#include "devices/DeviceEnums.h"

namespace Corvane::Configurator::TableModels {

using namespace Devices::DeviceEnums;

ThermoregFanModel::ThermoregFanModel(const QList<int>& fanSettings, QObject* parent)
    : ThermoregOptionListModel({{tr("Automatic"), SpeedAutomatic},
                                {tr("High"), SpeedHigh},
                                {tr("Medium"), SpeedMedium},
                                {tr("Low"), SpeedLow},
                                {tr("Silent"), SpeedSilent}},
                               fanSettings, tr("Set whether the air conditioner offers the fan speed \"%1\""), parent)
{
}

} // namespace Corvane::Configurator::TableModels
