// SPDX-License-Identifier: MIT
// The stopwatch and the frame wait, on a counter that moves only when told to.

#include <QtTest>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/pump.h"
#include "services/pacing.h"
#include "services/performance_timer.h"
#include "support/fake_counter.h"

using namespace vx;
using vx::test::FakeCounter;

namespace {

// Calibration pairs alternately `first` and `second` ticks apart.
class AlternatingCounter final : public CounterSource {
public:
    AlternatingCounter(int64_t first, int64_t second) : costs_{first, second} {}
    int reads = 0;

    bool Frequency(int64_t& ticksPerSecond) override
    {
        ticksPerSecond = 1'000'000;
        return true;
    }
    bool Read(int64_t& ticks) override
    {
        ticks = now_;
        now_ += reads % 2 == 0 ? costs_[(reads / 2) % 2] : 17;
        ++reads;
        return true;
    }
    void Sleep(std::chrono::nanoseconds) override {}

private:
    int64_t now_ = 5000;
    int64_t costs_[2];
};

// The fake counter, with a record of where each sleep started and how long it
// was. An event can be made to arrive at a time: a sleep that reaches it ends
// there, with the event posted, as the real sleep ends when an event comes.
// Sleeps that run to their end overshoot it by `late`.
class SleepLog final : public CounterSource {
public:
    FakeCounter fake;
    struct Entry {
        int64_t at, ticks;
    };
    std::vector<Entry> sleeps;
    int64_t late = 0;
    // Where set, how late a sleep of the given length wakes instead.
    std::function<int64_t(std::chrono::nanoseconds)> lateAfter;
    int64_t eventAt = -1;
    std::function<void()> event;

    bool Frequency(int64_t& ticksPerSecond) override { return fake.Frequency(ticksPerSecond); }
    bool Read(int64_t& ticks) override { return fake.Read(ticks); }
    void Sleep(std::chrono::nanoseconds duration) override
    {
        const int64_t before = fake.now;
        fake.Sleep(duration);
        fake.now += lateAfter ? lateAfter(duration) : late;
        sleeps.push_back({before, fake.now - before});
    }
    void SleepUntilEvent(std::chrono::nanoseconds duration) override
    {
        const int64_t before = fake.now;
        if (eventAt >= before && eventAt <= before + duration.count() / 1000) {
            fake.now = eventAt;
            eventAt = -1;
            QMetaObject::invokeMethod(QCoreApplication::instance(), event, Qt::QueuedConnection);
            sleeps.push_back({before, fake.now - before});
            return;
        }
        Sleep(duration);
    }
};

// Fake time each pump takes (handling the pending events), in microseconds.
constexpr int64_t kPumpCost = 10;
constexpr int64_t kFirstMargin = int64_t(WakeMargin::kFirst);
constexpr int64_t kShortFirstMargin = int64_t(WakeMargins::kShortFirst);

bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

class TestStopwatch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        SharedWakeMargins().Reset();
        SharedFrameSchedule().Reset();
    }
    void cleanup() { SetPumpHook({}); }

    void halvesRoundToEven_data();
    void halvesRoundToEven();
    void creationCalibratesTheReadCost_data();
    void creationCalibratesTheReadCost();
    void timeElapsedIsEmptyUntilAStop();
    void stoppingAgainMeasuresLongerFromTheSameStart();
    void stopWithoutStartMeasuresFromZero();
    void timeElapsedTakesTheReadCostOffThenScales_data();
    void timeElapsedTakesTheReadCostOffThenScales();
    void counterThatFailsGivesNoTime();

    void waitSleepsToTheMarginsThenSpins_data();
    void waitSleepsToTheMarginsThenSpins();
    void waitHandlesAnEventAsItArrives_data();
    void waitHandlesAnEventAsItArrives();
    void wakeMarginIsAHighPercentileOfRecentLateness_data();
    void wakeMarginIsAHighPercentileOfRecentLateness();
    void waitLearnsHowLateItsSleepsEnd();
    void longAndShortSleepsLearnTheirOwnLateness();
    void sleepAndSpinFitWhatIsLeft_data();
    void sleepAndSpinFitWhatIsLeft();
    void fastFramesSpinOnlyForTheUsualWakeUp_data();
    void fastFramesSpinOnlyForTheUsualWakeUp();
    void lateFramesAreMadeUpWithinTheBound_data();
    void lateFramesAreMadeUpWithinTheBound();
    void waitMeasuresFromAStartMadeInsideItsPump();
    void waitWithoutAStartReturnsAfterOnePump();
    void waitOnACounterThatFailsReturns();
};

