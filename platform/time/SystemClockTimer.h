/*
 * A ClockTimer over a QTimer held as a member, so the QTimer stops and goes away together with
 * this timer.
 */
#pragma once

#include "ClockTimer.h"

#include <QTimer>

namespace Corvane::Time {

// A ClockTimer on a QTimer.
class SystemClockTimer : public ClockTimer
{
    Q_OBJECT

public:
    explicit SystemClockTimer(QObject* parent = nullptr);

protected:
    void begin() override;
    void end() override;
    bool running() const override;
    int remaining() const override;

private:
    QTimer m_timer;
};

} // namespace Corvane::Time
