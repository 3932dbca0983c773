#include "games/game_list.h"

#include "shell/form1.h"

namespace vx {

void RegisterGames(Form1& launcher)
{
    (void)launcher;
}

}  // namespace vx
