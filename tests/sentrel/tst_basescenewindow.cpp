#include "windows/BaseSceneWindow.h"

#include "windows/SceneView.h"

#include "CompositorSelection.h"
#include "OwnXServer.h"
#include "SentrelFixture.h"
#include "TestSceneWindow.h"
#include "X11Desktop.h"
#include "desktop/WindowShape.h"
#include "desktop/WindowWithdrawal.h"
#include "desktop/XcbAtom.h"

#include "gestures/EventConsumer.h"
#include "utilities/InitSettings.h"
#include "utilities/InputMaskUpdater.h"
#include "utilities/WidgetUtilities.h"

#include <QApplication>
#include <QWindow>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

using namespace Corvane::Sentrel;
using Corvane::Utilities::InitSettings;

class tst_BaseSceneWindow : public QObject
{
    Q_OBJECT

public:
    // Plays a window manager or a compositing manager: never on the
    // display it was given.
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private Q_SLOTS:
    void init();
    void cleanup();
    void coversTheDesktopOnePixelShort();
    void hotSpotStaysWhileScaling_data();
    void hotSpotStaysWhileScaling();
    void resizeFollowsTheGestureStart();
    void resizeIgnoresSmallStepsAndClamps();
    void transparencyFormula_data();
    void transparencyFormula();
    void moveKeepsTheHotSpotOnScreen();
    void forwardingSkipsDeletedRootControls();
    void gesturesWhereARootControlCoversTheGadgetAreItsAlone();
    void maskIsTheVisiblePixels_data();
    void maskIsTheVisiblePixels();
    void maskTakesItemsHangingOutsideTheGadget();
    void maskTakesRootControlsBesideTheGadget();
    void shapeFollowsAnAnimationWithoutCompositor();
    void shapeTakesWhatMovesBeyondItAtOnce();
    void madeAnewTheWindowKeepsItsShape_data();
    void madeAnewTheWindowKeepsItsShape();
    void windowSystemHoldsTheShapeOfTheWindowMadeAnew_data();
    void windowSystemHoldsTheShapeOfTheWindowMadeAnew();
    void shownWindowsFollowTheCompositingManager();
    void shownAgainOnceTheWindowManagerLetsGo_data();
    void shownAgainOnceTheWindowManagerLetsGo();
    void hiddenBeforeTheWindowManagerMapsItShowsAfterIt();
    void mapLeftAsideByTheWindowManagerShowsAgain();
    void showingPastTheBoundIsNotLost();
    void statesNeverAskedForAreAskedAway_data();
    void statesNeverAskedForAreAskedAway();
    void showAndHideRequestsInABurstEndAsTheLastAsks_data();
    void showAndHideRequestsInABurstEndAsTheLastAsks();
    void shownUnderACompositorTheFrameChangesItsSizeOnce_data();
    void shownUnderACompositorTheFrameChangesItsSizeOnce();
    void firstPaintStartsTheWorkerAndDestroyReportsOnce();
    void firstFrameIsReportedWhenTheSceneIsDrawn_data();
    void firstFrameIsReportedWhenTheSceneIsDrawn();
    void neverPaintedWindowReportsAtOnce();
    void destroyedWhileTheWorkerRuns();
    void destroyLaterOfANeverShownWindow();
    void destroyLaterAfterTheReport_data();
    void destroyLaterAfterTheReport();
    void widerBoundingShapeShowsWhatItUncovers();

private:
    // The shape is in the window's device pixels.
    QRegion inDevicePixels(const QRect& rect) const
    {
        return WindowShape::inDevicePixels(QRegion(rect), m_window->devicePixelRatio());
    }
    QPoint devicePixelOf(const QPoint& point) const
    {
        const QPointF onDevice = (QPointF(point) + QPointF(0.5, 0.5)) * m_window->devicePixelRatio();
        return QPoint(int(std::floor(onDevice.x())), int(std::floor(onDevice.y())));
    }
    // Whether the window is cut to its shape: offscreen (as without a
    // compositing manager) or on an X server without one.
    bool isCutToItsShape() const;
    // Shows the window drawing opaque only, as without a compositing
    // manager, with a small item on its gadget; null when it did not show.
    QGraphicsRectItem* showDrawingOpaqueWithAnItem();

    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<DiscWindow> m_window;
    QStringList m_log;
    QPoint m_cursor;
};

void tst_BaseSceneWindow::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    Settings::s_instance->setSupportTransparency(true);
    m_log.clear();
    m_window = std::make_unique<DiscWindow>(&m_log, &m_cursor);
    m_window->setMinScale(0.5);
    m_window->setMaxScale(1.5);
    m_window->setScale(50, true);
    m_window->moveTo(QPoint(100, 100));
}

void tst_BaseSceneWindow::cleanup()
{
    WindowShape::setDesktopBlendsForTesting(std::nullopt);
    m_window.reset();
    m_fixture.reset();
}

void tst_BaseSceneWindow::coversTheDesktopOnePixelShort()
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(m_window->geometry(), QRect(desktop.topLeft(), desktop.size() - QSize(1, 1)));
    QCOMPARE(m_window->view()->geometry(), QRect(QPoint(0, 0), m_window->size()));
    QCOMPARE(m_window->graphicsScene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(m_window->size())));
    QVERIFY(m_window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_window->view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m_window->view()->frameShape(), QFrame::NoFrame);
}

void tst_BaseSceneWindow::hotSpotStaysWhileScaling_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("smallest") << 0;
    QTest::newRow("a little") << 51;
    QTest::newRow("largest") << 100;
}

void tst_BaseSceneWindow::hotSpotStaysWhileScaling()
{
    QFETCH(int, percent);
    const QPoint hotSpot = m_window->globalHotSpot();
    m_window->setScale(percent, false);
    QCOMPARE(m_window->scalePercent(), percent);
    QVERIFY(qFuzzyCompare(m_window->currentScale(), 0.5 + percent / 100.0));
    QVERIFY((m_window->globalHotSpot() - hotSpot).manhattanLength() <= 1);
    QCOMPARE(m_window->wrapper()->scale(), m_window->currentScale());
    QCOMPARE(m_window->mainControl()->customScale(), m_window->currentScale());
}

