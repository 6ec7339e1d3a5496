/*
 * Holds the program's process-wide settings in static members: the loaded project, the user's
 * properties, and the default project's id and version. Each is created on first access.
 * devicesConfiguration reads the current project file on demand, preferring a project already read
 * ahead for the same path, and validates it. When reading or validation fails, it falls back to an
 * empty project and reports the problem through the callback set by setProjectProblemReport.
 * initializeUserProperties reads the per-user file and moves an unreadable one aside;
 * saveUserConfiguration writes that file back. reset returns every static, and the instance's two
 * flags, to their starting values.
 */
#include "settings/Settings.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/ScheduledScenarioItem.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/UserConfigurationProperties.h"
#include "devices/Utilities.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"
#include "devices/serialization/XmlSerializer.h"
#include "devices/validation/ConfigurationValidator.h"
#include "log/Logger.h"
#include "utilities/AdministratorsFolderReach.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Corvane::Sentrel {

using Corvane::Log::Logger;
using Corvane::Utilities::PathProvider;
using namespace Corvane::Devices;

Settings* Settings::s_instance = new Settings;
Configuration* Settings::s_devicesConfiguration = nullptr;
// Returned by devicesConfiguration while no-configuration mode is on, or when nothing is loaded.
// It is kept apart from s_devicesConfiguration, which setConfiguration deletes.
Configuration* Settings::s_emptyConfiguration = Configuration::empty();
bool Settings::s_noConfigurationMode = false;
bool Settings::s_projectSwitching = false;
UserConfigurationProperties* Settings::s_userProperties = nullptr;
QUuid Settings::s_defaultConfigId;
int Settings::s_defaultConfigVersion = -1;
bool Settings::s_defaultConfigInitialized = false;
QString Settings::s_keptAsideFileName;
bool Settings::s_userPropertiesNew = false;
std::unique_ptr<Configuration> Settings::s_projectReadAhead;
QString Settings::s_projectReadAheadPath;
Settings::ProjectProblemReport Settings::s_projectProblemReport;

Configuration* Settings::devicesConfiguration()
{
    // In no-configuration mode nothing is loaded; the empty project is returned instead.
    if (s_noConfigurationMode)
        return s_emptyConfiguration;
    if (!s_devicesConfiguration)
        initializeConfiguration();
    return s_devicesConfiguration ? s_devicesConfiguration : s_emptyConfiguration;
}

void Settings::setConfiguration(Configuration* configuration)
{
    // Setting the current project again must not delete it. Any other call deletes the old
    // project, so callers hand over ownership and must not keep pointers to the project being
    // replaced.
    if (configuration == s_devicesConfiguration)
        return;
    delete s_devicesConfiguration;
    s_devicesConfiguration = configuration;
}

void Settings::initializeConfiguration()
{
    if (s_noConfigurationMode)
        return;
    const QString path = currentProjectFilePath();
    QString errorText;
    // A project read ahead for exactly this path is used instead of reading the file again.
    // takeProjectReadAhead discards a read-ahead project kept for any other path.
    Configuration* project = takeProjectReadAhead(path);
    if (!project)
        project = Serialization::XmlSerializer::read(path, &errorText);
    if (project) {
        // A project with validation errors is deleted and replaced by an empty one. Translations
        // are reloaded from the user's settings before the report text is built.
        if (Validation::ConfigurationValidator::issues(project) & Validation::ConfigurationValidator::HAS_ERRORS) {
            Logger(Logger::Error) << Q_FUNC_INFO << " the project has errors: " << path;
            reloadTranslations(true);
            reportProjectProblem(ProjectProblem::HasErrors,
                                 Validation::ConfigurationValidator::configurationHasErrorsMessage());
            delete project;
            project = Configuration::empty();
        } else {
            // Only a project that validates passes its language and temperature unit on to user
            // settings that are new.
            takeProjectStartingValues(*project);
        }
    } else {
        Logger(Logger::Error) << Q_FUNC_INFO << " cannot read the project " << path << ": " << errorText;
        project = Configuration::empty();
        reloadTranslations(true);
        // A missing file is no error of the file: the user has no project yet.
        if (QFileInfo::exists(path) && !errorText.isEmpty()) {
            // An existing file that failed with an error text counts as unreadable. A missing
            // file, or a failure without any text, is reported as missing.
            reportProjectProblem(ProjectProblem::Unreadable, errorText);
        } else {
            reportProjectProblem(
                ProjectProblem::Missing,
                tr("There is no active configuration! Please run %1 application and create a configuration or "
                   "open an existing project.")
                    .arg(Corvane::Utilities::Globals::configuratorAppName()));
        }
    }
    // The chosen project, which may be an empty one, replaces the previous project. The default
    // project's id and version, and this project's user settings, are loaded after it.
    setConfiguration(project);
    initializeDefaultConfig();
    loadProjectUserSettings(project->id());
}

