// SPDX-License-Identifier: MIT
#pragma once
// Squell: catch the falling squares before they reach the ground.

#include "games/squell/squell_state.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "shell/game_form.h"
#include "shell/game_loops.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vx {

class Form6 : public GameForm, private SquellEffects {
    Q_OBJECT
public:
    explicit Form6(GameHost& launcher);

    SquellState& state() { return st_; }
    const SquellState& state() const { return st_; }
    /// Running and CloseRequested: the "Continue" click's loop.
    ClickLoop& loop() { return loop_; }
    const ClickLoop& loop() const { return loop_; }

    // Controls, named as in the window's layout.
    PictureBox* Picture1 = nullptr;  // the board
    QPushButton* Command3 = nullptr;  // "New Game"
    QPushButton* Command4 = nullptr;  // "Exit"
    QPushButton* pomc = nullptr;      // "Help"
    QGroupBox* Frame1 = nullptr;      // "Skill"
    QComboBox* Skill = nullptr;
    ControlArray<QLabel> Label1;
    ControlArray<QLabel> Label4;
    QLabel* Cash2 = nullptr;
    QPushButton* Command1 = nullptr;  // "Continue"
    QWidget* Picture5 = nullptr;      // the help panel
    QLabel* Label5 = nullptr;
    QPushButton* Command2 = nullptr;  // "OK"
    ControlArray<PictureBox> bp;
    ControlArray<PictureBox> covo;

    /// Puts the window into its waiting state.
    void ResetSquares();
    /// The game: its start, then frames while Running; called by "Continue".
    void RunSquares();

    void KeyDown(int16_t k) { vx::KeyDown(st_, k); }
    void KeyUp(int16_t k) { vx::KeyUp(st_, k); }
    void NewGameClick();
    void ContinueClick();
    void HelpClick();
    void OkClick();

    QStringList BrokenInvariants() const override;

protected:
    void Load() override;
    void GameKeyDown(int16_t k) override { KeyDown(k); }
    void GameKeyUp(int16_t k) override { KeyUp(k); }
    QList<int> KeysAsRead() const override { return {st_.KeysH | st_.KeysV << 2}; }

private:
    void buildSideControls();
    void buildHelpPanel();
    void resetNow();
    void Frame();

    // The board's drawing operations and what a frame asks of the window.
    void ClearBoard() override;
    void DrawBp(int picture, int16_t col, int16_t row) override;
    void DrawCovo(int16_t facing, int16_t col, int16_t row) override;
    void RestoreCell(int16_t col, int16_t row) override;
    void PlayBankSound(uint8_t index) override;
    void ShowScore() override;
    void drawPicture(const PictureBox* source, int x, int y);
    void keepClearedBoard();

    SquellState st_;
    ClickLoop loop_;
    Surface clearedBoard_;
    // A sound played inside a frame pumps events; "New Game" clicked then waits
    // for the frame's end, so it never resets the board under a half-done frame.
    bool inFrame_ = false;
    bool newGamePutOff_ = false;
};

}  // namespace vx
