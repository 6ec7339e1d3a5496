/*
 * A frameless, translucent top-level widget that hosts a scene's root wrapper item in its own
 * QGraphicsScene and SceneView. Input is routed from a gesture recogniser, which filters the
 * scene's events, to the root controls, or to a control drawn over the main control. Helper
 * objects share the window work. SceneWindowShaper and SceneMaskWorker keep the click-through
 * region built from images of the window. ScreenPlacement keeps the hot spot on a screen.
 * SceneWindowHints and WindowWithdrawal time showing and activation around the window manager.
 * Scale is a percentage mapped linearly onto m_minScale..m_maxScale and applied around the hot
 * spot, and showing a hidden window waits for its earlier withdrawal.
 */
#include "windows/BaseSceneWindow.h"

#include "desktop/DesktopWindowManager.h"
#include "desktop/SceneWindowHints.h"
#include "desktop/WindowWithdrawal.h"
#include "settings/Settings.h"
#include "windows/GadgetPicture.h"
#include "windows/KeyboardChoice.h"
#include "windows/RootControls.h"
#include "windows/SceneMaskWorker.h"
#include "windows/SceneView.h"
#include "windows/SceneWindowShaper.h"
#include "windows/ScreenPlacement.h"

#include "controls/SvgButton.h"
#include "controls/SvgControlObject.h"
#include "gestures/EventConsumer.h"
#include "hosting/BaseQMLWrapper.h"
#include "log/Logger.h"
#include "utilities/InitSettings.h"
#include "utilities/WidgetUtilities.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Corvane::Sentrel {

using Corvane::Utilities::InitSettings;
using Corvane::Utilities::WidgetUtilities;
using Gadgets::SvgControl;
using Gadgets::Gestures::CursorPositionProvider;
using Gadgets::Gestures::EventConsumer;

namespace {

// The recogniser reads the same cursor as the window.
class SharedCursor : public CursorPositionProvider
{
public:
    // Only a reference is held, so the provider passed in must outlive this object.
    explicit SharedCursor(const CursorPositionProvider& cursor)
        : m_cursor(cursor)
    {
    }
    QPoint position() const override { return m_cursor.position(); }

private:
    const CursorPositionProvider& m_cursor;
};

class SystemCursor : public CursorPositionProvider
{
public:
    QPoint position() const override { return QCursor::pos(); }
};

// Rounding as the scene rules have it: halves upwards.
int roundHalfUp(double value)
{
    // Halves go up for either sign: 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(value + 0.5));
}

} // namespace

// A null cursor provider falls back to the system pointer position.
BaseSceneWindow::BaseSceneWindow(std::unique_ptr<Scene> scene, QWidget* parent,
                                 std::unique_ptr<CursorPositionProvider> cursor)
    : QWidget(parent)
    , m_cursor(cursor ? std::move(cursor) : std::make_unique<SystemCursor>())
    , m_gestureRecognizer(std::make_unique<SharedCursor>(*m_cursor))
    , m_sceneDefinition(std::move(scene))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setWindowState(Qt::WindowNoState);
    setAttribute(Qt::WA_AcceptTouchEvents);

    // The scene and view are created with the window as parent, so Qt deletes them with the
    // window.
    m_scene = new QGraphicsScene(this);
    m_view = new SceneView(m_scene, this);
    // m_mainControl may be null, and every later use checks it.
    m_wrapper = m_sceneDefinition->root();
    m_wrapper->setTransformOriginPoint(0, 0);
    m_scene->addItem(m_wrapper);
    m_mainControl = m_wrapper->control();
    m_rootControls = std::make_unique<RootControls>(m_scene, m_mainControl);
    // The view takes two callbacks: one lists the root controls covering the main control, and the
    // other picks the topmost of them at a scene point.
    m_view->setOverlapHover(
        [this] {
            const QList<Gadgets::SvgControlObject*> controls = m_rootControls->covering(controlsOverMainControl());
            return QList<QGraphicsItem*>(controls.cbegin(), controls.cend());
        },
        [this](const QPointF& scenePos) -> QGraphicsItem* { return controlOnTopAt(scenePos); });
    m_scene->setBackgroundBrush(Qt::transparent);
    // As an event filter, the recogniser sees the scene's events before the items do.
    m_scene->installEventFilter(&m_gestureRecognizer);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // This limit, given in kilobytes (100 MB here), applies to the whole application's pixmap
    // cache, not just this window.
    QPixmapCache::setCacheLimit(102400);
    m_shaper = new SceneWindowShaper(this, m_view, [this] { return coversWholeWindow(); });
    m_maskWorker = new SceneMaskWorker(
        m_shaper, m_view, [this] { return coversWholeWindow(); },
        [this](QPoint* offset) { return createWindowImage(offset); }, this);
    m_picture = std::make_unique<GadgetPicture>(this, m_view, m_wrapper, *m_rootControls, m_solidBackground);
    m_placement = new ScreenPlacement(this);
    m_hints = std::make_unique<SceneWindowHints>(this, [this] { return coversWholeWindow(); });
    // Left unmapped by a window manager that took a hiding in late, the
    // window shown is shown anew.
    m_withdrawal = new WindowWithdrawal(this, [this] {
        // This goes through this class's setVisible, so the hide cancels any pending wait and
        // drops queued m_afterShowing actions, and the show waits for withdrawal again.
        setVisible(false);
        setVisible(true);
    });

    // The scale range is set before any scaling or area change reads it.
    updateScaleRange();
    if (Settings::s_instance->supportTransparency())
        useWholeDesktopArea(true);
    connectSignals();
}

