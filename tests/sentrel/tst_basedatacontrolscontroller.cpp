/*
 * Qt Test cases for BaseDataControlsController and its DataWindowPlacement helper, run against
 * TestDataController, a small subclass whose devices are the configuration's
 * ActuatorDeviceProperties entries, with one LIGHTS icon each. init gives every test a new
 * SentrelFixture, an empty Configuration and a controller with no parent window. addLights fills
 * the configuration and reloads the controller, so device ids and icon order both come from it.
 * The controller keeps two maps from device id to SvgControlObject: dataControls for the carousel
 * and favoriteDataControls for favourite windows. The tests check lookups, ownership and deletion
 * across both maps. The carousel tests build their own MainWindow and make PAGE_ID the
 * navigation's current page before they call showCarousel.
 */
#include "windows/CarouselController.h"
#include "pages/energy/BaseDataControlsController.h"
#include "pages/energy/DataWindowPlacement.h"

#include "windows/FavoriteWindow.h"
#include "app/MainWindow.h"
#include "SentrelFixture.h"
#include "TestSceneWindow.h"

#include "devices/ActuatorDevice.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/GuiProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "navigation/NavigationControl.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Corvane::Sentrel;
using Controllers::BaseDataControlsController;
using Controllers::DataWindowPlacement;
using Corvane::Gadgets::SvgControlObject;
using Corvane::Gadgets::Models::NavigationIcon;

// Registering Spot as a metatype lets it be a QTest column in placement_data and be read back with
// QFETCH in placement.
Q_DECLARE_METATYPE(DataWindowPlacement::Spot)

namespace {

// The carousel tests make the controller's page current by setting this id on the navigation
// control, and use -10 or 0 to stand for any other page.
const int PAGE_ID = -70;

// A data page whose devices are plain lights, one icon each.
class TestDataController : public BaseDataControlsController
{
public:
    using BaseDataControlsController::BaseDataControlsController;

    int controlledPageId() const override { return PAGE_ID; }
    // getFavoriteSettings must report this value as pageType, and carouselScale is read from
    // GuiProperties under this same page type.
    Corvane::Devices::ConfigPage::PageType controlledPageType() const override
    {
        return Corvane::Devices::ConfigPage::PageType(22000);
    }
    Corvane::PravikDriver::Address::DeviceType defaultDeviceType() const override
    {
        return Corvane::PravikDriver::Address::Unknown;
    }
    void updateUIforDevice(Corvane::Devices::BaseDevice*) override {}

    // Devices and icons are cleared first, so a reload replaces the old entries and does not
    // duplicate them. Properties of any other type are skipped. Icon i is appended in the same
    // pass as device i, so both lists follow configuration->devices() in step. With addLights(2),
    // the two lights give two devices and two icons, and the method returns 2.
    int loadDevices(const Corvane::Devices::Configuration* configuration) override
    {
        clearDevices();
        deviceIcons().clear();
        for (const Corvane::Devices::BaseDeviceProperties* properties : configuration->devices()) {
            const auto* light = dynamic_cast<const Corvane::Devices::ActuatorDeviceProperties*>(properties);
            if (!light)
                continue;
            m_devices.append(new Corvane::Devices::ActuatorDevice(*light, 1));
            deviceIcons().append(NavigationIcon(Corvane::Gadgets::ThemeProvider::LIGHTS, properties->description(),
                                          properties->id()));
        }
        return int(m_devices.size());
    }
};

// Every control logs its gestures into log under name. Tests insert the control into a controller
// map and expect the controller to delete it (see clearingDeletesBothMaps).
SvgControlObject* newControl(QStringList* log, const QString& name = QStringLiteral("data"))
{
    return new DiscControl(name, log);
}

} // namespace

