#include "settings/LaterStartRequest.h"
#include "app/MainWindow.h"

#include "home/NavigationController.h"
#include "home/NavigationMenus.h"
#include "home/UserConfigurationController.h"
#include "desktop/WindowShape.h"
#include "windows/CarouselController.h"
#include "SentrelFixture.h"
#include "app/StartUp.h"
#include "SceneInput.h"
#include "TestSceneWindow.h"
#include "X11Desktop.h"

#include "carousel/CarouselView.h"
#include "devices/GuiProperties.h"
#include "animation/FlipAnimator.h"
#include "hosting/NavigationQMLWrapper.h"
#include "label/Label.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "navigation/InfoControl.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "slider/SvgSliderControl.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/WidgetUtilities.h"

#include "LaterStart.h"
#include "LogCapture.h"
#include "WindowLog.h"

#include <QApplication>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QParallelAnimationGroup>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <X11/keysym.h>

using namespace Corvane::Sentrel;
using Corvane::Gadgets::NavigationControl;
using Corvane::Utilities::SingleInstanceGuard;

class tst_NavigationWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void scaleRangeFollowsTheGadget();
    void languagesListedOnceAfterASecondWindow();
    void fullScreenInAndOutRestores();
    void fullScreenKeyTwiceGivesThePlaceBack();
    void fullScreenKeyPairsEndAsTheLastPressAsks();
    void maximisedOnItsOwnGoesBack();
    void fullScreenFaceIsCentredAtItsUsualSize();
    void fullScreenKeepsTheLabelsOnScreen();
    void hiddenWhileHoveredShowsNothingHovered();
    void fullScreenKeepsOpenRingsOnScreen_data();
    void fullScreenKeepsOpenRingsOnScreen();
    void releaseStoresTheSizeOnlyOutsideFullScreen();
    void dragsMoveAndResizeTheGadget_data();
    void dragsMoveAndResizeTheGadget();
    void closeButtonHidesTheWindow();
    void wheelAndKeysReachTheCarouselFirst();
    void carouselResizeScalesFromTheGestureStart();
    void arabicTurnsTheLayout();
    void laterStartArguments_data();
    void laterStartArguments();
    void laterStartOpensOnlyItsLastProject_data();
    void laterStartOpensOnlyItsLastProject();
    void laterStartProjectIsReadOffTheGuiThread();
    void storedSettingsAreClamped();
    void startsCentredAndWhole();
    void startsInsideWherePlacedHalfOff_data();
    void startsInsideWherePlacedHalfOff();
    void screenChangeBringsTheGadgetInside_data();
    void screenChangeBringsTheGadgetInside();
    void storedPlaceChangesOnlyWithTheUsersMove_data();
    void storedPlaceChangesOnlyWithTheUsersMove();
    void storedPlaceStaysWhateverElseMovesTheWindow_data();
    void storedPlaceStaysWhateverElseMovesTheWindow();
    void destroyedWithCarouselAndDialogOpen();
    void rightClickOpensTheContextMenu();

private:
    void connectHandOver(LaterStart& later);
    QStringList laterStartArgumentsFrom(const QStringList& tokens) const;
    // The user's drag of the centre button through the view, by five steps.
    void dragCentreButton(const QPoint& step);
    // The place the navigation controller writes for the gadget.
    QPoint savedPlace() const;

    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    QPoint m_cursor;
    QList<std::shared_ptr<DiscControl>> m_controls;
    QStringList m_log;
};

void tst_NavigationWindow::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_NavigationWindow::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    Settings::s_instance->setSupportTransparency(true);
    Settings::setNoConfigurationModeOn();
    m_window = std::make_unique<MainWindow>(nullptr, std::make_unique<ScriptedCursor>(&m_cursor));
    m_window->moveTo(QPoint(100, 100));
}

