// SPDX-License-Identifier: MIT
#pragma once
// Munchola's state and its rules, apart from the window that shows them: a board
// of 30 x 30 cells where the player eats running food, leaving fires behind him
// that hold the food, and a penguin puts the fires out.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace vx {

class Random;

/// What the rules ask of the window while they run.
class MuncholaEffects {
public:
    virtual ~MuncholaEffects() = default;
    virtual void PlayBankSound(uint8_t index) = 0;
    /// Every food is eaten: the loop stops.
    virtual void GameWon() = 0;
};

struct MuncholaState {
    static constexpr int kCells = 30;
    static constexpr int kCell = 16;
    static constexpr int kBoard = kCells * kCell;  // 480 pixels square
    static constexpr int16_t kLastPosition = kBoard - kCell;  // 464
    static constexpr int kFoodSlots = 70;
    static constexpr int16_t kPlayerStartX = 224;
    static constexpr int16_t kPlayerStartY = 256;
    static constexpr int kSubSteps = 16;
    static constexpr int kNearPlayer = 80;  // pixels: at most 4 cells
    static constexpr int kPenguinReach = 42;  // cells: every cell of the board

    // Direction codes of a food.
    static constexpr int16_t kDown = 0;
    static constexpr int16_t kRight = 1;
    static constexpr int16_t kUp = 2;
    static constexpr int16_t kLeft = 3;
    static constexpr int16_t kNone = 5;

    // Pictures bp(n).
    static constexpr int16_t kFirePicture = 0;
    static constexpr int16_t kPlayerLeft = 1;
    static constexpr int16_t kPlayerRight = 2;
    static constexpr int16_t kFirstFood = 3;
    static constexpr int16_t kFoodKinds = 10;
    static constexpr int16_t kPenguinLeft = 13;
    static constexpr int16_t kPenguinRight = 14;

    template <typename T>
    using Foods = std::array<T, kFoodSlots>;
    using FireGrid = std::array<std::array<int16_t, kCells>, kCells>;  // [column][row]

    // Window state: lives as long as the window.
    int16_t FireStrength = 0;
    bool PenguinFound = false;
    FireGrid Fires{};
    int16_t PlayerX = 0;
    int16_t PlayerY = 0;
    int16_t KeysH = 0;
    int16_t KeysV = 0;
    int16_t PenguinX = 0;
    int16_t PenguinY = 0;
    int16_t PenguinDX = 0;
    int16_t PenguinDY = 0;
    int32_t EatenCount = 0;
    int16_t LastFood = 0;

    // Game state: set up when a game starts.
    float StartTime = 0;
    int16_t StepMs = 0;
    Foods<bool> FoodEaten{};
    Foods<int16_t> FoodDir{};
    Foods<int16_t> FoodSprite{};
    Foods<int16_t> FoodX{};
    Foods<int16_t> FoodY{};
    int16_t ScanOrder = 0;
    int16_t PlayerSprite = 0;
    int16_t PenguinSprite = 0;
    int16_t StepX = 0;
    int16_t StepY = 0;
    int16_t OldX = 0;
    int16_t OldY = 0;

    /// The fire entry of the cell a position lies in. A position a pixel off the
    /// board (a stop can leave the penguin there) counts as the nearest cell.
    int16_t& FireAt(int x, int y);
};

/// A skill's numbers; a list index with no skill gets "Easy"'s.
struct MuncholaSkill {
    int16_t lastFood;
    int16_t fireStrength;
    int16_t stepMs;
};
MuncholaSkill SkillFor(int listIndex);

/// Seconds as hours, minutes and seconds, "h:m:s" without leading zeros; a
/// negative hour (a game across midnight) shows as 0.
QString protime(double t);

/// The game's set-up after its start time: the skill's numbers, the foods placed
/// at random, the fires put out, the search order and the pictures reset.
void BeginGame(MuncholaState& state, int skillIndex, Random& random);

/// A direction that runs from the threat at (threatX, threatY), or kNone.
int16_t ChooseEscape(int16_t threatX, int16_t threatY, int16_t selfX, int16_t selfY,
                     bool allowRandom, Random& random);

/// Food i chooses its direction for the frame.
void DecideFood(MuncholaState& state, int i, Random& random);

/// Tests one cell as the penguin's target within radius.
void AimPenguin(MuncholaState& state, int radius, int col, int row);

/// The penguin chooses its step for the frame.
void DecidePenguin(MuncholaState& state, Random& random);

/// The player's step for the frame from the held keys, and his start of the frame.
void DecidePlayerStep(MuncholaState& state);

/// The player's picture follows a horizontal step.
void FacePlayer(MuncholaState& state);

/// One pixel of the sub-step j for the penguin (when it plays), the player, and the
/// fire the player leaves behind halfway through the frame.
void MoveMovers(MuncholaState& state, int j, bool penguinOn);

/// One pixel of food i along its direction.
void MoveFood(MuncholaState& state, int i);

/// Foods in the player's cell or in the cell he started the frame in are eaten.
void EatFoods(MuncholaState& state, MuncholaEffects& effects);

/// Every food on a fire, and the penguin when it plays, burn that fire down by one.
void BurnFires(MuncholaState& state, bool penguinOn);

/// The invariants of the state, as the words of those that do not hold; the
/// foods count once a game has dealt them.
QStringList BrokenInvariants(const MuncholaState& state, bool foodsDealt);

}  // namespace vx
