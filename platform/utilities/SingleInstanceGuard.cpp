#include "utilities/SingleInstanceGuard.h"

#include "log/Logger.h"
#include "utilities/HandOverConnection.h"
#include "utilities/PathProvider.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Utilities {

namespace {

constexpr int HandOverTimeoutMs = 2000;
constexpr mode_t PrivateMode = 0700;

using Log::Logger;

QString s_userRuntimeFolderForTesting;

// The bytes an argument takes in the hand-over, its separator included.
qint64 encodedSize(const QString& argument)
{
    return argument.toUtf8().size() + 1;
}

// Why path is not a folder that only this user can enter (a real folder, not
// a symbolic link, of the effective user, mode 0700); empty when it is. With
// fixMode, a folder of the user open to others is closed to them first.
QString privateFolderProblem(const QString& path, bool fixMode)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (lstat(name.constData(), &status) != 0)
        return qt_error_string();
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a symbolic link");
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("not a folder");
    if (status.st_uid != geteuid())
        return QStringLiteral("owned by uid %1").arg(status.st_uid);
    if ((status.st_mode & 0777) == PrivateMode)
        return {};
    if (!fixMode)
        return QStringLiteral("mode %1 instead of 700").arg(status.st_mode & 0777, 3, 8, QLatin1Char('0'));
    if (chmod(name.constData(), PrivateMode) != 0)
        return qt_error_string();
    return privateFolderProblem(path, false);
}

// Makes path and its missing parents, each of mode 0700, and checks that it
// is a private folder. Folders are made only inside a folder of this user:
// never in another user's (a root shell that kept the user's home, say).
QString makePrivateFolder(const QString& path)
{
    QString existing = QDir::cleanPath(path);
    QStringList missing;
    struct stat status {};
    while (stat(QFile::encodeName(existing).constData(), &status) != 0) {
        const int error = errno;
        const QString parent = QFileInfo(existing).path();
        if (error != ENOENT || parent == existing)
            return qt_error_string(error);
        missing.prepend(existing);
        existing = parent;
    }
    if (!missing.isEmpty() && (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()))
        return QStringLiteral("%1 is not a folder of this user").arg(existing);
    for (const QString& folder : std::as_const(missing)) {
        if (mkdir(QFile::encodeName(folder).constData(), PrivateMode) != 0 && errno != EEXIST)
            return qt_error_string();
    }
    return privateFolderProblem(path, true);
}

QString fallbackFolder()
{
    return QDir(PathProvider::cachePath()).filePath(QStringLiteral("instances"));
}

// The folder of the sockets: the runtime folder when it is private to the
// user, else the private folder in the user's cache; empty when neither can
// be had. What was refused, and why, goes to warnings.
QString socketFolder(QStringList& warnings)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString problem = QDir::isAbsolutePath(runtime) ? privateFolderProblem(runtime, false)
                                                               : QStringLiteral("not an absolute path");
        if (problem.isEmpty())
            return runtime;
        warnings << QStringLiteral("the runtime folder %1 is not used: %2").arg(runtime, problem);
    }
    const QString fallback = fallbackFolder();
    const QString problem = makePrivateFolder(fallback);
    if (problem.isEmpty())
        return fallback;
    warnings << QStringLiteral("the folder %1 is not used: %2").arg(fallback, problem);
    return {};
}

// Every folder where an instance of this user may listen, own (the one this
// start listens in) first: a start made with another environment than the
// running instance's (su, cron, a remote shell) chose another folder. The
// others are looked in only when they are private to the user; none is made
// or changed.
QStringList lookupFolders(const QString& own)
{
    QStringList folders {QDir::cleanPath(own)};
    const QStringList others {qEnvironmentVariable("XDG_RUNTIME_DIR"), SingleInstanceGuard::userRuntimeFolder(),
                             fallbackFolder()};
    for (const QString& folder : others) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QString clean = QDir::cleanPath(folder);
        if (!folders.contains(clean) && privateFolderProblem(clean, false).isEmpty())
            folders.append(clean);
    }
    return folders;
}

