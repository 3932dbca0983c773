// SPDX-License-Identifier: MIT
#pragma once
// Frame pacing on the shared stopwatch.

#include <algorithm>
#include <array>
#include <utility>
#include <cstddef>

#include "services/performance_timer.h"

namespace vx {

/// How long before a frame's end a sleep must end: the wake-ups' own lateness,
/// learnt from the recent ones. A sleep that ends on its timer is late by a few
/// tens of microseconds on an idle machine and by more on a busy one; the margin
/// is a high percentile of the last kSamples of those, plus a little, kept within
/// [kLeast, kMost]. Where that percentile is past kMost, the machine is too busy
/// for the spin to mend the late ones: the margin is then the median's, so that
/// the spin covers the usual wake-up only.
class WakeMargin {
public:
    explicit WakeMargin(double first = kFirst) : first_(first), margin_(first) {}

    static constexpr size_t kSamples = 64;
    /// Until this many wake-ups are known the margin is kFirst.
    static constexpr size_t kEnough = 8;
    static constexpr double kFirst = 200.0;  // microseconds
    static constexpr double kLeast = 20.0;
    /// At the fastest frames, 625 microseconds, a longer spin would make the wait a
    /// busy one; and a wake-up later than this comes from a machine too busy to
    /// give the thread its processor, which a longer spin does not mend.
    static constexpr double kMost = 200.0;
    static constexpr double kHeadroom = 10.0;
    static constexpr double kPercentile = 0.95;
    /// Where that percentile is later than kMost, the margin is this one's.
    static constexpr double kBusyPercentile = 0.5;

    /// Notes how late a sleep that ran to its end woke, in microseconds.
    void Record(double lateMicroseconds);
    /// The spin before a frame's end, in microseconds.
    double Microseconds() const { return margin_; }
    /// The usual wake-up's lateness (the median's, plus the headroom), kept within
    /// [kLeast, kMost]: a spin this long covers about half of the wake-ups.
    double Usual() const { return usual_; }
    /// Whether enough wake-ups are known for the margins to be learnt ones.
    bool Learnt() const { return count_ >= kEnough; }
    /// Forgets every wake-up noted.
    void Reset() { *this = WakeMargin(first_); }

private:
    std::array<double, kSamples> late_{};
    size_t count_ = 0;  // wake-ups noted, at most kSamples
    size_t next_ = 0;
    double first_;
    double margin_;
    double usual_ = first_;
};

/// The margins of long and of short sleeps, learnt apart: a processor left idle
/// for long wakes later than one idle for a moment (by about 200 microseconds
/// after a 25 ms sleep, 50 after a 0.5 ms one, on a virtual machine). A long
/// frame's wait so sleeps twice, long to the long sleeps' margin before the
/// frame's end, then short to the short sleeps' one, and spins only for that.
///
/// The spin is taken only where it pays. A spin to the high margin costs its
/// length in processor time every frame; where that is more than kSpinShare of
/// the frame (at the fastest frames, 625 microseconds, it would be a tenth of a
/// processor), the wait spins for the usual wake-up only, and the frames' schedule
/// makes up what a later one runs over. And a sleep is taken only where it is
/// longer than the usual wake-up's lateness: a shorter one costs a wake-up and
/// ends, as often as not, later than the spin would (until that lateness is
/// learnt, every sleep is taken, and teaches it).
struct WakeMargins {
    /// Sleeps at least this long (microseconds) are long ones.
    static constexpr double kLongSleep = 1000.0;
    /// A short sleep's first margin: below a long one's, or a long frame's wait,
    /// left with less than kFirst after its long sleep, would never sleep short
    /// and learn the short sleeps' lateness.
    static constexpr double kShortFirst = 60.0;
    /// The longest share of a frame the wait spins to the high margin for.
    static constexpr double kSpinShare = 0.02;

    WakeMargin longSleeps;
    WakeMargin shortSleeps{kShortFirst};

