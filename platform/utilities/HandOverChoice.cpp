/*
 * Chooses, among the arguments a later start hands over, the file the running instance opens, with
 * bounded work. The constructor looks only at the text and at QFileInfo, keeping at most MAX_READS
 * candidates, last argument first. readCandidates(), called once after it, opens them only through
 * the caller's Reader, and logPassedOver() reports the counters both of them filled. The two
 * halves may run in different threads; choose() runs them in one.
 */
#include "utilities/HandOverChoice.h"

#include "log/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

namespace Corvane::Utilities {

using Log::Logger;

HandOverChoice::HandOverChoice(const QStringList& arguments, const QStringList& switches)
    : m_handedOver(std::max<qsizetype>(arguments.size() - 1, 0))
{
    QSet<QString> examined;
    qsizetype i = arguments.size() - 1;
    // Example: 150 distinct paths that are no files fill examined at index 51, so i ends at 50 and
    // 50 arguments count as unread.
    for (; i >= 1 && m_candidates.size() < MAX_READS && examined.size() < MAX_EXAMINED; --i) {
        const QString& argument = arguments.at(i);
        if (switches.contains(argument, Qt::CaseInsensitive)) {
            ++m_switches;
            continue;
        }
        // Repeats compare cleaned paths, so /a/./b repeats /a/b, while the candidate keeps the
        // text as given.
        const QString path = QDir::cleanPath(argument);
        if (examined.contains(path)) {
            ++m_repeats;
            continue;
        }
        examined.insert(path);
        const QString reason = refusalOf(argument);
        if (reason.isEmpty())
            m_candidates.append(argument);
        else
            m_refusals.append(argument + QStringLiteral(": ") + reason);
    }
    // Arguments 1 to i were not looked at.
    m_leftUnread = std::max<qsizetype>(i, 0);
}

bool HandOverChoice::namesFiles(const QStringList& arguments, const QStringList& switches)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (QDir::isAbsolutePath(arguments.at(i)) && !switches.contains(arguments.at(i), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString HandOverChoice::readCandidates(const Reader& read, const std::function<bool()>& stopped)
{
    qsizetype reads = 0;
    // Candidates are in argument order from the last back, so the last argument is tried first.
    for (const QString& candidate : std::as_const(m_candidates)) {
        // Checked between reads only, so a read that has begun completes.
        if (stopped && stopped()) {
            m_stopped = true;
            break;
        }
        ++reads;
        QString error;
        if (read(candidate, &error)) {
            m_chosen = candidate;
            break;
        }
        m_refusals.append(candidate + QStringLiteral(": ") + (error.isEmpty() ? QStringLiteral("not readable") : error));
    }
    // Untried candidates count as unread: choosing the second of three adds 1, and stopping before
    // the first adds 3.
    m_leftUnread += m_candidates.size() - reads;
    return m_chosen;
}

QString HandOverChoice::choose(const Reader& read)
{
    readCandidates(read);
    logPassedOver();
    return m_chosen;
}

QString HandOverChoice::refusalOf(const QString& argument)
{
    // A relative path means the later start's folder, which the running
    // instance does not know.
    if (!QDir::isAbsolutePath(argument))
        return QStringLiteral("not an absolute path");
    // Anything else (a folder, a pipe, a device) could block or never end.
    if (!QFileInfo(argument).isFile())
        return QStringLiteral("not an existing regular file");
    return QString();
}

void HandOverChoice::logPassedOver() const
{
    if (m_switches + m_repeats + m_refusals.size() + m_leftUnread == 0)
        return;
    QString refusals;
    if (!m_refusals.isEmpty()) {
        refusals = QStringLiteral(" (") + m_refusals.mid(0, MAX_REFUSALS_NAMED).join(QStringLiteral("; "));
        if (m_refusals.size() > MAX_REFUSALS_NAMED)
            refusals += QStringLiteral("; and %1 more").arg(m_refusals.size() - MAX_REFUSALS_NAMED);
        refusals += ')';
    }
    // A refusal, which includes a candidate whose read failed, makes the line a warning; otherwise
    // it is traced.
    Logger(m_refusals.isEmpty() ? Logger::Trace : Logger::Warning)
        << "A later start handed over " << qint64(m_handedOver) << " arguments, chosen: "
        << (m_chosen.isEmpty() ? QStringLiteral("none") : m_chosen) << "; passed over: switches " << qint64(m_switches)
        << ", repeats " << qint64(m_repeats) << ", refused " << qint64(m_refusals.size()) << refusals
        << ", left unread " << qint64(m_leftUnread)
        << (m_stopped ? QStringLiteral("; stopped: a newer hand-over replaces it") : QString());
}

} // namespace Corvane::Utilities
