/*
 * Keeps the data controls of a page's devices: one per device for the carousel and one per device
 * for a favourite window, each map keyed by device id and owning its controls. showCarousel
 * creates the missing carousel controls through the createDataControl hook, hands them to the
 * carousel in the devices' order, and keeps the selected icon in step with the carousel index. A
 * favourite control's scale is stored in the favourite's settings. While no control exists, the
 * scale waits in m_storedDataControlScales until a control is set and restoreDataControlScale
 * runs. Favourite controls are placed beside their favourite and kept on its screen through
 * DataWindowPlacement.
 */
#include "pages/energy/BaseDataControlsController.h"

#include "windows/CarouselController.h"
#include "pages/energy/DataWindowPlacement.h"
#include "settings/Settings.h"
#include "windows/BaseSceneWindow.h"
#include "windows/FavoriteWindow.h"
#include "windows/NavigationWindow.h"

#include "controls/SvgControlObject.h"
#include "devices/BaseDevice.h"
#include "devices/GuiProperties.h"
#include "frame/SvgWindowFrame.h"
#include "hosting/BaseQMLWrapper.h"
#include "navigation/NavigationControl.h"
#include "utilities/WidgetUtilities.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Corvane::Sentrel::Controllers {

using Gadgets::SvgControlObject;

namespace {

const double DEFAULT_DATA_CONTROL_SCALE = 1.0;

// A stored data-control scale as the control may take it: a number that is
// no scale at all (not finite, zero or negative) is no scale stored, others
// keep to the range a data window can be resized in.
double storedDataControlScale(double scale)
{
    // Example: NaN, 0 or -2 give 1.0; a scale above the frame's maximum gives that maximum.
    if (!std::isfinite(scale) || scale <= 0.0)
        return DEFAULT_DATA_CONTROL_SCALE;
    return std::clamp(scale, Gadgets::SvgWindowFrame::MINIMUM_SCALE, Gadgets::SvgWindowFrame::MAXIMUM_SCALE);
}

int deviceIdOf(const BaseDataControlsController::DataControlMap& map, const SvgControlObject* control)
{
    // The map is ordered by id, so the first match is the smallest id.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value() == control)
            return it.key();
    return -1;
}

void deleteAll(BaseDataControlsController::DataControlMap& map)
{
    // The map is emptied before any delete, so the destroyed handler set up in
    // setFavoriteDataControl finds no entry to erase while the controls are destroyed.
    const BaseDataControlsController::DataControlMap controls = std::exchange(map, {});
    for (SvgControlObject* control : controls)
        delete control;
}

} // namespace

BaseDataControlsController::BaseDataControlsController(NavigationWindow* window)
    : BaseController(window)
{
}

BaseDataControlsController::~BaseDataControlsController()
{
    clearControls();
}

SvgControlObject* BaseDataControlsController::favoriteDataControl(int deviceId) const
{
    return m_favoriteDataControls.value(deviceId, nullptr);
}

void BaseDataControlsController::setFavoriteDataControl(int deviceId, SvgControlObject* control)
{
    // insert replaces a control already set for the id; the old one is not deleted here.
    m_favoriteDataControls.insert(deviceId, control);
    // Compared as entered: the control is no SvgControlObject any more when
    // its QObject part reports the end.
    const SvgControlObject* entered = control;
    connect(control, &QObject::destroyed, this, [this, deviceId, entered] {
        const auto it = m_favoriteDataControls.constFind(deviceId);
        // The entry is erased only if it still holds this control, so a newer control set later
        // for the same id is kept.
        if (it != m_favoriteDataControls.cend() && it.value() == entered)
            m_favoriteDataControls.erase(it);
    });
}

SvgControlObject* BaseDataControlsController::dataControl(int deviceId) const
{
    return m_dataControls.value(deviceId, nullptr);
}

QList<SvgControlObject*> BaseDataControlsController::controls(int deviceId) const
{
    QList<SvgControlObject*> found;
    // The carousel control comes first, then the favourite's; the list is empty when neither
    // exists.
    if (SvgControlObject* control = dataControl(deviceId))
        found.append(control);
    if (SvgControlObject* control = favoriteDataControl(deviceId))
        found.append(control);
    return found;
}

int BaseDataControlsController::getDeviceIdFromDataControl(const SvgControlObject* control) const
{
    const int id = deviceIdOf(m_dataControls, control);
    // A control found in both maps gives the id from the carousel map.
    return id >= 0 ? id : deviceIdOf(m_favoriteDataControls, control);
}

void BaseDataControlsController::showCarousel()
{
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    // Nothing is rebuilt while the carousel is already shown; handleIconsReordered hides it first
    // so that it is rebuilt.
    if (!carousel || carousel->isCarouselVisible())
        return;
    createDataControls();
    QList<SvgControlObject*> list;
    collectCarouselControls(list);
    // The selection is preserved while the carousel shows; pageChanged releases it when another
    // page is shown.
    if (navigationControl())
        navigationControl()->setPreserveSelection(true);
    carousel->showCarousel(list, carouselScale());
    // Run once right after showing, so the selected icon matches the carousel's current index
    // straight away.
    handleCarouselMovementEnded();
}

