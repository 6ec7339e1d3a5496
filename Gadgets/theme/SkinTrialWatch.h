#pragma once

#include "theme/SkinTrialOutcome.h"

#include <QtGlobal>

namespace Corvane::Gadgets {

// The bounds a skin's trial is held to, and what the trial process has come
// to against them: the processor time it has taken, which a machine busy
// with other work does not stretch, and the most memory it has held (its
// peak resident size since it started the trial program, which the kernel
// keeps, so a peak between two looks is not missed). The resident size,
// not the address space: the sanitizer builds reserve terabytes of address
// space they never use.
//
// The time bound is measured against the built-in skin, as the trial
// program draws it on this computer: a skin may take TIME_FACTOR times as
// long, and TIME_PER_MEGABYTE of that for each megabyte of its file beside,
// for a skin's pictures cost what their bytes do. The memory bound grows by
// the file's size. A trial that has not
// come to its end WAITING_FACTOR times its time bound after it started,
// with its processor time within the bound, was kept from running (a
// stopped process, a swapping or overloaded machine): that says nothing of
// the skin.
class SkinTrialWatch
{
public:
    struct Bounds
    {
        qint64 milliseconds;
        qint64 kibibytes;
    };

    // A skin with a 3840 x 2160 photo background takes up to twice the
    // built-in skin's time, and up to four times when the built-in skin was
    // measured on an idle machine and the skin is tried on a busy one
    // (processor time grows by half with load); half as much again for
    // room.
    static constexpr qint64 TIME_FACTOR = 6;
    // The bound grows by this share of the built-in skin's time for each
    // megabyte of the skin's file: pictures of grain take a tenth for each
    // megabyte, twice that on a busy machine.
    static constexpr double TIME_PER_MEGABYTE = 0.2;
    // The least time bound, however fast the built-in skin was drawn.
    static constexpr qint64 MIN_MILLISECONDS = 1500;
    // 300 MB: twice what a skin with a 4K background takes; and the
    // skin file's own size beside, the bytes the programs hold as long as
    // they show the skin.
    static constexpr qint64 KIBIBYTES = 300 * 1024;
    static constexpr qint64 WAITING_FACTOR = 10;
    // The built-in skin's time assumed while it is not known: a slow
    // computer's.
    static constexpr qint64 UNKNOWN_BUILT_IN_MILLISECONDS = 1000;

    // The bounds of a skin file of skinBytes, the built-in skin having
    // taken builtInMilliseconds of processor time.
    static Bounds boundsFor(qint64 builtInMilliseconds, qint64 skinBytes);
    // The bounds of a skin file of skinBytes when the built-in skin's time
    // is not known.
    static Bounds defaultBounds(qint64 skinBytes = 0);

    explicit SkinTrialWatch(Bounds bounds)
        : m_bounds(bounds)
    {
    }

    Bounds bounds() const { return m_bounds; }
    // The time after its start at which a trial is taken for held up.
    qint64 waitingMilliseconds() const { return m_bounds.milliseconds * WAITING_FACTOR; }
    // Drawn while the trial is within all bounds (at a bound is within),
    // else the bound it went past: processor time, memory, then the time
    // since it started (Interrupted).
    SkinTrialOutcome verdictAt(qint64 processorMilliseconds, qint64 peakKibibytes,
                               qint64 sinceStartMilliseconds = 0) const;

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
