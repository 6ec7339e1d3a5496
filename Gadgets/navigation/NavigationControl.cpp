/*
 * The carousel face of the navigation gadget: a ring of segments shows a window of the icon list,
 * with previous and next arrows, a center button for moving the gadget, home or split home and
 * back buttons, floating info, close, refresh and resize buttons, name labels and up to two
 * command rings. Almost all of the logic sits in helper objects that share m_state and hold
 * references to one another: geometry, content, rings, fades, selection, turning, the icon
 * painter, the dragger and the icon updates. This class sorts input among them. Press-and-hold
 * lifts an icon or starts a move. Press-and-move drags that icon, moves or resizes the gadget, or
 * turns the carousel. Release drops the icon and ends the move.
 */
#include "navigation/NavigationControl.h"

#include "commandcontrol/CommandControl.h"
#include "controls/IconRenderer.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "controls/SvgElement.h"
#include "log/Logger.h"
#include "navigation/NavigationIconCircle.h"
#include "navigation/NavigationLabels.h"
#include "theme/RendererContainer.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QSvgRenderer>

#include <algorithm>

namespace Corvane::Gadgets {

using Log::Logger;
using Models::NavigationIcon;

// Ids of elements in the navigation theme's SVG; the ids holding %1 are QString::arg templates,
// one element per segment index.
const QString NavigationControl::BACKGROUND_ID = QStringLiteral("background");
const QString NavigationControl::ANIMATION_PATH_ID = QStringLiteral("animation_path");
const QString NavigationControl::ICON_AREA_MASK_ID = QStringLiteral("content_area_mask");
const QString NavigationControl::PREV_BUTTON_ID = QStringLiteral("previous");
const QString NavigationControl::NEXT_BUTTON_ID = QStringLiteral("next");
const QString NavigationControl::CENTER_BUTTON_ID = QStringLiteral("move");
const QString NavigationControl::CENTER_PLACEHOLDER_ID = QStringLiteral("move_content_placeholder");
const QString NavigationControl::INFO_ID = QStringLiteral("info");
const QString NavigationControl::CLOSE_ID = QStringLiteral("close");
const QString NavigationControl::REFRESH_ID = QStringLiteral("refresh");
const QString NavigationControl::RESIZE_ID = QStringLiteral("resize");
const QString NavigationControl::HOME_ID = QStringLiteral("home");
const QString NavigationControl::HOME_SPLIT_ID = QStringLiteral("home_split");
const QString NavigationControl::BACK_SPLIT_ID = QStringLiteral("back_split");
const QString NavigationControl::MOVE_INDICATOR_ID = QStringLiteral("move_indicator");
const QString NavigationControl::HOTSPOT_ID = QStringLiteral("hotspot");
const QString NavigationControl::SEGMENT_ID = QStringLiteral("segment_%1");
const QString NavigationControl::SEGMENT_ICON_PLACEHOLDER_ID = QStringLiteral("segment_%1_content_placeholder");
const QString NavigationControl::EXPAND_INDICATOR_ID = QStringLiteral("expand_indicator_%1");
const QString NavigationControl::EDITOR_PLACEHOLDER_ID = QStringLiteral("command_control_placeholder");
const QString NavigationControl::EDITOR_PLACEHOLDER_2_ID = QStringLiteral("command_control_2_placeholder");
// The center button uses CENTER_CONFIG_KEY as its control id, while the other buttons use their
// element ids.
const QString NavigationControl::SEGMENT_CONFIG_KEY = QStringLiteral("segment");
const QString NavigationControl::CENTER_CONFIG_KEY = QStringLiteral("move");

namespace {

// Labels fade in faster than they fade out: 300 ms for showLabels, 700 ms for hideLabels.
const int LABELS_SHOW_DURATION_MS = 300;
const int LABELS_HIDE_DURATION_MS = 700;
// While the gadget is moved, the body (background, home, center, rings, labels, shown floating
// buttons) drops to half opacity, and the segments, arrows and expand indicators nearly vanish at
// 0.1.
const qreal MOVING_OPACITY = 0.5;
const qreal MOVING_SEGMENT_OPACITY = 0.1;

} // namespace

// The helpers keep references to one another and to m_state from here on. Members are built in the
// header's declaration order, not in this list's order, so no helper may use another inside its
// own constructor.
NavigationControl::NavigationControl(Utilities::RendererContainer* renderer, SvgControlObject* parent)
    : SvgControlObject(renderer, parent)
    , m_animation(this)
    , m_floatingIcons(1.0)
    , m_dragAnimation(this)
    , m_geometry(*this, m_state, m_animation)
    , m_content(m_state, m_rings)
    , m_rings(*this, m_state, m_geometry, m_content)
    , m_fades(*this, m_state, m_content, m_selection)
    , m_selection(*this, m_state, m_animation, m_fades, m_turning)
    , m_turning(*this, m_state, m_animation, m_content, m_selection)
    , m_iconPainter(*this, m_state, m_animation, m_dragAnimation)
    , m_dragger(*this, m_state, m_animation, m_dragAnimation, m_iconPainter, m_turning, m_content, m_selection)
    , m_iconUpdates(m_state, m_content, *this)
{
    // Without a loaded SVG the bounds are left as the base class sets them.
    if (renderer && renderer->renderer())
        setBounds(QRectF(QPointF(0, 0), renderer->renderer()->defaultSize()));
    // Each step of the drag animation asks for the lifted icon to be redrawn; updateDragIcon
    // applies the slides that have finished.
    connect(&m_dragAnimation, &NavigationDragIconAnimation::updateDragIconRequested, this,
            &NavigationControl::updateDragIcon);
    setAcceptHoverEvents(true);
    // The buttons only exist after createElements, so the floating buttons can be registered for
    // the hover fade only after it. They start invisible and fade in when onHoverEntered(true)
    // arrives.
    createElements();
    for (SvgButton* floating : {m_infoButton, m_closeButton, m_refreshButton, m_resizeButton})
        m_floatingIcons.addOpacityAlternatedItem(floating);
    setFloatingIconsOpacity(0.0);
    setSegmentIconsOpacity(1.0);
}

// The rings belong to the controllers that opened them.
NavigationControl::~NavigationControl()
{
    // Only the cursor flag is reset here, through the class rather than an instance, so a drag
    // that is still under way cannot leave the forbidden cursor showing after the control is gone.
    m_rings.detachAll();
    m_dragger.deleteCursor();
    NavigationIconDragger::setForbiddenCursor(false);
}

// ---------------------------------------------------------------- elements

void NavigationControl::createElements()
{
    // Order matters. The labels exist before createSegments. setMoveVisual needs m_moveIndicator.
    // m_geometry.read runs once the segments and the indicator are built. setShowBackButton(false)
    // starts the control with the single home button.
    m_background = initElement(BACKGROUND_ID);
    m_previousButton = createButton(PREV_BUTTON_ID);
    m_nextButton = createButton(NEXT_BUTTON_ID);
    m_centerButton = initContentButton(CENTER_BUTTON_ID);
    m_centerButton->setControlId(CENTER_CONFIG_KEY);
    m_centerButton->setAllowGlow(false);
    m_homeButton = createButton(HOME_ID);
    m_homeSplitButton = createButton(HOME_SPLIT_ID);
    m_backSplitButton = createButton(BACK_SPLIT_ID);
    m_infoButton = createButton(INFO_ID);
    m_closeButton = createButton(CLOSE_ID);
    m_refreshButton = createButton(REFRESH_ID);
    m_resizeButton = createButton(RESIZE_ID);
    auto* labels = new NavigationLabels(rendererContainer(), this);
    m_state.setLabels(labels);
    addToChildrensList(labels);
    m_geometry.createSegments();
    m_moveIndicator = initElement(MOVE_INDICATOR_ID);
    setMoveVisual();
    m_geometry.read();
    setShowBackButton(false);
}

SvgButton* NavigationControl::createButton(const QString& elementId)
{
    // The control id is the element id itself, for example "previous" for the previous arrow.
    SvgButton* button = initButton(elementId);
    button->setControlId(elementId);
    return button;
}

// Rebuilt segments take the look of those they replace: the selection's
// pressed look, and no icons of their own while icons travel or one is
// lifted (the carousel paints those itself).
void NavigationControl::restoreSegmentsLook()
{
    // The selected index is checked against the rebuilt segment count, because a new theme may
    // have fewer segments than the old one.
    m_selection.rest();
    const int selected = m_state.selectedSegment();
    if (selected >= 0 && selected < segmentCount())
        m_state.segments().at(selected)->setState(SvgButton::Pressed);
    if (m_state.isAnimating() && m_state.animationMode() != CarouselState::Resting)
        m_turning.hideIcons();
    if (m_state.isDraggingIcon() && m_state.dragSegment() < segmentCount())
        m_state.segments().at(m_state.dragSegment())->setShowIcon(false);
}

void NavigationControl::setMoveVisual()
{
    // In full-screen mode nothing is dimmed, and the move indicator's visibility is not changed
    // either.
    if (m_inFullScreenMode)
        return;
    const qreal opacity = m_moving ? MOVING_OPACITY : 1.0;
    const qreal segmentOpacity = m_moving ? MOVING_SEGMENT_OPACITY : 1.0;
    // The rings may be closed (null), hence the check; the arrows and segments below always exist.
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{m_background, m_homeButton, m_centerButton,
                                                                     m_rings.first(), m_rings.second()}) {
        if (item)
            item->setOpacity(opacity);
    }
    applyLabelsOpacity();
    // After a move the floating buttons return to their hover fade, so a move
    // that ends away from the gadget does not leave them showing.
    for (QGraphicsItem* floating : m_floatingIcons.items()) {
        // Floating buttons that are hidden or fully faded are left alone, so starting a move never
        // reveals them.
        if (floating->isVisible() && floating->opacity() > 0.0)
            floating->setOpacity(m_moving ? opacity : floatingIconsOpacity());
    }
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{m_previousButton, m_nextButton})
        item->setOpacity(segmentOpacity);
    for (SvgContentButton* segment : m_state.segments())
        segment->setOpacity(segmentOpacity);
    for (SvgButton* indicator : m_state.expandIndicators())
        indicator->setOpacity(segmentOpacity);
    m_moveIndicator->setVisible(m_moving);
}

