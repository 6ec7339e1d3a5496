/*
 * Opens a sensor address dialog for the Address column of any row that has a device, and leaves
 * every other cell to BaseDeviceEditDelegate.
 */
#include "editing/SensorEditDelegate.h"

#include "devices/BaseDeviceProperties.h"
#include "editing/AddressEditor.h"
#include "tablemodels/BaseTableModel.h"
#include "tablemodels/SensorAddressModel.h"

namespace Corvane::Configurator::EditDelegates {

QWidget* SensorEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const TableModels::BaseTableModel* tableModel = model(index);
    const Devices::BaseDeviceProperties* device = tableModel ? tableModel->device(index.row()) : nullptr;
    if (device && index.column() == tableModel->columnIndex(TableModels::Column::Address)) {
        auto* dialog = new Editors::AddressEditor(parent);
        // The dialog starts from the device's address and is the parent of the model.
        dialog->setModel(new TableModels::SensorAddressModel(device->address(), dialog));
        return adoptDialogEditor(dialog);
    }
    return BaseDeviceEditDelegate::createEditor(parent, option, index);
}

void SensorEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The dialog already holds the address, so nothing is loaded here; writing its result is left
    // to the base's setModelData.
    if (qobject_cast<Editors::AddressEditor*>(editor))
        return;
    BaseDeviceEditDelegate::setEditorData(editor, index);
}

} // namespace Corvane::Configurator::EditDelegates
