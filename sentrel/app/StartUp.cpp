/*
 * Start-up steps of the program, each one a free function over Settings, the theme provider and
 * the message boxes. Most of them read or change the user settings, then tell the user through a
 * message box. tellUnreadableUserSettings() remembers the last kept-aside file it reported, and
 * shouldShowMainWindow() records which default project the user has seen, so neither asks twice
 * about the same thing. tellRefusedSkin() reads what the theme provider kept of the asked theme,
 * which applyChosenSkin() gives it.
 */
#include "app/StartUp.h"

#include "app/MainWindow.h"
#include "app/TerminationSignal.h"
#include "common/Application.h"
#include "common/CommandLine.h"
#include "common/MessageBoxes.h"
#include "home/NavigationController.h"
#include "settings/Settings.h"

#include "devices/GuiProperties.h"
#include "log/Logger.h"
#include "text/DirectionIsolate.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QDir>

namespace Corvane::Sentrel {

using Corvane::Log::Logger;

bool setTempConfigFile(const QString& path)
{
    // The checks run from cheapest to costliest: empty path, regular file, readable project; only
    // a path that passes all three is stored.
    if (path.isEmpty())
        return false;
    if (!CommandLine::isRegularFile(path)) {
        Logger(Logger::Warning) << Q_FUNC_INFO << " refused " << path << ": not a regular file";
        return false;
    }
    QString error;
    if (!Settings::readProjectAhead(path, &error)) {
        Logger(Logger::Warning) << Q_FUNC_INFO << " refused " << path << ": " << error;
        return false;
    }
    Settings::guiProperties().setTempConfigFileName(path);
    return true;
}

void tellProjectProblemsInMessageBoxes()
{
    Settings::setProjectProblemReport([](Settings::ProjectProblem problem, const QString& text) {
        const QString title = QCoreApplication::applicationName();
        switch (problem) {
        case Settings::ProjectProblem::HasErrors:
            // The box is parented to the active window, which is null when none is active.
            MessageBoxes::instance()->critical(QApplication::activeWindow(), title, text);
            break;
        case Settings::ProjectProblem::Unreadable:
            MessageBoxes::instance()->critical(nullptr, title, text);
            break;
        case Settings::ProjectProblem::Missing:
            MessageBoxes::instance()->warning(nullptr, title, text);
            break;
        }
    });
}

void applyChosenSkin()
{
    const QString skin = Settings::guiProperties().skin();
    // Translations are reloaded only for a named skin, but an empty skin still reaches
    // setThemeFile().
    if (!skin.isEmpty())
        Settings::reloadTranslations(true);
    Gadgets::ThemeProvider::setThemeFile(skin);
}

void tellUnreadableUserSettings()
{
    // Static, so it remembers the last kept-aside file reported: a second call for the same file
    // says nothing, while a new name is reported again.
    static QString told;
    const QString kept = Settings::keptAsideFileName();
    if (kept.isEmpty() || kept == told)
        return;
    told = kept;
    MessageBoxes::instance()->warning(
        nullptr, QCoreApplication::applicationName(),
        QCoreApplication::translate("Corvane::Sentrel::StartUp",
                                    "Your settings could not be read, so the gadget starts with the default "
                                    "settings.\n\nThe file that could not be read was kept as %1.")
            .arg(Gadgets::DirectionIsolate::inSentence(QDir::toNativeSeparators(kept))));
}

void tellRefusedSkin()
{
    const QString refusal = Gadgets::ThemeProvider::refusalOfAskedTheme();
    // Stays silent when the refusal concerns a theme other than the skin the settings name now.
    if (refusal.isEmpty() || Gadgets::ThemeProvider::askedThemeFile() != Settings::guiProperties().skin())
        return;
    // A trial the computer held up says nothing the user could mend.
    const QString text = Gadgets::ThemeProvider::askedThemeIsTriedAgain()
        ? QCoreApplication::translate("Corvane::Sentrel::StartUp",
                                      "The skin you chose could not be tried at this start, so the gadget shows its "
                                      "built-in skin for now.\n\n%1")
        : QCoreApplication::translate("Corvane::Sentrel::StartUp",
                                      "The skin you chose cannot be used, so the gadget shows its built-in skin.\n\n"
                                      "%1\n\nChoose another skin under \"Change skin\" in the settings, or mend "
                                      "this one.");
    MessageBoxes::instance()->warning(nullptr, QCoreApplication::applicationName(), text.arg(refusal));
}

bool shouldShowMainWindow()
{
    Devices::GuiProperties& gui = Settings::guiProperties();
    const bool tempEmpty = gui.tempConfigFileName().isEmpty();
    const QUuid defaultId = Settings::defaultConfigId();
    // Without a default project there is nothing to compare, so the window is shown and nothing is
    // recorded.
    if (defaultId.isNull())
        return true;
    const int defaultVersion = Settings::defaultConfigVersion();
    // Asks only when an install project is set, no temporary project is in use, and the default
    // project's id or version differs from the one recorded; for example, with the same id,
    // recorded version 3 and current version 4, it asks.
    if (!gui.installConfigFileName().isEmpty() && tempEmpty
        && (QUuid(gui.lastDefConfigId()) != defaultId || gui.lastDefConfigVersion() != defaultVersion)) {
        Settings::reloadTranslations(true);
        const QMessageBox::StandardButton answer = MessageBoxes::instance()->question(
            nullptr, QCoreApplication::applicationName(),
            QCoreApplication::translate("Corvane::Sentrel::StartUp",
                                        "The default configuration has been changed. Would you like to load it "
                                        "instead of the current configuration?"));
        // Yes drops the install project and the configuration; No keeps them; any other answer,
        // such as a closed box, ends start-up before anything is recorded.
        if (answer == QMessageBox::Yes) {
            gui.setInstallConfigFileName(QString());
            Settings::clearConfiguration();
        } else if (answer != QMessageBox::No) {
            return false;
        }
    }
    // Recording only without a temporary project keeps a temporary project from marking the
    // default as seen; after a No, the same default is not asked about again.
    if (tempEmpty) {
        gui.setLastDefConfigId(defaultId.toString());
        gui.setLastDefConfigVersion(defaultVersion);
    }
    return true;
}

void connectSessionEnd(Application& application, MainWindow& window)
{
    Controllers::NavigationController* controller = window.navigationController();
    // Without a controller, nothing is connected.
    if (!controller)
        return;
    // Direct: the session manager takes the request as done when it returns.
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, controller,
        [controller] { controller->saveUserConfiguration(); }, Qt::DirectConnection);
    // Parented to the application, so it watches SIGTERM for the whole run.
    auto* termination = new TerminationSignal(&application);
    QObject::connect(termination, &TerminationSignal::received, controller,
                     &Controllers::NavigationController::onQuit);
}

} // namespace Corvane::Sentrel
