/*
 * Tests SkinVerdicts, which keeps each trial outcome for a skin file, and SkinSnapshot, the
 * one-time read of a skin file that the verdicts are keyed on. A snapshot carries a path, bytes,
 * size, digest, modification time and, once the file has settled, a file identity. store keeps one
 * line per copy of a skin in the verdicts file, and find matches a later snapshot either by
 * identity or by size and digest. Each test starts with an empty verdicts file in its own folder,
 * and several tests open a second SkinVerdicts on the same path to show what outlasts a single
 * instance.
 */
#include "theme/SkinSnapshot.h"
#include "theme/SkinVerdicts.h"

#include "LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Corvane::Gadgets::SkinSnapshot;
using Corvane::Gadgets::SkinTrialOutcome;
using Corvane::Gadgets::SkinVerdicts;

Q_DECLARE_METATYPE(SkinTrialOutcome)

namespace {

SkinSnapshot snapshotOf(const QByteArray& bytes, qint64 modified,
                        const QString& path = QStringLiteral("/skins/Mine.zip"))
{
    // Builds a snapshot from bytes in memory, without a file, so the path and modification time
    // can be chosen freely.
    return SkinSnapshot::ofBytes(path, bytes, modified);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only if the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // Empty when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A trial's verdict is kept for the file as it was tried: found again by
// the file's identity, or by its contents (size and digest), never for other
// contents. Copies of a skin keep a verdict each; where the file cannot be
// written, the verdicts are kept for the run.
class tst_SkinVerdicts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keptForTheSameFile_data();
    void keptForTheSameFile();
    void foundForTheSameContents_data();
    void foundForTheSameContents();
    void copiesKeepTheirOwnVerdicts();
    void aSettledFileIsKnownByItsIdentity();
    void keptForTheRunWhenTheFileCannotBeWritten();
    void theFileIsTheUsersAlone();
    void aNewVerdictReplacesTheOld();
    void theOldestAreForgotten();
    void snapshotReadsTheFileOnce();

private:
    // The verdicts file sits two folders deep, so store has to create cache/corvane first.
    QString verdictsPath() const { return m_folder.filePath(QStringLiteral("cache/corvane/skin-trials")); }

    QTemporaryDir m_folder;
};

void tst_SkinVerdicts::init()
{
    // m_folder lasts for the whole run, so the file is removed to give each test an empty store.
    QFile::remove(verdictsPath());
}

void tst_SkinVerdicts::keptForTheSameFile_data()
{
    QTest::addColumn<SkinTrialOutcome>("outcome");
    // Only outcomes that say something of the skin are listed; Interrupted and Untried are not
    // among the rows.
    QTest::newRow("drawn") << SkinTrialOutcome::Drawn;
    QTest::newRow("timed out") << SkinTrialOutcome::TimedOut;
    QTest::newRow("out of memory") << SkinTrialOutcome::OutOfMemory;
    QTest::newRow("failed") << SkinTrialOutcome::Failed;
}

void tst_SkinVerdicts::keptForTheSameFile()
{
    QFETCH(SkinTrialOutcome, outcome);
    const SkinVerdicts verdicts(verdictsPath());
    const SkinSnapshot skin = snapshotOf("skin bytes", 1000);
    QVERIFY(!verdicts.find(skin));
    // store returns true when the verdict was written to the file.
    QVERIFY(verdicts.store(skin, outcome));
    // Another reader, as at the next start.
    QCOMPARE(SkinVerdicts(verdictsPath()).find(snapshotOf("skin bytes", 1000)), outcome);
}

void tst_SkinVerdicts::foundForTheSameContents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("modified");
    QTest::addColumn<bool>("found");

    QTest::newRow("same") << QByteArray("skin bytes") << qint64(1000) << true;
    // Only the modification time differs; the contents match, so the verdict is found.
    QTest::newRow("touched, same contents") << QByteArray("skin bytes") << qint64(1001) << true;
    QTest::newRow("size changed") << QByteArray("skin bytes!") << qint64(1000) << false;
    // The same 10-byte size with one byte different: only the digest tells the two apart.
    QTest::newRow("digest changed, same size and time") << QByteArray("skin bytez") << qint64(1000) << false;
}

