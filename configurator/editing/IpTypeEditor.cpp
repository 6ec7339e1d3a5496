/*
 * Offers the two address types with data 0 and 1; any current type other than 1 opens on the
 * first.
 */
#include "editing/IpTypeEditor.h"

#include "devices/ConfigUtilities.h"

namespace Corvane::Configurator::Editors {

using Devices::ConfigUtilities;

IpTypeEditor::IpTypeEditor(int currentType, QWidget* parent)
    : QComboBox(parent)
{
    addItem(ConfigUtilities::getIpTypeString(0), 0);
    addItem(ConfigUtilities::getIpTypeString(1), 1);
    setCurrentIndex(currentType == 1 ? 1 : 0);
}

} // namespace Corvane::Configurator::Editors
