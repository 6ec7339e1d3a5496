/*
 * Answers the simulated gateway's energy-meter requests: day and month totals and the per-hour and
 * per-day breakdowns. Each comes in a new form carrying readings and, for some requests, an old
 * form of numbered frames. Every figure starts from hourReading(), which asks HomeMeterRanges for
 * one hour of one address, keyed by that address and hour and given the address's instant
 * dimension. dayHours, dayTotal and monthTotal sum those hours, while hoursPassed zeroes hours the
 * driver's clock has not reached. respond() tries the answers in order and stops at the first that
 * takes the request.
 */
#include "EnergyAnswers.h"

#include "time/Clock.h"
#include "HomeMeterRanges.h"
#include "PseudoDriver.h"
#include "SimulationRandom.h"

#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "utilities/DateUtilities.h"

#include <QHash>

#include <numeric>

namespace Corvane::Sentrel {

using PravikDriver::Message;
using Utilities::DateUtilities;
using namespace PravikDriver::PravikCodes;

namespace {

// Hour index of the closing message in the new per-hour answers, after hours 1..24; it carries the
// day's sum or the month's daily average.
const int NEW_INTERFACE_HOURS = 25;
// Spreads the address's hash over the key's upper bits.
const quint64 READING_KEY_SPREAD = 0x9E3779B97F4A7C15ull;
// Old day-per-hour answers are ten frames, the last ending with this mark.
const int OLD_DAY_PER_HOUR_FRAMES = 10;
const int OLD_FRAME_END = 255;

// The request's parameters as plain ints, in order.
QList<int> parameterValues(const Message& request)
{
    QList<int> values;
    for (const PravikDriver::Value<int>& parameter : request.parameters())
        values.append(parameter.value());
    return values;
}

// One count per frame: first, the frames in between, last.
QList<int> fillerCounts(int frames, int first, int middle, int last)
{
    // fillerCounts(25, 2, 3, 1) gives 2, then 23 threes, then 1. frames must be at least 1; with
    // exactly 1 the single count ends up as last.
    QList<int> counts(frames, middle);
    counts.first() = first;
    counts.last() = last;
    return counts;
}

} // namespace

EnergyAnswers::EnergyAnswers(PseudoDriver& driver, SimulationRandom& random)
    : m_driver(driver)
    , m_random(random)
{
}

bool EnergyAnswers::respond(const Message& request)
{
    return respondToEnergyCurrentDayTotal(request) || respondToEnergyDayPerHour(request)
        || respondToEnergyCurrentMonthTotal(request) || respondToEnergyMonthTotal(request)
        || respondToEnergyMonthPerDay(request) || respondToEnergyMonthPerHour(request)
        || respondToEnergyMonthPerDayPrev(request);
}

void EnergyAnswers::deliver(const Message& message)
{
    // Energy answers always pass whether a monitor is connected as the delivery flag.
    m_driver.sendMessageToListeners(message, Message::Empty, m_driver.isMonitorConnected());
}

void EnergyAnswers::deliverValue(const Message& request, int value)
{
    // One value under the request's own system, address and dimension.
    deliver(Message(PravikDriver::PravikEnums::DimensionValue, request.systemType(), request.address(), 0,
                    request.dimension(), { value }, 0));
}

QDateTime EnergyAnswers::now() const
{
    return m_driver.clock()->now();
}

int EnergyAnswers::hourReading(const QString& address, const QDate& date, int hour) const
{
    // The address hash is spread over the high bits, and the low part is the hour's index since
    // the Julian epoch, JulianDay × 24 + hour. For one address the XOR with a fixed value means
    // two different hours always get different keys.
    const quint64 key = quint64(qHash(address)) * READING_KEY_SPREAD
        ^ quint64(date.toJulianDay() * PseudoDriver::HOURS_PER_DAY + hour);
    return HomeMeterRanges::hourReading(m_driver.instantDimensionAt(address), m_random, key);
}

int EnergyAnswers::hoursPassed(const QDate& date) const
{
    const QDateTime current = now();
    // A day after today has no hours yet.
    if (date > current.date())
        return 0;
    // Today counts only finished hours: at 14:30 it counts hours 0..13 and leaves the running hour
    // 14 out. A past day counts all 24.
    return date == current.date() ? current.time().hour() : PseudoDriver::HOURS_PER_DAY;
}

QList<int> EnergyAnswers::dayHours(const QString& address, const QDate& date) const
{
    const int passed = hoursPassed(date);
    QList<int> hours;
    // Always 24 entries, with unreached hours as 0 rather than missing, so each position stays its
    // hour.
    for (int hour = 0; hour < PseudoDriver::HOURS_PER_DAY; ++hour)
        hours.append(hour < passed ? hourReading(address, date, hour) : 0);
    return hours;
}

int EnergyAnswers::dayTotal(const QString& address, const QDate& date) const
{
    const QList<int> hours = dayHours(address, date);
    return std::accumulate(hours.cbegin(), hours.cend(), 0);
}

int EnergyAnswers::monthTotal(const QString& address, int year, int month) const
{
    int total = 0;
    // Walks every day of the month; days after today add 0 through hoursPassed. An invalid month
    // makes the first date invalid, so the total is 0.
    for (QDate day(year, month, 1); day.isValid() && day.month() == month; day = day.addDays(1))
        total += dayTotal(address, day);
    return total;
}

void EnergyAnswers::deduceMonthPerDayYearDaysCount(int month, bool previousYear, const QDate& today, int& year,
                                                   int& daysCount)
{
    // Finds the year in which month last began: this year, one earlier for the previous-year
    // request, and one more year back when month is after today's month. With today on day 10 of
    // month 3, month 5 gives last year and month 3 gives this year.
    year = today.year() - (previousYear ? 1 : 0);
    if (today.month() < month)
        --year;
    // The current month counts up to today, and today only partly, through hoursPassed; any other
    // month counts all its days. qBound keeps a month outside 1..12 from reaching daysInMonth as
    // an invalid date.
    if (year == today.year() && month == today.month())
        daysCount = today.day();
    else
        daysCount = QDate(year, qBound(1, month, 12), 1).daysInMonth();
}

bool EnergyAnswers::respondToInstantData(const Message& request)
{
    const QString address = request.address();
    Message expected;
    // The expected request depends on the dimension; any other dimension is not an instant
    // request.
    switch (request.dimension()) {
    case INSTANT_ENERGY:
        expected = Message::createInstantEnergyMessage(address);
        break;
    case INSTANT_GAS:
        expected = Message::createInstantGasMessage(address);
        break;
    case INSTANT_HEAT:
        expected = Message::createInstantHeatMessage(address);
        break;
    case INSTANT_WATER:
        expected = Message::createInstantWaterMessage(address);
        break;
    default:
        return false;
    }
    if (!PseudoDriver::isRequest(request, expected))
        return false;
    // The answer itself is left to the driver, for this address and dimension.
    m_driver.sendEnergyInstantDataToEnergyDevice(address, request.dimension());
    return true;
}

bool EnergyAnswers::respondToEnergyCurrentDayTotal(const Message& request)
{
    if (!PseudoDriver::isRequest(request, Message::createCurrentDayTotalMessage(request.address())))
        return false;
    // The hours of today so far: nothing during the first hour of the day.
    deliverValue(request, dayTotal(request.address(), now().date()));
    return true;
}

bool EnergyAnswers::respondToEnergyDayPerHour(const Message& request)
{
    // The old and new interfaces are told apart by the request's command.
    const bool oldInterface = request.commandType() == OLD_DAY_PER_HOUR_REQUEST;
    if (!oldInterface && request.commandType() != NEW_DAY_PER_HOUR_REQUEST)
        return false;
    const QList<int> parameters = parameterValues(request);
    if (parameters.size() != 2)
        return false;
    const int month = parameters.at(0);
    const int day = parameters.at(1);
    const QDate today = now().date();
    // Month and day carry no year, so it is guessed from today. A day that is invalid or still
    // ahead is refused.
    const int year = DateUtilities::guessYearFromMonthDay(month, day, today);
    const QDate date(year, month, day);
    if (!date.isValid() || date > today)
        return false;
    if (!PseudoDriver::isRequest(request, Message::createDayPerHourMessage(request.address(), month, day, oldInterface)))
        return false;

    const int systemType = request.systemType();
    const QString address = request.address();
    // The hours of today so far, every hour of a past day.
    const QList<int> hours = dayHours(address, date);
    // New interface: hours are numbered 1..24, hour n carrying the reading of hour n - 1, with
    // month and day as the two dimension parameters. Hour 25 then carries the day's sum.
    if (!oldInterface) {
        int sum = 0;
        for (int hour = 1; hour <= PseudoDriver::HOURS_PER_DAY; ++hour) {
            const int value = hours.at(hour - 1);
            sum += value;
            deliver(Message(PravikDriver::PravikEnums::DimensionValue, systemType, address, 0, NEW_DAY_PER_HOUR,
                            { month, day, hour, value }, 2));
        }
        deliver(Message(PravikDriver::PravikEnums::DimensionValue, systemType, address, 0, NEW_DAY_PER_HOUR,
                        { month, day, NEW_INTERFACE_HOURS, sum }, 2));
        return true;
    }

    // Frame 1: a filler and hour 0; frames 2..8: three hours each; frame 9:
    // hours 22 and 23 and a filler; frame 10: a filler and the end mark.
    for (int frame = 1; frame <= OLD_DAY_PER_HOUR_FRAMES; ++frame) {
        // Every frame starts {year, month, frame}; the fillers are random draws below
        // FILLER_BOUND.
        QList<int> values { year, month, frame };
        if (frame == 1) {
            values << m_random.draw(FILLER_BOUND) << hours.at(0);
        } else if (frame <= 8) {
            // Frame 2 takes hours 1..3, frame 5 hours 10..12 and frame 8 hours 19..21, which
            // leaves 22 and 23 for frame 9.
            const int first = 1 + (frame - 2) * 3;
            values << hours.mid(first, 3);
        } else if (frame == 9) {
            values << hours.at(22) << hours.at(23) << m_random.draw(FILLER_BOUND);
        } else {
            values << m_random.draw(FILLER_BOUND) << OLD_FRAME_END;
        }
        deliver(Message(PravikDriver::PravikEnums::DimensionValue, systemType, address, 0, OLD_DAY_PER_HOUR, values, 2));
    }
    return true;
}

bool EnergyAnswers::respondToEnergyCurrentMonthTotal(const Message& request)
{
    if (!PseudoDriver::isRequest(request, Message::createCurrentMonthTotalMessage(request.address())))
        return false;
    const QDate today = now().date();
    // Includes today's finished hours and no day after today.
    deliverValue(request, monthTotal(request.address(), today.year(), today.month()));
    return true;
}

bool EnergyAnswers::respondToEnergyMonthTotal(const Message& request)
{
    // Picked by dimension, then by the expected request for its two-digit year and month.
    if (request.dimension() != MONTH_TOTAL)
        return false;
    const QList<int> parameters = parameterValues(request);
    if (parameters.size() != 2)
        return false;
    const int twoDigitYear = parameters.at(0);
    const int month = parameters.at(1);
    if (!PseudoDriver::isRequest(request, Message::createMonthTotalMessage(request.address(), twoDigitYear, month)))
        return false;
    const QDate today = now().date();
    // The two-digit year is expanded relative to today.
    const int year = DateUtilities::guessYearFromTwoDigits(twoDigitYear, today);
    const QDate first(year, month, 1);
    // A month outside 1..12 is refused only here, after the request has matched, so the later
    // answers in the chain still get a try.
    if (!first.isValid())
        return false;
    // The current month has used energy only up to now.
    deliver(Message(PravikDriver::PravikEnums::DimensionValue, request.systemType(), request.address(), 0, MONTH_TOTAL,
                    { twoDigitYear, month, monthTotal(request.address(), year, month) }, 2));
    return true;
}

bool EnergyAnswers::respondToEnergyMonthPerDay(const Message& request)
{
    return respondToEnergyMonthPerDay(request, false);
}

bool EnergyAnswers::respondToEnergyMonthPerDayPrev(const Message& request)
{
    return respondToEnergyMonthPerDay(request, true);
}

bool EnergyAnswers::respondToEnergyMonthPerDay(const Message& request, bool previousYear)
{
    const QList<int> parameters = parameterValues(request);
    const int newCommand = previousYear ? MONTH_PER_DAY_PREV_REQUEST : NEW_MONTH_PER_DAY_REQUEST;
    const QString address = request.address();
    const int systemType = request.systemType();
    // New interface: one month parameter, answered over the year deduced for that month.
    if (request.commandType() == newCommand && parameters.size() == 1) {
        const int month = parameters.at(0);
        const Message expected = previousYear ? Message::createMonthPerDayPrevMessage(address, month)
                                              : Message::createMonthPerDayMessage(address, month, false);
        if (!PseudoDriver::isRequest(request, expected))
            return false;
        int year = 0;
        int daysCount = 0;
        deduceMonthPerDayYearDaysCount(month, previousYear, m_driver.clock()->now().date(), year, daysCount);
        const int dimension = previousYear ? NEW_MONTH_PER_DAY_PREV : NEW_MONTH_PER_DAY;
        // Always sends days 1..MAX_DAYS_IN_MONTH. Days after daysCount, past the month's end or
        // after today in the current month, carry 0.
        for (int day = 1; day <= MAX_DAYS_IN_MONTH; ++day) {
            const int value = day <= daysCount ? dayTotal(address, QDate(year, month, day)) : 0;
            deliver(Message(PravikDriver::PravikEnums::DimensionValue, systemType, address, 0, dimension,
                            { month, day, value }, 1));
        }
        return true;
    }
    // The old interface's month per day: recognised by its command alone.
    if (request.commandType() == OLD_MONTH_PER_DAY_REQUEST && parameters.size() == 1) {
        // 25 frames of random fillers only (2, then 3 each, then 1) after the month and frame
        // number; no readings are sent.
        deliverOldFrames(request, OLD_MONTH_PER_DAY, { parameters.at(0) }, fillerCounts(25, 2, 3, 1));
        return true;
    }
    return false;
}

bool EnergyAnswers::respondToEnergyMonthPerHour(const Message& request)
{
    const QList<int> parameters = parameterValues(request);
    if (parameters.size() != 1)
        return false;
    const int month = parameters.at(0);
    const QString address = request.address();
    // Old interface: 19 frames of fillers only, once the old expected request matches.
    if (request.commandType() == OLD_MONTH_PER_HOUR_REQUEST) {
        if (!PseudoDriver::isRequest(request, Message::createMonthPerHourMessage(address, month, true)))
            return false;
        deliverOldFrames(request, OLD_MONTH_PER_HOUR, { month }, fillerCounts(19, 2, 3, 1));
        return true;
    }
    if (request.commandType() != NEW_MONTH_PER_HOUR_REQUEST
        || !PseudoDriver::isRequest(request, Message::createMonthPerHourMessage(address, month, false)))
        return false;
    int year = 0;
    int daysCount = 0;
    deduceMonthPerDayYearDaysCount(month, false, now().date(), year, daysCount);
    // Each hour's total over the month's days so far; the last message is
    // the month so far per day, the average the data face shows.
    QList<int> hourTotals(PseudoDriver::HOURS_PER_DAY, 0);
    // Sums each hour over the month's counted days; with daysCount 0 all totals stay 0.
    for (int day = 1; day <= daysCount; ++day) {
        const QList<int> hours = dayHours(address, QDate(year, month, day));
        for (int hour = 0; hour < PseudoDriver::HOURS_PER_DAY; ++hour)
            hourTotals[hour] += hours.at(hour);
    }
    int sum = 0;
    for (int hour = 1; hour <= PseudoDriver::HOURS_PER_DAY; ++hour) {
        const int value = hourTotals.at(hour - 1);
        sum += value;
        deliver(Message(PravikDriver::PravikEnums::DimensionValue, request.systemType(), address, 0,
                        NEW_MONTH_PER_HOUR, { month, hour, value }, 1));
    }
    // The closing hour-25 value is the month's total per counted day, rounded: 930 over 10 days
    // gives 93. With no days it is 0 rather than a division by zero.
    const int average = daysCount > 0 ? qRound(double(sum) / daysCount) : 0;
    deliver(Message(PravikDriver::PravikEnums::DimensionValue, request.systemType(), address, 0, NEW_MONTH_PER_HOUR,
                    { month, NEW_INTERFACE_HOURS, average }, 1));
    return true;
}

// Sends one frame per entry of fillersPerFrame: the qualifiers, the frame number counted from 1,
// then that many random fillers. The qualifiers are the dimension parameters. fillerCounts(19, 2,
// 3, 1) gives frame 1 two fillers, frames 2..18 three each and frame 19 one.
void EnergyAnswers::deliverOldFrames(const Message& request, int dimension, const QList<int>& qualifiers,
                                     const QList<int>& fillersPerFrame)
{
    for (int frame = 1; frame <= fillersPerFrame.size(); ++frame) {
        QList<int> values = qualifiers;
        values << frame;
        for (int filler = 0; filler < fillersPerFrame.at(frame - 1); ++filler)
            values << m_random.draw(FILLER_BOUND);
        deliver(Message(PravikDriver::PravikEnums::DimensionValue, request.systemType(), request.address(), 0, dimension,
                        values, int(qualifiers.size())));
    }
}

} // namespace Corvane::Sentrel
