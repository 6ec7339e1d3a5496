/*
 * Tests ThemeProvider's global theme state: switching between the built-in folder and zipped
 * skins, and renderer containers that stay the same object across switches and read their drawing
 * on first use. It covers SkinFileCheck refusals that revert to the built-in theme with one logged
 * reason, the bound on loaded pictures, value getters over theme.ini, and file, image and element
 * reads with per-theme decoding. initTestCase points the built-in folder at a resource fixture and
 * writes every archive once into a temporary folder. init starts each test on the built-in theme
 * and cleanup calls clear afterwards.
 */
#include "theme/RendererContainer.h"
#include "theme/SkinFileCheck.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeSettings.h"

#include "EmbeddedPictures.h"
#include "LogCapture.h"
#include "PaddedDrawings.h"
#include "ZipBuilder.h"

#include "utilities/Globals.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSvgRenderer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

using Corvane::Gadgets::SkinFileCheck;
using Corvane::Gadgets::ThemeProvider;

namespace {

// Every archive below starts from these files, and initTestCase makes them the built-in theme.
const QString FixtureFolder = QStringLiteral(":/FixtureTheme");

// A skin of the fixture's files where theme.ini and light.svg differ.
const QByteArray SkinIni = "[General]\nskin_name=Zipped\nnumber=7\n";
// Together with SkinIni (skin_name Zipped and number 7, against Fixture and 42 built in), this
// drawing holds only skin_only, not the fixture's default, so the tests can tell which theme a
// renderer read.
const QByteArray SkinLight = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                             "<rect id='skin_only' width='10' height='10' fill='#ff0000'/></svg>";

// A well-formed drawing of the fixture's element ids, its rectangle inside
// depth groups.
QByteArray nestedLight(int depth)
{
    // Each level adds seven bytes, "<g>" and "</g>"; the tests take 100 levels and expect 10,000
    // to be refused.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>" + QByteArray("<g>").repeated(depth)
        + "<rect id='default' width='10' height='10'/>" + QByteArray("</g>").repeated(depth) + "</svg>";
}

// A drawing of the fixture padded with a comment to size bytes.
QByteArray paddedLight(qsizetype size)
{
    const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                            "<rect id='default' width='10' height='10'/><!--";
    const QByteArray tail = "--></svg>";
    // The spaces inside the XML comment pad the document to exactly size bytes; size must be at
    // least head and tail together.
    return head + QByteArray(size - head.size() - tail.size(), ' ') + tail;
}

} // namespace

class tst_ThemeProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void containerSurvivesThemeSwitch();
    void rendererIsReadOnFirstUse();
    void missingRendererIsEmpty_data();
    void missingRendererIsEmpty();
    void emptyPathSelectsBuiltInTheme();
    void builtInThemeIsLoggedAsListed_data();
    void builtInThemeIsLoggedAsListed();
    void refusedSkinReverts_data();
    void refusedSkinReverts();
    void drawableSkinIsTaken_data();
    void drawableSkinIsTaken();
    void unrequiredDocumentIsCheckedToo();
    void skinReplacedAfterItsCheckIsNeverRead();
    void picturesLoadUpToTheSkinBound();
    void values_data();
    void values();
    void gradientStops_data();
    void gradientStops();
    void colorMap_data();
    void colorMap();
    void spaceSeparatedValues();
    void requestedThemeLeavesActiveValuesAlone();
    void requestedThemeOfMissingFile();
    void renderElementSize_data();
    void renderElementSize();
    void readsThemeFiles();
    void bitmapIsDecodedOncePerTheme();

private:
    // Holds every archive and the pipe for the whole run, and is removed with the test object.
    QTemporaryDir m_dir;
    QString m_skin;
    QString m_incompleteSkin;
};

