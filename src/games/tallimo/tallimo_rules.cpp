// SPDX-License-Identifier: MIT
#include <cmath>
#include <limits>

#include "games/invariants.h"
#include "games/tallimo/tallimo_state.h"
#include "platform/keys.h"
#include "platform/random.h"

namespace vx {

namespace {
using S = TallimoState;

// Gives an x that is a whole multiple of kCell, so objects line up with the 32-pixel steps of
// MoveShip and ShipCollisions can match columns with ==.
int16_t RandomColumnX(Random& random)
{
    return static_cast<int16_t>(S::kCell * random.Below(S::kColumns));
}

// A slowness of 1 moves an object every frame and 4 every fourth; BrokenInvariants expects a value
// from 1 to 4.
float RandomSlowness(Random& random)
{
    return static_cast<float>(random.Below(4) + 1);
}

// A slowness divisor is held as a real with a whole value; the tick test uses it whole.
bool MovesThisTick(int16_t tickCount, float slow)
{
    // lround absorbs a float that sits a hair off its whole value, and a zero divisor would make
    // the modulo undefined, so such an object never moves. With slowness 3 and ticks 0 to 11, the
    // object moves on ticks 0, 3, 6 and 9.
    const int divisor = static_cast<int>(std::lround(slow));
    return divisor != 0 && tickCount % divisor == 0;
}
}  // namespace

// Maps the skill list's index 0, 1 or 2 to 20, 24 or 30 objects per group. Any other index, such
// as the -1 of an emptied list, returns false and leaves itemCount as it was.
bool ItemCountForSkill(int skillIndex, int16_t& itemCount)
{
    static constexpr int16_t kCounts[] = {20, 24, 30};
    if (skillIndex < 0 || skillIndex > 2)
        return false;
    itemCount = kCounts[skillIndex];
    return true;
}

void NewSequence(TallimoState& state, Random& random)
{
    // n gives n + 5 letters and a target of 10 per letter. With n = 2 the sequence has 7 letters
    // and SeqTarget is 70, which CollectPrize reaches exactly when the last letter is taken.
    const int n = random.Below(6);
    state.SeqLeft.clear();
    for (int i = 0; i < n + 5; ++i)
        state.SeqLeft += state.Letters[static_cast<size_t>(random.Below(5))];
    state.SeqTarget = static_cast<int16_t>(n * 10 + 50);
    // SeqFull keeps the whole sequence so that a wrong letter can restore SeqLeft from it.
    state.SeqFull = state.SeqLeft;
}

void CollectPrize(TallimoState& state, int i, TallimoEffects& effects, Random& random)
{
    // Kinds 1 to 5 are letters, indexing Letters from 0; kind 0 is a digit prize worth PrizeDigit
    // points.
    const uint8_t kind = state.PrizeKind[i];
    if (kind >= 1 && kind <= 5) {
        const QString& letter = state.Letters[kind - 1];
        if (!state.SeqLeft.isEmpty() && letter == state.SeqLeft.left(1)) {
            state.SeqLeft.remove(0, 1);
            effects.PlayBankSound(11);
            state.SeqProgress = static_cast<int16_t>(state.SeqProgress + 10);
        } else {
            // A wrong letter, or any letter once SeqLeft is empty, costs 10 points with a floor of
            // 0. It also sends the player back to the start of the same sequence.
            state.Score -= 10;
            if (state.Score <= 0)
                state.Score = 0;
            state.SeqLeft = state.SeqFull;
            state.SeqProgress = 0;
            effects.PlayBankSound(3);
        }
    }
    if (kind == 0) {
        state.Score += state.PrizeDigit[i];
        effects.PlayBankSound(11);
    }
    // Parking the prize at kCollectedY takes it out of the collision window, so it is not
    // collected again on the next frame. The position is past kRespawnBelow, so its next move
    // places it anew at the top. A crashed game leaves the prize where it is.
    if (!state.Crashed)
        state.PrizeY[i] = S::kCollectedY;
    // Equality comes only from taking every letter in order, since a miss resets progress to 0.
    // The bonus is the target itself, and then a fresh sequence is drawn.
    if (state.SeqProgress == state.SeqTarget) {
        effects.PlayBankSound(12);
        state.Score += state.SeqProgress;
        state.SeqProgress = 0;
        NewSequence(state, random);
    }
    effects.UpdateLabels();
}

void PlaceObjects(TallimoState& state, Random& random)
{
    // Heights are whole cells above the field's top, so objects enter at staggered times;
    // BrokenInvariants accepts -32 * 19 as the highest.
    auto randomHeight = [&random] { return static_cast<float>(-32 * random.Below(20)); };
    // Slot 0 is never used, and i < kSlots stops the loop at slot 30 whatever ItemCount holds.
    for (int i = 1; i <= state.ItemCount && i < S::kSlots; ++i) {
        state.PrizeDigit[i] = 0;
        state.PrizeY[i] = -32.0 * random.Below(20);
        state.PrizeKind[i] = static_cast<uint8_t>(random.Below(6));
        // Only digit prizes (kind 0) carry a value; PrizeDigit was zeroed above for the others.
        if (state.PrizeKind[i] == 0)
            state.PrizeDigit[i] = static_cast<int16_t>(random.Below(5) + 1);
        state.PrizeX[i] = RandomColumnX(random);
        state.PrizeSlow[i] = RandomSlowness(random);
        state.Hazard1Y[i] = randomHeight();
        state.Hazard1X[i] = RandomColumnX(random);
        state.Hazard1Slow[i] = RandomSlowness(random);
        state.Hazard2Y[i] = randomHeight();
        state.Hazard2X[i] = RandomColumnX(random);
        state.Hazard2Slow[i] = RandomSlowness(random);
    }
}

// Y is double for prize heights and float for hazard heights, hence the two instantiations below.
template <typename Y>
void MoveObject(const TallimoState& state, Y& y, float& slow, int16_t& x, uint8_t* kind,
                int16_t* digit, Random& random)
{
    if (!MovesThisTick(state.TickCount, slow))
        return;
    y += 1;
    // y is raised first, so an object respawns at y = 0 on the step that takes it to 609. A
    // collected prize parked at 640 respawns on its next move.
    if (!(y > S::kRespawnBelow))
        return;
    y = 0;
    // Only prizes pass kind and digit. A respawned prize draws a new kind, and it draws a new
    // digit only when it comes out as kind 0.
    if (kind) {
        *kind = static_cast<uint8_t>(random.Below(6));
        if (*kind == 0 && digit)
            *digit = static_cast<int16_t>(random.Below(5) + 1);
    }
    slow = RandomSlowness(random);
    x = RandomColumnX(random);
}

template void MoveObject<float>(const TallimoState&, float&, float&, int16_t&, uint8_t*, int16_t*,
                                Random&);
template void MoveObject<double>(const TallimoState&, double&, float&, int16_t&, uint8_t*, int16_t*,
                                 Random&);

void ShipCollisions(TallimoState& state, TallimoEffects& effects, Random& random)
{
    for (int i = 1; i <= state.ItemCount && i < S::kSlots; ++i) {
        // An object touches the ship when its height minus its slowness lies within the window of
        // the ship's top and it shares the ship's column. For example, y = 560 with slowness 2
        // gives |560 - 2 - 544| = 14 < 32. Prizes are checked before hazards on each slot.
        if (std::fabs(state.PrizeY[i] - state.PrizeSlow[i] - S::kShipTop) < S::kPrizeWindow &&
            state.PrizeX[i] == state.ShipX)
            CollectPrize(state, i, effects, random);
        if (std::fabs(state.Hazard2Y[i] - state.Hazard2Slow[i] - S::kShipTop) < S::kHazardWindow &&
            state.Hazard2X[i] == state.ShipX)
            state.Crashed = true;
        if (std::fabs(state.Hazard1Y[i] - state.Hazard1Slow[i] - S::kShipTop) < S::kHazardWindow &&
            state.Hazard1X[i] == state.ShipX)
            state.Crashed = true;
    }
}

void MoveShip(TallimoState& state, int16_t k)
{
    // Each press moves the ship one column, between 0 and 768, the last of 25 columns; a crashed
    // ship stays put.
    if (k == KeyCode::Left && !state.Crashed && state.ShipX > 0)
        state.ShipX = static_cast<int16_t>(state.ShipX - S::kCell);
    if (k == KeyCode::Right && !state.Crashed && state.ShipX < S::kShipMaxX)
        state.ShipX = static_cast<int16_t>(state.ShipX + S::kCell);
}

void AdvanceScroll(TallimoState& state)
{
    // The backdrop scrolls only on every third tick. Past 0 it wraps: from ScrollY 0 the next step
    // gives 1, which becomes -167.
    if (state.TickCount % 3 != 0)
        return;
    state.ScrollY += 1;
    if (state.ScrollY > 0)
        state.ScrollY = -S::kTileHeight;
}

QStringList BrokenInvariants(const TallimoState& state, bool objectsPlaced)
{
    QStringList broken;
    // A column lies on the 32-pixel grid and leaves a whole cell inside the 800-pixel field, so
    // 768 passes and 784 fails.
    auto onColumn = [](int x) { return x >= 0 && x + S::kCell <= S::kFieldWidth && x % S::kCell == 0; };
    Expect(broken, onColumn(state.ShipX), QStringLiteral("ship off its columns: %1"), state.ShipX);
    Expect(broken, state.TickCount >= 0 && state.TickCount < S::kTickCycle,
           QStringLiteral("tick count %1"), state.TickCount);
    Expect(broken, state.ScrollY >= -S::kTileHeight && state.ScrollY <= 0,
           QStringLiteral("scroll %1"), state.ScrollY);
    Expect(broken, state.Score >= 0, QStringLiteral("score %1"), state.Score);
    Expect(broken, state.SeqProgress >= 0 && state.SeqProgress <= state.SeqTarget,
           QStringLiteral("sequence progress %1 of %2"), state.SeqProgress, state.SeqTarget);
    // Letters only ever leave the front of SeqLeft, so it must stay a tail of SeqFull.
    Expect(broken, state.SeqFull.endsWith(state.SeqLeft),
           QStringLiteral("letters left %1 not the end of %2"), state.SeqLeft, state.SeqFull);
    Expect(broken, state.ItemCount == 20 || state.ItemCount == 24 || state.ItemCount == 30,
           QStringLiteral("item count %1"), state.ItemCount);
    auto object = [&](const char* group, int i, double y, int x, float slow) {
        // y spans from the highest placing height down to kCollectedY, where a collected prize
        // waits.
        const bool holds = y >= -32.0 * 19 && y <= S::kCollectedY && onColumn(x) && slow >= 1 &&
                           slow <= 4;
        Expect(broken, holds, QStringLiteral("%1 %2 at (%3, %4) slowness %5"), group, i, x, y, slow);
    };
    for (int i = 1; objectsPlaced && i <= state.ItemCount && i < S::kSlots; ++i) {
        object("prize", i, state.PrizeY[i], state.PrizeX[i], state.PrizeSlow[i]);
        object("hazard 1", i, state.Hazard1Y[i], state.Hazard1X[i], state.Hazard1Slow[i]);
        object("hazard 2", i, state.Hazard2Y[i], state.Hazard2X[i], state.Hazard2Slow[i]);
        Expect(broken, state.PrizeKind[i] <= 5, QStringLiteral("prize %1 kind %2"), i, state.PrizeKind[i]);
        // A digit prize must carry 1 to 5 points; letter kinds may keep any digit.
        Expect(broken, state.PrizeKind[i] != 0 || (state.PrizeDigit[i] >= 1 && state.PrizeDigit[i] <= 5),
               QStringLiteral("prize %1 digit %2"), i, state.PrizeDigit[i]);
    }
    return broken;
}

double LeadingNumber(const QString& text)
{
    int pos = 0;
    while (pos < text.size() && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t')))
        ++pos;
    int end = pos;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    bool digits = false;
    // unicode() < 128 keeps non-ASCII digits, which isDigit accepts, out of the span.
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) {
        ++end;
        digits = true;
    }
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        ++end;
        while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) {
            ++end;
            digits = true;
        }
    }
    // A sign or point with no digit counts as no number. "  -12.5pts" gives -12.5, while "-" and
    // "abc" give 0.
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = text.mid(pos, end - pos).toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Only digits too many for a double fail here (a record typed in by hand): such
    // a record is past any score, not one that every score beats.
    return text[pos] == QLatin1Char('-') ? -std::numeric_limits<double>::max()
                                         : std::numeric_limits<double>::max();
}

}  // namespace vx
