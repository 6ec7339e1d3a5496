// The main meter's data window, shown on the carousel where it lies over
// the gadget, owns exactly the screen pixels it paints: a press on the
// outermost pixel it paints on each side and corner is the window's, one on
// the next pixel out is the gadget's, and the window's shape holds exactly
// the pixels painted. The picture is what a repaint of a part of the window
// starting at an odd position wrote into the window's backing store, drawn
// translucent and, as without a compositing manager, opaque or not at all.
// A data window opened beside the gadget in the middle of the screen lies
// whole on the screen's device pixels and on the window's.
// CTest runs this at device pixel ratios 1, 1.25, 1.5, 1.6, 1.75 and 2, offscreen
// and on an X server of its own (run-on-x11.sh) without a compositing
// manager and with one, where xdotool clicks through the X server.
#include "CarouselJourney.h"
#include "PressWitness.h"
#include "X11Desktop.h"

#include "desktop/WindowShape.h"
#include "windows/SceneView.h"

#include "animation/FlipAnimator.h"
#include "controls/SvgContentBackButton.h"
#include "controls/SvgControl.h"
#include "energy/EnergyDataContainer.h"
#include "energy/EnergyDataViewControl.h"
#include "navigation/NavigationContainer.h"
#include "utilities/InputMaskUpdater.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::SvgControl;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::Gestures::GestureRecognizer;

namespace {

const int MAIN_METER = 33;
const int GATEWAY = 1;

// Unanswered: the program never took in what the X server sent it.
enum class Owner { Window, Gadget, Nobody, Unanswered };

// How a press reaches the program: through the X server, as the user's
// does (on X11 only), or handed to Qt as the window system reports it.
enum class Delivery { ThroughTheXServer, AsReported };

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

const char* describe(Owner owner)
{
    switch (owner) {
    case Owner::Window:
        return "the data window";
    case Owner::Gadget:
        return "the gadget";
    case Owner::Nobody:
        return "nobody";
    case Owner::Unanswered:
        break;
    }
    return "no answer from the X server";
}

} // namespace

class tst_DataWindowPixels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void edgePixelsAreTheWindowsAndTheNextOnesTheGadgets_data();
    void edgePixelsAreTheWindowsAndTheNextOnesTheGadgets();
    void noPixelInsideTheOutlineShowsThrough_data();
    void noPixelInsideTheOutlineShowsThrough();
    void windowBesideTheCentredGadgetStaysWhole_data();
    void windowBesideTheCentredGadgetStaysWhole();

private:
    // False where this X server draws the other way.
    bool showDataWindow(bool opaqueOnly);
    SceneView* view() const { return static_cast<SceneView*>(m_journey->window()->view()); }
    qreal ratio() const { return view()->viewport()->devicePixelRatio(); }
    // The device pixels that hold any part of a rectangle of the viewport.
    QRect devicePixelsOf(const QRectF& area) const
    {
        return QRectF(area.topLeft() * ratio(), area.size() * ratio()).toAlignedRect();
    }
    // The viewport's part around the data window, starting at odd
    // coordinates, painted into a clear picture of the viewport's device
    // pixels: what that paint wrote.
    QImage repaintAroundTheWindow(int shift);
    // Everything but the data window drawn, or not.
    void showAlone(bool alone);
    // The data window's bounds, its items' included, in the viewport.
    QRectF windowBounds() const;
    // Whose a press and release on the device pixel of the viewport is, sent
    // through the X server where there is one.
    Owner pressAt(const QPoint& pixel, Delivery delivery = Delivery::ThroughTheXServer);
    bool inTree(const QGraphicsItem* root, const void* consumer) const;
    bool isDrawn(const QImage& picture, const QPoint& pixel) const;

    std::unique_ptr<CarouselJourney> m_journey;
    QRect m_repainted;
    QList<QPair<QGraphicsItem*, qreal>> m_hidden;
    ulong m_timestamp = 0;
};

