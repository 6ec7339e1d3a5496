#include "utilities/SingleInstanceGuard.h"

#include "LogCapture.h"
#include "TestChild.h"
#include "utilities/HandOverConnection.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using Corvane::Utilities::HandOverConnection;
using Corvane::Utilities::SingleInstanceGuard;

namespace {

// The user "nobody": another user than the one running the tests (root).
constexpr uid_t OtherUser = 65534;

enum class RuntimeFolder { Private, Unset, Missing, OpenToOthers, OtherUsers };
// Where a start finds its runtime folder: the session's, none (su, cron), or
// one of its own (a remote shell).
enum class Session { Runtime, NoRuntime, OtherRuntime };
enum class CacheFolder { Private, OpenToOthers, OtherUsers, SymbolicLink, File, InOtherUsersCache };

// Set in a child process of the test that plays the running instance: the
// key and the runtime folder, on two lines.
constexpr char INSTANCE_VARIABLE[] = "CORVANE_TEST_RUNNING_INSTANCE";

// Short, like the programs' keys: a socket's path has at most 107 bytes.
QString uniqueKey()
{
    return QStringLiteral("T.") + QUuid::createUuid().toString(QUuid::Id128);
}

bool isRoot()
{
    return geteuid() == 0;
}

// Whether path is a real folder of this user that no one else may enter.
bool isPrivateFolder(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

bool setOwner(const QString& path, uid_t owner)
{
    return lchown(QFile::encodeName(path).constData(), owner, gid_t(-1)) == 0;
}

sockaddr_un socketAddress(const QByteArray& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    return address;
}

// Runs body in a child process of another user, which still reaches the
// test's private folders (its file-system uid stays root's), as a process of
// another user reaches a socket in a shared folder. The peer credentials of
// its sockets show the other user. The child writes one byte to ready when
// body calls it; returns the child's id.
pid_t runAsOtherUser(const std::function<int(int ready)>& body, int ready)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    // A child left waiting for a peer that never comes ends on its own.
    alarm(30);
    if (setresuid(uid_t(-1), OtherUser, uid_t(-1)) != 0)
        _exit(100);
    setfsuid(0);
    if (geteuid() != OtherUser || setfsuid(uid_t(-1)) != 0)
        _exit(101);
    _exit(body(ready));
}

int exitCode(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Listens at path, takes one connection and reads it to its end; exits with
// 1 when anything arrived, 0 when nothing did.
int listenForOneConnection(const QByteArray& path, int ready)
{
    const sockaddr_un address = socketAddress(path);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(server, 1) != 0)
        return 102;
    if (write(ready, "r", 1) != 1)
        return 103;
    const int connection = accept(server, nullptr, nullptr);
    char buffer[4096];
    ssize_t total = 0;
    for (ssize_t n; (n = read(connection, buffer, sizeof(buffer))) > 0;)
        total += n;
    return total > 0 ? 1 : 0;
}

// Connects to path, sends bytes and waits until the other end closes.
int sendAndWaitForClose(const QByteArray& path, const QByteArray& bytes)
{
    const sockaddr_un address = socketAddress(path);
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return 102;
    if (write(client, bytes.constData(), size_t(bytes.size())) != bytes.size())
        return 103;
    char buffer[64];
    while (read(client, buffer, sizeof(buffer)) > 0) {
    }
    return 0;
}

// A whole hand-over as a later start sends it: its length, then the
// arguments separated by NUL characters.
QByteArray handOverBytes(const QStringList& arguments)
{
    const QByteArray text = arguments.join(QChar(0)).toUtf8();
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << quint32(text.size());
    return bytes + text;
}

// Arguments of a later start that take up nearly the whole hand-over limit:
// far more than a local socket holds before the other end reads.
QStringList nearlyOneMebibyteOfArguments()
{
    QStringList arguments{"prog"};
    const QString filler(1000, QLatin1Char('x'));
    while (handOverBytes(arguments + QStringList{filler}).size() < SingleInstanceGuard::MAX_HAND_OVER_BYTES - 2000)
        arguments.append(filler);
    arguments.append("/home/u/house.vtprj");
    return arguments;
}

// What a later start found.
struct LaterStartResult
{
    bool running = false;
    bool handedOver = false;
    bool listening = false;
    QStringList warnings;
};

// Starts a guard for key in a thread of its own, as a later start runs in a
// process of its own, while this thread's event loop lets the running
// instance take the hand-over.
LaterStartResult startLater(const QString& key, const QStringList& arguments)
{
    LaterStartResult result;
    std::atomic<bool> done = false;
    std::thread later([&] {
        SingleInstanceGuard guard(key);
        result.running = guard.start(arguments);
        result.handedOver = guard.hasHandedOver();
        result.listening = guard.isListening();
        result.warnings = guard.warnings();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    later.join();
    return result;
}

// Reads one whole hand-over from socket, however long the other end takes.
QStringList readHandOver(QLocalSocket& socket)
{
    while (socket.bytesAvailable() < 4 && socket.waitForReadyRead(10000)) {
    }
    quint32 length = 0;
    QDataStream(socket.read(4)) >> length;
    while (socket.bytesAvailable() < qint64(length) && socket.waitForReadyRead(10000)) {
    }
    return QString::fromUtf8(socket.read(length)).split(QChar(0));
}

// The state letter of a process ('T' when stopped), from /proc.
char processState(pid_t process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line.at(end + 2) : '?';
}

// In a child process: the running instance for the parent test. It says
// "listening" on its standard output once it listens, then "received" and
// the arguments joined by '|' for each hand-over it acts on, and ends after
// one that holds "last".
void runInstanceForTheParent()
{
    const QStringList keyAndFolder = qEnvironmentVariable(INSTANCE_VARIABLE).split(u'\n');
    QCOMPARE(keyAndFolder.size(), 2);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(keyAndFolder.at(1)));
    SingleInstanceGuard instance(keyAndFolder.at(0));
    QVERIFY(!instance.start({"prog"}));
    QEventLoop loop;
    QObject::connect(&instance, &SingleInstanceGuard::argumentsReceived, &loop, [&loop](const QStringList& arguments) {
        std::printf("received %s\n", qPrintable(arguments.join(u'|')));
        std::fflush(stdout);
        if (arguments.contains("last"))
            loop.quit();
    });
    std::printf("listening\n");
    std::fflush(stdout);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

// The lines of output that start with prefix.
QStringList linesStartingWith(const QByteArray& output, const QString& prefix)
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(output).split(u'\n')) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

} // namespace

class tst_SingleInstanceGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstStartListens();
    void secondStartHandsOverArguments();
    void keysAreSeparate();
    void staleSocketIsReplaced();
    void socketFolder_data();
    void socketFolder();
    void cacheFolder_data();
    void cacheFolder();
    void listenerOfAnotherUserGetsNoArguments();
    void clientOfAnotherUserIsIgnored();
    void longArgumentListsKeepTheirEnd_data();
    void longArgumentListsKeepTheirEnd();
    void oversizedHandOverIsRefusedWithALogLine();
    void handOverWaitsForABusyInstance_data();
    void handOverWaitsForABusyInstance();
    void handOverToAnInstanceThatNeverReadsFails();
    void truncatedHandOverIsIgnored();
    void handOverIsActedOnOnlyOnceConfirmed_data();
    void handOverIsActedOnOnlyOnceConfirmed();
    void stoppedInstanceDropsTheHandOverOfAStartThatGaveUp();
    void laterStartFindsTheRunningInstance_data();
    void laterStartFindsTheRunningInstance();
    void foldersOpenToOthersAreNotLookedIn();

private:
    QString runtimePath() const { return m_home->filePath("runtime"); }
    QString cachePath() const { return m_home->filePath("cache"); }
    QString fallbackPath() const { return cachePath() + "/corvane/instances"; }
    QString userRuntimePath() const { return m_home->filePath("user-runtime"); }
    QString makePrivateFolder(const QString& name) const;
    void setSession(Session session) const;

