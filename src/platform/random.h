// SPDX-License-Identifier: MIT
#pragma once
// The pseudo-random source of the games and the time of day.

#include <cstdint>
#include <deque>
#include <random>

namespace vx {

/// Uniform values in [0, 1). Seeded from the clock by the windows that say so;
/// tests seed it or queue exact values to replay a game.
class Random {
public:
    Random();

    double Next();
    /// A whole number 0..n-1: the integer part of n times Next().
    int Below(int n);

    void Seed(uint32_t seed);
    /// Seeds from the clock: the time of day mixed with a nanosecond counter, so
    /// that no two calls give the same sequence. With VEXLOR_SEED set to a whole
    /// number, seeds from it and the call's count instead, so a run replays.
    void Randomize();

    /// Values handed out before the generator's own, in this order.
    void Queue(std::initializer_list<double> values);
    void ClearQueue() { queued_.clear(); }

private:
    std::mt19937 engine_;
    std::deque<double> queued_;
    uint64_t randomizations_ = 0;
};

/// The program's one generator.
Random& SharedRandom();

/// Time of day in seconds since midnight, with a fractional part.
double SecondsSinceMidnight();

}  // namespace vx
