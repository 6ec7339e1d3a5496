/*
 * Qt Test suite that drives the user configuration controller of a freshly built main window
 * through its settings dialog. init builds a fixture and then the window, takes the controller
 * from the window's navigation controller, and replaces its file chooser with a stub; cleanup
 * tears them down in reverse order. Each test opens the dialog with showUserConfiguration and ends
 * it either through the close helper, which sets the cancelled flag, or by clicking the dialog's
 * own OK or Cancel button. Tests that need translations rename the application, copy the build's
 * catalogues and rebuild the window through installCatalogues, with scope guards restoring the
 * name and translator targets on any exit. Checks against the X server run only on xcb with a
 * window manager present.
 */
#include "home/NavigationController.h"
#include "home/NavigationMenus.h"
#include "home/UserConfigurationController.h"

#include "app/MainWindow.h"
#include "SentrelFixture.h"
#include "ZipBuilder.h"
#include "VisualOrder.h"
#include "X11Desktop.h"

#include "carousel/CarouselView.h"
#include "navigation/NavigationControl.h"
#include "scroll/CustomScrollBar.h"
#include "widgets/Slider.h"
#include "devices/GuiProperties.h"
#include "dialogs/SkinBrowser.h"
#include "dialogs/UserConfigurationAreaDialog.h"
#include "theme/ThemeProvider.h"
#include "utilities/Globals.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/WidgetUtilities.h"
#include "widgets/ComboBox.h"
#include "widgets/PushButton.h"
#include "widgets/TemperatureUnitComboBox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace Corvane::Sentrel;
using Controllers::UserConfigurationController;
using Corvane::Devices::GuiProperties;
using Corvane::Utilities::PathProvider;
using Corvane::Utilities::Localization::LanguageSettings;

// Each private slot is a QTest test function, run between init and cleanup, and each _data slot
// supplies the rows of its namesake; the private members hold the window and controller that one
// test function shares with the helpers.
class tst_UserConfigurationController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnceAndPreviews();
    void cancelKeepsEverythingButTheDialogSize();
    void unchangedAcceptSendsNothing();
    void acceptKeepsWhatTheDialogDoesNotShow();
    void chosenProject_data();
    void chosenProject();
    void demoModeNeverChangesTheProject();
    void chosenLanguageIsShownAtOnce();
    void refusedSkinsAreToldOnScreenInTheUsersLanguage();
    void chosenSkinIsAppliedAsItIsNowAtOk_data();
    void chosenSkinIsAppliedAsItIsNowAtOk();
    void temperatureUnitReadsTheSameInEveryLanguage_data();
    void temperatureUnitReadsTheSameInEveryLanguage();
    void dialogFitsTheScreen_data();
    void dialogFitsTheScreen();
    void dialogIsAboveTheGadgetAndFocused();
    void dialogPaintsOnAClearedOpaqueGround();
    void keyboardGoesBackToTheGadget_data();
    void keyboardGoesBackToTheGadget();

private:
    // Ends the open dialog as OK when accepted is true and as Cancel otherwise; the controller
    // must drop the dialog and the window must leave resize mode at once, while the object itself
    // is only polled until it is gone.
    void close(bool accepted);
    // Opens the dialog, selects the language entry whose item data equals locale, clicks the real
    // OK button and checks the stored language; it fails when locale is not offered.
    void chooseLanguage(const QString& locale);
    void installCatalogues();

    // Created first in init and destroyed last in cleanup, after the window.
    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    // Owned through m_window's navigation controller, so it dangles once m_window is reset;
    // installCatalogues fetches it again after rebuilding the window.
    UserConfigurationController* m_controller = nullptr;
    // The path the stub file chooser returns; cleared in init so a test that never sets it gets an
    // empty choice.
    QString m_chosenFile;
};

void tst_UserConfigurationController::initTestCase()
{
    // Runs once for the whole run, before the first init.
    SentrelFixture::useProgramTheme();
}

void tst_UserConfigurationController::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    // Settings are adjusted after the fixture exists and before the window is constructed.
    Settings::s_instance->setSupportTransparency(true);
    Settings::setNoConfigurationModeOn();
    m_window = std::make_unique<MainWindow>();
    // Fetched anew for every test, since each test gets its own window.
    m_controller = m_window->navigationController()->userConfigurationController();
    m_chosenFile.clear();
    // The stub ignores the parent, title and start folder it is given and answers by filter alone.
    m_controller->setFileChooser([this](QWidget*, const QString&, const QString&, const QString& filter) {
        // Only the project filter gets m_chosenFile; any other request gets an empty path.
        return filter == QStringLiteral("VT Project (*.vtprj)") ? m_chosenFile : QString();
    });
}

