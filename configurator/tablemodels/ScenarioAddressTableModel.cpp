/*
 * Edits a scenario command's address as a tree: one header item whose rows are scenario number,
 * area, PL, level and, on the local bus, interface address. setupModelData creates every item
 * once. updateVisibleRows then attaches or detaches the interface row when the level changes,
 * while validate and createAddress pass the area, point, level and interface rows through the
 * snapper. While detached, the interface item is owned by the model, and the destructor deletes
 * it.
 */
#include "tablemodels/ScenarioAddressTableModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;
using Devices::AddressVerification::AddressVerifier;

ScenarioAddressTableModel::ScenarioAddressTableModel(const DeviceAddress& address, int scenarioNumber, QObject* parent)
    : BaseAddressTreeModel(address, ADDRESS_TYPE, parent)
    // Its fields do not depend on one another and the combos offer allowed
    // values only: what is chosen stays.
    , m_snapper(ADDRESS_TYPE, AddressSnapper::Mode::KeepEntered)
{
    // The model is built in a single reset, before any view is attached to it.
    setupModelData(address, scenarioNumber);
}

ScenarioAddressTableModel::~ScenarioAddressTableModel()
{
    // A hidden Interface address row is still ours.
    if (!m_header->containsChild(m_interface))
        delete m_interface;
}

void ScenarioAddressTableModel::setupModelData(const DeviceAddress& address, int scenarioNumber)
{
    beginResetModel();
    m_header = new DeviceTreeItem({tr("Scenario command"), -1, -1, HeaderField, QVariant()}, rootNode());
    rootNode()->appendChild(m_header);
    m_scenarioNumber = new DeviceTreeItem(rowValues(tr("Scenario number"), ScenarioNumberField, scenarioNumber,
                                                    QString::number(scenarioNumber)), m_header);
    m_area = new DeviceTreeItem(rowValues(tr("A"), AreaField, address.area(),
                                          Devices::Utilities::areaIdToString(address.area())), m_header);
    m_point = new DeviceTreeItem(rowValues(tr("PL"), PointField, address.point(), QString::number(address.point())),
                                 m_header);
    m_level = new DeviceTreeItem(rowValues(tr("Level"), LevelField, address.level(),
                                           Devices::ConfigUtilities::levelToString(address.level())), m_header);
    // The interface item is always created, with its parent set, but it is listed only when
    // appended below. This lets it keep its value while hidden.
    m_interface = new DeviceTreeItem(rowValues(tr("Interface address"), InterfaceField, address.interface(),
                                               QString::number(address.interface())), m_header);
    // The rows are listed in this order, with the interface row last whenever it is present.
    for (DeviceTreeItem* row : {m_scenarioNumber, m_area, m_point, m_level})
        m_header->appendChild(row);
    // At the start, the interface row is listed only for the local-bus level, the same rule that
    // updateVisibleRows applies later.
    if (address.level() == DeviceAddress::LEVEL_LOCAL_BUS)
        m_header->appendChild(m_interface);
    endResetModel();
}

BaseAddressTreeModel::AddressRows ScenarioAddressTableModel::addressRows() const
{
    return busAddressRows(m_area, m_point, m_level, m_interface);
}

DeviceAddress ScenarioAddressTableModel::createAddress() const
{
    // The address is built from the entered rows and then passed through the KeepEntered snapper,
    // which is given the value as entered.
    return m_snapper.result(enteredAddress(addressRows()));
}

void ScenarioAddressTableModel::validate()
{
    // The same four address rows are checked in place by the snapper; the scenario number row is
    // not part of them.
    snapRows(m_snapper, addressRows());
}

int ScenarioAddressTableModel::additionalParameter() const
{
    // The scenario number is not part of the address, so it is read from its own row.
    return rowValue(m_scenarioNumber);
}

void ScenarioAddressTableModel::getPointIdValues(QList<int>& values) const
{
    // The scenario module's points do not depend on its area.
    AddressVerifier::pointIdValues(addressType(), values, 0);
}

void ScenarioAddressTableModel::getLevelValues(QList<int>& values) const
{
    // Level choices also pass 0, so they do not depend on the area either.
    AddressVerifier::levelValues(addressType(), values, 0);
}

void ScenarioAddressTableModel::updateVisibleRows()
{
    // A level other than private riser or local bus leaves the interface row as it is.
    const int level = rowValue(m_level);
    if (level == DeviceAddress::LEVEL_PRIVATE_RISER)
        detachRow(m_interface);
    else if (level == DeviceAddress::LEVEL_LOCAL_BUS)
        attachRow(m_header, m_interface);
}

} // namespace Corvane::Configurator::TableModels