void TestStopwatch::halvesRoundToEven_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("quotient");
    QTest::newRow("1.5") << qint64(1500) << qint64(1000) << qint64(2);
    QTest::newRow("2.5") << qint64(2500) << qint64(1000) << qint64(2);
    QTest::newRow("0.5") << qint64(500) << qint64(1000) << qint64(0);
    QTest::newRow("1.499") << qint64(1499) << qint64(1000) << qint64(1);
    QTest::newRow("2.501") << qint64(2501) << qint64(1000) << qint64(3);
    QTest::newRow("-1.5") << qint64(-1500) << qint64(1000) << qint64(-2);
    QTest::newRow("-2.5") << qint64(-2500) << qint64(1000) << qint64(-2);
    QTest::newRow("-0.4") << qint64(-400) << qint64(1000) << qint64(0);
}

void TestStopwatch::halvesRoundToEven()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, quotient);
    QCOMPARE(qint64(DivideRoundHalfEven(a, b)), quotient);
}

void TestStopwatch::creationCalibratesTheReadCost_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<qint64>("readCost");
    QTest::newRow("sum 1500 over 1000 pairs") << 1 << 2 << qint64(2);
    QTest::newRow("sum 2500") << 2 << 3 << qint64(2);
    QTest::newRow("sum 3500") << 3 << 4 << qint64(4);
    QTest::newRow("sum 500") << 0 << 1 << qint64(0);
    QTest::newRow("sum 5000") << 5 << 5 << qint64(5);
}

void TestStopwatch::creationCalibratesTheReadCost()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(qint64, readCost);
    AlternatingCounter counter(first, second);
    const PerformanceTimer tmr(counter);
    QCOMPARE(qint64(tmr.readCost), readCost);
    QCOMPARE(counter.reads, 2000);
    QCOMPARE(qint64(tmr.ticksPerSecond), qint64(1'000'000));
    QCOMPARE(qint64(tmr.startTicks), qint64(0));
    QCOMPARE(qint64(tmr.stopTicks), qint64(0));
}

void TestStopwatch::timeElapsedIsEmptyUntilAStop()
{
    FakeCounter fake;
    PerformanceTimer tmr(fake);
    QVERIFY(!tmr.TimeElapsed(1000).has_value());
    fake.AdvanceMicroseconds(500);
    tmr.StopTimer();
    QVERIFY(tmr.TimeElapsed(1000).has_value());
    tmr.StartTimer();
    QCOMPARE(qint64(tmr.stopTicks), qint64(0));
    QVERIFY(!tmr.TimeElapsed(1000).has_value());
    QCOMPARE(ElapsedOrZero(tmr.TimeElapsed(1000000)), 0.0);
}

void TestStopwatch::stoppingAgainMeasuresLongerFromTheSameStart()
{
    FakeCounter fake;
    PerformanceTimer tmr(fake);
    tmr.StartTimer();
    const int64_t start = tmr.startTicks;
    fake.AdvanceMicroseconds(300);
    tmr.StopTimer();
    const double first = *tmr.TimeElapsed(1000000);
    fake.AdvanceMicroseconds(450);
    tmr.StopTimer();
    const double second = *tmr.TimeElapsed(1000000);
    QCOMPARE(first, 300.0);
    QCOMPARE(second, 750.0);
    QCOMPARE(qint64(tmr.startTicks), qint64(start));
}

