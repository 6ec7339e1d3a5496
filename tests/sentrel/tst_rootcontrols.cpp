// A data window drawn over the gadget takes a press on every pixel it
// paints, and no other: its plate is copied onto whole device pixels, so
// that its painted edges lie up to half a pixel off its exact ones. The
// presses come as the window system sends them, at a device pixel's
// corner, through the view. CTest runs this at device pixel ratios 1,
// 1.25, 1.5, 1.6 and 2.
#include "windows/RootControls.h"

#include "windows/SceneView.h"

#include "SentrelFixture.h"
#include "TestSceneWindow.h"

#include "controls/SvgElement.h"
#include "theme/RendererContainer.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <QTest>

using namespace Corvane::Sentrel;
using Corvane::Gadgets::SvgElement;
using Corvane::Gadgets::Utilities::RendererContainer;

namespace {

const QColor PLATE_COLOUR(0, 0, 255);

// A 40 x 30 opaque blue plate.
QByteArray plateSvg()
{
    return QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'>"
                             "<rect id='plate' x='0' y='0' width='40' height='30' fill='#0000ff'/></svg>");
}

// The data window: records the gestures it is handed, like the disc, and
// paints nothing itself; its plate is an element child.
class PlateControl : public DiscControl
{
public:
    PlateControl(RendererContainer* renderer, QStringList* log)
        : DiscControl(QStringLiteral("data"), log)
        , m_plate(new SvgElement(renderer, QStringLiteral("plate"), this))
    {
        m_plate->setStretch(true);
        setBounds(m_plate->boundingRect());
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    SvgElement* m_plate;
};

} // namespace

class tst_RootControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pressesOnThePaintedEdgeAreTheDataWindows_data();
    void pressesOnThePaintedEdgeAreTheDataWindows();

private:
    QImage picture() const { return m_window->view()->viewport()->grab().toImage(); }
    // The device pixels of the viewport painted in the plate's colour.
    QRect paintedPlate() const;
    // A press and release on the device pixel of the viewport, sent to the
    // view as the window system sends them; the gestures handed out.
    QStringList pressAt(const QPoint& pixel);

    QSvgRenderer m_renderer;
    std::unique_ptr<RendererContainer> m_plateRenderer;
    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<DiscWindow> m_window;
    PlateControl* m_data = nullptr;
    QStringList m_log;
    QPoint m_cursor;
};

void tst_RootControls::initTestCase()
{
    QVERIFY(m_renderer.load(plateSvg()));
    m_plateRenderer = std::make_unique<RendererContainer>(&m_renderer, QStringLiteral("plate"));
}

// The disc (the gadget) spans 100 x 100 pixels of the scene at the top
// left; the plate lies inside it, its edges off whole device pixels by
// fractions that round either way: left and top a little past a pixel's
// edge, its width just under, its height just over half a pixel past a
// whole number.
void tst_RootControls::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    Settings::s_instance->setSupportTransparency(true);
    m_log.clear();
    m_window = std::make_unique<DiscWindow>(&m_log, &m_cursor);
    m_window->setMinScale(1.0);
    m_window->setMaxScale(1.0);
    m_window->setScale(0, true);
    m_window->moveTo(QPoint(0, 0));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qreal ratio = m_window->view()->viewport()->devicePixelRatio();
    const QRectF gadget = m_window->mainControl()->sceneBoundingRect();
    m_data = new PlateControl(m_plateRenderer.get(), &m_log);
    m_window->addRootControl(m_data);
    const QPointF onDevice = (gadget.center() - QPointF(20, 15)) * ratio;
    m_data->setPos((QPointF(std::floor(onDevice.x()) + 0.4, std::floor(onDevice.y()) + 0.3)) / ratio);
    m_data->setScale((std::floor(40 * ratio) + 0.45) / (40 * ratio));
    m_log.clear();
}

void tst_RootControls::cleanup()
{
    m_window.reset();
    m_fixture.reset();
}

QRect tst_RootControls::paintedPlate() const
{
    const QImage image = picture();
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == PLATE_COLOUR)
                painted |= QRect(x, y, 1, 1);
    return painted;
}

QStringList tst_RootControls::pressAt(const QPoint& pixel)
{
    m_log.clear();
    QWidget* viewport = m_window->view()->viewport();
    const QPointF local = QPointF(pixel) / viewport->devicePixelRatio();
    const QPointF global = viewport->mapToGlobal(local);
    m_cursor = global.toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    return m_log;
}

void tst_RootControls::pressesOnThePaintedEdgeAreTheDataWindows_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("left") << -1 << 0;
    QTest::newRow("right") << 1 << 0;
    QTest::newRow("top") << 0 << -1;
    QTest::newRow("bottom") << 0 << 1;
    QTest::newRow("top left") << -1 << -1;
    QTest::newRow("top right") << 1 << -1;
    QTest::newRow("bottom left") << -1 << 1;
    QTest::newRow("bottom right") << 1 << 1;
}

// The outermost painted pixel of each side and corner is the data
// window's alone; the next one outwards is the gadget's first, as
// everywhere the data window does not paint.
void tst_RootControls::pressesOnThePaintedEdgeAreTheDataWindows()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    const QRect plate = paintedPlate();
    QVERIFY(!plate.isEmpty());
    const QImage image = picture();
    const auto along = [](int direction, int low, int high) {
        return direction < 0 ? low : direction > 0 ? high : (low + high) / 2;
    };
    const QPoint edge(along(dx, plate.left(), plate.right()), along(dy, plate.top(), plate.bottom()));
    const QPoint outside = edge + QPoint(dx, dy);
    QCOMPARE(image.pixelColor(edge), PLATE_COLOUR);
    QVERIFY(image.pixelColor(outside) != PLATE_COLOUR);
    QCOMPARE(image.pixelColor(outside), QColor(Qt::red));

    const QStringList taken{QStringLiteral("data press"), QStringLiteral("data click")};
    const QStringList passed{QStringLiteral("main press"), QStringLiteral("data press"), QStringLiteral("main click"),
                             QStringLiteral("data click")};
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(pressAt(edge), taken);
        QCOMPARE(pressAt(outside), passed);
    }
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tst_RootControls test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rootcontrols.moc"