void tst_BaseSceneWindow::resizeFollowsTheGestureStart()
{
    // Scale 1.0; the disc's hot spot sits 50 pixels from its corner.
    const QPoint hotSpot = m_window->globalHotSpot();
    m_cursor = hotSpot + QPoint(40, 0);
    Corvane::Gadgets::Gestures::EventConsumer consumer;
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    m_window->gestureRecognizer().eventFilter(m_window->graphicsScene(), &press, consumer);
    QCOMPARE(m_window->gestureRecognizer().pressPosition(), m_cursor);

    // Twice as far from the hot spot: twice the scale at the press, however
    // many steps the drag took.
    for (int step : {50, 60, 70, 80}) {
        m_cursor = hotSpot + QPoint(step, 0);
        m_window->handleResizing(nullptr);
    }
    QVERIFY(m_window->isInResizeMode());
    QCOMPARE(m_window->scalePercent(), 100);
    m_cursor = hotSpot + QPoint(30, 0);
    m_window->handleResizing(nullptr);
    QCOMPARE(m_window->scalePercent(), 25);

    QSignalSpy resized(m_window.get(), &BaseSceneWindow::resized);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    m_window->gestureRecognizer().eventFilter(m_window->graphicsScene(), &release);
    QVERIFY(!m_window->isInResizeMode());
    QCOMPARE(resized.size(), 1);
}

void tst_BaseSceneWindow::resizeIgnoresSmallStepsAndClamps()
{
    const QPoint hotSpot = m_window->globalHotSpot();
    m_cursor = hotSpot + QPoint(40, 0);
    Corvane::Gadgets::Gestures::EventConsumer consumer;
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    m_window->gestureRecognizer().eventFilter(m_window->graphicsScene(), &press, consumer);

    m_window->setIsInResizeMode(true);
    m_window->setScale(52, false);
    QCOMPARE(m_window->scalePercent(), 50);
    m_window->setScale(53, false);
    QCOMPARE(m_window->scalePercent(), 53);

    // Across the hot spot nothing changes; far out the percentage clamps.
    m_cursor = hotSpot - QPoint(200, 0);
    m_window->handleResizing(nullptr);
    QCOMPARE(m_window->scalePercent(), 53);
    m_cursor = hotSpot + QPoint(4000, 10);
    m_window->handleResizing(nullptr);
    QCOMPARE(m_window->scalePercent(), 100);
    m_cursor = hotSpot + QPoint(1, 0);
    m_window->handleResizing(nullptr);
    QCOMPARE(m_window->scalePercent(), 0);
    m_window->setIsInResizeMode(false);
}

void tst_BaseSceneWindow::transparencyFormula_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<double>("opacity");

    const double minT = InitSettings::gadgetMinTransparency() / 100.0;
    const double maxT = InitSettings::gadgetMaxTransparency() / 100.0;
    QTest::newRow("none") << 0 << 1.0 - minT;
    QTest::newRow("half") << 50 << (1.0 - minT - (1.0 - maxT)) * 0.5 + (1.0 - maxT);
    QTest::newRow("most") << 100 << 1.0 - maxT;
    // Stored values out of range are clamped, never applied raw.
    QTest::newRow("below range") << -5 << 1.0 - minT;
    QTest::newRow("above range") << 250 << 1.0 - maxT;
}

void tst_BaseSceneWindow::transparencyFormula()
{
    QFETCH(int, transparency);
    QFETCH(double, opacity);
    m_window->setTransparency(transparency);
    QVERIFY2(std::abs(m_window->windowOpacity() - opacity) < 0.01, qPrintable(QString::number(m_window->windowOpacity())));
    // The gadget never disappears while it still takes clicks.
    QVERIFY(m_window->windowOpacity() > 0.0);
}

void tst_BaseSceneWindow::moveKeepsTheHotSpotOnScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QSignalSpy moved(m_window.get(), &BaseSceneWindow::moved);
    m_window->moveOnScreen(QPoint(200, 150));
    QCOMPARE(m_window->customPosition(), QPoint(200, 150));
    QCOMPARE(moved.size(), 1);

    // Far off the right bottom corner: the hot spot stops at the edge.
    m_window->moveOnScreen(QPoint(5000, 5000));
    QCOMPARE(m_window->globalHotSpot(), available.bottomRight());
    // Off the top left: the gadget may hang out, its hot spot may not.
    m_window->moveOnScreen(QPoint(-5000, -30));
    QCOMPARE(m_window->globalHotSpot(), QPoint(available.left(), available.top() + 20));
}

void tst_BaseSceneWindow::forwardingSkipsDeletedRootControls()
{
    auto* first = new DiscControl(QStringLiteral("first"), &m_log);
    auto* second = new DiscControl(QStringLiteral("second"), &m_log);
    auto* third = new DiscControl(QStringLiteral("third"), &m_log);
    m_window->addRootControl(first);
    m_window->addRootControl(second);
    m_window->addRootControl(third);
    m_window->addRootControl(second);
    m_window->addRootControl(nullptr);
    QCOMPARE(m_window->rootControlCount(), 3);
    second->takes = true;
    delete first;

    Corvane::Gadgets::Gestures::EventConsumer consumer;
    m_window->handlePress(consumer);
    // The main control first, whatever it answers; then the root controls
    // until one takes the gesture.
    QCOMPARE(m_log, (QStringList{"main press", "second press"}));
    QCOMPARE(m_window->rootControlCount(), 2);
    m_window->removeRootControl(second);
    QCOMPARE(m_window->rootControlCount(), 1);
    delete second;
    delete third;
    m_window->removeRootControl(nullptr);
    QCOMPARE(m_window->rootControlCount(), 0);
}

// A favourite's data window drawn over part of the favourite: a press, a
// click, a double click or a hold where it covers the gadget is its alone;
// elsewhere on the gadget the main control comes first as before.
void tst_BaseSceneWindow::gesturesWhereARootControlCoversTheGadgetAreItsAlone()
{
    auto* data = new DiscControl(QStringLiteral("data"), &m_log);
    m_window->addRootControl(data);
    const QRectF gadget = m_window->mainControl()->sceneBoundingRect();
    data->setScale(gadget.width() / 100);
    data->setPos(gadget.center().x(), gadget.top());
    const QPointF covered(gadget.center().x() + gadget.width() / 4, gadget.center().y());
    const QPointF uncovered(gadget.left() + gadget.width() / 4, gadget.center().y());
    const auto gestures = [this](const QPointF& scenePos) {
        m_log.clear();
        m_cursor = m_window->mapSceneToGlobal(scenePos).toPoint();
        Corvane::Gadgets::Gestures::EventConsumer consumer;
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        m_window->gestureRecognizer().eventFilter(m_window->graphicsScene(), &press, consumer);
        m_window->handlePressAndHold();
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        m_window->gestureRecognizer().eventFilter(m_window->graphicsScene(), &release, consumer);
        m_window->handleDoubleClick(m_cursor);
        return m_log;
    };
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(gestures(covered), (QStringList{"data press", "data hold", "data click", "data double click"}));
        // The main control whatever it answers, then the root controls.
        QCOMPARE(gestures(uncovered), (QStringList{"main press", "data press", "main hold", "data hold", "main click",
                                                   "data click", "main double click", "data double click"}));
    }
}

