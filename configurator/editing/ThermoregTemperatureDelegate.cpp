/*
 * Edits the temperature values of an air conditioner in column 1. The step row gets a combo
 * offering 0.5 and 1, and the minimum and maximum rows get line edits. The combo is built already
 * on the right entry, so setEditorData fills only line edits. setModelData writes a step only when
 * another entry was chosen, and a temperature only when its text was changed and falls within the
 * range that the limits and the other row allow.
 */
#include "editing/ThermoregTemperatureDelegate.h"

#include "devices/ThermoregulationDeviceProperties.h"
#include "editing/ChoiceComboBox.h"
#include "editing/ValueRefusal.h"
#include "tablemodels/ThermoregTemperatureEditModel.h"
#include "utilities/MathTools.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

namespace Corvane::Configurator::EditDelegates {

using Devices::ThermoregulationDeviceProperties;
using TableModels::ThermoregTemperatureEditModel;
using Utilities::MathTools;

namespace {

// Reads another row of the same column, which is used to bound minimum against maximum.
double rowValue(const QModelIndex& index, int row)
{
    return index.siblingAtRow(row).data(Qt::EditRole).toDouble();
}

} // namespace

ThermoregTemperatureDelegate::ThermoregTemperatureDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QWidget* ThermoregTemperatureDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    // Only column 1 holds editable values, and other columns get the base editor.
    if (index.column() != 1)
        return BaseEditDelegate::createEditor(parent, option, index);
    if (index.row() == ThermoregTemperatureEditModel::ROW_STEP_INDEX) {
        auto* combo = new Editors::ChoiceComboBox(parent);
        // The text follows the locale, for example "0,5", while the item data stays the number.
        combo->addItem(QLocale().toString(0.5), 0.5);
        combo->addItem(QLocale().toString(1), 1);
        // Compares with a tolerance, so any step other than 0.5 opens on "1".
        const bool half = MathTools::equals(index.data(Qt::EditRole).toDouble(), 0.5, MathTools::EPS);
        combo->setCurrentIndex(half ? 0 : 1);
        rememberOpeningEntry(combo);
        endEditingOnChoice(combo);
        return combo;
    }
    auto* lineEdit = new QLineEdit(parent);
    lineEdit->setFrame(false);
    return lineEdit;
}

void ThermoregTemperatureDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (!lineEdit)
        return;
    lineEdit->setText(ValueRefusal::numberText(index.data(Qt::EditRole).toDouble()));
    // Clears the flag that setText raised, so isModified later reflects only typing.
    lineEdit->setModified(false);
}

void ThermoregTemperatureDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                const QModelIndex& index) const
{
    // Only a choice of the user changes the step: a step of 0.7 opens on
    // "1" and stays 0.7 until another item is chosen.
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (choseAnotherEntry(combo))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    // Passing over the cell writes nothing.
    if (!lineEdit || !lineEdit->isModified())
        return;
    const double lowest = ThermoregulationDeviceProperties::MIN_TEMPERATURE;
    const double highest = ThermoregulationDeviceProperties::MAX_TEMPERATURE;
    const bool minimum = index.row() == ThermoregTemperatureEditModel::ROW_TEMP_MIN_INDEX;
    // A maximum can go no lower than the stored minimum. qMin keeps the range from starting above
    // MAX_TEMPERATURE.
    const double low = minimum ? lowest : qMin(highest, rowValue(index, ThermoregTemperatureEditModel::ROW_TEMP_MIN_INDEX));
    // A minimum can go no higher than the stored maximum. If the maximum row held less than
    // MIN_TEMPERATURE, qMax would lift the bound to MIN_TEMPERATURE, keeping low ≤ high.
    const double high = minimum ? qMax(lowest, rowValue(index, ThermoregTemperatureEditModel::ROW_TEMP_MAX_INDEX)) : highest;
    const QString refusal = minimum ? tr("\"%1\" is not a valid minimum temperature: it is a number from %2 to %3. "
                                         "The temperature was not changed.")
                                    : tr("\"%1\" is not a valid maximum temperature: it is a number from %2 to %3. "
                                         "The temperature was not changed.");
    // An empty result means the text was refused, and the cell then keeps its value.
    const std::optional<double> value =
        ValueRefusal::numberWithin(editor, index, lineEdit->text(), low, high, TEMPERATURE_DECIMALS, refusal);
    if (value)
        model->setData(index, *value, Qt::EditRole);
}

} // namespace Corvane::Configurator::EditDelegates
