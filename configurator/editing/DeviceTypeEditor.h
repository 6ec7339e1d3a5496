#pragma once

#include "editing/ChoiceComboBox.h"

#include <QList>

namespace Corvane::Configurator::Editors {

// The device types a device may take, with their names and icons; the item
// data is the type number. A value list: the user chooses by picking, the
// type it opened on included.
class DeviceTypeEditor : public ChoiceComboBox
{
    Q_OBJECT

public:
    DeviceTypeEditor(const QList<int>& allowedTypes, int currentType, QWidget* parent = nullptr);
};

} // namespace Corvane::Configurator::Editors
