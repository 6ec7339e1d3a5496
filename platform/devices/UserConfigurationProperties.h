#pragma once

#include "GuiProperties.h"
#include "UserDeviceSettings.h"

#include <QMap>
#include <QUuid>

namespace Corvane::Devices {

// Everything the user settings file holds: the look settings, shared by
// every project, and each project's device settings under its project id,
// those of the project shown at hand in userSettings().
class UserConfigurationProperties
{
public:
    GuiProperties& gui() { return m_gui; }
    const GuiProperties& gui() const { return m_gui; }
    // The device settings of the project shown.
    UserDeviceSettings& userSettings() { return m_userSettings; }
    const UserDeviceSettings& userSettings() const { return m_userSettings; }

    // The project whose device settings userSettings() holds; null while
    // none is shown.
    QUuid shownProjectId() const { return m_shownProjectId; }
    // Keeps the device settings of the project shown with the others and
    // takes those of projectId (empty when none are kept) as the shown ones.
    void showProject(const QUuid& projectId);
    // The device settings of every project but the one shown, by project id.
    const QMap<QUuid, UserDeviceSettings>& otherProjectsSettings() const { return m_otherProjects; }
    // Replaces every project's device settings; no project is shown then.
    void setProjectsSettings(const QMap<QUuid, UserDeviceSettings>& settings);

    bool operator==(const UserConfigurationProperties& other) const;
    bool operator!=(const UserConfigurationProperties& other) const { return !(*this == other); }

private:
    GuiProperties m_gui;
    UserDeviceSettings m_userSettings;
    QUuid m_shownProjectId;
    QMap<QUuid, UserDeviceSettings> m_otherProjects;
};

} // namespace Corvane::Devices