void tst_ThemeProvider::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before any switch, so the built-in theme in every test is the fixture folder.
    ThemeProvider::DefaultThemeFolder = FixtureFolder;
    m_skin = m_dir.filePath("skin.zip");
    m_incompleteSkin = m_dir.filePath("incomplete.zip");
    // addFolder's list names fixture files to leave out; theme.ini and light.svg are left out and
    // replaced by the skin's own, and every other fixture file is copied.
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"theme.ini", "light.svg"})
                .add("theme.ini", SkinIni)
                .add("light.svg", SkinLight)
                .write(m_skin));
    // Leaves out slider_thumb.png, a file the check requires, so this skin is refused as missing
    // it.
    QVERIFY(ZipBuilder().addFolder(FixtureFolder, {"slider_thumb.png"}).write(m_incompleteSkin));

    // Skins the check refuses. Qt's SVG renderer would open the pipe and wait
    // for a writer for ever.
    const QString pipe = m_dir.filePath("pipe");
    // A named pipe readable and writable by its owner only; mkfifo returns 0 on success. The
    // drawing below points an image at it by absolute path, outside the archive.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QByteArray pipeImage = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                 "width='10' height='10'><image id='default' width='10' height='10' xlink:href='"
        + QFile::encodeName(pipe) + "'/></svg>";
    QVERIFY(ZipBuilder().addFolder(FixtureFolder, {"light.svg"}).add("light.svg", pipeImage).write(
        m_dir.filePath("pipe.zip")));
    // Drawings this large are refused for their size together before they
    // are read: the theme settings go over the reader's limit instead.
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"theme.ini"})
                .add("theme.ini", QByteArray(SkinFileCheck::MAX_SETTINGS_BYTES + 1, ' '))
                .write(m_dir.filePath("oversized.zip")));
    ZipBuilder heavy;
    heavy.addFolder(FixtureFolder);
    // Three padded "page" drawings on top of the full fixture; the refusal row expects the bound
    // plus the fixture's light.svg as their total.
    PaddedDrawings::add(heavy, "page", 3, SkinFileCheck::MAX_SKIN_SVG_BYTES);
    QVERIFY(heavy.write(m_dir.filePath("heavy.zip")));
    QFile text(m_dir.filePath("text.zip"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Not an archive at all, so opening it fails before any file is checked.
    text.write("plain text, not an archive");
    text.close();
    // The complete fixture plus motor.svg, which the check does not require: the switch succeeds
    // and the pipe reference is found only when motor is loaded.
    QVERIFY(ZipBuilder().addFolder(FixtureFolder).add("motor.svg", pipeImage).write(m_dir.filePath("extra.zip")));
    // Nested deeper than Qt's renderer follows (some 2,000 groups), and
    // drawing fewer elements than a document may.
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"light.svg"})
                .add("light.svg", nestedLight(10000))
                .write(m_dir.filePath("nested.zip")));
    // Well-formed XML whose root element is not <svg>.
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"light.svg"})
                .add("light.svg", "<?xml version='1.0'?><html xmlns='http://www.w3.org/1999/xhtml'><body/></html>")
                .write(m_dir.filePath("xhtml.zip")));
    // One byte over the per-document SVG limit.
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"light.svg"})
                .add("light.svg", paddedLight(SkinFileCheck::MAX_SVG_BYTES + 1))
                .write(m_dir.filePath("large.zip")));
}

void tst_ThemeProvider::init()
{
    // Each test starts on the built-in theme whatever the previous one left active.
    ThemeProvider::setThemeFile(QString());
}

void tst_ThemeProvider::cleanup()
{
    // Qt Test runs this after each test function, failed ones included.
    ThemeProvider::clear();
}

void tst_ThemeProvider::containerSurvivesThemeSwitch()
{
    // A second request for the same name returns the same container pointer, before and after each
    // switch; only the drawing it renders changes.
    auto* container = ThemeProvider::getRendererFor("light");
    QCOMPARE(ThemeProvider::getRendererFor("light"), container);
    QSvgRenderer* builtIn = container->renderer();
    QVERIFY(builtIn->elementExists("default"));

    ThemeProvider::setThemeFile(m_skin);
    QCOMPARE(ThemeProvider::themeFile(), m_skin);
    QCOMPARE(ThemeProvider::getRendererFor("light"), container);
    QVERIFY(container->renderer()->elementExists("skin_only"));
    QVERIFY(!container->renderer()->elementExists("default"));
    // 7 comes from the skin's theme.ini; after switching back, 42 comes from the built-in one.
    QCOMPARE(ThemeProvider::getInt("number", 0), 7);

    ThemeProvider::setThemeFile(QString());
    QCOMPARE(ThemeProvider::getRendererFor("light"), container);
    QVERIFY(container->renderer()->elementExists("default"));
    QCOMPARE(ThemeProvider::getInt("number", 0), 42);
}

// A container handed out before a theme switch and first used after it
// reads the theme active at that use.
void tst_ThemeProvider::rendererIsReadOnFirstUse()
{
    auto* container = ThemeProvider::getRendererFor("light");
    // Nothing is read when the container is handed out, nor when the theme changes; the first
    // renderer() call reads the theme active at that moment and keeps it as loadedRenderer.
    QVERIFY(!container->loadedRenderer());
    ThemeProvider::setThemeFile(m_skin);
    QVERIFY(!container->loadedRenderer());
    QVERIFY(container->renderer()->elementExists("skin_only"));
    QCOMPARE(container->loadedRenderer(), container->renderer());

    ThemeProvider::setThemeFile(QString());
    // A later switch makes the container read the new theme's drawing on its next use.
    QVERIFY(container->renderer()->elementExists("default"));
}

