#include "windows/NavigationWindow.h"
#include "desktop/AvailableArea.h"
#include "desktop/SceneWindowHints.h"
#include "desktop/ShowingReconciler.h"
#include "desktop/WindowWithdrawal.h"

#include "windows/CarouselController.h"
#include "windows/CarouselResize.h"
#include "windows/FavoritesStacking.h"
#include "windows/FocusReturn.h"
#include "windows/FullScreenLayout.h"
#include "windows/KeyboardChoice.h"
#include "windows/KeyboardStaysOnGadget.h"
#include "scenes/MainScene.h"
#include "settings/LaterStartRequest.h"
#include "settings/Settings.h"

#include "carousel/CarouselView.h"
#include "controls/SvgElement.h"
#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "hosting/NavigationQMLWrapper.h"
#include "label/Label.h"
#include "log/Logger.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "navigation/InfoControl.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "slider/SvgSliderControl.h"
#include "theme/RendererContainer.h"
#include "theme/ThemeProvider.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/WidgetUtilities.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScopedValueRollback>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QWindow>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Corvane::Sentrel {

using Corvane::Log::Logger;
using Corvane::Utilities::InitSettings;
using Corvane::Utilities::Localization::LanguageSettings;
using Gadgets::NavigationContainer;
using Gadgets::NavigationControl;

QList<Utilities::Localization::LocaleData> NavigationWindow::s_locales;
const QString NavigationWindow::FULLSCREEN_BACKGROUND_FILE = QStringLiteral("fullScreenBackground.png");

NavigationWindow::NavigationWindow(QWidget* parent, std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> cursor)
    : BaseSceneWindow(std::make_unique<MainScene>(), parent, std::move(cursor))
{
    s_locales = LanguageSettings::locales(metaObject()->className());
    // The program chose the skin before building the scene; choosing it again
    // would check it and parse every drawing of the scene a second time,
    // also when it was refused.
    const QString skin = Settings::guiProperties().skin();
    if (skin != Gadgets::ThemeProvider::askedThemeFile())
        Gadgets::ThemeProvider::setThemeFile(skin);

    m_navigationContainer = qobject_cast<NavigationContainer*>(mainControl());
    setDefaultSize(navigationDefaultSize());
    updateScaleRange();
    setDefaultScale();

    m_carouselController = new Controllers::CarouselController(this);
    m_fullScreenLayout = std::make_unique<FullScreenLayout>(m_navigationContainer, m_carouselController);
    m_carouselResize = std::make_unique<CarouselResize>(m_carouselController);
    m_laterStarts = new LaterStartRequest(this);
    connect(m_laterStarts, &LaterStartRequest::answered, this, &NavigationWindow::openLaterStartProject);

    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setContextMenuPolicy(Qt::CustomContextMenu);
    if (m_navigationContainer) {
        connectElements(navigationControl());
        // The info face is made when first shown.
        connect(m_navigationContainer, &NavigationContainer::infoControlCreated, this,
                [this](Gadgets::InfoControl* info) { connectElements(info); });
    }
    setWindowTitle(QCoreApplication::applicationName());
    new FocusReturn(this);
    m_keyboard = new KeyboardStaysOnGadget(this);
    m_favoritesStacking = new FavoritesStacking(this);
    m_showing = new ShowingReconciler(this, showingSteps());
    updateTranslators(Settings::guiProperties().language());

    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &NavigationWindow::watchScreen);
    fadeCarouselItemsWhereTheDesktopBlends();
}

// Drawn opaque only, a faded panel of the carousel would keep its text and
// lose its background: there the panels are drawn whole.
void NavigationWindow::fadeCarouselItemsWhereTheDesktopBlends()
{
    const auto* host = qobject_cast<Gadgets::Utilities::NavigationQMLWrapper*>(wrapper());
    Gadgets::CarouselView* carousel = host ? host->pathView() : nullptr;
    auto* sceneView = qobject_cast<SceneView*>(view());
    if (!carousel || !sceneView)
        return;
    carousel->setFadesItems(!sceneView->drawsOpaqueOnly());
    connect(sceneView, &SceneView::drawsOpaqueOnlyChanged, carousel,
            [carousel](bool opaqueOnly) { carousel->setFadesItems(!opaqueOnly); });
}

