/*
 * Checks the skin preview widget. Skin 0 is the active fixture theme, and further skins come from
 * loaded SVG renderers or from folders of zip archives. The widget draws the selected skin scaled
 * into a square, with an optional fading mirror reflection below it. The helpers build skin
 * archives on disk and find which image rows hold visible pixels, so the drawing tests can compare
 * exact rows and pixel colours. Each test starts from DialogsTheme::activate(), and the folder
 * test relies on the order in which addSkins is called.
 */
#include "DialogsTheme.h"
#include "ZipBuilder.h"

#include "dialogs/SkinPreview.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane::Gadgets;

namespace {

// Rows of the image that hold any visible pixel.
QPair<int, int> visibleRows(const QImage& image, int top, int bottom)
{
    // Both stay -1 when no row in [top, bottom] has a pixel with non-zero alpha; otherwise they
    // end as the lowest and highest such rows.
    int first = -1;
    int last = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (first < 0)
                    first = y;
                last = y;
                // One visible pixel is enough to mark the row, so the rest of the row is skipped.
                break;
            }
        }
    }
    return {first, last};
}

// A complete skin of the fixture theme's files, with its own display name.
bool writeSkin(const QString& zipPath, const QString& skinName)
{
    ZipBuilder zip;
    // theme.ini is named here and then added with its own skin_name line, so each archive carries
    // the display name it was given.
    zip.addFolder(DialogsTheme::Folder, {QStringLiteral("theme.ini")});
    zip.add(QStringLiteral("theme.ini"), "[General]\nskin_name=" + skinName.toUtf8() + "\n");
    return zip.write(zipPath);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_SkinPreview : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so each new SkinPreview starts with the fixture theme as its
    // built-in skin.
    void init() { DialogsTheme::activate(); }

    void builtInThemeIsSkinZero()
    {
        SkinPreview preview;
        // With nothing added, the built-in skin is the only one, and it has no folder name.
        QCOMPARE(preview.skinCount(), 1);
        QCOMPARE(preview.currentIndex(), 0);
        QVERIFY(preview.skinFolderName().isEmpty());
        QCOMPARE(SkinPreview::SYSTEMS.first(), QStringLiteral("scenario_system.svg"));
        // The height is the 160 px picture, a 5 px gap and a reflection as tall as the picture: 2
        // * 160 + 5 = 325.
        QCOMPARE(preview.sizeHint(), QSize(160, 2 * 160 + 5));
        QCOMPARE(preview.minimumSizeHint(), QSize(160, 160));
    }

    void wideSkinIsScaledAndCentred()
    {
        // The fixture's nine elements span 320 x 160: drawn at half size,
        // 40 px below the top of the 160 x 160 square.
        SkinPreview preview;
        // Without the reflection, the grab is just the 160 x 160 square.
        preview.setHasMirrorReflection(false);
        const QImage image = DialogsTheme::grabImage(&preview);
        QCOMPARE(image.size(), QSize(160, 160));
        // A scale of 160 / 320 = 0.5 makes the picture 80 px tall; centring puts it at (160 - 80)
        // / 2 = 40, so it covers rows 40 to 119.
        QCOMPARE(visibleRows(image, 0, 159), qMakePair(40, 119));
        // Row 41 is just inside the picture's top edge, at its horizontal middle.
        QCOMPARE(image.pixelColor(80, 41), QColor(0x20, 0x40, 0x80));
        // Segment 1's icon (a yellow circle) sits centred in its placeholder
        // (90, 80, 40, 40), which lands on (25, 70, 20, 20).
        QCOMPARE(image.pixelColor(35, 80), QColor(0xff, 0xcc, 0x00));
    }

    void reflectionFadesBelowThePicture()
    {
        SkinPreview preview;
        // Sized to its hint, the widget has room for the 5 px gap and the reflection below the
        // picture.
        preview.resize(preview.sizeHint());
        const QImage image = DialogsTheme::grabImage(&preview);
        QCOMPARE(image.size(), QSize(160, 325));
        const int reflectionTop = 165;
        // The reflection's first row mirrors the picture's last visible row.
        const QPair<int, int> rows = visibleRows(image, reflectionTop, image.height() - 1);
        // The picture's last visible row is 119; flipped within the 160 px reflection, it lands
        // 159 - 119 = 40 rows below reflectionTop, which is row 205.
        QCOMPARE(rows.first, reflectionTop + 40);
        // int(0.66 * 160) is 105, so the reflection must have faded to nothing before row 270.
        QVERIFY(rows.second < reflectionTop + int(0.66 * 160));
        const int topAlpha = qAlpha(image.pixel(80, reflectionTop + 40));
        // The strongest reflected row is only partly opaque: its alpha is above 40 but under half
        // opacity.
        QVERIFY2(topAlpha > 40 && topAlpha < 128, qPrintable(QString::number(topAlpha)));
    }

    void skinWithoutPreviewElementsIsLeftOut()
    {
        SkinPreview preview;
        // The SVG's only element is 'other', which is none of the elements the preview draws.
        QSvgRenderer empty(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                      "<rect id='other' width='10' height='10'/></svg>"));
        // The path need not exist, because the skin comes from a renderer that is already loaded.
        preview.addSkin(QStringLiteral("Empty"), QStringLiteral("/skins/empty.zip"), &empty, {});
        QCOMPARE(preview.skinCount(), 1);
    }

    void skinOfLoadedRenderersIsAddedWithoutSelection()
    {
        SkinPreview preview;
        QSvgRenderer exact(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='160' height='160'>"
                                      "<rect id='background' width='160' height='160' fill='red'/></svg>"));
        QSignalSpy changes(&preview, &SkinPreview::skinChanged);
        preview.addSkin(QStringLiteral("Exact"), QStringLiteral("/skins/exact.zip"), &exact, {});
        QCOMPARE(preview.skinCount(), 2);
        // Adding a skin does not select it, so skinChanged stays silent until setSkin picks the
        // skin by its path.
        QCOMPARE(changes.count(), 0);
        preview.setSkin(QStringLiteral("/skins/exact.zip"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(preview.skinName(), QStringLiteral("Exact"));
        preview.setHasMirrorReflection(false);
        // The 160 x 160 SVG already fits the square, so its red background reaches the corner
        // pixel.
        QCOMPARE(DialogsTheme::grabImage(&preview).pixelColor(0, 0), QColor(Qt::red));
    }

    void previewSizeRefusesNegativeSizes()
    {
        SkinPreview preview;
        preview.setPreviewSize(QSize(-1, 50));
        // The negative width is refused, and the default size is kept.
        QCOMPARE(preview.previewSize(), SkinPreview::SIZE_PREVIEW_DEFAULT);
        preview.setPreviewSize(QSize(80, 80));
        QCOMPARE(preview.previewSize(), QSize(80, 80));
    }

    // Folders added in turn (the user's own, then the system's) list their
    // skins folder by folder; a file of a name listed from an earlier folder,
    // or refused there, is left aside, so the user's own copy wins.
    void earlierFolderShadowsTheSameName()
    {
        QTemporaryDir user;
        QTemporaryDir system;
        QVERIFY(writeSkin(user.filePath("Shared.zip"), QStringLiteral("Mine")));
        QVERIFY(writeSkin(user.filePath("only-mine.zip"), QStringLiteral("Only mine")));
        // These bytes are not an archive, so this file is rejected.
        QVERIFY(writeFile(user.filePath("Broken.zip"), "not an archive"));
        QVERIFY(writeSkin(system.filePath("Shared.zip"), QStringLiteral("Theirs")));
        // This is a valid archive, but its name was refused in the user's folder, so it is passed
        // over and not listed.
        QVERIFY(writeSkin(system.filePath("Broken.zip"), QStringLiteral("Whole")));
        QVERIFY(writeSkin(system.filePath("also.zip"), QStringLiteral("Also")));

        SkinPreview preview;
        preview.addSkins(user.path());
        preview.addSkins(system.path());
        QStringList listed;
        // Index 0 is the built-in skin, so listing starts at 1.
        for (int i = 1; i < preview.skinCount(); ++i) {
            preview.setSkin(i);
            listed << preview.skinName() + " " + preview.skinFolderName();
        }
        // skinFolderName gives the archive's absolute path. The user's skins come before the
        // system's, and Theirs and Whole are absent.
        QCOMPARE(listed, (QStringList{"Only mine " + QDir(user.path()).absoluteFilePath("only-mine.zip"),
                                      "Mine " + QDir(user.path()).absoluteFilePath("Shared.zip"),
                                      "Also " + QDir(system.path()).absoluteFilePath("also.zip")}));
        // Only the user's broken archive counts as rejected; the system's Broken.zip was passed
        // over by its name.
        QCOMPARE(preview.rejectedSkinPaths(), QStringList{QDir(user.path()).absoluteFilePath("Broken.zip")});

        // Added again, nothing changes.
        preview.addSkins(user.path());
        preview.addSkins(system.path());
        // The built-in skin plus the three listed: adding a folder again duplicates neither skins
        // nor rejections.
        QCOMPARE(preview.skinCount(), 4);
        QCOMPARE(preview.rejectedSkinPaths().size(), 1);
    }
};

QTEST_MAIN(tst_SkinPreview)
#include "tst_skinpreview.moc"
