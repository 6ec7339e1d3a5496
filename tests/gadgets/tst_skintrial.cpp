/*
 * Runs skin trials end to end. A skin snapshot is handed to a separate trial program, the process
 * is watched against bounds of processor time and memory, and the outcome becomes a verdict, a
 * kept record and a refusal message. The trial program is often swapped, through
 * SkinTrial::enable, for a /bin/sh script that reads its input and then exits, signals itself,
 * spins or waits, so that each way a trial can end is produced on demand. SkinTrial's program and
 * bounds are static, so init and cleanup reset them around every test, and the verdicts file is
 * removed before each test. Reading startedCount before and after outcomeOf shows whether a trial
 * process was started or a kept verdict answered instead.
 */
#include "theme/SkinSnapshot.h"
#include "theme/SkinTrial.h"
#include "theme/SkinVerdicts.h"
#include "theme/ThemeProvider.h"

#include "EmbeddedPictures.h"
#include "LogCapture.h"
#include "ZipBuilder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using Corvane::Gadgets::SkinSnapshot;
using Corvane::Gadgets::SkinTrial;
using Corvane::Gadgets::SkinTrialOutcome;
using Corvane::Gadgets::SkinTrialWatch;
using Corvane::Gadgets::SkinVerdicts;
using Corvane::Gadgets::ThemeProvider;

// Needed so that SkinTrialOutcome can be used as a QTest data column.
Q_DECLARE_METATYPE(SkinTrialOutcome)

namespace {

// Bounds are given in kibibytes, so this is one megabyte in those units: 300 * MEGABYTE is 307200
// KiB, the 300 MB that the refusal text names.
constexpr qint64 MEGABYTE = 1024;

// A trial program that reads the skin and then waits until the file named
// by its first argument exists, drawing nothing.
QStringList heldProgram(const QString& release)
{
    // $0 is the release path. The loop polls every 10 ms and, once that file exists, prints a
    // drawn line, which the trial accepts as Drawn (see theVerdictIsKeptForTheFile).
    return {QStringLiteral("-c"),
            QStringLiteral("cat >/dev/null; while [ ! -e \"$0\" ]; do sleep 0.01; done; echo drawn 1000 10"), release};
}

// The trial program, which does what first does before its first run
// (marked by the file marker) and then draws the skin.
QStringList programAfter(const QString& first, const QString& marker)
{
    // $0 is the marker, $1 the real trial program and $2 the first argument the trial passes. The
    // first run creates the marker before running first, so only that run misbehaves, and every
    // later run is the real program.
    return {QStringLiteral("-c"), QStringLiteral("[ -e \"$0\" ] || { : >\"$0\"; %1; }; exec \"$1\" \"$2\"").arg(first),
            marker, SkinTrial::defaultProgram()};
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are dropped, and a file that cannot be opened gives an empty list.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// A skin is drawn once in the trial program, a process of its own held to
// bounds of processor time and memory measured against the built-in skin;
// its verdict is kept for the file when it is the skin's own, and a
// refused skin is told why in the user's language.
class tst_SkinTrial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theTrialProgramDrawsAValidSkin();
    void theStartingProgramsMemoryIsNotTheSkins();
    void boundsStopTheTrial_data();
    void boundsStopTheTrial();
    void howTheTrialEndedDecidesWhatIsKept_data();
    void howTheTrialEndedDecidesWhatIsKept();
    void aTrialTheSkinDidNotEndIsTriedAgain_data();
    void aTrialTheSkinDidNotEndIsTriedAgain();
    void theBuiltInSkinIsDrawnOnceToMeasureTheBounds();
    void installedSkinsAreNotTried();
    void aMissingTrialProgramIsToldOnceAndNotKept();
    void theVerdictIsKeptForTheFile();
    void refusalIsInTheUsersLanguage_data();
    void refusalIsInTheUsersLanguage();

private:
    // The file is read afresh on each call, so a test that rewrites Valid.zip changes what later
    // calls see.
    SkinSnapshot validSkin() const { return SkinSnapshot::read(m_work.filePath(QStringLiteral("Valid.zip"))); }

    // This folder lives for the whole run and holds Valid.zip, the cache folder and the files of
    // single tests.
    QTemporaryDir m_work;
};

void tst_SkinTrial::initTestCase()
{
    ThemeProvider::initResources();
    // The default theme folder and Valid.zip both come from the resource folder :/TalveraTheme.
    ThemeProvider::DefaultThemeFolder = QStringLiteral(":/TalveraTheme");
    QVERIFY(ZipBuilder().addFolder(QStringLiteral(":/TalveraTheme")).write(m_work.filePath(QStringLiteral("Valid.zip"))));
    // Redirects XDG_CACHE_HOME into the work folder before any trial runs.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("cache"))));
    // Every test that runs the real program depends on it being present.
    QVERIFY(QFile::exists(SkinTrial::defaultProgram()));
}

void tst_SkinTrial::init()
{
    // Each test starts with no kept verdicts and no kept built-in cost, since the cost is a line
    // in this same file (see the built-in test's check of it).
    QFile::remove(SkinVerdicts::defaultFilePath());
    // With fixed bounds, no test has to measure the built-in skin unless it clears them itself, as
    // theBuiltInSkinIsDrawnOnceToMeasureTheBounds does.
    SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
    SkinTrial::enable();
}

void tst_SkinTrial::cleanup()
{
    // Program and bounds are static, so without this reset a swapped program or a tight bound
    // would carry over into the next test.
    SkinTrial::disable();
    SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
}

void tst_SkinTrial::theTrialProgramDrawsAValidSkin()
{
    SkinTrial trial(validSkin());
    QSignalSpy finished(&trial, &SkinTrial::finished);
    trial.start();
    // waitForOutcome returns only after the trial has ended, and by then finished has fired
    // exactly once.
    QCOMPARE(trial.waitForOutcome(), SkinTrialOutcome::Drawn);
    QCOMPARE(finished.count(), 1);
    // A drawn skin's verdict is one to keep.
    QVERIFY(trial.isWorthKeeping());
}

// The kernel's count of a process's largest resident size carries that of
// the process it was started from: a large gadget (or a sanitizer build)
// must not make every skin too hungry.
void tst_SkinTrial::theStartingProgramsMemoryIsNotTheSkins()
{
    // 400 MB filled with 'x', so the pages are resident in this process when the trial starts.
    QByteArray held(400 * 1024 * 1024, 'x');
    SkinTrial trial(validSkin());
    trial.start();
    QCOMPARE(trial.waitForOutcome(), SkinTrialOutcome::Drawn);
    // Reading the last byte keeps the buffer in use until after the trial.
    QCOMPARE(held.at(held.size() - 1), 'x');
}

void tst_SkinTrial::boundsStopTheTrial_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<qint64>("kibibytes");
    QTest::addColumn<SkinTrialOutcome>("outcome");
    QTest::addColumn<bool>("kept");

