/*
 * Keeps a device the program cannot edit, with its gateway, its predecessor, its source line, its
 * id, type, description and raw XML, for writing back unchanged.
 */
#include "KeptElement.h"

namespace Corvane::Devices {

KeptElement::KeptElement(int serverId, int afterDeviceId, qint64 line, int id, int type,
                         const QString& description, const QString& xml)
    : m_serverId(serverId)
    , m_afterDeviceId(afterDeviceId)
    , m_line(line)
    , m_id(id)
    , m_type(type)
    , m_description(description)
    , m_xml(xml)
{
}

} // namespace Corvane::Devices
