// SPDX-License-Identifier: MIT
#include "games/game_list.h"

#include "games/bounzel/bounzel_window.h"
#include "games/carrovan/carrovan_window.h"
#include "games/munchola/munchola_window.h"
#include "games/squell/squell_window.h"
#include "games/tallimo/tallimo_window.h"
#include "shell/form1.h"

namespace vx {

// Ties each of the five game indexes to a factory that makes its window, Form2 for Munchola
// through Form6 for Squell, built on the Form1 the launcher passes in.
void RegisterGames(Form1& launcher)
{
    // The lambdas capture nothing; the window reaches the launcher only through home.
    launcher.RegisterGame(GameIndex::Munchola, [](Form1& home) { return std::make_unique<Form2>(home); });
    launcher.RegisterGame(GameIndex::Carrovan, [](Form1& home) { return std::make_unique<Form3>(home); });
    launcher.RegisterGame(GameIndex::Bounzel, [](Form1& home) { return std::make_unique<Form4>(home); });
    launcher.RegisterGame(GameIndex::Tallimo, [](Form1& home) { return std::make_unique<Form5>(home); });
    launcher.RegisterGame(GameIndex::Squell, [](Form1& home) { return std::make_unique<Form6>(home); });
}

}  // namespace vx
