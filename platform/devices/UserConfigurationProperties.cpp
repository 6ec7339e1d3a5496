#include "UserConfigurationProperties.h"

namespace Corvane::Devices {

void UserConfigurationProperties::showProject(const QUuid& projectId)
{
    if (!m_shownProjectId.isNull())
        m_otherProjects.insert(m_shownProjectId, m_userSettings);
    m_userSettings = m_otherProjects.take(projectId);
    m_shownProjectId = projectId;
}

void UserConfigurationProperties::setProjectsSettings(const QMap<QUuid, UserDeviceSettings>& settings)
{
    m_otherProjects = settings;
    m_userSettings.clear();
    m_shownProjectId = QUuid();
}

// What the file holds: which project is shown is not part of it.
bool UserConfigurationProperties::operator==(const UserConfigurationProperties& other) const
{
    return m_gui == other.m_gui && m_userSettings == other.m_userSettings && m_otherProjects == other.m_otherProjects;
}

} // namespace Corvane::Devices
