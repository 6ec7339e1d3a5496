#pragma once

#include "windows/NavigationWindow.h"

namespace Corvane::Sentrel {

namespace Controllers {
class NavigationController;
}

// The program's main window: the navigation window with the navigation
// controller made for it, handed to it to own, and initialised. It keeps the
// navigation window's meta-object: its translations and logs name that.
class MainWindow : public NavigationWindow
{
public:
    explicit MainWindow(QWidget* parent = nullptr,
                        std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> cursor = {});

    Controllers::NavigationController* navigationController() const;
};

} // namespace Corvane::Sentrel
