/*
 * Puts a written project in place as the active project. It reads the source, picks a direct copy
 * (private to the user, or readable by all in the administrator's folder) or a pkexec-run helper,
 * then checks that the file in place reads back with the project's id and version. Before any
 * copy, and before anyone is asked for a password, the refusal checks run: the administrator's
 * folder must be reachable, the destination must be one the helper accepts, the way to the
 * administrator's folder must be root's alone, and pkexec must be present. Each check records what
 * the user is told in members read after the Result (m_refusedFolder, m_obstacle, m_copyFailure,
 * m_unreachableFolder). refusal() runs these checks without writing, and activate() repeats them.
 */
#include "app/ProjectActivator.h"

#include "activation/FolderWalk.h"
#include "atomicwrite/FileReplacer.h"
#include "devices/serialization/AtomicFileWriter.h"
#include "devices/serialization/XmlSerializer.h"
#include "filefailure/WriteFailure.h"
#include "log/Logger.h"
#include "utilities/AdministratorsFolderReach.h"
#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Configurator {

using Devices::Serialization::AtomicFileWriter;
using Log::Logger;

namespace {

// pkexec's exit code when the user dismissed or refused the authorisation; mapped to
// Result::Dismissed.
constexpr int PKEXEC_DISMISSED = 126;
// pkexec's answer when it could not authorise (a wrong password, no agent)
// or could not run the program.
constexpr int PKEXEC_FAILED = 127;
// The helper's answer to a destination outside the active project's folders.
constexpr int HELPER_WRONG_DESTINATION = 5;
// The administrator's copy, which every account's programs read.
constexpr mode_t SHARED_FILE_MODE = 0644;
// Mode given to every folder made for the administrator's copy, before any group write taken from
// the parent is added.
constexpr mode_t SHARED_FOLDER_MODE = 0755;
// Read and search bits for owner, group and others; makeSharedFolder adds those missing to a
// folder the user owns.
constexpr mode_t READ_AND_SEARCH_BY_ALL = 0555;

// The path in the local file-name encoding, the form that ActiveProjectFolders and FileReplacer
// take.
std::string encoded(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Reads all of source; on failure logs, fills reason (if given) with the native path and Qt's
// error text, and returns nullopt so that nothing is written.
std::optional<QByteArray> readSource(const QString& source, QString* reason)
{
    QFile input(source);
    QByteArray content;
    if (input.open(QIODevice::ReadOnly))
        content = input.readAll();
    // A failed open and a read that failed after opening both end here; the file's error string
    // names the cause either way.
    if (!input.isOpen() || input.error() != QFileDevice::NoError) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot read " << source << ": " << input.errorString();
        if (reason)
            *reason = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(source), input.errorString());
        return std::nullopt;
    }
    return content;
}

