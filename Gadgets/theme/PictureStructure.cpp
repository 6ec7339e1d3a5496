/*
 * Bounds the work a PNG or JPEG decoder would do beyond a picture's pixels, judged only from chunk
 * and marker lengths and types, with nothing decoded. problemOf picks the walk by format. For PNG,
 * packedBytesOfPng adds up the data lengths of the compressed text and profile chunks, and the sum
 * is checked against MAX_PACKED_BYTES. For JPEG, walkJpeg steps through marker segments, counting
 * scans and stopping at the first layout an encoder would not write; jpegProblem turns the result
 * into a reason. Any other format gives an empty string.
 */
#include "theme/PictureStructure.h"

#include <QtEndian>

#include <cstring>

namespace Corvane::Gadgets {

namespace {

// An iTXt chunk says after its keyword whether its text is compressed.
bool isCompressedInternationalText(const uchar* data, qint64 length)
{
    // The keyword ends at the first NUL and the compression flag is the byte after it, so that
    // byte must lie inside the chunk. For example, keyword "Title" puts its NUL at offset 5 and
    // its flag at offset 6, so the chunk needs a length of at least 7.
    const auto* end = static_cast<const uchar*>(std::memchr(data, 0, size_t(length)));
    return end && end + 1 < data + length && end[1] != 0;
}

constexpr uchar MarkerPrefix = 0xff;
constexpr uchar EndOfPicture = 0xd9;
constexpr uchar StartOfScan = 0xda;

bool isRestartMarker(uchar marker)
{
    return marker >= 0xd0 && marker <= 0xd7;
}

// The markers followed by a segment that begins with its length: frames,
// tables, scans, restart intervals, applications' data and comments.
bool beginsSegment(uchar marker)
{
    return (marker >= 0xc0 && marker <= 0xcf) || (marker >= StartOfScan && marker <= 0xdd)
        || (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
}

// The entropy-coded data of a scan runs to the next marker: 0xff followed
// by neither a stuffed 0 nor a restart marker.
qint64 endOfScanData(const uchar* bytes, qint64 from, qint64 size)
{
    qint64 at = from;
    while (at < size) {
        // memchr jumps straight to the next 0xff instead of stepping byte by byte.
        const auto* ff = static_cast<const uchar*>(std::memchr(bytes + at, MarkerPrefix, size_t(size - at)));
        if (!ff)
            return size;
        at = ff - bytes;
        // A lone 0xff as the last byte means the data ends inside the scan, so the walk ends with
        // it.
        if (at + 1 >= size)
            return size;
        const uchar next = bytes[at + 1];
        // The position returned is that of the 0xff itself, so walkJpeg resumes exactly at the
        // marker.
        if (next != 0 && !isRestartMarker(next))
            return at;
        // This skips both the 0xff and its stuffed 0 or restart byte, so neither is looked at
        // again.
        at += 2;
    }
    return size;
}

enum class JpegFault { None, ShortSegment, FillBytes, BytesBetweenSegments, RestartOutsideScan, CutShort, OddMarker };

struct JpegWalk
{
    int scans = 0;
    JpegFault fault = JpegFault::None;
    qint64 faultAt = 0;
};

// Walks the marker segments from the one after the start of the picture
// to its end marker; stops at the first that an encoder would not write.
JpegWalk walkJpeg(const uchar* data, qint64 size)
{
    JpegWalk walk;
    // Each fault return hands back a copy of the walk that still holds the scans counted so far.
    const auto fault = [&walk](JpegFault kind, qint64 at) {
        walk.fault = kind;
        walk.faultAt = at;
        return walk;
    };
    // This starts past the two bytes of the start-of-picture marker, which the walk does not
    // check. Data that ends cleanly after a segment, with no end marker, leaves the loop without a
    // fault.
    qint64 at = 2;
    while (at < size) {
        if (data[at] != MarkerPrefix)
            return fault(JpegFault::BytesBetweenSegments, at);
        if (at + 1 >= size)
            return fault(JpegFault::CutShort, at);
        const uchar marker = data[at + 1];
        if (marker == EndOfPicture)
            return walk;
        if (marker == MarkerPrefix)
            return fault(JpegFault::FillBytes, at);
        if (marker == 0)
            return fault(JpegFault::BytesBetweenSegments, at);
        if (isRestartMarker(marker))
            return fault(JpegFault::RestartOutsideScan, at);
        if (!beginsSegment(marker))
            return fault(JpegFault::OddMarker, at);
        // The marker needs its two-byte length field after it before the length can be read.
        if (at + 4 > size)
            return fault(JpegFault::CutShort, at);
        // The length counts its own two bytes.
        const qint64 length = qFromBigEndian<quint16>(data + at + 2);
        if (length < 2)
            return fault(JpegFault::ShortSegment, at);
        // The segment runs from at + 2 to at + 2 + length. For example, with at = 2, size = 20 and
        // length = 16, the segment just fits and at becomes 20.
        if (length > size - at - 2)
            return fault(JpegFault::CutShort, at);
        at += 2 + length;
        // The entropy-coded data after a scan header has no length field, so its end is found by
        // searching for the next marker.
        if (marker == StartOfScan) {
            ++walk.scans;
            at = endOfScanData(data, at, size);
        }
    }
    return walk;
}

QString jpegFaultText(JpegFault fault)
{
    switch (fault) {
    case JpegFault::ShortSegment:
        return PictureStructure::tr("a marker segment shorter than its own length field");
    case JpegFault::FillBytes:
        return PictureStructure::tr("fill bytes before a marker");
    case JpegFault::BytesBetweenSegments:
        return PictureStructure::tr("bytes between two marker segments");
    case JpegFault::RestartOutsideScan:
        return PictureStructure::tr("a restart marker outside a scan");
    case JpegFault::CutShort:
        return PictureStructure::tr("a marker segment cut short");
    case JpegFault::OddMarker:
        return PictureStructure::tr("a marker that has no place there");
    case JpegFault::None:
        break;
    }
    return QString();
}

} // namespace

qint64 PictureStructure::packedBytesOfPng(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 packed = 0;
    // The walk starts past the 8-byte signature, and each step needs 8 bytes for a chunk's length
    // and type.
    for (qint64 at = 8; at + 8 <= size;) {
        const qint64 length = qFromBigEndian<quint32>(data + at);
        const QByteArrayView type(data + at + 4, 4);
        const uchar* chunk = data + at + 8;
        // The decoder stops at a chunk that does not fit, reading nothing
        // after it.
        if (length > size - at - 12)
            break;
        // Only a chunk's data length counts here; an iTXt chunk counts only when its flag says
        // compressed.
        if (type == "zTXt" || type == "iCCP" || (type == "iTXt" && isCompressedInternationalText(chunk, length)))
            packed += length;
        // Chunks after IEND are never counted.
        if (type == "IEND")
            break;
        // The step covers the 4-byte length, the 4-byte type, the data and the 4-byte CRC, which
        // is not checked. For example, a 13-byte chunk at 8 moves the walk to 33.
        at += 12 + length;
    }
    return packed;
}

QString PictureStructure::jpegProblem(const QByteArray& bytes)
{
    const JpegWalk walk = walkJpeg(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    if (walk.fault != JpegFault::None)
        return tr("holds a JPEG picture that is not laid out as encoders write it: %1 at byte %2")
            .arg(jpegFaultText(walk.fault))
            .arg(walk.faultAt);
    // The scan count is checked only when the walk ended without a fault.
    if (walk.scans > MAX_SCANS)
        return tr("holds a JPEG picture of %1 scans, more than the %2 scans a picture may have")
            .arg(walk.scans)
            .arg(MAX_SCANS);
    return QString();
}

QString PictureStructure::problemOf(const QByteArray& bytes, const QByteArray& format, qint64* packedBytes)
{
    // Zeroing first means the caller sees 0 for JPEG, for other formats and for a PNG over the
    // bound.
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
        // JPEG pictures report no packed bytes.
        return jpegProblem(bytes);
    }
    return QString();
}

} // namespace Corvane::Gadgets
