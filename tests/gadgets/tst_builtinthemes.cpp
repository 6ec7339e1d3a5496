/*
 * Checks the two built-in themes, held as Qt resource folders, against what the gadget controls
 * draw and measure from them. The checks cover matching file sets, SVG files that parse, element
 * ids that must or must not exist, geometric rules between elements, theme.ini keys of the right
 * kind, and text colours legible over their grounds. Namespace-level tables (icons, faces, ring
 * sets, keys, texts) are built once and fed to QTest data functions, each adding one row per
 * renderer, key or text. The matching slot then opens that renderer in every built-in folder and
 * compares elements in document coordinates through documentBounds. Two tests change the static
 * ThemeProvider::DefaultThemeFolder and set it back to the first folder at their end, so the tests
 * that follow see the first theme as default again.
 */
#include "theme/ThemeProvider.h"
#include "theme/ThemeResourceValidator.h"
#include "theme/ThemeSettings.h"

#include "ThemeLegibility.h"
#include "ZipBuilder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "DataFacesTheme.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using Corvane::Gadgets::ThemeProvider;
using Corvane::Gadgets::ThemeResourceValidator;
using Corvane::Gadgets::ThemeSettings;

namespace {

// The resource folders of both built-in themes. Every per-theme test loops over this list, and the
// file comparison reads entries 0 and 1, so the list needs at least two entries.
const QStringList BuiltInThemes{QStringLiteral(":/CorvaneTheme"), QStringLiteral(":/TalveraTheme")};

// Ids every icon SVG must hold: one per state the icon can be drawn in, plus bounding_box, which
// iconStatesShareOneFrame uses as the frame all the other states must fit in.
const QStringList IconStates{"bounding_box", "default", "uninitialized", "inactive", "active", "disabled", "effect"};
// Overlays need only their frame and one look, so they are checked against this shorter list
// instead of IconStates.
const QStringList OverlayElements{"bounding_box", "default"};

// Every icon renderer, drawn in each state of a navigation icon.
const QStringList Icons{
    // Devices and pages.
    "light", "light_group", "light_system", "automation_system", "termo", "temperature_system", "airconditioner",
    "light_sensor", "light_sensor_system", "presence", "presence_sensor_system", "scenario", "scenario_system",
    "webserver", "webserver_system", "sound_system", "amplifier", "amplifier_group", "shutter", "shutter_group",
    "curtain", "curtain_group",
    // Thermoregulation states.
    "thermo_automatic", "thermo_manual", "thermo_antifreeze", "thermo_fancoil_low", "thermo_fancoil_medium",
    "thermo_fancoil_high", "thermo_fancoil_auto", "thermo_fancoil_silent", "thermo_heating", "thermo_cooling",
    "thermo_dry", "thermo_fan", "thermo_swing_on", "thermo_swing_off", "celsius", "fahrenheit",
    // Energy and loads.
    "energy_electricity", "energy_water", "energy_gas", "energy_dhw", "energy_heating_cooling", "energy_system",
    "energy_cycle_timespan_view", "energy_table", "energy_graph", "energy_currency", "energy_unit", "energy_tariff",
    "load_management_system", "load_device_ok", "load_unplugged", "load_controlled", "load_uncontrolled",
    "load_info", "load_reset", "load_refresh",
    // Commands.
    "on", "off", "start", "stop", "scenario_enable", "scenario_disable", "motor_up", "motor_down", "motor_open",
    "motor_close", "shutter_up", "shutter_down", "curtain_open", "curtain_close", "next_track", "prev_track",
    "decrease", "increase", "LeftArrow", "RightArrow"};

// Indicator overlays, given their own rows in elementsExist_data with OverlayElements as the
// required ids.
const QStringList Overlays{"favorite_indicator", "error_indicator"};

// The four looks of a button. button() appends each to an id, and buttonStatesShareOneFrame
// requires all four to have exactly the default's document bounds.
const QStringList ButtonStates{"default", "hover", "pressed", "disabled"};

// The state elements and the mask of a button on id.
QStringList button(const QString& id)
{
    // For id close this yields close_default, close_hover, close_pressed and close_disabled, in
    // ButtonStates order, before the mask is appended.
    QStringList ids;
    for (const QString& state : ButtonStates)
        ids << id + "_" + state;
    // The mask goes last. buttonStatesShareOneFrame_data recognises a button by an id ending in
    // _mask whose _default sibling is in the same list, so every id passed through here is later
    // found as a button.
    return ids << id + "_mask";
}

// The three pieces of a stretched plate. For hover these are hover_left, hover_middle and
// hover_right, which threeSliceBarsAbut checks meet edge to edge.
QStringList slices(const QString& plate)
{
    return {plate + "_left", plate + "_middle", plate + "_right"};
}

// pattern with %1 = 1 .. count.
QStringList numbered(const QString& pattern, int count)
{
    // Counting starts at 1, so a count of 0 gives an empty list. For tail_%1 and 3 this gives
    // tail_1, tail_2 and tail_3.
    QStringList ids;
    for (int n = 1; n <= count; ++n)
        ids << pattern.arg(n);
    return ids;
}

// Elements of a label face. tails is how many numbered tails each of the four tail families must
// hold: the tooltip face passes 5 and gets tail_1 to tail_5 in every family, and the favourite
// label passes 0 and gets none.
QStringList labelElements(int tails)
{
    QStringList ids{"background", "background_edit", "row_2_background", "row_2_background_edit",
                    "text_placeholder", "text_placeholder_full", "row_2_text_placeholder", "button_placeholder"};
    // Each label button adds its four looks and a mask, 20 ids for the four buttons.
    for (const QString& id : QStringList{"refresh", "close", "refresh_edit", "close_edit"})
        ids << button(id);
    // Each pattern keeps %1 for numbered() to fill, so row_2_tail_%1_edit with 2 tails yields
    // row_2_tail_1_edit and row_2_tail_2_edit.
    for (const QString& tail : QStringList{"tail_%1", "tail_%1_edit", "row_2_tail_%1", "row_2_tail_%1_edit"})
        ids << numbered(tail, tails);
    return ids;
}

// Shared by both drop-down faces: the three-slice bar, expand and collapse buttons, and the
// placeholders, mask and edit background of one list entry.
QStringList dropDownElements()
{
    return slices("background") + button("expand") + button("collapse") +
           QStringList{"text_placeholder", "button_placeholder", "item_mask", "item_background_edit",
                       "item_text_placeholder", "item_button_placeholder"};
}

// One numbered segment family of a command ring, with its expand indicators.
QStringList ringSegments(const QString& family, int count)
{
    // The plain segment family uses the plain indicator name, and every other family carries its
    // name. For family odd and number 3 the ids read expand_indicator_odd_3_default, and for
    // family segment they read expand_indicator_3_default.
    const QString indicator = family == "segment" ? "expand_indicator" : "expand_indicator_" + family;
    QStringList ids;
    for (int n = 1; n <= count; ++n) {
        const QString segment = QStringLiteral("%1_%2").arg(family).arg(n);
        const QString indicatorN = QStringLiteral("%1_%2").arg(indicator).arg(n);
        // Per number this adds the segment's button set, including the _mask that
        // ringSegmentCounts probes, the content placeholder that ringSegmentsGoRoundTheCentre
        // measures, and two indicator looks. For even and 2 that is even_2_default through
        // even_2_mask, even_2_content_placeholder, expand_indicator_even_2_default and
        // expand_indicator_even_2_disabled.
        ids << button(segment) << segment + "_content_placeholder" << indicatorN + "_default"
            << indicatorN + "_disabled";
    }
    return ids;
}

// Number of carousel segments. The id lists, the animation-path test and the open-ring layout rows
// all count 1 to this value.
const int CarouselSegments = 5;
// Suffixes for the resting layout and for the layouts with the first or second ring open. The
// empty first entry gives the plain id, so slider_1_placeholder, slider_1_placeholder_expanded and
// slider_1_placeholder_expanded_2 are all required.
const QStringList LayoutStates{"", "_expanded", "_expanded_2"};

// The carousel: its buttons, segments, ring targets, the labels' places in
// every layout state and the full-screen buttons.
QStringList navigationElements()
{
    // Fixed ids of the carousel. background, animation_path and content_area_mask feed the
    // geometry tests further down.
    QStringList ids{"background", "animation_path", "content_area_mask", "move_content_placeholder", "move_indicator",
                    "hotspot", "command_control_placeholder", "command_control_2_placeholder"};
    // Each of these 14 controls becomes five ids through button(), adding 70 ids.
    for (const QString& id : QStringList{"previous", "next", "move", "home", "home_split", "back_split", "info",
                                         "close", "refresh", "resize", "info_fullscreen", "close_fullscreen",
                                         "refresh_fullscreen", "flip_fullscreen"})
        ids << button(id);
    // Each of the five segments adds its button set, its content placeholder, two indicator looks,
    // and a tooltip and a slider placeholder for each of the three layout states.
    for (int n = 1; n <= CarouselSegments; ++n) {
        const QString segment = QStringLiteral("segment_%1").arg(n);
        ids << button(segment) << segment + "_content_placeholder"
            << QStringLiteral("expand_indicator_%1_default").arg(n)
            << QStringLiteral("expand_indicator_%1_disabled").arg(n);
        for (const QString& state : LayoutStates)
            ids << QStringLiteral("tooltip_%1_placeholder%2").arg(n).arg(state)
                << QStringLiteral("slider_%1_placeholder%2").arg(n).arg(state);
    }
    return ids;
}

QStringList favoriteElements()
{
    // The favourite face holds the same ring placeholders as the carousel but has no segments of
    // its own; its rings are separate renderers listed in RingSets.
    QStringList ids{"move_content_placeholder", "move_indicator", "hotspot", "command_control_placeholder",
                    "command_control_2_placeholder"};
    ids << button("move") << button("close") << button("resize") << button("refresh");
    // Six places times three layout states gives 18 ids, such as close_placeholder,
    // close_placeholder_expanded and close_placeholder_expanded_2.
    for (const QString& place : QStringList{"close", "resize", "refresh", "label", "slider", "value"}) {
        for (const QString& state : LayoutStates)
            ids << place + "_placeholder" + state;
    }
    return ids;
}

// One numbered segment family drawn in the SVG named by renderer. count is both the number of
// masks ringSegmentCounts must find and the highest number among them.
struct RingSet {
    QString renderer;
    // The prefix of the family's ids, as in odd_3_mask. The value segment also selects the plain
    // expand_indicator name in ringSegments.
    QString family;
    int count;
};

// The segment sets of each command ring; the counts limit the commands a device may show.
const QList<RingSet> RingSets{{"command_control", "odd", 12},          {"command_control", "even", 13},
                              {"command_control_2", "odd", 12},        {"command_control_2", "even", 13},
                              {"favorite_command_control", "segment", 5}, {"favorite_command_control_2", "odd", 10},
                              {"favorite_command_control_2", "even", 10}};

// Every face file drawn by the controls, with the elements they draw or measure.
QList<QPair<QString, QStringList>> faces()
{
    const QStringList labelButtons{"refresh", "close", "refresh_edit", "close_edit"};
    // Fixed faces first. The ring faces are merged in below from RingSets, so a ring renderer
    // never appears in this list literally.
    QList<QPair<QString, QStringList>> faces{
        {"button", slices("default") + slices("hover") +
                       QStringList{"default_central_content_bounds", "hover_central_content_bounds"}},
        {"button_userconfiguration", slices("default") + slices("disabled")},
        {"scroller", button("prev") + button("next") + button("thumb") +
                         QStringList{"bar_start", "bar_middle", "bar_end", "bar_mask"}},
        {"window_frame", button("close_button") + QStringList{"background", "title_placeholder",
                                                               "close_button_content_placeholder", "resize_handle",
                                                               "border_left", "border_top", "border_right",
                                                               "border_bottom"}},
        {"slider", button("thumb") + QStringList{"background", "slider", "slider_mask", "slider_path"}},
        {"tooltip", labelElements(5)},
        {"favorite_label", labelElements(0)},
        {"dropdown", dropDownElements()},
        {"dropdown_favorite", dropDownElements()},
        {"dropdown_on", {"bounding_box", "default", "active"}},
        {"dropdown_on_favorite", {"bounding_box", "default", "active"}},
        {"navigation", navigationElements()},
        {"info", button("configure") + button("flip") +
                     QStringList{"background", "configure_content_placeholder", "text_placeholder", "move_indicator"}},
        {"configure", {"bounding_box", "default"}},
        {"favorite", favoriteElements()}};
    // Two sets can share one renderer, as the odd and even families of command_control do. The
    // second set is appended to the entry the first one created, so each ring renderer keeps a
    // single entry holding both families.
    for (const RingSet& set : RingSets) {
        auto ring = std::find_if(faces.begin(), faces.end(),
                                 [&](const auto& face) { return face.first == set.renderer; });
        // A renderer not yet listed starts with only its background, which
        // ringSegmentsGoRoundTheCentre requires to fill the whole document.
        if (ring == faces.end())
            ring = faces.insert(faces.end(), {set.renderer, {"background"}});
        ring->second << ringSegments(set.family, set.count);
    }
    return faces;
}

// Built once during static initialisation and read by several data functions; rows follow the
// order faces() produces.
const QList<QPair<QString, QStringList>> Faces = faces();

// Ids that must not exist: the favourite label asks for tail -1, and a drop-down
// entry's icon button has an empty id, so plain state ids would paint over it.
const QList<QPair<QString, QStringList>> AbsentElements{
    {"favorite_label", {"tail_-1", "tail_-1_edit", "row_2_tail_-1", "row_2_tail_-1_edit"}},
    {"tooltip", {"tail_6"}},
    {"navigation", {"segment_6_mask", "tooltip_6_placeholder"}},
    {"dropdown", {"_default", "_hover", "_pressed", "_disabled", "_mask"}},
    {"dropdown_favorite", {"_default", "_hover", "_pressed", "_disabled", "_mask"}},
};

// The SVG file of renderer in a theme folder.
QString themeFile(const QString& folder, const QString& renderer)
{
    // For folder F and renderer navigation this gives F/navigation followed by the suffix
    // ThemeProvider defines for theme files.
    return folder + "/" + renderer + ThemeProvider::FILES_SUFFIX;
}

// boundsOnElement gives an element's box in its own coordinates. Mapping it through
// transformForElement brings it into document coordinates, so elements under different transforms
// can be compared. Every geometric check uses this except where a raw box is read on purpose.
QRectF documentBounds(QSvgRenderer& svg, const QString& id)
{
    return svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
}

// Renderer names that have no file in either theme.
const QStringList NamesWithoutFile{"motor", "automation", "thermo", "sound", "energy", "load_management",
                                   "resize_handle"};

// Non-SVG and extra files the first theme must hold. themesHoldTheSameFiles extends the demand to
// the second theme.
const QStringList OtherFiles{"theme.ini", "mainUI.qss", "userConfigurationAreaDialog.qss", "fullScreenBackground.png",
                             "DownArrow.png", "scrollbar_thumb.png", "slider_thumb.png", "scroll_decrease.svg",
                             "scroll_increase.svg"};

// How a theme.ini value is validated: eight hex digits, pairs of stop position and colour, an
// integer size, or an integer weight. It crosses QTest data as an int and is cast back in the
// slot.
enum class KeyKind { Color, Gradient, Size, Weight };

// theme.ini keys of the controls' texts.
QList<QPair<QString, KeyKind>> themeKeys()
{
    // Keys of the carousel segments, slider values and version text. slider_font_color is the only
    // gradient among them.
    QList<QPair<QString, KeyKind>> keys{{"segment_font_color", KeyKind::Color},
                                        {"segment_second_font_color", KeyKind::Color},
                                        {"segment_font_size", KeyKind::Size},
                                        {"segment_font_weight", KeyKind::Weight},
                                        {"slider_font_color", KeyKind::Gradient},
                                        {"slider_font_size", KeyKind::Size},
                                        {"slider_font_weight", KeyKind::Weight},
                                        {"slider_value_backing_color", KeyKind::Color},
                                        {"version_font_color", KeyKind::Color},
                                        {"version_font_size", KeyKind::Size},
                                        {"version_font_weight", KeyKind::Weight}};
    // Each of the three controls adds four keys, for example move_favorite_font_color,
    // move_favorite_second_font_color, move_favorite_font_size and move_favorite_font_weight.
    for (const QString& control : QStringList{"move", "move_favorite", "configure"}) {
        keys << qMakePair(control + "_font_color", KeyKind::Color)
             << qMakePair(control + "_second_font_color", KeyKind::Color)
             << qMakePair(control + "_font_size", KeyKind::Size)
             << qMakePair(control + "_font_weight", KeyKind::Weight);
    }
    // Data-window frames carry title keys only, such as load_title_font_color,
    // load_title_font_size and load_title_font_weight.
    for (const QString& frame : QStringList{"energy", "webserver", "load"}) {
        keys << qMakePair(frame + "_title_font_color", KeyKind::Color)
             << qMakePair(frame + "_title_font_size", KeyKind::Size)
             << qMakePair(frame + "_title_font_weight", KeyKind::Weight);
    }
    // Suffixes applied to both the label and its drop-down item in the loop below.
    const QStringList editColors{"_edit_color", "_edit_background_color", "_edit_selection_color",
                                 "_edit_selection_background_color"};
    for (const QString& label : QStringList{"label_navigation", "label_favorite"}) {
        const QString dropDown = label + "_drop_down";
        const QString item = dropDown + "_item";
        // The panel back colour is the only gradient here; every other colour key of the label and
        // its drop-down is a plain colour.
        keys << qMakePair(label + "_font_size", KeyKind::Size) << qMakePair(label + "_color", KeyKind::Color)
             << qMakePair(dropDown + "_font_size", KeyKind::Size)
             << qMakePair(dropDown + "_font_weight", KeyKind::Weight)
             << qMakePair(dropDown + "_font_color", KeyKind::Color)
             << qMakePair(dropDown + "_panel_back_color", KeyKind::Gradient)
             << qMakePair(item + "_font_size", KeyKind::Size) << qMakePair(item + "_font_weight", KeyKind::Weight)
             << qMakePair(item + "_font_color", KeyKind::Color);
        // Each edit suffix is added for the label and for its drop-down item, so both
        // label_favorite_edit_color and label_favorite_drop_down_item_edit_color become required.
        for (const QString& edit : editColors)
            keys << qMakePair(label + edit, KeyKind::Color) << qMakePair(item + edit, KeyKind::Color);
    }
    return keys;
}

// True only for exactly eight hex digits in either case with nothing else around them: a leading
// #, six digits or surrounding spaces all fail.
bool isColor(const QString& text)
{
    // Static, so the pattern is built once and reused by every call.
    static const QRegularExpression hex("^[0-9A-Fa-f]{8}$");
    return hex.match(text).hasMatch();
}

// A gradient is stop-position and colour pairs separated by single spaces. 0 FF000000 1 FFFFFFFF
// passes with two pairs, while a lone colour, an odd number of parts, or a position of 1.5 fails.
bool isGradient(const QString& text)
{
    // Splitting on one space keeps empty parts. With a double space, the empty part either makes
    // the count odd or lands in a position or colour slot, where it fails.
    const QStringList parts = text.split(' ');
    // At least one full pair is needed, and a dangling position without a colour fails.
    if (parts.size() < 2 || parts.size() % 2 != 0)
        return false;
    for (int i = 0; i < parts.size(); i += 2) {
        bool ok = false;
        const double position = parts[i].toDouble(&ok);
        // Positions must lie within 0 to 1 inclusive; nothing checks that they rise from pair to
        // pair.
        if (!ok || position < 0.0 || position > 1.0 || !isColor(parts[i + 1]))
            return false;
    }
    return true;
}

// File names only, without subfolders, sorted by name, so two folders compare equal as lists
// exactly when they hold the same names.
QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}


