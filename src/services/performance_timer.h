// SPDX-License-Identifier: MIT
#pragma once
// The program's high-resolution stopwatch.

#include <chrono>
#include <cstdint>
#include <optional>

namespace vx {

/// Where the stopwatch reads its time and where waits sleep. Production reads
/// std::chrono::steady_clock in nanoseconds; tests use a fake whose sleep
/// advances its counter.
class CounterSource {
public:
    virtual ~CounterSource() = default;
    virtual bool Frequency(int64_t& ticksPerSecond) = 0;
    virtual bool Read(int64_t& ticks) = 0;
    virtual void Sleep(std::chrono::nanoseconds duration) = 0;
    /// Sleeps for duration, or less when a window event arrives first (the frame
    /// wait's sleep). A source that knows of no events simply sleeps.
    virtual void SleepUntilEvent(std::chrono::nanoseconds duration) { Sleep(duration); }
};

/// steady_clock in nanoseconds; Sleep uses nanosleep with the thread's timer slack at 1 ns,
/// SleepUntilEvent blocks in the event loop where there is one.
class SteadyCounter final : public CounterSource {
public:
    SteadyCounter();
    bool Frequency(int64_t& ticksPerSecond) override;
    bool Read(int64_t& ticks) override;
    void Sleep(std::chrono::nanoseconds duration) override;
    void SleepUntilEvent(std::chrono::nanoseconds duration) override;
};

/// The process-wide steady counter.
CounterSource& DefaultCounter();

class PerformanceTimer {
public:
    /// Queries the counter frequency and calibrates the cost of one reading.
    explicit PerformanceTimer(CounterSource& source = DefaultCounter());

    /// True when a reading of the counter succeeds; changes no field.
    bool Supported() const;
    void StartTimer();
    void StopTimer();
    /// Empty until a stop reading exists; else the interval from the last start
    /// to the last stop, less the read cost, in units of 1 / ReturnAccuracy seconds.
    std::optional<double> TimeElapsed(int32_t ReturnAccuracy) const;

    CounterSource& source() const { return source_; }
    /// A number no other stopwatch made in this process has: what the frames'
    /// schedule keeps is its own stopwatch's, and is not taken for a new one's.
    uint64_t serial() const { return serial_; }

    int64_t ticksPerSecond = 0;
    int64_t startTicks = 0;
    int64_t stopTicks = 0;
    int64_t readCost = 0;

private:
    CounterSource& source_;
    uint64_t serial_;
};

/// A value of TimeElapsed as callers compare it: empty counts as 0.
inline double ElapsedOrZero(const std::optional<double>& elapsed)
{
    return elapsed.value_or(0.0);
}

/// a / b to the nearest integer, halves to even (b > 0).
int64_t DivideRoundHalfEven(int64_t a, int64_t b);

}  // namespace vx
