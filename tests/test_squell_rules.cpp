// SPDX-License-Identifier: MIT
// Squell's rules frame by frame on a plain state, with a seeded random source
// and a recorder in place of the window's drawing, sounds and score label.

#include <QtTest>

#include "games/squell/squell_state.h"
#include "platform/keys.h"
#include "platform/random.h"

using namespace vx;

namespace {

using S = SquellState;

// What a frame asked of the window, in order: "clear", "bp2@3,4", "covo1@3,4",
// "restore@3,4", "sound11", "score".
class Recorder : public SquellEffects {
public:
    // Each effect the frame calls appends one string here, so a test can check the exact order of
    // drawing, sounds and score updates; frame() empties it first, so it only ever holds the last
    // frame's calls.
    QStringList ops;

    // Recorded first in every frame; aFrameRedrawsTheBoardThenTheSquareThenThePlayer expects the
    // redraw to start with it.
    void ClearBoard() override { ops << QStringLiteral("clear"); }
    // Picture index first, then column and row. In these tests 0 is the ground flame, 1 a flower,
    // 2 a trail or falling square, 3 a present and 4 a bag.
    void DrawBp(int picture, int16_t col, int16_t row) override
    {
        ops << QStringLiteral("bp%1@%2,%3").arg(picture).arg(col).arg(row);
    }
    // The facing number comes from the stepping cases: 0 up, 1 right, 2 down, 3 left.
    void DrawCovo(int16_t facing, int16_t col, int16_t row) override
    {
        ops << QStringLiteral("covo%1@%2,%3").arg(facing).arg(col).arg(row);
    }
    // Recorded before a picture is drawn over a cell, and on the mark cell when a catch wipes it;
    // the catch test counts these to check the cell is wiped exactly once.
    void RestoreCell(int16_t col, int16_t row) override
    {
        ops << QStringLiteral("restore@%1,%2").arg(col).arg(row);
    }
    // The tests expect clip 2 for a catch, 11 for a collected bag and 13 when a square reaches the
    // ground.
    void PlayBankSound(uint8_t index) override { ops << QStringLiteral("sound%1").arg(index); }
    void ShowScore() override { ops << QStringLiteral("score"); }

    // Keeps only the sound entries, in the order they were played, so a test can compare clips
    // without the drawing calls in between.
    QStringList sounds() const { return ops.filter(QStringLiteral("sound")); }
};

// A game on the given skill with the player at his start and the rules' random
// source seeded; helpers place the falling square and the player where a case needs them.
struct Game {
    // The plain state the rules run on; tests set its fields directly to build each case.
    S st;
    Recorder fx;
    // Draws the rules take come from values queued on this source first, and from the seed only
    // once the queue runs out.
    Random random;

    // The player is placed before StartGame because StartGame leaves the player's cell and the
    // held keys as they are. The seed is set after it, so every test starts from the same
    // sequence.
    explicit Game(int skill = 0)
    {
        st.PlayerCol = S::kStartCol;
        st.PlayerRow = S::kStartRow;
        StartGame(st, skill);
        random.Seed(7);
    }
    // The next new square falls in this column.
    void nextSquareIn(int col) { random.Queue({(col + 0.5) / S::kCells}); }
    // The falling square at (col, row) in the middle of its row of fall, with the
    // mark cell somewhere empty and out of the way.
    void squareAt(int col, int row, int phase = 1)
    {
        // Placing the square directly skips the random draw, so a case can start in any row and at
        // any point of its fall.
        st.DropCol = static_cast<int16_t>(col);
        st.DropRow = static_cast<int16_t>(row);
        st.Phase = static_cast<int16_t>(phase);
        // Column 20, row 0 is away from every cell these cases use, so a stale mark cell cannot
        // cause a catch.
        st.MarkCol = 20;
        st.MarkRow = 0;
    }
    // Sets only the position; Facing stays as StartGame left it, which is 0.
    void playerAt(int col, int row)
    {
        st.PlayerCol = static_cast<int16_t>(col);
        st.PlayerRow = static_cast<int16_t>(row);
    }
    // Returns PlayFrame's result, which is true on the frame the game ends (the ground test loops
    // until it is true).
    bool frame()
    {
        fx.ops.clear();
        return PlayFrame(st, fx, random);
    }
    // Counts every board cell that is not kEmpty, across all columns and rows.
    int filledCells() const
    {
        int n = 0;
        for (const auto& column : st.Board)
            for (int16_t cell : column)
                n += cell != S::kEmpty;
        return n;
    }
};

struct Cell {
    int col, row;
    int16_t value;
};

}  // namespace

