// SPDX-License-Identifier: MIT
#pragma once
// Bounzel: a ball game against the computer. Return your own ball to hand it
// over, paint the top squares yellow, and take the computer's three balls.

#include "games/bounzel/bounzel_state.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "shell/game_form.h"
#include "shell/game_loops.h"

class QLabel;
class QPushButton;

namespace vx {

class Form4 : public GameForm, private BounzelEffects {
    Q_OBJECT
public:
    explicit Form4(GameHost& launcher);

    BounzelState& state() { return st_; }
    const BounzelState& state() const { return st_; }
    /// Running and ExitRequested (its CloseRequested): the "Continue" click's loop.
    ClickLoop& loop() { return loop_; }
    const ClickLoop& loop() const { return loop_; }

    // Controls, named as in the window's layout.
    PictureBox* Picture1 = nullptr;  // the playfield
    PictureBox* Picture2 = nullptr;  // the hidden back buffer
    QWidget* Picture3 = nullptr;     // the strip of top squares
    ControlArray<QLabel> bul;
    ControlArray<QLabel> Label1;     // the title, blue (0) and white (1)
    QPushButton* Command3 = nullptr;  // "New Game"
    QPushButton* Command4 = nullptr;  // "Exit"
    QPushButton* pomc = nullptr;      // "Help"
    QPushButton* Command1 = nullptr;  // "Continue"
    ControlArray<QLabel> lopte;       // the computer's balls
    ControlArray<QLabel> lopte2;      // the player's balls
    QLabel* Label4 = nullptr;         // "Score:"
    QLabel* Cash2 = nullptr;          // the score
    QWidget* Picture5 = nullptr;      // the help panel
    QLabel* Label5 = nullptr;         // the help text
    QPushButton* Command2 = nullptr;  // "OK"
    // Hidden source pictures.
    PictureBox* p1 = nullptr;
    PictureBox* p2 = nullptr;
    PictureBox* b1 = nullptr;
    PictureBox* b2 = nullptr;
    PictureBox* pz1 = nullptr;
    PictureBox* pz2 = nullptr;
    ControlArray<PictureBox> ball;
    ControlArray<PictureBox> bp;

    // Routines of the game, in the window because they touch its controls.
    void NewGame();
    void ServeBall();
    void ClearSquares();
    void PaintSquare(int i);
    void UnpaintSquare(int i);
    void LoseBall(int16_t c);
    /// Frames while Running; then a requested new game. Called by "Continue".
    void GameLoop();

    void KeyDown(int16_t k);
    void KeyUp(int16_t k);
    void ContinueClick();
    void NewGameClick();
    void HelpClick();
    void OkClick();

    /// The help text, its lines separated by carriage return and line feed.
    static QString HelpText();
    QStringList BrokenInvariants() const override;

protected:
    void Load() override;
    void GameKeyDown(int16_t k) override { KeyDown(k); }
    void GameKeyUp(int16_t k) override { KeyUp(k); }
    QList<int> KeysAsRead() const override { return {st_.KeysX | st_.KeysY << 2}; }

private:
    void buildPlayfield();
    void buildSide();
    void buildHelpPanel();
    void makeSquares();

    // BounzelEffects.
    void PlayBankSound(uint8_t index) override;
    void StopBankSound(int index) override;
    void ShowSquare(int i, int16_t level) override;
    void ShowScore() override;
    void ShowFlames(int16_t colour, int last) override;
    void StopLoop() override { loop_.Running = false; }

    // The phases of a frame.
    void Frame();
    void DrawPaddle(const PictureBox* left, const PictureBox* right, int x, int y);
    void DrawObstacles();
    void Draw(const PictureBox* source, int x, int y, int size);
    void ShowBackBuffer();

    BounzelState st_;
    ClickLoop loop_;
};

}  // namespace vx