// Members are destroyed before QWidget deletes the child scene. Without this removal, the scene
// would keep a filter pointing at the destroyed recogniser.
BaseSceneWindow::~BaseSceneWindow()
{
    // The mask worker, a child, stops its thread as it goes.
    m_scene->removeEventFilter(&m_gestureRecognizer);
}

void BaseSceneWindow::connectSignals()
{
    using Gadgets::Gestures::GestureRecognizer;
    connect(this, &BaseSceneWindow::moved, m_wrapper, &Gadgets::Utilities::BaseQMLWrapper::onPositionChanged);
    if (m_mainControl) {
        connect(m_mainControl, &Gadgets::SvgControlObject::elementClick, this, &BaseSceneWindow::onElementClick);
        connect(m_mainControl, &Gadgets::SvgControlObject::elementPress, this, &BaseSceneWindow::onElementPress);
        connect(m_mainControl, &Gadgets::SvgControlObject::elementRelease, this, &BaseSceneWindow::onElementRelease);
        connect(m_mainControl, &Gadgets::SvgControlObject::elementDrag, this, &BaseSceneWindow::onElementDrag);
    }
    GestureRecognizer* recognizer = &m_gestureRecognizer;
    connect(recognizer, &GestureRecognizer::click, this, &BaseSceneWindow::handleClick);
    connect(recognizer, &GestureRecognizer::doubleClick, this, &BaseSceneWindow::handleDoubleClick);
    // This connection is direct in every case, so the EventConsumer reference is used while the
    // recogniser's call is still on the stack.
    connect(recognizer, &GestureRecognizer::press, this, &BaseSceneWindow::handlePress, Qt::DirectConnection);
    connect(recognizer, &GestureRecognizer::pressAndHold, this, &BaseSceneWindow::handlePressAndHold);
    connect(recognizer, &GestureRecognizer::pressAndMove, this, &BaseSceneWindow::handlePressAndMove);
    connect(recognizer, &GestureRecognizer::endPressAndMove, this, &BaseSceneWindow::handleEndPressAndMove);
    connect(recognizer, &GestureRecognizer::pressMoveAndHover, this, &BaseSceneWindow::handlePressMoveAndHover);
    connect(recognizer, &GestureRecognizer::release, this, &BaseSceneWindow::handleRelease);
    connect(recognizer, &GestureRecognizer::swipe, this, &BaseSceneWindow::handleSwipe);
    connect(recognizer, &GestureRecognizer::keyPress, this, &BaseSceneWindow::handleKeyPress);
    connect(recognizer, &GestureRecognizer::keyRelease, this, &BaseSceneWindow::handleKeyRelease);
    connect(recognizer, &GestureRecognizer::mouseWheel, this, &BaseSceneWindow::handleMouseWheelEvent);
    connect(m_placement, &ScreenPlacement::screensChanged, this, &BaseSceneWindow::ensureWindowIsOnScreen);
    // Every scene change schedules a rebuild of the input mask.
    connect(m_scene, &QGraphicsScene::changed, m_maskWorker, &SceneMaskWorker::schedule);
    connect(m_maskWorker, &SceneMaskWorker::requested, this, &BaseSceneWindow::inputMaskRequested);
    connect(m_maskWorker, &SceneMaskWorker::readyToDestroy, this, &BaseSceneWindow::readyToDestroy);
    // The view draws the scene after the window drew its own ground: the
    // frame is whole only then.
    connect(m_view, &SceneView::painted, this, &BaseSceneWindow::reportFirstFrame);
}

