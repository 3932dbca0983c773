// SPDX-License-Identifier: MIT
#pragma once
// Bounzel's state and its rules, apart from the window that shows them: one ball
// whose colour says whose it is, two paddles that return only their own ball,
// eight sliding obstacles and a strip of 21 squares along the top.

#include <QStringList>
#include <array>
#include <cstdint>

namespace vx {

class Random;

/// What the rules ask of the window while they run: sounds, the squares, the
/// score, the ball indicators and the end of the frame loop.
class BounzelEffects {
public:
    virtual ~BounzelEffects() = default;
    virtual void PlayBankSound(uint8_t index) = 0;
    /// EmbedSound1(index).StopSound.
    virtual void StopBankSound(int index) = 0;
    /// bul(i) shows bp(level).
    virtual void ShowSquare(int i, int16_t level) = 0;
    /// Cash2 shows Score.
    virtual void ShowScore() = 0;
    /// The indicators 0..last of a side (colour 1 the computer's lopte, 0 the
    /// player's lopte2) show the flame.
    virtual void ShowFlames(int16_t colour, int last) = 0;
    /// Running = false: the frame loop stops at the end of its frame.
    virtual void StopLoop() = 0;
};

struct BounzelState {
    static constexpr int kSquares = 21;
    static constexpr int kObstacles = 8;
    static constexpr int16_t kWall = 320;          // right wall and ground of the ball's corner
    static constexpr int16_t kPlayerMaxX = 304;
    static constexpr int16_t kCompMaxX = 288;
    static constexpr int16_t kPaddleMaxY = 320;
    static constexpr int kPaddleStep = 4;
    static constexpr int16_t kRushCap = 6;
    static constexpr int kRightHalf = 15;          // x offset of a paddle's right half
    static constexpr int16_t kPulse = 15;          // an obstacle's pulse after a hit
    static constexpr int kBand = 16;               // hit tests: less than 16 pixels apart
    static constexpr int kSprite = 16;
    static constexpr int kFrameMicroseconds = 25000;
    static constexpr int16_t kBalls = 3;

    static constexpr int16_t kGrey = 0;   // the player's ball
    static constexpr int16_t kBlue = 1;   // the computer's ball
    static constexpr int16_t kFlame = 2;  // a lost ball

    /// Obstacle k (1..8): its row and whether it slides in the right half.
    static constexpr std::array<int16_t, kObstacles + 1> kRowY = {0, 112, 112, 64, 64, 0, 0, 160, 160};
    static constexpr bool RightHalf(int k) { return k % 2 == 0; }

    template <typename T>
    using Obstacles = std::array<T, kObstacles + 1>;  // 1..8; 0 is unused

    int16_t BallSpeedX = 0;
    int16_t BallSpeedY = 0;
    int16_t BallDirX = 0;
    int16_t BallDirY = 0;
    int16_t BallX = 0;
    int16_t BallY = 0;
    int16_t PlayerX = 0;
    int16_t PlayerY = 0;
    int16_t KeysX = 0;
    int16_t KeysY = 0;
    // DisplayChanged is the kit's: GameForm::DisplayChanged.
    Obstacles<int16_t> ObstacleX{};
    Obstacles<int16_t> ObstacleDir{};
    int16_t BallColour = 0;
    int16_t CompX = 0;
    int16_t CompY = 0;
    int32_t Score = 0;
    std::array<int16_t, kSquares> SquareLevel{};
    // Running is the click loop's: ClickLoop::Running.
    int16_t CompBalls = 0;
    int16_t PlayerBalls = 0;
    int16_t CompRush = 0;
    int16_t PlayerRush = 0;
    // ExitRequested is the click loop's: ClickLoop::CloseRequested.
    bool NewGameRequested = false;

    /// Kept by the frame loop while it runs: each obstacle's size above 16 after a hit.
    Obstacles<int16_t> ObstaclePulse{};
};

/// A computer paddle's step in each direction, -1, 0 or 1.
struct ComputerSteps {
    int across = 0;  // -1 left, 1 right
    int down = 0;    // -1 up, 1 down
};

/// The square under the ball's centre.
int BallSquare(const BounzelState& st);

// Squares, balls and score.
void ClearSquares(BounzelState& st, BounzelEffects& effects);
void PaintSquare(BounzelState& st, int i, BounzelEffects& effects);
void UnpaintSquare(BounzelState& st, int i, BounzelEffects& effects);
void LoseBall(BounzelState& st, int16_t c, BounzelEffects& effects);

/// The new game's counts: no score, three balls each.
void ResetCounts(BounzelState& st);
/// A serve's ball: no rush, speed 8 both ways, rising to the right, grey.
void ResetBallForServe(BounzelState& st);
/// Ball, paddles and obstacles placed for a serve.
void PlaceForServe(BounzelState& st, Random& random);

// The phases of a frame.
void CountDownPulses(BounzelState& st);
ComputerSteps SteerComputer(const BounzelState& st, Random& random);
void MoveComputer(BounzelState& st, ComputerSteps steps);
void MovePlayer(BounzelState& st);
void PaddleHit(BounzelState& st, int16_t x, int16_t y, int16_t rush, BounzelEffects& effects);
/// The computer's hit, then the player's: only the owner returns a falling ball.
void PaddleHits(BounzelState& st, BounzelEffects& effects);
void MoveObstacles(BounzelState& st);
/// The ball's step, the walls, then the top and the ground.
void MoveBall(BounzelState& st, BounzelEffects& effects);
void ObstacleHits(BounzelState& st, BounzelEffects& effects);

/// The invariants of a window's state once its first game is set up, as the
/// words of those that do not hold.
QStringList BrokenInvariants(const BounzelState& st);

}  // namespace vx
