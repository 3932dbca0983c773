// SPDX-License-Identifier: MIT
#include <QComboBox>

#include "games/squell/squell_window.h"
#include "platform/random.h"
#include "services/pacing.h"
#include "shell/form1.h"
#include "shell/guarded.h"

namespace vx {

void Form6::RunSquares()
{
    StartGame(st_, Skill->currentIndex());
    while (loop_.Running && launcher().tmr)
        Frame();
}

void Form6::Frame()
{
    PerformanceTimer& tmr = *launcher().tmr;
    tmr.StartTimer();
    inFrame_ = true;
    bool grounded = false;
    Guarded([&] { grounded = PlayFrame(st_, *this, SharedRandom()); });
    inFrame_ = false;
    if (grounded)
        loop_.Running = false;
    if (newGamePutOff_)
        resetNow();
    Picture1->Refresh();
    // The wait does not look at Running: a stop asked for during it takes effect
    // when it is over.
    if (loop_.Running)
        WaitMicroseconds(tmr, 1000.0 * st_.FrameMs);
}

}  // namespace vx
