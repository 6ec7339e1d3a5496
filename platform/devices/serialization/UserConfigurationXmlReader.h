#pragma once

#include "XmlReadGuard.h"

#include <QMap>
#include <QString>
#include <QUuid>
#include <QXmlStreamReader>

namespace Corvane::Devices {
class GuiProperties;
class UserConfigurationProperties;
class UserDeviceSettings;
}

namespace Corvane::Devices::Serialization {

// Reads a user settings file. Unknown elements are skipped, missing
// attributes keep the values already held; malformed content fails the read.
// The device settings of the project the file names (configId) are its
// "devices" element, as every version writes them; those of other projects
// are "projectDevices" elements, which versions that keep one project's
// settings skip.
class UserConfigurationXmlReader
{
public:
    static const QString ROOT_ELEMENT;
    static const QString PROJECT_DEVICES_ELEMENT;
    static const QString PROJECT_ATTRIBUTE;

    bool read(const QByteArray& data, UserConfigurationProperties& properties);
    QString errorString() const { return m_guard.errorString(); }

private:
    void readRoot(UserConfigurationProperties& properties);
    void readProjectDevices(QMap<QUuid, UserDeviceSettings>& projects);
    void readGui(GuiProperties& gui);
    void readDeviceSettings(UserDeviceSettings& settings);
    void readOrder(UserDeviceSettings& settings);

    QXmlStreamReader m_xml;
    XmlReadGuard m_guard{m_xml, QT_TRANSLATE_NOOP("Devices", "The file holds too many entries.")};
    QUuid m_configId;
};

} // namespace Corvane::Devices::Serialization
