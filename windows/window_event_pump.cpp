// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_event_pump.h"

#include "foundation/tick_counter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace kestrova {
namespace {

using Clock = std::chrono::steady_clock;

// The event loop's timers count whole milliseconds and wake up to one late, so they wait
// out the whole milliseconds that remain; the fraction left is slept here, without events,
// so that the wake-up comes as the counter turns.
void WaitForEventsUntil(Clock::time_point deadline)
{
    const auto whole = std::chrono::floor<std::chrono::milliseconds>(deadline - Clock::now());
    if (whole.count() > 0) {
        // The timer is the event that ends the wait when nothing else comes.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(whole);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (wake.isActive()) return;  // an event came first; the loop asks again
    }
    std::this_thread::sleep_until(deadline);
}

}  // namespace

void ProcessWindowEvents(const StepDue& due)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (due.msUntilDue == 0) return;
    WaitForEventsUntil(RealTickStart(due.now + due.msUntilDue));
}

}  // namespace kestrova