void Settings::setProjectProblemReport(ProjectProblemReport report)
{
    s_projectProblemReport = std::move(report);
}

void Settings::reportProjectProblem(ProjectProblem problem, const QString& text)
{
    if (s_projectProblemReport)
        s_projectProblemReport(problem, text);
}

void Settings::takeProjectStartingValues(const Configuration& project)
{
    // This runs once per set of new user settings. The flag drops here, so a project loaded later
    // does not overwrite the language and unit again.
    if (!s_userPropertiesNew)
        return;
    s_userPropertiesNew = false;
    guiProperties().setLanguage(project.guiProperties().language());
    guiProperties().setTemperatureUnit(project.guiProperties().temperatureUnit());
}

bool Settings::readProjectAhead(const QString& path, QString* error)
{
    // A failed read still discards any earlier read-ahead project and clears its path.
    s_projectReadAhead.reset(Serialization::XmlSerializer::read(path, error));
    s_projectReadAheadPath = s_projectReadAhead ? path : QString();
    return s_projectReadAhead != nullptr;
}

void Settings::keepProjectReadAhead(const QString& path, std::unique_ptr<Configuration> project)
{
    s_projectReadAhead = std::move(project);
    s_projectReadAheadPath = s_projectReadAhead ? path : QString();
}

Configuration* Settings::takeProjectReadAhead(const QString& path)
{
    // Any call consumes the read-ahead state: the path is always cleared. For a path other than
    // the kept one, the project is deleted. For example, with a project kept for path A, a request
    // for path B returns null and A's project is gone.
    const bool forPath = s_projectReadAhead && path == s_projectReadAheadPath;
    s_projectReadAheadPath.clear();
    if (!forPath)
        s_projectReadAhead.reset();
    return forPath ? s_projectReadAhead.release() : nullptr;
}

// The device settings of the project, as the user left them when it was
// last shown: those of the project shown before are kept beside it, and all
// are written with the next save.
void Settings::loadProjectUserSettings(const QUuid& projectId)
{
    userProperties().showProject(projectId);
}

void Settings::clearConfiguration()
{
    setConfiguration(nullptr);
}

void Settings::setNoConfigurationModeOn()
{
    s_noConfigurationMode = true;
    clearConfiguration();
}

void Settings::setNoConfigurationModeOff()
{
    s_noConfigurationMode = false;
}

QString Settings::currentProjectFilePath()
{
    const QString current = guiProperties().currentFileName();
    // An empty current file name falls back to the default project path.
    return current.isEmpty() ? PathProvider::configPrjFullName() : current;
}

bool Settings::hasCurrentConfigurationChanged()
{
    QUuid id;
    int version = -1;
    // If the file's id and version cannot be read, the project counts as unchanged. The comparison
    // loads the current project first if none is loaded yet.
    if (!Serialization::XmlSerializer::readIdVersion(currentProjectFilePath(), id, version))
        return false;
    const Configuration* loaded = devicesConfiguration();
    return id != loaded->id() || version != loaded->version();
}

QUuid Settings::defaultConfigId()
{
    if (!s_defaultConfigInitialized)
        initializeDefaultConfig();
    return s_defaultConfigId;
}

int Settings::defaultConfigVersion()
{
    if (!s_defaultConfigInitialized)
        initializeDefaultConfig();
    return s_defaultConfigVersion;
}

