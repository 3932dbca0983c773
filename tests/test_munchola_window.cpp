// SPDX-License-Identifier: MIT
// Munchola played through its window: whole frames on the fake stopwatch with a
// seeded random source, a scripted pump and a recording audio output.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "games/munchola/munchola_window.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

using S = MuncholaState;

// Opens the Munchola window through the shared game rig and keeps the frame count reached by the
// last play().
struct Rig : test::GameRig {
    Form2* game = nullptr;
    int frame = 0;

    explicit Rig(bool fullScreen = false) : GameRig(GameIndex::Munchola, fullScreen)
    {
        game = &form<Form2>();
    }

    S& st() { return game->state(); }

    // Clicks "Continue" and plays until the game ends; script(frame) runs at the
    // first pump of every frame, that is once its first sub-step has been shown.
    void play(const std::function<void(int)>& script, int maxFrames = 200)
    {
        // runFrames clicks Continue to start the loop and hands each frame's number to script. Its
        // return value, kept in frame, is the number of frames the game ran.
        frame = runFrames([this] { QTest::mouseClick(game->Command1, Qt::LeftButton); }, script,
                          maxFrames, [this] { game->NewGameClick(); });
    }

    int restores() const
    {
        // A display change whose width matches the home screen's scrx is counted as a restore of
        // the display; in the tests only full-screen runs add any.
        int count = 0;
        for (const auto& change : display->changes)
            count += change.width == qRound(home->scrx) ? 1 : 0;
        return count;
    }

    // Leaves only food 0 in play, standing still at (x, y).
    void leaveOneFoodAt(int x, int y)
    {
        // Food 0 is the one that stays in play, and every food after it is marked eaten.
        for (int i = 1; i <= st().LastFood; ++i)
            st().FoodEaten[i] = true;
        // EatenCount is set as if all the others were eaten, so catching food 0 brings the count
        // to LastFood + 1. On Hard that is 69 + 1 = 70, and the game is won.
        st().EatenCount = st().LastFood;
        st().FoodX[0] = int16_t(x);
        st().FoodY[0] = int16_t(y);
        st().FoodDir[0] = S::kNone;
    }

    int sounds(int index) const { return int(played().count(index)); }
};

QRgb pixel(const Surface& surface, int x, int y)
{
    // The alpha byte is masked off so that sprite and board pixels compare by colour alone.
    return surface.image().pixel(x, y) & 0xFFFFFF;
}

// Whether every non-key pixel of sprite bp(n) shows on the board at (x, y).
bool drawnAt(const Form2& game, int n, int x, int y)
{
    // Every sprite is 16 by 16; pixels in TransparentKey are not drawn and are skipped.
    const Surface& sprite = game.bp(n)->surface();
    int inked = 0;
    for (int sy = 0; sy < 16; ++sy) {
        for (int sx = 0; sx < 16; ++sx) {
            const QRgb own = pixel(sprite, sx, sy);
            if (own == TransparentKey)
                continue;
            ++inked;
            if (pixel(game.Picture1->surface(), x + sx, y + sy) != own)
                return false;
        }
    }
    // At least one pixel must have been compared, so a sprite with no ink never counts as drawn.
    return inked > 0;
}

