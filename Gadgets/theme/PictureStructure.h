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
    // much, or an empty string; packedBytes (when given) receives the bytes
    // of its compressed chunks. A picture that ends early is walked as far
    // as it goes: the decoder stops there too.
    static QString problemOf(const QByteArray& bytes, const QByteArray& format, qint64* packedBytes = nullptr);

private:
    static qint64 packedBytesOfPng(const QByteArray& bytes);
    static int scansOfJpeg(const QByteArray& bytes);
};

} // namespace Corvane::Gadgets
