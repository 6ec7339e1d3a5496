/*
 * Builds picture files in memory for tests: PNG, JPEG, GIF, icon files and SVG documents that
 * embed pictures as base64 data. Qt's writers produce the plain pictures, and the functions here
 * alter their bytes: they add PNG chunks with their CRC, repeat JPEG scans, or wrap a PNG in an
 * icon header. The PNG and zTXt results are cached in function-local hashes, so repeated calls
 * with the same arguments return the same bytes.
 */
#include "EmbeddedPictures.h"

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QHash>
#include <QImageWriter>
#include <QRandomGenerator>

namespace {

// Writes little-endian numbers, as icon and GIF files hold them.
class LittleEndian
{
public:
    explicit LittleEndian(QByteArray& bytes)
        : m_buffer(&bytes)
    {
        // Append keeps what the array already holds, so gif() can write after its signature.
        m_buffer.open(QIODevice::WriteOnly | QIODevice::Append);
        m_stream.setDevice(&m_buffer);
        m_stream.setByteOrder(QDataStream::LittleEndian);
    }
    LittleEndian& operator<<(quint8 value)
    {
        m_stream << value;
        return *this;
    }
    LittleEndian& operator<<(quint16 value)
    {
        m_stream << value;
        return *this;
    }
    LittleEndian& operator<<(quint32 value)
    {
        m_stream << value;
        return *this;
    }

private:
    QBuffer m_buffer;
    QDataStream m_stream;
};

// Returns whatever the writer produced; a failed save leaves the array empty. A quality of -1
// keeps the writer's default.
QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Gradients across the picture, each pixel off by up to grain either way.
QImage grained(const QSize& size, int grain)
{
    QImage image(size, QImage::Format_RGB888);
    // A fixed seed gives the same pixels on every call. With grain 24, bounded(49) yields 0..48,
    // so each channel moves by -24..24 before being clamped to 0..255.
    QRandomGenerator random(2);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const int base[3] = {x * 255 / size.width(), y * 255 / size.height(), (x + y) * 127 / size.width()};
            for (int channel = 0; channel < 3; ++channel)
                line[3 * x + channel] = uchar(qBound(0, base[channel] + random.bounded(2 * grain + 1) - grain, 255));
        }
    }
    return image;
}

// Bitwise CRC over the bytes, starting from all ones and inverted at the end; pngChunk runs it
// over type and data together, as PNG chunks carry it.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// Most significant byte first: 13 gives 00 00 00 0d, the form PNG uses for chunk lengths and CRCs.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, 0);
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// A zlib stream of data as PNG chunks hold it (qCompress puts the length in
// front).
QByteArray zlibStream(const QByteArray& data, int level)
{
    // Dropping the 4-byte length leaves the zlib header, the deflate data and the checksum.
    return qCompress(data, level).mid(4);
}

QByteArray imageElement(const QByteArray& picture)
{
    // The type is chosen from the first bytes only: '<' is taken as SVG, the JPEG start bytes as
    // JPEG, and anything else as PNG.
    const QByteArray mediaType = picture.startsWith('<')          ? "image/svg+xml"
                                 : picture.startsWith("\xff\xd8") ? "image/jpeg"
                                                                  : "image/png";
    return "<image xmlns:xlink='http://www.w3.org/1999/xlink' width='10' height='10' xlink:href='data:" + mediaType
        + ";base64," + picture.toBase64() + "'/>";
}

} // namespace

QByteArray EmbeddedPictures::png(const QSize& size, QImage::Format format)
{
    // Cached by size and format, so pngs() and repeated calls hand back identical bytes.
    static QHash<QPair<QSize, QImage::Format>, QByteArray> made;
    const QPair<QSize, QImage::Format> key(size, format);
    auto it = made.find(key);
    if (it != made.end())
        return *it;
    QImage image(size, format);
    // A one-bit image needs a colour table; its first entry matches the fill colour.
    if (format == QImage::Format_Mono)
        image.setColorTable({qRgb(0x20, 0x60, 0xa0), qRgb(0xff, 0xff, 0xff)});
    image.fill(QColor(0x20, 0x60, 0xa0));
    return *made.insert(key, encoded(image, "PNG"));
}

QByteArray EmbeddedPictures::jpeg(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xff2060a0);
    return encoded(image, "JPEG");
}

QByteArray EmbeddedPictures::photo(const QSize& size)
{
    return encoded(grained(size, 24), "JPEG", 92);
}