void tst_UserConfigurationController::cleanup()
{
    // Reverse of init's order: the window and the controller and dialog it owns go before the
    // fixture.
    m_window.reset();
    m_fixture.reset();
}

void tst_UserConfigurationController::close(bool accepted)
{
    // A QPointer, so the dialog's deletion can be observed after the controller has let go of it.
    QPointer<Corvane::Gadgets::UserConfigurationAreaDialog> dialog = m_controller->dialog();
    QVERIFY(dialog);
    // The flag decides how the controller treats this close: the Cancel tests expect the edits
    // discarded, the OK tests expect them kept.
    dialog->cancelled = !accepted;
    dialog->close();
    // Both checks hold right after close() returns, with no event loop in between.
    QVERIFY(!m_controller->dialog());
    QVERIFY(!m_window->isInResizeMode());
    // The object may be deleted only later, so this waits on the event loop.
    QTRY_VERIFY(dialog.isNull());
}

void tst_UserConfigurationController::opensOnceAndPreviews()
{
    m_controller->showUserConfiguration();
    QPointer<Corvane::Gadgets::UserConfigurationAreaDialog> dialog = m_controller->dialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(m_window->isInResizeMode());
    // A second call while the dialog is open must reuse the same dialog rather than open another.
    m_controller->showUserConfiguration();
    QCOMPARE(m_controller->dialog(), dialog.data());

    // The dialog's value is set and the controller's slot is called directly with the same value;
    // the window takes the scale before any OK.
    dialog->setDimension(80);
    m_controller->dimensionChanged(80);
    QCOMPARE(m_window->scalePercent(), 80);
    // Only checks that the window became less than fully opaque, not its exact opacity.
    m_controller->transparencyChanged(100);
    QVERIFY(m_window->windowOpacity() < 1.0);
    close(false);
}

void tst_UserConfigurationController::cancelKeepsEverythingButTheDialogSize()
{
    GuiProperties& gui = Settings::guiProperties();
    gui.setDimension(40);
    // A copy taken before the dialog opens, so every field can be compared afterwards.
    const GuiProperties before = gui;
    QSignalSpy changed(m_controller, &UserConfigurationController::settingsChanged);

    m_controller->showUserConfiguration();
    m_controller->dialog()->setDimension(90);
    // The dialog's size is the one change Cancel keeps.
    m_controller->dialog()->resize(800, 600);
    close(false);

    // Cancel emits no settingsChanged at all.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(gui.dimension(), 40);
    QCOMPARE(gui.userConfDialogSize(), QSize(800, 600));
    // The expected state is the earlier copy with only the size and the not-maximized flag
    // changed; any other difference fails the equality.
    GuiProperties expected = before;
    expected.setUserConfDialogSize(QSize(800, 600));
    expected.setIsUserConfDialogMaximized(false);
    QVERIFY(gui == expected);
}

void tst_UserConfigurationController::unchangedAcceptSendsNothing()
{
    QSignalSpy changed(m_controller, &UserConfigurationController::settingsChanged);
    m_controller->showUserConfiguration();
    close(true);
    // OK with nothing edited emits no settingsChanged.
    QCOMPARE(changed.size(), 0);
}

void tst_UserConfigurationController::acceptKeepsWhatTheDialogDoesNotShow()
{
    GuiProperties& gui = Settings::guiProperties();
    // A carousel scale, a position and a last folder are set beforehand; the dialog is only given
    // a new dimension.
    const auto energy = Corvane::Devices::ConfigPage::PageType(7000);
    gui.setCarouselScale(energy, 0.8);
    gui.setPosition(QPoint(120, 90));
    gui.setLastConfigFolderPath(QStringLiteral("/projects"));
    QSignalSpy changed(m_controller, &UserConfigurationController::settingsChanged);

    m_controller->showUserConfiguration();
    m_controller->dialog()->setDimension(64);
    close(true);

    QCOMPARE(changed.size(), 1);
    // The properties carried by the signal report a dimension of 50, while the stored properties
    // report the 64 chosen.
    QCOMPARE(changed.at(0).at(0).value<GuiProperties>().dimension(), 50);
    QCOMPARE(gui.dimension(), 64);
    // The carousel scale and the last folder come through OK unchanged.
    QCOMPARE(gui.carouselScale(energy), 0.8);
    // Saving stores where the window is.
    QCOMPARE(gui.position(), m_window->userPosition());
    QCOMPARE(gui.lastConfigFolderPath(), QStringLiteral("/projects"));
    // Applied by the window: saved and scaled.
    QCOMPARE(m_window->scalePercent(), 64);
    QVERIFY(QFileInfo::exists(PathProvider::currentUserConfigFileName()));
}

