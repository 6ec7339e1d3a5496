/*
 * Edits the value column of a ScenarioItemModel, the rows of one scheduled-scenario item, and
 * reads sibling rows of the same model to decide what each cell offers. The command-type row
 * chooses between the CEN address dialog and a CEN PLUS area combo for the address row, and
 * between the two button ranges. Combos are built holding the cell's value and write only when the
 * user changed to another entry. The address dialog writes only when accepted. paint marks a CEN
 * item whose address is still default or empty.
 */
#include "editing/ScenarioItemEditDelegate.h"

#include "devices/DeviceAddress.h"
#include "devices/ScheduledScenarioItem.h"
#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "editing/AddressEditor.h"
#include "editing/ChoiceComboBox.h"
#include "tablemodels/ScenarioItemModel.h"
#include "tablemodels/ScheduledCENAddressModel.h"

#include <QComboBox>
#include <QPainter>

namespace Corvane::Configurator::EditDelegates {

using Devices::DeviceAddress;
using Devices::ScheduledScenarioItem;
using TableModels::ScenarioItemModel;

// Pure red at alpha 100 of 255, laid over the painted cell so its text stays readable.
const QColor ScenarioItemEditDelegate::MISSING_ADDRESS_TINT(255, 0, 0, 100);

namespace {

// Reads the item's address from the address row's value cell, whichever row the index is in; an
// absent value gives a default-constructed DeviceAddress.
DeviceAddress addressOf(const QModelIndex& index)
{
    return index.siblingAtRow(ScenarioItemModel::ROW_ADDRESS_INDEX)
        .siblingAtColumn(ScenarioItemModel::COLUMN_VALUE_INDEX)
        .data(Qt::EditRole)
        .value<DeviceAddress>();
}

} // namespace

ScenarioItemEditDelegate::ScenarioItemEditDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

int ScenarioItemEditDelegate::getCenType(const QModelIndex& index)
{
    // Read under Qt::UserRole; a missing value converts to 0.
    return index.siblingAtRow(ScenarioItemModel::ROW_CEN_TYPE_INDEX)
        .siblingAtColumn(ScenarioItemModel::COLUMN_VALUE_INDEX)
        .data(Qt::UserRole)
        .toInt();
}

QComboBox* ScenarioItemEditDelegate::getPresenceEditor(bool presence)
{
    auto* combo = new Editors::ChoiceComboBox;
    combo->addItem(tr("No"), false);
    combo->addItem(tr("Yes"), true);
    combo->setCurrentIndex(presence ? 1 : 0);
    return combo;
}

QComboBox* ScenarioItemEditDelegate::getCenEditCombo(int cenType)
{
    auto* combo = new Editors::ChoiceComboBox;
    combo->addItem(tr("CEN"), int(ScheduledScenarioItem::Cen));
    combo->addItem(tr("CEN PLUS"), int(ScheduledScenarioItem::CenPlus));
    // Any type other than CEN PLUS shows CEN.
    combo->setCurrentIndex(cenType == ScheduledScenarioItem::CenPlus ? 1 : 0);
    return combo;
}

QComboBox* ScenarioItemEditDelegate::getEditorCombo(const QList<int>& values, int current)
{
    auto* combo = new Editors::ChoiceComboBox;
    for (int value : values)
        combo->addItem(Devices::Utilities::areaIdToString(value), value);
    // Example: values {3, 5, 7} with current 5 choose entry 1; current 4 is not found, gives -1,
    // and the first entry is shown.
    const int last = int(values.lastIndexOf(current));
    combo->setCurrentIndex(last >= 0 ? last : 0);
    return combo;
}

QComboBox* ScenarioItemEditDelegate::getEditorCombo(int min, int max, int current)
{
    // Declaring the list overload hides the base's getEditorCombo overloads, so this one forwards
    // to bring the range form back under this class's name.
    return BaseEditDelegate::getEditorCombo(min, max, current);
}

void ScenarioItemEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    BaseEditDelegate::paint(painter, option, index);
    // Checks the row only, not the column: the whole address row, caption included, is tinted.
    if (index.row() == ScenarioItemModel::ROW_ADDRESS_INDEX && getCenType(index) == ScheduledScenarioItem::Cen
        && addressOf(index).isDefaultOrEmpty())
        painter->fillRect(option.rect, MISSING_ADDRESS_TINT);
}

