/*
 * Adapts the base device table to scenarios with three columns. The column the base calls Address
 * is relabelled Parameters and gets its own display, help and edit handling. Reading formats the
 * scenario's parameters through ConfigUtilities. Writing branches on device type: type 9002 takes
 * a ScheduledScenarioUpdater with four items, and any other type stores a DeviceAddress. Every
 * other column and role falls through to BaseTableModel.
 */
#include "tablemodels/ScenariosTableModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/ScenarioDeviceProperties.h"
#include "tablemodels/ScheduledScenarioUpdater.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;
using Devices::ScenarioDeviceProperties;

namespace {

constexpr int SCENARIO_COLUMN_COUNT = 3;
constexpr int SCHEDULED_SCENARIO_TYPE = 9002;

} // namespace

int ScenariosTableModel::columnCount(const QModelIndex& parent) const
{
    // Only the invisible root has columns; a valid parent gets zero, which keeps the table flat.
    return parent.isValid() ? 0 : SCENARIO_COLUMN_COUNT;
}

bool ScenariosTableModel::isParameters(const QModelIndex& index) const
{
    return index.column() == columnIndex(Column::Address);
}

QVariant ScenariosTableModel::data(const QModelIndex& index, int role) const
{
    const Devices::BaseDeviceProperties* device = deviceAt(index);
    if (!device)
        return {};
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && isParameters(index)) {
        const auto* scenario = dynamic_cast<const ScenarioDeviceProperties*>(device);
        // A device that is not a ScenarioDeviceProperties shows an empty string instead of the
        // base's address text.
        return scenario ? Devices::ConfigUtilities::getScenarioParamsString(*scenario) : QString();
    }
    return BaseTableModel::data(index, role);
}

QVariant ScenariosTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and non-display roles get nothing, so rows carry no header text.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section == columnIndex(Column::Address))
        return tr("Parameters");
    return BaseTableModel::headerData(section, orientation, role);
}

HelpMessage ScenariosTableModel::getHelpMessage(const QModelIndex& index) const
{
    if (index.isValid() && isParameters(index))
        return {tr("Parameters"),
                tr("Set the scenario's address; for a scheduled scenario, the commands that enable, disable, start and "
                   "stop it")};
    return BaseTableModel::getHelpMessage(index);
}

Qt::ItemFlags ScenariosTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    // Every valid cell is made editable on top of the base flags, including Description and Type.
    return BaseModel::flags(index) | Qt::ItemIsEditable;
}

bool ScenariosTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Devices::BaseDeviceProperties* device = deviceAt(index);
    // Non-edit roles, cells without a device and columns other than Parameters are all left to the
    // base.
    if (role != Qt::EditRole || !device || !isParameters(index))
        return BaseTableModel::setData(index, value, role);
    if (device->deviceType() == SCHEDULED_SCENARIO_TYPE) {
        auto* scenario = dynamic_cast<ScenarioDeviceProperties*>(device);
        // A scheduled scenario with a value that is not an updater is rejected without a change or
        // a signal.
        if (!scenario || !value.canConvert<ScheduledScenarioUpdater>())
            return false;
        const auto items = value.value<ScheduledScenarioUpdater>();
        scenario->setItems(items.enableItem(), items.disableItem(), items.startItem(), items.stopItem());
    } else {
        // Any value that does not convert to a DeviceAddress stores a default-constructed address.
        device->setAddress(value.canConvert<DeviceAddress>() ? value.value<DeviceAddress>() : DeviceAddress());
    }
    // Only the edited cell is reported as changed.
    emit dataChanged(index, index);
    return true;
}

} // namespace Corvane::Configurator::TableModels
