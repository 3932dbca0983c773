// SPDX-License-Identifier: MIT
#pragma once
// The clocks the benchmarks measure with.

#include <chrono>
#include <cstdint>
#include <ctime>

#include "services/performance_timer.h"

namespace vx::test {

/// A counter whose sleeps advance it at once, so a wait costs only its pumps and a
/// frame's own work can be timed. Each reading moves it on by 50 microseconds,
/// which ends a wait's final spin quickly.
class InstantCounter final : public CounterSource {
public:
    int64_t now = 1;
    bool Frequency(int64_t& f) override
    {
        f = 1'000'000'000;
        return true;
    }
    bool Read(int64_t& t) override
    {
        t = now;
        now += 50'000;
        return true;
    }
    void Sleep(std::chrono::nanoseconds d) override { now += d.count(); }
};

/// Processor time the process has used, in seconds.
inline double ProcessSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

}  // namespace vx::test
