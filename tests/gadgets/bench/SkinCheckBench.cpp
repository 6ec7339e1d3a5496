// The check of a heavy skin, run by hand under /usr/bin/time -v for its
// peak memory:
//     skin_check_bench write <zip>   writes the skin: the Talvera theme's
//         files, each SVG document padded with small elements to exactly
//         SkinFileCheck::MAX_SVG_BYTES (some 440 MB of drawings in a zip of
//         a few MB);
//     skin_check_bench write-pictures <zip>   writes the skin of heavy
//         pictures: the Talvera theme's files, 30 of its SVG documents each
//         embedding a one-colour PNG picture of 2896 x 2896 (some 25 KB;
//         about 1 GB once decoded, all of them);
//     skin_check_bench write-icons <zip>   the Talvera theme's files, each
//         SVG document embedding a one-colour PNG picture of 2896 x 2896
//         inside an icon file whose directory says 16 x 16 (some 200 KB);
//     skin_check_bench write-gifs <zip>   the Talvera theme's files, each
//         SVG document embedding 9 GIF pictures that declare a screen of
//         16 x 16 and hold a frame of 2896 x 2896 (some 130 KB);
//     skin_check_bench write-largest <zip>   the Talvera theme's files, two
//         of its SVG documents (the home page's navigation.svg among them)
//         each embedding a PNG picture of 4096 x 2048 of 32-bit pixels: the
//         most pictures a skin may hold;
//     skin_check_bench write-texts <zip>   the Talvera theme's files, its
//         navigation ring's document embedding a PNG picture of 16 x 16
//         with 50 compressed text chunks, each inflating to 7.9 MB;
//     skin_check_bench write-scans <zip>   the Talvera theme's files, its
//         full-screen background a progressive JPEG picture of 2896 x 2896
//         whose last scan is repeated to 5000 scans;
//     skin_check_bench write-short-segment <zip>   the same, with a marker
//         segment of length 0 right after the picture's start (the decoder
//         reads on past it);
//     skin_check_bench write-nested-uses <zip>   the Talvera theme's files,
//         the gadget's background drawing through uses nested eight deep,
//         ten to a level (some 2 KB more);
//     skin_check_bench write-picture-uses <zip>   the Talvera theme's files,
//         the gadget's background drawing a 16 x 16 picture through 100,000
//         uses;
//     skin_check_bench write-large-stylesheet <zip>   the Talvera theme's
//         files, its mainUI.qss padded to 33 MB;
//     skin_check_bench check <zip>   checks it as Sentrel does at start and
//         the skin list does, and prints
//         skin_check ms=<x> usable=<0|1> reason=<text>
#include "EmbeddedPictures.h"
#include "ReferencedDrawings.h"

#include "theme/SkinFileCheck.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeResourceValidator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zip.h>

using namespace Corvane::Gadgets;

namespace {

const QString Theme = QStringLiteral(":/TalveraTheme");

// The document with invisible squares before its end, to exactly the size
// a document may have.
QByteArray padded(const QByteArray& document)
{
    const QByteArray square = "<rect width='1' height='1' fill='none'/>";
    const QByteArray open = "<g id='padding'>";
    const QByteArray close = "</g>";
    const qsizetype end = document.lastIndexOf("</svg>");
    qsizetype room = SkinFileCheck::MAX_SVG_BYTES - document.size() - open.size() - close.size();
    QByteArray padding = open;
    for (; room >= square.size(); room -= square.size())
        padding += square;
    padding += QByteArray(room, ' ') + close;
    return document.left(end) + padding + document.mid(end);
}

// One member per opening of the archive, so that only one document is held
// at a time.
bool addMember(const QString& zipPath, const QString& name, const QByteArray& contents)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE, &error);
    if (!archive)
        return false;
    void* copy = std::malloc(size_t(contents.size()));
    std::memcpy(copy, contents.constData(), size_t(contents.size()));
    zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(contents.size()), 1);
    if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

