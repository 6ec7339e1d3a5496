/*
 * Edits a yes/no property cell with a YesNoEditor built on the cell's current boolean. The
 * editor's Qt::UserRole item data is written back as the cell's EditRole value.
 */
#include "editing/BoolPropertyEditorDelegate.h"

#include "editing/YesNoEditor.h"

namespace Corvane::Configurator::EditDelegates {

BoolPropertyEditorDelegate::BoolPropertyEditorDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QWidget* BoolPropertyEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex& index) const
{
    auto* editor = new Editors::YesNoEditor(index.data(Qt::EditRole).toBool(), parent);
    // The keys move through the entries; Return, Tab or a pick in the
    // list chooses.
    endEditingOnChoice(editor);
    return editor;
}

// Left empty because the editor already starts on the model's value when createEditor builds it.
void BoolPropertyEditorDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
}

void BoolPropertyEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    // An editor of any other type writes nothing.
    if (auto* yesNo = qobject_cast<Editors::YesNoEditor*>(editor))
        model->setData(index, yesNo->currentData(Qt::UserRole), Qt::EditRole);
}

} // namespace Corvane::Configurator::EditDelegates
