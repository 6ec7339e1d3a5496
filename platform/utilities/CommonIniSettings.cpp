/*
 * Keeps the update-check keys of an ini file as optionals, so only values read from the user's
 * file or set later are written back. The start-up check falls back to a default from the
 * system-wide files or the build. readCommonSettings must run before readSystemDefaults, because
 * it resets that default.
 */
#include "utilities/CommonIniSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace Corvane::Utilities {

const QString CommonIniSettings::SHOW_UPDATES_ON_STARTUP_KEY = QStringLiteral("show_updates_on_startup");
const QString CommonIniSettings::LAST_UPDATE_CHECK_KEY = QStringLiteral("last_update_check");
const bool CommonIniSettings::SHOW_UPDATES_BUILD_DEFAULT = CORVANE_SHOW_UPDATES_ON_STARTUP_DEFAULT;

bool CommonIniSettings::showUpdatesOnStartup() const
{
    // An unset value follows the default that applies now.
    return m_showUpdatesOnStartup.value_or(m_showUpdatesDefault);
}

void CommonIniSettings::setShowUpdatesOnStartup(bool show)
{
    m_showUpdatesOnStartup = show;
    m_showUpdatesFollowsDefault = false;
}

void CommonIniSettings::chooseShowUpdatesOnStartup(bool show)
{
    // Example: with a default of true, choosing false stores false, while choosing true clears the
    // value and marks the key for removal.
    if (show != m_showUpdatesDefault) {
        setShowUpdatesOnStartup(show);
        return;
    }
    m_showUpdatesOnStartup.reset();
    m_showUpdatesFollowsDefault = true;
}

QDate CommonIniSettings::lastUpdateCheck() const
{
    return m_lastUpdateCheck.value_or(QDate());
}

void CommonIniSettings::setLastUpdateCheck(const QDate& date)
{
    m_lastUpdateCheck = date;
}

void CommonIniSettings::readCommonSettings(const QSettings& settings)
{
    // Clearing also resets the default to the build's, so readSystemDefaults has to be called
    // after this, never before.
    clearCommonSettings();
    if (settings.contains(SHOW_UPDATES_ON_STARTUP_KEY))
        m_showUpdatesOnStartup = settings.value(SHOW_UPDATES_ON_STARTUP_KEY).toBool();
    if (settings.contains(LAST_UPDATE_CHECK_KEY))
        m_lastUpdateCheck = QDate::fromString(settings.value(LAST_UPDATE_CHECK_KEY).toString(), Qt::ISODate);
}

void CommonIniSettings::readSystemDefaults(const QStringList& paths)
{
    for (const QString& path : paths) {
        // Missing files are skipped. The first file that sets the key wins and later ones are not
        // read; if none sets it, the default stays as it was.
        if (!QFileInfo::exists(path))
            continue;
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.contains(SHOW_UPDATES_ON_STARTUP_KEY)) {
            m_showUpdatesDefault = settings.value(SHOW_UPDATES_ON_STARTUP_KEY).toBool();
            return;
        }
    }
}

void CommonIniSettings::writeCommonSettings(QSettings& settings) const
{
    if (m_showUpdatesOnStartup)
        settings.setValue(SHOW_UPDATES_ON_STARTUP_KEY, *m_showUpdatesOnStartup);
    else if (m_showUpdatesFollowsDefault && settings.contains(SHOW_UPDATES_ON_STARTUP_KEY))
        settings.remove(SHOW_UPDATES_ON_STARTUP_KEY);
    if (m_lastUpdateCheck)
        settings.setValue(LAST_UPDATE_CHECK_KEY, m_lastUpdateCheck->toString(Qt::ISODate));
}

void CommonIniSettings::clearCommonSettings()
{
    m_showUpdatesOnStartup.reset();
    m_showUpdatesFollowsDefault = false;
    m_showUpdatesDefault = SHOW_UPDATES_BUILD_DEFAULT;
    m_lastUpdateCheck.reset();
}

} // namespace Corvane::Utilities
