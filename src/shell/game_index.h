// SPDX-License-Identifier: MIT
#pragma once
// The games of the pack: their numbers, and the one table that says what each is.
// The table itself lives with the games (games/game_table.cpp); the launcher, the
// command line, the About window and the game windows all read it, so a new game
// is its folder, its name here and its row there.

#include <QSize>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace vx {

class GameForm;
class GameHost;

/// The games, numbered as their Play and Options items.
enum class GameIndex : int { Munchola, Carrovan, Bounzel, Tallimo, Squell, Last = Squell };

inline constexpr int kGameCount = static_cast<int>(GameIndex::Last) + 1;

/// Every game, in menu order.
inline constexpr std::array<GameIndex, kGameCount> kAllGames = [] {
    std::array<GameIndex, kGameCount> all{};
    for (int i = 0; i < kGameCount; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<GameIndex>(i);
    return all;
}();

/// What the pack knows of one game.
struct GameEntry {
    GameIndex index;
    /// The game's own name, as the player knows it and types after --play.
    const char* name;
    /// Its item in the launcher's Play menu, and its full-screen switch in Options.
    const char* playItem;
    const char* fullScreenItem;
    /// The window's client area while windowed; the desktop's frame goes around it.
    QSize designedSize;
    /// The display mode asked for when the game opens full screen (16 bits, at most 120 Hz).
    QSize displayMode;
    /// Builds the game's window for the launcher that opens it.
    std::unique_ptr<GameForm> (*make)(GameHost& launcher);
};

/// The table, one row per game in menu order.
const std::array<GameEntry, kGameCount>& Games();

/// The menu index of a game (the digit of its "FullScreen" settings key).
constexpr int MenuIndex(GameIndex game)
{
    return static_cast<int>(game);
}

/// The game of a menu index; empty for an index with no game.
constexpr std::optional<GameIndex> GameAt(int menuIndex)
{
    if (menuIndex < 0 || menuIndex >= kGameCount)
        return std::nullopt;
    return static_cast<GameIndex>(menuIndex);
}

inline const GameEntry& GameEntryOf(GameIndex game)
{
    return Games()[static_cast<std::size_t>(MenuIndex(game))];
}

/// The game's own name, as the player knows it.
inline const char* GameName(GameIndex game)
{
    return GameEntryOf(game).name;
}

}  // namespace vx
