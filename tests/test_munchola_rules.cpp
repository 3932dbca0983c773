// SPDX-License-Identifier: MIT
// Munchola's rules apart from its window: the time text, the skills, running
// away, the foods' and the penguin's decisions, eating and the fires.

#include <QSet>
#include <QtTest>

#include "games/munchola/munchola_state.h"
#include "platform/random.h"

using namespace vx;

namespace {

using S = MuncholaState;

// Records what the rules report through MuncholaEffects so a test can check it afterwards: every
// sound index in the order it was played, and the number of wins.
struct Effects final : MuncholaEffects {
    QList<int> sounds;
    int wins = 0;
    // Appends rather than counts, so a test can compare the whole sequence; two foods eaten in one
    // call give {2, 2}.
    void PlayBankSound(uint8_t index) override { sounds << index; }
    void GameWon() override { ++wins; }
};

// A state with foods 0..count-1 in play, every other slot of the skill eaten,
// and nothing on the board.
S boardWith(int count, int16_t lastFood = 39)
{
    // The loop runs up to LastFood inclusive, so LastFood is the last index and not a count: the
    // default 39 gives foods 0..39, forty in all.
    S st;
    st.LastFood = lastFood;
    // 3 is the strength the Normal skill sets; it is also the value a freshly lit fire takes in
    // theCellLeftBurnsFromTheEighthSubStep.
    st.FireStrength = 3;
    for (int i = 0; i <= lastFood; ++i) {
        // Foods from index count on are marked eaten, so boardWith(4) leaves foods 0..3 living and
        // boardWith(0) leaves none, with no threat but the player.
        st.FoodEaten[i] = i >= count;
        st.FoodDir[i] = S::kNone;
        st.FoodSprite[i] = S::kFirstFood;
    }
    // (224, 256) is the player's starting place on the 16-pixel grid; the window tests find him
    // there after loading and after a new game.
    st.PlayerX = 224;
    st.PlayerY = 256;
    st.PlayerSprite = S::kPlayerLeft;
    st.PenguinSprite = S::kPenguinLeft;
    return st;
}

// The value that makes Below(4) draw direction k.
double draw(int k)
{
    // The value is centred in k's quarter of [0, 1) so it never falls on a boundary; draw(2) = 2.5
    // / 4 = 0.625.
    return (k + 0.5) / 4.0;
}

}  // namespace

