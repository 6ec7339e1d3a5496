#include "PrivateFolderCheck.h"
#include "ProjectFixture.h"
#include "app/ProjectActivator.h"
#include "devices/serialization/XmlSerializer.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Corvane::Activation::ActiveProjectFolders;
using Corvane::Configurator::ProjectActivator;
using Corvane::Devices::Serialization::XmlSerializer;
using Corvane::Utilities::PathProvider;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

struct stat statOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

// The users "nobody" and "daemon" of Debian.
constexpr uid_t NOBODY = 65534;
constexpr uid_t DAEMON = 1;

constexpr QFileDevice::Permissions OPEN_FOLDER = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;

// The installed helper, which knows only the real root, and the one built
// for the tests, which stands the folder CORVANE_FAKE_ROOT names for "/".
const QString HELPER = QStringLiteral(ACTIVATE_HELPER);
const QString FAKE_ROOT_HELPER = QStringLiteral(ACTIVATE_HELPER_FAKE_ROOT);

// Runs the helper directly (as the user), as pkexec would as root.
int runHelperDirectly(const QString&, const QStringList& arguments)
{
    return QProcess::execute(arguments.at(0), arguments.mid(1));
}

QString homeOf(uid_t user)
{
    const passwd* entry = ::getpwuid(user);
    return entry ? QFile::decodeName(entry->pw_dir) : QString();
}

// The system folders from which tools run or source files: a file named
// ActiveProject.vtprj in any of them would be read by root or by a login.
const QStringList SYSTEM_FOLDERS{"/etc/profile.d", "/etc/bash_completion.d", "/etc/cron.d", "/etc/sudoers.d",
                                 "/etc/systemd/system", "/etc/xdg/autostart", "/etc/ld.so.conf.d",
                                 "/etc/apt/apt.conf.d", "/usr/share/bash-completion/completions", "/etc",
                                 "/etc/xdg/corvane", "/root", "/tmp"};

} // namespace

class tst_ProjectActivator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void directCopyCreatesFolders();
    void directCopyMakesPrivateFolders();
    void pkexecArguments_data();
    void pkexecArguments();
    void helperGetsTheFolderWithoutLinks_data();
    void helperGetsTheFolderWithoutLinks();
    void readOnlyFolderGoesThroughPkexec();
    void pkexecOutcomes_data();
    void pkexecOutcomes();
    void helperThatReplacesNothingIsNotSuccess();
    void helperRunUnprivileged();
    void helperRemovesLeftTemporaries();
    void helperRefuses_data();
    void helperRefuses();
    void helperReadsAsInvokingUser();
    void destinationClassRefused_data();
    void destinationClassRefused();
    void realSystemFoldersRefused_data();
    void realSystemFoldersRefused();
    void activePathWritten_data();
    void activePathWritten();
    void administratorsFileIsRootsAlone_data();
    void administratorsFileIsRootsAlone();
    void privilegedActivationDestinations_data();
    void privilegedActivationDestinations();
    void privilegedActivationOfTheActivePath_data();
    void privilegedActivationOfTheActivePath();
    void failingCopyKeepsOldFile();
    void noShellInTheProgram();
    void administratorsFolderRootsAloneAllTheWay_data();
    void administratorsFolderRootsAloneAllTheWay();
    void helperFollowsNothingSwappedAfterItsStep_data();
    void helperFollowsNothingSwappedAfterItsStep();
    void helperWritesTheUsersFolderAsTheUser_data();
    void helperWritesTheUsersFolderAsTheUser();
    void directCopyIntoTheAdministratorsFolderIsReadByAll_data();
    void directCopyIntoTheAdministratorsFolderIsReadByAll();
    void helperGivesNoFolderItDidNotMake_data();
    void helperGivesNoFolderItDidNotMake();
    void administratorsFolderBehindLinks_data();
    void administratorsFolderBehindLinks();
    void membersOfAnOfficeActivateInTurn_data();
    void membersOfAnOfficeActivateInTurn();
    void projectOutOfOthersReachIsToldApart_data();
    void projectOutOfOthersReachIsToldApart();
    void administratorsFolderOutOfReachIsTold_data();
    void administratorsFolderOutOfReachIsTold();
    void officeFolderAMemberMayNotWriteIsNamed();

private:
    QString writeProject(int version);
    // An activator that takes every folder for one needing privileges, looks
    // up the helper's folders in the fake root and runs the helper built for
    // it directly where it would run pkexec.
    void runHelperForPkexec(ProjectActivator& activator) const;
    // The same, with the recording pkexec in between.
    void runHelperThroughPkexec(ProjectActivator& activator, const QString& helper) const;
    // Runs "pkexec helper -- source destination" through the recording
    // pkexec, which clears the environment and gives the helper PKEXEC_UID
    // (user, by default this one's).
    int pkexec(const QString& helper, const QString& source, const QString& destination,
               const QString& user = {}) const;
    int pkexecRuns() const;
    // The fake root's counterpart of a path of the real one.
    QString fake(const QString& path) const { return m_root->path() + path; }
    // The account's configuration folder in the fake root.
    QString accountFolder(uid_t user = ::getuid()) const { return fake(homeOf(user)) + "/.config/corvane"; }
    // Names folder in the administrator's file of the fake root.
    void nameAdministratorsFolder(const QString& folder) const;
    // Makes "/srv/office/corvane" of the fake root, root's alone all the way,
    // the administrator's folder, beside an empty "/etc/bash_completion.d".
    QString makeOfficeFolder() const;

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_root;
    QUuid m_id;
};

void tst_ProjectActivator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Stands in for pkexec as the helper sees it: the command is recorded and
    // run in a cleared environment with PKEXEC_UID (and the fake root the
    // helper built for the tests looks for).
    const QString stub = m_dir.filePath("bin/pkexec");
    QVERIFY(QDir().mkpath(m_dir.filePath("bin")));
    writeFile(stub, "#!/bin/sh\n"
                    "printf '%s\\n' \"$*\" >> \"$PKEXEC_RECORD\"\n"
                    "exec env -i PKEXEC_UID=\"${STUB_PKEXEC_UID:-$(id -u)}\" CORVANE_FAKE_ROOT=\"$CORVANE_FAKE_ROOT\" "
                    "CORVANE_WALK_STEP=\"$CORVANE_WALK_STEP\" CORVANE_WALK_MAKE=\"$CORVANE_WALK_MAKE\" "
                    "\"$@\"\n");
    QVERIFY(QFile::setPermissions(stub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qputenv("PKEXEC_RECORD", QFile::encodeName(m_dir.filePath("pkexec-record")));
    qputenv("PATH", QFile::encodeName(m_dir.filePath("bin")) + ':' + qgetenv("PATH"));
    // Other accounts may pass through the test folder, as through /srv.
    QVERIFY(QFile::setPermissions(m_dir.path(), OPEN_FOLDER));
}

void tst_ProjectActivator::init()
{
    // A fresh fake root for each test, with this account's home in it.
    m_root = std::make_unique<QTemporaryDir>(m_dir.filePath("root-XXXXXX"));
    QVERIFY(m_root->isValid());
    QVERIFY(QFile::setPermissions(m_root->path(), OPEN_FOLDER));
    QVERIFY(QDir().mkpath(fake(homeOf(::getuid())) + "/.config"));
    qputenv("CORVANE_FAKE_ROOT", QFile::encodeName(m_root->path()));
    QFile::remove(m_dir.filePath("pkexec-record"));
}

void tst_ProjectActivator::cleanup()
{
    QProcess::execute("chmod", {"-R", "u+w", m_dir.path()});
}

QString tst_ProjectActivator::writeProject(int version)
{
    auto project = ConfiguratorTest::makeProject(1, 2);
    project->setVersion(version);
    m_id = project->id();
    const QString path = m_dir.filePath(QStringLiteral("working-%1.vtprj").arg(version));
    if (!XmlSerializer::write(*project, path))
        return {};
    return path;
}

void tst_ProjectActivator::runHelperForPkexec(ProjectActivator& activator) const
{
    activator.setFolderWritableCheck([](const QString&) { return false; });
    activator.setPkexecPath(QCoreApplication::applicationFilePath()); // any executable file
    activator.setHelperPath(FAKE_ROOT_HELPER);
    activator.setSystemRoot(m_root->path());
    activator.setRunner(runHelperDirectly);
}

void tst_ProjectActivator::runHelperThroughPkexec(ProjectActivator& activator, const QString& helper) const
{
    activator.setFolderWritableCheck([](const QString&) { return false; });
    activator.setPkexecPath(m_dir.filePath("bin/pkexec"));
    activator.setHelperPath(helper);
    activator.setSystemRoot(helper == FAKE_ROOT_HELPER ? m_root->path() : QString());
}

int tst_ProjectActivator::pkexec(const QString& helper, const QString& source, const QString& destination,
                                 const QString& user) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!user.isEmpty())
        environment.insert("STUB_PKEXEC_UID", user);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start("pkexec", {helper, "--", source, destination});
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

int tst_ProjectActivator::pkexecRuns() const
{
    return int(readAll(m_dir.filePath("pkexec-record")).count('\n'));
}

void tst_ProjectActivator::nameAdministratorsFolder(const QString& folder) const
{
    QVERIFY(QDir().mkpath(fake("/etc/xdg/corvane")));
    writeFile(fake(ActiveProjectFolders::ADMINISTRATOR_FILE), QFile::encodeName(folder) + '\n');
}

QString tst_ProjectActivator::makeOfficeFolder() const
{
    const QString folder = fake("/srv/office/corvane");
    if (!QDir().mkpath(folder) || !QDir().mkpath(fake("/etc/bash_completion.d")))
        return {};
    for (const QString& made : {fake("/srv"), fake("/srv/office")})
        QFile::setPermissions(made, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                        | QFileDevice::ExeOther);
    nameAdministratorsFolder(folder);
    return folder;
}

void tst_ProjectActivator::directCopyCreatesFolders()
{
    QVERIFY(ProjectActivator::isFolderWritable(m_dir.filePath("config/nested/ActiveProject.vtprj")));
    const QString source = writeProject(3);
    const QString destination = m_dir.filePath("config/nested/ActiveProject.vtprj");
    ProjectActivator activator;
    int runs = 0;
    activator.setRunner([&runs](const QString&, const QStringList&) { return ++runs, 0; });
    QCOMPARE(activator.activate(source, destination, m_id, 3), ProjectActivator::Result::Activated);
    QCOMPARE(runs, 0);
    QCOMPARE(readAll(destination), readAll(source));
    // A different version in place is not the activated project.
    QCOMPARE(activator.activate(source, destination, m_id, 4), ProjectActivator::Result::NotVerified);
}

