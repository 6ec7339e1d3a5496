/*
 * Base of the tree models that edit a device address, where each row holds caption, text, value,
 * field type and icon in the AddressColumn order. data() serves those columns. setData() turns an
 * edited text cell into a value and its text, then calls validate() and updateVisibleRows() so a
 * subclass can snap the other fields and show or hide rows. Subclasses build rows with rowValues()
 * and group an address's rows as AddressRows. They read those rows back as one address with
 * enteredAddress() and write an AddressSnapper's result back with snapRows(), where setRowValue()
 * signals only the rows that change.
 */
#include "tablemodels/BaseAddressTreeModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "tablemodels/DeviceTreeItem.h"

#include <QIcon>

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::AddressVerification::AddressVerifier;

BaseAddressTreeModel::BaseAddressTreeModel(const Devices::DeviceAddress&, int addressType, QObject* parent)
    : BaseTreeModel(parent)
    , m_addressType(addressType)
{
    // The root holds five values because BaseTreeModel takes the column count from the root; with
    // fewer values the view would show fewer columns. The order is caption "Root Item", text 0,
    // value -1, field type 0 (HeaderField) and no icon.
    rootNode()->setData(QList<QVariant>{QStringLiteral("Root Item"), 0, -1, 0, QVariant()});
}

void BaseAddressTreeModel::getAreaIdValues(QList<int>& values) const
{
    // addressType() is virtual, so a subclass that reports another type also gets that type's area
    // list here.
    AddressVerifier::areaIdValues(addressType(), values);
}

// Leaves values unchanged; subclasses whose address has points fill it.
void BaseAddressTreeModel::getPointIdValues(QList<int>&) const
{
}

void BaseAddressTreeModel::getLevelValues(QList<int>&) const
{
}

void BaseAddressTreeModel::getInterfaceValues(QList<int>& values) const
{
    AddressVerifier::interfaceValues(addressType(), values);
}

// Area and level values become their names; every other field shows the plain number, so a point
// value of 12 shows as "12".
QString BaseAddressTreeModel::valueText(int fieldType, int value)
{
    switch (fieldType) {
    case AreaField:
        return Devices::Utilities::areaIdToString(value);
    case LevelField:
        return ConfigUtilities::levelToString(value);
    default:
        return QString::number(value);
    }
}

QList<QVariant> BaseAddressTreeModel::rowValues(const QString& caption, int fieldType, int value, const QString& text)
{
    // Level rows use the level icon set and every other field uses the value icon set;
    // setRowValue(row, value) makes the same choice.
    const QString iconPath = fieldType == LevelField ? ConfigUtilities::getAddressLevelIconPath(value)
                                                     : ConfigUtilities::getAddressValueIconPath(value);
    return {caption, text, value, fieldType, QIcon(iconPath)};
}

QVariant BaseAddressTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    const DeviceTreeItem* row = itemAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::UserRole:
        // Display, edit and user roles all return the stored column value unchanged, so an editor
        // gets the same cell the view shows.
        return row->data(index.column());
    case Qt::DecorationRole:
        // The icon is drawn beside the text and only for rows whose value cell holds a valid
        // value.
        if (index.column() == TextColumn && row->data(ValueColumn).isValid())
            return row->data(IconColumn);
        return {};
    default:
        return {};
    }
}

bool BaseAddressTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this || !itemAt(index))
        return false;
    DeviceTreeItem* row = itemAt(index);
    // A decoration write replaces only the icon; every other role is taken as an edit of the
    // value.
    if (role == Qt::DecorationRole) {
        row->setData(value, IconColumn);
        emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(IconColumn));
        return true;
    }
    const int number = AddressSnapper::editedValue(value);
    row->setData(number, ValueColumn);
    // The text is rebuilt from the row's own field type. For example, a level row edited to 2
    // shows the level's name, not "2".
    row->setData(valueText(row->data(FieldTypeColumn).toInt(), number), TextColumn);
    // The signal goes out before validate(), so views see the edit before any snapping changes
    // other rows. validate() runs before updateVisibleRows() so that visibility follows the
    // snapped values.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(IconColumn));
    validate();
    updateVisibleRows();
    return true;
}

