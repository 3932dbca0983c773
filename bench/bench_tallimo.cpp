// SPDX-License-Identifier: MIT
// Cost of a Tallimo frame and the processor time its loop takes while it waits.
//
// Figures: the work of one frame on "Hard skill" (15 backdrop copies, 90 keyed
// sprite copies, the ship, the present and the pumps) measured with a stopwatch
// whose waits return at once; then the processor share of the real loop paced at
// 7000 microseconds a frame.

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "games/tallimo/tallimo_window.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "shell/form1.h"
#include "support/bench_clocks.h"
#include "support/bench_game.h"
#include "support/game_rig.h"

using namespace vx;
using test::InstantCounter;
using test::ProcessSeconds;

namespace {

// Runs frames until `frames` have started, keeping the ship where nothing can touch it.
void runFrames(Form5& game, int frames, std::vector<double>* costs)
{
    auto mark = std::chrono::steady_clock::now();
    const test::FrameHook hook(game.launcher(), [&](int frame) {
        const auto now = std::chrono::steady_clock::now();
        if (costs && frame > 1)
            costs->push_back(std::chrono::duration<double, std::micro>(now - mark).count());
        mark = now;
        game.state().ShipX = 800;  // off every column: no crash, no prize
        if (frame >= frames)
            game.state().Running = false;
    });
    game.state().ShipX = 800;
    game.Timer1Timer();
}

}  // namespace

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Form1 home{SettingsStore(folder.path())};
    auto* game = test::PlayGame<Form5>(home, GameIndex::Tallimo);
    game->menu2->setCurrentIndex(2);
    game->KeyDown(KeyCode::Escape);

    InstantCounter instant;
    std::unique_ptr<PerformanceTimer> realTimer = std::move(home.tmr);
    home.tmr = std::make_unique<PerformanceTimer>(instant);
    std::vector<double> costs;
    runFrames(*game, 2001, &costs);
    std::sort(costs.begin(), costs.end());
    std::printf("Tallimo frame work, Hard skill (%d objects a group), %zu frames:\n",
                int(game->state().ItemCount), costs.size());
    std::printf("  median %.1f us, 99th percentile %.1f us, of a 7000 us frame\n",
                costs[costs.size() / 2], costs[costs.size() * 99 / 100]);

    home.tmr = std::move(realTimer);
    constexpr int kFrames = 430;  // 3 s
    test::ComparePace("Tallimo", 1e6 / TallimoState::kFrameMicroseconds, home.tmr, kFrames, [&] {
        game->state().Running = true;
        runFrames(*game, kFrames + 1, nullptr);
    });
    return 0;
}
