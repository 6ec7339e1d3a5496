/*
 * Keeps a page's carousel icons in order and sends each change to every place the icon is drawn.
 * Setters go through changeIcon, which edits the stored icon and redraws it with updateUI, then
 * through changeFavorites, which forwards the change to the item's favourite controls. Slider
 * setters also call changeLabel, which edits the icon's label on the carousel. The favourite
 * indicator is decided on the copies sent out, from Page::hasFavoriteFor: it is added for the
 * carousel and removed for favourite windows. Page supplies whether the page is shown, the devices
 * and the fallback favourite icon.
 */
#include "pagekit/DeviceIcons.h"

#include "pagekit/FavoriteWindows.h"
#include "windows/FavoriteWindow.h"

#include "commandcontrol/CommandControl.h"
#include "controls/IconRenderer.h"
#include "devices/BaseDevice.h"
#include "favorite/FavoriteControl.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

using Gadgets::FavoriteControl;
using Gadgets::NavigationLabels;
using Gadgets::Models::NavigationIcon;
using Gadgets::Utilities::IconRenderer;
using Gadgets::Utilities::RendererContainer;

// Holds references to the page and the favourites, which must outlive the book.
DeviceIcons::DeviceIcons(Page& page, Gadgets::NavigationControl* navigation, const FavoriteWindows& favorites)
    : m_page(page)
    , m_navigation(navigation)
    , m_favorites(favorites)
{
}

int DeviceIcons::indexOf(int id) const
{
    // A linear scan; with duplicate ids the first one wins.
    for (int i = 0; i < m_icons.size(); ++i)
        if (m_icons.at(i).id() == id)
            return i;
    return -1;
}

void DeviceIcons::showPage(int pageId, const QString& systemRenderer, bool refreshButtons)
{
    if (!m_navigation)
        return;
    // The carousel gets copies marked with the favourite indicator; the stored icons are not
    // changed.
    m_navigation->setIcons(withFavoriteIndicators(m_icons), false);
    m_navigation->setCentralContent(Gadgets::ThemeProvider::getRendererFor(systemRenderer), QString());
    m_navigation->setCurrentPageId(pageId);
    if (NavigationLabels* labels = m_navigation->labels()) {
        labels->setLabelsRefreshButtonsVisible(refreshButtons);
        labels->setCanEditLabels(true);
    }
}

void DeviceIcons::reorder(const QList<int>& ids)
{
    // Each id in turn is moved to position i, and the loop stops at the shorter list. An unknown
    // id still uses up its position. For example, [A,B,C] with ids [C,X,A] becomes [C,A,B], X is
    // skipped, then A moves to 2, giving [C,B,A].
    for (int i = 0; i < ids.size() && i < m_icons.size(); ++i) {
        const int from = indexOf(ids.at(i));
        if (from >= 0)
            m_icons.move(from, i);
    }
}

bool DeviceIcons::takeShownOrder()
{
    if (!m_page.isCurrentPage())
        return false;
    // target advances only for found icons, so icons not shown on the carousel end up after the
    // shown ones, in their old relative order.
    int target = 0;
    for (const NavigationIcon& shown : m_navigation->icons()) {
        const int from = indexOf(shown.id());
        if (from >= 0)
            m_icons.move(from, target++);
    }
    return true;
}

template<typename Change>
void DeviceIcons::changeIcon(int id, Change change)
{
    const int position = indexOf(id);
    // An unknown id changes and redraws nothing.
    if (position < 0)
        return;
    change(m_icons[position]);
    // The icon is read again after the change, so the redraw sees the edited values.
    updateUI(m_icons.at(position));
}

template<typename Change>
void DeviceIcons::changeFavorites(int id, Change change)
{
    m_favorites.changeControls(id, change);
}

void DeviceIcons::changeLabel(int id, const std::function<void(NavigationLabels*, int segment)>& change)
{
    const int position = indexOf(id);
    // Labels change only while the page is shown, for a known icon with a label set.
    if (!m_page.isCurrentPage() || position < 0 || !m_navigation->labels())
        return;
    const int segment = m_navigation->getSegmentIndexByIcon(position);
    // The segment comes from the icon's position and is bounds-checked against the labels.
    if (segment >= 0 && segment < m_navigation->labels()->count())
        change(m_navigation->labels(), segment);
}

void DeviceIcons::setIconState(int id, NavigationIcon::State state)
{
    changeIcon(id, [state](NavigationIcon& icon) { icon.setState(state); });
}

void DeviceIcons::setIconText(int id, const QString& text)
{
    changeIcon(id, [&text](NavigationIcon& icon) { icon.setText(text); });
}

void DeviceIcons::setIconName(int id, const QString& name)
{
    const int position = indexOf(id);
    if (position < 0)
        return;
    NavigationIcon& icon = m_icons[position];
    // The tooltip holds the name; favourite windows keep their own names.
    icon.setTooltip(name);
    if (m_page.isCurrentPage())
        m_navigation->updateIcon(withFavoriteIndicators({icon}).constFirst());
}

