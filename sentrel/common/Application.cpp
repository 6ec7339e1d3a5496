/*
 * Implements the application object's session, file-open and autostart behaviour. A desktop
 * session's request to commit data raises the process-wide shutting-down flag. Each file open
 * event from the desktop is kept and then re-emitted as fileNameArgument. setRunAtStartup builds
 * the autostart entry with createDesktopEntryData, whose Exec line quotes the program path through
 * quotedExecProgram, and writes it through the private folder helper and the atomic writer.
 */
#include "common/Application.h"

#include "devices/serialization/AtomicFileWriter.h"
#include "log/Logger.h"
#include "xdg/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QSessionManager>
#include <QStandardPaths>

namespace Corvane::Sentrel {

using Corvane::Log::Logger;

bool Application::s_isShuttingDown = false;

Application::Application(int& argc, char** argv, const QString& key)
    : Utilities::SingleInstanceApplication(argc, argv, key)
{
    // A direct connection runs the slot during the emission itself, so the flag is already set
    // when the session manager's request returns.
    connect(this, &QGuiApplication::commitDataRequest, this, &Application::onCommitDataRequest, Qt::DirectConnection);
}

void Application::setShuttingDown()
{
    s_isShuttingDown = true;
}

void Application::onCommitDataRequest()
{
    setShuttingDown();
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        // The path is stored before the emission, so a slot can read it back through
        // lastFileOpenPath.
        m_lastFileOpenPath = static_cast<QFileOpenEvent*>(event)->file();
        Q_EMIT fileNameArgument(m_lastFileOpenPath);
        // Returning true marks the event handled, and the base class never sees it.
        return true;
    }
    return Utilities::SingleInstanceApplication::event(event);
}

QString Application::autostartFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
           + QCoreApplication::applicationName() + QStringLiteral(".desktop");
}

// The Desktop Entry rules: an argument holding a reserved character goes in
// double quotes, inside which ", `, $ and \ take a backslash; the key's
// value then escapes each backslash once more.
QString Application::quotedExecProgram(const QString& program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // For example, "/a b$" contains a space, so it needs quotes: the loop makes it /a b\$, and the
    // doubling makes it "/a b\\$".
    const bool needsQuotes = std::any_of(program.begin(), program.end(),
                                         [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return program;
    QString quoted;
    for (QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // The doubling runs after the loop, so the backslashes the loop added are doubled as well.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

QByteArray Application::createDesktopEntryData()
{
    const QString name = QCoreApplication::applicationName();
    const QString program = QDir::cleanPath(QCoreApplication::applicationFilePath());
    const QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Encoding=UTF-8"),
        QStringLiteral("Name=%1").arg(name),
        QStringLiteral("Comment=Configuration and control of Corvane devices"),
        QStringLiteral("Exec=%1 %f").arg(quotedExecProgram(program)),
        QStringLiteral("Icon=%1").arg(name),
        QStringLiteral("MimeType=text/x-vtprj"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Type=Application"),
    };
    // The joined lines get a final newline, so the last key also ends its line.
    return (lines.join(u'\n') + u'\n').toUtf8();
}

bool Application::runAtStartup()
{
    return QFileInfo::exists(autostartFilePath());
}

bool Application::setRunAtStartup(bool on)
{
    const QString path = autostartFilePath();
    if (!on) {
        // An entry that is already absent counts as removed.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            Logger(Logger::Error) << Q_FUNC_INFO << " cannot remove " << path;
            return false;
        }
        return true;
    }
    // An existing entry counts as success and is left as it is, whatever it holds.
    if (QFileInfo::exists(path))
        return true;
    QString reason;
    // Both failures, the folder and the write, end in the one log line below.
    if (!Xdg::PrivateFolder::make(QFileInfo(path).absolutePath()))
        reason = QStringLiteral("the folder cannot be created");
    else if (Devices::Serialization::AtomicFileWriter::write(path, createDesktopEntryData(), reason))
        return true;
    Logger(Logger::Error) << Q_FUNC_INFO << " cannot write " << path << ": " << reason;
    return false;
}

} // namespace Corvane::Sentrel
