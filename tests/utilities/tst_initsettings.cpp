/*
 * Tests InitSettings, whose state is static. Each readSettings call refills every value from the
 * ini file at PathProvider::iniFilePath(), and writeSettings stores the values the user can change
 * while keeping the other keys. initTestCase points the configuration folder at a temporary
 * directory, and init deletes the ini file, so each test starts from built-in defaults and adds
 * only the keys it needs through writeIni. The tests cover trimming and fallbacks for blank or
 * invalid values, color parsing, gadget limits, per-page column widths with their "dragged" mark,
 * and the folder made on the first write.
 */
#include "utilities/InitSettings.h"

#include "utilities/Localization/LanguageSettings.h"
#include "utilities/PathProvider.h"

#include "PrivateFolderCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Corvane::Utilities::InitSettings;
using Corvane::Utilities::PathProvider;
using Corvane::Utilities::Localization::LanguageSettings;

class tst_InitSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void readsValuesTrimmedAndBlankOnesFallBack();
    void maxDescriptionChars_data();
    void maxDescriptionChars();
    void readingAgainDropsEarlierValues();
    void gadgetLimitsAreSane();
    void colors_data();
    void colors();
    void maxDevicesPerType();
    void writeSettingsStoresEditorValuesAndKeepsOthers();
    void columnWidthsComeBackNewestFirst();
    void widthsShownByEarlierVersionsAreFitted_data();
    void widthsShownByEarlierVersionsAreFitted();
    void configurationFolderIsMadePrivate();

private:
    void writeIni(const QHash<QString, QString>& values);

    QTemporaryDir m_dir;
};

void tst_InitSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("CORVANE_CONFIG_DIR", m_dir.path().toLocal8Bit());
    QCoreApplication::setApplicationName("Probe");
}

void tst_InitSettings::init()
{
    QFile::remove(PathProvider::iniFilePath());
}

// Writes through QSettings on the same path InitSettings reads. The QSettings object syncs when it
// goes out of scope, before the caller's next readSettings.
void tst_InitSettings::writeIni(const QHash<QString, QString>& values)
{
    QSettings ini(PathProvider::iniFilePath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
}

void tst_InitSettings::readsValuesTrimmedAndBlankOnesFallBack()
{
    // Read once with no file, to capture the built-in defaults that the blank values must fall
    // back to.
    InitSettings::readSettings();
    const QString defaultLink = InitSettings::softwareUpdateLink();
    const QString defaultLogo = InitSettings::logoFileName();

    // Surrounding spaces are trimmed; a value of only spaces and an empty value both count as
    // absent.
    writeIni({{InitSettings::DOMAIN_NAME_KEY, "  www.example.org "},
              {InitSettings::SOFTWARE_UPDATE_LINK_KEY, "   "},
              {InitSettings::LOCALE_KEY, "it_IT"},
              {InitSettings::SPLASH_IMAGE_FILE_KEY, "/opt/brand/splash.png"},
              {InitSettings::LOGO_FILE_NAME_KEY, ""}});
    InitSettings::readSettings();

    QCOMPARE(InitSettings::domainName(), QString("www.example.org"));
    QCOMPARE(InitSettings::softwareUpdateLink(), defaultLink);
    QCOMPARE(InitSettings::locale(), QString("it_IT"));
    QCOMPARE(InitSettings::splashImageFile(), QString("/opt/brand/splash.png"));
    QCOMPARE(InitSettings::logoFileName(), defaultLogo);
}

void tst_InitSettings::maxDescriptionChars_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("expected");

    QTest::newRow("positive") << "12" << 12;
    // Zero, negative and non-numeric values are refused; -1 marks rows where the fallback is
    // expected.
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("negative") << "-3" << -1;
    QTest::newRow("not a number") << "many" << -1;
}

void tst_InitSettings::maxDescriptionChars()
{
    QFETCH(QString, written);
    QFETCH(int, expected);

    InitSettings::readSettings();
    const int fallback = InitSettings::maxDescriptionChars();
    QVERIFY(fallback > 0);

    writeIni({{InitSettings::MAX_DESCRIPTION_CHARS_KEY, written}});
    InitSettings::readSettings();
    // For "12" the expected value is 12. For "0" the expected value is -1, so the fallback read
    // with no file is compared instead.
    QCOMPARE(InitSettings::maxDescriptionChars(), expected > 0 ? expected : fallback);
}

void tst_InitSettings::readingAgainDropsEarlierValues()
{
    // The file sets ar_SA, and the next read, without the file, must reset locale to the default
    // instead of keeping it.
    writeIni({{InitSettings::LOCALE_KEY, "ar_SA"}});
    InitSettings::readSettings();
    QCOMPARE(InitSettings::locale(), QString("ar_SA"));

    QFile::remove(PathProvider::iniFilePath());
    InitSettings::readSettings();
    QCOMPARE(InitSettings::locale(), LanguageSettings::DEFAULT_LOCALE);
}

