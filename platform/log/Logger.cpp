/*
 * Process-wide logging: a Logger object gathers text through operator<< and writes one timestamped
 * line when it is destroyed, provided its severity passes the current mode. Mode, log file and
 * line observer live in a single function-local state that one mutex guards, so every static
 * member and destructor locks it. initialize sets the mode and opens the application's file in the
 * state folder, moving a large log aside first; close only closes the file. Each line passing the
 * mode goes to stderr and to the open file, and after that to the observer, outside the lock.
 */
#include "log/Logger.h"

#include "xdg/PrivateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

namespace Corvane::Log {

// Command-line switches, which modeFromArguments compares against lowered arguments.
const QString Logger::SILENT_ARG = QStringLiteral("/logsilent");
const QString Logger::ERRORS_ARG = QStringLiteral("/logerrors");
const QString Logger::ERRORS_WARNINGS_ARG = QStringLiteral("/logwarnings");
const QString Logger::VERBOSE_ARG = QStringLiteral("/logverbose");

namespace {

// Size at which keepPreviousLog moves the log aside before it is opened: 4 MiB.
constexpr qint64 MaxLogFileSize = 4 * 1024 * 1024;

struct LogState
{
    QMutex mutex;
    // Errors is in force until initialize sets a mode.
    int mode = Logger::Errors;
    QFile file;
    Logger::LineObserver observer;
};

LogState& state()
{
    // A function-local static is built on first use, so logging works before initialize too.
    static LogState s;
    return s;
}

// Modes are ordered Silent < Errors < ErrorsAndWarnings < Verbose: a severity passes at its own
// mode and every mode above it, and Silent passes none.
bool passesMode(Logger::Severity severity, int mode)
{
    switch (severity) {
    case Logger::Error:
        return mode >= Logger::Errors;
    case Logger::Warning:
        return mode >= Logger::ErrorsAndWarnings;
    case Logger::Trace:
        return mode >= Logger::Verbose;
    }
    return false;
}

QChar severityMark(Logger::Severity severity)
{
    switch (severity) {
    case Logger::Error:
        return u'E';
    case Logger::Warning:
        return u'W';
    case Logger::Trace:
        return u'T';
    }
    return u'?';
}

QString stateDirectory()
{
    const QByteArray xdgState = qgetenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules require.
    if (!xdgState.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdgState)))
        return QString::fromLocal8Bit(xdgState);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

void keepPreviousLog(const QString& path)
{
    // A missing file reads as size 0 and is left alone; only one older generation, ".old", is ever
    // kept.
    if (QFile(path).size() < MaxLogFileSize)
        return;
    const QString old = path + QStringLiteral(".old");
    QFile::remove(old);
    QFile::rename(path, old);
}

} // namespace

Logger::Logger(Severity severity)
    : m_severity(severity)
{
}

Logger::~Logger()
{
    LogState& s = state();
    // Copied out under the lock so that it can be called after the lock is released.
    LineObserver observer;
    {
        QMutexLocker lock(&s.mutex);
        if (!passesMode(m_severity, s.mode))
            return;
        const QByteArray line = (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                                 + QStringLiteral(" [") + severityMark(m_severity) + QStringLiteral("] ")
                                 + m_text + u'\n')
                                    .toUtf8();
        // stderr receives every passing line, whether or not a file is open.
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        if (s.file.isOpen()) {
            s.file.write(line);
            // Flushing each line puts it on disk even if the process ends abruptly.
            s.file.flush();
        }
        observer = s.observer;
    }
    // Called outside the lock: an observer that logs would otherwise try to lock the mutex it
    // already holds.
    if (observer)
        observer(m_severity, m_text);
}

Logger& Logger::operator<<(const char* text)
{
    m_text += QString::fromUtf8(text);
    return *this;
}

Logger& Logger::operator<<(const QString& text)
{
    m_text += text;
    return *this;
}

Logger& Logger::operator<<(qint64 number)
{
    m_text += QString::number(number);
    return *this;
}

void Logger::initialize(int mode, const QString& applicationName)
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    // Out-of-range modes are clamped, so 7 becomes Verbose and -1 becomes Silent.
    s.mode = qBound(int(Silent), mode, int(Verbose));
    // A second initialize therefore switches files; Silent or an empty name leaves no file open.
    s.file.close();
    if (s.mode == Silent || applicationName.isEmpty())
        return;

    const QString directory = stateDirectory() + QStringLiteral("/corvane");
    // Without the folder no file is opened, and lines still go to stderr.
    if (!Xdg::PrivateFolder::make(directory))
        return;
    const QString path = directory + u'/' + applicationName + QStringLiteral(".log");
    keepPreviousLog(path);
    s.file.setFileName(path);
    // Reported straight to stderr: a Logger here would wait on the mutex this call holds.
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        std::fprintf(stderr, "Cannot open log file %s\n", qPrintable(path));
}

void Logger::close()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    s.file.close();
}

int Logger::mode()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.mode;
}

// The last switch wins: "/LOGVERBOSE /logerrors" gives Errors; without any switch defaultMode is
// returned.
int Logger::modeFromArguments(const QStringList& arguments, int defaultMode)
{
    int mode = defaultMode;
    for (const QString& argument : arguments) {
        const QString lower = argument.toLower();
        if (lower == SILENT_ARG)
            mode = Silent;
        else if (lower == ERRORS_ARG)
            mode = Errors;
        else if (lower == ERRORS_WARNINGS_ARG)
            mode = ErrorsAndWarnings;
        else if (lower == VERBOSE_ARG)
            mode = Verbose;
    }
    return mode;
}

QString Logger::logFilePath()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.file.isOpen() ? s.file.fileName() : QString();
}

Logger::LineObserver Logger::setLineObserver(LineObserver observer)
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    // The previous observer is handed back, so a caller can put it back later.
    std::swap(s.observer, observer);
    return observer;
}

} // namespace Corvane::Log
