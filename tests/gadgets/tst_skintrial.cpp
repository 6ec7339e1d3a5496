#include "theme/SkinSnapshot.h"
#include "theme/SkinTrial.h"
#include "theme/SkinVerdicts.h"
#include "theme/ThemeProvider.h"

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

Q_DECLARE_METATYPE(SkinTrialOutcome)

namespace {

constexpr qint64 MEGABYTE = 1024;

// A trial program that reads the skin and then waits until the file named
// by its first argument exists, drawing nothing.
QStringList heldProgram(const QString& release)
{
    return {QStringLiteral("-c"),
            QStringLiteral("cat >/dev/null; while [ ! -e \"$0\" ]; do sleep 0.01; done; echo drawn 1000"), release};
}

} // namespace

// A skin is drawn once in the trial program, a process of its own held to
// bounds of time and memory; its verdict is kept for the file, and a
// refused skin is told why in the user's language.
class tst_SkinTrial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theTrialProgramDrawsAValidSkin();
    void boundsStopTheTrial_data();
    void boundsStopTheTrial();
    void aTrialThatFailsRefusesTheSkin();
    void aMissingTrialProgramIsNotKept();
    void theVerdictIsKeptForTheFile();
    void refusalIsInTheUsersLanguage_data();
    void refusalIsInTheUsersLanguage();

private:
    SkinSnapshot validSkin() const { return SkinSnapshot::read(m_work.filePath(QStringLiteral("Valid.zip"))); }

    QTemporaryDir m_work;
};

void tst_SkinTrial::initTestCase()
{
    ThemeProvider::initResources();
    ThemeProvider::DefaultThemeFolder = QStringLiteral(":/TalveraTheme");
    QVERIFY(ZipBuilder().addFolder(QStringLiteral(":/TalveraTheme")).write(m_work.filePath(QStringLiteral("Valid.zip"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("cache"))));
    QVERIFY(QFile::exists(SkinTrial::defaultProgram()));
}

void tst_SkinTrial::init()
{
    QFile::remove(SkinVerdicts::defaultFilePath());
    SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
    SkinTrial::enable();
}

void tst_SkinTrial::cleanup()
{
    SkinTrial::disable();
    SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
}

void tst_SkinTrial::theTrialProgramDrawsAValidSkin()
{
    SkinTrial trial(validSkin());
    QSignalSpy finished(&trial, &SkinTrial::finished);
    trial.start();
    QCOMPARE(trial.waitForOutcome(), SkinTrialOutcome::Drawn);
    QCOMPARE(finished.count(), 1);
    QVERIFY(trial.isWorthKeeping());
}

void tst_SkinTrial::boundsStopTheTrial_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<qint64>("kibibytes");
    QTest::addColumn<SkinTrialOutcome>("outcome");

    // The trial program itself holds tens of megabytes.
    QTest::newRow("drawing within both bounds") << false << qint64(60000) << 300 * MEGABYTE
                                                << SkinTrialOutcome::Drawn;
    QTest::newRow("drawing past the memory bound") << false << qint64(60000) << MEGABYTE
                                                   << SkinTrialOutcome::OutOfMemory;
    QTest::newRow("never done, past the time bound") << true << qint64(200) << 300 * MEGABYTE
                                                     << SkinTrialOutcome::TimedOut;
}

void tst_SkinTrial::boundsStopTheTrial()
{
    QFETCH(bool, held);
    QFETCH(qint64, milliseconds);
    QFETCH(qint64, kibibytes);
    QFETCH(SkinTrialOutcome, outcome);
    if (held)
        SkinTrial::enable(QStringLiteral("/bin/sh"), heldProgram(m_work.filePath(QStringLiteral("never"))));
    SkinTrial::setBounds({milliseconds, kibibytes});

    SkinTrial trial(validSkin());
    trial.start();
    QCOMPARE(trial.waitForOutcome(), outcome);
    QVERIFY(trial.isWorthKeeping());
}

void tst_SkinTrial::aTrialThatFailsRefusesTheSkin()
{
    SkinTrial::enable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat >/dev/null; exit 1")});
    SkinTrial trial(validSkin());
    trial.start();
    QCOMPARE(trial.waitForOutcome(), SkinTrialOutcome::Failed);
    QVERIFY(trial.isWorthKeeping());
}

void tst_SkinTrial::aMissingTrialProgramIsNotKept()
{
    SkinTrial::enable(m_work.filePath(QStringLiteral("no-such-program")));
    const int started = SkinTrial::startedCount();
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Failed);
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Failed);
    QCOMPARE(SkinTrial::startedCount(), started + 2);
    QVERIFY(!SkinVerdicts().find(validSkin()));
}

void tst_SkinTrial::theVerdictIsKeptForTheFile()
{
    const QString release = m_work.filePath(QStringLiteral("release"));
    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    SkinTrial::enable(QStringLiteral("/bin/sh"), heldProgram(release));
    const int started = SkinTrial::startedCount();

    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinTrial::startedCount(), started + 1);
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinTrial::startedCount(), started + 1);

    // The same skin changed: tried again.
    QVERIFY(ZipBuilder()
                .addFolder(QStringLiteral(":/TalveraTheme"))
                .add(QStringLiteral("extra.txt"), "changed")
                .write(m_work.filePath(QStringLiteral("Valid.zip"))));
    QCOMPARE(SkinTrial::outcomeOf(validSkin()), SkinTrialOutcome::Drawn);
    QCOMPARE(SkinTrial::startedCount(), started + 2);
    QVERIFY(ZipBuilder().addFolder(QStringLiteral(":/TalveraTheme")).write(m_work.filePath(QStringLiteral("Valid.zip"))));
}

void tst_SkinTrial::refusalIsInTheUsersLanguage_data()
{
    QTest::addColumn<SkinTrialOutcome>("outcome");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    QTest::newRow("drawn") << SkinTrialOutcome::Drawn << QString() << QString();
    QTest::newRow("timed out") << SkinTrialOutcome::TimedOut << "The skin Slow.zip takes longer than 2 seconds to draw"
                               << "Der Skin Slow.zip braucht länger als 2 Sekunden zum Zeichnen";
    QTest::newRow("out of memory") << SkinTrialOutcome::OutOfMemory
                                   << "The skin Slow.zip needs more than 300 MB of memory to draw"
                                   << "Der Skin Slow.zip braucht zum Zeichnen mehr als 300 MB Speicher";
    QTest::newRow("failed") << SkinTrialOutcome::Failed << "The skin Slow.zip could not be drawn"
                            << "Der Skin Slow.zip konnte nicht gezeichnet werden";
}

void tst_SkinTrial::refusalIsInTheUsersLanguage()
{
    QFETCH(SkinTrialOutcome, outcome);
    QFETCH(QString, english);
    QFETCH(QString, german);
    SkinTrial::setBounds({2000, 300 * MEGABYTE});
    QCOMPARE(SkinTrial::refusal(outcome, QStringLiteral("Slow.zip")), english);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Gadgets_de_DE"), QStringLiteral(CORVANE_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString shown = SkinTrial::refusal(outcome, QStringLiteral("Slow.zip"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, german);
}

QTEST_MAIN(tst_SkinTrial)
#include "tst_skintrial.moc"
