// SPDX-License-Identifier: MIT
#pragma once
// Tallimo: steer a ship under falling objects and collect the shown letters in order.

#include <QTimer>
#include <vector>

#include "games/tallimo/tallimo_state.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "shell/game_form.h"
#include "shell/game_loops.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vx {

class Form5 : public GameForm, private TallimoEffects {
    Q_OBJECT
public:
    explicit Form5(GameHost& launcher);

    TallimoState& state() { return st_; }
    const TallimoState& state() const { return st_; }

    // Controls, named as in the window's layout.
    PictureBox* field = nullptr;  // the client area's drawing surface
    QWidget* Picture4 = nullptr;  // status bar
    QWidget* Picture3 = nullptr;  // menu panel
    ControlArray<QLabel> Label1;
    ControlArray<QLabel> Label4;
    QLabel* Label5 = nullptr;
    QLabel* Cash2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QComboBox* menu2 = nullptr;
    PictureBox* Picture5 = nullptr;
    PictureBox* avion = nullptr;
    ControlArray<PictureBox> Ikonice;
    QTimer Timer1;

    // Routines of the game, in the window because they touch its controls.
    void UpdateLabels() override;
    void ApplySkill();
    void NewSequence();
    void ResetField();
    void ResetGame();
    void StartGame();
    void StartOrResume();
    void LoadHighScores();
    void SaveHighScore();
    void DrawBackdrop();
    void ShipStep(int16_t k);
    /// The Timer1 handler: the frame loop of a running game, unless it runs already.
    void Timer1Timer() { timer1Loop_.Tick(); }

    void KeyDown(int16_t k);
    void NewGameClick();

    bool menuShown() const;
    bool GameUnderWay() const override { return !menuShown(); }
    QStringList BrokenInvariants() const override;

protected:
    void Load() override;
    bool QueryUnload() override;
    void GameKeyDown(int16_t k) override { KeyDown(k); }
    // Each press moves the ship a step: nothing is held between presses.
    QList<int> KeysAsRead() const override { return {0, st_.ShipX, st_.Running, menuShown()}; }
    void Deactivated() override;

private:
    void buildStatusBar();
    void buildMenuPanel();
    void buildSprites();
    void PlayBankSound(uint8_t index) override;
    int skillIndex() const;
    std::vector<PictureBox*> sprites() const;

    // The frame loop and the phases of a frame.
    void RunFrames();
    void DrawPrizes();
    void DrawHazards(int first, int last, int group1Sprite, int group2Sprite);
    void DrawSprite(PictureBox* sprite, double x, double y);
    void PresentField();
    void EndCrashedGame();

    TallimoState st_;
    TimerLoop timer1Loop_;
    int shipStepDepth_ = 0;
    std::vector<int16_t> deferredKeys_;
};

}  // namespace vx
