/*
 * The KWB address tree: a header row over A, PL, Level and Interface address rows, snapped to the
 * address type's rules after each edit. All four rows are created at once. PL and Interface are
 * detached from the header when hidden but kept as objects, so their values survive until they are
 * shown again, and the destructor deletes whichever of them is outside the tree. validate snaps
 * the rows through snapRows, updateVisibleRows adds or removes rows, and createAddress passes the
 * entered values through the snapper's result.
 */
#include "tablemodels/AddressTreeModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::DeviceAddress;
using Devices::AddressVerification::AddressVerifier;

AddressTreeModel::AddressTreeModel(const DeviceAddress& address, int addressType, QObject* parent)
    : BaseAddressTreeModel(address, addressType, parent)
    , m_snapper(addressType, AddressSnapper::Mode::SnapToRules)
{
    setupModelData(address);
}

AddressTreeModel::~AddressTreeModel()
{
    // Rows out of the tree are still ours.
    for (DeviceTreeItem* row : {m_point, m_interface}) {
        // Rows still under the header are left to it; only detached rows are deleted here.
        if (!m_header->containsChild(row))
            delete row;
    }
}

void AddressTreeModel::setupModelData(const DeviceAddress& address)
{
    beginResetModel();
    m_header = new DeviceTreeItem({tr("KWB Address"), -1, -1, HeaderField, QVariant()}, rootNode());
    rootNode()->appendChild(m_header);
    // Every row exists from the start; PL and Interface are only appended when shown, so a hidden
    // row still holds the address's value.
    m_area = new DeviceTreeItem(rowValues(tr("A"), AreaField, address.area(),
                                          Devices::Utilities::areaIdToString(address.area())), m_header);
    m_point = new DeviceTreeItem(rowValues(tr("PL"), PointField, address.point(),
                                           QString::number(address.point())), m_header);
    m_level = new DeviceTreeItem(rowValues(tr("Level"), LevelField, address.level(),
                                           ConfigUtilities::levelToString(address.level())), m_header);
    m_interface = new DeviceTreeItem(rowValues(tr("Interface address"), InterfaceField, address.interface(),
                                               QString::number(address.interface())), m_header);
    m_header->appendChild(m_area);
    if (address.area() != DeviceAddress::ADDRESS_GEN)
        m_header->appendChild(m_point);
    m_header->appendChild(m_level);
    if (address.level() == DeviceAddress::LEVEL_LOCAL_BUS)
        m_header->appendChild(m_interface);
    endResetModel();
}

BaseAddressTreeModel::AddressRows AddressTreeModel::addressRows() const
{
    return busAddressRows(m_area, m_point, m_level, m_interface);
}

DeviceAddress AddressTreeModel::createAddress() const
{
    return m_snapper.result(enteredAddress(addressRows()));
}

void AddressTreeModel::getPointIdValues(QList<int>& values) const
{
    // The PL and Level choices depend on the value in the A row right now, not on the address the
    // model started with.
    AddressVerifier::pointIdValues(addressType(), values, rowValue(m_area));
}

void AddressTreeModel::getLevelValues(QList<int>& values) const
{
    AddressVerifier::levelValues(addressType(), values, rowValue(m_area));
}

void AddressTreeModel::validate()
{
    snapRows(m_snapper, addressRows());
}

void AddressTreeModel::updateVisibleRows()
{
    showHideItems();
}

void AddressTreeModel::detach(DeviceTreeItem* row)
{
    if (!m_header->containsChild(row))
        return;
    // The position is read before removal, as beginRemoveRows needs it.
    const int position = row->row();
    beginRemoveRows(indexOfItem(m_header, 0), position, position);
    m_header->removeChild(row);
    endRemoveRows();
}

void AddressTreeModel::showHideItems()
{
    const QModelIndex header = indexOfItem(m_header, 0);
    if (rowValue(m_level) != DeviceAddress::LEVEL_LOCAL_BUS) {
        detach(m_interface);
    } else if (!m_header->containsChild(m_interface)) {
        // Interface is always last, so it goes at the current child count: position 3 under a
        // header holding A, PL and Level.
        const int position = m_header->childCount();
        beginInsertRows(header, position, position);
        m_header->appendChild(m_interface);
        endInsertRows();
    }
    if (rowValue(m_area) == DeviceAddress::ADDRESS_GEN) {
        detach(m_point);
    } else if (!m_header->containsChild(m_point)) {
        // PL goes straight after A, position 1 when A is row 0. This pushes Level and an Interface
        // row placed just before down, so Interface stays last.
        const int position = m_area->row() + 1;
        beginInsertRows(header, position, position);
        m_header->insertChild(m_point, m_area);
        endInsertRows();
    }
}

} // namespace Corvane::Configurator::TableModels
