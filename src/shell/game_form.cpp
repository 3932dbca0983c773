// SPDX-License-Identifier: MIT
#include "shell/game_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <algorithm>

#include "platform/full_screen_view.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "shell/form1.h"
#include "shell/game_loops.h"
#include "shell/guarded.h"

namespace vx {

namespace {

bool Pressable(const QAbstractButton* button)
{
    return button && button->isVisible() && button->isEnabled();
}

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

GameForm::GameForm(Form1& launcher, GameTraits traits)
    : QWidget(nullptr), launcher_(launcher), traits_(std::move(traits))
{
    setFocusPolicy(Qt::StrongFocus);
    // A fixed single border: the window can be moved, minimised and closed, never
    // maximised or sized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(traits_.designedSize);
    qApp->installEventFilter(this);
    connect(&launcher_.gamepads, &Gamepads::changed, this, &GameForm::padInput);
    connect(&padRepeat_, &QTimer::timeout, this, &GameForm::repeatPadKey);
}

GameForm::~GameForm()
{
    if (readsPads_)
        launcher_.gamepads.Unwant();
    // Taken out of the view while the form is whole; the view would delete it otherwise.
    fullScreenView_.reset();
}

void GameForm::ShowWindow()
{
    if (!loaded_) {
        loaded_ = true;
        ReleaseHeldKeys();
        Load();
    }
    present();
}

void GameForm::SetFullScreen(bool on)
{
    if (on == (fullScreenView_ != nullptr))
        return;
    const bool wasVisible = isVisible();
    // A form moves into or out of the view only while hidden.
    hide();
    if (on) {
        // Maximised: the view lays the form out at the display mode's size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        fullScreenView_ = std::make_unique<FullScreenView>(*this);
    } else {
        fullScreenView_.reset();
        setFixedSize(traits_.designedSize);
    }
    if (wasVisible)
        present();
}

void GameForm::present()
{
    show();
    if (fullScreenView_) {
        fullScreenView_->present();
        return;
    }
    raise();
    activateWindow();
}

bool GameForm::FullScreenChosen() const
{
    const QAction* item = launcher_.FullScreenItem(traits_.index);
    return item && item->isChecked();
}

void GameForm::ApplyWindowStyle()
{
    SetFullScreen(FullScreenChosen());
    // Set again so that the new border takes effect at once.
    setWindowTitle(windowTitle());
}

void GameForm::SwitchDisplayMode()
{
    if (!FullScreenChosen() || !launcher_.screenModule)
        return;
    const QSize mode = traits_.displayMode;
    DisplayChanged = launcher_.screenModule->SetDisplayMode(mode.width(), mode.height(), 16, 120) ==
                     QLatin1String("True");
}

bool GameForm::PauseWhenInactiveChosen() const
{
    const QAction* item = launcher_.PauseInactiveItem();
    return item && item->isChecked();
}

void GameForm::TakeLauncherIcon()
{
    setWindowIcon(launcher_.icon());
}

void GameForm::SeedRandom()
{
    SharedRandom().Randomize();
}

void GameForm::UseLoop(TimerLoop& loop)
{
    timerLoops_.push_back(&loop);
}

void GameForm::UseLoop(ClickLoop& loop)
{
    clickLoop_ = &loop;
}

void GameForm::SetKeyboardButtons(const KeyboardButtons& buttons)
{
    buttons_ = buttons;
}

void GameForm::ReleaseHeldKeys()
{
    padRepeat_.stop();
    // Taken first: a key-up handler may pump, and a key may arrive in that pump.
    const std::vector<HeldKey> held = std::exchange(heldKeys_, {});
    for (const HeldKey& key : held)
        Guarded([&] { GameKeyUp(key.code); });
}

std::vector<int16_t> GameForm::heldKeys() const
{
    std::vector<int16_t> codes;
    for (const HeldKey& key : heldKeys_)
        codes.push_back(key.code);
    return codes;
}

bool GameForm::HasKeyboard() const
{
    const QWidget* front = fullScreenView_ ? static_cast<const QWidget*>(fullScreenView_.get()) : this;
    return isVisible() && front->isActiveWindow();
}

int GameForm::LoopDepth() const
{
    int depth = clickLoop_ ? clickLoop_->Depth() : 0;
    for (const TimerLoop* loop : timerLoops_)
        depth += loop->Depth();
    return depth;
}

void GameForm::FireWaitingTimers()
{
    for (TimerLoop* loop : timerLoops_) {
        if (loop->timer().isActive())
            loop->Tick();
    }
}

void GameForm::ExitClick()
{
    if (clickLoop_ && clickLoop_->PutOffClose())
        return;
    close();
}

// Every close request runs every step, the refused one included: a close put off
// until the loop stops still silences the clips and gives the desktop its mode back.
void GameForm::closeEvent(QCloseEvent* event)
{
    bool putOff = false;
    Guarded([&] { putOff = clickLoop_ && clickLoop_->PutOffClose(); });
    bool allowed = true;
    Guarded([&] { allowed = QueryUnload(); });
    for (int clip : traits_.clipsStoppedOnClose)
        Guarded([&] { launcher_.EmbedSound1.With(clip, [](EmbedSound& sound) { sound.StopSound(); }); });
    Guarded([&] {
        if (DisplayChanged)
            launcher_.RestoreDisplayMode();
    });
    if (putOff || !allowed) {
        event->ignore();
        return;
    }
    event->accept();
    // What the game stored and is still waiting for the lock is written as it closes.
    launcher_.store().Flush();
    // Unloading keeps the object: a loop whose handler is still on the stack
    // may be the one that asked for the close.
    loaded_ = false;
    emit unloaded();
}

// The window stops hearing keys when it loses the keyboard to another window
// (the view in front of a full-screen form is that form's window), is minimised
// or hides.
bool GameForm::leavesKeyboard(const QObject* watched, const QEvent& event) const
{
    if (event.type() == QEvent::Hide)
        return watched == this;
    const bool front = watched == this || (fullScreenView_ && watched == fullScreenView_.get());
    if (event.type() == QEvent::WindowDeactivate)
        return front;
    return event.type() == QEvent::WindowStateChange && front &&
           static_cast<const QWidget*>(watched)->isMinimized();
}

// The pads are read while a game window shows.
void GameForm::followShowing(const QObject* watched, QEvent::Type type)
{
    if (watched != this || (type != QEvent::Show && type != QEvent::Hide))
        return;
    const bool shown = type == QEvent::Show;
    if (std::exchange(readsPads_, shown) == shown)
        return;
    if (shown)
        launcher_.gamepads.Want();
    else
        launcher_.gamepads.Unwant();
}

bool GameForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        followShowing(watched, type);
        if (leavesKeyboard(watched, *event)) {
            ReleaseHeldKeys();
            if (type != QEvent::Hide && loaded_ && isVisible())
                Guarded([&] { Deactivated(); });
        }
        return false;
    }
    // A key goes first to the window's focus widget (or the window), then up
    // through its parents while unhandled; only that first delivery counts. A
    // scaling view in front of a full-screen window is another window and is left out.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (watched != first || first->window() != this || !isVisible())
        return false;
    auto& key = *static_cast<QKeyEvent*>(event);
    if (shortcut(key))
        return true;
    keyEvent(key);
    return false;
}