void NavigationWindow::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &NavigationWindow::followScreenChange);
    connect(screen, &QScreen::availableGeometryChanged, this, &NavigationWindow::followScreenChange);
}

void NavigationWindow::connectElements(Gadgets::SvgControlObject* control)
{
    connect(control, &Gadgets::SvgControlObject::elementClick, this, &NavigationWindow::onElementClick);
    connect(control, &Gadgets::SvgControlObject::elementDrag, this, &NavigationWindow::onElementDrag);
}

NavigationWindow::~NavigationWindow()
{
    // The controllers point into the gadget: they go first, the page
    // controllers and their drivers before the carousel they show on.
    m_navigationController.reset();
    delete m_carouselController;
    m_carouselController = nullptr;
}

void NavigationWindow::setNavigationWindowController(std::unique_ptr<NavigationWindowController> controller)
{
    m_navigationController = std::move(controller);
}

QList<BaseSceneWindow*> NavigationWindow::favoriteWindows(const QWidget* mainWindow)
{
    QList<BaseSceneWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<BaseSceneWindow*>(widget);
        if (window && window != mainWindow)
            windows.append(window);
    }
    return windows;
}

MainScene* NavigationWindow::mainScene() const
{
    return static_cast<MainScene*>(sceneDefinition());
}

NavigationControl* NavigationWindow::navigationControl() const
{
    return m_navigationContainer ? m_navigationContainer->navigationControl() : nullptr;
}

QSize NavigationWindow::navigationDefaultSize() const
{
    NavigationControl* navigation = navigationControl();
    if (!navigation || !navigation->rendererContainer() || !navigation->rendererContainer()->renderer())
        return QSize();
    return navigation->rendererContainer()->renderer()->defaultSize();
}

QPointF NavigationWindow::hotSpot() const
{
    NavigationControl* navigation = navigationControl();
    if (!navigation)
        return QPointF();
    return m_navigationContainer->mapFromItem(navigation, navigation->hotspot());
}

bool NavigationWindow::isInFullScreenMode() const
{
    return navigationControl() && navigationControl()->isInFullScreenMode();
}

void NavigationWindow::updateScaleRange()
{
    NavigationControl* navigation = navigationControl();
    const QRectF bounds = navigation ? navigation->boundsOnElement(NavigationControl::BACKGROUND_ID) : QRectF();
    const int w = qRound(bounds.width());
    const int h = qRound(bounds.height());
    if (w != 0 && h != 0) {
        setMinScale(std::max(double(InitSettings::gadgetMinWidth()) / w, double(InitSettings::gadgetMinHeight()) / h));
        setMaxScale(std::min(double(InitSettings::gadgetMaxWidth()) / w, double(InitSettings::gadgetMaxHeight()) / h));
    } else {
        BaseSceneWindow::updateScaleRange();
    }
}

// Full-screen mode stays opaque and screen-sized: a transparency or size
// chosen meanwhile (in the settings dialog) is what leaving it restores.
void NavigationWindow::setTransparency(int transparency)
{
    if (isInFullScreenMode())
        m_fullScreenOpacity = opacityForTransparency(transparency);
    else
        BaseSceneWindow::setTransparency(transparency);
}

void NavigationWindow::setScale(int percent, bool force)
{
    if (isInFullScreenMode())
        m_fullScreenScalePercent = percent;
    else
        BaseSceneWindow::setScale(percent, force);
}

void NavigationWindow::handleResizing(QGraphicsSceneMouseEvent* event)
{
    if (!isInFullScreenMode())
        BaseSceneWindow::handleResizing(event);
}

void NavigationWindow::handleMoving()
{
    if (!isInFullScreenMode())
        BaseSceneWindow::handleMoving();
}

// Elements are told apart by identity: a button's element id names the
// state it shows ("close_default", "move_over", ...), not the button.
void NavigationWindow::onElementClick(Gadgets::SvgElement* element)
{
    NavigationControl* navigation = navigationControl();
    if (!element || !navigation)
        return;
    if (element == navigation->closeButton()
        || (m_navigationContainer && element == m_navigationContainer->fullScreenCloseButton()))
        close();
}

