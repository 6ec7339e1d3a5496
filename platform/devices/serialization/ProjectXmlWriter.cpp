/*
 * Turns a Configuration into XML bytes. The project root carries the format, id and version,
 * followed by a gui element and then one webserver element per gateway. Each gateway element holds
 * its net settings, its devices and its kept elements. Kept elements are stored XML strings that
 * are replayed token by token at the place their anchor records: anchor 0 puts them before the
 * first device, any other anchor puts them right after that device. When the anchor device is no
 * longer on their gateway, they go last. The single m_xml writer is attached to a local buffer for
 * each write and detached again at the end.
 */
#include "ProjectXmlWriter.h"

#include "Configuration.h"
#include "EnergyDeviceProperties.h"
#include "LoadDeviceProperties.h"
#include "ScenarioDeviceProperties.h"
#include "ThermoregulationDeviceProperties.h"
#include "XmlSerializer.h"
#include "XmlText.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamReader>

namespace Corvane::Devices::Serialization {

namespace {

// An int argument picks this overload, so counts and ids come out as plain integers with no
// decimal part.
QString number(int value)
{
    return QString::number(value);
}

QString number(double value)
{
    // Shortest text that reads back to the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString flag(bool value)
{
    // Booleans are written as "1" or "0" rather than words.
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QByteArray ProjectXmlWriter::write(const Configuration& project)
{
    // The stream writes into this local array through the buffer, so no file is touched here.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The same writer is reused on every call, so it is pointed at the new buffer each time.
    m_xml.setDevice(&buffer);
    m_xml.setAutoFormatting(true);
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("project"));
    m_xml.writeAttribute(QStringLiteral("format"), number(XmlSerializer::FORMAT_VERSION));
    m_xml.writeAttribute(QStringLiteral("id"), project.id().toString(QUuid::WithoutBraces));
    m_xml.writeAttribute(QStringLiteral("version"), number(project.version()));

    // Attributes written next belong to this empty element until another element is started.
    m_xml.writeEmptyElement(QStringLiteral("gui"));
    m_xml.writeAttribute(QStringLiteral("language"), XmlText::sanitized(project.guiProperties().language()));
    m_xml.writeAttribute(QStringLiteral("temperatureUnit"),
                         number(project.guiProperties().temperatureUnit()));

    // Gateways appear in the order webServers() returns them.
    for (const WebServerDeviceProperties* server : project.webServers())
        writeWebServer(project, *server);

    m_xml.writeEndElement();
    m_xml.writeEndDocument();
    // The error state is captured before the device is detached. Callers must check hasError(),
    // because the bytes are returned either way.
    m_hasError = m_xml.hasError();
    // Detaching keeps the writer from holding a pointer to the buffer, which is destroyed on
    // return.
    m_xml.setDevice(nullptr);
    return data;
}

void ProjectXmlWriter::writeWebServer(const Configuration& project,
                                      const WebServerDeviceProperties& server)
{
    m_xml.writeStartElement(QStringLiteral("webserver"));
    m_xml.writeAttribute(QStringLiteral("id"), number(server.id()));
    m_xml.writeAttribute(QStringLiteral("type"), number(server.deviceType()));
    m_xml.writeAttribute(QStringLiteral("description"), XmlText::sanitized(server.description()));
    m_xml.writeAttribute(QStringLiteral("viewer"), flag(server.viewerEnabled()));
    m_xml.writeAttribute(QStringLiteral("soundSystemType"), number(server.soundSystemType()));

    const DeviceNetworkAddress net = server.networkAddress();
    m_xml.writeEmptyElement(QStringLiteral("net"));
    m_xml.writeAttribute(QStringLiteral("type"), number(net.ipAddressType()));
    m_xml.writeAttribute(QStringLiteral("ip"), XmlText::sanitized(net.ip()));
    m_xml.writeAttribute(QStringLiteral("uc"), number(net.uc()));
    m_xml.writeAttribute(QStringLiteral("password"), XmlText::sanitized(net.password()));
    m_xml.writeAttribute(QStringLiteral("port"), number(net.port()));
    m_xml.writeAttribute(QStringLiteral("fc"), number(net.fc()));

    // Kept elements anchored to 0 were read before any device of this gateway, so they are written
    // before the first one.
    writeKeptAfter(project, server.id(), 0);
    // Walks every device of the project and keeps only those assigned to this gateway, preserving
    // project order.
    for (const BaseDeviceProperties* device : project.devices()) {
        if (project.getServerForDevice(device->id()) == server.id()) {
            writeDevice(*device);
            // Kept elements anchored to this device follow it directly. For example, one read
            // right after device 12 is written right after device 12.
            writeKeptAfter(project, server.id(), device->id());
        }
    }
    // Runs after all devices, so orphaned kept elements end the gateway element.
    writeKeptWithoutAnchor(project, server.id());
    m_xml.writeEndElement();
}

void ProjectXmlWriter::writeKeptAfter(const Configuration& project, int serverId, int afterDeviceId)
{
    // Several kept elements with the same anchor are written in the order keptElements() holds
    // them.
    for (const KeptElement& kept : project.keptElements()) {
        if (kept.serverId() == serverId && kept.afterDeviceId() == afterDeviceId)
            writeKept(kept.xml());
    }
}

// Kept elements whose preceding device has gone since: last on their gateway.
void ProjectXmlWriter::writeKeptWithoutAnchor(const Configuration& project, int serverId)
{
    for (const KeptElement& kept : project.keptElements()) {
        // Anchor 0 is excluded because writeKeptAfter always writes those. An anchor whose device
        // now maps to another gateway, or to none, counts as gone.
        if (kept.serverId() == serverId && kept.afterDeviceId() != 0
            && project.getServerForDevice(kept.afterDeviceId()) != serverId)
            writeKept(kept.xml());
    }
}

void ProjectXmlWriter::writeKept(const QString& xml)
{
    // Parses the stored text with a fresh reader so it can be copied token by token into the open
    // output.
    QXmlStreamReader element(xml);
    // Stops at the end of the stored document or at the first token the reader cannot parse.
    while (element.readNext() != QXmlStreamReader::Invalid && !element.isEndDocument()) {
        // Skipping the start-document token keeps a second XML declaration out of the middle of
        // the output.
        if (!element.isStartDocument())
            m_xml.writeCurrentToken(element);
    }
}

void ProjectXmlWriter::writeDevice(const BaseDeviceProperties& device)
{
    // Attributes must all be written before writeAddress opens a child element, which is why the
    // family attributes come first.
    m_xml.writeStartElement(QStringLiteral("device"));
    m_xml.writeAttribute(QStringLiteral("id"), number(device.id()));
    m_xml.writeAttribute(QStringLiteral("group"), number(int(device.deviceGroup())));
    m_xml.writeAttribute(QStringLiteral("type"), number(device.deviceType()));
    m_xml.writeAttribute(QStringLiteral("description"), XmlText::sanitized(device.description()));
    writeFamilyAttributes(device);
    writeAddress(device.address());
    writeFamilyElements(device);
    m_xml.writeEndElement();
}

void ProjectXmlWriter::writeFamilyAttributes(const BaseDeviceProperties& device)
{
    // The first branch whose cast succeeds wins, so a device matching several families gets only
    // that family's attributes.
    if (const auto* scenario = dynamic_cast<const ScenarioDeviceProperties*>(&device)) {
        m_xml.writeAttribute(QStringLiteral("number"), number(scenario->scenarioNumber()));
        m_xml.writeAttribute(QStringLiteral("level"), number(scenario->level()));
    } else if (const auto* thermo = dynamic_cast<const ThermoregulationDeviceProperties*>(&device)) {
        m_xml.writeAttribute(QStringLiteral("fancoil"), flag(thermo->hasFancoil()));
        m_xml.writeAttribute(QStringLiteral("showOff"), flag(thermo->showOffCommand()));
        m_xml.writeAttribute(QStringLiteral("min"), number(thermo->minTemperature()));
        m_xml.writeAttribute(QStringLiteral("max"), number(thermo->maxTemperature()));
        m_xml.writeAttribute(QStringLiteral("step"), number(thermo->step()));
        m_xml.writeAttribute(QStringLiteral("swing"), flag(thermo->swingPresence()));
    } else if (const auto* meter = dynamic_cast<const EnergyDeviceProperties*>(&device)) {
        m_xml.writeAttribute(QStringLiteral("unit"), number(meter->measurementUnit()));
        m_xml.writeAttribute(QStringLiteral("energyType"), number(meter->energyDeviceType()));
    } else if (const auto* load = dynamic_cast<const LoadDeviceProperties*>(&device)) {
        m_xml.writeAttribute(QStringLiteral("centralUnit"), flag(load->hasCentralUnit()));
    }
}

void ProjectXmlWriter::writeFamilyElements(const BaseDeviceProperties& device)
{
    if (const auto* scenario = dynamic_cast<const ScenarioDeviceProperties*>(&device)) {
        // Only scenarios of type 9002 carry items. Other scenarios stop after their attributes.
        if (scenario->deviceType() != 9002)
            return;
        // The four items are written in a fixed order, each tagged by its kind attribute.
        writeItem(QStringLiteral("enable"), scenario->enableItem());
        writeItem(QStringLiteral("disable"), scenario->disableItem());
        writeItem(QStringLiteral("start"), scenario->startItem());
        writeItem(QStringLiteral("stop"), scenario->stopItem());
    } else if (const auto* thermo = dynamic_cast<const ThermoregulationDeviceProperties*>(&device)) {
        // The off command is written first under its own element name, followed by the other
        // commands in list order.
        writeCommand(QStringLiteral("off"), thermo->offCommand());
        for (const ThermoregulationCommandProperties* command : thermo->commands())
            writeCommand(QStringLiteral("command"), *command);
        writeIntList(QStringLiteral("mode"), thermo->airConditioningModes());
        writeIntList(QStringLiteral("fan"), thermo->fanSettings());
    } else if (const auto* economic = dynamic_cast<const EconomicDeviceProperties*>(&device)) {
        writeEconomic(*economic);
    }
}

void ProjectXmlWriter::writeAddress(const DeviceAddress& address)
{
    m_xml.writeStartElement(QStringLiteral("address"));
    // Attribute names are short forms that a reader must match exactly.
    m_xml.writeAttribute(QStringLiteral("a"), number(address.area()));
    m_xml.writeAttribute(QStringLiteral("pl"), number(address.point()));
    m_xml.writeAttribute(QStringLiteral("level"), number(address.level()));
    m_xml.writeAttribute(QStringLiteral("interface"), number(address.interface()));
    m_xml.writeAttribute(QStringLiteral("pul"), number(address.pul()));
    // Groups become repeated child elements, so they must follow all attributes of the address.
    writeIntList(QStringLiteral("group"), address.groups());
    m_xml.writeEndElement();
}

void ProjectXmlWriter::writeItem(const QString& kind, const ScheduledScenarioItem& item)
{
    m_xml.writeStartElement(QStringLiteral("item"));
    m_xml.writeAttribute(QStringLiteral("kind"), XmlText::sanitized(kind));
    m_xml.writeAttribute(QStringLiteral("presence"), flag(item.presence()));
    // The enum is written as its integer value.
    m_xml.writeAttribute(QStringLiteral("cen"), number(int(item.cenType())));
    m_xml.writeAttribute(QStringLiteral("button"), number(item.pushButton()));
    writeAddress(item.address());
    m_xml.writeEndElement();
}

void ProjectXmlWriter::writeCommand(const QString& element,
                                    const ThermoregulationCommandProperties& command)
{
    m_xml.writeStartElement(element);
    m_xml.writeAttribute(QStringLiteral("id"), number(command.id()));
    m_xml.writeAttribute(QStringLiteral("description"), XmlText::sanitized(command.description()));
    writeAddress(command.address());
    m_xml.writeEndElement();
}

void ProjectXmlWriter::writeEconomic(const EconomicDeviceProperties& device)
{
    // An empty element is enough because all economic data fits in attributes.
    m_xml.writeEmptyElement(QStringLiteral("economic"));
    m_xml.writeAttribute(QStringLiteral("enabled"), flag(device.isEconomicEvaluationEnabled()));
    m_xml.writeAttribute(QStringLiteral("currency"), number(device.currency()));
    m_xml.writeAttribute(QStringLiteral("tariff"), number(device.tariff()));
}

void ProjectXmlWriter::writeIntList(const QString& element, const QList<int>& values)
{
    // Writes one text element per value. An empty list writes nothing, so an absent element means
    // an empty list.
    for (int value : values)
        m_xml.writeTextElement(element, number(value));
}

} // namespace Corvane::Devices::Serialization