// ---------------------------------------------------------------- icon list

void NavigationControl::setIcons(const QList<NavigationIcon>& icons, bool immediately)
{
    // Until the new list is shown, the old one rests on the segments.
    m_selection.rest();
    // A list longer than the segments gets one empty icon appended as the gap between its end and
    // its start, and the arrows are enabled. With 8 segments, 10 icons become 11 entries and the
    // arrows can turn; 6 icons get no gap and both arrows are disabled.
    QList<NavigationIcon> list = icons;
    const bool fitsSegments = list.size() <= segmentCount();
    if (!fitsSegments)
        list.append(NavigationIcon());
    m_previousButton->setState(fitsSegments ? SvgButton::Disabled : SvgButton::Normal);
    m_nextButton->setState(fitsSegments ? SvgButton::Disabled : SvgButton::Normal);
    // A pending index belongs to the list it was taken from.
    m_selection.setPendingIconIndex(-1);

    // The first list is shown at once. A later list, when not immediate, is handed to the fades to
    // cross over, and the early return leaves the labels and segments to that fade. Every path
    // clears the selection.
    if (m_state.icons().isEmpty()) {
        m_state.setIcons(list);
        setFirstIconIndex(0);
    } else if (!immediately) {
        m_fades.exchangeIcons(list);
        m_state.setSelectedSegment(-1);
        return;
    } else {
        // A rotation of the old list must not carry on over the new one.
        if (m_state.animationMode() == CarouselState::Turning)
            stopIconsAnimation();
        m_fades.cancelFadeOut();
        m_state.setIcons(list);
        // A list that fits the segments shows from its first icon; keeping an
        // old first index would show it rotated.
        setFirstIconIndex(fitsSegments ? 0 : m_state.firstIconIndex());
    }
    m_content.showInLabels(m_state.firstIconIndex(), true);
    m_state.setSelectedSegment(-1);
}