class tst_BaseDataControlsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void roundingIsPerComponent();
    void pointOnNoScreenTakesPrimaryScreen();

    void lookUps();
    void hiddenFavoriteControlStaysUntilClosed();
    void clearingDeletesBothMaps();
    void favoriteControlDeletedWithItsWindowLeavesTheMap();
    void favoriteSettings();
    void favoriteSettingsRestoreDataControlScale_data();
    void favoriteSettingsRestoreDataControlScale();
    void dataWindowGoesBesideFavorite();

    void carouselFollowsDeviceOrder();
    void reorderingRebuildsShownCarousel();
    void reorderingOnAnotherPageIsNotTaken();
    void carouselIndexSelectsIcon();
    void leavingPageHidesCarousel();
    void carouselScaleIsThePagesOwn();

private:
    // Adds one gateway device, then count lights under it with addresses (1, i+1, empty, empty)
    // and names L0, L1 and so on, and reloads the controller once. The ids come back in the order
    // they were added, which is the icon order the carousel tests rely on.
    QList<int> addLights(int count);
    // A favourite window of the device as the user settings restore it.
    FavoriteWindow* openFavorite(int id) { return m_controller->addFavorite(id, 0, QPoint(200, 200), false, false, 80); }

    std::unique_ptr<SentrelFixture> m_fixture;
    std::unique_ptr<Corvane::Devices::Configuration> m_project;
    std::unique_ptr<TestDataController> m_controller;
    // Filled by the DiscControl objects that newControl makes, and cleared in cleanup so each
    // test's log starts empty.
    QStringList m_log;
};

void tst_BaseDataControlsController::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_BaseDataControlsController::init()
{
    m_fixture = std::make_unique<SentrelFixture>();
    m_project.reset(Corvane::Devices::Configuration::empty());
    // There is no parent window here. Tests that need the carousel replace this controller with
    // one built on a local MainWindow, and reset it before that window leaves scope.
    m_controller = std::make_unique<TestDataController>(nullptr);
}

// Teardown runs in reverse order of init: first the controller and the controls it holds, then the
// configuration its devices were loaded from, and last the fixture.
void tst_BaseDataControlsController::cleanup()
{
    m_controller.reset();
    m_project.reset();
    m_fixture.reset();
    m_log.clear();
}

QList<int> tst_BaseDataControlsController::addLights(int count)
{
    // The gateway is added first, because each light is attached to its id.
    const int gateway = m_project->addDevice(new Corvane::Devices::WebServerDeviceProperties(0));
    QList<int> ids;
    for (int i = 0; i < count; ++i) {
        // The last two address parts are left empty, and only the third part differs from light to
        // light.
        const int none = Corvane::Devices::DeviceAddress::EMPTY_INT_VALUE;
        Corvane::Devices::DeviceAddress address(1, i + 1, none, none);
        ids.append(m_project->addDevice(gateway, new Corvane::Devices::ActuatorDeviceProperties(
                                                     0, 2003, address, QStringLiteral("L%1").arg(i))));
    }
    // The controller reloads only after all lights exist, so its icons cover every light.
    m_controller->loadDevices(m_project.get());
    return ids;
}

