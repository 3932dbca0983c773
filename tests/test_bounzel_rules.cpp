// SPDX-License-Identifier: MIT
// Bounzel's rules on the bare state: squares and score, balls lost, paddle hits,
// walls, top and ground, the obstacles and the computer opponent.

#include <QtTest>

#include "games/bounzel/bounzel_state.h"
#include "platform/random.h"

using namespace vx;

namespace {

using S = BounzelState;

// Records what the rules asked of the window.
struct Effects : BounzelEffects {
    // Bank sound indexes, in the order the rules played them.
    QList<int> sounds;
    QList<int> stopped;
    // Only the last level shown for each square is kept.
    QMap<int, int> shown;  // square -> level shown
    int scoreShows = 0;
    // Each call of ShowFlames is recorded as a pair of its two arguments.
    QList<QPair<int, int>> flames;  // (colour, last indicator)
    int stops = 0;

    // Every override only records what it is asked to do, so a test can compare the calls the
    // rules made.
    void PlayBankSound(uint8_t index) override { sounds << index; }
    void StopBankSound(int index) override { stopped << index; }
    void ShowSquare(int i, int16_t level) override { shown[i] = level; }
    void ShowScore() override { ++scoreShows; }
    void ShowFlames(int16_t colour, int last) override { flames << qMakePair(int(colour), last); }
    void StopLoop() override { ++stops; }
};

// A state as a serve leaves it, with the obstacles parked where the ball never goes.
S served()
{
    S st;
    ResetCounts(st);
    // ResetCounts runs before the serve, so each side starts with its balls; the ground test below
    // relies on three each.
    ResetBallForServe(st);
    Random random;
    // A fixed seed gives the same placement in every test.
    random.Seed(1);
    PlaceForServe(st, random);
    // Obstacles are numbered from 1 to kObstacles. Each one is parked at the far end of its own
    // half, and a test moves an obstacle back in when it needs one.
    for (int k = 1; k <= S::kObstacles; ++k)
        st.ObstacleX[k] = S::RightHalf(k) ? 320 : 0;
    return st;
}

}  // namespace