// Legibility: every text a theme draws, with what it is drawn over.

// The least contrast ratio of a text colour against its ground.
constexpr qreal LEAST_TEXT_CONTRAST = 4.5;

// A text drawn over elements of a face: the theme.ini keys of its colours
// (plain or gradient), the elements under it in drawing order ("" draws the
// whole document) and the element marking where the text goes ("" is the
// whole document). A text with a shadow gets the one the controls give it.
struct FaceText
{
    QString name;
    QString renderer;
    // Element ids drawn, in this order, to make the ground under the text.
    QStringList ground;
    QString box;
    QStringList keys;
    // No entry built by faceTexts sets this, so textsAreLegible runs its shadow check only for
    // entries that set it explicitly.
    bool shadow = false;
};

// Default, hover and pressed looks give 3 × 8 entries (five segments plus three centre buttons).
// With the version text, four entries for each of the two label kinds and the window title, the
// list holds 34.
QList<FaceText> faceTexts()
{
    QList<FaceText> texts;
    // Disabled looks are left out: an inactive control's text need not stand
    // out, and a disabled carousel segment shows none.
    for (const QString& state : QStringList{"default", "hover", "pressed"}) {
        for (int n = 1; n <= 5; ++n) {
            const QString segment = QStringLiteral("segment_%1").arg(n);
            // The segment's look is laid over the carousel background, and both of its text
            // colours are checked against that one ground.
            texts << FaceText{QStringLiteral("carousel segment %1 %2").arg(n).arg(state), "navigation",
                              {"background", segment + "_" + state}, segment + "_content_placeholder",
                              {"segment_font_color", "segment_second_font_color"}};
        }
        texts << FaceText{"carousel centre " + state, "navigation", {"background", "move_" + state},
                          "move_content_placeholder", {"move_font_color", "move_second_font_color"}};
        // No background is listed for the favourite centre, so only the move button's look forms
        // the ground of its text.
        texts << FaceText{"favourite centre " + state, "favorite", {"move_" + state}, "move_content_placeholder",
                          {"move_favorite_font_color", "move_favorite_second_font_color"}};
        texts << FaceText{"configure button " + state, "info", {"background", "configure_" + state},
                          "configure_content_placeholder", {"configure_font_color", "configure_second_font_color"}};
    }
    texts << FaceText{"version", "info", {"background"}, "text_placeholder", {"version_font_color"}};
    // The brace list holds tuples of string literals, so every bound field is a const char*. That
    // is why the fields are wrapped in QString before any concatenation below.
    for (const auto& [name, renderer, dropDown, prefix] :
         {std::tuple("carousel label", "tooltip", "dropdown", "label_navigation"),
          std::tuple("favourite label", "favorite_label", "dropdown_favorite", "label_favorite")}) {
        // Wrapping prefix lets + build the key names.
        const QString key(prefix);
        texts << FaceText{name, renderer, {"background"}, "text_placeholder", {key + "_color"}};
        // The two-row label is drawn over its row 2 background but still measured in the first
        // row's text placeholder.
        texts << FaceText{QString(name) + " with two rows", renderer, {"row_2_background"}, "text_placeholder",
                          {key + "_color"}};
        // The drop-down bar's three slices are drawn together as the ground of its text.
        texts << FaceText{QString(name) + " drop-down", dropDown,
                          {"background_left", "background_middle", "background_right"}, "text_placeholder",
                          {key + "_drop_down_font_color"}};
        texts << FaceText{QString(name) + " drop-down entry renamed", dropDown, {"item_background_edit"},
                          "item_text_placeholder", {key + "_drop_down_item_edit_color"}};
    }
    // One frame SVG serves three kinds of data window, so each of the three title colours must
    // read on the same rendered ground.
    texts << FaceText{"window frame title", "window_frame", {"background"}, "title_placeholder",
                      {"energy_title_font_color", "webserver_title_font_color", "load_title_font_color"}};
    return texts;
}

