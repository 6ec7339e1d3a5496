/*
 * Tests the program's start-up steps: taking a temporary configuration file, deciding whether the
 * main window shows after a question about a changed default configuration, applying the user's
 * chosen skin and telling a refusal, and telling unreadable user settings. Each test builds a
 * SentrelFixture, whose boxes.answer sets the button a question is answered with and whose
 * boxes.shown collects the text of each message box shown. The skin tests call applyChosenSkin
 * before tellRefusedSkin, because the refusal told is the one left by applying. Process-wide
 * state, such as the theme file, installed translators and skin trial settings, is put back at the
 * end of each test, in most cases through a scope guard.
 */
#include "app/StartUp.h"

#include "CatalogueTranslator.h"
#include "LogCapture.h"
#include "SentrelFixture.h"
#include "ZipBuilder.h"

#include "devices/GuiProperties.h"
#include "utilities/PathProvider.h"
#include "theme/SkinTrial.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Corvane::Sentrel;
using Corvane::Gadgets::SkinTrial;

class tst_StartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tempConfigFile();
    void defaultConfigurationQuestion_data();
    void defaultConfigurationQuestion();
    void chosenSkinIsCheckedOnceAndARefusalTold_data();
    void chosenSkinIsCheckedOnceAndARefusalTold();
    void unseenSkinThatDrawsTooLongIsRefusedOnce();
    void skinWhoseTrialWasEndedFromOutsideIsTriedAtEachStart();
    void refusalIsToldInTheUsersLanguage();
    void unreadableSettingsAreToldOnce_data();
    void unreadableSettingsAreToldOnce();
};

void tst_StartUp::tempConfigFile()
{
    SentrelFixture fixture;
    const QString valid = SentrelFixture::writeProject(fixture.configPath() + "/house.vtprj");
    const QString broken = fixture.configPath() + "/broken.vtprj";
    SentrelFixture::writeFile(broken, "<project");
    const QString pipe = fixture.configPath() + "/pipe.vtprj";
    // A FIFO is a path that exists but is not a regular file; mkfifo returns 0 on success, so the
    // pipe is in place before the checks run.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // Each rejected candidate (an empty name, a project that does not parse, a named pipe and a
    // folder) must leave the temporary name empty; only the parsable project is taken.
    QVERIFY(!setTempConfigFile(QString()));
    QVERIFY(!setTempConfigFile(broken));
    QVERIFY(!setTempConfigFile(pipe));
    QVERIFY(!setTempConfigFile(fixture.configPath()));
    QVERIFY(Settings::guiProperties().tempConfigFileName().isEmpty());
    QVERIFY(setTempConfigFile(valid));
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), valid);
}

void tst_StartUp::defaultConfigurationQuestion_data()
{
    // The first four columns are inputs: an active project, an install configuration name, a
    // temporary configuration name, and whether the recorded last default has the active project's
    // id and version. The other columns are expected results: a question asked, the main window
    // shown, the install name cleared, and the active id and version recorded.
    QTest::addColumn<bool>("activeProject");
    QTest::addColumn<bool>("installFile");
    QTest::addColumn<bool>("tempFile");
    QTest::addColumn<bool>("sameIdentity");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("installCleared");
    QTest::addColumn<bool>("recorded");

    // Only a changed default with an install file and no temporary file asks. Yes clears the
    // install name and No keeps it; both show the window and record the default. Cancel, or a box
    // closed with NoButton, hides the window and records nothing. The "unchanged" row has id and
    // version 7 equal to the active ones, so nothing is asked.
    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
    QTest::newRow("no active project") << false << true << false << false << yes << false << true << false << false;
    QTest::newRow("changed: yes") << true << true << false << false << yes << true << true << true << true;
    QTest::newRow("changed: no") << true << true << false << false << no << true << true << false << true;
    QTest::newRow("changed: cancel") << true << true << false << false << cancel << true << false << false << false;
    QTest::newRow("changed: box closed") << true << true << false << false << int(QMessageBox::NoButton) << true
                                         << false << false << false;
    QTest::newRow("unchanged") << true << true << false << true << yes << false << true << false << true;
    QTest::newRow("no install file") << true << false << false << false << yes << false << true << false << true;
    QTest::newRow("temporary project chosen") << true << true << true << false << yes << false << true << false
                                              << false;
}

