/*
 * Implements a table whose rows are Property records that subclasses add through addProperty. Each
 * row's label fills column 0, and its value lambda fills column 1. data(), setData(), flags() and
 * getHelpMessage() all find the row through propertyAt, so an index from another model or past the
 * last record gives nothing. The label mode chosen at construction decides which roles and flags
 * the label cells have.
 */
#include "tablemodels/PropertyTableModel.h"

#include <QCoreApplication>

namespace Corvane::Configurator::TableModels {

PropertyTableModel::PropertyTableModel(QObject* parent, Labels labels)
    : BaseModel(parent)
    , m_labels(labels)
{
}

void PropertyTableModel::addProperty(const Property& property)
{
    // Rows are numbered in the order they are added, and none are removed, so a subclass's row
    // constants stay valid.
    m_properties.append(property);
}

const PropertyTableModel::Property* PropertyTableModel::propertyAt(const QModelIndex& index) const
{
    // The column is not checked here; each caller decides by index.column().
    if (!index.isValid() || index.model() != this || index.row() >= m_properties.size())
        return nullptr;
    return &m_properties.at(index.row());
}

QString PropertyTableModel::translated(const char* text) const
{
    if (!text)
        return {};
    // The runtime class name is used as the context, so texts marked with QT_TR_NOOP in a subclass
    // are looked up under that subclass's name.
    return QCoreApplication::translate(metaObject()->className(), text);
}

bool PropertyTableModel::labelAnswers(int role) const
{
    if (m_labels == Labels::Captions)
        return role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole;
    return role == Qt::DisplayRole;
}

int PropertyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_properties.size());
}

int PropertyTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PropertyTableModel::data(const QModelIndex& index, int role) const
{
    const Property* property = propertyAt(index);
    if (!property)
        return {};
    if (index.column() == COLUMN_LABEL_INDEX)
        return labelAnswers(role) ? QVariant(translated(property->label)) : QVariant();
    return property->value(role);
}

// The role is ignored, so an edit under any role is stored.
bool PropertyTableModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    const Property* property = propertyAt(index);
    if (!property || index.column() != COLUMN_VALUE_INDEX || !property->setValue)
        return false;
    property->setValue(value);
    emit dataChanged(index, index);
    // For example, a Command type edit in ScenarioItemModel also reports row 2, the Address value
    // cell.
    for (int row : property->alsoChanged) {
        const QModelIndex changed = this->index(row, COLUMN_VALUE_INDEX);
        emit dataChanged(changed, changed);
    }
    return true;
}

Qt::ItemFlags PropertyTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Property* property = propertyAt(index);
    // Only a value cell with a setter is editable. Caption labels are enabled but not selectable,
    // and every other cell is selectable and enabled.
    if (index.column() == COLUMN_VALUE_INDEX && property && property->setValue)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (index.column() == COLUMN_LABEL_INDEX && m_labels == Labels::Captions)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage PropertyTableModel::getHelpMessage(const QModelIndex& index) const
{
    const Property* property = propertyAt(index);
    // Indexes outside the table fall back to the base provider's help.
    if (!property)
        return BaseMessageProvider::getHelpMessage(index);
    return {translated(property->label), translated(property->helpText)};
}

} // namespace Corvane::Configurator::TableModels
