#pragma once

#include "devices/BaseDeviceProperties.h"
#include "devices/DeviceAddress.h"
#include "tablemodels/PropertyTableModel.h"

namespace Corvane::Configurator::TableModels {

// The sound-source dialog's copy of one source: Address, Description and
// Type as caption/value rows.
class SoundSourceDeviceModel : public PropertyTableModel
{
    Q_OBJECT

public:
    static constexpr int ROW_ADDRESS_INDEX = 0;
    static constexpr int ROW_DESCRIPTION_INDEX = 1;
    static constexpr int ROW_DEVICE_TYPE_INDEX = 2;
    // What a source added in the dialog starts with.
    static constexpr int NEW_SOURCE_TYPE = 23001;
    static Devices::DeviceAddress newSourceAddress();

    // originalDeviceId: the project device the copy stands for, or
    // Devices::Utilities::emtpyDeviceId() for a source added in the dialog.
    SoundSourceDeviceModel(const Devices::DeviceAddress& address, const QString& description,
                           Devices::BaseDeviceProperties::DeviceType type, int originalDeviceId, int addressType,
                           QObject* parent = nullptr);

    int originalDeviceId() const { return m_deviceId; }
    QString description() const { return m_description; }
    Devices::BaseDeviceProperties::DeviceType deviceType() const { return m_deviceType; }
    Devices::DeviceAddress address() const { return m_address; }
    int addressType() const { return m_addressType; }

private:
    QVariant addressValue(int role) const;
    QVariant descriptionValue(int role) const;
    QVariant typeValue(int role) const;

    int m_deviceId;
    QString m_description;
    Devices::BaseDeviceProperties::DeviceType m_deviceType;
    Devices::DeviceAddress m_address;
    int m_addressType;
};

} // namespace Corvane::Configurator::TableModels