    std::unique_ptr<QTemporaryDir> m_home;
};

// Every test gets a runtime folder of its own, private to the user, and a
// cache folder that does not exist yet.
void tst_SingleInstanceGuard::init()
{
    m_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sig-XXXXXX"));
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkdir(runtimePath()));
    QVERIFY(QFile::setPermissions(runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cachePath()));
    // The user's standard runtime folder stands here; missing unless a test
    // makes it.
    SingleInstanceGuard::setUserRuntimeFolderForTesting(userRuntimePath());
}

QString tst_SingleInstanceGuard::makePrivateFolder(const QString& name) const
{
    const QString path = m_home->filePath(name);
    if (!QDir().mkdir(path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return path;
}

void tst_SingleInstanceGuard::setSession(Session session) const
{
    switch (session) {
    case Session::Runtime:
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath()));
        break;
    case Session::NoRuntime:
        qunsetenv("XDG_RUNTIME_DIR");
        break;
    case Session::OtherRuntime:
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home->filePath("other-runtime")));
        break;
    }
}

void tst_SingleInstanceGuard::firstStartListens()
{
    SingleInstanceGuard first(uniqueKey());
    QVERIFY(!first.start({"prog"}));
    QVERIFY(!first.isRunning());
    QVERIFY(first.isListening());
}

