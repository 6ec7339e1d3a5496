#pragma once

#include "gestures/CursorPositionProvider.h"
#include "gestures/GestureRecognizer.h"
#include "scenes/Scene.h"
#include "windows/GadgetDrag.h"
#include "windows/SceneView.h"
#include "windows/SolidBackground.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QGraphicsView;

namespace Corvane::Gadgets {
class SvgControlObject;
class SvgElement;
namespace Gestures {
class EventConsumer;
}
namespace Utilities {
class BaseQMLWrapper;
}
} // namespace Corvane::Gadgets

namespace Corvane::Sentrel {

class GadgetPicture;
class RootControls;
class SceneMaskWorker;
class SceneWindowHints;
class WindowWithdrawal;
class SceneWindowShaper;
class ScreenPlacement;

// Base of the program's top-level windows: a frameless translucent window
// holding a graphics view of one scene, whose root wrapper hosts the main
// control. The window turns the scene's raw input into gestures, forwards
// them to the main control and to further root controls (RootControls),
// moves and resizes the gadget as the user drags it (GadgetDrag), keeps its
// hot spot on screen (ScreenPlacement) and applies the transparency
// (SolidBackground where there is none).
//
// In whole-desktop mode (whenever the desktop shows translucent windows) the
// window covers the desktop, one pixel short each way, and the gadget moves
// inside it. A worker thread turns the window image into the click-through
// shape: after the scene changes, the GUI thread renders the gadget's
// rectangle and hands it over; the region of visible pixels comes back and
// is applied (SceneMaskWorker, GadgetPicture, SceneWindowShaper).
class BaseSceneWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int scalePercent READ scalePercent WRITE setScalePercent)
    Q_PROPERTY(QPointF wrapperPos READ wrapperPos WRITE setWrapperPos)

