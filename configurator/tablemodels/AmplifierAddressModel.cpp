/*
 * The multimedia address of an amplifier: a header row over A and PF rows, both snapped to the
 * address type's rules after each edit. Unlike the KWB tree, neither row is ever hidden, so there
 * is nothing to detach and no level or interface row. createAddress gives the entered A and PF
 * through the snapper's result. The help texts cover the header and both rows, and every other
 * field falls back to the base.
 */
#include "tablemodels/AmplifierAddressModel.h"

#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;
using Devices::AddressVerification::AddressVerifier;

AmplifierAddressModel::AmplifierAddressModel(const DeviceAddress& address, int addressType, QObject* parent)
    : BaseAddressTreeModel(address, addressType, parent)
    , m_snapper(addressType, AddressSnapper::Mode::SnapToRules)
{
    setupModelData(address);
}

void AmplifierAddressModel::setupModelData(const DeviceAddress& address)
{
    beginResetModel();
    auto* header = new DeviceTreeItem({tr("Multimedia Address"), -1, -1, MULTIMEDIA_HEADER_FIELD, QVariant()}, rootNode());
    rootNode()->appendChild(header);
    m_area = new DeviceTreeItem(rowValues(tr("A"), AreaField, address.area(),
                                          Devices::Utilities::areaIdToString(address.area())), header);
    m_point = new DeviceTreeItem(rowValues(tr("PF"), PointField, address.point(),
                                           Devices::Utilities::pointIdToString(address.point())), header);
    header->appendChild(m_area);
    header->appendChild(m_point);
    endResetModel();
}

BaseAddressTreeModel::AddressRows AmplifierAddressModel::addressRows() const
{
    // No level and no interface: the result leaves them empty.
    return {{AddressSnapper::Field::Area, m_area}, {AddressSnapper::Field::Point, m_point}};
}

DeviceAddress AmplifierAddressModel::createAddress() const
{
    return m_snapper.result(enteredAddress(addressRows()));
}

void AmplifierAddressModel::getPointIdValues(QList<int>& values) const
{
    // The PF choices depend on the value currently in the A row.
    AddressVerifier::pointIdValues(addressType(), values, rowValue(m_area));
}

void AmplifierAddressModel::validate()
{
    // Each row that changes is reported, so the dialog shows it at once.
    snapRows(m_snapper, addressRows());
}

HelpMessage AmplifierAddressModel::getHelpMessage(const QModelIndex& index) const
{
    switch (getFieldType(index)) {
    case MULTIMEDIA_HEADER_FIELD:
        return {tr("Multimedia Address"), tr("Insert multimedia address (A, PF)")};
    case AreaField:
        return {tr("A"), tr("Enter value of A configurator")};
    case PointField:
        return {tr("PF"), tr("Enter value of PF configurator")};
    default:
        // Any other field type, none of which this tree creates, gets the base model's help.
        return BaseAddressTreeModel::getHelpMessage(index);
    }
}

} // namespace Corvane::Configurator::TableModels
