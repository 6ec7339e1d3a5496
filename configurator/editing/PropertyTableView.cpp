#include "editing/PropertyTableView.h"

#include "editing/CellTabOrder.h"

namespace Corvane::Configurator {

PropertyTableView::PropertyTableView(QWidget* parent)
    : QTableView(parent)
{
}

QModelIndex PropertyTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex proposed = QTableView::moveCursor(action, modifiers);
    if (action != MoveNext && action != MovePrevious)
        return proposed;
    return CellTabOrder::editableFrom(*this, proposed, action == MoveNext);
}

} // namespace Corvane::Configurator
