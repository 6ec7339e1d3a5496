#include "app/ProjectActivator.h"

#include "activation/FolderWalk.h"
#include "atomicwrite/FileReplacer.h"
#include "devices/serialization/AtomicFileWriter.h"
#include "devices/serialization/XmlSerializer.h"
#include "log/Logger.h"
#include "xdg/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Configurator {

using Devices::Serialization::AtomicFileWriter;
using Log::Logger;

namespace {

constexpr int PKEXEC_DISMISSED = 126;
// pkexec's answer when it could not authorise (a wrong password, no agent)
// or could not run the program.
constexpr int PKEXEC_FAILED = 127;
// The helper's answer to a destination outside the active project's folders.
constexpr int HELPER_WRONG_DESTINATION = 5;
// The administrator's copy, which every account's programs read.
constexpr mode_t SHARED_FILE_MODE = 0644;
constexpr mode_t SHARED_FOLDER_MODE = 0755;
constexpr mode_t READ_AND_SEARCH_BY_ALL = 0555;

std::string encoded(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::optional<QByteArray> readSource(const QString& source)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot read " << source << ": " << input.errorString();
        return std::nullopt;
    }
    const QByteArray content = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot read " << source << ": " << input.errorString();
        return std::nullopt;
    }
    return content;
}

// Makes folder and its missing parents readable by all; a folder of the
// user's that others may not read or search becomes so.
bool makeSharedFolder(const QString& folder)
{
    QStringList missing;
    for (QString existing = folder; !QFileInfo(existing).isDir(); existing = QFileInfo(existing).absolutePath()) {
        if (QFileInfo::exists(existing) || QFileInfo(existing).isSymLink() || existing == QDir::rootPath())
            return false;
        missing.prepend(existing);
    }
    for (const QString& made : std::as_const(missing)) {
        const QByteArray path = QFile::encodeName(made);
        if ((::mkdir(path.constData(), SHARED_FOLDER_MODE) != 0 && errno != EEXIST)
            || ::chmod(path.constData(), SHARED_FOLDER_MODE) != 0)
            return false;
    }
    struct stat status {};
    const QByteArray path = QFile::encodeName(folder);
    if (::stat(path.constData(), &status) != 0)
        return false;
    const mode_t mode = status.st_mode & 07777;
    if (status.st_uid == ::geteuid() && (mode & READ_AND_SEARCH_BY_ALL) != READ_AND_SEARCH_BY_ALL)
        return ::chmod(path.constData(), mode | READ_AND_SEARCH_BY_ALL) == 0;
    return true;
}

} // namespace

ProjectActivator::ProjectActivator()
    : m_runner([](const QString& program, const QStringList& arguments) { return runWaiting(program, arguments, nullptr); })
    , m_pkexecPath(QStringLiteral("/usr/bin/pkexec"))
    , m_helperPath(defaultHelperPath())
    , m_folderWritable(isFolderWritable)
{
}

QString ProjectActivator::defaultHelperPath()
{
    if (qEnvironmentVariableIsSet("CORVANE_ACTIVATE_HELPER"))
        return QDir::cleanPath(qEnvironmentVariable("CORVANE_ACTIVATE_HELPER"));
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../libexec/corvane/corvane-activate-project"));
}

QStringList ProjectActivator::pkexecArguments(const QString& helper, const QString& source, const QString& destination)
{
    return {QFileInfo(helper).absoluteFilePath(), QStringLiteral("--"), QFileInfo(source).absoluteFilePath(),
            withoutLinks(destination)};
}

QString ProjectActivator::withoutLinks(const QString& destination)
{
    // The nearest folder that exists, resolved, with the missing ones after it.
    QString missing = QFileInfo(destination).fileName();
    for (QString folder = QFileInfo(destination).absolutePath();; folder = QFileInfo(folder).absolutePath()) {
        const QString resolved = QFileInfo(folder).canonicalFilePath();
        if (!resolved.isEmpty())
            return QDir(resolved).filePath(missing);
        if (folder == QDir::rootPath())
            return QFileInfo(destination).absoluteFilePath();
        missing = QFileInfo(folder).fileName() + QLatin1Char('/') + missing;
    }
}

bool ProjectActivator::isFolderWritable(const QString& path)
{
    // The nearest existing folder decides whether the missing ones can be made.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        if (QFileInfo::exists(folder) || folder == QDir::rootPath())
            return false;
        folder = QFileInfo(folder).absolutePath();
    }
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool ProjectActivator::copyDirectly(const QString& source, const QString& destination)
{
    const std::optional<QByteArray> content = readSource(source);
    if (!content || !Xdg::PrivateFolder::make(QFileInfo(destination).absolutePath()))
        return false;
    // The copies hold the gateways' passwords: a new one is the user's alone.
    QString reason;
    if (!AtomicFileWriter::write(destination, *content, reason, AtomicFileWriter::PRIVATE_MODE)) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot write " << destination << ": " << reason;
        return false;
    }
    return true;
}

