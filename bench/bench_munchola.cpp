// SPDX-License-Identifier: MIT
// Cost of Munchola's deciding and of one sub-step's redraw on "Hard", and the
// processor share of the real loop against a busy wait.
//
// Figures:
//  - the decisions of one frame (70 foods, each looking at the other 69, the
//    player's step and the penguin's search), with the board's only fire in the far
//    corner (the longest search) and with the board full of fires;
//  - the work of a whole frame through the window (decisions, sixteen redraws of
//    clear, 900 fires, 70 foods, penguin and player, with their refreshes and
//    pumps) on a stopwatch whose waits return at once, and from it one sub-step;
//  - processor time of the real loop paced at 128 ms a frame, and of a busy wait
//    that spins on the stopwatch and pumps for the same time.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "games/munchola/munchola_window.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "shell/form1.h"
#include "support/bench_clocks.h"
#include "support/bench_game.h"
#include "support/game_rig.h"

using namespace vx;
using test::InstantCounter;
using test::ProcessSeconds;

namespace {

using S = MuncholaState;
using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Spread {
    double median;
    double p99;
};

Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 99 / 100]};
}

// One frame's decisions, as the loop makes them.
void decide(S& st, Random& random)
{
    for (int i = 0; i <= st.LastFood; ++i) {
        if (!st.FoodEaten[i])
            DecideFood(st, i, random);
    }
    DecidePlayerStep(st);
    FacePlayer(st);
    DecidePenguin(st, random);
}

Spread timeDecisions(bool fullOfFires, int rounds)
{
    Random random;
    random.Seed(99);
    std::vector<double> costs;
    for (int round = 0; round < rounds; ++round) {
        S st;
        BeginGame(st, 2, random);
        st.PlayerX = 224;
        st.PlayerY = 256;
        st.PenguinX = 0;
        st.PenguinY = 0;
        if (fullOfFires) {
            for (auto& column : st.Fires)
                column.fill(2);
            st.Fires[0][0] = 0;  // the penguin searches from a cell without one
        } else {
            st.Fires[29][29] = 2;
        }
        const auto start = Clock::now();
        decide(st, random);
        costs.push_back(microsSince(start));
    }
    return spread(costs);
}

// Runs the window's loop until frames have started, keeping the board full: every
// cell burning and every food in play (none can be eaten: the player stands in a
// corner the foods never reach in one frame).
std::vector<double> runFrames(Form2& game, int frames, bool fillBoard)
{
    std::vector<double> costs;
    auto mark = Clock::now();
    const test::FrameHook hook(game.launcher(), [&](int frame) {
        if (frame > 1)
            costs.push_back(microsSince(mark));
        mark = Clock::now();
        S& st = game.state();
        if (fillBoard) {
            for (auto& column : st.Fires)
                column.fill(4);
            for (int i = 0; i <= st.LastFood; ++i) {
                st.FoodEaten[i] = false;
                st.FoodX[i] = int16_t(16 * (2 + i % 25));
                st.FoodY[i] = int16_t(16 * (2 + i / 25 * 8));
            }
        }
        st.EatenCount = 0;
        if (frame >= frames)
            game.loop().Running = false;
    });
    game.ContinueClick();
    return costs;
}

}  // namespace

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    QApplication app(argc, argv);

    const Spread far = timeDecisions(false, 3000);
    const Spread full = timeDecisions(true, 3000);
    std::printf("Munchola decisions of a frame, Hard (70 foods and the penguin), 3000 frames:\n");
    std::printf("  one fire in the far corner: median %.1f us, 99th percentile %.1f us\n",
                far.median, far.p99);
    std::printf("  board full of fires:        median %.1f us, 99th percentile %.1f us\n",
                full.median, full.p99);

    QTemporaryDir folder;
    Form1 home{SettingsStore(folder.path())};
    auto* game = test::PlayGame<Form2>(home, GameIndex::Munchola);
    game->Skill->setCurrentIndex(2);

    InstantCounter instant;
    std::unique_ptr<PerformanceTimer> realTimer = std::move(home.tmr);
    home.tmr = std::make_unique<PerformanceTimer>(instant);
    const Spread frame = spread(runFrames(*game, 1001, true));
    std::printf("Whole frame through the window, board full (900 fires, 70 foods), 1000 frames:\n");
    std::printf("  median %.1f us, 99th percentile %.1f us; one sub-step about %.1f us "
                "(frame less decisions, over 16)\n",
                frame.median, frame.p99, (frame.median - full.median) / 16);

    home.tmr = std::move(realTimer);
    constexpr int kFrames = 23;  // about 3 s at 128 ms, the frame on "Hard"
    test::ComparePace("Munchola, Hard", 1e6 / 128000.0, home.tmr, kFrames, [&] {
        game->NewGameClick();
        runFrames(*game, kFrames + 1, false);
    });
    return 0;
}