void BaseDataControlsController::collectCarouselControls(QList<SvgControlObject*>& controls) const
{
    controls.clear();
    // Devices without a control are skipped; the rest keep the order of orderedDevices.
    for (const Devices::BaseDevice* device : orderedDevices())
        if (SvgControlObject* control = m_dataControls.value(device->id(), nullptr))
            controls.append(control);
}

bool BaseDataControlsController::handleIconsReordered()
{
    // Only the page being shown takes the new order from the navigation control's icons.
    if (!isCurrentPage())
        return false;
    QList<int> ids;
    for (const Gadgets::Models::NavigationIcon& icon : navigationControl()->icons())
        ids.append(icon.id());
    // The new order is applied and saved before the carousel is rebuilt, so showCarousel collects
    // the controls in that order.
    reorderIcons(ids);
    saveSettings();
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    if (carousel && carousel->isCarouselVisible()) {
        carousel->hideCarousel();
        showCarousel();
    }
    return true;
}

void BaseDataControlsController::updateControlsCache()
{
    BaseController::updateControlsCache();
    for (SvgControlObject* control : std::as_const(m_dataControls))
        control->updateCachedData();
    for (SvgControlObject* control : std::as_const(m_favoriteDataControls))
        control->updateCachedData();
}

void BaseDataControlsController::handleFullScreenExit()
{
    if (!isCurrentPage() || !navigationWindow() || !navigationWindow()->carouselController())
        return;
    navigationWindow()->carouselController()->setCarouselDelegateScaleFactor(carouselScale());
}

void BaseDataControlsController::pageChanged()
{
    // Leaving for another page hides the carousel and rewinds it to its first item; a change onto
    // this page does neither.
    if (navigationControl() && navigationControl()->currentPageId() != controlledPageId()) {
        navigationControl()->setPreserveSelection(false);
        if (CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr) {
            carousel->hideCarousel();
            carousel->setCarouselCurrentIndex(0);
        }
    }
    BaseController::pageChanged();
}

void BaseDataControlsController::retranslateUi()
{
    BaseController::retranslateUi();
    for (SvgControlObject* control : std::as_const(m_dataControls))
        control->retranslateUi();
    for (SvgControlObject* control : std::as_const(m_favoriteDataControls))
        control->retranslateUi();
}

void BaseDataControlsController::handleCarouselIndexChanged(int index)
{
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    // While the carousel moves, index changes only pass through; handleCarouselMovementEnded
    // selects the icon once the movement ends.
    if (carousel && !carousel->moving())
        selectIconAtCarouselIndex(index);
    BaseController::handleCarouselIndexChanged(index);
}

void BaseDataControlsController::handleCarouselMovementEnded()
{
    if (CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr)
        selectIconAtCarouselIndex(carousel->currentIndex());
    BaseController::handleCarouselMovementEnded();
}

void BaseDataControlsController::selectIconAtCarouselIndex(int index)
{
    // The index counts icons: an index outside the icon list, or a missing navigation control,
    // selects nothing.
    if (index >= 0 && index < deviceIcons().count() && navigationControl())
        navigationControl()->setSelectedIcon(deviceIcons().at(index), true);
}

double BaseDataControlsController::carouselScale() const
{
    return Settings::guiProperties().carouselScale(controlledPageType());
}

Devices::UserDeviceSettings::Favorite BaseDataControlsController::getFavoriteSettings(FavoriteWindow* window) const
{
    Devices::UserDeviceSettings::Favorite favorite = BaseController::getFavoriteSettings(window);
    // The last value of a stored favourite is the scale of its data control.
    const SvgControlObject* control = m_favoriteDataControls.value(window->deviceId(), nullptr);
    // A live control gives its present scale; without one, the stored scale is used, or 1.0 when
    // none is stored.
    favorite.opacity = control ? control->scale()
                               : m_storedDataControlScales.value(window->deviceId(), DEFAULT_DATA_CONTROL_SCALE);
    return favorite;
}

void BaseDataControlsController::loadSettingsForFavorite(const Devices::UserDeviceSettings::Favorite& favorite)
{
    // Example: a stored 0 becomes 1.0. An existing control is resized now; otherwise the scale
    // waits for restoreDataControlScale.
    const double scale = storedDataControlScale(favorite.opacity);
    if (SvgControlObject* control = m_favoriteDataControls.value(favorite.deviceId, nullptr))
        control->setScale(scale);
    else
        m_storedDataControlScales.insert(favorite.deviceId, scale);
}

void BaseDataControlsController::restoreDataControlScale(int deviceId)
{
    SvgControlObject* control = m_favoriteDataControls.value(deviceId, nullptr);
    if (control && m_storedDataControlScales.contains(deviceId))
        control->setScale(m_storedDataControlScales.take(deviceId));
}