// The report is made once. Paints that happen while m_picture is drawing its own image do not
// count.
void BaseSceneWindow::reportFirstFrame()
{
    if (m_firstFrameReported || m_picture->isDrawing())
        return;
    m_firstFrameReported = true;
    Log::Logger(Log::Logger::Trace) << metaObject()->className() << ": first frame painted";
    Q_EMIT firstFramePainted();
}

QPointF BaseSceneWindow::wrapperPos() const
{
    return m_wrapper->pos();
}

void BaseSceneWindow::setWrapperPos(const QPointF& position)
{
    const QPointF current = m_wrapper->pos();
    // A move smaller than 1e-12 on both axes is ignored and leaves the wrapper untouched.
    if (std::abs(position.x() - current.x()) <= 1e-12 && std::abs(position.y() - current.y()) <= 1e-12)
        return;
    m_wrapper->setPos(position);
}

void BaseSceneWindow::addRootControl(Gadgets::SvgControlObject* control)
{
    m_rootControls->add(control);
}

void BaseSceneWindow::removeRootControl(Gadgets::SvgControlObject* control)
{
    m_rootControls->remove(control);
}

int BaseSceneWindow::rootControlCount() const
{
    return m_rootControls->count();
}

void BaseSceneWindow::setDefaultSize(const QSize& size)
{
    // Empty or negative sizes are ignored.
    if (size.width() < 1 || size.height() < 1)
        return;
    m_sceneDefinition->setRootSize(QSizeF(size));
}

QSize BaseSceneWindow::defaultSize() const
{
    // Each side is rounded half up, so a 120.5 by 80.4 bounding rect gives 121 by 80.
    const QSizeF size = m_wrapper->boundingRect().size();
    return QSize(roundHalfUp(size.width()), roundHalfUp(size.height()));
}

void BaseSceneWindow::setDefaultScale()
{
    // Picks the percent whose scale is 1.0, truncated. With a range of 0.5 to 2 this gives 33,
    // which maps back to a scale of 0.995.
    setScale(int((1.0 - m_minScale) / (m_maxScale - m_minScale) * 100.0), false);
}

void BaseSceneWindow::updateScaleRange()
{
    m_minScale = InitSettings::MIN_SCALE;
    m_maxScale = InitSettings::MAX_SCALE;
}

double BaseSceneWindow::opacityForTransparency(int transparency)
{
    // Opacity runs linearly from 1 - min at transparency 0 to 1 - max at 100. With min 10 and max
    // 80, transparency 50 gives 0.7 × 0.5 + 0.2 = 0.55.
    const double t = std::clamp(transparency, 0, 100) / 100.0;
    const double minT = InitSettings::gadgetMinTransparency() / 100.0;
    const double maxT = InitSettings::gadgetMaxTransparency() / 100.0;
    return (1.0 - minT - (1.0 - maxT)) * (1.0 - t) + (1.0 - maxT);
}

void BaseSceneWindow::setTransparency(int transparency)
{
    setWindowOpacity(opacityForTransparency(transparency));
}

void BaseSceneWindow::setSupportsTransparency(bool supports)
{
    m_solidBackground.setSupportsTransparency(supports, size());
}

void BaseSceneWindow::updateNonTransparentBackground()
{
    m_solidBackground.update(size());
}

bool BaseSceneWindow::shouldDrawNonTransparentBackground() const
{
    return m_solidBackground.isDrawn();
}

void BaseSceneWindow::showTo()
{
    // Where the window manager would show it away from the desktop's
    // corner, the desktop-sized window goes unmanaged, and so stays put.
    if (m_wholeDesktopMode && DesktopWindowManager::movesManagedWindows(DesktopWindowManager::name()))
        setWindowFlag(Qt::X11BypassWindowManagerHint);
    showNormal();
}

