#pragma once

#include "devices/DeviceAddress.h"
#include "devices/ScheduledScenarioItem.h"
#include "tablemodels/PropertyTableModel.h"

namespace Corvane::Configurator::TableModels {

// A copy of one scheduled-scenario item as caption/value rows: Presence,
// then, while present, Command type, Address and Button number. The value
// cells answer the display, edit and user roles.
class ScenarioItemModel : public PropertyTableModel
{
    Q_OBJECT

public:
    static constexpr int ROW_PRESENCE_INDEX = 0;
    static constexpr int ROW_CEN_TYPE_INDEX = 1;
    static constexpr int ROW_ADDRESS_INDEX = 2;
    static constexpr int ROW_BUTTON_NUMBER_INDEX = 3;

    explicit ScenarioItemModel(const Devices::ScheduledScenarioItem& item, QObject* parent = nullptr);

    bool presence() const { return m_presence; }
    int cenType() const { return m_cenType; }
    int pushButton() const { return m_pushButton; }
    Devices::DeviceAddress address() const { return m_address; }
    Devices::ScheduledScenarioItem createItem() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

private:
    static QVariant cell(int role, const QVariant& shown, const QVariant& value);
    QString addressText() const;
    void setPresence(bool presence);
    // A new command type snaps the address to that type's rules.
    void setCenType(int cenType);

    bool m_presence;
    int m_cenType;
    int m_pushButton;
    Devices::DeviceAddress m_address;
};

} // namespace Corvane::Configurator::TableModels
