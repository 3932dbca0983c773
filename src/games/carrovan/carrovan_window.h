// SPDX-License-Identifier: MIT
#pragma once
// Carrovan: steer a car up an endless road that scrolls down and bends.

#include <QTimer>
#include <vector>

#include "games/carrovan/carrovan_state.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "shell/game_form.h"
#include "shell/game_loops.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vx {

class Form3 : public GameForm, private CarrovanEffects {
    Q_OBJECT
public:
    explicit Form3(GameHost& launcher);

    CarrovanState& state() { return st_; }
    const CarrovanState& state() const { return st_; }
    CarrovanPictures& pictures() { return pics_; }

    // Controls, named as in the window's layout.
    PictureBox* field = nullptr;  // the play area
    QWidget* Picture2 = nullptr;  // menu panel
    ControlArray<QLabel> Label1;  // 0: the score panel's title; 1, 2: the menu's title pair
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* tekst = nullptr;
    QLabel* Label5 = nullptr;
    QWidget* Picture8 = nullptr;
    QLabel* sp = nullptr;
    QScrollBar* VScrollbar1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Skill = nullptr;
    QLabel* Label9 = nullptr;
    QWidget* Picture7 = nullptr;  // status bar
    QLabel* Label6 = nullptr;
    QWidget* Picture6 = nullptr;  // score panel
    QLabel* Label2 = nullptr;
    QLabel* roadbod = nullptr;
    QLabel* Image2 = nullptr;  // the bag
    QLabel* novacamount = nullptr;
    QLabel* novacabod = nullptr;
    QLabel* Image1 = nullptr;  // the rabbit
    QLabel* zekoamount = nullptr;
    QLabel* zekobodi = nullptr;
    QWidget* Line1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* totalbod = nullptr;
    QPushButton* Command6 = nullptr;
    PictureBox* autic = nullptr;
    PictureBox* auticl = nullptr;
    PictureBox* auticd = nullptr;
    QTimer Timer2;

    // Routines of the game, in the window because they touch its controls.
    void ApplySkill();
    void ApplySpeed();
    void LoadSpeed();
    void SaveSpeed();
    /// Copies the road into the play area at once and shows it.
    void BlitRoad() override;
    /// The road scrolled as it is now, shown unless told otherwise; the play area
    /// is drawn only when it is to be shown (ComposeRoad).
    void ScrollRoad(bool show = true);
    void NewGame();
    void StartRoad();
    void DriveStep(int16_t key);
    void UpdateStatus();
    /// True while a car step is under way (its sounds pump events).
    bool StepUnderWay() const { return driveDepth_ > 0; }
    /// The Timer2 handler: the frame loop, unless it runs already.
    void Timer2Timer() { timer2Loop_.Tick(); }

    void KeyDown(int16_t key);
    void KeyUp(int16_t key);
    void NewGameClick();

    bool MenuShown() const override;
    /// The drive is under way while the menu is away (the road runs behind the menu too).
    bool GameUnderWay() const override { return !MenuShown(); }
    int SkillIndex() const override;
    QStringList BrokenInvariants() const override;

    /// The help text of the menu panel.
    static QString HelpText();

protected:
    void Load() override;
    bool QueryUnload() override;
    void GameKeyDown(int16_t key) override { KeyDown(key); }
    void GameKeyUp(int16_t key) override { KeyUp(key); }
    QList<int> KeysAsRead() const override
    {
        return {st_.HeldKeys, st_.GearValue, st_.CarX, MenuShown()};
    }
    void Deactivated() override;

private:
    void buildPlayArea();
    void buildMenuPanel();
    void buildStatusBar();
    void buildScorePanel();
    void buildSprites();
    void loadPictures();

    // CarrovanEffects
    void PlayBankSound(uint8_t index) override;
    void DisableSkill() override;
    void ShowPose(CarPose pose, int16_t x) override;
    void ShowStatusLine(const QString& text) override;
    void ShowScorePanel(const ScoreSheet& sheet) override;

    // The frame loop and the phases of a frame.
    void RunFrames();
    void Frame();
    void PacingWait();
    void SamplePass();
    void ComposeRoad();
    bool MayMarkAHit() const;

    CarrovanState st_;
    CarrovanPictures pics_;
    QImage bagIcon_;
    QImage rabbitIcon_;
    TimerLoop timer2Loop_;
    // The road the play area is to show when it is next shown, where it is not drawn
    // yet: the offsets it was scrolled to.
    bool roadPending_ = false;
    std::array<int16_t, 2> pendingOffset_{};
    // Cleared by whatever may change the frame's time (a key, the speed, a new game,
    // closing), so that the wait ends and is measured again against the new time.
    bool paceUnchanged_ = false;
    // Keys pressed or released while a car step is under way, in the order they
    // came; they are applied once the step is over.
    struct DeferredKey {
        int16_t key;
        bool down;
    };
    int driveDepth_ = 0;
    std::vector<DeferredKey> deferredKeys_;
};

}  // namespace vx
