#include "theme/SkinFileCheck.h"

#include "theme/DrawingCount.h"
#include "theme/PictureStructure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <atomic>

namespace Corvane::Gadgets {

namespace {

// A reference as it is shown in a reason: long data is cut.
QString shown(QStringView reference)
{
    constexpr qsizetype MaxShown = 80;
    return reference.size() > MaxShown ? reference.left(MaxShown).toString() + QStringLiteral("...")
                                       : reference.toString();
}

// A picture as its header declares it: its size, and the pixels decoding
// it takes, counted at 32 bits each (a PNG picture of 16 bits a channel is
// decoded to 64-bit pixels and counts twice).
struct DeclaredPicture
{
    QSize size;
    qint64 decodedPixels = 0;
};

QString pictureSizeProblem(const DeclaredPicture& picture)
{
    if (picture.decodedPixels <= SkinFileCheck::MAX_BITMAP_PIXELS)
        return QString();
    const qint64 pixels = qint64(picture.size.width()) * picture.size.height();
    const QString problem =
        picture.decodedPixels > pixels
            ? SkinFileCheck::tr("holds a %1 x %2 pixel picture of 16 bits a channel, more than the %3 pixels such a "
                                "picture may have")
            : SkinFileCheck::tr("holds a %1 x %2 pixel picture, more than the %3 pixels a picture may have");
    return problem.arg(picture.size.width())
        .arg(picture.size.height())
        .arg(SkinFileCheck::MAX_BITMAP_PIXELS * pixels / picture.decodedPixels);
}

// The inflated text and profiles of a picture's compressed chunks stay with
// the decoded picture as long as its document is loaded: they count with
// the document's pictures as the 32-bit pixels they could fill at most.
qint64 packedPixels(qint64 packedBytes)
{
    return packedBytes * PictureStructure::INFLATED_BYTES_PER_PACKED_BYTE / 4;
}

// Pictures that take the document over its bound with the text their
// compressed chunks unpack to are said to: their pixels alone may be few.
QString documentPicturesProblem(const DrawingCost& cost)
{
    if (cost.picturePixels <= SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS)
        return QString();
    if (cost.packedBytes == 0)
        return SkinFileCheck::tr("embeds pictures of %1 pixels together, more than the %2 pixels a document's "
                                 "pictures may have")
            .arg(cost.picturePixels)
            .arg(SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS);
    return SkinFileCheck::tr("embeds pictures that carry compressed text and colour profiles which would unpack to "
                             "as much as %1 bytes; with the %2 pixels of the pictures, that is more than the %3 "
                             "bytes a document's pictures may take once decoded")
        .arg(cost.packedBytes * PictureStructure::INFLATED_BYTES_PER_PACKED_BYTE)
        .arg(cost.picturePixels - packedPixels(cost.packedBytes))
        .arg(SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS * 4);
}

QString drawingProblem(const DrawingCost& cost)
{
    if (cost.drawnElements > SkinFileCheck::MAX_DRAWN_ELEMENTS)
        return SkinFileCheck::tr("would draw %1 elements with its references followed, more than the %2 elements "
                                 "a document may draw")
            .arg(cost.drawnElements)
            .arg(SkinFileCheck::MAX_DRAWN_ELEMENTS);
    if (cost.drawnPictures > SkinFileCheck::MAX_DRAWN_PICTURES)
        return SkinFileCheck::tr("would draw %1 pictures with its references followed, more than the %2 pictures "
                                 "a document may draw")
            .arg(cost.drawnPictures)
            .arg(SkinFileCheck::MAX_DRAWN_PICTURES);
    return QString();
}

bool isSvgFormat(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

// The bitmap formats whose header tells the size the decoder gives the
// picture, with nothing else in the file to decode.
bool isSizedFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg";
}

QString formatProblem(const QByteArray& format)
{
    return SkinFileCheck::tr("holds a picture in the %1 format; a skin's pictures may be PNG or JPEG pictures "
                             "only")
        .arg(QString::fromLatin1(format.toUpper()));
}

// The format of a picture as Qt's image plugins see it; they only peek at
// the first bytes for this.
QByteArray pictureFormat(QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

// An SVG document's header is the document: the image plugin loads it to
// tell its size, and draws it into a picture of 32-bit pixels.
DeclaredPicture declaredPicture(QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    DeclaredPicture picture;
    picture.size = reader.size();
    if (!picture.size.isValid())
        return picture;
    const bool wide = !isSvgFormat(format) && QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() > 32;
    picture.decodedPixels = qint64(picture.size.width()) * picture.size.height() * (wide ? 2 : 1);
    return picture;
}

// Qt's SVG renderer decodes an image given as base64 data with Qt's image
// plugins, an SVG document among them, whole as it loads the document: the
// picture's decoded pixels, as its header declares them (which is what it
// is decoded to, for the formats taken), are added to cost, that of the
// document so far. An embedded SVG document is checked like the skin's own
// and adds its own pictures and drawing as well; it is drawn once, into a
// picture of its size (none when it has no size).
QString embeddedImageProblem(QStringView dataUri, DrawingCost& cost, SkinFileCheck::Depth depth)
{
    const qsizetype base64 = dataUri.lastIndexOf(u"base64,");
    if (base64 < 0)
        return QString();
    QByteArray bytes = QByteArray::fromBase64(dataUri.mid(base64 + 7).toLatin1());
    const QByteArray format = pictureFormat(bytes);
    if (format == "svgz")
        return SkinFileCheck::tr("embeds a compressed SVG document");
    if (format.isEmpty())
        return QString();
    if (format == "svg") {
        DrawingCost nested;
        const QString problem = SkinFileCheck::svgProblem(bytes, nested, depth);
        if (!problem.isEmpty())
            return problem;
        cost += nested;
        const QString tooMany = documentPicturesProblem(cost);
        if (!tooMany.isEmpty())
            return tooMany;
    } else if (!isSizedFormat(format)) {
        return formatProblem(format);
    }
    // A bitmap's chunks are walked before its header is read: reading the
    // header of a PNG picture inflates the chunks before its pixels.
    qint64 packedBytes = 0;
    const QString overworked = PictureStructure::problemOf(bytes, format, &packedBytes);
    if (!overworked.isEmpty())
        return overworked;
    if (depth == SkinFileCheck::Depth::Structure)
        return documentPicturesProblem(cost);
    // A document's size is read by loading it, so only once its own
    // pictures are known to be within bounds; a bitmap's from its header.
    const DeclaredPicture picture = declaredPicture(bytes, format);
    if (picture.size.isValid()) {
        const QString tooLarge = pictureSizeProblem(picture);
        if (!tooLarge.isEmpty())
            return tooLarge;
        cost.picturePixels += picture.decodedPixels + packedPixels(packedBytes);
        cost.packedBytes += packedBytes;
    } else if (format != "svg") {
        return SkinFileCheck::tr("embeds a picture that does not declare its size");
    }
    return documentPicturesProblem(cost);
}

QString referenceProblem(QStringView reference, DrawingCost& cost, SkinFileCheck::Depth depth)
{
    const QStringView trimmed = reference.trimmed();
    if (!SkinFileCheck::isInsideReference(trimmed))
        return SkinFileCheck::tr("refers to \"%1\" outside the skin").arg(shown(trimmed));
    return trimmed.startsWith(u"data:", Qt::CaseInsensitive) ? embeddedImageProblem(trimmed, cost, depth)
                                                              : QString();
}

QString elementProblem(const QXmlStreamAttributes& attributes, DrawingCost& cost, SkinFileCheck::Depth depth)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == u"href") {
            const QString problem = referenceProblem(attribute.value(), cost, depth);
            if (!problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

QString declarationProblem(const QXmlStreamReader& xml)
{
    for (const QXmlStreamEntityDeclaration& entity : xml.entityDeclarations()) {
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            return SkinFileCheck::tr("declares the external entity \"%1\"").arg(entity.name());
    }
    return QString();
}

} // namespace

bool SkinFileCheck::isInsideReference(QStringView reference)
{
    return reference.startsWith(u'#') || reference.startsWith(u"data:", Qt::CaseInsensitive);
}

QString SkinFileCheck::problemOf(const QString& fileName, const QByteArray& contents, const QStringList& skinFiles,
                                 qint64* picturePixels)
{
    DrawingCost cost;
    const QString problem = problemOf(fileName, contents, skinFiles, cost);
    if (picturePixels)
        *picturePixels = cost.picturePixels;
    return problem;
}

QString SkinFileCheck::problemOf(const QString& fileName, const QByteArray& contents, const QStringList& skinFiles,
                                 DrawingCost& cost, Depth depth)
{
    cost = DrawingCost();
    if (fileName.endsWith(u".svg", Qt::CaseInsensitive))
        return svgProblem(contents, cost, depth);
    if (fileName.endsWith(u".qss", Qt::CaseInsensitive))
        return styleSheetProblem(contents, skinFiles);
    if (fileName.endsWith(u".png", Qt::CaseInsensitive))
        return bitmapProblem(contents, depth);
    return QString();
}

qint64 SkinFileCheck::maxBytesOf(const QString& fileName)
{
    if (fileName.endsWith(u".svg", Qt::CaseInsensitive))
        return MAX_SVG_BYTES;
    if (fileName.endsWith(u".qss", Qt::CaseInsensitive))
        return MAX_STYLE_SHEET_BYTES;
    if (fileName.endsWith(u".ini", Qt::CaseInsensitive))
        return MAX_SETTINGS_BYTES;
    return MAX_BITMAP_BYTES;
}

QString SkinFileCheck::svgProblem(const QByteArray& contents, qint64* picturePixels)
{
    DrawingCost cost;
    const QString problem = svgProblem(contents, cost);
    if (picturePixels)
        *picturePixels = cost.picturePixels;
    return problem;
}

QString SkinFileCheck::svgProblem(const QByteArray& contents, DrawingCost& cost, Depth depth)
{
    cost = DrawingCost();
    const QString problem = documentProblem(contents, cost, depth);
    if (!problem.isEmpty())
        cost = DrawingCost();
    return problem;
}

QString SkinFileCheck::documentProblem(const QByteArray& contents, DrawingCost& cost, Depth depth)
{
    if (contents.size() > MAX_SVG_BYTES)
        return tr("holds %1 bytes, more than the %2 bytes an SVG document may have")
            .arg(contents.size())
            .arg(MAX_SVG_BYTES);
    QXmlStreamReader xml(contents);
    bool hasRoot = false;
    DrawingCount drawing;
    while (!xml.atEnd()) {
        QString problem;
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!hasRoot && xml.name() != u"svg")
                return tr("is not an SVG document (its root element is <%1>)").arg(xml.name());
            hasRoot = true;
            // The reader makes a new list at each call.
            const QXmlStreamAttributes attributes = xml.attributes();
            drawing.enter(xml.name(), attributes);
            problem = elementProblem(attributes, cost, depth);
            break;
        }
        case QXmlStreamReader::EndElement:
            drawing.leave();
            break;
        case QXmlStreamReader::DTD:
            problem = declarationProblem(xml);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // Qt's SVG renderer would load the style sheet such an
            // instruction names from the local disk.
            if (xml.processingInstructionTarget() == u"xml-stylesheet")
                problem = tr("links a style sheet outside the document");
            break;
        default:
            break;
        }
        if (!problem.isEmpty())
            return problem;
    }
    if (xml.hasError())
        return tr("is not a well-formed SVG document (line %1: %2)").arg(xml.lineNumber()).arg(xml.errorString());
    if (!hasRoot)
        return tr("is not an SVG document");
    if (!drawing.count())
        return tr("draws an element inside itself through its references");
    cost.drawnElements += drawing.elements();
    cost.drawnPictures += drawing.pictures();
    return drawingProblem(cost);
}

