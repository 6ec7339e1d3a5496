/*
 * Tests FolderWalk, which opens a folder one path step at a time and reports through stop() and
 * stoppedAt() where and why it gave up. Each test builds a small tree in a fresh temporary folder
 * (init), sets up the walk with a maker, a step hook, a make hook, the root's-alone rule or an
 * expected folder, calls open() and checks the returned descriptor by comparing its inode with
 * lstat of the path it should be. Tests that need folders and links owned by root skip unless the
 * test runs as root.
 */
#include "activation/FolderWalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Corvane::Activation::FolderWalk;

// Registered so that Stop can be a data column and a QFETCH type.
Q_DECLARE_METATYPE(FolderWalk::Stop)

namespace {

// The user "nobody" of Debian.
constexpr uid_t NOBODY = 65534;

// The walk takes paths in the file system's encoding as std::string.
std::string encoded(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// lstat, so a link gives its own inode and not its target's; a failing call leaves the zeroed
// struct, so a missing path reads as inode 0.
struct stat statOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

} // namespace

class tst_FolderWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void othersMayChange_data();
    void othersMayChange();
    void stepsAreFoldersAlone_data();
    void stepsAreFoldersAlone();
    void swapBetweenStepsIsNotFollowed_data();
    void swapBetweenStepsIsNotFollowed();
    void rootsAloneEveryStep_data();
    void rootsAloneEveryStep();
    void makeHookRunsBetweenTheLookAndTheMake_data();
    void makeHookRunsBetweenTheLookAndTheMake();
    void rootsLinksAreFollowed_data();
    void rootsLinksAreFollowed();
    void wayLeadingElsewhereMakesNothing_data();
    void wayLeadingElsewhereMakesNothing();

private:
    QString path(const QString& relative) const { return m_dir->filePath(relative); }

    // Made anew by init before every test function and every data row, so no link, swap or owner
    // change carries over into the next row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_FolderWalk::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The mode is set explicitly so the umask cannot leave the test folder writable by group or
    // others, which would stop every root's-alone walk at the test folder itself.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    // The tree "a/b/c" is where every test starts from.
    QVERIFY(QDir().mkpath(path("a/b/c")));
}

void tst_FolderWalk::othersMayChange_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("changeable");

    // Root's folders are changeable only when the group or others may write; the sticky bit
    // (01000) makes even 01777 unchangeable, set-group-ID (02000) changes nothing, and a folder of
    // another account is changeable whatever its mode.
    QTest::newRow("root's, written by root alone") << 0u << 0755u << false;
    QTest::newRow("root's, private") << 0u << 0700u << false;
    QTest::newRow("written by the group") << 0u << 0775u << true;
    QTest::newRow("written by the group, set-group-ID") << 0u << 02775u << true;
    QTest::newRow("written by others") << 0u << 0757u << true;
    QTest::newRow("written by all, sticky") << 0u << 01777u << false;
    QTest::newRow("written by the group, sticky") << 0u << 01775u << false;
    QTest::newRow("another account's") << uint(NOBODY) << 0755u << true;
    QTest::newRow("another account's, private") << uint(NOBODY) << 0700u << true;
}

void tst_FolderWalk::othersMayChange()
{
    QFETCH(uint, owner);
    QFETCH(uint, mode);
    QFETCH(bool, changeable);
    struct stat status {};
    status.st_uid = owner;
    // S_IFDIR makes the status that of a folder; every other field stays zero.
    status.st_mode = S_IFDIR | mode;
    QCOMPARE(FolderWalk::othersMayChange(status), changeable);
}

