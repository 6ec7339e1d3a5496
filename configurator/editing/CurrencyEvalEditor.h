#pragma once

#include "editing/ChoiceComboBox.h"

namespace Corvane::Configurator::Editors {

// The currencies of the economic evaluation, in declaration order.
class CurrencyEvalEditor : public ChoiceComboBox
{
    Q_OBJECT

public:
    explicit CurrencyEvalEditor(int current, QWidget* parent = nullptr);
};

} // namespace Corvane::Configurator::Editors