void tst_BaseSceneWindow::maskIsTheVisiblePixels_data()
{
    QTest::addColumn<bool>("desktopBlends");
    QTest::newRow("compositing manager") << true;
    QTest::newRow("no compositing manager") << false;
}

// Without a compositing manager the window shows with the shape of its
// visible pixels at once, never the desktop nor the gadget's whole rectangle
// (black where nothing is drawn). Where the desktop blends, the shape only
// decides where clicks go: the gadget's rectangle takes them until the
// first frame's shape is worked out.
void tst_BaseSceneWindow::maskIsTheVisiblePixels()
{
    QFETCH(bool, desktopBlends);
    WindowShape::setDesktopBlendsForTesting(desktopBlends);
    QVERIFY(m_window->inputMask().isEmpty());
    m_window->showTo();
    const QRect gadget = m_window->customRect().translated(-m_window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(!m_window->inputMask().isEmpty());
    QCOMPARE(m_window->inputMask() == inDevicePixels(gadget), desktopBlends);
    QVERIFY(inDevicePixels(gadget).boundingRect().contains(m_window->inputMask().boundingRect()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());

    QPoint offset;
    const QImage image = m_window->createWindowImage(&offset);
    const QRegion expected = Corvane::Utilities::InputMaskUpdater::visibleRegion(image, offset);
    QVERIFY(!expected.isEmpty());
    QTRY_VERIFY((m_window->inputMask() ^ expected).isEmpty());
    QVERIFY(inDevicePixels(gadget).boundingRect().contains(m_window->inputMask().boundingRect()));
    // The disc's corners let clicks through; its centre does not.
    QVERIFY(m_window->isTransparent(gadget.topLeft()));
    QVERIFY(!m_window->isTransparent(gadget.center()));

    // Moved: the mask follows.
    m_window->moveTo(QPoint(300, 200));
    const QRect moved = m_window->customRect().translated(-m_window->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(inDevicePixels(moved).boundingRect().contains(m_window->inputMask().boundingRect()));
}

void tst_BaseSceneWindow::maskTakesItemsHangingOutsideTheGadget()
{
    // Like the carousel's labels, an item of the gadget may hang below it.
    auto* label = new QGraphicsRectItem(QRectF(0, 0, 40, 20), m_window->wrapper());
    label->setBrush(Qt::white);
    label->setPen(Qt::NoPen);
    label->setPos(0, m_window->wrapper()->boundingRect().height() + 10);
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());

    const QPoint centre = m_window->mapFromGlobal(m_window->mapSceneToGlobal(label->sceneBoundingRect().center()).toPoint());
    QTRY_VERIFY(m_window->inputMask().contains(devicePixelOf(centre)));
    QVERIFY(!m_window->isTransparent(centre));
}

// A favourite's data window is a root control of the favourite's scene,
// beside the gadget rather than inside it: it is drawn and takes clicks.
void tst_BaseSceneWindow::maskTakesRootControlsBesideTheGadget()
{
    auto* data = new DiscControl(QStringLiteral("data"), &m_log);
    m_window->addRootControl(data);
    const QRectF gadget = m_window->wrapper()->sceneBoundingRect();
    data->setPos(gadget.right() + 50, gadget.top());
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());

    const QPoint centre = m_window->mapFromGlobal(m_window->mapSceneToGlobal(data->sceneBoundingRect().center()).toPoint());
    QTRY_VERIFY(m_window->inputMask().contains(devicePixelOf(centre)));
    QVERIFY(!m_window->isTransparent(centre));

    data->setVisible(false);
    QVERIFY(m_window->isTransparent(centre));
}

bool tst_BaseSceneWindow::isCutToItsShape() const
{
    return WindowShape(m_window.get()).kind() == WindowShape::Kind::Bounding;
}

QGraphicsRectItem* tst_BaseSceneWindow::showDrawingOpaqueWithAnItem()
{
    auto* item = new QGraphicsRectItem(QRectF(0, 0, 20, 20), m_window->wrapper());
    item->setBrush(Qt::white);
    item->setPen(Qt::NoPen);
    m_window->showTo();
    const bool shown = QTest::qWaitForWindowExposed(m_window.get())
        && QTest::qWaitFor([this] { return m_window->isInputMaskRunning(); });
    if (!shown)
        return nullptr;
    static_cast<SceneView*>(m_window->view())->setDrawsOpaqueOnly(true);
    return item;
}

// Without a compositing manager the window draws nothing beyond its shape:
// while an animation carries items out of it (a face turning, a ring
// opening), the shape is worked out again as the scene changes, not only
// once the scene settles, or the turned face would show only at the end.
// The shape is worked out again every few frames: fifty frames, at least
// 10 ms apart however busy the machine, ask for it a dozen times or more;
// waiting for the scene to settle, they would ask once.
void tst_BaseSceneWindow::shapeFollowsAnAnimationWithoutCompositor()
{
    if (!isCutToItsShape())
        QSKIP("needs a window cut to its shape: offscreen, or an X server without compositing manager");
    QGraphicsRectItem* moving = showDrawingOpaqueWithAnItem();
    QVERIFY(moving);
    QTest::qWait(100);

    QSignalSpy requests(m_window.get(), &BaseSceneWindow::inputMaskRequested);
    for (int frame = 1; frame <= 50; ++frame) {
        moving->setPos(frame, 0);
        QTest::qWait(10);
    }
    QVERIFY2(requests.size() >= 5, qPrintable(QString::number(requests.size())));
}

// Cut to its shape, the window shows nothing beyond it: an item carried
// out of the shape joins it as soon as it is drawn, without waiting for the
// mask worker. The window system decides when the window draws (an X
// server a little after the change): the shape is checked as the drawing
// of the item's new place is handed on.
void tst_BaseSceneWindow::shapeTakesWhatMovesBeyondItAtOnce()
{
    if (!isCutToItsShape())
        QSKIP("needs a window cut to its shape: offscreen, or an X server without compositing manager");
    QGraphicsRectItem* moving = showDrawingOpaqueWithAnItem();
    QVERIFY(moving);
    const auto centreInWindow = [this, moving] {
        return m_window->mapFromGlobal(m_window->mapSceneToGlobal(moving->sceneBoundingRect().center()).toPoint());
    };
    QTRY_VERIFY(m_window->inputMask().contains(devicePixelOf(centreInWindow())));

    moving->setPos(m_window->wrapper()->boundingRect().width() + 40, 0);
    const QPoint pixel = devicePixelOf(centreInWindow());
    QVERIFY(!m_window->inputMask().contains(pixel));
    int drawings = 0;
    bool shapedWhenDrawn = false;
    const QMetaObject::Connection watch = connect(
        static_cast<SceneView*>(m_window->view()), &SceneView::drawnOpaque, this,
        [&](const QRegion& area, const QRegion&) {
            if (area.contains(pixel) && drawings++ == 0)
                shapedWhenDrawn = m_window->inputMask().contains(pixel);
        });
    const auto unwatch = qScopeGuard([&watch] { disconnect(watch); });
    QTRY_VERIFY(drawings > 0);
    QVERIFY(shapedWhenDrawn);
    QVERIFY(!m_window->isTransparent(centreInWindow()));
}

void tst_BaseSceneWindow::madeAnewTheWindowKeepsItsShape_data()
{
    QTest::addColumn<bool>("hideFirst");
    QTest::newRow("always on top") << false;
    QTest::newRow("hidden, then shown again") << true;
}

// "Always on top" makes the window system window anew, and so may showing a
// hidden window: the shape of the visible pixels goes to the new window
// before it shows, not the gadget's rectangle, nor nothing.
void tst_BaseSceneWindow::madeAnewTheWindowKeepsItsShape()
{
    QFETCH(bool, hideFirst);
    using Corvane::Utilities::WidgetUtilities;
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());
    QPoint offset;
    const QRegion visible =
        Corvane::Utilities::InputMaskUpdater::visibleRegion(m_window->createWindowImage(&offset), offset);
    QTRY_VERIFY((m_window->inputMask() ^ visible).isEmpty());

    if (hideFirst) {
        m_window->hide();
        m_window->setWindowFlags(m_window->windowFlags() | Qt::WindowStaysOnTopHint);
        m_window->showTo();
    } else {
        WidgetUtilities::setWindgetOnTop(m_window.get(), true);
    }
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->inputMaskWindow(), m_window->windowHandle()->winId());
    QVERIFY((m_window->inputMask() ^ visible).isEmpty());
}

