#pragma once

#include <QDateTime>

#include <functional>

namespace Corvane::Utilities {

// The date and time that the date helpers take for now: the program's clock
// (Time::Clock::program(), a test's manual clock when one is installed), so
// that dates and timers of one program agree, unless another source is set.
class CurrentTime
{
public:
    using Source = std::function<QDateTime()>;

    CurrentTime() = delete;

    static QDateTime now();
    // Makes now() ask source; an empty source gives the program's clock back.
    static void setSource(Source source);
};

} // namespace Corvane::Utilities