void Settings::initializeDefaultConfig()
{
    // An administrator's folder this account cannot reach leaves it with
    // its own active project, or none: the log says which folder and why.
    if (const QString outOfReach = Corvane::Utilities::AdministratorsFolderReach::outOfReach(); !outOfReach.isEmpty())
        Logger(Logger::Error) << Q_FUNC_INFO << " the active project's folder cannot be reached: " << outOfReach
                              << "; the active project is read from " << PathProvider::configPrjFullName();
    QUuid id;
    int version = -1;
    // After a failed read, the earlier id and version stay. The default is still marked
    // initialized, so it is not read again until reset.
    if (Serialization::XmlSerializer::readIdVersion(PathProvider::configPrjFullName(), id, version)) {
        s_defaultConfigId = id;
        s_defaultConfigVersion = version;
    }
    s_defaultConfigInitialized = true;
}

UserConfigurationProperties& Settings::userProperties()
{
    if (!s_userProperties)
        initializeUserProperties();
    return *s_userProperties;
}

GuiProperties& Settings::guiProperties()
{
    return userProperties().gui();
}

UserDeviceSettings& Settings::userSettings()
{
    return userProperties().userSettings();
}

void Settings::initializeUserProperties()
{
    delete s_userProperties;
    s_userProperties = new UserConfigurationProperties;
    const QString path = PathProvider::currentUserConfigFileName();
    // The user file is read for the loaded project's id, or for a null id if no project is loaded
    // yet.
    const QUuid configId = s_devicesConfiguration ? s_devicesConfiguration->id() : QUuid();
    QString error;
    // A failed read marks the properties as new. They keep their defaults, the language comes from
    // the system locale, and the next valid project supplies its language and unit.
    s_userPropertiesNew = !Serialization::UserConfigurationXmlSerializer::read(path, configId, s_userProperties, false,
                                                                              &error);
    if (s_userPropertiesNew) {
        if (QFileInfo::exists(path))
            keepUnreadableUserFileAside(path);
        s_userProperties->gui().setLanguage(Corvane::Utilities::InitSettings::locale());
    }
}

void Settings::keepUnreadableUserFileAside(const QString& path)
{
    // The aside name is the path followed by a local timestamp with milliseconds, so two asides
    // made in the same second still get different names.
    const QString aside = path + QStringLiteral(".unreadable-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (QFile::rename(path, aside)) {
        s_keptAsideFileName = aside;
        Logger(Logger::Warning) << Q_FUNC_INFO << " the user settings " << path
                                << " cannot be read; they were kept as " << aside << " and defaults are used";
    } else {
        Logger(Logger::Error) << Q_FUNC_INFO << " the user settings " << path
                              << " cannot be read nor moved aside; defaults are used";
    }
}

bool Settings::saveUserConfiguration(QString* error)
{
    // During a project switch nothing is written, and success is reported so that callers carry
    // on.
    if (s_projectSwitching) {
        Logger(Logger::Trace) << Q_FUNC_INFO << " not written during a project switch";
        return true;
    }
    const QString path = PathProvider::currentUserConfigFileName();
    const QString folder = QFileInfo(path).absolutePath();
    QString reason;
    // The folder is made first. If that fails, it gives its own reason and the write is skipped.
    bool written = Xdg::PrivateFolder::make(folder);
    if (!written)
        reason = tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
    else
        written = Serialization::UserConfigurationXmlSerializer::write(
            path, devicesConfiguration()->id().toString(), &userProperties(), &reason);
    // A successful write ends the new state, so takeProjectStartingValues no longer overrides the
    // language and unit. A failed write keeps the new state.
    s_userPropertiesNew = s_userPropertiesNew && !written;
    if (!written) {
        Logger(Logger::Error) << Q_FUNC_INFO << " cannot save the user settings " << path << ": " << reason;
        if (error)
            *error = reason;
    }
    return written;
}

void Settings::reloadTranslations(bool fromSettings, const QString& locale)
{
    Corvane::Utilities::Localization::TranslatorsManager::instance()->updateTranslators(
        fromSettings ? guiProperties().language() : locale);
}

bool Settings::isRunningDemoMode() const
{
    // Demo mode needs both the no-server flag and the temporary project file being the demo
    // project.
    return m_noServer && guiProperties().tempConfigFileName() == PathProvider::demoProjectFullName();
}

