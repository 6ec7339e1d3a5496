#pragma once

class QWidget;

namespace Corvane::Sentrel {

// The workspace (EWMH desktop) a shown window lies on. A window on another
// workspace than the one the user looks at is shown and yet out of sight.
// Off X11, or without a window manager that tells workspaces, every window
// counts as on the current one.
class WorkspacePlacement
{
public:
    WorkspacePlacement() = delete;

    // Whether the window lies on a workspace other than the current one
    // (not on all of them).
    static bool isOnAnotherWorkspace(const QWidget* window);
    // Asks the window manager to move the window to the current workspace,
    // as a pager asks: the user stays on their workspace, where activating
    // the window would take them to its own. Nothing when it lies there.
    static void bringToCurrentWorkspace(const QWidget* window);
};

} // namespace Corvane::Sentrel
