#pragma once

#include "theme/DrawingCost.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

namespace Corvane::Gadgets {

// Decides whether one file of a skin is fit for use, by its contents.
//
// Skins are untrusted files: a skin document may read nothing outside the
// skin. An SVG document may refer only to itself ("#id") or to data it
// carries (data: URIs); a style sheet only to checked files of the skin
// (__theme_<file>) and the program's resources (":/..."). Bitmaps, whole or
// embedded, must be PNG or JPEG pictures, the formats whose header tells
// the size the decoder gives the picture (an SVG document in disguise would
// be rendered by Qt's image plugin, references and all; an icon file may
// hold a picture larger than its directory says; a GIF frame may lie
// outside the screen its header declares, and take long to decode), give
// their decoder no more work beside their pixels than PictureStructure
// allows (compressed text and profile chunks, scans), and stay within
// MAX_BITMAP_PIXELS once decoded. An SVG document stays within
// MAX_SVG_BYTES, which bounds the time and memory the renderer spends on
// it, and all of a skin's documents within MAX_SKIN_SVG_BYTES. The pictures
// a document embeds are decoded whole as the renderer loads it: together
// they stay within MAX_DOCUMENT_PICTURE_PIXELS, and those of all of a
// skin's documents within MAX_SKIN_PICTURE_PIXELS, each counted at the size
// its header declares, which is the size it is decoded at, in 32-bit
// pixels (a picture of 16 bits a channel counts twice; the text and
// profiles its compressed chunks could inflate to count as the pixels they
// could fill). The check runs
// before any renderer sees a document, so a reference to a device or a pipe
// is never opened; it decodes no picture, and loads an embedded document
// (to learn its size) only once that document's own pictures are known to
// be within bounds. What drawing a document goes through is counted
// before it is drawn: its elements, each element drawn by reference
// counted again for every reference, within MAX_DRAWN_ELEMENTS, the
// pictures among them within MAX_DRAWN_PICTURES, and those of all of a
// skin's documents within MAX_SKIN_DRAWN_ELEMENTS and
// MAX_SKIN_DRAWN_PICTURES. Each file is unpacked to at most the bound of
// its kind (maxBytesOf), style sheets and theme.ini far below documents:
// Qt keeps them parsed for the whole run.
class SkinFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::Gadgets::SkinFileCheck)