void tst_UserConfigurationController::chosenProject_data()
{
    // chosenProject runs once with a well-formed project and once with a file that is not a
    // project.
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid project") << true;
    QTest::newRow("invalid project") << false;
}

void tst_UserConfigurationController::chosenProject()
{
    QFETCH(bool, valid);
    // The stub file chooser hands this path back when the project filter is asked for.
    m_chosenFile = m_fixture->configPath() + "/chosen/house.vtprj";
    if (valid)
        SentrelFixture::writeProject(m_chosenFile);
    else
        SentrelFixture::writeFile(m_chosenFile, "<not a project");
    GuiProperties& gui = Settings::guiProperties();
    // A temporary project is set first, so the test can see whether the choice clears it.
    gui.setTempConfigFileName(m_fixture->configPath() + "/temporary.vtprj");
    QSignalSpy changed(m_controller, &UserConfigurationController::settingsChanged);

    m_controller->showUserConfiguration();
    m_controller->chooseInstallationConfigurationFile();
    QCOMPARE(m_controller->projectChosen(), valid);
    // An invalid file shows exactly one message box; a valid one shows none.
    QCOMPARE(m_fixture->boxes.shown.size(), valid ? 0 : 1);
    // The dialog started in the current project's folder; a valid choice
    // moves the last folder to its own.
    QCOMPARE(gui.lastConfigFolderPath(), valid ? m_fixture->configPath() + "/chosen" : m_fixture->configPath());
    close(true);

    // Only a valid choice, once accepted, becomes the installation file, clears the temporary name
    // and emits settingsChanged exactly once; an invalid one changes neither and emits nothing.
    QCOMPARE(gui.installConfigFileName(), valid ? m_chosenFile : QString());
    QCOMPARE(gui.tempConfigFileName().isEmpty(), valid);
    QCOMPARE(changed.size(), valid ? 1 : 0);
}

void tst_UserConfigurationController::demoModeNeverChangesTheProject()
{
    // With no server and the demo project as the temporary configuration, the settings must report
    // demo mode.
    Settings::s_instance->setNoServer(true);
    GuiProperties& gui = Settings::guiProperties();
    gui.setTempConfigFileName(PathProvider::demoProjectFullName());
    QVERIFY(Settings::s_instance->isRunningDemoMode());
    // writeProject returns the path it wrote, which the stub chooser then returns.
    m_chosenFile = SentrelFixture::writeProject(m_fixture->configPath() + "/other.vtprj");

    m_controller->showUserConfiguration();
    // A valid project is chosen and accepted, yet the demo project stays the temporary
    // configuration and no installation file is set.
    m_controller->chooseInstallationConfigurationFile();
    close(true);
    QCOMPARE(gui.tempConfigFileName(), PathProvider::demoProjectFullName());
    QVERIFY(gui.installConfigFileName().isEmpty());
}

void tst_UserConfigurationController::chooseLanguage(const QString& locale)
{
    m_controller->showUserConfiguration();
    Corvane::Gadgets::UserConfigurationAreaDialog* dialog = m_controller->dialog();
    QVERIFY(dialog);
    auto* choice = dialog->findChild<Corvane::Gadgets::ComboBox*>(QStringLiteral("changeLanguageChoice"));
    QVERIFY(choice);
    // findData searches the entries' item data and returns -1 when absent; the failure message
    // names the missing locale.
    const int index = choice->findData(locale);
    QVERIFY2(index >= 0, qPrintable(locale));
    choice->setCurrentIndex(index);
    // Clicking the real OK button goes through the dialog's own closing path instead of the close
    // helper.
    QTest::mouseClick(dialog->findChild<Corvane::Gadgets::PushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    // The dialog goes away through the event loop, so this polls.
    QTRY_VERIFY(!m_controller->dialog());
    QCOMPARE(Settings::guiProperties().language(), locale);
}

// The build's catalogues where the program finds them, and a window that
// offers their languages.
void tst_UserConfigurationController::installCatalogues()
{
    // CORVANE_QM_DIR comes from the build as a string literal naming the built catalogues' folder.
    const QDir built(QStringLiteral(CORVANE_QM_DIR));
    const QDir translations(PathProvider::translationsPath());
    // mkpath(".") creates the translations folder itself, with any missing parents.
    QVERIFY(translations.mkpath(QStringLiteral(".")));
    // QFile::copy refuses to overwrite an existing file, so a second call within one test would
    // fail here.
    for (const QString& file : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(file), translations.filePath(file)));
    // The old window is destroyed before the new one is built, and m_controller is refreshed
    // because it pointed into the destroyed window.
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    m_controller = m_window->navigationController()->userConfigurationController();
}

