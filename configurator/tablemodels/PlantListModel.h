#pragma once

#include "tablemodels/BaseModel.h"

#include <QList>

namespace Corvane::Devices {
class WebServerDeviceProperties;
}

namespace Corvane::Configurator::TableModels {

// The plants of a project, one row each in project order, named in place:
// a plant just added is named here, and the next one added a key away.
class PlantListModel : public BaseModel
{
    Q_OBJECT

public:
    static constexpr int DESCRIPTION_COLUMN = 0;

    explicit PlantListModel(const QList<Devices::WebServerDeviceProperties*>& plants, QObject* parent = nullptr);

    // The row of the plant with id, -1 when it is not listed.
    int rowOf(int serverId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    HelpMessage getHelpMessage(const QModelIndex& index) const override;

Q_SIGNALS:
    // A plant's description was changed: the pages tree shows it.
    void serverDescChanged();

private:
    Devices::WebServerDeviceProperties* plant(const QModelIndex& index) const;

    QList<Devices::WebServerDeviceProperties*> m_plants;
};

} // namespace Corvane::Configurator::TableModels
