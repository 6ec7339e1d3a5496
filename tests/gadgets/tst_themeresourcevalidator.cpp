/*
 * Exercises ThemeResourceValidator::containsAllResources by building a skin archive for each case
 * with ZipBuilder, calling the validator and comparing its verdict and the exact wording of its
 * error. Required files are the names found in a reference folder: either the fixture theme in the
 * resources or a temporary folder of empty files, one per document. Most slots are driven by a
 * _data slot whose rows QTest runs one at a time. Each row writes its zip into the shared m_dir,
 * often under the same name as the row before. The last slot checks that
 * SkinFileCheck::limitDecodedPictures sets QImageReader's process-wide allocation limit, and it
 * restores that limit afterwards.
 */
#include "theme/ThemeResourceValidator.h"

#include "CatalogueTranslator.h"
#include "EmbeddedPictures.h"
#include "LogCapture.h"
#include "PaddedDrawings.h"
#include "ReferencedDrawings.h"
#include "ZipBuilder.h"

#include "theme/PictureStructure.h"
#include "theme/SkinFileCheck.h"
#include "utilities/Zip/Unzipper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using Corvane::Gadgets::SkinFileCheck;
using Corvane::Gadgets::ThemeResourceValidator;

namespace {

using Members = QList<QPair<QString, QByteArray>>;

// It declares the xlink namespace so that the rows' xlink:href attributes are read as namespaced,
// and gives every document a fixed size of 100 by 80. The "not well-formed" row appends a bare
// <rect> to it with no closing tags.
const QByteArray SvgHead = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                           "width='100' height='80'>";

QByteArray svg(const QByteArray& body)
{
    // Body and closing tag are simply concatenated, so a body that is itself malformed yields a
    // malformed document, which some rows rely on.
    return SvgHead + body + "</svg>";
}

// A path that cannot be opened gives an empty byte array instead of failing. A missing fixture
// therefore shows up later as a wrong size or an unexpected refusal.
QByteArray fixture(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// For example, mediaType "image/png" and a PNG's bytes give "data:image/png;base64," followed by
// the base64 text. The rows rely on the validator accepting such URIs and checking what they
// carry.
QByteArray dataUri(const QByteArray& mediaType, const QByteArray& contents)
{
    return "data:" + mediaType + ";base64," + contents.toBase64();
}

} // namespace

// Each slot builds its own zip and reference folder. The only state the slots share is m_dir, so
// the rows do not depend on one another's results.
class tst_ThemeResourceValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs every slot in declaration order. Each *_data slot fills the table that the slot
    // of the same name without the suffix then fetches row by row.
    void containsAllResources_data();
    void containsAllResources();
    void skinZippedFromItsFolderSaysSo();
    void archiveThatCannotBeOpenedSaysWhy_data();
    void archiveThatCannotBeOpenedSaysWhy();
    void reasonsComeFromTheCatalogues();
    void everyRequiredFileIsReadAndChecked_data();
    void everyRequiredFileIsReadAndChecked();
    void drawingsAreBoundTogether_data();
    void drawingsAreBoundTogether();
    void drawingsAreWeighedBeforeAnyIsRead();
    void understatedSizeMakesTheDocumentUnreadable();
    void picturesOfAllDocumentsAreBoundTogether_data();
    void picturesOfAllDocumentsAreBoundTogether();
    void picturesOfMuchTextAreSaidToBe();
    void drawingOfAllDocumentsIsBoundTogether_data();
    void drawingOfAllDocumentsIsBoundTogether();
    void skinOfPicturesThatUnderstateTheirDecodingIsRefused_data();
    void skinOfPicturesThatUnderstateTheirDecodingIsRefused();
    void decodingIsLimitedInTheWholeProcess_data();
    void decodingIsLimitedInTheWholeProcess();

private:
    // A skin of the documents, each a required file, named in order.
    bool writeSkinOfDocuments(const QList<QByteArray>& documents, QTemporaryDir& reference, const QString& zipPath);
    // One temporary folder lives as long as the object and holds every zip written. A row reusing
    // a name such as "checked.zip" overwrites the previous row's archive.
    QTemporaryDir m_dir;
};

// Returns false as soon as a reference file cannot be created, before the zip is written, so a
// caller's QVERIFY fails without calling the validator.
bool tst_ThemeResourceValidator::writeSkinOfDocuments(const QList<QByteArray>& documents, QTemporaryDir& reference,
                                                      const QString& zipPath)
{
    ZipBuilder zip;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        // The index is padded to two digits, so 7 becomes "page07.svg" and the names sort in
        // document order up to page99. An index of 100 or more gets three digits.
        const QString name = QString("page%1.svg").arg(i, 2, 10, QChar('0'));
        // Opening for writing only creates an empty file. The reference contributes a name to
        // require, and the document's contents go only into the zip.
        QFile file(reference.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        zip.add(name, documents.at(i));
    }
    return zip.write(zipPath);
}

// Rows describe a variant of the fixture theme: names left out of it, names added with placeholder
// contents, the file expected to be reported missing, and the folder the refusal should point to.
void tst_ThemeResourceValidator::containsAllResources_data()
{
    QTest::addColumn<QString>("zipName");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("folder"); // where the skin holds the missing file instead

    // An empty missing column means the skin must be accepted and the error left as it was.
    QTest::newRow("complete") << "complete.zip" << QStringList() << QStringList() << QString() << QString();
    QTest::newRow("extra files") << "extra.zip" << QStringList() << QStringList{"notes.txt"} << QString() << QString();
    QTest::newRow("no slider thumb") << "partial.zip" << QStringList{"slider_thumb.png"} << QStringList()
                                     << "slider_thumb.png" << QString();
    // light.svg exists only as sub/light.svg, so the refusal names it missing and adds the hint
    // that the skin keeps it in the folder "sub/".
    QTest::newRow("file in a subfolder") << "nested.zip" << QStringList{"light.svg"} << QStringList{"sub/light.svg"}
                                         << "light.svg" << "sub/";
    // Names match case-sensitively: LIGHT.svg does not stand in for light.svg, and no folder hint
    // is given because no folder holds the exact name.
    QTest::newRow("name in other case") << "case.zip" << QStringList{"light.svg"} << QStringList{"LIGHT.svg"}
                                        << "light.svg" << QString();
    // sub/twilight.svg ends in the letters of light.svg but its last path part is not that name.
    // The expected message has no folder hint, so only a whole file name inside a folder triggers
    // one.
    QTest::newRow("name ending like it") << "like.zip" << QStringList{"light.svg"} << QStringList{"sub/twilight.svg"}
                                         << "light.svg" << QString();
}

