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
    // Pictures whose header understates what decoding them takes, small in
    // bytes: an icon file whose one entry declares size declared and holds
    // the PNG picture png, of whatever size; a GIF picture that declares a
    // screen of size screen and holds one frame of size frame.
    static QByteArray icon(const QSize& declared, const QByteArray& png);
    static QByteArray gif(const QSize& screen, const QSize& frame);
    // A document of size drawing the fixture's "default" element and each
    // picture (a PNG picture, or an SVG document) in an <image>.
    static QByteArray document(const QList<QByteArray>& pictures, const QSize& size = QSize(100, 80));
    // The document with the pictures put in before its end.
    static QByteArray withPictures(const QByteArray& document, const QList<QByteArray>& pictures);
};
