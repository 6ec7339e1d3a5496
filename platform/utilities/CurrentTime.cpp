/*
 * Gives now from an installed function when one is set, else from the program's Clock.
 */
#include "utilities/CurrentTime.h"

#include "time/Clock.h"

namespace Corvane::Utilities {

namespace {

CurrentTime::Source& installedSource()
{
    // A function-local static exists on first use, even when called during static initialisation.
    static CurrentTime::Source source;
    return source;
}

} // namespace

QDateTime CurrentTime::now()
{
    const Source& source = installedSource();
    return source ? source() : Time::Clock::program()->now();
}

void CurrentTime::setSource(Source source)
{
    installedSource() = std::move(source);
}

} // namespace Corvane::Utilities
