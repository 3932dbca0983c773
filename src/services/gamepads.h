// SPDX-License-Identifier: MIT
#pragma once
// Game controllers, through SDL's game-controller API: its mapping database names
// the buttons and sticks of the common pads, whatever their make.

#include <QObject>
#include <QTimer>
#include <bitset>
#include <cstdint>
#include <vector>

struct _SDL_GameController;
union SDL_Event;

namespace vx {

/// What a pad does for the pack: the four directions (the d-pad or the left stick)
/// and three buttons.
enum class PadInput : uint8_t { Up, Down, Left, Right, South, Start, Back };
inline constexpr int kPadInputs = 7;

/// Every pad plugged in, opened and closed as pads come and go. The pads read as one:
/// an input is held while any pad holds it, and a pad unplugged holds nothing.
class Gamepads : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMs = 10;
    /// How far the stick must go to hold a direction, and how far back it must come to
    /// let it go, of 32767: a dead zone of a quarter of the travel, with some room
    /// either side so that a stick resting at its edge does not flicker.
    static constexpr int kStickHolds = 9800;
    static constexpr int kStickLetsGo = 6600;

    Gamepads();
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Someone reads the pads: the first call opens SDL's game controllers and the pads
    /// plugged in; the pads are then read every kPollMs while a caller wants them.
    void Want();
    /// That caller reads them no more; with none left the polling stops.
    void Unwant();
    /// Reads, now, whatever the pads did since the last reading.
    void Poll();

    /// Whether SDL's game controllers could be opened (false without the library).
    bool IsOpen() const { return open_; }
    int PadCount() const { return static_cast<int>(pads_.size()); }
    bool Held(PadInput input) const { return held_.test(static_cast<size_t>(input)); }

    /// Whether the stick, pushed `towards` (of 32767) in a direction, holds it, given
    /// whether it held it before.
    static bool StickHolds(int towards, bool heldBefore)
    {
        return heldBefore ? towards > kStickLetsGo : towards >= kStickHolds;
    }

signals:
    /// The pads together began or stopped holding input.
    void changed(vx::PadInput input, bool held);

private:
    using Inputs = std::bitset<kPadInputs>;
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int32_t id = -1;
        Inputs buttons;  // the d-pad and the three buttons
        Inputs stick;    // the directions the left stick holds
    };

    void Start();
    void Handle(const SDL_Event& event);
    void OpenPad(int deviceIndex);
    void ClosePad(int32_t id);
    Pad* PadOf(int32_t id);
    void Publish();

    bool started_ = false;
    bool open_ = false;
    bool polling_ = false;
    int wanted_ = 0;
    std::vector<Pad> pads_;
    Inputs held_;
    QTimer poll_;
};

}  // namespace vx