void BaseSceneWindow::showAsLaunched()
{
    // The launch mark is set before showing, so the showing it affects is this one.
    m_hints->markAsLaunched();
    showTo();
}

// A showing that waits for the window manager leaves the keyboard where the
// user or the program gave it meanwhile (a click on a favourite).
void BaseSceneWindow::bringToFront()
{
    const quint64 choices = KeyboardChoice::count();
    showTo();
    // whenShown runs the action at once if the window is visible, queues it while a showing waits,
    // and drops it otherwise.
    whenShown([this, choices] {
        if (KeyboardChoice::count() == choices || KeyboardChoice::last() == this)
            takeKeyboard();
    });
}

// Asked of a window the window manager has yet to map (it holds the map
// while it stalls), the activation waits for the map, and is dropped if the
// user gives another of the program's windows the keyboard meanwhile:
// carried out late, it would take the keyboard from that window.
void BaseSceneWindow::takeKeyboard()
{
    // The count is taken after noting this window, so the deferred activation can tell whether any
    // other keyboard choice came after it.
    KeyboardChoice::note(this);
    const quint64 choice = KeyboardChoice::count();
    raise();
    // The window is activated immediately only when it is already exposed; otherwise the hints
    // object activates it later while the predicate holds.
    if (windowHandle() && windowHandle()->isExposed())
        activateWindow();
    m_hints->activate([choice] { return KeyboardChoice::count() == choice; });
}

bool BaseSceneWindow::isGadgetCovered() const
{
    return m_hints->isCovered(customRect());
}

bool BaseSceneWindow::isTranslucencyAvailable() const
{
    return m_shaper->desktopBlends();
}

// A window manager still taking the hidden window apart when it is mapped
// again drops the states and marks written for the new showing, or loses
// the window altogether (mutter on a busy machine): every showing of a
// hidden window waits until it is withdrawn, at once in the usual case.
void BaseSceneWindow::setVisible(bool visible)
{
    if (!visible) {
        // Hiding cancels a showing that is still waiting, together with its queued actions.
        m_withdrawal->cancel();
        m_afterShowing.clear();
        hideNow();
    } else if (isVisible()) {
        // A window that is already visible is shown again at once, with no wait.
        showNow();
    } else {
        // A window made anew has no window manager to wait for.
        m_hints->remakeForNewFlags();
        m_withdrawal->whenWithdrawn([this] { showNow(); });
    }
}

void BaseSceneWindow::showNow()
{
    // Map preparation and the mapped report bracket QWidget::setVisible only when the window was
    // hidden.
    const bool mapping = !isVisible();
    if (mapping)
        m_hints->prepareToMap();
    m_shaper->prepareToShow();
    QWidget::setVisible(true);
    if (mapping)
        m_withdrawal->mapped();
    m_shaper->shown();
    // The list is emptied before the actions run, so each runs once. An action that calls
    // whenShown now runs at once, because the window is visible.
    for (const std::function<void()>& action : std::exchange(m_afterShowing, {}))
        action();
}

bool BaseSceneWindow::isShownOrShowing() const
{
    return isVisible() || m_withdrawal->isWaiting();
}

void BaseSceneWindow::whenShown(const std::function<void()>& action)
{
    // When the window is neither visible nor waiting to show, the action is dropped.
    if (isVisible())
        action();
    else if (m_withdrawal->isWaiting())
        m_afterShowing.append(action);
}

// Hidden under the pointer, the window hears of no leave: its scene is told,
// so that nothing shows hovered (the floating buttons, a lit segment) when
// the window shows again with the pointer elsewhere.
void BaseSceneWindow::hideNow()
{
    if (isVisible()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_view->viewport(), &leave);
    }
    QWidget::setVisible(false);
}

void BaseSceneWindow::useWholeDesktopArea(bool available)
{
    setArea(WidgetUtilities::desktopGeometry(available));
    m_wholeDesktopMode = true;
}

void BaseSceneWindow::setArea(const QRectF& area)
{
    // Both sides are one pixel less than the area, rounded: an area 1920 wide gives 1919. The view
    // and scene then follow the size the widget actually took.
    const int width = roundHalfUp(area.width() - 1);
    const int height = roundHalfUp(area.height() - 1);
    setMinimumSize(width, height);
    setGeometry(roundHalfUp(area.x()), roundHalfUp(area.y()), width, height);
    m_view->setGeometry(0, 0, this->width(), this->height());
    m_scene->setSceneRect(0, 0, this->width(), this->height());
}

