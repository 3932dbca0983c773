// SPDX-License-Identifier: MIT
#pragma once
// Frame pacing on the shared stopwatch.

#include <array>
#include <utility>
#include <cstddef>

#include "services/performance_timer.h"

namespace vx {

/// How long before a frame's end a sleep must end: the wake-ups' own lateness,
/// learnt from the recent ones. A sleep that ends on its timer is late by a few
/// tens of microseconds on an idle machine and by more on a busy one; the margin
/// is a high percentile of the last kSamples of those, plus a little, kept within
/// [kLeast, kMost].
class WakeMargin {
public:
    explicit WakeMargin(double first = kFirst) : first_(first), margin_(first) {}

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
    void Reset() { *this = WakeMargin(first_); }

private:
    std::array<double, kSamples> late_{};
    size_t count_ = 0;  // wake-ups noted, at most kSamples
    size_t next_ = 0;
    double first_;
    double margin_;
};

/// The margins of long and of short sleeps, learnt apart: a processor left idle
/// for long wakes later than one idle for a moment (by about 200 microseconds
/// after a 25 ms sleep, 50 after a 0.5 ms one, on a virtual machine). A long
/// frame's wait so sleeps twice, long to the long sleeps' margin before the
/// frame's end, then short to the short sleeps' one, and spins only for that.
struct WakeMargins {
    /// Sleeps at least this long (microseconds) are long ones.
    static constexpr double kLongSleep = 1000.0;
    /// A short sleep's first margin: below a long one's, or a long frame's wait,
    /// left with less than kFirst after its long sleep, would never sleep short
    /// and learn the short sleeps' lateness.
    static constexpr double kShortFirst = 60.0;

    WakeMargin longSleeps;
    WakeMargin shortSleeps{kShortFirst};

    /// The sleep to take with `remaining` microseconds left of a frame, and the
    /// margin whose sleeps it is among: a long sleep where one fits before the
    /// long sleeps' margin, else a short one (at most 0: no sleep at all).
    std::pair<double, WakeMargin*> Sleep(double remaining);
    void Reset();
};

/// The margins every frame wait of the program learns and uses.
WakeMargins& SharedWakeMargins();

/// Returns when tmr shows at least n microseconds since its last StartTimer,
/// pumping window events all the while. Blocks in the event loop until an event
/// arrives (handled at once) or until the frame's end less the wake margins, then
/// spins on the stopwatch, pumping, for the rest.
void WaitMicroseconds(PerformanceTimer& tmr, double n);

/// The wait's loop without its first pump and reading: while tmr's last reading
/// shows less than n microseconds since its start and keepWaiting holds, sleeps
/// until an event or the margin, or spins, pumps, and reads tmr again. A game that
/// stops while it waits clears keepWaiting in a handler, and the wait ends at that pump.
void WaitWhile(PerformanceTimer& tmr, double n, const bool& keepWaiting);

}  // namespace vx