    // Reads its input and then spins forever, using processor time without end.
    const QStringList busy{QStringLiteral("-c"), QStringLiteral("cat >/dev/null; while :; do :; done")};
    // The trial program itself holds tens of megabytes.
    QTest::newRow("drawing within both bounds") << QStringList() << qint64(60000) << 300 * MEGABYTE
                                                << SkinTrialOutcome::Drawn << true;
    // One megabyte is far below what the trial program holds, so even the valid skin is stopped
    // for memory.
    QTest::newRow("drawing past the memory bound") << QStringList() << qint64(60000) << MEGABYTE
                                                   << SkinTrialOutcome::OutOfMemory << true;
    // The busy loop soon spends 200 ms of processor time.
    QTest::newRow("busy past the time bound") << busy << qint64(200) << 300 * MEGABYTE << SkinTrialOutcome::TimedOut
                                              << true;
    // Waiting takes no processor time: past the waiting bound, the trial
    // was held up, and that says nothing of the skin.
    QTest::newRow("waiting past the waiting bound") << heldProgram(m_work.filePath(QStringLiteral("never")))
                                                    << qint64(200) << 300 * MEGABYTE
                                                    << SkinTrialOutcome::Interrupted << false;
}

void tst_SkinTrial::boundsStopTheTrial()
{
    QFETCH(QStringList, program);
    QFETCH(qint64, milliseconds);
    QFETCH(qint64, kibibytes);
    QFETCH(SkinTrialOutcome, outcome);
    QFETCH(bool, kept);
    // An empty program in a row keeps the default trial program set by init.
    if (!program.isEmpty())
        SkinTrial::enable(QStringLiteral("/bin/sh"), program);
    // The bounds are given as {milliseconds, kibibytes}.
    SkinTrial::setBounds({milliseconds, kibibytes});

    SkinTrial trial(validSkin());
    trial.start();
    QCOMPARE(trial.waitForOutcome(), outcome);
    // Outcomes that reflect the skin are kept; Interrupted is not.
    QCOMPARE(trial.isWorthKeeping(), kept);
}