// Each row gives a screen, the favourite's rect, the data window's size, the spot expected and the
// top-left expected. Beside the favourite, the window is centred on the other axis, and the half
// difference is truncated.
void tst_BaseDataControlsController::placement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRectF>("favorite");
    QTest::addColumn<QSizeF>("data");
    QTest::addColumn<DataWindowPlacement::Spot>("spot");
    QTest::addColumn<QPointF>("position");

    // Right of the favourite: x = 1000. The centring gives y = 500 - trunc((201 - 100) / 2) = 500
    // - 50 = 450.
    const QRect screen(0, 0, 1920, 1080);
    QTest::newRow("middle of the screen: right, centred")
        << screen << QRectF(900, 500, 100, 100) << QSizeF(300, 201) << DataWindowPlacement::RightCentred
        << QPointF(1000, 450);
    QTest::newRow("right edge: left, centred")
        << screen << QRectF(1800, 500, 100, 100) << QSizeF(300, 200) << DataWindowPlacement::LeftCentred
        << QPointF(1500, 450);
    // 1700 + 220 = 1920 would put the window's last column on 1919, the screen's last column, so
    // the window goes to the left instead: x = 1600 - 220 = 1380.
    QTest::newRow("exact fit on the right touches the edge: left")
        << screen << QRectF(1600, 500, 100, 100) << QSizeF(220, 200) << DataWindowPlacement::LeftCentred
        << QPointF(1380, 450);
    // One pixel further left, the last column is 1918, which fits on the right.
    QTest::newRow("one pixel short of the edge fits on the right")
        << screen << QRectF(1599, 500, 100, 100) << QSizeF(220, 200) << DataWindowPlacement::RightCentred
        << QPointF(1699, 450);
    // At 400 wide, neither side has room (250 + 300 > 400, and 150 - 300 < 0). Above: y = 600 -
    // 200 = 400, and x = 200 - 150 = 50.
    QTest::newRow("narrow screen, room above: above, centred")
        << QRect(0, 0, 400, 1080) << QRectF(150, 600, 100, 100) << QSizeF(300, 200)
        << DataWindowPlacement::AboveCentred << QPointF(50, 400);
    QTest::newRow("narrow screen, favourite at the top: below, centred")
        << QRect(0, 0, 400, 1080) << QRectF(150, 10, 100, 100) << QSizeF(300, 200)
        << DataWindowPlacement::BelowCentred << QPointF(50, 110);
    // x = 3100 - 200 = 2900, and y = 400 - trunc((100 - 90) / 2) = 395, all in global coordinates
    // of a screen that starts at x = 1920.
    QTest::newRow("left of a screen not at the origin")
        << QRect(1920, 0, 1280, 1024) << QRectF(3100, 400, 90, 90) << QSizeF(200, 100)
        << DataWindowPlacement::LeftCentred << QPointF(2900, 395);
    // No spot fits: the nearest moves inside the screen.
    QTest::newRow("1280 x 1024, too tall above and below: below, moved up")
        << QRect(0, 0, 1280, 1024) << QRectF(560, 400, 160, 160) << QSizeF(700, 600)
        << DataWindowPlacement::BelowCentred << QPointF(290, 423);
    // As in the row above, no spot fits. Below overhangs less than above does (in the row above,
    // 136 pixels against 200). The window keeps x centred at 2550 - 350 = 2200 and moves up to y =
    // 1024 - 600 - 1 = 423, which keeps it off the screen's last row.
    QTest::newRow("second screen, too tall above and below: below, moved up")
        << QRect(1920, 0, 1280, 1024) << QRectF(2500, 400, 100, 100) << QSizeF(700, 600)
        << DataWindowPlacement::BelowCentred << QPointF(2200, 423);
    // The window overflows in both directions, and its corner is expected one pixel in from the
    // screen's origin.
    QTest::newRow("larger than the screen: its top-left corner inside")
        << screen << QRectF(900, 500, 100, 100) << QSizeF(2000, 1200) << DataWindowPlacement::BelowCentred
        << QPointF(1, 1);
}

void tst_BaseDataControlsController::placement()
{
    QFETCH(QRect, screen);
    QFETCH(QRectF, favorite);
    QFETCH(QSizeF, data);
    QFETCH(DataWindowPlacement::Spot, spot);
    QFETCH(QPointF, position);

    // Only the data size matters, so it is passed as a rect at the origin.
    const DataWindowPlacement::Result result = DataWindowPlacement::place(screen, favorite, QRectF(QPointF(), data));
    QCOMPARE(result.spot, spot);
    QCOMPARE(result.position, position);
}