void tst_InitSettings::gadgetLimitsAreSane()
{
    // MIN_SCALE and MAX_SCALE must bracket 1.0, so the unscaled size is within range.
    QVERIFY(InitSettings::MIN_SCALE > 0.0);
    QVERIFY(InitSettings::MIN_SCALE < 1.0 && InitSettings::MAX_SCALE > 1.0);
    QVERIFY(InitSettings::gadgetMinWidth() > 0 && InitSettings::gadgetMinWidth() < InitSettings::gadgetMaxWidth());
    QVERIFY(InitSettings::gadgetMinHeight() > 0 && InitSettings::gadgetMinHeight() < InitSettings::gadgetMaxHeight());
    QVERIFY(InitSettings::gadgetMinTransparency() >= 0);
    QVERIFY(InitSettings::gadgetMinTransparency() < InitSettings::gadgetMaxTransparency());
    // A fully transparent gadget would take clicks nobody can see.
    QVERIFY(InitSettings::gadgetMaxTransparency() < 100);
}

void tst_InitSettings::colors_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected"); // empty: the default stays

    // Parts are trimmed and rejoined as "r, g, b, a"; with three parts the alpha becomes 255.
    QTest::newRow("three values") << " 10,20 , 30 " << "10, 20, 30, 255";
    QTest::newRow("with alpha") << "1,2,3,4" << "1, 2, 3, 4";
    // Any of these leaves every color at its default: fewer than three parts, a part above 255 or
    // below 0, text beyond the numbers, or an empty value.
    QTest::newRow("two values") << "1,2" << "";
    QTest::newRow("out of range") << "1,2,256" << "";
    QTest::newRow("negative") << "-1,2,3" << "";
    QTest::newRow("style sheet injection") << "1,2,3); } * { color: red" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_InitSettings::colors()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);

    InitSettings::readSettings();
    const QStringList defaults{InitSettings::backgroundColor(), InitSettings::lightGradientColor(),
                               InitSettings::darkGradientColor(), InitSettings::borderColor(),
                               InitSettings::menuItemSelectedColor(), InitSettings::selectionLightGradientColor(),
                               InitSettings::selectionDarkGradientColor()};
    // Each default already has four parts, the same form a parsed value takes.
    for (const QString& color : defaults)
        QCOMPARE(color.split(',').size(), 4);

    const QStringList keys{InitSettings::BACKGROUND_COLOR_KEY, InitSettings::LIGHT_GRADIENT_COLOR_KEY,
                           InitSettings::DARK_GRADIENT_COLOR_KEY, InitSettings::BORDER_COLOR_KEY,
                           InitSettings::MENU_ITEM_SELECTED_COLOR_KEY, InitSettings::SELECTION_LIGHT_GRADIENT_COLOR_KEY,
                           InitSettings::SELECTION_DARK_GRADIENT_COLOR_KEY};
    QHash<QString, QString> ini;
    // The same written value goes to all seven color keys at once.
    for (const QString& key : keys)
        ini.insert(key, written);
    writeIni(ini);
    InitSettings::readSettings();
    const QStringList read{InitSettings::backgroundColor(), InitSettings::lightGradientColor(),
                           InitSettings::darkGradientColor(), InitSettings::borderColor(),
                           InitSettings::menuItemSelectedColor(), InitSettings::selectionLightGradientColor(),
                           InitSettings::selectionDarkGradientColor()};
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(read.at(i), expected.isEmpty() ? defaults.at(i) : expected);
}

void tst_InitSettings::maxDevicesPerType()
{
    InitSettings::readSettings();
    // 500 is the built-in limit. A written 3 is taken, while 0 falls back to 500.
    QCOMPARE(InitSettings::maxDevicesPerType(), 500);
    writeIni({{InitSettings::MAX_DEVICES_PER_TYPE_KEY, "3"}});
    InitSettings::readSettings();
    QCOMPARE(InitSettings::maxDevicesPerType(), 3);
    writeIni({{InitSettings::MAX_DEVICES_PER_TYPE_KEY, "0"}});
    InitSettings::readSettings();
    QCOMPARE(InitSettings::maxDevicesPerType(), 500);
}

// The user's configuration folder, when writing the ini file makes it.
void tst_InitSettings::configurationFolderIsMadePrivate()
{
    PrivateFolderCheck::run("corvane", [](const QString& folder) {
        qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(folder));
        // Gives writeSettings something to store, so the write has to create the folder.
        InitSettings::setLocale("it_IT");
        return InitSettings::writeSettings() && QFileInfo::exists(PathProvider::iniFilePath())
               && PathProvider::iniFilePath().startsWith(folder + u'/');
    });
    // Restores the test folder for the tests that run after this one.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.path()));
}

