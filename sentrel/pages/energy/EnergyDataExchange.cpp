/*
 * Turns a data view's chosen span of one meter (a day, a month or a run of twelve months) into
 * gateway requests through the controller's driver. Each expected answer is recorded as a bit in
 * the meter's conversation, together with the asking container and its config. Incoming answers
 * are first written to the meter's cache under the date they are for. They then mark their bit and
 * redraw the asking view only if the conversation asked for exactly that date. Every drawing reads
 * the cache: getEnergyDataCache picks the daily, monthly or annual entry and builds labelled
 * series with valuePairs. Progress messages feed the asking view's bar, and a time-out drops the
 * pending bits and redraws every view of the meter.
 */
#include "pages/energy/EnergyDataExchange.h"

#include "pages/energy/EnergyDeviceInfo.h"
#include "pages/energy/EnergyDevicesController.h"
#include "pages/energy/EnergyUnits.h"

#include "devices/EnergyDevice.h"
#include "devices/EnergyDeviceCache.h"
#include "energy/EnergyDataContainer.h"
#include "energy/EnergyDataViewControl.h"
#include "log/Logger.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"
#include "pravikdriver/UserMessages/LoadManagementMessage.h"
#include "utilities/DateUtilities.h"

#include <QLocale>

namespace Corvane::Sentrel::Controllers {

using Devices::EnergyDevice;
using Devices::EnergyDeviceCache;
using Gadgets::EnergyDataContainer;
using Gadgets::EnergyDataViewControl;
using Gadgets::Models::EnergyDataViewConfig;
using Models::EnergyDataConversation;
using Models::EnergyDeviceInfo;
using PravikDriver::UserMessages::LoadManagementMessage;
using Utilities::DateUtilities;
using namespace PravikDriver::PravikCodes;
using namespace Gadgets::GadgetsCommon;

namespace {

// The system value that every clearPendingResponseMessages call here passes along with the address
// and the dimension.
const int ENERGY_SYSTEM = PravikDriver::PravikEnums::EnergyManagement;

// Moves a date to day 1 so that month loops step and compare by whole months; 2024-03-17 becomes
// 2024-03-01.
QDate firstOfMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), 1);
}

// An invalid date never matches, so callers treat it as some month other than the one given.
bool isSameMonth(const QDate& date, int year, int month)
{
    return date.isValid() && date.year() == year && date.month() == month;
}

} // namespace

// Stores the controller pointer and never deletes it; every method reaches drivers, records and
// views through it, so the controller must outlive this object.
EnergyDataExchange::EnergyDataExchange(EnergyDevicesController* controller)
    : m_controller(controller)
{
}

// Labels and series

// The labels are written in the language's digits, so they are made anew
// for every drawing: the language may have changed since the last one.
QStringList EnergyDataExchange::hours()
{
    QStringList labels;
    // Labels run from 1 to HOURS_PER_DAY, so slot i carries label i+1.
    for (int hour = 1; hour <= EnergyDevicesController::HOURS_PER_DAY; ++hour)
        labels.append(QLocale().toString(hour));
    return labels;
}

QStringList EnergyDataExchange::daysInMonth(const QDate& date)
{
    QStringList labels;
    // One label per calendar day of the date's month, for example 29 for February 2024; an invalid
    // date has daysInMonth 0 and gives no labels.
    for (int day = 1; day <= date.daysInMonth(); ++day)
        labels.append(QLocale().toString(day));
    return labels;
}

QStringList EnergyDataExchange::monthsInYear(const QDate& start, const QDate& end, bool withYear)
{
    QStringList labels;
    if (!start.isValid() || !end.isValid())
        return labels;
    // Starting from the first of start's month keeps end's month in the loop even when start's day
    // is later than end's day: 2023-11-20 to 2024-01-05 gives three labels.
    for (QDate month = firstOfMonth(start); month <= end; month = month.addMonths(1))
        labels.append(QLocale().toString(month, withYear ? QStringLiteral("M' / 'yyyy") : QStringLiteral("M")));
    return labels;
}

