/*
 * Holds the address type, mode and placeholder rule that an address tree applies to its rows.
 * snapped turns the entered address into the one the mode calls for. snappedFields gives every
 * field's value, text and icon when that snapping changed something, and result gives the address
 * the dialog returns, without snapping. The static field helpers read one field or return a copy
 * with one field replaced, through the address's clone methods.
 */
#include "tablemodels/AddressSnapper.h"

#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"

#include <QVariant>

namespace Corvane::Configurator::TableModels {

using Devices::ConfigUtilities;
using Devices::DeviceAddress;
using Devices::AddressVerification::AddressVerifier;

AddressSnapper::AddressSnapper(int addressType, Mode mode, Placeholder placeholder)
    : m_addressType(addressType)
    , m_mode(mode)
    , m_placeholder(placeholder)
{
}

int AddressSnapper::editedValue(const QVariant& value)
{
    return value.toInt();
}

int AddressSnapper::fieldValue(const DeviceAddress& address, Field field)
{
    // Interface is the default case, so every field beyond the first three reads the interface.
    switch (field) {
    case Field::Area:
        return address.area();
    case Field::Point:
        return address.point();
    case Field::Level:
        return address.level();
    default:
        return address.interface();
    }
}

DeviceAddress AddressSnapper::withFieldValue(const DeviceAddress& address, Field field, int value)
{
    switch (field) {
    case Field::Area:
        return address.cloneWithAreaId(value);
    case Field::Point:
        return address.cloneWithPointId(value);
    case Field::Level:
        return address.cloneWithLevel(value);
    default:
        return address.cloneWithInterface(value);
    }
}

DeviceAddress AddressSnapper::snapped(const DeviceAddress& entered) const
{
    switch (m_mode) {
    case Mode::KeepEntered:
        return entered;
    case Mode::SnapPointToArea:
        return withPointSnappedToArea(entered);
    default:
        // SnapToRules, and any other mode, hands the whole address to AddressVerifier::validate.
        return AddressVerifier::validate(entered, m_addressType);
    }
}

DeviceAddress AddressSnapper::withPointSnappedToArea(const DeviceAddress& entered) const
{
    QList<int> points;
    // Only the points allowed for the entered area are candidates, and the nearest of them
    // replaces the entered point.
    AddressVerifier::pointIdValues(m_addressType, points, entered.area());
    return entered.cloneWithPointId(AddressVerifier::nearest(entered.point(), points));
}

QList<AddressSnapper::FieldValue> AddressSnapper::snappedFields(const DeviceAddress& entered) const
{
    const DeviceAddress address = snapped(entered);
    // An unchanged address gives an empty list, so the tree has no rows to rewrite.
    if (address == entered)
        return {};
    QList<FieldValue> fields;
    // All four fields come back, those left alone included, always in Area, Point, Level,
    // Interface order.
    for (Field field : {Field::Area, Field::Point, Field::Level, Field::Interface})
        fields.append(snappedField(address, field));
    return fields;
}

AddressSnapper::FieldValue AddressSnapper::snappedField(const DeviceAddress& address, Field field)
{
    const int value = fieldValue(address, field);
    switch (field) {
    case Field::Area:
        // Area and point use their Utilities string forms, the level its name and the interface a
        // plain number; only Level takes the level icon.
        return {field, value, Devices::Utilities::areaIdToString(value), ConfigUtilities::getAddressValueIconPath(value)};
    case Field::Point:
        return {field, value, Devices::Utilities::pointIdToString(value), ConfigUtilities::getAddressValueIconPath(value)};
    case Field::Level:
        return {field, value, ConfigUtilities::levelToString(value), ConfigUtilities::getAddressLevelIconPath(value)};
    default:
        return {field, value, QString::number(value), ConfigUtilities::getAddressValueIconPath(value)};
    }
}

DeviceAddress AddressSnapper::result(const DeviceAddress& entered) const
{
    // Only with InterfaceDroppedOffLocalBus does a default or empty address off the local bus lose
    // its interface, set to EMPTY_INT_VALUE; everything else comes back as entered.
    if (m_placeholder == Placeholder::InterfaceDroppedOffLocalBus && entered.isDefaultOrEmpty()
        && entered.level() != DeviceAddress::LEVEL_LOCAL_BUS)
        return entered.cloneWithInterface(DeviceAddress::EMPTY_INT_VALUE);
    return entered;
}

} // namespace Corvane::Configurator::TableModels