void tst_InitSettings::writeSettingsStoresEditorValuesAndKeepsOthers()
{
    writeIni({{InitSettings::DOMAIN_NAME_KEY, "www.example.org"}, {InitSettings::BORDER_COLOR_KEY, "1,2,3"}});
    InitSettings::readSettings();
    InitSettings::setLocale("it_IT");
    // lastOpenedPath and configuratorColumnWidths return references, so the test edits the stored
    // values directly.
    InitSettings::lastOpenedPath() = "/home/user/Projects with spaces";
    InitSettings::configuratorColumnWidths().insert(7, 120);
    QVERIFY(InitSettings::writeSettings());

    QFile::remove(PathProvider::iniFilePath() + ".lock");
    // Clearing the in-memory values first proves that the next read brings them back from the
    // file.
    InitSettings::setLocale("en_US");
    InitSettings::lastOpenedPath().clear();
    InitSettings::configuratorColumnWidths().clear();
    InitSettings::readSettings();
    QCOMPARE(InitSettings::locale(), QString("it_IT"));
    QCOMPARE(InitSettings::lastOpenedPath(), QString("/home/user/Projects with spaces"));
    QCOMPARE(InitSettings::configuratorColumnWidths().values(7), QList<int>{120});
    QCOMPARE(InitSettings::domainName(), QString("www.example.org"));
    // Neither key was set through the class, yet both survive the write; the three-part color
    // comes back with alpha 255.
    QCOMPARE(InitSettings::borderColor(), QString("1, 2, 3, 255"));
}

void tst_InitSettings::columnWidthsComeBackNewestFirst()
{
    InitSettings::readSettings();
    QMultiMap<int, int>& widths = InitSettings::configuratorColumnWidths();
    for (int width : {100, 110, 120, 130})
        widths.insert(7, width);
    widths.insert(4, 200);
    widths.insert(4, 300);
    const QList<int> lights = widths.values(7);
    QCOMPARE(lights, (QList<int>{130, 120, 110, 100}));
    // The write must keep that order, so the read rebuilds the same lists.
    QVERIFY(InitSettings::writeSettings());

    widths.clear();
    InitSettings::readSettings();
    QCOMPARE(InitSettings::configuratorColumnWidths().values(7), lights);
    QCOMPARE(InitSettings::configuratorColumnWidths().values(4), (QList<int>{300, 200}));

    // "dragged" is the mark, not a pair. "bad" and "x:3" are not page:width pairs, and 4:-5 has a
    // negative width. Only 7:100, 8:90, 9:0 and 9:80 remain, which makes four entries.
    writeIni({{InitSettings::CONFIGURATOR_COLUMN_WIDTHS_KEY, "dragged 7:100 bad 4:-5 x:3 8:90 9:0 9:80"}});
    InitSettings::readSettings();
    QCOMPARE(InitSettings::configuratorColumnWidths().size(), 4);
    QCOMPARE(InitSettings::configuratorColumnWidths().values(8), QList<int>{90});
    // 0 marks a column without a width of its own, kept in its place.
    QCOMPARE(InitSettings::configuratorColumnWidths().values(9), (QList<int>{0, 80}));
}

using Widths = QMap<int, QList<int>>;

void tst_InitSettings::widthsShownByEarlierVersionsAreFitted_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Widths>("read"); // per page, newest first

    // Without the mark, a page whose widths are all non-zero is taken as widths merely shown, and
    // it is dropped.
    QTest::newRow("every column's width as shown") << "7:130 7:130 7:130 7:130 7:130" << Widths{};
    // A page with a 0 among its widths keeps all of them, even without the mark.
    QTest::newRow("fitted columns (0) without the mark") << "7:0 7:150 7:0" << Widths{{7, {0, 150, 0}}};
    QTest::newRow("pages of both forms") << "7:130 7:130 4:0 4:90" << Widths{{4, {0, 90}}};
    // With the mark, every listed width is kept as dragged.
    QTest::newRow("marked, every column dragged") << "dragged 7:130 7:140" << Widths{{7, {130, 140}}};
    QTest::newRow("marked, nothing dragged") << "dragged" << Widths{};
}

// Widths stored by an earlier version, every column as it showed, come
// back as fitted columns (none) and are written anew with the mark; the
// user's dragged widths keep theirs across a write and a read, twice.
void tst_InitSettings::widthsShownByEarlierVersionsAreFitted()
{
    QFETCH(QString, stored);
    QFETCH(Widths, read);

    writeIni({{InitSettings::CONFIGURATOR_COLUMN_WIDTHS_KEY, stored}});
    // A second round checks that what the first write stored with the mark reads back the same.
    for (int round = 0; round < 2; ++round) {
        InitSettings::readSettings();
        Widths widths;
        const QMultiMap<int, int>& all = InitSettings::configuratorColumnWidths();
        // Groups the multimap by page, so each page's widths compare as one list in stored order.
        for (int page : all.uniqueKeys())
            widths.insert(page, all.values(page));
        QCOMPARE(widths, read);
        QVERIFY(InitSettings::writeSettings());
        const QString written =
            QSettings(PathProvider::iniFilePath(), QSettings::IniFormat).value(InitSettings::CONFIGURATOR_COLUMN_WIDTHS_KEY).toString();
        // Every write adds the mark, even when no widths remain.
        QVERIFY2(written.startsWith("dragged"), qPrintable(written));
    }
}

QTEST_GUILESS_MAIN(tst_InitSettings)
#include "tst_initsettings.moc"
