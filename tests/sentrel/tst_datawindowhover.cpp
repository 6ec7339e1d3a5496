// The pointer on the edge of the main meter's data window, where the window
// lies over one of the gadget's buttons, hovers what a press there reaches:
// on the window's outermost painted pixel of a side or corner the gadget's
// button beneath stays unlit, a press is the window's and its release
// leaves the gadget unhovered; on the next pixel out the button lights. The
// real pointer is moved through the X server with xdotool, at device pixel
// ratios whose device pixels fall between device-independent ones (CTest
// runs this on X servers of its own, at 1.25, 1.5, 1.6, 1.75 and 2;
// offscreen it skips). With CORVANE_SHOTS_DIR set, the screen is left there
// as a picture with the pointer on the edge pixel and on the next one out.
#include "CarouselJourney.h"
#include "PressWitness.h"
#include "X11Desktop.h"

#include "windows/SceneView.h"

#include "controls/SvgButton.h"
#include "devices/ConfigPage.h"
#include "devices/GuiProperties.h"
#include "navigation/NavigationContainer.h"

#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>

#include <algorithm>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::NavigationContainer;
using Corvane::Gadgets::SvgButton;
using Corvane::Gadgets::SvgControl;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::Gestures::GestureRecognizer;

namespace {

const int MAIN_METER = 33;
const auto ENERGY_PAGE_TYPE = Corvane::Devices::ConfigPage::PageType(7000);

// The item and its descendants, depth first.
QList<QGraphicsItem*> tree(QGraphicsItem* item)
{
    QList<QGraphicsItem*> found{item};
    for (QGraphicsItem* child : item->childItems())
        found << tree(child);
    return found;
}

bool holds(const QGraphicsItem* root, const QGraphicsItem* item)
{
    return item && (item == root || root->isAncestorOf(item));
}

// An edge pixel of the data window and the gadget's button beneath it and
// beneath the next pixel out.
struct EdgeOverButton
{
    QPoint edge;
    QPoint out;
    SvgButton* button = nullptr;
};

} // namespace

class tst_DataWindowHover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void edgeHoverFollowsThePress_data();
    void edgeHoverFollowsThePress();

private:
    // The gadget where the user left it, at an edge of the screen, and the
    // main meter's data window enlarged as given; then the gadget moved
    // under the window, which stays where it is on the screen.
    void showDataWindow(CarouselJourney::Place place, qreal enlargement, const QPoint& move);
    SceneView* view() const { return static_cast<SceneView*>(m_journey->window()->view()); }
    QGraphicsItem* dataWindow() const { return m_journey->window()->carouselController()->currentControl(); }
    // The viewport's device pixels the data window draws, nothing else drawn.
    QImage drawnAlone();
    // The scene point where a press on the device pixel is taken.
    QPointF scenePointOf(const QPoint& pixel) const;
    // The middle one of the data window's outermost pixels towards the side
    // (dx, dy) that lie, with the next pixel out, over the same button of the
    // gadget.
    EdgeOverButton findEdge(const QImage& alone, int dx, int dy) const;
    // The real pointer moved to the device pixel of the viewport, or
    // clicked where it is, and what the X server sent for it taken in.
    bool movePointer(const QPoint& pixel);
    bool click();
    bool caughtUp();
    // The screen as a picture in CORVANE_SHOTS_DIR, when set.
    void leavePicture(const QString& name) const;
    // Where no window of the program takes the pointer.
    QPoint outsideEveryWindow() const;

    std::unique_ptr<CarouselJourney> m_journey;
};

void tst_DataWindowHover::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("moves the pointer through an X server");
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        QSKIP("needs xdotool");
    SentrelFixture::useProgramTheme();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
}

void tst_DataWindowHover::cleanup()
{
    m_journey.reset();
}

void tst_DataWindowHover::showDataWindow(CarouselJourney::Place place, qreal enlargement, const QPoint& move)
{
    m_journey = std::make_unique<CarouselJourney>();
    m_journey->start(0, place);
    Corvane::Devices::GuiProperties& properties = Settings::guiProperties();
    properties.setCarouselScale(ENERGY_PAGE_TYPE, enlargement * properties.carouselScale(ENERGY_PAGE_TYPE));
    m_journey->openPage(BaseController::ENERGY_DATA_PAGE_ID);
    m_journey->clickIcon(MAIN_METER);
    NavigationWindow* window = m_journey->window();
    window->moveTo(window->customPosition() + move);
    m_journey->settle();
    // Shown through a window manager, late on a busy machine.
    QVERIFY(QTest::qWaitForWindowExposed(window, X11Desktop::AnswerTimeoutMs));
    QVERIFY(window->carouselController()->isCarouselVisible());
    QVERIFY(dataWindow());
}

