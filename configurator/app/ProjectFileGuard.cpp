#include "app/ProjectFileGuard.h"

#include "common/DialogService.h"
#include "log/Logger.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace Corvane::Configurator {

std::optional<ProjectFileGuard::Version> ProjectFileGuard::versionOf(const QString& path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    return Version{file.st_dev, file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
}

bool ProjectFileGuard::mayOverwrite(QWidget* parent, const QString& path) const
{
    const std::optional<Version> onDisk = versionOf(path);
    if (!onDisk || onDisk == m_held)
        return true;
    Log::Logger(Log::Logger::Warning) << "The project file " << path << " changed on disk since it was opened";
    const QMessageBox::StandardButton answer = DialogService::instance()->message(
        parent, QMessageBox::Warning, QApplication::applicationName(),
        tr("The file %1 has changed on disk since it was opened: another program or another person has written "
           "it. If you save now, their change is lost. Do you want to overwrite it?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

} // namespace Corvane::Configurator
