#include "platform/random.h"

#include <QDateTime>
#include <QTime>
#include <cmath>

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

void Random::Randomize()
{
    const auto msecs = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
    Seed(msecs ^ static_cast<uint32_t>(SecondsSinceMidnight() * 1000.0));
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