void tst_ThemeResourceValidator::containsAllResources()
{
    QFETCH(QString, zipName);
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, added);
    QFETCH(QString, missing);
    QFETCH(QString, folder);

    const QString zipPath = m_dir.filePath(zipName);
    ZipBuilder zip;
    // The fixture folder is copied to the top of the zip, minus the names listed, before the added
    // names go in.
    zip.addFolder(":/FixtureTheme", leftOut);
    for (const QString& name : added)
        zip.add(name, "x");
    QVERIFY(zip.write(zipPath));

    // Seeding the error shows that the validator appends its message to what the string held and,
    // on success, leaves it untouched.
    QString error = "before. ";
    const bool complete = ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error);
    QCOMPARE(complete, missing.isEmpty());
    // For the "no slider thumb" row this expects "Required file slider_thumb.png missing in "
    // followed by the zip's path.
    QString expected = missing.isEmpty() ? QString() : QString("Required file %1 missing in %2").arg(missing, zipPath);
    if (!folder.isEmpty())
        expected += QString(": the skin holds it in the folder %1, but a skin's files must lie at the top of the zip "
                            "file (zip the files, not their folder)")
                        .arg(folder);
    QCOMPARE(error, "before. " + expected);
    // A null error pointer must give the same verdict, so the check cannot depend on having
    // somewhere to write the message.
    QCOMPARE(ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, nullptr), complete);
}

// A skin zipped from its folder, as file managers zip a folder: every file
// lies in it, and the refusal says so, at the first file of the theme.
void tst_ThemeResourceValidator::skinZippedFromItsFolderSaysSo()
{
    const QString zipPath = m_dir.filePath("zipped-folder.zip");
    ZipBuilder zip;
    // Every fixture file goes under "MySkin/", the way an archive made from the folder itself
    // looks, so nothing lies at the top of the zip.
    for (const QString& name : QDir(":/FixtureTheme").entryList(QDir::Files, QDir::Name))
        zip.add("MySkin/" + name, fixture(":/FixtureTheme/" + name));
    QVERIFY(zip.write(zipPath));

    QString error;
    QVERIFY(!ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error));
    // The expected name is computed with the same name-sorted listing, so the comparison follows
    // the fixture's contents instead of fixing one file name.
    const QString first = QDir(":/FixtureTheme").entryList(QDir::Files, QDir::Name).first();
    QCOMPARE(error, QString("Required file %1 missing in %2: the skin holds it in the folder MySkin/, but a skin's "
                            "files must lie at the top of the zip file (zip the files, not their folder)")
                        .arg(first, zipPath));
}

