/*
 * Picks and commits the editors of the energy table's cells. For the address, unit and second-type
 * columns it builds a combo from the meter at the index, records the entry it opened on and ends
 * editing on a choice; setModelData then writes only when another entry was chosen. The
 * economic-evaluation column opens a dialog whose confirmed result EconomicEvaluationWriter puts
 * straight into the meter. Any other column, a model other than EnergyTableModel, or an index with
 * no meter goes to BaseDeviceEditDelegate.
 */
#include "editing/EnergyDelegate.h"

#include "devices/EnergyDeviceProperties.h"
#include "devices/StringConsts.h"
#include "editing/ChoiceComboBox.h"
#include "editing/EconomicEvalEditor.h"
#include "editing/EconomicEvaluationWriter.h"
#include "tablemodels/EnergyTableModel.h"

#include <QComboBox>

namespace Corvane::Configurator::EditDelegates {

using Devices::EnergyDeviceProperties;
using Devices::StringConsts;
using TableModels::Column;
using TableModels::EnergyTableModel;

namespace {

QComboBox* unitCombo(const EnergyDeviceProperties& meter)
{
    auto* combo = new Editors::ChoiceComboBox;
    const QList<int> units = EnergyDeviceProperties::allowedUnitsForDeviceType(meter.deviceType());
    for (int unit : units)
        combo->addItem(StringConsts::getMeasurementUnitString(unit), unit);
    // findData gives -1 when the meter's unit is not among the device type's allowed units; qMax
    // then opens the combo on the first unit, and the meter keeps its own unit unless the user
    // chooses another entry.
    combo->setCurrentIndex(qMax(0, combo->findData(meter.measurementUnit())));
    return combo;
}

QComboBox* energyTypeCombo(const EnergyDeviceProperties& meter)
{
    auto* combo = new Editors::ChoiceComboBox;
    combo->addItem(StringConsts::getEnergyTypeString(0), 0);
    combo->addItem(StringConsts::getEnergyTypeString(1), 1);
    // Only types 0 and 1 are offered; any other stored value opens on 0.
    combo->setCurrentIndex(meter.energyDeviceType() == 1 ? 1 : 0);
    return combo;
}

} // namespace

QWidget* EnergyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* energyModel = qobject_cast<const EnergyTableModel*>(index.model());
    const EnergyDeviceProperties* meter = energyModel ? energyModel->meterAt(index) : nullptr;
    if (!meter)
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    const int column = index.column();
    QComboBox* combo = nullptr;
    if (column == energyModel->columnIndex(Column::Address))
        combo = getEditorCombo(0, MAX_ADDRESS, meter->address().area());
    else if (column == energyModel->columnIndex(Column::Unit))
        combo = unitCombo(*meter);
    else if (column == energyModel->columnIndex(Column::SecondType))
        combo = energyTypeCombo(*meter);
    else if (column == energyModel->columnIndex(Column::EconomicEvaluation))
        return adoptDialogEditor(new Editors::EconomicEvalEditor(meter->isEconomicEvaluationEnabled(),
                                                                 meter->currency(), meter->tariff(), parent));
    else
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    // The helpers build parentless combos. rememberOpeningEntry must come after the current index
    // is set, because setModelData compares the final entry against it.
    combo->setParent(parent);
    rememberOpeningEntry(combo);
    endEditingOnChoice(combo);
    return combo;
}

void EnergyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The combos and the dialog are built on the device's values.
    if (qobject_cast<Editors::BaseEditorDialog*>(editor) || qobject_cast<QComboBox*>(editor))
        return;
    BaseDeviceEditDelegate::setEditorData(editor, index);
}

void EnergyDelegate::setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const
{
    const auto* energyModel = qobject_cast<const EnergyTableModel*>(index.model());
    if (!energyModel) {
        BaseDeviceEditDelegate::setModelData(editor, itemModel, index);
        return;
    }
    const int column = index.column();
    if (column == energyModel->columnIndex(Column::Address) || column == energyModel->columnIndex(Column::Unit)
        || column == energyModel->columnIndex(Column::SecondType)) {
        // A meter at an A or unit outside the list keeps it until a choice.
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (combo && choseAnotherEntry(combo))
            itemModel->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    if (column == energyModel->columnIndex(Column::EconomicEvaluation)) {
        // The dialog's values go to the meter itself, not through itemModel; an unconfirmed dialog
        // writes nothing.
        EconomicEvaluationWriter::write(editor, energyModel->meterAt(index));
        return;
    }
    BaseDeviceEditDelegate::setModelData(editor, itemModel, index);
}

} // namespace Corvane::Configurator::EditDelegates
