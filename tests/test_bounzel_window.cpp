// SPDX-License-Identifier: MIT
// Bounzel played through its window: whole frames driven by a scripted pump, a
// fake stopwatch counter, a seeded random source and a recording audio output.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "games/bounzel/bounzel_window.h"
#include "platform/full_screen_view.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "shell/controls.h"
#include "shell/form1.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

using S = BounzelState;

// Bounzel on the shared game rig, with the few moves its tests repeat.
struct Rig : test::GameRig {
    // The Bounzel window the rig opened, taken once in the constructor; every helper below reaches
    // the game's state, loop and controls through this pointer.
    Form4* game = nullptr;
    // Frame count that the last play (or a direct runFrames call) returned. Tests compare it to 1
    // to check that a lost ball or a won board stopped the loop in the first frame.
    int frame = 0;

    // fullScreen goes to the shared rig. The full-screen tests expect one display change when the
    // window opens and none when fullScreen is false.
    explicit Rig(bool fullScreen = false) : GameRig(GameIndex::Bounzel, fullScreen)
    {
        game = &form<Form4>();
    }

    // Shortcuts that the tests use to read and poke the live state and click loop between pumps,
    // for example setting BallX in a frame script.
    S& st() { return game->state(); }
    ClickLoop& loop() { return game->loop(); }

    // Serves with "Continue" and plays until the loop stops by itself, or stops it
    // at the first pump of frame maxFrames; script(frame) runs at each frame's first pump.
    void play(const std::function<void(int)>& script, int maxFrames = 400)
    {
        // The first lambda serves by clicking Command1. The last lambda only clears Running, so at
        // maxFrames the loop ends through its own check rather than being cut off mid-frame. With
        // play(script, 6) the loop stops at frame 6's first pump, so script runs in frames 1 to 6
        // and movement happens in frames 1 to 5.
        frame = runFrames([this] { QTest::mouseClick(game->Command1, Qt::LeftButton); }, script,
                          maxFrames, [this] { loop().Running = false; });
    }

    // The ball is put just above the ground, falling, out of reach of both paddles.
    void dropBall(int16_t colour)
    {
        // The colour decides whose ball is lost. In the lost-ball table, colour 0 costs the player
        // a ball and leaves the score alone, while colour 1 costs the computer a ball and adds
        // points. Dropping kGrey takes PlayerBalls from 3 to 2.
        st().BallColour = colour;
        // X 40 keeps the ball well left of the paddles, which the opening test finds drawn at X
        // 152 and 167.
        st().BallX = 40;
        // Falling from 318, the ball reaches the ground within the first frame; the lost-ball
        // tests then find it at Y 320 with BallDirY 0.
        st().BallY = 318;
        st().BallDirY = 1;
    }
};

