// The carousel's data windows beside the gadget, wherever the user put the
// gadget: centred or against each edge of a 1280 x 1024 screen and of a
// 1920 x 1080 one beside it. Clicks go to the real window as pointer events.
// With CORVANE_SHOTS_DIR set every checked scene is saved as a PNG.
#include "CarouselJourney.h"
#include "pages/energy/EnergyDevicesController.h"
#include "pages/energy/LoadManagementController.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgContentBackButton.h"
#include "controls/SvgContentButton.h"
#include "devices/LoadDevice.h"
#include "energy/LoadManagementDataControl.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::CommandControl;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::SvgElement;

namespace {

// Demo project devices.
const int MAIN_METER = 33;
const int WASHING_MACHINE = 39;
const int OVEN = 40;

using Place = CarouselJourney::Place;

// The ring's buttons in use, by id.
QMap<QString, SvgElement*> ringButtons(const CommandControl* ring)
{
    QMap<QString, SvgElement*> buttons;
    for (Corvane::Gadgets::SvgContentButton* segment : ring->oddSegments() + ring->evenSegments()) {
        const QString id = ring->getButtonId(segment);
        if (!id.isEmpty() && segment->isVisible())
            buttons.insert(id, segment);
    }
    return buttons;
}

} // namespace

class tst_DataWindowsJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ringButtonsStayClearOfDataWindows_data();
    void ringButtonsStayClearOfDataWindows();
    void nothingShowsBehindTheGadget_data();
    void nothingShowsBehindTheGadget();

private:
    void addPlaces();
    void start(int screenIndex, Place place) { m_journey->start(screenIndex, place); }
    NavigationController* navigation() const { return m_journey->navigation(); }
    NavigationWindow* window() const { return m_journey->window(); }
    Corvane::Gadgets::NavigationControl* carousel() const { return m_journey->carousel(); }
    Corvane::Gadgets::CarouselView* dataCarousel() const { return m_journey->dataCarousel(); }
    void settle() { m_journey->settle(); }
    void clickIcon(int id) { m_journey->clickIcon(id); }
    void openPage(int pageId) { m_journey->openPage(pageId); }
    // The carousel's data windows drawn now, in scene coordinates.
    QList<QRectF> shownDataWindows(const QMap<int, SvgControlObject*>& controls) const;
    QImage sceneImage() const;
    void shoot(const QString& name) const;

    std::unique_ptr<CarouselJourney> m_journey;
};

void tst_DataWindowsJourney::initTestCase()
{
    const QList<QScreen*> screens = CarouselJourney::screensInRow();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens.at(0)->size(), QSize(1280, 1024));
    QCOMPARE(screens.at(1)->size(), QSize(1920, 1080));
    SentrelFixture::useProgramTheme();
}

void tst_DataWindowsJourney::init()
{
    m_journey = std::make_unique<CarouselJourney>();
}

void tst_DataWindowsJourney::cleanup()
{
    m_journey.reset();
}

void tst_DataWindowsJourney::addPlaces()
{
    QTest::addColumn<int>("screenIndex");
    QTest::addColumn<int>("place");
    const QStringList screens = {QStringLiteral("1280x1024"), QStringLiteral("1920x1080")};
    const QList<QPair<QString, Place>> places = {{QStringLiteral("centred"), CarouselJourney::Centred},
                                                 {QStringLiteral("left edge"), CarouselJourney::LeftEdge},
                                                 {QStringLiteral("right edge"), CarouselJourney::RightEdge},
                                                 {QStringLiteral("top edge"), CarouselJourney::TopEdge},
                                                 {QStringLiteral("bottom edge"), CarouselJourney::BottomEdge}};
    for (int screen = 0; screen < screens.size(); ++screen)
        for (const auto& [name, place] : places)
            QTest::addRow("%s, %s", qPrintable(screens.at(screen)), qPrintable(name)) << screen << int(place);
}

QList<QRectF> tst_DataWindowsJourney::shownDataWindows(const QMap<int, SvgControlObject*>& controls) const
{
    QList<QRectF> shown;
    for (const SvgControlObject* control : controls)
        if (control->isVisible() && control->effectiveOpacity() > 0.0)
            shown.append(control->sceneBoundingRect());
    return shown;
}

QImage tst_DataWindowsJourney::sceneImage() const
{
    QGraphicsScene* scene = window()->graphicsScene();
    const QRectF area = scene->sceneRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(96, 104, 112));
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(), area.size()), area);
    return image;
}

void tst_DataWindowsJourney::shoot(const QString& name) const
{
    const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SHOTS_DIR"));
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = name + QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png");
    file.replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
    sceneImage().save(QDir(folder).filePath(file));
}

void tst_DataWindowsJourney::ringButtonsStayClearOfDataWindows_data()
{
    addPlaces();
}

