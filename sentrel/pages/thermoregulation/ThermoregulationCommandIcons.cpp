/*
 * Keeps a list of carousel icons for one device's commands, built in the device's command order,
 * with each icon's id equal to the command id and its tooltip equal to the command text. show
 * rebuilds the list, and rename and reorder then edit it in place. The static fillSettings and
 * loadSettings do not use the list: they copy the command order and the custom command names
 * between a device and the user settings.
 */
#include "pages/thermoregulation/ThermoregulationCommandIcons.h"

#include "devices/ThermoregulationDevice.h"
#include "devices/UserDeviceSettings.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

ThermoregulationCommandIcons::Icon ThermoregulationCommandIcons::iconFor(const Device* device, int commandId)
{
    // Every command icon uses the same AIRCONDITIONER renderer, so icons differ only in their text
    // and id.
    return Icon(Gadgets::ThemeProvider::AIRCONDITIONER, device->getCommandText(commandId), commandId);
}

void ThermoregulationCommandIcons::show(const Device* device)
{
    // Cleared first, so a repeated show replaces the icons instead of appending duplicates.
    m_icons.clear();
    for (int id : device->orderedCommands())
        m_icons.append(iconFor(device, id));
}

ThermoregulationCommandIcons::Icon ThermoregulationCommandIcons::rename(int commandId, const QString& name)
{
    // The loop works by reference, so the new tooltip stays in m_icons; the caller gets a copy,
    // and only the first icon with that id is renamed.
    for (Icon& icon : m_icons) {
        if (icon.id() == commandId) {
            icon.setTooltip(name);
            return icon;
        }
    }
    return Icon();
}

QList<int> ThermoregulationCommandIcons::reorder(const QList<Icon>& shown)
{
    QList<int> order;
    for (const Icon& icon : shown) {
        // The search starts at order.size() because the slots before it already hold placed icons,
        // so a repeated id in shown matches nothing, and ids not in m_icons are skipped. Example:
        // m_icons [A,B,C] with shown [C,A] moves C from 2 to 0 to give [C,A,B], then finds A at 1
        // and leaves it there; the result is [C,A], and B keeps the last slot but is not in the
        // returned order.
        for (int i = int(order.size()); i < m_icons.size(); ++i) {
            if (m_icons.at(i).id() == icon.id()) {
                m_icons.move(i, int(order.size()));
                order.append(icon.id());
                break;
            }
        }
    }
    return order;
}

void ThermoregulationCommandIcons::fillSettings(Devices::UserDeviceSettings& settings, int pageId,
                                                const Device* device)
{
    const QList<int> commands = device->orderedCommands();
    // The full order is always stored, but a name only for commands whose text is custom, so
    // project texts are not copied into the settings.
    settings.setPageItemsOrder(pageId, commands, device->id());
    for (int id : commands) {
        if (device->isCustomCommandText(id))
            settings.setItemName(device->id(), device->getCommandText(id), id);
    }
}

QList<int> ThermoregulationCommandIcons::loadSettings(const Devices::UserDeviceSettings& settings, int pageId,
                                                      Device* device)
{
    // The order is applied first, so the loop walks the commands in their stored order. An empty
    // stored name means there is no name, and that command keeps its current text.
    device->setCommandsOrder(settings.pageItemsOrder(pageId, device->id()));
    QList<int> renamed;
    for (int id : device->orderedCommands()) {
        const QString name = settings.itemName(device->id(), id);
        if (!name.isEmpty()) {
            device->setCommandText(id, name);
            renamed.append(id);
        }
    }
    return renamed;
}

} // namespace Corvane::Sentrel::Controllers