EnergyDataExchange::Series EnergyDataExchange::valuePairs(const QStringList& labels, const QList<int>& values,
                                                          int dataType, const EnergyDevice* device, int passed)
{
    Series series;
    // Values pair with labels by index; a label with no matching value is drawn as 0, and extra
    // values are ignored. With passed 3 and 24 labels, slots 0 to 2 carry values and slots 3 to 23
    // are empty.
    for (int i = 0; i < labels.size(); ++i) {
        // A slot still to come has no value, not a value of 0.
        if (passed >= 0 && i >= passed) {
            series.append({ labels.at(i), {} });
            continue;
        }
        // Raw meter integers are converted for the view's data type and this device before they
        // are shown.
        const double value = i < values.size() ? EnergyDevicesController::convertedEnergyValue(values.at(i), dataType, device) : 0.0;
        series.append({ labels.at(i), { value } });
    }
    return series;
}

int EnergyDataExchange::passedHours(const QDate& day, const QDateTime& current)
{
    // At 14:35 on the same day, hour() is 14, so 15 slots (labels 1 to 15) carry values; on any
    // other day, earlier or later, all HOURS_PER_DAY slots do.
    return day == current.date() ? current.time().hour() + 1 : EnergyDevicesController::HOURS_PER_DAY;
}

int EnergyDataExchange::passedDays(const QDate& month, const QDate& today)
{
    // On 10 March, March gives 10; any other month gives its full length. An invalid today never
    // matches, so the whole month is counted.
    return isSameMonth(today, month.year(), month.month()) ? today.day() : month.daysInMonth();
}

// Types 4 and 5 cover both MonthTotalResponse and AnnualResponse, because handleAnswer routes one
// month total either to the annual entry or to the month. Unknown types give 0, which matches no
// pending bit in handleProgress.
int EnergyDataExchange::loadMessageTypeToResponseType(int type)
{
    switch (type) {
    case 3:
        return EnergyDataConversation::CurrentDayTotalResponse;
    case 4:
    case 5:
        return EnergyDataConversation::MonthTotalResponse | EnergyDataConversation::AnnualResponse;
    case 6:
        return EnergyDataConversation::MonthPerDayResponse;
    case 7:
        return EnergyDataConversation::MonthPerHourResponse;
    case 8:
        return EnergyDataConversation::DayPerHourResponse;
    default:
        return 0;
    }
}

// Requests

void EnergyDataExchange::startRequest(EnergyDataContainer* container)
{
    // Besides a busy conversation or an unknown status, a missing record or device also drops the
    // request; in every such case the controls and the view are left untouched.
    EnergyDeviceInfo* record = m_controller->infoForDialog(container);
    if (!record || !record->device() || record->conversation().shouldReceiveResponses()
        || !record->device()->isStatusKnown())
        return;
    EnergyDevice* device = record->device();
    const QDateTime current = m_controller->energyDeviceCurrentDate(device);
    // All of this meter's views are disabled before anything is sent; handleTimeOut is one place
    // that enables them again.
    m_controller->enableEnergyDataViewControls(device->id(), false);
    EnergyDataViewControl* view = container->energyDataViewControl();
    // Until a drawing replaces it with a cached entry's time, the view shows the request time by
    // the meter's clock.
    view->setLastUpdated(current);

    EnergyDataConversation& conversation = record->conversation();
    // The sender and the config are saved so that answers can be checked against what was asked
    // (takeDayAnswer, takeMonthAnswer) and drawn only while the sender still shows that config
    // (redrawAskingView).
    conversation.setRequestSender(container);
    const EnergyDataViewConfig config = view->config();
    conversation.setParams(config);
    switch (config.timespanView()) {
    case DailyView:
        requestDay(record, config.dailyViewDate(), current);
        break;
    case MonthlyView:
        requestMonth(record, config.monthlyViewDate(), current);
        break;
    case AnnualView:
        requestYear(record, config.annualViewDate(), current);
        break;
    }
}

