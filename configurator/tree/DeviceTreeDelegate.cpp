/*
 * Draws the rows of the devices tree. After the standard painting, it tints a plant row whose
 * gateway has an address error in the project's findings. Without a project set, or on any node
 * other than a plant, rows are painted plainly.
 */
#include "tree/DeviceTreeDelegate.h"

#include "devices/Configuration.h"
#include "devices/validation/ValidationItem.h"
#include "editing/BaseDeviceEditDelegate.h"
#include "tree/DevicesTreeModel.h"

#include <QPainter>

namespace Corvane::Configurator::EditDelegates {

using Devices::Validation::ValidationItem;

DeviceTreeDelegate::DeviceTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

bool DeviceTreeDelegate::isPlantMarked(const QModelIndex& index) const
{
    const auto* model = qobject_cast<const DevicesTreeModel*>(index.model());
    // A model other than DevicesTreeModel, a node other than a plant, or no project yet leaves the
    // row unmarked.
    if (!m_project || !model || model->nodeType(index) != DevicesTreeModel::NodePlant)
        return false;
    // Errors are looked up by the plant's server id; any other error kind found there leaves the
    // row untinted.
    const QList<int> errors = m_project->deviceErrors(model->serverId(index));
    return errors.contains(ValidationItem::InvalidIp) || errors.contains(ValidationItem::DuplicateIp)
        || errors.contains(ValidationItem::InvalidUc);
}

void DeviceTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (isPlantMarked(index))
        painter->fillRect(option.rect, BaseDeviceEditDelegate::ERROR_TINT);
}

} // namespace Corvane::Configurator::EditDelegates
