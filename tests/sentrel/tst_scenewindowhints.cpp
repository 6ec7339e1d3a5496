#include "desktop/SceneWindowHints.h"
#include "home/ClosingHandshake.h"
#include "home/NavigationMenus.h"
#include "pagekit/BaseController.h"
#include "pagekit/FavoriteContextMenu.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"
#include "settings/LaterStartRequest.h"
#include "navigation/CursorWidget.h"
#include "utilities/WidgetUtilities.h"

#include "DraggedIcons.h"
#include "NavigationFixture.h"
#include "SentrelFixture.h"
#include "TestSceneWindow.h"
#include "WindowLog.h"
#include "X11Desktop.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Corvane::Sentrel;
using namespace X11Desktop;
using Corvane::Gadgets::Utilities::CursorWidget;
using Corvane::Sentrel::Controllers::BaseController;
using Corvane::Sentrel::Controllers::FavoriteContextMenu;
using Corvane::Sentrel::Controllers::NavigationController;

namespace {

// A scenario of the demo project.
const int GOOD_MORNING = 13;

// Whether the window's Motif hints give it the functions it has, without
// maximising (flags: functions given; functions: neither "all" nor
// "maximise").
bool isMarkedNotMaximizable(xcb_window_t native)
{
    const QList<uint32_t> hints = cardinals(native, "_MOTIF_WM_HINTS", atom("_MOTIF_WM_HINTS"));
    return hints.size() >= 2 && (hints[0] & 1u) && !(hints[1] & (1u | 16u));
}

// The states that keep a scene window out of task bars, pagers and KWin's
// window switcher (Alt+Tab). A window manager rewrites the states of the
// windows it manages with those it knows: KWin's own is looked for only
// without one, or under one that announces it.
QList<const char*> outOfSwitchersStates()
{
    QList<const char*> states{"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
    if (windowManager().isEmpty()
        || atoms(root(), "_NET_SUPPORTED").contains(atom("_KDE_NET_WM_STATE_SKIP_SWITCHER")))
        states.append("_KDE_NET_WM_STATE_SKIP_SWITCHER");
    return states;
}

// One row for the gadget, one for a favourite.
void addWindowRows()
{
    QTest::addColumn<bool>("favourite");
    QTest::newRow("gadget") << false;
    QTest::newRow("favourite") << true;
}

// A click of the user's at a point of the screen, through the X server and
// the window manager (which raises the window clicked), as xdotool makes it.
bool clickAt(const QPoint& point)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                              QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")})
           == 0;
}

} // namespace

// The scene windows as window managers see them, read back from the X
// server. The program runs these on Xvfb under each window manager
// (run-on-x11.sh); offscreen they skip.
class tst_SceneWindowHints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void normalWindowOutOfTaskBarsAtEveryShow();
    void alwaysOnTopKeepsTheMarks_data();
    void alwaysOnTopKeepsTheMarks();
    void alwaysOnTopKeepsTheFocus_data();
    void alwaysOnTopKeepsTheFocus();
    void staysShownWhileAnotherProgramIsActive();
    void fullScreenCoversTheScreen();
    void desktopSizedWindowKeepsItsSize_data();
    void desktopSizedWindowKeepsItsSize();
    void castsNoShadowOnTheScreenEdge();
    void draggedIconCastsNoShadow();
    void draggedIconLeavesNothingOnTheDesktop();
    void bringToFrontRaisesACoveredWindow();
    void raiseAboveLeavesTheKeyboard();
    void trayMenuShowGivesTheKeyboardBack();
    void favouritesStayAboveTheGadget();
    void nothingOutlivesTheWindow();
    void coveredOnlyByAnotherProgramsWindow();

private:
    std::unique_ptr<DiscWindow> makeWindow();
    void showAndWait(DiscWindow* window);

    std::unique_ptr<SentrelFixture> m_fixture;
    QStringList m_log;
    QPoint m_cursor;
};

void tst_SceneWindowHints::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");
    if (!windowManager().isEmpty() && !waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    m_fixture = std::make_unique<SentrelFixture>();
    Settings::s_instance->setSupportTransparency(true);
}

void tst_SceneWindowHints::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<DiscWindow> tst_SceneWindowHints::makeWindow()
{
    auto window = std::make_unique<DiscWindow>(&m_log, &m_cursor);
    window->setMinScale(0.5);
    window->setMaxScale(1.5);
    window->setScale(50, true);
    window->moveTo(QPoint(200, 200));
    return window;
}

