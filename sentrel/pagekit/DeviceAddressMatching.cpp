/*
 * Matches the addresses carried by driver messages against a controller's devices. addressType,
 * addressDeviceType and addressText turn a device's address into text in the driver's Address
 * format. indicesByAddress compares that text with a message address, while devicesForGroupAddress
 * parses the message address and tests each point device with reaches(). devicesForMessage tries
 * the exact match first and falls back to the group covering. Every lookup keeps only devices
 * whose server id maps to the given driver in the shared driver map.
 */
#include "pagekit/DeviceAddressMatching.h"

#include "devices/BaseDevice.h"
#include "devices/DeviceAddress.h"
#include "pravikdriver/PravikEnums.h"

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::DeviceAddress;
using PravikDriver::Address;

// Keeps references, not copies, so each lookup sees the controller's current list and map.
DeviceAddressMatching::DeviceAddressMatching(const QList<BaseDevice*>& devices, const DriverMap& drivers)
    : m_devices(devices)
    , m_drivers(drivers)
{
}

int DeviceAddressMatching::addressType(const DeviceAddress& address)
{
    // The checks run in order general, ambient, group, and the first that holds wins; anything
    // else is a point.
    if (address.isGeneral())
        return PravikDriver::PravikEnums::General;
    if (address.isAmbient())
        return PravikDriver::PravikEnums::Ambient;
    if (address.isGroup())
        return PravikDriver::PravikEnums::Group;
    return PravikDriver::PravikEnums::Point;
}

bool DeviceAddressMatching::isCommandAddress(const DeviceAddress& address)
{
    return address.isGroup() || address.isGeneral() || address.isAmbient();
}

QString DeviceAddressMatching::addressText(const DeviceAddress& address, Address::DeviceType type,
                                           Address::Direction direction)
{
    // The text is built from the device's kind, type, area, point, level and interface, and
    // rendered for the given direction.
    return Address(addressType(address), type, address.area(), address.point(), address.level(),
                   address.interface())
        .toString(direction);
}

Address::DeviceType DeviceAddressMatching::addressDeviceType(Devices::BaseDeviceProperties::DeviceType deviceType)
{
    // Several codes share one address type, and any code not listed gives Unknown.
    switch (deviceType) {
    case 23001:
    case 23002:
    case 23004:
        return Address::SoundSource;
    case 23003:
        return Address::Amplifier;
    case 8002:
        return Address::TemperatureProbe;
    case 8001:
        return Address::ExternalProbe;
    case 8004:
        return Address::Zone4;
    case 8003:
        return Address::Zone99;
    case 4001:
        return Address::BasicAirConditioner;
    case 4003:
        return Address::AdvancedAirConditioner;
    case 7051:
    case 7061:
    case 7071:
    case 7081:
    case 7091:
        return Address::EnergyMeter;
    case 18001:
    case 18002:
        return Address::Load;
    default:
        return Address::Unknown;
    }
}

QList<int> DeviceAddressMatching::indicesByAddress(const QString& address, const PravikDriver::OpenDriver* driver,
                                                   bool includeSpecial) const
{
    QList<int> indices;
    for (int i = 0; i < m_devices.size(); ++i) {
        const BaseDevice* device = m_devices.at(i);
        const DeviceAddress own = device->address();
        // Skips group, ambient and general devices unless includeSpecial is set, and skips devices
        // on other drivers.
        if ((!includeSpecial && isCommandAddress(own)) || !isOnDriver(device, driver))
            continue;
        // Each device is compared using the address type of its own device type.
        if (matches(own, addressDeviceType(device->deviceType()), address))
            indices.append(i);
    }
    return indices;
}

bool DeviceAddressMatching::matches(const DeviceAddress& own, Address::DeviceType type, const QString& address)
{
    // The plain compare text is tried first; the type-specific alternatives below are tried only
    // when it differs.
    QString text = addressText(own, type, Address::Compare);
    if (text == address)
        return true;
    // Zone99 devices also match the same address rendered with the ZoneText type.
    if (type == Address::Zone99)
        return addressText(own, Address::ZoneText, Address::Compare) == address;
    // QString::remove drops every occurrence of 5#, and the shortened text is compared.
    if (type == Address::SoundSource)
        return text.remove(QStringLiteral("5#")) == address;
    return false;
}

QList<BaseDevice*> DeviceAddressMatching::devicesForGroupAddress(const QString& address,
                                                                 const PravikDriver::OpenDriver* driver) const
{
    const Address target(address);
    // An address that does not parse, or a point address, reaches no device.
    if (!target.isValid() || target.kind() == PravikDriver::PravikEnums::Point)
        return {};
    QList<BaseDevice*> reached;
    for (BaseDevice* device : m_devices) {
        const DeviceAddress own = device->address();
        // Only point devices on the driver are tested; group, ambient and general devices are
        // never reached.
        if (!isCommandAddress(own) && isOnDriver(device, driver) && reaches(target, own))
            reached.append(device);
    }
    return reached;
}

bool DeviceAddressMatching::reaches(const Address& target, const DeviceAddress& own)
{
    // An ambient command reaches only devices whose area equals the ambient.
    if (target.kind() == PravikDriver::PravikEnums::Ambient && own.area() != target.ambient())
        return false;
    if (target.kind() == PravikDriver::PravikEnums::Group && !own.groups().contains(target.group()))
        return false;
    // Any command that is not a group command skips devices whose pul is above 0.
    if (target.kind() != PravikDriver::PravikEnums::Group && own.pul() > 0)
        return false;
    // A command on the private bus reaches only devices on that level.
    if (target.bus() == Address::PRIVATE_BUS && own.level() != Address::PRIVATE_BUS)
        return false;
    // A local-bus command needs a device on the local level with the same interface. For example,
    // a group command on the local bus with interface 3 reaches a group member only when its level
    // is LOCAL_BUS and its interface is 3. Other buses pass.
    return target.bus() != Address::LOCAL_BUS
           || (own.level() == Address::LOCAL_BUS && own.interface() == target.interface());
}

QList<BaseDevice*> DeviceAddressMatching::devicesForMessage(const QString& address,
                                                            const PravikDriver::OpenDriver* driver, int familyCode,
                                                            bool* fromGroup) const
{
    QList<BaseDevice*> reached;
    for (int index : indicesByAddress(address, driver, false))
        reached.append(m_devices.at(index));
    // Set before the fallback, so it is true whenever there was no exact match, even if the
    // fallback also finds nothing.
    if (fromGroup)
        *fromGroup = reached.isEmpty();
    if (!reached.isEmpty())
        return reached;
    // A command to several devices changes only those whose state is known:
    // an unknown one stays unknown until its own status arrives.
    for (BaseDevice* device : devicesForGroupAddress(address, driver)) {
        // Devices of another family, or with unknown status, are left out of the fallback.
        if (device->isStatusKnown() && device->familyCode() == familyCode)
            reached.append(device);
    }
    return reached;
}

bool DeviceAddressMatching::isOnDriver(const BaseDevice* device, const PravikDriver::OpenDriver* driver) const
{
    // A server id missing from the map reads as null, so such a device matches only a null driver.
    return m_drivers.value(device->serverId(), nullptr) == driver;
}

} // namespace Corvane::Sentrel::Controllers