// The user's configuration folder for the active project, or the cache
// folder for the working copy, when a copy makes it.
void tst_ProjectActivator::directCopyMakesPrivateFolders()
{
    const QString source = writeProject(3);
    PrivateFolderCheck::run("corvane", [&source](const QString& folder) {
        const QString destination = folder + "/ActiveProject.vtprj";
        return ProjectActivator::copyDirectly(source, destination) && readAll(destination) == readAll(source);
    });
}

void tst_ProjectActivator::pkexecArguments_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("spaces") << "my projects/active one";
    QTest::newRow("quotes") << "it's \"here\"";
    QTest::newRow("dollar") << "$HOME $(rm -rf x) `id`";
    QTest::newRow("non-ascii") << QString::fromUtf8("Progetti/città ü 日本");
    QTest::newRow("dash folder") << "-rf";
}

void tst_ProjectActivator::pkexecArguments()
{
    QFETCH(QString, folder);
    // The account's home lies in a fake root of that name.
    const QString root = m_dir.filePath(folder);
    const QString source = root + "/src.vtprj";
    const QString destination = root + homeOf(::getuid()) + "/.config/corvane/ActiveProject.vtprj";
    QCOMPARE(ProjectActivator::pkexecArguments("/usr/libexec/corvane/helper", source, destination),
             (QStringList{"/usr/libexec/corvane/helper", "--", source, destination}));

    // The helper itself copies between such paths (run through pkexec here).
    QVERIFY(QDir().mkpath(root + homeOf(::getuid()) + "/.config"));
    const QString project = writeProject(1);
    QVERIFY(QFile::copy(project, source));
    qputenv("CORVANE_FAKE_ROOT", QFile::encodeName(root));
    const QStringList arguments = ProjectActivator::pkexecArguments(FAKE_ROOT_HELPER, source, destination);
    QCOMPARE(pkexec(arguments.at(0), arguments.at(2), arguments.at(3)), 0);
    QCOMPARE(readAll(destination), readAll(project));
}

void tst_ProjectActivator::helperGetsTheFolderWithoutLinks_data()
{
    QTest::addColumn<QString>("destination"); // below the fake root's home, where "link" names "real"
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("folderPresent");

    const QString real = QStringLiteral("real/.config/corvane/ActiveProject.vtprj");
    QTest::newRow("no link") << real << real << true;
    QTest::newRow("folder through a link") << "link/.config/corvane/ActiveProject.vtprj" << real << true;
    QTest::newRow("folder to make, parent through a link") << "link/.config/corvane/ActiveProject.vtprj" << real
                                                           << false;
}

void tst_ProjectActivator::helperGetsTheFolderWithoutLinks()
{
    QFETCH(QString, destination);
    QFETCH(QString, expected);
    QFETCH(bool, folderPresent);
    // A home folder may lie behind a link (/home to /data/home), which the
    // helper refuses on the way: the Configurator resolves it first.
    const QString home = fake(homeOf(::getuid()));
    QVERIFY(QDir(home).removeRecursively());
    const QString homes = QFileInfo(home).absolutePath();
    QVERIFY(QDir().mkpath(homes + "/real/.config"));
    if (folderPresent)
        QVERIFY(QDir().mkpath(homes + "/real/.config/corvane"));
    QVERIFY(QFile::link(homes + "/real", homes + "/link"));
    QVERIFY(QFile::link(homes + "/link", home));
    const QStringList arguments =
        ProjectActivator::pkexecArguments(FAKE_ROOT_HELPER, writeProject(4), homes + "/" + destination);
    QCOMPARE(arguments.at(3), QDir(QFileInfo(homes).canonicalFilePath()).filePath(expected));
    QCOMPARE(pkexec(arguments.at(0), arguments.at(2), arguments.at(3)), 0);
    QCOMPARE(readAll(homes + "/" + destination), readAll(m_dir.filePath("working-4.vtprj")));
}

void tst_ProjectActivator::readOnlyFolderGoesThroughPkexec()
{
    const QString source = writeProject(2);
    const QString folder = accountFolder();
    QVERIFY(QDir().mkpath(folder));
    const QString destination = folder + "/ActiveProject.vtprj";
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (::geteuid() != 0)
        QVERIFY(!ProjectActivator::isFolderWritable(destination));

    ProjectActivator activator;
    activator.setFolderWritableCheck([](const QString&) { return false; });
    activator.setPkexecPath(QCoreApplication::applicationFilePath()); // any executable file
    activator.setHelperPath(FAKE_ROOT_HELPER);
    activator.setSystemRoot(m_root->path());
    QString program;
    QStringList arguments;
    activator.setRunner([&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return runHelperDirectly(p, a);
    });
    QCOMPARE(activator.activate(source, destination, m_id, 2), ProjectActivator::Result::Activated);
    QCOMPARE(program, activator.pkexecPath());
    QCOMPARE(arguments, (QStringList{FAKE_ROOT_HELPER, "--", source, destination}));
    QCOMPARE(readAll(destination), readAll(source));
}

void tst_ProjectActivator::pkexecOutcomes_data()
{
    QTest::addColumn<bool>("pkexecPresent");
    QTest::addColumn<bool>("pkexecGone"); // removed while it ran
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("result");

    QTest::newRow("no pkexec") << false << false << 0 << int(ProjectActivator::Result::NoPkexec);
    QTest::newRow("dismissed") << true << false << 126 << int(ProjectActivator::Result::Dismissed);
    // pkexec answers 127 for a wrong password or no agent as well: only a
    // pkexec that is not there is a missing one.
    QTest::newRow("authorisation failed") << true << false << 127
                                          << int(ProjectActivator::Result::AuthorisationFailed);
    QTest::newRow("pkexec gone") << true << true << 127 << int(ProjectActivator::Result::NoPkexec);
    QTest::newRow("not started") << true << true << -1 << int(ProjectActivator::Result::NoPkexec);
    QTest::newRow("destination refused") << true << false << 5 << int(ProjectActivator::Result::DestinationRefused);
    QTest::newRow("helper failed") << true << false << 4 << int(ProjectActivator::Result::CopyFailed);
    QTest::newRow("crashed") << true << false << -1 << int(ProjectActivator::Result::CopyFailed);
}

void tst_ProjectActivator::pkexecOutcomes()
{
    QFETCH(bool, pkexecPresent);
    QFETCH(bool, pkexecGone);
    QFETCH(int, exitCode);
    QFETCH(int, result);

    const QString source = writeProject(5);
    const QString folder = accountFolder();
    QVERIFY(QDir().mkpath(folder));
    const QString destination = folder + "/ActiveProject.vtprj";
    writeFile(destination, "old content");
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString pkexecPath = m_dir.filePath("bin/pkexec-copy");
    QVERIFY(!QFileInfo::exists(pkexecPath) || QFile::remove(pkexecPath));
    if (pkexecPresent)
        QVERIFY(QFile::copy(m_dir.filePath("bin/pkexec"), pkexecPath));

    ProjectActivator activator;
    activator.setFolderWritableCheck([](const QString&) { return false; });
    activator.setSystemRoot(m_root->path());
    activator.setPkexecPath(pkexecPath);
    int runs = 0;
    activator.setRunner([&, exitCode](const QString&, const QStringList&) {
        ++runs;
        if (pkexecGone)
            QFile::remove(pkexecPath);
        return exitCode;
    });
    QCOMPARE(int(activator.activate(source, destination, m_id, 5)), result);
    QCOMPARE(runs, pkexecPresent ? 1 : 0);
    QCOMPARE(readAll(destination), QByteArray("old content"));
}

void tst_ProjectActivator::helperThatReplacesNothingIsNotSuccess()
{
    const QString source = writeProject(6);
    const QString folder = accountFolder();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ProjectActivator activator;
    activator.setFolderWritableCheck([](const QString&) { return false; });
    activator.setSystemRoot(m_root->path());
    activator.setPkexecPath(QCoreApplication::applicationFilePath());
    activator.setRunner([](const QString&, const QStringList&) { return 0; });
    QCOMPARE(activator.activate(source, folder + "/ActiveProject.vtprj", m_id, 6), ProjectActivator::Result::NotVerified);
}

void tst_ProjectActivator::helperRunUnprivileged()
{
    // The active project's own folder is made; the file, which holds the
    // gateways' passwords, and the folder are the user's alone.
    const QString source = writeProject(7);
    const QString folder = accountFolder();
    const QString destination = folder + "/ActiveProject.vtprj";
    QCOMPARE(runHelperDirectly({}, {FAKE_ROOT_HELPER, "--", source, destination}), 0);
    QCOMPARE(readAll(destination), readAll(source));
    QCOMPARE(statOf(destination).st_mode & 07777, mode_t(0600));
    QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));

    // A replaced file keeps its mode.
    QVERIFY(QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QCOMPARE(runHelperDirectly({}, {FAKE_ROOT_HELPER, "--", writeProject(8), destination}), 0);
    QCOMPARE(readAll(destination), readAll(m_dir.filePath("working-8.vtprj")));
    QCOMPARE(statOf(destination).st_mode & 0777, mode_t(0644));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"ActiveProject.vtprj"});
}