class MuncholaRules : public QObject {
    Q_OBJECT

private slots:
    void protimeWritesHoursMinutesSeconds_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a second") << 0.4 << "0:0:0";
        QTest::newRow("a minute and five") << 65.3 << "0:1:5";
        QTest::newRow("an hour, two minutes, five") << 3725.0 << "1:2:5";
        // 59.99 reads 0:0:59, so seconds are cut off and never rounded up into the next minute.
        QTest::newRow("just under a minute") << 59.99 << "0:0:59";
        QTest::newRow("a minute") << 60.0 << "0:1:0";
        QTest::newRow("an hour") << 3600.0 << "1:0:0";
        // A negative time is wrapped by one day: -86390 + 86400 = 10 seconds.
        QTest::newRow("ten seconds across midnight") << -86390.0 << "0:0:10";
    }
    void protimeWritesHoursMinutesSeconds()
    {
        QFETCH(double, t);
        QFETCH(QString, text);
        QCOMPARE(protime(t), text);
    }

    // The skill index picks how many foods there are (LastFood + 1), the strength of new fires and
    // the milliseconds per sub-step. An index of -1, with nothing selected, falls back to Easy.
    void skillsSetFoodsFiresAndPace_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("lastFood");
        QTest::addColumn<int>("fireStrength");
        QTest::addColumn<int>("stepMs");
        QTest::newRow("Easy") << 0 << 39 << 4 << 10;
        QTest::newRow("Normal") << 1 << 59 << 3 << 9;
        QTest::newRow("Hard") << 2 << 69 << 2 << 8;
        QTest::newRow("nothing selected plays Easy") << -1 << 39 << 4 << 10;
    }
    void skillsSetFoodsFiresAndPace()
    {
        QFETCH(int, index);
        S st;
        // A fire left over from an earlier game must be cleared by BeginGame; this is checked
        // below.
        st.Fires[3][4] = 2;
        Random random;
        // Every check on the dealt foods is a range, so the result holds for any seed; the seed
        // only keeps the run repeatable.
        random.Seed(7);
        BeginGame(st, index, random);
        QTEST(int(st.LastFood), "lastFood");
        QTEST(int(st.FireStrength), "fireStrength");
        QTEST(int(st.StepMs), "stepMs");
        QCOMPARE(st.Fires[3][4], int16_t(0));
        QCOMPARE(st.PlayerSprite, S::kPlayerLeft);
        QCOMPARE(st.PenguinSprite, S::kPenguinLeft);
        for (int i = 0; i <= st.LastFood; ++i) {
            QVERIFY(!st.FoodEaten[i]);
            QCOMPARE(st.FoodDir[i], S::kNone);
            // Food pictures are 3..12, and positions lie on the 16-pixel grid from 0 to 464,
            // thirty cells a side.
            QVERIFY(st.FoodSprite[i] >= 3 && st.FoodSprite[i] <= 12);
            QVERIFY(st.FoodX[i] % 16 == 0 && st.FoodX[i] >= 0 && st.FoodX[i] <= 464);
            QVERIFY(st.FoodY[i] % 16 == 0 && st.FoodY[i] >= 0 && st.FoodY[i] <= 464);
        }
    }

    void foodsAreDealtInTheirOrderOfDraws()
    {
        // Per food: its picture, then its column, then its row.
        S st;
        Random random;
        // Three draws for food 0: 0.95 lands in the top tenth of the ten pictures 3..12, which
        // gives 12; 0.5 gives column 15 of 30, so x = 240; 0.0 gives row 0.
        random.Queue({0.95, 0.5, 0.0});
        BeginGame(st, 0, random);
        QCOMPARE(st.FoodSprite[0], int16_t(12));
        QCOMPARE(st.FoodX[0], int16_t(16 * 15));
        QCOMPARE(st.FoodY[0], int16_t(0));
    }

    // Every result over many seeds lies in the allowed set, and every member of the
    // set turns up: the phases accept exactly those directions.
    void chooseEscapeRunsAwayByItsThreePhases_data()
    {
        QTest::addColumn<QPoint>("threat");
        QTest::addColumn<QPoint>("self");
        QTest::addColumn<bool>("allowRandom");
        QTest::addColumn<QList<int>>("allowed");
        // Direction codes, read off these rows: 0 is down, 1 right, 2 up, 3 left. 5 is the result
        // when the food stands still.
        QTest::newRow("corner, player in the diagonal cell: stands still")
            << QPoint(16, 16) << QPoint(0, 0) << false << QList<int>{5};
        QTest::newRow("corner, player a column right, ten rows down: sidesteps right")
            << QPoint(16, 160) << QPoint(0, 0) << false << QList<int>{1};
        QTest::newRow("top-right corner, threat two columns left, a row down: sidesteps down")
            << QPoint(432, 16) << QPoint(464, 0) << false << QList<int>{0};
        QTest::newRow("level in a column: either way sideways, or away")
            << QPoint(160, 160) << QPoint(160, 240) << false << QList<int>{0, 1, 3};
        QTest::newRow("level in a row: either way up or down, or away")
            << QPoint(160, 160) << QPoint(240, 160) << false << QList<int>{0, 1, 2};
        // A threat on the food's own position has no side to flee from, so with random moves
        // allowed every direction is accepted, limited only by the board's edges.
        QTest::newRow("threat on its own position: any way")
            << QPoint(160, 160) << QPoint(160, 160) << true << QList<int>{0, 1, 2, 3};
        QTest::newRow("threat on its own position in a corner: only onto the board")
            << QPoint(0, 0) << QPoint(0, 0) << true << QList<int>{0, 1};
        QTest::newRow("far threat, nothing flees: any way onto the board")
            << QPoint(112, 112) << QPoint(0, 0) << false << QList<int>{0, 1};
        QTest::newRow("near threat, nothing flees, random allowed: any way onto the board")
            << QPoint(16, 16) << QPoint(0, 0) << true << QList<int>{0, 1};
    }
    void chooseEscapeRunsAwayByItsThreePhases()
    {
        QFETCH(QPoint, threat);
        QFETCH(QPoint, self);
        QFETCH(bool, allowRandom);
        QFETCH(QList<int>, allowed);
        QSet<int> seen;
        Random random;
        // Across 200 seeds every result must be allowed, and every allowed direction must turn up
        // at least once. A rule that accepts too much fails the first check; one that accepts too
        // little fails the second.
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            random.Seed(seed);
            const int k = ChooseEscape(int16_t(threat.x()), int16_t(threat.y()), int16_t(self.x()),
                                       int16_t(self.y()), allowRandom, random);
            QVERIFY2(allowed.contains(k), qPrintable(QStringLiteral("got %1").arg(k)));
            seen << k;
        }
        QCOMPARE(seen, QSet<int>(allowed.begin(), allowed.end()));
    }

    void chooseEscapeTakesTheFirstAcceptedDraw()
    {
        Random random;
        // Level in a column: up (towards the threat) is refused, left is taken.
        random.Queue({draw(2), draw(2), draw(3), draw(0)});
        QCOMPARE(ChooseEscape(160, 160, 160, 240, false, random), int16_t(3));
        // The draw after the accepted one is still queued.
        QCOMPARE(random.Below(4), 0);
    }

    void aFoodKeepsItsWayUnlessNearTheEdgeOrCrowded_data()
    {
        QTest::addColumn<QPoint>("food");
        QTest::addColumn<int>("dir");
        QTest::addColumn<QPoint>("player");
        QTest::addColumn<QList<int>>("allowed");
        QTest::newRow("far from everything: keeps its way")
            << QPoint(96, 96) << 1 << QPoint(400, 400) << QList<int>{1};
        // The food heading up is at row 0, so its next step would leave the board. With the player
        // below and to the right it turns left, away from him.
        QTest::newRow("about to run off the top: turns from the player")
            << QPoint(96, 0) << 2 << QPoint(400, 400) << QList<int>{3};
        // 224 - 160 = 64 pixels, four cells on both axes, is close enough to flee, either up or
        // left. At five cells, 80 pixels, the food keeps its way.
        QTest::newRow("player four cells away on both axes: runs")
            << QPoint(160, 160) << 1 << QPoint(224, 224) << QList<int>{2, 3};
        QTest::newRow("player five cells away: keeps its way")
            << QPoint(160, 160) << 0 << QPoint(240, 160) << QList<int>{0};
    }
    void aFoodKeepsItsWayUnlessNearTheEdgeOrCrowded()
    {
        QFETCH(QPoint, food);
        QFETCH(int, dir);
        QFETCH(QPoint, player);
        QFETCH(QList<int>, allowed);
        Random random;
        QSet<int> seen;
        // A fresh board for every seed, so each decision starts from the same state and only the
        // random draws differ.
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            random.Seed(seed);
            S st = boardWith(1);
            st.FoodX[0] = int16_t(food.x());
            st.FoodY[0] = int16_t(food.y());
            st.FoodDir[0] = int16_t(dir);
            st.PlayerX = int16_t(player.x());
            st.PlayerY = int16_t(player.y());
            DecideFood(st, 0, random);
            QVERIFY2(allowed.contains(st.FoodDir[0]), qPrintable(QString::number(st.FoodDir[0])));
            seen << st.FoodDir[0];
        }
        QCOMPARE(seen, QSet<int>(allowed.begin(), allowed.end()));
    }

    void aFoodWithoutAWayRunsFromTheFirstLivingFoodNotTheNearest()
    {
        Random random;
        QSet<int> seen;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            random.Seed(seed);
            S st = boardWith(4);
            st.FoodEaten[0] = true;                        // eaten: no threat
            st.FoodX[0] = 240, st.FoodY[0] = 480 - 16;
            st.FoodX[1] = 240, st.FoodY[1] = 0;            // first living: far above
            // Food 1 is the first living food in index order. The result shows that the deciding
            // food flees from it and not from food 2, which is nearer.
            st.FoodDir[1] = 1;
            st.FoodX[2] = 240, st.FoodY[2] = 272;          // nearest: just below
            st.FoodDir[2] = 1;
            st.FoodX[3] = 240, st.FoodY[3] = 240;          // deciding, no way yet
            st.PlayerX = 0, st.PlayerY = 464;              // far away
            DecideFood(st, 3, random);
            seen << st.FoodDir[3];
        }
        // Away from the food above: down, or either way along the level column.
        QCOMPARE(seen, (QSet<int>{0, 1, 3}));
    }

    void twoFoodsInOneCellFarFromThePlayerMayTakeAnyWay()
    {
        // Running from a food on its own position, every way counts as fleeing.
        Random random;
        QSet<int> seen;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            random.Seed(seed);
            S st = boardWith(2);
            st.FoodX[0] = st.FoodX[1] = 160;
            st.FoodY[0] = st.FoodY[1] = 160;
            // Both foods have a way, but food 0 shares its cell with food 1. This is the
            // threat-on-its-own-position case of ChooseEscape, so all four ways turn up.
            st.FoodDir[0] = st.FoodDir[1] = 0;
            st.PlayerX = 464, st.PlayerY = 464;
            DecideFood(st, 0, random);
            seen << st.FoodDir[0];
        }
        QCOMPARE(seen, (QSet<int>{0, 1, 2, 3}));
    }

    void aFoodOnAFireIsHeldEvenNextToThePlayer()
    {
        Random random;
        random.Seed(5);
        S st = boardWith(1);
        st.FoodX[0] = 240, st.FoodY[0] = 256;
        st.FoodDir[0] = 1;
        // Fires is indexed [column][row] in cells; (240, 256) / 16 gives cell (15, 16), the food's
        // own cell, right next to the player at (224, 256).
        st.Fires[15][16] = 1;
        DecideFood(st, 0, random);
        QCOMPARE(st.FoodDir[0], S::kNone);
    }

    // Frame after frame a food on a fire stands while the fire burns down under it,
    // and runs again in the frame after it has burnt out.
    void aFoodIsHeldOnAFireUntilItBurnsOut()
    {
        Random random;
        random.Seed(5);
        S st = boardWith(1);
        st.FoodX[0] = 96, st.FoodY[0] = 112;
        // The player stays at (224, 256), far from cell (6, 7). The fire is the only reason the
        // food stands.
        st.FoodDir[0] = S::kRight;
        st.Fires[6][7] = 3;
        Effects fx;
        QList<int> fires;
        QList<QPoint> places;
        for (int frame = 0; frame < 4; ++frame) {
            // Each frame runs the same order as the game: decide, move through kSubSteps
            // sub-steps, eat, then burn. Because the decision comes before the burn, the food is
            // still held in frame 3, when the fire is at 1, and is only let go in frame 4.
            DecideFood(st, 0, random);
            for (int j = 0; j < S::kSubSteps; ++j)
                MoveFood(st, 0);
            EatFoods(st, fx);
            // With the penguin out of play only the one food burns the fire down, one point a
            // frame: 3, 2, 1, 0.
            BurnFires(st, false);
            fires << st.Fires[6][7];
            places << QPoint(st.FoodX[0], st.FoodY[0]);
        }
        QCOMPARE(fires, (QList<int>{2, 1, 0, 0}));
        QCOMPARE(places.mid(0, 3), (QList<QPoint>{QPoint(96, 112), QPoint(96, 112), QPoint(96, 112)}));
        // Let go, it runs a whole cell in the frame.
        QCOMPARE((places[3] - QPoint(96, 112)).manhattanLength(), 16);
        // The food never shares a cell with the player, so nothing is eaten and no sound is
        // played.
        QCOMPARE(fx.sounds, QList<int>{});
    }

    void thePenguinHeadsForTheNearestRingsFire_data()
    {
        QTest::addColumn<QPoint>("penguin");  // cells
        QTest::addColumn<QList<QPoint>>("fires");
        QTest::addColumn<double>("scanDraw");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("sprite");
        QTest::addColumn<int>("scanOrder");
        QTest::newRow("no fire: keeps still and its facing")
            << QPoint(5, 5) << QList<QPoint>{} << draw(1) << 0 << 0 << 14 << 4;
        // The fire lies diagonally, but DecidePenguin moves along one axis only. Here it steps
        // along the rows, dy = 1, dx = 0.
        QTest::newRow("fire 3 right, 3 down: rows first")
            << QPoint(5, 5) << QList<QPoint>{{8, 8}} << draw(0) << 0 << 1 << 14 << 0;
        QTest::newRow("fire on its row to the left: faces left")
            << QPoint(5, 5) << QList<QPoint>{{2, 5}} << draw(3) << -1 << 0 << 13 << 3;
        // Both fires are two cells away in the same ring, so the scan order alone decides: order 0
        // takes the left one and order 2 the right one.
        QTest::newRow("two in one ring, columns upwards: the left one")
            << QPoint(10, 10) << QList<QPoint>{{8, 10}, {12, 10}} << draw(0) << -1 << 0 << 13 << 0;
        QTest::newRow("two in one ring, columns downwards: the right one")
            << QPoint(10, 10) << QList<QPoint>{{8, 10}, {12, 10}} << draw(2) << 1 << 0 << 14 << 2;
        // (12, 10) is two cells away and (7, 10) is three, so the nearer ring is searched first
        // and its fire is taken whatever the scan order.
        QTest::newRow("a nearer ring wins over the scan order")
            << QPoint(10, 10) << QList<QPoint>{{7, 10}, {12, 10}} << draw(0) << 1 << 0 << 14 << 0;
        QTest::newRow("standing on a fire: stays, though another was found")
            << QPoint(10, 10) << QList<QPoint>{{10, 10}, {11, 10}} << draw(2) << 0 << 0 << 14 << 2;
    }
    void thePenguinHeadsForTheNearestRingsFire()
    {
        QFETCH(QPoint, penguin);
        QFETCH(QList<QPoint>, fires);
        QFETCH(double, scanDraw);
        S st = boardWith(0);
        st.PenguinX = int16_t(16 * penguin.x());
        st.PenguinY = int16_t(16 * penguin.y());
        st.PenguinSprite = S::kPenguinRight;
        for (const QPoint& fire : fires)
            st.Fires[fire.x()][fire.y()] = 2;
        Random random;
        // Only one draw is queued, so DecidePenguin uses at most one random value.
        random.Queue({scanDraw});
        DecidePenguin(st, random);
        QTEST(int(st.PenguinDX), "dx");
        QTEST(int(st.PenguinDY), "dy");
        QTEST(int(st.PenguinSprite), "sprite");
        QTEST(int(st.ScanOrder), "scanOrder");
    }

    void aFireAtDistanceFourPointTwoIsFoundAtRadiusFive()
    {
        S st = boardWith(0);
        st.PenguinX = 16 * 5, st.PenguinY = 16 * 5;
        // The fire is 3 columns and 3 rows away, at distance sqrt(18) ≈ 4.24. It lies outside
        // radius 4 but inside radius 5, so the search by distance reaches it at 5 and not at 4.
        st.Fires[8][8] = 1;
        AimPenguin(st, 4, 8, 8);
        QVERIFY(!st.PenguinFound);
        QCOMPARE(st.PenguinDX, int16_t(0));
        AimPenguin(st, 5, 8, 8);
        QVERIFY(st.PenguinFound);
        QCOMPARE(st.PenguinDX, int16_t(1));
        QCOMPARE(st.PenguinDY, int16_t(1));
    }

    void thePlayersStepFollowsTheHeldKeys_data()
    {
        // The held-key bits: KeysH 1 is left and 2 is right; KeysV 1 is up and 2 is down. A value
        // of 3 means both keys of an axis are held, and they cancel out.
        QTest::addColumn<int>("keysH");
        QTest::addColumn<int>("keysV");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("after");  // after a whole frame of sixteen pixels
        QTest::addColumn<int>("sprite");
        QTest::newRow("nothing held") << 0 << 0 << QPoint(224, 256) << QPoint(224, 256) << 1;
        QTest::newRow("right") << 2 << 0 << QPoint(224, 256) << QPoint(240, 256) << 2;
        QTest::newRow("left and right: no step") << 3 << 0 << QPoint(224, 256) << QPoint(224, 256) << 1;
        QTest::newRow("up and down: no step") << 0 << 3 << QPoint(224, 256) << QPoint(224, 256) << 1;
        // With both axes held, the vertical key decides the step and the horizontal key only
        // decides which way the player faces.
        QTest::newRow("up and right: moves up facing right")
            << 2 << 1 << QPoint(224, 256) << QPoint(224, 240) << 2;
        QTest::newRow("down at the bottom edge") << 0 << 2 << QPoint(224, 464) << QPoint(224, 464) << 1;
        QTest::newRow("left at the left edge") << 1 << 0 << QPoint(0, 100) << QPoint(0, 100) << 1;
    }
    void thePlayersStepFollowsTheHeldKeys()
    {
        QFETCH(int, keysH);
        QFETCH(int, keysV);
        QFETCH(QPoint, at);
        S st = boardWith(0);
        st.KeysH = int16_t(keysH);
        st.KeysV = int16_t(keysV);
        st.PlayerX = int16_t(at.x());
        st.PlayerY = int16_t(at.y());
        DecidePlayerStep(st);
        FacePlayer(st);
        // Sixteen sub-steps of one pixel each make one whole cell, the player's move for a frame.
        for (int j = 0; j < 16; ++j)
            MoveMovers(st, j, false);
        QTEST(QPoint(st.PlayerX, st.PlayerY), "after");
        QTEST(int(st.PlayerSprite), "sprite");
        // OldX and OldY keep the cell he started the frame in; EatFoods and the fire left behind
        // him depend on it.
        QCOMPARE(QPoint(st.OldX, st.OldY), at);
    }

    void theCellLeftBurnsFromTheEighthSubStep()
    {
        S st = boardWith(0);
        st.KeysH = 2;
        // Cell (14, 16) is the player's starting cell (224, 256). Its fire is nearly out, and it
        // is only renewed to the full FireStrength of 3.
        st.Fires[14][16] = 1;  // nearly out: renewed
        DecidePlayerStep(st);
        for (int j = 0; j < 7; ++j)
            MoveMovers(st, j, false);
        QCOMPARE(st.Fires[14][16], int16_t(1));
        // The eighth sub-step, index 7, lights the cell the player has left; sub-steps 0 to 6
        // leave it alone.
        MoveMovers(st, 7, false);
        QCOMPARE(st.Fires[14][16], int16_t(3));

        // A player who does not move leaves no cell behind, so after a whole frame no fire is lit
        // anywhere.
        S still = boardWith(0);
        DecidePlayerStep(still);
        for (int j = 0; j < 16; ++j)
            MoveMovers(still, j, false);
        for (const auto& column : still.Fires)
            for (int16_t fire : column)
                QCOMPARE(fire, int16_t(0));
    }

    void eatingTakesTheFoodsInThePlayersCellAndTheCellHeLeft_data()
    {
        QTest::addColumn<QPoint>("food");
        QTest::addColumn<bool>("eaten");
        // The player went from (224, 256) to (240, 256) this frame.
        QTest::newRow("in his cell") << QPoint(240, 256) << true;
        // A food that moved into the player's old cell while he moved out is still caught, because
        // the old cell is checked as well as the new one.
        QTest::newRow("swapped cells with him") << QPoint(224, 256) << true;
        QTest::newRow("passed next to him") << QPoint(240, 272) << false;
        QTest::newRow("a cell ahead") << QPoint(256, 256) << false;
    }
    void eatingTakesTheFoodsInThePlayersCellAndTheCellHeLeft()
    {
        QFETCH(QPoint, food);
        QFETCH(bool, eaten);
        S st = boardWith(2);
        st.OldX = 224, st.OldY = 256;
        st.PlayerX = 240, st.PlayerY = 256;
        st.FoodX[1] = int16_t(food.x());
        st.FoodY[1] = int16_t(food.y());
        // Food 0 is parked at (0, 0), out of reach, so only food 1 can be eaten and change the
        // counts.
        st.FoodX[0] = 0, st.FoodY[0] = 0;
        Effects effects;
        EatFoods(st, effects);
        QCOMPARE(st.FoodEaten[1], eaten);
        QCOMPARE(st.EatenCount, eaten ? 1 : 0);
        QCOMPARE(effects.sounds, eaten ? QList<int>{2} : QList<int>{});
        QCOMPARE(effects.wins, 0);
    }

    void theLastFoodEatenWinsTheGame()
    {
        // LastFood 1 means two foods in all. Both lie in the player's cell, so one call eats both
        // and must report the win only once, after the second.
        S st = boardWith(2, 1);  // two foods in all
        st.OldX = st.PlayerX;
        st.OldY = st.PlayerY;
        st.FoodX[0] = st.FoodX[1] = st.PlayerX;
        st.FoodY[0] = st.FoodY[1] = st.PlayerY;
        Effects effects;
        EatFoods(st, effects);
        QCOMPARE(effects.sounds, (QList<int>{2, 2}));
        QCOMPARE(st.EatenCount, 2);
        QCOMPARE(effects.wins, 1);
    }

    void foodsAndThePenguinBurnFiresDown_data()
    {
        QTest::addColumn<int>("foodsOnIt");
        QTest::addColumn<bool>("penguinOn");
        QTest::addColumn<bool>("penguinOnIt");
        QTest::addColumn<int>("left");  // of a fire of 4
        QTest::newRow("one food") << 1 << false << false << 3;
        QTest::newRow("two foods") << 2 << false << false << 2;
        QTest::newRow("two foods and the penguin") << 2 << true << true << 1;
        QTest::newRow("the penguin alone") << 0 << true << true << 3;
        QTest::newRow("the penguin there but not playing") << 0 << false << true << 4;
        // Five foods and the penguin take six points from a fire of 4. The result stops at 0 and
        // does not go negative.
        QTest::newRow("a fire is never below nothing") << 5 << true << true << 0;
    }
    void foodsAndThePenguinBurnFiresDown()
    {
        QFETCH(int, foodsOnIt);
        QFETCH(bool, penguinOn);
        QFETCH(bool, penguinOnIt);
        S st = boardWith(6);
        for (int i = 0; i < 6; ++i) {
            // Foods that are not on the fire are set aside at x = 400, each on its own row, so
            // they stay off cell (6, 7).
            st.FoodX[i] = int16_t(i < foodsOnIt ? 96 : 400);
            st.FoodY[i] = int16_t(i < foodsOnIt ? 112 : 16 * i);
        }
        // Food 5 always sits on the fire. It stays living only in the five-food row, so an eaten
        // food is shown to take nothing off the fire.
        st.FoodEaten[5] = foodsOnIt < 5;  // an eaten food on the fire never counts
        st.FoodX[5] = 96, st.FoodY[5] = 112;
        // penguinOnIt puts the penguin on the fire's cell; penguinOn, passed to BurnFires, decides
        // whether it counts at all.
        st.PenguinX = int16_t(penguinOnIt ? 96 : 0);
        st.PenguinY = int16_t(penguinOnIt ? 112 : 0);
        st.Fires[6][7] = 4;
        BurnFires(st, penguinOn);
        QTEST(int(st.Fires[6][7]), "left");
    }
};

// The rules run without a window, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(MuncholaRules)
#include "test_munchola_rules.moc"
