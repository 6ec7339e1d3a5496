/*
 * Keeps the start-up settings in one function-local static Values, built with the compiled-in
 * defaults on first use and overwritten by readSettings() from the ini file at
 * PathProvider::iniFilePath(). Most keys go through a reader that falls back to its default when
 * the entry is missing, empty, non-positive or malformed. The editor's column widths are a
 * QMultiMap from page to widths. They are stored as one line with a leading mark that tells
 * today's form from the older one. The fixed gadget and favourite limits are compiled in, and
 * writeSettings() stores only the values the program changes while it runs.
 */
#include "utilities/InitSettings.h"

#include "utilities/Localization/LanguageSettings.h"
#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QFileInfo>
#include <QSettings>

namespace Corvane::Utilities {

// These are the entry names in the ini file; renaming one makes files already written fall back to
// the default for it.
const QString InitSettings::DOMAIN_NAME_KEY = QStringLiteral("domain_name");
const QString InitSettings::SOFTWARE_UPDATE_LINK_KEY = QStringLiteral("software_update_link");
const QString InitSettings::LOCALE_KEY = QStringLiteral("locale");
const QString InitSettings::MAX_DESCRIPTION_CHARS_KEY = QStringLiteral("max_description_chars");
const QString InitSettings::SPLASH_IMAGE_FILE_KEY = QStringLiteral("splash_image_file");
const QString InitSettings::LOGO_FILE_NAME_KEY = QStringLiteral("logo_file_name");

const QString InitSettings::MAX_DEVICES_PER_TYPE_KEY = QStringLiteral("max_devices_per_type");
const QString InitSettings::BRAND_IMAGE_FILE_NAME_KEY = QStringLiteral("brand_image_file_name");
const QString InitSettings::BACKGROUND_COLOR_KEY = QStringLiteral("background_color");
const QString InitSettings::LIGHT_GRADIENT_COLOR_KEY = QStringLiteral("light_gradient_color");
const QString InitSettings::DARK_GRADIENT_COLOR_KEY = QStringLiteral("dark_gradient_color");
const QString InitSettings::BORDER_COLOR_KEY = QStringLiteral("border_color");
const QString InitSettings::MENU_ITEM_SELECTED_COLOR_KEY = QStringLiteral("menu_item_selected_color");
const QString InitSettings::SELECTION_LIGHT_GRADIENT_COLOR_KEY = QStringLiteral("selection_light_gradient_color");
const QString InitSettings::SELECTION_DARK_GRADIENT_COLOR_KEY = QStringLiteral("selection_dark_gradient_color");
const QString InitSettings::LAST_OPENED_PATH_KEY = QStringLiteral("last_opened_path");
const QString InitSettings::CONFIGURATOR_COLUMN_WIDTHS_KEY = QStringLiteral("configurator_column_widths");

namespace {

// The project editor's values; the colours are the brand palette.
struct EditorValues
{
    // These are the defaults, also used as the fallback whenever the ini file lacks or spoils a
    // key.
    int maxDevicesPerType = 500;
    // dataPath() is taken whenever an EditorValues is built: once in values() and again on each
    // read as the fallback.
    QString brandImageFileName = PathProvider::dataPath() + QStringLiteral("/images/brand.png");
    QString backgroundColor = QStringLiteral("236, 238, 241, 255");
    QString lightGradientColor = QStringLiteral("252, 252, 253, 255");
    QString darkGradientColor = QStringLiteral("214, 219, 226, 255");
    QString borderColor = QStringLiteral("150, 158, 170, 255");
    QString menuItemSelectedColor = QStringLiteral("250, 212, 190, 255");
    QString selectionLightGradientColor = QStringLiteral("240, 142, 92, 255");
    QString selectionDarkGradientColor = QStringLiteral("221, 101, 47, 255");
    // No default: empty until the file or the program sets it.
    QString lastOpenedPath;
    QMultiMap<int, int> columnWidths;
};

struct Values
{
    QString domainName = QStringLiteral("www.talvera.example");
    QString softwareUpdateLink = QStringLiteral("https://updates.talvera.example/linux");
    QString locale = Localization::LanguageSettings::DEFAULT_LOCALE;
    int maxDescriptionChars = 40;
    QString splashImageFile = PathProvider::dataPath() + QStringLiteral("/images/splash.png");
    QString logoFileName = PathProvider::dataPath() + QStringLiteral("/images/logo.png");
    EditorValues editor;
};

Values& values()
{
    // Built on the first call, so the getters give defaults even before readSettings() runs.
    static Values v;
    return v;
}

QString readString(const QSettings& settings, const QString& key, const QString& fallback)
{
    // A missing or whitespace-only entry gives the fallback, so the file cannot set these to
    // empty.
    const QString value = settings.value(key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

int readPositiveInt(const QSettings& settings, const QString& key, int fallback)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    // Example: "0", "-3" or "abc" give the fallback; "25" gives 25.
    return ok && value > 0 ? value : fallback;
}

// "r, g, b" or "r, g, b, a" with every value in 0..255; handed out with
// the alpha, which Qt's style sheets need in rgba().
QString readColor(const QSettings& settings, const QString& key, const QString& fallback)
{
    // Example: " 10,20 ,30" gives "10, 20, 30, 255"; "10,20", five parts, a part of 256 or of "x",
    // or a missing entry give the fallback.
    const QStringList parts = settings.value(key).toString().split(u',');
    if (parts.size() != 3 && parts.size() != 4)
        return fallback;
    QStringList values;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value < 0 || value > 255)
            return fallback;
        // Re-formatted from the number, so "010" is handed out as "10".
        values.append(QString::number(value));
    }
    if (values.size() == 3)
        values.append(QStringLiteral("255"));
    return values.join(QStringLiteral(", "));
}

// Marks the widths of today's form: 0 for a fitted column, else the width
// the user dragged the column to. A line without it was written by a
// version that stored the width every column showed, also where the
// table chose it: those widths are read as fitted columns.
const QString DRAGGED_WIDTHS_MARK = QStringLiteral("dragged");

// The mark, then entries "page:width" in the map's iteration order (per
// page newest first); read back in reverse so that insertion restores that
// order.
QString columnWidthsToString(const QMultiMap<int, int>& widths)
{
    // Example: inserting width 0 then 90 for page 2 writes "dragged 2:90 2:0"; an empty map writes
    // only the mark.
    QStringList entries{DRAGGED_WIDTHS_MARK};
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        entries.append(QStringLiteral("%1:%2").arg(it.key()).arg(it.value()));
    return entries.join(u' ');
}

// Drops the pages stored in the earlier form: a page holding a fitted
// column (0) was written in today's form without the mark; one without
// any had every width stored as shown, which the table fits anew.
void dropShownWidths(QMultiMap<int, int>& widths)
{
    // Example without the mark: "1:80 1:120 2:0 2:90" drops page 1, which has no 0, and keeps page
    // 2.
    for (const int page : widths.uniqueKeys()) {
        if (!widths.values(page).contains(0))
            widths.remove(page);
    }
}

QMultiMap<int, int> columnWidthsFromString(const QString& text)
{
    QMultiMap<int, int> widths;
    const QStringList entries = text.split(u' ', Qt::SkipEmptyParts);
    // Entries are read from the last back, because insert() puts each value before the earlier
    // ones of its key. The mark, having no ':', is skipped like any malformed entry.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QStringList pair = it->split(u':');
        bool keyOk = false;
        bool widthOk = false;
        const int key = pair.value(0).toInt(&keyOk);
        const int width = pair.value(1).toInt(&widthOk);
        // A part that is no number, a negative width or a second ':' drops that entry only.
        if (pair.size() == 2 && keyOk && widthOk && width >= 0)
            widths.insert(key, width);
    }
    // An empty or missing value has no mark either, but then there are no pages to drop.
    if (entries.value(0) != DRAGGED_WIDTHS_MARK)
        dropShownWidths(widths);
    return widths;
}

