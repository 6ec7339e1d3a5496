/*
 * Holds an editable copy of one sound source (address, description and type) as three property
 * rows. Each row is registered with a caption, help text, a reader lambda answering per role and a
 * writer lambda that overwrites a member. The dialog reads the edited values back through the
 * header's accessors. The original device id is only stored and returned.
 */
#include "tablemodels/SoundSourceDeviceModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/StringConsts.h"

#include <QIcon>

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::DeviceAddress;

SoundSourceDeviceModel::SoundSourceDeviceModel(const DeviceAddress& address, const QString& description,
                                               Devices::BaseDeviceProperties::DeviceType type, int originalDeviceId,
                                               int addressType, QObject* parent)
    : PropertyTableModel(parent)
    , m_deviceId(originalDeviceId)
    , m_description(description)
    , m_deviceType(type)
    , m_address(address)
    , m_addressType(addressType)
{
    addProperty({QT_TR_NOOP("Address"), QT_TR_NOOP("Assign an address to the sound source"),
                 [this](int role) { return addressValue(role); },
                 [this](const QVariant& value) {
                     // A value that is not a DeviceAddress resets the address to a
                     // default-constructed one.
                     m_address = value.canConvert<DeviceAddress>() ? value.value<DeviceAddress>() : DeviceAddress();
                 },
                 {}});
    addProperty({QT_TR_NOOP("Description"), QT_TR_NOOP("Set the description of the sound source"),
                 [this](int role) { return descriptionValue(role); },
                 [this](const QVariant& value) { m_description = value.toString(); },
                 {}});
    addProperty({QT_TR_NOOP("Type"), QT_TR_NOOP("Choose the proper source type"),
                 [this](int role) { return typeValue(role); },
                 [this](const QVariant& value) { m_deviceType = value.toInt(); },
                 {}});
}

DeviceAddress SoundSourceDeviceModel::newSourceAddress()
{
    // A new source starts in area 1 on the private riser, with the default point and interface.
    return DeviceAddress(1, DeviceAddress::DEFAULT_POINT_VALUE, DeviceAddress::LEVEL_PRIVATE_RISER,
                         DeviceAddress::DEFAULT_INTERFACE_VALUE);
}

QVariant SoundSourceDeviceModel::addressValue(int role) const
{
    // The display text depends on the type as well as the address, so a type change also changes
    // how Address reads.
    if (role == Qt::DisplayRole)
        return ConfigUtilities::addressString(m_address, m_deviceType);
    if (role == Qt::EditRole)
        return QVariant::fromValue(m_address);
    return {};
}

QVariant SoundSourceDeviceModel::descriptionValue(int role) const
{
    // Display, edit and UserRole all get the same plain text.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole)
        return m_description;
    return {};
}

QVariant SoundSourceDeviceModel::typeValue(int role) const
{
    // Display and edit show the type's name. UserRole gives the raw number and DecorationRole
    // gives the type's icon.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Devices::StringConsts::getDeviceTypeString(m_deviceType);
    if (role == Qt::UserRole)
        return m_deviceType;
    if (role == Qt::DecorationRole)
        return QIcon(ConfigUtilities::getDeviceIconPath(m_deviceType));
    return {};
}

} // namespace Corvane::Configurator::TableModels