void tst_SkinVerdicts::foundForTheSameContents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, modified);
    QFETCH(bool, found);
    const SkinVerdicts verdicts(verdictsPath());
    QVERIFY(verdicts.store(snapshotOf("skin bytes", 1000), SkinTrialOutcome::Drawn));
    QCOMPARE(verdicts.find(snapshotOf(bytes, modified)).has_value(), found);
}

void tst_SkinVerdicts::copiesKeepTheirOwnVerdicts()
{
    const SkinVerdicts verdicts(verdictsPath());
    const SkinSnapshot first = snapshotOf("skin bytes", 1000, QStringLiteral("/skins/A.zip"));
    const SkinSnapshot second = snapshotOf("skin bytes", 2000, QStringLiteral("/skins/B.zip"));
    // Storing both copies twice checks that a repeat replaces a line rather than adding one.
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(verdicts.store(first, SkinTrialOutcome::Drawn));
        QVERIFY(verdicts.store(second, SkinTrialOutcome::Drawn));
    }
    // One line per copy, two in all.
    QCOMPARE(contentsOf(verdictsPath()).count('\n'), 2);
    QCOMPARE(verdicts.find(first), SkinTrialOutcome::Drawn);
    QCOMPARE(verdicts.find(second), SkinTrialOutcome::Drawn);
    // A copy never tried shares the verdict of its contents.
    QCOMPARE(verdicts.find(snapshotOf("skin bytes", 3000, QStringLiteral("/other/C.zip"))), SkinTrialOutcome::Drawn);
}

// A file that has not changed for a while is known by its device, inode,
// size and times: its verdict is found without going through its bytes.
void tst_SkinVerdicts::aSettledFileIsKnownByItsIdentity()
{
    const QString path = m_folder.filePath(QStringLiteral("Settled.zip"));
    QVERIFY(writeFile(path, "skin bytes"));
    // Just written, its change time could be that of a change to come.
    QVERIFY(SkinSnapshot::read(path).fileIdentity().isEmpty());
    // Waits, polling, until SETTLED_SECONDS have passed and the snapshot gets an identity.
    QTRY_VERIFY_WITH_TIMEOUT(!SkinSnapshot::read(path).fileIdentity().isEmpty(),
                             int(SkinSnapshot::SETTLED_SECONDS + 5) * 1000);
    const SkinSnapshot settled = SkinSnapshot::read(path);
    const SkinVerdicts verdicts(verdictsPath());
    QVERIFY(verdicts.store(settled, SkinTrialOutcome::TimedOut));

    // The digest kept is not looked at for a file known by its identity.
    const QByteArray kept = contentsOf(verdictsPath());
    QVERIFY(kept.contains(settled.digest()));
    // Overwrites the kept digest, so only the identity can match on the next find.
    QVERIFY(writeFile(verdictsPath(), QByteArray(kept).replace(settled.digest(), QByteArray(64, '0'))));
    QCOMPARE(verdicts.find(SkinSnapshot::read(path)), SkinTrialOutcome::TimedOut);

    // Changed in place, to contents of the same size: found neither way.
    QVERIFY(writeFile(path, "skin bytez"));
    QVERIFY(!verdicts.find(SkinSnapshot::read(path)));
}

