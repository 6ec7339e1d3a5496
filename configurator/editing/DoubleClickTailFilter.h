#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace Corvane::Configurator::Editors {

// Keeps the end of a double-click begun outside a dialog out of it. A cell
// that opens its dialog on the first click of a double-click (a pane's
// table opens on the current cell's change) shows the dialog under the
// pointer: the second click would land in it, take the focus and end the
// editing of the value the dialog opened in. From the dialog's show until
// its first click of its own, the second press of a double-click reaching
// its window is dropped with the double-click and the release.
class DoubleClickTailFilter : public QObject
{
    Q_OBJECT

public:
    explicit DoubleClickTailFilter(QWidget* dialog);

    // Watches the dialog's window (it must exist) until its first click of
    // its own, or disarm().
    void arm();
    void disarm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_dialog;
    QPointer<QWindow> m_window;
    bool m_dropping = false;
};

} // namespace Corvane::Configurator::Editors
