/*
 * Supplies the skin the program draws with, from process-wide state. The source is either the
 * built-in theme in the resource folder or a skin ZIP archive held in memory as it was read once.
 * setThemeFile reads and judges a skin, and useTheme makes it active or, on refusal, falls back to
 * the built-in folder while recording what was asked and why. SVG renderers, decoded bitmaps and
 * the theme.ini settings are loaded lazily from the active source and cached; a switch reloads the
 * renderers already loaded and drops the other caches.
 */
#include "theme/ThemeProvider.h"

#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"
#include "theme/SkinAcceptance.h"
#include "theme/SkinFileCheck.h"
#include "theme/SkinSnapshot.h"
#include "theme/ThemeResourceValidator.h"
#include "theme/ThemeSettings.h"

#include "log/Logger.h"
#include "utilities/Globals.h"
#include "utilities/Zip/Unzipper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTextStream>

#include <map>

// Resource registration has to name the resource from the global namespace.
static void initThemeResources()
{
    // Registers the compiled-in themes and images resource collections, which the ':/' paths are
    // read from.
    Q_INIT_RESOURCE(themes);
    Q_INIT_RESOURCE(images);
}

namespace Corvane::Gadgets {

using Log::Logger;
using Utilities::RendererContainer;

const QString ThemeProvider::LIGHTS = QStringLiteral("light");
const QString ThemeProvider::LIGHTS_GROUP = QStringLiteral("light_group");
const QString ThemeProvider::LIGHTS_SYSTEM = QStringLiteral("light_system");
const QString ThemeProvider::MOTOR = QStringLiteral("motor");
const QString ThemeProvider::AUTOMATION = QStringLiteral("automation");
const QString ThemeProvider::AUTOMATION_SYSTEM = QStringLiteral("automation_system");
const QString ThemeProvider::THERMOREGULATOR = QStringLiteral("termo");
const QString ThemeProvider::THERMOREGULATION = QStringLiteral("thermo");
const QString ThemeProvider::THERMOREGULATION_SYSTEM = QStringLiteral("temperature_system");
const QString ThemeProvider::AIRCONDITIONER = QStringLiteral("airconditioner");
const QString ThemeProvider::LIGHT_SENSOR = QStringLiteral("light_sensor");
const QString ThemeProvider::LIGHT_SENSOR_SYSTEM = QStringLiteral("light_sensor_system");
const QString ThemeProvider::PRESENCE = QStringLiteral("presence");
const QString ThemeProvider::PRESENCE_SYSTEM = QStringLiteral("presence_sensor_system");
const QString ThemeProvider::SCENARIO = QStringLiteral("scenario");
const QString ThemeProvider::SCENARIO_SYSTEM = QStringLiteral("scenario_system");
const QString ThemeProvider::WEBSERVER = QStringLiteral("webserver");
const QString ThemeProvider::WEBSERVER_SYSTEM = QStringLiteral("webserver_system");
const QString ThemeProvider::SOUND = QStringLiteral("sound");
const QString ThemeProvider::SOUND_SYSTEM = QStringLiteral("sound_system");
const QString ThemeProvider::AMPLIFIER = QStringLiteral("amplifier");
const QString ThemeProvider::AMPLIFIER_GROUP = QStringLiteral("amplifier_group");
const QString ThemeProvider::SHUTTER = QStringLiteral("shutter");
const QString ThemeProvider::SHUTTER_GROUP = QStringLiteral("shutter_group");
const QString ThemeProvider::CURTAIN = QStringLiteral("curtain");
const QString ThemeProvider::CURTAIN_GROUP = QStringLiteral("curtain_group");
const QString ThemeProvider::THERMO_AUTOMATIC = QStringLiteral("thermo_automatic");
const QString ThemeProvider::THERMO_MANUAL = QStringLiteral("thermo_manual");
const QString ThemeProvider::THERMO_ANTIFREEZE = QStringLiteral("thermo_antifreeze");
const QString ThemeProvider::THERMO_FANCOIL_LOW = QStringLiteral("thermo_fancoil_low");
const QString ThemeProvider::THERMO_FANCOIL_MEDIUM = QStringLiteral("thermo_fancoil_medium");
const QString ThemeProvider::THERMO_FANCOIL_HIGH = QStringLiteral("thermo_fancoil_high");
const QString ThemeProvider::THERMO_FANCOIL_AUTOMATIC = QStringLiteral("thermo_fancoil_auto");
const QString ThemeProvider::THERMO_FANCOIL_SILENT = QStringLiteral("thermo_fancoil_silent");
const QString ThemeProvider::THERMO_HEATING = QStringLiteral("thermo_heating");
const QString ThemeProvider::THERMO_COOLING = QStringLiteral("thermo_cooling");
const QString ThemeProvider::THERMO_DRY = QStringLiteral("thermo_dry");
const QString ThemeProvider::THERMO_FAN = QStringLiteral("thermo_fan");
const QString ThemeProvider::THERMO_SWING_ON = QStringLiteral("thermo_swing_on");
const QString ThemeProvider::THERMO_SWING_OFF = QStringLiteral("thermo_swing_off");
const QString ThemeProvider::CELSIUS = QStringLiteral("celsius");
const QString ThemeProvider::FAHRENHEIT = QStringLiteral("fahrenheit");
const QString ThemeProvider::ENERGY = QStringLiteral("energy");
const QString ThemeProvider::ENERGY_ELECTRICITY = QStringLiteral("energy_electricity");
const QString ThemeProvider::ENERGY_WATER = QStringLiteral("energy_water");
const QString ThemeProvider::ENERGY_GAS = QStringLiteral("energy_gas");
const QString ThemeProvider::ENERGY_DOMESTIC_HOT_WATER = QStringLiteral("energy_dhw");
const QString ThemeProvider::ENERGY_HEATING_OR_COOLING = QStringLiteral("energy_heating_cooling");
const QString ThemeProvider::ENERGY_SYSTEM = QStringLiteral("energy_system");
const QString ThemeProvider::ENERGY_DATA_VIEW = QStringLiteral("energy_data_view");
const QString ThemeProvider::ENERGY_DATA_TARIFF = QStringLiteral("energy_data_tariff");
const QString ThemeProvider::ENERGY_CYCLE_TIMESPAN_VIEW = QStringLiteral("energy_cycle_timespan_view");
const QString ThemeProvider::ENERGY_TABLE = QStringLiteral("energy_table");
const QString ThemeProvider::ENERGY_GRAPH = QStringLiteral("energy_graph");
const QString ThemeProvider::ENERGY_CURRENCY = QStringLiteral("energy_currency");
const QString ThemeProvider::ENERGY_UNIT = QStringLiteral("energy_unit");
const QString ThemeProvider::ENERGY_TARIFF = QStringLiteral("energy_tariff");
const QString ThemeProvider::LOAD_MANAGEMENT = QStringLiteral("load_management");
const QString ThemeProvider::LOAD_MANAGEMENT_SYSTEM = QStringLiteral("load_management_system");
const QString ThemeProvider::LOAD_OK = QStringLiteral("load_device_ok");
const QString ThemeProvider::LOAD_UNPLUGGED = QStringLiteral("load_unplugged");
const QString ThemeProvider::LOAD_CONTROLLED = QStringLiteral("load_controlled");
const QString ThemeProvider::LOAD_UNCONTROLLED = QStringLiteral("load_uncontrolled");
const QString ThemeProvider::LOAD_INFO = QStringLiteral("load_info");
const QString ThemeProvider::LOAD_RESET = QStringLiteral("load_reset");
const QString ThemeProvider::LOAD_REFRESH = QStringLiteral("load_refresh");
const QString ThemeProvider::LOAD_MANAGEMENT_VIEW = QStringLiteral("load_management_view");
const QString ThemeProvider::WEB_SERVER_VIEW = QStringLiteral("webserver_view");
const QString ThemeProvider::ON = QStringLiteral("on");
const QString ThemeProvider::OFF = QStringLiteral("off");
const QString ThemeProvider::START = QStringLiteral("start");
const QString ThemeProvider::STOP = QStringLiteral("stop");
const QString ThemeProvider::SCENARIO_ENABLE = QStringLiteral("scenario_enable");
const QString ThemeProvider::SCENARIO_DISABLE = QStringLiteral("scenario_disable");
const QString ThemeProvider::MOTOR_UP = QStringLiteral("motor_up");
const QString ThemeProvider::MOTOR_DOWN = QStringLiteral("motor_down");
const QString ThemeProvider::MOTOR_OPEN = QStringLiteral("motor_open");
const QString ThemeProvider::MOTOR_CLOSE = QStringLiteral("motor_close");
const QString ThemeProvider::SHUTTER_UP = QStringLiteral("shutter_up");
const QString ThemeProvider::SHUTTER_DOWN = QStringLiteral("shutter_down");
const QString ThemeProvider::CURTAIN_OPEN = QStringLiteral("curtain_open");
const QString ThemeProvider::CURTAIN_CLOSE = QStringLiteral("curtain_close");
const QString ThemeProvider::NEXT_TRACK = QStringLiteral("next_track");
const QString ThemeProvider::PREV_TRACK = QStringLiteral("prev_track");
const QString ThemeProvider::DECREASE = QStringLiteral("decrease");
const QString ThemeProvider::INCREASE = QStringLiteral("increase");
const QString ThemeProvider::LEFT_ARROW = QStringLiteral("LeftArrow");
const QString ThemeProvider::RIGHT_ARROW = QStringLiteral("RightArrow");
const QString ThemeProvider::NAVIGATION = QStringLiteral("navigation");
const QString ThemeProvider::INFO = QStringLiteral("info");
const QString ThemeProvider::CONFIGURE = QStringLiteral("configure");
const QString ThemeProvider::SLIDER = QStringLiteral("slider");
const QString ThemeProvider::COMMAND_CONTROL = QStringLiteral("command_control");
const QString ThemeProvider::COMMAND_CONTROL_2 = QStringLiteral("command_control_2");
const QString ThemeProvider::FAVORITE = QStringLiteral("favorite");
const QString ThemeProvider::FAVORITE_INDICATOR = QStringLiteral("favorite_indicator");
const QString ThemeProvider::FAVORITE_LABEL = QStringLiteral("favorite_label");
const QString ThemeProvider::FAVORITE_COMMAND_CONTROL = QStringLiteral("favorite_command_control");
const QString ThemeProvider::FAVORITE_COMMAND_CONTROL_2 = QStringLiteral("favorite_command_control_2");
const QString ThemeProvider::TOOLTIP = QStringLiteral("tooltip");
const QString ThemeProvider::BUTTON = QStringLiteral("button");
const QString ThemeProvider::BUTTON_USERCONFIGURATION = QStringLiteral("button_userconfiguration");
const QString ThemeProvider::SCROLLER = QStringLiteral("scroller");
const QString ThemeProvider::DROPDOWN = QStringLiteral("dropdown");
const QString ThemeProvider::DROPDOWN_FAVORITE = QStringLiteral("dropdown_favorite");
const QString ThemeProvider::DROPDOWN_ON = QStringLiteral("dropdown_on");
const QString ThemeProvider::DROPDOWN_ON_FAVORITE = QStringLiteral("dropdown_on_favorite");
const QString ThemeProvider::WINDOW_FRAME = QStringLiteral("window_frame");
const QString ThemeProvider::RESIZE_HANDLE = QStringLiteral("resize_handle");
const QString ThemeProvider::SOLID_BACKGROUND_ID = QStringLiteral("non_transparent_background");
const QString ThemeProvider::ERROR_INDICATOR = QStringLiteral("error_indicator");
// Appended to a renderer's name to form its document's file name: "light" is read from
// "light.svg".
const QString ThemeProvider::FILES_SUFFIX = QStringLiteral(".svg");
const QString ThemeProvider::FONT_CONFIG_KEY = QStringLiteral("font");
// The settings file that settings() and createThemeIniFile read, from a skin archive or from the
// built-in folder.
const QString ThemeProvider::THEME_INI_FILE = QStringLiteral("theme.ini");

// Not const. It is the folder that the built-in theme and every fallback read from, and the folder
// that skins are checked against for required resources.
QString ThemeProvider::DefaultThemeFolder = QStringLiteral(":/CorvaneTheme");

namespace {

struct ThemeState
{
    // Empty while the built-in theme is active.
    QString themeFileName;
    // The active skin's archive as it was read, checked and tried once:
    // everything of the skin is read from it, never again from the file.
    QByteArray archive;
    // Made on the first read, over archive and themeFileName, and dropped at each switch so that
    // it never reads the previous skin.
    std::unique_ptr<Corvane::Utilities::Zip::Unzipper> archiveReader;
    // The skin last asked for, and why it is not the active theme (empty
    // when it is).
    QString askedThemeFileName;
    // Kept even after the built-in theme has replaced the refused skin, so that the asker can be
    // told why.
    QString refusal;
    // Whether that refusal is the start's alone (see SkinAcceptance).
    bool refusalTriedAgain = false;
    // The size and time of that file as it was read; -1 when it could not
    // be read.
    qint64 askedSize = -1;
    qint64 askedModified = -1;
    // Bytes of the skin's SVG documents loaded since it became active, and
    // pixels of the pictures they embed.
    qint64 loadedDrawingBytes = 0;
    qint64 loadedPicturePixels = 0;
    // Parsed from theme.ini on first use, and reset whenever the theme changes or sync is called.
    std::unique_ptr<ThemeSettings> settings;
    // The theme's bitmaps decoded so far, by file name; a null one was
    // refused. The theme they come from: the built-in folder may change too.
    std::map<QString, QPixmap> bitmaps;
    QString bitmapsTheme;
    // Containers and the renderers they hold, by renderer name.
    std::map<QString, std::unique_ptr<RendererContainer>> renderers;
};

ThemeState& theme()
{
    // Made on first use and kept until the process ends; clear empties its caches earlier.
    static ThemeState state;
    return state;
}

} // namespace

void ThemeProvider::initResources()
{
    initThemeResources();
}

void ThemeProvider::setThemeFile(const QString& zipPath)
{
    // An empty path means the built-in theme, which needs no checks and has no refusal.
    if (zipPath.isEmpty()) {
        useTheme(zipPath, QByteArray(), QString());
        return;
    }
    // The file is read once: what is checked, tried and drawn are the same
    // bytes, whatever becomes of the file.
    const SkinSnapshot snapshot = SkinSnapshot::read(zipPath);
    bool triedAgain = false;
    useTheme(zipPath, snapshot.bytes(), SkinAcceptance::refusalOf(snapshot, &triedAgain));
    // Set after useTheme, which clears these three fields at every switch.
    theme().refusalTriedAgain = triedAgain;
    // A file that could not be read counts as changed once it can be read, and as unchanged while
    // it is still missing.
    theme().askedSize = snapshot.isRead() ? snapshot.size() : -1;
    theme().askedModified = snapshot.isRead() ? snapshot.modified() : -1;
}

void ThemeProvider::setThemeArchive(const QString& zipPath, const QByteArray& archive)
{
    // Takes bytes already in hand and checks only that they hold every required resource; the
    // file's size and time stay at -1.
    useTheme(zipPath, archive, archiveProblem(zipPath, archive));
}

QString ThemeProvider::archiveProblem(const QString& zipPath, const QByteArray& archive)
{
    QString error;
    // The return value is not used: an empty error string is what accepts the archive.
    ThemeResourceValidator::containsAllResources(DefaultThemeFolder + u'/', zipPath, archive, &error);
    return error;
}

void ThemeProvider::useTheme(const QString& zipPath, const QByteArray& archive, const QString& refusal)
{
    const bool refused = !refusal.isEmpty();
    // A refused skin leaves the built-in theme active, but the asked path and the refusal are
    // still recorded below.
    if (refused)
        Logger(Logger::Error) << Q_FUNC_INFO << " " << refusal << "\n" << "Reverting to default theme";
    theme().askedThemeFileName = zipPath;
    theme().askedSize = -1;
    theme().askedModified = -1;
    theme().refusal = refusal;
    theme().refusalTriedAgain = false;
    // Both are emptied on refusal, so every later read comes from the built-in folder.
    theme().themeFileName = refused ? QString() : zipPath;
    theme().archive = refused ? QByteArray() : archive;
    theme().archiveReader.reset();
    // Zeroed before updateRenderers, so the reloaded documents are counted afresh against the
    // skin's totals.
    theme().loadedDrawingBytes = 0;
    theme().loadedPicturePixels = 0;
    // Runs after the new file name and archive are in place, since loadRenderer reads them.
    // Settings and bitmaps are dropped afterwards and reloaded on demand.
    updateRenderers();
    theme().settings.reset();
    theme().bitmaps.clear();

    if (!refused) {
        const QString name = zipPath.isEmpty() ? builtInSkinLogName() : zipPath;
        // The built-in theme is logged by the skin name in its theme.ini.
        Logger(Logger::Trace) << "Theme changed successfully to \"" << name << "\"";
    }
}

bool ThemeProvider::readActiveArchive(const QString& fileName, QByteArray& bytes)
{
    auto& reader = theme().archiveReader;
    // Made lazily, so a switch that is followed by no reads opens nothing.
    if (!reader)
        reader = std::make_unique<Corvane::Utilities::Zip::Unzipper>(theme().archive, theme().themeFileName);
    return reader->readFile(fileName, bytes);
}

QString ThemeProvider::themeFile()
{
    return theme().themeFileName;
}

QString ThemeProvider::askedThemeFile()
{
    return theme().askedThemeFileName;
}

QString ThemeProvider::refusalOfAskedTheme()
{
    return theme().refusal;
}

bool ThemeProvider::askedThemeIsTriedAgain()
{
    return theme().refusalTriedAgain;
}

bool ThemeProvider::askedThemeFileChanged(const QString& zipPath)
{
    const ThemeState& state = theme();
    // Only the path last asked for is compared; any other path, or an empty one, counts as
    // unchanged.
    if (zipPath.isEmpty() || zipPath != state.askedThemeFileName)
        return false;
    const QFileInfo info(state.askedThemeFileName);
    // A vanished file has changed only if it had been read; a file that was never readable and is
    // still missing has not.
    if (!info.isFile())
        return state.askedSize >= 0;
    // A difference in either size or modification time, in milliseconds, counts as a change: a
    // file rewritten to the same size is caught by its time.
    return info.size() != state.askedSize || info.lastModified().toMSecsSinceEpoch() != state.askedModified;
}

QString ThemeProvider::builtInSkinLogName()
{
    // An empty path reads theme.ini from the built-in folder, whatever skin is active.
    const auto settings = createThemeIniFile(QString());
    const QString name = settings ? settings->value(QStringLiteral("skin_name")).toString() : QString();
    // Falls back when theme.ini lacks skin_name or gives it empty.
    return name.isEmpty() ? Corvane::Utilities::Globals::defaultSkinEnglishName() : name;
}

QSvgRenderer* ThemeProvider::loadRenderer(const QString& name, bool reportMissing)
{
    const QString fileName = name + FILES_SUFFIX;
    const QString& zipPath = theme().themeFileName;
    // Built-in documents are loaded without the size and picture checks that a skin's documents go
    // through.
    if (zipPath.isEmpty())
        return namedRenderer(new QSvgRenderer(DefaultThemeFolder + u'/' + fileName), fileName, DefaultThemeFolder);

    // Files outside the required set are checked here, and every file again
    // with the bounds of the skin's documents together.
    QByteArray bytes;
    if (readActiveArchive(fileName, bytes)) {
        qint64 picturePixels = 0;
        // picturePixels is filled by the check, and added to the totals only when the document is
        // accepted.
        const QString problem = drawingProblem(bytes, picturePixels);
        if (problem.isEmpty()) {
            theme().loadedDrawingBytes += bytes.size();
            theme().loadedPicturePixels += picturePixels;
            return namedRenderer(new QSvgRenderer(bytes), fileName, zipPath);
        }
        Logger(Logger::Error) << Q_FUNC_INFO << " Refused svg file: \"" << fileName << "\" from zip file: \""
                              << zipPath << "\": it " << problem;
    } else {
        Logger(Logger::Error) << Q_FUNC_INFO << " Failed to read svg file: \"" << fileName << "\" "
                              << "from zip file: \"" << zipPath << "\"";
    }
    // updateRenderers passes false, so only first loads add this line.
    if (reportMissing)
        Logger(Logger::Error) << Q_FUNC_INFO << " No valid renderer generated for: \"" << fileName << "\"";
    // Never null: a failed document gives an empty renderer, so callers always get an object to
    // hold and later delete.
    return new QSvgRenderer();
}

QString ThemeProvider::drawingProblem(const QByteArray& bytes, qint64& picturePixels)
{
    // The skin check weighs the documents and their pictures together; an
    // archive changed since, and a document outside the required files, is
    // held to the same bounds as its documents load.
    if (theme().loadedDrawingBytes + bytes.size() > SkinFileCheck::MAX_SKIN_SVG_BYTES)
        return QStringLiteral("would take the skin's SVG documents over the %1 bytes they may hold together")
            .arg(SkinFileCheck::MAX_SKIN_SVG_BYTES);
    // Runs only after the byte total passes, and fills the picturePixels that the pixel total then
    // adds. For example, with the loaded bytes 100 short of the limit, a 200-byte document is
    // refused without this parse.
    const QString problem = SkinFileCheck::svgProblem(bytes, &picturePixels);
    if (!problem.isEmpty())
        return problem;
    if (theme().loadedPicturePixels + picturePixels > SkinFileCheck::MAX_SKIN_PICTURE_PIXELS)
        return QStringLiteral("would take the pictures of the skin's SVG documents over the %1 pixels they may have "
                              "together")
            .arg(SkinFileCheck::MAX_SKIN_PICTURE_PIXELS);
    // Empty means accepted; the caller then adds the bytes and pixels to the totals.
    return QString();
}

QSvgRenderer* ThemeProvider::namedRenderer(QSvgRenderer* renderer, const QString& fileName, const QString& theme)
{
    // Names it by document and source, as in "light.svg of :/CorvaneTheme".
    renderer->setObjectName(QStringLiteral("%1 of %2").arg(fileName, theme));
    return renderer;
}

RendererContainer* ThemeProvider::getRendererFor(const QString& name)
{
    auto& renderers = theme().renderers;
    // The containers do not own their renderers: the theme frees them, at
    // the latest when the application object goes, while Qt is still there
    // to take the renderers' connections down.
    if (renderers.empty())
        qAddPostRoutine(&ThemeProvider::clear);
    // The loader captures only the name, so a container first used after a switch reads the theme
    // that is active then.
    auto it = renderers.find(name);
    if (it == renderers.end())
        it = renderers.emplace(name, std::make_unique<RendererContainer>([name] { return loadRenderer(name, true); }, name))
                 .first;
    return it->second.get();
}

void ThemeProvider::updateRenderers()
{
    // A renderer not loaded yet is read from the new theme when first used.
    for (auto& [name, container] : theme().renderers) {
        // Only loaded renderers are replaced. The container gets the new renderer before the old
        // one is deleted, so it never holds a freed pointer.
        if (QSvgRenderer* old = container->loadedRenderer()) {
            container->setRenderer(loadRenderer(name, false));
            delete old;
        }
    }
}

void ThemeProvider::clear()
{
    // Removes itself first so that a direct call is not repeated when the application exits.
    // getRendererFor and renderImage add it again once their caches start to fill.
    qRemovePostRoutine(&ThemeProvider::clear);
    // Each loaded renderer is deleted here, before the containers that point to it are destroyed.
    for (auto& entry : theme().renderers)
        delete entry.second->loadedRenderer();
    theme().renderers.clear();
    theme().settings.reset();
    theme().bitmaps.clear();
}

void ThemeProvider::sync()
{
    // The settings are only dropped here; the next settings() call reads theme.ini again from the
    // active source.
    theme().settings.reset();
}

const ThemeSettings& ThemeProvider::settings()
{
    auto& settings = theme().settings;
    if (!settings) {
        QByteArray bytes;
        // A failed read leaves bytes empty and gives settings with no keys, so every getter
        // returns its default.
        fileContentsToByteArray(THEME_INI_FILE, bytes);
        settings = std::make_unique<ThemeSettings>(bytes);
    }
    return *settings;
}

bool ThemeProvider::hasValue(const QString& key)
{
    return settings().contains(key);
}

QVariant ThemeProvider::getValue(const QString& key)
{
    return settings().value(key);
}

QString ThemeProvider::getText(const QString& key, const QString& defaultValue)
{
    return hasValue(key) ? getValue(key).toString() : defaultValue;
}

int ThemeProvider::getInt(const QString& key, int defaultValue)
{
    return hasValue(key) ? getValue(key).toInt() : defaultValue;
}

qreal ThemeProvider::getReal(const QString& key, qreal defaultValue)
{
    return hasValue(key) ? getValue(key).toDouble() : defaultValue;
}

qreal ThemeProvider::maxScale()
{
    // Without these keys the scale range is 0.5 to 3.0.
    return getReal(QStringLiteral("MAX_SCALE"), 3.0);
}

qreal ThemeProvider::minScale()
{
    return getReal(QStringLiteral("MIN_SCALE"), 0.5);
}

QColor ThemeProvider::getColor(const QString& key, const QColor& defaultValue)
{
    return hasValue(key) ? stringToColor(getValue(key).toString()) : defaultValue;
}

QColor ThemeProvider::stringToColor(const QString& text)
{
    bool ok = false;
    // The text is ARGB in hex: "80FF0000" is half-transparent red, while a six-digit "FF0000" has
    // alpha 0 and is fully transparent.
    const uint argb = text.toUInt(&ok, 16);
    // Text that is not hex becomes 0, which is transparent black.
    return QColor::fromRgba(ok ? argb : 0u);
}

QString ThemeProvider::getFontName()
{
    // Without a font key, the default QFont's family is used.
    return getText(FONT_CONFIG_KEY, QFont().family());
}

bool ThemeProvider::getSpaceSeparatedValues(const QString& key, QStringList& values)
{
    if (!hasValue(key))
        return false;
    const QString text = getValue(key).toString();
    if (text.isEmpty())
        return false;
    // KeepEmptyParts keeps a double space as an empty entry: "a  b" gives "a", "" and "b". values
    // is left untouched whenever false is returned.
    values = text.split(u' ', Qt::KeepEmptyParts);
    return !values.isEmpty();
}

bool ThemeProvider::getGradientColorStops(const QString& key, QGradientStops& stops)
{
    QStringList parts;
    getSpaceSeparatedValues(key, parts);
    // Pairs of position and colour: "0 FF000000 1 FFFFFFFF" gives two stops. An odd count, or
    // fewer than two parts, leaves stops unchanged.
    if (parts.size() < 2 || parts.size() % 2 != 0)
        return false;
    QGradientStops result;
    result.reserve(parts.size() / 2);
    // A position that is not a number becomes 0.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        result.append({parts.at(i).toDouble(), stringToColor(parts.at(i + 1))});
    stops = result;
    return true;
}

void ThemeProvider::getColorMap(const QString& key, QMap<int, QColor>& colors)
{
    QStringList parts;
    getSpaceSeparatedValues(key, parts);
    // colors is left as it was when the key is missing or empty, and replaced as a whole
    // otherwise: "10 FF00FF00 20" leaves only 10 mapped to green.
    if (parts.isEmpty())
        return;
    colors.clear();
    // A trailing integer without its colour is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        colors.insert(parts.at(i).toInt(), stringToColor(parts.at(i + 1)));
}

bool ThemeProvider::fileContentsToByteArray(const QString& themeFile, const QString& fileName, QByteArray& bytes)
{
    // The active skin is always read from its bytes in memory, never from the file, which may have
    // changed since.
    if (!themeFile.isEmpty() && themeFile == theme().themeFileName)
        return readActiveArchive(fileName, bytes);
    // Another skin is read from disk, with each file capped at the size SkinFileCheck allows for
    // its name.
    if (!themeFile.isEmpty())
        return Corvane::Utilities::Zip::Unzipper().loadBytes(themeFile, fileName, bytes,
                                                             SkinFileCheck::maxBytesOf(fileName));

    // An empty theme path reads the built-in folder, with no size cap.
    QFile file(DefaultThemeFolder + u'/' + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

bool ThemeProvider::fileContentsToByteArray(const QString& fileName, QByteArray& bytes)
{
    // Reads from whichever source is active.
    return fileContentsToByteArray(theme().themeFileName, fileName, bytes);
}

bool ThemeProvider::fileContentsToString(const QString& fileName, QString& text)
{
    QByteArray bytes;
    const bool read = fileContentsToByteArray(fileName, bytes);
    // Decoded through QTextStream; on a failed read, text becomes empty and false is returned.
    QTextStream stream(bytes);
    text = stream.readAll();
    return read;
}

bool ThemeProvider::renderImage(QPixmap& pixmap, const QString& fileName)
{
    // Decoded once for the theme (the full-screen background at every
    // switch to full screen), as the skin check decodes it.
    auto& bitmaps = theme().bitmaps;
    // The cache belongs to one source, so a switch to another skin or to the built-in folder
    // empties it here, even without useTheme.
    const QString from = theme().themeFileName.isEmpty() ? DefaultThemeFolder : theme().themeFileName;
    if (theme().bitmapsTheme != from) {
        bitmaps.clear();
        theme().bitmapsTheme = from;
    }
    auto decoded = bitmaps.find(fileName);
    if (decoded == bitmaps.end()) {
        QByteArray bytes;
        if (!fileContentsToByteArray(fileName, bytes))
            return false;
        QString problem;
        const QImage image = SkinFileCheck::readBitmap(bytes, &problem);
        // A refused picture is still cached, as a null pixmap, so it is decoded and logged once
        // per theme and afterwards returns false.
        if (image.isNull())
            Logger(Logger::Error) << Q_FUNC_INFO << " Refused the picture \"" << fileName << "\": it " << problem;
        // Registers clear the first time either cache starts to fill.
        if (bitmaps.empty() && theme().renderers.empty())
            qAddPostRoutine(&ThemeProvider::clear);
        decoded = bitmaps.emplace(fileName, QPixmap::fromImage(image)).first;
    }
    if (decoded->second.isNull())
        return false;
    pixmap = decoded->second;
    return true;
}

void ThemeProvider::renderElement(QPixmap& pixmap, const QString& rendererName, const QString& elementId)
{
    QSvgRenderer* renderer = getRendererFor(rendererName)->renderer();
    // A missing element gives a null pixmap.
    if (!elementId.isEmpty() && !renderer->elementExists(elementId)) {
        pixmap = QPixmap();
        return;
    }
    // The whole document is drawn at its default size, and an element at the size of its bounds.
    const QSize size = elementId.isEmpty() ? renderer->defaultSize()
                                           : renderer->boundsOnElement(elementId).size().toSize();
    // A skin's pictures are drawn at the size they declare, within the
    // limit of every rendered picture.
    pixmap = Utilities::PictureSize::render(size, Utilities::PictureSize::sourceOf(renderer), Qt::transparent,
                                            [&](QPainter& painter) {
                                                // Drawn into the whole pixmap, so an element fills
                                                // the size taken from its bounds.
                                                const QRectF whole(QPointF(0, 0), size);
                                                if (elementId.isEmpty())
                                                    renderer->render(&painter, whole);
                                                else
                                                    renderer->render(&painter, elementId, whole);
                                            });
}

std::unique_ptr<ThemeSettings> ThemeProvider::createThemeIniFile(const QString& zipPath)
{
    // An archive path that does not exist gives no settings at all, unlike a failed read, which
    // gives empty settings.
    if (!zipPath.isEmpty() && !QFileInfo::exists(zipPath))
        return nullptr;
    QByteArray bytes;
    // The active archive's path reads its bytes in memory; any other path is read from disk.
    fileContentsToByteArray(zipPath, THEME_INI_FILE, bytes);
    return std::make_unique<ThemeSettings>(bytes);
}

} // namespace Corvane::Gadgets