void tst_SceneWindowHints::showAndWait(DiscWindow* window)
{
    window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(window, X11Desktop::AnswerTimeoutMs));
    if (!windowManager().isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(window)), 1u, AnswerTimeoutMs);
}

// A utility window (Qt::Tool) is hidden by KWin while its program is
// inactive, refused full screen by xfwm4 and KWin, and made transient for
// the program's group leader: every show of a scene window is a normal
// window, kept out of task bars, pagers and KWin's window switcher by its
// states, casting no shadow, and not to be maximised (mutter would maximise
// the desktop-sized window).
void tst_SceneWindowHints::normalWindowOutOfTaskBarsAtEveryShow()
{
    auto window = makeWindow();
    for (int show = 1; show <= 3; ++show) {
        showAndWait(window.get());
        const xcb_window_t native = windowOf(window.get());
        const QList<uint32_t> types = atoms(native, "_NET_WM_WINDOW_TYPE");
        QVERIFY2(types.contains(atom("_NET_WM_WINDOW_TYPE_NORMAL")), qPrintable(QString::number(show)));
        QVERIFY(!types.contains(atom("_NET_WM_WINDOW_TYPE_UTILITY")));
        QTRY_VERIFY_WITH_TIMEOUT(atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_SKIP_TASKBAR")),
                                 AnswerTimeoutMs);
        for (const char* state : outOfSwitchersStates())
            QVERIFY2(atoms(native, "_NET_WM_STATE").contains(atom(state)), state);
        QVERIFY(!hasProperty(native, "WM_TRANSIENT_FOR"));
        QCOMPARE(cardinals(native, "_COMPTON_SHADOW", XCB_ATOM_CARDINAL), QList<uint32_t>{0});
        QVERIFY(isMarkedNotMaximizable(native));
        if (!windowManager().isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(cardinals(topLevelOf(native), "_COMPTON_SHADOW", XCB_ATOM_CARDINAL),
                                      QList<uint32_t>{0}, AnswerTimeoutMs);
        window->hide();
        if (!windowManager().isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(wmState(native), 0u, AnswerTimeoutMs);
    }
}

namespace {

// The marks a scene window's window system window carries before it maps:
// empty when all are there, else those it lacks.
QString missingMarks(const QWidget* window)
{
    const xcb_window_t native = windowOf(window);
    const QList<uint32_t> states = atoms(native, "_NET_WM_STATE");
    QStringList missing;
    for (const char* state : outOfSwitchersStates()) {
        if (!states.contains(atom(state)))
            missing.append(QLatin1String(state));
    }
    if (cardinals(native, "_COMPTON_SHADOW", XCB_ATOM_CARDINAL) != QList<uint32_t>{0})
        missing.append(QStringLiteral("no shadow"));
    if (!isMarkedNotMaximizable(native))
        missing.append(QStringLiteral("not maximisable"));
    return missing.join(QLatin1String(", "));
}

} // namespace

namespace {

// The gadget and a favourite of the demo project, shown, and the user's
// ways of switching "Always on top" and of hiding and showing each.
class DemoWindows
{
public:
    // onTop: whether the gadget and the favourite show "Always on top".
    bool open(bool gadgetOnTop = false, bool favouriteOnTop = false)
    {
        SentrelFixture::useProgramTheme();
        m_fixture = std::make_unique<NavigationFixture>();
        m_fixture->open(QStringLiteral(DEMO_PROJECT));
        Corvane::Utilities::WidgetUtilities::setWindgetOnTop(m_fixture->window.get(), gadgetOnTop);
        m_fixture->window->showTo();
        for (BaseController* controller : navigation()->controllers()) {
            if (controller->controlledPageId() == BaseController::SCENARIOS_PAGE_ID)
                m_scenarios = controller;
        }
        if (!m_scenarios)
            return false;
        m_favorite = m_scenarios->addFavorite(GOOD_MORNING, 0, QPoint(300, 200), false, favouriteOnTop, 50);
        if (!m_favorite)
            return false;
        m_favorite->showTo();
        return true;
    }
    BaseSceneWindow* window(bool favourite) const
    {
        return favourite ? static_cast<BaseSceneWindow*>(m_favorite) : m_fixture->window.get();
    }
    void switchOnTop(bool favourite)
    {
        if (favourite) {
            openFavoriteMenu();
            favoriteMenu()->onTopAction()->trigger();
        } else {
            navigation()->menus()->onTopAction()->trigger();
        }
    }
    NavigationWindow* gadget() const { return m_fixture->window.get(); }
    QList<BaseSceneWindow*> favourites() const { return NavigationWindow::favoriteWindows(gadget()); }
    void switchProject(const QString& project) { m_fixture->switchProject(project, AnswerTimeoutMs); }
    QString copyOfTheProject(const QString& name) const { return m_fixture->copyOfTheDemo(name); }
    NavigationController* navigation() const { return m_fixture->navigation(); }
    void hideAndShow(bool favourite)
    {
        if (favourite) {
            m_favorite->hide();
            navigation()->onTrayActivate();
        } else {
            navigation()->menus()->hideAction()->trigger();
            openFavoriteMenu();
            favoriteMenu()->showMainWindowAction()->trigger();
        }
    }

private:
    FavoriteContextMenu* favoriteMenu() { return m_scenarios->favoriteWindowActions().contextMenu(); }
    void openFavoriteMenu()
    {
        Q_EMIT m_favorite->customContextMenuRequested(QPoint(10, 10));
        favoriteMenu()->menu()->hide();
    }

    std::unique_ptr<NavigationFixture> m_fixture;
    BaseController* m_scenarios = nullptr;
    FavoriteWindow* m_favorite = nullptr;
};

} // namespace

void tst_SceneWindowHints::alwaysOnTopKeepsTheMarks_data()
{
    addWindowRows();
}

// "Always on top" makes the window system window anew: the new one carries
// the marks of the first showing before it maps, and so does every window
// after it. Switched on, off and on again from the window's menu, then
// hidden and shown again.
void tst_SceneWindowHints::alwaysOnTopKeepsTheMarks()
{
    QFETCH(bool, favourite);
    m_fixture.reset();
    DemoWindows demo;
    QVERIFY(demo.open());
    BaseSceneWindow* window = demo.window(favourite);
    const auto switchOnTop = [&] { demo.switchOnTop(favourite); };
    const auto hideAndShow = [&] { demo.hideAndShow(favourite); };
    // remakes: whether the step makes the window system window anew.
    struct Step
    {
        QString name;
        std::function<void()> run;
        bool remakes;
    };
    const QList<Step> steps{
        {QStringLiteral("on"), switchOnTop, true},
        {QStringLiteral("off"), switchOnTop, true},
        {QStringLiteral("on again"), switchOnTop, true},
        {QStringLiteral("hidden and shown"), hideAndShow, false},
    };
    // Bounds for a window manager slowed down by other tests running.
    const int bound = 20000;
    for (const Step& step : steps) {
        const xcb_window_t before = windowOf(window);
        step.run();
        // Made anew, the window shows at once; shown again after a hide,
        // once the window manager has withdrawn the hidden one.
        QVERIFY2(window->isVisible() || !step.remakes, qPrintable(step.name));
        QTRY_VERIFY2_WITH_TIMEOUT(window->isVisible(), qPrintable(step.name), bound);
        const bool remade = windowOf(window) != before;
        QVERIFY2(remade || !step.remakes, qPrintable(step.name));
        // A new window holds its marks before it maps: read before the
        // event loop runs again. (A window manager may take the states off
        // a window hidden just before, until it maps it again.)
        if (remade) {
            const QString missing = missingMarks(window);
            QVERIFY2(missing.isEmpty(), qPrintable(step.name + QStringLiteral(": ") + missing));
        }
        if (!windowManager().isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(window)), 1u, bound);
            QTRY_COMPARE_WITH_TIMEOUT(cardinals(topLevelOf(windowOf(window)), "_COMPTON_SHADOW", XCB_ATOM_CARDINAL),
                                      QList<uint32_t>{0}, bound);
        }
        QString missing;
        QTRY_VERIFY2_WITH_TIMEOUT((missing = missingMarks(window)).isEmpty(),
                                  qPrintable(step.name + QStringLiteral(": ") + missing), bound);
        QCOMPARE(atoms(windowOf(window), "_NET_WM_STATE").contains(atom("_NET_WM_STATE_ABOVE")),
                 step.name != QLatin1String("off"));
    }
}

