/*
 * Draws a skin button whose placeholder holds an icon from a second SVG renderer, its overlays,
 * and one line of theme-styled text. The same layout is also computed without painting, for the
 * bounds and the automatic mask. The static paintContent and actualContentBounds share that
 * layout: the icon factor comes from the bounding_box element, the text is placed beside the icon,
 * and the icon is then centred with a shift taken from the text size. Setters use contentSwitched
 * to drop only the cached content area, or contentChanged to also empty the look cache.
 */
#include "controls/SvgContentButton.h"

#include "controls/ElementBoundsCache.h"
#include "theme/LegacyFontWeight.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"
#include "theme/ThemeProvider.h"

#include "utilities/MathTools.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Corvane::Gadgets {

using Corvane::Utilities::MathTools;
using Models::TextPaintData;
using Utilities::IconRenderer;

const QString SvgContentButton::GLOW_ID = QStringLiteral("effect");
const QString SvgContentButton::BOUNDING_BOX_ID = QStringLiteral("bounding_box");
const QString SvgContentButton::INDICATOR_ID = QStringLiteral("default");

namespace {

// Space between icon and text; automaticMask also adds it as padding on the left and right of the
// mask.
constexpr qreal TEXT_ICON_GAP = 4.0;
// Distance the content moves right and down while a simulated press is shown; boundingRect grows
// by the same amount so the moved content stays inside it.
constexpr qreal PRESSED_OFFSET = 2.0;

QSvgRenderer* rendererOf(const Utilities::RendererContainer* container)
{
    return container ? container->renderer() : nullptr;
}

bool hasUsableArea(const QRectF& rect)
{
    return rect.width() > 0 && rect.height() > 0;
}

QRectF elementBounds(QSvgRenderer* renderer, const QString& id)
{
    return SvgControl::boundsOnElement(id, renderer);
}

// Factor that fits a bounding box into rect; nothing usable for a missing or
// degenerate bounding box (skins are user input).
std::optional<double> fitFactor(QSvgRenderer* renderer, const QRectF& rect)
{
    const QRectF box = elementBounds(renderer, SvgContentButton::BOUNDING_BOX_ID);
    if (!hasUsableArea(box))
        return std::nullopt;
    // The smaller ratio keeps the aspect ratio and fits both sides: a 100x40 rect and a 50x50 box
    // give min(2, 0.8) = 0.8.
    return std::min(rect.width() / box.width(), rect.height() / box.height());
}

QFont fontOf(const TextPaintData& data)
{
    QFont font;
    // An empty name or a size of zero or less leaves the default family or size of QFont in place.
    if (!data.fontName().isEmpty())
        font.setFamily(data.fontName());
    if (data.fontSize() > 0)
        font.setPixelSize(data.fontSize());
    // The weight is clamped to 1..1000 before the cast, so out-of-range values still give a valid
    // QFont::Weight.
    font.setWeight(QFont::Weight(qBound(1, data.fontWeight(), 1000)));
    return font;
}

QPointF alignedPosition(const QRectF& rect, const QSizeF& size, Qt::Alignment alignment)
{
    // Fraction of the free space placed before the content; when several horizontal flags are set,
    // left wins over centre and centre wins over right, and no flag means left. For example, rect
    // x 10, width 100, content width 40 and AlignHCenter give 10 + 60 * 0.5 = 40.
    const qreal fx = alignment & Qt::AlignLeft ? 0.0
        : alignment & Qt::AlignHCenter         ? 0.5
        : alignment & Qt::AlignRight           ? 1.0
                                               : 0.0;
    const qreal fy = alignment & Qt::AlignTop ? 0.0
        : alignment & Qt::AlignVCenter        ? 0.5
        : alignment & Qt::AlignBottom         ? 1.0
                                              : 0.0;
    return QPointF(rect.x() + (rect.width() - size.width()) * fx, rect.y() + (rect.height() - size.height()) * fy);
}

QPointF shiftedBesideIcon(QPointF position, const QRectF& rect, const QRectF& iconBounds,
                          Qt::Orientation orientation)
{
    // Horizontally, the text moves right by half the icon width plus the gap. Vertically, it moves
    // up by half the icon height less the gap, but never above the rect's top. An icon of zero
    // width or height leaves the position unchanged.
    if (orientation == Qt::Horizontal && iconBounds.width() > 0)
        position.rx() += iconBounds.width() * 0.5 + TEXT_ICON_GAP;
    else if (orientation == Qt::Vertical && iconBounds.height() > 0)
        position.ry() = std::max(rect.y(), position.y() + TEXT_ICON_GAP - iconBounds.height() * 0.5);
    return position;
}

// Where the text of textPaintData goes within rect, aligned by alignment and
// moved off the icon.
QRectF textRectBesideIcon(const QRectF& rect, const TextPaintData& textPaintData, Qt::Alignment alignment,
                          const QRectF& iconBounds, Qt::Orientation orientation)
{
    const QFontMetricsF metrics(fontOf(textPaintData));
    // Measuring against an empty QRectF gives the natural size of the text under these alignment
    // flags; only the size is kept, and the position comes from the alignment.
    const QSizeF size = metrics.boundingRect(QRectF(), alignment, textPaintData.text()).size();
    return QRectF(shiftedBesideIcon(alignedPosition(rect, size, alignment), rect, iconBounds, orientation), size);
}

QRectF centredIn(const QRectF& rect, const QSizeF& size, const QPointF& shift)
{
    // Centres size in rect and then moves it by shift; paintContent and actualContentBounds pass
    // the text-derived shift so that the icon moves clear of the text.
    return QRectF(rect.x() + (rect.width() - size.width()) / 2 + shift.x(),
                  rect.y() + (rect.height() - size.height()) / 2 + shift.y(), size.width(), size.height());
}

QPen textPen(const QColor& first, const QColor& second, qreal top, qreal bottom, qreal x)
{
    // Equal colours need no gradient. Otherwise the gradient runs vertically from top to bottom at
    // a fixed x, so each line of text blends from the first colour to the second.
    if (first == second)
        return QPen(first);
    QLinearGradient gradient(QPointF(x, top), QPointF(x, bottom));
    gradient.setColorAt(0, first);
    gradient.setColorAt(1, second);
    return QPen(QBrush(gradient), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The place of an overlay's indicator within rect; empty for an overlay
// without usable bounding box.
QRectF overlayTarget(QSvgRenderer* overlay, const QRectF& rect, bool scaled)
{
    if (!overlay || !ElementBoundsCache::exists(overlay, SvgContentButton::INDICATOR_ID))
        return QRectF();
    const QRectF box = elementBounds(overlay, SvgContentButton::BOUNDING_BOX_ID);
    if (!hasUsableArea(box))
        return QRectF();
    const QRectF indicator = elementBounds(overlay, SvgContentButton::INDICATOR_ID);
    // The indicator is placed relative to the bounding box origin, so the overlay keeps its own
    // layout whatever the coordinates of its SVG.
    QRectF target(indicator.x() - box.x(), indicator.y() - box.y(), indicator.width(), indicator.height());
    // When scaled, the same min-ratio factor as fitFactor is used, so the overlay grows together
    // with a main icon whose box has the same proportions; callers treat an empty result as
    // nothing to draw.
    if (scaled)
        target = MathTools::resizeRect(target, std::min(rect.width() / box.width(), rect.height() / box.height()));
    return target.translated(rect.topLeft());
}

} // namespace

SvgContentButton::SvgContentButton(Utilities::RendererContainer* renderer, const QString& id,
                                   SvgControlObject* parent)
    : SvgButton(renderer, id, parent)
{
    // At construction the text and icon are still empty, so the mask is computed from the content
    // bounds alone, unless a mask element exists.
    calculateAutomaticMask();
}

SvgContentButton::~SvgContentButton() = default;

void SvgContentButton::contentChanged()
{
    contentSwitched();
    // Clearing the looks is what separates this from contentSwitched: anything that changes how
    // content is drawn makes every kept pixmap stale.
    m_looks.clear();
}

// The looks are kept per content shown, so another content needs none
// dropped.
void SvgContentButton::contentSwitched()
{
    // boundingRect depends on the cached content area, so the scene must be told before the cache
    // is dropped; the next boundingRect call recomputes it.
    prepareGeometryChange();
    m_contentAreaCache.reset();
}

void SvgContentButton::setText(const QString& text)
{
    m_text = text;
    // Theme fonts are read here only while m_fontSize is still 0. This must come before
    // updateTextPixmap, which renders with the font name, size, colours and weight.
    readThemeSettings(false);
    updateTextPixmap();
    contentSwitched();
    calculateAutomaticMask();
    update();
}

void SvgContentButton::setIconElement(const QString& elementId)
{
    m_iconElementId = elementId;
    contentSwitched();
    calculateAutomaticMask();
    update();
}

void SvgContentButton::setIconRenderer(const IconRenderer& iconRenderer)
{
    m_iconRenderer = iconRenderer;
    contentSwitched();
    calculateAutomaticMask();
    update();
}

void SvgContentButton::clearIcon()
{
    m_iconRenderer = IconRenderer();
    contentSwitched();
    calculateAutomaticMask();
}

void SvgContentButton::setShowIcon(bool show)
{
    m_showIcon = show;
    updateExpanded();
}

void SvgContentButton::setContentBounds(const QRectF& bounds)
{
    // Stored relative to the item, so all later layout and painting work in item coordinates.
    m_contentBounds = bounds.translated(-pos());
    contentChanged();
    calculateAutomaticMask();
}

void SvgContentButton::setFitTextInPlaceholderBounds(bool fit)
{
    // Returning early on an unchanged value avoids re-rendering the text pixmap.
    if (fit == m_fitTextInPlaceholderBounds)
        return;
    m_fitTextInPlaceholderBounds = fit;
    updateTextPixmap();
}

void SvgContentButton::setAllowGlow(bool allow)
{
    m_allowGlow = allow;
    contentChanged();
}

void SvgContentButton::setIconOpacity(double normal, double hover, double pressed)
{
    if (normal == m_iconOpacityNormal && hover == m_iconOpacityHover && pressed == m_iconOpacityPressed)
        return;
    m_iconOpacityNormal = normal;
    m_iconOpacityHover = hover;
    m_iconOpacityPressed = pressed;
    // Opacities are baked into the look pixmaps, so those are dropped. The geometry is unchanged,
    // so the content area cache is kept.
    m_looks.clear();
}

void SvgContentButton::setTextOpacity(double normal, double disabled)
{
    if (normal == m_textOpacityNormal && disabled == m_textOpacityDisabled)
        return;
    m_textOpacityNormal = normal;
    m_textOpacityDisabled = disabled;
    m_looks.clear();
}

void SvgContentButton::setSimulatesContentPress(bool simulates)
{
    if (simulates == m_simulatesContentPress)
        return;
    // boundsWithPressedOffset reads this flag whatever the state, so the bounding rect size
    // changes with it and the scene must be warned first.
    prepareGeometryChange();
    m_simulatesContentPress = simulates;
    update();
}

bool SvgContentButton::shouldSimulateContentPress() const
{
    // Content only moves while the button is pressed and the feature is on.
    return m_simulatesContentPress && state() == Pressed;
}

void SvgContentButton::setTextIconOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    contentChanged();
    update();
}

bool SvgContentButton::hasIconGlow() const
{
    QSvgRenderer* main = rendererOf(m_iconRenderer.main());
    if (!main)
        return false;
    const QString suffix = elementsSuffix();
    // Either the plain glow element or its suffixed variant counts, matching what paintContent may
    // render.
    return ElementBoundsCache::exists(main, GLOW_ID)
        || (!suffix.isEmpty() && ElementBoundsCache::exists(main, GLOW_ID + SUFFIX_SEPARATOR + suffix));
}

void SvgContentButton::calculateAutomaticMask()
{
    // A mask element in the skin takes precedence; the automatic mask is only used without one.
    if (!hasMaskElement())
        setMaskBounds(automaticMask());
}

QRectF SvgContentButton::automaticMask() const
{
    if (hasMaskElement())
        return QRectF();
    qreal width = -1.0;
    qreal height = -1.0;
    QSvgRenderer* main = rendererOf(m_iconRenderer.main());
    // Icon size comes from the element's own bounds, unscaled; width and height stay -1 while
    // there is no icon element.
    if (main && ElementBoundsCache::exists(main, m_iconElementId)) {
        const QSizeF size = elementBounds(main, m_iconElementId).size();
        width = size.width();
        height = size.height();
    }
    if (!m_text.isEmpty()) {
        // Text width is measured with the default family at the theme size and weight, not the
        // theme font name.
        QFont font;
        if (m_fontSize > 0)
            font.setPixelSize(m_fontSize);
        font.setWeight(Utilities::LegacyFontWeight::toQt(m_fontWeight));
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(m_text);
        height = std::max(m_contentBounds.height(), height);
        // The gap is added only when an icon width was found. For example, icon 20x20, text
        // advance 50 and content bounds (0,0,100,30) give width 74 and height 30. The result rect
        // is then x = 0 + (100 - 74) / 2 - 4 = 9, width 82.
        width = width + (width > 0 ? TEXT_ICON_GAP : 0.0) + textWidth;
    }
    return QRectF(m_contentBounds.x() + (m_contentBounds.width() - width) * 0.5 - TEXT_ICON_GAP,
                  m_contentBounds.y() + (m_contentBounds.height() - height) * 0.5, width + 2 * TEXT_ICON_GAP,
                  height);
}

TextPaintData SvgContentButton::textPaintData(double opacity) const
{
    // Alignment is always centred here, which keeps paintText and actualTextBounds in agreement
    // for this button.
    return TextPaintData(m_text, m_fontName, m_fontSize, Utilities::LegacyFontWeight::toQt(m_fontWeight), m_fontColor,
                         m_secondFontColor, Qt::AlignCenter, opacity);
}

QRectF SvgContentButton::actualTotalContentBounds(bool withGlow) const
{
    // Fixed scale 1.0 and opacity 1.0 are used, since opacity does not affect the bounds. The glow
    // counts only when the button allows it and the caller asks for it.
    return actualContentBounds(m_iconRenderer, m_iconElementId, m_contentBounds, 1.0, textPaintData(1.0),
                               m_allowGlow && withGlow, m_orientation);
}

QRectF SvgContentButton::scaledIconBounds() const
{
    QSvgRenderer* main = rendererOf(m_iconRenderer.main());
    if (!main)
        return QRectF();
    // Without a usable bounding box, the result is an empty rect, so text placement treats the
    // icon as absent.
    const std::optional<double> factor = fitFactor(main, m_contentBounds);
    if (!factor)
        return QRectF();
    const QRectF box = elementBounds(main, BOUNDING_BOX_ID);
    // Anchored at the content's top-left, with the bounding box size scaled by the fit factor.
    return QRectF(m_contentBounds.topLeft(), box.size() * *factor);
}

QPointF SvgContentButton::textBeginPoint() const
{
    const QRectF icon = scaledIconBounds();
    // The text starts after the icon width and then gets the same beside-icon shift as painting.
    // For example, with content x 0 and a horizontal icon 20 wide, the x is 20 + 10 + 4 = 34.
    return shiftedBesideIcon(QPointF(m_contentBounds.x() + icon.width(), m_contentBounds.y()), m_contentBounds, icon,
                             m_orientation);
}

QRectF SvgContentButton::scaledTextPlaceholderBounds() const
{
    QRectF bounds = m_contentBounds;
    const QPointF begin = textBeginPoint();
    // Only the left and top move; the right and bottom stay those of the content bounds.
    bounds.setLeft(begin.x());
    bounds.setTop(begin.y());
    return bounds;
}

void SvgContentButton::updateTextPixmap()
{
    // The pixmap's font is multiplied by customScale, so the limit is scaled the same way. (-1,-1)
    // turns the fitting off in createTextPixmap.
    const QSizeF maxSize = m_fitTextInPlaceholderBounds ? scaledTextPlaceholderBounds().size() * customScale()
                                                        : QSizeF(-1, -1);
    m_textPixmap = createTextPixmap(m_text, m_fontName, m_fontSize, m_fontColor, m_secondFontColor,
                                    Utilities::LegacyFontWeight::toQt(m_fontWeight), customScale(), maxSize);
}

QRectF SvgContentButton::boundsWithPressedOffset(const QRectF& rect) const
{
    if (!m_simulatesContentPress)
        return rect;
    // Only the right and bottom grow, because the press moves content in the positive direction
    // only.
    return rect.adjusted(0, 0, PRESSED_OFFSET, PRESSED_OFFSET);
}

QRectF SvgContentButton::contentArea() const
{
    // The cache is mutable because boundingRect is const; contentSwitched resets it. The base
    // bounds are united afresh on every call, so changes to the state element are still seen.
    if (!m_contentAreaCache)
        m_contentAreaCache = actualTotalContentBounds(true);
    return m_contentAreaCache->united(SvgButton::boundingRect());
}

QRectF SvgContentButton::boundingRect() const
{
    return boundsWithPressedOffset(contentArea());
}

void SvgContentButton::beginSimulateContentPress(QPainter* painter) const
{
    // begin and end test the same condition, so save and restore stay balanced as long as the
    // state does not change between the two calls.
    if (!shouldSimulateContentPress())
        return;
    painter->save();
    painter->translate(PRESSED_OFFSET, PRESSED_OFFSET);
}

void SvgContentButton::endSimulateContentPress(QPainter* painter) const
{
    if (shouldSimulateContentPress())
        painter->restore();
}

double SvgContentButton::iconOpacityForState() const
{
    // Disabled, Normal and any other state share the normal icon opacity.
    switch (state()) {
    case Hover:
        return m_iconOpacityHover;
    case Pressed:
        return m_iconOpacityPressed;
    default:
        return m_iconOpacityNormal;
    }
}

double SvgContentButton::textOpacityForState() const
{
    return state() == Disabled ? m_textOpacityDisabled : m_textOpacityNormal;
}

int SvgContentButton::lookKey() const
{
    // The paintable and icon-visible flags occupy the bits 4 and 8 on top of the state value, so
    // each combination gets its own cached look.
    return int(state()) | (paintable() ? 4 : 0) | (m_showIcon ? 8 : 0);
}

void SvgContentButton::paintLook(QPainter* painter)
{
    // The state element is drawn first, so that the content lies on top of it.
    if (paintable() && hasElement(currentElementId()))
        rendererContainer()->renderer()->render(painter, currentElementId(), elementTarget(currentElementId()));
    if (!m_showIcon)
        return;
    beginSimulateContentPress(painter);
    // Icon opacity applies to the whole content through paintContent's opacity, while text opacity
    // is multiplied on top of it through the text data.
    paintContent(painter, m_iconRenderer, m_iconElementId, m_contentBounds, 1.0, textPaintData(textOpacityForState()),
                 state(), iconOpacityForState(), m_allowGlow, m_orientation, elementsSuffix());
    endSimulateContentPress(painter);
}

QSize SvgContentButton::lookPixmapSize(qreal deviceScale) const
{
    const QRectF area = boundingRect();
    // Rounded up and at least 1 pixel on each side. For example, a width of 50.2 at device scale
    // 1.5 gives ceil(75.3) = 76.
    return QSize(std::max(1, int(std::ceil(area.width() * deviceScale))),
                 std::max(1, int(std::ceil(area.height() * deviceScale))));
}

// Without the icon the look shows no content and serves every content.
Utilities::LookPixmapCache::Content SvgContentButton::lookContent() const
{
    Utilities::LookPixmapCache::Content content;
    if (!m_showIcon)
        return content;
    content.icon = rendererOf(m_iconRenderer.main());
    for (const Utilities::RendererContainer* overlay : m_iconRenderer.overlays())
        content.overlays << rendererOf(overlay);
    content.iconElement = m_iconElementId;
    content.text = m_text;
    return content;
}

const QPixmap& SvgContentButton::lookPixmap(qreal deviceScale)
{
    // The device scale must be set before the lookup, so that pixmaps rendered for another scale
    // are not returned.
    m_looks.useDeviceScale(deviceScale);
    const int key = lookKey();
    const Utilities::LookPixmapCache::Content content = lookContent();
    // A hit returns the kept pixmap, so the reference stays valid only as long as the cache keeps
    // that entry.
    if (const QPixmap* kept = m_looks.find(content, key))
        return *kept;

    const QRectF area = boundingRect();
    const QPixmap pixmap = Utilities::PictureSize::render(
        lookPixmapSize(deviceScale), lookSource(), Qt::transparent, [&](QPainter& painter) {
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                                   | QPainter::TextAntialiasing);
            // Scaling before translating maps the top-left of the bounding rect to pixel (0,0) in
            // item units, so the whole bounding rect fills the pixmap.
            painter.scale(deviceScale, deviceScale);
            painter.translate(-area.topLeft());
            paintLook(&painter);
        });
    return m_looks.insert(content, key, pixmap);
}

