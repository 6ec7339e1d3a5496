// The carousel's data windows lie partly over the gadget on small screens,
// and on larger ones once the user has enlarged them: with the gadget
// centred on a 1024 x 768 screen, on an 800 x 600 one and, the windows
// enlarged, on a 1280 x 1024 one, every face button and the title bar of the
// energy, load and webserver windows is clicked, double-clicked and held
// where it lies over the gadget, by pointer events on the real window. What
// is drawn on top takes the gesture: the button does its own work and the
// carousel does not move. A tariff's value takes typing after a click.
#include "CarouselJourney.h"
#include "pages/energy/EnergyDevicesController.h"
#include "pages/energy/LoadManagementController.h"
#include "pages/energy/WebServersController.h"

#include "commandcontrol/CommandControl.h"
#include "controls/SvgButton.h"
#include "controls/SvgContentButton.h"
#include "devices/ConfigPage.h"
#include "devices/GuiProperties.h"
#include "energy/AbstractTableModel.h"
#include "energy/EnergyDataContainer.h"
#include "energy/EnergyDataTariffControl.h"
#include "energy/EnergyDataViewControl.h"
#include "energy/GraphicsTable.h"
#include "energy/GraphicsTableCell.h"
#include "frame/SvgWindowFrame.h"
#include "text/LineTextEditor.h"
#include "text/TextLabel.h"
#include "navigation/NavigationContainer.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QSignalSpy>

using namespace Corvane::Sentrel;
using namespace Corvane::Sentrel::Controllers;
using Corvane::Gadgets::SvgButton;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::SvgElement;
using Corvane::Gadgets::SvgWindowFrame;

namespace {

// Demo project devices.
const int MAIN_METER = 33;
const int OVEN = 40;
const int GATEWAY = 1;

enum Gesture { Click, DoubleClick, PressAndHold };

// What the user sees of the carousel: the page, the icon picked, the ring
// open, the data window shown and where the device's icon stands.
struct CarouselState
{
    int page;
    int selectedIcon;
    const void* ring;
    const void* dataWindow;
    int segment;
    bool operator==(const CarouselState&) const = default;
};

QString describe(const CarouselState& state)
{
    return QStringLiteral("page %1, icon %2, ring %3, window %4, segment %5")
        .arg(state.page)
        .arg(state.selectedIcon)
        .arg(state.ring ? QStringLiteral("open") : QStringLiteral("closed"))
        .arg(quintptr(state.dataWindow), 0, 16)
        .arg(state.segment);
}

// The item and its descendants, depth first.
QList<QGraphicsItem*> tree(QGraphicsItem* item)
{
    QList<QGraphicsItem*> found{item};
    for (QGraphicsItem* child : item->childItems())
        found << tree(child);
    return found;
}

} // namespace

class tst_DataWindowClicks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void gesturesOverTheGadgetStayWithTheDataWindow_data();
    void gesturesOverTheGadgetStayWithTheDataWindow();
    void tariffValueTakesTypingAfterASingleClick();

private:
    // Starts centred on the screen and shows the device's data window on
    // the carousel, its size as the user left it (the default size times
    // the enlargement).
    void showDataWindow(int screenIndex, int pageId, int deviceId, qreal enlargement);
    SvgControlObject* dataWindow() const { return m_journey->window()->carouselController()->currentControl(); }
    // The data window's buttons that take a click now and its title bars,
    // each by a name that stays the same from start to start.
    QMap<QString, SvgElement*> targets() const;
    bool isCloseButton(const SvgElement* element) const;
    // Whether the point lies on something the gadget draws.
    bool overTheGadget(const QPointF& scenePos) const;
    CarouselState carouselState(int deviceId) const;
    // The gesture on the target at the point; a hold is waited for when a
    // control took the press (an untaken press starts no hold).
    void perform(Gesture gesture, SvgElement* target, const QPointF& scenePos);

    std::unique_ptr<CarouselJourney> m_journey;
};

void tst_DataWindowClicks::initTestCase()
{
    const QList<QScreen*> screens = CarouselJourney::screensInRow();
    QCOMPARE(screens.size(), 3);
    QCOMPARE(screens.at(0)->size(), QSize(1024, 768));
    QCOMPARE(screens.at(1)->size(), QSize(800, 600));
    QCOMPARE(screens.at(2)->size(), QSize(1280, 1024));
    SentrelFixture::useProgramTheme();
}

void tst_DataWindowClicks::cleanup()
{
    m_journey.reset();
}