QImage tst_DataWindowHover::drawnAlone()
{
    QList<QPair<QGraphicsItem*, qreal>> hidden;
    for (QGraphicsItem* item : m_journey->window()->graphicsScene()->items()) {
        if (item == m_journey->dataCarousel() || holds(dataWindow(), item) || item->isAncestorOf(dataWindow()))
            continue;
        hidden.append({item, item->opacity()});
        item->setOpacity(0.0);
    }
    const QImage alone = view()->drawDevicePixels(view()->devicePixelsOf(QRectF(view()->viewport()->rect())));
    for (const auto& [item, opacity] : std::as_const(hidden))
        item->setOpacity(opacity);
    return alone;
}

QPointF tst_DataWindowHover::scenePointOf(const QPoint& pixel) const
{
    return view()->viewportTransform().inverted().map(QPointF(pixel) / view()->pixelRatio());
}

EdgeOverButton tst_DataWindowHover::findEdge(const QImage& alone, int dx, int dy) const
{
    const auto drawn = [&](const QPoint& pixel) {
        return alone.rect().contains(pixel) && view()->drawsPixel(alone.pixel(pixel));
    };
    const auto buttonsOf = [](QGraphicsItem* root) {
        QList<SvgButton*> buttons;
        for (QGraphicsItem* item : tree(root))
            if (auto* button = dynamic_cast<SvgButton*>(item); button && button->isVisible() && button->isEnabled()
                                                               && button->effectiveOpacity() > 0.0
                                                               && button->state() == SvgButton::Normal)
                buttons.append(button);
        return buttons;
    };
    const QList<SvgButton*> buttons = buttonsOf(m_journey->window()->navigationContainer());
    // A press on one of the window's own buttons does its work (the tariff
    // button turns the window over): the edge pixel is one of its frame's.
    const QList<SvgButton*> windowButtons = buttonsOf(dataWindow());
    const auto onWindowButton = [&](const QPoint& pixel) {
        return std::any_of(windowButtons.cbegin(), windowButtons.cend(),
                           [&](SvgButton* button) { return button->hitTest(scenePointOf(pixel)); });
    };
    QList<EdgeOverButton> found;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const QPoint edge(x, y);
            // Outermost that way: for a corner, nothing drawn beyond it along
            // either side either.
            const bool corner = dx != 0 && dy != 0;
            if (!drawn(edge) || drawn(edge + QPoint(dx, dy))
                || (corner && (drawn(edge + QPoint(dx, 0)) || drawn(edge + QPoint(0, dy)))) || onWindowButton(edge))
                continue;
            const QPoint out = edge + QPoint(dx, dy);
            for (SvgButton* button : std::as_const(buttons))
                if (button->hitTest(scenePointOf(edge)) && button->hitTest(scenePointOf(out)))
                    found.append({edge, out, button});
        }
    }
    return found.isEmpty() ? EdgeOverButton() : found.at(found.size() / 2);
}

bool tst_DataWindowHover::movePointer(const QPoint& pixel)
{
    // The window covers the screen from its top-left corner: its device
    // pixels are the screen's.
    const QPoint onScreen =
        pixel + (QPointF(m_journey->window()->geometry().topLeft()) * view()->pixelRatio()).toPoint();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                  QString::number(onScreen.x()), QString::number(onScreen.y())});
    return caughtUp();
}

bool tst_DataWindowHover::click()
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
    return caughtUp();
}

bool tst_DataWindowHover::caughtUp()
{
    const bool caughtUp = X11Desktop::programCaughtUp(m_journey->window());
    m_journey->settle();
    return caughtUp;
}

void tst_DataWindowHover::leavePicture(const QString& name) const
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    // What the program drew reaches the screen.
    QTest::qWait(500);
    const QString row = QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/%2-%3-%4.png").arg(folder, QString::number(view()->pixelRatio(), 'g', 3), row, name));
}

QPoint tst_DataWindowHover::outsideEveryWindow() const
{
    const QRect pixels = view()->devicePixelsOf(QRectF(view()->viewport()->rect()));
    const QRegion shape = m_journey->window()->inputMask();
    for (const QPoint& corner : {pixels.topLeft(), pixels.topRight(), pixels.bottomLeft(), pixels.bottomRight()})
        if (!shape.contains(corner))
            return corner;
    return QPoint(-1, -1);
}

