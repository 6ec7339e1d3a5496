/*
 * Tests how PathProvider builds the program's folders and file names from environment variables
 * (CORVANE_CONFIG_DIR, CORVANE_DATA_DIR, the XDG variables) and from the binary's own folder, and
 * how AdministratorsFolderReach words a reachability message. The test slots run one after another
 * in one process and share its environment, so each slot sets or unsets the variables it relies
 * on, and several undo theirs before returning. The administrator's file is read through an
 * ActiveProjectFolders built on a temporary fake root, and checks that need that file to be root's
 * are skipped for other users.
 */
#include "activation/ActiveProjectFolders.h"
#include "utilities/AdministratorsFolderReach.h"
#include "utilities/PathProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using Corvane::Activation::ActiveProjectFolders;
using Corvane::Utilities::PathProvider;

class tst_PathProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void redirectedByEnvironment();
    void defaultsFollowXdgAndInstallPrefix();
    void workingProjectLivesInCacheApartFromActiveProject();
    void userDocumentsFollowTheDesktopsUserFolders();
    void activeProjectInTheAdministratorsFolder();
    void skinsFolders_data();
    void skinsFolders();
    void usersSkinsFolderIsMadePrivate();
    void administratorsFolderOutOfReachIsToldForTheLog_data();
    void administratorsFolderOutOfReachIsToldForTheLog();
};

void tst_PathProvider::redirectedByEnvironment()
{
    qputenv("CORVANE_CONFIG_DIR", "/tmp/cfg/");
    qputenv("CORVANE_DATA_DIR", "/tmp/data");
    QCoreApplication::setApplicationName("Probe");

    // The trailing slash given in CORVANE_CONFIG_DIR is dropped, and the ini file takes the
    // application name set above ("Probe" gives Probe.ini).
    QCOMPARE(PathProvider::configPath(), QString("/tmp/cfg"));
    QCOMPARE(PathProvider::iniFilePath(), QString("/tmp/cfg/Probe.ini"));
    QCOMPARE(PathProvider::configPrjFullName(), QString("/tmp/cfg/ActiveProject.vtprj"));
    QCOMPARE(PathProvider::currentUserConfigFileName(), QString("/tmp/cfg/UserConfiguration.xml"));
    QCOMPARE(PathProvider::configInfoSwFullName(), QString("/tmp/data/INFOSW.xml"));
    QCOMPARE(PathProvider::demoProjectFullName(), QString("/tmp/data/") + PathProvider::DEMO_PROJECT_FILENAME);
    QVERIFY(PathProvider::DEMO_PROJECT_FILENAME.endsWith(PathProvider::CONFIG_PROJECT_EXTENSION));
    QCOMPARE(PathProvider::CONFIG_PROJECT_EXTENSION, QString(".vtprj"));
}

void tst_PathProvider::defaultsFollowXdgAndInstallPrefix()
{
    // These variables may remain from the slot before, so they are cleared so that the defaults
    // apply.
    qunsetenv("CORVANE_CONFIG_DIR");
    qunsetenv("CORVANE_DATA_DIR");
    qunsetenv("CORVANE_UPDATER");
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-config");

    QCOMPARE(PathProvider::configPath(), QString("/tmp/xdg-config/corvane"));
    const QDir programs(QCoreApplication::applicationDirPath());
    // The data folder is ../share/corvane relative to the binary's folder, cleaned; a binary in
    // /usr/bin gives /usr/share/corvane.
    QCOMPARE(PathProvider::dataPath(), QDir::cleanPath(programs.filePath("../share/corvane")));
    // Without CORVANE_UPDATER, the updater is expected next to the binary.
    QCOMPARE(PathProvider::updaterFilePath(), programs.filePath("corvane-updater"));
}