// The bits and the time-out are set before the first request goes out: a
// simulated gateway answers inside the request call.
void EnergyDataExchange::requestDay(EnergyDeviceInfo* record, const QDate& day, const QDateTime& current)
{
    // Both bits are expected even for a past day: handleDayPerHour reads that day's total from the
    // hourly answer and marks CurrentDayTotalResponse itself.
    EnergyDataConversation& conversation = record->conversation();
    conversation.addResponseToReceive(EnergyDataConversation::CurrentDayTotalResponse
                                      | EnergyDataConversation::DayPerHourResponse);
    conversation.markDataAsSentReceived(true);
    const EnergyDevice* device = record->device();
    PravikDriver::OpenDriver* driver = m_controller->getDriver(device->serverId());
    // With no driver the bits stay set and nothing is sent, so the conversation stays busy until
    // something clears the bits, as handleTimeOut does.
    if (!driver)
        return;
    const QString address = m_controller->addressText(device);
    const bool oldInterface = !device->isNewInterfaceInUse();
    // Only today's total needs its own request; a past day's total arrives as the last value of
    // its per-hour answer.
    if (day == current.date())
        driver->requestCurrentDayTotal(address);
    driver->clearPendingResponseMessages(ENERGY_SYSTEM, address, oldInterface ? OLD_DAY_PER_HOUR : NEW_DAY_PER_HOUR);
    // Only the month and the day are sent, not the year, which is why handleDayPerHour has to
    // guess the year back from them.
    driver->requestDayPerHour(address, day.month(), day.day(), oldInterface);
}

void EnergyDataExchange::requestMonth(EnergyDeviceInfo* record, const QDate& month, const QDateTime& current)
{
    EnergyDataConversation& conversation = record->conversation();
    // Only months in the last year by the meter's clock get per-day and per-hour detail; for older
    // months the previous-year per-day request is sent and no per-hour bit is expected.
    const bool inLastYear = DateUtilities::isDateInLastYear(month, current.date());
    conversation.addResponseToReceive(EnergyDataConversation::MonthTotalResponse
                                      | EnergyDataConversation::MonthPerDayResponse
                                      | (inLastYear ? EnergyDataConversation::MonthPerHourResponse : 0));
    conversation.markDataAsSentReceived(true);
    const EnergyDevice* device = record->device();
    PravikDriver::OpenDriver* driver = m_controller->getDriver(device->serverId());
    if (!driver)
        return;
    const QString address = m_controller->addressText(device);
    const bool oldInterface = !device->isNewInterfaceInUse();
    // A past month is addressed by a two-digit year, so 2023 is sent as 23; handleAnswer guesses
    // the century back for type 5.
    if (isSameMonth(current.date(), month.year(), month.month()))
        driver->requestCurrentMonthTotal(address);
    else
        driver->requestMonthTotal(address, month.year() % 100, month.month());
    if (inLastYear) {
        driver->clearPendingResponseMessages(ENERGY_SYSTEM, address, oldInterface ? OLD_MONTH_PER_DAY : NEW_MONTH_PER_DAY);
        driver->requestMonthPerDay(address, month.month(), oldInterface);
        driver->clearPendingResponseMessages(ENERGY_SYSTEM, address,
                                             oldInterface ? OLD_MONTH_PER_HOUR : NEW_MONTH_PER_HOUR);
        driver->requestMonthPerHour(address, month.month(), oldInterface);
    } else {
        // Older months always use NEW_MONTH_PER_DAY_PREV, whatever the interface;
        // handleMonthPerDay files that dimension one year before its guessed year.
        driver->clearPendingResponseMessages(ENERGY_SYSTEM, address, NEW_MONTH_PER_DAY_PREV);
        driver->requestMonthPerDayPrev(address, month.month());
    }
}

void EnergyDataExchange::requestYear(EnergyDeviceInfo* record, int annualViewDate, const QDateTime& current)
{
    // On 2024-05-10, LastTwelveMonths gives 2023-06-01 to 2024-05-01, and the other annual choice
    // gives 2022-06-01 to 2023-05-01; both spans hold twelve months.
    const QDate currentMonth = firstOfMonth(current.date());
    const bool lastTwelve = annualViewDate == LastTwelveMonths;
    const QDate first = currentMonth.addMonths(lastTwelve ? -11 : -23);
    const QDate last = currentMonth.addMonths(lastTwelve ? 0 : -12);
    EnergyDataConversation& conversation = record->conversation();
    conversation.addResponseToReceive(EnergyDataConversation::AnnualResponse);
    // The range is stored before any request goes out, so updateAnnualEnergyDataIfNeeded can
    // accept answers inside it and pass the others on as plain month totals.
    conversation.markAnnualEnergyDataRequested(first, last);
    conversation.markDataAsSentReceived(true);
    const EnergyDevice* device = record->device();
    PravikDriver::OpenDriver* driver = m_controller->getDriver(device->serverId());
    if (!driver)
        return;
    const QString address = m_controller->addressText(device);
    // Each month of the range is asked by two-digit year; for LastTwelveMonths the current month
    // is also asked with the current-month request.
    for (QDate month = first; month <= last; month = month.addMonths(1))
        driver->requestMonthTotal(address, month.year() % 100, month.month());
    if (lastTwelve)
        driver->requestCurrentMonthTotal(address);
}

