/*
 * Edits the cells of the load table. For a row backed by a load, the address and
 * central-unit-presence cells get combos built from the load's own values, and the
 * economic-evaluation cell gets a dialog. Every other cell, and any model that is not a
 * LoadTableModel, falls to BaseDeviceEditDelegate. A combo choice reaches the model through
 * setData only when the user picked another entry than the one shown on opening. The dialog's
 * result is written straight into the load by EconomicEvaluationWriter.
 */
#include "editing/LoadDelegate.h"

#include "devices/LoadDeviceProperties.h"
#include "editing/EconomicEvalEditor.h"
#include "editing/EconomicEvaluationWriter.h"
#include "editing/YesNoEditor.h"
#include "tablemodels/LoadTableModel.h"

#include <QComboBox>

namespace Corvane::Configurator::EditDelegates {

using Devices::LoadDeviceProperties;
using TableModels::Column;
using TableModels::LoadTableModel;

QWidget* LoadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* loadModel = qobject_cast<const LoadTableModel*>(index.model());
    // A null load, from a model that isn't a LoadTableModel or a row loadAt has no load for,
    // leaves every column to the base.
    const LoadDeviceProperties* load = loadModel ? loadModel->loadAt(index) : nullptr;
    if (!load)
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    const int column = index.column();
    QComboBox* combo = nullptr;
    if (column == loadModel->columnIndex(Column::Address)) {
        combo = getEditorCombo(0, MAX_ADDRESS, load->address().area());
        // The range combo comes back without a parent, so it is put under the view's editor parent
        // here; YesNoEditor takes the parent in its constructor instead.
        combo->setParent(parent);
    } else if (column == loadModel->columnIndex(Column::CentralUnitPresence)) {
        combo = new Editors::YesNoEditor(load->hasCentralUnit(), parent);
    } else if (column == loadModel->columnIndex(Column::EconomicEvaluation)) {
        // Returned at once: the dialog skips the combo bookkeeping below.
        return adoptDialogEditor(new Editors::EconomicEvalEditor(load->isEconomicEvaluationEnabled(),
                                                                 load->currency(), load->tariff(), parent));
    } else {
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    }
    // Both combos record the entry they opened on, which setModelData later compares against
    // through choseAnotherEntry.
    rememberOpeningEntry(combo);
    endEditingOnChoice(combo);
    return combo;
}

void LoadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The combos and the dialog already hold the load's values from createEditor, so nothing is
    // loaded into them here.
    if (qobject_cast<Editors::BaseEditorDialog*>(editor) || qobject_cast<QComboBox*>(editor))
        return;
    BaseDeviceEditDelegate::setEditorData(editor, index);
}

void LoadDelegate::setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const
{
    const auto* loadModel = qobject_cast<const LoadTableModel*>(index.model());
    if (!loadModel) {
        BaseDeviceEditDelegate::setModelData(editor, itemModel, index);
        return;
    }
    const int column = index.column();
    if (column == loadModel->columnIndex(Column::Address)
        || column == loadModel->columnIndex(Column::CentralUnitPresence)) {
        // A load at an A outside the list keeps it until a choice.
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (combo && choseAnotherEntry(combo))
            itemModel->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    if (column == loadModel->columnIndex(Column::EconomicEvaluation)) {
        // Writes into the row's load itself rather than through itemModel->setData.
        EconomicEvaluationWriter::write(editor, loadModel->loadAt(index));
        return;
    }
    BaseDeviceEditDelegate::setModelData(editor, itemModel, index);
}

} // namespace Corvane::Configurator::EditDelegates