void tst_SceneWindowHints::alwaysOnTopKeepsTheFocus_data()
{
    addWindowRows();
}

// The window whose menu switches "Always on top" keeps the keyboard (F11,
// Escape, the arrows) as Qt makes it anew: on, off and on again, with the
// program's other window on top, where mutter gives the new window no focus
// of its own and leaves it on the other one, and where xfwm4 gives the
// keyboard to a window that raises itself, such as a favourite raised above
// the gadget as it shows.
void tst_SceneWindowHints::alwaysOnTopKeepsTheFocus()
{
    QFETCH(bool, favourite);
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    m_fixture.reset();
    DemoWindows demo;
    QVERIFY(demo.open(favourite, !favourite));
    BaseSceneWindow* window = demo.window(favourite);
    BaseSceneWindow* other = demo.window(!favourite);
    QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(other)), 1u, AnswerTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(window)), 1u, AnswerTimeoutMs);
    QVERIFY(windowManagerCaughtUp());
    const auto hasTheFocus = [&] { return window->isVisible() && activeWindow() == windowOf(window); };
    // The user works in the window.
    window->bringToFront();
    QVERIFY(settles(hasTheFocus));
    // The keyboard stays once the program has done all it does after the
    // window shows: it raises the favourites above the gadget then.
    for (const char* step : {"on", "off", "on again"}) {
        demo.switchOnTop(favourite);
        QVERIFY2(settles(hasTheFocus), step);
    }
}