// An archive that cannot be opened is not blamed on its first file.
void tst_ThemeResourceValidator::archiveThatCannotBeOpenedSaysWhy_data()
{
    // The reason column is the text expected after "Cannot open the skin <path>: ". The archive
    // reader's own wording, where there is one, appears in parentheses.
    QTest::addColumn<QString>("zipName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<QString>("reason");

    // Empty contents mean the body writes no file at all, so the path does not exist.
    QTest::newRow("no file") << "absent.zip" << QByteArray() << false << "no such file";
    QTest::newRow("text file") << "text.zip" << QByteArray("plain text, not an archive") << false
                               << "not a readable zip archive (Not a zip archive)";
    // The explicit length of 8 is needed because the bytes contain zeros, at which a plain C
    // string would end. The row shows that an archive cut short is reported like any other
    // unreadable file.
    QTest::newRow("truncated archive") << "cut.zip" << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << false
                                       << "not a readable zip archive (Not a zip archive)";
    // A directory created at the zip's path must be refused as not a regular file, not as an
    // unreadable archive.
    QTest::newRow("folder") << "folder.zip" << QByteArray() << true << "not a regular file";
}

void tst_ThemeResourceValidator::archiveThatCannotBeOpenedSaysWhy()
{
    QFETCH(QString, zipName);
    QFETCH(QByteArray, contents);
    QFETCH(bool, isFolder);
    QFETCH(QString, reason);

    const QString zipPath = m_dir.filePath(zipName);
    if (isFolder) {
        QVERIFY(QDir(m_dir.path()).mkpath(zipName));
    } else if (!contents.isEmpty()) {
        QFile file(zipPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QString error;
    QVERIFY(!ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error));
    // For example, the text row expects the whole message to read "Cannot open the skin <path>:
    // not a readable zip archive (Not a zip archive)".
    QCOMPARE(error, QString("Cannot open the skin %1: %2").arg(zipPath, reason));
    // light.svg is one of the fixture theme's files, so its absence from the message shows the
    // failure is reported for the archive, not as a missing member.
    QVERIFY(!error.contains("light.svg"));
}

// The reason and the archive reader's part of it are translated.
void tst_ThemeResourceValidator::reasonsComeFromTheCatalogues()
{
    CatalogueTranslator catalogues;
    QVERIFY(catalogues.addCatalogue(QStringLiteral("Gadgets_de_DE.ts")));
    QVERIFY(catalogues.addCatalogue(QStringLiteral("Platform_de_DE.ts")));
    // The translator is installed process-wide for just the one call. It is removed before the
    // comparison so that the other slots see untranslated text, and before the stack object
    // holding it goes out of scope.
    QCoreApplication::installTranslator(&catalogues);
    const QString zipPath = m_dir.filePath("absent.zip");
    QString error;
    QVERIFY(!ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error));
    QCoreApplication::removeTranslator(&catalogues);
    const auto marked = [](const QString& text) {
        return CatalogueTranslator::MARK_BEGIN + text + CatalogueTranslator::MARK_END;
    };
    // Both the sentence and the inner reason are marked, which shows the reason is translated on
    // its own before being placed into the translated sentence. The outer marks enclose the
    // filled-in sentence because the template is marked before arg replaces its place-holders.
    QCOMPARE(error, marked("Cannot open the skin %1: %2").arg(zipPath, marked("no such file")));
}

// Present is not enough: a required file must read within the archive
// reader's limits and hold what a skin may hold. Documents may refer only to
// themselves or to data they carry.
void tst_ThemeResourceValidator::everyRequiredFileIsReadAndChecked_data()
{
    // The member column names the required file to be replaced. The contents column holds its new
    // bytes, and the problem column holds the text expected after "Required file <member> in <zip>
    // ", or is empty when the skin must be accepted.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("problem");

    const QByteArray png = fixture(":/FixtureTheme/swatch.png");
    // An image pointing at an absolute path outside the archive. Several rows reuse it, directly
    // or wrapped in another document.
    const QByteArray external = svg("<image xlink:href='/etc/hostname' width='10' height='10'/>");

    // A reference to an id within the same document is allowed.
    QTest::newRow("own reference") << "light.svg"
                                   << svg("<rect id='r' width='5' height='5'/><use xlink:href='#r'/>") << QString();
    // A PNG carried inline as a data URI is allowed, since it refers to nothing outside the
    // document.
    QTest::newRow("embedded bitmap") << "light.svg"
                                     << svg("<image xlink:href='" + dataUri("image/png", png)
                                            + "' width='10' height='10'/>")
                                     << QString();
    // Both urls are accepted: one to a skin file through the __theme_ prefix, one to an
    // application resource.
    QTest::newRow("theme and resource urls")
        << "mainUI.qss"
        << QByteArray("QSlider::handle { image: url(__theme_slider_thumb.png); }\n"
                      "QPushButton { image: url(\":/Images/titlebar_close.png\"); }")
        << QString();

    // Each file unpacks to no more than the bound of its kind, a style
    // sheet and theme.ini to far less than a document or a bitmap: at the
    // bound and one byte over; a style sheet of 33 MB, once accepted, which
    // Qt kept parsed in 1.2 GB for the whole run.
    const auto tooLarge = [](const QString& name, qint64 size, qint64 bound) {
        return QString("cannot be read: \"%1\" is too large (%2 bytes, at most %3 are read)")
            .arg(name)
            .arg(size)
            .arg(bound);
    };
    // Each kind of file has its own bound, and every size row is built from these constants, so
    // the rows follow the constants if they change.
    constexpr qint64 StyleSheetBound = SkinFileCheck::MAX_STYLE_SHEET_BYTES;
    constexpr qint64 SettingsBound = SkinFileCheck::MAX_SETTINGS_BYTES;
    constexpr qint64 BitmapBound = SkinFileCheck::MAX_BITMAP_BYTES;
    // A style sheet of exactly the bound is accepted. The same sheet with one more byte is
    // refused, naming both sizes.
    QTest::newRow("style sheet at the bound") << "mainUI.qss" << QByteArray(StyleSheetBound, ' ') << QString();
    QTest::newRow("style sheet one byte over") << "mainUI.qss" << QByteArray(StyleSheetBound + 1, ' ')
                                               << tooLarge("mainUI.qss", StyleSheetBound + 1, StyleSheetBound);
    QTest::newRow("style sheet of 33 MB") << "mainUI.qss" << QByteArray(33000000, ' ')
                                          << tooLarge("mainUI.qss", 33000000, StyleSheetBound);
    QTest::newRow("theme.ini at the bound") << "theme.ini" << QByteArray(SettingsBound, '\n') << QString();
    QTest::newRow("theme.ini one byte over") << "theme.ini" << QByteArray(SettingsBound + 1, '\n')
                                             << tooLarge("theme.ini", SettingsBound + 1, SettingsBound);
    // The bytes are all zero and never form a picture. The refusal comes from the size alone,
    // before any decoding.
    QTest::newRow("bitmap one byte over") << "slider_thumb.png" << QByteArray(BitmapBound + 1, '\0')
                                          << tooLarge("slider_thumb.png", BitmapBound + 1, BitmapBound);
    // What drawing a document goes through, its references followed, at
    // the bound and one step over: a <use> of a group draws all of it
    // again, a picture drawn through uses is drawn each time.
    constexpr qint64 ElementBound = SkinFileCheck::MAX_DRAWN_ELEMENTS;
    constexpr qint64 PictureBound = SkinFileCheck::MAX_DRAWN_PICTURES;
    const auto tooManyElements = [](qint64 elements) {
        return QString("would draw %1 elements with its references followed, more than the %2 elements a document "
                       "may draw")
            .arg(elements)
            .arg(SkinFileCheck::MAX_DRAWN_ELEMENTS);
    };
    const auto tooManyPictures = [](qint64 pictures) {
        return QString("would draw %1 pictures with its references followed, more than the %2 pictures a document "
                       "may draw")
            .arg(pictures)
            .arg(SkinFileCheck::MAX_DRAWN_PICTURES);
    };
    // The document element, the group's definitions and its uses: 12 + 11
    // elements a use; the rest in empty groups.
    const int groupUses = int((ElementBound - 12) / 11);
    // The padding is whatever the uses do not cover, so the document counts exactly the requested
    // number of elements: one more than the bound adds a single <g/>.
    const auto groupsDrawn = [groupUses](qint64 elements) {
        return ReferencedDrawings::document(ReferencedDrawings::groupUses(groupUses)
                                            + QByteArray("<g/>").repeated(elements - 12 - 11 * groupUses));
    };
    const QByteArray sixteen = EmbeddedPictures::png(QSize(16, 16));
    QTest::newRow("elements drawn at the bound") << "light.svg" << groupsDrawn(ElementBound) << QString();
    QTest::newRow("elements drawn, one more") << "light.svg" << groupsDrawn(ElementBound + 1)
                                              << tooManyElements(ElementBound + 1);
    // A picture drawn through n uses counts n + 1 times, so PictureBound - 1 uses draw exactly
    // PictureBound pictures, and PictureBound uses draw one more.
    QTest::newRow("pictures drawn at the bound")
        << "light.svg" << ReferencedDrawings::document(ReferencedDrawings::pictureUses(sixteen, int(PictureBound) - 1))
        << QString();
    QTest::newRow("pictures drawn, one more")
        << "light.svg" << ReferencedDrawings::document(ReferencedDrawings::pictureUses(sixteen, int(PictureBound)))
        << tooManyPictures(PictureBound + 1);
    // The expected count is 2 plus 2 for each use, 200002 in all. The refusal names the element
    // count for this document.
    QTest::newRow("picture of 16 x 16 drawn through 100000 uses")
        << "light.svg" << ReferencedDrawings::document(ReferencedDrawings::pictureUses(sixteen, 100000))
        << tooManyElements(2 + 2 * 100000);
    // Nine groups, each drawing the one before ten times (2, 31, 321, ...,
    // 322222221 elements), defined once and the last drawn once more: a
    // document of 2.5 KB.
    QTest::newRow("uses nested nine deep, ten to a level")
        << "light.svg" << ReferencedDrawings::document(ReferencedDrawings::nestedUses(9, 10))
        << tooManyElements(2 + 358024680 + 322222222);
    // The group uses itself, so following references would never end. The expected text reports
    // the loop instead of a count.
    QTest::newRow("element drawn inside itself")
        << "light.svg" << svg("<g id='a'><rect width='1' height='1'/><use xlink:href='#a'/></g>")
        << "draws an element inside itself through its references";
    QTest::newRow("absolute image path") << "light.svg" << external
                                         << "refers to \"/etc/hostname\" outside the skin";
    // A relative path is refused just as an absolute one is. References may point only into the
    // document itself or into a data URI.
    QTest::newRow("relative image path") << "light.svg"
                                         << svg("<image xlink:href='pictures/a.png' width='10' height='10'/>")
                                         << "refers to \"pictures/a.png\" outside the skin";
    // The plain href attribute, without the xlink prefix, is checked as well, here holding a file
    // URL.
    QTest::newRow("file url in plain href") << "light.svg" << svg("<use href='file:///dev/stdin#a'/>")
                                            << "refers to \"file:///dev/stdin#a\" outside the skin";
    // Even an empty reference counts as pointing outside the skin and is quoted as "".
    QTest::newRow("empty href") << "light.svg" << svg("<image xlink:href='' width='1' height='1'/>")
                                << "refers to \"\" outside the skin";
    // An SVG document carried as a data URI is checked recursively, and its inner reference is
    // reported as if it were in the outer document.
    QTest::newRow("document embedded with a reference")
        << "light.svg" << svg("<image xlink:href='" + dataUri("image/svg+xml", external) + "'/>")
        << "refers to \"/etc/hostname\" outside the skin";
    // 20000 x 20000 is 400000000 pixels, far over the 8388608 allowed, and it is refused from the
    // size declared in the header.
    QTest::newRow("embedded bitmap too large")
        << "light.svg"
        << svg("<image xlink:href='"
               + dataUri("image/png", fixture(QT_TESTCASE_SOURCEDIR "/fixtures/hostile/huge_declared.png")) + "'/>")
        << "holds a 20000 x 20000 pixel picture, more than the 8388608 pixels a picture may have";
    // The pictures of one document together, however many: at the bound
    // and one pixel over, counted at the sizes their headers declare.
    const QString overDocumentBound = QString("embeds pictures of %1 pixels together, more than the %2 pixels a "
                                              "document's pictures may have")
                                          .arg(SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS + 1)
                                          .arg(SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS);
    const QByteArray onePixel = EmbeddedPictures::png(QSize(1, 1));
    // 4096 x 2048 = 8388608 pixels, exactly the most one picture may have. With a single pixel
    // more, the expected message reports MAX_DOCUMENT_PICTURE_PIXELS + 1, which makes the document
    // bound equal that same 8388608.
    const QByteArray largest = EmbeddedPictures::png(QSize(4096, 2048));
    QTest::newRow("largest picture") << "light.svg" << EmbeddedPictures::document({largest}) << QString();
    QTest::newRow("largest picture and one pixel more")
        << "light.svg" << EmbeddedPictures::document({largest, onePixel}) << overDocumentBound;
    // 2 x 2048 x 2048 = 8388608, the same total reached by two pictures instead of one.
    QTest::newRow("two pictures at the bound")
        << "light.svg" << EmbeddedPictures::document(EmbeddedPictures::pngs(2, QSize(2048, 2048))) << QString();
    QTest::newRow("two pictures one pixel over")
        << "light.svg"
        << EmbeddedPictures::document(EmbeddedPictures::pngs(2, QSize(2048, 2048)) + QList<QByteArray>{onePixel})
        << overDocumentBound;
    // 128 x 256 x 256 = 128 x 65536 = 8388608, the total spread over many small pictures.
    QTest::newRow("many small pictures at the bound")
        << "light.svg" << EmbeddedPictures::document(EmbeddedPictures::pngs(128, QSize(256, 256))) << QString();
    QTest::newRow("many small pictures one pixel over")
        << "light.svg"
        << EmbeddedPictures::document(EmbeddedPictures::pngs(128, QSize(256, 256)) + QList<QByteArray>{onePixel})
        << overDocumentBound;
    // An embedded document counts with its pictures and the picture of its
    // own size that it is drawn into.
    QTest::newRow("embedded document and its pictures at the bound")
        << "light.svg"
        << EmbeddedPictures::document({EmbeddedPictures::document({EmbeddedPictures::png(QSize(4096, 2047))},
                                                                  QSize(2048, 1))})
        << QString();
    // The inner document holds the largest picture and is itself drawn as a 1 x 1 picture, so the
    // count is 8388608 + 1, the one pixel over.
    QTest::newRow("embedded document and its pictures one pixel over")
        << "light.svg" << EmbeddedPictures::document({EmbeddedPictures::document({largest}, QSize(1, 1))})
        << overDocumentBound;
    QTest::newRow("embedded document of the largest size")
        << "light.svg" << EmbeddedPictures::document({EmbeddedPictures::document({}, QSize(4096, 2048))}) << QString();
    // 4096 x 2049 = 8390656 pixels. A picture-less embedded document still counts as one picture
    // of its own size and falls under the single-picture limit.
    QTest::newRow("embedded document one row larger")
        << "light.svg" << EmbeddedPictures::document({EmbeddedPictures::document({}, QSize(4096, 2049))})
        << "holds a 4096 x 2049 pixel picture, more than the 8388608 pixels a picture may have";
    // Only the formats whose header tells the size they are decoded at, and
    // those counted at that size: an icon file may hold a larger picture
    // than its directory says, a GIF frame lie outside its screen.
    const QByteArray lyingIcon = EmbeddedPictures::icon(QSize(16, 16), EmbeddedPictures::png(QSize(2896, 2896)));
    const QByteArray lyingGif = EmbeddedPictures::gif(QSize(16, 16), QSize(2896, 2896));
    // 4096 x 2047 + 4096 x 1 = 8388608, so a JPEG's pixels count with the PNG's toward the
    // document bound.
    QTest::newRow("JPEG and PNG pictures at the bound")
        << "light.svg"
        << EmbeddedPictures::document({EmbeddedPictures::png(QSize(4096, 2047)), EmbeddedPictures::jpeg(QSize(4096, 1))})
        << QString();
    QTest::newRow("JPEG picture one pixel over")
        << "light.svg" << EmbeddedPictures::document({largest, EmbeddedPictures::jpeg(QSize(1, 1))})
        << overDocumentBound;
    // A picture of 16 bits a channel is decoded to 64-bit pixels: it takes
    // as much as two of 32 bits.
    const QByteArray deepest = EmbeddedPictures::png(QSize(2048, 2048), QImage::Format_RGBA64);
    QTest::newRow("largest picture of 16 bits a channel") << "light.svg" << EmbeddedPictures::document({deepest})
                                                          << QString();
    QTest::newRow("largest picture of 16 bits a channel and one pixel more")
        << "light.svg" << EmbeddedPictures::document({deepest, onePixel}) << overDocumentBound;
    // 2048 x 2049 = 4196352 pixels, more than the 4194304 allowed at this depth, so the
    // single-picture limit is halved for such pictures.
    QTest::newRow("picture of 16 bits a channel one row larger")
        << "light.svg"
        << EmbeddedPictures::document({EmbeddedPictures::png(QSize(2048, 2049), QImage::Format_RGBA64)})
        << "holds a 2048 x 2049 pixel picture of 16 bits a channel, more than the 4194304 pixels such a picture may "
           "have";
    // Formats other than PNG and JPEG are refused by kind, whatever sizes they declare.
    QTest::newRow("embedded icon file") << "light.svg" << EmbeddedPictures::document({lyingIcon})
                                        << "holds a picture in the ICO format; a skin's pictures may be PNG or JPEG "
                                           "pictures only";
    QTest::newRow("embedded GIF picture") << "light.svg" << EmbeddedPictures::document({lyingGif})
                                          << "holds a picture in the GIF format; a skin's pictures may be PNG or "
                                             "JPEG pictures only";
    QTest::newRow("icon file in an embedded document")
        << "light.svg" << EmbeddedPictures::document({EmbeddedPictures::document({lyingIcon})})
        << "holds a picture in the ICO format";
    // A member named .png that holds an icon file is judged by its contents, not its name.
    QTest::newRow("bitmap that is an icon file") << "slider_thumb.png" << lyingIcon
                                                 << "holds a picture in the ICO format; a skin's pictures may be PNG "
                                                    "or JPEG pictures only";
    QTest::newRow("bitmap that is a GIF picture") << "slider_thumb.png" << lyingGif
                                                  << "holds a picture in the GIF format";
    QTest::newRow("bitmap of 16 bits a channel one row larger")
        << "slider_thumb.png" << EmbeddedPictures::png(QSize(2048, 2049), QImage::Format_RGBA64)
        << "holds a 2048 x 2049 pixel picture of 16 bits a channel";
    // JPEG data under a .png name is accepted, so the format check allows either kind for a bitmap
    // member.
    QTest::newRow("bitmap that is a JPEG picture") << "slider_thumb.png" << EmbeddedPictures::jpeg(QSize(15, 12))
                                                   << QString();
    // What a decoder does beyond the pixels, counted from the picture's
    // chunks and markers, in a bitmap of the skin and in a picture a
    // document embeds alike: compressed text and profile chunks at the
    // bound and one byte over, however spread; text stored as it is, of any
    // length; scans at the bound and one over.
    using PictureStructure = Corvane::Gadgets::PictureStructure;
    constexpr qint64 Packed = PictureStructure::MAX_PACKED_BYTES;
    const auto packedProblem = [](qint64 bytes) {
        return QString("holds a PNG picture whose compressed text and colour profile chunks (zTXt, iTXt, iCCP) take "
                       "%1 bytes, more than the %2 bytes a picture's may take")
            .arg(bytes)
            .arg(PictureStructure::MAX_PACKED_BYTES);
    };
    const auto scansProblem = [](int scans) {
        return QString("holds a JPEG picture of %1 scans, more than the %2 scans a picture may have")
            .arg(scans)
            .arg(PictureStructure::MAX_SCANS);
    };
    const QByteArray small = EmbeddedPictures::png(QSize(16, 16));
    const auto withChunks = [&small](const QByteArray& chunks) { return EmbeddedPictures::withChunks(small, chunks); };
    // A small progressive JPEG, the base for the scan-count rows.
    const QByteArray progressive = EmbeddedPictures::progressiveJpeg(QSize(16, 16));
    QByteArray hostileText;
    for (int i = 0; i < 50; ++i)
        hostileText += EmbeddedPictures::inflatingText(7900 * 1000);
    // Each chunk spends 12 bytes on its PNG length, type and CRC. Subtracting 50 x 12 leaves only
    // the chunks' data, which is what the expected message counts.
    const qint64 hostileTextBytes = hostileText.size() - 50 * 12;
    const QList<std::tuple<QString, QByteArray, QString>> pictureRows = {
        {"compressed text at the bound", withChunks(EmbeddedPictures::packedChunk("zTXt", Packed)), QString()},
        {"compressed text one byte over", withChunks(EmbeddedPictures::packedChunk("zTXt", Packed + 1)),
         packedProblem(Packed + 1)},
        {"text and profile chunks at the bound",
         withChunks(EmbeddedPictures::packedChunk("zTXt", Packed / 2) + EmbeddedPictures::packedChunk("iTXt", Packed / 4)
                    + EmbeddedPictures::packedChunk("iCCP", Packed / 4)),
         QString()},
        {"text and profile chunks one byte over",
         withChunks(EmbeddedPictures::packedChunk("zTXt", Packed / 2) + EmbeddedPictures::packedChunk("iTXt", Packed / 4)
                    + EmbeddedPictures::packedChunk("iCCP", Packed / 4 + 1)),
         packedProblem(Packed + 1)},
        {"50 compressed texts inflating to 7.9 MB each", withChunks(hostileText), packedProblem(hostileTextBytes)},
        {"plain and uncompressed international text of 64 KB each",
         withChunks(EmbeddedPictures::pngChunk("tEXt", "Comment\0" + QByteArray(65536, 'a'))
                    + EmbeddedPictures::pngChunk("iTXt", QByteArray("Comment\0\0\0\0\0", 12) + QByteArray(65536, 'a'))),
         QString()},
        {"short comment, plain and compressed",
         withChunks(EmbeddedPictures::pngChunk("tEXt", "Comment\0made by hand") + EmbeddedPictures::inflatingText(200)),
         QString()},
        {"progressive JPEG as an encoder writes it", progressive, QString()},
        {"JPEG of the most scans", EmbeddedPictures::withScans(progressive, PictureStructure::MAX_SCANS), QString()},
        {"JPEG of one scan more", EmbeddedPictures::withScans(progressive, PictureStructure::MAX_SCANS + 1),
         scansProblem(PictureStructure::MAX_SCANS + 1)},
        {"JPEG of 5000 scans", EmbeddedPictures::withScans(progressive, 5000), scansProblem(5000)},
        // The decoder reads on right after a length field below 2; a walk
        // that stopped there saw no scan.
        {"JPEG of 5000 scans behind a segment of length 0",
         progressive.left(2) + QByteArray("\xff\xef\x00\x00", 4) + EmbeddedPictures::withScans(progressive, 5000).mid(2),
         "holds a JPEG picture that is not laid out as encoders write it: a marker segment shorter than its own "
         "length field at byte 2"},
    };
    // Every row runs twice: once as the skin's bitmap member and once embedded in a document, so
    // both paths must give the same verdict.
    for (const auto& [row, picture, problem] : pictureRows) {
        QTest::addRow("bitmap: %s", qPrintable(row)) << "slider_thumb.png" << picture << problem;
        QTest::addRow("embedded: %s", qPrintable(row)) << "light.svg" << EmbeddedPictures::document({picture})
                                                        << problem;
    }
    // What the compressed chunks could inflate to stays with the decoded
    // picture: it counts with the pixels of the document's pictures.
    const QByteArray packedAtBound = withChunks(EmbeddedPictures::packedChunk("zTXt", Packed));
    // Three such pictures fit. A fourth takes the inflated bytes plus 4 bytes per pixel over
    // MAX_DOCUMENT_PICTURE_PIXELS x 4 bytes, and the refusal names the text, not the 4 x 256 =
    // 1024 pixels.
    QTest::newRow("three pictures of compressed text at the bound")
        << "light.svg" << EmbeddedPictures::document(QList<QByteArray>(3, packedAtBound)) << QString();
    // Said as what it is: pictures of few pixels, with much text.
    QTest::newRow("four pictures of compressed text at the bound")
        << "light.svg" << EmbeddedPictures::document(QList<QByteArray>(4, packedAtBound))
        << QString("embeds pictures that carry compressed text and colour profiles which would unpack to as much as "
                   "%1 bytes; with the %2 pixels of the pictures, that is more than the %3 bytes a document's "
                   "pictures may take once decoded")
               .arg(4 * Packed * PictureStructure::INFLATED_BYTES_PER_PACKED_BYTE)
               .arg(4 * 16 * 16)
               .arg(SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS * 4);
    // The picture is cut to its first 20 bytes, too short to carry the size its header would give.
    QTest::newRow("picture without its size")
        << "light.svg" << EmbeddedPictures::document({onePixel.left(20)})
        << "embeds a picture that does not declare its size";
    QTest::newRow("style sheet instruction")
        << "light.svg" << "<?xml-stylesheet type='text/css' href='/dev/stdin'?>" + svg("")
        << "links a style sheet outside the document";
    QTest::newRow("external entity")
        << "light.svg"
        << "<!DOCTYPE svg [<!ENTITY secret SYSTEM 'file:///etc/hostname'>]>" + svg("<text>&secret;</text>")
        << "declares the external entity \"secret\"";
    // An unclosed element. Only the start of the message up to the line number is compared,
    // because the body checks with startsWith.
    QTest::newRow("not well-formed") << "light.svg" << SvgHead + "<rect>"
                                     << "is not a well-formed SVG document (line 1:";
    QTest::newRow("other document") << "light.svg" << QByteArray("<html><body/></html>")
                                    << "is not an SVG document (its root element is <html>)";
    QTest::newRow("style sheet url to a file") << "mainUI.qss" << QByteArray("QLabel { image: url(/tmp/a.png); }")
                                               << "refers to \"/tmp/a.png\" outside the skin";
    // extra.svg is in the zip that the body builds but is not a required file, so a style sheet
    // may not refer to it even though it exists.
    QTest::newRow("style sheet url to an unchecked member")
        << "mainUI.qss" << QByteArray("QLabel { image: url('__theme_extra.svg'); }")
        << "refers to \"__theme_extra.svg\", which is not a file of the skin";
    // SVG contents under a bitmap's name are refused as a document, not merely as an unreadable
    // picture.
    QTest::newRow("document as bitmap") << "slider_thumb.png" << external << "is an SVG document, not a bitmap";
    QTest::newRow("bitmap that is no picture") << "slider_thumb.png" << QByteArray("not a picture")
                                               << "is not a picture";
    QTest::newRow("bitmap too large") << "swatch.png"
                                      << fixture(QT_TESTCASE_SOURCEDIR "/fixtures/hostile/huge_declared.png")
                                      << "holds a 20000 x 20000 pixel picture";
}

void tst_ThemeResourceValidator::everyRequiredFileIsReadAndChecked()
{
    QFETCH(QString, member);
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);

    const QString zipPath = m_dir.filePath("checked.zip");
    // The required member is replaced by the row's contents, and extra.svg is added as a file the
    // skin holds but does not require.
    QVERIFY(ZipBuilder()
                .addFolder(":/FixtureTheme", {member})
                .add(member, contents)
                .add("extra.svg", "<svg/>")
                .write(zipPath));

    // The log capture is held while the validator runs and is released at the end of the row.
    LogCapture log;
    QString error;
    const bool usable = ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error);
    QCOMPARE(usable, problem.isEmpty());
    if (!usable)
        QVERIFY2(error.startsWith(QString("Required file %1 in %2 %3").arg(member, zipPath, problem)),
                 qPrintable(error));
}