// Drawing from the cache

void EnergyDataExchange::redrawShownData(EnergyDataContainer* container)
{
    // Views that are waiting or empty are left alone; only a view in DataShown is redrawn.
    if (container->energyDataViewControl()->energyDataStatus() == EnergyDataViewControl::DataShown)
        getEnergyDataCache(container);
}

void EnergyDataExchange::getEnergyDataCache(EnergyDataContainer* container)
{
    // This path only reads the cache and sends nothing; a cache miss clears the view rather than
    // leaving older figures on it.
    const EnergyDeviceInfo* record = m_controller->infoForDialog(container);
    if (!record || !record->device())
        return;
    const EnergyDevice* device = record->device();
    EnergyDataViewControl* view = container->energyDataViewControl();
    // The instant figure changes only when the device has a value; otherwise the previous text
    // stays.
    if (device->hasValue())
        view->setInstantConsumption(EnergyUnits::instantText(device, view->dataType()));
    const EnergyDataViewConfig config = view->config();
    switch (config.timespanView()) {
    case DailyView:
        drawDay(view, device, config.dailyViewDate());
        break;
    case MonthlyView:
        drawMonth(view, device, config.monthlyViewDate());
        break;
    case AnnualView: {
        // Annual entries are keyed by the annual view choice, the same key
        // updateAnnualEnergyDataIfNeeded stores them under.
        const EnergyDeviceCache::AnnualEntry* entry =
            device->cache() ? device->cache()->findAnnual(config.annualViewDate()) : nullptr;
        if (entry)
            setAnnualEnergyData(container, device, entry->firstMonth, entry->lastMonth, entry->monthTotals,
                                entry->sum(), entry->lastUpdated);
        else
            clearView(view);
        break;
    }
    }
}

void EnergyDataExchange::drawDay(EnergyDataViewControl* view, const EnergyDevice* device, const QDate& day)
{
    // Hours still to come today are drawn empty through passedHours; an unset total is shown as an
    // empty string, not as 0.
    const EnergyDeviceCache::DailyEntry* entry = device->cache() ? device->cache()->findDaily(day) : nullptr;
    if (!entry) {
        clearView(view);
        return;
    }
    const int dataType = view->dataType();
    const int passed = passedHours(day, m_controller->energyDeviceCurrentDate(device));
    view->setConsumptionDisplayData(valuePairs(hours(), entry->hours, dataType, device, passed));
    view->setTotalConsumption(
        entry->totalSet ? EnergyUnits::twoDecimals(EnergyDevicesController::convertedEnergyValue(entry->total, dataType, device))
                        : QString());
    view->setLastUpdated(entry->lastUpdated);
}