// Registers QList<int> with the meta-type system so test data rows can carry it in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(QList<int>)

class SquellRules : public QObject {
    Q_OBJECT
private slots:
    // Out-of-range indices (-1, and 3 when there are three skills) get the Easy values: period 4
    // and 120 ms frames.
    void skillSetsThePace_data()
    {
        QTest::addColumn<int>("skillIndex");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("frameMs");
        QTest::newRow("no skill selected") << -1 << 4 << 120;
        QTest::newRow("Easy") << 0 << 4 << 120;
        QTest::newRow("Normal") << 1 << 3 << 100;
        QTest::newRow("Hard") << 2 << 2 << 80;
        QTest::newRow("an index with no skill") << 3 << 4 << 120;
    }
    // Game's constructor passes the index straight to StartGame, so the values checked here are
    // the ones StartGame derives from it.
    void skillSetsThePace()
    {
        QFETCH(int, skillIndex);
        QFETCH(int, period);
        QFETCH(int, frameMs);
        Game game(skillIndex);
        QCOMPARE(game.st.Period, period);
        QCOMPARE(game.st.FrameMs, frameMs);
    }

    void aGameStartsOnAnEmptyBoardWithTheFallFromItsBeginning()
    {
        // Every fall, mark, facing, key and score field is given a nonzero value first, so the
        // checks show which ones StartGame clears.
        S st;
        st.Board[3][20] = S::kBag;
        st.Board[0][0] = S::kSquare;
        st.Phase = 2;
        st.Facing = 3;
        st.DropCol = 7;
        st.DropRow = 20;
        st.MarkCol = 4;
        st.MarkRow = 5;
        st.KeysH = 2;
        st.Score = 9;
        StartGame(st, 2);
        // An empty board compares equal to a value-initialised array, so kEmpty is stored as zero.
        QCOMPARE(st.Board, (std::array<S::Column, S::kCells>{}));
        QCOMPARE(st.Phase, int16_t(0));
        QCOMPARE(st.Facing, int16_t(0));
        QCOMPARE(st.DropCol, int16_t(0));
        QCOMPARE(st.DropRow, int16_t(0));
        QCOMPARE(st.MarkCol, int16_t(0));
        QCOMPARE(st.MarkRow, int16_t(0));
        // The held keys and the score belong to the window, not to the game.
        QCOMPARE(st.KeysH, int16_t(2));
        QCOMPARE(st.Score, 9);
    }

