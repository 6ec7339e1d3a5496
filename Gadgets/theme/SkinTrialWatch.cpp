#include "theme/SkinTrialWatch.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

namespace Corvane::Gadgets {

SkinTrialWatch::Bounds SkinTrialWatch::defaultBounds()
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 slowdown = 4;
#else
    constexpr qint64 slowdown = 1;
#endif
    return {1500 * slowdown, 300 * 1024};
}

qint64 SkinTrialWatch::spentMilliseconds(qint64 processorMilliseconds, qint64 sinceStartMilliseconds)
{
    return qMax(processorMilliseconds, sinceStartMilliseconds / WAITING_SHARE);
}

SkinTrialOutcome SkinTrialWatch::verdictAt(qint64 elapsedMilliseconds, qint64 peakKibibytes) const
{
    if (elapsedMilliseconds > m_bounds.milliseconds)
        return SkinTrialOutcome::TimedOut;
    if (peakKibibytes > m_bounds.kibibytes)
        return SkinTrialOutcome::OutOfMemory;
    return SkinTrialOutcome::Drawn;
}

qint64 SkinTrialWatch::peakKibibytesOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    const qsizetype at = text.indexOf("\nVmHWM:");
    if (at < 0)
        return -1;
    const qsizetype end = text.indexOf('\n', at + 1);
    const QByteArray field = text.mid(at + 7, end < 0 ? -1 : end - at - 7).trimmed();
    bool ok = false;
    const qint64 kibibytes = field.left(field.indexOf(' ')).toLongLong(&ok);
    return ok ? kibibytes : -1;
}

qint64 SkinTrialWatch::processorMillisecondsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The name in parentheses may hold spaces; the fields after it are
    // counted from its end: utime and stime are the 12th and 13th.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    return ticksPerSecond > 0 ? ticks * 1000 / ticksPerSecond : -1;
}

} // namespace Corvane::Gadgets