namespace {

// The shape the X server holds for a window.
QRegion serverShape(WId window, WindowShape::Kind kind)
{
    xcb_connection_t* connection = xcbConnection();
    const auto shapeKind = kind == WindowShape::Kind::Input ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING;
    xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, xcb_window_t(window), shapeKind), nullptr);
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        region += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    std::free(reply);
    return region;
}

} // namespace

void tst_BaseSceneWindow::windowSystemHoldsTheShapeOfTheWindowMadeAnew_data()
{
    madeAnewTheWindowKeepsItsShape_data();
}

// Qt makes the X window anew when it shows a window whose "stay on top" hint
// changed, after the widget was asked to show: the new X window, not the
// old one, holds the shape of the visible pixels (input shape under a
// compositing manager, bounding shape without), or the whole desktop-sized
// window would take every click.
void tst_BaseSceneWindow::windowSystemHoldsTheShapeOfTheWindowMadeAnew()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    QFETCH(bool, hideFirst);
    const WindowShape shape(m_window.get());
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());
    QTRY_VERIFY(!m_window->inputMask().isEmpty() && m_window->inputMask() != QRegion(m_window->rect()));
    const WId before = m_window->windowHandle()->winId();

    if (hideFirst) {
        m_window->hide();
        m_window->setWindowFlags(m_window->windowFlags() | Qt::WindowStaysOnTopHint);
        m_window->showTo();
    } else {
        Corvane::Utilities::WidgetUtilities::setWindgetOnTop(m_window.get(), true);
    }
    const WId now = m_window->windowHandle()->winId();
    QVERIFY(now != before);
    QCOMPARE(m_window->inputMaskWindow(), now);
    QCOMPARE(serverShape(now, shape.kind()), m_window->inputMask());
}

// A compositing manager that starts or stops while the window shows: the
// window draws and shapes itself the new way at once, not at its next
// showing or drawing. Without one, the desktop-sized window is cut to its
// opaque pixels (else the desktop shows black around the gadget) and keeps
// no input shape (X takes clicks only where both shapes hold: what is drawn
// after the stop, a ring opening, would take none); with one, only the
// clicks are cut. Stopped and started again, twice.
void tst_BaseSceneWindow::shownWindowsFollowTheCompositingManager()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    const WindowShape shape(m_window.get());
    if (shape.kind() != WindowShape::Kind::Bounding)
        QSKIP("needs an X server without compositing manager: the test plays one");
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());
    const auto view = static_cast<SceneView*>(m_window->view());
    const WId window = m_window->windowHandle()->winId();
    const QRegion whole(m_window->rect());
    QVERIFY(view->drawsOpaqueOnly());
    QTRY_COMPARE(serverShape(window, WindowShape::Kind::Bounding), m_window->inputMask());

    for (int round = 1; round <= 2; ++round) {
        const QString when = QStringLiteral("round %1").arg(round);
        {
            const CompositorSelection compositor(xcbConnection());
            QTRY_VERIFY(!view->drawsOpaqueOnly());
            QCOMPARE(serverShape(window, WindowShape::Kind::Bounding), whole);
            QCOMPARE(serverShape(window, WindowShape::Kind::Input), m_window->inputMask());
            QVERIFY(m_window->inputMask() != whole);
        }
        QTRY_VERIFY(view->drawsOpaqueOnly());
        QCOMPARE(serverShape(window, WindowShape::Kind::Bounding), m_window->inputMask());
        QVERIFY(m_window->inputMask() != whole);
        QVERIFY2(serverShape(window, WindowShape::Kind::Input) == whole, qPrintable(when));

        // Drawn beside the gadget only now: drawn, and taking clicks.
        QGraphicsRectItem drawnNow(QRectF(0, 0, 20, 20), m_window->wrapper());
        drawnNow.setBrush(Qt::white);
        drawnNow.setPen(Qt::NoPen);
        drawnNow.setPos(m_window->wrapper()->boundingRect().width() + 20, 0);
        const QPoint centre = drawnNow.mapToScene(drawnNow.boundingRect().center()).toPoint();
        QTRY_VERIFY2(serverShape(window, WindowShape::Kind::Bounding).contains(centre), qPrintable(when));
        QVERIFY2(serverShape(window, WindowShape::Kind::Input).contains(centre), qPrintable(when));
    }
}

namespace {

// Plays a window manager that still holds a window it was asked to
// withdraw: ICCCM's WM_STATE stays Normal until it lets go.
class HeldWindow
{
public:
    explicit HeldWindow(WId window)
        : m_window(xcb_window_t(window))
        , m_state(XcbAtom::of(xcbConnection(), "WM_STATE"))
    {
        const uint32_t normal[2] = {1, XCB_WINDOW_NONE};
        xcb_change_property(xcbConnection(), XCB_PROP_MODE_REPLACE, m_window, m_state, m_state, 32, 2, normal);
        xcb_flush(xcbConnection());
    }
    void letGo()
    {
        xcb_delete_property(xcbConnection(), m_window, m_state);
        xcb_flush(xcbConnection());
    }

private:
    xcb_window_t m_window;
    xcb_atom_t m_state;
};

// Returns once the server has handled all the program asked for.
void roundTrip()
{
    std::free(xcb_get_input_focus_reply(xcbConnection(), xcb_get_input_focus(xcbConnection()), nullptr));
}

bool isMapped(WId window)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(xcbConnection(), xcb_get_window_attributes(xcbConnection(), xcb_window_t(window)),
                                        nullptr),
        &std::free);
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

} // namespace

