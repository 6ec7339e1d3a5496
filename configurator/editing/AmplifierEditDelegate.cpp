/*
 * Changes only the Address cell of the amplifiers table. There it opens an AddressEditor on an
 * AmplifierAddressModel seeded with the device's address, and setEditorData leaves that dialog
 * untouched. Every other cell and model is handled by BaseDeviceEditDelegate, whose setModelData
 * stores the dialog's address once it is accepted.
 */
#include "editing/AmplifierEditDelegate.h"

#include "devices/BaseDeviceProperties.h"
#include "editing/AddressEditor.h"
#include "tablemodels/AmplifierAddressModel.h"
#include "tablemodels/AmplifiersTableModel.h"

namespace Corvane::Configurator::EditDelegates {

using TableModels::AmplifierAddressModel;

QWidget* AmplifierEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const auto* amplifiers = qobject_cast<const TableModels::AmplifiersTableModel*>(model(index));
    const Devices::BaseDeviceProperties* device = amplifiers ? amplifiers->device(index.row()) : nullptr;
    // A model other than AmplifiersTableModel, or a row without a device, also falls back to the
    // base class.
    if (!device || index.column() != amplifiers->columnIndex(TableModels::Column::Address))
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    // A nonzero sound system type selects the all-areas address rules; zero selects the basic
    // ones.
    const int addressType = amplifiers->soundSystemType() != 0 ? AmplifierAddressModel::ALL_AREAS_ADDRESS_TYPE
                                                               : AmplifierAddressModel::BASIC_ADDRESS_TYPE;
    auto* dialog = new Editors::AddressEditor(parent);
    // The model is parented to the dialog, so it is freed with it.
    dialog->setModel(new AmplifierAddressModel(device->address(), addressType, dialog));
    // When the dialog closes, it is committed and closed as the cell's editor.
    return adoptDialogEditor(dialog);
}

void AmplifierEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (qobject_cast<Editors::AddressEditor*>(editor))
        return;
    BaseDeviceEditDelegate::setEditorData(editor, index);
}

} // namespace Corvane::Configurator::EditDelegates