// A text drawn over a theme.ini colour or gradient.
struct KeyText
{
    QString name;
    // theme.ini key of the colour or gradient under the text, read through themeGround.
    QString groundKey;
    QString key;
};

// Five pairs for each label kind, ten in all. Each pairs a text-colour key with the key of what
// that text is drawn on.
QList<KeyText> keyTexts()
{
    QList<KeyText> texts;
    // Literal pairs again bind as const char*, hence QString(name) before each +.
    for (const auto& [name, prefix] : {std::pair("carousel label", "label_navigation"),
                                       std::pair("favourite label", "label_favorite")}) {
        const QString key(prefix);
        const QString item = key + "_drop_down_item";
        texts << KeyText{QString(name) + " editor", key + "_edit_background_color", key + "_edit_color"}
              << KeyText{QString(name) + " editor selection", key + "_edit_selection_background_color",
                         key + "_edit_selection_color"}
              << KeyText{QString(name) + " drop-down entries", key + "_drop_down_panel_back_color",
                         item + "_font_color"}
              // The list reads like the bar it hangs from: the bar's text
              // colour is legible on the list too, so a light bar never
              // opens a dark list.
              << KeyText{QString(name) + " drop-down bar text on its list", key + "_drop_down_panel_back_color",
                         key + "_drop_down_font_color"}
              << KeyText{QString(name) + " drop-down entry selection", item + "_edit_selection_background_color",
                         item + "_edit_selection_color"};
    }
    return texts;
}

// A text coloured by a style sheet, over a style sheet background (laid
// over a black and a white desktop when translucent) or over face elements.
struct StyleSheetText
{
    QString name;
    QString file;
    QString selector;
    QString property;
    QString groundSelector;
    QString groundProperty;
    // When set, the ground is rendered from groundElements of this face and the two ground
    // style-sheet fields are empty; otherwise the ground comes from the style sheet. onStyleSheet
    // and onFace build the two forms.
    QString groundRenderer;
    QStringList groundElements;
};

// Builds a text whose ground is a style-sheet property. The face fields stay empty, which sends
// textsAreLegible_data down its style-sheet branch.
StyleSheetText onStyleSheet(const QString& name, const QString& file, const QString& selector,
                            const QString& property, const QString& groundSelector, const QString& groundProperty)
{
    return {name, file, selector, property, groundSelector, groundProperty, QString(), QStringList()};
}

