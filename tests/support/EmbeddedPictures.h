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
    // (one bit a pixel, or as many as the format has).
    static QByteArray png(const QSize& size, QImage::Format format = QImage::Format_Mono);
    // count such pictures.
    static QList<QByteArray> pngs(int count, const QSize& size);
    // A document of size drawing the fixture's "default" element and each
    // picture (a PNG picture, or an SVG document) in an <image>.
    static QByteArray document(const QList<QByteArray>& pictures, const QSize& size = QSize(100, 80));
    // The document with the pictures put in before its end.
    static QByteArray withPictures(const QByteArray& document, const QList<QByteArray>& pictures);
};