void tst_NavigationWindow::cleanup()
{
    m_window.reset();
    m_controls.clear();
    m_fixture.reset();
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_NavigationWindow::scaleRangeFollowsTheGadget()
{
    NavigationControl* navigation = m_window->navigationControl();
    QVERIFY(navigation);
    const QRectF background = navigation->boundsOnElement(NavigationControl::BACKGROUND_ID);
    using Corvane::Utilities::InitSettings;
    QCOMPARE(m_window->minScale(), std::max(InitSettings::gadgetMinWidth() / std::round(background.width()),
                                            InitSettings::gadgetMinHeight() / std::round(background.height())));
    QCOMPARE(m_window->maxScale(), std::min(InitSettings::gadgetMaxWidth() / std::round(background.width()),
                                            InitSettings::gadgetMaxHeight() / std::round(background.height())));
    QCOMPARE(m_window->defaultSize(), QSize(320, 320));
    QVERIFY(!NavigationWindow::s_locales.isEmpty());
    QCOMPARE(NavigationWindow::s_locales.first().locale(),
             Corvane::Utilities::Localization::LanguageSettings::DEFAULT_LOCALE);
}

// The settings dialog lists each language once, however many main windows
// the program built (a second one would add the list again).
void tst_NavigationWindow::languagesListedOnceAfterASecondWindow()
{
    const auto second = std::make_unique<MainWindow>(nullptr, std::make_unique<ScriptedCursor>(&m_cursor));
    QStringList locales;
    for (const auto& language : NavigationWindow::s_locales)
        locales << language.locale();
    QCOMPARE(locales.removeDuplicates(), 0);
}

void tst_NavigationWindow::fullScreenInAndOutRestores()
{
    m_window->setScale(30, true);
    m_window->setTransparency(40);
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    const QPointF position = m_window->wrapperPos();
    const double opacity = m_window->windowOpacity();
    const QRect desktop = m_window->geometry();

    m_window->setIsInFullScreenMode(true);
    QVERIFY(m_window->isInFullScreenMode());
    QVERIFY(m_window->navigationContainer()->isInFullScreenMode());
    QCOMPARE(m_window->inputMask(), WindowShape::inDevicePixels(QRegion(m_window->rect()), m_window->devicePixelRatio()));
    QCOMPARE(m_window->windowOpacity(), 1.0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The gadget with all it can show around it (plates, open rings) fills
    // the screen's height or width, but for the whole percent of the scale.
    const QRect gadget = m_window->customRect();
    const QSizeF reach = m_window->getFullScreenBoundingRect(false).size() * m_window->currentScale();
    const double step = (m_window->maxScale() - m_window->minScale()) / 100;
    const QSizeF stepReach = m_window->getFullScreenBoundingRect(false).size() * step;
    QVERIFY(reach.height() >= screen.height() - stepReach.height() - 1
            || reach.width() >= screen.width() - stepReach.width() - 1);
    QVERIFY(reach.height() <= screen.height() + 1 && reach.width() <= screen.width() + 1);
    // Moving waits for the end of full-screen mode; a size and transparency
    // chosen meanwhile (in the settings dialog) apply when it ends.
    m_window->setTransparency(90);
    m_window->setScale(55, false);
    QCOMPARE(m_window->windowOpacity(), 1.0);
    QCOMPARE(m_window->customRect(), gadget);
    const QPointF fullScreenPosition = m_window->wrapperPos();
    m_cursor = QPoint(700, 500);
    m_window->handleMoving();
    QCOMPARE(m_window->wrapperPos(), fullScreenPosition);

    // Hidden by its corner button and shown again (a favourite's "Show main
    // window"), it fills the screen again, above the favourites.
    m_window->close();
    QVERIFY(!m_window->isVisible());
    m_window->showTo();
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(m_window->customRect(), gadget);

    m_window->setIsInFullScreenMode(false);
    QVERIFY(!m_window->isInFullScreenMode());
    QCOMPARE(m_window->scalePercent(), 55);
    QCOMPARE(m_window->wrapperPos(), position);
    QVERIFY(m_window->windowOpacity() < opacity);
    // The window system keeps opacity in 1/255 steps.
    QVERIFY(qAbs(m_window->windowOpacity() - NavigationWindow::opacityForTransparency(90)) < 1.0 / 255);
    QCOMPARE(m_window->geometry().size(), desktop.size());
    QVERIFY(m_window->testAttribute(Qt::WA_TranslucentBackground));
}

// F11 twice under a window manager, with a panel along the top of the
// screen: the window leaves full screen and takes the desktop beside the
// panel again, and the gadget is back in its place, at every round.
void tst_NavigationWindow::fullScreenKeyTwiceGivesThePlaceBack()
{
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        QSKIP("needs a window manager on an X server (run-on-x11.sh)");
    if (!waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    OtherProgramWindow panel(QRect(screen.left(), screen.top(), screen.width(), 30),
                             OtherProgramWindow::Kind::TopPanel);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry().top(), screen.top() + 30,
                              X11Desktop::AnswerTimeoutMs);
    m_window->useWholeDesktopArea(true);
    m_window->moveTo(QPoint(300, 200));
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(m_window.get())), 1u, X11Desktop::AnswerTimeoutMs);
    // Under a compositing manager the window goes a pixel down and back
    // once it shows (the shadow reset).
    QVERIFY(settles([&] { return m_window->geometry().top() == screen.top() + 30; }));
    const QRect desktop = m_window->geometry();
    const QRect gadget = m_window->customRect();

    for (int round = 1; round <= 2; ++round) {
        SceneInput::pressKey(m_window.get(), Qt::Key_F11);
        QVERIFY(m_window->isInFullScreenMode());
        QTRY_VERIFY_WITH_TIMEOUT(
            atoms(windowOf(m_window.get()), "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN")),
            X11Desktop::AnswerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(topLevelOf(windowOf(m_window.get()))), screen,
                                  X11Desktop::AnswerTimeoutMs);

        SceneInput::pressKey(m_window.get(), Qt::Key_F11);
        QVERIFY(!m_window->isInFullScreenMode());
        // The window shows again once the window manager has let go of the
        // full-screen one: until then, the X server holds what the window
        // manager left of the old showing (mutter puts it back at its place
        // before full screen as it lets go).
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isVisible(), X11Desktop::AnswerTimeoutMs);
        QVERIFY(windowManagerCaughtUp());
        const xcb_window_t native = windowOf(m_window.get());
        QTRY_COMPARE_WITH_TIMEOUT(wmState(native), 1u, X11Desktop::AnswerTimeoutMs);
        // Under a compositing manager the window goes a pixel down and back
        // as it shows again (the shadow reset): the place counts once it
        // holds after the window manager has caught up.
        QVERIFY2(settles([&] { return geometryOf(topLevelOf(native)).topLeft() == desktop.topLeft(); }),
                 qPrintable(QString::number(round)));
        QTRY_VERIFY2_WITH_TIMEOUT(!atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN")),
                                  qPrintable(QString::number(round)), X11Desktop::AnswerTimeoutMs);
        // Qt takes in the window manager's notices of the place after the
        // X server has it.
        QVERIFY2(settles([&] { return m_window->geometry().topLeft() == desktop.topLeft(); }),
                 qPrintable(QString::number(round)));
        QCOMPARE(m_window->customRect(), gadget);
    }
}

