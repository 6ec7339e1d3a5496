/*
 * Decides, before a project is saved, whether to write the file, cancel, or switch to Save As.
 * decide checks first whether the file can be written and asks about that. Otherwise it compares
 * the file's current identity from versionOf with the one stored through hold, and asks only when
 * they differ. Each question logs a warning, goes through DialogService and maps the clicked
 * button to a Decision.
 */
#include "app/ProjectFileGuard.h"

#include "common/DialogService.h"
#include "log/Logger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Configurator {

std::optional<ProjectFileGuard::Version> ProjectFileGuard::versionOf(const QString& path)
{
    struct stat file {};
    // stat follows a symbolic link. A failed call, or anything that is not a regular file (a
    // folder, say), gives no version.
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    // Nanoseconds are kept so that two writes within the same second still compare unequal. A new
    // inode alone marks a replaced file, even when its size and time are equal.
    return Version{file.st_dev, file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
}

bool ProjectFileGuard::isUnwritable(const QString& path)
{
    // canonicalFilePath is empty when nothing exists at path, so a missing file counts as writable
    // and the save of a new file is not blocked here.
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // The save replaces the file: it needs the file's write right and its folder's.
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    // AT_EACCESS checks with the effective user and group, the ones the writing process uses. X_OK
    // on the folder is needed to reach the file inside it.
    return ::faccessat(AT_FDCWD, QFile::encodeName(file).constData(), W_OK, AT_EACCESS) != 0
        || ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0;
}

ProjectFileGuard::Decision ProjectFileGuard::decide(QWidget* parent, const QString& path) const
{
    // Writability is settled first, so a read-only file that also changed on disk gets only the
    // unwritable question.
    if (isUnwritable(path))
        return askAboutUnwritable(parent, path);
    const std::optional<Version> onDisk = versionOf(path);
    // When no file is on disk, the save writes without asking. When a file is present but nothing
    // is held, the empty optional differs from it, so the user is asked.
    if (!onDisk || onDisk == m_held)
        return Decision::Write;
    return askAboutChangeOnDisk(parent, path);
}

ProjectFileGuard::Decision ProjectFileGuard::askAboutUnwritable(QWidget* parent, const QString& path)
{
    Log::Logger(Log::Logger::Warning) << "The project file " << path << " cannot be written";
    const QMessageBox::StandardButton answer = DialogService::instance()->message(
        parent, QMessageBox::Warning, QApplication::applicationName(),
        tr("The file %1 cannot be written: you may read it, but not change it. Do you want to save the project "
           "under another name?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save, {{QMessageBox::Save, saveAsText()}});
    // Save carries the Save As... label. Cancel, or closing the box (NoButton), cancels.
    return answer == QMessageBox::Save ? Decision::SaveAs : Decision::Cancel;
}

ProjectFileGuard::Decision ProjectFileGuard::askAboutChangeOnDisk(QWidget* parent, const QString& path)
{
    Log::Logger(Log::Logger::Warning) << "The project file " << path << " changed on disk since it was opened";
    const QMessageBox::StandardButton answer = DialogService::instance()->message(
        parent, QMessageBox::Warning, QApplication::applicationName(),
        tr("The file %1 has changed on disk since it was opened: another program or another person has written "
           "it. If you save now, their change is lost. Do you want to overwrite it?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Save, QMessageBox::No,
        {{QMessageBox::Save, saveAsText()}});
    // Save, labelled Save As..., keeps the change on disk by writing elsewhere. No is the default,
    // and any other answer, a closed box included, cancels.
    if (answer == QMessageBox::Save)
        return Decision::SaveAs;
    return answer == QMessageBox::Yes ? Decision::Write : Decision::Cancel;
}

QString ProjectFileGuard::saveAsText()
{
    return tr("Save As...");
}

} // namespace Corvane::Configurator
