// SPDX-License-Identifier: MIT
#include "games/squell/squell_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/assets.h"
#include "services/sound_bank.h"
#include "shell/controls.h"
#include "shell/game_host.h"
#include "shell/guarded.h"

namespace vx {

namespace {

using S = SquellState;

// kWindowBack is used both for the window and for the skill frame, so the frame blends into the
// window around it.
const QColor kWindowBack(0, 192, 192);
const QColor kBoardBack(192, 255, 255);
const QColor kTitleBlue(0, 0, 255);
const QColor kScoreRed(64, 0, 0);
const QColor kHelpBack(255, 224, 192);
const QColor kButtonFace(240, 240, 240);

// Listed in skill-list order: Load selects index 1, and SkillValues gives index 1 period 3 at 100
// ms, index 2 period 2 at 80 ms, and any other index period 4 at 120 ms.
const char* const kSkills[] = {QT_TRANSLATE_NOOP("vx::Form6", "Easy"), QT_TRANSLATE_NOOP("vx::Form6", "Normal"),
                                QT_TRANSLATE_NOOP("vx::Form6", "Hard")};

// The empty entries become blank lines once helpText joins the lines with newlines.
const char* const kHelpLines[] = {
    QT_TRANSLATE_NOOP("vx::Form6",
    "   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling "
    "squares from touching the ground. The catch is that you have to clean the squares in order "
    "to see the incoming squares and you have obstacles. If you push a flower on a present you "
    "can collect a bag."),
    "",
    QT_TRANSLATE_NOOP("vx::Form6", "  Use arrows or keys:"),
    QT_TRANSLATE_NOOP("vx::Form6", "   Q-up    A-down    K-left     L-right"),
    "",
    QT_TRANSLATE_NOOP("vx::Form6", "  Good luck. Have a fun.")};

// The order follows the sprite indices: kBpFiles matches kFlamePicture through kBagPicture (0 to
// 4), and kCovoFiles matches Facing 0 to 3 as stepPlayer sets it (up, right, down, left).
const char* const kBpFiles[] = {"flame", "flower", "square", "present", "bag"};
const char* const kCovoFiles[] = {"player_up", "player_right", "player_down", "player_left"};

GameTraits squellTraits()
{
    return {GameIndex::Squell, {2, 11}};
}

QString helpText()
{
    QStringList lines;
    // Each line goes through tr when helpText is called, so the help takes the language in force
    // when Load runs.
    for (const char* line : kHelpLines)
        lines << Form6::tr(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

Form6::Form6(GameHost& launcher) : GameForm(launcher, squellTraits())
{
    setWindowTitle(QStringLiteral("Squell"));
    SetBackColour(*this, kWindowBack);

    Picture1 = new PictureBox(this);
    Picture1->setBorder(true);
    // 21 cells of 16 pixels span 336 pixels, which fits inside the 340 by 341 box.
    Picture1->setGeometry(64, 64, 340, 341);
    Picture1->setBoxSize(340, 341);
    Picture1->surface().setBackColor(kBoardBack);

    buildSideControls();
    // Made after the board, so each lies on top of it; the help panel covers "Continue".
    Command1 = MakeButton(this, QRect(200, 208, 73, 25), tr("Continue"), kButtonFace);
    connect(Command1, &QPushButton::clicked, this, [this] { ContinueClick(); });
    buildHelpPanel();
    SetKeyboardButtons({Command1, Command3, pomc, Command2});
    UseLoop(loop_);
}

void Form6::buildSideControls()
{
    Command3 = MakeButton(this, QRect(488, 120, 129, 25), tr("New Game"),
                          QColor(255, 255, 192));
    Command4 =
        MakeButton(this, QRect(488, 152, 129, 25), tr("Exit"), QColor(192, 255, 192));
    pomc =
        MakeButton(this, QRect(488, 184, 129, 25), tr("Help"), QColor(255, 192, 255));
    connect(Command3, &QPushButton::clicked, this, [this] { NewGameClick(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ExitClick(); });
    connect(pomc, &QPushButton::clicked, this, [this] { HelpClick(); });

    // The skill list's geometry is relative to Frame1, not to the window.
    Frame1 = MakeFrame(this, QRect(488, 216, 129, 57), tr("Skill"), kWindowBack);
    Skill = MakeList(Frame1, QRect(8, 24, 113, 21));

    const TitlePair title =
        MakeTitle(this, QRect(504, 40, 145, 49), QPoint(506, 42), QStringLiteral("Squell"),
                  {QStringLiteral("Comic Sans MS"), 27.75, true});
    // MakeTitle returns two labels; the blue one is stored at index 0 and the white one at index
    // 1.
    Label1.Set(0, title.blue);
    Label1.Set(1, title.white);

    Label4.Set(0, MakeLabel(this, QRect(488, 376, 41, 17), tr("Score:"), kScoreRed,
                            kTahomaBold));
    // Cash2 starts empty; ResetSquares sets it to "0" and ShowScore updates it after that.
    Cash2 = MakeLabel(this, QRect(536, 376, 121, 17), {}, kScoreRed, kTahomaBold);
}

void Form6::buildHelpPanel()
{
    Picture5 = MakePanel(this, QRect(97, 120, 275, 233), kHelpBack);
    Label5 = MakeLabel(Picture5, QRect(16, 40, 233, 185), {}, kTitleBlue, kTahoma, true);
    Command2 =
        MakeButton(Picture5, QRect(225, 207, 41, 17), tr("OK"), QColor(192, 255, 192));
    connect(Command2, &QPushButton::clicked, this, [this] { OkClick(); });

    // Each source box is a hidden child of the help panel and serves only as a 16 by 16 surface
    // that drawPicture copies from, matching kCellSize.
    auto makeSource = [this](const char* file) {
        auto* box = new PictureBox(Picture5);
        box->setBoxSize(16, 16);
        // The transparent pixels of a picture show the key colour in the box's own
        // image, which keyed copies leave out.
        box->surface().setBackColor(QColor::fromRgb(TransparentKey));
        box->setPicture(AssetPicture(QStringLiteral(":/squell/%1.png").arg(QLatin1String(file))), true);
        box->hide();
        return box;
    };
    // Five bp sources and four covo sources, one for each entry of the file tables, at the same
    // index.
    for (int i = 0; i < 5; ++i)
        bp.Set(i, makeSource(kBpFiles[i]));
    for (int i = 0; i < 4; ++i)
        covo.Set(i, makeSource(kCovoFiles[i]));
    Picture5->hide();
}

// ---- Load, keys and buttons ----

void Form6::Load()
{
    Guarded([&] {
        // The board takes its picture before keepClearedBoard copies it; ClearBoard and
        // RestoreCell copy from that copy, so this order matters.
        Picture1->setPicture(launcher().Picture4->surface().picture());
        keepClearedBoard();
    });
    Guarded([&] { ApplyWindowStyle(); });
    loop_.CloseRequested = false;
    loop_.Running = false;
    Guarded([&] { SwitchDisplayMode(); });
    Guarded([&] { TakeLauncherIcon(); });
    for (const auto& [index, source] : covo.items())
        Guarded([&] { source->hide(); });
    Guarded([&] {
        Skill->clear();
        for (const char* skill : kSkills)
            Skill->addItem(tr(skill));
        // Index 1 is the default pace: three frames per row at 100 ms per frame.
        Skill->setCurrentIndex(1);
    });
    Guarded([&] { SeedRandom(); });
    for (const auto& [index, source] : bp.items())
        Guarded([&] { source->hide(); });
    Guarded([&] { Label5->setText(helpText()); });
    // ResetSquares comes last, after the board copy exists, so its ClearBoard has something to
    // copy from.
    Guarded([&] { ResetSquares(); });
}

void Form6::ResetSquares()
{
    // This gives the waiting state that BrokenInvariants checks for when nothing runs: Continue
    // shown, and Help and the skill list enabled.
    loop_.Running = false;
    Guarded([&] { ClearBoard(); });
    Guarded([&] { Command1->show(); });
    Guarded([&] { pomc->setEnabled(true); });
    Guarded([&] { Skill->setEnabled(true); });
    Guarded([&] { Picture5->hide(); });
    // The score and Cash2 are reset together, so the label check in BrokenInvariants still holds.
    st_.Score = 0;
    Guarded([&] { Cash2->setText(QStringLiteral("0")); });
    st_.PlayerCol = S::kStartCol;
    st_.PlayerRow = S::kStartRow;
    // The player is drawn facing up (covo 0) at cell (10, 16), which is pixel (160, 256).
    Guarded([&] { DrawCovo(0, st_.PlayerCol, st_.PlayerRow); });
    Guarded([&] { Picture1->Refresh(); });
}

void Form6::NewGameClick()
{
    // During PlayFrame the reset is only recorded; Frame calls resetNow once PlayFrame has
    // returned.
    if (inFrame_) {
        newGamePutOff_ = true;
        return;
    }
    resetNow();
}

void Form6::resetNow()
{
    // The flag is cleared first, so the check in Frame does not reset the board a second time.
    newGamePutOff_ = false;
    loop_.CloseRequested = false;
    // Setting Running to false ends RunSquares's while loop after the current frame.
    loop_.Running = false;
    Guarded([&] { ResetSquares(); });
}

void Form6::ContinueClick()
{
    // A loop still unwinding after a stop counts as running: a new game waits for it.
    if (!loop_.CanStart())
        return;
    loop_.CloseRequested = false;
    // ResetSquares shows Continue and enables Help and the skill list, so the next steps must
    // follow it to lock them again for the game.
    Guarded([&] { ResetSquares(); });
    Guarded([&] { pomc->setEnabled(false); });
    Guarded([&] { Skill->setEnabled(false); });
    // Running must be true before Run, or RunSquares's loop would exit at once; the skill list is
    // already disabled when StartGame reads its index.
    loop_.Running = true;
    Guarded([&] { Command1->hide(); });
    loop_.Run(*this, [this] { RunSquares(); });
}

void Form6::HelpClick()
{
    Picture5->show();
}

void Form6::OkClick()
{
    Picture5->hide();
}

QStringList Form6::BrokenInvariants() const
{
    // Inside a frame (a sound's pump) the state is half-way through its steps.
    QStringList broken = vx::BrokenInvariants(st_, loop_.Running && !inFrame_);
    // The label must show exactly the score's decimal text.
    if (Cash2->text() != QString::number(st_.Score))
        broken
            << QStringLiteral("Cash2 shows %1 for a score of %2").arg(Cash2->text()).arg(st_.Score);
    if (loop_.Running && (!Command1->isHidden() || pomc->isEnabled() || Skill->isEnabled()))
        broken << QStringLiteral(
            "a game runs with \"Continue\", \"Help\" or the skill list usable");
    // Depth 0 leaves out a loop that is still unwinding after a stop, during which the controls
    // may not be unlocked yet.
    if (!loop_.Running && loop_.Depth() == 0 && !Command1->isHidden() &&
        (!pomc->isEnabled() || !Skill->isEnabled()))
        broken << QStringLiteral("waiting with \"Help\" or the skill list disabled");
    return broken;
}

// ---- The board and what a frame asks of the window ----

// The board cleared once to its base picture and kept: clearing and restoring
// copy from it row by row instead of painting the base picture again.
void Form6::keepClearedBoard()
{
    const Surface& board = Picture1->surface();
    // The size and back colour come from the board, so the copy matches it pixel for pixel.
    clearedBoard_ = Surface(board.width(), board.height(), board.backColor());
    clearedBoard_.setPicture(board.picture());
}

void Form6::ClearBoard()
{
    Surface& board = Picture1->surface();
    // A full-size opaque copy from the saved board, so every earlier sprite is overwritten.
    OpaqueCopy(board, 0, 0, board.width(), board.height(), clearedBoard_, 0, 0);
}

// The pictures' transparent pixels are the key colour in their boxes' images, so a
// keyed copy paints each picture as it is; the square has none.
void Form6::drawPicture(const PictureBox* source, int x, int y)
{
    if (!source)
        return;
    const Surface& from = source->surface();
    // A picture with an alpha channel is copied with keying, so its transparent pixels leave the
    // board visible; a picture without one is copied whole.
    if (from.picture().hasAlphaChannel())
        KeyedCopy(Picture1->surface(), x, y, S::kCellSize, S::kCellSize, from, 0, 0, S::kCellSize,
                  S::kCellSize, TransparentKey);
    else
        OpaqueCopy(Picture1->surface(), x, y, S::kCellSize, S::kCellSize, from, 0, 0);
}

void Form6::DrawBp(int picture, int16_t col, int16_t row)
{
    // Cells map to pixels at 16 per cell: column 3, row 5 is drawn at (48, 80).
    drawPicture(bp(picture), col * S::kCellSize, row * S::kCellSize);
}

void Form6::DrawCovo(int16_t facing, int16_t col, int16_t row)
{
    drawPicture(covo(facing), col * S::kCellSize, row * S::kCellSize);
}

void Form6::RestoreCell(int16_t col, int16_t row)
{
    const int x = col * S::kCellSize;
    const int y = row * S::kCellSize;
    // Copies the same rectangle from the saved board, erasing any sprite drawn in the cell.
    OpaqueCopy(Picture1->surface(), x, y, S::kCellSize, S::kCellSize, clearedBoard_, x, y);
}

void Form6::PlayBankSound(uint8_t index)
{
    vx::PlayBankSound(launcher().EmbedSound1, index);
}

void Form6::ShowScore()
{
    // ShowScore reads Score, so it must be called after the score changes, as collectAndClean and
    // catchSquare do.
    Cash2->setText(QString::number(st_.Score));
}

}  // namespace vx