void tst_FolderWalk::stepsAreFoldersAlone_data()
{
    QTest::addColumn<QString>("walked"); // relative to the test folder
    QTest::addColumn<int>("made");       // how many last folders are made when missing
    QTest::addColumn<FolderWalk::Stop>("stop");
    QTest::addColumn<QString>("stoppedAt");

    QTest::newRow("folders") << "a/b/c" << 0 << FolderWalk::Stop::None << QString();
    // A link, a plain file and a ".." step each stop the walk as Link; for ".." stoppedAt is the
    // whole walked path, not the step.
    QTest::newRow("link on the way") << "link/b/c" << 0 << FolderWalk::Stop::Link << "link";
    QTest::newRow("link at the end") << "a/b/linked" << 0 << FolderWalk::Stop::Link << "a/b/linked";
    QTest::newRow("file on the way") << "a/file/c" << 0 << FolderWalk::Stop::Link << "a/file";
    QTest::newRow("up on the way") << "a/b/../b/c" << 0 << FolderWalk::Stop::Link << "a/b/../b/c";
    // With made 0 a missing last folder is Missing; with made 1 the walk makes it and succeeds.
    QTest::newRow("last missing") << "a/b/c/d" << 0 << FolderWalk::Stop::Missing << "a/b/c/d";
    QTest::newRow("last missing, made") << "a/b/c/d" << 1 << FolderWalk::Stop::None << QString();
    // Only the last folder, d, may be made, so the missing x before it stops the walk as Missing
    // at x, and nothing is made.
    QTest::newRow("two missing, one made") << "a/b/x/d" << 1 << FolderWalk::Stop::Missing << "a/b/x";
    // A dangling link is still a link: the walk stops there and makes nothing at its target.
    QTest::newRow("link missing, not made") << "a/dangling" << 1 << FolderWalk::Stop::Link << "a/dangling";
}

