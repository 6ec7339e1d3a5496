/*
 * Edits the fields of an address tree with combo boxes. createEditor asks the model for the field
 * type and the allowed values. It builds a combo with an icon on each entry, selects the current
 * value and makes a choice end editing. setModelData writes back only when a different entry was
 * chosen, as value and icon.
 */
#include "editing/AddressEditDelegate.h"

#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"
#include "editing/ChoiceComboBox.h"
#include "tablemodels/BaseAddressTreeModel.h"

#include <QComboBox>

namespace Corvane::Configurator::EditDelegates {

using Devices::ConfigUtilities;
using TableModels::BaseAddressTreeModel;

namespace {

// The last item holding current becomes current, else the first.
void selectLast(QComboBox* combo, int current)
{
    // The search runs from the end, so with duplicate values the last one is chosen. For values 3,
    // 5, 3 and current 3, index 2 is selected. A value that is absent selects index 0, and an
    // empty combo gets -1.
    for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemData(i).toInt() == current) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

} // namespace

AddressEditDelegate::AddressEditDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QComboBox* AddressEditDelegate::getEditorCombo(const QList<int>& values, int current)
{
    // The combo is created without a parent; createEditor gives it one.
    auto* combo = new Editors::ChoiceComboBox;
    for (int value : values)
        combo->addItem(QIcon(ConfigUtilities::getAddressValueIconPath(value)), Devices::Utilities::areaIdToString(value), value);
    selectLast(combo, current);
    return combo;
}

QComboBox* AddressEditDelegate::getLevelEditCombo(const QList<int>& values, int current)
{
    auto* combo = new Editors::ChoiceComboBox;
    for (int value : values)
        combo->addItem(QIcon(ConfigUtilities::getAddressLevelIconPath(value)), ConfigUtilities::levelToString(value), value);
    selectLast(combo, current);
    return combo;
}

QWidget* AddressEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const BaseAddressTreeModel*>(index.model());
    if (!model)
        return BaseEditDelegate::createEditor(parent, option, index);
    // current is 0 when the cell's value is not a number, because toInt returns 0 then.
    const int current = model->getValueForIndex(index).toInt();
    QList<int> values;
    QComboBox* combo = nullptr;
    switch (model->getFieldType(index)) {
    case BaseAddressTreeModel::AreaField:
        model->getAreaIdValues(values);
        break;
    case BaseAddressTreeModel::PointField:
    // Scenario levels choose from the same point ids as points.
    case BaseAddressTreeModel::ScenarioLevelField:
        model->getPointIdValues(values);
        break;
    case BaseAddressTreeModel::LevelField:
        model->getLevelValues(values);
        break;
    case BaseAddressTreeModel::InterfaceField:
        model->getInterfaceValues(values);
        break;
    case BaseAddressTreeModel::ScenarioNumberField:
        // Scenario numbers come from the base helper, called with 1, 16 and current, instead of
        // from the model's lists.
        combo = BaseEditDelegate::getEditorCombo(1, 16, current);
        break;
    default:
        return BaseEditDelegate::createEditor(parent, option, index);
    }
    if (!combo) {
        // No allowed values means no editor, so the cell cannot be edited.
        if (values.isEmpty())
            return nullptr;
        // The field type is asked again: levels get level texts and icons, and every other field
        // gets area-id texts.
        combo = model->getFieldType(index) == BaseAddressTreeModel::LevelField ? getLevelEditCombo(values, current)
                                                                               : getEditorCombo(values, current);
    }
    combo->setParent(parent);
    // Records the entry shown at opening, so that setModelData can tell whether the user changed
    // it.
    rememberOpeningEntry(combo);
    endEditingOnChoice(combo);
    return combo;
}

// Left empty because the combo is already seeded with the current value in createEditor.
void AddressEditDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
}

void AddressEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || !choseAnotherEntry(combo))
        return;
    // The value is written under DisplayRole, and the chosen item's icon is written separately
    // under DecorationRole.
    model->setData(index, combo->currentData(Qt::UserRole), Qt::DisplayRole);
    model->setData(index, combo->itemData(combo->currentIndex(), Qt::DecorationRole), Qt::DecorationRole);
}

} // namespace Corvane::Configurator::EditDelegates