bool ProjectActivator::copyShared(const QString& source, const QString& destination)
{
    const std::optional<QByteArray> content = readSource(source);
    const QString folderPath = QFileInfo(destination).absolutePath();
    if (!content || !makeSharedFolder(folderPath)) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot make " << folderPath << " readable by all";
        return false;
    }
    const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    AtomicWrite::FileReplacer replacer(folder, encoded(QFileInfo(destination).fileName()));
    replacer.setCreateMode(SHARED_FILE_MODE);
    replacer.setFinish([](int fd) { return ::fchmod(fd, SHARED_FILE_MODE) == 0; });
    const bool replaced = replacer.replace(content->constData(), size_t(content->size()));
    const int error = errno;
    ::close(folder);
    if (!replaced)
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot write " << destination << ": " << qt_error_string(error);
    return replaced;
}

void ProjectActivator::setSystemRoot(const QString& root)
{
    m_folders = Activation::ActiveProjectFolders(encoded(root));
}

QString ProjectActivator::accountFolder() const
{
    return QFile::decodeName(m_folders.accountFolder(::getuid()).c_str());
}

bool ProjectActivator::isHelpersDestination(const QString& destination) const
{
    // The helper replaces a regular file only, never a link's target.
    const QFileInfo file(destination);
    return file.fileName() == QLatin1String(Activation::ActiveProjectFolders::FILE_NAME)
        && !file.isSymLink() && (!file.exists() || file.isFile())
        && m_folders.placeOf(encoded(file.absolutePath()), ::getuid())
        != Activation::ActiveProjectFolders::Place::Elsewhere;
}

bool ProjectActivator::isAdministratorsFolder(const QString& destination) const
{
    return m_folders.placeOf(encoded(QFileInfo(destination).absolutePath()), ::getuid())
        == Activation::ActiveProjectFolders::Place::Administrator;
}

QString ProjectActivator::administratorsFolderOthersMayChange() const
{
    // The way the helper walks: the folder as the administrator names it.
    Activation::FolderWalk walk(m_folders.administratorsNamedFolder());
    walk.setRootsAloneRequired(true);
    const int fd = walk.open();
    if (fd >= 0)
        ::close(fd);
    const bool refused = walk.stop() == Activation::FolderWalk::Stop::Link
        || walk.stop() == Activation::FolderWalk::Stop::OthersMayChange;
    return refused ? QFile::decodeName(walk.stoppedAt().c_str()) : QString();
}

ProjectActivator::Result ProjectActivator::copyPrivileged(const QString& source, const QString& destination)
{
    if (!isHelpersDestination(destination)) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": " << destination
                              << " is neither in the user's configuration folder nor in the administrator's";
        return Result::DestinationRefused;
    }
    if (isAdministratorsFolder(destination)) {
        m_refusedFolder = administratorsFolderOthersMayChange();
        if (!m_refusedFolder.isEmpty()) {
            Logger(Logger::Error) << Q_FUNC_INFO << ": " << m_refusedFolder
                                  << " may be changed by another account than root";
            return Result::FolderOthersMayChange;
        }
    }
    if (!QFileInfo(m_pkexecPath).isExecutable()) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": pkexec is not available at " << m_pkexecPath;
        return Result::NoPkexec;
    }
    const int code = m_runner(m_pkexecPath, pkexecArguments(m_helperPath, source, destination));
    if (code != 0 && !QFileInfo(m_pkexecPath).isExecutable()) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": pkexec is no longer available at " << m_pkexecPath;
        return Result::NoPkexec;
    }
    if (code == PKEXEC_DISMISSED) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": the authorisation was dismissed";
        return Result::Dismissed;
    }
    if (code == PKEXEC_FAILED) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": the authorisation failed (" << qint64(code) << ")";
        return Result::AuthorisationFailed;
    }
    if (code == HELPER_WRONG_DESTINATION) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": the helper refused the destination " << destination;
        return Result::DestinationRefused;
    }
    if (code != 0) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": the privileged copy failed (" << qint64(code) << ")";
        return Result::CopyFailed;
    }
    return Result::Activated;
}

ProjectActivator::Result ProjectActivator::activate(const QString& source, const QString& destination, const QUuid& id,
                                                    int version)
{
    Result result = Result::Activated;
    if (m_folderWritable(destination)) {
        const bool shared = isAdministratorsFolder(destination);
        if (!(shared ? copyShared(source, destination) : copyDirectly(source, destination)))
            result = Result::CopyFailed;
    } else {
        result = copyPrivileged(source, destination);
    }
    if (result != Result::Activated)
        return result;
    QUuid activeId;
    int activeVersion = -1;
    if (!Devices::Serialization::XmlSerializer::readIdVersion(destination, activeId, activeVersion) || activeId != id
        || activeVersion != version) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": the active project does not read back as the activated one";
        return Result::NotVerified;
    }
    return Result::Activated;
}

int ProjectActivator::runWaiting(const QString& program, const QStringList& arguments, QWidget* window)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    if (window)
        window->setEnabled(false);
    process.start(program, arguments);
    if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (window)
        window->setEnabled(true);
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace Corvane::Configurator
