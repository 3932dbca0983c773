// SPDX-License-Identifier: MIT
#pragma once
// A counter that moves only when told to, or when a wait sleeps on it.

#include <QAbstractEventDispatcher>

#include "services/performance_timer.h"

namespace vx::test {

class FakeCounter final : public CounterSource {
public:
    int64_t now = 1'000'000;        // ticks
    int64_t frequency = 1'000'000;  // ticks per second (1 tick = 1 microsecond)
    int64_t perRead = 0;            // ticks each reading adds after it is taken
    bool hasCounter = true;
    int64_t slept = 0;              // total nanoseconds slept
    int sleeps = 0;

    bool Frequency(int64_t& ticksPerSecond) override
    {
        ticksPerSecond = frequency;
        return hasCounter;
    }
    bool Read(int64_t& ticks) override
    {
        if (!hasCounter)
            return false;
        ticks = now;
        now += perRead;
        return true;
    }
    void Sleep(std::chrono::nanoseconds duration) override
    {
        ++sleeps;
        slept += duration.count();
        now += duration.count() * frequency / 1'000'000'000;
    }
    // As the real one, a sleep ends at once when an event is already waiting: the
    // event is handled and the counter does not move.
    void SleepUntilEvent(std::chrono::nanoseconds duration) override
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher && dispatcher->processEvents(QEventLoop::AllEvents))
            return;
        Sleep(duration);
    }
    void AdvanceMicroseconds(int64_t us) { now += us * frequency / 1'000'000; }
};

}  // namespace vx::test
