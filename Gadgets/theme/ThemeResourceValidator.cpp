#include "theme/ThemeResourceValidator.h"

#include "theme/SkinFileCheck.h"

#include "utilities/Zip/Unzipper.h"

#include <QCoreApplication>
#include <QDir>
#include <QSvgRenderer>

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

QString picturesProblem(qint64 pixels, const QString& zipPath)
{
    if (pixels <= SkinFileCheck::MAX_SKIN_PICTURE_PIXELS)
        return QString();
    return ThemeResourceValidator::tr("The skin %1 embeds pictures of at least %2 pixels in its SVG documents, more "
                                      "than the %3 pixels a skin's pictures may have together")
        .arg(zipPath)
        .arg(pixels)
        .arg(SkinFileCheck::MAX_SKIN_PICTURE_PIXELS);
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

// Reads each file within the archive reader's limits and checks what it
// holds, adding up the pictures the documents embed as they come; the
// documents that pass go to documents.
QString contentsProblem(Corvane::Utilities::Zip::Unzipper& zip, const QStringList& required,
                        const QString& zipPath, Documents& documents)
{
    qint64 pixels = 0;
    for (const QString& name : required) {
        QByteArray bytes;
        if (!zip.readFile(name, bytes))
            return ThemeResourceValidator::tr("Required file %1 in %2 cannot be read: %3")
                .arg(name, zipPath, zip.errorString());
        qint64 documentPixels = 0;
        const QString problem = SkinFileCheck::problemOf(name, bytes, required, &documentPixels);
        if (!problem.isEmpty())
            return ThemeResourceValidator::tr("Required file %1 in %2 %3").arg(name, zipPath, problem);
        pixels += documentPixels;
        const QString tooMany = picturesProblem(pixels, zipPath);
        if (!tooMany.isEmpty())
            return tooMany;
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
// together; only then is any document loaded by the renderer, which decodes
// its pictures.
QString firstProblem(const QStringList& required, const QString& zipPath, Corvane::Utilities::Zip::Unzipper& zip)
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
    const QString problem = contentsProblem(zip, required, zipPath, documents);
    if (!problem.isEmpty())
        return problem;
    return rendererProblem(documents, zipPath);
}

} // namespace

namespace {

bool passes(const QString& referenceFolder, const QString& zipPath, Corvane::Utilities::Zip::Unzipper& zip,
            QString* error)
{
    const QString problem = firstProblem(QDir(referenceFolder).entryList(QDir::Files, QDir::Name), zipPath, zip);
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
    return passes(referenceFolder, zipPath, zip, error);
}

bool ThemeResourceValidator::containsAllResources(const QString& referenceFolder, const QString& zipPath,
                                                  const QByteArray& archive, QString* error)
{
    Corvane::Utilities::Zip::Unzipper zip(archive, zipPath);
    return passes(referenceFolder, zipPath, zip, error);
}

} // namespace Corvane::Gadgets
