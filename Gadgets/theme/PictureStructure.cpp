#include "theme/PictureStructure.h"

#include <QtEndian>

#include <cstring>

namespace Corvane::Gadgets {

namespace {

// An iTXt chunk says after its keyword whether its text is compressed.
bool isCompressedInternationalText(const uchar* data, qint64 length)
{
    const auto* end = static_cast<const uchar*>(std::memchr(data, 0, size_t(length)));
    return end && end + 1 < data + length && end[1] != 0;
}

bool isStandaloneJpegMarker(uchar marker)
{
    return (marker >= 0xd0 && marker <= 0xd8) || marker == 0x01;
}

// The entropy-coded data of a scan runs to the next marker: 0xff followed
// by neither a stuffed 0 nor a restart marker.
qint64 endOfScanData(const uchar* bytes, qint64 from, qint64 size)
{
    qint64 at = from;
    while (at < size) {
        const auto* ff = static_cast<const uchar*>(std::memchr(bytes + at, 0xff, size_t(size - at)));
        if (!ff)
            return size;
        at = ff - bytes;
        if (at + 1 >= size)
            return size;
        const uchar next = bytes[at + 1];
        if (next != 0 && !(next >= 0xd0 && next <= 0xd7))
            return at;
        at += 2;
    }
    return size;
}

} // namespace

qint64 PictureStructure::packedBytesOfPng(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 packed = 0;
    for (qint64 at = 8; at + 8 <= size;) {
        const qint64 length = qFromBigEndian<quint32>(data + at);
        const QByteArrayView type(data + at + 4, 4);
        const uchar* chunk = data + at + 8;
        if (length > size - at - 12)
            break;
        if (type == "zTXt" || type == "iCCP" || (type == "iTXt" && isCompressedInternationalText(chunk, length)))
            packed += length;
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    return packed;
}

int PictureStructure::scansOfJpeg(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    int scans = 0;
    qint64 at = 2;
    while (at < size) {
        // Bytes between segments are skipped up to the next marker, as the
        // decoder skips them.
        const auto* ff = static_cast<const uchar*>(std::memchr(data + at, 0xff, size_t(size - at)));
        if (!ff)
            break;
        at = ff - data;
        while (at < size && data[at] == 0xff)
            ++at;
        if (at >= size)
            break;
        const uchar marker = data[at++];
        if (marker == 0xd9) // end of the picture
            break;
        if (marker == 0 || isStandaloneJpegMarker(marker))
            continue;
        if (at + 2 > size)
            break;
        const quint16 length = qFromBigEndian<quint16>(data + at);
        if (length < 2)
            break;
        at += length;
        if (marker == 0xda) {
            ++scans;
            at = endOfScanData(data, at, size);
        }
    }
    return scans;
}

QString PictureStructure::problemOf(const QByteArray& bytes, const QByteArray& format, qint64* packedBytes)
{
    if (packedBytes)
        *packedBytes = 0;
    if (format == "png") {
        const qint64 packed = packedBytesOfPng(bytes);
        if (packed > MAX_PACKED_BYTES)
            return tr("holds a PNG picture whose compressed text and colour profile chunks (zTXt, iTXt, iCCP) take "
                      "%1 bytes, more than the %2 bytes a picture's may take")
                .arg(packed)
                .arg(MAX_PACKED_BYTES);
        if (packedBytes)
            *packedBytes = packed;
    } else if (format == "jpeg") {
        const int scans = scansOfJpeg(bytes);
        if (scans > MAX_SCANS)
            return tr("holds a JPEG picture of %1 scans, more than the %2 scans a picture may have")
                .arg(scans)
                .arg(MAX_SCANS);
    }
    return QString();
}

} // namespace Corvane::Gadgets