// A device's new state must reach the icon whether it is shown or waits in
// the list that is fading in.
void NavigationControl::updateIcon(const NavigationIcon& icon)
{
    m_fades.updateWaitingIcon(icon);
    // An icon that is not in the shown list has only its waiting copy updated. The previous value
    // goes to m_iconUpdates so it can compare the two.
    const int index = NavigationIconCircle::indexOfId(m_state.icons(), icon.id());
    if (index < 0)
        return;
    const NavigationIcon previous = m_state.replaceIcon(index, icon);
    m_iconUpdates.iconChanged(index, previous);
}

// Each of these three getters first flushes pending icon updates, so callers get items that show
// the current content.
QList<SvgContentButton*> NavigationControl::segments() const
{
    m_iconUpdates.showWaiting();
    return m_state.segments();
}

QList<SvgButton*> NavigationControl::expandIndicators() const
{
    m_iconUpdates.showWaiting();
    return m_state.expandIndicators();
}

NavigationLabels* NavigationControl::labels() const
{
    m_iconUpdates.showWaiting();
    return m_state.labels();
}

// Every segment is cleared first, so no stale icon or text is left on segments the new window does
// not cover. wrap folds any index, negative or past the end, into the list's range.
void NavigationControl::setFirstIconIndex(int index)
{
    for (SvgContentButton* segment : m_state.segments()) {
        segment->clearIcon();
        segment->setText(QString());
    }
    if (m_state.icons().isEmpty()) {
        m_content.showOnSegments();
        update();
        return;
    }
    m_state.setFirstIconIndex(m_state.wrap(index));
    m_content.showInLabels(m_state.firstIconIndex(), false);
    m_content.showOnSegments();
    update();
}