QPointF BaseSceneWindow::mapSceneToGlobal(const QPointF& point) const
{
    return QPointF(m_view->mapToGlobal(m_view->mapFromScene(point)));
}

QRectF BaseSceneWindow::mapSceneToGlobal(const QRectF& rect) const
{
    // The rect is rebuilt from the two mapped corners.
    return QRectF(mapSceneToGlobal(rect.topLeft()), mapSceneToGlobal(rect.bottomRight()));
}

QPointF BaseSceneWindow::mapGlobalToScene(const QPoint& point) const
{
    return m_view->mapToScene(m_view->mapFromGlobal(point));
}

QPoint BaseSceneWindow::customPosition() const
{
    return mapSceneToGlobal(m_wrapper->scenePos()).toPoint();
}

QRect BaseSceneWindow::customRect() const
{
    const QRectF global = mapSceneToGlobal(m_wrapper->mapRectToScene(m_wrapper->boundingRect()));
    return QRect(roundHalfUp(global.x()), roundHalfUp(global.y()), roundHalfUp(global.width()),
                 roundHalfUp(global.height()));
}

void BaseSceneWindow::moveTo(const QPoint& position)
{
    // The shaper is given the old rect and the rect expected after the move before the wrapper
    // moves.
    const QRect before = customRect();
    const QPointF target = mapGlobalToScene(position);
    widenShape(before, before.translated((target - m_wrapper->scenePos()).toPoint()));
    m_wrapper->setPos(target);
    const QRect rect = customRect();
    // The centre uses integer halves of inclusive edges: left 100 and width 50 give right 149 and
    // centre x 124.
    Q_EMIT moved(QPointF((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
}

void BaseSceneWindow::moveTo()
{
    // Re-applies the current position through moveTo, which widens the shape and emits moved.
    moveTo(customPosition());
}

QPointF BaseSceneWindow::hotSpotInWrapper() const
{
    // Without a main control, hotSpot() is already taken to be in wrapper coordinates.
    if (!m_mainControl)
        return hotSpot();
    return m_wrapper->mapFromItem(m_mainControl, hotSpot());
}

void BaseSceneWindow::moveOnScreen(const QPoint& position)
{
    // This is the hot spot's offset from the wrapper origin, turned into a global offset for the
    // placement to use.
    const QPointF hotSpotInScene = m_wrapper->mapToScene(hotSpotInWrapper()) - m_wrapper->scenePos();
    const QPoint offset = (mapSceneToGlobal(hotSpotInScene) - mapSceneToGlobal(QPointF(0, 0))).toPoint();
    moveTo(m_placement->placed(position, offset));
}

void BaseSceneWindow::ensureWindowIsOnScreen()
{
    // The hot spot is approximated as the wrapper position plus the hot spot times the current
    // scale. A move made to rescue the window keeps the place where the window belongs.
    const QPoint hotSpotGlobal =
        mapSceneToGlobal(m_wrapper->scenePos() + hotSpotInWrapper() * m_currentScale).toPoint();
    if (const std::optional<QPoint> target = m_placement->rescued(hotSpotGlobal))
        keepBelongingPositionWhile([&] { moveTo(*target); });
}

QPointF BaseSceneWindow::shownPosition() const
{
    return mapSceneToGlobal(m_wrapper->scenePos());
}

QPointF BaseSceneWindow::belongingPosition() const
{
    // With no remembered place, the window belongs where it is shown.
    return m_belonging.value_or(shownPosition());
}

void BaseSceneWindow::belongAt(const QPointF& place)
{
    m_belonging = place;
}

void BaseSceneWindow::keepBelongingPositionWhile(const std::function<void()>& move)
{
    // The place is fixed before the move, so a programmatic move does not change where the window
    // belongs.
    m_belonging = belongingPosition();
    move();
}

void BaseSceneWindow::moveAsTheUser(const QPoint& position)
{
    moveOnScreen(position);
    belongWhereShown();
}

QPoint BaseSceneWindow::globalHotSpot() const
{
    return mapSceneToGlobal(m_wrapper->mapToScene(hotSpotInWrapper())).toPoint();
}

bool BaseSceneWindow::isTransparent(const QPoint& point) const
{
    return m_picture->isTransparentAt(point, m_wholeDesktopMode);
}

void BaseSceneWindow::setScale(int percent, bool force)
{
    // In resize mode, steps under 3 percent are skipped unless forced: 40 to 42 is ignored, while
    // 40 to 43 is applied.
    if (m_resizeMode && !force && std::abs(percent - m_scalePercent) < 3)
        return;
    const QRect before = customRect();
    m_scalePercent = percent;
    // The percent maps linearly onto the scale range: with 0.5 to 2, 50 percent gives 1.25.
    const double scale = m_minScale + (m_maxScale - m_minScale) * percent / 100.0;
    m_view->setMinimumSize(size());
    m_view->setMaximumSize(size());
    // Without transparency and outside resize mode, the view is cut to the scaled default size.
    if (!m_resizeMode && !Settings::s_instance->supportTransparency()) {
        const QSize defaults = defaultSize();
        m_view->setGeometry(0, 0, roundHalfUp(defaults.width() * scale), roundHalfUp(defaults.height() * scale));
    }
    const double previous = m_wrapper->scale();
    const QPointF shownBefore = shownPosition();
    // The scale origin is the wrapper's 0,0, so the position shifts by the hot spot times the
    // change in scale to keep the hot spot still. A hot spot at 100,50 scaled from 1 to 1.5 moves
    // the wrapper by -50,-25.
    m_wrapper->setPos(m_wrapper->pos() - hotSpotInWrapper() * (scale - previous));
    // The remembered place shifts by the same amount as the shown position, so the two keep their
    // offset.
    if (m_belonging)
        *m_belonging += shownPosition() - shownBefore;
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_wrapper->setScale(scale);
    setControlsCustomScale(scale);
    m_currentScale = scale;
    widenShape(before, customRect());
}

void BaseSceneWindow::setIsInResizeMode(bool on)
{
    const bool leaving = m_resizeMode && !on;
    m_resizeMode = on;
    // Without transparency, the view is hidden while the window repaints its background and the
    // scale is forcibly reapplied for the new mode.
    if (!Settings::s_instance->supportTransparency()) {
        m_view->hide();
        repaint();
        setScale(m_scalePercent, true);
        m_view->show();
    }
    // resized is emitted only on leaving resize mode, after the rescale.
    if (leaving)
        Q_EMIT resized();
}

void BaseSceneWindow::setControlsCustomScale(qreal scale)
{
    if (m_mainControl)
        m_mainControl->setCustomScale(scale);
}

QPoint BaseSceneWindow::cursorPosition() const
{
    return m_cursor->position();
}

void BaseSceneWindow::handleResizing(QGraphicsSceneMouseEvent*)
{
    if (!m_resizeMode)
        setIsInResizeMode(true);
    // The drag yields no percent when the pointer gives no new scale, and the scale is then left
    // as it is.
    if (const std::optional<int> percent = m_drag.scalePercent(cursorPosition(), m_minScale, m_maxScale))
        setScale(*percent, false);
}

void BaseSceneWindow::handleMoving()
{
    moveAsTheUser(m_drag.position(cursorPosition()));
    // m_scene->update() repaints after the move.
    m_movedSincePress = true;
    m_scene->update();
}

void BaseSceneWindow::prepareEvent(QGraphicsSceneMouseEvent& event, const QPoint& globalPosition) const
{
    // Events start unaccepted, and every event is made as a left-button event. The scene position
    // comes from the view's exact pointer through the inverse viewport transform.
    event.setAccepted(false);
    event.setScreenPos(globalPosition);
    const QPointF exact = m_view->exactPointer(globalPosition);
    event.setScenePos(m_view->viewportTransform().inverted().map(m_view->viewport()->mapFromGlobal(exact)));
    event.setButton(Qt::LeftButton);
}

void BaseSceneWindow::handlePress(EventConsumer& consumer)
{
    KeyboardChoice::note(this);
    m_movedSincePress = false;
    // The drag reference records the press point, the hot spot, the wrapper's global position and
    // the scale, which handleMoving and handleResizing measure from.
    m_drag.start(m_gestureRecognizer.pressPosition(), globalHotSpot(), mapSceneToGlobal(m_wrapper->scenePos()),
                 m_currentScale);
    if (!isActiveWindow())
        activateWindow();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.pressPosition());
    forwardMousePress(&event, consumer);
}

void BaseSceneWindow::handleClick(void* pressConsumer, const QPoint&)
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.pressPosition());
    if (pressConsumer) {
        // The click is dropped when the pressing control is an SvgButton whose hit area misses the
        // press position.
        auto* button = dynamic_cast<Gadgets::SvgButton*>(static_cast<SvgControl*>(pressConsumer));
        if (button && !button->hitTest(event.scenePos()))
            return;
    }
    forwardMouseClick(&event);
}

