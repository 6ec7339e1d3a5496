#include "theme/SkinFileCheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace Corvane::Gadgets {

namespace {

// A reference as it is shown in a reason: long data is cut.
QString shown(QStringView reference)
{
    constexpr qsizetype MaxShown = 80;
    return reference.size() > MaxShown ? reference.left(MaxShown).toString() + QStringLiteral("...")
                                       : reference.toString();
}

QString pictureSizeProblem(const QSize& size)
{
    if (qint64(size.width()) * size.height() <= SkinFileCheck::MAX_BITMAP_PIXELS)
        return QString();
    return SkinFileCheck::tr("holds a %1 x %2 pixel picture, more than the %3 pixels a picture may have")
        .arg(size.width())
        .arg(size.height())
        .arg(SkinFileCheck::MAX_BITMAP_PIXELS);
}

QString documentPicturesProblem(qint64 pixels)
{
    if (pixels <= SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS)
        return QString();
    return SkinFileCheck::tr("embeds pictures of %1 pixels together, more than the %2 pixels a document's pictures "
                             "may have")
        .arg(pixels)
        .arg(SkinFileCheck::MAX_DOCUMENT_PICTURE_PIXELS);
}

bool isSvgFormat(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

// The format of a picture as Qt's image plugins see it; they only peek at
// the first bytes for this.
QByteArray pictureFormat(QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

QSize declaredSize(QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    return reader.size();
}

// Qt's SVG renderer decodes an image given as base64 data with Qt's image
// plugins, an SVG document among them, whole as it loads the document: the
// picture's pixels, at the size its header declares, are added to pixels,
// those of the document's pictures so far. An embedded SVG document is
// checked like the skin's own and adds its own pictures as well; it is
// drawn into a picture of its size (none when it has no size).
QString embeddedImageProblem(QStringView dataUri, qint64& pixels)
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
        qint64 nested = 0;
        const QString problem = SkinFileCheck::svgProblem(bytes, &nested);
        if (!problem.isEmpty())
            return problem;
        pixels += nested;
        const QString tooMany = documentPicturesProblem(pixels);
        if (!tooMany.isEmpty())
            return tooMany;
    }
    // A document's size is read by loading it, so only once its own
    // pictures are known to be within bounds; a bitmap's from its header.
    const QSize size = declaredSize(bytes, format);
    if (size.isValid()) {
        const QString tooLarge = pictureSizeProblem(size);
        if (!tooLarge.isEmpty())
            return tooLarge;
        pixels += qint64(size.width()) * size.height();
    } else if (format != "svg") {
        return SkinFileCheck::tr("embeds a picture that does not declare its size");
    }
    return documentPicturesProblem(pixels);
}

QString referenceProblem(QStringView reference, qint64& pixels)
{
    const QStringView trimmed = reference.trimmed();
    if (!SkinFileCheck::isInsideReference(trimmed))
        return SkinFileCheck::tr("refers to \"%1\" outside the skin").arg(shown(trimmed));
    return trimmed.startsWith(u"data:", Qt::CaseInsensitive) ? embeddedImageProblem(trimmed, pixels) : QString();
}

QString elementProblem(const QXmlStreamReader& xml, qint64& pixels)
{
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.name() == u"href") {
            const QString problem = referenceProblem(attribute.value(), pixels);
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
    if (picturePixels)
        *picturePixels = 0;
    if (fileName.endsWith(u".svg", Qt::CaseInsensitive))
        return svgProblem(contents, picturePixels);
    if (fileName.endsWith(u".qss", Qt::CaseInsensitive))
        return styleSheetProblem(contents, skinFiles);
    if (fileName.endsWith(u".png", Qt::CaseInsensitive))
        return bitmapProblem(contents);
    return QString();
}

QString SkinFileCheck::svgProblem(const QByteArray& contents, qint64* picturePixels)
{
    if (picturePixels)
        *picturePixels = 0;
    if (contents.size() > MAX_SVG_BYTES)
        return tr("holds %1 bytes, more than the %2 bytes an SVG document may have")
            .arg(contents.size())
            .arg(MAX_SVG_BYTES);
    QXmlStreamReader xml(contents);
    bool hasRoot = false;
    qint64 pixels = 0;
    while (!xml.atEnd()) {
        QString problem;
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!hasRoot && xml.name() != u"svg")
                return tr("is not an SVG document (its root element is <%1>)").arg(xml.name());
            hasRoot = true;
            problem = elementProblem(xml, pixels);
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
    if (picturePixels)
        *picturePixels = pixels;
    return QString();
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

QString SkinFileCheck::bitmapProblem(const QByteArray& contents)
{
    QByteArray bytes = contents;
    const QByteArray format = pictureFormat(bytes);
    if (format.isEmpty())
        return tr("is not a picture");
    if (isSvgFormat(format))
        return tr("is an SVG document, not a bitmap");
    const QString tooLarge = pictureSizeProblem(declaredSize(bytes, format));
    if (!tooLarge.isEmpty())
        return tooLarge;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    if (reader.read().isNull())
        return tr("is not a readable picture (%1)").arg(reader.errorString());
    return QString();
}

} // namespace Corvane::Gadgets