void tst_ThemeProvider::missingRendererIsEmpty_data()
{
    QTest::addColumn<bool>("skinActive");
    QTest::addColumn<QStringList>("expectedErrors");

    // The built-in folder has no motor.svg and logs nothing about it; a skin without it logs two
    // errors, each carrying the provider's qualified name and ending in the given text with %1 set
    // to the skin path.
    QTest::newRow("built-in folder") << false << QStringList();
    QTest::newRow("skin") << true
                          << QStringList{"Failed to read svg file: \"motor.svg\" from zip file: \"%1\"",
                                         "No valid renderer generated for: \"motor.svg\""};
}

void tst_ThemeProvider::missingRendererIsEmpty()
{
    QFETCH(bool, skinActive);
    QFETCH(QStringList, expectedErrors);

    if (skinActive)
        ThemeProvider::setThemeFile(m_skin);
    LogCapture log;
    auto* container = ThemeProvider::getRendererFor("motor");
    QVERIFY(container);
    // Either way a container is returned, holding an invalid renderer rather than none.
    QVERIFY(!container->renderer()->isValid());

    QCOMPARE(log.errors().size(), expectedErrors.size());
    for (int i = 0; i < expectedErrors.size(); ++i) {
        QVERIFY(log.errors().at(i).contains("Corvane::Gadgets::ThemeProvider::"));
        QVERIFY2(log.errors().at(i).endsWith(expectedErrors.at(i).arg(m_skin)), qPrintable(log.errors().at(i)));
    }
}

void tst_ThemeProvider::emptyPathSelectsBuiltInTheme()
{
    ThemeProvider::setThemeFile(m_skin);
    LogCapture log;
    ThemeProvider::setThemeFile(QString());
    // Switching back logs exactly one line, naming the built-in theme by its theme.ini skin_name
    // rather than its folder.
    QCOMPARE(log.lines(), QStringList{"Theme changed successfully to \"Fixture\""});
    QCOMPARE(ThemeProvider::getText("skin_name"), QString("Fixture"));
}

void tst_ThemeProvider::builtInThemeIsLoggedAsListed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("logged");
    // Each language runs once with the fixture folder, whose theme.ini names "Fixture", and once
    // with a copy whose theme.ini names nothing.
    for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("de_DE")}) {
        QTest::addRow("%s, named", qPrintable(language)) << language << true << QStringLiteral("Fixture");
        QTest::addRow("%s, nameless", qPrintable(language)) << language << false << QStringLiteral("Default");
    }
}

