/*
 * Edits the sound-system rows of a gateway's table, choosing the editor from
 * SoundSystemModel::getFieldType. The type field gets a two-entry combo that commits on every
 * index change. The sources field opens a SoundSystemEditor through adoptDialogEditor. Once that
 * dialog is accepted, updateSoundSourceDevices reconciles the project's sound-source devices with
 * its panes. Every other field, and every index of another model, goes to the base delegate.
 */
#include "editing/SoundSystemEditDelegate.h"

#include "devices/ConfigUtilities.h"
#include "devices/Configuration.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "editing/SoundSystemEditor.h"
#include "log/Logger.h"
#include "tablemodels/SoundSystemModel.h"

#include <QComboBox>

namespace Corvane::Configurator::EditDelegates {

using Devices::BaseDeviceProperties;
using Devices::ConfigUtilities;
using TableModels::SoundSystemModel;

namespace {

// Null for an index of any other model, so the field becomes NoField.
const SoundSystemModel* soundSystemModel(const QModelIndex& index)
{
    return qobject_cast<const SoundSystemModel*>(index.model());
}

} // namespace

SoundSystemEditDelegate::SoundSystemEditDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QSize SoundSystemEditDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The label column is given a fixed width of 200 and keeps the row height from the option's
    // rect.
    if (index.column() == SoundSystemModel::COLUMN_LABEL_INDEX)
        return {200, option.rect.height()};
    return BaseEditDelegate::sizeHint(option, index);
}

QWidget* SoundSystemEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    const SoundSystemModel* model = soundSystemModel(index);
    // Without a SoundSystemModel the field is NoField, which also keeps model non-null on the
    // sources branch below.
    const int field = model ? model->getFieldType(index) : SoundSystemModel::NoField;
    if (field == SoundSystemModel::TypeField) {
        auto* combo = new QComboBox(parent);
        // Only types 0 and 1 are listed, each with its number as item data, so an entry's index
        // equals its type.
        for (int type : {0, 1})
            combo->addItem(QIcon(ConfigUtilities::getSoundSystemIconPath(type)),
                           ConfigUtilities::getSoundSystemTypeString(type), type);
        // Any stored value other than 1 shows entry 0; for example, 2 shows type 0.
        combo->setCurrentIndex(index.data(Qt::EditRole).toInt() == 1 ? 1 : 0);
        connect(combo, &QComboBox::currentIndexChanged, this, &BaseEditDelegate::endEditing);
        return combo;
    }
    if (field == SoundSystemModel::SourcesField)
        return adoptDialogEditor(new Editors::SoundSystemEditor(model->config(), model->currentServerId(), parent));
    return BaseEditDelegate::createEditor(parent, option, index);
}

void SoundSystemEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The combo and the dialog start from the project's values.
    if (qobject_cast<QComboBox*>(editor) || qobject_cast<Editors::BaseEditorDialog*>(editor))
        return;
    BaseEditDelegate::setEditorData(editor, index);
}

void SoundSystemEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const SoundSystemModel* soundSystem = soundSystemModel(index);
    const int field = soundSystem ? soundSystem->getFieldType(index) : SoundSystemModel::NoField;
    if (field == SoundSystemModel::TypeField) {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The item data is the type number, 0 or 1.
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
            Log::Logger(Log::Logger::Trace) << "Sound system type changed";
        }
        return;
    }
    if (field == SoundSystemModel::SourcesField) {
        auto* dialog = qobject_cast<Editors::SoundSystemEditor*>(editor);
        // A rejected dialog leaves the project untouched.
        if (dialog && dialog->accepted())
            updateSoundSourceDevices(dialog, soundSystem->config(), soundSystem->currentServerId());
        return;
    }
    BaseEditDelegate::setModelData(editor, model, index);
}

void SoundSystemEditDelegate::updateSoundSourceDevices(const Editors::SoundSystemEditor* dialog,
                                                       Devices::Configuration* project, int serverId)
{
    // A server id of -1, a null dialog or a null project leaves the project unchanged.
    if (!dialog || !project || serverId == -1)
        return;
    QList<int> kept;
    // Existing devices are updated and new ones added first, and every resulting id is collected
    // in kept. A device that addDevice has just created is therefore never removed by the second
    // pass.
    for (const Editors::SoundSourceDeviceEditor* pane : dialog->deviceEditors()) {
        if (pane->originalDeviceId() != Devices::Utilities::emtpyDeviceId()) {
            BaseDeviceProperties* device = project->getDeviceById(pane->originalDeviceId());
            // A pane whose device has left the project is neither re-added nor kept.
            if (!device)
                continue;
            device->setDeviceType(pane->deviceType());
            device->setAddress(pane->address());
            device->setDescription(pane->description());
            kept.append(device->id());
        } else {
            // The id returned by addDevice is what keeps the new device from removal.
            kept.append(project->addDevice(serverId, new Devices::SoundSourceDeviceProperties(
                                                         Devices::Utilities::emtpyDeviceId(), pane->deviceType(),
                                                         pane->address(), pane->description())));
        }
    }
    QList<BaseDeviceProperties*> sources;
    // The list is read after the additions, so new devices appear in it. Any source without a kept
    // id is removed, including sources past the maximum, which the dialog gave no pane.
    project->getDevicesByGroup(sources, BaseDeviceProperties::SoundSources, serverId, true);
    for (const BaseDeviceProperties* source : std::as_const(sources)) {
        if (!kept.contains(source->id()))
            project->removeDevice(source->id());
    }
    Log::Logger(Log::Logger::Trace) << "Sound sources changed of plant " << serverId;
}

} // namespace Corvane::Configurator::EditDelegates
