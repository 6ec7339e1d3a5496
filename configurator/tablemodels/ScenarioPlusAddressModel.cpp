/*
 * Builds the editing tree for a Scenario PLUS command: a header with two rows, Level and Address.
 * Both rows show their value through the area-id text form. createAddress puts only the Address
 * row into the area of a DeviceAddress and leaves point, level and interface empty. The level is
 * returned separately by additionalParameter.
 */
#include "tablemodels/ScenarioPlusAddressModel.h"

#include "devices/Utilities.h"
#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;

namespace {

// Appends 0..last inclusive without clearing, so any values already in the list stay. For example,
// last 3 adds 0,1,2,3, and a negative last adds nothing.
void appendRange(QList<int>& values, int last)
{
    for (int value = 0; value <= last; ++value)
        values.append(value);
}

} // namespace

ScenarioPlusAddressModel::ScenarioPlusAddressModel(const DeviceAddress& address, int level, QObject* parent)
    : BaseAddressTreeModel(address, ADDRESS_TYPE, parent)
{
    setupModelData(address, level);
}

void ScenarioPlusAddressModel::setupModelData(const DeviceAddress& address, int level)
{
    // The reset brackets the whole build so attached views drop cached rows before the header and
    // its children appear.
    beginResetModel();
    auto* header = new DeviceTreeItem({tr("Scenario PLUS command"), -1, -1, HeaderField, QVariant()}, rootNode());
    rootNode()->appendChild(header);
    // m_level and m_address are kept so createAddress and additionalParameter can read the edited
    // values later.
    m_level = new DeviceTreeItem(rowValues(tr("Level"), ScenarioLevelField, level,
                                           Devices::Utilities::areaIdToString(level)), header);
    m_address = new DeviceTreeItem(rowValues(tr("Address"), AreaField, address.area(),
                                             Devices::Utilities::areaIdToString(address.area())), header);
    header->appendChild(m_level);
    header->appendChild(m_address);
    endResetModel();
}

DeviceAddress ScenarioPlusAddressModel::createAddress() const
{
    return DeviceAddress(rowValue(m_address), DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE);
}

int ScenarioPlusAddressModel::additionalParameter() const
{
    return rowValue(m_level);
}

void ScenarioPlusAddressModel::getAreaIdValues(QList<int>& values) const
{
    // The Address row is an AreaField, so the area list is the one that offers 0..MAX_ADDRESS.
    appendRange(values, MAX_ADDRESS);
}

void ScenarioPlusAddressModel::getPointIdValues(QList<int>& values) const
{
    appendRange(values, MAX_LEVEL);
}

HelpMessage ScenarioPlusAddressModel::getHelpMessage(const QModelIndex& index) const
{
    if (getFieldType(index) == AreaField)
        return {tr("Address"), tr("Set the address of the Scenario PLUS")};
    return BaseAddressTreeModel::getHelpMessage(index);
}

} // namespace Corvane::Configurator::TableModels