// F11 pressed twice in quick succession, each press typed where the
// keyboard is: the second press comes as the window manager takes in the
// first one's full screen, and still reaches the gadget, which ends as the
// last press asked; one press switches to full screen and the next one
// back. The window holds the keyboard all along. Under a window manager the
// window's state follows; on a bare X server the window fills the screen
// and the desktop by itself. Three rounds.
void tst_NavigationWindow::fullScreenKeyPairsEndAsTheLastPressAsks()
{
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");
    const bool managed = !windowManager().isEmpty();
    if (managed && !waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // No panel on the test's X server (one a test before put up is gone).
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry(), screen, AnswerTimeoutMs);
    m_window->useWholeDesktopArea(true);
    m_window->moveTo(QPoint(300, 200));
    m_window->bringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), AnswerTimeoutMs));
    const xcb_window_t native = windowOf(m_window.get());
    QTRY_COMPARE_WITH_TIMEOUT(inputFocus(), native, AnswerTimeoutMs);
    const QRect desktop = screen.adjusted(0, 0, -1, -1);
    const auto isFullScreenState = [&] {
        return atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN"));
    };
    const auto showsInMode = [&](bool fullScreen) {
        return m_window->isVisible() && geometryOf(topLevelOf(native)) == (fullScreen ? screen : desktop)
               && (!managed || isFullScreenState() == fullScreen) && inputFocus() == native;
    };
    QVERIFY(settles([&] { return showsInMode(false); }));
    const QRect gadget = m_window->customRect();

    for (int round = 1; round <= 3; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        typeKeyAtTheFocus(native, XK_F11);
        QTRY_VERIFY2(m_window->isInFullScreenMode(), when);
        typeKeyAtTheFocus(native, XK_F11);
        QTRY_VERIFY2_WITH_TIMEOUT(!m_window->isInFullScreenMode(), when, AnswerTimeoutMs);
        QVERIFY2(settles([&] { return showsInMode(false); }), when);
        QCOMPARE(windowOf(m_window.get()), native);
        QCOMPARE(m_window->customRect(), gadget);

        // One press, then the next once the first has been taken in.
        typeKeyAtTheFocus(native, XK_F11);
        QTRY_VERIFY2(m_window->isInFullScreenMode(), when);
        QVERIFY2(settles([&] { return showsInMode(true); }), when);
        typeKeyAtTheFocus(native, XK_F11);
        QTRY_VERIFY2(!m_window->isInFullScreenMode(), when);
        QVERIFY2(settles([&] { return showsInMode(false); }), when);
        QCOMPARE(m_window->customRect(), gadget);
    }
}

// A pager (or the window manager on its own, as KWin did after tray bursts)
// maximises the shown gadget horizontally: the gadget asks the state away,
// and it holds only the states asked for through later hides, shows and
// F11. Twice.
void tst_NavigationWindow::maximisedOnItsOwnGoesBack()
{
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        QSKIP("needs a window manager on an X server (run-on-x11.sh)");
    if (!waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    m_window->useWholeDesktopArea(true);
    m_window->moveTo(QPoint(300, 200));
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), AnswerTimeoutMs));
    const auto isMaximized = [&] {
        const QList<uint32_t> states = atoms(windowOf(m_window.get()), "_NET_WM_STATE");
        return states.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ"))
               || states.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT"));
    };
    const auto showsUnmaximized = [&] {
        return m_window->isVisible() && wmState(windowOf(m_window.get())) == 1 && !isMaximized();
    };
    QVERIFY(settles(showsUnmaximized));
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        xcb_client_message_event_t maximise{};
        maximise.response_type = XCB_CLIENT_MESSAGE;
        maximise.format = 32;
        maximise.window = windowOf(m_window.get());
        maximise.type = atom("_NET_WM_STATE");
        maximise.data.data32[0] = 1; // add
        maximise.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        maximise.data.data32[3] = 2; // from a pager
        xcb_send_event(connection(), 0, root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&maximise));
        xcb_flush(connection());
        QVERIFY2(settles(showsUnmaximized), when);
        m_window->hide();
        m_window->showTo();
        QVERIFY2(settles(showsUnmaximized), when);
        SceneInput::pressKey(m_window.get(), Qt::Key_F11);
        QTRY_VERIFY2_WITH_TIMEOUT(m_window->isVisible() && m_window->isInFullScreenMode(), when, AnswerTimeoutMs);
        QVERIFY2(settles([&] { return m_window->isVisible() && !isMaximized(); }), when);
        SceneInput::pressKey(m_window.get(), Qt::Key_F11);
        QTRY_VERIFY2_WITH_TIMEOUT(m_window->isVisible() && !m_window->isInFullScreenMode(), when, AnswerTimeoutMs);
        QVERIFY2(settles(showsUnmaximized), when);
    }
}

// The name plates hang below and beside the ring: full-screen mode fits them
// on the screen with it.
// Under a window manager (mutter maximises or makes full screen a window
// nearly as large as the desktop on its own): the full-screen face is
// fitted to the screen and centred on it, and leaving full screen gives the
// window its desktop-sized place back, at every round.
void tst_NavigationWindow::fullScreenFaceIsCentredAtItsUsualSize()
{
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        QSKIP("needs a window manager on an X server (run-on-x11.sh)");
    if (!waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // No panel on the test's X server (one a test before put up is gone).
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry(), screen,
                              X11Desktop::AnswerTimeoutMs);
    m_window->useWholeDesktopArea(true);
    m_window->moveTo(QPoint(300, 200));
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    const xcb_window_t native = windowOf(m_window.get());
    QTRY_COMPARE_WITH_TIMEOUT(wmState(native), 1u, X11Desktop::AnswerTimeoutMs);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, -1, -1);
    // On the X server and in Qt (a compositing manager's shadow reset widens
    // the desktop-sized window for a moment as it shows).
    const auto coversTheDesktop = [&] {
        return geometryOf(topLevelOf(windowOf(m_window.get()))) == desktop && m_window->geometry() == desktop;
    };
    QVERIFY(settles(coversTheDesktop));
    const double scale = m_window->getFullScreenScale(false);
    const QRectF bounds = m_window->getFullScreenBoundingRect(false);
    const int fittedPercent =
        int((scale - m_window->minScale()) / (m_window->maxScale() - m_window->minScale()) * 100.0);

    // The window shows again once the window manager has let go of the
    // hidden one: until then, what the X server holds is the old showing's.
    const auto waitForTheNewShowing = [&] {
        QVERIFY(windowManagerCaughtUp());
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isVisible(), X11Desktop::AnswerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(m_window.get())), 1u, X11Desktop::AnswerTimeoutMs);
    };
    // Any other size would take the full-screen window out of full screen.
    WindowLog log(m_window.get());
    for (int round = 1; round <= 2; ++round) {
        SceneInput::pressKey(m_window.get(), Qt::Key_F11);
        waitForTheNewShowing();
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(topLevelOf(windowOf(m_window.get()))), screen,
                                  X11Desktop::AnswerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->geometry(), screen, X11Desktop::AnswerTimeoutMs);
        QVERIFY(windowManagerCaughtUp());
        for (const QSize& size : std::as_const(log.sizes))
            QVERIFY2(screen.size().expandedTo(size) == screen.size(), qPrintable(QString::number(round)));
        QCOMPARE(m_window->scalePercent(), fittedPercent);
        // The face's bounds, as fitted, in the middle of the screen: the
        // spare width's whole pixels halved (rounded down), less one, to the
        // left, the rest to the right. Left and right differ by two, plus
        // the spare width's fraction, plus one where its whole pixels are
        // odd: up to nearly four.
        const QPointF wrapper = m_window->wrapperPos();
        const double left = wrapper.x() + bounds.x() * scale;
        const double right = screen.width() - (left + bounds.width() * scale);
        const double spare = screen.width() - bounds.width() * scale;
        const int wholeSpare = int(spare);
        const double apart = 2.0 + (spare - wholeSpare) + wholeSpare % 2;
        QVERIFY2(std::abs((right - left) - apart) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2, %3 apart").arg(left).arg(right).arg(apart)));

        SceneInput::pressKey(m_window.get(), Qt::Key_F11);
        waitForTheNewShowing();
        QVERIFY2(settles(coversTheDesktop), qPrintable(QString::number(round)));
        QVERIFY(!atoms(windowOf(m_window.get()), "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN")));
    }
}

