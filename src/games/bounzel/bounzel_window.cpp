// SPDX-License-Identifier: MIT
#include "games/bounzel/bounzel_window.h"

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

using S = BounzelState;

const QColor kTeal(0, 192, 192);
const QColor kDarkRed(64, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kButtonFace(240, 240, 240);
const QColor kLightYellow(255, 255, 192);
const QColor kLightGreen(192, 255, 192);
const QColor kPink(255, 192, 255);
const QColor kPeach(255, 224, 192);

// The strip is one pixel taller than a square, and makeSquares puts squares 16 pixels apart, so
// each 17-pixel square overlaps its neighbour by one pixel column.
constexpr int kStripHeight = 18;
constexpr int kSquareSide = 17;
constexpr int kIndicatorSide = 18;

GameTraits bounzelTraits()
{
    // Closing the window stops no clip.
    return {GameIndex::Bounzel, {}};
}

// A hidden holder of one of the game's 16 x 16 pictures.
PictureBox* MakeSource(QWidget* parent, const QString& name)
{
    // The box is a child of the control it serves but stays hidden: its image is only read back,
    // by PixmapOf for labels and by the drawing routines for the playfield.
    auto* box = new PictureBox(parent);
    const QImage picture = AssetPicture(QStringLiteral(":/bounzel/%1.png").arg(name));
    // The picture is converted to 32-bit ARGB before it is stored, so every source holds the same
    // format whatever the asset file held.
    box->setPicture(picture.convertToFormat(QImage::Format_ARGB32), true);
    box->hide();
    return box;
}

QPixmap PixmapOf(const PictureBox* source)
{
    // A null source yields a null QPixmap, so a label given one is left blank.
    return source ? QPixmap::fromImage(source->surface().picture()) : QPixmap();
}

// An image control: a picture at its top-left, the window showing around it.
QLabel* MakeImage(QWidget* parent, QRect area)
{
    auto* image = new QLabel(parent);
    image->setGeometry(area);
    // Top-left alignment keeps a 16 x 16 picture in the corner of a larger label, and the
    // translucent background lets the parent's colour show around it.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setAttribute(Qt::WA_TranslucentBackground);
    return image;
}

}  // namespace

// The three builders assign the button pointers, so they must run before SetKeyboardButtons
// receives them.
Form4::Form4(GameHost& launcher) : GameForm(launcher, bounzelTraits())
{
    setWindowTitle(QStringLiteral("Bounzel"));
    SetBackColour(*this, kTeal);
    buildPlayfield();
    buildSide();
    buildHelpPanel();
    SetKeyboardButtons({Command1, Command3, pomc, Command2});
    UseLoop(loop_);
}

void Form4::buildPlayfield()
{
    Picture1 = new PictureBox(this);
    Picture1->setBorder(true);
    Picture1->move(72, 72);
    Picture1->setBoxSize(339, 341);
    p1 = MakeSource(Picture1, QStringLiteral("p1"));
    p2 = MakeSource(Picture1, QStringLiteral("p2"));
    b1 = MakeSource(Picture1, QStringLiteral("b1"));
    b2 = MakeSource(Picture1, QStringLiteral("b2"));

    // The strip sits straight above the playfield: y 54 = 72 - 18, with the same x and width. Load
    // recomputes this from Picture1's geometry.
    Picture3 = MakePanel(this, QRect(72, 54, 339, kStripHeight), kButtonFace);
    // Only square 0 exists after construction. makeSquares adds the rest and positions all of
    // them.
    bul.Set(0, MakeImage(Picture3, QRect(1, 0, kSquareSide, kSquareSide)));

    // The back buffer gets its image and size from Picture1 in Load and is never shown.
    Picture2 = new PictureBox(this);
    Picture2->setBorder(true);
    Picture2->hide();

    // bp index 1 belongs to the window, while indices 0 and 2 belong to the help panel. Load hides
    // all three.
    bp.Set(1, MakeSource(this, QStringLiteral("bp1")));

    // "Continue" lies over the playfield.
    Command1 = MakeButton(this, QRect(208, 224, 73, 25), tr("Continue"), kButtonFace);
    connect(Command1, &QPushButton::clicked, this, [this] { ContinueClick(); });
}

