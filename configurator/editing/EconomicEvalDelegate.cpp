/*
 * Picks an editor by the economic evaluation row: yes/no for presence, the currency list for
 * currency, and a frameless line edit for the tariff. Any other row gets the base delegate's
 * editor. The combos start on the model value and write only when choseAnotherEntry reports true.
 * The tariff writes only text the user edited, and only when numberWithin returns a number.
 */
#include "editing/EconomicEvalDelegate.h"

#include "devices/EconomicDeviceProperties.h"
#include "editing/CurrencyEvalEditor.h"
#include "editing/ValueRefusal.h"
#include "editing/YesNoEditor.h"
#include "tablemodels/EconomicEvalTableModel.h"

#include <QLineEdit>

namespace Corvane::Configurator::EditDelegates {

using TableModels::EconomicEvalTableModel;

EconomicEvalDelegate::EconomicEvalDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QWidget* EconomicEvalDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    // combo stays null only on the paths that return early, so every case that reaches the code
    // after the switch has built one.
    QComboBox* combo = nullptr;
    switch (index.row()) {
    case EconomicEvalTableModel::PresenceRow:
        combo = new Editors::YesNoEditor(value.toBool(), parent);
        break;
    case EconomicEvalTableModel::CurrencyRow:
        combo = new Editors::CurrencyEvalEditor(value.toInt(), parent);
        break;
    case EconomicEvalTableModel::TariffRow: {
        auto* lineEdit = new QLineEdit(parent);
        lineEdit->setFrame(false);
        return lineEdit;
    }
    default:
        return BaseEditDelegate::createEditor(parent, option, index);
    }
    rememberOpeningEntry(combo);
    // The keys move through the entries; Return, Tab or a pick in the
    // list chooses.
    endEditingOnChoice(combo);
    return combo;
}

void EconomicEvalDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The combos are built on the current value.
    if (qobject_cast<QComboBox*>(editor))
        return;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor); lineEdit && index.row() == EconomicEvalTableModel::TariffRow) {
        lineEdit->setText(ValueRefusal::numberText(index.data(Qt::EditRole).toDouble()));
        // Clearing the modified flag after loading lets setModelData tell typed text apart from
        // the loaded value.
        lineEdit->setModified(false);
        return;
    }
    BaseEditDelegate::setEditorData(editor, index);
}

void EconomicEvalDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Only a choice is written: the dialog opens in its first value.
        if (choseAnotherEntry(combo))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    // Another editor, or a line edit in any row but the tariff, goes to the base delegate.
    if (!lineEdit || index.row() != EconomicEvalTableModel::TariffRow) {
        BaseEditDelegate::setModelData(editor, model, index);
        return;
    }
    // Passing over the cell writes nothing.
    if (!lineEdit->isModified())
        return;
    const std::optional<double> tariff = ValueRefusal::numberWithin(
        editor, index, lineEdit->text(), Devices::EconomicDeviceProperties::MIN_TARIFF,
        Devices::EconomicDeviceProperties::MAX_TARIFF, TARIFF_DECIMALS,
        tr("\"%1\" is not a valid tariff: it is a number from %2 to %3. The tariff was not changed."));
    // When numberWithin returns no number, nothing is written and the model keeps its tariff.
    if (tariff)
        model->setData(index, *tariff, Qt::EditRole);
}

} // namespace Corvane::Configurator::EditDelegates