void tst_ProjectActivator::helperRemovesLeftTemporaries()
{
    // What a killed copy left beside the active project goes with the next
    // one; nothing else does, least of all the copies a user keeps there.
    const QString folder = accountFolder();
    QVERIFY(QDir().mkpath(folder));
    const QStringList left{".ActiveProject.vtprj.corvane-0a9f3c0a9f3c", ".ActiveProject.vtprj.corvane-123456789012"};
    const QStringList kept{"ActiveProject.vtprj.0A9F3C", "ActiveProject.vtprj.12345g", "ActiveProject.vtprj.backup",
                           "ActiveProject.vtprj.1234567", "Other.vtprj.0a9f3c", "ActiveProject.vtprj.0a9f3c",
                           "ActiveProject.vtprj.123456", "ActiveProject.vtprj.241231", "ActiveProject.vtprj.decade",
                           "ActiveProject.vtprj.bak", ".ActiveProject.vtprj.241231",
                           ".ActiveProject.vtprj.corvane-backup", ".ActiveProject.vtprj.corvane-0a9f3c0a9f3c.bak",
                           "ActiveProject.vtprj.corvane-0a9f3c0a9f3c", ".Other.vtprj.corvane-0a9f3c0a9f3c"};
    for (const QString& name : left + kept)
        writeFile(QDir(folder).filePath(name), "left");
    QVERIFY(QDir().mkpath(QDir(folder).filePath("ActiveProject.vtprj.abcdef")));
    QCOMPARE(runHelperDirectly({}, {FAKE_ROOT_HELPER, "--", writeProject(1), folder + "/ActiveProject.vtprj"}), 0);
    QStringList expected = kept + QStringList{"ActiveProject.vtprj", "ActiveProject.vtprj.abcdef"};
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
    for (const QString& name : kept)
        QCOMPARE(readAll(QDir(folder).filePath(name)), QByteArray("left"));
}

void tst_ProjectActivator::helperRefuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1: this account's folder, %2: nobody's
    QTest::addColumn<QString>("pkexecUid");     // "nobody": a user other than this one; empty: unset
    QTest::addColumn<int>("exitCode");

    const QString none;
    const int destination = 5;
    QTest::newRow("no separator") << QStringList{"%1/src.vtprj", "%1/ActiveProject.vtprj"} << none << 2;
    QTest::newRow("extra argument") << QStringList{"--", "%1/src.vtprj", "%1/ActiveProject.vtprj", "%1/more"}
        << none << 2;
    QTest::newRow("relative source") << QStringList{"--", "src.vtprj", "%1/ActiveProject.vtprj"} << none << 3;
    QTest::newRow("relative destination") << QStringList{"--", "%1/src.vtprj", "dst.vtprj"} << none << 3;
    // Only the account's folder itself: no folder below it, none beside it.
    QTest::newRow("folder destination") << QStringList{"--", "%1/src.vtprj", "%1/box/ActiveProject.vtprj"} << none
                                        << destination;
    QTest::newRow("trailing slash") << QStringList{"--", "%1/src.vtprj", "%1/ActiveProject.vtprj/"} << none
                                    << destination;
    QTest::newRow("symlink destination") << QStringList{"--", "%1/src.vtprj", "%1/linking/ActiveProject.vtprj"}
                                         << none << destination;
    QTest::newRow("folder's parent missing") << QStringList{"--", "%1/src.vtprj", "%1/no/corvane/ActiveProject.vtprj"}
                                             << none << destination;
    QTest::newRow("symlinked folder") << QStringList{"--", "%1/src.vtprj", "%1/linked/ActiveProject.vtprj"} << none
                                      << destination;
    QTest::newRow("symlink further up") << QStringList{"--", "%1/src.vtprj", "%1/linked/inner/ActiveProject.vtprj"}
                                        << none << destination;
    QTest::newRow("symlink to a folder to make") << QStringList{"--", "%1/src.vtprj", "%1/corvane/ActiveProject.vtprj"}
                                                 << none << destination;
    QTest::newRow("file on the way") << QStringList{"--", "%1/src.vtprj", "%1/text.vtprj/ActiveProject.vtprj"}
                                     << none << destination;
    QTest::newRow("missing source") << QStringList{"--", "%1/absent.vtprj", "%1/ActiveProject.vtprj"} << none << 4;
    // Only the active project's own name: no other file of the system.
    for (const char* name : {"dst.txt", "dst.vtprj.bak", ".vtprj", "dst.VTPRJ", "dst.vtprj", "nologin",
                             "activeproject.vtprj", "ActiveProject.vtprj.bak", "ActiveProject.vtprj.241231",
                             "xActiveProject.vtprj", ".ActiveProject.vtprj"})
        QTest::addRow("destination named %s", name) << QStringList{"--", "%1/src.vtprj", QStringLiteral("%1/") + name}
                                                    << none << destination;
    for (const char* folder : {"nologin", "Corvane", "corvane2", "xcorvane", ".corvane", "corvane.d"})
        QTest::addRow("missing folder %s", folder)
            << QStringList{"--", "%1/src.vtprj", QStringLiteral("%1/") + folder + "/ActiveProject.vtprj"} << none
            << destination;
    // Another account's folder is not this one's.
    QTest::newRow("another account's folder") << QStringList{"--", "%1/src.vtprj", "%2/ActiveProject.vtprj"} << none
                                              << destination;
    // Only a source that reads as a project is copied.
    QTest::newRow("plain text source") << QStringList{"--", "%1/text.vtprj", "%1/ActiveProject.vtprj"} << none << 3;
    QTest::newRow("empty source") << QStringList{"--", "%1/empty.vtprj", "%1/ActiveProject.vtprj"} << none << 3;
    QTest::newRow("user settings source") << QStringList{"--", "%1/settings.xml", "%1/ActiveProject.vtprj"}
        << none << 3;
    QTest::newRow("project without id") << QStringList{"--", "%1/noid.vtprj", "%1/ActiveProject.vtprj"} << none << 3;
    QTest::newRow("truncated project") << QStringList{"--", "%1/truncated.vtprj", "%1/ActiveProject.vtprj"}
        << none << 3;
    QTest::newRow("folder source") << QStringList{"--", "%1/folder.vtprj", "%1/ActiveProject.vtprj"} << none << 3;
    QTest::newRow("fifo source") << QStringList{"--", "%1/fifo.vtprj", "%1/ActiveProject.vtprj"} << none << 3;
    QTest::newRow("system file") << QStringList{"--", "/etc/passwd", "%1/ActiveProject.vtprj"} << none << 3;
    // The source is read with the rights of pkexec's caller.
    QTest::newRow("secret of another user") << QStringList{"--", "%1/secret.vtprj", "%2/ActiveProject.vtprj"}
        << "nobody" << 3;
    QTest::newRow("shadow passwords") << QStringList{"--", "/etc/shadow", "%2/ActiveProject.vtprj"} << "nobody" << 3;
    QTest::newRow("PKEXEC_UID not a number") << QStringList{"--", "%1/src.vtprj", "%1/ActiveProject.vtprj"}
        << "root" << 3;
    QTest::newRow("PKEXEC_UID negative") << QStringList{"--", "%1/src.vtprj", "%1/ActiveProject.vtprj"} << "-1" << 3;
    QTest::newRow("PKEXEC_UID too large") << QStringList{"--", "%1/src.vtprj", "%1/ActiveProject.vtprj"}
        << "99999999999" << 3;
    QTest::newRow("PKEXEC_UID empty") << QStringList{"--", "%1/src.vtprj", "%1/ActiveProject.vtprj"} << "empty" << 3;
}

void tst_ProjectActivator::helperRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, pkexecUid);
    QFETCH(int, exitCode);

    // Others may pass through the folders, as through a home folder.
    const QDir dir(accountFolder());
    QVERIFY(QDir().mkpath(dir.path()));
    QVERIFY(QDir().mkpath(fake(homeOf(NOBODY)) + "/.config"));
    QVERIFY(QFile::setPermissions(m_dir.path(), OPEN_FOLDER));
    QVERIFY(QFile::copy(writeProject(1), dir.filePath("src.vtprj")));
    QVERIFY(QFile::copy(writeProject(2), dir.filePath("secret.vtprj")));
    QVERIFY(QFile::setPermissions(dir.filePath("secret.vtprj"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray project = readAll(dir.filePath("src.vtprj"));
    writeFile(dir.filePath("text.vtprj"), "project\n");
    writeFile(dir.filePath("empty.vtprj"), "");
    writeFile(dir.filePath("settings.xml"),
              "<?xml version=\"1.0\"?>\n<userSettings id=\"{6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234}\"/>\n");
    writeFile(dir.filePath("noid.vtprj"), QByteArray(project).replace(" id=\"", " uid=\""));
    writeFile(dir.filePath("truncated.vtprj"), project.left(project.size() / 2));
    QVERIFY(QDir().mkpath(dir.filePath("folder.vtprj")));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.vtprj")).constData(), 0644), 0);
    writeFile(dir.filePath("target"), "linked");
    QVERIFY(QFile::link(dir.filePath("target"), dir.filePath("link.vtprj")));
    QVERIFY(QDir().mkpath(dir.filePath("linking")));
    QVERIFY(QFile::link(dir.filePath("target"), dir.filePath("linking/ActiveProject.vtprj")));
    QVERIFY(QDir().mkpath(dir.filePath("box/ActiveProject.vtprj")));
    QTemporaryDir outside(m_dir.filePath("outside-XXXXXX"));
    QVERIFY(QDir().mkpath(outside.filePath("elsewhere/inner")));
    QVERIFY(QFile::link(outside.filePath("elsewhere"), dir.filePath("linked")));
    QVERIFY(QFile::link(outside.filePath("nowhere"), dir.filePath("dangling")));
    QVERIFY(QFile::link(outside.filePath("nowhere"), dir.filePath("corvane")));
    for (QString& argument : arguments)
        argument.replace("%1", dir.path()).replace("%2", accountFolder(NOBODY));
    if (pkexecUid == "nobody") {
        if (::geteuid() != 0)
            QSKIP("Running as another user needs root");
        pkexecUid = QString::number(NOBODY);
    }
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("PKEXEC_UID");
    if (!pkexecUid.isEmpty())
        environment.insert("PKEXEC_UID", pkexecUid == "empty" ? QString() : pkexecUid);
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.start(FAKE_ROOT_HELPER, arguments);
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), exitCode);
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
    QVERIFY(!QFileInfo::exists(accountFolder(NOBODY)));
    QCOMPARE(readAll(dir.filePath("target")), QByteArray("linked"));
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"elsewhere"});
    QCOMPARE(QDir(outside.filePath("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"inner"});
    QVERIFY(QDir(outside.filePath("elsewhere/inner")).isEmpty());
}

void tst_ProjectActivator::helperReadsAsInvokingUser()
{
    if (::geteuid() != 0)
        QSKIP("Running as another user needs root");
    // A project that the invoking user may read is copied into the user's
    // folder.
    QVERIFY(QFile::setPermissions(m_dir.path(), OPEN_FOLDER));
    const QString source = writeProject(9);
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    const QString folder = accountFolder(NOBODY);
    const QString home = fake(homeOf(NOBODY));
    QVERIFY(QDir().mkpath(home));
    QCOMPARE(::chown(QFile::encodeName(home).constData(), NOBODY, NOBODY), 0);
    const QString destination = folder + "/ActiveProject.vtprj";
    QCOMPARE(pkexec(FAKE_ROOT_HELPER, source, destination, QString::number(NOBODY)), 0);
    QCOMPARE(readAll(destination), readAll(source));
    // The new file, with the gateways' passwords, and the new folders are the
    // invoking user's alone: the control program runs as that user and
    // reads it, the user's other settings go into that folder.
    QCOMPARE(statOf(destination).st_uid, NOBODY);
    QCOMPARE(statOf(destination).st_mode & 07777, mode_t(0600));
    QCOMPARE(statOf(folder).st_uid, NOBODY);
    QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));

    // A replaced file keeps its mode; the user wrote it, so it is the user's.
    QCOMPARE(::chown(QFile::encodeName(destination).constData(), 0, 0), 0);
    QCOMPARE(::chmod(QFile::encodeName(destination).constData(), 0644), 0);
    const QString next = writeProject(10);
    QVERIFY(QFile::setPermissions(next, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    QCOMPARE(pkexec(FAKE_ROOT_HELPER, next, destination, QString::number(NOBODY)), 0);
    QCOMPARE(readAll(destination), readAll(next));
    QCOMPARE(statOf(destination).st_uid, NOBODY);
    QCOMPARE(statOf(destination).st_mode & 07777, mode_t(0644));
}

namespace {

// Every path under folder, links not followed, with each file's content.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        tree.insert(path, entries.fileInfo().isFile() && !entries.fileInfo().isSymLink() ? readAll(path) : QByteArray());
    }
    return tree;
}

} // namespace

