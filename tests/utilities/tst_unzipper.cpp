/*
 * Tests reading members of zip archives that ZipBuilder writes into a temporary directory. Members
 * are read in two ways: loadBytes on a default Unzipper, given a path and a member, or an Unzipper
 * opened on a path with gotoFile, readFile, errorString and recordedSize. The tests check that a
 * failure never changes the caller's buffer and that member names must match exactly. Parent-path
 * and absolute names, broken archives and members over MaxMemberSize or a caller's bound are
 * refused, with a logged error. recordedSize sums the sizes the directory records, and a directory
 * that understates a size makes the read fail as damaged.
 */
#include "utilities/Zip/Unzipper.h"

#include "LogCapture.h"
#include "ZipBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Corvane::Utilities::Zip::Unzipper;

class tst_Unzipper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadBytes_data();
    void loadBytes();
    void gotoFile_data();
    void gotoFile();
    void refusesBadArchives_data();
    void refusesBadArchives();
    void refusesOversizedMember();
    void readFileSaysWhyItFails_data();
    void readFileSaysWhyItFails();
    void recordedSize_data();
    void recordedSize();
    void understatedSizeIsNotTrusted();
    void readsNoMoreThanTheCallersBound_data();
    void readsNoMoreThanTheCallersBound();

private:
    // Holds every archive written by these tests; it is removed together with the test object.
    QTemporaryDir m_dir;
    // Path of skin.zip, written once in initTestCase and shared by most tests;
    // refusesBadArchives_data copies its bytes.
    QString m_zip;
};

void tst_Unzipper::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_zip = m_dir.filePath("skin.zip");
    // The parent-path and absolute-path members really are stored, so the tests that refuse them
    // show a name check, not a missing member; empty.txt covers a member of zero bytes.
    QVERIFY(ZipBuilder()
                .add("theme.ini", "[General]\nskin_name=Test\n")
                .add("icons/light.svg", "<svg/>")
                .add("empty.txt", QByteArray())
                .add("../escape.txt", "outside")
                .add("/absolute.txt", "absolute")
                .write(m_zip));
}

void tst_Unzipper::loadBytes_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("root member") << "theme.ini" << true << QByteArray("[General]\nskin_name=Test\n");
    QTest::newRow("nested member") << "icons/light.svg" << true << QByteArray("<svg/>");
    // An empty member counts as loaded and clears the buffer, so success with no bytes is told
    // apart from a failure.
    QTest::newRow("empty member") << "empty.txt" << true << QByteArray();
    QTest::newRow("missing") << "light.svg" << false << QByteArray("untouched");
    // Member lookup is case-sensitive.
    QTest::newRow("wrong case") << "THEME.INI" << false << QByteArray("untouched");
    QTest::newRow("parent path") << "../escape.txt" << false << QByteArray("untouched");
    QTest::newRow("absolute path") << "/absolute.txt" << false << QByteArray("untouched");
    QTest::newRow("empty name") << "" << false << QByteArray("untouched");
}

void tst_Unzipper::loadBytes()
{
    QFETCH(QString, member);
    QFETCH(bool, loaded);
    QFETCH(QByteArray, contents);

    // The buffer is preset so that rows expecting failure can check that it was left as it was.
    QByteArray bytes("untouched");
    QCOMPARE(Unzipper().loadBytes(m_zip, member, bytes), loaded);
    QCOMPARE(bytes, contents);
}

void tst_Unzipper::gotoFile_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("present");

    QTest::newRow("present") << "theme.ini" << true;
    QTest::newRow("nested") << "icons/light.svg" << true;
    // gotoFile matches the full stored path; the base name alone does not find the nested member.
    QTest::newRow("base name of nested") << "light.svg" << false;
    QTest::newRow("parent path") << "../escape.txt" << false;
}

void tst_Unzipper::gotoFile()
{
    QFETCH(QString, member);
    QFETCH(bool, present);

    Unzipper zip(m_zip);
    QVERIFY(zip.isOpen());
    QCOMPARE(zip.gotoFile(member), present);
}