QString SvgContentButton::lookSource() const
{
    return Utilities::PictureSize::sourceOf(rendererContainer() ? rendererContainer()->renderer() : nullptr);
}

void SvgContentButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const qreal deviceScale = Utilities::ElementPixmapCache::deviceScale(painter);
    // The clip is applied around both drawing paths and undone afterwards, so it does not reach
    // other items.
    const bool clipped = !paintClipRegion().isEmpty();
    if (clipped) {
        painter->save();
        painter->setClipRegion(paintClipRegion());
    }
    // Looks that fit are cached per state and content; larger ones are painted directly into their
    // visible part each time, without caching.
    if (Utilities::PictureSize::fits(lookPixmapSize(deviceScale))) {
        const QPixmap& pixmap = lookPixmap(deviceScale);
        Utilities::ElementPixmapCache::drawDevicePixmap(
            painter, QRectF(boundingRect().topLeft(), QSizeF(pixmap.width(), pixmap.height()) / deviceScale),
            pixmap);
    } else {
        Utilities::PictureSize::drawVisiblePart(painter, boundingRect(), lookSource(), [this](QPainter& part) {
            part.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                                | QPainter::TextAntialiasing);
            paintLook(&part);
        });
    }
    if (clipped)
        painter->restore();
}

void SvgContentButton::setBounds(const QRectF& rect)
{
    SvgButton::setBounds(rect);
    // The state element target depends on the bounds, so every kept look is stale.
    m_looks.clear();
}