void NavigationWindow::onElementDrag(Gadgets::SvgElement* element, QGraphicsSceneMouseEvent* event)
{
    NavigationControl* navigation = navigationControl();
    if (!element || !navigation)
        return;
    const Gadgets::InfoControl* info = m_navigationContainer && m_navigationContainer->isInfoControlCreated()
        ? m_navigationContainer->infoControl()
        : nullptr;
    if (element == navigation->centerButton() || (info && element == info->background()))
        handleMoving();
    else if (element == navigation->resizeButton())
        handleResizing(event);
}

Gadgets::SvgControlObject* NavigationWindow::currentCarouselControl() const
{
    return m_carouselController ? m_carouselController->currentControl() : nullptr;
}

void NavigationWindow::handleRelease(void* pressConsumer)
{
    m_carouselResize->finish();
    // The full-screen scale fits the screen; the user's size is the one
    // chosen outside full-screen mode.
    if (!isInFullScreenMode())
        Settings::guiProperties().setDimension(scalePercent());
    BaseSceneWindow::handleRelease(pressConsumer);
}

void NavigationWindow::handleMouseWheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->setAccepted(false);
    if (m_carouselController)
        m_carouselController->handleMouseWheelEvent(event);
    if (!event->isAccepted())
        BaseSceneWindow::handleMouseWheelEvent(event);
}

void NavigationWindow::forwardKeyPress(QKeyEvent* event)
{
    if (m_carouselController) {
        event->setAccepted(false);
        m_carouselController->handleKeyPress(event);
        if (event->isAccepted())
            return;
    }
    BaseSceneWindow::forwardKeyPress(event);
}

void NavigationWindow::forwardMousePress(QGraphicsSceneMouseEvent* event, Gadgets::Gestures::EventConsumer& consumer)
{
    // Where the data window is drawn over the gadget, the base gives the
    // gesture to the data window alone.
    const bool covered = controlOnTopAt(event->scenePos()) != nullptr;
    BaseSceneWindow::forwardMousePress(event, consumer);
    if (Gadgets::SvgControlObject* control = currentCarouselControl(); control && !covered)
        control->handleMousePress(event, consumer);
}

void NavigationWindow::forwardMouseRelease(QGraphicsSceneMouseEvent* event, void* pressConsumer)
{
    BaseSceneWindow::forwardMouseRelease(event, pressConsumer);
    if (Gadgets::SvgControlObject* control = currentCarouselControl())
        control->handleMouseRelease(event, pressConsumer);
}

void NavigationWindow::forwardMouseClick(QGraphicsSceneMouseEvent* event)
{
    // Where the data window is drawn over the gadget, the base gives the
    // gesture to the data window alone.
    const bool covered = controlOnTopAt(event->scenePos()) != nullptr;
    BaseSceneWindow::forwardMouseClick(event);
    if (Gadgets::SvgControlObject* control = currentCarouselControl(); control && !covered)
        control->handleMouseClick(event);
}

void NavigationWindow::forwardMouseDoubleClick(QGraphicsSceneMouseEvent* event)
{
    // Where the data window is drawn over the gadget, the base gives the
    // gesture to the data window alone.
    const bool covered = controlOnTopAt(event->scenePos()) != nullptr;
    BaseSceneWindow::forwardMouseDoubleClick(event);
    if (Gadgets::SvgControlObject* control = currentCarouselControl(); control && !covered)
        control->handleMouseDoubleClick(event);
}

void NavigationWindow::forwardMousePressAndHold(QGraphicsSceneMouseEvent* event)
{
    // Where the data window is drawn over the gadget, the base gives the
    // gesture to the data window alone.
    const bool covered = controlOnTopAt(event->scenePos()) != nullptr;
    BaseSceneWindow::forwardMousePressAndHold(event);
    if (Gadgets::SvgControlObject* control = currentCarouselControl(); control && !covered)
        control->handleMousePressAndHold(event);
}