void tst_NavigationWindow::fullScreenKeepsTheLabelsOnScreen()
{
    m_window.reset();
    Settings::setNoConfigurationModeOff();
    Settings::s_instance->setNoServer(true);
    QVERIFY(Corvane::Sentrel::setTempConfigFile(QStringLiteral(DEMO_PROJECT)));
    m_window = std::make_unique<MainWindow>(nullptr, std::make_unique<ScriptedCursor>(&m_cursor));
    m_window->applyStoredSettings();
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    m_window->setIsInFullScreenMode(true);

    Corvane::Gadgets::NavigationLabels* labels = m_window->navigationControl()->labels();
    // Within a pixel: the full-screen offset leaves the gadget one pixel left.
    const QRectF screen = QRectF(m_window->rect()).adjusted(-1, -1, 1, 1);
    int shown = 0;
    for (int i = 0; i < labels->count(); ++i) {
        const auto* label = labels->labelAt(i);
        if (!label->isVisibleTo(labels))
            continue;
        ++shown;
        const QRectF onScreen = m_window->view()->mapFromScene(label->sceneBoundingRect()).boundingRect();
        QVERIFY2(screen.contains(onScreen), qPrintable(labels->textAt(i)));
    }
    QVERIFY(shown > 0);
}

// Hidden with the pointer on it (its menu's "Hide main window"), the gadget
// lets go of its hover: shown again, it fades its floating buttons out
// instead of keeping them until the pointer crosses it again.
void tst_NavigationWindow::hiddenWhileHoveredShowsNothingHovered()
{
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    Corvane::Gadgets::NavigationContainer* container = m_window->navigationContainer();
    QSignalSpy hovered(container, &Corvane::Gadgets::NavigationContainer::hoverEntered);
    QGraphicsView* view = m_window->view();
    const QPoint centre = view->mapFromScene(container->mapToScene(container->boundingRect().center()));
    QTest::mouseMove(view->viewport(), centre);
    QTRY_VERIFY(!hovered.isEmpty());
    QVERIFY(hovered.last().first().toBool());
    QVERIFY(!container->hoverTimer()->isActive());

    m_window->hide();
    QVERIFY(container->hoverTimer()->isActive());
}

void tst_NavigationWindow::fullScreenKeepsOpenRingsOnScreen_data()
{
    using Corvane::Gadgets::NavigationLabels;
    QTest::addColumn<int>("state");
    QTest::newRow("first ring open") << int(NavigationLabels::Expanded);
    QTest::newRow("second ring open") << int(NavigationLabels::Expanded2);
}

// An open ring pushes the name plates and sliders outwards and the second
// ring reaches beyond the first: in full-screen mode all of it, the slider
// under the bottom plate too, stays on the screen.
void tst_NavigationWindow::fullScreenKeepsOpenRingsOnScreen()
{
    QFETCH(int, state);
    using Corvane::Gadgets::NavigationLabels;
    m_window.reset();
    Settings::setNoConfigurationModeOff();
    Settings::s_instance->setNoServer(true);
    QVERIFY(Corvane::Sentrel::setTempConfigFile(QStringLiteral(DEMO_PROJECT)));
    m_window = std::make_unique<MainWindow>(nullptr, std::make_unique<ScriptedCursor>(&m_cursor));
    m_window->applyStoredSettings();
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    m_window->setIsInFullScreenMode(true);

    NavigationControl* navigation = m_window->navigationControl();
    NavigationLabels* labels = navigation->labels();
    for (int i = 0; i < labels->count(); ++i) {
        labels->setVisibleAt(i, true);
        labels->setSliderVisible(i, true);
        labels->setSliderImageVisible(i, true);
    }
    labels->setExpandedState(NavigationLabels::ExpandedState(state));
    labels->expandAnimation()->stop();
    labels->setExpandProgress(1.0);

    const QRectF screen = QRectF(m_window->rect()).adjusted(-1, -1, 1, 1);
    const auto onScreen = [this](const QGraphicsItem* item, const QRectF& rect) {
        return m_window->view()->mapFromScene(item->mapRectToScene(rect)).boundingRect();
    };
    const QRectF ring = state == NavigationLabels::Expanded ? navigation->commandControl1Bounds()
                                                             : navigation->commandControl2Bounds();
    QVERIFY2(screen.contains(onScreen(navigation, ring)), "the open ring");
    for (int i = 0; i < labels->count(); ++i) {
        for (const QGraphicsItem* item : {static_cast<const QGraphicsItem*>(labels->labelAt(i)),
                                          static_cast<const QGraphicsItem*>(labels->sliderAt(i))}) {
            const QRect where = onScreen(item, item->boundingRect() | item->childrenBoundingRect());
            QVERIFY2(screen.contains(where), qPrintable(QStringLiteral("plate or slider %1 at %2,%3 %4x%5")
                                                            .arg(i)
                                                            .arg(where.x())
                                                            .arg(where.y())
                                                            .arg(where.width())
                                                            .arg(where.height())));
        }
    }
}

