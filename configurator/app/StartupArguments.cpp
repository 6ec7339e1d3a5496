/*
 * Turns the command line into a StartupArguments value: log switches set the mode, and an existing
 * file becomes the file to open.
 */
#include "app/StartupArguments.h"

#include "log/Logger.h"

#include <QFileInfo>

namespace Corvane::Configurator {

using Log::Logger;

StartupArguments StartupArguments::parse(const QStringList& arguments)
{
    // The keys are lowered once here, so a switch matches in whatever case it was typed.
    const QList<QPair<QString, int>> switches{{Logger::SILENT_ARG.toLower(), Logger::Silent},
                                              {Logger::ERRORS_ARG.toLower(), Logger::Errors},
                                              {Logger::ERRORS_WARNINGS_ARG.toLower(), Logger::ErrorsAndWarnings},
                                              {Logger::VERBOSE_ARG.toLower(), Logger::Verbose}};
    StartupArguments result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString lowered = arguments.at(i).toLower();
        bool isSwitch = false;
        for (const auto& [text, mode] : switches) {
            if (lowered == text) {
                result.logMode = mode;
                isSwitch = true;
            }
        }
        // Index 0 is skipped as the program path, and a switch is never taken as a file. A folder
        // or a missing name is ignored, which leaves any earlier choice in place.
        if (isSwitch || i == 0)
            continue;
        const QFileInfo file(arguments.at(i));
        if (file.isFile())
            result.fileToOpen = file.absoluteFilePath();
    }
    return result;
}

} // namespace Corvane::Configurator
