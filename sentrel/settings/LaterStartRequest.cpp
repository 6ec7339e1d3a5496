/*
 * Hands a hand-over's arguments to a HandOverReader built with the program's switches. It passes
 * two callbacks: one parses each named file as a project, and one runs on completion. Both
 * callbacks capture a shared slot that holds the parsed project. On completion, the project is
 * given to Settings as the read-ahead project for the chosen path, and answered is emitted.
 */
#include "settings/LaterStartRequest.h"

#include "common/CommandLine.h"
#include "settings/Settings.h"

#include "devices/Configuration.h"
#include "devices/serialization/XmlSerializer.h"
#include "log/Logger.h"
#include "utilities/HandOverReader.h"

#include <memory>

namespace Corvane::Sentrel {

using Log::Logger;

namespace {

const QStringList& switches()
{
    static const QStringList all{CommandLine::NO_SERVER_SWITCH, Logger::SILENT_ARG, Logger::ERRORS_ARG,
                                 Logger::ERRORS_WARNINGS_ARG, Logger::VERBOSE_ARG};
    return all;
}

} // namespace

LaterStartRequest::LaterStartRequest(QObject* parent)
    : QObject(parent)
    , m_reader(new Utilities::HandOverReader(switches(), this))
{
}

bool LaterStartRequest::handle(const QStringList& arguments)
{
    // The return value depends only on the arguments and is decided before any reading starts.
    const bool namesFiles = Utilities::HandOverChoice::namesFiles(arguments, switches());
    // The project read in the worker thread, handed to the settings store
    // in this one.
    auto project = std::make_shared<std::unique_ptr<Devices::Configuration>>();
    m_reader->read(
        arguments,
        [project](const QString& path, QString* error) {
            project->reset(Devices::Serialization::XmlSerializer::read(path, error));
            // Each call overwrites the slot, so on completion it holds whatever the last read left
            // there, which is null after a failure.
            return *project != nullptr;
        },
        [this, project](const QString& chosen) {
            // An empty choice keeps nothing, and the answer is still emitted.
            if (!chosen.isEmpty())
                Settings::keepProjectReadAhead(chosen, std::move(*project));
            Q_EMIT answered(chosen);
        });
    return namesFiles;
}

bool LaterStartRequest::isReading() const
{
    return m_reader->isBusy();
}

} // namespace Corvane::Sentrel