void NavigationControl::setSegmentIconsOpacity(qreal opacity)
{
    // Labels are indexed by segment, so the label text at i fades along with segment i.
    for (int i = 0; i < segmentCount(); ++i) {
        m_state.segments().at(i)->setOpacity(opacity);
        m_state.labels()->setTextOpacityAt(i, opacity);
    }
    m_fades.segmentIconsFaded(opacity);
}

void NavigationControl::showLabels()
{
    m_fades.fadeLabels(1.0, LABELS_SHOW_DURATION_MS);
}

void NavigationControl::hideLabels()
{
    m_fades.fadeLabels(0.0, LABELS_HIDE_DURATION_MS);
}

void NavigationControl::setLabelsOpacity(qreal opacity)
{
    m_fades.labelsFaded(opacity);
    applyLabelsOpacity();
}

// The labels keep their fade (shown, or hidden by the owner's timer) and are
// dimmed with the rest of the gadget while it moves.
void NavigationControl::applyLabelsOpacity()
{
    // With labelsOpacity 0.8 during a move (not in full screen) the labels show at 0.4. After the
    // move they return to 0.8, because the fade value itself is never changed here.
    const bool dimmed = m_moving && !m_inFullScreenMode;
    m_state.labels()->setOpacity(labelsOpacity() * (dimmed ? MOVING_OPACITY : 1.0));
}

// The value is stored even when out of range, but only a value in [0, 1] is applied, and only to
// the labels and the first ring.
void NavigationControl::setAdditionalControlsOpacity(qreal opacity)
{
    m_additionalControlsOpacity = opacity;
    if (opacity < 0.0 || opacity > 1.0)
        return;
    m_state.labels()->setOpacity(opacity);
    if (CommandControl* ring = m_rings.first())
        ring->setOpacity(opacity);
}

void NavigationControl::setFloatingIconsOpacity(qreal opacity)
{
    m_floatingIcons.setItemsOpacity(opacity);
}

void NavigationControl::onHoverEntered(bool hasEntered)
{
    m_fades.fadeFloatingIcons(hasEntered);
}

// ---------------------------------------------------------------- selection

bool NavigationControl::setSelectedIcon(const NavigationIcon& icon, bool rotateIfHidden)
{
    return m_selection.select(icon, rotateIfHidden);
}

void NavigationControl::clearSelectedIcon()
{
    m_selection.clear();
}

int NavigationControl::selectedIconIndex() const
{
    // The icon index is the first shown index plus the segment, wrapped: with 11 icons, first
    // index 9 and segment 3, it is wrap(12).
    if (m_state.selectedSegment() < 0 || m_state.icons().isEmpty())
        return -1;
    return m_state.wrap(m_state.firstIconIndex() + m_state.selectedSegment());
}

int NavigationControl::getIconIndexBySegment(int segment) const
{
    return m_state.iconIndexBySegment(segment);
}

int NavigationControl::getSegmentIndexByIcon(int iconIndex) const
{
    if (iconIndex < 0 || iconIndex >= iconCount())
        return -1;
    // Segments are matched by icon id, so the first segment showing that id wins; -1 means the
    // icon is not in view.
    const int id = m_state.icons().at(iconIndex).id();
    for (int s = 0; s < segmentCount(); ++s) {
        if (m_state.iconOnSegment(s).id() == id)
            return s;
    }
    return -1;
}

