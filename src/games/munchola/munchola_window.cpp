// SPDX-License-Identifier: MIT
#include "games/munchola/munchola_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/assets.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "services/sound_bank.h"
#include "shell/controls.h"
#include "shell/game_host.h"
#include "shell/guarded.h"

namespace vx {

namespace {

using S = MuncholaState;

const QColor kWindowColour(0, 192, 192);
const QColor kBoardColour(192, 255, 255);
const QColor kButtonFace(240, 240, 240);

// List order is the index SkillFor reads: 0 Easy, 1 Normal, 2 Hard.
const char* const kSkills[] = {QT_TRANSLATE_NOOP("vx::Form2", "Easy"), QT_TRANSLATE_NOOP("vx::Form2", "Normal"),
                                QT_TRANSLATE_NOOP("vx::Form2", "Hard")};

const char* const kHelpText = QT_TRANSLATE_NOOP(
    "vx::Form2",
    "Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. "
    "Use the firetraps to slow down the food. A penguin tries to put out fire.\n"
    "\n"
    "Use arrows or keys:\n"
    "  Q-up  A-down\n"
    "  K-left   L-right");

GameTraits muncholaTraits()
{
    return {GameIndex::Munchola, {2}};
}

}  // namespace

Form2::Form2(GameHost& launcher) : GameForm(launcher, muncholaTraits())
{
    setWindowTitle(QStringLiteral("Munchola"));
    SetBackColour(*this, kWindowColour);
    buildControls();
    UseLoop(loop_);
}

// The board is 480 pixels square. The 15 hidden boxes hold pictures bp0 to bp14, indexed by
// MuncholaState's picture codes, and serve only as sources for Blit's 16 x 16 copy. Their
// background is set to the same TransparentKey that Blit passes to KeyedCopy.
void Form2::buildControls()
{
    Picture1 = new PictureBox(this);
    Picture1->setGeometry(0, 0, S::kBoard, S::kBoard);
    Picture1->setBoxSize(S::kBoard, S::kBoard);
    Picture1->surface().setBackColor(kBoardColour);
    Picture1->surface().clear();
    for (int n = 0; n <= S::kPenguinRight; ++n) {
        auto* sprite = new PictureBox(Picture1);
        sprite->surface().setBackColor(QColor::fromRgb(TransparentKey));
        sprite->setBoxSize(20, 20);
        sprite->surface().setPicture(AssetPicture(QStringLiteral(":/munchola/bp%1.png").arg(n)));
        sprite->hide();
        bp.Set(n, sprite);
    }

    Command3 = MakeButton(this, QRect(496, 120, 129, 25), tr("New Game"),
                          QColor(255, 255, 192));
    Command4 = MakeButton(this, QRect(496, 152, 129, 25), tr("Exit"),
                          QColor(192, 255, 192));
    connect(Command3, &QPushButton::clicked, this, [this] { NewGameClick(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ExitClick(); });

    SkillFrame = MakeFrame(this, QRect(496, 184, 129, 57), tr("Skill"), kWindowColour);
    Skill = MakeList(SkillFrame, QRect(8, 24, 113, 21));

    pingo = MakeCheckBox(this, QRect(496, 256, 113, 17), tr("Use penguin"),
                         kWindowColour);
    // Checked by default; penguinOn reads it every frame, and ContinueClick disables it for the
    // game.
    pingo->setChecked(true);

    Label5 = MakeLabel(this, QRect(488, 304, 145, 133), {}, QColor(0, 0, 255), kTahoma, true);

    const TitlePair title = MakeTitle(this, QRect(496, 8, 145, 49), QPoint(498, 10),
                                      QStringLiteral("Munchola"),
                                      {QStringLiteral("Comic Sans MS"), 20.25, true});
    Label1.Set(0, title.blue);
    Label1.Set(2, title.white);

    Cash2 = MakeLabel(this, QRect(496, 450, 137, 17), QStringLiteral("0:0:0"), QColor(64, 0, 0),
                      {QStringLiteral("Tahoma"), 9.75, true});

    // Made last, so it lies on top of the board.
    Command1 = MakeButton(this, QRect(200, 200, 81, 25), tr("Continue"), kButtonFace);
    connect(Command1, &QPushButton::clicked, this, [this] { ContinueClick(); });
    SetKeyboardButtons({Command1, Command3, nullptr});
}

// Loop flags are cleared first. The random source is seeded before ResetBoard draws the penguin's
// corner, and the skill list is filled before any game reads its index.
void Form2::Load()
{
    Guarded([&] { ApplyWindowStyle(); });
    loop_.CloseRequested = false;
    loop_.Running = false;
    Guarded([&] {
        Skill->clear();
        for (const char* skill : kSkills)
            Skill->addItem(tr(skill));
        // Normal is the default skill.
        Skill->setCurrentIndex(1);
    });
    Guarded([&] { SwitchDisplayMode(); });
    Guarded([&] { TakeLauncherIcon(); });
    Guarded([&] { SeedRandom(); });
    // Each picture box is hidden and resized again, as in buildControls.
    for (const auto& [index, sprite] : bp.items()) {
        Guarded([&] {
            sprite->hide();
            sprite->setBoxSize(20, 20);
        });
    }
    Guarded([&] { Label5->setText(tr(kHelpText)); });
    Guarded([&] { ResetBoard(); });
}

// Stops the loop and restores the waiting board: controls enabled, Continue shown, clock and eaten
// count at zero, player at its start and penguin in a random corner. Foods and fires stay as they
// are until BeginGame deals the next game, and the held keys are kept.
void Form2::ResetBoard()
{
    Guarded([&] { pingo->setEnabled(true); });
    loop_.Running = false;
    Guarded([&] { Skill->setEnabled(true); });
    Guarded([&] { Picture1->surface().clear(); });
    Guarded([&] { Command1->show(); });
    st_.EatenCount = 0;
    Guarded([&] { Cash2->setText(QStringLiteral("0:0:0")); });
    st_.PlayerX = S::kPlayerStartX;
    st_.PlayerY = S::kPlayerStartY;
    Guarded([&] {
        Random& random = SharedRandom();
        // Each axis gets 0 or 464, so the penguin starts in one of the four corner cells.
        st_.PenguinX = static_cast<int16_t>(S::kLastPosition * random.Below(2));
        st_.PenguinY = static_cast<int16_t>(S::kLastPosition * random.Below(2));
    });
    Guarded([&] { Blit(S::kPlayerLeft, S::kPlayerStartX, S::kPlayerStartY); });
    Guarded([&] { Picture1->Refresh(); });
}

// ---- Keys and buttons ----

void Form2::KeyDown(int16_t k)
{
    // Up and left set bit 1, down and right bit 2, and only while the player is not already at
    // that edge.
    switch (DirectionOfKey(k)) {
    case Direction::Up:
        if (st_.PlayerY > 0)
            st_.KeysV |= 1;
        break;
    case Direction::Down:
        if (st_.PlayerY < S::kLastPosition)
            st_.KeysV |= 2;
        break;
    case Direction::Left:
        if (st_.PlayerX > 0)
            st_.KeysH |= 1;
        break;
    case Direction::Right:
        if (st_.PlayerX < S::kLastPosition)
            st_.KeysH |= 2;
        break;
    case Direction::None:
        break;
    }
}

void Form2::KeyUp(int16_t k)
{
    switch (DirectionOfKey(k)) {
    // A release clears only its own bit, so the opposite key keeps working if it is still held.
    case Direction::Up: st_.KeysV &= 2; break;
    case Direction::Down: st_.KeysV &= 1; break;
    case Direction::Left: st_.KeysH &= 2; break;
    case Direction::Right: st_.KeysH &= 1; break;
    case Direction::None: break;
    }
}

// Clearing Running stops RunGame's loop and ends any wait at once; the board is then reset.
void Form2::NewGameClick()
{
    loop_.CloseRequested = false;
    loop_.Running = false;
    Guarded([&] { ResetBoard(); });
}

// ResetBoard runs first and clears Running, so Running is set only after it. The penguin box is
// disabled before the loop, so penguinOn cannot change mid-game.
void Form2::ContinueClick()
{
    if (!loop_.CanStart())
        return;
    loop_.CloseRequested = false;
    Guarded([&] { ResetBoard(); });
    Guarded([&] { pingo->setEnabled(false); });
    loop_.Running = true;
    Guarded([&] { Command1->hide(); });
    loop_.Run(*this, [this] { RunGame(); });
}

bool Form2::penguinOn() const
{
    return pingo->isChecked();
}

// EatFoods asks for sound 2 of the launcher's bank when a food is eaten.
void Form2::PlayBankSound(uint8_t index)
{
    vx::PlayBankSound(launcher().EmbedSound1, index);
}

// foodsDealt_ turns true once RunGame's BeginGame has run, so foods are checked only from then on.
QStringList Form2::BrokenInvariants() const
{
    return vx::BrokenInvariants(st_, foodsDealt_);
}

}  // namespace vx
