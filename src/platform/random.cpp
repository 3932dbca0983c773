// SPDX-License-Identifier: MIT
#include "platform/random.h"

#include <QDateTime>
#include <QTime>
#include <chrono>
#include <cmath>
#include <optional>

namespace vx {

Random::Random() : engine_(5489u) {}

double Random::Next()
{
    if (!queued_.empty()) {
        const double value = queued_.front();
        queued_.pop_front();
        return value;
    }
    // 53 random bits give a double strictly below 1.
    const uint64_t high = engine_() >> 5;
    const uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

int Random::Below(int n)
{
    return static_cast<int>(std::floor(n * Next()));
}

void Random::Seed(uint32_t seed)
{
    engine_.seed(seed);
}

namespace {

// VEXLOR_SEED, when it holds a whole number: the seed that stands in for the clock.
std::optional<uint32_t> fixedSeed()
{
    bool valid = false;
    const uint32_t seed = qEnvironmentVariable("VEXLOR_SEED").trimmed().toUInt(&valid);
    return valid ? std::optional<uint32_t>(seed) : std::nullopt;
}

}  // namespace

void Random::Randomize()
{
    const uint64_t call = ++randomizations_;
    // A fixed seed replays the same games in a run that opens them in the same
    // order (tools/make_screenshots); each call still gets its own sequence.
    if (const std::optional<uint32_t> seed = fixedSeed()) {
        std::seed_seq mix{*seed, uint32_t(call)};
        engine_.seed(mix);
        return;
    }
    // The time of day alone repeats a game opened in the same millisecond (and the
    // epoch and midnight counts share their fast bits, so XOR-ing them changed the
    // seed only every 65 s). A nanosecond counter makes every call its own.
    const auto msecs = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
    const auto nanos = static_cast<uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq mix{uint32_t(msecs), uint32_t(msecs >> 32), uint32_t(nanos), uint32_t(nanos >> 32),
                      uint32_t(call)};
    engine_.seed(mix);
}

void Random::Queue(std::initializer_list<double> values)
{
    queued_.insert(queued_.end(), values.begin(), values.end());
}

Random& SharedRandom()
{
    static Random generator;
    return generator;
}

double SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace vx