// With the washing machine's data window shown by its INFO button, a click
// on the oven opens the oven's ring and brings its data window round: no
// button of the ring lies under a data window, and a click on each button's
// centre reaches the ring, never the data window's counter resets.
void tst_DataWindowsJourney::ringButtonsStayClearOfDataWindows()
{
    QFETCH(int, screenIndex);
    QFETCH(int, place);
    start(screenIndex, Place(place));
    auto* loads = m_journey->controller<LoadManagementController>();
    openPage(BaseController::LOAD_MANAGEMENT_PAGE_ID);
    clickIcon(WASHING_MACHINE);
    CommandControl* ring = carousel()->commandControl1();
    QVERIFY(ring);
    QVERIFY(SceneInput::click(window(), ringButtons(ring).value(LoadManagementController::INFO_BUTTON_ID)));
    settle();
    QVERIFY(window()->carouselController()->isCarouselVisible());

    const auto* oven = static_cast<const Corvane::Devices::LoadDevice*>(loads->getDeviceById(OVEN));
    const qint64 counter2 = oven->counter2Data().wattHours;
    QSignalSpy ringClicks(ring, &CommandControl::elementClick);
    const QStringList ids = {LoadManagementController::CONTROLLED_BUTTON_ID,
                             LoadManagementController::UNCONTROLLED_BUTTON_ID, LoadManagementController::ON_BUTTON_ID,
                             LoadManagementController::INFO_BUTTON_ID};
    for (const QString& id : ids) {
        if (!carousel()->commandControl1())
            clickIcon(OVEN);
        QCOMPARE(carousel()->commandControl1(), ring);
        QCOMPARE(loads->commandDevice(), OVEN);
        QCOMPARE(window()->carouselController()->currentControl(), loads->dataControls().value(OVEN));
        shoot(QStringLiteral("oven-ring-") + id);
        SvgElement* button = ringButtons(ring).value(id);
        QVERIFY2(button, qPrintable(id));
        const QRectF buttonArea = button->sceneBoundingRect();
        for (const QRectF& data : shownDataWindows(loads->dataControls()))
            QVERIFY2(!buttonArea.intersects(data),
                     qPrintable(QStringLiteral("%1 at (%2, %3) under a data window at (%4, %5)")
                                    .arg(id)
                                    .arg(buttonArea.x())
                                    .arg(buttonArea.y())
                                    .arg(data.x())
                                    .arg(data.y())));
        // A button that the load's state leaves enabled takes the click.
        const bool enabled = static_cast<Corvane::Gadgets::SvgButton*>(button)->state()
                             != Corvane::Gadgets::SvgButton::Disabled;
        const int clicks = int(ringClicks.size());
        SceneInput::click(window(), buttonArea.center());
        settle();
        QCOMPARE(ringClicks.size(), clicks + (enabled ? 1 : 0));
        if (enabled)
            QCOMPARE(ring->getButtonId(ringClicks.last().at(0).value<SvgElement*>()), id);
    }
    QCOMPARE(oven->counter2Data().wattHours, counter2);
}

void tst_DataWindowsJourney::nothingShowsBehindTheGadget_data()
{
    addPlaces();
}

// With the main meter's data window open, the other meters' windows that
// the carousel puts behind the gadget are not drawn at all: nothing of them
// sticks out around the gadget.
void tst_DataWindowsJourney::nothingShowsBehindTheGadget()
{
    QFETCH(int, screenIndex);
    QFETCH(int, place);
    start(screenIndex, Place(place));
    auto* energy = m_journey->controller<EnergyDevicesController>();
    openPage(BaseController::ENERGY_DATA_PAGE_ID);
    clickIcon(MAIN_METER);
    QCOMPARE(window()->carouselController()->currentControl(), energy->dataControl(MAIN_METER));
    shoot(QStringLiteral("main-meter"));

    // The gadget's disc, as the carousel knows it.
    const QPointF centre = carousel()->sceneBoundingRect().center();
    const qreal radius = dataCarousel()->gadgetRadius() * dataCarousel()->scale();
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    const QImage drawn = sceneImage();
    int behind = 0;
    for (auto it = energy->dataControls().cbegin(); it != energy->dataControls().cend(); ++it) {
        SvgControlObject* control = it.value();
        QPainterPath area;
        area.addPolygon(control->mapToScene(control->boundingRect()));
        if (it.key() == MAIN_METER || !area.intersects(disc))
            continue;
        ++behind;
        // Behind the gadget: the picture is the same without it.
        QVERIFY2(!control->isVisible(), qPrintable(QString::number(it.key())));
        control->setVisible(false);
        const bool same = sceneImage() == drawn;
        control->setVisible(true);
        QVERIFY2(same, qPrintable(QString::number(it.key())));
    }
    // The meters on the path's far side, at least.
    QVERIFY(behind >= 2);
}

// The two screens side by side unless the caller chose a window system.
int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TWO_SCREENS_CONFIG);
    QApplication application(argc, argv);
    tst_DataWindowsJourney test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datawindowsjourney.moc"
