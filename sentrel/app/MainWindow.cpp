/*
 * Builds the main window: it makes a NavigationController, hands it to the base window to own,
 * initializes it, and routes context-menu requests to it.
 */
#include "app/MainWindow.h"

#include "home/NavigationController.h"

namespace Corvane::Sentrel {

MainWindow::MainWindow(QWidget* parent, std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> cursor)
    : NavigationWindow(parent, std::move(cursor))
{
    auto controller = std::make_unique<Controllers::NavigationController>(this);
    // The raw pointer is taken before the move, since controller is empty afterward.
    Controllers::NavigationController* navigation = controller.get();
    setNavigationWindowController(std::move(controller));
    navigation->initialize();
    // A right click on the gadget opens the main context menu.
    connect(this, &QWidget::customContextMenuRequested, navigation,
            &Controllers::NavigationController::onContextMenuRequest);
}

Controllers::NavigationController* MainWindow::navigationController() const
{
    // The cast relies on the constructor having installed a NavigationController.
    return static_cast<Controllers::NavigationController*>(navigationWindowController());
}

} // namespace Corvane::Sentrel