// The built-in theme is logged under the name the skin list shows, its
// theme.ini's, untranslated in every language; one that names none as
// "Default", never its translation.
void tst_ThemeProvider::builtInThemeIsLoggedAsListed()
{
    QFETCH(QString, language);
    QFETCH(bool, named);
    QFETCH(QString, logged);
    QTranslator translator;
    if (language != QStringLiteral("en_US")) {
        // For German the translation catalogue is installed, under which defaultSkinName reads
        // "Standard"; the log must still say "Default".
        QVERIFY(translator.load(QStringLiteral("Platform_") + language, QStringLiteral(CORVANE_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(Corvane::Utilities::Globals::defaultSkinName(), QStringLiteral("Standard"));
    }
    // The guard removes the translator and restores the fixture folder however the test ends,
    // since both are global.
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        ThemeProvider::DefaultThemeFolder = FixtureFolder;
    });
    if (!named) {
        const QString folder = m_dir.filePath("nameless");
        QVERIFY(QDir().mkpath(folder));
        for (const QString& file : QDir(FixtureFolder).entryList(QDir::Files)) {
            // QFile::copy does not overwrite, so a copy left by an earlier row is removed first;
            // files copied out of the resource folder are read-only, so owner write is added for
            // the rewrite of theme.ini below.
            QFile::remove(folder + u'/' + file);
            QVERIFY(QFile::copy(FixtureFolder + u'/' + file, folder + u'/' + file));
            QFile::setPermissions(folder + u'/' + file, QFile::ReadOwner | QFile::WriteOwner);
        }
        QFile ini(folder + QStringLiteral("/theme.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Settings without skin_name, so the theme has no name of its own to log.
        ini.write("[General]\ncolour=80FF0000\n");
        ini.close();
        ThemeProvider::DefaultThemeFolder = folder;
    }
    // The skin goes first so the switch back to the built-in theme is a change that gets logged.
    ThemeProvider::setThemeFile(m_skin);
    LogCapture log;
    ThemeProvider::setThemeFile(QString());
    QCOMPARE(log.lines(), QStringList{QStringLiteral("Theme changed successfully to \"%1\"").arg(logged)});
}

// A skin that the check refuses is never reported as changed to: one line
// names the real cause, and the built-in theme stays.
void tst_ThemeProvider::refusedSkinReverts_data()
{
    QTest::addColumn<QString>("zipName");
    QTest::addColumn<QString>("reason");

    // Each reason has %1 for the archive's path; absent.zip is never written, so it is a path with
    // no file.
    QTest::newRow("file missing") << "incomplete.zip" << "Required file slider_thumb.png missing in %1";
    QTest::newRow("file over the size limit")
        << "oversized.zip"
        << "Required file theme.ini in %1 cannot be read: \"theme.ini\" is too large ("
               + QString::number(SkinFileCheck::MAX_SETTINGS_BYTES + 1) + " bytes, at most "
               + QString::number(SkinFileCheck::MAX_SETTINGS_BYTES) + " are read)";
    QTest::newRow("drawing the renderer refuses")
        << "nested.zip" << "Required file light.svg in %1 is a document the SVG renderer refuses";
    QTest::newRow("XML document that is no drawing")
        << "xhtml.zip" << "Required file light.svg in %1 is not an SVG document (its root element is <html>)";
    QTest::newRow("drawing over the size limit")
        << "large.zip"
        << "Required file light.svg in %1 cannot be read: \"light.svg\" is too large ("
               + QString::number(SkinFileCheck::MAX_SVG_BYTES + 1) + " bytes, at most "
               + QString::number(SkinFileCheck::MAX_SVG_BYTES) + " are read)";
    // The total is the bound plus the fixture's light.svg, past what a skin's documents may hold
    // together.
    QTest::newRow("drawings over the size limit together")
        << "heavy.zip"
        << "The skin %1 holds "
               + QString::number(SkinFileCheck::MAX_SKIN_SVG_BYTES + QFile(FixtureFolder + "/light.svg").size())
               + " bytes of SVG documents, more than the " + QString::number(SkinFileCheck::MAX_SKIN_SVG_BYTES)
               + " bytes a skin's documents may hold together";
    // The pipe is named by its absolute path in the temporary folder.
    QTest::newRow("reference to a pipe")
        << "pipe.zip" << "Required file light.svg in %1 refers to \"" + m_dir.filePath("pipe") + "\" outside the skin";
    QTest::newRow("not an archive") << "text.zip"
                                    << "Cannot open the skin %1: not a readable zip archive (Not a zip archive)";
    QTest::newRow("no such file") << "absent.zip" << "Cannot open the skin %1: no such file";
}

void tst_ThemeProvider::refusedSkinReverts()
{
    QFETCH(QString, zipName);
    QFETCH(QString, reason);

    const QString zipPath = m_dir.filePath(zipName);
    auto* container = ThemeProvider::getRendererFor("light");
    // A working skin is active before the refused one, yet the refusal falls back to the built-in
    // theme, not to that skin.
    ThemeProvider::setThemeFile(m_skin);

    LogCapture log;
    ThemeProvider::setThemeFile(zipPath);

    // The archive reader may have said what it met on a line of its own.
    QCOMPARE(log.lines().filter("Reverting to default theme").size(), 1);
    // The last error carries the reason and the revert notice together, separated by a newline.
    QVERIFY2(log.errors().last().endsWith(reason.arg(zipPath) + "\nReverting to default theme"),
             qPrintable(log.errors().last()));
    QVERIFY(!log.contains("Theme changed successfully"));
    QVERIFY(!log.contains("DownArrow.png") || zipName == "incomplete.zip");
    QVERIFY(ThemeProvider::themeFile().isEmpty());
    // The refused path is still kept as the asked theme along with its reason, while themeFile
    // reports the built-in one.
    QCOMPARE(ThemeProvider::askedThemeFile(), zipPath);
    QVERIFY(ThemeProvider::refusalOfAskedTheme().endsWith(reason.arg(zipPath)));
    QVERIFY(container->renderer()->elementExists("default"));
    QCOMPARE(ThemeProvider::getText("skin_name"), QString("Fixture"));

    // A successful switch replaces the asked path and clears the stored refusal.
    ThemeProvider::setThemeFile(m_skin);
    QCOMPARE(ThemeProvider::askedThemeFile(), m_skin);
    QVERIFY(ThemeProvider::refusalOfAskedTheme().isEmpty());
}

// Drawings deep or large but within what the renderer and the check take.
void tst_ThemeProvider::drawableSkinIsTaken_data()
{
    QTest::addColumn<QByteArray>("light");

    // The regular skin, a drawing 100 groups deep, and one of exactly MAX_SVG_BYTES, the largest
    // size still read.
    QTest::newRow("skin of the fixture's files") << SkinLight;
    QTest::newRow("drawing 100 groups deep") << nestedLight(100);
    QTest::newRow("drawing at the size limit") << paddedLight(SkinFileCheck::MAX_SVG_BYTES);
}

void tst_ThemeProvider::drawableSkinIsTaken()
{
    QFETCH(QByteArray, light);

    const QString zipPath = m_dir.filePath("drawable.zip");
    QVERIFY(ZipBuilder().addFolder(FixtureFolder, {"light.svg"}).add("light.svg", light).write(zipPath));
    auto* container = ThemeProvider::getRendererFor("light");
    LogCapture log;
    ThemeProvider::setThemeFile(zipPath);
    // A skin is logged by its archive path, unlike the built-in theme, which is logged by name.
    QCOMPARE(log.lines(), QStringList{"Theme changed successfully to \"" + zipPath + "\""});
    QCOMPARE(ThemeProvider::themeFile(), zipPath);
    QVERIFY(container->renderer()->isValid());
}

// Files that the check does not require, like the documents of renderer
// names without a built-in file, are checked when they are loaded.
void tst_ThemeProvider::unrequiredDocumentIsCheckedToo()
{
    // extra.zip holds every required file, so it is taken despite motor.svg.
    ThemeProvider::setThemeFile(m_dir.filePath("extra.zip"));
    QCOMPARE(ThemeProvider::themeFile(), m_dir.filePath("extra.zip"));
    LogCapture log;
    // The refusal comes when motor is first loaded, leaving its container with an invalid
    // renderer.
    QVERIFY(!ThemeProvider::getRendererFor("motor")->renderer()->isValid());
    QVERIFY2(log.errors().first().endsWith(QString("Refused svg file: \"motor.svg\" from zip file: \"%1\": it refers "
                                                   "to \"%2\" outside the skin")
                                               .arg(m_dir.filePath("extra.zip"), m_dir.filePath("pipe"))),
             qPrintable(log.errors().first()));
}

// A skin replaced after it was checked and taken is never read again: its
// drawings, pictures and values come from the archive as it was checked,
// and the replacement's picture (one that would decode far beyond its
// header) is never decoded.
void tst_ThemeProvider::skinReplacedAfterItsCheckIsNeverRead()
{
    const QString zipPath = m_dir.filePath("changing.zip");
    // At first the archive is a plain copy of the fixture and passes the check.
    QVERIFY(ZipBuilder().addFolder(FixtureFolder).write(zipPath));
    ThemeProvider::setThemeFile(zipPath);
    QCOMPARE(ThemeProvider::themeFile(), zipPath);

    const QByteArray icon = EmbeddedPictures::icon(QSize(16, 16), EmbeddedPictures::png(QSize(2896, 2896)));
    // The active archive is rewritten in place with other settings, drawing and picture.
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"light.svg", "slider_thumb.png", "theme.ini"})
                .add("light.svg", SkinLight)
                .add("slider_thumb.png", icon)
                .add("theme.ini", SkinIni)
                .write(zipPath));

    LogCapture log;
    // In both rounds, before and after sync, every answer still matches the archive as it was
    // checked: the default element, the fixture picture and bytes, and number 42.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(ThemeProvider::getRendererFor("light")->renderer()->isValid());
        QVERIFY(!ThemeProvider::getRendererFor("light")->renderer()->elementExists("skin_only"));
        QPixmap pixmap;
        QVERIFY(ThemeProvider::renderImage(pixmap, "slider_thumb.png"));
        QCOMPARE(pixmap.size(), QSize(15, 12));
        QByteArray bytes;
        QVERIFY(ThemeProvider::fileContentsToByteArray("slider_thumb.png", bytes));
        QFile original(FixtureFolder + "/slider_thumb.png");
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, original.readAll());
        QCOMPARE(ThemeProvider::getInt("number", 0), 42);
        ThemeProvider::sync();
    }
    // No error is logged in either round.
    QVERIFY2(log.errors().isEmpty(), qPrintable(log.errors().join(u'\n')));

    // Asked for again, the skin is read, checked and taken anew.
    ThemeProvider::setThemeFile(QString());
    // A fresh switch checks the rewritten archive and refuses it, so the built-in theme stays
    // active.
    ThemeProvider::setThemeFile(zipPath);
    QCOMPARE(ThemeProvider::themeFile(), QString());
    ThemeProvider::setThemeFile(QString());
}