// Each document within its own bound, all of them together within the
// skin's, counted from the archive's directory, whether they are required
// files or not.
void tst_ThemeResourceValidator::drawingsAreBoundTogether_data()
{
    // lightSize is the size of light.svg, otherCount is how many other documents share the rest,
    // and total is the bytes all SVG documents add up to.
    QTest::addColumn<qint64>("lightSize");
    QTest::addColumn<int>("otherCount");
    QTest::addColumn<qint64>("total");

    constexpr qint64 Bound = SkinFileCheck::MAX_SKIN_SVG_BYTES;
    constexpr qint64 Largest = SkinFileCheck::MAX_SVG_BYTES;
    const qint64 fixtureLight = fixture(":/FixtureTheme/light.svg").size();

    // With three others, light.svg plus (Bound - its size) spread over them reaches exactly Bound.
    QTest::newRow("at the bound") << fixtureLight << 3 << Bound;
    QTest::newRow("one byte over") << fixtureLight << 3 << Bound + 1;
    QTest::newRow("many small documents at the bound") << fixtureLight << 1000 << Bound;
    QTest::newRow("many small documents over") << fixtureLight << 1000 << Bound + 1;
    // A single document at its own largest allowed size still leaves room for others only up to
    // the skin's total.
    QTest::newRow("largest document and others at the bound") << Largest << 2 << Bound;
    QTest::newRow("largest document and others over") << Largest << 2 << Bound + 1;
}