void tst_ProjectActivator::destinationClassRefused_data()
{
    QTest::addColumn<QString>("destination"); // %h: the account's home in the fake root, %r: the fake root
    QTest::addColumn<QString>("route");       // how the account's folders lead elsewhere

    const QString file = QStringLiteral("/ActiveProject.vtprj");
    for (const QString& folder : SYSTEM_FOLDERS)
        QTest::addRow("%s", qPrintable(folder)) << "%r" + folder + file << QString();
    QTest::newRow("home folder") << "%h" + file << QString();
    QTest::newRow("configuration folders") << "%h/.config" + file << QString();
    QTest::newRow("below the account's folder") << "%h/.config/corvane/corvane" + file << QString();
    QTest::newRow("account's folder a link") << "%h/.config/corvane" + file << "corvane to bash_completion.d";
    QTest::newRow("configuration folders a link") << "%h/.config/corvane" + file << ".config to etc";
    QTest::newRow("active project a link") << "%h/.config/corvane" + file << "file to profile.d";
    QTest::newRow("up out of the account's folder") << "%h/.config/corvane/%u/etc/profile.d" + file << QString();
    QTest::newRow("up out of a folder to make") << "%h/.config/corvane/../../.." + file << QString();
}

void tst_ProjectActivator::destinationClassRefused()
{
    QFETCH(QString, destination);
    QFETCH(QString, route);
    const QString home = fake(homeOf(::getuid()));
    for (const QString& folder : SYSTEM_FOLDERS)
        QVERIFY(QDir().mkpath(fake(folder)));
    writeFile(fake("/etc/profile.d/site.sh"), "umask 022\n");
    if (route.isEmpty())
        QVERIFY(QDir().mkpath(accountFolder()));
    if (route == "corvane to bash_completion.d")
        QVERIFY(QFile::link(fake("/etc/bash_completion.d"), accountFolder()));
    if (route == ".config to etc")
        QVERIFY(QDir(home + "/.config").removeRecursively() && QFile::link(fake("/etc"), home + "/.config"));
    if (route == "file to profile.d") {
        QVERIFY(QDir().mkpath(accountFolder()));
        QVERIFY(QFile::link(fake("/etc/profile.d/site.sh"), accountFolder() + "/ActiveProject.vtprj"));
    }
    // Enough ".." to climb from the account's folder to the root.
    const QString up = QStringLiteral("../").repeated(2 + int(homeOf(::getuid()).count('/')));
    destination = destination.replace("%h", home).replace("%r", m_root->path()).replace("%u/", up);
    const QString source = writeProject(3);
    const QMap<QString, QByteArray> before = treeOf(m_root->path());

    // The Configurator refuses it before anyone is asked for a password.
    ProjectActivator activator;
    runHelperThroughPkexec(activator, FAKE_ROOT_HELPER);
    QCOMPARE(activator.activate(source, destination, m_id, 3), ProjectActivator::Result::DestinationRefused);
    QCOMPARE(pkexecRuns(), 0);
    // And so does the helper, with its own code.
    QCOMPARE(pkexec(FAKE_ROOT_HELPER, source, destination), 5);
    QCOMPARE(pkexecRuns(), 1);
    QCOMPARE(treeOf(m_root->path()), before);
}

void tst_ProjectActivator::realSystemFoldersRefused_data()
{
    QTest::addColumn<QString>("destination");

    for (const QString& folder : SYSTEM_FOLDERS)
        QTest::addRow("%s", qPrintable(folder)) << folder + "/ActiveProject.vtprj";
    QTest::newRow("up from the home folder") << homeOf(::getuid()) + "/../etc/profile.d/ActiveProject.vtprj";
    QTest::newRow("up from the account's folder")
        << homeOf(::getuid()) + "/.config/corvane/../../../../../../etc/cron.d/ActiveProject.vtprj";
}

void tst_ProjectActivator::realSystemFoldersRefused()
{
    QFETCH(QString, destination);
    // The installed helper, which knows only the real root.
    const QString written = QFileInfo(destination).canonicalFilePath().isEmpty()
        ? QDir::cleanPath(destination)
        : QFileInfo(destination).canonicalFilePath();
    QVERIFY2(!QFileInfo::exists(written), qPrintable(written));
    const QString folder = QFileInfo(written).absolutePath();
    const bool folderExisted = QFileInfo::exists(folder);
    const QString source = writeProject(3);
    ProjectActivator activator;
    runHelperThroughPkexec(activator, HELPER);
    QCOMPARE(activator.activate(source, destination, m_id, 3), ProjectActivator::Result::DestinationRefused);
    QCOMPARE(pkexecRuns(), 0);
    const int code = pkexec(HELPER, source, destination);
    // What a faulty helper left in the system goes again before the verdict.
    const bool leftAFile = QFileInfo::exists(written) || QFileInfo(written).isSymLink();
    if (leftAFile)
        QFile::remove(written);
    const bool madeTheFolder = !folderExisted && QFileInfo::exists(folder);
    if (madeTheFolder)
        QDir().rmdir(folder);
    QVERIFY2(!leftAFile, qPrintable(written));
    QVERIFY2(!madeTheFolder, qPrintable(folder));
    QCOMPARE(code, 5);
}

void tst_ProjectActivator::activePathWritten_data()
{
    QTest::addColumn<bool>("administrators");
    QTest::addColumn<bool>("folderPresent");
    QTest::addColumn<bool>("parentPresent");

    QTest::newRow("account's folder present") << false << true << true;
    QTest::newRow("account's folder missing") << false << false << true;
    // "~/.config" is made as well, as the XDG base directories ask.
    QTest::newRow("account's folder and .config missing") << false << false << false;
    QTest::newRow("administrator's folder present") << true << true << true;
    QTest::newRow("administrator's folder missing") << true << false << true;
}

void tst_ProjectActivator::activePathWritten()
{
    QFETCH(bool, administrators);
    QFETCH(bool, folderPresent);
    QFETCH(bool, parentPresent);
    if (administrators && ::geteuid() != 0)
        QSKIP("The administrator's file must be root's");
    const QString folder = administrators ? fake("/srv/corvane") : accountFolder();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    if (!parentPresent)
        QVERIFY(QDir(QFileInfo(folder).absolutePath()).removeRecursively());
    if (administrators)
        nameAdministratorsFolder(folder);
    if (folderPresent)
        QVERIFY(QDir().mkpath(folder));
    const QString destination = folder + "/ActiveProject.vtprj";

    ProjectActivator activator;
    runHelperThroughPkexec(activator, FAKE_ROOT_HELPER);
    // Twice: a new active project, then one replaced.
    for (int version : {3, 4}) {
        const QString source = writeProject(version);
        QCOMPARE(activator.activate(source, destination, m_id, version), ProjectActivator::Result::Activated);
        QCOMPARE(pkexecRuns(), version - 2);
        QCOMPARE(readAll(destination), readAll(source));
        // Every account's programs read the administrator's copy: root's,
        // readable by all; the user's own copy is the user's alone.
        QCOMPARE(statOf(destination).st_uid, administrators ? uid_t(0) : ::getuid());
        QCOMPARE(statOf(destination).st_mode & 07777, administrators ? mode_t(0644) : mode_t(0600));
        if (!folderPresent)
            QCOMPARE(statOf(folder).st_mode & 07777, administrators ? mode_t(0755) : mode_t(0700));
        if (!parentPresent)
            QCOMPARE(statOf(QFileInfo(folder).absolutePath()).st_mode & 07777, mode_t(0700));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"ActiveProject.vtprj"});
    }
}

void tst_ProjectActivator::administratorsFileIsRootsAlone_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("activated");

    QTest::newRow("root's alone") << QString() << true;
    QTest::newRow("no file") << "no file" << false;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("relative folder") << "relative folder" << false;
    QTest::newRow("file writable by the group") << "file 0664" << false;
    QTest::newRow("file writable by others") << "file 0646" << false;
    QTest::newRow("folder writable by others") << "folder 0777" << false;
    QTest::newRow("etc writable by the group") << "etc 0775" << false;
    QTest::newRow("file of another user") << "file of nobody" << false;
    QTest::newRow("file a link") << "file a link" << false;
    QTest::newRow("folder a link") << "folder a link" << false;
}