// The window of a dragged icon, made as the carousel makes it, is marked
// before it shows, at every drag.
void tst_SceneWindowHints::draggedIconCastsNoShadow()
{
    for (int drag = 1; drag <= 2; ++drag) {
        QWidget icon(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        icon.setAttribute(Qt::WA_TranslucentBackground);
        icon.resize(64, 64);
        SceneWindowHints::castNoShadow(&icon);
        icon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&icon, X11Desktop::AnswerTimeoutMs));
        QCOMPARE(cardinals(windowOf(&icon), "_COMPTON_SHADOW", XCB_ATOM_CARDINAL), QList<uint32_t>{0});
    }
}

namespace {

using DraggedIcons::fadedIcon;

// The desktop of the dragged icon's checks: one plain colour.
const QColor DESKTOP_COLOUR(40, 110, 90);
// Farther than a compositing manager's shadow reaches around a window.
const int SHADOW_REACH = 40;

// The compositing manager that run-on-x11.sh started, empty for none.
QString compositor()
{
    const QString name = qEnvironmentVariable("CORVANE_TEST_COMPOSITOR");
    return name == QLatin1String("none") ? QString() : name;
}

bool isDesktopColour(QRgb pixel)
{
    const int tolerance = 3;
    return std::abs(qRed(pixel) - DESKTOP_COLOUR.red()) <= tolerance
        && std::abs(qGreen(pixel) - DESKTOP_COLOUR.green()) <= tolerance
        && std::abs(qBlue(pixel) - DESKTOP_COLOUR.blue()) <= tolerance;
}

// What the screen shows, in device pixels.
QImage screenPixels()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect devicePixelsOf(const QRect& logical, qreal ratio)
{
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

// The first pixel of area (logical) outside the window's rectangle that
// does not show the desktop, or a null point: a shadow, a copy of the icon
// left behind, a square of another colour.
QPoint firstMarkOutside(const QImage& screen, const QRegion& area, const QRect& window, qreal ratio)
{
    const QRect icon = window.isNull() ? QRect() : devicePixelsOf(window, ratio).adjusted(-1, -1, 1, 1);
    for (const QRect& logical : area) {
        const QRect pixels = devicePixelsOf(logical, ratio) & screen.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (!icon.contains(x, y) && !isDesktopColour(screen.pixel(x, y)))
                    return QPoint(x, y);
            }
        }
    }
    return QPoint();
}

// The faded red icon blended with the desktop, or drawn opaque where the
// desktop shows opaque pixels only.
bool showsTheIcon(const QImage& screen, const QPoint& logicalCentre, qreal ratio)
{
    const QRgb centre = screen.pixel((QPointF(logicalCentre) * ratio).toPoint());
    return qRed(centre) > DESKTOP_COLOUR.red() + 40 && qGreen(centre) < DESKTOP_COLOUR.green();
}

// What the screen shows wrongly around the dragged icon's window (null
// when hidden) in area: empty when nothing.
QString wrongOnScreen(const QImage& screen, const QRegion& area, const QRect& window, qreal ratio)
{
    if (!window.isNull() && !showsTheIcon(screen, window.center(), ratio))
        return QStringLiteral("the icon does not show at %1, %2").arg(window.center().x()).arg(window.center().y());
    const QPoint mark = firstMarkOutside(screen, area, window, ratio);
    if (mark.isNull())
        return QString();
    return QStringLiteral("device pixel %1, %2 shows %3").arg(mark.x()).arg(mark.y()).arg(QColor(screen.pixel(mark)).name());
}