QString SkinFileCheck::styleSheetProblem(const QByteArray& contents, const QStringList& skinFiles)
{
    static const QString themePrefix = QStringLiteral("__theme_");
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([\"']?)([^\"')]*)\\1\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(contents);
    if (decode.hasError())
        return tr("is not UTF-8 text");
    for (auto it = url.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(2).trimmed();
        if (target.startsWith(u":/"))
            continue;
        if (!target.startsWith(themePrefix, Qt::CaseInsensitive))
            return tr("refers to \"%1\" outside the skin").arg(shown(target));
        // Only checked files: any other member could be a document that the
        // style sheet's image loader would render unchecked.
        if (!skinFiles.contains(target.mid(themePrefix.size())))
            return tr("refers to \"%1\", which is not a file of the skin").arg(shown(target));
    }
    return QString();
}

QString SkinFileCheck::bitmapProblem(const QByteArray& contents, Depth depth)
{
    if (depth == Depth::Structure) {
        QByteArray bytes = contents;
        return bitmapStructureProblem(bytes, pictureFormat(bytes));
    }
    QString problem;
    readBitmap(contents, &problem);
    return problem;
}

QString SkinFileCheck::bitmapStructureProblem(QByteArray& bytes, const QByteArray& format)
{
    if (format.isEmpty())
        return tr("is not a picture");
    if (isSvgFormat(format))
        return tr("is an SVG document, not a bitmap");
    if (!isSizedFormat(format))
        return formatProblem(format);
    return PictureStructure::problemOf(bytes, format);
}

namespace {

std::atomic<qint64> s_decodedBitmaps{0};

} // namespace

qint64 SkinFileCheck::decodedBitmaps()
{
    return s_decodedBitmaps;
}

QImage SkinFileCheck::readBitmap(const QByteArray& contents, QString* problem)
{
    QByteArray bytes = contents;
    const QByteArray format = pictureFormat(bytes);
    QString reason = bitmapStructureProblem(bytes, format);
    if (reason.isEmpty())
        reason = pictureSizeProblem(declaredPicture(bytes, format));
    QImage image;
    if (reason.isEmpty()) {
        ++s_decodedBitmaps;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, format);
        if (!reader.read(&image)) {
            image = QImage();
            reason = tr("is not a readable picture (%1)").arg(reader.errorString());
        }
    }
    if (problem)
        *problem = reason;
    return image;
}

void SkinFileCheck::limitDecodedPictures()
{
    QImageReader::setAllocationLimit(MAX_DECODED_MEGABYTES);
}

} // namespace Corvane::Gadgets