// Fills reason only when the caller asked for one.
void tell(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

// Makes the missing folder path in parent readable by all. Where parent
// gives its group write (an office's group folder, root:office 2775), the
// folder keeps that group, its write right and the set-group-ID bit, so that
// every member may replace the project in it later.
bool makeSharedFolderIn(const QByteArray& path, const struct stat& parent)
{
    // The folder is first made the owner's alone; the chmod below then sets the exact mode
    // whatever the umask is. An existing folder, for instance one made meanwhile, is accepted.
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    mode_t mode = SHARED_FOLDER_MODE;
    // When chown fails, the folder stays 0755 without the group bits. Example: a parent
    // root:office 2775 gives 0755 | 020 | 02000 = 02775.
    if ((parent.st_mode & S_IWGRP) != 0 && ::chown(path.constData(), uid_t(-1), parent.st_gid) == 0)
        mode |= S_IWGRP | (parent.st_mode & S_ISGID);
    return ::chmod(path.constData(), mode) == 0;
}

// Makes folder and its missing parents readable by all; a folder of the
// user's that others may not read or search becomes so.
bool makeSharedFolder(const QString& folder)
{
    // The missing folders, nearest the root first.
    QStringList missing;
    // Walks up from folder to the nearest existing folder. For /srv/c/p with only /srv present,
    // missing becomes [/srv/c, /srv/c/p].
    for (QString existing = folder; !QFileInfo(existing).isDir(); existing = QFileInfo(existing).absolutePath()) {
        // A file or dangling link standing where a folder is needed, or a root that is no folder,
        // cannot be built on.
        if (QFileInfo::exists(existing) || QFileInfo(existing).isSymLink() || existing == QDir::rootPath())
            return false;
        missing.prepend(existing);
    }
    // Parents are made before children, so each stat below sees the folder just made.
    for (const QString& made : std::as_const(missing)) {
        struct stat parent {};
        if (::stat(QFile::encodeName(QFileInfo(made).absolutePath()).constData(), &parent) != 0
            || !makeSharedFolderIn(QFile::encodeName(made), parent))
            return false;
    }
    struct stat status {};
    const QByteArray path = QFile::encodeName(folder);
    if (::stat(path.constData(), &status) != 0)
        return false;
    // Keeps the permission, set-ID and sticky bits.
    const mode_t mode = status.st_mode & 07777;
    // Only a folder this effective user owns is opened up; for example 0700 becomes 0755. Another
    // owner's folder is left as it is, and outOfOthersReach() reports it later.
    if (status.st_uid == ::geteuid() && (mode & READ_AND_SEARCH_BY_ALL) != READ_AND_SEARCH_BY_ALL)
        return ::chmod(path.constData(), mode | READ_AND_SEARCH_BY_ALL) == 0;
    return true;
}

} // namespace

// The default runner passes no window, so nothing is disabled; setRunner() replaces it. The
// default writability check is isFolderWritable().
ProjectActivator::ProjectActivator()
    : m_runner([](const QString& program, const QStringList& arguments) { return runWaiting(program, arguments, nullptr); })
    , m_pkexecPath(QStringLiteral("/usr/bin/pkexec"))
    , m_helperPath(defaultHelperPath())
    , m_folderWritable(isFolderWritable)
{
}

QString ProjectActivator::defaultHelperPath()
{
    // The path from the environment is only cleaned; the runner's exit code tells whether it
    // exists.
    if (qEnvironmentVariableIsSet("CORVANE_ACTIVATE_HELPER"))
        return QDir::cleanPath(qEnvironmentVariable("CORVANE_ACTIVATE_HELPER"));
    return Utilities::PathProvider::helpersPath() + QStringLiteral("/corvane-activate-project");
}

QStringList ProjectActivator::pkexecArguments(const QString& helper, const QString& source, const QString& destination)
{
    // Absolute paths keep the arguments from depending on this process's working directory.
    return {QFileInfo(helper).absoluteFilePath(), QStringLiteral("--"), QFileInfo(source).absoluteFilePath(),
            withoutLinks(destination)};
}

QString ProjectActivator::withoutLinks(const QString& destination)
{
    // The nearest folder that exists, resolved, with the missing ones after it.
    QString missing = QFileInfo(destination).fileName();
    // Example: for /home/u/.config/c/p.xml, where c is missing and /home links to /data/home,
    // missing grows to "c/p.xml" and the result is /data/home/u/.config/c/p.xml.
    for (QString folder = QFileInfo(destination).absolutePath();; folder = QFileInfo(folder).absolutePath()) {
        // canonicalFilePath() is empty for a folder that does not exist, which moves the walk one
        // level up.
        const QString resolved = QFileInfo(folder).canonicalFilePath();
        if (!resolved.isEmpty())
            return QDir(resolved).filePath(missing);
        // When nothing on the way resolves, the absolute path is returned unresolved.
        if (folder == QDir::rootPath())
            return QFileInfo(destination).absoluteFilePath();
        missing = QFileInfo(folder).fileName() + QLatin1Char('/') + missing;
    }
}

