#pragma once

class QString;

namespace Corvane::Devices {
class GuiProperties;
}

namespace Corvane::Sentrel {

// What the navigation window asks of the controller it owns, which is made
// above the windows and handed to it.
class NavigationWindowController
{
public:
    virtual ~NavigationWindowController() = default;

    // The window has left full-screen mode: the pages give their carousel
    // back its scale.
    virtual void handleFullScreenExit() = 0;
    // Applies the user settings changed from previous.
    virtual void settingsChanged(const Devices::GuiProperties& previous) = 0;
    // Switches to the project at filePath, which has just been read ahead.
    virtual void switchToProjectReadAhead(const QString& filePath) = 0;
};

} // namespace Corvane::Sentrel
