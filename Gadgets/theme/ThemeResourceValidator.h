#pragma once

#include "theme/SkinFileCheck.h"

#include <QCoreApplication>
#include <QString>

namespace Corvane::Gadgets {

// Decides whether a skin zip can be used: it must open, hold at its root
// every file of the built-in theme folder, its SVG documents together must
// stay within SkinFileCheck::MAX_SKIN_SVG_BYTES, and each of those files must
// unpack to no more than the bound of its kind (SkinFileCheck::maxBytesOf)
// and pass SkinFileCheck; the pictures the documents embed must stay within
// SkinFileCheck::MAX_SKIN_PICTURE_PIXELS together, and what drawing them
// goes through within SkinFileCheck::MAX_SKIN_DRAWN_ELEMENTS and
// MAX_SKIN_DRAWN_PICTURES; then each SVG document among them must load in
// Qt's SVG renderer. The check of the structure alone (Depth::Structure)
// stops short of what decodes or draws: the pictures are not decoded, nor
// their declared sizes read, and no document is loaded.
class ThemeResourceValidator
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::Gadgets::ThemeResourceValidator)

public:
    ThemeResourceValidator() = delete;

    // On the first problem, appends its description, naming the file and
    // the zip ("Required file <name> missing in <zipPath>", "Cannot open the
    // skin <zipPath>: <reason>", ...), to error (when given) and returns
    // false.
    static bool containsAllResources(const QString& referenceFolder, const QString& zipPath, QString* error);
    // The same check of the archive as read once from zipPath.
    static bool containsAllResources(const QString& referenceFolder, const QString& zipPath,
                                     const QByteArray& archive, QString* error,
                                     SkinFileCheck::Depth depth = SkinFileCheck::Depth::Decoding);
    // How many checks that decode (Depth::Decoding) this process has run.
    static qint64 decodingChecks();
    // How many checks, of any depth, the calling thread has run.
    static int checksInThisThread();
};

} // namespace Corvane::Gadgets