// No symbolic link anywhere on the way is followed; only the last folders
// allowed are made.
void tst_FolderWalk::stepsAreFoldersAlone()
{
    QFETCH(QString, walked);
    QFETCH(int, made);
    QFETCH(FolderWalk::Stop, stop);
    QFETCH(QString, stoppedAt);
    // "link" leads to a, "a/b/linked" to c, "a/dangling" to the missing "nowhere".
    QVERIFY(QFile::link(path("a"), path("link")));
    QVERIFY(QFile::link(path("a/b/c"), path("a/b/linked")));
    QVERIFY(QFile::link(path("nowhere"), path("a/dangling")));
    QFile file(path("a/file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FolderWalk walk(encoded(path(walked)));
    int makes = 0;
    // made is how many of the last folders the maker may make; makes counts the calls it gets.
    walk.setMaker(std::size_t(made), [&makes](int parent, const char* name) {
        ++makes;
        // The maker makes the folder with mode 0700 and hands back a descriptor opened through
        // openIn, or -1 when mkdirat fails.
        return ::mkdirat(parent, name, 0700) == 0 ? FolderWalk::openIn(parent, name) : -1;
    });
    const int fd = walk.open();
    QCOMPARE(walk.stop(), stop);
    if (stop == FolderWalk::Stop::None) {
        QVERIFY(fd >= 0);
        struct stat opened {};
        QCOMPARE(::fstat(fd, &opened), 0);
        // The descriptor must be the walked folder itself, compared by inode.
        QCOMPARE(opened.st_ino, statOf(path(walked)).st_ino);
        ::close(fd);
        // Only the row that makes d calls the maker, and once.
        QCOMPARE(makes, walked.endsWith("/d") ? 1 : 0);
        return;
    }
    QCOMPARE(fd, -1);
    QCOMPARE(QFile::decodeName(walk.stoppedAt().c_str()), path(stoppedAt));
    // Nothing was made through the dangling link or at x.
    QVERIFY(!QFileInfo::exists(path("nowhere")));
    QVERIFY(!QFileInfo::exists(path("a/b/x")));
}

void tst_FolderWalk::swapBetweenStepsIsNotFollowed_data()
{
    QTest::addColumn<QString>("stepDone"); // after which step the swap happens
    QTest::addColumn<QString>("swapped");  // the folder put away and replaced by a link
    QTest::addColumn<FolderWalk::Stop>("stop");
    QTest::addColumn<QString>("opened"); // the folder held open at the end, as found afterwards

    // Swapping c right after the step that reached a/b makes the next step meet a link; swapping b
    // right after "a" does so one step earlier. Both stop as Link at the swapped path.
    QTest::newRow("next folder swapped") << "a/b" << "a/b/c" << FolderWalk::Stop::Link << QString();
    QTest::newRow("folder after next swapped") << "a" << "a/b" << FolderWalk::Stop::Link << QString();
    // Swapped after being reached, a folder already held open stays the one walked on: the result
    // is the original folder, found afterwards under its ".away" name.
    QTest::newRow("folder held swapped") << "a/b/c" << "a/b/c" << FolderWalk::Stop::None << "a/b/c.away";
    QTest::newRow("parent held swapped") << "a/b" << "a/b" << FolderWalk::Stop::None << "a/b.away/c";
}

// A folder swapped for a link between two steps of the walk: the next step
// refuses the link; a folder already held stays the one walked on.
void tst_FolderWalk::swapBetweenStepsIsNotFollowed()
{
    QFETCH(QString, stepDone);
    QFETCH(QString, swapped);
    QFETCH(FolderWalk::Stop, stop);
    QFETCH(QString, opened);
    // The links lead to real folders, so a walk that followed one would open elsewhere's c instead
    // of failing.
    QVERIFY(QDir().mkpath(path("elsewhere/b/c")));
    FolderWalk walk(encoded(path("a/b/c")));
    QStringList steps;
    walk.setStepHook([&](const std::string& folder) {
        steps.append(QFile::decodeName(folder.c_str()));
        if (steps.constLast() == path(stepDone)) {
            // The swap happens inside the step hook, between two steps of the walk.
            QVERIFY(QFile::rename(path(swapped), path(swapped) + ".away"));
            // path("elsewhere") + swapped.mid(1) drops the leading "a": for swapped "a/b/c" the
            // link leads to ".../elsewhere/b/c".
            QVERIFY(QFile::link(path("elsewhere") + swapped.mid(1), path(swapped)));
        }
    });
    const int fd = walk.open();
    QCOMPARE(walk.stop(), stop);
    // The hook must have run at the chosen step, or the row would test nothing.
    QVERIFY(steps.contains(path(stepDone)));
    if (stop != FolderWalk::Stop::None) {
        QCOMPARE(fd, -1);
        QCOMPARE(QFile::decodeName(walk.stoppedAt().c_str()), path(swapped));
        return;
    }
    struct stat held {};
    QCOMPARE(::fstat(fd, &held), 0);
    ::close(fd);
    QCOMPARE(held.st_ino, statOf(path(opened)).st_ino);
    // And not the folder the link leads to.
    QVERIFY(held.st_ino != statOf(path("elsewhere/b/c")).st_ino);
}

void tst_FolderWalk::rootsAloneEveryStep_data()
{
    QTest::addColumn<QString>("changed"); // the folder whose owner or mode is changed
    QTest::addColumn<QString>("change");  // a mode in octal, or "nobody"
    QTest::addColumn<bool>("refused");

    QTest::newRow("root's alone") << "a" << "0755" << false;
    QTest::newRow("sticky, written by all") << "a" << "1777" << false;
    // Only a mode or an owner other accounts could use to change the folder refuses the walk;
    // root's 0755 and sticky 1777 pass.
    QTest::newRow("written by the group on the way") << "a" << "0775" << true;
    QTest::newRow("another account's on the way") << "a/b" << "nobody" << true;
    QTest::newRow("the walked folder written by others") << "a/b/c" << "0757" << true;
    QTest::newRow("the walked folder another account's") << "a/b/c" << "nobody" << true;
}

// Every step, from "/" to the folder walked to, must be root's alone.
void tst_FolderWalk::rootsAloneEveryStep()
{
    QFETCH(QString, changed);
    QFETCH(QString, change);
    QFETCH(bool, refused);
    // Unless run as root the test folder is not root's, so every walk would stop there.
    if (::geteuid() != 0)
        QSKIP("Folders root's alone are made by root only");
    const QByteArray changedPath = QFile::encodeName(path(changed));
    if (change == "nobody")
        QCOMPARE(::chown(changedPath.constData(), NOBODY, NOBODY), 0);
    else
        QCOMPARE(::chmod(changedPath.constData(), mode_t(change.toUInt(nullptr, 8))), 0);
    FolderWalk walk(encoded(path("a/b/c")));
    walk.setRootsAloneRequired(true);
    const int fd = walk.open();
    // Closed before the comparisons, so a failing QCOMPARE leaks no descriptor.
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(fd >= 0, !refused);
    QCOMPARE(walk.stop(), refused ? FolderWalk::Stop::OthersMayChange : FolderWalk::Stop::None);
    // The walk names the folder whose owner or mode was changed.
    if (refused)
        QCOMPARE(QFile::decodeName(walk.stoppedAt().c_str()), path(changed));
}

void tst_FolderWalk::makeHookRunsBetweenTheLookAndTheMake_data()
{
    QTest::addColumn<bool>("rootsAlone");
    QTest::addColumn<QString>("putThere"); // what appears at the name in the hook: "", "folder", "nobody's folder"
    QTest::addColumn<FolderWalk::Stop>("stop");

    QTest::newRow("nothing appears") << false << QString() << FolderWalk::Stop::None;
    QTest::newRow("nothing appears, root's alone") << true << QString() << FolderWalk::Stop::None;
    // A folder that appears between the look and the make is accepted when it is root's alone, and
    // refused as OthersMayChange when another account owns it.
    QTest::newRow("root's folder appears, root's alone") << true << "folder" << FolderWalk::Stop::None;
    QTest::newRow("another account's folder appears, root's alone")
        << true << "nobody's folder" << FolderWalk::Stop::OthersMayChange;
}

// The hook runs for each folder found missing, after the look and before the
// make; what appears there then is checked as any folder found on the way.
void tst_FolderWalk::makeHookRunsBetweenTheLookAndTheMake()
{
    QFETCH(bool, rootsAlone);
    QFETCH(QString, putThere);
    QFETCH(FolderWalk::Stop, stop);
    if (rootsAlone && ::geteuid() != 0)
        QSKIP("Folders root's alone are made by root only");
    // Both x and d are missing and the maker may make two, so the hook runs twice when nothing
    // stops the walk.
    FolderWalk walk(encoded(path("a/b/x/d")));
    walk.setRootsAloneRequired(rootsAlone);
    QStringList events;
    walk.setMakeHook([&](const std::string& folder) {
        events.append("look " + QFile::decodeName(folder.c_str()));
        // The hook puts a folder at x only when x is being looked at, in the gap between the look
        // and the make.
        if (!putThere.isEmpty() && folder == encoded(path("a/b/x"))) {
            QVERIFY(QDir().mkpath(path("a/b/x")));
            if (putThere == "nobody's folder")
                QCOMPARE(::chown(QFile::encodeName(path("a/b/x")).constData(), NOBODY, NOBODY), 0);
        }
    });
    walk.setMaker(2, [&](int parent, const char* name) {
        events.append(QStringLiteral("make ") + name);
        // EEXIST is accepted so that the maker opens whatever the hook put there; checking it is
        // the walk's work.
        if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST)
            return -1;
        return FolderWalk::openIn(parent, name);
    });
    const int fd = walk.open();
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(walk.stop(), stop);
    if (stop != FolderWalk::Stop::None) {
        // The walk stops after the make of x, which opened nobody's folder: d is neither looked at
        // nor made.
        QCOMPARE(events, (QStringList{"look " + path("a/b/x"), "make x"}));
        QCOMPARE(QFile::decodeName(walk.stoppedAt().c_str()), path("a/b/x"));
        QCOMPARE(statOf(path("a/b/x")).st_uid, NOBODY);
        QVERIFY(!QFileInfo::exists(path("a/b/x/d")));
        return;
    }
    // For each missing folder the look comes before the make, one folder after the other.
    QCOMPARE(events, (QStringList{"look " + path("a/b/x"), "make x", "look " + path("a/b/x/d"), "make d"}));
    QVERIFY(QFileInfo(path("a/b/x/d")).isDir());
}

void tst_FolderWalk::rootsLinksAreFollowed_data()
{
    QTest::addColumn<QString>("walked"); // relative to the test folder
    QTest::addColumn<int>("made");
    QTest::addColumn<FolderWalk::Stop>("stop");
    QTest::addColumn<QString>("at"); // opened, or where the walk stopped

    // "abs" leads to the test folder's "a" by its absolute path, "rel" to
    // "a/b" relatively, "a/up" to "../a/b", "chain" to "abs", "nobodys"
    // (another account's) to "a", "open" to the folder "shared" others may
    // write, "loop1" and "loop2" to each other, "fresh" to the missing
    // "a/b/new".
    QTest::newRow("root's link, absolute") << "abs/b/c" << 0 << FolderWalk::Stop::None << "a/b/c";
    QTest::newRow("root's link, relative") << "rel/c" << 0 << FolderWalk::Stop::None << "a/b/c";
    QTest::newRow("root's link going up") << "a/up/c" << 0 << FolderWalk::Stop::None << "a/b/c";
    QTest::newRow("root's link to a root's link") << "chain/b/c" << 0 << FolderWalk::Stop::None << "a/b/c";
    QTest::newRow("root's link at the end") << "a/b/tail" << 0 << FolderWalk::Stop::None << "a/b/c";
    QTest::newRow("root's link, the rest made") << "abs/b/c/d" << 1 << FolderWalk::Stop::None << "a/b/c/d";
    QTest::newRow("another account's link") << "nobodys/b/c" << 0 << FolderWalk::Stop::OthersLink << "nobodys";
    // For a link to a folder others may change, stoppedAt names the folder the link leads to, not
    // the link.
    QTest::newRow("root's link to a folder others may change")
        << "open/c" << 0 << FolderWalk::Stop::OthersMayChange << "shared";
    QTest::newRow("root's links in a loop") << "loop1/c" << 0 << FolderWalk::Stop::Link << "loop1";
    // A root's link to a missing folder: nothing is made through it, and the walk stops as Missing
    // at its target.
    QTest::newRow("nothing made through a link") << "fresh" << 1 << FolderWalk::Stop::Missing << "a/b/new";
}

// Where every step must be root's alone, a link root owns is root's choice:
// its target is walked from "/" by the same rule; another account's link is
// refused, saying where it leads.
void tst_FolderWalk::rootsLinksAreFollowed()
{
    QFETCH(QString, walked);
    QFETCH(int, made);
    QFETCH(FolderWalk::Stop, stop);
    QFETCH(QString, at);
    if (::geteuid() != 0)
        QSKIP("Links and folders root's alone are made by root only");
    // Mode 0777 without the sticky bit makes "shared" a folder others may change.
    QVERIFY(QDir().mkpath(path("shared/c")));
    QCOMPARE(::chmod(QFile::encodeName(path("shared")).constData(), 0777), 0);
    // Relative targets are read from the link's own folder: "a/up" with "../a/b" leads from a to
    // the test folder's "a/b".
    const QList<QPair<QString, QString>> links{{"abs", path("a")},         {"rel", "a/b"},
                                              {"a/up", "../a/b"},         {"chain", path("abs")},
                                              {"a/b/tail", "c"},          {"nobodys", path("a")},
                                              {"open", path("shared")},   {"loop1", path("loop2")},
                                              {"loop2", path("loop1")},   {"fresh", path("a/b/new")}};
    // symlink stores each target as written, relative ones included.
    for (const auto& [name, target] : links)
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path(name)).constData()), 0);
    // lchown changes the owner of the link itself, not of a.
    QCOMPARE(::lchown(QFile::encodeName(path("nobodys")).constData(), NOBODY, NOBODY), 0);
    FolderWalk walk(encoded(path(walked)));
    walk.setRootsAloneRequired(true);
    walk.setMaker(std::size_t(made), [](int parent, const char* name) {
        return ::mkdirat(parent, name, 0755) == 0 ? FolderWalk::openIn(parent, name) : -1;
    });
    const int fd = walk.open();
    QCOMPARE(walk.stop(), stop);
    if (stop == FolderWalk::Stop::None) {
        struct stat opened {};
        QCOMPARE(::fstat(fd, &opened), 0);
        ::close(fd);
        QCOMPARE(opened.st_ino, statOf(path(at)).st_ino);
        return;
    }
    QCOMPARE(fd, -1);
    QCOMPARE(QFile::decodeName(walk.stoppedAt().c_str()), path(at));
    // linkTarget is filled only for another account's link, giving where it leads; every other
    // stop leaves it empty.
    QCOMPARE(QFile::decodeName(walk.linkTarget().c_str()),
             stop == FolderWalk::Stop::OthersLink ? path("a") : QString());
    if (stop == FolderWalk::Stop::Link)
        QCOMPARE(walk.error(), ELOOP);
    // The "fresh" row must not have made a/b/new through its link.
    QVERIFY(!QFileInfo::exists(path("a/b/new")));
}

