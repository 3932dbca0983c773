// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/invariants.h"
#include "games/munchola/munchola_state.h"
#include "platform/random.h"

namespace vx {

namespace {
using S = MuncholaState;

// Turns a pixel position into a cell index; division truncates toward zero and the clamp handles
// the rest, so -1 gives cell 0 and 481 gives 30, held at 29.
int cellOf(int position)
{
    return std::clamp(position / S::kCell, 0, S::kCells - 1);
}

// A random direction code 0..3.
int16_t drawDirection(Random& random)
{
    return static_cast<int16_t>(random.Below(4));
}

// Whether a step in direction k keeps a food at (c, d) on the board.
bool staysOnBoard(int16_t k, int c, int d)
{
    switch (k) {
    case S::kDown: return d < S::kLastPosition;
    case S::kRight: return c < S::kLastPosition;
    case S::kUp: return d > 0;
    case S::kLeft: return c > 0;
    default: return false;
    }
}

// One phase of the escape: up to 200 draws, the first accepted one wins.
template <typename Accept>
int16_t drawUntil(Random& random, Accept&& accept)
{
    // A direction may be drawn more than once; the phase gives kNone only after all 200 draws are
    // refused.
    for (int draw = 0; draw < 200; ++draw) {
        const int16_t k = drawDirection(random);
        if (accept(k))
            return k;
    }
    return S::kNone;
}

// The penguin's scan: columns and rows in the order ScanOrder 0..3 gives.
template <typename Visit>
bool scanCells(int16_t order, Visit&& visit)
{
    // Order 0 scans columns and rows upward, 1 reverses the rows, 2 the columns and 3 both; the
    // scan stops at the first cell visit accepts.
    const bool columnsDown = order >= 2;
    const bool rowsDown = order == 1 || order == 3;
    for (int ci = 0; ci < S::kCells; ++ci) {
        const int col = columnsDown ? S::kCells - 1 - ci : ci;
        for (int ri = 0; ri < S::kCells; ++ri) {
            const int row = rowsDown ? S::kCells - 1 - ri : ri;
            if (visit(col, row))
                return true;
        }
    }
    return false;
}

}  // namespace

int16_t& MuncholaState::FireAt(int x, int y)
{
    return Fires[static_cast<size_t>(cellOf(x))][static_cast<size_t>(cellOf(y))];
}

// Fields are lastFood, fireStrength, stepMs: Easy deals 40 foods, Normal 60 and Hard 70, which
// uses every slot of kFoodSlots; easier skills get stronger fires.
MuncholaSkill SkillFor(int listIndex)
{
    switch (listIndex) {
    case 1: return {59, 3, 9};
    case 2: return {69, 2, 8};
    default: return {39, 4, 10};
    }
}

QString protime(double t)
{
    // Minutes and seconds use the unclamped hour: 3725.4 gives 1:2:5, and -10 gives h = -1, m =
    // 59, s = 50, shown as 0:59:50.
    double h = std::floor(t / 3600);
    const double m = std::floor((t - 3600 * h) / 60);
    const double s = std::floor(t - 3600 * h - 60 * m);
    if (h < 0)
        h = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(static_cast<long long>(h))
        .arg(static_cast<long long>(m))
        .arg(static_cast<long long>(s));
}

// Only slots 0..LastFood are dealt, on cell-aligned positions and with no direction, so each
// food's first DecideFood draws one; EatenCount is left to ResetBoard.
void BeginGame(MuncholaState& state, int skillIndex, Random& random)
{
    const MuncholaSkill skill = SkillFor(skillIndex);
    state.FireStrength = skill.fireStrength;
    state.LastFood = skill.lastFood;
    state.StepMs = skill.stepMs;
    for (int i = 0; i <= state.LastFood; ++i) {
        state.FoodEaten[i] = false;
        state.FoodDir[i] = S::kNone;
        state.FoodSprite[i] = static_cast<int16_t>(S::kFirstFood + random.Below(S::kFoodKinds));
        state.FoodX[i] = static_cast<int16_t>(S::kCell * random.Below(S::kCells));
        state.FoodY[i] = static_cast<int16_t>(S::kCell * random.Below(S::kCells));
    }
    for (auto& column : state.Fires)
        column.fill(0);
    state.ScanOrder = 0;
    state.PlayerSprite = S::kPlayerLeft;
    state.PenguinSprite = S::kPenguinLeft;
}

// Three phases. First, any direction that keeps self on the board without closing in on the threat
// along that axis. Then a sideways step: vertical when the threat is over a cell away across and
// less than two cells away up or down, horizontal the other way round. Last, any on-board
// direction, but only with allowRandom or a threat more than two cells off on both axes; otherwise
// kNone.
int16_t ChooseEscape(int16_t threatX, int16_t threatY, int16_t selfX, int16_t selfY,
                     bool allowRandom, Random& random)
{
    const int a = threatX;
    const int b = threatY;
    const int c = selfX;
    const int d = selfY;
    // Self at (150, 100) and threat at (100, 100): down, right and up pass, and left is refused.
    int16_t result = drawUntil(random, [&](int16_t k) {
        switch (k) {
        case S::kDown: return d >= b && d < S::kLastPosition;
        case S::kRight: return c >= a && c < S::kLastPosition;
        case S::kUp: return d <= b && d > 0;
        default: return c <= a && c > 0;
        }
    });
    if (result != S::kNone)
        return result;
    result = drawUntil(random, [&](int16_t k) {
        switch (k) {
        case S::kDown: return std::abs(c - a) > 16 && std::abs(d - b) < 32 && d < S::kLastPosition;
        case S::kRight: return std::abs(d - b) > 16 && std::abs(c - a) < 32 && c < S::kLastPosition;
        case S::kUp: return std::abs(c - a) > 16 && std::abs(d - b) < 32 && d > 0;
        default: return std::abs(d - b) > 16 && std::abs(c - a) < 32 && c > 0;
        }
    });
    if (result != S::kNone)
        return result;
    if (allowRandom || (std::abs(c - a) > 32 && std::abs(d - b) > 32))
        result = drawUntil(random, [&](int16_t k) { return staysOnBoard(k, c, d); });
    return result;
}

void DecideFood(MuncholaState& state, int i, Random& random)
{
    const int16_t x = state.FoodX[i];
    const int16_t y = state.FoodY[i];
    int16_t& dir = state.FoodDir[i];
    // A food near the player on both axes, or one heading past an edge, draws afresh from the
    // player below.
    bool reconsider = std::abs(x - state.PlayerX) < S::kNearPlayer &&
                      std::abs(y - state.PlayerY) < S::kNearPlayer;
    if ((dir == S::kUp && y == 0) || (dir == S::kDown && y == S::kLastPosition) ||
        (dir == S::kLeft && x == 0) || (dir == S::kRight && x == S::kLastPosition))
        reconsider = true;
    // A food on another's exact position, or still without a direction, runs from that food with
    // random steps allowed; a reconsider below still overrides this choice.
    for (int k = 0; k <= state.LastFood; ++k) {
        if (k == i || state.FoodEaten[k])
            continue;
        if ((state.FoodX[k] == x && state.FoodY[k] == y) || dir == S::kNone)
            dir = ChooseEscape(state.FoodX[k], state.FoodY[k], x, y, true, random);
    }
    if (dir == S::kNone)
        reconsider = true;
    // There is no random fallback against the player, so the food may get kNone and wait.
    if (reconsider)
        dir = ChooseEscape(state.PlayerX, state.PlayerY, x, y, false, random);
    // Checked last so a fire overrides every choice: the food stands until BurnFires has taken the
    // fire to 0.
    if (state.FireAt(x, y) > 0)
        dir = S::kNone;
}

// Distance is Euclidean in cells from the penguin's cell. Penguin in (2, 2) and fire in (5, 6)
// give sqrt(9 + 16) = 5, found at radius 5 with DX = 1 and DY = 1. A fire in its own cell can be
// found at radius 1 and gives no step.
void AimPenguin(MuncholaState& state, int radius, int col, int row)
{
    if (col < 0 || col >= S::kCells || row < 0 || row >= S::kCells)
        return;
    if (!(state.Fires[col][row] > 0))
        return;
    const int pc = cellOf(state.PenguinX);
    const int pr = cellOf(state.PenguinY);
    const double distance = std::sqrt(double((col - pc) * (col - pc) + (row - pr) * (row - pr)));
    if (!(distance <= radius))
        return;
    if (col < pc)
        state.PenguinDX = -1;
    if (col > pc)
        state.PenguinDX = 1;
    if (row < pr)
        state.PenguinDY = -1;
    if (row > pr)
        state.PenguinDY = 1;
    state.PenguinFound = true;
}

void DecidePenguin(MuncholaState& state, Random& random)
{
    state.PenguinDX = 0;
    state.PenguinDY = 0;
    state.PenguinFound = false;
    // Order 0 here only asks whether any cell burns; ScanOrder is drawn either way, and 4 then
    // marks that there is nothing to seek.
    const bool noFire = !scanCells(0, [&](int col, int row) { return state.Fires[col][row] > 0; });
    state.ScanOrder = static_cast<int16_t>(random.Below(4));
    if (noFire)
        state.ScanOrder = 4;
    if (state.ScanOrder <= 3) {
        // Each radius rescans the whole grid, so nearer fires win. Fires at 4.2 and 4.9 cells both
        // fall at radius 5 and go to the first in ScanOrder.
        for (int radius = 1; radius <= S::kPenguinReach && !state.PenguinFound; ++radius) {
            scanCells(state.ScanOrder, [&](int col, int row) {
                AimPenguin(state, radius, col, row);
                return state.PenguinFound;
            });
        }
    }
    // Vertical wins, so the penguin never steps diagonally; its picture turns only on a horizontal
    // step.
    if (state.PenguinDY != 0)
        state.PenguinDX = 0;
    if (state.PenguinDX == 1)
        state.PenguinSprite = S::kPenguinRight;
    if (state.PenguinDX == -1)
        state.PenguinSprite = S::kPenguinLeft;
    // On a fire it stands still, so BurnFires takes one from that fire each frame.
    if (state.FireAt(state.PenguinX, state.PenguinY) > 0) {
        state.PenguinDX = 0;
        state.PenguinDY = 0;
    }
}

// KeysH bit 1 is left and bit 2 right; KeysV bit 1 is up and bit 2 down. With both keys of an axis
// held the value is 3, and that axis does not move.
void DecidePlayerStep(MuncholaState& state)
{
    state.StepX = 0;
    state.StepY = 0;
    state.OldX = state.PlayerX;
    state.OldY = state.PlayerY;
    if (state.KeysH == 2 && state.PlayerX < S::kLastPosition)
        state.StepX = 1;
    if (state.KeysH == 1 && state.PlayerX > 0)
        state.StepX = -1;
    if (state.KeysV == 2 && state.PlayerY < S::kLastPosition)
        state.StepY = 1;
    if (state.KeysV == 1 && state.PlayerY > 0)
        state.StepY = -1;
}

void FacePlayer(MuncholaState& state)
{
    if (state.StepX == 1)
        state.PlayerSprite = S::kPlayerRight;
    if (state.StepX == -1)
        state.PlayerSprite = S::kPlayerLeft;
}

// Called once per sub-step, 16 times per frame, so a whole frame carries each mover one 16-pixel
// cell.
void MoveMovers(MuncholaState& state, int j, bool penguinOn)
{
    if (penguinOn) {
        state.PenguinX = static_cast<int16_t>(state.PenguinX + state.PenguinDX);
        state.PenguinY = static_cast<int16_t>(state.PenguinY + state.PenguinDY);
    }
    state.PlayerY = static_cast<int16_t>(state.PlayerY + state.StepY);
    // A vertical step clears StepX for the rest of the frame, so up or down beats a held sideways
    // key; FacePlayer has already turned the picture before this.
    if (state.StepY != 0)
        state.StepX = 0;
    state.PlayerX = static_cast<int16_t>(state.PlayerX + state.StepX);
    // Halfway through the frame the cell the player left starts to burn.
    if (j == 7 && (state.PlayerX != state.OldX || state.PlayerY != state.OldY))
        state.FireAt(state.OldX, state.OldY) = state.FireStrength;
}

void MoveFood(MuncholaState& state, int i)
{
    switch (state.FoodDir[i]) {
    case S::kUp: --state.FoodY[i]; break;
    case S::kRight: ++state.FoodX[i]; break;
    case S::kDown: ++state.FoodY[i]; break;
    case S::kLeft: --state.FoodX[i]; break;
    default: break;
    }
}

// Positions must match to the pixel, in the player's end cell or in the cell he left, which
// catches a food that ran into it; the win comes when the count passes LastFood.
void EatFoods(MuncholaState& state, MuncholaEffects& effects)
{
    for (int i = 0; i <= state.LastFood && i < S::kFoodSlots; ++i) {
        if (state.FoodEaten[i])
            continue;
        const bool inPlayersCell = state.FoodX[i] == state.PlayerX && state.FoodY[i] == state.PlayerY;
        const bool inCellLeft = state.FoodX[i] == state.OldX && state.FoodY[i] == state.OldY;
        if (!inPlayersCell && !inCellLeft)
            continue;
        state.FoodEaten[i] = true;
        effects.PlayBankSound(2);
        state.EatenCount += 1;
        if (state.EatenCount > state.LastFood)
            effects.GameWon();
    }
}

// Each food on a cell takes one point a frame, so two foods burn a fire of 4 in two frames; a lone
// food under a fire of 4 stands for four frames.
void BurnFires(MuncholaState& state, bool penguinOn)
{
    for (int i = 0; i <= state.LastFood && i < S::kFoodSlots; ++i) {
        if (state.FoodEaten[i])
            continue;
        int16_t& fire = state.FireAt(state.FoodX[i], state.FoodY[i]);
        if (fire > 0)
            --fire;
    }
    if (penguinOn) {
        int16_t& fire = state.FireAt(state.PenguinX, state.PenguinY);
        if (fire > 0)
            --fire;
    }
}

QStringList BrokenInvariants(const MuncholaState& state, bool foodsDealt)
{
    QStringList broken;
    auto onBoard = [](int p, int slack) { return p >= -slack && p <= S::kLastPosition + slack; };
    Expect(broken, onBoard(state.PlayerX, 0) && onBoard(state.PlayerY, 0),
           QStringLiteral("player at (%1, %2)"), state.PlayerX, state.PlayerY);
    // A stop can move the penguin one pixel on from the corner a reset put it in.
    Expect(broken, onBoard(state.PenguinX, 1) && onBoard(state.PenguinY, 1),
           QStringLiteral("penguin at (%1, %2)"), state.PenguinX, state.PenguinY);
    Expect(broken, state.KeysH >= 0 && state.KeysH <= 3 && state.KeysV >= 0 && state.KeysV <= 3,
           QStringLiteral("held keys %1, %2"), state.KeysH, state.KeysV);
    Expect(broken, state.EatenCount >= 0 && state.EatenCount <= state.LastFood + 1,
           QStringLiteral("eaten %1 of %2"), state.EatenCount, state.LastFood + 1);
    for (int c = 0; c < S::kCells; ++c) {
        for (int r = 0; r < S::kCells; ++r) {
            const int fire = state.Fires[c][r];
            Expect(broken, fire >= 0 && fire <= 4, QStringLiteral("fire %1 at (%2, %3)"), fire, c, r);
        }
    }
    // Before the first game the foods hold no dealt values, so they are checked only once
    // foodsDealt is set.
    for (int i = 0; foodsDealt && i <= state.LastFood && i < S::kFoodSlots; ++i) {
        if (state.FoodEaten[i])
            continue;
        const int16_t dir = state.FoodDir[i];
        Expect(broken,
               onBoard(state.FoodX[i], 0) && onBoard(state.FoodY[i], 0) &&
                   (dir == S::kNone || (dir >= 0 && dir <= 3)) && state.FoodSprite[i] >= S::kFirstFood &&
                   state.FoodSprite[i] < S::kFirstFood + S::kFoodKinds,
               QStringLiteral("food %1 at (%2, %3) going %4"), i, state.FoodX[i], state.FoodY[i], dir);
    }
    return broken;
}

}  // namespace vx
