// SPDX-License-Identifier: MIT
// The game kit: the load and close chores every game window shares, and the two
// loop shapes, on a small game made only of a loop and a counter.

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "platform/full_screen_view.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "services/pacing.h"
#include "shell/game_form.h"
#include "shell/game_loops.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

// Length of one frame; frames() waits this long per pass, and the lag test measures each frame's
// start against whole multiples of it.
constexpr int kFrameMicroseconds = 1000;

// A game whose "Continue" runs frames until Running is cleared, and whose timer
// runs frames the same way; its load step is the kit's chores in a game's order.
class KitGame final : public GameForm {
public:
    // The timer loop's body runs frames for as long as timerRunning stays set; 50 is handed to
    // TimerLoop with the timer and is not read anywhere in this test.
    explicit KitGame(Form1& home)
        : GameForm(home, {GameIndex::Bounzel, {2, 11}}),
          timerLoop(timer, 50, [this] { frames(timerRunning); })
    {
        setWindowTitle(QStringLiteral("Kit game"));
        UseLoop(clickLoop);
        UseLoop(timerLoop);
    }

    ClickLoop clickLoop;
    QTimer timer;
    TimerLoop timerLoop;
    bool timerRunning = false;
    int framesRun = 0;
    int closeRequests = 0;

    // CanStart turning a start down is what keeps a "Continue" that arrives inside a stopping loop
    // from nesting a second loop. Both flags are reset before Run, so a stop or close left over
    // from an earlier run cannot end this one at once.
    void ContinueClick()
    {
        if (!clickLoop.CanStart())
            return;
        clickLoop.CloseRequested = false;
        clickLoop.Running = true;
        clickLoop.Run(*this, [this] { frames(clickLoop.Running); });
    }

protected:
    // The kit's chores in a game's order. The tests read their effects: the display mode and
    // borderless view in full screen, the launcher's icon on the window, and a fresh seed on every
    // load.
    void Load() override
    {
        ApplyWindowStyle();
        clickLoop.CloseRequested = false;
        clickLoop.Running = false;
        SwitchDisplayMode();
        TakeLauncherIcon();
        SeedRandom();
    }
    // Clearing timerRunning ends the timer loop's frames on the next check. Returning true lets
    // the unload go ahead, so whether a close is put off is decided outside this method; the
    // click-loop test sees two requests, one turned down while running and one when the loop ends.
    bool QueryUnload() override
    {
        ++closeRequests;
        timerRunning = false;
        return true;
    }

private:
    // The flag is taken by reference so that a clear made elsewhere (by a test's hook, by Exit, or
    // by QueryUnload) is seen at the next pass. The loop also ends when the launcher has no timer.
    void frames(const bool& running)
    {
        while (running && launcher().tmr) {
            launcher().tmr->StartTimer();
            // Counted before the wait, so a loop stopped during frame N's wait ends with framesRun
            // equal to N.
            ++framesRun;
            WaitMicroseconds(*launcher().tmr, kFrameMicroseconds);
        }
    }
};

// Builds the launcher for Bounzel with a KitGame as its window; the refuseModes choice must reach
// the scripted display before the window loads.
struct KitRig : test::GameRig {
    KitGame* game = nullptr;
    explicit KitRig(bool fullScreen = false, bool refuseModes = false)
        : GameRig(GameIndex::Bounzel, fullScreen, [refuseModes](Form1& h) {
              // The display refuses before the window's load step asks for a mode.
              static_cast<test::ScriptedDisplay*>(h.displayDevice.get())->refuseTests = refuseModes;
              return std::make_unique<KitGame>(h);
          })
    {
        game = &form<KitGame>();
    }
    // Counts the display changes back to the launcher's own width (scrx rounded), which are the
    // restores; the switch into the game's 640-wide mode is not counted unless scrx itself rounds
    // to 640.
    int restores() const
    {
        int count = 0;
        for (const auto& change : display->changes)
            count += change.width == qRound(home->scrx) ? 1 : 0;
        return count;
    }
};

}  // namespace

class TestGameKit : public QObject {
    Q_OBJECT
private slots:
    void fullScreenLoadSwitchesToTheGamesModeAndBorderlessView()
    {
        KitRig rig(true);
        QVERIFY(rig.game->DisplayChanged);
        // Exactly one change, the game's mode of 640 by 480 at 16 bits; the window's size then
        // matches the mode.
        QCOMPARE(rig.display->changes.size(), 1);
        QCOMPARE(rig.display->changes[0].width, 640);
        QCOMPARE(rig.display->changes[0].height, 480);
        QCOMPARE(rig.display->changes[0].bitsPerPixel, 16);
        QVERIFY(rig.game->fullScreenView());
        QVERIFY(rig.game->fullScreenView()->isVisible());
        QCOMPARE(rig.game->size(), QSize(640, 480));
        QCOMPARE(rig.game->windowIcon().pixmap(32).toImage(),
                 rig.home->icon().pixmap(32).toImage());
    }

