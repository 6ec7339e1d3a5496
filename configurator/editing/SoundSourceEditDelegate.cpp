/*
 * Edits the value column of a sound-source pane's table. createEditor gives the address row a
 * combo of area ids and the type row a device-type combo, and sends every other cell to the base
 * delegate. setEditorData leaves both combos as they were built. setModelData writes a chosen area
 * as a copy of the model's address with only its area replaced, and a chosen type as the entry's
 * item data. It stores the description row's text only when DescriptionLimit yields a value.
 * Indexes of any other model fall through to the base delegate.
 */
#include "editing/SoundSourceEditDelegate.h"

#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "editing/ChoiceComboBox.h"
#include "editing/DescriptionLimit.h"
#include "editing/DeviceTypeEditor.h"
#include "tablemodels/SoundSourceDeviceModel.h"

#include <QLineEdit>

namespace Corvane::Configurator::EditDelegates {

using Devices::DeviceAddress;
using TableModels::SoundSourceDeviceModel;

namespace {

// Null for an index of any other model, or for an invalid index, whose model() is null.
const SoundSourceDeviceModel* sourceModel(const QModelIndex& index)
{
    return qobject_cast<const SoundSourceDeviceModel*>(index.model());
}

} // namespace

SoundSourceEditDelegate::SoundSourceEditDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QComboBox* SoundSourceEditDelegate::getEditorCombo(const QList<int>& values, int current)
{
    // Each entry shows areaIdToString of its value and carries the raw value as item data, which
    // setModelData reads back through Qt::UserRole.
    auto* combo = new Editors::ChoiceComboBox;
    for (int value : values)
        combo->addItem(Devices::Utilities::areaIdToString(value), value);
    // lastIndexOf returns -1 when current is not listed. For example, values {1, 2, 3} with
    // current 5 show entry 0, which is area 1.
    const int last = int(values.lastIndexOf(current));
    combo->setCurrentIndex(last >= 0 ? last : 0);
    return combo;
}

QWidget* SoundSourceEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    const SoundSourceDeviceModel* model = sourceModel(index);
    if (!model || index.column() != SoundSourceDeviceModel::COLUMN_VALUE_INDEX)
        return BaseEditDelegate::createEditor(parent, option, index);
    QComboBox* combo = nullptr;
    if (index.row() == SoundSourceDeviceModel::ROW_ADDRESS_INDEX) {
        QList<int> values;
        // The allowed area ids come from the verifier for the model's address type.
        Devices::AddressVerification::AddressVerifier::areaIdValues(model->addressType(), values);
        combo = getEditorCombo(values, model->address().area());
        // getEditorCombo returns a parentless combo, so it is reparented to the view's editor
        // parent here.
        combo->setParent(parent);
    } else if (index.row() == SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX) {
        // A temporary properties object of the new-source type is built only to ask it for the
        // allowed device types.
        const Devices::SoundSourceDeviceProperties source(Devices::Utilities::emtpyDeviceId(),
                                                          SoundSourceDeviceModel::NEW_SOURCE_TYPE,
                                                          SoundSourceDeviceModel::newSourceAddress(), tr("Sound source"));
        QList<Devices::BaseDeviceProperties::DeviceType> types;
        source.getAllowedTypes(types);
        combo = new Editors::DeviceTypeEditor(types, model->deviceType(), parent);
    } else {
        return BaseEditDelegate::createEditor(parent, option, index);
    }
    // Both combos get the same treatment: the opening entry is recorded, and a choice ends
    // editing, which commits at once.
    rememberOpeningEntry(combo);
    endEditingOnChoice(combo);
    return combo;
}

void SoundSourceEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The combos are built on the cell's value.
    if (qobject_cast<QComboBox*>(editor))
        return;
    BaseEditDelegate::setEditorData(editor, index);
}

void SoundSourceEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const SoundSourceDeviceModel* source = sourceModel(index);
    auto* combo = qobject_cast<QComboBox*>(editor);
    // The combo path applies only to a SoundSourceDeviceModel; a combo on any other model falls
    // through to the base delegate below.
    if (source && combo) {
        // A source at an A outside the list keeps it until a new choice.
        if (!choseAnotherEntry(combo))
            return;
        if (index.row() == SoundSourceDeviceModel::ROW_ADDRESS_INDEX) {
            // Only the area id of the model's current address is replaced; the rest of the address
            // is kept.
            const DeviceAddress address = source->address().cloneWithAreaId(combo->currentData(Qt::UserRole).toInt());
            model->setData(index, QVariant::fromValue(address), Qt::EditRole);
        } else if (index.row() == SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX) {
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        }
        return;
    }
    // A line edit on any other row goes to the base delegate. An empty optional from textToStore
    // writes nothing, so the cell keeps its old text.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor); lineEdit && index.row() == SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX) {
        if (const std::optional<QString> stored = DescriptionLimit::textToStore(lineEdit->text(), editor))
            model->setData(index, *stored, Qt::EditRole);
        return;
    }
    BaseEditDelegate::setModelData(editor, model, index);
}

} // namespace Corvane::Configurator::EditDelegates
