// SPDX-License-Identifier: MIT
// Tallimo played through its window: whole frames driven by a scripted pump,
// a fake stopwatch counter, a seeded random source and a recording audio output.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "games/tallimo/tallimo_window.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "shell/form1.h"
#include "support/as_ordinary_user.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

using S = TallimoState;

// Tallimo on the shared game rig, with the few moves its tests repeat.
struct Rig : test::GameRig {
    Form5* game = nullptr;
    // Set by runFrames to the number of frames the last loop ran.
    int frame = 0;

    // The flag goes to GameRig. The closing tests show that a full-screen rig changes the display
    // mode on opening and restores it on closing.
    explicit Rig(bool fullScreen = false) : GameRig(GameIndex::Tallimo, fullScreen)
    {
        game = &form<Form5>();
    }

    // A live reference into the window's state, so a test's writes reach the running game.
    S& st() { return game->state(); }

    // Starts a game as Esc does, then clears every object out of the field so that a
    // test places exactly what it needs.
    void startEmptyGame()
    {
        // Esc on the waiting window starts the game and places its objects; the loop below then
        // overwrites them.
        game->KeyDown(KeyCode::Escape);
        for (int i = 0; i < S::kSlots; ++i) {
            st().PrizeY[i] = -600;
            st().Hazard1Y[i] = -600;
            st().Hazard2Y[i] = -600;
            // Slowness 4 moves each object only on every fourth tick. From -600, even 500 frames
            // bring none of them near the field.
            st().PrizeSlow[i] = st().Hazard1Slow[i] = st().Hazard2Slow[i] = 4;
        }
    }

    // Runs the frame loop as Timer1 would. script(frame) runs at the first pump of
    // every frame (frame 1 is the first); the loop is stopped after maxFrames.
    void runFrames(const std::function<void(int)>& script, int maxFrames = 500)
    {
        // Frames run only while Timer1 is active, so a game must have been started first.
        QVERIFY(game->Timer1.isActive());
        // The last callback clears Running to end a game that is still going after maxFrames.
        frame = GameRig::runFrames([this] { game->Timer1Timer(); }, script, maxFrames,
                                   [this] { st().Running = false; });
    }
};

QRgb pixel(const Surface& surface, int x, int y)
{
    // Dropping the alpha byte makes colours compare by RGB alone.
    return surface.image().pixel(x, y) & 0xFFFFFF;
}

// Whether every non-key pixel of a 32 x 32 sprite shows on the field at (x, y).
bool drawnAt(const Surface& field, const PictureBox& sprite, int x, int y)
{
    for (int sy = 0; sy < 32; ++sy) {
        for (int sx = 0; sx < 32; ++sx) {
            const QRgb own = pixel(sprite.surface(), sx, sy);
            // Key-coloured pixels of the sprite are not drawn, so only its opaque pixels must
            // match the field.
            if (own != TransparentKey && pixel(field, x + sx, y + sy) != own)
                return false;
        }
    }
    return true;
}

}  // namespace

class TallimoWindow : public QObject {
    Q_OBJECT
private slots:
    // A fresh window waits for Esc with the menu up, Picture4 hidden, Medium preselected and
    // Timer1 stopped.
    void opensWaitingWithTheMenuShown()
    {
        Rig rig;
        QCOMPARE(rig.game->windowTitle(), QStringLiteral("Tallimo"));
        QVERIFY(rig.game->menuShown());
        QVERIFY(rig.game->Picture4->isHidden());
        QVERIFY(rig.st().NewGamePending);
        QCOMPARE(rig.game->menu2->currentText(), QStringLiteral("Medium skill"));
        QVERIFY(rig.game->menu2->isEnabled());
        QCOMPARE(rig.st().ScrollY, -S::kTileHeight + 1);  // the reset painted one backdrop
        QCOMPARE(rig.st().ShipX, S::kShipStartX);
        QVERIFY(!rig.game->Timer1.isActive());
    }