QPointF NavigationControl::getSegmentCenter(int segment) const
{
    if (segment < 0 || segment >= segmentCount())
        return QPointF(0, 0);
    return segmentContentCenter(segment);
}

// Content bounds are kept in the segment's item coordinates.
QPointF NavigationControl::segmentContentCenter(int segment) const
{
    // contentBounds is in the segment's coordinates; mapToParent brings its center into this
    // control's coordinates.
    const SvgContentButton* button = m_state.segments().at(segment);
    return button->mapToParent(button->contentBounds().center());
}

NavigationIcon NavigationControl::iconAtPosition(const QPoint& scenePos)
{
    // When there are fewer icons than segments, only the segments that carry icons are tested; a
    // miss returns an empty NavigationIcon.
    for (int s = 0; s < segmentCount() && s < iconCount(); ++s) {
        if (m_state.segments().at(s)->hitTest(scenePos))
            return m_state.iconOnSegment(s);
    }
    return NavigationIcon();
}

// ---------------------------------------------------------------- rotation

void NavigationControl::goAndRotateNext()
{
    m_selection.selectNext();
}

void NavigationControl::goAndRotatePrevious()
{
    m_selection.selectPrevious();
}

void NavigationControl::mouseWheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Children (for instance an open ring) get the wheel first; only an unaccepted event turns the
    // carousel, a negative delta toward the previous icon.
    SvgControlObject::mouseWheelEvent(event);
    if (event->isAccepted())
        return;
    if (event->delta() < 0)
        goAndRotatePrevious();
    else
        goAndRotateNext();
}

void NavigationControl::setFirstIconCustomIndex(qreal index)
{
    m_turning.showFrame(index);
}

void NavigationControl::startIconsAnimation(double from, double to, int duration, QEasingCurve::Type type)
{
    m_turning.start(from, to, duration, type);
}

void NavigationControl::stopIconsAnimation()
{
    m_turning.stop();
}

void NavigationControl::updateAnimationCache()
{
    m_geometry.updateTrackCache();
}

// ---------------------------------------------------------------- clicks

void NavigationControl::onElementClick(SvgElement* element)
{
    // The clicked element is looked up among the segments by pointer; -1 means it is not a
    // segment.
    const QList<SvgContentButton*>& segments = m_state.segments();
    const auto found = std::find(segments.cbegin(), segments.cend(), element);
    const int segment = found == segments.cend() ? -1 : int(found - segments.cbegin());
    if (element == m_previousButton) {
        Logger(Logger::Trace) << "Navigation Control, previous button clicked.";
        // Before each arrow turn, the selection is told which way the turn goes and is then
        // cleared.
        m_selection.preserveAcrossTurn(true);
        clearSelectedIcon();
        m_turning.rotatePrevious();
    } else if (element == m_nextButton) {
        Logger(Logger::Trace) << "Navigation Control, next button clicked.";
        m_selection.preserveAcrossTurn(false);
        clearSelectedIcon();
        m_turning.rotateNext();
    } else if (element == m_infoButton) {
        Logger(Logger::Trace) << "Navigation Control, information button clicked.";
        emit infoButtonClicked();
    } else if (element == m_homeButton || element == m_homeSplitButton) {
        Logger(Logger::Trace) << "Navigation Control, home button clicked.";
        emit homeButtonClicked();
    } else if (element == m_backSplitButton) {
        Logger(Logger::Trace) << "Navigation Control, back button clicked.";
        emit backButtonClicked();
    } else if (segment >= 0 && !m_state.icons().isEmpty() && !m_state.showsGap(segment)) {
        emit navigationIconClicked(m_state.iconOnSegment(segment), segment, false);
    }
    SvgControlObject::onElementClick(element);
}

// These notify methods let other code raise the same signals as a real click; generated marks such
// icon clicks.
void NavigationControl::notifyNavigationIconClicked(const NavigationIcon& icon, int segment, bool generated)
{
    emit navigationIconClicked(icon, segment, generated);
}

void NavigationControl::notifyHomeButtonClicked()
{
    emit homeButtonClicked();
}

void NavigationControl::notifyBackButtonClicked()
{
    emit backButtonClicked();
}

