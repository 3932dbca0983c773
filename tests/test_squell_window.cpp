// SPDX-License-Identifier: MIT
// Squell played through its window: whole frames inside the "Continue" click,
// driven by a scripted pump on a fake stopwatch counter, a seeded random source,
// a recording audio output and a scripted display.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "games/squell/squell_window.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "shell/form1.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

using S = SquellState;

// Squell on the shared game rig, with the few moves its tests repeat.
struct Rig : test::GameRig {
    // Points at the Squell form the rig opened; the form stays owned by the rig.
    Form6* game = nullptr;
    // Number of frames the last play() ran, as returned by runFrames.
    int frame = 0;
    // The fake stopwatch reading at the first pump of each frame of the last play(), used to check
    // frame spacing.
    QList<int64_t> frameStarts;

    // fullScreen is passed on to the rig, which then records a display-mode change when the game
    // opens.
    explicit Rig(bool fullScreen = false) : GameRig(GameIndex::Squell, fullScreen)
    {
        game = &form<Form6>();
    }

    // Returns a reference to the live game state, so tests can change cells, keys and score
    // between frames.
    S& st() { return game->state(); }

    // Clicks "Continue" and plays until the game ends. script(frame) runs at the
    // first pump of every frame (frame 1 is the first); the game is stopped, as
    // "New Game" would, at the first pump of frame maxFrames.
    void play(const std::function<void(int)>& script, int maxFrames = 2000)
    {
        frameStarts.clear();
        // The first lambda starts the game by clicking Continue. The last one is the stopper,
        // which clears Running when frame maxFrames begins.
        frame = GameRig::runFrames(
            [this] { QTest::mouseClick(game->Command1, Qt::LeftButton); },
            [&](int f) {
                // The stopwatch is read before the script runs, at the start of frame f.
                frameStarts << home->tmr->startTicks;
                if (script)
                    script(f);
            },
            maxFrames, [this] { game->loop().Running = false; });
    }

    // Sets up the board as a case needs it once the game has started it empty.
    void setCells(std::initializer_list<std::tuple<int, int, int16_t>> cells)
    {
        // Writes values straight into the board, skipping the rules; the next frame's redraw shows
        // them.
        for (const auto& [c, r, value] : cells)
            st().Board[c][r] = value;
    }
};

// Masks off alpha so board pixels are compared on colour only.
QRgb pixel(const Surface& surface, int x, int y)
{
    return surface.image().pixel(x, y) & 0xFFFFFF;
}

// Whether the board at cell (col, row) shows the picture: its opaque pixels as
// they are and, over the base picture, its transparent ones as the base picture.
bool shows(const Form6& game, const PictureBox* source, int col, int row, bool overBase = true)
{
    // The source's picture is 16×16, one board cell; cell (col,row) covers x from col×16 and y
    // from row×16. For (4,20) that is x 64–79 and y 320–335.
    const QImage& picture = source->surface().picture();
    const Surface& board = game.Picture1->surface();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb own = picture.pixel(x, y);
            // With overBase false, only the picture's opaque pixels are checked, for cells where
            // something other than the base picture shows through.
            if (!overBase && qAlpha(own) == 0)
                continue;
            const int bx = col * 16 + x, by = row * 16 + y;
            // A transparent pixel must show the board's base picture at that spot; an opaque one
            // must show its own colour.
            const QRgb expected =
                qAlpha(own) == 0 ? board.picture().pixel(bx, by) & 0xFFFFFF : own & 0xFFFFFF;
            if (pixel(board, bx, by) != expected)
                return false;
        }
    }
    return true;
}

