/*
 * Works out the processor-time and memory bounds of a skin's trial from the built-in skin's
 * measured time and the skin file's size, and judges a trial's readings against them. It also
 * reads those readings for a running process from the Linux /proc files. A watch is made once from
 * its bounds; the caller polls the two static readers and passes their values, with the time since
 * the start, to verdictAt.
 */
#include "theme/SkinTrialWatch.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

namespace Corvane::Gadgets {

SkinTrialWatch::Bounds SkinTrialWatch::boundsFor(qint64 builtInMilliseconds, qint64 skinBytes)
{
    const double megabytes = double(skinBytes) / (1024 * 1024);
    // With a built-in time of 1000 ms and a 5 MiB file: 1000 × (6 + 0.2 × 5) = 7000 ms, and a
    // memory bound of 307200 + 5120 = 312320 KiB.
    const auto milliseconds = qint64(double(builtInMilliseconds) * (double(TIME_FACTOR) + TIME_PER_MEGABYTE * megabytes));
    // A built-in time of 200 ms and an empty file give 1200 ms, which is raised to
    // MIN_MILLISECONDS.
    return {qMax(MIN_MILLISECONDS, milliseconds), KIBIBYTES + skinBytes / 1024};
}

SkinTrialWatch::Bounds SkinTrialWatch::defaultBounds(qint64 skinBytes)
{
    return boundsFor(UNKNOWN_BUILT_IN_MILLISECONDS, skinBytes);
}

SkinTrialOutcome SkinTrialWatch::verdictAt(qint64 processorMilliseconds, qint64 peakKibibytes,
                                           qint64 sinceStartMilliseconds) const
{
    // The checks run in this order, so a trial past both the time and the memory bounds is
    // TimedOut, and only a trial within both can be Interrupted.
    if (processorMilliseconds > m_bounds.milliseconds)
        return SkinTrialOutcome::TimedOut;
    if (peakKibibytes > m_bounds.kibibytes)
        return SkinTrialOutcome::OutOfMemory;
    if (sinceStartMilliseconds > waitingMilliseconds())
        return SkinTrialOutcome::Interrupted;
    return SkinTrialOutcome::Drawn;
}

qint64 SkinTrialWatch::peakKibibytesOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    // The leading newline ties the match to the start of a line. The 7 bytes skipped below are
    // this marker's length, and the number ends at its unit, as in "123456 kB".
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
    // Ticks count _SC_CLK_TCK to a second: 250 ticks at 100 a second give 2500 ms.
    return ticksPerSecond > 0 ? ticks * 1000 / ticksPerSecond : -1;
}

} // namespace Corvane::Gadgets
