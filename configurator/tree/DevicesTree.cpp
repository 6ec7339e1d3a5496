/*
 * A header-less tree view of the pages that sizes its minimum width to the names it shows. It
 * recomputes that width whenever the names, the shown rows, the font or the style change. It owns
 * a DeviceTreeDelegate and passes the project to it, so plants with address errors are tinted.
 * findIndex searches for a node by type and server id. The selection helpers read the current
 * index through DevicesTreeModel, returning None or -1 when there is no tree model.
 */
#include "tree/DevicesTree.h"

#include "tree/DeviceTreeDelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace Corvane::Configurator {

DevicesTree::DevicesTree(QWidget* parent)
    : QTreeView(parent)
    , m_delegate(new EditDelegates::DeviceTreeDelegate(this))
{
    header()->hide();
    setItemDelegate(m_delegate);
    // Expanding or collapsing changes which names are shown, and so the width that column 0 needs.
    connect(this, &QTreeView::expanded, this, &QWidget::updateGeometry);
    connect(this, &QTreeView::collapsed, this, &QWidget::updateGeometry);
}

void DevicesTree::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // Called before the null check, so clearing the model also shrinks the hint back to MIN_WIDTH.
    updateGeometry();
    if (!model)
        return;
    // The names shown change with the language and the plants' names.
    connect(model, &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
    connect(model, &QAbstractItemModel::layoutChanged, this, &QWidget::updateGeometry);
    connect(model, &QAbstractItemModel::dataChanged, this, &QWidget::updateGeometry);
    connect(model, &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry);
}

QSize DevicesTree::minimumSizeHint() const
{
    QSize hint = QTreeView::minimumSizeHint();
    // With no model, or no width for the names, names stays 0 and the clamp gives MIN_WIDTH.
    int names = model() ? sizeHintForColumn(0) : 0;
    if (names > 0) {
        // Example: names of 180 px, a 1 px frame and a 16 px scroll bar give 180 + 2 + 16 = 198,
        // which is then clamped to MIN_WIDTH..MAX_NAMES_WIDTH.
        names += 2 * frameWidth();
        if (verticalScrollBar()->isVisible())
            names += verticalScrollBar()->sizeHint().width();
    }
    hint.setWidth(std::clamp(names, MIN_WIDTH, MAX_NAMES_WIDTH));
    return hint;
}

void DevicesTree::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
    // Font and style changes alter the width of the names without any model signal, so the hint is
    // recomputed here.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
}

void DevicesTree::setConfiguration(const Devices::Configuration* project)
{
    m_delegate->setConfiguration(project);
    // Repaints so that marks from the new project show at once, since the delegate reads the
    // project while painting.
    viewport()->update();
}

QRegion DevicesTree::visualRegionForSelection(const QItemSelection& selection) const
{
    // The highlight of a selected row covers its branch arrow too, which
    // the base region leaves out from right to left (where the branches
    // stand at the row's right end): the row is repainted whole, so that
    // the arrow takes the highlight and gives it up with the rest.
    QRegion rows;
    for (const QRect& rect : QTreeView::visualRegionForSelection(selection))
        rows += QRect(0, rect.top(), viewport()->width(), rect.height());
    return rows;
}

DevicesTreeModel* DevicesTree::treeModel() const
{
    return qobject_cast<DevicesTreeModel*>(model());
}

QModelIndex DevicesTree::findIndex(DevicesTreeModel::NodeType type, int serverId) const
{
    const DevicesTreeModel* model = treeModel();
    if (!model)
        return {};
    // Searches the model's first top-level row and every row under it, depth first with each node
    // before its children; the first match wins.
    return findIndex(model, model->index(0, 0), type, serverId);
}

QModelIndex DevicesTree::findIndex(const DevicesTreeModel* model, const QModelIndex& start,
                                   DevicesTreeModel::NodeType type, int serverId)
{
    if (!start.isValid())
        return {};
    // A node matches only when both its type and its server id match.
    if (model->nodeType(start) == type && model->serverId(start) == serverId)
        return start;
    for (int row = 0; row < model->rowCount(start); ++row) {
        const QModelIndex found = findIndex(model, model->index(row, 0, start), type, serverId);
        if (found.isValid())
            return found;
    }
    return {};
}

DevicesTreeModel::NodeType DevicesTree::nodeTypeAtIndex(const QModelIndex& index) const
{
    const DevicesTreeModel* model = treeModel();
    // Returns None without a tree model; otherwise the model decides what an invalid index reads
    // as.
    return model ? model->nodeType(index) : DevicesTreeModel::None;
}

DevicesTreeModel::NodeType DevicesTree::selectedNodeType() const
{
    // Reads the current index, which may differ from the set of selected rows.
    return selectionModel() ? nodeTypeAtIndex(selectionModel()->currentIndex()) : DevicesTreeModel::None;
}

int DevicesTree::selectedServerId() const
{
    const DevicesTreeModel* model = treeModel();
    if (!model || !selectionModel())
        return -1;
    // Returns -1 when there is no tree model or no selection model; otherwise, whatever the model
    // gives for the current index.
    return model->serverId(selectionModel()->currentIndex());
}

} // namespace Corvane::Configurator
