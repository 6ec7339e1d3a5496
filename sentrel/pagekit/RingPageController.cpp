/*
 * Implements the ring behaviour shared by pages whose devices act through a CommandRing. Icon
 * clicks either open the device page from page 0 or toggle the ring on one of this page's icons,
 * and each opening or closing is reported through ringSelectionChanged. The ring receives a
 * callback at construction, and subclasses wire its signals through connectRing.
 */
#include "pagekit/RingPageController.h"

#include "pagekit/FavoriteCommandPanel.h"
#include "windows/FavoriteWindow.h"

#include "controls/SvgContentButton.h"
#include "favorite/FavoriteControl.h"
#include "navigation/NavigationControl.h"

namespace Corvane::Sentrel::Controllers {

using Gadgets::Models::NavigationIcon;

RingPageController::RingPageController(NavigationWindow* window, const QString& systemRenderer,
                                       bool refreshButtons)
    : BaseController(window)
    , m_ring(navigationControl(), [this](Gadgets::CommandControl* ring) { connectRing(ring); })
    , m_systemRenderer(systemRenderer)
    , m_refreshButtons(refreshButtons)
{
}

bool RingPageController::handleNavigationIconClicked(const NavigationIcon& icon, int segmentIndex, bool)
{
    if (!navigationControl())
        return false;
    const int pageId = controlledPageId();
    // On page 0, only the icon whose id is this page's id is taken: it shows the device page and
    // reports -1.
    if (navigationControl()->currentPageId() == 0 && icon.id() == pageId) {
        showDevicePage(m_systemRenderer, m_refreshButtons);
        ringSelectionChanged(-1);
        return true;
    }
    // Icons shown on another page, and ids not among this page's icons, return false as not
    // handled.
    if (navigationControl()->currentPageId() != pageId || indexOfIcon(icon.id()) < 0)
        return false;
    return toggleRing(icon, segmentIndex);
}

bool RingPageController::toggleRing(const NavigationIcon& icon, int segmentIndex)
{
    // A second click on the icon whose ring is open closes the ring and reports -1.
    if (m_ring.closeIfOpenFor(icon.id())) {
        ringSelectionChanged(-1);
        return true;
    }
    // The icons are made from the devices: a stale one does nothing.
    const Devices::BaseDevice* device = getDeviceById(icon.id());
    if (!device)
        return true;
    m_ring.open(icon, segmentIndex, ringButtons(device));
    ringSelectionChanged(segmentIndex);
    return true;
}

// The default does nothing; subclasses override it to follow the selected segment.
void RingPageController::ringSelectionChanged(int) {}

void RingPageController::pageChanged()
{
    m_ring.clearSelection();
}

void RingPageController::updateControlsCache()
{
    BaseController::updateControlsCache();
    // Shown, the ring is refreshed with the carousel it sits on; one not
    // built yet will be built with the new theme.
    if (m_ring.isBuilt() && !m_ring.control()->scene())
        m_ring.control()->updateCachedData();
}

bool RingPageController::toggleFavoritePanel(FavoriteWindow* window, Gadgets::SvgElement* element,
                                             const Devices::BaseDevice* device)
{
    Gadgets::FavoriteControl* control = window->favoriteControl();
    // A null element, or any other element of the favourite, returns false so the caller can treat
    // it otherwise.
    if (!element || element != control->centerButton())
        return false;
    FavoriteCommandPanel::toggle(control, ringButtons(device));
    return true;
}

} // namespace Corvane::Sentrel::Controllers
