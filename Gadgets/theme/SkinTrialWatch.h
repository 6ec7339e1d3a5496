#pragma once

#include "theme/SkinTrialOutcome.h"

#include <QtGlobal>

namespace Corvane::Gadgets {

// The bounds a skin's trial is held to, and what the trial process has come
// to against them: the time it has spent and the most memory it has held
// (its peak resident size, which the kernel keeps, so a peak between two
// looks is not missed). The resident size, not the address space: the
// sanitizer builds reserve terabytes of address space they never use. The
// time is the processor time the trial has taken, which a machine busy with
// other work does not stretch, or a third of the time since it started,
// whichever is more, so that a trial kept waiting ends too.
class SkinTrialWatch
{
public:
    struct Bounds
    {
        qint64 milliseconds;
        qint64 kibibytes;
    };

    // The time since the start counts a third.
    static constexpr qint64 WAITING_SHARE = 3;

    // A second and a half of processor time, about twice what drawing the
    // built-in skins or a skin with a 4K background takes, so that a
    // refused skin costs a start less than three seconds; and 300 MB, twice
    // what a skin with a 4K background takes. The sanitizer builds, several
    // times slower, get more time.
    static Bounds defaultBounds();
    // The time a trial has spent, by the processor time it has taken and
    // the time since it started.
    static qint64 spentMilliseconds(qint64 processorMilliseconds, qint64 sinceStartMilliseconds);

    explicit SkinTrialWatch(Bounds bounds)
        : m_bounds(bounds)
    {
    }

    Bounds bounds() const { return m_bounds; }
    // Drawn while the trial is within both bounds (at a bound is within),
    // else the bound it went past, time first.
    SkinTrialOutcome verdictAt(qint64 elapsedMilliseconds, qint64 peakKibibytes) const;

    // The peak resident size of a process (VmHWM), in KiB; -1 when it cannot
    // be read (the process has ended).
    static qint64 peakKibibytesOf(qint64 pid);
    // The processor time a process has taken, in milliseconds; -1 when it
    // cannot be read.
    static qint64 processorMillisecondsOf(qint64 pid);

private:
    Bounds m_bounds;
};

} // namespace Corvane::Gadgets
