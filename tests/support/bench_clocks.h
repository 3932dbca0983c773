// SPDX-License-Identifier: MIT
#pragma once
// The clocks the benchmarks measure with.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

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

/// The real clock, but a wait never sleeps: the busy wait to compare with.
class SpinningCounter final : public CounterSource {
public:
    bool Frequency(int64_t& f) override { return DefaultCounter().Frequency(f); }
    bool Read(int64_t& t) override { return DefaultCounter().Read(t); }
    void Sleep(std::chrono::nanoseconds) override {}
};

/// Processor time the process has used, in seconds.
inline double ProcessSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

/// A stretch of a game's loop: its frames, wall time and processor share.
struct LoopRun {
    int frames = 0;
    double seconds = 0;
    double processorShare = 0;
    double framesPerSecond() const { return seconds > 0 ? frames / seconds : 0; }
};

/// Times run, which plays `frames` frames.
inline LoopRun TimeLoop(int frames, const std::function<void()>& run)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessSeconds();
    run();
    LoopRun loop;
    loop.frames = frames;
    loop.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    loop.processorShare = loop.seconds > 0 ? (ProcessSeconds() - cpuStart) / loop.seconds : 0;
    return loop;
}

/// Times the game's real loop on the stopwatch in `timer`, then the same loop
/// with the stopwatch's waits turned into a busy wait, and prints one line
/// beginning "Pace:" with both against the designed rate (scripts/bench gathers
/// these lines from its run beside busy processes).
inline void ComparePace(const char* game, double designedPerSecond, std::unique_ptr<PerformanceTimer>& timer,
                        int frames, const std::function<void()>& run)
{
    const LoopRun paced = TimeLoop(frames, run);
    SpinningCounter spinning;
    std::unique_ptr<PerformanceTimer> pacedTimer = std::move(timer);
    timer = std::make_unique<PerformanceTimer>(spinning);
    const LoopRun busy = TimeLoop(frames, run);
    timer = std::move(pacedTimer);
    const auto share = [&](const LoopRun& loop) { return 100.0 * loop.framesPerSecond() / designedPerSecond; };
    std::printf("Pace: %s, %d frames: %.2f frames/s, %.1f %% of the designed %.2f; on a busy wait %.2f frames/s "
                "(%.1f %%); processor %.1f %% against the busy wait's %.1f %%\n",
                game, frames, paced.framesPerSecond(), share(paced), designedPerSecond, busy.framesPerSecond(),
                share(busy), 100.0 * paced.processorShare, 100.0 * busy.processorShare);
}

}  // namespace vx::test