void tst_DataWindowHover::edgeHoverFollowsThePress_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<qreal>("enlargement");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // The gadget at the right edge of the screen, the window enlarged so
    // that it keeps to the left edge, the gadget moved under its last
    // column: the "<" button beneath. The enlargements put the window's
    // edge at different places within a device pixel.
    for (const qreal enlargement : {1.345, 1.35, 1.355, 1.36})
        QTest::addRow("last column, enlarged %g", enlargement)
            << int(CarouselJourney::RightEdge) << enlargement << QPoint(-62, 0) << 1 << 0;
    // The gadget at the bottom edge, the window over most of it: its last
    // row lies over the ring's segments below the centre.
    for (const qreal enlargement : {1.345, 1.35, 1.355, 1.36})
        QTest::addRow("last row, enlarged %g", enlargement)
            << int(CarouselJourney::BottomEdge) << enlargement << QPoint(0, 0) << 0 << 1;
    // As for the last column, the gadget lower: the ring's segments lie
    // beneath the window's bottom right corner.
    for (const qreal enlargement : {1.35, 1.355})
        QTest::addRow("bottom right corner, enlarged %g", enlargement)
            << int(CarouselJourney::RightEdge) << enlargement << QPoint(-120, 120) << 1 << 1;
}

void tst_DataWindowHover::edgeHoverFollowsThePress()
{
    QFETCH(int, place);
    QFETCH(qreal, enlargement);
    QFETCH(QPoint, move);
    QFETCH(int, dx);
    QFETCH(int, dy);
    showDataWindow(CarouselJourney::Place(place), enlargement, move);
    if (QTest::currentTestFailed())
        return;
    NavigationWindow* window = m_journey->window();
    const EdgeOverButton spot = findEdge(drawnAlone(), dx, dy);
    QVERIFY2(spot.button, "no edge pixel of that side lies over a button of the gadget");
    // The window's shape holds the edge pixel and the gadget's next one.
    QTRY_VERIFY(window->inputMask().contains(spot.edge) && window->inputMask().contains(spot.out));
    const QPoint away = outsideEveryWindow();
    QVERIFY(away.x() >= 0);
    const QString where = QStringLiteral("edge %1, %2 over %3")
                              .arg(spot.edge.x())
                              .arg(spot.edge.y())
                              .arg(spot.button->elementId());

    for (int round = 0; round < 2; ++round) {
        // From outside onto the edge: the gadget is not hovered.
        QVERIFY(movePointer(away));
        QSignalSpy gadgetHovers(window->navigationContainer(), &NavigationContainer::hoverEntered);
        QVERIFY(movePointer(spot.edge));
        leavePicture(QStringLiteral("edge"));
        QVERIFY2(spot.button->state() == SvgButton::Normal, qPrintable(where + QStringLiteral(": lit from outside")));

        // A press there, and its release, are the window's: the gadget's
        // button stays unlit and the gadget unhovered, its corner buttons
        // hidden.
        QSignalSpy released(&window->gestureRecognizer(), &GestureRecognizer::release);
        QSignalSpy gadgetPresses(window->navigationContainer(), &SvgControlObject::elementPress);
        QSignalSpy ringPresses(m_journey->carousel(), &SvgControlObject::elementPress);
        const int selected = m_journey->carousel()->selectedIconIndex();
        PressWitness windowWitness(dataWindow());
        PressWitness gadgetWitness(window->navigationContainer());
        QVERIFY(click());
        QCOMPARE(released.size(), 1);
        const auto* consumer = static_cast<const SvgControl*>(released.first().at(0).value<void*>());
        QVERIFY2(holds(dataWindow(), consumer) || (!consumer && windowWitness.presses == 1),
                 qPrintable(where + QStringLiteral(": press not the window's")));
        QVERIFY(gadgetPresses.isEmpty());
        QVERIFY2(ringPresses.isEmpty(), qPrintable(where));
        QCOMPARE(m_journey->carousel()->selectedIconIndex(), selected);
        QCOMPARE(gadgetWitness.presses, 0);
        QVERIFY2(spot.button->state() == SvgButton::Normal, qPrintable(where + QStringLiteral(": in state %1 after the press").arg(spot.button->state())));
        QVERIFY2(!gadgetHovers.contains(QVariantList{true}),
                 qPrintable(where + QStringLiteral(": the gadget hovered by the release")));
        QVERIFY(window->carouselController()->isCarouselVisible());

        // Out onto the gadget, back onto the edge.
        QVERIFY(movePointer(spot.out));
        leavePicture(QStringLiteral("out"));
        QVERIFY2(spot.button->state() == SvgButton::Hover, qPrintable(where + QStringLiteral(": next pixel unlit")));
        QVERIFY(movePointer(spot.edge));
        QVERIFY2(spot.button->state() == SvgButton::Normal, qPrintable(where + QStringLiteral(": lit from the gadget")));
    }
    qInfo() << "ratio" << view()->pixelRatio() << where;
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tst_DataWindowHover test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datawindowhover.moc"
