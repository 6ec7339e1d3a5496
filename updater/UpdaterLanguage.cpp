/*
 * Picks the language for the program's texts by a fixed priority and loads it. choose takes the
 * given name, then the language kept in the user configuration file, then desktopLanguage's match
 * against the offered locales, and finally the default locale. install collects the offered
 * locales, calls choose with the current user's configuration file and hands the result to the
 * translators manager. storedLanguage and desktopLanguage return an empty string for "no answer",
 * which makes choose go on to the next source.
 */
#include "UpdaterLanguage.h"

#include "devices/UserConfigurationProperties.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"
#include "utilities/Globals.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"

#include <QFileInfo>
#include <QUuid>

namespace Corvane::Updater {

using Utilities::Localization::LanguageSettings;

QString UpdaterLanguage::choose(const QString& given, const QString& userSettingsPath,
                                const QStringList& desktopLanguages, const QStringList& offered)
{
    if (!given.isEmpty())
        return given;
    const QString stored = storedLanguage(userSettingsPath);
    if (!stored.isEmpty())
        return stored;
    const QString desktop = desktopLanguage(desktopLanguages, offered);
    return desktop.isEmpty() ? LanguageSettings::DEFAULT_LOCALE : desktop;
}

QString UpdaterLanguage::install(const QString& given, const QStringList& desktopLanguages)
{
    QStringList offered;
    // Each available locale's name becomes one entry of offered.
    for (const Utilities::Localization::LocaleData& locale : LanguageSettings::locales(""))
        offered << locale.locale();
    const QString language =
        choose(given, Utilities::PathProvider::currentUserConfigFileName(), desktopLanguages, offered);
    auto* translators = Utilities::Localization::TranslatorsManager::instance();
    // The platform library is registered as an extra target before updateTranslators, so the load
    // that follows can include it.
    translators->setAdditionalTranslatableTargets({Utilities::Globals::platformLibName()});
    translators->updateTranslators(language);
    return language;
}

QString UpdaterLanguage::storedLanguage(const QString& userSettingsPath)
{
    // A missing path or a directory gives no answer without an attempt to read.
    if (!QFileInfo(userSettingsPath).isFile())
        return QString();
    Devices::UserConfigurationProperties settings;
    // A failed read gives no answer. A stored value made only of spaces trims to empty and also
    // falls through.
    if (!Devices::Serialization::UserConfigurationXmlSerializer::read(userSettingsPath, QUuid(), &settings, false))
        return QString();
    return settings.gui().language().trimmed();
}

QString UpdaterLanguage::desktopLanguage(const QStringList& desktopLanguages, const QStringList& offered)
{
    for (const QString& wanted : desktopLanguages) {
        // Example: "de-AT" becomes "de_AT". If offered lacks it, the language part "de" returns
        // the first offered locale starting with "de_", such as "de_DE". Each wanted entry is
        // tried both ways before the next one, so the desktop's order wins over offered's order.
        const QString name = QString(wanted).replace(u'-', u'_');
        if (offered.contains(name))
            return name;
        const QString language = name.section(u'_', 0, 0);
        for (const QString& locale : offered) {
            if (locale.section(u'_', 0, 0) == language)
                return locale;
        }
    }
    // There were no desktop languages, or none matched an offered locale.
    return QString();
}

} // namespace Corvane::Updater
