/*
 * Tests, on the demo project in no-server mode, how the navigation controller stores and applies
 * the user's settings. These settings are icon orders and device names keyed by project page id,
 * and the gadget's scale, transparency and place. init gives each test a fresh NavigationFixture
 * with the demo project opened, and reopen stands in for a restart. The delayed save is driven by
 * the fixture's clock, so timing checks advance it instead of waiting. Results are read back
 * through Settings::userSettings and Settings::guiProperties, the state the controller and the
 * tests share.
 */
#include "home/NavigationSettings.h"

#include "home/ClosingHandshake.h"
#include "home/HomePageIcons.h"
#include "home/NavigationSettings.h"
#include "pages/lighting/ActuatorsController.h"
#include "NavigationFixture.h"

#include "devices/BaseDevice.h"
#include "devices/GuiProperties.h"
#include "devices/ItemKey.h"
#include "devices/UserDeviceSettings.h"
#include "utilities/PathProvider.h"
#include "utilities/WidgetUtilities.h"

#include <QFileInfo>
#include <QTest>

using namespace Corvane::Sentrel;
using Controllers::ActuatorsController;
using Controllers::BaseController;
using Controllers::NavigationController;
using Corvane::Devices::GuiProperties;
using Corvane::Devices::ItemKey;
using Corvane::Gadgets::Models::NavigationIcon;
using Corvane::Utilities::PathProvider;

namespace {

// Ids looked up with getDeviceById and also found in the lighting icon order, so one constant
// serves both renaming and reordering.
const int HALL = 3;
const int LIVING_DIMMER = 4;

// Keeps the icons' order so orders can be compared with QCOMPARE; no icons give an empty list.
QList<int> iconIds(const QList<NavigationIcon>& icons)
{
    QList<int> ids;
    for (const NavigationIcon& icon : icons)
        ids.append(icon.id());
    return ids;
}

} // namespace

// The user's settings as the navigation controller applies and stores them,
// on the demo project in no-server mode.
class tst_NavigationSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void roundTripThroughThePageMap();
    void burstOfMovesWritesOnce();
    void firstLoadAppliesStoredValues_data();
    void firstLoadAppliesStoredValues();
    void laterLoadAppliesOnlyWhatChanged();
    void changedProjectReloads();
    void fullScreenKeepsTheUserPosition();
    void controllerWithoutPageKeepsNoOrder();

private:
    NavigationController* navigation() const { return m_fixture->navigation(); }
    ActuatorsController* lighting() const
    {
        // value(0) is null for an empty list, and qobject_cast is null if the first controller is
        // of another type; the tests dereference the result, so they need the demo project's
        // lighting controller first.
        return qobject_cast<ActuatorsController*>(navigation()->controllers().value(0));
    }
    void reopen();

    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_NavigationSettings::initTestCase()
{
    SentrelFixture::useProgramTheme();
}

void tst_NavigationSettings::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    m_fixture->open(QStringLiteral(DEMO_PROJECT));
}

void tst_NavigationSettings::cleanup()
{
    m_fixture.reset();
}

// Like a new start of the program: the settings are read from the file again.
void tst_NavigationSettings::reopen()
{
    // The window goes first and the user properties are read again, so the open that follows takes
    // what was stored rather than what the old window held.
    m_fixture->window.reset();
    Settings::initializeUserProperties();
    m_fixture->open(QStringLiteral(DEMO_PROJECT));
}

void tst_NavigationSettings::roundTripThroughThePageMap()
{
    lighting()->getDeviceById(HALL)->setCustomName(QStringLiteral("Porch"));
    QList<int> order = iconIds(lighting()->deviceIcons().all());
    // Puts the dimmer first, e.g. [HALL, A, LIVING_DIMMER] becomes [LIVING_DIMMER, HALL, A], so
    // the stored order differs from the project's.
    order.move(order.indexOf(LIVING_DIMMER), 0);
    lighting()->reorderIcons(order);
    navigation()->saveUserConfiguration();

    // Stored by project page id, not by home icon id.
    const int lightingPage = navigation()->homePage().pageMap().value(BaseController::LIGHTS_PAGE_ID);
    // The page id must differ from the home icon id, or the check could not tell which key the
    // order was stored under.
    QVERIFY(lightingPage != BaseController::LIGHTS_PAGE_ID);
    const QList<int> homeOrder = iconIds(navigation()->homeIcons());
    QVERIFY(homeOrder.size() > 1);
    QList<int> storedHomeOrder;
    for (int homeIcon : homeOrder)
        storedHomeOrder.append(navigation()->homePage().pageMap().value(homeIcon));
    QVERIFY(storedHomeOrder.contains(lightingPage));
    const Corvane::Devices::UserDeviceSettings& stored = Settings::userSettings();
    // Page 0 holds the home page's own order.
    QCOMPARE(stored.pageItemsOrder(0, ItemKey::INVALID_SUB_ID), storedHomeOrder);
    QCOMPARE(stored.pageItemsOrder(lightingPage, ItemKey::INVALID_SUB_ID), order);
    QCOMPARE(stored.itemName(HALL, ItemKey::INVALID_SUB_ID), QStringLiteral("Porch"));
    // Only a renamed device gets a stored name; the untouched dimmer has none.
    QCOMPARE(stored.itemName(LIVING_DIMMER, ItemKey::INVALID_SUB_ID), QString());

    reopen();
    QCOMPARE(iconIds(lighting()->deviceIcons().all()), order);
    QCOMPARE(lighting()->getDeviceById(HALL)->name(), QStringLiteral("Porch"));
    QCOMPARE(iconIds(navigation()->homeIcons()), homeOrder);
}

