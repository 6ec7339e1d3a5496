#pragma once

#include <memory>

namespace Corvane::Devices {
class EnergyDevice;
}
namespace Corvane::PravikDriver {
class Message;
class OpenDriver;
} // namespace Corvane::PravikDriver
namespace Corvane::Time {
class ClockTimer;
}

namespace Corvane::Sentrel {

namespace Models {
class EnergyDeviceInfo;
}

namespace Controllers {

class EnergyDevicesController;

// The automatic instant-value updates of the energy page's meters. A meter
// is updated while someone looks at it: while the energy page is open, or
// while the meter has a favourite window, never once its project is closed.
// A meter of the new energy interface is asked to send its values itself
// (period 255 to start, 0 to stop); one of the old interface is polled by a
// 30 s timer, which runs exactly while such a meter is to be updated. Which
// interface a meter speaks is learnt from the gateway's answers to the start
// request. The meters, their records and their gateways are the
// controller's; it is asked for them.
class EnergyAutoUpdates
{
public:
    explicit EnergyAutoUpdates(EnergyDevicesController* controller);
    ~EnergyAutoUpdates();

    Time::ClockTimer* timer() const { return m_timer.get(); }
    bool isPageActive() const { return m_pageActive; }

    // Whether the meter is to be updated now.
    bool isWanted(const Devices::EnergyDevice* device) const;
    // The energy page opened, its meters' updates started: every meter is
    // wanted.
    void pageOpened() { m_pageActive = true; }
    // The energy page left: only the meters with a favourite keep their
    // updates.
    void pageLeft();
    // The next project's meters are loaded: they may be updated again.
    void configurationLoaded() { m_configurationClosed = false; }
    // The project closes (or the program quits): every update stops, and no
    // meter of it is updated any more.
    void configurationClosed();

    // Starts or stops every meter's updates; followPage keeps those that
    // are wanted.
    void startAll(bool start, bool followPage, bool force, int priority);
    // Starts or stops the meter's updates; force asks the gateway even when
    // the meter's updates already stand as wanted.
    void startForDevice(Devices::EnergyDevice* device, bool start, bool force, int priority);
    // A status request for the meter: its updates are asked for again.
    void statusRequested(Devices::EnergyDevice* device);
    // The question whether the record's meter speaks the new interface
    // stayed unanswered: it is asked for its value the old way.
    void newInterfaceTimedOut(Models::EnergyDeviceInfo* record);
    // A gateway's answer: a refused start request shows a meter of the old
    // interface at that address.
    void messageReceived(const PravikDriver::OpenDriver* driver, const PravikDriver::Message& first,
                         const PravikDriver::Message& second);
    void requestInstantValue(const Devices::EnergyDevice* device);
    // Asks every meter of the old interface that is updated for its value.
    void pollOldInterfaceMeters();
    // The gateway's answer to a start or stop request (period 255 or 0).
    void handleState(Devices::EnergyDevice* device, int period);
    // A meter found to speak only the old interface: polled from now on
    // while someone looks at it.
    void switchToOldInterface(Devices::EnergyDevice* device);
    void manageTimerActiveness();

private:
    void startForNewInterface(Devices::EnergyDevice* device, bool start, bool force, int priority);
    void startForOldInterface(Devices::EnergyDevice* device, bool start);

    EnergyDevicesController* m_controller;
    std::unique_ptr<Time::ClockTimer> m_timer;
    bool m_pageActive = false;
    // Set from the close of the project (or the quit) until the next
    // project's meters are loaded: no meter of it is wanted any more.
    bool m_configurationClosed = false;
};

} // namespace Controllers
} // namespace Corvane::Sentrel
