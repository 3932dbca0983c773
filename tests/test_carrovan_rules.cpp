// SPDX-License-Identifier: MIT
// Carrovan's rules on the bare state and small pictures: gears, speed, the road's
// copy and generation, the car's steps, its hits, damage and the score.

#include <QtTest>
#include <array>
#include <cmath>

#include "games/carrovan/carrovan_state.h"
#include "platform/keys.h"
#include "platform/random.h"

using namespace vx;

namespace {

using S = CarrovanState;

// Stands in for the game's side effects. Every call is recorded in a public field for the test to
// read back, while menu and skill are inputs a test sets before a step; skillEnabled starts true
// so a test can see whether a step called DisableSkill.
struct RecordingEffects : CarrovanEffects {
    QList<int> sounds;
    bool menu = false;
    int skill = 1;
    bool skillEnabled = true;
    QList<QPair<CarPose, int>> poses;
    int blits = 0;
    QString status;
    QList<ScoreSheet> sheets;

    void PlayBankSound(uint8_t index) override { sounds << index; }
    bool MenuShown() const override { return menu; }
    int SkillIndex() const override { return skill; }
    void DisableSkill() override { skillEnabled = false; }
    void ShowPose(CarPose pose, int16_t x) override { poses << qMakePair(pose, int(x)); }
    void BlitRoad() override { ++blits; }
    void ShowStatusLine(const QString& text) override { status = text; }
    void ShowScorePanel(const ScoreSheet& sheet) override { sheets << sheet; }
};

// Makes a picture of a single colour; the tests tell pictures apart only by these colours.
QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Copies a picture into a surface at the picture's own size, with TransparentKey as the surface's
// back colour.
void fill(Surface& surface, const QImage& picture)
{
    surface.setBackColor(QColor::fromRgb(TransparentKey));
    surface.resize(picture.width(), picture.height());
    surface.setPicture(picture);
}

// Pictures with one colour each, so that a test sees which one lies where.
// sdesno has a left and a right half of different colours, so its mirror is told apart.
CarrovanPictures testPictures()
{
    // Road pictures stay blank in 0xCCFFCC, which the tests read as "nothing drawn here". Items
    // use 0x400000 + kind, hit markers 0x500000 + kind and scenery 0x600000 + kind, so the low
    // byte names the kind.
    CarrovanPictures pictures;
    for (Surface& road : pictures.Picturex) {
        road.setBackColor(QColor(0xCC, 0xFF, 0xCC));
        road.resize(S::kWidth, S::kRoadHeight);
    }
    // The straight strip is 224 × 32: seven road columns of 32 by one row.
    fill(pictures.sravno, solid(224, 32, 0x101010));
    // The bend is 320 × 128, ten columns by four rows, with its left half 0x202020 and its right
    // half 0x303030.
    QImage bend = solid(320, 128, 0x202020);
    for (int y = 0; y < 128; ++y) {
        for (int x = 160; x < 320; ++x)
            bend.setPixel(x, y, 0x303030);
    }
    fill(pictures.sdesno, bend);
    // mirrored(true, false) flips left to right, so in this copy 0x303030 is the left half.
    fill(pictures.sdesnoMirrored, bend.mirrored(true, false));
    for (int kind = 0; kind < 4; ++kind) {
        fill(pictures.ometalo[kind], solid(32, 32, 0x400000 + kind));
        fill(pictures.nemaga[kind], solid(32, 32, 0x500000 + kind));
    }
    for (int kind = 0; kind < CarrovanPictures::kSceneryKinds; ++kind)
        fill(pictures.Picture3[kind], solid(32, 32, 0x600000 + kind));
    return pictures;
}

QRgb pixel(const Surface& surface, int x, int y)
{
    // Masks off the alpha byte so a comparison sees only red, green and blue.
    return surface.image().pixel(x, y) & 0xFFFFFF;
}

// A game under way on Medium: road column 10 in every row, the car in the middle lane.
S movingState(int16_t gearValue = 4)
{
    S st;
    ResetRoadState(st);
    ApplySkill(st, 1);
    FillGearNumbers(st);
    st.Running = true;
    // Gear value 4 is gear 2 in the gear table tested below; a stopped car has value 1.
    st.GearValue = gearValue;
    return st;
}

// Random draws for one stretch with no scenery and no items, and the given segment
// directions (-1, 0, +1) drawn at its four segment starts.
void queueStretch(Random& random, const QList<int>& directions)
{
    // Draws are queued in the order GenerateStretch takes them: first, for each of the 20 rows, a
    // scenery draw plus, at rows 1, 6, 11 and 16, the direction of the five-row segment starting
    // there; then one item draw per row.
    for (int k = 1; k <= 20; ++k) {
        random.Queue({0.0});  // no scenery in the row
        // Direction d is queued as (d + 1)/3 + 0.01: -1 gives 0.01, 0 gives 0.343 and +1 gives
        // 0.677, each just inside its own third of [0, 1).
        if (k % 5 == 1)
            random.Queue({(directions[(k - 1) / 5] + 1) / 3.0 + 0.01});
    }
    for (int k = 1; k <= 20; ++k)
        random.Queue({0.0});  // no item in the row
}

}  // namespace