void tst_BaseDataControlsController::roundingIsPerComponent()
{
    // Qt's own toRect() makes this 101 x 51.
    QCOMPARE(DataWindowPlacement::roundedRect(QRectF(10.4, 10.4, 100.3, 50.3)), QRect(10, 10, 100, 50));
    // Rounded per component the window's last column is 1918 and it fits
    // on the right; toRect() would reach 1919, the screen's own last column.
    const DataWindowPlacement::Result result = DataWindowPlacement::place(
        QRect(0, 0, 1920, 1080), QRectF(1500.4, 500, 100, 100), QRectF(0, 0, 319.4, 200));
    // The favourite's right edge is at 1600.4. Per component this gives x 1600 and width 319, so
    // the last column is 1600 + 319 - 1 = 1918.
    QCOMPARE(result.spot, DataWindowPlacement::RightCentred);
}

void tst_BaseDataControlsController::pointOnNoScreenTakesPrimaryScreen()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    // A point far outside every screen falls back to the primary screen's available area. The
    // QVERIFY above makes the test need a primary screen.
    QCOMPARE(DataWindowPlacement::screenAreaAt(QPoint(-100000, -100000)), primary->availableGeometry());
}

void tst_BaseDataControlsController::lookUps()
{
    SvgControlObject* carousel5 = newControl(&m_log);
    SvgControlObject* favorite5 = newControl(&m_log);
    SvgControlObject* favorite7 = newControl(&m_log);
    SvgControlObject* shared = newControl(&m_log);
    m_controller->dataControls().insert(5, carousel5);
    m_controller->favoriteDataControls().insert(5, favorite5);
    m_controller->favoriteDataControls().insert(7, favorite7);
    m_controller->dataControls().insert(9, shared);
    m_controller->dataControls().insert(8, shared);
    // stranger is on the stack and is in neither map, so it must map to -1 and is never deleted by
    // the controller.
    DiscControl stranger(QStringLiteral("stranger"), &m_log);

    QCOMPARE(m_controller->controls(5), (QList<SvgControlObject*>{carousel5, favorite5}));
    QCOMPARE(m_controller->controls(7), QList<SvgControlObject*>{favorite7});
    QVERIFY(m_controller->controls(6).isEmpty());
    QCOMPARE(m_controller->dataControl(7), nullptr);
    QCOMPARE(m_controller->favoriteDataControl(7), favorite7);
    QCOMPARE(m_controller->getDeviceIdFromDataControl(carousel5), 5);
    QCOMPARE(m_controller->getDeviceIdFromDataControl(favorite7), 7);
    // shared is stored under 9 and under 8, and the lookup is expected to report 8.
    QCOMPARE(m_controller->getDeviceIdFromDataControl(shared), 8);
    QCOMPARE(m_controller->getDeviceIdFromDataControl(&stranger), -1);
    QCOMPARE(m_controller->getDeviceIdFromDataControl(nullptr), -1);
    // The entry for 9 is removed, so the controller, which deletes the controls in its maps, finds
    // shared only once.
    m_controller->dataControls().remove(9);
}