void tst_ProjectActivator::administratorsFileIsRootsAlone()
{
    QFETCH(QString, fault);
    QFETCH(bool, activated);
    if (::geteuid() != 0)
        QSKIP("The administrator's file must be root's");
    // Only what root alone may write names the administrator's folder.
    const QString folder = fake("/srv/corvane");
    QVERIFY(QDir().mkpath(folder));
    nameAdministratorsFolder(folder);
    const QString file = fake(ActiveProjectFolders::ADMINISTRATOR_FILE);
    const QByteArray named = QFile::encodeName(folder);
    if (fault == "no file")
        QVERIFY(QFile::remove(file));
    if (fault == "empty")
        writeFile(file, "\n");
    if (fault == "relative folder")
        writeFile(file, named.mid(1));
    if (fault.startsWith("file 0") || fault.startsWith("folder 0") || fault.startsWith("etc 0")) {
        const QString path = fault.startsWith("file") ? file : fault.startsWith("folder") ? fake("/etc/xdg/corvane")
                                                                                           : fake("/etc");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fault.section(' ', 1).toInt(nullptr, 8))), 0);
    }
    if (fault == "file of nobody")
        QCOMPARE(::chown(QFile::encodeName(file).constData(), NOBODY, 0), 0);
    if (fault == "file a link") {
        QVERIFY(QFile::rename(file, fake("/etc/elsewhere")));
        QVERIFY(QFile::link(fake("/etc/elsewhere"), file));
    }
    if (fault == "folder a link") {
        QVERIFY(QFile::rename(fake("/etc/xdg/corvane"), fake("/etc/corvane")));
        QVERIFY(QFile::link(fake("/etc/corvane"), fake("/etc/xdg/corvane")));
    }
    const QString destination = folder + "/ActiveProject.vtprj";
    const QString source = writeProject(3);
    ProjectActivator activator;
    runHelperThroughPkexec(activator, FAKE_ROOT_HELPER);
    QCOMPARE(activator.activate(source, destination, m_id, 3),
             activated ? ProjectActivator::Result::Activated : ProjectActivator::Result::DestinationRefused);
    QCOMPARE(pkexecRuns(), activated ? 1 : 0);
    QCOMPARE(pkexec(FAKE_ROOT_HELPER, source, destination), activated ? 0 : 5);
    QCOMPARE(readAll(destination), activated ? readAll(source) : QByteArray());
}

void tst_ProjectActivator::privilegedActivationDestinations_data()
{
    QTest::addColumn<QString>("destination"); // %a: the account's folder, %t: a test folder where "active" exists
    QTest::addColumn<int>("result");

    const int activated = int(ProjectActivator::Result::Activated);
    const int refused = int(ProjectActivator::Result::DestinationRefused);
    QTest::newRow("account's folder") << "%a/ActiveProject.vtprj" << activated;
    QTest::newRow("existing folder elsewhere") << "%t/active/ActiveProject.vtprj" << refused;
    QTest::newRow("programs' folder elsewhere") << "%t/corvane/ActiveProject.vtprj" << refused;
    QTest::newRow("system's folder not made") << "%t/nologin/ActiveProject.vtprj" << refused;
    QTest::newRow("other file name") << "%a/nologin" << refused;
    QTest::newRow("other project name") << "%a/Other.vtprj" << refused;
}

