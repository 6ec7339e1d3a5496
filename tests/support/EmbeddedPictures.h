#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// SVG documents that embed pictures as base64 data, as a skin may: one-colour
// PNG pictures compress to almost nothing, so that a small archive holds
// pictures of any size once decoded.
class EmbeddedPictures
{
public:
    EmbeddedPictures() = delete;

    // A one-colour PNG picture of size, stored as a picture of format
    // (one bit a pixel, or as many as the format has: 64-bit formats make a
    // picture of 16 bits a channel).
    static QByteArray png(const QSize& size, QImage::Format format = QImage::Format_Mono);
    // count such pictures.
    static QList<QByteArray> pngs(int count, const QSize& size);
    // A one-colour JPEG picture of size.
    static QByteArray jpeg(const QSize& size);
    // A picture as a camera gives it, soft gradients under grain, which no
    // encoder packs much: a JPEG picture at quality 92 (a 3840 x 2160 photo
    // takes some 6 MB), or a PNG picture of coarser grain (one that size
    // takes some 24 MB).
    static QByteArray photo(const QSize& size);
    static QByteArray grainPng(const QSize& size);
    // Pictures whose header understates what decoding them takes, small in
    // bytes: an icon file whose one entry declares size declared and holds
    // the PNG picture png, of whatever size; a GIF picture that declares a
    // screen of size screen and holds one frame of size frame.
    static QByteArray icon(const QSize& declared, const QByteArray& png);
    static QByteArray gif(const QSize& screen, const QSize& frame);
    // A one-colour JPEG picture of size written progressively, as encoders
    // write it (about ten scans).
    static QByteArray progressiveJpeg(const QSize& size);
    // The progressive JPEG picture with its last scan repeated until it has
    // scans scans.
    static QByteArray withScans(const QByteArray& progressiveJpeg, int scans);
    // The PNG picture with chunks (as pngChunk() makes them) put in after
    // its header.
    static QByteArray withChunks(const QByteArray& png, const QByteArray& chunks);
    // One PNG chunk of type holding data.
    static QByteArray pngChunk(const QByteArray& type, const QByteArray& data);
    // Compressed text (zTXt), compressed international text (iTXt) and
    // colour profile (iCCP) chunks of exactly length bytes of data, their
    // contents stored uncompressed (at least 20 bytes).
    static QByteArray packedChunk(const QByteArray& type, int length);
    // A compressed text chunk whose text inflates to inflated bytes.
    static QByteArray inflatingText(int inflated);
    // The number of JPEG scans (start-of-scan markers) of a picture.
    static int scansOf(const QByteArray& jpeg);

    // A document of size drawing the fixture's "default" element and each
    // picture (a PNG picture, or an SVG document) in an <image>.
    static QByteArray document(const QList<QByteArray>& pictures, const QSize& size = QSize(100, 80));
    // The document with the pictures put in before its end.
    static QByteArray withPictures(const QByteArray& document, const QList<QByteArray>& pictures);
};