public:
    // cursor: where the pointer is, globally; the system cursor by default.
    explicit BaseSceneWindow(std::unique_ptr<Scene> scene, QWidget* parent = nullptr,
                             std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> cursor = {});
    ~BaseSceneWindow() override;

    Scene* sceneDefinition() const { return m_sceneDefinition.get(); }
    Gadgets::Utilities::BaseQMLWrapper* wrapper() const { return m_wrapper; }
    Gadgets::SvgControlObject* mainControl() const { return m_mainControl; }
    QGraphicsView* view() const { return m_view; }
    QGraphicsScene* graphicsScene() const { return m_scene; }
    Gadgets::Gestures::GestureRecognizer& gestureRecognizer() { return m_gestureRecognizer; }

    QPointF wrapperPos() const;
    void setWrapperPos(const QPointF& position);
    int scalePercent() const { return m_scalePercent; }
    // The raw scale, as animations drive it (full-screen mode included).
    void setScalePercent(int percent) { BaseSceneWindow::setScale(percent, false); }
    double currentScale() const { return m_currentScale; }
    double minScale() const { return m_minScale; }
    double maxScale() const { return m_maxScale; }
    void setMinScale(double scale) { m_minScale = scale; }
    void setMaxScale(double scale) { m_maxScale = scale; }
    bool isInResizeMode() const { return m_resizeMode; }
    void setIsInResizeMode(bool on);

    void addRootControl(Gadgets::SvgControlObject* control);
    void removeRootControl(Gadgets::SvgControlObject* control);
    int rootControlCount() const;

    void setDefaultSize(const QSize& size);
    QSize defaultSize() const;
    void setDefaultScale();

    bool supportsTransparency() const { return m_solidBackground.supportsTransparency(); }
    void setSupportsTransparency(bool supports);
    void updateNonTransparentBackground();
    bool shouldDrawNonTransparentBackground() const;

    void showTo();
    // Shows the window as the one the program's launch brings up: where the
    // window manager gives a program just started the keyboard, it takes it.
    void showAsLaunched();
    // Shows, raises and activates the window, also when the user's last
    // action went to another program (a later start of this one).
    void bringToFront();
    // Raises and activates the shown window, as a pager asks for it too.
    void takeKeyboard();
    // Whether a window of another program lies over part of the gadget.
    bool isGadgetCovered() const;
    // Shown again after it was hidden, the window maps only once the window
    // manager has let go of the hidden one (see WindowWithdrawal): until
    // then isVisible() is false, and hiding drops the showing.
    void setVisible(bool visible) override;
    // Runs action once the window shows: at once when it is shown, after
    // the showing that waits, not at all when it is hidden meanwhile.
    void whenShown(const std::function<void()>& action);
    // Shown, or to be shown once the window manager lets go of it.
    bool isShownOrShowing() const;
    // Whether the desktop shows translucent windows (a compositing manager
    // runs on X11): else the window draws nothing partly transparent and
    // its opacity has no effect.
    bool isTranslucencyAvailable() const;
    void useWholeDesktopArea(bool available);
    void setArea(const QRectF& area);

    QPointF mapSceneToGlobal(const QPointF& point) const;
    QRectF mapSceneToGlobal(const QRectF& rect) const;
    QPointF mapGlobalToScene(const QPoint& point) const;
    QPoint customPosition() const;
    QRect customRect() const;
    void moveTo(const QPoint& position);
    void moveTo();
    void moveOnScreen(const QPoint& position);
    QPoint globalHotSpot() const;

    // Where the window belongs: the global top-left of the gadget as the
    // user put it, or as it was stored. Nothing but the user's moves and
    // the placing at a stored place changes it: where the window shows
    // meanwhile (kept within a screen that changed or is smaller, moved by
    // the window manager, in full screen) does not. A change of scale
    // moves it with the gadget's top-left, the hot spot staying. Never
    // placed, the window belongs where it shows.
    QPointF belongingPosition() const;
    // Runs a move that only keeps the window within the screens.
    void keepBelongingPositionWhile(const std::function<void()>& move);
    // The window belongs at place (a global top-left), wherever it shows.
    void belongAt(const QPointF& place);
    // The window belongs where it shows now.
    void belongWhereShown() { m_belonging = shownPosition(); }
    // Moves the gadget as the user's drag does: its hot spot kept on a
    // screen, and it belongs where it shows then.
    void moveAsTheUser(const QPoint& position);
    // Whether the user has moved the window since the last press.
    bool isMovedSincePress() const { return m_movedSincePress; }
    bool isTransparent(const QPoint& point) const;

    // The click-through shape last applied, in the window's device pixels,
    // and the window system window it was applied to.
    QRegion inputMask() const;
    WId inputMaskWindow() const;
    // Renders the gadget's rectangle in the screen's device pixels, as the
    // view draws them; offset receives where it lies among the window's
    // device pixels.
    QImage createWindowImage(QPoint* offset) const;
    bool isInputMaskRunning() const;
    void startInputMaskUpdate(bool start);
    // Stops the worker; readyToDestroy follows once it is gone, or at once
    // (queued) when it never ran. Reported once.
    void prepareToDestroy();
    // Deletes the window once its worker is gone (at once when there is
    // none, or when the window already reported that it may go).
    void destroyLater();

    // Follow the user's drag of the gadget's move and resize elements.
    virtual void handleResizing(QGraphicsSceneMouseEvent* event);
    virtual void handleMoving();

    // The hot spot in the main control's coordinates.
    virtual QPointF hotSpot() const = 0;

    // The window opacity that a transparency of 0..100 gives.
    static double opacityForTransparency(int transparency);

Q_SIGNALS:
    // Once, when the window and its scene have been painted for the first
    // time.
    void firstFramePainted();
    void readyToDestroy();
    void closing();
    void moved(const QPointF& center);
    void resized();
    void inputMaskRequested(const QImage& image, const QPoint& offset, quint64 serial);