void tst_ProjectActivator::privilegedActivationDestinations()
{
    QFETCH(QString, destination);
    QFETCH(int, result);
    const QTemporaryDir dir(m_dir.filePath("destinations-XXXXXX"));
    QVERIFY(QDir().mkpath(dir.filePath("active")));
    QVERIFY(QDir().mkpath(accountFolder()));
    destination = destination.replace("%a", accountFolder()).replace("%t", dir.path());
    const QString source = writeProject(3);
    ProjectActivator activator;
    runHelperForPkexec(activator);
    int runs = 0;
    activator.setRunner([&runs](const QString& program, const QStringList& arguments) {
        ++runs;
        return runHelperDirectly(program, arguments);
    });
    QCOMPARE(int(activator.activate(source, destination, m_id, 3)), result);
    const bool activated = result == int(ProjectActivator::Result::Activated);
    QCOMPARE(runs, activated ? 1 : 0);
    QCOMPARE(readAll(destination), activated ? readAll(source) : QByteArray());
    // A refusal makes nothing.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"active"});
    QVERIFY(QDir(dir.filePath("active")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QCOMPARE(QDir(accountFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             activated ? QStringList{"ActiveProject.vtprj"} : QStringList());
}

void tst_ProjectActivator::privilegedActivationOfTheActivePath_data()
{
    activePathWritten_data();
}

void tst_ProjectActivator::privilegedActivationOfTheActivePath()
{
    QFETCH(bool, administrators);
    QFETCH(bool, folderPresent);
    QFETCH(bool, parentPresent);
    if (administrators && ::geteuid() != 0)
        QSKIP("The administrator's file must be root's");
    // The Configurator's own destination passes the helper's rules, also
    // while its folder is missing: the user's configuration folder, or the
    // administrator's folder once one is named.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray configDir = qgetenv("CORVANE_CONFIG_DIR");
    qunsetenv("CORVANE_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(fake(homeOf(::getuid())) + "/.config"));
    const QString folder = administrators ? fake("/srv/corvane") : accountFolder();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    if (!parentPresent)
        QVERIFY(QDir(QFileInfo(folder).absolutePath()).removeRecursively());
    if (administrators)
        nameAdministratorsFolder(folder);
    if (folderPresent)
        QVERIFY(QDir().mkpath(folder));
    const QString destination = PathProvider::configPrjFullName(ActiveProjectFolders(QFile::encodeName(m_root->path()).toStdString()));
    if (configDir.isNull())
        qunsetenv("CORVANE_CONFIG_DIR");
    else
        qputenv("CORVANE_CONFIG_DIR", configDir);
    qputenv("XDG_CONFIG_HOME", configHome);
    QCOMPARE(destination, folder + "/ActiveProject.vtprj");

    const QString source = writeProject(4);
    ProjectActivator activator;
    runHelperThroughPkexec(activator, FAKE_ROOT_HELPER);
    QCOMPARE(activator.activate(source, destination, m_id, 4), ProjectActivator::Result::Activated);
    QCOMPARE(pkexecRuns(), 1);
    QCOMPARE(readAll(destination), readAll(source));
}

void tst_ProjectActivator::failingCopyKeepsOldFile()
{
    // A write failing part-way (as on a full disk): a child limited in file
    // size replaces nothing.
    QVERIFY(QDir().mkpath(accountFolder()));
    const QString destination = accountFolder() + "/ActiveProject.vtprj";
    QFile old(destination);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    QFile big(m_dir.filePath("big.vtprj"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(readAll(writeProject(10)) + "<!--" + QByteArray(256 * 1024, 'x') + "-->\n");
    big.close();
    const QString script = QStringLiteral("trap '' XFSZ; ulimit -f 64; exec \"$0\" -- \"$1\" \"$2\"");
    const int code = QProcess::execute("/bin/sh", {"-c", script, FAKE_ROOT_HELPER, big.fileName(), destination});
    QCOMPARE(code, 4);
    QCOMPARE(readAll(destination), QByteArray("old content"));
    QCOMPARE(QDir(accountFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"ActiveProject.vtprj"});
}

void tst_ProjectActivator::noShellInTheProgram()
{
    // Nothing of a project may reach a shell: no system(), popen() or "sh -c".
    const QStringList forbidden{"system(", "popen(", "\"sh\"", "/bin/sh", "\"-c\""};
    QDirIterator sources(QStringLiteral(CONFIGURATOR_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
    int files = 0;
    while (sources.hasNext()) {
        const QString path = sources.next();
        const QByteArray text = readAll(path);
        ++files;
        for (const QString& word : forbidden)
            QVERIFY2(!text.contains(word.toUtf8()), qPrintable(path + ": " + word));
    }
    QVERIFY(files > 20);
}

namespace {

void changeOwner(const QString& path, uid_t user)
{
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), user, user), 0);
}

void changeMode(const QString& path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Whether the account user can read path: what its programs, Sentrel
// among them, get from the file.
QByteArray readAs(uid_t user, const QString& path)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 || ::setresuid(user, user, user) != 0)
            ::_exit(1);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        char buffer[4096];
        for (ssize_t got = fd < 0 ? 0 : ::read(fd, buffer, sizeof buffer); got > 0; got = ::read(fd, buffer, sizeof buffer))
            static_cast<void>(::write(pipeFds[1], buffer, size_t(got)));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray content;
    char buffer[4096];
    for (ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer); got > 0; got = ::read(pipeFds[0], buffer, sizeof buffer))
        content.append(buffer, got);
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    return content;
}

} // namespace

void tst_ProjectActivator::administratorsFolderRootsAloneAllTheWay_data()
{
    QTest::addColumn<QString>("fault");     // what is done to the administrator's folder "/srv/office/corvane"
    QTest::addColumn<QString>("changeable"); // the folder named in the refusal; empty: activated

    QTest::newRow("root's alone") << QString() << QString();
    QTest::newRow("office shared with the sticky bit") << "office 1777" << QString();
    QTest::newRow("office writable by its group") << "office 0775" << "/srv/office";
    QTest::newRow("office of a group with the set-group-ID bit") << "office 2775" << "/srv/office";
    QTest::newRow("office writable by others") << "office 0757" << "/srv/office";
    QTest::newRow("office of another account") << "office nobody" << "/srv/office";
    QTest::newRow("srv writable by its group") << "srv 0775" << "/srv";
    QTest::newRow("named folder writable by its group") << "corvane 0775" << "/srv/office/corvane";
    QTest::newRow("named folder of another account") << "corvane nobody" << "/srv/office/corvane";
    QTest::newRow("named folder a link another account planted") << "link" << "/srv/office";
    QTest::newRow("named folder to make where others may write") << "missing 0777" << "/srv/office";
}

// Root writes the administrator's folder: the helper refuses it, and the
// Configurator before anyone is asked for a password, when any folder on
// the way to it, the named one included, can be changed by another account.
void tst_ProjectActivator::administratorsFolderRootsAloneAllTheWay()
{
    QFETCH(QString, fault);
    QFETCH(QString, changeable);
    if (::geteuid() != 0)
        QSKIP("The administrator's file and folders must be root's");
    const QString folder = makeOfficeFolder();
    QVERIFY(!folder.isEmpty());
    const QString subject = fault.section(' ', 0, 0);
    const QString detail = fault.section(' ', 1);
    const QString path = subject == "srv" ? fake("/srv") : subject == "corvane" ? folder : fake("/srv/office");
    if (detail == "nobody")
        changeOwner(path, NOBODY);
    else if (!detail.isEmpty())
        changeMode(path, mode_t(detail.toInt(nullptr, 8)));
    if (subject == "link") {
        changeOwner(fake("/srv/office"), NOBODY);
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(fake("/etc/bash_completion.d"), folder));
    }
    if (subject == "missing")
        QVERIFY(QDir(folder).removeRecursively());
    const QString destination = folder + "/ActiveProject.vtprj";
    const QString source = writeProject(3);
    const QMap<QString, QByteArray> before = treeOf(m_root->path());

    ProjectActivator activator;
    runHelperThroughPkexec(activator, FAKE_ROOT_HELPER);
    const ProjectActivator::Result result = activator.activate(source, destination, m_id, 3);
    if (changeable.isEmpty()) {
        QCOMPARE(result, ProjectActivator::Result::Activated);
        QCOMPARE(pkexecRuns(), 1);
        QCOMPARE(statOf(destination).st_uid, uid_t(0));
        QCOMPARE(statOf(destination).st_mode & 07777, mode_t(0644));
        return;
    }
    QCOMPARE(result, ProjectActivator::Result::FolderOthersMayChange);
    QCOMPARE(activator.refusedFolder(), fake(changeable));
    QCOMPARE(pkexecRuns(), 0);
    // The helper refuses it as well, whoever asks it.
    QCOMPARE(pkexec(FAKE_ROOT_HELPER, source, destination), 5);
    QCOMPARE(treeOf(m_root->path()), before);
}

void tst_ProjectActivator::helperFollowsNothingSwappedAfterItsStep_data()
{
    QTest::addColumn<QString>("stepDone"); // the step of the walk after which the swap happens
    QTest::addColumn<QString>("swapped");  // the folder put away and replaced
    QTest::addColumn<QString>("by");       // "link": a link to bash_completion.d; "folder": another account's
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("written"); // where the project is then, empty: nowhere

    QTest::newRow("named folder made a link after its parent's step")
        << "/srv/office" << "/srv/office/corvane" << "link" << 5 << QString();
    QTest::newRow("named folder another account's after its parent's step")
        << "/srv/office" << "/srv/office/corvane" << "folder" << 5 << QString();
    QTest::newRow("parent made a link after its own parent's step")
        << "/srv" << "/srv/office" << "link" << 5 << QString();
    // The folder held open stays the one written, wherever it went.
    QTest::newRow("named folder made a link after its own step")
        << "/srv/office/corvane" << "/srv/office/corvane" << "link" << 0
        << "/srv/office/corvane.away/ActiveProject.vtprj";
    QTest::newRow("parent made a link after the named folder's step")
        << "/srv/office/corvane" << "/srv/office" << "link" << 0
        << "/srv/office.away/corvane/ActiveProject.vtprj";
}

// A folder swapped between two steps of the helper's walk (by root here:
// nobody else may change a folder the walk accepts) is never followed.
void tst_ProjectActivator::helperFollowsNothingSwappedAfterItsStep()
{
    QFETCH(QString, stepDone);
    QFETCH(QString, swapped);
    QFETCH(QString, by);
    QFETCH(int, code);
    QFETCH(QString, written);
    if (::geteuid() != 0)
        QSKIP("The administrator's file and folders must be root's");
    const QString folder = makeOfficeFolder();
    QVERIFY(!folder.isEmpty());
    const QString target = fake("/etc/bash_completion.d");
    const QString put = by == "link" ? QStringLiteral("ln -s '%1' '%2'").arg(target, fake(swapped))
                                     : QStringLiteral("mkdir '%1' && chown %2 '%1'").arg(fake(swapped)).arg(NOBODY);
    const QString hook = m_dir.filePath("walk-step");
    writeFile(hook, QStringLiteral("#!/bin/sh\n"
                                   "if [ \"$1\" = '%1' ] && [ ! -e '%2.away' ]; then\n"
                                   "    mv '%2' '%2.away' && %3\n"
                                   "fi\n")
                        .arg(fake(stepDone), fake(swapped), put)
                        .toUtf8());
    QVERIFY(QFile::setPermissions(hook, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qputenv("CORVANE_WALK_STEP", QFile::encodeName(hook));
    const QString source = writeProject(3);
    const int result = pkexec(FAKE_ROOT_HELPER, source, folder + "/ActiveProject.vtprj");
    qunsetenv("CORVANE_WALK_STEP");
    QVERIFY(QFileInfo::exists(fake(swapped) + ".away"));
    QCOMPARE(result, code);
    QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    QStringList projects;
    QDirIterator files(m_root->path(), {"ActiveProject.vtprj"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        projects.append(files.next());
    QCOMPARE(projects, written.isEmpty() ? QStringList() : QStringList{fake(written)});
    if (!written.isEmpty())
        QCOMPARE(readAll(fake(written)), readAll(source));
}

void tst_ProjectActivator::helperWritesTheUsersFolderAsTheUser_data()
{
    QTest::addColumn<QString>("layout"); // the invoking user's home as found
    QTest::addColumn<int>("code");

    QTest::newRow("configuration folders missing") << "home" << 0;
    QTest::newRow("folders an earlier version left root's") << "root's folders" << 0;
    QTest::newRow("folder an earlier version left root's alone") << "root's private folder" << 0;
    // Root could write there, the user cannot: nothing is made.
    QTest::newRow("home of root's") << "root's home" << 4;
    QTest::newRow(".config of another account") << "another's .config" << 4;
}

// Under the invoking user's home the helper uses no rights but the user's:
// it makes, opens and writes with the user's ids; a folder there that an
// earlier version left root's (and readable by all) is given back to the
// user, the user's alone, and so is the project replaced in it.
void tst_ProjectActivator::helperWritesTheUsersFolderAsTheUser()
{
    QFETCH(QString, layout);
    QFETCH(int, code);
    if (::geteuid() != 0)
        QSKIP("Running as another user needs root");
    QVERIFY(QFile::setPermissions(m_dir.path(), OPEN_FOLDER));
    const QString home = fake(homeOf(NOBODY));
    const QString config = home + "/.config";
    const QString folder = accountFolder(NOBODY);
    const QString destination = folder + "/ActiveProject.vtprj";
    QVERIFY(QDir().mkpath(home));
    changeOwner(home, layout == "root's home" ? 0 : NOBODY);
    if (layout.startsWith("root's") && layout != "root's home") {
        QVERIFY(QDir().mkpath(folder));
        changeMode(folder, layout == "root's private folder" ? 0700 : 0755);
        writeFile(destination, "old project");
        changeMode(destination, 0644);
    }
    if (layout == "another's .config") {
        QVERIFY(QDir().mkpath(config));
        changeOwner(config, DAEMON);
    }
    const QString source = writeProject(4);
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    const QMap<QString, QByteArray> before = treeOf(home);

    QCOMPARE(pkexec(FAKE_ROOT_HELPER, source, destination, QString::number(NOBODY)), code);
    if (code != 0) {
        QCOMPARE(treeOf(home), before);
        return;
    }
    // The folders made, or given back, and the project in them are the
    // user's alone, as they hold the gateways' passwords; the next
    // activation keeps them so.
    for (const int version : {4, 5}) {
        const QString project = version == 4 ? source : writeProject(version);
        QVERIFY(QFile::setPermissions(project, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadOther));
        if (version == 5)
            QCOMPARE(pkexec(FAKE_ROOT_HELPER, project, destination, QString::number(NOBODY)), 0);
        QCOMPARE(readAll(destination), readAll(project));
        QCOMPARE(statOf(destination).st_uid, NOBODY);
        QCOMPARE(statOf(destination).st_mode & 07777, mode_t(0600));
        for (const QString& made : {config, folder}) {
            QCOMPARE(statOf(made).st_uid, NOBODY);
            QCOMPARE(statOf(made).st_mode & 07777, mode_t(0700));
        }
    }
}

void tst_ProjectActivator::directCopyIntoTheAdministratorsFolderIsReadByAll_data()
{
    QTest::addColumn<QString>("found"); // what an earlier activation left in the folder

    QTest::newRow("folder missing") << "nothing";
    QTest::newRow("folder made private") << "private folder";
    QTest::newRow("folder of a group made private") << "private group folder";
    QTest::newRow("project made private") << "private project";
}

// The user who may write the administrator's folder (here "nobody", whose
// group folder holds it) writes it directly, and every other account's
// programs (here those of "daemon") read what was written there.
void tst_ProjectActivator::directCopyIntoTheAdministratorsFolderIsReadByAll()
{
    QFETCH(QString, found);
    if (::geteuid() != 0)
        QSKIP("The administrator's file must be root's, and the accounts other ones");
    QVERIFY(QFile::setPermissions(m_dir.path(), OPEN_FOLDER));
    const QString folder = fake("/srv/office/corvane");
    const QString destination = folder + "/ActiveProject.vtprj";
    QVERIFY(QDir().mkpath(fake("/srv/office")));
    changeOwner(fake("/srv/office"), NOBODY);
    nameAdministratorsFolder(folder);
    if (found != "nothing") {
        QVERIFY(QDir().mkpath(folder));
        changeOwner(folder, NOBODY);
        changeMode(folder, found == "private group folder" ? 02700 : 0700);
    }
    if (found == "private project") {
        writeFile(destination, "old project");
        changeOwner(destination, NOBODY);
        changeMode(destination, 0600);
    }
    ProjectActivator activator;
    activator.setSystemRoot(m_root->path());
    activator.setRunner([](const QString&, const QStringList&) { return 1; });
    // Twice: a new active project, then one replaced.
    for (int version : {3, 4}) {
        const QString source = writeProject(version);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(NOBODY, NOBODY, NOBODY) != 0
                || ::setresuid(NOBODY, NOBODY, NOBODY) != 0)
                ::_exit(2);
            ::_exit(activator.activate(source, destination, m_id, version) == ProjectActivator::Result::Activated ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(statOf(destination).st_uid, NOBODY);
        QCOMPARE(statOf(destination).st_mode & 07777, mode_t(0644));
        QCOMPARE(statOf(folder).st_mode & 07777, found == "private group folder" ? mode_t(02755) : mode_t(0755));
        QCOMPARE(readAs(DAEMON, destination), readAll(source));
    }
}

namespace {

// What an activation run as another account ended with.
struct Outcome
{
    int result = -1; // a ProjectActivator::Result
    QString unreachable;
    QString obstacle; // what keeps the account from the administrator's folder
    QString refused;  // the refused folder, its owner and mode
};

// Runs activator.activate() as the account user with the groups given (the
// user's own first), the way that account's Configurator would.
Outcome activateAs(uid_t user, const std::vector<gid_t>& groups, ProjectActivator& activator, const QString& source,
                   const QString& destination, const QUuid& id, int version)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(groups.at(0), groups.at(0), groups.at(0)) != 0
            || ::setresuid(user, user, user) != 0)
            ::_exit(255);
        const ProjectActivator::Result result = activator.activate(source, destination, id, version);
        const QByteArray said = QFile::encodeName(activator.unreachableFolder()) + '\n'
            + QByteArray(activator.obstacle().folder.c_str()) + '\n'
            + QFile::encodeName(activator.refusedFolder() + ' ' + activator.refusedFolderOwner() + ' '
                                + activator.refusedFolderMode());
        static_cast<void>(::write(pipeFds[1], said.constData(), size_t(said.size())));
        ::_exit(int(result));
    }
    ::close(pipeFds[1]);
    Outcome outcome;
    QByteArray said;
    char buffer[4096];
    for (ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer); got > 0; got = ::read(pipeFds[0], buffer, sizeof buffer))
        said.append(buffer, got);
    ::close(pipeFds[0]);
    const QList<QByteArray> parts = said.split('\n');
    outcome.unreachable = QFile::decodeName(parts.value(0));
    outcome.obstacle = QFile::decodeName(parts.value(1));
    outcome.refused = QFile::decodeName(parts.value(2)).trimmed();
    int status = -1;
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        outcome.result = WEXITSTATUS(status);
    return outcome;
}

// An office's group: no account has it as its own.
constexpr gid_t OFFICE = 4242;

} // namespace

void tst_ProjectActivator::helperGivesNoFolderItDidNotMake_data()
{
    QTest::addColumn<QString>("putThere"); // what appears at the name between the look and the make
    QTest::addColumn<int>("code");

    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("a user's folder renamed onto the name") << "nobody" << 5;
    QTest::newRow("a user's open folder renamed onto the name") << "nobody 0777" << 5;
    QTest::newRow("a folder of root's alone") << "root" << 0;
}

// The administrator's folder is to be made in a folder every account may
// add to (sticky, as /tmp): a folder a user renames onto the name between the
// helper's look and its make stays the user's, with what it holds, and is
// refused like any folder of another account's on the way.
void tst_ProjectActivator::helperGivesNoFolderItDidNotMake()
{
    QFETCH(QString, putThere);
    QFETCH(int, code);
    if (::geteuid() != 0)
        QSKIP("The administrator's file and folders must be root's");
    const QString folder = makeOfficeFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir(folder).removeRecursively());
    changeMode(fake("/srv/office"), 01777);
    const QString owner = putThere.section(' ', 0, 0);
    const QString mode = putThere.section(' ', 1).isEmpty() ? QStringLiteral("700") : putThere.section(' ', 1);
    const QString hook = m_dir.filePath("walk-make");
    writeFile(hook, QStringLiteral("#!/bin/sh\n"
                                   "[ -n '%2' ] && [ \"$1\" = '%1' ] || exit 0\n"
                                   "mkdir '%1.own' && echo notes > '%1.own/notes' && chown -R %2 '%1.own' "
                                   "&& chmod %3 '%1.own' && mv '%1.own' '%1'\n")
                        .arg(folder, owner, mode)
                        .toUtf8());
    QVERIFY(QFile::setPermissions(hook, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qputenv("CORVANE_WALK_MAKE", QFile::encodeName(hook));
    const QString source = writeProject(3);
    const int result = pkexec(FAKE_ROOT_HELPER, source, folder + "/ActiveProject.vtprj");
    qunsetenv("CORVANE_WALK_MAKE");
    QCOMPARE(result, code);
    if (owner.isEmpty()) {
        QCOMPARE(statOf(folder).st_uid, uid_t(0));
        QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0755));
        QCOMPARE(readAll(folder + "/ActiveProject.vtprj"), readAll(source));
        return;
    }
    // What was put there keeps its owner, its mode and its content.
    QCOMPARE(statOf(folder).st_uid, owner == "nobody" ? NOBODY : uid_t(0));
    QCOMPARE(statOf(folder).st_mode & 07777, mode_t(mode.toUInt(nullptr, 8)));
    QCOMPARE(readAll(folder + "/notes"), QByteArray("notes\n"));
    QCOMPARE(QFileInfo::exists(folder + "/ActiveProject.vtprj"), code == 0);
}

void tst_ProjectActivator::administratorsFolderBehindLinks_data()
{
    QTest::addColumn<QString>("link");   // what "/srv" of the fake root is: a link to "/data/srv"
    QTest::addColumn<QString>("change"); // what is done to "/data/srv"
    QTest::addColumn<int>("result");     // a ProjectActivator::Result
    QTest::addColumn<QString>("refused");

    const int activated = int(ProjectActivator::Result::Activated);
    QTest::newRow("root's link") << "absolute" << QString() << activated << QString();
    QTest::newRow("root's relative link") << "relative" << QString() << activated << QString();
    QTest::newRow("root's link to a folder others may change")
        << "absolute" << "0777" << int(ProjectActivator::Result::FolderOthersMayChange) << "/data/srv";
    QTest::newRow("another account's link")
        << "nobody's" << QString() << int(ProjectActivator::Result::LinkOthersOwn) << "/srv";
}

// "/srv -> /data/srv", a common layout: a link root owns in a folder only
// root may change is followed, its target walked from "/" by the same rule;
// one another account owns is refused, naming it and where it leads, by the
// Configurator before pkexec and by the helper.
void tst_ProjectActivator::administratorsFolderBehindLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, change);
    QFETCH(int, result);
    QFETCH(QString, refused);
    if (::geteuid() != 0)
        QSKIP("The administrator's file, folders and links must be root's");
    QVERIFY(!makeOfficeFolder().isEmpty());
    QVERIFY(QDir().mkpath(fake("/data")));
    QVERIFY(QFile::rename(fake("/srv"), fake("/data/srv")));
    QVERIFY(QFile::link(link == "relative" ? QString("data/srv") : fake("/data/srv"), fake("/srv")));
    if (link == "nobody's")
        changeOwner(fake("/srv"), NOBODY);
    if (!change.isEmpty())
        changeMode(fake("/data/srv"), mode_t(change.toUInt(nullptr, 8)));
    const QString destination = fake("/srv/office/corvane/ActiveProject.vtprj");
    const QString source = writeProject(5);

    ProjectActivator activator;
    runHelperThroughPkexec(activator, FAKE_ROOT_HELPER);
    QCOMPARE(int(activator.activate(source, destination, m_id, 5)), result);
    if (refused.isEmpty()) {
        QCOMPARE(pkexecRuns(), 1);
        const QString written = fake("/data/srv/office/corvane/ActiveProject.vtprj");
        QCOMPARE(readAll(written), readAll(source));
        QCOMPARE(statOf(written).st_uid, uid_t(0));
        QCOMPARE(statOf(written).st_mode & 07777, mode_t(0644));
        return;
    }
    QCOMPARE(pkexecRuns(), 0);
    QCOMPARE(activator.refusedFolder(), fake(refused));
    QCOMPARE(activator.refusedLinkTarget(), link == "nobody's" ? fake("/data/srv") : QString());
    // The helper refuses it too, saying what it is.
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PKEXEC_UID", QString::number(::getuid()));
    helper.setProcessEnvironment(environment);
    helper.start(FAKE_ROOT_HELPER, {"--", source, destination});
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitCode(), 5);
    const QString said = QString::fromLocal8Bit(helper.readAllStandardError());
    if (link == "nobody's")
        QVERIFY2(said.contains(fake("/srv") + " is a symbolic link to " + fake("/data/srv")), qPrintable(said));
    else
        QVERIFY2(said.contains(fake(refused) + " may be changed by another account"), qPrintable(said));
    QVERIFY(!QFileInfo::exists(fake("/data/srv/office/corvane/ActiveProject.vtprj")));
}

