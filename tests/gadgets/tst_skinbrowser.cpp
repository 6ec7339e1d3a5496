/*
 * Drives SkinBrowser over folders of skin zips that ZipBuilder builds from the test theme's files:
 * the built-in theme comes first, then the skins that pass, sorted by the names in their
 * theme.ini, and each refused skin's reason shows on screen, in tooltips and in the log.
 * SkinPreview holds the list; listedNames walks it, and the number, name and problem labels show
 * where the browser stands. addSkins lists a folder at once, while checkSkins reads, checks and
 * tries the skins in the background and emits skinsChecked when it is done. Those tests run
 * SkinTrial with small shell scripts held on release files, and point XDG_CACHE_HOME at a fresh
 * folder so that no verdict kept by an earlier test is found.
 */
#include "CatalogueTranslator.h"
#include "DialogsTheme.h"
#include "LogCapture.h"
#include "PaddedDrawings.h"
#include "ZipBuilder.h"

#include "dialogs/SkinBrowser.h"
#include "dialogs/SkinListCheck.h"
#include "dialogs/SkinPreview.h"
#include "theme/SkinFileCheck.h"
#include "theme/SkinSnapshot.h"
#include "theme/SkinTrial.h"
#include "theme/SkinVerdicts.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeResourceValidator.h"
#include "widgets/CustomPushButton.h"

#include "utilities/Zip/Unzipper.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/stat.h>

using namespace Corvane::Gadgets;

namespace {

// A complete skin made of the files of themeFolder, with its own display name.
bool writeSkin(const QString& zipPath, const QString& skinName, const QString& themeFolder = DialogsTheme::Folder,
               const QStringList& leftOut = {})
{
    // addFolder copies the theme's files but the names it is given: those left out, and theme.ini,
    // which is always written anew below.
    ZipBuilder zip;
    zip.addFolder(themeFolder, QStringList(leftOut) << QStringLiteral("theme.ini"));
    // A theme.ini in leftOut leaves the skin with none at all.
    if (!leftOut.contains(QStringLiteral("theme.ini")))
        zip.add(QStringLiteral("theme.ini"), "[General]\nskin_name=" + skinName.toUtf8() + "\n");
    return zip.write(zipPath);
}

// The bytes of the theme's SVG documents but those left out.
qint64 drawingsOfTheme(const QStringList& leftOut = {})
{
    // The padding in skinOverTheDrawingsBoundIsRefusedUnread is worked out from this sum, so that
    // a skin lands exactly at the bound or one byte over it.
    qint64 size = 0;
    const QDir theme(DialogsTheme::Folder);
    // Only files ending in .svg count, whether or not they hold an SVG document.
    for (const QFileInfo& file : theme.entryInfoList({QStringLiteral("*.svg")}, QDir::Files)) {
        if (!leftOut.contains(file.fileName()))
            size += file.size();
    }
    return size;
}

// The built-in theme is listed under its theme.ini's name, as a skin is.
const QString BuiltInName = QStringLiteral("Fixture");

// Shows every entry in turn to read its name, so calling this changes the shown skin.
QStringList listedNames(SkinBrowser& browser)
{
    QStringList names;
    SkinPreview* preview = browser.preview();
    for (int i = 0; i < preview->skinCount(); ++i) {
        preview->setSkin(i);
        names << preview->skinName();
    }
    // The preview is left on the built-in theme, whichever skin it showed before.
    preview->setSkin(0);
    return names;
}

// Marks every text it is asked for as translated.
class Marked : public QTranslator
{
public:
    // Every text gets "[x]" in front, so a test can tell which of the shown texts went through the
    // translator.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("[x]") + QString::fromUtf8(source);
    }
    // Reports that it holds translations, though it loads none.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_SkinBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Some tests activate another theme; each test starts again from the test theme.
    void init() { DialogsTheme::activate(); }