// Writes the theme's files, each SVG document changed by heavier.
template<typename Heavier>
int write(const QString& zipPath, Heavier heavier)
{
    QFile::remove(zipPath);
    int documents = 0;
    for (const QString& name : QDir(Theme).entryList(QDir::Files, QDir::Name)) {
        QFile file(Theme + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray contents = file.readAll();
        if (!addMember(zipPath, name, name.endsWith(u".svg") ? heavier(contents, documents++) : contents))
            return 1;
    }
    return 0;
}

int writePadded(const QString& zipPath)
{
    return write(zipPath, [](const QByteArray& document, int) { return padded(document); });
}

int writePictures(const QString& zipPath)
{
    const QByteArray picture = EmbeddedPictures::png(QSize(2896, 2896), QImage::Format_RGB32);
    return write(zipPath, [&picture](const QByteArray& document, int index) {
        return index < 30 ? EmbeddedPictures::withPictures(document, {picture}) : document;
    });
}

int writeIcons(const QString& zipPath)
{
    const QByteArray picture =
        EmbeddedPictures::icon(QSize(16, 16), EmbeddedPictures::png(QSize(2896, 2896), QImage::Format_RGB32));
    return write(zipPath, [&picture](const QByteArray& document, int) {
        return EmbeddedPictures::withPictures(document, {picture});
    });
}

int writeGifs(const QString& zipPath)
{
    const QList<QByteArray> pictures(9, EmbeddedPictures::gif(QSize(16, 16), QSize(2896, 2896)));
    return write(zipPath, [&pictures](const QByteArray& document, int) {
        return EmbeddedPictures::withPictures(document, pictures);
    });
}

int writeLargest(const QString& zipPath)
{
    const QByteArray picture = EmbeddedPictures::png(QSize(4096, 2048), QImage::Format_RGB32);
    return write(zipPath, [&picture](const QByteArray& document, int index) {
        // The first document and the navigation ring's, drawn at start.
        const bool navigation = document.contains("home_default");
        return index == 0 || navigation ? EmbeddedPictures::withPictures(document, {picture}) : document;
    });
}

int writeTexts(const QString& zipPath)
{
    QByteArray texts;
    for (int i = 0; i < 50; ++i)
        texts += EmbeddedPictures::inflatingText(7900 * 1000);
    const QByteArray picture = EmbeddedPictures::withChunks(EmbeddedPictures::png(QSize(16, 16)), texts);
    return write(zipPath, [&picture](const QByteArray& document, int) {
        return document.contains("home_default") ? EmbeddedPictures::withPictures(document, {picture}) : document;
    });
}

// Writes the theme's files, the member name holding contents instead.
int writeReplaced(const QString& zipPath, const char* name, const QByteArray& contents)
{
    if (write(zipPath, [](const QByteArray& document, int) { return document; }) != 0)
        return 1;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), 0, nullptr);
    if (!archive)
        return 1;
    zip_source_t* source = zip_source_buffer(archive, contents.constData(), zip_uint64_t(contents.size()), 0);
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    if (!source || index < 0 || zip_file_replace(archive, zip_uint64_t(index), source, 0) < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return 1;
    }
    return zip_close(archive) == 0 ? 0 : 1;
}

QByteArray repeatedScans()
{
    return EmbeddedPictures::withScans(EmbeddedPictures::progressiveJpeg(QSize(2896, 2896)), 5000);
}

int writeScans(const QString& zipPath)
{
    return writeReplaced(zipPath, "fullScreenBackground.png", repeatedScans());
}

int writeShortSegment(const QString& zipPath)
{
    const QByteArray scans = repeatedScans();
    return writeReplaced(zipPath, "fullScreenBackground.png",
                         scans.left(2) + QByteArray("\xff\xef\x00\x00", 4) + scans.mid(2));
}

// Writes the theme's files, the gadget's background (in the navigation
// ring's document) drawing body besides its own.
int writeNavigationDrawing(const QString& zipPath, const QByteArray& body)
{
    return write(zipPath, [&body](const QByteArray& document, int) {
        return document.contains("home_default") ? ReferencedDrawings::withBody(document, body, "background")
                                                 : document;
    });
}

int writeLargeStyleSheet(const QString& zipPath)
{
    QFile styleSheet(Theme + QStringLiteral("/mainUI.qss"));
    if (!styleSheet.open(QIODevice::ReadOnly))
        return 1;
    return writeReplaced(zipPath, "mainUI.qss", styleSheet.readAll() + QByteArray(33000000, ' '));
}

int check(const QString& zipPath)
{
    QString reason;
    QElapsedTimer timer;
    timer.start();
    const bool usable = ThemeResourceValidator::containsAllResources(Theme + u'/', zipPath, &reason);
    std::printf("skin_check ms=%lld usable=%d reason=%s\n", timer.elapsed(), usable ? 1 : 0, qPrintable(reason));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ThemeProvider::initResources();
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    if (arguments.at(1) == u"write")
        return writePadded(arguments.at(2));
    if (arguments.at(1) == u"write-pictures")
        return writePictures(arguments.at(2));
    if (arguments.at(1) == u"write-icons")
        return writeIcons(arguments.at(2));
    if (arguments.at(1) == u"write-gifs")
        return writeGifs(arguments.at(2));
    if (arguments.at(1) == u"write-largest")
        return writeLargest(arguments.at(2));
    if (arguments.at(1) == u"write-texts")
        return writeTexts(arguments.at(2));
    if (arguments.at(1) == u"write-scans")
        return writeScans(arguments.at(2));
    if (arguments.at(1) == u"write-short-segment")
        return writeShortSegment(arguments.at(2));
    if (arguments.at(1) == u"write-nested-uses")
        return writeNavigationDrawing(arguments.at(2), ReferencedDrawings::nestedUses(8, 10));
    if (arguments.at(1) == u"write-picture-uses")
        return writeNavigationDrawing(arguments.at(2),
                                      ReferencedDrawings::pictureUses(EmbeddedPictures::png(QSize(16, 16)), 100000));
    if (arguments.at(1) == u"write-large-stylesheet")
        return writeLargeStyleSheet(arguments.at(2));
    return arguments.at(1) == u"check" ? check(arguments.at(2)) : 2;
}