void tst_NavigationWindow::releaseStoresTheSizeOnlyOutsideFullScreen()
{
    Corvane::Devices::GuiProperties& gui = Settings::guiProperties();
    m_window->setScale(42, true);
    m_window->handleRelease(nullptr);
    QCOMPARE(gui.dimension(), 42);

    m_window->setIsInFullScreenMode(true);
    m_window->handleRelease(nullptr);
    QCOMPARE(gui.dimension(), 42);
    m_window->setIsInFullScreenMode(false);
}

void tst_NavigationWindow::dragsMoveAndResizeTheGadget_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("grows");

    QTest::newRow("centre moves") << "centre" << QPoint(-20, -10) << true << false;
    QTest::newRow("resize corner grows") << "resize" << QPoint(12, 12) << false << true;
    QTest::newRow("info face moves") << "info" << QPoint(-20, -10) << true << false;
}

// A real drag: a press on the viewport, the cursor moving while the gesture
// recogniser samples it, a release.
void tst_NavigationWindow::dragsMoveAndResizeTheGadget()
{
    QFETCH(QString, handle);
    QFETCH(QPoint, step);
    QFETCH(bool, moves);
    QFETCH(bool, grows);

    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    NavigationControl* navigation = m_window->navigationControl();
    const Corvane::Gadgets::SvgElement* element =
        handle == "centre" ? static_cast<Corvane::Gadgets::SvgElement*>(navigation->centerButton())
                           : navigation->resizeButton();
    if (handle == "info") {
        // The info face, made by the first turn to it, is moved by its
        // background.
        Corvane::Gadgets::NavigationContainer* container = m_window->navigationContainer();
        QVERIFY(!container->isInfoControlCreated());
        emit navigation->infoButtonClicked();
        auto* turn = container->findChild<Corvane::Gadgets::Utilities::FlipAnimator*>()
                         ->findChild<QParallelAnimationGroup*>(QString(), Qt::FindDirectChildrenOnly);
        turn->setCurrentTime(turn->duration());
        QVERIFY(container->infoControl()->isVisible());
        element = container->infoControl()->background();
    }
    QGraphicsView* view = m_window->view();
    const QPoint local = view->mapFromScene(element->sceneBoundingRect().center());
    const QPointF wrapperBefore = m_window->wrapperPos();
    const int scaleBefore = m_window->scalePercent();

    m_cursor = view->viewport()->mapToGlobal(local);
    QTest::mouseMove(view->viewport(), local);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, local);
    for (int i = 1; i <= 5; ++i) {
        m_cursor += step;
        QTest::qWait(60);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, local + 5 * step);

    // Resizing keeps the hot spot still, so it shifts the top-left: only a
    // move is checked for its exact translation.
    if (moves)
        QCOMPARE(m_window->wrapperPos(), wrapperBefore + QPointF(5 * step));
    QCOMPARE(m_window->scalePercent() > scaleBefore, grows);
}

void tst_NavigationWindow::closeButtonHidesTheWindow()
{
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    Q_EMIT m_window->navigationControl()->elementClick(m_window->navigationControl()->closeButton());
    QVERIFY(!m_window->isVisible());
}

