#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Corvane::Gadgets {

// What a PNG or JPEG picture makes its decoder do beyond its pixels, read
// from the picture's chunks or markers alone: their types and lengths,
// nothing decoded.
//
// A PNG picture may carry compressed text and colour profile chunks (zTXt,
// iTXt compressed, iCCP), which the decoder inflates whole, each byte to as
// many as INFLATED_BYTES_PER_PACKED_BYTE, and keeps with the picture: 16 x
// 16 pixels could come with gigabytes of text. A progressive JPEG picture
// is decoded scan by scan, each scan going over every pixel again: a
// picture of a few kilobytes could repeat its last scan thousands of times.
// A picture may hold MAX_PACKED_BYTES of such chunks (a colour profile and
// a comment take a few kilobytes), and MAX_SCANS scans (encoders write
// about ten).
//
// The walk must see every chunk and scan the decoder will see. A PNG
// picture is read chunk by chunk by its length field, as the decoder reads
// it, which stops at the first chunk that does not fit. The JPEG decoder
// is lenient where encoders are not: it skips bytes between marker
// segments, reads on right after a length field below 2, takes restart
// markers anywhere. A JPEG picture is taken only as encoders write it: its
// marker segments one after the other, each as long as its length field
// says, restart markers only inside scans; anything else is refused, so
// that no picture is read one way here and another way by the decoder.
class PictureStructure
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::Gadgets::PictureStructure)

public:
    static constexpr qint64 MAX_PACKED_BYTES = 8 * 1024;
    static constexpr int MAX_SCANS = 64;
    // The most deflate inflates one byte to.
    static constexpr qint64 INFLATED_BYTES_PER_PACKED_BYTE = 1032;

    PictureStructure() = delete;

    // Why the picture, of format "png" or "jpeg", makes its decoder do too
    // much or cannot be read as its decoder reads it, or an empty string;
    // packedBytes (when given) receives the bytes of its compressed chunks.
    // A picture that ends early is walked as far as it goes, where the
    // decoder stops too: in a PNG picture at a chunk cut short, in a JPEG
    // picture in a scan's data or between two marker segments.
    static QString problemOf(const QByteArray& bytes, const QByteArray& format, qint64* packedBytes = nullptr);

private:
    static qint64 packedBytesOfPng(const QByteArray& bytes);
    static QString jpegProblem(const QByteArray& bytes);
};

} // namespace Corvane::Gadgets
