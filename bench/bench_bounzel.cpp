// SPDX-License-Identifier: MIT
// Cost of a Bounzel frame and the processor time its loop takes while it waits.
//
// Figures: the work of one frame (clear the back buffer, 4 paddle halves, 8
// obstacles, the ball, one copy of the back buffer, one present and the pumps)
// measured with a stopwatch whose waits return at once; then the processor share
// of the real loop paced at 25000 microseconds a frame, next to a busy wait for
// the same frames in the same run.

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "games/bounzel/bounzel_window.h"
#include "platform/pump.h"
#include "shell/form1.h"
#include "support/bench_clocks.h"
#include "support/bench_game.h"
#include "support/game_rig.h"

using namespace vx;
using test::InstantCounter;
using test::ProcessSeconds;

namespace {

// Keeps a grey ball rising through the middle, where no rule ends the loop.
void keepBallInPlay(BounzelState& st)
{
    st.BallX = 152;
    st.BallY = 200;
    st.BallDirY = -1;
    st.BallColour = BounzelState::kGrey;
}

// Serves and runs frames until `frames` have started.
void runFrames(Form4& game, int frames, std::vector<double>* costs)
{
    auto mark = std::chrono::steady_clock::now();
    const test::FrameHook hook(game.launcher(), [&](int frame) {
        const auto now = std::chrono::steady_clock::now();
        if (costs && frame > 1)
            costs->push_back(std::chrono::duration<double, std::micro>(now - mark).count());
        mark = now;
        keepBallInPlay(game.state());
        if (frame >= frames)
            game.loop().Running = false;
    });
    game.ContinueClick();
}

}  // namespace

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Form1 home{SettingsStore(folder.path())};
    auto* game = test::PlayGame<Form4>(home, GameIndex::Bounzel);

    InstantCounter instant;
    std::unique_ptr<PerformanceTimer> realTimer = std::move(home.tmr);
    home.tmr = std::make_unique<PerformanceTimer>(instant);
    std::vector<double> costs;
    runFrames(*game, 5001, &costs);
    std::sort(costs.begin(), costs.end());
    std::printf("Bounzel frame work, %zu frames:\n", costs.size());
    std::printf("  median %.1f us, 99th percentile %.1f us, of a 25000 us frame (budget 300 us)\n",
                costs[costs.size() / 2], costs[costs.size() * 99 / 100]);

    home.tmr = std::move(realTimer);
    constexpr int kFrames = 200;
    test::ComparePace("Bounzel", 1e6 / BounzelState::kFrameMicroseconds, home.tmr, kFrames,
                      [&] { runFrames(*game, kFrames + 1, nullptr); });
    return 0;
}