// The check weighs the pictures of the required documents; those of the
// others count as they load: the pictures of all loaded documents load up to
// the skin's bound together, and no further; the next switch starts counting
// anew.
void tst_ThemeProvider::picturesLoadUpToTheSkinBound()
{
    // One 4096 by 2048 picture in each of light and motor; light.svg is required and weighed by
    // the check, while motor and thermo count as they load.
    const QByteArray largest = EmbeddedPictures::document({EmbeddedPictures::png(QSize(4096, 2048))});
    const QString zipPath = m_dir.filePath("pictures.zip");
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"light.svg"})
                .add("light.svg", largest)
                .add("motor.svg", largest)
                .add("thermo.svg", EmbeddedPictures::document({EmbeddedPictures::png(QSize(1, 1))}))
                .write(zipPath));
    // Two such pictures, 16,777,216 pixels, fill the skin's bound exactly, so light and motor load
    // together and thermo's single extra pixel would go over it.
    QCOMPARE(2 * qint64(4096) * 2048, SkinFileCheck::MAX_SKIN_PICTURE_PIXELS);

    for (int round = 0; round < 2; ++round) {
        LogCapture log;
        ThemeProvider::setThemeFile(zipPath);
        QCOMPARE(ThemeProvider::themeFile(), zipPath);
        QVERIFY(ThemeProvider::getRendererFor("light")->renderer()->isValid());
        QVERIFY(ThemeProvider::getRendererFor("motor")->renderer()->isValid());
        QVERIFY(log.errors().isEmpty());
        // thermo's refusal logs two errors, the first naming the picture bound.
        QVERIFY(!ThemeProvider::getRendererFor("thermo")->renderer()->isValid());
        QCOMPARE(log.errors().size(), 2);
        QVERIFY2(log.errors().first().endsWith(
                     QString("Refused svg file: \"thermo.svg\" from zip file: \"%1\": it would take the pictures of "
                             "the skin's SVG documents over the %2 pixels they may have together")
                         .arg(zipPath)
                         .arg(SkinFileCheck::MAX_SKIN_PICTURE_PIXELS)),
                 qPrintable(log.errors().first()));
        // Clearing and switching to the built-in theme before the second round shows that the
        // count starts anew at the next switch.
        ThemeProvider::clear();
        ThemeProvider::setThemeFile(QString());
    }
}

