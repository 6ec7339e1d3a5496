/*
 * Computes the programs' folder and file paths as strings and creates nothing, except the user's
 * skins folder in skinsDirPaths(). Most paths join a file name onto one of three roots with
 * inFolder(). These roots are configPath(), which is CORVANE_CONFIG_DIR or "<generic
 * config>/corvane"; dataPath(), which is CORVANE_DATA_DIR or "../share/corvane" beside the
 * executable; and the QStandardPaths cache or data locations. The environment variables are read
 * on every call, so a change to them takes effect without a restart.
 */
#include "utilities/PathProvider.h"

#include "activation/ActiveProjectFolders.h"
#include "xdg/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace Corvane::Utilities {

const QString PathProvider::CONFIG_PROJECT_EXTENSION = QStringLiteral(".vtprj");
const QString PathProvider::DEMO_PROJECT_FILENAME = QStringLiteral("demo.vtprj");
const QString PathProvider::INFOSW_FILENAME = QStringLiteral("INFOSW.xml");
const QString PathProvider::UPDATER_PROGRAM_NAME = QStringLiteral("corvane-updater");

namespace {

const QString FolderName = QStringLiteral("corvane");
const QString SkinsFolderName = QStringLiteral("skins");

QString environmentPath(const char* name)
{
    // cleanPath turns "/tmp//cfg/" into "/tmp/cfg". A variable that is set but empty gives an
    // empty path, because callers test only whether it is set.
    return QDir::cleanPath(qEnvironmentVariable(name));
}

QString inFolder(const QString& folder, const QString& fileName)
{
    // QDir::filePath joins with one separator and returns fileName unchanged when it is already
    // absolute.
    return QDir(folder).filePath(fileName);
}

} // namespace

QString PathProvider::configPath()
{
    if (qEnvironmentVariableIsSet("CORVANE_CONFIG_DIR"))
        return environmentPath("CORVANE_CONFIG_DIR");
    return inFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), FolderName);
}

QString PathProvider::cachePath()
{
    return inFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), FolderName);
}

QString PathProvider::dataPath()
{
    if (qEnvironmentVariableIsSet("CORVANE_DATA_DIR"))
        return environmentPath("CORVANE_DATA_DIR");
    // For a program in /opt/corvane/bin, this gives /opt/corvane/bin/../share/corvane, which is
    // cleaned to /opt/corvane/share/corvane.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + FolderName);
}

QString PathProvider::helpersPath()
{
    // CORVANE_LIBEXEC_FROM_BIN must be a string literal, since it is joined to "/" by literal
    // concatenation at compile time.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" CORVANE_LIBEXEC_FROM_BIN));
}

QString PathProvider::translationsPath()
{
    return inFolder(dataPath(), QStringLiteral("translations"));
}

QString PathProvider::skinsDirPath()
{
    return inFolder(dataPath(), SkinsFolderName);
}

QString PathProvider::userSkinsDirPath()
{
    return inFolder(inFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), FolderName),
                    SkinsFolderName);
}

QStringList PathProvider::skinsDirPaths()
{
    // With the override, no user folder is made or listed.
    if (qEnvironmentVariableIsSet("CORVANE_DATA_DIR"))
        return {skinsDirPath()};
    const QString user = userSkinsDirPath();
    Xdg::PrivateFolder::make(user);
    QStringList folders{user};
    // The first location is the user's own data folder.
    const QStringList system = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).mid(1);
    for (const QString& folder : system)
        if (QDir::isAbsolutePath(folder))
            folders.append(QDir::cleanPath(inFolder(inFolder(folder, FolderName), SkinsFolderName)));
    folders.append(skinsDirPath());
    // removeDuplicates keeps the first occurrence. If the installed folder is
    // /usr/share/corvane/skins and /usr/share is a system data folder, it stays at that earlier
    // place.
    folders.removeDuplicates();
    return folders;
}

QString PathProvider::configPrjFullName()
{
    return configPrjFullName(Activation::ActiveProjectFolders());
}

QString PathProvider::configPrjFullName(const Activation::ActiveProjectFolders& folders)
{
    const QString fileName = QString::fromLatin1(Activation::ActiveProjectFolders::FILE_NAME);
    // The environment override wins over the administrator's folder.
    if (qEnvironmentVariableIsSet("CORVANE_CONFIG_DIR"))
        return inFolder(configPath(), fileName);
    // administratorFolder() is empty when no folder is named, and then the user's configuration
    // folder is used.
    const QString administrators = QFile::decodeName(folders.administratorFolder().c_str());
    return inFolder(administrators.isEmpty() ? configPath() : administrators, fileName);
}

QString PathProvider::configTempFullName()
{
    // This gives "<cache>/corvane/WorkingProject.vtprj".
    return inFolder(cachePath(), QStringLiteral("WorkingProject") + CONFIG_PROJECT_EXTENSION);
}

QString PathProvider::demoProjectFullName()
{
    return inFolder(dataPath(), DEMO_PROJECT_FILENAME);
}

QString PathProvider::currentUserConfigFileName()
{
    return inFolder(configPath(), QStringLiteral("UserConfiguration.xml"));
}

QString PathProvider::configInfoSwFullName()
{
    return inFolder(dataPath(), INFOSW_FILENAME);
}

QString PathProvider::iniFilePath()
{
    return inFolder(configPath(), QCoreApplication::applicationName() + QStringLiteral(".ini"));
}

QStringList PathProvider::systemConfigFilePaths(const QString& fileName)
{
    // The first location is the user's own folder.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // removeFirst() needs a non-empty list. With locations ["~/.config", "/etc/xdg"] and fileName
    // "x.ini", the result is ["/etc/xdg/corvane/x.ini"].
    if (!folders.isEmpty())
        folders.removeFirst();
    QStringList paths;
    for (const QString& folder : std::as_const(folders))
        paths.append(inFolder(inFolder(folder, FolderName), fileName));
    return paths;
}

QString PathProvider::updaterFilePath()
{
    if (qEnvironmentVariableIsSet("CORVANE_UPDATER"))
        return environmentPath("CORVANE_UPDATER");
    return inFolder(QCoreApplication::applicationDirPath(), UPDATER_PROGRAM_NAME);
}

QString PathProvider::userDocumentsPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation returns an empty string when no documents location can be determined.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace Corvane::Utilities
