/*
 * Keeps what the energy page tracks for one meter and turns the timing of its requests into
 * signals. The carousel and favourite containers are held through guarded pointers, so `dialogs()`
 * and `isValid()` only see containers that still exist. The conversation's time-out and
 * all-received signals are re-emitted as this record's own signals, so a receiver can find the
 * record through `sender()`. A single-shot timer, owned by the record, times the question whether
 * the meter speaks the new interface: `setRequestedNewInterfaceExistence` starts and stops it, and
 * expiry emits `newInterfaceExistenceResponseTimedOut`.
 */
#include "pages/energy/EnergyDeviceInfo.h"

#include "energy/EnergyDataContainer.h"
#include "energy/EnergyDataViewControl.h"
#include "pravikdriver/Driver.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

namespace Corvane::Sentrel::Models {

namespace {
// Added to the driver's response time-out, so the new-interface question waits longer than a
// single driver answer.
const int NEW_INTERFACE_EXTRA_WAIT = 1000;
}

int EnergyDeviceInfo::newInterfaceResponseTimeout()
{
    return PravikDriver::Driver::waitForResponseTimeout();
}

int EnergyDeviceInfo::newInterfaceResponseTimeoutExtended()
{
    return newInterfaceResponseTimeout() + NEW_INTERFACE_EXTRA_WAIT;
}

EnergyDeviceInfo::EnergyDeviceInfo(Devices::EnergyDevice* device, Gadgets::EnergyDataContainer* carouselDialog,
                                   Gadgets::EnergyDataContainer* favoriteDialog, bool hasAutoUpdateStarted,
                                   QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_carouselDialog(carouselDialog)
    , m_favoriteDialog(favoriteDialog)
    , m_hasAutoUpdateStarted(hasAutoUpdateStarted)
    , m_newInterfaceTimer(Time::Clock::program()->createTimer(this))
{
    // Single-shot: each request gets one time-out, and the interval is set only here, so a later
    // change in the driver time-out does not reach existing records.
    m_newInterfaceTimer->setSingleShot(true);
    m_newInterfaceTimer->setInterval(newInterfaceResponseTimeoutExtended());
    // Signal-to-signal connections: the record re-emits these, and the controller finds the record
    // through `sender()`.
    connect(m_newInterfaceTimer, &Time::ClockTimer::timeout, this, &EnergyDeviceInfo::newInterfaceExistenceResponseTimedOut);
    connect(&m_conversation, &EnergyDataConversation::dataResponseTimedOut, this,
            &EnergyDeviceInfo::dataResponseTimedOut);
    connect(&m_conversation, &EnergyDataConversation::allResponsesReceived, this,
            &EnergyDeviceInfo::allResponsesReceived);
}

EnergyDeviceInfo::~EnergyDeviceInfo() = default;

void EnergyDeviceInfo::setCarouselDialog(Gadgets::EnergyDataContainer* dialog)
{
    m_carouselDialog = dialog;
}

void EnergyDeviceInfo::setFavoriteDialog(Gadgets::EnergyDataContainer* dialog)
{
    if (m_favoriteDialog != dialog)
        m_favoriteDialog = dialog;
}

QList<Gadgets::EnergyDataContainer*> EnergyDeviceInfo::dialogs() const
{
    QList<Gadgets::EnergyDataContainer*> list;
    if (m_carouselDialog)
        list.append(m_carouselDialog);
    if (m_favoriteDialog)
        list.append(m_favoriteDialog);
    return list;
}

void EnergyDeviceInfo::setRequestedNewInterfaceExistence(bool requested)
{
    if (m_requestedNewInterfaceExistence == requested)
        return;
    m_requestedNewInterfaceExistence = requested;
    if (requested)
        m_newInterfaceTimer->start();
    else
        m_newInterfaceTimer->stop();
}

bool EnergyDeviceInfo::shouldUpdateUI() const
{
    // False while no answers are expected, with no carousel container, or when the conversation
    // was started for another view setup. For example, answers asked for a daily view are not
    // drawn once the carousel view is switched to a monthly one.
    return m_conversation.shouldReceiveResponses() && m_carouselDialog
        && m_conversation.params() == m_carouselDialog->energyDataViewControl()->config();
}

} // namespace Corvane::Sentrel::Models
