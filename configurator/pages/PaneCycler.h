#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace Corvane::Configurator {

// Moves the keyboard focus between the panes of a window, as desktop
// programs do: Ctrl+Tab and F6 to the next pane, Ctrl+Shift+Tab and Shift+F6
// to the previous one, round the list; hidden and disabled panes are passed
// over. The keys work wherever the focus is in owner's window, an open cell
// editor included, so that Tab can stay with the cells of a table; from
// outside the panes (the window's tool bar) they lead to the first pane or
// the last.
class PaneCycler : public QObject
{
    Q_OBJECT

public:
    PaneCycler(QWidget* owner, const QList<QWidget*>& panes);

private:
    void focusNextPane();
    void focusPreviousPane();
    void addKeys(QWidget* owner, const QList<QKeySequence>& keys, void (PaneCycler::*move)());
    void move(int step);
    int paneOfFocus() const;
    bool canTakeFocus(const QWidget* pane) const;

    QList<QPointer<QWidget>> m_panes;
};

} // namespace Corvane::Configurator