// Builds a text whose ground is rendered from face elements. The text's property is always color,
// and the ground style-sheet fields stay empty.
StyleSheetText onFace(const QString& name, const QString& file, const QString& selector, const QString& renderer,
                      const QStringList& elements)
{
    return {name, file, selector, QStringLiteral("color"), QString(), QString(), renderer, elements};
}

// Each listed object name of the configuration dialog has its color checked over the
// background-color of #content.
QList<StyleSheetText> styleSheetTexts()
{
    const QString dialog = "userConfigurationAreaDialog.qss";
    const QString menu = "mainUI.qss";
    QList<StyleSheetText> texts;
    for (const QString& name : QStringList{"#preferences", "#changeSkin", "#openProject", "#changeLanguage", "#widgetDimension",
                                "#widgetTransparency", "#hideLabels", "#goHomepage", "#temperatureUnit",
                                "#launchAtStartup", "#minTick", "#maxTick", "#valueText", "#skinName", "#skinNumber",
                                "#skinProblems", "#projectFilePath", "#changeLanguageChoice", "#hideLabelsChoice",
                                "#goHomepageChoice", "#temperatureUnitChoice", "#launchAtStartupChoice"})
        texts << onStyleSheet("dialog " + name, dialog, name, "color", "#content", "background-color");
    // The title bar's ground is read from its background property rather than from
    // background-color.
    texts << onStyleSheet("dialog title", dialog, "#titleContent QLabel", "color", "#titleContent", "background");
    const QString list = "#changeLanguageChoice QAbstractItemView";
    // The language list is checked against its own background, and its selection pair is checked
    // as a separate text.
    texts << onStyleSheet("dialog choice list", dialog, list, "color", list, "background")
          << onStyleSheet("dialog choice list selection", dialog, list, "selection-color", list,
                            "selection-background-color")
          << onStyleSheet("dialog project path selection", dialog, "#projectFilePath", "selection-color",
                            "#projectFilePath", "selection-background-color");
    // Dialog buttons draw over the default slices of the dialog-button face, so their ground comes
    // from rendering those three elements together.
    for (const QString& button : QStringList{"#browse", "#reload", "#ok", "#cancel"})
        texts << onFace("dialog button " + button, dialog, button, "button_userconfiguration",
                        {"default_left", "default_middle", "default_right"});
    // Menu, highlighted menu entry and tool tip texts from the main style sheet, each over its own
    // background.
    texts << onStyleSheet("menu", menu, "QMenu", "color", "QMenu", "background-color")
          << onStyleSheet("menu selection", menu, "QMenu::item:selected", "color", "QMenu::item:selected",
                            "background")
          << onStyleSheet("tool tip", menu, "QToolTip", "color", "QToolTip", "background-color");
    return texts;
}

// What the gadget's transparent parts show in the theme's own pictures.
QColor themeBackdrop(const QString& folder)
{
    // Renders the whole non_transparent_background document (the single empty id) with black
    // passed as the backdrop. textsAreLegible_data then lays every rendered face over this colour.
    return ThemeLegibility::renderedGround(themeFile(folder, "non_transparent_background"), {""}, "", Qt::black);
}

QString describe(const QColor& text, const QColor& ground, qreal ratio)
{
    // Produces text like #ff000000 on #ffffff: 21.00:1. The text colour keeps its alpha, the
    // ground does not, and the ratio has two decimals; the shadow check passes 0 as the ratio.
    return QStringLiteral("%1 on %2: %3:1").arg(text.name(QColor::HexArgb), ground.name()).arg(ratio, 0, 'f', 2);
}

} // namespace

// QTest runs the private slots in declaration order. A slot with a _data companion runs once per
// row that the companion adds.
class tst_BuiltInThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void themesHoldTheSameFiles();
    void themesHoldTheirOwnFiles();
    void skinNames();
    void everySvgParses_data();
    void everySvgParses();
    void elementsExist_data();
    void elementsExist();
    void iconStatesShareOneFrame_data();
    void iconStatesShareOneFrame();
    void elementsAbsent_data();
    void elementsAbsent();
    void ringSegmentCounts_data();
    void ringSegmentCounts();
    void ringSegmentsGoRoundTheCentre_data();
    void ringSegmentsGoRoundTheCentre();
    void buttonStatesShareOneFrame_data();
    void buttonStatesShareOneFrame();
    void masksArePureBlack_data();
    void masksArePureBlack();
    void scrollerButtonsAsWideAsTheTrack();
    void sliderPathIsUntransformed();
    void labelTailsStayInsideThePlate();
    void dropDownBarFitsTheLabelRow_data();
    void dropDownBarFitsTheLabelRow();
    void threeSliceBarsAbut_data();
    void threeSliceBarsAbut();
    void carouselSegmentsSitOnTheAnimationPath();
    void ringPlaceholdersAreConcentric_data();
    void ringPlaceholdersAreConcentric();
    void openRingsLeaveRoomForTheLabels_data();
    void openRingsLeaveRoomForTheLabels();
    void infoFaceFlipsOntoTheCarousel();
    void solidBackgroundIsOpaque();
    void textsAreLegible_data();
    void textsAreLegible();
    void sliderValuesKeepTheirContrastOnAnyDesktop_data();
    void sliderValuesKeepTheirContrastOnAnyDesktop();
    void themeIniKeys_data();
    void themeIniKeys();
    void dataFaceElementsExist_data();
    void dataFaceElementsExist();
    void dataFaceKeys_data();
    void dataFaceKeys();
    void dataFaceTextsAreLegible_data();
    void dataFaceTextsAreLegible();
    void builtInThemeZippedIsAValidSkin_data();
    void builtInThemeZippedIsAValidSkin();
};

// Compares the sorted file lists of the first two folders, so a file added to one theme fails this
// test until it is added to the other.
void tst_BuiltInThemes::themesHoldTheSameFiles()
{
    QCOMPARE(filesOf(BuiltInThemes.at(0)), filesOf(BuiltInThemes.at(1)));
}

// Only the first folder is inspected; the previous test carries the result over to the second.
void tst_BuiltInThemes::themesHoldTheirOwnFiles()
{
    const QStringList files = filesOf(BuiltInThemes.at(0));
    for (const QString& name : OtherFiles)
        QVERIFY2(files.contains(name), qPrintable(name));
    // These renderer names must not have an .svg file of their own in the theme.
    for (const QString& name : NamesWithoutFile)
        QVERIFY2(!files.contains(name + ".svg"), qPrintable(name));
}

// Reads skin_name from the ini that createThemeIniFile returns for an empty path, first under the
// starting default folder and then with the default pointed at the second theme. The first
// expectation assumes the first theme is the default when this test starts.
void tst_BuiltInThemes::skinNames()
{
    QCOMPARE(ThemeProvider::createThemeIniFile(QString())->value("skin_name").toString(), QString("Default"));
    ThemeProvider::DefaultThemeFolder = ":/TalveraTheme";
    QCOMPARE(ThemeProvider::createThemeIniFile(QString())->value("skin_name").toString(), QString("Essential"));
    // Puts the first theme back as default so the tests after this one load it.
    ThemeProvider::DefaultThemeFolder = ":/CorvaneTheme";
}

// One row per .svg file in each folder, named by its full resource path so a failure names the
// file.
void tst_BuiltInThemes::everySvgParses_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& folder : BuiltInThemes) {
        for (const QString& name : filesOf(folder)) {
            if (name.endsWith(".svg"))
                QTest::newRow(qPrintable(folder + "/" + name)) << folder + "/" + name;
        }
    }
}

void tst_BuiltInThemes::everySvgParses()
{
    QFETCH(QString, path);
    // isValid is false when the file is missing or its content does not parse.
    QVERIFY(QSvgRenderer(path).isValid());
}

// Three kinds of row, each named by its renderer: every icon with its states, every overlay with
// its two ids, and every face with the ids listed in Faces.
void tst_BuiltInThemes::elementsExist_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QStringList>("elements");

    for (const QString& icon : Icons)
        QTest::newRow(qPrintable(icon)) << icon << IconStates;
    for (const QString& overlay : Overlays)
        QTest::newRow(qPrintable(overlay)) << overlay << OverlayElements;
    for (const auto& [face, elements] : Faces)
        QTest::newRow(qPrintable(face)) << face << elements;
}

void tst_BuiltInThemes::elementsExist()
{
    QFETCH(QString, renderer);
    QFETCH(QStringList, elements);

    // A renderer that fails to load stops the row with the folder's name before any element is
    // probed.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        QVERIFY2(svg.isValid(), qPrintable(folder));
        for (const QString& element : elements)
            QVERIFY2(svg.elementExists(element), qPrintable(folder + " " + renderer + " " + element));
    }
}