void NavigationWindow::forwardMousePressAndMove(const QPointF& pressScenePos, QGraphicsSceneMouseEvent* event,
                                                void* pressConsumer)
{
    BaseSceneWindow::forwardMousePressAndMove(pressScenePos, event, pressConsumer);
    if (Gadgets::SvgControlObject* control = currentCarouselControl())
        control->handleMousePressAndMove(pressScenePos, event, pressConsumer);
}

void NavigationWindow::forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent* event)
{
    BaseSceneWindow::forwardMouseEndPressAndMove(event);
    if (Gadgets::SvgControlObject* control = currentCarouselControl())
        control->handleEndPressAndMove(event);
}

QList<Gadgets::SvgControlObject*> NavigationWindow::controlsOverMainControl() const
{
    if (Gadgets::SvgControlObject* control = currentCarouselControl())
        return {control};
    return {};
}

void NavigationWindow::setControlsCustomScale(qreal scale)
{
    BaseSceneWindow::setControlsCustomScale(scale);
    if (m_carouselController)
        for (Gadgets::SvgControlObject* control : m_carouselController->carouselControls())
            control->setCustomScale(scale);
}

void NavigationWindow::onCarouselControlResizeRequest(qreal factor, Devices::ConfigPage::PageType pageType)
{
    m_carouselResize->request(factor, pageType);
}

void NavigationWindow::onAppStartRequest(const QStringList& arguments)
{
    // A project on its way is switched to first: the window comes up with it.
    if (!m_laterStarts->handle(arguments))
        bringToFrontAboveFavorites();
}

void NavigationWindow::openLaterStartProject(const QString& project)
{
    if (!project.isEmpty()) {
        Logger(Logger::Trace) << "A later start opens the project " << project;
        if (m_navigationController)
            m_navigationController->switchToProjectReadAhead(project);
    }
    bringToFrontAboveFavorites();
}

void NavigationWindow::showAsLaunched()
{
    m_keyboard->expectFavorites();
    BaseSceneWindow::showAsLaunched();
}

// The window manager raises the gadget it activates: the favourites go
// back above it. A project switched to shows its favourites meanwhile: the
// keyboard stays on the gadget.
void NavigationWindow::bringToFrontAboveFavorites()
{
    m_keyboard->expectFavorites();
    bringToFront();
    m_favoritesStacking->expectRestack();
}

void NavigationWindow::settingsChanged(const Devices::GuiProperties& previous)
{
    if (m_navigationController)
        m_navigationController->settingsChanged(previous);
}

void NavigationWindow::themeChanged()
{
    updateNonTransparentBackground();
    if (isInFullScreenMode())
        setFullScreenBackground();
    const QSize size = navigationDefaultSize();
    if (size.isValid() && size != defaultSize()) {
        setDefaultSize(size);
        updateScaleRange();
        setScale(scalePercent(), true);
    }
}

void NavigationWindow::updateTranslators(const QString& language)
{
    Settings::reloadTranslations(false, language);
    retranslateUi();
    switchLayoutDirection(language);
}

void NavigationWindow::retranslateUi()
{
    if (m_navigationContainer)
        m_navigationContainer->retranslateUi();
}

void NavigationWindow::switchLayoutDirection(const QString& language)
{
    const Qt::LayoutDirection direction =
        language == LanguageSettings::ARABIC_LOCALE ? Qt::RightToLeft : Qt::LeftToRight;
    if (QApplication::layoutDirection() != direction)
        QApplication::setLayoutDirection(direction);
}