void TestStopwatch::stopWithoutStartMeasuresFromZero()
{
    FakeCounter fake;
    fake.now = 3'250'000;
    PerformanceTimer tmr(fake);
    tmr.StopTimer();
    QCOMPARE(*tmr.TimeElapsed(1000), 3250.0);
}

void TestStopwatch::timeElapsedTakesTheReadCostOffThenScales_data()
{
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<qint64>("readCost");
    QTest::addColumn<qint64>("interval");  // ticks between the start and the stop reading
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<double>("expected");

    QTest::newRow("one second in milliseconds")
        << qint64(1'000'000) << qint64(2) << qint64(1'000'002) << 1000 << 1000.0;
    QTest::newRow("microseconds") << qint64(1'000'000) << qint64(3) << qint64(1503) << 1'000'000
                                  << 1500.0;
    QTest::newRow("fraction of a millisecond")
        << qint64(1'000'000'000) << qint64(0) << qint64(2'500'000) << 1000 << 2.5;
    QTest::newRow("longer than 32 bits of ticks")
        << qint64(1'000'000'000) << qint64(0) << qint64(5'000'000'000) << 1000 << 5000.0;
    QTest::newRow("shorter than the read cost is negative")
        << qint64(1'000'000) << qint64(2) << qint64(1) << 1'000'000 << -1.0;
    QTest::newRow("divided first, then multiplied")
        << qint64(10) << qint64(0) << qint64(1) << 3 << (1.0 / 10.0) * 3.0;
}

void TestStopwatch::timeElapsedTakesTheReadCostOffThenScales()
{
    QFETCH(qint64, frequency);
    QFETCH(qint64, readCost);
    QFETCH(qint64, interval);
    QFETCH(int, accuracy);
    QFETCH(double, expected);

    FakeCounter fake;
    fake.frequency = frequency;
    fake.perRead = readCost;
    PerformanceTimer tmr(fake);
    QCOMPARE(qint64(tmr.readCost), readCost);
    fake.perRead = 0;
    tmr.StartTimer();
    fake.now += interval;
    tmr.StopTimer();
    const double elapsed = *tmr.TimeElapsed(accuracy);
    QCOMPARE(elapsed, expected);
    QVERIFY2(sameDouble(elapsed, expected), qPrintable(QString::number(elapsed, 'g', 17)));
}

void TestStopwatch::counterThatFailsGivesNoTime()
{
    FakeCounter fake;
    fake.hasCounter = false;
    fake.frequency = 1'000'000;
    PerformanceTimer tmr(fake);
    QCOMPARE(qint64(tmr.ticksPerSecond), qint64(10000));
    QCOMPARE(qint64(tmr.readCost), qint64(0));
    QVERIFY(!tmr.Supported());
    tmr.StartTimer();
    fake.AdvanceMicroseconds(1000);
    tmr.StopTimer();
    QCOMPARE(qint64(tmr.startTicks), qint64(0));
    QCOMPARE(qint64(tmr.stopTicks), qint64(0));
    QVERIFY(!tmr.TimeElapsed(1000).has_value());

    FakeCounter working;
    working.perRead = 1;
    PerformanceTimer other(working);
    const PerformanceTimer before = other;
    QVERIFY(other.Supported());
    QCOMPARE(qint64(other.startTicks), qint64(before.startTicks));
    QCOMPARE(qint64(other.stopTicks), qint64(before.stopTicks));
}

void TestStopwatch::waitSleepsToTheMarginsThenSpins_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("workDone");  // microseconds since StartTimer when the wait is called
    QTest::newRow("25 ms frame, 10 ms of work") << qint64(25000) << qint64(10000);
    QTest::newRow("7 ms frame, no work") << qint64(7000) << qint64(0);
    QTest::newRow("120 ms frame") << qint64(120000) << qint64(3000);
    QTest::newRow("just over the long sleeps' margin") << qint64(2300) << qint64(2000);
    QTest::newRow("within the long sleeps' margin") << qint64(7000) << qint64(6900);
    QTest::newRow("within the short sleeps' margin") << qint64(7000) << qint64(6950);
    QTest::newRow("work took the whole frame") << qint64(25000) << qint64(25000);
    QTest::newRow("work overran the frame") << qint64(25000) << qint64(30000);
}

