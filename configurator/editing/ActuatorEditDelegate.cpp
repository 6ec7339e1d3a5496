/*
 * Chooses the editor for a cell of an actuator row and writes its result back. createEditor picks
 * by column: an address dialog, a yes/no combo for PUL, or a groups dialog. Other columns, and
 * rows without a device, go to the base delegate. setEditorData leaves these editors alone, and
 * setModelData writes PUL and groups itself.
 */
#include "editing/ActuatorEditDelegate.h"

#include "devices/BaseDeviceProperties.h"
#include "editing/AddressEditor.h"
#include "editing/GroupsEditor.h"
#include "editing/YesNoEditor.h"
#include "tablemodels/AddressTreeModel.h"
#include "tablemodels/BaseTableModel.h"

namespace Corvane::Configurator::EditDelegates {

using TableModels::Column;

QWidget* ActuatorEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const TableModels::BaseTableModel* tableModel = model(index);
    // A missing model, or a row without a device, falls back to the base editor.
    const Devices::BaseDeviceProperties* device = tableModel ? tableModel->device(index.row()) : nullptr;
    if (!device)
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    const int column = index.column();
    // The address is copied once, and each editor is seeded from it.
    const Devices::DeviceAddress address = device->address();
    if (column == tableModel->columnIndex(Column::Address)) {
        auto* dialog = new Editors::AddressEditor(parent);
        // The tree model is parented to the dialog, so it is deleted with it.
        dialog->setModel(new TableModels::AddressTreeModel(address, ADDRESS_TYPE, dialog));
        return adoptDialogEditor(dialog);
    }
    if (column == tableModel->columnIndex(Column::Pul)) {
        // A PUL of zero starts at No and any other value at Yes. Choosing an entry ends editing at
        // once.
        auto* editor = new Editors::YesNoEditor(address.pul() != 0, parent);
        connect(editor, &QComboBox::currentIndexChanged, this, &BaseEditDelegate::endEditing);
        return editor;
    }
    if (column == tableModel->columnIndex(Column::Groups))
        return adoptDialogEditor(new Editors::GroupsEditor(address.groups(), parent));
    return BaseDeviceEditDelegate::createEditor(parent, option, index);
}

void ActuatorEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Every editor of these cells starts from the device's value.
    if (qobject_cast<Editors::BaseEditorDialog*>(editor) || qobject_cast<Editors::YesNoEditor*>(editor))
        return;
    BaseDeviceEditDelegate::setEditorData(editor, index);
}

void ActuatorEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const
{
    const TableModels::BaseTableModel* tableModel = model(index);
    // The PUL value comes from the item's UserRole data. If the editor is of another type, nothing
    // is written.
    if (tableModel && index.column() == tableModel->columnIndex(Column::Pul)) {
        if (auto* yesNo = qobject_cast<Editors::YesNoEditor*>(editor))
            itemModel->setData(index, yesNo->currentData(Qt::UserRole), Qt::EditRole);
        // Returning here keeps the base delegate from also writing the cell.
        return;
    }
    if (tableModel && index.column() == tableModel->columnIndex(Column::Groups)) {
        auto* groups = qobject_cast<Editors::GroupsEditor*>(editor);
        // Only an accepted dialog writes, so cancelling the groups dialog leaves the cell
        // unchanged.
        if (groups && groups->accepted()) {
            QList<int> chosen;
            groups->getSelectedGroups(chosen);
            // The chosen groups travel as a QList<int> inside the QVariant.
            itemModel->setData(index, QVariant::fromValue(chosen), Qt::EditRole);
        }
        return;
    }
    BaseDeviceEditDelegate::setModelData(editor, itemModel, index);
}

} // namespace Corvane::Configurator::EditDelegates
