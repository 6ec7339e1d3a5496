#include "navigation/NavigationIconDragger.h"

#include "controls/SvgContentButton.h"
#include "models/NavigationIcon.h"
#include "navigation/CursorWidget.h"
#include "navigation/CarouselState.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"
#include "navigation/NavigationDragIconAnimation.h"
#include "navigation/NavigationIconCircle.h"
#include "navigation/NavigationIconPainter.h"
#include "navigation/NavigationLabels.h"
#include "navigation/NavigationSegmentContent.h"
#include "navigation/NavigationSelection.h"
#include "navigation/NavigationTurning.h"
#include "utilities/WidgetUtilities.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineF>
#include <QPixmap>

#include <algorithm>

namespace Corvane::Gadgets {

using Models::NavigationIcon;

namespace {

const int LIFTED_TURN_DURATION_MS = 300;
// A label is fully visible where an icon rests and gone beyond this
// distance from it.
const double LABEL_FADE_DISTANCE = 0.45;
const double NEAREST_START_DISTANCE = 1000000.0;

// A view that draws nothing partly transparent says so through its
// "drawsOpaqueOnly" property: the desktop behind it does not blend.
Utilities::CursorWidget::Desktop desktopOf(const QGraphicsItem& item)
{
    const QGraphicsScene* scene = item.scene();
    const bool opaqueOnly = scene && !scene->views().isEmpty()
        && scene->views().constFirst()->property("drawsOpaqueOnly").toBool();
    return opaqueOnly ? Utilities::CursorWidget::Desktop::ShowsOpaqueOnly : Utilities::CursorWidget::Desktop::Blends;
}

// The lifted icon is drawn on the screen of the view that shows the
// carousel, at its pixel ratio.
qreal devicePixelRatioOf(const QGraphicsItem& item)
{
    const QGraphicsScene* scene = item.scene();
    if (scene && !scene->views().isEmpty())
        return scene->views().constFirst()->devicePixelRatioF();
    return qApp->devicePixelRatio();
}

bool isForbiddenOverride()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::ForbiddenCursor;
}

} // namespace

NavigationIconDragger::NavigationIconDragger(NavigationControl& carousel, CarouselState& state,
                                             const NavigationControlAnimation& animation,
                                             NavigationDragIconAnimation& slides, const NavigationIconPainter& painter,
                                             NavigationTurning& turning, NavigationSegmentContent& content,
                                             NavigationSelection& selection)
    : m_carousel(carousel)
    , m_state(state)
    , m_animation(animation)
    , m_slides(slides)
    , m_painter(painter)
    , m_turning(turning)
    , m_content(content)
    , m_selection(selection)
{
}

void NavigationIconDragger::lift(int segment)
{
    SvgContentButton* button = m_state.segments().at(segment);
    button->setShowIcon(false);
    button->setState(SvgButton::Normal);
    const QPixmap pixmap = m_painter.dragPixmap(button, devicePixelRatioOf(m_carousel));
    m_state.setDragSegment(segment);
    m_state.setDraggingIcon(true);
    m_iconIndex = m_state.wrap(m_state.firstIconIndex() + segment);
    m_iconId = m_state.icons().at(m_iconIndex).id();
    m_state.labels()->setTextOpacityAt(segment, 0.0);
    // Without an answer no shortcut may be made.
    m_shortcutAllowed = false;
    emit m_carousel.requestAllowedShortcut(m_state.icons().at(m_iconIndex), m_shortcutAllowed);
    m_carousel.clearCommandControls();
    deleteCursor();
    m_cursor = new Utilities::CursorWidget(pixmap, nullptr, desktopOf(m_carousel));
    Corvane::Utilities::WidgetUtilities::removeTaskbarIconOnLinux(m_cursor);
    emit m_carousel.dragWindowMade(m_cursor);
    m_cursor->show();
}

void NavigationIconDragger::follow(QPoint scenePos)
{
    m_carousel.updateAnimationCache();
    const QPointF pos = m_carousel.mapFromScene(scenePos).toPoint();
    if (!m_animation.clipRegion().contains(pos.toPoint())) {
        if (!m_shortcutAllowed)
            setForbiddenCursor(true);
        return;
    }
    const int segment = nearestSegment(pos);
    if (segment >= 0)
        moveTo(segment);
    setForbiddenCursor(false);
}

int NavigationIconDragger::nearestSegment(const QPointF& itemPos) const
{
    int nearest = -1;
    double best = NEAREST_START_DISTANCE;
    for (int s = 0; s < m_state.segmentCount(); ++s) {
        const double distance = QLineF(m_carousel.getSegmentCenter(s), itemPos).length();
        if (distance < best) {
            best = distance;
            nearest = s;
        }
    }
    return nearest;
}

void NavigationIconDragger::setForbiddenCursor(bool forbidden)
{
    if (forbidden && !isForbiddenOverride())
        QApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    else if (!forbidden && isForbiddenOverride())
        QApplication::restoreOverrideCursor();
}

// Segments without an icon and the empty gap icon cannot take the lifted
// icon.
void NavigationIconDragger::moveTo(int segment)
{
    if (segment == m_state.dragSegment() || m_state.iconIndexBySegment(segment) < 0)
        return;
    m_turning.hideIcons();
    m_state.setAnimating(true);
    m_state.setAnimationMode(CarouselState::Sliding);
    const int target = m_state.wrap(segment + m_state.firstIconIndex());
    const int current = m_state.wrap(m_state.dragSegment() + m_state.firstIconIndex());
    if (m_state.icons().at(target).isEmpty())
        return;
    queueSlides(current, target);
    m_state.setDragSegment(segment);
}

