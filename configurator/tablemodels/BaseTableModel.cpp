/*
 * Table of project devices with one row per pointer in the list and columns mapped from Column
 * through the virtual columnIndex(), so pages can add or rearrange columns. data() and setData()
 * read and write the device objects directly. Edits of PUL, groups and address replace the
 * device's address with a copy of the old one changed in one part. A type edit instead snaps the
 * current address to the rules of the device's address type. Icons are cached in a static table
 * shared by every instance.
 */
#include "tablemodels/BaseTableModel.h"

#include "devices/BaseDeviceProperties.h"
#include "devices/ConfigUtilities.h"
#include "devices/StringConsts.h"
#include "log/Logger.h"
#include "tablemodels/AddressSnapper.h"

#include <QHash>
#include <QIcon>

namespace Corvane::Configurator::TableModels {

using Devices::BaseDeviceProperties;
using Devices::ConfigUtilities;
using Devices::DeviceAddress;
using Log::Logger;

namespace {

// The base page shows the first five Column values, each in the section of the same number.
constexpr int BASE_COLUMN_COUNT = 5;

} // namespace

BaseTableModel::BaseTableModel(const QList<BaseDeviceProperties*>& devices, QObject* parent)
    : BaseModel(parent)
    , m_devices(devices)
{
}

int BaseTableModel::columnIndex(Column column) const
{
    // For example, Column value 3 maps to section 3, and any value of 5 or more maps to -1, which
    // means hidden.
    const int value = int(column);
    return value >= 0 && value < BASE_COLUMN_COUNT ? value : -1;
}

bool BaseTableModel::columnAt(int section, Column& column) const
{
    if (section < 0)
        return false;
    // The scan tries every Column value through the virtual columnIndex(), so it also follows a
    // subclass's map. It returns the first value that lands on section.
    for (int value = 0; value < COLUMN_COUNT; ++value) {
        if (columnIndex(Column(value)) == section) {
            column = Column(value);
            return true;
        }
    }
    return false;
}

BaseDeviceProperties* BaseTableModel::device(int row) const
{
    // Gives null for a row outside the list instead of asserting.
    return m_devices.value(row, nullptr);
}

void BaseTableModel::removeDevice(int id)
{
    beginResetModel();
    // Every entry with that id goes in one pass, and null entries stay. A reset is signalled
    // instead of row removals because the removed rows need not be next to each other.
    m_devices.removeIf([id](const BaseDeviceProperties* device) { return device && device->id() == id; });
    endResetModel();
}

int BaseTableModel::rowCount(const QModelIndex& parent) const
{
    // Flat table: no index has children.
    return parent.isValid() ? 0 : int(m_devices.size());
}

int BaseTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : BASE_COLUMN_COUNT;
}

BaseDeviceProperties* BaseTableModel::deviceAt(const QModelIndex& index) const
{
    // Null for an index of another model or one left out of range after the list shrank, so
    // callers need no range checks of their own.
    if (!index.isValid() || index.model() != this || index.row() >= m_devices.size()
        || index.column() >= columnCount())
        return nullptr;
    return m_devices.at(index.row());
}

QVariant BaseTableModel::data(const QModelIndex& index, int role) const
{
    const BaseDeviceProperties* device = deviceAt(index);
    Column column;
    // A section the page hides has no Column and shows nothing.
    if (!device || !columnAt(index.column(), column))
        return {};
    const DeviceAddress address = device->address();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case Column::Description:
            return device->description();
        case Column::Address:
            // The address text depends on the device type as well as on the address itself.
            return ConfigUtilities::addressString(address, device->deviceType());
        case Column::Type:
            return Devices::StringConsts::getDeviceTypeString(device->deviceType());
        case Column::Pul:
            return address.pul() ? ConfigUtilities::getTrueString() : ConfigUtilities::getFalseString();
        case Column::Groups:
            return ConfigUtilities::getGroupsString(address.groups());
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole) {
        // Only the Type and PUL columns carry icons: the device's type icon and a true/false icon.
        if (column == Column::Type)
            return icon(ConfigUtilities::getDeviceIconPath(device->deviceType()));
        if (column == Column::Pul)
            return icon(ConfigUtilities::getBoolIconPath(address.pul()));
    }
    return {};
}

QIcon BaseTableModel::icon(const QString& path)
{
    // The cache is keyed by file path and is never emptied. The first request builds the QIcon and
    // later requests return the stored one.
    static QHash<QString, QIcon> icons;
    auto known = icons.constFind(path);
    if (known == icons.cend())
        known = icons.insert(path, QIcon(path));
    return *known;
}