QWidget* ScenarioItemEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    // Caption cells and models of other kinds get the base editors.
    if (!qobject_cast<const ScenarioItemModel*>(index.model()) || index.column() != ScenarioItemModel::COLUMN_VALUE_INDEX)
        return BaseEditDelegate::createEditor(parent, option, index);
    // The address row of a CEN item is the one cell edited by a dialog; every other value cell
    // gets a combo.
    if (index.row() == ScenarioItemModel::ROW_ADDRESS_INDEX && getCenType(index) == ScheduledScenarioItem::Cen) {
        auto* dialog = new Editors::AddressEditor(parent);
        dialog->setModel(new TableModels::ScheduledCENAddressModel(addressOf(index), dialog));
        return adoptDialogEditor(dialog);
    }
    return createComboEditor(parent, index);
}

QWidget* ScenarioItemEditDelegate::createComboEditor(QWidget* parent, const QModelIndex& index) const
{
    const bool cenPlus = getCenType(index) == ScheduledScenarioItem::CenPlus;
    QComboBox* combo = nullptr;
    switch (index.row()) {
    case ScenarioItemModel::ROW_PRESENCE_INDEX:
        combo = getPresenceEditor(index.data(Qt::EditRole).toBool());
        break;
    case ScenarioItemModel::ROW_CEN_TYPE_INDEX:
        combo = getCenEditCombo(index.data(Qt::EditRole).toInt());
        break;
    case ScenarioItemModel::ROW_ADDRESS_INDEX: {
        QList<int> values;
        // Reaching here, the address row belongs to an item that isn't CEN, so the area list is
        // the CEN PLUS one.
        Devices::AddressVerification::AddressVerifier::areaIdValues(ScheduledScenarioItem::CEN_PLUS_ADDRESS_TYPE, values);
        combo = getEditorCombo(values, addressOf(index).area());
        break;
    }
    default:
        // Every remaining row is a button number; the upper bound depends on the command type.
        combo = getEditorCombo(0, cenPlus ? ScheduledScenarioItem::MAX_CEN_PLUS_BUTTON : ScheduledScenarioItem::MAX_CEN_BUTTON,
                               index.data(Qt::EditRole).toInt());
        break;
    }
    // The static builders return combos without a parent, so each is put under the editor parent
    // here.
    combo->setParent(parent);
    rememberOpeningEntry(combo);
    endEditingOnChoice(combo);
    return combo;
}

void ScenarioItemEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Every editor is built on the cell's value.
    if (qobject_cast<QComboBox*>(editor) || qobject_cast<Editors::BaseEditorDialog*>(editor))
        return;
    BaseEditDelegate::setEditorData(editor, index);
}

void ScenarioItemEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* dialog = qobject_cast<Editors::AddressEditor*>(editor)) {
        if (dialog->accepted())
            model->setData(index, QVariant::fromValue(dialog->createAddress()), Qt::EditRole);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    // A combo with no current entry has nothing to write; it and any other editor go to the base.
    if (!combo || combo->currentIndex() < 0) {
        BaseEditDelegate::setModelData(editor, model, index);
        return;
    }
    // A button 200 kept over a switch to CEN PLUS stays until a new choice.
    if (!choseAnotherEntry(combo))
        return;
    if (index.row() == ScenarioItemModel::ROW_ADDRESS_INDEX) {
        // Only the chosen area is kept; point, level and interface take DeviceAddress's defaults.
        const DeviceAddress address(combo->currentData(Qt::UserRole).toInt(), DeviceAddress::DEFAULT_POINT_VALUE,
                                    DeviceAddress::DEFAULT_LEVEL_VALUE, DeviceAddress::DEFAULT_INTERFACE_VALUE);
        model->setData(index, QVariant::fromValue(address), Qt::EditRole);
        return;
    }
    // Presence, command type and button number: the chosen item's value.
    model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
}

} // namespace Corvane::Configurator::EditDelegates
