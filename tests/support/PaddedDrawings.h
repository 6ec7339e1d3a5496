#pragma once

#include <QByteArray>
#include <QString>

class ZipBuilder;

// SVG documents of an exact size, padded with a comment: they compress to
// almost nothing, so that a small archive holds drawings of any size.
class PaddedDrawings
{
public:
    // The smallest document document() makes.
    static constexpr qsizetype MinimumSize = 128;

    // A valid SVG document of exactly size bytes (at least MinimumSize).
    static QByteArray document(qsizetype size);
    // Adds count documents named <prefix><n>.svg that hold total bytes
    // together, their sizes differing by one byte at most.
    static void add(ZipBuilder& zip, const QString& prefix, int count, qint64 total);
};
