/*
 * Makes a folder and any missing parents with PrivateFolder::MODE. It walks up from the cleaned
 * absolute path to the first part that exists, then creates the missing parts from the top down.
 */
#include "xdg/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

#include <sys/stat.h>

namespace Corvane::Xdg {

namespace {

bool exists(const QString& path)
{
    struct stat status {};
    // lstat() counts even a dangling symbolic link as existing, so the walk stops there and
    // nothing replaces it.
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

} // namespace

bool PrivateFolder::make(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString existing = folder; !exists(existing); existing = QFileInfo(existing).path()) {
        // If the walk reaches the root and nothing exists, the function gives up.
        if (QFileInfo(existing).path() == existing)
            return false;
        missing.prepend(existing);
    }
    for (const QString& made : std::as_const(missing)) {
        // Another process may make it at the same moment: then it is theirs.
        if (mkdir(QFile::encodeName(made).constData(), MODE) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(folder).isDir();
}

} // namespace Corvane::Xdg
