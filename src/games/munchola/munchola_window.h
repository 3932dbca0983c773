// SPDX-License-Identifier: MIT
#pragma once
// Munchola: eat all the running food on a 30 x 30 board as fast as you can.

#include "games/munchola/munchola_state.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "shell/game_form.h"
#include "shell/game_loops.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vx {

class Form2 : public GameForm, private MuncholaEffects {
    Q_OBJECT
public:
    explicit Form2(GameHost& launcher);

    MuncholaState& state() { return st_; }
    const MuncholaState& state() const { return st_; }
    /// Running and CloseRequested: the "Continue" click's loop.
    ClickLoop& loop() { return loop_; }

    // Controls, named as in the window's layout.
    PictureBox* Picture1 = nullptr;  // the board
    ControlArray<PictureBox> bp;
    QPushButton* Command3 = nullptr;  // "New Game"
    QPushButton* Command4 = nullptr;  // "Exit"
    QGroupBox* SkillFrame = nullptr;
    QComboBox* Skill = nullptr;
    QCheckBox* pingo = nullptr;       // "Use penguin"
    QLabel* Label5 = nullptr;         // help text
    ControlArray<QLabel> Label1;      // the title, blue (0) over white (2)
    QLabel* Cash2 = nullptr;          // the game's time
    QPushButton* Command1 = nullptr;  // "Continue"

    void ResetBoard();
    /// The game: its start, then frames while Running; called by "Continue".
    void RunGame();

    void KeyDown(int16_t k);
    void KeyUp(int16_t k);
    void NewGameClick();
    void ContinueClick();

    QStringList BrokenInvariants() const override;

protected:
    void Load() override;
    void GameKeyDown(int16_t k) override { KeyDown(k); }
    void GameKeyUp(int16_t k) override { KeyUp(k); }
    QList<int> KeysAsRead() const override { return {st_.KeysH | st_.KeysV << 2}; }

private:
    void buildControls();
    void PlayBankSound(uint8_t index) override;
    void GameWon() override { loop_.Running = false; }
    bool penguinOn() const;

    // The phases of a frame.
    void Frame();
    void ShowTime();
    bool SubStep(int j);
    void Blit(int16_t picture, int x, int y);
    void WaitFromFrameStart(int steps);

    MuncholaState st_;
    ClickLoop loop_;
    bool foodsDealt_ = false;  // a game has dealt the foods since the window was made
};

}  // namespace vx