void readEditorValues(const QSettings& settings, EditorValues& current)
{
    // Fresh defaults rather than the current values, so a key taken out of the file returns to its
    // default on the next read.
    const EditorValues defaults;
    current.maxDevicesPerType = readPositiveInt(settings, InitSettings::MAX_DEVICES_PER_TYPE_KEY, defaults.maxDevicesPerType);
    current.brandImageFileName = readString(settings, InitSettings::BRAND_IMAGE_FILE_NAME_KEY, defaults.brandImageFileName);
    current.backgroundColor = readColor(settings, InitSettings::BACKGROUND_COLOR_KEY, defaults.backgroundColor);
    current.lightGradientColor = readColor(settings, InitSettings::LIGHT_GRADIENT_COLOR_KEY, defaults.lightGradientColor);
    current.darkGradientColor = readColor(settings, InitSettings::DARK_GRADIENT_COLOR_KEY, defaults.darkGradientColor);
    current.borderColor = readColor(settings, InitSettings::BORDER_COLOR_KEY, defaults.borderColor);
    current.menuItemSelectedColor = readColor(settings, InitSettings::MENU_ITEM_SELECTED_COLOR_KEY, defaults.menuItemSelectedColor);
    current.selectionLightGradientColor =
        readColor(settings, InitSettings::SELECTION_LIGHT_GRADIENT_COLOR_KEY, defaults.selectionLightGradientColor);
    current.selectionDarkGradientColor =
        readColor(settings, InitSettings::SELECTION_DARK_GRADIENT_COLOR_KEY, defaults.selectionDarkGradientColor);
    // Taken as written apart from trimming; a missing entry gives an empty path.
    current.lastOpenedPath = settings.value(InitSettings::LAST_OPENED_PATH_KEY).toString().trimmed();
    current.columnWidths = columnWidthsFromString(settings.value(InitSettings::CONFIGURATOR_COLUMN_WIDTHS_KEY).toString());
}

} // namespace