// A window manager the test plays: it takes the maps of the root's children
// on a connection of its own, and carries them out or drops them when told;
// the places asked for, at once. It holds the screen's window manager
// selection, and answers the questions for a window's frame extents in
// their order with the maps: once it has dealt with the maps asked before.
class PlayedWindowManager
{
public:
    PlayedWindowManager()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
    {
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &redirect));
        m_redirects = !error;
        std::free(error);
        const xcb_window_t selectionOwner = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, selectionOwner, m_root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, selectionOwner, XcbAtom::of(m_connection, "WM_S0"), XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }
    ~PlayedWindowManager() { xcb_disconnect(m_connection); }
    // False where another window manager runs.
    bool redirects() const { return m_redirects; }

    // Whether the program asks for window to be mapped, once all it asked
    // for has reached the server.
    bool isAskedToMap(xcb_window_t window)
    {
        roundTrip();
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        bool asked = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_REQUEST && reinterpret_cast<xcb_map_request_event_t*>(event)->window == window)
                asked = true;
            else if (type == XCB_CONFIGURE_REQUEST)
                place(*reinterpret_cast<xcb_configure_request_event_t*>(event));
            else if (type == XCB_UNMAP_NOTIFY && (event->response_type & 0x80)
                     && reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window == window)
                m_toldOfWithdrawal = true;
            else if (type == XCB_CLIENT_MESSAGE
                     && reinterpret_cast<xcb_client_message_event_t*>(event)->type
                            == XcbAtom::of(m_connection, "_NET_REQUEST_FRAME_EXTENTS"))
                m_questions.append(reinterpret_cast<xcb_client_message_event_t*>(event)->window);
            else if (type == XCB_CLIENT_MESSAGE
                     && reinterpret_cast<xcb_client_message_event_t*>(event)->type
                            == XcbAtom::of(m_connection, "_NET_WM_STATE"))
                takeStateRequest(*reinterpret_cast<xcb_client_message_event_t*>(event));
            std::free(event);
        }
        return asked;
    }
    // Carries a map out and shows the window.
    void map(xcb_window_t window)
    {
        setState(window, 1, true);
        answerQuestions();
    }
    // Leaves the map asked for aside, as openbox does with the map of a
    // window hidden before it took the map in.
    void dropMap()
    {
        isAskedToMap(XCB_WINDOW_NONE);
        answerQuestions();
    }
    // Takes the window back, as the program asked (ICCCM's withdrawal).
    void withdraw(xcb_window_t window) { setState(window, 0, false); }
    int answeredCount() const { return m_answered; }
    // Gives window states of its own, as window managers do: the whole
    // list, written on the window (EWMH).
    void setStates(xcb_window_t window, const QList<xcb_atom_t>& states)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XcbAtom::of(m_connection, "_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, uint32_t(states.size()), states.constData());
        // Written once this returns, for what any client reads next.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    // The states the program asked to have removed, in order, since asked
    // last; each request carried out.
    QList<xcb_atom_t> takeRemovalsAsked(xcb_window_t window)
    {
        isAskedToMap(window);
        return std::exchange(m_removals, {});
    }
    // Whether the program told it that it withdrew window (ICCCM's
    // synthetic unmap notice), since asked last.
    bool isToldOfWithdrawal(xcb_window_t window)
    {
        m_toldOfWithdrawal = false;
        isAskedToMap(window);
        return m_toldOfWithdrawal;
    }

private:
    void place(const xcb_configure_request_event_t& request)
    {
        const uint32_t values[4] = {uint32_t(request.x), uint32_t(request.y), request.width, request.height};
        xcb_configure_window(m_connection, request.window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             values);
    }
    // The state first, then the map or unmap: a window seen mapped holds
    // its state already.
    void setState(xcb_window_t window, uint32_t state, bool mapped)
    {
        const xcb_atom_t wmState = XcbAtom::of(m_connection, "WM_STATE");
        const uint32_t value[2] = {state, XCB_WINDOW_NONE};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, value);
        if (mapped)
            xcb_map_window(m_connection, window);
        else
            xcb_unmap_window(m_connection, window);
        xcb_flush(m_connection);
    }
    void takeStateRequest(const xcb_client_message_event_t& request)
    {
        if (request.data.data32[0] != 0)
            return;
        QList<xcb_atom_t> states = atomsOf(m_connection, request.window, XcbAtom::of(m_connection, "_NET_WM_STATE"));
        for (const int field : {1, 2}) {
            if (request.data.data32[field] == XCB_ATOM_NONE)
                continue;
            m_removals.append(request.data.data32[field]);
            states.removeAll(request.data.data32[field]);
        }
        setStates(request.window, states);
    }
    void answerQuestions()
    {
        const uint32_t noFrame[4] = {0, 0, 0, 0};
        for (const xcb_window_t window : std::exchange(m_questions, {})) {
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window,
                                XcbAtom::of(m_connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, noFrame);
            ++m_answered;
        }
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    bool m_redirects = false;
    QList<xcb_window_t> m_questions;
    QList<xcb_atom_t> m_removals;
    int m_answered = 0;
    bool m_toldOfWithdrawal = false;
};

// Hidden and shown again before the window manager has carried out its map
// (F11 twice in quick succession), the window maps again only once the
// window manager has mapped it and withdrawn it again: a place and a map
// asked for meanwhile would reach it as asked of a window it manages, and
// be lost (xfwm4 kept the full-screen window). The window manager's late
// map of the window the program holds hidden is undone: xfwm4 keeps such a
// window shown. Nor does the window map before the program has heard of
// the window manager's unmap: Qt would take the window for a mapped one.
// Twice.
void tst_BaseSceneWindow::hiddenBeforeTheWindowManagerMapsItShowsAfterIt()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("called on mapped window")));
    PlayedWindowManager manager;
    if (!manager.redirects())
        QSKIP("needs an X server without a window manager: the test plays one");
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        m_window->showTo();
        const xcb_window_t window = xcb_window_t(m_window->windowHandle()->winId());
        QVERIFY2(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }), when);

        m_window->hide();
        m_window->showTo();
        QVERIFY2(!m_window->isVisible(), when);
        QVERIFY2(m_window->isShownOrShowing(), when);
        // The hiding told the window manager; the map it still carries out
        // is undone.
        QVERIFY2(manager.isToldOfWithdrawal(window), when);
        manager.map(window);
        QVERIFY2(QTest::qWaitFor([&] { return manager.isToldOfWithdrawal(window); }), when);
        QVERIFY2(!isMapped(window), when);
        QCoreApplication::processEvents();
        QVERIFY2(!m_window->isVisible(), when);
        QVERIFY2(!manager.isAskedToMap(window), when);

        manager.withdraw(window);
        QTRY_VERIFY2(m_window->isVisible(), when);
        QVERIFY2(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }), when);
        manager.map(window);
        QTRY_VERIFY2(isMapped(window), when);

        m_window->hide();
        manager.withdraw(window);
        QTRY_VERIFY2(!m_window->isShownOrShowing() && !isMapped(window), when);
    }
}