void tst_BuiltInThemes::iconStatesShareOneFrame_data()
{
    QTest::addColumn<QString>("renderer");
    for (const QString& icon : Icons)
        QTest::newRow(qPrintable(icon)) << icon;
}

void tst_BuiltInThemes::iconStatesShareOneFrame()
{
    QFETCH(QString, renderer);

    // Every state is drawn inside the bounding box, so switching states never
    // moves or rescales the icon.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        // An empty bounding box fails at once, since it could not contain any state.
        const QRectF frame = svg.boundsOnElement("bounding_box");
        QVERIFY2(!frame.isEmpty(), qPrintable(folder));
        for (const QString& state : IconStates) {
            // Half a unit of slack on each side absorbs rounding in the mapped bounds. A frame
            // spanning 0.3 to 24.2 becomes -0.2 to 24.7, so a state spanning 0 to 24 still passes.
            QVERIFY2(frame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(documentBounds(svg, state)),
                     qPrintable(folder + " " + state));
        }
    }
}

void tst_BuiltInThemes::elementsAbsent_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QStringList>("elements");
    // One row per face, listing ids that must be missing from it.
    for (const auto& [face, elements] : AbsentElements)
        QTest::newRow(qPrintable(face)) << face << elements;
}

void tst_BuiltInThemes::elementsAbsent()
{
    QFETCH(QString, renderer);
    QFETCH(QStringList, elements);

    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        // Each listed id must be missing in both themes.
        for (const QString& element : elements)
            QVERIFY2(!svg.elementExists(element), qPrintable(folder + " " + renderer + " " + element));
    }
}

void tst_BuiltInThemes::ringSegmentCounts_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("count");
    // One row per ring set, named by renderer and family. ringSegmentsGoRoundTheCentre_data reuses
    // these rows.
    for (const RingSet& set : RingSets)
        QTest::newRow(qPrintable(set.renderer + " " + set.family)) << set.renderer << set.family << set.count;
}

void tst_BuiltInThemes::ringSegmentCounts()
{
    QFETCH(QString, renderer);
    QFETCH(QString, family);
    QFETCH(int, count);

    // A ring finds its segments by probing the masks of every number up to 100:
    // the count decides how many commands a device may show.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        QList<int> found;
        // Probes numbers 1 to 100; found collects those with a mask, in rising order.
        for (int n = 1; n <= 100; ++n) {
            if (svg.elementExists(QStringLiteral("%1_%2_mask").arg(family).arg(n)))
                found << n;
        }
        // The two checks together demand the numbers 1 to count with no gap. For odd with 12,
        // masks odd_1 to odd_12 pass, while odd_1 to odd_11 plus odd_13 has the right size but
        // fails on the last number.
        QCOMPARE(found.size(), count);
        QCOMPARE(found.last(), count);
    }
}

void tst_BuiltInThemes::ringSegmentsGoRoundTheCentre_data()
{
    // Same rows as ringSegmentCounts: one per renderer and family.
    ringSegmentCounts_data();
}

void tst_BuiltInThemes::ringSegmentsGoRoundTheCentre()
{
    QFETCH(QString, renderer);
    QFETCH(QString, family);
    QFETCH(int, count);

    // The ring's bounds are its background's; the icon boxes of one set sit at
    // one distance from the centre, clockwise in number order, evenly around.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        // A rectangle at the origin with the SVG's default size. The background must fill it
        // exactly, which makes the document centre the ring's centre.
        const QRectF document(QPointF(), svg.defaultSize());
        QCOMPARE(documentBounds(svg, "background"), document);
        const QPointF centre = document.center();
        // The first segment's icon box sets the radius and the zero angle for the rest of the set.
        const QLineF first(centre, documentBounds(svg, family + "_1_content_placeholder").center());
        for (int n = 1; n <= count; ++n) {
            const QString segment = QStringLiteral("%1_%2").arg(family).arg(n);
            const QRectF box = documentBounds(svg, segment + "_content_placeholder");
            // The icon box must lie inside the segment's hit mask.
            QVERIFY2(documentBounds(svg, segment + "_mask").contains(box), qPrintable(folder + " " + segment));
            const QLineF ray(centre, box.center());
            // Every radius must be within half a unit of the first segment's radius.
            QVERIFY(qAbs(ray.length() - first.length()) < 0.5);
            // angleTo measures counter-clockwise from 0 up to 360 degrees; subtracting it from 360
            // turns it clockwise. For segment 1 it is 0, giving 360, which fmod below wraps back
            // to 0.
            const qreal clockwise = 360.0 - first.angleTo(ray);
            // Segment n must sit (n - 1) × 360 / count degrees clockwise of segment 1, within half
            // a degree. With count 12, segment 4 must sit at 90 degrees.
            QVERIFY2(qAbs(std::fmod(clockwise, 360.0) - (n - 1) * 360.0 / count) < 0.5,
                     qPrintable(folder + " " + segment));
        }
    }
}

void tst_BuiltInThemes::buttonStatesShareOneFrame_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("button");
    // A row is added for each id ending in _mask whose prefix also has a _default in the same
    // face, with chopped(5) removing _mask. The slider face's thumb_mask gives button thumb, while
    // slider_mask is skipped because no slider_default is listed.
    for (const auto& [face, elements] : Faces) {
        for (const QString& id : elements) {
            if (id.endsWith("_mask") && elements.contains(id.chopped(5) + "_default"))
                QTest::newRow(qPrintable(face + " " + id.chopped(5))) << face << id.chopped(5);
        }
    }
}

void tst_BuiltInThemes::buttonStatesShareOneFrame()
{
    QFETCH(QString, renderer);
    QFETCH(QString, button);

    // A button's bounds unite its states: states of different sizes would make
    // the button jump, and a mask outside them could not be hit.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        // All four looks must have exactly the default look's box.
        const QRectF frame = documentBounds(svg, button + "_default");
        for (const QString& state : ButtonStates)
            QCOMPARE(documentBounds(svg, button + "_" + state), frame);
        // The mask may reach one unit past the frame on each side.
        QVERIFY2(frame.adjusted(-1, -1, 1, 1).contains(documentBounds(svg, button + "_mask")), qPrintable(folder));
    }
}

void tst_BuiltInThemes::masksArePureBlack_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("mask");
    // A row for every mask id in Faces, including masks without button looks such as bar_mask and
    // item_mask.
    for (const auto& [face, elements] : Faces) {
        for (const QString& id : elements) {
            if (id.endsWith("_mask"))
                QTest::newRow(qPrintable(face + " " + id)) << face << id;
        }
    }
}

void tst_BuiltInThemes::masksArePureBlack()
{
    QFETCH(QString, renderer);
    QFETCH(QString, mask);

    // Hit areas are the pixels that come out exactly black.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        const QRectF bounds = documentBounds(svg, mask);
        // The mask's size plus a one-pixel white margin on every side. toSize rounds, so a 10.4 ×
        // 20.6 mask gives a 12 × 23 image.
        QImage image(bounds.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Renders only the mask element, at its own size, into the inner rectangle offset by one
        // pixel over white.
        svg.render(&painter, mask, QRectF(QPointF(1, 1), bounds.size()));
        painter.end();
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                black += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        }
        // More than a quarter of the image, margin included, must be pure black. For a 12 × 23
        // image that means more than 69 of its 276 pixels.
        QVERIFY2(black > image.width() * image.height() / 4, qPrintable(folder));
    }
}

void tst_BuiltInThemes::scrollerButtonsAsWideAsTheTrack()
{
    // The scroll area makes a scroller as wide as its bar mask and centres the
    // previous button in it; equal widths keep the scroller from drifting.
    for (const QString& folder : BuiltInThemes) {
        // Compares the track mask's width with the widths of the previous and next buttons.
        QSvgRenderer svg(themeFile(folder, "scroller"));
        const QRectF track = documentBounds(svg, "bar_mask");
        QCOMPARE(documentBounds(svg, "prev_default").width(), track.width());
        QCOMPARE(documentBounds(svg, "next_default").width(), track.width());
        // The thumb must be centred horizontally on the middle slice of the bar.
        QCOMPARE(documentBounds(svg, "thumb_default").center().x(), documentBounds(svg, "bar_middle").center().x());
    }
}