class CarrovanRules : public QObject {
    Q_OBJECT
private slots:
    // Value 2^n maps to gear n, so 1 is stopped and 16 is gear 4; a value that is no power of two,
    // such as 3, maps to 0, and 32 shows the mapping goes on past gear 4.
    void gearNumbers_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("stopped") << 1 << 0;
        QTest::newRow("gear 1") << 2 << 1;
        QTest::newRow("gear 2") << 4 << 2;
        QTest::newRow("gear 3") << 8 << 3;
        QTest::newRow("gear 4") << 16 << 4;
        QTest::newRow("no gear") << 3 << 0;
        QTest::newRow("32") << 32 << 5;
    }
    void gearNumbers()
    {
        QFETCH(int, value);
        S st;
        FillGearNumbers(st);
        QTEST(int(GearNumberOf(st, int16_t(value))), "number");
    }

    void skillSetsTheGears_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("minGear");
        QTest::addColumn<int>("maxGear");
        QTest::newRow("Kids") << 0 << 2 << 8;
        QTest::newRow("Medium") << 1 << 4 << 16;
        QTest::newRow("Hard") << 2 << 16 << 16;
    }
    void skillSetsTheGears()
    {
        QFETCH(int, skill);
        S st;
        // Both limits are zeroed first, so the values the test reads can only have come from
        // ApplySkill.
        st.MinGear = st.MaxGear = 0;
        ApplySkill(st, skill);
        QTEST(int(st.MinGear), "minGear");
        QTEST(int(st.MaxGear), "maxGear");
    }

    // The rows fit factor = (501 - value)/100 and shown = 100 × factor: 401 gives 1.00 and 100, 1
    // gives 5.00 and 500, 500 gives 0.01 and 1. A lower bar value therefore means a faster game.
    void speedBarValueGivesFactorAndShownNumber_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("shown");
        QTest::newRow("designed") << 401 << 1.0 << 100;
        QTest::newRow("fastest at the top") << 1 << 5.0 << 500;
        QTest::newRow("slowest") << 500 << 0.01 << 1;
    }
    void speedBarValueGivesFactorAndShownNumber()
    {
        QFETCH(int, value);
        QTEST(SpeedFactorOf(value), "factor");
        QTEST(ShownSpeedOf(value), "shown");
    }

    // The rows fit 50000 µs divided by gear value and speed factor: gear 4 (value 16) at factor
    // 5.00 gives 50000 / 80 = 625, and a stopped car at 0.01 gives 50000 / 0.01 = 5000000.
    void frameTimeDividesByGearAndSpeed_data()
    {
        QTest::addColumn<int>("gearValue");
        QTest::addColumn<int>("speedValue");
        QTest::addColumn<double>("micros");
        QTest::newRow("stopped") << 1 << 401 << 50000.0;
        QTest::newRow("gear 1") << 2 << 401 << 25000.0;
        QTest::newRow("gear 2") << 4 << 401 << 12500.0;
        QTest::newRow("gear 3") << 8 << 401 << 6250.0;
        QTest::newRow("gear 4") << 16 << 401 << 3125.0;
        QTest::newRow("gear 4 at 5.00") << 16 << 1 << 625.0;
        QTest::newRow("stopped at 0.01") << 1 << 500 << 5000000.0;
    }
    void frameTimeDividesByGearAndSpeed()
    {
        QFETCH(int, gearValue);
        QFETCH(int, speedValue);
        S st;
        st.GearValue = int16_t(gearValue);
        st.SpeedFactor = SpeedFactorOf(speedValue);
        QTEST(FrameMicroseconds(st), "micros");
    }

    void storedSpeedAcceptsOnlyNumbersOnTheBar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        QTest::newRow("designed") << "401" << true << 401;
        QTest::newRow("lowest") << "1" << true << 1;
        QTest::newRow("highest") << "500" << true << 500;
        QTest::newRow("blanks") << " 120 " << true << 120;
        QTest::newRow("zero") << "0" << false << 0;
        QTest::newRow("above") << "501" << false << 0;
        QTest::newRow("negative") << "-3" << false << 0;
        QTest::newRow("words") << "fast" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("beyond 16 bits") << "70000" << false << 0;
    }
    void storedSpeedAcceptsOnlyNumbersOnTheBar()
    {
        QFETCH(QString, text);
        // value starts at 0, so the refused rows also check that StoredSpeed leaves its output
        // untouched; "70000" checks that a number too big for int16_t is refused.
        int16_t value = 0;
        QTEST(StoredSpeed(text, value), "accepted");
        QTEST(int(value), "value");
    }

    // firstSourceRow is the row of Picturex[0] that must land on screen row 0. It equals minus
    // offset0, since a picture's row r is shown at y = offset + r.
    void copyRoadTakesTheVisibleRowsOfBothPictures_data()
    {
        QTest::addColumn<int>("offset0");
        QTest::addColumn<int>("offset1");
        QTest::addColumn<int>("firstSourceRow");  // of Picturex(0), shown at y 0
        QTest::newRow("start") << 0 << 640 << 0;
        QTest::newRow("scrolled") << -40 << 600 << 40;
    }
    void copyRoadTakesTheVisibleRowsOfBothPictures()
    {
        QFETCH(int, offset0);
        QFETCH(int, offset1);
        QFETCH(int, firstSourceRow);
        CarrovanPictures pictures = testPictures();
        // Each row of a road picture tells its picture and its row.
        for (int j = 0; j < 2; ++j) {
            for (int y = 0; y < S::kRoadHeight; ++y)
                pictures.Picturex[j].mutableImage().setPixel(5, y, qRgb(j, y >> 8, y & 0xFF));
        }
        // The cyan back colour would show through on any screen row that CopyRoad left unwritten.
        Surface play(S::kWidth, S::kHeight, QColor(0, 255, 255));
        S st;
        st.ScrollOffset = {int16_t(offset0), int16_t(offset1)};
        CopyRoad(st, pictures, play);
        // In both layouts every screen row is checked against picture 0, so picture 1 must not
        // reach the screen there.
        for (int y = 0; y < S::kHeight; ++y) {
            const int row = firstSourceRow + y;
            QCOMPARE(pixel(play, 5, y), QRgb(qRgb(0, row >> 8, row & 0xFF) & 0xFFFFFF));
        }
    }

    // With picture 0 at offset 100, picture 1 at -540 fills screen rows 0 to 99, and picture 0
    // takes over at row 100, where only its blank background shows.
    void copyRoadWithTheUpperPictureOnScreen()
    {
        CarrovanPictures pictures = testPictures();
        // Picture 1 is filled with 0x123456 so its rows stand out from picture 0's blank 0xCCFFCC.
        pictures.Picturex[1].mutableImage().fill(0x123456);
        Surface play(S::kWidth, S::kHeight, QColor(0, 255, 255));
        S st;
        st.ScrollOffset = {int16_t(100), int16_t(-540)};
        CopyRoad(st, pictures, play);
        QCOMPARE(pixel(play, 400, 0), QRgb(0x123456));
        QCOMPARE(pixel(play, 400, 99), QRgb(0x123456));
        QCOMPARE(pixel(play, 400, 100), QRgb(0xCCFFCC));
    }

    // Generating into picture 1 writes RowRoadCol[20..39]. Within a bend segment the column holds
    // for two rows, then steps by one in each of the last three, so the segment ends three columns
    // off: the right bend runs 10, 10, 11, 12, 13 and the left one runs back 13, 13, 12, 11, 10.
    void aStretchFollowsTheBendTable()
    {
        CarrovanPictures pictures = testPictures();
        Random random;
        S st = movingState();
        // straight, right, left, straight
        queueStretch(random, {0, 1, -1, 0});
        st.ScrollOffset = {0, 640};
        GenerateStretch(st, pictures, 1, 1, random);
        const QList<int> want = {10, 10, 10, 10, 10, 10, 10, 11, 12, 13,
                                 13, 13, 12, 11, 10, 10, 10, 10, 10, 10};
        for (int k = 0; k < 20; ++k)
            QCOMPARE(int(st.RowRoadCol[20 + k]), want[k]);
        // After the stretch the road is straight at column 10 again, BendPhase is 0, RoadScore has
        // counted one stretch, and picture 1 has moved to offset -640.
        QCOMPARE(int(st.RoadCol), 10);
        QCOMPARE(int(st.RoadDir), 0);
        QCOMPARE(int(st.BendPhase), 0);
        QCOMPARE(st.RoadScore, 1);
        QCOMPARE(int(st.ScrollOffset[1]), -640);

        // Road column c starts at x 32c - 32, and row k of the stretch (1 to 20) has its top at
        // 640 - 32k. Column 10 therefore starts at x 288, and the bend's ten columns end at 288 +
        // 320 - 1 = 607.
        const Surface& road = pictures.Picturex[1];
        // The right bend covers rows k = 7..10 (tops 416 to 320) at x 288..607.
        QCOMPARE(pixel(road, 288, 320), QRgb(0x202020));
        QCOMPARE(pixel(road, 607, 447), QRgb(0x303030));
        QCOMPARE(pixel(road, 287, 400), QRgb(0xCCFFCC));
        // The left bend, mirrored: rows k = 12..15 (tops 256 to 160), x 288..607 from
        // road column 10, its source's first column at x 607.
        QCOMPARE(pixel(road, 288, 160), QRgb(0x303030));
        QCOMPARE(pixel(road, 607, 287), QRgb(0x202020));
        QCOMPARE(pixel(road, 608, 200), QRgb(0xCCFFCC));
        // The straight strip of the first row of the left bend stands at column 13.
        QCOMPARE(pixel(road, 384, 288), QRgb(0x101010));
        QCOMPARE(pixel(road, 383, 288), QRgb(0xCCFFCC));
    }

    void bendsAtTheBordersTurnBack_data()
    {
        QTest::addColumn<int>("roadCol");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("roadColAfter");
        // A right bend drawn at column 19 turns into a left one, and a left bend drawn at column 1
        // turns into a right one, so from 19 the road ends at 16 and from 1 it ends at 4. From 4
        // and 16 a bend of three still fits, so it is kept.
        QTest::newRow("right refused at 19") << 19 << 1 << -1 << 16;
        QTest::newRow("left refused at 1") << 1 << -1 << 1 << 4;
        QTest::newRow("left at 4") << 4 << -1 << -1 << 1;
        QTest::newRow("right at 16") << 16 << 1 << 1 << 19;
        QTest::newRow("left at 10") << 10 << -1 << -1 << 7;
        QTest::newRow("straight at 10") << 10 << 0 << 0 << 10;
        QTest::newRow("right at 10") << 10 << 1 << 1 << 13;
    }
    void bendsAtTheBordersTurnBack()
    {
        QFETCH(int, roadCol);
        QFETCH(int, drawn);
        QFETCH(int, direction);
        CarrovanPictures pictures = testPictures();
        Random random;
        S st = movingState();
        st.RoadCol = int16_t(roadCol);
        // Only the first segment gets the drawn direction and the other three are straight, so
        // RoadCol afterwards is where the first segment ends.
        queueStretch(random, {drawn, 0, 0, 0});
        GenerateStretch(st, pictures, 0, 1, random);
        // The first segment's direction shows in its last row and the next one's first.
        QCOMPARE(int(st.RowRoadCol[0]), roadCol);
        QCOMPARE(int(st.RowRoadCol[4]), roadCol + 3 * direction);
        QCOMPARE(int(st.RowRoadCol[5]), roadCol + 3 * direction);
        QTEST(int(st.RoadCol), "roadColAfter");
    }

    void manyStretchesKeepTheRoadAndItemsInPlace()
    {
        CarrovanPictures pictures = testPictures();
        Random random;
        // A fixed seed makes the 400 stretches the same on every run.
        random.Seed(77);
        S st = movingState();
        int items = 0;
        std::array<int, 4> ofKind{};
        QSet<int> columns;
        for (int n = 0; n < 400; ++n) {
            // Pictures 0 and 1 take turns, and each stretch fills rows 20j to 20j + 19 of the row
            // tables.
            const int j = n % 2;
            st.ScrollOffset[1 - j] = 0;
            GenerateStretch(st, pictures, j, 0, random);
            QVERIFY(st.RoadCol >= 1 && st.RoadCol <= 19);
            columns << st.RoadCol;
            for (int r = 20 * j; r < 20 * j + 20; ++r) {
                int inRow = 0;
                for (int kind = 0; kind < 4; ++kind) {
                    // ItemCol holds one road column per row and item kind; 0 means the row has no
                    // item of that kind.
                    const int col = st.ItemCol[r][kind];
                    if (col == 0)
                        continue;
                    ++inRow;
                    ++ofKind[kind];
                    // An item sits in one of the five lanes right of its row's road column; with
                    // RowRoadCol 10 those are columns 11 to 15.
                    QVERIFY2(col >= st.RowRoadCol[r] + 1 && col <= st.RowRoadCol[r] + 5,
                             qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(col)));
                    // The item's picture lies in its lane.
                    QCOMPARE(pixel(pictures.Picturex[j], 32 * col - 32 + 5, RowTop(r) + 5),
                             QRgb(0x400000 + kind));
                }
                QVERIFY(inRow <= 1);
                items += inRow;
            }
            QVERIFY(BrokenInvariants(st).isEmpty());
        }
        // Each stretch adds exactly one to RoadScore.
        QCOMPARE(st.RoadScore, 400);
        // About 3 rows in 10 carry an item; the road reached both borders.
        QVERIFY(items > 2000 && items < 2800);
        QVERIFY(columns.contains(1) && columns.contains(19));
        // Per row, tools come 1 in 100 and a bag, a bomb or a rabbit 29 in 300 each:
        // each count lies within four standard deviations of its mean over 8000 rows.
        const double rows = 400 * 20;
        // The band is four binomial standard deviations. For tools the mean is 80 and the spread
        // 4·√(8000 · 0.01 · 0.99) ≈ 35.6; for each other kind the mean is ≈ 773 and the spread ≈
        // 106.
        const auto withinBand = [&](int count, double share) {
            const double mean = rows * share;
            const double spread = 4 * std::sqrt(rows * share * (1 - share));
            return std::abs(count - mean) <= spread;
        };
        QVERIFY2(withinBand(ofKind[S::Tools], 1.0 / 100), qPrintable(QString::number(ofKind[S::Tools])));
        for (int kind : {S::Bag, S::Bomb, S::Rabbit})
            QVERIFY2(withinBand(ofKind[kind], 29.0 / 300), qPrintable(QString::number(ofKind[kind])));
    }

    // On Medium, the stretch that brings RoadScore to 50 doubles MinGear from 4 to 8, and the one
    // that brings it to 100 doubles it to 16. Reaching 51 changes nothing, reaching 150 with
    // MinGear already 16 changes nothing, and Kids never changes.
    void mediumsLowestGearRisesWithTheRoadScore_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("scoreBefore");
        QTest::addColumn<int>("minBefore");
        QTest::addColumn<int>("minAfter");
        QTest::newRow("Medium at 50") << 1 << 49 << 4 << 8;
        QTest::newRow("Medium at 100") << 1 << 99 << 8 << 16;
        QTest::newRow("Medium at 150 stays") << 1 << 149 << 16 << 16;
        QTest::newRow("Medium at 51") << 1 << 50 << 8 << 8;
        QTest::newRow("Kids at 50") << 0 << 49 << 2 << 2;
    }
    void mediumsLowestGearRisesWithTheRoadScore()
    {
        QFETCH(int, skill);
        QFETCH(int, scoreBefore);
        QFETCH(int, minBefore);
        CarrovanPictures pictures = testPictures();
        Random random;
        S st = movingState();
        // scoreBefore sits one below the mark, since GenerateStretch adds the one to RoadScore
        // itself.
        st.RoadScore = scoreBefore;
        st.MinGear = int16_t(minBefore);
        GenerateStretch(st, pictures, 0, skill, random);
        QTEST(int(st.MinGear), "minAfter");
    }

    // Scenery column c lies at x 32c. A column draw over 25 choices makes 24.5/25 column 24 (x
    // 768), and a kind draw over 6 makes 4.5/6 kind 4 and 2.5/6 kind 2.
    void sceneryAvoidsTakenColumns()
    {
        CarrovanPictures pictures = testPictures();
        Random random;
        S st;
        Surface& road = pictures.Picturex[0];
        // Scenery, two objects, a pond at column 24 and a house drawn at 24 too, which
        // moves on to column 0.
        random.Queue({0.5, 0.9, 4.5 / 6, 24.5 / 25, 2.5 / 6, 24.5 / 25});
        PlaceScenery(st, pictures, road, 64, random);
        QCOMPARE(pixel(road, 24 * 32, 64), QRgb(0x600004));
        QCOMPARE(pixel(road, 0, 64), QRgb(0x600002));
        // Column 1 (x 32) stays blank, so the moved house lies only at column 0.
        QCOMPARE(pixel(road, 32, 64), QRgb(0xCCFFCC));
        // A first draw of 0 or 1 leaves the row empty.
        random.Queue({0.49, 0.9, 0.0, 0.5});
        PlaceScenery(st, pictures, road, 128, random);
        // x 384 is where the queued 0.5 would put an object (0.5 × 25 = 12.5, column 12), so its
        // blank pixel shows that nothing was placed in the row.
        QCOMPARE(pixel(road, 12 * 32, 128), QRgb(0xCCFFCC));
    }

    // Per the rows: in gear 4 an item in the car's own row must be level with it, but the row
    // ahead reaches 14 pixels either side. Gear 1 is the other way round. A stopped car reaches 30
    // pixels in its own row and only a level item in the row ahead.
    void hitReachDependsOnTheGear_data()
    {
        QTest::addColumn<int>("gearValue");
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("hit");
        QTest::newRow("gear 4, own row, level") << 16 << false << 0 << true;
        QTest::newRow("gear 4, own row, 2 off") << 16 << false << 2 << false;
        QTest::newRow("gear 4, row ahead, 14 off") << 16 << true << 14 << true;
        QTest::newRow("gear 4, row ahead, 16 off") << 16 << true << -16 << false;
        QTest::newRow("gear 1, own row, 14 off") << 2 << false << 14 << true;
        QTest::newRow("gear 1, own row, 16 off") << 2 << false << 16 << false;
        QTest::newRow("gear 1, row ahead, level") << 2 << true << 0 << true;
        QTest::newRow("gear 1, row ahead, 2 off") << 2 << true << 2 << false;
        QTest::newRow("stopped, own row, 30 off") << 1 << false << -30 << true;
        QTest::newRow("stopped, own row, 32 off") << 1 << false << 32 << false;
        QTest::newRow("stopped, row ahead, level") << 1 << true << 0 << true;
    }
    void hitReachDependsOnTheGear()
    {
        QFETCH(int, gearValue);
        QFETCH(bool, ahead);
        QFETCH(int, dx);
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(int16_t(gearValue));
        // dx shifts the car off the item's x 384; the negative rows cover the left side.
        st.CarX = int16_t(384 + dx);
        const int row = ahead ? st.CarRow + 1 : st.CarRow;
        // Column 13 is the middle lane at x 32·13 - 32 = 384, where movingState's car stands.
        st.ItemCol[row][S::Bag] = 13;  // x 384
        CheckCollisions(st, pictures, effects);
        QFETCH(bool, hit);
        // A hit counts the bag, removes it from ItemCol and blits the road once; a miss leaves all
        // three alone.
        QCOMPARE(st.BagCount, hit ? 1 : 0);
        QCOMPARE(int(st.ItemCol[row][S::Bag]), hit ? 0 : 13);
        QCOMPARE(effects.blits, hit ? 1 : 0);
        if (hit) {
            // The marker lies over the item in its road picture.
            QCOMPARE(pixel(pictures.Picturex[0], 384, RowTop(row)), QRgb(0x500000));
        }
    }

    // The row ahead of row 39 wraps to row 0, the first row of picture 0, so an item there is hit
    // by a car in picture 1's last row.
    void anItemInTheLastRowHitsFromTheRowAhead()
    {
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(2);
        st.CarRow = 39;
        st.ItemCol[0][S::Rabbit] = 13;
        CheckCollisions(st, pictures, effects);
        QCOMPARE(st.RabbitCount, 1);
        // The point (390, 610) lies inside the 32 × 32 marker at column 13 of row 0, and 0x500002
        // is the rabbit's marker colour.
        QCOMPARE(pixel(pictures.Picturex[0], 390, 610), QRgb(0x500002));
    }

    // Per the rows: a bag scores its gear number as points (3 in gear 3, 0 standing still) with
    // sound 11. A bomb adds 10 damage on Kids or 12 on Hard, stops the car and plays 13. A rabbit
    // adds damage and a penalty and plays 3. Tools take off 3 damage on Kids or 1 on Hard, never
    // going below 0, and play 12.
    void itemsHaveTheirEffects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("gearValue");
        QTest::addColumn<int>("damageBefore");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("gearAfter");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("bags");
        QTest::addColumn<int>("bagPoints");
        QTest::addColumn<int>("rabbits");
        QTest::addColumn<int>("penalty");
        QTest::newRow("bag in gear 3") << 0 << 1 << 8 << 5 << 5 << 8 << 11 << 1 << 3 << 0 << 0;
        QTest::newRow("bag standing still") << 0 << 1 << 1 << 0 << 0 << 1 << 11 << 1 << 0 << 0 << 0;
        QTest::newRow("bomb on Kids") << 1 << 0 << 4 << 0 << 10 << 1 << 13 << 0 << 0 << 0 << 0;
        QTest::newRow("bomb on Hard") << 1 << 2 << 16 << 20 << 32 << 1 << 13 << 0 << 0 << 0 << 0;
        QTest::newRow("rabbit in gear 4, Medium") << 2 << 1 << 16 << 0 << 4 << 16 << 3 << 0 << 0 << 1 << 2;
        QTest::newRow("rabbit standing still") << 2 << 0 << 1 << 0 << 3 << 1 << 3 << 0 << 0 << 1 << 6;
        QTest::newRow("tools on Kids") << 3 << 0 << 2 << 10 << 7 << 2 << 12 << 0 << 0 << 0 << 0;
        QTest::newRow("tools on Hard") << 3 << 2 << 16 << 10 << 9 << 16 << 12 << 0 << 0 << 0 << 0;
        QTest::newRow("tools at 2% on Kids") << 3 << 0 << 2 << 2 << 0 << 2 << 12 << 0 << 0 << 0 << 0;
    }
    void itemsHaveTheirEffects()
    {
        QFETCH(int, kind);
        QFETCH(int, skill);
        QFETCH(int, gearValue);
        QFETCH(int, damageBefore);
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        effects.skill = skill;
        S st = movingState(int16_t(gearValue));
        // ApplySkill runs again after movingState's Medium, so the gear limits match the row's
        // skill, the same skill effects.skill reports.
        ApplySkill(st, skill);
        st.Damage = int16_t(damageBefore);
        st.ItemCol[st.CarRow][kind] = 13;
        CheckCollisions(st, pictures, effects);
        QTEST(int(st.Damage), "damage");
        QTEST(int(st.GearValue), "gearAfter");
        QFETCH(int, sound);
        // Each hit plays exactly one sound and rewrites the status line, and none of these rows
        // ends the game.
        QCOMPARE(effects.sounds, QList<int>{sound});
        QTEST(st.BagCount, "bags");
        QTEST(st.BagPoints, "bagPoints");
        QTEST(st.RabbitCount, "rabbits");
        QTEST(st.RabbitPenalty, "penalty");
        QCOMPARE(effects.status, StatusLine(st));
        QVERIFY(st.Running);
    }

    // A stopped car reaches a level item both in its own row and in the row ahead. Both bags are
    // removed but counted once, with a single sound.
    void itemsInBothRowsCountOnce()
    {
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(1);
        st.ItemCol[st.CarRow][S::Bag] = 13;
        st.ItemCol[st.CarRow + 1][S::Bag] = 13;
        CheckCollisions(st, pictures, effects);
        QCOMPARE(st.BagCount, 1);
        QCOMPARE(int(st.ItemCol[st.CarRow][S::Bag]), 0);
        QCOMPARE(int(st.ItemCol[st.CarRow + 1][S::Bag]), 0);
        QCOMPARE(effects.sounds, QList<int>{11});
    }

    // On Kids, 90 + 10 reaches 100 and ends the game: the car stops, the status shows gear 0 of 3
    // (Kids' highest value 8 is gear 3), and one score sheet is shown.
    void aBombAt90OnKidsEndsTheGame()
    {
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        effects.skill = 0;
        S st = movingState(8);
        ApplySkill(st, 0);
        st.Damage = 90;
        st.RoadScore = 12;
        st.BagPoints = 7;
        st.BagCount = 3;
        st.RabbitCount = 2;
        st.RabbitPenalty = 9;
        st.ItemCol[st.CarRow][S::Bomb] = 13;
        CheckCollisions(st, pictures, effects);
        QVERIFY(!st.Running);
        QCOMPARE(int(st.Damage), 100);
        QCOMPARE(int(st.GearValue), 1);
        QCOMPARE(effects.status, QStringLiteral("  GEAR: 0/3    DAMAGE: 100%"));
        QCOMPARE(effects.sheets.size(), 1);
        const ScoreSheet& sheet = effects.sheets.first();
        QCOMPARE(sheet.roadScore, 12);
        QCOMPARE(sheet.bags, 3);
        QCOMPARE(sheet.bagPoints, 7);
        QCOMPARE(sheet.rabbits, 2);
        // The sheet shows the rabbit penalty as negative points and totals 12 + 7 - 9 = 10;
        // RoadScore itself is left as it was.
        QCOMPARE(sheet.rabbitPoints, -9);
        QCOMPARE(sheet.total, 10);
        QCOMPARE(st.RoadScore, 12);
    }

    // A total of 3 + 0 - 10 = -7 is raised to 0. Damage 104 is cut to 100, and UpdateStatus then
    // shows a sheet even though nothing was hit.
    void theTotalIsNeverNegative()
    {
        RecordingEffects effects;
        S st = movingState();
        st.RoadScore = 3;
        st.BagPoints = 0;
        st.RabbitPenalty = 10;
        st.Damage = 104;
        UpdateStatus(st, effects);
        QCOMPARE(effects.sheets.size(), 1);
        QCOMPARE(effects.sheets.first().total, 0);
        QCOMPARE(effects.sheets.first().rabbitPoints, -10);
        QCOMPARE(int(st.Damage), 100);
    }

    void statusLineShowsGearOfMaxAndDamage()
    {
        // Gear value 4 is gear 2, and Medium's highest value, 16, is gear 4.
        S st = movingState(4);
        st.Damage = 11;
        QCOMPARE(StatusLine(st), QStringLiteral("  GEAR: 2/4    DAMAGE: 11%"));
        RecordingEffects effects;
        // A negative damage is shown as 0%, and below 100 no score sheet appears.
        st.Damage = -2;
        UpdateStatus(st, effects);
        QCOMPARE(effects.status, QStringLiteral("  GEAR: 2/4    DAMAGE: 0%"));
        QVERIFY(effects.sheets.isEmpty());
    }

    // Key 81 is Q and 65 is A, as the row names say. From stopped, Q goes straight to the skill's
    // lowest gear; otherwise it goes up one gear, never past the highest. A goes down one gear but
    // never below the lowest, and does nothing while stopped.
    void gearKeys_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("gearBefore");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("gearAfter");
        QTest::newRow("Q on Hard from stopped") << 2 << 1 << 81 << 16;
        QTest::newRow("Q on Medium from stopped") << 1 << 1 << 81 << 4;
        QTest::newRow("Q on Kids from stopped") << 0 << 1 << 81 << 2;
        QTest::newRow("Q in the highest") << 0 << 8 << 81 << 8;
        QTest::newRow("Q up one") << 1 << 4 << 81 << 8;
        QTest::newRow("A down one") << 1 << 16 << 65 << 8;
        QTest::newRow("A in the lowest") << 1 << 4 << 65 << 4;
        QTest::newRow("A on Hard") << 2 << 16 << 65 << 16;
        QTest::newRow("A stopped") << 0 << 1 << 65 << 1;
    }
    void gearKeys()
    {
        QFETCH(int, skill);
        QFETCH(int, gearBefore);
        QFETCH(int, key);
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        effects.skill = skill;
        S st = movingState(int16_t(gearBefore));
        ApplySkill(st, skill);
        DriveStep(st, pictures, int16_t(key), effects);
        QTEST(int(st.GearValue), "gearAfter");
        // Every accepted gear key rewrites the status line, even when nothing changed.
        if (key == 81 || gearBefore > 1)
            QCOMPARE(effects.status, StatusLine(st));
        // Every Q, even one that changes nothing, calls DisableSkill; A never does.
        QCOMPARE(effects.skillEnabled, key != 81);
    }

    void qIsRefusedOffTheRoad()
    {
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(1);
        // With the car on the road's left limit, x 256 for road column 10, Q is refused and
        // neither the gear nor the skill changes. Two pixels further in, Q starts Medium's lowest
        // gear, value 4.
        st.CarX = 256;  // RoadX 320: the limit is 256
        DriveStep(st, pictures, KeyCode::Q, effects);
        QCOMPARE(int(st.GearValue), 1);
        QVERIFY(effects.skillEnabled);
        st.CarX = 258;
        DriveStep(st, pictures, KeyCode::Q, effects);
        QCOMPARE(int(st.GearValue), 4);
    }

    // K (75) steers left and L (76) steers right by two pixels a step, setting SteerDir and
    // HeldKeys (1 for K, 2 for L). At a limit the car stays and both are cleared. With road column
    // 10 the limits are x 256 and 512; with road column 1 or 19, the play area's edges at 0 and
    // 768 stop the car.
    void steeringStopsAtItsLimits_data()
    {
        QTest::addColumn<int>("roadCol");
        QTest::addColumn<int>("carX");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("xAfter");
        QTest::addColumn<int>("steer");
        QTest::addColumn<int>("held");
        QTest::newRow("K in the lane") << 10 << 384 << 75 << 382 << -1 << 1;
        QTest::newRow("L in the lane") << 10 << 384 << 76 << 386 << 1 << 2;
        QTest::newRow("K at the road's limit") << 10 << 256 << 75 << 256 << 0 << 0;
        QTest::newRow("K just inside") << 10 << 258 << 75 << 256 << -1 << 1;
        QTest::newRow("L at the road's limit") << 10 << 512 << 76 << 512 << 0 << 0;
        QTest::newRow("K at the play area's edge") << 1 << 0 << 75 << 0 << 0 << 0;
        QTest::newRow("L at the play area's edge") << 19 << 768 << 76 << 768 << 0 << 0;
        QTest::newRow("L near the edge") << 19 << 766 << 76 << 768 << 1 << 2;
    }
    void steeringStopsAtItsLimits()
    {
        QFETCH(int, roadCol);
        QFETCH(int, carX);
        QFETCH(int, key);
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(1);
        // Every row gets the same road column, so the limit does not depend on the car's row.
        st.RowRoadCol.fill(int16_t(roadCol));
        st.CarX = int16_t(carX);
        // SteerDir starts at 1, so the limit rows show a blocked key clearing it rather than just
        // leaving it.
        st.SteerDir = 1;
        DriveStep(st, pictures, int16_t(key), effects);
        QTEST(int(st.CarX), "xAfter");
        QTEST(int(st.SteerDir), "steer");
        QTEST(int(st.HeldKeys), "held");
        QCOMPARE(int(st.Damage), 0);  // stopped: the edge costs nothing
    }

    // Moving in gear 3, a step onto the road's edge costs damage by skill (5 Kids, 6 Medium, 7
    // Hard), stops the car and plays sound 10.
    void leavingTheRoadWhileMovingCrashesOnce_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("carX");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("damage");
        QTest::newRow("left edge, Kids") << 0 << 258 << 75 << 5;
        QTest::newRow("left edge, Hard") << 2 << 258 << 75 << 7;
        QTest::newRow("right edge, Medium") << 1 << 510 << 76 << 6;
    }
    void leavingTheRoadWhileMovingCrashesOnce()
    {
        QFETCH(int, skill);
        QFETCH(int, carX);
        QFETCH(int, key);
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        effects.skill = skill;
        S st = movingState(8);
        ApplySkill(st, skill);
        st.CarX = int16_t(carX);
        DriveStep(st, pictures, int16_t(key), effects);
        QTEST(int(st.Damage), "damage");
        QCOMPARE(int(st.GearValue), 1);
        QCOMPARE(effects.sounds, QList<int>{10});
        // The car stands still now: the frame loop's step carries it on for free.
        DriveStep(st, pictures, 0, effects);
        // Damage and sounds are unchanged after the second step, so the crash is charged only
        // once.
        QTEST(int(st.Damage), "damage");
        QCOMPARE(effects.sounds.size(), 1);
    }

    // With key 0 the step carries the car on by SteerDir, so 384 becomes 386. At x 0 with road
    // column 1, a carry to the left stays at 0.
    void theFrameLoopsStepCarriesALaneChangeOnButNotOffThePlayArea()
    {
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(1);
        st.SteerDir = 1;
        DriveStep(st, pictures, 0, effects);
        QCOMPARE(int(st.CarX), 386);
        st.RowRoadCol.fill(1);
        st.CarX = 0;
        st.SteerDir = -1;
        DriveStep(st, pictures, 0, effects);
        QCOMPARE(int(st.CarX), 0);
    }

    // While the menu shows, every key is ignored, Q included. A game that is over ignores keys too
    // and shows no pose.
    void nothingMovesWhileTheMenuShowsOrTheGameIsOver()
    {
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(4);
        effects.menu = true;
        DriveStep(st, pictures, KeyCode::L, effects);
        DriveStep(st, pictures, KeyCode::Q, effects);
        QCOMPARE(int(st.CarX), 384);
        QCOMPARE(int(st.GearValue), 4);
        effects.menu = false;
        st.Running = false;
        DriveStep(st, pictures, KeyCode::L, effects);
        QCOMPARE(int(st.CarX), 384);
        QVERIFY(effects.poses.isEmpty());
    }

    void poses_data()
    {
        QTest::addColumn<int>("gearValue");
        QTest::addColumn<int>("carX");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("steer");
        QTest::addColumn<int>("prevSample");
        QTest::addColumn<int>("lastSample");
        // PrevSampleX and LastSampleX are the car's x taken on earlier steps; these rows show how
        // a step reads and resets them.
        QTest::addColumn<int>("pose");  // -1 none
        QTest::addColumn<int>("prevAfter");
        QTest::addColumn<int>("lastAfter");
        const int straight = int(CarPose::Straight), left = int(CarPose::Left),
                  right = int(CarPose::Right);
        // Per the rows: a steering key while moving, or a carry by SteerDir whether moving or not,
        // shows Left or Right and sets PrevSampleX to -1. A stopped car on a column (x a multiple
        // of 32) shows Straight and sets LastSampleX to 0, as does a moving car whose two samples
        // both equal CarX. A stopped car off a column, or samples that differ, show nothing and
        // keep the samples.
        QTest::newRow("right while moving") << 4 << 384 << 76 << 0 << 5 << 5 << right << -1 << 5;
        QTest::newRow("left while moving") << 4 << 384 << 75 << 0 << 5 << 5 << left << -1 << 5;
        QTest::newRow("stopped, off a column, left") << 1 << 386 << 75 << 0 << 5 << 5 << -1 << 5 << 5;
        QTest::newRow("stopped, aligned") << 1 << 384 << 0 << 0 << 5 << 5 << straight << 5 << 0;
        QTest::newRow("stopped, carried left off a column")
            << 1 << 388 << 0 << -1 << 5 << 5 << left << -1 << 5;
        QTest::newRow("moving, stood still for two samples")
            << 4 << 384 << 0 << 0 << 384 << 384 << straight << 384 << 0;
        QTest::newRow("moving, samples differ") << 4 << 384 << 0 << 0 << 382 << 384 << -1 << 382 << 384;
        QTest::newRow("moving, carried on right") << 4 << 384 << 0 << 1 << 5 << 5 << right << -1 << 5;
    }
    void poses()
    {
        QFETCH(int, gearValue);
        QFETCH(int, carX);
        QFETCH(int, key);
        QFETCH(int, steer);
        QFETCH(int, prevSample);
        QFETCH(int, lastSample);
        QFETCH(int, pose);
        CarrovanPictures pictures = testPictures();
        RecordingEffects effects;
        S st = movingState(int16_t(gearValue));
        st.CarX = int16_t(carX);
        st.SteerDir = int16_t(steer);
        st.PrevSampleX = int16_t(prevSample);
        st.LastSampleX = int16_t(lastSample);
        DriveStep(st, pictures, int16_t(key), effects);
        if (pose < 0) {
            QVERIFY(effects.poses.isEmpty());
        } else {
            QCOMPARE(effects.poses.size(), 1);
            QCOMPARE(int(effects.poses.first().first), pose);
            // The pose is shown at the car's x after the step.
            QCOMPARE(effects.poses.first().second, int(st.CarX));
        }
        QTEST(int(st.PrevSampleX), "prevAfter");
        QTEST(int(st.LastSampleX), "lastAfter");
    }

    // A fresh game with the pictures at offsets 0 and 640 breaks nothing. The five edits that
    // follow (damage over 100, two items in row 5, an item at column 3 in row 6, CarX 385 and
    // RoadCol 11) give five entries.
    void brokenInvariantsNameWhatIsWrong()
    {
        S st = movingState();
        st.ScrollOffset = {0, 640};
        QVERIFY(BrokenInvariants(st).isEmpty());
        st.Damage = 101;
        st.ItemCol[5][0] = 12;
        st.ItemCol[5][1] = 12;
        st.ItemCol[6][2] = 3;
        st.CarX = 385;
        st.RoadCol = 11;
        const QStringList broken = BrokenInvariants(st);
        QCOMPARE(broken.size(), 5);
    }
};

// QTEST_MAIN builds the application object and runs each private slot, with its _data rows; the
// moc include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(CarrovanRules)
#include "test_carrovan_rules.moc"