QByteArray EmbeddedPictures::grainPng(const QSize& size)
{
    return encoded(grained(size, 128), "PNG");
}

QByteArray EmbeddedPictures::progressiveJpeg(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xff2060a0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

QByteArray EmbeddedPictures::withScans(const QByteArray& progressiveJpeg, int scans)
{
    // The last scan runs from its start marker up to the end marker. It is copied until the count
    // reaches scans; when scans is no larger than the current count, only the end marker is
    // written back.
    const qsizetype lastScan = progressiveJpeg.lastIndexOf("\xff\xda");
    const qsizetype end = progressiveJpeg.lastIndexOf("\xff\xd9");
    const QByteArray scan = progressiveJpeg.mid(lastScan, end - lastScan);
    QByteArray bytes = progressiveJpeg.left(end);
    for (int have = scansOf(progressiveJpeg); have < scans; ++have)
        bytes += scan;
    return bytes + "\xff\xd9";
}

int EmbeddedPictures::scansOf(const QByteArray& jpeg)
{
    // Entropy-coded data stuffs every 0xff with a 0: a marker stands out.
    return int(jpeg.count("\xff\xda"));
}

QByteArray EmbeddedPictures::withChunks(const QByteArray& png, const QByteArray& chunks)
{
    // The 8-byte signature plus the header chunk: 4 length + 4 type + 13 data + 4 CRC = 25, so
    // chunks land straight after IHDR.
    constexpr qsizetype AfterHeader = 8 + 25;
    return png.left(AfterHeader) + chunks + png.mid(AfterHeader);
}

QByteArray EmbeddedPictures::pngChunk(const QByteArray& type, const QByteArray& data)
{
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

QByteArray EmbeddedPictures::packedChunk(const QByteArray& type, int length)
{
    // A stored zlib stream takes 11 bytes more than its data.
    const QByteArray head = type == "iTXt" ? QByteArray("Comment\0\1\0\0\0", 12)
                            : type == "iCCP" ? QByteArray("Profile\0\0", 9)
                                             : QByteArray("Comment\0\0", 9);
    // length is the chunk's data size. For an iTXt chunk of 100: 100 - 12 - 11 = 77 stored bytes,
    // and 12 + 77 + 11 gives back 100.
    const int stored = length - int(head.size()) - 11;
    return pngChunk(type, head + zlibStream(QByteArray(stored, 'a'), 0));
}

QByteArray EmbeddedPictures::inflatingText(int inflated)
{
    static QHash<int, QByteArray> made;
    auto it = made.find(inflated);
    if (it == made.end())
        it = made.insert(inflated, zlibStream(QByteArray(inflated, 'a'), 9));
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + *it);
}

QByteArray EmbeddedPictures::icon(const QSize& declared, const QByteArray& png)
{
    // A 6-byte file header and one 16-byte entry, so the PNG starts at offset 22. Sizes are cut to
    // one byte, so a declared 256 is written as 0.
    constexpr quint32 HeaderSize = 6 + 16;
    QByteArray bytes;
    LittleEndian(bytes) << quint16(0) << quint16(1) << quint16(1) // an icon file of one entry
                        << quint8(declared.width()) << quint8(declared.height()) << quint8(0) << quint8(0)
                        << quint16(1) << quint16(32) << quint32(png.size()) << HeaderSize;
    return bytes + png;
}

// Screen and frame sizes are written separately, so a frame can be larger or smaller than the
// screen it sits on.
QByteArray EmbeddedPictures::gif(const QSize& screen, const QSize& frame)
{
    QByteArray bytes = "GIF89a";
    LittleEndian(bytes) << quint16(screen.width()) << quint16(screen.height())
                        << quint8(0x80) << quint8(0) << quint8(0) // a table of two colours
                        << quint8(0x20) << quint8(0x60) << quint8(0xa0) << quint8(0xff) << quint8(0xff)
                        << quint8(0xff) << quint8(0x2c) << quint16(0) << quint16(0) << quint16(frame.width())
                        << quint16(frame.height()) << quint8(0)
                        // Codes of three bits: clear, colour 0, end.
                        << quint8(2) << quint8(2) << quint8(0x44) << quint8(0x01) << quint8(0) << quint8(0x3b);
    return bytes;
}

QList<QByteArray> EmbeddedPictures::pngs(int count, const QSize& size)
{
    // count copies of one cached PNG.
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
    // Image elements go just before the last closing tag, after whatever the document already
    // holds.
    const qsizetype end = document.lastIndexOf("</svg>");
    return document.left(end) + elements + document.mid(end);
}
