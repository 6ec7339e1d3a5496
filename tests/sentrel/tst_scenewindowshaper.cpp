#include "windows/SceneWindowShaper.h"

#include "SentrelFixture.h"
#include "TestSceneWindow.h"
#include "desktop/WindowShape.h"
#include "X11Desktop.h"

#include <QTest>

#include <memory>

using namespace Corvane::Sentrel;
using namespace X11Desktop;

// The click-through shape as the window manager's frame takes it, read back
// from the X server. Run on Xvfb under window managers with a compositing
// manager (run-on-x11.sh); offscreen it skips.
class tst_SceneWindowShaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void frameTakesTheInputShapeAtEveryShow();

private:
    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<DiscWindow> m_window;
    QStringList m_log;
    QPoint m_cursor;
};

void tst_SceneWindowShaper::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        QSKIP("needs an X server with a window manager (run-on-x11.sh)");
    if (!waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    m_fixture = std::make_unique<SentrelFixture>();
    Settings::s_instance->setSupportTransparency(true);
    m_window = std::make_unique<DiscWindow>(&m_log, &m_cursor);
    m_window->setMinScale(0.5);
    m_window->setMaxScale(1.5);
    m_window->setScale(50, true);
    m_window->moveTo(QPoint(200, 200));
}

void tst_SceneWindowShaper::cleanup()
{
    m_window.reset();
    m_fixture.reset();
}

// xfwm4 and openbox give their frame the client's input shape only when the
// shape changes after they framed the window: each show (the tray's
// Show/Hide) sends it again, or the desktop-sized frame takes every click on
// the desktop.
void tst_SceneWindowShaper::frameTakesTheInputShapeAtEveryShow()
{
    const WindowShape shape(m_window.get());
    if (!QTest::qWaitFor([&] { return shape.kind() == WindowShape::Kind::Input; }, 10000))
        QSKIP("needs a compositing manager (run-on-x11.sh WM xcompmgr)");
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(!m_window->inputMask().isEmpty() && m_window->inputMask() != QRegion(m_window->rect()));
    for (int show = 1; show <= 3; ++show) {
        m_window->hide();
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(m_window.get())), 0u, X11Desktop::AnswerTimeoutMs);
        m_window->showTo();
        const xcb_window_t client = windowOf(m_window.get());
        QTRY_COMPARE_WITH_TIMEOUT(wmState(client), 1u, X11Desktop::AnswerTimeoutMs);
        const xcb_window_t frame = topLevelOf(client);
        QVERIFY(frame != client);
        const XcbReply<xcb_translate_coordinates_reply_t> offset(
            xcb_translate_coordinates_reply(connection(), xcb_translate_coordinates(connection(), client, frame, 0, 0),
                                            nullptr),
            &std::free);
        QVERIFY(offset);
        const QRegion expected = inputShape(client).translated(offset->dst_x, offset->dst_y);
        QCOMPARE(inputShape(client), m_window->inputMask());
        QTRY_COMPARE(inputShape(frame), expected);
    }
}

QTEST_MAIN(tst_SceneWindowShaper)
#include "tst_scenewindowshaper.moc"