void tst_SingleInstanceGuard::secondStartHandsOverArguments()
{
    const QString key = uniqueKey();
    SingleInstanceGuard first(key);
    QVERIFY(!first.start({"prog"}));
    QSignalSpy received(&first, &SingleInstanceGuard::argumentsReceived);

    const QStringList arguments{"prog", "/locale", "it_IT", "/home/u/My Project.vtprj", QString::fromUtf8("√ü")};
    const LaterStartResult second = startLater(key, arguments);
    QVERIFY(second.running);
    QVERIFY(second.handedOver);
    QVERIFY(!second.listening);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), arguments);

    QVERIFY(startLater(key, {"prog", "again"}).handedOver);
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(1).at(0).toStringList(), (QStringList{"prog", "again"}));
}

void tst_SingleInstanceGuard::keysAreSeparate()
{
    SingleInstanceGuard first(uniqueKey());
    SingleInstanceGuard other(uniqueKey());
    QVERIFY(!first.start({"a"}));
    QVERIFY(!other.start({"b"}));
    QVERIFY(other.isListening());
}

void tst_SingleInstanceGuard::staleSocketIsReplaced()
{
    const QString key = uniqueKey();
    // A socket file left behind by an instance that crashed.
    QFile stale(SingleInstanceGuard::socketPath(key));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    SingleInstanceGuard guard(key);
    QVERIFY(!guard.start({"prog"}));
    QVERIFY(guard.isListening());
}

// The socket goes in the runtime folder only when it is a real folder of the
// user that no one else may enter; otherwise in a private folder of the
// user's cache.
void tst_SingleInstanceGuard::socketFolder_data()
{
    QTest::addColumn<RuntimeFolder>("runtime");
    QTest::addColumn<bool>("inRuntimeFolder");
    QTest::newRow("runtime folder private to the user") << RuntimeFolder::Private << true;
    QTest::newRow("no runtime folder") << RuntimeFolder::Unset << false;
    QTest::newRow("runtime folder named but missing") << RuntimeFolder::Missing << false;
    QTest::newRow("runtime folder open to others") << RuntimeFolder::OpenToOthers << false;
    QTest::newRow("runtime folder of another user") << RuntimeFolder::OtherUsers << false;
}

