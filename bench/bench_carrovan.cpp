// SPDX-License-Identifier: MIT
// Pace of Carrovan's frame loop, the pack's fastest: at gear 4 and speed 5.00 a frame
// lasts 625 microseconds (1600 frames a second).
//
// Figures: the work of one frame (the road's copy, a stretch generated as it comes,
// the car's step, the pumps) measured with a stopwatch whose waits return at once;
// then the real loop on the real stopwatch and wait, offscreen, for several seconds:
// the frames a second it keeps, the processor it takes and the longest time
// between two pictures shown (measured at the frames' first pumps), beside the same loop
// paced by a busy wait; and gear 1 at speed 1.00 (40 frames a second).
//
//   bench_carrovan [--windowed | --full-screen]   (windowed unless told)
//
// Offscreen unless QT_QPA_PLATFORM says otherwise; on an X server (for example
// `xvfb-run -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb bench_carrovan`)
// the loop pays for showing its pictures on a real display.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "games/carrovan/carrovan_window.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "shell/form1.h"
#include "support/bench_clocks.h"
#include "support/bench_game.h"
#include "support/game_rig.h"

using namespace vx;
using test::InstantCounter;
using test::ProcessSeconds;
using test::SpinningCounter;

namespace {

struct Costs {
    // The longest time between two pictures begun on the screen, in milliseconds.
    double longestPictureGapMs = 0;
    std::vector<double> all;
    std::vector<double> generating;  // frames that generated a stretch
    std::vector<double> showing;     // frames that showed a picture or a band of one
};

// Runs the loop until `frames` have started, the car held in the middle lane of a
// road with no items, so it drives on at its gear.
void runFrames(Form3& game, int frames, Costs* costs)
{
    CarrovanState& st = game.state();
    int32_t lastScore = st.RoadScore;
    int lastPictures = game.field->pictureCount();
    bool lastInBands = game.field->presentingInBands();
    auto mark = std::chrono::steady_clock::now();
    auto lastPicture = mark;
    const test::FrameHook hook(game.launcher(), [&](int frame) {
        const auto now = std::chrono::steady_clock::now();
        if (costs && game.field->pictureCount() != lastPictures) {
            costs->longestPictureGapMs = std::max(
                costs->longestPictureGapMs, std::chrono::duration<double, std::milli>(now - lastPicture).count());
            lastPicture = now;
        }
        if (costs && frame > 1) {
            const double us = std::chrono::duration<double, std::micro>(now - mark).count();
            costs->all.push_back(us);
            if (st.RoadScore != lastScore)
                costs->generating.push_back(us);
            if (game.field->pictureCount() != lastPictures || lastInBands)
                costs->showing.push_back(us);
        }
        lastScore = st.RoadScore;
        lastPictures = game.field->pictureCount();
        lastInBands = game.field->presentingInBands();
        mark = now;
        st.CarX = int16_t(32 * st.RowRoadCol[st.CarRow] + 64);
        for (auto& row : st.ItemCol)
            row.fill(0);
        if (frame >= frames)
            st.Running = false;
    });
    game.Timer2Timer();
}

double at(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * values.size()))];
}

struct Run {
    double seconds = 0;
    double framesPerSecond = 0;
    double processorShare = 0;
    double picturesPerSecond = 0;  // pictures of the road the screen was given
    // Frames that ended a millisecond or more late, and the time they lost; and
    // of them, those that showed a picture or a band of one.
    int late = 0;
    double lateMs = 0;
    int lateShowing = 0;
    double lateShowingMs = 0;
    double longestPictureGapMs = 0;
};

constexpr double kLateUs = 1000;

void countLate(const std::vector<double>& frames, double frameUs, int& count, double& lostMs)
{
    for (double us : frames) {
        if (us - frameUs >= kLateUs) {
            ++count;
            lostMs += (us - frameUs) / 1000.0;
        }
    }
}

Run timedRun(Form3& game, int frames)
{
    game.state().Running = true;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessSeconds();
    const int picturesBefore = game.field->pictureCount();
    Costs costs;
    // Room for every frame's cost beforehand: no growth inside the timed loop.
    costs.all.reserve(static_cast<size_t>(frames) + 1);
    costs.showing.reserve(static_cast<size_t>(frames) + 1);
    runFrames(game, frames + 1, &costs);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    run.framesPerSecond = frames / run.seconds;
    run.picturesPerSecond = (game.field->pictureCount() - picturesBefore) / run.seconds;
    run.processorShare = (ProcessSeconds() - cpuStart) / run.seconds;
    const double frameUs = FrameMicroseconds(game.state());
    countLate(costs.all, frameUs, run.late, run.lateMs);
    countLate(costs.showing, frameUs, run.lateShowing, run.lateShowingMs);
    run.longestPictureGapMs = costs.longestPictureGapMs;
    return run;
}

