// SPDX-License-Identifier: MIT
#pragma once
// What every game window shares: loading on first show, unloading on close, key
// preview, and the chores of the load and close steps that every game repeats
// (full screen and the display mode, the designed size, the icon, the clock seed,
// the clips stopped on closing, and closing while a loop runs).

#include <QEvent>
#include <QList>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "services/gamepads.h"
#include "shell/game_index.h"
#include "shell/game_input.h"


class QKeyEvent;

namespace vx {

class ClickLoop;
class FullScreenView;
class GameHost;
class TimerLoop;

/// What a game tells the kit about itself.
struct GameTraits {
    /// The game's row in the game table (its sizes and names).
    GameIndex index = GameIndex::Munchola;
    /// Bank clips stopped, in this order, on every close request.
    std::vector<int> clipsStoppedOnClose;
};

class GameForm : public QWidget {
    Q_OBJECT
public:
    GameForm(GameHost& launcher, GameTraits traits);
    ~GameForm() override;

    /// Shows the window, not modal: runs its load step first when it is not loaded,
    /// then shows it and brings it to the front.
    void ShowWindow();
    bool isLoaded() const { return loaded_; }
    /// The frame drawn around the control that has the keyboard.
    const QWidget* focusMark() const { return focusMark_; }

    /// On: the window shows without a border, maximised over the whole screen at the
    /// display mode that SetDisplayMode applied (scaled to fill the screen), or at the
    /// desktop's own resolution when none was applied. Off: a normal window. A visible
    /// window changes at once, a hidden one at its showing.
    void SetFullScreen(bool on);
    /// The window in front of a full-screen form that shows it scaled; null otherwise.
    FullScreenView* fullScreenView() const { return fullScreenView_.get(); }

    /// The launcher whose shared objects the game uses.
    GameHost& launcher() const { return launcher_; }
    const GameTraits& traits() const { return traits_; }

    /// Whether the display mode was switched when the window loaded.
    bool DisplayChanged = false;

    /// "Exit": closes the window, or, while a click loop runs, tells it to stop and
    /// close the window once it has.
    void ExitClick();

    /// How deeply the game's loops run: at most 1 in a sound game.
    int LoopDepth() const;
    /// Ticks every timer loop whose timer is waiting to fire (tests drive frames so).
    void FireWaitingTimers();
    /// Stops the timers that would start the game's timer loops.
    void StopWaitingTimers();
    /// Whether a game is under way: its keys are then the game's alone, and no
    /// control of the window takes the keyboard. By default while a loop runs.
    virtual bool GameUnderWay() const { return LoopDepth() > 0; }
    /// What the game's rules read of the keys, as numbers: first the flags of the keys
    /// they hold down (0 while none is held), then what a press changes at once where a
    /// press acts (a gear, the ship's place, a menu shown). The checks of the kit's key
    /// handling compare it before and after keys, for every game alike.
    virtual QList<int> KeysAsRead() const { return {0}; }
    /// The controls Tab and Shift+Tab visit while no game is under way, in reading
    /// order: those shown, enabled and not covered.
    QList<QWidget*> KeyboardControls() const;

    /// The game's own invariants that do not hold now, in words; empty when all hold.
    virtual QStringList BrokenInvariants() const { return {}; }

    /// Lets go of every key the window saw go down and not come up, through the
    /// game's key-up handler: the window hears no key-up while another window
    /// has the keyboard, so a key held then would stay held for ever.
    void ReleaseHeldKeys();
    /// The key codes held down in the window, by the keyboard or a pad, oldest first.
    std::vector<int16_t> heldKeys() const;
    /// Whether the window (or the view in front of it) has the keyboard: that one
    /// window hears the pads.
    bool HasKeyboard() const;

signals:
    /// The window was closed and unloaded; its next showing loads it again.
    void unloaded();

protected:
    /// The load step, run by the first showing after creation or after unloading.
    virtual void Load() = 0;
    /// The game's own part of a close request, run before the kit's clips and
    /// display restore; returning false keeps the window open.
    virtual bool QueryUnload() { return true; }
    /// Key preview: every key of the window, whatever control has the focus.
    virtual void GameKeyDown(int16_t) {}
    virtual void GameKeyUp(int16_t) {}
    /// Run when the visible window loses the keyboard to another window or is
    /// minimised, after its held keys were let go.
    virtual void Deactivated() {}

    // Load-step chores, each run guarded where the game's load step has it.
    /// Whether the launcher's full-screen item of this game is checked.
    bool FullScreenChosen() const;
    /// Border and window state: none and maximised when full screen is chosen,
    /// a fixed single border otherwise; the title set again.
    void ApplyWindowStyle();
    /// When full screen is chosen: DisplayChanged = SetDisplayMode(mode, 16, 120).
    void SwitchDisplayMode();
    /// The window takes the launcher's icon.
    void TakeLauncherIcon();
    /// Seeds the shared random source from the clock.
    void SeedRandom();
    /// Whether the launcher's "Pause when inactive" is checked.
    bool PauseWhenInactiveChosen() const;

    /// The loops whose depth and timers the kit watches; a click loop also has its
    /// close requests put off while it runs.
    void UseLoop(TimerLoop& loop);
    void UseLoop(ClickLoop& loop);

    /// The buttons the keyboard and the pads press beside the game's keys.
    void SetKeyboardButtons(const KeyboardButtons& buttons) { input_.SetButtons(buttons); }
    /// The keys a pad presses in the game, where they are not the arrows and "New Game".
    void SetPadKeys(const PadKeys& keys) { input_.SetPadKeys(keys); }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    bool controlKey(QKeyEvent& event);
    void moveControlFocus(bool forward);
    void giveKeyboardToGame();
    void placeFocusMark();
    bool leavesKeyboard(const QObject* watched, const QEvent& event) const;
    void followShowing(const QObject* watched, QEvent::Type type);

    GameHost& launcher_;
    GameTraits traits_;
    bool loaded_ = false;
    std::unique_ptr<FullScreenView> fullScreenView_;
    std::vector<TimerLoop*> timerLoops_;
    ClickLoop* clickLoop_ = nullptr;
    GameInput input_;
    // The frame drawn around the control that has the keyboard.
    QWidget* focusMark_ = nullptr;
    bool readsPads_ = false;
};

}  // namespace vx
