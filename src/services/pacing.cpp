// SPDX-License-Identifier: MIT
#include "services/pacing.h"

#include <algorithm>
#include <chrono>

#include "platform/pump.h"

namespace vx {


void WaitMicroseconds(PerformanceTimer& tmr, double n)
{
    PumpEvents();
    tmr.StopTimer();
    static constexpr bool kAlways = true;
    WaitWhile(tmr, n, kAlways);
}

void WaitWhile(PerformanceTimer& tmr, double n, const bool& keepWaiting)
{
    // A stopwatch that cannot read its counter never shows time passing; waiting
    // on it would never end, so the frame simply is not stretched.
    if (!tmr.Supported())
        return;
    for (;;) {
        const double elapsed = ElapsedOrZero(tmr.TimeElapsed(1000000));
        if (!(elapsed < n) || !keepWaiting)
            return;
        const double remaining = n - elapsed;
        if (remaining > kWaitSpinMicroseconds) {
            const double sleep = std::min(remaining - kWaitSpinMicroseconds, kWaitLongestSleepMicroseconds);
            tmr.source().Sleep(std::chrono::nanoseconds(static_cast<int64_t>(sleep * 1000.0)));
        }
        PumpEvents();
        tmr.StopTimer();
    }
}

}  // namespace vx