// Each slot calls one rule directly on a state built by served(), and reads what the rule asked of
// the window from an Effects.
class BounzelRules : public QObject {
    Q_OBJECT
private slots:
    // A blue ball raises the square to yellow (2) and scores a point unless it was yellow already.
    // A grey ball takes one level off, never going below empty, and scores nothing.
    void ballReachingTheTopChangesTheSquareUnderIt_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("points");
        QTest::newRow("blue on yellow") << 1 << 2 << 2 << 0;
        QTest::newRow("blue on half") << 1 << 1 << 2 << 1;
        QTest::newRow("blue on empty") << 1 << 0 << 2 << 1;
        QTest::newRow("grey on empty") << 0 << 0 << 0 << 0;
        QTest::newRow("grey on half") << 0 << 1 << 0 << 0;
        QTest::newRow("grey on yellow") << 0 << 2 << 1 << 0;
    }
    void ballReachingTheTopChangesTheSquareUnderIt()
    {
        QFETCH(int, colour);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, points);
        S st = served();
        // Starting from 10 shows the points added rather than a bare score.
        st.Score = 10;
        st.BallColour = int16_t(colour);
        st.BallX = 96;  // steps to 100, centre at 108: square 6
        st.BallY = 3;
        st.BallDirY = -1;
        st.SquareLevel[6] = int16_t(before);
        Effects fx;
        MoveBall(st, fx);
        QCOMPARE(st.BallY, int16_t(0));
        QCOMPARE(st.BallDirY, int16_t(1));
        QCOMPARE(st.SquareLevel[6], int16_t(after));
        QCOMPARE(st.Score, 10 + points);
        QCOMPARE(fx.sounds, QList<int>{4});
        // The default is before, so a square left unchanged and never shown still passes when
        // before equals after (grey on empty).
        QCOMPARE(fx.shown.value(6, before), after);
        // No loop stop: other squares stay unpainted, so the game goes on.
        QCOMPARE(fx.stops, 0);
    }

    // Squares are 16 pixels wide and taken at the ball's centre, BallX + 8. So x 7 gives 15,
    // square 0; x 8 gives 16, square 1; x 152 gives 160, square 10; x 320 gives 328, square 20.
    void ballSquareIsTakenAtTheBallsCentre_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("square");
        QTest::newRow("left wall") << 0 << 0;
        QTest::newRow("centre on 15") << 7 << 0;
        QTest::newRow("centre on 16") << 8 << 1;
        QTest::newRow("middle") << 152 << 10;
        QTest::newRow("right wall") << 320 << 20;
    }
    void ballSquareIsTakenAtTheBallsCentre()
    {
        QFETCH(int, x);
        QFETCH(int, square);
        S st;
        st.BallX = int16_t(x);
        QCOMPARE(BallSquare(st), square);
    }

    void paintingTheLastEmptySquareWinsWithItsBonus()
    {
        S st = served();
        st.SquareLevel.fill(1);
        st.SquareLevel[20] = 0;
        st.PlayerBalls = 2;
        st.Score = 7;
        Effects fx;
        PaintSquare(st, 20, fx);
        QCOMPARE(st.SquareLevel[20], int16_t(2));
        // The score is 1 for the square, 25 for each of the player's 2 balls, and a bonus of 50: 7
        // + 1 + 50 + 50 = 108.
        QCOMPARE(st.Score, 7 + 1 + 25 * 2 + 50);
        // Winning silences bank sounds 1 to 5 and plays 12 in their place.
        QCOMPARE(fx.stopped, (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(fx.sounds, QList<int>{12});
        QCOMPARE(fx.stops, 1);
        QCOMPARE(fx.scoreShows, 2);
    }

    void halfYellowSquaresCountForTheWinButEmptyOnesDoNot()
    {
        S st = served();
        st.SquareLevel.fill(1);
        st.SquareLevel[3] = 0;
        Effects fx;
        // Painting square 5 scores its point, but the empty square 3 keeps the game going;
        // painting 3 leaves only half and full squares, which is a win.
        PaintSquare(st, 5, fx);
        QCOMPARE(st.Score, 1);
        QCOMPARE(fx.stops, 0);
        PaintSquare(st, 3, fx);
        QCOMPARE(fx.stops, 1);
    }

    // Colour 1 loses a computer ball worth 50. Its last ball adds 25 for each ball the player
    // still has: 3 balls give 75, 1 ball gives 25. The flame argument is 3 minus the balls the
    // loser had: 3 gives 0, 1 gives 2.
    void losingABall_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("compBalls");
        QTest::addColumn<int>("playerBalls");
        QTest::addColumn<int>("compAfter");
        QTest::addColumn<int>("playerAfter");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("lastFlame");
        QTest::newRow("computer's first") << 1 << 3 << 3 << 2 << 3 << 50 << 0;
        QTest::newRow("computer's second") << 1 << 2 << 1 << 1 << 1 << 50 << 1;
        QTest::newRow("computer's third, 3 player balls") << 1 << 1 << 3 << 0 << 3 << 50 + 75 << 2;
        QTest::newRow("computer's third, 1 player ball") << 1 << 1 << 1 << 0 << 1 << 50 + 25 << 2;
        QTest::newRow("player's first") << 0 << 3 << 3 << 3 << 2 << 0 << 0;
        QTest::newRow("player's last") << 0 << 2 << 1 << 2 << 0 << 0 << 2;
    }
    void losingABall()
    {
        QFETCH(int, colour);
        QFETCH(int, compBalls);
        QFETCH(int, playerBalls);
        QFETCH(int, compAfter);
        QFETCH(int, playerAfter);
        QFETCH(int, points);
        QFETCH(int, lastFlame);
        S st = served();
        st.CompBalls = int16_t(compBalls);
        st.PlayerBalls = int16_t(playerBalls);
        st.Score = 4;
        Effects fx;
        LoseBall(st, int16_t(colour), fx);
        QCOMPARE(st.CompBalls, int16_t(compAfter));
        QCOMPARE(st.PlayerBalls, int16_t(playerAfter));
        QCOMPARE(st.Score, 4 + points);
        QCOMPARE(fx.flames, (QList<QPair<int, int>>{qMakePair(colour, lastFlame)}));
    }

    // The rush counts frames moved up, up to 6. Still gives speeds 8 and 4, 1 to 4 frames give 4
    // and 8, and 5 or more give 2 and 16, so speedX × speedY is 32 in every row.
    void paddleHitSpeedFollowsTheRush_data()
    {
        QTest::addColumn<int>("framesUp");
        QTest::addColumn<int>("speedX");
        QTest::addColumn<int>("speedY");
        QTest::newRow("still") << 0 << 8 << 4;
        QTest::newRow("1 frame up") << 1 << 4 << 8;
        QTest::newRow("4 frames up") << 4 << 4 << 8;
        QTest::newRow("5 frames up") << 5 << 2 << 16;
        QTest::newRow("9 frames up, capped at 6") << 9 << 2 << 16;
    }
    void paddleHitSpeedFollowsTheRush()
    {
        QFETCH(int, framesUp);
        QFETCH(int, speedX);
        QFETCH(int, speedY);
        S st = served();
        // KeysY 1 is the direction that each MovePlayer counts into PlayerRush.
        st.KeysY = 1;
        for (int f = 0; f < framesUp; ++f)
            MovePlayer(st);
        QCOMPARE(st.PlayerRush, int16_t(std::min(framesUp, 6)));
        // 20 pixels across and 10 above the paddle, falling: inside its reach.
        st.BallX = st.PlayerX + 20;
        st.BallY = st.PlayerY - 10;
        st.BallDirY = 1;
        Effects fx;
        PaddleHits(st, fx);
        QCOMPARE(fx.sounds, QList<int>{2});
        // The returned ball is set to lie on the paddle, 16 pixels above it.
        QCOMPARE(st.BallY, int16_t(st.PlayerY - 16));
        QCOMPARE(st.BallSpeedX, int16_t(speedX));
        QCOMPARE(st.BallSpeedY, int16_t(speedY));
        QCOMPARE(st.BallDirY, int16_t(-1));
        QCOMPARE(st.BallDirX, int16_t(1));  // the ball lies on the paddle's right side
        QCOMPARE(st.BallColour, S::kBlue);
    }

    void aMoveOtherThanUpStartsTheRushAgain()
    {
        S st = served();
        st.KeysY = 1;
        MovePlayer(st);
        MovePlayer(st);
        st.KeysY = 0;
        MovePlayer(st);
        // Two frames of rush are dropped by one frame with KeysY 0.
        QCOMPARE(st.PlayerRush, int16_t(0));
    }

    // The computer's return speed follows its own rush, not the player's.
    void theComputersOwnRushSetsItsReturnSpeed_data()
    {
        QTest::addColumn<int>("framesUp");
        QTest::addColumn<int>("playerRush");
        QTest::addColumn<int>("speedX");
        QTest::newRow("still, the player rushing") << 0 << 6 << 8;
        QTest::newRow("1 frame up") << 1 << 0 << 4;
        QTest::newRow("4 frames up") << 4 << 6 << 4;
        QTest::newRow("5 frames up, the player still") << 5 << 0 << 2;
    }
    void theComputersOwnRushSetsItsReturnSpeed()
    {
        QFETCH(int, framesUp);
        QFETCH(int, playerRush);
        QFETCH(int, speedX);
        S st = served();
        // At y 300 the paddle has room to rise for up to 5 frames.
        st.CompY = 300;
        for (int f = 0; f < framesUp; ++f)
            MoveComputer(st, {0, -1});
        QCOMPARE(st.CompRush, int16_t(framesUp));
        st.PlayerRush = int16_t(playerRush);
        st.BallColour = S::kBlue;
        st.BallX = int16_t(st.CompX + 20);
        st.BallY = int16_t(st.CompY - 10);
        st.BallDirY = 1;
        Effects fx;
        PaddleHits(st, fx);
        QCOMPARE(fx.sounds, QList<int>{2});
        QCOMPARE(st.BallSpeedX, int16_t(speedX));
        // The computer's returns also keep the product at 32: speedX 8 gives 4, 4 gives 8, and 2
        // gives 16.
        QCOMPARE(st.BallSpeedY, int16_t(32 / speedX));
        QCOMPARE(st.BallColour, S::kGrey);
    }

    // A paddle at (x, y) returns its own falling ball from BallX = x - BallSpeedX - 8
    // to x + BallSpeedX + 32, and from less than 16 pixels above or below it.
    void aPaddlesReachEndsAtItsEdges_data()
    {
        // With BallSpeedX 4 and the paddle at x 100, the reach runs from 100 - 4 - 8 = 88 to 100 +
        // 4 + 32 = 136, so dx -12 and 36 are its edges.
        QTest::addColumn<bool>("computer");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("returned");
        for (const bool computer : {false, true}) {
            const char* who = computer ? "computer" : "player";
            const auto row = [&](const char* where, int dx, int dy, bool returned) {
                QTest::addRow("%s, %s", who, where) << computer << dx << dy << returned;
            };
            // BallSpeedX is 4 in every row.
            row("left edge", -12, 0, true);
            row("one pixel left of it", -13, 0, false);
            row("right edge", 36, 0, true);
            row("one pixel right of it", 37, 0, false);
            row("15 above", 0, -15, true);
            row("16 above", 0, -16, false);
            row("15 below", 0, 15, true);
            row("16 below", 0, 16, false);
        }
    }
    void aPaddlesReachEndsAtItsEdges()
    {
        QFETCH(bool, computer);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, returned);
        S st = served();
        // The paddle under test sits at x 100 and the other at 260, out of reach. The ball gets
        // the colour the tested paddle returns: grey for the player, blue for the computer.
        st.PlayerX = computer ? 260 : 100;
        st.CompX = computer ? 100 : 260;
        st.PlayerY = st.CompY = 200;
        st.BallSpeedX = 4;
        st.BallSpeedY = 8;
        st.BallColour = computer ? S::kBlue : S::kGrey;
        st.BallX = int16_t(100 + dx);
        st.BallY = int16_t(200 + dy);
        st.BallDirY = 1;
        Effects fx;
        PaddleHits(st, fx);
        QCOMPARE(st.BallDirY, int16_t(returned ? -1 : 1));
        QCOMPARE(fx.sounds, returned ? QList<int>{2} : QList<int>{});
    }

    // An obstacle at x turns a ball from BallX = x - BallSpeedX to x + BallSpeedX + 16,
    // in its row and less than 16 pixels above or below it.
    void anObstaclesReachEndsAtItsEdges_data()
    {
        // With BallSpeedX 2 and the obstacle at 60, the reach runs from 58 to 60 + 2 + 16 = 78, so
        // dx -2 and 18 are its edges. Obstacle 3 is in the left half and 8 in the right.
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("turned");
        for (const int k : {3, 8}) {
            const auto row = [&](const char* where, int dx, int dy, bool turned) {
                QTest::addRow("obstacle %d, %s", k, where) << k << dx << dy << turned;
            };
            // BallSpeedX is 2 in every row.
            row("left edge", -2, 0, true);
            row("one pixel left of it", -3, 0, false);
            row("right edge", 18, 0, true);
            row("one pixel right of it", 19, 0, false);
            row("15 above", 0, -15, true);
            row("16 above", 0, -16, false);
            row("15 below", 0, 15, true);
            row("16 below", 0, 16, false);
        }
    }
    void anObstaclesReachEndsAtItsEdges()
    {
        QFETCH(int, k);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, turned);
        S st = served();
        const int rowY = k == 3 ? 64 : 160;
        st.ObstacleX[k] = S::RightHalf(k) ? 240 : 60;
        st.BallSpeedX = 2;
        st.BallSpeedY = 16;
        st.BallX = int16_t(st.ObstacleX[k] + dx);
        st.BallY = int16_t(rowY + dy);
        st.BallDirY = 1;
        st.BallDirX = 1;
        Effects fx;
        ObstacleHits(st, fx);
        QCOMPARE(st.BallDirX, int16_t(turned ? -1 : 1));
        QCOMPARE(fx.sounds, turned ? QList<int>{1} : QList<int>{});
        // A turn sets the obstacle's pulse to 15; a miss leaves it at 0.
        QCOMPARE(st.ObstaclePulse[k], int16_t(turned ? 15 : 0));
    }

    // The player returns only grey balls and turns them blue; the computer returns only blue balls
    // and turns them grey. A ball of the other colour keeps falling past the paddle.
    void onlyTheOwnerReturnsAFallingBall_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("overPlayer");
        QTest::addColumn<int>("colourAfter");
        QTest::newRow("grey over the player") << 0 << true << 1;
        QTest::newRow("blue over the player") << 1 << true << 1;
        QTest::newRow("blue over the computer") << 1 << false << 0;
        QTest::newRow("grey over the computer") << 0 << false << 0;
    }
    void onlyTheOwnerReturnsAFallingBall()
    {
        QFETCH(int, colour);
        QFETCH(bool, overPlayer);
        QFETCH(int, colourAfter);
        S st = served();
        st.PlayerX = 40;
        st.CompX = 200;
        st.PlayerY = st.CompY = 200;
        st.BallColour = int16_t(colour);
        st.BallDirY = 1;
        st.BallX = overPlayer ? 48 : 208;
        st.BallY = 190;
        Effects fx;
        PaddleHits(st, fx);
        QCOMPARE(st.BallColour, int16_t(colourAfter));
        // An unchanged colour means the ball was not returned, so it still falls.
        QCOMPARE(st.BallDirY, int16_t(colour == colourAfter ? 1 : -1));
    }

    // For a paddle at x 100, the ball goes left up to BallX 106 and right from 107.
    void paddleSendsTheBallAwayFromItsCentre_data()
    {
        QTest::addColumn<int>("ballX");
        QTest::addColumn<int>("dirX");
        QTest::newRow("left edge") << 92 << -1;
        QTest::newRow("centre") << 106 << -1;
        QTest::newRow("right of centre") << 107 << 1;
    }
    void paddleSendsTheBallAwayFromItsCentre()
    {
        QFETCH(int, ballX);
        QFETCH(int, dirX);
        S st = served();
        st.BallX = int16_t(ballX);
        // The ball starts heading the other way, so each row shows a change.
        st.BallDirX = int16_t(-dirX);
        st.BallDirY = 1;
        Effects fx;
        PaddleHit(st, 100, 200, 0, fx);
        QCOMPARE(st.BallDirX, int16_t(dirX));
    }

    void wallsBounceTheBallBack_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("dirX");
        QTest::addColumn<int>("wall");
        // A ball a step or less from a wall is set onto it, turned back, and plays sound 3. The
        // right wall at 320 is the x that BallSquare maps to square 20.
        QTest::newRow("left") << 2 << -1 << 0;
        QTest::newRow("right") << 318 << 1 << 320;
    }
    void wallsBounceTheBallBack()
    {
        QFETCH(int, x);
        QFETCH(int, dirX);
        QFETCH(int, wall);
        S st = served();
        st.BallX = int16_t(x);
        st.BallDirX = int16_t(dirX);
        Effects fx;
        MoveBall(st, fx);
        QCOMPARE(st.BallX, int16_t(wall));
        QCOMPARE(st.BallDirX, int16_t(-dirX));
        QCOMPARE(fx.sounds, QList<int>{3});
    }

    // At y 320 the ball stops, the loop stops, sound 13 plays, and a grey ball costs the player
    // one of three balls while the computer keeps all three.
    void theGroundStopsTheBallAndLosesIt()
    {
        S st = served();
        st.BallY = 318;
        st.BallDirY = 1;
        st.BallColour = S::kGrey;
        Effects fx;
        MoveBall(st, fx);
        QCOMPARE(st.BallY, int16_t(320));
        QCOMPARE(st.BallDirY, int16_t(0));
        QCOMPARE(fx.stops, 1);
        QCOMPARE(fx.sounds, QList<int>{13});
        QCOMPARE(st.PlayerBalls, int16_t(2));
        QCOMPARE(st.CompBalls, int16_t(3));
    }

    // Obstacles 1 and 2 are diamonds of row 112 and 5 and 6 of row 0. A grey ball rising under one
    // falls back from 16 below its row (128 or 16), turns blue, and plays sound 5.
    void aRisingBallUnderADiamondFallsBackInTheOtherColour_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("ballY");
        QTest::addColumn<int>("fallY");
        QTest::newRow("row 112, left") << 1 << 120 << 128;
        QTest::newRow("row 112, right") << 2 << 100 << 128;
        QTest::newRow("row 0, left") << 5 << 6 << 16;
        QTest::newRow("row 0, right") << 6 << 0 << 16;
    }
    void aRisingBallUnderADiamondFallsBackInTheOtherColour()
    {
        QFETCH(int, k);
        QFETCH(int, ballY);
        QFETCH(int, fallY);
        S st = served();
        st.ObstacleX[k] = S::RightHalf(k) ? 200 : 60;
        st.BallX = int16_t(st.ObstacleX[k] + 10);
        st.BallY = int16_t(ballY);
        st.BallDirY = -1;
        st.BallColour = S::kGrey;
        Effects fx;
        ObstacleHits(st, fx);
        QCOMPARE(st.BallY, int16_t(fallY));
        QCOMPARE(st.BallDirY, int16_t(1));
        QCOMPARE(st.BallColour, S::kBlue);
        QCOMPARE(fx.sounds, QList<int>{5});
        QCOMPARE(st.ObstaclePulse[k], int16_t(15));
    }

    // Sideways turns flip only BallDirX; the vertical direction and the grey colour stay.
    void obstaclesTurnTheBallAside_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("ballY");
        QTest::addColumn<int>("dirY");
        QTest::newRow("diamond of row 112 from above") << 1 << 104 << 1;
        QTest::newRow("cross of row 64 rising") << 3 << 70 << -1;
        QTest::newRow("cross of row 64 falling") << 4 << 58 << 1;
        QTest::newRow("cross of row 160 falling") << 8 << 160 << 1;
    }
    void obstaclesTurnTheBallAside()
    {
        QFETCH(int, k);
        QFETCH(int, ballY);
        QFETCH(int, dirY);
        S st = served();
        st.ObstacleX[k] = S::RightHalf(k) ? 240 : 40;
        st.BallX = int16_t(st.ObstacleX[k] - 4);
        st.BallY = int16_t(ballY);
        st.BallDirY = int16_t(dirY);
        st.BallDirX = 1;
        Effects fx;
        ObstacleHits(st, fx);
        QCOMPARE(st.BallDirX, int16_t(-1));
        QCOMPARE(st.BallDirY, int16_t(dirY));
        QCOMPARE(st.BallColour, S::kGrey);
        QCOMPARE(fx.sounds, QList<int>{1});
        QCOMPARE(st.ObstaclePulse[k], int16_t(15));
    }

    // Obstacles at 144 and 160 both reach a ball at 152. Each one flips the direction, -1 to 1 and
    // back to -1, and each plays its own sound.
    void bothObstaclesOfARowTurnTheBallTwice()
    {
        S st = served();
        st.ObstacleX[3] = 144;
        st.ObstacleX[4] = 160;
        st.BallX = 152;
        st.BallY = 64;
        st.BallDirX = -1;
        Effects fx;
        ObstacleHits(st, fx);
        QCOMPARE(st.BallDirX, int16_t(-1));
        QCOMPARE(fx.sounds, (QList<int>{1, 1}));
        QCOMPARE(st.ObstaclePulse[3], int16_t(15));
        QCOMPARE(st.ObstaclePulse[4], int16_t(15));
    }

    // The left half runs from 0 to 144 and the right from 160 to 320. At an end the direction
    // flips and the obstacle steps one pixel back in, so 0 moving -1 becomes 1 and 320 moving 1
    // becomes 319.
    void obstaclesSlideWithinTheirHalf_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("dir");
        QTest::addColumn<int>("xAfter");
        QTest::newRow("left at its left end") << 1 << 0 << -1 << 1;
        QTest::newRow("left at its right end") << 3 << 144 << 1 << 143;
        QTest::newRow("left inside") << 5 << 100 << -1 << 99;
        QTest::newRow("right at its left end") << 2 << 160 << -1 << 161;
        QTest::newRow("right at its right end") << 8 << 320 << 1 << 319;
    }
    void obstaclesSlideWithinTheirHalf()
    {
        QFETCH(int, k);
        QFETCH(int, x);
        QFETCH(int, dir);
        QFETCH(int, xAfter);
        S st = served();
        st.ObstacleX[k] = int16_t(x);
        st.ObstacleDir[k] = int16_t(dir);
        MoveObstacles(st);
        QCOMPARE(st.ObstacleX[k], int16_t(xAfter));
    }

    void serveStartsTheObstaclesInTheirColumns()
    {
        Random random;
        // The first eight draws choose the columns of obstacles 1 to 8 and the next eight their
        // directions; here 0.2 goes with -1 and 0.7 with +1.
        random.Queue({0.0, 0.05, 0.95, 0.35, 0.5, 0.5, 0.1, 0.99,  // columns r
                      0.2, 0.7, 0.2, 0.7, 0.2, 0.7, 0.2, 0.7});     // directions
        S st;
        PlaceForServe(st, random);
        // Index 0 is unused. A draw r gives column floor(10r) of its half, 16 pixels to a column:
        // 0.95 for obstacle 3 gives 144, and 0.05 for obstacle 2 gives the right half's start at
        // 160. Obstacles 4 and 8 sit 10 pixels past their columns.
        const S::Obstacles<int16_t> x = {0, 0, 160, 144, 16 * 13 + 10, 80, 16 * 15, 16, 16 * 19 + 10};
        QCOMPARE(st.ObstacleX, x);
        for (int k = 1; k <= S::kObstacles; ++k)
            QCOMPARE(st.ObstacleDir[k], int16_t(k % 2 == 1 ? -1 : 1));
        QCOMPARE(st.BallX, int16_t(152));
        QCOMPARE(st.BallY, int16_t(224));
        QCOMPARE(st.PlayerY, int16_t(256));
        QCOMPARE(st.CompY, int16_t(288));
    }

    void computerOpponent_data()
    {
        QTest::addColumn<int>("ballX");
        QTest::addColumn<int>("ballY");
        QTest::addColumn<int>("dirX");
        QTest::addColumn<int>("dirY");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("speedY");
        QTest::addColumn<int>("compX");
        QTest::addColumn<int>("compY");
        // Each row queues one draw, and the row names tell what the computer does with it.
        QTest::addColumn<double>("draw");  // g = 0 below 0.5, 1 above
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        // Case A: its own ball, or a rising one.
        QTest::newRow("own ball falls far above: under it and up") << 200 << 100 << 1 << 1 << 1 << 8 << 152 << 288 << 0.1 << 1 << -1;
        QTest::newRow("own ball falls below it: down") << 160 << 250 << 1 << 1 << 1 << 8 << 152 << 200 << 0.9 << 0 << 1;
        QTest::newRow("own fast ball above: holds its height") << 170 << 100 << 1 << 1 << 1 << 16 << 160 << 200 << 0.1 << 1 << 0;
        QTest::newRow("rising over the paddle: rises") << 160 << 100 << 1 << -1 << 0 << 8 << 152 << 288 << 0.9 << 0 << -1;
        QTest::newRow("rising to its left, at y 64: left only") << 100 << 30 << 1 << -1 << 1 << 8 << 152 << 64 << 0.1 << -1 << 0;
        QTest::newRow("rising, paddle at the left wall") << 0 << 30 << -1 << -1 << 0 << 8 << 0 << 100 << 0.1 << 0 << -1;
        // Case B: the player's grey ball falls.
        QTest::newRow("grey near, to the right, going left: moves right") << 250 << 270 << -1 << 1 << 0 << 8 << 152 << 288 << 0.1 << 1 << 0;
        QTest::newRow("grey near at the left wall: right and down") << 40 << 220 << 1 << 1 << 0 << 8 << 0 << 200 << 0.9 << 1 << 1;
        QTest::newRow("grey far to the left going left: follows") << 100 << 20 << -1 << 1 << 0 << 8 << 200 << 288 << 0.1 << -1 << 0;
        QTest::newRow("grey above going right, nothing across: sinks") << 280 << 40 << 1 << 1 << 0 << 8 << 100 << 120 << 0.1 << 0 << 1;
        QTest::newRow("sinks no further than 160") << 280 << 40 << 1 << 1 << 0 << 8 << 100 << 160 << 0.1 << 0 << 0;
    }
    void computerOpponent()
    {
        QFETCH(int, ballX);
        QFETCH(int, ballY);
        QFETCH(int, dirX);
        QFETCH(int, dirY);
        QFETCH(int, colour);
        QFETCH(int, speedY);
        QFETCH(int, compX);
        QFETCH(int, compY);
        QFETCH(double, draw);
        QFETCH(int, across);
        QFETCH(int, down);
        S st = served();
        st.BallX = int16_t(ballX);
        st.BallY = int16_t(ballY);
        st.BallDirX = int16_t(dirX);
        st.BallDirY = int16_t(dirY);
        st.BallColour = int16_t(colour);
        st.BallSpeedY = int16_t(speedY);
        // Keeps speedX × speedY at 32, as the paddle hits do.
        st.BallSpeedX = int16_t(32 / speedY);
        st.CompX = int16_t(compX);
        st.CompY = int16_t(compY);
        Random random;
        random.Queue({draw});
        // SteerComputer only returns the steps; the test compares them without moving the paddle.
        const ComputerSteps steps = SteerComputer(st, random);
        QCOMPARE(steps.across, across);
        QCOMPARE(steps.down, down);
    }

    void computerStaysInsideTheField()
    {
        // Whatever the ball does, the computer's steps keep its paddle in 0..288 x 0..320.
        Random random;
        // The fixed seed makes the 20000 random positions the same on every run.
        random.Seed(99);
        S st = served();
        for (int n = 0; n < 20000; ++n) {
            st.BallX = int16_t(random.Below(321));
            st.BallY = int16_t(random.Below(321));
            st.BallDirX = int16_t(random.Below(2) * 2 - 1);
            st.BallDirY = int16_t(random.Below(2) * 2 - 1);
            st.BallColour = int16_t(random.Below(2));
            // Shifting 4 by 0, 1 or 2 gives the three speeds 4, 8 and 16.
            st.BallSpeedY = int16_t(4 << random.Below(3));
            st.BallSpeedX = int16_t(32 / st.BallSpeedY);
            MoveComputer(st, SteerComputer(st, random));
            QVERIFY2(st.CompX >= 0 && st.CompX <= 288 && st.CompY >= 0 && st.CompY <= 320,
                     qPrintable(QStringLiteral("(%1, %2)").arg(st.CompX).arg(st.CompY)));
        }
    }

    void invariantsCatchAStrayBall()
    {
        S st = served();
        QVERIFY(BrokenInvariants(st).isEmpty());
        // Ten pixels past the right wall at 320 breaks exactly one invariant.
        st.BallX = 330;
        QCOMPARE(BrokenInvariants(st).size(), 1);
    }
};

QTEST_MAIN(BounzelRules)
#include "test_bounzel_rules.moc"