Qt::ItemFlags BaseAddressTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only the text column is editable, which narrows BaseTreeModel's flags; those would allow
    // editing every column but the first.
    if (index.column() == TextColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage BaseAddressTreeModel::getHelpMessage(const QModelIndex& index) const
{
    switch (getFieldType(index)) {
    case AreaField:
        return {tr("A"), tr("Enter value of A configurator")};
    case PointField:
        return {tr("PL"), tr("Enter value of PL configurator")};
    case LevelField:
        return {tr("Level"), tr("Enter value of Level configurator")};
    case InterfaceField:
        return {tr("Interface address"), tr("Enter value of Interface address configurator")};
    case ScenarioLevelField:
        return {tr("Scenario level"), tr("Set scenario level")};
    case ScenarioNumberField:
        return {tr("Scenario number"), tr("Set scenario number")};
    default:
        return {};
    }
}

int BaseAddressTreeModel::getFieldType(const QModelIndex& index) const
{
    // An invalid or foreign index counts as a header, so it gets no help message and no
    // field-specific handling.
    if (!index.isValid() || index.model() != this)
        return HeaderField;
    return itemAt(index)->data(FieldTypeColumn).toInt();
}

QVariant BaseAddressTreeModel::getValueForIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    return itemAt(index)->data(ValueColumn);
}

int BaseAddressTreeModel::rowValue(const DeviceTreeItem* row)
{
    return row->data(ValueColumn).toInt();
}

QModelIndex BaseAddressTreeModel::indexOfItem(const DeviceTreeItem* item, int column) const
{
    // Gives an invalid index for null, for the root (it has no parent) and for a detached row
    // whose old parent no longer lists it.
    const DeviceTreeItem* parentItem = item ? item->parentItem() : nullptr;
    if (!parentItem || !parentItem->containsChild(item))
        return {};
    return createIndex(item->row(), column, const_cast<DeviceTreeItem*>(item));
}

void BaseAddressTreeModel::setRowValue(DeviceTreeItem* row, int value)
{
    const int fieldType = row->data(FieldTypeColumn).toInt();
    const QString iconPath = fieldType == LevelField ? ConfigUtilities::getAddressLevelIconPath(value)
                                                     : ConfigUtilities::getAddressValueIconPath(value);
    setRowValue(row, value, valueText(fieldType, value), iconPath);
}

void BaseAddressTreeModel::setRowValue(DeviceTreeItem* row, int value, const QString& text, const QString& iconPath)
{
    // An unchanged value and text return early, so no signal is sent and the icon is not replaced.
    if (rowValue(row) == value && row->data(TextColumn).toString() == text)
        return;
    row->setData(value, ValueColumn);
    row->setData(text, TextColumn);
    row->setData(QIcon(iconPath), IconColumn);
    const QModelIndex first = indexOfItem(row, 0);
    // A detached row gets its new value without a signal, since no view shows it.
    if (first.isValid())
        emit dataChanged(first, first.siblingAtColumn(IconColumn));
}

Devices::DeviceAddress BaseAddressTreeModel::enteredAddress(const AddressRows& rows)
{
    Devices::DeviceAddress address;
    // Starts from a default address and folds in each row's value field by field.
    for (const auto& [field, row] : rows)
        address = AddressSnapper::withFieldValue(address, field, rowValue(row));
    return address;
}

BaseAddressTreeModel::AddressRows BaseAddressTreeModel::busAddressRows(DeviceTreeItem* area, DeviceTreeItem* point,
                                                                      DeviceTreeItem* level, DeviceTreeItem* interface)
{
    using Field = AddressSnapper::Field;
    return {{Field::Area, area}, {Field::Point, point}, {Field::Level, level}, {Field::Interface, interface}};
}

// The whole address is snapped at once, so the rules can weigh all fields together. Each row then
// takes the snapped entry of its own field, and a row whose field has no entry keeps its value.
void BaseAddressTreeModel::snapRows(const AddressSnapper& snapper, const AddressRows& rows)
{
    const QList<AddressSnapper::FieldValue> snapped = snapper.snappedFields(enteredAddress(rows));
    for (const auto& [field, row] : rows) {
        for (const AddressSnapper::FieldValue& value : snapped) {
            if (value.field == field)
                setRowValue(row, value.value, value.text, value.iconPath);
        }
    }
}

void BaseAddressTreeModel::detachRow(DeviceTreeItem* row)
{
    DeviceTreeItem* parentItem = row->parentItem();
    if (!parentItem || !parentItem->containsChild(row))
        return;
    // The position must be read before removeChild(), because afterwards row() no longer finds the
    // row.
    const int position = row->row();
    // For a top-level row the parent is the root, and indexOfItem() gives the invalid index, which
    // is the parent index views expect for top-level rows.
    beginRemoveRows(indexOfItem(parentItem, 0), position, position);
    // The row is only unlisted and not deleted, so it can be attached again later.
    parentItem->removeChild(row);
    endRemoveRows();
}

void BaseAddressTreeModel::attachRow(DeviceTreeItem* parent, DeviceTreeItem* row)
{
    if (parent->containsChild(row))
        return;
    // appendChild() puts the row at the end, so the insert signal must name the current child
    // count as its position.
    const int position = parent->childCount();
    beginInsertRows(indexOfItem(parent, 0), position, position);
    parent->appendChild(row);
    endInsertRows();
}

} // namespace Corvane::Configurator::TableModels
