/*
 * Flat tree with one row per web server setting, whose value cells are read from and written into
 * the web server object on each call. The rows are built once and kept in m_items at field - 1. A
 * row's field is found by comparing its node with that array, so the rows themselves hold only
 * captions. Only one of IpAddress and UnivocalCode is listed under the root at a time, chosen by
 * the address type. The model listens to its own dataChanged to swap them after an edit.
 */
#include "tablemodels/GatewayTreeModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/WebServerDeviceProperties.h"
#include "tablemodels/DeviceTreeItem.h"

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::DeviceNetworkAddress;

GatewayTreeModel::GatewayTreeModel(Devices::WebServerDeviceProperties* webServer, QObject* parent)
    : BaseTreeModel(parent)
    , m_webServer(webServer)
{
    // The rows must exist before showHideItems() can hide one of them.
    setupModelData();
    showHideItems();
    // Every edit, including a change of address type, runs the swap again.
    connect(this, &GatewayTreeModel::dataChanged, this, &GatewayTreeModel::onDataChanged);
}

GatewayTreeModel::~GatewayTreeModel()
{
    // The address row out of the list is the model's alone; the listed rows
    // go with the root.
    for (DeviceTreeItem* row : m_items) {
        if (!rootNode()->containsChild(row))
            delete row;
    }
}

QString GatewayTreeModel::caption(FieldType field)
{
    switch (field) {
    case Description: return tr("Description");
    case AddressType: return tr("Address type");
    case IpAddress: return tr("IP Address");
    case UnivocalCode: return tr("Univocal Code");
    case Password: return tr("PRAVIK Password");
    case Viewer: return tr("Viewer");
    case NoField: break;
    }
    return {};
}

void GatewayTreeModel::setupModelData()
{
    // Two root values make two columns, caption and value, even though each row stores only its
    // caption.
    rootNode()->setData(QList<QVariant>{QStringLiteral("Root node"), -1});
    // The loop relies on Description to Viewer being the consecutive values 1 to 6, because
    // m_items is indexed by field - 1.
    for (int field = Description; field <= Viewer; ++field) {
        auto* row = new DeviceTreeItem({caption(FieldType(field))}, rootNode());
        // The constructor only records the parent, so the row must also be appended here.
        rootNode()->appendChild(row);
        m_items[field - 1] = row;
    }
}

int GatewayTreeModel::serverId() const
{
    // -1 when the model has no web server.
    return m_webServer ? m_webServer->id() : -1;
}

GatewayTreeModel::FieldType GatewayTreeModel::getFieldType(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return NoField;
    const DeviceTreeItem* row = itemAt(index);
    // A linear search over the six rows; a hidden row still matches, but views hold no index to
    // it.
    for (int field = Description; field <= Viewer; ++field) {
        if (m_items[field - 1] == row)
            return FieldType(field);
    }
    return NoField;
}

int GatewayTreeModel::rowOf(FieldType field) const
{
    // -1 for NoField and for a row that is currently hidden.
    if (field == NoField || !rootNode()->containsChild(item(field)))
        return -1;
    return item(field)->row();
}

void GatewayTreeModel::hideItem(FieldType field)
{
    const int row = rowOf(field);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Unlisted, not deleted; the destructor frees it while it is out.
    rootNode()->removeChild(item(field));
    endRemoveRows();
}

void GatewayTreeModel::showItem(FieldType field)
{
    if (rowOf(field) >= 0)
        return;
    // The row goes right after the address type row, which is where insertChild() puts it.
    const int row = rowOf(AddressType) + 1;
    beginInsertRows(QModelIndex(), row, row);
    rootNode()->insertChild(item(field), item(AddressType));
    endInsertRows();
}

void GatewayTreeModel::showHideItems()
{
    // A model without a web server counts as static.
    const bool staticIp = !m_webServer || m_webServer->networkAddress().ipAddressType() == DeviceNetworkAddress::StaticIp;
    // Hiding first makes the shown row's position count the shorter list. For example, switching
    // to dynamic removes IpAddress from row 2, then puts UnivocalCode at row 2, right after
    // AddressType at row 1.
    hideItem(staticIp ? UnivocalCode : IpAddress);
    showItem(staticIp ? IpAddress : UnivocalCode);
}

void GatewayTreeModel::onDataChanged()
{
    // Runs on every change, even a description edit; both calls return early when the right row is
    // already shown.
    showHideItems();
}

QVariant GatewayTreeModel::value(FieldType field, int role) const
{
    // Callers must check m_webServer first, as data() does.
    const DeviceNetworkAddress address = m_webServer->networkAddress();
    const bool display = role == Qt::DisplayRole;
    switch (field) {
    case Description: return m_webServer->description();
    case AddressType:
        // The display role gives the type's name and other roles give its number; Viewer below
        // works the same way.
        return display ? QVariant(ConfigUtilities::getIpTypeString(address.ipAddressType())) : QVariant(address.ipAddressType());
    case IpAddress: return address.ip();
    // The univocal code is a string in every role.
    case UnivocalCode: return QString::number(address.uc());
    case Password: return address.password();
    case Viewer:
        return display ? QVariant(ConfigUtilities::getEnabledString(m_webServer->viewerEnabled()))
                       : QVariant(m_webServer->viewerEnabled());
    case NoField: break;
    }
    return {};
}

QVariant GatewayTreeModel::data(const QModelIndex& index, int role) const
{
    const FieldType field = getFieldType(index);
    // Only display, edit and user roles have values, and no row has any without a web server.
    if (field == NoField || !m_webServer || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole))
        return {};
    if (index.column() == 0)
        return caption(field);
    return value(field, role);
}

bool GatewayTreeModel::setData(const QModelIndex& index, const QVariant& value, int /*role*/)
{
    const FieldType field = getFieldType(index);
    if (field == NoField || !m_webServer)
        return false;
    // Each network edit builds a copy of this address with one part replaced and sets it on the
    // server.
    const DeviceNetworkAddress address = m_webServer->networkAddress();
    switch (field) {
    case Description:
        m_webServer->setDescription(value.toString());
        // A description change is also announced separately, beyond dataChanged.
        emit serverDescChanged();
        break;
    case AddressType:
        // The dataChanged below then swaps the IP address and univocal code rows through
        // onDataChanged().
        m_webServer->setNetAddress(address.cloneWithType(value.toInt()));
        break;
    case IpAddress:
        m_webServer->setNetAddress(address.cloneWithIP(value.toString()));
        break;
    case UnivocalCode:
        m_webServer->setNetAddress(address.cloneWithUC(value.toInt()));
        break;
    case Password:
        m_webServer->setNetAddress(address.cloneWithPass(value.toString()));
        break;
    case Viewer:
        m_webServer->setViewerEnabled(value.toBool());
        break;
    case NoField:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

HelpMessage GatewayTreeModel::getHelpMessage(const QModelIndex& index) const
{
    const FieldType field = getFieldType(index);
    switch (field) {
    case Description: return {caption(field), tr("Set the name of the plant")};
    case AddressType: return {caption(field), tr("Choose between static and dynamic (UPnP) IP address")};
    case IpAddress: return {caption(field), tr("Set IP address of WebServer")};
    case UnivocalCode: return {caption(field), tr("Set Univocal Code of WebServer")};
    case Password:
        return {caption(field), tr("Set PravikNet password. It must be 5 to 9 characters long. Only digits are allowed.")};
    case Viewer: return {caption(field), tr("Set whether WebServer will be visible in the application")};
    case NoField: break;
    }
    // Reached for rows without a field.
    return s_emptyMessage;
}

} // namespace Corvane::Configurator::TableModels
