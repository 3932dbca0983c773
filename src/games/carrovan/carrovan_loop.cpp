// SPDX-License-Identifier: MIT
#include "games/carrovan/carrovan_window.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "services/pacing.h"
#include "shell/form1.h"

namespace vx {

namespace {
using S = CarrovanState;
}  // namespace

// The frame loop: one pixel of road a frame while the car moves, the car's step
// every GearNumber + 1 frames, then the wait for the frame's time.
void Form3::RunFrames()
{
    while (PerformanceTimer* tmr = launcher().tmr.get()) {
        tmr->StartTimer();
        if (!st_.Running)
            break;
        Frame();
        if (PerformanceTimer* stopwatch = launcher().tmr.get())
            stopwatch->StopTimer();
        PacingWait();
    }
}

void Form3::Frame()
{
    if (st_.GearValue > 1 && st_.GearValue < st_.MinGear) {
        st_.GearValue = st_.MinGear;
        UpdateStatus();
    }
    for (int j = 0; j <= 1; ++j) {
        if (st_.ScrollOffset[j] >= S::kRoadHeight)
            GenerateStretch(st_, pics_, j, SkillIndex(), SharedRandom());
    }
    if (st_.GearValue > 1) {
        ++st_.ScrollOffset[1];
        ++st_.ScrollOffset[0];
        // A frame made up whole after a late one is not shown: the pictures shown
        // follow their times, and the field's pace of showing them is not thrown
        // by frames that come back to back.
        const PerformanceTimer* tmr = launcher().tmr.get();
        ScrollRoad(!tmr || !MadeUpWhole(*tmr, FrameMicroseconds(st_)));
        ++st_.RowPixel;
    }
    if (st_.RowPixel > 31) {
        st_.RowPixel = static_cast<int16_t>(st_.RowPixel - 32);
        st_.CarRow = static_cast<int16_t>((st_.CarRow + 1) % S::kRows);
    }
    st_.StepCounter =
        static_cast<uint8_t>((st_.StepCounter + 1) % (GearNumberOf(st_, st_.GearValue) + 1));
    const int16_t held = st_.HeldKeys;
    if (st_.StepCounter == 0 && st_.PrevSampleX != -1)
        DriveStep(0);
    // A lane change started by a key no longer held stops once the car is aligned.
    if (st_.CarX % S::kCell == 0 && held == 0)
        st_.SteerDir = 0;
}

// One pass of the pacing wait: the car's x seen before and after the pending events.
void Form3::SamplePass()
{
    st_.PrevSampleX = st_.LastSampleX;
    PumpEvents();
    st_.LastSampleX = st_.CarX;
    if (PerformanceTimer* tmr = launcher().tmr.get())
        tmr->StopTimer();
}

// Waits until the frame has lasted 50000 / (SpeedFactor x GearValue) microseconds from
// its start, less what it makes up of the frames' lateness (ScheduledElapsed), tested
// against the values of the moment. The kit's wait sleeps most of
// it; any key, speed change, new game or close ends that early, so the time is
// measured again. The car's x does not change between two passes inside it unless an
// event did that, and such an event ends it, so taking the x once when it returns
// leaves the two samples as every pass would have left them.
void Form3::PacingWait()
{
    for (;;) {
        SamplePass();
        PerformanceTimer* tmr = launcher().tmr.get();
        if (!tmr || !st_.Running)
            return;
        const double due = FrameMicroseconds(st_);
        if (!(ScheduledElapsed(*tmr, due) < due))
            return;
        paceUnchanged_ = true;
        st_.PrevSampleX = st_.LastSampleX;
        WaitWhile(*tmr, due, paceUnchanged_);
        st_.LastSampleX = st_.CarX;
        tmr = launcher().tmr.get();
        if (!tmr || !(ScheduledElapsed(*tmr, FrameMicroseconds(st_)) < FrameMicroseconds(st_)))
            return;
    }
}

}  // namespace vx
