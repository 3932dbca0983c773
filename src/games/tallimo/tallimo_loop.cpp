// SPDX-License-Identifier: MIT
#include <QComboBox>

#include "games/tallimo/tallimo_window.h"
#include "platform/random.h"
#include "services/pacing.h"
#include "shell/form1.h"

namespace vx {

namespace {
using S = TallimoState;
// Every sprite is copied as a 32 by 32 square.
constexpr int kSpriteSize = 32;
constexpr int kAsteroid = 0;
constexpr int kSaucer = 1;
// Indices into Ikonice: the digit sprites run from 2 up to just before the first letter at 7, and
// the two balls come at 12 and 13.
constexpr int kFirstDigit = 2;
constexpr int kFirstLetter = 7;
constexpr int kFootball = 12;
constexpr int kBasketball = 13;
}  // namespace

void Form5::RunFrames()
{
    // Running is checked again after DrawBackdrop, so a stop that arrives during it skips the rest
    // of the frame.
    while (st_.Running && launcher().tmr) {
        launcher().tmr->StartTimer();
        DrawBackdrop();
        if (!st_.Running)
            break;
        DrawPrizes();
        // The slots are split between the two hazard pairs: with ItemCount 7, half is 3, so slots
        // 1 to 3 draw saucer and asteroid, and slots 4 to 7 draw football and basketball.
        const int half = st_.ItemCount / 2;
        DrawHazards(1, half, kSaucer, kAsteroid);
        DrawHazards(half + 1, st_.ItemCount, kFootball, kBasketball);
        DrawSprite(avion, st_.ShipX, S::kShipTop);
        PresentField();
        // Key code 0 passes no key of its own, so this step settles the frame's collisions and
        // then moves the ship with code 0.
        ShipStep(0);
        if (st_.Crashed) {
            EndCrashedGame();
            break;
        }
        st_.TickCount = static_cast<int16_t>((st_.TickCount + 1) % S::kTickCycle);
        // The timer is looked up again before the wait, and the wait is skipped if the launcher no
        // longer has one.
        if (PerformanceTimer* tmr = launcher().tmr.get())
            WaitMicroseconds(*tmr, S::kFrameMicroseconds);
    }
}

void Form5::EndCrashedGame()
{
    // Running is cleared before the sound plays, so the frame loop stops even if the sound pumps
    // events.
    st_.Running = false;
    PlayBankSound(13);
    SaveHighScore();
    st_.NewGamePending = true;
    menu2->setEnabled(true);
    Picture3->show();
}

void Form5::DrawBackdrop()
{
    Surface& target = field->surface();
    const Surface& tile = Picture5->surface();
    // Five rows by three columns of tiles, shifted down by ScrollY; AdvanceScroll then moves the
    // offset for the next frame.
    for (int r = 0; r <= 4; ++r) {
        for (int c = 0; c <= 2; ++c)
            OpaqueCopy(target, c * S::kTileWidth, st_.ScrollY + r * S::kTileHeight, S::kTileWidth,
                       S::kTileHeight, tile, 0, 0);
    }
    AdvanceScroll(st_);
}

void Form5::DrawPrizes()
{
    Random& random = SharedRandom();
    for (int i = 1; i <= st_.ItemCount && i < S::kSlots; ++i) {
        // Kind 0 shows a digit: PrizeDigit 3 gives sprite 4. Any other kind shows a letter: kind 2
        // gives sprite 8.
        const int sprite = st_.PrizeKind[i] == 0 ? kFirstDigit + st_.PrizeDigit[i] - 1
                                                 : kFirstLetter + st_.PrizeKind[i] - 1;
        DrawSprite(Ikonice(sprite), st_.PrizeX[i], st_.PrizeY[i]);
        // Only prizes pass their kind and digit to MoveObject; hazards pass null for both.
        MoveObject(st_, st_.PrizeY[i], st_.PrizeSlow[i], st_.PrizeX[i], &st_.PrizeKind[i],
                   &st_.PrizeDigit[i], random);
    }
}

void Form5::DrawHazards(int first, int last, int group1Sprite, int group2Sprite)
{
    Random& random = SharedRandom();
    for (int i = first; i <= last && i < S::kSlots; ++i) {
        DrawSprite(Ikonice(group1Sprite), st_.Hazard1X[i], st_.Hazard1Y[i]);
        MoveObject(st_, st_.Hazard1Y[i], st_.Hazard1Slow[i], st_.Hazard1X[i], nullptr, nullptr,
                   random);
        DrawSprite(Ikonice(group2Sprite), st_.Hazard2X[i], st_.Hazard2Y[i]);
        MoveObject(st_, st_.Hazard2Y[i], st_.Hazard2Slow[i], st_.Hazard2X[i], nullptr, nullptr,
                   random);
    }
}

void Form5::DrawSprite(PictureBox* sprite, double x, double y)
{
    if (!sprite)
        return;
    // The double positions are truncated to whole pixels by the int cast.
    KeyedCopy(field->surface(), static_cast<int>(x), static_cast<int>(y), kSpriteSize, kSpriteSize,
              sprite->surface(), 0, 0, kSpriteSize, kSpriteSize, TransparentKey);
}

void Form5::PresentField()
{
    field->Refresh();
}

void Form5::ShipStep(int16_t k)
{
    if (st_.Crashed || menuShown())
        return;
    // A sound played during the collision pass pumps events, so a key can arrive
    // in the middle of it; that key's own step runs once the pass is over, so
    // collisions are never settled twice nor at two columns in one pass.
    if (shipStepDepth_ > 0) {
        deferredKeys_.push_back(k);
        return;
    }
    ++shipStepDepth_;
    ShipCollisions(st_, *this, SharedRandom());
    MoveShip(st_, k);
    --shipStepDepth_;
    // Keys that arrived during the pass are replayed in arrival order, each through ShipStep, so
    // each one checks again for a crash or the menu.
    while (!deferredKeys_.empty()) {
        const int16_t next = deferredKeys_.front();
        deferredKeys_.erase(deferredKeys_.begin());
        ShipStep(next);
    }
}

}  // namespace vx
