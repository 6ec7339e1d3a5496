#include "editing/LanguageComboEditor.h"

#include "common/LocaleList.h"

namespace Corvane::Configurator::Editors {

LanguageComboEditor::LanguageComboEditor(const QString& current, QWidget* parent)
    : LanguageComboEditor(current, LocaleList::locales(), parent)
{
}

LanguageComboEditor::LanguageComboEditor(const QString& current,
                                         const QList<Utilities::Localization::LocaleData>& locales, QWidget* parent)
    : ChoiceComboBox(parent)
{
    for (const Utilities::Localization::LocaleData& locale : locales)
        addItem(locale.displayName(), locale.locale());
    const int position = findData(current);
    if (position > 0)
        setCurrentIndex(position);
}

} // namespace Corvane::Configurator::Editors