QString BaseTableModel::columnTitle(Column column)
{
    switch (column) {
    case Column::Description:
        return tr("Description");
    case Column::Type:
    // Type and SecondType share the same title.
    case Column::SecondType:
        return tr("Type");
    case Column::Address:
        return tr("Address");
    case Column::Pul:
        return tr("PUL");
    case Column::Groups:
        return tr("Groups");
    case Column::Fancoil:
        return tr("Fancoil");
    case Column::CommandsParameters:
        return tr("Commands/Parameters");
    case Column::Unit:
        return tr("Unit");
    case Column::EconomicEvaluation:
        return tr("Economic evaluation");
    case Column::CentralUnitPresence:
        return tr("Central unit presence");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QVariant BaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Column column;
    // Only horizontal display titles are given. A section past columnCount() is turned away before
    // the scan of columnAt().
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= columnCount()
        || !columnAt(section, column))
        return {};
    return columnTitle(column);
}

Qt::ItemFlags BaseTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is editable; setData() still refuses columns it does not handle.
    return BaseModel::flags(index) | Qt::ItemIsEditable;
}

bool BaseTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    BaseDeviceProperties* device = deviceAt(index);
    Column column;
    // Only EditRole writes are accepted, so a write with another role changes nothing and returns
    // false.
    if (role != Qt::EditRole || !device || !columnAt(index.column(), column))
        return false;
    // The address is read once before the switch, so the PUL, groups and address cases each build
    // on the device's old address.
    const DeviceAddress address = device->address();
    switch (column) {
    case Column::Description:
        device->setDescription(value.toString());
        Logger(Logger::Trace) << "Device description changed";
        break;
    case Column::Type:
        // The type is set before the snapper is built, so the snapper uses the address type the
        // device reports after the change.
        device->setDeviceType(value.toInt());
        // The address moves to the nearest one the new type's rules allow.
        device->setAddress(
            AddressSnapper(device->addressType(), AddressSnapper::Mode::SnapToRules).snapped(device->address()));
        Logger(Logger::Trace) << "Type changed of device " << device->description();
        break;
    case Column::Pul:
        // The new PUL value goes into a copy of the address that keeps the other parts.
        device->setAddress(address.clone(value.toInt()));
        Logger(Logger::Trace) << "Pul changed of device " << device->description();
        break;
    case Column::Groups:
        // A value that cannot convert to a list of ints clears the groups.
        device->setAddress(address.clone(value.canConvert<QList<int>>() ? value.value<QList<int>>() : QList<int>()));
        Logger(Logger::Trace) << "Groups changed of device " << device->description();
        break;
    case Column::Address: {
        // A value that is not a DeviceAddress gives a default address. PUL and groups are kept
        // from the old address, so this column edits only the rest.
        const DeviceAddress written = value.canConvert<DeviceAddress>() ? value.value<DeviceAddress>() : DeviceAddress();
        device->setAddress(written.cloneWithPulAndGroups(address.pul(), address.groups()));
        Logger(Logger::Trace) << "Address changed of device " << device->description();
        break;
    }
    default:
        return false;
    }
    // Only the edited cell is reported.
    emit dataChanged(index, index);
    return true;
}

HelpMessage BaseTableModel::getHelpMessage(const QModelIndex& index) const
{
    Column column;
    // An invalid index or a hidden section gets the empty message.
    if (!index.isValid() || !columnAt(index.column(), column))
        return s_emptyMessage;
    switch (column) {
    case Column::Address:
        return {tr("KWB Address"), tr("Set device address")};
    case Column::Type:
        return {tr("Type"), tr("Select device type")};
    case Column::Description:
        return {tr("Description"), tr("Set device description")};
    case Column::Pul:
        return {tr("PUL"), tr("Set PUL configurator value")};
    case Column::Groups:
        return {tr("Groups"), tr("Set groups that this device belongs to")};
    case Column::Fancoil:
        return {columnTitle(column), tr("Set whether the zone has a fancoil")};
    case Column::CommandsParameters:
        return {columnTitle(column),
                tr("Set the favourite commands of an air conditioner, or the parameters of an advanced one")};
    case Column::Unit:
        return {columnTitle(column), tr("Set the unit the meter counts in")};
    case Column::SecondType:
        return {columnTitle(column), tr("Set what the meter measures")};
    case Column::EconomicEvaluation:
        return {columnTitle(column), tr("Set whether the consumption is also shown as a cost, and its currency and tariff")};
    case Column::CentralUnitPresence:
        return {columnTitle(column), tr("Set whether a central unit manages the load")};
    }
    return s_emptyMessage;
}

} // namespace Corvane::Configurator::TableModels