void tst_SkinTrial::howTheTrialEndedDecidesWhatIsKept_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<SkinTrialOutcome>("outcome");
    QTest::addColumn<bool>("kept");

    // The skin's own doing.
    QTest::newRow("an error exit") << "exit 1" << SkinTrialOutcome::Failed << true;
    // kill $$ makes the shell send the signal to itself, so the trial ends as a crash or an abort
    // would end it.
    QTest::newRow("a crash") << "kill -SEGV $$" << SkinTrialOutcome::Failed << true;
    QTest::newRow("an abort") << "kill -ABRT $$" << SkinTrialOutcome::Failed << true;
    // SIGXCPU is what the kernel sends to a process that passes its processor time limit, so it
    // reads as TimedOut.
    QTest::newRow("past the kernel's processor time bound") << "kill -XCPU $$" << SkinTrialOutcome::TimedOut << true;
    // Ended from outside: the out-of-memory killer, a user, the session.
    QTest::newRow("killed") << "kill -KILL $$" << SkinTrialOutcome::Interrupted << false;
    QTest::newRow("terminated") << "kill -TERM $$" << SkinTrialOutcome::Interrupted << false;
    QTest::newRow("hung up") << "kill -HUP $$" << SkinTrialOutcome::Interrupted << false;
}

void tst_SkinTrial::howTheTrialEndedDecidesWhatIsKept()
{
    QFETCH(QString, end);
    QFETCH(SkinTrialOutcome, outcome);
    QFETCH(bool, kept);
    // Each row's script reads the skin and then ends in its own way.
    SkinTrial::enable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat >/dev/null; ") + end});

    const int started = SkinTrial::startedCount();
    // outcomeOf starts a trial and waits for it, unless a kept verdict already answers.
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), outcome);
    QCOMPARE(SkinVerdicts().find(validSkin()).has_value(), kept);
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), outcome);
    // A kept verdict answers the second call without a process, so kept rows add one start and the
    // others add two.
    QCOMPARE(SkinTrial::startedCount(), started + (kept ? 1 : 2));
}

// A trial held up past the waiting bound (as a swapping machine holds it),
// or ended by a signal it did not raise, is not kept: the next time the
// skin is tried again, and drawn.
void tst_SkinTrial::aTrialTheSkinDidNotEndIsTriedAgain_data()
{
    QTest::addColumn<QString>("first");
    // STOP freezes the shell. No processor time passes, so only the waiting bound ends the trial.
    QTest::newRow("stopped") << "kill -STOP $$";
    QTest::newRow("killed") << "kill -KILL $$";
    QTest::newRow("terminated") << "kill -TERM $$";
}

void tst_SkinTrial::aTrialTheSkinDidNotEndIsTriedAgain()
{
    QFETCH(QString, first);
    const QTemporaryDir marks;
    // Only the first run does first; the marker makes every later run the real program.
    SkinTrial::enable(QStringLiteral("/bin/sh"), programAfter(first, marks.filePath(QStringLiteral("ran"))));
    // Held for twice its waiting bound at most.
    SkinTrial::setBounds({200, 300 * MEGABYTE});
    const int started = SkinTrial::startedCount();

    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Interrupted);
    QVERIFY(!SkinVerdicts().find(validSkin()));
    // The refusal for Interrupted tells the user that the skin will be tried again.
    QVERIFY(SkinTrial::refusal(SkinTrialOutcome::Interrupted, validSkin().path()).contains(u"tried again"));

    // The default bounds give the real program room to draw the skin.
    SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    // Two starts, the interrupted one and the one that drew, and the Drawn verdict is now kept.
    QCOMPARE(SkinTrial::startedCount(), started + 2);
    QCOMPARE(SkinVerdicts().find(validSkin()), SkinTrialOutcome::Drawn);
}

