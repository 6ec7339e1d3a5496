/*
 * Delegates the OFF command table in column 1. The address row uses the shared A combo of the
 * command delegate, and the other row uses a Yes/No combo for presence. Both combos open on the
 * current value, so setEditorData leaves them alone. setModelData writes presence only when
 * another entry was chosen, and writes the address through writeAddress.
 */
#include "editing/ThermoregulationOffCmdDelegate.h"

#include "editing/ThermoregCommandEditDelegate.h"
#include "editing/YesNoEditor.h"
#include "tablemodels/ThermoregulationOffCmdModel.h"

namespace Corvane::Configurator::EditDelegates {

using TableModels::ThermoregulationOffCmdModel;

ThermoregulationOffCmdDelegate::ThermoregulationOffCmdDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QWidget* ThermoregulationOffCmdDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ThermoregulationOffCmdModel*>(index.model());
    // Other models, and columns other than 1, get the base editor.
    if (!model || index.column() != 1)
        return BaseEditDelegate::createEditor(parent, option, index);
    if (index.row() == ThermoregulationOffCmdModel::AddressRow)
        return ThermoregCommandEditDelegate::createAddressEditor(this, parent, model->addressType(), index);
    // Opens on the model's current presence.
    auto* editor = new Editors::YesNoEditor(model->presence(), parent);
    rememberOpeningEntry(editor);
    // The keys move through the entries; Return, Tab or a pick in the
    // list chooses.
    endEditingOnChoice(editor);
    return editor;
}

void ThermoregulationOffCmdDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Both combos are built on the current value.
    if (qobject_cast<QComboBox*>(editor))
        return;
    BaseEditDelegate::setEditorData(editor, index);
}

void ThermoregulationOffCmdDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                  const QModelIndex& index) const
{
    // The Yes/No editor is tested before the generic combo below, since it is a combo too and
    // would otherwise reach writeAddress.
    if (auto* yesNo = qobject_cast<Editors::YesNoEditor*>(editor)) {
        // Only a choice is written: the dialog opens in this cell.
        if (choseAnotherEntry(yesNo))
            model->setData(index, yesNo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    // Any other combo here is the address combo of the address row.
    if (qobject_cast<QComboBox*>(editor)) {
        ThermoregCommandEditDelegate::writeAddress(editor, model, index);
        return;
    }
    BaseEditDelegate::setModelData(editor, model, index);
}

} // namespace Corvane::Configurator::EditDelegates