void tst_StartUp::defaultConfigurationQuestion()
{
    QFETCH(bool, activeProject);
    QFETCH(bool, installFile);
    QFETCH(bool, tempFile);
    QFETCH(bool, sameIdentity);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, show);
    QFETCH(bool, installCleared);
    QFETCH(bool, recorded);

    SentrelFixture fixture;
    fixture.boxes.answer = QMessageBox::StandardButton(answer);
    const QUuid activeId = QUuid::createUuid();
    if (activeProject)
        fixture.writeActiveProject(activeId, 7);
    Corvane::Devices::GuiProperties& gui = Settings::guiProperties();
    if (installFile)
        gui.setInstallConfigFileName(QStringLiteral("/somewhere/house.vtprj"));
    if (tempFile)
        gui.setTempConfigFileName(QStringLiteral("/somewhere/other.vtprj"));
    // The identity differs by a fresh uuid and by version 3 against the active project's 7; only
    // "unchanged" matches both.
    gui.setLastDefConfigId(sameIdentity ? activeId.toString() : QUuid::createUuid().toString());
    gui.setLastDefConfigVersion(sameIdentity ? 7 : 3);
    // Kept so that rows which record nothing can be shown to leave the last id as it was.
    const QString previousId = gui.lastDefConfigId();

    QCOMPARE(shouldShowMainWindow(), show);
    QCOMPARE(fixture.boxes.shown.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(fixture.boxes.shown.first().contains("The default configuration has been changed."));
    // The install name is empty either because the answer cleared it or because none was ever set.
    QCOMPARE(gui.installConfigFileName().isEmpty(), installCleared || !installFile);
    if (recorded) {
        QCOMPARE(QUuid(gui.lastDefConfigId()), activeId);
        QCOMPARE(gui.lastDefConfigVersion(), 7);
    } else {
        QCOMPARE(gui.lastDefConfigId(), previousId);
    }
}

// The skin of the user settings is checked once as it is applied; a refused
// one is told in one message box naming the skin and why, and the gadget
// shows the built-in skin; a usable one, or the built-in skin, is told
// nothing.
void tst_StartUp::chosenSkinIsCheckedOnceAndARefusalTold_data()
{
    QTest::addColumn<QString>("skinFile"); // empty: the built-in skin
    QTest::addColumn<QString>("refusal");  // %1: the skin; empty when used

    QTest::newRow("built-in skin") << QString() << QString();
    QTest::newRow("skin of the theme's files") << "whole.zip" << QString();
    QTest::newRow("skin zipped in its folder")
        << "folder.zip"
        << "Required file DownArrow.png missing in %1: the skin holds it in the folder Whole/, but a skin's files "
           "must lie at the top of the zip file (zip the files, not their folder)";
    QTest::newRow("no archive") << "text.zip" << "Cannot open the skin %1: not a readable zip archive";
}