void tst_NavigationWindow::wheelAndKeysReachTheCarouselFirst()
{
    Controllers::CarouselController* carousel = m_window->carouselController();
    QList<Corvane::Gadgets::SvgControlObject*> controls;
    QObject owner;
    for (int i = 0; i < 3; ++i) {
        auto* control = new DiscControl(QString::number(i), &m_log);
        control->setParent(&owner);
        controls.append(control);
    }

    // Hidden carousel: the wheel goes on to the gadget.
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setDelta(120);
    m_window->handleMouseWheelEvent(&wheel);
    QCOMPARE(carousel->currentIndex(), 0);

    carousel->showCarousel(controls, 0.5);
    QVERIFY(carousel->isCarouselVisible());
    m_window->handleMouseWheelEvent(&wheel);
    QVERIFY(wheel.isAccepted());
    QCOMPARE(carousel->currentIndex(), 1);
    QCOMPARE(carousel->currentControl(), controls.at(1));

    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    m_window->handleKeyPress(&left);
    QVERIFY(left.isAccepted());
    QCOMPARE(carousel->currentIndex(), 0);
    QKeyEvent previous(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    m_window->handleKeyPress(&previous);
    QCOMPARE(carousel->currentIndex(), 2);

    carousel->hideCarousel();
    QVERIFY(!carousel->currentControl());
}

void tst_NavigationWindow::carouselResizeScalesFromTheGestureStart()
{
    Controllers::CarouselController* carousel = m_window->carouselController();
    carousel->setCarouselDelegateScaleFactor(0.5);
    const auto page = Corvane::Devices::ConfigPage::PageType(7000);
    m_window->onCarouselControlResizeRequest(1.2, page);
    m_window->onCarouselControlResizeRequest(1.4, page);
    QCOMPARE(carousel->carouselDelegateScaleFactor(), 0.7);
    QCOMPARE(Settings::guiProperties().carouselScale(page), 0.7);
    m_window->handleRelease(nullptr);
    m_window->onCarouselControlResizeRequest(2.0, page);
    QCOMPARE(carousel->carouselDelegateScaleFactor(), 1.4);
}

void tst_NavigationWindow::arabicTurnsTheLayout()
{
    using Corvane::Utilities::Localization::LanguageSettings;
    m_window->updateTranslators(LanguageSettings::ARABIC_LOCALE);
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    m_window->updateTranslators(QStringLiteral("it_IT"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

void tst_NavigationWindow::laterStartArguments_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("adopted");

    QTest::newRow("switch") << "/NOSERVER" << false;
    QTest::newRow("absolute project") << "@project" << true;
    QTest::newRow("relative path") << "house.vtprj" << false;
    QTest::newRow("folder") << "@folder" << false;
    QTest::newRow("fifo") << "@fifo" << false;
    QTest::newRow("device") << "/dev/zero" << false;
    QTest::newRow("not a project") << "@text" << false;
    QTest::newRow("missing") << "/nowhere/house.vtprj" << false;
}

void tst_NavigationWindow::laterStartArguments()
{
    QFETCH(QString, argument);
    QFETCH(bool, adopted);

    const QString folder = m_fixture->configPath();
    const QString project = SentrelFixture::writeProject(folder + "/house.vtprj");
    SentrelFixture::writeFile(folder + "/notes.txt", QByteArray(100, 'x'));
    ::mkfifo(QFile::encodeName(folder + "/pipe.vtprj").constData(), 0600);
    argument.replace("@project", project)
        .replace("@folder", folder)
        .replace("@fifo", folder + "/pipe.vtprj")
        .replace("@text", folder + "/notes.txt");

    LaterStart later;
    connectHandOver(later);
    LogCapture log;
    QVERIFY(!m_window->isVisible());
    QVERIFY(later.handOver({"sentrel", argument}));
    QTRY_VERIFY(!m_window->laterStarts()->isReading());
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), adopted ? project : QString());
    QCOMPARE(log.contains("refused 1 ("), !adopted && argument != "/NOSERVER");
    // Whatever was asked, the window comes up.
    QVERIFY(m_window->isVisible());
}

void tst_NavigationWindow::connectHandOver(LaterStart& later)
{
    connect(&later.runningInstance(), &SingleInstanceGuard::argumentsReceived, m_window.get(),
            &NavigationWindow::onAppStartRequest);
}

// Arguments of a later start in the test's folder: "house 3" names the
// project house.vtprj three times, "broken 3" three distinct broken
// projects, "missing" a project that does not exist, a switch itself.
QStringList tst_NavigationWindow::laterStartArgumentsFrom(const QStringList& tokens) const
{
    const QString folder = m_fixture->configPath();
    QStringList arguments{"sentrel"};
    int broken = 0;
    for (const QString& token : tokens) {
        const QStringList parts = token.split(' ');
        const QString& name = parts.first();
        const QString file = folder + "/" + name + ".vtprj";
        if (name != "broken" && name != "missing" && !name.startsWith('/'))
            SentrelFixture::writeProject(file);
        const int count = parts.size() > 1 ? parts.at(1).toInt() : 1;
        for (int i = 0; i < count; ++i) {
            if (name == "broken") {
                const QString path = folder + QStringLiteral("/broken-%1.vtprj").arg(broken++);
                SentrelFixture::writeFile(path, "<?xml version=\"1.0\"?><project");
                arguments.append(path);
            } else {
                arguments.append(name.startsWith('/') ? name : file);
            }
        }
    }
    return arguments;
}

void tst_NavigationWindow::laterStartOpensOnlyItsLastProject_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("passedOver");

    QTest::newRow("10,000 copies") << QStringList{"house 10000"} << "house"
                                   << QStringList{"repeats 9999, refused 0, left unread 0"};
    QTest::newRow("copies, another project, no project")
        << QStringList{"house 10000", "flat", "missing", "/noserver"} << "flat"
        << QStringList{"switches 1, repeats 9999, refused 1 (", "missing.vtprj: not an existing regular file",
                       "left unread 1"};
    // Only the last three are read: refused, or the one opened.
    QTest::newRow("1,000 broken") << QStringList{"broken 1000"} << QString()
                                  << QStringList{"refused 3 (", "left unread 997"};
    QTest::newRow("1,000 broken, a project among the last three")
        << QStringList{"broken 998", "good", "broken 2"} << "good"
        << QStringList{"refused 2 (", "left unread 998"};
    QTest::newRow("a project before 1,000 broken") << QStringList{"good", "broken 1000"} << QString()
                                                    << QStringList{"refused 3 (", "left unread 998"};
}

// However many arguments a later start hands over, the running program reads
// at most three projects, opens the last one that reads, and logs the rest
// in one line.
void tst_NavigationWindow::laterStartOpensOnlyItsLastProject()
{
    QFETCH(QStringList, tokens);
    QFETCH(QString, opened);
    QFETCH(QStringList, passedOver);

    const QStringList arguments = laterStartArgumentsFrom(tokens);
    const QString project = opened.isEmpty() ? QString() : m_fixture->configPath() + "/" + opened + ".vtprj";
    LaterStart later;
    connectHandOver(later);
    LogCapture log;
    QVERIFY(later.handOver(arguments));
    QTRY_VERIFY(!m_window->laterStarts()->isReading());
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), project);
    QCOMPARE(log.lines().filter("A later start opens the project").size(), opened.isEmpty() ? 0 : 1);
    const QStringList lines = log.lines().filter("A later start handed over");
    QCOMPARE(lines.size(), 1);
    for (const QString& part : passedOver)
        QVERIFY2(lines.first().contains(part), qPrintable(lines.first()));
    QVERIFY(m_window->isVisible());
}

