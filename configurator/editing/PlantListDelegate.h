#pragma once

#include "editing/BaseEditDelegate.h"

namespace Corvane::Configurator::EditDelegates {

// Names the plants of the plant list: a name longer than the description
// limit is cut only when the user agrees, as on the plant's own page.
class PlantListDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit PlantListDelegate(QObject* parent = nullptr);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace Corvane::Configurator::EditDelegates
