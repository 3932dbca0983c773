// SPDX-License-Identifier: MIT
#include "services/performance_timer.h"

#include <atomic>
#include <ctime>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "platform/pump.h"

namespace vx {

// Sets the calling thread's timer slack to 1 ns on Linux. The counter behind DefaultCounter is a
// function-local static, so this runs once, on whichever thread first calls DefaultCounter.
SteadyCounter::SteadyCounter()
{
#ifdef __linux__
    // Sleeps in the frame wait must end within microseconds of their deadline.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

bool SteadyCounter::Frequency(int64_t& ticksPerSecond)
{
    // Read returns nanoseconds, so the frequency is exactly one billion ticks per second.
    ticksPerSecond = 1'000'000'000;
    return true;
}

bool SteadyCounter::Read(int64_t& ticks)
{
    ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
    return true;
}

void SteadyCounter::Sleep(std::chrono::nanoseconds duration)
{
    if (duration.count() <= 0)
        return;
    // duration is positive here, so the remainder lies in [0, 999999999], the range nanosleep
    // accepts for tv_nsec. A signal ends the sleep early, and the rest is not slept again.
    timespec request{static_cast<time_t>(duration.count() / 1'000'000'000),
                     static_cast<long>(duration.count() % 1'000'000'000)};
    nanosleep(&request, nullptr);
}

void SteadyCounter::SleepUntilEvent(std::chrono::nanoseconds duration)
{
    // When WaitForEvents returns false, the whole duration is slept with nanosleep instead.
    if (!WaitForEvents(duration))
        Sleep(duration);
}

CounterSource& DefaultCounter()
{
    static SteadyCounter counter;
    return counter;
}

// Floor division, then rounding. Example: a = -7, b = 2 gives q = -3, r = -1, corrected to q = -4,
// r = 1; that is an exact half with q even, so the result is -4. For a = 7 the result is 4; for a
// = 5 it is 2.
int64_t DivideRoundHalfEven(int64_t a, int64_t b)
{
    int64_t q = a / b;
    int64_t r = a % b;
    if (r < 0) {  // floor division, remainder in [0, b)
        q -= 1;
        r += b;
    }
    if (2 * r > b || (2 * r == b && (q % 2 != 0)))
        q += 1;
    return q;
}

namespace {
// Serials start at 1, so 0 never names a stopwatch; FrameSchedule uses 0 to mean it has seen none
// yet.
std::atomic<uint64_t> stopwatchesMade{0};
}  // namespace

PerformanceTimer::PerformanceTimer(CounterSource& source) : source_(source), serial_(++stopwatchesMade)
{
    // Calibration takes 1000 back-to-back read pairs and keeps their mean gap as readCost, which
    // TimeElapsed subtracts. The pairs use startTicks and stopTicks as scratch space.
    if (source_.Frequency(ticksPerSecond)) {
        int64_t sum = 0;
        for (int i = 0; i < 1000; ++i) {
            source_.Read(startTicks);
            source_.Read(stopTicks);
            sum += stopTicks - startTicks;
        }
        readCost = DivideRoundHalfEven(sum, 1000);
    } else {
        ticksPerSecond = 10000;
    }
    // Zero means "not started": Credit returns 0 while startTicks is 0, and TimeElapsed stays
    // empty while stopTicks is 0.
    startTicks = 0;
    stopTicks = 0;
}

bool PerformanceTimer::Supported() const
{
    int64_t reading = 0;
    return source_.Read(reading);
}

void PerformanceTimer::StartTimer()
{
    int64_t reading = 0;
    if (source_.Read(reading))
        startTicks = reading;
    // Clearing the stop reading keeps TimeElapsed empty until the next StopTimer, so a stale
    // interval is never reported.
    stopTicks = 0;
}

void PerformanceTimer::StopTimer()
{
    int64_t reading = 0;
    if (source_.Read(reading))
        stopTicks = reading;
}

std::optional<double> PerformanceTimer::TimeElapsed(int32_t ReturnAccuracy) const
{
    if (stopTicks == 0 || ticksPerSecond == 0)
        return std::nullopt;
    const int64_t ticks = stopTicks - startTicks - readCost;
    // Example: stopTicks - startTicks = 2000000, readCost 50, 1e9 ticks per second and
    // ReturnAccuracy 1000000 give 1999.95 microseconds.
    return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond) * ReturnAccuracy;
}

}  // namespace vx
