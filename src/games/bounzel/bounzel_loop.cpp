// SPDX-License-Identifier: MIT
#include <QPushButton>

#include "games/bounzel/bounzel_window.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "services/pacing.h"
#include "shell/form1.h"

namespace vx {

namespace {
using S = BounzelState;
}  // namespace

// Frames run until the loop stops or the launcher's timer is gone. A new game asked for during the
// frames starts only after the loop ends. The pulses are cleared first, so no obstacle starts out
// swollen.
void Form4::GameLoop()
{
    st_.NewGameRequested = false;
    st_.ObstaclePulse.fill(0);
    while (loop_.Running && launcher().tmr)
        Frame();
    if (st_.NewGameRequested)
        NewGame();
    // A requested closing follows once this returns (ClickLoop::Run).
}

void Form4::Frame()
{
    PerformanceTimer& tmr = *launcher().tmr;
    tmr.StartTimer();
    CountDownPulses(st_);
    Picture2->surface().clear();

    // The computer steers from the ball's position at the end of the last frame. Whatever the
    // pumped events change is seen by this frame's hit tests and by the player's paddle on the
    // next frame.
    MoveComputer(st_, SteerComputer(st_, SharedRandom()));
    DrawPaddle(p1, p2, st_.CompX, st_.CompY);
    MovePlayer(st_);
    DrawPaddle(b1, b2, st_.PlayerX, st_.PlayerY);

    PumpEvents();

    PaddleHits(st_, *this);
    MoveObstacles(st_);
    DrawObstacles();
    MoveBall(st_, *this);
    ObstacleHits(st_, *this);
    // MoveBall sets BallDirY to 0 and stops the loop once the ball reaches the ground. Command1
    // appears only while both sides still have a ball.
    if (st_.BallDirY == 0 && !loop_.Running) {
        // The ball was lost: it shows as a flame where it fell.
        st_.BallColour = S::kFlame;
        if (st_.CompBalls > 0 && st_.PlayerBalls > 0)
            Command1->show();
    }
    Draw(ball(st_.BallColour), st_.BallX, st_.BallY, S::kSprite);
    ShowBackBuffer();

    if (loop_.Running)
        WaitMicroseconds(tmr, S::kFrameMicroseconds);
}

void Form4::DrawPaddle(const PictureBox* left, const PictureBox* right, int x, int y)
{
    Draw(left, x, y, S::kSprite);
    Draw(right, x + S::kRightHalf, y, S::kSprite);
}

// Diamonds in rows 112 and 0, crosses in rows 64 and 160; a hit one swells and shrinks back.
void Form4::DrawObstacles()
{
    for (int k = 1; k <= S::kObstacles; ++k) {
        // Obstacles 3, 4, 7 and 8 sit in rows 64 and 160. Size is 16 plus the pulse, so a hit
        // obstacle is drawn at 31 pixels and shrinks by one each frame.
        const PictureBox* picture = (k == 3 || k == 4 || k == 7 || k == 8) ? pz2 : pz1;
        Draw(picture, st_.ObstacleX[k], S::kRowY[k], S::kSprite + st_.ObstaclePulse[k]);
    }
}

void Form4::Draw(const PictureBox* source, int x, int y, int size)
{
    if (source)
        PaintPicture(Picture2->surface(), source->surface().picture(), x, y, size, size);
}

void Form4::ShowBackBuffer()
{
    const Surface& back = Picture2->surface();
    OpaqueCopy(Picture1->surface(), 0, 0, back.width(), back.height(), back, 0, 0);
    Picture1->Refresh();
}

}  // namespace vx