void tst_BuiltInThemes::sliderPathIsUntransformed()
{
    // The thumb runs along the raw path and centres on the filled track.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, "slider"));
        // The path's transform must be the identity, so its raw bounds below are also its document
        // bounds.
        QVERIFY(svg.transformForElement("slider_path").isIdentity());
        const QRectF path = svg.boundsOnElement("slider_path");
        const QRectF filled = documentBounds(svg, "slider");
        // The filled track's box must share the path's horizontal centre and be within one unit of
        // its width.
        QCOMPARE(path.center().x(), filled.center().x());
        QVERIFY(qAbs(path.width() - filled.width()) <= 1.0);
        // The thumb's vertical centre must lie on the path's centre line.
        QCOMPARE(documentBounds(svg, "thumb_default").center().y(), path.center().y());

        // The path is read back by drawing it, so drawing it must paint.
        QImage image(svg.defaultSize(), QImage::Format_ARGB32);
        // A transparent start means any nonzero alpha in the sample below comes from the path
        // itself.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The path is drawn at its own bounds in a document-sized image, so its pixels land where
        // it lies in the document.
        svg.render(&painter, "slider_path", path);
        painter.end();
        // Samples the pixel at the image's horizontal middle on the path's centre line. int
        // truncates the y, so a centre at 40.7 samples row 40.
        QVERIFY(qAlpha(image.pixel(image.width() / 2, int(path.center().y()))) > 0);
    }
}

void tst_BuiltInThemes::labelTailsStayInsideThePlate()
{
    // A label measures its plate by the background alone; tails inside the
    // background's box keep every label centred in its placeholder.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, "tooltip"));
        // The empty prefix checks the first row's background and tails, and row_2_ the second
        // row's.
        for (const QString& row : QStringList{"", "row_2_"}) {
            const QRectF plate = documentBounds(svg, row + "background");
            for (int n = 1; n <= 5; ++n) {
                for (const QString& suffix : QStringList{"", "_edit"}) {
                    // Builds names such as tail_3, tail_3_edit, row_2_tail_3 and
                    // row_2_tail_3_edit.
                    const QString tail = QStringLiteral("%1tail_%2%3").arg(row).arg(n).arg(suffix);
                    QVERIFY2(plate.contains(documentBounds(svg, tail)), qPrintable(folder + " " + tail));
                }
            }
        }
    }
}

void tst_BuiltInThemes::dropDownBarFitsTheLabelRow_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("dropDown");
    // Each label face paired with the drop-down face drawn in its second row.
    QTest::newRow("carousel") << "tooltip" << "dropdown";
    QTest::newRow("favourite") << "favorite_label" << "dropdown_favorite";
}

void tst_BuiltInThemes::dropDownBarFitsTheLabelRow()
{
    QFETCH(QString, label);
    QFETCH(QString, dropDown);

    // The bar is placed in the label's second row at its drawn size.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer labelSvg(themeFile(folder, label));
        QSvgRenderer barSvg(themeFile(folder, dropDown));
        // The label's second-row text placeholder gives the width and height the bar gets.
        const QRectF row = documentBounds(labelSvg, "row_2_text_placeholder");
        // In the bar's own document the right slice must end exactly at the row's width, and the
        // left slice must be exactly as tall as the row.
        QCOMPARE(documentBounds(barSvg, "background_right").right(), row.width());
        QCOMPARE(documentBounds(barSvg, "background_left").height(), row.height());
        // The row must lie inside the raw bounds of the row 2 background.
        QVERIFY(labelSvg.boundsOnElement("row_2_background").contains(row));
    }
}

void tst_BuiltInThemes::threeSliceBarsAbut_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("bar");
    // Each row names a face and the prefix of its three slices, for example default_left,
    // default_middle and default_right.
    QTest::newRow("button") << "button" << "default";
    QTest::newRow("button hovered") << "button" << "hover";
    QTest::newRow("dialog button") << "button_userconfiguration" << "default";
    QTest::newRow("dialog button disabled") << "button_userconfiguration" << "disabled";
    QTest::newRow("drop-down") << "dropdown" << "background";
    QTest::newRow("favourite drop-down") << "dropdown_favorite" << "background";
}

void tst_BuiltInThemes::threeSliceBarsAbut()
{
    QFETCH(QString, renderer);
    QFETCH(QString, bar);

    // A stretched bar draws each slice into its own column; slices that
    // overlapped or left a gap would show seams.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        const QRectF left = documentBounds(svg, bar + "_left");
        const QRectF middle = documentBounds(svg, bar + "_middle");
        const QRectF right = documentBounds(svg, bar + "_right");
        // Left must meet middle and middle must meet right exactly, and all three share a top and
        // a height, so together they form one strip.
        QCOMPARE(left.right(), middle.left());
        QCOMPARE(middle.right(), right.left());
        QCOMPARE(left.top(), middle.top());
        QCOMPARE(right.top(), middle.top());
        QCOMPARE(left.height(), middle.height());
        QCOMPARE(right.height(), middle.height());
    }
}

void tst_BuiltInThemes::carouselSegmentsSitOnTheAnimationPath()
{
    // Travelling icons run along the path from segment to segment and show
    // only inside the content area.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, "navigation"));
        QImage path(svg.defaultSize(), QImage::Format_ARGB32);
        path.fill(Qt::transparent);
        QPainter painter(&path);
        // Draws only the animation path, at its own document position, into a transparent
        // document-sized image.
        svg.render(&painter, "animation_path", documentBounds(svg, "animation_path"));
        painter.end();
        // The content area every segment's icon box must fall inside.
        const QRectF area = documentBounds(svg, "content_area_mask");
        qreal previousX = -1.0;
        for (int n = 1; n <= CarouselSegments; ++n) {
            const QRectF box = documentBounds(svg, QStringLiteral("segment_%1_content_placeholder").arg(n));
            // toPoint rounds the box centre to the nearest pixel.
            const QPoint centre = box.center().toPoint();
            int painted = 0;
            // Tests the 3 × 3 pixels around the centre and accepts one painted pixel, which allows
            // for a thin or anti-aliased stroke.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    painted += qAlpha(path.pixel(centre + QPoint(dx, dy))) > 0 ? 1 : 0;
            }
            QVERIFY2(painted > 0, qPrintable(folder + QString(" segment %1").arg(n)));
            QVERIFY2(area.contains(box), qPrintable(folder + QString(" segment %1").arg(n)));
            // Centres must run strictly left to right in segment order. previousX starts at -1, so
            // segment 1 passes at any non-negative x.
            QVERIFY(box.center().x() > previousX);
            previousX = box.center().x();
        }
    }
}

void tst_BuiltInThemes::ringPlaceholdersAreConcentric_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("centreElement");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("ring");
    // Each row names the face, the element whose centre the ring opens round, the ring's
    // placeholder in the face, and the ring's own SVG.
    QTest::newRow("carousel ring 1") << "navigation" << "background" << "command_control_placeholder"
                                     << "command_control";
    QTest::newRow("carousel ring 2") << "navigation" << "background" << "command_control_2_placeholder"
                                     << "command_control_2";
    QTest::newRow("favourite ring 1") << "favorite" << "move_default" << "command_control_placeholder"
                                      << "favorite_command_control";
    QTest::newRow("favourite ring 2") << "favorite" << "move_default" << "command_control_2_placeholder"
                                      << "favorite_command_control_2";
}

void tst_BuiltInThemes::ringPlaceholdersAreConcentric()
{
    QFETCH(QString, renderer);
    QFETCH(QString, centreElement);
    QFETCH(QString, placeholder);
    QFETCH(QString, ring);

    // A ring grows into its placeholder at its drawn size, round the control
    // it opens from.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        QSvgRenderer ringSvg(themeFile(folder, ring));
        const QRectF target = documentBounds(svg, placeholder);
        // The placeholder must have exactly the ring's default size, so a 300 × 300 ring needs a
        // 300 × 300 placeholder.
        QCOMPARE(target.size(), QSizeF(ringSvg.defaultSize()));
        // The placeholder's centre must coincide with the centre of the control the ring opens
        // from.
        QCOMPARE(target.center(), documentBounds(svg, centreElement).center());
    }
}

void tst_BuiltInThemes::openRingsLeaveRoomForTheLabels_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("centreElement");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("placeholders");

    // Resting ids; the slot appends the layout suffix, giving for example
    // tooltip_2_placeholder_expanded.
    QStringList carousel;
    for (int n = 1; n <= CarouselSegments; ++n)
        carousel << QStringLiteral("tooltip_%1_placeholder").arg(n) << QStringLiteral("slider_%1_placeholder").arg(n);
    // The favourite face's places that must clear its rings.
    const QStringList favourite{"label_placeholder", "slider_placeholder", "close_placeholder", "resize_placeholder",
                                "refresh_placeholder"};
    // Ring 1 is checked against the _expanded layout, and ring 2 against _expanded_2.
    QTest::newRow("carousel ring 1") << "navigation" << "background" << "command_control" << "_expanded" << carousel;
    QTest::newRow("carousel ring 2") << "navigation" << "background" << "command_control_2" << "_expanded_2"
                                     << carousel;
    QTest::newRow("favourite ring 1") << "favorite" << "move_default" << "favorite_command_control" << "_expanded"
                                      << favourite;
    QTest::newRow("favourite ring 2") << "favorite" << "move_default" << "favorite_command_control_2"
                                      << "_expanded_2" << favourite;
}

