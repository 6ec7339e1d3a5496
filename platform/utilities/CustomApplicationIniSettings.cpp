/*
 * Reads and writes one program's update-check settings in its ini file, whose path is set
 * explicitly or else comes from PathProvider. System-wide defaults are looked up under the same
 * file name.
 */
#include "utilities/CustomApplicationIniSettings.h"

#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QFileInfo>
#include <QSettings>

namespace Corvane::Utilities {

CustomApplicationIniSettings* CustomApplicationIniSettings::instance()
{
    static CustomApplicationIniSettings settings;
    return &settings;
}

QString CustomApplicationIniSettings::iniSettingsPath() const
{
    // An empty path stands for PathProvider's ini file, so setting an empty path gives that back.
    return m_iniSettingsPath.isEmpty() ? PathProvider::iniFilePath() : m_iniSettingsPath;
}

void CustomApplicationIniSettings::setIniSettingsPath(const QString& path)
{
    m_iniSettingsPath = path;
}

void CustomApplicationIniSettings::readSettings()
{
    const QString path = iniSettingsPath();
    const QSettings settings(path, QSettings::IniFormat);
    readCommonSettings(settings);
    // This must follow readCommonSettings, which resets the default that this call fills in.
    readSystemDefaults(PathProvider::systemConfigFilePaths(QFileInfo(path).fileName()));
}

bool CustomApplicationIniSettings::writeSettings() const
{
    const QString path = iniSettingsPath();
    Xdg::PrivateFolder::make(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    writeCommonSettings(settings);
    // sync() writes now, so status() reports a failure of this write rather than a later one.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace Corvane::Utilities