void DeviceIcons::setStoredIconName(int id, const QString& name)
{
    const int position = indexOf(id);
    if (position >= 0)
        m_icons[position].setTooltip(name);
}

void DeviceIcons::setIconMinValue(int id, double value)
{
    changeIcon(id, [value](NavigationIcon& icon) { icon.setMinValue(value); });
}

void DeviceIcons::setIconMaxValue(int id, double value)
{
    changeIcon(id, [value](NavigationIcon& icon) { icon.setMaxValue(value); });
}

void DeviceIcons::setIcon(int id, RendererContainer* renderer)
{
    // The new renderer has no overlays, so any indicators on the icon are dropped.
    changeIcon(id, [renderer](NavigationIcon& icon) { icon.setRenderer(IconRenderer(renderer, {})); });
}

void DeviceIcons::setIconRenderer(int id, const IconRenderer& renderer)
{
    changeIcon(id, [&renderer](NavigationIcon& icon) { icon.setRenderer(renderer); });
}

void DeviceIcons::setIconSupportsValue(int id, bool supports)
{
    changeIcon(id, [supports](NavigationIcon& icon) { icon.setSupportsValue(supports); });
}

void DeviceIcons::setSupportsDeviceInfo(int id, bool supports)
{
    changeIcon(id, [supports](NavigationIcon& icon) { icon.setSupportsExtendedInfo(supports); });
    changeFavorites(id, [supports](FavoriteControl* f) { f->setLabelSupportsExtendedInfo(supports); });
}

void DeviceIcons::setDeviceInfo(int id, const QString& info)
{
    changeIcon(id, [&info](NavigationIcon& icon) { icon.setDropDownText(info); });
    changeFavorites(id, [&info](FavoriteControl* f) { f->setLabelExtendedInfo(info); });
}

void DeviceIcons::setDeviceDropDownModel(int id, const Gadgets::Models::DropDownModel& model)
{
    changeIcon(id, [&model](NavigationIcon& icon) { icon.setDropDownModel(model); });
    changeFavorites(id, [&model](FavoriteControl* f) { f->setLabelDropDownModel(model); });
}

void DeviceIcons::setDeviceDropDownItemsModels(int id, const QList<Gadgets::Models::DropDownItemModel*>& models)
{
    changeIcon(id, [&models](NavigationIcon& icon) { icon.setDropDownItemsModels(models); });
    changeFavorites(id, [&models](FavoriteControl* f) { f->setLabelDropDownItemsModels(models); });
}

void DeviceIcons::setSliderValueBounds(int id, double minimum, double maximum, double step)
{
    // All three values are set inside one change, so the icon is redrawn once.
    changeIcon(id, [=](NavigationIcon& icon) {
        icon.setMinValue(minimum);
        icon.setMaxValue(maximum);
        icon.setValueStep(step);
    });
    changeFavorites(id, [=](FavoriteControl* f) { f->setSliderValueBounds(minimum, maximum, step); });
    changeLabel(id, [=](NavigationLabels* labels, int segment) {
        labels->setSliderValueBounds(segment, minimum, maximum, step);
    });
}

void DeviceIcons::setSliderTextFormat(int id, const QString& format)
{
    changeIcon(id, [&format](NavigationIcon& icon) { icon.setValueFormat(format); });
    changeFavorites(id, [&format](FavoriteControl* f) { f->setSliderValueFormat(format); });
    changeLabel(id, [&](NavigationLabels* labels, int segment) { labels->setSliderValueFormat(segment, format); });
}

void DeviceIcons::setSliderValuePrecision(int id, int precision)
{
    changeIcon(id, [precision](NavigationIcon& icon) { icon.setValuePrecision(precision); });
    changeFavorites(id, [precision](FavoriteControl* f) { f->setSliderValuePrecision(precision); });
    changeLabel(id, [=](NavigationLabels* labels, int segment) {
        labels->setSliderValuePrecision(segment, precision);
    });
}

void DeviceIcons::setSliderValueStep(int id, double step)
{
    changeIcon(id, [step](NavigationIcon& icon) { icon.setValueStep(step); });
    changeFavorites(id, [step](FavoriteControl* f) { f->setSliderValueStep(step); });
    changeLabel(id, [=](NavigationLabels* labels, int segment) { labels->setSliderValueStep(segment, step); });
}

void DeviceIcons::setSliderInvalidValueSteps(int id, const QSet<int>& steps)
{
    changeIcon(id, [&steps](NavigationIcon& icon) { icon.setInvalidValueSteps(steps); });
    changeFavorites(id, [&steps](FavoriteControl* f) { f->setSliderInvalidValueSteps(steps); });
    changeLabel(id, [&](NavigationLabels* labels, int segment) { labels->setSliderInvalidValueSteps(segment, steps); });
}