void BaseSceneWindow::handleDoubleClick(const QPoint& position)
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, position);
    forwardMouseDoubleClick(&event);
}

void BaseSceneWindow::handlePressAndHold()
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.pressPosition());
    forwardMousePressAndHold(&event);
}

void BaseSceneWindow::handlePressAndMove(void* pressConsumer)
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.currentPosition());
    // Controls receive the press point in scene coordinates alongside an event at the current
    // pointer position.
    forwardMousePressAndMove(mapGlobalToScene(m_gestureRecognizer.pressPosition()), &event, pressConsumer);
}

void BaseSceneWindow::handlePressMoveAndHover()
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.currentPosition());
    if (m_mainControl)
        m_mainControl->handleMousePressMoveAndHover(&event);
}

void BaseSceneWindow::handleEndPressAndMove()
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.lastPosition());
    forwardMouseEndPressAndMove(&event);
}

void BaseSceneWindow::handleRelease(void* pressConsumer)
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.pressPosition());
    // Resize mode ends before the release is forwarded, so resized is emitted before the controls
    // see the release.
    event.setLastScenePos(mapGlobalToScene(m_gestureRecognizer.lastPosition()));
    if (m_resizeMode)
        setIsInResizeMode(false);
    forwardMouseRelease(&event, pressConsumer);
}