void TestStopwatch::waitSleepsToTheMarginsThenSpins()
{
    QFETCH(qint64, n);
    QFETCH(qint64, workDone);
    SleepLog counter;
    PerformanceTimer tmr(counter);
    FakeCounter& fake = counter.fake;
    std::vector<int64_t> pumps;
    SetPumpHook([&] {
        pumps.push_back(fake.now);
        fake.AdvanceMicroseconds(kPumpCost);
    });

    tmr.StartTimer();
    const int64_t frameStart = fake.now;
    const int64_t frameEnd = frameStart + n;
    fake.AdvanceMicroseconds(workDone);
    const int64_t called = fake.now;
    WaitMicroseconds(tmr, double(n));

    QVERIFY(!pumps.empty());
    QCOMPARE(pumps.front(), called);
    if (workDone >= n) {
        QCOMPARE(pumps.size(), size_t(1));
        QVERIFY(counter.sleeps.empty());
        return;
    }
    // Ends as soon as the frame has lasted n: the last pump is the one that crossed it.
    QVERIFY2(fake.now >= frameEnd, qPrintable(QString::number(fake.now - frameEnd)));
    QVERIFY2(fake.now <= frameEnd + kPumpCost, qPrintable(QString::number(fake.now - frameEnd)));
    // With nothing arriving, a long sleep reaches the long sleeps' margin before
    // the end where a long one fits, a short one the short sleeps' margin; the
    // pumps of the spin fill the rest.
    const int64_t remaining = n - (workDone + kPumpCost);
    const bool longRoom = remaining - kFirstMargin >= int64_t(WakeMargins::kLongSleep);
    const bool shortRoom = remaining > kShortFirstMargin;
    QCOMPARE(counter.sleeps.size(), size_t(longRoom) + size_t(shortRoom));
    if (longRoom)
        QCOMPARE(counter.sleeps.front().at + counter.sleeps.front().ticks, frameEnd - kFirstMargin);
    if (shortRoom)
        QCOMPARE(counter.sleeps.back().at + counter.sleeps.back().ticks, frameEnd - kShortFirstMargin);
    // The first pump, one after each sleep, then the spin's, back to back.
    for (size_t i = counter.sleeps.size() + 2; i < pumps.size(); ++i)
        QCOMPARE(pumps[i] - pumps[i - 1], kPumpCost);
}

void TestStopwatch::waitHandlesAnEventAsItArrives_data()
{
    QTest::addColumn<qint64>("arrival");  // microseconds after StartTimer
    QTest::newRow("early in the sleep") << qint64(5000);
    QTest::newRow("late in the sleep") << qint64(24000);
    QTest::newRow("at the margin") << qint64(25000 - kFirstMargin);
}

void TestStopwatch::waitHandlesAnEventAsItArrives()
{
    QFETCH(qint64, arrival);
    SleepLog counter;
    PerformanceTimer tmr(counter);
    FakeCounter& fake = counter.fake;
    SetPumpHook([&] { fake.AdvanceMicroseconds(kPumpCost); });
    bool pendingBeforeTheWait = false;
    QMetaObject::invokeMethod(this, [&] { pendingBeforeTheWait = true; }, Qt::QueuedConnection);
    int64_t handled = -1;
    counter.event = [&] { handled = fake.now; };

    tmr.StartTimer();
    const int64_t frameStart = fake.now;
    counter.eventAt = frameStart + arrival;
    WaitMicroseconds(tmr, 25000);

    QVERIFY(pendingBeforeTheWait);
    QCOMPARE(handled, frameStart + arrival);
    // Then it sleeps on, and the frame still lasts its time.
    QVERIFY2(fake.now >= frameStart + 25000, qPrintable(QString::number(fake.now - frameStart)));
    QVERIFY(fake.now <= frameStart + 25000 + kPumpCost);
}

