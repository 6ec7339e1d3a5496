#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Corvane::SkinTrial {

// Draws all of a skin once, as the gadget and its settings dialog would:
// every SVG document whole and each of its elements, every bitmap decoded,
// both style sheets applied to the widgets they style (the pictures they
// name decoded with them), the settings dialog and the skin's preview. What
// that costs is the skin's to pay, in the trial program's process.
class SkinDrawing
{
public:
    SkinDrawing() = delete;

    // False, with the reason in problem, when the skin does not pass the
    // checks of its files.
    static bool draw(const QString& path, const QByteArray& archive, QString* problem);

private:
    static QStringList skinFiles();
    static void drawDocument(const QString& fileName);
    static void drawBitmap(const QString& fileName);
    static void drawStyleSheets();
    static void drawPreview(const QString& path, const QByteArray& archive);
};

} // namespace Corvane::SkinTrial