// The effective uid of the process at the other end of socket.
std::optional<uid_t> peerUid(const QLocalSocket& socket)
{
    ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

QString uidText(std::optional<uid_t> uid)
{
    return uid ? QString::number(*uid) : QStringLiteral("unknown");
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& key, QObject* parent)
    : QObject(parent)
    , m_key(key)
{
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::socketPath(const QString& key)
{
    QStringList warnings;
    const QString folder = socketFolder(warnings);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(key + QStringLiteral(".instance"));
}

QString SingleInstanceGuard::userRuntimeFolder()
{
    if (!s_userRuntimeFolderForTesting.isEmpty())
        return s_userRuntimeFolderForTesting;
    return QStringLiteral("/run/user/%1").arg(geteuid());
}

void SingleInstanceGuard::setUserRuntimeFolderForTesting(const QString& folder)
{
    s_userRuntimeFolderForTesting = folder;
}

QString SingleInstanceGuard::socketPathIn(const QString& folder) const
{
    return QDir(folder).filePath(m_key + QStringLiteral(".instance"));
}

bool SingleInstanceGuard::start(const QStringList& arguments)
{
    if (m_server || m_running)
        return m_running;

    const QString folder = socketFolder(m_warnings);
    if (folder.isEmpty()) {
        // Anywhere else another user could take the socket and receive the
        // arguments, so this instance runs alone.
        m_warnings << QStringLiteral("no private folder for the socket of %1: running without single-instance protection")
                          .arg(m_key);
        return false;
    }
    const QStringList folders = lookupFolders(folder);

    // Serialises concurrent starts, so two of them never both listen: each
    // takes the lock of every folder it looks in, in one order for all.
    QStringList lockOrder = folders;
    lockOrder.sort();
    std::vector<std::unique_ptr<QLockFile>> locks;
    for (const QString& lockFolder : std::as_const(lockOrder)) {
        locks.push_back(std::make_unique<QLockFile>(socketPathIn(lockFolder) + QStringLiteral(".lock")));
        locks.back()->tryLock(HandOverTimeoutMs);
    }

    const HandOver result = handOverToFirstFound(folders, arguments);
    m_running = result != HandOver::NoInstance;
    if (!m_running)
        listen(socketPathIn(folders.first()));
    return m_running;
}

bool SingleInstanceGuard::isRunning() const
{
    return m_running;
}

bool SingleInstanceGuard::hasHandedOver() const
{
    return m_running && m_handOverFailure.isEmpty();
}

QString SingleInstanceGuard::handOverFailure() const
{
    return m_handOverFailure;
}

bool SingleInstanceGuard::isListening() const
{
    return m_server && m_server->isListening();
}

QStringList SingleInstanceGuard::warnings() const
{
    return m_warnings;
}

QStringList SingleInstanceGuard::withinHandOverLimit(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return arguments;
    // The program path always goes; then as many of the
    // last arguments as fit, since the last ones are those that count.
    qint64 size = encodedSize(arguments.first());
    qsizetype first = arguments.size();
    while (first > 1 && size + encodedSize(arguments.at(first - 1)) <= MAX_HAND_OVER_BYTES)
        size += encodedSize(arguments.at(--first));
    if (first == 1)
        return arguments;
    return QStringList { arguments.first() } + arguments.mid(first);
}

SingleInstanceGuard::HandOver SingleInstanceGuard::handOverToFirstFound(const QStringList& folders,
                                                                       const QStringList& arguments)
{
    for (const QString& folder : folders) {
        const HandOver result = handOver(socketPathIn(folder), arguments);
        if (result != HandOver::NoInstance)
            return result;
    }
    return HandOver::NoInstance;
}

SingleInstanceGuard::HandOver SingleInstanceGuard::handOver(const QString& path, const QStringList& arguments)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(HandOverTimeoutMs))
        return HandOver::NoInstance;
    const std::optional<uid_t> uid = peerUid(socket);
    if (uid != geteuid()) {
        m_warnings << QStringLiteral("the socket %1 is held by uid %2, not this user: the arguments are not handed over")
                          .arg(path, uidText(uid));
        socket.abort();
        return HandOver::NoInstance;
    }
    const QString failure = deliver(socket, arguments);
    if (failure.isEmpty())
        return HandOver::Complete;
    m_handOverFailure =
        QStringLiteral("the running instance at %1 did not receive this start's arguments: %2").arg(path, failure);
    socket.abort();
    return HandOver::Failed;
}

// Sends the arguments and waits, within the hand-over time-out, until the
// running instance has taken all of them and answered; empty when it did,
// else what went wrong.
QString SingleInstanceGuard::deliver(QLocalSocket& socket, const QStringList& arguments)
{
    const QStringList handedOver = withinHandOverLimit(arguments);
    if (handedOver.size() < arguments.size())
        m_warnings << QStringLiteral("the arguments exceed the hand-over limit of %1 bytes: the first %2 of them are dropped")
                          .arg(MAX_HAND_OVER_BYTES)
                          .arg(arguments.size() - handedOver.size());
    const QDeadlineTimer deadline(m_handOverTimeout);
    const QByteArray message = HandOverConnection::encode(handedOver);
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return QStringLiteral("it took %1 of %2 bytes within %3 ms (%4)")
                .arg(message.size() - socket.bytesToWrite())
                .arg(message.size())
                .arg(m_handOverTimeout.count())
                .arg(socket.errorString());
    }
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return QStringLiteral("it did not take all %1 bytes within %2 ms (%3)")
                .arg(message.size())
                .arg(m_handOverTimeout.count())
                .arg(socket.errorString());
    }
    char answer = 0;
    socket.getChar(&answer);
    if (answer == HandOverConnection::TAKEN && !confirm(socket))
        return QStringLiteral("it took all %1 bytes but this start could not confirm them (%2)")
            .arg(message.size())
            .arg(socket.errorString());
    if (answer != HandOverConnection::TAKEN && answer != HandOverConnection::RECEIVED_BY_EARLIER_VERSION)
        return QStringLiteral("it answered with an unknown byte");
    socket.disconnectFromServer();
    return {};
}

// The instance acts on the arguments once it reads the confirmation: from
// then on the hand-over counts as complete. A start that has given up never
// sends it, and its arguments are dropped.
bool SingleInstanceGuard::confirm(QLocalSocket& socket)
{
    socket.write(&HandOverConnection::CONFIRMED, 1);
    return socket.flush() && socket.bytesToWrite() == 0;
}

bool SingleInstanceGuard::listen(const QString& path)
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    if (m_server->listen(path))
        return true;
    // No instance of this user answered on the socket: it was left behind by
    // one that ended without closing it, or taken by another user.
    QLocalServer::removeServer(path);
    if (m_server->listen(path))
        return true;
    m_warnings << QStringLiteral("cannot listen on %1: %2").arg(path, m_server->errorString());
    return false;
}

void SingleInstanceGuard::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        const std::optional<uid_t> uid = peerUid(*socket);
        if (uid != geteuid()) {
            Logger(Logger::Warning) << Q_FUNC_INFO << " refused a connection from uid " << uidText(uid)
                                    << ": only this user's later starts hand over";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new HandOverConnection(socket, this);
        connect(connection, &HandOverConnection::argumentsConfirmed, this, &SingleInstanceGuard::argumentsReceived);
    }
}

} // namespace Corvane::Utilities
