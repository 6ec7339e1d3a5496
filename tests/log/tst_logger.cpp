/*
 * Checks the Logger: how it reads its mode from command-line arguments, which severities each mode
 * writes, that its log file lands under XDG_STATE_HOME, and that its state folder is made private.
 * Lines are captured through a line observer, which is restored afterwards. The file test reads
 * the log only after close, which also clears the log path.
 */
#include "log/Logger.h"

#include "PrivateFolderCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using Corvane::Log::Logger;

class tst_Logger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeFromArguments_data();
    void modeFromArguments();
    void modeFiltersLines_data();
    void modeFiltersLines();
    void writesLogFile();
    void stateFolderIsMadePrivate();
};

void tst_Logger::modeFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");

    // The first argument is the program name. With no switch the mode is Errors, switches are
    // case-insensitive, the last switch wins, and a path merely ending in a switch's word is not a
    // switch.
    QTest::newRow("none") << QStringList{"sentrel"} << int(Logger::Errors);
    QTest::newRow("silent") << QStringList{"sentrel", "/logsilent"} << int(Logger::Silent);
    QTest::newRow("upper case") << QStringList{"sentrel", "/LOGVERBOSE"} << int(Logger::Verbose);
    QTest::newRow("last wins") << QStringList{"x", "/logverbose", "/logwarnings"} << int(Logger::ErrorsAndWarnings);
    QTest::newRow("file name") << QStringList{"x", "/home/u/logverbose"} << int(Logger::Errors);
}

void tst_Logger::modeFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QCOMPARE(Logger::modeFromArguments(arguments), mode);
}

void tst_Logger::modeFiltersLines_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("severity");
    QTest::addColumn<bool>("written");

    QTest::newRow("silent error") << int(Logger::Silent) << int(Logger::Error) << false;
    QTest::newRow("errors error") << int(Logger::Errors) << int(Logger::Error) << true;
    QTest::newRow("errors warning") << int(Logger::Errors) << int(Logger::Warning) << false;
    QTest::newRow("errors trace") << int(Logger::Errors) << int(Logger::Trace) << false;
    QTest::newRow("warnings warning") << int(Logger::ErrorsAndWarnings) << int(Logger::Warning) << true;
    QTest::newRow("warnings trace") << int(Logger::ErrorsAndWarnings) << int(Logger::Trace) << false;
    QTest::newRow("verbose trace") << int(Logger::Verbose) << int(Logger::Trace) << true;
}

void tst_Logger::modeFiltersLines()
{
    QFETCH(int, mode);
    QFETCH(int, severity);
    QFETCH(bool, written);

    // No file name is given, because only the line observer is used here.
    Logger::initialize(mode, QString());
    QStringList lines;
    // The previous observer is returned and put back at once after the line, so other tests see
    // the original.
    const auto previous = Logger::setLineObserver([&lines](Logger::Severity, const QString& line) {
        lines.append(line);
    });
    // Mixed streamed values are joined with nothing added between them, giving "value 42 units".
    Logger(Logger::Severity(severity)) << "value " << qint64(42) << QStringLiteral(" units");
    Logger::setLineObserver(previous);

    QCOMPARE(lines, written ? QStringList{"value 42 units"} : QStringList{});
}

void tst_Logger::writesLogFile()
{
    Logger::initialize(Logger::Verbose, QStringLiteral("tst_logger"));
    const QString path = Logger::logFilePath();
    QVERIFY(path.startsWith(qEnvironmentVariable("XDG_STATE_HOME")));
    Logger(Logger::Trace) << "Navigation Control, previous button clicked.";
    // The file is read only after close, and close also leaves no log path.
    Logger::close();
    QVERIFY(Logger::logFilePath().isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // A Trace line is marked "[T]" before its text.
    QVERIFY(contents.trimmed().endsWith("[T] Navigation Control, previous button clicked."));
}

// The log's folder "corvane" in the user's state folder, and the state
// folder itself when missing, are the user's alone.
void tst_Logger::stateFolderIsMadePrivate()
{
    // The variable is saved here and restored at the end, since the check points it elsewhere.
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    PrivateFolderCheck::run("corvane", [](const QString& folder) {
        // The state home becomes the folder's parent, so Logger creates the "corvane" folder being
        // checked.
        qputenv("XDG_STATE_HOME", QFile::encodeName(QFileInfo(folder).path()));
        Logger::initialize(Logger::Errors, QStringLiteral("tst_logger"));
        const bool written = Logger::logFilePath() == folder + QStringLiteral("/tst_logger.log");
        Logger::close();
        // Passes only when Logger chose the expected path and actually wrote the file there.
        return written && QFileInfo::exists(folder + QStringLiteral("/tst_logger.log"));
    });
    qputenv("XDG_STATE_HOME", stateHome);
}

QTEST_GUILESS_MAIN(tst_Logger)
#include "tst_logger.moc"
