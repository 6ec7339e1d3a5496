// The carousel turning by its next button: the segments and the travelling
// icons are drawn from pictures kept between turns, so once every icon has
// passed every segment a turn renders no picture, whatever the scale or the
// device pixel ratio.

#include "theme/PictureSize.h"
#include "controls/SvgButton.h"
#include "gestures/EventConsumer.h"
#include "models/NavigationIcon.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"
#include "theme/ThemeProvider.h"

#include "SceneTestHelpers.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Corvane::Gadgets;
using Models::NavigationIcon;
using SceneTestHelpers::mouseEvent;
using SceneTestHelpers::useTheme;

namespace {

const int ICON_COUNT = 12;
// The icons and the gap.
const int TURNS_PER_REVOLUTION = ICON_COUNT + 1;
// Each turn is painted at ten evenly spaced animation values, from 0.1 to 1.0.
const int TURN_STEPS = 10;

// Cycles through the four renderer names, so icon i uses files[i % 4]. The labels run from Device
// 0 to Device 11 and the numbers from 1 to 12.
QList<NavigationIcon> icons()
{
    const QStringList files = {ThemeProvider::LIGHTS, ThemeProvider::SHUTTER, ThemeProvider::SCENARIO,
                               ThemeProvider::THERMOREGULATOR};
    QList<NavigationIcon> list;
    for (int i = 0; i < ICON_COUNT; ++i)
        list << NavigationIcon(files.at(i % files.size()), QStringLiteral("Device %1").arg(i), i + 1);
    return list;
}

struct TurningCarousel
{
    TurningCarousel(qreal scale, qreal devicePixelRatio)
        : control(new NavigationControl(ThemeProvider::getRendererFor(ThemeProvider::NAVIGATION)))
    {
        scene.addItem(control);
        control->setCustomScale(scale);
        control->setIcons(icons(), true);
        // The scene rectangle is fixed to the items' bounds after scaling and loading the icons,
        // so every paint covers the same area.
        scene.setSceneRect(scene.itemsBoundingRect());
        const QSize size = scene.sceneRect().toAlignedRect().size();
        // The image is the logical size times the ratio in device pixels, for example 450 x 300
        // for 300 x 200 at 1.5. Setting the ratio on the image lets the scene be rendered in
        // logical coordinates.
        image = QImage(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        paint();
    }

    void paint()
    {
        // Cleared each time so that every step is drawn afresh rather than over the previous
        // frame.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        scene.render(&painter, QRectF(QPointF(0, 0), image.deviceIndependentSize()), scene.sceneRect());
    }

    // A click on the next button, then the turn painted step by step as its
    // time line runs.
    void turn()
    {
        const QPointF at = control->nextButton()->sceneBoundingRect().center();
        Gestures::EventConsumer consumer;
        control->handleMousePress(mouseEvent(QEvent::GraphicsSceneMousePress, at).get(), consumer);
        control->handleMouseClick(mouseEvent(QEvent::GraphicsSceneMouseRelease, at).get());
        // Stopping the time line hands the animation over to the loop below, so the steps run at
        // fixed values without waiting on timers.
        control->iconsAnimation()->timeLine()->stop();
        for (int step = 1; step <= TURN_STEPS; ++step) {
            control->iconsAnimation()->onValueChanged(qreal(step) / TURN_STEPS);
            paint();
        }
    }

    QGraphicsScene scene;
    NavigationControl* control;
    QImage image;
};

} // namespace

class tst_NavigationTurning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTheme(QStringLiteral(":/CorvaneTheme")); }
    void cleanupTestCase() { ThemeProvider::clear(); }

    void turnsAfterARevolutionRenderNothing_data();
    void turnsAfterARevolutionRenderNothing();
};

void tst_NavigationTurning::turnsAfterARevolutionRenderNothing_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::newRow("scale 1") << 1.0 << 1.0;
    QTest::newRow("scale 1.5") << 1.5 << 1.0;
    QTest::newRow("scale 2") << 2.0 << 1.0;
    QTest::newRow("pixel ratio 1.5") << 1.0 << 1.5;
    QTest::newRow("pixel ratio 2") << 1.0 << 2.0;
    QTest::newRow("scale 2 at pixel ratio 2") << 2.0 << 2.0;
}

void tst_NavigationTurning::turnsAfterARevolutionRenderNothing()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, devicePixelRatio);
    TurningCarousel carousel(scale, devicePixelRatio);
    // The first revolution may render pictures and keep them. After it the control must be idle
    // and back on the same first icon.
    const int first = carousel.control->firstIconIndex();
    for (int turn = 0; turn < TURNS_PER_REVOLUTION; ++turn)
        carousel.turn();
    QVERIFY(!carousel.control->isAnimating());
    QCOMPARE(carousel.control->firstIconIndex(), first);

    // Counting starts only here, so the second revolution, which draws only from kept pictures,
    // must render none at every scale and ratio.
    Utilities::PictureSize::resetRenderedPictures();
    for (int turn = 0; turn < TURNS_PER_REVOLUTION; ++turn)
        carousel.turn();
    QCOMPARE(Utilities::PictureSize::renderedPictures(), qint64(0));
    QCOMPARE(carousel.control->firstIconIndex(), first);
}

QTEST_MAIN(tst_NavigationTurning)
#include "tst_navigationturning.moc"
