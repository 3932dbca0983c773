// SPDX-License-Identifier: MIT
#include <QString>
#include <cstdlib>

#include "games/invariants.h"
#include "games/bounzel/bounzel_state.h"
#include "platform/random.h"

namespace vx {

namespace {

using S = BounzelState;

// The serve layout puts the ball at (152, 224), above the player's paddle at y 256, with the
// computer's paddle below at 288. Every start value is a multiple of 4, which the paddle
// invariants rely on.
constexpr int16_t kBallStartX = 152;
constexpr int16_t kBallStartY = 224;
constexpr int16_t kPlayerStartY = 256;
constexpr int16_t kCompStartY = 288;
constexpr int16_t kPaddleStartX = 152;
constexpr int16_t kServeSpeed = 8;

int16_t Clip(int value)
{
    // This narrows the value to int16_t without clamping. Callers keep it in range themselves.
    return static_cast<int16_t>(value);
}

// Consecutive frames of moving up, capped; any other move starts again at 0.
void CountRush(int16_t& rush, int verticalStep)
{
    // A step of -1 is a move up. Seven straight frames of moving up leave rush at kRushCap, 6, and
    // PaddleHit turns rush into the ball's speed.
    if (verticalStep == -1) {
        if (rush != S::kRushCap)
            ++rush;
    } else {
        rush = 0;
    }
}

// Whether the ball lies over obstacle k in x.
bool BallOver(const S& st, int k)
{
    // The overlap is widened by the ball's horizontal speed on both sides, so a fast ball cannot
    // skip past. Example: an obstacle at x 100 with speed 8 catches BallX from 92 to 124.
    return st.BallX >= st.ObstacleX[k] - st.BallSpeedX &&
           st.ObstacleX[k] + st.BallSpeedX + S::kSprite >= st.BallX;
}

// A diamond hit from below sends the ball back down from fallY in the other colour.
void DiamondFromBelow(S& st, int k, int rowY, int16_t fallY, BounzelEffects& effects)
{
    // Only a rising ball counts here. fallY is 16 below the row, so TurnAside's test on the same
    // row fails right after: with row 112 and BallY 128, 16 is not less than kBand. The colour
    // swaps grey and blue, since 1 - 0 is 1 and 1 - 1 is 0.
    if (st.BallDirY == -1 && std::abs(rowY - st.BallY) < S::kBand && BallOver(st, k)) {
        st.BallY = fallY;
        st.BallDirY = 1;
        st.BallColour = Clip(1 - st.BallColour);
        effects.PlayBankSound(5);
        st.ObstaclePulse[k] = S::kPulse;
    }
}

// An obstacle that only turns the ball's horizontal direction.
void TurnAside(S& st, int k, int rowY, BounzelEffects& effects)
{
    // This works in either vertical direction and flips only BallDirX.
    if (std::abs(rowY - st.BallY) < S::kBand && BallOver(st, k)) {
        st.BallDirX = Clip(-st.BallDirX);
        effects.PlayBankSound(1);
        st.ObstaclePulse[k] = S::kPulse;
    }
}

// Both ends are included.
bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

}  // namespace

int BallSquare(const BounzelState& st)
{
    // Adding 8 centres the 16-pixel ball before dividing by the 16-pixel square width. Example:
    // BallX 152 gives 160 / 16, square 10; BallX 320 gives 328 / 16, square 20. The modulo keeps
    // any result within the 21 squares.
    return ((st.BallX + 8) / 16) % S::kSquares;
}

// ---- Squares, balls and score ----

void ClearSquares(BounzelState& st, BounzelEffects& effects)
{
    for (int i = 0; i < S::kSquares; ++i) {
        effects.ShowSquare(i, 0);
        st.SquareLevel[i] = 0;
    }
}

void PaintSquare(BounzelState& st, int i, BounzelEffects& effects)
{
    // An index outside 0..20 or a square already at level 2 changes nothing. A square scores again
    // only after a grey ball has unpainted it.
    if (i < 0 || i >= S::kSquares || st.SquareLevel[i] == 2)
        return;
    effects.ShowSquare(i, 2);
    st.Score += 1;
    effects.ShowScore();
    st.SquareLevel[i] = 2;
    // The win counts half-yellow squares (level 1) as well as yellow ones. With two player balls
    // left, the win adds 25 * 2 + 50 = 100.
    int painted = 0;
    for (const int16_t level : st.SquareLevel)
        painted += level > 0 ? 1 : 0;
    if (painted < S::kSquares)
        return;
    // Every square is at least half yellow: the player wins the game.
    for (int clip = 1; clip <= 5; ++clip)
        effects.StopBankSound(clip);
    effects.PlayBankSound(12);
    effects.StopLoop();
    st.Score += 25 * st.PlayerBalls + 50;
    effects.ShowScore();
}

void UnpaintSquare(BounzelState& st, int i, BounzelEffects& effects)
{
    if (i < 0 || i >= S::kSquares || st.SquareLevel[i] == 0)
        return;
    // Each grey hit lowers a square one level, so a yellow square needs two hits to clear it.
    st.SquareLevel[i] = Clip(st.SquareLevel[i] - 1);
    effects.ShowSquare(i, st.SquareLevel[i]);
}

void LoseBall(BounzelState& st, int16_t c, BounzelEffects& effects)
{
    // Losing the blue ball costs the computer a ball and gives the player 50. z is the count
    // before the loss, so the flames run from 0 on the first loss (z 3) up to 2 on the third. A
    // flame-coloured ball matches neither branch and changes nothing.
    if (c == S::kBlue) {
        if (st.CompBalls > 0) {
            const int16_t z = st.CompBalls;
            st.CompBalls = Clip(z - 1);
            effects.ShowFlames(S::kBlue, 3 - z);
            st.Score += 50;
            // The computer's last ball: a bonus for every ball the player still has.
            if (st.CompBalls == 0)
                st.Score += 25 * st.PlayerBalls;
        }
        effects.ShowScore();
    } else if (c == S::kGrey) {
        // The player's loss changes only the ball count and flames, never the score.
        if (st.PlayerBalls > 0) {
            const int16_t z = st.PlayerBalls;
            st.PlayerBalls = Clip(z - 1);
            effects.ShowFlames(S::kGrey, 3 - z);
        }
    }
}

void ResetCounts(BounzelState& st)
{
    st.Score = 0;
    st.CompBalls = S::kBalls;
    st.PlayerBalls = S::kBalls;
}

void ResetBallForServe(BounzelState& st)
{
    st.CompRush = 0;
    st.PlayerRush = 0;
    st.BallSpeedX = kServeSpeed;
    st.BallSpeedY = kServeSpeed;
    st.BallDirY = -1;
    st.BallDirX = 1;
    st.BallColour = S::kGrey;
}

void PlaceForServe(BounzelState& st, Random& random)
{
    st.BallX = kBallStartX;
    st.BallY = kBallStartY;
    st.PlayerX = kPaddleStartX;
    st.PlayerY = kPlayerStartY;
    st.CompX = kPaddleStartX;
    st.CompY = kCompStartY;
    // With r taken from random.Below(10), a left-half obstacle sits at 16 * r and a right-half one
    // at 16 * (r + 10). Obstacles 4 and 8 are shifted 10 further. Example: with r 3, obstacle 1
    // sits at 48, obstacle 2 at 208 and obstacle 4 at 218.
    for (int k = 1; k <= S::kObstacles; ++k) {
        const int r = random.Below(10);
        int x = 16 * r;
        if (S::RightHalf(k))
            x = 16 * (r + 10) + (k == 4 || k == 8 ? 10 : 0);
        st.ObstacleX[k] = Clip(x);
    }
    for (int k = 1; k <= S::kObstacles; ++k)
        st.ObstacleDir[k] = Clip(2 * (random.Below(2) + 1) - 3);
}

// ---- The phases of a frame ----

void CountDownPulses(BounzelState& st)
{
    // A hit sets the pulse to 15, so it falls back to 0 after 15 frames and never goes below it.
    for (int k = 1; k <= S::kObstacles; ++k) {
        if (st.ObstaclePulse[k] > 0)
            --st.ObstaclePulse[k];
    }
}

namespace {
// How the computer's paddle reads the ball.
constexpr int kFollowSpan = 24;      // a rising ball this far right of the paddle's left edge is under it
constexpr int kAimAhead = 32;        // the height a falling ball is aimed at: BallY + 32 / BallSpeedY
constexpr int16_t kRiseTopY = 64;    // the paddle rises with a rising ball down to this height
constexpr int kNearRows = 64;        // a grey ball this close in height is dodged
constexpr int kClearance = 32;       // sideways room kept from a grey ball
constexpr int kFarLeft = 79;         // a grey ball further left than this is followed left
constexpr int kNearRight = 112;      // a grey ball at most this far right is followed right
constexpr int16_t kRestY = 160;      // with no sideways move the paddle sinks to this height
}  // namespace

ComputerSteps SteerComputer(const BounzelState& st, Random& random)
{
    // A coin each frame makes the paddle's aim a little uneven: its reach to the
    // right is 0 or 24 pixels, to the left 0 or 8.
    const int coin = random.Below(2);
    const int reach = 24 * coin;
    const bool rising = st.BallDirY == -1;
    const bool falling = st.BallDirY == 1;
    ComputerSteps steps;
    // A blue ball, or any rising ball, is followed. A falling grey ball is dodged by the code
    // further down.
    if (st.BallColour == S::kBlue || rising) {
        // Under the computer's own ball, or a ball going up: follow it.
        if ((rising && !(st.CompX < st.BallX && st.BallX < st.CompX + kFollowSpan)) || falling) {
            if (st.CompX > 0 && st.BallX < st.CompX + 8 * coin)
                steps.across = -1;
            else if (st.CompX < S::kCompMaxX && st.BallX > st.CompX + reach)
                steps.across = 1;
        }
        // The aim is a few rows below a falling ball, shrinking with speed: speed 2 aims 16 below,
        // 8 aims 4 below, 16 aims 2 below. The guard covers a speed of 0 before any serve.
        const int aimY = st.BallY + (st.BallSpeedY != 0 ? kAimAhead / st.BallSpeedY : 0);
        // Here down is -1 for moving up. A falling ball aimed above the paddle draws it upward
        // unless the ball moves at speed 16. A rising ball pulls the paddle up only until y 64.
        if ((falling && aimY < st.CompY && st.BallSpeedY != 16 && st.CompY > 0) ||
            (rising && st.CompY > kRiseTopY))
            steps.down = -1;
        else if (falling && st.CompY < S::kPaddleMaxY && st.CompY < aimY)
            steps.down = 1;
        return steps;
    }
    // The player's grey ball falls: keep out of its way, never moving up.
    bool sink = false;
    // A grey ball within 64 rows is dodged sideways. A paddle already at its side limit sinks
    // instead, if it can still go down.
    if (std::abs(st.CompY - st.BallY) <= kNearRows) {
        if (st.BallDirX == -1 && st.BallX >= st.CompX + reach &&
            std::abs(st.CompX - st.BallX + kClearance) > kClearance) {
            if (st.CompX >= S::kCompMaxX)
                sink = st.CompY < S::kPaddleMaxY;
            else
                steps.across = 1;
        }
        if (st.BallDirX == 1 && st.CompX + reach + kClearance >= st.BallX &&
            std::abs(st.CompX - st.BallX) > kClearance) {
            if (st.CompX <= 0) {
                if (st.CompY < S::kPaddleMaxY)
                    sink = true;
            } else {
                steps.across = -1;
            }
        }
    }
    // With no dodge step, the paddle shadows the grey ball from a distance by its horizontal
    // direction and position.
    if (steps.across == 0) {
        const bool wellBelow = st.BallY - st.CompY > kClearance;
        if (st.BallDirX == -1 &&
            (st.CompX - st.BallX > kFarLeft || (wellBelow && st.BallX < st.CompX)) && st.CompX > 0)
            steps.across = -1;
        else if (st.BallDirX == 1 &&
                 (st.BallX - st.CompX - reach <= kNearRight ||
                  (wellBelow && st.CompX + st.BallSpeedX + reach < st.BallX)) &&
                 st.CompX < S::kCompMaxX)
            steps.across = 1;
    }
    // A falling grey ball can only pull the paddle down. This happens while it is sinking to
    // dodge, or while it rests below y 160 with no sideways step, so it settles at 160.
    steps.down = (sink || (steps.across == 0 && falling && st.CompY < kRestY)) ? 1 : 0;
    return steps;
}

void MoveComputer(BounzelState& st, ComputerSteps steps)
{
    // Steps are multiplied by kPaddleStep, 4. Together with the start values this keeps every
    // paddle coordinate a multiple of 4. Only moves up (down -1) count toward the rush.
    st.CompX = Clip(st.CompX + S::kPaddleStep * steps.across);
    st.CompY = Clip(st.CompY + S::kPaddleStep * steps.down);
    CountRush(st.CompRush, steps.down);
}

void MovePlayer(BounzelState& st)
{
    int vertical = 0;
    // KeysY 1 means up and 2 means down, and KeysX 1 means left and 2 means right. Any other
    // value, or a paddle at its limit, gives no move.
    if (st.KeysY == 1 && st.PlayerY > 0)
        vertical = -1;
    else if (st.KeysY == 2 && st.PlayerY < S::kPaddleMaxY)
        vertical = 1;
    int horizontal = 0;
    if (st.KeysX == 1 && st.PlayerX > 0)
        horizontal = -1;
    else if (st.KeysX == 2 && st.PlayerX < S::kPlayerMaxX)
        horizontal = 1;
    st.PlayerX = Clip(st.PlayerX + S::kPaddleStep * horizontal);
    st.PlayerY = Clip(st.PlayerY + S::kPaddleStep * vertical);
    CountRush(st.PlayerRush, vertical);
}

void PaddleHit(BounzelState& st, int16_t x, int16_t y, int16_t rush, BounzelEffects& effects)
{
    effects.PlayBankSound(2);
    // The ball moves 16 above the paddle so it clears the band before the next test.
    st.BallY = Clip(y - 16);
    // Rushing up slows the return across: rush 0 gives speed 8, 1 to 4 gives 4, and 5 or 6 gives
    // 2. BallSpeedY = 32 / BallSpeedX then gives 4, 8 or 16, so the product stays 32.
    if (rush == 0)
        st.BallSpeedX = 8;
    else if (rush <= 4)
        st.BallSpeedX = 4;
    else
        st.BallSpeedX = 2;
    // The ball goes right when its centre (BallX + 10) lies right of the paddle's centre (x + 16).
    st.BallDirX = x + 16 < st.BallX + 10 ? 1 : -1;
    st.BallSpeedY = Clip(32 / st.BallSpeedX);
    st.BallDirY = Clip(-st.BallDirY);
    // The returned ball changes colour, so it now belongs to the other side.
    st.BallColour = Clip(1 - st.BallColour);
}

void PaddleHits(BounzelState& st, BounzelEffects& effects)
{
    // This catches a falling ball of the owner's colour within 15 rows. Horizontally it reaches
    // from x - speed - 8 to x + speed + 32, covering both 16-pixel halves set 15 apart.
    auto returns = [&st](int16_t colour, int16_t x, int16_t y) {
        return st.BallDirY == 1 && st.BallColour == colour && std::abs(st.BallY - y) < S::kBand &&
               st.BallX >= x - st.BallSpeedX - 8 && x + st.BallSpeedX + 32 >= st.BallX;
    };
    // The computer is tested first. Its hit makes BallDirY -1, so the player's test cannot also
    // return the ball in the same frame.
    if (returns(S::kBlue, st.CompX, st.CompY))
        PaddleHit(st, st.CompX, st.CompY, st.CompRush, effects);
    if (returns(S::kGrey, st.PlayerX, st.PlayerY))
        PaddleHit(st, st.PlayerX, st.PlayerY, st.PlayerRush, effects);
}

void MoveObstacles(BounzelState& st)
{
    // All directions are settled before any obstacle moves. The turning points hold the left half
    // to 0..144 and the right half to 160..320. Example: a left obstacle at 144 turns to -1 and
    // moves to 143.
    for (int k = 1; k <= S::kObstacles; ++k) {
        const int16_t x = st.ObstacleX[k];
        if (S::RightHalf(k)) {
            if (x <= 160)
                st.ObstacleDir[k] = 1;
            if (x > 319)
                st.ObstacleDir[k] = -1;
        } else {
            if (x < 1)
                st.ObstacleDir[k] = 1;
            if (x > 143)
                st.ObstacleDir[k] = -1;
        }
    }
    for (int k = 1; k <= S::kObstacles; ++k)
        st.ObstacleX[k] = Clip(st.ObstacleX[k] + st.ObstacleDir[k]);
}

void MoveBall(BounzelState& st, BounzelEffects& effects)
{
    // Each frame moves half the speed. Speed 8 moves 4 pixels, and a leftward speed of 2 gives -2
    // / 2 = -1.
    st.BallX = Clip(st.BallX + st.BallDirX * st.BallSpeedX / 2);
    st.BallY = Clip(st.BallY + st.BallDirY * st.BallSpeedY / 2);
    if (st.BallX < 0 || st.BallX > S::kWall) {
        st.BallX = st.BallX < 0 ? 0 : S::kWall;
        st.BallDirX = Clip(-st.BallDirX);
        effects.PlayBankSound(3);
    }
    // A ball still between top and ground needs nothing more.
    if (st.BallY >= 0 && st.BallY <= S::kWall)
        return;
    // At the top, the blue ball paints the square under it and any other colour unpaints it.
    if (st.BallY < 0) {
        effects.PlayBankSound(4);
        st.BallY = 0;
        const int i = BallSquare(st);
        if (st.BallColour == S::kBlue)
            PaintSquare(st, i, effects);
        else
            UnpaintSquare(st, i, effects);
    } else {
        st.BallY = S::kWall;
    }
    st.BallDirY = Clip(-st.BallDirY);
    // After the clamps, BallY above 0 can only be the ground at 320. Setting BallDirY to 0 keeps
    // the ball from moving vertically, and Frame then shows it as a flame.
    if (st.BallY > 0) {
        // The ground: the ball is lost to its owner.
        st.BallDirY = 0;
        effects.StopLoop();
        effects.PlayBankSound(13);
        LoseBall(st, st.BallColour, effects);
    }
}

void ObstacleHits(BounzelState& st, BounzelEffects& effects)
{
    // Diamonds 1 and 2 in row 112 drop a rising ball to 128, and diamonds 5 and 6 in row 0 drop it
    // to 16.
    for (int k : {1, 2})
        DiamondFromBelow(st, k, 112, 128, effects);
    for (int k : {5, 6})
        DiamondFromBelow(st, k, 0, 16, effects);
    // Diamonds 1 and 2 only turn a falling ball aside; crosses 3, 4, 7 and 8 turn the ball in
    // either direction.
    for (int k : {1, 2}) {
        if (st.BallDirY == 1)
            TurnAside(st, k, 112, effects);
    }
    for (int k : {3, 4})
        TurnAside(st, k, 64, effects);
    for (int k : {7, 8})
        TurnAside(st, k, 160, effects);
}

// ---- Invariants ----

QStringList BrokenInvariants(const BounzelState& st)
{
    QStringList broken;
    Expect(broken, InRange(st.BallX, 0, S::kWall) && InRange(st.BallY, 0, S::kWall),
           QStringLiteral("ball at (%1, %2)"), st.BallX, st.BallY);
    // Paddle positions must stay multiples of 4, because they start on multiples of 4 and move
    // only in steps of kPaddleStep.
    Expect(broken, InRange(st.PlayerX, 0, S::kPlayerMaxX) && InRange(st.PlayerY, 0, S::kPaddleMaxY) &&
               st.PlayerX % 4 == 0 && st.PlayerY % 4 == 0,
           QStringLiteral("player's paddle at (%1, %2)"), st.PlayerX, st.PlayerY);
    Expect(broken, InRange(st.CompX, 0, S::kCompMaxX) && InRange(st.CompY, 0, S::kPaddleMaxY) &&
               st.CompX % 4 == 0 && st.CompY % 4 == 0,
           QStringLiteral("computer's paddle at (%1, %2)"), st.CompX, st.CompY);
    Expect(broken, st.BallSpeedX == 2 || st.BallSpeedX == 4 || st.BallSpeedX == 8,
           QStringLiteral("BallSpeedX %1"), st.BallSpeedX);
    // PaddleHit keeps the product of the speeds at 32. Only a serve, at 8 by 8, breaks that.
    Expect(broken, st.BallSpeedX * st.BallSpeedY == 32 || (st.BallSpeedX == 8 && st.BallSpeedY == 8),
           QStringLiteral("BallSpeedY %1 with BallSpeedX %2"), st.BallSpeedY, st.BallSpeedX);
    Expect(broken, st.BallDirX == -1 || st.BallDirX == 1, QStringLiteral("BallDirX %1"), st.BallDirX);
    Expect(broken, InRange(st.BallDirY, -1, 1), QStringLiteral("BallDirY %1"), st.BallDirY);
    Expect(broken, InRange(st.BallColour, 0, 2), QStringLiteral("BallColour %1"), st.BallColour);
    Expect(broken, st.BallColour != S::kFlame || (st.BallDirY == 0 && st.BallY == S::kWall),
           QStringLiteral("a flame that is not on the ground"));
    for (int k = 1; k <= S::kObstacles; ++k) {
        // These ranges are MoveObstacles' turning bounds. The serve placement, at most 144 on the
        // left and 314 on the right, lies inside them.
        const bool inHalf = S::RightHalf(k) ? InRange(st.ObstacleX[k], 160, 320)
                                            : InRange(st.ObstacleX[k], 0, 144);
        Expect(broken, inHalf && (st.ObstacleDir[k] == -1 || st.ObstacleDir[k] == 1) &&
                   InRange(st.ObstaclePulse[k], 0, S::kPulse),
               QStringLiteral("obstacle %1 at x %2, direction %3, pulse %4"), k, st.ObstacleX[k],
               st.ObstacleDir[k], st.ObstaclePulse[k]);
    }
    // Only fully yellow squares are counted, matching the single point each one scored.
    int painted = 0;
    for (int i = 0; i < S::kSquares; ++i) {
        Expect(broken, InRange(st.SquareLevel[i], 0, 2),
               QStringLiteral("square %1 at level %2"), i, st.SquareLevel[i]);
        painted += st.SquareLevel[i] == 2 ? 1 : 0;
    }
    Expect(broken, InRange(st.CompBalls, 0, S::kBalls) && InRange(st.PlayerBalls, 0, S::kBalls),
           QStringLiteral("balls left %1 and %2"), st.CompBalls, st.PlayerBalls);
    Expect(broken, InRange(st.CompRush, 0, S::kRushCap) && InRange(st.PlayerRush, 0, S::kRushCap),
           QStringLiteral("rush %1 and %2"), st.CompRush, st.PlayerRush);
    // Each yellow square scored its point since the last new game cleared both.
    Expect(broken, st.Score >= painted, QStringLiteral("score %1 with %2 yellow squares"), st.Score, painted);
    return broken;
}

}  // namespace vx
