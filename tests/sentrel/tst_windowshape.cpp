#include "CompositorSelection.h"
#include "OwnXServer.h"
#include "X11Desktop.h"

#include "desktop/WindowShape.h"
#include "desktop/XcbAtom.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

using namespace Corvane::Sentrel;

namespace {

// The input shape that the X server holds for a window.
QRegion inputShapeOf(xcb_connection_t* connection, WId window)
{
    const XcbReply<xcb_shape_get_rectangles_reply_t> reply(
        xcb_shape_get_rectangles_reply(
            connection, xcb_shape_get_rectangles(connection, xcb_window_t(window), XCB_SHAPE_SK_INPUT), nullptr),
        &std::free);
    QRegion shape;
    if (!reply)
        return shape;
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        shape += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    return shape;
}

// The deepest window that takes a click at a point of the screen (device
// pixels): the X server looks for it through each window's shapes.
xcb_window_t windowTakingClickAt(const QPoint& global)
{
    xcb_connection_t* connection = X11Desktop::connection();
    const xcb_window_t root = X11Desktop::root();
    xcb_window_t found = root;
    for (;;) {
        const XcbReply<xcb_translate_coordinates_reply_t> reply(
            xcb_translate_coordinates_reply(
                connection,
                xcb_translate_coordinates(connection, root, found, int16_t(global.x()), int16_t(global.y())),
                nullptr),
            &std::free);
        if (!reply || reply->child == XCB_WINDOW_NONE)
            return found;
        found = reply->child;
    }
}

// The first point of region (window coordinates), among the corners and the
// centre of each of its rectangles, where a click does not go to the window;
// empty when there is none.
QString firstPointWithoutClick(const QWidget& window, const QRegion& region)
{
    const qreal ratio = window.devicePixelRatio();
    for (const QRect& r : region) {
        for (const QPoint& point : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
            const QPoint global = (QPointF(window.mapToGlobal(point)) * ratio).toPoint();
            if (windowTakingClickAt(global) != X11Desktop::windowOf(&window))
                return QStringLiteral("%1, %2").arg(point.x()).arg(point.y());
        }
    }
    return QString();
}

} // namespace

class tst_WindowShape : public QObject
{
    Q_OBJECT

public:
    // Plays a window manager or a compositing manager: never on the
    // display it was given.
    static void initMain() { OwnXServer::ensure(RUN_ON_X11); }

private Q_SLOTS:
    void init();
    void devicePixelsCoverEveryTouchedPixel_data();
    void devicePixelsCoverEveryTouchedPixel();
    void inputShapeIsInTheScreensPixels();
    void clicksFollowTheCompositingManagerBothWays();
};

// Under a window manager (run-on-x11.sh) the windows show once it runs.
void tst_WindowShape::init()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !X11Desktop::windowManager().isEmpty()
        && !X11Desktop::waitForWindowManager())
        QSKIP("the window manager did not start on this X server");
}

void tst_WindowShape::devicePixelsCoverEveryTouchedPixel_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<QRegion>("expected");
    const QRegion twoRects = QRegion(10, 10, 5, 5) + QRegion(20, 0, 1, 1);
    QTest::newRow("ratio 1") << 1.0 << twoRects << twoRects;
    QTest::newRow("ratio 1.5") << 1.5 << twoRects << (QRegion(15, 15, 8, 8) + QRegion(30, 0, 2, 2));
    QTest::newRow("ratio 2") << 2.0 << twoRects << (QRegion(20, 20, 10, 10) + QRegion(40, 0, 2, 2));
}

void tst_WindowShape::devicePixelsCoverEveryTouchedPixel()
{
    QFETCH(qreal, ratio);
    QFETCH(QRegion, region);
    QFETCH(QRegion, expected);
    QCOMPARE(WindowShape::inDevicePixels(region, ratio), expected);
}

// The X server takes the input shape in the screen's pixels: on a HiDPI
// screen (QT_SCALE_FACTOR) a shape in Qt's pixels would take clicks on a
// part of the gadget only. Needs an X server.
void tst_WindowShape::inputShapeIsInTheScreensPixels()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    xcb_connection_t* connection = xcbConnection();
    const CompositorSelection compositor(connection);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, X11Desktop::AnswerTimeoutMs));
    WindowShape shape(&window);
    QCOMPARE(shape.kind(), WindowShape::Kind::Input);

    const QRegion gadget = QRegion(40, 30, 100, 80) + QRegion(150, 150, 20, 10);
    shape.apply(gadget);

    const qreal ratio = window.devicePixelRatio();
    QCOMPARE(inputShapeOf(connection, window.winId()), WindowShape::inDevicePixels(gadget, ratio));
    QCOMPARE(inputShapeOf(connection, window.winId()).boundingRect(),
             QRectF(QPointF(40, 30) * ratio, QSizeF(130, 130) * ratio).toAlignedRect());
}

// X takes input only where both the bounding and the input shape hold. From
// a compositing manager to none and back, twice: the shape goes to the input
// shape, then to the bounding shape with no input shape left, so that what
// is drawn after the compositing manager stopped takes its clicks too.
void tst_WindowShape::clicksFollowTheCompositingManagerBothWays()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    xcb_connection_t* connection = xcbConnection();
    if (compositingManagerWindow(connection) != XCB_WINDOW_NONE)
        QSKIP("needs an X server without compositing manager: the test plays one");
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, X11Desktop::AnswerTimeoutMs));
    if (!X11Desktop::windowManager().isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(X11Desktop::wmState(X11Desktop::windowOf(&window)), 1u, X11Desktop::AnswerTimeoutMs);
    WindowShape shape(&window);
    const qreal ratio = window.devicePixelRatio();
    const QRegion drawnWithCompositing(40, 30, 100, 80);
    const QRegion drawnWithout = drawnWithCompositing + QRegion(150, 150, 20, 10) + QRegion(10, 120, 30, 30);
    QString point;
    for (int round = 1; round <= 2; ++round) {
        const QString when = QStringLiteral("round %1, ").arg(round);
        {
            const CompositorSelection compositor(connection);
            QCOMPARE(shape.kind(), WindowShape::Kind::Input);
            shape.apply(drawnWithCompositing);
            QCOMPARE(inputShapeOf(connection, window.winId()),
                     WindowShape::inDevicePixels(drawnWithCompositing, ratio));
            // Qt may take in the window manager's notice of the window's
            // place after the X server has it.
            QTRY_VERIFY2_WITH_TIMEOUT((point = firstPointWithoutClick(window, drawnWithCompositing)).isEmpty(),
                                      qPrintable(when + QStringLiteral("with compositing: ") + point),
                                      X11Desktop::AnswerTimeoutMs);
        }
        QCOMPARE(shape.kind(), WindowShape::Kind::Bounding);
        shape.apply(drawnWithout);
        QTRY_COMPARE(X11Desktop::boundingShape(X11Desktop::windowOf(&window)),
                     WindowShape::inDevicePixels(drawnWithout, ratio));
        QTRY_VERIFY2_WITH_TIMEOUT((point = firstPointWithoutClick(window, drawnWithout)).isEmpty(),
                                  qPrintable(when + QStringLiteral("without: ") + point), X11Desktop::AnswerTimeoutMs);
        // No input shape: the server answers with the window's whole area.
        QCOMPARE(inputShapeOf(connection, window.winId()), QRegion(QRect(QPoint(0, 0), window.size() * ratio)));
    }
}

QTEST_MAIN(tst_WindowShape)
#include "tst_windowshape.moc"
