#pragma once

#include "editing/ChoiceComboBox.h"

namespace Corvane::Configurator::Editors {

// "No" (data 0) and "Yes" (data 1) with their icons; value picks the item.
// The keys move between the two without choosing, as in any value
// drop-down.
class YesNoEditor : public ChoiceComboBox
{
    Q_OBJECT

public:
    explicit YesNoEditor(bool value, QWidget* parent = nullptr);
};

} // namespace Corvane::Configurator::Editors
