// SPDX-License-Identifier: MIT
// The soak bot's long run: every registered game played for many frames on the fake
// clock, windowed and full screen, with its invariants checked after every frame.
//
// Figures: frames played, windows opened, clicks, the bot's frames a second and
// whatever broke, with the seed of each pass. Usage: bench_soak [frames per game and
// mode, default 200000] [seed base, default 20261213]: a base printed by a run
// that broke replays it.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "games/game_list.h"
#include "shell/form1.h"
#include "support/soak_bot.h"
#include "support/bench_game.h"

using namespace vx;

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200000;
    const uint32_t base = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 20261213u;
    std::printf("seed base %u\n", base);
    // Offscreen windows cannot be raised; say so once, not a thousand times.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    QTemporaryDir folder;
    Form1 probe{SettingsStore(folder.path())};
    RegisterGames(probe);
    int broken = 0;
    for (const GameIndex game : kAllGames) {
        if (!probe.HasGame(game))
            continue;
        for (const bool fullScreen : {false, true}) {
            QElapsedTimer clock;
            clock.start();
            const uint32_t seed = test::SoakSeed(base, game, fullScreen);
            const test::SoakReport report = test::Soak(game, frames, seed, fullScreen);
            const double seconds = clock.nsecsElapsed() / 1e9;
            std::printf("%-40s %-11s seed %10u %8d frames %5d openings %6d clicks %9.0f frames/s  %s\n",
                        qPrintable(probe.cp(MenuIndex(game))->text()),
                        fullScreen ? "full screen" : "windowed", seed, report.frames, report.openings,
                        report.clicks, report.frames / seconds,
                        report.failures.isEmpty() ? "invariants held" : "BROKEN");
            for (const QString& failure : report.failures)
                std::printf("    %s\n", qPrintable(failure));
            broken += report.failures.isEmpty() ? 0 : 1;
        }
    }
    return broken == 0 ? 0 : 1;
}
