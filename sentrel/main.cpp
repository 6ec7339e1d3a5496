/*
 * Starts the gadget program: prepares the display and theme resources, creates the single-instance
 * application and leaves with a later-start exit code when another instance already runs.
 * Otherwise it reads settings and the command line, sets up logging, chooses the temporary project
 * from the command line or the last opened file and applies the skin. When the main window is to
 * be shown it is wired to the application and the event loop runs with it. Teardown follows a
 * fixed order: window, logging, theme resources, theme engine, then the application.
 */
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "common/Application.h"
#include "common/ApplicationIcon.h"
#include "common/CommandLine.h"
#include "home/NavigationController.h"
#include "settings/Settings.h"

#include "devices/GuiProperties.h"
#include "display/DisplayPlatform.h"
#include "display/LaunchNotice.h"
#include "log/Logger.h"
#include "theme/SkinFileCheck.h"
#include "theme/SkinTrial.h"
#include "theme/ThemeEngineHandler.h"
#include "theme/ThemeProvider.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/TranslatorsManager.h"


#include <memory>

using namespace Corvane;
using Corvane::Log::Logger;
using Corvane::Sentrel::Settings;

namespace {

const QString OrganisationName = QStringLiteral("Talvera");
const QString ApplicationName = Utilities::Globals::sentrelAppName();

// Applies the no-server and project-folder options to the settings at once; the log mode, project
// path and refused arguments go back to main, which logs the refusals once the logger exists.
void readCommandLine(const QStringList& arguments, int& logMode, QString& projectPath, QStringList& refusals)
{
    const Sentrel::CommandLine commandLine = Sentrel::CommandLine::read(arguments);
    if (commandLine.noServer())
        Settings::s_instance->setNoServer(true);
    if (!commandLine.projectFolder().isEmpty())
        Settings::guiProperties().setLastConfigFolderPath(commandLine.projectFolder());
    logMode = commandLine.logMode();
    projectPath = commandLine.projectPath();
    refusals = commandLine.refusals();
}

} // namespace

int main(int argc, char** argv)
{
    Utilities::Globals::installNoDebugOutputMsgHandlerIfNeeded();
    Gadgets::SkinFileCheck::limitDecodedPictures();
    Gadgets::ThemeProvider::initResources();
    Gadgets::ThemeProvider::DefaultThemeFolder = QStringLiteral(":/TalveraTheme");
    // When prepare declines, the program exits with 1 before any application object exists.
    if (!Display::DisplayPlatform::prepare(Display::DisplayPlatform::Program::X11Only, QStringLiteral("Sentrel"),
                                           argc, argv))
        return 1;
    Display::LaunchNotice::readEnvironment();

    auto application = std::make_unique<Sentrel::Application>(
        argc, argv, Utilities::Globals::appKey(ApplicationName, OrganisationName));
    Display::DisplayPlatform::releaseDisplay();
    application->setOrganizationName(OrganisationName);
    application->setApplicationName(ApplicationName);
    // A second launch only logs its start warnings, ends the launch notice and returns the
    // application's later-start exit code.
    if (application->isRunning()) {
        application->logStartWarnings();
        Display::LaunchNotice::endLaunch();
        return application->laterStartExitCode();
    }

    Utilities::Localization::TranslatorsManager::instance()->setAdditionalTranslatableTargets(
        {Utilities::Globals::gadgetsLibName(), Utilities::Globals::devicesLibName(),
         Utilities::Globals::platformLibName()});
    // Settings are read first because the organisation domain comes from them.
    Utilities::InitSettings::readSettings();
    application->setOrganizationDomain(Utilities::InitSettings::domainName());
    application->setApplicationVersion(QStringLiteral("2.0.93"));
    // Closing the last window does not end the event loop.
    application->setQuitOnLastWindowClosed(false);

    // Errors-only logging unless the command line sets another mode.
    int logMode = Logger::Errors;
    QString projectPath;
    QStringList refusals;
    readCommandLine(application->arguments(), logMode, projectPath, refusals);
    Logger::initialize(logMode, application->applicationName());
    // Start warnings are logged only after the logger is initialized with the chosen mode.
    application->logStartWarnings();
    for (const QString& refusal : std::as_const(refusals))
        Logger(Logger::Warning) << "Command line: refused " << refusal;

    Sentrel::tellProjectProblemsInMessageBoxes();
    auto themeEngine = std::make_unique<Gadgets::ThemeEngineHandler>();
    // A skin not seen before is drawn once in the trial program, bounded,
    // before this process draws any of it.
    Gadgets::SkinTrial::enable();
    Settings::s_instance->setSupportTransparency(true);

    // The command-line project is tried first, then the last opened file.
    bool ok = Sentrel::setTempConfigFile(projectPath);
    if (!ok)
        ok = Sentrel::setTempConfigFile(application->lastFileOpenPath());
    Sentrel::applyChosenSkin();

    int exitCode = 0;
    if (Sentrel::shouldShowMainWindow()) {
        if (!ok)
            Sentrel::setTempConfigFile(application->lastFileOpenPath());
        Settings::devicesConfiguration();
        auto window = std::make_unique<Sentrel::MainWindow>();
        window->setSupportsTransparency(Settings::s_instance->supportTransparency());
        // Requests from a later launch and file-name arguments reach the running window and its
        // navigation controller.
        QObject::connect(application.get(), &Utilities::SingleInstanceApplication::appStartRequested, window.get(),
                         &Sentrel::NavigationWindow::onAppStartRequest);
        QObject::connect(application.get(), &Sentrel::Application::fileNameArgument,
                         window->navigationController(),
                         &Sentrel::Controllers::NavigationController::setTemporaryDevicesConfiguration);
        // The icon and the update check (it starts a process) wait until the
        // gadget shows.
        QObject::connect(
            window.get(), &Sentrel::BaseSceneWindow::firstFramePainted, application.get(),
            [] {
                // Queued and single-shot: these run once, after the first frame's paint has
                // returned, however many frames follow.
                Sentrel::setApplicationIcon();
                Utilities::GeneralUtilities::startAutoUpdateIfNeeded();
                Sentrel::tellUnreadableUserSettings();
                Sentrel::tellRefusedSkin();
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        // Session-end handling is wired before the window shows.
        Sentrel::connectSessionEnd(*application, *window);
        window->applyStoredSettings();
        window->showAsLaunched();
        exitCode = application->exec();
        // The window goes before logging and theme resources are torn down below.
        window.reset();
    }

    Logger::close();
    Gadgets::ThemeProvider::clear();
    themeEngine.reset();
    // The application is destroyed last, after everything that used it.
    application.reset();
    return exitCode;
}