void tst_ThemeResourceValidator::drawingsAreBoundTogether()
{
    QFETCH(qint64, lightSize);
    QFETCH(int, otherCount);
    QFETCH(qint64, total);

    const QString zipPath = m_dir.filePath("drawings.zip");
    ZipBuilder zip;
    zip.addFolder(":/FixtureTheme", {"light.svg"});
    const QByteArray light = fixture(":/FixtureTheme/light.svg");
    // The real fixture is kept when its size is the one asked for. Otherwise a padded document of
    // the requested size takes its place.
    zip.add("light.svg", lightSize == light.size() ? light : PaddedDrawings::document(lightSize));
    PaddedDrawings::add(zip, "other", otherCount, total - lightSize);
    QVERIFY(zip.write(zipPath));
    // The archive must be at least twenty times smaller than the total, so the total the validator
    // counts comes from the sizes the directory records, not from the zip's own size.
    QVERIFY(QFileInfo(zipPath).size() < total / 20);

    LogCapture log;
    QString error;
    const bool usable = ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error);
    // For example, total = Bound + 1 must be refused, with the message naming Bound + 1 bytes.
    QCOMPARE(usable, total <= SkinFileCheck::MAX_SKIN_SVG_BYTES);
    QCOMPARE(error, usable ? QString()
                           : QString("The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes a "
                                     "skin's documents may hold together")
                                 .arg(zipPath)
                                 .arg(total)
                                 .arg(SkinFileCheck::MAX_SKIN_SVG_BYTES));
}