void TestStopwatch::wakeMarginIsAHighPercentileOfRecentLateness_data()
{
    QTest::addColumn<QList<double>>("late");  // microseconds, oldest first
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("usual");
    const auto times = [](qsizetype count, double value) { return QList<double>(count, value); };
    const double first = WakeMargin::kFirst;
    const double headroom = WakeMargin::kHeadroom;
    QTest::newRow("none yet") << QList<double>() << first << first;
    QTest::newRow("too few") << times(7, 30) << first << first;
    QTest::newRow("enough") << times(8, 30) << 30 + headroom << 30 + headroom;
    QTest::newRow("one slow wake in 64 is passed over") << times(63, 30) + times(1, 5000) << 30 + headroom
                                                        << 30 + headroom;
    QTest::newRow("four in 64 are not") << times(60, 30) + times(4, 150) << 150 + headroom << 30 + headroom;
    QTest::newRow("a quarter later: the usual one is the others'") << times(48, 30) + times(16, 150)
                                                                   << 150 + headroom << 30 + headroom;
    QTest::newRow("old wakes are forgotten") << times(64, 150) + times(64, 30) << 30 + headroom << 30 + headroom;
    QTest::newRow("never below the least") << times(8, 0) << WakeMargin::kLeast << WakeMargin::kLeast;
    QTest::newRow("never above the most") << times(8, 5000) << WakeMargin::kMost << WakeMargin::kMost;
    QTest::newRow("many later than the most: the usual one") << times(48, 30) + times(16, 5000)
                                                              << 30 + headroom << 30 + headroom;
    QTest::newRow("a busy machine's usual one, up to the most") << times(40, 190) + times(24, 5000)
                                                                << WakeMargin::kMost << WakeMargin::kMost;
}

void TestStopwatch::wakeMarginIsAHighPercentileOfRecentLateness()
{
    QFETCH(QList<double>, late);
    QFETCH(double, margin);
    QFETCH(double, usual);
    WakeMargin learnt;
    for (double value : late)
        learnt.Record(value);
    QCOMPARE(learnt.Microseconds(), margin);
    QCOMPARE(learnt.Usual(), usual);
    QCOMPARE(learnt.Learnt(), late.size() >= qsizetype(WakeMargin::kEnough));
}

void TestStopwatch::waitLearnsHowLateItsSleepsEnd()
{
    // Every sleep overshoots by 50 us: a margin of less would make frames late.
    SleepLog counter;
    counter.late = 50;
    PerformanceTimer tmr(counter);
    FakeCounter& fake = counter.fake;
    SetPumpHook([&] { fake.AdvanceMicroseconds(kPumpCost); });
    for (int frame = 0; frame < 20; ++frame) {
        tmr.StartTimer();
        const int64_t frameEnd = fake.now + 7000;
        WaitMicroseconds(tmr, 7000);
        QVERIFY2(fake.now >= frameEnd && fake.now <= frameEnd + kPumpCost,
                 qPrintable(QStringLiteral("frame %1 ended at %2").arg(frame).arg(fake.now - frameEnd)));
    }
    QCOMPARE(SharedWakeMargins().longSleeps.Microseconds(), 50 + WakeMargin::kHeadroom);
}