void BaseSceneWindow::handleSwipe(qreal angle, qreal speed)
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepareEvent(event, m_gestureRecognizer.lastPosition());
    // The event holds the last position and its last positions hold the current one; the swipe
    // origin is the press point in the scene.
    event.setLastScreenPos(m_gestureRecognizer.currentPosition());
    event.setLastScenePos(mapGlobalToScene(m_gestureRecognizer.currentPosition()));
    if (m_mainControl)
        m_mainControl->handleSwipe(angle, speed, mapGlobalToScene(m_gestureRecognizer.pressPosition()).toPoint(),
                                   &event);
}

void BaseSceneWindow::handleKeyPress(QKeyEvent* event)
{
    forwardKeyPress(event);
}

void BaseSceneWindow::handleKeyRelease(QKeyEvent* event)
{
    if (m_mainControl)
        m_mainControl->handleKeyRelease(event);
}

void BaseSceneWindow::handleMouseWheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (m_mainControl)
        m_mainControl->handleMouseWheel(event);
}

void BaseSceneWindow::forwardMousePress(QGraphicsSceneMouseEvent* event, EventConsumer& consumer)
{
    deliverGesture(event, [&](Gadgets::SvgControlObject* c) { c->handleMousePress(event, consumer); });
}

// A gesture where a control is drawn over the main control is that
// control's alone; elsewhere the root controls are offered it in turn.
void BaseSceneWindow::deliverGesture(QGraphicsSceneMouseEvent* event,
                                     const std::function<void(Gadgets::SvgControlObject*)>& handle)
{
    if (Gadgets::SvgControlObject* top = controlOnTopAt(event->scenePos()))
        handle(top);
    else
        m_rootControls->deliver(event, handle);
}

Gadgets::SvgControlObject* BaseSceneWindow::controlOnTopAt(const QPointF& scenePos) const
{
    return m_rootControls->coveringAt(scenePos, controlsOverMainControl());
}

// Release, press-and-move, end of move and key press always go to the root controls, never to the
// control drawn on top through deliverGesture.
void BaseSceneWindow::forwardMouseRelease(QGraphicsSceneMouseEvent* event, void* pressConsumer)
{
    m_rootControls->deliver(event, [&](Gadgets::SvgControlObject* c) { c->handleMouseRelease(event, pressConsumer); });
}