void tst_ProjectActivator::membersOfAnOfficeActivateInTurn_data()
{
    QTest::addColumn<uint>("officeMode"); // of "/srv/office", root's and the office's
    QTest::addColumn<uint>("madeMode");   // of the "corvane" folder the first member makes

    QTest::newRow("group folder with the set-group-ID bit") << 02775u << 02775u;
    QTest::newRow("group folder") << 0775u << 0775u;
}

// Two members of an office, "nobody" and "daemon", activate one after the
// other, twice, into the office's group folder: the folder the first makes
// keeps the office's group and write right, so the other replaces the
// project directly, and every account reads it.
void tst_ProjectActivator::membersOfAnOfficeActivateInTurn()
{
    QFETCH(uint, officeMode);
    QFETCH(uint, madeMode);
    if (::geteuid() != 0)
        QSKIP("The office's folder must be root's, and the accounts other ones");
    const QString folder = makeOfficeFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(::chown(QFile::encodeName(fake("/srv/office")).constData(), 0, OFFICE), 0);
    changeMode(fake("/srv/office"), mode_t(officeMode));
    const QString destination = folder + "/ActiveProject.vtprj";
    ProjectActivator activator;
    activator.setSystemRoot(m_root->path());
    activator.setPkexecPath(m_dir.filePath("no-pkexec"));
    int version = 3;
    for (int round = 0; round < 2; ++round) {
        for (const uid_t member : {NOBODY, DAEMON}) {
            const QString source = writeProject(version);
            QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadOther));
            const Outcome outcome = activateAs(member, {member, OFFICE}, activator, source, destination, m_id, version);
            QCOMPARE(outcome.result, int(ProjectActivator::Result::Activated));
            QCOMPARE(readAll(destination), readAll(source));
            QCOMPARE(statOf(destination).st_uid, member);
            QCOMPARE(statOf(destination).st_mode & 07777, mode_t(0644));
            QCOMPARE(statOf(folder).st_uid, NOBODY);
            QCOMPARE(statOf(folder).st_gid, OFFICE);
            QCOMPARE(statOf(folder).st_mode & 07777, mode_t(madeMode));
            QCOMPARE(readAs(DAEMON == member ? NOBODY : DAEMON, destination), readAll(source));
            ++version;
        }
    }
}