// A plain window of the desktop's colour, kept below every other by the
// window manager as a desktop window, standing for the desktop's
// background.
std::unique_ptr<QWidget> plainDesktop()
{
    auto desktop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QPalette palette = desktop->palette();
    palette.setColor(QPalette::Window, DESKTOP_COLOUR);
    desktop->setPalette(palette);
    desktop->setAutoFillBackground(true);
    desktop->setGeometry(QGuiApplication::primaryScreen()->geometry());
    desktop->winId();
    desktop->windowHandle()->setProperty("_q_xcb_wm_window_type", 0x000002);
    desktop->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    desktop->show();
    return desktop;
}

} // namespace

// The dragged icon, made and marked as the carousel and Sentrel make it and
// dragged across a plain desktop, shows as itself and nothing else: no
// shadow or square around it while it moves, no copy of it left along its
// path, nothing once it is hidden. The program runs this under each
// compositing manager and at each pixel ratio (run-on-x11.sh).
void tst_SceneWindowHints::draggedIconLeavesNothingOnTheDesktop()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const auto desktop = plainDesktop();
    QVERIFY(QTest::qWaitForWindowExposed(desktop.get(), X11Desktop::AnswerTimeoutMs));
    const QRect path(100, 100, 300, 200);
    const QRegion watched(path.adjusted(-SHADOW_REACH, -SHADOW_REACH, SHADOW_REACH, SHADOW_REACH));
    QTRY_VERIFY_WITH_TIMEOUT(firstMarkOutside(screenPixels(), watched, QRect(), ratio).isNull(), 10000);

    QPoint pointer = path.topLeft() + QPoint(SHADOW_REACH, SHADOW_REACH);
    QCursor::setPos(pointer);
    QTRY_COMPARE(QCursor::pos(), pointer);
    const auto shows = compositor().isEmpty() ? CursorWidget::Desktop::ShowsOpaqueOnly : CursorWidget::Desktop::Blends;
    auto* icon = new CursorWidget(fadedIcon(ratio), nullptr, shows);
    SceneWindowHints::castNoShadow(icon);
    icon->show();
    QVERIFY(QTest::qWaitForWindowExposed(icon, X11Desktop::AnswerTimeoutMs));

    QRegion travelled;
    QString wrong;
    for (int move = 0; move < 24; ++move) {
        pointer += QPoint(9, 5);
        QCursor::setPos(pointer);
        QTRY_COMPARE(icon->pos(), pointer - QPoint(icon->width() / 2, icon->height() / 2));
        const QRect window = icon->geometry();
        travelled += window.adjusted(-SHADOW_REACH, -SHADOW_REACH, SHADOW_REACH, SHADOW_REACH);
        QTRY_VERIFY2_WITH_TIMEOUT((wrong = wrongOnScreen(screenPixels(), travelled, window, ratio)).isEmpty(),
                                  qPrintable(QStringLiteral("move %1: %2").arg(move).arg(wrong)), 5000);
    }

    icon->hide();
    icon->deleteLater();
    QTRY_VERIFY2_WITH_TIMEOUT((wrong = wrongOnScreen(screenPixels(), travelled, QRect(), ratio)).isEmpty(),
                              qPrintable(QStringLiteral("hidden: %1").arg(wrong)), 5000);
}

// KWin minimises the utility windows of an inactive program with more than
// one window: the gadget and a favourite stay shown while another program
// is active.
void tst_SceneWindowHints::staysShownWhileAnotherProgramIsActive()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    auto gadget = makeWindow();
    auto favorite = makeWindow();
    showAndWait(gadget.get());
    showAndWait(favorite.get());
    // The program is active: the gadget, or the favourite the window
    // manager gave the focus to as it mapped it (xfwm4 may keep it there).
    gadget->activateWindow();
    const auto programIsActive = [&] {
        return activeWindow() == windowOf(gadget.get()) || activeWindow() == windowOf(favorite.get());
    };
    // Waited for once: the focus passes through no window as it moves
    // between the two, which a second look could catch.
    QVERIFY(QTest::qWaitFor(programIsActive, X11Desktop::AnswerTimeoutMs));

    OtherProgramWindow other(QRect(600, 400, 300, 200));
    QTRY_VERIFY_WITH_TIMEOUT(other.isMapped(), X11Desktop::AnswerTimeoutMs);
    other.activate();
    QVERIFY(QTest::qWaitFor([&] { return activeWindow() == other.window(); }, X11Desktop::AnswerTimeoutMs));
    // The window manager has acted on the change of the active window by
    // the time it answers a request made after it.
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    QCoreApplication::processEvents();
    for (const DiscWindow* window : {gadget.get(), favorite.get()}) {
        QCOMPARE(wmState(windowOf(window)), 1u);
        QVERIFY(!atoms(windowOf(window), "_NET_WM_STATE").contains(atom("_NET_WM_STATE_HIDDEN")));
        QVERIFY(window->isVisible());
    }
}

