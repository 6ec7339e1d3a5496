/*
 * Tree model over DeviceTreeItem nodes, where each index carries its node as the internal pointer
 * and the invalid index stands for the root, which the model owns. The root's value count is the
 * column count of every row, so subclasses set the root's values before adding children.
 */
#include "tablemodels/BaseTreeModel.h"

#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

BaseTreeModel::BaseTreeModel(QObject* parent)
    : BaseModel(parent)
    , m_rootItem(new DeviceTreeItem({}))
{
}

BaseTreeModel::~BaseTreeModel()
{
    delete m_rootItem;
}

void BaseTreeModel::clearTree()
{
    // Deletes every node and sends no model signals, so views holding indexes into the old nodes
    // must be reset around the call. The new root has no values, so columnCount() is 0 until it
    // gets some.
    delete m_rootItem;
    m_rootItem = new DeviceTreeItem({});
}

DeviceTreeItem* BaseTreeModel::itemAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<DeviceTreeItem*>(index.internalPointer()) : m_rootItem;
}

QModelIndex BaseTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    DeviceTreeItem* child = itemAt(parent)->child(row);
    // hasIndex() checks the range, and the null check guards against a child that is still
    // missing.
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex BaseTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    DeviceTreeItem* parentItem = itemAt(index)->parentItem();
    // Top-level rows return the invalid index as their parent, because the root is the invalid
    // index.
    if (!parentItem || parentItem == m_rootItem)
        return {};
    return createIndex(parentItem->row(), 0, parentItem);
}

int BaseTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, as Qt tree views expect.
    if (parent.column() > 0)
        return 0;
    return itemAt(parent)->childCount();
}

int BaseTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return m_rootItem->columnCount();
}

bool BaseTreeModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0 && columnCount(parent) > 0;
}

QModelIndex BaseTreeModel::sibling(int row, int column, const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return this->index(row, column, parent(index));
}

Qt::ItemFlags BaseTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The first column, normally the caption, is neither selectable nor editable.
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

} // namespace Corvane::Configurator::TableModels