void tst_StartUp::chosenSkinIsCheckedOnceAndARefusalTold()
{
    QFETCH(QString, skinFile);
    QFETCH(QString, refusal);

    SentrelFixture fixture;
    SentrelFixture::useProgramTheme();
    QTemporaryDir skins;
    const QString theme = Corvane::Gadgets::ThemeProvider::DefaultThemeFolder;
    // whole.zip has the default theme's files at its top. folder.zip has the same files under
    // Whole/, which the check refuses. text.zip is not an archive at all.
    QVERIFY(ZipBuilder().addFolder(theme).write(skins.filePath("whole.zip")));
    ZipBuilder inFolder;
    for (const QString& name : QDir(theme).entryList(QDir::Files)) {
        QFile file(theme + u'/' + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        inFolder.add("Whole/" + name, file.readAll());
    }
    QVERIFY(inFolder.write(skins.filePath("folder.zip")));
    SentrelFixture::writeFile(skins.filePath("text.zip"), "not an archive");
    const QString skin = skinFile.isEmpty() ? QString() : skins.filePath(skinFile);
    Settings::guiProperties().setSkin(skin);

    // The capture starts here, so the counts below see only the lines that applyChosenSkin logs.
    LogCapture log;
    applyChosenSkin();
    // A usable skin becomes the theme file. A refused one leaves the theme file empty, which is
    // the built-in skin.
    QCOMPARE(Corvane::Gadgets::ThemeProvider::themeFile(), refusal.isEmpty() ? skin : QString());
    QCOMPARE(log.lines().filter("Reverting to default theme").size(), refusal.isEmpty() ? 0 : 1);
    QCOMPARE(log.lines().filter("Theme changed successfully").size(), refusal.isEmpty() ? 1 : 0);

    tellRefusedSkin();
    if (refusal.isEmpty()) {
        QVERIFY(fixture.boxes.shown.isEmpty());
    } else {
        QCOMPARE(fixture.boxes.shown.size(), 1);
        const QString shown = fixture.boxes.shown.first();
        // The reason is the row's text with %1 filled by the full path of the skin file.
        QVERIFY2(shown.startsWith("warning: The skin you chose cannot be used, so the gadget shows its built-in "
                                  "skin.\n\n"
                                  + refusal.arg(skin)),
                 qPrintable(shown));
        QVERIFY(shown.endsWith("Choose another skin under \"Change skin\" in the settings, or mend this one."));
    }
    // The theme file is process-wide, so it is cleared before the next row runs.
    Corvane::Gadgets::ThemeProvider::setThemeFile(QString());
}

// A skin no check refuses, but whose drawing takes longer than its bound, is
// tried at the start it is first met at, before any of it is drawn: refused,
// told once, the built-in skin shown. The next start takes the verdict kept
// for the file, with no new trial.
void tst_StartUp::unseenSkinThatDrawsTooLongIsRefusedOnce()
{
    SentrelFixture fixture;
    SentrelFixture::useProgramTheme();
    QTemporaryDir work;
    // The cache is moved under the temporary folder, so anything kept between starts stays there
    // and the first pass meets the skin unseen.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
    QVERIFY(ZipBuilder()
                .addFolder(Corvane::Gadgets::ThemeProvider::DefaultThemeFolder)
                .write(work.filePath("Slow.zip")));
    Settings::guiProperties().setSkin(work.filePath("Slow.zip"));
    // A trial that never comes to the end of its drawing.
    SkinTrial::enable(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("cat >/dev/null; while :; do :; done")});
    SkinTrial::setBounds({300, 300 * 1024});
    // The guard puts back the trial, the default bounds and the theme file even when a check
    // leaves the test early.
    const auto restore = qScopeGuard([] {
        SkinTrial::disable();
        SkinTrial::setBounds(Corvane::Gadgets::SkinTrialWatch::defaultBounds());
        Corvane::Gadgets::ThemeProvider::setThemeFile(QString());
    });

    const int started = SkinTrial::startedCount();
    // The two passes stand for two starts; the theme file and the recorded boxes are cleared
    // before each one.
    for (int start = 0; start < 2; ++start) {
        Corvane::Gadgets::ThemeProvider::setThemeFile(QString());
        fixture.boxes.shown.clear();
        applyChosenSkin();
        QCOMPARE(Corvane::Gadgets::ThemeProvider::themeFile(), QString());
        tellRefusedSkin();
        QCOMPARE(fixture.boxes.shown.size(), 1);
        QVERIFY2(fixture.boxes.shown.first().contains(
                     QStringLiteral("The skin %1 takes longer than").arg(work.filePath("Slow.zip"))),
                 qPrintable(fixture.boxes.shown.first()));
        // In both passes the count is started + 1: the first pass starts a trial and the second
        // uses the verdict kept from it.
        QCOMPARE(SkinTrial::startedCount(), started + 1);
    }
}

// A trial ended from outside (here killed, as the out-of-memory killer
// does) says nothing of the skin: the built-in skin is shown for this start,
// the user is not asked to mend the skin, and the next start tries it again.
void tst_StartUp::skinWhoseTrialWasEndedFromOutsideIsTriedAtEachStart()
{
    SentrelFixture fixture;
    SentrelFixture::useProgramTheme();
    QTemporaryDir work;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
    const QString skin = work.filePath("Sound.zip");
    QVERIFY(ZipBuilder().addFolder(Corvane::Gadgets::ThemeProvider::DefaultThemeFolder).write(skin));
    Settings::guiProperties().setSkin(skin);
    // The shell kills itself with SIGKILL, so the trial ends from outside without a verdict on the
    // skin.
    SkinTrial::enable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -KILL $$")});
    const auto restore = qScopeGuard([] {
        SkinTrial::disable();
        Corvane::Gadgets::ThemeProvider::setThemeFile(QString());
    });

    const int started = SkinTrial::startedCount();
    for (int start = 1; start <= 2; ++start) {
        Corvane::Gadgets::ThemeProvider::setThemeFile(QString());
        fixture.boxes.shown.clear();
        applyChosenSkin();
        QCOMPARE(Corvane::Gadgets::ThemeProvider::themeFile(), QString());
        tellRefusedSkin();
        QCOMPARE(fixture.boxes.shown.size(), 1);
        const QString shown = fixture.boxes.shown.first();
        QVERIFY2(shown.startsWith("warning: The skin you chose could not be tried at this start"), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("The skin %1 could not be tried this time").arg(skin)), qPrintable(shown));
        // The text must not contain "mend", so the user is not asked to repair the skin.
        QVERIFY2(!shown.contains("mend"), qPrintable(shown));
        // No verdict is kept, so each pass starts one more trial: started + 1, then started + 2.
        QCOMPARE(SkinTrial::startedCount(), started + start);
    }
    // The setting still names the skin after both failed trials, so the skin is not dropped.
    QCOMPARE(Settings::guiProperties().skin(), skin);
}

