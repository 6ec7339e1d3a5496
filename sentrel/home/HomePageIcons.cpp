/*
 * Builds and shows the home page's carousel. load asks each page controller to load its devices,
 * then adds an icon for every configuration page of that controller's type whose kind is known,
 * built from the kind's themed renderer, the page's description and the kind's icon id, records
 * icon id to page id in m_pageMap, and hands the controller the drivers. show puts the icons on
 * the window's navigation control in the home state; retranslateTooltips renews the stored icon
 * names from the pages' descriptions through m_pageMap.
 */
#include "home/HomePageIcons.h"

#include "pagekit/BaseController.h"
#include "pagekit/DeviceIcons.h"
#include "settings/Settings.h"
#include "windows/NavigationWindow.h"

#include "controls/IconRenderer.h"
#include "devices/ConfigPage.h"
#include "devices/Configuration.h"
#include "navigation/NavigationContainer.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "theme/ThemeProvider.h"

#include <algorithm>

namespace Corvane::Sentrel::Controllers {

using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;

namespace {

// The home page's id, also the fallback page of an icon missing from the map.
const int HOME_PAGE_ID = 0;

// renderer points at a ThemeProvider name; iconId is the page controller's page id, used as the
// home icon's id.
struct HomeIconKind
{
    const QString* renderer;
    int iconId;
};

// The home icon of each kind of project page.
QMap<int, HomeIconKind> homeIconKinds()
{
    // Keyed by configuration page type and built anew on each call.
    return {
        {Devices::ConfigPage::Lighting, {&ThemeProvider::LIGHTS_SYSTEM, BaseController::LIGHTS_PAGE_ID}},
        {Devices::ConfigPage::Automation, {&ThemeProvider::AUTOMATION_SYSTEM, BaseController::MOTORS_PAGE_ID}},
        {Devices::ConfigPage::Scenarios, {&ThemeProvider::SCENARIO_SYSTEM, BaseController::SCENARIOS_PAGE_ID}},
        {8000, {&ThemeProvider::THERMOREGULATION_SYSTEM, BaseController::TERMO_PAGE_ID}},
        {20000, {&ThemeProvider::LIGHT_SENSOR_SYSTEM, BaseController::LUMIN_PAGE_ID}},
        {21000, {&ThemeProvider::PRESENCE_SYSTEM, BaseController::PRESENCE_PAGE_ID}},
        {22000, {&ThemeProvider::WEBSERVER_SYSTEM, BaseController::WEB_SERVERS_PAGE_ID}},
        {23000, {&ThemeProvider::SOUND_SYSTEM, BaseController::SOUND_PAGE_ID}},
        {7000, {&ThemeProvider::ENERGY_SYSTEM, BaseController::ENERGY_DATA_PAGE_ID}},
        {18000, {&ThemeProvider::LOAD_MANAGEMENT_SYSTEM, BaseController::LOAD_MANAGEMENT_PAGE_ID}},
    };
}

} // namespace

HomePageIcons::HomePageIcons(NavigationWindow* window)
    : m_window(window)
{
}

QList<NavigationIcon> HomePageIcons::load(const Devices::Configuration* configuration,
                                          const QList<BaseController*>& controllers, const DriverMap& drivers)
{
    const QMap<int, HomeIconKind> kinds = homeIconKinds();
    QList<NavigationIcon> icons;
    for (BaseController* controller : controllers) {
        // Devices load for every controller, even one without a matching page; a count below 1
        // yields no icon.
        const int count = controller->loadDevices(configuration);
        for (const Devices::ConfigPage& page : configuration->pages()) {
            // Several pages of one type each give an icon with the same id, so the map keeps only
            // the last page's id.
            if (page.pageType() != controller->controlledPageType() || count < 1 || !kinds.contains(page.pageType()))
                continue;
            const HomeIconKind kind = kinds.value(page.pageType());
            icons.append(NavigationIcon(
                Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(*kind.renderer), {}),
                page.description(), kind.iconId));
            // load never clears the map; clear() does, so earlier entries stay until it is called.
            m_pageMap.insert(kind.iconId, page.id());
        }
        // The drivers are handed over after the devices are loaded, for every controller.
        controller->setDrivers(drivers);
    }
    return icons;
}

void HomePageIcons::show(const QList<NavigationIcon>& icons) const
{
    // The QPointer becomes null once the window is destroyed, and nothing is shown then.
    Gadgets::NavigationControl* navigation = m_window ? m_window->navigationControl() : nullptr;
    if (!navigation)
        return;
    navigation->setIcons(icons, false);
    if (Gadgets::NavigationLabels* labels = navigation->labels()) {
        labels->setLabelsRefreshButtonsVisible(false);
        labels->setCanEditLabels(false);
        labels->hideAllSliders();
    }
    navigation->setShowBackButton(false);
    navigation->clearSelectedIcon();
    navigation->clearCentralContent();
    navigation->setCurrentPageId(HOME_PAGE_ID);
    // m_window is non-null here, since navigation came from it.
    if (!navigation->commandControl1() && m_window->navigationContainer())
        m_window->navigationContainer()->setElementsSuffix(QString());
}

void HomePageIcons::retranslateTooltips(DeviceIcons& icons) const
{
    Gadgets::NavigationControl* navigation = m_window ? m_window->navigationControl() : nullptr;
    if (!navigation || navigation->icons().isEmpty())
        return;
    const QList<Devices::ConfigPage> pages = Settings::devicesConfiguration()->pages();
    for (const NavigationIcon& icon : icons.all()) {
        // Icons missing from the map fall back to the home page id and only match a page with that
        // id.
        const int pageId = m_pageMap.value(icon.id(), HOME_PAGE_ID);
        const auto page = std::find_if(pages.cbegin(), pages.cend(),
                                       [pageId](const Devices::ConfigPage& p) { return p.id() == pageId; });
        if (page != pages.cend())
            icons.setStoredIconName(icon.id(), page->description());
    }
    if (navigation->currentPageId() == HOME_PAGE_ID)
        navigation->setIcons(icons.all(), true);
}

} // namespace Corvane::Sentrel::Controllers