void SvgContentButton::setCustomScale(qreal scale)
{
    SvgButton::setCustomScale(scale);
    m_looks.clear();
    // The text pixmap's font size is multiplied by the scale, so it has to be rendered again.
    updateTextPixmap();
}

void SvgContentButton::updateCachedData()
{
    SvgButton::updateCachedData();
    // Cached element data may have changed, so the content caches are dropped before the mask and
    // text pixmap are recomputed from the fresh data.
    contentChanged();
    calculateAutomaticMask();
    updateTextPixmap();
}

void SvgContentButton::setElementsSuffix(const QString& suffix)
{
    SvgButton::setElementsSuffix(suffix);
    // Forced, because suffixed theme keys may give other fonts and colours even when a size is
    // already loaded.
    readThemeSettings(true);
    contentChanged();
}

void SvgContentButton::readThemeSettings(bool force)
{
    // m_fontSize of 0 marks settings not read yet. Without force, a loaded theme is kept and the
    // looks are not dropped.
    if (!force && m_fontSize != 0)
        return;
    const QString id = controlId();
    m_fontName = ThemeProvider::getFontName();
    m_fontColor = ThemeProvider::getColor(id + FONT_COLOR_SUFFIX_ID, Qt::black);
    // The second colour defaults to the first, which gives a plain pen instead of a gradient.
    m_secondFontColor = ThemeProvider::getColor(id + SECOND_FONT_COLOR_SUFFIX_ID, m_fontColor);
    m_fontSize = ThemeProvider::getInt(id + FONT_SIZE_SUFFIX_ID, 10);
    m_fontWeight = ThemeProvider::getInt(id + FONT_WEIGHT_SUFFIX_ID, 50);

    const QString suffix = elementsSuffix();
    if (!suffix.isEmpty()) {
        // Suffixed keys have the form id + key suffix + separator + suffix. Each one overrides the
        // plain value only when the theme actually has it.
        const auto key = [&](const QString& keySuffix) { return id + keySuffix + SUFFIX_SEPARATOR + suffix; };
        if (ThemeProvider::hasValue(key(FONT_COLOR_SUFFIX_ID)))
            m_fontColor = ThemeProvider::getColor(key(FONT_COLOR_SUFFIX_ID), Qt::black);
        if (ThemeProvider::hasValue(key(SECOND_FONT_COLOR_SUFFIX_ID)))
            m_secondFontColor = ThemeProvider::getColor(key(SECOND_FONT_COLOR_SUFFIX_ID), m_fontColor);
        if (ThemeProvider::hasValue(key(FONT_SIZE_SUFFIX_ID)))
            m_fontSize = ThemeProvider::getInt(key(FONT_SIZE_SUFFIX_ID), 10);
        if (ThemeProvider::hasValue(key(FONT_WEIGHT_SUFFIX_ID)))
            m_fontWeight = ThemeProvider::getInt(key(FONT_WEIGHT_SUFFIX_ID), 50);
    }
    contentChanged();
}

