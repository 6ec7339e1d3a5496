#pragma once

#include "desktop/ShowingReconciler.h"
#include "windows/BaseSceneWindow.h"
#include "windows/NavigationWindowController.h"

#include "devices/ConfigPage.h"
#include "utilities/Localization/LocaleData.h"

#include <QList>

#include <memory>

class QScreen;

namespace Corvane::Devices {
class GuiProperties;
}
namespace Corvane::Gadgets {
class NavigationContainer;
class NavigationControl;
} // namespace Corvane::Gadgets

namespace Corvane::Sentrel {

class CarouselResize;
class FavoritesStacking;
class FullScreenLayout;
class KeyboardStaysOnGadget;
class LaterStartRequest;
class MainScene;

namespace Controllers {
class CarouselController;
} // namespace Controllers

// The program's main window: the navigation gadget with its carousel. Adds
// to its base a full-screen mode, the carousel in the input chain, a scale
// range derived from the themed gadget, language switching and the
// hand-over of a later start of the program. It owns its carousel's
// controller and the navigation controller it is given.
class NavigationWindow : public BaseSceneWindow
{
    Q_OBJECT

public:
    static QList<Utilities::Localization::LocaleData> s_locales;
    static const QString FULLSCREEN_BACKGROUND_FILE;

    explicit NavigationWindow(QWidget* parent = nullptr,
                              std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> cursor = {});
    ~NavigationWindow() override;

    MainScene* mainScene() const;
    Gadgets::NavigationContainer* navigationContainer() const { return m_navigationContainer; }
    Gadgets::NavigationControl* navigationControl() const;
    Controllers::CarouselController* carouselController() const { return m_carouselController; }
    NavigationWindowController* navigationWindowController() const { return m_navigationController.get(); }
    // Takes the navigation controller, made for this window.
    void setNavigationWindowController(std::unique_ptr<NavigationWindowController> controller);
    // The program's scene windows other than mainWindow: its favourites.
    static QList<BaseSceneWindow*> favoriteWindows(const QWidget* mainWindow);

    QPointF hotSpot() const override;
    void handleResizing(QGraphicsSceneMouseEvent* event) override;
    void handleMoving() override;

    bool isInFullScreenMode() const;
    void setIsInFullScreenMode(bool on);
    void setFullScreenScaleAndOffset();
    QRectF getFullScreenBoundingRect(bool withCarousel) const;
    double getFullScreenScale(bool withCarousel) const;
    QPointF getFullScreenOffset(bool withCarousel) const;
    void setFullScreenBackground();

