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
    if (locales.isEmpty())
        return;
    const int position = findData(current);
    if (position >= 0) {
        setCurrentIndex(position);
    } else if (current.isEmpty()) {
        setCurrentIndex(-1);
    } else {
        // The project's own language stays in view, marked, so that the
        // editor never shows a language the project does not have.
        insertItem(0, tr("%1 (not offered)").arg(current), current);
        setCurrentIndex(0);
    }
}

} // namespace Corvane::Configurator::Editors