void tst_PathProvider::workingProjectLivesInCacheApartFromActiveProject()
{
    qputenv("XDG_CACHE_HOME", "/tmp/xdg-cache");
    // An empty string here stands for "variable unset", so both cases are checked: the working
    // copy stays in the cache folder whether or not the config folder is redirected.
    for (const char* config : {"/tmp/cfg", ""}) {
        if (*config)
            qputenv("CORVANE_CONFIG_DIR", config);
        else
            qunsetenv("CORVANE_CONFIG_DIR");
        const QString working = PathProvider::configTempFullName();
        QCOMPARE(QFileInfo(working).absolutePath(), QString("/tmp/xdg-cache/corvane"));
        QVERIFY(working.endsWith(PathProvider::CONFIG_PROJECT_EXTENSION));
        // The working project and the active project never share a folder, even when
        // CORVANE_CONFIG_DIR names one.
        QVERIFY(QFileInfo(working).absolutePath() != QFileInfo(PathProvider::configPrjFullName()).absolutePath());
    }
}

void tst_PathProvider::userDocumentsFollowTheDesktopsUserFolders()
{
    QTemporaryDir config;
    // A temporary config home makes user-dirs.dirs come from a folder the test controls.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    // No user folders named: the documents folder of the home folder.
    const QString documents = PathProvider::userDocumentsPath();
    QVERIFY(QDir::isAbsolutePath(documents));
    QVERIFY(documents.startsWith(QDir::homePath()));

    QFile userDirs(config.filePath("user-dirs.dirs"));
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    // $HOME in the value is expanded, so the expected result is the home path followed by /Papers.
    userDirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    userDirs.close();
    QCOMPARE(PathProvider::userDocumentsPath(), QDir::homePath() + QStringLiteral("/Papers"));
}

void tst_PathProvider::activeProjectInTheAdministratorsFolder()
{
    // An administrator's folder named in the root-owned file of a (fake)
    // root holds every account's active project; CORVANE_CONFIG_DIR still
    // replaces it, and without the file the user's folder holds it.
    qunsetenv("CORVANE_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-config");
    QTemporaryDir root;
    // The fake root is handed over as a byte string, so ActiveProjectFolders looks for the
    // administrator's file under it rather than under /.
    const ActiveProjectFolders folders(QFile::encodeName(root.path()).toStdString());
    const QString user = QStringLiteral("/tmp/xdg-config/corvane/ActiveProject.vtprj");
    // The administrator's file does not exist yet, so the active project is in the user's config
    // folder.
    QCOMPARE(PathProvider::configPrjFullName(folders), user);
    QVERIFY(QDir().mkpath(root.filePath("etc/xdg/corvane")));
    QVERIFY(QDir().mkpath(root.filePath("srv")));
    QFile file(root.path() + ActiveProjectFolders::ADMINISTRATOR_FILE);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QFile::encodeName(root.filePath("srv/corvane")) + "\n");
    file.close();
    // The file was written by the current user, and only a root-owned file counts, so the checks
    // below can hold only when running as root.
    if (::geteuid() != 0)
        QSKIP("The administrator's file must be root's");
    QCOMPARE(PathProvider::configPrjFullName(folders), root.filePath("srv/corvane/ActiveProject.vtprj"));
    // Another user's file is not the administrator's.
    QCOMPARE(::chown(QFile::encodeName(file.fileName()).constData(), 65534, 0), 0);
    // After the chown to uid 65534 the file is not root's, and it is ignored.
    QCOMPARE(PathProvider::configPrjFullName(folders), user);
    // Root ownership is restored so that the next two checks see the administrator's folder again.
    QCOMPARE(::chown(QFile::encodeName(file.fileName()).constData(), 0, 0), 0);
    qputenv("CORVANE_CONFIG_DIR", "/tmp/cfg");
    // The environment variable takes precedence over the administrator's file.
    QCOMPARE(PathProvider::configPrjFullName(folders), QString("/tmp/cfg/ActiveProject.vtprj"));
    qunsetenv("CORVANE_CONFIG_DIR");
    QCOMPARE(PathProvider::configPrjFullName(folders), root.filePath("srv/corvane/ActiveProject.vtprj"));
}

