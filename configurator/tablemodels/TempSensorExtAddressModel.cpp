/*
 * Edits a one-field address: the N row is stored as the area, and point, level and interface stay
 * empty. N is offered as 1..9.
 */
#include "tablemodels/TempSensorExtAddressModel.h"

#include "devices/Utilities.h"
#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;

TempSensorExtAddressModel::TempSensorExtAddressModel(const DeviceAddress& address, QObject* parent)
    : BaseAddressTreeModel(address, ADDRESS_TYPE, parent)
{
    setupModelData(address);
}

void TempSensorExtAddressModel::setupModelData(const DeviceAddress& address)
{
    beginResetModel();
    auto* header = new DeviceTreeItem({tr("KWB Address"), -1, -1, HeaderField, QVariant()}, rootNode());
    rootNode()->appendChild(header);
    // N is an AreaField, so the base's area handling and area list apply to it.
    m_number = new DeviceTreeItem(
        rowValues(tr("N"), AreaField, address.area(), Devices::Utilities::areaIdToString(address.area())), header);
    header->appendChild(m_number);
    endResetModel();
}

DeviceAddress TempSensorExtAddressModel::createAddress() const
{
    return DeviceAddress(rowValue(m_number), DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE);
}

void TempSensorExtAddressModel::getAreaIdValues(QList<int>& values) const
{
    // The list is cleared first, so it holds exactly 1..9 whatever was passed in, and 0 is never
    // offered.
    values.clear();
    for (int number = 1; number <= 9; ++number)
        values.append(number);
}

HelpMessage TempSensorExtAddressModel::getHelpMessage(const QModelIndex& index) const
{
    // Only the N row gets its own help; every other index uses the base text.
    if (getFieldType(index) == AreaField)
        return {tr("N"), tr("Enter value of N configurator")};
    return BaseAddressTreeModel::getHelpMessage(index);
}

} // namespace Corvane::Configurator::TableModels
