/*
 * Tracks one data request as a bitmask of expected Response values, plus a countdown of twelve
 * monthly answers for an annual view. Each received answer clears its bits and emits
 * allResponsesReceived once the mask is empty. It then restarts or stops the single-shot time-out
 * through manageDataReceived, so dataResponseTimedOut fires only after DATA_RESPONSE_TIMEOUT with
 * no answer while some are still expected.
 */
#include "pages/energy/EnergyDataConversation.h"

#include "energy/EnergyDataContainer.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

namespace Corvane::Sentrel::Models {

EnergyDataConversation::EnergyDataConversation(QObject* parent)
    : QObject(parent)
    , m_responseTimer(Time::Clock::program()->createTimer(this))
{
    m_responseTimer->setSingleShot(true);
    m_responseTimer->setInterval(DATA_RESPONSE_TIMEOUT);
    connect(m_responseTimer, &Time::ClockTimer::timeout, this, &EnergyDataConversation::dataResponseTimedOut);
}

EnergyDataConversation::~EnergyDataConversation() = default;

bool EnergyDataConversation::shouldReceiveResponse(int responses) const
{
    // Example: with a mask of 2|16 = 18, asking for 16 gives true and asking for 16|32 gives
    // false.
    if (responses == 0)
        return m_responsesToReceive == 0;
    return (m_responsesToReceive & responses) == responses;
}

void EnergyDataConversation::markAnnualEnergyDataRequested(const QDate& start, const QDate& end)
{
    // The countdown is used only while the AnnualResponse bit is also expected, since
    // shouldReceiveAnnualEnergyData checks both.
    m_annualResponsesLeft = MONTHS_PER_YEAR;
    m_annualStartDate = start;
    m_annualEndDate = end;
}

bool EnergyDataConversation::shouldReceiveAnnualEnergyData() const
{
    return shouldReceiveResponse(AnnualResponse) && m_annualResponsesLeft >= 1;
}

void EnergyDataConversation::markDataAsSentReceived(bool sent)
{
    // Starting with an interval also restarts an already active timer from its full length.
    if (sent)
        m_responseTimer->start(DATA_RESPONSE_TIMEOUT);
    else if (m_responseTimer->isActive())
        m_responseTimer->stop();
}

void EnergyDataConversation::markResponseReceived(int responses)
{
    m_responsesToReceive &= ~responses;
    if (m_responsesToReceive == 0)
        Q_EMIT allResponsesReceived();
    manageDataReceived();
}

void EnergyDataConversation::markAnnualResponseReceived()
{
    if (!shouldReceiveAnnualEnergyData())
        return;
    --m_annualResponsesLeft;
    // The AnnualResponse bit clears only with the twelfth month. Earlier months restart the
    // time-out, so the limit applies to each gap between months.
    if (m_annualResponsesLeft == 0) {
        m_annualStartDate = QDate();
        m_annualEndDate = QDate();
        markResponseReceived(AnnualResponse);
    } else {
        markDataAsSentReceived(true);
    }
}

void EnergyDataConversation::clearResponsesToReceive()
{
    m_annualResponsesLeft = 0;
    m_annualStartDate = QDate();
    m_annualEndDate = QDate();
    m_responsesToReceive = 0;
    // With nothing left expected, this stops the time-out.
    manageDataReceived();
}

} // namespace Corvane::Sentrel::Models