void tst_DataWindowPixels::initTestCase()
{
    SentrelFixture::useProgramTheme();
    // The presses come quickly one after another, some on one pixel, some on
    // pixels side by side: each is a press of its own, never the second of
    // a double click.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
    if (onX11() && QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        QSKIP("needs xdotool");
}

void tst_DataWindowPixels::cleanupTestCase()
{
    m_journey.reset();
    WindowShape::setDesktopBlendsForTesting(std::nullopt);
}

// A start for each row: a press on the window's edge may act on it (the
// bottom edge is its tariff button's, which turns the window over).
bool tst_DataWindowPixels::showDataWindow(bool opaqueOnly)
{
    m_journey.reset();
    // An X server draws as its compositing manager has it.
    if (onX11()) {
        QWidget probe;
        if (WindowShape(&probe).desktopBlends() == opaqueOnly)
            return false;
    } else {
        WindowShape::setDesktopBlendsForTesting(!opaqueOnly);
    }
    m_journey = std::make_unique<CarouselJourney>();
    m_journey->start(0, CarouselJourney::Centred);
    m_journey->openPage(BaseController::ENERGY_DATA_PAGE_ID);
    m_journey->clickIcon(MAIN_METER);
    // The gadget moved to the upper left: the window, on its right, lies
    // whole on the screen, and its left side in part over the gadget.
    NavigationWindow* window = m_journey->window();
    window->moveTo(window->customPosition() + QPoint(-120, -40));
    m_journey->settle();
    return QTest::qWaitForWindowExposed(window, X11Desktop::AnswerTimeoutMs) && view()->drawsOpaqueOnly() == opaqueOnly;
}

void tst_DataWindowPixels::showAlone(bool alone)
{
    if (!alone) {
        for (const auto& [item, opacity] : std::as_const(m_hidden))
            item->setOpacity(opacity);
        m_hidden.clear();
        return;
    }
    // The front layer takes the carousel view's opacity: the view stays,
    // its other panels go.
    const QGraphicsItem* control = m_journey->window()->carouselController()->currentControl();
    for (QGraphicsItem* item : m_journey->window()->graphicsScene()->items()) {
        if (item == m_journey->dataCarousel() || item == control || item->isAncestorOf(control)
            || control->isAncestorOf(item))
            continue;
        m_hidden.append({item, item->opacity()});
        item->setOpacity(0.0);
    }
}

QRectF tst_DataWindowPixels::windowBounds() const
{
    const QGraphicsItem* window = m_journey->window()->carouselController()->currentControl();
    const QRectF inScene = window->sceneBoundingRect() | window->mapRectToScene(window->childrenBoundingRect());
    return view()->viewportTransform().mapRect(inScene);
}

QImage tst_DataWindowPixels::repaintAroundTheWindow(int shift)
{
    m_journey->settle();
    QRect around = windowBounds().toAlignedRect().adjusted(-4, -4, 4, 4);
    around.moveTopLeft(QPoint(around.left() | 1, around.top() | 1) + QPoint(shift, shift));
    m_repainted = around;
    QWidget* viewport = view()->viewport();
    QImage picture(devicePixelsOf(QRectF(viewport->rect())).size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio());
    picture.fill(Qt::transparent);
    viewport->render(&picture, around.topLeft(), QRegion(around), QWidget::DrawChildren);
    return picture;
}

bool tst_DataWindowPixels::isDrawn(const QImage& picture, const QPoint& pixel) const
{
    return picture.rect().contains(pixel) && qAlpha(picture.pixel(pixel)) > 0;
}

bool tst_DataWindowPixels::inTree(const QGraphicsItem* root, const void* consumer) const
{
    for (const QGraphicsItem* item = static_cast<const SvgControl*>(consumer); item; item = item->parentItem())
        if (item == root)
            return true;
    return false;
}

// The window's when what took the press is of the data window, or the
// window alone was given it and none of its parts took it; the gadget's when
// it is of the gadget, an element of the gadget reported it, or the gadget
// was given it and none of its parts took it.
Owner tst_DataWindowPixels::pressAt(const QPoint& pixel, Delivery delivery)
{
    NavigationWindow* window = m_journey->window();
    QWidget* viewport = view()->viewport();
    QSignalSpy released(&window->gestureRecognizer(), &GestureRecognizer::release);
    QSignalSpy gadgetPresses(window->navigationContainer(), &SvgControlObject::elementPress);
    QSignalSpy ringPresses(m_journey->carousel(), &SvgControlObject::elementPress);
    PressWitness windowWitness(window->carouselController()->currentControl());
    PressWitness gadgetWitness(window->navigationContainer());
    const QPointF local = QPointF(pixel) / ratio();
    const QPointF global = viewport->mapToGlobal(local);
    if (onX11() && delivery == Delivery::ThroughTheXServer) {
        // The window covers the screen from its top-left corner: its device
        // pixels are the screen's.
        const QPoint onScreen = pixel + (QPointF(window->geometry().topLeft()) * ratio()).toPoint();
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(onScreen.x()),
                           QString::number(onScreen.y()), QStringLiteral("click"), QStringLiteral("1")});
        // A window manager's grab for click-to-focus holds the press until
        // it lets it go on to the window; a click outside the window's
        // shape reaches the desktop, and the program hears nothing: what it
        // heard is in once both have caught up.
        if ((!X11Desktop::windowManager().isEmpty() && !X11Desktop::windowManagerCaughtUp())
            || !X11Desktop::programCaughtUp(window))
            return Owner::Unanswered;
    } else {
        // As the window system reports the pixel: scaled by the window's
        // exact ratio, delivered to the widget as Qt delivers it.
        // Presses a double click's interval apart, each a click of its own.
        QWindow* handle = window->windowHandle();
        const QPoint inWindow = pixel + (QPointF(viewport->mapTo(window, QPoint(0, 0))) * ratio()).toPoint();
        const QPointF exact = QPointF(inWindow) / handle->devicePixelRatio();
        m_timestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
        QCursor::setPos(global.toPoint());
        qt_handleMouseEvent(handle, exact, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, int(m_timestamp));
        qt_handleMouseEvent(handle, exact, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, int(m_timestamp));
    }
    m_journey->settle();
    const void* consumer = released.isEmpty() ? nullptr : released.first().at(0).value<void*>();
    if (consumer && inTree(window->carouselController()->currentControl(), consumer))
        return Owner::Window;
    if ((consumer && inTree(window->navigationContainer(), consumer)) || !gadgetPresses.isEmpty()
        || !ringPresses.isEmpty() || gadgetWitness.presses > 0)
        return Owner::Gadget;
    // Given to the window, where no part of it takes a press.
    return windowWitness.presses > 0 ? Owner::Window : Owner::Nobody;
}