// The hand-over's handler returns before the project is read: the project
// is read in a worker thread, then switched to in this one, and the window
// comes up with it.
void tst_NavigationWindow::laterStartProjectIsReadOffTheGuiThread()
{
    const QString project = laterStartArgumentsFrom({"later"}).constLast();
    const QString before = Settings::guiProperties().tempConfigFileName();
    QVERIFY(before != project);
    QVERIFY(!m_window->isVisible());
    m_window->onAppStartRequest({"sentrel", project});
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), before);
    QVERIFY(m_window->laterStarts()->isReading());
    QTRY_COMPARE(Settings::guiProperties().tempConfigFileName(), project);
    QVERIFY(!m_window->laterStarts()->isReading());
    QVERIFY(m_window->isVisible());
}

void tst_NavigationWindow::storedSettingsAreClamped()
{
    Corvane::Devices::GuiProperties& gui = Settings::guiProperties();
    gui.setDimension(250);
    gui.setTransparency(-5);
    gui.setPosition(QPoint(-40000, 90000));
    m_window->applyStoredSettings();
    QCOMPARE(m_window->scalePercent(), 100);
    QVERIFY(m_window->windowOpacity() > 0.99);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.contains(m_window->globalHotSpot()));
}

namespace {

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// Without a stored place the gadget starts in the middle of the screen,
// whole, with its labels, at every device pixel ratio (the CTest entries
// run this at 1, 1.5 and 2); the window covers the desktop one pixel short.
void tst_NavigationWindow::startsCentredAndWhole()
{
    Settings::guiProperties().setPosition(QPoint());
    m_window->applyStoredSettings();
    const QRect available = availableArea();
    QVERIFY((m_window->customRect().center() - available.center()).manhattanLength() <= 2);
    QVERIFY(available.contains(m_window->gadgetWithLabelsRect()));
    QVERIFY(m_window->gadgetWithLabelsRect().height() > m_window->customRect().height());
    const QRect desktop = Corvane::Utilities::WidgetUtilities::desktopGeometry(true);
    QCOMPARE(m_window->geometry(), QRect(desktop.topLeft(), desktop.size() - QSize(1, 1)));

    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    // The shape is in the window's device pixels.
    const qreal ratio = m_window->devicePixelRatio();
    const QPoint centre = (QPointF(m_window->mapFromGlobal(m_window->customRect().center())) * ratio).toPoint();
    QTRY_VERIFY(m_window->inputMask().contains(centre));
    // The gadget's rectangle, or (without a compositing manager) its drawn
    // disc, which the skin draws a little inside it: not a part of it.
    QVERIFY(m_window->inputMask().boundingRect().width() >= m_window->customRect().width() * ratio * 9 / 10);
}

void tst_NavigationWindow::startsInsideWherePlacedHalfOff_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("half off the right") << QPoint(1, 0);
    QTest::newRow("half off the bottom, labels off") << QPoint(0, 1);
    QTest::newRow("half off the top left") << QPoint(-1, -1);
}

// A place stored while the gadget hung half off the screen (the hot spot
// just on it) gives a gadget whole on screen, labels included, at start.
void tst_NavigationWindow::startsInsideWherePlacedHalfOff()
{
    QFETCH(QPoint, offset);
    const QRect available = availableArea();
    const QRect gadget = m_window->customRect();
    const QPoint corner = offset.x() > 0 || offset.y() > 0 ? available.bottomRight() : available.topLeft();
    const QPoint stored(offset.x() ? corner.x() - gadget.width() / 2 : available.center().x(),
                        offset.y() ? corner.y() - gadget.height() / 2 : available.center().y());
    Settings::guiProperties().setPosition(stored);
    m_window->applyStoredSettings();
    QVERIFY2(available.contains(m_window->gadgetWithLabelsRect()),
             qPrintable(QStringLiteral("%1,%2").arg(m_window->gadgetWithLabelsRect().x())
                            .arg(m_window->gadgetWithLabelsRect().bottom())));
}

void tst_NavigationWindow::screenChangeBringsTheGadgetInside_data()
{
    QTest::addColumn<bool>("availableOnly");
    QTest::newRow("screen size") << false;
    QTest::newRow("available area") << true;
}

// Dragged half off the screen, the gadget comes back inside when the screen
// changes size (or its available area does).
void tst_NavigationWindow::screenChangeBringsTheGadgetInside()
{
    QFETCH(bool, availableOnly);
    const QRect available = availableArea();
    m_window->moveTo(available.bottomRight() - QPoint(40, 40));
    QVERIFY(!available.contains(m_window->gadgetWithLabelsRect()));

    QScreen* screen = QGuiApplication::primaryScreen();
    if (availableOnly)
        Q_EMIT screen->availableGeometryChanged(screen->availableGeometry());
    else
        Q_EMIT screen->geometryChanged(screen->geometry());
    QVERIFY(available.contains(m_window->gadgetWithLabelsRect()));
}

void tst_NavigationWindow::storedPlaceChangesOnlyWithTheUsersMove_data()
{
    QTest::addColumn<QPoint>("beyond");
    QTest::newRow("right of the screen") << QPoint(900, 0);
    QTest::newRow("below it") << QPoint(0, 700);
    QTest::newRow("beyond the corner") << QPoint(1500, 900);
}

// A place stored on a larger screen (another scale): the gadget shows within
// the screen, and the place written back is the stored one, across screen
// changes and a second placing (a restart); once the user drags the gadget,
// its new place is written. Twice.
void tst_NavigationWindow::storedPlaceChangesOnlyWithTheUsersMove()
{
    QFETCH(QPoint, beyond);
    const QRect available = availableArea();
    const QPoint stored = available.topLeft() + beyond;
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    const QPoint step(-7, -5);
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        for (int placing = 0; placing < 2; ++placing) {
            Settings::guiProperties().setPosition(stored);
            m_window->applyStoredSettings();
            QVERIFY2(available.contains(m_window->gadgetWithLabelsRect()), when);
            QCOMPARE(m_window->userPosition(), stored);
            Q_EMIT QGuiApplication::primaryScreen()->geometryChanged(QGuiApplication::primaryScreen()->geometry());
            QCOMPARE(m_window->userPosition(), stored);
        }

        const QPoint shown = m_window->customPosition();
        dragCentreButton(step);
        QCOMPARE(m_window->customPosition(), shown + 5 * step);
        QCOMPARE(m_window->userPosition(), shown + 5 * step);
    }
}