void tst_PathProvider::skinsFolders_data()
{
    // dataDirs is the raw XDG_DATA_DIRS value (empty means unset); system lists the folders
    // expected to be taken from it, in order.
    QTest::addColumn<QByteArray>("dataDirs");
    QTest::addColumn<QStringList>("system");
    // With the variable unset, the XDG defaults apply: /usr/local/share, then /usr/share.
    QTest::newRow("system folders not named") << QByteArray() << QStringList{"/usr/local/share", "/usr/share"};
    QTest::newRow("system folders named") << QByteArrayLiteral("/opt/a/share:/opt/b/share/")
                                          << QStringList{"/opt/a/share", "/opt/b/share"};
    // A relative entry ("share") is skipped; only absolute folders are kept.
    QTest::newRow("a relative folder, not taken") << QByteArrayLiteral("share:/opt/b/share")
                                                  << QStringList{"/opt/b/share"};
    QTest::newRow("a folder named twice") << QByteArrayLiteral("/opt/b/share:/opt/b/share")
                                          << QStringList{"/opt/b/share"};
}

// The skins offered come from the user's own folder first, then from each
// system data folder in order, then from the installed data where it is not
// among those; CORVANE_DATA_DIR stands for all of them.
void tst_PathProvider::skinsFolders()
{
    QFETCH(QByteArray, dataDirs);
    QFETCH(QStringList, system);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qunsetenv("CORVANE_DATA_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    if (dataDirs.isEmpty())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", dataDirs);

    // The expected order is the user's folder, then each system folder, then the installed data.
    QStringList expected{home.filePath("data/corvane/skins")};
    for (const QString& folder : system)
        expected << folder + "/corvane/skins";
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/corvane/skins");
    expected << installed;
    QCOMPARE(PathProvider::userSkinsDirPath(), expected.first());
    // skinsDirPath is the installed folder alone, whatever XDG_DATA_DIRS says.
    QCOMPARE(PathProvider::skinsDirPath(), installed);
    QCOMPARE(PathProvider::skinsDirPaths(), expected);

    // The installed data among the system folders is named once, in its place.
    const QString prefix = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share");
    // The installed share folder is listed first here, so it takes that place and is not added
    // again at the end.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(prefix + ":/opt/b/share"));
    QCOMPARE(PathProvider::skinsDirPaths(),
             (QStringList{expected.first(), installed, QStringLiteral("/opt/b/share/corvane/skins")}));

    qputenv("CORVANE_DATA_DIR", QFile::encodeName(home.filePath("dev")));
    // With CORVANE_DATA_DIR set, the list is that folder's skins subfolder only, with no corvane
    // component between them.
    QCOMPARE(PathProvider::skinsDirPaths(), QStringList{home.filePath("dev/skins")});
    // The test cleans up so that later slots see the default environment.
    qunsetenv("CORVANE_DATA_DIR");
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("XDG_DATA_HOME");
}

// Where the user is to put a skin of their own, the folder is there, and
// private to them, as the folders above it that were made with it.
void tst_PathProvider::usersSkinsFolderIsMadePrivate()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qunsetenv("CORVANE_DATA_DIR");
    // None of fresh/data exists yet, so a whole chain of folders has to be made.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("fresh/data")));
    const QString folder = PathProvider::userSkinsDirPath();
    // userSkinsDirPath only names the folder; the folder is made by skinsDirPaths.
    QVERIFY(!QFileInfo::exists(folder));
    // A second round checks that calling again when the folders already exist keeps them as they
    // are.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(PathProvider::skinsDirPaths().first(), folder);
        for (const QString& made : {folder, home.filePath("fresh/data/corvane"), home.filePath("fresh")}) {
            struct stat status {};
            QCOMPARE(stat(QFile::encodeName(made).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            // Only the permission bits are compared; 0700 means nobody but the owner may enter.
            QCOMPARE(status.st_mode & 0777, mode_t(0700));
        }
    }
    qunsetenv("XDG_DATA_HOME");
}