void tst_DataWindowClicks::showDataWindow(int screenIndex, int pageId, int deviceId, qreal enlargement)
{
    m_journey.reset();
    m_journey = std::make_unique<CarouselJourney>();
    m_journey->start(screenIndex, CarouselJourney::Centred);
    for (const int type : {7000, 18000, 22000}) {
        const auto pageType = Corvane::Devices::ConfigPage::PageType(type);
        Settings::guiProperties().setCarouselScale(pageType,
                                                   enlargement * Settings::guiProperties().carouselScale(pageType));
    }
    m_journey->openPage(pageId);
    m_journey->clickIcon(deviceId);
    if (pageId == BaseController::LOAD_MANAGEMENT_PAGE_ID) {
        // A load's data window comes with the INFO button of its ring.
        Corvane::Gadgets::CommandControl* ring = m_journey->carousel()->commandControl1();
        QVERIFY(ring);
        for (Corvane::Gadgets::SvgContentButton* segment : ring->oddSegments() + ring->evenSegments())
            if (segment->isVisible() && ring->getButtonId(segment) == LoadManagementController::INFO_BUTTON_ID)
                SceneInput::click(m_journey->window(), segment);
        m_journey->settle();
    }
    QVERIFY(m_journey->window()->carouselController()->isCarouselVisible());
    QVERIFY(dataWindow());
}

QMap<QString, SvgElement*> tst_DataWindowClicks::targets() const
{
    QMap<QString, SvgElement*> found;
    int frames = 0;
    for (QGraphicsItem* item : tree(dataWindow())) {
        auto* frame = dynamic_cast<SvgWindowFrame*>(item);
        if (frame && frame->isVisible() && frame->titleBar() && frame->titleBar()->isVisible())
            found.insert(QStringLiteral("title bar %1").arg(++frames), frame->titleBar());
        auto* button = dynamic_cast<SvgButton*>(item);
        if (button && button->isVisible() && button->effectiveOpacity() > 0.0
            && button->state() != SvgButton::Disabled)
            found.insert(button->elementId(), button);
    }
    return found;
}

bool tst_DataWindowClicks::isCloseButton(const SvgElement* element) const
{
    for (QGraphicsItem* item : tree(dataWindow()))
        if (auto* frame = dynamic_cast<SvgWindowFrame*>(item); frame && frame->closeButton() == element)
            return true;
    return false;
}

bool tst_DataWindowClicks::overTheGadget(const QPointF& scenePos) const
{
    const SvgControlObject* gadget = m_journey->window()->navigationContainer();
    for (const QGraphicsItem* item : m_journey->window()->graphicsScene()->items(scenePos))
        if (item->isVisible() && item->effectiveOpacity() > 0.0 && !(item->flags() & QGraphicsItem::ItemHasNoContents)
            && gadget->isAncestorOf(item))
            return true;
    return false;
}

CarouselState tst_DataWindowClicks::carouselState(int deviceId) const
{
    const auto* carousel = m_journey->carousel();
    return {carousel->currentPageId(), carousel->selectedIconIndex(), carousel->commandControl1(), dataWindow(),
            CarouselLookup::segmentOf(carousel, deviceId)};
}

void tst_DataWindowClicks::perform(Gesture gesture, SvgElement* target, const QPointF& scenePos)
{
    NavigationWindow* window = m_journey->window();
    QWidget* viewport = window->view()->viewport();
    const QPoint at = SceneInput::viewportPoint(window, scenePos);
    switch (gesture) {
    case Click:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        break;
    case DoubleClick:
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        break;
    case PressAndHold: {
        QSignalSpy held(&window->gestureRecognizer(), &Corvane::Gadgets::Gestures::GestureRecognizer::pressAndHold);
        QSignalSpy ownPresses(target->parentControl(), &SvgControlObject::elementPress);
        QSignalSpy carouselPresses(m_journey->carousel(), &SvgControlObject::elementPress);
        QSignalSpy gadgetPresses(window->navigationContainer(), &SvgControlObject::elementPress);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        if (!ownPresses.isEmpty() || !carouselPresses.isEmpty() || !gadgetPresses.isEmpty())
            QVERIFY(held.wait(5000));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        break;
    }
    }
    m_journey->settle();
}

void tst_DataWindowClicks::gesturesOverTheGadgetStayWithTheDataWindow_data()
{
    QTest::addColumn<int>("screenIndex");
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<int>("gesture");
    QTest::addColumn<qreal>("enlargement");
    QTest::addColumn<bool>("mustOverlap");
    const QStringList screens = {QStringLiteral("1024x768"), QStringLiteral("800x600"),
                                 QStringLiteral("1280x1024, enlarged")};
    const QList<std::tuple<const char*, int, int>> windows = {
        {"energy", BaseController::ENERGY_DATA_PAGE_ID, MAIN_METER},
        {"load", BaseController::LOAD_MANAGEMENT_PAGE_ID, OVEN},
        {"webserver", BaseController::WEB_SERVERS_PAGE_ID, GATEWAY}};
    const QList<QPair<const char*, Gesture>> gestures = {
        {"click", Click}, {"double click", DoubleClick}, {"press and hold", PressAndHold}};
    for (int screen = 0; screen < screens.size(); ++screen)
        for (const auto& [name, page, device] : windows)
            for (const auto& [gestureName, gesture] : gestures)
                QTest::addRow("%s, %s, %s", qPrintable(screens.at(screen)), name, gestureName)
                    << screen << page << device << int(gesture) << (screen == 2 ? 1.6 : 1.0)
                    << (screen != 1 && page == BaseController::ENERGY_DATA_PAGE_ID);
}

