#pragma once

#include "tree/DevicesTreeModel.h"

#include <QTreeView>

namespace Corvane::Devices {
class Configuration;
}

namespace Corvane::Configurator {

namespace EditDelegates {
class DeviceTreeDelegate;
}

// The pages tree: no header; plants with validation errors are tinted; a
// selected row is highlighted across the whole width, branch arrow included.
class DevicesTree : public QTreeView
{
    Q_OBJECT

public:
    explicit DevicesTree(QWidget* parent = nullptr);

    // The first node, depth first from the gadget node, of that type and
    // server id; invalid when none matches or the model is another.
    QModelIndex findIndex(DevicesTreeModel::NodeType type, int serverId) const;
    DevicesTreeModel::NodeType nodeTypeAtIndex(const QModelIndex& index) const;
    DevicesTreeModel::NodeType selectedNodeType() const;
    int selectedServerId() const;
    // The project whose validation marks tint the plants (may be null).
    void setConfiguration(const Devices::Configuration* project);
    void setModel(QAbstractItemModel* model) override;

    static constexpr int MIN_WIDTH = 100;
    static constexpr int MAX_NAMES_WIDTH = 300;
    // The width its names shown take, MIN_WIDTH to MAX_NAMES_WIDTH: a
    // splitter gives the tree no less, so that no name is cut while the
    // names are of a usual length.
    QSize minimumSizeHint() const override;

protected:
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void changeEvent(QEvent* event) override;

private:
    static QModelIndex findIndex(const DevicesTreeModel* model, const QModelIndex& start,
                                 DevicesTreeModel::NodeType type, int serverId);
    DevicesTreeModel* treeModel() const;

    EditDelegates::DeviceTreeDelegate* m_delegate;
};

} // namespace Corvane::Configurator
