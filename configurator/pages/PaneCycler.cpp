/*
 * Cycles the keyboard focus round a fixed list of panes on window-wide shortcuts. Panes are held
 * as QPointers, so a destroyed pane reads as null, and canTakeFocus passes it over. addKeys builds
 * one QAction per direction, owned by the cycler and added to owner. move finds the pane holding
 * the focus, then steps round the list, at most once, to the first pane that can take it.
 */
#include "pages/PaneCycler.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QWidget>

namespace Corvane::Configurator {

PaneCycler::PaneCycler(QWidget* owner, const QList<QWidget*>& panes)
    : QObject(owner)
{
    for (QWidget* pane : panes)
        m_panes.append(pane);
    // Shift+Tab arrives as Backtab with Shift held.
    addKeys(owner, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::Key_F6)}, &PaneCycler::focusNextPane);
    addKeys(owner,
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
             QKeySequence(Qt::SHIFT | Qt::Key_F6)},
            &PaneCycler::focusPreviousPane);
}

void PaneCycler::addKeys(QWidget* owner, const QList<QKeySequence>& keys, void (PaneCycler::*move)())
{
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    // Anywhere in the window: from the tool bar and its language button
    // too, the keys lead into the panes.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, move);
    owner->addAction(action);
}

void PaneCycler::focusNextPane()
{
    move(1);
}

void PaneCycler::focusPreviousPane()
{
    move(-1);
}

void PaneCycler::move(int step)
{
    const int count = int(m_panes.size());
    const int from = paneOfFocus();
    // Without a pane in focus, the first (or last) pane is next.
    int pane = from < 0 ? (step > 0 ? count - 1 : 0) : from;
    // At most one full round; if no pane can take the focus, it stays where it was.
    for (int tried = 0; tried < count; ++tried) {
        pane = (pane + step + count) % count;
        if (canTakeFocus(m_panes.at(pane))) {
            m_panes.at(pane)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

int PaneCycler::paneOfFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (int pane = 0; focus && pane < m_panes.size(); ++pane) {
        const QWidget* widget = m_panes.at(pane);
        // isAncestorOf lets a focused child, such as an open cell editor, count for its pane.
        if (widget && (widget == focus || widget->isAncestorOf(focus)))
            return pane;
    }
    return -1;
}

bool PaneCycler::canTakeFocus(const QWidget* pane) const
{
    return pane && pane->isVisible() && pane->isEnabled() && pane->focusPolicy() != Qt::NoFocus;
}

} // namespace Corvane::Configurator