    // Reaching the ground takes period frames in each of the 21 rows: Easy 21 × 4 = 84, Normal 21
    // × 3 = 63, Hard 21 × 2 = 42.
    void theFirstSquareStaysAPeriodInRowZeroThenFallsToTheGround_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("framesToGround");
        QTest::newRow("Easy") << 0 << 4 << 84;
        QTest::newRow("Normal") << 1 << 3 << 63;
        QTest::newRow("Hard") << 2 << 2 << 42;
    }
    // With nextSquareIn(3) queued, the first frame puts the square in column 3. Frames 1 to
    // period−1 keep it in row 0, and frame period moves it to row 1.
    void theFirstSquareStaysAPeriodInRowZeroThenFallsToTheGround()
    {
        QFETCH(int, skill);
        QFETCH(int, period);
        QFETCH(int, framesToGround);
        Game game(skill);
        game.nextSquareIn(3);
        // Frame counting starts at 1 so the square is still in row 0 after each of the first
        // period−1 frames.
        for (int f = 1; f < period; ++f) {
            QVERIFY(!game.frame());
            QCOMPARE(game.st.DropCol, int16_t(3));
            QCOMPARE(game.st.DropRow, int16_t(0));
        }
        QVERIFY(!game.frame());
        QCOMPARE(game.st.DropRow, int16_t(1));
        // frames counts the frames played before the one that returns true; the +1 below adds that
        // ending frame. The 1000 cap keeps a broken rule from looping forever.
        int frames = period;
        while (!game.frame() && frames < 1000)
            ++frames;
        QCOMPARE(frames + 1, framesToGround);
        // The last frame: the flame in row 20 over a restored cell, clip 13, the fall reset.
        const int restore = game.fx.ops.indexOf(QStringLiteral("restore@3,20"));
        QVERIFY(restore >= 0);
        QCOMPARE(game.fx.ops.mid(restore),
                 (QStringList{QStringLiteral("restore@3,20"), QStringLiteral("bp0@3,20"),
                              QStringLiteral("sound13")}));
        // DropRow is back at 0, so the next fall starts from the top.
        QCOMPARE(game.st.DropRow, int16_t(0));
        // The square left its trail all the way down.
        for (int r = 0; r <= S::kLast; ++r)
            QCOMPARE(game.st.Board[3][r], S::kSquare);
        // Only the trail in column 3 is filled: 21 cells, which equals kCells.
        QCOMPARE(game.filledCells(), S::kCells);
        QCOMPARE(game.st.Score, 0);
    }

    // The redraw walks the board column by column, top to bottom: (0,1) comes before (1,0), and
    // (4,4) before (4,7). After the board come the falling square at (2,5) and then the player at
    // his start (10,16), facing 0.
    void aFrameRedrawsTheBoardThenTheSquareThenThePlayer()
    {
        Game game;
        game.squareAt(2, 5);
        game.st.Board[0][1] = S::kSquare;
        game.st.Board[1][0] = S::kFlower;
        game.st.Board[4][4] = S::kPresent;
        game.st.Board[4][7] = S::kBag;
        game.frame();
        QCOMPARE(game.fx.ops,
                 (QStringList{QStringLiteral("clear"), QStringLiteral("bp2@0,1"),
                              QStringLiteral("bp1@1,0"), QStringLiteral("bp3@4,4"),
                              QStringLiteral("bp4@4,7"), QStringLiteral("bp2@2,5"),
                              QStringLiteral("covo0@10,16")}));
    }

    // With the draw values used here, 0.3 gives a flower and 0.8 a present. The picture column is
    // the one expected to be drawn over the player.
    void aCatchInThePlayersCellMakesAFlowerOrAPresent_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("becomes");
        QTest::addColumn<int>("picture");
        QTest::newRow("flower") << 0.3 << int(S::kFlower) << S::kFlowerPicture;
        QTest::newRow("present") << 0.8 << int(S::kPresent) << S::kPresentPicture;
    }
    // Phase 2 puts the square late in its row. The player steps down from row 3 into its cell, the
    // single queued draw picks the prize, and the frame does not end the game.
    void aCatchInThePlayersCellMakesAFlowerOrAPresent()
    {
        QFETCH(double, draw);
        QFETCH(int, becomes);
        QFETCH(int, picture);
        Game game;
        game.squareAt(5, 4, 2);
        game.playerAt(5, 3);
        game.st.KeysV = 2;  // he steps down into the square's cell
        game.random.Queue({draw});
        QVERIFY(!game.frame());
        QCOMPARE(game.st.PlayerRow, int16_t(4));
        QCOMPARE(game.st.Board[5][4], int16_t(becomes));
        QCOMPARE(game.st.Score, 1);
        QCOMPARE(game.fx.sounds(), QStringList{QStringLiteral("sound2")});
        // Cleaned under the player, drawn over him once caught, then scored.
        QCOMPARE(game.fx.ops.mid(game.fx.ops.indexOf(QStringLiteral("restore@5,4"))),
                 (QStringList{QStringLiteral("restore@5,4"), QStringLiteral("covo2@5,4"),
                              QStringLiteral("bp%1@5,4").arg(picture), QStringLiteral("sound2"),
                              QStringLiteral("score")}));
        // The next square starts in row 0 of a new column in the next frame.
        QCOMPARE(game.st.Phase, int16_t(0));
        QCOMPARE(game.st.DropRow, int16_t(0));
        // This draw is queued after the catch frame, so only the next frame's new square uses it.
        game.nextSquareIn(17);
        game.frame();
        QCOMPARE(game.st.DropCol, int16_t(17));
        QCOMPARE(game.st.Board[17][0], S::kSquare);
    }

    // The mark cell is the player's cell as the row of fall began: a square falling
    // into it is caught there whether he has left it or still stands in it, and the
    // cell is wiped once.
    void theMarkCellCatchesTheSquareOnce_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QList<int>>("mark");
        QTest::addColumn<QList<int>>("player");
        QTest::addColumn<int>("keysH");
        QTest::addColumn<bool>("caught");
        // He stands in (5,6) as the row begins and moves right with the same frame; the mark still
        // holds (5,6), so the square is caught there.
        QTest::newRow("leaves as the row begins") << 0 << QList<int>{0, 0} << QList<int>{5, 6} << 2 << true;
        QTest::newRow("left earlier in the row") << 2 << QList<int>{5, 6} << QList<int>{7, 6} << 0 << true;
        // He is already in (6,6) when the row begins, so the mark is (6,6) and the square in (5,6)
        // is not caught.
        QTest::newRow("left before the row began") << 0 << QList<int>{0, 0} << QList<int>{6, 6} << 0 << false;
        QTest::newRow("still in it") << 0 << QList<int>{0, 0} << QList<int>{5, 6} << 0 << true;
        QTest::newRow("still in it late in the row") << 2 << QList<int>{5, 6} << QList<int>{5, 6} << 0 << true;
    }
    // The square is fixed in column 5, row 6; only the mark, the player and the keys change
    // between rows.
    void theMarkCellCatchesTheSquareOnce()
    {
        QFETCH(int, phase);
        QFETCH(QList<int>, mark);
        QFETCH(QList<int>, player);
        QFETCH(int, keysH);
        QFETCH(bool, caught);
        Game game;
        game.squareAt(5, 6, phase);
        game.st.MarkCol = static_cast<int16_t>(mark[0]);
        game.st.MarkRow = static_cast<int16_t>(mark[1]);
        game.playerAt(player[0], player[1]);
        game.st.KeysH = static_cast<int16_t>(keysH);
        // The draw of 0.9 makes the prize a present (picture 3) in every caught case.
        game.random.Queue({0.9});
        game.frame();
        QCOMPARE(game.st.Score, caught ? 1 : 0);
        QCOMPARE(game.st.Board[5][6], caught ? S::kPresent : S::kSquare);
        QCOMPARE(game.fx.sounds().contains(QStringLiteral("sound2")), caught);
        if (caught) {
            // One restore of (5,6) means the wipe happened once, even when the player still stands
            // there.
            QCOMPARE(game.fx.ops.count(QStringLiteral("restore@5,6")), 1);  // the mark cell wiped
            QCOMPARE(game.st.DropRow, int16_t(0));
        }
        // The player is drawn after any wipe of his cell, and the catch over him.
        const QString playerDrawn = QStringLiteral("covo%1@%2,%3")
                                        .arg(game.st.Facing)
                                        .arg(game.st.PlayerCol)
                                        .arg(game.st.PlayerRow);
        const qsizetype drawn = game.fx.ops.indexOf(playerDrawn);
        QVERIFY(drawn >= 0);
        // lastIndexOf returns −1 when the player's cell was never restored, which still passes;
        // otherwise the last restore of his cell comes before he is drawn.
        QVERIFY(game.fx.ops.lastIndexOf(QStringLiteral("restore@%1,%2").arg(game.st.PlayerCol).arg(game.st.PlayerRow)) < drawn);
        if (caught)
            QVERIFY(game.fx.ops.indexOf(QStringLiteral("bp3@5,6")) > drawn);
    }

    // Each case puts a flower, present or bag in the cell just below the square, so each must be
    // overwritten by the fall.
    void aFallingSquareReplacesWhatItFallsThrough_data()
    {
        QTest::addColumn<int>("content");
        QTest::newRow("flower") << int(S::kFlower);
        QTest::newRow("present") << int(S::kPresent);
        QTest::newRow("bag") << int(S::kBag);
    }
    // On Hard (period 2) the square starts at phase 0 in row 8 and reaches row 9 after two frames.
    // The player stands at (15,15), out of the way.
    void aFallingSquareReplacesWhatItFallsThrough()
    {
        QFETCH(int, content);
        Game game(2);
        game.playerAt(15, 15);
        game.squareAt(8, 8, 0);
        game.st.Board[8][9] = static_cast<int16_t>(content);
        game.frame();
        game.frame();
        QCOMPARE(game.st.DropRow, int16_t(9));
        game.frame();
        // One frame after reaching row 9, the cell's old content has become a trail square.
        QCOMPARE(game.st.Board[8][9], S::kSquare);
        game.frame();
        game.frame();
        // Two frames later the square is in row 10; rows 8 and 9 both keep the trail.
        QCOMPARE(game.st.DropRow, int16_t(10));
        QCOMPARE(game.st.Board[8][9], S::kSquare);
        QCOMPARE(game.st.Board[8][8], S::kSquare);
    }

    // Key bits: KeysH 1 is left and 2 is right; KeysV 1 is up and 2 is down. Facing is 0 up, 1
    // right, 2 down, 3 left, and a blocked step can still turn him.
    void stepsAndPushes_data()
    {
        QTest::addColumn<QList<int>>("board");  // col, row, value triples
        QTest::addColumn<int>("keysH");
        QTest::addColumn<int>("keysV");
        QTest::addColumn<QList<int>>("player");  // where he starts
        QTest::addColumn<QList<int>>("after");   // where he ends
        QTest::addColumn<int>("facing");
        QTest::addColumn<QList<int>>("expected");  // col, row, value triples after the frame

        const int F = S::kFlower, P = S::kPresent, B = S::kBag, Q = S::kSquare;
        // Walking into a present is refused but still turns him right.
        QTest::newRow("onto a present: refused, turned")
            << QList<int>{6, 10, P} << 2 << 0 << QList<int>{5, 10} << QList<int>{5, 10} << 1
            << QList<int>{6, 10, P};
        QTest::newRow("a flower into a flower: refused")
            << QList<int>{6, 10, F, 7, 10, F} << 2 << 0 << QList<int>{5, 10} << QList<int>{5, 10}
            << 1 << QList<int>{6, 10, F, 7, 10, F};
        // Walking left pushes the flower at (4,10) towards the bag at (3,10); the push is refused
        // and he faces left.
        QTest::newRow("a flower into a bag: refused")
            << QList<int>{4, 10, F, 3, 10, B} << 1 << 0 << QList<int>{5, 10} << QList<int>{5, 10}
            << 3 << QList<int>{4, 10, F, 3, 10, B};
        // He faces up from row 1, but the flower in row 0 has no cell beyond it, so neither moves.
        QTest::newRow("a flower over the edge: refused")
            << QList<int>{5, 0, F} << 0 << 1 << QList<int>{5, 1} << QList<int>{5, 1} << 0
            << QList<int>{5, 0, F};
        // A push moves the flower one cell in the step's direction, (5,11) to (5,12), and he takes
        // its old cell, which is left empty.
        QTest::newRow("a flower onto a free cell")
            << QList<int>{5, 11, F} << 0 << 2 << QList<int>{5, 10} << QList<int>{5, 11} << 2
            << QList<int>{5, 11, 0, 5, 12, F};
        QTest::newRow("a flower onto a trail square")
            << QList<int>{6, 10, F, 7, 10, Q} << 2 << 0 << QList<int>{5, 10} << QList<int>{6, 10}
            << 1 << QList<int>{6, 10, 0, 7, 10, F};
        // The flower pushed up onto the present at (5,8) turns that cell into a bag; the flower's
        // old cell is left empty.
        QTest::newRow("a flower onto a present: a bag")
            << QList<int>{5, 9, F, 5, 8, P} << 0 << 1 << QList<int>{5, 10} << QList<int>{5, 9} << 0
            << QList<int>{5, 9, 0, 5, 8, B};
        QTest::newRow("onto a trail square: cleaned")
            << QList<int>{6, 10, Q} << 2 << 0 << QList<int>{5, 10} << QList<int>{6, 10} << 1
            << QList<int>{6, 10, 0};
        // With both a horizontal and a vertical key held, he steps down.
        QTest::newRow("a vertical key wins")
            << QList<int>{} << 1 << 2 << QList<int>{5, 10} << QList<int>{5, 11} << 2 << QList<int>{};
        // Both horizontal bits together (3) make no step and leave Facing at 0.
        QTest::newRow("left and right at once: no step")
            << QList<int>{} << 3 << 0 << QList<int>{5, 10} << QList<int>{5, 10} << 0 << QList<int>{};
        // At the corner (20,20), right and down are both blocked by the edge, and Facing stays 0.
        QTest::newRow("never off the board")
            << QList<int>{} << 2 << 2 << QList<int>{20, 20} << QList<int>{20, 20} << 0 << QList<int>{};
    }
    // Every case here ends without a score or a sound: only steps, turns and pushes.
    void stepsAndPushes()
    {
        QFETCH(QList<int>, board);
        QFETCH(int, keysH);
        QFETCH(int, keysV);
        QFETCH(QList<int>, player);
        QFETCH(QList<int>, after);
        QFETCH(int, facing);
        QFETCH(QList<int>, expected);
        Game game;
        // Keeps the falling square in the top-left corner, away from every case's cells.
        game.squareAt(0, 0);
        // Reads the data as (col, row, value) triples; the i + 2 bound skips any incomplete triple
        // left at the end.
        for (int i = 0; i + 2 < board.size(); i += 3)
            game.st.Board[board[i]][board[i + 1]] = static_cast<int16_t>(board[i + 2]);
        game.playerAt(player[0], player[1]);
        game.st.KeysH = static_cast<int16_t>(keysH);
        game.st.KeysV = static_cast<int16_t>(keysV);
        game.frame();
        QCOMPARE(game.st.PlayerCol, int16_t(after[0]));
        QCOMPARE(game.st.PlayerRow, int16_t(after[1]));
        QCOMPARE(game.st.Facing, int16_t(facing));
        for (int i = 0; i + 2 < expected.size(); i += 3)
            QCOMPARE(game.st.Board[expected[i]][expected[i + 1]], int16_t(expected[i + 2]));
        // The player is the last thing drawn, at his final cell and facing.
        QCOMPARE(game.fx.ops.last(), QStringLiteral("covo%1@%2,%3").arg(facing).arg(after[0]).arg(after[1]));
        QCOMPARE(game.st.Score, 0);
        QVERIFY(game.fx.sounds().isEmpty());
    }

    // The first frame pushes the flower into the present, making a bag that is drawn in the same
    // frame but not yet scored. The second frame, with the key still held, steps onto the bag.
    void aBagMadeByAPushIsDrawnAtOnceAndCollectedForAPoint()
    {
        Game game;
        game.squareAt(0, 0);
        game.playerAt(5, 10);
        game.st.Board[6][10] = S::kFlower;
        game.st.Board[7][10] = S::kPresent;
        game.st.KeysH = 2;
        game.frame();
        QCOMPARE(game.st.Board[7][10], S::kBag);
        QVERIFY(game.fx.ops.contains(QStringLiteral("bp4@7,10")));
        QCOMPARE(game.st.Score, 0);
        game.frame();
        QCOMPARE(game.st.PlayerCol, int16_t(7));
        // Collecting the bag empties its cell and adds one point.
        QCOMPARE(game.st.Board[7][10], S::kEmpty);
        QCOMPARE(game.st.Score, 1);
        const int restore = game.fx.ops.indexOf(QStringLiteral("restore@7,10"));
        QVERIFY(restore >= 0);
        // Within the frame the collection is ordered: wipe the cell, clip 11, score label, then
        // the player drawn facing right.
        QCOMPARE(game.fx.ops.mid(restore, 4),
                 (QStringList{QStringLiteral("restore@7,10"), QStringLiteral("sound11"),
                              QStringLiteral("score"), QStringLiteral("covo1@7,10")}));
    }

    // On Easy the square at phase 1 stays in row 5 through both frames. The flower pushed into its
    // cell stays there for the rest of the push frame.
    void aFlowerPushedOntoTheFallingSquareIsReplacedNextFrame()
    {
        Game game;
        game.squareAt(7, 5, 1);
        game.playerAt(5, 5);
        game.st.Board[6][5] = S::kFlower;
        game.st.KeysH = 2;
        game.frame();
        // The push frame leaves the flower in the square's cell.
        QCOMPARE(game.st.Board[7][5], S::kFlower);
        game.st.KeysH = 0;
        game.frame();
        QCOMPARE(game.st.DropRow, int16_t(5));
        // On the next frame the square's trail takes the cell back.
        QCOMPARE(game.st.Board[7][5], S::kSquare);
    }

    // Each key sets one bit unless he stands at the edge it points to: Up in row 0, Down in row
    // 20, Left in column 0 and Right in column 20 set nothing. Escape sets no bit.
    void keysSetAndClearTheirBits_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("player");
        QTest::addColumn<int>("keysH");
        QTest::addColumn<int>("keysV");
        QTest::newRow("Q") << int(KeyCode::Q) << QList<int>{10, 16} << 0 << 1;
        QTest::newRow("Up") << int(KeyCode::Up) << QList<int>{10, 16} << 0 << 1;
        QTest::newRow("Up in row 0") << int(KeyCode::Up) << QList<int>{10, 0} << 0 << 0;
        QTest::newRow("A") << int(KeyCode::A) << QList<int>{10, 16} << 0 << 2;
        QTest::newRow("Down") << int(KeyCode::Down) << QList<int>{10, 16} << 0 << 2;
        QTest::newRow("Down in row 20") << int(KeyCode::Down) << QList<int>{10, 20} << 0 << 0;
        QTest::newRow("K") << int(KeyCode::K) << QList<int>{10, 16} << 1 << 0;
        QTest::newRow("Left") << int(KeyCode::Left) << QList<int>{10, 16} << 1 << 0;
        QTest::newRow("Left in column 0") << int(KeyCode::Left) << QList<int>{0, 16} << 0 << 0;
        QTest::newRow("L") << int(KeyCode::L) << QList<int>{10, 16} << 2 << 0;
        QTest::newRow("Right") << int(KeyCode::Right) << QList<int>{10, 16} << 2 << 0;
        QTest::newRow("Right in column 20") << int(KeyCode::Right) << QList<int>{20, 16} << 0 << 0;
        QTest::newRow("Esc") << int(KeyCode::Escape) << QList<int>{10, 16} << 0 << 0;
    }
    // A fresh state is used so both key fields start at 0 before KeyDown.
    void keysSetAndClearTheirBits()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, player);
        QFETCH(int, keysH);
        QFETCH(int, keysV);
        S st;
        st.PlayerCol = static_cast<int16_t>(player[0]);
        st.PlayerRow = static_cast<int16_t>(player[1]);
        KeyDown(st, static_cast<int16_t>(code));
        QCOMPARE(st.KeysH, int16_t(keysH));
        QCOMPARE(st.KeysV, int16_t(keysV));
        // The other bit of each pair stays as it is when the key comes up.
        st.KeysH |= 3;
        st.KeysV |= 3;
        KeyUp(st, static_cast<int16_t>(code));
        QCOMPARE(st.KeysH, int16_t(3 & ~(code == KeyCode::K || code == KeyCode::Left ? 1
                                         : code == KeyCode::L || code == KeyCode::Right ? 2 : 0)));
        QCOMPARE(st.KeysV, int16_t(3 & ~(code == KeyCode::Q || code == KeyCode::Up ? 1
                                         : code == KeyCode::A || code == KeyCode::Down ? 2 : 0)));
    }

    // The keys change every 7 and 11 frames, each cycling 0, 1, 2, so Normal play moves him
    // around. Over up to 200 frames no invariant may break until the game ends.
    void invariantsHoldInPlayAndNameWhatBreaks()
    {
        Game game(1);
        for (int f = 0; f < 200; ++f) {
            game.st.KeysH = static_cast<int16_t>(f / 7 % 3);
            game.st.KeysV = static_cast<int16_t>(f / 11 % 3);
            if (game.frame())
                break;
            QCOMPARE(BrokenInvariants(game.st, true), QStringList());
        }
        // Each later case breaks exactly one invariant on a copy of the reached state.
        S st = game.st;
        // A phase equal to the period is out of range, but it counts only when the state is in
        // play.
        st.Phase = static_cast<int16_t>(st.Period);
        QCOMPARE(BrokenInvariants(st, true).size(), 1);
        QVERIFY(BrokenInvariants(st, false).isEmpty());  // the game state only counts in play
        st = game.st;
        // A bag on the player's own cell breaks one rule.
        st.Board[st.PlayerCol][st.PlayerRow] = S::kBag;
        QCOMPARE(BrokenInvariants(st, true).size(), 1);
        st = game.st;
        // Column 21 is off the 21-cell board, and that breaks a rule even outside play.
        st.PlayerCol = 21;
        QVERIFY(!BrokenInvariants(st, false).isEmpty());
    }
};

// Generates main(), which creates the application and runs every private slot of SquellRules as a
// test.
QTEST_MAIN(SquellRules)
#include "test_squell_rules.moc"
