// SPDX-License-Identifier: MIT
// Tallimo's rules on the bare state: sequences, prizes, collisions, movement, scroll.

#include <QtTest>
#include <limits>

#include "games/tallimo/tallimo_state.h"
#include "platform/keys.h"
#include "platform/random.h"

using namespace vx;

namespace {

// Stands in for the window's effects so the rules run without sound or widgets: each bank sound
// index is kept in call order, and label refreshes are only counted.
struct RecordingEffects : TallimoEffects {
    QList<int> sounds;
    int labelUpdates = 0;
    void PlayBankSound(uint8_t index) override { sounds << index; }
    void UpdateLabels() override { ++labelUpdates; }
};

// Builds a state with five letters, the given number of live slots and the ship at its start
// column. The default of 24 is the Medium count that skillSetsTheObjectCount checks.
TallimoState freshState(int16_t itemCount = 24)
{
    TallimoState st;
    st.Letters = {"A", "B", "C", "D", "E"};
    st.ItemCount = itemCount;
    st.ShipX = TallimoState::kShipStartX;
    // Everything far above the field, so that only what a test places can touch the ship.
    for (int i = 0; i < TallimoState::kSlots; ++i) {
        st.PrizeY[i] = -600;
        st.Hazard1Y[i] = -600;
        st.Hazard2Y[i] = -600;
        // Slowness 1 lets every slot move on every tick. It also keeps the collision arithmetic
        // below simple, since each distance subtracts the object's own slowness.
        st.PrizeSlow[i] = st.Hazard1Slow[i] = st.Hazard2Slow[i] = 1;
    }
    return st;
}

// Puts prize slot i where it touches a ship at its start column.
void placePrizeAtShip(TallimoState& st, int i, uint8_t kind, int16_t digit = 0)
{
    st.PrizeKind[i] = kind;
    st.PrizeDigit[i] = digit;
    // Puts the prize in the same column as the ship and one pixel below kShipTop. With slowness 1
    // that lies inside the prize window that prizeWindowIsThirtyTwoPixels measures.
    st.PrizeX[i] = st.ShipX;
    st.PrizeY[i] = TallimoState::kShipTop + 1;
    st.PrizeSlow[i] = 1;
}

}  // namespace

class TallimoRules : public QObject {
    Q_OBJECT
private slots:
    // The first draw alone sets the length. 0 gives the shortest sequence of 5 letters, 0.999
    // gives the longest of 10, and 0.34 lands on 7.
    void newSequenceLengthFollowsTheFirstDraw_data()
    {
        QTest::addColumn<double>("firstDraw");
        QTest::addColumn<int>("length");
        QTest::newRow("shortest") << 0.0 << 5;
        QTest::newRow("middle") << 0.34 << 7;
        QTest::newRow("longest") << 0.999 << 10;
    }
    void newSequenceLengthFollowsTheFirstDraw()
    {
        QFETCH(double, firstDraw);
        QFETCH(int, length);
        TallimoState st = freshState();
        Random random;
        random.Seed(7);
        random.Queue({firstDraw});
        NewSequence(st, random);
        QCOMPARE(st.SeqLeft.size(), length);
        // Each letter is worth ten, so a sequence of 7 letters has a target of 70.
        QCOMPARE(st.SeqTarget, int16_t(10 * length));
        // SeqFull keeps the whole sequence so that a wrong letter can restart it, as collectPrize
        // shows.
        QCOMPARE(st.SeqFull, st.SeqLeft);
        for (QChar letter : st.SeqLeft)
            QVERIFY2(letter >= QLatin1Char('A') && letter <= QLatin1Char('E'), qPrintable(st.SeqLeft));
    }

    // After 0.0 picks length 5, the five letter draws split the range evenly over the five
    // Letters: 0.0 is A, 0.2 is B, and so on up to 0.8 for E.
    void newSequenceDrawsLettersInOrder()
    {
        TallimoState st = freshState();
        Random random;
        random.Queue({0.0, 0.0, 0.2, 0.4, 0.6, 0.8});
        st.SeqProgress = 30;
        NewSequence(st, random);
        QCOMPARE(st.SeqLeft, QStringLiteral("ABCDE"));
        QCOMPARE(st.SeqProgress, int16_t(30));  // left to the callers
    }

