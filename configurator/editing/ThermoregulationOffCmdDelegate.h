#pragma once

#include "editing/BaseEditDelegate.h"

namespace Corvane::Configurator::EditDelegates {

// The cells of the OFF command being edited: its presence (yes or no) and
// the A of its address.
class ThermoregulationOffCmdDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit ThermoregulationOffCmdDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace Corvane::Configurator::EditDelegates
