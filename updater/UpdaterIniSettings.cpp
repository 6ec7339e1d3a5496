/*
 * Keeps one process-wide last-opened-directory value that is loaded from and saved to the ini file
 * the path provider names. readSettings fills it only when the key exists. writeSettings writes
 * only once a value has been set or read, so the file is never given an empty entry for it. Until
 * then lastOpenedDirPath returns no value.
 */
#include "UpdaterIniSettings.h"

#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QFileInfo>
#include <QSettings>

namespace Corvane::Updater {

const QString UpdaterIniSettings::LAST_OPENED_PATH = QStringLiteral("last_opened_path");

UpdaterIniSettings* UpdaterIniSettings::instance()
{
    // A function-local static is built on the first call; every later call returns the same
    // object.
    static UpdaterIniSettings settings;
    return &settings;
}

void UpdaterIniSettings::readSettings()
{
    const QSettings settings(Utilities::PathProvider::iniFilePath(), QSettings::IniFormat);
    if (settings.contains(LAST_OPENED_PATH))
        setLastOpenedDirPath(settings.value(LAST_OPENED_PATH).toString());
}

void UpdaterIniSettings::writeSettings() const
{
    // Nothing was read or set, so the file is left as it is.
    if (!m_isSet)
        return;
    const QString path = Utilities::PathProvider::iniFilePath();
    // Makes the ini file's folder through the private-folder helper before QSettings writes into
    // it.
    Xdg::PrivateFolder::make(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(LAST_OPENED_PATH, m_lastOpenedDirPath);
}

std::optional<QString> UpdaterIniSettings::lastOpenedDirPath() const
{
    return m_isSet ? std::optional<QString>(m_lastOpenedDirPath) : std::nullopt;
}

void UpdaterIniSettings::setLastOpenedDirPath(const QString& path)
{
    m_lastOpenedDirPath = path;
    m_isSet = true;
}

} // namespace Corvane::Updater
