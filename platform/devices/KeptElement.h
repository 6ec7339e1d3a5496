#pragma once

#include <QString>

namespace Corvane::Devices {

// A device of a type this version does not know, as the project file held
// it: it cannot be edited here, so it is written back unchanged, after the
// device it followed on its gateway.
class KeptElement
{
public:
    KeptElement(int serverId, int afterDeviceId, qint64 line, int id, int type, const QString& description,
                const QString& xml);

    int serverId() const { return m_serverId; }
    // The known device it followed on its gateway; 0 when it came first.
    int afterDeviceId() const { return m_afterDeviceId; }
    // The line of the file where the element began.
    qint64 line() const { return m_line; }
    int id() const { return m_id; }
    int type() const { return m_type; }
    QString description() const { return m_description; }
    // The element with its attributes and children, as read.
    QString xml() const { return m_xml; }

private:
    int m_serverId;
    int m_afterDeviceId;
    qint64 m_line;
    int m_id;
    int m_type;
    QString m_description;
    QString m_xml;
};

} // namespace Corvane::Devices
