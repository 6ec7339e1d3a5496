/*
 * Declares the writer of project XML: write builds the whole document in memory, and the private
 * helpers each emit one nested part. The writer member is reused across calls, and the error flag
 * describes only the most recent write.
 */
#pragma once

#include <QByteArray>
#include <QXmlStreamWriter>

namespace Corvane::Devices {
class BaseDeviceProperties;
class Configuration;
class DeviceAddress;
class EconomicDeviceProperties;
class ScheduledScenarioItem;
class ThermoregulationCommandProperties;
class WebServerDeviceProperties;
}

namespace Corvane::Devices::Serialization {

// Writes a project as XML (numbers in the C locale).
class ProjectXmlWriter
{
public:
    // Returns the encoded document, even when hasError() reports a failure.
    QByteArray write(const Configuration& project);
    // True when the last write could not encode everything.
    bool hasError() const { return m_hasError; }

private:
    void writeWebServer(const Configuration& project, const WebServerDeviceProperties& server);
    void writeDevice(const BaseDeviceProperties& device);
    void writeKeptAfter(const Configuration& project, int serverId, int afterDeviceId);
    void writeKeptWithoutAnchor(const Configuration& project, int serverId);
    void writeKept(const QString& xml);
    void writeFamilyAttributes(const BaseDeviceProperties& device);
    void writeFamilyElements(const BaseDeviceProperties& device);
    void writeAddress(const DeviceAddress& address);
    void writeItem(const QString& kind, const ScheduledScenarioItem& item);
    void writeCommand(const QString& element, const ThermoregulationCommandProperties& command);
    void writeEconomic(const EconomicDeviceProperties& device);
    void writeIntList(const QString& element, const QList<int>& values);

    // Holds no device between calls; write attaches and detaches it.
    QXmlStreamWriter m_xml;
    // Set only at the end of write, from the stream writer's state.
    bool m_hasError = false;
};

} // namespace Corvane::Devices::Serialization