public Q_SLOTS:
    virtual void setTransparency(int transparency);
    virtual void setScale(int percent, bool force);
    virtual void onElementClick(Corvane::Gadgets::SvgElement* element);
    virtual void onElementPress(Corvane::Gadgets::SvgElement* element);
    virtual void onElementRelease(Corvane::Gadgets::SvgElement* element);
    virtual void onElementDrag(Corvane::Gadgets::SvgElement* element, QGraphicsSceneMouseEvent* event);
    virtual void handleClick(void* pressConsumer, const QPoint& position);
    virtual void handleDoubleClick(const QPoint& position);
    virtual void handlePress(Corvane::Gadgets::Gestures::EventConsumer& consumer);
    virtual void handlePressAndHold();
    virtual void handlePressAndMove(void* pressConsumer);
    virtual void handlePressMoveAndHover();
    virtual void handleEndPressAndMove();
    virtual void handleRelease(void* pressConsumer);
    virtual void handleSwipe(qreal angle, qreal speed);
    virtual void handleKeyPress(QKeyEvent* event);
    virtual void handleKeyRelease(QKeyEvent* event);
    virtual void handleMouseWheelEvent(QGraphicsSceneWheelEvent* event);
    virtual void themeChanged() = 0;
    virtual void setControlsCustomScale(qreal scale);
    void ensureWindowIsOnScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Sets the shape to the gadget's rectangle (all of the window when it
    // covers it), as before the window is shown.
    void setFirstInputMask();
    // Whether the window is opaque all over, so that all of it takes input.
    virtual bool coversWholeWindow() const { return false; }
    virtual void updateScaleRange();
    virtual void forwardMousePress(QGraphicsSceneMouseEvent* event, Gadgets::Gestures::EventConsumer& consumer);
    virtual void forwardMouseRelease(QGraphicsSceneMouseEvent* event, void* pressConsumer);
    virtual void forwardMouseClick(QGraphicsSceneMouseEvent* event);
    virtual void forwardMouseDoubleClick(QGraphicsSceneMouseEvent* event);
    virtual void forwardMousePressAndHold(QGraphicsSceneMouseEvent* event);
    virtual void forwardMousePressAndMove(const QPointF& pressScenePos, QGraphicsSceneMouseEvent* event,
                                          void* pressConsumer);
    virtual void forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent* event);
    virtual void forwardKeyPress(QKeyEvent* event);

    // Controls beside the further root controls that are drawn over the
    // main control and take the gestures made on them there.
    virtual QList<Gadgets::SvgControlObject*> controlsOverMainControl() const { return {}; }
    // The control drawn over the main control at the scene point, which
    // alone takes a press, click, double click or hold there; else null.
    Gadgets::SvgControlObject* controlOnTopAt(const QPointF& scenePos) const;
    void deliverGesture(QGraphicsSceneMouseEvent* event,
                        const std::function<void(Gadgets::SvgControlObject*)>& handle);
    // A synthetic event at a global position, its scene position mapped
    // from where the pointer exactly is (SceneView::exactPointer).
    void prepareEvent(QGraphicsSceneMouseEvent& event, const QPoint& globalPosition) const;
    QPoint cursorPosition() const;
    bool isWholeDesktopMode() const { return m_wholeDesktopMode; }
    // Runs what must wait until the window manager has withdrawn the hidden
    // window (placing it anew, showing it).
    WindowWithdrawal& withdrawal() const { return *m_withdrawal; }

private:
    void showNow();
    void hideNow();
    void connectSignals();
    void widenShape(const QRect& oldRect, const QRect& newRect);
    void reportFirstFrame();
    QPointF hotSpotInWrapper() const;
    // The gadget's global top-left as it shows.
    QPointF shownPosition() const;

    std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> m_cursor;
    GadgetDrag m_drag;
    int m_scalePercent = 100;
    SolidBackground m_solidBackground;
    QGraphicsScene* m_scene = nullptr;
    SceneView* m_view = nullptr;
    double m_minScale = 0.5;
    double m_maxScale = 1.5;
    Gadgets::SvgControlObject* m_mainControl = nullptr;
    Gadgets::Gestures::GestureRecognizer m_gestureRecognizer;
    Gadgets::Utilities::BaseQMLWrapper* m_wrapper = nullptr;
    std::unique_ptr<RootControls> m_rootControls;
    bool m_resizeMode = false;
    double m_currentScale = 1.0;
    bool m_wholeDesktopMode = false;
    bool m_firstFrameReported = false;
    SceneWindowShaper* m_shaper = nullptr;
    SceneMaskWorker* m_maskWorker = nullptr;
    std::unique_ptr<GadgetPicture> m_picture;
    ScreenPlacement* m_placement = nullptr;
    std::unique_ptr<SceneWindowHints> m_hints;
    WindowWithdrawal* m_withdrawal = nullptr;
    QList<std::function<void()>> m_afterShowing;
    // Where the window belongs, once placed.
    std::optional<QPointF> m_belonging;
    bool m_movedSincePress = false;
    std::unique_ptr<Scene> m_sceneDefinition;
};

} // namespace Corvane::Sentrel
