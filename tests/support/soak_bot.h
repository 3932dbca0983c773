// SPDX-License-Identifier: MIT
#pragma once
// A bot that plays a game for many frames on the fake clock: it holds and
// releases the game keys at random, clicks the window's buttons and lists, and
// reopens the window whenever it closed; after every frame it checks the game's
// own invariants and that no loop of the game runs twice at once.

#include <QStringList>
#include <cstdint>

#include "shell/game_index.h"

namespace vx::test {

struct SoakReport {
    int frames = 0;
    int openings = 0;
    int clicks = 0;
    /// What went wrong, with the frame it was seen at; the bot stops at the first few.
    QStringList failures;
};

/// The seed of one pass of a soak run from base: its own for each game and for each
/// of the game's two modes, so that no pass plays another's game again.
uint32_t SoakSeed(uint32_t base, GameIndex game, bool fullScreen);

/// Plays game for at least frames frames (windowed, or full screen) with the bot's
/// choices drawn from seed.
SoakReport Soak(GameIndex game, int frames, uint32_t seed, bool fullScreen = false);

class GameRig;
/// Plays game as Soak does, opened from rig's launcher beside whatever else is
/// open there, and closes it at the end.
SoakReport Play(GameRig& rig, GameIndex game, int frames, uint32_t seed);

}  // namespace vx::test
