/*
 * Builds the carousel's segment buttons and their expand indicators from numbered theme elements,
 * and reads the theme's animation path, the content bounds of the centre button, the two ring
 * placeholders and the hotspot. From these and the carousel's current geometry, updateTrackCache
 * derives the track data that goes into the animation's cache: the path in document coordinates,
 * each segment's place along it, and a region taken from the icon-area mask. The percentages are
 * one per segment in state, so createSegments must run before the cache is filled, and read must
 * run first for the path to be set.
 */
#include "navigation/NavigationThemeGeometry.h"

#include "controls/SvgContentButton.h"
#include "controls/SvgElementFinder.h"
#include "navigation/CarouselState.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"
#include "theme/PictureSize.h"
#include "theme/RendererContainer.h"
#include "utilities/MathToolsGui.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace Corvane::Gadgets {

namespace {

// Upper bound of the theme numbers probed for segments; elements numbered above it are never
// built.
const int MAX_SEGMENTS = 100;

} // namespace

NavigationThemeGeometry::NavigationThemeGeometry(NavigationControl& carousel, CarouselState& state,
                                                 NavigationControlAnimation& animation)
    : m_carousel(carousel)
    , m_state(state)
    , m_animation(animation)
{
}

// Each segment and indicator is hidden and removed from the carousel's children before it is
// deleted.
void NavigationThemeGeometry::deleteSegments()
{
    NavigationControl& c = m_carousel;
    for (SvgContentButton* segment : m_state.segments()) {
        segment->hide();
        c.removeFromChildren(segment);
        delete segment;
    }
    for (SvgButton* indicator : m_state.expandIndicators()) {
        indicator->hide();
        c.removeFromChildren(indicator);
        delete indicator;
    }
    // Empties the lists in state so they hold no pointers to the deleted buttons.
    m_state.setSegments({}, {});
}

// Every number up to MAX_SEGMENTS is probed: a theme may skip one.
void NavigationThemeGeometry::createSegments()
{
    NavigationControl& c = m_carousel;
    deleteSegments();
    QList<SvgContentButton*> segments;
    QList<SvgButton*> indicators;
    for (int k = 1; k <= MAX_SEGMENTS; ++k) {
        const QString id = NavigationControl::SEGMENT_ID.arg(k);
        // A number without a mask element is skipped, so list position and theme number k can
        // differ once a number is missing.
        if (!c.hasElement(id + SvgButton::MASK_SUFFIX))
            continue;
        SvgContentButton* segment = c.initContentButton(id);
        segment->setControlId(NavigationControl::SEGMENT_CONFIG_KEY);
        segment->setAllowGlow(false);
        segment->setCustomScale(c.customScale());
        segment->setElementsSuffix(c.elementsSuffix());
        segment->parentOffsetChanged();
        segments.append(segment);
        // Each segment built gets the indicator of the same number k, hidden until content shows
        // it.
        SvgButton* indicator = c.initButton(NavigationControl::EXPAND_INDICATOR_ID.arg(k));
        indicator->setCustomScale(c.customScale());
        indicator->setElementsSuffix(c.elementsSuffix());
        indicator->parentOffsetChanged();
        indicator->hide();
        indicators.append(indicator);
    }
    // Content bounds are set after all segments exist, from the placeholder numbered by list
    // position i + 1.
    for (int i = 0; i < segments.size(); ++i)
        segments.at(i)->setContentBounds(c.boundsOnElement(NavigationControl::SEGMENT_ICON_PLACEHOLDER_ID.arg(i + 1)));
    m_state.setSegments(segments, indicators);
}

void NavigationThemeGeometry::read()
{
    NavigationControl& c = m_carousel;
    // Without a renderer the path is not read again and keeps its earlier value.
    if (c.rendererContainer() && c.rendererContainer()->renderer())
        m_animationPath = Utilities::SvgElementFinder().findPath(c.rendererContainer()->renderer(),
                                                                 NavigationControl::ANIMATION_PATH_ID);
    c.centerButton()->setContentBounds(c.boundsOnElement(NavigationControl::CENTER_PLACEHOLDER_ID));
    m_firstRingBounds = c.boundsOnElement(NavigationControl::EDITOR_PLACEHOLDER_ID);
    m_secondRingBounds = c.boundsOnElement(NavigationControl::EDITOR_PLACEHOLDER_2_ID);
    readHotspot();
}

void NavigationThemeGeometry::readHotspot()
{
    NavigationControl& c = m_carousel;
    const QRectF bounds = c.boundsOnElement(NavigationControl::HOTSPOT_ID);
    // A missing or zero-sized hotspot element falls back to the centre of the SVG's default size,
    // by integer halving: 101 by 60 gives (50, 30); without a renderer, (0, 0).
    if (bounds.width() > 0 && bounds.height() > 0) {
        m_hotspot = bounds.center();
        return;
    }
    QSvgRenderer* svg = c.svgRenderer();
    const QSize size = svg ? svg->defaultSize() : QSize();
    m_hotspot = QPointF(size.width() / 2, size.height() / 2);
}

void NavigationThemeGeometry::updateTrackCache()
{
    NavigationControl& c = m_carousel;
    // A valid cache is kept as it is, so the work below runs only after the cache has been
    // invalidated.
    if (m_animation.isCacheValid())
        return;
    QSvgRenderer* svg = c.svgRenderer();
    // The path is mapped by its element's transform so it lies in the same coordinates as the
    // segment centres; without a renderer it stays empty.
    const QPainterPath path = svg ? svg->transformForElement(NavigationControl::ANIMATION_PATH_ID).map(m_animationPath)
                                  : QPainterPath();
    QList<double> percentages;
    // One percentage per segment: the guessed place along the path of the point nearest that
    // segment's centre.
    for (int s = 0; s < m_state.segmentCount(); ++s)
        percentages.append(Corvane::Utilities::MathToolsGui::guessPercentAtPathPoint(path, c.getSegmentCenter(s)));

    QRegion region;
    const QRectF area = c.boundsOnElement(NavigationControl::ICON_AREA_MASK_ID);
    const QSize size(qRound(area.width()), qRound(area.height()));
    // The mask is rendered at its rounded size onto white; pixels of the colour black are left out
    // of the region, which is then moved to the area's position, truncated to whole pixels.
    if (svg && !size.isEmpty()) {
        const QPixmap pixmap = Utilities::PictureSize::render(
            size, Utilities::PictureSize::sourceOf(svg), Qt::white, [&](QPainter& painter) {
                svg->render(&painter, NavigationControl::ICON_AREA_MASK_ID, QRectF(QPointF(0, 0), size));
            });
        region = Utilities::PictureSize::regionFor(QRegion(pixmap.createMaskFromColor(Qt::black, Qt::MaskOutColor)),
                                                   pixmap.size(), size);
        region.translate(int(area.x()), int(area.y()));
    }
    // Stored even when the region stays empty, because there is no renderer or the mask area has
    // no size.
    m_animation.setCache(path, percentages, region);
}

} // namespace Corvane::Gadgets
