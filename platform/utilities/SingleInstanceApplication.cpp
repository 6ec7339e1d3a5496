/*
 * A QApplication that creates a SingleInstanceGuard as its child during construction and starts it
 * at once with this start's arguments. Relative file arguments are made absolute first. The
 * guard's argumentsReceived signal is forwarded as appStartRequested. The query methods only read
 * the guard's state. logStartWarnings() writes the messages the guard collected, and it opens and
 * closes the log itself only on a later start.
 */
#include "utilities/SingleInstanceApplication.h"

#include "log/Logger.h"
#include "utilities/SingleInstanceGuard.h"

#include <QFileInfo>

namespace Corvane::Utilities {

using Log::Logger;

SingleInstanceApplication::SingleInstanceApplication(int& argc, char** argv, const QString& key)
    : QApplication(argc, argv)
    , m_guard(new SingleInstanceGuard(key, this))
{
    connect(m_guard, &SingleInstanceGuard::argumentsReceived, this, &SingleInstanceApplication::appStartRequested);
    // Paths are resolved against this start's current folder, because the receiving instance would
    // resolve them in its own folder.
    m_guard->start(withAbsoluteFileArguments(arguments(), QDir::current()));
}

SingleInstanceApplication::~SingleInstanceApplication() = default;

bool SingleInstanceApplication::isRunning() const
{
    return m_guard->isRunning();
}

bool SingleInstanceApplication::hasHandedOver() const
{
    return m_guard->hasHandedOver();
}

int SingleInstanceApplication::laterStartExitCode() const
{
    return hasHandedOver() ? 0 : 1;
}

void SingleInstanceApplication::logStartWarnings() const
{
    const QStringList warnings = m_guard->warnings();
    const QString failure = m_guard->handOverFailure();
    if (warnings.isEmpty() && failure.isEmpty())
        return;
    const bool laterStart = isRunning();
    if (laterStart) {
        // The running instance already has its log, so only a later start reads the log mode from
        // its arguments.
        const int mode = Logger::modeFromArguments(arguments());
        // Nothing would be written: the log file is left alone.
        if (mode < (failure.isEmpty() ? Logger::ErrorsAndWarnings : Logger::Errors))
            return;
        Logger::initialize(mode, applicationName());
    }
    if (!failure.isEmpty())
        Logger(Logger::Error) << "Single instance: " << failure;
    for (const QString& warning : warnings)
        Logger(Logger::Warning) << "Single instance: " << warning;
    if (laterStart)
        Logger::close();
}

QStringList SingleInstanceApplication::withAbsoluteFileArguments(const QStringList& arguments, const QDir& workingFolder)
{
    QStringList result = arguments;
    // Index 0, the program path, is never rewritten.
    for (qsizetype i = 1; i < result.size(); ++i) {
        const QString& argument = result.at(i);
        if (argument.isEmpty() || QDir::isAbsolutePath(argument))
            continue;
        const QFileInfo file(workingFolder, argument);
        // In /home/u/docs, "notes.txt" becomes "/home/u/docs/notes.txt" and "../a/./b" is cleaned
        // to "/home/u/a/b". A switch such as "--log" that names no existing file is kept.
        if (file.exists())
            result[i] = QDir::cleanPath(file.absoluteFilePath());
    }
    return result;
}

} // namespace Corvane::Utilities