void DeviceIcons::setSliderValue(int id, double value)
{
    changeIcon(id, [value](NavigationIcon& icon) { icon.setValue(value); });
    changeLabel(id, [=](NavigationLabels* labels, int segment) { labels->setSliderValue(segment, value); });
    changeFavorites(id, [value](FavoriteControl* f) { f->setSliderValue(value); });
}

void DeviceIcons::addRemoveIconIndicator(int iconId, const QString& indicatorName, bool present)
{
    changeIcon(iconId, [&](NavigationIcon& icon) {
        // Changes the stored renderer; updateUI then adds or removes the favourite indicator on
        // the carousel copy.
        icon.setRenderer(addRemoveIndicator(icon.renderer(), indicatorName, present));
    });
    changeFavorites(iconId, [&](FavoriteControl* f) {
        f->setIconRenderer(addRemoveIndicator(f->iconRenderer(), indicatorName, present));
    });
}

void DeviceIcons::updateUI(const NavigationIcon& icon)
{
    const QString& indicator = Gadgets::ThemeProvider::FAVORITE_INDICATOR;
    if (m_page.isCurrentPage()) {
        // The carousel copy carries the favourite indicator exactly when Page reports a favourite
        // for the id.
        NavigationIcon shown = icon;
        shown.setRenderer(addRemoveIndicator(icon.renderer(), indicator, m_page.hasFavoriteFor(icon.id())));
        m_navigation->updateIcon(shown);
    }
    // Each favourite window of the id is redrawn from its own copy.
    for (FavoriteWindow* window : m_favorites.of(icon.id())) {
        NavigationIcon content = icon;
        // With a main renderer, the favourite shows the icon without the favourite indicator.
        // Without one, it shows the page's favourite icon with no overlays.
        if (icon.renderer().main())
            content.setRenderer(addRemoveIndicator(icon.renderer(), indicator, false));
        else
            content.setRenderer(IconRenderer(m_page.favoriteIconRenderer(), {}));
        window->favoriteControl()->updateContent(content);
    }
}

void DeviceIcons::updateSliders(int selectedSegment)
{
    NavigationLabels* labels = m_navigation ? m_navigation->labels() : nullptr;
    if (!labels)
        return;
    // All sliders are shown first; the loop then hides the image per segment.
    labels->showAllSliders();
    for (int segment = 0; segment < labels->count(); ++segment) {
        const int position = m_navigation->getIconIndexBySegment(segment);
        // A segment with no icon behind it gets no slider image.
        if (position < 0 || position >= m_icons.size()) {
            labels->setSliderImageVisible(segment, false);
            continue;
        }
        const Devices::BaseDevice* device = m_page.getDeviceById(m_icons.at(position).id());
        // An unknown device leaves its segment as showAllSliders set it.
        if (!device)
            continue;
        if (!device->hasSliderValue()) {
            labels->setSliderImageVisible(segment, false);
            continue;
        }
        // The image shows only on the selected segment, while a first command control is open, for
        // a device that shows it. A selectedSegment of -1 therefore hides every image.
        labels->setSliderImageVisible(segment, segment == selectedSegment && m_navigation->commandControl1()
                                                    && device->showsSliderImage());
        labels->setSliderValue(segment, device->currentValue());
    }
}

QList<NavigationIcon> DeviceIcons::withFavoriteIndicators(const QList<NavigationIcon>& icons) const
{
    // Works on a copy, so the caller's list is left unmarked.
    QList<NavigationIcon> marked = icons;
    for (NavigationIcon& icon : marked)
        if (m_page.hasFavoriteFor(icon.id()))
            icon.setRenderer(addRemoveIndicator(icon.renderer(), Gadgets::ThemeProvider::FAVORITE_INDICATOR, true));
    return marked;
}

IconRenderer DeviceIcons::addRemoveIndicator(const IconRenderer& renderer, RendererContainer* indicator, bool present)
{
    QList<RendererContainer*> overlays = renderer.overlays();
    // Adding never duplicates the indicator, and removing drops every copy of it; adding one
    // already there changes nothing.
    if (present && !overlays.contains(indicator))
        overlays.append(indicator);
    else if (!present)
        overlays.removeAll(indicator);
    // The main renderer is kept as it is; only the overlays change.
    return IconRenderer(renderer.main(), overlays);
}

IconRenderer DeviceIcons::addRemoveIndicator(const IconRenderer& renderer, const QString& indicatorName, bool present)
{
    // Looks up the indicator's renderer by its theme name.
    return addRemoveIndicator(renderer, Gadgets::ThemeProvider::getRendererFor(indicatorName), present);
}

void DeviceIcons::updateButtonIcon(const QString& buttonId, const QList<Gadgets::CommandControl*>& commandControls,
                                   const QList<FavoriteControl*>& favoriteControls, const NavigationIcon& icon)
{
    // Every control given gets the same icon for buttonId.
    for (Gadgets::CommandControl* control : commandControls)
        control->setButtonIcon(buttonId, icon);
    for (FavoriteControl* control : favoriteControls)
        control->setCommandControlButtonIcon(buttonId, icon);
}

} // namespace Corvane::Sentrel::Controllers