void EnergyDataExchange::drawMonth(EnergyDataViewControl* view, const EnergyDevice* device, const QDate& month)
{
    const EnergyDeviceCache* cache = device->cache();
    // A month needs a MonthlyEntry to be drawn at all; the per-day or per-hour detail is optional
    // and is chosen by the view's monthly mode.
    const EnergyDeviceCache::MonthlyEntry* entry = cache ? cache->findMonthly(month.year(), month.month()) : nullptr;
    if (!entry) {
        clearView(view);
        return;
    }
    const bool perDay = view->monthlyViewMode() == MonthlyViewDays;
    const EnergyDeviceCache::PeriodEntry* period = cache->findMonthlyPeriod(
        month.year(), month.month(), perDay ? EnergyDeviceCache::PerDay : EnergyDeviceCache::PerHour);
    const int dataType = view->dataType();
    Series series;
    QString average;
    QDateTime lastUpdated = entry->totalLastUpdated;
    // Per-day values stop at today's date in the current month; per-hour values are drawn with no
    // slot left empty.
    if (period && period->valuesSet && perDay)
        series = valuePairs(daysInMonth(month), period->values, dataType, device,
                            passedDays(month, m_controller->energyDeviceCurrentDate(device).date()));
    else if (period && period->valuesSet)
        series = valuePairs(hours(), period->values, dataType, device);
    if (period && period->averageSet)
        average = EnergyUnits::twoDecimals(EnergyDevicesController::convertedEnergyValue(period->average, dataType, device));
    // Once the period holds values or an average, its time replaces the total's time, so the shown
    // time follows the detail answer.
    if (period && (period->valuesSet || period->averageSet))
        lastUpdated = period->lastUpdated;
    view->setConsumptionDisplayData(series);
    view->setAverageConsumption(average);
    view->setLastUpdated(lastUpdated);
    view->setTotalConsumption(
        entry->totalSet ? EnergyUnits::twoDecimals(EnergyDevicesController::convertedEnergyValue(entry->total, dataType, device))
                        : QString());
}

void EnergyDataExchange::setAnnualEnergyData(EnergyDataContainer* container, const EnergyDevice* device,
                                             const QDate& firstMonth, const QDate& lastMonth,
                                             const QMap<QDate, int>& monthTotals, qint64 total,
                                             const QDateTime& lastUpdated)
{
    EnergyDataViewControl* view = container->energyDataViewControl();
    QList<int> values;
    // The range needs first strictly before last; with equal or invalid months the series are
    // empty, but the total is still shown.
    const bool range = firstMonth.isValid() && lastMonth.isValid() && firstMonth < lastMonth;
    if (range)
        for (QDate month = firstMonth; month <= lastMonth; month = month.addMonths(1))
            values.append(monthTotals.value(month, 0));
    const QStringList tableLabels = range ? monthsInYear(firstMonth, lastMonth, true) : QStringList();
    const QStringList chartLabels = range ? monthsInYear(firstMonth, lastMonth, false) : QStringList();
    const int dataType = view->dataType();
    // Table and chart get the same values under different labels: month and year in the table,
    // month only in the chart.
    view->setConsumptionDisplayData(valuePairs(tableLabels, values, dataType, device), TableDisplay);
    view->setConsumptionDisplayData(valuePairs(chartLabels, values, dataType, device), ChartDisplay);
    view->setTotalConsumption(EnergyUnits::twoDecimals(EnergyDevicesController::convertedEnergyValue(double(total), dataType, device)));
    view->setLastUpdated(lastUpdated);
}

void EnergyDataExchange::clearView(EnergyDataViewControl* view)
{
    // Empty strings and an invalid time leave nothing shown; every cache miss ends here.
    view->setConsumptionDisplayData(Series());
    view->setTotalConsumption(QString());
    view->setAverageConsumption(QString());
    view->setLastUpdated(QDateTime());
}

// Answers

void EnergyDataExchange::handleAnswer(EnergyDevice* device, const LoadManagementMessage& message)
{
    EnergyDeviceInfo* record = m_controller->infoForDevice(device);
    // Answers for a meter with no record or no cache are dropped before anything is stored.
    if (!record || !device->cache())
        return;
    const QDateTime current = m_controller->energyDeviceCurrentDate(device);
    const QList<int> values = message.values();
    switch (message.type()) {
    case 3:
        if (!values.isEmpty())
            handleDayTotal(record, values.first(), current);
        break;
    case 4:
    case 5: {
        // A month total must carry exactly one value; any other count is ignored.
        if (values.size() != 1)
            break;
        int year = current.date().year();
        int month = current.date().month();
        // Type 4 stands for the current month by the meter's clock; type 5 carries its own
        // two-digit year and month.
        if (message.type() == 5) {
            year = DateUtilities::guessYearFromTwoDigits(message.year(), current.date());
            month = message.month();
        }
        // Rejects a month outside 1 to 12 before it can reach the cache.
        if (!QDate(year, month, 1).isValid())
            break;
        // A month inside a running annual request goes only to the annual entry; any other month
        // becomes that month's total.
        if (!updateAnnualEnergyDataIfNeeded(record, year, month, values.first(), current))
            updateMonthTotalEnergyData(record, year, month, values.first(), current);
        break;
    }
    case 6:
        handleMonthPerDay(record, message, current);
        break;
    case 7:
        handleMonthPerHour(record, message, current);
        break;
    case 8:
        handleDayPerHour(record, message, current);
        break;
    default:
        break;
    }
}

