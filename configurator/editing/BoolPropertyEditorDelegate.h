#pragma once

#include "editing/BaseEditDelegate.h"

namespace Corvane::Configurator::EditDelegates {

// Yes or no for a property row; a choice is committed at once.
class BoolPropertyEditorDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit BoolPropertyEditorDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace Corvane::Configurator::EditDelegates
