#include "theme/ThemeResourceValidator.h"

#include "theme/PictureStructure.h"
#include "theme/SkinFileCheck.h"

#include "utilities/Zip/Unzipper.h"

#include <QCoreApplication>
#include <QDir>
#include <QSvgRenderer>

#include <atomic>

namespace Corvane::Gadgets {

namespace {

// The drawings together, as the archive's directory records their sizes,
// before any of them is unpacked or loaded. The reader unpacks no member
// beyond its recorded size, so a directory that understates them makes
// the member unreadable, not the total larger.
QString drawingsProblem(const Corvane::Utilities::Zip::Unzipper& zip, const QString& zipPath)
{
    const qint64 size = zip.recordedSize(u".svg");
    if (size <= SkinFileCheck::MAX_SKIN_SVG_BYTES)
        return QString();
    return ThemeResourceValidator::tr("The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes "
                                      "a skin's documents may hold together")
        .arg(zipPath)
        .arg(size)
        .arg(SkinFileCheck::MAX_SKIN_SVG_BYTES);
}

// Pictures that take the skin over its bound with the text their
// compressed chunks unpack to are said to: their pixels alone may be few.
QString picturesProblem(const DrawingCost& cost, const QString& zipPath)
{
    if (cost.picturePixels <= SkinFileCheck::MAX_SKIN_PICTURE_PIXELS)
        return QString();
    if (cost.packedBytes == 0)
        return ThemeResourceValidator::tr("The skin %1 embeds pictures of at least %2 pixels in its SVG documents, "
                                          "more than the %3 pixels a skin's pictures may have together")
            .arg(zipPath)
            .arg(cost.picturePixels)
            .arg(SkinFileCheck::MAX_SKIN_PICTURE_PIXELS);
    const qint64 unpacked = cost.packedBytes * PictureStructure::INFLATED_BYTES_PER_PACKED_BYTE;
    return ThemeResourceValidator::tr("The skin %1 embeds pictures in its SVG documents that carry compressed text "
                                      "and colour profiles which would unpack to as much as %2 bytes; with the %3 "
                                      "pixels of the pictures, that is more than the %4 bytes a skin's pictures may "
                                      "take together once decoded")
        .arg(zipPath)
        .arg(unpacked)
        .arg(cost.picturePixels - unpacked / 4)
        .arg(SkinFileCheck::MAX_SKIN_PICTURE_PIXELS * 4);
}

// What drawing all the documents goes through, counted as each passes:
// the skin is refused at the document that takes it over a bound.
QString drawingProblem(const DrawingCost& cost, const QString& name, const QString& zipPath)
{
    if (cost.drawnElements > SkinFileCheck::MAX_SKIN_DRAWN_ELEMENTS)
        return ThemeResourceValidator::tr("The skin %1 would draw at least %2 elements with the references of its "
                                          "SVG documents followed (%3 takes it over), more than the %4 elements a "
                                          "skin's documents may draw together")
            .arg(zipPath)
            .arg(cost.drawnElements)
            .arg(name)
            .arg(SkinFileCheck::MAX_SKIN_DRAWN_ELEMENTS);
    if (cost.drawnPictures > SkinFileCheck::MAX_SKIN_DRAWN_PICTURES)
        return ThemeResourceValidator::tr("The skin %1 would draw at least %2 pictures with the references of its "
                                          "SVG documents followed (%3 takes it over), more than the %4 pictures a "
                                          "skin's documents may draw together")
            .arg(zipPath)
            .arg(cost.drawnPictures)
            .arg(name)
            .arg(SkinFileCheck::MAX_SKIN_DRAWN_PICTURES);
    return QString();
}

// A skin zipped from its folder holds its files in that folder.
QString missingFileProblem(const Corvane::Utilities::Zip::Unzipper& zip, const QString& name, const QString& zipPath)
{
    const QString folder = zip.folderHolding(name);
    if (folder.isEmpty())
        return ThemeResourceValidator::tr("Required file %1 missing in %2").arg(name, zipPath);
    return ThemeResourceValidator::tr("Required file %1 missing in %2: the skin holds it in the folder %3, but a "
                                      "skin's files must lie at the top of the zip file (zip the files, not their "
                                      "folder)")
        .arg(name, zipPath, folder);
}

using Documents = QList<QPair<QString, QByteArray>>;

// Reads each file, unpacking no more than the bound of its kind, and checks
// what it holds, adding up the pictures and the drawing of the documents as
// they come; the documents that pass go to documents.
QString contentsProblem(Corvane::Utilities::Zip::Unzipper& zip, const QStringList& required,
                        const QString& zipPath, Documents& documents, SkinFileCheck::Depth depth)
{
    DrawingCost skin;
    for (const QString& name : required) {
        QByteArray bytes;
        if (!zip.readFile(name, bytes, SkinFileCheck::maxBytesOf(name)))
            return ThemeResourceValidator::tr("Required file %1 in %2 cannot be read: %3")
                .arg(name, zipPath, zip.errorString());
        DrawingCost document;
        const QString problem = SkinFileCheck::problemOf(name, bytes, required, document, depth);
        if (!problem.isEmpty())
            return ThemeResourceValidator::tr("Required file %1 in %2 %3").arg(name, zipPath, problem);
        skin += document;
        QString tooMuch = picturesProblem(skin, zipPath);
        if (tooMuch.isEmpty())
            tooMuch = drawingProblem(skin, name, zipPath);
        if (!tooMuch.isEmpty())
            return tooMuch;
        if (name.endsWith(u".svg", Qt::CaseInsensitive))
            documents.append({name, bytes});
    }
    return QString();
}

// Qt's SVG renderer refuses some documents that pass the checks of their
// contents, one nested deeper than it follows for instance; a skin holding
// one would be taken and draw nothing. The checks have bounded what the
// documents that get this far hold.
QString rendererProblem(const Documents& documents, const QString& zipPath)
{
    for (const auto& [name, bytes] : documents) {
        if (!QSvgRenderer().load(bytes))
            return ThemeResourceValidator::tr("Required file %1 in %2 %3")
                .arg(name, zipPath, ThemeResourceValidator::tr("is a document the SVG renderer refuses"));
    }
    return QString();
}

// Presence of every file first, so that an incomplete skin is told apart
// quickly; then the size of the drawings together; then each file is read
// and checked for what it holds, with the pictures of all documents
// together; only then, when the check decodes, is any document loaded by
// the renderer, which decodes its pictures.
QString firstProblem(const QStringList& required, const QString& zipPath, Corvane::Utilities::Zip::Unzipper& zip,
                     SkinFileCheck::Depth depth)
{
    if (!zip.isOpen())
        return ThemeResourceValidator::tr("Cannot open the skin %1: %2").arg(zipPath, zip.errorString());
    for (const QString& name : required) {
        if (!zip.gotoFile(name))
            return missingFileProblem(zip, name, zipPath);
    }
    const QString tooMuch = drawingsProblem(zip, zipPath);
    if (!tooMuch.isEmpty())
        return tooMuch;
    Documents documents;
    const QString problem = contentsProblem(zip, required, zipPath, documents, depth);
    if (!problem.isEmpty() || depth == SkinFileCheck::Depth::Structure)
        return problem;
    return rendererProblem(documents, zipPath);
}

} // namespace

namespace {

std::atomic<qint64> s_decodingChecks{0};
thread_local int t_checks = 0;

bool passes(const QString& referenceFolder, const QString& zipPath, Corvane::Utilities::Zip::Unzipper& zip,
            QString* error, SkinFileCheck::Depth depth)
{
    ++t_checks;
    if (depth == SkinFileCheck::Depth::Decoding)
        ++s_decodingChecks;
    const QString problem =
        firstProblem(QDir(referenceFolder).entryList(QDir::Files, QDir::Name), zipPath, zip, depth);
    if (problem.isEmpty())
        return true;
    if (error)
        error->append(problem);
    return false;
}

} // namespace

bool ThemeResourceValidator::containsAllResources(const QString& referenceFolder, const QString& zipPath,
                                                  QString* error)
{
    Corvane::Utilities::Zip::Unzipper zip(zipPath);
    return passes(referenceFolder, zipPath, zip, error, SkinFileCheck::Depth::Decoding);
}

bool ThemeResourceValidator::containsAllResources(const QString& referenceFolder, const QString& zipPath,
                                                  const QByteArray& archive, QString* error,
                                                  SkinFileCheck::Depth depth)
{
    Corvane::Utilities::Zip::Unzipper zip(archive, zipPath);
    return passes(referenceFolder, zipPath, zip, error, depth);
}

qint64 ThemeResourceValidator::decodingChecks()
{
    return s_decodingChecks;
}

int ThemeResourceValidator::checksInThisThread()
{
    return t_checks;
}

} // namespace Corvane::Gadgets
