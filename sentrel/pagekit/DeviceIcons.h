#pragma once

#include "models/NavigationIcon.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace Corvane::Devices {
class BaseDevice;
}
namespace Corvane::Gadgets {
class CommandControl;
class FavoriteControl;
class NavigationControl;
class NavigationLabels;
namespace Models {
class DropDownItemModel;
class DropDownModel;
} // namespace Models
namespace Utilities {
class IconRenderer;
class RendererContainer;
} // namespace Utilities
} // namespace Corvane::Gadgets

namespace Corvane::Sentrel::Controllers {

class FavoriteWindows;

// The book of a page controller's device icons, in carousel order, each
// found by its id. A change to an icon is drawn on the carousel while the
// page is shown and on the device's favourites, and slider changes also
// reach the device's label. Keeps the icons' order and the favourite
// indicator, and opens the page on the carousel.
class DeviceIcons
{
public:
    // What the book asks of its page.
    class Page
    {
    public:
        // Whether the carousel shows this page now.
        virtual bool isCurrentPage() const = 0;
        // Whether the item of an icon id has a favourite window.
        virtual bool hasFavoriteFor(int uniqueId) const = 0;
        // Icon of a favourite whose item has no carousel icon.
        virtual Gadgets::Utilities::RendererContainer* favoriteIconRenderer() const = 0;
        virtual Devices::BaseDevice* getDeviceById(int id) const = 0;

    protected:
        ~Page() = default;
    };

    // navigation may be null (no carousel): changes then stay in the book
    // and on the favourites.
    DeviceIcons(Page& page, Gadgets::NavigationControl* navigation, const FavoriteWindows& favorites);

    QList<Gadgets::Models::NavigationIcon> all() const { return m_icons; }
    int count() const { return int(m_icons.size()); }
    // A copy of the icon at that position; an empty icon outside the book.
    Gadgets::Models::NavigationIcon at(int position) const { return m_icons.value(position); }
    // The position of the first icon with that id, -1 if none.
    int indexOf(int id) const;
    void append(const Gadgets::Models::NavigationIcon& icon) { m_icons.append(icon); }
    void clear() { m_icons.clear(); }

    // Opens the page pageId: its icons, the page's picture in the centre
    // and labels that may be renamed.
    void showPage(int pageId, const QString& systemRenderer, bool refreshButtons);
    // Moves the icons with the given ids to the positions of the list.
    void reorder(const QList<int>& ids);
    // The icons take the order shown on the carousel. False off the page.
    bool takeShownOrder();

    void setIconState(int id, Gadgets::Models::NavigationIcon::State state);
    void setIconText(int id, const QString& text);
    // The name under the icon, on the carousel too; favourites take names
    // of their own (FavoriteWindows::setName).
    void setIconName(int id, const QString& name);
    // The name kept for when the icon is shown again; nothing is redrawn.
    void setStoredIconName(int id, const QString& name);
    void setIconMinValue(int id, double value);
    void setIconMaxValue(int id, double value);
    void setIcon(int id, Gadgets::Utilities::RendererContainer* renderer);
    void setIconRenderer(int id, const Gadgets::Utilities::IconRenderer& renderer);
    void setIconSupportsValue(int id, bool supports);
    void setSupportsDeviceInfo(int id, bool supports);
    void setDeviceInfo(int id, const QString& info);
    void setDeviceDropDownItemsModels(int id, const QList<Gadgets::Models::DropDownItemModel*>& models);
    void setDeviceDropDownModel(int id, const Gadgets::Models::DropDownModel& model);
    void setSliderValueBounds(int id, double minimum, double maximum, double step);
    void setSliderTextFormat(int id, const QString& format);
    void setSliderValuePrecision(int id, int precision);
    void setSliderValueStep(int id, double step);
    void setSliderInvalidValueSteps(int id, const QSet<int>& steps);
    void setSliderValue(int id, double value);
    void addRemoveIconIndicator(int iconId, const QString& indicatorName, bool present);

    void updateUI(const Gadgets::Models::NavigationIcon& icon);
    void updateSliders(int selectedSegment);
    QList<Gadgets::Models::NavigationIcon> withFavoriteIndicators(
        const QList<Gadgets::Models::NavigationIcon>& icons) const;

    static Gadgets::Utilities::IconRenderer addRemoveIndicator(const Gadgets::Utilities::IconRenderer& renderer,
                                                               Gadgets::Utilities::RendererContainer* indicator,
                                                               bool present);
    static Gadgets::Utilities::IconRenderer addRemoveIndicator(const Gadgets::Utilities::IconRenderer& renderer,
                                                               const QString& indicatorName, bool present);
    static void updateButtonIcon(const QString& buttonId, const QList<Gadgets::CommandControl*>& commandControls,
                                 const QList<Gadgets::FavoriteControl*>& favoriteControls,
                                 const Gadgets::Models::NavigationIcon& icon);

private:
    template<typename Change>
    void changeIcon(int id, Change change);
    template<typename Change>
    void changeFavorites(int id, Change change);
    // Calls change with the labels and the segment of the icon's label while
    // the page is shown.
    void changeLabel(int id, const std::function<void(Gadgets::NavigationLabels*, int segment)>& change);

    Page& m_page;
    Gadgets::NavigationControl* m_navigation = nullptr;
    const FavoriteWindows& m_favorites;
    QList<Gadgets::Models::NavigationIcon> m_icons;
};

} // namespace Corvane::Sentrel::Controllers
