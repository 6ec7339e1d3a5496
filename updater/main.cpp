/*
 * Starts the updater program. It prepares the display platform, builds a single-instance
 * application and quits at once with the later-start exit code when another instance is already
 * running. Otherwise it sets application metadata, parses the arguments and loads the chosen
 * language before any window exists. It then starts logging and a network-reachability backend,
 * creates the UpdateManager and starts its check before entering the event loop.
 */
#include "UpdateManager.h"
#include "UpdaterArguments.h"
#include "UpdaterLanguage.h"

#include "display/DisplayPlatform.h"
#include "display/LaunchNotice.h"
#include "log/Logger.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/SingleInstanceApplication.h"

#include <QIcon>
#include <QLocale>
#include <QNetworkInformation>

using namespace Corvane;

int main(int argc, char* argv[])
{
    Utilities::Globals::installNoDebugOutputMsgHandlerIfNeeded();
    // If preparation fails, the program exits with 1 before any application object exists.
    if (!Display::DisplayPlatform::prepare(Display::DisplayPlatform::Program::Native, QStringLiteral("The Updater"),
                                           argc, argv))
        return 1;
    Display::LaunchNotice::readEnvironment();

    const QString applicationName = QStringLiteral("TalveraVantrelUpdater");
    const QString organisationName = QStringLiteral("Talvera");
    Utilities::SingleInstanceApplication application(
        argc, argv, Utilities::Globals::appKey(applicationName, organisationName));
    // The display is released right after the application object is built.
    Display::DisplayPlatform::releaseDisplay();
    QCoreApplication::setOrganizationName(organisationName);
    QCoreApplication::setApplicationName(applicationName);
    Utilities::InitSettings::readSettings();
    QCoreApplication::setOrganizationDomain(Utilities::InitSettings::domainName());

    // Another instance holds the application key. This one logs its start warnings, ends the
    // launch notice and returns the exit code for a later start.
    if (application.isRunning()) {
        application.logStartWarnings();
        Display::LaunchNotice::endLaunch();
        return application.laterStartExitCode();
    }

    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.3"));
    // Closing the last window does not end the process; only an explicit quit ends exec.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Talvera.png")));

    const Updater::UpdaterArguments arguments = Updater::UpdaterArguments::parse(QCoreApplication::arguments());
    // A locale given on the command line wins. Otherwise the system's UI languages are tried, most
    // preferred first.
    Updater::UpdaterLanguage::install(arguments.locale, QLocale::system().uiLanguages());

    // The boxes name failures only broadly; the log file keeps their causes.
    Log::Logger::initialize(Log::Logger::Errors, applicationName);
    // This comes after Logger::initialize so that the start warnings reach the log file.
    application.logStartWarnings();
    // Lets a failed check tell "no network" from "server unreachable".
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);

    // Parented to the application, so Qt deletes the manager with it.
    auto* manager = new Updater::UpdateManager(&application);
    // Routes the application's appStartRequested signal to the running manager.
    QObject::connect(&application, &Utilities::SingleInstanceApplication::appStartRequested, manager,
                     &Updater::UpdateManager::onAppStartRequested);
    // The automatic flag and ini path come from the parsed arguments.
    manager->check(arguments.automatic, arguments.iniPath);
    return QApplication::exec();
}