bool EnergyDataExchange::takeDayAnswer(EnergyDeviceInfo* record, const QDate& day, int response)
{
    EnergyDataConversation& conversation = record->conversation();
    const EnergyDataViewConfig& asked = conversation.params();
    // An answer for a different day, or one that arrives while the view is not in daily mode,
    // fills the cache without moving the conversation on.
    if (!conversation.shouldReceiveResponse(response) || asked.timespanView() != DailyView
        || asked.dailyViewDate() != day)
        return false;
    conversation.markResponseReceived(response);
    return true;
}

bool EnergyDataExchange::takeMonthAnswer(EnergyDeviceInfo* record, int year, int month, int response)
{
    EnergyDataConversation& conversation = record->conversation();
    const EnergyDataViewConfig& asked = conversation.params();
    if (!conversation.shouldReceiveResponse(response) || asked.timespanView() != MonthlyView
        || !isSameMonth(asked.monthlyViewDate(), year, month))
        return false;
    conversation.markResponseReceived(response);
    return true;
}

void EnergyDataExchange::redrawAskingView(EnergyDeviceInfo* record)
{
    const EnergyDataConversation& conversation = record->conversation();
    EnergyDataContainer* sender = conversation.requestSender();
    // Comparing the sender's current config with the saved params skips the drawing when the view
    // was switched after the request.
    if (sender && sender->energyDataViewControl()->config() == conversation.params())
        getEnergyDataCache(sender);
}

void EnergyDataExchange::handleDayTotal(EnergyDeviceInfo* record, int value, const QDateTime& current)
{
    const QDate today = current.date();
    // Filed under today by the meter's clock, because this answer brings no date of its own.
    record->device()->cache()->setDailyTotal(today, value, current);
    if (takeDayAnswer(record, today, EnergyDataConversation::CurrentDayTotalResponse))
        redrawAskingView(record);
}

void EnergyDataExchange::handleDayPerHour(EnergyDeviceInfo* record, const LoadManagementMessage& message,
                                          const QDateTime& current)
{
    // The answer carries only a month and a day; the year is guessed against the meter's date.
    const QDate day(DateUtilities::guessYearFromMonthDay(message.month(), message.day(), current.date()),
                    message.month(), message.day());
    QList<int> hourly = message.values();
    if (!day.isValid() || hourly.isEmpty())
        return;
    // The last value is the day's total and the rest are hourly values, so 25 values give 24 hours
    // plus a total.
    const int dayTotal = hourly.takeLast();
    const bool today = day == current.date();
    EnergyDeviceCache* cache = record->device()->cache();
    cache->setDailyHours(day, hourly, current);
    // Today's total comes with its own answer; a past day's with its hours.
    if (!today)
        cache->setDailyTotal(day, dayTotal, current);
    bool taken = takeDayAnswer(record, day, EnergyDataConversation::DayPerHourResponse);
    if (!today)
        taken = takeDayAnswer(record, day, EnergyDataConversation::CurrentDayTotalResponse) || taken;
    if (taken)
        redrawAskingView(record);
}

void EnergyDataExchange::handleMonthPerDay(EnergyDeviceInfo* record, const LoadManagementMessage& message,
                                           const QDateTime& current)
{
    // The year is guessed from the month alone; if it is 0 or below after the previous-year step,
    // the answer is dropped.
    int year = DateUtilities::guessYearFromMonth(message.month(), current.date());
    // The previous year's days of a month are kept under their own year.
    if (message.dimension() == NEW_MONTH_PER_DAY_PREV)
        --year;
    if (year <= 0)
        return;
    // Stored even when no view asked for it, so a later switch to this month can draw it from the
    // cache.
    record->device()->cache()->setMonthlyValues(year, message.month(), EnergyDeviceCache::PerDay, message.values(),
                                                current);
    if (takeMonthAnswer(record, year, message.month(), EnergyDataConversation::MonthPerDayResponse))
        redrawAskingView(record);
}

