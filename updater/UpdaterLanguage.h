#pragma once

#include <QString>
#include <QStringList>

namespace Corvane::Updater {

// The language of the Updater's texts. The program that starts it names
// its own; started from the desktop's menu, the Updater speaks the language
// the user chose for the system: the one Sentrel's user settings keep, else
// the desktop's.
class UpdaterLanguage
{
public:
    UpdaterLanguage() = delete;

    // given when not empty; else the language of the user settings file
    // at userSettingsPath, when it reads and names one; else the first of
    // the desktop's languages (most wanted first, "de-DE" or "de_DE") that
    // offered holds, as it is or by its language alone ("de-AT" finds
    // "de_DE"); else the default language.
    static QString choose(const QString& given, const QString& userSettingsPath, const QStringList& desktopLanguages,
                          const QStringList& offered);

    // Chooses as above for the running program (Sentrel's user settings
    // file, the Updater's catalogues) and loads the texts of that language.
    // Returns the language loaded.
    static QString install(const QString& given, const QStringList& desktopLanguages);

private:
    static QString storedLanguage(const QString& userSettingsPath);
    static QString desktopLanguage(const QStringList& desktopLanguages, const QStringList& offered);
};

} // namespace Corvane::Updater
