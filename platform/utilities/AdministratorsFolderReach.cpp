/*
 * Builds, for the log, why this account cannot reach the folder an administrator names. It asks
 * ActiveProjectFolders for the obstacle on the way and for its explanation; an empty string means
 * there is nothing to report.
 */
#include "utilities/AdministratorsFolderReach.h"

#include "activation/ActiveProjectFolders.h"

#include <QFile>

namespace Corvane::Utilities {

using Activation::ActiveProjectFolders;

bool AdministratorsFolderReach::isReplacedByConfigDir()
{
    return qEnvironmentVariableIsSet("CORVANE_CONFIG_DIR");
}

QString AdministratorsFolderReach::outOfReach()
{
    return outOfReach(ActiveProjectFolders());
}

QString AdministratorsFolderReach::outOfReach(const ActiveProjectFolders& folders)
{
    // This check comes first, so administratorsFolderObstacle is not consulted when the user's own
    // folder holds the active project.
    if (isReplacedByConfigDir())
        return {};
    const ActiveProjectFolders::Obstacle obstacle = folders.administratorsFolderObstacle();
    // An empty folder in the obstacle means there is none: the folder is reached or none is named.
    if (obstacle.folder.empty())
        return {};
    // The text reads "<named folder>, named in <administrator file>: <why unreachable>"; the
    // folder names are decoded with QFile's local file-name encoding.
    return QFile::decodeName(folders.administratorsNamedFolder().c_str()) + QStringLiteral(", named in ")
        + QString::fromLatin1(ActiveProjectFolders::ADMINISTRATOR_FILE) + QStringLiteral(": ")
        + QFile::decodeName(ActiveProjectFolders::whyUnreachable(obstacle).c_str());
}

} // namespace Corvane::Utilities
