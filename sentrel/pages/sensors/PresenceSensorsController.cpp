/*
 * Tracks presence sensors and ends a detected presence once its hold time has passed without a new
 * detection. Messages set a sensor detected or ended and may carry a hold time in seconds, stored
 * through readHoldTime as the device's granularity. Each detected sensor gets an entry in
 * m_presence with 0 ms elapsed; the timer adds its interval to every entry on each tick and, when
 * an entry reaches the hold time, marks the sensor not detected, which removes it. The timer runs
 * only while m_presence has entries, and loadDevices clears them and stops it.
 */
#include "pages/sensors/PresenceSensorsController.h"

#include "time/Clock.h"
#include "time/ClockTimer.h"

#include "devices/Configuration.h"
#include "devices/PresenceSensorDevice.h"
#include "log/Logger.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/UserMessages/PresenceSensorMessage.h"
#include "theme/ThemeProvider.h"

namespace Corvane::Sentrel::Controllers {

using Devices::BaseDevice;
using Devices::PresenceSensorDevice;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;
using PravikDriver::UserMessages::PresenceSensorMessage;

// In milliseconds; the same value is added to each elapsed count per tick.
const int PresenceSensorsController::TICK_INTERVAL = 200;
// In seconds: 86400, compared with hold times that are also in seconds.
const int PresenceSensorsController::MAX_HOLD_TIME = 24 * 3600;

namespace {

const int PRESENCE_SENSOR = 21001;
// Any other state leaves presence as it was, though the hold time is still read.
const int PRESENCE_DETECTED = 1;
const int PRESENCE_ENDED = 2;

// 0 means the message gives no hold time; a negative one is no hold time
// either, and one above a day is kept at a day.
void readHoldTime(PresenceSensorDevice* sensor, int holdTime)
{
    if (holdTime == 0)
        return;
    const auto warn = [&](const char* problem) {
        Log::Logger(Log::Logger::Warning) << "presence sensor " << qint64(sensor->id()) << " (" << sensor->name()
                                          << "): hold time " << qint64(holdTime) << " s " << problem;
    };
    if (holdTime < 0) {
        warn("is negative, ignored");
        return;
    }
    // E.g. 100000 s is warned about and stored as 86400.
    if (holdTime > PresenceSensorsController::MAX_HOLD_TIME) {
        warn("is above 24 h, kept at 24 h");
        holdTime = PresenceSensorsController::MAX_HOLD_TIME;
    }
    // Kept in seconds; onTimerTick multiplies by 1000 to compare with elapsed milliseconds.
    sensor->setGranularity(holdTime);
}

} // namespace

PresenceSensorsController::PresenceSensorsController(NavigationWindow* window)
    : SensorsPageController(window, ThemeProvider::PRESENCE, ThemeProvider::PRESENCE_SYSTEM)
    , m_timer(Time::Clock::program()->createTimer(this))
{
    m_timer->setInterval(TICK_INTERVAL);
    connect(m_timer, &Time::ClockTimer::timeout, this, &PresenceSensorsController::onTimerTick);
}

PresenceSensorsController::~PresenceSensorsController() = default;

int PresenceSensorsController::controlledPageId() const
{
    return PRESENCE_PAGE_ID;
}

Devices::ConfigPage::PageType PresenceSensorsController::controlledPageType() const
{
    return Devices::ConfigPage::PresenceSensors;
}

PravikDriver::Address::DeviceType PresenceSensorsController::defaultDeviceType() const
{
    return PravikDriver::Address::PresenceSensor;
}

int PresenceSensorsController::loadDevices(const Devices::Configuration* configuration)
{
    // The counts belong to the devices of the project that is closed.
    m_presence.clear();
    m_timer->stop();
    return loadSensors(configuration, PRESENCE_SENSOR,
                       [](const Devices::SensorDeviceProperties& properties, int server) {
                           return new PresenceSensorDevice(properties, server);
                       });
}

void PresenceSensorsController::updateUIforDevice(BaseDevice* device)
{
    const auto* sensor = static_cast<const PresenceSensorDevice*>(device);
    // A sensor with no reported status yet shows Uninitialized; afterwards Normal while present,
    // Inactive when not.
    NavigationIcon::State state = NavigationIcon::Uninitialized;
    if (sensor->isStatusKnown())
        state = sensor->isPresenceDetected() ? NavigationIcon::Normal : NavigationIcon::Inactive;
    setIconState(device->id(), state);
}

void PresenceSensorsController::requestSensorStatus(BaseDevice* device)
{
    if (PravikDriver::OpenDriver* driver = getDriver(device->serverId()))
        driver->requestPresenceSensorStatus(getAddressText(device->address()));
}

void PresenceSensorsController::presenceMessageReceived(const PravikDriver::OpenDriver* driver,
                                                        const PresenceSensorMessage& message,
                                                        const PravikDriver::Message&, bool)
{
    if (!isKnownDriver(driver))
        return;
    readSensors<PresenceSensorDevice>(driver, message.where(), [&](PresenceSensorDevice* sensor) {
        const int state = message.presenceState();
        if (state == PRESENCE_DETECTED || state == PRESENCE_ENDED)
            setPresenceDetectedForDevice(sensor, state == PRESENCE_DETECTED, false);
        readHoldTime(sensor, message.granularity());
        return true;
    });
}

void PresenceSensorsController::setPresenceDetectedForDevice(PresenceSensorDevice* device, bool detected,
                                                             bool update)
{
    device->setPresenceDetected(detected);
    if (detected) {
        // Inserting 0 also restarts the count for a sensor already detected, so each new detection
        // extends its presence by a full hold time.
        m_presence.insert(device->id(), 0);
        // Not restarted when running, so sensors already counting keep their tick rhythm.
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_presence.remove(device->id());
    }
    if (update)
        updateUIforDevice(device);
}

void PresenceSensorsController::onTimerTick()
{
    // A snapshot of ids, as ending a presence removes entries during the loop; each id is looked
    // up again and skipped if gone.
    const QList<int> ids = m_presence.keys();
    for (int id : ids) {
        auto it = m_presence.find(id);
        if (it == m_presence.end())
            continue;
        *it += m_timer->interval();
        auto* device = static_cast<PresenceSensorDevice*>(getDeviceById(id));
        // A device no longer in the configuration is dropped from the counts.
        if (!device)
            m_presence.erase(it);
        else if (qint64(*it) >= qint64(device->granularity()) * 1000)
            setPresenceDetectedForDevice(device, false, true);
    }
    // With no presence left to time, the timer stops until the next detection.
    if (m_presence.isEmpty())
        m_timer->stop();
}

} // namespace Corvane::Sentrel::Controllers
