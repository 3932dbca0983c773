// SPDX-License-Identifier: MIT
#include "games/squell/squell_state.h"

#include "platform/keys.h"
#include "platform/random.h"

namespace vx {

namespace {

using S = SquellState;

bool isUp(int16_t code)
{
    return DirectionOfKey(code) == Direction::Up;
}
bool isDown(int16_t code)
{
    return DirectionOfKey(code) == Direction::Down;
}
bool isLeft(int16_t code)
{
    return DirectionOfKey(code) == Direction::Left;
}
bool isRight(int16_t code)
{
    return DirectionOfKey(code) == Direction::Right;
}

void redrawBoard(const S& st, SquellEffects& fx)
{
    fx.ClearBoard();
    for (int16_t c = 0; c <= S::kLast; ++c) {
        for (int16_t r = 0; r <= S::kLast; ++r) {
            switch (st.Board[c][r]) {
                case S::kSquare: fx.DrawBp(S::kSquarePicture, c, r); break;
                case S::kFlower: fx.DrawBp(S::kFlowerPicture, c, r); break;
                case S::kPresent: fx.DrawBp(S::kPresentPicture, c, r); break;
                case S::kBag: fx.DrawBp(S::kBagPicture, c, r); break;
                default: break;
            }
        }
    }
}

// A new square in row 0 after a catch or at the start; the falling square owns its cell.
void placeFallingSquare(S& st, SquellEffects& fx, Random& random)
{
    if (st.DropRow == 0 && st.Phase == 0)
        st.DropCol = static_cast<int16_t>(random.Below(S::kCells));
    st.Set(st.DropCol, st.DropRow, S::kSquare);
    fx.DrawBp(S::kSquarePicture, st.DropCol, st.DropRow);
}

// The step from the held keys; a vertical step wins over a horizontal one.
void stepPlayer(S& st)
{
    st.StepX = 0;
    st.StepY = 0;
    if (st.Phase == 0) {
        st.MarkCol = st.PlayerCol;
        st.MarkRow = st.PlayerRow;
    }
    if (st.KeysH == S::kDownOrRight && st.PlayerCol < S::kLast)
        st.StepX = 1;
    if (st.KeysH == S::kUpOrLeft && st.PlayerCol > 0)
        st.StepX = -1;
    if (st.KeysV == S::kDownOrRight && st.PlayerRow < S::kLast)
        st.StepY = 1;
    if (st.KeysV == S::kUpOrLeft && st.PlayerRow > 0)
        st.StepY = -1;

    st.PlayerRow = static_cast<int16_t>(st.PlayerRow + st.StepY);
    if (st.StepY != 0)
        st.StepX = 0;
    st.PlayerCol = static_cast<int16_t>(st.PlayerCol + st.StepX);

    if (st.StepY == -1)
        st.Facing = 0;
    if (st.StepX == 1)
        st.Facing = 1;
    if (st.StepY == 1)
        st.Facing = 2;
    if (st.StepX == -1)
        st.Facing = 3;
}

// A flower moves on one cell when the cell beyond is free, a square or a present
// (which makes a bag); a present never moves. A refused step puts the player back.
void push(S& st, SquellEffects& fx)
{
    const int16_t here = st.At(st.PlayerCol, st.PlayerRow);
    if (here != S::kFlower && here != S::kPresent)
        return;
    st.Pushed = false;
    const int beyondCol = st.PlayerCol + st.StepX;
    const int beyondRow = st.PlayerRow + st.StepY;
    const int16_t beyond = st.At(beyondCol, beyondRow);
    if (S::OnBoard(beyondCol, beyondRow) &&
        (beyond == S::kEmpty || beyond == S::kSquare || beyond == S::kPresent) &&
        here == S::kFlower) {
        st.Pushed = true;
        if (beyond == S::kPresent) {
            st.Set(beyondCol, beyondRow, S::kBag);
            fx.DrawBp(S::kBagPicture, static_cast<int16_t>(beyondCol),
                      static_cast<int16_t>(beyondRow));
        } else {
            st.Set(beyondCol, beyondRow, S::kFlower);
        }
        st.Set(st.PlayerCol, st.PlayerRow, S::kEmpty);
    }
    if (!st.Pushed) {
        st.PlayerCol = static_cast<int16_t>(st.PlayerCol - st.StepX);
        st.PlayerRow = static_cast<int16_t>(st.PlayerRow - st.StepY);
    }
}

// What the player's cell and the mark cell hold after the step: a bag is
// collected, squares are cleaned away.
void collectAndClean(S& st, SquellEffects& fx)
{
    if (st.At(st.PlayerCol, st.PlayerRow) == S::kBag) {
        fx.RestoreCell(st.PlayerCol, st.PlayerRow);
        st.Set(st.PlayerCol, st.PlayerRow, S::kEmpty);
        fx.PlayBankSound(11);
        st.Score += 1;
        fx.ShowScore();
    }
    if (st.At(st.PlayerCol, st.PlayerRow) == S::kSquare) {
        fx.RestoreCell(st.PlayerCol, st.PlayerRow);
        st.Set(st.PlayerCol, st.PlayerRow, S::kEmpty);
    }
    if (st.At(st.MarkCol, st.MarkRow) == S::kSquare) {
        if (st.MarkCol != st.PlayerCol || st.MarkRow != st.PlayerRow)
            fx.RestoreCell(st.MarkCol, st.MarkRow);
        st.Set(st.MarkCol, st.MarkRow, S::kEmpty);
    }
}

// The square is caught in the player's cell or in the cell he held when this
// row of fall began; it turns into a flower or a present.
void catchSquare(S& st, SquellEffects& fx, Random& random)
{
    const bool inPlayersCell = st.DropCol == st.PlayerCol && st.DropRow == st.PlayerRow;
    const bool inMarkCell = st.DropCol == st.MarkCol && st.DropRow == st.MarkRow;
    if (!inPlayersCell && !inMarkCell)
        return;
    st.Phase = 0;
    if (random.Below(2) == 0) {
        st.Set(st.DropCol, st.DropRow, S::kFlower);
        fx.DrawBp(S::kFlowerPicture, st.DropCol, st.DropRow);
    } else {
        st.Set(st.DropCol, st.DropRow, S::kPresent);
        fx.DrawBp(S::kPresentPicture, st.DropCol, st.DropRow);
    }
    st.DropRow = -1;
    fx.PlayBankSound(2);
    st.Score += 1;
    fx.ShowScore();
}

// The fall, and the ground below row 20: the flame, and the game is over.
bool fall(S& st, SquellEffects& fx)
{
    if (st.Phase == 0)
        st.DropRow = static_cast<int16_t>(st.DropRow + 1);
    if (st.DropRow <= S::kLast)
        return false;
    fx.RestoreCell(st.DropCol, S::kLast);
    fx.DrawBp(S::kFlamePicture, st.DropCol, S::kLast);
    fx.PlayBankSound(13);
    st.DropRow = 0;
    return true;
}

}  // namespace

void SkillValues(int skillIndex, int32_t& period, int32_t& frameMs)
{
    period = 4;
    frameMs = 120;
    if (skillIndex == 1) {
        period = 3;
        frameMs = 100;
    }
    if (skillIndex == 2) {
        period = 2;
        frameMs = 80;
    }
}

void StartGame(SquellState& st, int skillIndex)
{
    st.Board = {};
    SkillValues(skillIndex, st.Period, st.FrameMs);
    st.Phase = 0;
    st.Facing = 0;
    st.DropCol = 0;
    st.DropRow = 0;
    st.MarkCol = 0;
    st.MarkRow = 0;
}

void KeyDown(SquellState& st, int16_t code)
{
    if (isUp(code) && st.PlayerRow > 0)
        st.KeysV |= S::kUpOrLeft;
    if (isDown(code) && st.PlayerRow < S::kLast)
        st.KeysV |= S::kDownOrRight;
    if (isLeft(code) && st.PlayerCol > 0)
        st.KeysH |= S::kUpOrLeft;
    if (isRight(code) && st.PlayerCol < S::kLast)
        st.KeysH |= S::kDownOrRight;
}

void KeyUp(SquellState& st, int16_t code)
{
    if (isUp(code))
        st.KeysV &= ~S::kUpOrLeft;
    if (isDown(code))
        st.KeysV &= ~S::kDownOrRight;
    if (isLeft(code))
        st.KeysH &= ~S::kUpOrLeft;
    if (isRight(code))
        st.KeysH &= ~S::kDownOrRight;
}

bool PlayFrame(SquellState& st, SquellEffects& fx, Random& random)
{
    redrawBoard(st, fx);
    placeFallingSquare(st, fx, random);
    stepPlayer(st);
    push(st, fx);
    collectAndClean(st, fx);
    fx.DrawCovo(st.Facing, st.PlayerCol, st.PlayerRow);
    // A period below one would divide by zero; a game always has 2, 3 or 4.
    st.Phase = static_cast<int16_t>(st.Period > 0 ? (st.Phase + 1) % st.Period : 0);
    catchSquare(st, fx, random);
    return fall(st, fx);
}

QStringList BrokenInvariants(const SquellState& st, bool gameRunning)
{
    QStringList broken;
    if (!S::OnBoard(st.PlayerCol, st.PlayerRow))
        broken << QStringLiteral("player off the board at (%1, %2)")
                      .arg(st.PlayerCol)
                      .arg(st.PlayerRow);
    if (st.KeysH < 0 || st.KeysH > 3 || st.KeysV < 0 || st.KeysV > 3)
        broken
            << QStringLiteral("held-key bits %1, %2 beyond two bits").arg(st.KeysH).arg(st.KeysV);
    if (st.Score < 0)
        broken << QStringLiteral("negative score %1").arg(st.Score);
    if (!gameRunning)
        return broken;

    int32_t period = 0;
    int32_t frameMs = 0;
    SkillValues(st.Period == 3 ? 1 : st.Period == 2 ? 2 : 0, period, frameMs);
    if (st.Period != period || st.FrameMs != frameMs)
        broken << QStringLiteral("pace %1 frames per row at %2 ms is no skill's")
                      .arg(st.Period)
                      .arg(st.FrameMs);
    if (st.Phase < 0 || st.Phase >= st.Period)
        broken << QStringLiteral("phase %1 outside 0..%2").arg(st.Phase).arg(st.Period - 1);
    // Between frames the falling square is in its cell on the board; right after a
    // catch or at the start it waits in row 0 to be placed.
    if (!S::OnBoard(st.DropCol, st.DropRow))
        broken << QStringLiteral("falling square off the board at (%1, %2)")
                      .arg(st.DropCol)
                      .arg(st.DropRow);
    if (!S::OnBoard(st.MarkCol, st.MarkRow))
        broken << QStringLiteral("mark cell off the board at (%1, %2)")
                      .arg(st.MarkCol)
                      .arg(st.MarkRow);
    if (st.Facing < 0 || st.Facing > 3)
        broken << QStringLiteral("facing %1 outside 0..3").arg(st.Facing);
    if (st.StepX < -1 || st.StepX > 1 || st.StepY < -1 || st.StepY > 1 ||
        (st.StepX != 0 && st.StepY != 0))
        broken
            << QStringLiteral("step (%1, %2) is not one cell straight").arg(st.StepX).arg(st.StepY);
    for (int c = 0; c <= S::kLast; ++c) {
        for (int r = 0; r <= S::kLast; ++r) {
            if (st.Board[c][r] < S::kEmpty || st.Board[c][r] > S::kBag)
                broken
                    << QStringLiteral("cell (%1, %2) holds %3").arg(c).arg(r).arg(st.Board[c][r]);
        }
    }
    // A square under the player is cleaned and a bag collected in the frame he
    // reaches it; a caught square may leave a flower or a present under him.
    const int16_t under = st.At(st.PlayerCol, st.PlayerRow);
    if (under == S::kSquare || under == S::kBag)
        broken << QStringLiteral("player stands on %1 at (%2, %3)")
                      .arg(under)
                      .arg(st.PlayerCol)
                      .arg(st.PlayerRow);
    return broken;
}

}  // namespace vx
