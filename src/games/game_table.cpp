// SPDX-License-Identifier: MIT
#include "games/game_list.h"

#include "games/bounzel/bounzel_window.h"
#include "games/carrovan/carrovan_window.h"
#include "games/munchola/munchola_window.h"
#include "games/squell/squell_window.h"
#include "games/tallimo/tallimo_window.h"
#include "shell/form1.h"

namespace vx {

namespace {

template <typename Window>
std::unique_ptr<GameForm> Make(GameHost& launcher)
{
    return std::make_unique<Window>(launcher);
}

// One row per game, in menu order: a new game is its folder, its name in
// GameIndex and its row here. The launcher shows the menu items in the player's
// language (marked here, translated where they are shown); the names stay as they are.
constexpr std::array<GameEntry, kGameCount> kGames = {{
    {GameIndex::Munchola, "Munchola", QT_TRANSLATE_NOOP("vx::Form1", "&Munchola - very fast food"),
     QT_TRANSLATE_NOOP("vx::Form1", "Full Screen - Munchola"),
     QSize(640, 480), QSize(640, 480), Make<Form2>},
    {GameIndex::Carrovan, "Carrovan", QT_TRANSLATE_NOOP("vx::Form1", "&Carrovan - car driving"),
     QT_TRANSLATE_NOOP("vx::Form1", "Full Screen - Carrovan"),
     QSize(800, 600), QSize(800, 600), Make<Form3>},
    {GameIndex::Bounzel, "Bounzel", QT_TRANSLATE_NOOP("vx::Form1", "&Bounzel - ball game"),
     QT_TRANSLATE_NOOP("vx::Form1", "Full Screen - Bounzel"),
     QSize(677, 460), QSize(640, 480), Make<Form4>},
    {GameIndex::Tallimo, "Tallimo", QT_TRANSLATE_NOOP("vx::Form1", "&Tallimo - collect digits and letters"),
     QT_TRANSLATE_NOOP("vx::Form1", "Full Screen - Tallimo"),
     QSize(800, 600), QSize(800, 600), Make<Form5>},
    {GameIndex::Squell, "Squell", QT_TRANSLATE_NOOP("vx::Form1", "&Squell - catch the squares"),
     QT_TRANSLATE_NOOP("vx::Form1", "Full Screen - Squell"),
     QSize(677, 460), QSize(640, 480), Make<Form6>},
}};

constexpr bool RowsInMenuOrder()
{
    for (int i = 0; i < kGameCount; ++i) {
        if (MenuIndex(kGames[static_cast<std::size_t>(i)].index) != i)
            return false;
    }
    return true;
}
static_assert(RowsInMenuOrder(), "each game's row stands at its menu index");

}  // namespace

const std::array<GameEntry, kGameCount>& Games()
{
    return kGames;
}

void RegisterGames(Form1& launcher)
{
    for (const GameEntry& game : kGames)
        launcher.RegisterGame(game.index, [make = game.make](Form1& home) { return make(home); });
}

}  // namespace vx