bool ProjectActivator::isFolderWritable(const QString& path)
{
    // The nearest existing folder decides whether the missing ones can be made.
    QString folder = QFileInfo(path).absolutePath();
    // A non-folder on the way means the missing folders can never be made there.
    while (!QFileInfo(folder).isDir()) {
        if (QFileInfo::exists(folder) || folder == QDir::rootPath())
            return false;
        folder = QFileInfo(folder).absolutePath();
    }
    // access() checks with the real user and group IDs; search is needed as well as write to
    // create an entry.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool ProjectActivator::copyDirectly(const QString& source, const QString& destination, QString* reason)
{
    const std::optional<QByteArray> content = readSource(source, reason);
    if (!content)
        return false;
    const QString folder = QFileInfo(destination).absolutePath();
    // Failure text is built from the errno that the failed make left.
    if (!Xdg::PrivateFolder::make(folder)) {
        tell(reason, FileFailure::WriteFailure(errno, folder).cause());
        return false;
    }
    // The copies hold the gateways' passwords: a new one is the user's alone.
    QString failure;
    // A replaced file keeps its mode, as the header states; only a new one gets PRIVATE_MODE.
    if (!AtomicFileWriter::write(destination, *content, failure, AtomicFileWriter::PRIVATE_MODE)) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot write " << destination << ": " << failure;
        tell(reason, failure);
        return false;
    }
    return true;
}

bool ProjectActivator::copyShared(const QString& source, const QString& destination, QString* reason)
{
    const std::optional<QByteArray> content = readSource(source, reason);
    if (!content)
        return false;
    const QString folderPath = QFileInfo(destination).absolutePath();
    if (!makeSharedFolder(folderPath)) {
        tell(reason, FileFailure::WriteFailure(errno, folderPath).cause());
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot make " << folderPath << " readable by all";
        return false;
    }
    // The file is replaced relative to this descriptor, so the folder checked and made above is
    // the one written. O_DIRECTORY refuses a non-folder, and O_CLOEXEC keeps programs started
    // later from inheriting the descriptor.
    const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        tell(reason, FileFailure::WriteFailure(errno, folderPath).cause());
        return false;
    }
    AtomicWrite::FileReplacer replacer(folder, encoded(QFileInfo(destination).fileName()));
    replacer.setCreateMode(SHARED_FILE_MODE);
    // Runs on the written file, so a replaced project also ends up 0644, whatever its mode or the
    // umask was.
    replacer.setFinish([](int fd) { return ::fchmod(fd, SHARED_FILE_MODE) == 0; });
    const bool replaced = replacer.replace(content->constData(), size_t(content->size()));
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    ::close(folder);
    if (!replaced) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": cannot write " << destination << ": " << qt_error_string(error);
        tell(reason, FileFailure::WriteFailure(error, folderPath).cause());
    }
    return replaced;
}