void tst_DataWindowPixels::edgePixelsAreTheWindowsAndTheNextOnesTheGadgets_data()
{
    QTest::addColumn<bool>("opaqueOnly");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("overGadget");
    const QList<std::tuple<const char*, int, int>> sides = {
        {"left", -1, 0},     {"right", 1, 0},     {"top", 0, -1},         {"bottom", 0, 1},
        {"top left", -1, -1}, {"top right", 1, -1}, {"bottom left", -1, 1}, {"bottom right", 1, 1}};
    for (const bool opaqueOnly : {false, true}) {
        for (const auto& [name, dx, dy] : sides)
            QTest::addRow("%s, %s", opaqueOnly ? "opaque" : "translucent", name) << opaqueOnly << dx << dy << false;
        // The side that lies over the gadget in part, where the gadget paints
        // the next pixel out.
        QTest::addRow("%s, left over the gadget", opaqueOnly ? "opaque" : "translucent") << opaqueOnly << -1 << 0
                                                                                          << true;
    }
}

void tst_DataWindowPixels::edgePixelsAreTheWindowsAndTheNextOnesTheGadgets()
{
    QFETCH(bool, opaqueOnly);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, overGadget);
    if (!showDataWindow(opaqueOnly))
        QSKIP("the X server draws the other way");
    NavigationWindow* window = m_journey->window();
    QVERIFY(window->carouselController()->isCarouselVisible());
    QVERIFY(window->carouselController()->currentControl());

    // What the data window paints, nothing else drawing, and with the rest.
    const QImage whole = repaintAroundTheWindow(0);
    showAlone(true);
    const QImage alone = repaintAroundTheWindow(0);
    showAlone(false);
    QVERIFY(!alone.isNull());
    // Its pictures land on whole device pixels within half a pixel of its
    // exact bounds.
    const QRect box = devicePixelsOf(windowBounds()).adjusted(-1, -1, 1, 1) & alone.rect();
    QVERIFY(devicePixelsOf(QRectF(m_repainted)).adjusted(2, 2, -2, -2).contains(box));
    QRect painted;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (isDrawn(alone, QPoint(x, y)))
                painted |= QRect(x, y, 1, 1);
    QVERIFY(!painted.isEmpty());
    const auto drawn = [&](const QImage& picture, const QPoint& pixel) { return isDrawn(picture, pixel); };

    // The outermost pixel it paints that way within a part of the box (a
    // row or a column of it): the furthest towards the corner for a corner.
    const auto outermost = [&](const QRect& part) {
        QPoint edge(-1, -1);
        int furthest = std::numeric_limits<int>::min();
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                if (!drawn(alone, QPoint(x, y)))
                    continue;
                if (const int reach = dx * x + dy * y; reach > furthest) {
                    furthest = reach;
                    edge = QPoint(x, y);
                }
            }
        }
        return edge;
    };
    // The row or column of the box at line.
    const auto lineOf = [&](int line) {
        return dx != 0 ? QRect(painted.left(), line, painted.width(), 1) : QRect(line, painted.top(), 1, painted.height());
    };
    const bool corner = dx != 0 && dy != 0;
    QPoint edge = outermost(corner ? painted : lineOf(dx != 0 ? painted.center().y() : painted.center().x()));
    if (overGadget) {
        // The middle of the stretch of that side where the gadget paints the
        // next pixel out.
        QList<QPoint> overIt;
        const int lines = dx != 0 ? painted.height() : painted.width();
        for (int i = 0; i < lines; ++i) {
            const int line = (dx != 0 ? painted.top() : painted.left()) + i;
            const QPoint pixel = outermost(lineOf(line));
            const QPoint next = pixel + QPoint(dx, dy);
            if (pixel.x() >= 0 && drawn(whole, next) && !drawn(alone, next))
                overIt.append(pixel);
        }
        QVERIFY2(!overIt.isEmpty(), "no part of that side lies over the gadget");
        edge = overIt.at(overIt.size() / 2);
    }
    const QPoint out = edge + QPoint(dx, dy);
    QVERIFY(drawn(alone, edge));
    QVERIFY2(!drawn(alone, out), qPrintable(QStringLiteral("edge %1, %2 of %3, %4 %5 x %6").arg(edge.x()).arg(edge.y()).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));

    // Painted from another odd position, the window's pixels are the same.
    showAlone(true);
    const QImage again = repaintAroundTheWindow(2);
    showAlone(false);
    if (again.copy(box) != alone.copy(box)) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QVERIFY2(again.pixel(x, y) == alone.pixel(x, y),
                         qPrintable(QStringLiteral("pixel %1, %2 painted differently").arg(x).arg(y)));
    }

    // With the gadget: the window's shape holds exactly the pixels painted.
    QImage shown;
    const auto firstOffShape = [&]() -> QString {
        shown = repaintAroundTheWindow(2);
        const QRect checked = devicePixelsOf(QRectF(m_repainted)).adjusted(2, 2, -2, -2) & shown.rect();
        QImage shape(checked.size(), QImage::Format_Alpha8);
        shape.fill(0);
        for (const QRect& r : window->inputMask())
            for (int y = std::max(r.top(), checked.top()); y <= std::min(r.bottom(), checked.bottom()); ++y)
                for (int x = std::max(r.left(), checked.left()); x <= std::min(r.right(), checked.right()); ++x)
                    shape.scanLine(y - checked.top())[x - checked.left()] = 1;
        for (int y = checked.top(); y <= checked.bottom(); ++y)
            for (int x = checked.left(); x <= checked.right(); ++x)
                if ((shape.constScanLine(y - checked.top())[x - checked.left()] != 0) != drawn(shown, QPoint(x, y)))
                    return QStringLiteral("%1, %2 %3").arg(x).arg(y).arg(drawn(shown, QPoint(x, y)) ? "painted" : "clear");
        return QString();
    };
    QString offShape;
    QTRY_VERIFY2((offShape = firstOffShape()).isEmpty(), qPrintable(offShape));

    // Pressed twice each: the edge pixel's press reaches the window; the
    // next one out is the gadget's where the gadget paints it, else it lies
    // outside the shape and so goes to the desktop.
    QVERIFY(drawn(shown, edge));
    QCOMPARE(drawn(shown, out), overGadget || drawn(shown, out));
    for (int round = 0; round < 2; ++round) {
        const Owner atEdge = pressAt(edge);
        QVERIFY2(atEdge == Owner::Window, describe(atEdge));
        if (drawn(shown, out)) {
            const Owner outside = pressAt(out);
            QVERIFY2(outside == Owner::Gadget || outside == Owner::Nobody, describe(outside));
        } else {
            QVERIFY(!window->inputMask().contains(out));
            if (onX11())
                QCOMPARE(pressAt(out), Owner::Nobody);
        }
    }
    qInfo() << "ratio" << ratio() << "edge" << edge << "out" << out << (drawn(shown, out) ? "on the gadget" : "on the desktop");
}