void tst_SingleInstanceGuard::socketFolder()
{
    QFETCH(RuntimeFolder, runtime);
    QFETCH(bool, inRuntimeFolder);
    switch (runtime) {
    case RuntimeFolder::Private:
        break;
    case RuntimeFolder::Unset:
        qunsetenv("XDG_RUNTIME_DIR");
        break;
    case RuntimeFolder::Missing:
        QVERIFY(QDir(runtimePath()).removeRecursively());
        break;
    case RuntimeFolder::OpenToOthers:
        QVERIFY(QFile::setPermissions(runtimePath(), QFile::permissions(runtimePath()) | QFile::ReadOther
                                                         | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        break;
    case RuntimeFolder::OtherUsers:
        if (!isRoot())
            QSKIP("giving a folder to another user takes root");
        QVERIFY(setOwner(runtimePath(), OtherUser));
        break;
    }

    const QString key = uniqueKey();
    SingleInstanceGuard guard(key);
    QVERIFY(!guard.start({"prog"}));
    QVERIFY(guard.isListening());
    const QFileInfo socket(SingleInstanceGuard::socketPath(key));
    QCOMPARE(socket.absolutePath(), inRuntimeFolder ? runtimePath() : fallbackPath());
    QVERIFY(socket.exists());
    QVERIFY(isPrivateFolder(socket.absolutePath()));
    if (runtime == RuntimeFolder::OpenToOthers)
        QVERIFY(QFile::permissions(runtimePath()) & QFile::ReadOther);
    // A runtime folder named but refused is worth a warning.
    QCOMPARE(guard.warnings().isEmpty(), runtime == RuntimeFolder::Private || runtime == RuntimeFolder::Unset);
}

// The private folder in the user's cache, as it may be found: used when it
// is (or can be made) private to the user, refused otherwise. Without a safe
// folder the program neither hands its arguments over nor listens.
void tst_SingleInstanceGuard::cacheFolder_data()
{
    QTest::addColumn<CacheFolder>("cache");
    QTest::addColumn<bool>("usable");
    QTest::newRow("private") << CacheFolder::Private << true;
    QTest::newRow("of the user, open to others") << CacheFolder::OpenToOthers << true;
    QTest::newRow("made first by another user") << CacheFolder::OtherUsers << false;
    QTest::newRow("symbolic link to a private folder") << CacheFolder::SymbolicLink << false;
    QTest::newRow("a file") << CacheFolder::File << false;
    QTest::newRow("missing, in a cache folder of another user") << CacheFolder::InOtherUsersCache << false;
}

void tst_SingleInstanceGuard::cacheFolder()
{
    QFETCH(CacheFolder, cache);
    QFETCH(bool, usable);
    qunsetenv("XDG_RUNTIME_DIR");
    const QString elsewhere = m_home->filePath("elsewhere");
    QVERIFY(QDir().mkpath(QFileInfo(fallbackPath()).absolutePath()));
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    switch (cache) {
    case CacheFolder::Private:
        QVERIFY(QDir().mkdir(fallbackPath()));
        QVERIFY(QFile::setPermissions(fallbackPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        break;
    case CacheFolder::OpenToOthers:
        QVERIFY(QDir().mkdir(fallbackPath()));
        QVERIFY(QFile::setPermissions(fallbackPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        break;
    case CacheFolder::OtherUsers:
        if (!isRoot())
            QSKIP("giving a folder to another user takes root");
        QVERIFY(QDir().mkdir(fallbackPath()));
        QVERIFY(QFile::setPermissions(fallbackPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(setOwner(fallbackPath(), OtherUser));
        break;
    case CacheFolder::SymbolicLink:
        QVERIFY(QFile::link(elsewhere, fallbackPath()));
        break;
    case CacheFolder::File: {
        QFile file(fallbackPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case CacheFolder::InOtherUsersCache:
        if (!isRoot())
            QSKIP("giving a folder to another user takes root");
        QVERIFY(QDir(cachePath()).removeRecursively());
        QVERIFY(QDir().mkdir(cachePath()));
        QVERIFY(setOwner(cachePath(), OtherUser));
        break;
    }

    const QString key = uniqueKey();
    SingleInstanceGuard first(key);
    QVERIFY(!first.start({"prog"}));
    QCOMPARE(first.isListening(), usable);
    const LaterStartResult later = startLater(key, {"prog", "/home/u/house.vtprj"});
    QCOMPARE(later.running, usable);
    QCOMPARE(later.handedOver, usable);
    QVERIFY(!later.listening);
    QCOMPARE(first.warnings().join(u'\n').contains("without single-instance protection"), !usable);
    QCOMPARE(isPrivateFolder(fallbackPath()), usable);
    QVERIFY(QDir(elsewhere).isEmpty());
    if (cache == CacheFolder::InOtherUsersCache)
        QVERIFY(QDir(cachePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

// A process of another user listening at the socket's path: a later start
// tells it nothing and becomes the running instance itself.
void tst_SingleInstanceGuard::listenerOfAnotherUserGetsNoArguments()
{
    if (!isRoot())
        QSKIP("a process of another user takes root");
    const QString key = uniqueKey();
    const QByteArray path = QFile::encodeName(SingleInstanceGuard::socketPath(key));
    int ready[2];
    QCOMPARE(pipe(ready), 0);
    const pid_t listener = runAsOtherUser([&](int out) { return listenForOneConnection(path, out); }, ready[1]);
    close(ready[1]);
    char byte = 0;
    QCOMPARE(read(ready[0], &byte, 1), ssize_t(1));
    close(ready[0]);

    SingleInstanceGuard later(key);
    const bool handedOver = later.start({"prog", "/home/u/house.vtprj"});
    const int received = exitCode(listener);
    QVERIFY(!handedOver);
    QCOMPARE(received, 0);
    QVERIFY(later.warnings().join(u'\n').contains(QStringLiteral("held by uid %1").arg(OtherUser)));
    QVERIFY(later.isListening());
}

// A client of another user: the running instance drops it unread.
void tst_SingleInstanceGuard::clientOfAnotherUserIsIgnored()
{
    if (!isRoot())
        QSKIP("a process of another user takes root");
    const QString key = uniqueKey();
    SingleInstanceGuard first(key);
    QVERIFY(!first.start({"prog"}));
    QSignalSpy received(&first, &SingleInstanceGuard::argumentsReceived);
    LogCapture log;

    const QByteArray path = QFile::encodeName(SingleInstanceGuard::socketPath(key));
    const QByteArray bytes = handOverBytes({"prog", "/home/other/trap.vtprj"});
    const pid_t client = runAsOtherUser([&](int) { return sendAndWaitForClose(path, bytes); }, -1);
    QTRY_VERIFY(log.contains(QStringLiteral("uid %1").arg(OtherUser)));
    QCOMPARE(exitCode(client), 0);
    QCOMPARE(received.count(), 0);

    // The user's own later start still gets through.
    QVERIFY(startLater(key, {"prog", "/home/u/house.vtprj"}).handedOver);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), (QStringList{"prog", "/home/u/house.vtprj"}));
}

// A later start's arguments travel whole when they fit the hand-over's size
// limit; beyond it the program path and the last arguments that fit are
// handed over, and the start warns of what it dropped.
void tst_SingleInstanceGuard::longArgumentListsKeepTheirEnd_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fits");
    QTest::newRow("10,000 arguments") << 10000 << true;
    QTest::newRow("30,000 arguments") << 30000 << false;
}

void tst_SingleInstanceGuard::longArgumentListsKeepTheirEnd()
{
    QFETCH(int, count);
    QFETCH(bool, fits);
    const QString key = uniqueKey();
    SingleInstanceGuard first(key);
    QVERIFY(!first.start({"prog"}));
    QSignalSpy received(&first, &SingleInstanceGuard::argumentsReceived);

    QStringList arguments{"prog"};
    for (int i = 0; i < count; ++i)
        arguments.append(QStringLiteral("/home/user/projects/house-%1.vtprj").arg(i, 5, 10, QLatin1Char('0')));
    // The later start blocks until its bytes are taken: it runs in a thread
    // of its own, as it would in a process of its own.
    bool handedOver = false;
    bool handOverComplete = false;
    QStringList warnings;
    std::thread later([&] {
        SingleInstanceGuard guard(key);
        handedOver = guard.start(arguments);
        handOverComplete = guard.hasHandedOver();
        warnings = guard.warnings();
    });
    const bool arrived = received.wait(10000);
    later.join();
    QVERIFY(handedOver);
    QVERIFY(arrived);
    QVERIFY(handOverComplete);
    const QStringList argumentsReceived = received.at(0).at(0).toStringList();
    QCOMPARE(argumentsReceived.first(), QStringLiteral("prog"));
    QCOMPARE(argumentsReceived.last(), arguments.last());
    QCOMPARE(argumentsReceived.size() == arguments.size(), fits);
    QCOMPARE(argumentsReceived,
             QStringList{"prog"} + arguments.mid(arguments.size() - argumentsReceived.size() + 1));
    QCOMPARE(warnings.join(u'\n').contains("hand-over limit"), !fits);
}

// A client that does not keep to the limit: the running instance drops what
// it sends, unread, and says so.
void tst_SingleInstanceGuard::oversizedHandOverIsRefusedWithALogLine()
{
    const QString key = uniqueKey();
    SingleInstanceGuard first(key);
    QVERIFY(!first.start({"prog"}));
    QSignalSpy received(&first, &SingleInstanceGuard::argumentsReceived);
    LogCapture log;
    QLocalSocket client;
    client.connectToServer(SingleInstanceGuard::socketPath(key));
    QVERIFY(client.waitForConnected(2000));
    // The length of the hand-over comes first: this one announces 2 GiB.
    client.write(QByteArray(4096, '\x7f'));
    QTRY_VERIFY(log.contains("hand-over limit"));
    QCOMPARE(received.count(), 0);
}

// The running instance does not read for a while (it is reading a large
// project): the later start waits until all its bytes are taken, confirms
// them, and only then reports the hand-over done. An instance of an earlier
// version answers that it has acted already: there is nothing to confirm.
void tst_SingleInstanceGuard::handOverWaitsForABusyInstance_data()
{
    QTest::addColumn<char>("answer");
    QTest::addColumn<QByteArray>("confirmation");
    QTest::newRow("taken, then confirmed") << HandOverConnection::TAKEN << QByteArray(1, HandOverConnection::CONFIRMED);
    QTest::newRow("received by an earlier version") << HandOverConnection::RECEIVED_BY_EARLIER_VERSION << QByteArray();
}

void tst_SingleInstanceGuard::handOverWaitsForABusyInstance()
{
    QFETCH(char, answer);
    QFETCH(QByteArray, confirmation);
    const QString key = uniqueKey();
    QLocalServer busy;
    QVERIFY(busy.listen(SingleInstanceGuard::socketPath(key)));
    const QStringList arguments = nearlyOneMebibyteOfArguments();
    std::atomic<bool> done = false;
    bool running = false;
    bool handedOver = false;
    std::thread later([&] {
        SingleInstanceGuard guard(key);
        running = guard.start(arguments);
        handedOver = guard.hasHandedOver();
        done = true;
    });
    QVERIFY(busy.waitForNewConnection(10000));
    QLocalSocket* connection = busy.nextPendingConnection();
    // Nothing read yet: the later start cannot have finished.
    QVERIFY(!done);
    QCOMPARE(readHandOver(*connection), arguments);
    QVERIFY(!done);
    connection->write(&answer, 1);
    connection->waitForBytesWritten(10000);
    later.join();
    QVERIFY(running);
    QVERIFY(handedOver);
    QByteArray rest;
    while (connection->waitForReadyRead(10000))
        rest += connection->readAll();
    QCOMPARE(rest + connection->readAll(), confirmation);
}

// A running instance that never takes the hand-over: the later start does
// not take its bytes in the kernel's buffer for a delivery, reports the
// failure, and neither listens nor takes the socket from the instance.
void tst_SingleInstanceGuard::handOverToAnInstanceThatNeverReadsFails()
{
    const QString key = uniqueKey();
    QLocalServer stuck;
    QVERIFY(stuck.listen(SingleInstanceGuard::socketPath(key)));
    SingleInstanceGuard later(key);
    later.setHandOverTimeout(std::chrono::milliseconds(300));
    QVERIFY(later.start(nearlyOneMebibyteOfArguments()));
    QVERIFY(later.isRunning());
    QVERIFY(!later.hasHandedOver());
    QVERIFY(later.handOverFailure().contains("did not receive"));
    QVERIFY(!later.isListening());
    QVERIFY(QFileInfo::exists(SingleInstanceGuard::socketPath(key)));
}

// A later start that ends in the middle of its hand-over: the running
// instance acts on nothing and says so in one line.
void tst_SingleInstanceGuard::truncatedHandOverIsIgnored()
{
    const QString key = uniqueKey();
    SingleInstanceGuard first(key);
    QVERIFY(!first.start({"prog"}));
    QSignalSpy received(&first, &SingleInstanceGuard::argumentsReceived);
    LogCapture log;
    {
        QLocalSocket client;
        client.connectToServer(SingleInstanceGuard::socketPath(key));
        QVERIFY(client.waitForConnected(2000));
        const QByteArray whole = handOverBytes({"prog", "/home/u/house.vtprj"});
        client.write(whole.left(whole.size() - 5));
        QVERIFY(client.waitForBytesWritten(2000));
    }
    QTRY_VERIFY(log.contains("incomplete hand-over"));
    QCOMPARE(log.warnings().filter("incomplete hand-over").size(), 1);
    QCOMPARE(received.count(), 0);
}

// A client that sends a whole hand-over, waits until the instance has taken
// it, then sends confirmation (none: it gives up) and goes. The instance
// acts on the arguments only when they were confirmed; otherwise it says in
// one line why it ignores them.
void tst_SingleInstanceGuard::handOverIsActedOnOnlyOnceConfirmed_data()
{
    QTest::addColumn<QByteArray>("confirmation");
    QTest::addColumn<QString>("logged");
    QTest::newRow("confirmed") << QByteArray(1, HandOverConnection::CONFIRMED) << QString();
    QTest::newRow("gone without confirming") << QByteArray() << QStringLiteral("gave up");
    QTest::newRow("an unknown byte") << QByteArray("x") << QStringLiteral("unknown byte");
}

void tst_SingleInstanceGuard::handOverIsActedOnOnlyOnceConfirmed()
{
    QFETCH(QByteArray, confirmation);
    QFETCH(QString, logged);
    const QString key = uniqueKey();
    SingleInstanceGuard first(key);
    QVERIFY(!first.start({"prog"}));
    QSignalSpy received(&first, &SingleInstanceGuard::argumentsReceived);
    LogCapture log;
    {
        QLocalSocket client;
        client.connectToServer(SingleInstanceGuard::socketPath(key));
        QVERIFY(client.waitForConnected(2000));
        client.write(handOverBytes({"prog", "/home/u/house.vtprj"}));
        QTRY_COMPARE(client.bytesAvailable(), 1);
        char taken = 0;
        QVERIFY(client.getChar(&taken));
        QCOMPARE(taken, HandOverConnection::TAKEN);
        QCOMPARE(received.count(), 0);
        client.write(confirmation);
        QVERIFY(client.waitForBytesWritten(2000) || confirmation.isEmpty());
    }
    if (logged.isEmpty()) {
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(), (QStringList{"prog", "/home/u/house.vtprj"}));
        QCOMPARE(log.warnings().size(), 0);
        return;
    }
    QTRY_VERIFY(log.contains(logged));
    QCOMPARE(log.warnings().filter(logged).size(), 1);
    QCOMPARE(received.count(), 0);
    // The instance still takes the next later start.
    QVERIFY(startLater(key, {"prog", "again"}).handedOver);
    QTRY_COMPARE(received.count(), 1);
}

// The running instance is stopped (SIGSTOP) past a later start's time-out:
// the later start reports that its arguments did not arrive, and the
// instance, resumed, does not act on them. A later start after the resume
// is handed over as ever.
void tst_SingleInstanceGuard::stoppedInstanceDropsTheHandOverOfAStartThatGaveUp()
{
    if (qEnvironmentVariableIsSet(INSTANCE_VARIABLE)) {
        runInstanceForTheParent();
        return;
    }
    const QString key = uniqueKey();
    const std::unique_ptr<QProcess> instance = TestChild::start(INSTANCE_VARIABLE, key + u'\n' + runtimePath());
    QByteArray output;
    connect(instance.get(), &QProcess::readyReadStandardOutput, this,
            [&output, &instance] { output += instance->readAllStandardOutput(); });
    QTRY_VERIFY_WITH_TIMEOUT(output.contains("listening"), 30000);
    const pid_t process = pid_t(instance->processId());
    QCOMPARE(kill(process, SIGSTOP), 0);
    QTRY_COMPARE(processState(process), 'T');

    SingleInstanceGuard gaveUp(key);
    gaveUp.setHandOverTimeout(std::chrono::milliseconds(300));
    QVERIFY(gaveUp.start({"prog", "/home/u/given-up.vtprj"}));
    QVERIFY(!gaveUp.hasHandedOver());
    QVERIFY(gaveUp.handOverFailure().contains("did not receive"));
    QVERIFY(!gaveUp.isListening());

    QCOMPARE(kill(process, SIGCONT), 0);
    SingleInstanceGuard later(key);
    QVERIFY(later.start({"prog", "/home/u/house.vtprj", "last"}));
    QVERIFY(later.hasHandedOver());
    QVERIFY(instance->waitForFinished(30000));
    output += instance->readAllStandardOutput();
    QCOMPARE(instance->exitCode(), 0);
    QCOMPARE(linesStartingWith(output, "received "), QStringList{"received prog|/home/u/house.vtprj|last"});
}

// A later start made with another environment than the running instance's
// finds it wherever an instance of the user may listen.
void tst_SingleInstanceGuard::laterStartFindsTheRunningInstance_data()
{
    QTest::addColumn<Session>("first");
    QTest::addColumn<Session>("later");
    QTest::addColumn<bool>("runtimeIsTheUsers");
    QTest::newRow("session's runtime folder, later from su or cron")
        << Session::Runtime << Session::NoRuntime << true;
    QTest::newRow("session's runtime folder, later from a shell with its own")
        << Session::Runtime << Session::OtherRuntime << true;
    QTest::newRow("fallback folder, later from the session") << Session::NoRuntime << Session::Runtime << false;
    QTest::newRow("fallback folder, later from a shell with its own")
        << Session::NoRuntime << Session::OtherRuntime << false;
}

void tst_SingleInstanceGuard::laterStartFindsTheRunningInstance()
{
    QFETCH(Session, first);
    QFETCH(Session, later);
    QFETCH(bool, runtimeIsTheUsers);
    QVERIFY(!makePrivateFolder("other-runtime").isEmpty());
    if (runtimeIsTheUsers)
        SingleInstanceGuard::setUserRuntimeFolderForTesting(runtimePath());
    const QString key = uniqueKey();

    setSession(first);
    SingleInstanceGuard running(key);
    QVERIFY(!running.start({"prog"}));
    QVERIFY(running.isListening());
    QSignalSpy received(&running, &SingleInstanceGuard::argumentsReceived);

    setSession(later);
    const LaterStartResult laterStart = startLater(key, {"prog", "/home/u/house.vtprj"});
    QVERIFY(laterStart.running);
    QVERIFY(laterStart.handedOver);
    QVERIFY(!laterStart.listening);
    QVERIFY(running.isListening());
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), (QStringList{"prog", "/home/u/house.vtprj"}));
}

// A folder that others may enter is never looked in: whatever listens there
// could be anyone's. The later start becomes the running instance itself.
void tst_SingleInstanceGuard::foldersOpenToOthersAreNotLookedIn()
{
    SingleInstanceGuard::setUserRuntimeFolderForTesting(runtimePath());
    const QString key = uniqueKey();
    SingleInstanceGuard running(key);
    QVERIFY(!running.start({"prog"}));
    QSignalSpy received(&running, &SingleInstanceGuard::argumentsReceived);
    QVERIFY(QFile::setPermissions(runtimePath(), QFile::permissions(runtimePath()) | QFile::ExeOther));

    qunsetenv("XDG_RUNTIME_DIR");
    SingleInstanceGuard later(key);
    QVERIFY(!later.start({"prog", "/home/u/house.vtprj"}));
    QVERIFY(later.isListening());
    QCOMPARE(QFileInfo(SingleInstanceGuard::socketPath(key)).absolutePath(), fallbackPath());
    QCOMPARE(received.count(), 0);
}

QTEST_GUILESS_MAIN(tst_SingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
