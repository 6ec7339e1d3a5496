#pragma once

#include "editing/ChoiceComboBox.h"
#include "utilities/Localization/LocaleData.h"

namespace Corvane::Configurator::Editors {

// The offered languages (display name, locale code as item data) with the
// one of the given code current. A code that is not offered comes first,
// marked as such, and is current; without a code no entry is current.
class LanguageComboEditor : public ChoiceComboBox
{
    Q_OBJECT

public:
    // Over the main window's offered languages.
    explicit LanguageComboEditor(const QString& current, QWidget* parent = nullptr);
    LanguageComboEditor(const QString& current, const QList<Utilities::Localization::LocaleData>& locales,
                        QWidget* parent = nullptr);
};

} // namespace Corvane::Configurator::Editors