// A skin over the bound is refused for its size before any document is
// unpacked: one that is no SVG document at all is not found out.
void tst_ThemeResourceValidator::drawingsAreWeighedBeforeAnyIsRead()
{
    const QString zipPath = m_dir.filePath("weighed.zip");
    ZipBuilder zip;
    // light.svg holds "<html/>", 7 bytes that are not an SVG document.
    zip.addFolder(":/FixtureTheme", {"light.svg"}).add("light.svg", "<html/>");
    PaddedDrawings::add(zip, "other", 2, SkinFileCheck::MAX_SKIN_SVG_BYTES);
    QVERIFY(zip.write(zipPath));

    QString error;
    QVERIFY(!ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error));
    // The expected total is MAX_SKIN_SVG_BYTES + 7, the other documents plus the 7 bytes of
    // light.svg. The html content is never reported, which shows the sizes are added up before any
    // document is read.
    QVERIFY2(error.startsWith(QString("The skin %1 holds %2 bytes of SVG documents")
                                  .arg(zipPath)
                                  .arg(SkinFileCheck::MAX_SKIN_SVG_BYTES + 7)),
             qPrintable(error));
}

// A directory that records a document smaller than it unpacks to passes
// the weighing, and then the document cannot be read: the reader stops
// one byte after the recorded size.
void tst_ThemeResourceValidator::understatedSizeMakesTheDocumentUnreadable()
{
    const QString zipPath = m_dir.filePath("understated.zip");
    QVERIFY(ZipBuilder()
                .addFolder(":/FixtureTheme", {"light.svg"})
                .add("light.svg", PaddedDrawings::document(2 * SkinFileCheck::MAX_SKIN_SVG_BYTES))
                .write(zipPath));
    // The directory then records 1000 bytes for a document that unpacks to twice the skin's SVG
    // bound, so the weighing sees only 1000 bytes.
    QVERIFY(ZipBuilder::recordSize(zipPath, "light.svg", 1000));

    LogCapture log;
    QString error;
    QVERIFY(!ThemeResourceValidator::containsAllResources(":/FixtureTheme/", zipPath, &error));
    QCOMPARE(error, QString("Required file light.svg in %1 cannot be read: \"light.svg\" is damaged").arg(zipPath));
}