void BaseDataControlsController::handleFavoriteClose(FavoriteWindow* window)
{
    // Only the window whose scene holds the data control takes it along.
    SvgControlObject* control = m_favoriteDataControls.value(window->deviceId(), nullptr);
    if (control && control->scene() == window->graphicsScene()) {
        m_favoriteDataControls.remove(window->deviceId());
        window->removeRootControl(control);
        delete control;
    }
    // The stored scale is dropped whichever window closes, so a favourite opened again starts from
    // its settings.
    m_storedDataControlScales.remove(window->deviceId());
    BaseController::handleFavoriteClose(window);
}

void BaseDataControlsController::positionDataWindow(BaseSceneWindow* window, int deviceId)
{
    SvgControlObject* data = m_favoriteDataControls.value(deviceId, nullptr);
    SvgControlObject* favorite = window ? window->mainControl() : nullptr;
    if (!data || !favorite)
        return;
    const QRect screenArea = screenAreaOf(window);
    // The placement works on screen coordinates: the scene's origin on
    // screen takes positions back and forth.
    const QPointF origin = window->mapSceneToGlobal(QPointF(0, 0));
    // The favourite is measured including its children and moved into screen coordinates by the
    // scene's origin.
    const QRectF favoriteRect = favorite->totalSceneBounds(true).translated(origin);
    // The data control's rectangle in its parent's coordinates, shifted by its own position, so
    // only its size and offset go into the placement.
    const QRectF dataRect = data->mapRectToParent(data->boundingRect()).translated(-data->pos());
    const DataWindowPlacement::Result result = DataWindowPlacement::place(screenArea, favoriteRect, dataRect);
    // Example: with the scene's origin at (100, 50) on screen and a result at (400, 300), the
    // control goes to (300, 250) in the scene.
    data->setPos(result.position - origin);
}

void BaseDataControlsController::keepDataWindowOnScreen(BaseSceneWindow* window, int deviceId)
{
    SvgControlObject* data = m_favoriteDataControls.value(deviceId, nullptr);
    if (!data || !window || !window->mainControl())
        return;
    const QPointF origin = window->mapSceneToGlobal(QPointF(0, 0));
    const QRectF dataRect = data->mapRectToParent(data->boundingRect()).translated(-data->pos());
    // The present position is taken to screen coordinates, passed to movedInside with the screen
    // area, and the result is taken back into the scene.
    data->setPos(DataWindowPlacement::movedInside(screenAreaOf(window), dataRect, data->pos() + origin) - origin);
}

QRect BaseDataControlsController::screenAreaOf(const BaseSceneWindow* window)
{
    // The screen is chosen at the window's hot spot, mapped from the main control to the scene and
    // then to screen; mainControl must not be null, which both callers check.
    const QPointF hotSpot = window->mapSceneToGlobal(window->mainControl()->mapToScene(window->hotSpot()));
    // Rounded to the nearest pixel: (10.5, 3.4) gives (11, 3).
    return DataWindowPlacement::screenAreaAt(QPoint(int(std::lround(hotSpot.x())), int(std::lround(hotSpot.y()))));
}

void BaseDataControlsController::clearControls()
{
    // The carousel only borrows the controls: it lets go of them first.
    CarouselController* carousel = navigationWindow() ? navigationWindow()->carouselController() : nullptr;
    if (carousel) {
        const QList<SvgControlObject*> shown = carousel->carouselControls();
        // The carousel is hidden only when it shows a control of this page; one showing another
        // page's controls stays as it is.
        const bool showsOurs = std::any_of(shown.cbegin(), shown.cend(), [this](const SvgControlObject* control) {
            return deviceIdOf(m_dataControls, control) >= 0;
        });
        if (showsOurs)
            carousel->hideCarousel();
    }
    deleteAll(m_dataControls);
    // A favourite outlives its data control: a new one comes back at its size.
    for (auto it = m_favoriteDataControls.cbegin(); it != m_favoriteDataControls.cend(); ++it)
        m_storedDataControlScales.insert(it.key(), it.value()->scale());
    deleteAll(m_favoriteDataControls);
}

void BaseDataControlsController::createDataControls()
{
    for (Devices::BaseDevice* device : std::as_const(m_devices))
        if (!m_dataControls.contains(device->id()))
            if (SvgControlObject* control = createDataControl(device))
                m_dataControls.insert(device->id(), control);
}

SvgControlObject* BaseDataControlsController::createDataControl(Devices::BaseDevice*)
{
    // The default makes no control, so the carousel stays empty unless a subclass overrides this.
    return nullptr;
}

void BaseDataControlsController::hideFavoriteDataControl()
{
    // Meant for a signal of the control itself: when this is called directly, sender() is null or
    // not a SvgControlObject, and nothing is hidden.
    if (auto* control = qobject_cast<SvgControlObject*>(sender()))
        control->setVisible(false);
}

void BaseDataControlsController::onCarouselControlResizeRequest(qreal scale)
{
    if (navigationWindow())
        navigationWindow()->onCarouselControlResizeRequest(scale, controlledPageType());
}

} // namespace Corvane::Sentrel::Controllers