void Form4::buildSide()
{
    // The white copy lies under the blue one, two pixels right and down.
    const TitlePair title = MakeTitle(this, QRect(496, 40, 145, 49), QPoint(498, 42),
                                      QStringLiteral("Bounzel"),
                                      {QStringLiteral("Comic Sans MS"), 24, true});
    Label1.Set(0, title.blue);
    Label1.Set(1, title.white);

    Command3 = MakeButton(this, QRect(488, 128, 129, 25), tr("New Game"), kLightYellow);
    Command4 = MakeButton(this, QRect(488, 160, 129, 25), tr("Exit"), kLightGreen);
    pomc = MakeButton(this, QRect(488, 192, 129, 25), tr("Help"), kPink);
    connect(Command3, &QPushButton::clicked, this, [this] { NewGameClick(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ExitClick(); });
    connect(pomc, &QPushButton::clicked, this, [this] { HelpClick(); });

    // This makes two rows of three indicators at x 536, 560 and 584: the computer's row at y 304
    // and the player's at 336. Each starts with a box frame, which NewGame removes when it sets
    // the ball pictures.
    for (int i = 0; i <= 2; ++i) {
        for (auto [row, y] : {std::pair{&lopte, 304}, {&lopte2, 336}}) {
            QLabel* indicator = MakeImage(this, QRect(536 + 24 * i, y, kIndicatorSide, kIndicatorSide));
            indicator->setFrameStyle(QFrame::Box | QFrame::Plain);
            row->Set(i, indicator);
        }
    }

    Label4 = MakeLabel(this, QRect(488, 384, 41, 17), tr("Score:"), kDarkRed, kTahomaBold);
    Cash2 = MakeLabel(this, QRect(536, 384, 121, 17), {}, kDarkRed, kTahomaBold);
}

void Form4::buildHelpPanel()
{
    // Made last, so it lies over the playfield and "Continue".
    Picture5 = MakePanel(this, QRect(105, 120, 273, 249), kPeach);
    pz1 = MakeSource(Picture5, QStringLiteral("pz1"));
    pz2 = MakeSource(Picture5, QStringLiteral("pz2"));
    for (int i = 0; i <= 2; ++i)
        ball.Set(i, MakeSource(Picture5, QStringLiteral("ball%1").arg(i)));
    bp.Set(0, MakeSource(Picture5, QStringLiteral("bp0")));
    bp.Set(2, MakeSource(Picture5, QStringLiteral("bp2")));
    Label5 = MakeLabel(Picture5, QRect(8, 24, 249, 201), {}, kBlue, kTahoma, true);
    Command2 = MakeButton(Picture5, QRect(224, 224, 41, 17), tr("OK"), kLightGreen);
    connect(Command2, &QPushButton::clicked, this, [this] { OkClick(); });
}

QString Form4::HelpText()
{
    const QString lines[] = {
        tr("   Bounzel was written for Vexlor Pack in 2026. "
                       "Bounzel is a ball game that you play against the computer. You control "
                       "the light blue player and its grey ball. If the ball falls down you or "
                       "computer can change its color. If your ball drops down on the ground you "
                       "lose the ball. Computer loses a game if you paint all the top squares in "
                       "yellow. Each square has to be at least a half in yellow. Computer can "
                       "paint the squares too. Ball speed depends on a rush."),
        QString(),
        tr("  Use arrows or keys:"),
        tr("   Q-up    A-down    K-left     L-right"),
        QString(),
        tr("  Good luck. Have a fun."),
    };
    // Joining with CRLF turns each empty entry into a blank line. The six entries give five
    // separators.
    QStringList text(std::begin(lines), std::end(lines));
    return text.join(QStringLiteral("\r\n"));
}

// ---- Load ----

void Form4::Load()
{
    // The playfield starts with the launcher's Picture2 image, and the back buffer is later copied
    // from the playfield, so both start out the same.
    Guarded([&] { Picture1->surface().setPicture(launcher().Picture2->surface().picture()); });
    Guarded([&] { ApplyWindowStyle(); });
    // Clearing these flags first means a reloaded window starts with no pending close, no queued
    // new game and no running loop.
    loop_.CloseRequested = false;
    st_.NewGameRequested = false;
    loop_.Running = false;
    Guarded([&] {
        for (PictureBox* hidden : {p1, p2, b1, b2, pz1, pz2, Picture2})
            hidden->hide();
    });
    Guarded([&] { Picture2->surface().setPicture(Picture1->surface().picture()); });
    // With Picture1 at (72, 72), this puts the strip at y 54 with the playfield's width, whatever
    // size the playfield has.
    Guarded([&] { Picture3->setGeometry(Picture1->x(), Picture1->y() - kStripHeight, Picture1->width(), kStripHeight); });
    Guarded([&] { Picture2->setBoxSize(Picture1->width(), Picture1->height()); });
    Guarded([&] { SwitchDisplayMode(); });
    Guarded([&] { SeedRandom(); });
    Guarded([&] { Label5->setText(HelpText()); });
    Guarded([&] {
        for (int i = 0; i <= 2; ++i) {
            bp.With(i, [](PictureBox& box) { box.hide(); });
            ball.With(i, [](PictureBox& box) { box.hide(); });
        }
    });
    // makeSquares runs before NewGame, so every square label exists when NewGame clears the
    // squares.
    Guarded([&] { makeSquares(); });
    Guarded([&] { NewGame(); });
}

// bul(0) is part of the layout; the other twenty are made like it the first time.
void Form4::makeSquares()
{
    // Square i goes to x = 16 i + 1: square 0 at 1, square 3 at 49. A second Load reuses the
    // existing labels instead of making new ones.
    for (int i = 0; i < S::kSquares; ++i) {
        QLabel* square = bul(i);
        if (!square) {
            square = MakeImage(Picture3, QRect(0, 0, kSquareSide, kSquareSide));
            bul.Set(i, square);
        }
        square->move(16 * i + 1, 0);
        square->show();
    }
}

// ---- The game's routines ----

void Form4::NewGame()
{
    // This restores the idle layout that ContinueClick changes: "Continue" shown, Help enabled and
    // the help panel closed.
    Guarded([&] {
        Command1->show();
        pomc->setEnabled(true);
        Picture5->hide();
    });
    Guarded([&] { ClearSquares(); });
    ResetCounts(st_);
    // Every computer indicator gets the blue ball picture and every player indicator the grey one.
    // Their frames are dropped, replacing any flames from ShowFlames.
    Guarded([&] {
        for (int i = 0; i <= 2; ++i) {
            lopte.With(i, [&](QLabel& indicator) {
                indicator.setPixmap(PixmapOf(ball(S::kBlue)));
                indicator.setFrameStyle(QFrame::NoFrame);
            });
            lopte2.With(i, [&](QLabel& indicator) {
                indicator.setPixmap(PixmapOf(ball(S::kGrey)));
                indicator.setFrameStyle(QFrame::NoFrame);
            });
        }
    });
    Guarded([&] { Cash2->setText(QStringLiteral("0")); });
    Guarded([&] { ServeBall(); });
}

void Form4::ServeBall()
{
    // The state is reset before both surfaces are cleared. PlaceForServe then picks positions from
    // the shared random source, the computer's paddle is drawn from p1/p2 and the player's from
    // b1/b2, and ShowBackBuffer presents the result.
    ResetBallForServe(st_);
    Picture1->surface().clear();
    Picture2->surface().clear();
    PlaceForServe(st_, SharedRandom());
    DrawPaddle(p1, p2, st_.CompX, st_.CompY);
    DrawPaddle(b1, b2, st_.PlayerX, st_.PlayerY);
    ShowBackBuffer();
}

void Form4::ClearSquares()
{
    // These wrappers hand the shared state to the free rules with this window as their
    // BounzelEffects, and the rules call back into ShowSquare, ShowScore, ShowFlames, the sound
    // methods and StopLoop.
    vx::ClearSquares(st_, *this);
}

void Form4::PaintSquare(int i)
{
    vx::PaintSquare(st_, i, *this);
}

void Form4::UnpaintSquare(int i)
{
    vx::UnpaintSquare(st_, i, *this);
}

void Form4::LoseBall(int16_t c)
{
    vx::LoseBall(st_, c, *this);
}

void Form4::PlayBankSound(uint8_t index)
{
    vx::PlayBankSound(launcher().EmbedSound1, index);
}

void Form4::StopBankSound(int index)
{
    launcher().EmbedSound1.With(index, [](EmbedSound& sound) { sound.StopSound(); });
}

void Form4::ShowSquare(int i, int16_t level)
{
    // level picks one of the three bp pictures (0..2) for square i.
    bul.With(i, [&](QLabel& square) { square.setPixmap(PixmapOf(bp(level))); });
}

void Form4::ShowScore()
{
    Cash2->setText(QString::number(st_.Score));
}

void Form4::ShowFlames(int16_t colour, int last)
{
    // kBlue picks the computer's row and any other colour the player's. Indicators 0..last get the
    // flame picture, so last = 1 changes the first two.
    const ControlArray<QLabel>& side = colour == S::kBlue ? lopte : lopte2;
    for (int i = 0; i <= last; ++i)
        side.With(i, [&](QLabel& indicator) { indicator.setPixmap(PixmapOf(ball(S::kFlame))); });
}

// ---- Keys and buttons ----

void Form4::KeyDown(int16_t k)
{
    // KeysY uses bit 1 for up and bit 2 for down; KeysX uses bit 1 for left and bit 2 for right. A
    // key sets its bit only while the player is not already at that edge, and opposite bits may
    // both be set.
    switch (DirectionOfKey(k)) {
    case Direction::Up:
        if (st_.PlayerY > 0)
            st_.KeysY |= 1;
        break;
    case Direction::Down:
        if (st_.PlayerY < S::kPaddleMaxY)
            st_.KeysY |= 2;
        break;
    case Direction::Left:
        if (st_.PlayerX > 0)
            st_.KeysX |= 1;
        break;
    case Direction::Right:
        if (st_.PlayerX < S::kPlayerMaxX)
            st_.KeysX |= 2;
        break;
    case Direction::None:
        break;
    }
}

void Form4::KeyUp(int16_t k)
{
    // Each release masks with the other bit, so only its own bit clears. For example, Up does
    // KeysY &= 2, which keeps a held Down.
    switch (DirectionOfKey(k)) {
    case Direction::Up: st_.KeysY &= 2; break;
    case Direction::Down: st_.KeysY &= 1; break;
    case Direction::Left: st_.KeysX &= 2; break;
    case Direction::Right: st_.KeysX &= 1; break;
    case Direction::None: break;
    }
}

void Form4::ContinueClick()
{
    // The click does nothing unless the loop reports it can start, so a second click while frames
    // run is ignored.
    if (!loop_.CanStart())
        return;
    loop_.CloseRequested = false;
    // Help stays disabled while frames run, and a fresh serve comes before Running is set, because
    // loop_.Run calls GameLoop, which frames only while Running.
    Guarded([&] { pomc->setEnabled(false); });
    Guarded([&] { ServeBall(); });
    loop_.Running = true;
    Guarded([&] { Command1->hide(); });
    loop_.Run(*this, [this] { GameLoop(); });
}

// A loop still finishing its frame counts as running: its clip pumps events after
// the ball was lost, and a new game started there would lose that ball again.
void Form4::NewGameClick()
{
    loop_.CloseRequested = false;
    // When idle, the new game starts at once. Otherwise it is only requested and Running is
    // dropped, and GameLoop starts it once its frames end.
    if (loop_.CanStart()) {
        NewGame();
        return;
    }
    st_.NewGameRequested = true;
    loop_.Running = false;
}

void Form4::HelpClick()
{
    Picture5->show();
}

void Form4::OkClick()
{
    Picture5->hide();
}

QStringList Form4::BrokenInvariants() const
{
    // The checks live with the rules and read only the shared state.
    return vx::BrokenInvariants(st_);
}

}  // namespace vx