// The time a skin may take is measured against the built-in skin, drawn by
// the trial program once on this computer and kept with the verdicts: a
// skin with a 4K photo background is drawn within it.
void tst_SkinTrial::theBuiltInSkinIsDrawnOnceToMeasureTheBounds()
{
    const QString photo = m_work.filePath(QStringLiteral("Photo.zip"));
    // This is the valid theme with its full-screen background replaced by a 3840 x 2160 photo.
    QVERIFY(ZipBuilder()
                .addFolder(QStringLiteral(":/TalveraTheme"), {QStringLiteral("fullScreenBackground.png")})
                .add(QStringLiteral("fullScreenBackground.png"), EmbeddedPictures::photo(QSize(3840, 2160)))
                .write(photo));
    const QString runs = m_work.filePath(QStringLiteral("runs"));
    // $0 is the runs file, $1 the real program and $2 the trial's first argument. Each start
    // appends that argument to the runs file and then runs the real program.
    SkinTrial::enable(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("echo \"$2\" >>\"$0\"; exec \"$1\" \"$2\""), runs,
                       SkinTrial::defaultProgram()});
    // With no bounds set, the first trial has to draw the built-in skin to measure them.
    SkinTrial::clearBounds();

    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinTrial::outcomeOf(SkinSnapshot::read(photo)), SkinTrialOutcome::Drawn);
    // The built-in run comes first, marked --built-in, and is not repeated for the photo skin.
    QCOMPARE(linesOf(runs), (QStringList{QStringLiteral("--built-in"), validSkin().path(), photo}));
    // Exactly one built-in cost line is kept in the verdicts file.
    QVERIFY(linesOf(SkinVerdicts::defaultFilePath()).filter(QStringLiteral("built-in ")).size() == 1);
    QVERIFY(SkinTrial::bounds().milliseconds >= SkinTrialWatch::MIN_MILLISECONDS);
    // The largest skin file gets a larger time bound than the default, because the bound grows
    // with the skin's size.
    QVERIFY(SkinTrial::bounds(SkinSnapshot::MAX_FILE_BYTES).milliseconds > SkinTrial::bounds().milliseconds);
}

// The installed skins folder's own files come with the programs: drawn
// without a trial. A copy elsewhere is the user's, and tried.
void tst_SkinTrial::installedSkinsAreNotTried()
{
    // The installed skins folder, found relative to the test binary.
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/corvane/skins/CorvaneTheme.zip");
    QVERIFY(QFile::exists(installed));
    // Any trial that does run fails, so a Drawn outcome proves that none was started.
    SkinTrial::enable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat >/dev/null; exit 1")});
    const int started = SkinTrial::startedCount();

    QCOMPARE(SkinTrial::outcomeOf(SkinSnapshot::read(installed)), SkinTrialOutcome::Drawn);
    SkinTrial trial(SkinSnapshot::read(installed));
    QSignalSpy finished(&trial, &SkinTrial::finished);
    trial.start();
    // finished arrives through the event loop, so QTRY waits for it.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(trial.outcome(), SkinTrialOutcome::Drawn);
    // The skin was drawn without a trial, so there is no verdict worth keeping.
    QVERIFY(!trial.isWorthKeeping());
    QCOMPARE(SkinTrial::startedCount(), started);

    const QString copy = m_work.filePath(QStringLiteral("Copy.zip"));
    QVERIFY(QFile::copy(installed, copy));
    // The same bytes in another folder are tried, and the failing script makes the outcome Failed.
    QCOMPARE(SkinTrial::outcomeOf(SkinSnapshot::read(copy)), SkinTrialOutcome::Failed);
    QCOMPARE(SkinTrial::startedCount(), started + 1);
}

void tst_SkinTrial::aMissingTrialProgramIsToldOnceAndNotKept()
{
    const QString program = m_work.filePath(QStringLiteral("no-such-program"));
    // A program path that does not exist, so no trial process can run.
    SkinTrial::enable(program);
    const LogCapture log;
    const int started = SkinTrial::startedCount();
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Untried);
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Untried);
    // Each attempt counts as started even though the program never ran. Nothing is kept, so the
    // second call tries again.
    QCOMPARE(SkinTrial::startedCount(), started + 2);
    QVERIFY(!SkinVerdicts().find(validSkin()));
    // The missing program is logged once, not once per attempt.
    QCOMPARE(log.errors().filter(program).size(), 1);
    QCOMPARE(SkinTrial::refusal(SkinTrialOutcome::Untried, QStringLiteral("Mine.zip")),
             QStringLiteral("The skin Mine.zip was not tried: the skin trial program is missing or does not work"));
}

