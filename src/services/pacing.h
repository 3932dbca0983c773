// SPDX-License-Identifier: MIT
#pragma once
// Frame pacing on the shared stopwatch.

#include "services/performance_timer.h"

namespace vx {

/// Below this much remaining time the wait spins on the stopwatch instead of
/// sleeping (the program asks for a timer slack of 1 ns, so a sleep overshoots by
/// tens of microseconds at most). At the fastest frames, 625 microseconds, a longer
/// spin would take more of the processor than a frame's own work.
inline constexpr double kWaitSpinMicroseconds = 80.0;
/// No sleep is longer than this, so pending events wait at most about 2 ms.
inline constexpr double kWaitLongestSleepMicroseconds = 2000.0;

/// Returns when tmr shows at least n microseconds since its last StartTimer,
/// pumping window events all the while. Sleeps in short slices through the
/// timer's counter source so the processor stays mostly idle, and spins only
/// for the last moments; every pending event is handled within 2 ms.
void WaitMicroseconds(PerformanceTimer& tmr, double n);

/// The wait's loop without its first pump and reading: while tmr's last reading
/// shows less than n microseconds since its start and keepWaiting holds, sleeps a
/// slice or spins, pumps, and reads tmr again. A game that stops while it waits
/// clears keepWaiting in a handler, and the wait ends at that pump.
void WaitWhile(PerformanceTimer& tmr, double n, const bool& keepWaiting);

}  // namespace vx
