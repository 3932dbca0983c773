// SPDX-License-Identifier: MIT
#include <cstdlib>

#include <QCoreApplication>

#include "games/carrovan/carrovan_state.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/number_text.h"

namespace vx {

namespace {

using S = CarrovanState;

// Stored speeds must lie in 1..500. SpeedFactorOf maps them to 5.00 down to 0.01.
constexpr int kSpeedMin = 1;
constexpr int kSpeedMax = 500;
// FrameMicroseconds divides this base by speed factor x gear. For example, factor 1.00 and gear 4
// give 12500 microseconds.
constexpr double kBaseFrameMicroseconds = 50000.0;
// The car may stick out beyond either end of the road strip by up to 30 pixels.
constexpr int kLeftLimit = 64;
// CarOnRoad uses strict bounds. With a road x of 128, the car is on the road for x strictly
// between 64 and 320.
constexpr int kRightLimit = 192;

bool Valid(int r)
{
    return r >= 0 && r < S::kRows;
}

// The top of the row k-th from the bottom (k = 1..20) of a stretch.
int StretchRowTop(int k)
{
    // k = 1 gives the top of the lowest row, kRoadHeight - kCell, and each higher k is one cell
    // further up.
    return S::kRoadHeight - S::kCell * k;
}

void DrawStraight(CarrovanPictures& pictures, Surface& picture, int roadCol, int y)
{
    OpaqueCopy(picture, S::kCell * (roadCol - 1), y, S::kStraightWidth, S::kCell, pictures.sravno,
               0, 0);
}

// Chooses the direction of the five-row segment that begins now.
void ChooseSegment(CarrovanState& state, Random& random)
{
    // RoadCol is kept as the left column of the segment being drawn. A right bend moves it 3
    // columns on after the segment, and a left bend moves it 3 back before. For example, RoadCol
    // 16 after a right bend becomes 19; a new right bend would reach 25 > 24, so it turns left and
    // RoadCol goes back to 16.
    if (state.RoadDir == 1)
        state.RoadCol = static_cast<int16_t>(state.RoadCol + 3);
    // The direction is -1, 0 or 1 with equal chance, before the edge checks that follow.
    state.RoadDir = static_cast<int16_t>(random.Below(3) - 1);
    if (state.RoadCol + 6 * state.RoadDir > 24 || state.RoadCol + 3 * state.RoadDir < 1)
        state.RoadDir = static_cast<int16_t>(-state.RoadDir);
    if (state.RoadDir == -1)
        state.RoadCol = static_cast<int16_t>(state.RoadCol - 3);
}

// One road row of stretch j: the bend's picture on its last phase, the straight
// strip otherwise, and the road column recorded for the row (or the row above).
void DrawRoadRow(CarrovanState& state, CarrovanPictures& pictures, int j, int k)
{
    const int base = S::kStretchRows * j;
    const int y = StretchRowTop(k);
    // The bend branches record their column for the row above k, whose index is base + k. The
    // modulo wraps stretch 1's top row onto row 0, which is the case BrokenInvariants allows for.
    const int g = (base + k) % S::kRows;
    Surface& picture = pictures.Picturex[j];
    if (state.RoadDir == 1) {
        // Each segment copies its bend picture only once, on phase 4.
        if (state.BendPhase == 4)
            OpaqueCopy(picture, S::kCell * (state.RoadCol - 1), y, S::kBendWidth, S::kBendHeight,
                       pictures.sdesno, 0, 0);
        // A right bend records RoadCol + phase, so phases 1 to 4 step the recorded column from
        // RoadCol + 1 to RoadCol + 4.
        state.RowRoadCol[g] = static_cast<int16_t>(state.RoadCol + state.BendPhase);
    }
    if (state.RoadDir == -1) {
        // The mirrored bend covers x 32(RoadCol - 1) to 32 RoadCol + 287, its source's
        // first column at the right edge.
        if (state.BendPhase == 4)
            OpaqueCopy(picture, S::kCell * (state.RoadCol - 1), y, S::kBendWidth, S::kBendHeight,
                       pictures.sdesnoMirrored, 0, 0);
        // A left bend records RoadCol - phase + 3: phase 1 gives RoadCol + 2 and phase 4 gives
        // RoadCol - 1.
        state.RowRoadCol[g] = static_cast<int16_t>(state.RoadCol - state.BendPhase + 3);
    }
    if (state.RoadDir == 0 || state.BendPhase == 0) {
        int16_t h = state.RoadCol;
        // RoadCol was already moved 3 left for a left segment, so its straight first row is drawn
        // at the column before that move.
        if (state.BendPhase == 0 && state.RoadDir == -1)
            h = static_cast<int16_t>(h + 3);
        DrawStraight(pictures, picture, h, y);
        state.RowRoadCol[base + k - 1] = h;
    }
    // The phase cycles 0..4, one step per row, so each five-row segment begins at phase 0.
    state.BendPhase = static_cast<int16_t>((state.BendPhase + 1) % 5);
}

void PlaceItem(CarrovanState& state, CarrovanPictures& pictures, int j, int k, Random& random)
{
    // Seven rows in ten get no item.
    if (random.Below(10) <= 6)
        return;
    // Tools come with a one-in-thirty chance; otherwise the kind is 0, 1 or 2 with equal chance.
    const int kind = random.Below(30) == 29 ? S::Tools : random.Below(3);
    const int r = S::kStretchRows * j + k - 1;
    // The item goes one to five columns past the row's recorded road column, the lanes that
    // BrokenInvariants checks.
    const int16_t col = static_cast<int16_t>(state.RowRoadCol[r] + 1 + random.Below(5));
    state.ItemCol[r][kind] = col;
    KeyedCopy(pictures.Picturex[j], S::kCell * col - S::kCell, StretchRowTop(k), S::kCell, S::kCell,
              pictures.ometalo[kind], 0, 0, S::kCell, S::kCell, TransparentKey);
}

// The marker over a hit item; the item cannot be hit again.
void MarkHit(CarrovanState& state, CarrovanPictures& pictures, int r, int kind)
{
    const int16_t col = state.ItemCol[r][kind];
    KeyedCopy(pictures.Picturex[r / S::kStretchRows], S::kCell * col - S::kCell, RowTop(r),
              S::kCell, S::kCell, pictures.nemaga[kind], 0, 0, S::kCell, S::kCell, TransparentKey);
    // Zero marks an empty slot, which WithinReach never matches.
    state.ItemCol[r][kind] = 0;
}

// Whether a slot's item lies within reach pixels of the car; an empty slot never does.
bool WithinReach(const CarrovanState& state, int16_t col, double reach)
{
    // An item's left x is kCell x (col - 1), which is compared with the car's x.
    return col != 0 && std::abs(state.CarX - (S::kCell * col - S::kCell)) < reach;
}

void Crash(CarrovanState& state, int skill, CarrovanEffects& effects)
{
    effects.PlayBankSound(10);
    // A crash costs skill + 5 damage and drops the gear to 1. For example, skill 2 costs 7.
    state.Damage = static_cast<int16_t>(state.Damage + skill + 5);
    state.GearValue = 1;
    UpdateStatus(state, effects);
}

void ChoosePose(CarrovanState& state, int16_t key, int16_t m, CarrovanEffects& effects)
{
    const bool aligned = state.CarX % S::kCell == 0;
    // The straight pose needs the car aligned, no key held and no lane change under way. On top of
    // that, either the car is in gear 1, or a frame call (key 0) finds both samples equal to the
    // current x.
    if (aligned && state.HeldKeys == 0 && state.SteerDir == 0
        && (state.GearValue == 1
            || (key == 0 && state.PrevSampleX == state.LastSampleX
                && state.CarX == state.LastSampleX))) {
        state.LastSampleX = 0;
        effects.ShowPose(CarPose::Straight, state.CarX);
        return;
    }
    const bool turning = state.GearValue > 1 || !aligned;
    if (m == 1 && turning) {
        effects.ShowPose(CarPose::Right, state.CarX);
        // A PrevSampleX of -1 makes Frame skip its DriveStep(0) until SamplePass next overwrites
        // the samples.
        state.PrevSampleX = -1;
    } else if (m == -1 && turning) {
        effects.ShowPose(CarPose::Left, state.CarX);
        state.PrevSampleX = -1;
    }
}

}  // namespace

void ApplySkill(CarrovanState& state, int skillIndex)
{
    static constexpr int16_t kMin[] = {2, 4, 16};
    static constexpr int16_t kMax[] = {8, 16, 16};
    // An index outside 0..2 leaves both limits unchanged. Index 2 fixes both at 16.
    if (skillIndex < 0 || skillIndex > 2)
        return;
    state.MinGear = kMin[skillIndex];
    state.MaxGear = kMax[skillIndex];
}

void FillGearNumbers(CarrovanState& state)
{
    state.GearNumber.fill(0);
    // Gear values 2, 4, 8, 16 and 32 map to numbers 1..5. Every other index, gear 1 included, maps
    // to 0.
    for (int i = 1; i <= 5; ++i)
        state.GearNumber[1 << i] = static_cast<int16_t>(i);
}

int16_t GearNumberOf(const CarrovanState& state, int16_t gearValue)
{
    // A gear value outside the table counts as number 0.
    if (gearValue < 0 || gearValue >= static_cast<int>(state.GearNumber.size()))
        return 0;
    return state.GearNumber[gearValue];
}

double SpeedFactorOf(int value)
{
    return (501 - value) / 100.0;
}

int ShownSpeedOf(int value)
{
    // The shown speed runs opposite to the stored one: stored 1 shows 500.
    return 501 - value;
}

bool StoredSpeed(const QString& text, int16_t& value)
{
    // Text that is not a number, or lies outside 1..500, leaves value untouched and returns false.
    const std::optional<int16_t> number = Int16OfText(text);
    if (!number || *number < kSpeedMin || *number > kSpeedMax)
        return false;
    value = *number;
    return true;
}

double FrameMicroseconds(const CarrovanState& state)
{
    return kBaseFrameMicroseconds / (state.SpeedFactor * state.GearValue);
}

void ResetRoadState(CarrovanState& state)
{
    state.CarX = S::kCarStartX;
    state.BendPhase = 0;
    state.RoadCol = S::kStartRoadCol;
    state.RoadDir = 0;
    // Every row records the start column, so RoadX is defined before any generated stretch exists.
    state.RowRoadCol.fill(S::kStartRoadCol);
    for (auto& row : state.ItemCol)
        row.fill(0);
    state.CarRow = 2;
    state.RowPixel = 0;
    state.RoadScore = 0;
    state.Damage = 0;
    state.RabbitCount = 0;
    state.BagCount = 0;
    state.RabbitPenalty = 0;
    state.BagPoints = 0;
    state.GearValue = 1;
    state.SteerDir = 0;
}

int RowTop(int r)
{
    // Row r's place within its stretch counts up from the bottom. This matches StretchRowTop(r %
    // kStretchRows + 1).
    return S::kRoadHeight - S::kCell * ((r % S::kStretchRows) + 1);
}

int RoadX(const CarrovanState& state)
{
    // An out-of-range CarRow falls back to row 0, so the lookup stays inside the array.
    const int row = Valid(state.CarRow) ? state.CarRow : 0;
    return S::kCell * state.RowRoadCol[row];
}

bool CarOnRoad(const CarrovanState& state)
{
    const int roadX = RoadX(state);
    return roadX - kLeftLimit < state.CarX && state.CarX < roadX + kRightLimit;
}

void PlaceScenery(CarrovanState& state, const CarrovanPictures& pictures, Surface& picture, int y,
                  Random& random)
{
    // Half the rows get no scenery, and SceneryTaken is cleared only for rows that get some.
    if (random.Below(4) <= 1)
        return;
    state.SceneryTaken.fill(0);
    const int count = 1 + random.Below(2);
    for (int i = 0; i < count; ++i) {
        const int kind = random.Below(CarrovanPictures::kSceneryKinds);
        int c = random.Below(S::kColumns);
        // A taken column moves the item to the next free one, wrapping past the last column. With
        // at most two items, this always finds a free column.
        while (state.SceneryTaken[c] != 0)
            c = (c + 1) % S::kColumns;
        state.SceneryTaken[c] = 1;
        KeyedCopy(picture, S::kCell * c, y, S::kCell, S::kCell, pictures.Picture3[kind], 0, 0,
                  S::kCell, S::kCell, TransparentKey);
    }
}

void DrawFirstStretch(CarrovanState& state, CarrovanPictures& pictures, Random& random)
{
    Surface& picture = pictures.Picturex[0];
    picture.clear();
    // The first stretch is all straight road at the start column, without items, matching the
    // columns ResetRoadState recorded.
    for (int k = 1; k <= S::kStretchRows; ++k) {
        const int y = StretchRowTop(k);
        PlaceScenery(state, pictures, picture, y, random);
        DrawStraight(pictures, picture, state.RoadCol, y);
    }
}

void GenerateStretch(CarrovanState& state, CarrovanPictures& pictures, int j, int skillIndex,
                     Random& random)
{
    if (j < 0 || j > 1)
        return;
    ++state.RoadScore;
    // At skill 1 the lowest gear doubles each 50 stretches while below 16. From 4, it becomes 8 at
    // 50 and 16 at 100.
    if (skillIndex == 1 && state.RoadScore < 250 && state.RoadScore % 50 == 0 && state.MinGear < 16)
        state.MinGear = static_cast<int16_t>(state.MinGear * 2);
    // The new stretch begins a full road height above the play area and scrolls down into view.
    state.ScrollOffset[j] = -S::kRoadHeight;

    Surface& picture = pictures.Picturex[j];
    picture.clear();
    const int base = S::kStretchRows * j;
    for (int r = base; r < base + S::kStretchRows; ++r)
        state.ItemCol[r].fill(0);

    for (int k = 1; k <= S::kStretchRows; ++k) {
        PlaceScenery(state, pictures, picture, StretchRowTop(k), random);
        // A new segment starts at rows 1, 6, 11 and 16, giving four five-row segments per stretch.
        if (k % 5 == 1)
            ChooseSegment(state, random);
        DrawRoadRow(state, pictures, j, k);
    }
    // Items are placed in a second pass, after every row of the stretch has its recorded road
    // column, and they are drawn over the road.
    for (int k = 1; k <= S::kStretchRows; ++k)
        PlaceItem(state, pictures, j, k, random);
}

void CopyRoad(const CarrovanState& state, const CarrovanPictures& pictures, Surface& playArea)
{
    CopyRoad(state.ScrollOffset, pictures, playArea);
}

void CopyRoad(const std::array<int16_t, 2>& scrollOffset, const CarrovanPictures& pictures,
              Surface& playArea)
{
    for (int j = 0; j <= 1; ++j) {
        const int o = scrollOffset[j];
        int destY = 0;
        int sourceY = 0;
        int height = 0;
        // A stretch partly above the top is copied from row -o of its picture. For example, o =
        // -600 with a road height of 640 copies 40 rows. A stretch at or below the top is copied
        // to y = o for what still fits.
        if (o < 0) {
            sourceY = -o;
            height = std::min(S::kRoadHeight + o, S::kHeight);
        } else {
            destY = o;
            height = std::max(S::kHeight - o, 0);
        }
        if (height > 0)
            OpaqueCopy(playArea, 0, destY, S::kWidth, height, pictures.Picturex[j], 0, sourceY);
    }
}

void DriveStep(CarrovanState& state, CarrovanPictures& pictures, int16_t key,
               CarrovanEffects& effects)
{
    // Steering is ignored while stopped or while the menu is shown.
    if (!state.Running || effects.MenuShown())
        return;
    if (key == KeyCode::Q && CarOnRoad(state)) {
        effects.DisableSkill();
        // Q works only on the road. The doubled gear is clamped to the largest gear and then
        // raised to the lowest, so with a lowest gear of 4, gear 1 becomes 4.
        state.GearValue = static_cast<int16_t>(state.GearValue * 2);
        if (state.GearValue > state.MaxGear)
            state.GearValue = state.MaxGear;
        if (state.GearValue < state.MinGear)
            state.GearValue = state.MinGear;
        UpdateStatus(state, effects);
    }
    if (key == KeyCode::A && state.GearValue > 1) {
        // A halves the gear but never below the lowest gear. With both limits at 16, the gear
        // stays at 16.
        state.GearValue = static_cast<int16_t>(state.GearValue / 2);
        if (state.GearValue < state.MinGear)
            state.GearValue = state.MinGear;
        UpdateStatus(state, effects);
    }

    int16_t d = 0;
    // A steering key sets its held bit and direction only while the car is inside both the play
    // area and the road limit on that side.
    if (key == KeyCode::K && state.CarX > 0 && state.CarX > RoadX(state) - kLeftLimit) {
        state.HeldKeys = static_cast<int16_t>(state.HeldKeys | 1);
        d = -1;
    }
    if (key == KeyCode::L && state.CarX < S::kCarMaxX && state.CarX < RoadX(state) + kRightLimit) {
        state.HeldKeys = static_cast<int16_t>(state.HeldKeys | 2);
        d = 1;
    }
    // A frame call (key 0) carries on the current lane change, and every step moves 2 pixels.
    int16_t m = key == 0 ? state.SteerDir : d;
    // A lane change carried on by the frame loop may pass a road limit by a few
    // pixels, but never leaves the play area.
    if (key == 0 && (state.CarX + 2 * m < 0 || state.CarX + 2 * m > S::kCarMaxX))
        m = 0;
    state.CarX = static_cast<int16_t>(state.CarX + 2 * m);
    // Only steering keys change SteerDir, so Q and A leave a lane change running.
    if (key == KeyCode::K || key == KeyCode::L)
        state.SteerDir = m;

    const int s = effects.SkillIndex();
    const int roadX = RoadX(state);
    // Past either limit, a moving car crashes. Crash drops the gear to 1, so the crash does not
    // repeat until the gear rises again.
    if (state.CarX <= roadX - kLeftLimit && state.GearValue > 1)
        Crash(state, s, effects);
    if (state.CarX >= roadX + kRightLimit && state.GearValue > 1)
        Crash(state, s, effects);
    ChoosePose(state, key, m, effects);
    CheckCollisions(state, pictures, effects);
}

void CheckCollisions(CarrovanState& state, CarrovanPictures& pictures, CarrovanEffects& effects)
{
    for (int kind = 0; kind < S::kKinds; ++kind) {
        const int row = Valid(state.CarRow) ? state.CarRow : 0;
        const int ahead = (row + 1) % S::kRows;
        bool hit = false;
        // The reach in the car's row is kCell / gear pixels, and in the row ahead it is gear
        // pixels. At gear 2 and with a 32-pixel cell, that is 16 and 2.
        if (WithinReach(state, state.ItemCol[row][kind], double(S::kCell) / state.GearValue)) {
            MarkHit(state, pictures, row, kind);
            hit = true;
        }
        if (WithinReach(state, state.ItemCol[ahead][kind], state.GearValue)) {
            MarkHit(state, pictures, ahead, kind);
            hit = true;
        }
        if (!hit)
            continue;
        const int s = effects.SkillIndex();
        // Points depend on the gear number: a bag adds it, and a rabbit adds 6 minus it to the
        // penalty, so 6 in gear 1 and 2 in gear 16.
        const int g = GearNumberOf(state, state.GearValue);
        switch (kind) {
        case S::Bag:
            effects.PlayBankSound(11);
            ++state.BagCount;
            state.BagPoints += g;
            break;
        case S::Bomb:
            effects.PlayBankSound(13);
            state.Damage = static_cast<int16_t>(state.Damage + 10 + s);
            state.GearValue = 1;
            break;
        case S::Rabbit:
            effects.PlayBankSound(3);
            state.Damage = static_cast<int16_t>(state.Damage + 3 + s);
            ++state.RabbitCount;
            state.RabbitPenalty += 6 - g;
            break;
        default:
            // Tools change damage by skill - 3, which is a repair at the lower skills.
            // UpdateStatus lifts a negative result back to 0.
            state.Damage = static_cast<int16_t>(state.Damage + s - 3);
            effects.PlayBankSound(12);
            break;
        }
        UpdateStatus(state, effects);
        effects.BlitRoad();
    }
}

void UpdateStatus(CarrovanState& state, CarrovanEffects& effects)
{
    if (state.Damage < 0)
        state.Damage = 0;
    // Reaching 100 damage stops the run, caps the damage at 100 and shows the sheet, whose total
    // never drops below 0.
    if (state.Damage >= 100) {
        state.Running = false;
        state.Damage = 100;
        state.GearValue = 1;
        ScoreSheet sheet;
        sheet.roadScore = state.RoadScore;
        sheet.bags = state.BagCount;
        sheet.rabbits = state.RabbitCount;
        sheet.rabbitPoints = -state.RabbitPenalty;
        sheet.bagPoints = state.BagPoints;
        sheet.total = std::max(0, state.RoadScore + state.BagPoints - state.RabbitPenalty);
        effects.ShowScorePanel(sheet);
    }
    effects.ShowStatusLine(StatusLine(state));
}

QString StatusLine(const CarrovanState& state)
{
    // The context "vx::Form3" lets this text share translations with the window's own tr calls.
    return QCoreApplication::translate("vx::Form3", "  GEAR: %1/%2    DAMAGE: %3%")
        .arg(GearNumberOf(state, state.GearValue))
        .arg(GearNumberOf(state, state.MaxGear))
        .arg(state.Damage);
}

QStringList BrokenInvariants(const CarrovanState& state)
{
    QStringList broken;
    if (state.Damage < 0 || state.Damage > 100)
        broken << QStringLiteral("damage %1 outside 0..100").arg(state.Damage);
    const int gear = state.GearValue;
    if (gear != 1 && gear != 2 && gear != 4 && gear != 8 && gear != 16)
        broken << QStringLiteral("gear value %1 is no gear").arg(gear);
    else if (gear > state.MaxGear)
        broken << QStringLiteral("gear value %1 above the largest %2").arg(gear).arg(state.MaxGear);
    // ChooseSegment moves RoadCol in steps of 3, so the allowed values are 1, 4, ..., 19.
    if (state.RoadCol < 1 || state.RoadCol > 19 || (state.RoadCol - 1) % 3 != 0)
        broken << QStringLiteral("road column %1 not one of 1, 4, ..., 19").arg(state.RoadCol);
    // Each regenerated stretch restarts one road height above the play area while the other moves
    // by the same amount every frame, so the two offsets stay one road height apart.
    if (std::abs(state.ScrollOffset[0] - state.ScrollOffset[1]) != S::kRoadHeight)
        broken << QStringLiteral("road offsets %1 and %2 not 640 apart")
                      .arg(state.ScrollOffset[0])
                      .arg(state.ScrollOffset[1]);
    // Every car move is 2 pixels, so x stays even.
    if (state.CarX < 0 || state.CarX > S::kCarMaxX || state.CarX % 2 != 0)
        broken << QStringLiteral("car x %1 not even within 0..768").arg(state.CarX);
    if (!Valid(state.CarRow) || state.RowPixel < 0 || state.RowPixel > 31)
        broken << QStringLiteral("car row %1, pixel %2").arg(state.CarRow).arg(state.RowPixel);
    for (int r = 0; r < S::kRows; ++r) {
        int items = 0;
        for (int kind = 0; kind < S::kKinds; ++kind) {
            const int col = state.ItemCol[r][kind];
            if (col == 0)
                continue;
            ++items;
            // A stretch's first row may have its recorded column rewritten by the
            // last bend of the other stretch; its items were placed before that.
            const bool recorded = r % S::kStretchRows != 0;
            const int first = state.RowRoadCol[r] + 1;
            if (col < 1 || col > S::kColumns || (recorded && (col < first || col > first + 4)))
                broken << QStringLiteral("item %1 of row %2 at column %3 off the lanes from %4")
                              .arg(kind)
                              .arg(r)
                              .arg(col)
                              .arg(first);
        }
        // PlaceItem puts at most one item in each row.
        if (items > 1)
            broken << QStringLiteral("row %1 holds %2 items").arg(r).arg(items);
    }
    return broken;
}

}  // namespace vx