void SvgContentButton::paintContent(QPainter* painter, const IconRenderer& iconRenderer, const QString& iconId,
                                    const QRectF& rect, double scale)
{
    paintContent(painter, iconRenderer, iconId, rect, scale,
                 TextPaintData(QString(), QString(), 0, QFont::Normal, Qt::black, Qt::black, Qt::AlignCenter, 1.0),
                 Normal, 1.0, false, Qt::Horizontal, QString());
}

void SvgContentButton::paintContent(QPainter* painter, const IconRenderer& iconRenderer, const QString& iconId,
                                    const QRectF& rect, double scale, const TextPaintData& textPaintData,
                                    ButtonState state, double opacity, bool allowGlow, Qt::Orientation orientation,
                                    const QString& suffix)
{
    QSvgRenderer* main = rendererOf(iconRenderer.main());
    QString id = iconId;
    QString glow = GLOW_ID;
    if (main && !suffix.isEmpty()) {
        // Suffixed variants of the icon and glow are used only when they exist; otherwise the
        // plain ids stay.
        if (ElementBoundsCache::exists(main, iconId + SUFFIX_SEPARATOR + suffix))
            id = iconId + SUFFIX_SEPARATOR + suffix;
        if (ElementBoundsCache::exists(main, GLOW_ID + SUFFIX_SEPARATOR + suffix))
            glow = GLOW_ID + SUFFIX_SEPARATOR + suffix;
    }

    painter->save();
    // Opacity multiplies onto the painter's current opacity, so an enclosing fade is kept; restore
    // at the end undoes it.
    painter->setOpacity(painter->opacity() * opacity);

    // Icon and glow take the same factor as the text layout beside them, so
    // that the text never overlaps the icon.
    const double factor = fitFactor(main, rect).value_or(scale);
    QRectF scaled;
    if (main && ElementBoundsCache::exists(main, id))
        scaled = MathTools::resizeRect(elementBounds(main, id), factor);

    QPointF shift;
    // Text is laid out before the icon, because the icon's centring shift comes from the text
    // rect. A null text skips this, while an empty but non-null text is still laid out.
    if (!textPaintData.text().isNull()) {
        const QRectF text = paintText(painter, rect, textPaintData, scaled, orientation);
        // Horizontally, the icon moves left by half the text width. Vertically, it moves down by
        // the text height.
        shift = orientation == Qt::Horizontal ? QPointF(-0.5 * text.width(), 0) : QPointF(0, text.height());
    }

    if (main) {
        // The glow is drawn only on hover and before the icon, so it sits beneath the icon.
        if (allowGlow && state == Hover && ElementBoundsCache::exists(main, glow))
            main->render(painter, glow, centredIn(rect, elementBounds(main, glow).size() * factor, shift));
        if (ElementBoundsCache::exists(main, id))
            main->render(painter, id, centredIn(rect, scaled.size(), shift));
    }

    for (Utilities::RendererContainer* container : iconRenderer.overlays()) {
        QSvgRenderer* overlay = rendererOf(container);
        const QRectF target = overlayTarget(overlay, rect, true);
        if (!target.isEmpty())
            overlay->render(painter, INDICATOR_ID, target);
    }
    painter->restore();
}

