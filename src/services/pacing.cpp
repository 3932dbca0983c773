// SPDX-License-Identifier: MIT
#include "services/pacing.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/pump.h"

namespace vx {

void WakeMargin::Record(double lateMicroseconds)
{
    late_[next_] = lateMicroseconds;
    next_ = (next_ + 1) % kSamples;
    count_ = std::min(count_ + 1, kSamples);
    if (count_ < kEnough)
        return;
    std::array<double, kSamples> sorted = late_;
    const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto at = [&](double share) {
        const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(share * double(count_ - 1) + 0.5);
        std::nth_element(sorted.begin(), nth, end);
        return *nth;
    };
    const double high = at(kPercentile) + kHeadroom;
    usual_ = std::clamp(at(kBusyPercentile) + kHeadroom, kLeast, kMost);
    // More wake-ups than the percentile leaves out come later than the longest
    // spin: the machine is busy, and spinning for them would only take processor
    // time from what keeps it busy. The spin then covers the usual wake-up, and the
    // frames' schedule makes up the lateness of the others.
    margin_ = high <= kMost ? std::max(high, kLeast) : usual_;
}

double WakeMargins::Spin(const WakeMargin& margin, double frame)
{
    return margin.Microseconds() <= kSpinShare * frame ? margin.Microseconds() : margin.Usual();
}

std::pair<double, WakeMargin*> WakeMargins::Sleep(double remaining, double frame)
{
    const double sleepLong = remaining - Spin(longSleeps, frame);
    if (sleepLong >= kLongSleep)
        return {sleepLong, &longSleeps};
    const double sleepShort = remaining - Spin(shortSleeps, frame);
    const double shortest = shortSleeps.Learnt() ? shortSleeps.Usual() : 0.0;
    return {sleepShort > shortest ? sleepShort : 0.0, &shortSleeps};
}

void WakeMargins::Reset()
{
    longSleeps.Reset();
    shortSleeps.Reset();
}

WakeMargins& SharedWakeMargins()
{
    static WakeMargins margins;
    return margins;
}

double FrameSchedule::Credit(const PerformanceTimer& tmr, double n)
{
    // Without a start, or on a counter that cannot tell time, there is no frame.
    if (tmr.startTicks == 0 || tmr.ticksPerSecond <= 0)
        return 0;
    const double ticksPerMicrosecond = static_cast<double>(tmr.ticksPerSecond) / 1e6;
    if (tmr.serial() != stopwatch_) {
        Reset();
        stopwatch_ = tmr.serial();
    } else if (tmr.startTicks != start_) {
        // A new frame: how far behind the schedule it starts.
        const int64_t due = start_ - behind_ + std::llround(length_ * ticksPerMicrosecond);
        const int64_t behind = tmr.startTicks - due;
        // A frame that never waited has no length to be due by.
        const bool keptUp = length_ > 0 && behind >= 0 &&
                            static_cast<double>(behind) <= StallBound(n) * ticksPerMicrosecond;
        behind_ = keptUp ? behind : 0;
        length_ = 0;
        start_ = tmr.startTicks;
    }
    if (start_ != tmr.startTicks) {
        // The first frame on this stopwatch begins the schedule.
        start_ = tmr.startTicks;
        behind_ = 0;
        length_ = 0;
    }
    length_ = std::max(length_, n);
    return std::max(0.0, static_cast<double>(behind_) / ticksPerMicrosecond - kKeptLag);
}

FrameSchedule& SharedFrameSchedule()
{
    static FrameSchedule schedule;
    return schedule;
}

bool MadeUpWhole(const PerformanceTimer& tmr, double n)
{
    return n > 0 && SharedFrameSchedule().Credit(tmr, n) >= n;
}

double ScheduledElapsed(const PerformanceTimer& tmr, double n)
{
    return ElapsedOrZero(tmr.TimeElapsed(1000000)) + SharedFrameSchedule().Credit(tmr, n);
}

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
    WakeMargins& margins = SharedWakeMargins();
    for (;;) {
        const double elapsed = ScheduledElapsed(tmr, n);
        if (!(elapsed < n) || !keepWaiting)
            return;
        const auto [sleep, margin] = margins.Sleep(n - elapsed, n);
        if (sleep > 0) {
            tmr.source().SleepUntilEvent(std::chrono::nanoseconds(static_cast<int64_t>(sleep * 1000.0)));
            tmr.StopTimer();
            // Woken by an event, the sleep ended early and says nothing of lateness.
            const double late = ScheduledElapsed(tmr, n) - (elapsed + sleep);
            if (late >= 0)
                margin->Record(late);
        }
        PumpEvents();
        tmr.StopTimer();
    }
}

}  // namespace vx
