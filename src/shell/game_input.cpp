// SPDX-License-Identifier: MIT
#include "shell/game_input.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <algorithm>

#include "shell/guarded.h"

namespace vx {

bool Uncovered(const QWidget* control)
{
    const QWidget* window = control->window();
    const QWidget* top = window->childAt(control->mapTo(window, control->rect().center()));
    return top == control || control->isAncestorOf(top);
}

bool Pressable(const QAbstractButton* button)
{
    return button && button->isVisible() && button->isEnabled() && Uncovered(button);
}

namespace {

// Pressed after the key's own event is over, as a click would come: "Continue"
// runs the game's loop inside its handler.
void Press(QAbstractButton* button)
{
    QMetaObject::invokeMethod(
        button,
        [guard = QPointer<QAbstractButton>(button)] {
            if (guard && Pressable(guard))
                guard->click();
        },
        Qt::QueuedConnection);
}

}  // namespace

GameInput::GameInput(Receiver receiver) : receiver_(std::move(receiver))
{
    connect(&padRepeat_, &QTimer::timeout, this, &GameInput::repeatPadKey);
}

bool GameInput::Key(const QKeyEvent& event)
{
    const int16_t code = KeyCodeFromEvent(event);
    const bool heldHere = holders(code) & kKeyboard;
    if (event.type() == QEvent::KeyPress) {
        // A held key's repeats are the game's, whatever modifier came down since.
        if (!(heldHere && event.isAutoRepeat()) && shortcut(event, code)) {
            if (!event.isAutoRepeat() && std::find(takenKeys_.begin(), takenKeys_.end(), event.key()) == takenKeys_.end())
                takenKeys_.push_back(event.key());
            return true;
        }
        Hold(kKeyboard, code, true);
        return false;
    }
    if (event.isAutoRepeat())
        return std::find(takenKeys_.begin(), takenKeys_.end(), event.key()) != takenKeys_.end() && !heldHere;
    if (!heldHere) {
        const auto taken = std::find(takenKeys_.begin(), takenKeys_.end(), event.key());
        if (taken != takenKeys_.end()) {
            takenKeys_.erase(taken);
            return true;
        }
    }
    Hold(kKeyboard, code, false);
    return false;
}

// The one place where a key goes down or comes up for the game. The keyboard's every
// press reaches it, the desktop's repeats among them; a pad pressing a key already
// held adds nothing, and a key comes up only once no one holds it.
void GameInput::Hold(Source source, int16_t code, bool down)
{
    const auto held = std::find_if(heldKeys_.begin(), heldKeys_.end(),
                                   [code](const HeldKey& key) { return key.code == code; });
    const bool wasHeld = held != heldKeys_.end();
    if (down) {
        if (wasHeld)
            held->sources |= source;
        else if (code != 0)
            heldKeys_.push_back({code, source});
        if (source == kKeyboard || !wasHeld)
            receiver_.keyDown(code);
        return;
    }
    if (!wasHeld) {
        // A key that went down before the window had the keyboard.
        if (source == kKeyboard)
            receiver_.keyUp(code);
        return;
    }
    held->sources &= static_cast<uint8_t>(~source);
    if (held->sources != 0)
        return;
    heldKeys_.erase(held);
    receiver_.keyUp(code);
}

uint8_t GameInput::holders(int16_t code) const
{
    const auto held = std::find_if(heldKeys_.begin(), heldKeys_.end(),
                                   [code](const HeldKey& key) { return key.code == code; });
    return held == heldKeys_.end() ? 0 : held->sources;
}

void GameInput::ReleaseAll()
{
    padRepeat_.stop();
    takenKeys_.clear();
    // Taken first: a key-up handler may pump, and a key may arrive in that pump.
    const std::vector<HeldKey> held = std::exchange(heldKeys_, {});
    for (const HeldKey& key : held)
        Guarded([&] { receiver_.keyUp(key.code); });
}

std::vector<int16_t> GameInput::heldKeys() const
{
    std::vector<int16_t> codes;
    for (const HeldKey& key : heldKeys_)
        codes.push_back(key.code);
    return codes;
}

// A panel's "OK" goes first while it can be pressed: the panel covers what lies under it.
QAbstractButton* GameInput::confirmButton() const
{
    return Pressable(buttons_.ok) ? buttons_.ok : buttons_.continueButton;
}

// The desktop's keys for the window's buttons, by the letters the game reads (so
// Ctrl+Q is the key at Q's place on a layout without Latin letters). Every other
// key, Q with Ctrl held among them when it closes nothing, goes on to the game.
bool GameInput::shortcut(const QKeyEvent& event, int16_t code)
{
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    QAbstractButton* target = nullptr;
    bool closes = false;
    if (mods == Qt::NoModifier) {
        if (code == KeyCode::Enter || code == KeyCode::Space)
            target = confirmButton();
        else if (code == KeyCode::Escape)
            target = buttons_.ok;
        else if (event.key() == Qt::Key_F1)
            target = buttons_.help;
    } else if (mods == Qt::ControlModifier) {
        if (code == KeyCode::N)
            target = buttons_.newGame;
        closes = code == KeyCode::W || code == KeyCode::Q;
    }
    const bool pressed = event.type() == QEvent::KeyPress && !event.isAutoRepeat();
    if (closes) {
        if (pressed)
            QMetaObject::invokeMethod(this, [this] { receiver_.close(); }, Qt::QueuedConnection);
        return true;
    }
    if (!Pressable(target))
        return false;
    if (pressed)
        Press(target);
    return true;
}

void GameInput::Pad(PadInput input, bool held)
{
    Guarded([&] {
        switch (input) {
        case PadInput::Up:
        case PadInput::Down:
        case PadInput::Left:
        case PadInput::Right: {
            const int16_t code = padKeys_.directions[static_cast<size_t>(input)];
            Hold(kPad, code, held);
            timePadRepeat(code, held);
            return;
        }
        case PadInput::South:
            if (held && Pressable(confirmButton()))
                Press(confirmButton());
            return;
        case PadInput::Start:
            if (padKeys_.start != 0)
                Hold(kPad, padKeys_.start, held);
            else if (held && Pressable(buttons_.newGame))
                Press(buttons_.newGame);
            return;
        case PadInput::Back:
            if (held)
                QMetaObject::invokeMethod(this, [this] { receiver_.close(); }, Qt::QueuedConnection);
            return;
        }
    });
}

// A pad's direction repeats as a held key does on the desktop: the last one pressed,
// after a pause that each new press starts again, until it is let go.
void GameInput::timePadRepeat(int16_t code, bool pressed)
{
    if (pressed) {
        padRepeatCode_ = code;
        padRepeat_.start(kPadRepeatDelayMs);
    } else if (code == padRepeatCode_) {
        padRepeat_.stop();
    }
}

// While the keyboard holds the key too, its own repeats are the ones that count.
void GameInput::repeatPadKey()
{
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    padRepeat_.setInterval(1000 / std::max(rate, 1));
    const uint8_t who = holders(padRepeatCode_);
    if (!(who & kPad)) {
        padRepeat_.stop();
        return;
    }
    if (who == kPad)
        Guarded([&] { receiver_.keyDown(padRepeatCode_); });
}

}  // namespace vx
