/*
 * Edits a thermoregulation command's table. The value cell in column 1 of the address row gets a
 * combo of the area ids allowed for the model's address type, and every other cell goes to the
 * base delegate. A new choice writes the cell's current address back with only its area replaced.
 * Any line edit's text is stored only when DescriptionLimit returns a value. createAddressEditor
 * and writeAddress are static, and the former calls endEditingOnChoice on the delegate it is
 * given.
 */
#include "editing/ThermoregCommandEditDelegate.h"

#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "editing/ChoiceComboBox.h"
#include "editing/DescriptionLimit.h"
#include "tablemodels/ThermoregulationCommandModel.h"

#include <QComboBox>
#include <QLineEdit>

namespace Corvane::Configurator::EditDelegates {

using Devices::DeviceAddress;
using TableModels::ThermoregulationCommandModel;

ThermoregCommandEditDelegate::ThermoregCommandEditDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QComboBox* ThermoregCommandEditDelegate::getEditorCombo(const QList<int>& values, int current)
{
    auto* combo = new Editors::ChoiceComboBox;
    // A later match overwrites chosen, so the last match is selected. A current value that is not
    // listed selects entry 0, and an empty list leaves no entry selected.
    int chosen = 0;
    for (int i = 0; i < values.size(); ++i) {
        combo->addItem(Devices::Utilities::areaIdToString(values.at(i)), values.at(i));
        if (values.at(i) == current)
            chosen = i;
    }
    combo->setCurrentIndex(values.isEmpty() ? -1 : chosen);
    return combo;
}

QComboBox* ThermoregCommandEditDelegate::createAddressEditor(const BaseEditDelegate* delegate, QWidget* parent,
                                                             int addressType, const QModelIndex& index)
{
    QList<int> values;
    Devices::AddressVerification::AddressVerifier::areaIdValues(addressType, values);
    // The address is decoded from the cell's own edit-role value, so the combo opens on the area
    // of the row being edited.
    const DeviceAddress address = ThermoregulationCommandModel::addressFromValue(index.data(Qt::EditRole));
    QComboBox* combo = getEditorCombo(values, address.area());
    combo->setParent(parent);
    rememberOpeningEntry(combo);
    delegate->endEditingOnChoice(combo);
    return combo;
}

void ThermoregCommandEditDelegate::writeAddress(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index)
{
    const auto* combo = qobject_cast<QComboBox*>(editor);
    // Nothing is written for a non-combo editor or when the opening entry is still chosen.
    if (!combo || !choseAnotherEntry(combo))
        return;
    // The address is read again from the cell, and only its area id is replaced by the chosen item
    // data.
    const DeviceAddress address = ThermoregulationCommandModel::addressFromValue(index.data(Qt::EditRole));
    model->setData(index, QVariant::fromValue(address.cloneWithAreaId(combo->currentData(Qt::UserRole).toInt())),
                   Qt::EditRole);
}

QWidget* ThermoregCommandEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ThermoregulationCommandModel*>(index.model());
    // Only column 1 of the address row gets the combo.
    if (model && index.column() == 1 && index.row() == ThermoregulationCommandModel::AddressRow)
        return createAddressEditor(this, parent, model->addressType(), index);
    return BaseEditDelegate::createEditor(parent, option, index);
}

void ThermoregCommandEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The combo is built on the current address.
    if (qobject_cast<QComboBox*>(editor))
        return;
    BaseEditDelegate::setEditorData(editor, index);
}

void ThermoregCommandEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                const QModelIndex& index) const
{
    // Every combo editor goes to writeAddress, whatever its row.
    if (qobject_cast<QComboBox*>(editor)) {
        writeAddress(editor, model, index);
        return;
    }
    if (const auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        if (const std::optional<QString> text = DescriptionLimit::textToStore(lineEdit->text(), editor))
            model->setData(index, *text, Qt::EditRole);
        return;
    }
    BaseEditDelegate::setModelData(editor, model, index);
}

} // namespace Corvane::Configurator::EditDelegates