// Window managers grant full screen to normal windows only (xfwm4 and KWin
// refuse it to utility windows): the window covers the whole screen.
void tst_SceneWindowHints::fullScreenCoversTheScreen()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    auto window = makeWindow();
    showAndWait(window.get());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window->setArea(QRectF(screen).adjusted(0, 0, 1, 1));
    window->showFullScreen();
    const xcb_window_t native = windowOf(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN")),
                             AnswerTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(topLevelOf(native)), screen, AnswerTimeoutMs);
}

void tst_SceneWindowHints::desktopSizedWindowKeepsItsSize_data()
{
    addWindowRows();
}

// Mutter maximises a window that covers most of the work area as it first
// maps it, and makes full screen one that asks for its monitor's size: the
// desktop-sized window (one pixel short of the desktop each way) shows at
// its own size and in no such state, never passing through them, at every
// show: the first, after "Always on top" made it anew (on, off), and after
// it was hidden.
void tst_SceneWindowHints::desktopSizedWindowKeepsItsSize()
{
    QFETCH(bool, favourite);
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    m_fixture.reset();
    DemoWindows demo;
    QVERIFY(demo.open());
    BaseSceneWindow* window = demo.window(favourite);
    const QRect wanted = QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, -1, -1);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    WindowLog log(window);
    const QList<std::pair<QString, std::function<void()>>> steps{
        {QStringLiteral("first show"), [] {}},
        {QStringLiteral("on top"), [&] { demo.switchOnTop(favourite); }},
        {QStringLiteral("not on top"), [&] { demo.switchOnTop(favourite); }},
        {QStringLiteral("hidden and shown"), [&] { demo.hideAndShow(favourite); }},
    };
    for (const auto& [name, run] : steps) {
        run();
        QVERIFY(windowManagerCaughtUp());
        QTRY_VERIFY2_WITH_TIMEOUT(window->isVisible(), qPrintable(name), AnswerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(window)), 1u, AnswerTimeoutMs);
        // At its size, on the X server and in Qt, without the states.
        const auto atItsSize = [&] {
            return geometryOf(topLevelOf(windowOf(window))) == wanted && window->geometry() == wanted;
        };
        QVERIFY2(settles(atItsSize), qPrintable(name));
        const QList<uint32_t> states = atoms(windowOf(window), "_NET_WM_STATE");
        for (const char* state : {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"})
            QVERIFY2(!states.contains(atom(state)), qPrintable(name + QLatin1Char(' ') + QLatin1String(state)));
        for (const Qt::WindowStates states : std::as_const(log.states))
            QVERIFY2(!(states & (Qt::WindowFullScreen | Qt::WindowMaximized)), qPrintable(name));
        QVERIFY2(!log.sizes.contains(screen), qPrintable(name));
    }
}

namespace {

QRgb screenPixel(const QPoint& point)
{
    const XcbReply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection(),
                            xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, root(), int16_t(point.x()),
                                          int16_t(point.y()), 1, 1, ~0u),
                            nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return 0;
    return *reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get())) & 0xffffff;
}

} // namespace

// The desktop-sized window is one pixel short of the screen: a compositing
// manager drawing shadows (picom) would darken the screen's last column and
// row with its shadow. So would it after "Always on top" made the window
// anew: switched on, off and on again.
void tst_SceneWindowHints::castsNoShadowOnTheScreenEdge()
{
    if (qEnvironmentVariable("CORVANE_TEST_COMPOSITOR") != QLatin1String("picom"))
        QSKIP("needs picom drawing shadows (run-on-x11.sh WM picom)");
    auto window = makeWindow();
    showAndWait(window.get());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint inside(screen.right() - 40, screen.bottom() - 40);
    for (const bool onTop : {false, true, false, true}) {
        Corvane::Utilities::WidgetUtilities::setWindgetOnTop(window.get(), onTop);
        showAndWait(window.get());
        // The screen changes while the window is made anew: the edge counts
        // once it matches the desktop inside and still does after the
        // window and compositing managers caught up.
        for (const QPoint& edge :
             {QPoint(screen.right(), screen.center().y()), QPoint(screen.center().x(), screen.bottom())}) {
            const QPoint desktop(edge.x() == screen.right() ? inside.x() : edge.x(),
                                 edge.y() == screen.bottom() ? inside.y() : edge.y());
            QVERIFY2(settles([&] { return screenPixel(edge) == screenPixel(desktop); }),
                     qPrintable(QStringLiteral("on top %1, edge %2,%3: %4 against %5")
                                    .arg(onTop)
                                    .arg(edge.x())
                                    .arg(edge.y())
                                    .arg(screenPixel(edge), 6, 16, QLatin1Char('0'))
                                    .arg(screenPixel(desktop), 6, 16, QLatin1Char('0'))));
        }
    }
}