// Long sleeps wake later than short ones, and by more at times (here one in four
// by 150 us, the others by 30). Learnt apart, a long frame's wait sleeps long,
// then short, and spins only for what is left of the short sleeps' margin.
void TestStopwatch::longAndShortSleepsLearnTheirOwnLateness()
{
    SleepLog counter;
    int longSleeps = 0;
    counter.lateAfter = [&longSleeps](std::chrono::nanoseconds slept) -> int64_t {
        if (slept < std::chrono::microseconds(1000))
            return 20;
        return longSleeps++ % 4 == 0 ? 150 : 30;
    };
    PerformanceTimer tmr(counter);
    FakeCounter& fake = counter.fake;
    SetPumpHook([&] { fake.AdvanceMicroseconds(kPumpCost); });
    int64_t lastSleepEnd = 0;
    int64_t frameEnd = 0;
    for (int frame = 0; frame < 20; ++frame) {
        tmr.StartTimer();
        frameEnd = fake.now + 25000;
        WaitMicroseconds(tmr, 25000);
        QVERIFY2(fake.now >= frameEnd && fake.now <= frameEnd + kPumpCost,
                 qPrintable(QStringLiteral("frame %1 ended at %2").arg(frame).arg(fake.now - frameEnd)));
        lastSleepEnd = counter.sleeps.back().at + counter.sleeps.back().ticks;
    }
    QCOMPARE(SharedWakeMargins().longSleeps.Microseconds(), 150 + WakeMargin::kHeadroom);
    QCOMPARE(SharedWakeMargins().shortSleeps.Microseconds(), 20 + WakeMargin::kHeadroom);
    // The last frame spun from its short sleep's end: the short margin less its lateness.
    QVERIFY2(frameEnd - lastSleepEnd <= 10 + kPumpCost, qPrintable(QString::number(frameEnd - lastSleepEnd)));
}

// Margins learnt from wake-ups mostly 30 us late and a quarter of them 150 us:
// high 160, usual 40, for long and short sleeps alike.
void TestStopwatch::sleepAndSpinFitWhatIsLeft_data()
{
    QTest::addColumn<double>("frame");
    QTest::addColumn<double>("remaining");
    QTest::addColumn<double>("sleep");
    QTest::addColumn<bool>("isLong");
    QTest::newRow("long frame: long sleep to the high margin") << 25000.0 << 24000.0 << 23840.0 << true;
    QTest::newRow("no long sleep fits: a short one to the high margin") << 25000.0 << 1100.0 << 940.0 << false;
    QTest::newRow("the high margin is 2 % of the frame: still spun for") << 8000.0 << 7000.0 << 6840.0 << true;
    QTest::newRow("more than 2 %: the usual one") << 7900.0 << 7000.0 << 6960.0 << true;
    QTest::newRow("fastest frames: the usual one") << 625.0 << 600.0 << 560.0 << false;
    QTest::newRow("a sleep longer than the usual lateness") << 625.0 << 100.0 << 60.0 << false;
    QTest::newRow("a sleep no longer than it is not taken") << 625.0 << 80.0 << 0.0 << false;
    QTest::newRow("nor after a long frame's long sleep") << 25000.0 << 190.0 << 0.0 << false;
}

void TestStopwatch::sleepAndSpinFitWhatIsLeft()
{
    QFETCH(double, frame);
    QFETCH(double, remaining);
    QFETCH(double, sleep);
    QFETCH(bool, isLong);
    WakeMargins margins;
    for (int i = 0; i < 64; ++i) {
        const double late = i % 4 == 0 ? 150 : 30;
        margins.longSleeps.Record(late);
        margins.shortSleeps.Record(late);
    }
    QCOMPARE(margins.shortSleeps.Microseconds(), 160.0);
    QCOMPARE(margins.shortSleeps.Usual(), 40.0);
    const auto [chosen, among] = margins.Sleep(remaining, frame);
    QCOMPARE(chosen, sleep);
    QCOMPARE(among, isLong ? &margins.longSleeps : &margins.shortSleeps);
}