// The languages of the build's catalogues are offered; the one chosen in the
// dialog and accepted with OK is shown at once, Arabic right to left.
void tst_UserConfigurationController::chosenLanguageIsShownAtOnce()
{
    // The program's catalogue is found by the program's name.
    const QString testName = QCoreApplication::applicationName();
    // The guard restores the test's name on every exit, including a failed check returning early.
    const auto restoreName = qScopeGuard([&testName] { QCoreApplication::setApplicationName(testName); });
    QCoreApplication::setApplicationName(Corvane::Utilities::Globals::sentrelAppName());
    installCatalogues();
    const QDir translations(PathProvider::translationsPath());

    QStringList offered;
    // The window's locales, deduplicated, must equal the space-separated list the build defines in
    // CORVANE_OFFERED_LOCALES, in the same order.
    for (const auto& locale : std::as_const(NavigationWindow::s_locales))
        offered.append(locale.locale());
    offered.removeDuplicates();
    QCOMPARE(offered, QStringLiteral(CORVANE_OFFERED_LOCALES).split(u' '));

    // Reads the current texts of the context menu's actions; called again after each language
    // change.
    const auto menuTexts = [this] {
        QStringList texts;
        for (const QAction* action : m_window->navigationController()->menus()->contextMenu()->actions())
            texts.append(action->text());
        return texts;
    };
    // The translation context is the fully qualified class name, as tr() uses for a class with
    // Q_OBJECT.
    const char* const context = "Corvane::Sentrel::Controllers::NavigationController";
    const QString english = QStringLiteral("Always on top");
    QVERIFY(menuTexts().contains(english));
    for (const QString& locale : {QStringLiteral("de_DE"), LanguageSettings::ARABIC_LOCALE}) {
        QTranslator catalogue;
        // Loads the catalogue for locale from the translations folder the program reads,
        // independently of the program.
        QVERIFY(catalogue.load(QStringLiteral("TalveraVantrel_") + locale, translations.path()));
        const QString translated = catalogue.translate(context, "Always on top");
        // The catalogue must really translate the string, otherwise the menu check below would
        // pass trivially.
        QVERIFY2(!translated.isEmpty() && translated != english, qPrintable(locale));
        chooseLanguage(locale);
        QVERIFY2(menuTexts().contains(translated), qPrintable(menuTexts().join(u'|')));
        // Arabic switches the application to right to left; German keeps left to right.
        QCOMPARE(QApplication::layoutDirection(),
                 locale == LanguageSettings::ARABIC_LOCALE ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // Switching back to the default locale must restore the English text and left-to-right layout.
    chooseLanguage(LanguageSettings::DEFAULT_LOCALE);
    QVERIFY(menuTexts().contains(english));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

// A skin of the skins folder that is not offered says why below the skin's
// name, whole, legible on the dialog's dark ground, in the language the
// user chose.
void tst_UserConfigurationController::refusedSkinsAreToldOnScreenInTheUsersLanguage()
{
    const QString testName = QCoreApplication::applicationName();
    const auto restoreName = qScopeGuard([&testName] { QCoreApplication::setApplicationName(testName); });
    QCoreApplication::setApplicationName(Corvane::Utilities::Globals::sentrelAppName());
    // The libraries' catalogues, as the program loads them.
    auto* translators = Corvane::Utilities::Localization::TranslatorsManager::instance();
    // The targets belong to the TranslatorsManager singleton and outlive this test, so they are
    // saved here and restored by the guard.
    const QStringList targets = translators->additionalTranslatableTargets();
    const auto restoreTargets = qScopeGuard([translators, &targets] {
        translators->setAdditionalTranslatableTargets(targets);
    });
    // Set before installCatalogues rebuilds the window, so the new window starts with these extra
    // targets.
    translators->setAdditionalTranslatableTargets({Corvane::Utilities::Globals::gadgetsLibName(),
                                                   Corvane::Utilities::Globals::platformLibName()});
    installCatalogues();
    // A file with a .zip name that is not an archive, so the skins folder refuses it.
    SentrelFixture::writeFile(PathProvider::skinsDirPath() + "/Broken.zip", "not an archive");

    // One expected text per round: English, German after switching, then English again; the
    // bracketed reason at the end stays the same in every language.
    const QStringList expected = {
        "Not offered: Cannot open the skin Broken.zip: not a readable zip archive (Not a zip archive)",
        "Nicht angeboten: Der Skin Broken.zip kann nicht geöffnet werden: kein lesbares ZIP-Archiv (Not a zip "
        "archive)",
        "Not offered: Cannot open the skin Broken.zip: not a readable zip archive (Not a zip archive)"};
    const QStringList languages = {LanguageSettings::DEFAULT_LOCALE, "de_DE", LanguageSettings::DEFAULT_LOCALE};
    for (qsizetype round = 0; round < languages.size(); ++round) {
        // Round 0 keeps the starting language; later rounds switch through the dialog first.
        if (round > 0)
            chooseLanguage(languages.at(round));
        m_controller->showUserConfiguration();
        Corvane::Gadgets::UserConfigurationAreaDialog* dialog = m_controller->dialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The skins are checked in the background.
        QTRY_VERIFY(!dialog->findChild<Corvane::Gadgets::SkinBrowser*>()->isChecking());
        auto* problems = dialog->findChild<QLabel*>(QStringLiteral("skinProblems"));
        QVERIFY(problems);
        QCOMPARE(problems->text(), expected.at(round));
        QVERIFY(problems->isVisible());
        // The label's rectangle in dialog coordinates must lie wholly inside the dialog.
        const QRect place(problems->mapTo(dialog, QPoint(0, 0)), problems->size());
        QVERIFY2(dialog->rect().contains(place), qPrintable(QString("%1,%2 %3x%4").arg(place.x()).arg(place.y())
                                                               .arg(place.width()).arg(place.height())));
        // Its height must be at least what heightForWidth asks for its width, so no wrapped line
        // is cut off.
        QVERIFY(problems->height() >= problems->heightForWidth(problems->width()));
        // QColor lightness runs from 0 to 255; above 160 keeps the text light on the dark ground.
        QVERIFY2(problems->palette().color(problems->foregroundRole()).lightness() > 160,
                 qPrintable(problems->palette().color(problems->foregroundRole()).name()));
        // Cancel keeps the stored language, so the next round's switch starts from this one.
        close(false);
    }
}

void tst_UserConfigurationController::chosenSkinIsAppliedAsItIsNowAtOk_data()
{
    // The skin file either exists before the simulated start or appears only after it.
    QTest::addColumn<bool>("presentAtStart");
    QTest::newRow("edited while the program runs") << true;
    QTest::newRow("put back after a start without it") << false;
}

// The chosen skin's file, edited since the start or put back after a start
// that found it missing, is applied as it is now when the user clicks OK,
// though no setting changed; and again after the next edit.
void tst_UserConfigurationController::chosenSkinIsAppliedAsItIsNowAtOk()
{
    QFETCH(bool, presentAtStart);
    using Corvane::Gadgets::ThemeProvider;
    QVERIFY(QDir().mkpath(PathProvider::skinsDirPath()));
    const QString path = PathProvider::skinsDirPath() + QStringLiteral("/Own.zip");
    // Builds a zip holding the default theme folder with a theme.ini naming the skin, then
    // backdates the file's modification time by minutesAgo.
    const auto writeSkin = [&path](const QString& name, int minutesAgo) {
        QVERIFY(ZipBuilder()
                    .addFolder(ThemeProvider::DefaultThemeFolder, {QStringLiteral("theme.ini")})
                    .add(QStringLiteral("theme.ini"), "[General]\nskin_name=" + name.toUtf8() + "\n")
                    .write(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Each edition gets a later time than the one before: 30 minutes ago at start, then 20 -
        // edit, so 19 and 18 for the two edits.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                 QFileDevice::FileModificationTime));
    };
    Settings::guiProperties().setSkin(path);
    if (presentAtStart)
        writeSkin(QStringLiteral("First"), 30);
    // As the program's start applies the chosen skin.
    ThemeProvider::setThemeFile(path);
    // Without the file at start the theme provider keeps no theme file.
    QCOMPARE(ThemeProvider::themeFile(), presentAtStart ? path : QString());

    for (int edit = 1; edit <= 2; ++edit) {
        const QString name = QStringLiteral("Edition %1").arg(edit);
        // The file is rewritten before each opening while the skin setting stays the same, so OK
        // must reload it anyway.
        writeSkin(name, 20 - edit);
        m_controller->showUserConfiguration();
        Corvane::Gadgets::UserConfigurationAreaDialog* dialog = m_controller->dialog();
        QVERIFY(dialog);
        QTRY_VERIFY(!dialog->findChild<Corvane::Gadgets::SkinBrowser*>()->isChecking());
        // The dialog preselects the stored skin.
        QCOMPARE(dialog->skin(), path);
        QTest::mouseClick(dialog->findChild<Corvane::Gadgets::PushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        QTRY_VERIFY(!m_controller->dialog());
        QCOMPARE(Settings::guiProperties().skin(), path);
        QCOMPARE(ThemeProvider::themeFile(), path);
        // skin_name read back proves that this edition's contents were loaded, not an earlier
        // one's.
        QCOMPARE(ThemeProvider::getText(QStringLiteral("skin_name")), name);
    }
    // ThemeProvider is used through static calls, so its theme is cleared here rather than with
    // the window.
    ThemeProvider::setThemeFile(QString());
}

void tst_UserConfigurationController::temperatureUnitReadsTheSameInEveryLanguage_data()
{
    // Runs the check in English, in German and in Arabic, which is written right to left.
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << LanguageSettings::DEFAULT_LOCALE;
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Arabic") << LanguageSettings::ARABIC_LOCALE;
}

// The temperature units of the settings dialog show their symbols as they
// are written, degree sign first, in the language the user chose, also in
// a language written right to left.
void tst_UserConfigurationController::temperatureUnitReadsTheSameInEveryLanguage()
{
    QFETCH(QString, locale);
    const QString testName = QCoreApplication::applicationName();
    const auto restoreName = qScopeGuard([&testName] { QCoreApplication::setApplicationName(testName); });
    QCoreApplication::setApplicationName(Corvane::Utilities::Globals::sentrelAppName());
    auto* translators = Corvane::Utilities::Localization::TranslatorsManager::instance();
    const QStringList targets = translators->additionalTranslatableTargets();
    // The guard switches back to the default language before restoring the targets, so a failure
    // halfway still leaves the default language for later tests.
    const auto restoreTargets = qScopeGuard([this, translators, &targets] {
        chooseLanguage(LanguageSettings::DEFAULT_LOCALE);
        translators->setAdditionalTranslatableTargets(targets);
    });
    translators->setAdditionalTranslatableTargets({Corvane::Utilities::Globals::gadgetsLibName()});
    installCatalogues();
    chooseLanguage(locale);

    m_controller->showUserConfiguration();
    Corvane::Gadgets::UserConfigurationAreaDialog* dialog = m_controller->dialog();
    QVERIFY(dialog);
    auto* units = dialog->findChild<Corvane::Gadgets::TemperatureUnitComboBox*>(QStringLiteral("temperatureUnitChoice"));
    QVERIFY(units);
    // The degree sign followed by C, then by F; item 0 is checked for the first and item 1 for the
    // second.
    const QStringList symbols = {QStringLiteral("\u00B0C"), QStringLiteral("\u00B0F")};
    for (int index = 0; index < symbols.size(); ++index) {
        // The item text goes through shownLeftToRight with the combo's layout direction before the
        // symbol is searched for in it.
        const QString shown = shownLeftToRight(units->itemText(index), units->layoutDirection());
        QVERIFY2(shown.contains(symbols.at(index)), qPrintable(locale + QStringLiteral(": ") + shown));
    }
    // In Arabic the first item must not begin with the English word.
    if (locale == LanguageSettings::ARABIC_LOCALE)
        QVERIFY(!units->itemText(0).startsWith(QStringLiteral("Celsius")));
    close(false);
}

void tst_UserConfigurationController::dialogFitsTheScreen_data()
{
    // refused is the number of non-archive files written to the skins folder; stored is a dialog
    // size left in the settings, invalid for none.
    QTest::addColumn<int>("refused");
    QTest::addColumn<QSize>("stored");
    QTest::newRow("no refused skin, no size stored") << 0 << QSize();
    QTest::newRow("30 refused skins, no size stored") << 30 << QSize();
    QTest::newRow("30 refused skins, an oversized size stored") << 30 << QSize(2000, 2300);
    QTest::newRow("no refused skin, a size too tall stored") << 0 << QSize(800, 2299);
}

// However many skins the skins folder refuses, and whatever size an earlier
// dialog left stored, the dialog opens within the available area of the
// gadget's screen, OK and Cancel on it, and stores no size larger than that;
// twice in a row, the second opening from what the first stored.
void tst_UserConfigurationController::dialogFitsTheScreen()
{
    QFETCH(int, refused);
    QFETCH(QSize, stored);
    // Names are zero-padded to two digits, so i = 7 gives refused-07.zip.
    for (int i = 0; i < refused; ++i)
        SentrelFixture::writeFile(PathProvider::skinsDirPath() + QStringLiteral("/refused-%1.zip").arg(i, 2, 10, QLatin1Char('0')),
                                  "not an archive");
    GuiProperties& gui = Settings::guiProperties();
    // An invalid size leaves the setting as it was.
    if (stored.isValid())
        gui.setUserConfDialogSize(stored);
    // The available geometry leaves out the screen's panels and docks.
    const QRect area = m_window->screen()->availableGeometry();

    // The second round opens from the size the first round's close stored.
    for (int round = 0; round < 2; ++round) {
        m_controller->showUserConfiguration();
        Corvane::Gadgets::UserConfigurationAreaDialog* dialog = m_controller->dialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The skins are checked in the background: the reasons come in after
        // the dialog opens, and it must still fit once they are all there.
        QTRY_VERIFY(!dialog->findChild<Corvane::Gadgets::SkinBrowser*>()->isChecking());
        // Delivers pending posted events, such as layout and resize events, before geometry is
        // read.
        QCoreApplication::sendPostedEvents();
        const auto describe = [](const QRect& rect) {
            return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
        };
        // frameGeometry includes the window frame, so the whole window must fit.
        QVERIFY2(area.contains(dialog->frameGeometry()), qPrintable(describe(dialog->frameGeometry()) + " on " + describe(area)));
        for (const char* name : {"ok", "cancel"}) {
            auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY(button && button->isVisible());
            // mapToGlobal puts the button in screen coordinates, comparable with the available
            // area.
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(place), qPrintable(QString::fromLatin1(name) + " at " + describe(place)));
        }
        if (refused > 0) {
            auto* problems = dialog->findChild<QScrollArea*>(QStringLiteral("skinProblemsArea"));
            QVERIFY(problems && problems->isVisible());
            // With refused skins the problem list must scroll inside its own area rather than grow
            // the dialog past the screen.
            QVERIFY(problems->verticalScrollBar()->isVisible());
        }
        close(false);
        // The size stored on close must not exceed the available area, so the next opening starts
        // within it.
        QVERIFY(gui.userConfDialogSize().width() <= area.width());
        QVERIFY(gui.userConfDialogSize().height() <= area.height());
    }
}

// The dialog belongs to the gadget's window: window managers (xfwm4,
// mutter) otherwise leave the gadget, on top or not, stacked over the
// dialog's middle, taking its clicks. It is opaque, so that the gadget's
// face does not show through it. Under a window manager (run-on-x11.sh) it
// is read back from the X server too.
void tst_UserConfigurationController::dialogIsAboveTheGadgetAndFocused()
{
    // Only on xcb with a window manager found is the X server's state read back; otherwise only
    // Qt's own view is checked.
    const bool managed =
        QGuiApplication::platformName() == QLatin1String("xcb") && !X11Desktop::windowManager().isEmpty();
    if (managed && !X11Desktop::waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    // The gadget is made always on top before the dialog opens.
    Corvane::Utilities::WidgetUtilities::setWindgetOnTop(m_window.get(), true);
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    m_controller->showUserConfiguration();
    auto* dialog = m_controller->dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(dialog, X11Desktop::AnswerTimeoutMs));
    // The transient parent ties the dialog to the gadget's window for the window manager.
    QCOMPARE(dialog->windowHandle()->transientParent(), m_window->windowHandle());
    QVERIFY(!dialog->testAttribute(Qt::WA_TranslucentBackground));
    if (!managed)
        return;
    const xcb_window_t gadget = X11Desktop::windowOf(m_window.get());
    const xcb_window_t dialogWindow = X11Desktop::windowOf(dialog);
    // Polled with a timeout, since the window manager answers asynchronously.
    QTRY_COMPARE_WITH_TIMEOUT(X11Desktop::activeWindow(), dialogWindow, X11Desktop::AnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(X11Desktop::isStackedAbove(dialogWindow, gadget), X11Desktop::AnswerTimeoutMs);
    // The gadget's WM_STATE must read 1 while the dialog is shown.
    QCOMPARE(X11Desktop::wmState(gadget), 1u);
    QVERIFY(m_window->isVisible());
    close(false);
}

namespace {

// What the window shows: its window system buffer, as painted so far.
QImage shown(QWidget* window)
{
    // Both images are converted to RGB32 so they compare pixel by pixel in the same format.
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What it shows when painted afresh.
QImage painted(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The dialog is opaque: each paint starts from its ground, so the style
// sheet's see-through colours never pile up on what was drawn before (a
// shorter language name over a longer one, rows scrolled away). What it
// shows after each change is what it paints afresh.
void tst_UserConfigurationController::dialogPaintsOnAClearedOpaqueGround()
{
    const QString testName = QCoreApplication::applicationName();
    const auto restoreName = qScopeGuard([&testName] { QCoreApplication::setApplicationName(testName); });
    QCoreApplication::setApplicationName(Corvane::Utilities::Globals::sentrelAppName());
    installCatalogues();
    // Two rounds, each on a newly opened dialog; the German choice is cancelled, so each round
    // starts from the same language.
    for (int round = 1; round <= 2; ++round) {
        m_controller->showUserConfiguration();
        Corvane::Gadgets::UserConfigurationAreaDialog* dialog = m_controller->dialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog, X11Desktop::AnswerTimeoutMs));
        QVERIFY(!dialog->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!dialog->testAttribute(Qt::WA_NoSystemBackground));
        // Polled, since the window system's buffer may lag behind the last paint.
        QTRY_COMPARE(shown(dialog), painted(dialog));

        auto* choice = dialog->findChild<Corvane::Gadgets::ComboBox*>(QStringLiteral("changeLanguageChoice"));
        QVERIFY(choice);
        const int german = choice->findData(QStringLiteral("de_DE"));
        QVERIFY(german >= 0);
        choice->setFocus();
        // Steps with arrow keys one entry at a time, so every language name in between is painted
        // and compared.
        while (choice->currentIndex() != german) {
            const int before = choice->currentIndex();
            QTest::keyClick(choice, before < german ? Qt::Key_Down : Qt::Key_Up);
            // Each press must move the index, otherwise the loop would never end.
            QVERIFY(choice->currentIndex() != before);
            QTRY_COMPARE(shown(dialog), painted(dialog));
        }

        // Small enough to scroll; then one step down and back up.
        dialog->resize(dialog->minimumSize());
        auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("preferencesScrollArea"));
        QVERIFY(area);
        // Waits for the layout to leave content taller than the visible area.
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        auto* bar = dialog->findChild<Corvane::Gadgets::CustomScrollBar*>(QStringLiteral("sliderPreferences"));
        QVERIFY(bar && bar->isVisible());
        // Each button press must change the scroll position and leave the shown and freshly
        // painted images equal.
        for (QPushButton* button : {bar->increaseButton(), bar->decreaseButton()}) {
            const int before = area->verticalScrollBar()->value();
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_VERIFY(area->verticalScrollBar()->value() != before);
            QTRY_COMPARE(shown(dialog), painted(dialog));
        }
        close(false);
    }
}

void tst_UserConfigurationController::keyboardGoesBackToTheGadget_data()
{
    // keyboardGoesBackToTheGadget runs once closing with OK and once with Cancel.
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// Closed with OK or Cancel, the dialog gives the keyboard back to the
// gadget: Escape goes home at once. Twice, for a window manager that
// passes the focus on after the first time. Under a window manager
// (run-on-x11.sh) the X server's active window is the gadget's too.
void tst_UserConfigurationController::keyboardGoesBackToTheGadget()
{
    QFETCH(bool, accepted);
    const bool managed =
        QGuiApplication::platformName() == QLatin1String("xcb") && !X11Desktop::windowManager().isEmpty();
    if (managed && !X11Desktop::waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    // The spy counts home clicks over both rounds, so round n expects n clicks in all.
    QSignalSpy home(m_window->navigationControl(), &Corvane::Gadgets::NavigationControl::homeButtonClicked);
    for (int round = 1; round <= 2; ++round) {
        m_controller->showUserConfiguration();
        auto* dialog = m_controller->dialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog, X11Desktop::AnswerTimeoutMs));
        // The dialog must hold the focus before its button is clicked.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), dialog, X11Desktop::AnswerTimeoutMs);
        QTest::mouseClick(dialog->findChild<Corvane::Gadgets::PushButton*>(accepted ? QStringLiteral("ok")
                                                                                    : QStringLiteral("cancel")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->dialog(), X11Desktop::AnswerTimeoutMs);
        // Under a window manager the X server's active window must also become the gadget's.
        if (managed)
            QTRY_COMPARE_WITH_TIMEOUT(X11Desktop::activeWindow(), X11Desktop::windowOf(m_window.get()),
                                      X11Desktop::AnswerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_window.get(), X11Desktop::AnswerTimeoutMs);
        QVERIFY(QGuiApplication::focusWindow());
        // Escape is sent to whichever window Qt has focused, which must be the gadget for home to
        // fire.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(home.size(), round, X11Desktop::AnswerTimeoutMs);
    }
}

// QTEST_MAIN creates the application object and runs every private slot; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_UserConfigurationController)
#include "tst_userconfigurationcontroller.moc"