bool boardIsClearBut(const Form2& game, const QRect& area)
{
    const QImage& image = game.Picture1->surface().image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The board's background colour is qRgb(192, 255, 255); any other colour outside the
            // area means something was left drawn there.
            if (!area.contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) != (qRgb(192, 255, 255) & 0xFFFFFF)) {
                qWarning("board pixel (%d, %d) is %06x", x, y, image.pixel(x, y) & 0xFFFFFF);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class MuncholaWindow : public QObject {
    Q_OBJECT

private slots:
    void opensWaitingWithItsControlsInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("board") << "Picture1" << QRect(0, 0, 480, 480) << "";
        QTest::newRow("New Game") << "Command3" << QRect(496, 120, 129, 25) << "New Game";
        QTest::newRow("Exit") << "Command4" << QRect(496, 152, 129, 25) << "Exit";
        QTest::newRow("skill frame") << "SkillFrame" << QRect(496, 184, 129, 57) << "Skill";
        QTest::newRow("skill list") << "Skill" << QRect(8, 24, 113, 21) << "Normal";
        QTest::newRow("penguin box") << "pingo" << QRect(496, 256, 113, 17) << "Use penguin";
        QTest::newRow("title") << "Label1(0)" << QRect(496, 8, 145, 49) << "Munchola";
        // The white copy of the title lies two pixels right and two pixels down from the title
        // itself.
        QTest::newRow("title's white copy") << "Label1(2)" << QRect(498, 10, 145, 49) << "Munchola";
        QTest::newRow("time") << "Cash2" << QRect(496, 450, 137, 17) << "0:0:0";
        QTest::newRow("Continue") << "Command1" << QRect(200, 200, 81, 25) << "Continue";
    }
    void opensWaitingWithItsControlsInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        Rig rig;
        Form2& g = *rig.game;
        const QHash<QString, QWidget*> controls{
            {"Picture1", g.Picture1},
            {"Command3", g.Command3}, {"Command4", g.Command4},
            {"SkillFrame", static_cast<QWidget*>(g.SkillFrame)}, {"Skill", g.Skill},     {"pingo", g.pingo},
            {"Label1(0)", g.Label1(0)}, {"Label1(2)", g.Label1(2)}, {"Cash2", g.Cash2},
            {"Command1", g.Command1}};
        QWidget* control = controls.value(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(control->isVisible());
        QString shown;
        // Each kind of control shows its text in its own way; the board is none of these kinds, so
        // its text stays empty and matches the empty row.
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            shown = frame->title();
        else if (auto* list = qobject_cast<QComboBox*>(control))
            shown = list->currentText();
        QCOMPARE(shown, text);
    }

    void loadingLeavesTheBoardWaiting()
    {
        Rig rig;
        Form2& g = *rig.game;
        QCOMPARE(g.windowTitle(), QStringLiteral("Munchola"));
        QCOMPARE(g.size(), QSize(640, 480));
        QCOMPARE(g.windowIcon().cacheKey(), rig.home->windowIcon().cacheKey());
        QCOMPARE(g.Skill->count(), 3);
        QCOMPARE(g.Skill->itemText(0), QStringLiteral("Easy"));
        QCOMPARE(g.Skill->itemText(2), QStringLiteral("Hard"));
        QVERIFY(!g.Skill->isEditable());
        QVERIFY(g.pingo->isChecked() && g.pingo->isEnabled() && g.Skill->isEnabled());
        QVERIFY(g.Label5->text().contains(
            "Collect all the food as faster as you can. Use the firetraps to slow down the food. "
            "A penguin tries to put out fire.\n\nUse arrows or keys:\n  Q-up  A-down\n  K-left   L-right"));
        // The loop is not running: the window waits for Continue.
        QVERIFY(!g.loop().Running);
        QCOMPARE(QPoint(rig.st().PlayerX, rig.st().PlayerY), QPoint(224, 256));
        // The penguin starts in one of the board's corners, at 0 or 464 on each axis.
        QVERIFY(rig.st().PenguinX == 0 || rig.st().PenguinX == 464);
        QVERIFY(rig.st().PenguinY == 0 || rig.st().PenguinY == 464);
        // Sprites bp(0) to bp(14) are hidden sources, 20 pixels wide, used only to draw onto the
        // board.
        for (int n = 0; n <= 14; ++n)
            QVERIFY2(g.bp(n)->isHidden() && g.bp(n)->width() == 20, qPrintable(QString::number(n)));
        QVERIFY(drawnAt(g, 1, 224, 256));
        // At load only the player is drawn, in picture 1; every other pixel of the board must be
        // background.
        QVERIFY(boardIsClearBut(g, QRect(224, 256, 16, 16)));
    }

    void theKeysSetAndClearTheHeldBits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("player");
        QTest::addColumn<int>("keysH");  // after the press
        QTest::addColumn<int>("keysV");
        QTest::newRow("Q") << int(Qt::Key_Q) << 0 << QPoint(224, 256) << 0 << 1;
        QTest::newRow("Up with Shift") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QPoint(224, 256) << 0 << 1;
        QTest::newRow("A with Ctrl") << int(Qt::Key_A) << int(Qt::ControlModifier) << QPoint(224, 256) << 0 << 2;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << QPoint(224, 256) << 0 << 2;
        QTest::newRow("K with Alt") << int(Qt::Key_K) << int(Qt::AltModifier) << QPoint(224, 256) << 1 << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << QPoint(224, 256) << 1 << 0;
        QTest::newRow("L") << int(Qt::Key_L) << 0 << QPoint(224, 256) << 2 << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << QPoint(224, 256) << 2 << 0;
        // A key that would step off the board sets no bit; the player on row 0 pressing Up leaves
        // KeysV at 0.
        QTest::newRow("Up on the top row") << int(Qt::Key_Up) << 0 << QPoint(224, 0) << 0 << 0;
        QTest::newRow("A on the bottom row") << int(Qt::Key_A) << 0 << QPoint(224, 464) << 0 << 0;
        QTest::newRow("K at the left edge") << int(Qt::Key_K) << 0 << QPoint(0, 256) << 0 << 0;
        QTest::newRow("Right at the right edge") << int(Qt::Key_Right) << 0 << QPoint(464, 256) << 0 << 0;
        QTest::newRow("another key") << int(Qt::Key_W) << 0 << QPoint(224, 256) << 0 << 0;
    }
    void theKeysSetAndClearTheHeldBits()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, player);
        Rig rig;
        rig.st().PlayerX = int16_t(player.x());
        rig.st().PlayerY = int16_t(player.y());
        // The other key of each axis is held all along and survives the release.
        rig.st().KeysH = 0;
        rig.st().KeysV = 0;
        QTest::keyPress(rig.game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(int(rig.st().KeysH), "keysH");
        QTEST(int(rig.st().KeysV), "keysV");
        // The opposite key of the same axis: for a press that set 1 it is 2, and the reverse. For
        // an ignored key it is 0, so nothing extra is held.
        const int16_t otherH = int16_t(rig.st().KeysH == 1 ? 2 : rig.st().KeysH == 2 ? 1 : 0);
        const int16_t otherV = int16_t(rig.st().KeysV == 1 ? 2 : rig.st().KeysV == 2 ? 1 : 0);
        rig.st().KeysH |= otherH;
        rig.st().KeysV |= otherV;
        // A release clears only its own key's bit, so the other bit that was added must still be
        // there afterwards.
        QTest::keyRelease(rig.game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(int(rig.st().KeysH), int(otherH));
        QCOMPARE(int(rig.st().KeysV), int(otherV));
    }

    void eachSubStepIsShownUntilItsShareOfTheFrame()
    {
        Rig rig;
        // Normal skill, 9 ms a sub-step: sixteen sub-steps make a frame of 144 ms, which is
        // 144'000 in the counter's ticks.
        rig.game->Skill->setCurrentIndex(1);  // 9 ms a sub-step
        rig.game->KeyDown(KeyCode::Right);
        struct Seen {
            int64_t start;
            int64_t at;
            int offset;  // pixels the player has moved this frame
        };
        QList<Seen> seen;
        // Runs at every pump. It records which frame is being shown, when, and how far the player
        // has moved, and stops the loop once he has gone three cells right of his start.
        SetPumpHook([&] {
            const auto& tmr = *rig.home->tmr;
            seen << Seen{tmr.startTicks, rig.counter.now, rig.st().PlayerX - rig.st().OldX};
            if (rig.st().PlayerX >= 224 + 3 * 16)
                rig.game->loop().Running = false;
        });
        rig.counter.sleeps = 0;
        QTest::mouseClick(rig.game->Command1, Qt::LeftButton);
        SetPumpHook({});
        // Frames 1 and 2 are whole: each of their sixteen pictures came no earlier
        // than its time, measured from the frame's own start.
        QList<int64_t> starts;
        for (const Seen& s : seen) {
            // The frame starts are collected in order from the change in startTicks between one
            // record and the next.
            if (starts.isEmpty() || starts.last() != s.start)
                starts << s.start;
        }
        QVERIFY(starts.size() >= 3);
        for (int f = 0; f < 2; ++f) {
            const int64_t length = starts[f + 1] - starts[f];
            QVERIFY2(length >= 144'000 && length < 144'000 + 500, qPrintable(QString::number(length)));
            // The picture showing offset k must not appear before (k - 1) sub-steps of the frame
            // have passed: offset 2 at 9'000 at the earliest, offset 16 at 135'000. A lateness of
            // up to 500 ticks is allowed.
            for (int offset = 2; offset <= 16; ++offset) {
                int64_t first = -1;
                for (const Seen& s : seen) {
                    if (s.start == starts[f] && s.offset == offset) {
                        first = s.at - s.start;
                        break;
                    }
                }
                QVERIFY2(first >= 9'000 * (offset - 1) && first < 9'000 * (offset - 1) + 500,
                         qPrintable(QStringLiteral("offset %1 at %2").arg(offset).arg(first)));
            }
        }
        // The wait sleeps through most of it rather than spinning.
        QVERIFY(rig.counter.sleeps > 16 * 2);
        // What was slept through must be at least 80 percent of two frames' length.
        QVERIFY(rig.counter.slept > int64_t(2 * 144'000 * 0.8) * 1000);
    }

    void aWonGameKeepsItsLastPictureAndEndsWithoutWaiting()
    {
        Rig rig;
        // Hard skill, 8 ms a sub-step. Frame 2 is the one where the last food is caught.
        rig.game->Skill->setCurrentIndex(2);  // 8 ms a sub-step
        rig.game->KeyDown(KeyCode::Right);
        int64_t frameStart = 0;
        QPoint caught;
        rig.play([&](int frame) {
            if (frame == 2) {
                frameStart = rig.home->tmr->startTicks;
                caught = QPoint(rig.st().OldX, rig.st().OldY);
                // The food is placed in OldX/OldY, the cell the player is leaving, so it is eaten
                // at the frame's end and the game is won.
                rig.leaveOneFoodAt(caught.x(), caught.y());  // in the cell he is leaving
            }
        });
        QCOMPARE(rig.frame, 2);
        QVERIFY(!rig.game->loop().Running);
        QCOMPARE(rig.st().EatenCount, 70);
        QCOMPARE(rig.sounds(2), 1);
        // Sub-step 15 is not waited for and the frame is not filled up.
        QVERIFY(rig.counter.now - frameStart < 15 * 8'000 + 1'000);
        // The board is not cleared: the last food is still drawn where it was caught.
        const Form2& g = *rig.game;
        // He finishes the frame one cell, 16 pixels, right of the cell where the last food was
        // caught.
        QCOMPARE(QPoint(rig.st().PlayerX, rig.st().PlayerY), caught + QPoint(16, 0));
        QVERIFY(drawnAt(g, rig.st().FoodSprite[0], caught.x(), caught.y()));
        QVERIFY(drawnAt(g, S::kPlayerRight, rig.st().PlayerX, rig.st().PlayerY));
        // After a win Continue stays hidden, and the skill and penguin controls stay locked.
        QVERIFY(g.Command1->isHidden());
        QVERIFY(!g.Skill->isEnabled());
        QVERIFY(!g.pingo->isEnabled());
    }

    // The clock reads the game's own time from its start, frame by frame; after a
    // win it keeps the last time shown, the game's only result.
    void theClockShowsTheGamesTimeAndKeepsItAfterAWin()
    {
        Rig rig;
        rig.game->KeyDown(KeyCode::Right);
        QString atStart;
        double before = 0;
        QString shown;
        double after = 0;
        // Read as the game reads it, in single precision: a reading in double can
        // fall on the other side of a whole second from the game's.
        const auto sinceStart = [&] { return double(static_cast<float>(SecondsSinceMidnight()) - rig.st().StartTime); };
        rig.play([&](int frame) {
            if (frame == 1) {
                atStart = rig.game->Cash2->text();
                // Moving the start 3725 seconds back makes the clock read 1:2:5, or 1:2:6 if a
                // second ticks over, in the next frame.
                rig.st().StartTime -= 3725.0f;  // an hour, two minutes and five seconds ago
                before = sinceStart();
            }
            if (frame == 2) {
                shown = rig.game->Cash2->text();
                after = sinceStart();
                rig.leaveOneFoodAt(rig.st().OldX, rig.st().OldY);  // eaten in this frame
            }
        });
        QCOMPARE(rig.frame, 2);
        QVERIFY(!rig.game->loop().Running);
        QCOMPARE(atStart, QStringLiteral("0:0:0"));
        // The reading in the game falls between before and after; within one second it matches
        // protime of one of them.
        QVERIFY2(after - before < 1.0, "the clock moved too far to be read");
        QVERIFY2(shown == protime(before) || shown == protime(after), qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("1:2:")));
        QCOMPARE(rig.game->Cash2->text(), shown);
        // After a win nothing updates the clock any more, even a second later.
        QTest::qWait(1100);
        QCOMPARE(rig.game->Cash2->text(), shown);
    }

    // Each picture is drawn fires first, then the foods, the penguin and the player
    // on top: here each lies four pixels right of the one under it.
    void aPictureDrawsFiresThenFoodsThenThePenguinThenThePlayer()
    {
        Rig rig;
        QImage board;
        rig.play([&](int frame) {
            if (frame == 1) {
                // Food, penguin and player are placed four pixels apart from the fire cell (10,
                // 10), which is at pixel 160. Each overlaps the one under it, so drawing in any
                // other order would change the picture.
                rig.leaveOneFoodAt(164, 160);
                rig.st().Fires[10][10] = 3;
                rig.st().PenguinX = 168, rig.st().PenguinY = 160;
                rig.st().PlayerX = rig.st().OldX = 172;
                rig.st().PlayerY = rig.st().OldY = 160;
            }
            if (frame == 2) {
                // This is the picture from frame 1's placements, copied out before NewGameClick
                // ends the game.
                board = rig.game->Picture1->surface().image().copy(QRect(156, 156, 40, 24));
                rig.game->NewGameClick();
            }
        });
        QCOMPARE(rig.frame, 2);
        QImage expected(40, 24, QImage::Format_RGB32);
        expected.fill(qRgb(192, 255, 255));
        const Form2& g = *rig.game;
        // Draws a sprite's inked pixels into the expected image, in board coordinates shifted by
        // the copied area's corner (156, 156).
        const auto put = [&](int picture, int x) {
            const Surface& sprite = g.bp(picture)->surface();
            for (int y = 0; y < 16; ++y) {
                for (int sx = 0; sx < 16; ++sx) {
                    const QRgb own = pixel(sprite, sx, y);
                    if (own != TransparentKey)
                        expected.setPixel(x - 156 + sx, 160 - 156 + y, own | 0xFF000000u);
                }
            }
        };
        put(S::kFirePicture, 160);
        put(rig.st().FoodSprite[0], 164);
        put(rig.st().PenguinSprite, 168);
        put(rig.st().PlayerSprite, 172);
        QCOMPARE(board.convertToFormat(QImage::Format_RGB32), expected);
    }

    // The cell the player leaves starts to burn in the eighth picture of the frame:
    // the part of it he has uncovered shows the fire from then on, and not before.
    void theCellLeftShowsItsFireFromTheEighthPicture()
    {
        Rig rig;
        // With the penguin off, nothing but the fire's own state decides what is drawn in the cell
        // he has left.
        rig.game->pingo->setChecked(false);
        rig.game->KeyDown(KeyCode::Right);
        QMap<int, bool> fireShown;  // by pixels moved in the frame, in frame 2
        int frame = 0;
        int64_t lastStart = -1;
        SetPumpHook([&] {
            const S& st = rig.st();
            // A new startTicks value marks a new frame. In frame 1 the only food is sent to the
            // far corner so it cannot interfere.
            if (rig.home->tmr->startTicks != lastStart) {
                lastStart = rig.home->tmr->startTicks;
                ++frame;
                if (frame == 1)
                    rig.leaveOneFoodAt(464, 464);
            }
            if (frame == 3)
                rig.game->loop().Running = false;
            if (frame != 2)
                return;
            const int moved = st.PlayerX - st.OldX;
            if (moved < 1)
                return;
            const Surface& fire = rig.game->bp(S::kFirePicture)->surface();
            int inked = 0;
            int shown = 0;
            for (int y = 0; y < 16; ++y) {
                // Only the columns the player has already uncovered, 0 to moved - 1, are checked
                // in the cell he left.
                for (int x = 0; x < moved; ++x) {
                    const QRgb own = pixel(fire, x, y);
                    if (own == TransparentKey)
                        continue;
                    ++inked;
                    shown += pixel(rig.game->Picture1->surface(), st.OldX + x, st.OldY + y) == own;
                }
            }
            // The uncovered part of the fire must be all drawn or not drawn at all, never partly
            // drawn.
            QVERIFY2(shown == 0 || shown == inked, qPrintable(QStringLiteral("part of the fire at %1").arg(moved)));
            if (inked > 0)
                fireShown[moved] = shown > 0;
        });
        QTest::mouseClick(rig.game->Command1, Qt::LeftButton);
        SetPumpHook({});
        // Uncovered columns with some of the fire's ink in them, from the seventh picture on at least.
        QVERIFY(fireShown.contains(7) && fireShown.contains(16));
        for (auto it = fireShown.cbegin(); it != fireShown.cend(); ++it)
            QVERIFY2(it.value() == (it.key() >= 8), qPrintable(QString::number(it.key())));
    }

    void exitDuringAGameRunsOneMoreSubStepTheFrameEndThenCloses()
    {
        // Full screen, so closing must restore the display once.
        Rig rig(true);
        QVERIFY(rig.game->DisplayChanged);
        rig.game->KeyDown(KeyCode::Right);
        int16_t oldX = 0;
        rig.play([&](int frame) {
            if (frame == 2) {
                oldX = rig.st().OldX;
                // A food waits in the cell he has just left: the frame's end eats it.
                rig.leaveOneFoodAt(rig.st().OldX, rig.st().OldY);
                rig.st().EatenCount = 0;
                QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
                // Exit during a game only asks the loop to stop; the window stays open until the
                // loop has ended.
                QVERIFY(rig.game->isVisible());  // put off until the loop has stopped
            }
        });
        QCOMPARE(rig.frame, 2);
        // The sub-step that was shown plus one more runs before the loop stops, so he stands two
        // pixels right of the cell he left.
        QCOMPARE(rig.st().PlayerX, int16_t(oldX + 2));  // the shown pixel and one more
        QCOMPARE(rig.st().PlayerSprite, S::kPlayerLeft);
        QVERIFY(drawnAt(*rig.game, 1, 224, 256));
        QVERIFY(boardIsClearBut(*rig.game, QRect(224, 256, 16, 16)));
        // EatenCount was reset to 0, so eating the food brings it to 1 and not to the total; the
        // frame's end eats without winning, and one sound is played.
        QCOMPARE(rig.st().EatenCount, 1);
        QCOMPARE(rig.sounds(2), 1);
        QVERIFY(!rig.game->isLoaded());
        QVERIFY(!rig.game->isVisible());
        // Once closed, the display has been restored exactly once.
        QCOMPARE(rig.restores(), 1);
    }

    void closingDuringAGameIsPutOffButStopsTheClipAndRestoresAtOnce()
    {
        Rig rig(true);
        int stopsAtTheRequest = -1;
        int restoresAtTheRequest = -1;
        rig.play([&](int frame) {
            if (frame == 3) {
                // close() is refused while the loop runs. The audio is stopped and the display
                // restored at the request itself, not when the window finally closes.
                QVERIFY(!rig.game->close());
                stopsAtTheRequest = rig.audio.stops;
                restoresAtTheRequest = rig.restores();
            }
        });
        QCOMPARE(rig.frame, 3);
        QCOMPARE(stopsAtTheRequest, 1);
        QCOMPARE(restoresAtTheRequest, 1);
        // The loop closed the window once it had stopped: a second request.
        QVERIFY(!rig.game->isLoaded());
        // When the loop stops it closes the window with a second request, which stops the audio
        // and restores the display again, so each count is now 2.
        QCOMPARE(rig.audio.stops, 2);
        QCOMPARE(rig.restores(), 2);
    }

    void exitWhileWaitingClosesAtOnce()
    {
        Rig rig;
        QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
        QVERIFY(!rig.game->isLoaded());
        QCOMPARE(rig.audio.stops, 1);
        // Not full screen, so no restore. The window closes at once because no loop is running.
        QCOMPARE(rig.restores(), 0);
    }

    void newGameDuringAGameEndsItAndWaitsAgain()
    {
        Rig rig;
        rig.game->KeyDown(KeyCode::Down);
        rig.play([&](int frame) {
            if (frame == 4)
                QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
        });
        QCOMPARE(rig.frame, 4);
        Form2& g = *rig.game;
        QVERIFY(!g.loop().Running);
        QVERIFY(g.isLoaded());
        QVERIFY(g.Command1->isVisible());
        QVERIFY(g.Skill->isEnabled() && g.pingo->isEnabled());
        // A new game puts everything back to waiting: the clock at zero and only the player drawn
        // at his start.
        QCOMPARE(g.Cash2->text(), QStringLiteral("0:0:0"));
        QVERIFY(drawnAt(g, 1, 224, 256));
        QVERIFY(boardIsClearBut(g, QRect(224, 256, 16, 16)));
    }

    void heldKeysCarryIntoTheNextGame()
    {
        Rig rig;
        rig.game->KeyDown(KeyCode::Left);
        rig.play([&](int frame) {
            if (frame == 2)
                rig.game->NewGameClick();
        });
        // The Left bit held before the first game is still set after NewGameClick.
        QCOMPARE(rig.st().KeysH, int16_t(1));
        int16_t afterFirst = 0;
        rig.play([&](int frame) {
            if (frame == 2) {
                afterFirst = rig.st().OldX;
                rig.game->NewGameClick();
            }
        });
        // In the second game he had already stepped one cell left, 224 - 16, by frame 2, so the
        // held key acted from that game's first frame.
        QCOMPARE(afterFirst, int16_t(224 - 16));
    }

    void withoutThePenguinItNeitherMovesNorWorks()
    {
        Rig rig;
        rig.game->pingo->setChecked(false);
        QPoint corner;
        rig.play([&](int frame) {
            if (frame == 1) {
                corner = QPoint(rig.st().PenguinX, rig.st().PenguinY);
                rig.st().Fires[20][20] = 3;
                // The fire under the penguin's own corner would be worked by a penguin in play; it
                // stays at 3.
                rig.st().Fires[corner.x() / 16][corner.y() / 16] = 3;
            }
            if (frame == 4) {
                QCOMPARE(QPoint(rig.st().PenguinX, rig.st().PenguinY), corner);
                QCOMPARE(rig.st().Fires[corner.x() / 16][corner.y() / 16], int16_t(3));
                // The penguin's left-facing picture, 13, is not drawn at its corner.
                QVERIFY(!drawnAt(*rig.game, 13, corner.x(), corner.y()));
                QVERIFY(!rig.game->pingo->isEnabled());
                rig.game->NewGameClick();
            }
        });
        QCOMPARE(rig.frame, 4);
    }

    // A player who always heads for the nearest food wins a whole game on "Easy"
    // with the penguin on: every food is eaten, the last time stays on the board.
    void chasingTheNearestFoodWinsAWholeGame()
    {
        Rig rig;
        rig.game->Skill->setCurrentIndex(0);
        Form2& g = *rig.game;
        // Heads for the nearest food, a held one (standing on a fire) counting as
        // four times nearer, along the longer axis first.
        auto steer = [&] {
            const S& st = rig.st();
            int best = -1;
            // 1 << 30 is larger than any Manhattan distance on a 480-pixel board, so the first
            // living food always replaces it.
            int bestDistance = 1 << 30;
            for (int i = 0; i <= st.LastFood; ++i) {
                if (st.FoodEaten[i])
                    continue;
                int d = std::abs(st.FoodX[i] - st.PlayerX) + std::abs(st.FoodY[i] - st.PlayerY);
                // A food on a fire cannot run, so it is treated as four times nearer and taken
                // first.
                if (st.Fires[st.FoodX[i] / 16][st.FoodY[i] / 16] > 0)
                    d /= 4;
                if (d < bestDistance)
                    best = i, bestDistance = d;
            }
            // Every arrow key is released before one is pressed, so opposite bits never cancel
            // each other out and no key from an earlier frame stays held.
            for (int key : {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right})
                g.KeyUp(int16_t(key));
            if (best < 0)
                return;
            const int dx = st.FoodX[best] - st.PlayerX;
            const int dy = st.FoodY[best] - st.PlayerY;
            // The vertical key is pressed when |dy| >= |dx|; the key for the other axis is pressed
            // on a later frame, once this one is done.
            if (dy != 0 && std::abs(dy) >= std::abs(dx))
                g.KeyDown(dy < 0 ? KeyCode::Up : KeyCode::Down);
            else if (dx != 0)
                g.KeyDown(dx < 0 ? KeyCode::Left : KeyCode::Right);
        };
        // Steer at the end of every frame's waiting, where the keys are read next.
        rig.play([&](int) { steer(); }, 20000);
        QVERIFY2(rig.frame < 20000, "the chase never ended");
        // Easy has forty foods (LastFood 39), each eaten once with sound 2, and the loop stops
        // after the last.
        QCOMPARE(rig.st().EatenCount, 40);
        QCOMPARE(rig.sounds(2), 40);
        QVERIFY(!g.loop().Running);
        QVERIFY(g.Command1->isHidden());
        QVERIFY(g.isLoaded());
        // When MUNCHOLA_SHOT is set, a picture of the finished window is saved to that path.
        if (qEnvironmentVariableIsSet("MUNCHOLA_SHOT"))
            g.grab().save(qEnvironmentVariable("MUNCHOLA_SHOT"));
    }

    void thePenguinWalksToAFireAndPutsItOut()
    {
        Rig rig;
        rig.play([&](int frame) {
            if (frame == 1) {
                rig.st().PenguinX = 16 * 5, rig.st().PenguinY = 16 * 5;
                rig.st().PenguinDX = rig.st().PenguinDY = 0;
                for (int i = 0; i <= rig.st().LastFood; ++i)
                    rig.st().FoodX[i] = 464, rig.st().FoodY[i] = 464, rig.st().FoodDir[i] = S::kNone;
                // The fire is three rows straight below the penguin's cell (5, 5), at strength 2,
                // for the penguin to walk to and put out.
                rig.st().Fires[5][8] = 2;
            }
            if (frame == 20) {
                QCOMPARE(rig.st().Fires[5][8], int16_t(0));
                // By frame 20 the penguin stands on cell (5, 8), pixel (80, 128), and the fire
                // there is out.
                QCOMPARE(QPoint(rig.st().PenguinX, rig.st().PenguinY), QPoint(16 * 5, 16 * 8));
                rig.game->NewGameClick();
            }
        });
        QCOMPARE(rig.frame, 20);
    }
};

QTEST_MAIN(MuncholaWindow)
#include "test_munchola_window.moc"