// The pictures of all the documents together, however they are spread: at
// the bound and one pixel over; a skin far over it is refused at the
// document that takes it over, before the renderer loads any.
void tst_ThemeResourceValidator::picturesOfAllDocumentsAreBoundTogether_data()
{
    // The pixels of all documents are summed in the order they are checked, and refusedAt is the
    // sum at the document that crosses the bound.
    QTest::addColumn<int>("documents");
    QTest::addColumn<int>("picturesEach");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("onePixelMore");
    QTest::addColumn<qint64>("refusedAt"); // the pixels counted when refused; 0 when usable

    constexpr qint64 Bound = SkinFileCheck::MAX_SKIN_PICTURE_PIXELS;
    // Two documents of 4096 x 2048 give 16777216 pixels. One pixel more gives Bound + 1, which
    // makes the skin bound 16777216.
    QTest::newRow("largest picture in two documents") << 2 << 1 << QSize(4096, 2048) << false << qint64(0);
    QTest::newRow("largest picture in two documents, one pixel more")
        << 2 << 1 << QSize(4096, 2048) << true << Bound + 1;
    // 64 documents x 4 pictures x 65536 pixels = 16777216, the same total spread thin.
    QTest::newRow("many small pictures in many documents") << 64 << 4 << QSize(256, 256) << false << qint64(0);
    QTest::newRow("many small pictures in many documents, one pixel more")
        << 64 << 4 << QSize(256, 256) << true << Bound + 1;
    // 2896 x 2896 = 8386816 pixels. Two documents make 16773632, within the bound, and the third
    // makes 25160448, so the refusal comes at the third and says "at least" because later
    // documents are never counted.
    QTest::newRow("30 documents of a picture of 2896 x 2896")
        << 30 << 1 << QSize(2896, 2896) << false << qint64(3) * 2896 * 2896;
}

void tst_ThemeResourceValidator::picturesOfAllDocumentsAreBoundTogether()
{
    QFETCH(int, documents);
    QFETCH(int, picturesEach);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, onePixelMore);
    QFETCH(qint64, refusedAt);

    // A skin of documents only, each a required file.
    QTemporaryDir reference;
    const QString zipPath = m_dir.filePath("pictures.zip");
    ZipBuilder zip;
    const QByteArray document = EmbeddedPictures::document(EmbeddedPictures::pngs(picturesEach, pictureSize));
    QStringList names;
    for (int i = 0; i < documents; ++i)
        names << QString("page%1.svg").arg(i, 2, 10, QChar('0'));
    if (onePixelMore)
        names << "pixel.svg";
    for (const QString& name : std::as_const(names)) {
        QFile file(reference.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        zip.add(name, name == "pixel.svg" ? EmbeddedPictures::document({EmbeddedPictures::png(QSize(1, 1))})
                                          : document);
    }
    QVERIFY(zip.write(zipPath));
    // The archive stays under 400 KB on disk, so the refusal rests on the sizes the pictures
    // declare.
    QVERIFY(QFileInfo(zipPath).size() < 400 * 1024);

    QString error;
    // The reference path ends in a separator, as the fixture path does in the other calls.
    const bool usable = ThemeResourceValidator::containsAllResources(reference.path() + "/", zipPath, &error);
    QCOMPARE(usable, refusedAt == 0);
    QCOMPARE(error, usable ? QString()
                           : QString("The skin %1 embeds pictures of at least %2 pixels in its SVG documents, more "
                                     "than the %3 pixels a skin's pictures may have together")
                                 .arg(zipPath)
                                 .arg(refusedAt)
                                 .arg(SkinFileCheck::MAX_SKIN_PICTURE_PIXELS));
}

// Pictures of few pixels whose compressed text takes all of a skin's
// documents over the bound together are said to carry text.
void tst_ThemeResourceValidator::picturesOfMuchTextAreSaidToBe()
{
    constexpr qint64 Packed = Corvane::Gadgets::PictureStructure::MAX_PACKED_BYTES;
    const QByteArray picture = EmbeddedPictures::withChunks(EmbeddedPictures::png(QSize(16, 16)),
                                                            EmbeddedPictures::packedChunk("zTXt", Packed));
    // Three such pictures stay within the bound of one document.
    const QByteArray document = EmbeddedPictures::document(QList<QByteArray>(3, picture));
    QTemporaryDir reference;
    const QString zipPath = m_dir.filePath("texts.zip");
    QVERIFY(writeSkinOfDocuments(QList<QByteArray>(3, document), reference, zipPath));

    QString error;
    QVERIFY(!ThemeResourceValidator::containsAllResources(reference.path() + "/", zipPath, &error));
    // Each document alone stays within its own bound, as three such pictures did above. Only the
    // sum over the skin, compared with MAX_SKIN_PICTURE_PIXELS x 4 bytes, refuses it, and the
    // message blames the text.
    QCOMPARE(error, QString("The skin %1 embeds pictures in its SVG documents that carry compressed text and colour "
                            "profiles which would unpack to as much as %2 bytes; with the %3 pixels of the pictures, "
                            "that is more than the %4 bytes a skin's pictures may take together once decoded")
                        .arg(zipPath)
                        .arg(9 * Packed * Corvane::Gadgets::PictureStructure::INFLATED_BYTES_PER_PACKED_BYTE)
                        .arg(9 * 16 * 16)
                        .arg(SkinFileCheck::MAX_SKIN_PICTURE_PIXELS * 4));
}

// What drawing all the documents goes through, their references followed,
// however it is spread: at the bound and one step over, refused naming the
// document that takes the skin over.
void tst_ThemeResourceValidator::drawingOfAllDocumentsIsBoundTogether_data()
{
    QTest::addColumn<QList<QByteArray>>("documents");
    QTest::addColumn<QString>("refusal"); // %1: the zip; empty when usable

    constexpr qint64 ElementBound = SkinFileCheck::MAX_DRAWN_ELEMENTS;
    // The static_assert makes the division exact, so Documents documents at the per-document bound
    // reach the skin's bound with nothing left over.
    constexpr int Documents = int(SkinFileCheck::MAX_SKIN_DRAWN_ELEMENTS / ElementBound);
    static_assert(Documents * ElementBound == SkinFileCheck::MAX_SKIN_DRAWN_ELEMENTS);
    // The document element, the group's definitions and its uses: 12 + 11
    // elements a use; the rest in empty groups.
    const int groupUses = int((ElementBound - 12) / 11);
    const QByteArray largest = ReferencedDrawings::document(
        ReferencedDrawings::groupUses(groupUses) + QByteArray("<g/>").repeated(ElementBound - 12 - 11 * groupUses));
    // The smallest document, added after the full ones to take the skin one element over.
    const QByteArray oneElement = ReferencedDrawings::document("");
    const QList<QByteArray> atElementBound(Documents, largest);
    QTest::newRow("elements at the bound") << atElementBound << QString();
    QTest::newRow("elements, one more")
        << atElementBound + QList<QByteArray>{oneElement}
        << QString("The skin %1 would draw at least %2 elements with the references of its SVG documents followed "
                   "(page%3.svg takes it over), more than the %4 elements a skin's documents may draw together")
               .arg(QStringLiteral("%1"), QString::number(SkinFileCheck::MAX_SKIN_DRAWN_ELEMENTS + 1),
                    QString::number(Documents), QString::number(SkinFileCheck::MAX_SKIN_DRAWN_ELEMENTS));

    constexpr qint64 PictureBound = SkinFileCheck::MAX_DRAWN_PICTURES;
    // As with elements, the division must be exact for the documents at the bound to fill the
    // skin's bound.
    constexpr int PictureDocuments = int(SkinFileCheck::MAX_SKIN_DRAWN_PICTURES / PictureBound);
    static_assert(PictureDocuments * PictureBound == SkinFileCheck::MAX_SKIN_DRAWN_PICTURES);
    const QByteArray sixteen = EmbeddedPictures::png(QSize(16, 16));
    const QList<QByteArray> atPictureBound(
        PictureDocuments,
        ReferencedDrawings::document(ReferencedDrawings::pictureUses(sixteen, int(PictureBound) - 1)));
    QTest::newRow("pictures at the bound") << atPictureBound << QString();
    QTest::newRow("pictures, one more")
        << atPictureBound + QList<QByteArray>{ReferencedDrawings::document(ReferencedDrawings::pictureUses(sixteen, 0))}
        << QString("The skin %1 would draw at least %2 pictures with the references of its SVG documents followed "
                   "(page%3.svg takes it over), more than the %4 pictures a skin's documents may draw together")
               .arg(QStringLiteral("%1"), QString::number(SkinFileCheck::MAX_SKIN_DRAWN_PICTURES + 1),
                    QString("%1").arg(PictureDocuments, 2, 10, QChar('0')),
                    QString::number(SkinFileCheck::MAX_SKIN_DRAWN_PICTURES));
}

