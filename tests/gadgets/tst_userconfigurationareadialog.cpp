/*
 * Exercises UserConfigurationAreaDialog. OK must keep edits made through its controls, while
 * Cancel, Escape, the title-bar close button or close() restore the values the owner filled in and
 * emit signals carrying them. Further tests cover its setters' change signals and log lines, skins
 * inside and outside the skins folder, the project path field, demo, full-screen and transparency
 * states, themes, right-to-left layout and text widths and translations. initTestCase points the
 * configuration and data folders into a temporary folder and writes two skin archives. fill sets
 * the owner's values, editEverything changes each control through its widget, and readBack
 * collects the results for comparison.
 */
#include "CatalogueTranslator.h"
#include "DialogsTheme.h"
#include "LogCapture.h"
#include "ZipBuilder.h"

#include "dialogs/SkinBrowser.h"
#include "dialogs/SkinPreview.h"
#include "dialogs/UserConfigurationAreaDialog.h"
#include "widgets/BoolComboBox.h"
#include "widgets/ComboBox.h"
#include "widgets/PushButton.h"
#include "widgets/Slider.h"
#include "widgets/SliderControl.h"
#include "widgets/TemperatureUnitComboBox.h"
#include "windows/CustomTitleBar.h"

#include "utilities/Localization/LanguageSettings.h"
#include "utilities/PathProvider.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTranslator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Corvane::Gadgets;
using Corvane::Utilities::PathProvider;
using Corvane::Utilities::Localization::LanguageSettings;
using Corvane::Utilities::Localization::LocaleData;

namespace {

// The language list handed to setLanguage; it includes one right-to-left locale.
const QList<LocaleData> LOCALES = {
    LocaleData(LanguageSettings::DEFAULT_LOCALE, QStringLiteral("English")),
    LocaleData(QStringLiteral("it_IT"), QStringLiteral("Italiano")),
    LocaleData(LanguageSettings::ARABIC_LOCALE, QStringLiteral("Arabic")),
};

// The values an owner fills in, and the other value of each setting.
struct Settings
{
    QString language;
    int dimension;
    int transparency;
    int hideLabels;
    int goHomepage;
    TemperatureUnit unit;
    QString skin;
};

// The initializers follow Settings' field order, with temperatureUnit before skin.
Settings readBack(const UserConfigurationAreaDialog& dialog)
{
    return {dialog.language(),          dialog.dimension(),       dialog.transparency(), dialog.hideLabelsTimeout(),
            dialog.goHomepageTimeout(), dialog.temperatureUnit(), dialog.skin()};
}

// Every text twice as long, as some languages' are.
class LongTexts : public QTranslator
{
public:
    // Ignores context and disambiguation and doubles each source text, so "Never" becomes "Never
    // Never".
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return text + u' ' + text;
    }
    bool isEmpty() const override { return false; }
};