void tst_BaseDataControlsController::hiddenFavoriteControlStaysUntilClosed()
{
    const QList<int> ids = addLights(2);
    FavoriteWindow* window = openFavorite(ids.at(0));
    // QPointer lets the test see the control's deletion by the window's close.
    QPointer<SvgControlObject> favorite = newControl(&m_log);
    QPointer<SvgControlObject> other = newControl(&m_log);
    window->addRootControl(favorite);
    m_controller->favoriteDataControls().insert(ids.at(0), favorite);
    m_controller->favoriteDataControls().insert(ids.at(1), other);

    // Connected as the subclasses connect their frames' close signals.
    connect(favorite, &QObject::objectNameChanged, m_controller.get(),
            &BaseDataControlsController::hideFavoriteDataControl);
    // Changing the object name emits objectNameChanged, which calls hideFavoriteDataControl with
    // favorite as sender. The control is hidden but stays in the map.
    favorite->setObjectName(QStringLiteral("closed"));
    QVERIFY(!favorite->isVisible());
    QCOMPARE(m_controller->favoriteDataControl(ids.at(0)), favorite.data());

    // A sender that is no control is ignored.
    QObject notAControl;
    connect(&notAControl, &QObject::objectNameChanged, m_controller.get(),
            &BaseDataControlsController::hideFavoriteDataControl);
    // This only has to run through; the sender is not an SvgControlObject.
    notAControl.setObjectName(QStringLiteral("x"));

    // A second window of the device, which does not hold the control,
    // leaves it where it is when it closes.
    FavoriteWindow* second = openFavorite(ids.at(0));
    // This second window never received favorite as a root control, so its close leaves the map
    // entry as it is.
    second->close();
    QCOMPARE(m_controller->favoriteDataControl(ids.at(0)), favorite.data());

    // Closing the window must emit closing once, delete favorite, drop it from the window's root
    // controls and from the map, and leave the other device's control untouched.
    const int roots = window->rootControlCount();
    QSignalSpy closing(window, &BaseSceneWindow::closing);
    window->close();
    QCOMPARE(closing.size(), 1);
    QVERIFY(favorite.isNull());
    QCOMPARE(window->rootControlCount(), roots - 1);
    QCOMPARE(m_controller->favoriteDataControl(ids.at(0)), nullptr);
    QVERIFY(!m_controller->hasFavoriteFor(ids.at(0)));
    QVERIFY(!other.isNull());
}

// A favourite data control deleted by its window's scene (the favourites
// close with their project, not through the controller) leaves the map; one
// that was replaced takes no entry along.
void tst_BaseDataControlsController::favoriteControlDeletedWithItsWindowLeavesTheMap()
{
    const QList<int> ids = addLights(2);
    FavoriteWindow* window = openFavorite(ids.at(0));
    QPointer<SvgControlObject> favorite = newControl(&m_log);
    window->addRootControl(favorite);
    // setFavoriteDataControl is used here instead of a direct insert: the entry must leave the map
    // when its control is deleted by some path other than the controller.
    m_controller->setFavoriteDataControl(ids.at(0), favorite);
    QPointer<SvgControlObject> replaced = newControl(&m_log);
    QPointer<SvgControlObject> other = newControl(&m_log);
    m_controller->setFavoriteDataControl(ids.at(1), replaced);
    m_controller->setFavoriteDataControl(ids.at(1), other);
    // replaced was overwritten by other under ids.at(1), so deleting replaced must not remove the
    // entry that now holds other.
    delete replaced.data();
    QCOMPARE(m_controller->favoriteDataControl(ids.at(1)), other.data());

    QPointer<FavoriteWindow> closing = window;
    // The window goes away asynchronously, so the QTRY wait follows.
    m_controller->closeConfiguration();
    QTRY_VERIFY(closing.isNull());
    QVERIFY(favorite.isNull());
    QCOMPARE(m_controller->favoriteDataControl(ids.at(0)), nullptr);
    QCOMPARE(m_controller->favoriteDataControls().keys(), QList<int>{ids.at(1)});
    // What reads the map afterwards.
    m_controller->updateControlsCache();
    m_controller->retranslateUi();
    m_controller->clearControls();
    QVERIFY(other.isNull());
    QVERIFY(m_controller->favoriteDataControls().isEmpty());
}

void tst_BaseDataControlsController::clearingDeletesBothMaps()
{
    QPointer<SvgControlObject> carousel = newControl(&m_log);
    QPointer<SvgControlObject> favorite = newControl(&m_log);
    m_controller->dataControls().insert(1, carousel);
    m_controller->favoriteDataControls().insert(1, favorite);
    // clearControls deletes the controls of both maps and leaves both maps empty.
    m_controller->clearControls();
    QVERIFY(carousel.isNull());
    QVERIFY(favorite.isNull());
    QVERIFY(m_controller->dataControls().isEmpty());
    QVERIFY(m_controller->favoriteDataControls().isEmpty());

    QPointer<SvgControlObject> left = newControl(&m_log);
    m_controller->dataControls().insert(2, left);
    // Destroying the controller deletes whatever controls are still in its maps.
    m_controller.reset();
    QVERIFY(left.isNull());
}