public:
    // The largest bitmap a skin may hold, whole or embedded in a document:
    // 32 MiB once decoded, enough for a 4K screen background.
    static constexpr qint64 MAX_BITMAP_PIXELS = 8 * 1024 * 1024;
    // The largest SVG document, whole or embedded: about 80 times the
    // largest drawing of the built-in themes. Qt's renderer takes some
    // 0.2 s and 50 MB to load one of this size.
    static constexpr qsizetype MAX_SVG_BYTES = 4 * 1024 * 1024;
    // The most all the SVG documents of a skin may hold together, as the
    // archive records their sizes: about ten times the drawings of the
    // built-in themes (0.8 MB), and room for one document at MAX_SVG_BYTES.
    // Every document may be loaded, each page shown holding its own: a
    // skin of documents that each stay within MAX_SVG_BYTES could otherwise
    // keep the program busy for minutes and hold gigabytes.
    static constexpr qint64 MAX_SKIN_SVG_BYTES = 8 * 1024 * 1024;
    // The most pixels the pictures embedded in one document may have
    // together (a document embedded in it counts with its own pictures and
    // the picture it is drawn into): one picture of the largest size, or
    // as many smaller ones.
    static constexpr qint64 MAX_DOCUMENT_PICTURE_PIXELS = MAX_BITMAP_PIXELS;
    // The most pixels the pictures embedded in all of a skin's documents
    // may have together: 64 MiB once decoded, room for two pictures of the
    // largest size. The built-in themes embed none. Every document may be
    // loaded at once: without this bound, 30 small documents could hold a
    // gigabyte of pictures.
    static constexpr qint64 MAX_SKIN_PICTURE_PIXELS = 2 * MAX_BITMAP_PIXELS;
    // The most megabytes one decoded picture may take: the largest bitmap
    // at 32 bits a pixel.
    static constexpr int MAX_DECODED_MEGABYTES = int(MAX_BITMAP_PIXELS * 4 / (1024 * 1024));
    // The most elements drawing one document may go through, its
    // references followed: 24 times the most of any drawing of the built-in
    // themes (823, the navigation ring's). Qt's renderer draws some
    // 20,000 elements in 10 to 40 ms.
    static constexpr qint64 MAX_DRAWN_ELEMENTS = 20000;
    // The most pictures drawing one document may go through, its
    // references followed. The built-in themes draw none; each costs a
    // scaled copy of its pixels wherever it is drawn.
    static constexpr qint64 MAX_DRAWN_PICTURES = 256;
    // The most elements and pictures drawing all of a skin's documents may
    // go through: about 13 times the built-in themes' (15,162 elements), and
    // room for several documents at the bound of one.
    static constexpr qint64 MAX_SKIN_DRAWN_ELEMENTS = 200000;
    static constexpr qint64 MAX_SKIN_DRAWN_PICTURES = 4 * MAX_DRAWN_PICTURES;
    // The largest style sheet and theme.ini: some 45 times the built-in
    // themes' (5.7 KB and 5.2 KB). Qt keeps a style sheet parsed for the
    // whole run, at some 40 bytes for each byte of it.
    static constexpr qint64 MAX_STYLE_SHEET_BYTES = 256 * 1024;
    static constexpr qint64 MAX_SETTINGS_BYTES = 256 * 1024;
    // The largest bitmap file: its picture decoded at the largest size, at
    // 32 bits a pixel; a compressed picture takes less.
    static constexpr qint64 MAX_BITMAP_BYTES = MAX_BITMAP_PIXELS * 4;

    // How deep a check looks. Structure reads a file's text, the structure
    // of its pictures (format, chunks, markers) and counts what drawing it
    // goes through, decoding no picture and loading no document: what the
    // program that would use a skin runs before the skin's trial has drawn
    // it. Decoding also reads the size each picture declares with its
    // decoder, loads the documents a document embeds and decodes the
    // bitmaps: what the trial runs.
    enum class Depth { Structure, Decoding };

    SkinFileCheck() = delete;

    // Why the file cannot be used, or an empty string when it can. The
    // kind of check follows the file name's extension; skinFiles are the
    // files a style sheet may name. For a usable SVG document,
    // picturePixels (when given) receives the pixels its embedded pictures
    // declare together, 0 for other files.
    static QString problemOf(const QString& fileName, const QByteArray& contents,
                             const QStringList& skinFiles = QStringList(), qint64* picturePixels = nullptr);
    // The same; for a usable SVG document, cost receives what loading and
    // drawing it costs, all zero for other files.
    static QString problemOf(const QString& fileName, const QByteArray& contents, const QStringList& skinFiles,
                             DrawingCost& cost, Depth depth = Depth::Decoding);

    // The most bytes a skin file of this name may unpack to: the bound of
    // its kind, by its extension.
    static qint64 maxBytesOf(const QString& fileName);

    static QString svgProblem(const QByteArray& contents, qint64* picturePixels = nullptr);
    static QString svgProblem(const QByteArray& contents, DrawingCost& cost, Depth depth = Depth::Decoding);
    static QString styleSheetProblem(const QByteArray& contents, const QStringList& skinFiles);
    static QString bitmapProblem(const QByteArray& contents, Depth depth = Depth::Decoding);
    // The bitmap contents, decoded, when it passes bitmapProblem; a null
    // image and the reason in problem (when given) otherwise.
    static QImage readBitmap(const QByteArray& contents, QString* problem = nullptr);

    // Holds every picture decoded in this process, by whatever decodes it
    // (the SVG renderer, style sheets, an icon file's inner picture), to
    // MAX_DECODED_MEGABYTES, whatever its header says. Every program that
    // loads skins calls it at start, before it decodes any picture.
    static void limitDecodedPictures();
    // How many bitmaps readBitmap() has decoded in this process.
    static qint64 decodedBitmaps();

    // Whether an SVG reference stays inside its document.
    static bool isInsideReference(QStringView reference);

private:
    // What bitmapProblem tells of a picture of that format without
    // decoding it: its format and structure.
    static QString bitmapStructureProblem(QByteArray& bytes, const QByteArray& format);
    // svgProblem, adding to cost as it goes.
    static QString documentProblem(const QByteArray& contents, DrawingCost& cost, Depth depth);
};

} // namespace Corvane::Gadgets