void ProjectActivator::setSystemRoot(const QString& root)
{
    // Replaces the folder lookup as a whole; later checks and accountFolder() use the new root.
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
    // The destination must have the helper's file name, must not be a link, must be a regular file
    // if it exists, and must lie in the account's or the administrator's place.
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

ProjectActivator::Result ProjectActivator::administratorsWayRefusal()
{
    // The way the helper walks: the folder as the administrator names it.
    Activation::FolderWalk walk(m_folders.administratorsNamedFolder());
    // The same rule the helper applies: the walk stops at a folder or link that others than root
    // may change.
    walk.setRootsAloneRequired(true);
    // The folder is opened only to walk the way; the descriptor is not kept.
    const int fd = walk.open();
    if (fd >= 0)
        ::close(fd);
    m_refusedFolder = QFile::decodeName(walk.stoppedAt().c_str());
    m_refusedLinkTarget = QFile::decodeName(walk.linkTarget().c_str());
    switch (walk.stop()) {
    case Activation::FolderWalk::Stop::OthersLink:
        Logger(Logger::Error) << Q_FUNC_INFO << ": " << m_refusedFolder << " is a link to " << m_refusedLinkTarget
                              << " that another account than root owns";
        return Result::LinkOthersOwn;
    // A plain link and a folder others may change are both told as FolderOthersMayChange;
    // privilegedRefusal() then checks whether the way is one the user shares and may write.
    case Activation::FolderWalk::Stop::Link:
    case Activation::FolderWalk::Stop::OthersMayChange:
        Logger(Logger::Error) << Q_FUNC_INFO << ": " << m_refusedFolder
                              << " may be changed by another account than root";
        return Result::FolderOthersMayChange;
    default:
        // Nothing refused, so no stale folder is reported later.
        m_refusedFolder.clear();
        return Result::Activated;
    }
}

QString ProjectActivator::outOfOthersReach(const QString& destination) const
{
    // Others reach the folder as named, through its links, and where it lies.
    const QString named = QFile::decodeName(m_folders.administratorsNamedFolder().c_str());
    const QString lying = QFileInfo(QFileInfo(destination).absolutePath()).canonicalFilePath();
    // The named folder is checked through its links, then the resolved folder where it lies.
    // Example: for /srv/corvane with /srv 0750, /srv is returned.
    for (const QString& folder : {named, lying}) {
        QString path;
        for (const QString& name : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += QLatin1Char('/') + name;
            struct stat status {};
            // stat() follows links; a component that cannot be stated is skipped rather than
            // reported.
            if (::stat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IXOTH) == 0)
                return path;
        }
    }
    struct stat project {};
    if (::stat(QFile::encodeName(destination).constData(), &project) == 0 && (project.st_mode & S_IROTH) == 0)
        return destination;
    return {};
}

QString ProjectActivator::administratorsNamedFolder() const
{
    return QFile::decodeName(m_folders.administratorsNamedFolder().c_str());
}

bool ProjectActivator::isAdministratorsFolderOutOfReach()
{
    // m_obstacle is set on every call, cleared when CORVANE_CONFIG_DIR replaces the folder; an
    // empty obstacle folder means reachable.
    m_obstacle = Utilities::AdministratorsFolderReach::isReplacedByConfigDir()
        ? Activation::ActiveProjectFolders::Obstacle()
        : m_folders.administratorsFolderObstacle();
    if (m_obstacle.folder.empty())
        return false;
    Logger(Logger::Error) << Q_FUNC_INFO << ": " << administratorsNamedFolder() << " cannot be reached: "
                          << QFile::decodeName(Activation::ActiveProjectFolders::whyUnreachable(m_obstacle).c_str());
    return true;
}

ProjectActivator::Result ProjectActivator::refusal(const QString& destination)
{
    // Same order as activate(), so what is told beforehand is what activating would meet, and
    // nothing is written.
    if (isAdministratorsFolderOutOfReach())
        return Result::AdministratorsFolderUnreachable;
    return m_folderWritable(destination) ? Result::Activated : privilegedRefusal(destination);
}

ProjectActivator::Result ProjectActivator::sharedWayRefusal(const QString& destination)
{
    // Root may write every folder: only another account shares the way.
    if (::geteuid() == 0 || ::access(QFile::encodeName(m_refusedFolder).constData(), W_OK | X_OK) != 0)
        return Result::FolderOthersMayChange;
    // The nearest folder that exists is the one the write needs.
    QString folder = QFileInfo(destination).absolutePath();
    // Stops at the root, whose stat then decides.
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return Result::FolderOthersMayChange;
    const passwd* owner = ::getpwuid(status.st_uid);
    m_refusedFolder = folder;
    // Without a password entry the owner is shown by number.
    m_refusedFolderOwner = owner ? QFile::decodeName(owner->pw_name) : QString::number(status.st_uid);
    // Four octal digits: 0755 gives "0755" and 02775 gives "2775".
    m_refusedFolderMode = QStringLiteral("%1").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    Logger(Logger::Error) << Q_FUNC_INFO << ": the user may not write " << folder << " (owner "
                          << m_refusedFolderOwner << ", mode " << m_refusedFolderMode << ")";
    return Result::FolderNotWritable;
}