void BaseSceneWindow::forwardMouseClick(QGraphicsSceneMouseEvent* event)
{
    deliverGesture(event, [&](Gadgets::SvgControlObject* c) { c->handleMouseClick(event); });
}

void BaseSceneWindow::forwardMouseDoubleClick(QGraphicsSceneMouseEvent* event)
{
    deliverGesture(event, [&](Gadgets::SvgControlObject* c) { c->handleMouseDoubleClick(event); });
}

void BaseSceneWindow::forwardMousePressAndHold(QGraphicsSceneMouseEvent* event)
{
    deliverGesture(event, [&](Gadgets::SvgControlObject* c) { c->handleMousePressAndHold(event); });
}

void BaseSceneWindow::forwardMousePressAndMove(const QPointF& pressScenePos, QGraphicsSceneMouseEvent* event,
                                               void* pressConsumer)
{
    m_rootControls->deliver(event, [&](Gadgets::SvgControlObject* c) {
        c->handleMousePressAndMove(pressScenePos, event, pressConsumer);
    });
}

void BaseSceneWindow::forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent* event)
{
    m_rootControls->deliver(event, [&](Gadgets::SvgControlObject* c) { c->handleEndPressAndMove(event); });
}

void BaseSceneWindow::forwardKeyPress(QKeyEvent* event)
{
    m_rootControls->deliver(event, [&](Gadgets::SvgControlObject* c) { c->handleKeyPress(event); });
}

void BaseSceneWindow::onElementClick(Gadgets::SvgElement*)
{
}

void BaseSceneWindow::onElementPress(Gadgets::SvgElement*)
{
}

void BaseSceneWindow::onElementRelease(Gadgets::SvgElement*)
{
}

void BaseSceneWindow::onElementDrag(Gadgets::SvgElement*, QGraphicsSceneMouseEvent*)
{
}

void BaseSceneWindow::paintEvent(QPaintEvent* event)
{
    // The solid background is painted under whatever the base class and the view draw.
    if (shouldDrawNonTransparentBackground()) {
        QPainter painter(this);
        m_solidBackground.paint(painter);
    }
    QWidget::paintEvent(event);
    // Every paint sets the mask worker running.
    m_maskWorker->setRunning(true);
}

void BaseSceneWindow::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing();
    QWidget::closeEvent(event);
}

void BaseSceneWindow::changeEvent(QEvent* event)
{
    // The main control learns of activation changes before the base class handles the event.
    if (event->type() == QEvent::ActivationChange && m_mainControl)
        m_mainControl->activatedChanged(isActiveWindow());
    QWidget::changeEvent(event);
}

// --- Click-through shape -------------------------------------------------

QRegion BaseSceneWindow::inputMask() const
{
    return m_shaper->region();
}

WId BaseSceneWindow::inputMaskWindow() const
{
    return m_shaper->appliedTo();
}

QImage BaseSceneWindow::createWindowImage(QPoint* offset) const
{
    return m_picture->draw(offset, m_wholeDesktopMode);
}

bool BaseSceneWindow::isInputMaskRunning() const
{
    return m_maskWorker->isRunning();
}

void BaseSceneWindow::startInputMaskUpdate(bool start)
{
    m_maskWorker->setRunning(start);
}

void BaseSceneWindow::setFirstInputMask()
{
    m_shaper->applyGadgetRect();
}

void BaseSceneWindow::widenShape(const QRect& oldRect, const QRect& newRect)
{
    // The mask is rescheduled only when the shaper reports that the shape actually grew.
    if (m_shaper->widen(oldRect, newRect))
        m_maskWorker->schedule();
}

void BaseSceneWindow::prepareToDestroy()
{
    m_maskWorker->prepareToDestroy();
}

void BaseSceneWindow::destroyLater()
{
    // Once reported ready (at quit) no second report comes: the window goes
    // at once, its destructor stopping a worker that a late paint restarted.
    if (m_maskWorker->holdsWindow()) {
        // Deletion waits for the worker's readyToDestroy report before the window goes.
        connect(this, &BaseSceneWindow::readyToDestroy, this, &QObject::deleteLater);
        m_maskWorker->setRunning(false);
    } else {
        deleteLater();
    }
}

} // namespace Corvane::Sentrel
