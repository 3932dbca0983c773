// SPDX-License-Identifier: MIT
#pragma once
// What the launcher shares with its game windows, and all that a game window
// knows of the launcher.

#include <QIcon>
#include <memory>

#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "services/embed_sound.h"
#include "services/gamepads.h"
#include "services/performance_timer.h"
#include "services/screen_module.h"
#include "shell/game_index.h"
#include "shell/settings_store.h"

namespace vx {

/// The launcher's shared objects, under the names the games use, and the player's
/// choices that the games read.
class GameHost {
public:
    /// The stopwatch that paces every game's frames; released when the launcher closes.
    std::unique_ptr<PerformanceTimer> tmr;
    /// The display-mode switcher of the full-screen games, and the device it switches.
    std::unique_ptr<DisplayDevice> displayDevice;
    std::unique_ptr<ScreenModule> screenModule;
    /// The backdrops the games take their pictures from.
    PictureBox* Picture2 = nullptr;
    PictureBox* Picture4 = nullptr;
    PictureBox* Picture5 = nullptr;
    /// The sound bank: clips 1 to 5 and 10 to 13.
    ControlArray<EmbedSound> EmbedSound1;
    /// The pads, read while a game window shows; they outlive the game windows.
    Gamepads gamepads;

    virtual const SettingsStore& store() const = 0;
    /// The launcher's icon, which every game window takes.
    virtual const QIcon& icon() const = 0;
    /// Whether the game's full-screen item is checked.
    virtual bool FullScreenChosen(GameIndex game) const = 0;
    /// Whether "Pause when inactive" is checked.
    virtual bool PauseWhenInactiveChosen() const = 0;
    /// Gives the desktop back the display mode it had when the launcher started.
    virtual void RestoreDisplayMode() = 0;

protected:
    GameHost() = default;
    ~GameHost() = default;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
};

}  // namespace vx