// Each pair exchanges two neighbours; played in order they carry the lifted
// icon step by step to its new place.
void NavigationIconDragger::queueSlides(int current, int target)
{
    if (current >= target) {
        for (int k = target; k < current; ++k)
            m_slides.addDragIcon(k + 1, k);
    } else {
        for (int k = target - 1; k >= current; --k)
            m_slides.addDragIcon(k, k + 1);
    }
}

void NavigationIconDragger::applyFinishedSlides()
{
    const QList<NavigationDragIconAnimation::IconData> finished = m_slides.getAndClearFinished();
    for (const NavigationDragIconAnimation::IconData& slide : finished) {
        m_state.swapIcons(slide.fromIndex, slide.toIndex);
        m_content.showOnSegments();
    }
    updateLabels();
    if (!m_state.isDraggingIcon() && m_slides.iconsCount() == 0)
        finish();
    m_carousel.update();
}

// Labels cross-fade with the icons sliding past them.
void NavigationIconDragger::updateLabels()
{
    NavigationLabels* labels = m_state.labels();
    for (int i = 0; i < m_state.segmentCount() && i < m_state.iconCount(); ++i) {
        const int k = m_state.wrap(m_state.firstIconIndex() + i);
        const NavigationDragIconAnimation::DistanceData near = m_slides.distanceTo(k);
        if (near.distance > LABEL_FADE_DISTANCE) {
            labels->setTextOpacityAt(i, 0.0);
        } else if (near.distance == 0.0 && i == m_state.dragSegment()) {
            m_content.showInLabel(i, m_state.icons().at(k));
            labels->setTextOpacityAt(i, 0.0);
        } else if (near.distance == 0.0) {
            labels->setTextOpacityAt(i, 1.0);
        } else {
            m_content.showInLabel(i, m_state.icons().at(m_state.wrap(near.index)));
            labels->setTextOpacityAt(i, 1.0 - near.distance / LABEL_FADE_DISTANCE);
        }
    }
}

// Over an arrow the lifted icon first goes to the edge segment, then the
// list turns under it while it stays there.
void NavigationIconDragger::turnOverArrow(bool previous)
{
    const int edge = previous ? 0 : m_state.segmentCount() - 1;
    if (m_state.dragSegment() != edge) {
        moveTo(edge);
        return;
    }
    const int step = previous ? -1 : 1;
    carry(m_state.firstIconIndex() + edge, step);
    const int first = m_state.firstIconIndex();
    m_carousel.startIconsAnimation(first, first + step, LIFTED_TURN_DURATION_MS, QEasingCurve::OutSine);
}

// The lifted icon at index changes places with its neighbour on the circle.
// When that neighbour is the gap, the list is turned round so that the gap
// stays its last entry, and the first index follows so that the carousel
// shows the same icons.
void NavigationIconDragger::carry(int index, int step)
{
    m_state.swapIcons(index, index + step);
    const int gap = m_state.wrap(index);
    if (!m_state.icons().at(gap).isEmpty() || gap == m_state.iconCount() - 1)
        return;
    m_state.rotateIcons(gap + 1);
    m_state.setFirstIconIndex(m_state.wrap(m_state.firstIconIndex() + m_state.iconCount() - 1 - gap));
}

// A release event carries the press point as its position and the release
// point as its last position: the drop happens where the pointer was let go.
void NavigationIconDragger::drop(QGraphicsSceneMouseEvent* event)
{
    deleteCursor();
    m_carousel.updateAnimationCache();
    const QPointF releasePos = event->lastScenePos();
    const bool overArrow =
        m_carousel.previousButton()->hitTest(releasePos) || m_carousel.nextButton()->hitTest(releasePos);
    if (!m_state.icons().isEmpty() && !clipRegionContains(releasePos) && !overArrow) {
        // The owner puts its own order back: slides still queued must not
        // reorder that list afterwards. Without them the lifted icon need not
        // have reached the drag segment yet, so it is found by its id.
        m_slides.clear();
        const int lifted = NavigationIconCircle::indexOfId(m_state.icons(), m_iconId);
        const NavigationIcon dropped = m_state.icons().at(lifted >= 0 ? lifted : m_state.wrap(m_iconIndex));
        emit m_carousel.requestShortcut(dropped);
        emit m_carousel.requestOriginalIcons();
    } else {
        m_selection.setPendingIconIndex(m_state.wrap(m_state.dragSegment() + m_state.firstIconIndex()));
        emit m_carousel.iconsReordered();
    }
    m_state.setDraggingIcon(false);
    if (m_slides.iconsCount() == 0)
        finish();
}

void NavigationIconDragger::deleteCursor()
{
    Utilities::CursorWidget*& cursor = m_cursor;
    if (!cursor)
        return;
    cursor->hide();
    cursor->deleteLater();
    cursor = nullptr;
}

void NavigationIconDragger::finish()
{
    m_turning.showIcons();
    m_selection.selectPendingIcon();
    m_state.labels()->setTextOpacity(1.0);
    m_iconIndex = 0;
    m_state.setDragSegment(0);
    if (m_state.animationMode() == CarouselState::Sliding) {
        m_state.setAnimationMode(CarouselState::Resting);
        m_state.setAnimating(false);
    }
    emit m_carousel.iconsReordered();
    m_carousel.update();
}

bool NavigationIconDragger::clipRegionContains(const QPointF& scenePos) const
{
    return m_animation.clipRegion().contains(m_carousel.mapFromScene(scenePos).toPoint());
}

} // namespace Corvane::Gadgets