void NavigationControl::setCentralContent(Utilities::RendererContainer* renderer, const QString& text)
{
    // The center shows the inactive element of the given renderer, drawn through an IconRenderer
    // built with an empty second argument.
    m_centerButton->setIconRenderer(Utilities::IconRenderer(renderer, {}));
    m_centerButton->setIconElement(NavigationIcon::INACTIVE_ELEMENT_ID);
    m_centerButton->setText(text);
}

void NavigationControl::clearCentralContent()
{
    m_centerButton->clearIcon();
    m_centerButton->setText(QString());
}

void NavigationControl::setShowBackButton(bool show)
{
    m_showBackButton = show;
    // The split home and back pair and the single home button are always shown as alternatives,
    // never together.
    m_homeSplitButton->setVisible(show);
    m_backSplitButton->setVisible(show);
    m_homeButton->setVisible(!show);
}

void NavigationControl::setIsInFullScreenMode(bool fullScreen)
{
    m_inFullScreenMode = fullScreen;
    // In full screen these floating buttons are hidden, and the control's dimming is skipped while
    // the flag is set.
    for (SvgButton* floating : {m_infoButton, m_closeButton, m_refreshButton, m_resizeButton})
        floating->setVisible(!fullScreen);
}

// ---------------------------------------------------------------- geometry

void NavigationControl::setCustomScale(qreal scale)
{
    // Open rings are listed children: the base passes the scale on to them.
    m_animation.clearCache();
    // The animation cache depends on scale and offset, so every change of either (and of the
    // parent's offset) clears it.
    SvgControlObject::setCustomScale(scale);
}

void NavigationControl::setOffset(const QPointF& offset)
{
    SvgControlObject::setOffset(offset);
    m_animation.clearCache();
}

void NavigationControl::parentOffsetChanged()
{
    SvgControlObject::parentOffsetChanged();
    m_animation.clearCache();
}

void NavigationControl::updateCachedData()
{
    // The base reloads the theme first. Then caches are dropped, segments rebuilt and refilled,
    // their look restored, the geometry reread, and the open rings refitted to the new geometry.
    SvgControlObject::updateCachedData();
    m_animation.clearCache();
    m_iconPainter.clear();
    m_geometry.createSegments();
    m_content.showOnSegments();
    restoreSegmentsLook();
    m_geometry.read();
    m_rings.refit();
}

// ---------------------------------------------------------------- gestures

bool NavigationControl::clipRegionContains(const QPointF& scenePos) const
{
    // The clip region is in item coordinates; toPoint rounds the mapped position.
    return m_animation.clipRegion().contains(mapFromScene(scenePos).toPoint());
}

void NavigationControl::mousePressAndHoldEvent(QGraphicsSceneMouseEvent* event)
{
    // Children get the hold first. A hold on a segment ends the search even when nothing is
    // lifted, so a hold on the gap neither lifts an icon nor starts a move.
    SvgControlObject::mousePressAndHoldEvent(event);
    if (event->isAccepted())
        return;
    const QPointF pos = event->scenePos();
    const int n = iconCount();
    for (int s = 0; n > 0 && s < segmentCount() && s < n + m_state.firstIconIndex(); ++s) {
        if (m_state.segments().at(s)->hitTest(pos)) {
            // The gap between the end and the start of the list cannot move.
            if (!m_state.iconOnSegment(s).isEmpty())
                m_dragger.lift(s);
            return;
        }
    }
    // Holding the center starts the moving look before any movement happens.
    if (m_centerButton->hitTest(pos)) {
        m_moving = true;
        setMoveVisual();
    }
}

void NavigationControl::mousePressAndMoveEvent(const QPointF& startPos, QGraphicsSceneMouseEvent* event,
                                               void* pressConsumer)
{
    // The order of this dispatch matters: a lifted icon follows the pointer first, then a center
    // press moves the gadget and a resize press resizes it, both through elementDrag, and any
    // other press turns the carousel with the finger.
    SvgControlObject::mousePressAndMoveEvent(startPos, event, pressConsumer);
    if (event->isAccepted())
        return;
    if (m_state.isDraggingIcon()) {
        handleDragIcon(event->scenePos().toPoint());
    } else if (isConsumer(pressConsumer, m_centerButton)) {
        if (!m_moving) {
            m_moving = true;
            setMoveVisual();
        }
        emit elementDrag(m_centerButton, event);
    } else if (isConsumer(pressConsumer, m_resizeButton)) {
        emit elementDrag(m_resizeButton, event);
    } else {
        handlePressAndMove(startPos.toPoint(), event->scenePos().toPoint());
    }
}

