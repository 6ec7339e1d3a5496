/*
 * Starts the configurator. It prepares the display platform, creates the single-instance
 * application object and reads the settings first, and hands over to an instance that is already
 * running if there is one. Otherwise it loads the theme resources, parses the command line, starts
 * logging, shows a splash screen and builds the main window centred on the primary screen. The
 * window appears only after the splash has faded and closed, and the update check starts only when
 * the window reports that it is shown. Once the event loop returns, logging is closed and the four
 * heap objects are deleted in reverse order of creation.
 */
#include "app/Application.h"
#include "app/ApplicationUpdateController.h"
#include "app/MainWindow.h"
#include "app/StartupArguments.h"
#include "display/DisplayPlatform.h"
#include "display/LaunchNotice.h"
#include "log/Logger.h"
#include "theme/ThemeProvider.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "windows/SplashScreen.h"

#include <QScreen>

using namespace Corvane;
using Corvane::Utilities::Globals;
using Corvane::Utilities::InitSettings;

namespace {

// Both names are passed to the application as its instance key and become QCoreApplication's
// organisation and application names; the logger is also named after the application name.
const QString ORGANISATION = QStringLiteral("Talvera");
const QString APPLICATION = QStringLiteral("VantrelConfig");
// Fixed size of the main window, used when centring it on the primary screen.
constexpr int WINDOW_WIDTH = 950;
constexpr int WINDOW_HEIGHT = 600;
// Fade duration in milliseconds. The main window is shown only when the splash emits closed.
constexpr int SPLASH_FADE_MS = 1500;

} // namespace

int main(int argc, char** argv)
{
    Globals::installNoDebugOutputMsgHandlerIfNeeded();
    // If the platform cannot be prepared, start-up ends with exit code 1 before any application
    // object exists.
    if (!Display::DisplayPlatform::prepare(Display::DisplayPlatform::Program::Native,
                                           QStringLiteral("The Configurator"), argc, argv))
        return 1;
    Display::LaunchNotice::readEnvironment();
    auto* application = new Configurator::Application(argc, argv, Globals::appKey(APPLICATION, ORGANISATION));
    Display::DisplayPlatform::releaseDisplay();
    QCoreApplication::setOrganizationName(ORGANISATION);
    QCoreApplication::setApplicationName(APPLICATION);
    Utilities::Localization::TranslatorsManager::instance()->setAdditionalTranslatableTargets(
        {Globals::gadgetsLibName(), Globals::devicesLibName(), Globals::platformLibName()});
    // Settings are read before the organisation domain is set, because the domain comes from them.
    InitSettings::readSettings();
    QCoreApplication::setOrganizationDomain(InitSettings::domainName());
    // A second start logs its warnings, ends the launch notice and returns the application's exit
    // code for a later start, without building any window.
    if (application->isRunning()) {
        application->logStartWarnings();
        Display::LaunchNotice::endLaunch();
        const int exitCode = application->laterStartExitCode();
        delete application;
        return exitCode;
    }
    Gadgets::ThemeProvider::initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Images/Configurator.png")));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.93"));

    const auto startup = Configurator::StartupArguments::parse(QCoreApplication::arguments());
    // The log mode comes from the parsed arguments, so logging starts only after parsing, and the
    // start warnings are logged only once the logger exists.
    Log::Logger::initialize(startup.logMode, QCoreApplication::applicationName());
    application->logStartWarnings();
    // Only the Arabic locale turns the splash screen right-to-left.
    const bool rightToLeft = InitSettings::locale() == Utilities::Localization::LanguageSettings::ARABIC_LOCALE;

    auto* splash = new Gadgets::SplashScreen(nullptr);
    splash->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    splash->show();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto* window = new Configurator::MainWindow(nullptr);
    // A file name the application announces after start-up goes to the window, and a start request
    // is forwarded to the window in the same way.
    QObject::connect(application, &Configurator::Application::fileNameArgument, window,
                     &Configurator::MainWindow::openConfigAskSaveCurrentChanges);
    QObject::connect(application, &Utilities::SingleInstanceApplication::appStartRequested, window,
                     &Configurator::MainWindow::onAppStartRequest);
    // A file from the parsed command line wins. The application's file name is used only when none
    // was given and the window has no configuration open yet.
    if (!startup.fileToOpen.isEmpty())
        window->openConfig(startup.fileToOpen);
    else if (!window->hasOpenedConfig() && !application->fileName().isEmpty())
        window->openConfig(application->fileName());
    // Centres the window. For example, on a 1920x1080 screen at the origin, x = 960 - 475 = 485
    // and y = 540 - 300 = 240.
    window->setGeometry(screen.x() + screen.width() / 2 - WINDOW_WIDTH / 2, screen.y() + screen.height() / 2 - WINDOW_HEIGHT / 2,
                        WINDOW_WIDTH, WINDOW_HEIGHT);

    splash->fade(SPLASH_FADE_MS);
    auto* updateController = new Configurator::ApplicationUpdateController;
    // The window stays hidden until the splash closes, and its shown signal is what starts the
    // update controller.
    QObject::connect(splash, &Gadgets::SplashScreen::closed, window, &QWidget::show);
    QObject::connect(window, &Configurator::MainWindow::shown, updateController,
                     &Configurator::ApplicationUpdateController::startApplicationUpdate);

    const int result = QApplication::exec();
    Log::Logger::close();
    delete updateController;
    delete window;
    delete splash;
    delete application;
    return result;
}
