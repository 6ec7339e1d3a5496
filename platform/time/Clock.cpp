/*
 * Keeps a test-installed program clock in a file-local pointer and otherwise falls back to one
 * SystemClock built on first use.
 */
#include "Clock.h"

#include "SystemClock.h"

namespace Corvane::Time {

Clock::~Clock() = default;

namespace {
Clock* installedClock = nullptr;
}

Clock* Clock::system()
{
    static SystemClock clock;
    return &clock;
}

Clock* Clock::program()
{
    return installedClock ? installedClock : system();
}

void Clock::setProgramClock(Clock* clock)
{
    installedClock = clock;
}

} // namespace Corvane::Time
