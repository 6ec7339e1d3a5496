#pragma once

#include "pagekit/BaseController.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QMenu;

namespace Corvane::Devices {
class GuiProperties;
class UserDeviceSettings;
} // namespace Corvane::Devices

namespace Corvane::Sentrel {

class NavigationWindow;

namespace Controllers {

class HomePageIcons;

// The navigation controller's share of the user's settings: applying the
// GUI settings to the main window, the favourites and the theme, and
// reading and filling the per-page settings (home order, device orders,
// names) through the home page's map, where page 0 is the home page.
class NavigationSettings : public QObject
{
    Q_OBJECT

public:
    // The page id under which a controller whose page the project lacks
    // keeps its settings: never the home page's.
    static constexpr int NO_PROJECT_PAGE = BaseController::NO_PROJECT_PAGE;

    // The settings of the page controllers, in their order, whose project
    // pages the home page maps; the context menu takes the skin's style.
    NavigationSettings(NavigationWindow* window, const QList<BaseController*>& controllers,
                       const HomePageIcons& homePage, QMenu* contextMenu);

    void loadGuiSettings(const Devices::GuiProperties& current, const Devices::GuiProperties& previous);
    // The home icons' ids in the order the settings keep.
    QList<int> homeOrder(const Devices::UserDeviceSettings& settings) const;
    void loadPageSettings(const Devices::UserDeviceSettings& settings);
    void fillUserSettings(Devices::UserDeviceSettings& settings,
                          const QList<Gadgets::Models::NavigationIcon>& homeIcons) const;
    // The main window's position to store: in full-screen mode the one it
    // had before, as the full-screen layout is not the user's.
    QPoint windowPosition() const;
    // The project page id of the controller's page.
    int projectPageId(const BaseController* controller) const;

Q_SIGNALS:
    // What the navigation controller passes on: the favourites' transparency,
    // a new language, another project chosen.
    void favoritesTransparencyChanged(int transparency);
    void languageChanged();
    void projectChanged();

private:
    void applyTheme(const QString& skin);
    // Every page controller redraws its favourites and restyles their menu.
    void updateControllersCache();
    void applyContextMenuStyleSheet();

    QPointer<NavigationWindow> m_window;
    QList<BaseController*> m_controllers;
    const HomePageIcons& m_homePage;
    QPointer<QMenu> m_contextMenu;
};

} // namespace Controllers
} // namespace Corvane::Sentrel
