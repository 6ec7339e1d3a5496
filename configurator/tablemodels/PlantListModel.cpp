/*
 * Lists a project's plants in one editable Description column. The plants are held as a list of
 * WebServerDeviceProperties pointers taken at construction, so later changes to the caller's list
 * do not reach this model. The plants themselves are edited in place. plant() guards every index
 * before use, and a stored edit emits dataChanged and then serverDescChanged.
 */
#include "tablemodels/PlantListModel.h"

#include "devices/WebServerDeviceProperties.h"

namespace Corvane::Configurator::TableModels {

PlantListModel::PlantListModel(const QList<Devices::WebServerDeviceProperties*>& plants, QObject* parent)
    : BaseModel(parent)
    , m_plants(plants)
{
}

int PlantListModel::rowOf(int serverId) const
{
    // This is a linear search by id: the first matching row wins, and -1 is returned when none
    // matches.
    for (int row = 0; row < m_plants.size(); ++row) {
        if (m_plants.at(row)->id() == serverId)
            return row;
    }
    return -1;
}

int PlantListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_plants.size());
}

int PlantListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

Devices::WebServerDeviceProperties* PlantListModel::plant(const QModelIndex& index) const
{
    // Invalid indexes, indexes from other models and rows past the end are rejected. The column is
    // not checked, since there is only one.
    if (!index.isValid() || index.model() != this || index.row() >= m_plants.size())
        return nullptr;
    return m_plants.at(index.row());
}

QVariant PlantListModel::data(const QModelIndex& index, int role) const
{
    const Devices::WebServerDeviceProperties* server = plant(index);
    if (!server || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return server->description();
}

QVariant PlantListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != DESCRIPTION_COLUMN)
        return {};
    return tr("Description");
}

Qt::ItemFlags PlantListModel::flags(const QModelIndex& index) const
{
    // Cells with no plant stay enabled but cannot be selected or edited.
    if (!plant(index))
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool PlantListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Devices::WebServerDeviceProperties* server = plant(index);
    if (!server || role != Qt::EditRole)
        return false;
    server->setDescription(value.toString());
    emit dataChanged(index, index);
    // This is emitted once for each stored edit, even when the new text equals the old one.
    emit serverDescChanged();
    return true;
}

HelpMessage PlantListModel::getHelpMessage(const QModelIndex& index) const
{
    if (!plant(index))
        return {};
    return {tr("Description"), tr("Set the name of the plant")};
}

} // namespace Corvane::Configurator::TableModels
