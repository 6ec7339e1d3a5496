#include "utilities/HandOverReader.h"

#include "LogCapture.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using Corvane::Utilities::HandOverReader;

// A reader of the test: a file reads when its content is "good". With the
// gate closed, each read waits until the test lets one through, as a read of
// a very large file keeps the worker busy.
class GatedReader
{
public:
    bool read(const QString& path)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_paths.append(QFileInfo(path).fileName());
            m_threads.append(QThread::currentThread());
        }
        m_started.release();
        if (m_gated)
            m_gate.acquire();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "good";
    }
    auto function()
    {
        return [this](const QString& path, QString*) { return read(path); };
    }
    void close() { m_gated = true; }
    void letOneThrough() { m_gate.release(); }
    void open()
    {
        m_gated = false;
        m_gate.release(1000);
    }
    // Waits until a read has started.
    bool waitForStart() { return m_started.tryAcquire(1, 10000); }
    QStringList paths() const
    {
        QMutexLocker lock(&m_mutex);
        return m_paths;
    }
    QList<QThread*> threads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_threads;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_paths;
    QList<QThread*> m_threads;
    std::atomic<bool> m_gated = false;
    QSemaphore m_gate;
    QSemaphore m_started;
};

class tst_HandOverReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answerComesLaterInTheOwnersThread();
    void newerHandOverSupersedesOlderOnes();
    void handOverWithoutFilesLeavesTheReadingAlone();
    void whatWasSkippedIsOneLine_data();
    void whatWasSkippedIsOneLine();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& content);

    QTemporaryDir m_dir;
    const QStringList m_switches{"/verbose"};
};

void tst_HandOverReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char* name : {"a.vtprj", "b.vtprj", "c.vtprj"})
        write(name, "good");
    for (int i = 0; i < 1000; ++i)
        write(QStringLiteral("broken-%1.vtprj").arg(i), "broken");
}

void tst_HandOverReader::write(const QString& name, const QByteArray& content)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The hand-over returns before any file is read; the event loop goes on
// while the reader is busy, and the answer comes in the reader's thread
// once the file has read.
void tst_HandOverReader::answerComesLaterInTheOwnersThread()
{
    GatedReader files;
    files.close();
    HandOverReader reader(m_switches);
    QStringList answers;
    QList<QThread*> answerThreads;
    reader.read({"prog", path("a.vtprj")}, files.function(), [&](const QString& chosen) {
        answers.append(QFileInfo(chosen).fileName());
        answerThreads.append(QThread::currentThread());
    });
    QVERIFY(answers.isEmpty());
    QVERIFY(reader.isBusy());

    QVERIFY(files.waitForStart());
    bool timerRan = false;
    QTimer::singleShot(0, this, [&] { timerRan = true; });
    QTRY_VERIFY(timerRan);
    QVERIFY(answers.isEmpty());

    files.letOneThrough();
    QTRY_COMPARE(answers, QStringList{"a.vtprj"});
    QCOMPARE(answerThreads, QList<QThread*>{QThread::currentThread()});
    QVERIFY(files.threads().constFirst() != QThread::currentThread());
    QVERIFY(!reader.isBusy());
}

// While a hand-over is read, newer ones come: the one being read stops
// before its next file, the one waiting is dropped unread, and only the
// newest answers.
void tst_HandOverReader::newerHandOverSupersedesOlderOnes()
{
    GatedReader files;
    files.close();
    HandOverReader reader(m_switches);
    QStringList answers;
    const auto record = [&answers](const QString& chosen) { answers.append(QFileInfo(chosen).fileName()); };
    LogCapture log;
    reader.read({"prog", path("a.vtprj"), path("broken-0.vtprj")}, files.function(), record);
    QVERIFY(files.waitForStart());
    reader.read({"prog", path("b.vtprj")}, files.function(), record);
    reader.read({"prog", path("c.vtprj")}, files.function(), record);
    files.open();

    QTRY_COMPARE(answers, QStringList{"c.vtprj"});
    QVERIFY(!reader.isBusy());
    QCOMPARE(files.paths(), (QStringList{"broken-0.vtprj", "c.vtprj"}));
    QCOMPARE(log.lines().filter("replaced by a newer hand-over before they were read").size(), 1);
    QCOMPARE(log.lines().filter("stopped: a newer hand-over replaces it").size(), 1);
}

// A later start that only brings the program to the front does not cancel
// the project on its way.
void tst_HandOverReader::handOverWithoutFilesLeavesTheReadingAlone()
{
    GatedReader files;
    files.close();
    HandOverReader reader(m_switches);
    QStringList answers;
    const auto record = [&answers](const QString& chosen) { answers.append(QFileInfo(chosen).fileName()); };
    reader.read({"prog", path("a.vtprj")}, files.function(), record);
    QVERIFY(files.waitForStart());
    reader.read({"prog", "/VERBOSE", "relative.vtprj"}, files.function(), record);
    files.open();
    QTRY_COMPARE(answers, QStringList{"a.vtprj"});
    QTRY_VERIFY(!reader.isBusy());
}

// However many files a hand-over names, what was passed over is one line.
void tst_HandOverReader::whatWasSkippedIsOneLine_data()
{
    QTest::addColumn<int>("brokenFiles");
    QTest::newRow("one broken file") << 1;
    QTest::newRow("1,000 broken files") << 1000;
}

void tst_HandOverReader::whatWasSkippedIsOneLine()
{
    QFETCH(int, brokenFiles);
    QStringList arguments{"prog", path("a.vtprj")};
    for (int i = 0; i < brokenFiles; ++i)
        arguments.append(path(QStringLiteral("broken-%1.vtprj").arg(i)));
    GatedReader files;
    HandOverReader reader(m_switches);
    QStringList answers;
    LogCapture log;
    reader.read(arguments, files.function(), [&answers](const QString& chosen) { answers.append(chosen); });
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.constFirst().isEmpty(), brokenFiles >= 3);
    const QStringList lines = log.lines().filter("A later start handed over");
    QCOMPARE(lines.size(), 1);
    QVERIFY(!lines.constFirst().contains('\n'));
}

QTEST_GUILESS_MAIN(tst_HandOverReader)
#include "tst_handoverreader.moc"