void tst_DataWindowPixels::noPixelInsideTheOutlineShowsThrough_data()
{
    QTest::addColumn<bool>("opaqueOnly");
    QTest::addColumn<int>("shift");
    for (const bool opaqueOnly : {false, true})
        for (int shift = 0; shift < 5; ++shift)
            QTest::addRow("%s, moved by %d pixels", opaqueOnly ? "opaque" : "translucent", shift)
                << opaqueOnly << shift;
}

// Wherever the window lands on the screen's device pixels, its frame and
// its content close up: along every row and column, from the first pixel
// it paints whole to the last, it paints every pixel whole, and a press on
// its frame and the seam within it stays with it.
void tst_DataWindowPixels::noPixelInsideTheOutlineShowsThrough()
{
    QFETCH(bool, opaqueOnly);
    QFETCH(int, shift);
    if (!showDataWindow(opaqueOnly))
        QSKIP("the X server draws the other way");
    NavigationWindow* window = m_journey->window();
    window->moveTo(window->customPosition() + QPoint(shift, shift));
    m_journey->settle();
    showAlone(true);
    const QImage alone = repaintAroundTheWindow(0);
    showAlone(false);
    QRect painted;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) > 0)
                painted |= QRect(x, y, 1, 1);
    QVERIFY(alone.rect().adjusted(1, 1, -1, -1).contains(painted));
    // Drawn opaque only, a pixel is drawn whole or not at all.
    const auto whole = [&](const QPoint& pixel) { return qAlpha(alone.pixel(pixel)) == 255; };
    const auto firstHole = [&](QPoint from, const QPoint& step, int count) -> std::optional<QPoint> {
        QList<QPoint> line;
        for (int i = 0; i < count; ++i, from += step)
            line.append(from);
        const auto first = std::find_if(line.cbegin(), line.cend(), whole);
        const auto last = std::find_if(line.crbegin(), line.crend(), whole);
        if (first == line.cend())
            return std::nullopt;
        const auto hole = std::find_if_not(first, last.base(), whole);
        return hole == last.base() ? std::nullopt : std::optional<QPoint>(*hole);
    };
    for (int y = painted.top(); y <= painted.bottom(); ++y)
        if (const std::optional<QPoint> hole = firstHole(QPoint(painted.left(), y), QPoint(1, 0), painted.width()))
            QFAIL(qPrintable(QStringLiteral("row %1 shows through at %2, %3 of %4, %5 %6 x %7")
                                 .arg(y).arg(hole->x()).arg(hole->y()).arg(painted.x()).arg(painted.y())
                                 .arg(painted.width()).arg(painted.height())));
    for (int x = painted.left(); x <= painted.right(); ++x)
        if (const std::optional<QPoint> hole = firstHole(QPoint(x, painted.top()), QPoint(0, 1), painted.height()))
            QFAIL(qPrintable(QStringLiteral("column %1 shows through at %2, %3 of %4, %5 %6 x %7")
                                 .arg(x).arg(hole->x()).arg(hole->y()).arg(painted.x()).arg(painted.y())
                                 .arg(painted.width()).arg(painted.height())));

    // Each side's frame and the seam within it, pressed pixel by pixel from
    // the outermost inwards, a quarter of the way along the side from its
    // end (clear of the content's buttons).
    const int depth = qCeil(8 * ratio());
    const QPoint quarter(painted.left() + painted.width() * 3 / 4, painted.top() + painted.height() * 3 / 4);
    const QList<std::pair<QPoint, QPoint>> sides = {{QPoint(painted.left(), quarter.y()), QPoint(1, 0)},
                                                    {QPoint(painted.right(), quarter.y()), QPoint(-1, 0)},
                                                    {QPoint(quarter.x(), painted.top()), QPoint(0, 1)},
                                                    {QPoint(quarter.x(), painted.bottom()), QPoint(0, -1)}};
    QList<QPoint> pressed;
    // Pressed through the X server: each stretch's ends.
    QList<QPoint> clicked;
    for (const auto& [outermost, inwards] : sides) {
        QVERIFY(whole(outermost));
        for (QPoint pixel = outermost; pixel != outermost + inwards * depth; pixel += inwards)
            pressed.append(pixel);
        clicked << outermost << outermost + inwards * (depth - 1);
    }
    const auto allIn = [&pressed](const QRegion& shape) {
        return std::all_of(pressed.cbegin(), pressed.cend(), [&shape](const QPoint& pixel) { return shape.contains(pixel); });
    };
    // The window's shape follows the move, in the program and on the X
    // server, which gives a click outside it to the desktop.
    QTRY_VERIFY(allIn(window->inputMask()));
    if (onX11())
        QTRY_VERIFY(allIn(X11Desktop::inputShape(X11Desktop::windowOf(window))));
    // Every pixel's press as the window system reports it; the ends also
    // through the X server, which takes a process and a round trip to the
    // window manager and the program each.
    QList<std::pair<QPoint, Delivery>> presses;
    for (const QPoint& pixel : std::as_const(pressed))
        presses.append({pixel, Delivery::AsReported});
    if (onX11())
        for (const QPoint& pixel : std::as_const(clicked))
            presses.append({pixel, Delivery::ThroughTheXServer});
    for (const auto& [pixel, delivery] : std::as_const(presses)) {
        const Owner owner = pressAt(pixel, delivery);
        QVERIFY2(owner == Owner::Window,
                 qPrintable(QStringLiteral("%1, %2%3: %4")
                                .arg(pixel.x())
                                .arg(pixel.y())
                                .arg(delivery == Delivery::ThroughTheXServer ? " clicked" : "")
                                .arg(describe(owner))));
    }
}

