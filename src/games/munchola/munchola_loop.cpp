// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QLabel>

#include "games/munchola/munchola_window.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "services/pacing.h"
#include "shell/form1.h"
#include "shell/guarded.h"

namespace vx {

namespace {
using S = MuncholaState;
constexpr int kSpriteSize = 16;
}  // namespace

void Form2::RunGame()
{
    st_.StartTime = static_cast<float>(SecondsSinceMidnight());
    Guarded([&] { Skill->setEnabled(false); });
    Guarded([&] {
        BeginGame(st_, Skill->currentIndex(), SharedRandom());
        foodsDealt_ = true;
    });
    while (loop_.Running && launcher().tmr)
        Frame();
}

void Form2::Frame()
{
    PerformanceTimer& tmr = *launcher().tmr;
    tmr.StartTimer();
    Random& random = SharedRandom();
    for (int i = 0; i <= st_.LastFood && i < S::kFoodSlots; ++i) {
        if (!st_.FoodEaten[i])
            DecideFood(st_, i, random);
    }
    DecidePlayerStep(st_);
    Guarded([&] { ShowTime(); });
    FacePlayer(st_);
    if (penguinOn())
        DecidePenguin(st_, random);
    for (int j = 0; j < S::kSubSteps; ++j) {
        if (!SubStep(j))
            break;
    }
    EatFoods(st_, *this);
    BurnFires(st_, penguinOn());
    WaitFromFrameStart(S::kSubSteps);
}

// The clock shows the game's time; the label is repainted at once when it changes.
void Form2::ShowTime()
{
    const float t = static_cast<float>(SecondsSinceMidnight()) - st_.StartTime;
    const QString text = protime(t);
    if (text == Cash2->text())
        return;
    Cash2->setText(text);
    Cash2->repaint();
}

// One pixel of every mover, the board drawn and shown, then the wait for the
// sub-step's time. False when the game was stopped during the previous wait: the
// board then shows the player's start picture and the frame goes on to its end.
bool Form2::SubStep(int j)
{
    const bool penguin = penguinOn();
    MoveMovers(st_, j, penguin);
    Surface& board = Picture1->surface();
    board.clear();
    for (int c = 0; c < S::kCells; ++c) {
        for (int r = 0; r < S::kCells; ++r) {
            if (st_.Fires[c][r] > 0)
                Blit(S::kFirePicture, S::kCell * c, S::kCell * r);
        }
    }
    for (int i = 0; i <= st_.LastFood && i < S::kFoodSlots; ++i) {
        if (st_.FoodEaten[i])
            continue;
        MoveFood(st_, i);
        Blit(st_.FoodSprite[i], st_.FoodX[i], st_.FoodY[i]);
    }
    if (!loop_.Running) {
        board.clear();
        Blit(S::kPlayerLeft, S::kPlayerStartX, S::kPlayerStartY);
        st_.PlayerSprite = S::kPlayerLeft;
        return false;
    }
    if (penguin)
        Blit(st_.PenguinSprite, st_.PenguinX, st_.PenguinY);
    Blit(st_.PlayerSprite, st_.PlayerX, st_.PlayerY);
    Picture1->Refresh();
    // After the last sub-step the frame's settling comes first, so no wait.
    WaitFromFrameStart(j < S::kSubSteps - 1 ? j + 1 : 0);
    return true;
}

void Form2::Blit(int16_t picture, int x, int y)
{
    const PictureBox* sprite = bp(picture);
    if (!sprite)
        return;
    KeyedCopy(Picture1->surface(), x, y, kSpriteSize, kSpriteSize, sprite->surface(), 0, 0,
              kSpriteSize, kSpriteSize, TransparentKey);
}

// Each picture stays until its share of the frame has passed since the frame's
// start, and the frame is filled up to its whole length; a stop ends the wait at
// once. After the last picture the events are only let in.
void Form2::WaitFromFrameStart(int steps)
{
    PerformanceTimer* tmr = launcher().tmr.get();
    if (!tmr)
        return;
    tmr->StopTimer();
    PumpEvents();
    WaitWhile(*tmr, 1000.0 * st_.StepMs * steps, loop_.Running);
}

}  // namespace vx