// Each target gets the gesture on a fresh start, so that what an earlier
// button did (a flip, another view) changes nothing of the next one.
void tst_DataWindowClicks::gesturesOverTheGadgetStayWithTheDataWindow()
{
    QFETCH(int, screenIndex);
    QFETCH(int, pageId);
    QFETCH(int, deviceId);
    QFETCH(int, gesture);
    QFETCH(qreal, enlargement);
    QFETCH(bool, mustOverlap);
    showDataWindow(screenIndex, pageId, deviceId, enlargement);
    const QStringList names = targets().keys();
    QVERIFY(!names.isEmpty());
    int overlapping = 0;
    for (const QString& name : names) {
        showDataWindow(screenIndex, pageId, deviceId, enlargement);
        SvgElement* target = targets().value(name);
        QVERIFY2(target, qPrintable(name));
        const QPointF point = SceneInput::hitPoint(target);
        // Closed by the first click, the window leaves the rest of a double
        // click or a hold to the gadget.
        if (!overTheGadget(point) || (isCloseButton(target) && Gesture(gesture) != Click))
            continue;
        ++overlapping;
        // The close button's work is to hide the window; the rest stays.
        const bool closes = isCloseButton(target);
        CarouselState before = carouselState(deviceId);
        if (closes)
            before.dataWindow = nullptr;
        QSignalSpy carouselClicks(m_journey->carousel(), &SvgControlObject::elementClick);
        QSignalSpy carouselPresses(m_journey->carousel(), &SvgControlObject::elementPress);
        QSignalSpy gadgetClicks(m_journey->window()->navigationContainer(), &SvgControlObject::elementClick);
        QSignalSpy gadgetPresses(m_journey->window()->navigationContainer(), &SvgControlObject::elementPress);
        QSignalSpy own(target->parentControl(), &SvgControlObject::elementPress);
        QSignalSpy ownClicks(target->parentControl(), &SvgControlObject::elementClick);
        perform(Gesture(gesture), target, point);

        QVERIFY2(carouselPresses.isEmpty() && carouselClicks.isEmpty(), qPrintable(name));
        QVERIFY2(gadgetPresses.isEmpty() && gadgetClicks.isEmpty(), qPrintable(name));
        CarouselState after = carouselState(deviceId);
        // Closing the data window lets the page pick its icon anew.
        if (closes)
            after.selectedIcon = before.selectedIcon;
        QVERIFY2(after == before, qPrintable(name + QStringLiteral(": ") + describe(before)
                                             + QStringLiteral(" became ") + describe(after)));
        // The button itself was pressed; a click on it did its work once.
        if (target->acceptsMouse()) {
            QVERIFY2(!own.isEmpty() && own.first().at(0).value<SvgElement*>() == target, qPrintable(name));
            if (Gesture(gesture) == Click && dynamic_cast<SvgButton*>(target))
                QVERIFY2(ownClicks.size() == 1 && ownClicks.first().at(0).value<SvgElement*>() == target,
                         qPrintable(name));
        }
    }
    qInfo() << "over the gadget:" << overlapping << "of" << names;
    if (mustOverlap)
        QVERIFY(overlapping > 0);
}

// The three screens side by side unless the caller chose a window system.
// A single click into a tariff's value, as into any form's field, takes the
// keys typed next: they replace the value shown, and Return stores it. The
// tariff face is turned up with its button, and the value clicked, by the
// user's presses and releases on the view; twice on the same cell.
void tst_DataWindowClicks::tariffValueTakesTypingAfterASingleClick()
{
    showDataWindow(0, BaseController::ENERGY_DATA_PAGE_ID, MAIN_METER, 1.0);
    auto* container = dynamic_cast<Corvane::Gadgets::EnergyDataContainer*>(dataWindow());
    QVERIFY(container);
    SvgButton* tariffButton = nullptr;
    for (QGraphicsItem* item : tree(container))
        if (auto* button = dynamic_cast<SvgButton*>(item);
            button && button->isVisible() && button->baseId() == Corvane::Gadgets::EnergyDataViewControl::TARIFF_BUTTON_ID)
            tariffButton = button;
    QVERIFY(tariffButton);
    QVERIFY(SceneInput::click(m_journey->window(), tariffButton));
    // The window turns over to its tariff face.
    QTRY_VERIFY([&] {
        CarouselJourney::finishAnimations(container);
        return container->energyDataTariffFrame()->isVisible();
    }());
    m_journey->settle();

    Corvane::Gadgets::TextLabel* value = container->energyDataTariffControl()->table()->cell(0, 3)->label();
    QVERIFY(value->isVisible());
    for (const QString& typed : {QStringLiteral("0.3"), QStringLiteral("0.125")}) {
        SceneInput::click(m_journey->window(), value->sceneBoundingRect().center());
        QVERIFY(value->isInEditState());
        QTest::keyClicks(value->editor(), typed);
        QTest::keyClick(value->editor(), Qt::Key_Return);
        QVERIFY(!value->isInEditState());
        QCOMPARE(QLocale().toDouble(value->text()), typed.toDouble());
    }
}

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" THREE_SCREENS_CONFIG);
    QApplication application(argc, argv);
    tst_DataWindowClicks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datawindowclicks.moc"
