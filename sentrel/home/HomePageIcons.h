#pragma once

#include "models/NavigationIcon.h"

#include <QList>
#include <QMap>
#include <QPointer>

namespace Corvane::Devices {
class Configuration;
}
namespace Corvane::PravikDriver {
class OpenDriver;
}

namespace Corvane::Sentrel {

class NavigationWindow;

namespace Controllers {

class BaseController;
class DeviceIcons;

// The navigation controller's home page: one icon for each project page
// whose controller has devices, in the controllers' order, and the page map
// (home icon id to project page id); the icons shown on the main window's
// carousel and their tooltips, which are the pages' descriptions.
class HomePageIcons
{
public:
    using DriverMap = QMap<int, PravikDriver::OpenDriver*>;

    explicit HomePageIcons(NavigationWindow* window);

    // Loads each page controller's devices and hands it the drivers; returns
    // the home icons of the pages, whose map this keeps.
    QList<Gadgets::Models::NavigationIcon> load(const Devices::Configuration* configuration,
                                                const QList<BaseController*>& controllers, const DriverMap& drivers);
    void clear() { m_pageMap.clear(); }

    // Home icon id to the id of the project page it opens.
    QMap<int, int> pageMap() const { return m_pageMap; }
    // The project page of a home icon, or fallback.
    int projectPageId(int homeIconId, int fallback) const { return m_pageMap.value(homeIconId, fallback); }
    // The home icon of a project page, or fallback.
    int homeIconId(int projectPageId, int fallback) const { return m_pageMap.key(projectPageId, fallback); }

    // Shows icons on the carousel with labels that cannot be renamed,
    // without sliders, back button, selection or central content.
    void show(const QList<Gadgets::Models::NavigationIcon>& icons) const;
    // The icons' tooltips again from the pages' descriptions; the carousel
    // follows on the home page.
    void retranslateTooltips(DeviceIcons& icons) const;

private:
    QPointer<NavigationWindow> m_window;
    QMap<int, int> m_pageMap;
};

} // namespace Controllers
} // namespace Corvane::Sentrel
