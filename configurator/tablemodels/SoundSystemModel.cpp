/*
 * Shows one gateway's sound system as two property rows, Type and Sources. Both are read from the
 * project through a pointer to the view's pointer, so a replaced project is seen without
 * rebuilding the model. m_serverId picks the gateway, and changing it refreshes every cell. The
 * data and setData overrides stop all reads and writes while config() is null. This check is what
 * lets typeValue and setType use config() without testing it.
 */
#include "tablemodels/SoundSystemModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/Configuration.h"
#include "devices/Utilities.h"

#include <QIcon>

namespace Corvane::Configurator::TableModels {

using Devices::BaseDeviceProperties;
using Devices::ConfigUtilities;

namespace {

// These positions follow the order of the addProperty calls in the constructor; getFieldType
// relies on them.
constexpr int ROW_TYPE_INDEX = 0;
constexpr int ROW_SOURCES_INDEX = 1;

} // namespace

SoundSystemModel::SoundSystemModel(Devices::Configuration** project, QObject* parent)
    : PropertyTableModel(parent, Labels::Captions)
    , m_project(project)
    , m_serverId(Devices::Utilities::emtpyDeviceId())
{
    addProperty({QT_TR_NOOP("Type"), QT_TR_NOOP("Set the type of the sound system"),
                 [this](int role) { return typeValue(role); },
                 [this](const QVariant& value) { setType(value.toInt()); },
                 {}});
    // The sources are edited in the sound-source dialog, which writes the
    // project itself: a write stores nothing, but the cell stays editable
    // so that the view opens the dialog.
    addProperty({QT_TR_NOOP("Sources"), QT_TR_NOOP("Set the sources of the sound system"),
                 [this](int role) { return sourcesValue(role); },
                 [](const QVariant&) {},
                 {}});
}

void SoundSystemModel::setCurrentServerId(int serverId)
{
    // Setting the same id again emits nothing.
    if (serverId == m_serverId)
        return;
    m_serverId = serverId;
    // The whole table is refreshed, because both rows read per-gateway values.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SoundSystemModel::getFieldType(const QModelIndex& index) const
{
    // An index from another model, or an invalid one, is NoField rather than a row lookup.
    if (!index.isValid() || index.model() != this)
        return NoField;
    switch (index.row()) {
    case ROW_TYPE_INDEX:
        return TypeField;
    case ROW_SOURCES_INDEX:
        return SourcesField;
    default:
        return NoField;
    }
}

int SoundSystemModel::getSoundSourcesCount() const
{
    const Devices::Configuration* project = config();
    if (!project)
        return 0;
    QList<BaseDeviceProperties*> sources;
    project->getDevicesByGroup(sources, BaseDeviceProperties::SoundSources, m_serverId, true);
    // The count is capped by the gateway's maximum. For example, 12 sources found with a maximum
    // of 8 reports 8.
    return qMin(project->maxSoundSourcesCount(m_serverId), int(sources.size()));
}

void SoundSystemModel::retranslate()
{
    // The captions are translated when shown.
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

QVariant SoundSystemModel::data(const QModelIndex& index, int role) const
{
    // Without this check, typeValue would dereference a null project.
    return config() ? PropertyTableModel::data(index, role) : QVariant();
}

bool SoundSystemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Short-circuits, so nothing is written while no project is open.
    return config() && PropertyTableModel::setData(index, value, role);
}

QVariant SoundSystemModel::typeValue(int role) const
{
    // config() is taken as non-null here; it is only reached through data, which has already
    // checked it.
    const int type = config()->soundSystemType(m_serverId);
    switch (role) {
    case Qt::DisplayRole:
        return ConfigUtilities::getSoundSystemTypeString(type);
    case Qt::EditRole:
    case Qt::UserRole:
        return type;
    case Qt::DecorationRole:
        return QIcon(ConfigUtilities::getSoundSystemIconPath(type));
    default:
        return {};
    }
}

QVariant SoundSystemModel::sourcesValue(int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // A count of 0 falls through to "No source configured".
    if (const int count = getSoundSourcesCount(); count > 0)
        return tr("%1 source(s) configured").arg(count);
    return tr("No source configured");
}

void SoundSystemModel::setType(int type)
{
    config()->setSoundSystemType(type, m_serverId);
    // The maximum, and so the Sources count, follows the type: reported
    // here, before the table reports the Type row itself.
    const QModelIndex sources = index(ROW_SOURCES_INDEX, COLUMN_VALUE_INDEX);
    emit dataChanged(sources, sources);
}

} // namespace Corvane::Configurator::TableModels
