// SPDX-License-Identifier: MIT
#pragma once
// A game window's input in one place: the keyboard and the pads feed one table of
// held keys, and the desktop's keys press the window's buttons.

#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/keys.h"
#include "services/gamepads.h"

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace vx {

/// The keys a pad presses in a game: the codes of its four directions (up, down,
/// left, right) and of Start; where Start has no key (0) it presses "New Game".
struct PadKeys {
    std::array<int16_t, 4> directions{KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right};
    int16_t start = 0;
};

/// The buttons the keyboard presses beside the game's own keys, each only while it
/// is visible, enabled and not covered by another control: Enter or Space
/// "Continue", Ctrl+N "New Game", F1 "Help"; while a panel's "OK" can be pressed,
/// Enter, Space and Esc press it instead. A game without one of them leaves it null.
struct KeyboardButtons {
    QAbstractButton* continueButton = nullptr;
    QAbstractButton* newGame = nullptr;
    QAbstractButton* help = nullptr;
    QAbstractButton* ok = nullptr;
};

/// Whether control is the topmost widget at its middle: nothing of its window lies over it.
bool Uncovered(const QWidget* control);

/// Whether a key or a pad may press button now: it is shown, enabled, and the
/// topmost control at its middle (a panel over it hides it from the mouse and the
/// keys alike).
bool Pressable(const QAbstractButton* button);

class GameInput : public QObject {
    Q_OBJECT
public:
    /// Where the input goes: the game's key handlers, and the window's close request.
    struct Receiver {
        std::function<void(int16_t)> keyDown;
        std::function<void(int16_t)> keyUp;
        std::function<void()> close;
    };
    explicit GameInput(Receiver receiver);

    void SetButtons(const KeyboardButtons& buttons) { buttons_ = buttons; }
    void SetPadKeys(const PadKeys& keys) { padKeys_ = keys; }

    /// A key event that reached the window. True when the key was the desktop's key
    /// for a button or for closing: it is taken and never reaches the game. A key
    /// whose press reached the game always has its release reach it, whatever
    /// modifiers came down in between.
    bool Key(const QKeyEvent& event);
    /// What the pads began or stopped holding, for a window that has the keyboard:
    /// the directions hold the game's keys, South is "Continue" (or a panel's "OK"),
    /// Start the game's key for it or "New Game", Back closes the window.
    void Pad(PadInput input, bool held);

    /// Lets go of every held key through the game's key-up handler: a window that
    /// lost the keyboard hears no key-up, so a key held then would stay held for ever.
    void ReleaseAll();
    /// The key codes held down, by the keyboard or a pad, oldest first.
    std::vector<int16_t> heldKeys() const;

private:
    // Who holds a key down: a key is held while any of them holds it.
    enum Source : uint8_t { kKeyboard = 1, kPad = 2 };
    struct HeldKey {
        int16_t code;
        uint8_t sources;
    };
    static constexpr int kPadRepeatDelayMs = 500;

    void Hold(Source source, int16_t code, bool down);
    uint8_t holders(int16_t code) const;
    bool shortcut(const QKeyEvent& event, int16_t code);
    QAbstractButton* confirmButton() const;
    void timePadRepeat(int16_t code, bool pressed);
    void repeatPadKey();

    Receiver receiver_;
    KeyboardButtons buttons_;
    PadKeys padKeys_;
    std::vector<HeldKey> heldKeys_;
    // Keys taken as the desktop's keys, by Qt key: their releases are taken too.
    std::vector<int> takenKeys_;
    // Repeats the direction a pad pressed last, as the desktop repeats a held key.
    QTimer padRepeat_;
    int16_t padRepeatCode_ = 0;
};

}  // namespace vx
