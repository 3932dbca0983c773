#include "games/game_list.h"

#include "games/squell/squell_window.h"
#include "games/tallimo/tallimo_window.h"
#include "shell/form1.h"

namespace vx {

void RegisterGames(Form1& launcher)
{
    launcher.RegisterGame(GameIndex::Tallimo, [](Form1& home) { return std::make_unique<Form5>(home); });
    launcher.RegisterGame(GameIndex::Squell, [](Form1& home) { return std::make_unique<Form6>(home); });
}

}  // namespace vx
