// SPDX-License-Identifier: MIT
#pragma once
// A game opened for a benchmark: on the offscreen platform unless told otherwise,
// from a launcher of its own, as its Play item opens it.

#include <QtGlobal>

#include "games/game_list.h"
#include "platform/heap.h"
#include "platform/scheduling.h"
#include "shell/form1.h"

namespace vx::test {

/// Sets the process up as the program does at its start (how it asks for
/// memory), on the offscreen platform unless the environment names another (an
/// X server, for figures that include showing pictures). Call before the
/// application is made.
inline void StartAsTheProgramDoes()
{
    GiveEveryPictureItsOwnMapping();
    AskForShortTurns();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// Opens the game through its Play item, in a window or full screen, with every
/// game registered as the program registers them.
template <typename Form>
Form* PlayGame(Form1& home, GameIndex game, bool fullScreen = false)
{
    RegisterGames(home);
    home.FullScreenItem(game)->setChecked(fullScreen);
    home.PlayClick(game);
    return static_cast<Form*>(home.Game(game));
}

}  // namespace vx::test