void tst_BaseDataControlsController::favoriteSettings()
{
    const int id = addLights(1).first();
    FavoriteWindow* window = openFavorite(id);
    // Without a data control, the settings echo addFavorite's arguments: device id, scale 80 and
    // position (200, 200), with opacity 1.0.
    const Corvane::Devices::UserDeviceSettings::Favorite withoutData = m_controller->getFavoriteSettings(window);
    QCOMPARE(withoutData.deviceId, id);
    QCOMPARE(withoutData.subDeviceId, 0);
    QCOMPARE(withoutData.pageType, 22000);
    QCOMPARE(withoutData.scale, 80.0);
    QCOMPARE(withoutData.opacity, 1.0);
    // The place it was opened at.
    QCOMPARE(QPoint(withoutData.x, withoutData.y), QPoint(200, 200));

    SvgControlObject* data = newControl(&m_log);
    data->setScale(1.5);
    window->addRootControl(data);
    m_controller->favoriteDataControls().insert(id, data);
    // With a data control in the map, the field compared is the data control's scale, 1.5.
    QCOMPARE(m_controller->getFavoriteSettings(window).opacity, 1.5);
}

void tst_BaseDataControlsController::favoriteSettingsRestoreDataControlScale_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("restored");
    QTest::newRow("a scale") << 0.75 << 0.75;
    QTest::newRow("largest") << 2.0 << 2.0;
    // Stored scales are clamped to 0.5..2.0, so 40 becomes 2.0 and 0.1 becomes 0.5.
    QTest::newRow("beyond the largest") << 40.0 << 2.0;
    QTest::newRow("below the smallest") << 0.1 << 0.5;
    // Zero, negative, NaN and infinite values restore 1.0 instead of being clamped.
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative") << -2.0 << 1.0;
    QTest::newRow("not a number") << std::nan("") << 1.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
}

void tst_BaseDataControlsController::favoriteSettingsRestoreDataControlScale()
{
    QFETCH(double, stored);
    QFETCH(double, restored);
    SvgControlObject* data = newControl(&m_log);
    m_controller->favoriteDataControls().insert(12, data);
    // Device id 12 matches the map entry, and the stored value is the last member of the settings.
    m_controller->loadSettingsForFavorite({12, 0, 22000, 10, 10, 100, false, stored});
    QCOMPARE(data->scale(), restored);
    // A favourite without a data control is skipped.
    m_controller->loadSettingsForFavorite({13, 0, 22000, 10, 10, 100, false, 0.5});
    QCOMPARE(data->scale(), restored);
}

void tst_BaseDataControlsController::dataWindowGoesBesideFavorite()
{
    const int id = addLights(1).first();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The favourite is centred on the primary screen, so the right spot has room and is the
    // expected one.
    FavoriteWindow* window = m_controller->addFavorite(id, 0, screen.center(), true, false, 100);
    SvgControlObject* data = newControl(&m_log);
    window->addRootControl(data);
    m_controller->favoriteDataControls().insert(id, data);

    m_controller->positionDataWindow(window, id);

    const QRectF favorite = window->mainControl()->totalSceneBounds(true);
    const QRectF placed = data->mapRectToScene(data->boundingRect());
    QCOMPARE(placed.left(), favorite.right());
    // Same truncated centring as in placement_data, worked out from the scene rects of both
    // windows.
    QCOMPARE(placed.top(), favorite.top() - std::trunc((placed.height() - favorite.height()) / 2));
    window->close();
    // Closing the favourite window clears its data control from the map.
    QVERIFY(!m_controller->favoriteDataControl(id));
}

