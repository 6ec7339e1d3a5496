#include "theme/SkinSnapshot.h"
#include "theme/SkinVerdicts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Corvane::Gadgets::SkinSnapshot;
using Corvane::Gadgets::SkinTrialOutcome;
using Corvane::Gadgets::SkinVerdicts;

Q_DECLARE_METATYPE(SkinTrialOutcome)

namespace {

SkinSnapshot snapshotOf(const QByteArray& bytes, qint64 modified)
{
    return SkinSnapshot::ofBytes(QStringLiteral("/skins/Mine.zip"), bytes, modified);
}

} // namespace

// A trial's verdict is kept for the file as it was tried: found again for
// the same size, time and digest, never for a file that differs in any of
// them.
class tst_SkinVerdicts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keptForTheSameFile_data();
    void keptForTheSameFile();
    void missForAChangedFile_data();
    void missForAChangedFile();
    void theFileIsTheUsersAlone();
    void aNewVerdictReplacesTheOld();
    void theOldestAreForgotten();
    void snapshotReadsTheFileOnce();

private:
    QString verdictsPath() const { return m_folder.filePath(QStringLiteral("cache/corvane/skin-trials")); }

    QTemporaryDir m_folder;
};

void tst_SkinVerdicts::init()
{
    QFile::remove(verdictsPath());
}

void tst_SkinVerdicts::keptForTheSameFile_data()
{
    QTest::addColumn<SkinTrialOutcome>("outcome");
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
    QVERIFY(verdicts.store(skin, outcome));
    // Another reader, as at the next start.
    QCOMPARE(SkinVerdicts(verdictsPath()).find(snapshotOf("skin bytes", 1000)), outcome);
}

void tst_SkinVerdicts::missForAChangedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("modified");

    QTest::newRow("same") << QByteArray("skin bytes") << qint64(1000);
    QTest::newRow("size changed") << QByteArray("skin bytes!") << qint64(1000);
    QTest::newRow("time changed") << QByteArray("skin bytes") << qint64(1001);
    QTest::newRow("digest changed, same size and time") << QByteArray("skin bytez") << qint64(1000);
}

void tst_SkinVerdicts::missForAChangedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, modified);
    const SkinVerdicts verdicts(verdictsPath());
    QVERIFY(verdicts.store(snapshotOf("skin bytes", 1000), SkinTrialOutcome::Drawn));
    const bool same = QByteArray(QTest::currentDataTag()) == "same";
    QCOMPARE(verdicts.find(snapshotOf(bytes, modified)).has_value(), same);
}

void tst_SkinVerdicts::theFileIsTheUsersAlone()
{
    QVERIFY(SkinVerdicts(verdictsPath()).store(snapshotOf("skin bytes", 1000), SkinTrialOutcome::Drawn));
    struct stat file {};
    QCOMPARE(::stat(QFile::encodeName(verdictsPath()).constData(), &file), 0);
    QCOMPARE(file.st_mode & 0777, mode_t(0600));
    struct stat folder {};
    QCOMPARE(::stat(QFile::encodeName(m_folder.filePath(QStringLiteral("cache/corvane"))).constData(), &folder), 0);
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
    QCOMPARE(file.readAll().count('\n'), 1);
}

void tst_SkinVerdicts::theOldestAreForgotten()
{
    const SkinVerdicts verdicts(verdictsPath());
    for (int i = 0; i <= SkinVerdicts::MAX_ENTRIES; ++i)
        QVERIFY(verdicts.store(snapshotOf(QByteArray::number(i), 1000), SkinTrialOutcome::Drawn));
    QVERIFY(!verdicts.find(snapshotOf("0", 1000)));
    QVERIFY(verdicts.find(snapshotOf("1", 1000)));
    QVERIFY(verdicts.find(snapshotOf(QByteArray::number(SkinVerdicts::MAX_ENTRIES), 1000)));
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
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("second");
    file.close();
    QCOMPARE(first.bytes(), QByteArray("first"));
    QCOMPARE(first.size(), 5);
    QVERIFY(first.digest() != SkinSnapshot::read(path).digest());
    QVERIFY(!SkinSnapshot::read(m_folder.filePath(QStringLiteral("none.zip"))).isRead());
}

QTEST_GUILESS_MAIN(tst_SkinVerdicts)
#include "tst_skinverdicts.moc"