void tst_SkinVerdicts::keptForTheRunWhenTheFileCannotBeWritten()
{
    // The cache folder's place is taken by a file.
    const QString blocked = m_folder.filePath(QStringLiteral("blocked"));
    // A plain file sits where a folder is needed, so the verdicts file cannot be created.
    QVERIFY(writeFile(blocked, "not a folder"));
    const QString path = blocked + QStringLiteral("/skin-trials");
    const LogCapture log;
    const SkinSnapshot refused = snapshotOf("refused", 1000, QStringLiteral("/skins/A.zip"));
    const SkinSnapshot drawn = snapshotOf("drawn", 1000, QStringLiteral("/skins/B.zip"));
    // store reports false when the file cannot be written.
    QVERIFY(!SkinVerdicts(path).store(refused, SkinTrialOutcome::Failed));
    QVERIFY(!SkinVerdicts(path).store(drawn, SkinTrialOutcome::Drawn));
    QVERIFY(!SkinVerdicts(path).storeBuiltInCost("program", 500));

    // Fresh instances still find these verdicts, so they are held in memory for the rest of the
    // run and shared across instances.
    QCOMPARE(SkinVerdicts(path).find(refused), SkinTrialOutcome::Failed);
    QCOMPARE(SkinVerdicts(path).find(drawn), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinVerdicts(path).builtInCost("program"), qint64(500));
    // The three failed writes are logged only once.
    QCOMPARE(log.errors().filter(path).size(), 1);
}

void tst_SkinVerdicts::theFileIsTheUsersAlone()
{
    QVERIFY(SkinVerdicts(verdictsPath()).store(snapshotOf("skin bytes", 1000), SkinTrialOutcome::Drawn));
    struct stat file {};
    QCOMPARE(::stat(QFile::encodeName(verdictsPath()).constData(), &file), 0);
    // Only the owner may read or write the verdicts file.
    QCOMPARE(file.st_mode & 0777, mode_t(0600));
    struct stat folder {};
    QCOMPARE(::stat(QFile::encodeName(m_folder.filePath(QStringLiteral("cache/corvane"))).constData(), &folder), 0);
    // The folder made for the file is owner-only as well.
    QCOMPARE(folder.st_mode & 0777, mode_t(0700));
}

void tst_SkinVerdicts::aNewVerdictReplacesTheOld()
{
    const SkinVerdicts verdicts(verdictsPath());
    const SkinSnapshot skin = snapshotOf("skin bytes", 1000);
    QVERIFY(verdicts.store(skin, SkinTrialOutcome::Failed));
    QVERIFY(verdicts.store(skin, SkinTrialOutcome::Drawn));
    QCOMPARE(verdicts.find(skin), SkinTrialOutcome::Drawn);
    QFile file(verdictsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Storing again for the same skin replaces its line.
    QCOMPARE(file.readAll().count('\n'), 1);
}

void tst_SkinVerdicts::theOldestAreForgotten()
{
    const SkinVerdicts verdicts(verdictsPath());
    const auto skin = [](int i) {
        return snapshotOf(QByteArray::number(i), 1000, QStringLiteral("/skins/%1.zip").arg(i));
    };
    // MAX_ENTRIES + 1 distinct skins, one more than the store keeps.
    for (int i = 0; i <= SkinVerdicts::MAX_ENTRIES; ++i)
        QVERIFY(verdicts.store(skin(i), SkinTrialOutcome::Drawn));
    // The first skin stored is dropped to make room, while the second and the newest remain.
    QVERIFY(!verdicts.find(skin(0)));
    QVERIFY(verdicts.find(skin(1)));
    QVERIFY(verdicts.find(skin(SkinVerdicts::MAX_ENTRIES)));
}

void tst_SkinVerdicts::snapshotReadsTheFileOnce()
{
    const QString path = m_folder.filePath(QStringLiteral("Mine.zip"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("first");
    file.close();
    const SkinSnapshot first = SkinSnapshot::read(path);
    QVERIFY(first.isRead());
    // Reopened for writing, the file is truncated and replaced after the snapshot was taken.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("second");
    file.close();
    // The snapshot keeps the bytes it read: still "first", 5 bytes long.
    QCOMPARE(first.bytes(), QByteArray("first"));
    QCOMPARE(first.size(), 5);
    QVERIFY(first.digest() != SkinSnapshot::read(path).digest());
    // A missing file gives a snapshot whose isRead is false.
    QVERIFY(!SkinSnapshot::read(m_folder.filePath(QStringLiteral("none.zip"))).isRead());
}

QTEST_GUILESS_MAIN(tst_SkinVerdicts)
#include "tst_skinverdicts.moc"
