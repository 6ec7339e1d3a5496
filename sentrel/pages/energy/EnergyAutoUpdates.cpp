/*
 * Decides and drives the automatic updates of energy meters for EnergyDevicesController, which
 * holds the devices, their EnergyDeviceInfo records and the drivers. startAll and startForDevice
 * send each meter down one of two paths. The first is a gateway start or stop request, used for
 * the new interface and for any forced request. The second is a record flag that the shared poll
 * timer reads, used for the old interface. Each meter's interface is learnt from replies:
 * handleState marks a probed meter as new, while a Nack or newInterfaceTimedOut switches it to
 * polling. hasAutoUpdateStarted both holds back repeated requests and decides whether the timer
 * runs.
 */
#include "pages/energy/EnergyAutoUpdates.h"

#include "pages/energy/EnergyDeviceInfo.h"
#include "pages/energy/EnergyDevicesController.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

#include "devices/EnergyDevice.h"
#include "pravikdriver/Message.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/PravikCodes.h"
#include "pravikdriver/PravikEnums.h"

#include <algorithm>

namespace Corvane::Sentrel::Controllers {

using Devices::EnergyDevice;
using Models::EnergyDeviceInfo;

namespace {

// Passed with each start or stop request; the project's closing uses 0 rather than the usual 1.
const int NORMAL_PRIORITY = 1;
const int CLOSING_PRIORITY = 0;

} // namespace

EnergyAutoUpdates::EnergyAutoUpdates(EnergyDevicesController* controller)
    : m_controller(controller)
    , m_timer(Time::Clock::program()->createTimer())
{
    m_timer->setInterval(EnergyDevicesController::AUTO_UPDATE_TIMER_MILLISECONDS);
    Time::ClockTimer* timer = m_timer.get();
    // The timer is the connection's context, so the connection ends with the timer, which m_timer
    // owns and destroys along with this object.
    QObject::connect(timer, &Time::ClockTimer::timeout, timer, [this] { pollOldInterfaceMeters(); });
}

EnergyAutoUpdates::~EnergyAutoUpdates() = default;

bool EnergyAutoUpdates::isWanted(const EnergyDevice* device) const
{
    if (m_configurationClosed)
        return false;
    // A null device is wanted only while the page is active and the project open.
    return m_pageActive || (device && m_controller->hasFavoriteFor(device->id()));
}

void EnergyAutoUpdates::pageLeft()
{
    m_pageActive = false;
    // With start false and followPage true, isWanted alone decides. m_pageActive is already false
    // at this point, so only meters with a favourite keep their updates.
    startAll(false, true, false, NORMAL_PRIORITY);
}

void EnergyAutoUpdates::configurationClosed()
{
    // The page closes with its project: the next project's meters start
    // only when their page is opened.
    m_pageActive = false;
    m_configurationClosed = true;
    // Without followPage every meter is stopped. Because force is false, a new-interface meter
    // gets a stop request only while its record still stands as started.
    startAll(false, false, false, CLOSING_PRIORITY);
}

void EnergyAutoUpdates::startAll(bool start, bool followPage, bool force, int priority)
{
    const qsizetype count = m_controller->devices().size();
    for (int index = 0; index < count; ++index) {
        EnergyDevice* device = m_controller->energyDeviceAt(index);
        startForDevice(device, followPage ? (start || isWanted(device)) : start, force, priority);
    }
}

void EnergyAutoUpdates::startForDevice(EnergyDevice* device, bool start, bool force, int priority)
{
    if (!device)
        return;
    // force sends even a meter not yet known to speak the new interface down the request path, so
    // the gateway is asked and its reply reveals the interface.
    if (device->isNewInterfaceInUse() || force)
        startForNewInterface(device, start, force, priority);
    else
        startForOldInterface(device, start);
}

void EnergyAutoUpdates::startForNewInterface(EnergyDevice* device, bool start, bool force, int priority)
{
    EnergyDeviceInfo* record = m_controller->infoForDevice(device);
    // The record flag keeps a repeated start or stop from being sent twice; force bypasses it. A
    // meter without a record is skipped.
    if (!record || (record->hasAutoUpdateStarted() == start && !force))
        return;
    record->setHasAutoUpdateStarted(start);
    if (PravikDriver::OpenDriver* driver = m_controller->getDriver(device->serverId()))
        driver->requestEnergyStartAutoUpdate(m_controller->addressText(device), int(device->energyType()),
                                             start ? EnergyDevicesController::AUTO_UPDATE_TIME_START
                                                   : EnergyDevicesController::AUTO_UPDATE_TIME_STOP,
                                             priority);
}

void EnergyAutoUpdates::startForOldInterface(EnergyDevice* device, bool start)
{
    if (EnergyDeviceInfo* record = m_controller->infoForDevice(device))
        record->setHasAutoUpdateStarted(start);
    // The changed flag may start or stop the shared poll timer.
    manageTimerActiveness();
}

void EnergyAutoUpdates::statusRequested(EnergyDevice* device)
{
    EnergyDeviceInfo* record = m_controller->infoForDevice(device);
    if (!record)
        return;
    // Forced: a status request always asks the gateway again, even when the
    // meter's automatic updates already stand as wanted.
    const bool force = true;
    // A meter's first status request only probes the gateway with a forced request. Later ones ask
    // again and, for an old-interface meter, fetch a value at once, since its next poll may be up
    // to a full timer interval away.
    if (!record->requestedNewInterfaceExistence()) {
        record->setRequestedNewInterfaceExistence(true);
        startForDevice(device, isWanted(device), force, NORMAL_PRIORITY);
        return;
    }
    record->setHasAutoUpdateStarted(false);
    startForDevice(device, isWanted(device), force, NORMAL_PRIORITY);
    if (!device->isNewInterfaceInUse())
        requestInstantValue(device);
}

void EnergyAutoUpdates::newInterfaceTimedOut(EnergyDeviceInfo* record)
{
    if (!record || !record->requestedNewInterfaceExistence() || !record->device())
        return;
    EnergyDevice* device = record->device();
    // Once the meter has answered, the time-out is stale and ignored.
    if (device->isNewInterfaceInUse() || device->isStatusKnown())
        return;
    requestInstantValue(device);
    switchToOldInterface(device);
}

void EnergyAutoUpdates::messageReceived(const PravikDriver::OpenDriver* driver, const PravikDriver::Message& first,
                                        const PravikDriver::Message& second)
{
    // Only a Nack paired with an energy-management auto-update message counts as a refused start
    // request.
    if (second.systemType() != PravikDriver::PravikEnums::EnergyManagement
        || second.dimension() != PravikDriver::PravikCodes::AUTO_UPDATE
        || first.messageType() != PravikDriver::PravikEnums::Nack)
        return;
    for (int index : m_controller->getDeviceIndicesByAddress(second.address(), driver, false)) {
        EnergyDevice* device = m_controller->energyDeviceAt(index);
        if (device && !device->isNewInterfaceInUse())
            switchToOldInterface(device);
    }
}

void EnergyAutoUpdates::requestInstantValue(const EnergyDevice* device)
{
    if (PravikDriver::OpenDriver* driver = device ? m_controller->getDriver(device->serverId()) : nullptr)
        driver->requestEnergyInstantData(m_controller->addressText(device), int(device->energyType()));
}

void EnergyAutoUpdates::manageTimerActiveness()
{
    const QList<EnergyDeviceInfo*> records = m_controller->deviceInfos();
    // Only meters polled the old way count. A started new-interface meter sends its values itself
    // and needs no timer.
    const bool needed = std::any_of(records.cbegin(), records.cend(), [](const EnergyDeviceInfo* record) {
        return record->device() && !record->device()->isNewInterfaceInUse() && record->hasAutoUpdateStarted();
    });
    if (needed && !m_timer->isActive())
        m_timer->start();
    else if (!needed && m_timer->isActive())
        m_timer->stop();
}

void EnergyAutoUpdates::pollOldInterfaceMeters()
{
    for (const EnergyDeviceInfo* record : m_controller->deviceInfos()) {
        const EnergyDevice* device = record->device();
        // Meters whose status is not yet known are not polled.
        if (device && device->isStatusKnown() && !device->isNewInterfaceInUse() && record->hasAutoUpdateStarted())
            requestInstantValue(device);
    }
}

void EnergyAutoUpdates::switchToOldInterface(EnergyDevice* device)
{
    // Cleared first, so that manageTimerActiveness counts this meter among the polled ones.
    device->setIsNewInterfaceInUse(false);
    startForOldInterface(device, isWanted(device));
}

void EnergyAutoUpdates::handleState(EnergyDevice* device, int period)
{
    EnergyDeviceInfo* record = m_controller->infoForDevice(device);
    if (!record)
        return;
    // An answer to the start request: the meter speaks the new interface.
    if (!device->isNewInterfaceInUse() && record->requestedNewInterfaceExistence()) {
        device->setIsNewInterfaceInUse(true);
        manageTimerActiveness();
    }
    const bool needed = isWanted(device);
    // A start that arrives once the meter is no longer wanted is only recorded, so that a later
    // stop is not held back by the flag. A stop that arrives while the meter is still wanted
    // clears the flag, so the non-forced start that follows is actually sent.
    if (period == EnergyDevicesController::AUTO_UPDATE_TIME_START && !needed) {
        record->setHasAutoUpdateStarted(true);
    } else if (period == EnergyDevicesController::AUTO_UPDATE_TIME_STOP && needed) {
        // Stopped while still wanted: started again at once.
        record->setHasAutoUpdateStarted(false);
        startForDevice(device, true, false, NORMAL_PRIORITY);
    }
    // Any reply marks the status known, which lets pollOldInterfaceMeters poll the meter and makes
    // newInterfaceTimedOut ignore it.
    device->setStatusKnown(true);
    m_controller->updateUIforDevice(device);
}

} // namespace Corvane::Sentrel::Controllers