QRectF SvgContentButton::paintText(QPainter* painter, const QRectF& rect, const TextPaintData& textPaintData,
                                   const QRectF& iconBounds, Qt::Orientation orientation)
{
    painter->save();
    painter->setFont(fontOf(textPaintData));
    painter->setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The text is laid out with the data's own alignment, and the gradient pen is built from the
    // resulting rect so the colours span exactly the drawn text.
    const QRectF textRect = textRectBesideIcon(rect, textPaintData, textPaintData.alignment(), iconBounds, orientation);

    painter->setPen(textPen(textPaintData.fontColor(), textPaintData.secondFontColor(), textRect.top(),
                            textRect.bottom(), textRect.x()));
    painter->setOpacity(painter->opacity() * textPaintData.opacity());
    painter->drawText(textRect, textPaintData.text(), QTextOption(textPaintData.alignment()));
    painter->restore();
    // Returned so paintContent can derive the icon shift from it.
    return textRect;
}

QRectF SvgContentButton::actualTextBounds(const QRectF& rect, const TextPaintData& textPaintData,
                                          const QRectF& iconBounds, Qt::Orientation orientation)
{
    // Always centred, whatever the data's alignment. paintText uses the data's alignment, so the
    // two agree only for centred text.
    return textRectBesideIcon(rect, textPaintData, Qt::AlignCenter, iconBounds, orientation);
}