void tst_ThemeProvider::values_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    // A present but malformed value yields a zero value (transparent black, 0 or 0.0), not the
    // default; only an absent key yields the default.
    QTest::newRow("colour with alpha") << "color" << "colour" << QVariant(QColor(255, 0, 0, 128));
    QTest::newRow("colour in lower case") << "color" << "colour_lower" << QVariant(QColor(0x4c, 0x4c, 0x4c));
    QTest::newRow("colour not hexadecimal") << "color" << "colour_bad" << QVariant(QColor(0, 0, 0, 0));
    QTest::newRow("colour absent") << "color" << "absent" << QVariant(QColor(Qt::blue));
    QTest::newRow("int") << "int" << "number" << QVariant(42);
    QTest::newRow("int not a number") << "int" << "number_bad" << QVariant(0);
    QTest::newRow("int absent") << "int" << "absent" << QVariant(-5);
    QTest::newRow("real") << "real" << "real" << QVariant(2.5);
    QTest::newRow("real not a number") << "real" << "number_bad" << QVariant(0.0);
    QTest::newRow("real absent") << "real" << "absent" << QVariant(-5.0);
    QTest::newRow("text") << "text" << "skin_name" << QVariant("Fixture");
    QTest::newRow("text empty") << "text" << "empty" << QVariant("");
    QTest::newRow("text absent") << "text" << "absent" << QVariant("fallback");
}

void tst_ThemeProvider::values()
{
    QFETCH(QString, getter);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    QVariant actual;
    if (getter == "color")
        actual = ThemeProvider::getColor(key, Qt::blue);
    else if (getter == "int")
        actual = ThemeProvider::getInt(key, -5);
    else if (getter == "real")
        actual = ThemeProvider::getReal(key, -5.0);
    else
        actual = ThemeProvider::getText(key, "fallback");
    QCOMPARE(actual, expected);
    // hasValue is true for each present key, empty or malformed, and false only for the absent
    // one.
    QCOMPARE(ThemeProvider::hasValue(key), key != "absent");
}