void InitSettings::readSettings()
{
    const Values defaults;
    // A missing file holds no entries, so each key read with a fallback takes it.
    const QSettings settings(PathProvider::iniFilePath(), QSettings::IniFormat);
    Values& current = values();
    current.domainName = readString(settings, DOMAIN_NAME_KEY, defaults.domainName);
    current.softwareUpdateLink = readString(settings, SOFTWARE_UPDATE_LINK_KEY, defaults.softwareUpdateLink);
    current.locale = readString(settings, LOCALE_KEY, defaults.locale);
    current.maxDescriptionChars = readPositiveInt(settings, MAX_DESCRIPTION_CHARS_KEY, defaults.maxDescriptionChars);
    current.splashImageFile = readString(settings, SPLASH_IMAGE_FILE_KEY, defaults.splashImageFile);
    current.logoFileName = readString(settings, LOGO_FILE_NAME_KEY, defaults.logoFileName);
    readEditorValues(settings, current.editor);
}

// The getters return what the last read left in values(); none of them reads the file.
QString InitSettings::domainName()
{
    return values().domainName;
}

QString InitSettings::softwareUpdateLink()
{
    return values().softwareUpdateLink;
}

QString InitSettings::locale()
{
    return values().locale;
}

int InitSettings::maxDescriptionChars()
{
    return values().maxDescriptionChars;
}

QString InitSettings::splashImageFile()
{
    return values().splashImageFile;
}

QString InitSettings::logoFileName()
{
    return values().logoFileName;
}

// The scale constants and the gadget and favourite limits are compiled in; no ini key changes
// them.
const double InitSettings::MIN_SCALE = 0.5;
const double InitSettings::MAX_SCALE = 1.5;

int InitSettings::gadgetMinWidth()
{
    return 150;
}

int InitSettings::gadgetMinHeight()
{
    return 150;
}

int InitSettings::gadgetMaxWidth()
{
    return 450;
}

int InitSettings::gadgetMaxHeight()
{
    return 450;
}

const double InitSettings::DEFAULT_FAVORITE_SCALE = 0.5;

int InitSettings::favouriteMinWidth()
{
    return 40;
}

int InitSettings::favouriteMinHeight()
{
    return 40;
}

int InitSettings::favouriteMaxWidth()
{
    return 160;
}

int InitSettings::favouriteMaxHeight()
{
    return 160;
}

int InitSettings::gadgetMinTransparency()
{
    return 0;
}

int InitSettings::gadgetMaxTransparency()
{
    return 80;
}

int InitSettings::maxDevicesPerType()
{
    return values().editor.maxDevicesPerType;
}

QString InitSettings::brandImageFileName()
{
    return values().editor.brandImageFileName;
}

QString InitSettings::backgroundColor()
{
    return values().editor.backgroundColor;
}

QString InitSettings::lightGradientColor()
{
    return values().editor.lightGradientColor;
}

QString InitSettings::darkGradientColor()
{
    return values().editor.darkGradientColor;
}

QString InitSettings::borderColor()
{
    return values().editor.borderColor;
}

QString InitSettings::menuItemSelectedColor()
{
    return values().editor.menuItemSelectedColor;
}

QString InitSettings::selectionLightGradientColor()
{
    return values().editor.selectionLightGradientColor;
}

QString InitSettings::selectionDarkGradientColor()
{
    return values().editor.selectionDarkGradientColor;
}

// A reference into the static values: what is assigned through it is what writeSettings() stores.
QString& InitSettings::lastOpenedPath()
{
    return values().editor.lastOpenedPath;
}

QMultiMap<int, int>& InitSettings::configuratorColumnWidths()
{
    // Changed in place like lastOpenedPath, and read and stored through the column-widths text
    // form.
    return values().editor.columnWidths;
}

// Changes the value in memory only; writeSettings() keeps it for the next start.
void InitSettings::setLocale(const QString& locale)
{
    values().locale = locale;
}

bool InitSettings::writeSettings()
{
    const QString path = PathProvider::iniFilePath();
    // Makes the ini file's folder first, so a first write on a system without it has somewhere to
    // go.
    Xdg::PrivateFolder::make(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    const Values& current = values();
    // Only these three keys are set; QSettings keeps the file's other entries as they are.
    settings.setValue(LOCALE_KEY, current.locale);
    settings.setValue(LAST_OPENED_PATH_KEY, current.editor.lastOpenedPath);
    settings.setValue(CONFIGURATOR_COLUMN_WIDTHS_KEY, columnWidthsToString(current.editor.columnWidths));
    // sync() writes now, so status() reports the result of this write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace Corvane::Utilities
