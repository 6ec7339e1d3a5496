/*
 * Checks that HomePageIcons builds a project's home page from a list of controllers. load returns
 * one navigation icon per controller page that the project has devices for, in the controllers'
 * order, and fills a page map that projectPageId and homeIconId read in opposite directions. init
 * gives each test a fresh fixture plus a lighting and an automation controller, and projectWith
 * builds small projects. The second test checks that clear followed by another load keeps no page
 * of the earlier project.
 */
#include "home/HomePageIcons.h"

#include "pages/automation/MotorsController.h"
#include "pages/lighting/ActuatorsController.h"
#include "SentrelFixture.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/ConfigPage.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"

#include <QTest>

#include <memory>

using namespace Corvane::Sentrel;
using Controllers::ActuatorsController;
using Controllers::BaseController;
using Controllers::HomePageIcons;
using Controllers::MotorsController;
using Corvane::Devices::ConfigPage;
using Corvane::Devices::Configuration;
using Corvane::Devices::DeviceAddress;
using Corvane::Gadgets::Models::NavigationIcon;

namespace {

// Fills the address parts that these test devices leave empty.
const int NONE = DeviceAddress::EMPTY_INT_VALUE;
const int LIGHT = 2003;
const int SHUTTER = 3001;

// A project with one gateway and, for each kind named ("light",
// "shutter"), one device of that kind.
std::unique_ptr<Configuration> projectWith(const QStringList& kinds)
{
    // Starts from an empty configuration; the web server device added first is the gateway that
    // every other device is added under.
    std::unique_ptr<Configuration> project(Configuration::empty());
    const int gateway = project->addDevice(new Corvane::Devices::WebServerDeviceProperties(0));
    for (const QString& kind : kinds) {
        // The second address part is one more than the current device count, so devices get
        // distinct addresses as long as each added device raises the count.
        const DeviceAddress address(1, int(project->devicesCount()) + 1, NONE, NONE);
        // Any kind other than "light" gives a shutter.
        if (kind == QLatin1String("light"))
            project->addDevice(gateway,
                               new Corvane::Devices::ActuatorDeviceProperties(0, LIGHT, address, QStringLiteral("L")));
        else
            project->addDevice(gateway,
                               new Corvane::Devices::ShutterDeviceProperties(0, SHUTTER, address, QStringLiteral("S")));
    }
    return project;
}

QList<int> iconIds(const QList<NavigationIcon>& icons)
{
    QList<int> ids;
    for (const NavigationIcon& icon : icons)
        ids.append(icon.id());
    return ids;
}

} // namespace

// The home page of a project: one icon for each page whose controller has
// devices, in the controllers' order, mapped to the project's page.
class tst_HomePageIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void iconsFollowTheControllers_data();
    void iconsFollowTheControllers();
    void anotherProjectKeepsNoPageOfThePrevious();

private:
    std::unique_ptr<SentrelFixture> m_settings;
    std::unique_ptr<ActuatorsController> m_lighting;
    std::unique_ptr<MotorsController> m_automation;
};

void tst_HomePageIcons::init()
{
    m_settings = std::make_unique<SentrelFixture>();
    m_lighting = std::make_unique<ActuatorsController>(nullptr);
    m_automation = std::make_unique<MotorsController>(nullptr);
}

void tst_HomePageIcons::cleanup()
{
    // Released in reverse order of creation, the controllers before the fixture they were made
    // after.
    m_automation.reset();
    m_lighting.reset();
    m_settings.reset();
}

void tst_HomePageIcons::iconsFollowTheControllers_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<bool>("automationFirst");
    QTest::addColumn<QList<int>>("icons");

    const int lights = BaseController::LIGHTS_PAGE_ID;
    const int motors = BaseController::MOTORS_PAGE_ID;
    // The gateway's own page has no controller here: it gives no icon.
    QTest::newRow("gateway only") << QStringList{} << false << QList<int>{};
    QTest::newRow("a light") << QStringList{"light"} << false << QList<int>{lights};
    QTest::newRow("a shutter") << QStringList{"shutter"} << false << QList<int>{motors};
    // Icon order follows the controllers, not the devices: a shutter added before a light still
    // gives lights first while lighting leads the list.
    QTest::newRow("both, lighting first") << QStringList{"shutter", "light"} << false << QList<int>{lights, motors};
    QTest::newRow("both, automation first") << QStringList{"light", "shutter"} << true << QList<int>{motors, lights};
}

void tst_HomePageIcons::iconsFollowTheControllers()
{
    QFETCH(QStringList, devices);
    QFETCH(bool, automationFirst);
    QFETCH(QList<int>, icons);
    const std::unique_ptr<Configuration> project = projectWith(devices);
    const QList<BaseController*> controllers =
        automationFirst ? QList<BaseController*>{m_automation.get(), m_lighting.get()}
                        : QList<BaseController*>{m_lighting.get(), m_automation.get()};

    HomePageIcons homePage(nullptr);
    // One page map entry per icon; the checks after it look up lighting from the home side and
    // automation from the project side.
    QCOMPARE(iconIds(homePage.load(project.get(), controllers, {})), icons);
    QCOMPARE(homePage.pageMap().size(), icons.size());
    if (icons.contains(BaseController::LIGHTS_PAGE_ID))
        QCOMPARE(homePage.projectPageId(BaseController::LIGHTS_PAGE_ID, 0), int(ConfigPage::Lighting));
    if (icons.contains(BaseController::MOTORS_PAGE_ID))
        QCOMPARE(homePage.homeIconId(ConfigPage::Automation, 0), BaseController::MOTORS_PAGE_ID);
}

void tst_HomePageIcons::anotherProjectKeepsNoPageOfThePrevious()
{
    const QList<BaseController*> controllers{m_lighting.get(), m_automation.get()};
    HomePageIcons homePage(nullptr);
    const std::unique_ptr<Configuration> lighting = projectWith({"light"});
    homePage.load(lighting.get(), controllers, {});

    // After clear and a load of a shutter-only project, only the motors page is mapped, and
    // looking up the lights page gives 0.
    homePage.clear();
    const std::unique_ptr<Configuration> automation = projectWith({"shutter"});
    QCOMPARE(iconIds(homePage.load(automation.get(), controllers, {})), QList<int>{BaseController::MOTORS_PAGE_ID});
    QCOMPARE(homePage.pageMap().keys(), QList<int>{BaseController::MOTORS_PAGE_ID});
    QCOMPARE(homePage.projectPageId(BaseController::LIGHTS_PAGE_ID, 0), 0);
}

QTEST_MAIN(tst_HomePageIcons)
#include "tst_homepageicons.moc"