    void windowedLoadGivesTheDesignedClientAreaAndLeavesTheDisplayAlone()
    {
        KitRig rig(false);
        QVERIFY(!rig.game->DisplayChanged);
        QVERIFY(rig.display->changes.isEmpty());
        QVERIFY(!rig.game->fullScreenView());
        QVERIFY(QTest::qWaitForWindowExposed(rig.game, kPatientWaitMs));
        // 677 by 460 is the designed client area; equal minimum and maximum sizes and no maximize
        // button keep the user from resizing it.
        QCOMPARE(rig.game->size(), QSize(677, 460));
        QCOMPARE(rig.game->minimumSize(), rig.game->maximumSize());
        QVERIFY(!(rig.game->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(rig.game->close());
        // Nothing was switched, so closing gives nothing back.
        QCOMPARE(rig.restores(), 0);
    }

    void aRefusedModeLeavesTheFlagFalseAndTheViewBorderless()
    {
        KitRig rig(true, true);
        QVERIFY(!rig.game->DisplayChanged);
        QVERIFY(rig.game->fullScreenView());
        QVERIFY(rig.game->close());
        // A refused test leaves no change on record, neither at load nor at close, because
        // DisplayChanged stayed false.
        QVERIFY(rig.display->changes.isEmpty());
    }

    void closingWithoutALoopStopsTheClipsRestoresTheModeAndUnloads()
    {
        KitRig rig(true);
        QVERIFY(rig.game->close());
        QCOMPARE(rig.game->closeRequests, 1);
        // Each close request stops the clips twice; the click-loop test counts 2 after the refused
        // request and 4 after the second.
        QCOMPARE(rig.audio.stops, 2);
        QCOMPARE(rig.restores(), 1);
        QVERIFY(!rig.game->isLoaded());
    }

    void closingDuringAClickLoopIsPutOffUntilTheLoopStops()
    {
        KitRig rig(true);
        bool refusedWhileRunning = false;
        int stopsAtRefusal = -1;
        int restoresAtRefusal = -1;
        rig.runFrames([&] { rig.game->ContinueClick(); },
                      [&](int frame) {
                          // Frame 3's hook asks to close while the loop is still running.
                          if (frame != 3)
                              return;
                          refusedWhileRunning = !rig.game->close();
                          stopsAtRefusal = rig.audio.stops;
                          restoresAtRefusal = rig.restores();
                      },
                      100, [&] { rig.game->clickLoop.Running = false; });
        QVERIFY(refusedWhileRunning);
        // The refused request already silenced the clips and gave back the mode.
        QCOMPARE(stopsAtRefusal, 2);
        QCOMPARE(restoresAtRefusal, 1);
        // The loop finished its frame, stopped, and closed the window: a second request.
        QCOMPARE(rig.game->framesRun, 3);
        QCOMPARE(rig.game->closeRequests, 2);
        QCOMPARE(rig.audio.stops, 4);
        QCOMPARE(rig.restores(), 2);
        QVERIFY(!rig.game->isLoaded());
        QVERIFY(!rig.game->isVisible());
        QCOMPARE(rig.game->LoopDepth(), 0);
    }

    void exitDuringAClickLoopStopsItThenCloses_data()
    {
        QTest::addColumn<bool>("duringLoop");
        QTest::newRow("during the loop") << true;
        QTest::newRow("between games") << false;
    }
    void exitDuringAClickLoopStopsItThenCloses()
    {
        QFETCH(bool, duringLoop);
        KitRig rig;
        if (!duringLoop) {
            rig.game->ExitClick();
            QCOMPARE(rig.game->closeRequests, 1);
            QVERIFY(!rig.game->isLoaded());
            return;
        }
        int requestsAfterExit = -1;
        rig.runFrames([&] { rig.game->ContinueClick(); },
                      [&](int frame) {
                          if (frame == 2) {
                              rig.game->ExitClick();
                              requestsAfterExit = rig.game->closeRequests;
                          }
                      },
                      100, [&] { rig.game->clickLoop.Running = false; });
        QCOMPARE(requestsAfterExit, 0);  // "Exit" only tells the loop to stop
        // Exit at frame 2 clears the loop's flag, so no third frame starts; the one close request
        // comes only after Run returns.
        QCOMPARE(rig.game->framesRun, 2);
        QCOMPARE(rig.game->closeRequests, 1);
        QVERIFY(!rig.game->isLoaded());
    }

    void continueInsideAStoppingLoopStartsNoSecondLoop()
    {
        KitRig rig;
        int deepest = 0;
        rig.runFrames([&] { rig.game->ContinueClick(); },
                      [&](int frame) {
                          deepest = std::max(deepest, rig.game->LoopDepth());
                          if (frame == 2) {
                              // "New Game" stops the loop; "Continue" comes in the same pump.
                              rig.game->clickLoop.Running = false;
                              rig.game->ContinueClick();
                          }
                      },
                      100, [&] { rig.game->clickLoop.Running = false; });
        // Never more than one loop deep: the nested ContinueClick was turned down by CanStart.
        QCOMPARE(deepest, 1);
        QCOMPARE(rig.game->framesRun, 2);
        // Once the loop has fully ended, a later "Continue" may start again.
        QVERIFY(rig.game->clickLoop.CanStart());
    }

    void aTimerTickDuringItsRunningLoopLeavesThatLoopToCarryOn()
    {
        KitRig rig;
        int deepest = 0;
        bool timerStoppedByTick = false;
        rig.game->timerRunning = true;
        rig.game->timer.start();
        rig.runFrames([&] { rig.game->FireWaitingTimers(); },
                      [&](int frame) {
                          deepest = std::max(deepest, rig.game->LoopDepth());
                          if (frame == 3) {
                              // A resume restarts the timer; its tick comes while the loop runs.
                              rig.game->timer.start();
                              // A tick that comes while its own loop runs stops the restarted
                              // timer instead of entering a second loop, so the running loop goes
                              // on to the cap of 6 frames.
                              rig.game->timerLoop.Tick();
                              timerStoppedByTick = !rig.game->timer.isActive();
                          }
                      },
                      6, [&] { rig.game->timerRunning = false; });
        QCOMPARE(deepest, 1);
        QVERIFY(timerStoppedByTick);
        QCOMPARE(rig.game->framesRun, 6);
        QCOMPARE(rig.game->LoopDepth(), 0);
    }

    // A frame held up inside its work (the system gave the processor to another
    // program) is made up by the frames after it, as long as the hold-up is
    // within the bound: at frames of 1 ms, its least, 20 ms.
    void aHeldUpFrameIsMadeUpWithinTheBound_data()
    {
        QTest::addColumn<int>("stall");  // microseconds
        QTest::addColumn<bool>("madeUp");
        QTest::newRow("a late frame is made up") << 2500 << true;
        QTest::newRow("a long stall is not") << 30000 << false;
    }
    void aHeldUpFrameIsMadeUpWithinTheBound()
    {
        QFETCH(int, stall);
        QFETCH(bool, madeUp);
        KitRig rig;
        QList<int64_t> starts;
        rig.runFrames([&] { rig.game->ContinueClick(); },
                      [&](int frame) {
                          starts << rig.home->tmr->startTicks;
                          if (frame == 3)
                              rig.counter.AdvanceMicroseconds(stall);
                      },
                      40, [&] { rig.game->clickLoop.Running = false; });
        QCOMPARE(starts.size(), 40);
        // How much later frame i started than its ideal time, i frames after the first. With
        // starts[0] = 0 and a 2500 µs stall during frame 3, starts[3] comes near 3000 + 2500, so
        // behind(3) is about 2500 until shorter frames win it back.
        const auto behind = [&](int i) { return starts[i] - (starts[0] + i * int64_t(kFrameMicroseconds)); };
        bool shortened = false;
        for (int i = 1; i < starts.size(); ++i) {
            // Any gap below one frame means the schedule was catching up.
            shortened = shortened || starts[i] - starts[i - 1] < kFrameMicroseconds;
            // Catching up must never push a start before its ideal time.
            QVERIFY2(behind(i) >= 0, qPrintable(QStringLiteral("frame %1 ran ahead").arg(i + 1)));
        }
        QCOMPARE(shortened, madeUp);
        const int64_t last = behind(int(starts.size()) - 1);
        if (madeUp)
            QVERIFY2(last <= FrameSchedule::kKeptLag + 100, qPrintable(QString::number(last)));
        else
            QVERIFY2(last >= stall - kFrameMicroseconds, qPrintable(QString::number(last)));
    }

    void everyLoadSeedsTheRandomSourceAnew()
    {
        KitRig rig;
        // With the same seed, a load that did not reseed would give this same first value again.
        SharedRandom().Seed(7);
        const double seeded = SharedRandom().Next();
        QVERIFY(rig.game->close());
        SharedRandom().Seed(7);
        rig.home->PlayClick(GameIndex::Bounzel);  // loads again, seeding from the clock
        QVERIFY(SharedRandom().Next() != seeded);
    }
};

QTEST_MAIN(TestGameKit)
#include "test_game_kit.moc"