    void listsTheBuiltInThemeThenTheZipsByName()
    {
        QTemporaryDir folder;
        // b.zip and A.zip differ in case as well as in name: the order expected below follows the
        // display names, Alpha before Bravo.
        QVERIFY(writeSkin(folder.filePath("b.zip"), QStringLiteral("Bravo")));
        QVERIFY(writeSkin(folder.filePath("A.zip"), QStringLiteral("Alpha")));
        // A file that is no zip is not listed at all, neither offered nor refused.
        QFile text(folder.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a skin");
        text.close();

        SkinBrowser browser;
        // Before any folder is added there is no count to show, only the built-in theme's name.
        QVERIFY(browser.numberLabel()->text().isEmpty());
        QCOMPARE(browser.nameLabel()->text(), BuiltInName);
        browser.addSkins(folder.path());
        // The built-in theme counts as the first of three entries.
        QCOMPARE(browser.numberLabel()->text(), QStringLiteral("1/3"));
        QCOMPARE(listedNames(browser),
                 QStringList({BuiltInName, "Alpha", "Bravo"}));
        QVERIFY(browser.numberLabel()->toolTip().isEmpty());
        QVERIFY(browser.problemLabel()->isHidden());

        QSignalSpy changes(&browser, &SkinBrowser::skinChanged);
        browser.nextButton()->click();
        QCOMPARE(browser.numberLabel()->text(), QStringLiteral("2/3"));
        QCOMPARE(browser.nameLabel()->text(), QStringLiteral("Alpha"));
        // skin() gives the absolute path of the zip, not the name shown.
        QCOMPARE(browser.skin(), QFileInfo(folder.filePath("A.zip")).absoluteFilePath());
        QCOMPARE(changes.count(), 1);

        // Loading the folder again adds nothing.
        browser.addSkins(folder.path());
        // A zip already listed is not listed twice.
        QCOMPARE(browser.preview()->skinCount(), 3);
    }

    // A skin the theme engine would not apply is not offered; the browser
    // and the log say why.
    void refusedSkinIsNotOfferedAndSaysWhy_data()
    {
        QTest::addColumn<QString>("fileName");
        // Bytes that replace a member of the skin; for the row whose leftOut is "*", they are the
        // whole file.
        QTest::addColumn<QByteArray>("navigation");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QString>("reason");

        const QByteArray image = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
                                 "<rect id='background' width='10' height='10'/>"
                                 "<image width='10' height='10' xlink:href='../secret.png'/></svg>";
        // An empty navigation makes writeSkin leave out the file named by leftOut.
        QTest::newRow("file missing") << "partial.zip" << QByteArray() << QStringList{"window_frame.svg"}
                                      << "Required file window_frame.svg missing in %1";
        // The SVG links an image one folder above the skin.
        QTest::newRow("reference outside the skin")
            << "outside.zip" << image << QStringList()
            << "Required file navigation.svg in %1 refers to \"../secret.png\" outside the skin";
        // A style sheet: documents this large are refused for their size
        // together before they are read (skinOverTheDrawingsBound...).
        QTest::newRow("file over the size limit")
            << "huge.zip" << QByteArray(Corvane::Utilities::Zip::Unzipper::MaxMemberSize + 1, ' ')
            << QStringList{"userConfigurationAreaDialog.qss"}
            << "Required file userConfigurationAreaDialog.qss in %1 cannot be read: "
               "\"userConfigurationAreaDialog.qss\" is too large";
        // "*" tells the test to write the bytes as the file itself, which is no zip.
        QTest::newRow("not an archive") << "text.zip" << QByteArray("not a zip") << QStringList{"*"}
                                        << "Cannot open the skin %1: not a readable zip archive";
    }

    void refusedSkinIsNotOfferedAndSaysWhy()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, navigation);
        QFETCH(QStringList, leftOut);
        QFETCH(QString, reason);

        QTemporaryDir folder;
        // The tooltips and the log name the skin by this absolute path.
        const QString path = QFileInfo(folder.filePath(fileName)).absoluteFilePath();
        // A skin that passes sits beside the refused one, so the list holds two entries.
        QVERIFY(writeSkin(folder.filePath("complete.zip"), QStringLiteral("Complete")));
        if (leftOut == QStringList{"*"}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(navigation);
        } else if (navigation.isEmpty()) {
            QVERIFY(writeSkin(path, QStringLiteral("Refused"), DialogsTheme::Folder, leftOut));
        } else {
            // The member the row replaces: the file it leaves out, else the
            // drawing.
            const QString member = leftOut.value(0, QStringLiteral("navigation.svg"));
            QVERIFY(ZipBuilder().addFolder(DialogsTheme::Folder, {member}).add(member, navigation).write(path));
        }

        LogCapture log;
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // Only the built-in theme and Complete are listed.
        QCOMPARE(listedNames(browser).size(), 2);
        QVERIFY(!browser.skinExists(path));
        // Asking for the refused skin selects nothing.
        browser.setSkin(path);
        QVERIFY(browser.skin().isEmpty());
        const QString why = reason.arg(path);
        QVERIFY2(browser.numberLabel()->toolTip().contains(why), qPrintable(browser.numberLabel()->toolTip()));
        QVERIFY(browser.problemLabel()->toolTip().contains(why));
        // On screen, the skin named by its file in the skins folder.
        const QString shown = "Not offered: " + reason.arg(fileName);
        QVERIFY2(browser.problemLabel()->text().startsWith(shown), qPrintable(browser.problemLabel()->text()));
        QVERIFY(!browser.problemLabel()->isHidden());
        QVERIFY(log.contains(why));