void tst_ProjectActivator::projectOutOfOthersReachIsToldApart_data()
{
    QTest::addColumn<QString>("writer");   // "member": a user who may write it; "helper": through pkexec
    QTest::addColumn<uint>("officeMode");  // of "/srv/office"
    QTest::addColumn<QString>("unreachable");

    QTest::newRow("member, office others may enter") << "member" << 0711u << QString();
    QTest::newRow("member, office others may not enter") << "member" << 0700u << "/srv/office";
    QTest::newRow("member, office others may only read") << "member" << 0704u << "/srv/office";
    QTest::newRow("helper, office others may enter") << "helper" << 0755u << QString();
    QTest::newRow("helper, office others may not enter") << "helper" << 0700u << "/srv/office";
}

// The project in the administrator's folder is for every account: when a
// folder on the way keeps other accounts out, activation says so, naming
// it, instead of a plain success.
void tst_ProjectActivator::projectOutOfOthersReachIsToldApart()
{
    QFETCH(QString, writer);
    QFETCH(uint, officeMode);
    QFETCH(QString, unreachable);
    if (::geteuid() != 0)
        QSKIP("The administrator's file and folders must be root's, and the accounts other ones");
    const QString folder = makeOfficeFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir(folder).removeRecursively());
    if (writer == "member")
        changeOwner(fake("/srv/office"), NOBODY);
    changeMode(fake("/srv/office"), mode_t(officeMode));
    const QString destination = folder + "/ActiveProject.vtprj";
    const ProjectActivator::Result expected = unreachable.isEmpty()
        ? ProjectActivator::Result::Activated
        : ProjectActivator::Result::ActivatedOutOfOthersReach;
    ProjectActivator activator;
    for (int version : {3, 4}) {
        const QString source = writeProject(version);
        if (writer == "member") {
            activator.setSystemRoot(m_root->path());
            QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadOther));
            const Outcome outcome = activateAs(NOBODY, {NOBODY}, activator, source, destination, m_id, version);
            QCOMPARE(outcome.result, int(expected));
            QCOMPARE(outcome.unreachable, unreachable.isEmpty() ? QString() : fake(unreachable));
        } else {
            runHelperThroughPkexec(activator, FAKE_ROOT_HELPER);
            QCOMPARE(activator.activate(source, destination, m_id, version), expected);
            QCOMPARE(activator.unreachableFolder(), unreachable.isEmpty() ? QString() : fake(unreachable));
        }
        // Written all the same: this account's programs read it.
        QCOMPARE(readAll(destination), readAll(source));
        QCOMPARE(readAs(DAEMON, destination).isEmpty(), !unreachable.isEmpty());
    }
}

void tst_ProjectActivator::administratorsFolderOutOfReachIsTold_data()
{
    QTest::addColumn<QString>("office"); // what "/srv/office" of the fake root is
    QTest::addColumn<QString>("named");  // the folder the administrator names
    QTest::addColumn<QString>("obstacle"); // what keeps the account out; empty: activated
    QTest::addColumn<QString>("helperSays"); // the helper's refusal of the named folder; empty: not refused

    const QString inOffice = "/srv/office/corvane";
    QTest::newRow("office others may enter") << "0755" << inOffice << QString() << QString();
    QTest::newRow("office others may not enter") << "0700" << inOffice << "/srv/office" << QString();
    QTest::newRow("named folder others may not enter") << "0700" << "/srv/office" << "/srv/office" << QString();
    QTest::newRow("office a file") << "file" << inOffice << "/srv/office" << "/srv/office is not a folder";
    QTest::newRow("office a dangling link of root's")
        << "dangling" << inOffice << "/srv/office"
        << "/srv/office is a symbolic link to /srv/nowhere, which does not exist";
    QTest::newRow("office a loop of root's links")
        << "loop" << inOffice << "/srv/office"
        << "/srv/office is a symbolic link to /srv/office-loop that leads through";
    QTest::newRow("named folder a dangling link of root's")
        << "dangling" << "/srv/office" << "/srv/office" << "/srv/office is a symbolic link to /srv/nowhere";
    // 40 links on a way are followed: the 41st stops it.
    QTest::newRow("office behind 40 links of root's") << "chain 40" << inOffice << QString() << QString();
    QTest::newRow("office behind 41 links of root's")
        << "chain 41" << inOffice << "/srv/office"
        << "/srv/office is a symbolic link to /srv/link-1 that leads through";
    QTest::newRow("office behind 50 links of root's")
        << "chain 50" << inOffice << "/srv/office"
        << "/srv/office is a symbolic link to /srv/link-1 that leads through";
}

// The folder an administrator names for every account's active project,
// out of this account's reach: activation says so, naming that folder and
// what stops the way to it, and writes nothing, neither there nor in the
// account's own folder. The helper names it too when asked to write it.
void tst_ProjectActivator::administratorsFolderOutOfReachIsTold()
{
    QFETCH(QString, office);
    QFETCH(QString, named);
    QFETCH(QString, obstacle);
    QFETCH(QString, helperSays);
    if (::geteuid() != 0)
        QSKIP("The administrator's file and folders must be root's, and the account another one");
    QVERIFY(!makeOfficeFolder().isEmpty());
    nameAdministratorsFolder(fake(named));
    const QString officePath = fake("/srv/office");
    if (office.startsWith('0')) {
        changeMode(officePath, mode_t(office.toUInt(nullptr, 8)));
    } else {
        QVERIFY(QDir(officePath).removeRecursively());
        if (office == "file")
            writeFile(officePath, "not a folder");
        else if (office == "dangling")
            QVERIFY(QFile::link(fake("/srv/nowhere"), officePath));
        else if (office == "loop")
            QVERIFY(QFile::link(fake("/srv/office-loop"), officePath)
                    && QFile::link(officePath, fake("/srv/office-loop")));
        if (office.startsWith("chain")) {
            // "/srv/office", then link-1 ... link-(links - 1), to the office.
            const int links = office.section(' ', 1).toInt();
            QVERIFY(QDir().mkpath(fake("/srv/real-office/corvane")));
            const auto linkName = [this](int link) { return fake(QString("/srv/link-%1").arg(link)); };
            for (int link = 1; link < links - 1; ++link)
                QVERIFY(QFile::link(linkName(link + 1), linkName(link)));
            QVERIFY(QFile::link(fake("/srv/real-office"), linkName(links - 1)));
            QVERIFY(QFile::link(linkName(1), officePath));
        }
    }
    // The account's own folder, which it may write.
    const QString own = m_dir.filePath("own-" + QString::number(qHash(QString(QTest::currentDataTag()))));
    QVERIFY(QDir().mkpath(own));
    changeOwner(own, NOBODY);
    const QString destination = own + "/ActiveProject.vtprj";
    const QString source = writeProject(3);
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    ProjectActivator activator;
    activator.setSystemRoot(m_root->path());
    activator.setPkexecPath(m_dir.filePath("no-pkexec"));
    // Twice: a refusal changes nothing for the next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Outcome outcome = activateAs(NOBODY, {NOBODY}, activator, source, destination, m_id, 3);
        if (obstacle.isEmpty()) {
            QCOMPARE(outcome.result, int(ProjectActivator::Result::Activated));
            QCOMPARE(readAll(destination), readAll(source));
            return;
        }
        QCOMPARE(outcome.result, int(ProjectActivator::Result::AdministratorsFolderUnreachable));
        QCOMPARE(outcome.obstacle, fake(obstacle));
        QVERIFY(!QFileInfo::exists(destination));
    }
    if (helperSays.isEmpty())
        return;
    // Asked to write the folder named, the helper says it cannot be reached,
    // naming it as written, then what its way meets.
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PKEXEC_UID", QString::number(::getuid()));
    helper.setProcessEnvironment(environment);
    helper.start(FAKE_ROOT_HELPER, {"--", source, fake(named) + "/ActiveProject.vtprj"});
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitCode(), 5);
    const QString said = QString::fromLocal8Bit(helper.readAllStandardError());
    const QString expected = "the folder " + fake(named) + " named in /etc/xdg/corvane/ActiveProjectFolder cannot be "
                             "reached: " + helperSays.replace("/srv/", m_root->path() + "/srv/");
    QVERIFY2(said.contains(expected), qPrintable(said + " lacks " + expected));
    QDirIterator files(m_root->path(), {"ActiveProject.vtprj"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!files.hasNext());
}

// An office's group folder (root's, of the office's group, 2775) that a
// member made its own folder in before the folder kept the group's write
// (2755): another member may not write it. The refusal names that folder,
// its owner and mode, not the office's folder whose group write is the
// office's scheme.
void tst_ProjectActivator::officeFolderAMemberMayNotWriteIsNamed()
{
    if (::geteuid() != 0)
        QSKIP("The office's folder must be root's, and the accounts other ones");
    const QString folder = makeOfficeFolder();
    QVERIFY(!folder.isEmpty());
    QCOMPARE(::chown(QFile::encodeName(fake("/srv/office")).constData(), 0, OFFICE), 0);
    changeMode(fake("/srv/office"), 02775);
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), NOBODY, OFFICE), 0);
    changeMode(folder, 02755);
    const QString destination = folder + "/ActiveProject.vtprj";
    ProjectActivator activator;
    activator.setSystemRoot(m_root->path());
    activator.setPkexecPath(QCoreApplication::applicationFilePath());
    activator.setRunner([](const QString&, const QStringList&) { return 0; });
    const QString source = writeProject(3);
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Outcome outcome = activateAs(DAEMON, {DAEMON, OFFICE}, activator, source, destination, m_id, 3);
        QCOMPARE(outcome.result, int(ProjectActivator::Result::FolderNotWritable));
        QCOMPARE(outcome.refused, folder + " nobody 2755");
        QVERIFY(!QFileInfo::exists(destination));
    }
    // Given the group's write, the member writes it.
    changeMode(folder, 02775);
    const Outcome outcome = activateAs(DAEMON, {DAEMON, OFFICE}, activator, source, destination, m_id, 3);
    QCOMPARE(outcome.result, int(ProjectActivator::Result::Activated));
    QCOMPARE(readAll(destination), readAll(source));
}

QTEST_GUILESS_MAIN(tst_ProjectActivator)
#include "tst_projectactivator.moc"