QRectF SvgContentButton::actualContentBounds(const IconRenderer& iconRenderer, const QString& iconId,
                                             const QRectF& rect, double scale, const TextPaintData& textPaintData,
                                             bool withGlow, Qt::Orientation orientation)
{
    QRectF result;
    bool hasResult = false;
    // The first included rect starts the union, so the default rect is never part of it. An empty
    // rect is returned when nothing is included.
    const auto include = [&](const QRectF& r) {
        result = hasResult ? result.united(r) : r;
        hasResult = true;
    };

    QSvgRenderer* main = rendererOf(iconRenderer.main());
    // This mirrors the geometry of paintContent, without suffixed ids and with the glow counted in
    // every state.
    const double factor = fitFactor(main, rect).value_or(scale);
    QRectF scaled;
    if (ElementBoundsCache::exists(main, iconId))
        scaled = MathTools::resizeRect(elementBounds(main, iconId), factor);

    QPointF shift;
    if (!textPaintData.text().isNull()) {
        const QRectF text = actualTextBounds(rect, textPaintData, scaled, orientation);
        include(text);
        shift = orientation == Qt::Horizontal ? QPointF(-0.5 * text.width(), 0) : QPointF(0, text.height());
    }

    if (main) {
        if (withGlow && ElementBoundsCache::exists(main, GLOW_ID))
            include(centredIn(rect, elementBounds(main, GLOW_ID).size() * factor, shift));
        if (ElementBoundsCache::exists(main, iconId))
            include(centredIn(rect, scaled.size(), shift));
    }

    for (Utilities::RendererContainer* container : iconRenderer.overlays()) {
        // Overlays are placed unscaled here, at their bounding box offsets from the top-left of
        // rect.
        const QRectF target = overlayTarget(rendererOf(container), rect, false);
        if (!target.isEmpty())
            include(target);
    }
    return result;
}

