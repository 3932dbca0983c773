// SPDX-License-Identifier: MIT
#include "support/soak_bot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QtTest>
#include <random>
#include <set>

#include "platform/pump.h"
#include "platform/random.h"
#include "support/game_rig.h"

namespace vx::test {

namespace {

// Cap on recorded failures: play stops its loop once this many are in the report, and fail drops
// any that come after.
constexpr int kMaxFailures = 5;
// Rounds without a frame before the bot gives up: the game no longer runs.
constexpr int kMaxIdleRounds = 20000;

// act draws an index from 0 to 7 into this table, so the table must keep exactly eight keys or
// that bound must change with it.
const Qt::Key kPlayKeys[] = {Qt::Key_Left, Qt::Key_Up,  Qt::Key_Right, Qt::Key_Down,
                             Qt::Key_Q,    Qt::Key_A,   Qt::Key_K,     Qt::Key_L};

// Drives one game window of a GameRig. play runs rounds until the target frame or the failure cap
// is reached, onFrame runs inside each frame through a FrameHook, and every choice comes from
// random_, so the same seed replays the same run.
class Bot {
public:
    Bot(GameRig& rig, GameIndex game, uint32_t seed) : rig_(rig), game_(game), random_(seed)
    {
        // The report counts openings from one; each reopening in play adds another.
        report_.openings = 1;
    }

    SoakReport play(int frames)
    {
        target_ = frames;
        // The hook stays installed for the whole of play, so frames run by timers, by clicks or by
        // the closing all reach onFrame.
        FrameHook hook(*rig_.home, [this](int frame) { onFrame(frame); });
        int idle = 0;
        while (report_.frames < target_ && report_.failures.size() < kMaxFailures) {
            // Held keys are released before the game is reopened, so none stays down into the next
            // game. The game's shared generator is then reseeded from the bot's own, which keeps
            // the game's draws tied to the bot's seed.
            if (!window() || !window()->isVisible()) {
                releaseAll();
                rig_.home->PlayClick(game_);
                SharedRandom().Seed(random_());
                ++report_.openings;
            }
            // Frames counted before this round; comparing with it afterwards tells whether the
            // timers or the bot's step ran any frame.
            const int before = report_.frames;
            // A one-shot timer that would start a loop fires at once: the clock is fake.
            window()->FireWaitingTimers();
            if (report_.frames == before) {
                // Between games clicks come at 3% and Esc at 20%, against 0.4% and 0.3% inside a
                // frame, because a click or Esc is what starts the next game.
                act(0.03, 0.2);
                PumpEvents();
                checkInvariants();
                // A click loop plays its whole game inside the click that started it.
                if (report_.frames != before) {
                    idle = 0;
                } else if (++idle > kMaxIdleRounds) {
                    // The failure is recorded before breaking, so the report says why the run
                    // ended early.
                    fail(QStringLiteral("no frame for %1 rounds").arg(kMaxIdleRounds));
                    break;
                }
            } else {
                idle = 0;
            }
        }
        // The end of the run: a close stops whatever loop still runs.
        stopping_ = true;
        // The closing also stops a loop still running, and the check after it sees the state that
        // the close left behind.
        window()->close();
        checkInvariants();
        return report_;
    }

private:
    // Runs inside each frame. The frame number becomes the report's count. On reaching the target,
    // stopping_ closes the window once, and it keeps every later frame from acting or closing
    // again.
    void onFrame(int frame)
    {
        report_.frames = frame;
        checkInvariants();
        if (!stopping_ && report_.frames >= target_) {
            stopping_ = true;
            window()->close();
            return;
        }
        if (!stopping_)
            act(0.004, 0.003);
    }

    void checkInvariants()
    {
        // A depth above one means a second loop of the game started while one was already running.
        if (window()->LoopDepth() > 1)
            fail(QStringLiteral("%1 loops running at once").arg(window()->LoopDepth()));
        for (const QString& broken : window()->BrokenInvariants())
            fail(broken);
    }

    void fail(const QString& what)
    {
        if (report_.failures.size() < kMaxFailures)
            report_.failures << QStringLiteral("frame %1: %2").arg(report_.frames).arg(what);
    }

    // True with probability p: with p 0.03, about 3 draws in 100 pass.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    template <typename T>
    T pick(const std::vector<T>& items)
    {
        // items must not be empty, or size() - 1 wraps around; every caller checks for emptiness
        // first.
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random_)];
    }

    // One step of play: mostly keys; clicks and Esc come rarely during a frame and
    // more often between games, where one of them is what starts the next game.
    void act(double clickChance, double escChance)
    {
        // The order of draws matters for replaying a seed: click first, then a 15% chance of doing
        // nothing, then Esc, then releasing a held key half the time, and otherwise pressing one
        // of the play keys.
        if (chance(clickChance)) {
            click();
            return;
        }
        if (chance(0.15))
            return;
        if (chance(escChance)) {
            QTest::keyClick(window(), Qt::Key_Escape);
            return;
        }
        if (!held_.empty() && chance(0.5)) {
            // The set is copied into a vector so that pick can index it.
            const Qt::Key key = pick(std::vector<Qt::Key>(held_.begin(), held_.end()));
            held_.erase(key);
            QTest::keyRelease(window(), key);
            return;
        }
        const Qt::Key key = kPlayKeys[std::uniform_int_distribution<size_t>(0, 7)(random_)];
        // Being a set, held_ records a key pressed twice only once, and releaseAll releases it
        // once.
        held_.insert(key);
        QTest::keyPress(window(), key);
    }

    void click()
    {
        // Only visible, enabled buttons and lists with at least one entry are targets; a list
        // needs an entry so that the range 0..count-1 exists.
        std::vector<QWidget*> targets;
        for (QAbstractButton* button : window()->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled())
                targets.push_back(button);
        }
        for (QComboBox* list : window()->findChildren<QComboBox*>()) {
            if (list->isVisible() && list->isEnabled() && list->count() > 0)
                targets.push_back(list);
        }
        if (targets.empty())
            return;
        // Clicks are counted only when a target was found.
        ++report_.clicks;
        QWidget* target = pick(targets);
        if (auto* list = qobject_cast<QComboBox*>(target))
            list->setCurrentIndex(std::uniform_int_distribution<int>(0, list->count() - 1)(random_));
        else
            static_cast<QAbstractButton*>(target)->click();
    }

    void releaseAll()
    {
        for (const Qt::Key key : held_)
            QTest::keyRelease(window(), key);
        held_.clear();
    }

    GameForm* window() const { return rig_.home->Game(game_); }

    GameRig& rig_;
    GameIndex game_;
    std::mt19937 random_;
    std::set<Qt::Key> held_;
    SoakReport report_;
    int target_ = 0;
    bool stopping_ = false;
};

}  // namespace

// Two seeds per menu index, one per mode. With base 100 and menu index 3, windowed gives 106 and
// full screen gives 107, so different games and modes never share a seed.
uint32_t SoakSeed(uint32_t base, GameIndex game, bool fullScreen)
{
    return base + 2u * static_cast<uint32_t>(MenuIndex(game)) + (fullScreen ? 1u : 0u);
}

SoakReport Soak(GameIndex game, int frames, uint32_t seed, bool fullScreen)
{
    // Soak builds a fresh rig for the game; Play below reuses the caller's rig.
    GameRig rig(game, fullScreen);
    Bot bot(rig, game, seed);
    return bot.play(frames);
}

SoakReport Play(GameRig& rig, GameIndex game, int frames, uint32_t seed)
{
    Bot bot(rig, game, seed);
    return bot.play(frames);
}

}  // namespace vx::test