ProjectActivator::Result ProjectActivator::privilegedRefusal(const QString& destination)
{
    // Checked first so that a destination the helper would refuse never leads to a password
    // prompt.
    if (!isHelpersDestination(destination)) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": " << destination
                              << " is neither in the user's configuration folder nor in the administrator's";
        return Result::DestinationRefused;
    }
    if (isAdministratorsFolder(destination)) {
        const Result wayRefused = administratorsWayRefusal();
        if (wayRefused == Result::FolderOthersMayChange)
            return sharedWayRefusal(destination);
        if (wayRefused != Result::Activated)
            return wayRefused;
    }
    if (!QFileInfo(m_pkexecPath).isExecutable()) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": pkexec is not available at " << m_pkexecPath;
        return Result::NoPkexec;
    }
    return Result::Activated;
}

ProjectActivator::Result ProjectActivator::copyPrivileged(const QString& source, const QString& destination)
{
    // Re-checked here because activate() may be called without refusal() first.
    if (const Result refused = privilegedRefusal(destination); refused != Result::Activated)
        return refused;
    const int code = m_runner(m_pkexecPath, pkexecArguments(m_helperPath, source, destination));
    // A failing exit while pkexec is gone is told as NoPkexec before the code itself is
    // interpreted; the runner's -1 otherwise ends as CopyFailed.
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
    // Refused first, whatever the destination, so a project is not placed elsewhere while the
    // administrator's folder is unreachable.
    if (isAdministratorsFolderOutOfReach())
        return Result::AdministratorsFolderUnreachable;
    Result result = Result::Activated;
    // Cleared so that a privileged copy or a success leaves no earlier failure text behind.
    m_copyFailure.clear();
    if (m_folderWritable(destination)) {
        const bool shared = isAdministratorsFolder(destination);
        // The administrator's folder gets the copy readable by all; any other writable folder gets
        // the user's private copy.
        if (!(shared ? copyShared(source, destination, &m_copyFailure)
                     : copyDirectly(source, destination, &m_copyFailure)))
            result = Result::CopyFailed;
    } else {
        result = copyPrivileged(source, destination);
    }
    if (result != Result::Activated)
        return result;
    QUuid activeId;
    int activeVersion = -1;
    // The file is read back from the destination itself, so a copy that put a different project in
    // place is caught.
    if (!Devices::Serialization::XmlSerializer::readIdVersion(destination, activeId, activeVersion) || activeId != id
        || activeVersion != version) {
        Logger(Logger::Error) << Q_FUNC_INFO << ": the active project does not read back as the activated one";
        return Result::NotVerified;
    }
    // Every account's programs read the administrator's folder; one they
    // cannot reach leaves them on their own active projects.
    m_unreachableFolder = isAdministratorsFolder(destination) ? outOfOthersReach(destination) : QString();
    if (!m_unreachableFolder.isEmpty()) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": other accounts cannot reach " << m_unreachableFolder;
        return Result::ActivatedOutOfOthersReach;
    }
    return Result::Activated;
}

// Runs program in a nested loop that ignores user input, so the caller waits without the window
// taking clicks. The process's output goes to this program's own channels.
int ProjectActivator::runWaiting(const QString& program, const QStringList& arguments, QWidget* window)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failed start ends the loop here; after other errors, such as a crash, finished still
    // follows.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    if (window)
        window->setEnabled(false);
    process.start(program, arguments);
    // The loop is entered only when a signal can still end it; a start that has already failed
    // skips the wait.
    if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (window)
        window->setEnabled(true);
    // A failed start or a crash gives -1, as Runner requires; otherwise the helper's or pkexec's
    // exit code is returned.
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace Corvane::Configurator