QImage shown(const QLabel* image)
{
    // Both sides of an image comparison are converted to ARGB32, because QImage equality also
    // compares formats and a pixmap may come back in another one.
    return image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage pictureOf(const PictureBox* source)
{
    return source->surface().picture().convertToFormat(QImage::Format_ARGB32);
}

QRgb pixel(const Surface& surface, int x, int y)
{
    // Alpha is masked off, so the comparison looks only at the RGB colour on the playfield.
    return surface.image().pixel(x, y) & 0xFFFFFF;
}

// Whether every opaque pixel of a 16 x 16 picture shows on the playfield at (x, y).
bool drawnAt(const Surface& field, const PictureBox* source, int x, int y)
{
    const QImage& picture = source->surface().picture();
    for (int sy = 0; sy < 16; ++sy) {
        for (int sx = 0; sx < 16; ++sx) {
            // Pixels that are not fully opaque are skipped, so the see-through corners of a ball
            // sprite may show anything behind them. The first opaque mismatch answers false.
            if (qAlpha(picture.pixel(sx, sy)) == 255 &&
                pixel(field, x + sx, y + sy) != (picture.pixel(sx, sy) & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

QWidget* control(Form4& game, const QString& name)
{
    // Designer names map to widget pointers, so table rows can name controls as plain strings. An
    // unknown name yields nullptr, which the caller's QVERIFY rejects.
    if (name == QLatin1String("Picture1")) return game.Picture1;
    if (name == QLatin1String("Picture3")) return game.Picture3;
    if (name == QLatin1String("Command3")) return game.Command3;
    if (name == QLatin1String("Command4")) return game.Command4;
    if (name == QLatin1String("pomc")) return game.pomc;
    if (name == QLatin1String("Command1")) return game.Command1;
    if (name == QLatin1String("Label4")) return game.Label4;
    if (name == QLatin1String("Cash2")) return game.Cash2;
    if (name == QLatin1String("Picture5")) return game.Picture5;
    if (name == QLatin1String("Label5")) return game.Label5;
    if (name == QLatin1String("Command2")) return game.Command2;
    // For an indexed name such as "bul(20)", the text after the first '(' is "20)", chopping one
    // character leaves "20", and the index is 20. Plain names pass this line too, but their index
    // is never used.
    const int index = name.section(QLatin1Char('('), 1).chopped(1).toInt();
    if (name.startsWith(QLatin1String("Label1("))) return game.Label1(index);
    if (name.startsWith(QLatin1String("lopte2("))) return game.lopte2(index);
    if (name.startsWith(QLatin1String("lopte("))) return game.lopte(index);
    if (name.startsWith(QLatin1String("bul("))) return game.bul(index);
    return nullptr;
}

QString textOf(QWidget* widget)
{
    // Only buttons and labels have text here. Picture boxes and squares give an empty string,
    // which matches the "" in those table rows.
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return {};
}

}  // namespace

// Each slot builds its own Rig, so no test inherits a window, state or loop from another. QtTest
// runs the private slots in declaration order.
class BounzelWindow : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        // Each row gives a control's geometry in its parent's coordinates. The squares sit inside
        // the strip 16 pixels apart, so bul(20) starts at 16 * 20 + 1 = 321. The help text and OK
        // button are placed inside the help panel.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::newRow("playfield") << "Picture1" << QRect(72, 72, 339, 341) << "" << "";
        QTest::newRow("strip") << "Picture3" << QRect(72, 54, 339, 18) << "" << "";
        QTest::newRow("first square") << "bul(0)" << QRect(1, 0, 17, 17) << "" << "";
        QTest::newRow("last square") << "bul(20)" << QRect(321, 0, 17, 17) << "" << "";
        QTest::newRow("blue title") << "Label1(0)" << QRect(496, 40, 145, 49) << "Bounzel" << "Comic Sans MS";
        // The white title sits 2 pixels right of and below the blue one, with the same text and
        // size.
        QTest::newRow("white title") << "Label1(1)" << QRect(498, 42, 145, 49) << "Bounzel" << "Comic Sans MS";
        QTest::newRow("new game") << "Command3" << QRect(488, 128, 129, 25) << "New Game" << "Tahoma";
        QTest::newRow("exit") << "Command4" << QRect(488, 160, 129, 25) << "Exit" << "Tahoma";
        QTest::newRow("help") << "pomc" << QRect(488, 192, 129, 25) << "Help" << "Tahoma";
        QTest::newRow("continue") << "Command1" << QRect(208, 224, 73, 25) << "Continue" << "Tahoma";
        QTest::newRow("computer's first ball") << "lopte(0)" << QRect(536, 304, 18, 18) << "" << "";
        QTest::newRow("computer's last ball") << "lopte(2)" << QRect(584, 304, 18, 18) << "" << "";
        QTest::newRow("player's first ball") << "lopte2(0)" << QRect(536, 336, 18, 18) << "" << "";
        QTest::newRow("player's second ball") << "lopte2(1)" << QRect(560, 336, 18, 18) << "" << "";
        QTest::newRow("score caption") << "Label4" << QRect(488, 384, 41, 17) << "Score:" << "Tahoma";
        QTest::newRow("score") << "Cash2" << QRect(536, 384, 121, 17) << "0" << "Tahoma";
        QTest::newRow("help panel") << "Picture5" << QRect(105, 120, 273, 249) << "" << "";
        QTest::newRow("help text") << "Label5" << QRect(8, 24, 249, 201) << Form4::HelpText() << "Tahoma";
        QTest::newRow("ok") << "Command2" << QRect(224, 224, 41, 17) << "OK" << "Tahoma";
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        QFETCH(QString, text);
        QFETCH(QString, family);
        Rig rig;
        QWidget* widget = control(*rig.game, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), area);
        QCOMPARE(textOf(widget), text);
        // Every Tahoma control is checked at 8.25 points. The third FontSpec argument is true for
        // all of them except Label5, the help text; the two titles use 24 points with true. A row
        // with an empty family skips the font check.
        if (family == QLatin1String("Tahoma"))
            QCOMPARE(widget->font(), (FontSpec{family, 8.25, !widget->inherits("QLabel") || name != "Label5"}.font()));
        else if (!family.isEmpty())
            QCOMPARE(widget->font(), (FontSpec{family, 24, true}.font()));
    }

    void windowLooksAsDesigned()
    {
        Rig rig;
        QCOMPARE(rig.game->windowTitle(), QStringLiteral("Bounzel"));
        QCOMPARE(rig.game->palette().color(QPalette::Window), QColor(0, 192, 192));
        QCOMPARE(rig.game->size(), QSize(677, 460));
        QVERIFY(rig.game->Picture1->hasBorder());
        QCOMPARE(rig.game->Cash2->palette().color(QPalette::WindowText), QColor(64, 0, 0));
        QVERIFY(rig.game->Cash2->font().bold());
        QCOMPARE(rig.game->Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(rig.game->Picture5->palette().color(QPalette::Window), QColor(255, 224, 192));
        // QColor::name() gives the #rrggbb spelling, so this passes only if the style sheet writes
        // the button colour in that form.
        QVERIFY(rig.game->Command3->styleSheet().contains(QColor(255, 255, 192).name()));
        QVERIFY(rig.game->pomc->styleSheet().contains(QColor(255, 192, 255).name()));
        // The help text starts with three spaces, breaks its lines with CRLF pairs, and ends on a
        // blank line followed by the closing sentence.
        QVERIFY(Form4::HelpText().startsWith(QStringLiteral("   ")));
        QVERIFY(Form4::HelpText().endsWith(QStringLiteral("\r\n\r\n  Good luck. Have a fun.")));
        QVERIFY(Form4::HelpText().contains(
            QStringLiteral("\r\n  Use arrows or keys:\r\n   Q-up    A-down    K-left     L-right\r\n")));
    }

    void opensReadyForTheFirstServe()
    {
        Rig rig;
        QVERIFY(rig.game->Command1->isVisible());
        QVERIFY(rig.game->pomc->isEnabled());
        QVERIFY(rig.game->Picture5->isHidden());
        QVERIFY(!rig.loop().Running);
        QVERIFY(!rig.loop().CloseRequested);
        QVERIFY(!rig.st().NewGameRequested);
        QCOMPARE(rig.st().Score, 0);
        QCOMPARE(rig.st().CompBalls, int16_t(3));
        QCOMPARE(rig.st().PlayerBalls, int16_t(3));
        QCOMPARE(rig.st().BallX, int16_t(152));
        QCOMPARE(rig.st().BallY, int16_t(224));
        // All S::kSquares squares start visible and show bp(0). The painting test later expects
        // bp(2) on a square that was painted.
        for (int i = 0; i < S::kSquares; ++i) {
            QVERIFY(rig.game->bul(i)->isVisible());
            QCOMPARE(shown(rig.game->bul(i)), pictureOf(rig.game->bp(0)));
        }
        // The three computer balls show ball(1) without a frame, and the three player balls show
        // ball(0). A lost ball later swaps in ball(2).
        for (int i = 0; i <= 2; ++i) {
            QCOMPARE(rig.game->lopte(i)->frameStyle(), int(QFrame::NoFrame));
            QCOMPARE(shown(rig.game->lopte(i)), pictureOf(rig.game->ball(1)));
            QCOMPARE(shown(rig.game->lopte2(i)), pictureOf(rig.game->ball(0)));
        }
        // The serve shows both paddles on the backdrop, and neither the ball nor the obstacles.
        const Surface& field = rig.game->Picture1->surface();
        QVERIFY(drawnAt(field, rig.game->b1, 152, 256));
        QVERIFY(drawnAt(field, rig.game->b2, 167, 256));
        QVERIFY(drawnAt(field, rig.game->p1, 152, 288));
        QVERIFY(!drawnAt(field, rig.game->ball(0), 152, 224));
        // At a point clear of paddles and sprites, the playfield shows the same colour as the home
        // window's Picture2, so the backdrop is drawn from that picture.
        QCOMPARE(pixel(field, 10, 330), pixel(rig.home->Picture2->surface(), 10, 330));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("keysX");
        QTest::addColumn<int>("keysY");
        QTest::addColumn<int>("bitX");
        QTest::addColumn<int>("bitY");
        // Up and left set bit 1, and down and right set bit 2. A press sets its bit only when the
        // paddle can still move that way: Down works at Y 316 but not at 320, and Right works at X
        // 300 but not at 304. The paddle is kept within 0 to 304 across and 0 to 320 down. Esc
        // sets nothing.
        QTest::newRow("Q") << int(Qt::Key_Q) << 152 << 256 << 0 << 1 << 0 << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << 152 << 256 << 0 << 1 << 0 << 1;
        QTest::newRow("Up at the top") << int(Qt::Key_Up) << 152 << 0 << 0 << 0 << 0 << 1;
        QTest::newRow("A") << int(Qt::Key_A) << 152 << 256 << 0 << 2 << 0 << 2;
        QTest::newRow("Down") << int(Qt::Key_Down) << 152 << 316 << 0 << 2 << 0 << 2;
        QTest::newRow("Down at the ground") << int(Qt::Key_Down) << 152 << 320 << 0 << 0 << 0 << 2;
        QTest::newRow("K") << int(Qt::Key_K) << 4 << 256 << 1 << 0 << 1 << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << 152 << 256 << 1 << 0 << 1 << 0;
        QTest::newRow("Left at the wall") << int(Qt::Key_Left) << 0 << 256 << 0 << 0 << 1 << 0;
        QTest::newRow("L") << int(Qt::Key_L) << 152 << 256 << 2 << 0 << 2 << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << 300 << 256 << 2 << 0 << 2 << 0;
        QTest::newRow("Right at the wall") << int(Qt::Key_Right) << 304 << 256 << 0 << 0 << 2 << 0;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 152 << 256 << 0 << 0 << 0 << 0;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, keysX);
        QFETCH(int, keysY);
        QFETCH(int, bitX);
        QFETCH(int, bitY);
        Rig rig;
        rig.st().PlayerX = int16_t(x);
        rig.st().PlayerY = int16_t(y);
        // Both masks are zeroed first, so only the bit set by this one press can show.
        rig.st().KeysX = rig.st().KeysY = 0;
        QTest::keyPress(rig.game, Qt::Key(key));
        QCOMPARE(rig.st().KeysX, int16_t(keysX));
        QCOMPARE(rig.st().KeysY, int16_t(keysY));
        // Releasing clears that key's bit wherever the paddle stands, and only that bit.
        rig.st().KeysX = rig.st().KeysY = 3;
        QTest::keyRelease(rig.game, Qt::Key(key));
        QCOMPARE(rig.st().KeysX, int16_t(3 & ~bitX));
        QCOMPARE(rig.st().KeysY, int16_t(3 & ~bitY));
    }

    void upAndDownTogetherHoldThePaddle()
    {
        Rig rig;
        int16_t heldY = 0;
        // With Up and Down both held from frame 1, the paddle stays at 256 up to frame 3.
        // Releasing Down there leaves Up alone, so the paddle climbs 4 pixels in each of frames 3,
        // 4 and 5 (244), and PlayerRush is expected to read 3 after those three moving frames.
        rig.play([&](int frame) {
            if (frame == 1) {
                QTest::keyPress(rig.game, Qt::Key_Up);
                QTest::keyPress(rig.game, Qt::Key_Down);
            }
            if (frame == 3) {
                heldY = rig.st().PlayerY;
                QTest::keyRelease(rig.game, Qt::Key_Down);
            }
        }, 6);
        QCOMPARE(heldY, int16_t(256));
        QCOMPARE(rig.st().PlayerY, int16_t(256 - 3 * 4));
        QCOMPARE(rig.st().PlayerRush, int16_t(3));
    }

    void heldKeysCarryIntoTheNextServe()
    {
        Rig rig;
        // Left is pressed but never released, and the dropped ball ends the loop in frame 1. KeysX
        // must still hold bit 1 afterwards, and the next serve moves the paddle 4 pixels left per
        // frame from it.
        rig.play([&](int frame) {
            if (frame == 1) {
                QTest::keyPress(rig.game, Qt::Key_Left);
                rig.dropBall(S::kGrey);
            }
        });
        QCOMPARE(rig.frame, 1);
        QCOMPARE(rig.st().KeysX, int16_t(1));
        rig.play({}, 2);
        QCOMPARE(rig.st().PlayerX, int16_t(152 - 2 * 4));
    }

    void aLostBallEndsTheLoopWithAFlame_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("compBalls");
        QTest::addColumn<int>("playerBalls");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("continueShown");
        // Continue shows again only while both sides still have balls. Losing the computer's last
        // ball while the player holds all 3 scores 125, against 50 for the computer's first.
        QTest::newRow("the player's first") << 0 << 3 << 3 << 0 << true;
        QTest::newRow("the computer's first") << 1 << 3 << 3 << 50 << true;
        QTest::newRow("the player's last") << 0 << 2 << 1 << 0 << false;
        QTest::newRow("the computer's last, 3 player balls") << 1 << 1 << 3 << 125 << false;
    }
    void aLostBallEndsTheLoopWithAFlame()
    {
        QFETCH(int, colour);
        QFETCH(int, compBalls);
        QFETCH(int, playerBalls);
        QFETCH(int, score);
        QFETCH(bool, continueShown);
        Rig rig;
        // The ball counts are set in frame 1 before the drop, so the loss counts from those
        // numbers rather than the starting 3 and 3.
        rig.play([&](int frame) {
            if (frame == 1) {
                rig.st().CompBalls = int16_t(compBalls);
                rig.st().PlayerBalls = int16_t(playerBalls);
                rig.dropBall(int16_t(colour));
            }
        });
        QCOMPARE(rig.frame, 1);
        QVERIFY(!rig.loop().Running);
        QVERIFY(!rig.loop().CloseRequested);
        QVERIFY(!rig.st().NewGameRequested);
        QCOMPARE(rig.st().BallColour, S::kFlame);
        QCOMPARE(rig.st().BallY, int16_t(320));
        QCOMPARE(rig.st().BallDirY, int16_t(0));
        QCOMPARE(rig.st().Score, score);
        // Cash2 shows the score only when the computer lost. A player's loss leaves Score at 0 and
        // the label at "0".
        QCOMPARE(rig.game->Cash2->text(), colour == 1 ? QString::number(score) : QStringLiteral("0"));
        // Sound 13 accompanies every lost ball; the new-game test checks it is absent when no ball
        // was lost.
        QVERIFY(rig.played().contains(13));
        QCOMPARE(rig.game->Command1->isVisible(), continueShown);
        QVERIFY(!rig.game->pomc->isEnabled());
        QVERIFY(drawnAt(rig.game->Picture1->surface(), rig.game->ball(2), rig.st().BallX, 320));
        const ControlArray<QLabel>& side = colour == 1 ? rig.game->lopte : rig.game->lopte2;
        // The indicator that changes is the first one still showing a ball. With playerBalls 1
        // before the loss, lost = 2, so lopte2(2) turns to the flame picture; with 3 balls, index
        // 0 turns.
        const int lost = 3 - (colour == 1 ? compBalls : playerBalls);
        QCOMPARE(shown(side(lost)), pictureOf(rig.game->ball(2)));
    }

    void paintingTheLastSquareWinsAndEndsTheLoop()
    {
        Rig rig;
        rig.play([&](int frame) {
            if (frame != 1)
                return;
            // Every square is painted except square 3, so painting that one square finishes the
            // board within the first frame.
            rig.st().SquareLevel.fill(1);
            rig.st().BallColour = S::kBlue;
            rig.st().BallX = 36;  // steps to 40: square 3
            rig.st().BallY = 2;
            rig.st().SquareLevel[3] = 0;
        });
        QCOMPARE(rig.frame, 1);
        QVERIFY(!rig.loop().Running);
        // The expected total of 126 matches the text Cash2 must show. Sound 12 is the last one
        // played on a win, and Continue stays hidden because the game is over.
        QCOMPARE(rig.st().Score, 1 + 25 * 3 + 50);
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("126"));
        QCOMPARE(shown(rig.game->bul(3)), pictureOf(rig.game->bp(2)));
        QVERIFY(rig.played().endsWith(12));
        QVERIFY(rig.game->Command1->isHidden());
        QCOMPARE(rig.st().BallY, int16_t(0));
        QVERIFY(drawnAt(rig.game->Picture1->surface(), rig.game->ball(1), 40, 0));
    }

    void aFrameDrawsTheBallAndAHitObstacleSwollen()
    {
        Rig rig;
        rig.play([&](int frame) {
            if (frame == 1) {
                // A rising grey ball just under the left diamond of row 112.
                rig.st().ObstacleX[1] = 60;
                rig.st().ObstacleDir[1] = 1;
                rig.st().BallX = 66;
                rig.st().BallY = 128;
                rig.st().BallDirX = 1;
            }
        }, 2);
        // Touching the diamond turned the grey ball blue, and ObstaclePulse for that diamond is
        // expected at 14 after one frame.
        QCOMPARE(rig.st().BallColour, S::kBlue);
        QCOMPARE(rig.st().ObstaclePulse[1], int16_t(14));
        const Surface& field = rig.game->Picture1->surface();
        QVERIFY(drawnAt(field, rig.game->ball(1), rig.st().BallX, rig.st().BallY));
        // The diamond shows 30 pixels square at its place, outside the ball.
        Surface expected = field;
        PaintPicture(expected, rig.game->pz1->surface().picture(), rig.st().ObstacleX[1], 112, 30, 30);
        const QRect ball(rig.st().BallX, rig.st().BallY, 16, 16);
        int differ = 0;
        for (int y = 112; y < 142; ++y) {
            for (int x = rig.st().ObstacleX[1]; x < rig.st().ObstacleX[1] + 30; ++x)
                differ += !ball.contains(x, y) && pixel(field, x, y) != pixel(expected, x, y);
        }
        QCOMPARE(differ, 0);
    }

    void newGameDuringPlayFinishesTheFrameThenStartsAfresh()
    {
        Rig rig;
        rig.play([&](int frame) {
            if (frame == 4) {
                rig.st().Score = 33;
                rig.st().PlayerBalls = 1;
                rig.st().SquareLevel[5] = 2;
                // Command3 only clears Running. The state checked below is still as the script
                // left it, and the reset happens once the loop has stopped.
                QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
                QVERIFY(!rig.loop().Running);
                QCOMPARE(rig.st().Score, 33);  // nothing is reset until the loop has stopped
            }
        });
        // The loop still stopped in frame 4, so the frame in progress finished. The score, ball
        // counts, square levels and serve height were then reset, the window stayed loaded, and no
        // loss sound played.
        QCOMPARE(rig.frame, 4);
        QVERIFY(!rig.loop().Running);
        QVERIFY(!rig.loop().CloseRequested);
        QVERIFY(rig.st().NewGameRequested);
        QCOMPARE(rig.st().Score, 0);
        QCOMPARE(rig.st().PlayerBalls, int16_t(3));
        QCOMPARE(rig.st().CompBalls, int16_t(3));
        QCOMPARE(rig.st().SquareLevel[5], int16_t(0));
        QCOMPARE(rig.st().BallY, int16_t(224));
        QVERIFY(rig.game->Command1->isVisible());
        QVERIFY(rig.game->pomc->isEnabled());
        QVERIFY(rig.game->isLoaded());
        QVERIFY(!rig.played().contains(13));
    }

    void newGameDuringTheLostBallsClipWaitsForTheLoopToStop()
    {
        // The clip of a lost ball pumps events after Running was cleared: a new game
        // asked for there still waits, so the ball is not lost in the new game.
        Rig rig;
        bool clicked = false;
        std::function<void()> frameHook;
        rig.play([&](int frame) {
            if (frame != 1)
                return;
            rig.dropBall(S::kGrey);
            // The value SetPumpHook hands back is kept in frameHook and called first on every
            // pump, so whatever was hooked before keeps running. The click fires once, on the
            // first pump after the ball has landed (BallDirY 0) while the loss clip is pumping
            // events.
            frameHook = SetPumpHook([&] {
                if (frameHook)
                    frameHook();
                if (!clicked && rig.st().BallDirY == 0) {
                    clicked = true;
                    QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
                }
            });
        });
        // The hook captures locals of this slot by reference, so it is removed before they go out
        // of scope.
        SetPumpHook({});
        QVERIFY(clicked);
        // The ball asked for during the clip did not cost the new game anything: three player
        // balls, the first indicator still showing ball(0), and a grey ball at the serve height.
        QCOMPARE(rig.st().PlayerBalls, int16_t(3));
        QCOMPARE(shown(rig.game->lopte2(0)), pictureOf(rig.game->ball(0)));
        QCOMPARE(rig.st().BallColour, S::kGrey);
        QCOMPARE(rig.st().BallY, int16_t(224));
    }

    void newGameWhileWaitingStartsAtOnce()
    {
        Rig rig;
        rig.play([&](int frame) {
            if (frame == 1)
                rig.dropBall(S::kGrey);
        });
        // The loss has run its course and the loop is idle, so the click below resets the game at
        // once, with no frame needing to finish.
        QCOMPARE(rig.st().PlayerBalls, int16_t(2));
        QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
        QCOMPARE(rig.st().PlayerBalls, int16_t(3));
        QCOMPARE(rig.st().BallColour, S::kGrey);
        QVERIFY(rig.game->pomc->isEnabled());
    }

    void exitDuringPlayFinishesTheFrameThenCloses()
    {
        Rig rig;
        rig.play([&](int frame) {
            if (frame == 2) {
                // Command4 during play leaves the window loaded until the loop finishes the frame.
                // The window is then unloaded and hidden, with Depth back at 0.
                QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
                QVERIFY(rig.game->isLoaded());
            }
        });
        QCOMPARE(rig.frame, 2);
        QVERIFY(!rig.loop().Running);
        QVERIFY(rig.loop().CloseRequested);
        QVERIFY(!rig.st().NewGameRequested);
        QVERIFY(!rig.game->isLoaded());
        QVERIFY(!rig.game->isVisible());
        QCOMPARE(rig.loop().Depth(), 0);
    }

    void closingDuringPlayIsRefusedOnceAndRestoresTheModeEachTime()
    {
        Rig rig(true);
        // Opening full screen made exactly one display change.
        QVERIFY(rig.game->DisplayChanged);
        QCOMPARE(rig.display->changes.size(), 1);
        bool keptOpen = false;
        rig.play([&](int frame) {
            if (frame == 3) {
                // The first close during play is refused: the window stays loaded and visible, yet
                // the display mode is restored as a second change. The loop then stops in that
                // same frame and the window unloads, making a third change back to the home
                // window's scrx width.
                rig.game->close();
                keptOpen = rig.game->isLoaded() && rig.game->isVisible();
                QCOMPARE(rig.display->changes.size(), 2);
            }
        });
        QVERIFY(keptOpen);
        QCOMPARE(rig.frame, 3);
        QVERIFY(!rig.game->isLoaded());
        QCOMPARE(rig.display->changes.size(), 3);
        QCOMPARE(rig.display->changes.last().width, qRound(rig.home->scrx));
        QCOMPARE(rig.audio.stops, 0);  // closing stops no clip
    }

    void closingWithoutFullScreenLeavesTheDisplayAlone()
    {
        Rig rig(false);
        QVERIFY(!rig.game->DisplayChanged);
        QVERIFY(!rig.game->fullScreenView());
        rig.game->close();
        // Without full screen no display change is made, either on opening or on closing.
        QVERIFY(rig.display->changes.isEmpty());
        QVERIFY(!rig.game->isLoaded());
    }

    void fullScreenOpensAt640By480()
    {
        Rig rig(true);
        QVERIFY(rig.game->fullScreenView());
        // The first display change made on opening full screen is 640 x 480.
        QCOMPARE(rig.display->changes.first().width, 640);
        QCOMPARE(rig.display->changes.first().height, 480);
    }

    // On the fake clock a frame starts 25 ms after the last one, give or take a reading.
    void aFrameLasts25Milliseconds()
    {
        Rig rig;
        QList<int64_t> starts;
        // startTicks is read at each frame's first pump. Six frames give six readings and five
        // periods between them.
        rig.play([&](int) { starts << rig.home->tmr->startTicks; }, 6);
        QCOMPARE(rig.frame, 6);
        QCOMPARE(starts.size(), 6);
        for (int i = 1; i < starts.size(); ++i) {
            const int64_t period = starts[i] - starts[i - 1];
            // The fake counter runs in microseconds here, so 25 ms is 25000. Up to 100 more is
            // allowed for the reading itself.
            QVERIFY2(period >= 25000 && period < 25000 + 100, qPrintable(QString::number(period)));
        }
    }

    void newGameHidesAnOpenHelpPanel()
    {
        Rig rig;
        QTest::mouseClick(rig.game->pomc, Qt::LeftButton);
        QVERIFY(rig.game->Picture5->isVisible());
        QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
        // New Game closes an open help panel and leaves the serve ready, with Continue shown and
        // Help enabled.
        QVERIFY(rig.game->Picture5->isHidden());
        QVERIFY(rig.game->Command1->isVisible());
        QVERIFY(rig.game->pomc->isEnabled());
    }

    // "Continue" is clicked with the pointer, hides while the ball is played, and
    // comes back after a lost ball as it looked before the pointer reached it, the
    // pointer having gone elsewhere meanwhile.
    void continueComesBackWithoutTheHoverOutline_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("window") << false;
        QTest::newRow("full screen") << true;
    }
    void continueComesBackWithoutTheHoverOutline()
    {
        QFETCH(bool, fullScreen);
        Rig rig(fullScreen);
        QPushButton* button = rig.game->Command1;
        // Where the pointer goes in the window that takes it, for a point of the game.
        QWidget* target = rig.game;
        // In the plain window, game coordinates are used as they are.
        std::function<QPoint(QPoint)> at = [](QPoint inGame) { return inGame; };
        if (FullScreenView* view = rig.game->fullScreenView()) {
            target = view->viewport();
            // Full screen, input goes to the view's viewport. The 0.5 offset aims at the centre of
            // the scene pixel before mapping, so the point rounds into the intended pixel.
            at = [view](QPoint inGame) { return view->mapFromScene(QPointF(inGame) + QPointF(0.5, 0.5)); };
        }
        // The window must be exposed before grabbing or hovering, or the plain image and the
        // underMouse checks would not reflect a drawn window.
        QVERIFY(QTest::qWaitForWindowExposed(target->window(), kPatientWaitMs));
        // The button's look is captured before the pointer reaches it, and is compared with its
        // look after the lost ball.
        const QImage plain = button->grab().toImage();
        const QPoint onButton = at(button->geometry().center());
        const QPoint elsewhere = at(QPoint(600, 40));
        QTest::mouseMove(target, onButton);
        // QTRY_VERIFY keeps processing events until the hover reaches the button, so the click
        // below starts from the hovered look.
        QTRY_VERIFY(button->underMouse());
        // Full screen the click goes through the view, as a player's does.
        const auto click = [&] {
            if (fullScreen)
                QTest::mouseClick(target, Qt::LeftButton, {}, onButton);
            else
                QTest::mouseClick(button, Qt::LeftButton);
        };
        rig.frame = rig.runFrames(click,
                                  [&](int frame) {
                                      if (frame == 1) {
                                          // In frame 1 the pointer leaves for (600, 40) while the
                                          // button is hidden. The blue ball then costs the
                                          // computer its first ball, so Continue comes back.
                                          QTest::mouseMove(target, elsewhere);
                                          rig.dropBall(S::kBlue);
                                      }
                                  },
                                  400, [&] { rig.loop().Running = false; });
        // The button must show again, no longer under the pointer, and look as it did before the
        // pointer ever reached it.
        QCOMPARE(rig.frame, 1);  // the click served, and the ball was lost in the first frame
        QVERIFY(button->isVisible());
        QVERIFY(!button->underMouse());
        QCOMPARE(button->grab().toImage(), plain);
    }

    void helpOpensOnlyBeforeTheFirstServe()
    {
        Rig rig;
        QTest::mouseClick(rig.game->pomc, Qt::LeftButton);
        QVERIFY(rig.game->Picture5->isVisible());
        // OK inside the panel hides the help again.
        QTest::mouseClick(rig.game->Command2, Qt::LeftButton);
        QVERIFY(rig.game->Picture5->isHidden());
        rig.play([&](int frame) {
            if (frame == 1) {
                // While the ball is in play, Help is disabled and Continue is hidden. After the
                // lost ball, Help stays disabled even though Continue returns.
                QVERIFY(!rig.game->pomc->isEnabled());
                QVERIFY(rig.game->Command1->isHidden());
                rig.dropBall(S::kBlue);
            }
        });
        QVERIFY(!rig.game->pomc->isEnabled());
    }

    void reopeningAfterExitLoadsAFreshGame()
    {
        Rig rig;
        rig.play([&](int frame) {
            if (frame == 1)
                rig.dropBall(S::kBlue);
        });
        QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
        QVERIFY(!rig.game->isLoaded());
        // Reopening after Exit loads a new game: a zero score, full ball counts, Continue shown,
        // no pending close, and every square back at 16 * i + 1 across the top of the strip.
        rig.reopen();
        QVERIFY(rig.game->isLoaded());
        QCOMPARE(rig.st().Score, 0);
        QCOMPARE(rig.st().CompBalls, int16_t(3));
        QVERIFY(rig.game->Command1->isVisible());
        QVERIFY(!rig.loop().CloseRequested);
        for (int i = 0; i < S::kSquares; ++i)
            QCOMPARE(rig.game->bul(i)->geometry(), QRect(16 * i + 1, 0, 17, 17));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot of
// BounzelWindow. The included .moc file carries the meta-object code for the Q_OBJECT class
// defined in this source file.
QTEST_MAIN(BounzelWindow)
#include "test_bounzel_window.moc"