void tst_FolderWalk::wayLeadingElsewhereMakesNothing_data()
{
    QTest::addColumn<QString>("walked"); // "abs" is root's link to the test folder's "a"
    QTest::addColumn<QString>("expected");
    QTest::addColumn<FolderWalk::Stop>("stop");
    QTest::addColumn<QString>("at");

    QTest::newRow("led where expected, made") << "abs/b/c/d" << "a/b/c/d" << FolderWalk::Stop::None << "a/b/c/d";
    // The expected folder differs from where "abs" leads now, so the walk stops as Elsewhere at
    // the place d would be made, and d is not made.
    QTest::newRow("led elsewhere, nothing made") << "abs/b/c/d" << "x/b/c/d" << FolderWalk::Stop::Elsewhere
                                                 << "a/b/c/d";
    // The check holds for a folder that already exists too, not only before a make.
    QTest::newRow("led elsewhere, found") << "abs/b/c" << "x/b/c" << FolderWalk::Stop::Elsewhere << "a/b/c";
}

// A walk told where its links led when they were checked stops where they
// lead elsewhere now, before it makes anything there.
void tst_FolderWalk::wayLeadingElsewhereMakesNothing()
{
    QFETCH(QString, walked);
    QFETCH(QString, expected);
    QFETCH(FolderWalk::Stop, stop);
    QFETCH(QString, at);
    if (::geteuid() != 0)
        QSKIP("Links and folders root's alone are made by root only");
    QVERIFY(QFile::link(path("a"), path("abs")));
    FolderWalk walk(encoded(path(walked)));
    walk.setRootsAloneRequired(true);
    // The expected folder is where the links are taken to have led when they were checked.
    walk.setExpectedFolder(encoded(path(expected)));
    walk.setMaker(1, [](int parent, const char* name) {
        return ::mkdirat(parent, name, 0755) == 0 ? FolderWalk::openIn(parent, name) : -1;
    });
    const int fd = walk.open();
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(walk.stop(), stop);
    QCOMPARE(fd >= 0, stop == FolderWalk::Stop::None);
    if (stop != FolderWalk::Stop::None)
        QCOMPARE(QFile::decodeName(walk.stoppedAt().c_str()), path(at));
    // d exists only in the row that was led where expected and allowed to make it.
    QCOMPARE(QFileInfo::exists(path("a/b/c/d")), stop == FolderWalk::Stop::None && walked.endsWith("/d"));
}

QTEST_GUILESS_MAIN(tst_FolderWalk)
#include "tst_folderwalk.moc"
