// SPDX-License-Identifier: MIT
// Frame pacing: the frame wait against a plain busy wait, on the real clock.
//
// Each frame starts the stopwatch, does a little work, and waits until the frame
// has lasted its time. For each frame length both waits run in the same process
// one after the other; the table gives the period error (how much longer than its
// target a frame lasted, start to start), the processor time used, and the wake
// margins the paced wait had learnt by the end of its run (how long before a
// frame's end its long sleeps end, and its short ones, after which it spins).
//
//   bench_pacing [seconds per run, default 1.5; at least 200 frames]

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/pump.h"
#include "services/pacing.h"
#include "services/performance_timer.h"
#include "support/bench_clocks.h"
#include "support/bench_game.h"

using namespace vx;
using test::ProcessSeconds;

namespace {

using Clock = std::chrono::steady_clock;

// The wait as the games' own loops write it: pump, stop, compare, all the time.
void BusyWait(PerformanceTimer& tmr, double n)
{
    PumpEvents();
    tmr.StopTimer();
    while (ElapsedOrZero(tmr.TimeElapsed(1000000)) < n) {
        PumpEvents();
        tmr.StopTimer();
    }
}

// Some arithmetic standing in for a frame's moving and drawing.
volatile double sink = 0;
void FakeWork(double microseconds)
{
    const auto end = Clock::now() + std::chrono::nanoseconds(int64_t(microseconds * 1000));
    double x = 1.0;
    while (Clock::now() < end) {
        for (int i = 0; i < 50; ++i)
            x = x * 1.0000001 + 0.5;
    }
    sink = x;
}

struct Result {
    double meanError = 0;  // microseconds
    double p99Error = 0;
    double cpuShare = 0;  // processor time / wall time
    size_t frames = 0;
};

Result Run(PerformanceTimer& tmr, double n, double seconds, bool paced)
{
    const double work = std::min(100.0, n / 10);
    std::vector<Clock::time_point> starts;
    starts.reserve(size_t(seconds * 1e6 / n) + 16);
    const double cpu0 = ProcessSeconds();
    const auto wall0 = Clock::now();
    const auto stop = wall0 + std::chrono::nanoseconds(int64_t(seconds * 1e9));
    while (true) {
        const auto now = Clock::now();
        starts.push_back(now);
        if (now >= stop)
            break;
        tmr.StartTimer();
        FakeWork(work);
        if (paced)
            WaitMicroseconds(tmr, n);
        else
            BusyWait(tmr, n);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    Result result;
    result.cpuShare = (ProcessSeconds() - cpu0) / wall;
    std::vector<double> errors;
    for (size_t i = 1; i < starts.size(); ++i) {
        const double period = std::chrono::duration<double, std::micro>(starts[i] - starts[i - 1]).count();
        errors.push_back(std::abs(period - n));
    }
    result.frames = errors.size();
    if (errors.empty())
        return result;
    double sum = 0;
    for (double e : errors)
        sum += e;
    result.meanError = sum / double(errors.size());
    std::sort(errors.begin(), errors.end());
    result.p99Error = errors[std::min(errors.size() - 1, size_t(double(errors.size()) * 0.99))];
    return result;
}

struct Target {
    double frame;     // microseconds
    double cpuRatio;  // the wait may use at most this share of the busy wait's processor time
    double meanShare; // mean error at most this share of the frame
};

const char* verdict(bool ok)
{
    return ok ? "PASS" : "FAIL";
}

}  // namespace

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    const double seconds = argc > 1 ? std::max(0.2, std::atof(argv[1])) : 1.5;
    QApplication app(argc, argv);
    // A window with pending work of its own, as a game has while it waits.
    QWidget window;
    window.resize(320, 240);
    window.show();
    PerformanceTimer tmr;

    const Target targets[] = {{25000, 0.01, 0.005}, {7000, 0.03, 0.005}, {3125, 0.05, 0.005}, {625, 0.25, 0.02}};
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("load average: %s", loadavg.readLine().constData());
    std::printf("frame pacing, %.1f s per run, read cost %lld ns\n\n", seconds, (long long)tmr.readCost);
    std::printf("%9s %-5s %8s %10s %10s %8s %15s\n", "frame us", "wait", "frames", "mean err", "p99 err", "CPU",
                "margins l/s");
    int failures = 0;
    double busiestShare = 1.0;
    std::vector<QString> verdicts;
    for (const Target& target : targets) {
        // At least 200 frames, so that the 99th percentile is not just the worst frame.
        const double runSeconds = std::max(seconds, 200 * target.frame / 1e6);
        const Result paced = Run(tmr, target.frame, runSeconds, true);
        const WakeMargins margins = SharedWakeMargins();
        const Result busy = Run(tmr, target.frame, runSeconds, false);
        std::printf("%9.0f %-5s %8zu %8.1fus %8.1fus %7.1f%% %6.0f/%4.0fus\n", target.frame, "paced", paced.frames,
                    paced.meanError, paced.p99Error, paced.cpuShare * 100, margins.longSleeps.Microseconds(),
                    margins.shortSleeps.Microseconds());
        std::printf("%9.0f %-5s %8zu %8.1fus %8.1fus %7.1f%%\n", target.frame, "busy", busy.frames, busy.meanError,
                    busy.p99Error, busy.cpuShare * 100);
        busiestShare = std::min(busiestShare, busy.cpuShare);
        const double ratio = busy.cpuShare > 0 ? paced.cpuShare / busy.cpuShare : 0;
        const bool cpuOk = ratio <= target.cpuRatio;
        const bool meanOk = paced.meanError <= target.meanShare * target.frame;
        const bool p99Ok = paced.p99Error <= 2 * busy.p99Error;
        failures += !cpuOk + !meanOk + !p99Ok;
        verdicts.push_back(QString::asprintf(
            "%6.0f us: CPU ratio %.3f (target <= %.2f) %s; mean error %.2f%% of the frame (target <= %.1f%%) %s; "
            "p99 %.1f us vs busy %.1f us (target <= 2x) %s",
            target.frame, ratio, target.cpuRatio, verdict(cpuOk), 100 * paced.meanError / target.frame,
            100 * target.meanShare, verdict(meanOk), paced.p99Error, busy.p99Error, verdict(p99Ok)));
    }
    std::printf("\n");
    for (const QString& line : verdicts)
        std::printf("%s\n", qPrintable(line));
    std::printf("\n%s: %d target(s) missed\n", failures == 0 ? "PASS" : "FAIL", failures);
    // A busy wait that did not get a whole processor means other work shared it:
    // the period errors then measure that work, not the waits.
    if (busiestShare < 0.9)
        std::printf("note: the busy wait got only %.0f%% of a processor; the machine is busy and "
                    "these figures are not representative\n",
                    busiestShare * 100);
    return 0;
}