    /// The sleep to take with `remaining` microseconds left of a frame of `frame`
    /// microseconds, and the margin whose sleeps it is among: a long sleep where
    /// one fits before the long sleeps' margin, else a short one, taken only where
    /// it is longer than the short sleeps' usual lateness once that is learnt
    /// (else 0: no sleep).
    std::pair<double, WakeMargin*> Sleep(double remaining, double frame);
    /// The spin before the end of a frame of `frame` microseconds, after a sleep
    /// among margin's: its high margin where that is a small share of the frame,
    /// else its usual one.
    static double Spin(const WakeMargin& margin, double frame);
    void Reset();
};

/// The margins every frame wait of the program learns and uses.
WakeMargins& SharedWakeMargins();

/// The frames' schedule, by which lateness is made up. A frame's time runs from
/// its start (StartTimer), as every game measures it; the schedule knows when the
/// frame before was due to end had every frame kept its time since the schedule
/// began. A frame that starts later than that by more than kKeptLag is shortened
/// by the rest, so that a late wake-up, a frame whose work overran, or a turn the
/// system gave another program does not slow the game: the next frames' waits
/// are shorter until the schedule is met again. A frame that starts more than
/// StallBound behind it is not made up: the schedule begins again from that frame,
/// and the game slows there rather than running a burst of frames the player
/// cannot follow. A frame that starts before the one before was due to end (the
/// loop stopped, or changed its pace, or another loop ran) begins it again too.
class FrameSchedule {
public:
    /// Lag kept rather than made up, in microseconds. On an idle machine a frame
    /// ends a reading or a pump after its time; that keeps every frame as long as
    /// the game says (the lag it leaves takes thousands of frames to add up to
    /// this), and a game this little behind its schedule looks no different.
    static constexpr double kKeptLag = 1000.0;
    /// A stall longer than this many frames is not made up...
    static constexpr double kStallFrames = 4.0;
    /// ... unless it is shorter than this, in microseconds: about one picture of
    /// the screen's, which shows one of the frames made up within it anyway, so
    /// the pictures shown still follow their times and no burst is seen...
    static constexpr double kShortestStall = 20000.0;
    /// ... and none longer than this, however long the frames.
    static constexpr double kLongestStall = 50000.0;

    /// The longest lag made up for frames of n microseconds.
    static double StallBound(double n)
    {
        return std::min(kLongestStall, std::max(kShortestStall, n * kStallFrames));
    }

    /// The microseconds the frame begun at tmr's last start takes off its time
    /// (0 or more): it lasts until the time since its start plus this reaches
    /// its length. n is the time waited to now; the longest a frame waits to
    /// counts as its length on the schedule.
    double Credit(const PerformanceTimer& tmr, double n);
    /// Forgets every frame seen: the next one begins the schedule.
    void Reset() { *this = FrameSchedule(); }

private:
    uint64_t stopwatch_ = 0;  // serial of the stopwatch the frames are timed on; 0: none yet
    int64_t start_ = 0;       // the current frame's start, in ticks
    int64_t behind_ = 0;      // how far behind the schedule it started, in ticks
    double length_ = 0;       // the longest time it was waited to, in microseconds
};

/// The schedule every frame wait of the program keeps.
FrameSchedule& SharedFrameSchedule();

/// Whether the frame begun at tmr's last start, of n microseconds, is one the
/// schedule makes up whole: it ends as soon as its work is done, with no wait.
/// A game may leave such a frame unshown; the screen shows one of the frames
/// around it anyway.
bool MadeUpWhole(const PerformanceTimer& tmr, double n);

/// The time since tmr's last start as the frames' schedule counts it towards a
/// frame of n microseconds: the stopwatch's last reading (see TimeElapsed, empty
/// as 0) plus what the frame makes up. A loop that compares the time itself
/// compares this.
double ScheduledElapsed(const PerformanceTimer& tmr, double n);

/// Returns when tmr shows at least n microseconds since its last StartTimer, as
/// the frames' schedule counts them (ScheduledElapsed), pumping window events all
/// the while. Blocks in the event loop until an event
/// arrives (handled at once) or until the frame's end less the wake margins, then
/// spins on the stopwatch, pumping, for the rest.
void WaitMicroseconds(PerformanceTimer& tmr, double n);

/// The wait's loop without its first pump and reading: while tmr's last reading
/// shows less than n microseconds since its start (ScheduledElapsed) and keepWaiting holds, sleeps
/// until an event or the margin, or spins, pumps, and reads tmr again. A game that
/// stops while it waits clears keepWaiting in a handler, and the wait ends at that pump.
void WaitWhile(PerformanceTimer& tmr, double n, const bool& keepWaiting);

}  // namespace vx