// True only if every pixel of the 16×16 cell matches the base picture, meaning nothing is drawn
// there.
bool showsBase(const Form6& game, int col, int row)
{
    const Surface& board = game.Picture1->surface();
    for (int y = row * 16; y < row * 16 + 16; ++y)
        for (int x = col * 16; x < col * 16 + 16; ++x)
            if (pixel(board, x, y) != (board.picture().pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// Waiting means no loop is running, Continue is shown, and Help and the skill list can be used.
bool waiting(Form6& game)
{
    return !game.loop().Running && game.Command1->isVisible() && game.pomc->isEnabled() &&
           game.Skill->isEnabled();
}

}  // namespace

class SquellWindow : public QObject {
    Q_OBJECT
private slots:
    // A freshly opened window is waiting: Normal is selected, the score is 0, and only the player
    // is drawn, at (10,16).
    void opensWaitingWithThePlayerOnTheCloudBoard()
    {
        Rig rig;
        QCOMPARE(rig.game->windowTitle(), QStringLiteral("Squell"));
        QCOMPARE(rig.game->size(), QSize(677, 460));
        QVERIFY(waiting(*rig.game));
        QVERIFY(rig.game->Picture5->isHidden());
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("0"));
        QCOMPARE(rig.game->Skill->count(), 3);
        QCOMPARE(rig.game->Skill->itemText(0), QStringLiteral("Easy"));
        QCOMPARE(rig.game->Skill->itemText(2), QStringLiteral("Hard"));
        QCOMPARE(rig.game->Skill->currentText(), QStringLiteral("Normal"));
        QCOMPARE(rig.st().PlayerCol, int16_t(10));
        QCOMPARE(rig.st().PlayerRow, int16_t(16));
        // The board's base picture is the launcher's backdrop B, and it shows but for the player.
        const Surface& board = rig.game->Picture1->surface();
        // 336 pixels is 21 cells × 16 pixels.
        QCOMPARE(board.width(), 336);
        QCOMPARE(board.height(), 337);
        QCOMPARE(board.picture(), rig.home->Picture4->surface().picture());
        // covo(0) is checked for null before shows() dereferences it.
        QVERIFY(rig.game->covo(0) && shows(*rig.game, rig.game->covo(0), 10, 16));
        QVERIFY(showsBase(*rig.game, 0, 0));
        QVERIFY(showsBase(*rig.game, 20, 20));
        // The source picture boxes stay hidden; their pictures appear only as copies on the board.
        for (int i = 0; i <= 4; ++i)
            QVERIFY(rig.game->bp(i) && rig.game->bp(i)->isHidden());
        for (int i = 0; i <= 3; ++i)
            QVERIFY(rig.game->covo(i) && rig.game->covo(i)->isHidden());
        QCOMPARE(rig.game->windowIcon().cacheKey(), rig.home->icon().cacheKey());
    }

    // Each row names a control, its geometry relative to its parent, its expected text and a
    // colour its style sheet must contain. Skill's rectangle is inside its group box, and the
    // white title sits 2 pixels right and down of the blue one.
    void controlsLieWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        QTest::newRow("board") << "Picture1" << QRect(64, 64, 340, 341) << QString() << QString();
        QTest::newRow("New Game") << "Command3" << QRect(488, 120, 129, 25) << "New Game" << "#ffffc0";
        QTest::newRow("Exit") << "Command4" << QRect(488, 152, 129, 25) << "Exit" << "#c0ffc0";
        QTest::newRow("Help") << "pomc" << QRect(488, 184, 129, 25) << "Help" << "#ffc0ff";
        QTest::newRow("Skill frame") << "Frame1" << QRect(488, 216, 129, 57) << "Skill" << "#00c0c0";
        QTest::newRow("Skill") << "Skill" << QRect(8, 24, 113, 21) << QString() << QString();
        QTest::newRow("blue title") << "Label1(0)" << QRect(504, 40, 145, 49) << "Squell" << QString();
        QTest::newRow("white title") << "Label1(1)" << QRect(506, 42, 145, 49) << "Squell" << QString();
        QTest::newRow("Score:") << "Label4(0)" << QRect(488, 376, 41, 17) << "Score:" << QString();
        QTest::newRow("score") << "Cash2" << QRect(536, 376, 121, 17) << "0" << QString();
        QTest::newRow("Continue") << "Command1" << QRect(200, 208, 73, 25) << "Continue" << QString();
        QTest::newRow("help panel") << "Picture5" << QRect(97, 120, 275, 233) << QString() << QString();
        QTest::newRow("help text") << "Label5" << QRect(16, 40, 233, 185) << QString() << QString();
        QTest::newRow("OK") << "Command2" << QRect(225, 207, 41, 17) << "OK" << "#c0ffc0";
    }
    // A name missing from the map yields null, which fails the QVERIFY instead of crashing.
    void controlsLieWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        QFETCH(QString, text);
        QFETCH(QString, face);
        Rig rig;
        Form6& f = *rig.game;
        const QMap<QString, QWidget*> controls{
            {"Picture1", f.Picture1}, {"Command3", f.Command3}, {"Command4", f.Command4},
            {"pomc", f.pomc},         {"Frame1", f.Frame1},     {"Skill", f.Skill},
            {"Label1(0)", f.Label1(0)}, {"Label1(1)", f.Label1(1)}, {"Label4(0)", f.Label4(0)},
            {"Cash2", f.Cash2},       {"Command1", f.Command1}, {"Picture5", f.Picture5},
            {"Label5", f.Label5},     {"Command2", f.Command2}};
        QWidget* control = controls.value(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), area);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->font(), PointFont(QStringLiteral("Tahoma"), 8.25, true));
        }
        // The text is compared only when the row gives one, so the help label's long text is not
        // checked here.
        if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            QCOMPARE(frame->title(), text);
        // The style sheet is printed when the colour is missing, to show what was set.
        if (!face.isEmpty())
            QVERIFY2(control->styleSheet().contains(face), qPrintable(control->styleSheet()));
    }

    // Checks title, score, help and skill fonts and colours, plus the board's back colour and the
    // window and help-panel backgrounds.
    void titleAndScoreUseTheirFontsAndColours()
    {
        Rig rig;
        QCOMPARE(rig.game->Label1(0)->font(), PointFont(QStringLiteral("Comic Sans MS"), 27.75, true));
        QCOMPARE(rig.game->Label1(1)->font(), rig.game->Label1(0)->font());
        QCOMPARE(rig.game->Label1(0)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(rig.game->Label1(1)->palette().color(QPalette::WindowText), QColor(Qt::white));
        for (QLabel* label : {rig.game->Label4(0), rig.game->Cash2}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(64, 0, 0));
            QCOMPARE(label->font(), PointFont(QStringLiteral("Tahoma"), 8.25, true));
        }
        QCOMPARE(rig.game->Label5->font(), PointFont(QStringLiteral("Tahoma"), 8.25));
        QCOMPARE(rig.game->Skill->font(), PointFont(QStringLiteral("Tahoma"), 8.25));
        QCOMPARE(rig.game->Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(rig.game->Label5->wordWrap());
        QCOMPARE(rig.game->Picture1->surface().backColor(), QColor(192, 255, 255));
        QCOMPARE(rig.game->palette().color(QPalette::Window), QColor(0, 192, 192));
        QCOMPARE(rig.game->Picture5->palette().color(QPalette::Window), QColor(255, 224, 192));
    }

    void theHelpTextKeepsItsLinesAndSpaces()
    {
        Rig rig;
        // The help text keeps its hard line breaks, giving six lines including two blank ones.
        const QStringList lines = rig.game->Label5->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0].startsWith(QStringLiteral("   Welcome to Squell")));
        QVERIFY(lines[0].endsWith(QStringLiteral(
            ". Prevent the falling squares from touching the ground. The catch is that you have "
            "to clean the squares in order to see the incoming squares and you have obstacles. "
            "If you push a flower on a present you can collect a bag.")));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("  Use arrows or keys:"));
        // The spacing inside the line is compared exactly, leading spaces included.
        QCOMPARE(lines[3], QStringLiteral("   Q-up    A-down    K-left     L-right"));
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[5], QStringLiteral("  Good luck. Have a fun."));
    }

    // Help shows the panel and OK hides it. Shown again, the panel must be hidden once Continue
    // starts play.
    void helpShowsThePanelAndOkOrContinueHideIt()
    {
        Rig rig;
        QTest::mouseClick(rig.game->pomc, Qt::LeftButton);
        QVERIFY(rig.game->Picture5->isVisible());
        QTest::mouseClick(rig.game->Command2, Qt::LeftButton);
        QVERIFY(rig.game->Picture5->isHidden());
        QTest::mouseClick(rig.game->pomc, Qt::LeftButton);
        bool hiddenInPlay = false;
        bool helpDisabled = false;
        // maxFrames 1 runs the script at frame 1's first pump, and the game stops there as well,
        // so the check sees the controls during play.
        rig.play([&](int) {
            hiddenInPlay = rig.game->Picture5->isHidden();
            helpDisabled = !rig.game->pomc->isEnabled() && !rig.game->Skill->isEnabled() &&
                           rig.game->Command1->isHidden();
        }, 1);
        QVERIFY(hiddenInPlay);
        QVERIFY(helpDisabled);
    }

    void keysSetAndClearTheHeldBits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keysH");
        QTest::addColumn<int>("keysV");
        QTest::newRow("Q") << int(Qt::Key_Q) << 0 << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 1;
        QTest::newRow("A") << int(Qt::Key_A) << 0 << 2;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 2;
        QTest::newRow("K") << int(Qt::Key_K) << 1 << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << 1 << 0;
        QTest::newRow("L") << int(Qt::Key_L) << 2 << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << 2 << 0;
        QTest::newRow("Shift+L") << int(Qt::Key_L) << 2 << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0;
    }
    // The Shift+L row picks up the Shift modifier from its data tag and must still set the right
    // bit. Releasing the key clears every bit it set.
    void keysSetAndClearTheHeldBits()
    {
        QFETCH(int, key);
        QFETCH(int, keysH);
        QFETCH(int, keysV);
        Rig rig;
        const Qt::KeyboardModifiers modifiers =
            QByteArray(QTest::currentDataTag()).startsWith("Shift") ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyPress(rig.game, Qt::Key(key), modifiers);
        QCOMPARE(rig.st().KeysH, int16_t(keysH));
        QCOMPARE(rig.st().KeysV, int16_t(keysV));
        QTest::keyRelease(rig.game, Qt::Key(key), modifiers);
        QCOMPARE(rig.st().KeysH, int16_t(0));
        QCOMPARE(rig.st().KeysV, int16_t(0));
    }

    // Right at column 20 sets nothing. After moving him to 19, a second press sets bit 2 without
    // any release in between.
    void aKeyAtTheEdgeItPointsToSetsNothing()
    {
        Rig rig;
        rig.st().PlayerCol = 20;
        QTest::keyPress(rig.game, Qt::Key_Right);
        QCOMPARE(rig.st().KeysH, int16_t(0));
        rig.st().PlayerCol = 19;
        QTest::keyPress(rig.game, Qt::Key_Right, Qt::NoModifier);  // the key's repeat
        QCOMPARE(rig.st().KeysH, int16_t(2));
    }

    // Left is held before play starts, so the first frame steps him from 10 to 9 and turns him
    // left.
    void heldKeysSurviveIntoTheNextGame()
    {
        Rig rig;
        QTest::keyPress(rig.game, Qt::Key_Left);
        rig.play({}, 1);
        QCOMPARE(rig.st().PlayerCol, int16_t(9));  // the first frame moved him
        QCOMPARE(rig.st().Facing, int16_t(3));
        // "New Game" resets the player, not the keys: the next game moves him at once.
        QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
        QCOMPARE(rig.st().PlayerCol, int16_t(10));
        QCOMPARE(rig.st().KeysH, int16_t(1));
        rig.play({}, 1);
        QCOMPARE(rig.st().PlayerCol, int16_t(9));
        QVERIFY(shows(*rig.game, rig.game->covo(3), 9, 16));
    }

    // With no skill selected the frame time falls back to Easy's 120 ms.
    void framesLastTheSkillsTime_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("frameMs");
        QTest::newRow("Easy") << 0 << 120;
        QTest::newRow("Normal") << 1 << 100;
        QTest::newRow("Hard") << 2 << 80;
        QTest::newRow("no skill selected") << -1 << 120;
    }
    // Four frames give three gaps between frame starts.
    void framesLastTheSkillsTime()
    {
        QFETCH(int, skill);
        QFETCH(int, frameMs);
        Rig rig;
        rig.game->Skill->setCurrentIndex(skill);
        rig.play({}, 4);
        QCOMPARE(rig.frame, 4);
        QCOMPARE(rig.st().FrameMs, frameMs);
        // On the fake clock a frame starts when the last one's time is up, give or take a reading.
        for (int i = 1; i < rig.frameStarts.size(); ++i) {
            const int64_t period = rig.frameStarts[i] - rig.frameStarts[i - 1];
            // A gap is frameMs × 1000 stopwatch ticks plus less than 100 ticks taken by reading.
            // For Normal that is at least 100000 and under 100100.
            QVERIFY2(period >= frameMs * 1000 && period < frameMs * 1000 + 100,
                     qPrintable(QString::number(period)));
        }
    }

    // On Easy the square needs 21 rows × 4 frames = 84 frames to reach the ground.
    void theFirstSquareReachesTheGroundAfter84FramesOnEasy()
    {
        Rig rig;
        rig.game->Skill->setCurrentIndex(0);
        // (4 + 0.5) / 21 falls in the middle of column 4's share of [0, 1).
        SharedRandom().Queue({4.5 / 21});  // column 4
        rig.play({});
        QCOMPARE(rig.frame, 84);
        QVERIFY(!rig.game->loop().Running);
        // Only clip 13, the ground sound, played during the whole game.
        QCOMPARE(rig.played(), QList<int>{13});
        QVERIFY(shows(*rig.game, rig.game->bp(0), 4, 20));
        // The trail stays on the board above the flame.
        QVERIFY(shows(*rig.game, rig.game->bp(2), 4, 0));
        QVERIFY(shows(*rig.game, rig.game->bp(2), 4, 19));
        // Over: "Continue" stays hidden, "Help" and the skill list disabled, the score shown.
        QVERIFY(rig.game->Command1->isHidden());
        QVERIFY(!rig.game->pomc->isEnabled());
        QVERIFY(!rig.game->Skill->isEnabled());
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("0"));
        QVERIFY(rig.game->isVisible());
    }

    // The square falls in his column while he walks up, so they meet. The catch's clip 2 is the
    // first sound played, and the label shows the score reached.
    void aCatchScoresWithClip2AndShowsItsPrize()
    {
        Rig rig;
        SharedRandom().Queue({10.5 / 21});  // column 10, above the player
        rig.play([&](int f) {
            if (f == 1) {
                // Straight up to meet the square in row 0.
                rig.st().KeysV = 1;
            }
        });
        QCOMPARE(rig.played().first(), 2);
        QVERIFY(rig.st().Score >= 1);
        QCOMPARE(rig.game->Cash2->text(), QString::number(rig.st().Score));
    }

    // A game over keeps the score it reached, and the window goes on showing it.
    void aScoreStaysAfterAGameOver()
    {
        Rig rig;
        // The first square above the player, caught as a flower; the next far away.
        SharedRandom().Queue({10.5 / 21, 0.2, 0.5 / 21});
        rig.play([&](int f) {
            if (f == 1)
                rig.st().KeysV = 1;
            // Once he has a point he stops walking, so the second square lands with no catch.
            if (rig.st().Score > 0)
                rig.st().KeysV = 0;
        });
        QVERIFY(!rig.game->loop().Running);
        QCOMPARE(rig.played(), (QList<int>{2, 13}));
        QCOMPARE(rig.st().Score, 1);
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("1"));
        QVERIFY(shows(*rig.game, rig.game->bp(0), 0, 20));
        // Pending events are processed to show that nothing afterwards resets the score or the
        // label.
        QCoreApplication::processEvents();
        QCOMPARE(rig.st().Score, 1);
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("1"));
    }

    // The second frame steps him from 11 to 12 onto the bag; the key is released at the start of
    // frame 3, so he stays at 12 until the game is stopped at frame 5.
    void aFlowerPushedOntoAPresentMakesABagCollectedWithClip11()
    {
        Rig rig;
        SharedRandom().Queue({0.5 / 21});  // the first square falls in column 0, far away
        rig.play([&](int f) {
            if (f == 1) {
                // The cells are written after the game started empty, and the push happens in
                // frame 1.
                rig.setCells({{11, 16, S::kFlower}, {12, 16, S::kPresent}});
                rig.st().KeysH = 2;
            }
            if (f == 2) {
                QCOMPARE(rig.st().Board[12][16], S::kBag);
                // Drawn at once over the present that the frame's redraw had put there.
                QVERIFY(shows(*rig.game, rig.game->bp(4), 12, 16, false));
                QVERIFY(shows(*rig.game, rig.game->covo(1), 11, 16, false));
            }
            if (f == 3)
                rig.st().KeysH = 0;
        }, 5);
        // He ends at 12 because the key was released in frame 3, after he had collected the bag.
        QCOMPARE(rig.st().PlayerCol, int16_t(12));
        QCOMPARE(rig.st().Score, 1);
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("1"));
        QCOMPARE(rig.played(), QList<int>{11});
        QCOMPARE(rig.st().Board[12][16], S::kEmpty);
    }

    // Up is held every frame, so frames 1 to 4 walk him from row 16 to row 12. The New Game click
    // in frame 5 resets the state at once.
    void newGameDuringAGameStopsItAfterTheWaitAndResets()
    {
        Rig rig;
        rig.play([&](int f) {
            rig.st().KeysV = 1;
            if (f == 5) {
                QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
                // The reset is at once; the loop stops when the wait is over.
                QVERIFY(rig.game->Command1->isVisible());
            }
        });
        // The click also ends the loop, so frame 5 is the last.
        QCOMPARE(rig.frame, 5);
        QVERIFY(waiting(*rig.game));
        QVERIFY(rig.game->isVisible());
        QCOMPARE(rig.st().PlayerCol, int16_t(10));
        QCOMPARE(rig.st().PlayerRow, int16_t(16));
        QVERIFY(shows(*rig.game, rig.game->covo(0), 10, 16));
        // Row 12 was his cell when the reset came; after the reset it shows only the base picture.
        QVERIFY(showsBase(*rig.game, 10, 12));  // where the frames had drawn him
    }

    // The click lands while the catch's sound is pumping events inside its frame. The reset must
    // take effect once that frame finishes, leaving no point and the player at his start.
    void newGameClickedDuringACatchSoundResetsOnceTheFrameIsDone()
    {
        Rig rig;
        SharedRandom().Queue({10.5 / 21});
        bool clicked = false;
        rig.play([&](int) {
            rig.st().KeysV = 1;
            // The catch's sound pumps events in the middle of its frame.
            if (rig.st().DropRow == -1 && !clicked) {
                clicked = true;
                QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
            }
        });
        QVERIFY(clicked);
        QVERIFY(waiting(*rig.game));
        QCOMPARE(rig.st().Score, 0);
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("0"));
        QCOMPARE(rig.st().PlayerRow, int16_t(16));
        QVERIFY(shows(*rig.game, rig.game->covo(0), 10, 16));
    }

    // Exit at frame 3 keeps the window open and loaded until the loop stops. It then unloads, and
    // two clip stops are recorded.
    void exitDuringAGameClosesOnceTheLoopHasStopped()
    {
        Rig rig;
        bool stillOpen = false;
        rig.play([&](int f) {
            if (f == 3) {
                QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
                stillOpen = rig.game->isVisible() && rig.game->isLoaded();
            }
        });
        QCOMPARE(rig.frame, 3);
        QVERIFY(stillOpen);
        QVERIFY(!rig.game->isLoaded());
        QVERIFY(!rig.game->isVisible());
        // Two stops, matching the two clips of the game's moves.
        QCOMPARE(rig.audio.stops, 2);
    }

    void exitWhileWaitingClosesAtOnce()
    {
        Rig rig;
        QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
        QVERIFY(!rig.game->isLoaded());
        QVERIFY(!rig.game->isVisible());
        QCOMPARE(rig.audio.stops, 2);
    }

    // A full-screen rig changes the display to 640×480 when the game opens.
    void closingDuringAGameIsPutOffButStopsClipsAndRestoresTheModeEachTime()
    {
        Rig rig(true);
        QVERIFY(rig.game->DisplayChanged);
        QCOMPARE(rig.display->changes.size(), 1);
        QCOMPARE(rig.display->changes.first().width, 640);
        QCOMPARE(rig.display->changes.first().height, 480);
        int stopsAtRequest = -1;
        qsizetype changesAtRequest = -1;
        bool stillOpen = false;
        rig.play([&](int f) {
            if (f == 3) {
                // A close during play stops the two clips and restores the display mode at once,
                // but the window stays open until the loop ends.
                rig.game->close();
                stopsAtRequest = rig.audio.stops;
                changesAtRequest = rig.display->changes.size();
                stillOpen = rig.game->isVisible() && rig.game->isLoaded();
            }
        });
        QCOMPARE(rig.frame, 3);
        QVERIFY(stillOpen);
        QCOMPARE(stopsAtRequest, 2);  // clips 2 and 11; clip 13 plays on
        QCOMPARE(changesAtRequest, qsizetype(2));
        // The loop's own close, once it stopped, is a second request.
        QVERIFY(!rig.game->isLoaded());
        // The second close, after the loop ends, repeats both steps: four stops and a third
        // display change, which goes back to the launcher's width.
        QCOMPARE(rig.audio.stops, 4);
        QCOMPARE(rig.display->changes.size(), 3);
        QCOMPARE(rig.display->changes.last().width, qRound(rig.home->scrx));
    }

    // Closing after a game over asks the two clips of the game's moves to stop, each
    // stopping whatever plays; clip 13 of the game's end gets no stop of its own.
    void closingAfterAGameOverStopsOnlyTheTwoClips()
    {
        // Hard ends soonest; clip 13 is still playing when the window closes, and only two stops
        // are recorded.
        Rig rig;
        rig.game->Skill->setCurrentIndex(2);
        rig.play({});
        QCOMPARE(rig.played(), QList<int>{13});
        QVERIFY(rig.audio.IsPlaying());
        rig.game->close();
        QCOMPARE(rig.audio.stops, 2);
        QVERIFY(!rig.game->isLoaded());
    }

    // 42 frames is 21 rows × Hard's period of 2. After New Game, one frame of the next game shows
    // only its new square.
    void aGameAfterAGameOverStartsOnAnEmptyBoard()
    {
        Rig rig;
        rig.game->Skill->setCurrentIndex(2);
        rig.play({});
        QCOMPARE(rig.frame, 42);
        QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
        QVERIFY(waiting(*rig.game));
        // Puts the next game's first square in column 15.
        SharedRandom().Queue({15.5 / 21});
        rig.play({}, 1);
        int filled = 0;
        for (const auto& column : rig.st().Board)
            for (int16_t cell : column)
                filled += cell != S::kEmpty;
        QCOMPARE(filled, 1);
        QCOMPARE(rig.st().Board[15][0], S::kSquare);
        // The cell that showed the previous game's flame is back to the base picture.
        QVERIFY(showsBase(*rig.game, 4, 20));  // the old flame is gone
    }

    // A click that reaches "Continue" during a game neither starts a second loop
    // inside the running one nor resets the game: the depth is read at every frame
    // after the click, while a nested loop would still be running.
    void continueDuringAGameDoesNothing()
    {
        Rig rig;
        QList<int> depths;
        int32_t scoreAfterClick = -1;
        rig.play([&](int f) {
            depths << rig.game->LoopDepth();
            if (f == 2) {
                rig.st().Score = 7;
                // ContinueClick is called directly because Continue is hidden during play. The
                // score set just before shows the call left the state alone.
                rig.game->ContinueClick();
                scoreAfterClick = rig.st().Score;
            }
        }, 4);
        QCOMPARE(rig.frame, 4);
        // A depth of 1 at all four frames means no nested loop was started.
        QCOMPARE(depths, (QList<int>{1, 1, 1, 1}));
        QCOMPARE(scoreAfterClick, 7);
    }

    // After Exit, reopening gives a new waiting window with the skill back at Normal, even though
    // Hard was chosen before, and with an empty board.
    void reopeningAfterExitLoadsAFreshWaitingWindow()
    {
        Rig rig;
        rig.game->Skill->setCurrentIndex(2);
        rig.play({});
        QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
        QVERIFY(!rig.game->isLoaded());
        rig.reopen();
        QVERIFY(rig.game->isVisible());
        QVERIFY(waiting(*rig.game));
        // Index 1 is Normal, the default a freshly opened window shows.
        QCOMPARE(rig.game->Skill->currentIndex(), 1);
        QVERIFY(showsBase(*rig.game, 0, 20));
    }
};

// Generates main() to run SquellWindow's private slots as tests inside a Qt application.
QTEST_MAIN(SquellWindow)
#include "test_squell_window.moc"
