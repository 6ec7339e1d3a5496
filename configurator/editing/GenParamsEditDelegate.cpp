/*
 * Gives the general parameters' language and temperature-unit cells combo editors that open on the
 * stored value and end editing on a choice. setModelData writes only when another entry was
 * chosen, and every other cell uses BaseEditDelegate.
 */
#include "editing/GenParamsEditDelegate.h"

#include "editing/LanguageComboEditor.h"
#include "tablemodels/GenParametersModel.h"
#include "widgets/TemperatureUnitComboBox.h"

namespace Corvane::Configurator::EditDelegates {

using TableModels::GenParametersModel;

GenParamsEditDelegate::GenParamsEditDelegate(QObject* parent)
    : BaseEditDelegate(parent)
{
}

QSize GenParamsEditDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == GenParametersModel::COLUMN_LABEL_INDEX)
        return {200, option.rect.height()};
    return BaseEditDelegate::sizeHint(option, index);
}

QWidget* GenParamsEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    // A model other than GenParametersModel counts as NoField and gets the base editor.
    const auto* model = qobject_cast<const GenParametersModel*>(index.model());
    const GenParametersModel::FieldType field = model ? model->getFieldType(index) : GenParametersModel::NoField;
    QComboBox* combo = nullptr;
    if (field == GenParametersModel::LanguageField) {
        combo = new Editors::LanguageComboEditor(index.data(Qt::EditRole).toString());
        // With no locales the combo has no entries; it is deleted and no editor opens for the
        // cell.
        if (combo->count() == 0) {
            delete combo;
            return nullptr;
        }
    } else if (field == GenParametersModel::TemperatureField) {
        combo = new Gadgets::TemperatureUnitComboBox;
        // A stored 1 opens on the second entry; any other value opens on the first.
        combo->setCurrentIndex(index.data(Qt::EditRole).toInt() == 1 ? 1 : 0);
    } else {
        return BaseEditDelegate::createEditor(parent, option, index);
    }
    // The combos are built without a parent. The opening entry is recorded only after the current
    // index is set, since setModelData compares the final entry against it.
    combo->setParent(parent);
    rememberOpeningEntry(combo);
    endEditingOnChoice(combo);
    return combo;
}

void GenParamsEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The combos are built on the current value.
    if (qobject_cast<QComboBox*>(editor))
        return;
    BaseEditDelegate::setEditorData(editor, index);
}

void GenParamsEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Only a choice is written: the combo opens on the stored value
        // (a language not offered among them), which stays until the user
        // chooses.
        if (choseAnotherEntry(combo))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    BaseEditDelegate::setModelData(editor, model, index);
}

} // namespace Corvane::Configurator::EditDelegates
