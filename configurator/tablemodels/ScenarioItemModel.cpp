/*
 * Edits a copy of one scheduled-scenario item through four property rows. Presence, command type,
 * button and address are kept in members until createItem builds a new item from them. The base
 * class holds all four rows, but rowCount hides the last three while the item is absent, and
 * setPresence inserts or removes them with matching begin and end calls. A new command type snaps
 * the stored address to that type's rules.
 */
#include "tablemodels/ScenarioItemModel.h"

#include "devices/ConfigUtilities.h"
#include "tablemodels/AddressSnapper.h"

namespace Corvane::Configurator::TableModels {

using Devices::DeviceAddress;
using Devices::ScheduledScenarioItem;

namespace {

// This counts Presence plus the three rows that depend on it, which are rows 1 to 3.
constexpr int ROWS_WHEN_PRESENT = 4;

// Any type other than Cen uses the CEN PLUS address type, matching how the Command type row shows
// it.
int addressTypeOf(int cenType)
{
    return cenType == ScheduledScenarioItem::Cen ? ScheduledScenarioItem::CEN_ADDRESS_TYPE
                                                 : ScheduledScenarioItem::CEN_PLUS_ADDRESS_TYPE;
}

} // namespace

ScenarioItemModel::ScenarioItemModel(const ScheduledScenarioItem& item, QObject* parent)
    : PropertyTableModel(parent)
    , m_presence(item.presence())
    , m_cenType(item.cenType())
    , m_pushButton(item.pushButton())
    , m_address(item.address())
{
    addProperty({QT_TR_NOOP("Presence"), QT_TR_NOOP("Set whether scenario is available"),
                 [this](int role) { return cell(role, m_presence ? tr("Yes") : tr("No"), m_presence); },
                 [this](const QVariant& value) { setPresence(value.toBool()); },
                 {}});
    // A new command type snaps the address and shows it in that type's
    // form: the Address row is reported too.
    addProperty({QT_TR_NOOP("Command type"), QT_TR_NOOP("Set the command type"),
                 [this](int role) {
                     // The edit and user roles give the raw integer, which setCenType receives
                     // back.
                     return cell(role, m_cenType != ScheduledScenarioItem::Cen ? tr("CEN PLUS") : tr("CEN"), m_cenType);
                 },
                 [this](const QVariant& value) { setCenType(value.toInt()); },
                 {ROW_ADDRESS_INDEX}});
    addProperty({QT_TR_NOOP("Address"), QT_TR_NOOP("Set the KWB Address"),
                 [this](int role) { return cell(role, addressText(), QVariant::fromValue(m_address)); },
                 [this](const QVariant& value) {
                     // A value that cannot be converted clears the address to a default one
                     // instead of keeping the old address.
                     m_address = value.canConvert<DeviceAddress>() ? value.value<DeviceAddress>() : DeviceAddress();
                 },
                 {}});
    addProperty({QT_TR_NOOP("Button number"), QT_TR_NOOP("Set the number of the button the command presses"),
                 [this](int role) { return cell(role, m_pushButton, m_pushButton); },
                 [this](const QVariant& value) { m_pushButton = value.toInt(); },
                 {}});
}

ScheduledScenarioItem ScenarioItemModel::createItem() const
{
    // The stored integer is cast back to CenType for the new item.
    return ScheduledScenarioItem(m_presence, ScheduledScenarioItem::CenType(m_cenType), m_pushButton, m_address);
}

int ScenarioItemModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // While the item is absent, only the Presence row is shown. The other properties stay
    // registered and keep their values.
    return m_presence ? ROWS_WHEN_PRESENT : 1;
}

// The display role gets the text, the edit and user roles get the raw value, and any other role
// gets nothing.
QVariant ScenarioItemModel::cell(int role, const QVariant& shown, const QVariant& value)
{
    if (role == Qt::DisplayRole)
        return shown;
    if (role == Qt::EditRole || role == Qt::UserRole)
        return value;
    return {};
}

QString ScenarioItemModel::addressText() const
{
    // Under CEN PLUS the address is shown as its area number alone.
    if (m_cenType != ScheduledScenarioItem::Cen)
        return QString::number(m_address.area());
    // A default or empty CEN address reads as Not set instead of a formatted address.
    if (m_address.isDefaultOrEmpty())
        return tr("Not set");
    // The CEN rule, so that PL, level and interface show.
    return Devices::ConfigUtilities::addressStringForType(m_address, ScheduledScenarioItem::CEN_ADDRESS_TYPE);
}

void ScenarioItemModel::setCenType(int cenType)
{
    m_cenType = cenType;
    // A new SnapToRules snapper is built on each call, so the old address is changed to fit the
    // new type rather than kept as entered.
    m_address = AddressSnapper(addressTypeOf(m_cenType), AddressSnapper::Mode::SnapToRules).snapped(m_address);
}

void ScenarioItemModel::setPresence(bool presence)
{
    // When presence is unchanged, nothing is signalled, which avoids an empty insert or remove.
    if (presence == m_presence)
        return;
    if (presence) {
        // The flag changes between the begin and end calls, so rowCount moves from 1 to 4 exactly
        // as announced, covering rows 1 to 3.
        beginInsertRows(QModelIndex(), 1, ROWS_WHEN_PRESENT - 1);
        m_presence = true;
        endInsertRows();
    } else {
        // In the same way, rowCount drops from 4 to 1 inside the remove, and the hidden rows keep
        // their values.
        beginRemoveRows(QModelIndex(), 1, ROWS_WHEN_PRESENT - 1);
        m_presence = false;
        endRemoveRows();
    }
}

} // namespace Corvane::Configurator::TableModels