        // Looking at the folder again names the skin once.
        browser.addSkins(folder.path());
        QVERIFY(browser.problemLabel()->text().startsWith(shown));
        // One line is one reason.
        QVERIFY(!browser.problemLabel()->text().contains(u'\n'));
    }

    // Each refused skin's reason is on screen, whole, below the skin's name,
    // and says it again in the language the user switches to.
    void refusedSkinsAreToldOnScreenInTheUsersLanguage()
    {
        QTemporaryDir folder;
        QVERIFY(writeSkin(folder.filePath("complete.zip"), QStringLiteral("Complete")));
        QVERIFY(writeSkin(folder.filePath("partial.zip"), QStringLiteral("Partial"), DialogsTheme::Folder,
                          {"window_frame.svg"}));
        // Every file of the theme, with dummy content, inside a folder Zipped/ and none at the
        // archive's top.
        ZipBuilder inFolder;
        for (const QString& name : QDir(DialogsTheme::Folder).entryList(QDir::Files))
            inFolder.add("Zipped/" + name, QByteArray("x"));
        // The reason says where the skin holds the missing file.
        QVERIFY(inFolder.write(folder.filePath("zipped.zip")));

        SkinBrowser browser;
        browser.addSkins(folder.path());
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        // Refused files are named in file name order.
        QCOMPARE(browser.preview()->rejectedSkinFiles(), (QStringList{"partial.zip", "zipped.zip"}));
        const QStringList lines = browser.problemLabel()->text().split(u'\n');
        // Each refused skin takes a line of its own.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), "Not offered: Required file window_frame.svg missing in partial.zip");
        QVERIFY2(lines.at(1).startsWith("Not offered: Required file ") && lines.at(1).contains("missing in zipped.zip: "
                                                                                           "the skin holds it in the "
                                                                                           "folder Zipped/"),
                 qPrintable(lines.at(1)));
        QLabel* label = browser.problemLabel();
        QVERIFY(label->isVisible());
        QScrollArea* area = browser.problemArea();
        // The problem area lies wholly within the browser.
        QVERIFY(browser.rect().contains(QRect(area->mapTo(&browser, QPoint(0, 0)), area->size())));
        // The label is as tall as its text needs at its width, so no line of the reasons is cut
        // off.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QString("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        QVERIFY(label->width() <= browser.width());

        CatalogueTranslator catalogue;
        // The German catalogue marks the texts it translates.
        QVERIFY(catalogue.addCatalogue(QStringLiteral("Gadgets_de_DE.ts")));
        QCoreApplication::installTranslator(&catalogue);
        const auto restore = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
        // The label is written again once the language change reaches the browser.
        QTRY_VERIFY(CatalogueTranslator::isMarked(browser.problemLabel()->text()));
        for (const QString& line : browser.problemLabel()->text().split(u'\n'))
            QVERIFY2(line.count(CatalogueTranslator::MARK_BEGIN) == 2, qPrintable(line));
    }

    void manyRefusedSkinsScrollInABoundedArea_data()
    {
        // One and three reasons fit without scrolling; thirty do not.
        QTest::addColumn<int>("refused");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("thirty") << 30;
    }

    // However many skins the folder refuses, their reasons take a few lines
    // of the browser's height, whole, and scroll where there are more: the
    // browser's least height is that of a browser with one refused skin at
    // most MIN_PROBLEM_LINES lines later.
    void manyRefusedSkinsScrollInABoundedArea()
    {
        QFETCH(int, refused);
        QTemporaryDir folder;
        for (int i = 0; i < refused; ++i) {
            // Two-digit names, broken-00 to broken-29, so their file name order is also their
            // numeric order.
            QFile broken(folder.filePath(QStringLiteral("broken-%1.zip").arg(i, 2, 10, QLatin1Char('0'))));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not an archive");
        }
        // A browser over an empty folder, refusing nothing, gives the height to compare against.
        QTemporaryDir clean;
        SkinBrowser none;
        none.addSkins(clean.path());
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // All the room it asks for.
        browser.resize(browser.sizeHint());
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QCOMPARE(browser.preview()->rejectedSkinFiles().size(), refused);

        QLabel* label = browser.problemLabel();
        QScrollArea* area = browser.problemArea();
        // Heights are checked in lines of the label's font.
        const int line = label->fontMetrics().lineSpacing();
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(area->isVisible());
        // However many reasons there are, the area is never taller than MAX_PROBLEM_LINES lines.
        QVERIFY(area->height() <= SkinBrowser::MAX_PROBLEM_LINES * line);
        // With fewer lines than that, the area is exactly as tall as the label, so nothing
        // scrolls.
        QCOMPARE(area->height(), qMin(label->height(), SkinBrowser::MAX_PROBLEM_LINES * line));
        // The scroll bar shows just when the label is taller than the viewport.
        QCOMPARE(area->verticalScrollBar()->isVisible(), label->height() > area->viewport()->height());
        QVERIFY(browser.rect().contains(QRect(area->mapTo(&browser, QPoint(0, 0)), area->size())));
        // Refused skins may add at most MIN_PROBLEM_LINES lines and one layout spacing to the
        // least height.
        QVERIFY2(browser.minimumSizeHint().height()
                     <= none.minimumSizeHint().height() + SkinBrowser::MIN_PROBLEM_LINES * line
                            + browser.layout()->spacing(),
                 qPrintable(QStringLiteral("%1 over %2").arg(browser.minimumSizeHint().height())
                                .arg(none.minimumSizeHint().height())));
        // Thirty reasons take more lines than the area holds.
        if (refused == 30) {
            QVERIFY(area->verticalScrollBar()->isVisible());
            // The last reason is reached by scrolling.
            area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            // The label's bottom row falls inside the viewport once the area is scrolled to its
            // end.
            const QPoint last = label->mapTo(area->viewport(), QPoint(0, label->height() - 1));
            QVERIFY(area->viewport()->rect().contains(last));
        }
    }

    // Drawings over the bound together are refused from the archive's
    // directory before any of them is read or drawn: the preview's own
    // drawing, no SVG document at all, is not found out. A skin at the
    // bound is listed.
    void skinOverTheDrawingsBoundIsRefusedUnread()
    {
        // The most bytes that a skin's SVG documents may hold together.
        constexpr qint64 Bound = SkinFileCheck::MAX_SKIN_SVG_BYTES;
        QTemporaryDir folder;
        const QString over = QFileInfo(folder.filePath("heavy.zip")).absoluteFilePath();
        const QString atBound = QFileInfo(folder.filePath("full.zip")).absoluteFilePath();
        const QByteArray noDocument = "<html/>";
        ZipBuilder heavy;
        // navigation.svg holds no SVG document; reading it would refuse the skin for another
        // reason, so the expected reason shows that the sizes refused it first.
        heavy.addFolder(DialogsTheme::Folder, {"navigation.svg"}).add("navigation.svg", noDocument);
        // Padding so the total comes to one byte over: for a bound of 1000, a theme with 300 other
        // SVG bytes and the 7-byte document, 694 bytes of padding, 1001 in all.
        PaddedDrawings::add(heavy, "page", 4, Bound + 1 - noDocument.size() - drawingsOfTheme({"navigation.svg"}));
        QVERIFY(heavy.write(over));
        ZipBuilder full;
        full.addFolder(DialogsTheme::Folder);
        // Padding so this skin holds exactly the bound.
        PaddedDrawings::add(full, "page", 4, Bound - drawingsOfTheme());
        QVERIFY(full.write(atBound));

        LogCapture log;
        SkinBrowser browser;
        browser.addSkins(folder.path());
        QVERIFY(!browser.skinExists(over));
        QVERIFY(browser.skinExists(atBound));
        const QString why = QString("The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes a skin's "
                                    "documents may hold together")
                                .arg(over)
                                .arg(Bound + 1)
                                .arg(Bound);
        // Only the heavy skin is refused, and only for its size.
        QCOMPARE(browser.preview()->rejectedSkins(), QStringList{why});
        // On screen the absolute path gives way to the file name.
        QCOMPARE(browser.problemLabel()->text(), "Not offered: " + QString(why).replace(over, "heavy.zip"));
        QVERIFY(log.contains(why));
    }

    void upperCaseExtensionCountsAsZip()
    {
        QTemporaryDir folder;
        // Upper-case file name and extension both.
        QVERIFY(writeSkin(folder.filePath("LOUD.ZIP"), QStringLiteral("Loud")));
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // Sorted after the built-in theme, which is always first.
        QCOMPARE(listedNames(browser).last(), QStringLiteral("Loud"));
    }

    void skinWithoutNameIsListedByItsFileName()
    {
        QTemporaryDir folder;
        ZipBuilder zip;
        // A theme.ini with its section but no skin_name.
        zip.addFolder(DialogsTheme::Folder, {QStringLiteral("theme.ini")}).add(QStringLiteral("theme.ini"), "[General]\n");
        QVERIFY(zip.write(folder.filePath("nameless.zip")));
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // With no name of its own, the skin is listed under its file name, extension and all.
        QCOMPARE(listedNames(browser).last(), QStringLiteral("nameless.zip"));
    }

    void folderWithoutSkinsLeavesTheArrowsIdle()
    {
        QTemporaryDir folder;
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // The built-in theme alone: entry one of one.
        QCOMPARE(browser.numberLabel()->text(), QStringLiteral("1/1"));
        QSignalSpy changes(&browser, &SkinBrowser::skinChanged);
        browser.nextButton()->click();
        browser.previousButton()->click();
        // With nothing else to go to, the arrows change nothing and send no signal.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(browser.numberLabel()->text(), QStringLiteral("1/1"));
    }

    void nextOnTheLastWrapsToTheBuiltInTheme()
    {
        QTemporaryDir folder;
        QVERIFY(writeSkin(folder.filePath("a.zip"), QStringLiteral("Alpha")));
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // From the built-in theme to Alpha, the last entry.
        browser.nextSkin();
        QSignalSpy changes(&browser, &SkinBrowser::skinChanged);
        browser.nextSkin();
        QCOMPARE(changes.count(), 1);
        // The built-in theme is sent as an empty path.
        QCOMPARE(changes.first().first().toString(), QString());
        QCOMPARE(browser.numberLabel()->text(), QStringLiteral("1/2"));
        // Back from the first entry wraps round to the last.
        browser.previousSkin();
        QCOMPARE(browser.nameLabel()->text(), QStringLiteral("Alpha"));
    }

    // The log names each skin as the list does, the built-in theme by its
    // own file's name rather than a translated "Default".
    void logNamesTheSkinsAsListed()
    {
        QTemporaryDir folder;
        QVERIFY(writeSkin(folder.filePath("a.zip"), QStringLiteral("Alpha")));
        SkinBrowser browser;
        browser.addSkins(folder.path());
        LogCapture log;
        for (int round = 0; round < 2; ++round) {
            // Each round goes to Alpha and back to the built-in theme, so two log lines a round.
            QTest::mouseClick(browser.nextButton(), Qt::LeftButton);
            QTest::mouseClick(browser.nextButton(), Qt::LeftButton);
        }
        const QStringList expected { QStringLiteral("Skin changed to: \"Alpha\""),
                                     QStringLiteral("Skin changed to: \"%1\"").arg(BuiltInName) };
        QStringList logged;
        for (const QString& line : log.lines())
            if (line.contains(QLatin1String("Skin changed to")))
                logged << line.mid(line.indexOf(QLatin1String("Skin changed to")));
        QCOMPARE(logged, expected + expected);
    }

    // A built-in theme that names itself nowhere is listed as the translated
    // "Default", and logged as "Default" in every language.
    void namelessBuiltInThemeIsLoggedUntranslated()
    {
        QTemporaryDir theme;
        // The test theme is copied, and each copy is made writable so theme.ini can be overwritten
        // below.
        for (const QString& file : QDir(DialogsTheme::Folder).entryList(QDir::Files)) {
            QVERIFY(QFile::copy(DialogsTheme::Folder + u'/' + file, theme.filePath(file)));
            QFile::setPermissions(theme.filePath(file), QFile::ReadOwner | QFile::WriteOwner);
        }
        QFile ini(theme.filePath(QStringLiteral("theme.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A theme.ini without skin_name: the built-in theme names itself nowhere.
        ini.write("[General]\n");
        ini.close();
        DialogsTheme::activate(theme.path());
        CatalogueTranslator catalogue;
        // This catalogue marks the built-in theme's name, "Default", when it translates it.
        QVERIFY(catalogue.addCatalogue(QStringLiteral("Platform_de_DE.ts")));
        QCoreApplication::installTranslator(&catalogue);
        const auto restore = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });

        QTemporaryDir folder;
        // The skin is built from the copy, so it matches the built-in theme in all but its name.
        QVERIFY(writeSkin(folder.filePath("a.zip"), QStringLiteral("Alpha"), theme.path()));
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // Shown translated on the list.
        QVERIFY(CatalogueTranslator::isMarked(browser.nameLabel()->text()));
        LogCapture log;
        QTest::mouseClick(browser.nextButton(), Qt::LeftButton);
        QTest::mouseClick(browser.nextButton(), Qt::LeftButton);
        QVERIFY(CatalogueTranslator::isMarked(browser.nameLabel()->text()));
        QStringList logged;
        for (const QString& line : log.lines())
            if (line.contains(QLatin1String("Skin changed to")))
                logged << line.mid(line.indexOf(QLatin1String("Skin changed to")));
        // Logged untranslated, though the name label shows it translated.
        QCOMPARE(logged, (QStringList{QStringLiteral("Skin changed to: \"Alpha\""),
                                      QStringLiteral("Skin changed to: \"Default\"")}));
    }

    void setSkinSelectsTheBuiltInTheme_data()
    {
        QTest::addColumn<QString>("folderName");
        // Both an empty path and the built-in theme's folder stand for the built-in theme.
        QTest::newRow("empty") << QString();
        QTest::newRow("built-in folder") << DialogsTheme::Folder;
    }

    void setSkinSelectsTheBuiltInTheme()
    {
        QFETCH(QString, folderName);
        QTemporaryDir folder;
        QVERIFY(writeSkin(folder.filePath("a.zip"), QStringLiteral("Alpha")));
        SkinBrowser browser;
        browser.addSkins(folder.path());
        // Alpha is shown first, so the switch back can be seen.
        browser.nextSkin();
        QVERIFY(!browser.skin().isEmpty());
        browser.setSkin(folderName);
        QVERIFY(browser.skin().isEmpty());
        QCOMPARE(browser.preview()->currentIndex(), 0);

        // An unknown path leaves the built-in theme chosen.
        browser.setSkin(QStringLiteral("/no/such/skin.zip"));
        QCOMPARE(browser.preview()->currentIndex(), 0);
    }

    void retranslationRenamesTheBuiltInEntry()
    {
        QTemporaryDir folder;
        QVERIFY(writeSkin(folder.filePath("a.zip"), QStringLiteral("Alpha")));
        SkinBrowser browser;
        browser.addSkins(folder.path());

        // Gives the built-in entry a name that a language change must replace.
        browser.preview()->setSkinName(0, QStringLiteral("Stale"));
        browser.nextSkin();
        QEvent languageChange(QEvent::LanguageChange);
        // The language change arrives while Alpha is shown; Alpha's own name stays.
        QCoreApplication::sendEvent(&browser, &languageChange);
        QCOMPARE(browser.nameLabel()->text(), QStringLiteral("Alpha"));

        browser.nextSkin();
        // The built-in entry's name was read again, so "Stale" is gone.
        QCOMPARE(browser.nameLabel()->text(), BuiltInName);
    }

    void builtInThemesAreListedWithTheirNames_data()
    {
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QStringList>("names");
        // Expected names: the built-in theme's, then the skin's.
        QTest::newRow("Configurator") << "CorvaneTheme" << "TalveraTheme" << QStringList{"Default", "Essential"};
        QTest::newRow("Sentrel") << "TalveraTheme" << "CorvaneTheme" << QStringList{"Essential", "Default"};
    }

    void builtInThemesAreListedWithTheirNames()
    {
        // One built-in theme as it is, the other as a skin zip, as installed;
        // each with a carousel picture added where it does not have one yet.
        QFETCH(QString, builtIn);
        QFETCH(QString, skin);
        QFETCH(QStringList, names);
        QTemporaryDir work;
        const QString theme = work.filePath(builtIn);
        QVERIFY(QDir().mkpath(theme));
        // Resource files are copied into a real folder, which is then activated as the built-in
        // theme.
        const QStringList files = QDir(":/" + builtIn).entryList(QDir::Files);
        for (const QString& name : files)
            QVERIFY(QFile::copy(":/" + builtIn + u'/' + name, theme + u'/' + name));
        // Both themes need the carousel picture to be listed.
        if (!files.contains(SkinPreview::SKIN_FILE_NAME))
            QVERIFY(QFile::copy(DialogsTheme::Folder + u'/' + SkinPreview::SKIN_FILE_NAME,
                                theme + u'/' + SkinPreview::SKIN_FILE_NAME));
        DialogsTheme::activate(theme);

        const QString skins = work.filePath("skins");
        QVERIFY(QDir().mkpath(skins));
        ZipBuilder zip;
        // The other theme, zipped as a skin.
        zip.addFolder(":/" + skin);
        if (!QFile::exists(":/" + skin + u'/' + SkinPreview::SKIN_FILE_NAME)) {
            QFile navigation(DialogsTheme::Folder + u'/' + SkinPreview::SKIN_FILE_NAME);
            QVERIFY(navigation.open(QIODevice::ReadOnly));
            zip.add(SkinPreview::SKIN_FILE_NAME, navigation.readAll());
        }
        QVERIFY(zip.write(skins + u'/' + skin + ".zip"));

        SkinBrowser browser;
        browser.addSkins(skins);
        // Both themes pass the checks; on failure the reasons are printed.
        QVERIFY2(browser.preview()->rejectedSkins().isEmpty(),
                 qPrintable(browser.preview()->rejectedSkins().join(u'\n')));
        QCOMPARE(listedNames(browser), names);
        QCOMPARE(browser.numberLabel()->text(), QStringLiteral("1/2"));
        // The arrows take their pictures from the activated theme.
        QVERIFY(!browser.previousButton()->icon().isNull());
    }
    // Skins are checked and tried in the background: the browser is back
    // in the event loop at once, each skin comes into the list when its
    // trial ends, and the skin asked for meanwhile is the one chosen (and
    // shown when it comes).
    void checkingInTheBackgroundHoldsNothingUp()
    {
        QTemporaryDir work;
        const QString skins = work.filePath("skins");
        QVERIFY(QDir().mkpath(skins));
        QVERIFY(writeSkin(skins + "/A.zip", QStringLiteral("Alpha")));
        QVERIFY(writeSkin(skins + "/B.zip", QStringLiteral("Bravo")));
        // A fresh cache folder, so no verdict kept by an earlier test is found.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
        const QString release = work.filePath("release");
        // Each trial reads its input to the end, waits for the release file, named by $0, and then
        // reports that it drew.
        SkinTrial::enable(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("cat >/dev/null; while [ ! -e \"$0\" ]; do sleep 0.01; done; echo drawn 1"),
                           release});
        const auto restore = qScopeGuard([] { SkinTrial::disable(); });

        // Trials of earlier tests count too, so counts are taken from here.
        const int started = SkinTrial::startedCount();
        // The first opening runs the trials; the second must find their verdicts kept and run
        // none.
        for (int opening = 0; opening < 2; ++opening) {
            SkinBrowser browser;
            QSignalSpy checked(&browser, &SkinBrowser::skinsChecked);
            browser.checkSkins({skins});
            // Asked for while the list is still being checked, the skin is chosen at once.
            browser.setSkin(skins + "/B.zip");
            QCOMPARE(browser.skin(), skins + "/B.zip");
            if (opening == 0) {
                // Both files read and checked, both trials held.
                QTRY_COMPARE(SkinTrial::startedCount(), started + 2);
                QVERIFY(browser.isChecking());
                // Meanwhile only the built-in theme is listed.
                QCOMPARE(browser.preview()->skinCount(), 1);
                // While checking, more follows the count on the label.
                QVERIFY(browser.numberLabel()->text().startsWith(QStringLiteral("1/1 ")));
                QCOMPARE(checked.count(), 0);
                // Creating the file lets both waiting trials finish.
                QFile(release).open(QIODevice::WriteOnly);
            }
            QVERIFY(checked.wait(20000));
            QCOMPARE(checked.count(), 1);
            QVERIFY(!browser.isChecking());
            // Built-in theme, Alpha and Bravo.
            QCOMPARE(browser.preview()->skinCount(), 3);
            // The skin asked for while checking is the one chosen once it comes in.
            QCOMPARE(browser.skin(), skins + "/B.zip");
            QCOMPARE(browser.nameLabel()->text(), QStringLiteral("Bravo"));
            // The count follows wherever Bravo landed in the list.
            QCOMPARE(browser.numberLabel()->text(), QStringLiteral("%1/3").arg(browser.preview()->currentIndex() + 1));
        }
        // The second opening found both verdicts kept.
        QCOMPARE(SkinTrial::startedCount(), started + 2);
    }

    // New skins are listed by their file names, whatever order their trials
    // end in, and the skin shown stays shown as others come in before it;
    // the next opening, with every verdict kept, lists them the same.
    void newSkinsAreListedByNameWhateverOrderTheirTrialsEnd()
    {
        QTemporaryDir work;
        const QString skins = work.filePath("skins");
        QVERIFY(QDir().mkpath(skins));
        const QStringList files = {"A.zip", "B.zip", "C.zip"};
        const QStringList names = {"Alpha", "Bravo", "Charlie"};
        for (int i = 0; i < files.size(); ++i)
            QVERIFY(writeSkin(skins + u'/' + files.at(i), names.at(i)));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
        // Each trial ends once the test releases its skin.
        const QString release = work.filePath("release-");
        SkinTrial::enable(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("cat >/dev/null; while [ ! -e \"$0$(basename \"$1\")\" ]; do sleep 0.01; "
                                          "done; echo drawn 1"),
                           release});
        // Held to set bounds, the built-in skin is not drawn first.
        SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
        const auto restore = qScopeGuard([] {
            SkinTrial::disable();
            SkinTrial::clearBounds();
        });
        // Creating the file ends the trial of that skin alone.
        const auto releaseSkin = [&release](const QString& file) { QFile(release + file).open(QIODevice::WriteOnly); };

        for (int opening = 0; opening < 2; ++opening) {
            SkinBrowser browser;
            QSignalSpy checked(&browser, &SkinBrowser::skinsChecked);
            browser.checkSkins({skins});
            if (opening == 0) {
                // B first: its skin is listed before A's, whose trial is still held.
                releaseSkin("B.zip");
                QTRY_COMPARE(browser.preview()->skinCount(), 2);
                // The click shows Bravo, listed second.
                browser.nextButton()->click();
                QCOMPARE(browser.nameLabel()->text(), QStringLiteral("Bravo"));
                // Charlie comes in after Bravo; Bravo stays shown.
                releaseSkin("C.zip");
                QTRY_COMPARE(browser.preview()->skinCount(), 3);
                // Alpha comes in last but is listed before Bravo; the shown skin must not change.
                releaseSkin("A.zip");
            }
            // skinsChecked may already have come during the waits above.
            QVERIFY(checked.count() == 1 || checked.wait(20000));
            if (opening == 0) {
                QCOMPARE(browser.skin(), skins + "/B.zip");
                // Bravo is the third of four: built-in theme, Alpha, Bravo, Charlie.
                QCOMPARE(browser.numberLabel()->text(), QStringLiteral("3/4"));
            }
            // Sorted by name whatever order the trials ended in; the second opening, served by
            // kept verdicts, lists them the same.
            QCOMPARE(listedNames(browser), QStringList({BuiltInName}) + names);
        }
    }

    // A language switch says again why each of 30 refused skins is not
    // offered, in the new language, without reading, checking or trying any
    // of them on the GUI thread.
    void languageSwitchChecksNothingOnTheGuiThread()
    {
        QTemporaryDir work;
        const QString skins = work.filePath("skins");
        QVERIFY(QDir().mkpath(skins));
        for (int i = 0; i < 30; ++i) {
            // Thirty files that are no archives.
            QFile broken(skins + QStringLiteral("/broken-%1.zip").arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not an archive") > 0);
        }
        qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
        // A trial that would fail; with the checks done, none may start again.
        SkinTrial::enable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 1")});
        const auto restore = qScopeGuard([] { SkinTrial::disable(); });

        SkinBrowser browser;
        QSignalSpy checked(&browser, &SkinBrowser::skinsChecked);
        browser.checkSkins({skins});
        QVERIFY(checked.wait(20000));
        QCOMPARE(browser.preview()->rejectedSkinPaths().size(), 30);
        // The counts on the GUI thread once the checking has ended.
        const int reads = SkinSnapshot::readsInThisThread();
        const int checks = ThemeResourceValidator::checksInThisThread();
        const int trials = SkinTrial::startedCount();

        // Installing a translator makes the application send a language change to every widget.
        Marked marked;
        QVERIFY(QCoreApplication::installTranslator(&marked));
        const auto uninstall = qScopeGuard([&marked] { QCoreApplication::removeTranslator(&marked); });
        // All thirty reasons are written again, the lead and the reason both marked.
        QTRY_COMPARE(browser.problemLabel()->text().count(QStringLiteral("[x]Not offered: [x]Cannot open the skin")),
                     30);
        // Nothing was read, checked or tried again to write them.
        QCOMPARE(SkinSnapshot::readsInThisThread(), reads);
        QCOMPARE(ThemeResourceValidator::checksInThisThread(), checks);
        QCOMPARE(SkinTrial::startedCount(), trials);
    }

    // Closing never waits for the check of a file: the reading thread, held
    // here where it looks up the verdicts (a pipe nobody writes to), is left
    // to end alone once let go, and what it finds is dropped.
    void destroyingTheBrowserNeverWaitsForACheck()
    {
        QTemporaryDir work;
        const QString skins = work.filePath("skins");
        QVERIFY(QDir().mkpath(skins));
        QVERIFY(writeSkin(skins + "/A.zip", QStringLiteral("Alpha")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
        const QString verdicts = SkinVerdicts::defaultFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(verdicts).absolutePath()));
        // A named pipe at the verdicts' path: opening it to read blocks until something opens it
        // to write.
        QCOMPARE(::mkfifo(QFile::encodeName(verdicts).constData(), 0600), 0);
        SkinTrial::enable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 1")});
        const auto restore = qScopeGuard([] { SkinTrial::disable(); });

        // The test lets the thread go once the browser is gone; should
        // closing wait for it after all, it is let go at last, and the test
        // fails instead of hanging.
        std::mutex mutex;
        std::condition_variable wake;
        bool closed = false;
        std::atomic<bool> letGoFirst{false};
        // Waits until the browser is gone, or 10 seconds, then opens the pipe to write, which lets
        // the reading thread go on.
        std::thread letGo([&] {
            std::unique_lock lock(mutex);
            // The wait timed out: the browser's destruction was still waiting.
            if (!wake.wait_for(lock, std::chrono::seconds(10), [&closed] { return closed; }))
                letGoFirst = true;
            lock.unlock();
            QFile pipe(verdicts);
            pipe.open(QIODevice::WriteOnly);
        });
        const int read = SkinListCheck::readCount();
        auto browser = std::make_unique<SkinBrowser>();
        browser->checkSkins({skins});
        // The reading thread has reached its file and is now held at the pipe.
        QTRY_COMPARE(SkinListCheck::readCount(), read + 1);
        // Destroying the browser must return while the thread is held.
        browser.reset();
        // Read before closed is set, so only a destruction that waited out the 10 seconds shows
        // here.
        const bool waited = letGoFirst;
        {
            const std::lock_guard lock(mutex);
            closed = true;
        }
        wake.notify_all();
        // The thread has opened the pipe to write, so the reading thread can run on and end.
        letGo.join();
        QVERIFY(!waited);
        // Whatever the thread sent before ending is delivered now and must find no browser to use
        // it.
        QCoreApplication::processEvents();
    }

    // The dialog checks the user's folder and then the system's in the
    // background: a file name found in the user's folder is taken from there
    // alone, accepted or refused, and the system's copy is never read.
    void backgroundCheckTakesAFileNameFromTheFirstFolder()
    {
        QTemporaryDir user;
        QTemporaryDir system;
        // Shared.zip is in both folders, with a different name in each.
        QVERIFY(writeSkin(user.filePath("Shared.zip"), QStringLiteral("Mine")));
        QVERIFY(writeSkin(user.filePath("only-mine.zip"), QStringLiteral("Only mine")));
        // The user's Broken.zip is no archive; the system's is whole.
        QFile broken(user.filePath("Broken.zip"));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not an archive") > 0);
        broken.close();
        QVERIFY(writeSkin(system.filePath("Shared.zip"), QStringLiteral("Theirs")));
        QVERIFY(writeSkin(system.filePath("Broken.zip"), QStringLiteral("Whole")));
        QVERIFY(writeSkin(system.filePath("also.zip"), QStringLiteral("Also")));

        // The second opening, with the verdicts kept, must give the same list.
        for (int opening = 0; opening < 2; ++opening) {
            SkinBrowser browser;
            QSignalSpy checked(&browser, &SkinBrowser::skinsChecked);
            browser.checkSkins({user.path(), system.path()});
            QVERIFY(checked.wait(20000));
            QStringList listed;
            SkinPreview* preview = browser.preview();
            // From 1: the built-in theme is left out.
            for (int i = 1; i < preview->skinCount(); ++i) {
                preview->setSkin(i);
                // Name and path show which folder each skin came from.
                listed << preview->skinName() + " " + preview->skinFolderName();
            }
            listed.sort();
            // Shared.zip is taken from the user's folder alone, and the system's whole Broken.zip
            // is not offered, since the user's broken copy stood for that name.
            QCOMPARE(listed, (QStringList{"Also " + QDir(system.path()).absoluteFilePath("also.zip"),
                                          "Mine " + QDir(user.path()).absoluteFilePath("Shared.zip"),
                                          "Only mine " + QDir(user.path()).absoluteFilePath("only-mine.zip")}));
            // Only the user's Broken.zip is refused; the system's is never read.
            QCOMPARE(preview->rejectedSkinPaths(), QStringList{QDir(user.path()).absoluteFilePath("Broken.zip")});
        }
    }

    // A skin whose trial ends badly is not offered, and says why.
    void skinRefusedByItsTrialSaysWhy_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("reason");
        // The trial exits with a failure, well within its bound.
        QTest::newRow("trial fails") << "cat >/dev/null; exit 3" << qint64(60000)
                                     << "Not offered: The skin Slow.zip could not be drawn";
        // The trial never ends, and the bound of 1000 milliseconds stops it; the reason gives it
        // in seconds.
        QTest::newRow("trial takes too long") << "cat >/dev/null; while :; do :; done" << qint64(1000)
                                              << "Not offered: The skin Slow.zip takes longer than 1 seconds of "
                                                 "processor time to draw, the bound on this computer for a skin of "
                                                 "its size";
    }

    void skinRefusedByItsTrialSaysWhy()
    {
        QFETCH(QString, script);
        QFETCH(qint64, milliseconds);
        QFETCH(QString, reason);
        QTemporaryDir work;
        QVERIFY(QDir().mkpath(work.filePath("skins")));
        QVERIFY(writeSkin(work.filePath("skins/Slow.zip"), QStringLiteral("Slow")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
        SkinTrial::enable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        // The row's processor-time bound for this test alone.
        SkinTrial::setBounds({milliseconds, 300 * 1024});
        const auto restore = qScopeGuard([] {
            SkinTrial::disable();
            // Back to the default bounds for the tests after this one.
            SkinTrial::setBounds(SkinTrialWatch::defaultBounds());
        });

        SkinBrowser browser;
        QSignalSpy checked(&browser, &SkinBrowser::skinsChecked);
        browser.checkSkins({work.filePath("skins")});
        QVERIFY(checked.wait(20000));
        // Only the built-in theme is listed.
        QCOMPARE(browser.preview()->skinCount(), 1);
        // The whole reason, naming the skin by its file name.
        QCOMPARE(browser.problemLabel()->text(), reason);
    }
};

QTEST_MAIN(tst_SkinBrowser)
#include "tst_skinbrowser.moc"