void tst_Unzipper::refusesBadArchives_data()
{
    QTest::addColumn<QByteArray>("fileContents");

    // QTest runs initTestCase before this data function, so skin.zip already exists here.
    QFile file(m_zip);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray valid = file.readAll();

    QTest::newRow("not a zip") << QByteArray("plain text, not an archive");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("truncated") << valid.left(valid.size() / 2);
    // Only the last 10 bytes are missing, so most of the archive is still intact.
    QTest::newRow("tail cut off") << valid.left(valid.size() - 10);
}

void tst_Unzipper::refusesBadArchives()
{
    QFETCH(QByteArray, fileContents);

    const QString path = m_dir.filePath("bad.zip");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(fileContents);
    file.close();

    LogCapture log;
    QByteArray bytes("untouched");
    QVERIFY(!Unzipper().loadBytes(path, "theme.ini", bytes));
    QCOMPARE(bytes, QByteArray("untouched"));
    QVERIFY(!Unzipper(path).gotoFile("theme.ini"));
    // Each failure above must log at least one error, not just return false.
    QVERIFY(!log.errors().isEmpty());
}

void tst_Unzipper::refusesOversizedMember()
{
    // Zeros compress to almost nothing: a small archive that would expand
    // past the member limit.
    const QString path = m_dir.filePath("bomb.zip");
    // The member is one byte over the limit, and zeros compress well, so the archive on disk stays
    // small.
    QVERIFY(ZipBuilder().add("theme.ini", QByteArray(Unzipper::MaxMemberSize + 1, '\0')).write(path));
    // Under 1 MiB on disk confirms that the limit is checked against the unpacked size, not the
    // file size.
    QVERIFY(QFile(path).size() < 1024 * 1024);

    LogCapture log;
    QByteArray bytes("untouched");
    QVERIFY(!Unzipper().loadBytes(path, "theme.ini", bytes));
    QCOMPARE(bytes, QByteArray("untouched"));
    QVERIFY(log.contains("too large"));
    // The member can still be found: the size limit applies when reading it, not when looking it
    // up.
    QVERIFY(Unzipper(path).gotoFile("theme.ini"));
}

void tst_Unzipper::readFileSaysWhyItFails_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("error");

    QTest::newRow("member") << "skin.zip" << "theme.ini" << QByteArray("[General]\nskin_name=Test\n") << QString();
    QTest::newRow("missing member") << "skin.zip" << "light.svg" << QByteArray("untouched")
                                    << "no member \"light.svg\"";
    QTest::newRow("parent path") << "skin.zip" << "../escape.txt" << QByteArray("untouched")
                                 << "refused member name \"../escape.txt\"";
    // With no archive open, readFile reports that instead of a member error.
    QTest::newRow("no archive") << "" << "theme.ini" << QByteArray("untouched") << "no archive is open";
    QTest::newRow("archive missing") << "absent.zip" << "theme.ini" << QByteArray("untouched") << "no such file";
}

void tst_Unzipper::readFileSaysWhyItFails()
{
    QFETCH(QString, archive);
    QFETCH(QString, member);
    QFETCH(QByteArray, contents);
    QFETCH(QString, error);

    LogCapture log;
    // An empty row value becomes a null path, so the "no archive" row builds an Unzipper with
    // nothing to open.
    Unzipper zip(archive.isEmpty() ? QString() : m_dir.filePath(archive));
    QByteArray bytes("untouched");
    // readFile succeeds exactly when no error is expected, and errorString is empty after a
    // success.
    QCOMPARE(zip.readFile(member, bytes), error.isEmpty());
    QCOMPARE(bytes, contents);
    QCOMPARE(zip.errorString(), error);
}

void tst_Unzipper::recordedSize_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("open");
    QTest::addColumn<qint64>("size");

    // The suffix matches regardless of case and in any folder: 10 from a.svg, 20 from B.SVG and 5
    // from icons/c.svg give 35.
    QTest::newRow("drawings in any case and folder") << ".svg" << true << qint64(10 + 20 + 5);
    QTest::newRow("one settings file") << ".ini" << true << qint64(7);
    // No matching member gives 0, which differs from the -1 returned when no archive is open.
    QTest::newRow("no such member") << ".png" << true << qint64(0);
    // An empty suffix matches every member: 35 plus 7 from theme.ini gives 42.
    QTest::newRow("every member") << "" << true << qint64(10 + 20 + 5 + 7);
    QTest::newRow("no archive") << ".svg" << false << qint64(-1);
}