    // Medium gives 24 objects per group and a 50 ms frame timer. Label6 shows the stored record
    // for the skill (0 with none), and Label5 shows the letters still to collect.
    void escOnMediumSkillStartsAGameWith24ObjectsPerGroup()
    {
        Rig rig;
        QTest::keyClick(rig.game, Qt::Key_Escape);
        QCOMPARE(rig.st().ItemCount, int16_t(24));
        QVERIFY(rig.st().Running);
        QVERIFY(!rig.game->menuShown());
        QVERIFY(!rig.game->Picture4->isHidden());
        QVERIFY(!rig.game->menu2->isEnabled());
        QVERIFY(rig.game->Timer1.isActive());
        QCOMPARE(rig.game->Timer1.interval(), 50);
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("0"));
        QCOMPARE(rig.game->Label5->text(), rig.st().SeqLeft);
        // Slots 1..24 got a slowness of at least 1 when placed; slots from 25 up were never placed
        // and keep 0.
        for (int i = 1; i <= 24; ++i)
            QVERIFY(rig.st().PrizeSlow[i] >= 1 && rig.st().Hazard1Slow[i] >= 1);
        for (int i = 25; i < S::kSlots; ++i)
            QCOMPARE(rig.st().PrizeSlow[i], 0.f);
    }

    void hardSkillChosenBeforeTheStartGives30()
    {
        Rig rig;
        rig.game->menu2->setCurrentIndex(2);
        rig.game->KeyDown(KeyCode::Escape);
        QCOMPARE(rig.st().ItemCount, int16_t(30));
    }

    // One frame with a prize under the ship but outside its window. The field shows the backdrop
    // tile shifted by the scroll from before the frame, then the prize sprite and the ship over
    // it.
    void aFrameDrawsTheScrolledBackdropThenTheShipOnTop()
    {
        Rig rig;
        rig.startEmptyGame();
        // A prize under the ship that has not reached its band yet.
        rig.st().PrizeKind[1] = 1;
        rig.st().PrizeX[1] = rig.st().ShipX;
        rig.st().PrizeY[1] = 500;
        const int scrollBefore = rig.st().ScrollY;
        rig.runFrames([&](int) { rig.st().Running = false; });
        QCOMPARE(rig.frame, 1);
        QCOMPARE(rig.st().ScrollY, scrollBefore + 1);  // frame 0 moves the clouds

        const Surface& field = rig.game->field->surface();
        const Surface& tile = rig.game->Picture5->surface();
        for (int y : {0, 80, 300, 599}) {
            for (int x : {0, 270, 271, 799}) {
                // Adding kTileHeight before the second % keeps the row in 0..kTileHeight-1 even
                // when y - scrollBefore is negative, because C++ % keeps the dividend's sign.
                const int ty = ((y - scrollBefore) % S::kTileHeight + S::kTileHeight) % S::kTileHeight;
                QCOMPARE(pixel(field, x, y), pixel(tile, x % S::kTileWidth, ty));
            }
        }
        const Surface& ship = rig.game->avion->surface();
        // A prize of kind 1 is drawn with picture 7 of Ikonice.
        const Surface& block = rig.game->Ikonice(7)->surface();
        int shipPixels = 0;
        int blockPixels = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb own = pixel(ship, x, y);
                if (own != TransparentKey) {
                    QCOMPARE(pixel(field, S::kShipStartX + x, S::kShipTop + y), own);
                    ++shipPixels;
                }
                if (pixel(block, x, y) != TransparentKey) {
                    QCOMPARE(pixel(field, S::kShipStartX + x, 500 + y), pixel(block, x, y));
                    ++blockPixels;
                }
            }
        }
        // Requiring over 100 opaque pixels stops the loops from passing on a sprite that is almost
        // all key colour.
        QVERIFY(shipPixels > 100);
        QVERIFY(blockPixels > 100);
    }

    // Medium splits its 24 slots into two halves, and each half draws each hazard group with a
    // picture of its own: 1 and 0 in the first half, 12 and 13 in the second.
    void eachHazardHalfIsDrawnWithItsOwnPictures_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("sprite");
        // Medium skill: 24 slots, halves 1..12 and 13..24.
        QTest::newRow("first half, group 1: saucer") << 1 << 1 << 1;
        QTest::newRow("first half, group 2: asteroid") << 12 << 2 << 0;
        QTest::newRow("second half, group 1: football") << 13 << 1 << 12;
        QTest::newRow("second half, group 2: basketball") << 24 << 2 << 13;
    }
    void eachHazardHalfIsDrawnWithItsOwnPictures()
    {
        QFETCH(int, slot);
        QFETCH(int, group);
        QFETCH(int, sprite);
        Rig rig;
        rig.startEmptyGame();
        auto& xs = group == 1 ? rig.st().Hazard1X : rig.st().Hazard2X;
        auto& ys = group == 1 ? rig.st().Hazard1Y : rig.st().Hazard2Y;
        xs[slot] = 96;
        ys[slot] = 200;
        // One frame is enough for the hazard to be drawn, and at y 200 it is far from the ship.
        rig.runFrames({}, 1);
        const Surface& field = rig.game->field->surface();
        QVERIFY(drawnAt(field, *rig.game->Ikonice(sprite), 96, 200));
        // The four hazard pictures differ, so no other one fits there.
        for (int other : {0, 1, 12, 13}) {
            if (other != sprite)
                QVERIFY2(!drawnAt(field, *rig.game->Ikonice(other), 96, 200), qPrintable(QString::number(other)));
        }
    }

    // TickCount counts frames from 0 to 11 and then wraps back to 0.
    void theTickCountRunsRoundTwelveFrames()
    {
        Rig rig;
        rig.startEmptyGame();
        QList<int> ticks;
        rig.runFrames([&](int) { ticks << rig.st().TickCount; }, 26);
        QCOMPARE(ticks.size(), 26);
        // Seen in each frame's wait, after that frame has counted its tick.
        for (int frame = 0; frame < ticks.size(); ++frame)
            QCOMPARE(ticks[frame], (frame + 1) % 12);
    }

    // A Timer1Timer call while the loop runs starts no second loop. The depth stays 1, the nested
    // call leaves the timer stopped, and after the run the depth is back at 0.
    void aSecondTimerTickDuringTheLoopIsIgnored()
    {
        Rig rig;
        rig.startEmptyGame();
        int deepest = 0;
        bool stoppedByTick = false;
        rig.runFrames(
            [&](int frame) {
                deepest = std::max(deepest, rig.game->LoopDepth());
                if (frame == 3) {
                    // A pause and resume inside one pump: the timer is started again and fires.
                    rig.game->Timer1.start();
                    rig.game->Timer1Timer();
                    stoppedByTick = !rig.game->Timer1.isActive();
                }
            },
            8);
        QCOMPARE(rig.frame, 8);
        QCOMPARE(deepest, 1);
        QVERIFY(stoppedByTick);
        QCOMPARE(rig.game->LoopDepth(), 0);
    }

    // From y 505 with slowness 1, the digit falls a pixel per frame until it enters the prize
    // window, where it is collected once and Cash2 shows the 4.
    void aDigitFallingOntoTheShipIsCollectedOnce()
    {
        Rig rig;
        rig.startEmptyGame();
        rig.st().PrizeKind[3] = 0;
        rig.st().PrizeDigit[3] = 4;
        rig.st().PrizeSlow[3] = 1;
        rig.st().PrizeX[3] = rig.st().ShipX;
        rig.st().PrizeY[3] = 505;
        double yAfterCollecting = -1;
        rig.runFrames([&](int) {
            // The first pump after the collection comes inside the collection's own sound.
            if (rig.st().Score > 0 && yAfterCollecting < 0) {
                yAfterCollecting = rig.st().PrizeY[3];
                return;
            }
            if (yAfterCollecting >= 0)
                rig.st().Running = false;
        });
        QCOMPARE(rig.st().Score, 4);
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("4"));
        // Only one sound 11 was played, so the digit was not collected twice.
        QCOMPARE(rig.played(), QList<int>{11});
        // Put below the field, then placed anew at the top on its next move.
        QVERIFY(yAfterCollecting < S::kCollectedY);
        QCOMPARE(rig.st().PrizeY[3], 0.0);
    }

    // With Running false, ShipStep(0) settles collisions once outside the frame loop. The Right
    // key arrives during the collection sound's pump, and the ship moves one column only after the
    // pass.
    void aKeyPressedDuringACollectionSoundMovesTheShipAfterThePass()
    {
        Rig rig;
        rig.startEmptyGame();
        rig.st().PrizeKind[2] = 0;
        rig.st().PrizeDigit[2] = 3;
        rig.st().PrizeX[2] = rig.st().ShipX;
        rig.st().PrizeY[2] = 540;
        rig.st().Running = false;  // settle collisions by hand, no frame
        bool pressed = false;
        // The lambda runs at every pump; the flag limits it to one press, and the hook is cleared
        // right after the step so later code is unaffected.
        SetPumpHook([&] {
            // The clip's own pump: the score has already counted the digit.
            if (!pressed && rig.st().Score == 3) {
                pressed = true;
                QTest::keyClick(rig.game, Qt::Key_Right);
            }
        });
        rig.game->Picture3->hide();
        rig.game->ShipStep(0);
        SetPumpHook({});
        QVERIFY(pressed);
        QCOMPARE(rig.st().Score, 3);
        QCOMPARE(rig.st().ShipX, int16_t(S::kShipStartX + 32));
    }

    // A hazard at 530 with slowness 1 is 15 from 544, inside the band, so the first frame crashes
    // the ship and the Right key in that frame does not move it. The end plays sound 13, stops the
    // loop and brings back the menu with the skill choice enabled.
    void aHazardInTheShipsColumnCrashesEvenWithAKeyPressed()
    {
        Rig rig;
        rig.startEmptyGame();
        rig.st().Hazard2X[5] = rig.st().ShipX;
        rig.st().Hazard2Y[5] = 530;
        rig.st().Hazard2Slow[5] = 1;
        rig.st().Score = 12;
        rig.runFrames([&](int frame) {
            if (frame == 1)
                QTest::keyClick(rig.game, Qt::Key_Right);
        });
        QVERIFY(rig.st().Crashed);
        QVERIFY(!rig.st().Running);
        QCOMPARE(rig.st().ShipX, S::kShipStartX);
        QCOMPARE(rig.played(), QList<int>{13});
        QVERIFY(rig.st().NewGamePending);
        QVERIFY(rig.game->menuShown());
        QVERIFY(rig.game->menu2->isEnabled());
        QVERIFY(!rig.game->Picture4->isHidden());  // the final score stays shown

        // Once the game has ended, arrow keys no longer move the ship.
        QTest::keyClick(rig.game, Qt::Key_Left);
        QCOMPARE(rig.st().ShipX, S::kShipStartX);
    }

    // Esc during a game pauses it and Esc again resumes it with score, sequence, ship, tick and
    // every object as they were.
    void pauseAndResumeKeepTheGame()
    {
        Rig rig;
        rig.game->KeyDown(KeyCode::Escape);
        rig.st().ShipX = 0;  // the left edge: every hazard column but one is clear
        for (int i = 1; i < S::kSlots; ++i) {
            if (rig.st().Hazard1X[i] == 0) rig.st().Hazard1X[i] = 32;
            if (rig.st().Hazard2X[i] == 0) rig.st().Hazard2X[i] = 32;
        }
        // Esc at frame 6 pauses the game, and the loop ends at that same frame.
        rig.runFrames([&](int frame) {
            if (frame == 6)
                QTest::keyClick(rig.game, Qt::Key_Escape);
        });
        QCOMPARE(rig.frame, 6);
        QVERIFY(!rig.st().Running);
        QVERIFY(rig.game->menuShown());
        // A paused game, unlike an ended one, has no new game pending and keeps the skill menu
        // disabled.
        QVERIFY(!rig.st().NewGamePending);
        QVERIFY(!rig.game->menu2->isEnabled());

        // A copy of the whole state, taken to compare against after resuming.
        const TallimoState paused = rig.st();
        QTest::keyClick(rig.game, Qt::Key_Left);  // ignored while the menu is up
        QTest::keyClick(rig.game, Qt::Key_Escape);
        QVERIFY(rig.st().Running);
        QVERIFY(rig.game->Timer1.isActive());
        QCOMPARE(rig.st().Score, paused.Score);
        QCOMPARE(rig.st().SeqLeft, paused.SeqLeft);
        QCOMPARE(rig.st().ShipX, paused.ShipX);
        QCOMPARE(rig.st().TickCount, paused.TickCount);
        QVERIFY(rig.st().PrizeY == paused.PrizeY);
        QVERIFY(rig.st().Hazard1Y == paused.Hazard1Y);
        QVERIFY(rig.st().Hazard2X == paused.Hazard2X);
    }

    void theEndOfAGameRecordsANewHighScore_data()
    {
        QTest::addColumn<QString>("storedMedium");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("keys");  // Hiscore1..3 after the game
        QTest::newRow("a new record writes its own key alone")
            << "5" << 7 << "7" << QStringList{"<none>", "7", "<none>"};
        QTest::newRow("an equal score is no record") << "5" << 5 << "5"
                                                     << QStringList{"<none>", "5", "<none>"};
        QTest::newRow("a lower score is no record") << "40" << 12 << "40"
                                                    << QStringList{"<none>", "40", "<none>"};
        // The stored text is read with LeadingNumber, so "abc" counts as 0 and any score beats it.
        QTest::newRow("a text that is no number counts as 0")
            << "abc" << 3 << "3" << QStringList{"<none>", "3", "<none>"};
        // Too many digits for any number the game holds: a record nobody beats.
        const QString huge(400, QLatin1Char('9'));
        // The 400 nines read as the largest double, which 1000000 cannot beat, so the text stays
        // as stored.
        QTest::newRow("a record past the range of numbers stands")
            << huge << 1000000 << huge << QStringList{"<none>", huge, "<none>"};
    }
    void theEndOfAGameRecordsANewHighScore()
    {
        QFETCH(QString, storedMedium);
        QFETCH(int, score);
        Rig rig;
        // The record is written before the game starts, because Esc reads it into Label6.
        QVERIFY(rig.home->store().Write(kAppName, kSettingsSection, "Hiscore2", storedMedium));
        rig.startEmptyGame();
        QCOMPARE(rig.game->Label6->text(), storedMedium);
        rig.st().Score = score;
        rig.game->UpdateLabels();
        rig.st().Hazard1X[1] = rig.st().ShipX;
        rig.st().Hazard1Y[1] = 540;
        rig.runFrames({});
        QVERIFY(rig.st().Crashed);
        QTEST(rig.game->Label6->text(), "shown");
        QFETCH(QStringList, keys);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rig.stored(QStringLiteral("Hiscore%1").arg(i + 1)), keys[i]);
    }

    // A second copy of the program, on the same file, stores scores while this
    // game runs on Medium; the game ends with 50, which beat the 0 it read.
    void aRecordStoredMeanwhileByAnotherCopyIsKept_data()
    {
        QTest::addColumn<QString>("otherMedium");  // stored by the other copy, or empty for none
        QTest::addColumn<QStringList>("keys");     // Hiscore1..3 after the game
        QTest::newRow("a better record stays") << "80" << QStringList{"30", "80", "<none>"};
        QTest::newRow("an equal record stays") << "50" << QStringList{"30", "50", "<none>"};
        // The store is read again at the end. A record written meanwhile stays when it is at least
        // 50, and the other copy's Hiscore1 survives the game's own write.
        QTest::newRow("a lower one is beaten") << "20" << QStringList{"30", "50", "<none>"};
        QTest::newRow("another skill's record stays") << "" << QStringList{"30", "50", "<none>"};
    }
    void aRecordStoredMeanwhileByAnotherCopyIsKept()
    {
        QFETCH(QString, otherMedium);
        QFETCH(QStringList, keys);
        Rig rig;
        rig.startEmptyGame();
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("0"));
        // A second store on the rig's folder plays the part of the other copy.
        const SettingsStore other(rig.folder.path());
        QVERIFY(other.Write(kAppName, kSettingsSection, "Hiscore1", "30"));
        if (!otherMedium.isEmpty())
            QVERIFY(other.Write(kAppName, kSettingsSection, "Hiscore2", otherMedium));
        rig.st().Score = 50;
        rig.game->UpdateLabels();
        rig.st().Hazard1X[1] = rig.st().ShipX;
        rig.st().Hazard1Y[1] = 540;
        rig.runFrames({});
        QVERIFY(rig.st().Crashed);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rig.stored(QStringLiteral("Hiscore%1").arg(i + 1)), keys[i]);
    }

    // What shows with no file shows as well for a blank value and for a store
    // that cannot be read at all.
    void aBlankOrUnreadableStoreShowsTheScoreOfNoFile_data()
    {
        QTest::addColumn<QByteArray>("content");  // the settings file, or empty for a folder in its place
        QTest::newRow("empty value") << QByteArray("[Settings]\nHiscore2=\n");
        QTest::newRow("blank value") << QByteArray("[Settings]\nHiscore2=\"  \"\n");
        QTest::newRow("a folder in place of the file") << QByteArray();
    }
    void aBlankOrUnreadableStoreShowsTheScoreOfNoFile()
    {
        QFETCH(QByteArray, content);
        Rig rig;
        const QString path = rig.home->store().FilePath(kAppName);
        // In the folder case the settings path itself becomes a directory, so no file can be read
        // there.
        QVERIFY(QDir().mkpath(content.isEmpty() ? path : QFileInfo(path).absolutePath()));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        rig.startEmptyGame();
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("0"));
    }

    // Once the record of 500 is shown, the file is made write-only for its owner so later reads
    // fail. The crash and the next game both keep showing 500 rather than 0.
    void aStoreThatCannotBeReadKeepsTheScoreShown()
    {
        Rig rig;
        QVERIFY(rig.home->store().Write(kAppName, kSettingsSection, "Hiscore2", "500"));
        rig.startEmptyGame();
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("500"));
        QVERIFY(QFile::setPermissions(rig.home->store().FilePath(kAppName), QFile::WriteOwner));
        const test::AsOrdinaryUser user(true);
        rig.st().Hazard1X[1] = rig.st().ShipX;
        rig.st().Hazard1Y[1] = 540;
        rig.runFrames({});
        QVERIFY(rig.st().Crashed);
        rig.game->KeyDown(KeyCode::Escape);  // the new game reads the scores again
        QVERIFY(rig.st().Running);
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("500"));
    }

    // Esc after a crash starts over at score 0 with no progress. Label6 shows 9, the record that
    // game just set.
    void escAfterACrashStartsAFreshGame()
    {
        Rig rig;
        rig.startEmptyGame();
        rig.st().Score = 9;
        rig.game->UpdateLabels();
        rig.st().Hazard1X[1] = rig.st().ShipX;
        rig.st().Hazard1Y[1] = 540;
        rig.runFrames({});
        QVERIFY(rig.st().NewGamePending);
        rig.game->KeyDown(KeyCode::Escape);
        QCOMPARE(rig.st().Score, 0);
        QVERIFY(!rig.st().Crashed);
        QVERIFY(rig.st().Running);
        QCOMPARE(rig.st().SeqProgress, int16_t(0));
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("9"));
    }

    // Command3 during a pause resets the score and returns to the waiting state, with Picture4,
    // which keeps the final score after a crash, hidden again.
    void newGameResetsAndWaitsForEsc()
    {
        Rig rig;
        rig.game->KeyDown(KeyCode::Escape);
        rig.st().Score = 30;
        rig.game->KeyDown(KeyCode::Escape);  // pause
        QTest::mouseClick(rig.game->Command3, Qt::LeftButton);
        QCOMPARE(rig.st().Score, 0);
        QVERIFY(!rig.st().Running);
        QVERIFY(rig.st().NewGamePending);
        QVERIFY(rig.game->menuShown());
        QVERIFY(rig.game->Picture4->isHidden());
        QVERIFY(rig.game->menu2->isEnabled());
        QCOMPARE(rig.game->Cash2->text(), QStringLiteral("0"));
    }

    // Command4 at frame 3 ends the loop at that frame, stops Timer1 and four clips, and unloads
    // the window. It also changes the display back to the home form's scrx by scry.
    void closingDuringAGameEndsTheLoopStopsTheClipsAndRestoresTheMode()
    {
        Rig rig(true);
        QVERIFY(rig.game->DisplayChanged);
        QCOMPARE(rig.display->changes.size(), 1);
        rig.game->KeyDown(KeyCode::Escape);
        rig.st().ShipX = 800;  // out of every column: nothing can end the game
        rig.runFrames([&](int frame) {
            if (frame == 3)
                QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
        });
        QCOMPARE(rig.frame, 3);
        QVERIFY(!rig.st().Running);
        QVERIFY(!rig.game->Timer1.isActive());
        QCOMPARE(rig.audio.stops, 4);
        QVERIFY(!rig.game->isLoaded());
        QCOMPARE(rig.display->changes.size(), 2);
        QCOMPARE(rig.display->changes.last().width, qRound(rig.home->scrx));
        QCOMPARE(rig.display->changes.last().height, qRound(rig.home->scry));
    }

    // After Command4, reopening gives the same window object in a fresh waiting state: score 0 and
    // Medium selected again.
    void reopeningAfterExitLoadsAFreshWaitingWindow()
    {
        Rig rig;
        rig.game->KeyDown(KeyCode::Escape);
        rig.st().Score = 25;
        QTest::mouseClick(rig.game->Command4, Qt::LeftButton);
        QVERIFY(!rig.game->isLoaded());
        rig.reopen();
        QCOMPARE(rig.home->Game(GameIndex::Tallimo), rig.game);
        QVERIFY(rig.game->isLoaded());
        QVERIFY(rig.game->isVisible());
        QVERIFY(rig.game->menuShown());
        QVERIFY(rig.st().NewGamePending);
        QVERIFY(!rig.st().Running);
        QCOMPARE(rig.st().Score, 0);
        QCOMPARE(rig.game->menu2->currentIndex(), 1);
    }

    // Without full screen no display change is made on opening or closing, yet the four clips are
    // still stopped.
    void closingWithoutFullScreenLeavesTheDisplayAlone()
    {
        Rig rig(false);
        QVERIFY(!rig.game->DisplayChanged);
        rig.game->close();
        QVERIFY(rig.display->changes.isEmpty());
        QCOMPARE(rig.audio.stops, 4);
    }

    // Closing the launcher mid-game ends the program once. The game's own closing, with its clip
    // stops, does not run, and the window stays loaded.
    void closingTheLauncherDuringAGameSkipsTheGamesClosing()
    {
        Rig rig;
        rig.game->KeyDown(KeyCode::Escape);
        rig.st().ShipX = 800;
        rig.runFrames([&](int frame) {
            if (frame == 2) {
                rig.home->close();
                rig.st().Running = false;  // the test's end of the program
            }
        });
        QCOMPARE(rig.programEnds, 1);
        QCOMPARE(rig.audio.stops, 0);
        QVERIFY(rig.game->isLoaded());
    }
};

// A full application is created here, since these tests drive real widgets.
QTEST_MAIN(TallimoWindow)
#include "test_tallimo_window.moc"