void tst_NavigationSettings::burstOfMovesWritesOnce()
{
    const QString file = PathProvider::currentUserConfigFileName();
    // With the file gone, its reappearance shows that a save happened.
    QFile::remove(file);
    NavigationWindow* window = m_fixture->window.get();
    for (int i = 0; i < 50; ++i) {
        window->moveAsTheUser(QPoint(100 + i, 80));
        // Each move restarts the delay: the last move comes at 980 ms and the loop ends at 1000
        // ms.
        m_fixture->clock.advance(20);
    }
    // That puts the clock 20 + SAVE_DELAY_MS - 21 = SAVE_DELAY_MS - 1 ms after the last move, one
    // short of the save.
    m_fixture->clock.advance(NavigationController::SAVE_DELAY_MS - 21);
    QVERIFY(!QFileInfo::exists(file));
    m_fixture->clock.advance(1);
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(Settings::guiProperties().position(), window->userPosition());
    QVERIFY(QFile::remove(file));
    // Five more delays with no change write nothing: one burst gives one write.
    m_fixture->clock.advance(NavigationController::SAVE_DELAY_MS * 5);
    QVERIFY(!QFileInfo::exists(file));
}

void tst_NavigationSettings::firstLoadAppliesStoredValues_data()
{
    QTest::addColumn<int>("dimension");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("appliedDimension");
    QTest::addColumn<int>("appliedTransparency");
    QTest::newRow("defaults") << GuiProperties::DEFAULT_DIMENSION << GuiProperties::DEFAULT_TRANSPARENCY
                              << GuiProperties::DEFAULT_DIMENSION << GuiProperties::DEFAULT_TRANSPARENCY;
    QTest::newRow("in range") << 80 << 30 << 80 << 30;
    // Stored values are clamped to 0..100 as they are applied: 100000 gives 100 and -7 gives 0.
    QTest::newRow("above range") << 100000 << 1000 << 100 << 100;
    QTest::newRow("below range") << -7 << -50 << 0 << 0;
}

void tst_NavigationSettings::firstLoadAppliesStoredValues()
{
    QFETCH(int, dimension);
    QFETCH(int, transparency);
    QFETCH(int, appliedDimension);
    QFETCH(int, appliedTransparency);
    // The window goes before the properties are set, so the open below is a first load of them.
    m_fixture->window.reset();
    GuiProperties& gui = Settings::guiProperties();
    gui.setDimension(dimension);
    gui.setTransparency(transparency);
    gui.setAlwaysOnTop(true);
    m_fixture->open(QStringLiteral(DEMO_PROJECT));
    NavigationWindow* window = m_fixture->window.get();
    QCOMPARE(window->scalePercent(), appliedDimension);
    // The same opacity as the window's own conversion of that transparency.
    MainWindow reference;
    reference.setTransparency(appliedTransparency);
    QCOMPARE(window->windowOpacity(), reference.windowOpacity());
    QVERIFY(Corvane::Utilities::WidgetUtilities::isWidgetOnTop(window));
}

