#include "EmbeddedPictures.h"

#include <QBuffer>
#include <QHash>

namespace {

QByteArray imageElement(const QByteArray& picture)
{
    const QByteArray mediaType = picture.startsWith('<') ? "image/svg+xml" : "image/png";
    return "<image xmlns:xlink='http://www.w3.org/1999/xlink' width='10' height='10' xlink:href='data:" + mediaType
        + ";base64," + picture.toBase64() + "'/>";
}

} // namespace

QByteArray EmbeddedPictures::png(const QSize& size, QImage::Format format)
{
    static QHash<QPair<QSize, QImage::Format>, QByteArray> made;
    const QPair<QSize, QImage::Format> key(size, format);
    auto it = made.find(key);
    if (it != made.end())
        return *it;
    QImage image(size, format);
    if (format == QImage::Format_Mono)
        image.setColorTable({qRgb(0x20, 0x60, 0xa0), qRgb(0xff, 0xff, 0xff)});
    image.fill(0xff2060a0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return *made.insert(key, bytes);
}

QList<QByteArray> EmbeddedPictures::pngs(int count, const QSize& size)
{
    return QList<QByteArray>(count, png(size));
}

QByteArray EmbeddedPictures::document(const QList<QByteArray>& pictures, const QSize& size)
{
    const QByteArray head = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                                           "<rect id='default' width='10' height='10'/></svg>")
                                .arg(size.width())
                                .arg(size.height())
                                .toLatin1();
    return withPictures(head, pictures);
}

QByteArray EmbeddedPictures::withPictures(const QByteArray& document, const QList<QByteArray>& pictures)
{
    QByteArray elements;
    for (const QByteArray& picture : pictures)
        elements += imageElement(picture);
    const qsizetype end = document.lastIndexOf("</svg>");
    return document.left(end) + elements + document.mid(end);
}
