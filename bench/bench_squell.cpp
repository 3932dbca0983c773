// SPDX-License-Identifier: MIT
// Cost of a Squell frame on a full board, and the processor time a running game
// takes against a busy wait in the same run.
//
// Figures: the work of one frame with all 441 cells filled (the clear to the
// base picture, 441 cells redrawn, the falling square, the player and the
// pumps) measured with a stopwatch whose waits return at once; then the
// processor share of the real loop on "Hard" (80 ms frames) and of a busy wait
// that pumps and reads the stopwatch for the same frames.

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "games/squell/squell_window.h"
#include "platform/pump.h"
#include "shell/form1.h"
#include "support/bench_clocks.h"
#include "support/bench_game.h"
#include "support/game_rig.h"

using namespace vx;
using test::InstantCounter;
using test::ProcessSeconds;

namespace {

using S = SquellState;

// Every cell holds a square, a flower, a present or a bag; the player's is free
// and the falling square stays in mid-air, so the game never ends.
void fillBoard(S& st)
{
    for (int c = 0; c < S::kCells; ++c)
        for (int r = 0; r < S::kCells; ++r)
            st.Board[c][r] = static_cast<int16_t>(1 + (c + r) % 4);
    st.Board[st.PlayerCol][st.PlayerRow] = S::kEmpty;
    st.DropCol = 3;
    st.DropRow = 5;
    st.Phase = 1;
}

// Runs frames in the "Continue" click until `frames` have started.
void runFrames(Form6& game, int frames, std::vector<double>* costs)
{
    auto mark = std::chrono::steady_clock::now();
    const test::FrameHook hook(game.launcher(), [&](int frame) {
        const auto now = std::chrono::steady_clock::now();
        if (costs && frame > 1)
            costs->push_back(std::chrono::duration<double, std::micro>(now - mark).count());
        fillBoard(game.state());
        mark = std::chrono::steady_clock::now();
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
    auto* game = test::PlayGame<Form6>(home, GameIndex::Squell);
    game->Skill->setCurrentIndex(2);

    InstantCounter instant;
    std::unique_ptr<PerformanceTimer> realTimer = std::move(home.tmr);
    home.tmr = std::make_unique<PerformanceTimer>(instant);
    std::vector<double> costs;
    runFrames(*game, 3001, &costs);
    std::sort(costs.begin(), costs.end());
    std::printf("Squell frame work, full board (441 cells), %zu frames:\n", costs.size());
    std::printf("  median %.1f us, 99th percentile %.1f us (budget 300 us, of an 80000 us frame)\n",
                costs[costs.size() / 2], costs[costs.size() * 99 / 100]);

    // The two drawing parts of a frame on their own.
    {
        Surface& board = game->Picture1->surface();
        const Surface cleared = board;
        const Surface& square = game->bp(S::kSquarePicture)->surface();
        const Surface& flower = game->bp(S::kFlowerPicture)->surface();
        constexpr int kRounds = 500;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i)
            OpaqueCopy(board, 0, 0, board.width(), board.height(), cleared, 0, 0);
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i)
            for (int c = 0; c < S::kCells; ++c)
                for (int r = 0; r < S::kCells; ++r)
                    if ((c + r) % 2)
                        OpaqueCopy(board, 16 * c, 16 * r, 16, 16, square, 0, 0);
                    else
                        KeyedCopy(board, 16 * c, 16 * r, 16, 16, flower, 0, 0, 16, 16);
        auto t2 = std::chrono::steady_clock::now();
        std::printf("  of which: clear to the base picture %.1f us, 441 cells drawn %.1f us\n",
                    std::chrono::duration<double, std::micro>(t1 - t0).count() / kRounds,
                    std::chrono::duration<double, std::micro>(t2 - t1).count() / kRounds);
    }

    home.tmr = std::move(realTimer);
    constexpr int kFrames = 40;  // 3.2 s at 80 ms, the frame on "Hard"
    // The loop asks whether it still runs after a frame's wait: the frame whose
    // first pump stops it runs to its end, so kFrames whole frames are timed.
    test::ComparePace("Squell, Hard", 1e6 / (1000.0 * game->state().FrameMs), home.tmr, kFrames,
                      [&] { runFrames(*game, kFrames, nullptr); });
    return 0;
}
