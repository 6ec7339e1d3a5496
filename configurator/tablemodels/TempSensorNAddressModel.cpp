/*
 * Edits a zone address as two rows, ZA (area) and ZB (point); createAddress leaves level and
 * interface empty. The ZB choices are asked from AddressVerifier using the current ZA. validate
 * hands both rows to a SnapPointToArea snapper so that ZB follows ZA. zoneHelpMessage is static so
 * that other zone models can reuse the ZA and ZB help.
 */
#include "tablemodels/TempSensorNAddressModel.h"

#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;
using Devices::AddressVerification::AddressVerifier;

TempSensorNAddressModel::TempSensorNAddressModel(const DeviceAddress& address, QObject* parent)
    : BaseAddressTreeModel(address, ADDRESS_TYPE, parent)
    , m_snapper(ADDRESS_TYPE, AddressSnapper::Mode::SnapPointToArea)
{
    setupModelData(address);
}

void TempSensorNAddressModel::setupModelData(const DeviceAddress& address)
{
    beginResetModel();
    auto* header = new DeviceTreeItem({tr("KWB Address"), -1, -1, HeaderField, QVariant()}, rootNode());
    rootNode()->appendChild(header);
    m_zoneA = new DeviceTreeItem(
        rowValues(tr("ZA"), AreaField, address.area(), Devices::Utilities::areaIdToString(address.area())), header);
    m_zoneB = new DeviceTreeItem(rowValues(tr("ZB"), PointField, address.point(), QString::number(address.point())),
                                 header);
    header->appendChild(m_zoneA);
    header->appendChild(m_zoneB);
    endResetModel();
}

DeviceAddress TempSensorNAddressModel::createAddress() const
{
    return DeviceAddress(rowValue(m_zoneA), rowValue(m_zoneB), DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE);
}

void TempSensorNAddressModel::getPointIdValues(QList<int>& values) const
{
    // Passing the current ZA makes the ZB list depend on the zone chosen above it.
    AddressVerifier::pointIdValues(addressType(), values, rowValue(m_zoneA));
}

BaseAddressTreeModel::AddressRows TempSensorNAddressModel::zoneRows() const
{
    // The Field tags tell the snapper which row is the area and which is the point it may move.
    return {{AddressSnapper::Field::Area, m_zoneA}, {AddressSnapper::Field::Point, m_zoneB}};
}

void TempSensorNAddressModel::validate()
{
    snapRows(m_snapper, zoneRows());
}

HelpMessage TempSensorNAddressModel::zoneHelpMessage(int fieldType)
{
    if (fieldType == AreaField)
        return {tr("ZA"), tr("Enter value of ZA configurator")};
    if (fieldType == PointField)
        return {tr("ZB"), tr("Enter value of ZB configurator")};
    // Any other field type gets empty help, so callers filter first, as getHelpMessage does.
    return {};
}

HelpMessage TempSensorNAddressModel::getHelpMessage(const QModelIndex& index) const
{
    const int fieldType = getFieldType(index);
    if (fieldType == AreaField || fieldType == PointField)
        return zoneHelpMessage(fieldType);
    return BaseAddressTreeModel::getHelpMessage(index);
}

} // namespace Corvane::Configurator::TableModels