// A later start of the program brings the gadget up from under another
// program's window, with no recent user action of its own (mutter would
// only mark it as asking for attention).
void tst_SceneWindowHints::bringToFrontRaisesACoveredWindow()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    auto window = makeWindow();
    showAndWait(window.get());
    OtherProgramWindow other(QGuiApplication::primaryScreen()->geometry());
    QTRY_VERIFY_WITH_TIMEOUT(other.isMapped(), AnswerTimeoutMs);
    other.activate();
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), other.window(), AnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(isStackedAbove(other.window(), windowOf(window.get())), AnswerTimeoutMs);
    QVERIFY(window->isGadgetCovered());

    window->bringToFront();
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), windowOf(window.get()), AnswerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(isStackedAbove(windowOf(window.get()), other.window()), AnswerTimeoutMs);
    QVERIFY(!window->isGadgetCovered());
    QVERIFY(!atoms(windowOf(window.get()), "_NET_WM_STATE").contains(atom("_NET_WM_STATE_DEMANDS_ATTENTION")));
}

// A window of the program stacked above another goes right above it and
// leaves the keyboard with the other (xfwm4 gives it to a window that raises
// itself to the top), back and forth, twice.
void tst_SceneWindowHints::raiseAboveLeavesTheKeyboard()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    auto gadget = makeWindow();
    showAndWait(gadget.get());
    auto favourite = makeWindow();
    showAndWait(favourite.get());
    QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(favourite.get())), 1u, AnswerTimeoutMs);
    const auto gadgetHasTheFocus = [&] { return activeWindow() == windowOf(gadget.get()); };
    const auto stackedAbove = [](const std::unique_ptr<DiscWindow>& upper, const std::unique_ptr<DiscWindow>& lower) {
        return [&] { return isStackedAbove(windowOf(upper.get()), windowOf(lower.get())); };
    };
    gadget->bringToFront();
    QVERIFY(settles(gadgetHasTheFocus));
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = QByteArray("round ") + QByteArray::number(round);
        SceneWindowHints::raiseAbove({favourite.get()}, gadget.get());
        QVERIFY2(settles(stackedAbove(favourite, gadget)), name);
        QVERIFY2(settles(gadgetHasTheFocus), name);
        SceneWindowHints::raiseAbove({gadget.get()}, favourite.get());
        QVERIFY2(settles(stackedAbove(gadget, favourite)), name);
        QVERIFY2(settles(gadgetHasTheFocus), name);
    }
}

// The tray menu's "Show/Hide main window" brings the hidden gadget back
// with the keyboard, as the tray icon's click does: openbox leaves the focus
// on a window of its own when the focused one hides, and the keys (Escape,
// the arrows) would reach nothing until the gadget is clicked. Twice.
void tst_SceneWindowHints::trayMenuShowGivesTheKeyboardBack()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    m_fixture.reset();
    DemoWindows demo;
    QVERIFY(demo.open());
    NavigationWindow* gadget = demo.gadget();
    QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(gadget)), 1u, AnswerTimeoutMs);
    QAction* showHide = demo.navigation()->menus()->trayShowHideAction();
    const auto hasTheKeyboard = [&] {
        return gadget->isVisible() && activeWindow() == windowOf(gadget) && inputFocus() == windowOf(gadget);
    };
    gadget->bringToFront();
    QVERIFY(settles(hasTheKeyboard));
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = QByteArray("round ") + QByteArray::number(round);
        showHide->trigger();
        QVERIFY2(!gadget->isShownOrShowing(), name);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(gadget)), 0u, AnswerTimeoutMs);
        showHide->trigger();
        QVERIFY2(settles(hasTheKeyboard), name);
    }
}