void EnergyDataExchange::handleMonthPerHour(EnergyDeviceInfo* record, const LoadManagementMessage& message,
                                            const QDateTime& current)
{
    const int year = DateUtilities::guessYearFromMonth(message.month(), current.date());
    if (year <= 0)
        return;
    EnergyDeviceCache* cache = record->device()->cache();
    QList<int> values = message.values();
    // The new interface ends its hours with the month's per-day average.
    if (message.dimension() == NEW_MONTH_PER_HOUR && !values.isEmpty()) {
        // The same average fills both the per-hour and the per-day slots, so either monthly mode
        // can show it.
        const int average = values.takeLast();
        cache->setMonthlyAverage(year, message.month(), EnergyDeviceCache::PerHour, average, current);
        cache->setMonthlyAverage(year, message.month(), EnergyDeviceCache::PerDay, average, current);
    }
    // For the new interface the stored hours no longer include the trailing average.
    cache->setMonthlyValues(year, message.month(), EnergyDeviceCache::PerHour, values, current);
    if (takeMonthAnswer(record, year, message.month(), EnergyDataConversation::MonthPerHourResponse))
        redrawAskingView(record);
}

// A month of the annual range counts once, however often it comes; months
// outside the range are not the year's.
bool EnergyDataExchange::updateAnnualEnergyDataIfNeeded(EnergyDeviceInfo* record, int year, int month, int value,
                                                        const QDateTime& current)
{
    EnergyDataConversation& conversation = record->conversation();
    const QDate monthStart(year, month, 1);
    const QDate first = conversation.annualStartDate();
    const QDate last = conversation.annualEndDate();
    // Outside a running annual request, or outside its range, false lets handleAnswer store the
    // value as a month total instead.
    if (!conversation.shouldReceiveAnnualEnergyData() || monthStart < first || monthStart > last)
        return false;
    EnergyDeviceCache::AnnualEntry& entry = record->device()->cache()->annual(conversation.params().annualViewDate());
    // The first answer of a run sets the entry's range, so the cached entry describes this
    // request's span.
    if (conversation.annualResponsesReceived() == 0)
        entry.setRange(first, last);
    // Read before storeMonth, because afterwards the month would always be found.
    const bool newMonth = !entry.monthTotals.contains(monthStart);
    entry.storeMonth(monthStart, value);
    entry.lastUpdated = current;
    if (newMonth)
        conversation.markAnnualResponseReceived();
    // The bar runs from 0 to MONTHS_PER_YEAR; after five distinct months it shows 5 of 12.
    setReceivedDataProgress(record, 0, EnergyDevicesController::MONTHS_PER_YEAR, conversation.annualResponsesReceived(), 0);
    // The year is drawn only once the last month has arrived, and only while the sender still
    // shows the asked config; earlier answers just fill the entry.
    if (conversation.annualResponsesLeft() == 0) {
        EnergyDataContainer* sender = conversation.requestSender();
        if (sender && sender->energyDataViewControl()->config() == conversation.params())
            setAnnualEnergyData(sender, record->device(), entry.firstMonth, entry.lastMonth, entry.monthTotals,
                                entry.sum(), entry.lastUpdated);
    }
    return true;
}

void EnergyDataExchange::updateMonthTotalEnergyData(EnergyDeviceInfo* record, int year, int month, int value,
                                                    const QDateTime& current)
{
    const EnergyDevice* device = record->device();
    EnergyDeviceCache* cache = device->cache();
    cache->setMonthlyTotal(year, month, value, current);
    const QDate monthStart(year, month, 1);
    const bool inLastYear = DateUtilities::isDateInLastYear(monthStart, current.date());
    // A new-interface meter sends the average of a recent month with its
    // hours; for others it is the total over the days so far.
    if (!device->isNewInterfaceInUse() || !inLastYear) {
        // A total of 310 on the 10th of the current month gives 31 per day; the same total for a
        // past 31-day month gives 10.
        const int days = isSameMonth(current.date(), year, month) ? current.date().day() : monthStart.daysInMonth();
        const double average = days > 0 ? double(value) / days : 0.0;
        cache->setMonthlyAverage(year, month, EnergyDeviceCache::PerDay, average, current);
        if (!device->isNewInterfaceInUse() && inLastYear)
            cache->setMonthlyAverage(year, month, EnergyDeviceCache::PerHour, average, current);
    }
    if (takeMonthAnswer(record, year, month, EnergyDataConversation::MonthTotalResponse))
        redrawAskingView(record);
}

