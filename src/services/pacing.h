// SPDX-License-Identifier: MIT
#pragma once
// Frame pacing on the shared stopwatch.

#include <array>
#include <cstddef>

#include "services/performance_timer.h"

namespace vx {

/// How long before a frame's end the wait stops sleeping and spins on the
/// stopwatch: the wake-ups' own lateness, learnt from the recent ones. A sleep
/// that ends on its timer is late by a few tens of microseconds on an idle
/// machine and by more on a busy one; the margin is a high percentile of the
/// last kSamples of those, plus a little, kept within [kLeast, kMost].
class WakeMargin {
public:
    static constexpr size_t kSamples = 64;
    /// Until this many wake-ups are known the margin is kFirst.
    static constexpr size_t kEnough = 8;
    static constexpr double kFirst = 200.0;  // microseconds
    static constexpr double kLeast = 20.0;
    /// At the fastest frames, 625 microseconds, a longer spin would make the wait a
    /// busy one; and a wake-up later than this comes from a machine too busy to
    /// give the thread its processor, which a longer spin does not mend.
    static constexpr double kMost = 200.0;
    static constexpr double kHeadroom = 10.0;
    static constexpr double kPercentile = 0.95;

    /// Notes how late a sleep that ran to its end woke, in microseconds.
    void Record(double lateMicroseconds);
    /// The spin before a frame's end, in microseconds.
    double Microseconds() const { return margin_; }
    /// Forgets every wake-up noted.
    void Reset() { *this = WakeMargin(); }

private:
    std::array<double, kSamples> late_{};
    size_t count_ = 0;  // wake-ups noted, at most kSamples
    size_t next_ = 0;
    double margin_ = kFirst;
};

/// The margin every frame wait of the program learns and uses.
WakeMargin& SharedWakeMargin();

/// Returns when tmr shows at least n microseconds since its last StartTimer,
/// pumping window events all the while. Blocks in the event loop until an event
/// arrives (handled at once) or until the frame's end less the wake margin, then
/// spins on the stopwatch, pumping, for the rest.
void WaitMicroseconds(PerformanceTimer& tmr, double n);

/// The wait's loop without its first pump and reading: while tmr's last reading
/// shows less than n microseconds since its start and keepWaiting holds, sleeps
/// until an event or the margin, or spins, pumps, and reads tmr again. A game that
/// stops while it waits clears keepWaiting in a handler, and the wait ends at that pump.
void WaitWhile(PerformanceTimer& tmr, double n, const bool& keepWaiting);

}  // namespace vx
