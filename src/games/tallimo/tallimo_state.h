// SPDX-License-Identifier: MIT
#pragma once
// Tallimo's state and its rules, apart from the window that shows them.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace vx {

class Random;

/// What the rules ask of the window while they run: sounds and the labels.
class TallimoEffects {
public:
    virtual ~TallimoEffects() = default;
    virtual void PlayBankSound(uint8_t index) = 0;
    virtual void UpdateLabels() = 0;
};

struct TallimoState {
    static constexpr int kSlots = 31;  // slots 1..ItemCount of each group; slot 0 is unused
    static constexpr int kFieldWidth = 800;
    static constexpr int kFieldHeight = 600;
    static constexpr int kCell = 32;
    static constexpr int kColumns = 25;
    static constexpr int16_t kShipStartX = 384;
    static constexpr int16_t kShipMaxX = 768;
    static constexpr int kShipTop = 544;
    static constexpr int kRespawnBelow = 608;
    static constexpr int kCollectedY = 640;
    static constexpr int kPrizeWindow = 32;
    static constexpr int kHazardWindow = 30;
    static constexpr int kTickCycle = 12;
    static constexpr int kFrameMicroseconds = 7000;
    static constexpr int kStartDelayMs = 50;
    static constexpr int kTileWidth = 271;
    static constexpr int kTileHeight = 167;

    template <typename T>
    using Slots = std::array<T, kSlots>;

    int32_t Score = 0;
    std::array<QString, 3> HiScores{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int16_t SeqProgress = 0;
    int16_t SeqTarget = 0;
    bool Crashed = false;
    int16_t ShipX = 0;
    bool Running = false;
    QString SeqFull;
    int16_t TickCount = 0;
    Slots<int16_t> Hazard2X{};
    Slots<int16_t> Hazard1X{};
    Slots<float> Hazard2Y{};
    Slots<float> Hazard1Y{};
    Slots<float> Hazard2Slow{};
    Slots<float> Hazard1Slow{};
    QString SeqLeft;
    std::array<QString, 5> Letters;
    Slots<int16_t> PrizeDigit{};
    Slots<int16_t> PrizeX{};
    Slots<double> PrizeY{};
    Slots<float> PrizeSlow{};
    Slots<uint8_t> PrizeKind{};
    int16_t ItemCount = 0;
    int32_t ScrollY = 0;
    bool NewGamePending = false;
};

/// Objects per group for a skill list index; false for an index with no skill.
bool ItemCountForSkill(int skillIndex, int16_t& itemCount);

/// Draws a sequence of 5 to 10 letters into SeqLeft and SeqFull and sets SeqTarget.
void NewSequence(TallimoState& state, Random& random);

/// The rule for the ship touching prize slot i.
void CollectPrize(TallimoState& state, int i, TallimoEffects& effects, Random& random);

/// Places every object of the three groups above the field for a new game.
void PlaceObjects(TallimoState& state, Random& random);

/// Moves one object a pixel down on the frames its slowness allows, and places it
/// anew at the top once it has fallen past the field. kind and digit are null for hazards.
template <typename Y>
void MoveObject(const TallimoState& state, Y& y, float& slow, int16_t& x, uint8_t* kind,
                int16_t* digit, Random& random);

/// The collision pass at the ship's column, then the ship's move for key code k.
void ShipCollisions(TallimoState& state, TallimoEffects& effects, Random& random);
void MoveShip(TallimoState& state, int16_t k);

/// The scroll after a backdrop is painted: one pixel down every third frame.
void AdvanceScroll(TallimoState& state);

/// The invariants of a game in any state, as the words of those that do not hold;
/// the objects are checked once a game has placed them.
QStringList BrokenInvariants(const TallimoState& state, bool objectsPlaced);

/// The numeric value of a text: its leading decimal number, leading blanks skipped; 0 without
/// one. A number too long for a double counts as the largest one of its sign.
double LeadingNumber(const QString& text);

}  // namespace vx