// Hidden before the window manager took its map in, the window's map is
// left aside (openbox drops it): shown again, the window maps as soon as
// the window manager has shown so, well before the bound. The next showing
// waits as usual. Twice.
void tst_BaseSceneWindow::mapLeftAsideByTheWindowManagerShowsAgain()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("called on mapped window")));
    PlayedWindowManager manager;
    if (!manager.redirects())
        QSKIP("needs an X server without a window manager: the test plays one");
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        m_window->showTo();
        const xcb_window_t window = xcb_window_t(m_window->windowHandle()->winId());
        QVERIFY2(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }), when);

        m_window->hide();
        m_window->showTo();
        QVERIFY2(!m_window->isVisible(), when);
        QVERIFY2(m_window->isShownOrShowing(), when);
        const int answered = manager.answeredCount();
        manager.dropMap();
        QCOMPARE(manager.answeredCount(), answered + 1);
        QVERIFY2(QTest::qWaitFor([&] { return m_window->isVisible(); }, WindowWithdrawal::WAIT_BOUND_MS / 2), when);
        QVERIFY2(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }), when);
        manager.map(window);
        QTRY_VERIFY2(isMapped(window), when);

        // Shown and hidden again: the window manager's withdrawal is
        // waited for.
        m_window->hide();
        m_window->showTo();
        roundTrip();
        QCoreApplication::processEvents();
        QVERIFY2(!m_window->isVisible(), when);
        manager.withdraw(window);
        QTRY_VERIFY2(m_window->isVisible(), when);
        QVERIFY2(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }), when);
        manager.map(window);
        QTRY_VERIFY2(isMapped(window), when);
        m_window->hide();
        manager.withdraw(window);
        QTRY_VERIFY2(!m_window->isShownOrShowing() && !isMapped(window), when);
    }
}

// A window manager that stalls (openbox stopped) while the window is hidden
// and shown again: past the program's bound the window maps while the
// window manager still holds it. Once it continues, it takes the hiding in,
// withdraws the window, and leaves aside the map it got while it held the
// window: the program shows the window anew, and it maps. Twice.
void tst_BaseSceneWindow::showingPastTheBoundIsNotLost()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    PlayedWindowManager manager;
    if (!manager.redirects())
        QSKIP("needs an X server without a window manager: the test plays one");
    WindowWithdrawal::setWaitBoundForTesting(100);
    const auto restoreBound = qScopeGuard([] { WindowWithdrawal::setWaitBoundForTesting(std::nullopt); });
    m_window->showTo();
    const xcb_window_t window = xcb_window_t(m_window->windowHandle()->winId());
    QVERIFY(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }));
    manager.map(window);
    QTRY_VERIFY_WITH_TIMEOUT(isMapped(window), X11Desktop::AnswerTimeoutMs);
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        // Stalled: the window manager takes nothing in.
        m_window->hide();
        m_window->showTo();
        QTRY_VERIFY2(m_window->isVisible(), when);
        roundTrip();
        QVERIFY2(!isMapped(window), when);

        // It continues: the hiding first, then the map, left aside.
        manager.withdraw(window);
        manager.dropMap();
        QVERIFY2(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }), when);
        manager.map(window);
        QTRY_VERIFY2(isMapped(window), when);
        QVERIFY2(m_window->isVisible(), when);
    }
    // Hidden past the bound: it stays hidden.
    m_window->hide();
    manager.withdraw(window);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isShownOrShowing() && !isMapped(window), X11Desktop::AnswerTimeoutMs);
}

void tst_BaseSceneWindow::statesNeverAskedForAreAskedAway_data()
{
    QTest::addColumn<QByteArrayList>("given");
    QTest::newRow("maximised horizontally") << QByteArrayList{"_NET_WM_STATE_MAXIMIZED_HORZ"};
    QTest::newRow("maximised vertically") << QByteArrayList{"_NET_WM_STATE_MAXIMIZED_VERT"};
    QTest::newRow("maximised") << QByteArrayList{"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"};
}

// A window manager maximises the shown window on its own (KWin, after tray
// bursts): the program asks it to take the states away, and the next
// showing maps without them. Twice.
void tst_BaseSceneWindow::statesNeverAskedForAreAskedAway()
{
    QFETCH(QByteArrayList, given);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    PlayedWindowManager manager;
    if (!manager.redirects())
        QSKIP("needs an X server without a window manager: the test plays one");
    QList<xcb_atom_t> unasked;
    for (const QByteArray& name : given)
        unasked.append(XcbAtom::of(xcbConnection(), name.constData()));
    const xcb_atom_t stateAtom = XcbAtom::of(xcbConnection(), "_NET_WM_STATE");
    m_window->showTo();
    const xcb_window_t window = xcb_window_t(m_window->windowHandle()->winId());
    QVERIFY(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }));
    manager.map(window);
    QTRY_VERIFY_WITH_TIMEOUT(isMapped(window), X11Desktop::AnswerTimeoutMs);
    // What the program asks as it shows the window (Qt removes states it
    // does not hold) is taken in first.
    const auto takeInTheShowing = [&] {
        for (int quiet = 0; quiet < 2;) {
            roundTrip();
            QCoreApplication::processEvents();
            quiet = manager.takeRemovalsAsked(window).isEmpty() ? quiet + 1 : 0;
        }
    };
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        takeInTheShowing();
        manager.setStates(window, atomsOf(xcbConnection(), window, stateAtom) + unasked);
        QList<xcb_atom_t> removals;
        QVERIFY2(QTest::qWaitFor([&] {
                     removals += manager.takeRemovalsAsked(window);
                     return std::all_of(unasked.begin(), unasked.end(),
                                        [&](xcb_atom_t state) { return removals.contains(state); });
                 }),
                 when);
        for (const xcb_atom_t state : unasked)
            QVERIFY2(!atomsOf(xcbConnection(), window, stateAtom).contains(state), when);

        // Given again just as the window hides: the next showing maps
        // without them.
        manager.setStates(window, atomsOf(xcbConnection(), window, stateAtom) + unasked);
        m_window->hide();
        manager.withdraw(window);
        QTRY_VERIFY2(!m_window->isShownOrShowing(), when);
        m_window->showTo();
        QVERIFY2(QTest::qWaitFor([&] { return manager.isAskedToMap(window); }), when);
        for (const xcb_atom_t state : unasked)
            QVERIFY2(!atomsOf(xcbConnection(), window, stateAtom).contains(state), when);
        manager.map(window);
        QTRY_VERIFY2(isMapped(window), when);
        manager.takeRemovalsAsked(window);
    }
}

