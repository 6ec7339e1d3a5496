#include "common/LocaleList.h"

#include "utilities/Localization/LanguageSettings.h"

namespace Corvane::Configurator {

const QList<Utilities::Localization::LocaleData>& LocaleList::locales()
{
    // The catalogues keep each language's name under the main window's
    // context.
    static const QList<Utilities::Localization::LocaleData> offered =
        Utilities::Localization::LanguageSettings::locales("Corvane::Configurator::MainWindow");
    return offered;
}

} // namespace Corvane::Configurator