void tst_ThemeProvider::gradientStops_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QGradientStops>("stops");

    // The output starts as this single magenta stop, so rows that return false show it is left
    // untouched.
    const QGradientStops untouched{{0.5, Qt::magenta}};
    QTest::newRow("two stops") << "gradient" << true
                               << QGradientStops{{0.0, QColor(0xD6, 0xD6, 0xD6)}, {1.0, QColor(Qt::white)}};
    QTest::newRow("one stop") << "gradient_single" << true << QGradientStops{{0.0, QColor(Qt::black)}};
    QTest::newRow("lone colour") << "gradient_lone" << false << untouched;
    QTest::newRow("double space") << "gradient_double_space" << false << untouched;
    // A position that is not a number does not make the value invalid; the result still has stops
    // at 0 and 1.
    QTest::newRow("position not a number")
        << "gradient_bad_position" << true << QGradientStops{{0.0, QColor(Qt::green)}, {1.0, QColor(Qt::white)}};
    QTest::newRow("absent") << "absent" << false << untouched;
    QTest::newRow("empty") << "empty" << false << untouched;
}

void tst_ThemeProvider::gradientStops()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    QFETCH(QGradientStops, stops);

    QGradientStops actual{{0.5, Qt::magenta}};
    QCOMPARE(ThemeProvider::getGradientColorStops(key, actual), valid);
    QCOMPARE(actual, stops);
}

void tst_ThemeProvider::colorMap_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<QColor>>("colors");

    // A present key replaces the seeded 99 entry: a key repeated later in the value overrides the
    // earlier colour, and a trailing integer without a colour is dropped. An absent key leaves the
    // map as seeded. QMap keeps keys sorted, so keys and values compare in order.
    QTest::newRow("later pair replaces earlier") << "colormap" << QList<int>{1, 2}
                                                 << QList<QColor>{Qt::blue, Qt::green};
    QTest::newRow("unpaired integer ignored") << "colormap_odd" << QList<int>{1} << QList<QColor>{Qt::red};
    QTest::newRow("absent leaves map") << "absent" << QList<int>{99} << QList<QColor>{Qt::cyan};
}

void tst_ThemeProvider::colorMap()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, keys);
    QFETCH(QList<QColor>, colors);

    QMap<int, QColor> map{{99, Qt::cyan}};
    ThemeProvider::getColorMap(key, map);
    QCOMPARE(map.keys(), keys);
    QCOMPARE(map.values(), colors);
}

void tst_ThemeProvider::spaceSeparatedValues()
{
    QStringList values{"untouched"};
    QVERIFY(ThemeProvider::getSpaceSeparatedValues("spaced", values));
    // Empty fields are kept, so two spaces in a row give an empty string between "b" and "c".
    QCOMPARE(values, (QStringList{"a", "b", "", "c"}));

    values = {"untouched"};
    // An empty or absent value returns false and leaves the list as it was.
    QVERIFY(!ThemeProvider::getSpaceSeparatedValues("empty", values));
    QVERIFY(!ThemeProvider::getSpaceSeparatedValues("absent", values));
    QCOMPARE(values, QStringList{"untouched"});
}

void tst_ThemeProvider::requestedThemeLeavesActiveValuesAlone()
{
    QCOMPARE(ThemeProvider::getText("skin_name"), QString("Fixture"));

    // Another theme's settings are read into a separate object; the active theme and its values
    // stay as they were.
    const auto skin = ThemeProvider::createThemeIniFile(m_skin);
    QVERIFY(skin);
    QCOMPARE(skin->value("skin_name").toString(), QString("Zipped"));
    const auto builtIn = ThemeProvider::createThemeIniFile(QString());
    QCOMPARE(builtIn->value("skin_name").toString(), QString("Fixture"));

    QCOMPARE(ThemeProvider::getText("skin_name"), QString("Fixture"));
    QCOMPARE(ThemeProvider::getInt("number", 0), 42);
    QVERIFY(ThemeProvider::themeFile().isEmpty());
}

void tst_ThemeProvider::requestedThemeOfMissingFile()
{
    // A path with no file gives a null result rather than the built-in settings.
    QVERIFY(!ThemeProvider::createThemeIniFile(m_dir.filePath("nowhere.zip")));
}

void tst_ThemeProvider::renderElementSize_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QSize>("size");

    // The element's bounds are rounded to whole pixels; an empty element name renders the whole
    // document at its own size, and an unknown element leaves the pixmap null.
    QTest::newRow("rounded element bounds") << "odd_size" << QSize(10, 21);
    QTest::newRow("whole document") << "" << QSize(100, 80);
    QTest::newRow("missing element") << "nothing" << QSize();
}