// The message and the reason in it come from the catalogues of the user's
// language.
void tst_StartUp::refusalIsToldInTheUsersLanguage()
{
    SentrelFixture fixture;
    SentrelFixture::useProgramTheme();
    QTemporaryDir skins;
    SentrelFixture::writeFile(skins.filePath("text.zip"), "not an archive");
    Settings::guiProperties().setSkin(skins.filePath("text.zip"));
    // Going by the checks below, each text translated from these German catalogues carries
    // MARK_BEGIN.
    CatalogueTranslator catalogues;
    for (const char* catalogue : {"TalveraVantrel_de_DE.ts", "Gadgets_de_DE.ts", "Platform_de_DE.ts"})
        QVERIFY(catalogues.addCatalogue(QString::fromLatin1(catalogue)));
    QCoreApplication::installTranslator(&catalogues);
    // The translator is installed for the whole process. The guard is declared after catalogues,
    // so it runs first and removes the translator before the object is destroyed.
    const auto restore = qScopeGuard([&catalogues] { QCoreApplication::removeTranslator(&catalogues); });

    LogCapture log;
    applyChosenSkin();
    tellRefusedSkin();
    QCOMPARE(fixture.boxes.shown.size(), 1);
    const QString shown = fixture.boxes.shown.first();
    QVERIFY2(shown.startsWith("warning: " + CatalogueTranslator::MARK_BEGIN), qPrintable(shown));
    QVERIFY2(shown.count(CatalogueTranslator::MARK_BEGIN) == 3, qPrintable(shown));
    Corvane::Gadgets::ThemeProvider::setThemeFile(QString());
}

void tst_StartUp::unreadableSettingsAreToldOnce_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no settings file
    QTest::addColumn<bool>("told");
    QTest::newRow("no settings file") << QByteArray() << false;
    QTest::newRow("readable settings") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                     "<userSettings format=\"1\"><gui dimension=\"70\"/>"
                                                     "</userSettings>\n")
                                       << false;
    // The content breaks off inside an element, so it cannot be parsed.
    QTest::newRow("damaged settings") << QByteArray("<userSettings format=\"1\"><gui dimension=\"70\"") << true;
}

// Settings that cannot be read are kept aside and the gadget starts with
// defaults: the user is told so once, where the file was kept, in the
// user's language; the next start, on the defaults written, tells nothing.
void tst_StartUp::unreadableSettingsAreToldOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, told);
    SentrelFixture fixture;
    const QString path = Corvane::Utilities::PathProvider::currentUserConfigFileName();
    if (!content.isEmpty())
        SentrelFixture::writeFile(path, content);
    CatalogueTranslator catalogues;
    QVERIFY(catalogues.addCatalogue(QStringLiteral("TalveraVantrel_de_DE.ts")));
    QCoreApplication::installTranslator(&catalogues);
    const auto restore = qScopeGuard([&catalogues] { QCoreApplication::removeTranslator(&catalogues); });

    // The two passes stand for two starts. The second reads the defaults saved at the end of the
    // first, so only the first pass of the damaged row tells anything.
    for (int start = 0; start < 2; ++start) {
        Settings::initializeUserProperties();
        fixture.boxes.shown.clear();
        // It is called twice in each start, so a second call must add no box.
        tellUnreadableUserSettings();
        tellUnreadableUserSettings();
        const bool tellsNow = told && start == 0;
        QCOMPARE(fixture.boxes.shown.size(), tellsNow ? 1 : 0);
        if (tellsNow) {
            const QString shown = fixture.boxes.shown.first();
            QVERIFY2(shown.startsWith("warning: " + CatalogueTranslator::MARK_BEGIN), qPrintable(shown));
            // The box must name the file the unreadable settings were kept aside in.
            QVERIFY2(shown.contains(Settings::keptAsideFileName()), qPrintable(shown));
            QVERIFY2(shown.contains("Your settings could not be read"), qPrintable(shown));
        }
        QVERIFY(Settings::saveUserConfiguration());
    }
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
