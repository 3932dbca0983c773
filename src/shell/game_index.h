// SPDX-License-Identifier: MIT
#pragma once
// The five games, numbered as their Play and Options items.

#include <array>
#include <optional>

namespace vx {

enum class GameIndex : int { Munchola = 0, Carrovan = 1, Bounzel = 2, Tallimo = 3, Squell = 4 };

inline constexpr int kGameCount = 5;

inline constexpr std::array<GameIndex, kGameCount> kAllGames = {
    GameIndex::Munchola, GameIndex::Carrovan, GameIndex::Bounzel, GameIndex::Tallimo,
    GameIndex::Squell};

/// The menu index of a game (the digit of its "FullScreen" settings key).
constexpr int MenuIndex(GameIndex game)
{
    return static_cast<int>(game);
}

/// The game's own name, as the player knows it.
constexpr const char* GameName(GameIndex game)
{
    switch (game) {
    case GameIndex::Munchola:
        return "Munchola";
    case GameIndex::Carrovan:
        return "Carrovan";
    case GameIndex::Bounzel:
        return "Bounzel";
    case GameIndex::Tallimo:
        return "Tallimo";
    case GameIndex::Squell:
        return "Squell";
    }
    return "";
}

/// The game of a menu index; empty for an index with no game.
constexpr std::optional<GameIndex> GameAt(int menuIndex)
{
    if (menuIndex < 0 || menuIndex >= kGameCount)
        return std::nullopt;
    return static_cast<GameIndex>(menuIndex);
}

}  // namespace vx