// A fresh game on the skill given, set off with presses of Q, at the speed bar's value.
void setOff(Form3& game, int skill, int presses, int speedValue)
{
    game.state().Running = false;
    game.NewGame();
    game.Skill->setCurrentIndex(skill);
    game.KeyDown(KeyCode::Escape);
    for (int i = 0; i < presses; ++i)
        game.KeyDown(KeyCode::Q);
    game.VScrollbar1->setValue(speedValue);
}

}  // namespace

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    const bool fullScreen = argc > 1 && QByteArray(argv[1]) == "--full-screen";
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Form1 home{SettingsStore(folder.path())};
    auto* game = test::PlayGame<Form3>(home, GameIndex::Carrovan, fullScreen);
    std::unique_ptr<PerformanceTimer> realTimer = std::move(home.tmr);

    // Frame work at gear 4, speed 5.00.
    setOff(*game, 2, 1, 1);
    // The machine may be shared: its load tells how far the figures can be trusted.
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("Load average: %s", loadavg.readLine().constData());
    std::printf("Shown %s on %s\n", fullScreen ? "full screen" : "in a window",
                QGuiApplication::platformName().toUtf8().constData());
    std::printf("Carrovan at gear %d, speed %.2f: a frame of %.0f us\n",
                int(GearNumberOf(game->state(), game->state().GearValue)),
                game->state().SpeedFactor, FrameMicroseconds(game->state()));
    InstantCounter instant;
    home.tmr = std::make_unique<PerformanceTimer>(instant);
    Costs costs;
    game->state().Running = true;
    runFrames(*game, 20001, &costs);
    std::printf("Frame work, %zu frames: median %.1f us, 99th percentile %.1f us\n",
                costs.all.size(), at(costs.all, 0.5), at(costs.all, 0.99));
    std::printf("  the %zu frames that generated a stretch: median %.1f us, longest %.1f us\n",
                costs.generating.size(), at(costs.generating, 0.5), at(costs.generating, 1.0));
    {
        // The generation alone, on a copy of the game's state and pictures.
        CarrovanState st = game->state();
        CarrovanPictures pictures = game->pictures();
        std::vector<double> alone;
        for (int n = 0; n < 400; ++n) {
            const auto start = std::chrono::steady_clock::now();
            GenerateStretch(st, pictures, n % 2, 2, SharedRandom());
            alone.push_back(std::chrono::duration<double, std::micro>(
                                std::chrono::steady_clock::now() - start).count());
        }
        std::printf("  GenerateStretch alone, 400 stretches: median %.1f us, 99th percentile %.1f us\n",
                    at(alone, 0.5), at(alone, 0.99));
    }

    // The real loop, then the same loop paced by a busy wait.
    home.tmr = std::move(realTimer);
    const int frames = 8000;  // 5 seconds at 1600 a second
    const Run paced = timedRun(*game, frames);
    std::printf("Real loop, %d frames: %.3f s, %.0f frames/s (%.1f %% of 1600), processor %.1f %%,"
                " %.0f pictures/s shown\n",
                frames, paced.seconds, paced.framesPerSecond, paced.framesPerSecond / 16.0,
                100.0 * paced.processorShare, paced.picturesPerSecond);
    std::printf("  frames %.0f us or more late: %d, %.1f ms lost; of them showing a picture or a band: %d, %.1f ms\n",
                kLateUs, paced.late, paced.lateMs, paced.lateShowing, paced.lateShowingMs);
    SpinningCounter spinning;
    std::unique_ptr<PerformanceTimer> pacedTimer = std::move(home.tmr);
    home.tmr = std::make_unique<PerformanceTimer>(spinning);
    const Run busy = timedRun(*game, frames);
    std::printf("Busy wait, %d frames: %.3f s, %.0f frames/s, processor %.1f %%"
                " (the paced wait takes %.2f of it)\n",
                frames, busy.seconds, busy.framesPerSecond, 100.0 * busy.processorShare,
                paced.processorShare / busy.processorShare);
    home.tmr = std::move(pacedTimer);
    std::printf("Pace: Carrovan at gear 4, speed 5.00, %s on %s, %d frames: %.2f frames/s, %.1f %% of the "
                "designed 1600.00; on a busy wait %.2f frames/s (%.1f %%); %.0f pictures/s shown, the longest "
                "gap between two %.1f ms; processor %.1f %%\n",
                fullScreen ? "full screen" : "windowed", QGuiApplication::platformName().toUtf8().constData(),
                frames, paced.framesPerSecond, paced.framesPerSecond / 16.0, busy.framesPerSecond,
                busy.framesPerSecond / 16.0, paced.picturesPerSecond, paced.longestPictureGapMs,
                100.0 * paced.processorShare);

    // Gear 1 at speed 1.00: 25 ms frames.
    setOff(*game, 0, 1, 401);
    const Run slow = timedRun(*game, 120);
    std::printf("Gear %d at speed %.2f, 120 frames: %.3f s, %.1f frames/s (target 40), processor %.1f %%\n",
                int(GearNumberOf(game->state(), game->state().GearValue)),
                game->state().SpeedFactor, slow.seconds, slow.framesPerSecond,
                100.0 * slow.processorShare);
    game->state().Running = false;
    return 0;
}