void tst_BaseSceneWindow::showAndHideRequestsInABurstEndAsTheLastAsks_data()
{
    QTest::addColumn<QList<bool>>("requests");
    QTest::newRow("shown, hidden, shown") << QList<bool>{true, false, true};
    QTest::newRow("five, ending shown") << QList<bool>{true, false, true, false, true};
    QTest::newRow("four, ending hidden") << QList<bool>{true, false, true, false};
}

// Under a real window manager: showings and hidings asked for in a burst,
// from hidden, leave the window as the last one asked, well before the
// bound: a map the window manager left aside (openbox drops the map of a
// window hidden before it took it in) is not waited for. Five rounds.
void tst_BaseSceneWindow::showAndHideRequestsInABurstEndAsTheLastAsks()
{
    QFETCH(QList<bool>, requests);
    using namespace X11Desktop;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManager().isEmpty())
        QSKIP("needs a window manager on an X server (run-on-x11.sh)");
    if (!waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
    for (int round = 1; round <= 5; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        for (const bool show : requests) {
            if (show)
                m_window->showTo();
            else
                m_window->hide();
        }
        if (requests.last()) {
            QVERIFY2(QTest::qWaitFor([&] { return m_window->isVisible(); }, WindowWithdrawal::WAIT_BOUND_MS / 2),
                     when);
            QTRY_VERIFY2_WITH_TIMEOUT(wmState(windowOf(m_window.get())) == 1 && isMapped(windowOf(m_window.get())),
                                      when, AnswerTimeoutMs);
            QVERIFY2(windowManagerCaughtUp(), when);
            QVERIFY2(isMapped(windowOf(m_window.get())), when);
            m_window->hide();
        } else {
            QVERIFY2(windowManagerCaughtUp(), when);
            QVERIFY2(!m_window->isShownOrShowing(), when);
        }
        // Withdrawn, as at the start, and so it stays (a window manager that
        // takes in a map late shows the hidden window for a moment, and the
        // program withdraws it again).
        QVERIFY2(settles([&] {
                     return wmState(windowOf(m_window.get())) == 0 && !isMapped(windowOf(m_window.get()));
                 }),
                 when);
        QVERIFY2(!m_window->isShownOrShowing(), when);
    }
}

void tst_BaseSceneWindow::shownAgainOnceTheWindowManagerLetsGo_data()
{
    QTest::addColumn<bool>("hiddenWhileHeld");
    QTest::newRow("shown") << false;
    QTest::newRow("hidden again while held") << true;
}

// Hidden and shown again while the window manager still holds the hidden
// window, the window maps only once it has let go, and a hide in between
// drops the showing. Twice; a window no one holds shows at once.
void tst_BaseSceneWindow::shownAgainOnceTheWindowManagerLetsGo()
{
    QFETCH(bool, hiddenWhileHeld);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const WId window = m_window->windowHandle()->winId();
    for (int round = 1; round <= 2; ++round) {
        const QByteArray when = "round " + QByteArray::number(round);
        HeldWindow held(window);
        m_window->hide();
        m_window->show();
        QVERIFY2(!m_window->isVisible(), when);
        QVERIFY2(m_window->isShownOrShowing(), when);
        // What follows the showing (raising, activating) waits with it.
        int followed = 0;
        m_window->whenShown([&] {
            QVERIFY(m_window->isVisible());
            ++followed;
        });
        QCOMPARE(followed, 0);
        if (hiddenWhileHeld) {
            m_window->hide();
            QVERIFY2(!m_window->isShownOrShowing(), when);
        }
        // The server has seen all the program asked for.
        roundTrip();
        QCoreApplication::processEvents();
        QVERIFY2(!isMapped(window), when);

        held.letGo();
        if (hiddenWhileHeld) {
            // Once the window manager lets go, the dropped showing stays
            // dropped; the next one shows (once the program has heard of
            // the unmap).
            roundTrip();
            QCoreApplication::processEvents();
            QVERIFY2(!m_window->isVisible(), when);
            m_window->show();
        }
        QTRY_VERIFY2(m_window->isVisible(), when);
        QTRY_VERIFY2(isMapped(window), when);
        QCOMPARE(m_window->windowHandle()->winId(), window);
        QCOMPARE(followed, hiddenWhileHeld ? 0 : 1);
    }
    // No one holds it: hidden and shown again as soon as the program has
    // heard of its own unmap. Before, Qt would take the window for a mapped
    // one, and send its states to a window manager as changes it drops.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("called on mapped window")));
    m_window->hide();
    m_window->show();
    QTRY_VERIFY(m_window->isVisible());
}

namespace {

// The widths a window changes to, in order.
class WidthLog : public QObject
{
public:
    explicit WidthLog(QWidget* window)
        : m_window(window)
        , m_last(window->width())
    {
        window->installEventFilter(this);
    }
    QList<int> widths;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize && m_window->width() != m_last) {
            m_last = m_window->width();
            widths.append(m_last);
        }
        return false;
    }

private:
    QWidget* m_window;
    int m_last;
};

} // namespace

void tst_BaseSceneWindow::shownUnderACompositorTheFrameChangesItsSizeOnce_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::newRow("with a compositing manager") << true;
    QTest::newRow("without") << false;
}

// xcompmgr may keep a drop shadow, worked out before the window mapped, under
// the whole desktop-sized window until the window changes its size: under a
// compositing manager, each showing widens the window by a pixel and narrows
// it back once it is exposed; without one nothing draws shadows, and the
// size stays. (On a busy machine the X server's reports of both sizes may
// reach Qt late and repeat the change.)
void tst_BaseSceneWindow::shownUnderACompositorTheFrameChangesItsSizeOnce()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    QFETCH(bool, compositor);
    if (WindowShape(m_window.get()).kind() == WindowShape::Kind::Input)
        QSKIP("needs an X server without compositing manager: the test plays one");
    std::optional<CompositorSelection> standIn;
    if (compositor)
        standIn.emplace(xcbConnection());
    QTRY_COMPARE(WindowShape(m_window.get()).kind() == WindowShape::Kind::Input, compositor);
    const QSize size = m_window->size();
    WidthLog log(m_window.get());
    for (int showing = 0; showing < 2; ++showing) {
        const qsizetype before = log.widths.size();
        m_window->showTo();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (compositor) {
            QTRY_VERIFY(log.widths.mid(before).contains(size.width() + 1));
            QTRY_COMPARE(m_window->size(), size);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(log.widths, QList<int>{});
        }
        m_window->hide();
    }
    QCOMPARE(m_window->size(), size);
}