void GameForm::keyEvent(QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease && event.isAutoRepeat())
        return;
    Hold(kKeyboard, KeyCodeFromEvent(event), event.type() == QEvent::KeyPress);
}

// The one place where a key goes down or comes up for the game. The keyboard's every
// press reaches it, the desktop's repeats among them; a pad pressing a key already
// held adds nothing, and a key comes up only once no one holds it.
void GameForm::Hold(KeySource source, int16_t code, bool down)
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
            GameKeyDown(code);
        return;
    }
    if (!wasHeld) {
        // A key that went down before the window had the keyboard.
        if (source == kKeyboard)
            GameKeyUp(code);
        return;
    }
    held->sources &= static_cast<uint8_t>(~source);
    if (held->sources != 0)
        return;
    heldKeys_.erase(held);
    GameKeyUp(code);
}

// A pad acts as the keyboard does, in the window that has the keyboard: its
// directions hold the game's keys, its south button is "Continue", Start is the
// game's key for it or "New Game", and Back closes the window as its close box does.
void GameForm::padInput(PadInput input, bool held)
{
    if (!HasKeyboard())
        return;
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
            if (held && Pressable(buttons_.continueButton))
                Press(buttons_.continueButton);
            return;
        case PadInput::Start:
            if (padKeys_.start != 0)
                Hold(kPad, padKeys_.start, held);
            else if (held && Pressable(buttons_.newGame))
                Press(buttons_.newGame);
            return;
        case PadInput::Back:
            if (held)
                QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
            return;
        }
    });
}

// Who holds the key down now: the sources' bits, 0 when no one does.
uint8_t GameForm::holders(int16_t code) const
{
    const auto held = std::find_if(heldKeys_.begin(), heldKeys_.end(),
                                   [code](const HeldKey& key) { return key.code == code; });
    return held == heldKeys_.end() ? 0 : held->sources;
}

// A pad's direction repeats as a held key does on the desktop: the last one pressed,
// after a pause that each new press starts again, until it is let go.
void GameForm::timePadRepeat(int16_t code, bool pressed)
{
    if (pressed) {
        padRepeatCode_ = code;
        padRepeat_.start(kPadRepeatDelayMs);
    } else if (code == padRepeatCode_) {
        padRepeat_.stop();
    }
}

// While the keyboard holds the key too, its own repeats are the ones that count.
void GameForm::repeatPadKey()
{
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    padRepeat_.setInterval(1000 / std::max(rate, 1));
    const uint8_t who = holders(padRepeatCode_);
    if (!(who & kPad)) {
        padRepeat_.stop();
        return;
    }
    if (who == kPad)
        Guarded([&] { GameKeyDown(padRepeatCode_); });
}

// The desktop's keys for the window's buttons. They are taken here and never reach
// the game's key handlers; every other key, Q with Ctrl held among them when it
// closes nothing, goes on as before.
bool GameForm::shortcut(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    QAbstractButton* target = nullptr;
    bool closes = false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (mods == Qt::NoModifier)
            target = buttons_.continueButton;
        break;
    case Qt::Key_N:
        if (mods == Qt::ControlModifier)
            target = buttons_.newGame;
        break;
    case Qt::Key_F1:
        if (mods == Qt::NoModifier)
            target = buttons_.help;
        break;
    case Qt::Key_W:
    case Qt::Key_Q:
        closes = mods == Qt::ControlModifier;
        break;
    default:
        break;
    }
    if (closes) {
        if (event.type() == QEvent::KeyPress && !event.isAutoRepeat())
            QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return true;
    }
    if (!Pressable(target))
        return false;
    if (event.type() == QEvent::KeyPress && !event.isAutoRepeat())
        Press(target);
    return true;
}

}  // namespace vx
