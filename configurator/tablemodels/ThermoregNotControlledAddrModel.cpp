/*
 * Edits a probe or zone address with three rows: ZA (area), ZB (point) and a third field stored in
 * the address's level. ZB choices depend on ZA, and the third field's choices come from the level
 * rules for the current ZA. validate snaps only ZA and ZB. The third row's caption, "Slave" or
 * "N", is chosen once from the address type and reused for its help.
 */
#include "tablemodels/ThermoregNotControlledAddrModel.h"

#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "tablemodels/DeviceTreeItem.h"
#include "tablemodels/TempSensorNAddressModel.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;
using Devices::AddressVerification::AddressVerifier;

namespace {

// The address type whose third field is captioned "Slave".
constexpr int SLAVE_ADDRESS_TYPE = 9;

} // namespace

ThermoregNotControlledAddrModel::ThermoregNotControlledAddrModel(const DeviceAddress& address, int addressType,
                                                                 QObject* parent)
    : BaseAddressTreeModel(address, addressType, parent)
    , m_snapper(addressType, AddressSnapper::Mode::SnapPointToArea)
    , m_thirdCaption(addressType == SLAVE_ADDRESS_TYPE ? tr("Slave") : tr("N"))
{
    setupModelData(address);
}

void ThermoregNotControlledAddrModel::setupModelData(const DeviceAddress& address)
{
    beginResetModel();
    auto* header = new DeviceTreeItem({tr("KWB Address"), -1, -1, HeaderField, QVariant()}, rootNode());
    rootNode()->appendChild(header);
    m_zoneA = new DeviceTreeItem(
        rowValues(tr("ZA"), AreaField, address.area(), Devices::Utilities::areaIdToString(address.area())), header);
    m_zoneB = new DeviceTreeItem(rowValues(tr("ZB"), PointField, address.point(), QString::number(address.point())),
                                 header);
    m_third = new DeviceTreeItem(
        rowValues(m_thirdCaption, InterfaceField, address.level(), QString::number(address.level())), header);
    header->appendChild(m_zoneA);
    header->appendChild(m_zoneB);
    header->appendChild(m_third);
    endResetModel();
}

DeviceAddress ThermoregNotControlledAddrModel::createAddress() const
{
    // The third row goes into the level argument, and the interface stays empty.
    return DeviceAddress(rowValue(m_zoneA), rowValue(m_zoneB), rowValue(m_third), DeviceAddress::EMPTY_INT_VALUE);
}

void ThermoregNotControlledAddrModel::getPointIdValues(QList<int>& values) const
{
    // The current ZA is passed, so ZB is offered only the values valid for that zone.
    AddressVerifier::pointIdValues(addressType(), values, rowValue(m_zoneA));
}

BaseAddressTreeModel::AddressRows ThermoregNotControlledAddrModel::zoneRows() const
{
    // The third field takes no part in the snapping.
    return {{AddressSnapper::Field::Area, m_zoneA}, {AddressSnapper::Field::Point, m_zoneB}};
}

void ThermoregNotControlledAddrModel::validate()
{
    snapRows(m_snapper, zoneRows());
}

void ThermoregNotControlledAddrModel::getInterfaceValues(QList<int>& values) const
{
    // The third field is stored as the level, so its list is the level list for the chosen ZA.
    AddressVerifier::levelValues(addressType(), values, rowValue(m_zoneA));
}

HelpMessage ThermoregNotControlledAddrModel::getHelpMessage(const QModelIndex& index) const
{
    const int fieldType = getFieldType(index);
    if (fieldType == AreaField || fieldType == PointField)
        return TempSensorNAddressModel::zoneHelpMessage(fieldType);
    if (fieldType == InterfaceField)
        return {m_thirdCaption, tr("Enter value of %1 configurator").arg(m_thirdCaption)};
    return BaseAddressTreeModel::getHelpMessage(index);
}

} // namespace Corvane::Configurator::TableModels
