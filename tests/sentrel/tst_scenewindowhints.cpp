#include "desktop/SceneWindowHints.h"

#include "SentrelFixture.h"
#include "TestSceneWindow.h"
#include "X11Desktop.h"

#include <QScreen>
#include <QTest>

#include <memory>

using namespace Corvane::Sentrel;
using namespace X11Desktop;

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
    void staysShownWhileAnotherProgramIsActive();
    void fullScreenCoversTheScreen();
    void castsNoShadowOnTheScreenEdge();
    void draggedIconCastsNoShadow();
    void bringToFrontRaisesACoveredWindow();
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
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!windowManager().isEmpty())
        QTRY_COMPARE(wmState(windowOf(window)), 1u);
}

// A utility window (Qt::Tool) is hidden by KWin while its program is
// inactive, refused full screen by xfwm4 and KWin, and made transient for
// the program's group leader: every show of a scene window is a normal
// window, kept out of task bars and pagers by its states, and casting no
// shadow.
void tst_SceneWindowHints::normalWindowOutOfTaskBarsAtEveryShow()
{
    auto window = makeWindow();
    for (int show = 1; show <= 3; ++show) {
        showAndWait(window.get());
        const xcb_window_t native = windowOf(window.get());
        const QList<uint32_t> types = atoms(native, "_NET_WM_WINDOW_TYPE");
        QVERIFY2(types.contains(atom("_NET_WM_WINDOW_TYPE_NORMAL")), qPrintable(QString::number(show)));
        QVERIFY(!types.contains(atom("_NET_WM_WINDOW_TYPE_UTILITY")));
        QTRY_VERIFY(atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_SKIP_PAGER")));
        QVERIFY(!hasProperty(native, "WM_TRANSIENT_FOR"));
        QCOMPARE(cardinals(native, "_COMPTON_SHADOW", XCB_ATOM_CARDINAL), QList<uint32_t>{0});
        if (!windowManager().isEmpty())
            QTRY_COMPARE(cardinals(topLevelOf(native), "_COMPTON_SHADOW", XCB_ATOM_CARDINAL), QList<uint32_t>{0});
        window->hide();
        if (!windowManager().isEmpty())
            QTRY_COMPARE(wmState(native), 0u);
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
        QVERIFY(QTest::qWaitForWindowExposed(&icon));
        QCOMPARE(cardinals(windowOf(&icon), "_COMPTON_SHADOW", XCB_ATOM_CARDINAL), QList<uint32_t>{0});
    }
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
    gadget->activateWindow();
    QTRY_COMPARE(activeWindow(), windowOf(gadget.get()));

    OtherProgramWindow other(QRect(600, 400, 300, 200));
    QTRY_VERIFY(other.isMapped());
    other.activate();
    QTRY_COMPARE(activeWindow(), other.window());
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
    QTRY_VERIFY(atoms(native, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_FULLSCREEN")));
    QTRY_COMPARE(geometryOf(topLevelOf(native)), screen);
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
// row with its shadow.
void tst_SceneWindowHints::castsNoShadowOnTheScreenEdge()
{
    if (qEnvironmentVariable("CORVANE_TEST_COMPOSITOR") != QLatin1String("picom"))
        QSKIP("needs picom drawing shadows (run-on-x11.sh WM picom)");
    auto window = makeWindow();
    showAndWait(window.get());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint inside(screen.right() - 40, screen.bottom() - 40);
    for (const QPoint& edge : {QPoint(screen.right(), screen.center().y()), QPoint(screen.center().x(), screen.bottom())})
        QTRY_COMPARE(screenPixel(edge), screenPixel(QPoint(edge.x() == screen.right() ? inside.x() : edge.x(),
                                                             edge.y() == screen.bottom() ? inside.y() : edge.y())));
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
    QTRY_VERIFY(other.isMapped());
    other.activate();
    QTRY_COMPARE(activeWindow(), other.window());
    QTRY_VERIFY(isStackedAbove(other.window(), windowOf(window.get())));
    QVERIFY(window->isGadgetCovered());

    window->bringToFront();
    QTRY_COMPARE(activeWindow(), windowOf(window.get()));
    QTRY_VERIFY(isStackedAbove(windowOf(window.get()), other.window()));
    QVERIFY(!window->isGadgetCovered());
    QVERIFY(!atoms(windowOf(window.get()), "_NET_WM_STATE").contains(atom("_NET_WM_STATE_DEMANDS_ATTENTION")));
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
    QTRY_VERIFY(isStackedAbove(windowOf(favorite.get()), windowOf(window.get())));
    QVERIFY(!window->isGadgetCovered());

    const QRect gadget = window->customRect();
    OtherProgramWindow beside(QRect(gadget.right() + 20, gadget.top(), 100, 100));
    QTRY_VERIFY(beside.isMapped());
    beside.activate();
    QTRY_COMPARE(activeWindow(), beside.window());
    QVERIFY(!window->isGadgetCovered());

    OtherProgramWindow over(gadget.adjusted(10, 10, -10, -10));
    QTRY_VERIFY(over.isMapped());
    over.activate();
    QTRY_COMPARE(activeWindow(), over.window());
    QVERIFY(window->isGadgetCovered());
}

QTEST_MAIN(tst_SceneWindowHints)
#include "tst_scenewindowhints.moc"