void SvgContentButton::manageTextDimensions(const QString& text, double pixelSize, QFont& font, qreal& width,
                                            qreal& height)
{
    // The pixel size is truncated to an integer with a minimum of 1, so the measured size matches
    // what QFont will actually draw.
    font.setPixelSize(std::max(1, int(pixelSize)));
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(), Qt::TextSingleLine | Qt::AlignCenter, text);
    width = bounds.width();
    height = bounds.height();
}

QPixmap SvgContentButton::createTextPixmap(const QString& text, const QString& fontName, double fontSize,
                                           const QColor& fontColor, const QColor& secondFontColor, int weight,
                                           double scale, QSizeF maxSize)
{
    if (text.isEmpty())
        return QPixmap();
    QFont font;
    if (!fontName.isEmpty())
        font.setFamily(fontName);
    font.setWeight(QFont::Weight(qBound(1, weight, 1000)));

    // The scaled size is truncated to whole pixels before measuring.
    double size = int(fontSize * scale);
    qreal width = 0;
    qreal height = 0;
    manageTextDimensions(text, size, font, width, height);

    const int maxWidth = int(maxSize.width());
    // Fitting needs a positive limit on both axes, and only kicks in when the text is too wide.
    if (maxSize.width() > 0 && maxSize.height() > 0 && width > maxWidth && maxWidth > 0) {
        // The first guess uses the line height as the pixel size. For example, a width of 200, a
        // height of 20 and maxWidth 100 give 0.5 * 20 = 10.
        size = (maxWidth / width) * height;
        manageTextDimensions(text, size, font, width, height);
        // The loop shrinks proportionally until the text fits or the size drops below 1;
        // manageTextDimensions never goes below 1 pixel.
        while (width > maxWidth && size >= 1.0) {
            size *= maxWidth / width;
            manageTextDimensions(text, size, font, width, height);
        }
    }

    // The font size comes from the theme.ini of the skin.
    const QSize pixmapSize(std::max(1, int(width)), std::max(1, int(height)));
    const QString source = Utilities::PictureSize::themeSettingsSource();
    return Utilities::PictureSize::render(pixmapSize, source, Qt::transparent, [&](QPainter& painter) {
        painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setFont(font);
        // The gradient runs over the pixmap's full height.
        painter.setPen(textPen(fontColor, secondFontColor, 0, pixmapSize.height(), 0));
        painter.drawText(QRectF(QPointF(0, 0), pixmapSize), Qt::AlignCenter | Qt::TextSingleLine, text);
    });
}

} // namespace Corvane::Gadgets
