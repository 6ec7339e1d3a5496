/*
 * Adjusts QTableView's keyboard navigation for property panes. Tab and Shift+Tab are redirected
 * through CellTabOrder to editable cells. Bare Up and Down presses are flagged while the base
 * moves the current cell. A drop-down editor opened by such a move gets this view as its event
 * filter, so further bare Up and Down presses close it and move on instead of changing its entry.
 */
#include "editing/PropertyTableView.h"

#include "editing/CellTabOrder.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace Corvane::Configurator {

PropertyTableView::PropertyTableView(QWidget* parent)
    : QTableView(parent)
{
}

QModelIndex PropertyTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex proposed = QTableView::moveCursor(action, modifiers);
    // Arrow keys, Home, End and paging keep Qt's own target.
    if (action != MoveNext && action != MovePrevious)
        return proposed;
    return CellTabOrder::editableFrom(*this, proposed, action == MoveNext);
}

bool PropertyTableView::isRowStep(const QKeyEvent& event)
{
    // Alt, Ctrl or Shift held makes the press something other than a plain row step.
    return (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)
        && !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
}

void PropertyTableView::keyPressEvent(QKeyEvent* event)
{
    // The flag holds only while the base handles this press, so an edit() opened by the resulting
    // current change sees it; afterwards it is restored.
    const QScopedValueRollback<bool> walking(m_walking, isRowStep(*event));
    QTableView::keyPressEvent(event);
}

bool PropertyTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    // The row was reached with Up or Down: its drop-down passes them on.
    if (trigger == CurrentChanged && m_walking) {
        if (auto* combo = qobject_cast<QComboBox*>(indexWidget(index)))
            combo->installEventFilter(this);
    }
    return true;
}

bool PropertyTableView::eventFilter(QObject* watched, QEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo || event->type() != QEvent::KeyPress)
        return QTableView::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isRowStep(*key)) {
        // The user works in the drop-down now: its keys are its own.
        combo->removeEventFilter(this);
        return QTableView::eventFilter(watched, event);
    }
    // Closed without its value written, then the walk goes on.
    closeEditor(combo, QAbstractItemDelegate::NoHint);
    // Replays the press on the view, which sets the flag again, so the next row's drop-down is
    // filtered in turn.
    keyPressEvent(key);
    return true;
}

} // namespace Corvane::Configurator
