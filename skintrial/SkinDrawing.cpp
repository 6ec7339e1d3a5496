/*
 * Loads a skin archive into the theme provider and renders every part of it once, throwing the
 * pictures away: the cost of drawing is the point, not the result. draw is the only entry; the
 * file list, the SVG documents and their elements, the bitmaps, the style sheets on sample
 * widgets, the settings dialog and the preview all read the theme set by setThemeArchive, and the
 * theme is cleared only after all of them, so the order of the steps matters.
 */
#include "SkinDrawing.h"

#include "dialogs/SkinPreview.h"
#include "dialogs/UserConfigurationAreaDialog.h"
#include "theme/SkinSnapshot.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include "theme/RendererContainer.h"

namespace Corvane::SkinTrial {

using Gadgets::ThemeProvider;

namespace {

// The ids of a document's elements, each once, in document order.
QStringList elementIds(const QByteArray& document)
{
    // seen makes the repeat check cheap; ids keeps the order the ids were first met in.
    QStringList ids;
    QSet<QString> seen;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        // Only start tags carry attributes. A malformed document ends the loop, as atEnd is also
        // true after an error; the ids found before it are kept.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString id = reader.attributes().value(QStringLiteral("id")).toString();
        if (!id.isEmpty() && !seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    return ids;
}

// The widgets the main style sheet styles: the context menus, and the
// controls of the data faces.
void drawStyledWidgets()
{
    // The widgets are laid out, sized and grabbed, so they are polished and painted under the
    // style sheet set just before without ever being shown.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Label")));
    layout->addWidget(new QPushButton(QStringLiteral("Button")));
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    layout->addWidget(combo);
    layout->addWidget(new QLineEdit(QStringLiteral("Text")));
    layout->addWidget(new QSlider(Qt::Horizontal));
    layout->addWidget(new QScrollBar(Qt::Vertical));
    layout->addWidget(new QScrollBar(Qt::Horizontal));
    window.resize(320, 480);
    // The grabbed picture is dropped; only the drawing it took counts.
    window.grab();

    QMenu menu;
    menu.addAction(QStringLiteral("Always on top"))->setCheckable(true);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Quit application"));
    menu.grab();
}

} // namespace

bool SkinDrawing::draw(const QString& path, const QByteArray& archive, QString* problem)
{
    ThemeProvider::setThemeArchive(path, archive);
    // A refused theme leaves the provider on another file, so a differing path is how refusal is
    // seen.
    if (ThemeProvider::themeFile() != path) {
        *problem = ThemeProvider::refusalOfAskedTheme();
        return false;
    }
    // Files are matched by suffix; a file with neither suffix is skipped.
    for (const QString& fileName : skinFiles()) {
        if (fileName.endsWith(ThemeProvider::FILES_SUFFIX))
            drawDocument(fileName);
        else if (fileName.endsWith(QStringLiteral(".png")))
            drawBitmap(fileName);
    }
    drawStyleSheets();
    drawPreview(path, archive);
    ThemeProvider::clear();
    return true;
}

QStringList SkinDrawing::skinFiles()
{
    return QDir(ThemeProvider::DefaultThemeFolder).entryList(QDir::Files, QDir::Name);
}

void SkinDrawing::drawDocument(const QString& fileName)
{
    // chopped removes exactly the suffix's length, which endsWith has just checked, leaving the
    // renderer's name.
    const QString rendererName = fileName.chopped(ThemeProvider::FILES_SUFFIX.size());
    QPixmap picture;
    // An empty id draws the whole document before its elements one by one.
    ThemeProvider::renderElement(picture, rendererName, QString());
    QByteArray document;
    ThemeProvider::fileContentsToByteArray(fileName, document);
    const QSvgRenderer* renderer = ThemeProvider::getRendererFor(rendererName)->renderer();
    // Ids the XML reader finds but the SVG renderer does not know as elements are skipped.
    for (const QString& id : elementIds(document)) {
        if (renderer->elementExists(id))
            ThemeProvider::renderElement(picture, rendererName, id);
    }
}

void SkinDrawing::drawBitmap(const QString& fileName)
{
    QPixmap picture;
    ThemeProvider::renderImage(picture, fileName);
}

void SkinDrawing::drawStyleSheets()
{
    QString styleSheet;
    ThemeProvider::fileContentsToString(QStringLiteral("mainUI.qss"), styleSheet);
    qApp->setStyleSheet(styleSheet);
    drawStyledWidgets();
    // The application's sheet is cleared again so that the dialog below draws under its own sheet
    // alone.
    qApp->setStyleSheet(QString());

    // The dialog applies its own style sheet.
    Gadgets::UserConfigurationAreaDialog dialog;
    dialog.grab();
}

void SkinDrawing::drawPreview(const QString& path, const QByteArray& archive)
{
    Gadgets::SkinPreview preview;
    // The snapshot is made from the same bytes the theme was loaded from, so the preview shows
    // this skin.
    preview.addSkin(path, Gadgets::SkinSnapshot::ofBytes(path, archive, 0));
    preview.setSkin(path);
    preview.grab();
}

} // namespace Corvane::SkinTrial
