/*
 * Stores a plant name typed in the plant list after passing it through DescriptionLimit; other
 * editors are written by BaseEditDelegate.
 */
#include "editing/PlantListDelegate.h"

#include "editing/DescriptionLimit.h"

#include <QLineEdit>

namespace Corvane::Configurator::EditDelegates {

PlantListDelegate::PlantListDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

void PlantListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (!lineEdit) {
        BaseEditDelegate::setModelData(editor, model, index);
        return;
    }
    // An empty result leaves the model unchanged; otherwise the returned text, cut or not, is
    // stored.
    if (const std::optional<QString> text = DescriptionLimit::textToStore(lineEdit->text(), editor))
        model->setData(index, *text, Qt::EditRole);
}

} // namespace Corvane::Configurator::EditDelegates
