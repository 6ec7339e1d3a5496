/*
 * Opens and closes the carousel's two command rings. Opening replaces any ring already at that
 * level, hangs the new one into the carousel, lays the labels and floating buttons out for it and
 * animates the carousel property named for that ring towards 1; closing runs it towards 0.
 * showFirst and showSecond turn a progress into the ring's scale and offset, and when a closing
 * reaches 0 they detach the ring and clear its pointer.
 */
#include "navigation/NavigationCommandRings.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "controls/SvgElement.h"
#include "navigation/CarouselState.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationFades.h"
#include "navigation/NavigationLabels.h"
#include "navigation/NavigationSegmentContent.h"
#include "navigation/NavigationThemeGeometry.h"

#include <QGraphicsScene>

#include <cmath>

namespace Corvane::Gadgets {

namespace {

const int RING_OPEN_DURATION_MS = 300;
const int RING_CLOSE_DURATION_MS = 200;

} // namespace

NavigationCommandRings::NavigationCommandRings(NavigationControl& carousel, CarouselState& state,
                                               const NavigationThemeGeometry& geometry,
                                               NavigationSegmentContent& content)
    : m_carousel(carousel)
    , m_state(state)
    , m_geometry(geometry)
    , m_content(content)
    , m_firstAnimation(&carousel, QByteArrayLiteral("commandControl1ShowProgress"), &carousel)
    , m_secondAnimation(&carousel, QByteArrayLiteral("commandControl2ShowProgress"), &carousel)
{
}

// A null ring changes nothing, not even the stored segment. The labels and buttons are laid out
// before the ring grows, so they already clear its full size.
void NavigationCommandRings::openFirst(CommandControl* ring, int segment)
{
    if (!ring)
        return;
    m_segment = segment;
    replace(m_first, ring);
    ring->deselectAll();
    layOutFor(1);
    place(ring, m_geometry.firstRingBounds(), m_carousel.background());
    grow(m_firstAnimation, m_firstShowProgress);
    m_content.showOnSegments();
    m_carousel.update();
}

// Two or more rings give Expanded2, one gives Expanded and none Collapsed; laidOutRings reads the
// state back the same way.
void NavigationCommandRings::layOutFor(int openRings)
{
    m_state.labels()->setExpandedState(openRings >= 2   ? NavigationLabels::Expanded2
                                          : openRings == 1 ? NavigationLabels::Expanded
                                                           : NavigationLabels::Collapsed);
    placeFloatingButtons(openRings);
    emit m_carousel.commandRingsLaidOut();
}

int NavigationCommandRings::laidOutRings() const
{
    const NavigationLabels::ExpandedState laidOut = m_state.labels()->expandedState();
    return laidOut == NavigationLabels::Expanded2 ? 2 : laidOut == NavigationLabels::Expanded ? 1 : 0;
}

QRectF NavigationCommandRings::ringsArea(int openRings) const
{
    return openRings >= 2 ? m_geometry.secondRingBounds()
           : openRings == 1 ? m_geometry.firstRingBounds()
                            : QRectF();
}

QRectF NavigationCommandRings::openArea() const
{
    return ringsArea(laidOutRings());
}

// The floating buttons keep to the corners of what the carousel shows: the
// disc's square, or the square the outermost open ring fills, so that they
// never lie on a ring's band. Each keeps its place relative to its corner.
void NavigationCommandRings::placeFloatingButtons(int openRings)
{
    const QRectF disc = m_carousel.boundingRect();
    QRectF around = ringsArea(openRings);
    if (around.isEmpty())
        around = disc;
    for (SvgButton* button : {m_carousel.infoButton(), m_carousel.closeButton(), m_carousel.refreshButton(),
                              m_carousel.resizeButton()}) {
        const QPointF centre = button->pos() + button->boundingRect().center();
        // Each button's centre picks its side against the disc's centre. Example: disc (0, 0, 200,
        // 200) and ring area (-50, -50, 300, 300) move a top-left button by (-50, -50) and a
        // bottom-right one by (50, 50). The transform is set, not added, so calls do not drift;
        // with no ring the area is the disc and the shift is 0.
        const qreal dx = centre.x() < disc.center().x() ? around.left() - disc.left() : around.right() - disc.right();
        const qreal dy = centre.y() < disc.center().y() ? around.top() - disc.top() : around.bottom() - disc.bottom();
        button->setTransform(QTransform::fromTranslate(dx, dy));
    }
}

void NavigationCommandRings::openSecond(CommandControl* ring)
{
    if (!ring)
        return;
    // Unlike openFirst it keeps the stored segment and neither deselects the ring nor shows the
    // segments' content again.
    replace(m_second, ring);
    layOutFor(2);
    place(ring, m_geometry.secondRingBounds(), m_first);
    grow(m_secondAnimation, m_secondShowProgress);
}

// A ring opened at a level takes the place of the one open there.
void NavigationCommandRings::replace(CommandControl*& open, CommandControl* ring)
{
    // The ring open before leaves at once, without a closing animation.
    if (open)
        detach(open);
    open = ring;
    ring->setFlag(QGraphicsItem::ItemStacksBehindParent, true);
}

void NavigationCommandRings::place(CommandControl* ring, const QRectF& bounds, QGraphicsItem* above)
{
    ring->setBounds(bounds);
    ring->setElementsSuffix(m_carousel.elementsSuffix());
    ring->setCustomScale(m_carousel.customScale());
    // A detached ring was hidden, so a ring opened again is shown here.
    ring->setOpacity(1.0);
    ring->setVisible(true);
    ring->setParentItem(&m_carousel);
    m_carousel.addToChildrensList(ring);
    // stackBefore orders only siblings, so the ring gets its parent first.
    ring->stackBefore(above);
}

void NavigationCommandRings::grow(QPropertyAnimation& animation, qreal progress)
{
    // The time scales with the way left: from progress 0.4 the ring reaches 1 in 0.6 × 300 = 180
    // ms.
    NavigationFades::run(animation, progress, 1.0, int(std::abs(1.0 - progress) * RING_OPEN_DURATION_MS),
                         QEasingCurve::OutBounce);
}

void NavigationCommandRings::shrink(QPropertyAnimation& animation, qreal progress)
{
    // From progress 0.4 the ring reaches 0 in 0.4 × 200 = 80 ms.
    NavigationFades::run(animation, progress, 0.0, int(std::abs(progress) * RING_CLOSE_DURATION_MS),
                         QEasingCurve::InSine);
}

void NavigationCommandRings::detach(SvgControlObject* ring)
{
    QGraphicsScene* carouselScene = m_carousel.scene();
    ring->hide();
    ring->setParentItem(nullptr);
    ring->removeFromScene(carouselScene);
    m_carousel.removeFromChildren(ring);
}

void NavigationCommandRings::detachAll()
{
    // Both rings leave at once without animation; m_first and m_second keep their values.
    for (CommandControl* ring : {m_second, m_first}) {
        if (ring)
            detach(ring);
    }
}

void NavigationCommandRings::closeFirst()
{
    // The labels collapse and the buttons return at once while the ring shrinks; the segments get
    // back their resting look, the selected one pressed. Ring 2 is closed in every case.
    layOutFor(0);
    m_state.labels()->hideAllSlidersImages();
    if (CommandControl* ring = m_first) {
        ring->deselectAll();
        const QList<SvgContentButton*>& segments = m_state.segments();
        for (int s = 0; s < segments.size(); ++s)
            segments.at(s)->setState(s == m_state.selectedSegment() ? SvgButton::Pressed : SvgButton::Normal);
        shrink(m_firstAnimation, m_firstShowProgress);
        m_segment = -1;
        m_content.showOnSegments();
    }
    closeSecond();
}

void NavigationCommandRings::closeSecond()
{
    // Ring 1's selection is cleared even when no ring 2 is open.
    if (m_first)
        m_first->deselectAll();
    if (!m_second)
        return;
    shrink(m_secondAnimation, m_secondShowProgress);
    if (m_state.labels()->expandedState() > NavigationLabels::Expanded)
        layOutFor(1);
}

// The floating buttons follow the new placeholders too, for the rings the
// labels are laid out for (a closing ring has already given its place up).
void NavigationCommandRings::refit()
{
    placeFloatingButtons(laidOutRings());
    emit m_carousel.commandRingsLaidOut();
    if (CommandControl* ring = m_first) {
        ring->setBounds(m_geometry.firstRingBounds());
        // Progress 1.0 puts each open ring at full size in its new bounds, whatever its animation
        // stands at.
        applyShowProgress(1.0, m_carousel.background()->boundingRect(), m_geometry.firstRingBounds(),
                          m_firstAnimation, ring);
    }
    if (CommandControl* ring = m_second) {
        ring->setBounds(m_geometry.secondRingBounds());
        applyShowProgress(1.0, m_geometry.firstRingBounds(), m_geometry.secondRingBounds(),
                          m_secondAnimation, ring);
    }
}

// The ring grows from the width of `from` to `to`, centred on `to` until it
// fills it; at the end of a closing it leaves the carousel.
void NavigationCommandRings::applyShowProgress(qreal progress, const QRectF& from, const QRectF& to,
                                               const QPropertyAnimation& animation, SvgControlObject* ring)
{
    if (!ring)
        return;
    // Only a closing that has reached 0 detaches; an opening that starts at 0 goes on.
    if (animation.endValue().toReal() == progress && progress == 0.0) {
        detach(ring);
        return;
    }
    // A placeholder without width would divide by zero; the ring is left as it is.
    if (to.width() <= 0)
        return;
    // Example: from 200 wide to 400 wide gives r = 0.5 and k = 0.5; at progress 0 the scale is 0.5
    // and the offset is to's corner plus (100, 100), centring the ring in to; at progress 1 the
    // scale is 1 and the offset is to's corner.
    const qreal r = from.width() / to.width();
    const qreal k = 1.0 - r;
    ring->setScale(k * progress + r);
    ring->setOffset(QPointF(to.x() + to.width() * k * 0.5 * (1.0 - progress),
                            to.y() + to.height() * k * 0.5 * (1.0 - progress)));
}

void NavigationCommandRings::showFirst(qreal progress)
{
    // The progress is kept even with no ring, so the next grow or shrink starts from it.
    m_firstShowProgress = progress;
    if (!m_first)
        return;
    applyShowProgress(progress, m_carousel.background()->boundingRect(), m_geometry.firstRingBounds(),
                      m_firstAnimation, m_first);
    const qreal end = m_firstAnimation.endValue().toReal();
    // At the end of a closing ring 1 is forgotten, its indicators and the carousel's go back to
    // normal and commandControl1Closed tells so; each step of an opening disables the carousel's
    // indicators.
    if (end == progress && progress == 0.0) {
        m_first->setExpandIndicatorsState(SvgButton::Normal);
        m_first = nullptr;
        emit m_carousel.commandControl1Closed();
        setExpandIndicatorsState(SvgButton::Normal);
    } else if (end == 1.0) {
        setExpandIndicatorsState(SvgButton::Disabled);
    }
}

void NavigationCommandRings::showSecond(qreal progress)
{
    m_secondShowProgress = progress;
    if (!m_second)
        return;
    applyShowProgress(progress, m_geometry.firstRingBounds(), m_geometry.secondRingBounds(),
                      m_secondAnimation, m_second);
    const qreal end = m_secondAnimation.endValue().toReal();
    // A closed ring 2 hands the expand indicators back to ring 1; an opening one disables them
    // there.
    if (end == progress && progress == 0.0) {
        if (m_first)
            m_first->setExpandIndicatorsState(SvgButton::Normal);
        m_second = nullptr;
        emit m_carousel.commandControl2Closed();
    } else if (end == 1.0 && m_first) {
        m_first->setExpandIndicatorsState(SvgButton::Disabled);
    }
}

void NavigationCommandRings::setExpandIndicatorsState(int state)
{
    // The int is cast to a ButtonState as it stands.
    for (SvgButton* indicator : m_state.expandIndicators())
        indicator->setState(SvgButton::ButtonState(state));
}

} // namespace Corvane::Gadgets