void tst_BaseDataControlsController::carouselFollowsDeviceOrder()
{
    const QList<int> ids = addLights(3);
    SvgControlObject* first = newControl(&m_log);
    SvgControlObject* third = newControl(&m_log);
    m_controller->dataControls().insert(ids.at(0), first);
    m_controller->dataControls().insert(ids.at(2), third);

    QList<SvgControlObject*> list{third};
    // The list starts with {third}, and the result shows it is overwritten, not appended to. Order
    // follows the icons, and ids.at(1) is skipped because it has no control.
    m_controller->collectCarouselControls(list);
    QCOMPARE(list, (QList<SvgControlObject*>{first, third}));
    // Reversing the icon order reverses the carousel order: third, first.
    m_controller->reorderIcons({ids.at(2), ids.at(1), ids.at(0)});
    m_controller->collectCarouselControls(list);
    QCOMPARE(list, (QList<SvgControlObject*>{third, first}));
}

void tst_BaseDataControlsController::reorderingRebuildsShownCarousel()
{
    // Transparency support is switched on before MainWindow is built, in each carousel test.
    Settings::s_instance->setSupportTransparency(true);
    MainWindow window;
    m_controller = std::make_unique<TestDataController>(&window);
    m_controller->initialize();
    const QList<int> ids = addLights(2);
    SvgControlObject* first = newControl(&m_log, QStringLiteral("first"));
    SvgControlObject* second = newControl(&m_log, QStringLiteral("second"));
    m_controller->dataControls().insert(ids.at(0), first);
    m_controller->dataControls().insert(ids.at(1), second);
    Corvane::Gadgets::NavigationControl* navigation = window.navigationControl();
    // The icons are given to the navigation control and PAGE_ID is made current, so showCarousel
    // treats the page as shown.
    navigation->setIcons(m_controller->deviceIcons().all(), false);
    navigation->setCurrentPageId(PAGE_ID);

    m_controller->showCarousel();
    Controllers::CarouselController* carousel = window.carouselController();
    QVERIFY(carousel->isCarouselVisible());
    QCOMPARE(carousel->carouselControls(), (QList<SvgControlObject*>{first, second}));

    QList<NavigationIcon> reordered = m_controller->deviceIcons().all();
    std::reverse(reordered.begin(), reordered.end());
    navigation->setIcons(reordered, true);
    // A reorder on the current page returns true and rebuilds the visible carousel in the new
    // order.
    QVERIFY(m_controller->handleIconsReordered());
    QVERIFY(carousel->isCarouselVisible());
    QCOMPARE(carousel->carouselControls(), (QList<SvgControlObject*>{second, first}));

    // The carousel lets go of the controls before they are deleted.
    m_controller->clearControls();
    QVERIFY(!carousel->isCarouselVisible());
    // The controller is reset before the local window is destroyed at the end of the scope.
    m_controller.reset();
}

void tst_BaseDataControlsController::reorderingOnAnotherPageIsNotTaken()
{
    Settings::s_instance->setSupportTransparency(true);
    MainWindow window;
    m_controller = std::make_unique<TestDataController>(&window);
    const QList<int> ids = addLights(2);
    QList<NavigationIcon> reordered = m_controller->deviceIcons().all();
    std::reverse(reordered.begin(), reordered.end());
    window.navigationControl()->setIcons(reordered, true);
    // With another page current, the reorder is refused and the controller's own icons keep their
    // order.
    window.navigationControl()->setCurrentPageId(-10);
    QVERIFY(!m_controller->handleIconsReordered());
    QCOMPARE(m_controller->deviceIcons().all().first().id(), ids.first());
    m_controller.reset();
}