void tst_ThemeProvider::renderElementSize()
{
    QFETCH(QString, element);
    QFETCH(QSize, size);

    QPixmap pixmap;
    ThemeProvider::renderElement(pixmap, "light", element);
    QCOMPARE(pixmap.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
    // The middle of the odd-sized element must be painted black.
    if (element == "odd_size")
        QCOMPARE(pixmap.toImage().pixelColor(5, 10), QColor(Qt::black));
}

void tst_ThemeProvider::readsThemeFiles()
{
    QString text;
    QVERIFY(ThemeProvider::fileContentsToString("mainUI.qss", text));
    QVERIFY(text.contains("#123456"));
    // On failure the output string is cleared, not left with the earlier contents.
    QVERIFY(!ThemeProvider::fileContentsToString("absent.qss", text));
    QVERIFY(text.isEmpty());

    QPixmap pixmap;
    QVERIFY(ThemeProvider::renderImage(pixmap, "slider_thumb.png"));
    QCOMPARE(pixmap.size(), QSize(15, 12));
    // theme.ini is found but is not an image, so renderImage fails.
    QVERIFY(!ThemeProvider::renderImage(pixmap, "theme.ini"));

    ThemeProvider::setThemeFile(m_skin);
    QByteArray bytes;
    // With a skin active the two-argument read comes from the skin; the overload given an empty
    // theme path reads the built-in copy instead.
    QVERIFY(ThemeProvider::fileContentsToByteArray("theme.ini", bytes));
    QCOMPARE(bytes, SkinIni);
    QVERIFY(ThemeProvider::fileContentsToByteArray(QString(), "theme.ini", bytes));
    QVERIFY(bytes.contains("skin_name=Fixture"));
}

// A bitmap (the full-screen background, at every switch to full screen) is
// decoded once for its theme: again only after a theme switch, from the
// theme then active.
void tst_ThemeProvider::bitmapIsDecodedOncePerTheme()
{
    const QString other = m_dir.filePath("jpeg-thumb.zip");
    QVERIFY(ZipBuilder()
                .addFolder(FixtureFolder, {"slider_thumb.png"})
                .add("slider_thumb.png", EmbeddedPictures::progressiveJpeg(QSize(20, 10)))
                .write(other));
    // m_skin appears twice, so the third step returns to a theme whose picture was decoded before.
    const QList<QPair<QString, QSize>> themes = {{m_skin, QSize(15, 12)}, {other, QSize(20, 10)}, {m_skin, QSize(15, 12)}};
    QSet<qint64> decoded;
    for (const auto& [skin, size] : themes) {
        ThemeProvider::setThemeFile(skin);
        QCOMPARE(ThemeProvider::themeFile(), skin);
        QPixmap first;
        QVERIFY(ThemeProvider::renderImage(first, "slider_thumb.png"));
        QCOMPARE(first.size(), size);
        for (int round = 0; round < 2; ++round) {
            QPixmap again;
            QVERIFY(ThemeProvider::renderImage(again, "slider_thumb.png"));
            // Repeated renders within one theme share the first decode, which the equal cache key
            // shows.
            QCOMPARE(again.cacheKey(), first.cacheKey());
        }
        decoded.insert(first.cacheKey());
    }
    // Three distinct keys: returning to m_skin after a switch decodes its picture again.
    QCOMPARE(decoded.size(), themes.size());

    // Another built-in folder is another theme.
    ThemeProvider::setThemeFile(QString());
    QPixmap builtIn;
    QVERIFY(ThemeProvider::renderImage(builtIn, "slider_thumb.png"));
    QCOMPARE(builtIn.size(), QSize(15, 12));
    QTemporaryDir folder;
    for (const QString& name : QDir(FixtureFolder).entryList(QDir::Files))
        QVERIFY(QFile::copy(FixtureFolder + u'/' + name, folder.filePath(name)));
    // The copied picture is removed and written anew as a 20 by 10 progressive JPEG, so the two
    // built-in folders differ only in it.
    QFile::remove(folder.filePath("slider_thumb.png"));
    QFile thumb(folder.filePath("slider_thumb.png"));
    QVERIFY(thumb.open(QIODevice::WriteOnly));
    thumb.write(EmbeddedPictures::progressiveJpeg(QSize(20, 10)));
    thumb.close();
    // Pointing DefaultThemeFolder elsewhere counts as another theme without another setThemeFile
    // call; the next render decodes the new folder's picture.
    ThemeProvider::DefaultThemeFolder = folder.path();
    // Declared after the temporary folder, the guard restores the fixture folder before that
    // folder is deleted, however the test ends.
    const auto restore = qScopeGuard([] { ThemeProvider::DefaultThemeFolder = FixtureFolder; });
    QPixmap otherBuiltIn;
    QVERIFY(ThemeProvider::renderImage(otherBuiltIn, "slider_thumb.png"));
    QCOMPARE(otherBuiltIn.size(), QSize(20, 10));
}

// QTEST_MAIN builds the application object and runs each private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_ThemeProvider)
#include "tst_themeprovider.moc"