void tst_BuiltInThemes::openRingsLeaveRoomForTheLabels()
{
    QFETCH(QString, renderer);
    QFETCH(QString, centreElement);
    QFETCH(QString, ring);
    QFETCH(QString, layout);
    QFETCH(QStringList, placeholders);

    // While a ring is open, labels, sliders and icons move to places outside it.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        const QSvgRenderer ringSvg(themeFile(folder, ring));
        // The ring counts as a circle whose radius is half its SVG width, centred on the centre
        // element.
        const qreal radius = ringSvg.defaultSize().width() / 2.0;
        const QPointF centre = documentBounds(svg, centreElement).center();
        for (const QString& placeholder : placeholders) {
            const QRectF place = documentBounds(svg, placeholder + layout);
            // Clamping the centre into the rectangle gives the rectangle's point nearest to it. A
            // centre inside the rectangle gives distance 0 and fails.
            const QPointF nearest(qBound(place.left(), centre.x(), place.right()),
                                  qBound(place.top(), centre.y(), place.bottom()));
            // With centre (150, 150) and radius 100, a place spanning x 260 to 300 and y 100 to
            // 120 clamps to (260, 120), about 114 away, and passes; half a unit of overlap is
            // tolerated.
            QVERIFY2(QLineF(centre, nearest).length() >= radius - 0.5, qPrintable(folder + " " + placeholder + layout));
        }
    }
}

void tst_BuiltInThemes::infoFaceFlipsOntoTheCarousel()
{
    // Both faces of the main gadget share one size and one disc.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer navigation(themeFile(folder, "navigation"));
        QSvgRenderer info(themeFile(folder, "info"));
        // Both faces must have the same default size and the same background box.
        QCOMPARE(info.defaultSize(), navigation.defaultSize());
        QCOMPARE(documentBounds(info, "background"), documentBounds(navigation, "background"));
        // The configure button must sit inside the shared background.
        QVERIFY(documentBounds(info, "background").contains(documentBounds(info, "configure_default")));
    }
}

void tst_BuiltInThemes::solidBackgroundIsOpaque()
{
    // Drawn whole behind the gadget where the window cannot be transparent.
    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, "non_transparent_background"));
        QVERIFY(svg.isValid());
        // A small image of arbitrary size; render without bounds scales the whole document onto
        // the painter's device.
        QImage image(QSize(64, 48), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        // The four corners and the centre must be fully opaque.
        for (const QPoint& at : {QPoint(0, 0), QPoint(63, 0), QPoint(32, 24), QPoint(0, 47), QPoint(63, 47)})
            QCOMPARE(qAlpha(image.pixel(at)), 255);
    }
}

// Each text colour against the mean colour of the ground under it, by the
// accessibility guidelines' contrast ratio; a shadow must lie on the
// ground's side of the text, so that it widens the contrast, not smears it.
void tst_BuiltInThemes::textsAreLegible_data()
{
    QTest::addColumn<QList<QColor>>("texts");
    QTest::addColumn<QList<QColor>>("grounds");
    QTest::addColumn<bool>("shadow");

    using namespace ThemeLegibility;
    for (const QString& folder : BuiltInThemes) {
        // mid(2) drops the leading :/, so row names carry only the theme's folder name.
        const QString theme = folder.mid(2);
        // Parsed with ThemeSettings through the helper's readFile, whereas themeIniKeys reads the
        // same file with QSettings.
        const ThemeSettings ini(readFile(folder + "/theme.ini").toUtf8());
        const QColor backdrop = themeBackdrop(folder);
        // Every face rendered below is laid over this backdrop, so an invalid one would leave the
        // grounds undefined.
        QVERIFY(backdrop.isValid());
        // themeColours returns a list for each key, and the lists of all keys are concatenated
        // into one set of text colours.
        const auto keyColours = [&](const QStringList& keys) {
            QList<QColor> colours;
            for (const QString& key : keys)
                colours << themeColours(ini, key);
            return colours;
        };

        for (const FaceText& text : faceTexts()) {
            // The face's ground elements are rendered over the theme backdrop and reduced to one
            // colour inside text.box.
            const QColor ground = renderedGround(themeFile(folder, text.renderer), text.ground, text.box, backdrop);
            QVERIFY2(ground.isValid(), qPrintable(text.renderer));
            QTest::addRow("%s: %s", qPrintable(theme), qPrintable(text.name))
                << keyColours(text.keys) << QList<QColor>{ground} << text.shadow;
        }
        for (const KeyText& text : keyTexts()) {
            QTest::addRow("%s: %s", qPrintable(theme), qPrintable(text.name))
                << keyColours({text.key}) << QList<QColor>{themeGround(ini, text.groundKey)} << false;
        }
        for (const StyleSheetText& text : styleSheetTexts()) {
            const QString styleSheet = readFile(folder + "/" + text.file);
            // Looks the property up under the selector. An empty result means the style sheet
            // lacks it, and the data function stops there.
            const QString colour = styleSheetProperty(styleSheet, text.selector, text.property);
            QVERIFY2(!colour.isEmpty(), qPrintable(text.selector + " " + text.property));
            QList<QColor> grounds;
            // A face ground is rendered from the listed elements over the whole document box;
            // otherwise the ground is the style sheet's own background.
            if (!text.groundRenderer.isEmpty()) {
                grounds << renderedGround(themeFile(folder, text.groundRenderer), text.groundElements, "", backdrop);
            } else {
                const QString back = styleSheetProperty(styleSheet, text.groundSelector, text.groundProperty);
                QVERIFY2(!back.isEmpty(), qPrintable(text.groundSelector + " " + text.groundProperty));
                // A translucent sheet background is flattened over both black and white, giving
                // two grounds the text must pass.
                for (const QColor& desktop : {QColor(Qt::black), QColor(Qt::white)})
                    grounds << opaqueOver(styleSheetColour(back), desktop);
            }
            QTest::addRow("%s: %s", qPrintable(theme), qPrintable(text.name))
                << QList<QColor>{styleSheetColour(colour)} << grounds << false;
        }
    }
}

void tst_BuiltInThemes::textsAreLegible()
{
    QFETCH(QList<QColor>, texts);
    QFETCH(QList<QColor>, grounds);
    QFETCH(bool, shadow);

    // A row with no text colours would pass without checking anything, so it fails instead.
    QVERIFY(!texts.isEmpty());
    for (const QColor& text : texts) {
        QVERIFY(text.isValid());
        for (const QColor& ground : grounds) {
            // Each ground goes to leastContrast alone so the failure message names the exact pair.
            const qreal ratio = ThemeLegibility::leastContrast(text, {ground});
            QVERIFY2(ratio >= LEAST_TEXT_CONTRAST, qPrintable(describe(text, ground, ratio)));
        }
    }
    if (!shadow)
        return;
    QGradientStops stops;
    // Every text colour is added as a stop at position 0; the mean of these stops is the colour
    // the shadow is derived from.
    for (const QColor& text : texts)
        stops << QGradientStop(0.0, text);
    const QColor shadowColour = Corvane::Gadgets::TextContrast::shadowColorFor(
        Corvane::Gadgets::TextContrast::meanColor(stops));
    for (const QColor& text : texts) {
        const qreal textLuminance = Corvane::Gadgets::TextContrast::relativeLuminance(text);
        // These are signed luminance offsets from the text, and the shadow's offset and each
        // ground's must share a sign. Text at 0.2 with shadow 0.05 and ground 0.1 gives -0.15 ×
        // -0.1 > 0 and passes; a ground at 0.6 makes the product negative and fails, and so does a
        // ground of equal luminance.
        const qreal shadowSide = Corvane::Gadgets::TextContrast::relativeLuminance(shadowColour) - textLuminance;
        for (const QColor& ground : grounds) {
            const qreal groundSide = Corvane::Gadgets::TextContrast::relativeLuminance(ground) - textLuminance;
            QVERIFY2(shadowSide * groundSide > 0,
                     qPrintable("shadow " + shadowColour.name() + " on the far side of " + describe(text, ground, 0)));
        }
    }
}

