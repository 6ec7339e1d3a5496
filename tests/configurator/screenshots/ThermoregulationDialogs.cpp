/*
 * Renders the thermoregulation editor dialogs of a project through the caller's save callback.
 * firstOfType looks up the first thermoregulation device of each of four device types. For each
 * one found, the matching dialog is built on that device, a row or cell is made current, and save
 * is given the dialog, a help message and a file name. Types the project lacks are skipped without
 * a message, so a project yields anywhere from none to four images.
 */
#include "ThermoregulationDialogs.h"

#include "devices/Configuration.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "editing/AddressEditor.h"
#include "editing/ThermoregAdvancedEditor.h"
#include "editing/ThermoregCommandsEditor.h"
#include "editing/ThermoregulationCommandEditor.h"
#include "tablemodels/TempSensorExtAddressModel.h"
#include "tablemodels/ThermoregNotControlledAddrModel.h"
#include "tablemodels/ThermoregulationCommandModel.h"

#include <QTableView>
#include <QTreeView>

using namespace Corvane::Configurator;
using Corvane::Devices::BaseDeviceProperties;
using Corvane::Devices::ThermoregulationDeviceProperties;

namespace {

// Returns null when no thermoregulation device has that type, or when the one found is not a
// ThermoregulationDeviceProperties.
const ThermoregulationDeviceProperties* firstOfType(const Corvane::Devices::Configuration& project, int type)
{
    QList<BaseDeviceProperties*> devices;
    // The order in which getDevicesByGroup fills the list decides which of several devices of the
    // same type counts as the first.
    project.getDevicesByGroup(devices, BaseDeviceProperties::Thermoregulation, -1, true);
    for (const BaseDeviceProperties* device : devices) {
        // Only the first match is returned, even when a project holds several devices of that
        // type.
        if (device->deviceType() == type)
            return dynamic_cast<const ThermoregulationDeviceProperties*>(device);
    }
    return nullptr;
}

// The row is counted among the children of the model's first top-level item, in column 1; row 2,
// for example, makes the third child's second column current.
void selectAddressRow(Editors::AddressEditor& dialog, int row)
{
    const QModelIndex header = dialog.model()->index(0, 0);
    dialog.treeView()->setCurrentIndex(dialog.model()->index(row, 1, header));
}

} // namespace

void saveThermoregulationDialogs(const Corvane::Devices::Configuration& project, const DialogSaver& save)
{
    if (const auto* basic = firstOfType(project, 4001)) {
        Editors::ThermoregCommandsEditor commands(basic);
        // An editor with no command editors is still saved, just with no cell made current.
        if (!commands.commandEditors().isEmpty())
            commands.commandEditors().first()->table()->setCurrentIndex(
                commands.commandEditors().first()->model()->index(0, 1));
        save(commands, "<b>Description</b><br>Set the description of the command", "dialog-thermo-commands.png");
    }
    if (const auto* advanced = firstOfType(project, 4003)) {
        Editors::ThermoregAdvancedEditor parameters(advanced);
        // QChar(0x00B0) is the degree sign, so the title reads "Min (°C)".
        save(parameters, QString("<b>Min (%1C)</b><br>Set the minimum allowed temperature").arg(QChar(0x00B0)),
             "dialog-thermo-advanced.png");
    }
    if (const auto* probe = firstOfType(project, 8002)) {
        Editors::AddressEditor address;
        // The model is parented to the dialog, so Qt deletes it together with the dialog at the
        // end of this block.
        address.setModel(new TableModels::ThermoregNotControlledAddrModel(probe->address(), probe->addressType(),
                                                                          &address));
        selectAddressRow(address, 2);
        save(address, "<b>Slave</b><br>Enter value of Slave configurator", "dialog-thermo-address-slave.png");
    }
    if (const auto* external = firstOfType(project, 8001)) {
        Editors::AddressEditor address;
        address.setModel(new TableModels::TempSensorExtAddressModel(external->address(), &address));
        // Row 0 here, against row 2 for the slave address above: each picture shows its own row of
        // the address tree as current.
        selectAddressRow(address, 0);
        save(address, "<b>N</b><br>Enter value of N configurator", "dialog-thermo-address-external.png");
    }
}