void tst_SkinTrial::theVerdictIsKeptForTheFile()
{
    const QString release = m_work.filePath(QStringLiteral("release"));
    // The release file exists before the trial starts, so heldProgram ends at once.
    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    SkinTrial::enable(QStringLiteral("/bin/sh"), heldProgram(release));
    const int started = SkinTrial::startedCount();

    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinTrial::startedCount(), started + 1);
    // The kept verdict answers the second call, so there is no new start.
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinTrial::startedCount(), started + 1);

    // The same skin changed: tried again.
    QVERIFY(ZipBuilder()
                .addFolder(QStringLiteral(":/TalveraTheme"))
                .add(QStringLiteral("extra.txt"), "changed")
                .write(m_work.filePath(QStringLiteral("Valid.zip"))));
    // New contents mean that no kept verdict matches, so the skin is tried again.
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinTrial::startedCount(), started + 2);
    // Restores Valid.zip's original contents, since m_work outlives this test and validSkin reads
    // the file.
    QVERIFY(ZipBuilder().addFolder(QStringLiteral(":/TalveraTheme")).write(m_work.filePath(QStringLiteral("Valid.zip"))));
}

void tst_SkinTrial::refusalIsInTheUsersLanguage_data()
{
    QTest::addColumn<SkinTrialOutcome>("outcome");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // A drawn skin has no refusal text.
    QTest::newRow("drawn") << SkinTrialOutcome::Drawn << QString() << QString();
    QTest::newRow("timed out") << SkinTrialOutcome::TimedOut
                               << "The skin Slow.zip takes longer than 2 seconds of processor time to draw, the bound "
                                  "on this computer for a skin of its size"
                               << "Der Skin Slow.zip braucht zum Zeichnen mehr als 2 Sekunden Prozessorzeit, die "
                                  "Grenze auf diesem Computer für einen Skin seiner Größe";
    QTest::newRow("out of memory") << SkinTrialOutcome::OutOfMemory
                                   << "The skin Slow.zip needs more than 300 MB of memory to draw"
                                   << "Der Skin Slow.zip braucht zum Zeichnen mehr als 300 MB Speicher";
    QTest::newRow("failed") << SkinTrialOutcome::Failed << "The skin Slow.zip could not be drawn"
                            << "Der Skin Slow.zip konnte nicht gezeichnet werden";
    QTest::newRow("interrupted") << SkinTrialOutcome::Interrupted
                                 << "The skin Slow.zip could not be tried this time: the computer held its trial up or "
                                    "ended it, which says nothing of the skin. It is tried again next time."
                                 << "Der Skin Slow.zip konnte diesmal nicht erprobt werden: Der Computer hat seine "
                                    "Probe aufgehalten oder beendet, was nichts über den Skin sagt. Er wird beim "
                                    "nächsten Mal erneut erprobt.";
    QTest::newRow("untried") << SkinTrialOutcome::Untried
                             << "The skin Slow.zip was not tried: the skin trial program is missing or does not work"
                             << "Der Skin Slow.zip wurde nicht erprobt: Das Programm zum Erproben von Skins fehlt oder "
                                "funktioniert nicht";
}

void tst_SkinTrial::refusalIsInTheUsersLanguage()
{
    QFETCH(SkinTrialOutcome, outcome);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // The wording quotes these bounds: 2000 ms becomes "2 seconds" and 300 * MEGABYTE becomes "300
    // MB".
    SkinTrial::setBounds({2000, 300 * MEGABYTE});
    QCOMPARE(SkinTrial::refusal(outcome, QStringLiteral("Slow.zip")), english);

    QTranslator translator;
    // Loads the German translation from CORVANE_QM_DIR.
    QVERIFY(translator.load(QStringLiteral("Gadgets_de_DE"), QStringLiteral(CORVANE_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString shown = SkinTrial::refusal(outcome, QStringLiteral("Slow.zip"));
    // Removed straight after the call, with the text already captured, so later rows and tests see
    // English again.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, german);
}

QTEST_MAIN(tst_SkinTrial)
#include "tst_skintrial.moc"