void tst_DataWindowPixels::windowBesideTheCentredGadgetStaysWhole_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("tariffFace");
    QTest::newRow("meter") << int(BaseController::ENERGY_DATA_PAGE_ID) << MAIN_METER << false;
    QTest::newRow("meter's tariff face") << int(BaseController::ENERGY_DATA_PAGE_ID) << MAIN_METER << true;
    QTest::newRow("gateway") << int(BaseController::WEB_SERVERS_PAGE_ID) << GATEWAY << false;
}

// A data window opened beside the gadget in the middle of the screen, kept
// to the screen's edges where it reaches them, lies whole on the screen's
// device pixels and on the window's, whatever the ratio makes of the
// screen's device-independent size (CORVANE_TEST_SCREEN gives the screen's
// device pixels where they are not whole device-independent ones).
void tst_DataWindowPixels::windowBesideTheCentredGadgetStaysWhole()
{
    QFETCH(int, page);
    QFETCH(int, device);
    QFETCH(bool, tariffFace);
    m_journey = std::make_unique<CarouselJourney>();
    m_journey->start(0, CarouselJourney::Centred);
    m_journey->openPage(page);
    m_journey->clickIcon(device);
    NavigationWindow* window = m_journey->window();
    QVERIFY(window->carouselController()->isCarouselVisible());
    if (tariffFace) {
        auto* meter = static_cast<Corvane::Gadgets::EnergyDataContainer*>(window->carouselController()->currentControl());
        Corvane::Gadgets::SvgElement* tariff =
            meter->energyDataViewControl()->button(Corvane::Gadgets::EnergyDataViewControl::TARIFF_BUTTON_ID);
        QVERIFY(SceneInput::click(window, tariff));
        CarouselJourney::finishAnimations(meter->flipAnimator());
    }
    m_journey->settle();

    // The device pixels it draws, alone, wherever they lie.
    const QRectF bounds = view()->viewportTransform().mapRect(
        window->carouselController()->currentControl()->sceneBoundingRect());
    const QRect around = devicePixelsOf(bounds).adjusted(-8, -8, 8, 8);
    showAlone(true);
    const QImage alone = view()->drawDevicePixels(around);
    showAlone(false);
    QRect pixels;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (isDrawn(alone, QPoint(x, y)))
                pixels |= QRect(around.topLeft() + QPoint(x, y), QSize(1, 1));
    QVERIFY(!pixels.isEmpty());
    const QRect viewportPixels = devicePixelsOf(QRectF(view()->viewport()->rect()));
    const auto shown = [](const QRect& r) {
        return QStringLiteral("%1, %2 to %3, %4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    };
    QVERIFY2(viewportPixels.contains(pixels), qPrintable(shown(pixels) + QStringLiteral(" in the window's ")
                                                         + shown(viewportPixels)));
    const QScreen* screen = QGuiApplication::primaryScreen();
    QSize screenSize = (QSizeF(screen->geometry().size()) * ratio()).toSize();
    const QStringList given = qEnvironmentVariable("CORVANE_TEST_SCREEN").split(u'x');
    if (given.size() >= 2)
        screenSize = QSize(given.at(0).toInt(), given.at(1).toInt());
    const QPoint corner = (QPointF(view()->viewport()->mapToGlobal(QPoint(0, 0))) * ratio()).toPoint();
    QVERIFY2(QRect(QPoint(0, 0), screenSize).contains(pixels.translated(corner)),
             qPrintable(shown(pixels.translated(corner)) + QStringLiteral(" on a screen of %1 x %2")
                            .arg(screenSize.width()).arg(screenSize.height())));
    qInfo() << "ratio" << ratio() << "window's pixels" << pixels.translated(corner) << "screen" << screenSize;
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tst_DataWindowPixels test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datawindowpixels.moc"