// Progress and time-out

void EnergyDataExchange::handleProgress(const PravikDriver::OpenDriver* driver, int dimension, const QString& address,
                                        double minimum, double maximum, double value, int decimals)
{
    const int type = LoadManagementMessage::dimensionTypeToMessageType(dimension);
    // Only progress for answer types 6 to 8 is shown; other dimensions are ignored.
    if (type < 6 || type > 8)
        return;
    // Several meters may share one address; each one whose conversation still expects this
    // answer's bit gets the progress.
    for (int index : m_controller->getDeviceIndicesByAddress(address, driver, false)) {
        EnergyDevice* device = m_controller->energyDeviceAt(index);
        EnergyDeviceInfo* record = m_controller->infoForDevice(device);
        if (!record || (record->conversation().responsesToReceive() & loadMessageTypeToResponseType(type)) == 0)
            continue;
        const bool newInterface = device->isNewInterfaceInUse();
        if (type == 8) {
            setReceivedDataProgress(record, minimum, maximum, value, decimals);
        } else if (type == 7) {
            // One bar runs over the days' answer and then the hours'.
            const int days = LoadManagementMessage::messagesCount(newInterface ? NEW_MONTH_PER_DAY : OLD_MONTH_PER_DAY);
            // The per-hour answer follows the per-day one, so its range is moved up by the day
            // frame count: with 4 day frames and a range of 0 to 3, value 1 is shown as 5 of 7.
            setReceivedDataProgress(record, minimum, maximum + days, value + days, decimals);
        } else if (DateUtilities::isDateInLastYear(record->conversation().params().monthlyViewDate(),
                                                   m_controller->energyDeviceCurrentDate(device).date())) {
            // For a recent month the per-day range is widened by the hour frames still to come, so
            // the bar is not full until the per-hour answer arrives.
            const int hourFrames =
                LoadManagementMessage::messagesCount(newInterface ? NEW_MONTH_PER_HOUR : OLD_MONTH_PER_HOUR);
            setReceivedDataProgress(record, minimum, maximum + hourFrames, value, decimals);
        } else {
            // Older months get no per-hour answer, so the per-day range is used as it is.
            setReceivedDataProgress(record, minimum, maximum, value, decimals);
        }
    }
}

void EnergyDataExchange::setReceivedDataProgress(EnergyDeviceInfo* record, double minimum, double maximum,
                                                 double value, int decimals)
{
    // Progress goes only to the view that asked; with no sender nothing is shown.
    EnergyDataContainer* sender = record->conversation().requestSender();
    if (!sender)
        return;
    EnergyDataViewControl* view = sender->energyDataViewControl();
    view->setProgressRange(minimum, maximum);
    view->setProgress(value);
    view->setProgressDecimalsCount(decimals);
}

void EnergyDataExchange::handleTimeOut(EnergyDeviceInfo* record)
{
    if (!record || !record->device())
        return;
    EnergyDataConversation& conversation = record->conversation();
    // Dropping the pending bits lets startRequest accept the next request for this meter.
    if (conversation.shouldReceiveResponses())
        conversation.clearResponsesToReceive();
    const EnergyDevice* device = record->device();
    Log::Logger(Log::Logger::Warning) << "Energy meter \"" << device->name()
                                      << "\": its gateway did not answer the data request in time";
    // Every view of the meter is enabled only if its status is known, has its progress rolled
    // back, and is redrawn from whatever the cache holds.
    for (EnergyDataContainer* container : m_controller->energyControls(device->id())) {
        container->energyDataViewControl()->enableControls(device->isStatusKnown());
        container->energyDataViewControl()->rollbackProgress();
        getEnergyDataCache(container);
    }
}

} // namespace Corvane::Sentrel::Controllers
