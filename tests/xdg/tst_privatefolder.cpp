/*
 * Tests PrivateFolder::make, which creates a folder path and reports whether it succeeded. Each
 * test runs in a fresh temporary root that init creates under a umask of 022, so folders made by
 * QDir get 0755 and any 0700 seen must come from make. cleanup removes the root and restores the
 * earlier umask. The tests check that folders make creates get 0700, that folders that already
 * exist keep their mode, that paths that are not folders fail without creating or changing
 * anything, and that a symbolic link to a folder counts as that folder.
 */
#include "xdg/PrivateFolder.h"

#include "PrivateFolderCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using Corvane::Xdg::PrivateFolder;

class tst_PrivateFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void missingFoldersAreMadePrivate();
    void existingFoldersKeepTheirMode();
    void madeAgainChangesNothing();
    void pathThatIsNoFolder_data();
    void pathThatIsNoFolder();
    void linkToAFolderIsAFolder();

private:
    QString path(const QString& name) const { return m_root->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_root;
    // The process umask from before init, put back by cleanup.
    mode_t m_umask = 0;
};

void tst_PrivateFolder::init()
{
    // umask returns the previous mask. A fixed 022 makes modes like 0755 and 0757 below the same
    // whatever the caller's umask was.
    m_umask = umask(022);
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

void tst_PrivateFolder::cleanup()
{
    // Removes the root and everything made in it, so each test starts empty.
    m_root.reset();
    umask(m_umask);
}

void tst_PrivateFolder::missingFoldersAreMadePrivate()
{
    // Three levels are missing at once, and each of them must get 0700, not only the last.
    QVERIFY(PrivateFolder::make(path("a/b/c")));
    for (const char* made : {"a", "a/b", "a/b/c"})
        QCOMPARE(PrivateFolderCheck::permissionsOf(path(made)), 0700);
    // The ".", ".." and trailing slash must resolve to d/e.
    QVERIFY(PrivateFolder::make(path("d/./e/../e/")));
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("d/e")), 0700);
    // Also runs PrivateFolderCheck::run, with make as the function under check.
    PrivateFolderCheck::run("corvane", [](const QString& folder) { return PrivateFolder::make(folder); });
}

void tst_PrivateFolder::existingFoldersKeepTheirMode()
{
    QVERIFY(QDir().mkpath(path("open/shared")));
    // mkpath gave 0755 under umask 022, so adding write-for-others gives the 0757 checked next.
    QVERIFY(QFile::setPermissions(path("open"), QFile::permissions(path("open")) | QFile::WriteOther));
    const int openMode = PrivateFolderCheck::permissionsOf(path("open"));
    QCOMPARE(openMode, 0757);
    // open and open/shared already exist, so only corvane and logs are new here.
    QVERIFY(PrivateFolder::make(path("open/shared/corvane/logs")));
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("open")), openMode);
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("open/shared")), 0755);
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("open/shared/corvane")), 0700);
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("open/shared/corvane/logs")), 0700);
}

// A folder made private once and opened by the user afterwards stays open.
void tst_PrivateFolder::madeAgainChangesNothing()
{
    QVERIFY(PrivateFolder::make(path("corvane")));
    // Group read added to 0700 gives 0740, and the second make must keep it.
    QVERIFY(QFile::setPermissions(path("corvane"), QFile::permissions(path("corvane")) | QFile::ReadGroup));
    QVERIFY(PrivateFolder::make(path("corvane")));
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("corvane")), 0740);
}

void tst_PrivateFolder::pathThatIsNoFolder_data()
{
    QTest::addColumn<QString>("name");
    // Mapped to a null QString below rather than to a path under the root.
    QTest::newRow("empty") << QString();
    QTest::newRow("a file") << "file";
    QTest::newRow("below a file") << "file/corvane";
    // dangling points to "nowhere", which is never created.
    QTest::newRow("a dangling link") << "dangling";
    QTest::newRow("below a dangling link") << "dangling/corvane";
}

void tst_PrivateFolder::pathThatIsNoFolder()
{
    QFETCH(QString, name);
    // Each row runs in a fresh root, so the file and the link are made again for every row.
    QFile file(path("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(path("nowhere"), path("dangling")));
    QVERIFY(!PrivateFolder::make(name.isEmpty() ? QString() : path(name)));
    // make must not have created the dangling link's target.
    QVERIFY(!QFileInfo::exists(path("nowhere")));
    // The file must not have been replaced by a folder.
    QVERIFY(QFileInfo(path("file")).isFile());
}

// The link is followed, its folder left as it is; nothing replaces the link.
void tst_PrivateFolder::linkToAFolderIsAFolder()
{
    QVERIFY(QDir().mkdir(path("target")));
    QVERIFY(QFile::link(path("target"), path("link")));
    // The target already exists with 0755, which make leaves alone.
    QVERIFY(PrivateFolder::make(path("link")));
    QVERIFY(PrivateFolder::make(path("link/corvane")));
    QVERIFY(QFileInfo(path("link")).isSymLink());
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("target")), 0755);
    QCOMPARE(PrivateFolderCheck::permissionsOf(path("target/corvane")), 0700);
}

QTEST_GUILESS_MAIN(tst_PrivateFolder)
#include "tst_privatefolder.moc"
