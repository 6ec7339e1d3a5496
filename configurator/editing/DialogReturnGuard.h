#pragma once

#include <QObject>

class QDialog;
class QKeyEvent;
class QWidget;

namespace Corvane::Configurator::Editors {

// Keeps a dialog from taking as its own a Return that an open list or a
// cell's editor took: the list chooses its entry, the editor ends, and the
// key that then reaches the dialog confirms nothing. Only a Return that no
// list or editor took confirms.
//
// It watches the application's key events while the dialog is shown, since
// a drop-down's list is a window of its own: each key press begins with a
// shortcut check, sent before the key itself, at which the guard sees what
// the key will meet.
class DialogReturnGuard : public QObject
{
    Q_OBJECT

public:
    explicit DialogReturnGuard(QDialog* dialog);
    ~DialogReturnGuard() override;

    // Watches from the dialog's showing to its hiding.
    void start();
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isReturn(const QEvent* event);
    // Whether a key sent to receiver reaches an open list or a cell's
    // editor of the dialog.
    bool reachesListOrEditor(const QObject* receiver) const;
    bool belongsToDialog(const QObject* object) const;

    QDialog* m_dialog;
    bool m_watching = false;
    // The Return being pressed now was taken by a list or an editor; until
    // the key is released.
    bool m_taken = false;
};

} // namespace Corvane::Configurator::Editors