void tst_BaseDataControlsController::carouselIndexSelectsIcon()
{
    Settings::s_instance->setSupportTransparency(true);
    MainWindow window;
    m_controller = std::make_unique<TestDataController>(&window);
    m_controller->initialize();
    const QList<int> ids = addLights(3);
    for (int id : ids)
        m_controller->dataControls().insert(id, newControl(&m_log));
    Corvane::Gadgets::NavigationControl* navigation = window.navigationControl();
    navigation->setIcons(m_controller->deviceIcons().all(), false);
    navigation->setCurrentPageId(PAGE_ID);
    m_controller->showCarousel();

    // Index 2 selects the third icon, ids.at(2).
    m_controller->handleCarouselIndexChanged(2);
    QCOMPARE(navigation->icons().value(navigation->selectedIconIndex()).id(), ids.at(2));
    // An index past the icons selects nothing new.
    m_controller->handleCarouselIndexChanged(3);
    QCOMPARE(navigation->icons().value(navigation->selectedIconIndex()).id(), ids.at(2));
    m_controller.reset();
}

void tst_BaseDataControlsController::leavingPageHidesCarousel()
{
    Settings::s_instance->setSupportTransparency(true);
    MainWindow window;
    m_controller = std::make_unique<TestDataController>(&window);
    const QList<int> ids = addLights(1);
    m_controller->dataControls().insert(ids.first(), newControl(&m_log));
    Corvane::Gadgets::NavigationControl* navigation = window.navigationControl();
    navigation->setIcons(m_controller->deviceIcons().all(), false);
    navigation->setCurrentPageId(PAGE_ID);
    m_controller->showCarousel();
    QVERIFY(window.carouselController()->isCarouselVisible());

    // While PAGE_ID is still current, pageChanged keeps the carousel shown.
    m_controller->pageChanged();
    QVERIFY(window.carouselController()->isCarouselVisible());
    navigation->setCurrentPageId(0);
    // After the switch to page 0, the carousel hides and its index returns to 0.
    m_controller->pageChanged();
    QVERIFY(!window.carouselController()->isCarouselVisible());
    QCOMPARE(window.carouselController()->currentIndex(), 0);
    m_controller.reset();
}

// A resize of a carousel data window scales the carousel and is kept for
// this page alone; leaving full-screen mode on the page restores it.
void tst_BaseDataControlsController::carouselScaleIsThePagesOwn()
{
    Settings::s_instance->setSupportTransparency(true);
    MainWindow window;
    m_controller = std::make_unique<TestDataController>(&window);
    // Scales are stored per page type, and only the 22000 entry belongs to this controller.
    Settings::guiProperties().setCarouselScale(Corvane::Devices::ConfigPage::PageType(22000), 0.8);
    Settings::guiProperties().setCarouselScale(Corvane::Devices::ConfigPage::PageType(18000), 1.2);
    QCOMPARE(m_controller->carouselScale(), 0.8);

    Controllers::CarouselController* carousel = window.carouselController();
    const double before = carousel->carouselDelegateScaleFactor();
    // The request multiplies the carousel's current factor by 1.5 and stores the product as this
    // page's scale, leaving the 18000 entry at 1.2.
    m_controller->onCarouselControlResizeRequest(1.5);
    QCOMPARE(carousel->carouselDelegateScaleFactor(), before * 1.5);
    QCOMPARE(m_controller->carouselScale(), before * 1.5);
    QCOMPARE(Settings::guiProperties().carouselScale(Corvane::Devices::ConfigPage::PageType(18000)), 1.2);

    carousel->setCarouselDelegateScaleFactor(0.3);
    window.navigationControl()->setCurrentPageId(-10);
    // With another page current, leaving full screen keeps the factor at 0.3. Back on PAGE_ID, it
    // restores the page's stored scale.
    m_controller->handleFullScreenExit();
    QCOMPARE(carousel->carouselDelegateScaleFactor(), 0.3);
    window.navigationControl()->setCurrentPageId(PAGE_ID);
    m_controller->handleFullScreenExit();
    QCOMPARE(carousel->carouselDelegateScaleFactor(), before * 1.5);
    m_controller.reset();
}

QTEST_MAIN(tst_BaseDataControlsController)
#include "tst_basedatacontrolscontroller.moc"
