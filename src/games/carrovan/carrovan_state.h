// SPDX-License-Identifier: MIT
#pragma once
// Carrovan's state, its road pictures and its rules, apart from the window that
// shows them.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/surface.h"

namespace vx {

class Random;

/// The three car sprites; at most one shows.
enum class CarPose { Straight, Left, Right };

/// What the score panel shows when a game ends.
struct ScoreSheet {
    int32_t roadScore = 0;
    int32_t bags = 0;
    int32_t bagPoints = 0;
    int32_t rabbits = 0;
    int32_t rabbitPoints = 0;  // negative or 0
    int32_t total = 0;         // never negative
};

/// What the car's rules ask of the window while they run: sounds, the sprites,
/// the skill list, the status line and the score panel.
class CarrovanEffects {
public:
    virtual ~CarrovanEffects() = default;
    virtual void PlayBankSound(uint8_t index) = 0;
    virtual bool MenuShown() const = 0;
    virtual int SkillIndex() const = 0;
    /// Disables the skill list if it is enabled.
    virtual void DisableSkill() = 0;
    /// Hides the other two sprites and shows this one at (x, 544).
    virtual void ShowPose(CarPose pose, int16_t x) = 0;
    /// Copies the road into the play area and shows it.
    virtual void BlitRoad() = 0;
    virtual void ShowStatusLine(const QString& text) = 0;
    virtual void ShowScorePanel(const ScoreSheet& sheet) = 0;
};

/// The road pictures and the pictures drawn into them.
struct CarrovanPictures {
    static constexpr int kSceneryKinds = 6;
    std::array<Surface, 2> Picturex;  // one per stretch, 800 x 640
    Surface sravno;                   // straight row, 224 x 32
    Surface sdesno;                   // right bend, 320 x 128
    Surface sdesnoMirrored;           // the bend mirrored left to right: a left bend
    std::array<Surface, 4> ometalo;   // items on magenta
    std::array<Surface, 4> nemaga;    // hit markers on magenta
    std::array<Surface, kSceneryKinds> Picture3;  // scenery on magenta
};

struct CarrovanState {
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr int kRoadHeight = 640;
    static constexpr int kCell = 32;
    static constexpr int kColumns = 25;
    static constexpr int kRows = 40;
    static constexpr int kStretchRows = 20;
    static constexpr int kCarTop = kRoadHeight - 96;
    static constexpr int16_t kCarStartX = 384;
    static constexpr int16_t kCarMaxX = 768;
    static constexpr int16_t kStartRoadCol = 10;
    static constexpr int kStraightWidth = 224;
    static constexpr int kBendWidth = 320;
    static constexpr int kBendHeight = 128;
    static constexpr int kKinds = 4;
    static constexpr int kStartDelayMs = 50;
    static constexpr int16_t kDesignedSpeed = 401;

    enum Item : int { Bag = 0, Bomb = 1, Rabbit = 2, Tools = 3 };

    // DisplayChanged is the window's own, kept by the game kit (GameForm).
    bool Running = false;
    int16_t CarX = kCarStartX;
    int16_t CarRow = 2;
    int16_t RowPixel = 0;
    int16_t GearValue = 1;
    int16_t MinGear = 4;
    int16_t MaxGear = 16;
    std::array<int16_t, 33> GearNumber{};
    int16_t Damage = 0;
    int32_t RoadScore = 0;
    int32_t BagCount = 0;
    int32_t BagPoints = 0;
    int32_t RabbitCount = 0;
    int32_t RabbitPenalty = 0;
    double SpeedFactor = 1.0;
    int16_t RoadCol = kStartRoadCol;
    int16_t RoadDir = 0;
    int16_t BendPhase = 0;
    std::array<int16_t, kRows> RowRoadCol{};
    std::array<std::array<int16_t, kKinds>, kRows> ItemCol{};
    std::array<int16_t, kColumns> SceneryTaken{};
    std::array<int16_t, 2> ScrollOffset{0, kRoadHeight};
    uint8_t StepCounter = 0;
    int16_t SteerDir = 0;
    int16_t HeldKeys = 0;
    int16_t PrevSampleX = 0;
    int16_t LastSampleX = 0;
};

/// MinGear and MaxGear of a skill list index; an index with no skill changes nothing.
void ApplySkill(CarrovanState& state, int skillIndex);
/// Entry 2^i holds i for i = 1..5, every other entry 0.
void FillGearNumbers(CarrovanState& state);
/// The gear number shown for a gear value; 0 for a value with no gear.
int16_t GearNumberOf(const CarrovanState& state, int16_t gearValue);

/// The pace multiplier of a speed bar value: (501 - value) / 100.
double SpeedFactorOf(int value);
/// The number the speed label shows for a bar value.
int ShownSpeedOf(int value);
/// A stored "Speed" text as a bar value; nothing when it is not a number in 1..500.
bool StoredSpeed(const QString& text, int16_t& value);

/// The frame's time in microseconds: 50000 / (SpeedFactor x GearValue).
double FrameMicroseconds(const CarrovanState& state);

/// The new game's reset of the road and the counters (CarX, the generator, the
/// tables, the car's row, the counters, the gear and the steering).
void ResetRoadState(CarrovanState& state);

/// The top of world row r within its road picture.
int RowTop(int r);
/// The left edge of the car row's first lane.
int RoadX(const CarrovanState& state);
/// Whether the car is between the road's limits in its row.
bool CarOnRoad(const CarrovanState& state);

/// One row of scenery at y of picture.
void PlaceScenery(CarrovanState& state, const CarrovanPictures& pictures, Surface& picture, int y,
                  Random& random);
/// The first screen's stretch 0: scenery and a straight road at RoadCol.
void DrawFirstStretch(CarrovanState& state, CarrovanPictures& pictures, Random& random);
/// Regenerates stretch j (0 or 1) above the other one.
void GenerateStretch(CarrovanState& state, CarrovanPictures& pictures, int j, int skillIndex,
                     Random& random);
/// Copies the visible parts of both road pictures into the play area.
void CopyRoad(const CarrovanState& state, const CarrovanPictures& pictures, Surface& playArea);
/// The same for the road pictures at the offsets given (ScrollOffset as it was).
void CopyRoad(const std::array<int16_t, 2>& scrollOffset, const CarrovanPictures& pictures,
              Surface& playArea);

/// One step of the car for key code key (0: the frame loop's step).
void DriveStep(CarrovanState& state, CarrovanPictures& pictures, int16_t key,
               CarrovanEffects& effects);
/// The items under the car and in the row ahead, and their effects.
void CheckCollisions(CarrovanState& state, CarrovanPictures& pictures, CarrovanEffects& effects);
/// Damage kept in range, the game's end at 100 %, and the status line.
void UpdateStatus(CarrovanState& state, CarrovanEffects& effects);
/// "  GEAR: g/max    DAMAGE: d%".
QString StatusLine(const CarrovanState& state);

/// The invariants of a game in any state, as the words of those that do not hold.
QStringList BrokenInvariants(const CarrovanState& state);

}  // namespace vx