void tst_PathProvider::administratorsFolderOutOfReachIsToldForTheLog_data()
{
    QTest::addColumn<QString>("srv");        // what "/srv" of the fake root is
    QTest::addColumn<bool>("configDirSet");  // CORVANE_CONFIG_DIR set
    QTest::addColumn<QString>("told");       // %1: the fake root; empty: nothing told

    // %1 stands for the fake root and is filled in at the comparison below; every message starts
    // with the named folder and the file that names it.
    const QString named = "%1/srv/corvane, named in /etc/xdg/corvane/ActiveProjectFolder: ";
    // /srv exists, so the only missing part is the named folder itself, which can be made: nothing
    // is told.
    QTest::newRow("a folder") << "folder" << false << QString();
    QTest::newRow("missing") << "missing" << false << named + "%1/srv does not exist";
    QTest::newRow("a file") << "file" << false << named + "%1/srv is not a folder";
    QTest::newRow("a link that leads nowhere")
        << "dangling" << false << named + "%1/srv is a symbolic link to %1/nowhere, which does not exist";
    QTest::newRow("a link that leads round in a loop")
        << "loop" << false
        << named + "%1/srv is a symbolic link to %1/srv-loop that leads through more symbolic links than are "
                   "followed, or round in a loop";
    // With CORVANE_CONFIG_DIR set the administrator's folder is not used, so even a dangling link
    // is not reported.
    QTest::newRow("a link that leads nowhere, CORVANE_CONFIG_DIR set") << "dangling" << true << QString();
}

// Why an account cannot reach the folder the administrator names, as the
// log says it: the folder as named, then what stops its way. Only the named
// folder itself may be missing: it is made.
void tst_PathProvider::administratorsFolderOutOfReachIsToldForTheLog()
{
    QFETCH(QString, srv);
    QFETCH(bool, configDirSet);
    QFETCH(QString, told);
    if (::geteuid() != 0)
        QSKIP("The administrator's file must be root's");
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("etc/xdg/corvane")));
    QFile file(root.path() + ActiveProjectFolders::ADMINISTRATOR_FILE);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QFile::encodeName(root.filePath("srv/corvane")) + "\n");
    file.close();
    if (srv == "folder")
        QVERIFY(QDir().mkpath(root.filePath("srv")));
    else if (srv == "file")
        QVERIFY(QFile(root.filePath("srv")).open(QIODevice::WriteOnly));
    else if (srv == "dangling")
        QVERIFY(QFile::link(root.filePath("nowhere"), root.filePath("srv")));
    else if (srv == "loop")
        QVERIFY(QFile::link(root.filePath("srv-loop"), root.filePath("srv"))
                && QFile::link(root.filePath("srv"), root.filePath("srv-loop")));
    if (configDirSet)
        qputenv("CORVANE_CONFIG_DIR", "/tmp/cfg");
    else
        qunsetenv("CORVANE_CONFIG_DIR");
    const ActiveProjectFolders folders(QFile::encodeName(root.path()).toStdString());
    const QString said = Corvane::Utilities::AdministratorsFolderReach::outOfReach(folders);
    // The variable is cleared before the comparison so that a failing QCOMPARE does not leave it
    // set for later rows.
    qunsetenv("CORVANE_CONFIG_DIR");
    // arg replaces every %1 in the expected text with the fake root's path.
    QCOMPARE(said, told.isEmpty() ? QString() : told.arg(root.path()));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which the application name and applicationDirPath
// calls above need.
QTEST_GUILESS_MAIN(tst_PathProvider)
#include "tst_pathprovider.moc"