// Each favourite stays right above the gadget, whatever stacks the gadget
// over it: a click on the gadget (the window manager raises it, and the
// gadget keeps the keyboard), a project switched to and back as later starts
// of the program name them (its favourites are made anew, and the gadget
// comes to the front), then a click again; twice.
void tst_SceneWindowHints::favouritesStayAboveTheGadget()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        QSKIP("needs xdotool");
    m_fixture.reset();
    DemoWindows demo;
    QVERIFY(demo.open());
    NavigationWindow* gadget = demo.gadget();
    QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(gadget)), 1u, AnswerTimeoutMs);
    const QString other = demo.copyOfTheProject(QStringLiteral("other.vtprj"));
    QVERIFY(!other.isEmpty());
    const auto favouritesAbove = [&] {
        const QList<BaseSceneWindow*> favourites = demo.favourites();
        return !favourites.isEmpty() && std::all_of(favourites.begin(), favourites.end(), [&](BaseSceneWindow* f) {
            return f->isVisible() && wmState(windowOf(f)) == 1u && isStackedAbove(windowOf(f), windowOf(gadget));
        });
    };
    // The gadget's centre, off every favourite.
    const auto clickTheGadget = [&] {
        const QPoint centre = gadget->customRect().center();
        for (const BaseSceneWindow* favourite : demo.favourites())
            if (favourite->customRect().contains(centre))
                return false;
        return clickAt(centre);
    };
    // The gadget keeps the keyboard a click on it gave it.
    const auto favouritesAboveTheGadgetAtWork = [&] {
        return favouritesAbove() && activeWindow() == windowOf(gadget);
    };
    QVERIFY(settles(favouritesAbove));
    for (int round = 1; round <= 2; ++round) {
        const QByteArray name = QByteArray("round ") + QByteArray::number(round);
        QVERIFY2(clickTheGadget(), name);
        QVERIFY2(settles(favouritesAboveTheGadgetAtWork), name + " clicked");
        demo.switchProject(other);
        demo.switchProject(QStringLiteral(DEMO_PROJECT));
        QVERIFY2(settles(favouritesAbove), name + " switched back");
        QVERIFY2(clickTheGadget(), name);
        QVERIFY2(settles(favouritesAboveTheGadgetAtWork), name + " clicked after the switch");
    }
}

// Only another program's window over the gadget covers it: not one beside
// it, nor the program's own windows (a favourite's desktop-sized window).
void tst_SceneWindowHints::coveredOnlyByAnotherProgramsWindow()
{
    if (windowManager().isEmpty())
        QSKIP("needs a window manager (run-on-x11.sh)");
    auto window = makeWindow();
    showAndWait(window.get());
    auto favorite = makeWindow();
    showAndWait(favorite.get());
    favorite->raise();
    QTRY_VERIFY_WITH_TIMEOUT(isStackedAbove(windowOf(favorite.get()), windowOf(window.get())), AnswerTimeoutMs);
    QVERIFY(!window->isGadgetCovered());

    const QRect gadget = window->customRect();
    OtherProgramWindow beside(QRect(gadget.right() + 20, gadget.top(), 100, 100));
    QTRY_VERIFY_WITH_TIMEOUT(beside.isMapped(), AnswerTimeoutMs);
    beside.activate();
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), beside.window(), AnswerTimeoutMs);
    QVERIFY(!window->isGadgetCovered());

    OtherProgramWindow over(gadget.adjusted(10, 10, -10, -10));
    QTRY_VERIFY_WITH_TIMEOUT(over.isMapped(), AnswerTimeoutMs);
    over.activate();
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), over.window(), AnswerTimeoutMs);
    QVERIFY(window->isGadgetCovered());
}

// What the hints leave waiting for a window (its activation once mapped,
// the states confirmed once mapped) goes with the window: nothing is left
// to the application, whose children go after it has gone (and would reach
// for it as they go).
void tst_SceneWindowHints::nothingOutlivesTheWindow()
{
    // Qt keeps what it makes for the first window (a gesture manager).
    makeWindow()->showTo();
    const QObjectList before = QCoreApplication::instance()->children();
    {
        auto window = makeWindow();
        Corvane::Utilities::WidgetUtilities::setWindgetOnTop(window.get(), true);
        window->bringToFront();
        window->hide();
        window->bringToFront();
    }
    QObjectList left = QCoreApplication::instance()->children();
    for (QObject* child : before)
        left.removeAll(child);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 left").arg(left.size())));
}

QTEST_MAIN(tst_SceneWindowHints)
#include "tst_scenewindowhints.moc"