// A quarter of the wake-ups come 150 us late, the others 30. A long frame spins
// for all but the latest and ends on time; at the fastest frames the spin would
// be a quarter of the frame, so the wait spins for the usual wake-up only, and a
// frame that runs over is made up by the next ones: the pace holds.
void TestStopwatch::fastFramesSpinOnlyForTheUsualWakeUp_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("longestSpin");
    QTest::addColumn<bool>("everyFrameOnTime");
    QTest::newRow("25 ms frames") << qint64(25000) << qint64(150 + WakeMargin::kHeadroom) << true;
    QTest::newRow("625 us frames") << qint64(625) << qint64(30 + WakeMargin::kHeadroom) << false;
}

void TestStopwatch::fastFramesSpinOnlyForTheUsualWakeUp()
{
    QFETCH(qint64, n);
    QFETCH(qint64, longestSpin);
    QFETCH(bool, everyFrameOnTime);
    SleepLog counter;
    int sleeps = 0;
    counter.lateAfter = [&sleeps](std::chrono::nanoseconds) -> int64_t { return sleeps++ % 4 == 0 ? 150 : 30; };
    PerformanceTimer tmr(counter);
    FakeCounter& fake = counter.fake;
    SetPumpHook([&] { fake.AdvanceMicroseconds(kPumpCost); });
    constexpr int kFrames = 400;
    constexpr int kLearning = 16;  // frames before both margins are learnt
    int late = 0;
    int64_t spun = 0;
    const int64_t begun = fake.now;
    for (int frame = 0; frame < kFrames; ++frame) {
        tmr.StartTimer();
        const int64_t frameEnd = fake.now + n;
        WaitMicroseconds(tmr, double(n));
        if (frame < kLearning)
            continue;
        const int64_t lastSleepEnd = counter.sleeps.back().at + counter.sleeps.back().ticks;
        spun = std::max(spun, fake.now - lastSleepEnd);
        late += fake.now > frameEnd + kPumpCost;
    }
    QVERIFY2(spun <= longestSpin + kPumpCost, qPrintable(QString::number(spun)));
    if (everyFrameOnTime)
        QCOMPARE(late, 0);
    else
        QVERIFY(late > 0);
    // The lag left at the end is at most what the schedule keeps and one frame's overrun.
    const int64_t lag = fake.now - begun - kFrames * n;
    QVERIFY2(lag <= int64_t(FrameSchedule::kKeptLag) + 150 + 2 * kPumpCost, qPrintable(QString::number(lag)));
}

void TestStopwatch::lateFramesAreMadeUpWithinTheBound_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("late");  // how late the third frame's first sleep wakes
    QTest::addColumn<bool>("madeUp");
    QTest::newRow("a late wake-up is made up") << qint64(7000) << qint64(5000) << true;
    QTest::newRow("one later than a frame too") << qint64(7000) << qint64(20000) << true;
    QTest::newRow("a long stall is not") << qint64(7000) << qint64(40000) << false;
    QTest::newRow("at long frames, one under 50 ms is") << qint64(25000) << qint64(45000) << true;
    QTest::newRow("at long frames, one over 50 ms is not") << qint64(25000) << qint64(60000) << false;
    QTest::newRow("less than the lag kept is not") << qint64(7000) << qint64(700) << false;
    QTest::newRow("at short frames, one under 20 ms is") << qint64(625) << qint64(15000) << true;
    QTest::newRow("at short frames, one over 20 ms is not") << qint64(625) << qint64(25000) << false;
}