namespace {

// The scenarios of the test project: a simple one, a scenario plus, a
// scheduled scenario with its four CEN items and five unused ones.
void addTestScenarios(Configuration* project, int webServer)
{
    const DeviceAddress address = DeviceAddress::defaultAddress();
    const int none = Devices::Utilities::emtpyDeviceId();
    auto* simple = new ScenarioDeviceProperties(none, 1002, address.cloneWithPointId(1), QStringLiteral("Simple"));
    simple->setScenarioNumber(1);
    project->addDevice(webServer, simple);
    auto* plus = new ScenarioDeviceProperties(none, 1003, address.cloneWithPointId(2), QStringLiteral("S Plus Off"));
    plus->setLevel(45);
    project->addDevice(webServer, plus);
    auto* scheduled =
        new ScenarioDeviceProperties(none, 9002, address.cloneWithPointId(3), QStringLiteral("Scheduled"));
    // Each item is a CEN item enabled for buttons 1 to 4, all on the scheduled scenario's own
    // point 3.
    const auto item = [&address](int button) {
        return ScheduledScenarioItem(true, ScheduledScenarioItem::Cen, button, address.cloneWithPointId(3));
    };
    scheduled->setItems(item(1), item(2), item(3), item(4));
    project->addDevice(webServer, scheduled);
    // The unused scenarios take points 4 to 8.
    for (int i = 1; i <= 5; ++i)
        project->addDevice(webServer, new ScenarioDeviceProperties(none, 1002, address.cloneWithPointId(3 + i),
                                                                   QStringLiteral("Unused%1").arg(i)));
}

} // namespace

// Builds a fixed project with two gateways and puts every device on the first one. It has eight
// lights and eight shutters of alternating types on points 1 to 8, three thermoregulation devices
// on points 6 to 8, and five sensors on points 7 to 11, followed by the scenarios.
void Settings::initializeTestConfiguration()
{
    Configuration* project = Configuration::test();
    const auto gateway = [](const QString& ip) {
        return DeviceNetworkAddress(DeviceNetworkAddress::StaticIp, ip, DeviceNetworkAddress::UC_DEFAULT_VALUE,
                                    QStringLiteral("73951"), 20000);
    };
    const int webServer = project->addDevice(
        new WebServerDeviceProperties(100, gateway(QStringLiteral("192.168.1.100")), tr("WebServer")));
    project->addDevice(new WebServerDeviceProperties(101, gateway(QStringLiteral("192.168.1.101")),
                                                     QStringLiteral("Dummy Server")));
    const DeviceAddress address = DeviceAddress::defaultAddress();
    const int none = Devices::Utilities::emtpyDeviceId();
    for (int i = 0; i <= 7; ++i) {
        project->addDevice(webServer, new ActuatorDeviceProperties(none, i % 2 ? 2003 : 2001,
                                                                   address.cloneWithPointId(i + 1),
                                                                   QStringLiteral("Light %1").arg(i)));
        project->addDevice(webServer, new ShutterDeviceProperties(none, i % 2 ? 3001 : 3002,
                                                                  address.cloneWithPointId(i + 1),
                                                                  QStringLiteral("Shutter %1").arg(i)));
    }
    for (int i = 6; i <= 8; ++i)
        project->addDevice(webServer, new ThermoregulationDeviceProperties(none, 8003, address.cloneWithPointId(i),
                                                                           QStringLiteral("Temp Sensor %1").arg(i)));
    for (int i = 7; i <= 11; ++i)
        project->addDevice(webServer, new SensorDeviceProperties(none, 21002, address.cloneWithPointId(i),
                                                                 QStringLiteral("Sensor %1").arg(i)));
    addTestScenarios(project, webServer);
    // The built project is marked unchanged before it replaces, and deletes, the current project.
    project->clearChanges();
    setConfiguration(project);
}

// Deletes the loaded project and the user properties and returns the statics to their starting
// values, so the next access loads everything afresh.
void Settings::reset()
{
    clearConfiguration();
    delete s_userProperties;
    s_userProperties = nullptr;
    s_noConfigurationMode = false;
    s_projectSwitching = false;
    s_defaultConfigId = QUuid();
    s_defaultConfigVersion = -1;
    s_defaultConfigInitialized = false;
    s_keptAsideFileName.clear();
    s_userPropertiesNew = false;
    // An empty path never equals a kept path, so this call drops any read-ahead project.
    takeProjectReadAhead(QString());
    s_instance->m_noServer = false;
    s_instance->m_supportTransparency = false;
}

} // namespace Corvane::Sentrel