// Creates or truncates an empty file and reports whether it could be opened. A missing parent
// folder makes it fail.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class tst_UserConfigurationAreaDialog : public QObject
{
    Q_OBJECT

private:
    // Holds the config, data and skins folders for the whole run; the folder is removed when the
    // test object is destroyed.
    QTemporaryDir m_work;
    QString m_skinA;
    QString m_skinB;

    void fill(UserConfigurationAreaDialog& dialog)
    {
        // Skins are loaded and their background check has finished before setSkin, so m_skinA is a
        // known skin when it is chosen.
        dialog.loadSkins({m_work.filePath("skins")});
        // The skins are checked in the background.
        QTRY_VERIFY(!dialog.findChild<SkinBrowser*>()->isChecking());
        // The owner's values are it_IT, 40, 70, 5, 60, skin A, Fahrenheit and no launch at
        // startup. Tests that close without OK expect exactly these back.
        dialog.setLanguage(QStringLiteral("it_IT"), LOCALES);
        dialog.setDimension(40);
        dialog.setTransparency(70);
        dialog.setHideLabelsTimeout(5);
        dialog.setGoHomepageTimeout(60);
        dialog.setSkin(m_skinA);
        dialog.setTemperatureUnit(Fahrenheit);
        dialog.setLaunchAtStartup(false);
    }

    void editEverything(UserConfigurationAreaDialog& dialog)
    {
        // Each control is changed through its widget, not a setter. okReturnsTheEditedValues reads
        // the results: the default locale, 90, 10, -1 for "Never", 3, Celsius, skin B and launch
        // at startup.
        dialog.findChild<ComboBox*>("changeLanguageChoice")->setCurrentIndex(0);
        dialog.findChild<SliderControl*>("sliderDimension")->slider()->setValue(90);
        dialog.findChild<SliderControl*>("sliderTransparency")->slider()->setValue(10);
        dialog.findChild<ComboBox*>("hideLabelsChoice")->setCurrentIndex(0);
        dialog.findChild<ComboBox*>("goHomepageChoice")->setCurrentIndex(1);
        dialog.findChild<TemperatureUnitComboBox*>("temperatureUnitChoice")->setCurrentIndex(0);
        dialog.findChild<SkinBrowser*>()->setSkin(m_skinB);
        dialog.findChild<BoolComboBox*>("launchAtStartupChoice")->setCurrentIndex(0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Both variables are set before any dialog is built, and each folder is created here
        // because QFile cannot create missing folders.
        qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_work.filePath("config")));
        qputenv("CORVANE_DATA_DIR", QFile::encodeName(m_work.filePath("data")));
        QVERIFY(QDir().mkpath(m_work.filePath("config")));
        QVERIFY(QDir().mkpath(m_work.filePath("data")));
        QVERIFY(QDir().mkpath(m_work.filePath("skins")));
        m_skinA = m_work.filePath("skins/a.zip");
        m_skinB = m_work.filePath("skins/b.zip");
        for (const QString& path : {m_skinA, m_skinB})
            QVERIFY(ZipBuilder().addFolder(DialogsTheme::Folder).write(path));
        // Tests that switch to another theme call activate again to return to this one.
        DialogsTheme::activate();
    }

    void buildsTheNamedWindow()
    {
        UserConfigurationAreaDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("mainConfigWindow"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog.minimumSize(), QSize(750, 540));
        QCOMPARE(dialog.titleBar()->title(), QStringLiteral("User configuration area"));
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("#content")));
        for (const char* name : {"browse", "reload", "ok", "cancel"})
            QVERIFY2(dialog.findChild<PushButton*>(name), name);
        for (const char* name : {"changeLanguageChoice", "hideLabelsChoice", "goHomepageChoice",
                                 "temperatureUnitChoice", "launchAtStartupChoice"}) {
            ComboBox* choice = dialog.findChild<ComboBox*>(name);
            // Every listed choice must exist and ignore the mouse wheel.
            QVERIFY2(choice && choice->ignoreWheel, name);
        }
        QCOMPARE(dialog.findChild<ComboBox*>("hideLabelsChoice")->itemText(0), QStringLiteral("Never"));
        QCOMPARE(dialog.findChild<ComboBox*>("goHomepageChoice")->count(), 8);
        dialog.show();
        // Visibility only holds once the dialog is shown; the dialog offers close but not
        // minimize.
        QVERIFY(!dialog.titleBar()->minimizeButton()->isVisible());
        QVERIFY(dialog.titleBar()->closeButton()->isVisible());
    }

    void okReturnsTheEditedValues()
    {
        UserConfigurationAreaDialog dialog;
        fill(dialog);
        dialog.show();
        editEverything(dialog);
        // The spies start after the edits, so they count only what clicking OK emits; OK must emit
        // no further dimension change.
        QSignalSpy closed(&dialog, &BaseWindow::dialogClosed);
        QSignalSpy dimensions(&dialog, &UserConfigurationAreaDialog::dimensionChanged);
        dialog.findChild<PushButton*>("ok")->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(dimensions.count(), 0);
        QVERIFY(!dialog.cancelled);
        const Settings values = readBack(dialog);
        QCOMPARE(values.language, LanguageSettings::DEFAULT_LOCALE);
        QCOMPARE(values.dimension, 90);
        QCOMPARE(values.transparency, 10);
        QCOMPARE(values.hideLabels, -1);
        QCOMPARE(values.goHomepage, 3);
        QCOMPARE(values.unit, Celsius);
        QCOMPARE(values.skin, m_skinB);
        QVERIFY(dialog.launchAtStartup());
    }

    void otherClosingRestoresEveryValue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << QStringLiteral("cancel");
        QTest::newRow("escape") << QStringLiteral("escape");
        QTest::newRow("close button") << QStringLiteral("close button");
    }

    void otherClosingRestoresEveryValue()
    {
        QFETCH(QString, how);
        UserConfigurationAreaDialog dialog;
        fill(dialog);
        dialog.show();
        // The window must be exposed so the Escape key click reaches it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // This spy starts before the edits: moving the transparency slider emits one preview
        // carrying 10.
        QSignalSpy transparencies(&dialog, &UserConfigurationAreaDialog::transparencyChanged);
        editEverything(dialog);
        QCOMPARE(transparencies.count(), 1);
        QCOMPARE(transparencies.takeFirst().first().toInt(), 10);

        // These spies start after the edits, so their last entries are the signals emitted on
        // closing.
        QSignalSpy languages(&dialog, &UserConfigurationAreaDialog::languageChanged);
        QSignalSpy dimensions(&dialog, &UserConfigurationAreaDialog::dimensionChanged);
        QSignalSpy hideLabels(&dialog, &UserConfigurationAreaDialog::hideLabelsTimeoutChanged);
        QSignalSpy goHomepage(&dialog, &UserConfigurationAreaDialog::goHomepageTimeoutChanged);
        QSignalSpy units(&dialog, &UserConfigurationAreaDialog::temperatureUnitChanged);
        QSignalSpy skins(&dialog, &UserConfigurationAreaDialog::skinChanged);
        QSignalSpy closed(&dialog, &BaseWindow::dialogClosed);
        if (how == QStringLiteral("cancel"))
            dialog.findChild<PushButton*>("cancel")->click();
        else if (how == QStringLiteral("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.titleBar()->closeButton()->click();

        QCOMPARE(closed.count(), 1);
        QVERIFY(dialog.cancelled);
        const Settings values = readBack(dialog);
        QCOMPARE(values.language, QStringLiteral("it_IT"));
        QCOMPARE(values.dimension, 40);
        QCOMPARE(values.transparency, 70);
        QCOMPARE(values.hideLabels, 5);
        QCOMPARE(values.goHomepage, 60);
        QCOMPARE(values.unit, Fahrenheit);
        QCOMPARE(values.skin, m_skinA);
        // Every preview is undone by a signal carrying the owner's value.
        QCOMPARE(languages.last().first().toString(), QStringLiteral("it_IT"));
        QCOMPARE(dimensions.last().first().toInt(), 40);
        QCOMPARE(transparencies.last().first().toInt(), 70);
        QCOMPARE(hideLabels.last().first().toInt(), 5);
        QCOMPARE(goHomepage.last().first().toInt(), 60);
        QCOMPARE(units.last().first().value<TemperatureUnit>(), Fahrenheit);
        QCOMPARE(skins.last().first().toString(), m_skinA);
    }

    // With nothing edited, cancelling emits neither a dimension nor a skin change.
    void unchangedSettingsEmitNothingOnCancel()
    {
        UserConfigurationAreaDialog dialog;
        fill(dialog);
        dialog.show();
        QSignalSpy dimensions(&dialog, &UserConfigurationAreaDialog::dimensionChanged);
        QSignalSpy skins(&dialog, &UserConfigurationAreaDialog::skinChanged);
        dialog.findChild<PushButton*>("cancel")->click();
        QCOMPARE(dimensions.count(), 0);
        QCOMPARE(skins.count(), 0);
    }

    // Each setter that changes a value reports and logs the change once.
    void settersReportEachChangeOnce()
    {
        UserConfigurationAreaDialog dialog;
        fill(dialog);
        QSignalSpy dimensions(&dialog, &UserConfigurationAreaDialog::dimensionChanged);
        QSignalSpy transparencies(&dialog, &UserConfigurationAreaDialog::transparencyChanged);
        QSignalSpy hideLabels(&dialog, &UserConfigurationAreaDialog::hideLabelsTimeoutChanged);
        QSignalSpy goHomepage(&dialog, &UserConfigurationAreaDialog::goHomepageTimeoutChanged);
        LogCapture log;
        // Each value differs from the one fill set (40, 70, 5 and 60), so each call is a change.
        dialog.setDimension(55);
        dialog.setTransparency(30);
        dialog.setHideLabelsTimeout(-1);
        dialog.setGoHomepageTimeout(-1);
        QCOMPARE(dimensions.count(), 1);
        QCOMPARE(dimensions.first().first().toInt(), 55);
        QCOMPARE(transparencies.count(), 1);
        QCOMPARE(hideLabels.count(), 1);
        QCOMPARE(goHomepage.count(), 1);
        // The lines are filtered by substring, so each kind of change must be logged exactly once.
        QCOMPARE(log.lines().filter(QStringLiteral("Hide labels timeout changed")).size(), 1);
        QCOMPARE(log.lines().filter(QStringLiteral("Go homepage timeout changed")).size(), 1);
        QCOMPARE(log.lines().filter(QStringLiteral("Dimension changed")).size(), 1);
    }

    void valuesWithoutAPlaceAreIgnored()
    {
        UserConfigurationAreaDialog dialog;
        fill(dialog);
        QSignalSpy dimensions(&dialog, &UserConfigurationAreaDialog::dimensionChanged);
        QSignalSpy hideLabels(&dialog, &UserConfigurationAreaDialog::hideLabelsTimeoutChanged);
        LogCapture log;
        // 150 is rejected, 40 equals the current dimension and 7 is not one of the hide-labels
        // choices. None of them emits or logs, and the earlier values stay.
        dialog.setDimension(150);
        dialog.setDimension(40);
        dialog.setHideLabelsTimeout(7);
        QCOMPARE(dimensions.count(), 0);
        QCOMPARE(hideLabels.count(), 0);
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(dialog.dimension(), 40);
        QCOMPARE(dialog.hideLabelsTimeout(), 5);

        // -1 is accepted; it selects "Never" and logs its value in quotes.
        dialog.setHideLabelsTimeout(-1);
        QCOMPARE(dialog.findChild<ComboBox*>("hideLabelsChoice")->currentText(), QStringLiteral("Never"));
        QVERIFY(log.contains(QStringLiteral("User Configuration, Hide labels timeout changed to: \"-1\"")));
    }

    // A skin chosen by a path outside the skins folders is checked and
    // offered as well: OK for another setting keeps it, at every opening.
    void skinOutsideTheFoldersIsKeptAtOk()
    {
        const QString outside = m_work.filePath("elsewhere/own.zip");
        QVERIFY(QDir().mkpath(m_work.filePath("elsewhere")));
        QVERIFY(ZipBuilder().addFolder(DialogsTheme::Folder).write(outside));
        // Each opening builds a fresh dialog, so the outside skin must be kept on both openings,
        // not only the first.
        for (int opening = 0; opening < 2; ++opening) {
            UserConfigurationAreaDialog dialog;
            dialog.loadSkins({m_work.filePath("skins")});
            dialog.setSkin(outside);
            dialog.setTemperatureUnit(Celsius);
            dialog.show();
            auto* browser = dialog.findChild<SkinBrowser*>();
            QTRY_VERIFY(!browser->isChecking());
            QCOMPARE(browser->preview()->skinCount(), 4);
            QCOMPARE(dialog.skin(), outside);
            // Index 1 selects Fahrenheit, changing a setting other than the skin before OK.
            dialog.findChild<TemperatureUnitComboBox*>("temperatureUnitChoice")->setCurrentIndex(1);
            QSignalSpy closed(&dialog, &BaseWindow::dialogClosed);
            dialog.findChild<PushButton*>("ok")->click();
            QCOMPARE(closed.count(), 1);
            QVERIFY(!dialog.cancelled);
            QCOMPARE(dialog.temperatureUnit(), Fahrenheit);
            QCOMPARE(dialog.skin(), outside);
        }
    }

    void unknownSkinRestoresTheShownSkin()
    {
        UserConfigurationAreaDialog dialog;
        fill(dialog);
        // The browser keeps showing skin A, so a cancel returns to skin A.
        dialog.setSkin(m_work.filePath("skins/missing.zip"));
        QCOMPARE(dialog.skin(), m_skinA);
        dialog.findChild<SkinBrowser*>()->setSkin(m_skinB);
        // close() counts as a closing without OK, so skin B chosen in the browser is undone back
        // to A.
        dialog.close();
        QCOMPARE(dialog.skin(), m_skinA);
    }

    void projectPathDisplay()
    {
        UserConfigurationAreaDialog dialog;
        QLineEdit* field = dialog.findChild<QLineEdit*>("projectFilePath");
        QVERIFY(field->isReadOnly());
        // With an empty path and no default project file yet, the call fails and the field stays
        // empty.
        QVERIFY(!dialog.setProjectFilePath(QString()));
        QVERIFY(field->text().isEmpty());

        QVERIFY(touch(PathProvider::configPrjFullName()));
        // Once the default project file exists, an empty path is shown as "Default".
        QVERIFY(dialog.setProjectFilePath(QString()));
        QCOMPARE(field->text(), QStringLiteral("Default"));

        QVERIFY(touch(PathProvider::demoProjectFullName()));
        QVERIFY(dialog.setProjectFilePath(PathProvider::demoProjectFullName()));
        QCOMPARE(field->text(), QStringLiteral("Demo"));

        // A path to a missing file fails and leaves the previous text in place.
        QVERIFY(!dialog.setProjectFilePath(m_work.filePath("absent.vtprj")));
        QCOMPARE(field->text(), QStringLiteral("Demo"));

        // A name of 120 characters in a field narrowed to 100 pixels cannot fit. The full path is
        // still the text and also becomes the tooltip, and a short path clears the tooltip.
        const QString longPath = m_work.filePath(QString(120, u'x') + ".vtprj");
        QVERIFY(touch(longPath));
        field->resize(100, field->height());
        QVERIFY(dialog.setProjectFilePath(longPath));
        QCOMPARE(field->text(), longPath);
        QCOMPARE(field->toolTip(), longPath);
        QVERIFY(dialog.setProjectFilePath(PathProvider::demoProjectFullName()));
        QVERIFY(field->toolTip().isEmpty());
    }

    void demoModeActsOncePerChange()
    {
        // The demo project file must exist, because entering demo mode sets the project path to
        // it.
        QVERIFY(touch(PathProvider::demoProjectFullName()));
        UserConfigurationAreaDialog dialog;
        PushButton* browse = dialog.findChild<PushButton*>("browse");
        PushButton* reload = dialog.findChild<PushButton*>("reload");
        dialog.setIsInDemoMode(true);
        QVERIFY(!browse->isEnabled() && !reload->isEnabled());
        QCOMPARE(dialog.projectFilePath(), PathProvider::demoProjectFullName());
        dialog.findChild<QLineEdit*>("projectFilePath")->setText(QStringLiteral("edited"));
        // Entering demo mode a second time is not a change, so the edited text is kept.
        dialog.setIsInDemoMode(true);
        QCOMPARE(dialog.findChild<QLineEdit*>("projectFilePath")->text(), QStringLiteral("edited"));
        // Leaving demo mode re-enables the buttons but does not rewrite the field.
        dialog.setIsInDemoMode(false);
        QVERIFY(browse->isEnabled() && reload->isEnabled());
        QCOMPARE(dialog.findChild<QLineEdit*>("projectFilePath")->text(), QStringLiteral("edited"));
    }

    void fullScreenModeDisablesTheSliders()
    {
        UserConfigurationAreaDialog dialog;
        dialog.setFullScreenMode(true);
        QVERIFY(!dialog.findChild<SliderControl*>("sliderDimension")->isEnabled());
        QVERIFY(!dialog.findChild<SliderControl*>("sliderTransparency")->isEnabled());
        dialog.setFullScreenMode(false);
        QVERIFY(dialog.findChild<SliderControl*>("sliderDimension")->isEnabled());
    }

    void transparencyShowsWhetherItCanApply_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("sliderEnabled");
        QTest::newRow("translucent desktop") << true << false << true;
        QTest::newRow("translucent desktop, full screen") << true << true << false;
        QTest::newRow("no translucent windows") << false << false << false;
        QTest::newRow("no translucent windows, full screen") << false << true << false;
    }

    // Where the desktop shows no translucent windows, the transparency
    // slider and its caption are disabled, with the reason as their tooltip,
    // and leaving full-screen mode does not bring the slider back.
    void transparencyShowsWhetherItCanApply()
    {
        QFETCH(bool, available);
        QFETCH(bool, fullScreen);
        QFETCH(bool, sliderEnabled);
        UserConfigurationAreaDialog dialog;
        // Full-screen mode is first set to the opposite value, so the final call is a real change
        // made after availability is set. This covers the case where leaving full-screen mode must
        // not re-enable an unavailable slider.
        dialog.setFullScreenMode(!fullScreen);
        dialog.setTransparencyAvailable(available);
        dialog.setFullScreenMode(fullScreen);
        auto* slider = dialog.findChild<SliderControl*>("sliderTransparency");
        auto* caption = dialog.findChild<QLabel*>("widgetTransparency");
        QVERIFY(slider && caption);
        QCOMPARE(slider->isEnabled(), sliderEnabled);
        // Only availability decides the caption's state and whether it has a tooltip, and the
        // slider carries the same tooltip.
        QCOMPARE(caption->isEnabled(), available);
        QCOMPARE(caption->toolTip().isEmpty(), available);
        QCOMPARE(slider->toolTip(), caption->toolTip());
        QCOMPARE(dialog.findChild<SliderControl*>("sliderDimension")->isEnabled(), !fullScreen);
    }

    void unavailableSettingsLookDisabled_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("Default") << QStringLiteral(":/CorvaneTheme");
        QTest::newRow("Essential") << QStringLiteral(":/TalveraTheme");
    }

    // A disabled slider or caption of the built-in themes does not look like
    // one the user can change.
    void unavailableSettingsLookDisabled()
    {
        QFETCH(QString, theme);
        SceneTestHelpers::useTheme(theme);
        UserConfigurationAreaDialog dialog;
        // Both themes are compared at the same minimum size, so a change in the picture can only
        // come from the disabled state.
        dialog.resize(dialog.minimumSize());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* slider = dialog.findChild<SliderControl*>("sliderTransparency");
        auto* caption = dialog.findChild<QLabel*>("widgetTransparency");
        const QImage sliderBefore = DialogsTheme::grabImage(slider);
        const QImage captionBefore = DialogsTheme::grabImage(caption);
        dialog.setTransparencyAvailable(false);
        QVERIFY(DialogsTheme::grabImage(slider) != sliderBefore);
        QVERIFY(DialogsTheme::grabImage(caption) != captionBefore);
        // Returns to the theme every other test uses.
        DialogsTheme::activate();
    }

    void demoModeButtonsLookDisabled_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("Default") << QStringLiteral(":/CorvaneTheme");
        QTest::newRow("Essential") << QStringLiteral(":/TalveraTheme");
    }

    // In demo mode Browse and Reload default do nothing: in the built-in
    // themes they do not look like buttons the user can press.
    void demoModeButtonsLookDisabled()
    {
        QFETCH(QString, theme);
        SceneTestHelpers::useTheme(theme);
        // The guard restores the theme on every exit from this test, including a failed check that
        // returns early.
        const auto restore = qScopeGuard([] { DialogsTheme::activate(); });
        UserConfigurationAreaDialog dialog;
        dialog.resize(dialog.minimumSize());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<PushButton*> buttons = {dialog.findChild<PushButton*>("browse"),
                                            dialog.findChild<PushButton*>("reload")};
        // Pictures of the enabled buttons; after demo mode ends, each button must look exactly as
        // before.
        QList<QImage> enabled;
        for (PushButton* button : buttons) {
            QVERIFY(button && button->isEnabled() && !button->text().isEmpty());
            enabled.append(DialogsTheme::grabImage(button));
        }
        dialog.setIsInDemoMode(true);
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(!buttons.at(i)->isEnabled());
            QVERIFY2(DialogsTheme::grabImage(buttons.at(i)) != enabled.at(i), qPrintable(buttons.at(i)->objectName()));
        }
        dialog.setIsInDemoMode(false);
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(DialogsTheme::grabImage(buttons.at(i)), enabled.at(i));
    }

    void arabicMirrorsTheLayout()
    {
        UserConfigurationAreaDialog dialog;
        dialog.setLanguage(LanguageSettings::ARABIC_LOCALE, LOCALES);
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        // The layout mirrors for Arabic, but the skin browser stays left to right.
        QCOMPARE(dialog.findChild<SkinBrowser*>()->layoutDirection(), Qt::LeftToRight);
        dialog.setLanguage(QStringLiteral("it_IT"), LOCALES);
        QCOMPARE(dialog.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(dialog.language(), QStringLiteral("it_IT"));
    }

    void combosTakeTheWidestWidth()
    {
        UserConfigurationAreaDialog dialog;
        dialog.setLanguage(LanguageSettings::DEFAULT_LOCALE, LOCALES);
        dialog.adjustComboboxesToTheWidestOne();
        int widest = 0;
        const QList<ComboBox*> choices = dialog.findChildren<ComboBox*>();
        for (ComboBox* choice : choices)
            widest = qMax(widest, choice->maxItemTextWidth());
        for (ComboBox* choice : choices)
            QCOMPARE(choice->minimumWidth(), widest + 13);
    }

    void longTextsAreNotCutOff_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("left to right") << LanguageSettings::DEFAULT_LOCALE;
        QTest::newRow("right to left") << LanguageSettings::ARABIC_LOCALE;
    }

    // The preferences scroll only up and down: longer texts widen their
    // column and the dialog instead of being cut off at its edge.
    void longTextsAreNotCutOff()
    {
        QFETCH(QString, language);
        LongTexts longTexts;
        // The translator is installed before the dialog is built, and the guard removes it on
        // every exit so later tests see plain texts.
        QCoreApplication::installTranslator(&longTexts);
        const auto removeTranslator = qScopeGuard([&longTexts] { QCoreApplication::removeTranslator(&longTexts); });
        UserConfigurationAreaDialog dialog;
        dialog.setLanguage(language, LOCALES);
        dialog.resize(dialog.minimumSize());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.adjustComboboxesToTheWidestOne();
        // Posted layout requests are delivered so that widget geometry is final before it is
        // measured.
        QCoreApplication::sendPostedEvents();
        const QWidget* viewport = dialog.findChild<QScrollArea*>("preferencesScrollArea")->viewport();
        const QWidget* container = dialog.findChild<QWidget*>("preferencesContainer");
        for (const QWidget* widget : container->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            // Each visible widget's horizontal span, in viewport coordinates, must lie within the
            // viewport's width.
            const int left = widget->mapTo(viewport, QPoint(0, 0)).x();
            QVERIFY2(left >= 0 && left + widget->width() <= viewport->width(),
                     qPrintable(widget->objectName() + u' ' + widget->metaObject()->className()));
        }
    }

    // Every caption, button and fixed choice shows its text through the
    // Gadgets catalogue, so that a translation of it is shown.
    void everyTextComesFromTheCatalogue()
    {
        CatalogueTranslator catalogue;
        QVERIFY(catalogue.addCatalogue(QStringLiteral("Gadgets_de_DE.ts")));
        QCoreApplication::installTranslator(&catalogue);
        UserConfigurationAreaDialog dialog;
        // The project path is set while the catalogue is installed, so the field's text is
        // produced through it too.
        dialog.setProjectFilePath(QString());
        // The catalogue is removed once the dialog is built, so the texts checked are those made
        // at construction.
        QCoreApplication::removeTranslator(&catalogue);

        QStringList english{dialog.windowTitle()};
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // The skin name and skin number labels are left out of the check.
            if (label->objectName() != u"skinName" && label->objectName() != u"skinNumber")
                english.append(label->text());
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            english.append(button->text());
        for (const ComboBox* choice : dialog.findChildren<ComboBox*>()) {
            for (int i = 0; i < choice->count(); ++i)
                english.append(choice->itemText(i));
        }
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        // Texts without any letter, and texts isMarked accepts, are dropped; anything left is
        // reported as not passing through the catalogue.
        english.removeIf([](const QString& text) {
            return !text.contains(letter) || CatalogueTranslator::isMarked(text);
        });
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }
};

QTEST_MAIN(tst_UserConfigurationAreaDialog)
#include "tst_userconfigurationareadialog.moc"