    void updateTranslators(const QString& language);
    void retranslateUi();
    void switchLayoutDirection(const QString& language);
    QPoint positionInCurrentScreenCenter(const QRect& rect, bool available) const;
    // Applies the user's stored size, transparency and place (each clamped
    // to its range; a place off every screen is brought back on one).
    void applyStoredSettings();
    // Moves the gadget to a stored place: the centre of the primary screen
    // when none was stored, else the place brought on screen.
    void placeOnScreen(const QPoint& stored);
    // What the gadget shows, the labels hanging below it included, in global
    // coordinates.
    QRect gadgetWithLabelsRect() const;
    // Moves the gadget with its labels inside the available area of the
    // screen nearest to its hot spot (top-left first when it is larger).
    void keepInsideAvailableArea();
    // Where the gadget belongs (see belongingPosition), rounded half away
    // from zero; in full-screen mode where it belonged before entering it.
    QPoint userPosition() const;

public Q_SLOTS:
    void setTransparency(int transparency) override;
    void setScale(int percent, bool force) override;
    void onElementClick(Corvane::Gadgets::SvgElement* element) override;
    void onElementDrag(Corvane::Gadgets::SvgElement* element, QGraphicsSceneMouseEvent* event) override;
    void handleRelease(void* pressConsumer) override;
    void handleMouseWheelEvent(QGraphicsSceneWheelEvent* event) override;
    void themeChanged() override;
    void setControlsCustomScale(qreal scale) override;
    // A later start's arguments: the project they name is read in a worker
    // thread, then switched to, and the window comes to the front; at once
    // when they name none.
    void onAppStartRequest(const QStringList& arguments);
    LaterStartRequest* laterStarts() const { return m_laterStarts; }
    FavoritesStacking* favoritesStacking() const { return m_favoritesStacking; }
    // Shows the gadget as the program's start shows it, after the stored
    // favourites: the keyboard stays on it.
    void showAsLaunched();
    // Brings the gadget to the front with the keyboard (a later start, the
    // tray), the favourites above it: a favourite the window manager
    // focuses meanwhile hands the keyboard to the gadget.
    void bringToFrontAboveFavorites();
    // Each showing and hiding asked is followed until the window shows as
    // asked (see ShowingReconciler).
    void setVisible(bool visible) override;
    void onCarouselControlResizeRequest(qreal factor, Corvane::Devices::ConfigPage::PageType pageType);
    // Applies changed user settings through the navigation controller.
    void settingsChanged(const Corvane::Devices::GuiProperties& previous);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool coversWholeWindow() const override;
    void updateScaleRange() override;
    void forwardMousePress(QGraphicsSceneMouseEvent* event, Gadgets::Gestures::EventConsumer& consumer) override;
    void forwardMouseRelease(QGraphicsSceneMouseEvent* event, void* pressConsumer) override;
    void forwardMouseClick(QGraphicsSceneMouseEvent* event) override;
    void forwardMouseDoubleClick(QGraphicsSceneMouseEvent* event) override;
    void forwardMousePressAndHold(QGraphicsSceneMouseEvent* event) override;
    void forwardMousePressAndMove(const QPointF& pressScenePos, QGraphicsSceneMouseEvent* event,
                                  void* pressConsumer) override;
    void forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent* event) override;
    void forwardKeyPress(QKeyEvent* event) override;
    // The carousel's current data window, drawn over the gadget.
    QList<Gadgets::SvgControlObject*> controlsOverMainControl() const override;

private:
    // After a change of the screens: the window covers the desktop again and
    // the gadget stays where it was, inside the available area.
    void followScreenChange();
    void watchScreen(QScreen* screen);
    void fadeCarouselItemsWhereTheDesktopBlends();
    QRect currentScreenGeometry() const;
    QSize navigationDefaultSize() const;
    Gadgets::SvgControlObject* currentCarouselControl() const;
    void raiseFavorites();
    // A click on the control's elements closes or moves the window.
    void connectElements(Gadgets::SvgControlObject* control);
    void openLaterStartProject(const QString& project);
    // Places and shows the hidden window in the mode it is now in.
    void showInMode();
    // Switches the shown window to the mode it is now in, mapped all along.
    void switchInPlace();
    void recordPlaceBeforeFullScreen();
    void setFullScreenFace();
    void setUsualFace();
    void emitMovedToTheGadget();
    void showInModeOnceWithdrawn();
    // The window was asked to show, hide or switch its mode.
    void showingRequested();
    // Whether the user or the program gave another of its windows the
    // keyboard since the last showing request.
    bool keyboardGivenElsewhere() const;
    ShowingReconciler::Steps showingSteps();

    Gadgets::NavigationContainer* m_navigationContainer = nullptr;
    Controllers::CarouselController* m_carouselController = nullptr;
    std::unique_ptr<FullScreenLayout> m_fullScreenLayout;
    std::unique_ptr<NavigationWindowController> m_navigationController;
    LaterStartRequest* m_laterStarts = nullptr;
    FavoritesStacking* m_favoritesStacking = nullptr;
    KeyboardStaysOnGadget* m_keyboard = nullptr;
    // What full screen changes, as it was before: the face goes back to it
    // when full screen ends.
    bool m_placeRecorded = false;
    QPointF m_fullScreenWrapperPos;
    QPointF m_fullScreenBelonging;
    int m_fullScreenScalePercent = 0;
    double m_fullScreenOpacity = 1.0;
    std::unique_ptr<CarouselResize> m_carouselResize;
    bool m_raiseFavoritesWhenPainted = false;
    ShowingReconciler* m_showing = nullptr;
    // The keyboard choices made before the last showing request.
    quint64 m_keyboardChoicesAtRequest = 0;
    // A showing asked before is being carried out.
    bool m_carryingOutAShowing = false;
    // Shown without the keyboard, which the user had given another of the
    // program's windows since the request; until the window next becomes
    // active.
    bool m_shownWithoutKeyboard = false;
};

} // namespace Corvane::Sentrel