// A slider's value hangs beside the gadget, over whatever desktop is
// behind it, on a plate of the theme's: against that plate, laid over a
// black, a white and a mid-grey desktop, it keeps the contrast of any text.
void tst_BuiltInThemes::sliderValuesKeepTheirContrastOnAnyDesktop_data()
{
    QTest::addColumn<QList<QColor>>("texts");
    QTest::addColumn<QColor>("backing");
    QTest::addColumn<QColor>("desktop");
    using namespace ThemeLegibility;
    for (const QString& folder : BuiltInThemes) {
        const ThemeSettings ini(readFile(folder + "/theme.ini").toUtf8());
        // Only the backing's first colour is used. value(0) gives an invalid QColor when the list
        // is empty, which the slot reports by name.
        const QList<QColor> backing = themeColours(ini, "slider_value_backing_color");
        // Three desktops per theme: black, white and mid-grey.
        for (const QColor& desktop : {QColor(Qt::black), QColor(Qt::white), QColor(128, 128, 128)})
            QTest::addRow("%s on %s", qPrintable(folder.mid(2)), qPrintable(desktop.name()))
                << themeColours(ini, "slider_font_color") << backing.value(0) << desktop;
    }
}

void tst_BuiltInThemes::sliderValuesKeepTheirContrastOnAnyDesktop()
{
    QFETCH(QList<QColor>, texts);
    QFETCH(QColor, backing);
    QFETCH(QColor, desktop);
    QVERIFY(!texts.isEmpty());
    QVERIFY2(backing.isValid(), "no slider_value_backing_color");
    // The backing is flattened over the desktop into one opaque ground.
    const QColor ground = ThemeLegibility::opaqueOver(backing, desktop);
    for (const QColor& text : texts) {
        const qreal ratio = ThemeLegibility::leastContrast(text, {ground});
        QVERIFY2(ratio >= LEAST_TEXT_CONTRAST, qPrintable(describe(text, ground, ratio)));
    }
}

void tst_BuiltInThemes::themeIniKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    // One row per key, named by the key; the kind travels as an int.
    for (const auto& [key, kind] : themeKeys())
        QTest::newRow(qPrintable(key)) << key << int(kind);
}

void tst_BuiltInThemes::themeIniKeys()
{
    QFETCH(QString, key);
    QFETCH(int, kind);

    for (const QString& folder : BuiltInThemes) {
        // Opens the theme.ini resource directly in INI format. A missing key reads back as an
        // empty string and fails at the contains check that follows.
        const QSettings ini(folder + "/theme.ini", QSettings::IniFormat);
        const QString value = ini.value(key).toString();
        QVERIFY2(ini.contains(key), qPrintable(folder));
        bool number = false;
        // Parsed as an integer once, and used only by the size and weight cases. A value like 12.5
        // is not an integer and fails the size check.
        const int n = value.toInt(&number);
        switch (KeyKind(kind)) {
        case KeyKind::Color:
            QVERIFY2(isColor(value), qPrintable(folder + " " + value));
            break;
        case KeyKind::Gradient:
            QVERIFY2(isGradient(value), qPrintable(folder + " " + value));
            break;
        case KeyKind::Size:
            // Sizes must be integers from 8 to 72 inclusive.
            QVERIFY2(number && n >= 8 && n <= 72, qPrintable(folder + " " + value));
            break;
        case KeyKind::Weight:
            // Weights must be integers from 10 to 99 inclusive.
            QVERIFY2(number && n >= 10 && n <= 99, qPrintable(folder + " " + value));
            break;
        }
    }
}

// The energy, tariff, load-management and webserver faces.

void tst_BuiltInThemes::dataFaceElementsExist_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QStringList>("elements");
    // One row per data face, with the element ids DataFacesTheme lists for it.
    for (const auto& [face, elements] : DataFacesTheme::faces())
        QTest::newRow(qPrintable(face)) << face << elements;
}

void tst_BuiltInThemes::dataFaceElementsExist()
{
    QFETCH(QString, renderer);
    QFETCH(QStringList, elements);

    for (const QString& folder : BuiltInThemes) {
        QSvgRenderer svg(themeFile(folder, renderer));
        QVERIFY2(svg.isValid(), qPrintable(folder));
        for (const QString& element : elements)
            QVERIFY2(svg.elementExists(element), qPrintable(folder + " " + renderer + " " + element));
        // Besides existing, every element must lie inside the document rectangle at the origin, so
        // none reaches past the SVG's edge.
        const QRectF document(QPointF(0, 0), svg.defaultSize());
        for (const QString& element : elements)
            QVERIFY2(document.contains(documentBounds(svg, element)), qPrintable(folder + " " + element));
    }
}

void tst_BuiltInThemes::dataFaceKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    for (const auto& [key, kind] : DataFacesTheme::keys())
        QTest::newRow(qPrintable(key)) << key << int(kind);
}

// The same checks as themeIniKeys, except that values parse as doubles, so 12.5 passes a size
// check here. The extra Real kind accepts any non-negative number.
void tst_BuiltInThemes::dataFaceKeys()
{
    QFETCH(QString, key);
    QFETCH(int, kind);

    for (const QString& folder : BuiltInThemes) {
        const QSettings ini(folder + "/theme.ini", QSettings::IniFormat);
        const QString value = ini.value(key).toString();
        QVERIFY2(ini.contains(key), qPrintable(folder));
        bool number = false;
        const double n = value.toDouble(&number);
        switch (DataFacesTheme::Kind(kind)) {
        case DataFacesTheme::Kind::Color:
            QVERIFY2(isColor(value), qPrintable(folder + " " + value));
            break;
        case DataFacesTheme::Kind::Gradient:
            QVERIFY2(isGradient(value), qPrintable(folder + " " + value));
            break;
        case DataFacesTheme::Kind::Size:
            QVERIFY2(number && n >= 8 && n <= 72, qPrintable(folder + " " + value));
            break;
        case DataFacesTheme::Kind::Weight:
            QVERIFY2(number && n >= 10 && n <= 99, qPrintable(folder + " " + value));
            break;
        case DataFacesTheme::Kind::Real:
            QVERIFY2(number && n >= 0, qPrintable(folder + " " + value));
            break;
        }
    }
}

void tst_BuiltInThemes::dataFaceTextsAreLegible_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("text");
    // Rows carry the folder and an index into DataFacesTheme::texts(); the slot fetches the entry
    // again by that index.
    for (const QString& folder : BuiltInThemes) {
        const QList<DataFacesTheme::Text> texts = DataFacesTheme::texts();
        for (int i = 0; i < int(texts.size()); ++i)
            QTest::newRow(qPrintable(folder + " " + texts.at(i).name)) << folder << i;
    }
}

// Every colour of a text against the lightest and the darkest of its ground:
// at least 4.5:1.
void tst_BuiltInThemes::dataFaceTextsAreLegible()
{
    QFETCH(QString, folder);
    QFETCH(int, text);

    // Clears ThemeProvider, points the default folder at this row's theme and sets an empty theme
    // file before DataFacesTheme reads any colours.
    ThemeProvider::clear();
    ThemeProvider::DefaultThemeFolder = folder;
    ThemeProvider::setThemeFile(QString());
    const DataFacesTheme::Text checked = DataFacesTheme::texts().at(text);
    const QList<QColor> grounds = DataFacesTheme::groundColours(folder, checked);
    for (const QColor& colour : DataFacesTheme::colours(checked.key)) {
        // Each text colour must be fully opaque, with alpha 255.
        QVERIFY2(colour.alpha() == 255, qPrintable(colour.name(QColor::HexArgb)));
        for (const QColor& ground : grounds) {
            const double ratio = DataFacesTheme::contrast(colour, ground);
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 on %2: %3").arg(colour.name(), ground.name()).arg(ratio)));
        }
    }
    // Clears again and restores the first theme as default for the tests that follow.
    ThemeProvider::clear();
    ThemeProvider::DefaultThemeFolder = ":/CorvaneTheme";
}

void tst_BuiltInThemes::builtInThemeZippedIsAValidSkin_data()
{
    QTest::addColumn<QString>("folder");
    // One row per built-in folder, named by its resource path.
    for (const QString& folder : BuiltInThemes)
        QTest::newRow(qPrintable(folder)) << folder;
}

void tst_BuiltInThemes::builtInThemeZippedIsAValidSkin()
{
    QFETCH(QString, folder);

    // The temporary folder and the zip inside it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("skin.zip");
    // Zips one built-in folder. The loop then asks the validator whether that zip holds every
    // resource of each built-in theme in turn.
    QVERIFY(ZipBuilder().addFolder(folder).write(zipPath));
    for (const QString& reference : BuiltInThemes) {
        QString error;
        // Each reference folder gets a trailing slash, and error receives the validator's message
        // for the failure text.
        QVERIFY2(ThemeResourceValidator::containsAllResources(reference + "/", zipPath, &error), qPrintable(error));
    }
}

// Supplies main(), which builds the application object and runs every test slot.
QTEST_MAIN(tst_BuiltInThemes)
#include "tst_builtinthemes.moc"
