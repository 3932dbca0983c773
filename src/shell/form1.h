// SPDX-License-Identifier: MIT
#pragma once
// The launcher window: the Play, Options and HomePage menus, and the objects
// that the game windows share.

#include <QIcon>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "shell/game_host.h"
#include "shell/game_index.h"
#include "shell/settings_store.h"

class QAction;
class QLabel;
class QMenu;

namespace vx {

class GameForm;

class Form1 : public QMainWindow, public GameHost {
    Q_OBJECT
public:
    static constexpr int kGames = kGameCount;
    static constexpr int kClientWidth = 245;
    static constexpr int kClientHeight = 75;

    /// Starts reading the window's pictures on a thread of their own, for a window
    /// built soon after: at start-up, beside the rest of the program's start.
    static void ReadPicturesAhead();

    /// Builds the window and runs its load step. The store defaults to the user's own.
    explicit Form1(SettingsStore store = SettingsStore(), QWidget* parent = nullptr);
    ~Form1() override;

    using GameFactory = std::function<std::unique_ptr<GameForm>(Form1&)>;
    /// Makes the game's Play item open the window that factory builds (once).
    void RegisterGame(GameIndex game, GameFactory factory);
    bool HasGame(GameIndex game) const;
    /// The game's window, when it was opened once.
    GameForm* Game(GameIndex game) const;
    /// The game's full-screen item in the Options menu.
    QAction* FullScreenItem(GameIndex game) const { return fsc(MenuIndex(game)); }
    /// The sound switch, the Options menu's last item.
    QAction* SoundItem() const { return sound_; }
    /// "Pause when inactive", just before the sound switch: checked, the games with a
    /// pause show it when their window loses the keyboard.
    QAction* PauseInactiveItem() const { return pauseInactive_; }

    /// What a close request on the launcher does after releasing tmr; by
    /// default the process ends at once, from wherever the close arrived.
    void SetEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    /// Puts device in place of the display device (tests use a scripted one); the
    /// screen module keeps its record and sends its requests to the new device.
    void SetDisplayDevice(std::unique_ptr<DisplayDevice> device);
    /// The screen module's RestoreDisplayMode with the desktop size taken at start-up.
    void RestoreDisplayMode() override;

    const SettingsStore& store() const override { return store_; }
    const QIcon& icon() const override { return icon_; }
    bool FullScreenChosen(GameIndex game) const override;
    bool PauseWhenInactiveChosen() const override;

    // The launcher's own; the shared ones are GameHost's.
    float scrx = 0.0F;
    float scry = 0.0F;
    ControlArray<QAction> cp;
    ControlArray<QAction> fsc;
    PictureBox* Picture1 = nullptr;
    PictureBox* Picture3 = nullptr;
    QLabel* Label1 = nullptr;

    // Menu handlers (public so that tests and the menus run the same code).
    void PlayClick(GameIndex game);
    void OptionsClick(GameIndex game);
    void SoundClick();
    void PauseInactiveClick();
    void HomePageClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Alt with a letter, and a letter in an open menu, by the key's place on a
    /// layout without Latin letters, where the menus' own letters would be dead.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void Load();
    void ApplySoundSwitch();
    void ComposeBackdrop(PictureBox& target, const PictureBox& tile, int rows, int columns);
    bool ownsMenu(const QObject* object) const;

    SettingsStore store_;
    QIcon icon_;
    QAction* sound_ = nullptr;
    QAction* pauseInactive_ = nullptr;
    std::unique_ptr<PerformanceTimer> releasedTmr_;
    std::array<GameFactory, kGames> factories_;
    std::array<std::unique_ptr<GameForm>, kGames> games_;
    std::function<void()> endProgram_;
};

}  // namespace vx