    // Kind 0 is a digit worth PrizeDigit, and kinds 1 to 5 are the letters A to E. A right letter
    // adds ten to SeqProgress and plays sound 11. A wrong one plays sound 3, takes ten from the
    // score without going below zero (7 and 10 give 0, 15 gives 5), and restarts the sequence from
    // SeqFull with no progress.
    void collectPrize_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("seqLeft");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("wantScore");
        QTest::addColumn<QString>("wantLeft");
        QTest::addColumn<int>("wantProgress");
        QTest::addColumn<QList<int>>("wantSounds");
        // Sequence ABCAB is 5 letters; SeqFull is set to "ABCAB" in every row.
        QTest::newRow("right letter earns nothing") << 12 << "ABCAB" << 0 << 1 << 0 << 12 << "BCAB" << 10
                                                    << QList<int>{11};
        // Only the front letter of SeqLeft is struck, so "AB" becomes "B" and progress rises from
        // 30 to 40.
        QTest::newRow("repeated letter takes only the first") << 0 << "AB" << 30 << 1 << 0 << 0 << "B"
                                                              << 40 << QList<int>{11};
        QTest::newRow("wrong letter at 7") << 7 << "CAB" << 20 << 2 << 0 << 0 << "ABCAB" << 0
                                           << QList<int>{3};
        QTest::newRow("wrong letter at 10") << 10 << "CAB" << 20 << 2 << 0 << 0 << "ABCAB" << 0
                                            << QList<int>{3};
        QTest::newRow("wrong letter at 15") << 15 << "B" << 40 << 5 << 0 << 5 << "ABCAB" << 0
                                            << QList<int>{3};
        // A digit of 5 lifts the score from 4 to 9 and leaves the sequence and its progress
        // untouched.
        QTest::newRow("digit adds its value only") << 4 << "CAB" << 20 << 0 << 5 << 9 << "CAB" << 20
                                                   << QList<int>{11};
    }
    void collectPrize()
    {
        QFETCH(int, score);
        QFETCH(QString, seqLeft);
        QFETCH(int, progress);
        QFETCH(int, kind);
        QFETCH(int, digit);
        TallimoState st = freshState();
        st.Score = score;
        st.SeqFull = QStringLiteral("ABCAB");
        st.SeqTarget = 50;
        st.SeqLeft = seqLeft;
        st.SeqProgress = int16_t(progress);
        // CollectPrize is called directly, so no collision distance decides the touch here.
        placePrizeAtShip(st, 3, uint8_t(kind), int16_t(digit));
        RecordingEffects effects;
        Random random;
        CollectPrize(st, 3, effects, random);
        QTEST(int(st.Score), "wantScore");
        QTEST(st.SeqLeft, "wantLeft");
        QTEST(int(st.SeqProgress), "wantProgress");
        QTEST(effects.sounds, "wantSounds");
        // Every collection, whether right, wrong or a digit, moves the prize to kCollectedY and
        // refreshes the labels exactly once.
        QCOMPARE(st.PrizeY[3], double(TallimoState::kCollectedY));
        QCOMPARE(effects.labelUpdates, 1);
    }

    // The last B lifts progress from 60 to its target of 70, so the score gains 70 (3 becomes 73).
    // Sound 12 follows the usual 11, and a new sequence is drawn with progress back at 0.
    void completingASequencePaysItsBonusAndDrawsANewOne()
    {
        TallimoState st = freshState();
        st.Score = 3;
        st.SeqFull = QStringLiteral("ABCDEAB");
        st.SeqLeft = QStringLiteral("B");
        st.SeqTarget = 70;
        st.SeqProgress = 60;
        placePrizeAtShip(st, 1, 2);
        RecordingEffects effects;
        Random random;
        // 0.0 makes the new sequence 5 letters long and each 0.9 picks E, so the new target is 50.
        random.Queue({0.0, 0.9, 0.9, 0.9, 0.9, 0.9});
        CollectPrize(st, 1, effects, random);
        QCOMPARE(st.Score, 73);
        QCOMPARE(st.SeqProgress, int16_t(0));
        QCOMPARE(st.SeqLeft, QStringLiteral("EEEEE"));
        QCOMPARE(st.SeqTarget, int16_t(50));
        QCOMPARE(effects.sounds, (QList<int>{11, 12}));
    }

    // A crashed ship still banks the digit, but the prize is not sent to kCollectedY.
    void aPrizeCollectedAfterACrashStaysWhereItIs()
    {
        TallimoState st = freshState();
        st.Crashed = true;
        st.SeqLeft = st.SeqFull = QStringLiteral("ABCDE");
        st.SeqTarget = 50;
        placePrizeAtShip(st, 2, 0, 4);
        RecordingEffects effects;
        Random random;
        CollectPrize(st, 2, effects, random);
        QCOMPARE(st.Score, 4);
        QCOMPARE(st.PrizeY[2], double(TallimoState::kShipTop + 1));
    }

    // A hazard must share the ship's exact column; one column of 32 pixels to either side is a
    // miss. Within the column, the row comments give the distance as y minus the hazard's own
    // slowness minus 544, and a crash needs less than 30.
    void hazardTouchesOnlyInTheShipsColumnAndBand_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("slow");
        QTest::addColumn<bool>("crash");
        QTest::addColumn<float>("otherSlow");  // the other group's slowness in the same slot
        const int ship = TallimoState::kShipStartX;
        QTest::newRow("group 1 on the ship") << 1 << ship << 560.f << 1.f << true << 1.f;
        QTest::newRow("group 2 on the ship") << 2 << ship << 560.f << 1.f << true << 1.f;
        QTest::newRow("neighbour column") << 1 << ship + 32 << 545.f << 1.f << false << 1.f;
        QTest::newRow("left neighbour") << 2 << ship - 32 << 545.f << 1.f << false << 1.f;
        QTest::newRow("band top edge inside") << 1 << ship << 516.f << 1.f << true << 1.f;    // |516-1-544| = 29
        QTest::newRow("band top edge outside") << 1 << ship << 515.f << 1.f << false << 1.f;  // 30
        QTest::newRow("band bottom inside") << 2 << ship << 577.f << 4.f << true << 1.f;      // |577-4-544| = 29
        QTest::newRow("band bottom outside") << 2 << ship << 578.f << 4.f << false << 1.f;    // 30
        // Each group's band is measured with its own slowness, never the other group's.
        QTest::newRow("group 1 own slowness keeps it out") << 1 << ship << 575.f << 1.f << false << 4.f;
        // 576 less 3 is 573, which is 29 from 544 and so inside; with slowness 1 it would be 31
        // and outside.
        QTest::newRow("group 2 own slowness brings it in") << 2 << ship << 576.f << 3.f << true << 1.f;
        // Its own slowness of 1 gives a distance of 30, which is outside, although the other
        // group's 4 would give 27.
        QTest::newRow("group 2 own slowness keeps it out") << 2 << ship << 575.f << 1.f << false << 4.f;
        QTest::newRow("group 1 own slowness brings it in") << 1 << ship << 576.f << 3.f << true << 1.f;
    }
    void hazardTouchesOnlyInTheShipsColumnAndBand()
    {
        QFETCH(int, group);
        QFETCH(int, x);
        QFETCH(float, y);
        QFETCH(float, slow);
        QFETCH(float, otherSlow);
        TallimoState st = freshState();
        // The references pick the arrays of the group under test, so one body covers both groups.
        auto& xs = group == 1 ? st.Hazard1X : st.Hazard2X;
        auto& ys = group == 1 ? st.Hazard1Y : st.Hazard2Y;
        auto& ss = group == 1 ? st.Hazard1Slow : st.Hazard2Slow;
        auto& others = group == 1 ? st.Hazard2Slow : st.Hazard1Slow;
        // Slot ItemCount is the last live slot, which shows that the check reaches the top of the
        // range that starts at 1.
        xs[st.ItemCount] = int16_t(x);
        ys[st.ItemCount] = y;
        ss[st.ItemCount] = slow;
        others[st.ItemCount] = otherSlow;
        RecordingEffects effects;
        Random random;
        ShipCollisions(st, effects, random);
        QTEST(st.Crashed, "crash");
    }

    // A prize counts when the same distance is under 32, two pixels wider than a hazard's band.
    void prizeWindowIsThirtyTwoPixels_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("collected");
        QTest::newRow("just inside above") << 514.0 << true;  // |514-1-544| = 31
        QTest::newRow("just outside above") << 513.0 << false;
        QTest::newRow("just inside below") << 576.0 << true;  // 31
        QTest::newRow("just outside below") << 577.0 << false;
    }
    void prizeWindowIsThirtyTwoPixels()
    {
        QFETCH(double, y);
        TallimoState st = freshState();
        st.SeqLeft = st.SeqFull = QStringLiteral("ABCDE");
        st.SeqTarget = 50;
        // Slot 5 holds a digit 2, so a score of exactly 2 shows that the prize was collected; the
        // row's y then replaces the placed height.
        placePrizeAtShip(st, 5, 0, 2);
        st.PrizeY[5] = y;
        RecordingEffects effects;
        Random random;
        ShipCollisions(st, effects, random);
        QTEST(st.Score == 2, "collected");
    }

    // Slot 2's hazard sits at distance 0 and crashes the ship before slot 4 is reached in the same
    // pass. The prize still adds its 3 but stays in place, as any prize collected after a crash
    // does.
    void aPrizeAfterTheHazardInOnePassCountsButStays()
    {
        TallimoState st = freshState();
        st.SeqLeft = st.SeqFull = QStringLiteral("ABCDE");
        st.SeqTarget = 50;
        st.Hazard1X[2] = st.ShipX;
        st.Hazard1Y[2] = 545;
        placePrizeAtShip(st, 4, 0, 3);
        RecordingEffects effects;
        Random random;
        ShipCollisions(st, effects, random);
        QVERIFY(st.Crashed);
        QCOMPARE(st.Score, 3);
        QCOMPARE(st.PrizeY[4], double(TallimoState::kShipTop + 1));
    }

    // Each key moves the ship 32 pixels and keeps it within 0 to 768. Key 0 is the per-frame step
    // and does not move it, and a crashed ship ignores keys.
    void shipMovesOneColumnWithinTheField_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<int>("to");
        QTest::newRow("left") << 384 << int(KeyCode::Left) << false << 352;
        QTest::newRow("right") << 384 << int(KeyCode::Right) << false << 416;
        QTest::newRow("left edge") << 0 << int(KeyCode::Left) << false << 0;
        QTest::newRow("right edge") << 768 << int(KeyCode::Right) << false << 768;
        QTest::newRow("crashed") << 384 << int(KeyCode::Right) << true << 384;
        QTest::newRow("up does nothing") << 384 << int(KeyCode::Up) << false << 384;
        QTest::newRow("frame step") << 384 << 0 << false << 384;
    }
    void shipMovesOneColumnWithinTheField()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(bool, crashed);
        TallimoState st = freshState();
        st.ShipX = int16_t(from);
        st.Crashed = crashed;
        MoveShip(st, int16_t(key));
        QTEST(int(st.ShipX), "to");
    }

    // Slowness 3 moves the object one pixel on each tick divisible by 3. That is four times per
    // cycle, so 100 becomes 104.
    void objectsMoveOnlyOnTheirTicks()
    {
        TallimoState st = freshState();
        Random random;
        float y = 100;
        float slow = 3;
        int16_t x = 64;
        QList<int> moved;
        for (int16_t tick = 0; tick < TallimoState::kTickCycle; ++tick) {
            st.TickCount = tick;
            const float before = y;
            MoveObject(st, y, slow, x, nullptr, nullptr, random);
            if (y != before)
                moved << tick;
        }
        QCOMPARE(moved, (QList<int>{0, 3, 6, 9}));
        QCOMPARE(y, 104.f);
    }

    // With TickCount 0 the object moves. From 640 it is past the field, so it is placed anew at y
    // 0, with kind, digit, slowness and column drawn from the queue in that order.
    void aFallenPrizeIsPlacedAnewAtTheTop()
    {
        TallimoState st = freshState();
        st.TickCount = 0;
        Random random;
        // kind 0 (a digit), digit 0.5 -> 3, slowness 0.75 -> 4, column 0.5 -> 12 -> x 384
        random.Queue({0.0, 0.5, 0.75, 0.5});
        double y = 640;  // a collected prize
        float slow = 1;
        int16_t x = 32;
        uint8_t kind = 2;
        int16_t digit = 0;
        MoveObject(st, y, slow, x, &kind, &digit, random);
        QCOMPARE(y, 0.0);
        QCOMPARE(kind, uint8_t(0));
        QCOMPARE(digit, int16_t(3));
        QCOMPARE(slow, 4.f);
        QCOMPARE(x, int16_t(384));
    }

    // 607 is still inside the field, so the first move only takes it to 608. The next move carries
    // it past the edge and it restarts at 0; with no kind or digit to fill, two queued draws are
    // enough.
    void anObjectAtTheBottomEdgeStaysUntilItPassesIt()
    {
        TallimoState st = freshState();
        Random random;
        float y = 607;
        float slow = 1;
        int16_t x = 0;
        MoveObject(st, y, slow, x, nullptr, nullptr, random);
        QCOMPARE(y, 608.f);
        random.Queue({0.0, 0.0});
        MoveObject(st, y, slow, x, nullptr, nullptr, random);
        QCOMPARE(y, 0.f);
    }

    // With 30 slots and a fixed seed, every slot 1..30 of each group starts on the 32-pixel grid.
    // Y lies between -608 and 0, x between 0 and 768, and slowness between 1 and 4. A prize has a
    // nonzero digit exactly when its kind is 0.
    void placedObjectsStartAboveTheFieldInColumns()
    {
        TallimoState st = freshState(30);
        Random random;
        random.Seed(12345);
        PlaceObjects(st, random);
        for (int i = 1; i <= 30; ++i) {
            for (double y : {st.PrizeY[i], double(st.Hazard1Y[i]), double(st.Hazard2Y[i])}) {
                QVERIFY(y <= 0 && y >= -608);
                // fmod of a negative multiple of 32 gives -0, which compares equal to 0.0.
                QCOMPARE(std::fmod(y, 32.0), 0.0);
            }
            for (int x : {st.PrizeX[i], st.Hazard1X[i], st.Hazard2X[i]}) {
                QVERIFY(x >= 0 && x <= 768);
                QCOMPARE(x % 32, 0);
            }
            for (float s : {st.PrizeSlow[i], st.Hazard1Slow[i], st.Hazard2Slow[i]})
                QVERIFY(s >= 1 && s <= 4);
            QVERIFY(st.PrizeKind[i] <= 5);
            QCOMPARE(st.PrizeDigit[i] != 0, st.PrizeKind[i] == 0);
        }
    }

    // Starting at -kTileHeight, every third frame changes the scroll. The 167th change reaches 0
    // and the 168th gives -167, so one full cycle takes 168 changes.
    void scrollRunsThroughAllOffsetsOnEveryThirdTick()
    {
        TallimoState st = freshState();
        st.ScrollY = -TallimoState::kTileHeight;
        QList<int> offsets{st.ScrollY};
        // frame % 3 predicts a move only because the tick cycle of twelve is a multiple of three;
        // 504 frames cover three runs of 168 moves.
        for (int frame = 0; frame < 3 * 168; ++frame) {
            st.TickCount = int16_t(frame % TallimoState::kTickCycle);
            const int before = st.ScrollY;
            AdvanceScroll(st);
            QCOMPARE(st.ScrollY != before, frame % 3 == 0);
            if (st.ScrollY != before)
                offsets << st.ScrollY;
        }
        QCOMPARE(offsets.size(), 169);
        QCOMPARE(offsets[167], 0);
        QCOMPARE(offsets[168], -167);
    }

    // Blanks, an optional sign, digits and a fraction are read from the front of the text, up to
    // the first other character. Text with no digit there, including a lone sign or an empty
    // string, gives 0.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "125" << 125.0;
        QTest::newRow("blanks then digits then text") << "  42 points" << 42.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("fraction") << "3.5x" << 3.5;
        QTest::newRow("sign alone") << "-" << 0.0;
        // A hand-typed record longer than any number: past every score, not 0.
        QTest::newRow("more digits than a number holds") << QString(400, QLatin1Char('9'))
                                                         << std::numeric_limits<double>::max();
        // An overlong negative saturates the same way, to the lowest finite double.
        QTest::newRow("as many below zero") << QLatin1Char('-') + QString(400, QLatin1Char('9'))
                                            << -std::numeric_limits<double>::max();
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QTEST(LeadingNumber(text), "value");
    }

    // Indices 0, 1 and 2 give 20, 24 and 30 objects per group. Any other index leaves the count as
    // it was passed in.
    void skillSetsTheObjectCount_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::newRow("easy") << 0 << 20;
        QTest::newRow("medium") << 1 << 24;
        QTest::newRow("hard") << 2 << 30;
        QTest::newRow("no skill keeps the count") << -1 << 11;
        QTest::newRow("past the list keeps the count") << 3 << 11;
    }
    void skillSetsTheObjectCount()
    {
        QFETCH(int, index);
        int16_t count = 11;
        ItemCountForSkill(index, count);
        QTEST(int(count), "count");
    }
};

// These tests touch no widget, so no widget application is created.
QTEST_GUILESS_MAIN(TallimoRules)
#include "test_tallimo_rules.moc"
