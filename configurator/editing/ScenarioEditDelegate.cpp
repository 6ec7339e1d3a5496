/*
 * Gives each scenario row's Address column a dialog chosen by the device's type code and writes
 * the confirmed result back. Rows that aren't ScenarioDeviceProperties, other columns and other
 * type codes go to BaseDeviceEditDelegate. The scheduled dialog's four items travel to the model
 * packed in a ScheduledScenarioUpdater. The address dialogs write the address through setData and
 * their extra parameter straight into the device. A dialog closed without acceptance leaves
 * everything unchanged.
 */
#include "editing/ScenarioEditDelegate.h"

#include "devices/ScenarioDeviceProperties.h"
#include "editing/AddressEditor.h"
#include "editing/ScheduledScenarioEditor.h"
#include "log/Logger.h"
#include "tablemodels/BaseTableModel.h"
#include "tablemodels/ScenarioAddressTableModel.h"
#include "tablemodels/ScenarioPlusAddressModel.h"
#include "tablemodels/ScheduledScenarioUpdater.h"

namespace Corvane::Configurator::EditDelegates {

using Devices::ScenarioDeviceProperties;
using TableModels::Column;

namespace {

// Type codes compared with deviceType(); each one picks one dialog below.
constexpr int SCENARIO_TYPE = 1002;
constexpr int SCENARIO_PLUS_TYPE = 1003;
constexpr int SCHEDULED_SCENARIO_TYPE = 9002;

} // namespace

QWidget* ScenarioEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const TableModels::BaseTableModel* tableModel = model(index);
    // dynamic_cast yields null for a device of another class, and that row then gets the common
    // editors.
    const auto* scenario =
        dynamic_cast<const ScenarioDeviceProperties*>(tableModel ? tableModel->device(index.row()) : nullptr);
    if (!scenario || index.column() != tableModel->columnIndex(Column::Address))
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    switch (scenario->deviceType()) {
    case SCHEDULED_SCENARIO_TYPE:
        return adoptDialogEditor(new Editors::ScheduledScenarioEditor(*scenario, parent));
    case SCENARIO_PLUS_TYPE: {
        auto* dialog = new Editors::AddressEditor(parent);
        // The address model gets the dialog as its parent, so it is destroyed with the dialog.
        dialog->setModel(new TableModels::ScenarioPlusAddressModel(scenario->address(), scenario->level(), dialog));
        return adoptDialogEditor(dialog);
    }
    case SCENARIO_TYPE: {
        auto* dialog = new Editors::AddressEditor(parent);
        // The same dialog, with the scenario number in place of the level.
        dialog->setModel(new TableModels::ScenarioAddressTableModel(scenario->address(), scenario->scenarioNumber(), dialog));
        return adoptDialogEditor(dialog);
    }
    default:
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    }
}

void ScenarioEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The dialogs start from the device's own values.
    if (qobject_cast<Editors::BaseEditorDialog*>(editor))
        return;
    BaseDeviceEditDelegate::setEditorData(editor, index);
}

void ScenarioEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const
{
    const TableModels::BaseTableModel* tableModel = model(index);
    auto* scenario = dynamic_cast<ScenarioDeviceProperties*>(tableModel ? tableModel->device(index.row()) : nullptr);
    if (!scenario || index.column() != tableModel->columnIndex(Column::Address)) {
        BaseDeviceEditDelegate::setModelData(editor, itemModel, index);
        return;
    }
    // The same type test as in createEditor, so the editor is the dialog built there; the
    // qobject_cast still guards against any other widget.
    if (scenario->deviceType() == SCHEDULED_SCENARIO_TYPE) {
        auto* dialog = qobject_cast<Editors::ScheduledScenarioEditor*>(editor);
        if (!dialog || !dialog->accepted())
            return;
        // The four panes' copies are read only after acceptance and handed to the model together,
        // in Enable, Disable, Start, Stop order.
        const TableModels::ScheduledScenarioUpdater items(dialog->createEnableItem(), dialog->createDisableItem(),
                                                          dialog->createStartItem(), dialog->createStopItem());
        itemModel->setData(index, QVariant::fromValue(items), Qt::EditRole);
        Log::Logger(Log::Logger::Trace) << "Scheduled scenario items changed of device " << scenario->description();
        return;
    }
    auto* dialog = qobject_cast<Editors::AddressEditor*>(editor);
    if (!dialog || !dialog->accepted())
        return;
    // Only the address passes through setData; the level or number is set on the device directly,
    // which is why dataChanged is emitted by hand at the end.
    itemModel->setData(index, QVariant::fromValue(dialog->createAddress()), Qt::EditRole);
    // additionalParameter() is read as the level or the scenario number, according to the type
    // code.
    if (scenario->deviceType() == SCENARIO_PLUS_TYPE)
        scenario->setLevel(dialog->additionalParameter());
    else if (scenario->deviceType() == SCENARIO_TYPE)
        scenario->setScenarioNumber(dialog->additionalParameter());
    Log::Logger(Log::Logger::Trace) << "Scenario parameters changed of device " << scenario->description();
    // The Parameters text shows the number or level too.
    emit itemModel->dataChanged(index, index);
}

} // namespace Corvane::Configurator::EditDelegates