// Frames start one after the other as a game's loop starts them; the third
// frame's first sleep wakes late. Made up, the frames after it are shorter until they start on the
// schedule again (never before it); not made up, every frame lasts its time and
// the game is that much behind for good.
void TestStopwatch::lateFramesAreMadeUpWithinTheBound()
{
    QFETCH(qint64, n);
    QFETCH(qint64, late);
    QFETCH(bool, madeUp);
    SleepLog counter;
    int frame = 0;
    bool wokeLate = false;
    counter.lateAfter = [&](std::chrono::nanoseconds) -> int64_t {
        if (frame != 2 || wokeLate)
            return 0;
        wokeLate = true;
        return late;
    };
    PerformanceTimer tmr(counter);
    FakeCounter& fake = counter.fake;
    SetPumpHook([&] { fake.AdvanceMicroseconds(kPumpCost); });
    QList<int64_t> starts;
    int wholes = 0;  // frames made up whole: no wait at all
    for (; frame < 48; ++frame) {
        tmr.StartTimer();
        starts << fake.now;
        wholes += MadeUpWhole(tmr, double(n)) ? 1 : 0;
        WaitMicroseconds(tmr, double(n));
    }
    const auto behind = [&](int frame) { return starts[frame] - (starts[0] + frame * n); };
    const int64_t kept = int64_t(FrameSchedule::kKeptLag);
    // The frames before the late one keep their time.
    for (int frame = 1; frame <= 2; ++frame)
        QVERIFY2(behind(frame) >= 0 && behind(frame) <= 2 * kPumpCost, qPrintable(QString::number(behind(frame))));
    QVERIFY(behind(3) >= late - kFirstMargin);
    bool shortened = false;
    for (int frame = 4; frame < starts.size(); ++frame) {
        const int64_t period = starts[frame] - starts[frame - 1];
        shortened = shortened || period < n;
        QVERIFY2(behind(frame) >= 0, qPrintable(QStringLiteral("frame %1 ran ahead by %2").arg(frame).arg(-behind(frame))));
    }
    QCOMPARE(shortened, madeUp);
    // Where a frame is made up whole, it says so as it starts.
    if (!madeUp)
        QCOMPARE(wholes, 0);
    else if (late >= 3 * n)
        QVERIFY(wholes > 0);
    const int last = int(starts.size()) - 1;
    if (madeUp)
        QVERIFY2(behind(last) <= kept + 2 * kPumpCost, qPrintable(QString::number(behind(last))));
    else
        QVERIFY2(behind(last) >= behind(3), qPrintable(QString::number(behind(last))));
}

void TestStopwatch::waitMeasuresFromAStartMadeInsideItsPump()
{
    FakeCounter fake;
    PerformanceTimer tmr(fake);
    int pumps = 0;
    int64_t innerStart = -1;
    int64_t innerEnd = -1;
    SetPumpHook([&] {
        fake.AdvanceMicroseconds(kPumpCost);
        // Another window's loop starts a frame of its own inside this wait's pump.
        if (++pumps == 5) {
            tmr.StartTimer();
            innerStart = tmr.startTicks;
            WaitMicroseconds(tmr, 7000);
            innerEnd = fake.now;
        }
    });
    tmr.StartTimer();
    const int64_t outerStart = fake.now;
    WaitMicroseconds(tmr, 25000);
    QVERIFY(innerStart > outerStart);
    QVERIFY(innerEnd >= innerStart + 7000);
    QVERIFY2(fake.now >= innerStart + 25000, qPrintable(QString::number(fake.now - innerStart)));
    QVERIFY(fake.now <= innerStart + 25000 + kPumpCost);
}

void TestStopwatch::waitWithoutAStartReturnsAfterOnePump()
{
    FakeCounter fake;
    PerformanceTimer tmr(fake);
    int pumps = 0;
    SetPumpHook([&] { ++pumps; });
    WaitMicroseconds(tmr, 25000);
    QCOMPARE(pumps, 1);
    QCOMPARE(fake.sleeps, 0);
}

void TestStopwatch::waitOnACounterThatFailsReturns()
{
    FakeCounter fake;
    fake.hasCounter = false;
    PerformanceTimer tmr(fake);
    int pumps = 0;
    SetPumpHook([&] {
        // A broken counter must not keep the wait going; break out of a runaway loop.
        if (++pumps > 1000)
            throw std::runtime_error("the wait did not return");
    });
    tmr.StartTimer();
    try {
        WaitMicroseconds(tmr, 25000);
    } catch (const std::runtime_error& error) {
        QFAIL(error.what());
    }
    QCOMPARE(pumps, 1);
}

QTEST_MAIN(TestStopwatch)
#include "test_stopwatch.moc"