void tst_NavigationWindow::dragCentreButton(const QPoint& step)
{
    QGraphicsView* view = m_window->view();
    const QPoint shown = m_window->customPosition();
    const QPoint local = view->mapFromScene(m_window->navigationControl()->centerButton()->sceneBoundingRect().center());
    m_cursor = view->viewport()->mapToGlobal(local);
    QTest::mouseMove(view->viewport(), local);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, local);
    for (int i = 1; i <= 5; ++i) {
        m_cursor += step;
        QTest::qWait(60);
    }
    // The drag follows the cursor as it is sampled: on a loaded machine
    // the last sample may come after the waits above.
    QTRY_COMPARE(m_window->customPosition(), shown + 5 * step);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, local + 5 * step);
}

QPoint tst_NavigationWindow::savedPlace() const
{
    m_window->navigationController()->saveUserConfiguration();
    return Settings::guiProperties().position();
}

void tst_NavigationWindow::storedPlaceStaysWhateverElseMovesTheWindow_data()
{
    QTest::addColumn<QStringList>("moves");
    const QString byWindowManager = QStringLiteral("window manager");
    const QString screenChange = QStringLiteral("screen change");
    const QString fullScreen = QStringLiteral("full screen");
    QTest::newRow("placed lower and wider by the window manager") << QStringList {byWindowManager};
    QTest::newRow("screen changed") << QStringList {screenChange};
    QTest::newRow("full screen on and off") << QStringList {fullScreen};
    QTest::newRow("window manager, then full screen") << QStringList {byWindowManager, fullScreen};
    QTest::newRow("window manager, then a screen change") << QStringList {byWindowManager, screenChange};
}

// Whatever else moves or resizes the window (the window manager placing it
// a pixel lower and wider as a show is interrupted, a change of the
// screens, full screen on and off), the place written for the gadget is
// the one stored; a drag of the user's moves it. Twice, each time across a
// save and a restart.
void tst_NavigationWindow::storedPlaceStaysWhateverElseMovesTheWindow()
{
    QFETCH(QStringList, moves);
    // Whole on the screen, with the labels left of the gadget.
    QPoint stored = availableArea().topLeft() + QPoint(160, 90);
    m_window.reset();
    Settings::guiProperties().setPosition(stored);
    const QPoint step(6, 4);
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        // A start on the stored settings, the last window gone (it writes
        // its place as it goes).
        m_window.reset();
        m_window = std::make_unique<MainWindow>(nullptr, std::make_unique<ScriptedCursor>(&m_cursor));
        m_window->applyStoredSettings();
        m_window->showTo();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
        QCOMPARE(m_window->customPosition(), stored);
        for (const QString& move : moves) {
            if (move == QLatin1String("window manager")) {
                const QRect geometry = m_window->geometry();
                m_window->setGeometry(geometry.x(), geometry.y() + 2, geometry.width() + 4, geometry.height());
                QVERIFY2(m_window->customPosition() != stored, when);
            } else if (move == QLatin1String("screen change")) {
                QScreen* screen = QGuiApplication::primaryScreen();
                Q_EMIT screen->geometryChanged(screen->geometry());
            } else {
                m_window->setIsInFullScreenMode(true);
                QVERIFY2(m_window->customPosition() != stored, when);
                QCOMPARE(savedPlace(), stored);
                m_window->setIsInFullScreenMode(false);
            }
            QCOMPARE(savedPlace(), stored);
        }

        const QPoint shown = m_window->customPosition();
        dragCentreButton(step);
        QCOMPARE(savedPlace(), shown + 5 * step);
        stored = savedPlace();
    }
    m_window.reset();
    QCOMPARE(Settings::guiProperties().position(), stored);
    m_window = std::make_unique<MainWindow>(nullptr, std::make_unique<ScriptedCursor>(&m_cursor));
    m_window->applyStoredSettings();
    QCOMPARE(m_window->customPosition(), stored);
    QCOMPARE(savedPlace(), stored);
}

void tst_NavigationWindow::destroyedWithCarouselAndDialogOpen()
{
    QObject owner;
    QList<Corvane::Gadgets::SvgControlObject*> controls;
    for (int i = 0; i < 2; ++i) {
        auto* control = new DiscControl(QString::number(i), &m_log);
        control->setParent(&owner);
        controls.append(control);
    }
    m_window->carouselController()->showCarousel(controls, 0.5);
    m_window->navigationController()->userConfigurationController()->showUserConfiguration();
    QPointer<QObject> dialog = m_window->navigationController()->userConfigurationController()->dialog();
    QVERIFY(dialog);

    // The controllers go before the gadget they point into; the callers'
    // controls stay theirs.
    m_window.reset();
    QVERIFY(dialog.isNull());
    QCOMPARE(owner.children().size(), 2);
    for (QObject* control : owner.children())
        QVERIFY(!static_cast<Corvane::Gadgets::SvgControlObject*>(control)->scene());
}

// The press goes through the window system, which makes the context menu
// event of it.
void tst_NavigationWindow::rightClickOpensTheContextMenu()
{
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), X11Desktop::AnswerTimeoutMs));
    QMenu* menu = m_window->navigationController()->menus()->contextMenu();
    bool shown = false;
    // Runs in the menu's own event loop.
    QTimer::singleShot(0, menu, [&] {
        shown = menu->isVisible();
        menu->close();
    });
    const QPoint hotSpot = m_window->mapFromGlobal(m_window->globalHotSpot());
    QTest::mousePress(m_window->windowHandle(), Qt::RightButton, {}, hotSpot);
    QTest::mouseRelease(m_window->windowHandle(), Qt::RightButton, {}, hotSpot);
    QVERIFY(shown);
}

QTEST_MAIN(tst_NavigationWindow)
#include "tst_navigationwindow.moc"