QRect NavigationWindow::currentScreenGeometry() const
{
    QScreen* screen = QGuiApplication::screenAt(customRect().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QPoint NavigationWindow::positionInCurrentScreenCenter(const QRect& rect, bool available) const
{
    QScreen* screen = QGuiApplication::screenAt(customRect().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = available ? screen->availableGeometry() : screen->geometry();
    return area.center() - QPoint(rect.width() / 2, rect.height() / 2);
}

void NavigationWindow::applyStoredSettings()
{
    const Devices::GuiProperties& gui = Settings::guiProperties();
    setScale(std::clamp(gui.dimension(), 0, 100), true);
    setTransparency(std::clamp(gui.transparency(), 0, 100));
    placeOnScreen(gui.position());
}

// The gadget belongs at the stored place, also where it shows elsewhere to
// keep within a screen that is smaller now (another scale): the place is
// written back unchanged until the user moves the gadget.
void NavigationWindow::placeOnScreen(const QPoint& stored)
{
    QPoint position = stored;
    if (position.isNull()) {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect gadget = customRect();
        position = screen ? screen->availableGeometry().center() - QPoint(gadget.width() / 2, gadget.height() / 2)
                          : QPoint();
    }
    moveOnScreen(position);
    keepInsideAvailableArea();
    belongAt(position);
}

namespace {

// What an item and its shown descendants cover, in scene coordinates. The
// labels count while faded out too: they show again on the next hover.
QRectF shownExtent(const QGraphicsItem* item)
{
    QRectF extent = item->sceneBoundingRect();
    for (const QGraphicsItem* child : item->childItems()) {
        if (dynamic_cast<const Gadgets::NavigationLabels*>(child))
            extent |= child->mapRectToScene(child->boundingRect() | child->childrenBoundingRect());
        else if (child->isVisible() && child->opacity() > 0.0)
            extent |= shownExtent(child);
    }
    return extent;
}

} // namespace

QRect NavigationWindow::gadgetWithLabelsRect() const
{
    return mapSceneToGlobal(shownExtent(wrapper())).toAlignedRect();
}

void NavigationWindow::keepInsideAvailableArea()
{
    if (isInFullScreenMode())
        return;
    const QRect area = AvailableArea::ofScreenAt(globalHotSpot());
    if (area.isEmpty())
        return;
    const QPoint shift = AvailableArea::shiftInside(gadgetWithLabelsRect(), area);
    if (!shift.isNull())
        keepBelongingPositionWhile([&] { moveTo(customPosition() + shift); });
}

void NavigationWindow::followScreenChange()
{
    if (isInFullScreenMode())
        return;
    if (isWholeDesktopMode()) {
        keepBelongingPositionWhile([this] {
            const QPoint place = customPosition();
            useWholeDesktopArea(true);
            moveTo(place);
        });
    }
    keepInsideAvailableArea();
}

QPoint NavigationWindow::userPosition() const
{
    const QPointF global = isInFullScreenMode() ? m_fullScreenBelonging : belongingPosition();
    return QPoint(int(std::lround(global.x())), int(std::lround(global.y())));
}

// --- Full-screen mode ------------------------------------------------------

// A shown window switches where it is: the window manager is asked to
// change its state (EWMH), and the window keeps the keyboard, so that a key
// pressed right after (F11 again) reaches it. A hidden window is placed in
// the mode and shown once the window manager has let go of it.
void NavigationWindow::setIsInFullScreenMode(bool on)
{
    if (on == isInFullScreenMode())
        return;
    // Taken once: switched back before the window showed again, the gadget
    // has not left its place, and what the record holds still stands.
    if (on && !m_placeRecorded)
        recordPlaceBeforeFullScreen();
    if (isVisible()) {
        if (m_navigationContainer)
            m_navigationContainer->setIsInFullScreenMode(on);
        switchInPlace();
    } else {
        hide();
        if (m_navigationContainer)
            m_navigationContainer->setIsInFullScreenMode(on);
        showInModeOnceWithdrawn();
    }
    showingRequested();
}

// Placed and shown once the window manager has let go of the hidden
// window, so that it takes in the new place and state.
void NavigationWindow::showInModeOnceWithdrawn()
{
    withdrawal().whenWithdrawn([this] {
        const QScopedValueRollback<bool> carryingOut(m_carryingOutAShowing, true);
        showInMode();
    });
}

void NavigationWindow::setVisible(bool visible)
{
    BaseSceneWindow::setVisible(visible);
    showingRequested();
}

// The program's own showings that carry out a request made before (a step
// towards it, a showing that waited for the window manager) are no new
// request: the keyboard the user gave another window since stays there.
void NavigationWindow::showingRequested()
{
    if (!m_carryingOutAShowing && !(m_showing && m_showing->isTakingAStep())) {
        m_keyboardChoicesAtRequest = KeyboardChoice::count();
        m_shownWithoutKeyboard = false;
    }
    if (m_showing)
        m_showing->requested();
}

// What the window should show as, and the steps that bring it there.
ShowingReconciler::Steps NavigationWindow::showingSteps()
{
    ShowingReconciler::Steps steps;
    steps.wanted = [this] {
        return ShowingReconciler::Wanted {isShownOrShowing(), isInFullScreenMode(), minimumSize()};
    };
    steps.waitingToShow = [this] { return withdrawal().isWaiting(); };
    steps.showAnew = [this] {
        hide();
        showInModeOnceWithdrawn();
    };
    steps.switchMode = [this] {
        // Qt asks only for a state it does not take the window to be in.
        if (windowState().testFlag(Qt::WindowFullScreen) == isInFullScreenMode())
            setWindowState(windowState() ^ Qt::WindowFullScreen);
        switchInPlace();
    };
    // Taken back for the request, not chosen anew.
    steps.takeKeyboard = [this] {
        raise();
        activateWindow();
        SceneWindowHints::activate(this);
    };
    steps.keyboardGivenElsewhere = [this] { return keyboardGivenElsewhere(); };
    steps.giveKeyboardBack = [] { KeyboardChoice::giveBack(); };
    return steps;
}

void NavigationWindow::recordPlaceBeforeFullScreen()
{
    m_placeRecorded = true;
    m_fullScreenBelonging = belongingPosition();
    m_fullScreenWrapperPos = wrapperPos();
    m_fullScreenScalePercent = scalePercent();
    m_fullScreenOpacity = windowOpacity();
}

// Into full screen, the place goes first: a new place takes the widget
// out of full screen (QWidget::setGeometry), and Qt would ask the window
// manager to end the state it just asked for. Out of it, the state goes
// first: window managers ignore a place asked of a window they show full
// screen (xfwm4). With no window manager nothing takes the state in, and
// the place alone makes the window fill the screen or the desktop.
void NavigationWindow::switchInPlace()
{
    if (isInFullScreenMode()) {
        setFullScreenFace();
        showFullScreen();
        raise();
    } else {
        showNormal();
        setUsualFace();
        // The favourites go back above the gadget once it has painted.
        m_raiseFavoritesWhenPainted = true;
        update();
    }
    emitMovedToTheGadget();
    activateWindow();
}

void NavigationWindow::showInMode()
{
    if (isInFullScreenMode()) {
        setFullScreenFace();
        showFullScreen();
    } else {
        setUsualFace();
        showNormal();
    }
    emitMovedToTheGadget();
    // Carried out after the user gave another of the program's windows the
    // keyboard (a favourite clicked while the window manager held the
    // hidden gadget), the showing leaves it there: the gadget maps with a
    // user time of 0 (EWMH), which window managers take as "do not focus",
    // and asks for no activation.
    const bool keyboardElsewhere = keyboardGivenElsewhere();
    m_shownWithoutKeyboard = keyboardElsewhere;
    if (QWindow* handle = windowHandle())
        handle->setProperty("_q_showWithoutActivating", keyboardElsewhere ? QVariant(true) : QVariant());
    show();
    if (QWindow* handle = windowHandle())
        handle->setProperty("_q_showWithoutActivating", QVariant());
    if (!keyboardElsewhere)
        activateWindow();
}

// A window manager that focuses each window it maps (xfwm4) may focus the
// gadget shown without the keyboard, and may do so after the showing's last
// step: the keyboard goes back to the window the user chose, once.
void NavigationWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_shownWithoutKeyboard) {
        m_shownWithoutKeyboard = false;
        if (keyboardGivenElsewhere())
            KeyboardChoice::giveBack();
    }
    BaseSceneWindow::changeEvent(event);
}

bool NavigationWindow::keyboardGivenElsewhere() const
{
    return KeyboardChoice::count() != m_keyboardChoicesAtRequest && KeyboardChoice::last() != this;
}

void NavigationWindow::setFullScreenFace()
{
    // The native window keeps its translucent visual; the themed
    // background is painted opaque over the whole screen instead.
    setFullScreenBackground();
    setArea(QRectF(currentScreenGeometry()).adjusted(0, 0, 1, 1));
    setFullScreenScaleAndOffset();
    // The opaque full-screen face takes clicks everywhere at once, not
    // after the next (debounced) mask update.
    setFirstInputMask();
}

void NavigationWindow::setUsualFace()
{
    // The desktop beside the panels, as the window had it before: the
    // gadget's place in the window is its place on the screen again.
    useWholeDesktopArea(true);
    // Shown anew outside full screen, the gadget keeps its scale and place.
    if (std::exchange(m_placeRecorded, false)) {
        setScale(m_fullScreenScalePercent, false);
        // The pages give their carousel back its scale outside full screen.
        if (m_navigationController)
            m_navigationController->handleFullScreenExit();
        setWrapperPos(m_fullScreenWrapperPos);
        setWindowOpacity(m_fullScreenOpacity);
        // The scales full screen took the gadget through leave its place.
        belongAt(m_fullScreenBelonging);
    }
    // Back to the gadget's shape.
    setFirstInputMask();
}

void NavigationWindow::emitMovedToTheGadget()
{
    const QRect rect = customRect();
    Q_EMIT moved(QPointF((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
}

bool NavigationWindow::coversWholeWindow() const
{
    return isInFullScreenMode();
}

// A window that is shown goes on top of the others, the favourites too:
// restored at start-up before the gadget shows, or left above it before it
// was hidden, they would sit under its desktop-wide window. Once the shown
// window paints, the window system has put it up, and the favourites go back
// above it; so they do whenever the window manager stacks the gadget over
// them (a click on it, a favourite made while the gadget has the keyboard).
// The full-screen face stays above everything.
//
// Shown again in full-screen mode (hidden by its corner button, shown by a
// favourite's "Show main window"), the gadget fills the screen again, above
// the favourites.
void NavigationWindow::showEvent(QShowEvent* event)
{
    BaseSceneWindow::showEvent(event);
    m_raiseFavoritesWhenPainted = !isInFullScreenMode();
    if (isInFullScreenMode() && !windowState().testFlag(Qt::WindowFullScreen)) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        raise();
    }
}

void NavigationWindow::paintEvent(QPaintEvent* event)
{
    if (isInFullScreenMode()) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), palette().brush(QPalette::Window));
    }
    BaseSceneWindow::paintEvent(event);
    if (m_raiseFavoritesWhenPainted) {
        m_raiseFavoritesWhenPainted = false;
        QMetaObject::invokeMethod(this, &NavigationWindow::raiseFavorites, Qt::QueuedConnection);
    }
}