void tst_BaseSceneWindow::firstPaintStartsTheWorkerAndDestroyReportsOnce()
{
    QSignalSpy ready(m_window.get(), &BaseSceneWindow::readyToDestroy);
    QSignalSpy firstFrame(m_window.get(), &BaseSceneWindow::firstFramePainted);
    QVERIFY(!m_window->isInputMaskRunning());
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());
    m_window->repaint();
    QCOMPARE(firstFrame.size(), 1);

    m_window->prepareToDestroy();
    m_window->prepareToDestroy();
    QTRY_COMPARE(ready.size(), 1);
    QTest::qWait(50);
    QCOMPARE(ready.size(), 1);
}

namespace {

// A scene item that remembers whether it was drawn while its window shows.
class DrawnItem : public QGraphicsRectItem
{
public:
    DrawnItem(const QRectF& rect, QGraphicsItem* parent, const QWidget* window)
        : QGraphicsRectItem(rect, parent)
        , m_window(window)
    {
    }
    bool painted = false;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        painted = painted || m_window->isVisible();
        QGraphicsRectItem::paint(painter, option, widget);
    }

private:
    const QWidget* m_window;
};

} // namespace

void tst_BaseSceneWindow::firstFrameIsReportedWhenTheSceneIsDrawn_data()
{
    QTest::addColumn<bool>("desktopBlends");
    QTest::newRow("compositing manager") << true;
    QTest::newRow("no compositing manager") << false;
}

// The window draws its ground before its view draws the scene: the first
// frame is whole only once the scene is drawn too (start-up is timed to it).
// Without a compositing manager the window is drawn into a picture for its
// shape before it shows: that is no frame.
void tst_BaseSceneWindow::firstFrameIsReportedWhenTheSceneIsDrawn()
{
    QFETCH(bool, desktopBlends);
    WindowShape::setDesktopBlendsForTesting(desktopBlends);
    // On the gadget, inside the shape of a window cut to it.
    auto* item = new DrawnItem(QRectF(40, 40, 20, 20), m_window->wrapper(), m_window.get());
    QList<bool> drawnWhenReported;
    connect(m_window.get(), &BaseSceneWindow::firstFramePainted, this,
            [&] { drawnWhenReported.append(item->painted); });
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(drawnWhenReported.size(), 1);
    QVERIFY(drawnWhenReported.first());
    m_window->repaint();
    QCOMPARE(drawnWhenReported.size(), 1);
}

void tst_BaseSceneWindow::neverPaintedWindowReportsAtOnce()
{
    QSignalSpy ready(m_window.get(), &BaseSceneWindow::readyToDestroy);
    m_window->prepareToDestroy();
    QCOMPARE(ready.size(), 0);
    QTRY_COMPARE(ready.size(), 1);
    m_window->prepareToDestroy();
    QTest::qWait(20);
    QCOMPARE(ready.size(), 1);
}

void tst_BaseSceneWindow::destroyedWhileTheWorkerRuns()
{
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());
    QThread* worker = m_window->findChild<QThread*>();
    QVERIFY(worker && worker->isRunning());
    QPointer<QThread> guard(worker);
    m_window.reset();
    QVERIFY(guard.isNull());
}

void tst_BaseSceneWindow::destroyLaterOfANeverShownWindow()
{
    QPointer<DiscWindow> window(m_window.release());
    window->destroyLater();
    QTRY_VERIFY(window.isNull());
}

void tst_BaseSceneWindow::destroyLaterAfterTheReport_data()
{
    QTest::addColumn<bool>("paintedAgain");
    QTest::newRow("worker gone") << false;
    QTest::newRow("worker started again by a paint") << true;
}

// At quit the windows report that they may go; Qt then closes them, and a
// closed favourite is released: it must go although it reported already.
void tst_BaseSceneWindow::destroyLaterAfterTheReport()
{
    QFETCH(bool, paintedAgain);
    QSignalSpy ready(m_window.get(), &BaseSceneWindow::readyToDestroy);
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isInputMaskRunning());
    m_window->prepareToDestroy();
    QTRY_COMPARE(ready.size(), 1);
    if (paintedAgain) {
        m_window->repaint();
        QVERIFY(m_window->isInputMaskRunning());
    }

    QPointer<DiscWindow> window(m_window.release());
    window->destroyLater();
    QTRY_VERIFY(window.isNull());
}

namespace {

// A translucent window that paints itself whole in one opaque colour.
class FilledWindow : public QWidget
{
public:
    static constexpr QRgb COLOUR = 0xff2080c0;

    FilledWindow()
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgb(COLOUR)); }
};

} // namespace

// Without a compositing manager the shape cuts the drawing as well: what a
// wider shape uncovers shows the window's drawing on the screen, not the
// black of an area never drawn. Only an X server has such a shape.
void tst_BaseSceneWindow::widerBoundingShapeShowsWhatItUncovers()
{
    FilledWindow window;
    window.resize(200, 200);
    WindowShape shape(&window);
    if (QGuiApplication::platformName() != QLatin1String("xcb") || shape.kind() != WindowShape::Kind::Bounding)
        QSKIP("needs an X server without compositing manager");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    shape.apply(QRegion(0, 0, 50, 50));
    const auto onScreen = [&window](const QPoint& point) {
        const QImage picture = window.screen()->grabWindow(0, window.x(), window.y(), 200, 200).toImage();
        return picture.pixel((QPointF(point) * picture.devicePixelRatio()).toPoint()) & RGB_MASK;
    };
    const QRgb colour = FilledWindow::COLOUR & RGB_MASK;
    QTRY_COMPARE(onScreen(QPoint(25, 25)), colour);
    QVERIFY(onScreen(QPoint(100, 100)) != colour);

    shape.apply(QRegion(0, 0, 150, 150));
    for (const QPoint& uncovered : {QPoint(100, 25), QPoint(25, 100), QPoint(100, 100), QPoint(148, 148)})
        QTRY_COMPARE(onScreen(uncovered), colour);
    QVERIFY(onScreen(QPoint(160, 160)) != colour);
}

QTEST_MAIN(tst_BaseSceneWindow)
#include "tst_basescenewindow.moc"