void tst_ThemeResourceValidator::drawingOfAllDocumentsIsBoundTogether()
{
    QFETCH(QList<QByteArray>, documents);
    QFETCH(QString, refusal);

    QTemporaryDir reference;
    const QString zipPath = m_dir.filePath("drawn.zip");
    QVERIFY(writeSkinOfDocuments(documents, reference, zipPath));

    QString error;
    const bool usable = ThemeResourceValidator::containsAllResources(reference.path() + "/", zipPath, &error);
    QCOMPARE(usable, refusal.isEmpty());
    // The zip path fills the %1 kept in the refusal.
    QCOMPARE(error, usable ? QString() : refusal.arg(zipPath));
}

// The two skins of small files that Qt's decoders once took gigabytes and
// a minute over: refused at the first document, before the renderer loads
// any.
void tst_ThemeResourceValidator::skinOfPicturesThatUnderstateTheirDecodingIsRefused_data()
{
    QTest::addColumn<int>("documents");
    QTest::addColumn<QList<QByteArray>>("pictures");
    QTest::addColumn<QString>("format");

    // The icon declares 16 x 16 but holds a PNG of 8386816 pixels. It is refused by format at the
    // first document, so nothing depends on counting its pixels.
    QTest::newRow("30 documents of an icon file declaring 16 x 16, holding a 2896 x 2896 PNG picture")
        << 30 << QList<QByteArray>{EmbeddedPictures::icon(QSize(16, 16), EmbeddedPictures::png(QSize(2896, 2896)))}
        << "ICO";
    // The same holds for GIF pictures whose frame lies far outside their 16 x 16 screen.
    QTest::newRow("100 documents of 9 GIF pictures of a 16 x 16 screen and a 2896 x 2896 frame")
        << 100 << QList<QByteArray>(9, EmbeddedPictures::gif(QSize(16, 16), QSize(2896, 2896))) << "GIF";
}

void tst_ThemeResourceValidator::skinOfPicturesThatUnderstateTheirDecodingIsRefused()
{
    QFETCH(int, documents);
    QFETCH(QList<QByteArray>, pictures);
    QFETCH(QString, format);

    QTemporaryDir reference;
    const QString zipPath = m_dir.filePath("understating.zip");
    ZipBuilder zip;
    const QByteArray document = EmbeddedPictures::document(pictures);
    for (int i = 0; i < documents; ++i) {
        // The names get three digits because the GIF row has 100 documents, and they start at
        // page000.svg, the name the refusal must give.
        const QString name = QString("page%1.svg").arg(i, 3, 10, QChar('0'));
        QFile file(reference.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        zip.add(name, document);
    }
    QVERIFY(zip.write(zipPath));
    // The archive stays under 250 KB while its pictures would decode to far more.
    QVERIFY(QFileInfo(zipPath).size() < 250 * 1024);

    QString error;
    QVERIFY(!ThemeResourceValidator::containsAllResources(reference.path() + "/", zipPath, &error));
    QCOMPARE(error, QString("Required file page000.svg in %1 holds a picture in the %2 format; a skin's pictures "
                            "may be PNG or JPEG pictures only")
                        .arg(zipPath, format));
}

// Whatever decodes a picture in a program that loads skins (the SVG
// renderer, a style sheet, an icon file's inner picture) stops at the size
// of the largest picture a skin may hold, however small the header says it
// is: the largest picture decodes, one row more does not.
void tst_ThemeResourceValidator::decodingIsLimitedInTheWholeProcess_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("largest picture") << QSize(4096, 2048) << true;
    QTest::newRow("one row more") << QSize(4096, 2049) << false;
}

void tst_ThemeResourceValidator::decodingIsLimitedInTheWholeProcess()
{
    QFETCH(QSize, size);
    QFETCH(bool, decoded);

    // The picture is ARGB32, 4 bytes a pixel. 4096 x 2048 is 33554432 bytes, 32 MiB exactly, and
    // one row more adds 16384 bytes.
    const QByteArray png = EmbeddedPictures::png(size, QImage::Format_ARGB32);
    const QByteArray icon = EmbeddedPictures::icon(QSize(16, 16), png);
    // The allocation limit belongs to the whole process, so it is saved here and restored at the
    // end.
    const int previous = QImageReader::allocationLimit();
    // Before the limit is set, the icon decodes to its inner picture's full size, not to the 16 x
    // 16 its directory declares.
    QCOMPARE(QImage::fromData(icon).size(), size);

    SkinFileCheck::limitDecodedPictures();
    QCOMPARE(QImageReader::allocationLimit(), SkinFileCheck::MAX_DECODED_MEGABYTES);
    // MAX_DECODED_MEGABYTES megabytes must equal MAX_BITMAP_PIXELS pixels at 4 bytes each, so the
    // limit allows exactly the largest allowed bitmap and nothing bigger.
    QCOMPARE(qint64(SkinFileCheck::MAX_DECODED_MEGABYTES) * 1024 * 1024, SkinFileCheck::MAX_BITMAP_PIXELS * 4);
    // The bare PNG and the icon wrapping it must both decode at the largest size and both fail one
    // row over, whatever size the icon declares.
    for (const QByteArray& picture : {png, icon}) {
        const QImage image = QImage::fromData(picture);
        QCOMPARE(image.isNull(), !decoded);
        if (decoded)
            QCOMPARE(image.size(), size);
    }
    // Without restoring it, every later decode in the process would keep this limit.
    QImageReader::setAllocationLimit(previous);
}

// The main function runs the slots under a core application without a GUI, which is enough for
// decoding with QImage.
QTEST_GUILESS_MAIN(tst_ThemeResourceValidator)
#include "tst_themeresourcevalidator.moc"