// Read from the directory alone: no member is unpacked.
void tst_Unzipper::recordedSize()
{
    QFETCH(QString, suffix);
    QFETCH(bool, open);
    QFETCH(qint64, size);

    const QString path = m_dir.filePath("sizes.zip");
    QVERIFY(ZipBuilder()
                .add("a.svg", QByteArray(10, 'a'))
                .add("B.SVG", QByteArray(20, 'b'))
                .add("icons/c.svg", QByteArray(5, 'c'))
                .add("theme.ini", QByteArray(7, 'i'))
                .write(path));
    QCOMPARE(Unzipper(open ? path : QString()).recordedSize(suffix), size);
}

// A directory that records less than the data holds: the sum shows what it
// records, and reading stops right after that many bytes.
void tst_Unzipper::understatedSizeIsNotTrusted()
{
    const QString path = m_dir.filePath("liar.zip");
    // The member is exactly MaxMemberSize, so the general limit is not what makes the read fail.
    QVERIFY(ZipBuilder().add("light.svg", QByteArray(Unzipper::MaxMemberSize, ' ')).write(path));
    // Rewrites the directory so it records 100 bytes for this member.
    QVERIFY(ZipBuilder::recordSize(path, "light.svg", 100));

    LogCapture log;
    Unzipper zip(path);
    QVERIFY(zip.isOpen());
    // recordedSize reports the directory's 100, not the real size of the data.
    QCOMPARE(zip.recordedSize(u".svg"), qint64(100));
    QByteArray bytes("untouched");
    // Unpacking gives more bytes than the 100 recorded, so the read fails as damaged rather than
    // too large.
    QVERIFY(!zip.readFile("light.svg", bytes));
    QCOMPARE(bytes, QByteArray("untouched"));
    QCOMPARE(zip.errorString(), QString("\"light.svg\" is damaged"));
}

// A caller's bound holds whatever the directory says: a member at the bound
// is read, one byte more is too large; a member whose directory records
// the bound and that unpacks to more is damaged, not read past the bound.
void tst_Unzipper::readsNoMoreThanTheCallersBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("recorded"); // 0: as the data holds
    QTest::addColumn<QString>("error"); // empty when read

    constexpr qint64 Bound = 256 * 1024;
    QTest::newRow("at the bound") << Bound << qint64(0) << QString();
    // The message gives the real size, 262145, next to the bound of 262144.
    QTest::newRow("one byte over") << Bound + 1 << qint64(0)
                                   << QString("\"mainUI.qss\" is too large (%1 bytes, at most %2 are read)")
                                          .arg(Bound + 1)
                                          .arg(Bound);
    // The directory records exactly the bound, so it passes the size check; only the unpacked data
    // shows it is damaged.
    QTest::newRow("33 MB recorded as the bound") << qint64(33000000) << Bound << "\"mainUI.qss\" is damaged";
}

void tst_Unzipper::readsNoMoreThanTheCallersBound()
{
    QFETCH(qint64, size);
    QFETCH(qint64, recorded);
    QFETCH(QString, error);

    constexpr qint64 Bound = 256 * 1024;
    const QString path = m_dir.filePath("bound.zip");
    QVERIFY(ZipBuilder().add("mainUI.qss", QByteArray(size, ' ')).write(path));
    if (recorded > 0)
        QVERIFY(ZipBuilder::recordSize(path, "mainUI.qss", quint32(recorded)));

    LogCapture log;
    Unzipper zip(path);
    QByteArray bytes("untouched");
    QCOMPARE(zip.readFile("mainUI.qss", bytes, Bound), error.isEmpty());
    // On failure the buffer still holds "untouched", whose 9 bytes are the size compared here.
    QCOMPARE(bytes.size(), error.isEmpty() ? size : qsizetype(9));
    QCOMPARE(zip.errorString(), error);
    QByteArray loaded("untouched");
    // loadBytes with the same bound must agree with readFile, both on whether it succeeds and on
    // the bytes it leaves in the buffer.
    QCOMPARE(Unzipper().loadBytes(path, "mainUI.qss", loaded, Bound), error.isEmpty());
    QCOMPARE(loaded, bytes);
}

QTEST_GUILESS_MAIN(tst_Unzipper)
#include "tst_unzipper.moc"