void tst_NavigationSettings::laterLoadAppliesOnlyWhatChanged()
{
    NavigationWindow* window = m_fixture->window.get();
    const GuiProperties previous = Settings::guiProperties();
    const int scale = window->scalePercent();
    const auto drivers = navigation()->drivers();
    // Picks a scale other than the current one (20 if it is 10, else 10), so the user's change is
    // visible.
    window->setScale(scale == 10 ? 20 : 10, false);
    const int userScale = window->scalePercent();
    GuiProperties current = previous;
    // Picks a transparency other than the stored one (60 if it is 40, else 40), so only it
    // changed.
    current.setTransparency(previous.transparency() == 40 ? 60 : 40);
    navigation()->loadGuiSettings(current, previous);
    MainWindow reference;
    reference.setTransparency(current.transparency());
    QCOMPARE(window->windowOpacity(), reference.windowOpacity());
    // The unchanged size is not applied again over the user's.
    QCOMPARE(window->scalePercent(), userScale);
    // An unchanged project must not start the closing handshake or replace the drivers.
    QVERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QCOMPARE(navigation()->drivers(), drivers);
}

void tst_NavigationSettings::changedProjectReloads()
{
    const QString other = m_fixture->writeProject(
        QStringLiteral("other.vtprj"), NavigationFixture::net(0, QStringLiteral("192.0.2.1"), 20000, "12345"));
    const auto drivers = navigation()->drivers();
    const GuiProperties previous = Settings::guiProperties();
    // Pointing the settings at another project and reporting the old ones makes the controller
    // reload. The drivers are replaced only after the handshake ends, hence the QTRY checks.
    Settings::guiProperties().setTempConfigFileName(other);
    navigation()->settingsChanged(previous);
    QTRY_VERIFY(!navigation()->closingHandshake()->isWaitingForDrivers());
    QTRY_VERIFY(!navigation()->drivers().isEmpty() && navigation()->drivers() != drivers);
}

void tst_NavigationSettings::fullScreenKeepsTheUserPosition()
{
    NavigationWindow* window = m_fixture->window.get();
    window->moveAsTheUser(QPoint(150, 120));
    const QPoint before = window->userPosition();
    // onFullScreen toggles, so the second call below leaves full screen.
    navigation()->onFullScreen();
    QVERIFY(window->isInFullScreenMode());
    navigation()->saveUserConfiguration();
    // The save writes the user's place from before full screen, not the full-screen window's
    // place.
    QCOMPARE(Settings::guiProperties().position(), before);
    navigation()->onFullScreen();
    QVERIFY(!window->isInFullScreenMode());
    QCOMPARE(window->userPosition(), before);
}

// A controller whose page is not in the page map (here: the project's pages
// are gone while the controllers still hold their devices) has no place for
// an icon order: none is written, and none is read, neither the home page's
// nor one stored under no page.
void tst_NavigationSettings::controllerWithoutPageKeepsNoOrder()
{
    QList<int> order = iconIds(lighting()->deviceIcons().all());
    order.move(order.indexOf(LIVING_DIMMER), 0);
    lighting()->reorderIcons(order);
    const int lightingPage = navigation()->homePage().pageMap().value(BaseController::LIGHTS_PAGE_ID);
    // With no configuration the page map empties, while the controller keeps its devices and the
    // order set above.
    navigation()->loadConfiguration(nullptr);
    QVERIFY(navigation()->homePage().pageMap().isEmpty());
    QCOMPARE(iconIds(lighting()->deviceIcons().all()), order);

    Corvane::Devices::UserDeviceSettings written;
    navigation()->fillUserSettings(written);
    // Neither the home page, the no-project page nor the former lighting page may receive the
    // order.
    for (int page : {0, int(Controllers::NavigationSettings::NO_PROJECT_PAGE), lightingPage})
        QVERIFY2(written.pageItemsOrder(page, ItemKey::INVALID_SUB_ID).isEmpty(), qPrintable(QString::number(page)));

    // Reversed differs from order when there are two or more icons, so it would show if it were
    // applied.
    QList<int> reversed;
    for (int id : order)
        reversed.prepend(id);
    Corvane::Devices::UserDeviceSettings stored;
    stored.setPageItemsOrder(0, reversed, ItemKey::INVALID_SUB_ID);
    stored.setPageItemsOrder(Controllers::NavigationSettings::NO_PROJECT_PAGE, reversed, ItemKey::INVALID_SUB_ID);
    stored.setItemName(HALL, QStringLiteral("Porch"), ItemKey::INVALID_SUB_ID);
    navigation()->loadUserSettings(stored);
    QCOMPARE(iconIds(lighting()->deviceIcons().all()), order);
    // The rest of the controller's settings are still read.
    QCOMPARE(lighting()->getDeviceById(HALL)->name(), QStringLiteral("Porch"));
}

QTEST_MAIN(tst_NavigationSettings)
#include "tst_navigationsettings.moc"
