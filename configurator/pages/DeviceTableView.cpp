/*
 * A table view for a page's devices that selects whole rows and hands column sizing to a
 * ColumnWidthFitter, which measures cells through cellWidth. setModel links the model's data and
 * row signals to the fitter, and resizes and language changes start fitting again. Device queries
 * go through the model only when it is a BaseTableModel; otherwise they give nothing, 0 or -1. The
 * edit and closeEditor overrides emit editingChanged only when the editing state actually changes.
 */
#include "pages/DeviceTableView.h"

#include "devices/BaseDeviceProperties.h"
#include "editing/BaseEditDelegate.h"
#include "editing/BaseEditorDialog.h"
#include "editing/CellTabOrder.h"
#include "tablemodels/BaseTableModel.h"

#include <QEvent>

namespace Corvane::Configurator {

using Devices::BaseDeviceProperties;
using TableModels::BaseTableModel;

DeviceTableView::DeviceTableView(QWidget* parent)
    : QTableView(parent)
    , m_columnFitter(*this, [this](const QModelIndex& cell) { return cellWidth(cell); })
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A row holds one line: a text too long for its cell is cut by the
    // character, filling the cell, not at the last word that fits.
    setWordWrap(false);
}

void DeviceTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // A null model only clears the view; nothing is connected.
    if (model) {
        // A cell that now reads longer widens its column, one that was the
        // widest and reads shorter narrows it.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    m_columnFitter.fitChanged(topLeft, bottomRight);
                });
        // Inserts, removals, moves, a reset and a layout change all lead to the same rowsChanged,
        // since any of them can change which cell is widest.
        const auto rowsChanged = [this] { m_columnFitter.rowsChanged(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
        connect(model, &QAbstractItemModel::rowsMoved, this, rowsChanged);
        connect(model, &QAbstractItemModel::modelReset, this, rowsChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    }
}

int DeviceTableView::cellWidth(const QModelIndex& cell) const
{
    const QAbstractItemDelegate* delegate = itemDelegateForIndex(cell);
    // A cell with no delegate counts as zero pixels wide.
    if (!delegate)
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // What the cell shows; the grid line takes a pixel of the cell, as it
    // does in sizeHintForColumn.
    const auto* drawing = qobject_cast<const EditDelegates::BaseEditDelegate*>(delegate);
    // A BaseEditDelegate reports the size it actually draws; any other delegate gives its
    // sizeHint. For example, a drawn width of 80 with the grid shown gives 81.
    const QSize size = drawing ? drawing->drawnSize(option, cell) : delegate->sizeHint(option, cell);
    return size.width() + (showGrid() ? 1 : 0);
}

void DeviceTableView::fitColumns(const QList<int>& widths)
{
    m_columnFitter.fit(widths);
}

void DeviceTableView::refitColumns()
{
    m_columnFitter.refit();
}

QModelIndex DeviceTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The base proposes the next cell first; only Tab and Shift+Tab change it, and only on a view
    // whose model is not a BaseTableModel.
    const QModelIndex proposed = QTableView::moveCursor(action, modifiers);
    // A device page goes through all its cells, as before.
    if ((action != MoveNext && action != MovePrevious) || tableModel())
        return proposed;
    // editableFrom starts at the proposed cell and searches forward for MoveNext, backward
    // otherwise.
    return CellTabOrder::editableFrom(*this, proposed, action == MoveNext);
}

bool DeviceTableView::viewportEvent(QEvent* event)
{
    const bool handled = QTableView::viewportEvent(event);
    // The table's width or a vertical scroll bar coming or going.
    if (event->type() == QEvent::Resize)
        m_columnFitter.shareOut();
    return handled;
}

void DeviceTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // Titles and cells read in the new language.
    if (event->type() == QEvent::LanguageChange)
        refitColumns();
}

BaseTableModel* DeviceTableView::tableModel() const
{
    // Null when there is no model or it is not a BaseTableModel; the device queries below then
    // give their empty answers.
    return qobject_cast<BaseTableModel*>(model());
}

void DeviceTableView::removeDevice(int id)
{
    if (BaseTableModel* model = tableModel())
        model->removeDevice(id);
}

int DeviceTableView::devicesCount() const
{
    const BaseTableModel* model = tableModel();
    return model ? model->rowCount() : 0;
}

QList<BaseDeviceProperties*> DeviceTableView::devices() const
{
    const BaseTableModel* model = tableModel();
    return model ? model->devices() : QList<BaseDeviceProperties*>();
}

int DeviceTableView::selectedDeviceId() const
{
    const BaseTableModel* model = tableModel();
    if (!model || !selectionModel())
        return -1;
    const QModelIndex current = selectionModel()->currentIndex();
    // The current index decides, selected or not; a row the model maps to no device gives -1.
    const BaseDeviceProperties* device = current.isValid() ? model->device(current.row()) : nullptr;
    return device ? device->id() : -1;
}

void DeviceTableView::selectedDevices(QList<int>& ids) const
{
    const BaseTableModel* model = tableModel();
    // ids is appended to, never cleared, and ids already in it are not added again.
    if (!model || !selectionModel())
        return;
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        // A selected row yields one index per column, so with four columns the same id comes four
        // times; contains keeps it once.
        for (const QModelIndex& index : range.indexes()) {
            const BaseDeviceProperties* device = model->device(index.row());
            if (device && !ids.contains(device->id()))
                ids.append(device->id());
        }
    }
}

bool DeviceTableView::hasSelectedDevice() const
{
    QList<int> ids;
    selectedDevices(ids);
    return !ids.isEmpty();
}

void DeviceTableView::commitOpenEditor()
{
    if (!isEditing())
        return;
    QWidget* editor = indexWidget(currentIndex());
    // A BaseEditorDialog commits through its own buttons, so it is left open here.
    if (!editor || qobject_cast<Editors::BaseEditorDialog*>(editor))
        return;
    // The value reaches the model before the editor is closed and destroyed.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool DeviceTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The state is compared before and after the base call, so moving from one open editor
    // straight to another emits nothing.
    const bool wasEditing = isEditing();
    const bool opened = QTableView::edit(index, trigger, event);
    if (isEditing() != wasEditing)
        emit editingChanged();
    return opened;
}

void DeviceTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool wasEditing = isEditing();
    QTableView::closeEditor(editor, hint);
    if (isEditing() != wasEditing)
        emit editingChanged();
}

} // namespace Corvane::Configurator