void NavigationWindow::raiseFavorites()
{
    m_favoritesStacking->expectRestack();
}

void NavigationWindow::setFullScreenBackground()
{
    QPixmap image;
    Gadgets::ThemeProvider::renderImage(image, FULLSCREEN_BACKGROUND_FILE);
    const QSize screen = currentScreenGeometry().size();
    QPalette palette = this->palette();
    const QBrush brush = image.isNull() ? QBrush(Qt::black)
                                        : QBrush(image.scaled(screen, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, brush);
    setPalette(palette);
}

QRectF NavigationWindow::getFullScreenBoundingRect(bool withCarousel) const
{
    return m_fullScreenLayout->boundingRect(withCarousel);
}

double NavigationWindow::getFullScreenScale(bool withCarousel) const
{
    return m_fullScreenLayout->scale(withCarousel, currentScreenGeometry());
}

QPointF NavigationWindow::getFullScreenOffset(bool withCarousel) const
{
    return m_fullScreenLayout->offset(withCarousel, currentScreenGeometry(), size());
}

void NavigationWindow::setFullScreenScaleAndOffset()
{
    const bool withCarousel = m_carouselController && m_carouselController->isCarouselVisible();
    const double s = getFullScreenScale(withCarousel);
    BaseSceneWindow::setScale(int((s - minScale()) / (maxScale() - minScale()) * 100.0), false);
    if (m_carouselController)
        m_carouselController->setCarouselDelegateScaleFactor(
            withCarousel ? m_carouselController->delegateFullScreenScaleFactor()
                         : m_carouselController->delegateDefaultScaleFactor());
    setWrapperPos(getFullScreenOffset(withCarousel));
    setWindowOpacity(1.0);
}

} // namespace Corvane::Sentrel