void NavigationControl::handlePressAndMove(QPoint startPos, QPoint currentPos)
{
    m_turning.followFinger(startPos, currentPos);
}

void NavigationControl::mouseEndPressAndMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The carousel snaps to a rest position whatever the move did.
    m_turning.snap();
    NavigationIconDragger::setForbiddenCursor(false);
    SvgControlObject::mouseEndPressAndMoveEvent(event);
}

void NavigationControl::swipeEvent(qreal angle, qreal speed, QPoint startPos, QGraphicsSceneMouseEvent* event)
{
    SvgControlObject::swipeEvent(angle, speed, startPos, event);
    m_turning.swipe(angle, speed, startPos, event);
}

// ---------------------------------------------------------------- dragging icons

void NavigationControl::handleDragIcon(QPoint currentPos)
{
    m_dragger.follow(currentPos);
}

void NavigationControl::updateDragIcon()
{
    m_dragger.applyFinishedSlides();
}

void NavigationControl::mousePressMoveAndHoverEvent(QGraphicsSceneMouseEvent* event)
{
    // Hovering an arrow with a lifted icon turns the carousel only when the list is longer than
    // the segments and there is at least one segment.
    if (m_state.isDraggingIcon() && iconCount() > segmentCount() && segmentCount() > 0) {
        if (m_previousButton->hitTest(event->scenePos()))
            m_dragger.turnOverArrow(true);
        else if (m_nextButton->hitTest(event->scenePos()))
            m_dragger.turnOverArrow(false);
    }
    SvgControlObject::mousePressMoveAndHoverEvent(event);
}

void NavigationControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, void* pressConsumer)
{
    // On release: a running animation first settles the selection, then a lifted icon is dropped,
    // the drag cursor goes, the move look ends and the forbidden cursor resets, and the base
    // handles the event last.
    if (m_state.isAnimating())
        m_selection.rest();
    if (m_state.isDraggingIcon())
        m_dragger.drop(event);
    m_dragger.deleteCursor();
    if (m_moving) {
        m_moving = false;
        setMoveVisual();
    }
    NavigationIconDragger::setForbiddenCursor(false);
    SvgControlObject::mouseReleaseEvent(event, pressConsumer);
}

// ---------------------------------------------------------------- painting

void NavigationControl::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Only the sliding and turning modes are painted here; otherwise the segments draw their own
    // icons and this paints nothing.
    if (m_state.animationMode() == CarouselState::Sliding)
        m_iconPainter.paintDragSlides(painter);
    else if (m_state.animationMode() == CarouselState::Turning)
        m_iconPainter.paintRotation(painter);
}

// ---------------------------------------------------------------- command rings

void NavigationControl::setCommandControl1(CommandControl* ring, int segment)
{
    m_rings.openFirst(ring, segment);
}

void NavigationControl::setCommandControl2(CommandControl* ring)
{
    // A second-level ring is only opened on top of a first one; without one it is logged and
    // dropped.
    if (!m_rings.first()) {
        Logger(Logger::Error) << Q_FUNC_INFO << " Cannot show second level command control without the first.";
        return;
    }
    m_rings.openSecond(ring);
}

void NavigationControl::closeCommandControl1()
{
    m_rings.closeFirst();
}

void NavigationControl::closeCommandControl2()
{
    m_rings.closeSecond();
}

void NavigationControl::clearCommandControls()
{
    // Clearing goes through closing the first ring only.
    closeCommandControl1();
}

QRectF NavigationControl::openCommandRingsArea() const
{
    return m_rings.openArea();
}

int NavigationControl::commandControl1Segment() const
{
    return m_rings.segment();
}

void NavigationControl::setCommandControl1ShowProgress(qreal progress)
{
    // These forward a ring's show progress to m_rings, which shows that ring according to the
    // given value.
    m_rings.showFirst(progress);
}

void NavigationControl::setCommandControl2ShowProgress(qreal progress)
{
    m_rings.showSecond(progress);
}

} // namespace Corvane::Gadgets
