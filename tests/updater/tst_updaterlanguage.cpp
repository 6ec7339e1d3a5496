/*
 * Tests how UpdaterLanguage picks the Updater's language. A language given by the starting program
 * wins. Next comes the language kept in the user's XML configuration file. After that, the first
 * desktop language whose language part matches an offered catalogue is used, and en_US is the last
 * resort. choose is driven as a pure function over a data table. install is checked end to end by
 * translating a label of the UpdateManager context. The configuration file lives in a temporary
 * folder chosen through the configuration-folder variable, and cleanup deletes it after each test.
 */
#include "UpdaterLanguage.h"

#include "devices/UserConfigurationProperties.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"
#include "utilities/PathProvider.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Corvane::Updater::UpdaterLanguage;
using Corvane::Utilities::PathProvider;

namespace {

// Sentrel's user settings as Sentrel writes them, with language.
bool writeUserSettings(const QString& path, const QString& language)
{
    // Builds the properties in memory with only the GUI language set, serializes them to path, and
    // returns the serializer's success flag so callers can QVERIFY it.
    Corvane::Devices::UserConfigurationProperties settings;
    settings.gui().setLanguage(language);
    return Corvane::Devices::Serialization::UserConfigurationXmlSerializer::write(path, QString(), &settings);
}

QString checkLabel()
{
    // Comes back untranslated until install loads a catalogue that carries this text, which is how
    // the tests see which catalogue is active.
    return QCoreApplication::translate("Corvane::Updater::UpdateManager", "Check for update...");
}

} // namespace

// Which language the Updater speaks: the starting program's, else Sentrel's,
// else the desktop's.
class tst_UpdaterLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void choose_data();
    void choose();
    void startedFromTheMenuSpeaksTheUsersLanguage();

private:
    // This must be the path PathProvider::currentUserConfigFileName() gives once the variable
    // points at m_dir; the menu test checks that first.
    QString settingsPath() const { return m_dir.filePath("UserConfiguration.xml"); }

    QTemporaryDir m_dir;
};

void tst_UpdaterLanguage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps every configuration lookup inside the temporary folder, so the user's real
    // configuration file is never read.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.path()));
    // The catalogues offered are the Updater's, found beside the build's programs.
    QCoreApplication::setApplicationName("TalveraVantrelUpdater");
}

void tst_UpdaterLanguage::cleanup()
{
    QFile::remove(settingsPath());
}

void tst_UpdaterLanguage::choose_data()
{
    // The language passed by the starting program; empty when none is passed.
    QTest::addColumn<QString>("given");
    // "none": no settings file; "garbage": a file that does not read;
    // else the language the file keeps.
    QTest::addColumn<QString>("stored");
    // Desktop languages in order of preference, written with hyphens or as locales.
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");

    const QStringList german{"de-DE", "de"};
    // it_IT is given, so it beats both fr_FR in the file and the German desktop.
    QTest::newRow("given") << "it_IT" << "fr_FR" << german << "it_IT";
    QTest::newRow("kept by Sentrel") << "" << "fr_FR" << german << "fr_FR";
    QTest::newRow("kept by Sentrel: Arabic") << "" << "ar_SA" << german << "ar_SA";
    QTest::newRow("kept by Sentrel: English") << "" << "en_US" << german << "en_US";
    // An empty stored language still writes a file, one without a language, so the desktop's de-DE
    // decides.
    QTest::newRow("Sentrel's settings keep none") << "" << "" << german << "de_DE";
    QTest::newRow("no settings: the desktop's") << "" << "none" << german << "de_DE";
    QTest::newRow("unreadable settings: the desktop's") << "" << "garbage" << german << "de_DE";
    QTest::newRow("desktop with a script") << "" << "none" << QStringList{"de-Latn-DE", "de-DE", "de"} << "de_DE";
    // de-AT has no catalogue of its own; its language part, de, matches de_DE.
    QTest::newRow("desktop's country not offered") << "" << "none" << QStringList{"de-AT"} << "de_DE";
    QTest::newRow("desktop written as a locale") << "" << "none" << QStringList{"ar_EG"} << "ar_SA";
    // pt-PT matches nothing offered, so the next desktop entry, es-MX, gives es_ES by its language
    // part.
    QTest::newRow("first offered of the desktop's") << "" << "none" << QStringList{"pt-PT", "es-MX"} << "es_ES";
    QTest::newRow("desktop's language not offered") << "" << "none" << QStringList{"pt-PT"} << "en_US";
    QTest::newRow("desktop in English") << "" << "none" << QStringList{"en-GB"} << "en_US";
    // C names no language, so the en_US fallback is chosen.
    QTest::newRow("C locale") << "" << "none" << QStringList{"C"} << "en_US";
    QTest::newRow("no desktop language") << "" << "none" << QStringList{} << "en_US";
}

void tst_UpdaterLanguage::choose()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);

    // An unclosed start tag: the file exists but does not read, and choose must fall through to
    // the desktop.
    if (stored == "garbage") {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<UserConfiguration");
    } else if (stored != "none") {
        QVERIFY(writeUserSettings(settingsPath(), stored));
    }
    // The catalogues choose may return; a desktop language outside this list ends at en_US.
    const QStringList offered{"en_US", "ar_SA", "de_DE", "es_ES", "fr_FR", "it_IT"};
    QCOMPARE(UpdaterLanguage::choose(given, settingsPath(), desktop, offered), chosen);
}

// Started as the desktop's menu starts it (no language on the command
// line), the Updater's texts come in the user's language; again after the
// user changes it in Sentrel, and with Sentrel's settings gone.
void tst_UpdaterLanguage::startedFromTheMenuSpeaksTheUsersLanguage()
{
    // Guards that install reads the very file this test writes below.
    QCOMPARE(PathProvider::currentUserConfigFileName(), settingsPath());
    QCOMPARE(checkLabel(), QString("Check for update..."));

    // No given language and no file: the desktop's de-DE decides, and the label comes out in
    // German.
    QCOMPARE(UpdaterLanguage::install(QString(), {"de-DE", "de"}), QString("de_DE"));
    QCOMPARE(checkLabel(), QString::fromUtf8("Nach Updates suchen…"));

    QVERIFY(writeUserSettings(settingsPath(), "it_IT"));
    // The file's it_IT now outranks the German desktop; the Italian text is kept for a later
    // comparison without pinning its wording.
    QCOMPARE(UpdaterLanguage::install(QString(), {"de-DE", "de"}), QString("it_IT"));
    QVERIFY(checkLabel() != QString("Check for update..."));
    const QString italian = checkLabel();

    QVERIFY(writeUserSettings(settingsPath(), "de_DE"));
    // With an English desktop the file's de_DE still wins, and install switches the loaded
    // catalogue back from Italian.
    QCOMPARE(UpdaterLanguage::install(QString(), {"en-US"}), QString("de_DE"));
    QCOMPARE(checkLabel(), QString::fromUtf8("Nach Updates suchen…"));

    // The starting program's language comes first.
    QCOMPARE(UpdaterLanguage::install("it_IT", {"de-DE"}), QString("it_IT"));
    QCOMPARE(checkLabel(), italian);

    // With the file gone, en-GB maps to en_US, whose label is the untranslated source text.
    QVERIFY(QFile::remove(settingsPath()));
    QCOMPARE(UpdaterLanguage::install(QString(), {"en-GB", "en"}), QString("en_US"));
    QCOMPARE(checkLabel(), QString("Check for update..."));
}

QTEST_MAIN(tst_UpdaterLanguage)
#include "tst_updaterlanguage.moc"
